#pragma once
// The year-folder files the pay-out reports read: made sure to exist in the working folder, and
// read from this workstation's fresh local copy.
#include <string>
#include <vector>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"

// Opens the year-folder file `nev` through the file variable `f` and its opener, which creates it
// empty when missing, and closes it; `f` keeps the path it had.
void HaviFajlLetrehozas(RecordFile& f, void (*nyitas)(), const std::string& nev);

// Every record of the year-folder file `nev`, read from its refreshed local copy.
template <class R>
std::vector<R> HelyiMasolatOlvasas(const std::string& nev) {
  return ReadAllRecords<R>(FrissHelyiMasolat(EvFajl(nev)));
}
