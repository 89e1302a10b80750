#include "core/settings/AlapBeallitasok.h"

#include <vector>

#include "core/dialogs/TAdatlapForm.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "ui/Messages.h"

std::function<std::vector<std::string>()> CegSzamfejteseiUtana;

namespace {

std::string IntbeallFajl() { return PFajl("intbeall.dta"); }

// The print-layout edits are 4-byte fields of "NYCONF.DTA"; a typed text is cleaned the way
// typed numbers are, so a blank or non-numeric edit reads as 0.
bool BeallitasEgesz(const std::string& szoveg, int32_t& ertek) {
  int64_t v = 0;
  if (!ReadWholeNumber(SzamTisztit(szoveg), INT32_MIN, INT32_MAX, v)) return false;
  ertek = static_cast<int32_t>(v);
  return true;
}

int32_t BeallitasEgesz(const std::string& szoveg) { return WholeNumber32(SzamTisztit(szoveg)); }

template <class R>
void Olvas(RecordFile& f, void (*nyitas)(), R& puffer) {
  nyitas();
  try {
    f.Seek(0);
    f.Read(puffer);
  } catch (...) {
    f.Close();
    throw;
  }
  f.Close();
}

// Changes fields of the one record of a settings file as the file holds it now: read and written
// back in one step under the write-back lock, so a colleague's change of other fields stays.
template <class R, class F>
void Valtoztatas(RecordFile& f, void (*nyitas)(), R& puffer, const F& valtoztat) {
  nyitas();
  try {
    RekordIrasLepes lepes(f);
    f.Seek(0);
    f.Read(puffer);
    valtoztat(puffer);
    f.Seek(0);
    f.Write(puffer);
  } catch (...) {
    f.Close();
    throw;
  }
  f.Close();
}

}  // namespace

AlapBeallitasok AlapBeallitasokBetoltese() {
  AlapBeallitasok b;
  const std::string intbeall = IntbeallFajl();
  if (FajlLetezik(intbeall)) {
    RecordFile f(1);
    f.Assign(intbeall);
    f.OpenRead();
    uint8_t bajt = 0;
    try {
      if (f.FileSize() > 0) f.ReadRaw(&bajt);
    } catch (...) {
      f.Close();
      throw;
    }
    f.Close();
    b.intFriss = bajt != 0;
  }
  Olvas(CONFIGfile, CONFIGnyitas, CONFIGrek);
  Olvas(NYCONFfile, NYCONFnyitas, NYCONFrek);
  b.config = CONFIGrek;
  b.config.teaor = Levag(b.config.teaor);
  b.config.cegnev = Levag(b.config.cegnev);
  b.balMargo = std::to_string(NYCONFrek.BalMargo);
  b.fentMargo = std::to_string(NYCONFrek.FentMargo);
  b.maxsor = std::to_string(NYCONFrek.Maxsor);
  return b;
}

namespace {
std::vector<std::pair<std::string, const std::string*>> SzamMezok(const AlapBeallitasok& b) {
  return {{"Bal margó", &b.balMargo}, {"Fent sor", &b.fentMargo}, {"Nyomtatható sorok", &b.maxsor}};
}

// A whole number too large for its field is told apart from a text that is no whole number.
std::string SzamMezoUzenet(const AlapBeallitasok& b, const std::string& nev) {
  for (const auto& [mezo, szoveg] : SzamMezok(b)) {
    const std::string t = SzamTisztit(*szoveg);
    if (mezo != nev || !LooksWhole(t)) continue;
    return "A(z) \"" + nev + "\" mezőbe írt szám túl " + (t[0] == '-' ? "kicsi!" : "nagy!");
  }
  return "A(z) \"" + nev + "\" mezőbe egész számot írjon!";
}
}  // namespace

std::string HibasSzamMezo(const AlapBeallitasok& b) {
  int32_t ertek = 0;
  for (const auto& [nev, szoveg] : SzamMezok(b))
    if (!BeallitasEgesz(*szoveg, ertek)) return nev;
  return {};
}

