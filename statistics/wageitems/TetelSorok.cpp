/*
 * Picks a few fields out of a month's item records at fixed byte places, without decoding the
 * whole record. Three readers share these places: HaviTetelSorokSzurve builds a filtered list,
 * HaviTetelSorBejaras hands over one line at a time, and HaviTetelSorokKodra builds a list from
 * the file itself instead of the local copy. Each tests the code before it reads the name and the
 * amounts.
 */
#include "statistics/wageitems/TetelSorok.h"

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "masterdata/Rekordok.h"

namespace {
// Places in the item line (JRtype).
constexpr size_t kSsz = 0, kJvssz = 4, kJvmssz = 8, kKod = 17, kNev = 26, kSzAlap = 128, kSzErt = 144;
// Each text has a length byte before it, so the code fills bytes 17 to 25 and the name bytes 26 to
// 76.
constexpr int kKodHossz = 8, kNevHossz = 50;
}  // namespace

namespace {
TetelSor Sora(const uint8_t* p, std::string kod) {
  return {rec::GetI32(p + kSsz), rec::GetI32(p + kJvssz), rec::GetI32(p + kJvmssz), std::move(kod),
          rec::GetText(p + kNev, kNevHossz), rec::GetReal(p + kSzErt), rec::GetReal(p + kSzAlap)};
}
}  // namespace

std::vector<TetelSor> HaviTetelSorok(int honap, const std::function<bool(int32_t, int32_t)>& kell) {
  return HaviTetelSorokSzurve(honap, kell, {});
}

std::vector<TetelSor> HaviTetelSorokSzurve(int honap, const std::function<bool(int32_t, int32_t)>& kell,
                                          const std::function<bool(const std::string&)>& kodja) {
  std::vector<TetelSor> sorok;
  ForEachRecord(
      FrissHelyiMasolat(EvFajl("BERD" + HoSzoveg(honap) + ".DTA")), JRtype::kSize,
      [&](int64_t n) { if (!kell && !kodja) sorok.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) {
        if (kell && !kell(rec::GetI32(p + kSsz), rec::GetI32(p + kJvssz))) return;
        std::string kod = rec::GetText(p + kKod, kKodHossz);
        if (kodja && !kodja(kod)) return;
        sorok.push_back(Sora(p, std::move(kod)));
      });
  return sorok;
}

void HaviTetelSorBejaras(int honap, const std::function<bool(const std::string& kod)>& kodja,
                         const std::function<void(const TetelSor&)>& sor, const std::function<void(int64_t)>& db) {
  // One line reused: its texts keep their room from one record to the next.
  TetelSor t;
  ForEachRecord(
      FrissHelyiMasolat(EvFajl("BERD" + HoSzoveg(honap) + ".DTA")), JRtype::kSize,
      [&](int64_t n) {
        if (db) db(n);
      },
      [&](const uint8_t* p) {
        // A length byte above 8 is cut to 8, so the copy stays within the field.
        const int kodHossz = p[kKod] > kKodHossz ? kKodHossz : p[kKod];
        t.kod.assign(reinterpret_cast<const char*>(p + kKod + 1), static_cast<size_t>(kodHossz));
        if (kodja && !kodja(t.kod)) return;
        const int nevHossz = p[kNev] > kNevHossz ? kNevHossz : p[kNev];
        t.nev.assign(reinterpret_cast<const char*>(p + kNev + 1), static_cast<size_t>(nevHossz));
        t.ssz = rec::GetI32(p + kSsz);
        t.jvssz = rec::GetI32(p + kJvssz);
        t.JVMssz = rec::GetI32(p + kJvmssz);
        t.sz_ert = rec::GetReal(p + kSzErt);
        t.sz_alap = rec::GetReal(p + kSzAlap);
        // The same t is overwritten by the next record, so sor has to copy what it wants to keep.
        sor(t);
      });
}

std::vector<TetelSor> HaviTetelSorokKodra(int honap, const std::function<bool(const std::string&)>& kodja) {
  std::vector<TetelSor> sorok;
  ForEachRecord(EvFajl("BERD" + HoSzoveg(honap) + ".DTA"), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    std::string kod = rec::GetText(p + kKod, kKodHossz);
    // Called without a test, so kodja must not be empty here.
    if (kodja(kod)) sorok.push_back(Sora(p, std::move(kod)));
  });
  return sorok;
}
