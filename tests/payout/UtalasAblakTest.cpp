// The tax-transfer register window, its month editor and its two printouts, driven as the
// operator does.
#include <gtest/gtest.h>

#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "payout/transfers/THTUlapForm.h"
#include "payout/transfers/THaviTenyUtalasForm.h"
#include "payout/transfers/UtalasTabla.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"
#include "ui/Keys.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

int Elofordul(const std::string& t, const std::string& minta) {
  int n = 0;
  for (size_t p = t.find(minta); p != std::string::npos; p = t.find(minta, p + 1)) ++n;
  return n;
}

class UtalasAblak : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    UTALfile.Assign(UtalFajl());
    MunkaDatum = "2015.02.10";
    Ceg c;
    c.Dolgozo(1, "Kiss");
    c.Dolgozo(2, "Vállalkozó", 7);
    c.Ir();
    BJtype a = Eredmeny(1), v = Eredmeny(2);
    a.szocado = 120000;   // line 8: 120 eFt
    v.egbiztd = 15000;    // line 14: 15'000 Ft
    Honap(1, {a, v});
  }
  double E(int sor, int ho, int v) {
    return kit::ReadRecords<UTALtype>(UtalFajl()).at(static_cast<size_t>(sor - 1)).ertek[ho - 1][v];
  }
};

