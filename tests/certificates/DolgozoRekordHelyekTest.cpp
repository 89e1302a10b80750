#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "certificates/common/KilepoAdatok.h"
#include "core/files/IoError.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "payroll/Rekordok.h"

namespace {

BJtype Eredmeny(int32_t ssz, int32_t hanyadik) {
  BJtype r;
  r.ssz = ssz;
  r.jvssz = 1;
  r.hanyadik = hanyadik;
  r.brutto = 1000.0 * ssz + hanyadik;
  r.rogznev = "Rögzítő " + std::to_string(hanyadik);
  return r;
}

// What the file holds of the employee, in file order, as "hanyadik" numbers.
std::vector<int32_t> Fajlban(const std::string& ut, int32_t ssz) {
  std::vector<int32_t> v;
  for (const BJtype& r : kit::ReadRecords<BJtype>(ut))
    if (r.ssz == ssz) v.push_back(r.hanyadik);
  return v;
}

struct Eset {
  const char* nev;
  std::function<void()> valtozas;
  bool kezdeti = false;  // the file as it was at the start is read
};

// What may happen to the file `ut` holding `eredeti` while a reader has it open: changes made in
// place, or another file put in its place, or its removal; `regi` holds `eredeti` too.
std::vector<Eset> Valtozasok(const std::string& ut, const std::string& regi, const std::vector<BJtype>& eredeti) {
  kit::WriteRecords(regi, eredeti);
  const int32_t n = static_cast<int32_t>(eredeti.size());
  return {
      {"unchanged", [] {}},
      {"appended",
       [=] {
         auto v = eredeti;
         v.push_back(Eredmeny(2, n + 1));
         v.push_back(Eredmeny(4, n + 2));
         kit::WriteRecords(ut, v);
       }},
      {"first removed, the rest shifted",
       [=] { kit::WriteRecords(ut, std::vector<BJtype>(eredeti.begin() + 1, eredeti.end())); }},
      {"two swapped in place",
       [=] {
         auto v = eredeti;
         std::swap(v[1], v[2]);
         kit::WriteRecords(ut, v);
       }},
      {"another file renamed over it",
       [=] {
         kit::WriteRecords(ut + ".uj", std::vector<BJtype>{Eredmeny(2, 8), Eredmeny(1, 9), Eredmeny(2, 10)});
         std::filesystem::rename(ut + ".uj", ut);
       },
       true},
      {"removed", [=] { std::filesystem::remove(ut); }, true},
  };
}

class DolgozoRekordHelyekTest : public kit::TestEnv {};

// An employee's records are what the open file holds when they are asked for, whatever was done
// to it in place after it was indexed; a file put in its place, or its removal, leaves the reader
// with the file it started from.
TEST_F(DolgozoRekordHelyekTest, ReadsWhatTheFileHoldsAfterAnyChange) {
  const std::string ut = home + "/BERJ01.DTA", regi = home + "/BERJ01.REGI";
  const std::vector<BJtype> eredeti{Eredmeny(1, 1), Eredmeny(1, 2), Eredmeny(2, 3), Eredmeny(3, 4), Eredmeny(2, 5)};
  const std::vector<Eset> esetek = Valtozasok(ut, regi, eredeti);
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords(ut, eredeti);
    DolgozoRekordHelyek h(ut, BJtype::kSize);
    EXPECT_EQ(h.Olvas<BJtype>(2).size(), 2u);
    e.valtozas();
    for (int32_t ssz = 1; ssz <= 4; ++ssz) {
      std::vector<int32_t> olvasott;
      for (const BJtype& r : h.Olvas<BJtype>(ssz)) {
        olvasott.push_back(r.hanyadik);
        EXPECT_EQ(r.ssz, ssz);
        EXPECT_EQ(r.brutto, 1000.0 * ssz + r.hanyadik);
        EXPECT_EQ(r.rogznev, "Rögzítő " + std::to_string(r.hanyadik));
      }
      EXPECT_EQ(olvasott, Fajlban(e.kezdeti ? regi : ut, ssz)) << "employee " << ssz;
    }
  }
}

