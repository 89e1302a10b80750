#include "payroll/check/HaviEllenorzes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "core/files/ValtozasNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/files/RekordMuveletek.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/NyersRekordok.h"
#include "payroll/engine/HaviAlapminimum.h"
#include "payroll/engine/HaviSzochoDontes.h"
#include "payroll/engine/HaviUjraszamolas.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/engine/SzjaHonap.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/results/SzochoBevallas.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Messages.h"

namespace {

constexpr const char* kNincsDolgozo =
    "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!";

using EllenorzoKulcs2 = std::tuple<int32_t, int32_t>;
using EllenorzoKulcs3 = std::tuple<int32_t, int32_t, int32_t>;

std::string Ho7(int honap) { return AdatEv + "." + HoSzoveg(honap); }
std::string HonapVege(int honap) { return Ho7(honap) + ".31"; }

// The year's employees of the refreshed local copy, by code, each decoded when looked up.
struct Dolgozok {
  NyersRekordok<DOLGOZOKtype> rekordok;
  RendezettHelyek<int32_t> index;
  Dolgozok() {
    // A copy that could not be refreshed is never read as the file: no employee would be found.
    rekordok = NyersRekordok<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
    static const size_t kSsz = EgeszMezoHelye<DOLGOZOKtype>("ssz");
    index = RendezettHelyek<int32_t>(rekordok.size(), [&](size_t i) { return rekordok.Egesz(i, kSsz); });
  }
  // Puts the employee into the shared buffer the name routines read; an empty record when the
  // code is unknown.
  bool Betolt(int32_t ssz) {
    const int64_t i = index.Elso(ssz);
    DOLGOZOKrek = i >= 0 ? rekordok[static_cast<size_t>(i)] : DOLGOZOKtype{};
    return i >= 0;
  }
  std::string Nev(int32_t ssz) {
    if (!Betolt(ssz)) return {};
    return DolgozoNev();
  }
};

// The job entries of a file, by employee, in file order.
struct Bejegyzesek {
  NyersRekordok<JVMtype> rekordok;
  RendezettHelyek<int32_t> dolgozonkent;
  explicit Bejegyzesek(const std::string& utvonal) : rekordok(utvonal) {
    static const size_t kSsz = EgeszMezoHelye<JVMtype>("ssz");
    dolgozonkent = RendezettHelyek<int32_t>(rekordok.size(), [&](size_t i) { return rekordok.Egesz(i, kSsz); });
  }
  // The entry of `JOGVISZrek` in force on `datum`, into `JOGVMUNKrek`.
  void Betolt(const std::string& datum) {
    std::vector<JVMtype> sajat;
    for (auto [it, vege] = dolgozonkent.Mind(JOGVISZrek.ssz); it != vege; ++it) sajat.push_back(rekordok[it->second]);
    JVMBetoltes(datum, sajat);
  }
};

// The codes of the central wage-item catalogue, trimmed; a line's code is known when it begins
// with one of them. Every item counts, however long the catalogue.
class Katalogus {
 public:
  Katalogus() {
    RecordFile f(JRtype::kSize);
    f.Assign(WFajl("JOGC" + AdatEv + ".DTA"));
    OpenOrCreate(f);
    for (const auto& raw : ReadAllRecordsRaw(f)) {
      JRtype r;
      r.FromBytes(raw.data());
      const std::string k = Levag(r.kod);
      if (!k.empty()) kodok_.insert(k);
    }
    f.Close();
  }
  // A month's lines use few codes: each is tried against the catalogue once.
  bool Ismert(const std::string& kod) {
    if (const auto it = valaszok_.find(kod); it != valaszok_.end()) return it->second;
    bool ismert = false;
    for (size_t n = 1; n <= kod.size() && !ismert; ++n) ismert = kodok_.count(kod.substr(0, n)) != 0;
    valaszok_.emplace(kod, ismert);
    return ismert;
  }

 private:
  std::unordered_set<std::string> kodok_;
  std::unordered_map<std::string, bool> valaszok_;
};

// A record file of the work folder read whole, whose records are written back in place, each
// found again by the bytes it held when read, so a record another workstation changed or removed
// meanwhile is left alone. The records are kept as bytes and decoded when looked at.
template <class R>
class HelybenIrt {
 public:
  explicit HelybenIrt(const std::string& utvonal) : f_(R::kSize) {
    f_.Assign(utvonal);
    OpenOrCreate(f_);
    rekordok = NyersRekordok<R>(f_);
  }
  ~HelybenIrt() {
    if (f_.IsOpen()) f_.Close();
  }
  R operator[](size_t i) const { return rekordok[i]; }
  // Writes `r` over record `i`; what it holds from then on is what was written.
  bool Visszair(size_t i, R r) {
    int64_t poz = static_cast<int64_t>(i);
    std::array<uint8_t, R::kSize> eredeti;
    std::memcpy(eredeti.data(), rekordok.Bajtok(i), R::kSize);
    const KulcsEgyezes azonos = [eredeti](const uint8_t* p) { return std::equal(eredeti.begin(), eredeti.end(), p); };
    if (!RekordVisszairas(f_, poz, r, azonos)) return false;
    rekordok.Csere(i, r);
    return true;
  }
  void Close() { f_.Close(); }
  NyersRekordok<R> rekordok;

