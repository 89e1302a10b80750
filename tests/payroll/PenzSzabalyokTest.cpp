// Money rules of the calculation that a slip of one character would change without any other
// test noticing. Each case carries its figure worked out by hand.
#include "payroll/SzamfejtesKit.h"
#include "payroll/engine/TavolletiDij.h"

namespace {

TKtype Letiltas(double hszaz) {
  TKtype t;
  t.ssz = 1;
  t.hatsz = "V-1";
  t.kedvn = "Gyermektartás";
  t.hszaz = hszaz;
  t.aktiv = true;
  return t;
}

// A month of 2015 with the weekends off (March: 22 working days); `tipusok` overrides single
// days, and a paid holiday is no working day.
HMIDtype Munkanapos(std::initializer_list<std::pair<int, int32_t>> tipusok = {}, int honap = 3) {
  HMIDtype h;
  h.ssz = h.jvssz = 1;
  NapokRacsba(h, 2015, honap, naptipus::Ledolgozott);
  for (size_t c = 0; c < h.tipus.size(); ++c)
    if (h.nap[c] != 0 && c % 7 >= 5) h.tipus[c] = naptipus::Pihenonap;
  for (const auto& [nap, tipus] : tipusok) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = tipus;
  for (size_t c = 0; c < h.tipus.size(); ++c)
    if (h.nap[c] != 0 && c % 7 < 5 && h.tipus[c] != naptipus::FizUnnep) ++h.munkanap;
  NapTipusSzamlalas(h);
  return h;
}

class PenzSzabaly : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    k.dolgozo.betegszaz = 70;
  }
  // The default the box of `cim` offered, or "" when it was not shown.
  std::string Ajanlat(const std::string& cim) const {
    for (const auto& s : kerdes.elhangzott)
      if (s.rfind(cim + "|", 0) == 0) return s.substr(s.rfind('|') + 1);
    return {};
  }
  double Garnishment(double netto) {
    k.eredmeny = BJtype{};
    k.eredmeny.brutto = netto;
    TartasiKotelezettseg(k);
    return k.eredmeny.egyeble;
  }
};

}  // namespace

// --- Garnishments ---

TEST_F(PenzSzabaly, AGarnishmentsExactHalfForintGoesToTheEvenForint) {
  kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), std::vector<TKtype>{Letiltas(50)});
  // 50 % of 100,001 is 50,000.5: to the even 50,000 (half up would give 50,001).
  EXPECT_EQ(Garnishment(100001), 50000);
  EXPECT_EQ(Ajanlat("Letiltás jóváhagyása"), "50000");
  // 50 % of 100,003 is 50,001.5: to the even 50,002.
  kerdes = SzkriptesKerdes{};
  EXPECT_EQ(Garnishment(100003), 50002);
}

TEST_F(PenzSzabaly, AGarnishmentTakesNoMoreThanTheFreeNet) {
  kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), std::vector<TKtype>{Letiltas(50)});
  // Net 50,000 keeps the minimum pension of 28,500: 21,500 is free, below half the net (25,000).
  kerdes.igenNem = {true};
  EXPECT_EQ(Garnishment(50000), 21500);
  EXPECT_TRUE(Elhangzott(kerdes, "Módosíthatom 21500 Ft-ra?"));
  // With a net of 100,000 half of it is the limit: 50,000 offered and taken without a question.
  kerdes = SzkriptesKerdes{};
  EXPECT_EQ(Garnishment(100000), 50000);
  EXPECT_EQ(kerdes.elhangzott.size(), 1u);
}

// Payments outside the gross ("195" lines) are part of the net a garnishment is measured
// against: 50 % of 100,000 gross + 20,000 paid outside it, nothing deducted, is 60,000.
TEST_F(PenzSzabaly, AGarnishmentsNetCountsThePaymentsOutsideTheGross) {
  kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), std::vector<TKtype>{Letiltas(50)});
  k.eredmeny = BJtype{};
  k.eredmeny.brutto = 100000;
  k.eredmeny.kifizj = 20000;
  TartasiKotelezettseg(k);
  EXPECT_EQ(k.eredmeny.egyeble, 60000);
  EXPECT_EQ(Ajanlat("Letiltás jóváhagyása"), "60000");
}

