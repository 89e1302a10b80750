#include "payout/transfers/UtalasTabla.h"
#include "payroll/results/NettoKifizetes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/Torzsadatok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NFATamogatas.h"
#include "ui/Messages.h"

namespace {

struct UtalasSor {
  const char* nev;
  const char* szamla;
  int adonem;
};

const UtalasSor kSorok[kUtalasSorok] = {
    {"Egészségbiztosítási és munkaerő-piaci járulék beszedési számla", "10032000-06055981", 293},
    {"Nyugdíjbiztosítási Alapot megillető bevételek", "10032000-06055974", 291},
    {"Kifizetőt terhelő SZJA", "10032000-06056353", 103},
    {"Magánszemélytől levont SZJA", "10032000-06055950", 290},
    {"Magánszemélyt,kifizetőt terh. EHO", "10032000-06056212", 152},
    {"Magánszemélytől levont EHO", "10032000-06055998", 294},
    {"Egészségügyi szolg.járulék", "10032000-06056229", 124},
    {"Szociális hozzájárulási adó", "10032000-06055912", 258},
    {"Egysz. foglalkoztatásból eredő közteher", "10032000-06057763", 239},
    {"Magánszemélyt terhelő EKHO", "10032000-06056377", 191},
    {"Kifizetőt terhelő EKHO", "10032000-06056360", 190},
    {"Szakképzési hozzájárulás", "10032000-06056061", 182},
    {"EV Nyugdíjbizt. Alapot megillető bevételek", "10032000-06056236", 125},
    {"EV Egbizt. és MEPJ járulék számla", "10032000-06057749", 188},
    {"EV Szociális hozzájárulási adó", "10032000-06055912", 258},
    {"EV SZJA", "10032000-06056353", 0},
    {"Kifizetőt terhelő nyugdíjbizt. járulék", "10032000-06056236", 125},
    {"Korkedvezmény biztosítási járulék", "10032000-06056432", 187},
    {"MNYP tag 11,1% EKHO", "10032000-06056384", 192},
    {"Nyugdíjas/NYJ max. átlépés utáni EKHO", "10032000-06056391", 193},
};

// Line 6 has received nothing since the end of February 2012; a filling says so in its name.
const char* const kLevontEHOnev = "Magánszemélytől levont EHO (2012.02.29-ig)";

double Egbizt(const BJtype& r) { return r.egbiztd - r.cskj_tegb - r.cskj_pegb + r.MEPJD; }
double Nyugd(const BJtype& r) { return r.nyugdd - r.cskj_nyj; }
double Szja(const BJtype& r) { return r.szjam - r.szjakem; }
double Szocho(const BJtype& r) { return SzochoRehabUtan(r) - r.EgyebSzochoKedv; }

// What a payroll result owes on register line `sor`; a sole trader's own obligations go to the
// lines 13 to 16 instead of the employees' lines.
double EredmenyOsszeg(int sor, const BJtype& r, bool ev) {
  switch (sor) {
    case 1: return ev ? 0 : Egbizt(r);
    case 2: return ev ? 0 : Nyugd(r);
    case 3: return r.CafjSZJA;
    case 4: return ev ? 0 : Szja(r);
    case 5: return r.CafjEHO10 + r.CafjEHO27;
    case 7: return r.euszolg;
    case 8: return ev ? 0 : Szocho(r);
    case 9: return r.kozteher;
    case 12: return r.Szakk;
    case 13: return ev ? Nyugd(r) : 0;
    case 14: return ev ? Egbizt(r) : 0;
    case 15: return ev ? Szocho(r) : 0;
    case 16: return ev ? Szja(r) : 0;
    default: return 0;
  }
}

// The prefixes' lengths are known where they are written: every line of the month asks this.
inline bool Kezdodik(std::string_view kod, std::initializer_list<std::string_view> elejek) {
  for (std::string_view e : elejek)
    if (kod.starts_with(e)) return true;
  return false;
}

// +1 when an item line of code `kod` adds to register line `sor`, -1 when it reduces it, 0 else.
int TetelElojel(int sor, const std::string& kod, bool ev, bool nyugdijas) {
  switch (sor) {
    case 4: return !ev && Kezdodik(kod, {"6102", "6103", "6104", "6105"}) ? 1 : 0;
    case 5: return Kezdodik(kod, {"5111", "5112", "5114", "5115", "5119"}) ? 1 : 0;
    case 8: return !ev && Kezdodik(kod, {"4301", "4302"}) ? -1 : 0;
    case 10: return !nyugdijas && Kezdodik(kod, {"2016", "2017", "2018"}) ? 1 : 0;
    case 11: return Kezdodik(kod, {"2011", "2019"}) ? 1 : 0;
    case 13: return ev && Kezdodik(kod, {"214"}) ? 1 : 0;
    case 15: return ev && Kezdodik(kod, {"4301", "4302"}) ? -1 : 0;
    case 16: return ev && Kezdodik(kod, {"6103", "6104", "6105"}) ? 1 : 0;
    case 17: return !ev && Kezdodik(kod, {"214"}) ? 1 : 0;
    case 18: return !ev && Kezdodik(kod, {"4104"}) ? 1 : 0;
    case 20: return nyugdijas && Kezdodik(kod, {"2016", "2017", "2018"}) ? 1 : 0;
    default: return 0;
  }
}

// The employment quality code at the head of the identifier marks a pensioner when it is not 0.
bool Nyugdijas(const std::string& azon) {
  std::string ket = FoglKodKijelzes(azon).substr(0, 2);
  for (char& c : ket)
    if (!std::isdigit(static_cast<unsigned char>(c))) c = ' ';
  ket = Levag(ket);
  return !ket.empty() && std::stoi(ket) != 0;
}

using JvKulcs = std::tuple<int32_t, int32_t>;

// What the register takes of a relationship and of its job entry at the end of the month.
struct JvAlapadat {
  int32_t jelleg = 0;
  std::string azon, belep, kilep;
  uint8_t TamNFA = 0;  // of the job entry
  std::string TamKezd, mhirsz;
};

// One relationship with what the month's amounts of it need: its share, its job entry at the
// end of the month and whether the postcode filter keeps it.
struct Jogviszony {
  int32_t jelleg = 0;
  std::string belep, kilep;
  double arany = 1;
  uint8_t TamNFA = 0;         // of the job entry at the end of the month
  std::string TamKezd;
  bool szamit = true;
  bool ev = false;
  bool nyugdijas = false;
};

// The relationships as a run that has read the whole master data holds them.
class TorzsForras {
 public:
  explicit TorzsForras(const Torzsadatok& t) : t_(t) {}
  size_t Db() const { return t_.jogviszonyok.size(); }
  std::optional<size_t> Hol(int32_t ssz, int32_t jvssz) const { return t_.JogviszonyHelye(ssz, jvssz); }
  JvAlapadat Adatai(size_t i, const std::string& datum) const {
    const JVtype jv = t_.jogviszonyok[i];
    const JVMtype m = t_.Munka(jv, datum);
    return {jv.jelleg, jv.azon, jv.belep, jv.kilep, m.TamNFA, m.TamKezd, m.mhirsz};
  }