 private:
  RecordFile f_;
};

// The month's working time as the tying of it to the calculations needs it: the keys of every
// record, and the bytes of the records not tied yet, the only ones ever written back. Each is
// found again by the bytes it held when read, so a record another workstation changed or removed
// meanwhile is left alone. A large office's month of calendars is not held whole.
class MunkaidoKotesek {
 public:
  explicit MunkaidoKotesek(const std::string& utvonal) : f_(HMIDtype::kSize) {
    static const size_t kSsz = EgeszMezoHelye<HMIDtype>("ssz"), kJvssz = EgeszMezoHelye<HMIDtype>("jvssz"),
                        kHanyadik = EgeszMezoHelye<HMIDtype>("hanyadik");
    f_.Assign(utvonal);
    OpenOrCreate(f_);
    const int64_t n = f_.FileSize();
    kulcsok_.reserve(static_cast<size_t>(n));
    f_.Seek(0);
    Bajtok b;
    for (int64_t i = 0; i < n; ++i) {
      f_.ReadRaw(b.data());
      kulcsok_.push_back({rec::GetI32(b.data() + kSsz), rec::GetI32(b.data() + kJvssz), rec::GetI32(b.data() + kHanyadik)});
      if (kulcsok_.back().hanyadik == 0) szabadok_.emplace(static_cast<size_t>(i), b);
    }
    index_ = RendezettHelyek<EllenorzoKulcs2>(kulcsok_.size(), [&](size_t i) { return EllenorzoKulcs2{kulcsok_[i].ssz, kulcsok_[i].jvssz}; });
  }
  ~MunkaidoKotesek() {
    if (f_.IsOpen()) f_.Close();
  }
  std::vector<size_t> Helyek(int32_t ssz, int32_t jvssz) const { return index_.Helyek({ssz, jvssz}); }
  int32_t Hanyadik(size_t i) const { return kulcsok_[i].hanyadik; }
  // How the untied record `i` answers the relationship's job entry `jvm` (`MunkaidoEgyezes`); 0
  // for one tied.
  int Egyezes(size_t i, int32_t ssz, int32_t jvssz, int32_t jvm) const {
    const auto it = szabadok_.find(i);
    return it == szabadok_.end() ? 0 : MunkaidoEgyezes(it->second.data(), ssz, jvssz, jvm, 0);
  }
  // Ties the untied record `i` to calculation `hanyadik`; false when it is not untied or is no
  // longer what was read.
  bool Kotes(size_t i, int32_t hanyadik) {
    const auto it = szabadok_.find(i);
    if (it == szabadok_.end()) return false;
    const Bajtok eredeti = it->second;
    HMIDtype m;
    m.FromBytes(eredeti.data());
    m.hanyadik = hanyadik;
    int64_t poz = static_cast<int64_t>(i);
    const KulcsEgyezes azonos = [eredeti](const uint8_t* p) { return std::equal(eredeti.begin(), eredeti.end(), p); };
    if (!RekordVisszairas(f_, poz, m, azonos)) return false;
    kulcsok_[i].hanyadik = hanyadik;
    szabadok_.erase(it);
    return true;
  }
  void Close() { f_.Close(); }

 private:
  using Bajtok = std::array<uint8_t, HMIDtype::kSize>;
  struct Kulcs {
    int32_t ssz, jvssz, hanyadik;
  };
  RecordFile f_;
  std::vector<Kulcs> kulcsok_;
  std::map<size_t, Bajtok> szabadok_;
  RendezettHelyek<EllenorzoKulcs2> index_;
};

class Ellenorzo {
 public:
  explicit Ellenorzo(const HibaEllOpciok& o)
      : o_(o),
        lap_(LapKeret(NYCONFrek), 4, [this](int oldal) { Fejlec(oldal); }, [this] { Lablec(); }) {}

  HibaEllEredmeny Futtatas();

 private:
  void Fejlec(int oldal) {
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn("    Hiba ellenőrző lista              Dátum: " + MunkaDatum + " Hónap: " +
                        JobbraIgazit(std::to_string(o_.honap), 2) + " Oldal: " + JobbraIgazit(std::to_string(oldal), 2));
    NyomtatFile.WriteLn(Vonal());
  }
  void Lablec() {
    NyomtatFile.WriteLn(Vonal());
    NyomtatFile.WriteLn("    Talált hibák: " + JobbraIgazit(std::to_string(e_.hibak), 2) + " Javítva: " +
                        JobbraIgazit(std::to_string(e_.javitva), 2) + " Nem sikerült javítani: " +
                        JobbraIgazit(std::to_string(e_.hibak - e_.javitva), 2));
  }
  // The bar moves only when its percentage does: a repaint per record would cost more than the check.
  void Csik(size_t i, size_t n) {
    const int p = n == 0 ? 0 : static_cast<int>(i * 100 / n);
    if (!o_.csik || p == csik_) return;
    csik_ = p;
    o_.csik(p);
  }
  static std::string Vonal() { return "    " + KarakterIsmetles(27, 101); }
  void Hiba(const std::string& szoveg) {
    ++e_.hibak;
    lap_.Line("    " + szoveg);
  }
  std::string Nev(int szel) const { return BalraIgazitVag(DolgozoNev(), szel); }
  std::string Munkakor(int szel) const { return BalraIgazitVag(JOGVMUNKrek.munkakor, szel); }

  void Jogviszony(HelybenIrt<BJtype>& berj, MunkaidoKotesek& hmid);
  void AzonositoDatum();
  void Allampolgarsag();
  void Szakkepzesi(BJtype& r, const std::vector<JRtype>& sorok, bool irhato, HelybenIrt<BJtype>& berj, size_t i);
  void Osszegek(BJtype& r, const std::vector<JRtype>& sorok, bool irhato, HelybenIrt<BJtype>& berj, size_t i);
  void MunkaidoKapcsolat(const BJtype& r, MunkaidoKotesek& hmid);
  void Ujraszamolas(const BJtype& r);
  void SzochoBevallasEgyezes(const HelybenIrt<BJtype>& berj);
  void HaviSzabaly(const HelybenIrt<BJtype>& berj);
  void HaviAlapminimumSzabaly(const HelybenIrt<BJtype>& berj);
  using JogviszonyHonap = std::vector<std::pair<BJtype, std::vector<JRtype>>>;
  void SzjaSzabaly(const JogviszonyHonap& honap);
  void EhoKeretSzabaly(const JogviszonyHonap& honap);
  void SzakkBevallasEgyezes(const JogviszonyHonap& honap);
  void HetiSzabaly(const JogviszonyHonap& honap);
  JogviszonyHonap JogviszonyHonapja(const HelybenIrt<BJtype>& berj);
  void JVMervenyEllenorzes();
  void BankEllenorzes();

