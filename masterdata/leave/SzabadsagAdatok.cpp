#include "masterdata/leave/SzabadsagAdatok.h"

#include <vector>

#include "core/files/AdatUnit.h"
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

KulcsEgyezes DolgozoKulcs(int32_t ssz) {
  return [ssz](const uint8_t* p) { return rec::GetI32(p) == ssz; };
}

// The local copy of a W file, refreshed and opened (created empty when there is nothing).
void HelyiMegnyitas(RecordFile& f, const std::string& w) {
  bool ok = false;
  FileHelyire(w, ok, false);
  f.Assign(HelyiMasolat(w));
  OpenOrCreate(f);
}

std::vector<JVMtype> MunkaBejegyzesek() {
  RecordFile f(JVMtype::kSize);
  HelyiMegnyitas(f, EvFajl("JOGVMUNK.DTA"));
  OpenForBlock z(f);
  std::vector<JVMtype> v;
  for (const auto& raw : ReadAllRecordsRaw(f)) {
    JVMtype m;
    m.FromBytes(raw.data());
    v.push_back(m);
  }
  z.Close();
  return v;
}

}  // namespace

int ElteltNapokSzab(const std::string& tol, const std::string& ig) { return ElteltNapok(tol, ig); }

bool SzabadsagOlvasas(int32_t ssz, DOLGSZABtype& r) {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  DOLGSZABnyitas();
  OpenForBlock z(DOLGSZABfile);
  const int64_t n = RekordUjrakeres(DOLGSZABfile, 0, DolgozoKulcs(ssz));
  if (n >= 0) {
    DOLGSZABfile.Seek(n);
    DOLGSZABfile.Read(r);
  }
  z.Close();
  return n >= 0;
}

void SzabadsagRogzites(DOLGSZABtype& r) {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  DOLGSZABnyitas();
  OpenForBlock z(DOLGSZABfile);
  int64_t n = 0;
  if (!RekordVisszairas(DOLGSZABfile, n, r, DolgozoKulcs(r.ssz))) {
    DOLGSZABfile.Seek(DOLGSZABfile.FileSize());
    DOLGSZABfile.Write(r);
  }
  z.Close();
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
    r.mert[i] = db >= 3 ? kKedvezmenyHaromGyermektol : kKedvezmenyKetGyermekig;
    r.igkezd[i] = r.gyns[i].substr(0, 4) == AdatEv ? r.gyns[i] : AdatEv + ".01.01";
    r.igvege[i] = AdatEv + ".12.31";
  }
}

double OsszesKedvezmeny(const DOLGSZABtype& r) {
  double s = 0;
  for (double m : r.mert) s += m;
  return s;
}

bool MegosztasHianyzik(const DOLGSZABtype& r) { return OsszesKedvezmeny(r) != 0 && r.megoszt <= 0; }

int64_t SzabadsagOrak(double napok, double napiora) { return KerekitParosra(napok * napiora); }

SzabadsagAranyositas SzabadsagAranyositasa(const JVtype& jv, double evesNap) {
  SzabadsagAranyositas a;
  const std::string eleje = AdatEv + ".01.01", vege = AdatEv + ".12.31";
  a.belep = jv.belep > eleje ? jv.belep : eleje;
  a.kilep = !DatumUres(jv.kilep) && jv.kilep < vege ? jv.kilep : vege;
  a.napok = ElteltNapok(a.belep, a.kilep);
  a.arany = Kerekit(5, a.napok / 365.0);
  a.idoaranyos = evesNap * a.arany;
  return a;
}

int32_t IdoaranyosNapok(const std::string& idoaranyos) {
  return static_cast<int32_t>(Kerekit(0, SzamErtek(idoaranyos)));
}

int KivettSzabadsag(int32_t ssz, int32_t jvssz, int honap, double& kivettora) {
  kivettora = 0;
  int napok = 0;
  if (honap <= 0) return 0;
  const std::vector<JVMtype> bejegyzesek = MunkaBejegyzesek();
  for (int ho = 1; ho <= honap && ho <= 12; ++ho) {
    RecordFile f(kMunkaidoRekordMeret);
    HelyiMegnyitas(f, EvFajl("HMID" + HoSzoveg(ho) + ".DTA"));
    OpenForBlock z(f);
    for (const auto& r : ReadAllRecordsRaw(f)) {
      const uint8_t* p = r.data();
      if (rec::GetI32(p + kDolgozo) != ssz || rec::GetI32(p + kJogviszony) != jvssz) continue;
      if (rec::GetI32(p + kSzamfejtes) == 0) continue;
      const int32_t bejegyzes = rec::GetI32(p + kMunkaBejegyzes);
      double napiora = 0;
      for (const JVMtype& m : bejegyzesek)
        if (m.ssz == ssz && m.jvssz == jvssz && m.JVMssz == bejegyzes) {
          napiora = m.napiora;
          break;
        }
      napok += rec::GetI32(p + kSzabadsagNapok);
      for (int k = 0; k < kCellaDb; ++k) {
        if (rec::GetI32(p + kNapTipus + 8 * k) != kFizetettSzabadsag) continue;
        const double ora = rec::GetReal(p + kNapOra + 32 * k);
        kivettora += ora > 0 ? ora : napiora;
      }
    }
    z.Close();
  }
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