 private:
  const Torzsadatok& t_;
};

// A few fields of every record of a file, kept as their bytes in one slice per record, sorted by
// a key of the record with equal keys in file order.
class Szeletek {
 public:
  explicit Szeletek(const std::vector<const rec::FieldInfo*>& mezok) : mezok_(mezok) {
    for (const rec::FieldInfo* m : mezok_) {
      helyek_.push_back(hossz_);
      hossz_ += static_cast<size_t>(m->width);
    }
  }
  // Every record of the file at `ut`, sorted by `kulcs` of the record's bytes.
  template <class R, class K>
  void Olvasas(const std::string& ut, K (*kulcs)(const uint8_t*), std::vector<K>& kulcsok) {
    std::vector<uint8_t> fajlSorrend;
    std::vector<std::pair<K, uint32_t>> sorrend;
    ForEachRecord(
        ut, R::kSize,
        [&](int64_t n) {
          fajlSorrend.reserve(static_cast<size_t>(n) * hossz_);
          sorrend.reserve(static_cast<size_t>(n));
        },
        [&](const uint8_t* p) {
          sorrend.emplace_back(kulcs(p), static_cast<uint32_t>(sorrend.size()));
          for (const rec::FieldInfo* m : mezok_) fajlSorrend.insert(fajlSorrend.end(), p + m->offset, p + m->offset + m->width);
        });
    // The files are mostly in key order already.
    auto kisebb = [](const auto& x, const auto& y) { return x.first < y.first; };
    if (!std::is_sorted(sorrend.begin(), sorrend.end(), kisebb)) std::stable_sort(sorrend.begin(), sorrend.end(), kisebb);
    kulcsok.clear();
    kulcsok.reserve(sorrend.size());
    adat_.resize(fajlSorrend.size());
    for (size_t i = 0; i < sorrend.size(); ++i) {
      kulcsok.push_back(sorrend[i].first);
      std::memcpy(adat_.data() + i * hossz_, fajlSorrend.data() + sorrend[i].second * hossz_, hossz_);
    }
  }
  // Field `k` (in the order given) of the record at place `i` of the sorted order.
  const uint8_t* Mezo(size_t i, size_t k) const { return adat_.data() + i * hossz_ + helyek_[k]; }
  int32_t Egesz(size_t i, size_t k) const { return rec::GetI32(Mezo(i, k)); }
  void Szoveg(size_t i, size_t k, std::string& t) const { rec::SetText(t, Mezo(i, k), mezok_[k]->capacity); }

