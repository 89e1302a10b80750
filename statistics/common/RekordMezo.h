#pragma once
// A field of a record type by the name its layout gives it, for reading the field where it lies in
// the file's block.
#include <stdexcept>
#include <string>

#include "core/files/Record.h"

// A field of record type R by its layout name ("anyugdd", "napszamlalo[13]").
template <class R>
const rec::FieldInfo& Mezo(const std::string& nev) {
  for (const rec::FieldInfo& f : R::layout().fields())
    if (f.name == nev) return f;
  throw std::logic_error("no field " + nev + " in " + R::layout().name());
}
