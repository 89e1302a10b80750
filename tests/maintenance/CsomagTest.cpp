#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "kit/TestEnv.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backup/Csomag.h"
#include "maintenance/backup/MentesKotetek.h"
#include "platform/Alairas.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace os = platform::os;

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
  // ELSO.DTA (1 2 3 4) and MASIK.DTA (9 9) packed in the order given (true: ELSO), the first
  // entry's second data byte then made 22: the first ELSO.DTA is damaged.
  void ElsoSerultCsomag(const std::vector<bool>& elsok) {
    const std::string a = W + "/ELSO.DTA", b = W + "/MASIK.DTA";
    kit::WriteBytes(a, {1, 2, 3, 4});
    kit::WriteBytes(b, {9, 9});
    for (bool elso : elsok) ASSERT_TRUE(OsszePakol(csomag, elso ? a : b, kijelzo));
    Bajtok cs = kit::ReadBytes(csomag);
    cs[Fej(a, 4, 4, 0).size() + 1] = 0x22;
    kit::WriteBytes(csomag, cs);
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
  EXPECT_EQ(lista[3], cel + "/" + fajlok[0].vissza + " 5 byte") << "named as the file lies on the disk";
  EXPECT_EQ(lista[lista.size() - 2], "Befejeztem a kicsomagolást.");
}

TEST_F(CsomagTest, ADamagedEntryIsToldOnceAndTheOthersStillComeBack) {
  ElsoSerultCsomag({true, false});

  EXPECT_FALSE(SzetPakol(csomag, cel, kijelzo));
  EXPECT_EQ(uzenetek, std::vector<std::string>{"Ellenőrző összeg hiba"});
  EXPECT_EQ(kit::ReadBytes(cel + "/ELSO.DTA"), (Bajtok{1, 0x22, 3, 4}));
  EXPECT_EQ(kit::ReadBytes(cel + "/MASIK.DTA"), (Bajtok{9, 9}));
  ASSERT_GE(lista.size(), 3u);
  EXPECT_EQ(lista[lista.size() - 3], "Befejeztem a kicsomagolást.");
  EXPECT_EQ(lista[lista.size() - 2], "*** A visszatöltés közben hiba történt. ***");
  EXPECT_EQ(lista.back(), "");
}

