// The stored monthly lists: the working-time records with their clean-ups, and the wage-item
// lines with their database check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/domain/BerEredmeny.h"
#include "masterdata/wageitems/TJRlapForm.h"
#include "payroll/results/THJRform.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/worktime/THMItarForm.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

// Each test writes typed records into the year's files, drives a form without a screen, then
// checks the list rows, labels, printout and files it leaves behind. The fixture stores one
// employee, number 12, so rows of other numbers show how a list copes without a master record.
// Month files carry the month in their names, and the tests pick the month by the same number in
// the form's combo box. Answers to dialogs are queued before the click that asks for them.
const std::string kUres = "    .  .  ";

class TaroltListak : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    DOLGOZOKtype d;
    d.ssz = 12;
    d.vez_nev1 = "Kiss";
    d.ker_nev1 = "Anna";
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
  }
  // The day count given is stored as it stands, not derived from the March 2015 grid. Tests
  // therefore use it as a marker: records equal in every key but with 21, 20 or 19 days can be
  // told apart after a clean-up.
  static HMIDtype Munkaido(int32_t ssz, int32_t hanyadik, int32_t munkanap = 21) {
    HMIDtype r;
    r.ssz = ssz;
    r.jvssz = 1;
    r.JVMssz = 1;
    r.hanyadik = hanyadik;
    r.munkanap = munkanap;
    NapokRacsba(r, 2015, 3, 1);
    NapTipusSzamlalas(r);
    return r;
  }
  // The 03 has to agree with the month that NapokRacsba is given and with the index 3 selected in
  // the forms.
  std::string Hmid() { return EvFajl("HMID03.DTA"); }
};

TEST_F(TaroltListak, WorkingTimeListLinesAndCounter) {
  // Employee 40 has no master record, and its last key is 0 where the others count from 1.
  kit::WriteRecords<HMIDtype>(Hmid(), {Munkaido(12, 1), Munkaido(12, 2), Munkaido(40, 0), Munkaido(12, 3),
                                       Munkaido(12, 4)});
  kit::Drive<THMItarForm>([](THMItarForm& f) {
    EXPECT_EQ(f.Lista.Items.Count(), 0);      // January
    EXPECT_EQ(f.TetelLabel.Caption, "0 tétel");
    // The combo box index is the month number itself, with index 0 left for no month chosen.
    h::Select(f.CBHonap, 3);
    ASSERT_EQ(f.Lista.Items.Count(), 5);
    EXPECT_EQ(f.TetelLabel.Caption, "5 tétel");
    // The number in brackets is the record's position in the file, counted from 0.
    EXPECT_EQ(f.Lista.Items[0],
              "  12 Kiss Anna                        1   1   1     31     21     31      0      0      0    [0]");
    EXPECT_EQ(f.Lista.Items[2].substr(0, 36), "  40                                ");  // no such employee
    // The list index starts at 0 but the label counts from 1, so index 2 reads 3/5.
    h::Select(f.Lista, 2);
    EXPECT_EQ(f.TetelLabel.Caption, "3/5 tétel");
    EXPECT_TRUE(f.HibasTorlesGomb.IsEnabled());
    // Without a month nothing is read and no month file is made up.
    h::Select(f.CBHonap, 0);
    EXPECT_EQ(f.Lista.Items.Count(), 0);
    EXPECT_FALSE(f.HibasTorlesGomb.IsEnabled());
    EXPECT_FALSE(f.TobbszorosTorles.IsEnabled());
  });
  // Both the year's file and its local copy are checked, since either could be created by an
  // attempt to read month 0.
  EXPECT_FALSE(kit::Exists(EvFajl("HMID00.DTA")));
  EXPECT_FALSE(kit::Exists(HelyiMasolat(EvFajl("HMID00.DTA"))));
}

// Numbers wider than their columns run on and push the rest right; negative ones keep their sign.
TEST_F(TaroltListak, WorkingTimeListLineOfWideAndNegativeNumbers) {
  HMIDtype sok = Munkaido(12345, 1);
  sok.jvssz = 1234;
  sok.munkanap = -3;
  // Set after the helper has counted the days. Seven digits are one more than the column holds
  // beside its separating space, so the rest of the row moves right by one.
  sok.napszamlalo[szamlalo::KiesoNap] = 1234567;
  // Eleven ordinary records take positions 0 to 10, which puts the wide one at 11 and also covers
  // a two-digit position in the brackets.
  std::vector<HMIDtype> rekordok(11, Munkaido(12, 1));
  rekordok.push_back(sok);
  kit::WriteRecords<HMIDtype>(Hmid(), rekordok);
  kit::Drive<THMItarForm>([](THMItarForm& f) {
    h::Select(f.CBHonap, 3);
    ASSERT_EQ(f.Lista.Items.Count(), 12);
    EXPECT_EQ(f.Lista.Items[10],
              "  12 Kiss Anna                        1   1   1     31     21     31      0      0      0    [10]");
    EXPECT_EQ(f.Lista.Items[11],
              "12345                                1234   1   1     31     -3     31 1234567      0      0    [11]");
  });
}

