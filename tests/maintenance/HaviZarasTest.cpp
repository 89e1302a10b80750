#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/files/ValtozasNaplo.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/Windows.h"
#include "maintenance/closing/HaviZaras.h"
#include "maintenance/closing/THaviZarasForm.h"
#include "maintenance/common/MentesHivas.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/check/THibaEllForm.h"
#include "tests/maintenance/KarbantartasKit.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

class HaviZarasTeszt : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 4, 3);
    std::vector<BJtype> v;
    for (int i = 1; i <= 5; ++i) v.push_back(karb::Eredmeny(i, 1, 1, 1, 1000.0 * i));
    v[1].zdatum = "2015.02.05";  // closed earlier
    v[3].zdatum = "2015.02.06";
    v[4].zdatum = "";            // empty counts as open, like the blank date
    kit::WriteRecords(BERJutvonal(3), v);
  }
  // The data check as the operator sees it: clean or not, then closed.
  static void AdatEllenorzes(bool rendben) {
    h::OnShow<THibaEllForm>([rendben](THibaEllForm& e) {
      EXPECT_EQ(e.CBhonap.ItemIndex, 3);
      e.ok = rendben;
      e.Close();
    });
  }
};

// Two of five already closed: the other three get the working date, nothing else changes.
TEST_F(HaviZarasTeszt, StampsOnlyTheOpenResultsThroughTheWindow) {
  const auto elotte = kit::ReadRecords<BJtype>(BERJutvonal(3));
  bool mentes = false;
  const auto alapMentes = BiztonsagiMentesAblak();
  BiztonsagiMentesAblak() = [&] { mentes = true; };
  kit::Drive<THaviZarasForm>([](THaviZarasForm& f) {
    EXPECT_FALSE(f.ZarasGomb.Enabled);
    EXPECT_FALSE(f.EllenorzesGomb.Enabled);
    h::Select(f.HonapCombo, 3);
    EXPECT_TRUE(f.EllenorzesGomb.Enabled);
    AdatEllenorzes(true);
    h::Click(f.EllenorzesGomb);
    ASSERT_TRUE(f.ZarasGomb.Enabled);
    h::QueueYes();  // close the month
    h::QueueYes();  // and make a backup
    h::Click(f.ZarasGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Egészen biztosan zárhatom az adott hónapot?"));
    EXPECT_TRUE(h::WasShown("A zárás megtörtént."));
    EXPECT_EQ(f.Csik.Position, 0);
    h::Click(f.MegseGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_TRUE(mentes);
  BiztonsagiMentesAblak() = alapMentes;

  const auto utana = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(utana.size(), 5u);
  const char* vart[] = {"2015.04.03", "2015.02.05", "2015.04.03", "2015.02.06", "2015.04.03"};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(utana[i].zdatum, vart[i]);
    auto a = utana[i].ToBytes(), b = elotte[i].ToBytes();
    std::fill(a.begin() + 587, a.begin() + 598, 0);  // the closing date, string[10]
    std::fill(b.begin() + 587, b.begin() + 598, 0);
    EXPECT_EQ(a, b);  // nothing else moved
  }
  // A second closing finds nothing open.
  EXPECT_EQ(HaviZaras(3, "2015.05.01").lezarva, 0);
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(3))[0].zdatum, "2015.04.03");
}

// "&Zárás" belongs to the check of the chosen month: another month, or a failed check, turns it off.
// The check sees March's five results (three open: employees 1, 3 and 5). A colleague records
// employee 6 while the check runs, or after it, or deletes and records employee 3's again (another
// recording time): the closing stamps only what the check saw, 3 results, or 2 when employee 3's
// was redone, and names the rest as left open.
TEST_F(HaviZarasTeszt, TheClosingStampsOnlyTheResultsTheCheckSaw) {
  auto v = kit::ReadRecords<BJtype>(BERJutvonal(3));
  for (size_t i = 0; i < v.size(); ++i) v[i].rogzido = "2015.03.2" + std::to_string(i) + " 10:00:00";
  kit::WriteRecords(BERJutvonal(3), v);
  const auto hatodik = [] {
    auto r = karb::Eredmeny(6, 1, 1, 1, 6000);
    r.rogzido = "2015.04.03 09:00:00";
    auto m = kit::ReadRecords<BJtype>(BERJutvonal(3));
    m.push_back(r);
    kit::WriteRecords(BERJutvonal(3), m);
  };
  const auto harmadikUjra = [] {
    auto m = kit::ReadRecords<BJtype>(BERJutvonal(3));
    m[2].rogzido = "2015.04.03 09:30:00";
    kit::WriteRecords(BERJutvonal(3), m);
  };
  // A deletion in the month re-values employee 3's open calculation after the check (its tax
  // withheld set to 27,040) and keeps its recording time: the check never saw those figures.
  const auto harmadikUjraertekelve = [] {
    auto m = kit::ReadRecords<BJtype>(BERJutvonal(3));
    m[2].szjam = 27040;
    kit::WriteRecords(BERJutvonal(3), m);
  };
  struct Eset {
    const char* nev;
    std::function<void()> ellenorzesKozben, utana;
    int lezarva;
    std::vector<size_t> nyitvaMarad;  // places in the file
  };
  const Eset esetek[] = {
      {"nothing recorded meanwhile", {}, {}, 3, {}},
      {"recorded while the check ran", hatodik, {}, 3, {5}},
      {"recorded after the check", {}, hatodik, 3, {5}},
      {"employee 3's redone after the check", {}, harmadikUjra, 2, {2}},
      {"employee 3's re-valued after the check", {}, harmadikUjraertekelve, 2, {2}},
  };
  const auto alapMentes = BiztonsagiMentesAblak();
  BiztonsagiMentesAblak() = [] {};
  const auto eredeti = kit::ReadBytes(BERJutvonal(3));
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    kit::WriteBytes(BERJutvonal(3), eredeti);
    kit::Drive<THaviZarasForm>([&](THaviZarasForm& f) {
      h::Select(f.HonapCombo, 3);
      h::OnShow<THibaEllForm>([&](THibaEllForm& ell) {
        if (e.ellenorzesKozben) e.ellenorzesKozben();
        ell.ok = true;
        ell.Close();
      });
      h::Click(f.EllenorzesGomb);
      if (e.utana) e.utana();
      h::QueueYes();  // close the month
      h::QueueNo();   // no backup
      h::Click(f.ZarasGomb);
      h::Click(f.MegseGomb);
    });
    const auto utana = kit::ReadRecords<BJtype>(BERJutvonal(3));
    int lezarva = 0;
    for (size_t i = 0; i < utana.size(); ++i) {
      const bool nyitva = std::find(e.nyitvaMarad.begin(), e.nyitvaMarad.end(), i) != e.nyitvaMarad.end();
      if (utana[i].zdatum == "2015.04.03") ++lezarva;
      if (nyitva) {
        EXPECT_TRUE(DatumUres(utana[i].zdatum)) << i;
      }
    }
    EXPECT_EQ(lezarva, e.lezarva);
    if (e.nyitvaMarad.empty())
      EXPECT_TRUE(h::WasShown("A zárás megtörtént."));
    else
      EXPECT_TRUE(h::WasShown("A zárás megtörtént, de 1 számfejtést az adatellenőrzés után rögzítettek vagy számoltak újra, "
                              "ezeket nem zártam "
                              "le. Ellenőrizze újra a hónapot, és zárja le ismét!"));
    EXPECT_TRUE(kit::AllAnswered());
  }
  BiztonsagiMentesAblak() = alapMentes;
}

