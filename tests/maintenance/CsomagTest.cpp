#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "maintenance/backup/Csomag.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace {

using Bajtok = std::vector<uint8_t>;

Bajtok Ismetles(uint8_t b, size_t n) { return Bajtok(n, b); }
Bajtok Osszefuz(std::initializer_list<Bajtok> reszek) {
  Bajtok ki;
  for (const Bajtok& r : reszek) ki.insert(ki.end(), r.begin(), r.end());
  return ki;
}

Bajtok Kodolt(const Bajtok& be) {
  std::string ki;
  for (size_t p = 0; p < be.size(); p += kCsomagBlokk)
    CsomagBlokkKodolas(std::string_view(reinterpret_cast<const char*>(be.data()) + p, std::min(kCsomagBlokk, be.size() - p)), ki);
  return Bajtok(ki.begin(), ki.end());
}

TEST(CsomagKod, RunsAreCodedByTheRulesOfThePackage) {
  struct Case {
    const char* name;
    Bajtok be;
    Bajtok ki;
  } cases[] = {
      {"four equal bytes stay literal", Ismetles(0x41, 4), {0x41, 0x41, 0x41, 0x41}},
      {"five become an escape", Ismetles(0x41, 5), {0xFB, 0x41, 0x05, 0x00}},
      {"a lone escape byte is escaped", {0xFB}, {0xFB, 0xFB, 0x01, 0x00}},
      {"three escape bytes", Ismetles(0xFB, 3), {0xFB, 0xFB, 0x03, 0x00}},
      {"six escape bytes", Ismetles(0xFB, 6), {0xFB, 0xFB, 0x06, 0x00}},
      {"the count is low byte first", Ismetles(0x41, 300), {0xFB, 0x41, 0x2C, 0x01}},
      {"a run is cut at the 64,000-byte block", Ismetles(0x00, 70000),
       {0xFB, 0x00, 0x00, 0xFA, 0xFB, 0x00, 0x70, 0x17}},
      {"mixed", {0x01, 0x02, 0x02, 0xFB, 0xFB, 0x03}, {0x01, 0x02, 0x02, 0xFB, 0xFB, 0x02, 0x00, 0x03}},
      {"nothing", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Kodolt(c.be), c.ki);
  }
}

TEST(CsomagKod, OnlyTheLastThreeCharactersAreReplaced) {
  EXPECT_EQ(UtolsoHaromCsere("W\\C\\2015\\DOLGOZOK.DTA", "DCF"), "W\\C\\2015\\DOLGOZOK.DCF");
  EXPECT_EQ(UtolsoHaromCsere("P\\rendinfo.txt", "DCF"), "P\\rendinfo.DCF");
  EXPECT_EQ(UtolsoHaromCsere("AUTOMENT\\BERD03.007", "DCF"), "AUTOMENT\\BERD03.DCF");
  EXPECT_EQ(UtolsoHaromCsere("M29figyelm.DCF", "DTA"), "M29figyelm.DTA");
}

class CsomagTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    csomag = W + "/CSOMAG.DCF";
    cel = W + "/cel";
    platform::os::MakeDir(cel);
    kijelzo.sor = [this](const std::string& s) { lista.push_back(s); };
    kijelzo.uzenet = [this](const std::string& s) { uzenetek.push_back(s); };
  }
  // The entry's head as it must be written for the file `ut` of `n` bytes.
  Bajtok Fej(const std::string& ut, size_t teljes, size_t tom, uint8_t x) {
    std::string nev = UtolsoHaromCsere(ut, "DCF");
    for (char& c : nev)
      if (c == '/') c = '\\';
    Bajtok b{static_cast<uint8_t>(nev.size())};
    b.insert(b.end(), nev.begin(), nev.end());
    for (size_t v : {teljes, tom}) {
      b.push_back(static_cast<uint8_t>(v >> 16));
      b.push_back(static_cast<uint8_t>(v >> 8));
      b.push_back(static_cast<uint8_t>(v));
    }
    b.push_back(x);
    return b;
  }
  std::string csomag, cel;
  CsomagKijelzo kijelzo;
  std::vector<std::string> lista, uzenetek;
};

