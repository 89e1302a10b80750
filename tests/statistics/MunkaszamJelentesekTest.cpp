// The work-number reports: the split lines and their remainder, the relationships in force in the
// month, the gross by share, the month dialog, the line limit and the printouts.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "statistics/StatAdatok.h"
#include "statistics/worknumbers/MunkaszamJelentesek.h"
#include "statistics/worknumbers/THonapValForm.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

using namespace statkit;

namespace {

// Writes small record files for a test company, runs the work-number reports over month 5 and
// checks what comes back. MszGyujtes gathers the lines as data, with the gross when its second
// argument is true, while MSZmegosztas and MSZberek print; the printed text is read back through
// NyomtatFajlNev(). Data files must be written before a report is called, because the record files
// are the way employees, shares and results reach it. The dialog test needs none of them and
// depends on MunkaDatum alone.
const std::string kUres = "    .  .  ";

// One share row: arany percent of relationship jvssz of employee ssz goes to work number kod. The
// default of 1 matches the relationship that Dolgozok gives each employee.
MSZHtype Resz(int32_t ssz, const std::string& kod, double arany, int32_t jvssz = 1) {
  MSZHtype r;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.kod = kod;
  r.arany = arany;
  return r;
}

class WorkNumbers : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::FixToday(2015, 6, 10);
    // The global working date is set beside the fixed today; the month dialog takes its preset
    // from this one.
    MunkaDatum = "2015.06.10";
  }
  // Employees 1..n, each with one active relationship since 2010.
  void Dolgozok(int n, const std::string& belep = "2010.01.01", const std::string& kilep = kUres) {
    // The three lists stay in step: employee i gets relationship 1 and job entry 1, so a row of
    // the share or result file finds its owner by ssz alone. A kilep of kUres, a date with blank
    // digits, means the relationship has no end.
    std::vector<DOLGOZOKtype> d;
    std::vector<JVtype> j;
    std::vector<JVMtype> m;
    for (int32_t i = 1; i <= n; ++i) {
      d.push_back(Dolgozo(i, "Dolgozó"));
      JVtype v = Jogviszony(i);
      v.aktiv = true;
      v.belep = belep;
      v.kilep = kilep;
      j.push_back(v);
      JVMtype b = Munka(i, 1, 0, 40, 8, 1, "1011");
      b.JVMkezd = belep;
      b.JVMvege = kUres;
      m.push_back(b);
    }
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
  }
  // Reduces the lines to work number and share text. Formatting to two decimals compares what a
  // reader would see, so a tiny floating-point difference does not fail a case, while a remainder
  // of a wrong sign does.
  std::vector<std::pair<std::string, std::string>> Sorok(const std::vector<MszSor>& v) {
    std::vector<std::pair<std::string, std::string>> s;
    char b[32];
    for (const MszSor& r : v) {
      std::snprintf(b, sizeof b, "%.2f", r.arany);
      s.emplace_back(r.munkaszam, b);
    }
    return s;
  }
};

TEST_F(WorkNumbers, SplitLinesAndTheRemainder) {
  using P = std::vector<std::pair<std::string, std::string>>;
  struct Eset {
    const char* nev;
    std::vector<double> aranyok;
    P vart;
  };
  // The remainder line has an empty work number and carries 100 minus the sum: 60 + 30 leaves
  // 10.00, and 70 + 50 leaves -20.00. A sum of exactly 100 adds no line, and an employee without
  // shares gets one line of 100.00.
  const Eset esetek[] = {
      {"whole", {60, 40}, {{"A", "60.00"}, {"B", "40.00"}}},
      {"short", {60, 30}, {{"A", "60.00"}, {"B", "30.00"}, {"", "10.00"}}},
      {"over", {70, 50}, {{"A", "70.00"}, {"B", "50.00"}, {"", "-20.00"}}},
      {"thirds on two decimals", {33.33, 33.33, 33.34}, {{"A", "33.33"}, {"B", "33.33"}, {"C", "33.34"}}},
      // A line after the sum reached 100 keeps the lines before it.
      {"line after a full 100", {100, 20}, {{"A", "100.00"}, {"B", "20.00"}, {"", "-20.00"}}},
      {"no split", {}, {{"", "100.00"}}},
  };
  Dolgozok(1);
  for (const Eset& c : esetek) {
    SCOPED_TRACE(c.nev);
    std::vector<MSZHtype> m;
    const char* kodok[] = {"A", "B", "C"};
    for (size_t k = 0; k < c.aranyok.size(); ++k) m.push_back(Resz(1, kodok[k], c.aranyok[k]));
    // If this row were counted, "short" would reach 60 + 30 + 10 = 100 and lose its remainder
    // line. In "no split" it is the only row in the file, and the employee must still come out as
    // wholly unsplit.
    m.push_back(Resz(1, "X", 10, 2));   // another relationship of the same employee
    kit::WriteRecords(EvFajl("MSZH05.DTA"), m);
    EXPECT_EQ(Sorok(MszGyujtes(5, false)), c.vart);
  }
  // The share file still holds the last case, so this prints an employee with no split of his own.
  MSZmegosztas(5);
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()).find("-0.00"), std::string::npos);
}