 private:
  std::vector<const rec::FieldInfo*> mezok_;
  std::vector<size_t> helyek_;
  size_t hossz_ = 0;
  std::vector<uint8_t> adat_;
};

// The relationships and job entries read for the register alone: only the fields it uses, kept
// as their bytes and sorted by key. A large office's master records decoded whole cost many
// times the reading of the files, and looking them up scattered in memory grew faster than the
// office.
class KivonatForras {
 public:
  KivonatForras()
      : jv_({&rec::Field<JVtype>("jelleg", rec::Kind::Int32),
             &rec::Field<JVtype>("azon", rec::Kind::Text), &rec::Field<JVtype>("belep", rec::Kind::Text),
             &rec::Field<JVtype>("kilep", rec::Kind::Text)}),
        munkak_({&rec::Field<JVMtype>("jvssz", rec::Kind::Int32), &rec::Field<JVMtype>("JVMkezd", rec::Kind::Text),
                 &rec::Field<JVMtype>("JVMvege", rec::Kind::Text), &rec::Field<JVMtype>("TamNFA", rec::Kind::Byte),
                 &rec::Field<JVMtype>("TamKezd", rec::Kind::Text), &rec::Field<JVMtype>("mhirsz", rec::Kind::Text)}) {
    // Equal keys keep their file order: a key stands for the first relationship of it, as a
    // search through the file finds it, and an employee's job entries are taken in file order.
    jv_.Olvasas<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")), &JvKulcsa, jvKulcsok_);
    munkak_.Olvasas<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")), &Ssz, munkaKulcsok_);
  }

  size_t Db() const { return jvKulcsok_.size(); }
  std::optional<size_t> Hol(int32_t ssz, int32_t jvssz) const {
    const JvKulcs k{ssz, jvssz};
    const auto it = std::lower_bound(jvKulcsok_.begin(), jvKulcsok_.end(), k);
    if (it == jvKulcsok_.end() || *it != k) return std::nullopt;
    return static_cast<size_t>(it - jvKulcsok_.begin());
  }
  // The job entry in force as `ErvenyesMunka` finds it among the employee's entries.
  JvAlapadat Adatai(size_t i, const std::string& datum) const {
    JVtype jv;
    jv.ssz = std::get<0>(jvKulcsok_[i]);
    jv.jvssz = std::get<1>(jvKulcsok_[i]);
    jv_.Szoveg(i, 3, jv.kilep);
    const auto [tol, ig] = std::equal_range(munkaKulcsok_.begin(), munkaKulcsok_.end(), jv.ssz);
    const auto elso = static_cast<size_t>(tol - munkaKulcsok_.begin());
    bejegyzesek_.resize(static_cast<size_t>(ig - tol));
    for (size_t k = 0; k < bejegyzesek_.size(); ++k) {
      JVMtype& b = bejegyzesek_[k];
      b.ssz = jv.ssz;
      b.jvssz = munkak_.Egesz(elso + k, 0);
      munkak_.Szoveg(elso + k, 1, b.JVMkezd);
      munkak_.Szoveg(elso + k, 2, b.JVMvege);
      b.TamNFA = *munkak_.Mezo(elso + k, 3);
      munkak_.Szoveg(elso + k, 4, b.TamKezd);
      munkak_.Szoveg(elso + k, 5, b.mhirsz);
    }
    const JVMtype m = ErvenyesMunka(jv, datum, bejegyzesek_);
    JvAlapadat a;
    a.jelleg = jv_.Egesz(i, 0);
    jv_.Szoveg(i, 1, a.azon);
    jv_.Szoveg(i, 2, a.belep);
    a.kilep = jv.kilep;
    a.TamNFA = m.TamNFA;
    a.TamKezd = m.TamKezd;
    a.mhirsz = m.mhirsz;
    return a;
  }

