#include "payout/weekly/HetiBerTar.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>

#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordRendezes.h"
#include "core/files/Rekordok.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payout/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "payout/Penzszabalyok.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "payroll/results/Eredmenyek.h"

namespace {

void BerTarMegnyitas() {
  HETIBERfile.Assign(EvFajl("HETIBER.DTA"));
  HETIBERnyitas();
}

std::vector<HBtype> MindenTetel(RecordFile& f) {
  std::vector<HBtype> v;
  const int64_t n = f.FileSize();
  v.reserve(static_cast<size_t>(n));
  f.Seek(0);
  for (int64_t i = 0; i < n; ++i) {
    HBtype t;
    f.Read(t);
    v.push_back(t);
  }
  return v;
}

void Visszairas(RecordFile& f, int64_t n, HBtype& t) {
  f.Seek(n);
  f.Write(t);
}

}  // namespace

KulcsEgyezes HetiTetelKulcs(int32_t ssz, int32_t jvssz, int32_t sorszam) {
  return Kulcs<HBtype>(
      [=](const HBtype& t) { return HetiJogviszonye(t, ssz, jvssz) && t.sorszam == sorszam; });
}

bool HetiHonapban(const HBtype& t, int honap) { return t.datum.size() >= 7 && t.datum.compare(5, 2, HoSzoveg(honap)) == 0; }

int32_t HetiUjSorszam(const std::vector<HBtype>& tetelek, int32_t ssz, int32_t jvssz,
                      const HetiKuldottek& elkuldott, int32_t adott) {
  int32_t s = std::max(adott, 0);
  for (const HBtype& t : tetelek)
    if (HetiJogviszonye(t, ssz, jvssz)) s = std::max(s, t.sorszam);
  for (auto it = elkuldott.lower_bound({ssz, jvssz, INT32_MIN});
       it != elkuldott.end() && std::get<0>(it->first) == ssz && std::get<1>(it->first) == jvssz; ++it)
    s = std::max(s, std::get<2>(it->first));
  return s + 1;
}

int HetiTetelHonapja(const HBtype& t) {
  if (t.datum.size() < 7) return 0;
  const char a = t.datum[5], b = t.datum[6];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  const int ho = (a - '0') * 10 + (b - '0');
  return ho >= 1 && ho <= 12 ? ho : 0;
}

bool HetiHonapotErinti(const HBtype& regi, const HBtype& uj) {
  return HetiTetelHonapja(regi) != HetiTetelHonapja(uj) || Kerekit(2, HetiNetto(regi)) != Kerekit(2, HetiNetto(uj)) ||
         Kerekit(2, regi.utalva) != Kerekit(2, uj.utalva);
}

std::map<std::pair<int32_t, int32_t>, std::string> HetiHonapAkadalyai(int honap) {
  std::map<std::pair<int32_t, int32_t>, std::string> v;
  if (honap < 1 || honap > 12) return v;
  const std::string ut = BERJutvonal(honap);
  // A month file that cannot be read throws: unread, a recorded month would pass for an empty one.
  if (!FajlLetezik(ut)) return v;
  std::map<std::pair<int32_t, int32_t>, std::pair<std::string, std::string>> szamok;  // open, closed
  for (const BJtype& r : ReadAllRecords<BJtype>(ut)) {
    // A simplified-employment payment takes no advance back.
    if (EgyszerusitettFoglalkoztatas(r)) continue;
    auto& [nyitott, lezart] = szamok[{r.ssz, r.jvssz}];
    std::string& ide = Lezart(r) ? lezart : nyitott;
    ide += (ide.empty() ? "" : ", ") + std::to_string(r.hanyadik) + ".";
  }
  const std::string ho = AdatEv + "." + HoSzoveg(honap) + ".";
  for (const auto& [kulcs, sz] : szamok)
    v[kulcs] = !sz.second.empty()
                   ? "A " + ho + " hónap le van zárva (lezárt számfejtés: " + sz.second +
                         "), a lezárt hónap megtartja az összegeit: ebbe a hónapba heti tétel nem vehető fel, nem "
                         "módosítható és nem utalható el."
                   : "A " + ho + " hónapnak rögzített számfejtése van (" + sz.first +
                         "), amely a hónap heti előlegeit a rögzítéskor vonta vissza. A hónap heti tétele csak a "
                         "számfejtés törlése után vehető fel, módosítható vagy utalható el; utána számfejtse újra a "
                         "hónapot.";
  return v;
}

std::string HetiHonapAkadaly(int32_t ssz, int32_t jvssz, int honap) {
  const auto v = HetiHonapAkadalyai(honap);
  const auto f = v.find({ssz, jvssz});
  return f == v.end() ? std::string() : f->second;
}

