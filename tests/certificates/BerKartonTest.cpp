#include <gtest/gtest.h>

#include <string>

#include "KilepoTest.h"
#include "certificates/cards/BerKarton.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "kit/Windows.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/results/NettoKifizetes.h"

namespace h = ui::headless;

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// The printed line that begins with `eleje` (after the frame's left rule, for the money table).
std::string Sor(const std::string& szoveg, const std::string& eleje) {
  for (size_t p = 0; p < szoveg.size();) {
    const size_t v = szoveg.find('\n', p);
    const std::string sor = szoveg.substr(p, v == std::string::npos ? std::string::npos : v - p);
    if (sor.compare(0, eleje.size(), eleje) == 0) return sor;
    if (v == std::string::npos) break;
    p = v + 1;
  }
  return "";
}

// Month `ho` of relationship 1 recorded as the standard calendar, days `tol`..`ig` holding `allapot`.
HMIDtype Munkaido(int ho, int tol, int ig, int32_t allapot) {
  HMIDtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.hanyadik = 1;
  const HaviNaptar n = AlapNaptar(ho);
  for (size_t k = 0; k < m.nap.size(); ++k) {
    m.nap[k] = n.cellak[k].nap;
    m.tipus[k] = n.cellak[k].allapot;
  }
  for (size_t k = 0; k < m.nap.size(); ++k)
    if (m.nap[k] >= tol && m.nap[k] <= ig) m.tipus[k] = allapot;
  return m;
}

class BerKarton : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.kilep = kUresDatum;
    dolgozo.tajszam = "123456789";
    dolgozo.vez_nev3 = "Kovács";
    dolgozo.ker_nev3 = "Péter Pál";
    dolgozo.th_irsz = "1117";
    dolgozo.th_varos = "Budapest";
    dolgozo.th_utca = "Bartók Béla";
    munka.ssz = 1;
    munka.jvssz = 1;
    munka.JVMkezd = "2015.01.01";
    munka.munkakor = "Bérszámfejtő";
    munka.FEOR = "3612";
    munka.fmod = 1;
    munka.mido = 1;
  }

  // A month's result of relationship 1 with the gross `brutto` and its usual charges.
  BJtype Eredmeny(double brutto) const {
    BJtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.hanyadik = 1;
    r.brutto = brutto;
    r.TBalap = brutto;
    r.szocado = brutto * 0.27;
    r.Szakk = brutto * 0.015;
    r.anyugdd = r.aegbiztd = brutto;
    r.nyugdd = brutto * 0.1;
    r.egbiztd = brutto * 0.085;
    r.adoalap = brutto;
    r.szjam = brutto * 0.16;
    return r;
  }

  ADATLAPtype Nyito(const std::string& kod, double c2, double c4) const {
    ADATLAPtype a;
    a.ssz = 1;
    a.jvssz = 1;
    a.kod = kod;
    a.ertek[1] = c2;
    a.ertek[3] = c4;
    return a;
  }

  std::string Nyomtatas() {
    jogviszonyok = {jv};
    Iras();
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{munka});
    TobbKartonNyomtatas(jogviszonyok, "2016.01.15");
    return kit::PrintFileText(NyomtatFajlNev());
  }

  // The figures of the card as the print reads them.
  BerKartonSzamok Szamok() {
    jogviszonyok = {jv};
    Iras();
    HaviFajlokLetrehozasa();
    return BerKartonErtekek(BerKartonEv().Adatok(SzemelyErtek(dolgozo, jv, munka), ""));
  }

  JVMtype munka;
};

