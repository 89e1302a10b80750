#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/AtlagKereset.h"
#include "payroll/averages/TAtlagKerForm.h"
#include "payroll/engine/KezeloKerdes.h"
#include "ui/Headless.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Encoding.h"

namespace fs = std::filesystem;

namespace {

// The folders and files below `gyoker`, the company's lock file left out: it comes with the
// company's first lock and holds no data.
std::set<std::string> Fa(const std::string& gyoker) {
  std::set<std::string> v;
  for (const auto& e : fs::recursive_directory_iterator(platform::Cp1250ToUtf8(gyoker)))
    if (e.path().filename() != "SALVIX.LCK") v.insert(e.path().string());
  return v;
}

// A month's working time of calculation `hanyadik`: `naptari` calendar days of which `kieso`
// lost and `tappenz` on sick pay.
HMIDtype Munkaido(int32_t jvssz, int32_t hanyadik, int naptari, int kieso, int tappenz = 0) {
  HMIDtype h;
  h.ssz = 1;
  h.jvssz = jvssz;
  h.hanyadik = hanyadik;
  h.napszamlalo[szamlalo::NaptariNap] = naptari;
  h.napszamlalo[szamlalo::KiesoNap] = kieso;
  h.napszamlalo[szamlalo::TappenzNap] = tappenz;
  return h;
}

BJtype Eredmeny(int32_t jvssz, int32_t hanyadik, double aegbiztd, double atlagker = 0) {
  BJtype r;
  r.ssz = 1;
  r.jvssz = jvssz;
  r.hanyadik = hanyadik;
  r.aegbiztd = aegbiztd;
  r.atlagker = atlagker;
  return r;
}

// One employee's monthly-paid relationship since 2010, calculated for May 2015.
class Atlag : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    EvesParameterek2015();
    k.honap = 5;
    k.jogviszony.ssz = 1;
    k.jogviszony.jvssz = 1;
    k.jogviszony.belep = "2010.01.01";
    k.munka.ssz = 1;
    k.munka.jvssz = 1;
    k.munka.JVMssz = 1;
    k.munka.napiora = 8;
  }

  std::string Mappa(const std::string& ev) {
    const std::string m = CegUtvonal() + "/" + ev;
    fs::create_directories(platform::Cp1250ToUtf8(m));
    return m;
  }
  void Honap(const std::string& ev, int ho, std::vector<BJtype> r, std::vector<HMIDtype> h) {
    kit::WriteRecords(Mappa(ev) + "/BERJ" + HoSzoveg(ho) + ".DTA", std::move(r));
    kit::WriteRecords(Mappa(ev) + "/HMID" + HoSzoveg(ho) + ".DTA", std::move(h));
  }
  void Tappenz(int nap) {
    NapokRacsba(k.munkaido, 2015, k.honap, naptipus::Ledolgozott);
    k.munkaido.tipus[static_cast<size_t>(NapCellaIndex(k.munkaido, nap))] = naptipus::Tappenz;
    k.munkaido.tipus[static_cast<size_t>(NapCellaIndex(k.munkaido, nap + 1))] = naptipus::Tappenz;
  }
  void Alapber(double erteke, int32_t bermod) {
    JRtype t;
    t.ssz = 1;
    t.jvssz = 1;
    t.JVMssz = 1;
    t.kod = Kod8("1101");
    t.erteke = erteke;
    kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{t});
    k.munka.bermod = bermod;
  }

  SzamfejtesKornyezet k;
};

std::string Honapok(const std::array<AtlagHonap, 6>& v) {
  std::string s;
  for (const AtlagHonap& h : v) s += h.ev + "." + HoSzoveg(h.honap) + " ";
  return s;
}

}  // namespace

