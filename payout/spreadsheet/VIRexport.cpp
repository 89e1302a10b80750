#include "payout/spreadsheet/VIRexport.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "payout/spreadsheet/BerKepletek.h"
#include "payout/spreadsheet/HaviFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/NyersRekordok.h"
#include "platform/XlsxIro.h"

namespace {

struct Oszlop {
  const char* fejlec;
  double szelesseg;
};

void Fejlec(platform::XlsxIro& x, const std::vector<Oszlop>& oszlopok) {
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    const int o = static_cast<int>(i) + 1;
    x.Szoveg(1, o, oszlopok[i].fejlec);
    x.OszlopSzelesseg(o, oszlopok[i].szelesseg);
  }
  x.Felkover(1, 1, 1, static_cast<int>(oszlopok.size()));
}

void Csik(const std::function<void(int)>& csik, size_t hanyadik, size_t osszes) {
  if (csik) csik(static_cast<int>(std::lround(100.0 * static_cast<double>(hanyadik) / static_cast<double>(osszes))));
}

// Kinds of relationship whose job entries do not take a row of their own: the next entry of
// the employee goes into the same row.
bool KozosSorosJelleg(int32_t jelleg) { return jelleg == 47 || jelleg == 48; }

}  // namespace

bool HaviBerSzuro(const BJtype& r) {
  return Kerekit(0, r.brutto) != 0 || Kerekit(0, NettoJovedelem(r)) != 0 || Kerekit(0, MunkaltatoiTeher(r)) != 0;
}

std::string VIRPontosCim(const DOLGOZOKtype& d) {
  const Kodtabla& jellegek = KozteruletJellegTabla();
  const std::string jelleg =
      d.all_jell > 0 && d.all_jell < static_cast<int32_t>(jellegek.size()) ? jellegek[static_cast<size_t>(d.all_jell)] : "";
  std::string s = Levag(d.all_utca);
  for (const std::string* resz : {&jelleg, &d.all_hazsz, &d.all_epul, &d.all_lh, &d.all_em, &d.all_ajto})
    s += " " + Levag(*resz);
  return s;
}

