/*
 * Checks the usage log from the bytes on disk up to the list and the printout. HNiras appends a
 * 176-byte entry, built from the global operator, company and working date, to the file of the
 * working month; HNlistaBetoltes and HNnyomtatas give back the entries that an HNszuro lets
 * through. As the globals are read at the call, the tests set them before each step, and changing
 * MunkaDatum switches to another file. Faults set through platform::os show that a failed, torn or
 * concurrent write leaves only whole entries.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "core/print/NyomtUnit.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {
// Does no bounds check: off + len must lie within b, so callers first make sure of the file's
// size.
std::string Szoveg(const std::vector<uint8_t>& b, size_t off, size_t len) {
  return std::string(reinterpret_cast<const char*>(&b[off]), len);
}
}  // namespace

class HasznalatiNaploTest : public kit::TestEnv {
 protected:
  // The working date (14 March) differs from the computer's (10 March), so a test can tell which
  // of the two a value came from.
  void SetUp() override {
    kit::TestEnv::SetUp();
    kit::FixToday(2015, 3, 10, 9, 5, 7);
    MunkaDatum = "2015.03.14";
  }
  std::string Naplo() { return W + "/HN201503.dta"; }
};

TEST_F(HasznalatiNaploTest, EntryBytesCarryOperatorCompanyDatesAndTheCutText) {
  BelepesAllapot = 3;
  KezeloNev = "Kovács Éva";
  PELTArek.cegkod = 5;
  PELTArek.nev = "Alfa Kereskedelmi és Szolgáltató Kft.";
  PELTArek.konyvt = "ALFA";
  // 60 characters for a field of 50: the ten digits must be gone from the file, not run on into
  // the next entry.
  HNiras(std::string(50, 'x') + "0123456789");
  HNiras("Rövid");

  auto b = kit::ReadBytes(Naplo());
  ASSERT_EQ(b.size(), 352u);
  EXPECT_EQ(rec::GetI32(&b[0]), 3);
  // The length byte counts the padding too: the name has 10 letters, but it is stored as 20
  // characters with blanks behind.
  EXPECT_EQ(b[4], 20);
  EXPECT_EQ(Szoveg(b, 5, 20), "Kovács Éva          ");
  // Byte 35 is a filler that puts the four-byte company code at 36, a multiple of four; the three
  // zero bytes at 173 likewise round the entry up to 176.
  EXPECT_EQ(b[35], 0);
  EXPECT_EQ(rec::GetI32(&b[36]), 5);
  EXPECT_EQ(b[40], 20);
  EXPECT_EQ(Szoveg(b, 41, 20), "Alfa Kereskedelmi és");
  EXPECT_EQ(b[61], 20);
  EXPECT_EQ(Szoveg(b, 62, 20), "ALFA                ");
  EXPECT_EQ(b[82], 19);
  EXPECT_EQ(Szoveg(b, 83, 19), "2015.03.14 09:05:07");  // working date, time of the computer
  EXPECT_EQ(b[102], 19);
  EXPECT_EQ(Szoveg(b, 103, 19), "2015.03.10 09:05:07");
  EXPECT_EQ(b[122], 50);
  EXPECT_EQ(Szoveg(b, 123, 50), std::string(50, 'x'));
  EXPECT_EQ((std::vector<uint8_t>(b.begin() + 173, b.begin() + 176)), (std::vector<uint8_t>{0, 0, 0}));
  EXPECT_EQ(Szoveg(b, 176 + 123, 50), "Rövid" + std::string(45, ' '));
}

// The computer's clock still stands in March here, so only the working date can have chosen the
// April file.
TEST_F(HasznalatiNaploTest, TheFileFollowsTheWorkingMonth) {
  MunkaDatum = "2015.04.02";
  HNiras("a");
  EXPECT_EQ(kit::FileLength(W + "/HN201504.dta"), 176);
  EXPECT_FALSE(kit::Exists(Naplo()));
}

// Another workstation appends between our opening of the log and our write: both entries stay.
TEST_F(HasznalatiNaploTest, ConcurrentAppendsDoNotOverwriteEachOther) {
  HNiras("első");
  bool beirt = false;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string&) {
    // The hook runs before the write it is told of. The other entry goes in through a plain
    // ofstream, which does not call the hook again, and is flushed when masik closes at the end of
    // the block. HNiras must then write at 352, the end as it is now, not at 176, where the file
    // ended before.
    if (op == platform::os::Op::Write && !beirt) {
      beirt = true;
      std::ofstream masik(platform::os::ToSystemPath(Naplo()), std::ios::binary | std::ios::app);
      masik << std::string(176, 'M');
    }
    return 0;
  });
  HNiras("harmadik");
  platform::os::ClearFaults();
  auto b = kit::ReadBytes(Naplo());
  ASSERT_EQ(b.size(), 3u * 176);
  EXPECT_EQ(Szoveg(b, 123, 4), "els\xF5");
  EXPECT_EQ(b[176], 'M');
  EXPECT_EQ(Szoveg(b, 352 + 123, 8), "harmadik");
}

TEST_F(HasznalatiNaploTest, AFailingWriteEndsTheCallingAction) {
  platform::os::FailNthCall(platform::os::Op::Write, 1, ENOSPC);
  bool tovabb = false;
  EXPECT_FALSE(ui::Dispatch([&] {
    // The error leaves HNiras as an exception, so the line after it must not run; Dispatch catches
    // it, shows a message and returns false.
    HNiras("x");
    tovabb = true;
  }));
  EXPECT_FALSE(tovabb);
  EXPECT_FALSE(ui::headless::Messages().empty());
}

// The log is opened to be written: a disk failing there is told as an opening that failed,
// naming the file, and never as a read error.
TEST_F(HasznalatiNaploTest, AFailingOpenIsToldAsAnOpeningNotARead) {
  HNiras("első");  // the month's file is there: the next entry only opens it
  // Only paths with the log's name fail, so opening any other file still works.
  platform::os::SetFaultHook([](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Open && ut.find("/HN2015") != std::string::npos ? EIO : 0;
  });
  try {
    HNiras("x");
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    const std::string uz = e.what();
    EXPECT_NE(uz.find("A megnyitás nem sikerült."), std::string::npos) << uz;
    EXPECT_EQ(uz.find("Olvasási hiba"), std::string::npos) << uz;
    EXPECT_NE(uz.find("HN2015"), std::string::npos) << uz;
  }
  platform::os::ClearFaults();
}

TEST_F(HasznalatiNaploTest, Filters) {
  PELTArek.cegkod = 5;
  HNtype e;
  e.kezelo = 3;
  e.cegkod = 5;
  e.munkaIdopont = "2015.03.14 10:30:05";
  e.szoveg = "Új cég felvitele: Alfa";
  // The period cases come out as a comparison of texts does: "2015.03.14 10:30:05" is longer than
  // the end "2015.03.14 10:30" and so sorts after it, while "2015" to "2016" takes in the whole
  // year. An entry with company code 0 belongs to no company and passes for all.
  struct Case { const char* name; int32_t cegkod; HNszuro sz; bool atmegy; } cases[] = {
      {"default period", 5, HNalapSzuro(), true},
      {"entry without company passes any company", 0, HNalapSzuro(), true},
      {"other company", 6, HNalapSzuro(), false},
      {"end minute of the entry leaves it out", 5, {"2015.03.14 10:00", "2015.03.14 10:30", "", ""}, false},
      {"next minute lists it", 5, {"2015.03.14 10:00", "2015.03.14 10:31", "", ""}, true},
      {"begins after it", 5, {"2015.03.14 10:31", "2015.12.31 23:59", "", ""}, false},
      {"operator with blanks", 5, {"2015", "2016", " 3 ", ""}, true},
      {"other operator", 5, {"2015", "2016", "4", ""}, false},
      {"text in upper case", 5, {"2015", "2016", "", "CÉG FEL"}, true},
      {"text typed in lower case", 5, {"2015", "2016", "", "alfa"}, true},
      {"text not contained", 5, {"2015", "2016", "", "TÖRLÉS"}, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    e.cegkod = c.cegkod;
    EXPECT_EQ(HNszures(e, c.sz), c.atmegy);
  }
  EXPECT_TRUE(HNszuroRendben({"", "", "", ""}));
  EXPECT_TRUE(HNszuroRendben({"", "", " 12 ", ""}));
  // The last of these is all digits but does not fit into 32 bits, so it is refused like the texts
  // that are no number.
  for (const char* rossz : {"abc", "1a", "-", "99999999999"}) EXPECT_FALSE(HNszuroRendben({"", "", rossz, ""})) << rossz;
}

TEST_F(HasznalatiNaploTest, ListShowsTheWorkingMonthsMatchingEntries) {
  BelepesAllapot = 101;
  KezeloNev = "Sys Op";
  HNiras("Rendszer");
  BelepesAllapot = 7;
  KezeloNev = "Kezelő hosszú nevvel huszonöt";
  PELTArek.cegkod = 2;
  PELTArek.nev = "Béta";
  HNiras("Cég kiválasztva: Béta");
  // Only the code changes and the name stays "Béta", so the entry can be left out by its code
  // alone.
  PELTArek.cegkod = 3;
  HNiras("Másik cég");
  MunkaDatum = "2015.04.01";
  HNiras("Áprilisi");
  MunkaDatum = "2015.03.14";
  PELTArek.cegkod = 2;

  std::vector<int> csik;
  auto sorok = HNlistaBetoltes(HNalapSzuro(), [&](int v) { csik.push_back(v); });
  ASSERT_EQ(sorok.size(), 2u);
  // Operator 101 is listed with blanks in place of its number, while 7 becomes "007". The columns
  // have fixed widths: 4 for the number, 20 each for operator and company, 19 for the time and 50
  // for the text, with a blank between them.
  EXPECT_EQ(sorok[0], "    Sys Op               " + std::string(20, ' ') + " 2015.03.14 09:05:07 Rendszer" +
                          std::string(42, ' ') + " [0]");
  EXPECT_EQ(sorok[1].substr(0, 51), "007 Kezelő hosszú nevvel Béta                 2015.");
  EXPECT_EQ(sorok[1].substr(sorok[1].size() - 4), " [1]");
  // Progress counts the entries read, not those listed: the three of March give 33, 67 and 100
  // percent though one is filtered out, and the closing 0 clears it.
  EXPECT_EQ(csik, (std::vector<int>{33, 67, 100, 0}));
}

// The reference text was read line by line against the log printout's page layout.
TEST_F(HasznalatiNaploTest, PrintoutOfTheFilteredEntries) {
  MakeCompany("ALFA");
  PELTArek.cegkod = 2;
  PELTArek.nev = "Alfa Kft.";
  PELTArek.adosz = "12345678-2-07";
  BelepesAllapot = 4;
  KezeloNev = "Kovács";
  HNiras("Cég kiválasztva: Alfa Kft. és egy hosszú megjegyzés mögötte");
  HNiras("Dolgozó törlése: (12)");
  // The filter on operator 4 must keep this entry out of the printout.
  BelepesAllapot = 5;
  HNiras("Másik kezelő");

  HNszuro sz = HNalapSzuro();
  sz.kezelo = "4";
  HNnyomtatas(sz);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "core/data/hasznalati_naplo.txt",
                                 kit::GoldenText::Utf8));
}

TEST_F(HasznalatiNaploTest, PrintoutBreaksPagesByTheMediumSizeLineBudget) {
  MakeCompany("ALFA");
  NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  NYCONFnyitas();
  NYCONFfile.Read(NYCONFrek);
  NYCONFrek.Maxsor = 6;  // 6 x 11 / 9 = 7.3: a page takes the six header lines and two entries
  NYCONFrek.normalMeret = 11;
  NYCONFrek.kozepMeret = 9;
  // Reading moved the position past the record; without going back, the changed one would be
  // written behind it and the old settings would stay in force.
  NYCONFfile.Seek(0);
  NYCONFfile.Write(NYCONFrek);
  NYCONFfile.Close();
  for (const char* t : {"alma", "körte", "barack", "szilva"}) HNiras(t);

  HNszuro sz = HNalapSzuro();
  sz.szoveg = "A";
  HNnyomtatas(sz);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  // Steps on by one character, so overlapping matches count too: a rule of 107 dashes would count
  // twice and spoil the expected 4.
  auto darab = [&](const std::string& minta) {
    size_t n = 0;
    for (size_t p = t.find(minta); p != std::string::npos; p = t.find(minta, p + 1)) ++n;
    return n;
  };
  EXPECT_EQ(darab("<FF>"), 1u);
  EXPECT_EQ(darab(std::string(106, '-')), 4u);
  EXPECT_EQ(darab("Oldal:   2"), 1u);
  EXPECT_EQ(darab("Szöveg: A"), 2u);
  EXPECT_LT(t.find(" barack"), t.find("<FF>"));
  EXPECT_GT(t.find(" szilva"), t.find("<FF>"));
  EXPECT_EQ(t.find("körte"), std::string::npos);
  // The last page ends with the page break too, so nothing follows it in the preview.
  auto bytes = kit::ReadText(NyomtatFajlNev());
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\x07\x0C");
}

// A write torn by a full disk is taken back; a part of an entry left by a crash in the middle of
// a write is cut off by the next entry, never filled up into an entry nobody wrote.
TEST_F(HasznalatiNaploTest, ATornEntryNeverLeavesAPartOrAPhantomRecord) {
  HNiras("első");
  // The write stops after 100 of the 176 bytes; the length must then go back to that of the first
  // entry alone.
  platform::os::CutNthCall(platform::os::Op::Write, 1, 100, ENOSPC);
  EXPECT_FALSE(ui::Dispatch([] { HNiras("elszakadt"); }));
  platform::os::ClearFaults();
  EXPECT_EQ(kit::FileLength(Naplo()), 176);

  auto b = kit::ReadBytes(Naplo());
  b.insert(b.end(), 100, 'x');  // what a crash in the middle of a write leaves
  kit::WriteBytes(Naplo(), b);
  // The file is 276 bytes long here. The new entry must start at 176, over the torn part; put
  // after it, it and the ones that follow would be out of step with the 176-byte grid.
  HNiras("harmadik");
  HNiras("negyedik");
  b = kit::ReadBytes(Naplo());
  ASSERT_EQ(b.size(), 3u * 176);
  EXPECT_EQ(Szoveg(b, 123, 4), "els\xF5");
  EXPECT_EQ(Szoveg(b, 176 + 123, 8), "harmadik");
  EXPECT_EQ(Szoveg(b, 2 * 176 + 123, 8), "negyedik");
}
