#include "payroll/worktime/Munkaido.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/NyersRekordok.h"
#include "payroll/domain/BerEredmeny.h"

namespace {
// The keys of the working time a look-up takes: the relationship, the job entry and the
// calculation number.
struct MunkaidoKulcs {
  int32_t ssz, jvssz, jvm, hanyadik;
  bool operator()(const HMIDtype& h) const {
    return h.ssz == ssz && h.jvssz == jvssz && h.JVMssz == jvm && h.hanyadik == hanyadik;
  }
};

// Every record of the relationship's calculation, whatever its job entry: a calculation number is
// the relationship's own within the month.
auto SzamfejtesRekordjai(int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  return [=](const HMIDtype& h) { return h.ssz == ssz && h.jvssz == jvssz && h.hanyadik == hanyadik; };
}

// The keys of the record the look-up takes in the open file `f` as it is now (`MunkaidoEgyezes`):
// a stand-in's own job entry when the entry has no record of its own, the look-up's keys when
// nothing answers.
MunkaidoKulcs Feloldas(RecordFile& f, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik) {
  std::array<uint8_t, HMIDtype::kSize> b;
  std::optional<int32_t> helyettes;
  f.Seek(0);
  for (int64_t i = 0, n = f.FileSize(); i < n; ++i) {
    f.ReadRaw(b.data());
    const int e = MunkaidoEgyezes(b.data(), ssz, jvssz, jvm, hanyadik);
    if (e == 2) return {ssz, jvssz, jvm, hanyadik};
    if (e == 1 && !helyettes) std::memcpy(&helyettes.emplace(), b.data() + 8, 4);
  }
  return {ssz, jvssz, helyettes.value_or(jvm), hanyadik};
}

// Opens the month file through the data layer (created empty when missing) for one block.
void Nyitas(RecordFile& f, int honap) {
  f.Assign(HMIDutvonal(honap));
  OpenOrCreate(f);
}

// Rewrites in place every record `valaszt` picks after `modosit` changed it; `egyet` stops at the
// first. With `keresett`, the one record its look-up takes in the file as it is under the lock is
// picked instead. Returns how many were rewritten.
int64_t HelybenModositas(int honap, const std::function<bool(const HMIDtype&)>& valaszt,
                         const std::function<void(HMIDtype&)>& modosit, bool egyet,
                         std::optional<MunkaidoKulcs> keresett = std::nullopt) {
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  OpenForBlock nyitva(f);
  // Each record is changed as the disk holds it now: a colleague's save of another field stays.
  RekordIrasLepes lepes(f);
  std::function<bool(const HMIDtype&)> melyik = valaszt;
  if (keresett) melyik = Feloldas(f, keresett->ssz, keresett->jvssz, keresett->jvm, keresett->hanyadik);
  int64_t db = 0;
  HMIDtype h;
  for (int64_t i = 0, n = f.FileSize(); i < n; ++i) {
    f.Seek(i);
    f.Read(h);
    if (!melyik(h)) continue;
    modosit(h);
    f.Seek(i);
    f.Write(h);
    ++db;
    if (egyet) break;
  }
  nyitva.Close();
  return db;
}
}  // namespace

int ElsoNapCellaja(int ev, int honap) {
  using namespace std::chrono;
  const weekday w{sys_days{year{ev} / month{static_cast<unsigned>(honap)} / day{1}}};
  return static_cast<int>(w.iso_encoding());  // Monday 1 .. Sunday 7: the cell in the first week
}

void NapokRacsba(HMIDtype& r, int ev, int honap, int32_t tipus) {
  r.nap.fill(0);
  r.tipus.fill(0);
  const int elso = ElsoNapCellaja(ev, honap) - 1;
  const int napok = HoNapszam(ev, honap);
  for (int d = 1; d <= napok; ++d) {
    r.nap[static_cast<size_t>(elso + d - 1)] = d;
    r.tipus[static_cast<size_t>(elso + d - 1)] = tipus;
  }
}

int NapCellaIndex(const HMIDtype& r, int32_t nap) {
  if (nap == 0) return -1;
  for (size_t k = 0; k < r.nap.size(); ++k)
    if (r.nap[k] == nap) return static_cast<int>(k);
  return -1;
}

HMIDtype MunkaidokEgyben(const std::vector<const HMIDtype*>& rekordok) {
  if (rekordok.empty()) return {};
  HMIDtype e = *rekordok.front();
  if (rekordok.size() == 1) return e;
  for (size_t i = 1; i < rekordok.size(); ++i) {
    const HMIDtype& r = *rekordok[i];
    for (size_t k = 0; k < e.nap.size(); ++k) {
      if (e.tipus[k] != naptipus::NemJogviszony || r.nap[k] != e.nap[k]) continue;
      if (r.tipus[k] == naptipus::NemJogviszony || r.tipus[k] == naptipus::Kivul) continue;
      e.tipus[k] = r.tipus[k];
      e.ora[k] = r.ora[k];
      e.telj[k] = r.telj[k];
    }
  }
  NapTipusSzamlalas(e);
  return e;
}