TEST_F(TaroltListak, ArchivingMovesTheRecordsOfNoCalculation) {
  // The two records whose hanyadik is 0 belong to no calculation and move; the one with 1 stays.
  // The 20 on the last record shows that the archive keeps the file's order.
  kit::WriteRecords<HMIDtype>(Hmid(), {Munkaido(12, 0), Munkaido(12, 1), Munkaido(12, 0, 20)});
  kit::Drive<THMItarForm>([](THMItarForm& f) {
    h::Select(f.CBHonap, 3);
    h::QueueYes();
    h::Click(f.HibasTorlesGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 1);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Az adatok archiválása megtörtént."});
  ASSERT_EQ(kit::ReadRecords<HMIDtype>(Hmid()).size(), 1u);
  const auto tar = kit::ReadRecords<HMIDtype>(EvFajl("THMI03.DTA"));
  ASSERT_EQ(tar.size(), 2u);
  EXPECT_EQ(tar[1].munkanap, 20);
}

TEST_F(TaroltListak, RepeatedRecordsArePrintedAndRemovedWithTheServiceCode) {
  kit::PreviewClosesAtOnce();
  // Three records share the key 12/1/1/1 and differ only in days, so the day count plays no part
  // in what is a repeat. The first stays, two go, and 4 - 2 = 2 remain.
  kit::WriteRecords<HMIDtype>(Hmid(), {Munkaido(12, 1), Munkaido(12, 2), Munkaido(12, 1, 20),
                                       Munkaido(12, 1, 19)});
  // Refused code: the printout stays, the month file does not change.
  kit::Drive<THMItarForm>([](THMItarForm& f) {
    h::Select(f.CBHonap, 3);
    h::QueueYes();
    h::QueueInput("1");
    h::Click(f.TobbszorosTorles);
    EXPECT_EQ(f.Lista.Items.Count(), 4);
  });
  const std::string lista = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(lista.find("Duplikálódott tételek a havi munkaidő adatbázisban"), std::string::npos);
  EXPECT_NE(lista.find("2015 Március"), std::string::npos);
  EXPECT_NE(lista.find("  12 Kiss Anna                        1   1   1     31     20     31"), std::string::npos);
  EXPECT_NE(lista.find("     19     31"), std::string::npos);
  EXPECT_EQ(lista.find("     21     31"), std::string::npos);  // the first of the equal ones stays
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(Hmid()).size(), 4u);

  h::Reset();
  kit::PreviewClosesAtOnce();
  kit::Drive<THMItarForm>([](THMItarForm& f) {
    h::Select(f.CBHonap, 3);
    h::QueueYes();
    // Both settings are stored before the code is worked out and before the click, so they are in
    // place for either use.
    TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
    TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
    h::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
    h::Click(f.TobbszorosTorles);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
  });
  const auto marad = kit::ReadRecords<HMIDtype>(Hmid());
  ASSERT_EQ(marad.size(), 2u);
  // 21 days identifies the first of the three equal records as the one kept.
  EXPECT_EQ(marad[0].munkanap, 21);
  EXPECT_EQ(marad[1].hanyadik, 2);
  const auto tar = kit::ReadRecords<HMIDtype>(EvFajl("HMTR03.DTA"));
  ASSERT_EQ(tar.size(), 2u);
  EXPECT_EQ(tar[0].munkanap, 20);
  EXPECT_EQ(tar[1].munkanap, 19);
}

// --- Stored wage-item lines ---

JRtype Tetel(int32_t ssz, int32_t hanyadik, const std::string& kod, int32_t jvm = 1) {
  JRtype r;
  r.ssz = ssz;
  r.jvssz = 1;
  r.JVMssz = jvm;
  r.hanyadik = hanyadik;
  // Codes are stored padded to eight characters: "1101" gets four spaces, "11561" three. The code
  // must not be longer than eight, because the subtraction is unsigned.
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = "Alapbér";
  r.sz_alap = 250000;
  r.erteke = 250000;
  r.szorzo = 1;
  r.sz_ert = 250000;
  return r;
}

TEST_F(TaroltListak, WageItemLinesOfAMonthOrOfTheYear) {
  kit::WriteRecords<JRtype>(EvFajl("BERD01.DTA"), {Tetel(12, 1, "1101"), Tetel(12, 1, "2201")});
  kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), {Tetel(12, 1, "1101"), Tetel(13, 1, "11561")});
  kit::Drive<THJRform>([](THJRform& f) {
    EXPECT_EQ(f.CBhonap.ItemIndex, 3);       // the working date's month, not yet listed
    EXPECT_EQ(f.Lista.Items.Count(), 0);
    h::Select(f.CBhonap, 3);
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.TetelLabel.Caption, "0/2");
    EXPECT_EQ(f.Lista.Items[0],
              "  12  1   1  1 1101     I Alapbér                        D      250'000   250'000,00 Ft    1,00      250'000"
              "    [0]");
    h::Select(f.Lista, 1);
    EXPECT_EQ(f.TetelLabel.Caption, "2/2");
    // A line is shown in the wage-item window, which cannot store it from here.
    h::OnShow<TJRlapForm>([](TJRlapForm& l) {
      EXPECT_EQ(l.Ekod.Text, "11561");
      EXPECT_FALSE(l.RogzitesGomb.IsEnabled());
      EXPECT_FALSE(l.Ekod.IsEnabled());
      h::Click(l.MegseGomb);
    });
    // The handler above has to be registered first, as it runs while the double click has the
    // window open and closes it with the cancel button.
    h::DblClick(f.Lista);
    // The window object outlives the viewing, so its store button must be enabled again for
    // ordinary use.
    EXPECT_TRUE(ui::Ablak<TJRlapForm>().RogzitesGomb.Enabled);
    h::Select(f.CBhonap, 0);  // the whole year is listed only on Enter
    EXPECT_EQ(f.Lista.Items.Count(), 0);
    // The code filter matches the beginning: "11" takes both 1101 lines and 11561 but leaves out
    // 2201, giving three of the year's four.
    h::Fill(f.Ejogcim, "11");
    h::Press(f.Ejogcim, ui::VK_RETURN);
    ASSERT_EQ(f.Lista.Items.Count(), 3);
    // Counting on from 0 through the January and March lines, 11561 is number 3, although its row
    // in the list is 2 and its place in the March file is 1.
    EXPECT_EQ(SzogletesSzam(f.Lista.Items[2]), 3);
    h::DblClick(f.Lista);  // nothing to show from the whole year
    h::Fill(f.Ejogcim, "");
    h::Fill(f.ESSZ, "13");
    h::Press(f.ESSZ, ui::VK_RETURN);
    EXPECT_EQ(f.Lista.Items.Count(), 1);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TaroltListak, DatabaseCheckTagsEveryFailedCheck) {
  kit::PreviewClosesAtOnce();
  JVtype jv;
  jv.ssz = 12;
  jv.jvssz = 1;
  jv.belep = "2010.01.01";
  jv.kilep = "";  // an empty leaving date is as open as the blank one
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
  JVMtype m;
  m.ssz = 12;
  m.jvssz = 1;
  m.JVMssz = 1;
  m.JVMkezd = "2010.01.01";
  m.JVMvege = kUres;
  // Copied once the shared fields are filled; only the number and the end date differ. Ending on
  // 28 February, it is already over in March.
  JVMtype lejart = m;
  lejart.JVMssz = 2;
  lejart.JVMvege = "2015.02.28";
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {m, lejart});
  BJtype b;
  b.ssz = 12;
  b.jvssz = 1;
  b.JVMssz = 1;
  b.hanyadik = 1;
  BJtype b2 = b;
  b2.JVMssz = 2;
  b2.hanyadik = 2;
  kit::WriteRecords<BJtype>(EvFajl("BERJ03.DTA"), {b, b2});
  HMIDtype h1 = Munkaido(12, 1), h2 = Munkaido(12, 2);
  // Ties the second working-time record to the expired job entry, so the second wage line finds
  // its partners and fails on the date alone.
  h2.JVMssz = 2;
  kit::WriteRecords<HMIDtype>(Hmid(), {h1, h2});
  // The first line is sound, the second points to the expired entry, and the third has hanyadik 5,
  // which no calculation or working-time record carries. That third line gets every tag, even
  // though records for 12/1 and 12/1/1 exist.
  kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), {Tetel(12, 1, "1101"), Tetel(12, 2, "1101", 2), Tetel(12, 5, "1101")});
  kit::Drive<THJRform>([](THJRform& f) { h::Click(f.EllenorzesGomb); });
  const std::string lista = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(lista.find("március      12   1   2   2 Kiss Anna            2010.01.01            2010.01.01 2015.02.28 "
                       "1101     DÁTUM \n"),
            std::string::npos)
      << lista;
  EXPECT_NE(lista.find("1101     BJ HMI DR JV JVM DÁTUM \n"), std::string::npos);
  EXPECT_EQ(lista.find("   1   1 Kiss"), std::string::npos);  // the sound line is not printed
  EXPECT_EQ(lista.find("<FF>"), std::string::npos);  // a page with lines of its own is not closed

  // Only the sound line: the head, and the page closed after the month's last line.
  kit::WriteRecords<JRtype>(EvFajl("BERD03.DTA"), {Tetel(12, 1, "1101")});
  h::Reset();
  kit::PreviewClosesAtOnce();
  kit::Drive<THJRform>([](THJRform& f) { h::Click(f.EllenorzesGomb); });
  const std::string rule(132, '-');
  // The two rules stand directly under each other because no failed line comes between them.
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()),
            "<7pt>Hónap      Dkód Jv. JVM Ssz Dolgozó neve         Belépés    Kilépés    JVM kezd.  JVM vége   Jogcím   "
            "Hiba\n" + rule + "\n" + rule + "\n");
  // The text compared above shows no page break, so the file's raw last byte is read instead.
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()).back(), '\x0c');  // the page break after it
}

}  // namespace