// --- Tax and contribution bases ---

TEST_F(PenzSzabaly, FirstMarriageAllowanceIsCappedAtTheTaxBase) {
  k.jogviszony.ehfajta = 1;
  k.jogviszony.ehosszeg = 31250;
  // A tax base of 20,000 takes 20,000 of the 31,250 allowance: 16 % of it is 3,200.
  k.eredmeny.adoalap = 20000;
  SZJAszamitas(k);
  EXPECT_EQ(k.eredmeny.EHkedv, 20000);
  EXPECT_EQ(k.eredmeny.szjakem, 3200);
  // A tax base above it takes the whole: 16 % of 31,250 is 5,000.
  Tetelek({});
  k.eredmeny = BJtype{};
  k.eredmeny.adoalap = 200000;
  SZJAszamitas(k);
  EXPECT_EQ(k.eredmeny.EHkedv, 31250);
  EXPECT_EQ(k.eredmeny.szjakem, 5000);
}

TEST_F(PenzSzabaly, StartBaseIsCappedAtTheTaxableBase) {
  // START 2x for the whole month: ceiling 210,000; gross 150,000 of which 120,000 is the social
  // contribution tax base -> the base is 120,000.
  k.jogviszony.jvfajt = 2;
  k.jogviszony.spkezd = "2015.01.01";
  k.jogviszony.spvege = "2016.12.31";
  k.eredmeny.brutto = 150000;
  k.eredmeny.TBalap = 120000;
  STARTalapSzamitas(k);
  EXPECT_EQ(k.eredmeny.ST1alap, 120000);
}

TEST_F(PenzSzabaly, StartBaseIsCappedAtTheGross) {
  // START 2x for the whole month: ceiling 210,000; a social contribution tax base of 150,000 (its
  // floor) above the gross of 120,000 -> the base is the gross, 120,000.
  k.jogviszony.jvfajt = 2;
  k.jogviszony.spkezd = "2015.01.01";
  k.jogviszony.spvege = "2016.12.31";
  k.eredmeny.brutto = 120000;
  k.eredmeny.TBalap = 150000;
  STARTalapSzamitas(k);
  EXPECT_EQ(k.eredmeny.ST1alap, 120000);
}

TEST_F(PenzSzabaly, MonthlyMaximumOfAContributionFromGross) {
  // 10 % of 200,000 is 20,000; a monthly maximum of 15,000 takes 15,000, one of 25,000 nothing.
  for (const auto& [hmax, vart] : {std::pair{15000.0, 15000.0}, {25000.0, 20000.0}, {0.0, 20000.0}}) {
    SCOPED_TRACE(hmax);
    JRtype t = Levonas("2111", 6, 10, 1);
    t.hmax = hmax;
    Tetelek({t});
    k.eredmeny = BJtype{};
    k.eredmeny.anyugdd = 200000;
    BruttobolVonandok(k);
    EXPECT_EQ(k.tetelek[0].sz_ert, vart);
    EXPECT_EQ(k.eredmeny.nyugdd, vart);
  }
}

TEST_F(PenzSzabaly, YearlyHealthContributionRoomCountsThisMonthsRecordedResults) {
  // 450,000 a year; 440,000 already withheld by a result recorded this month (March) leaves
  // 10,000 of the 14 % x 100,000 = 14,000.
  BJtype marcius;
  marcius.ssz = marcius.jvssz = 1;
  marcius.hanyadik = 1;
  marcius.LevontEHO = 440000;
  kit::WriteRecords<BJtype>(BERJutvonal(3), {marcius});
  Tetelek({Levonas("5111", 6, 14, 1)});
  k.eredmeny.anyugdd = 100000;
  BruttobolVonandok(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 10000);
  EXPECT_EQ(k.eredmeny.LevontEHO, 10000);
}

