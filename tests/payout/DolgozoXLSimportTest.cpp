#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/Munkafuzet.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "kit/Xlsx.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "payout/employees/DolgozoXLSimport.h"
#include "payout/employees/TXLSimportForm.h"
#include "platform/Encoding.h"
#include "platform/KodlapJeloles.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

// One sheet row of 27 cells: family and given name, tax id, and the cells given by column.
std::vector<std::string> Sor(const std::string& vez, const std::string& adoazon,
                             std::vector<std::pair<int, std::string>> tobbi = {}) {
  std::vector<std::string> s(kXLSoszlopok);
  s[0] = vez;
  s[1] = "Éva";
  s[24] = adoazon;
  for (const auto& [oszlop, szoveg] : tobbi) s[static_cast<size_t>(oszlop - 1)] = szoveg;
  return s;
}

std::string MunkaSor(const std::vector<std::string>& cellak) {
  std::string s;
  for (const auto& c : cellak) s += c + "\t";
  return s;
}

const std::vector<std::string> kFejlec(kXLSoszlopok, "fejléc");

class XLSimportTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany("CEG1");
    BelepesAllapot = 101;
    munkafuzet = CegFajl("dolgozok.xlsx");
  }
  std::vector<DOLGOZOKtype> Dolgozok() { return kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")); }
  std::string munkafuzet;
};

}  // namespace

TEST(XLSsor, CellsFillTheEmployeeFields) {
  struct Eset {
    const char* nev;
    std::vector<std::pair<int, std::string>> cellak;
    std::function<void(const DOLGOZOKtype&)> ellenoriz;
  } esetek[] = {
      {"woman in upper case", {{7, "Nő"}}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.neme, 2); }},
      {"woman in lower case", {{7, "nő"}}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.neme, 2); }},
      {"man", {{7, "Férfi"}}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.neme, 1); }},
      {"no sex given", {}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.neme, 1); }},
      {"town of 25 kept whole", {{15, "Hódmezővásárhely-Kútvölgy"}},
       [](const DOLGOZOKtype& r) { EXPECT_EQ(r.all_varos, "Hódmezővásárhely-Kútvölgy"); }},
      {"a calendar birth date", {{13, "1990.05.12"}}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.szulido, "1990.05.12"); }},
      {"postcode of 3 padded", {{14, "123"}}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.all_irsz, "123 "); }},
      {"name padded to its field", {}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.vez_nev1.size(), 40u); }},
      {"previous name is the birth name too", {{3, "Régi"}, {4, "Név"}},
       [](const DOLGOZOKtype& r) {
         EXPECT_EQ(r.vez_nev2, r.vez_nev3);
         EXPECT_EQ(r.ker_nev3.substr(0, 3), "Név");
       }},
      {"unknown kind of public place", {{17, "xyz"}}, [](const DOLGOZOKtype& r) { EXPECT_EQ(r.all_jell, 0); }},
      {"citizenship and addresses copied",
       {{14, "6720"}, {15, "Szeged"}, {16, "Kárász"}, {17, "utca"}, {18, "5"}, {22, "3"}},
       [](const DOLGOZOKtype& r) {
         EXPECT_EQ(r.allamp, "HU");
         EXPECT_GT(r.all_jell, 0);
         for (const auto& [irsz, varos, utca, jell, hazsz, ajto] :
              {std::tie(r.lev_irsz, r.lev_varos, r.lev_utca, r.lev_jell, r.lev_hazsz, r.lev_ajto),
               std::tie(r.th_irsz, r.th_varos, r.th_utca, r.th_jell, r.th_hazsz, r.th_ajto)}) {
           EXPECT_EQ(irsz, r.all_irsz);
           EXPECT_EQ(varos, r.all_varos);
           EXPECT_EQ(utca, r.all_utca);
           EXPECT_EQ(jell, r.all_jell);
           EXPECT_EQ(hazsz, r.all_hazsz);
           EXPECT_EQ(ajto, r.all_ajto);
         }
       }},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    DOLGOZOKtype r;
    ASSERT_EQ(XLSsorDolgozo(MunkaSor(Sor("Kiss", "8123456789", e.cellak)), r), XLSsorAllapot::Felveheto);
    e.ellenoriz(r);
  }
}

TEST(XLSsor, KindOfPublicPlaceIsTheLastItemBeginningWithTheCell) {
  const Kodtabla& t = KozteruletJellegTabla();
  int vart = 0;
  for (size_t i = 1; i < t.size(); ++i)
    if (platform::UpperCase(t[i]).rfind("UTCA", 0) == 0) vart = static_cast<int>(i);
  ASSERT_GT(vart, 0);
  EXPECT_EQ(KozteruletJelleg("utca"), vart);
  EXPECT_EQ(KozteruletJelleg(""), 0);
}

