// The working-time calendar driven as the operator drives it, over the files of a company year.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/company/Kezelok.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/worktime/NapKepek.h"
#include "payroll/worktime/THMIform.h"
#include "payroll/worktime/TNapiOraForm.h"
#include "payroll/worktime/TTPform.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace h = ui::headless;
namespace sz = szamlalo;

namespace {

const std::string kUres = "    .  .  ";

class NaptarAblak : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.cegkod = 7;
    BelepesAllapot = 3;
    DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
    k.honap = 3;  // March 2015: day 1 is a Sunday in cell 7, day 31 in cell 37
    k.dolgozo.ssz = 12;
    k.dolgozo.vez_nev1 = "Kiss";
    k.dolgozo.ker_nev1 = "Anna";
    k.dolgozo.szulido = "1980.05.05";
    k.jogviszony.ssz = 12;
    k.jogviszony.jvssz = 1;
    k.jogviszony.belep = "2010.01.01";
    k.jogviszony.kilep = kUres;
    k.munka.ssz = 12;
    k.munka.jvssz = 1;
    k.munka.JVMssz = 1;
    k.munka.JVMkezd = "2010.01.01";
    k.munka.JVMvege = kUres;
    k.munka.napiora = 8;
    k.eredmeny.ssz = 12;
    k.eredmeny.jvssz = 1;
    k.eredmeny.JVMssz = 1;
  }

  // Shows the calendar for the calculation and runs `script` in it.
  void Naptar(std::function<void(THMIform&)> script) {
    h::OnShow<THMIform>(std::move(script));
    MunkaidoNaptar(k);
  }
  std::string Hmid(int ho = 3) { return EvFajl("HMID" + HoSzoveg(ho) + ".DTA"); }
  static int Cella(int nap) { return nap + 5; }  // March: day d in cell d + 6, 0-based d + 5
  static void Tartomany(ui::Button& gomb, const std::string& tol, const std::string& ig) {
    h::OnShow<TTPform>([=](TTPform& t) {
      h::Fill(t.EKnap, tol);
      h::Fill(t.EVnap, ig);
      h::Click(t.RendbenGomb);
    });
    h::Click(gomb);
  }
  HMIDtype Rekord(int32_t hanyadik, int32_t tipus, int32_t ssz = 12) {
    HMIDtype r;
    r.ssz = ssz;
    r.jvssz = 1;
    r.hanyadik = hanyadik;
    NapokRacsba(r, 2015, 3, tipus);
    NapTipusSzamlalas(r);
    return r;
  }

  SzamfejtesKornyezet k;
};