TEST_F(PenzSzabaly, YearlyHealthContributionRoomCountsTheHealthServiceContribution) {
  // Without a ceiling of the relationship's own, the 450,000 a year is used up by February's
  // 400,000 health contribution less its 2,000 + 1,000 family allowance, plus its 6,930 health
  // service contribution and 40,000 percentage health contribution: 443,930, leaving 6,070 of
  // March's 14 % x 100,000 = 14,000.
  BJtype februar;
  februar.ssz = februar.jvssz = 1;
  februar.hanyadik = 1;
  februar.egbiztd = 400000;
  februar.cskj_tegb = 2000;
  februar.cskj_pegb = 1000;
  februar.euszolg = 6930;
  februar.LevontEHO = 40000;
  kit::WriteRecords<BJtype>(BERJutvonal(2), {februar});
  Tetelek({Levonas("5111", 6, 14, 1)});
  k.eredmeny.anyugdd = 100000;
  BruttobolVonandok(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 6070);
  EXPECT_EQ(k.eredmeny.LevontEHO, 6070);
}

TEST_F(PenzSzabaly, ACostMarkedSoComesOffTheContributionBasesToo) {
  // 100,000 with a cost of 10,000: marked to come off the bases too, the social contribution tax,
  // pension and health bases are 90,000; unmarked they keep the 100,000. The tax base is
  // 90,000 either way.
  for (const auto& [jel, alap] : {std::pair{uint8_t{1}, 90000.0}, {uint8_t{0}, 100000.0}}) {
    SCOPED_TRACE(int{jel});
    JRtype t = Brutto("1401", 100000);
    t.szamol = 8;
    t.ktsg_ft = 10000;
    t.ktsg_alapokbol_is = jel;
    Tetelek({t});
    k.eredmeny = BJtype{};
    BruttoJovedelemSzamitas(k);
    EXPECT_EQ(k.eredmeny.adoalap, 90000);
    EXPECT_EQ(k.eredmeny.TBalap, alap);
    EXPECT_EQ(k.eredmeny.anyugdd, alap);
    EXPECT_EQ(k.eredmeny.aegbiztd, alap);
  }
}

// --- Employer's charges ---

TEST_F(PenzSzabaly, SickLeavePayIsKeptOutOfTheAllowanceBaseWhenTheSettingSaysSo) {
  // A "1251" item of 5,000 is always kept out; with the setting at 2 the 20,000 sick-leave pay
  // too: 25,000 of the 150,000 base. 200,000 of sick-leave pay keeps out no more than the base.
  JRtype tetel = Brutto("1251", 5000);
  tetel.sz_ert = 5000;
  CONFIGtype c;
  BJtype r;
  r.TBalap = 150000;
  r.betegsz = 20000;
  struct Case {
    int32_t bsz44;
    double betegsz, kizart;
  } const cases[] = {{2, 20000, 25000}, {2, 200000, 150000}, {1, 20000, 5000}, {0, 20000, 5000}};
  for (const Case& e : cases) {
    SCOPED_TRACE(std::to_string(e.bsz44) + "/" + std::to_string(e.betegsz));
    c.bsz44 = e.bsz44;
    r.betegsz = e.betegsz;
    EXPECT_EQ(SzochoKedvKizartOsszeg({tetel}, r, c), e.kizart);
  }
}

