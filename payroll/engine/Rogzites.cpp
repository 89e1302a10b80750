#include "payroll/engine/Rogzites.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/domain/KuldottSzamfejtes.h"
#include "payroll/engine/HaviAlapminimum.h"
#include "payroll/engine/HaviSzochoDontes.h"
#include "payroll/engine/HaviUjraszamolas.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "payroll/engine/KesobbiTavolletiDij.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/MunkaFajlIras.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"
#include "payroll/engine/KesobbiBetegszabadsag.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

using Rekordok = std::vector<std::vector<uint8_t>>;

constexpr const char* kElolegVisszavonas = "900129";

// The primitives of the record layer on a raw record held in a vector.
int32_t Egesz(const std::vector<uint8_t>& b, size_t o) { return rec::GetI32(b.data() + o); }
double Valos(const std::vector<uint8_t>& b, size_t o) { return rec::GetReal(b.data() + o); }
void ValosIras(std::vector<uint8_t>& b, size_t o, double v) { rec::PutReal(b.data() + o, v); }
std::string Szoveg(const std::vector<uint8_t>& b, size_t o, int kapacitas) { return rec::GetText(b.data() + o, kapacitas); }
void SzovegIras(std::vector<uint8_t>& b, size_t o, int kapacitas, const std::string& s) {
  rec::PutText(b.data() + o, kapacitas, s);
}

// Only the advance's fields the payroll settles are touched, so the rest of it comes back as it was.
namespace eloleg {
using namespace hetieloleg;
bool Honapban(const std::vector<uint8_t>& b, int32_t ssz, int32_t jvssz, int honap) {
  const std::string d = Szoveg(b, Datum, 10);
  return Egesz(b, Ssz) == ssz && Egesz(b, Jvssz) == jvssz && d.size() >= 7 && d.substr(5, 2) == HoSzoveg(honap);
}
}  // namespace eloleg

// A result, its lines and its working time carry the calculation's keys at the same places, so a
// record is told by them without decoding the rest of it.
bool SzamfejtesKulcsa(const uint8_t* b, int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  return rec::GetI32(b) == ssz && rec::GetI32(b + 4) == jvssz && rec::GetI32(b + 12) == hanyadik;
}
// Whether the result record `b` is the recording `r` (read from a list): its recording time.
bool AzonosRogzites(const uint8_t* b, const BJtype& r) {
  BJtype most;
  most.FromBytes(b);
  return most.rogzido == r.rogzido;
}
bool ElolegSor(const std::vector<uint8_t>& b) { return Szoveg(b, 17, 8).rfind(kElolegVisszavonas, 0) == 0; }
double SorOsszeg(const std::vector<uint8_t>& b) { return Valos(b, 144); }

template <class R>
std::vector<R> Dekodol(const Rekordok& nyers) {
  std::vector<R> v(nyers.size());
  for (size_t i = 0; i < nyers.size(); ++i) v[i].FromBytes(nyers[i].data());
  return v;
}
template <class R>
std::vector<uint8_t> Bajtok(const R& r) {
  const auto b = r.ToBytes();
  return {b.begin(), b.end()};
}
template <class R>
Rekordok Kodol(const std::vector<R>& v) {
  Rekordok n;
  n.reserve(v.size());
  for (const R& r : v) n.push_back(Bajtok(r));
  return n;
}

// The file's records, none when it is missing. Any other failure to open it stops the change:
// a file taken for empty would have its records overwritten.
Rekordok Beolvasas(const std::string& ut, int meret) {
  RecordFile f(meret);
  f.Assign(ut);
  const int e = f.TryOpen();
  if (e == iocode::FileNotFound) return {};
  if (e) throw IoError(e, ut);
  Rekordok v = ReadAllRecordsRaw(f);
  f.Close();
  return v;
}

int64_t RekordSzam(const std::string& ut, int meret) { return RecordCount(ut, meret); }
// The same by the file's stamp when there is one (`pecset`, taken now under the company's
// exclusive lock), sparing an opening. Without a stamp the file is opened, so that a look that
// failed throws rather than passing for a missing file.
int64_t RekordSzam(const std::string& ut, int meret, const std::optional<FajlPecset>& pecset) {
  return pecset ? pecset->meret / meret : RekordSzam(ut, meret);
}

// Appends whole records, laid end to end in `uj`, at the end of the file (created when missing),
// which holds `n` records.
void Hozzafuzes(TobbFajlosValtozas& v, const std::string& ut, int meret, std::vector<uint8_t> uj, int64_t n) {
  const int64_t db = static_cast<int64_t>(uj.size()) / meret;
  v.Iras(ut, meret, n, std::move(uj));
  v.Hossz(ut, meret, n + db);
}
void Hozzafuzes(TobbFajlosValtozas& v, const std::string& ut, int meret, const Rekordok& uj, int64_t n) {
  std::vector<uint8_t> b;
  for (const auto& r : uj) b.insert(b.end(), r.begin(), r.end());
  Hozzafuzes(v, ut, meret, std::move(b), n);
}
void Hozzafuzes(TobbFajlosValtozas& v, const std::string& ut, int meret, const Rekordok& uj) {
  Hozzafuzes(v, ut, meret, uj, RekordSzam(ut, meret));
}

bool AzonosHatsz(const std::string& a, const std::string& b) { return JobbLevag(a) == JobbLevag(b); }

// What a month's files held when this workstation last recorded into them, so that the next
// recording need not read the whole month: recording a month one calculation at a time grew with
// the square of its size. Believed only while the file is the same one, of the same length and
// modification time, as the recording left it (every change is made under the company's
// exclusive lock, and any change of another workstation or of another operation changes the
// length or the time); otherwise it is taken again from the whole file.
using JogviszonyKulcs = std::pair<int32_t, int32_t>;
// A month's relationships are looked up one per recording: hashed, as a tree of tens of thousands
// of nodes costs a cache miss at nearly every level.
struct KulcsHash {
  size_t operator()(const JogviszonyKulcs& k) const {
    return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(k.first)) << 32) |
                                 static_cast<uint32_t>(k.second));
  }
};

// Where each relationship's records lie in a month file, as chains through the file's places: one
// look-up a record when taken, not a list of its own for each of tens of thousands of relationships.
struct Helyek {
  std::unordered_map<JogviszonyKulcs, std::pair<int64_t, int64_t>, KulcsHash> vegek;  // first, last
  std::vector<int64_t> kovetkezo;  // the same relationship's next place, -1 for none
  void Tesz(const JogviszonyKulcs& k, int64_t i) {
    if (static_cast<size_t>(i) >= kovetkezo.size()) kovetkezo.resize(static_cast<size_t>(i) + 1, -1);
    const auto [it, uj] = vegek.try_emplace(k, i, i);
    if (uj) return;
    kovetkezo[static_cast<size_t>(it->second.second)] = i;
    it->second.second = i;
  }
  void Torles() {
    vegek.clear();
    kovetkezo.clear();
  }
};

struct HonapIndex {
  std::string berj, hmid;
  std::optional<FajlPecset> berjPecset, hmidPecset;
  // The month's deleted store, whose numbers count as given (tbrj is empty while unknown).
  std::string tbrj;
  std::optional<FajlPecset> tbrjPecset;
  std::unordered_map<JogviszonyKulcs, int32_t, KulcsHash> kovetkezo;  // next calculation number
  // Untied working time, in file order, each place with its job entry: mostly one place a
  // relationship, so a vector (a deque takes a block of its own for each).
  std::unordered_map<JogviszonyKulcs, std::vector<std::pair<int64_t, int32_t>>, KulcsHash> szabadMunkaido;
  // Where each relationship's results lie in `helyBerj`, and its lines in `berd` (taken when a
  // second calculation is first recorded), so that a second calculation sees the relationship's
  // others without the month read whole.
  std::string helyBerj, berd;
  std::optional<FajlPecset> helyBerjPecset, berdPecset;
  Helyek eredmenyHelyek, tetelHelyek;

  bool BerjIsmert(const std::string& ut, const std::optional<FajlPecset>& most) const {
    return ut == berj && berjPecset && most == berjPecset;
  }
  bool HmidIsmert(const std::string& ut, const std::optional<FajlPecset>& most) const {
    return ut == hmid && hmidPecset && most == hmidPecset;
  }
};

HonapIndex& Index() {
  static HonapIndex i;
  return i;
}

const bool kIndexElengedheto = [] {
  MegtartottAdatFelvetel([] { Index() = HonapIndex{}; });
  return true;
}();

// Every record of the file through one block of the size of one, none when it is missing; any
// other failure to open it stops the change.
template <class F>
void Vegigolvasas(const std::string& ut, int meret, F&& rekord) {
  RecordFile f(meret);
  f.Assign(ut);
  const int e = f.TryOpen();
  if (e == iocode::FileNotFound) return;
  if (e) throw IoError(e, ut);
  std::vector<uint8_t> b(static_cast<size_t>(meret));
  const int64_t n = f.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    f.ReadRaw(b.data());
    rekord(i, b.data());
  }
  f.Close();
}

// The number the relationship's next calculation of the month gets: one above the largest it
// has or had (the deleted store `tbrj` counts: a number given once is never given again, so a
// list of another workstation still showing a deleted calculation never reaches a new one), 1
// for its first. `pecset`: the month file's stamp, taken now.
int32_t KovetkezoSzam(int honap, const std::string& berj, const std::optional<FajlPecset>& pecset,
                      const std::string& tbrj, int32_t ssz, int32_t jvssz) {
  HonapIndex& x = Index();
  const auto tbrjPecset = FajlPecsetje(tbrj);
  if (!x.BerjIsmert(berj, pecset) || x.tbrj != tbrj || x.tbrjPecset != tbrjPecset) {
    x.berj.clear();
    x.tbrj.clear();
    x.kovetkezo.clear();
    auto szam = [&](int64_t, const uint8_t* b) {
      int32_t& k = x.kovetkezo[{rec::GetI32(b), rec::GetI32(b + 4)}];
      k = std::max({k, 1, rec::GetI32(b + 12) + 1});
    };
    Vegigolvasas(berj, BJtype::kSize, szam);
    Vegigolvasas(tbrj, BJtype::kSize, szam);
    x.berj = berj;
    x.berjPecset = FajlPecsetje(berj);
    x.tbrj = tbrj;
    x.tbrjPecset = tbrjPecset;
  }
  // Nor a number that named money sent, though a restore took it out of the month's files.
  const auto it = x.kovetkezo.find({ssz, jvssz});
  return std::max(it == x.kovetkezo.end() ? 1 : it->second, KuldottSzamfejtesSzam(honap, ssz, jvssz) + 1);
}

// The working time of the month of the relationship's job entry `jvm` not yet tied to a
// calculation, as `MunkaidoEgyezes` takes it: its place, -1 when it has none. `pecset`: the file's
// stamp, taken now.
int64_t SzabadMunkaido(const std::string& hmid, const std::optional<FajlPecset>& pecset, int32_t ssz, int32_t jvssz,
                       int32_t jvm) {
  HonapIndex& x = Index();
  if (!x.HmidIsmert(hmid, pecset)) {
    x.hmid.clear();
    x.szabadMunkaido.clear();
    Vegigolvasas(hmid, HMIDtype::kSize, [&](int64_t i, const uint8_t* b) {
      if (rec::GetI32(b + 12) == 0) x.szabadMunkaido[{rec::GetI32(b), rec::GetI32(b + 4)}].push_back({i, rec::GetI32(b + 8)});
    });
    x.hmid = hmid;
    x.hmidPecset = FajlPecsetje(hmid);
  }
  const auto it = x.szabadMunkaido.find({ssz, jvssz});
  if (it == x.szabadMunkaido.end()) return -1;
  int64_t helyettes = -1;
  for (const auto& [hely, bejegyzes] : it->second) {
    if (bejegyzes == jvm) return hely;
    if (helyettes < 0 && (bejegyzes == 0 || jvm == 0)) helyettes = hely;
  }
  return helyettes;
}

void IndexElengedes();