  const HibaEllOpciok& o_;
  HibaEllEredmeny e_;
  int csik_ = -1;
  Paginator lap_;
  std::unique_ptr<Katalogus> katalogus_;
  // The month's lines, read for the calculation checked: a large office's month decoded at once
  // does not fit in memory.
  std::optional<DolgozoRekordHelyek> berd_;
  RendezettHelyek<EllenorzoKulcs2> berjIndex_;
  std::optional<Dolgozok> dolgozok_;
  std::unordered_set<int32_t> allampNelkul_;   // employees named for a missing citizenship
  // The relationship's calculations of the month as the month's rule decides them, by number.
  std::map<int32_t, BJtype> dontott_;
  std::optional<HetiKuldottek> hetiKuldott_;  // what the weekly bank export sent, read once a run
  int ismeretlen_ = 0;  // open calculations recorded without what they were decided from
};

// An open calculation worked again from what it was decided from, as that stands now: other
// figures than it gave are named with what moved. A closed one keeps its figures: it is named
// with what moved, never counted against the month (nothing of it can change any more).
void Ellenorzo::Ujraszamolas(const BJtype& r) {
  const bool lezart = Lezart(r);
  const std::optional<SzamfejtesUjra> u = SzamfejtesUjraMost(o_.honap, r, true);
  if (!u) {
    if (!lezart) ++ismeretlen_;
    return;
  }
  if (!u->Nevezendo()) return;
  const std::string mi = NevezesOka(u->mozdult, u->kerdesEltert, u->betegszabadsagHatar);
  const std::string nev = Nev(30) + " " + HonapNev(o_.honap) + " " + std::to_string(r.hanyadik) + ". számfejtése ";
  const std::string most = SzamFormaz(10, 0, NettoKifizetendo(u->eredmeny)) + " Ft";
  if (lezart) {
    lap_.Line("    " + nev + "lezárt, adatai maradnak; újraszámolva más összegeket adna (" + mi + "), kifizetendő:" + most);
    return;
  }
  Hiba(nev + "újraszámolva más összegeket ad (" + mi + "), kifizetendő most:" + most);
}

void Ellenorzo::AzonositoDatum() {
  const JVtype& jv = JOGVISZrek;
  if (jv.jelleg >= 47 && jv.jelleg <= 51) return;
  const std::string& b = jv.belep;
  const std::string hat = b.size() >= 10 ? b.substr(2, 2) + b.substr(5, 2) + b.substr(8, 2) : std::string();
  const std::string tarolt = jv.azon.size() >= 11 ? jv.azon.substr(5, 6) : std::string();
  if (hat == tarolt) return;
  const std::string k = BalraIgazit(FoglKodKijelzes(jv.azon), 16);
  Hiba(Nev(30) + " Belépés: " + BalraIgazit(b, 10) + " Fogl.kód: " + k.substr(0, 6) + NyomtKod1 + k.substr(6, 6) +
       NyomtKod2 + k.substr(12) + " (DÁTUM HIBA?)");
}

// An empty citizenship counts as Hungarian in the returns and as foreign in the labour
// statistics: named once per employee, so a foreign worker left without one is set before the
// returns go out.
void Ellenorzo::Allampolgarsag() {
  const DOLGOZOKtype& d = DOLGOZOKrek;
  if (d.ssz != JOGVISZrek.ssz || !Levag(d.allamp).empty() || !allampNelkul_.insert(d.ssz).second) return;
  Hiba(Nev(30) + " Állampolgárság nincs megadva (bevallásban magyar, munkaügyi statisztikában külföldi)");
}

void Ellenorzo::Szakkepzesi(BJtype& r, const std::vector<JRtype>& sorok, bool irhato, HelybenIrt<BJtype>& berj,
                            size_t i) {
  const CONFIGtype& c = CONFIGrek;
  if (!(c.adomod != 0 || c.vanszak) || (r.TBalap == 0 && r.Szakk == 0) || JOGVISZrek.SzakkTilt) return;
  // The very computation of the calculation, so a recorded calculation that is right is never
  // reported, and a repair leaves what a new calculation would give.
  SzakkEredmeny v =
      SzakkepzesiHozzajarulas(c, JOGVISZrek, JOGVMUNKrek, PELTArek.adosz, r, SzochoKedvKizartOsszeg(sorok, r, c),
                              SzakkJelzokSorokbol(sorok), o_.evasSzakk);
  // The reduction is the month's, shared over its calculations: the share the month's rule gives.
  if (const auto d = dontott_.find(r.hanyadik); v.szamolt && !o_.evasSzakk && d != dontott_.end())
    v = {true, d->second.SzakkAlapja, d->second.Szakk};
  const double varhato = v.szamolt ? v.osszeg : 0;
  if (varhato == r.Szakk) return;
  Hiba(Nev(30) + " " + Munkakor(30) + " Szakképzési: " + SzamFormaz(5, 1, r.Szakk) + " Javítva: " +
       SzamFormaz(5, 1, varhato));
  if (!irhato) return;
  r.Szakk = varhato;
  r.SzakkAlapja = v.szamolt ? v.alap : 0;
  if (berj.Visszair(i, r)) ++e_.javitva;
}

void Ellenorzo::Osszegek(BJtype& r, const std::vector<JRtype>& sorok, bool irhato, HelybenIrt<BJtype>& berj,
                         size_t i) {
  double szoc = 0, nyugd = 0, egb = 0, mepj = 0, eusz = 0;
  for (const JRtype& t : sorok) {
    if (KodKezdete(t.kod, "2121")) szoc += t.sz_ert;
    if (KodKezdete(t.kod, "2111")) nyugd += t.sz_ert;
    if (KodKezdete(t.kod, "3111") || KodKezdete(t.kod, "3112")) egb += t.sz_ert;
    if (KodKezdete(t.kod, "3113")) mepj += t.sz_ert;
    if (KodKezdete(t.kod, "3121")) eusz += t.sz_ert;
    const std::string tetel = BalraIgazitVag("Jogcím: " + t.kod, 16) + " " + BalraIgazitVag(t.nev, 30);
    if (t.kod == "1156    ") {
      Hiba(tetel + " (nem használható!) Dolgozó: " + Nev(20));
    } else if (!KodKezdete(t.kod, "6200") && !KodKezdete(t.kod, "630") && !katalogus_->Ismert(t.kod)) {
      Hiba(tetel + " (nem létező jogcím) Dolgozó: " + Nev(20));
    }
  }
  if (CONFIGrek.adomod == 1) szoc = 0;

  struct Mezo {
    double* tarolt;
    double gyujtott;
    const char* cimke;
  } mezok[] = {{&r.szocado, szoc, " SZOC 27%   : "},  {&r.nyugdd, nyugd, " NYBJ 10%   : "},
               {&r.egbiztd, egb, " EGB(D)7%   : "},  {&r.MEPJD, mepj, " MEPJ 1,5%  : "},
               {&r.euszolg, eusz, " EÜSZOLG.   : "}};
  int elteres = 0;
  for (const Mezo& m : mezok) {
    if (*m.tarolt == m.gyujtott) continue;
    ++elteres;
    Hiba(Nev(30) + " " + Munkakor(25) + m.cimke + SzamFormaz(8, 0, *m.tarolt) + " " +
         (irhato ? "Javítva  " : "Gyűjtött ") + ": " + SzamFormaz(8, 0, m.gyujtott));
    *m.tarolt = m.gyujtott;
  }
  if (elteres == 0 || !irhato) return;
  if (berj.Visszair(i, r)) e_.javitva += elteres;
}

void Ellenorzo::MunkaidoKapcsolat(const BJtype& r, MunkaidoKotesek& hmid) {
  const std::vector<size_t> helyek = hmid.Helyek(r.ssz, JOGVISZrek.jvssz);
  for (size_t h : helyek)
    if (hmid.Hanyadik(h) == r.hanyadik) return;
  // The calculation's own job entry's draft, else one stored without a job entry: another
  // entry's days are not this calculation's.
  for (const int egyezes : {2, 1})
    for (size_t h : helyek) {
      if (hmid.Egyezes(h, r.ssz, JOGVISZrek.jvssz, r.JVMssz) != egyezes) continue;
      if (hmid.Kotes(h, r.hanyadik)) {
        ++e_.hibak;
        ++e_.javitva;
        lap_.Line("    " + Nev(30) + " " + Munkakor(30) + " Havi munkaidő adat tárolás javítva");
        return;
      }
    }
  Hiba(Nev(30) + " " + Munkakor(30) + " Havi munkaidő adat hiányzik!");
}

// The monthly return declares the relationship's social contribution tax from its calculations'
// recorded figures; a month whose figures its sheet cannot carry as they are (an allowance the
// return has no row for, a figure changed by hand so that the sheet would need a negative tax)
// would be declared otherwise than the transfers pay it.
void Ellenorzo::SzochoBevallasEgyezes(const HelybenIrt<BJtype>& berj) {
  if (CONFIGrek.adomod == 1) return;
  std::vector<BJtype> eredmenyek;
  for (size_t i : berjIndex_.Helyek({JOGVISZrek.ssz, JOGVISZrek.jvssz})) eredmenyek.push_back(berj[i]);
  if (eredmenyek.empty()) return;
  static const size_t kJvssz = EgeszMezoHelye<JRtype>("jvssz");
  std::vector<JRtype> sorok;
  berd_->Rekordjai(JOGVISZrek.ssz, [&](const uint8_t* p) {
    if (rec::GetI32(p + kJvssz) == JOGVISZrek.jvssz) sorok.emplace_back().FromBytes(p);
  });
  SzochoHonap h;
  for (const BJtype& r : eredmenyek) h.eredmenyek.push_back(&r);
  for (const JRtype& t : sorok) h.tetelek.push_back(&t);
  std::optional<std::vector<JVMtype>> munkak;
  const JVtype jv = JOGVISZrek;
  const auto napiora = [&](int32_t JVMssz) {
    if (!munkak) munkak = DolgozoMunkai(Utvonal(kJOGVMUNKfajl), jv.ssz);
    return SzamfejtesMunkaja(jv, JVMssz, HonapVege(o_.honap), *munkak).napiora;
  };
  const double bergyartas = Kerekit(0, SzochoFizetendo(h));
  const double bevallas = Kerekit(0, BevallottSzochoFizetendo(h, jv.jvfajt, napiora));
  if (bergyartas == bevallas) return;
  Hiba(Nev(30) + " " + HonapNev(o_.honap) + " szocho 1508:" + SzamFormaz(9, 0, bevallas) +
       " Ft, bérszámf.:" + SzamFormaz(9, 0, bergyartas) + " Ft");
}

// The month's allowances, card bases and vocational contribution worked again by the month's rule
// from the calculations' bases, whatever shares they hold; every figure that differs from what
// the calculations hold is named with both. The vocational contribution is held against its share
// calculation by calculation (`Szakkepzesi`).
void Ellenorzo::HaviSzabaly(const HelybenIrt<BJtype>& berj) {
  dontott_.clear();
  if (CONFIGrek.adomod == 1) return;
  const JVtype jv = JOGVISZrek;
  std::vector<HaviSzamfejtes> honap;
  for (size_t i : berjIndex_.Helyek({jv.ssz, jv.jvssz}))
    if (const BJtype r = berj[i]; r.efjell <= 0) honap.push_back({r, {}, 0});
  if (honap.empty()) return;
  static const size_t kJvssz = EgeszMezoHelye<JRtype>("jvssz"), kHanyadik = EgeszMezoHelye<JRtype>("hanyadik");
  berd_->Rekordjai(jv.ssz, [&](const uint8_t* p) {
    if (rec::GetI32(p + kJvssz) != jv.jvssz) return;
    for (HaviSzamfejtes& s : honap)
      if (s.eredmeny.hanyadik == rec::GetI32(p + kHanyadik)) s.tetelek.emplace_back().FromBytes(p);
  });
  const std::vector<JVMtype> munkak = DolgozoMunkai(Utvonal(kJOGVMUNKfajl), jv.ssz);
  for (HaviSzamfejtes& s : honap) s.napiora = SzamfejtesMunkaja(jv, s.eredmeny.JVMssz, HonapVege(o_.honap), munkak).napiora;
  KartyaKiesoNapjai(honap, jv, o_.honap);
  std::vector<HaviSzamfejtes> szabaly = honap;
  HaviDontesAlapja alap;
  alap.jogviszony = jv;
  alap.iskVegz = DOLGOZOKrek.ssz == jv.ssz ? DOLGOZOKrek.isk_vegz : 0;
  alap.config = CONFIGrek;
  alap.adoszam = PELTArek.adosz;
  alap.honap = o_.honap;
  SzochoHonapDontese(szabaly, alap);
  for (const HaviSzamfejtes& s : szabaly) dontott_[s.eredmeny.hanyadik] = s.eredmeny;
  const SzochoHonapOsszegek t = SzochoHonapOsszegei(honap), sz = SzochoHonapOsszegei(szabaly);
  const struct {
    const char* mi;
    double tarolt, szabaly;
    int tized;
  } sorok[] = {{"szocho kedvezmény", t.kedvezmeny, sz.kedvezmeny, 0},
               {"START kártya alap", t.startAlap, sz.startAlap, 0},
               {"START kártya kedvezmény", t.startErtek, sz.startErtek, 0},
               {"REHAB kártya alap", t.rehabAlap, sz.rehabAlap, 0}};
  for (const auto& s : sorok)
    if (Kerekit(3, s.tarolt) != Kerekit(3, s.szabaly))
      Hiba(Nev(30) + " " + HonapNev(o_.honap) + " " + s.mi + " számfejtve:" + SzamFormaz(10, s.tized, s.tarolt) +
           " Ft, havi szabály szerint:" + SzamFormaz(10, s.tized, s.szabaly) + " Ft");
}

// The partner's or sole trader's minimum contribution bases worked again by the month's rule from
// the calculations' own bases and claims: the month's bases their stored shares add up to.
void Ellenorzo::HaviAlapminimumSzabaly(const HelybenIrt<BJtype>& berj) {
  const JVtype& jv = JOGVISZrek;
  if (!AlapminimumAla(jv.jelleg)) return;
  HaviAlapminimumMasok h;
  for (size_t i : berjIndex_.Helyek({jv.ssz, jv.jvssz}))
    if (const BJtype r = berj[i]; r.efjell <= 0) AlapminimumHozzaadas(h, r);
  if (h.db == 0) return;
  const JarulekAlapok szabaly = HaviAlapminimumAlapok(h);
  static constexpr const char* kNevek[] = {"nyugdíjbizt. alap", "egbizt. alap", "szocho alap"};
  for (size_t b = 0; b < 3; ++b)
    if (Kerekit(0, h.tarolt[b]) != Kerekit(0, szabaly[b]))
      Hiba(Nev(30) + " " + HonapNev(o_.honap) + " " + kNevek[b] + " számfejtve:" + SzamFormaz(10, 0, h.tarolt[b]) +
           " Ft, havi szabály szerint:" + SzamFormaz(10, 0, szabaly[b]) + " Ft");
}

// The income tax allowances and the tax withheld of each calculation held to the figures they
// come from (the family allowance line to its base, the first-married line to its base, each
// income tax line to its base less the family allowance, the tax withheld to its lines), and the
// month's allowances together to what the month grants the relationship: a stored figure one
// forint off is named with both.
// The relationship's calculations of the month (no corrections of another month among them),
// each with its lines.
Ellenorzo::JogviszonyHonap Ellenorzo::JogviszonyHonapja(const HelybenIrt<BJtype>& berj) {
  const JVtype& jv = JOGVISZrek;
  std::vector<std::pair<BJtype, std::vector<JRtype>>> honap;
  for (size_t i : berjIndex_.Helyek({jv.ssz, jv.jvssz}))
    if (const BJtype r = berj[i]; r.efjell <= 0) honap.push_back({r, {}});
  if (honap.empty()) return honap;
  static const size_t kJvssz = EgeszMezoHelye<JRtype>("jvssz"), kHanyadik = EgeszMezoHelye<JRtype>("hanyadik");
  berd_->Rekordjai(jv.ssz, [&](const uint8_t* p) {
    if (rec::GetI32(p + kJvssz) != jv.jvssz) return;
    for (auto& s : honap)
      if (s.first.hanyadik == rec::GetI32(p + kHanyadik)) s.second.emplace_back().FromBytes(p);
  });
  return honap;
}

void Ellenorzo::SzjaSzabaly(const JogviszonyHonap& honap) {
  const JVtype jv = JOGVISZrek;
  if (honap.empty()) return;
  auto nevez = [&](int32_t hanyadik, const std::string& mi, double tarolt, double szabaly) {
    if (Kerekit(0, tarolt) == Kerekit(0, szabaly)) return;
    Hiba(Nev(30) + " " + HonapNev(o_.honap) + " " + std::to_string(hanyadik) + ". " + mi +
         " számfejtve:" + SzamFormaz(10, 0, tarolt) + " Ft, havi szabály szerint:" + SzamFormaz(10, 0, szabaly) + " Ft");
  };
  SzjaHaviKedvezmeny vett;
  // The personal allowance the month's calculations with its line could take: each within its
  // lines' full amount and its own tax beside its other allowances.
  double szemelyiBirna = 0;
  bool szemelyiSor = false;
  for (const auto& [r, sorok] : honap) {
    double teljes = 0, sajat = 0;
    for (const JRtype& t : sorok)
      if (KodKezdete(t.kod, "6204") && !t.noveli && t.mibol == 2) {
        szemelyiSor = true;
        teljes += SzemelyiSorTeljes(t);
        sajat += t.sz_ert;
      }
    if (r.adoalap >= 0) szemelyiBirna += std::clamp(r.szjam - (r.szjakem - sajat), 0.0, teljes);
  }
  for (const auto& [r, sorok] : honap) {
    // A correction below nothing may give back (a share below nothing) what closed calculations
    // hold beyond the month's base.
    const double cs = r.adoalap < 0 ? std::clamp(r.csalkedv, r.adoalap, 0.0) : std::max(0.0, r.csalkedv);
    const double eh = std::max(0.0, r.EHkedv);
    double csAlap = 0, csErt = 0, ehAlap = 0, ehErt = 0, szjam = 0;
    bool adoSor = false;
    for (const JRtype& t : sorok) {
      if (KodKezdete(t.kod, "6200")) csAlap += t.sz_alap, csErt += t.sz_ert;
      if (KodKezdete(t.kod, "6304")) ehAlap += t.sz_alap, ehErt += t.sz_ert;
      if (t.noveli || !KodKezdete(t.kod, "61") || KodKezdete(t.kod, "6103") || KodKezdete(t.kod, "6104")) continue;
      // Each tax line on its base less the family allowance the calculation holds.
      const double b = t.sz_alap, le = b > 0 ? std::min(cs, b) : cs;
      const double ado = Kerekit(0, (t.egyseg == 1 ? (b - le) * t.erteke / 100 : (b - le) * t.erteke));
      nevez(r.hanyadik, "SZJA tétel (" + Levag(t.kod) + ")", t.sz_ert, ado);
      if (KodKezdete(t.kod, "6101")) {
        adoSor = true;
        szjam += t.sz_ert;
      }
    }
    nevez(r.hanyadik, "családi kedvezmény alapja", csAlap, std::max(0.0, cs));
    nevez(r.hanyadik, "családi SZJA kedvezmény", csErt, cs > 0 ? AdoalapKedvezmenyAdoja(cs) : 0);
    nevez(r.hanyadik, "első házas kedvezmény alapja", ehAlap, eh);
    nevez(r.hanyadik, "első házas SZJA kedvezmény", ehErt, eh > 0 ? AdoalapKedvezmenyAdoja(eh) : 0);
    if (adoSor) nevez(r.hanyadik, "levont SZJA előleg", r.szjam, szjam);
    const SzjaHaviKedvezmeny e = SzjaKedvezmenyeElvett(r, sorok);
    // The return declares each calculation's whole contribution part, what it deducted or not.
    vett.csalad += CsaladiBevallott(r);
    vett.elsoHazas += e.elsoHazas;
    vett.szemelyi += e.szemelyi;
    vett.adoalap += r.adoalap;
    vett.adobanElvett += cs + eh;
    vett.ado += r.szjam;
    vett.adobolElvett += r.szjakem;
  }
  // What the month grants: the dependants (none where the relationship bars them) and the
  // first-married allowance, each once.
  const double csalad = jv.csalkedv != 2 ? HaviCsaladiKedvezmeny(jv.ssz, o_.honap) : 0;
  const double elsoHazas = jv.ehfajta != 0 && jv.ehosszeg != 0 ? jv.ehosszeg : 0;
  auto tobb = [&](const char* mi, double tarolt, double jar) {
    if (tarolt - jar < 0.5) return;
    Hiba(Nev(30) + " " + HonapNev(o_.honap) + " " + mi + " számfejtve:" + SzamFormaz(10, 0, tarolt) +
         " Ft, havi szabály szerint legfeljebb:" + SzamFormaz(10, 0, jar) + " Ft");
  };
  tobb("családi kedvezmény", vett.csalad, csalad);
  tobb("első házas kedvezmény", vett.elsoHazas, elsoHazas);
  // What the month's tax base carries: the family and first-married allowances at most the base,
  // the allowances taken off the tax (first-married, personal) at most the tax.
  tobb("adóalapból levont kedvezmények", vett.adobanElvett, std::max(0.0, vett.adoalap));
  tobb("adóból levont kedvezmények", vett.adobolElvett, std::max(0.0, vett.ado));
  // The month's personal allowance is what it grants, as far as the month's tax beside its other
  // allowances and the calculations with its line carry it: a forint less is named as one more.
  if (szemelyiSor) {
    const double szemelyi = vett.szemelyi;
    const double jar = std::min({HaviSzemelyiKedvezmeny(), szemelyiBirna,
                                 std::max(0.0, vett.ado - (vett.adobolElvett - szemelyi))});
    if (Kerekit(0, szemelyi) != Kerekit(0, jar))
      Hiba(Nev(30) + " " + HonapNev(o_.honap) + " személyi kedvezmény számfejtve:" + SzamFormaz(10, 0, szemelyi) +
           " Ft, havi szabály szerint:" + SzamFormaz(10, 0, jar) + " Ft");
  }
}

// The 14 % health contribution lines held to the year's ceiling as the month's rule shares it (the
// year's earlier months and the month's other calculations counted): a line one forint off the room
// it should take is named with both. A closed calculation keeps its figures when the month is worked
// again, yet counts against the room: it is held to what it would take, worked as if open beside
// the others as they stand.
void Ellenorzo::EhoKeretSzabaly(const JogviszonyHonap& jvHonap) {
  std::vector<HaviUjraSzamfejtes> honap;
  for (const auto& [r, sorok] : jvHonap) {
    HaviUjraSzamfejtes& sz = honap.emplace_back();
    sz.tarolt = sz.eredmeny = r;
    for (size_t i = 0; i < sorok.size(); ++i) sz.tetelek.emplace_back(static_cast<int64_t>(i), sorok[i]);
    sz.taroltTetelek = sorok;
  }
  const bool vanEho = std::any_of(honap.begin(), honap.end(), [](const HaviUjraSzamfejtes& sz) {
    return std::any_of(sz.taroltTetelek.begin(), sz.taroltTetelek.end(),
                       [](const JRtype& t) { return KodKezdete(t.kod, "511"); });
  });
  if (!vanEho) return;
  HaviSzarmaztatottSorok(honap, JOGVISZrek, o_.honap);
  for (size_t c = 0; c < honap.size(); ++c) {
    const HaviUjraSzamfejtes* sz = &honap[c];
    std::vector<HaviUjraSzamfejtes> nyitva;
    if (Lezart(sz->tarolt)) {
      nyitva = honap;
      nyitva[c].eredmeny.zdatum = BJtype{}.zdatum;
      EhoKeretMegosztas(nyitva, JOGVISZrek, o_.honap, 0);
      sz = &nyitva[c];
    }
    for (size_t i = 0; i < sz->tetelek.size(); ++i) {
      const JRtype &t = sz->taroltTetelek[i], &szabaly = sz->tetelek[i].second;
      if (!KodKezdete(t.kod, "511") || Kerekit(0, t.sz_ert) == Kerekit(0, szabaly.sz_ert)) continue;
      Hiba(Nev(30) + " " + HonapNev(o_.honap) + " " + std::to_string(sz->tarolt.hanyadik) + ". EHO 14% (" +
           Levag(t.kod) + ") számfejtve:" + SzamFormaz(10, 0, t.sz_ert) + " Ft, éves keret szerint:" +
           SzamFormaz(10, 0, szabaly.sz_ert) + (Lezart(sz->tarolt) ? " Ft (lezárt)" : " Ft"));
    }
  }
}

// The vocational contribution's practical-training deduction as the monthly return declares it
// (each calculation's base its contribution leaves out, none below nothing, none for one that
// charged nothing without a lowering line) against what the calculations charge (their full
// contribution less what they hold): a month whose calculations charge a deduction the return
// cannot declare pays otherwise than it declares.
void Ellenorzo::SzakkBevallasEgyezes(const JogviszonyHonap& honap) {
  const CONFIGtype& c = CONFIGrek;
  const JVtype& jv = JOGVISZrek;
  if (c.adomod == 1 || !(c.adomod != 0 || c.vanszak) || o_.evasSzakk || jv.SzakkTilt || SzakkepzesiSzazalek == 0 ||
      SzakkMentesJogviszony(c, jv, PELTArek.adosz))
    return;
  double bevallott = 0, szamfejtett = 0;
  for (const auto& [r, sorok] : honap) {
    // A base with nothing charged on it and no lowering line is the contribution's own check to
    // name; a base below nothing holding nothing charges a deduction below nothing.
    if (r.Szakk == 0 && r.TBalap >= 0 && !SzakkJelzokSorokbol(sorok).kedvezmeny) continue;
    const SzakkCsokkentes d = SzakkGyakorlatiCsokkentes(sorok, r, c, jv, PELTArek.adosz, JOGVMUNKrek.napiora, false);
    bevallott += SzakkepzesiSzazalek * d.alap / 100;
    szamfejtett += Kerekit(3, SzakkepzesiSzazalek * r.TBalap / 100) - r.Szakk;
  }
  if (std::abs(bevallott - szamfejtett) < 0.5) return;
  Hiba(Nev(30) + " " + HonapNev(o_.honap) + " szakképzési csökkentés 1508:" + SzamFormaz(9, 0, bevallott) +
       " Ft, bérszámf.:" + SzamFormaz(9, 0, szamfejtett) + " Ft");
}

// The weekly items of the month against its recorded calculations: an item is taken back no more
// than what of it was paid (sent by bank or paid in cash), an item paid is taken back once the month
// is recorded, and the items hold withdrawn what the month's "900129" lines took back, no more (a
// calculation deleted or an item re-dated leaves a withdrawal nobody holds) and no less.
void Ellenorzo::HetiSzabaly(const JogviszonyHonap& honap) {
  const JVtype& jv = JOGVISZrek;
  namespace h = hetieloleg;
  double visszavont = 0, sorokban = 0;
  std::vector<std::string> tetelHibak;
  for (const auto& b : DolgozoElolegei(jv.ssz)) {
    const uint8_t* p = b.data();
    const std::string datum = rec::GetText(p + h::Datum, 10);
    if (rec::GetI32(p + h::Jvssz) != jv.jvssz || datum.size() < 7 || datum.compare(5, 2, HoSzoveg(o_.honap)) != 0)
      continue;
    if (!hetiKuldott_) hetiKuldott_ = HetiElkuldottTetelek();
    const int32_t sorszam = rec::GetI32(p + h::Sorszam);
    const double v = rec::GetReal(p + h::Visszavont);
    const double fizetve = HetiKifizetett(
        HetiElolegNetto(rec::GetReal(p + h::Elszam), rec::GetReal(p + h::Adojarulek), rec::GetReal(p + h::Levonas)),
        rec::GetReal(p + h::Utalva), *hetiKuldott_, {jv.ssz, jv.jvssz, sorszam});
    visszavont += v;
    const std::string tetel = Nev(30) + " " + HonapNev(o_.honap) + " heti tétel " + datum + " (" +
                              std::to_string(sorszam) + ".)";
    if (Kerekit(0, v) > Kerekit(0, fizetve))
      tetelHibak.push_back(tetel + " visszavonva:" + SzamFormaz(10, 0, v) + " Ft, kifizetve csak:" +
                           SzamFormaz(10, 0, fizetve) + " Ft");
    else if (!honap.empty() && Kerekit(0, fizetve) > Kerekit(0, v))
      tetelHibak.push_back(tetel + " kifizetve:" + SzamFormaz(10, 0, fizetve) + " Ft, visszavonva:" +
                           SzamFormaz(10, 0, v) + " Ft, a rögzített számfejtés mellett nyitva maradt:" +
                           SzamFormaz(10, 0, fizetve - v) + " Ft");
  }
  for (const auto& [r, sorok] : honap)
    for (const JRtype& t : sorok)
      if (KodKezdete(t.kod, "900129")) sorokban += t.sz_ert;
  for (const std::string& t : tetelHibak) Hiba(t);
  if (Kerekit(0, visszavont) != Kerekit(0, sorokban))
    Hiba(Nev(30) + " " + HonapNev(o_.honap) + " heti előleg visszavonva a tételeken:" + SzamFormaz(10, 0, visszavont) +
         " Ft, a számfejtésekben:" + SzamFormaz(10, 0, sorokban) + " Ft" +
         (visszavont > sorokban ? std::string(" (a különbözetet nem létező számfejtés vonta vissza)") : std::string()));
}

void Ellenorzo::Jogviszony(HelybenIrt<BJtype>& berj, MunkaidoKotesek& hmid) {
  AzonositoDatum();
  Allampolgarsag();
  lap_.Open();
  HaviAlapminimumSzabaly(berj);
  HaviSzabaly(berj);
  {
    const JogviszonyHonap honap = JogviszonyHonapja(berj);
    SzjaSzabaly(honap);
    EhoKeretSzabaly(honap);
    SzakkBevallasEgyezes(honap);
    HetiSzabaly(honap);
  }
  lap_.BreakIfFull();
  for (size_t i : berjIndex_.Helyek({JOGVISZrek.ssz, JOGVISZrek.jvssz})) {
    lap_.Open();
    BJtype r = berj[i];
    if (r.RehabKedvAlap != 0 && r.RehabKedvAlap == r.ST1alap) {
      r.ST1alap = 0;
      berj.Visszair(i, r);
    }
    if (r.efjell > 0) continue;
    const bool irhato = o_.autoJavitas && !Lezart(r);
    static const size_t kJvssz = EgeszMezoHelye<JRtype>("jvssz"), kHanyadik = EgeszMezoHelye<JRtype>("hanyadik");
    std::vector<JRtype> sorok;
    berd_->Rekordjai(r.ssz, [&](const uint8_t* p) {
      if (rec::GetI32(p + kJvssz) == r.jvssz && rec::GetI32(p + kHanyadik) == r.hanyadik) sorok.emplace_back().FromBytes(p);
    });

    Szakkepzesi(r, sorok, irhato, berj, i);
    lap_.BreakIfFull();
    Osszegek(r, sorok, irhato, berj, i);
    lap_.BreakIfFull();
    Ujraszamolas(r);
    lap_.BreakIfFull();
    if (r.modszer == 0) {
      MunkaidoKapcsolat(r, hmid);
      lap_.BreakIfFull();
    }
  }
  lap_.Open();
  SzochoBevallasEgyezes(berj);
  lap_.BreakIfFull();
}

void Ellenorzo::JVMervenyEllenorzes() {
  const NyersRekordok<JVMtype> jvm(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  static const size_t kSsz = EgeszMezoHelye<JVMtype>("ssz"), kJvssz = EgeszMezoHelye<JVMtype>("jvssz"),
                      kJVMssz = EgeszMezoHelye<JVMtype>("JVMssz");
  const RendezettHelyek<EllenorzoKulcs3> index(jvm.size(), [&](size_t i) {
    return EllenorzoKulcs3{jvm.Egesz(i, kSsz), jvm.Egesz(i, kJvssz), jvm.Egesz(i, kJVMssz)};
  });
  static const size_t kBSsz = EgeszMezoHelye<BJtype>("ssz"), kBJvssz = EgeszMezoHelye<BJtype>("jvssz"),
                      kBJVMssz = EgeszMezoHelye<BJtype>("JVMssz");
  const std::string ho = Ho7(o_.honap);
  // The results are passed once; only their keys are read.
  int64_t db = 0, i = 0;
  ForEachRecord(
      FrissHelyiMasolat(BERJutvonal(o_.honap)), BJtype::kSize, [&](int64_t n) { db = n; },
      [&](const uint8_t* p) {
        Csik(static_cast<size_t>(i), static_cast<size_t>(db));
        ++i;
        const int32_t ssz = rec::GetI32(p + kBSsz), jvssz = rec::GetI32(p + kBJvssz), jvmssz = rec::GetI32(p + kBJVMssz);
        const int64_t m = index.Elso({ssz, jvssz, jvmssz});
        const std::string nev = BalraIgazitVag(dolgozok_->Nev(ssz), 30);
        if (m < 0) {
          Hiba("(" + std::to_string(ssz) + ")" + nev + " Nincs jogviszony kiegészítő adat: JV=" +
               std::to_string(jvssz) + " M.idő adat: " + std::to_string(jvmssz));
        } else {
          const JVMtype e = jvm[static_cast<size_t>(m)];
          const bool ervenyes =
              e.JVMkezd.substr(0, 7) <= ho && (DatumUres(e.JVMvege) || e.JVMvege.substr(0, 7) >= ho);
          if (!ervenyes)
            Hiba(nev + " Hibás érv. dátum beállítás: JV=" + std::to_string(e.jvssz) + " M.idő adat: " +
                 std::to_string(e.JVMssz) + " " + e.JVMkezd + "-" + e.JVMvege);
        }
        lap_.BreakIfFull();
      });
}

// Duplicate account records: the whole file goes into the backup first, then the file is written
// anew without the records equal to an earlier one in every field that matters.
void Ellenorzo::BankEllenorzes() {
  const std::string utvonal = EvFajl("DOLGBANK.DTA");
  ExclusiveLock zar(CegUtvonal());
  DOLGBANKfile.Assign(utvonal);
  DOLGBANKnyitas();
  const auto nyers = ReadAllRecordsRaw(DOLGBANKfile);
  DOLGBANKfile.Close();
  {
    RecordFile mentes(DBtype::kSize);
    mentes.Assign(EvFajl("BANKMENT.BAK"));
    OpenOrCreate(mentes);
    mentes.Seek(mentes.FileSize());
    for (const auto& r : nyers) mentes.WriteRaw(r.data());
    mentes.Close();
  }

  using Kulcs = std::tuple<int32_t, std::string, std::string, std::string, float, float>;
  std::set<Kulcs> latott;
  std::vector<const std::vector<uint8_t>*> marad;
  for (const auto& raw : nyers) {
    DBtype b;
    b.FromBytes(raw.data());
    if (latott.insert({b.ssz, b.szla, b.kezd, b.vege, b.fixft, b.szaz}).second) {
      marad.push_back(&raw);
    } else {
      ++e_.hibak;
      ++e_.javitva;
    }
  }
  if (marad.size() == nyers.size()) return;
  ReplaceFileByWriting(utvonal, DBtype::kSize, [&](RecordFile& f) {
    for (const auto* raw : marad) f.WriteRaw(raw->data());
  });
}

// The relationship a ticked line showed: at its listed place while that still holds it, else
// wherever it stands now; none when it is gone.
std::optional<JVtype> JeloltJogviszonyKeresese(const NyersRekordok<JVtype>& jogviszonyok, const HibaEllTetel& t) {
  auto azonos = [&t](const JVtype& j) { return j.ssz == t.ssz && j.jvssz == t.jvssz; };
  if (t.pozicio >= 0 && static_cast<size_t>(t.pozicio) < jogviszonyok.size()) {
    JVtype j = jogviszonyok[static_cast<size_t>(t.pozicio)];
    if (azonos(j)) return j;
  }
  for (size_t i = 0; i < jogviszonyok.size(); ++i)
    if (JVtype j = jogviszonyok[i]; azonos(j)) return j;
  return std::nullopt;
}

HibaEllEredmeny Ellenorzo::Futtatas() {
  // The month as of one moment: a calculation another workstation records meanwhile would stand
  // in the results without its lines, or in the lines without its result, and be reported.
  std::optional<EgeszValtozasokPillanata> pillanat(std::in_place, CegUtvonal());
  dolgozok_.emplace();
  Dolgozok& dolgozok = *dolgozok_;
  const NyersRekordok<JVtype> jogviszonyok(Utvonal(kJOGVISZfajl));
  NyomtatasKezdes();
  lap_.Open();

  katalogus_ = std::make_unique<Katalogus>();
  {
    RecordFile f(JRtype::kSize);
    f.Assign(BERDutvonal(o_.honap));
    OpenOrCreate(f);
    f.Close();
  }
  berd_.emplace(FrissHelyiMasolat(BERDutvonal(o_.honap)), JRtype::kSize);
  {
    HelybenIrt<BJtype> berj(BERJutvonal(o_.honap));
    MunkaidoKotesek hmid(HMIDutvonal(o_.honap));
    static const size_t kSsz = EgeszMezoHelye<BJtype>("ssz"), kJvssz = EgeszMezoHelye<BJtype>("jvssz");
    berjIndex_ = RendezettHelyek<EllenorzoKulcs2>(
        berj.rekordok.size(), [&](size_t i) { return EllenorzoKulcs2{berj.rekordok.Egesz(i, kSsz), berj.rekordok.Egesz(i, kJvssz)}; });
    Bejegyzesek jvm(Utvonal(kJOGVMUNKfajl));

    const size_t n = o_.tetelek.size();
    for (size_t i = 0; i < n; ++i) {
      Csik(i, n);
      const HibaEllTetel& t = o_.tetelek[i];
      if (!t.jelolt) continue;
      const std::optional<JVtype> jv = JeloltJogviszonyKeresese(jogviszonyok, t);
      if (!jv) {
        // Never passed over in silence: the month of a relationship nobody checked is not "in order".
        Hiba(JobbraIgazit(std::to_string(t.ssz), 5) + "/" + std::to_string(t.jvssz) +
             " jogviszony: a listázás óta törölték, nem ellenőriztem.");
        continue;
      }
      JOGVISZrek = *jv;
      jvm.Betolt(HonapVege(o_.honap));
      if (!dolgozok.Betolt(JOGVISZrek.ssz)) ui::ShowMessage(kNincsDolgozo);
      Jogviszony(berj, hmid);
    }
    berj.Close();
    hmid.Close();
  }
  berd_.reset();
  berjIndex_ = {};

  // Listed once, never counted against the month: an earlier version kept nothing to work them by.
  if (ismeretlen_ > 0) {
    lap_.Open();
    lap_.Line("    " + std::to_string(ismeretlen_) +
              " számfejtés bemenetei nem ismertek (korábbi programváltozat rögzítette), ezeket nem számoltam újra.");
  }
  JVMervenyEllenorzes();
  pillanat.reset();
  dolgozok_.reset();
  lap_.Finish();
  NyomtatasVege();
  if (o_.autoJavitas) BankEllenorzes();
  return e_;
}

}  // namespace

std::vector<HibaEllSor> HibaEllListaSorok(int honap) {
  Dolgozok dolgozok;
  Bejegyzesek jvm(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const NyersRekordok<JVtype> jogviszonyok(Utvonal(kJOGVISZfajl));
  std::vector<HibaEllSor> sorok;
  sorok.reserve(jogviszonyok.size());
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    JOGVISZrek = jogviszonyok[i];
    jvm.Betolt(HonapVege(honap));
    if (!dolgozok.Betolt(JOGVISZrek.ssz)) ui::ShowMessage(kNincsDolgozo);
    const JVMtype& m = JOGVMUNKrek;
    sorok.push_back({JobbraIgazit(std::to_string(JOGVISZrek.ssz), 5) + " " + BalraIgazitVag(DolgozoNev(), 25) + " " +
                         BalraIgazit(m.munkakor.substr(0, 20), 20) + " " + BalraIgazit(m.mhirsz, 4) + " " + m.mhnev +
                         "   [" + std::to_string(i) + "]",
                     JOGVISZrek.ssz, JOGVISZrek.jvssz});
  }
  return sorok;
}

HibaEllEredmeny HaviAdatEllenorzes(const HibaEllOpciok& o) { return Ellenorzo(o).Futtatas(); }