TEST_F(BerKarton, YearWithOpeningSickPayAndRentalMatchesItsGoldenPrint) {
  for (int ho = 1; ho <= 12; ++ho) {
    berj[ho - 1].push_back(Eredmeny(300000));
    berd[ho - 1].push_back(Tetel(1, "11100", 300000));
  }
  berd[2].push_back(Tetel(1, "90091", 20000));
  JRtype berlet = Tetel(1, "1259", 100000);
  berlet.ktsg_ft = 10000;
  berd[4].push_back(berlet);
  berd[4].push_back(Tetel(1, "5112", 14000));
  nyito = {Nyito("3", 0, 450000), Nyito("55", 0, 72000)};
  NYPtype p;
  p.ssz = 1;
  p.kod = "0001";
  p.nev = "Példa Magánnyugdíjpénztár";
  p.nysz = "A-12345";
  p.kezd = "2010.01.01";
  p.vege = kUresDatum;
  penztarak = {p};
  for (int ho = 1; ho <= 12; ++ho) hmid[ho - 1] = {Munkaido(ho, 0, -1, 0)};
  hmid[0] = {Munkaido(1, 12, 16, naptipus::FizSzabadsag)};
  hmid[2] = {Munkaido(3, 2, 6, naptipus::Tappenz)};
  const std::string szoveg = Nyomtatas();
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/berkarton.txt", kit::GoldenText::Utf8));
}

// Data on paper is text: a name, a birth place, a job title or a fund's name holding a page break
// or the font escape (stored before texts were checked where they are written) prints as typed,
// and the card keeps its one page and its sizes.
TEST_F(BerKarton, ANameHoldingAPageBreakOrTheFontEscapePrintsAsTyped) {
  const std::string kesz = "\\\\FONTSIZE=40\\";
  berj[0].push_back(Eredmeny(300000));
  NYPtype p;
  p.ssz = 1;
  p.kod = "0001";
  p.nev = "Pénztár\x0C" + kesz;
  p.kezd = "2010.01.01";
  p.vege = kUresDatum;
  penztarak = {p};
  dolgozo.vez_nev3 = kesz + "Kovács";
  dolgozo.szulhely = "Győr\x0C";
  munka.munkakor = "Bér\x0C" "számfejtő";
  const std::string t = Nyomtatas();
  const std::string nyers = kit::ReadText(NyomtatFajlNev());
  EXPECT_EQ(nyers.find('\x0C'), nyers.size() - 1) << "one page break, the card's last byte";
  EXPECT_EQ(t.find("<40pt>"), std::string::npos) << t;
  for (const std::string& minta : {kesz + "Kovács Péter Pál", std::string("Győr"), std::string("Bérszámfejtő"),
                                   "0001 Pénztár" + kesz})
    EXPECT_NE(t.find(minta), std::string::npos) << minta << "\n" << t;
}

