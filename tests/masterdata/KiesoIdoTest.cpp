#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/files/SajatPeldanyFajl.h"
#include "platform/Os.h"
#include "core/files/SajatPeldanyFajl.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/files/Record.h"
#include "core/runtime/RunState.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"
#include "masterdata/domain/KiesoIdo.h"

using kit::I32Bytes;
using kit::TextBytes;

namespace {
constexpr int kHmid = 1824;

// Monday-first position of the first day of a 2015 month (1 January 2015 was a Thursday).
int ElsoNapHelye(int ho) {
  static const int napok[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int eltelt = 0;
  for (int m = 1; m < ho; ++m) eltelt += napok[m];
  return (3 + eltelt) % 7;
}
int HonapHossz(int ho) {
  static const int napok[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return napok[ho];
}

// A working-time record of the payroll: keys, the recorded calculation, and a status per day.
std::vector<uint8_t> Munkaido(int ho, int32_t ssz, int32_t jvssz, int32_t hanyadik,
                              const std::map<int, int32_t>& allapotok) {
  std::vector<uint8_t> r(kHmid, 0);
  rec::PutI32(&r[0], ssz);
  rec::PutI32(&r[4], jvssz);
  rec::PutI32(&r[12], hanyadik);
  const int elso = ElsoNapHelye(ho);
  for (int nap = 1; nap <= HonapHossz(ho); ++nap) {
    const int k = elso + nap - 1;
    rec::PutI32(&r[static_cast<size_t>(24 + 8 * k)], nap);
    auto a = allapotok.find(nap);
    rec::PutI32(&r[static_cast<size_t>(28 + 8 * k)], a == allapotok.end() ? 0 : a->second);
  }
  return r;
}

std::map<int, int32_t> Napok(int tol, int ig, int32_t allapot, std::map<int, int32_t> m = {}) {
  for (int d = tol; d <= ig; ++d) m[d] = allapot;
  return m;
}

struct Futam {
  std::string kezd, vege;
  int32_t allapot;
  bool operator==(const Futam&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Futam& f) {
  return o << "{" << f.kezd << ", " << f.vege << ", " << f.allapot << "}";
}
}  // namespace

class KiesoIdoTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    KIESOMUNfile.Assign(SajatPeldanyFajl("KIESOMUN.DTA"));
    for (int ho = 1; ho <= 12; ++ho) honapok[ho] = {};
  }
  void Kiir(const std::string& mappa) {
    for (const auto& [ho, rekordok] : honapok) {
      std::vector<uint8_t> b;
      for (const auto& r : rekordok) b.insert(b.end(), r.begin(), r.end());
      kit::WriteBytes(mappa + "/HMID" + HoSzoveg(ho) + ".DTA", b);
    }
  }
  std::vector<Futam> Futamok() {
    std::vector<Futam> f;
    const auto b = kit::ReadBytes(SajatPeldanyFajl("KIESOMUN.DTA"));
    for (size_t i = 0; i + 28 <= b.size(); i += 28)
      f.push_back({rec::GetText(&b[i], 10), rec::GetText(&b[i + 11], 10), rec::GetI32(&b[i + 24])});
    return f;
  }
  std::map<int, std::vector<std::vector<uint8_t>>> honapok;
};

TEST_F(KiesoIdoTest, RunsOfOneStatusBecomeOneRecordEach) {
  honapok[3].push_back(Munkaido(3, 5, 1, 1, Napok(1, 9, 1, Napok(10, 20, 7, Napok(21, 31, 1)))));
  honapok[3].push_back(Munkaido(3, 6, 1, 1, Napok(1, 31, 2)));   // another employee
  honapok[3].push_back(Munkaido(3, 5, 1, 0, Napok(1, 31, 3)));   // not tied to a calculation
  Kiir(HelyiEvUtvonal());
  KiesoIdoGyujtes(5, 1, true);
  EXPECT_EQ(Futamok(), (std::vector<Futam>{{"2015.03.01", "2015.03.09", 1},
                                           {"2015.03.10", "2015.03.20", 7},
                                           {"2015.03.21", "2015.03.31", 1}}));
  // The record's bytes: two texts of 10 and the status, the gap zero.
  const auto b = kit::ReadBytes(SajatPeldanyFajl("KIESOMUN.DTA"));
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 28),
            kit::Image(28, {{0, TextBytes("2015.03.01")}, {11, TextBytes("2015.03.09")}, {24, I32Bytes(1)}}));

  // Without rewriting, a second call appends the same runs again.
  KiesoIdoGyujtes(5, 1, false);
  EXPECT_EQ(Futamok().size(), 6u);
  KiesoIdoGyujtes(5, 1, true);
  EXPECT_EQ(Futamok().size(), 3u);
}