double LedolgozottOrak(const HMIDtype& r) {
  double orak = 0;
  for (size_t k = 0; k < r.nap.size(); ++k)
    if (r.nap[k] != 0 && r.tipus[k] == naptipus::Ledolgozott) orak += r.ora[k];
  return orak;
}

double FizSzabOrak(const HMIDtype& r, double napiOra) {
  double orak = 0;
  for (size_t k = 0; k < r.nap.size(); ++k)
    if (r.nap[k] != 0 && r.tipus[k] == naptipus::FizSzabadsag) orak += r.ora[k] > 0 ? r.ora[k] : napiOra;
  return orak;
}

std::string HMIDutvonal(int honap) { return EvFajl("HMID" + HoSzoveg(honap) + ".DTA"); }
std::string HMTRutvonal(int honap) { return EvFajl("HMTR" + HoSzoveg(honap) + ".DTA"); }
std::string THMIutvonal(int honap) { return EvFajl("THMI" + HoSzoveg(honap) + ".DTA"); }

int MunkaidoEgyezes(const uint8_t* b, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik) {
  int32_t kulcs[4];
  std::memcpy(kulcs, b, sizeof kulcs);
  if (kulcs[0] != ssz || kulcs[1] != jvssz || kulcs[3] != hanyadik) return 0;
  if (kulcs[2] == jvm) return 2;
  return kulcs[2] == 0 || jvm == 0 ? 1 : 0;
}

int64_t MunkaidoValasztas(const std::vector<HMIDtype>& rekordok, int32_t ssz, int32_t jvssz, int32_t jvm,
                          int32_t hanyadik) {
  int64_t helyettes = -1;
  for (size_t i = 0; i < rekordok.size(); ++i) {
    const auto b = rekordok[i].ToBytes();
    const int e = MunkaidoEgyezes(b.data(), ssz, jvssz, jvm, hanyadik);
    if (e == 2) return static_cast<int64_t>(i);
    if (e == 1 && helyettes < 0) helyettes = static_cast<int64_t>(i);
  }
  return helyettes;
}

namespace {
// Where each calculation's working time lies in a month file, kept while the file stays as it
// was: a calculation made again, or the next one, while nothing was recorded, looks its record up
// instead of passing the month of a large office. The places are taken once the file is seen
// unchanged since the previous look, so a file changed between every two looks (a calculation
// recorded after each) costs no more than the search it replaces.
using MunkaidoHelyKulcs = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // ssz, jvssz, hanyadik, JVMssz
struct MunkaidoHelyek {
  std::optional<FajlPecset> pecset;
  bool kesz = false;
  RendezettHelyek<MunkaidoHelyKulcs> helyek;
};
std::map<std::string, MunkaidoHelyek>& MunkaidoHelyeiFajlonkent() {
  static std::map<std::string, MunkaidoHelyek> h;
  return h;
}
}  // namespace