// Unpacked whole or not at all (as a company restore does), the same damage is refused before a
// file is written, also when a whole entry of the name comes later and would replace it.
TEST_F(CsomagTest, AWholeOrNothingUnpackRefusesADamagedEntryBeforeWritingAnything) {
  ElsoSerultCsomag({true, false, true});
  kit::WriteBytes(cel + "/MASIK.DTA", {7});
  const kit::FolderSnapshot folder = kit::TakeSnapshot({cel});

  try {
    SzetPakol(csomag, cel, kijelzo, {}, nullptr, {}, true);
    ADD_FAILURE() << "a damaged entry came back";
  } catch (const CsomagSerult& e) {
    EXPECT_EQ(std::string(e.what()), "a(z) ELSO.DCF bejegyzés adatai nem egyeznek a méretével vagy az ellenőrző összegével");
  }
  EXPECT_EQ(kit::SnapshotDifference(folder, kit::TakeSnapshot({cel})), "");
  EXPECT_TRUE(uzenetek.empty());

  // Unpacked as before, the later entry wins and the damage is told.
  EXPECT_FALSE(SzetPakol(csomag, cel, kijelzo));
  EXPECT_EQ(uzenetek, std::vector<std::string>{"Ellenőrző összeg hiba"});
  EXPECT_EQ(kit::ReadBytes(cel + "/ELSO.DTA"), (Bajtok{1, 2, 3, 4}));
  EXPECT_EQ(kit::ReadBytes(cel + "/MASIK.DTA"), (Bajtok{9, 9}));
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

// A reader written to the package format as it is documented, the way an older installation
// restores: entry by entry, the name cut after its last "\\", the packed bytes copied into that
// name in the target folder and expanded whole into the name with "DTA" as its last three
// characters. A name that cannot be created stops it ("… nem bontható ki."); a check byte that
// differs is told and the file stays. `tovabb`: goes on after a refused entry, as a reader that
// looks at every head first and restores the rest does.
struct RegiOlvasas {
  std::vector<std::string> uzenetek;
  bool megszakadt = false;
};
RegiOlvasas RegiOlvaso(const std::string& csomag, const std::string& hova, bool tovabb = false) {
  RegiOlvasas r;
  const Bajtok b = kit::ReadBytes(csomag);
  auto harom = [&b](size_t p) { return size_t{b[p]} << 16 | size_t{b[p + 1]} << 8 | b[p + 2]; };
  for (size_t p = 0; p < b.size();) {
    const size_t n = b[p];
    std::string nev(b.begin() + static_cast<long>(p) + 1, b.begin() + static_cast<long>(p + 1 + n));
    p += 1 + n;
    const size_t tom = harom(p + 3);
    const uint8_t x = b[p + 6];
    p += 7;
    nev = nev.substr(nev.find_last_of('\\') + 1);
    const std::string dcf = hova + "/" + nev;
    {
      std::ofstream f(os::ToSystemPath(dcf), std::ios::binary | std::ios::trunc);
      if (!f) {
        r.uzenetek.push_back(dcf + " nem bontható ki.");
        if (!tovabb) {
          r.megszakadt = true;
          return r;
        }
        p += tom;
        continue;
      }
      f.write(reinterpret_cast<const char*>(b.data() + p), static_cast<std::streamsize>(tom));
    }
    p += tom;
    const Bajtok tomoritett = kit::ReadBytes(dcf);
    Bajtok ki;
    uint8_t cx = 0;
    for (size_t i = 0; i < tomoritett.size();) {
      if (tomoritett[i] != 0xFB) {
        ki.push_back(tomoritett[i]);
        cx ^= tomoritett[i++];
        continue;
      }
      const size_t db = tomoritett[i + 2] + 256u * tomoritett[i + 3];
      for (size_t k = 0; k < db; ++k) {
        ki.push_back(tomoritett[i + 1]);
        cx ^= tomoritett[i + 1];
      }
      i += 4;
    }
    kit::WriteBytes(hova + "/" + UtolsoHaromCsere(nev, "DTA"), ki);
    os::RemoveFile(dcf);
    if (cx != x) r.uzenetek.push_back("Ellenőrző összeg hiba");
  }
  return r;
}

// Files the 3-byte sizes cannot describe: one larger than 16,777,215 bytes, and one within that
// whose packed form is larger (every other byte a lone escape byte, four bytes each).
Bajtok TulNagy() {
  Bajtok b(kCsomagMaxHossz + 70001);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i % 1000 == 0 ? 0xFB : i * 7 % 251);
  return b;
}
Bajtok TulNagyraPakolodo() {
  Bajtok b(7000000);
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i % 2 ? i % 200 : 0xFB);
  return b;
}