 private:
  static JvKulcs JvKulcsa(const uint8_t* p) {
    static const size_t ssz = static_cast<size_t>(rec::Field<JVtype>("ssz", rec::Kind::Int32).offset);
    static const size_t jvssz = static_cast<size_t>(rec::Field<JVtype>("jvssz", rec::Kind::Int32).offset);
    return {rec::GetI32(p + ssz), rec::GetI32(p + jvssz)};
  }
  static int32_t Ssz(const uint8_t* p) {
    static const size_t ssz = static_cast<size_t>(rec::Field<JVMtype>("ssz", rec::Kind::Int32).offset);
    return rec::GetI32(p + ssz);
  }
  Szeletek jv_, munkak_;
  std::vector<JvKulcs> jvKulcsok_;
  std::vector<int32_t> munkaKulcsok_;
  mutable std::vector<JVMtype> bejegyzesek_;  // one employee's, for the one look-up
};

template <class Forras>
bool Feltoltes(const UtalasFeltoltes& o, const Forras& torzs);

}  // namespace

int UtalasSorSzama(const UTALtype& r) {
  const size_t pont = r.kod.find('.');
  if (pont == std::string::npos) return 0;
  int64_t n = 0;
  if (!ReadWholeNumber(Levag(r.kod.substr(0, pont)), 1, kUtalasSorok, n)) return 0;
  return static_cast<int>(n);
}

bool EVsor(int sor) { return sor >= 13 && sor <= 16; }

double EsedekesOsszeg(const UTALtype& r, int h) {
  const auto& e = r.ertek[static_cast<size_t>(h)];
  return (EVsor(UtalasSorSzama(r)) ? e[utal::Havi] : e[utal::Utalando]) + e[utal::Revizio];
}

UTALtype UTALsorAlapertek(int n) {
  UTALtype r;
  r.szamla = UresSzamla;
  const UtalasSor& s = kSorok[n - 1];
  r.kod = BalraIgazit(std::to_string(n) + ".", 8);
  r.nev = BalraIgazitVag(s.nev, 60);
  r.szamla = BalraIgazit(s.szamla, 25);
  r.adonem = s.adonem;
  return r;
}

void EvesErtekekSzamitasa(UTALtype& r, int honap) {
  const int sor = UtalasSorSzama(r);
  auto& e = r.ertek;
  double gorgetett = 0, eddig = 0;
  for (auto& ho : e) {
    gorgetett += ho[utal::Havi];
    ho[utal::Gorgetett] = gorgetett;
    if (sor == 9) {
      // Simplified employment's charge is kept in thousands as it is.
      ho[utal::Kerekitett] = ho[utal::Havi] / 1000;
      ho[utal::Utalando] = ho[utal::Kerekitett];
      ho[utal::Korrekcio] = 0;
    } else {
      ho[utal::Utalando] = EzerForintra(ho[utal::Gorgetett]) - eddig;
      eddig += ho[utal::Utalando];
      ho[utal::Kerekitett] = EzerForintra(ho[utal::Havi]);
      ho[utal::Korrekcio] = ho[utal::Utalando] - ho[utal::Kerekitett];
    }
  }
  e[static_cast<size_t>(honap - 1)][utal::Utalt] = EsedekesOsszeg(r, honap - 1);
  for (size_t h = 0; h < e.size(); ++h)
    e[h][utal::Arany] = UtalasiArany(e[h][utal::Utalt], EsedekesOsszeg(r, static_cast<int>(h)));
}

