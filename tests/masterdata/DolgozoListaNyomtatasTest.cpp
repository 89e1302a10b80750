/*
 * Prints the simple, the detailed and the configurable employee list from small companies made of
 * record files, and checks the printed text. Ceg() writes employees, relationships and job
 * entries; a test then reads a file, changes some records and writes it back, and Lista() makes
 * the print and returns it as text with readable marks such as <FF> for a page break. The options
 * decide which list is made and what it leaves out. The configurable list has its own fixture,
 * which builds on the first one and only switches that option on.
 */
#include <gtest/gtest.h>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/TDLnyomtForm.h"
#include "masterdata/employees/TDRform.h"

namespace {

class DolgozoListaTest : public kit::TestEnv {
 protected:
  // The preview must close by itself, since no script closes it. The three file objects are bound
  // to this company's files before any list is made.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
    JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
    JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
    MunkaDatum = "2015.06.30";
  }

  // Employees 1..n, each with one relationship and one job entry at workplace `irsz(k)`.
  void Ceg(int n, const std::function<std::string(int)>& irsz = [](int) { return std::string("1011"); }) {
    // The three vectors run in parallel: index k - 1 belongs to employee k in each, which is why
    // tests can change j[1] and mean employee 2.
    std::vector<DOLGOZOKtype> d;
    std::vector<JVtype> j;
    std::vector<JVMtype> m;
    for (int k = 1; k <= n; ++k) {
      DOLGOZOKtype e;
      e.ssz = k;
      e.vez_nev1 = "Dolgozó" + std::to_string(k);
      e.ker_nev1 = "Anna";
      e.tajszam = "123456789";
      // The same digits as the TAJ number but with hyphens, which the simple list is expected to
      // leave out.
      e.torzs_sz = "123-45678-9";
      d.push_back(e);
      JVtype r;
      r.ssz = k;
      r.jvssz = 1;
      r.aktiv = true;
      r.belep = "2015.01.01";
      r.kilep = UresDatum;
      j.push_back(r);
      JVMtype b;
      b.ssz = k;
      b.jvssz = 1;
      b.JVMssz = 1;
      b.JVMkezd = "2015.01.01";
      b.JVMvege = UresDatum;
      b.FEOR = "2511";
      b.mhirsz = irsz(k);
      b.hetiora = 40;
      b.munkakor = "programozó";
      m.push_back(b);
    }
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
  }