TEST_F(BerKarton, OpeningAmountsOfEarlierEmployers) {
  struct Case {
    const char* name;
    const char* kod;
    double BJtype::*mezo;
    double c2, c4, vart;
  } cases[] = {
      {"line 3 to the gross", "3", &BJtype::brutto, 0, 450000, 450000},
      {"line 17 to the tax base", "17", &BJtype::adoalap, 0, 80000, 80000},
      {"line 55 to the tax", "55", &BJtype::szjam, 0, 72000, 72000},
      {"line 165 to separately taxed income", "165", &BJtype::kifizj, 60000, 9600, 60000},
      {"line 165's tax", "165", &BJtype::szjak, 60000, 9600, 9600},
      {"line 20 ignored", "20", &BJtype::brutto, 0, 450000, 0},
  };
  berj[0].push_back(Eredmeny(300000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nyito = {Nyito(c.kod, c.c2, c.c4)};
    const BerKartonSzamok s = Szamok();
    EXPECT_EQ(s.nyito.*c.mezo, c.vart);
    // The opening shows in the grand total, never in the turnover.
    EXPECT_EQ(s.mindosszesen.*c.mezo - s.forgalom.*c.mezo, c.vart);
  }
}

TEST_F(BerKarton, SickPayItemMovesFromGrossToSickPay) {
  berj[2].push_back(Eredmeny(300000));
  berd[2].push_back(Tetel(1, "90091", 20000));
  berd[2].push_back(Tetel(2, "90091", 5000));  // another relationship's item
  const BerKartonSzamok s = Szamok();
  const auto marcius = BerKartonOszlopok(s.havi[2], s.betegszTetel[2]);
  EXPECT_EQ(marcius[0], 280000);
  EXPECT_EQ(marcius[1], 20000);
  EXPECT_EQ(s.betegszTetelEv, 20000);
  const std::string sor = Sor(Nyomtatas(), "| 3 ");
  EXPECT_EQ(sor.substr(4, 18), " 280'000   20'000 ") << sor;
}

TEST_F(BerKarton, TheHealthContributionIsShownAfterBothFamilyAllowanceParts) {
  BJtype r = Eredmeny(300000);
  r.egbiztd = 25500;
  r.cskj_tegb = 10000;
  r.cskj_pegb = 9000;
  berj[2].push_back(r);
  const BerKartonSzamok s = Szamok();
  EXPECT_EQ(BerKartonOszlopok(s.havi[2], s.betegszTetel[2])[13], 6500);  // 25,500 - 10,000 - 9,000
  const std::string sor = Sor(Nyomtatas(), "| 3 ");
  EXPECT_NE(sor.find("   6'500 "), std::string::npos) << sor;
}

TEST_F(BerKarton, DayCountsOfAMonth) {
  struct Nap {
    int tol, ig;
    int32_t allapot;
  };
  // July 2015: 31 days, 23 working days. Each record is the standard month but for the runs given.
  struct Case {
    const char* name;
    std::vector<std::vector<Nap>> rekordok;
    BerKartonHonapNapjai vart;  // calendar, workdays, worked, paid, unpaid, sick leave, sick pay, other, not employed
  } cases[] = {
      {"no record: not employed", {}, {31, 23, 0, 0, 0, 0, 0, 0, 31}},
      {"employed from the 20th", {{{1, 19, naptipus::NemJogviszony}}}, {31, 23, 10, 0, 0, 0, 0, 0, 19}},
      {"leave, absence and sickness",
       {{{1, 2, naptipus::FizSzabadsag},
         {6, 7, naptipus::FizNelkSzabadsag},
         {8, 8, naptipus::FizNelkTavollet},
         {13, 14, naptipus::BetegSzabadsag},
         {15, 17, naptipus::Tappenz},
         {20, 20, 14}}},
       {31, 23, 12, 2, 3, 2, 3, 1, 0}},
      {"two calculations, each recording half",
       {{{16, 31, naptipus::NemJogviszony}}, {{1, 15, naptipus::NemJogviszony}, {16, 31, naptipus::FizSzabadsag}}},
       {31, 23, 11, 16, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<HMIDtype> rekordok;
    for (const auto& napok : c.rekordok) {
      HMIDtype r = Munkaido(7, 0, -1, naptipus::Ledolgozott);
      for (const Nap& n : napok)
        for (size_t k = 0; k < r.nap.size(); ++k)
          if (r.nap[k] >= n.tol && r.nap[k] <= n.ig) r.tipus[k] = n.allapot;
      rekordok.push_back(r);
    }
    EXPECT_EQ(BerKartonHaviNapok(BerKartonAlapHonap(7), rekordok), c.vart);
  }
  // On the card, every month without a record of the relationship is not employed, before and
  // after the months recorded.
  struct Ev {
    const char* name;
    int rogzitett;  // the one month recorded, 0 for none
    const char* naptari;
    const char* nemAlkalmazott;
  } evek[] = {
      {"nothing recorded", 0, " Naptári nap             31 28 31 30 31 30 31 31 30 31 30 31   365 |",
       " Nem állt alkalmazásban  31 28 31 30 31 30 31 31 30 31 30 31   365 |"},
      {"March recorded", 3, " Naptári nap             31 28 31 30 31 30 31 31 30 31 30 31   365 |",
       " Nem állt alkalmazásban  31 28  0 30 31 30 31 31 30 31 30 31   334 |"},
  };
  for (const Ev& e : evek) {
    SCOPED_TRACE(e.name);
    for (auto& m : hmid) m.clear();
    if (e.rogzitett) hmid[static_cast<size_t>(e.rogzitett - 1)] = {Munkaido(e.rogzitett, 0, -1, 0)};
    else for (int ho = 1; ho <= 12; ++ho) kit::WriteRecords(HMIDutvonal(ho), std::vector<HMIDtype>{});
    const std::string szoveg = Nyomtatas();
    EXPECT_EQ(szoveg.substr(szoveg.find(" Naptári nap  "), 68), e.naptari);
    EXPECT_EQ(szoveg.substr(szoveg.find(" Nem állt alkalmazásban  "), 68), e.nemAlkalmazott);
  }
}

// Every relationship's months are its own records' counts, whatever the files' order, however
// many records a month holds, and whichever month the relationship is first met in.
TEST_F(BerKarton, EachRelationshipsMonthsAreCountedFromItsOwnRecords) {
  auto rekord = [](int ho, int32_t ssz, int32_t jvssz, int tol, int ig, int32_t allapot) {
    HMIDtype m = Munkaido(ho, tol, ig, allapot);
    m.ssz = ssz;
    m.jvssz = jvssz;
    return m;
  };
  hmid[1] = {rekord(2, 5, 1, 1, 9, naptipus::FizSzabadsag), rekord(2, 3, 1, 10, 28, naptipus::NemJogviszony)};
  hmid[3] = {rekord(4, 9, 1, 1, 3, naptipus::Tappenz), rekord(4, 5, 1, 1, 15, naptipus::NemJogviszony),
             rekord(4, 1, 2, 20, 30, naptipus::BetegSzabadsag), rekord(4, 5, 1, 16, 30, naptipus::FizSzabadsag)};
  hmid[6] = {rekord(7, 2, 2, 1, 31, naptipus::Ledolgozott), rekord(7, 3, 1, 5, 6, naptipus::FizNelkTavollet)};
  for (int ho = 1; ho <= 12; ++ho)
    if (hmid[static_cast<size_t>(ho - 1)].empty()) kit::WriteRecords(HMIDutvonal(ho), std::vector<HMIDtype>{});
  jogviszonyok = {jv};
  Iras();
  HaviFajlokLetrehozasa();
  const BerKartonEv ev;
  for (auto [ssz, jvssz] : {std::pair{1, 2}, std::pair{2, 2}, std::pair{3, 1}, std::pair{5, 1}, std::pair{9, 1},
                            std::pair{4, 1}}) {
    SCOPED_TRACE(std::to_string(ssz) + "/" + std::to_string(jvssz));
    JVtype j;
    j.ssz = ssz;
    j.jvssz = jvssz;
    DOLGOZOKtype d = dolgozo;
    d.ssz = ssz;
    const BerKartonNapok napok = ev.Adatok(SzemelyErtek(d, j, munka), "").napok;
    for (int ho = 1; ho <= 12; ++ho) {
      std::vector<HMIDtype> sajat;
      for (const HMIDtype& r : hmid[static_cast<size_t>(ho - 1)])
        if (r.ssz == ssz && r.jvssz == jvssz) sajat.push_back(r);
      EXPECT_EQ(napok[static_cast<size_t>(ho - 1)], BerKartonHaviNapok(BerKartonAlapHonap(ho), sajat)) << ho;
    }
  }
}

// The net wage row is the gross less the deductions listed for it: 300,000 - (30,000 pension +
// 21,000 health + 4,500 labour market + 48,000 tax) = 196,500. Separately taxed income, the net
// additions and the health contribution have rows of their own and stay out of it (the payslip's
// net of that month is 221,500). April's deductions all count, each with its sign: 300,000 -
// (30,000 + 3,000 private fund - 2,000 family allowance, 21,000 - 1,000 - 500 family allowance,
// 48,000 - 5,000 tax credit, 4,500, 7,000 other deductions) = 300,000 - 105,000 = 195,000.
// May's rental income of 100,000 is taken off and its tax of
// (100,000 - 10,000) x 16 % = 14,400 given back: 400,000 - (40,000 + 34,000 + 64,000) - 100,000
// + 14,400 = 176,400. A simplified-employment payment is no wage.
TEST_F(BerKarton, NetWageIsTheGrossLessItsDeductionsWithoutRentalAndSimplifiedPayments) {
  BJtype marcius = Eredmeny(300000);
  marcius.egbiztd = 21000;
  marcius.MEPJD = 4500;
  marcius.nettohoz = 10000;
  marcius.kifizj = 20000;
  marcius.LevontEHO = 5000;
  berj[2].push_back(marcius);
  BJtype aprilis = Eredmeny(300000);
  aprilis.MNYP = 3000;
  aprilis.cskj_nyj = 2000;
  aprilis.egbiztd = 21000;
  aprilis.cskj_tegb = 1000;
  aprilis.cskj_pegb = 500;
  aprilis.szjakem = 5000;
  aprilis.MEPJD = 4500;
  aprilis.egyeble = 7000;
  berj[3].push_back(aprilis);
  berj[4].push_back(Eredmeny(400000));
  BJtype egyszerusitett = Eredmeny(10000);
  egyszerusitett.efjell = 1;
  berj[5].push_back(egyszerusitett);
  JRtype berlet = Tetel(1, "1259", 100000);
  berlet.ktsg_ft = 10000;
  berd[4].push_back(berlet);
  berd[4].push_back(Tetel(1, "5112", 14000));
  const BerKartonSzamok s = Szamok();
  EXPECT_EQ(NettoKifizetendo(marcius), 221500);
  EXPECT_EQ(s.netto[2], 196500);
  EXPECT_EQ(s.netto[3], 195000);
  EXPECT_EQ(s.berbeadas[4], 100000);
  EXPECT_EQ(s.berbeadasAdo[4], 14400);
  EXPECT_EQ(s.berbeadasEHO[4], 14000);
  EXPECT_EQ(s.netto[4], 176400);
  // The simplified payment counts in the money table, not in the net wage.
  EXPECT_EQ(s.havi[5].brutto, 10000);
  EXPECT_EQ(s.netto[5], 0);
  EXPECT_EQ(s.forgalom.brutto, 1010000);
  const std::string szoveg = Nyomtatas();
  EXPECT_NE(Sor(szoveg, "  SZJA     : ").find("    14'400"), std::string::npos);
  EXPECT_NE(Sor(szoveg, "  Nettó bér: ").find("    196'500    195'000    176'400 "), std::string::npos) << szoveg;
}

TEST_F(BerKarton, ARelationshipWithoutItsEmployeeIsPassedOver) {
  JVtype arva = Jogviszony(1, "1-20-150101-009");
  arva.ssz = 9;
  jogviszonyok = {arva, jv};
  Iras();
  TobbKartonNyomtatas(jogviszonyok, "2016.01.15");
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, "BÉRKARTON 2015"), 1);
  EXPECT_NE(szoveg.find("Kovács Péter"), std::string::npos);
  EXPECT_TRUE(h::Messages().empty());
}

TEST_F(BerKarton, PickerPrintsACardPerTickedRelationshipWithoutFunds) {
  JVtype masik = Jogviszony(2, "1-20-150101-002");
  jogviszonyok = {jv, masik};
  Iras();
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{munka});
  EXPECT_TRUE(TobbJVmodKesz(1));
  ui::Ablak<TTobbJVvalForm>().mit = 1;
  kit::Drive<TTobbJVvalForm>([&](TTobbJVvalForm& f) {
    h::ClickCheck(f.JVlista, 1);
    f.Ekelt.Text = "2016.01.15";
    h::Click(f.RendbenGomb);
    h::Click(f.MegseGomb);
  });
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, "BÉRKARTON 2015"), 1);
  EXPECT_NE(szoveg.find("Nyomtatás dátuma: 2016.01.15"), std::string::npos);
  EXPECT_NE(szoveg.find("A dolgozó nem tagja magánnyugdíj pénztárnak."), std::string::npos);
  EXPECT_FALSE(elforgatas);
}

}  // namespace