TEST_F(CsomagTest, AFileTheHeadCannotDescribeIsAChainThatComesBackWhole) {
  struct Case {
    const char* name;
    Bajtok adat;
    size_t darabok;
  } cases[] = {{"over 16,777,215 bytes", TulNagy(), 2}, {"packs to over 16,777,215 bytes", TulNagyraPakolodo(), 2}};
  const std::string a = W + "/ELSO.DTA", nagy = W + "/BERD05.DTA", c = W + "/UTOLSO.DTA";
  kit::WriteBytes(a, {1, 1, 1, 1, 1, 2});
  kit::WriteBytes(c, {3});
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    os::RemoveFile(csomag);
    for (const std::string& f : os::ListDir(cel)) os::RemoveFile(cel + "/" + f);
    lista.clear();
    kit::WriteBytes(nagy, cs.adat);
    for (const std::string& f : {a, nagy, c}) ASSERT_TRUE(OsszePakol(csomag, f, kijelzo));

    // The files within the sizes keep their entries byte for byte; the large one begins with the
    // chain's head: its name and a "\\", sizes 0 and 8, the whole file's check byte, the size.
    const Bajtok b = kit::ReadBytes(csomag);
    const Bajtok elso = Osszefuz({Fej(a, 6, 5, 0x03), {0xFB, 0x01, 0x05, 0x00, 0x02}});
    const Bajtok utolso = Osszefuz({Fej(c, 1, 1, 0x03), {0x03}});
    ASSERT_GT(b.size(), elso.size() + utolso.size());
    EXPECT_TRUE(std::equal(elso.begin(), elso.end(), b.begin()));
    EXPECT_TRUE(std::equal(utolso.begin(), utolso.end(), b.end() - static_cast<long>(utolso.size())));
    uint8_t x = 0;
    for (uint8_t v : cs.adat) x ^= v;
    Bajtok fej = Fej(nagy, 0, 8, x);
    fej.insert(fej.begin() + 1 + fej[0], '\\');
    ++fej[0];
    for (int k = 7; k >= 0; --k) fej.push_back(static_cast<uint8_t>(cs.adat.size() >> (8 * k)));
    EXPECT_TRUE(std::equal(fej.begin(), fej.end(), b.begin() + static_cast<long>(elso.size())));

    ASSERT_TRUE(SzetPakol(csomag, cel, kijelzo));
    EXPECT_TRUE(uzenetek.empty());
    EXPECT_EQ(kit::ReadBytes(cel + "/ELSO.DTA"), (Bajtok{1, 1, 1, 1, 1, 2}));
    EXPECT_TRUE(kit::ReadBytes(cel + "/BERD05.DTA") == cs.adat);
    EXPECT_EQ(kit::ReadBytes(cel + "/UTOLSO.DTA"), Bajtok{3});
    EXPECT_NE(std::find(lista.begin(), lista.end(), cel + "/BERD05.DTA " + std::to_string(cs.adat.size()) + " byte"),
              lista.end());

    // A reader of the documented format restores what comes before and stops at the chain with
    // the entry refused; one that goes on refuses every entry of the chain and, in step with the
    // heads, restores what follows. Neither leaves a file of the large one's name.
    for (const std::string& f : os::ListDir(cel)) os::RemoveFile(cel + "/" + f);
    const RegiOlvasas r = RegiOlvaso(csomag, cel);
    EXPECT_TRUE(r.megszakadt);
    EXPECT_EQ(r.uzenetek, std::vector<std::string>{cel + "/ nem bontható ki."});
    EXPECT_EQ(os::ListDir(cel), std::vector<std::string>{"ELSO.DTA"});
    EXPECT_EQ(kit::ReadBytes(cel + "/ELSO.DTA"), (Bajtok{1, 1, 1, 1, 1, 2}));
    const RegiOlvasas tovabb = RegiOlvaso(csomag, cel, true);
    EXPECT_EQ(tovabb.uzenetek, std::vector<std::string>(1 + cs.darabok, cel + "/ nem bontható ki."));
    std::vector<std::string> maradt = os::ListDir(cel);
    std::sort(maradt.begin(), maradt.end());
    EXPECT_EQ(maradt, (std::vector<std::string>{"ELSO.DTA", "UTOLSO.DTA"}));
    EXPECT_EQ(kit::ReadBytes(cel + "/UTOLSO.DTA"), Bajtok{3});
  }
}

// The same reader over files within the sizes gives them all back: it reads the format as written.
TEST_F(CsomagTest, TheDocumentedReaderRestoresFilesWithinTheSizes) {
  const Bajtok nagy = Osszefuz({Ismetles(0xFB, 70001), {1, 2, 3}, Ismetles(0x00, 130000), Ismetles(0x41, 4)});
  kit::WriteBytes(W + "/A.DTA", nagy);
  kit::WriteBytes(W + "/B.DTA", {});
  for (const char* f : {"/A.DTA", "/B.DTA"}) ASSERT_TRUE(OsszePakol(csomag, W + f, kijelzo));
  const RegiOlvasas r = RegiOlvaso(csomag, cel);
  EXPECT_FALSE(r.megszakadt);
  EXPECT_TRUE(r.uzenetek.empty());
  EXPECT_EQ(kit::ReadBytes(cel + "/A.DTA"), nagy);
  EXPECT_EQ(kit::ReadBytes(cel + "/B.DTA"), Bajtok{});
}