  // Works on its own copy of the options and returns the print just made; the next call writes the
  // print file again.
  std::string Lista(DolgozoListaOpciok o) {
    DolgozoListaKeszites(o);
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// Counts overlapping matches too, as the search goes on one byte after each hit: "aa" is found
// twice in "aaa".
int Elofordul(const std::string& t, const std::string& minta) {
  int n = 0;
  for (size_t p = t.find(minta); p != std::string::npos; p = t.find(minta, p + 1)) ++n;
  return n;
}

// Which employees got a main line.
std::vector<int> Sorok(const std::string& t) {
  // Takes "Dolgozó" only when a digit follows, so the word in headings does not count: "Dolgozó64
  // Anna" gives 64. Order and repeats are kept, so an employee with two lines appears twice.
  std::vector<int> v;
  for (size_t p = t.find("Dolgozó"); p != std::string::npos; p = t.find("Dolgozó", p + 1)) {
    const size_t q = p + std::string("Dolgozó").size();
    // The cast is needed because isdigit is undefined for negative values, which the bytes of
    // accented letters can have as plain char.
    if (q < t.size() && isdigit(static_cast<unsigned char>(t[q]))) v.push_back(std::atoi(t.c_str() + q));
  }
  return v;
}

TEST_F(DolgozoListaTest, SimplePageClosesAfter64RelationshipsAndDetailedAfter10) {
  // 70 relationships make 64 + 6 on the simple list, so one page break; at ten to a page the
  // detailed list has seven pages and six breaks, with none after the last full page.
  Ceg(70);
  DolgozoListaOpciok o;
  std::string t = Lista(o);
  EXPECT_EQ(Elofordul(t, "<FF>"), 1);
  EXPECT_EQ(Elofordul(t, "Oldal: 2"), 1);
  // The 64th line closes the first page.
  const size_t ff = t.find("<FF>");
  // Searching backwards from the break finds the line on the first page; the forward search below
  // finds the next one on the second.
  EXPECT_NE(t.rfind("  64   64 Dolgozó64 Anna", ff), std::string::npos);
  EXPECT_NE(t.find("  65   65 Dolgozó65 Anna", ff), std::string::npos);
  EXPECT_EQ(t.find("szűkítve"), std::string::npos);
  // Columns 1-4, 6-9, 11-46, 48-51, 53-62, 64-72, 74-82 (the registration number without its
  // hyphens), 84-93 and 95-104.
  EXPECT_NE(t.find("   1    1 Dolgozó1 Anna" + std::string(23, ' ') + " 2511 " + std::string(10, ' ') +
                   " 123456789 123456789 2015.01.01     .  .  \n"),
            std::string::npos);

  o.reszletes = true;
  t = Lista(o);
  EXPECT_EQ(Elofordul(t, "<FF>"), 6);
  const size_t ff1 = t.find("<FF>");
  EXPECT_NE(t.rfind("Dolgozó10 ", ff1), std::string::npos);
  // Both searches give the same place only if employee 11 does not occur before the first page
  // break.
  EXPECT_EQ(t.find("Dolgozó11 ", 0), t.find("Dolgozó11 ", ff1));
  EXPECT_NE(t.find("40.00 havidíj\n"), std::string::npos);
  // No wage file was written, so the basic wage is reported as not given.
  EXPECT_NE(t.find(" (e) Nincs megadva"), std::string::npos);
}

TEST_F(DolgozoListaTest, FiltersOfTheSimpleList) {
  // The simple list takes the postcode as a beginning: "10" lets 1011, 1093 and 1000 through,
  // while 2100 holds "10" only inside and is left out.
  Ceg(4, [](int k) { return std::string(k == 1 ? "1011" : k == 2 ? "1093" : k == 3 ? "2100" : "1000"); });
  DolgozoListaOpciok o;
  o.irsz = "10";
  EXPECT_EQ(Sorok(Lista(o)), (std::vector<int>{1, 2, 4}));

  // Leaving after the period end prints blank and counts as not left; leaving before its start
  // is never printed.
  auto j = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  // Against the period 2015.01.01 - 2015.06.30: employee 1 leaves after it and stays even with
  // kilepettNelkul, 2 left the day before it, 3 enters after it, and 4 is unchanged. That leaves 1
  // and 4.
  j[0].kilep = "2015.09.30";
  j[1].kilep = "2014.12.31";
  j[1].belep = "2014.01.01";
  j[2].belep = "2015.08.01";
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  // Starts from fresh options, or the postcode filter above would still apply.
  o = {};
  o.kezd = "2015.01.01";
  o.vege = "2015.06.30";
  o.kilepettNelkul = true;
  const std::string t = Lista(o);
  EXPECT_EQ(Sorok(t), (std::vector<int>{1, 4}));
  EXPECT_NE(t.find("A kimutatás szűkítve 2015.01.01 - 2015.06.30 időintervallumra"), std::string::npos);
}

// Data on paper is text: a name, a birth name or a job title holding a page break or the font
// escape (stored before texts were checked where they are written) prints as typed on the simple
// and the detailed list, and the list keeps its pages and sizes: as many page breaks as with
// plain names, no 40-point print.
TEST_F(DolgozoListaTest, ANameHoldingAPageBreakOrTheFontEscapePrintsAsTyped) {
  Ceg(2);
  // As a string this is two backslashes, FONTSIZE=40 and one closing backslash.
  const std::string kesz = "\\\\FONTSIZE=40\\";
  for (bool reszletes : {false, true}) {
    SCOPED_TRACE(reszletes ? "detailed" : "simple");
    // Plain names again: the previous round left its altered records in the files.
    Ceg(2);
    DolgozoListaOpciok o;
    o.reszletes = reszletes;
    Lista(o);
    // The plain print is the measure for the page breaks. It has to be read before the next
    // Lista() writes over the same file.
    const std::string tiszta = kit::ReadText(NyomtatFajlNev());
    auto d = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
    d[0].vez_nev1 = kesz + "Kovács";
    d[0].avez_nev = "Szabó\x0C";
    d[1].vez_nev1 = "Nagy\x0C";
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
    auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
    m[1].munkakor = "Eladó\x0C" + kesz;
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
    const std::string t = Lista(o);
    const std::string nyers = kit::ReadText(NyomtatFajlNev());
    EXPECT_EQ(Elofordul(nyers, "\x0C"), Elofordul(tiszta, "\x0C"));
    EXPECT_EQ(t.find("<40pt>"), std::string::npos) << t;
    EXPECT_NE(t.find(kesz + "Kovács Anna"), std::string::npos) << t;
    // The page break character leaves nothing between the family name and the first name.
    EXPECT_NE(t.find("Nagy Anna"), std::string::npos) << t;
    // The texts in avez_nev and munkakor are looked for on the detailed list only.
    if (reszletes) {
      EXPECT_NE(t.find("Szabó"), std::string::npos) << t;
      EXPECT_NE(t.find("Eladó" + kesz), std::string::npos) << t;
    }
  }
}

TEST_F(DolgozoListaTest, TheEmployeeListsPrintButtonOpensTheDetailedListAndTheSharedFileStaysAsItWas) {
  Ceg(3);
  // The shared job-entry file out of order: the list sorts its own copy only.
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  std::swap(m[0], m[2]);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
  const auto elotte = kit::ReadBytes(EvFajl("JOGVMUNK.DTA"));
  // Registered before the list's print button is fired below, which opens this window.
  ui::headless::OnShow<TDLnyomtForm>([](TDLnyomtForm& f) {
    EXPECT_TRUE(f.RBreszletes.Checked);
    EXPECT_EQ(f.EKezd.Text, "0000.00.00");
    // Setting the text does not count as typing here, so the change handler is fired by hand; it
    // then brings the end date up to the start date.
    f.EKezd.Text = "2015.01.01";
    f.Fire([&f] { f.EKezdChange(); });
    EXPECT_EQ(f.EVege.Text, "2015.01.01");
    f.EVege.Text = "2015.12.31";
    f.Fire([&f] { f.NyomtatGombClick(); });
    // Printing leaves the window open, so it is closed separately.
    f.Fire([&f] { f.MegseGombClick(); });
  });
  auto& dr = ui::Ablak<TDRform>();
  EXPECT_TRUE(dr.NyomtatGomb.Enabled);
  dr.Fire([&dr] { dr.NyomtatGombClick(); });
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  // In the order of the employees, although the job entries lie in the file as 3, 2, 1.
  EXPECT_EQ(Sorok(t), (std::vector<int>{1, 2, 3}));
  EXPECT_NE(t.find(" (a) "), std::string::npos);
  EXPECT_EQ(kit::ReadBytes(EvFajl("JOGVMUNK.DTA")), elotte);
}

// The list reads each relationship's employee, job entries and standing items where they lie:
// an employee's relationships apart from each other, a relationship whose employee is gone, and
// items of other entries or later in the file must each still find what reading every file whole
// found.
TEST_F(DolgozoListaTest, DetailedListFindsEachRelationshipsOwnEmployeeEntryAndFirstBasicWage) {
  // These builders fill only the keys and what the list prints, so a wrong match shows up as a
  // wrong job title or amount.
  auto dolgozo = [](int32_t ssz) {
    DOLGOZOKtype d;
    d.ssz = ssz;
    d.vez_nev1 = "Dolgozó" + std::to_string(ssz);
    d.ker_nev1 = "Anna";
    return d;
  };
  auto jogviszony = [](int32_t ssz, int32_t jvssz) {
    JVtype r;
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.aktiv = true;
    r.belep = "2015.01.01";
    r.kilep = UresDatum;
    return r;
  };
  auto bejegyzes = [](int32_t ssz, int32_t jvssz, const std::string& munkakor) {
    JVMtype b;
    b.ssz = ssz;
    b.jvssz = jvssz;
    b.JVMssz = 1;
    b.JVMkezd = "2015.01.01";
    b.JVMvege = UresDatum;
    b.munkakor = munkakor;
    return b;
  };
  auto tetel = [](int32_t ssz, int32_t jvssz, int32_t jvm, const std::string& kod, double erteke) {
    JRtype t;
    t.ssz = ssz;
    t.jvssz = jvssz;
    t.JVMssz = jvm;
    t.kod = kod;
    t.erteke = erteke;
    return t;
  };
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo(2), dolgozo(1)});
  // The relationships of employees 2 and 1 alternate, and 9 has no employee record. The expected
  // main lines follow this order: 2, 1, 2, 1.
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jogviszony(2, 1), jogviszony(1, 1), jogviszony(2, 2),
                                                               jogviszony(9, 1), jogviszony(1, 2)});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"),
                    std::vector<JVMtype>{bejegyzes(9, 1, "gazdátlan"), bejegyzes(2, 1, "kettő egy"),
                                         bejegyzes(1, 1, "egy egy"), bejegyzes(2, 2, "kettő kettő"),
                                         bejegyzes(1, 2, "egy kettő")});
  // The first fitting item wins: relationship 2/2 takes 300000 and not the later 999. The 555
  // belongs to job entry 2 while the relationship has only entry 1, code 9999 is no basic wage,
  // and the 777 belongs to the missing employee, so these three give no amount.
  kit::WriteRecords(EvFajl("BERTABLA.DTA"),
                    std::vector<JRtype>{tetel(2, 2, 1, "1201", 300000), tetel(2, 1, 1, "1101", 100000),
                                        tetel(2, 2, 1, "1101", 999), tetel(1, 1, 2, "1101", 555),
                                        tetel(1, 2, 1, "9999", 1), tetel(9, 1, 1, "1101", 777)});
  DolgozoListaOpciok o;
  o.reszletes = true;
  const std::string t = Lista(o);
  EXPECT_EQ(Sorok(t), (std::vector<int>{2, 1, 2, 1}));
  // The job title and the basic wage of each relationship, in the order of the relationships.
  std::vector<std::string> munkakorok, berek;
  // The job title starts five characters after the start of the mark; the heading bears the same
  // mark and is passed over by its first letters, "Munk" here and "Brut" for the wage below.
  for (size_t p = t.find(" (d) "); p != std::string::npos; p = t.find(" (d) ", p + 1))
    if (t.compare(p + 5, 4, "Munk") != 0) munkakorok.push_back(Levag(t.substr(p + 5, 30)));
  for (size_t p = t.find(" (e) "); p != std::string::npos; p = t.find(" (e) ", p + 1))
    if (t.compare(p + 5, 4, "Brut") != 0) berek.push_back(t.substr(p + 5, t.find('\n', p) - p - 5));
  // The relationship without an employee still has its place in the list, with an empty job title
  // and no wage.
  EXPECT_EQ(munkakorok, (std::vector<std::string>{"kettő egy", "egy egy", "kettő kettő", "", "egy kettő"}));
  const std::string nincs = "Nincs megadva";
  EXPECT_EQ(berek, (std::vector<std::string>{SzamFormaz(13, 2, 100000) + " Ft", nincs,
                                             SzamFormaz(13, 2, 300000) + " Ft", nincs, nincs}));
}

}  // namespace

