// The vocational contribution and its practical-training reduction through every paper that shows
// them: the payslip, the 1508 return with its December settlement, the yearly contribution table
// and the tax and contribution table must all carry each calculation's own figures.
#include <gtest/gtest.h>

#include <sstream>

#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/payslips/Berlap.h"
#include "statistics/taxes/JarulekAdoTabla.h"
#include "statistics/yearly/SzakkTabla.h"
#include "tests/statistics/MunkaltatoiTerhek.h"
#include "tests/taxexport/Bevallas1508Kit.h"

namespace {

class SzakkCsokkentesEgyezes : public Bevallas1508 {
 protected:
  // The payslip's vocational contribution line, or empty.
  std::string BerlapSzakkSora(const BJtype& r, int ho = 3) {
    NyomtatasKezdes();
    BerszamfejtoLap(RogzitettBerlap(ho, r), 1);
    NyomtatasVege();
    std::istringstream lap(kit::PrintFileText(NyomtatFajlNev()));
    for (std::string s; std::getline(lap, s);)
      if (s.find("Szakképzési hozzájárulás") != std::string::npos) return s;
    return {};
  }

  // Starts a March of the company charging the contribution.
  void UjHonap() {
    Ures();
    Honap(3);
    CONFIGrek = CONFIGtype{};
    CONFIGrek.vanszak = true;
    CONFIGrek.szakkny = true;
  }

  // Calculation `hanyadik` of relationship 1/1 on job entry `m` at `TBalap` with the allowance
  // line `kod` (none when empty), its contribution stored as the employer-charges step computes it.
  BJtype Szamfejtes(int32_t ssz, int32_t hanyadik, const JVtype& jv, const JVMtype& m, double TBalap,
                    const char* kod) {
    BJtype r = Eredmeny(ssz, jv.jvssz, TBalap);
    r.hanyadik = hanyadik;
    r.JVMssz = m.JVMssz;
    std::vector<JRtype> sorok = {Tetel(ssz, jv.jvssz, "1101", TBalap)};
    if (*kod) sorok.push_back(Tetel(ssz, jv.jvssz, kod, 27000, TBalap));
    for (JRtype& t : sorok) {
      t.hanyadik = hanyadik;
      t.JVMssz = m.JVMssz;
      tetelek.push_back(t);
    }
    const SzakkEredmeny s =
        SzakkepzesiHozzajarulas(CONFIGrek, jv, m, PELTArek.adosz, r, 0, SzakkJelzokSorokbol(sorok), false);
    r.SzakkAlapja = s.alap;
    r.Szakk = s.osszeg;
    eredmenyek.push_back(r);
    return r;
  }

  // The vocational lines of the tax and contribution table of month `ho`: the contribution before
  // the reduction, the reduction and the payable.
  std::vector<std::string> AdoJarulekSorai(int ho = 3) {
    AdoesJarulekTabla(AJTOpciok{ho, ho});
    const std::string ki = kit::PrintFileText(NyomtatFajlNev());
    std::vector<std::string> s;
    for (const char* c : {"Szakképzési hozzájárulás ", "Szakképzési hozzájárulás kedv.", "Fizetendő szakképzési"}) {
      const size_t p = ki.find(c);
      s.push_back(p == std::string::npos ? std::string() : ki.substr(p, ki.find('\n', p) - p));
    }
    return s;
  }

  // The month's 1508: 24274 and 24273.
  std::pair<std::string, std::string> Bevallas() {
    Export();
    return {Ertek(Munkaltatoi(), "24274"), Ertek(Munkaltatoi(), "24273")};
  }

  // Turns to a December without records; the months written before stay on file.
  void December() {
    Honap(12);
    eredmenyek.clear();
    tetelek.clear();
    munkaidok.clear();
  }