TEST_F(NaptarAblak, NewCalculationShowsTheDefaultCalendarAndStoresIt) {
  Naptar([&](THMIform& f) {
    EXPECT_EQ(f.Caption, "Havi munkaidő adatok (12) Kiss Anna 3. hónap / ÚJ");
    EXPECT_EQ(f.TarolvaLabel.Caption, "");
    EXPECT_TRUE(f.RogzitesGomb.IsEnabled());
    EXPECT_FALSE(f.TorlesGomb.IsEnabled());
    EXPECT_TRUE(f.RBleptetett.Checked);
    EXPECT_EQ(f.ENaptariNap.Text, "31");
    EXPECT_EQ(f.EMunkanap.Text, "22");
    EXPECT_EQ(f.ELedolgOra.Text, "176,00");
    EXPECT_EQ(f.BitBtn[0]->Caption, "");   // cells before the 1st: no day, no click
    EXPECT_FALSE(f.BitBtn[0]->IsEnabled());
    EXPECT_EQ(f.BitBtn[6]->Caption, "1");
    EXPECT_EQ(f.BitBtn[6]->Glyph, P + "/gombmszu.bmp");  // a Sunday
    EXPECT_EQ(f.BitBtn[7]->Hint, "Ledolgozott () napi óra:   8,00");
    h::Click(f.RogzitesGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Beállítások tárolva"});
  auto v = kit::ReadRecords<HMIDtype>(Hmid());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].ssz, 12);
  EXPECT_EQ(v[0].jvssz, 1);
  EXPECT_EQ(v[0].JVMssz, 1);
  EXPECT_EQ(v[0].hanyadik, 0);
  EXPECT_EQ(v[0].munkanap, 22);
  EXPECT_EQ(v[0].napszamlalo[sz::LedolgNap], 22);
  // The calculation has its working time back, and a second save changes the record in place.
  EXPECT_TRUE(k.vanMunkaido);
  EXPECT_EQ(k.munkaido.munkanap, 22);
  h::Reset();
  Naptar([&](THMIform& f) {
    EXPECT_EQ(f.TarolvaLabel.Caption, "A munkaidő adatok rögzítve!");
    EXPECT_TRUE(f.TorlesGomb.IsEnabled());
    h::Click(f.RogzitesGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Módosítások tárolva!"});
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(Hmid()).size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(NaptarAblak, ClicksStepOrSetTheKindOfADay) {
  Naptar([&](THMIform& f) {
    auto& hetfo = *f.BitBtn[static_cast<size_t>(Cella(2))];  // Monday 2 March, worked
    for (int i = 0; i < 9; ++i) h::Click(hetfo);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(2))], 1);
    EXPECT_EQ(f.hmi.ora[static_cast<size_t>(Cella(2))], 8);
    h::Click(hetfo);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(2))], 2);
    EXPECT_EQ(f.hmi.ora[static_cast<size_t>(Cella(2))], 0);
    EXPECT_EQ(f.TarolvaLabel.Caption, "A változások nincsenek mentve!");
    EXPECT_EQ(f.EfizetettSzab.Text, "1");
    EXPECT_EQ(f.ESzabOra.Text, "8,00");  // a leave day without hours counts the daily hours

    h::Click(f.RBspeci);
    EXPECT_FALSE(f.KiesoToligGomb.IsEnabled());
    h::Click(hetfo);  // "egyéb kieső" with no kind chosen
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(2))], 11);
    h::Select(f.CBspeci, 2);  // "Igazolatlan távollét"
    EXPECT_TRUE(f.KiesoToligGomb.IsEnabled());
    h::Click(hetfo);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(2))], 14);
    EXPECT_EQ(f.EEKieso.Text, "1");
    h::Click(f.RBleptetett);
    h::Click(hetfo);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(2))], 1);
    h::Click(f.RBtappenz);
    h::Click(hetfo);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(2))], 7);
    h::Click(f.BezarasGomb);
  });
  EXPECT_FALSE(kit::Exists(Hmid()) && kit::FileLength(Hmid()) > 0);  // closing stores nothing
}

TEST_F(NaptarAblak, RangesAndTheirDialog) {
  Naptar([&](THMIform& f) {
    Tartomany(f.BetegSzabGomb, "6", "9");  // Friday 6 to Monday 9: the weekend stays
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(6))], 6);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(7))], 9);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(8))], 9);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(9))], 6);
    EXPECT_EQ(f.EBetegSzab.Text, "2");
    Tartomany(f.TappenzGomb, "20", "22");  // rest days included
    EXPECT_EQ(f.ETappenz.Text, "3");
    EXPECT_EQ(f.hmi.ora[static_cast<size_t>(Cella(20))], 8);  // ranges leave the hours
    Tartomany(f.TappenzGomb, "25", "24");  // first after last: nothing changes
    EXPECT_EQ(f.ETappenz.Text, "3");

    h::OnShow<TTPform>([](TTPform& t) {
      h::Click(t.RendbenGomb);  // both empty: the first day counts as 0
      EXPECT_TRUE(t.Showing());
      h::Fill(t.EKnap, "3");
      h::Fill(t.EVnap, "32");
      h::Click(t.RendbenGomb);
      EXPECT_TRUE(t.Showing());
      h::Click(t.MegseGomb);
    });
    h::Click(f.TappenzGomb);
    EXPECT_EQ(f.ETappenz.Text, "3");
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(h::Messages(), (std::vector<std::string>{"Értelmetlen a kezdő nap megadása!",
                                                      "Értelmetlen a záró nap megadása!",
                                                      "Értelmetlen a záró nap megadása!"}));
}