TEST_F(HaviZarasTeszt, ClosingNeedsTheCleanCheckOfTheChosenMonth) {
  const auto elotte = kit::ReadBytes(BERJutvonal(3));
  kit::Drive<THaviZarasForm>([](THaviZarasForm& f) {
    h::Select(f.HonapCombo, 3);
    AdatEllenorzes(true);
    h::Click(f.EllenorzesGomb);
    EXPECT_TRUE(f.ZarasGomb.Enabled);
    h::Select(f.HonapCombo, 4);
    EXPECT_FALSE(f.ZarasGomb.Enabled);
    h::Select(f.HonapCombo, 0);
    EXPECT_FALSE(f.EllenorzesGomb.Enabled);
    h::Select(f.HonapCombo, 3);
    AdatEllenorzes(false);
    h::Click(f.EllenorzesGomb);
    EXPECT_TRUE(h::WasShown("Hibát találtam. Így a művelet nem folytatható."));
    EXPECT_FALSE(f.ZarasGomb.Enabled);
    // A clean check, then "Nem" at the confirmation: nothing is stamped.
    AdatEllenorzes(true);
    h::Click(f.EllenorzesGomb);
    h::QueueNo();
    h::Click(f.ZarasGomb);
    h::Click(f.MegseGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
}

// The closing stamps the month whole or not at all, whatever write fails.
TEST_F(HaviZarasTeszt, ClosingFaultSweep) {
  kit::FaultSweep s{"monthly closing", {CegUtvonal()}, {"SALVIX.LCK"},
                    [] { HaviZaras(3, "2015.04.03"); },
                    [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 5);
}

// A month closed but for one result gets that one stamped in place rather than the file written
// anew: whole or not at all just the same, and nothing of the other results moves.
TEST_F(HaviZarasTeszt, ClosingTheLastOpenResultFaultSweep) {
  auto v = kit::ReadRecords<BJtype>(BERJutvonal(3));
  for (size_t i : {0u, 2u}) v[i].zdatum = "2015.03.31";
  kit::WriteRecords(BERJutvonal(3), v);
  kit::FaultSweep s{"monthly closing, one open result", {CegUtvonal()}, {"SALVIX.LCK"},
                    [] { HaviZaras(3, "2015.04.03"); },
                    [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 5);
  EXPECT_EQ(HaviZaras(3, "2015.04.03").lezarva, 1);
  const std::vector<uint8_t> zarva = kit::ReadBytes(BERJutvonal(3));
  v[4].zdatum = "2015.04.03";
  kit::WriteRecords(BERJutvonal(3), v);
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), zarva);
}

}  // namespace
