// A month whose return has left is followed at every change of its results: the clerk is told
// what now differs from what left. The follower works out the month's figures from the records a
// change writes, over those it kept of the file as it stood: it reads the month whole only for a
// file it has not seen as it stands (the first change, a colleague's change, a file replaced
// whole), never once a recording.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "payroll/engine/LeadottHonapok.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Messages.h"

namespace {

using ::testing::HasSubstr;

class LeadottKovetes : public kit::RogzitettHonap {
 protected:
  void SetUp() override {
    kit::RogzitettHonap::SetUp();
    for (int32_t ssz : {1, 2}) {
      JVtype j = alap.jogviszony;
      j.ssz = ssz;
      jogviszonyok.push_back(j);
    }
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), LeadottUtvonal()}) std::filesystem::remove(f);
  }

  // A March wage of `ber` recorded for relationship `ssz`/1, every day of the month worked.
  void Rogzit(int32_t ssz, double ber) {
    SzamfejtesKornyezet c = alap;
    c.honap = 3;
    c.dolgozo.ssz = ssz;
    c.jogviszony = jogviszonyok.at(static_cast<size_t>(ssz - 1));
    c.munka.ssz = ssz;
    c.munkaido = HMIDtype{};
    c.munkaido.ssz = ssz;
    c.munkaido.jvssz = 1;
    NapokRacsba(c.munkaido, 2015, 3, naptipus::Ledolgozott);
    NapTipusSzamlalas(c.munkaido);
    c.munkaido.munkanap = c.munkaido.napszamlalo[szamlalo::NaptariNap];
    c.kerdes = &kerdes;
    c.tetelek = {Brutto("1101", ber)};
    c.jelolt.assign(1, true);
    kerdes = SzkriptesKerdes{};
    SzamfejtesFuttatas(c);
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek)) << c.akadalyOka;
  }

  // The line of the last warning about March's return that begins with `kit` ("" when none).
  static std::string Sor(const std::string& kit) {
    std::string figyelmeztetes;
    for (const std::string& m : ui::headless::Messages())
      if (m.rfind("Figyelem! A március havi 1508-as bevallás", 0) == 0) figyelmeztetes = m;
    size_t tol = 0;
    while (tol <= figyelmeztetes.size()) {
      const size_t ig = std::min(figyelmeztetes.find('\r', tol), figyelmeztetes.size());
      const std::string sor = figyelmeztetes.substr(tol, ig - tol);
      if (sor.rfind(kit, 0) == 0) return sor;
      tol = ig + 1;
    }
    return {};
  }

  std::vector<JVtype> jogviszonyok;
};

