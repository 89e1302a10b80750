// A part-time researcher's and a part-time doctoral trainee's March through every paper that shows
// the vocational contribution and its practical-training reduction: the payslip, the 1508 return
// and the yearly contribution table must all carry the calculation's own figures.
#include <gtest/gtest.h>

#include <sstream>

#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/payslips/Berlap.h"
#include "statistics/yearly/SzakkTabla.h"
#include "tests/taxexport/Bevallas1508Kit.h"

namespace {

class SzakkCsokkentesEgyezes : public Bevallas1508 {
 protected:
  // The payslip's vocational contribution line, or empty.
  std::string BerlapSzakkSora(const BJtype& r) {
    NyomtatasKezdes();
    BerszamfejtoLap(RogzitettBerlap(3, r), 1);
    NyomtatasVege();
    std::istringstream lap(kit::PrintFileText(NyomtatFajlNev()));
    for (std::string s; std::getline(lap, s);)
      if (s.find("Szakképzési hozzájárulás") != std::string::npos) return s;
    return {};
  }
};

// A 4-hour researcher ("4410") at 400,000: 500,000 x 4 / 8 = 250,000 of the base is left out of
// the contribution, which is 1.5 % of the other 150,000 = 2,250, reduced by 3,750 from 6,000. The
// allowance's own ceiling on the return is scaled the same way: 250,000, and 150,000 x 27 % =
// 40,500 above it. A 4-hour doctoral trainee ("4416") at 300,000: nothing left out, 4,500; the
// allowance's ceiling 100,000, and 200,000 x 14.5 % = 29,000 above it.
TEST_F(SzakkCsokkentesEgyezes, APartTimersReductionIsOneFigureOnEveryPaper) {
  struct Eset {
    const char* kod;
    double TBalap, szakk, kedvAlap, kedvezmeny;
    const char *lapon, *D1508, *alap1508, *felett1508;
  } const esetek[] = {
      {"4410", 400000, 2250, 250000, 3750, "2'250,00 Ft", "250", "250000", "40500"},
      {"4416", 300000, 4500, 0, 0, "4'500,00 Ft", "<nincs>", "100000", "29000"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.kod);
    Ures();
    CONFIGrek.vanszak = true;
    CONFIGrek.szakkny = true;
    dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
    Jogviszony(1, 1, 0);
    Munka(1, 1).napiora = 4;
    Munka(1, 1).hetiora = 20;
    const JRtype kedvezmeny = Tetel(1, 1, e.kod, 27000, e.TBalap);
    BJtype r = Eredmeny(1, 1, e.TBalap);
    // Stored as the calculation's employer-charges step computes it.
    const SzakkEredmeny s = SzakkepzesiHozzajarulas(CONFIGrek, jogviszonyok.back(), Munka(1, 1), PELTArek.adosz, r, 0,
                                                    SzakkJelzokSorokbol({kedvezmeny}), false);
    r.SzakkAlapja = s.alap;
    r.Szakk = s.osszeg;
    ASSERT_EQ(r.Szakk, e.szakk);
    eredmenyek = {r};
    tetelek = {Tetel(1, 1, "1101", e.TBalap), kedvezmeny};
    Munkaido(3, 1, 1);
    Export();

    EXPECT_EQ(Ertek(Munkaltatoi(), "24274"), std::to_string(static_cast<int>(e.TBalap / 1000)));
    EXPECT_EQ(Ertek(Munkaltatoi(), "24273"), e.D1508);
    EXPECT_EQ(Ertek(Dolgozoi(1), "24015[1]"), e.alap1508);
    EXPECT_EQ(Ertek(Dolgozoi(1), "24032[1]"), e.felett1508);

    const std::string sor = BerlapSzakkSora(r);
    EXPECT_TRUE(sor.ends_with(e.lapon)) << sor;

    const auto tabla = SzakkGyujtes(SzakkOpciok{});
    ASSERT_EQ(tabla.sorok.size(), 1u);
    const SzakkSor& t = tabla.sorok.front();
    EXPECT_EQ(t.alap[2], e.TBalap);
    EXPECT_EQ(t.hozzajarulas[2], e.szakk);
    EXPECT_EQ(t.kedvAlap[2], e.kedvAlap);
    EXPECT_EQ(t.kedvezmeny[2], e.kedvezmeny);
  }
}

}  // namespace