namespace {

// Adds only the configurable form of the list; the company and the printing come from the base
// fixture.
class EgyediListaTest : public DolgozoListaTest {
 protected:
  std::string Egyedi(DolgozoListaOpciok o) {
    o.egyedi = true;
    return Lista(o);
  }
};

TEST_F(EgyediListaTest, BlocksAreNumberedAsTheHeaderTitlesAndTheBankLineShowsTheFixedAmount) {
  Ceg(2);
  // Employee 1: a second job entry in its relationship and a fixed-amount account.
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  // A copy of employee 1's entry that differs only in its number. This list prints by job entry,
  // so employee 1 gets two main lines and each of its blocks twice.
  JVMtype masodik = m[0];
  masodik.JVMssz = 2;
  m.push_back(masodik);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
  DBtype a;
  a.ssz = 1;
  a.szla = "11111111-22222222";
  a.dev = "HUF";
  a.bnev = "Első Takarék Bank Zártkörűen";
  // Printed as 25'000 Ft; the bank's name beside it is cut to the width left for it.
  a.fixft = 25000;
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {a});
  auto d = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  d[0].isk_vegz = 3;
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);

  DolgozoListaOpciok o;
  o.bank = o.iskvegz = true;
  std::string t = Egyedi(o);
  EXPECT_EQ(Elofordul(t, "( 1) 11111111-22222222 HUF Fix összegű utalás:     25'000 Ft Első Takarék Bank Zá\n"), 2);
  EXPECT_EQ(Elofordul(t, "( 2) Szakiskola\n"), 2);
  EXPECT_EQ(Elofordul(t, "( 2) <b>Nincs beállítva</b>\n"), 1);  // employee 2: no account, still ( 2)
  EXPECT_EQ(Sorok(t), (std::vector<int>{1, 1, 2}));

  // A fund title in the header takes a number: the entries number their blocks alike.
  o.onyp = true;
  t = Egyedi(o);
  EXPECT_NE(t.find("( 1) Bankszámla száma"), std::string::npos);
  EXPECT_NE(t.find("( 2) Kód  Önkéntes nyugdíjpénztár neve"), std::string::npos);
  EXPECT_NE(t.find("( 3) Iskolai végzettége"), std::string::npos);
  EXPECT_EQ(Elofordul(t, "( 3) Szakiskola\n"), 2);
}

