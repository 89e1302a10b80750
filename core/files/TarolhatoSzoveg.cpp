#include "core/files/TarolhatoSzoveg.h"

#include <algorithm>
#include <cstring>

#include "ui/SzovegSzabaly.h"

void TarolhatoSzovegek(const std::vector<rec::FieldInfo>& mezok, const uint8_t* uj, const uint8_t* regi,
                       const std::string& fajl) {
  for (const rec::FieldInfo& m : mezok) {
    if (m.kind != rec::Kind::Text) continue;
    const uint8_t* p = uj + m.offset;
    const std::string szoveg = rec::GetText(p, m.capacity);
    if (regi && szoveg == rec::GetText(regi + m.offset, m.capacity)) continue;
    const std::string nev = fajl.substr(fajl.find_last_of('/') + 1);
    const std::string hiba = ui::SzovegHiba("A(z) \"" + nev + "\" fájl \"" + m.name + "\" mezője", szoveg, false);
    if (!hiba.empty()) throw SzovegTarolasHiba(hiba + " Az adatot nem tároltam, semmi sem változott.");
  }
}
