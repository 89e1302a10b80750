#include <gtest/gtest.h>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/funds/PenztarAblakok.h"
#include "masterdata/funds/PenztarAdatok.h"

namespace h = ui::headless;

namespace {

NYPtype Tagsag(int32_t ssz, int jelleg, const std::string& kezd, const std::string& vege, const std::string& kod = "0001") {
  DOLGNYPalapertek();
  NYPtype r = DOLGNYPrek;
  r.ssz = ssz;
  r.jelleg = jelleg;
  r.kod = kod;
  r.kezd = kezd;
  r.vege = vege;
  return r;
}

std::vector<TagsagTetel> Tetelek(std::initializer_list<NYPtype> r) {
  std::vector<TagsagTetel> v;
  for (const auto& x : r) {
    TagsagTetel t;
    t.adat = x;
    v.push_back(t);
  }
  return v;
}

class Penztarak : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 7;
    DOLGOZOKrek.vez_nev1 = "Kovács";
    DOLGOZOKrek.ker_nev1 = "Anna";
  }
};

}  // namespace

TEST_F(Penztarak, MandatoryMembershipsMayNotOverlapOverTheirWholePeriods) {
  struct Case {
    const char* name;
    NYPtype meglevo;
    NYPtype uj;
    bool atfedes;
  } cases[] = {
      {"earlier one ended the day before", Tagsag(7, 0, "2015.01.01", "2015.02.28"),
       Tagsag(7, 0, "2015.03.01", UresDatum), false},
      {"earlier one ends on the first day", Tagsag(7, 0, "2015.01.01", "2015.03.01"),
       Tagsag(7, 0, "2015.03.01", UresDatum), true},
      {"earlier one is open-ended", Tagsag(7, 0, "2015.01.01", UresDatum), Tagsag(7, 0, "2015.03.01", UresDatum),
       true},
      {"a whole earlier period before a later one", Tagsag(7, 0, "2015.01.01", "2015.12.31"),
       Tagsag(7, 0, "2014.01.01", "2014.06.30"), false},
      {"an open start reaching into a later one", Tagsag(7, 0, "2015.01.01", "2015.12.31"),
       Tagsag(7, 0, UresDatum, "2015.01.01"), true},
      {"a voluntary new one", Tagsag(7, 0, "2015.01.01", UresDatum), Tagsag(7, 1, "2015.03.01", UresDatum), false},
      {"a voluntary existing one", Tagsag(7, 1, "2015.01.01", UresDatum), Tagsag(7, 0, "2015.03.01", UresDatum),
       false},
      {"another employee's", Tagsag(8, 0, "2015.01.01", UresDatum), Tagsag(7, 0, "2015.03.01", UresDatum), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KotelezoAtfedes(Tetelek({c.meglevo}), c.uj), c.atfedes);
  }
}

TEST_F(Penztarak, OneValuePerMembershipAndTheFundChoice) {
  NYPtype t = Tagsag(7, 1, UresDatum, UresDatum);
  t.djarsz = 2;
  EXPECT_FALSE(TobbErtek(t));
  t.mjarft = 3000;
  EXPECT_TRUE(TobbErtek(t));

  const auto nyp = PenztarValasztek(Penztar::Nyugdij);
  EXPECT_EQ(nyp[0], "Válasszon pénztárt!");
  EXPECT_EQ(nyp[1], "0001 AXA Önkéntes és Magánnyugdíjpénztár (266)");
  EXPECT_EQ(PenztarIndex(nyp, "0002"), 2);
  EXPECT_EQ(PenztarIndex(nyp, "0003"), 0);  // no such fund
  EXPECT_EQ(PenztarValasztek(Penztar::Egeszseg)[1], "E001 AXA Önkéntes Egészségpénztár");
  PenztarTagsag m;
  ASSERT_TRUE(PenztarBeallitas(nyp, 2, m));
  EXPECT_EQ(m.kod, "0002");
  EXPECT_EQ(m.nev.size(), 60u);
  EXPECT_FALSE(PenztarBeallitas(nyp, 0, m));
}

