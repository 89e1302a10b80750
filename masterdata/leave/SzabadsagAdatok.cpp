#include "masterdata/leave/SzabadsagAdatok.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatUnit.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzabadsagHely.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

// The places in the payroll's working-time record that the leave count reads; the record type
// itself belongs to the payroll, which sits above the master data.
constexpr int kDolgozo = 0;
constexpr int kJogviszony = 4;
constexpr int kMunkaBejegyzes = 8;
constexpr int kSzamfejtes = 12;     // the recorded calculation the record belongs to, 0 for none
constexpr int kNapTipus = 28;       // day kind of cell k at 28 + 8k
constexpr int kNapOra = 360;        // hours of cell k, a Real at 360 + 32k
constexpr int kSzabadsagNapok = 1712;  // the month's count of paid leave days
constexpr int kCellaDb = 42;
constexpr int32_t kFizetettSzabadsag = 2;

using HaviSzabadsag = KivettSzabadsagok::HaviSzabadsag;
using HaviSzabadsagok = KivettSzabadsagok::HaviSzabadsagok;
using MunkaBejegyzesTabla = KivettSzabadsagok::MunkaBejegyzesTabla;

KulcsEgyezes DolgozoKulcs(int32_t ssz) {
  return [ssz](const uint8_t* p) { return rec::GetI32(p) == ssz; };
}

// Whether the employee of the record at `p` (its code first) is among `csak`; every one is
// without it.
bool Kell(const std::vector<int32_t>* csak, const uint8_t* p) {
  return !csak || std::binary_search(csak->begin(), csak->end(), rec::GetI32(p + kDolgozo));
}

// The relationships' job entries in file order, of every employee or of those in `csak`.
std::shared_ptr<const MunkaBejegyzesTabla> MunkaBejegyzesOlvasas(const std::string& ut,
                                                                 const std::vector<int32_t>* csak) {
  auto m = std::make_shared<MunkaBejegyzesTabla>();
  RecordFile f(JVMtype::kSize);
  f.Assign(ut);
  OpenOrCreate(f);
  OpenForBlock z(f);
  if (!csak) {
    for (JVMtype& j : ReadAllRecords<JVMtype>(f)) (*m)[{j.ssz, j.jvssz}].push_back(std::move(j));
  } else {
    // A few employees of a large office: only their entries are decoded.
    std::vector<uint8_t> b(JVMtype::kSize);
    const int64_t db = f.FileSize();
    for (int64_t i = 0; i < db; ++i) {
      f.ReadRaw(b.data());
      if (!Kell(csak, b.data())) continue;
      JVMtype j;
      j.FromBytes(b.data());
      (*m)[{j.ssz, j.jvssz}].push_back(std::move(j));
    }
  }
  z.Close();
  return m;
}

// Every relationship's job entries in file order, from the local copy of the job-entry file,
// refreshed first; what was read is kept for as long as the copy stays the same. With `csak`,
// only those employees' entries, read afresh.
std::shared_ptr<const MunkaBejegyzesTabla> MunkaBejegyzesek(const std::vector<int32_t>* csak = nullptr) {
  static FajlbolKepzett<std::shared_ptr<const MunkaBejegyzesTabla>> fajlok;
  const std::string w = EvFajl("JOGVMUNK.DTA");
  FileHelyire(w);
  const std::string ut = HelyiMasolat(w);
  if (csak) return MunkaBejegyzesOlvasas(ut, csak);
  return fajlok.Aktualis(ut, [&](std::shared_ptr<const MunkaBejegyzesTabla>& b) { b = MunkaBejegyzesOlvasas(ut, nullptr); });
}

}  // namespace

int ElteltNapokSzab(const std::string& tol, const std::string& ig) { return ElteltNapok(tol, ig); }

bool SzabadsagOlvasas(int32_t ssz, DOLGSZABtype& r) {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  DOLGSZABnyitas();
  OpenForBlock z(DOLGSZABfile);
  const int64_t n = SzabadsagHelye(DOLGSZABfile, ssz);
  if (n >= 0) {
    DOLGSZABfile.Seek(n);
    DOLGSZABfile.Read(r);
  }
  z.Close();
  return n >= 0;
}

VisszairasEredmeny SzabadsagVisszairas(DOLGSZABtype& r, OlvasottRekord<DOLGSZABtype>& olvasott, bool volt) {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  DOLGSZABnyitas();
  OpenForBlock z(DOLGSZABfile);
  const KulcsEgyezes kulcs = DolgozoKulcs(r.ssz);
  VisszairasEredmeny e = VisszairasEredmeny::Irva;
  // Whether the employee has a record and the append are one step: two first saves at once would
  // give the employee two.
  RekordIrasLepes lepes(DOLGSZABfile);
  if (!volt && RekordUjrakeres(DOLGSZABfile, -1, kulcs) < 0) {
    RekordHozzafuzes(DOLGSZABfile, r);
    olvasott.Olvasva(r);
  } else {
    int64_t n = 0;
    e = RekordVisszairas(DOLGSZABfile, n, r, kulcs, olvasott);
  }
  z.Close();
  if (e == VisszairasEredmeny::Irva) HNirasValtozasUtan("Szabadság, család módosítása: (" + std::to_string(r.ssz) + ")");
  return e;
}