// A company package of this version read the way an older installation reads it: every entry
// comes back whole, the first one as a small text file of the digests, and this version's own
// restore takes it too.
TEST_F(CsomagTest, ACompanyPackageStillRestoresTheWayAnOlderReaderReadsIt) {
  MakeCompany("CEG1");
  AdatEv = "2015";
  // One employee and one relationship: whole records, as the restore takes nothing else.
  // Its texts empty: a restore would name a control byte in one.
  const Bajtok dolgozok = Osszefuz({Ismetles(0xFB, 3), {1, 0, 0}, Ismetles(0x00, 1138)});
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), dolgozok);
  kit::WriteBytes(EvFajl("JOGVISZ.DTA"), Ismetles(0x41, 408));
  CegCsomagKeszitese(CegCsomagUtvonal(), kijelzo);
  const RegiOlvasas r = RegiOlvaso(CegCsomagUtvonal(), cel);
  EXPECT_FALSE(r.megszakadt);
  EXPECT_TRUE(r.uzenetek.empty()) << testing::PrintToString(r.uzenetek);
  EXPECT_EQ(kit::ReadBytes(cel + "/DOLGOZOK.DTA"), dolgozok);
  EXPECT_EQ(kit::ReadBytes(cel + "/JOGVISZ.DTA"), Ismetles(0x41, 408));
  std::string tartalom;
  for (const std::string& n : os::ListDir(cel))
    if (n.rfind("TARTALOM_0003_", 0) == 0) tartalom = kit::ReadText(cel + "/" + n);
  EXPECT_EQ(tartalom.substr(0, 9), "SHA-256\r\n");
  EXPECT_NE(tartalom.find(platform::Sha256Hex(std::string(dolgozok.begin(), dolgozok.end())).substr(0, 4) + " "),
            std::string::npos);
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), {});
  ASSERT_TRUE(CsomagVisszatoltese(CegCsomagUtvonal(), kijelzo));
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), dolgozok);
  EXPECT_TRUE(uzenetek.empty());
}