double TamogatasiKedvezmeny(const std::string& kezdet, const std::string& belep, const std::string& kilep,
                            int honap, double szErt) {
  return NFATamogatasReszei(szErt, honap, kezdet, belep, kilep).Osszesen();
}

bool TablaFeltoltes(const UtalasFeltoltes& o) { return Feltoltes(o, KivonatForras()); }

bool TablaFeltoltes(const UtalasFeltoltes& o, const Torzsadatok& torzs) { return Feltoltes(o, TorzsForras(torzs)); }

namespace {

template <class Forras>
bool Feltoltes(const UtalasFeltoltes& o, const Forras& torzs) {
  auto csik = [&](int p) {
    if (o.csik) o.csik(p);
  };
  const int h = o.honap;
  const std::string hoVege = AdatEv + "." + HoSzoveg(h) + ".31";

  const auto megosztas = ReadAllRecords<MSZHtype>(FrissHelyiMasolat(MSZHFajl(h)));

  // A relationship is looked up once, however many results and lines it has.
  std::vector<std::unique_ptr<Jogviszony>> jvAdatok(torzs.Db());
  auto jogviszony = [&](int32_t ssz, int32_t jvssz) -> const Jogviszony* {
    const auto i = torzs.Hol(ssz, jvssz);
    if (!i) return nullptr;
    std::unique_ptr<Jogviszony>& hely = jvAdatok[*i];
    if (!hely) {
      JvAlapadat a = torzs.Adatai(*i, hoVege);
      hely = std::make_unique<Jogviszony>();
      Jogviszony& j = *hely;
      j.jelleg = a.jelleg;
      j.belep = std::move(a.belep);
      j.kilep = std::move(a.kilep);
      j.arany = MunkaszamArany(megosztas, ssz, jvssz, o.munkaszam);
      j.TamNFA = a.TamNFA;
      j.TamKezd = std::move(a.TamKezd);
      j.szamit = o.iranyitoszam.empty() || a.mhirsz.starts_with(o.iranyitoszam);
      j.ev = EgyeniVallalkozo(j.jelleg);
      j.nyugdijas = Nyugdijas(a.azon);
    }
    return hely.get();
  };
  auto tamogatott = [](const Jogviszony& j) { return j.jelleg == 55 && j.TamNFA == 1; };

  // The month's results and item lines are added up as they are read, one record at a time: the
  // whole month held in memory would cost more than the reading. A result or line of a
  // relationship that no longer exists would leave the month half counted: nothing is written
  // then, and the operator is told which one it is.
  std::array<double, kUtalasSorok + 1> havi{};
  using Szamitas = std::tuple<int32_t, int32_t, int32_t, int32_t>;
  struct Tamogatas {
    Szamitas szamitas;
    const Jogviszony* j;
    double sz_ert = 0;
  };
  std::vector<Tamogatas> tamogatottEredmenyek, tamogatasiTetelek;
  bool hianyzik = false;
  {
    BJtype r;
    ForEachRecord(BERJutvonal(h), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (hianyzik) return;
      r.FromBytes(p);
      const Jogviszony* j = jogviszony(r.ssz, r.jvssz);
      if (!j) {
        ui::ShowMessage("Súlyos hiba! Havi utalás lista feltöltésekor nem találom a rögzített havi összesítő "
                        "adathoz tartozó jogviszonyt (" + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + ")!");
        hianyzik = true;
        return;
      }
      if (tamogatott(*j)) tamogatottEredmenyek.push_back({Szamitas{r.ssz, r.jvssz, r.JVMssz, r.hanyadik}, j});
      if (!j->szamit) return;
      for (int sor = 1; sor <= kUtalasSorok; ++sor) havi[sor] += EredmenyOsszeg(sor, r, j->ev) * j->arany;
    });
  }
  if (hianyzik) return false;
  {
    TetelekBejarasa(FrissHelyiMasolat(BERDutvonal(h)), [&](const TetelAdat& t) {
      if (hianyzik) return;
      const Jogviszony* j = jogviszony(t.ssz, t.jvssz);
      if (!j) {
        ui::ShowMessage("Súlyos hiba! Havi utalás lista feltöltésekor nem találom a rögzített havi részletező "
                        "adathoz tartozó jogviszonyt (" + std::to_string(t.ssz) + "/" + std::to_string(t.jvssz) + ")!");
        hianyzik = true;
        return;
      }
      if (tamogatott(*j) && t.kod.starts_with("3121"))
        tamogatasiTetelek.push_back({Szamitas{t.ssz, t.jvssz, t.JVMssz, t.hanyadik}, j, t.sz_ert});
      if (!j->szamit) return;
      const double ertek = Kerekit(2, t.sz_ert * j->arany);
      for (int sor = 1; sor <= kUtalasSorok; ++sor)
        if (const int elojel = TetelElojel(sor, t.kod, j->ev, j->nyugdijas)) havi[sor] += elojel * ertek;
    });
  }
  if (hianyzik) return false;

