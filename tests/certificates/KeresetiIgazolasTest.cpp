#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/income/KeresetiIgazolas.h"
#include "certificates/incomeform/TKerIgForm.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "kit/Windows.h"
#include "ui/HeadlessBeillesztes.h"
#include "ui/Keys.h"
#include "platform/Os.h"

namespace h = ui::headless;

namespace {

std::vector<std::string> Szovegek(const std::vector<Honap>& v) {
  std::vector<std::string> s;
  for (const Honap& x : v) s.push_back(x.Szoveg());
  return s;
}

TEST(KerIgHonapok, WindowOfTheAveragingKinds) {
  AdatEv = "2015";
  struct Case {
    const char* name;
    const char* datum;
    int fajta;
    const char* belep;
    std::vector<std::string> honapok;
  } const cases[] = {
      {"three months across the year end", "2015.01.15", 1, "2010.03.01", {"2014.10", "2014.11", "2014.12"}},
      {"a later year stands for the data year", "2016.04.10", 0, "2010.03.01", {"2015.03"}},
      {"January of a later year", "2016.01.10", 0, "2010.03.01", {"2014.12"}},
      {"months before the entry month left out", "2015.07.01", 2, "2015.05.20", {"2015.05", "2015.06"}},
      {"the year whatever the date", "2014.03.10", 3, "2010.03.01",
       {"2015.01", "2015.02", "2015.03", "2015.04", "2015.05", "2015.06", "2015.07", "2015.08", "2015.09", "2015.10",
        "2015.11", "2015.12"}},
      {"no kind chosen", "2015.07.01", kKerIgNincsFajta, "2010.03.01", {}},
      {"began after the window", "2015.03.01", 1, "2015.06.01", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Szovegek(KerIgHonapok(c.datum, c.fajta, c.belep)), c.honapok);
  }
}

class KeresetiIgazolas : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.kilep = kUresDatum;
    jogviszonyok = {jv};
    JOGVISZrek = jv;
  }
  // A month of last year's results of relationship 1, in its own year folder.
  void ElozoEv(int ho, double ber) {
    BJtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.kifizj = ber;
    r.nyugdd = ber * 0.1;
    const std::string mappa = CegUtvonal() + "/2014";
    platform::os::MakeDir(mappa);
    kit::WriteRecords(mappa + "/BERJ" + HoSzoveg(ho) + ".DTA", std::vector<BJtype>{r});
  }
};

// 200 000 a month less 10 % pension, 7 % health contribution and 16 % tax.
constexpr double kHaviNetto = 134000;

TEST_F(KeresetiIgazolas, AverageOverTheCountedMonths) {
  Fizetes(1, 200000, 12);
  berj[5][0].kifizj = 300000;  // June: 100 000 more gross, the same deductions
  Iras();
  HaviEredmenyek e(1);
  KerIgOpciok o;
  o.fajta = 2;
  o.datum = "2015.07.01";
  jv.belep = "2015.05.20";
  EXPECT_EQ(KerIgAtlag(e, jv, o), (kHaviNetto + kHaviNetto + 100000) / 2);
  o.fajta = kKerIgNincsFajta;
  EXPECT_EQ(KerIgAtlag(e, jv, o), 0);
}

// An individual calculation counts only when asked for; the other deductions only when asked.
TEST_F(KeresetiIgazolas, IndividualCalculationsAndOtherDeductions) {
  Fizetes(1, 200000, 12);
  BJtype egyedi = berj[2][0];
  egyedi.modszer = 1;
  egyedi.kifizj = 10000;
  egyedi.nyugdd = egyedi.egbiztd = egyedi.szjam = 0;
  egyedi.egyeble = 4000;
  berj[2].push_back(egyedi);
  const std::vector<BJtype>& marcius = berj[2];
  EXPECT_EQ(KerIgHaviNetto(marcius, jv, false, false, true), kHaviNetto);
  EXPECT_EQ(KerIgHaviNetto(marcius, jv, true, false, true), kHaviNetto + 10000);
  EXPECT_EQ(KerIgHaviNetto(marcius, jv, true, true, true), kHaviNetto + 10000 - 4000);
}

// May's net 134 000 and June's 134 001 average 134 000.5, which goes to the even 134 000.
TEST_F(KeresetiIgazolas, AverageRoundsHalvesToEven) {
  Fizetes(1, 200000, 12);
  berj[5][0].kifizj += 1;
  Iras();
  HaviEredmenyek e(1);
  KerIgOpciok o;
  o.fajta = 2;
  o.datum = "2015.07.01";
  jv.belep = "2015.05.20";
  EXPECT_EQ(KerIgAtlag(e, jv, o), kHaviNetto);
}

