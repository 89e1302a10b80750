// The simplified-employment tables: spreading a payment over its days, the work file, the month
// and year tables with their totals and pages, the exempt part, a period outside the month's
// days, and the window.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/files/Record.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/EvesParameterek.h"
#include "statistics/AdatFajlok.h"
#include "statistics/StatAdatok.h"
#include "statistics/simplified/EgyszTabla.h"
#include "statistics/simplified/TEFtablaForm.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

class SimplifiedTables : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 6, 10);
    MunkaDatum = "2015.06.10";
    EvesParameterek2015();
    kit::PreviewClosesAtOnce();
  }
  // Employees 1..n; relationship kinds as given.
  void Ceg(const std::vector<int32_t>& jellegek) {
    std::vector<DOLGOZOKtype> d;
    std::vector<JVtype> j;
    for (size_t i = 0; i < jellegek.size(); ++i) {
      const auto ssz = static_cast<int32_t>(i + 1);
      d.push_back(Dolgozo(ssz, i == 1 ? "Nagy-Szentmiklósi Hajnalka Erzsébet Mária" : "Kovács"));
      d.back().adoazon = "84" + std::to_string(10000000 + ssz);
      j.push_back(Jogviszony(ssz, jellegek[i]));
    }
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  }
  void Fizetes(int ho, int32_t ssz, const std::string& tol, const std::string& ig, double osszeg) {
    BJtype r = Eredmeny(ssz, 0);
    r.efjell = 1;
    r.efkezd = tol;
    r.efvege = ig;
    r.kifizj = osszeg;
    berj_[ho].push_back(r);
    kit::WriteRecords(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"), berj_[ho]);
  }
  std::string Havi(int ho, const std::string& nev) {
    EFhaviOssz({ho, nev, "2015.06.10", false});
    return kit::PrintFileText(NyomtatFajlNev());
  }
  std::string Eves(bool lapdobas = false) {
    EFevesOssz({0, "", "2015.06.10", lapdobas});
    return kit::PrintFileText(NyomtatFajlNev());
  }
  std::vector<BJtype> berj_[13];
};

TEST_F(SimplifiedTables, PaymentSpreadOverItsDaysAndTheWorkFile) {
  Ceg({48, 1, 47});
  Fizetes(5, 1, "05", "07", 10000);
  Fizetes(5, 2, "01", "02", 5000);   // not simplified employment: no row
  const EFAdatok a = EFgyujtes(1, 12);
  ASSERT_EQ(a.sorok.size(), 2u);
  const EFTABtype& r = a.sorok[0];
  for (int d = 5; d <= 7; ++d) EXPECT_DOUBLE_EQ(r.Cella(5, d), 3333.33);
  EXPECT_DOUBLE_EQ(r.Cella(5, 4), 0);
  EXPECT_EQ(r.db, 3);
  EXPECT_DOUBLE_EQ(r.osszeg, 9999.99);
  EXPECT_EQ(a.sorok[1].db, 0);   // kind 47 without a payment keeps its row

  // The work file, byte by byte where it matters.
  std::ifstream f(Utvonal(kEgysztabFajl), std::ios::binary);
  const std::vector<uint8_t> b{std::istreambuf_iterator<char>(f), {}};
  ASSERT_EQ(b.size(), 2u * 3056);
  EXPECT_EQ(rec::GetI32(&b[0]), 1);                                    // employee
  EXPECT_EQ(rec::GetText(&b[4], 40), "Kovács Anna");                   // name
  EXPECT_EQ(rec::GetText(&b[45], 10), "8410000001");                   // tax number
  EXPECT_EQ(rec::GetI32(&b[56]), 1);                                   // relationship
  EXPECT_EQ(rec::GetI32(&b[60]), 0);                                   // padding
  EXPECT_DOUBLE_EQ(rec::GetReal(&b[64 + 4 * 248 + 5 * 8]), 3333.33);   // May 6th
  EXPECT_EQ(rec::GetI32(&b[3040]), 3);                                 // count
  EXPECT_EQ(rec::GetI32(&b[3044]), 0);                                 // padding
  EXPECT_DOUBLE_EQ(rec::GetReal(&b[3048]), 9999.99);                   // sum
  EXPECT_EQ(rec::GetI32(&b[3056]), 3);                                 // the next row
}

TEST_F(SimplifiedTables, PeriodOutsideTheDaysOfAMonthIsReportedAndLeftOut) {
  Ceg({48});
  Fizetes(2, 1, "00", "02", 3000);
  Fizetes(2, 1, "30", "32", 3000);
  Fizetes(2, 1, "x", "03", 3000);
  Fizetes(2, 1, "09", "08", 3000);
  Fizetes(2, 1, "10", "10", 1000);
  const EFAdatok a = EFgyujtes(1, 12);
  EXPECT_EQ(a.hibasak.size(), 4u);
  EXPECT_DOUBLE_EQ(a.sorok[0].Cella(1, 31), 0);   // day 0 of February is not January 31st
  EXPECT_DOUBLE_EQ(a.sorok[0].Cella(3, 1), 0);    // day 32 of February is not March 1st
  EXPECT_DOUBLE_EQ(a.sorok[0].osszeg, 1000);
  ASSERT_EQ(h::Messages().size(), 1u);
  EXPECT_NE(h::Messages()[0].find("1/1 02. hó: \"00\"-\"02\" 3'000 Ft"), std::string::npos) << h::Messages()[0];
}