HetiTarolas HetiTetelTarolas(HBtype& t, int32_t ssz, int32_t jvssz, OlvasottRekord<HBtype>& olvasott,
                             std::string* akadaly) {
  const auto honapAkadaly = [&](int honap) {
    std::string a = HetiHonapAkadaly(ssz, jvssz, honap);
    if (a.empty()) return false;
    if (akadaly) *akadaly = std::move(a);
    return true;
  };
  if (t.sorszam == 0) {
    // The serial is taken from the shared files themselves under the company's lock, so two
    // workstations adding to one relationship at the same moment never give one serial twice.
    // The serial given is noted in the same change as the item: a deleted item leaves nothing in
    // the store, and its serial must stay taken all the same.
    ExclusiveLock zar(CegUtvonal());
    if (honapAkadaly(HetiTetelHonapja(t))) return HetiTarolas::Honap;
    BerTarMegnyitas();
    std::vector<HBtype> tetelek;
    {
      OpenForBlock nyitva(HETIBERfile);
      tetelek = MindenTetel(HETIBERfile);
      nyitva.Close();
    }
    const std::string szamok = Utvonal(kHETISZAMfajl);
    const std::vector<HSZtype> adottak = ReadAllRecords<HSZtype>(szamok);
    size_t hely = 0;
    while (hely < adottak.size() && !(adottak[hely].ssz == ssz && adottak[hely].jvssz == jvssz)) ++hely;
    t.ssz = ssz;
    t.jvssz = jvssz;
    t.sorszam = HetiUjSorszam(tetelek, ssz, jvssz, HetiElkuldottTetelek(),
                              hely < adottak.size() ? adottak[hely].sorszam : 0);
    HSZtype adott;
    adott.ssz = ssz;
    adott.jvssz = jvssz;
    adott.sorszam = t.sorszam;
    TobbFajlosValtozas v(CegUtvonal(), "heti tétel");
    const auto rekord = [](const auto& r) {
      const auto b = r.ToBytes();
      return std::vector<uint8_t>(b.begin(), b.end());
    };
    v.Iras(szamok, HSZtype::kSize, static_cast<int64_t>(hely), rekord(adott));
    if (hely == adottak.size()) v.Hossz(szamok, HSZtype::kSize, static_cast<int64_t>(hely) + 1);
    v.Iras(HETIBERfile.Path(), HBtype::kSize, static_cast<int64_t>(tetelek.size()), rekord(t));
    v.Hossz(HETIBERfile.Path(), HBtype::kSize, static_cast<int64_t>(tetelek.size()) + 1);
    v.Vegrehajtas();
    olvasott.Olvasva(t);
    return HetiTarolas::Felveve;
  }
  // The month is looked at under the lock the payroll's recording takes, in one step with the write.
  ExclusiveLock zar(CegUtvonal());
  BerTarMegnyitas();
  OpenForBlock nyitva(HETIBERfile);
  int64_t n = RekordUjrakeres(HETIBERfile, -1, HetiTetelKulcs(t.ssz, t.jvssz, t.sorszam));
  if (n >= 0) {
    std::vector<uint8_t> most(HBtype::kSize);
    HETIBERfile.Seek(n);
    HETIBERfile.ReadRaw(most.data());
    // Only a save that would be written is judged; a stale one is told as such first.
    if (std::equal(most.begin(), most.end(), olvasott.varhato.begin())) {
      HBtype regi, irando = t;
      regi.FromBytes(most.data());
      if (olvasott.varhato != olvasott.olvasott) {
        auto b = most;
        const auto beirt = t.ToBytes();
        MezokFrissre(HBtype::layout().fields(), olvasott.olvasott.data(), beirt.data(), b.data(), HBtype::kSize);
        irando.FromBytes(b.data());
      }
      if (HetiHonapotErinti(regi, irando) &&
          (honapAkadaly(HetiTetelHonapja(regi)) || honapAkadaly(HetiTetelHonapja(irando))))
        return HetiTarolas::Honap;
    }
  }
  const VisszairasEredmeny e =
      RekordVisszairas(HETIBERfile, n, t, HetiTetelKulcs(t.ssz, t.jvssz, t.sorszam), olvasott);
  nyitva.Close();
  switch (e) {
    case VisszairasEredmeny::Irva: return HetiTarolas::Modositva;
    case VisszairasEredmeny::Valtozott: return HetiTarolas::Valtozott;
    default: return HetiTarolas::NemTalalhato;
  }
}