// The relationship's records of the month where the index says they lie; the stamps are the
// files' taken under the lock held now. None when a record is not where the index said: the
// caller then reads the month whole.
std::optional<JogviszonyHaviRekordjai> JogviszonyHonapjaIndexbol(const std::string& berj,
                                                           const std::optional<FajlPecset>& berjPecset,
                                                           const std::string& berd,
                                                           const std::optional<FajlPecset>& berdPecset,
                                                           int32_t ssz, int32_t jvssz) {
  HonapIndex& x = Index();
  auto felvetel = [](const std::string& ut, int meret, Helyek& helyek) {
    helyek.Torles();
    Vegigolvasas(ut, meret, [&](int64_t i, const uint8_t* b) { helyek.Tesz({rec::GetI32(b), rec::GetI32(b + 4)}, i); });
  };
  if (x.helyBerj != berj || !x.helyBerjPecset || x.helyBerjPecset != berjPecset) {
    x.helyBerj.clear();
    felvetel(berj, BJtype::kSize, x.eredmenyHelyek);
    x.helyBerj = berj;
    x.helyBerjPecset = berjPecset;
  }
  if (x.berd != berd || !x.berdPecset || x.berdPecset != berdPecset) {
    x.berd.clear();
    felvetel(berd, JRtype::kSize, x.tetelHelyek);
    x.berd = berd;
    x.berdPecset = berdPecset;
  }
  JogviszonyHaviRekordjai h;
  auto olvas = [&](const std::string& ut, int meret, const Helyek& helyek, auto& ide) {
    const auto it = helyek.vegek.find({ssz, jvssz});
    if (it == helyek.vegek.end()) return true;
    RecordFile f(meret);
    f.Assign(ut);
    f.OpenRead();
    for (int64_t i = it->second.first; i >= 0; i = helyek.kovetkezo[static_cast<size_t>(i)]) {
      std::vector<uint8_t> b(static_cast<size_t>(meret));
      f.Seek(i);
      f.ReadRaw(b.data());
      if (rec::GetI32(b.data()) != ssz || rec::GetI32(b.data() + 4) != jvssz) return false;
      ide.emplace_back(i, std::move(b));
    }
    f.Close();
    return true;
  };
  if (!olvas(berj, BJtype::kSize, x.eredmenyHelyek, h.eredmenyek) || !olvas(berd, JRtype::kSize, x.tetelHelyek, h.tetelek)) {
    IndexElengedes();
    return std::nullopt;
  }
  return h;
}

// After a recording made whole: what it changed, and the files' new stamps as the change left
// them (a file it did not write keeps its stamp). `kotott`: the working time it tied, -1 for none;
// `berjElotte`, `berjHely`: the month file's stamp before the change (under the lock) and where
// the result went, -1 when it was not added; `berdElotte`, `sorHely`, `sorDb`: the lines' file's
// stamp before the change, where the lines went in `berd`, and how many.
void IndexFrissites(const TobbFajlosValtozas& v, const std::string& berj, const std::string& hmid, const BJtype& e,
                    int64_t kotott, const std::optional<FajlPecset>& berjElotte, int64_t berjHely,
                    const std::string& berd = {}, const std::optional<FajlPecset>& berdElotte = std::nullopt,
                    int64_t sorHely = -1, int64_t sorDb = 0) {
  HonapIndex& x = Index();
  if (x.berj == berj) {
    int32_t& k = x.kovetkezo[{e.ssz, e.jvssz}];
    k = std::max(k, e.hanyadik + 1);
    x.berjPecset = v.Pecset(berj);
  }
  // The places follow only a change made to the file as they knew it.
  if (x.helyBerj == berj && (!berjElotte || x.helyBerjPecset != berjElotte || berjHely < 0)) x.helyBerj.clear();
  if (!x.helyBerj.empty() && x.helyBerj == berj) {
    x.eredmenyHelyek.Tesz({e.ssz, e.jvssz}, berjHely);
    x.helyBerjPecset = v.Pecset(berj);
    if (!x.helyBerjPecset) x.helyBerj.clear();
  }
  if (x.berd == berd && (!berdElotte || x.berdPecset != berdElotte || sorHely < 0)) x.berd.clear();
  if (!x.berd.empty() && x.berd == berd) {
    for (int64_t i = 0; i < sorDb; ++i) x.tetelHelyek.Tesz({e.ssz, e.jvssz}, sorHely + i);
    x.berdPecset = v.Pecset(berd);
    if (!x.berdPecset) x.berd.clear();
  }
  if (x.hmid == hmid && kotott >= 0) {
    auto& helyek = x.szabadMunkaido[{e.ssz, e.jvssz}];
    std::erase_if(helyek, [kotott](const auto& h) { return h.first == kotott; });
    x.hmidPecset = v.Pecset(hmid);
  }
}

// Forgets what the index knows of the files: a change it does not follow was made.
void IndexElengedes() {
  Index().berj.clear();
  Index().tbrj.clear();
  Index().hmid.clear();
  Index().berd.clear();
  Index().helyBerj.clear();
}

int32_t Ev() { return static_cast<int32_t>(SzamErtek(AdatEv)); }

// The company's folder and a month's files in it, made again only when the company, the year or
// the month is another: a month is recorded one calculation at a time, each into the same files.
struct HonapUtjai {
  std::string munka, ceg, ev;
  int honap = -1;
  std::string cegUt, berj, berd, hmid, tbrj;
};
const HonapUtjai& HonapFajljai(int honap) {
  static HonapUtjai u;
  if (u.honap != honap || u.munka != MunkaKonyvtar || u.ceg != CegKonyvtar || u.ev != AdatEv) {
    HonapUtjai uj;
    uj.cegUt = CegUtvonal();
    uj.berj = BERJutvonal(honap);
    uj.berd = BERDutvonal(honap);
    uj.hmid = HMIDutvonal(honap);
    uj.tbrj = TBRJutvonal(honap);
    uj.munka = MunkaKonyvtar;
    uj.ceg = CegKonyvtar;
    uj.ev = AdatEv;
    uj.honap = honap;
    u = std::move(uj);
  }
  return u;
}

std::string UjJel(const char* fajta) {
  static std::atomic<unsigned> szamlalo{0};
  const auto ido = std::chrono::system_clock::now().time_since_epoch().count();
  static const std::string gep = os::HostName();  // asked of the system once
  return std::string(fajta) + " " + gep + " " + std::to_string(ido) + " " + std::to_string(++szamlalo);
}

// --- Recording ---

// The month's weekly items of the relationship at their record numbers, as the withdrawal sees them.
struct HonapElolegei {
  std::vector<size_t> helyek;
  std::vector<HetiVisszavonasAllapot> allapot;
};
// `elkuldott`: what the weekly bank export sent; with it an item's net is what of it was paid
// (`HetiKifizetett`), all that may be taken back. Giving back needs only what was taken.
HonapElolegei ElolegAllapot(const Rekordok& elolegek, int32_t ssz, int32_t jvssz, int honap,
                            const HetiKuldottek* elkuldott) {
  HonapElolegei h;
  for (size_t i = 0; i < elolegek.size(); ++i) {
    const auto& b = elolegek[i];
    if (!eloleg::Honapban(b, ssz, jvssz, honap)) continue;
    h.helyek.push_back(i);
    double netto = HetiElolegNetto(Valos(b, eloleg::Elszam), Valos(b, eloleg::Adojarulek), Valos(b, eloleg::Levonas));
    if (elkuldott)
      netto = HetiKifizetett(netto, Valos(b, eloleg::Utalva), *elkuldott,
                             {Egesz(b, eloleg::Ssz), Egesz(b, eloleg::Jvssz), Egesz(b, eloleg::Sorszam)});
    h.allapot.push_back({netto, Valos(b, eloleg::Visszavont)});
  }
  return h;
}

// What the weekly bank export sent, read only when the relationship has items in the month. An
// item whose bank part was corrected to nothing after it went was still paid what went.
HetiKuldottek ElkuldottElolegek(const Rekordok& elolegek, int32_t ssz, int32_t jvssz, int honap) {
  for (const auto& b : elolegek)
    if (eloleg::Honapban(b, ssz, jvssz, honap)) return HetiElkuldottTetelek();
  return {};
}

// The advances of the month taken back by the calculation, in file order, up to `R`; of each only
// what was paid.
void ElolegRendezes(TobbFajlosValtozas& v, const SzamfejtesKornyezet& k, double R, const HetiKuldottek& elkuldott) {
  if (Kerekit(0, R) <= 0) return;
  const std::string ut = EvFajl("HETIBER.DTA");
  Rekordok elolegek = Beolvasas(ut, hetieloleg::kMeret);
  HonapElolegei h = ElolegAllapot(elolegek, k.eredmeny.ssz, k.eredmeny.jvssz, k.honap, &elkuldott);
  for (size_t j : HetiVisszavonasElosztas(h.allapot, R)) {
    auto& b = elolegek[h.helyek[j]];
    ValosIras(b, eloleg::Visszavont, h.allapot[j].visszavont);
    SzovegIras(b, eloleg::VvDatum, 10, MunkaDatum);
    v.Iras(ut, hetieloleg::kMeret, static_cast<int64_t>(h.helyek[j]), b);
  }
}

// What the relationship's paid advances of the month leave to take back now; `elkuldott` gets the
// items the weekly bank export sent. Read under the company's lock at the recording. Within a pass
// over the files (`FajlNezesKor`) a look could be answered from what the pass saw before: the
// file is then read whole.
double ElolegNyitottMost(const BJtype& e, int honap, HetiKuldottek& elkuldott) {
  const Rekordok sajat = FajlNezesKor::Aktualis() == 0 ? DolgozoElolegei(e.ssz)
                                                        : Beolvasas(EvFajl("HETIBER.DTA"), hetieloleg::kMeret);
  elkuldott = ElkuldottElolegek(sajat, e.ssz, e.jvssz, honap);
  return HetiNyitottOsszeg(ElolegAllapot(sajat, e.ssz, e.jvssz, honap, &elkuldott).allapot);
}

// The employee's garnishments as they stand, under the company's lock (whole files within a pass,
// as above).
LetiltasKep LetiltasKepMost(int32_t ssz) {
  if (FajlNezesKor::Aktualis() == 0) return LetiltasKepe(ssz);
  LetiltasKep k;
  for (const TKtype& t : Dekodol<TKtype>(Beolvasas(CegFajl("TARTASIKOT.DTA"), TKtype::kSize)))
    if (t.ssz == ssz) k.letiltasok.push_back(t);
  if (!k.letiltasok.empty())
    for (const TKBtype& b : Dekodol<TKBtype>(Beolvasas(CegFajl("TARTKOTBONTAS.DTA"), TKBtype::kSize)))
      if (b.ssz == ssz) k.bontasok.push_back(b);
  return k;
}

// Ties the untied working time of the calculation's job entry to the calculation; its place,
// -1 when there is none. The record is read raw and only its calculation number is set: nothing
// else of it is the recording's to rewrite, and it needs no decoding for that. `pecset`: the
// file's stamp, taken now. A calculation made without working time (a one-off payment) takes
// none: the month's working time stays for the calculation that pays it, and the labour reports
// would count a second one stored for that as a second person.
int64_t MunkaidoKotese(TobbFajlosValtozas& v, SzamfejtesKornyezet& k, const std::string& ut,
                       const std::optional<FajlPecset>& pecset) {
  if (!k.vanMunkaido) return -1;
  const int64_t i = SzabadMunkaido(ut, pecset, k.eredmeny.ssz, k.eredmeny.jvssz, k.eredmeny.JVMssz);
  if (i < 0) return -1;
  std::vector<uint8_t> b(HMIDtype::kSize);
  // Read through the file the change writes next; a failure stops the recording.
  const size_t be = ValtozoFajlOlvasasa(ut, pecset, b.data(), b.size(), i * HMIDtype::kSize);
  if (be != b.size() ||
      !MunkaidoEgyezes(b.data(), k.eredmeny.ssz, k.eredmeny.jvssz, k.eredmeny.JVMssz, 0)) {
    // Not what the index said: the whole file decides.
    IndexElengedes();
    return MunkaidoKotese(v, k, ut, pecset);
  }
  rec::PutI32(b.data() + 12, k.eredmeny.hanyadik);
  v.Iras(ut, HMIDtype::kSize, i, std::move(b));
  if (k.vanMunkaido) k.munkaido.hanyadik = k.eredmeny.hanyadik;
  return i;
}

std::vector<TKtype>::iterator MozgasLetiltasa(std::vector<TKtype>& letiltasok, const TKMtype& m) {
  return std::find_if(letiltasok.begin(), letiltasok.end(),
                      [&](const TKtype& x) { return x.ssz == m.ssz && AzonosHatsz(x.hatsz, m.hatsz); });
}