TEST_F(NaptarAblak, DaysOutsideTheJobEntryAreNotEmployedAndNeedTheRight) {
  k.munka.JVMkezd = "2015.03.10";
  k.jogviszony.kilep = "2015.03.20";  // ends the job entry too
  Naptar([&](THMIform& f) {
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(9))], 10);
    EXPECT_EQ(f.hmi.ora[static_cast<size_t>(Cella(9))], 0);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(10))], 1);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(20))], 1);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(23))], 10);
    h::Click(*f.BitBtn[static_cast<size_t>(Cella(9))]);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(9))], 10);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"A dolgozó ekkor nem állt alkalmazásban!"});
    // A range may set them, but the next refresh puts them back.
    Tartomany(f.TappenzGomb, "1", "31");
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(9))], 10);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(10))], 7);

    h::Click(f.BezarasGomb);
  });

  // A stored day of no employment inside the job entry: changed only by an operator granted it.
  k.munka.JVMkezd = "2010.01.01";
  k.jogviszony.kilep = kUres;
  HMIDtype r = Rekord(0, 1);
  r.tipus[static_cast<size_t>(Cella(9))] = 10;
  kit::WriteRecords<HMIDtype>(Hmid(), {r});
  h::Reset();
  Naptar([&](THMIform& f) {
    auto& nap = *f.BitBtn[static_cast<size_t>(Cella(9))];
    h::Click(nap);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(9))], 10);
    JogTarolas(3, 7, kNemAlkalmazottNapJog, true);
    h::Click(nap);
    EXPECT_EQ(f.hmi.tipus[static_cast<size_t>(Cella(9))], 1);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"A dolgozó ekkor nem állt alkalmazásban!"});
}

TEST_F(NaptarAblak, ATypedDivisorSurvivesARefreshAndABadOneIsRefused) {
  Naptar([&](THMIform& f) {
    h::Fill(f.EMunkanap, "20");
    h::Click(*f.BitBtn[static_cast<size_t>(Cella(2))]);
    EXPECT_EQ(f.EMunkanap.Text, "20");
    h::Fill(f.EMunkanap, "x");
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(f.Showing());
    h::Fill(f.EMunkanap, "19");
    h::Click(f.RogzitesGomb);
  });
  EXPECT_EQ(h::Messages().size(), 2u);
  auto v = kit::ReadRecords<HMIDtype>(Hmid());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].munkanap, 19);
}

TEST_F(NaptarAblak, SickLeaveOverTheYearlyLimitAsksAndNoSavesNothing) {
  // 14 sick-leave days tied to a recorded calculation in February; an untied draft counts not.
  HMIDtype feb;
  feb.ssz = 12;
  feb.jvssz = 1;
  feb.hanyadik = 1;
  feb.napszamlalo[sz::BetegSzabNap] = 14;
  HMIDtype vazlat = feb;
  vazlat.hanyadik = 0;
  kit::WriteRecords<HMIDtype>(Hmid(2), {feb, vazlat});
  Naptar([&](THMIform& f) {
    Tartomany(f.BetegSzabGomb, "2", "3");
    h::QueueNo();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(f.Showing());
    h::Click(f.BezarasGomb);
  });
  ASSERT_EQ(h::Log().size(), 1u);
  EXPECT_EQ(h::Log()[0].text,
            "Több napot írt ki betegszabadságra (korábbi 14, most 2 nap, éves max 15 nap), mint amennyit lehetséges. "
            "Ennek ellenére így akarja rögzíteni?");
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(Hmid()).size(), 0u);
}