TEST(XLSsor, RowsThatCannotMakeAnEmployee) {
  struct Eset {
    const char* nev;
    std::string sor;
    XLSsorAllapot vart;
  } esetek[] = {
      {"no tax id", MunkaSor(Sor("Kiss", "")), XLSsorAllapot::NincsAdoazon},
      {"tax id with letters", MunkaSor(Sor("Kiss", "81234x6789")), XLSsorAllapot::HibasAdoazon},
      {"tax id of 11 digits", MunkaSor(Sor("Kiss", "81234567890")), XLSsorAllapot::HosszuAdoazon},
      {"TAJ of 12", MunkaSor(Sor("Kiss", "8123456789", {{26, "123 456 7890"}})), XLSsorAllapot::HosszuTaj},
      {"columns missing", "Kiss\tÉva\t\t8123456789\t", XLSsorAllapot::HianyzoOszlopok},
      // What typing could not put into the field: a text longer than it, a date the calendar lacks.
      {"town of 26", MunkaSor(Sor("Kiss", "8123456789", {{15, "Hódmezővásárhely-Kútvölgy-"}})), XLSsorAllapot::HosszuSzoveg},
      {"name of 41", MunkaSor(Sor(std::string(41, 'K'), "8123456789")), XLSsorAllapot::HosszuSzoveg},
      {"date with a long tail", MunkaSor(Sor("Kiss", "8123456789", {{13, "1990.05.12 12:00"}})), XLSsorAllapot::HosszuSzoveg},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    DOLGOZOKtype r;
    EXPECT_EQ(XLSsorDolgozo(e.sor, r), e.vart);
  }
}

TEST_F(XLSimportTest, RowsUpToTheFirstEmptyColumnAAreImportedAndDuplicatesSkipped) {
  kit::WriteSimpleXlsx(munkafuzet, {kFejlec, Sor("Egy", "8100000001"), Sor("Kettő", "8100000002"),
                                    Sor("Három", "8100000002"), Sor("", "8100000004"), Sor("Öt", "8100000005")});
  kit::Drive<TXLSimportForm>([this](TXLSimportForm& f) {
    EXPECT_EQ(f.EForras.Text, munkafuzet);
    h::Click(f.ImportGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{
                               "Felvittem 2 dolgozót.\rA(z) 4. sor kimaradt: az adóazonosító jel már szerepel a "
                               "dolgozók között."});
  const auto d = Dolgozok();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].vez_nev1.substr(0, 3), "Egy");
  EXPECT_EQ(d[1].vez_nev1.substr(0, 5), "Kettő");
}

TEST_F(XLSimportTest, CodesGoAboveThisAndLastYearAndThroughTheCounter) {
  std::vector<DOLGOZOKtype> most;
  for (int32_t k = 1; k <= 57; ++k) {
    DOLGOZOKtype r;
    r.ssz = k;
    most.push_back(r);
  }
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), most);
  std::filesystem::create_directories(platform::Cp1250ToUtf8(CegFajl("2014")));
  DOLGOZOKtype tavaly;
  tavaly.ssz = 80;
  kit::WriteRecords<DOLGOZOKtype>(CegFajl("2014/DOLGOZOK.DTA"), {tavaly});
  kit::WriteText(MunkaTxtUtvonal(), MunkaSor(Sor("A", "8100000001")) + "\r\n" + MunkaSor(Sor("B", "8100000002")) + "\r\n");
  const auto e = XLSimport(MunkaTxtUtvonal());
  EXPECT_EQ(e.felvett, 2);
  const auto d = Dolgozok();
  ASSERT_EQ(d.size(), 59u);
  EXPECT_EQ(d[57].ssz, 81);
  EXPECT_EQ(d[58].ssz, 82);
  EXPECT_EQ(kit::ReadRecords<SSZCONFtype>(EvFajl("SSZCONF.DTA"))[0].kovetkezo, 83);
}

