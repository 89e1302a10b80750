#include "payout/spreadsheet/BerOsszesito.h"

#include <algorithm>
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
#include "payroll/NyersRekordok.h"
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
  // The month's results are taken as they are read; of an employee only the name and of a job
  // entry only the job title are kept, each by the first record of its keys in file order.
  using MunkaKulcs = std::tuple<int32_t, int32_t, int32_t>;
  static const size_t kDolgozoSsz = EgeszMezoHelye<DOLGOZOKtype>("ssz");
  std::vector<std::pair<int32_t, std::string>> nevek;
  ForEachRecord(
      FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)), DOLGOZOKtype::kSize,
      [&](int64_t n) { nevek.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { nevek.emplace_back(rec::GetI32(p + kDolgozoSsz), DolgozoNev(DolgozoNevMezoi(p))); });
  std::stable_sort(nevek.begin(), nevek.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  static const rec::FieldInfo& kMunkakor = rec::Field<JVMtype>("munkakor", rec::Kind::Text);
  static const size_t kMunkaSsz = EgeszMezoHelye<JVMtype>("ssz"), kMunkaJvssz = EgeszMezoHelye<JVMtype>("jvssz"),
                      kMunkaJVMssz = EgeszMezoHelye<JVMtype>("JVMssz");
  std::vector<std::pair<MunkaKulcs, std::string>> munkakorok;
  ForEachRecord(
      FrissHelyiMasolat(Utvonal(kJOGVMUNKfajl)), JVMtype::kSize,
      [&](int64_t n) { munkakorok.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) {
        munkakorok.emplace_back(MunkaKulcs{rec::GetI32(p + kMunkaSsz), rec::GetI32(p + kMunkaJvssz),
                                           rec::GetI32(p + kMunkaJVMssz)},
                                rec::GetText(p + kMunkakor.offset, kMunkakor.capacity));
      });
  std::stable_sort(munkakorok.begin(), munkakorok.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  auto elso = [](const auto& v, const auto& kulcs) -> const std::string* {
    const auto it =
        std::lower_bound(v.begin(), v.end(), kulcs, [](const auto& e, const auto& k) { return e.first < k; });
    return it == v.end() || it->first != kulcs ? nullptr : &it->second;
  };

  int sor = 2;
  size_t i = 0, db = 0;
  ForEachRecord(
      FrissHelyiMasolat(EvFajl("BERJ" + mm + ".DTA")), BJtype::kSize, [&](int64_t n) { db = static_cast<size_t>(n); },
      [&](const uint8_t* p) {
        BJtype r;
        r.FromBytes(p);
        if (csik)
          csik(static_cast<int>(std::lround(100.0 * static_cast<double>(++i) / static_cast<double>(db))));
        const std::string* nev = elso(nevek, r.ssz);
        const std::string* munkakor = elso(munkakorok, MunkaKulcs{r.ssz, r.jvssz, r.JVMssz});
        x.Szoveg(sor, 1, PELTArek.nev);
        x.Szoveg(sor, 2, nev ? *nev : std::string());
        x.Szoveg(sor, 3, munkakor ? *munkakor : std::string());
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
      });
  x.BalraIgazitas(1, 1, sor - 1, 4);
  const bool ok = x.Mentes(fajl, hiba, true);
  if (csik) csik(0);
  return ok;
}