// A second calculation of the month: the month's own recorded calculation is no earlier month,
// so its sick-leave days are not counted against the new one.
TEST_F(NaptarAblak, TheMonthsOwnRecordedCalculationIsNoEarlierLeave) {
  HMIDtype feb;
  feb.ssz = 12;
  feb.jvssz = 1;
  feb.hanyadik = 1;
  feb.napszamlalo[sz::BetegSzabNap] = 6;
  kit::WriteRecords<HMIDtype>(Hmid(2), {feb});
  HMIDtype marc = Rekord(1, 1);
  marc.napszamlalo[sz::BetegSzabNap] = 8;
  kit::WriteRecords<HMIDtype>(Hmid(), {marc});
  Naptar([&](THMIform& f) {
    Tartomany(f.BetegSzabGomb, "2", "3");
    h::Click(f.RogzitesGomb);  // 6 earlier + 2 now = 8, within the 15 days
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Beállítások tárolva"});
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(Hmid()).size(), 2u);
}

TEST(BetegszabadsagKeret, ProratedByTheDaysWithinTheYear) {
  struct Case {
    const char* name;
    const char* belep;
    const char* kilep;
    double keret;
  } cases[] = {
      {"whole year", "2010.01.01", "    .  .  ", 15},
      {"empty leaving date is open", "2010.01.01", "", 15},
      {"entered on 1 July: 184 / 365 x 15", "2015.07.01", "    .  .  ", 7.56},
      {"left on 31 March: 90 days", "2010.01.01", "2015.03.31", 3.70},
      {"left after the year", "2015.01.01", "2016.02.01", 15},
  };
  AdatEv = "2015";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(BetegszabadsagKeret(c.belep, c.kilep), c.keret);
  }
}

TEST_F(NaptarAblak, RecordedCalculationCannotBeSavedWhetherOrNotItsResultIsFound) {
  k.eredmeny.hanyadik = 2;
  kit::WriteRecords<HMIDtype>(Hmid(), {Rekord(2, 1)});
  Naptar([&](THMIform& f) {
    EXPECT_EQ(f.Caption, "Havi munkaidő adatok (12) Kiss Anna 3. hónap / 2");
    EXPECT_EQ(f.TarolvaLabel.Caption, "A munkaidő adatok rögzítve!");  // its result is gone
    EXPECT_FALSE(f.RogzitesGomb.IsEnabled());
    EXPECT_FALSE(f.TorlesGomb.IsEnabled());
    EXPECT_FALSE(f.AlapraGomb.IsEnabled());
    h::Click(f.BezarasGomb);
  });
  BJtype b;
  b.ssz = 12;
  b.jvssz = 1;
  b.hanyadik = 2;
  kit::WriteRecords<BJtype>(EvFajl("BERJ03.DTA"), {b});
  Naptar([&](THMIform& f) {
    EXPECT_EQ(f.TarolvaLabel.Caption, "A munkaidő adatok és bérszámfejtés rögzítve van!");
    EXPECT_FALSE(f.RogzitesGomb.IsEnabled());
    EXPECT_FALSE(f.BetegSzabGomb.IsEnabled());
    h::ChoosePopup(*f.BitBtn[8], 0);  // no daily hours from a day of a recorded calculation
    // The daily-hours window still shows them, without its save.
    h::OnShow<TNapiOraForm>([](TNapiOraForm& n) {
      EXPECT_FALSE(n.MentesGomb.IsEnabled());
      h::Click(n.BezarasGomb);
    });
    h::Click(f.NapiOrakGomb);
    h::Click(f.BezarasGomb);
  });
}

TEST_F(NaptarAblak, DeleteRemovesTheUntiedRecordsAndKeepsTheTiedOne) {
  const HMIDtype masik = Rekord(0, 1, 13);
  kit::WriteRecords<HMIDtype>(Hmid(), {Rekord(0, 1), masik, Rekord(1, 1), Rekord(0, 9)});
  Naptar([&](THMIform& f) {
    ASSERT_TRUE(f.TorlesGomb.IsEnabled());
    h::QueueYes();
    h::Click(f.TorlesGomb);
    EXPECT_EQ(f.TarolvaLabel.Caption, "");  // the default calendar again
    EXPECT_FALSE(f.TorlesGomb.IsEnabled());
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"A dolgozó havi munkaidő adatait töröltem."});
  const auto marad = kit::ReadRecords<HMIDtype>(Hmid());
  ASSERT_EQ(marad.size(), 2u);
  EXPECT_EQ(marad[0].ssz, 13);
  EXPECT_EQ(marad[1].hanyadik, 1);
  const auto tar = kit::ReadRecords<HMIDtype>(EvFajl("HMTR03.DTA"));
  ASSERT_EQ(tar.size(), 2u);
  EXPECT_EQ(tar[1].tipus[10], 9);
}