std::optional<MunkaidoTalalat> MunkaidoKereses(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik) {
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  OpenForBlock nyitva(f);
  std::optional<MunkaidoTalalat> talalat;
  // The keys lead the record (`ssz`, `jvssz`, `JVMssz`, `hanyadik`); a month of a large company is
  // searched on them without decoding the grids it passes over.
  std::array<uint8_t, HMIDtype::kSize> b;
  const auto pecset = FajlPecsetje(f.Path());
  MunkaidoHelyek& h = MunkaidoHelyeiFajlonkent()[f.Path()];
  const bool valtozatlan = pecset && h.pecset && *pecset == *h.pecset;
  // The places answer a look-up that names its job entry: the entry's own record, else one
  // stored without an entry. One that names none takes any entry's, which only the file tells.
  if (valtozatlan && h.kesz && jvm != 0) {
    int64_t i = h.helyek.Elso({ssz, jvssz, hanyadik, jvm});
    if (i < 0) i = h.helyek.Elso({ssz, jvssz, hanyadik, 0});
    if (i < 0) {
      nyitva.Close();
      return talalat;
    }
    if (i < f.FileSize()) {
      f.Seek(i);
      f.ReadRaw(b.data());
      if (MunkaidoEgyezes(b.data(), ssz, jvssz, jvm, hanyadik) != 0) {
        talalat = MunkaidoTalalat{i, HMIDtype{}};
        talalat->rekord.FromBytes(b.data());
        nyitva.Close();
        return talalat;
      }
    }
  }
  // Not where the places said, or no places yet: the file is searched, and its places taken
  // when it has stayed as it was since the last look.
  const bool indexel = valtozatlan;
  std::vector<std::pair<MunkaidoHelyKulcs, size_t>> kulcsok;
  const int64_t n = f.FileSize();
  f.Seek(0);
  int64_t helyettes = -1;
  std::array<uint8_t, HMIDtype::kSize> helyettesBajtok;
  bool sajat = false;
  for (int64_t i = 0; i < n; ++i) {
    f.ReadRaw(b.data());
    if (indexel) {
      int32_t kulcs[4];
      std::memcpy(kulcs, b.data(), sizeof kulcs);
      kulcsok.push_back({{kulcs[0], kulcs[1], kulcs[3], kulcs[2]}, static_cast<size_t>(i)});
    }
    if (sajat) continue;
    const int e = MunkaidoEgyezes(b.data(), ssz, jvssz, jvm, hanyadik);
    if (e == 2) {
      talalat = MunkaidoTalalat{i, HMIDtype{}};
      talalat->rekord.FromBytes(b.data());
      sajat = true;
      if (!indexel) break;
    } else if (e == 1 && helyettes < 0) {
      helyettes = i;
      helyettesBajtok = b;
    }
  }
  if (!talalat && helyettes >= 0) {
    talalat = MunkaidoTalalat{helyettes, HMIDtype{}};
    talalat->rekord.FromBytes(helyettesBajtok.data());
  }
  h.pecset = pecset;
  h.kesz = indexel;
  h.helyek = indexel ? RendezettHelyek<MunkaidoHelyKulcs>(kulcsok.size(), [&](size_t i) { return kulcsok[i].first; })
                     : RendezettHelyek<MunkaidoHelyKulcs>();
  nyitva.Close();
  return talalat;
}

int64_t MunkaidoMentes(int honap, HMIDtype& r, bool* hozzafuzve) {
  NapTipusSzamlalas(r);
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  OpenForBlock nyitva(f);
  RekordIrasLepes lepes(f);
  int64_t hely = RekordUjrakeres(f, -1, Kulcs<HMIDtype>(Feloldas(f, r.ssz, r.jvssz, r.JVMssz, r.hanyadik)));
  if (hozzafuzve) *hozzafuzve = hely < 0;
  if (hely < 0) {
    hely = RekordHozzafuzes(f, r);
  } else {
    f.Seek(hely);
    f.Write(r);
  }
  nyitva.Close();
  return hely;
}

VisszairasEredmeny MunkaidoVisszairas(int honap, HMIDtype& r, OlvasottRekord<HMIDtype>& olvasott, bool volt,
                                      bool* hozzafuzve) {
  NapTipusSzamlalas(r);
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  OpenForBlock nyitva(f);
  // Whether the job entry has a record and the append are one step: two first saves at once
  // would give the month two records of one calculation.
  RekordIrasLepes lepes(f);
  const KulcsEgyezes kulcs = Kulcs<HMIDtype>(Feloldas(f, r.ssz, r.jvssz, r.JVMssz, r.hanyadik));
  if (hozzafuzve) *hozzafuzve = false;
  VisszairasEredmeny e;
  if (!volt && olvasott.varhato == olvasott.olvasott) {
    // A colleague saved the relationship's first record meanwhile: it is shown before anything
    // goes onto it.
    if (const int64_t n = RekordUjrakeres(f, -1, kulcs); n >= 0) {
      f.Seek(n);
      f.ReadRaw(olvasott.friss.data());
      e = VisszairasEredmeny::Valtozott;
    } else {
      RekordHozzafuzes(f, r);
      olvasott.Olvasva(r);
      if (hozzafuzve) *hozzafuzve = true;
      e = VisszairasEredmeny::Irva;
    }
  } else {
    // A record no longer under its key (a colleague recorded the calculation and tied it to it)
    // is gone for the window: written again as new it would be a second record of the month.
    int64_t n = -1;
    if (olvasott.varhato != olvasott.olvasott) {
      // The days typed here go onto the fresh version, and its counters are counted again from
      // the days as merged: taken from either side they would miss the other side's days.
      const auto& varhato = olvasott.varhato;
      if (RekordUjrakeres(f, -1, [&varhato](const uint8_t* p) { return std::equal(varhato.begin(), varhato.end(), p); }) >= 0) {
        auto most = varhato;
        const auto beirt = r.ToBytes();
        MezokFrissre(HMIDtype::layout().fields(), olvasott.olvasott.data(), beirt.data(), most.data(), HMIDtype::kSize);
        r.FromBytes(most.data());
        NapTipusSzamlalas(r);
        olvasott.olvasott = varhato;
      }
    }
    e = RekordVisszairas(f, n, r, kulcs, olvasott);
  }
  nyitva.Close();
  return e;
}

