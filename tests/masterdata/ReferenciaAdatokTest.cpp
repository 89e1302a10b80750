/*
 * Checks the reference files, both records and help texts, that ReferenciaFajlokIrasa writes from
 * text sources: through the record types, as raw bytes at fixed offsets, and as they are copied
 * from P to W. The fixture writes the set afresh before a test, so a test may damage its files.
 * Copying consults a checker held in shared state, which a test installs before the copy and the
 * tear-down clears. A derived fixture works on its own copy of the sources to show that a bad row
 * is refused with its file and line.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/settings/AdatbazisFrissites.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

namespace fs = std::filesystem;

// Cuts trailing blanks only, so a stored "2111    " becomes "2111"; a string of nothing but blanks
// comes back empty.
std::string Trim(const std::string& s) {
  const auto b = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(0, b + 1);
}

// FileSize counts records of R::kSize bytes, not bytes, so it sizes the vector directly and each
// element takes one Read. An empty file gives an empty vector.
template <class R>
std::vector<R> ReadAll(const std::string& path) {
  RecordFile f(R::kSize);
  f.Assign(path);
  f.Open();
  std::vector<R> v(static_cast<size_t>(f.FileSize()));
  for (R& r : v) f.Read(r);
  f.Close();
  return v;
}

// Only the keys are trimmed; the records keep their padding, so a lookup uses the bare code while
// the checks still see the stored form. If a code occurs twice, the later record wins.
std::map<std::string, JRtype> ByCode(const std::vector<JRtype>& v) {
  std::map<std::string, JRtype> m;
  for (const JRtype& r : v) m[Trim(r.kod)] = r;
  return m;
}

std::string Nn(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// The shipped files written from the checked-in sources into P, as the build writes them.
class ReferenciaAdatokTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    irt = ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", P);
  }
  // The checker sits behind a reference to shared state, so one installed by a test would stay in
  // force for the next if it were not cleared here.
  void TearDown() override {
    SzallitottFajlEllenorzo() = nullptr;
    kit::TestEnv::TearDown();
  }
  // Reads the file anew on each call. The records belong to the returned map, so a caller that
  // keeps a reference from at() must keep the map too.
  std::map<std::string, JRtype> Katalogus() { return ByCode(ReadAll<JRtype>(P + "/JOGC2015.DTA")); }
  // File names as the writer returned them, without a folder; the tests put P in front.
  std::vector<std::string> irt;
};

TEST_F(ReferenciaAdatokTest, EveryShippedFileIsWrittenInWholeRecords) {
  std::set<std::string> nevek(irt.begin(), irt.end());
  std::vector<std::string> vart = {"JOGC2015.DTA", "FEORTABL.DTA", "ADATLAP2015.DEF", "svx_jrhlp.txt",
                                   "svx_normszf.txt", "svx_bszhlp.txt", "svx_chlp.txt", "svx_drfhlp.txt",
                                   "svx_jvlaphlp.txt", "frishelp.txt"};
  // 35 wage tables, BT002015.DTA to BT342015.DTA; Nn supplies the leading zero, turning 5 into
  // "05".
  for (int i = 0; i <= 34; ++i) vart.push_back("BT" + Nn(i) + "2015.DTA");
  for (const std::string& n : vart) EXPECT_TRUE(nevek.count(n)) << n;
  for (const std::string& n : irt) {
    const int meret = SzallitottRekordMeret(n);
    // Size 0 marks a file that is not made of fixed records. It has to be skipped before the
    // remainder below, which would otherwise divide by zero.
    if (meret == 0) continue;
    SCOPED_TRACE(n);
    EXPECT_EQ(kit::FileLength(P + "/" + n) % meret, 0);
    EXPECT_EQ(SzallitottFajlHiba(P + "/" + n), "");
  }
  EXPECT_EQ(kit::FileLength(P + "/JOGC2015.DTA") % 400, 0);
  // 39 rows of 1712 bytes make 66768 bytes, so the last row starts at 38 * 1712 = 65056.
  EXPECT_EQ(kit::FileLength(P + "/ADATLAP2015.DEF"), 39 * 1712);
  // Help texts are read line by line as Windows-1250 text.
  const std::string sugo = kit::ReadText(P + "/svx_jrhlp.txt");
  // The literal is split after \xE1 because the following "b" is a hex digit and would be read as
  // part of the escape.
  EXPECT_EQ(sugo.rfind("Jogviszony b\xE9rt\xE1" "bl\xE1ja\r\n", 0), 0u);
  // In UTF-8 both é and á begin with byte C3, so a single one here would mean the text was not
  // converted.
  EXPECT_EQ(sugo.find('\xC3'), std::string::npos);
}

TEST_F(ReferenciaAdatokTest, CatalogueHoldsEveryCodeThePayrollNames) {
  const auto k = Katalogus();
  // A missing code does not end the loop, so one run names all that are absent.
  for (const char* kod :
       {"1101", "1102", "1103", "11041", "11043", "11045", "11048", "1181", "1201", "1202", "1203", "1251", "1253", "1254", "1259", "1401", "1156", "11562", "1901", "16011", "16012",
        "16013", "16014", "16015", "16016", "16017", "16018", "16019", "2111", "2121", "2202", "2203", "3111", "3112",
        "3113", "31131", "3121", "3201", "3202", "4301", "4302", "4401", "4405", "4406", "4407", "4408", "4410", "4411",
        "4412", "4413", "4414", "4416", "5111", "5112", "5114", "5115", "5118", "5119", "6101", "6103", "6104", "6200",
        "6204", "6301", "6302", "6303", "6304", "8503", "8506", "8511", "85042", "8598", "900129", "9002", "93013"})
    EXPECT_TRUE(k.count(kod)) << kod;
  // Codes and names are stored padded, as the lists and the code comparisons expect.
  const JRtype& r = k.at("2111");
  // Eight characters: four of the code and four blanks.
  EXPECT_EQ(r.kod, "2111    ");
  EXPECT_EQ(r.nev.size(), 50u);
  EXPECT_TRUE(r.alapjc);
  EXPECT_EQ(r.devtip, "HUF");
  EXPECT_EQ(r.szorzo, 1.0);
  EXPECT_EQ(r.idkezd, "    .  .  ");
  // The items the editor insists on.
  EXPECT_EQ(k.at("1156").EGBalap, 100);
  EXPECT_EQ(k.at("1901").EGBalap, 100);
}

TEST_F(ReferenciaAdatokTest, The2015RatesReadBackFromTheCatalogue) {
  const auto k = Katalogus();
  struct Case {
    const char* kod;
    double erteke;
    int egyseg;
    int szamol;
    bool foglalk;
  } cases[] = {
      {"6101", 16, 1, 5, false},  {"2111", 10, 1, 6, false}, {"3111", 4, 1, 7, false}, {"3112", 3, 1, 7, false},
      {"3113", 1.5, 1, 7, false}, {"2121", 27, 1, 4, true},  {"3121", 6930, 0, 8, true}, {"6204", 5250, 0, 8, false},
  };
  // Percentages carry egyseg 1 and the two amounts, 6930 and 5250, carry 0. The rates, 1.5
  // included, have exact binary forms, so the doubles can be compared for equality.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kod);
    const JRtype& r = k.at(c.kod);
    EXPECT_EQ(r.erteke, c.erteke);
    EXPECT_EQ(r.egyseg, c.egyseg);
    EXPECT_EQ(r.szamol, c.szamol);
    EXPECT_EQ(r.foglalk, c.foglalk);
    EXPECT_FALSE(r.noveli);
  }
}

// The records as a reader of the files sees them, byte for byte at the fields that matter.
TEST_F(ReferenciaAdatokTest, ShippedRecordsCarryTheirFieldsAtTheirOffsets) {
  // memcpy reads the number whatever the alignment of its offset, in the byte order of the machine
  // running the test.
  auto dbl = [](const std::vector<uint8_t>& b, size_t off) { double d; std::memcpy(&d, b.data() + off, 8); return d; };
  auto i32 = [](const std::vector<uint8_t>& b, size_t off) { int32_t v; std::memcpy(&v, b.data() + off, 4); return v; };
  // A text field is a length byte followed by its characters: kod at 17 holds 8 in byte 17 and the
  // padded code in bytes 18 to 25.
  auto txt = [](const std::vector<uint8_t>& b, size_t off) { return std::string(b.begin() + off + 1, b.begin() + off + 1 + b[off]); };

  const auto jogc = kit::ReadBytes(P + "/JOGC2015.DTA");
  // Walks the file in steps of one 400-byte record, comparing the padded kod, and stops at the end
  // of the data if there is no match.
  size_t i = 0;
  while (i < jogc.size() && txt(jogc, i + 17) != "2111    ") i += 400;
  // Must be fatal: with no match, the slice below would run past the end of the buffer.
  ASSERT_LT(i, jogc.size());
  const std::vector<uint8_t> r(jogc.begin() + i, jogc.begin() + i + 400);
  EXPECT_EQ(r[16], 1);                          // alapjc
  EXPECT_EQ(r[26], 50);                         // nev: length byte, padded to 50
  EXPECT_EQ(r[85], 0);                          // noveli: csökkent
  EXPECT_EQ(r[96], 0);                          // foglalk: dolgozó
  EXPECT_EQ(i32(r, 88), 0);                     // mibol "Bruttó"
  EXPECT_EQ(i32(r, 92), 6);                     // szamol "Dolgozói nyjbizt.alap"
  EXPECT_EQ(dbl(r, 120), 10.0);                 // erteke
  EXPECT_EQ(dbl(r, 136), 1.0);                  // szorzo
  EXPECT_EQ(i32(r, 172), 1);                    // egyseg "%"
  EXPECT_EQ(txt(r, 248), "    .  .  ");         // idkezd
  EXPECT_EQ(txt(r, 368), "HUF");                // devtip
  // Bytes 77 to 79 lie between nev (26 + 51) and jovtip at 80; 396 to 399 follow the last field.
  // The OR is zero only if all the sampled bytes are.
  EXPECT_EQ(r[77] | r[78] | r[79] | r[396] | r[399], 0);  // gaps written as zero

  const auto def = kit::ReadBytes(P + "/ADATLAP2015.DEF");
  EXPECT_EQ(txt(def, 0), "1       ");                               // kod
  EXPECT_EQ(txt(def, 9), "B\xE9rj\xF6vedelem");                    // nev in Windows-1250
  EXPECT_EQ(std::vector<uint8_t>(def.begin() + 70, def.begin() + 76), (std::vector<uint8_t>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(i32(def, 1584), 1);                                      // XLSlap of column A
  EXPECT_EQ(txt(def, 38 * 1712), "913     ");                        // the last line: the total row
}

TEST_F(ReferenciaAdatokTest, EachWageTableHoldsItsBaseTaxAndContributionItems) {
  const std::set<std::string> jarulekok = {"2111", "3111", "3112", "3113", "2121", "2016", "2017",
                                           "5111", "5112", "5114", "5119", "3121"};
  // Starts at 1, so BT00 is not held to this rule.
  for (int i = 1; i <= 34; ++i) {
    SCOPED_TRACE("BT" + Nn(i));
    const auto t = ReadAll<JRtype>(P + "/BT" + Nn(i) + "2015.DTA");
    bool alap = false, ado = false, jarulek = false;
    for (const JRtype& r : t) {
      // A base item raises the pay, is taken from source 0 and falls on the worker, not the
      // employer.
      alap |= r.noveli && r.mibol == 0 && !r.foglalk;
      ado |= Trim(r.kod).rfind("61", 0) == 0;
      jarulek |= jarulekok.count(Trim(r.kod)) > 0;
    }
    EXPECT_TRUE(alap);
    EXPECT_TRUE(ado);
    EXPECT_TRUE(jarulek);
  }
  std::vector<std::string> bt01;
  for (const JRtype& r : ReadAll<JRtype>(P + "/BT012015.DTA")) bt01.push_back(Trim(r.kod));
  // Compared as a list, so the order of the rows is fixed as well as their codes.
  EXPECT_EQ(bt01, (std::vector<std::string>{"1101", "2111", "3111", "3112", "3113", "6101", "2121"}));
  // A table row may change a catalogue setting for its kind: the pensioner member's employer EHO.
  EXPECT_EQ(ByCode(ReadAll<JRtype>(P + "/BT062015.DTA")).at("5119").erteke, 14);
  // The override of 14 stays in table 06; the catalogue's own row still says 27.
  EXPECT_EQ(Katalogus().at("5119").erteke, 27);
}

TEST_F(ReferenciaAdatokTest, TheDatabaseRefreshCopiesTheShippedFilesToTheWorkingFolder) {
  kit::WriteText(W + "/DVER2015.DTA", "0.00.0000\r\n");
  // Has to be installed before the refresh, so that the copies are made with the checker in force.
  SzallitottFajlEllenorzo() = SzallitottFajlHiba;
  ReferenciaFajlokFrissitese(false);
  for (const std::string& n : ReferenciaFajlok()) {
    if (n.rfind("KONT", 0) == 0) continue;  // no central posting rules are shipped
    SCOPED_TRACE(n);
    EXPECT_EQ(kit::ReadBytes(W + "/" + n), kit::ReadBytes(P + "/" + n));
  }
  EXPECT_TRUE(ui::headless::Messages().empty());
}

TEST_F(ReferenciaAdatokTest, ADamagedShippedFileIsRefusedByNameAndNotCopied) {
  // Seven rows of 400 bytes. Losing 100 leaves 2700, which is 300 past a record boundary; zeroing
  // 400 to 799 wipes the second row; offsets 17 and 172 fall in the first row, where kod has room
  // for 8 characters.
  std::vector<uint8_t> jo = kit::ReadBytes(P + "/BT012015.DTA");
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> ront;
  } cases[] = {
      {"cut inside a record", [](std::vector<uint8_t>& b) { b.resize(b.size() - 100); }},
      {"a record of zeros", [](std::vector<uint8_t>& b) { std::fill(b.begin() + 400, b.begin() + 800, 0); }},
      {"kod length byte beyond its capacity", [](std::vector<uint8_t>& b) { b[17] = 9; }},
      {"egyseg out of range", [](std::vector<uint8_t>& b) { b[172] = 7; }},
  };
  SzallitottFajlEllenorzo() = SzallitottFajlHiba;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's message, as the check at the end of the loop expects exactly one.
    ui::headless::Reset();
    // Each case damages a fresh copy, so faults do not add up.
    std::vector<uint8_t> b = jo;
    c.ront(b);
    kit::WriteBytes(P + "/BT012015.DTA", b);
    const std::string hiba = SzallitottFajlHiba(P + "/BT012015.DTA");
    EXPECT_NE(hiba.find("\"" + P + "/BT012015.DTA\""), std::string::npos) << hiba;

    // An older file already in place shows that a refusal leaves the target as it was.
    kit::WriteText(W + "/BT012015.DTA", "regi");
    // Starts as true, so the false expected below can only come from the call.
    bool ok = true;
    FileFrissites(P + "/BT012015.DTA", ok, true, W + "/BT012015.DTA");
    EXPECT_FALSE(ok);
    EXPECT_EQ(kit::ReadText(W + "/BT012015.DTA"), "regi");
    // The user sees the very text that the direct check returned.
    EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{hiba});
  }
  // An empty catalogue would wipe the working folder's one; an empty occupation table is legal.
  kit::WriteText(P + "/JOGC2015.DTA", "");
  // Zero bytes is also a whole number of records, so the size rule alone would let an empty
  // catalogue through.
  EXPECT_NE(SzallitottFajlHiba(P + "/JOGC2015.DTA"), "");
  EXPECT_EQ(SzallitottFajlHiba(P + "/FEORTABL.DTA"), "");
  EXPECT_EQ(SzallitottFajlHiba(P + "/MUNKADIR.TXT"), "");
}

// A copy of the checked-in sources that a test may change.
class ReferenciaForrasTest : public ReferenciaAdatokTest {
 protected:
  // Sources and output both go below root, which leaves the checkout untouched and keeps the new
  // files apart from those in P.
  void SetUp() override {
    ReferenciaAdatokTest::SetUp();
    forras = root + "/forras";
    fs::copy(std::string(SALVIX_SOURCE_DIR) + "/data", forras, fs::copy_options::recursive);
    ki = root + "/ki";
    fs::create_directory(ki);
  }
  std::string forras, ki;
};

TEST_F(ReferenciaForrasTest, TheOccupationTableConvertsAnOldCodeToItsCurrentOne) {
  kit::WriteText(forras + "/reference/FEORTABL.txt",
                 "# source texts are UTF-8\n9101 | Regi | 9102 | Mai foglalkoz\xC3\xA1s | tesztsor\n");
  ReferenciaFajlokIrasa(forras, ki);
  // One record of 140 bytes: the # line produces none.
  EXPECT_EQ(kit::FileLength(ki + "/FEORTABL.DTA"), 140);
  // FEORnev looks codes up through this shared file, so the path must be assigned before the
  // calls.
  FEORTABLfile.Assign(ki + "/FEORTABL.DTA");
  EXPECT_EQ(FEORnev("9101"), "9102    ");
  // An unknown code comes back as given, without padding.
  EXPECT_EQ(FEORnev("9999"), "9999");
  const auto sorok = ReadAll<FEORtype>(ki + "/FEORTABL.DTA");
  // 15 characters are 15 bytes in Windows-1250; in UTF-8 the á would take two and make 16.
  EXPECT_EQ(sorok[0].ujnev.substr(0, 15), "Mai foglalkoz\xE1s");  // Windows-1250 in the record
}

TEST_F(ReferenciaForrasTest, ABadSourceRowStopsTheBuildNamingFileAndLine) {
  struct Case {
    const char* name;
    const char* fajl;
    const char* tartalom;
    const char* vart;
  } cases[] = {
      {"rate not a number", "JOGC2015.txt", "# x\n2111 | Nyugdijjarulek | C D erteke=tiz | x\n", "JOGC2015.txt:2:"},
      {"unknown setting", "JOGC2015.txt", "2111 | Nyugdijjarulek | C D kulcs=1 | x\n", "JOGC2015.txt:1:"},
      {"code twice", "JOGC2015.txt", "2111 | A | C |\n2111 | B | C |\n", "JOGC2015.txt:2:"},
      {"table code not in the catalogue", "BT05.txt", "\n\n1101 | |\n7777 | |\n", "BT05.txt:4:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the whole source tree; otherwise the broken catalogue of an earlier case would
    // still be there when the BT05 case runs.
    fs::remove_all(forras);
    fs::copy(std::string(SALVIX_SOURCE_DIR) + "/data", forras, fs::copy_options::recursive);
    kit::WriteText(forras + "/reference/" + c.fajl, c.tartalom);
    try {
      ReferenciaFajlokIrasa(forras, ki);
      // Reached only when the writer did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const ReferenciaForrasHiba& e) {
      EXPECT_NE(std::string(e.what()).find(c.vart), std::string::npos) << e.what();
    }
  }
}

}  // namespace