// Shares whose floating-point sum misses 100 by a hair, either way, still make 100 on two
// decimals: no remainder line, neither in the list nor as "-0.00" or "0.00" on the printout.
TEST_F(WorkNumbers, SharesSummingToAHairOffHundredLeaveNoRemainder) {
  struct Eset {
    const char* nev;
    std::vector<double> aranyok;
  };
  // Both lists make 100 on paper: ten times 9.9 plus 1.0, and six times 14.29 (85.74) plus 14.26.
  // Added up as doubles they miss it slightly, so comparing the sum with 100 exactly would produce
  // a false remainder.
  const Eset esetek[] = {
      {"a hair over", {9.9, 9.9, 9.9, 9.9, 9.9, 9.9, 9.9, 9.9, 9.9, 9.9, 1.0}},
      {"a hair under", {14.29, 14.29, 14.29, 14.29, 14.29, 14.29, 14.26}},
  };
  Dolgozok(1);
  for (const Eset& c : esetek) {
    SCOPED_TRACE(c.nev);
    std::vector<MSZHtype> m;
    for (size_t k = 0; k < c.aranyok.size(); ++k) m.push_back(Resz(1, "M" + std::to_string(k), c.aranyok[k]));
    kit::WriteRecords(EvFajl("MSZH05.DTA"), m);
    const std::vector<MszSor> v = MszGyujtes(5, false);
    ASSERT_EQ(v.size(), c.aranyok.size());
    // An empty work number marks the remainder line, so none may be empty even when the count is
    // right.
    for (const MszSor& s : v) EXPECT_FALSE(s.munkaszam.empty()) << s.arany;
    MSZmegosztas(5);
    const std::string t = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_EQ(t.find("-0.00"), std::string::npos);
    // The leading space matters: "100.00" and "10.00" also contain "0.00", but with a digit before
    // it.
    EXPECT_EQ(t.find(" 0.00"), std::string::npos);
  }
}

// A relationship belongs to May if it is active and its period touches the month, even for part of
// it. The test writes no shares, so a listed relationship gives one line and the ssz values can be
// compared directly.
TEST_F(WorkNumbers, RelationshipsInForceInTheMonth) {
  std::vector<DOLGOZOKtype> d;
  std::vector<JVtype> j;
  const struct {
    const char* belep;
    const char* kilep;
    bool aktiv;
  } jv[] = {
      {"2010.01.01", "2015.05.15", true},   // 1 left in the month: listed
      {"2015.05.20", kUres.c_str(), true},  // 2 entered in it: listed
      {"2010.01.01", "2015.04.30", true},   // 3 left earlier
      {"2015.06.01", kUres.c_str(), true},  // 4 enters later
      {"2010.01.01", kUres.c_str(), false}, // 5 inactive
  };
  for (int32_t i = 1; i <= 5; ++i) {
    d.push_back(Dolgozo(i, "Dolgozó"));
    JVtype v = Jogviszony(i);
    v.belep = jv[i - 1].belep;
    v.kilep = jv[i - 1].kilep;
    v.aktiv = jv[i - 1].aktiv;
    j.push_back(v);
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  std::vector<int32_t> listazott;
  for (const MszSor& s : MszGyujtes(5, false)) listazott.push_back(s.ssz);
  EXPECT_EQ(listazott, (std::vector<int32_t>{1, 2}));
}

TEST_F(WorkNumbers, GrossByShareAndThePromptMonth) {
  Dolgozok(2);
  // Employee 1 is split 60 + 30, leaving 10 for the remainder line, and employee 2 has no shares:
  // three lines and one make the four expected below.
  kit::WriteRecords(EvFajl("MSZH05.DTA"), std::vector<MSZHtype>{Resz(1, "A", 60), Resz(1, "B", 30)});
  kit::WriteRecords(EvFajl("BERJ05.DTA"), std::vector<BJtype>{Eredmeny(1, 200000), Eredmeny(1, 50001, 0, 2),
                                                              Eredmeny(2, 99999)});
  const std::vector<MszSor> v = MszGyujtes(5, true);
  ASSERT_EQ(v.size(), 4u);
  // The line carries the gross of the whole relationship, summed over both calculations: 200,000 +
  // 50,001. The share is applied only for printing: 60% is 150,000.6, shown as 150'001, 30% is
  // 75,000.3 and the remaining 10% is 25,000.1.
  EXPECT_DOUBLE_EQ(v[0].brutto, 250001);
  MSZberek(5);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("       A  60.00      150'001"), std::string::npos) << t;
  EXPECT_NE(t.find("       B  30.00       75'000"), std::string::npos) << t;
  EXPECT_NE(t.find("          10.00       25'000"), std::string::npos) << t;
  EXPECT_NE(t.find("         100.00       99'999"), std::string::npos) << t;

  // The prompt item: month 00, everybody in force with the whole share, and no month file made.
  const auto elotte = std::distance(std::filesystem::directory_iterator(EvUtvonal()), {});
  const std::vector<MszSor> n = MszGyujtes(0, true);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_DOUBLE_EQ(n[0].arany, 100);
  EXPECT_DOUBLE_EQ(n[0].brutto, 0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(EvUtvonal()), {}), elotte);
}