// Books movement `m` (its keys set) against the employee's garnishment of its decision number,
// `F` of it not lowering the debt: the debt goes down, the movement and, when some of it did not
// lower the debt, a negative movement of that part go to `mozgasok`. A garnishment deleted
// meanwhile books nothing.
void MozgasKonyvelese(std::vector<TKtype>& letiltasok, TKMtype m, double F, std::vector<TKMtype>& mozgasok) {
  const auto t = MozgasLetiltasa(letiltasok, m);
  if (t == letiltasok.end()) return;
  const double csokken = m.osszeg - F;
  // A debt, and a running obligation with a remaining sum, are taken down by the deduction. The
  // rows say that they count against it: once the remaining sum is down to 0 the garnishment
  // alone could no longer tell a delete that something was taken.
  if (t->ossz != 0 || t->hatra > 0) {
    // The debt never goes below 0: what it cannot take is booked as a part that did not
    // reduce it, so that the delete gives back exactly what was taken.
    const double vett = std::clamp(csokken, 0.0, std::max(t->hatra, 0.0));
    F += csokken - vett;
    t->hatra -= vett;
    m.hatrabol = TKMtype::kHatrabolVett;
  } else {
    m.hatrabol = TKMtype::kHatrabolNem;
  }
  mozgasok.push_back(m);
  if (F != 0) {
    TKMtype negativ = m;
    negativ.osszeg = -F;
    mozgasok.push_back(negativ);
  }
}

// Gives the garnishment back what movement row `m` took from its remaining sum: a delete and an
// edit undo a recording by the same rows. A row booked before the rows were marked counts when
// the garnishment has a total or a remaining sum left.
void MozgasVisszaadasa(std::vector<TKtype>& letiltasok, const TKMtype& m) {
  const auto t = MozgasLetiltasa(letiltasok, m);
  if (t == letiltasok.end()) return;
  const bool vett = m.hatrabol == TKMtype::kHatrabolVett ||
                    (m.hatrabol != TKMtype::kHatrabolNem && (t->ossz != 0 || t->hatra > 0));
  if (vett) t->hatra += m.osszeg;
}

// The movements of calculation `r` of the month: those booked without a relationship or a
// number count too, as the delete takes them.
bool SzamfejtesMozgasa(const TKMtype& m, int honap, const BJtype& r) {
  return m.ssz == r.ssz && m.ho == honap && m.ev == Ev() && (m.jvssz == r.jvssz || m.jvssz == 0) &&
         (m.hanyadik == r.hanyadik || m.hanyadik == 0);
}

// Books calculation `e`'s garnishment movements `mozgasok` with their beneficiary shares
// `bontasok` (as the deduction worked them out) against `letiltasok`: the shares in whole forints,
// the rounding on the last of a garnishment, the part of a share that does not lower the debt kept
// apart; the rows go to `sorok`, the shares to `reszek`.
void MozgasokKonyvelese(std::vector<TKtype>& letiltasok, const BJtype& e, int honap, const std::vector<TKMtype>& mozgasok,
                        const std::vector<TKBtype>& bontasok, std::vector<TKMtype>& sorok, std::vector<TKBtype>& reszek,
                        KezeloKerdes* kerdes) {
  for (TKMtype m : mozgasok) {
    double S = 0, F = 0;
    for (TKBtype b : bontasok) {
      if (b.ssz != m.ssz || !AzonosHatsz(b.hatsz, m.hatsz)) continue;
      b.jvssz = e.jvssz;
      b.hanyadik = e.hanyadik;
      b.ev = Ev();
      b.ho = honap;
      b.osszeg = Kerekit(0, b.osszeg);
      S += b.osszeg;
      if (b.nemcs) F += b.osszeg;
      reszek.push_back(b);
    }
    const double M = m.osszeg;
    if (S != 0 && S != M) {
      // The rounding difference of the shares goes to the last one written.
      TKBtype& utolso = reszek.back();
      if (utolso.ssz == m.ssz && AzonosHatsz(utolso.hatsz, m.hatsz)) {
        if (utolso.nemcs) F += M - S;
        utolso.osszeg += M - S;
      } else if (kerdes) {
        kerdes->Uzenet("Súlyos hiba a rögzítéskor (TKBadatfile). Kérjen segítséget a forgalmazótól!");
      }
    }
    m.jvssz = e.jvssz;
    m.hanyadik = e.hanyadik;
    MozgasKonyvelese(letiltasok, m, F, sorok);
  }
}

void LetiltasokKonyvelese(TobbFajlosValtozas& v, SzamfejtesKornyezet& k) {
  if (k.mozgasok.empty()) return;
  const BJtype& e = k.eredmeny;
  const std::string tkUt = CegFajl("TARTASIKOT.DTA");
  const Rekordok tkNyers = Beolvasas(tkUt, TKtype::kSize);
  std::vector<TKtype> letiltasok = Dekodol<TKtype>(tkNyers);
  std::vector<TKBtype> bontasok;
  std::vector<TKMtype> mozgasok;
  MozgasokKonyvelese(letiltasok, e, k.honap, k.mozgasok, k.bontasok, mozgasok, bontasok, k.kerdes);
  v.Csere(tkUt, TKtype::kSize, tkNyers, Kodol(letiltasok));
  Hozzafuzes(v, CegFajl("TARTKOTMOZG.DTA"), TKMtype::kSize, Kodol(mozgasok));
  Hozzafuzes(v, CegFajl("TKBA" + AdatEv + ".DTA"), TKBtype::kSize, Kodol(bontasok));
  for (TKMtype& m : k.mozgasok) {
    m.jvssz = e.jvssz;
    m.hanyadik = e.hanyadik;
  }
}

// --- The month worked again ---

// The garnishments of the month's open calculations decided again where the change moved their
// base: what each deducted is given back to its debts, the deleted calculation's too, and the new
// deductions are booked with their beneficiary shares, all in the change that moves the net.
struct LetiltasUjra {
  std::string tkUt, mozgUt, tkbaUt;
  Rekordok tkNyers, mozgNyers, tkbaNyers;
  std::vector<TKtype> letiltasok;
  std::vector<TKMtype> mozgasok;
  std::vector<TKBtype> bontasok;
  bool van = false;
  // Per calculation of the month (in its order): what it deducted for garnishments before and now.
  std::vector<std::pair<double, double>> levonas;
  // Per calculation: the clerk's own amounts the new net no longer carries, in the clerk's words.
  std::vector<std::string> nemFedezett;
  int honap = 0;
  // The later months' deductions the debts this change frees leave as they were, in the clerk's words.
  std::vector<std::string> kesobbiek;
};

double MozgasokOsszege(const std::vector<TKMtype>& mozgasok, int honap, const BJtype& r) {
  double s = 0;
  for (const TKMtype& m : mozgasok)
    if (LevontMozgas(m) && SzamfejtesMozgasa(m, honap, r)) s += m.osszeg;
  return s;
}

// What the clerk typed in a garnishment's box of calculation `r` (by trimmed decision number), as
// its kept answers hold it: a deduction a change cut below it comes back up to it once the net
// carries it again. A box where the offer was taken or cancelled holds nothing typed. More than
// the debt (`letiltasok`: as it stands with this calculation's own deduction given back) was taken
// as the debt when typed, and is taken so again.
static std::map<std::string, double> BeirtLetiltasok(int honap, const BJtype& r, const std::vector<TKtype>& letiltasok) {
  std::map<std::string, double> ki;
  const std::optional<SzamfejtesAlapja> a = TaroltSzamfejtesAlapja(honap, r.ssz, r.jvssz, r.hanyadik);
  if (!a) return ki;
  const std::string cim = "Letiltás jóváhagyása|";
  for (const SzamfejtesValasz& v : a->valaszok) {
    if (v.fajta != SzamfejtesValasz::Ertek || v.mod != SzamfejtesValasz::Adott || v.kerdes.rfind(cim, 0) != 0)
      continue;
    for (const TKtype& t : letiltasok) {
      const std::string hatsz = JobbLevag(t.hatsz);
      if (v.kerdes.find(" (" + hatsz + ")\r", cim.size()) == std::string::npos) continue;
      double r = SzamErtek(v.ertek);
      if (t.ossz > 0 && t.hatra > 0 && r > t.hatra) r = t.hatra;
      ki[hatsz] = r;
    }
  }
  return ki;
}

// Decides the garnishments again for the calculations of `honap` whose garnishment base moved and
// which deducted for one, or whose employee has one to deduct; `torolt`: the calculation a deletion takes out, whose rows are given
// back in the same step. The results' deductions follow (`egyeble`). Nothing is read when no base
// moved.
LetiltasUjra LetiltasokUjraDontese(int honap, std::vector<HaviUjraSzamfejtes>& honapSz, const BJtype* torolt) {
  LetiltasUjra u;
  u.honap = honap;
  u.levonas.assign(honapSz.size(), {0.0, 0.0});
  u.nemFedezett.assign(honapSz.size(), "");
  std::vector<size_t> jeloltek;
  for (size_t i = 0; i < honapSz.size(); ++i) {
    const HaviUjraSzamfejtes& sz = honapSz[i];
    if (!sz.uj && !Lezart(sz.eredmeny) && Kerekit(2, LetiltasAlapja(sz.eredmeny)) != Kerekit(2, LetiltasAlapja(sz.tarolt)))
      jeloltek.push_back(i);
  }
  if (jeloltek.empty()) return u;
  u.mozgUt = CegFajl("TARTKOTMOZG.DTA");
  u.mozgNyers = Beolvasas(u.mozgUt, TKMtype::kSize);
  const std::vector<TKMtype> mind = Dekodol<TKMtype>(u.mozgNyers);
  // A calculation that deducted nothing is decided again too where the employee has a garnishment
  // to deduct: a net risen past the minimum pension, or room freed, is garnished by the same rule.
  const bool levonando = std::ranges::any_of(
      DolgozoLetiltasai(CegFajl("TARTASIKOT.DTA"), honapSz[jeloltek.front()].tarolt.ssz), [](const TKtype& t) {
        return t.aktiv && ((t.ossz > 0 && t.hatra != 0) || (t.ossz == 0 && (t.hszaz != 0 || t.hmin != 0)));
      });
  std::erase_if(jeloltek, [&](size_t i) { return !levonando && MozgasokOsszege(mind, honap, honapSz[i].tarolt) == 0; });
  for (size_t i = 0; i < honapSz.size(); ++i) {
    const double s = MozgasokOsszege(mind, honap, honapSz[i].tarolt);
    u.levonas[i] = {s, s};
  }
  if (jeloltek.empty()) return u;
  u.van = true;
  u.tkUt = CegFajl("TARTASIKOT.DTA");
  u.tkbaUt = CegFajl("TKBA" + AdatEv + ".DTA");
  u.tkNyers = Beolvasas(u.tkUt, TKtype::kSize);
  u.tkbaNyers = Beolvasas(u.tkbaUt, TKBtype::kSize);
  u.letiltasok = Dekodol<TKtype>(u.tkNyers);
  auto visszavett = [&](const BJtype& r) {
    return (torolt && r.hanyadik == torolt->hanyadik && r.ssz == torolt->ssz && r.jvssz == torolt->jvssz) ||
           std::any_of(jeloltek.begin(), jeloltek.end(), [&](size_t i) {
             const BJtype& t = honapSz[i].tarolt;
             return t.ssz == r.ssz && t.jvssz == r.jvssz && t.hanyadik == r.hanyadik;
           });
  };
  for (const TKMtype& m : mind) {
    bool vissza = false;
    if (torolt && SzamfejtesMozgasa(m, honap, *torolt)) vissza = true;
    for (size_t i : jeloltek) vissza = vissza || SzamfejtesMozgasa(m, honap, honapSz[i].tarolt);
    if (vissza) MozgasVisszaadasa(u.letiltasok, m);
    else u.mozgasok.push_back(m);
  }
  for (const TKBtype& b : Dekodol<TKBtype>(u.tkbaNyers)) {
    BJtype kulcs;
    kulcs.ssz = b.ssz;
    kulcs.jvssz = b.jvssz;
    kulcs.hanyadik = b.hanyadik;
    if (!(b.ho == honap && b.ev == Ev() && visszavett(kulcs))) u.bontasok.push_back(b);
  }
  const int32_t ssz = honapSz[jeloltek.front()].tarolt.ssz;
  const std::vector<TKBtype> beallitas = DolgozoBontasai(CegFajl("TARTKOTBONTAS.DTA"), ssz);
  for (size_t i : jeloltek) {
    HaviUjraSzamfejtes& sz = honapSz[i];
    std::vector<TKtype> sajat;
    for (const TKtype& t : u.letiltasok)
      if (t.ssz == ssz) sajat.push_back(t);
    // What the calculation deducted for each garnishment, and what of it the clerk gave by hand:
    // an amount other than the rule's on the net it was calculated on, a 0 typed where the rule
    // offered more among them (that garnishment stays 0). Its answer to the minimum pension
    // question stands: kept in the result where the clerk chose to give it by hand below it (a 0
    // typed then deducted nothing yet was the clerk's), else a net below the minimum pension that
    // still deducted was given by hand below it; any other net was held above it, asked or not.
    std::map<std::string, double> tarolt, beirt;
    double osszesen = 0;
    for (const TKMtype& m : mind)
      if (LevontMozgas(m) && SzamfejtesMozgasa(m, honap, sz.tarolt)) {
        tarolt[JobbLevag(m.hatsz)] += m.osszeg;
        osszesen += m.osszeg;
      }
    const double regiN = LetiltasAlapja(sz.tarolt);
    const bool kezi = sz.tarolt.letiltasKezi == BJtype::kLetiltasKezi || (regiN < MinimalNyugdij && osszesen > 0);
    const double vedett = kezi ? 0 : MinimalNyugdij;
    // The rule on that net takes the amounts the clerk gave as given: a garnishment after one
    // typed, held to what half the net left it, is the rule's, and follows the net.
    const std::map<std::string, double> adott = BeirtLetiltasok(honap, sz.tarolt, sajat);
    const std::vector<LetiltasResz> szabaly = LetiltasUjraDontes(sajat, regiN, vedett, adott);
    for (const LetiltasResz& l : szabaly) tarolt.try_emplace(JobbLevag(l.hatsz), 0.0);
    for (const auto& [hatsz, osszeg] : tarolt) {
      double szerint = 0;
      for (const LetiltasResz& l : szabaly)
        if (JobbLevag(l.hatsz) == hatsz) szerint += l.osszeg;
      if (std::abs(osszeg - szerint) > 0.004) beirt[hatsz] = osszeg;
    }
    for (const auto& [hatsz, osszeg] : adott) beirt[hatsz] = osszeg;
    std::vector<TKMtype> mozgasok;
    std::vector<TKBtype> bontasok;
    double levont = 0;
    for (const LetiltasResz& l : LetiltasUjraDontes(sajat, LetiltasAlapja(sz.eredmeny), vedett, beirt)) {
      if (l.beirt >= 0)
        u.nemFedezett[i] += " A(z) \"" + JobbLevag(l.hatsz) + "\" letiltás kézzel megadott összegét (" +
                            SzamTagol(0, '\'', l.beirt) + " Ft) a nettó már nem fedezi, a levonás " +
                            SzamTagol(0, '\'', l.osszeg) + " Ft.";
      if (l.osszeg <= 0) continue;
      TKMtype m;
      m.ssz = ssz;
      m.ev = Ev();
      m.ho = honap;
      m.hatsz = l.hatsz;
      m.osszeg = l.osszeg;
      mozgasok.push_back(m);
      levont += l.osszeg;
      for (const TKBtype& b : beallitas) {
        if (!AzonosHatsz(b.hatsz, l.hatsz)) continue;
        TKBtype resz = b;
        resz.osszeg = b.fixft != 0 ? std::min(b.fixft, l.osszeg) : Kerekit(2, b.szaz / 100 * l.osszeg);
        if (resz.osszeg != 0) bontasok.push_back(resz);
      }
    }
    MozgasokKonyvelese(u.letiltasok, sz.eredmeny, honap, mozgasok, bontasok, u.mozgasok, u.bontasok, nullptr);
    sz.eredmeny.egyeble += levont - u.levonas[i].first;
    u.levonas[i].second = levont;
  }
  return u;
}