TEST_F(KiesoIdoTest, ARunIsSplitAtTheMonthsEnd) {
  honapok[4].push_back(Munkaido(4, 5, 1, 1, Napok(1, 27, 1, Napok(28, 30, 7))));
  honapok[5].push_back(Munkaido(5, 5, 1, 1, Napok(1, 5, 7, Napok(6, 31, 1))));
  Kiir(HelyiEvUtvonal());
  KiesoIdoGyujtes(5, 1, true);
  EXPECT_EQ(Futamok(), (std::vector<Futam>{{"2015.04.01", "2015.04.27", 1},
                                           {"2015.04.28", "2015.04.30", 7},
                                           {"2015.05.01", "2015.05.05", 7},
                                           {"2015.05.06", "2015.05.31", 1}}));
}

// Two relationships in one month: the empty slots after the first record's last day open a run
// of status 0, written when the second record's days begin.
TEST_F(KiesoIdoTest, TwoRelationshipsOfOneMonthAreSeparatedByAnEmptyRun) {
  honapok[6].push_back(Munkaido(6, 5, 1, 1, Napok(1, 30, 1)));
  honapok[6].push_back(Munkaido(6, 5, 2, 1, Napok(1, 30, 2)));
  Kiir(HelyiEvUtvonal());
  KiesoIdoGyujtes(5, 0, true);
  EXPECT_EQ(Futamok(), (std::vector<Futam>{{"2015.06.01", "2015.06.30", 1},
                                           {"2015.06.00", "2015.06.30", 0},
                                           {"2015.06.01", "2015.06.30", 2}}));

  // Grouped: only the relationships of the grouping file take part.
  std::vector<uint8_t> egybe(408, 0);
  rec::PutI32(&egybe[4], 2);
  kit::WriteBytes(SajatPeldanyUtvonal(platform::os::Join(HelyiCegUtvonal(), "egybeJV.dta")), egybe);
  KiesoIdoEgybeJV(5, 0, true);
  EXPECT_EQ(Futamok(), (std::vector<Futam>{{"2015.06.01", "2015.06.30", 2}}));
}

TEST_F(KiesoIdoTest, MissingMonthsFailThisYearAndAreSkippedLastYear) {
  honapok.erase(12);
  Kiir(HelyiEvUtvonal());
  EXPECT_THROW(KiesoIdoGyujtes(5, 1, true), IoError);

  // Last year: the working folder's files, only those that exist.
  const std::string elozo = CegUtvonal() + "/2014";
  std::filesystem::create_directories(elozo);
  honapok.clear();
  honapok[2].push_back(Munkaido(2, 5, 1, 1, Napok(1, 28, 6)));
  Kiir(elozo);
  KiesoIdoElozoEv(5, 1);
  // The 2014 grid is laid out as 2015's here; only the dates' year and the runs matter.
  EXPECT_EQ(Futamok(), (std::vector<Futam>{{"2014.02.01", "2014.02.28", 6}}));
}

// The runs of every relationship in one pass are those collected for each on its own.
TEST_F(KiesoIdoTest, RunsOfEveryRelationshipAtOnceMatchEachCollectedAlone) {
  honapok[3].push_back(Munkaido(3, 5, 1, 1, Napok(1, 9, 1, Napok(10, 20, 7, Napok(21, 31, 1)))));
  honapok[3].push_back(Munkaido(3, 6, 1, 1, Napok(1, 31, 2)));
  honapok[3].push_back(Munkaido(3, 5, 2, 1, Napok(1, 31, 3)));
  honapok[3].push_back(Munkaido(3, 5, 1, 2, Napok(1, 31, 5)));  // a second calculation of the month
  honapok[3].push_back(Munkaido(3, 7, 1, 0, Napok(1, 31, 3)));  // not tied to a calculation
  honapok[4].push_back(Munkaido(4, 5, 1, 1, Napok(1, 27, 1, Napok(28, 30, 7))));
  // Leave at the end of one calculation's record, going on into the next one's.
  honapok[5].push_back(Munkaido(5, 8, 1, 1, Napok(1, 28, 1, Napok(29, 31, 2))));
  honapok[5].push_back(Munkaido(5, 8, 1, 2, Napok(1, 2, 2, Napok(3, 31, 1))));
  Kiir(HelyiEvUtvonal());
  const auto mind = KiesoIdokJogviszonyonkent();
  EXPECT_EQ(mind.size(), 4u);
  for (auto [ssz, jvssz] : {std::pair{5, 1}, std::pair{5, 2}, std::pair{6, 1}, std::pair{8, 1}}) {
    SCOPED_TRACE(std::to_string(ssz) + "/" + std::to_string(jvssz));
    KiesoIdoGyujtes(ssz, jvssz, true);
    std::vector<Futam> egyben;
    for (const auto& r : mind.at({ssz, jvssz})) egyben.push_back({r.kezd, r.vege, r.allapot});
    EXPECT_EQ(egyben, Futamok());
  }
  // A choice of statuses keeps those runs alone, and only the relationships that have one.
  const auto szabadsag = KiesoIdokJogviszonyonkent([](int32_t allapot) { return allapot == 2 || allapot == 3; });
  std::map<std::pair<int32_t, int32_t>, std::vector<Futam>> vart, kapott;
  for (const auto& [kulcs, futamok] : mind)
    for (const auto& r : futamok)
      if (r.allapot == 2 || r.allapot == 3) vart[kulcs].push_back({r.kezd, r.vege, r.allapot});
  for (const auto& [kulcs, futamok] : szabadsag)
    for (const auto& r : futamok) kapott[kulcs].push_back({r.kezd, r.vege, r.allapot});
  EXPECT_EQ(szabadsag.size(), 3u);
  EXPECT_EQ(kapott, vart);
}

