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

// A row is known by what the list showed, not by a bracket in its text nor by its place: after a
// colleague's deletion or sort the delete and the move act on the row the line showed, and a row
// gone meanwhile is named, with no question asked and nothing deleted.
TEST_F(TablaDefTest, ARowIsActedOnAsTheLineShowedItAfterAColleaguesDeletionOrSort) {
  const TABLADEFtype a = Sor("1", "Kovács [1]"), b = Sor("2", "Prémium [2]"), c = Sor("3", "[Dr] Kovács");
  struct Eset {
    const char* nev;
    int sor;                           // the clerk's line in the list of a, b, c
    std::vector<TABLADEFtype> kollega;  // the file after the colleague's act
    bool torles;                       // "Törlés", else "Fel"
    std::vector<std::string> uzenetek;
    std::vector<std::string> marad;
  };
  const std::string kerdes2 = "Biztosan törölhetem a(z) \"2 Prémium [2]\" sort?";
  const Eset esetek[] = {
      {"delete after the row above was deleted", 1, {b, c}, true, {kerdes2}, {"3"}},
      {"delete after a sort", 0, {c, b, a}, true, {"Biztosan törölhetem a(z) \"1 Kovács [1]\" sort?"}, {"3", "2"}},
      {"delete a row gone meanwhile", 1, {a, c}, true,
       {"A(z) \"2 Prémium [2]\" sor időközben megváltozott vagy törlődött a listából."}, {"1", "3"}},
      {"up after a sort", 2, {c, b, a}, false, {}, {"2", "3", "1"}},
      {"up after the row above was deleted", 2, {a, c}, false,
       {"A(z) \"3 [Dr] Kovács\" sor időközben megváltozott vagy törlődött a listából."}, {"1", "3"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    kit::WriteRecords<TABLADEFtype>(Def(), {a, b, c});
    Lista([&](TTablaDefForm& f) {
      f.Lista.ItemIndex = e.sor;
      f.Fire([&f] { f.ListaClick(); });
      kit::WriteRecords<TABLADEFtype>(Def(), e.kollega);
      if (e.torles) {
        if (!e.uzenetek.empty() && e.uzenetek[0].rfind("Biztosan", 0) == 0) h::QueueYes();
        f.Fire([&f] { f.TorlesGombClick(); });
      } else {
        f.Fire([&f] { f.FelGombClick(); });
      }
      f.Close();
    });
    std::vector<std::string> kodok;
    for (const std::string& k : Kodok()) kodok.push_back(Levag(k));
    EXPECT_EQ(kodok, e.marad);
    std::vector<std::string> lattak;
    for (const auto& s : h::Log())
      if (s.kind != h::Shown::Kind::Window) lattak.push_back(s.text);
    EXPECT_EQ(lattak, e.uzenetek);
    EXPECT_TRUE(kit::AllAnswered());
  }
}