// A debt this change frees (a deduction of month `honap` given back or lowered) leaves alone what a
// later month's open calculation deducted for it, though that was decided from the smaller debt
// and would now take more: a later month's garnishment is decided by its own month, so the clerk
// is told each one (`elotte`, `utana`: the garnishments before and after the change), with the
// debt before and after, what it deducted and what its rule would take now. Nothing is read
// unless a debt was freed; `konyv`: the movements as the change leaves them, read from the file
// when not given.
std::vector<std::string> KesobbiLetiltasUzenetek(int honap, const std::vector<TKtype>& elotte,
                                                 const std::vector<TKtype>& utana, const std::vector<TKMtype>* konyv) {
  std::vector<std::string> ki;
  std::vector<size_t> felszabadult;
  for (size_t i = 0; i < elotte.size() && i < utana.size(); ++i)
    if (utana[i].ossz > 0 && utana[i].hatra > elotte[i].hatra + 0.004) felszabadult.push_back(i);
  if (felszabadult.empty() || honap >= 12) return ki;
  const std::vector<TKMtype> mozgasok =
      konyv ? *konyv : Dekodol<TKMtype>(Beolvasas(CegFajl("TARTKOTMOZG.DTA"), TKMtype::kSize));
  for (size_t i : felszabadult) {
    const TKtype& t = utana[i];
    // The later calculations that deducted for it, by month and number, with what they took.
    std::map<std::tuple<int32_t, int32_t, int32_t>, double> levont;
    for (const TKMtype& m : mozgasok)
      if (m.ssz == t.ssz && m.ev == Ev() && m.ho > honap && LevontMozgas(m) && AzonosHatsz(m.hatsz, t.hatsz))
        levont[{m.ho, m.jvssz, m.hanyadik}] += m.osszeg;
    std::map<int32_t, std::vector<BJtype>> honapok;
    for (const auto& [kulcs, osszeg] : levont) {
      // Plain names: a lambda below uses them, and not every compiler lets it capture a binding.
      const int32_t ho = std::get<0>(kulcs), jvssz = std::get<1>(kulcs), hanyadik = std::get<2>(kulcs);
      auto it = honapok.find(ho);
      if (it == honapok.end()) it = honapok.emplace(ho, DolgozoEredmenyei(BERJutvonal(ho), t.ssz)).first;
      const auto r = std::find_if(it->second.begin(), it->second.end(), [&](const BJtype& b) {
        return b.ssz == t.ssz && b.jvssz == jvssz && b.hanyadik == hanyadik;
      });
      if (r == it->second.end() || Lezart(*r)) continue;
      // Its own rule on its stored net, with the debt as it stands now and its own deduction given
      // back; the minimum pension as the calculation kept it.
      TKtype most = t;
      most.hatra += osszeg;
      const double N = LetiltasAlapja(*r);
      const bool kezi = r->letiltasKezi == BJtype::kLetiltasKezi || N < MinimalNyugdij;
      double lenne = 0;
      for (const LetiltasResz& l : LetiltasUjraDontes({most}, N, kezi ? 0 : MinimalNyugdij)) lenne += l.osszeg;
      if (lenne <= osszeg + 0.004) continue;
      ki.push_back("A(z) \"" + LetiltasDontesNeve(t.hatsz) + "\" letiltás hátralévő tartozása " +
                   SzamTagol(0, '\'', elotte[i].hatra) + " Ft helyett " + SzamTagol(0, '\'', t.hatra) +
                   " Ft, de a(z) " + std::to_string(r->ssz) + "/" + std::to_string(r->jvssz) + " jogviszony " +
                   HonapNev(ho) + "i " + std::to_string(r->hanyadik) + ". számfejtésének levonása (" +
                   SzamTagol(0, '\'', osszeg) + " Ft) a korábbi tartozásból készült; újraszámolva " +
                   SzamTagol(0, '\'', lenne) + " Ft lenne. Ezt a számfejtést nem számoltam újra.");
    }
  }
  return ki;
}

// Writes what `LetiltasokUjraDontese` decided, with the recording's own movements (`k`) booked in
// the same step.
void LetiltasUjraIrasa(TobbFajlosValtozas& v, LetiltasUjra& u, SzamfejtesKornyezet* k) {
  if (k && !k->mozgasok.empty()) {
    MozgasokKonyvelese(u.letiltasok, k->eredmeny, k->honap, k->mozgasok, k->bontasok, u.mozgasok, u.bontasok, k->kerdes);
    for (TKMtype& m : k->mozgasok) {
      m.jvssz = k->eredmeny.jvssz;
      m.hanyadik = k->eredmeny.hanyadik;
    }
  }
  v.Csere(u.tkUt, TKtype::kSize, u.tkNyers, Kodol(u.letiltasok));
  v.Csere(u.mozgUt, TKMtype::kSize, u.mozgNyers, Kodol(u.mozgasok));
  u.kesobbiek = KesobbiLetiltasUzenetek(u.honap, Dekodol<TKtype>(u.tkNyers), u.letiltasok, &u.mozgasok);
  v.Csere(u.tkbaUt, TKBtype::kSize, u.tkbaNyers, Kodol(u.bontasok));
}

// The year's later months whose open lines the year bounds (the 14 % health contribution's
// ceiling, a line's yearly maximum) follow a change of month `ho` that makes it count `tobblet` more
// against the year, written in change `v`. A calculation that deducted for a garnishment is worked
// again like the others: its garnishment's base leaves the health contribution and the deductions
// from gross out, so the same re-decision takes what it took and only its payable follows. The
// clerk's words for each one moved or kept.
std::vector<std::string> KesobbiHonapIrasok(TobbFajlosValtozas& v, const JVtype& jv, int ho, const EvesTobblet& tobblet) {
  std::vector<std::string> uzenetek;
  for (KesobbiHonap& h : KesobbiHonapok(jv, ho, tobblet)) {
    // Nothing moves a garnishment here: a decision that did would write the garnishment files
    // beside the month's own, so such a month is refused whole rather than half written.
    if (LetiltasokUjraDontese(h.honap, h.szamfejtesek, nullptr).van)
      throw std::logic_error("later month's garnishment base moved");
    for (size_t i = 0; i < h.szamfejtesek.size(); ++i) {
      const HaviUjraSzamfejtes& sz = h.szamfejtesek[i];
      if (sz.hely < 0) continue;
      bool irt = sz.eredmeny.ToBytes() != sz.tarolt.ToBytes();
      if (irt) v.Iras(BERJutvonal(h.honap), BJtype::kSize, sz.hely, Bajtok(sz.eredmeny));
      for (size_t s = 0; s < sz.tetelek.size(); ++s)
        if (sz.tetelek[s].first >= 0 && sz.tetelek[s].second.ToBytes() != sz.taroltTetelek[s].ToBytes()) {
          v.Iras(BERDutvonal(h.honap), JRtype::kSize, sz.tetelek[s].first, Bajtok(sz.tetelek[s].second));
          irt = true;
        }
      if (irt) SzamfejtesAlapjaMegujitasa(v, h.honap, sz.eredmeny, HaviSorai(sz));
      if (std::string u = KesobbiHonapUzenet(h, i); !u.empty()) uzenetek.push_back(std::move(u));
    }
  }
  return uzenetek;
}

// Each calculation of the month the change moved, named once: in words from its stored figures to
// its new ones (`uzenetek`: its pay, tax, garnishment or bases moved), else by its number among
// those whose employer charges alone moved (`teher`).
struct MozdultSzamfejtesek {
  std::vector<std::string> uzenetek;
  std::vector<int32_t> teher;
};
MozdultSzamfejtesek Mozdultak(const HonapUjraszamolas& h, const LetiltasUjra& letiltas) {
  MozdultSzamfejtesek m;
  m.teher = h.teherSzamok;
  for (size_t i = 0; i < h.szamfejtesek.size(); ++i) {
    const HaviUjraSzamfejtes& sz = h.szamfejtesek[i];
    if (sz.uj) continue;
    const auto [elotte, utana] = letiltas.levonas.empty() ? std::pair{0.0, 0.0} : letiltas.levonas[i];
    std::string u = UjraszamoltUzenet(sz, elotte, utana, h.alapokIs[i], h.csaladiTiltva);
    if (!letiltas.nemFedezett.empty()) u += u.empty() ? Levag(letiltas.nemFedezett[i]) : letiltas.nemFedezett[i];
    if (!u.empty()) {
      m.uzenetek.push_back(std::move(u));
      std::erase(m.teher, sz.tarolt.hanyadik);
    } else if (MunkaltatoiTeher(sz.eredmeny) != MunkaltatoiTeher(sz.tarolt) &&
               !std::count(m.teher.begin(), m.teher.end(), sz.tarolt.hanyadik)) {
      m.teher.push_back(sz.tarolt.hanyadik);
    }
  }
  return m;
}