TEST_F(UtalasAblak, ChoosingAMonthFillsANewRegisterAndListsTwentyRows) {
  kit::Drive<THaviTenyUtalasForm>([](THaviTenyUtalasForm& f) {
    EXPECT_EQ(f.HonapCombo.ItemIndex, 0);
    EXPECT_FALSE(f.FeltoltesGomb.Enabled);
    EXPECT_FALSE(f.AlapraGomb.Enabled);
    EXPECT_EQ(f.Lista.Items.Count(), 0);
    h::Select(f.HonapCombo, 1);
    EXPECT_TRUE(f.FeltoltesGomb.Enabled && f.ModositasGomb.Enabled && f.NyomtatGomb.Enabled && f.Button1.Enabled);
    ASSERT_EQ(f.Lista.Items.Count(), 20);
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    EXPECT_EQ(f.Lista.Items[7],
              "8.       Szociális hozzájárulási adó                     120     0       0       120   1,00");
    EXPECT_EQ(f.Lista.Items[7].size(), f.StaticText1.Caption.size());
    // Line 14 keeps forints; the list shows its transfer in thousands.
    EXPECT_EQ(f.Lista.Items[13].substr(52), "      15     0       0        15   1,00");
    // Enter on a row opens its editor, Esc closes the window.
    h::OnShow<THTUlapForm>([](THTUlapForm& l) { h::Click(l.BezarasGomb); });
    h::Press(f.Lista, ui::VK_RETURN);
    h::Press(f.Lista, ui::VK_ESCAPE);
  });
  EXPECT_EQ(kit::ReadRecords<UTALtype>(UtalFajl()).size(), 20u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(UtalasAblak, MonthEditorProposesTheRevisionPlusTheTransferAndStoresTheRatio) {
  kit::Drive<THaviTenyUtalasForm>([](THaviTenyUtalasForm& f) {
    h::Select(f.HonapCombo, 1);
    f.Lista.ItemIndex = -1;
    h::Click(f.ModositasGomb);
    EXPECT_TRUE(h::WasShown("Válassza ki a sort!"));
    h::Select(f.Lista, 7);
    h::OnShow<THTUlapForm>([](THTUlapForm& l) {
      EXPECT_EQ(l.Label1.Caption, "eFt");
      EXPECT_EQ(l.Label2.Caption, "eFt");
      EXPECT_EQ(l.Ekod.Text, "8.      ");
      EXPECT_EQ(l.Eutalt.Text, "120");
      EXPECT_EQ(l.Eonrev.Text, "0");
      h::Fill(l.Eonrev, "3");
      EXPECT_EQ(l.Eutalt.Text, "123");
      h::Click(l.RogzitesGomb);
    });
    h::Click(f.ModositasGomb);
    EXPECT_EQ(f.Lista.Items[7].substr(52), "     120     0       3       123   1,00");
    // Line 14: forints, the proposal is the month's obligation plus the revision.
    h::Select(f.Lista, 13);
    h::OnShow<THTUlapForm>([](THTUlapForm& l) {
      EXPECT_EQ(l.Label1.Caption, "Ft");
      EXPECT_EQ(l.Label2.Caption, "Ft");
      h::Fill(l.Eonrev, "-500");
      EXPECT_EQ(l.Eutalt.Text, "14500");
      h::Fill(l.Eutalt, "0");
      h::Click(l.RogzitesGomb);
    });
    h::Click(f.ModositasGomb);
    // A mistyped revision or transfer is refused when stored, and nothing of it is kept.
    const std::string sor14 = f.Lista.Items[13].substr(52);
    h::OnShow<THTUlapForm>([](THTUlapForm& l) {
      h::Fill(l.Eonrev, "12a");
      h::Click(l.RogzitesGomb);
      EXPECT_TRUE(h::WasShown("A(z) \"Revízó/Önrevízió\" mezőbe -999'999'999 és 999'999'999 közötti számot írjon!"));
      EXPECT_TRUE(l.Showing());
      h::Fill(l.Eonrev, "-500");
      h::Fill(l.Eutalt, "1e30");
      h::Click(l.RogzitesGomb);
      EXPECT_TRUE(h::WasShownContaining("\"Utalt összeg\""));
      h::Click(l.BezarasGomb);
    });
    h::Click(f.ModositasGomb);
    EXPECT_EQ(f.Lista.Items[13].substr(52), sor14) << "nothing of the refused input stored";
    // "Mégse" keeps what is stored.
    h::OnShow<THTUlapForm>([](THTUlapForm& l) {
      h::Fill(l.Eonrev, "50");
      h::Click(l.BezarasGomb);
    });
    h::Click(f.ModositasGomb);
    // A transfer with nothing due: the same ratio as the filling stores.
    h::Select(f.Lista, 0);
    h::OnShow<THTUlapForm>([](THTUlapForm& l) {
      h::Fill(l.Eutalt, "5");
      h::Click(l.RogzitesGomb);
    });
    h::Click(f.ModositasGomb);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(E(1, 1, utal::Utalt), 5);
  EXPECT_EQ(E(1, 1, utal::Arany), 1.0);
  EXPECT_EQ(E(8, 1, utal::Revizio), 3);
  EXPECT_EQ(E(8, 1, utal::Utalt), 123);
  EXPECT_EQ(E(8, 1, utal::Arany), 1.0);
  EXPECT_EQ(E(14, 1, utal::Revizio), -500);
  EXPECT_EQ(E(14, 1, utal::Utalt), 0);
  EXPECT_EQ(E(14, 1, utal::Arany), 0);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(UtalasAblak, RebuildAsksForIgenInAnyCase) {
  BJtype r = Eredmeny(1);
  r.Szakk = 3000;
  Honap(2, {r});
  kit::Drive<THaviTenyUtalasForm>([](THaviTenyUtalasForm& f) {
    h::Select(f.HonapCombo, 1);
    h::Select(f.HonapCombo, 2);
    h::Click(f.FeltoltesGomb);
    h::Click(f.BezarasGomb);
  });
  const auto elotte = kit::ReadBytes(UtalFajl());
  struct Case {
    const char* nev;
    bool megse;
    const char* valasz;
  } elutasit[] = {{"default answer", false, "Nem"}, {"cancel", true, ""}, {"other text", false, "igenis"}};
  for (const auto& k : elutasit) {
    SCOPED_TRACE(k.nev);
    kit::Drive<THaviTenyUtalasForm>([&](THaviTenyUtalasForm& f) {
      h::Select(f.HonapCombo, 2);
      if (k.megse) h::QueueCancel(); else h::QueueInput(k.valasz);
      h::Click(f.AlapraGomb);
      h::Click(f.BezarasGomb);
    });
    EXPECT_EQ(kit::ReadBytes(UtalFajl()), elotte);
  }
  kit::Drive<THaviTenyUtalasForm>([](THaviTenyUtalasForm& f) {
    h::Select(f.HonapCombo, 2);
    h::QueueInput("iGeN");
    h::Click(f.AlapraGomb);
    EXPECT_TRUE(h::WasShown("A feltöltés megtörtént"));
    h::Click(f.BezarasGomb);
  });
  const auto& log = h::Log();
  const auto kerdes = std::find_if(log.begin(), log.end(), [](const auto& s) { return s.caption == "Megerősítés"; });
  ASSERT_NE(kerdes, log.end());
  EXPECT_EQ(kerdes->text, "Törlöm a tárolt utalásokat és alapról \répítem újra. Ha biztosan mehet, írja be: Igen");
  EXPECT_EQ(E(8, 1, utal::Havi), 0);   // January is gone, February filled again
  EXPECT_EQ(E(12, 2, utal::Havi), 3000);
  EXPECT_EQ(kit::ReadRecords<UTALtype>(UtalFajl()).size(), 20u);
}

TEST_F(UtalasAblak, YearlyTableTakesTwoPagesSplitAfterLineEleven) {
  kit::Drive<THaviTenyUtalasForm>([](THaviTenyUtalasForm& f) {
    h::Select(f.HonapCombo, 1);
    h::Click(f.NyomtatGomb);
    h::Click(f.BezarasGomb);
  });
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  ASSERT_EQ(Elofordul(t, "<FF>"), 1) << t;  // between the two pages
  const std::string elso = t.substr(0, t.find("<FF>"));
  const std::string masodik = t.substr(t.find("<FF>"));
  EXPECT_NE(elso.find("11.      Kifizetőt terhelő EK "), std::string::npos);
  EXPECT_EQ(elso.find("12.      "), std::string::npos);
  EXPECT_NE(masodik.find("12.      Szakképzési hozzájár"), std::string::npos);
  EXPECT_NE(masodik.find("20.      Nyugdíjas/NYJ max. á "), std::string::npos);
  EXPECT_EQ(Elofordul(t, "Utalás gyűjtő tábla"), 2);
  EXPECT_NE(t.find("         Utalandó eFt              120        0"), std::string::npos) << t;
  EXPECT_NE(t.find("         Utalandó Ft             15000        0"), std::string::npos);
  EXPECT_NE(t.find("         Aránysz.(Éves:  1,00)   1,000    0,000"), std::string::npos);
  // A line with nothing due shows the yearly ratio 100.
  EXPECT_NE(t.find("         Aránysz.(Éves:100,00)   0,000"), std::string::npos);
}

TEST_F(UtalasAblak, ListOfObligationsShowsForints) {
  kit::Drive<THaviTenyUtalasForm>([](THaviTenyUtalasForm& f) {
    h::Select(f.HonapCombo, 1);
    h::Select(f.Lista, 7);
    h::OnShow<THTUlapForm>([](THTUlapForm& l) {
      h::Fill(l.Eonrev, "3");
      h::Click(l.RogzitesGomb);
    });
    h::Click(f.ModositasGomb);
    h::Click(f.Button1);
    h::Click(f.BezarasGomb);
  });
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("    Dátum: 2015.02.10                2015. " + BalraIgazit("január", 30) + " Oldal: 1"),
            std::string::npos) << t;
  EXPECT_NE(t.find("    Szociális hozzájárulási adó              10032000-06055912          "
                   "   123'000"), std::string::npos) << t;
  EXPECT_NE(t.find("    EV Egbizt. és MEPJ járulék számla        10032000-06057749          "
                   "    15'000"), std::string::npos);
  EXPECT_EQ(Elofordul(t, "<FF>"), 0);  // one page
}

// 1,400 Ft of vocational contribution a month: the thousands to transfer follow the year to date
// (1, 2, 1), while each month rounded by itself gives 1. The editor's proposal and the list of
// obligations take what is to transfer.
TEST_F(UtalasAblak, TheProposalAndTheObligationsFollowTheYearToDate) {
  BJtype r = Eredmeny(1);
  r.Szakk = 1400;
  for (int ho = 1; ho <= 2; ++ho) {
    Honap(ho, {r});
    UtalasFeltoltes o;
    o.honap = ho;
    ASSERT_TRUE(TablaFeltoltes(o));
  }
  ASSERT_EQ(E(12, 2, utal::Utalando), 2);
  ASSERT_EQ(E(12, 2, utal::Kerekitett), 1);
  MunkaDatum = "2015.03.10";
  kit::Drive<THaviTenyUtalasForm>([](THaviTenyUtalasForm& f) {
    h::Select(f.HonapCombo, 2);
    h::Select(f.Lista, 11);
    h::OnShow<THTUlapForm>([](THTUlapForm& l) {
      h::Fill(l.Eonrev, "1");
      EXPECT_EQ(l.Eutalt.Text, "3");
      h::Click(l.BezarasGomb);
    });
    h::Click(f.ModositasGomb);
    h::Click(f.Button1);
    h::Click(f.BezarasGomb);
  });
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("    Szakképzési hozzájárulás                 10032000-06056061          "
                   "     2'000"), std::string::npos) << t;
}

}  // namespace