TEST_F(CsomagTest, ADamagedChainIsToldOrRefusedWhole) {
  const std::string a = W + "/ELSO.DTA", nagy = W + "/NAGY.DTA";
  kit::WriteBytes(a, {7});
  const Bajtok adat = TulNagyraPakolodo();
  kit::WriteBytes(nagy, adat);
  ASSERT_TRUE(OsszePakol(csomag, a, kijelzo));
  const size_t elso = kit::ReadBytes(csomag).size();
  ASSERT_TRUE(OsszePakol(csomag, nagy, kijelzo));
  const Bajtok jo = kit::ReadBytes(csomag);
  // The first piece's head follows the first entry and the chain's head with its 8 bytes.
  const size_t darab1Fej = elso + 1 + jo[elso] + 7 + 8;
  const size_t darab1 = darab1Fej + 1 + jo[darab1Fej] + 7;  // its packed data
  const size_t darab1Tom = size_t{jo[darab1 - 4]} << 16 | size_t{jo[darab1 - 3]} << 8 | jo[darab1 - 2];
  const size_t darab2 = darab1 + darab1Tom;
  // A complete entry of another name, where the second piece should be.
  Bajtok idegen = Fej(W + "/MAS.DTA", 1, 1, 9);
  idegen.push_back(9);

  struct Case {
    const char* name;
    Bajtok csomag;
    bool refused;  // an IoError, nothing unpacked
  } cases[] = {
      {"cut after the first piece", Bajtok(jo.begin(), jo.begin() + static_cast<long>(darab2)), true},
      {"another entry in place of a piece",
       Osszefuz({Bajtok(jo.begin(), jo.begin() + static_cast<long>(darab2)), idegen}), true},
      {"a byte of a piece changed", [&] {
         Bajtok b = jo;
         b[darab1 + 1] ^= 0x01;  // the file's first byte, a lone escape byte: FB FB 01 00 becomes FB FA 01 00
         return b;
       }(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uzenetek.clear();
    kit::WriteBytes(csomag, c.csomag);
    for (const std::string& f : os::ListDir(cel)) os::RemoveFile(cel + "/" + f);
    if (c.refused) {
      EXPECT_THROW(SzetPakol(csomag, cel, kijelzo), IoError);
      EXPECT_TRUE(os::ListDir(cel).empty());
    } else {
      EXPECT_FALSE(SzetPakol(csomag, cel, kijelzo));
      EXPECT_EQ(uzenetek, std::vector<std::string>{"Ellenőrző összeg hiba"});
    }
  }

  // A write failing inside the chain takes the package back to what it held.
  kit::WriteBytes(csomag, Bajtok(jo.begin(), jo.begin() + static_cast<long>(elso)));
  os::CutNthCall(os::Op::Write, 3, 100, ENOSPC);  // the chain's head, the first piece's, then its data
  EXPECT_THROW(OsszePakol(csomag, nagy, kijelzo), IoError);
  os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(csomag).size(), elso);
}

// Runs of every length a block can cut, of values that include the escape byte, from a fixed
// seed: the same bytes on every machine.
Bajtok Futamok(size_t n, uint32_t mag) {
  Bajtok b;
  b.reserve(n);
  uint32_t s = mag;
  auto veletlen = [&s] {
    s = s * 1103515245u + 12345u;
    return s >> 8;
  };
  static const uint8_t gyakori[] = {0x00, 0xFB, 0x41, 0xFF, 0x20};
  while (b.size() < n) {
    const uint32_t r = veletlen();
    const size_t hossz = std::min<size_t>(r % 256 == 0 ? veletlen() % 70000 + 1 : veletlen() % 7 + 1, n - b.size());
    b.insert(b.end(), hossz, r % 3 == 0 ? gyakori[veletlen() % 5] : static_cast<uint8_t>(veletlen()));
  }
  return b;
}

// A package is read by the maker's support and by older installations: for a fixed set of files
// (empty, small, runs across the 64,000-byte blocks, a file of the largest size one entry
// describes, one a byte larger, one that packs larger than that) it must stay byte for byte the
// package the packer has always written. Its digest was taken from that packer.
TEST_F(CsomagTest, APackageStaysByteForByteWhatThePackerHasAlwaysWritten) {
  // Packed by paths relative to the work folder: the names the entries store are then the same
  // wherever the test runs. The last one is longer than the length byte takes.
  const std::string alatta = std::string(120, 'H');
  ASSERT_EQ(os::MakeDir(W + "/" + alatta), 0);
  const std::pair<std::string, Bajtok> fajlok[] = {
      {"URES.DTA", {}},
      {"KEVES.DTA", {0x41, 0x41, 0x41, 0x41, 0x41, 0x07, 0xFB, 0x01, 0xFB, 0xFB, 0xFB, 0xFB, 0xFB, 0xFB}},
      {"HATAROK.DTA", Futamok(400000, 1)},
      {"LEGNAGYOBB.DTA", Futamok(static_cast<size_t>(kCsomagMaxHossz), 2)},
      {"EGGYELTOBB.DTA", Futamok(static_cast<size_t>(kCsomagMaxHossz) + 1, 3)},
      {"NAGY.DTA", TulNagy()},
      {"FBSOK.DTA", TulNagyraPakolodo()},
      {alatta + "/" + std::string(140, 'H') + ".DTA", Futamok(1000, 4)},
  };
  const std::string eredeti = os::CurrentDir();
  ASSERT_EQ(os::ChangeDir(W), 0);
  for (const auto& [ut, adat] : fajlok) {
    kit::WriteBytes(W + "/" + ut, adat);
    EXPECT_TRUE(OsszePakol("CSOMAG.DCF", ut, kijelzo));
  }
  os::ChangeDir(eredeti);
  const Bajtok b = kit::ReadBytes(csomag);
  EXPECT_EQ(b.size(), 35150853u);
  EXPECT_EQ(platform::Sha256Hex(std::string_view(reinterpret_cast<const char*>(b.data()), b.size())),
            "985bebd7b759ed3d0698ca68374741f2199217044e0f22d72c34ae3ddcdecb37");

  ASSERT_TRUE(SzetPakol(csomag, cel, kijelzo));
  EXPECT_TRUE(uzenetek.empty());
  for (const auto& [ut, adat] : fajlok) {
    SCOPED_TRACE(ut.substr(0, 20));
    EXPECT_TRUE(kit::ReadBytes(cel + "/" + os::BaseName(ut)) == adat);
  }
}

// Another workstation may change a file between the look at its size and the reading of it: the
// package holds what was read, in the form that fits it, byte for byte as if it had been read so
// from the start.
TEST_F(CsomagTest, AFileThatChangesSizeWhileItIsPackedIsPackedAsItWasRead) {
  const std::string f = W + "/BERD05.DTA", masik = W + "/MASIK.DCF";
  struct Case {
    const char* name;
    Bajtok elotte, olvasaskor;
  } cases[] = {
      {"grows past an entry's sizes", {1, 2, 3}, TulNagy()},
      {"shrinks within them", TulNagy(), {1, 2, 3}},
      {"shrinks to nothing", TulNagy(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    os::RemoveFile(csomag);
    os::RemoveFile(masik);
    kit::WriteBytes(f, c.elotte);
    bool irva = false;
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      if (op == os::Op::Open && ut == f && !irva) {
        irva = true;
        kit::WriteBytes(f, c.olvasaskor);
      }
      return 0;
    });
    ASSERT_TRUE(OsszePakol(csomag, f, kijelzo));
    os::ClearFaults();
    ASSERT_TRUE(OsszePakol(masik, f, kijelzo));
    EXPECT_TRUE(kit::ReadBytes(csomag) == kit::ReadBytes(masik));
    ASSERT_TRUE(SzetPakol(csomag, cel, kijelzo));
    EXPECT_TRUE(kit::ReadBytes(cel + "/BERD05.DTA") == c.olvasaskor);
  }
}

// Entries each within an entry's sizes, together more than a backup brings back: the package is
// refused by its heads, before a file is written, whoever unpacks it (the update and the wage
// tables too), and however many bytes it is itself.
TEST_F(CsomagTest, APackageExpandingFarBeyondWhatABackupHoldsWritesNothing) {
  // 16,777,215 zeros, about a kilobyte packed: 263 runs, the last of 9,215.
  Bajtok nullak;
  for (size_t m = 0xFFFFFF; m > 0;) {
    const size_t k = std::min<size_t>(m, 64000);
    nullak.insert(nullak.end(), {0xFB, 0, static_cast<uint8_t>(k & 0xFF), static_cast<uint8_t>(k >> 8)});
    m -= k;
  }
  Bajtok b;
  for (int i = 1; i <= 40; ++i) {
    b = Osszefuz({b, Fej("F" + std::to_string(i) + ".DTA", 0xFFFFFF, nullak.size(), 0), nullak});
    // 32 such entries are 536,870,880 bytes, within 536,870,912; the 33rd passes it.
    if (i == 32) kit::WriteBytes(W + "/harminckettes.dcf", b);
  }
  kit::WriteBytes(csomag, b);
  ASSERT_LT(b.size(), 50000u);
  try {
    SzetPakol(csomag, cel, kijelzo);
    ADD_FAILURE() << "unpacked";
  } catch (const CsomagSerult& e) {
    EXPECT_EQ(std::string(e.what()), "a(z) \"F33.DCF\" bejegyzéssel a csomag fájljai kibontva már 553 648 095 byte-ot "
                                     "tennének ki, egy mentés kibontva legfeljebb 536 870 912 byte lehet");
  }
  EXPECT_THROW(CsomagNevei(csomag), CsomagSerult);
  EXPECT_TRUE(os::ListDir(cel).empty());
  // Up to the limit a package comes back.
  EXPECT_EQ(CsomagNevei(W + "/harminckettes.dcf").size(), 32u);
}

// The safety package of a restore holds the current data whatever their size: a company whose
// month file has grown past 16,777,215 bytes restores an earlier backup, and the safety package
// gives the large file back byte for byte.
TEST_F(CsomagTest, ALargeCompanyRestoresAndItsSafetyPackageHoldsTheLargeFile) {
  MakeCompany("CEG1");
  AdatEv = "2015";
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), Bajtok(1144, 0));
  kit::WriteBytes(EvFajl("JOGVISZ.DTA"), Bajtok(408, 3));
  kit::WriteBytes(EvFajl("BERD05.DTA"), Bajtok(4000, 2));
  CegCsomagKeszitese(CegCsomagUtvonal(), kijelzo);
  const Bajtok nagy = TulNagy();
  kit::WriteBytes(EvFajl("BERD05.DTA"), nagy);

  const std::string biztonsagi = BiztonsagiCsomagKeszitese(kijelzo);
  ASSERT_TRUE(CsomagVisszatoltese(CegCsomagUtvonal(), kijelzo));
  EXPECT_EQ(kit::ReadBytes(EvFajl("BERD05.DTA")), Bajtok(4000, 2));
  ASSERT_TRUE(SzetPakol(biztonsagi, cel, kijelzo));
  EXPECT_TRUE(kit::ReadBytes(cel + "/BERD05.DTA") == nagy);
  EXPECT_TRUE(uzenetek.empty());
}

