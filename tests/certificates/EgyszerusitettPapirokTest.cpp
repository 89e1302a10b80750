/*
 * Prints the payment list, the certificate and the contract of one engagement and checks the text
 * read back from the print file, the list and the contract also against a golden text. SetUp fills
 * the record k with three March days worth 30'000 Ft, and a test that needs another case changes k
 * before printing. The printing functions return a bool, checked beside the text; a refusal
 * returns false and leaves a message in the headless list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/simplified/EgyszerusitettPapirok.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "ui/Messages.h"

namespace {

namespace h = ui::headless;

// The search resumes one character after a match, so overlapping occurrences count too.
int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

class EgyszerusitettPapirok : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    dolgozo.tajszam = "123456788";
    k.szemely = SzemelyErtek(dolgozo, Engedelyes("2015.03.05", "2015.03.07"), Munka());
    k.eredmeny.ssz = 1;
    k.eredmeny.jvssz = 1;
    // Deductions are picked by this number together with the month, so the movements in the
    // payment list test are built around 2.
    k.eredmeny.hanyadik = 2;
    k.eredmeny.efjell = 3;
    // Days of the month only: with honap 3 they print as 2015.03.05 to 2015.03.07, both ends
    // counted, which makes three days.
    k.eredmeny.efkezd = "05";
    k.eredmeny.efvege = "07";
    k.eredmeny.kifizj = 30000;
    k.eredmeny.kozteher = 3000;
    k.honap = 3;
  }
  JVtype Engedelyes(const std::string& belep, const std::string& kilep) {
    JVtype j = jv;
    j.jelleg = 47;
    j.belep = belep;
    j.kilep = kilep;
    return j;
  }
  static JVMtype Munka() {
    JVMtype m;
    m.ssz = 1;
    m.munkakor = "Felszolgáló";
    m.mhnev = "Balatoni étterem";
    m.napiora = 8;
    return m;
  }
  TKMtype Mozgas(const std::string& hatsz, double osszeg, int32_t ho, int32_t hanyadik) const {
    TKMtype m;
    m.ssz = 1;
    m.ev = 2015;
    m.ho = ho;
    m.hatsz = hatsz;
    m.osszeg = osszeg;
    m.jvssz = 1;
    m.hanyadik = hanyadik;
    return m;
  }
  // The callable has to run between the start and the end of printing, and the file is read back
  // only after the end. Its result is dropped, so the expectations on the bool sit inside the
  // callable.
  template <class F>
  std::string Nyomtatas(F papir) {
    Iras();
    NyomtatasKezdes();
    papir();
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  EgyszerusitettKifizetes k;
};

// Three days at 8 hours: a line a day with a third of the amounts, the total from the record.
TEST_F(EgyszerusitettPapirok, PaymentListWithTwoGarnishmentsMatchesItsGoldenPrint) {
  letiltasok.push_back(Letiltas("12.P.100/2014", 0, 50000));
  letiltasok.back().kedvn = "Kovács Anna";
  k.eredmeny.egyeble = 5000;
  Iras();
  // Two of the four movements are kept: hanyadik 2 matches the engagement and hanyadik 0 is
  // accepted as well. V-8 is dropped for its month, 4, and V-9 for its hanyadik, 1.
  kit::WriteRecords(CegFajl("TARTKOTMOZG.DTA"),
               std::vector<TKMtype>{Mozgas(BalraIgazit("12.P.100/2014", 20), 3000, 3, 2), Mozgas("V-7", 2000, 3, 0),
                                    Mozgas("V-8", 900, 4, 2), Mozgas("V-9", 800, 3, 1)});
  const std::vector<EgyszerusitettLevonas> l = EgyszerusitettLevonasok(k.eredmeny, k.honap);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].kedvezmenyezett, "Kovács Anna");
  // The test adds no garnishment record for V-7, so the deduction is still returned but with an
  // empty beneficiary.
  EXPECT_EQ(l[1].kedvezmenyezett, "");
  NyomtatasKezdes();
  EXPECT_TRUE(EgyszKifizetesiJegyzek(k, l));
  NyomtatasVege();
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/egyszkifizetes.txt", kit::GoldenText::Utf8));
  for (const char* nap : {"2015.03.05", "2015.03.06", "2015.03.07"})
    EXPECT_NE(szoveg.find(std::string(nap) + "      8           10'000 Ft           1'000 Ft"), std::string::npos) << nap;
  // The gap between two amounts occurs once in a day line and once in the total: 3 + 1 = 4.
  EXPECT_EQ(Hanyszor(szoveg, " Ft          "), 4);
  EXPECT_NE(szoveg.find("Összesen:  3 nap     24           30'000 Ft           3'000 Ft"), std::string::npos);
  // 30'000 less the 5'000 of egyeble, which equals the two kept movements, 3'000 + 2'000.
  EXPECT_NE(szoveg.find("Kifizetendő:" + std::string(35, ' ') + "      25'000 Ft"), std::string::npos);
}

TEST_F(EgyszerusitettPapirok, CertificateHasNoGarnishmentsAndOneDayEqualsItsTotal) {
  k.eredmeny.efvege = "05";
  k.szemely.jogviszony.kilep = "2015.03.05";
  // Set so that the check for a missing "Kifizetendő" means something: there is a deduction, and
  // the certificate still leaves it out.
  k.eredmeny.egyeble = 5000;
  const std::string szoveg = Nyomtatas([&] { EXPECT_TRUE(EgyszIgazolas(k)); });
  EXPECT_NE(szoveg.find("EGYSZERŰSÍTETT FOGLALKOZTATÁS IGAZOLÁSA"), std::string::npos);
  EXPECT_EQ(szoveg.find("Kifizetendő"), std::string::npos);
  EXPECT_NE(szoveg.find("2015.03.05      8           30'000 Ft           3'000 Ft"), std::string::npos);
  EXPECT_EQ(szoveg.find("2015.03.06"), std::string::npos);
  EXPECT_NE(szoveg.find("Összesen:  1 nap      8           30'000 Ft"), std::string::npos);
}

TEST_F(EgyszerusitettPapirok, ContractMatchesItsGoldenPrint) {
  const std::string szoveg = Nyomtatas([&] { EXPECT_TRUE(EgyszMunkaszerzodes(k, "2015.06.15")); });
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/egyszszerzodes.txt", kit::GoldenText::Utf8));
  EXPECT_NE(szoveg.find("    Kelt: Budapest, 2015 év június hó 15.nap"), std::string::npos);
  // The daily wage is derived from the record: 30'000 / 3 days.
  EXPECT_NE(szoveg.find("10'000</b>Ft/nap"), std::string::npos);
}

// An engagement ending before it starts would divide by no days: it is refused, nothing prints.
TEST_F(EgyszerusitettPapirok, EndBeforeStartIsRefused) {
  k.eredmeny.efkezd = "07";
  k.eredmeny.efvege = "05";
  const std::string szoveg = Nyomtatas([&] {
    EXPECT_FALSE(EgyszIgazolas(k));
    EXPECT_FALSE(EgyszKifizetesiJegyzek(k, {}));
    EXPECT_FALSE(EgyszMunkaszerzodes(k, "2015.06.15"));
  });
  EXPECT_EQ(h::Messages().size(), 3u);
  EXPECT_EQ(szoveg.find("Összesen"), std::string::npos);
  EXPECT_EQ(szoveg.find("MUNKASZERZŐDÉS"), std::string::npos);
}

}  // namespace