std::vector<uint8_t> SzamfejtesBeallitasai(const CONFIGtype& c) {
  CONFIGtype r = c;
  r.sugas = true;
  const auto b = r.ToBytes();
  return {b.begin(), b.end()};
}

namespace {
// The recorded calculations follow a change of what they read of the settings (`elotte`: that, as
// the file held it before), whichever path wrote it; the clerk is shown what moved.
void SzamfejtesekKovetese(const std::vector<uint8_t>& elotte) {
  if (!CegSzamfejteseiUtana || elotte == SzamfejtesBeallitasai(CONFIGrek)) return;
  if (const auto u = CegSzamfejteseiUtana(); !u.empty())
    ui::ShowMessage("A cég beállításainak változása a rögzített számfejtéseket is érinti:\r" +
                    ui::Felsorolas(u, 20, "\r", "számfejtés"));
}
}  // namespace

void BeallitasValtoztatas(const std::function<void(CONFIGtype&)>& valtoztat) {
  std::vector<uint8_t> elotte;
  Valtoztatas(CONFIGfile, CONFIGnyitas, CONFIGrek, [&](CONFIGtype& c) {
    elotte = SzamfejtesBeallitasai(c);
    valtoztat(c);
  });
  SzamfejtesekKovetese(elotte);
}

bool AlapBeallitasokMentese(const AlapBeallitasok& b, OlvasottRekord<CONFIGtype>& olvasott) {
  // A margin with a decimal comma used to stop the save halfway, after the company settings
  // were written; every number is checked first so that a save is whole or nothing.
  if (std::string hibas = HibasSzamMezo(b); !hibas.empty()) {
    ui::ShowMessage(SzamMezoUzenet(b, hibas));
    return false;
  }
  // Fields the window does not show keep the values read when it opened.
  CONFIGtype olvasottRek;
  olvasottRek.FromBytes(olvasott.olvasott.data());
  CONFIGtype uj = b.config;
  uj.raw = olvasottRek.raw;
  uj.sugas = olvasottRek.sugas;
  uj.ures20 = olvasottRek.ures20;
  uj.ures27 = olvasottRek.ures27;
  uj.abevKapcsolo = olvasottRek.abevKapcsolo;
  uj.teaor = Levag(uj.teaor).substr(0, 10);
  uj.cegnev = uj.cegnev.substr(0, 41);
  uj.mentve = true;
  uj.tanulonal_szak = b.config.tanulonal_szak ? 100 : 0;
  uj.fizunmod = b.config.fizunmod ? 251 : 0;
  CONFIGtype elotteRek;
  elotteRek.FromBytes(olvasott.varhato.data());
  const std::vector<uint8_t> elotte = SzamfejtesBeallitasai(elotteRek);
  const bool irva = AdatlapVisszairas("A cég beállításai", olvasott, [&] {
    CONFIGnyitas();
    int64_t n = 0;
    // The settings are one record: whatever record 0 holds is theirs.
    VisszairasEredmeny e = VisszairasEredmeny::Eltunt;
    try {
      e = RekordVisszairas(CONFIGfile, n, uj, [](const uint8_t*) { return true; }, olvasott);
    } catch (...) {
      CONFIGfile.Close();
      throw;
    }
    CONFIGfile.Close();
    return e;
  });
  if (!irva) return false;
  CONFIGrek = uj;
  // A colleague's version written over is what the file held.
  SzamfejtesekKovetese(elotte);

  {
    RecordFile f(1);
    f.Assign(IntbeallFajl());
    f.Rewrite();
    uint8_t bajt = b.intFriss ? 1 : 0;
    f.WriteRaw(&bajt);
    f.Close();
  }

  Valtoztatas(NYCONFfile, NYCONFnyitas, NYCONFrek, [&b](NYCONFtype& r) {
    r.BalMargo = BeallitasEgesz(b.balMargo);
    r.FentMargo = BeallitasEgesz(b.fentMargo);
    r.Maxsor = BeallitasEgesz(b.maxsor);
  });
  return true;
}
