// One supported social-cooperative member's March through every paper that shows the employment
// fund's support: the payslip, the transfers register, the 1508 return and the contribution
// table must carry the same support, or the company claims a different amount on each.
#include <gtest/gtest.h>

#include <sstream>

#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "payout/Rekordok.h"
#include "payout/transfers/UtalasTabla.h"
#include "payroll/payslips/Berlap.h"
#include "statistics/taxes/JarulekAdoTabla.h"
#include "tests/payout/UtalasAdatok.h"
#include "tests/taxexport/Bevallas1508Kit.h"

namespace {

class NFATamogatasEgyezes : public Bevallas1508 {
 protected:
  std::string Berlap() {
    NyomtatasKezdes();
    BerszamfejtoLap(RogzitettBerlap(3, eredmenyek.front()), 1);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  std::string JarulekTabla() {
    AJTOpciok o;
    o.kezd = o.vege = 3;
    AdoesJarulekTabla(o);
    return kit::PrintFileText(NyomtatFajlNev());
  }
  double UtalasSor7() {
    UTALfile.Assign(utalas_teszt::UtalFajl());
    UtalasFeltoltes o;
    o.honap = 3;
    EXPECT_TRUE(TablaFeltoltes(o));
    return kit::ReadRecords<UTALtype>(utalas_teszt::UtalFajl()).at(6).ertek[2][utal::Havi];
  }
};

TEST_F(NFATamogatasEgyezes, EveryPaperShowsTheSameSupport) {
  // Support from 2014.03.10: its first year ends with 11 March 2015. Of the 6,930 health service
  // contribution 10 days of 31 are supported whole (2,235) and 21 at three quarters (3,521).
  const double tamogatas = 2235 + 3521;
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 55).belep = "2014.01.01";
  Munka(1, 1).TamNFA = 1;
  Munka(1, 1).TamKezd = "2014.03.10";
  BJtype r = Eredmeny(1, 1, 100000);
  r.euszolg = 6930;
  eredmenyek = {r};
  tetelek = {Tetel(1, 1, "3121", 6930, 6930)};
  tetelek[0].foglalk = true;  // the employer's charge
  Munkaido(3, 1, 1);
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "24104[1]"), "5756");
  EXPECT_EQ(Ertek(Dolgozoi(1), "20595[1]"), "1174");

  EXPECT_NO_THROW(EXPECT_EQ(UtalasSor7(), 6930 - tamogatas));

  std::string t;
  EXPECT_NO_THROW(t = JarulekTabla());
  std::istringstream tabla(t);
  int nfaSorok = 0;
  for (std::string s; std::getline(tabla, s);)
    if (s.find("- igénybe vett NFA támogatás") != std::string::npos) {
      ++nfaSorok;
      EXPECT_TRUE(s.ends_with(" 5'756")) << s;
    }
  EXPECT_EQ(nfaSorok, 1);

  std::string lap;
  EXPECT_NO_THROW(lap = Berlap());
  EXPECT_NE(lap.find("Ebből NFA támogatás 100% (10 nap)" + std::string(22, ' ') + "2'235,00 Ft (-)"), std::string::npos)
      << lap;
  EXPECT_NE(lap.find("Ebből NFA támogatás  75% (21 nap)" + std::string(22, ' ') + "3'521,00 Ft (-)"), std::string::npos);
  EXPECT_NE(lap.find("Ténylegesen fizetendő" + std::string(34, ' ') + "1'174,00 Ft"), std::string::npos);
}

}  // namespace