TEST_F(PenzSzabaly, VocationalContributionBaseUnderASocialTaxAllowance) {
  // A base of 200,000 on a 4-hour day. "4405" keeps its full 100,000 ceiling, leaving 100,000;
  // "4407" scales it to 100,000 x 4 / 8 = 50,000, leaving 150,000: 1.5 % is 1,500 and 2,250. The
  // 20,000 kept out of the allowance base is in the 200,000 and stays charged, and both ceilings
  // fit in the other 180,000. With 120,000 kept out "4405" takes only the other 80,000, leaving
  // 120,000 (1,800), and "4407" its 50,000 still (150,000, 2,250).
  CONFIGtype c;
  c.vanszak = true;
  JVtype jv;
  JVMtype munka;
  munka.napiora = 4;
  BJtype r;
  r.TBalap = 200000;
  struct Case {
    const char* kod;
    double kizart, alap, osszeg;
  } const cases[] = {
      {"4405", 20000, 100000, 1500}, {"4407", 20000, 150000, 2250},
      {"4405", 120000, 120000, 1800}, {"4407", 120000, 150000, 2250},
  };
  for (const Case& e : cases) {
    SCOPED_TRACE(std::string(e.kod) + " with " + std::to_string(static_cast<int>(e.kizart)) + " kept out");
    const SzakkJelzok j = SzakkJelzokSorokbol({Munkaltatoi(e.kod, 4, 27, 1)});
    const SzakkEredmeny s = SzakkepzesiHozzajarulas(c, jv, munka, "12345678-2-13", r, e.kizart, j, false);
    EXPECT_EQ(s.alap, e.alap);
    EXPECT_DOUBLE_EQ(s.osszeg, e.osszeg);
  }
}

TEST_F(PenzSzabaly, PracticalTrainingReductionOfARecordedCalculationIsWhatTheContributionLeftOut) {
  // What the tables and the return list as the reduction is what the calculation took off:
  // a 4-hour researcher ("4410") at 400,000 loses 500,000 x 4 / 8 = 250,000 of the base, so the
  // payslip's 1.5 % is 2,250 of the full 6,000 and the reduction 3,750. "4416" alone lowers
  // nothing. "4405" keeps 100,000 on any day; "4407" at 6 hours 75,000; a full-day researcher
  // at 120,000 loses all of it; 20,000 kept out of the allowance base stays charged: "4407" on a
  // full day at 110,000 takes 90,000 of its 100,000, and 20,000 is charged (300), not the 10,000
  // above the ceiling with the 20,000 added on top.
  CONFIGtype c;
  c.vanszak = true;
  JVtype jv;
  struct Case {
    const char* nev;
    std::vector<JRtype> sorok;
    double napiora, TBalap, alap, osszeg, szakk;
  };
  auto kizartSor = [](const char* kod, double osszeg) {
    JRtype t = Brutto(kod, osszeg);
    t.TBalap = 1;
    t.sz_ert = osszeg;
    return t;
  };
  const JRtype kizart = kizartSor("1571", 20000);
  const Case cases[] = {
      {"researcher, 4 hours", {Munkaltatoi("4410", 4, 27, 1)}, 4, 400000, 250000, 3750, 2250},
      {"doctoral trainee, 4 hours", {Munkaltatoi("4416", 4, 27, 1)}, 4, 300000, 0, 0, 4500},
      {"4405, 4 hours", {Munkaltatoi("4405", 4, 27, 1)}, 4, 300000, 100000, 1500, 3000},
      {"4407, 6 hours", {Munkaltatoi("4407", 4, 27, 1)}, 6, 300000, 75000, 1125, 3375},
      {"researcher, full day, small base", {Munkaltatoi("4410", 4, 27, 1)}, 8, 120000, 120000, 1800, 0},
      {"excluded income stays charged", {Munkaltatoi("4407", 4, 27, 1), kizart}, 8, 110000, 90000, 1350, 300},
      // 800,000 with a bonus of 200,000: 500,000 of the other 600,000 is left out, 300,000 charged.
      {"researcher beside a bonus", {Munkaltatoi("4410", 4, 27, 1), kizartSor("1154", 200000)}, 8, 800000, 500000,
       7500, 4500},
      // 400,000 with 100,000 excluded: the other 300,000 is left out, 100,000 charged.
      {"researcher above the rest", {Munkaltatoi("4410", 4, 27, 1), kizartSor("1154", 100000)}, 8, 400000, 300000,
       4500, 1500},
      {"no allowance", {Brutto("1101", 300000)}, 8, 300000, 0, 0, 4500},
  };
  for (const Case& e : cases) {
    SCOPED_TRACE(e.nev);
    BJtype r;
    r.TBalap = e.TBalap;
    JVMtype munka;
    munka.napiora = e.napiora;
    const SzakkEredmeny s = SzakkepzesiHozzajarulas(c, jv, munka, "12345678-2-13", r,
                                                    SzochoKedvKizartOsszeg(e.sorok, r, c),
                                                    SzakkJelzokSorokbol(e.sorok), false);
    // Recorded as the step computed it.
    r.Szakk = s.osszeg;
    r.SzakkAlapja = s.alap;
    const SzakkCsokkentes cs = SzakkGyakorlatiCsokkentes(e.sorok, r, c, jv, "12345678-2-13", e.napiora, false);
    EXPECT_DOUBLE_EQ(s.osszeg, e.szakk);
    EXPECT_DOUBLE_EQ(cs.alap, e.alap);
    EXPECT_DOUBLE_EQ(cs.osszeg, e.osszeg);
    EXPECT_DOUBLE_EQ(s.alap + cs.alap, e.TBalap);
  }
}