// Last year's months come from its folder; a year without a folder is a year without results,
// and its folder is not made.
TEST_F(KeresetiIgazolas, EarlierYearsFromTheirFoldersAndMissingYearsCountEmpty) {
  Iras();
  ElozoEv(11, 100000);
  ElozoEv(12, 200000);
  HaviEredmenyek e(1);
  KerIgOpciok o;
  o.fajta = 1;
  o.datum = "2015.01.15";
  jv.belep = "2010.03.01";
  EXPECT_EQ(KerIgAtlag(e, jv, o), static_cast<double>(KerekitParosra((90000.0 + 180000.0) / 3)));
  o.datum = "2014.03.10";  // November 2013 to February 2014: 2013 has no folder
  o.fajta = 1;
  EXPECT_EQ(KerIgAtlag(e, jv, o), 0);
  EXPECT_FALSE(platform::os::DirExists(CegUtvonal() + "/2013"));
}

// A reimbursement paid with the net is no earnings: 250'000 gross less 37'500 tax, 25'000
// pension, 17'500 health and 3'750 labour-market contribution certifies 166'250, not the
// payslip's 186'250. The family allowance on the contributions is taken off them in the data
// year and left in for last year's months: 200'000 less 20'000, 14'000 and 33'000 is 133'000,
// with the allowance 3'000 taken off 136'000.
TEST_F(KeresetiIgazolas, NetEarningsOfTheCertifiedMonths) {
  auto eredmeny = [](double ber) {
    BJtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.brutto = ber;
    return r;
  };
  BJtype visszaterites = eredmeny(250000);
  visszaterites.szjam = 37500;
  visszaterites.nyugdd = 25000;
  visszaterites.egbiztd = 17500;
  visszaterites.MEPJD = 3750;
  visszaterites.nettohoz = 20000;
  BJtype kedvezmeny = eredmeny(200000);
  kedvezmeny.nyugdd = 20000;
  kedvezmeny.egbiztd = 14000;
  kedvezmeny.szjam = 33000;
  kedvezmeny.cskj_nyj = 3000;
  kedvezmeny.csalkedvjar_t = 3000;
  berj[1] = {visszaterites};  // February 2015
  berj[2] = {kedvezmeny};     // March 2015
  Iras();
  const std::string mappa = CegUtvonal() + "/2014";
  platform::os::MakeDir(mappa);
  kit::WriteRecords(mappa + "/BERJ12.DTA", std::vector<BJtype>{kedvezmeny});
  HaviEredmenyek e(1);
  jv.belep = "2010.03.01";
  struct Case {
    const char* name;
    const char* datum;
    double netto;
  } const cases[] = {
      {"an item paid with the net left out", "2015.03.10", 166250},
      {"the allowance taken off in the data year", "2015.04.10", 136000},
      {"the allowance left in last year", "2015.01.10", 133000},
  };
  KerIgOpciok o;
  o.fajta = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    o.datum = c.datum;
    EXPECT_EQ(KerIgAtlag(e, jv, o), c.netto);
  }
}