// March recorded (250,000 for 1/1, 200,000 for 2/1) and its return exported; then corrections
// recorded one after the other, a colleague's record put into the file between two of them, one
// correction deleted near the end of the file and the first calculation deleted. A wage line alone is the tax base whole:
// each figure below is the sum of the wages of the records of the file at that moment.
TEST_F(LeadottKovetes, RecordingsIntoAnExportedMonthAreNamedWithoutReadingItWholeEachTime) {
  Rogzit(1, 250000);
  Rogzit(2, 200000);
  ASSERT_TRUE(LeadasRogzitese(Leadas::Bevallas1508, 3, "2015.04.10", HonapFiguraiOlvasas(BERJutvonal(3))).empty());
  const uint64_t kezdet = LeadottHonapokEgeszOlvasasai();

  // The first change reads the month once, as it stands; none after it does.
  Rogzit(1, 10000);
  EXPECT_THAT(Sor("a(z) 1/1"), HasSubstr(": az adóalap bevallva 250'000 Ft, most 260'000 Ft (+10'000 Ft)"));
  EXPECT_THAT(Sor("a hónap összesen"), HasSubstr(": az adóalap bevallva 450'000 Ft, most 460'000 Ft (+10'000 Ft)"));
  EXPECT_EQ(Sor("a(z) 2/1"), "");
  // 2/1: 200,000 + 4 x 5,000 = 220,000; the month 460,000 + 20,000 = 480,000. Each recording names
  // only what it moved: 1/1 stays unnamed.
  for (int i = 1; i <= 4; ++i) {
    ui::headless::Reset();
    Rogzit(2, 5000);
  }
  EXPECT_THAT(Sor("a(z) 2/1"), HasSubstr(": az adóalap bevallva 200'000 Ft, most 220'000 Ft (+20'000 Ft)"));
  EXPECT_THAT(Sor("a hónap összesen"), HasSubstr(": az adóalap bevallva 450'000 Ft, most 480'000 Ft (+30'000 Ft)"));
  EXPECT_EQ(Sor("a(z) 1/1"), "");
  EXPECT_EQ(LeadottHonapokEgeszOlvasasai() - kezdet, 1u);

  // A colleague's workstation appends a copy of 1/1's 10,000 correction: the next recording of
  // 1/1 (3,000) sees it. 1/1: 260,000 + 10,000 + 3,000 = 273,000; the month 480,000 + 13,000.
  std::vector<BJtype> file = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(file.size(), 7u);
  BJtype masik = file[2];
  masik.hanyadik = 9;
  file.push_back(masik);
  kit::WriteRecords<BJtype>(BERJutvonal(3), file);
  ui::headless::Reset();
  Rogzit(1, 3000);
  EXPECT_THAT(Sor("a(z) 1/1"), HasSubstr(": az adóalap bevallva 250'000 Ft, most 273'000 Ft (+23'000 Ft)"));
  EXPECT_THAT(Sor("a hónap összesen"), HasSubstr(": az adóalap bevallva 450'000 Ft, most 493'000 Ft (+43'000 Ft)"));
  EXPECT_EQ(LeadottHonapokEgeszOlvasasai() - kezdet, 2u);

  // The file: 250,000 (1/1), 200,000, 10,000 (1/1), four of 5,000, the colleague's 10,000 (1/1),
  // 3,000 (1/1). The last 5,000 deleted: the two records after it move up, written in place, and
  // the file is one shorter. 2/1 is 215,000 (named), 1/1 stays 273,000 (moved, not changed: not
  // named); the month 488,000.
  file = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(file.size(), 9u);
  ASSERT_EQ(file[6].ssz, 2);
  ui::headless::Reset();
  const Torles t = SzamfejtesTorlese(3, 6, file[6], false);
  ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
  EXPECT_THAT(Sor("a(z) 2/1"), HasSubstr(": az adóalap bevallva 200'000 Ft, most 215'000 Ft (+15'000 Ft)"));
  EXPECT_THAT(Sor("a hónap összesen"), HasSubstr(": az adóalap bevallva 450'000 Ft, most 488'000 Ft (+38'000 Ft)"));
  EXPECT_EQ(Sor("a(z) 1/1"), "");
  EXPECT_EQ(LeadottHonapokEgeszOlvasasai() - kezdet, 2u);
  // What the follower keeps is what the file holds: figures read whole now are the same.
  ui::headless::Reset();
  Rogzit(2, 1000);
  const HonapFigurai most = HonapFiguraiOlvasas(BERJutvonal(3));
  EXPECT_EQ(std::round(most.at({0, 0}).adoalap), 489000);
  EXPECT_THAT(Sor("a hónap összesen"), HasSubstr("most 489'000 Ft (+39'000 Ft)"));
  EXPECT_EQ(LeadottHonapokEgeszOlvasasai() - kezdet, 2u);

  // The first record deleted moves every other: the file is replaced whole and read whole after.
  // 1/1: 273,000 - 250,000 = 23,000; the month 489,000 - 250,000 = 239,000.
  ui::headless::Reset();
  ASSERT_EQ(SzamfejtesTorlese(3, 0, kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0), false).eredmeny,
            TorlesEredmeny::Torolve);
  EXPECT_THAT(Sor("a(z) 1/1"), HasSubstr(": az adóalap bevallva 250'000 Ft, most 23'000 Ft (-227'000 Ft)"));
  EXPECT_THAT(Sor("a hónap összesen"), HasSubstr(": az adóalap bevallva 450'000 Ft, most 239'000 Ft (-211'000 Ft)"));
  EXPECT_EQ(LeadottHonapokEgeszOlvasasai() - kezdet, 3u);
}

}  // namespace
