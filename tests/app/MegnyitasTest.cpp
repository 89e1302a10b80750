/*
 * Runs Megnyitas(), the opening of a company's data year, on real files and checks what it leaves
 * on disk, in the global buffers, in the messages and in the log. The fixture sets the program
 * date and company folder and replaces three outgoing hooks with counters. A test lays out files
 * under W (the working folder) and P (the program folder), queues answers where a question is
 * expected, calls Megnyitas() and then compares. Files and answers must be in place before the
 * call, because the opening reads and asks during it. Several tests open twice, to show what a
 * repeated opening leaves alone.
 */
#include <gtest/gtest.h>

#include "core/files/SajatPeldanyFajl.h"
#include "app/FoformUnit.h"
#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/settings/AdatVerzio.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "payout/Rekordok.h"
#include "app/AppEnv.h"
#include "kit/Naplo.h"
#include "ui/Messages.h"

namespace {

using apptest::Jogcim;
using apptest::Kodok;
using apptest::RekordokIrasa;
using apptest::RekordokOlvasasa;
using ui::headless::WasShown;

// The three hooks only count their calls, so a test can tell which one the opening chose without
// any refresh or import running. As nothing real happens behind them, the data they would have
// changed stays as the test left it.
class MegnyitasTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    // The year opened in these tests is 2015, and the month and day reappear in the expected
    // version 5.16.0301.
    ProgramDatum = "2015.03.01";
    CegKonyvtar = "CEG1";
    PELTArek.konyvt = "CEG1";
    Kapcsolatok().autoFrisAutomatikus = [this] { ++automatikus; };
    Kapcsolatok().autoFrisFelajanlas = [this] { ++felajanlas; };
    Kapcsolatok().ujEvImport = [this] { ++import; };
  }
  std::string C() { return W + "/CEG1"; }
  std::string Y() { return W + "/CEG1/2015"; }
  int automatikus = 0, felajanlas = 0, import = 0;
};

