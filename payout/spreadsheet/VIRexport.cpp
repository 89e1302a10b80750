#include "payout/spreadsheet/VIRexport.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/files/RecordIndex.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "payout/spreadsheet/BerKepletek.h"
#include "payout/spreadsheet/HaviFajlok.h"
#include "payroll/AdatFajlok.h"
#include "platform/XlsxIro.h"

namespace {

struct VirOszlop {
  const char* fejlec;
  double szelesseg;
};

void Fejlec(platform::XlsxIro& x, const std::vector<VirOszlop>& oszlopok) {
  for (size_t i = 0; i < oszlopok.size(); ++i) {
    const int o = static_cast<int>(i) + 1;
    x.Szoveg(1, o, oszlopok[i].fejlec);
    x.OszlopSzelesseg(o, oszlopok[i].szelesseg);
  }
  x.Felkover(1, 1, 1, static_cast<int>(oszlopok.size()));
}

void VirCsik(const std::function<void(int)>& csik, size_t hanyadik, size_t osszes) {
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
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  const auto bankok = ReadAllRecords<DBtype>(EvFajl("DOLGBANK.DTA"));
  const auto jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  const auto munkak = ReadAllRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  const RecordIndex<int32_t> bankIndex(bankok, [](const DBtype& b) { return b.ssz; });
  const RecordIndex<int32_t> jvIndex(jogviszonyok, [](const JVtype& j) { return j.ssz; });
  const RecordIndex<std::tuple<int32_t, int32_t>> munkaIndex(munkak,
                                                           [](const JVMtype& m) { return std::tuple{m.ssz, m.jvssz}; });

  int r = 2;
  for (size_t i = 0; i < dolgozok.size(); ++i) {
    VirCsik(csik, i + 1, dolgozok.size());
    const DOLGOZOKtype& d = dolgozok[i];
    x.Szam(r, 1, d.ssz);
    const std::string* szovegek[] = {&d.titulus1, &d.vez_nev1, &d.ker_nev1, &d.all_irsz, &d.all_varos, nullptr,
                                     &d.szulhely, &d.szulido,  &d.adoazon,  &d.tajszam,  &d.telefon};
    for (int o = 2; o <= 12; ++o) x.Szoveg(r, o, o == 7 ? VIRPontosCim(d) : *szovegek[o - 2]);
    x.Szoveg(r, 13, "");

    int k = 0;
    for (size_t b : bankIndex.All(d.ssz)) x.Szoveg(r + k++, 14, bankok[b].szla);
    int j = 0;
    bool kozosSorFoglalt = false;  // an entry stands in row r + j that the next entry may take over
    for (size_t jv : jvIndex.All(d.ssz)) {
      for (size_t m : munkaIndex.All(std::tuple{d.ssz, jogviszonyok[jv].jvssz})) {
        x.Szoveg(r + j, 15, munkak[m].FEOR);
        x.Szoveg(r + j, 16, munkak[m].munkakor);
        x.Szam(r + j, 17, munkak[m].hetiora);
        kozosSorFoglalt = KozosSorosJelleg(jogviszonyok[jv].jelleg);
        if (!kozosSorFoglalt) ++j;
      }
    }
    // A shared-row entry left last still takes its row, so the next employee does not write over it.
    r += std::max({1, k, j + (kozosSorFoglalt ? 1 : 0)});
  }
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
    VirCsik(csik, i + 1, eredmenyek.size());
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