// A relationship with a chosen day in one of its records keeps its other records of the month
// too, wherever they lie in the file and whichever order their calculations came in: its runs
// are those of every run filtered, also across a month long enough to fill several read blocks.
TEST_F(KiesoIdoTest, AChoiceOfStatusesReadsEveryRecordOfARelationshipThatHasOne) {
  const auto valasztott = [](int32_t allapot) { return allapot == 2 || allapot == 3; };
  for (int32_t ssz = 1; ssz <= 120; ++ssz) {
    // Every tenth employee: leave in a later calculation, after a record with no leave that sits
    // among the others'; every seventh: a record of no calculation, never counted.
    honapok[6].push_back(Munkaido(6, ssz, 1, 1, Napok(1, 28, 1, Napok(29, 30, ssz % 10 == 0 ? 5 : 1))));
    if (ssz % 7 == 0) honapok[6].push_back(Munkaido(6, ssz, 1, 0, Napok(1, 30, 2)));
  }
  for (int32_t ssz = 10; ssz <= 120; ssz += 10)
    honapok[6].push_back(Munkaido(6, ssz, 1, 2, Napok(1, 3, 5, Napok(4, 9, ssz % 20 ? 2 : 3, Napok(10, 30, 1)))));
  Kiir(HelyiEvUtvonal());
  const auto mind = KiesoIdokJogviszonyonkent();
  std::map<std::pair<int32_t, int32_t>, std::vector<Futam>> vart, kapott;
  for (const auto& [kulcs, futamok] : mind)
    for (const auto& r : futamok)
      if (valasztott(r.allapot)) vart[kulcs].push_back({r.kezd, r.vege, r.allapot});
  for (const auto& [kulcs, futamok] : KiesoIdokJogviszonyonkent(valasztott))
    for (const auto& r : futamok) kapott[kulcs].push_back({r.kezd, r.vege, r.allapot});
  EXPECT_EQ(kapott.size(), 12u);
  EXPECT_EQ(kapott, vart);
  EXPECT_EQ(kapott.at({20, 1}), (std::vector<Futam>{{"2015.06.04", "2015.06.09", 3}}));
}

// A choice that takes the empty status too: a record without such a day (every cell of its grid
// with a status) still ends the run that the next record's empty days begin.
TEST_F(KiesoIdoTest, AChoiceWithTheEmptyStatusSeesTheRecordBeforeIt) {
  const auto valasztott = [](int32_t allapot) { return allapot == 0 || allapot == 2; };
  std::vector<uint8_t> tele = Munkaido(6, 4, 1, 1, Napok(1, 30, 1));
  for (size_t k = 0; k < 42; ++k) rec::PutI32(&tele[28 + 8 * k], 1);
  honapok[6].push_back(tele);
  honapok[6].push_back(Munkaido(6, 3, 1, 1, Napok(1, 30, 1)));
  honapok[6].push_back(Munkaido(6, 4, 1, 2, Napok(5, 9, 2)));
  Kiir(HelyiEvUtvonal());
  std::vector<Futam> vart, kapott;
  for (const auto& r : KiesoIdokJogviszonyonkent().at({4, 1}))
    if (valasztott(r.allapot)) vart.push_back({r.kezd, r.vege, r.allapot});
  for (const auto& r : KiesoIdokJogviszonyonkent(valasztott).at({4, 1})) kapott.push_back({r.kezd, r.vege, r.allapot});
  EXPECT_EQ(kapott, vart);
  ASSERT_FALSE(kapott.empty());
  EXPECT_EQ(kapott.front().allapot, 0);
}