TEST_F(MegnyitasTest, NewCompanyGetsItsFoldersAndEveryFile) {
  // The codes are put in descending order, 2000 before 1101, so the byte comparison further down
  // would fail if the copy were sorted on the way.
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("2000", 1), Jogcim("1101", 2)});
  KONTtype kont;
  kont.kod = "1101    ";
  RekordokIrasa<KONTtype>(W + "/KONT2015.DTA", {kont});

  Megnyitas();

  for (const std::string& d : {C(), C() + "/2014", Y(), P + "/CEG1", P + "/CEG1/2015"})
    EXPECT_TRUE(platform::os::DirExists(d)) << d;
  // The expected content is a length byte, 4, followed by the four characters of the year.
  EXPECT_EQ(kit::ReadBytes(P + "/CEG1/SVXfile15.dta"), (std::vector<uint8_t>{4, '2', '0', '1', '5'}));
  EXPECT_EQ(AdatEv, "2015");
  auto pv = kit::ReadBytes(P + "/prverzio.dta");
  // Fatal on purpose: GetReal reads from this buffer, so its size has to be settled first.
  ASSERT_EQ(pv.size(), 8u);
  EXPECT_EQ(rec::GetReal(pv.data()), 5.16);

  // Each row pairs a path with the exact length in bytes expected after the first opening. The 800
  // of JOGC2015.DTA is the two central records of 400 bytes each, and the 157 of KONT2015.DTA is
  // the single record written above.
  struct Fajl {
    std::string path;
    long long meret;
  } fajlok[] = {
      {C() + "/NYCONF.DTA", 28},         {Y() + "/SSZCONF.DTA", 76},
      {Y() + "/CONFIG.DTA", 284},        {W + "/FEORTABL.DTA", 0},
      {Y() + "/TOBBESFOGLTORL.DTA", 0},  {Y() + "/TOBBESFOGL_DOLGTORL.DTA", 0},
      {Y() + "/TOBBESFOGL_DOLG.DTA", 0}, {Y() + "/TOBBESFOGL.DTA", 0},
      {Y() + "/ABEVCONF.DTA", 1088},     {Y() + "/DOLGOZOK.DTA", 0},
      {Y() + "/DOLGBANK.DTA", 0},        {C() + "/TARTASIKOT.DTA", 0},
      {C() + "/TARTKOTMOZG.DTA", 0},     {C() + "/TKBA2015.DTA", 0},
      {C() + "/TARTKOTBONTAS.DTA", 0},   {Y() + "/DOLGNYP.DTA", 0},
      {Y() + "/DOLGEGP.DTA", 0},         {Y() + "/JOGVISZ.DTA", 0},
      {Y() + "/JOGVMUNK.DTA", 0},        {Y() + "/DOLGSZAB.DTA", 0},
      {Y() + "/MSZAMOK.DTA", 0},         {Y() + "/KONT2015.DTA", 157},
      {Y() + "/JOGC2015.DTA", 800},      {Y() + "/BERTILTO.DTA", 0},
      {Y() + "/UTAL2015.DTA", 0},        {Y() + "/HETIBER.DTA", 0},
  };
  for (const auto& f : fajlok) EXPECT_EQ(kit::FileLength(f.path), f.meret) << f.path;
  // The company list is a copy of the central one, in the central order.
  EXPECT_EQ(kit::ReadBytes(Y() + "/JOGC2015.DTA"), kit::ReadBytes(W + "/JOGC2015.DTA"));
  EXPECT_TRUE(WasShown("Létrehoztam a céges alap jogcímlistát a központiból."));
  EXPECT_EQ(kit::ReadText(Y() + "/DVER2015.DTA"), "5.16.0301\r\n");
  // The counters only ever grow, so a sum of 0 proves that none of the three hooks was called.
  EXPECT_EQ(automatikus + felajanlas + import, 0);
  // The settings were read into their buffers.
  EXPECT_TRUE(CONFIGrek.vanszak);
  EXPECT_EQ(NYCONFrek.Maxsor, 56);
  EXPECT_EQ(HetiKifizDatum, "2015.03.10");
  EXPECT_EQ(JOGCfile.Path(), Y() + "/JOGC2015.DTA");
  // The calculation's work files are this copy's own, made at the opening.
  EXPECT_EQ(JRMUNKAfile.Path(), SajatPeldanyFajlNev("JRMUNKA.DTA"));
  EXPECT_EQ(KIESOMUNfile.Path(), SajatPeldanyFajlNev("KIESOMUN.DTA"));
  EXPECT_TRUE(kit::Exists(JRMUNKAfile.Path()));
  EXPECT_EQ(platform::os::CurrentDir(), P + "/CEG1");
}

TEST_F(MegnyitasTest, EmptyCentralListGivesNoCopyMessage) {
  UseProgramFolderAsWork();
  Megnyitas();
  EXPECT_FALSE(WasShown("Létrehoztam a céges alap jogcímlistát a központiból."));
  EXPECT_EQ(kit::FileLength(W + "/CEG1/2015/JOGC2015.DTA"), 0);
  // P = W counts as a filled central list: nothing runs by itself.
  EXPECT_EQ(automatikus, 0);
}

TEST_F(MegnyitasTest, GarnishmentsAreTakenOverFromTheFirstOlderFileWithRecords) {
  MakeCompany("CEG1");
  platform::os::MakeDir(C() + "/2014");
  // The current year's file exists but holds no records, so the search has to pass over it and go
  // on to the 2014 file with its three.
  kit::WriteBytes(Y() + "/TARTKOT.DTA", {});
  TKtype t;
  std::vector<TKtype> harom(3, t);
  harom[0].ssz = 1;
  harom[1].ssz = 2;
  harom[2].ssz = 3;
  RekordokIrasa(C() + "/2014/TARTKOT.DTA", harom);
  Megnyitas();
  auto atvett = RekordokOlvasasa<TKtype>(C() + "/TARTASIKOT.DTA");
  ASSERT_EQ(atvett.size(), 3u);
  EXPECT_EQ(atvett[2].ssz, 3);

  // Once the current file exists it is never refilled.
  kit::WriteBytes(C() + "/TARTASIKOT.DTA", {});
  // The 2014 file still has its three records here, so a takeover decided by emptiness instead of
  // existence would show up as a length above 0.
  Megnyitas();
  EXPECT_EQ(kit::FileLength(C() + "/TARTASIKOT.DTA"), 0);
}

