#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/simplified/EgyszOsszesito.h"
#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

class EgyszOsszesito : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.jelleg = 47;
    munka.ssz = 1;
    munka.jvssz = 1;
    munka.napiora = 6;
  }
  void Fizetes(int ho, int32_t ssz, const std::string& kezd, const std::string& vege, double kifizj, double kozteher) {
    BJtype r;
    r.ssz = ssz;
    r.jvssz = 1;
    r.efjell = 3;
    r.efkezd = kezd;
    r.efvege = vege;
    r.kifizj = kifizj;
    r.kozteher = kozteher;
    berj[ho - 1].push_back(r);
  }
  std::string Nyomtatas(int elso, int utolso, int maxsor = 0) {
    Iras();
    NyomtatasKezdes();
    if (maxsor) NYCONFrek.Maxsor = maxsor;
    EgyszOldal o;
    EFOnyomtatas(SzemelyErtek(dolgozo, jv, munka), {munka}, elso, utolso, "2015.06.30", o);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  JVMtype munka;
};

// Two engagements of June: five day lines, a month total of 5 days, and the range's block.
TEST_F(EgyszOsszesito, MonthWithTwoEngagementsMatchesItsGoldenPrint) {
  Fizetes(6, 1, "03", "04", 20000, 2000);
  Fizetes(6, 1, "10", "12", 30000, 3000);
  Fizetes(6, 2, "01", "01", 9999, 999);  // another employee's, last in the file
  const std::string szoveg = Nyomtatas(6, 6);
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/egyszosszesito.txt", kit::GoldenText::Utf8));
  EXPECT_EQ(Hanyszor(szoveg, " Ft     06 Alkalmi munka"), 5);
  EXPECT_NE(szoveg.find("június - június"), std::string::npos);
  EXPECT_NE(szoveg.find(" 5 nap     30           50'000 Ft           5'000 Ft     2015 június"), std::string::npos);
  EXPECT_NE(szoveg.find("ÉVES ÖSSZESEN"), std::string::npos);
  EXPECT_EQ(szoveg.find("9'999"), std::string::npos);
}

// A range whose months before the last have engagements: a total line for each, one block.
TEST_F(EgyszOsszesito, YearSoFarTotalsEveryMonth) {
  Fizetes(2, 1, "01", "02", 10000, 1000);
  Fizetes(4, 1, "05", "05", 8000, 800);
  const std::string szoveg = Nyomtatas(1, 6);
  EXPECT_NE(szoveg.find("január - június"), std::string::npos);
  EXPECT_NE(szoveg.find(" 2 nap     12           10'000 Ft           1'000 Ft     2015 február"), std::string::npos);
  EXPECT_NE(szoveg.find(" 1 nap      6            8'000 Ft             800 Ft     2015 április"), std::string::npos);
  EXPECT_EQ(Hanyszor(szoveg, "ÉVES ÖSSZESEN"), 1);
  EXPECT_NE(szoveg.find(" 3 nap              18"), std::string::npos);
}

// A page that fills with the month's last day line does not lose the month's total: it opens
// the next page under the head.
TEST_F(EgyszOsszesito, PageFilledByTheLastDayKeepsTheMonthTotal) {
  Fizetes(6, 1, "10", "12", 30000, 3000);
  const std::string szoveg = Nyomtatas(6, 6, 23);  // the head's 20 lines and three days
  EXPECT_EQ(Hanyszor(szoveg, "Vége a lapnak, folytatás a következőn!"), 1);
  const size_t masodik = szoveg.find("Oldal:  2");
  ASSERT_NE(masodik, std::string::npos);
  const size_t osszesen = szoveg.find(" 3 nap     18");
  ASSERT_NE(osszesen, std::string::npos);
  EXPECT_GT(osszesen, masodik);
  EXPECT_GT(szoveg.find("ÉVES ÖSSZESEN"), masodik);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 1);  // no empty sheet after the closing block
}

TEST(EgyszOsszesitoHonap, YearlyRangeEndsWithTheIssueMonthOrDecember) {
  EXPECT_EQ(EvesUtolsoHonap("2015", "2015.07.03", "2015.06.20"), 6);
  EXPECT_EQ(EvesUtolsoHonap("2015", "2016.01.10", "2015.06.20"), 12);
}

}  // namespace