// --- Deleting ---

std::string TorlesJel(int honap, const BJtype& r) {
  return "T " + std::to_string(honap) + "/" + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + "/" +
         std::to_string(r.hanyadik) + "/" + r.rogzido;
}

// The file keeps the records `marad` marks, with the records `uj` names written anew at their
// places: a change that filters a file cannot also write it in place, so then it is made whole.
// `hozza`: records added after them.
template <class R>
void Szures(TobbFajlosValtozas& v, const std::string& ut, int meret, const std::vector<bool>& marad,
            const std::vector<std::pair<int64_t, R>>& uj, const std::vector<R>& hozza = {}) {
  if (uj.empty() && hozza.empty()) return v.Szures(ut, meret, marad);
  const Rekordok regi = Beolvasas(ut, meret);
  Rekordok most = regi;
  for (const auto& [hely, r] : uj)
    if (hely >= 0 && static_cast<size_t>(hely) < most.size()) most[static_cast<size_t>(hely)] = Bajtok(r);
  Rekordok ujFajl;
  for (size_t i = 0; i < most.size(); ++i)
    if (i >= marad.size() || marad[i]) ujFajl.push_back(std::move(most[i]));
  for (const R& r : hozza) ujFajl.push_back(Bajtok(r));
  v.Csere(ut, meret, regi, ujFajl);
}

// Moves the records `kivesz` picks to the end of the store; the file keeps the others in order.
// Taking a record out near the start moves nearly every record: the file is then written anew
// beside the old one rather than the moved records journalled.
template <class Pred>
Rekordok Kivetel(TobbFajlosValtozas& v, const std::string& ut, const std::string& tar, int meret, Pred kivesz,
                 const std::vector<std::pair<int64_t, JRtype>>& uj = {}, const std::vector<JRtype>& hozza = {}) {
  const size_t m = static_cast<size_t>(meret);
  std::vector<bool> marad;
  Rekordok ki;
  ForEachRecord(ut, meret, [&](int64_t n) { marad.reserve(static_cast<size_t>(n)); }, [&](const uint8_t* r) {
    marad.push_back(!kivesz(r));
    if (!marad.back()) ki.emplace_back(r, r + m);
  });
  if (!tar.empty()) Hozzafuzes(v, tar, meret, ki);
  Szures(v, ut, meret, marad, uj, hozza);
  return ki;
}

// What the relationship's recorded calculations of month `honap` take back of its advances: the
// sum of their "900129" lines.
double HonapElolegVisszavonasa(int honap, int32_t ssz, int32_t jvssz) {
  double s = 0;
  Vegigolvasas(BERDutvonal(honap), JRtype::kSize, [&](int64_t, const uint8_t* p) {
    if (rec::GetI32(p) != ssz || rec::GetI32(p + 4) != jvssz) return;
    const std::vector<uint8_t> b(p, p + JRtype::kSize);
    if (ElolegSor(b)) s += SorOsszeg(b);
  });
  return s;
}

// Reopens the advances by what the calculation took back, the newest first: those dated in its
// month, then those re-dated out of it since, each only by what the calculations of its own month
// do not take back (another month's withdrawal stays). Returns the clerk's words for what was given
// back; empty when nothing was.
std::string ElolegVisszanyitas(TobbFajlosValtozas& v, int honap, const BJtype& r, double R) {
  if (Kerekit(0, R) <= 0) return {};
  const std::string ut = EvFajl("HETIBER.DTA");
  Rekordok elolegek = Beolvasas(ut, hetieloleg::kMeret);
  std::vector<std::string> sorok;
  const auto visszaad = [&](const HonapElolegei& h, std::vector<size_t> valtozott, const std::string& megjegyzes) {
    for (size_t j : valtozott) {
      auto& b = elolegek[h.helyek[j]];
      const double elotte = Valos(b, eloleg::Visszavont);
      ValosIras(b, eloleg::Visszavont, h.allapot[j].visszavont);
      if (h.allapot[j].visszavont == 0) SzovegIras(b, eloleg::VvDatum, 10, kUresDatum);
      v.Iras(ut, hetieloleg::kMeret, static_cast<int64_t>(h.helyek[j]), b);
      R -= elotte - h.allapot[j].visszavont;
      sorok.push_back(Szoveg(b, eloleg::Datum, 10) + " (" + std::to_string(Egesz(b, eloleg::Sorszam)) + ". tétel): " +
                      SzamTagol(0, '\'', elotte - h.allapot[j].visszavont) + " Ft" + megjegyzes);
    }
  };
  {
    HonapElolegei h = ElolegAllapot(elolegek, r.ssz, r.jvssz, honap, nullptr);
    visszaad(h, HetiVisszaadasElosztas(h.allapot, R), "");
  }
  // An item re-dated out of the month keeps what this calculation took of it; no calculation of
  // its new month took it, so it is given back too.
  for (int ho = 12; ho >= 1 && Kerekit(0, R) > 0; --ho) {
    if (ho == honap) continue;
    HonapElolegei h = ElolegAllapot(elolegek, r.ssz, r.jvssz, ho, nullptr);
    double felett = 0;
    for (const auto& a : h.allapot) felett += a.visszavont;
    if (Kerekit(0, felett) <= 0) continue;
    felett -= HonapElolegVisszavonasa(ho, r.ssz, r.jvssz);
    if (Kerekit(0, felett) <= 0) continue;
    visszaad(h, HetiVisszaadasElosztas(h.allapot, std::min(R, felett)),
             " (a tétel dátuma azóta " + HoSzoveg(ho) + ". hónapra került)");
  }
  if (sorok.empty()) return {};
  std::string u = "A törölt számfejtés által visszavont heti előleg újra nyitott (a tétel hónapjának következő "
                  "számfejtése vonja vissza):";
  for (const std::string& s : sorok) u += "\r" + s;
  return u;
}

std::vector<std::string> LetiltasokVisszavonasa(TobbFajlosValtozas& v, int honap, const BJtype& r) {
  const std::string bontasUt = CegFajl("TKBA" + AdatEv + ".DTA");
  Kivetel(v, bontasUt, {}, TKBtype::kSize, [&](const uint8_t* b) {
    TKBtype t;
    t.FromBytes(b);
    return t.ssz == r.ssz && t.ho == honap && t.ev == Ev() && t.jvssz == r.jvssz && t.hanyadik == r.hanyadik;
  });
  const std::string tkUt = CegFajl("TARTASIKOT.DTA");
  const Rekordok tkNyers = Beolvasas(tkUt, TKtype::kSize);
  std::vector<TKtype> letiltasok = Dekodol<TKtype>(tkNyers);
  const Rekordok ki = Kivetel(v, CegFajl("TARTKOTMOZG.DTA"), {}, TKMtype::kSize, [&](const uint8_t* b) {
    TKMtype m;
    m.FromBytes(b);
    return SzamfejtesMozgasa(m, honap, r);
  });
  // The negative rows are the parts that did not lower the debt: with them the debt gets back
  // exactly what the recording took.
  for (const TKMtype& m : Dekodol<TKMtype>(ki)) MozgasVisszaadasa(letiltasok, m);
  v.Csere(tkUt, TKtype::kSize, tkNyers, Kodol(letiltasok));
  return KesobbiLetiltasUzenetek(honap, Dekodol<TKtype>(tkNyers), letiltasok, nullptr);
}

void MunkaFajlTorles(const std::string& ut) { os::RemoveFile(ut); }

// Whether the relationship's allowance settings the calculation worked its income tax allowances
// from (the family allowance against the contributions or not at all, the first-married
// allowance) are still those of the year's file. A relationship no longer in the file, or a
// calculation that read none, leaves nothing to compare.
bool KedvezmenyBeallitasValtozatlan(const SzamfejtesKornyezet& k) {
  const JVtype& olvasott = k.jogviszony;
  const std::optional<JVtype> j = JogviszonyMost(olvasott.ssz, olvasott.jvssz);
  return !j || (j->csalkedv == olvasott.csalkedv && j->ehfajta == olvasott.ehfajta && j->ehosszeg == olvasott.ehosszeg);
}

// Whether the untied working time of the calculation's job entry is still `olvasott`, the one
// the calculation was made from. `pecset`: the file's stamp, taken now under the exclusive lock.
bool MunkaidoValtozatlan(const std::string& ut, const std::optional<FajlPecset>& pecset, const BJtype& e,
                         const HMIDtype& olvasott) {
  const int64_t i = SzabadMunkaido(ut, pecset, e.ssz, e.jvssz, e.JVMssz);
  if (i < 0) return false;
  RecordFile f(HMIDtype::kSize);
  f.Assign(ut);
  if (const int hiba = f.TryOpen()) throw IoError(hiba, ut);
  std::vector<uint8_t> b(HMIDtype::kSize);
  f.Seek(i);
  f.ReadRaw(b.data());
  f.Close();
  if (!MunkaidoEgyezes(b.data(), e.ssz, e.jvssz, e.JVMssz, 0)) {
    // Not what the index said: the whole file decides.
    IndexElengedes();
    return MunkaidoValtozatlan(ut, pecset, e, olvasott);
  }
  HMIDtype most;
  most.FromBytes(b.data());
  return most.ToBytes() == olvasott.ToBytes();
}

}  // namespace

void FuggoRogzitesBefejezese() {
  ExclusiveLock zar(CegUtvonal());
  FuggoValtozasBefejezese(CegUtvonal());
}

double ElolegNyitott(int honap, int32_t ssz, int32_t jvssz) {
  BJtype e;
  e.ssz = ssz;
  e.jvssz = jvssz;
  HetiKuldottek elkuldott;
  return ElolegNyitottMost(e, honap, elkuldott);
}

int32_t KovetkezoSzamfejtesSzama(int honap, int32_t ssz, int32_t jvssz) {
  // Read without the company's lock, so the recording's index is left alone: it must only ever
  // hold what a file held whole.
  const HonapUtjai& utak = HonapFajljai(honap);
  int32_t szam = 1;
  auto egy = [&](int64_t, const uint8_t* b) {
    if (rec::GetI32(b) == ssz && rec::GetI32(b + 4) == jvssz) szam = std::max(szam, rec::GetI32(b + 12) + 1);
  };
  Vegigolvasas(utak.berj, BJtype::kSize, egy);
  Vegigolvasas(utak.tbrj, BJtype::kSize, egy);
  return std::max(szam, KuldottSzamfejtesSzam(honap, ssz, jvssz) + 1);
}

