#include "payout/spreadsheet/BerOsszesito.h"

#include <cmath>
#include <tuple>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordIndex.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payout/spreadsheet/BerKepletek.h"
#include "payout/spreadsheet/HaviFajlok.h"
#include "payroll/AdatFajlok.h"
#include "platform/Os.h"
#include "platform/XlsxIro.h"

std::string MunkafuzetUtvonal(const std::string& mappa, const std::string& fajlnev) {
  std::string nev = fajlnev;
  if (nev.find('.') == std::string::npos) nev += ".xlsx";
  return mappa + "/" + nev;
}

namespace {

const char* const kFejlec[] = {"Cégnév",
                               "Név",
                               "Munkakör",
                               "Munkaszám",
                               "Év",
                               "Hó",
                               "Besorolási bér",
                               "Bruttó bér",
                               "Nettó bér",
                               "Cafeteria",
                               "Letiltás/Egyéb levonás",
                               "Fizetendő járulékok",
                               "Össz. bérköltség",
                               "Jutalék/túlmunka/egyéb pótlék",
                               "Ledolgozott óra",
                               "Fizetett szab. óra",
                               "Betegszab./Táppénz óra",
                               "Túlmunka óra",
                               "Fizetett ünnep óra",
                               "Egyéb óra"};
constexpr int kOszlopok = 20;

}  // namespace

bool BerOsszesitoXLSbe(int honap, const std::string& fajl, const std::function<void(int)>& csik, std::string& hiba) {
  platform::XlsxIro x;
  for (int o = 1; o <= kOszlopok; ++o) {
    x.Szoveg(1, o, kFejlec[o - 1]);
    x.OszlopSzelesseg(o, 20);
  }
  x.Felkover(1, 1, 1, kOszlopok);

  const std::string mm = NullaFeltolt(std::to_string(honap), 2);
  HaviFajlLetrehozas(BERJfile, BERJnyitas, "BERJ" + mm + ".DTA");
  HaviFajlLetrehozas(HMIDfile, HMIDnyitas, "HMID" + mm + ".DTA");
  const auto eredmenyek = HelyiMasolatOlvasas<BJtype>("BERJ" + mm + ".DTA");
  const auto dolgozok = HelyiMasolatOlvasas<DOLGOZOKtype>("DOLGOZOK.DTA");
  const auto munkak = HelyiMasolatOlvasas<JVMtype>("JOGVMUNK.DTA");
  const RecordIndex<int32_t> dolgozoIndex(dolgozok, [](const DOLGOZOKtype& d) { return d.ssz; });
  const RecordIndex<std::tuple<int32_t, int32_t, int32_t>> munkaIndex(
      munkak, [](const JVMtype& m) { return std::tuple{m.ssz, m.jvssz, m.JVMssz}; });

  int sor = 2;
  for (size_t i = 0; i < eredmenyek.size(); ++i) {
    const BJtype& r = eredmenyek[i];
    if (csik) csik(static_cast<int>(std::lround(100.0 * static_cast<double>(i + 1) / static_cast<double>(eredmenyek.size()))));
    const auto d = dolgozoIndex.First(r.ssz);
    const auto m = munkaIndex.First({r.ssz, r.jvssz, r.JVMssz});
    x.Szoveg(sor, 1, PELTArek.nev);
    x.Szoveg(sor, 2, d ? DolgozoNev(dolgozok[*d]) : std::string());
    x.Szoveg(sor, 3, m ? munkak[*m].munkakor : std::string());
    x.Szoveg(sor, 4, "");
    x.Szoveg(sor, 5, AdatEv);
    x.Szoveg(sor, 6, mm);
    x.Szam(sor, 7, 0);
    x.Szam(sor, 8, Kerekit(0, r.brutto));
    x.Szam(sor, 9, Kerekit(0, NettoJovedelem(r)));
    x.Szam(sor, 10, r.CafKedvA + r.CafAlap);
    x.Szam(sor, 11, r.egyeble);
    x.Szam(sor, 12, Kerekit(0, MunkaltatoiTeher(r) + JarulekokEsAdok(r)));
    x.Szam(sor, 13, r.brutto + r.CafKedvA + r.CafAlap + MunkaltatoiTeher(r));
    for (int o = 14; o <= kOszlopok; ++o) x.Szam(sor, o, 0);
    ++sor;
  }
  x.BalraIgazitas(1, 1, sor - 1, 4);
  const bool ok = x.Mentes(fajl, hiba);
  if (csik) csik(0);
  return ok;
}
