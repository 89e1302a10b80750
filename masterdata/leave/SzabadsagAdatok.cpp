#include "masterdata/leave/SzabadsagAdatok.h"

#include <unordered_map>
#include <vector>

#include "core/files/AdatUnit.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"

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

namespace {

// Where each employee's record lies in the leave file: the monthly calculation reads it for every
// relationship, and a search from the start each time made a large company's month quadratic.
// A remembered place counts only while its record still holds the employee (RekordUjrakeres
// checks it); that an employee has no record is believed only while the file is the same one, of
// the same length and modification time, as when the places were taken; adding or removing an
// employee's record changes the length or, written beside and renamed, the file itself.
struct SzabadsagHelyek {
  std::string ut;
  uint64_t eszkoz = 0, inode = 0;
  int64_t meret = -1, ido = -1;
  std::unordered_map<int32_t, int64_t> hely;
};

int64_t SzabadsagHely(RecordFile& f, int32_t ssz) {
  static SzabadsagHelyek h;
  uint64_t eszkoz = 0, inode = 0;
  int64_t meret = -1, ido = -1;
  const bool ismert = f.Allapot(eszkoz, inode, meret, ido);
  const bool azonos = ismert && h.ut == f.Path() && h.eszkoz == eszkoz && h.inode == inode && h.meret == meret &&
                      h.ido == ido;
  if (const auto it = h.ut == f.Path() ? h.hely.find(ssz) : h.hely.end(); it != h.hely.end()) {
    const int64_t n = RekordUjrakeres(f, it->second, DolgozoKulcs(ssz));
    if (n == it->second || azonos) return n;
  } else if (azonos) {
    return -1;
  }
  // Taken again in one pass; the first record of an employee counts, as a search from the
  // start finds it.
  h = SzabadsagHelyek{};
  const int64_t db = f.FileSize();
  std::vector<uint8_t> puffer(static_cast<size_t>(f.RecordSize()));
  f.Seek(0);
  for (int64_t i = 0; i < db; ++i) {
    f.ReadRaw(puffer.data());
    h.hely.emplace(rec::GetI32(puffer.data()), i);
  }
  if (ismert) {
    h.ut = f.Path();
    h.eszkoz = eszkoz;
    h.inode = inode;
    h.meret = meret;
    h.ido = ido;
  }
  const auto it = h.hely.find(ssz);
  return it == h.hely.end() ? -1 : it->second;
}

}  // namespace

bool SzabadsagOlvasas(int32_t ssz, DOLGSZABtype& r) {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  DOLGSZABnyitas();
  OpenForBlock z(DOLGSZABfile);
  const int64_t n = SzabadsagHely(DOLGSZABfile, ssz);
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