void SzabadsagRogzites(DOLGSZABtype& r) {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  DOLGSZABnyitas();
  OpenForBlock z(DOLGSZABfile);
  RekordIrasLepes lepes(DOLGSZABfile);
  int64_t n = 0;
  if (!RekordVisszairas(DOLGSZABfile, n, r, DolgozoKulcs(r.ssz))) RekordHozzafuzes(DOLGSZABfile, r);
  z.Close();
  HNirasValtozasUtan("Szabadság, család módosítása: (" + std::to_string(r.ssz) + ")");
}

void SzabadsagJogviszony(int32_t ssz) {
  JOGVISZalapertek();
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  JOGVISZnyitas();
  {
    OpenForBlock z(JOGVISZfile);
    bool elso = true, aktivVolt = false;
    for (const auto& raw : ReadAllRecordsRaw(JOGVISZfile)) {
      if (rec::GetI32(raw.data()) != ssz) continue;
      JVtype j;
      j.FromBytes(raw.data());
      if (j.aktiv || (elso && !aktivVolt)) JOGVISZrek = j;
      aktivVolt = aktivVolt || j.aktiv;
      elso = false;
    }
    z.Close();
  }
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  JOGVMUNKnyitas();
  OpenForBlock z(JOGVMUNKfile);
  JVMBetoltes(AdatEv + ".12.31");
  z.Close();
}

void KedvezmenyJavaslat(DOLGSZABtype& r) {
  auto jogosult = [&r](size_t i) { return !Levag(r.gynv[i]).empty() && r.jogosult[i]; };
  int db = 0;
  for (size_t i = 0; i < r.gynv.size(); ++i) db += jogosult(i) ? 1 : 0;
  for (size_t i = 0; i < r.gynv.size(); ++i) {
    if (!jogosult(i)) {
      r.mert[i] = 0;
      r.igkezd[i] = UresDatum;
      r.igvege[i] = UresDatum;
      continue;
    }
    r.mert[i] = GyermekenkentiKedvezmeny(db);
    r.igkezd[i] = r.gyns[i].substr(0, 4) == AdatEv ? r.gyns[i] : AdatEv + ".01.01";
    r.igvege[i] = AdatEv + ".12.31";
  }
}

double OsszesKedvezmeny(const DOLGSZABtype& r) {
  double s = 0;
  for (double m : r.mert) s += m;
  return s;
}

double GyermekenkentiKedvezmeny(int gyermekek) {
  constexpr double kKetGyermekig = 62500.0, kHaromGyermektol = 206250.0;
  return gyermekek >= 3 ? kHaromGyermektol : kKetGyermekig;
}

bool MegosztasHianyzik(const DOLGSZABtype& r) { return OsszesKedvezmeny(r) != 0 && r.megoszt <= 0; }

int64_t SzabadsagOrak(double napok, double napiora) { return KerekitParosra(napok * napiora); }

SzabadsagAranyositas SzabadsagAranyositasa(const JVtype& jv, double evesNap) {
  SzabadsagAranyositas a;
  const std::string eleje = AdatEv + ".01.01", vege = AdatEv + ".12.31";
  a.belep = jv.belep > eleje ? jv.belep : eleje;
  a.kilep = !DatumUres(jv.kilep) && jv.kilep < vege ? jv.kilep : vege;
  a.napok = ElteltNapok(a.belep, a.kilep);
  a.arany = Kerekit(5, EvNapjaiArany(a.napok));
  a.idoaranyos = evesNap * a.arany;
  return a;
}

int32_t IdoaranyosNapok(const std::string& idoaranyos) {
  return static_cast<int32_t>(Kerekit(0, SzamErtek(idoaranyos)));
}