// A TAB or a line break in a cell is refused as typing refuses it, named with the cell as the
// workbook holds it, never stored as a blank nobody typed; nor is a text longer than its field cut
// to it (the work file holds 255 characters of a cell, so a longer one is told as at least that).
// The other cells of a refused row shift nothing, and the good rows are imported.
TEST_F(XLSimportTest, BadRowsAreNamedAndATabOrLineBreakInACellIsRefused) {
  kit::WriteSimpleXlsx(munkafuzet, {kFejlec, Sor("Tab\tos", "8100000001"), Sor("Rossz", "81x"), Sor("Üres", ""),
                                    Sor("Kov\nács", "8100000002"), Sor("Kov_x000D_\nács", "8100000003"),
                                    Sor("Jó", "8100000004", {{15, "Sze\tged"}}), Sor(std::string(300, 'K'), "8100000005"),
                                    Sor("Kiss", "8100000006")});
  kit::Drive<TXLSimportForm>([](TXLSimportForm& f) { h::Click(f.ImportGomb); });
  EXPECT_EQ(h::Messages(),
            std::vector<std::string>{"Felvittem 1 dolgozót.\r"
                                     "A(z) 2. sor kimaradt: a(z) 1. oszlop szövege (\"Tab<TAB>os\") vezérlőkaraktert tartalmaz.\r"
                                     "A(z) 3. sor kimaradt: az adóazonosító jel nem csak számjegyekből áll.\r"
                                     "A(z) 4. sor kimaradt: nincs kitöltve az adóazonosító jel (25. oszlop).\r"
                                     "A(z) 5. sor kimaradt: a(z) 1. oszlop szövege (\"Kov<LF>ács\") vezérlőkaraktert tartalmaz.\r"
                                     "A(z) 6. sor kimaradt: a(z) 1. oszlop szövege (\"Kov<CR><LF>ács\") vezérlőkaraktert tartalmaz.\r"
                                     "A(z) 7. sor kimaradt: a(z) 15. oszlop szövege (\"Sze<TAB>ged\") vezérlőkaraktert tartalmaz.\r"
                                     "A(z) 8. sor kimaradt: a(z) 1. oszlop szövege legalább 255 karakter, legfeljebb 40 lehet."});
  const auto d = Dolgozok();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].vez_nev1.substr(0, 5), "Kiss ");
  EXPECT_EQ(d[0].adoazon, "8100000006");
}

// A name the field would refuse typed is refused imported: a control byte a cell brought (written
// by the spreadsheet as "_x0007_") or a letter the code page has no place for. Each such row is left
// out and named with its text; the others are imported.
TEST_F(XLSimportTest, ARowWhoseTextAFieldWouldRefuseIsLeftOutAndNamed) {
  // 0x1A is a control character like the others, never told as a letter the program cannot store;
  // a Cyrillic name (U+0418 U+0432 U+0430 U+043D) is.
  kit::WriteSimpleXlsx(munkafuzet, {kFejlec, Sor("Kov_x0007_cs", "8100000001"), Sor("Jó", "8100000002"),
                                    Sor("Nagy_x000C_", "8100000003"), Sor("Kiss", "8100000004", {{15, "Gy_x001B_r"}}),
                                    Sor("Kov_x001A_cs", "8100000005"), Sor("_x0418__x0432__x0430__x043D_", "8100000006")});
  kit::Drive<TXLSimportForm>([](TXLSimportForm& f) { h::Click(f.ImportGomb); });
  EXPECT_EQ(h::Messages(),
            std::vector<std::string>{
                "Felvittem 1 dolgozót.\r"
                "A(z) 2. sor kimaradt: a(z) 1. oszlop szövege (\"Kov<0x07>cs\") vezérlőkaraktert tartalmaz.\r"
                "A(z) 4. sor kimaradt: a(z) 1. oszlop szövege (\"Nagy<0x0C>\") vezérlőkaraktert tartalmaz.\r"
                "A(z) 5. sor kimaradt: a(z) 15. oszlop szövege (\"Gy<0x1B>r\") vezérlőkaraktert tartalmaz.\r"
                "A(z) 6. sor kimaradt: a(z) 1. oszlop szövege (\"Kov<0x1A>cs\") vezérlőkaraktert tartalmaz.\r"
                "A(z) 7. sor kimaradt: a(z) 1. oszlop szövege (\"????\") olyan karaktert tartalmaz, amelyet a program "
                "nem tud tárolni (például cirill betűt)."});
  const auto d = Dolgozok();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].vez_nev1.substr(0, 2), "Jó");

  // Letters outside the code page come from the workbook reader marked (see the encoding's test).
  const std::string jel(1, platform::kKodlaponKivul);
  kit::WriteText(MunkaTxtUtvonal(), MunkaSor(Sor("Mu" + jel + "oz", "8100000005")) + "\r\n" +
                                        MunkaSor(Sor(jel + jel + jel + jel, "8100000006")) + "\r\n" +
                                        MunkaSor(Sor("Szabó", "8100000007")) + "\r\n");
  const auto e = XLSimport(MunkaTxtUtvonal());
  EXPECT_EQ(e.felvett, 1);
  const std::string kodlap = "olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt).";
  EXPECT_EQ(e.kihagyott, (std::vector<std::string>{"A(z) 2. sor kimaradt: a(z) 1. oszlop szövege (\"Mu?oz\") " + kodlap,
                                                   "A(z) 3. sor kimaradt: a(z) 1. oszlop szövege (\"????\") " + kodlap}));
  ASSERT_EQ(Dolgozok().size(), 2u);
  EXPECT_EQ(Dolgozok()[1].vez_nev1.substr(0, 5), "Szabó");
}