// The limit counts lines, and here each employee gives one. The exact limit has to be tried first,
// while the message list is still empty; one employee more keeps the size at the limit but brings
// the message.
TEST_F(WorkNumbers, NoMoreLinesThanTheLimit) {
  Dolgozok(static_cast<int>(kMszMaxSor));
  EXPECT_EQ(MszGyujtes(5, false).size(), kMszMaxSor);
  EXPECT_TRUE(ui::headless::Messages().empty()) << "exactly the limit leaves nothing out";
  Dolgozok(static_cast<int>(kMszMaxSor) + 1);
  EXPECT_EQ(MszGyujtes(5, false).size(), kMszMaxSor);
  EXPECT_TRUE(ui::headless::WasShownContaining("Ez a rendszer nem képes 5000 jogviszonynál többet kezelni."));
}

TEST_F(WorkNumbers, MonthDialogOffersThePreviousMonth) {
  struct Eset {
    const char* datum;
    int vart;
  } esetek[] = {{"2015.07.08", 6}, {"2015.01.15", 0}};
  // Today stays fixed in June, which would preset 5, so the results 6 and 0 show that the dialog
  // follows MunkaDatum. In January it does not go back to December but stays on item 0, and OK
  // accepts that too.
  for (const Eset& c : esetek) {
    MunkaDatum = c.datum;
    // The handler must be registered before ShowModal, which runs it while the dialog is open; its
    // click on OK is what ends the modal call.
    ui::headless::OnShow<THonapValForm>([&](THonapValForm& f) {
      EXPECT_EQ(f.CBHonap.ItemIndex, c.vart);
      ui::headless::Click(f.RendbenGomb);
    });
    EXPECT_EQ(ui::Ablak<THonapValForm>().ShowModal(), ui::mrOk);
    EXPECT_EQ(ui::Ablak<THonapValForm>().Honap(), c.vart);
  }
  EXPECT_EQ(ui::Ablak<THonapValForm>().Caption, "Hónap választás");
}

TEST_F(WorkNumbers, Printouts) {
  std::vector<DOLGOZOKtype> d{Dolgozo(1, "Kovács"), Dolgozo(2, "Nagy-Szentmiklósi Hajnalka Erzsébet Mária"),
                              Dolgozo(3, "Tóth")};
  std::vector<JVtype> j;
  std::vector<JVMtype> m;
  for (int32_t i = 1; i <= 3; ++i) {
    JVtype v = Jogviszony(i);
    v.aktiv = true;
    v.belep = "2012.03.01";
    v.kilep = kUres;
    j.push_back(v);
    JVMtype b = Munka(i, 1, 0, 40, 8, 1, i == 3 ? "6720" : "1011");
    b.JVMkezd = "2012.03.01";
    b.JVMvege = kUres;
    m.push_back(b);
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
  // The three employees cover the three outcomes: 60 + 40 is complete, 75 leaves a remainder of
  // 25, and the third has no row and stays whole. With the gross below, employee 2's 180,000
  // divides into 135,000 and 45,000.
  kit::WriteRecords(EvFajl("MSZH05.DTA"), std::vector<MSZHtype>{Resz(1, "M-100", 60), Resz(1, "M-200", 40),
                                                                Resz(2, "K-12", 75)});
  kit::WriteRecords(EvFajl("BERJ05.DTA"),
                    std::vector<BJtype>{Eredmeny(1, 312500), Eredmeny(2, 180000), Eredmeny(3, 105000)});
  MSZberek(5);
  // This printout is compared before MSZmegosztas runs, since NyomtatFajlNev() is then read for
  // the next one.
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/munkaszam_brutto.txt",
                                 kit::GoldenText::Utf8));
  MSZmegosztas(5);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "statistics/data/munkaszam_megosztas.txt",
                                 kit::GoldenText::Utf8));
}

// Eighty employees without shares give eighty lines, which must fill more than one page and fit on
// two.
TEST_F(WorkNumbers, LongListPages) {
  Dolgozok(80);
  MSZmegosztas(5);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Oldal:  2"), std::string::npos);
  EXPECT_EQ(t.find("Oldal:  3"), std::string::npos);
}

}  // namespace