bool SzamfejtesRogzitese(SzamfejtesKornyezet& k, const std::vector<JRtype>& tetelek) {
  const HonapUtjai& utak = HonapFajljai(k.honap);
  const std::string& ceg = utak.cegUt;
  ExclusiveLock zar(ceg);
  std::optional<FajlPecset> naploPecset;
  const auto befejezett = FuggoValtozasBefejezese(ceg, &naploPecset);
  if (!k.rogzitesJel.empty() && befejezett == k.rogzitesJel) return true;

  BJtype& e = k.eredmeny;
  const std::string& berj = utak.berj;
  // One look at the month file serves the index and the place the result goes.
  const auto berjPecset = FajlPecsetje(berj);
  const int32_t szam = KovetkezoSzam(k.honap, berj, berjPecset, utak.tbrj, e.ssz, e.jvssz);
  // A calculation recorded since the month was read, or a working time changed or tied since the
  // calculation took it: what was calculated is no longer what the month holds.
  k.akadaly = RogzitesAkadaly::Honap;
  if (k.latottSzam != 0 && szam != k.latottSzam) return false;
  // Figures made from another working time than the one the recording ties (changed in the same
  // window after the calculation) would pay for days the month no longer holds.
  if (k.szamitottMunkaido && *k.szamitottMunkaido != MunkaidoLenyomat(k)) return false;
  if (k.vanMunkaido && k.olvasottMunkaido &&
      !MunkaidoValtozatlan(utak.hmid, FajlPecsetje(utak.hmid), e, *k.olvasottMunkaido))
    return false;
  // Worked again from its lines and answers over what it read as that stands now: figures other
  // than those the clerk saw are not recorded, and what moved is named.
  if (auto oka = RogzitesKapuja(k)) {
    k.akadaly = RogzitesAkadaly::Bemenet;
    k.akadalyOka = std::move(*oka);
    return false;
  }
  k.akadalyOka.clear();
  if (!KedvezmenyBeallitasValtozatlan(k) || !SzjaHonapRogzitheto(k, tetelek) || !AlapminimumRogzitheto(k)) {
    // The month's allowances or bases no longer hold what the calculation took: what moved (the
    // dependants, the relationship's allowance settings, the month's other calculations) is named
    // as the gate names it.
    if (auto mi = RogzitesMozdultBemenetei(k)) {
      k.akadaly = RogzitesAkadaly::Bemenet;
      k.akadalyOka = std::move(*mi);
    }
    return false;
  }
  // The garnishments' deduction and the advances' withdrawal are decided again from the files as
  // they are now: a debt another relationship's recording lowered, a garnishment or an advance
  // deleted, would otherwise be taken from the pay and reach no one, or be taken twice.
  k.akadaly = RogzitesAkadaly::Letiltas;
  if (LetiltasKepMost(e.ssz) != k.olvasottLetiltasok) return false;
  k.akadaly = RogzitesAkadaly::Eloleg;
  HetiKuldottek elkuldott;
  if (Kerekit(2, ElolegNyitottMost(e, k.honap, elkuldott)) != Kerekit(2, k.nyitottEloleg)) return false;
  k.akadaly = RogzitesAkadaly::EhoKeret;
  if (!EhoKeretValtozatlan(k)) return false;
  k.akadaly = RogzitesAkadaly::Nincs;

  e.hanyadik = szam;
  const std::string &berd = utak.berd, &hmid = utak.hmid;
  const auto berdPecset = FajlPecsetje(berd), hmidPecset = FajlPecsetje(hmid);
  // The month is worked again whole with this calculation among the others.
  std::vector<JRtype> sajatSorok = tetelek;
  JogviszonyHaviRekordjai sajatHonap;
  if (szam > 1) {
    if (auto h = JogviszonyHonapjaIndexbol(berj, berjPecset, berd, berdPecset, e.ssz, e.jvssz)) sajatHonap = std::move(*h);
    else sajatHonap = JogviszonyHaviRekordjaiOlvasas(k.honap, e.ssz, e.jvssz);
  }
  HonapValtozas valtozas;
  valtozas.uj = &e;
  valtozas.ujSorok = &sajatSorok;
  valtozas.ujNapiora = k.munka.napiora;
  valtozas.ujKiesoNap = k.vanMunkaido ? k.munkaido.napszamlalo[szamlalo::KiesoNap] : 0;
  if (k.vanMunkaido) valtozas.ujKiesoNapjai = KiesoNapjai(k.munkaido);
  valtozas.masok = szam > 1;
  LetiltasUjra letiltas;
  // The month's rules take the relationship as it stands now (a card taken off, a bar ticked), not
  // as the calculation read it: the other open calculations of the month follow it.
  const JVtype jogviszony = JogviszonyMost(e.ssz, e.jvssz).value_or(k.jogviszony);
  HonapUjraszamolas honap =
      HonapUjraszamolasa(sajatHonap, {jogviszony, k.dolgozo.isk_vegz, k.config, k.adoszam, k.honap}, valtozas,
                         [&](std::vector<HaviUjraSzamfejtes>& h) { letiltas = LetiltasokUjraDontese(k.honap, h, nullptr); });
  const std::vector<HaviUjraSzamfejtes>& honapSz = honap.szamfejtesek;
  e = honapSz.back().eredmeny;
  sajatSorok.clear();
  for (const auto& [hely, t] : honapSz.back().tetelek) sajatSorok.push_back(t);
  const std::vector<JRtype>& masokUjSorai = honap.ujSorok;  // added after this one's lines

  k.rogzitesJel = UjJel("R");
  TobbFajlosValtozas v(ceg, k.rogzitesJel);
  if (naploPecset) v.IsmertPecset(ValtozasNaploUtvonal(ceg), *naploPecset);
  e.rogzido = RogzitesiBelyeg();
  e.rogzito = BelepesAllapot;
  e.rogznev = KezeloNev.substr(0, 30);
  const int64_t berjHely = RekordSzam(berj, BJtype::kSize, berjPecset);
  Hozzafuzes(v, berj, BJtype::kSize, Bajtok(e), berjHely);

  double R = 0;
  // The lines end to end, as the file gets them.
  std::vector<uint8_t> sorok;
  sorok.reserve(sajatSorok.size() * static_cast<size_t>(JRtype::kSize));
  for (const JRtype& t : sajatSorok) {
    if (KodKezdete(t.kod, kElolegVisszavonas)) R += t.sz_ert;
    // A line gets the calculation's keys, which lead every line (the rest of it is the line's
    // own), without a copy of the line made for it.
    const auto b = t.ToBytes();
    uint8_t* ide = &*sorok.insert(sorok.end(), b.begin(), b.end());
    rec::PutI32(ide, e.ssz);
    rec::PutI32(ide + 4, e.jvssz);
    rec::PutI32(ide + 8, e.JVMssz);
    rec::PutI32(ide + 12, e.hanyadik);
  }
  // The lines another calculation of the relationship gains come with their own keys.
  for (const JRtype& t : masokUjSorai) {
    const auto b = t.ToBytes();
    sorok.insert(sorok.end(), b.begin(), b.end());
  }
  // The lines' file is counted by its stamp: one look rather than an opening.
  const int64_t sorHely = RekordSzam(berd, JRtype::kSize, berdPecset);
  const auto sorDb = static_cast<int64_t>(sajatSorok.size() + masokUjSorai.size());
  Hozzafuzes(v, berd, JRtype::kSize, std::move(sorok), sorHely);
  for (const auto& [hely, r] : honap.eredmenyek) v.Iras(berj, BJtype::kSize, hely, Bajtok(r));
  for (const auto& [hely, t] : honap.tetelek) v.Iras(berd, JRtype::kSize, hely, Bajtok(t));
  // What it was decided from goes with it, in a month file of its own, made durable with the rest:
  // lost to a power cut after the clerk was told, the calculation would read as one of unknown
  // inputs and never be followed again.
  if (k.alapja) {
    const std::string alapUt = SzamfejtesAlapjaUtvonal(k.honap);
    Hozzafuzes(v, alapUt, kSzamfejtesAlapjaMeret, SzamfejtesAlapjaRekordjai(e, *k.alapja),
               RekordSzam(alapUt, kSzamfejtesAlapjaMeret, FajlPecsetje(alapUt)));
  }
  ElolegRendezes(v, k, R, elkuldott);
  const int64_t kotott = MunkaidoKotese(v, k, hmid, hmidPecset);
  // The month's files were looked at under this lock: the change writes them without a second look.
  for (const auto& [ut, p] : {std::pair{berj, berjPecset}, std::pair{berd, berdPecset}, std::pair{hmid, hmidPecset}})
    if (p) v.IsmertPecset(ut, *p);
  if (letiltas.van) LetiltasUjraIrasa(v, letiltas, &k);
  else LetiltasokKonyvelese(v, k);
  // The later months are read as of one moment, under this lock and before anything is written:
  // a month not made yet is told by one look at the year's folder, not by a look at each file.
  std::optional<FajlNezesKor> kesobbiKor(std::in_place);
  // What the month now counts against what the year bounds moves the year's later months.
  std::vector<std::string> kesobbiek;
  const bool evesSor = KesobbiEvesSor(e.ssz, e.jvssz, k.honap);
  if (evesSor)
    kesobbiek = KesobbiHonapIrasok(v, k.jogviszony, k.honap, HonapEvesTobblete(honap, k.jogviszony));
  // The later calculations that read this month (their absence fee, their sick-pay average) are
  // worked again with it, the month read as this change leaves it.
  for (std::string& u : KesobbiSzamfejtesekUjra(v, e.ssz, e.jvssz, k.honap, evesSor)) kesobbiek.push_back(std::move(u));
  // Sick-leave days the recording ties count against the year's limit in the later months.
  const bool betegszabadsag = k.vanMunkaido && k.munkaido.napszamlalo[szamlalo::BetegSzabNap] > 0;
  const double betegKeret = betegszabadsag ? BetegszabadsagKeret(k.jogviszony.belep, k.jogviszony.kilep) : 0;
  // What the recording leaves is its working time's days tied: worked out here, before it is
  // written, a file it rewrites in place need not be read through again after it.
  std::vector<KesobbiBetegszabadsag> betegElotte, betegUtana;
  if (betegszabadsag) {
    betegElotte = KesobbiBetegszabadsagok(k.honap, e.ssz, e.jvssz, betegKeret);
    betegUtana = KesobbiBetegszabadsagok(k.honap, e.ssz, e.jvssz, betegKeret,
                                         kotott >= 0 ? k.munkaido.napszamlalo[szamlalo::BetegSzabNap] : 0);
  }
  kesobbiKor.reset();
  try {
    v.Vegrehajtas();
  } catch (...) {
    IndexElengedes();
    throw;
  }
  if (betegszabadsag)
    for (std::string& u :
         KesobbiBetegszabadsagUzenetek(e.ssz, e.jvssz, betegElotte, betegUtana, betegKeret, k.dolgozo.betegszaz))
      kesobbiek.push_back(std::move(u));
  IndexFrissites(v, berj, hmid, e, kotott, berjPecset, berjHely, berd, berdPecset, sorHely, sorDb);
  if (&tetelek == &k.tetelek) k.tetelek = std::move(sajatSorok);
  if (k.kerdes) {
    for (const std::string& u : honap.uzenetek) k.kerdes->Uzenet(u);
    // A calculation whose pay moved is named once, with its figures, not also among the others.
    const MozdultSzamfejtesek mozdult = Mozdultak(honap, letiltas);
    if (!mozdult.teher.empty()) k.kerdes->Uzenet(UjraertekeltSzoveg(mozdult.teher));
    for (const std::string& u : mozdult.uzenetek) k.kerdes->Uzenet(u);
    for (const std::string& u : kesobbiek) k.kerdes->Uzenet(u);
    for (const std::string& u : letiltas.kesobbiek) k.kerdes->Uzenet(u);
  }
  return true;
}