TEST_F(MegnyitasTest, WholePreviousYearAllowancePeriodsRollForward) {
  MakeCompany("CEG1");
  DOLGSZABtype d;
  // Three periods tell the rule apart: indexes 0 and 9 cover all of 2014 and must move to 2015,
  // while index 1 ends on 2014.06.30 and must stay. Index 9 also shows that the scan does not stop
  // after the first entries.
  d.igkezd.fill(UresDatum);
  d.igvege.fill(UresDatum);
  d.igkezd[0] = "2014.01.01";
  d.igvege[0] = "2014.12.31";
  d.igkezd[1] = "2014.01.01";
  d.igvege[1] = "2014.06.30";
  d.igkezd[9] = "2014.01.01";
  d.igvege[9] = "2014.12.31";
  DOLGSZABtype masik;
  masik.ssz = 2;
  RekordokIrasa(Y() + "/DOLGSZAB.DTA", std::vector<DOLGSZABtype>{masik, d});
  auto elotte = kit::ReadBytes(Y() + "/DOLGSZAB.DTA");
  // The log may already hold lines from the set-up, so its length is noted and only the lines
  // after it are compared.
  const size_t naplo = kit::NaploSorok().size();
  Megnyitas();
  // The opening's own write is an act of the opening: one line, naming the file.
  auto sorok = kit::NaploSorok();
  EXPECT_EQ(std::vector<std::string>(sorok.begin() + static_cast<std::ptrdiff_t>(naplo), sorok.end()),
            std::vector<std::string>{": Cég megnyitása: gyermekek időszakai (DOLGSZAB.DTA)"});
  auto r = RekordokOlvasasa<DOLGSZABtype>(Y() + "/DOLGSZAB.DTA");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].igkezd[0] + " " + r[1].igvege[0], "2015.01.01 2015.12.31");
  EXPECT_EQ(r[1].igkezd[1] + " " + r[1].igvege[1], "2014.01.01 2014.06.30");
  EXPECT_EQ(r[1].igkezd[9] + " " + r[1].igvege[9], "2015.01.01 2015.12.31");
  // Nothing else of the records changed; a second opening changes nothing.
  auto utana = kit::ReadBytes(Y() + "/DOLGSZAB.DTA");
  EXPECT_TRUE(std::equal(elotte.begin(), elotte.begin() + 1128, utana.begin()));
  // After the first opening the moved periods cover 2015, so they no longer match the whole
  // previous year and there is nothing left to write.
  Megnyitas();
  EXPECT_EQ(kit::ReadBytes(Y() + "/DOLGSZAB.DTA"), utana);
  EXPECT_EQ(kit::NaploSorok().size(), sorok.size()) << "an opening that changes nothing logs nothing";
}