// A birth date is taken as the employee window takes it typed: the row of any other is left out
// and named with its cell, the others imported.
TEST_F(XLSimportTest, BirthDatesAreCheckedAsTypedOnes) {
  const char* const rosszak[] = {"1990-05-12", "2099.12.31", "12/05/1990", "abc", "1985.02.30", "1900.01.00"};
  std::string munka;
  long long adoazon = 8100000001;
  for (const char* d : rosszak) munka += MunkaSor(Sor("Kiss", std::to_string(adoazon++), {{13, d}})) + "\r\n";
  munka += MunkaSor(Sor("Jó", std::to_string(adoazon++), {{13, "1984.02.29"}})) + "\r\n";
  kit::WriteText(MunkaTxtUtvonal(), munka);
  const auto e = XLSimport(MunkaTxtUtvonal());
  EXPECT_EQ(e.felvett, 1);
  ASSERT_EQ(e.kihagyott.size(), 6u) << e.kihagyott.back();
  EXPECT_EQ(e.kihagyott[0], "A(z) 2. sor kimaradt: a(z) 13. oszlop (\"1990-05-12\"): Hibás a születési dátum! (éééé.hh.nn).");
  EXPECT_EQ(e.kihagyott[1],
            "A(z) 3. sor kimaradt: a(z) 13. oszlop (\"2099.12.31\"): Hibás a születési dátum: 2099.12.31! Nem lehet 2015 utáni.");
  for (size_t i = 2; i < 6; ++i) EXPECT_NE(e.kihagyott[i].find(std::string("(\"") + rosszak[i] + "\")"), std::string::npos);
  ASSERT_EQ(Dolgozok().size(), 1u);
  EXPECT_EQ(Dolgozok()[0].szulido, "1984.02.29");
}

// A workbook of more rows than an import takes is refused whole, with a word, before anything is
// added: a million rows would grow the company past what a backup holds.
TEST_F(XLSimportTest, AMillionRowWorkbookIsRefusedWhole) {
  std::string munka;
  const std::string sor = MunkaSor(Sor("K", "8100000001")) + "\r\n";
  munka.reserve(sor.size() * 1000000);
  for (int i = 0; i < 1000000; ++i) munka += sor;
  kit::WriteText(MunkaTxtUtvonal(), munka);
  const auto e = XLSimport(MunkaTxtUtvonal());
  EXPECT_EQ(e.felvett, 0);
  EXPECT_EQ(XLSimportUzenet(e),
            "A munkafüzet 1 000 000 sort tartalmaz, egyszerre legfeljebb 50 000 dolgozót lehet beolvasni. Nem vittem fel senkit.");
  EXPECT_FALSE(kit::Exists(EvFajl("DOLGOZOK.DTA")));
}

// A new company has no workbook where the window proposes one: the clerk is told which file was
// looked for, and nothing is imported.
TEST_F(XLSimportTest, AMissingWorkbookIsNamedAndNothingIsImported) {
  kit::Drive<TXLSimportForm>([](TXLSimportForm& f) {
    EXPECT_EQ(f.EForras.Text, CegFajl("dolgozok.xlsx"));
    h::Click(f.ImportGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Nem találom a munkafüzetet: \"" + CegFajl("dolgozok.xlsx") +
                                                     "\"\nÍrja be a helyét, vagy válassza ki a \"Tallózás\" gombbal!"});
  EXPECT_FALSE(kit::Exists(EvFajl("DOLGOZOK.DTA")));
}

TEST(XLSimportUzenetTest, ALongListOfSkippedRowsIsCut) {
  XLSimportEredmeny e;
  e.felvett = 0;
  for (int i = 0; i < 25; ++i) e.kihagyott.push_back("x");
  const std::string s = XLSimportUzenet(e);
  EXPECT_EQ(std::count(s.begin(), s.end(), '\r'), 21);
  EXPECT_NE(s.find("további 5 sor"), std::string::npos);
}