TEST_F(SimplifiedTables, ExemptPartAndIncome) {
  Ceg({48, 48, 47});
  Fizetes(3, 1, "02", "04", 10000);   // 3 × 4830 exceeds it
  Fizetes(3, 2, "02", "04", 20000);
  Fizetes(4, 3, "01", "02", 10000);
  Fizetes(4, 3, "02", "02", -30000);  // a day adding up below zero: in the count, not in the days
  const std::string t = Eves();
  SCOPED_TRACE(t);
  EXPECT_NE(t.find("      10'000       3           10'000            0"), std::string::npos);
  EXPECT_NE(t.find("      20'000       3           14'490        5'510"), std::string::npos);
  EXPECT_NE(t.find(" 1:-20'000"), std::string::npos);
  EXPECT_NE(t.find("   2: -20'000"), std::string::npos);
  // The daily minimum wage is the year's.
  MinimalBerNap = 5000;
  EXPECT_NE(Eves().find("      20'000       3           15'000        5'000"), std::string::npos);
}

TEST_F(SimplifiedTables, MonthTableFootersCarryTheRowsBefore) {
  std::vector<int32_t> j(50, 48);
  Ceg(j);
  for (int32_t ssz = 1; ssz <= 50; ++ssz) Fizetes(3, ssz, "05", "05", 1000);
  const std::string t = Havi(3, "Március");
  const size_t lap2 = t.find("Oldal:  2");
  ASSERT_NE(lap2, std::string::npos);
  // 41 rows fit the first page (5 heading lines, more than 46 ends it).
  const std::string osszesen = "Összesen" + std::string(22, ' ') + "0  0  0  0 ";
  EXPECT_NE(t.find(osszesen + "42"), std::string::npos) << t;
  EXPECT_NE(t.find(osszesen + "50", lap2), std::string::npos) << t;
  EXPECT_NE(t.find(" 50     50'000"), std::string::npos);
}

TEST_F(SimplifiedTables, OnePagePerPersonWithItsOwnTotals) {
  Ceg({48, 48, 48, 47});
  Fizetes(1, 1, "05", "05", 1000);
  Fizetes(2, 2, "06", "07", 2000);
  const std::string t = Eves(true);
  SCOPED_TRACE(t);
  size_t n = 0;
  for (size_t p = t.find("Oldal:  1"); p != std::string::npos; p = t.find("Oldal:  1", p + 1)) ++n;
  // Two people, then the rows without a payment after the last break: a page of headings and zeros.
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(t.find("Oldal:  2"), std::string::npos);
  EXPECT_NE(t.find("           2'000"), std::string::npos);
  EXPECT_EQ(t.find("           3'000"), std::string::npos);   // no page adds the other's amount
  const std::string utolso = t.substr(t.rfind("Oldal:  1"));
  EXPECT_EQ(utolso.find("Kovács"), std::string::npos);
  std::string nullak = "      ";
  for (int m = 0; m < 12; ++m) nullak += "  0" + std::string(8, ' ');
  EXPECT_NE(utolso.find(nullak + "   0\n"), std::string::npos);
}

TEST_F(SimplifiedTables, Printouts) {
  Ceg({48, 48, 1, 47});
  Fizetes(3, 1, "05", "07", 10000);
  Fizetes(3, 2, "10", "10", 8000);
  Fizetes(3, 2, "05", "05", 8000);
  Fizetes(7, 1, "01", "15", 75000);
  EXPECT_TRUE(kit::MatchesGolden(Havi(3, "Március"), "statistics/data/egyszerusitett_havi.txt", kit::GoldenText::Utf8));
  EXPECT_TRUE(kit::MatchesGolden(Eves(), "statistics/data/egyszerusitett_eves.txt", kit::GoldenText::Utf8));
}

TEST_F(SimplifiedTables, Window) {
  Ceg({48});
  Fizetes(6, 1, "01", "01", 5000);
  auto& f = ui::Ablak<TEFtablaForm>();
  h::OnShow<TEFtablaForm>([](TEFtablaForm& w) {
    EXPECT_EQ(w.CBmelyik.ItemIndex, 0);
    EXPECT_FALSE(w.CBHonap.Enabled);
    EXPECT_FALSE(w.CBlapdobas.Enabled);
    EXPECT_EQ(w.ENyomtDatum.Text, "2015.06.10");
    h::Click(w.RendbenGomb);   // "Válasszon!" prints nothing
    EXPECT_FALSE(h::WasShownContaining("Egyszerűsített"));
    h::Select(w.CBmelyik, 2);
    EXPECT_TRUE(w.CBlapdobas.Enabled);
    EXPECT_FALSE(w.CBHonap.Enabled);
    h::Check(w.CBlapdobas, true);
    h::Select(w.CBmelyik, 1);
    EXPECT_TRUE(w.CBHonap.Enabled);
    EXPECT_EQ(w.CBHonap.ItemIndex, 6);   // the working date's month
    EXPECT_FALSE(w.CBlapdobas.Checked);
    h::Select(w.CBHonap, 6);
    h::Click(w.RendbenGomb);
    EXPECT_FALSE(elforgatas);
    EXPECT_EQ(w.Csik.Position, 0);
    EXPECT_EQ(w.ActiveControl(), &w.CBmelyik);
    h::Press(w.CBmelyik, ui::VK_RETURN);   // Enter moves on, Esc closes
    EXPECT_EQ(w.ActiveControl(), &w.CBHonap);
    h::Press(w.CBHonap, ui::VK_ESCAPE);
  });
  f.ShowModal();
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Legyűjtött időszak: 2015. Június"), std::string::npos);
  EXPECT_NE(t.find(" *" + std::string(90, ' ') + "   1      5'000"), std::string::npos) << t;
}

}  // namespace
