/*
 * Checks the group raise, which sets one new base wage for chosen relationships. The list takes
 * active relationships with their wage from the files; the window ticks rows and passes them on,
 * or a test calls BruttoAllitas() directly with pairs of employee and relationship. The raise then
 * rewrites the wage items and, where asked, prints a notice and updates the occupation code. The
 * results are read back from the wage file, the job entries, the print file and the log. The
 * fixture's records are chosen so that a wrong match would show up as a wrong amount.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/groupraise/Beremeles.h"
#include "masterdata/groupraise/TBeremelesForm.h"
#include "ui/CheckListBox.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

// The default kilep is a blank date, which marks the relationship as active; a real date keeps it
// out of the list and out of the raise.
JVtype Jv(int32_t ssz, int32_t jvssz, const std::string& kilep = "    .  .  ") {
  JOGVISZalapertek();
  JVtype j = JOGVISZrek;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.kilep = kilep;
  return j;
}

DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = ker;
  return d;
}

JVMtype Munka(int32_t ssz, int32_t jvssz, int32_t jvmssz, const std::string& feor, const std::string& munkakor) {
  JOGVMUNKalapertek();
  JVMtype m = JOGVMUNKrek;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = jvmssz;
  m.FEOR = feor;
  m.munkakor = munkakor;
  return m;
}

// The name is "Alapbér" whatever the code is, so an item can be picked out as the base wage only
// by its code. That is padded to eight characters and must not be longer.
JRtype Tetel(int32_t ssz, int32_t jvssz, const std::string& kod, double erteke) {
  JRalapertek();
  JRtype r = JRrek;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.JVMssz = 1;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = "Alapbér";
  r.erteke = erteke;
  return r;
}

// Amounts in file order. Comparing the whole list shows not only that the right item changed but
// also that the others did not.
std::vector<double> Ertekek() {
  std::vector<double> v;
  for (const JRtype& r : kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"))) v.push_back(r.erteke);
  return v;
}

class Beremeles : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.nev = "Minta Kft.";
    PELTArek.irsz = "1111";
    PELTArek.varos = "Budapest";
    PELTArek.cim = "Fő utca 1.";
    PELTArek.adosz = "12345678-2-41";
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                    {Dolgozo(1, "Kiss", "Anna"), Dolgozo(2, "Nagy", "Béla"), Dolgozo(3, "Tóth", "Cili")});
    // Employee 2 has two active relationships and employee 3 left on 2015.03.31. Only 1/1 and 2/1
    // get a job entry below, so 2/2 can show what happens without one.
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(1, 1), Jv(2, 1), Jv(2, 2), Jv(3, 1, "2015.03.31")});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"),
                               {Munka(1, 1, 1, "4190", "Ügyintéző"), Munka(2, 1, 1, "7331", "Asztalos")});
    // Relationship 2/1 has both "1101" and "11012". Both begin with 1101, but only the first in
    // the file is the base wage.
    kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"),
                              {Tetel(1, 1, "1101", 150000), Tetel(2, 1, "1101", 150000), Tetel(2, 2, "1101", 180000),
                               Tetel(2, 1, "11012", 60000), Tetel(3, 1, "1101", 150000)});
  }
};

}  // namespace

// Three of the four relationships are listed, in file order, each with its own wage: the last row
// is 2/2 with 180000.
TEST_F(Beremeles, ListShowsActiveRelationshipsWithTheirBaseWage) {
  auto v = BeremelesLista();
  ASSERT_EQ(v.size(), 3u);  // the one who left is not listed
  EXPECT_EQ(v[0].szoveg, "   1    1 Kiss Anna                 Ügyintéző          150'000");
  EXPECT_EQ(v[2].szoveg.substr(0, 9), "   2    2");
  EXPECT_DOUBLE_EQ(v[2].ber, 180000);
}

TEST_F(Beremeles, TickByOldWageWriteTheFirstItemAndPrintTheNotice) {
  kit::PreviewClosesAtOnce();
  kit::Drive<TBeremelesForm>([](TBeremelesForm& f) {
    EXPECT_EQ(f.Label1.Caption, "Kijelölve: 0, össz. dolgozó: 3");
    EXPECT_TRUE(f.CheckBox1.Checked);
    // Both relationships at 150000 are ticked and the one at 180000 is not. Asking for 0 next
    // matches none and clears the ticks, so each request replaces the selection instead of adding
    // to it.
    h::QueueInput("150000");
    h::Click(f.KijelolesGomb);
    EXPECT_TRUE(f.Lista.Checked(0));
    EXPECT_TRUE(f.Lista.Checked(1));
    EXPECT_FALSE(f.Lista.Checked(2));
    EXPECT_EQ(f.Label1.Caption, "Kijelölve: 2, össz. dolgozó: 3");
    h::QueueInput("0");
    h::Click(f.KijelolesGomb);
    EXPECT_EQ(f.Label1.Caption, "Kijelölve: 0, össz. dolgozó: 3");

    h::QueueNo();
    // Ticking the whole list asks first, and a refusal must leave the count at 0. After the later
    // "Igen" the ticks are cleared again, so that a single row, 2/1, goes into the raise.
    h::Click(f.MindetGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Jól meggondoltad? Mindenkinek egyforma lesz a bére?"));
    EXPECT_EQ(f.Label1.Caption, "Kijelölve: 0, össz. dolgozó: 3");
    h::QueueYes();
    h::Click(f.MindetGomb);
    EXPECT_EQ(f.Label1.Caption, "Kijelölve: 3, össz. dolgozó: 3");
    h::Click(f.EgyetsemGomb);
    h::ClickCheck(f.Lista, 1);
    EXPECT_EQ(f.Label1.Caption, "Kijelölve: 1, össz. dolgozó: 3");
    // With no new wage the click ends in a message, so no answer is queued for it. A leftover
    // answer would be used up by the next question.
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("Add meg az új bért, amire változtassam!"));
    h::Fill(f.Ujber, "165000");
    f.EDatum.Text = "2015.07.01";
    h::QueueYes();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Biztosan változtathatom?"));
    EXPECT_TRUE(h::WasShown("Csere végrehajtva."));
    {
      // The write is logged by its own line, and by no second one of the write layer's.
      const auto sorok = kit::NaploSorok();
      const std::string bejegyzes = "Csoportos béremelés: 1 jogviszony, új bér 165000";
      ASSERT_EQ(sorok.size(), 1u);
      // The part before the first ": " is cut off, as it is not fixed by the test. The entry has a
      // colon of its own, so the search must stop at the first one.
      EXPECT_EQ(sorok[0].substr(sorok[0].find(": ") + 2), bejegyzes);
    }
    // After the raise the ticks are gone, so a second click cannot repeat it for the same rows.
    EXPECT_FALSE(f.Lista.Checked(1));
    EXPECT_EQ(f.Label1.Caption, "Kijelölve: 0, össz. dolgozó: 3");
    h::Click(f.BezarasGomb);
  });
  // Only the ticked relationship's first "1101" item changed.
  EXPECT_EQ(Ertekek(), (std::vector<double>{150000, 165000, 180000, 60000, 150000}));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("MUNKASZERZŐDÉS MÓDOSÍTÁS"), std::string::npos) << t;
  EXPECT_NE(t.find("      Név:              <b>Nagy Béla</b>"), std::string::npos) << t;
  // The occupation code is printed at its full eight characters, so the closing tag comes after
  // four blanks.
  EXPECT_NE(t.find("      FEOR száma :      <b>7331    </b>  Munkaköre: <b>Asztalos"), std::string::npos) << t;
  EXPECT_NE(t.find("2015.07.01 napjától  változatlan  munkakörben"), std::string::npos) << t;
  EXPECT_NE(t.find("165'000 Ft-ra módosítja."), std::string::npos) << t;
  // The notice is dated with the working date, while the raise takes effect on the date typed into
  // the window.
  EXPECT_NE(t.find("      Kelt: Budapest, " + MunkaDatum), std::string::npos) << t;
  EXPECT_TRUE(kit::AllAnswered());
}

// The list pads a code to four characters but never cuts it: the ticked line of employee 12345
// raises his wage, not employee 1234's. The line is known by the relationship it was made from:
// its text made to start with 1234's codes ("1234    5 12 Kovács") still raises 12345's.
TEST_F(Beremeles, AnEmployeeCodeOfFiveDigitsRaisesItsOwnWage) {
  for (const char* szoveg : {"", "1234    5 12 Kovács"}) {
    SCOPED_TRACE(szoveg);
    // The files are written anew in each pass, because the first pass has already raised the wage
    // and would hide a failure in the second.
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1234, "Kiss", "Anna"), Dolgozo(12345, "Nagy", "Béla")});
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(1234, 5), Jv(12345, 1)});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"),
                               {Munka(1234, 5, 1, "4190", "Ügyintéző"), Munka(12345, 1, 1, "7331", "Asztalos")});
    kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {Tetel(1234, 5, "1101", 150000), Tetel(12345, 1, "1101", 150000)});
    kit::PreviewClosesAtOnce();
    kit::Drive<TBeremelesForm>([szoveg = std::string(szoveg)](TBeremelesForm& f) {
      ASSERT_EQ(f.Lista.Items.Count(), 2);
      EXPECT_EQ(f.Lista.Items[1].substr(0, 11), "12345    1 ");
      // Changes only the text shown in row 1, not what the row stands for. The raise must not read
      // the codes back out of the text.
      if (!szoveg.empty()) f.Lista.Items.Set(1, szoveg);
      h::ClickCheck(f.Lista, 1);
      h::Fill(f.Ujber, "165000");
      f.CheckBox1.Checked = false;
      h::QueueYes();
      h::Click(f.RogzitesGomb);
      EXPECT_TRUE(h::WasShown("Csere végrehajtva."));
      h::Click(f.BezarasGomb);
    });
    EXPECT_EQ(Ertekek(), (std::vector<double>{150000, 165000}));
  }
}

// The base wage is the first item whose code begins with "1101"; items that only contain it, or
// begin with another code, keep their amounts.
TEST_F(Beremeles, OnlyTheFirstItemBeginningWith1101Changes) {
  // "1102" stands before the base wage and "21101" contains 1101 further in, so neither position
  // nor a plain search finds the right item. Of the two "1101" items only the earlier goes from
  // 150000 to 165000, and the later keeps 155000.
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {Tetel(1, 1, "1102", 90000), Tetel(1, 1, "21101", 70000),
                                                     Tetel(1, 1, "1101", 150000), Tetel(1, 1, "1101", 155000),
                                                     Tetel(2, 1, "1101", 120000)});
  // The list must show the same item that the raise will change, or the clerk would choose by one
  // wage and alter another.
  EXPECT_DOUBLE_EQ(BeremelesLista()[0].ber, 150000);
  BeremelesOpciok o;
  o.ujber = 165000;
  BruttoAllitas({{1, 1}}, o);
  EXPECT_EQ(Ertekek(), (std::vector<double>{90000, 70000, 165000, 155000, 120000}));
}

TEST_F(Beremeles, OccupationCodeUpdateAndRelationshipsWithoutEntryOrItem) {
  FEORtype f;
  f.regikod = "4190    ";
  f.ujkod = "4191";
  kit::WriteRecords<FEORtype>(WFajl("FEORTABL.DTA"), {f});
  // Kept for comparison: the entry of 2/1 is not part of the raise below and must come out with
  // the same code.
  const auto munkaElotte = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  BeremelesOpciok o;
  o.ujber = 200000;
  o.ertesito = true;
  o.feorCsere = true;
  o.hatalyba = o.kelt = "2015.07.01";
  // Relationship 2/2 has no job entry: no entry is written for it.
  EXPECT_EQ(BruttoAllitas({{1, 1}, {2, 2}, {3, 1}}, o), 2);
  auto m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
  // Still two entries, so none was made up for 2/2. Only 1/1's code is changed, from 4190 to 4191
  // by the table.
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].FEOR, "4191");
  EXPECT_EQ(m[1].FEOR, munkaElotte[1].FEOR);
  // The relationship with a leaving date is never changed.
  EXPECT_EQ(Ertekek(), (std::vector<double>{200000, 150000, 200000, 60000, 150000}));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("      Régi FEOR száma:  <b>4190    </b>"), std::string::npos) << t;
  EXPECT_NE(t.find("      Új FEOR száma:    <b>4191    </b>"), std::string::npos) << t;
}
