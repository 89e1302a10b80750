// The weekly ledger and the weekly settlement sheets, read from the print file.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "payout/Penzszabalyok.h"
#include "payout/weekly/HetiElszamoloLap.h"
#include "payout/weekly/HetiNyilvantarto.h"
#include "payout/weekly/THBSZform.h"
#include "payout/weekly/THBform.h"
#include "tests/payout/HetiAdatok.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

int Elofordul(const std::string& t, const std::string& minta) {
  int n = 0;
  for (size_t p = t.find(minta); p != std::string::npos; p = t.find(minta, p + 1)) ++n;
  return n;
}

class HetiNyomtatas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    MunkaDatum = "2015.03.10";
    PELTArek.nev = "Minta Kft.";
    PELTArek.adosz = "12345678-2-41";
    PELTArek.irsz = "1011";
    PELTArek.varos = "Budapest ";
    PELTArek.cim = "Fő utca 1.";
    c.Dolgozo(1, "Kovács", 0, "1011");
    c.Dolgozo(2, "Nagy", 0, "1095");
    c.Dolgozo(3, "Szabó", 0, "2000");
    c.dolgozok[0].adoazon = "8123456789";
    c.munkak[0].FEOR = "3611";
    c.Ir();
  }
  void Tetelek(std::vector<HBtype> v) { kit::WriteRecords(EvFajl("HETIBER.DTA"), v); }
  static std::string Nyomat() { return kit::PrintFileText(NyomtatFajlNev()); }
  // Employee 2's account, open since January.
  static DBtype Szamla() {
    DBtype b;
    b.ssz = 2;
    b.szla = "11111111-22222222-33333333";
    b.bnev = "Első Bank";
    b.kezd = "2015.01";
    b.vege = "       ";
    return b;
  }
  Ceg c;
};

TEST_F(HetiNyomtatas, LedgerListsThePeriodInDateEmployeeAndSerialOrderWithTheAccountsPaid) {
  const DBtype b = Szamla();
  DBtype regi = b;
  regi.szla = "99999999-99999999-99999999";
  regi.vege = "2015.01";
  kit::WriteRecords(EvFajl("DOLGBANK.DTA"), std::vector<DBtype>{regi, b});
  Tetelek({HetiTetel(2, 1, "2015.03.31", 30000, 30000), HetiTetel(1, 2, "2015.03.01", 10000), HetiTetel(1, 1, "2015.03.01", 20000),
           HetiTetel(3, 1, "2015.02.28", 5000), HetiTetel(1, 3, "2015.04.01", 7000)});
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  const std::string t = Nyomat();
  SCOPED_TRACE(t);
  EXPECT_NE(t.find("Heti bér(előleg) elszámolás 2015.03.01 - 2015.03.31 időszakban"), std::string::npos);
  EXPECT_NE(t.find(" Nyomtatva: 2015.03.10 Oldal:  1"), std::string::npos);
  const auto k1 = t.find("    1    1 Kovács Anna                    3611 könyvelő        | 2015.03.01     20'000");
  const auto k2 = t.find("    2    1 Kovács Anna");
  const auto n3 = t.find("    3    2 Nagy Anna");
  ASSERT_NE(k1, std::string::npos);
  ASSERT_NE(k2, std::string::npos);
  ASSERT_NE(n3, std::string::npos);
  EXPECT_LT(k1, k2);
  EXPECT_LT(k2, n3);
  EXPECT_EQ(Elofordul(t, "Szabó"), 0) << "paid the day before the period";
  EXPECT_EQ(Elofordul(t, "7'000"), 0) << "paid the day after";
  // Only the account valid in March, under the item that was transferred.
  EXPECT_NE(t.find("           11111111-22222222-33333333                          |Első Bank"), std::string::npos);
  EXPECT_EQ(Elofordul(t, "99999999"), 0);
  EXPECT_NE(t.find("  Összesen:                                                    |                60'000          0     30'000     30'000 |          0"),
            std::string::npos);
}

TEST_F(HetiNyomtatas, LedgerDeductionsColumnHoldsTheStatutoryDeductionsToo) {
  HBtype t = HetiTetel(1, 1, "2015.03.01", 20000);
  t.adojarulek = 3000;
  t.levonas = 1500;
  Tetelek({t});
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  // deductions 3,000 + 1,500 = 4,500; cash 20,000 - 4,500 = 15,500
  EXPECT_NE(Nyomat().find("| 2015.03.01     20'000      4'500          0     15'500 |"), std::string::npos) << Nyomat();
}

TEST_F(HetiNyomtatas, LedgerPageHoldsFortyTwoItemsAndTheFootersRunOn) {
  std::vector<HBtype> v;
  for (int i = 1; i <= 43; ++i) v.push_back(HetiTetel(1, i, "2015.03.02", 1000));
  Tetelek(v);
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  const std::string t = Nyomat();
  const auto lap2 = t.find("<FF>");
  ASSERT_NE(lap2, std::string::npos);
  EXPECT_NE(t.rfind("   42    1 Kovács", lap2), std::string::npos);
  EXPECT_EQ(t.find("   43    1 Kovács"), t.find("   43    1 Kovács", lap2));
  EXPECT_NE(t.find("Összesen:                                                    |                42'000", 0),
            std::string::npos);
  EXPECT_NE(t.find("|                43'000", lap2), std::string::npos) << "page 2 shows pages 1 and 2 together";
  EXPECT_NE(t.find("Oldal:  2", lap2), std::string::npos);
}

