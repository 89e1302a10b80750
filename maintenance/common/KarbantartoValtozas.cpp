/*
 * Gives maintenance routines the steps for filtering record files into archives and for guarding
 * owner files and closed months. KarbantartoZar comes first, so that everything is read under the
 * lock. SzuresArchivba then counts, splits and queues both the shortened file and the archive's
 * growth in one TobbFajlosValtozas. The functions here only add to that change; completing it is
 * the caller's part.
 */
#include "maintenance/common/KarbantartoValtozas.h"

#include <algorithm>
#include <cerrno>

#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "platform/Os.h"
#include "core/runtime/RunState.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/results/Eredmenyek.h"

// The lock is taken in the initialiser, before the body finishes a pending change, so that work
// already runs under exclusive access.
KarbantartoZar::KarbantartoZar() : zar_(CegUtvonal()) { FuggoValtozasBefejezese(CegUtvonal()); }

namespace {
// Whether the file holds a whole record; a missing file holds none.
bool VanRekordja(const std::string& ut, int meret) {
  int64_t hossz = 0;
  const int err = platform::os::FileSize(ut, hossz);
  if (err == ENOENT) return false;
  if (err) throw IoError(IoCodeFromErrno(err, ut), ut, platform::os::Op::Stat);
  // A fragment does not count: with 100-byte records, a 60-byte file is as empty as a missing one.
  return hossz >= meret;
}
}  // namespace

void GazdaFajlKell(const std::string& gazda, int gazdaMeret, const std::vector<HivatkozoFajl>& hivatkozok) {
  if (VanRekordja(gazda, gazdaMeret)) return;
  for (const HivatkozoFajl& h : hivatkozok)
    if (VanRekordja(h.utvonal, h.meret))
      throw GazdaFajlHiba("A(z) \"" + gazda + "\" fájl üres vagy hiányzik, pedig a(z) \"" + h.utvonal +
                          "\" fájl rekordjai hivatkoznak rá. A javítást nem végeztem el, az adatok nem változtak.");
}

Szetvalogatas Szetvalogat(const NyersRekordok& rekordok, const std::function<bool(const std::vector<uint8_t>&)>& marad) {
  Szetvalogatas s;
  for (const auto& r : rekordok) (marad(r) ? s.marad : s.megy).push_back(r);
  return s;
}

int64_t Kimaradok(const std::string& utvonal, int meret, const std::function<bool(const std::vector<uint8_t>&)>& marad) {
  std::vector<uint8_t> rekord(static_cast<size_t>(meret));
  int64_t db = 0;
  ForEachRecord(utvonal, meret, [](int64_t) {}, [&](const uint8_t* p) {
    // One buffer serves every record, so `marad` must not keep a reference to it after returning.
    std::copy(p, p + meret, rekord.begin());
    if (!marad(rekord)) ++db;
  });
  return db;
}

int64_t KimaradokHelyben(const std::string& utvonal, int meret, bool (*marad)(const uint8_t*)) {
  int64_t db = 0;
  ForEachRecord(utvonal, meret, [](int64_t) {}, [&](const uint8_t* p) { db += !marad(p); });
  return db;
}

void Hozzafuzes(TobbFajlosValtozas& v, const std::string& utvonal, int meret, const NyersRekordok& uj) {
  if (uj.empty()) return;
  // Records are numbered from 0, so the present count is also the first free place: with 10
  // records on disk and 3 new ones, writing starts at 10 and the length becomes 13.
  const int64_t n = RecordCount(utvonal, meret);
  std::vector<uint8_t> b;
  for (const auto& r : uj) b.insert(b.end(), r.begin(), r.end());
  v.Iras(utvonal, meret, n, b);
  v.Hossz(utvonal, meret, n + static_cast<int64_t>(uj.size()));
}

int64_t SzuresArchivba(TobbFajlosValtozas& v, const std::string& utvonal, const std::string& archiv, int meret,
                       const std::function<bool(const std::vector<uint8_t>&)>& marad) {
  // Counting first spares loading the whole file when nothing leaves it, at the price of a second
  // reading when something does.
  if (Kimaradok(utvonal, meret, marad) == 0) return 0;
  const NyersRekordok regi = ReadAllRecordsRaw(utvonal, meret);
  Szetvalogatas s = Szetvalogat(regi, marad);
  if (s.megy.empty()) return 0;
  // The old records go along with the kept ones, and the archive append joins the same change, so
  // a record's removal and its archiving belong together.
  v.Csere(utvonal, meret, regi, s.marad);
  Hozzafuzes(v, archiv, meret, s.megy);
  return static_cast<int64_t>(s.megy.size());
}

std::string LezartHonapokKerdese(const std::set<int>& honapok) {
  std::string nevek;
  for (int h : honapok) nevek += (nevek.empty() ? "" : ", ") + HonapNev(h);
  return "A művelet lezárt hónap adatait is módosítja (" + nevek + "). Biztosan folytatja?";
}

bool LezartHonapokJovahagyasa(const std::set<int>& honapok, const Kerdes& kerdes) {
  // With an empty set the `||` stops before `kerdes` is called.
  return honapok.empty() || kerdes(LezartHonapokKerdese(honapok));
}

std::set<int> LezartHonapok(const std::set<int>& honapok) {
  std::set<int> lezart;
  for (int h : honapok)
    for (const BJtype& r : ReadAllRecords<BJtype>(BERJutvonal(h)))
      if (Lezart(r)) {
        // One closed result is enough to mark the month, so the rest of its records are not
        // examined.
        lezart.insert(h);
        break;
      }
  return lezart;
}