bool MunkaidoTeljesitmenyIras(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, double telj) {
  // Only the worked days' performance is written, into the record as it is now: the rest of it
  // may have been changed by a colleague since the calculation read it.
  return HelybenModositas(
             honap, {},
             [telj](HMIDtype& h) {
               for (size_t c = 0; c < h.tipus.size(); ++c)
                 if (h.nap[c] != 0 && h.tipus[c] == naptipus::Ledolgozott) h.telj[c] = telj;
             },
             true, MunkaidoKulcs{ssz, jvssz, jvm, 0}) > 0;
}

bool MunkaidoKotes(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik) {
  return HelybenModositas(honap, {}, [&](HMIDtype& h) { h.hanyadik = hanyadik; }, true,
                          MunkaidoKulcs{ssz, jvssz, jvm, 0}) > 0;
}

int64_t MunkaidoElengedes(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  return HelybenModositas(honap, SzamfejtesRekordjai(ssz, jvssz, hanyadik), [](HMIDtype& h) { h.hanyadik = 0; }, false);
}

int64_t MunkaidoEltavolitas(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  // The month file is replaced whole: no other workstation may write into it meanwhile.
  ExclusiveLock zar(CegUtvonal());
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  f.Close();
  return RekordokKivetele(f, Kulcs<HMIDtype>(SzamfejtesRekordjai(ssz, jvssz, hanyadik)), HMTRutvonal(honap));
}

KorabbiTavolletek KorabbiTavolletNapok(int honap, int32_t ssz, int32_t jvssz) {
  KorabbiTavolletek k;
  for (int ho = 1; ho < honap; ++ho)
    // Read as the engine reads a month: a calculation made meanwhile notes these among its inputs.
    for (const HMIDtype& h : DolgozoMunkaidoi(HMIDutvonal(ho), ssz)) {
      if (h.jvssz != jvssz || h.hanyadik == 0) continue;
      k.fizSzab += h.napszamlalo[szamlalo::FizSzabNap];
      k.betegSzab += h.napszamlalo[szamlalo::BetegSzabNap];
    }
  return k;
}

double BetegszabadsagKeret(const std::string& belep, const std::string& kilep) {
  const std::string eleje = AdatEv + ".01.01";
  const std::string vege = AdatEv + ".12.31";
  const bool nyitott = DatumUres(kilep);
  if (belep <= eleje && (nyitott || kilep >= vege)) return 15;
  const std::string tol = belep > eleje ? belep : eleje;
  const std::string ig = !nyitott && kilep < vege ? kilep : vege;
  return Idoaranyos(15, ElteltNapok(tol, ig), IdoaranyosKerekites::KetTizedes);
}

int64_t HMIDdolgozoTorles(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik) {
  ExclusiveLock zar(CegUtvonal());
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  f.Close();
  // The other job entry's working time not yet calculated is its own.
  return RekordokKivetele(f, Kulcs<HMIDtype>([=](const HMIDtype& h) {
                            return h.ssz == ssz && h.jvssz == jvssz &&
                                   ((hanyadik != 0 && h.hanyadik == hanyadik) ||
                                    (h.hanyadik == 0 && (h.JVMssz == jvm || h.JVMssz == 0 || jvm == 0)));
                          }),
                          HMTRutvonal(honap));
}

int64_t NemVeglegesitettekArchivalasa(int honap) {
  ExclusiveLock zar(CegUtvonal());
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  f.Close();
  return RekordokKivetele(f, Kulcs<HMIDtype>([](const HMIDtype& h) { return h.hanyadik == 0; }), THMIutvonal(honap));
}

namespace {
// Tells, record by record in file order, whether a record repeats the keys of an earlier one.
class Ismetlodes {
 public:
  bool operator()(const HMIDtype& h) { return !latott_.insert({h.ssz, h.jvssz, h.JVMssz, h.hanyadik}).second; }

 private:
  std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> latott_;
};
}  // namespace

std::vector<int64_t> DuplikaltMunkaidok(const std::vector<HMIDtype>& rekordok) {
  std::vector<int64_t> v;
  Ismetlodes ismetlodik;
  for (size_t i = 0; i < rekordok.size(); ++i)
    if (ismetlodik(rekordok[i])) v.push_back(static_cast<int64_t>(i));
  return v;
}

int64_t DuplikaltMunkaidokTorlese(int honap) {
  // Decided again on the file as it is under the lock: what the printed list showed may have
  // changed on another workstation since, and a record that is no longer repeated must stay.
  ExclusiveLock zar(CegUtvonal());
  RecordFile f(HMIDtype::kSize);
  Nyitas(f, honap);
  f.Close();
  auto ismetlodik = std::make_shared<Ismetlodes>();
  return RekordokKivetele(f, Kulcs<HMIDtype>([ismetlodik](const HMIDtype& h) { return (*ismetlodik)(h); }),
                          HMTRutvonal(honap));
}