TEST_F(PenzSzabaly, ARelationshipOwingNoVocationalContributionLowersNoReduction) {
  // A 4-hour researcher ("4410") at 400,000: where the contribution is owed it is 1.5 % of
  // 400,000 - 500,000 x 4 / 8 = 150,000, 2,250, and 250,000 (3,750) is left out; where it is not,
  // nothing is charged and nothing left out, whatever the allowance line says.
  struct Case {
    const char* nev;
    int32_t jelleg;
    bool SzakkTilt, tagNemFizetSz;
    int32_t tanulonal_szak;
    const char* adoszam;
    bool mentes;
  } const cases[] = {
      {"barred on its sheet", 0, true, false, 0, "12345678-2-13", true},
      {"sole trader", 7, false, false, 0, "12345678-2-13", true},
      {"member, company pays none for members", 1, false, true, 0, "12345678-2-13", true},
      {"member of an EVA company", 1, false, false, 0, "12345678-3-13", true},
      {"kind 6", 6, false, false, 0, "12345678-2-13", true},
      {"apprentice, company charges none", 19, false, false, 0, "12345678-2-13", true},
      {"apprentice, company charges it", 19, false, false, 100, "12345678-2-13", false},
      {"member otherwise", 1, false, false, 0, "12345678-2-13", false},
      {"employee of an EVA company", 0, false, false, 0, "12345678-3-13", false},
  };
  const std::vector<JRtype> sorok = {Munkaltatoi("4410", 4, 27, 1)};
  for (const Case& e : cases) {
    SCOPED_TRACE(e.nev);
    CONFIGtype c;
    c.vanszak = true;
    c.tagNemFizetSz = e.tagNemFizetSz;
    c.tanulonal_szak = e.tanulonal_szak;
    JVtype jv;
    jv.jelleg = e.jelleg;
    jv.SzakkTilt = e.SzakkTilt;
    JVMtype munka;
    munka.napiora = 4;
    BJtype r;
    r.TBalap = 400000;
    EXPECT_EQ(SzakkMentesJogviszony(c, jv, e.adoszam), e.mentes);
    const SzakkEredmeny s = SzakkepzesiHozzajarulas(c, jv, munka, e.adoszam, r, 0, SzakkJelzokSorokbol(sorok), false);
    r.Szakk = s.osszeg;  // recorded as the step computed it
    const SzakkCsokkentes cs = SzakkGyakorlatiCsokkentes(sorok, r, c, jv, e.adoszam, 4, false);
    EXPECT_EQ(s.szamolt, !e.mentes);
    EXPECT_DOUBLE_EQ(s.osszeg, e.mentes ? 0 : 2250);
    EXPECT_DOUBLE_EQ(cs.alap, e.mentes ? 0 : 250000);
    EXPECT_DOUBLE_EQ(cs.osszeg, e.mentes ? 0 : 3750);
  }
}

TEST_F(PenzSzabaly, CostIsTakenOffTheTaxBaseOfALineOtherThan125) {
  // 50,000 with a cost of 10,000: the tax base gets 40,000, the gross the whole 50,000.
  JRtype t = Brutto("1401", 50000);
  t.szamol = 8;
  t.ktsg_ft = 10000;
  Tetelek({t});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.eredmeny.brutto, 50000);
  EXPECT_EQ(k.eredmeny.adoalap, 40000);
  EXPECT_EQ(k.eredmeny.ktsg_ft, 10000);
}