bool TorzsadatExport(const std::string& fajl, const std::function<void(int)>& csik, std::string& hiba) {
  platform::XlsxIro x;
  Fejlec(x, {{"Azonosító", 11}, {"Titulus", 11}, {"Vezetéknév", 36}, {"Keresztnév", 36}, {"Ir.szám", 11},
             {"Település", 36}, {"Pontos cím", 36}, {"Születési hely", 36}, {"Születési idő", 14},
             {"Adóazonosító", 11}, {"TAJ szám", 11}, {"Telefonszám", 22}, {"E-mail", 22}, {"Bankszámla", 30},
             {"FEOR", 8}, {"Munkakör", 30}, {"Heti munkaidő", 11}});
  // Read in place: the master data are the working folder's own, created empty when missing.
  HaviFajlLetrehozas(DOLGOZOKfile, DOLGOZOKnyitas, "DOLGOZOK.DTA");
  HaviFajlLetrehozas(DOLGBANKfile, DOLGBANKnyitas, "DOLGBANK.DTA");
  HaviFajlLetrehozas(JOGVISZfile, JOGVISZnyitas, "JOGVISZ.DTA");
  HaviFajlLetrehozas(JOGVMUNKfile, JOGVMUNKnyitas, "JOGVMUNK.DTA");
  // Kept as their bytes and decoded a record at a time into the same few records: a large
  // office's master data decoded at once take hundreds of megabytes, and the export slows down far
  // more than in proportion once they outgrow the processor's caches. The employees, taken in
  // file order, are not kept at all but read as the rows are written.
  const NyersRekordok<DBtype> bankok(EvFajl("DOLGBANK.DTA"));
  const NyersRekordok<JVtype> jogviszonyok(EvFajl("JOGVISZ.DTA"));
  const NyersRekordok<JVMtype> munkak(EvFajl("JOGVMUNK.DTA"));
  static const size_t kBankSsz = EgeszMezoHelye<DBtype>("ssz"), kJvSsz = EgeszMezoHelye<JVtype>("ssz"),
                      kJvJvssz = EgeszMezoHelye<JVtype>("jvssz"), kMunkaSsz = EgeszMezoHelye<JVMtype>("ssz"),
                      kMunkaJvssz = EgeszMezoHelye<JVMtype>("jvssz");
  const RendezettHelyek<int32_t> bankIndex(bankok.size(), [&](size_t i) { return bankok.Egesz(i, kBankSsz); });
  const RendezettHelyek<int32_t> jvIndex(jogviszonyok.size(),
                                         [&](size_t i) { return jogviszonyok.Egesz(i, kJvSsz); });
  const RendezettHelyek<std::tuple<int32_t, int32_t>> munkaIndex(munkak.size(), [&](size_t i) {
    return std::tuple{munkak.Egesz(i, kMunkaSsz), munkak.Egesz(i, kMunkaJvssz)};
  });

  DOLGOZOKtype d;
  DBtype bank;
  JVtype jv;
  JVMtype munka;
  int r = 2;
  size_t i = 0, db = 0;
  ForEachRecord(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize, [&](int64_t n) { db = static_cast<size_t>(n); }, [&](const uint8_t* p) {
    Csik(csik, ++i, db);
    d.FromBytes(p);
    x.Szam(r, 1, d.ssz);
    const std::string* szovegek[] = {&d.titulus1, &d.vez_nev1, &d.ker_nev1, &d.all_irsz, &d.all_varos, nullptr,
                                     &d.szulhely, &d.szulido,  &d.adoazon,  &d.tajszam,  &d.telefon};
    for (int o = 2; o <= 12; ++o) x.Szoveg(r, o, o == 7 ? VIRPontosCim(d) : *szovegek[o - 2]);
    x.Szoveg(r, 13, "");

    int k = 0;
    for (auto [b, bVege] = bankIndex.Mind(d.ssz); b != bVege; ++b) {
      bank.FromBytes(bankok.Bajtok(b->second));
      x.Szoveg(r + k++, 14, bank.szla);
    }
    int j = 0;
    bool kozosSorFoglalt = false;  // an entry stands in row r + j that the next entry may take over
    for (auto [v, vVege] = jvIndex.Mind(d.ssz); v != vVege; ++v) {
      jv.FromBytes(jogviszonyok.Bajtok(v->second));
      for (auto [m, mVege] = munkaIndex.Mind(std::tuple{d.ssz, jogviszonyok.Egesz(v->second, kJvJvssz)}); m != mVege;
           ++m) {
        munka.FromBytes(munkak.Bajtok(m->second));
        x.Szoveg(r + j, 15, munka.FEOR);
        x.Szoveg(r + j, 16, munka.munkakor);
        x.Szam(r + j, 17, munka.hetiora);
        kozosSorFoglalt = KozosSorosJelleg(jv.jelleg);
        if (!kozosSorFoglalt) ++j;
      }
    }
    // A shared-row entry left last still takes its row, so the next employee does not write over it.
    r += std::max({1, k, j + (kozosSorFoglalt ? 1 : 0)});
  });
  x.BalraIgazitas(1, 1, r - 1, 17);
  const bool ok = x.Mentes(fajl, hiba);
  if (csik) csik(0);
  return ok;
}

bool HaviBerExport(int honap, const std::string& fajl, const std::function<void(int)>& csik, std::string& hiba) {
  platform::XlsxIro x;
  Fejlec(x, {{"Azonosító", 11}, {"Bruttó", 16}, {"Nettó", 16}, {"Munk.járulékok", 16}});
  const std::string nev = "BERJ" + NullaFeltolt(std::to_string(honap), 2) + ".DTA";
  HaviFajlLetrehozas(BERJfile, BERJnyitas, nev);
  const auto eredmenyek = HelyiMasolatOlvasas<BJtype>(nev);
  int sor = 2;
  for (size_t i = 0; i < eredmenyek.size(); ++i) {
    Csik(csik, i + 1, eredmenyek.size());
    const BJtype& e = eredmenyek[i];
    if (!HaviBerSzuro(e)) continue;
    x.Szam(sor, 1, e.ssz);
    x.Szam(sor, 2, Kerekit(0, e.brutto));
    x.Szam(sor, 3, Kerekit(0, NettoJovedelem(e)));
    x.Szam(sor, 4, Kerekit(0, MunkaltatoiTeher(e)));
    ++sor;
  }
  x.BalraIgazitas(1, 1, sor - 1, 4);
  const bool ok = x.Mentes(fajl, hiba);
  if (csik) csik(0);
  return ok;
}