TEST_F(CsomagTest, AnEntryIsItsHeadAndItsPackedBytes) {
  const std::string a = W + "/ADAT.DTA";
  kit::WriteBytes(a, {0x41, 0x41, 0x41, 0x41, 0x41, 0x07});
  ASSERT_TRUE(OsszePakol(csomag, a, kijelzo));
  // check byte: 41 xor'd five times is 41, then 07 gives 46
  EXPECT_EQ(kit::ReadBytes(csomag), Osszefuz({Fej(a, 6, 5, 0x46), {0xFB, 0x41, 0x05, 0x00, 0x07}}));
  EXPECT_EQ(lista, std::vector<std::string>{a});

  // An empty file: both sizes 0, check byte 0, no data; appended after the first entry.
  const std::string ures = W + "/URES.DTA";
  kit::WriteBytes(ures, {});
  ASSERT_TRUE(OsszePakol(csomag, ures, kijelzo));
  EXPECT_EQ(kit::ReadBytes(csomag),
            Osszefuz({Fej(a, 6, 5, 0x46), {0xFB, 0x41, 0x05, 0x00, 0x07}, Fej(ures, 0, 0, 0)}));

  // A file that is not there leaves no entry.
  const Bajtok elotte = kit::ReadBytes(csomag);
  EXPECT_FALSE(OsszePakol(csomag, W + "/NINCS.DTA", kijelzo));
  EXPECT_EQ(kit::ReadBytes(csomag), elotte);
}

TEST_F(CsomagTest, APathTooLongForTheLengthByteKeepsItsEnd) {
  const std::string nev = std::string(240, 'A') + ".DTA";
  kit::WriteBytes(W + "/" + nev, {1});
  ASSERT_TRUE(OsszePakol(csomag, W + "/" + nev, kijelzo));
  const Bajtok b = kit::ReadBytes(csomag);
  ASSERT_EQ(b[0], 255);
  std::string teljes = W + "/" + nev.substr(0, nev.size() - 3) + "DCF";
  std::replace(teljes.begin(), teljes.end(), '/', '\\');
  EXPECT_EQ(std::string(b.begin() + 1, b.begin() + 256), teljes.substr(teljes.size() - 255));
  ASSERT_TRUE(SzetPakol(csomag, cel, kijelzo));
  EXPECT_EQ(kit::ReadBytes(cel + "/" + nev), Bajtok{1});
}

TEST_F(CsomagTest, SizesAreThreeBytesMostSignificantFirst) {
  const std::string a = W + "/NAGY.DTA";
  Bajtok adat(200000);
  for (size_t i = 0; i < adat.size(); ++i) adat[i] = static_cast<uint8_t>(i * 7 % 251);
  kit::WriteBytes(a, adat);
  ASSERT_TRUE(OsszePakol(csomag, a, kijelzo));
  const Bajtok b = kit::ReadBytes(csomag);
  const size_t n = b[0];
  EXPECT_EQ((Bajtok{b[1 + n], b[2 + n], b[3 + n]}), (Bajtok{0x03, 0x0D, 0x40}));
}

TEST_F(CsomagTest, WhatIsPackedComesBackAsDtaInTheTargetFolder) {
  Bajtok nagy = Osszefuz({Ismetles(0xFB, 70001), {1, 2, 3}, Ismetles(0x00, 130000), Ismetles(0x41, 4)});
  // An escape token lands on every possible offset of the 64,000-byte read blocks.
  Bajtok vegyes;
  for (int i = 0; i < 90000; ++i) vegyes.push_back(static_cast<uint8_t>(i % 3 == 0 ? 0xFB : i % 256));
  struct F {
    std::string ut;
    Bajtok adat;
    std::string vissza;
  } fajlok[] = {
      {P + "/rendinfo.txt", {'s', 'o', 'r', '\r', '\n'}, "rendinfo.DTA"},
      {W + "/M29figyelm.dta", {}, "M29figyelm.DTA"},
      {W + "/NAGY.DTA", nagy, "NAGY.DTA"},
      {W + "/VEGYES.DTA", vegyes, "VEGYES.DTA"},
  };
  for (const F& f : fajlok) {
    kit::WriteBytes(f.ut, f.adat);
    ASSERT_TRUE(OsszePakol(csomag, f.ut, kijelzo));
  }
  lista.clear();
  ASSERT_TRUE(SzetPakol(csomag, cel, kijelzo));
  for (const F& f : fajlok) {
    SCOPED_TRACE(f.vissza);
    EXPECT_EQ(kit::ReadBytes(cel + "/" + f.vissza), f.adat);
  }
  EXPECT_EQ(platform::os::ListDir(cel).size(), 4u) << "no packed temporary file is left";
  EXPECT_TRUE(uzenetek.empty());
  ASSERT_GE(lista.size(), 4u);
  EXPECT_EQ(lista[3], cel + "/rendinfo.DCF 5 byte");
  EXPECT_EQ(lista[lista.size() - 2], "Befejeztem a kicsomagolást.");
}