TEST_F(Penztarak, PensionWindowsThroughTheEmployeeList) {
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {DOLGOZOKrek});
  kit::Drive<TDRform>([](TDRform& l) {
    h::Select(l.Lista, 0);
    h::OnShow<TNYPform>([](TNYPform& f) {
      EXPECT_EQ(f.Caption, "Dolgozó nyugdíj pénztárak (7) Kovács Anna");
      h::OnShow<TNYPlapForm>([](TNYPlapForm& e) {
        EXPECT_EQ(e.CBjelleg.ItemIndex, 0);  // the first membership: "Kötelező"
        EXPECT_FALSE(e.Edjarsz.Enabled);
        EXPECT_FALSE(e.Ejarsz.Enabled);
        h::Click(e.RendbenGomb);
        EXPECT_TRUE(h::WasShown("A pénztárt mindenképpen ki kell választani!"));
        EXPECT_TRUE(e.Showing());
        h::Select(e.CBkod, 1);
        h::Fill(e.Enysz, "ab12");
        h::Fill(e.Ekezd, "20150101");
        h::Fill(e.Evege, "20150228");
        h::Click(e.RendbenGomb);
      });
      h::Click(f.HozzaadGomb);
      ASSERT_EQ(f.Lista.Items.Count(), 1);
      // The next one opens voluntary; two supplements are refused, the editor stays open.
      h::OnShow<TNYPlapForm>([](TNYPlapForm& e) {
        EXPECT_EQ(e.CBjelleg.ItemIndex, 1);
        EXPECT_TRUE(e.Edjarsz.Enabled);
        h::Select(e.CBkod, 2);
        h::Fill(e.Edjarsz, "2");
        h::Fill(e.Emjarft, "3000");
        h::Click(e.RendbenGomb);
        EXPECT_TRUE(h::WasShown("Csak egyféle értéket adhat meg, a másikat külön, új tételként kell rögzíteni!"));
        EXPECT_TRUE(e.Showing());
        h::Fill(e.Emjarft, "0");
        h::Click(e.RendbenGomb);
      });
      h::Click(f.HozzaadGomb);
      // A mandatory one from March 1 after the one that ended on February 28 is accepted.
      h::OnShow<TNYPlapForm>([](TNYPlapForm& e) {
        h::Select(e.CBjelleg, 0);
        h::Select(e.CBkod, 1);
        h::Fill(e.Ekezd, "20150301");
        h::Click(e.RendbenGomb);
      });
      h::Click(f.HozzaadGomb);
      // Another open-ended mandatory one overlaps it.
      h::OnShow<TNYPlapForm>([](TNYPlapForm& e) {
        h::Select(e.CBjelleg, 0);
        h::Select(e.CBkod, 1);
        h::Fill(e.Ekezd, "20150601");
        h::Click(e.RendbenGomb);
        EXPECT_TRUE(
            h::WasShown("Van már rögzítve MNYP kód a dolgozóhoz. Több nem vihető fel átfedő időszakra!"));
        EXPECT_TRUE(e.Showing());
        h::Click(e.MegseGomb);
      });
      h::Click(f.HozzaadGomb);
      ASSERT_EQ(f.Lista.Items.Count(), 3);
      h::Select(f.Lista, 1);
      h::QueueYes();
      h::Click(f.TorlesGomb);
      EXPECT_TRUE(h::WasShown("\"0002\" nyp. törlése. Mehet?"));
      EXPECT_EQ(f.Lista.Items.Count(), 2);
      h::Click(f.BezarasGomb);
    });
    h::Click(l.NyugdijGomb);
  });
  auto v = kit::ReadRecords<NYPtype>(EvFajl("DOLGNYP.DTA"));
  ASSERT_EQ(v.size(), 2u) << kit::ShownLog();
  EXPECT_EQ(v[0].nysz, BalraIgazitVag("AB12", 30));
  EXPECT_EQ(v[0].vege, "2015.02.28");
  EXPECT_EQ(v[1].kezd, "2015.03.01");
  auto t = kit::ReadRecords<NYPtype>(EvFajl("NYPTORL.DTA"));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].kod, "0002");
  EXPECT_EQ(t[0].djarsz, 2);
  EXPECT_EQ(t[0].jelleg, 1);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Penztarak, HealthFundWithAnUnknownStoredCodeMustBeChosenAgain) {
  EGPtype r;
  static_cast<PenztarTagsag&>(r) = Tagsag(7, 0, "2015.01.01", UresDatum, "E999");
  r.djarft = 5000;
  kit::WriteRecords<EGPtype>(EvFajl("DOLGEGP.DTA"), {r});
  kit::Drive<TEGPform>([](TEGPform& f) {
    EXPECT_EQ(f.Caption, "Dolgozó egészség pénztárak (7) Kovács Anna");
    ASSERT_EQ(f.Lista.ItemIndex, 0);
    EXPECT_EQ(f.Lista.Items[0].substr(0, 5), "E999 ");
    h::OnShow<TEGPlapForm>([](TEGPlapForm& e) {
      EXPECT_FALSE(e.CBjelleg.Visible);
      EXPECT_EQ(e.CBkod.ItemIndex, 0);
      EXPECT_EQ(e.Edjarft.Text, "5000");
      h::Click(e.RendbenGomb);
      EXPECT_TRUE(h::WasShown("A pénztárt mindenképpen ki kell választani!"));
      h::Select(e.CBkod, 3);
      h::Click(e.RendbenGomb);
    });
    h::Click(f.ModositGomb);
    h::Click(f.BezarasGomb);
  });
  auto v = kit::ReadRecords<EGPtype>(EvFajl("DOLGEGP.DTA"));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].kod, "E003");
  EXPECT_EQ(v[0].djarft, 5000);
  EXPECT_EQ(v[0].jelleg, 0);
  EXPECT_TRUE(kit::AllAnswered());
}