TEST_F(MegnyitasTest, ShorterCompanyListTakesTheCentralItemsAndKeepsItsOwn) {
  MakeCompany("CEG1");
  // The company has 10 items and the centre 12, with nine codes in common (8503 and 101 to 108).
  // The merge must give 13: the 12 central ones plus the company's own 9999, in code order. For a
  // shared code the central record wins, so 8503 changes its value from 1 to 77, while 9999 keeps
  // its 9.
  std::vector<JRtype> ceges = {Jogcim("9999", 9), Jogcim("8503", 1, false, "sajat 8503")};
  std::vector<JRtype> kozponti = {Jogcim("8503", 77, true, "kozponti 8503")};
  for (int k = 1; k <= 8; ++k) {
    ceges.push_back(Jogcim("10" + std::to_string(k), k, false, "ceges"));
    kozponti.push_back(Jogcim("10" + std::to_string(k), 100 + k, false, "kozponti"));
  }
  for (const char* uj : {"2001", "2002", "2003"}) kozponti.push_back(Jogcim(uj, 5));
  RekordokIrasa(Y() + "/JOGC2015.DTA", ceges);     // 10 items
  RekordokIrasa(W + "/JOGC2015.DTA", kozponti);    // 12 items
  const size_t naplo = kit::NaploSorok().size();
  Megnyitas();
  const auto sorok = kit::NaploSorok();
  ASSERT_EQ(sorok.size(), naplo + 1) << "the list's sync is logged once, as the opening's act";
  // rfind with position 0 can match only at the start, so this is a prefix test and the rest of
  // the line is left open.
  EXPECT_EQ(sorok.back().rfind(": Cég megnyitása: jogcímlista", 0), 0u) << sorok.back();
  auto lista = RekordokOlvasasa<JRtype>(Y() + "/JOGC2015.DTA");
  EXPECT_EQ(Kodok(Y() + "/JOGC2015.DTA"),
            (std::vector<std::string>{"101     ", "102     ", "103     ", "104     ", "105     ", "106     ",
                                      "107     ", "108     ", "2001    ", "2002    ", "2003    ", "8503    ",
                                      "9999    "}));
  EXPECT_EQ(lista[0].nev, "kozponti");
  EXPECT_EQ(lista[11].nev, "kozponti 8503");
  EXPECT_EQ(lista[11].erteke, 77);
  EXPECT_EQ(lista[12].erteke, 9);
  EXPECT_TRUE(WasShown("Frissítettem a céges alap jogcímlista beállításait."));
  EXPECT_FALSE(kit::Exists(P + "/jrmarad.dta"));
}

TEST_F(MegnyitasTest, CompanyListAsLongAsTheCentralOneIsLeftAlone) {
  MakeCompany("CEG1");
  // Both lists have two items, so the company's is not shorter and no sync is due. Its order and
  // its values differ from the central ones, so either a sort or an update would change the bytes.
  RekordokIrasa<JRtype>(Y() + "/JOGC2015.DTA", {Jogcim("2", 1), Jogcim("1", 1)});
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("1", 5), Jogcim("2", 5)});
  auto elotte = kit::ReadBytes(Y() + "/JOGC2015.DTA");
  Megnyitas();
  EXPECT_EQ(kit::ReadBytes(Y() + "/JOGC2015.DTA"), elotte);
  EXPECT_TRUE(ui::headless::Messages().empty());
}

TEST_F(MegnyitasTest, ADamagedCentralListIsNamedAndNotCopiedIntoTheCompanys) {
  MakeCompany("CEG1");
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("1101", 5)});
  auto b = kit::ReadBytes(W + "/JOGC2015.DTA");
  b.resize(b.size() + 100);  // a copy cut inside its second record
  kit::WriteBytes(W + "/JOGC2015.DTA", b);
  Megnyitas();
  // Not even the intact first record may be taken over from the damaged list.
  EXPECT_EQ(kit::FileLength(Y() + "/JOGC2015.DTA"), 0);
  const auto uzenetek = ui::headless::Messages();
  ASSERT_FALSE(uzenetek.empty());
  EXPECT_NE(uzenetek[0].find("\"" + W + "/JOGC2015.DTA\""), std::string::npos) << uzenetek[0];
  EXPECT_FALSE(WasShown("Létrehoztam a céges alap jogcímlistát a központiból."));
}

