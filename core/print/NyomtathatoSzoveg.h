#pragma once
// Data on paper: a name, an address or a typed line is printed as the text it is, never obeyed as
// the print file's own codes (its control bytes, its "\\FONTSIZE=" escape).
#include <functional>
#include <string>

#include "core/files/Record.h"

// `s` as the print file must hold it to print as it stands: a tab becomes a blank, other control
// bytes are left out, and a backslash before another one, or at either end of the text (where the
// text beside it on the line may hold the other), is parted from it by a byte the print file
// ignores, so that no run of the line reads as a font-size escape.
std::string NyomtathatoSzoveg(const std::string& s);
// `s` fitted into `szel` columns by `igazit` (BalraIgazit, BalraIgazitVag, JobbraIgazit, Kozepre)
// and made printable: the fit counts the characters that print, so the parting byte takes no
// column and costs no character of a text exactly as wide as its place.
std::string NyomtathatoIgazitva(const std::string& s, int szel, std::string (*igazit)(const std::string&, int));
// The same with any fit.
std::string NyomtathatoIgazitva(const std::string& s, const std::function<std::string(const std::string&)>& igazit);
// A text as the print file takes it from a report: a page break is left out and backslashes are
// parted as NyomtathatoSzoveg parts them, so no name, address or typed line on it, nor one that
// is a page break alone, can break the page or open a font-size escape (the program's own codes
// 1 to 9 stay). Every write into the print file passes it; the program's page break and size
// escape are written past it (NyomtatasiFajl::Lapdobas, Betumeret).
std::string NyomtatasiSor(const std::string& s);
// Whether `s` prints as it stands already (the common case: nothing to copy).
bool NyomtathatoAllapotban(const std::string& s);

// A record copy a paper prints from, every text field of it as NyomtathatoSzoveg has it: a
// person's data reaches a paper through such a copy (the person value), so no text of the record
// can act as a code on any paper printed from it. The texts are set in the copy's members, not in
// its bytes: a parting byte added to a text as long as its field costs none of its characters.
// Only for printing: never written back.
template <class R>
void NyomtathatoMezok(R& r) {
  bool valtozott = false;
  R::layout().forEachText(r, [&](std::string& s) {
    if (NyomtathatoAllapotban(s)) return;
    s = NyomtathatoSzoveg(s);
    valtozott = true;
  });
  // What reads the copy's bytes finds no code in them either.
  if (valtozott) r.Sync();
}