// Deleting for a calculation removes its own record and the relationship's untied draft, so the
// month check has no draft left to tie back to it.
TEST_F(NaptarAblak, DeletingForACalculationTakesItsRecordAndTheDraft) {
  kit::WriteRecords<HMIDtype>(Hmid(), {Rekord(0, 1), Rekord(2, 1), Rekord(1, 1), Rekord(0, 1, 13)});
  EXPECT_EQ(HMIDdolgozoTorles(3, 12, 1, 0, 2), 2);
  const auto marad = kit::ReadRecords<HMIDtype>(Hmid());
  ASSERT_EQ(marad.size(), 2u);
  EXPECT_EQ(marad[0].hanyadik, 1);
  EXPECT_EQ(marad[1].ssz, 13);
  const auto tar = kit::ReadRecords<HMIDtype>(EvFajl("HMTR03.DTA"));
  ASSERT_EQ(tar.size(), 2u);
  EXPECT_EQ(tar[0].hanyadik, 0);
  EXPECT_EQ(tar[1].hanyadik, 2);
}

TEST_F(NaptarAblak, DailyHoursOfFebruaryAndTheirTotals) {
  k.honap = 2;
  k.munka.bermod = 2;  // performance pay shows the performance column
  Naptar([&](THMIform& f) {
    h::OnShow<TNapiOraForm>([](TNapiOraForm& n) {
      EXPECT_EQ(n.Lista.RowCount(), 31);
      EXPECT_EQ(n.Lista.ColCount(), 3);
      EXPECT_EQ(n.Lista.Cell(0, 1), "1. Vasárnap (Munkaszüneti nap)");
      EXPECT_EQ(n.Lista.Cell(0, 2), "2. Hétfő (Ledolgozott)");
      EXPECT_EQ(n.Lista.Cell(0, 29), "Ledolgozott:");
      EXPECT_EQ(n.Lista.Cell(1, 29), "160,00");
      EXPECT_EQ(n.Lista.Cell(0, 30), "Fiz.szab.:");
      h::SetCell(n.Lista, 1, 2, "6,5");
      EXPECT_EQ(n.Lista.Cell(1, 29), "158,50");
      h::SetCell(n.Lista, 1, 3, "8 óra");  // refused whole: nothing is written
      h::Click(n.MentesGomb);
      EXPECT_TRUE(n.Showing());
      h::SetCell(n.Lista, 1, 3, "8");
      h::Click(n.MentesGomb);
    });
    h::ChoosePopup(*f.BitBtn[8], 0);  // "Napi óraszám megadása" on a day opens the same
    EXPECT_EQ(h::Messages(), std::vector<std::string>{
                                 "Hibás óraszám: 3. Kedd (Ledolgozott). Az óraszám -24 és 24 közötti szám lehet!"});
    EXPECT_EQ(f.ELedolgOra.Text, "158,50");
    EXPECT_EQ(f.TarolvaLabel.Caption, "A változások nincsenek mentve!");
    h::Click(f.BezarasGomb);
  });
}

TEST(NapKepek, EveryKindHasAPictureAndTheFilesAreBitmaps) {
  EXPECT_EQ(NapKepNev(0), "gombseml.bmp");
  EXPECT_EQ(NapKepNev(1), "gombledo.bmp");
  EXPECT_EQ(NapKepNev(9), "gombmszu.bmp");
  EXPECT_EQ(NapKepNev(10), "gombseml.bmp");
  EXPECT_EQ(NapKepNev(11), "gombseml.bmp");
  EXPECT_EQ(NapKepNev(25), "gombspec.bmp");
  std::vector<std::vector<uint8_t>> kepek;
  for (int32_t t : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
    auto b = NapKepBitmap(NapKepNev(t));
    ASSERT_EQ(b.size(), 54u + 20u * 20u * 3u) << t;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(b[18], 20);  // width
    EXPECT_EQ(b[28], 24);  // bits per pixel
    for (const auto& k : kepek) EXPECT_NE(k, b) << t;  // no two kinds look alike
    kepek.push_back(b);
  }
}