namespace {

// The leave of the records tied to a calculation in the month's working-time file at `ut`, of
// every employee or of those in `csak`.
std::shared_ptr<const HaviSzabadsagok> HonapBeolvasas(const std::string& ut, const std::vector<int32_t>* csak) {
  auto m = std::make_shared<HaviSzabadsagok>();
  RecordFile f(kMunkaidoRekordMeret);
  f.Assign(ut);
  OpenOrCreate(f);
  OpenForBlock z(f);
  std::vector<uint8_t> b(kMunkaidoRekordMeret);
  const int64_t db = f.FileSize();
  for (int64_t i = 0; i < db; ++i) {
    f.ReadRaw(b.data());
    const uint8_t* p = b.data();
    if (rec::GetI32(p + kSzamfejtes) == 0 || !Kell(csak, p)) continue;
    HaviSzabadsag h;
    h.bejegyzes = rec::GetI32(p + kMunkaBejegyzes);
    h.napok = rec::GetI32(p + kSzabadsagNapok);
    for (int k = 0; k < kCellaDb; ++k) {
      if (rec::GetI32(p + kNapTipus + 8 * k) != kFizetettSzabadsag) continue;
      const double ora = rec::GetReal(p + kNapOra + 32 * k);
      h.orak.push_back(ora > 0 ? ora : 0);
    }
    (*m)[{rec::GetI32(p + kDolgozo), rec::GetI32(p + kJogviszony)}].push_back(h);
  }
  z.Close();
  return m;
}

// The leave of every relationship's records tied to a calculation in a month's working-time file,
// in file order: the payslips ask it for every relationship.
std::shared_ptr<const HaviSzabadsagok> HonapSzabadsagai(const std::string& w, const std::vector<int32_t>* csak = nullptr) {
  static FajlbolKepzett<std::shared_ptr<const HaviSzabadsagok>> honapok;
  // The local copy is compared with the source only when either changed since it was last
  // refreshed: comparing the whole file for every payslip made a month's payslips cost the square
  // of the company's size. Kept by the source's stamp: the local copy's stamp right after.
  static FajlbolKepzett<std::optional<FajlPecset>> frissitve;
  const std::string ut = HelyiMasolat(w);
  bool most = false;
  const std::optional<FajlPecset>& masolat = frissitve.Aktualis(w, [&](std::optional<FajlPecset>& m) {
    const bool masolt = FrissHelyiMasolat(w) != w;
    most = true;
    if (masolt) m = FajlPecsetje(ut);
  });
  if (!most && (!masolat || FajlPecsetje(ut) != masolat)) FileHelyire(w);
  if (csak) return HonapBeolvasas(ut, csak);
  return honapok.Aktualis(ut, [&](std::shared_ptr<const HaviSzabadsagok>& kesz) { kesz = HonapBeolvasas(ut, nullptr); });
}

}  // namespace

KivettSzabadsagok::KivettSzabadsagok(int honap, const std::vector<int32_t>* csak) {
  if (honap <= 0) return;
  bejegyzesek_ = MunkaBejegyzesek(csak);
  for (int ho = 1; ho <= honap && ho <= 12; ++ho)
    honapok_.push_back(HonapSzabadsagai(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), csak));
}

int KivettSzabadsagok::Kivett(int32_t ssz, int32_t jvssz, double& kivettora) const {
  kivettora = 0;
  int napok = 0;
  if (!bejegyzesek_) return 0;
  static const std::vector<JVMtype> nincs;
  const auto b = bejegyzesek_->find({ssz, jvssz});
  const std::vector<JVMtype>& bejegyzesek = b == bejegyzesek_->end() ? nincs : b->second;
  for (const auto& m : honapok_) {
    const auto it = m->find({ssz, jvssz});
    if (it == m->end()) continue;
    for (const HaviSzabadsag& h : it->second) {
      double napiora = 0;
      for (const JVMtype& j : bejegyzesek)
        if (j.JVMssz == h.bejegyzes) {
          napiora = j.napiora;
          break;
        }
      napok += h.napok;
      for (const double ora : h.orak) kivettora += ora > 0 ? ora : napiora;
    }
  }
  return napok;
}

int KivettSzabadsag(int32_t ssz, int32_t jvssz, int honap, double& kivettora) {
  kivettora = 0;
  if (honap <= 0) return 0;
  // A calculation asks it for each line that pays leave; the months' files are looked at once
  // for it.
  struct Valasz {
    uint64_t kor = 0;
    int32_t ssz = 0, jvssz = 0;
    int honap = 0, napok = 0;
    double ora = 0;
  };
  static Valasz utolso;
  const uint64_t kor = FajlNezesKor::Aktualis();
  if (kor != 0 && utolso.kor == kor && utolso.ssz == ssz && utolso.jvssz == jvssz && utolso.honap == honap) {
    kivettora = utolso.ora;
    return utolso.napok;
  }
  utolso.kor = 0;
  const int napok = KivettSzabadsagok(honap).Kivett(ssz, jvssz, kivettora);
  utolso = Valasz{kor, ssz, jvssz, honap, napok, kivettora};
  return napok;
}

KilepesiSzabadsag KilepesiSzabadsagAdatok() {
  KilepesiSzabadsag s;
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  s.jar = KerekitParosra(EvesSzabadsag()) + DOLGSZABrek.nyito + DOLGSZABrek.kieg;
  double ora = 0;
  s.kivett = KivettSzabadsag(JOGVISZrek.ssz, JOGVISZrek.jvssz, 12, ora);
  return s;
}

std::string KilepesiSzabadsagUzenet(const KilepesiSzabadsag& s) {
  if (s.jar == s.kivett) return {};
  return "Mivel nem teljes év, rendezze a szabadságot!\rArányosan " + std::to_string(s.jar) + " nap jár, kivett " +
         std::to_string(s.kivett) +
         " nap. Az arányos értékben a \"nyitó\" és \"kiegészítő\" szabadságok nincsenek arányosítva, azt Önnek kell "
         "meghatároznia!";
}