Torles SzamfejtesTorlese(int honap, int64_t pozicio, const BJtype& r, bool munkaidotIs) {
  ExclusiveLock zar(CegUtvonal());
  IndexElengedes();
  Torles t;
  const auto befejezett = FuggoValtozasBefejezese(CegUtvonal());
  if (befejezett == TorlesJel(honap, r)) {
    t.eredmeny = TorlesEredmeny::Torolve;
    return t;
  }
  const std::string berj = BERJutvonal(honap);
  // The result at the place the list gave, else the first of its keys. The month is only read
  // through here: rewriting it reads it again, without holding it in memory. Its recording time
  // must be the one the list showed: a calculation recorded since under the same keys is
  // another workstation's, never the one the clerk chose.
  int64_t db = 0, hely = -1, elso = -1, sorszam = 0;
  BJtype torolt, elsoRekord;
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> jvEredmenyek;  // the relationship's, with their places
  ForEachRecord(berj, BJtype::kSize, [&](int64_t n) { db = n; }, [&](const uint8_t* p) {
    const int64_t most = sorszam++;
    if (rec::GetI32(p) == r.ssz && rec::GetI32(p + 4) == r.jvssz)
      jvEredmenyek.emplace_back(most, std::vector<uint8_t>(p, p + BJtype::kSize));
    if (hely >= 0 || !SzamfejtesKulcsa(p, r.ssz, r.jvssz, r.hanyadik) || !AzonosRogzites(p, r)) return;
    if (most == pozicio) {
      hely = most;
      torolt.FromBytes(p);
    } else if (elso < 0) {
      elso = most;
      elsoRekord.FromBytes(p);
    }
  });
  if (hely < 0 && elso >= 0) {
    hely = elso;
    torolt = elsoRekord;
  }
  if (hely < 0) return t;
  // What the shared month file holds decides: the list it was chosen from may be older than a closing.
  if (Lezart(torolt)) {
    t.eredmeny = TorlesEredmeny::Lezart;
    return t;
  }
  // The calculations that remain are worked again whole without this one, from the month as it
  // stands under this lock; the relationship is read only when one remains or a later month's rule
  // follows it.
  JogviszonyHaviRekordjai jvHonap;
  bool masikMarad = false;
  for (const auto& [i, b] : jvEredmenyek) masikMarad = masikMarad || rec::GetI32(b.data() + 12) != torolt.hanyadik;
  // A later month not made yet is told by one look at the year's folder (see the recording).
  const bool kesobbiEho = [&] {
    FajlNezesKor kor;
    return KesobbiEvesSor(torolt.ssz, torolt.jvssz, honap);
  }();
  const std::optional<JVtype> jvMost =
      masikMarad || kesobbiEho ? JogviszonyMost(torolt.ssz, torolt.jvssz) : std::nullopt;
  JVtype jv;
  jv.ssz = torolt.ssz;
  jv.jvssz = torolt.jvssz;
  if (jvMost) jv = *jvMost;
  LetiltasUjra letiltas;
  HonapUjraszamolas maradok;
  if (masikMarad) {
    jvHonap.eredmenyek = std::move(jvEredmenyek);
    Vegigolvasas(BERDutvonal(honap), JRtype::kSize, [&](int64_t i, const uint8_t* p) {
      if (rec::GetI32(p) == torolt.ssz && rec::GetI32(p + 4) == torolt.jvssz)
        jvHonap.tetelek.emplace_back(i, std::vector<uint8_t>(p, p + JRtype::kSize));
    });
    const std::optional<DOLGOZOKtype> dolgozo = DolgozoMost(torolt.ssz);
    HonapValtozas valtozas;
    valtozas.torolt = torolt.hanyadik;
    valtozas.jogviszonyVan = jvMost.has_value();
    maradok = HonapUjraszamolasa(jvHonap, {jv, dolgozo ? dolgozo->isk_vegz : 0, CONFIGrek, PELTArek.adosz, honap},
                                 valtozas, [&](std::vector<HaviUjraSzamfejtes>& h) {
                                   letiltas = LetiltasokUjraDontese(honap, h, &torolt);
                                 });
  }
  TobbFajlosValtozas v(CegUtvonal(), TorlesJel(honap, torolt));
  torolt.torlido = RogzitesiBelyeg();
  torolt.torlesSzam = std::max(torolt.hanyadik, KovetkezoSzamfejtesSzama(honap, torolt.ssz, torolt.jvssz) - 1);
  Hozzafuzes(v, TBRJutvonal(honap), BJtype::kSize, {Bajtok(torolt)});
  std::vector<bool> marad(static_cast<size_t>(db), true);
  marad[static_cast<size_t>(hely)] = false;
  Szures(v, berj, BJtype::kSize, marad, maradok.eredmenyek);

  auto sajatMunkaido = [&](const uint8_t* b) { return SzamfejtesKulcsa(b, torolt.ssz, torolt.jvssz, torolt.hanyadik); };
  if (munkaidotIs) {
    Kivetel(v, HMIDutvonal(honap), HMTRutvonal(honap), HMIDtype::kSize, sajatMunkaido);
  } else {
    Vegigolvasas(HMIDutvonal(honap), HMIDtype::kSize, [&](int64_t i, const uint8_t* p) {
      if (!sajatMunkaido(p)) return;
      HMIDtype h;
      h.FromBytes(p);
      h.hanyadik = 0;
      v.Iras(HMIDutvonal(honap), HMIDtype::kSize, i, Bajtok(h));
    });
  }

  const Rekordok sorok = Kivetel(v, BERDutvonal(honap), TBRDutvonal(honap), JRtype::kSize, sajatMunkaido, maradok.tetelek,
                                maradok.ujSorok);
  t.tetelek = static_cast<int64_t>(sorok.size());
  for (const auto& s : sorok)
    if (ElolegSor(s)) t.visszavontEloleg += SorOsszeg(s);
  const std::string elolegUzenet = ElolegVisszanyitas(v, honap, torolt, t.visszavontEloleg);
  if (letiltas.van) LetiltasUjraIrasa(v, letiltas, nullptr);
  else letiltas.kesobbiek = LetiltasokVisszavonasa(v, honap, torolt);
  std::vector<std::string> kesobbiek;
  std::optional<FajlNezesKor> kesobbiKor(std::in_place);
  if (kesobbiEho)
    kesobbiek = KesobbiHonapIrasok(v, jv, honap, HonapEvesTobblete(maradok, jv, &torolt, Dekodol<JRtype>(sorok)));
  for (std::string& u : KesobbiSzamfejtesekUjra(v, torolt.ssz, torolt.jvssz, honap, kesobbiEho))
    kesobbiek.push_back(std::move(u));
  kesobbiKor.reset();
  v.Vegrehajtas();
  // Each calculation the deletion moved is named once, from its stored figures to its new ones.
  MozdultSzamfejtesek mozdult = Mozdultak(maradok, letiltas);
  t.ujraertekelve = std::move(mozdult.uzenetek);
  t.ujraertekelt = std::move(mozdult.teher);
  t.ujraertekelve.insert(t.ujraertekelve.end(), kesobbiek.begin(), kesobbiek.end());
  t.ujraertekelve.insert(t.ujraertekelve.end(), letiltas.kesobbiek.begin(), letiltas.kesobbiek.end());
  if (!elolegUzenet.empty()) t.ujraertekelve.push_back(elolegUzenet);

  // The calculation's work files go with it; they are this copy's own.
  MunkaFajlTorles(LetiltasMozgasMunkaFajl());
  MunkaFajlTorles(LetiltasBontasMunkaFajl());
  t.eredmeny = TorlesEredmeny::Torolve;
  return t;
}

bool EgyszerusitettRogzites(int honap, BJtype& r, bool uj, const std::vector<TKMtype>& mozgasok,
                            const LetiltasKep& olvasott, RogzitesAkadaly* akadaly) {
  ExclusiveLock zar(CegUtvonal());
  std::optional<FajlPecset> naploPecset;
  FuggoValtozasBefejezese(CegUtvonal(), &naploPecset);
  if (akadaly) *akadaly = RogzitesAkadaly::Letiltas;
  // An edited payment gives back what it took before: the deduction was decided from the
  // garnishments as they stood with that taken, as they stand now if nothing else changed them.
  if (LetiltasKepMost(r.ssz) != olvasott) return false;
  if (akadaly) *akadaly = RogzitesAkadaly::Honap;
  const std::string berj = BERJutvonal(honap);
  // The month is looked at through the recording's index, not read and decoded whole for every
  // payment: a month of casual workers recorded one by one grew with the square of its size, and
  // forgetting the index made the next recording read the whole month again.
  const auto berjPecset = FajlPecsetje(berj);
  int64_t hely = -1;
  if (uj) {
    r.hanyadik = KovetkezoSzam(honap, berj, berjPecset, TBRJutvonal(honap), r.ssz, r.jvssz);
  } else {
    // An edit is rare: the index need not follow it.
    IndexElengedes();
    Vegigolvasas(berj, BJtype::kSize, [&](int64_t i, const uint8_t* b) {
      if (hely < 0 && SzamfejtesKulcsa(b, r.ssz, r.jvssz, r.hanyadik) && AzonosRogzites(b, r)) hely = i;
    });
    if (hely < 0) return false;
  }
  if (akadaly) *akadaly = RogzitesAkadaly::Nincs;
  const int64_t ujHely = uj ? RekordSzam(berj, BJtype::kSize, berjPecset) : -1;
  r.rogzido = RogzitesiBelyeg();
  r.rogzito = BelepesAllapot;
  r.rogznev = KezeloNev.substr(0, 30);

  TobbFajlosValtozas v(CegUtvonal(), UjJel("E"));
  if (naploPecset) v.IsmertPecset(ValtozasNaploUtvonal(CegUtvonal()), *naploPecset);
  if (berjPecset) v.IsmertPecset(berj, *berjPecset);
  if (uj)
    Hozzafuzes(v, berj, BJtype::kSize, Bajtok(r), ujHely);
  else
    v.Iras(berj, BJtype::kSize, hely, Bajtok(r));
  // A new payment without deductions books nothing: the garnishments are not read.
  if (!uj || !mozgasok.empty()) {
    const std::string tkUt = CegFajl("TARTASIKOT.DTA"), mozgUt = CegFajl("TARTKOTMOZG.DTA");
    const Rekordok tkNyers = Beolvasas(tkUt, TKtype::kSize);
    std::vector<TKtype> letiltasok = Dekodol<TKtype>(tkNyers);
    if (uj) {
      // A new payment only adds movements.
      std::vector<TKMtype> ujak;
      for (TKMtype m : mozgasok) {
        m.jvssz = r.jvssz;
        m.hanyadik = r.hanyadik;
        MozgasKonyvelese(letiltasok, m, 0, ujak);
      }
      v.Csere(tkUt, TKtype::kSize, tkNyers, Kodol(letiltasok));
      if (!ujak.empty()) Hozzafuzes(v, mozgUt, TKMtype::kSize, Kodol(ujak));
    } else {
      const Rekordok mozgNyers = Beolvasas(mozgUt, TKMtype::kSize);
      std::vector<TKMtype> konyv = Dekodol<TKMtype>(mozgNyers);
      // An edited payment takes back what it deducted before, so the books hold only what the
      // record now says was deducted.
      std::vector<TKMtype> marad;
      for (const TKMtype& m : konyv) {
        if (SzamfejtesMozgasa(m, honap, r))
          MozgasVisszaadasa(letiltasok, m);
        else
          marad.push_back(m);
      }
      konyv = std::move(marad);
      for (TKMtype m : mozgasok) {
        m.jvssz = r.jvssz;
        m.hanyadik = r.hanyadik;
        MozgasKonyvelese(letiltasok, m, 0, konyv);
      }
      v.Csere(tkUt, TKtype::kSize, tkNyers, Kodol(letiltasok));
      v.Csere(mozgUt, TKMtype::kSize, mozgNyers, Kodol(konyv));
    }
  }
  try {
    v.Vegrehajtas();
  } catch (...) {
    IndexElengedes();
    throw;
  }
  IndexFrissites(v, berj, HMIDutvonal(honap), r, -1, berjPecset, ujHely);
  return true;
}

std::string LetiltasDontesNeve(const std::string& hatsz) {
  std::string d = Levag(hatsz);
  for (char& c : d)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return d;
}

std::map<std::string, double> SzamfejtesLevonasai(int honap, const BJtype& r) {
  std::map<std::string, double> m;
  for (const TKMtype& t : Dekodol<TKMtype>(Beolvasas(CegFajl("TARTKOTMOZG.DTA"), TKMtype::kSize)))
    if (LevontMozgas(t) && SzamfejtesMozgasa(t, honap, r)) m[LetiltasDontesNeve(t.hatsz)] += t.osszeg;
  return m;
}