TEST_F(EgyediListaTest, PostcodeMustMatchWholeAndAMissingRelationshipGivesDefaults) {
  Ceg(2, [](int k) { return std::string(k == 1 ? "1011" : "1093"); });
  DolgozoListaOpciok o;
  // Enough for the simple list, but here a part of a postcode matches nobody.
  o.irsz = "10";
  EXPECT_EQ(Sorok(Egyedi(o)), std::vector<int>{});
  o.irsz = "1011";
  EXPECT_EQ(Sorok(Egyedi(o)), std::vector<int>{1});

  // Employee 2's relationship is gone: its entry is read with an empty relationship, not with
  // employee 1's that was read last.
  auto j = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  // A date that no other record has: found exactly once, it shows that employee 2's line did not
  // inherit it.
  j[0].belep = "2015.03.01";
  j.pop_back();
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  o.irsz.clear();
  const std::string t = Egyedi(o);
  EXPECT_EQ(Sorok(t), (std::vector<int>{1, 2}));
  EXPECT_EQ(Elofordul(t, "2015.03.01"), 1);
}

TEST_F(EgyediListaTest, ChildrenTwoToALineAndOnlyTheLastValidEntryOfARunningRelationship) {
  Ceg(1);
  DOLGSZABtype gy;
  gy.ssz = 1;
  gy.gynv[0] = "Anna";
  gy.gyns[0] = "2010.01.01";
  gy.gynv[1] = "Béla";
  gy.gyns[1] = "2012.02.02";
  gy.gynv[2] = "Cili";
  gy.gyns[2] = "2013.03.03";
  // Index 3 stays empty. The children keep their own numbers, so this one prints as (1.5) and the
  // place of (1.4) stays blank beside (1.3).
  gy.gynv[4] = "Dani";
  gy.gyns[4] = "2014.04.04";
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {gy});
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  // Closed before the copy is made, so the new entry must get its empty end date back. It begins
  // the day after this one ends.
  m[0].JVMvege = "2015.03.31";
  JVMtype uj = m[0];
  uj.JVMssz = 2;
  uj.JVMkezd = "2015.04.01";
  uj.JVMvege = UresDatum;
  uj.FEOR = "3141";
  m.push_back(uj);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);

  DolgozoListaOpciok o;
  o.gyermek = true;
  std::string t = Egyedi(o);
  // The left cell is padded to 48 even when nothing stands to its right.
  EXPECT_NE(t.find(BalraIgazit(" (1.1) Anna 2010.01.01", 48) + " (1.2) Béla 2012.02.02\n" +
                   BalraIgazit(" (1.3) Cili 2013.03.03", 48) + "\n" +
                   BalraIgazit(" (1.5) Dani 2014.04.04", 48) + "\n"),
            std::string::npos);
  EXPECT_EQ(Sorok(t), (std::vector<int>{1, 1}));

  // Keeps only the later of the two entries, recognised by its FEOR 3141.
  o.utolsoErv = true;
  t = Egyedi(o);
  EXPECT_EQ(Sorok(t), std::vector<int>{1});
  EXPECT_NE(t.find(" 3141 "), std::string::npos);
}

}  // namespace

