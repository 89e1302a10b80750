#pragma once
// Data on paper: a name, an address or a typed line is printed as the text it is, never obeyed as
// the print file's own codes (its control bytes, its "\\FONTSIZE=" escape).
#include <string>

#include "core/files/Record.h"

// `s` as the print file must hold it to print as it stands: a tab becomes a blank, other control
// bytes are left out, and a backslash before another one is parted from it by a byte the print
// file ignores, so that no run of the text reads as a font-size escape.
std::string NyomtathatoSzoveg(const std::string& s);
// Whether `s` prints as it stands already (the common case: nothing to copy).
bool NyomtathatoAllapotban(const std::string& s);

// A record copy a paper prints from, every text field of it as NyomtathatoSzoveg has it: a
// person's data reaches a paper through such a copy (the person value), so no text of the record
// can act as a code on any paper printed from it. Only for printing: never written back.
template <class R>
void NyomtathatoMezok(R& r) {
  auto b = r.ToBytes();
  bool valtozott = false;
  for (const rec::FieldInfo& m : R::layout().fields()) {
    if (m.kind != rec::Kind::Text) continue;
    const std::string s = rec::GetText(b.data() + m.offset, m.capacity);
    if (NyomtathatoAllapotban(s)) continue;
    rec::PutText(b.data() + m.offset, m.capacity, NyomtathatoSzoveg(s));
    valtozott = true;
  }
  if (valtozott) r.FromBytes(b.data());
}