class KerIgAblak : public KeresetiIgazolas {
 protected:
  std::string Nyomtatas(const std::function<void(TKerIgForm&)>& script) {
    kit::Drive<TKerIgForm>([&](TKerIgForm& f) { script(f); });
    if (!kit::Exists(NyomtatFajlNev())) return "";
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

TEST_F(KerIgAblak, ThreeMonthAverageWithADeduction) {
  Fizetes(1, 200000, 12);
  dolgozo.szigszam = "123456AB";
  DOLGOZOKrek = dolgozo;
  JVMtype munka;
  munka.ssz = 1;
  munka.jvssz = 1;
  munka.FEOR = "4110";
  munka.munkakor = "Bérszámfejtő";
  munka.hetiora = 40;
  munka.JVMkezd = "2015.01.01";
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{munka});
  Iras();
  const std::string szoveg = Nyomtatas([](TKerIgForm& f) {
    EXPECT_EQ(f.ENev.Text, "Kovács Péter");
    EXPECT_FALSE(f.Edit2.Enabled);
    h::Select(f.CBfajta, 1);
    h::Click(f.Edit1);  // leaving the list computes the average
    EXPECT_EQ(f.Edit1.Text, "134000");
    h::Check(f.CheckBox3, true);
    h::Fill(f.Edit4, "letiltás");
    h::Fill(f.Edit2, "25000");
    h::Fill(f.MaskEdit1, "2016.03.31");
    h::Check(f.CBoraszam, true);
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/keresetiigazolas.txt", kit::GoldenText::Utf8));
}

TEST_F(KerIgAblak, MonthByMonthAndAMalformedDate) {
  Fizetes(1, 200000, 12);
  Iras();
  const std::string szoveg = Nyomtatas([](TKerIgForm& f) {
    h::Select(f.CBfajta, 1);
    h::Fill(f.EDatum, "2015.02.30");
    const size_t elotte = h::Messages().size();
    h::Click(f.RendbenGomb);
    EXPECT_GT(h::Messages().size(), elotte);
    h::Fill(f.EDatum, "2015.05.10");
    h::Check(f.CBreszletes, true);
    h::Click(f.RendbenGomb);
  });
  EXPECT_NE(szoveg.find("    2015. február         havi átlagkeresete:      134'000 Ft"), std::string::npos) << szoveg;
  EXPECT_NE(szoveg.find("    2015. április "), std::string::npos);
  EXPECT_EQ(szoveg.find("Egyhavi"), std::string::npos);
}

// A company that started in March: a three-month average in April counts January and February
// as 0. Before the paper goes out the clerk is told which months have no calculation and may stop.
TEST_F(KerIgAblak, MonthsWithoutACalculationAreNamedBeforePrinting) {
  Fizetes(1, 163750, 3);
  berj[0].clear();
  berj[1].clear();
  Iras();
  HaviEredmenyek e(1);
  KerIgOpciok o;
  o.fajta = 1;
  o.datum = "2015.04.10";
  std::vector<std::string> hianyzo;
  for (const Honap& h : KerIgSzamfejtesNelkul(e, jv, o)) hianyzo.push_back(h.Szoveg());
  EXPECT_EQ(hianyzo, (std::vector<std::string>{"2015.01", "2015.02"}));
  const std::string kerdes = KerIgHianyKerdes(KerIgSzamfejtesNelkul(e, jv, o));
  EXPECT_EQ(kerdes.find("2015. január, 2015. február hónapban nincs számfejtés"), 0u) << kerdes;
  o.fajta = 0;  // March alone has its calculation
  EXPECT_EQ(KerIgHianyKerdes(KerIgSzamfejtesNelkul(e, jv, o)), "");

  for (bool tovabb : {false, true}) {
    SCOPED_TRACE(tovabb);
    platform::os::RemoveFile(NyomtatFajlNev());
    tovabb ? ui::headless::QueueYes() : ui::headless::QueueNo();
    const std::string szoveg = Nyomtatas([](TKerIgForm& f) {
      h::Fill(f.EDatum, "2015.04.10");
      h::Select(f.CBfajta, 1);
      h::Click(f.Edit1);
      // March's 109'713 over three months: the months without a calculation count as 0.
      EXPECT_EQ(f.Edit1.Text, "36571");
      h::Click(f.RendbenGomb);
      if (f.Showing()) h::Click(f.BezarasGomb);
    });
    EXPECT_TRUE(h::WasShown(kerdes));
    EXPECT_EQ(szoveg.find("Kereseti igazolás") != std::string::npos, tovabb);
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// Enter on the employee's number goes to "Rendben"; Enter there prints the certificate.
TEST_F(KerIgAblak, EnterOnTheEmployeeGoesToRendben) {
  Fizetes(1, 200000, 12);
  Iras();
  const std::string szoveg = Nyomtatas([](TKerIgForm& f) {
    h::Select(f.CBfajta, 1);
    h::Press(f.Edit3, ui::VK_RETURN);
    EXPECT_EQ(f.ActiveControl(), &f.RendbenGomb);
    h::PressOnFocused(ui::VK_RETURN);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_NE(szoveg.find("Egyhavi nettó átlagkeresete : 134'000 Ft"), std::string::npos) << szoveg;
}

}  // namespace

namespace {

// The paper carries the average of the choices as they stand when it is printed, whether
// "Rendben" is pressed by its letter, by Enter from the employee field or with the mouse.
TEST_F(KerIgAblak, TheAverageIsTheSameHoweverThePaperIsPrinted) {
  Fizetes(1, 200000, 12);
  Iras();
  enum class Mod { AltR, Enter, Eger };
  for (Mod m : {Mod::AltR, Mod::Enter, Mod::Eger}) {
    SCOPED_TRACE(static_cast<int>(m));
    const std::string szoveg = Nyomtatas([m](TKerIgForm& f) {
      h::Select(f.CBfajta, 1);   // the focus stays on the list: no field is left
      switch (m) {
        case Mod::AltR: h::AltKey(f, 'R'); break;
        case Mod::Enter:
          f.Edit3.SetFocus();
          h::PressOnFocused(ui::VK_RETURN);
          h::PressOnFocused(ui::VK_RETURN);
          break;
        case Mod::Eger: h::Click(f.RendbenGomb); break;
      }
    });
    // The three-month net average of the fixture's months, as the mouse test above has it: 134,000.
    EXPECT_NE(szoveg.find("Egyhavi nettó átlagkeresete : 134'000 Ft"), std::string::npos) << szoveg;
  }
  // A figure the clerk typed over the average is printed as she typed it.
  const std::string szoveg = Nyomtatas([](TKerIgForm& f) {
    h::Select(f.CBfajta, 1);
    h::Click(f.Edit1);
    h::Fill(f.Edit1, "120000");
    h::AltKey(f, 'R');
  });
  EXPECT_NE(szoveg.find("Egyhavi nettó átlagkeresete : 120'000 Ft"), std::string::npos) << szoveg;
}

}  // namespace