namespace {

// The three lists of a small company, kept as reference prints: the simple list of a narrowed
// period, the detailed one over two pages, and the configurable one with every block ticked.
TEST_F(EgyediListaTest, ListsMatchTheirReferencePrints) {
  // Twelve relationships are enough for a second page of the detailed list, which holds ten to a
  // page.
  Ceg(12, [](int k) { return std::string(k % 2 ? "1011" : "1093"); });
  auto d = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  // Employee 1 carries nearly all the optional data and the others none, so the prints show filled
  // and empty blocks side by side.
  d[0].vez_nev3 = "Kiss";
  d[0].ker_nev3 = "Anna";
  d[0].avez_nev = "Tóth";
  d[0].aker_nev = "Mária";
  d[0].szulhely = "Szeged";
  d[0].szulido = "1980.05.06";
  d[0].isk_vegz = 3;
  d[0].csokkszaz = 40;
  d[0].orvFelulv = "2016.01.31";
  d[0].adoazon = "8123456789";
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
  auto j = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  // Leaves inside the period of the first print, so that list shows a real leaving date.
  j[1].kilep = "2015.04.30";
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
  DBtype a;
  a.ssz = 1;
  a.szla = "11111111-22222222";
  a.dev = "HUF";
  a.bnev = "Első Takarék Bank";
  a.szaz = 100;
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {a});
  DOLGSZABtype gy;
  gy.ssz = 1;
  gy.gynv[0] = "Anna";
  gy.gyns[0] = "2010.01.01";
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {gy});
  JRtype alapber;
  alapber.ssz = 1;
  alapber.jvssz = 1;
  alapber.JVMssz = 1;
  alapber.kod = "1101";
  alapber.erteke = 250000;
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {alapber});

  DolgozoListaOpciok o;
  o.kezd = "2015.01.01";
  o.vege = "2015.06.30";
  EXPECT_TRUE(kit::MatchesGolden(Lista(o), "masterdata/data/dolgozo_lista.txt", kit::GoldenText::Utf8));
  o = {};
  o.reszletes = true;
  EXPECT_TRUE(kit::MatchesGolden(Lista(o), "masterdata/data/dolgozo_lista_reszletes.txt", kit::GoldenText::Utf8));
  o = {};
  // Ticks the blocks in one chain. Ticking another one, or changing the company above, changes the
  // print and so calls for a new reference file.
  o.nev = o.allLak = o.bank = o.onyp = o.mnyp = o.brutto = o.szul = o.statusz = o.epenzt = o.munkahely = o.gyermek =
      o.iskvegz = o.cskmkp = true;
  EXPECT_TRUE(kit::MatchesGolden(Egyedi(o), "masterdata/data/dolgozo_lista_egyedi.txt", kit::GoldenText::Utf8));
}

}  // namespace