HetiTorles HetiTetelTorles(int32_t ssz, int32_t jvssz, int32_t sorszam, std::optional<bool> elkuldveKerdezve) {
  // Closing the gap rewrites the whole file.
  ExclusiveLock zar(CegUtvonal());
  if (elkuldveKerdezve && (HetiElkuldottTetelek().count({ssz, jvssz, sorszam}) != 0) != *elkuldveKerdezve)
    return HetiTorles::Elkuldve;
  BerTarMegnyitas();
  OpenForBlock nyitva(HETIBERfile);
  const auto kulcs = HetiTetelKulcs(ssz, jvssz, sorszam);
  const int64_t n = RekordUjrakeres(HETIBERfile, -1, kulcs);
  if (n < 0) return HetiTorles::NincsIlyen;
  HBtype t;
  HETIBERfile.Seek(n);
  HETIBERfile.Read(t);
  if (t.visszavont != 0) return HetiTorles::Visszavont;
  const bool ok = RekordTorlesKulccsal(HETIBERfile, n, kulcs);
  nyitva.Close();
  return ok ? HetiTorles::Torolve : HetiTorles::NincsIlyen;
}

std::string HetiRendezoKulcs(const HBtype& t) {
  return BalraIgazit(t.datum, 10) + NullaFeltolt(std::to_string(t.ssz), 5) + NullaFeltolt(std::to_string(t.jvssz), 5) +
         NullaFeltolt(std::to_string(t.sorszam), 5);
}

void HETIBERrendezes(const std::string& utvonal) {
  // The year folder's file itself is sorted when there is no local copy: that replaces it whole.
  ExclusiveLock zar(LockFolderFor(utvonal));
  RecordFile f(HBtype::kSize);
  f.Assign(utvonal);
  if (f.TryOpen() != 0) return;
  SortRecordFile<HBtype>(f, 2, [](const HBtype& t) { return HetiRendezoKulcs(t); });
}

namespace {
// The relationship's items of the month, at their places in `tetelek`, as the withdrawal sees them.
struct HonapTetelei {
  std::vector<size_t> helyek;
  std::vector<HetiVisszavonasAllapot> allapot;
};
// Of each item only what was paid may be taken back, as the monthly payroll's recording takes it:
// the weekly export's record is read when the month has an item.
HonapTetelei HonapAllapota(const std::vector<HBtype>& tetelek, int32_t ssz, int32_t jvssz, int honap) {
  HonapTetelei h;
  std::optional<HetiKuldottek> elkuldott;
  for (size_t i = 0; i < tetelek.size(); ++i) {
    const HBtype& t = tetelek[i];
    if (!HetiJogviszonye(t, ssz, jvssz) || !HetiHonapban(t, honap)) continue;
    if (!elkuldott) elkuldott = HetiElkuldottTetelek();
    h.helyek.push_back(i);
    h.allapot.push_back(
        {HetiKifizetett(HetiNetto(t), t.utalva, *elkuldott, {t.ssz, t.jvssz, t.sorszam}),
         t.visszavont});
  }
  return h;
}
}  // namespace

double HetiVisszavonando(const std::vector<HBtype>& tetelek, int32_t ssz, int32_t jvssz, int honap) {
  return HetiNyitottOsszeg(HonapAllapota(tetelek, ssz, jvssz, honap).allapot);
}

namespace {
// Spreads `osszeg` over the month's weekly items of the relationship by `elosztas` and writes back
// each item it moved, marked by `jeloles`. The items are read and written back as one step: an
// editor's save in between would be wiped.
void HetiTetelekAtirasa(int32_t ssz, int32_t jvssz, int honap, double osszeg,
                        std::vector<size_t> (*elosztas)(std::vector<HetiVisszavonasAllapot>&, double),
                        const std::function<void(HBtype&)>& jeloles) {
  if (Kerekit(0, osszeg) <= 0) return;
  BerTarMegnyitas();
  OpenForBlock nyitva(HETIBERfile);
  RekordIrasLepes lepes(HETIBERfile);
  auto tetelek = MindenTetel(HETIBERfile);
  HonapTetelei h = HonapAllapota(tetelek, ssz, jvssz, honap);
  for (size_t j : elosztas(h.allapot, osszeg)) {
    HBtype& t = tetelek[h.helyek[j]];
    t.visszavont = h.allapot[j].visszavont;
    jeloles(t);
    Visszairas(HETIBERfile, static_cast<int64_t>(h.helyek[j]), t);
  }
  nyitva.Close();
}
}  // namespace

void HetiBerVisszavonas(int32_t ssz, int32_t jvssz, int honap, double osszeg, const std::string& datum) {
  HetiTetelekAtirasa(ssz, jvssz, honap, osszeg, HetiVisszavonasElosztas, [&](HBtype& t) { t.vvdatum = datum; });
}

void HetiBerVisszaadas(int32_t ssz, int32_t jvssz, int honap, double osszeg) {
  HetiTetelekAtirasa(ssz, jvssz, honap, osszeg, HetiVisszaadasElosztas, [](HBtype& t) {
    if (t.visszavont == 0) t.vvdatum = UresDatum;
  });
}

std::string HetiTetelNaplo(const std::string& mi, int32_t ssz, int32_t jvssz, int32_t sorszam) {
  return "Heti tétel " + mi + ": (" + std::to_string(ssz) + "/" + std::to_string(jvssz) + ") " + std::to_string(sorszam);
}
