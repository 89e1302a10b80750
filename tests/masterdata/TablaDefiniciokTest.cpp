#include <gtest/gtest.h>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/datasheets/TTablaDefForm.h"
#include "masterdata/datasheets/TTablaDefLapForm.h"
#include "masterdata/datasheets/TTablaValForm.h"
#include "masterdata/datasheets/TablaDefiniciok.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

class TablaDefTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
  std::string Def() { return W + "/ADATLAP2015.DEF"; }
  std::vector<std::string> Kodok() {
    std::vector<std::string> v;
    for (const auto& r : kit::ReadRecords<TABLADEFtype>(Def())) v.push_back(r.kod);
    return v;
  }
  // Opens the definition through the table choice and runs `script` in the list window.
  void Lista(std::function<void(TTablaDefForm&)> script) {
    h::OnShow<TTablaDefForm>(std::move(script));
    kit::Drive<TTablaValForm>([](TTablaValForm& f) { f.Fire([&f] { f.MegnyitGombClick(); }); f.Close(); });
  }
};

TABLADEFtype Sor(const std::string& kod, const std::string& nev = "Sor") {
  TABLADEFtype r;
  r.kod = kod;
  r.nev = nev;
  r.XLSlap.fill(1);
  return r;
}

TEST_F(TablaDefTest, AddingRowsRefusesASecondCodeAndListsTheColumns) {
  auto uj = [](const std::string& kod, bool b) {
    h::OnShow<TTablaDefLapForm>([kod, b](TTablaDefLapForm& f) {
      f.Ekod.Text = kod;
      f.Enev.Text = "Bér";
      f.CheckBox[1]->Checked = b;
      f.Fire([&f] { f.RogzitesGombClick(); });
      if (f.Showing()) f.Fire([&f] { f.MegseGombClick(); });
    });
  };
  Lista([&](TTablaDefForm& f) {
    EXPECT_EQ(f.Caption, "Adatlap a belépéshez (" + W + "/ADATLAP2015.DEF)");
    EXPECT_EQ(f.Lista.Items.Count(), 0);
    uj("1", true);
    f.Fire([&f] { f.HozzaadGombClick(); });
    uj("1", false);
    f.Fire([&f] { f.HozzaadGombClick(); });
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    f.Close();
  });
  EXPECT_TRUE(h::WasShown("Van már ilyen kód!"));
  EXPECT_EQ(Kodok(), std::vector<std::string>{"1       "});
  EXPECT_EQ(TablaDefSor(kit::ReadRecords<TABLADEFtype>(Def())[0], 0),
            "1        Bér                            ---------- |  ADAT  | ---------- ---------- ---------- ----------      [0]");
  TABLADEFtype c = Sor("\\x", "\\Fejezet");
  EXPECT_EQ(TablaDefSor(c, 3), "\\x       " + BalraIgazitVag("Fejezet", 95) + "      [3]");
}

TEST_F(TablaDefTest, SortingIsByCodeAsTextAndMovingStopsAtTheEdges) {
  kit::WriteRecords<TABLADEFtype>(Def(), {Sor("10      "), Sor("2       "), Sor("1       ")});
  Lista([](TTablaDefForm& f) {
    f.Lista.ItemIndex = 0;
    f.Fire([&f] { f.ListaClick(); });
    f.Fire([&f] { f.FelGombClick(); });
    h::QueueYes();
    f.Fire([&f] { f.RendezesGombClick(); });
    f.Lista.ItemIndex = 2;
    f.Fire([&f] { f.LegombClick(); });
    f.Close();
  });
  EXPECT_EQ(Kodok(), (std::vector<std::string>{"1       ", "10      ", "2       "}));

  Lista([](TTablaDefForm& f) {
    f.Lista.ItemIndex = 1;
    f.Fire([&f] { f.FelGombClick(); });
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    h::QueueYes();
    f.Fire([&f] { f.TorlesGombClick(); });
    f.Close();
  });
  EXPECT_EQ(Kodok(), (std::vector<std::string>{"1       ", "2       "}));
}

TEST_F(TablaDefTest, ASheetNumberThatIsNotWholeWritesNothing) {
  kit::WriteRecords<TABLADEFtype>(Def(), {Sor("1       ")});
  const auto elotte = kit::ReadBytes(Def());
  Lista([](TTablaDefForm& f) {
    h::OnShow<TTablaDefLapForm>([](TTablaDefLapForm& l) {
      EXPECT_EQ(l.EXLSlap[0]->Text, "1");
      l.EXLSlap[0]->Text = "1,5";
      EXPECT_FALSE(l.Fire([&l] { l.RogzitesGombClick(); }));
      l.Fire([&l] { l.MegseGombClick(); });
    });
    f.Lista.ItemIndex = 0;
    f.Fire([&f] { f.ModositGombClick(); });
    f.Close();
  });
  EXPECT_EQ(kit::ReadBytes(Def()), elotte);
}

}  // namespace