TEST_F(CsomagTest, ADamagedEntryIsToldOnceAndTheOthersStillComeBack) {
  const std::string a = W + "/ELSO.DTA", b = W + "/MASIK.DTA";
  kit::WriteBytes(a, {1, 2, 3, 4});
  kit::WriteBytes(b, {9, 9});
  ASSERT_TRUE(OsszePakol(csomag, a, kijelzo));
  ASSERT_TRUE(OsszePakol(csomag, b, kijelzo));
  Bajtok cs = kit::ReadBytes(csomag);
  const size_t adat = Fej(a, 4, 4, 0).size();
  cs[adat + 1] = 0x22;  // the second data byte of ELSO.DTA
  kit::WriteBytes(csomag, cs);

  EXPECT_FALSE(SzetPakol(csomag, cel, kijelzo));
  EXPECT_EQ(uzenetek, std::vector<std::string>{"Ellenőrző összeg hiba"});
  EXPECT_EQ(kit::ReadBytes(cel + "/ELSO.DTA"), (Bajtok{1, 0x22, 3, 4}));
  EXPECT_EQ(kit::ReadBytes(cel + "/MASIK.DTA"), (Bajtok{9, 9}));
  ASSERT_GE(lista.size(), 3u);
  EXPECT_EQ(lista[lista.size() - 3], "Befejeztem a kicsomagolást.");
  EXPECT_EQ(lista[lista.size() - 2], "*** A visszatöltés közben hiba történt. ***");
  EXPECT_EQ(lista.back(), "");
}

TEST_F(CsomagTest, AnAppendThatCannotLookAtThePackageLeavesItAsItWas) {
  const std::string a = W + "/ELSO.DTA", b = W + "/MASIK.DTA";
  kit::WriteBytes(a, {1, 2, 3, 4});
  kit::WriteBytes(b, {9, 9});
  ASSERT_TRUE(OsszePakol(csomag, a, kijelzo));
  const Bajtok elotte = kit::ReadBytes(csomag);
  for (auto op : {platform::os::Op::Stat, platform::os::Op::Seek, platform::os::Op::Read, platform::os::Op::Lock}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::to_string(static_cast<int>(op)) + " #" + std::to_string(n));
      platform::os::FailNthCall(op, n, EIO);
      bool hiba = false;
      try {
        OsszePakol(csomag, b, kijelzo);
      } catch (const IoError&) {
        hiba = true;
      }
      platform::os::ClearFaults();
      const Bajtok most = kit::ReadBytes(csomag);
      kit::WriteBytes(csomag, elotte);
      if (!hiba) {
        EXPECT_GT(most.size(), elotte.size());
        break;
      }
      EXPECT_EQ(most, elotte);
    }
  }
}

TEST_F(CsomagTest, AMissingPackageIsToldInTheList) {
  EXPECT_FALSE(SzetPakol(W + "/NINCS.DCF", cel, kijelzo));
  EXPECT_EQ(lista, (std::vector<std::string>{"", "Megkezdem a kicsomagolást...", "", "", "Nincs lemez azonosító!",
                                             "*** A művelet megszakítva! ***", ""}));

  // A package held elsewhere for a moment: asked, and "Nem" tries again.
  kit::WriteBytes(csomag, {});
  std::vector<std::string> kerdesek;
  kijelzo.kerdes = [&](const std::string& k) {
    kerdesek.push_back(k);
    return false;
  };
  platform::os::FailNthCall(platform::os::Op::Open, 1, EACCES);
  EXPECT_TRUE(SzetPakol(csomag, cel, kijelzo));
  platform::os::ClearFaults();
  EXPECT_EQ(kerdesek, std::vector<std::string>{"Nyitási hiba: 5 hibakód. Megszakítsam?"});
}

}  // namespace