// The ledger of a month over two pages, kept as a reference print: the accounts under the
// transferred items, a withdrawn item, and the running totals at the foot of both pages.
TEST_F(HetiNyomtatas, LedgerMatchesItsReferencePrint) {
  const DBtype b = Szamla();
  kit::WriteRecords(EvFajl("DOLGBANK.DTA"), std::vector<DBtype>{b});
  std::vector<HBtype> v{HetiTetel(2, 1, "2015.03.31", 30000, 30000), HetiTetel(1, 1, "2015.03.01", 20000)};
  v.back().visszavont = 5000;
  v.back().vvdatum = "2015.03.05";
  v.back().levonas = 1500;
  for (int i = 1; i <= 41; ++i) v.push_back(HetiTetel(3, i, "2015.03.15", 1000 * i));
  Tetelek(v);
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  EXPECT_TRUE(kit::MatchesGolden(Nyomat(), "payout/data/heti_nyilvantarto.txt", kit::GoldenText::Utf8));
}

TEST_F(HetiNyomtatas, LedgerAsksAboutAnItemWithoutItsRelationship) {
  Tetelek({HetiTetel(9, 1, "2015.03.02", 1000), HetiTetel(1, 1, "2015.03.03", 2000)});
  ui::headless::QueueYes();
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a jogviszonyt (9/1)! Ennek ellenére folytassam?"));
  std::string t = Nyomat();
  EXPECT_NE(t.find("    1    1 Kovács"), std::string::npos) << "skipped, not counted";
  EXPECT_NE(t.find("|                 2'000"), std::string::npos);

  ui::headless::QueueNo();
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  EXPECT_TRUE(h::WasShown("A művelet megszakítva!"));
  t = Nyomat();
  EXPECT_EQ(Elofordul(t, "Kovács"), 0);
  EXPECT_NE(t.find("Összesen:"), std::string::npos) << "the page is still closed";
  EXPECT_TRUE(kit::AllAnswered());
}

// An employee whose record is written twice prints under the first record's name; an item whose
// relationship stands but whose employee is gone is told about and left out of the count.
TEST_F(HetiNyomtatas, LedgerNamesByTheEmployeesFirstRecordAndTellsOfAMissingEmployee) {
  c.Dolgozo(4, "Tóth");
  c.dolgozok.back().ssz = 5;  // employee 4's relationship without its employee
  DOLGOZOKtype masodik = c.dolgozok[1];
  masodik.vez_nev1 = "Később";
  c.dolgozok.push_back(masodik);
  c.Ir();
  Tetelek({HetiTetel(2, 1, "2015.03.02", 1000), HetiTetel(4, 1, "2015.03.03", 2000), HetiTetel(1, 1, "2015.03.04", 3000)});
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  EXPECT_EQ(h::Messages(),
            std::vector<std::string>{"Súlyos hiba! Nem találom a dolgozó alap adatait (4)! Hívja az ügyfélszolgálatot!"});
  const std::string t = Nyomat();
  SCOPED_TRACE(t);
  EXPECT_NE(t.find("    1    2 Nagy Anna"), std::string::npos);
  EXPECT_EQ(Elofordul(t, "Később"), 0);
  EXPECT_NE(t.find("    2    1 Kovács Anna"), std::string::npos) << "the missing employee's item is not counted";
  EXPECT_NE(t.find("|                 4'000"), std::string::npos);
}

TEST_F(HetiNyomtatas, LedgerOfAnEmptyFileWritesNoPage) {
  HetiElszamoloTabla("2015.03.01", "2015.03.31");
  EXPECT_EQ(Elofordul(Nyomat(), "Összesen:"), 0);
}

TEST_F(HetiNyomtatas, AdvanceSheetPrintsTwoCopiesAndTheReceiptSentenceByTheCash) {
  JOGVISZrek = c.jogviszonyok[0];
  DOLGOZOKrek = c.dolgozok[0];
  HETIBERrek = HetiTetel(1, 1, "2015.03.06", 40000, 40000);
  HetiElszamoloLapNyomtatas();
  std::string t = Nyomat();
  SCOPED_TRACE(t);
  EXPECT_EQ(Elofordul(t, "Heti bérelőleg elszámolása"), 2);
  EXPECT_EQ(Elofordul(t, "              Elszámolást átvettem."), 2);
  EXPECT_EQ(Elofordul(t, "SZJA"), 0);
  EXPECT_NE(t.find("              Kifizető neve    :Minta Kft."), std::string::npos);
  EXPECT_NE(t.find("              Kifizető címe    :1011 Budapest Fő utca 1."), std::string::npos);
  EXPECT_NE(t.find("              Munkavállaló adóazon.: 8123456789"), std::string::npos);
  EXPECT_NE(t.find("              Munkaköre            : 3611 könyvelő"), std::string::npos);
  EXPECT_NE(t.find("              Pénztárból fizetendő :              0"), std::string::npos);
  EXPECT_EQ(Elofordul(t, "<FF>"), 0) << "two copies on one page";

  HETIBERrek.utalva = 30000;
  HetiElszamoloLapNyomtatas();
  t = Nyomat();
  EXPECT_EQ(Elofordul(t, "Elszámolást és a pénztárból kifizetendő összeget átvettem."), 2);
}