// --- The minimum wages ---

TEST_F(PenzSzabaly, TheMinimumWageQuestionAsksOnlyBelowTheMinimum) {
  // Every day of March worked: the minimum is 105,000 / 31 x 31 = 105,000 (122,000 guaranteed
  // from secondary education, school level 3, up).
  struct Case {
    const char* nev;
    double ber;
    int32_t iskVegz;
    const char* ajanlat;  // nullptr when not asked
  } cases[] = {
      {"exactly the minimum wage", 105000, 2, nullptr},
      {"one forint below it", 104999, 2, "105'000"},
      {"above the minimum wage, no secondary education", 110000, 2, nullptr},
      {"the same with secondary education", 110000, 3, "122'000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    kerdes = SzkriptesKerdes{};
    k.eredmeny = BJtype{};
    k.munkaido.munkanap = 31;
    k.dolgozo.isk_vegz = c.iskVegz;
    Tetelek({Brutto("1101", c.ber)});
    BruttoJovedelemSzamitas(k);
    std::vector<std::string> varhato;
    if (c.ajanlat)
      varhato.push_back(std::string("Mivel a bér nem éri el a minimálbért/gar.bérminimumot, megemeljem erre az "
                                    "összegre?\n") + c.ajanlat + " Ft");
    EXPECT_EQ(kerdes.alapNem, varhato);
  }
}

// --- Pay by the wage method ---

TEST_F(PenzSzabaly, HourlyPayWithPaidLeaveSickLeaveAndAPaidHoliday) {
  // 1,000 an hour for 120 hours; leave on 2-3 March (16 hours), sick leave on the 4th, a paid
  // holiday on the 5th; absence fee 8,000 a day:
  // 1 x 8,000 (holiday) + 120,000 + 8,000 x 16 / 8 (leave) = 144,000, sick leave 70 % of 8,000
  // = 5,600, together 149,600.
  k.munka.bermod = 1;
  k.munkaido = Munkanapos({{2, naptipus::FizSzabadsag},
                           {3, naptipus::FizSzabadsag},
                           {4, naptipus::BetegSzabadsag},
                           {5, naptipus::FizUnnep}});
  kerdes.szorzok = {120.0};
  kerdes.tavolletiDijak = {8000.0};
  Tetelek({Brutto("1101", 1000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 149600);
  EXPECT_EQ(k.eredmeny.betegsz, 5600);
  EXPECT_EQ(k.eredmeny.ledolgoz, 120000);
}

TEST_F(PenzSzabaly, WorkingTimeFramePay) {
  // A two-month frame of 336 hours settled monthly: 170,000 / 168 = 1,011.90 an hour for the 160
  // hours worked (20 days) = 161,904.76, plus two days of leave at 8,000 = 16,000: 177,904.76.
  k.munka.bermod = 3;
  k.munka.mkeret = 336;
  k.munka.mkido = 2;
  k.munka.mkszam = 1;
  k.munkaido = Munkanapos({{2, naptipus::FizSzabadsag}, {3, naptipus::FizSzabadsag}});
  for (size_t c = 0; c < k.munkaido.tipus.size(); ++c)
    if (k.munkaido.tipus[c] == naptipus::Ledolgozott) k.munkaido.ora[c] = 8;
  kerdes.tavolletiDijak = {8000.0};
  Tetelek({Brutto("1101", 170000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_DOUBLE_EQ(k.tetelek[0].sz_ert, 177904.76);
  EXPECT_DOUBLE_EQ(k.eredmeny.ledolgoz, 161904.76);
}

TEST_F(PenzSzabaly, EkhoWageLine1141) {
  // 174,000 a month; 19 of 22 days worked, leave on 2-3 March, sick leave on the 4th. The EKHO
  // absence fee is offered as 174,000 / 174 x 8 = 8,000 a day:
  // 2 x 8,000 + 174,000 / 22 x 19 (150,272.73 -> 150,273) + 70 % of 8,000 = 171,873.
  k.munkaido = Munkanapos({{2, naptipus::FizSzabadsag}, {3, naptipus::FizSzabadsag}, {4, naptipus::BetegSzabadsag}});
  kerdes.tavolletiDijak = {7500.0};
  kerdes.ertekek = {std::string("8000")};
  Tetelek({Brutto("1141", 174000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(Ajanlat("EKHO-s napi távolléti díj (174 órával számolva) "), "8000");
  EXPECT_EQ(k.tetelek[0].sz_ert, 171873);
  EXPECT_EQ(k.eredmeny.EKHOalap, 171873);
}

TEST_F(PenzSzabaly, PartnersAndSoleTradersContributionFloors) {
  // 50,025 a month with eight unpaid days of March's 31: 23 days count. Gross 23 x 50,025 / 30 =
  // 38,352.5, to the even 38,352 for a partner and half up 38,353 for a sole trader. The floors
  // of 23 days of a 105,000 minimum (3,500 a day): pension 80,500, health 1.5 x = 120,750,
  // social contribution tax 1.125 x = 90,562.5 -> to the even 90,562.
  struct Case {
    const char* nev;
    int32_t jelleg;
    double brutto;
  } cases[] = {{"partner", 1, 38352}, {"sole trader", 7, 38353}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    kerdes = SzkriptesKerdes{};
    kerdes.igenNem = {false, true, true, true};  // the wage kept below the minimum, the bases raised
    k.eredmeny = BJtype{};
    k.jogviszony.jelleg = c.jelleg;
    k.munkaido = Marcius(8);
    Tetelek({Brutto("1101", 50025)});
    BruttoJovedelemSzamitas(k);
    EXPECT_EQ(k.eredmeny.brutto, c.brutto);
    EXPECT_EQ(k.eredmeny.anyugdd, 80500);
    EXPECT_EQ(k.eredmeny.aegbiztd, 120750);
    EXPECT_EQ(k.eredmeny.TBalap, 90562);
    EXPECT_TRUE(Elhangzott(kerdes, "A vállalkozó nyugdíjbizt. alapja kisebb, mint havi 80'500 Ft."));
  }
}

TEST_F(PenzSzabaly, PublicWorksPaysThePaidHolidaysOnTheirOwnDailyRate) {
  // Public works (kind 54) in May: 19 working days worked, 1 and 25 May paid holidays. The month
  // divides by 19 + 2 = 21 days: 79,155 / 21 x 19 = 71,616.43 -> 71,616 for the worked days, and
  // the holidays get 2 x K2(79,155 / 21 = 3,769.29) = 7,538.58: 79,154.58, booked as 79,155.
  k.honap = 5;
  k.jogviszony.jelleg = 54;
  k.munkaido = Munkanapos({{1, naptipus::FizUnnep}, {25, naptipus::FizUnnep}}, 5);
  ASSERT_EQ(k.munkaido.munkanap, 19);
  Tetelek({Brutto("1101", 79155)});
  BruttoJovedelemSzamitas(k);
  EXPECT_DOUBLE_EQ(k.tetelek[0].sz_ert, 79154.58);
  EXPECT_EQ(k.eredmeny.brutto, 79155);
  EXPECT_EQ(k.eredmeny.ledolgoz, 71616);
}

TEST_F(PenzSzabaly, TheAbsenceFeeKeepsTheFractionsOfItsHourlyRate) {
  // 200,000 over 22 x 8 = 176 hours is 1,136.3636... an hour; the daily fee is that times 8 =
  // 9,090.91 (an hourly rate cut to 1,136.36 would give 9,090.88).
  const TavolletiSzamitas e = TablaAdatFeltoltes(k, Brutto("1101", 200000), 176);
  EXPECT_DOUBLE_EQ(e.A, 200000.0 / 176);
  EXPECT_DOUBLE_EQ(e.TavolletiDij, 9090.91);
}
