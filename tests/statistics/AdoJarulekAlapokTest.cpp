// The tax and contribution bases and amounts table: what a relationship's line sums, which
// relationships are listed, the pages, and the window's period.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "payout/paylists/FizetesiListak.h"
#include "statistics/StatAdatok.h"
#include "statistics/taxes/AdoJarulekAlapok.h"
#include "statistics/taxes/TAesJform.h"
#include "ui/Headless.h"

using namespace statkit;
namespace h = ui::headless;

namespace {

// Builds a calculation result whose taxes and contributions all follow from one base, so expected
// totals can be worked out by hand. With a base of 300000 the tax is 48000, of which the table
// shows 47000 once the fixed 1000 in szjakem is taken off. hanyadik tells repeated calculations of
// the same month apart.
BJtype Adozott(int32_t ssz, int32_t jvssz, double alap, int32_t hanyadik = 1) {
  BJtype e = Eredmeny(ssz, alap, 0, hanyadik);
  e.jvssz = jvssz;
  e.adoalap = alap;
  e.szjam = alap * 0.16;
  e.szjakem = 1000;
  e.kifizal = 0;
  e.TBalap = alap;
  e.szocado = alap * 0.27;
  e.anyugdd = alap;
  e.nyugdd = alap * 0.10;
  e.aegbiztd = alap;
  e.egbiztd = alap * 0.07;
  e.MEPJD = alap * 0.015;
  e.Szakk = alap * 0.015;
  return e;
}

// Counts the places where mit starts in s. The search resumes one byte after each hit, so
// overlapping matches count too: "aa" is found twice in "aaa".
int Darab(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// A test fills the three containers, then calls Nyomtatas, or Iras alone when something else does
// the printing. Nothing reaches the disk before that, so records added after the call are not in
// the print.
class TaxBasesTable : public kit::TestEnv {
 protected:
  // The base set-up comes first because the company is made inside the environment it prepares.
  // The fixed day keeps output that depends on the date the same on every run.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 7, 10);
  }
  // Writes one result file for each month present in the map; a month without an entry gets no
  // file. An empty vector of employees or relationships is still handed to the writer.
  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    for (const auto& [ho, e] : eredmenyek) kit::WriteRecords(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"), e);
  }
  std::string Nyomtatas(AesJOpciok o = {}) {
    Iras();
    AesJTabla(o);
    // Landscape is a global flag that outlives the print. No preview runs here to clear it, so it
    // is reset by hand before the next print.
    elforgatas = false;
    return kit::PrintFileText(NyomtatFajlNev());
  }
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  // Keyed by month number, which becomes part of the BERJ file's name.
  std::map<int, std::vector<BJtype>> eredmenyek;
};

// Pins the order of the twelve columns and what is netted in them: tax less its credit (50 - 8 =
// 42 and 40 - 4 = 36), social contribution tax less 27% of the rehabilitation base (1000 - 27 =
// 973), and the two health contributions added together (90 + 5 = 95).
TEST(TaxBasesSums, EachColumnTakesItsResultFields) {
  BJtype e;
  e.adoalap = 1;
  e.szjam = 50;
  e.szjakem = 8;
  e.kifizal = 3;
  e.szjak = 40;
  e.szjakek = 4;
  e.TBalap = 5;
  e.szocado = 1000;
  e.RehabKedvAlap = 101;   // 27.27 rounds to 27
  e.anyugdd = 7;
  e.nyugdd = 70;
  e.aegbiztd = 9;
  e.egbiztd = 90;
  e.MEPJD = 5;
  e.Szakk = 11;
  const AesJOsszegek vart{1, 42, 3, 36, 5, 973, 7, 70, 5, 11, 9, 95};
  EXPECT_EQ(AesJEredmenyOsszegei(e), vart);
  e.RehabKedvAlap = 50;   // 13.5: away from zero
  EXPECT_EQ(AesJEredmenyOsszegei(e)[5], 986);
}

TEST_F(TaxBasesTable, ReferencePrintOfTwoMonths) {
  dolgozok = {Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó"), Dolgozo(3, "Tóth"), Dolgozo(4, "Nagy")};
  // Out of order in the file: the table goes by employee, then relationship.
  jogviszonyok = {Jogviszony(2), Jogviszony(1, 1, 2), Jogviszony(1), Jogviszony(3), Jogviszony(4)};
  BJtype ellentetes;   // a base and an amount that cancel out are still listed
  ellentetes.ssz = 3;
  ellentetes.jvssz = 1;
  ellentetes.kifizal = 1000;
  ellentetes.szjak = -1000;
  // Half of this base carries the allowance: 54000 of social contribution tax less 27000 leaves
  // 27000 in the table.
  BJtype rehab = Adozott(2, 1, 200000);
  rehab.RehabKedvAlap = 100000;
  eredmenyek[5] = {Adozott(1, 1, 300000), Adozott(1, 2, 50000), rehab, ellentetes};
  // A repeated calculation in June adds to the relationship's sums; Nagy has nothing and is left out.
  BJtype semmi;
  semmi.ssz = 4;
  semmi.jvssz = 1;
  semmi.brutto = 0;
  // With May's 300000, the first relationship's tax base adds up to 620000 over the two months.
  eredmenyek[6] = {Adozott(1, 1, 300000), Adozott(1, 1, 20000, 2), semmi};
  AesJOpciok o{5, 6, "Május", "Június"};
  const std::string ki = Nyomtatas(o);
  EXPECT_TRUE(kit::MatchesGolden(ki, "statistics/data/ado_jarulek_alapok.txt", kit::GoldenText::Utf8));
  EXPECT_TRUE(h::Messages().empty());
}

// The list is driven by the relationships, not by the results: a calculated month alone prints
// nothing, not even a page of zero totals.
TEST_F(TaxBasesTable, EmptyRelationshipFileGivesAnEmptyPrint) {
  dolgozok = {Dolgozo(1, "Kovács")};
  eredmenyek[1] = {Adozott(1, 1, 100000)};
  EXPECT_EQ(Nyomtatas(), "");
}

// From April to March no month is read, so March's result must not bring Kovács onto the list.
TEST_F(TaxBasesTable, StartAfterEndGivesOnePageOfZeroTotals) {
  dolgozok = {Dolgozo(1, "Kovács")};
  jogviszonyok = {Jogviszony(1)};
  eredmenyek[3] = {Adozott(1, 1, 100000)};
  const std::string ki = Nyomtatas({4, 3, "Április", "Március"});
  EXPECT_EQ(Darab(ki, "Összesen :"), 1);
  EXPECT_EQ(ki.find("Kovács"), std::string::npos);
  EXPECT_EQ(Darab(ki, "oldal"), 1);
}

// Zero is the place of the "Válasszon!" prompt in the month list. It is passed over while January
// is still read, and looking for it must not leave an empty BERJ00.DTA behind.
TEST_F(TaxBasesTable, MonthZeroReadsNothingAndCreatesNoFile) {
  dolgozok = {Dolgozo(1, "Kovács")};
  jogviszonyok = {Jogviszony(1)};
  eredmenyek[1] = {Adozott(1, 1, 100000)};
  const std::string ki = Nyomtatas({0, 1, "Válasszon!", "Január"});
  EXPECT_NE(ki.find("Kovács"), std::string::npos);
  EXPECT_FALSE(kit::Exists(EvFajl("BERJ00.DTA")));
}

TEST_F(TaxBasesTable, TwentySixLinesAPageAndTotalsCarried) {
  for (int i = 1; i <= 27; ++i) {
    dolgozok.push_back(Dolgozo(i, "Dolgozó" + std::to_string(i)));
    jogviszonyok.push_back(Jogviszony(i));
    eredmenyek[1].push_back(Adozott(i, 1, 1000));
  }
  const std::string ki = Nyomtatas();
  EXPECT_EQ(Darab(ki, "oldal"), 2);
  const size_t ketto = ki.find("2. oldal");
  ASSERT_NE(ketto, std::string::npos);
  // Dolgozó26 on page one, Dolgozó27 alone on page two.
  EXPECT_LT(ki.find("Dolgozó26"), ketto);
  EXPECT_GT(ki.find("Dolgozó27"), ketto);
  // Page two's foot carries the totals of both pages.
  EXPECT_NE(ki.find("Összesen :                      26'000"), std::string::npos);
  EXPECT_NE(ki.find("Összesen :                      27'000"), std::string::npos);
}

// The total proves the skip: three results of 1000 were written, but only the two with a known
// employee are summed.
TEST_F(TaxBasesTable, MissingEmployeeSkipsThatRelationshipOnly) {
  dolgozok = {Dolgozo(1, "Kovács"), Dolgozo(3, "Tóth")};
  jogviszonyok = {Jogviszony(1), Jogviszony(2), Jogviszony(3)};
  eredmenyek[1] = {Adozott(1, 1, 1000), Adozott(2, 1, 1000), Adozott(3, 1, 1000)};
  const std::string ki = Nyomtatas();
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a dolgozó alap adatait! Dolgozó ssz.: 2"));
  EXPECT_NE(ki.find("Kovács"), std::string::npos);
  EXPECT_NE(ki.find("Tóth"), std::string::npos);
  EXPECT_NE(ki.find("Összesen :                       2'000"), std::string::npos);
}

// Compared as text, "100000" would come before "99999" and "1000" before "2". The records are
// written in the wrong order so that only a numeric sort passes.
TEST_F(TaxBasesTable, LargeSerialsSortAsNumbers) {
  dolgozok = {Dolgozo(100000, "Hatjegyű"), Dolgozo(99999, "Ötjegyű")};
  jogviszonyok = {Jogviszony(100000), Jogviszony(99999, 1, 1000), Jogviszony(99999, 1, 2)};
  eredmenyek[1] = {Adozott(100000, 1, 1000), Adozott(99999, 1000, 1000), Adozott(99999, 2, 1000)};
  const std::string ki = Nyomtatas();
  const size_t ot2 = ki.find("99999  2 ");
  const size_t ot1000 = ki.find("99999 1000 ");
  const size_t hat = ki.find("100000  1 ");
  ASSERT_NE(ot2, std::string::npos);
  ASSERT_NE(ot1000, std::string::npos);
  ASSERT_NE(hat, std::string::npos);
  EXPECT_LT(ot2, ot1000);
  EXPECT_LT(ot1000, hat);
}

// February's 1000 is there to be left out: a total of 3'000 would mean the chosen period was
// ignored. Printing leaves ModalResult at mrNone, so it takes the cancel button to end the window.
TEST_F(TaxBasesTable, WindowPrintsThePeriodAndStaysOpen) {
  dolgozok = {Dolgozo(1, "Kovács")};
  jogviszonyok = {Jogviszony(1)};
  eredmenyek[2] = {Adozott(1, 1, 1000)};
  eredmenyek[3] = {Adozott(1, 1, 2000)};
  Iras();
  kit::PreviewClosesAtOnce();
  EXPECT_EQ(kit::Drive<TAesJform>([](TAesJform& f) {
              h::Select(f.CBkezd, 3);
              h::Select(f.CBvege, 3);
              h::Click(f.RendbenGomb);
              EXPECT_EQ(f.ModalResult, ui::mrNone);
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
  const std::string ki = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(ki.find("Március - Március"), std::string::npos);
  EXPECT_NE(ki.find("Összesen :                       2'000"), std::string::npos);
  EXPECT_FALSE(elforgatas);   // the preview clears landscape again
}

// The prompt holds index 0, so an index in either list is the month's number, and 1 to 12 is the
// whole year.
TEST_F(TaxBasesTable, WindowPresetsTheWholeYear) {
  EXPECT_EQ(kit::Drive<TAesJform>([](TAesJform& f) {
              EXPECT_EQ(f.Caption, "Adó és járulék alap és érték tábla");
              EXPECT_EQ(f.CBkezd.ItemIndex, 1);
              EXPECT_EQ(f.CBvege.ItemIndex, 12);
              h::Select(f.CBkezd, 3);
              h::Select(f.CBvege, 4);
              const AesJOpciok o = f.Opciok();
              EXPECT_EQ(o.kezd, 3);
              EXPECT_EQ(o.vege, 4);
              EXPECT_EQ(o.kezdSzoveg, "Március");
              EXPECT_EQ(o.vegeSzoveg, "Április");
              h::Click(f.MegseGomb);
            }),
            ui::mrCancel);
}

}  // namespace

// The table and the month's pay register show the same money for the same month.
namespace {

// Reads the whole numbers out of a printed line. An apostrophe between thousands is skipped
// without ending the number, so "26'000" gives 26000; any other character ends it, and a dash
// standing alone is dropped. A decimal comma would split a number in two, so this suits only
// amounts in whole forints.
std::vector<double> Szamok(const std::string& sor) {
  std::vector<double> v;
  std::string d;
  auto le = [&] {
    if (!d.empty() && d != "-") v.push_back(std::stod(d));
    d.clear();
  };
  // The cast is needed because the UTF-8 bytes of accented letters may be negative as char, which
  // isdigit does not accept.
  for (char c : sor)
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') d += c;
    else if (c != '\'') le();
  // A number that runs to the end of the line has no character after it to close it.
  le();
  return v;
}

std::vector<std::string> Sorok(const std::string& t) {
  std::vector<std::string> v;
  std::istringstream be(t);
  for (std::string s; std::getline(be, s);) v.push_back(s);
  return v;
}

// Both prints go through the same output file, so the register has to be read before the table is
// printed. Each result's allowance of 27.27 rounds to 27, making 54 together; rounding the sum of
// 54.54 instead would give 55 and break the match.
TEST_F(TaxBasesTable, TotalsAgreeWithThePayRegister) {
  dolgozok = {Dolgozo(1, "Kovács"), Dolgozo(2, "Szabó")};
  jogviszonyok = {Jogviszony(1, 0), Jogviszony(2, 0)};
  BJtype a = Adozott(1, 1, 301000);
  a.RehabKedvAlap = 101;   // 27.27: rounded per result
  a.kifizal = 20000;
  a.szjak = 3200;
  a.szjakek = 200;
  BJtype b = Adozott(2, 1, 200000);
  b.RehabKedvAlap = 101;
  a.szocado = 81270;   // recorded taxes are whole forints
  b.szocado = 54000;
  eredmenyek[3] = {a, b};
  Iras();
  FizetesiListaOpciok r;
  r.honap = 3;
  r.honapNev = "Március";
  r.datum = "2015.07.10";
  ASSERT_TRUE(Berjegyzek(r));
  const auto regiszter = Sorok(kit::PrintFileText(NyomtatFajlNev()));
  size_t i = 0;
  while (i < regiszter.size() && regiszter[i].find("Összesen:") == std::string::npos) ++i;
  ASSERT_LT(i + 1, regiszter.size());
  // Bruttó, Beteg, Táppénz, Nyugdíj, Egbizt, SZJA, MEPJ, Nettóhoz, Egyéb, Letiltás, Utalás,
  // Kifizetendő, Adóalap, Közteher, Szoc.h. alapja; then the employer line: START/REHAB base,
  // social contribution tax, allowances, ..., vocational training contribution.
  const std::vector<double> r1 = Szamok(regiszter[i]), r2 = Szamok(regiszter[i + 1]);
  // The checks below pick columns by position, so a missing or split number has to stop the test
  // here.
  ASSERT_EQ(r1.size(), 15u) << regiszter[i];
  ASSERT_GE(r2.size(), 10u);

  const std::string t = Nyomtatas({3, 3, "Március", "Március"});
  const size_t p = t.find("Összesen :");
  ASSERT_NE(p, std::string::npos);
  const std::vector<double> o = Szamok(t.substr(p, t.find('\n', p) - p));
  ASSERT_EQ(o.size(), 12u);
  // Worked through: 47160 + 31000 from the employer and 3200 - 200 = 3000 from the payer make
  // 81160.
  EXPECT_EQ(o[1] + o[3], r1[5]);    // income tax of the employer and of the payer
  EXPECT_EQ(o[0] + o[2], r1[12]);   // their bases
  EXPECT_EQ(o[4], r1[14]);          // social contribution tax base
  EXPECT_EQ(o[5], r2[1]);           // social contribution tax less the rehabilitation allowance
  EXPECT_EQ(o[9], r2.back());       // vocational training contribution
  EXPECT_EQ(o[7], r1[3]);           // pension contribution (no private fund, no family allowance)
}

}  // namespace
