#include "statistics/lists/TartKotLista.h"

#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "platform/Os.h"
#include "masterdata/AdatFajlok.h"

namespace os = platform::os;

namespace {

const std::string kVonal = "    " + std::string(87, '-');
const std::string kBehuz(43, ' ');

std::string J(int64_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); }

struct Lap {
  bool reszletes = false;
  double limit = 0;
  int oldal = 1, sor = 0;

  void Fejlec() {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod6 + Kozepre("Letiltások / Tartási kötelezettségek nyilvántartása", 92));
    NyomtatFile.WriteLn("");
    NyomtatFile.WriteLn("    Dátum: " + MunkaDatum + std::string(60, ' ') + " Oldal: " + J(oldal, 2));
    if (reszletes) NyomtatFile.Write(NyomtKod1);
    NyomtatFile.WriteLn("    Dolgozó kódja és neve      Határozat száma        Kelte    Teljes összeg   Még hátravan");
    if (reszletes) {
      NyomtatFile.Write(NyomtKod2);
      NyomtatFile.WriteLn("                                    Jogviszony HSz.  Terhelés  Levont összeg");
    }
    NyomtatFile.WriteLn(kVonal);
    sor += reszletes ? 6 : 5;
  }
  void Lablec() {
    NyomtatFile.WriteLn(kVonal);
    NyomtatFile.Lapdobas(NyomtKod7);
    ++oldal;
    sor = 0;
  }
};

// One older or current movement file, read once for the whole list.
struct MozgasFajl {
  std::vector<TartKotMozgas> sorok;
  bool rovid = false;     // the 48-byte rows of 2011: no relationship, no calculation number
  bool aktualis = false;  // the company's own file: every row from 2014 on, no period test
  int ev = 0;             // older files: the year whose rows count (2011: that year and before)
  std::string hatar;      // older files: read only for a reference date before this
  std::unordered_map<int32_t, std::vector<size_t>> dolgozonkent;   // row positions by employee

  void Indexeles() {
    for (size_t k = 0; k < sorok.size(); ++k) dolgozonkent[sorok[k].ssz].push_back(k);
  }
};

}  // namespace

void TartKotLista(bool reszletes, const TartKotListaJelzes& jelzes) {
  NyomtatasKezdes();
  if (jelzes.feladat) jelzes.feladat("Adatok másolása helyi munkafájlba");
  // The garnishment file is read where it lives, as its own window does: it has no local copy.
  const auto tartasok = ReadAllRecords<TKtype>(CegFajl("TARTASIKOT.DTA"));
  // Of the employees only the names are printed: only they are read.
  const DolgozoNevek nevek = DolgozoNevek::Beolvasas(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)));
  std::vector<MozgasFajl> fajlok;
  const int y = std::atoi(AdatEv.c_str());
  for (int k = 4; k >= 2; --k) {
    const int ev = 2015 - k;   // the file of Y-4 holds 2011 and before, Y-3 2012, Y-2 2013
    MozgasFajl f;
    f.rovid = ev == 2011;
    f.ev = ev;
    f.hatar = std::to_string(ev + 1) + ".01.01";
    f.sorok = TartKotMozgasOlvasas(os::Join(os::Join(CegUtvonal(), std::to_string(y - k)), "TARTKM.DTA"), f.rovid ? 48 : 56);
    f.Indexeles();
    fajlok.push_back(std::move(f));
  }
  MozgasFajl akt;
  akt.aktualis = true;
  akt.sorok = TartKotMozgasOlvasas(CegFajl("TARTKOTMOZG.DTA"), 56);
  akt.Indexeles();
  fajlok.push_back(std::move(akt));

  if (jelzes.feladat) jelzes.feladat("Adatok feldolgozása");

  const double kozep = NYCONFrek.kozepMeret ? NYCONFrek.kozepMeret : 9;
  const double normal = NYCONFrek.normalMeret ? NYCONFrek.normalMeret : 11;
  const double maxsor = NYCONFrek.Maxsor ? NYCONFrek.Maxsor : 56;
  Lap lap{reszletes, maxsor * normal / kozep};
  for (size_t i = 0; i < tartasok.size(); ++i) {
    const TKtype& t = tartasok[i];
    const bool utolso = i + 1 == tartasok.size();
    if (jelzes.allas)
      jelzes.allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(tartasok.size()) * 100)));
    if (lap.sor == 0) lap.Fejlec();
    // The first record of a number names the employee; one missing leaves the name blank.
    const std::string* nev = nevek.Nev(t.ssz);
    NyomtatFile.WriteLn((reszletes ? NyomtKod1 : "") + "    " + J(t.ssz, 5) + " " + NyomtathatoIgazitva(nev ? *nev : "", 20, BalraIgazitVag) + " " +
                        NyomtathatoIgazitva(t.hatsz, 20, BalraIgazitVag) + " " + t.kelte + " " + SzamFormaz(13, 0, t.ossz) + " " +
                        SzamFormaz(14, 0, t.hatra));
    if (reszletes) NyomtatFile.Write(NyomtKod2);
    ++lap.sor;
    if (reszletes) {
      // The decision's own date decides from when the older deductions belong to it: a blank date
      // sorts before every date and takes them all.
      const std::string r = t.kelte, rHo = r.substr(0, 7);
      double osszes = 0;
      for (const MozgasFajl& f : fajlok) {
        if (!f.aktualis && !(r < f.hatar)) continue;
        const auto sajat = f.dolgozonkent.find(t.ssz);
        if (sajat == f.dolgozonkent.end()) continue;
        for (const size_t k : sajat->second) {
          const TartKotMozgas& m = f.sorok[k];
          if (m.hatsz != t.hatsz) continue;
          if (f.aktualis ? m.ev < 2014 : (f.rovid ? m.ev > f.ev : m.ev != f.ev) || MozgasIdoszak(m) < rHo) continue;
          const std::string idoszak = MozgasIdoszak(m);
          if (f.rovid)
            NyomtatFile.WriteLn(kBehuz + std::string(9, ' ') + idoszak + " " + SzamFormaz(16, 2, m.osszeg));
          else
            NyomtatFile.WriteLn(kBehuz + J(m.jvssz, 3) + " " + J(m.hanyadik, 4) + " " + idoszak + " " +
                                SzamFormaz(16, 2, m.osszeg) + (f.aktualis && m.osszeg <= 0 ? " nem beleszámítandó ktg." : ""));
          osszes += m.osszeg;
          ++lap.sor;
          if (lap.sor > lap.limit) {
            lap.Lablec();
            if (!(utolso && k + 1 == f.sorok.size())) lap.Fejlec();
          }
        }
      }
      const bool hiba = AdatEv == "2015" && t.ossz != 0 && Kerekit(0, t.ossz - t.hatra) != Kerekit(0, osszes);
      NyomtatFile.WriteLn((hiba ? NyomtKod1 : "") + kBehuz + "Összesen:        " + SzamFormaz(16, 2, osszes) + " " +
                          (hiba ? "HIBA! " + SzamFormaz(8, 0, t.ossz - t.hatra - osszes) + " Ft ***" : ""));
      if (hiba) NyomtatFile.Write(NyomtKod2);
      ++lap.sor;
    }
    if (lap.sor > lap.limit || (utolso && lap.sor != 0)) lap.Lablec();
  }
  NyomtatasVege();
  if (jelzes.allas) jelzes.allas(0);
}