// The peak memory of the process so far, in kilobytes.
long CsucsMemoria() {
  struct rusage r {};
  ::getrusage(RUSAGE_SELF, &r);
  return r.ru_maxrss;
}

// A package of many tiny entries is refused as soon as their count passes every file a backup may
// pack (the safety copies of the months too), reading a block or two of it: a million empty
// names, 64 MB of 9-byte entries. The refusal is a line, the unpacking lists no more names than a
// package may hold and writes nothing, and the memory taken stays small. A large file declared
// larger than any company file is refused by its heads as well, and one cut into pieces smaller
// than a block is damaged where it stands, not cut short.
TEST_F(CsomagTest, APackageOfManyTinyEntriesIsRefusedOnceTheirCountPassesTheCatalogue) {
  struct Case {
    const char* name;
    Bajtok egy;      // one entry, repeated
    size_t darab;    // times
    Bajtok eleje;    // written before them
    std::string miert;
  };
  const Bajtok lancFej = {2, 'N', '\\', 0, 0, 0, 0, 0, 8, 0};
  auto lanc = [&](uint64_t teljes) {
    Bajtok b = lancFej;
    for (int i = 7; i >= 0; --i) b.push_back(static_cast<uint8_t>(teljes >> (8 * i)));
    return b;
  };
  const Case cases[] = {
      {"a million empty names", Bajtok(8, 0), 1000000, {}, " bejegyzés van benne, egy mentésben pedig legfeljebb ennyi lehet"},
      {"64 MB of 9-byte entries", {1, 'A', 0, 0, 0, 0, 0, 0, 0}, 64 * 1024 * 1024 / 9, {},
       " bejegyzés van benne, egy mentésben pedig legfeljebb ennyi lehet"},
      {"a chain of one-byte pieces", {2, 'N', '\\', 0, 0, 1, 0, 0, 1, 0, 7}, 1000000, lanc(1000000),
       "a(z) \"N\" nagy fájl darabjai nem úgy követik egymást, ahogy a csomagolás írja őket (sérült bejegyzés)"},
      {"a chain declaring a terabyte", {2, 'N', '\\', 0, 0xFA, 0, 0, 0, 4, 0, 0xFB, 0, 0, 0xFA}, 1000000,
       lanc(uint64_t{1} << 40), "a(z) \"N\" bejegyzés 1 099 511 627 776 byte-os fájlt ír le, egy cégfájl legfeljebb 536 870 912 byte lehet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::ofstream ki(platform::Cp1250ToUtf8(csomag), std::ios::binary | std::ios::trunc);
      ki.write(reinterpret_cast<const char*>(c.eleje.data()), static_cast<std::streamsize>(c.eleje.size()));
      Bajtok tomb;
      for (size_t i = 0; i < 4096; ++i) tomb.insert(tomb.end(), c.egy.begin(), c.egy.end());
      for (size_t i = 0; i < c.darab; i += 4096)
        ki.write(reinterpret_cast<const char*>(tomb.data()),
                 static_cast<std::streamsize>(std::min<size_t>(4096, c.darab - i) * c.egy.size()));
      ASSERT_TRUE(ki.good());
    }
    const long elotte = CsucsMemoria();
    int olvasasok = 0;
    os::SetFaultHook([&](os::Op op, const std::string&) {
      if (op == os::Op::Read) ++olvasasok;
      return 0;
    });
    try {
      CsomagNevei(csomag);
      ADD_FAILURE() << "read as a package";
    } catch (const CsomagSerult& e) {
      EXPECT_NE(std::string(e.what()).find(c.miert), std::string::npos) << e.what();
      EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
    }
    EXPECT_LE(olvasasok, 3);
    lista.clear();
    EXPECT_ANY_THROW(SzetPakol(csomag, cel, kijelzo));
    os::ClearFaults();
    EXPECT_LT(lista.size(), 12u * kAutomentUtolso + 1000u);
    EXPECT_TRUE(os::ListDir(cel).empty());
    EXPECT_LT(CsucsMemoria() - elotte, 64 * 1024) << "KB";
  }
}

}  // namespace