// Anna's leave is stored; Béla's calendar then cannot refresh its copy of the month file: his
// calendar does not open on her days, and nothing is stored for him.
TEST_F(NaptarAblak, ACalendarWhoseCopyCannotBeReadDoesNotOpenOnTheLastEmployeesDays) {
  Naptar([&](THMIform& f) {
    auto& hetfo = *f.BitBtn[static_cast<size_t>(Cella(2))];
    h::Click(f.RBfizszab);
    h::Click(hetfo);
    EXPECT_EQ(f.EfizetettSzab.Text, "1");
    h::Click(f.RogzitesGomb);
  });
  ASSERT_EQ(kit::ReadRecords<HMIDtype>(Hmid()).size(), 1u);
  const auto elotte = kit::ReadBytes(Hmid());
  h::Reset();
  k.dolgozo.ssz = k.jogviszony.ssz = k.munka.ssz = k.eredmeny.ssz = 13;
  k.dolgozo.ker_nev1 = "Béla";
  const std::string hmid = Hmid();
  // The file cannot be read while the calendar opens; it reads again once the calendar is there.
  bool lathato = false;
  platform::os::SetFaultHook([hmid, &lathato](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Open && ut == hmid && !lathato ? EIO : 0;
  });
  h::OnShow<THMIform>([&](THMIform& f) {
    lathato = true;
    h::Click(f.RogzitesGomb);
  });
  EXPECT_FALSE(MunkaidoNaptar(k));
  platform::os::ClearFaults();
  EXPECT_FALSE(lathato);
  EXPECT_TRUE(h::WasShownContaining("Hiba olvasáskor \"" + hmid + "\"")) << kit::ShownLog();
  EXPECT_FALSE(h::WasShown("Módosítások tárolva!"));
  EXPECT_EQ(kit::ReadBytes(Hmid()), elotte);
  h::ResetWindows();
}

}  // namespace

// A colleague saves the calendar while it is open here: the save here asks, and "Igen" keeps the
// colleague's marked day beside the one set here. A colleague who recorded the calculation
// meanwhile tied the record to it: the save here is told the record is gone and writes nothing,
// neither over the tied record nor as a second record of the month.
TEST_F(NaptarAblak, AColleaguesSaveIsKeptAndARecordTiedMeanwhileIsNotWrittenAgain) {
  const size_t tiz = static_cast<size_t>(Cella(10)), tizenket = static_cast<size_t>(Cella(12));
  kit::WriteRecords<HMIDtype>(Hmid(), {Rekord(0, naptipus::Ledolgozott)});
  Naptar([&](THMIform& f) {
    HMIDtype kollega = kit::ReadRecords<HMIDtype>(Hmid())[0];
    kollega.tipus[tiz] = naptipus::FizSzabadsag;
    kit::WriteRecords<HMIDtype>(Hmid(), {kollega});
    h::Click(f.RBfizszab);
    h::Click(*f.BitBtn[tizenket]);
    h::QueueYes();
    h::Click(f.RogzitesGomb);
  });
  EXPECT_TRUE(h::WasShown(ValtozottKerdes("A havi munkaidő adat")));
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Módosítások tárolva!"});
  auto v = kit::ReadRecords<HMIDtype>(Hmid());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].tipus[tiz], naptipus::FizSzabadsag);
  EXPECT_EQ(v[0].tipus[tizenket], naptipus::FizSzabadsag);
  EXPECT_EQ(v[0].napszamlalo[sz::FizSzabNap], 2);

  h::Reset();
  Naptar([&](THMIform& f) {
    ASSERT_TRUE(MunkaidoKotes(3, 12, 1, 0, 1));  // the colleague records calculation 1
    h::Click(f.RBfizszab);
    h::Click(*f.BitBtn[static_cast<size_t>(Cella(13))]);
    const auto elotte = kit::ReadBytes(Hmid());
    h::Click(f.RogzitesGomb);
    EXPECT_EQ(kit::ReadBytes(Hmid()), elotte);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(h::WasShown(EltuntUzenet("A havi munkaidő adat")));
  v = kit::ReadRecords<HMIDtype>(Hmid());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].hanyadik, 1);
  EXPECT_EQ(v[0].tipus[static_cast<size_t>(Cella(13))], naptipus::Ledolgozott);
}