  // The December settlement over the months written before: 24274 and 24273.
  std::pair<std::string, std::string> Elszamolas() {
    if (k.honap != 12) December();
    ui::headless::QueueYes();
    Export();
    const std::string a = Munkaltatoi();
    EXPECT_EQ(Ertek(a, "24232"), "2");
    return {Ertek(a, "24274"), Ertek(a, "24273")};
  }
};

bool VegeSzerint(const std::string& sor, const char* vege) { return sor.ends_with(vege); }

// A 4-hour researcher ("4410") at 400,000: 500,000 x 4 / 8 = 250,000 of the base is left out of
// the contribution, which is 1.5 % of the other 150,000 = 2,250, reduced by 3,750 from 6,000. The
// allowance's own ceiling on the return is scaled the same way: 250,000 (67,500 of allowance), and
// 150,000 x 27 % = 40,500 above it. A 4-hour doctoral trainee ("4416") at 300,000: nothing left out,
// 4,500; the allowance's ceiling 100,000 (27,000), and 200,000 x 27 % = 54,000 above it.
TEST_F(SzakkCsokkentesEgyezes, APartTimersReductionIsOneFigureOnEveryPaper) {
  struct Eset {
    const char* kod;
    double TBalap, szakk, kedvAlap, kedvezmeny, szocho;
    const char *lapon, *D1508, *alap1508, *felett1508;
  } const esetek[] = {
      {"4410", 400000, 2250, 250000, 3750, 67500, "2'250,00 Ft", "250", "250000", "40500"},
      {"4416", 300000, 4500, 0, 0, 27000, "4'500,00 Ft", "<nincs>", "100000", "54000"},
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
    const JRtype kedvezmeny = Tetel(1, 1, e.kod, e.szocho, e.TBalap);
    BJtype r = Eredmeny(1, 1, e.TBalap);
    r.EgyebSzochoKedv = e.szocho;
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

// A March below nothing: one correction of -80,000 of TB base charges 1.5 % of it, -1,200, and
// leaves nothing of a base out. The 1508 declares the base, 24274 = -80, and no reduction (never
// -80 beside it), in March and in the December settlement.
TEST_F(SzakkCsokkentesEgyezes, AMonthBelowNothingDeclaresNoReduction) {
  UjHonap();
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  EXPECT_EQ(Szamfejtes(1, 1, jogviszonyok.back(), Munka(1, 1), -80000, "").Szakk, -1200);
  Munkaido(3, 1, 1);
  EXPECT_EQ(Bevallas(), std::make_pair(std::string("-80"), std::string("<nincs>")));
  EXPECT_EQ(Elszamolas(), std::make_pair(std::string("-80"), std::string("<nincs>")));
}

// One relationship's March on two job entries, 8 hours a day to the 15th and 4 from the 16th, each
// calculation 300,000 of TB base with a researcher's line ("4410"). On 8 hours 500,000 x 8 / 8 =
// 500,000 is left out, so the whole 300,000: contribution 0, reduction 300,000 x 1.5 % = 4,500. On
// 4 hours 500,000 x 4 / 8 = 250,000: contribution 1.5 % of the other 50,000 = 750, reduction
// 4,500 - 750 = 3,750. Together 550,000 and 8,250 left out beside 750 paid, whichever entry comes
// first on file: the 1508 has 24274 = 600 and 24273 = 550, in March and in the December
// settlement; the yearly table 600,000 / 750 with a reduction of 550,000 / 8,250; the tax and
// contribution table 600,000 / 9,000 before the reduction, 550,000 / 8,250 of it, 750 payable.
TEST_F(SzakkCsokkentesEgyezes, EachCalculationTakesItsOwnJobEntry) {
  for (const bool negyOrasElol : {false, true}) {
    SCOPED_TRACE(negyOrasElol ? "4-hour entry first on file" : "8-hour entry first on file");
    UjHonap();
    const KetMunka m = KetMunkaMarciusban(negyOrasElol);
    EXPECT_EQ(Szamfejtes(1, 1, m.jv, m.nyolc, 300000, "4410").Szakk, 0);
    EXPECT_EQ(Szamfejtes(1, 2, m.jv, m.negy, 300000, "4410").Szakk, 750);
    Munkaido(3, 1, 1);
    EXPECT_EQ(Bevallas(), std::make_pair(std::string("600"), std::string("550")));

    const auto tabla = SzakkGyujtes(SzakkOpciok{});
    ASSERT_EQ(tabla.sorok.size(), 1u);
    const SzakkSor& t = tabla.sorok.front();
    EXPECT_EQ(t.alap[2], 600000);
    EXPECT_EQ(t.hozzajarulas[2], 750);
    EXPECT_EQ(t.kedvAlap[2], 550000);
    EXPECT_EQ(t.kedvezmeny[2], 8250);

    const auto aj = AdoJarulekSorai();
    EXPECT_PRED2(VegeSzerint, aj[0], "     600'000        9'000");
    EXPECT_PRED2(VegeSzerint, aj[1], "     550'000        8'250 -");
    EXPECT_NE(aj[2].find(" 750"), std::string::npos) << aj[2];

    EXPECT_EQ(Elszamolas(), std::make_pair(std::string("600"), std::string("550")));
  }
}

// A relationship that owes no contribution, with a researcher's line ("4410") at 400,000, beside an
// ordinary one at 300,000 without allowance, in March; in December one ordinary result at 100,000.
// The engine charges the first nothing, the second 1.5 % of 300,000 = 4,500 and December 1.5 % of
// 100,000 = 1,500: 6,000 paid in the year. Nothing was left out of a charged base, so no monthly
// paper shows a reduction: March's 1508 has 24274 = 300 and no 24273; the yearly table lists the
// ordinary relationship alone; the tax and contribution table has the charged base 300,000 beside
// 4,500, before and after a reduction of 0.
// The December settlement leaves the relationship out of the base and the reduction alike, barred
// on its sheet or exempt by its kind, as every month did: 300,000 + 100,000 = 400 and no 24273;
// 400,000 x 1.5 % = 6,000 is what was paid.
TEST_F(SzakkCsokkentesEgyezes, AnExemptRelationshipLowersNoReduction) {
  struct Eset {
    const char* nev;
    bool SzakkTilt;
    int32_t jelleg;
  } const esetek[] = {{"barred on its sheet", true, 0}, {"kind 6", false, 6}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    UjHonap();
    dolgozok = {Dolgozo(1, "Kis", "Béla"), Dolgozo(2, "Nagy", "Éva")};
    JVtype& mentes = Jogviszony(1, 1, e.jelleg);
    mentes.SzakkTilt = e.SzakkTilt;
    const JVtype m = mentes;
    const JVtype o = Jogviszony(2, 1, 0);
    EXPECT_EQ(Szamfejtes(1, 1, m, Munka(1, 1), 400000, "4410").Szakk, 0);
    EXPECT_EQ(Szamfejtes(2, 1, o, Munka(2, 1), 300000, "").Szakk, 4500);
    Munkaido(3, 1, 1);
    Munkaido(3, 2, 1);
    EXPECT_EQ(Bevallas(), std::make_pair(std::string("300"), std::string("<nincs>")));

    const auto tabla = SzakkGyujtes(SzakkOpciok{});
    ASSERT_EQ(tabla.sorok.size(), 1u);
    EXPECT_EQ(tabla.sorok.front().ssz, 2);
    EXPECT_EQ(tabla.sorok.front().kedvAlap[kEvOszlop], 0);

    const auto aj = AdoJarulekSorai();
    EXPECT_PRED2(VegeSzerint, aj[0], "     300'000        4'500");
    EXPECT_PRED2(VegeSzerint, aj[1], "           0            0 -");
    EXPECT_NE(aj[2].find(" 4'500"), std::string::npos) << aj[2];

    December();
    EXPECT_EQ(Szamfejtes(2, 1, o, Munka(2, 1), 100000, "").Szakk, 1500);
    EXPECT_EQ(Elszamolas(), std::make_pair(std::string("400"), std::string("<nincs>")));
  }
}

// A company's year: Kis barred from the contribution on the sheet ("Szakképzési hozzájárulás
// tiltása") at 300,000 a month, without an allowance; Nagy a full-day researcher ("4410", which
// leaves 500,000 of the base out) at 500,000 from July to November and 800,000 in December, 200,000
// of it a "1154" bonus kept out of the allowance's base; Tóth at 500,000 every month.
// The payslips: Kis nothing; Nagy July-November (500,000 - 500,000) x 1.5 % = 0, December
// 800,000 - min(500,000, 800,000 - 200,000) = 300,000 charged, 4,500; Tóth 7,500 a month, 90,000:
// 94,500 in the year. July's 1508: 500 + 500 = 1000 and 500 off.
// The December settlement: 24274 = 5 x 500,000 + 800,000 + 12 x 500,000 = 9,300,000, 9300; 24273 =
// six reductions of 500,000, 3000; (9,300,000 - 3,000,000) x 1.5 % = 94,500, as paid. Counting
// Kis's 3,600,000 it would claim 54,000 Ft nobody owes.
// The yearly table: Nagy's reduction base 3,000,000 (45,000), Kis not listed. December's tax and
// contribution table: 800,000 + 500,000 = 1,300,000 and 19,500 before the reduction, 500,000 and
// 7,500 of it, 12,000 payable.
TEST_F(SzakkCsokkentesEgyezes, TheSettlementIsTheSumOfThePayslipsBesideABarredRelationship) {
  UjHonap();
  dolgozok = {Dolgozo(1, "Kis", "Béla"), Dolgozo(2, "Nagy", "Éva"), Dolgozo(3, "Tóth", "Ede")};
  Jogviszony(1, 1, 0).SzakkTilt = true;
  Jogviszony(2, 1, 0);
  Jogviszony(3, 1, 0);
  double fizetett = 0;
  BJtype decemberi;
  for (int ho = 1; ho <= 12; ++ho) {
    eredmenyek.clear();
    tetelek.clear();
    auto szamfejt = [&](int32_t ssz, const std::vector<std::pair<std::string, double>>& brutto, const char* kod) {
      const terhek::Szamfejtett sz = terhek::MunkaltatoiTerhek(dolgozok[static_cast<size_t>(ssz - 1)],
                                                                jogviszonyok[static_cast<size_t>(ssz - 1)],
                                                                Munka(ssz, 1), ho, 1, brutto, 0, kod, 27, 135000);
      eredmenyek.push_back(sz.eredmeny);
      tetelek.insert(tetelek.end(), sz.tetelek.begin(), sz.tetelek.end());
      fizetett += sz.eredmeny.Szakk;
      return sz.eredmeny;
    };
    EXPECT_EQ(szamfejt(1, {{"1101", 300000}}, "").Szakk, 0);
    if (ho >= 7 && ho <= 11) { EXPECT_EQ(szamfejt(2, {{"1101", 500000}}, "4410").Szakk, 0); }
    if (ho == 12) decemberi = szamfejt(2, {{"1101", 600000}, {"1154", 200000}}, "4410");
    EXPECT_EQ(szamfejt(3, {{"1101", 500000}}, "").Szakk, 7500);
    kit::WriteRecords(BERJutvonal(ho), eredmenyek);
    kit::WriteRecords(BERDutvonal(ho), tetelek);
    if (ho == 7) {
      Honap(7);
      EXPECT_EQ(Bevallas(), std::make_pair(std::string("1000"), std::string("500")));
    }
  }
  EXPECT_EQ(decemberi.Szakk, 4500);
  EXPECT_EQ(decemberi.SzakkAlapja, 300000);
  EXPECT_EQ(fizetett, 94500);
  const std::string sor = BerlapSzakkSora(decemberi, 12);
  EXPECT_TRUE(sor.ends_with("4'500,00 Ft")) << sor;

  const auto tabla = SzakkGyujtes(SzakkOpciok{});
  ASSERT_EQ(tabla.sorok.size(), 2u);
  EXPECT_EQ(tabla.sorok[0].ssz, 2);
  EXPECT_EQ(tabla.sorok[0].kedvAlap[kEvOszlop], 3000000);
  EXPECT_EQ(tabla.sorok[0].kedvezmeny[kEvOszlop], 45000);
  EXPECT_EQ(tabla.sorok[0].hozzajarulas[kEvOszlop] + tabla.sorok[1].hozzajarulas[kEvOszlop], 94500);

  const auto aj = AdoJarulekSorai(12);
  EXPECT_PRED2(VegeSzerint, aj[0], "   1'300'000       19'500");
  EXPECT_PRED2(VegeSzerint, aj[1], "     500'000        7'500 -");
  EXPECT_NE(aj[2].find(" 12'000"), std::string::npos) << aj[2];

  Honap(12);
  EXPECT_EQ(Elszamolas(), std::make_pair(std::string("9300"), std::string("3000")));
}

}  // namespace