TEST_F(MegnyitasTest, EmptyYearWithPreviousYearDataOffersTheImport) {
  MakeCompany("CEG1");
  // Equal, non-empty lists on both sides keep the list sync and the automatic refresh out of this
  // test, leaving the import question alone.
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("1")});
  RekordokIrasa<JRtype>(Y() + "/JOGC2015.DTA", {Jogcim("1")});
  platform::os::MakeDir(C() + "/2014");
  kit::WriteBytes(C() + "/2014/DOLGOZOK.DTA", std::vector<uint8_t>(1144, 0));
  // The answer must be queued before the opening, which asks its question during the call.
  ui::headless::QueueNo();
  Megnyitas();
  EXPECT_TRUE(WasShown("Megnyithatom az évet az előző éves Salvix (2014) adatokból?"));
  EXPECT_EQ(import, 0);
  EXPECT_EQ(kit::FileLength(Y() + "/DOLGOZOK.DTA"), 0);
  ui::headless::QueueYes();
  Megnyitas();
  EXPECT_EQ(import, 1);

  // Offered only to an operator whom the menu would let open the import.
  BelepesAllapot = 1;
  PELTArek.cegkod = 3;
  for (int jog : {kKarbantartasJog, kAdatimportJog}) {
    SCOPED_TRACE(jog);
    JogTarolas(1, 3, jog, false);
    // Earlier messages must be cleared, or WasShown would still find the question from the
    // openings above. Each right is withdrawn alone and given back at the end of the round, so
    // lacking either one is shown to be enough.
    ui::headless::Reset();
    Megnyitas();
    EXPECT_FALSE(WasShown("Megnyithatom az évet az előző éves Salvix (2014) adatokból?"));
    EXPECT_EQ(import, 1);
    JogTarolas(1, 3, jog, true);
  }
}

TEST_F(MegnyitasTest, RefreshRunsAtOnceOnANewNetworkAndIsOfferedToOlderData) {
  MakeCompany("CEG1");
  Megnyitas();  // P differs from W and the central list is empty: first start on a network
  EXPECT_EQ(automatikus, 1);
  EXPECT_EQ(felajanlas, 0);

  // With an item in the central list this no longer counts as a first start, and the older version
  // written next makes the opening offer the refresh instead of running it.
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("1")});
  kit::WriteText(Y() + "/DVER2015.DTA", "5.16.0120\r\n");
  Megnyitas();
  EXPECT_EQ(felajanlas, 1);
  EXPECT_EQ(AutoFrisFejlec, "Frissítés 5.16.0120 verzióról 5.16.0301 verzióra.");
  Megnyitas();  // offered once per company year and program version
  EXPECT_EQ(felajanlas, 1);
  EXPECT_EQ(automatikus, 1);
}

TEST_F(MegnyitasTest, AFolderThatCannotBeMadeEndsTheOpening) {
  // The working folder is gone (a dropped share): the company folder cannot be made in it. A
  // folder name with separators no longer gets this far (it is refused as no single folder).
  MunkaKonyvtar = W + "/NINCS";
  CegKonyvtar = "CEG";
  EXPECT_THROW(Megnyitas(), IoError);
}

}  // namespace

TEST_F(MegnyitasTest, EmptyCentralListIsNotReportedAsCopiedAtEveryEntry) {
  MakeCompany("CEG1");
  // The first round meets a freshly made company; the second meets what the first left behind, a
  // company list that is still empty.
  for (int belepes = 0; belepes < 2; ++belepes) Megnyitas();
  EXPECT_FALSE(WasShown("Létrehoztam a céges alap jogcímlistát a központiból."));
  EXPECT_EQ(kit::FileLength(Y() + "/JOGC2015.DTA"), 0);
}

TEST_F(MegnyitasTest, YearImportIsNotOfferedWhileThereIsNoImportToOpen) {
  MakeCompany("CEG1");
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("1")});
  platform::os::MakeDir(C() + "/2014");
  kit::WriteBytes(C() + "/2014/DOLGOZOK.DTA", std::vector<uint8_t>(1144, 0));
  // The data are those that bring up the question elsewhere, with 2014 employees and none in 2015,
  // so only the empty hook can account for its absence.
  Kapcsolatok().ujEvImport = nullptr;
  Megnyitas();
  EXPECT_FALSE(WasShown("Megnyithatom az évet az előző éves Salvix (2014) adatokból?"));
}