// A local copy's stamp kept for the run: a copy renamed over it leaves the run with what it
// started from, records moved in place are still found, and a copy emptied in place (a refresh
// that failed) stops the look-up instead of answering that the employee has nothing.
TEST_F(DolgozoRekordHelyekTest, AKeptStampStillNeverAnswersWrong) {
  const std::string ut = home + "/BERJ03.DTA";
  const std::vector<BJtype> eredeti{Eredmeny(1, 1), Eredmeny(1, 2), Eredmeny(2, 3), Eredmeny(3, 4), Eredmeny(2, 5)};
  struct Eset {
    const char* nev;
    std::function<void()> valtozas;
    std::vector<std::vector<int32_t>> vart;  // employees 1..3; empty: the look-up fails
  };
  const std::vector<Eset> esetek{
      {"another copy renamed over it",
       [&] {
         kit::WriteRecords(ut + ".uj", std::vector<BJtype>{Eredmeny(2, 8)});
         std::filesystem::rename(ut + ".uj", ut);
       },
       {{1, 2}, {3, 5}, {4}}},
      {"first removed, the rest shifted in place",
       [&] { kit::WriteRecords(ut, std::vector<BJtype>(eredeti.begin() + 1, eredeti.end())); },
       {{2}, {3, 5}, {4}}},
      {"emptied in place", [&] { std::filesystem::resize_file(ut, 0); }, {}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords(ut, eredeti);
    DolgozoRekordHelyek h(ut, BJtype::kSize);
    h.BelyegMegtartasa();
    e.valtozas();
    if (e.vart.empty()) {
      EXPECT_THROW(h.Olvas<BJtype>(2), IoError);
      continue;
    }
    for (int32_t ssz = 1; ssz <= 3; ++ssz) {
      std::vector<int32_t> olvasott;
      for (const BJtype& r : h.Olvas<BJtype>(ssz)) olvasott.push_back(r.hanyadik);
      EXPECT_EQ(olvasott, e.vart[static_cast<size_t>(ssz - 1)]) << "employee " << ssz;
    }
  }
}

TEST_F(DolgozoRekordHelyekTest, AFileMissingAtTheStartHoldsNothing) {
  const std::string ut = home + "/BERJ02.DTA";
  DolgozoRekordHelyek h(ut, BJtype::kSize);
  kit::WriteRecords(ut, std::vector<BJtype>{Eredmeny(1, 1)});
  EXPECT_TRUE(h.Olvas<BJtype>(1).empty());
}

// A run over the office reads a file larger than the piece it reads at once, with second
// calculations appended at its end, in any order of employees, and gets each employee's records
// in file order; a change made in place during the run is seen at the next piece it reads, a
// file put in its place or removed leaves the run with the one it opened.
TEST_F(DolgozoRekordHelyekTest, ARunReadsTheFileInPiecesAndSeesAChangeAtTheNextPiece) {
  const std::string ut = home + "/BERJ03.DTA", regi = home + "/BERJ03.REGI";
  constexpr int32_t kDolgozok = 400;
  std::vector<BJtype> eredeti;
  int32_t n = 0;
  for (int32_t ssz = 1; ssz <= kDolgozok; ++ssz)
    for (int i = 0; i < 1 + ssz % 3; ++i) eredeti.push_back(Eredmeny(ssz, ++n));
  for (int32_t ssz = 7; ssz <= kDolgozok; ssz += 13) eredeti.push_back(Eredmeny(ssz, ++n));
  ASSERT_GT(eredeti.size() * BJtype::kSize, 2u * 256 * 1024);
  kit::WriteRecords(regi, eredeti);
  auto fajlban = [](const std::string& f) {
    std::map<int32_t, std::vector<int32_t>> m;
    for (const BJtype& r : kit::ReadRecords<BJtype>(f)) m[r.ssz].push_back(r.hanyadik);
    return m;
  };
  auto olvas = [](DolgozoRekordHelyek& h, int32_t ssz) {
    std::vector<int32_t> v;
    for (const BJtype& r : h.Olvas<BJtype>(ssz)) {
      EXPECT_EQ(r.ssz, ssz);
      EXPECT_EQ(r.brutto, 1000.0 * ssz + r.hanyadik);
      v.push_back(r.hanyadik);
    }
    return v;
  };
  std::vector<int32_t> novekvo(kDolgozok), csokkeno, kevert;
  std::iota(novekvo.begin(), novekvo.end(), 1);
  csokkeno.assign(novekvo.rbegin(), novekvo.rend());
  for (int32_t i = 0; i < kDolgozok; ++i) kevert.push_back(1 + (i * 149) % kDolgozok);
  const auto vart = fajlban(regi);
  for (const auto* sorrend : {&novekvo, &csokkeno, &kevert}) {
    kit::WriteRecords(ut, eredeti);
    DolgozoRekordHelyek h(ut, BJtype::kSize, DolgozoRekordHelyek::Mod::Futas);
    for (int32_t ssz : *sorrend) EXPECT_EQ(olvas(h, ssz), vart.at(ssz)) << "employee " << ssz;
    EXPECT_TRUE(olvas(h, kDolgozok + 1).empty());
  }

  for (const Eset& e : Valtozasok(ut, regi, eredeti)) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords(ut, eredeti);
    DolgozoRekordHelyek h(ut, BJtype::kSize, DolgozoRekordHelyek::Mod::Futas);
    EXPECT_EQ(olvas(h, 1), vart.at(1));
    e.valtozas();
    const auto most = fajlban(e.kezdeti ? regi : ut);
    // The last employee lies beyond the piece read: from there on the run reads what the file holds.
    for (int32_t ssz : csokkeno) {
      const auto m = most.find(ssz);
      EXPECT_EQ(olvas(h, ssz), m == most.end() ? std::vector<int32_t>{} : m->second) << "employee " << ssz;
    }
  }
}

}  // namespace
