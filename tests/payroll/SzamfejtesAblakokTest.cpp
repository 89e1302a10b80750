#include "payroll/SzamfejtesKit.h"
#include "payroll/calculation/THMIbekerForm.h"
#include "payroll/calculation/StartKartyaAlapForm.h"
#include "payroll/calculation/TJRMform.h"
#include "payroll/calculation/TSzorzoForm.h"
#include "ui/Headless.h"

namespace h = ui::headless;

// A custom calculation has no working time: the dialog takes the month's working days from the
// calendar, lets the worked days be typed, and the gross is prorated by them.
TEST_F(Szamfejtes, TheWorkingDaysDialogOfAMonthWithoutWorkingTime) {
  AblakosKerdes ablakos;
  MunkanapAblakBekotes(ablakos);
  k.kerdes = &ablakos;
  k.munkaido = HMIDtype{};
  h::OnShow<THMIbekerForm>([](THMIbekerForm& f) {
    EXPECT_EQ(f.Caption, "Munkaidő adat bekérés egyedi számfejtéshez");
    EXPECT_EQ(f.honap, 3);
    EXPECT_EQ(f.Edit1.Text, "22");
    EXPECT_EQ(f.Edit2.Text, "0");
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    h::Fill(f.Edit2, "11");
    EXPECT_TRUE(f.RendbenGomb.Enabled);
    h::Click(f.RendbenGomb);
  });
  Tetelek({Brutto("1301", 200000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(h::PendingScripts(), 0u);
  EXPECT_EQ(k.tetelek[0].sz_ert, 100000);
  EXPECT_EQ(k.munkaido.munkanap, 22);
  EXPECT_EQ(k.munkaido.napszamlalo[szamlalo::LedolgNap], 11);

  // Cancelled, the line carries the whole month with the word why.
  k.munkaido = HMIDtype{};
  h::OnShow<THMIbekerForm>([](THMIbekerForm& f) {
    h::Fill(f.Edit2, "5");
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(MunkanapAblak(k), std::nullopt);
  EXPECT_EQ(k.munkaido.napszamlalo[szamlalo::LedolgNap], 0);
}

TEST_F(Szamfejtes, TheStartBaseDialogConfirmsBothBases) {
  AblakosKerdes ablakos;
  SpecAlapAblakBekotes(ablakos);
  h::OnShow<TSpecAlapForm>([](TSpecAlapForm& f) {
    EXPECT_EQ(f.Caption, "Speciális foglalkoztatás alap bekérése");
    EXPECT_EQ(f.Edit1.Text, "50000");
    EXPECT_EQ(f.Edit2.Text, "100000");
    h::Fill(f.Edit1, "60 000");
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(ablakos.SpecAlap(50000, 100000), std::make_optional(std::make_pair(60000.0, 100000.0)));
  h::OnShow<TSpecAlapForm>([](TSpecAlapForm& f) { h::Click(f.MegseGomb); });
  EXPECT_EQ(ablakos.SpecAlap(50000, 100000), std::nullopt);
}

// Worked days are a whole number from 0 to the month's days: anything else gave a gross below zero
// or many times the wage.
TEST_F(Szamfejtes, TheWorkingDaysDialogRefusesWhatIsNoDayCount) {
  AblakosKerdes ablakos;
  MunkanapAblakBekotes(ablakos);
  k.kerdes = &ablakos;
  k.munkaido = HMIDtype{};
  h::OnShow<THMIbekerForm>([](THMIbekerForm& f) {
    for (const char* rossz : {"-5", "40", "99999999999", "12a", "1,5", ""}) {
      SCOPED_TRACE(rossz);
      h::Fill(f.Edit2, rossz);
      ASSERT_TRUE(f.RendbenGomb.Enabled);  // a click says what is wrong
      h::Click(f.RendbenGomb);
      EXPECT_TRUE(h::WasShown("A(z) \"Ledolgozott napok száma\" mezőbe 0 és 31 közötti egész számot írjon!"));
      EXPECT_TRUE(f.Showing());
    }
    h::Fill(f.Edit2, "31");
    h::Click(f.RendbenGomb);
  });
  ASSERT_TRUE(MunkanapAblak(k).has_value());
  EXPECT_EQ(k.munkaido.napszamlalo[szamlalo::LedolgNap], 31);
}

// The calculation's small dialogs close only on a number that reads; "12a" was taken as 0.
TEST_F(Szamfejtes, TheCalculationDialogsRefuseTextThatIsNoNumber) {
  struct Eset {
    const char* nev;
    std::function<std::optional<double>(const std::string& rossz, const std::string& jo)> futtat;
    const char* uzenet;
  } esetek[] = {
      {"wage item amount",
       [](const std::string& rossz, const std::string& jo) {
         h::OnShow<TJRMform>([=](TJRMform& f) {
           h::Fill(f.Edit3, rossz);
           h::Click(f.BitBtn1);
           EXPECT_TRUE(f.Showing());
           h::Fill(f.Edit3, jo);
           h::Click(f.BitBtn1);
         });
         JRtype t;
         t.sz_ert = 100;
         return TetelOsszegModositas(t);
       },
       "A(z) \"Értéke\" mezőbe -999'999'999 és 999'999'999 közötti számot írjon!"},
      {"multiplier",
       [](const std::string& rossz, const std::string& jo) {
         h::OnShow<TSzorzoForm>([=](TSzorzoForm& f) {
           h::Fill(f.ESzorzo, rossz);
           h::Click(f.RendbenGomb);
           EXPECT_TRUE(f.Showing());
           h::Fill(f.ESzorzo, jo);
           h::Click(f.RendbenGomb);
         });
         return SzorzoAblak("1101 Alapbér", 1);
       },
       "A(z) \"Szorzó\" mezőbe -999'999'999 és 999'999'999 közötti számot írjon!"},
      {"start base",
       [](const std::string& rossz, const std::string& jo) {
         h::OnShow<TSpecAlapForm>([=](TSpecAlapForm& f) {
           h::Fill(f.Edit1, rossz);
           h::Click(f.RendbenGomb);
           EXPECT_TRUE(f.Showing());
           h::Fill(f.Edit1, jo);
           h::Click(f.RendbenGomb);
         });
         const auto p = SpecAlapAblak(1, 2);
         return p ? std::optional<double>(p->first) : std::nullopt;
       },
       "A(z) \"Start I. időszak alapja\" mezőbe 0 és 999'999'999 közötti számot írjon!"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (const char* rossz : {"12a", "5 OOO", "4.100,5", "1e30"}) {
      SCOPED_TRACE(rossz);
      h::Reset();
      EXPECT_EQ(e.futtat(rossz, "1,5"), std::optional<double>(e.nev == std::string("wage item amount") ? 2 : 1.5));
      EXPECT_TRUE(h::WasShown(e.uzenet));
    }
  }
}

// "Havi munkaóra bekérés": Enter in the field takes the typed value, as the clerk types it and goes on.
TEST_F(Szamfejtes, TheMultiplierBoxTakesTheValueOnEnter) {
  h::OnShow<TSzorzoForm>([](TSzorzoForm& f) {
    h::Fill(f.ESzorzo, "168");
    h::Press(f.ESzorzo, ui::VK_RETURN);
  });
  EXPECT_EQ(SzorzoAblak("Havi munkaóra bekérés", 1), std::optional<double>(168));
}