namespace {
// The card allowance a relationship's change gives calculation `sz` a base for, where the
// calculation has no line to take it by: only a new calculation can, so it is named with its
// figure ("a START-kártya kedvezménye (25'500 Ft)"); empty when none is missing.
std::string KartyaKedvezmenyHianya(const JVtype& jv, const HaviUjraSzamfejtes& sz) {
  double kulcs1 = 0, kulcs2 = 0;
  if (sz.hely < 0 || Lezart(sz.eredmeny) || !StartKartyaKulcsai(jv.jvfajt, kulcs1, kulcs2)) return "";
  bool van1 = false, van2 = false;
  for (const auto& [hely, t] : sz.tetelek) {
    van1 = van1 || KodKezdete(t.kod, "4301");
    van2 = van2 || KodKezdete(t.kod, "4302");
  }
  const BJtype& r = sz.eredmeny;
  double hianyzik = 0;
  if (!van1 && r.ST1alap != sz.tarolt.ST1alap) hianyzik += Kerekit(0, r.ST1alap * kulcs1);
  if (!van2 && r.ST2alap != sz.tarolt.ST2alap) hianyzik += Kerekit(0, r.ST2alap * kulcs2);
  if (hianyzik < 0.5) return "";
  return std::string(jv.jvfajt == 6 ? "a rehabilitációs kártya" : "a START-kártya") + " kedvezménye (" +
         SzamTagol(0, '\'', hianyzik) + " Ft)";
}

// The figures of calculation `b` (lines `bs`) that differ from `a`'s (`as`), to the forint, in the
// clerk's words: what the employee is paid, taxed and charged, and the bases.
std::vector<std::string> Elteresek(const BJtype& a, const std::vector<JRtype>& as, const BJtype& b,
                                   const std::vector<JRtype>& bs) {
  std::vector<std::string> v;
  const auto tesz = [&](const char* mi, double x, double y) {
    if (Kerekit(0, x) != Kerekit(0, y))
      v.push_back(std::string(mi) + " " + SzamTagol(0, '\'', x) + " Ft helyett " + SzamTagol(0, '\'', y) + " Ft");
  };
  tesz("a bruttó", a.brutto, b.brutto);
  tesz("a kifizetendő", NettoKifizetendo(a), NettoKifizetendo(b));
  tesz("a levont adóelőleg", a.szjam - a.szjakem, b.szjam - b.szjakem);
  tesz("a járulékalap", a.TBalap, b.TBalap);
  tesz("a szakképzési hozzájárulás", a.Szakk, b.Szakk);
  tesz("a távolléti díj", a.tavoldij, b.tavoldij);
  tesz("a betegszabadság díja", a.betegsz, b.betegsz);
  tesz("a munkáltatói terhek", MunkaltatoiFizetendo(a, as), MunkaltatoiFizetendo(b, bs));
  return v;
}

// Whether the engine's figures `b` (lines `bs`) are those the month's pass wrote (`a`, `as`).
bool AzonosOsszegek(const BJtype& a, const std::vector<JRtype>& as, const BJtype& b, const std::vector<JRtype>& bs) {
  return Elteresek(a, as, b, bs).empty();
}

std::string Elteresek(const HaviUjraSzamfejtes& sz, const SzamfejtesUjra& u) {
  return ui::Felsorolas(Elteresek(sz.tarolt, sz.fajlTetelek, u.eredmeny, u.tetelek), 20, ", ");
}

// After the month's pass (`h`): each open calculation the engine, worked again from its kept lines
// and answers as things stand now, gives the figures the pass wrote keeps what it was decided from
// anew (into `alapok`), so that the check holds it to the inputs it now follows. One the pass left
// as it was while the engine works it otherwise (a figure the pass does not decide, such as a sick
// pay averaged from the standing wage) is named with its new figures and left to the clerk; a
// closed one the engine works otherwise keeps its figures and is named. Those named go to
// `nevezett` by number.
void AlapokFrissitese(int ho, const HonapUjraszamolas& h, std::vector<uint8_t>& alapok,
                      std::vector<std::pair<int32_t, std::string>>& nevezett) {
  for (const HaviUjraSzamfejtes& sz : h.szamfejtesek) {
    if (sz.hely < 0) continue;
    // Kept anew by the one rule where the engine gives the figures the pass wrote.
    const std::vector<uint8_t> b = MegujitottAlapjaRekordjai(ho, sz.eredmeny, HaviSorai(sz));
    if (!b.empty()) {
      alapok.insert(alapok.end(), b.begin(), b.end());
      continue;
    }
    const std::optional<SzamfejtesUjra> u = SzamfejtesUjraMost(ho, sz.tarolt, true);
    if (!u || u->egyezik) continue;
    const BJtype& r = sz.tarolt;
    const std::string nev = "A(z) " + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + " jogviszony " +
                            HonapNev(ho) + "i " + std::to_string(r.hanyadik) + ". számfejtés";
    // One that would ask otherwise now was not worked by its answers: it is the check's to name;
    // one the engine gives the pass's figures is kept anew above (or is closed, and stays).
    if (u->kerdesEltert || AzonosOsszegek(sz.eredmeny, HaviSorai(sz), u->eredmeny, u->tetelek)) continue;
    if (Lezart(r))
      nevezett.emplace_back(r.hanyadik, nev + "ének adatai maradnak (lezárt), pedig újraszámolva " + Elteresek(sz, *u) +
                                            " lenne.");
    else if (AzonosOsszegek(r, sz.fajlTetelek, sz.eredmeny, HaviSorai(sz)))
      nevezett.emplace_back(r.hanyadik, nev + "ét nem számoltam újra, pedig újraszámolva " + Elteresek(sz, *u) +
                                            " lenne: törölje és számfejtse újra.");
  }
}

// What a change of several relationship-months adds to one month's files, appended once.
struct HonapHozzaadas {
  Rekordok sorok;
  std::vector<uint8_t> alapok;
  void Iras(TobbFajlosValtozas& v, int ho) {
    if (!sorok.empty()) Hozzafuzes(v, BERDutvonal(ho), JRtype::kSize, sorok);
    if (alapok.empty()) return;
    const std::string ut = SzamfejtesAlapjaUtvonal(ho);
    Hozzafuzes(v, ut, kSzamfejtesAlapjaMeret, std::move(alapok), RekordSzam(ut, kSzamfejtesAlapjaMeret));
  }
};

// Works relationship `jv`'s month `ho` again from its records (`rekordok`) as its cards and
// settings, the job entry and the company's settings stand now, written in change `v` (what it
// adds to the month's files into `hozza`); the clerk's words for each calculation moved go to
// `uzenetek`. A month whose garnishment deduction would move is left to the clerk and named.
void JogviszonyHonapjaUjra(TobbFajlosValtozas& v, int ho, const JVtype& jv, int32_t iskVegz,
                           const JogviszonyHaviRekordjai& rekordok, std::vector<std::string>& uzenetek,
                           HonapHozzaadas& hozza) {
  const int32_t ssz = jv.ssz, jvssz = jv.jvssz;
  LetiltasUjra letiltas;
  const HonapUjraszamolas h =
      HonapUjraszamolasa(rekordok, {jv, iskVegz, CONFIGrek, PELTArek.adosz, ho}, HonapValtozas{},
                         [&](std::vector<HaviUjraSzamfejtes>& hs) { letiltas = LetiltasokUjraDontese(ho, hs, nullptr); });
  if (letiltas.van) {
    uzenetek.push_back("A(z) " + std::to_string(ssz) + "/" + std::to_string(jvssz) + " jogviszony " + HonapNev(ho) +
                       "i számfejtéseinek letiltás-levonása a változás miatt módosulna: nem számoltam újra őket, "
                       "törölje és számfejtse újra.");
    return;
  }
  for (const auto& [hely, r] : h.eredmenyek) v.Iras(BERJutvonal(ho), BJtype::kSize, hely, Bajtok(r));
  for (const auto& [hely, t] : h.tetelek) v.Iras(BERDutvonal(ho), JRtype::kSize, hely, Bajtok(t));
  for (const JRtype& t : h.ujSorok) hozza.sorok.push_back(Bajtok(t));
  std::vector<std::pair<int32_t, std::string>> nevezett;
  AlapokFrissitese(ho, h, hozza.alapok, nevezett);
  for (const std::string& u : h.uzenetek) uzenetek.push_back(HonapNev(ho) + ": " + u);
  MozdultSzamfejtesek m = Mozdultak(h, letiltas);
  for (std::string& u : m.uzenetek) uzenetek.push_back(std::move(u));
  std::vector<int32_t> kartya;
  for (const HaviUjraSzamfejtes& sz : h.szamfejtesek)
    if (std::string u = KartyaKedvezmenyHianya(jv, sz); !u.empty()) {
      uzenetek.push_back("A(z) " + std::to_string(ssz) + "/" + std::to_string(jvssz) + " jogviszony " + HonapNev(ho) +
                         "i " + std::to_string(sz.tarolt.hanyadik) + ". számfejtésében " + u +
                         " nem szerepel: törölje és számfejtse újra.");
      kartya.push_back(sz.tarolt.hanyadik);
    }
  // Each calculation once: one named for its card's allowance is not named again for its figures.
  for (auto& [hanyadik, u] : nevezett)
    if (!std::count(kartya.begin(), kartya.end(), hanyadik)) uzenetek.push_back(std::move(u));
  // Those whose employer charges alone moved, each with its charges before and after.
  for (const HaviUjraSzamfejtes& sz : h.szamfejtesek) {
    if (!std::count(m.teher.begin(), m.teher.end(), sz.tarolt.hanyadik)) continue;
    const double elotte = MunkaltatoiFizetendo(sz.tarolt, sz.fajlTetelek), utana = MunkaltatoiFizetendo(sz.eredmeny, HaviSorai(sz));
    if (std::abs(elotte - utana) < 0.005) continue;  // a base moved, no charge: nothing was worked again
    uzenetek.push_back("A(z) " + std::to_string(ssz) + "/" + std::to_string(jvssz) + " jogviszony " + HonapNev(ho) +
                       "i " + std::to_string(sz.tarolt.hanyadik) + ". számfejtésének munkáltatói terheit újraszámoltam: " +
                       SzamTagol(0, '\'', elotte) + " Ft helyett " + SzamTagol(0, '\'', utana) +
                       " Ft (a dolgozó nettója nem változott).");
  }
}

}  // namespace

std::vector<std::string> JogviszonyokEvenekUjraszamolasa(const std::vector<std::pair<int32_t, int32_t>>& kulcsok) {
  ExclusiveLock zar(CegUtvonal());
  IndexElengedes();
  FuggoValtozasBefejezese(CegUtvonal());
  std::vector<std::string> uzenetek;
  struct Jogviszony {
    JVtype jv;
    int32_t iskVegz = 0;
  };
  std::vector<Jogviszony> jogviszonyok;
  std::set<std::pair<int32_t, int32_t>> volt;
  for (const auto& [ssz, jvssz] : kulcsok) {
    if (!volt.insert({ssz, jvssz}).second) continue;
    const std::optional<JVtype> jv = JogviszonyMost(ssz, jvssz);
    if (!jv) continue;
    const std::optional<DOLGOZOKtype> dolgozo = DolgozoMost(ssz);
    jogviszonyok.push_back({*jv, dolgozo ? dolgozo->isk_vegz : 0});
  }
  // One change for them all: a month's lines and kept inputs are appended once.
  TobbFajlosValtozas v(CegUtvonal(), UjJel("J"));
  for (int ho = 1; ho <= 12; ++ho) {
    HonapHozzaadas hozza;
    for (const Jogviszony& j : jogviszonyok) {
      const JogviszonyHaviRekordjai rekordok = JogviszonyHaviRekordjaiOlvasas(ho, j.jv.ssz, j.jv.jvssz);
      if (rekordok.eredmenyek.empty()) continue;
      JogviszonyHonapjaUjra(v, ho, j.jv, j.iskVegz, rekordok, uzenetek, hozza);
    }
    hozza.Iras(v, ho);
  }
  v.Vegrehajtas();
  return uzenetek;
}

std::vector<std::string> JogviszonyEvenekUjraszamolasa(int32_t ssz, int32_t jvssz) {
  return JogviszonyokEvenekUjraszamolasa({{ssz, jvssz}});
}

std::vector<std::string> CegEvenekUjraszamolasa() {
  ExclusiveLock zar(CegUtvonal());
  IndexElengedes();
  FuggoValtozasBefejezese(CegUtvonal());
  std::vector<std::string> uzenetek;
  std::map<std::pair<int32_t, int32_t>, std::optional<JVtype>> jogviszonyok;
  std::map<int32_t, int32_t> iskolak;
  TobbFajlosValtozas v(CegUtvonal(), UjJel("J"));
  for (int ho = 1; ho <= 12; ++ho) {
    // Each month is read once, its records gathered by relationship in file order.
    std::map<std::pair<int32_t, int32_t>, JogviszonyHaviRekordjai> honap;
    auto olvas = [&](const std::string& ut, int meret, bool eredmeny) {
      Vegigolvasas(ut, meret, [&](int64_t i, const uint8_t* p) {
        const std::pair kulcs{rec::GetI32(p), rec::GetI32(p + 4)};
        if (!eredmeny && !honap.count(kulcs)) return;
        auto& r = honap[kulcs];
        (eredmeny ? r.eredmenyek : r.tetelek).emplace_back(i, std::vector<uint8_t>(p, p + meret));
      });
    };
    olvas(BERJutvonal(ho), BJtype::kSize, true);
    if (honap.empty()) continue;
    olvas(BERDutvonal(ho), JRtype::kSize, false);
    HonapHozzaadas hozza;
    for (const auto& [kulcs, rekordok] : honap) {
      auto it = jogviszonyok.find(kulcs);
      if (it == jogviszonyok.end()) it = jogviszonyok.emplace(kulcs, JogviszonyMost(kulcs.first, kulcs.second)).first;
      if (!it->second) continue;
      if (!iskolak.count(kulcs.first)) {
        const std::optional<DOLGOZOKtype> d = DolgozoMost(kulcs.first);
        iskolak[kulcs.first] = d ? d->isk_vegz : 0;
      }
      JogviszonyHonapjaUjra(v, ho, *it->second, iskolak[kulcs.first], rekordok, uzenetek, hozza);
    }
    hozza.Iras(v, ho);
  }
  v.Vegrehajtas();
  return uzenetek;
}
