/*
 * Exercises the company register through its file: most tests write packed company records into
 * SVX5_CEGEK.DTA, call a register function and read the file back to compare fields or raw bytes.
 * Adding goes straight to the register function, while changes, moves and deletions go through the
 * kit wrappers, which supply the folder or record as a window would have read it. The calls also
 * leave marks outside the register that the tests check: the global PELTArek and CegKonyvtar, the
 * monthly log, the code counter and the store of deleted companies. The second fixture starts from
 * a register ending in a partial record and scripts the operator's answers, which have to be
 * queued before the call that asks.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/company/CegRegiszter.h"
#include "tests/core/CegRegiszterAblakbol.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/CompanyLock.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "kit/Children.h"
#include "kit/TestEnv.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

// Starts from the empty record so that unnamed fields hold their defaults. Sync comes after the
// assignments because several tests compare or write the raw bytes, which have to agree with the
// fields.
PELTAtype Ceg(const std::string& nev, const std::string& konyvt, int32_t kod = 0, const std::string& adosz = "12345678-2-07") {
  PELTAtype c = UresCegRekord();
  c.nev = nev;
  c.konyvt = konyvt;
  c.cegkod = kod;
  c.adosz = adosz;
  c.Sync();
  return c;
}

// Lays the records end to end without a header, so record i starts at i * kSize. Tests rely on
// this to reach one byte of a chosen record.
std::vector<uint8_t> Fajlba(const std::vector<PELTAtype>& cegek) {
  std::vector<uint8_t> b;
  for (const auto& c : cegek) {
    auto r = c.ToBytes();
    b.insert(b.end(), r.begin(), r.end());
  }
  return b;
}

// The division drops an incomplete last record: 570 bytes at 235 a record give 2 companies, and
// the other 100 bytes go unnoticed. A test that cares about a torn tail has to check the file
// length as well.
std::vector<PELTAtype> Beolvas(const std::string& path) {
  auto b = kit::ReadBytes(path);
  std::vector<PELTAtype> out(b.size() / PELTAtype::kSize);
  for (size_t i = 0; i < out.size(); ++i) out[i].FromBytes(&b[i * PELTAtype::kSize]);
  return out;
}

// Fills the address with fixed valid values, so that a refusal can come only from the name, tax
// number, folder or status a test passes in.
CegAdatok Adatok(const std::string& nev, const std::string& adosz, const std::string& konyvt, int status = 1) {
  CegAdatok a;
  a.nev = nev;
  a.irsz = "1111";
  a.varos = "Budapest";
  a.cim = "Fő utca 1.";
  a.adosz = adosz;
  a.konyvt = konyvt;
  a.status = status;
  return a;
}

// Texts of the log entries written so far in the working month, whatever their company.
std::vector<std::string> Naplo() {
  // The month is fixed in the file name, so the tests depend on the environment's working month
  // being March 2015; entries logged under another month would not be seen here.
  std::vector<std::string> out;
  auto b = kit::ReadBytes(MunkaKonyvtar + "/HN201503.dta");
  for (size_t i = 0; i + HNtype::kSize <= b.size(); i += HNtype::kSize) {
    HNtype e;
    e.FromBytes(&b[i]);
    out.push_back(e.szoveg);
  }
  return out;
}

using kit::ModositasAblakbol;
using kit::MozgatasSorbol;
using kit::TorlesSorbol;

}  // namespace

class CegRegiszterTest : public kit::TestEnv {
 protected:
  std::string Regiszter() { return W + "/SVX5_CEGEK.DTA"; }
};

// Listing has to come first: it is what creates the zero-length register. The first addition then
// gets code 1, and CSSZ.DTA keeps that last given code as a 32-bit number.
TEST_F(CegRegiszterTest, FirstStartCreatesAnEmptyRegisterAndTheFirstCompanyGetsCodeOne) {
  EXPECT_TRUE(CegListaBeolvasas().empty());
  EXPECT_EQ(kit::FileLength(Regiszter()), 0);

  EXPECT_EQ(CegHozzaadas(Adatok("Alfa Kft.", "12345678-2-07", "12345678")), "");
  auto cegek = Beolvas(Regiszter());
  ASSERT_EQ(cegek.size(), 1u);
  EXPECT_EQ(cegek[0].cegkod, 1);
  EXPECT_EQ(cegek[0].ssz, 0);
  EXPECT_EQ(cegek[0].orszag, "HU");
  EXPECT_EQ(cegek[0].konyvt, "12345678");
  EXPECT_EQ(rec::GetI32(kit::ReadBytes(W + "/CSSZ.DTA").data()), 1);
  auto naplo = Naplo();
  ASSERT_EQ(naplo.size(), 1u);
  EXPECT_NE(naplo[0].find("Új cég felvitele: Alfa Kft."), std::string::npos);
}

TEST_F(CegRegiszterTest, EmptyRegisterTakesOverThePreviousVersionsRecordsInOrderWithTheirCodes) {
  // The codes are deliberately out of order and unlike the positions, so a takeover that sorted or
  // renumbered the companies would show up in the byte comparison.
  auto regi = Fajlba({Ceg("Cé", "C", 9), Ceg("Alfa", "A", 3), Ceg("Bé", "B", 17)});
  regi[204 + 5] = 0xAB;  // reserved bytes of the first record travel with it
  kit::WriteBytes(W + "/SVX4_CEGEK.DTA", regi);
  kit::WriteBytes(Regiszter(), {});

  CEGEKnyitas();
  EXPECT_TRUE(CEGEKfile.IsOpen());
  // After the takeover the register is left open at its first record, ready for reading from the
  // start. It is closed here before the test reads the file by its path.
  EXPECT_EQ(CEGEKfile.FilePos(), 0);
  CEGEKfile.Close();
  EXPECT_EQ(kit::ReadBytes(Regiszter()), regi);

  // A register that already holds companies is never taken over again.
  kit::WriteBytes(W + "/SVX4_CEGEK.DTA", Fajlba({Ceg("Más", "M", 1)}));
  EXPECT_EQ(CegListaBeolvasas().size(), 3u);
  // A new company never gets a code the taken-over companies hold (rights are kept by code).
  ASSERT_EQ(CegHozzaadas(Adatok("Új", "11111111-1-11", "UJ")), "");
  // The highest code taken over is 17, so the next is 18; counting the three companies would have
  // given 4. The counter file has to follow to 18 too, or a later company could repeat a code.
  EXPECT_EQ(Beolvas(Regiszter()).back().cegkod, 18);
  EXPECT_EQ(rec::GetI32(kit::ReadBytes(W + "/CSSZ.DTA").data()), 18);
}

// The previous version's register that cannot be looked at is no register missing: the empty
// register would stay empty, the next company added would fill it, and the old companies would
// never be taken over.
TEST_F(CegRegiszterTest, APreviousRegisterThatCannotBeLookedAtIsNotPassedOver) {
  const auto regi = Fajlba({Ceg("Alfa", "A", 3)});
  kit::WriteBytes(W + "/SVX4_CEGEK.DTA", regi);
  kit::WriteBytes(Regiszter(), {});
  {
    // The failure lasts only for this block, so the second opening below can look at the old
    // register normally.
    kit::LookFails nincsValasz(W + "/SVX4_CEGEK.DTA");
    EXPECT_THROW(CEGEKnyitas(), IoError);
  }
  // The exception may come after the register was opened, so the handle is closed before the next
  // opening.
  if (CEGEKfile.IsOpen()) CEGEKfile.Close();
  // The register has to be still empty after the failure, since an empty register is the condition
  // for the takeover that the second opening then completes.
  EXPECT_EQ(kit::FileLength(Regiszter()), 0);
  CEGEKnyitas();
  CEGEKfile.Close();
  EXPECT_EQ(kit::ReadBytes(Regiszter()), regi);
}

// The proposal is the first eight characters of the tax number. Status 1 keeps them, while 0, 2
// and 3 put E, V or F in place of the first digit: 12345678 becomes E2345678 for status 0.
TEST_F(CegRegiszterTest, FolderNameProposalFollowsTheStatus) {
  struct Case { int status; const char* javaslat; } cases[] = {
      {0, "E2345678"}, {1, "12345678"}, {2, "V2345678"}, {3, "F2345678"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(KonyvtarJavaslat("12345678-2-07", c.status), c.javaslat);
  }
  // With no tax number there is no digit to replace, and the letter alone is proposed.
  EXPECT_EQ(KonyvtarJavaslat("", 0), "E");
}

TEST_F(CegRegiszterTest, AddRefusesBadInputAndKeepsTheRegister) {
  ASSERT_EQ(CegHozzaadas(Adatok("Alfa Kft.", "12345678-2-07", "ALFA")), "");
  const std::string forma = "Kérem, hogy adjon meg egy adószámot \"12345678-2-07\" formában.";
  const std::string kitoltes = "A cégnevet és a könyvtárnevet ki kell tölteni!";
  // The cases also fix which check answers. "1234-5678-2-0" has the right 13 characters, so length
  // alone is not enough. "1234/678-2-07" passes the tax number check, because its hyphens are in
  // place, and is stopped by the folder made from it. A folder with both a control character and a
  // separator gets the control character message, so that check has to run first.
  struct Case { const char* name; CegAdatok be; std::string uzenet; } cases[] = {
      {"third hyphen", Adatok("Béta", "1234-5678-2-0", "BETA"), forma},
      {"too short", Adatok("Béta", "1234567-2-07", "BETA"), forma},
      {"empty name", Adatok("", "12345678-2-07", "BETA"), kitoltes},
      {"blank folder", Adatok("Béta", "12345678-2-07", "   "), kitoltes},
      {"same folder, other case and blanks", Adatok("Béta", "12345678-2-07", " alfa "),
       "Ez a könyvtárnév már létezik!\rKérem változtassa meg!"},
      {"parent folder", Adatok("Béta", "12345678-2-07", ".."), kKonyvtarNevHiba},
      {"path inside", Adatok("Béta", "12345678-2-07", "../../etc"), kKonyvtarNevHiba},
      {"separator", Adatok("Béta", "12345678-2-07", "A/B"), kKonyvtarNevHiba},
      {"backslash", Adatok("Béta", "12345678-2-07", "A\\B"), kKonyvtarNevHiba},
      {"drive", Adatok("Béta", "12345678-2-07", "C:"), kKonyvtarNevHiba},
      {"tax number with a slash", Adatok("Béta", "1234/678-2-07", "1234/678"), kKonyvtarNevHiba},
      {"a tab", Adatok("Béta", "12345678-2-07", "BE\tTA"), kKonyvtarNevVezerlo},
      {"an escape", Adatok("Béta", "12345678-2-07", "BE\x1B[2JTA"), kKonyvtarNevVezerlo},
      {"a delete", Adatok("Béta", "12345678-2-07", "BETA\x7F"), kKonyvtarNevVezerlo},
      {"a byte standing for a C1 control", Adatok("Béta", "12345678-2-07", "BE\x9BTA\x81"), kKonyvtarNevVezerlo},
      {"a control character and a separator", Adatok("Béta", "12345678-2-07", "A/\tB"), kKonyvtarNevVezerlo},
  };
  const auto elotte = kit::ReadBytes(Regiszter());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CegHozzaadas(c.be), c.uzenet);
    EXPECT_EQ(kit::ReadBytes(Regiszter()), elotte);
  }
  // The one entry belongs to the successful addition at the top; a refused one must leave no trace
  // in the log.
  EXPECT_EQ(Naplo().size(), 1u);
}

TEST_F(CegRegiszterTest, AddAcceptsBlanksForHyphensAndStoresTheTypedValues) {
  // The tax number is kept exactly as typed, blanks included, while the folder loses the blanks
  // around it. The second company has the same tax number digits and is still accepted: the folder
  // has to be unique, not the tax number.
  ASSERT_EQ(CegHozzaadas(Adatok("Alfa Kft.", "12345678 2 07", "  ALFA  ", 0)), "");
  ASSERT_EQ(CegHozzaadas(Adatok("Kovács és Társa Bt.", "12345678-2-07", "Kovács_Bt-2.0")), "");
  auto cegek = Beolvas(Regiszter());
  ASSERT_EQ(cegek.size(), 2u);
  EXPECT_EQ(cegek[0].adosz, "12345678 2 07");
  EXPECT_EQ(cegek[0].konyvt, "ALFA");
  EXPECT_EQ(cegek[0].status, 0);
  EXPECT_EQ(cegek[0].irsz, "1111");
  EXPECT_EQ(cegek[1].konyvt, "Kovács_Bt-2.0");
  EXPECT_EQ(cegek[1].cegkod, 2);
}

TEST_F(CegRegiszterTest, FolderNameCheck) {
  // A name is judged without the blanks around it.
  for (const char* jo : {"12345678", "E2345678", "CEG1", "Kovács Bt", "a.b", "x-y_z", "  CEG1 "})
    EXPECT_TRUE(KonyvtarNevRendben(jo)) << jo;
  // Two dots in a row are refused anywhere in the name, so "a..b" fails although "a.b" passes.
  // Blanks are removed before judging, which makes " . " the same as ".".
  for (const char* rossz : {"", " ", ".", "..", "a..b", "/abs", "a/b", "a\\b", "C:", "C:ceg", "\\\\szerver", " . ", "  .."})
    EXPECT_FALSE(KonyvtarNevRendben(rossz)) << rossz;
  // The explicit length keeps the zero byte inside the string; built from the pointer alone it
  // would end there and only "a" would be tested.
  EXPECT_FALSE(KonyvtarNevRendben(std::string("a\0b", 3)));
  // The bytes the code page leaves undefined stand for C1 controls; the letters around them do not.
  for (unsigned char c : {0x7F, 0x81, 0x83, 0x88, 0x90, 0x98})
    EXPECT_FALSE(KonyvtarNevRendben("CEG" + std::string(1, static_cast<char>(c)))) << int{c};
  for (unsigned char c : {0x80, 0x8A, 0x9A, 0xA0, 0xE1, 0xF5, 0xFB})
    EXPECT_TRUE(KonyvtarNevRendben("CEG" + std::string(1, static_cast<char>(c)))) << int{c};
}

TEST_F(CegRegiszterTest, ModifyKeepsCodeSerialCountryAndReservedBytes) {
  PELTAtype hetes = Ceg("Régi név", "HETES", 7);
  hetes.ssz = 4;
  hetes.orszag = "DE";
  hetes.Sync();
  auto bytes = Fajlba({Ceg("Első", "ELSO", 1), hetes});
  // Records are 235 bytes long, so this is offset 220 of the second one. It belongs to no field
  // the window edits and shows whether the record is changed in place or built anew.
  bytes[235 + 220] = 0x5A;  // a reserved byte of the second company
  kit::WriteBytes(Regiszter(), bytes);

  // The folder finds the record to change, and here it is typed in lower case with a trailing
  // blank: the search has to match "HETES" all the same.
  CegAdatok be = Adatok("Új név", "87654321-1-11", "hetes ", 2);
  ASSERT_EQ(ModositasAblakbol(be), "");
  auto cegek = Beolvas(Regiszter());
  ASSERT_EQ(cegek.size(), 2u);
  EXPECT_EQ(cegek[1].cegkod, 7);
  EXPECT_EQ(cegek[1].ssz, 4);
  EXPECT_EQ(cegek[1].orszag, "DE");
  EXPECT_EQ(cegek[1].raw[220], 0x5A);
  // A modification stores the texts padded with blanks to the full field width: 6 + 54 = 60 for
  // the name, 4 + 2 = 6 for the postal code and 8 + 22 = 30 for the town. Code comparing such
  // names has to allow for the trailing blanks.
  EXPECT_EQ(cegek[1].nev, "Új név" + std::string(54, ' '));
  EXPECT_EQ(cegek[1].irsz, "1111  ");
  EXPECT_EQ(cegek[1].varos, "Budapest" + std::string(22, ' '));
  EXPECT_EQ(cegek[1].adosz, "87654321-1-11");
  EXPECT_EQ(cegek[1].status, 2);
  // Still two records of 235 bytes: the change overwrote the second company and appended nothing.
  EXPECT_EQ(kit::ReadBytes(Regiszter()).size(), 470u);
  auto naplo = Naplo();
  ASSERT_EQ(naplo.size(), 1u);
  EXPECT_NE(naplo[0].find("Cég adatainak módosítása: Új név"), std::string::npos);

  // As the folder is the key of the search, an unknown one cannot be told from an attempt to
  // rename it, hence the message about the folder.
  EXPECT_EQ(ModositasAblakbol(Adatok("Más", "87654321-1-11", "NINCSILYEN")), "Az alkönyvtár nem módosítható!");
  EXPECT_EQ(ModositasAblakbol(Adatok("   ", "87654321-1-11", "HETES")), "A cégnevet és a könyvtárnevet ki kell tölteni!");
  EXPECT_EQ(Beolvas(Regiszter())[1].nev.substr(0, 6), "Új név");
}

TEST_F(CegRegiszterTest, DeleteRemovesEveryIdenticalLineAndKeepsOnlyTheSelectedRecord) {
  PELTAtype a1 = Ceg("Alfa", "ALFA", 1), b = Ceg("Béta", "BETA", 2), a2 = Ceg("Alfa", "ALFA", 3);
  kit::WriteBytes(Regiszter(), Fajlba({a1, b, a2}));
  MakeCompany("ALFA");
  kit::WriteText(W + "/ALFA/adat.txt", "x");

  EXPECT_EQ(TorlesSorbol(2), 1);
  auto maradt = Beolvas(Regiszter());
  ASSERT_EQ(maradt.size(), 1u);
  EXPECT_EQ(maradt[0].raw, b.raw);
  auto torolt = Beolvas(W + "/SVX5_TOROLT_CEGEK.DTA");
  ASSERT_EQ(torolt.size(), 1u);
  EXPECT_EQ(torolt[0].cegkod, 3);
  EXPECT_EQ(PELTArek.cegkod, 3);
  EXPECT_TRUE(kit::Exists(W + "/ALFA/adat.txt"));
  auto naplo = Naplo();
  ASSERT_EQ(naplo.size(), 1u);
  EXPECT_NE(naplo[0].find("Cég törlése a listából: Alfa"), std::string::npos);

  // A second deletion appends to the store of deleted companies.
  EXPECT_EQ(TorlesSorbol(0), 0);
  EXPECT_EQ(Beolvas(W + "/SVX5_TOROLT_CEGEK.DTA").size(), 2u);
  EXPECT_EQ(kit::FileLength(Regiszter()), 0);
}

TEST_F(CegRegiszterTest, MoveSwapsWithTheNeighbourAndStopsAtTheEnds) {
  kit::WriteBytes(Regiszter(), Fajlba({Ceg("A", "A"), Ceg("B", "B"), Ceg("C", "C")}));
  // Reads the file again at each call, so it shows what was stored and not a list held in memory.
  auto nevek = [&] {
    std::string s;
    for (auto& c : Beolvas(Regiszter())) s += c.nev;
    return s;
  };
  EXPECT_EQ(MozgatasSorbol(0, -1), 0);
  EXPECT_EQ(MozgatasSorbol(2, +1), 2);
  EXPECT_EQ(nevek(), "ABC");
  EXPECT_EQ(MozgatasSorbol(0, +1), 1);
  EXPECT_EQ(nevek(), "BAC");
  EXPECT_EQ(MozgatasSorbol(2, -1), 1);
  EXPECT_EQ(nevek(), "BCA");
  EXPECT_EQ(PELTArek.nev, "C");
}

// Hungarian order: an accented letter stands beside its plain one, not after Z.
TEST_F(CegRegiszterTest, SortPutsAccentedNamesBesideTheirPlainLetters) {
  kit::WriteBytes(Regiszter(), Fajlba({Ceg("Zeta Kft.", "Z"), Ceg("Ádám Kft.", "AA"), Ceg("Alfa Kft.", "A", 0, "2"),
                                       Ceg("Alfa Kft.", "A1", 0, "1")}));
  CegRendezes();
  std::vector<std::string> kv;
  for (auto& c : Beolvas(Regiszter())) kv.push_back(c.konyvt);
  // By byte value Á would come after Z; here "Ádám" precedes "Alfa" because d comes before l. The
  // two "Alfa Kft." lines have equal names and are ordered by tax number, "1" before "2", the
  // reverse of how they were written.
  EXPECT_EQ(kv, (std::vector<std::string>{"AA", "A1", "A", "Z"}));
  auto naplo = Naplo();
  ASSERT_EQ(naplo.size(), 1u);
  EXPECT_NE(naplo[0].find("Cégek rendezése névsorba"), std::string::npos);
}

TEST_F(CegRegiszterTest, SortOfALargerRegisterIsInNameOrder) {
  std::vector<PELTAtype> cegek;
  // A fixed start value gives the same names in every run, so a failure can be repeated. The
  // unsigned multiplications wrap around by definition.
  unsigned x = 12345;
  for (int i = 0; i < 60; ++i) {
    x = x * 1103515245u + 12345u;
    std::string nev(1 + (x >> 8) % 4, ' ');
    // The letter is picked before x moves on. As ch is still a blank, the shift is 0 and the low
    // three bits of x choose among eight characters. The first name has 3 characters, from indexes
    // 6, 7 and 4: \xE1, a blank and Z.
    for (auto& ch : nev) ch = "aAbzZ\xC1\xE1 "[(x >> (ch & 7)) % 8], x = x * 69069u + 1;
    cegek.push_back(Ceg(nev, "K" + std::to_string(i)));
  }
  kit::WriteBytes(Regiszter(), Fajlba(cegek));
  CegRendezes();
  auto rendezett = Beolvas(Regiszter());
  ASSERT_EQ(rendezett.size(), cegek.size());
  for (size_t i = 1; i < rendezett.size(); ++i) {
    const PELTAtype &a = rendezett[i - 1], &b = rendezett[i];
    // Asks that no name sorts before its predecessor, instead of asking for a strict order,
    // because short names from eight characters can repeat.
    EXPECT_FALSE(NevsorElobb(b.nev, a.nev)) << i;
    if (a.nev == b.nev) { EXPECT_LE(a.adosz, b.adosz) << i; }
  }
}

TEST_F(CegRegiszterTest, EnteringRemembersThePositionAndRefusesAnUnsafeFolder) {
  EXPECT_EQ(MentettCegPozicio(), -1);
  kit::WriteBytes(Regiszter(), Fajlba({Ceg("Alfa", "ALFA", 1), Ceg("Béta", "BETA", 2), Ceg("Rossz", "../..", 3)}));

  EXPECT_EQ(CegBelepes(1), "");
  EXPECT_EQ(PELTArek.cegkod, 2);
  EXPECT_EQ(CegKonyvtar, "BETA");
  // The zero-based line is saved as a 4-byte number, low byte first; before any entry the saved
  // position reads as -1.
  EXPECT_EQ(kit::ReadBytes(P + "/PELTAPOZ2015.DTA"), (std::vector<uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(MentettCegPozicio(), 1);

  // The folder is checked before any state changes: after the refusal the current company, its
  // folder and the saved position are all still those of "Béta".
  EXPECT_EQ(CegBelepes(2), SerultCegUzenet(Ceg("Rossz", "../..", 3), "../.."));
  EXPECT_NE(CegBelepes(2).find("\"Rossz\""), std::string::npos);
  EXPECT_EQ(CegKonyvtar, "BETA");
  EXPECT_EQ(PELTArek.cegkod, 2);
  EXPECT_EQ(MentettCegPozicio(), 1);
  EXPECT_EQ(CegBelepes(3), "Először ki kell jelölni, melyikbe szeretne belépni!");
}

TEST_F(CegRegiszterTest, ListLinesAndSearch) {
  PELTAtype hosszu = Ceg(std::string(40, 'N'), "H", 1, "12345678-2-07");
  // A line is the number right-aligned in 3 places, a blank, the name cut or padded to 36
  // characters, a blank and the tax number. From 1000 on the number takes a fourth place and
  // pushes the rest to the right instead of being cut.
  EXPECT_EQ(CegListaSor(hosszu, 7), "  7 " + std::string(36, 'N') + " 12345678-2-07");
  EXPECT_EQ(CegListaSor(Ceg("Alfa", "A"), 12), " 12 Alfa" + std::string(32, ' ') + " 12345678-2-07");
  EXPECT_EQ(CegListaSor(Ceg("Alfa", "A"), 1000).substr(0, 9), "1000 Alfa");

  std::vector<std::string> sorok = {"  1 Alfa Kft.", "  2 Béta Bt.", "  3 Alfa Zrt."};
  EXPECT_EQ(CegKereses(sorok, 0, "alfa"), 0);
  EXPECT_EQ(CegKereses(sorok, 1, "ALFA"), 2);
  EXPECT_EQ(CegKereses(sorok, 0, "BÉTA"), 1);
  EXPECT_EQ(CegKereses(sorok, 0, "gamma"), -1);
}

// A company counts as the same one for the deletion only when name, address and folder all
// agree: a line differing in any one of them stays.
TEST_F(CegRegiszterTest, DeleteIdentityIsNameAddressAndFolder) {
  // Each case alters a copy of the company to be deleted. Code and tax number do not count towards
  // identity, so a line differing only in those goes as well.
  struct Case {
    const char* name;
    void (*valtoztat)(PELTAtype&);
    bool marad;
  } cases[] = {
      {"identical line", [](PELTAtype&) {}, false},
      {"other name", [](PELTAtype& c) { c.nev = "Alfa Bt"; }, true},
      {"other address", [](PELTAtype& c) { c.cim = "Kossuth tér 2."; }, true},
      {"other folder", [](PELTAtype& c) { c.konyvt = "ALFA2"; }, true},
      {"other code and tax number only", [](PELTAtype& c) { c.cegkod = 9; c.adosz = "87654321-1-41"; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PELTAtype torlendo = Ceg("Alfa", "ALFA", 1);
    torlendo.cim = "Fő utca 1.";
    torlendo.Sync();
    PELTAtype masik = torlendo;
    c.valtoztat(masik);
    masik.Sync();
    kit::WriteBytes(Regiszter(), Fajlba({torlendo, masik}));
    // The store left by the previous case is removed, so each deletion starts without one.
    platform::os::RemoveFile(W + "/SVX5_TOROLT_CEGEK.DTA");
    EXPECT_EQ(TorlesSorbol(0), c.marad ? 1 : 0);
    auto maradt = Beolvas(Regiszter());
    if (c.marad) {
      ASSERT_EQ(maradt.size(), 1u);
      EXPECT_EQ(maradt[0].raw, masik.raw);
    }
  }
}

class SerultRegiszterTest : public CegRegiszterTest {
 protected:
  void SetUp() override {
    CegRegiszterTest::SetUp();
    // The clock is fixed because the name of the saved remainder contains the time: 2015-03-10
    // 11:22:33 gives 20150310112233 in Mentes().
    kit::FixToday(2015, 3, 10, 11, 22, 33);
    regi = Fajlba({Ceg("Alfa", "ALFA", 1), Ceg("Béta", "BETA", 2)});
    csonka = regi;
    // Adds 100 bytes to two whole records of 235, making 570: too short for a third company, and
    // patterned so that the saved remainder can be compared byte by byte.
    for (int i = 0; i < 100; ++i) csonka.push_back(static_cast<uint8_t>(0x40 + i % 26));  // a torn third company
    kit::WriteBytes(Regiszter(), csonka);
  }
  std::string Mentes() { return Regiszter() + ".20150310112233.maradek"; }
  std::vector<uint8_t> regi, csonka;
};

// A register cut in a record is named to the operator; while the operator leaves it, nothing is
// written into it (the next company would overwrite the torn entry), but the whole companies
// can still be listed.
TEST_F(SerultRegiszterTest, LeftAsItIsNothingIsWritten) {
  // The refusal is remembered for later listings, but each change asks again, so one answer is
  // queued before the addition and another before the sorting.
  ui::headless::QueueNo();
  EXPECT_EQ(CegListaBeolvasas().size(), 2u);
  ASSERT_EQ(ui::headless::Log().size(), 1u);
  EXPECT_NE(ui::headless::Log()[0].text.find("\"" + Regiszter() + "\""), std::string::npos);
  EXPECT_NE(ui::headless::Log()[0].text.find("sérült"), std::string::npos);
  EXPECT_EQ(CegListaBeolvasas().size(), 2u);  // not asked again only for reading
  EXPECT_EQ(ui::headless::Log().size(), 1u);

  ui::headless::QueueNo();  // asked again before a change
  const std::string uzenet = CegHozzaadas(Adatok("Gamma", "11111111-2-03", "GAMMA"));
  EXPECT_NE(uzenet.find("nem írok bele"), std::string::npos);
  EXPECT_EQ(kit::ReadBytes(Regiszter()), csonka);
  ui::headless::QueueNo();
  CegRendezes();
  EXPECT_EQ(kit::ReadBytes(Regiszter()), csonka);
  EXPECT_FALSE(kit::Exists(Mentes()));
  EXPECT_EQ(ui::headless::UnansweredCount(), 0);
}

// A colleague's company being appended shows a part record for a moment (the length grows page by
// page): a look at the register then waits for the colleague's write and finds it whole, asking
// nothing and cutting nothing. Answered "Igen", the question would have cut the colleague's company.
TEST_F(SerultRegiszterTest, AColleaguesAppendInProgressIsNoDamage) {
  const auto teljes = Fajlba({Ceg("Alfa", "ALFA", 1), Ceg("Béta", "BETA", 2), Ceg("Gamma", "GAMMA", 3)});
  int cso[2];
  ASSERT_EQ(::pipe(cso), 0);
  kit::Children gy;
  const pid_t pid = gy.Start([&] {
    // The lock is held until the function returns, so it is released only after the whole register
    // has been written.
    ExclusiveLock zar(MunkaKonyvtar);
    const char jel = 'x';
    if (::write(cso[1], &jel, 1) != 1) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kit::WriteBytes(Regiszter(), teljes);
    return true;
  });
  ASSERT_GT(pid, 0);
  char jel = 0;
  // Waiting for the byte makes the order certain: the child sends it after taking the lock, so the
  // listing below starts while the register is held or already complete.
  ASSERT_EQ(::read(cso[0], &jel, 1), 1);  // the colleague holds the register, its company half written
  // This answer is meant to stay unused. If the question were asked, it would let the register be
  // cut; one answer still pending at the end proves that nothing was asked.
  ui::headless::QueueYes();
  EXPECT_EQ(CegListaBeolvasas().size(), 3u);
  EXPECT_EQ(gy.Wait(pid), 0);
  EXPECT_EQ(ui::headless::UnansweredCount(), 0);
  EXPECT_EQ(ui::headless::PendingAnswers(), 1u) << "asked whether to cut the register";
  EXPECT_EQ(kit::ReadBytes(Regiszter()), teljes);
  EXPECT_FALSE(kit::Exists(Mentes()));
  ::close(cso[0]);
  ::close(cso[1]);
}

TEST_F(SerultRegiszterTest, WholeCompaniesKeptAndTheRestSavedBeside) {
  ui::headless::QueueYes();
  EXPECT_EQ(CegHozzaadas(Adatok("Gamma", "11111111-2-03", "GAMMA")), "");
  EXPECT_TRUE(ui::headless::WasShownContaining(Mentes()));
  // The remainder starts at 2 * 235 = 470 and is the 100 torn bytes, saved unchanged.
  EXPECT_EQ(kit::ReadBytes(Mentes()), std::vector<uint8_t>(csonka.begin() + 2 * PELTAtype::kSize, csonka.end()));
  auto cegek = Beolvas(Regiszter());
  // The length is checked on its own because Beolvas would ignore leftover bytes. Exactly three
  // records mean the torn part was cut off before "Gamma" was written at offset 470.
  ASSERT_EQ(kit::FileLength(Regiszter()), 3 * PELTAtype::kSize);
  EXPECT_EQ(cegek[0].raw, Ceg("Alfa", "ALFA", 1).raw);
  EXPECT_EQ(cegek[1].raw, Ceg("Béta", "BETA", 2).raw);
  EXPECT_EQ(cegek[2].nev, "Gamma");
  EXPECT_EQ(cegek[2].cegkod, 3);
}