TEST_F(Atlag, TheSixMonthsBeforeTheEntitlement) {
  struct Case {
    const char* nev;
    const char* jogNap;
    int honap;
    const char* honapok;
  };
  const Case cases[] = {
      {"10 March", "2015.03.10", 3, "2014.09 2014.10 2014.11 2014.12 2015.01 2015.02 "},
      {"1 March", "2015.03.01", 3, "2014.08 2014.09 2014.10 2014.11 2014.12 2015.01 "},
      {"1 January: counted in the year of the day before", "2015.01.01", 1,
       "2014.06 2014.07 2014.08 2014.09 2014.10 2014.11 "},
      {"no sick-pay day: the months before the calculation month", "", 5,
       "2014.11 2014.12 2015.01 2015.02 2015.03 2015.04 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    EXPECT_EQ(Honapok(ReferenciaHonapok(c.jogNap, c.honap)), c.honapok);
  }
}

TEST_F(Atlag, EntitlementIsTheFirstSickPayDay) {
  EXPECT_EQ(JogosultsagKezdete(k.munkaido, 5), "");
  Tappenz(7);
  EXPECT_EQ(JogosultsagKezdete(k.munkaido, 5), "2015.05.07");
}

TEST_F(Atlag, PreviousYearOverOneHundredEightyDays) {
  struct Case {
    const char* nev;
    int kieso;  // of a year's 365 days
    int valasztott;
    double atlag;
  };
  const Case cases[] = {{"181 days", 184, 1, 20000}, {"180 days", 185, 3, 20111.11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    // Two months of results, one of them of another relationship of the employee, which counts.
    Honap("2014", 3, {Eredmeny(1, 1, 2000000)}, {Munkaido(1, 1, 300, c.kieso)});
    Honap("2014", 4, {Eredmeny(2, 1, 1620000)}, {Munkaido(2, 1, 65, 0), Munkaido(2, 2, 30, 0)});
    const AtlagKeresetJeloltek e = AtlagKeresetSzamitas(k);
    EXPECT_EQ(e.elozoEvKezdet, "2014.01.01");
    EXPECT_EQ(e.elozoEvNapok, 365 - c.kieso);
    EXPECT_EQ(e.elozoEvJovedelem, 3620000);
    EXPECT_EQ(e.valasztott, c.valasztott);
    EXPECT_EQ(e.elozoEvAtlag, c.atlag);  // 3 620 000 / the days, at two decimals
  }
}

TEST_F(Atlag, AnEntrantOfTheDataYearHasNoPreviousYear) {
  k.jogviszony.belep = "2015.01.05";
  Honap("2014", 3, {Eredmeny(1, 1, 2000000)}, {Munkaido(1, 1, 365, 0)});
  Honap("2015", 3, {Eredmeny(1, 1, 150000)}, {Munkaido(1, 1, 31, 1)});
  Tappenz(12);
  const AtlagKeresetJeloltek e = AtlagKeresetSzamitas(k);
  EXPECT_EQ(e.elozoEvNapok, 0);
  EXPECT_EQ(e.elozoEvJovedelem, 0);
  EXPECT_EQ(e.valasztott, 2);
  EXPECT_EQ(e.napok180, 30);
  EXPECT_EQ(e.napiAtlag, 5000);
  EXPECT_EQ(e.kezdet180, "2015.03.01");
}

TEST_F(Atlag, SixMonthsOfTheRelationshipOnly) {
  Tappenz(12);  // the months are November to April
  Honap("2014", 11, {Eredmeny(1, 1, 100000)}, {Munkaido(1, 1, 30, 0)});
  Honap("2015", 2, {Eredmeny(1, 1, 100000), Eredmeny(2, 1, 999999)}, {Munkaido(1, 1, 28, 0), Munkaido(2, 1, 28, 0)});
  Honap("2015", 4, {}, {Munkaido(1, 0, 30, 0)});  // working time without a result: no days
  Honap("2014", 10, {Eredmeny(1, 1, 999999)}, {Munkaido(1, 1, 31, 0)});  // before the period
  const AtlagKeresetJeloltek e = AtlagKeresetSzamitas(k);
  EXPECT_EQ(e.honapok[0].jovedelem, 100000);
  EXPECT_EQ(e.honapok[3].napok, 28);
  EXPECT_EQ(e.honapok[5].napok, 0);
  EXPECT_EQ(e.jovedelem180, 200000);
  EXPECT_EQ(e.napok180, 58);
  EXPECT_EQ(e.kezdet180, "2014.11.01");
  EXPECT_EQ(e.atlag180, 3448.28);
}

// An hourly rate makes a month of 174 hours at 8 daily hours, in proportion at fewer:
//   1 000 x 174 = 174 000, above the minimum wage: 105 000 (3 500 a day)
//   500 x 174 = 87 000 (2 900 a day)
//   600 x 174 x 4/8 = 52 200 (1 740 a day)
//   333 x 174 x 5/8 = 36 213.75 -> 36 214
// A working-time frame is paid a monthly wage, whatever the daily hours: 90 000 (3 000 a day),
// 60 000 at 4 hours (2 000 a day).
TEST_F(Atlag, NoHistoryTakesTheContractUpToTheMinimumWage) {
  struct Case {
    const char* nev;
    double erteke;
    int32_t bermod;
    double napiora;
    double jovedelem;
    double napi;
  };
  const Case cases[] = {
      {"monthly above the minimum wage", 150000, 0, 8, 105000, 3500},
      {"monthly below", 90000, 0, 8, 90000, 3000},
      {"monthly at part time", 90000, 0, 4, 90000, 3000},
      {"performance pay", 90000, 2, 8, 90000, 3000},
      {"hourly above the minimum wage", 1000, 1, 8, 105000, 3500},
      {"hourly below", 500, 1, 8, 87000, 2900},
      {"hourly at 4 hours", 600, 1, 4, 52200, 1740},
      {"hourly at 5 hours, to the forint", 333, 1, 5, 36214, 1207.13},
      {"working-time frame", 90000, 3, 8, 90000, 3000},
      {"working-time frame at 4 hours", 60000, 3, 4, 60000, 2000},
      {"working-time frame above the minimum wage", 150000, 3, 8, 105000, 3500},
      {"hour and performance", 1000, 4, 8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    Alapber(c.erteke, c.bermod);
    k.munka.napiora = c.napiora;
    const AtlagKeresetJeloltek e = AtlagKeresetSzamitas(k);
    EXPECT_EQ(e.nincsJovedelem, c.jovedelem);
    EXPECT_DOUBLE_EQ(e.nincsAtlag, c.jovedelem / 30);
    EXPECT_EQ(e.valasztott, 3);
    EXPECT_EQ(e.napiAtlag, c.napi);
  }
  Alapber(150000, 0);
  EXPECT_EQ(AtlagKeresetSzamitas(k).napiAtlag, 3500);
  // 1 000 an hour at 8 hours proposes what the minimum wage does, not a day's 8 000 / 30.
  Alapber(1000, 1);
  k.munka.napiora = 8;
  EXPECT_EQ(AtlagKeresetSzamitas(k).napiAtlag, 3500);
}

TEST_F(Atlag, EarlierSickPayThisYearTakesTheLatestMonth) {
  Honap("2015", 1, {Eredmeny(1, 1, 0, 31000)}, {Munkaido(1, 1, 31, 0, 3)});
  Honap("2015", 2, {Eredmeny(1, 1, 0, 99999)}, {Munkaido(1, 1, 28, 0, 0)});  // no sick pay
  Honap("2015", 3, {Eredmeny(1, 1, 0, 0), Eredmeny(2, 1, 0, 155000)},
        {Munkaido(1, 1, 31, 0, 0), Munkaido(2, 1, 31, 0, 2)});
  Honap("2015", 5, {Eredmeny(1, 1, 0, 99999)}, {Munkaido(1, 1, 31, 0, 4)});  // the calculation month
  Honap("2014", 3, {Eredmeny(1, 1, 5000000)}, {Munkaido(1, 1, 365, 0)});
  const AtlagKeresetJeloltek e = AtlagKeresetSzamitas(k);
  EXPECT_EQ(e.voltTappenz, 5000);  // March: 155 000 / 31
  EXPECT_EQ(e.valasztott, 4);
  EXPECT_EQ(e.napiAtlag, 5000);
}

TEST_F(Atlag, JanuaryWithoutThePreviousYearsFolderCreatesNothing) {
  k.honap = 1;
  NapokRacsba(k.munkaido, 2015, 1, naptipus::Ledolgozott);
  k.munkaido.tipus[static_cast<size_t>(NapCellaIndex(k.munkaido, 1))] = naptipus::Tappenz;
  Alapber(150000, 0);
  const auto elotte = Fa(root);
  const AtlagKeresetJeloltek e = AtlagKeresetSzamitas(k);
  EXPECT_EQ(Fa(root), elotte);
  EXPECT_EQ(e.jogNap, "2015.01.01");
  EXPECT_EQ(e.honapok[0].ev, "2014");
  EXPECT_EQ(e.valasztott, 3);
  EXPECT_EQ(e.napiAtlag, 3500);
}

namespace h = ui::headless;

TEST_F(Atlag, TheWindowShowsTheCandidatesAndReturnsWhatIsConfirmed) {
  Alapber(150000, 0);
  Tappenz(12);
  Honap("2015", 3, {Eredmeny(1, 1, 150000)}, {Munkaido(1, 1, 31, 1)});
  AblakosKerdes kerdes;
  AtlagAblakBekotes(kerdes);
  h::OnShow<TAtlagKerForm>([](TAtlagKerForm& f) {
    EXPECT_EQ(f.Caption, "Átlagkereset meghatározása");
    EXPECT_EQ(f.dolgssz, 1);
    EXPECT_EQ(f.ho, 5);
    EXPECT_EQ(f.EJogNap.Text, "2015.05.12");
    EXPECT_EQ(f.EElozoEv.Text, "2014.01.01");
    EXPECT_EQ(f.EgbAlapNincs.Text, "105'000");
    EXPECT_EQ(f.EnapiNincs.Text, "3'500,00");
    EXPECT_EQ(f.Honapok[12].Text, "2015.03");
    EXPECT_EQ(f.Honapok[13].Text, "150'000");
    EXPECT_EQ(f.Honapok[14].Text, "30");
    EXPECT_EQ(f.E180nap.Text, "2015.03.01");
    EXPECT_TRUE(f.RadioButton2.Checked);
    EXPECT_EQ(f.ENapiAtlag.Text, "5'000,00");
    h::Click(f.RadioButton3);
    EXPECT_EQ(f.ENapiAtlag.Text, "3'500,00");
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(kerdes.AtlagNapi(k), 3500);
  h::OnShow<TAtlagKerForm>([](TAtlagKerForm& f) {
    h::Fill(f.ENapiAtlag, "4 100,5");
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(kerdes.AtlagNapi(k), std::nullopt);
  EXPECT_EQ(ui::Ablak<TAtlagKerForm>().AtlagNapi, 0);
  // A mistyped average is refused with the window open, never taken as 0.
  h::OnShow<TAtlagKerForm>([](TAtlagKerForm& f) {
    for (const char* rossz : {"5 OOO", "4.100,5", "-5", "", "1e30"}) {
      SCOPED_TRACE(rossz);
      h::Fill(f.ENapiAtlag, rossz);
      h::Click(f.RendbenGomb);
      EXPECT_TRUE(h::WasShown("A(z) \"Napi átlagkereset\" mezőbe 0 és 999'999'999 közötti számot írjon!"));
      EXPECT_TRUE(f.Showing());
    }
    h::Fill(f.ENapiAtlag, "4 100,5");
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(kerdes.AtlagNapi(k), 4100.5);
}