  // The support relief of line 7: for results of supported relationships, counted whole,
  // whatever the work number or postcode.
  double kedvezmeny = 0;
  for (const Tamogatas& e : tamogatottEredmenyek) {
    const Jogviszony& j = *e.j;
    for (const Tamogatas& t : tamogatasiTetelek) {
      if (t.szamitas != e.szamitas) continue;
      if (Levag(j.TamKezd.substr(0, 4)).empty()) {
        // The employees are read only for this message, which a correct setting never needs.
        std::string nev;
        for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA"))))
          if (d.ssz == std::get<0>(e.szamitas)) {
            nev = DolgozoNev(d);
            break;
          }
        ui::ShowMessage("Hibás a támogatás kezdetének beállítása " + nev + " dolgozó esetében");
        continue;
      }
      kedvezmeny += TamogatasiKedvezmeny(j.TamKezd, j.belep, j.kilep, h, t.sz_ert);
    }
  }
  havi[7] -= kedvezmeny;

  UTALnyitas();
  OpenForBlock nyitva(UTALfile);
  // Each line is read and written back whole: a clerk's save of a month between the two would
  // be wiped, so the saves of the month editor wait for the filling.
  RekordIrasLepes lepes(UTALfile);
  // Emptied under the same lock as the filling: a clerk's save of a line in between would
  // otherwise land in a file that is then rebuilt without it, or be told written into nothing.
  if (o.alapra) {
    UTALfile.Seek(0);
    UTALfile.Truncate();
  }
  if (UTALfile.FileSize() != kUtalasSorok || o.alapra) {
    std::vector<UTALtype> meglevo;
    for (const auto& raw : ReadAllRecordsRaw(UTALfile)) {
      UTALtype r;
      r.FromBytes(raw.data());
      meglevo.push_back(r);
    }
    for (int n = 1; n <= kUtalasSorok; ++n) {
      UTALtype uj = UTALsorAlapertek(n);
      int64_t hol = -1;
      for (size_t k = 0; k < meglevo.size() && hol < 0; ++k)
        if (meglevo[k].kod == uj.kod) hol = static_cast<int64_t>(k);
      if (hol < 0) {
        RekordHozzafuzes(UTALfile, uj);
        continue;
      }
      UTALtype& m = meglevo[static_cast<size_t>(hol)];
      if (m.adonem != 0 && m.nev == uj.nev && m.szamla == uj.szamla) continue;
      m.kod = uj.kod;
      m.nev = uj.nev;
      m.szamla = uj.szamla;
      m.adonem = uj.adonem;
      UTALfile.Seek(hol);
      UTALfile.Write(m);
    }
  }

  const int64_t db = UTALfile.FileSize();
  for (int64_t k = 0; k < db; ++k) {
    UTALtype r;
    UTALfile.Seek(k);
    UTALfile.Read(r);
    const int sor = UtalasSorSzama(r);
    if (sor == 6) r.nev = kLevontEHOnev;
    if (sor == 5) r.nev = BalraIgazitVag(kSorok[4].nev, 60);
    r.ertek[static_cast<size_t>(h - 1)][utal::Havi] = havi[static_cast<size_t>(sor)];
    EvesErtekekSzamitasa(r, h);
    UTALfile.Seek(k);
    UTALfile.Write(r);
    csik(static_cast<int>((k + 1) * 100 / db));
  }
  nyitva.Close();
  csik(0);
  return true;
}

}  // namespace
