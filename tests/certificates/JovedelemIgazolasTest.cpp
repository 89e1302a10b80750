#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/income/JovedelemIgazolas.h"
#include "certificates/incomeform/TUjKerigForm.h"
#include "core/files/IoError.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "kit/Windows.h"
#include "platform/Os.h"

namespace h = ui::headless;

namespace {

class JovedelemIgazolas : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    jv.kilep = kUresDatum;
    jogviszonyok = {jv};
    JOGVISZrek = jv;
    dolgozo.szigszam = "123456AB";
    dolgozo.szigfajta = 1;
    dolgozo.allamp = "HU";
    DOLGOZOKrek = dolgozo;
  }
  void ElozoEv(int ho, double ber) {
    BJtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.brutto = ber;
    r.szjam = ber * 0.16;
    const std::string mappa = CegUtvonal() + "/2014";
    platform::os::MakeDir(mappa);
    kit::WriteRecords(mappa + "/BERJ" + HoSzoveg(ho) + ".DTA", std::vector<BJtype>{r});
  }
  std::string Nyomtatas(const std::function<void(TUjKerigForm&)>& script) {
    kit::Drive<TUjKerigForm>([&](TUjKerigForm& f) {
      script(f);
      h::Click(f.MegseGomb);
    });
    if (!kit::Exists(NyomtatFajlNev())) return "";
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// Six months back from March 2015: September 2014 to February 2015, oldest first, last year's
// from its own folder; an individual calculation adds to its month; a month without results is
// a row of zeros.
TEST_F(JovedelemIgazolas, SixMonthsAcrossTheYearEnd) {
  Fizetes(1, 200000, 2);
  BJtype egyedi = berj[1][0];
  egyedi.modszer = 1;
  egyedi.kifizj = 10000;
  egyedi.nyugdd = egyedi.egbiztd = egyedi.szjam = 0;
  berj[1].push_back(egyedi);
  berj[0][0].cskj_nyj = 5000;  // the family allowance lowers the pension contribution paid
  berj[0][0].csalkedvjar_t = 5000;
  Iras();
  ElozoEv(9, 100000);
  HaviEredmenyek e(1);
  const std::vector<JovIgHonap> v = JovIgHonapok(e, jv, "2015.03.10", 6);
  ASSERT_EQ(v.size(), 6u);
  EXPECT_EQ(v.front().honap.Szoveg(), "2014.09");
  EXPECT_EQ(v.back().honap.Szoveg(), "2015.02");
  EXPECT_EQ(v[0].brutto, 100000);
  EXPECT_EQ(v[0].netto, 84000);
  EXPECT_EQ(v[1].brutto, 0);
  EXPECT_EQ(v[4].nyugd, 15000);
  EXPECT_EQ(v[4].netto, 134000 + 5000);
  EXPECT_EQ(v[5].brutto, 210000);
  EXPECT_EQ(v[5].netto, 134000 + 10000);
}

// A row adds up on the paper: 300'000 gross less 45'000 tax, 21'000 health, 30'000 pension and
// 4'500 labour-market contribution is 199'500, whatever else the result deducted or added to the
// net (an EHO of 1'400 and a reimbursement of 20'000 here, which no column shows).
TEST_F(JovedelemIgazolas, ARowReconcilesWithItsColumns) {
  BJtype r;
  r.ssz = 1;
  r.jvssz = 1;
  r.brutto = 300000;
  r.szjam = 45000;
  r.egbiztd = 21000;
  r.nyugdd = 30000;
  r.MEPJD = 4500;
  r.LevontEHO = 1400;
  r.nettohoz = 20000;
  berj[1] = {r};
  Iras();
  HaviEredmenyek e(1);
  const JovIgHonap m = JovIgHonapok(e, jv, "2015.03.10", 1).at(0);
  EXPECT_EQ(std::vector<double>({m.brutto, m.szja, m.egbizt, m.nyugd, m.mepj, m.netto}),
            std::vector<double>({300000, 45000, 21000, 30000, 4500, 199500}));
}

// A year more than one back without a folder counts as months without results, and no folder
// is made for it.
TEST_F(JovedelemIgazolas, MissingYearFoldersAreMonthsWithoutResults) {
  Iras();
  HaviEredmenyek e(1);
  const std::vector<JovIgHonap> v = JovIgHonapok(e, jv, "2013.02.01", 3);
  ASSERT_EQ(v.size(), 3u);
  for (const JovIgHonap& m : v) EXPECT_EQ(m.brutto, 0);
  EXPECT_FALSE(platform::os::DirExists(CegUtvonal() + "/2012"));
  EXPECT_FALSE(platform::os::DirExists(CegUtvonal() + "/2013"));
}

// Last year's folder or one of its month files that cannot be looked at is no month without
// earnings: the certificate stops, for one employee and for everyone alike.
TEST_F(JovedelemIgazolas, AMonthThatCannotBeLookedAtStopsTheCertificate) {
  Iras();
  ElozoEv(9, 100000);
  const std::string folder = CegUtvonal() + "/2014";
  for (const std::string& hibas : {folder, folder + "/BERJ09.DTA"})
    for (const std::optional<int32_t> csak : {std::optional<int32_t>(1), std::optional<int32_t>()}) {
      SCOPED_TRACE(hibas + (csak ? " one" : " everyone"));
      platform::os::SetFaultHook([hibas](platform::os::Op op, const std::string& ut) {
        return op == platform::os::Op::Stat && ut == hibas ? EIO : 0;
      });
      HaviEredmenyek e(csak);
      EXPECT_THROW(JovIgHonapok(e, jv, "2015.03.10", 6), IoError);
      platform::os::ClearFaults();
    }
}

// The health column is the contribution less both parts of the family allowance taken from it:
// 14 000 - 1 000 (in kind) - 2 000 (in money) = 11 000.
TEST_F(JovedelemIgazolas, HealthColumnLessTheFamilyAllowanceTakenFromIt) {
  Fizetes(1, 200000, 1);
  berj[0][0].cskj_tegb = 1000;
  berj[0][0].cskj_pegb = 2000;
  Iras();
  HaviEredmenyek e(1);
  const std::vector<JovIgHonap> v = JovIgHonapok(e, jv, "2015.02.10", 1);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_DOUBLE_EQ(v[0].egbizt, 11000);
}

// A run over everyone reads an employee's months when asked: it must give each employee what
// reading his results alone gives, whichever order employees and months are asked in, with an
// employee's records scattered over a month file, a year read from its own folder and an
// employee the files hold nothing of.
TEST_F(JovedelemIgazolas, EveryoneGivesWhatOneEmployeeAloneGives) {
  auto eredmeny = [](int32_t ssz, int32_t jvssz, double ber) {
    BJtype r;
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.brutto = ber;
    return r;
  };
  for (int ho = 1; ho <= 12; ++ho) {
    if (ho % 3 == 0) continue;  // months without anyone's results
    berj[ho - 1] = {eredmeny(1, 1, 1000 * ho), eredmeny(2, 1, 2000 * ho), eredmeny(1, 2, 1100 * ho),
                    eredmeny(3, 1, 3000 * ho), eredmeny(2, 2, 2200 * ho)};
  }
  Iras();
  const std::string mappa = CegUtvonal() + "/2014";
  platform::os::MakeDir(mappa);
  kit::WriteRecords(mappa + "/BERJ12.DTA", std::vector<BJtype>{eredmeny(3, 1, 5), eredmeny(1, 1, 7)});

  std::vector<Honap> honapok;
  for (Honap h{2015, 12}; h.ev >= 2013; h = h.Elozo()) honapok.push_back(h);
  HaviEredmenyek mind;
  auto sajat = [](const std::vector<BJtype>& v) {
    std::vector<std::pair<int32_t, double>> k;
    for (const BJtype& r : v) k.emplace_back(r.jvssz, r.brutto);
    return k;
  };
  // Employee 1 is asked again after the others, and months both ways.
  for (int32_t ssz : {1, 2, 4, 3, 1}) {
    HaviEredmenyek egy(ssz);
    for (const Honap& h : honapok)
      EXPECT_EQ(sajat(mind.Eredmenyei(ssz, h)), sajat(egy.Eredmenyei(ssz, h))) << ssz << " " << h.Szoveg();
    for (auto h = honapok.rbegin(); h != honapok.rend(); ++h)
      EXPECT_EQ(sajat(mind.Eredmenyei(ssz, *h)), sajat(egy.Eredmenyei(ssz, *h))) << ssz << " " << h->Szoveg();
  }
  EXPECT_EQ(sajat(mind.Eredmenyei(2, Honap{2015, 5})),
            (std::vector<std::pair<int32_t, double>>{{1, 10000}, {2, 11000}}));
  EXPECT_EQ(sajat(mind.Eredmenyei(1, Honap{2014, 12})), (std::vector<std::pair<int32_t, double>>{{1, 7}}));
  EXPECT_FALSE(platform::os::DirExists(CegUtvonal() + "/2013"));
}

TEST_F(JovedelemIgazolas, WindowAsksForPeriodAndPurposeThenPrints) {
  Fizetes(1, 200000, 6);
  Iras();
  const std::string szoveg = Nyomtatas([](TUjKerigForm& f) {
    EXPECT_EQ(f.CBfajta.Text, "letelepedési engedély kiadásához");
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(h::WasShown("Válassza ki a nyomtatandó időszakot!"));
    h::Select(f.CBidoszak, 2);
    h::Fill(f.CBfajta, "   ");
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(h::WasShown("Válassza ki vagy írja be az igazolás célját!"));
    h::Fill(f.CBfajta, "  a nagykövetség kérésére  ");
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/jovedelemigazolas.txt", kit::GoldenText::Utf8));
}

TEST_F(JovedelemIgazolas, MalformedPrintDateIsRefused) {
  Iras();
  const std::string szoveg = Nyomtatas([](TUjKerigForm& f) {
    h::Select(f.CBidoszak, 1);
    h::Fill(f.EDatum, "2015.13.01");
    const size_t elotte = h::Messages().size();
    h::Click(f.RendbenGomb);
    EXPECT_GT(h::Messages().size(), elotte);
  });
  EXPECT_EQ(szoveg, "");
}

}  // namespace