TEST_F(HetiNyomtatas, FullPayrollSheetPrintsTheTaxLines) {
  JOGVISZrek = c.jogviszonyok[0];
  DOLGOZOKrek = c.dolgozok[0];
  HETIBERrek = HetiTetel(1, 1, "2015.03.06", 100000, 65500);
  HETIBERrek.teljes = true;
  HETIBERrek.adojarulek = 34500;
  HetiElszamoloLapNyomtatas();
  const std::string t = Nyomat();
  SCOPED_TRACE(t);
  EXPECT_EQ(Elofordul(t, "Heti bérelőleg elszámolása"), 1);
  for (const char* sor : {"SZJA előleg          :         16'000", "Nyugdíj járulék      :         10'000",
                          "Eg.bizt. járulék     :          7'000", "Munkaerőpiaci jár.   :          1'500",
                          "Összesen             :         65'500"})
    EXPECT_NE(t.find(sor), std::string::npos) << sor;
}

// The sheet prints what was withheld: 7 % of 30,150 is 2,110.50, withheld as 2,111; the lines add
// up to the stored deductions.
TEST_F(HetiNyomtatas, FullPayrollSheetPrintsTheDeductionsAsWithheld) {
  JOGVISZrek = c.jogviszonyok[0];
  DOLGOZOKrek = c.dolgozok[0];
  HETIBERrek = HetiTetel(1, 1, "2015.03.06", 30150, 30150 - 10402);
  HETIBERrek.teljes = true;
  HETIBERrek.adojarulek = HetiSzamfejtesLevonasai(30150).Osszesen();
  ASSERT_EQ(HETIBERrek.adojarulek, 4824 + 3015 + 2111 + 452);
  HetiElszamoloLapNyomtatas();
  const std::string t = Nyomat();
  SCOPED_TRACE(t);
  for (const char* sor : {"SZJA előleg          :          4'824", "Nyugdíj járulék      :          3'015",
                          "Eg.bizt. járulék     :          2'111", "Munkaerőpiaci jár.   :            452"})
    EXPECT_NE(t.find(sor), std::string::npos) << sor;
}

TEST_F(HetiNyomtatas, SheetsOfTickedRelationshipsByPayDateAndPostcode) {
  Tetelek({HetiTetel(1, 1, "2015.03.06", 1000), HetiTetel(2, 1, "2015.03.06", 2000), HetiTetel(3, 1, "2015.03.06", 3000),
           HetiTetel(1, 2, "2015.03.07", 4000)});
  KijeloltekElszamoloLapjai("2015.03.06", "10", c.jogviszonyok, {});
  std::string t = Nyomat();
  EXPECT_EQ(Elofordul(t, "Heti bérelőleg elszámolása"), 4) << "Kovács and Nagy, two copies each";
  EXPECT_EQ(Elofordul(t, "Szabó"), 0) << "postcode 2000";
  EXPECT_EQ(Elofordul(t, "4'000"), 0) << "paid a day later";

  KijeloltekElszamoloLapjai("2015.03.06", "", {c.jogviszonyok[2]}, {});
  t = Nyomat();
  EXPECT_EQ(Elofordul(t, "Szabó Anna"), 2);

  KijeloltekElszamoloLapjai("2015.03.08", "", c.jogviszonyok, {});
  EXPECT_EQ(Nyomat(), "") << "no item on the date: an empty print file";
}

TEST_F(HetiNyomtatas, SheetsButtonAsksTheDateAndPostcode) {
  Tetelek({HetiTetel(1, 1, "2015.03.10", 1000)});
  kit::Drive<THBform>([](THBform& f) {
    h::Press(f.CBHonap, ui::VK_RETURN);
    h::Click(f.MindetGomb);
    h::OnShow<THBSZform>([](THBSZform& d) {
      EXPECT_EQ(d.EDatum.Text, "2015.03.10");
      EXPECT_EQ(d.EMHirsz.Text, "");
      h::Click(d.RendbenGomb);
    });
    h::Click(f.KijeloltNyomtGomb);
    EXPECT_EQ(Elofordul(Nyomat(), "Kovács Anna"), 2);
    // Kovács works at 1011.
    h::OnShow<THBSZform>([](THBSZform& d) {
      h::Fill(d.EMHirsz, "2000");
      h::Click(d.RendbenGomb);
    });
    h::Click(f.KijeloltNyomtGomb);
    EXPECT_EQ(Nyomat(), "");
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
