/*
 * Drives the tax export window, its reminders and the copy-to-companies window without a screen,
 * against record files in a test company. A test collects employees, relationships and monthly
 * results in memory, queues the answers to the dialogs it expects, and then opens the window,
 * which first writes the records to disk. The script run inside the window checks the proposed
 * month, period, list and ticks or clicks the export. Most export tests put a function in place of
 * the real exporter to see what the window hands over. Replaced exporters and copy functions are
 * global, so they have to be taken out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/check/THibaEllForm.h"
#include "payroll/results/Eredmenyek.h"
#include "platform/Encoding.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/exportwindow/AbevJVlista.h"
#include "taxexport/exportwindow/TABEVeForm.h"
#include "taxexport/exportwindow/TM29exportFigyelm.h"
#include "taxexport/exportwindow/TM29figyelm.h"
#include "taxexport/exportwindow/TMasolasForm.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "ui/Headless.h"
#include "ui/Keys.h"

namespace h = ui::headless;
namespace fs = std::filesystem;

namespace {

// The adding functions just collect records in the vectors below, and Nyitas writes them out
// before the window opens. Rows must therefore be added before Nyitas; a second Nyitas writes the
// same set again.
class AbevExportAblak : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.02.10";
    ABEVCONFtype a;
    a.adoszam = "12345678-2-13";
    a.cegnev = "Próba Kft.";
    kit::WriteRecords(EvFajl("ABEVCONF.DTA"), std::vector<ABEVCONFtype>{a});
    // Paths are held in Cp1250 and converted to UTF-8 where std::filesystem takes them.
    // exportUtvonal has no separator at its end but the stored line does, so the tests add "/"
    // when they compare.
    exportUtvonal = root + "/EXPORT";
    fs::create_directories(platform::Cp1250ToUtf8(exportUtvonal));
    kit::WriteText(HelyiCegUtvonal() + "/ABEVUTV.TXT", exportUtvonal + "/\r\n");
  }
  void TearDown() override {
    // An empty function takes the replacement out. The replacements capture local variables of
    // their test by reference, so one left in place would point to variables that no longer exist.
    for (AbevForma f : {AbevForma::N1508, AbevForma::M29}) AbevExportorHelyettes(f, {});
    kit::TestEnv::TearDown();
  }

  void Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker) {
    DOLGOZOKtype d;
    d.ssz = ssz;
    d.vez_nev1 = vez;
    d.ker_nev1 = ker;
    dolgozok.push_back(d);
  }
  // Adds an open-ended relationship, with blank dates for leaving and for its own period, together
  // with a job entry valid from the start of the year. The list takes the occupation code 4121 and
  // the job title from that entry.
  void Jogviszony(int32_t ssz, int32_t jvssz, int32_t jelleg, const std::string& belep = "2015.01.05") {
    JVtype j;
    j.ssz = ssz;
    j.jvssz = jvssz;
    j.jelleg = jelleg;
    j.belep = belep;
    j.kilep = j.JVkezd = j.JVvege = "    .  .  ";
    jogviszonyok.push_back(j);
    JVMtype m;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.JVMssz = 1;
    m.JVMkezd = "2015.01.01";
    m.JVMvege = "    .  .  ";
    m.FEOR = "4121";
    m.munkakor = "Könyvelő";
    munkak.push_back(m);
  }
  void Eredmeny(int honap, int32_t ssz, int32_t jvssz, int32_t efjell = 0, const std::string& kezd = "",
                const std::string& vege = "") {
    BJtype r;
    // The defaults go in first, so that they cannot overwrite the fields set below.
    BJalapertek(r);
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.efjell = efjell;
    r.efkezd = kezd;
    r.efvege = vege;
    eredmenyek[honap].push_back(r);
  }
  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    // A month gets a result file here only if Eredmeny was called for it.
    for (auto& [ho, v] : eredmenyek) kit::WriteRecords(BERJutvonal(ho), v);
  }
  // Opens the window for `nyomtatvany` and runs `script` in it.
  void Nyitas(const std::string& nyomtatvany, std::function<void(TABEVeForm&)> script) {
    Iras();
    // The window object is shared between openings, so the form to export has to be set on it
    // before Drive shows it.
    ui::Ablak<TABEVeForm>().nyomtatvany = nyomtatvany;
    kit::Drive<TABEVeForm>(std::move(script));
  }
  static std::vector<std::string> Sorok(const TABEVeForm& f) {
    std::vector<std::string> v;
    for (int i = 0; i < f.JVlista.Items.Count(); ++i) v.push_back(f.JVlista.Items[i]);
    return v;
  }

  std::string exportUtvonal;
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  // Calculation results by month number; the key chooses the file that Iras writes.
  std::map<int, std::vector<BJtype>> eredmenyek;
};

TEST_F(AbevExportAblak, Return1508InFebruaryProposesJanuaryAndTicksWhoWasPaid) {
  Dolgozo(1, "Kovács", "Anna");
  Dolgozo(2, "Nagy", "Béla");
  Jogviszony(1, 1, 0);
  Jogviszony(2, 1, 0);
  Jogviszony(2, 2, 7);  // a sole trader belongs to 1558
  // The one January result belongs to Nagy's first relationship, so his line comes up ticked,
  // while Kovács is listed without a tick.
  Eredmeny(1, 2, 1);
  // The handler is registered before Nyitas because the reminder comes up while the window is
  // opening. Enter in the edit box submits the answer.
  h::OnShow<TM29figyelm>([](TM29figyelm& m) {
    h::Fill(m.Edit1, "igen");
    h::Press(m.Edit1, ui::VK_RETURN);
  });
  Nyitas("1508 járulék bevallás", [](TABEVeForm& f) {
    EXPECT_EQ(f.Caption, "ÁNYK export átadás - 1508 járulék bevallás");
    // The working date 2015.02.10 proposes the month before it. Item numbers equal month numbers,
    // so 1 is January, and the period runs from its first day to its last.
    EXPECT_EQ(f.CBhonap.ItemIndex, 1);
    EXPECT_EQ(f.Ekezd.Text, "2015.01.01");
    EXPECT_EQ(f.Evege.Text, "2015.01.31");
    ASSERT_EQ(f.JVlista.Items.Count(), 2);
    // Texts lose their leading blanks before they are cut to their column, blank dates too.
    EXPECT_EQ(f.JVlista.Items[0],
              "   1    1 Kovács Anna               4121     Könyvelő             2015.01.05 .  .       .  .       "
              ".  .       Főfoglalkozású munka ");
    // The tail is kept apart from the visible text: the comparison above covers the whole line and
    // does not contain it.
    EXPECT_EQ(f.JVlista.Items.Tail(0), "[0]");
    EXPECT_FALSE(f.JVlista.Checked(0));
    EXPECT_TRUE(f.JVlista.Checked(1));
    EXPECT_TRUE(f.ExportGomb.Enabled);
    EXPECT_FALSE(f.CBjvOsszevon.Visible);
  });
  EXPECT_TRUE(kit::Exists(M29figyelmUtvonal()));
  EXPECT_EQ(kit::ReadText(M29figyelmUtvonal()), "2015.02.10 10:00:00\r\n");
  EXPECT_TRUE(kit::AllAnswered()) << kit::ShownLog();

  // Confirmed once, never asked again in the company year.
  Nyitas("1508 járulék bevallás", [](TABEVeForm& f) { EXPECT_TRUE(f.ExportGomb.Enabled); });
  // No handler was registered for the second opening, so nothing was prepared to answer a repeated
  // reminder.
  EXPECT_TRUE(kit::AllAnswered()) << kit::ShownLog();
}

TEST_F(AbevExportAblak, TheTaxationModeReminderConfirmsOnlyOnYes) {
  struct Case {
    const char* valasz;
    bool igen;
  } cases[] = {{"igen", true}, {"Igen", true}, {"Nem", false}, {"i", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.valasz);
    // Each case has to start unconfirmed. The file left by an accepted "igen" would otherwise keep
    // the reminder from appearing in the next case.
    fs::remove(platform::Cp1250ToUtf8(M29figyelmUtvonal()));
    h::OnShow<TM29figyelm>([&](TM29figyelm& m) {
      // The box is filled with "Nem" beforehand, so pressing Enter without typing does not
      // confirm.
      EXPECT_EQ(m.Edit1.Text, "Nem");
      h::Fill(m.Edit1, c.valasz);
      h::Press(m.Edit1, ui::VK_RETURN);
    });
    // A refusal does not keep the window from opening; it leaves the export button disabled and
    // writes no confirmation file.
    Nyitas("1558 járulék bevallás", [&](TABEVeForm& f) { EXPECT_EQ(f.ExportGomb.Enabled, c.igen); });
    EXPECT_EQ(kit::Exists(M29figyelmUtvonal()), c.igen);
  }
}

TEST_F(AbevExportAblak, DecemberOnceThePastYearIsOver) {
  MunkaDatum = "2016.01.05";
  Nyitas("1508 járulék bevallás", [](TABEVeForm& f) {
    // The data year is 2015 and the working date is already in 2016, so the month before it is
    // December of the data year.
    EXPECT_EQ(f.CBhonap.ItemIndex, 12);
    EXPECT_EQ(f.Ekezd.Text, "2015.12.01");
    EXPECT_EQ(f.Evege.Text, "2015.12.31");
  });
}

TEST_F(AbevExportAblak, MergedRelationshipsGiveOneCertificateLine) {
  MunkaDatum = "2016.01.05";
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 0);
  Jogviszony(1, 2, 0, "2015.03.01");
  Jogviszony(1, 3, 0, "2015.06.01");
  Nyitas("15M30 igazolás", [](TABEVeForm& f) {
    EXPECT_FALSE(f.CBhonap.Enabled);
    EXPECT_TRUE(f.CBegyszLevonassal.Checked);
    EXPECT_TRUE(f.CBkellJKedv.Checked);
    EXPECT_EQ(f.JVlista.Items.Count(), 3);
    h::Check(f.CBjvOsszevon, true);
    ASSERT_EQ(f.JVlista.Items.Count(), 1);
    // Employee 1 with relationship number 0: the merged line stands for all three relationships,
    // so it carries none of their numbers.
    EXPECT_EQ(f.JVlista.Items[0].substr(0, 9), "   1    0");
  });
  // The month-less form has its own empty month files.
  EXPECT_TRUE(kit::Exists(EvFajl("BERJ00.DTA")));
  EXPECT_TRUE(kit::Exists(EvFajl("BERD00.DTA")));
}

TEST_F(AbevExportAblak, SimplifiedEmploymentIsListedOncePerPayment) {
  MunkaDatum = "2015.03.20";
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 47);
  Jogviszony(1, 2, 0);
  // The lines come from the payments: two results on relationship 1 give two lines. The days "02"
  // to "02" and "16" to "17" are completed with the year and month to 2015.03.02 and 2015.03.16 to
  // 2015.03.17. Relationship 2, of kind 0, is not listed.
  Eredmeny(3, 1, 1, 3, "02", "02");  // kind 3 of the list: casual work
  Eredmeny(3, 1, 1, 3, "16", "17");
  Nyitas("15T1042 bejelentés", [](TABEVeForm& f) {
    EXPECT_EQ(f.CBhonap.ItemIndex, 3);  // the working month
    const auto s = Sorok(f);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].substr(0, 87), "   1    1 Kovács Anna                        06 Alkalmi munka     2015.03.02 2015.03.02");
    EXPECT_NE(s[1].find("2015.03.16 2015.03.17"), std::string::npos);
  });
}

// Hungarian order: "Ábrahám" beside the A names, not after "Zöld".
TEST_F(AbevExportAblak, NamesSortInHungarianOrder) {
  // The employees are numbered out of name order, so a list left in the order of the records would
  // fail as well.
  Dolgozo(1, "Ábrahám", "Éva");
  Dolgozo(2, "Zöld", "Ede");
  Dolgozo(3, "Bartók", "Béla");
  for (int32_t i : {1, 2, 3}) Jogviszony(i, 1, 0);
  Nyitas("15T1041 bejelentés", [](TABEVeForm& f) {
    const auto s = Sorok(f);
    ASSERT_EQ(s.size(), 3u);
    // The name starts at position 10. The lengths count one byte for each letter, accented ones
    // too: "Ábrahám" is 7.
    EXPECT_EQ(s[0].substr(10, 7), "Ábrahám");
    EXPECT_EQ(s[1].substr(10, 6), "Bartók");
    EXPECT_EQ(s[2].substr(10, 4), "Zöld");
    EXPECT_FALSE(f.CBhonap.Enabled);
  });
}

TEST_F(AbevExportAblak, ASoleTradersPeriodStartsOnEntry) {
  MunkaDatum = "2015.04.10";
  Dolgozo(1, "Kovács", "Anna");
  // The working date proposes March. Entry on the 10th moves the start from 2015.03.01 to
  // 2015.03.10, while the end stays on the last day of the month, and the window tells the user
  // about the change.
  Jogviszony(1, 1, 22, "2015.03.10");
  Nyitas("1558 járulék bevallás", [](TABEVeForm& f) {
    EXPECT_EQ(f.Ekezd.Text, "2015.03.10");
    EXPECT_EQ(f.Evege.Text, "2015.03.31");
    // The line is ticked although no calculation result was written for it.
    EXPECT_TRUE(f.JVlista.Checked(0));
  });
  EXPECT_TRUE(h::WasShown("Az időszak kezdete/vége változott. Kérem ellenőrizze!"));
}

TEST_F(AbevExportAblak, TypingSearchesTheListAnywhere) {
  Dolgozo(1, "Almás", "Péter");
  Dolgozo(2, "Bokor", "Vilma");
  Dolgozo(3, "Csókás", "Kovács");
  for (int32_t i : {1, 2, 3}) Jogviszony(i, 1, 0);
  Nyitas("15T1041 bejelentés", [](TABEVeForm& f) {
    // The match ignores case and may be anywhere in the line: "kov" is found in the third
    // employee's given name. "Bokor" has "kor" but not "kov", so the second line is passed over.
    h::Type(f.JVlista, "kov");
    EXPECT_EQ(f.JVlista.ItemIndex, 2);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: kov");
    h::Type(f.JVlista, "q");  // no line holds "KOVQ": nothing changes
    EXPECT_EQ(f.JVlista.ItemIndex, 2);
    EXPECT_EQ(f.JVlabel.Caption, "3/3 tétel");
  });
}

TEST_F(AbevExportAblak, AFolderTypedWithoutSeparatorIsStoredWithOne) {
  Nyitas("15T1041 bejelentés", [&](TABEVeForm& f) {
    h::Fill(f.Eutvonal, exportUtvonal);
    h::Press(f.Eutvonal, ui::VK_TAB);   // the field is left; a leave for "Mégse" would store nothing
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(kit::ReadText(HelyiCegUtvonal() + "/ABEVUTV.TXT"), exportUtvonal + "/\r\n");
  // The window object still exists after closing, so its field can be read here; it must show the
  // same corrected path as the file.
  EXPECT_EQ(ui::Ablak<TABEVeForm>().Eutvonal.Text, exportUtvonal + "/");
}

// A first export on this computer: the window proposes a folder in the home folder without a word
// about missing drives, and the list file for the form filler names the files by real paths.
TEST_F(AbevExportAblak, TheFirstExportGoesToTheProposedHomeFolder) {
  // Removes the path file that SetUp wrote, so the window has no stored folder to start from.
  fs::remove(platform::Cp1250ToUtf8(HelyiCegUtvonal() + "/ABEVUTV.TXT"));
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 0);
  Eredmeny(2, 1, 1);
  MunkaDatum = "2015.03.10";
  std::string olvasasiMappa;
  // This replacement builds the import list with the real ImportListak, so the file checked below
  // comes from the same code an exporter uses. The reading folder is copied out because it is
  // compared after the window has closed.
  AbevExportorHelyettes(AbevForma::N1508, [&](ExportKornyezet& k, const AbevValasztas&) {
    olvasasiMappa = k.EOlvUtv;
    ImportListak l;
    l.Kezdes(k, "IMPLIST_februar.TXT");
    l.Hozzaad(k, "I1508M0001.IMP");
  });
  Nyitas("1508 járulék bevallás", [&](TABEVeForm& f) {
    EXPECT_EQ(f.Eutvonal.Text, home + "/export/");
    EXPECT_EQ(f.EOlvUtv.Text, home + "/export/");
    // The answer is queued before the click because the question about the data check comes up
    // during it. No means exporting without the check.
    h::QueueNo();
    h::Click(f.ExportGomb);
  });
  EXPECT_TRUE(ui::headless::Messages().empty()) << kit::ShownLog();
  EXPECT_EQ(olvasasiMappa, home + "/export/");
  const std::string lista = kit::ReadText(home + "/export/hozzaadas_lista.txt");
  EXPECT_EQ(lista, home + "/export/I1508M0001.IMP\r\n");
  EXPECT_EQ(lista.find('\\'), std::string::npos);
}

// Without the employer's tax number and name no return is written, and the window says which
// are missing instead of reporting an export.
TEST_F(AbevExportAblak, MissingEmployerDataStopTheExportAndAreNamed) {
  // Replaces the complete employer record from SetUp with an empty one.
  kit::WriteRecords(EvFajl("ABEVCONF.DTA"), std::vector<ABEVCONFtype>{ABEVCONFtype{}});
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 0);
  Eredmeny(2, 1, 1);
  MunkaDatum = "2015.03.10";
  int hivas = 0;
  AbevExportorHelyettes(AbevForma::N1508, [&](ExportKornyezet&, const AbevValasztas&) { ++hivas; });
  Nyitas("1508 járulék bevallás", [&](TABEVeForm& f) {
    h::Click(f.ExportGomb);
    // The status list must hold the failure line and nothing else, and the exporter must not have
    // been called at all.
    EXPECT_EQ(f.Lista1.Items.Count(), 1);
    EXPECT_EQ(f.Lista1.Items[0], "Az export nem készült el.");
  });
  EXPECT_EQ(hivas, 0);
  EXPECT_TRUE(h::WasShownContaining(
      "Az export nem készült el: hiányoznak az ÁNYK-hoz szükséges munkáltatói adatok (Adószám, Adózó / Cég neve)"))
      << kit::ShownLog();
  EXPECT_FALSE(h::WasShownContaining("sikeres")) << kit::ShownLog();
}

TEST_F(AbevExportAblak, ExportAsksForTheDataCheckAndHandsTheChoiceToTheExporter) {
  Dolgozo(1, "Kovács", "Anna");
  Jogviszony(1, 1, 0);
  Eredmeny(1, 1, 1);
  // The file stands for a confirmation given earlier; its content does not matter here, and no
  // reminder has to be answered in this test.
  kit::WriteText(M29figyelmUtvonal(), "x");
  int hivas = 0;
  AbevExportorHelyettes(AbevForma::N1508, [&](ExportKornyezet& k, const AbevValasztas& v) {
    ++hivas;
    EXPECT_EQ(k.honap, 1);
    EXPECT_EQ(k.Eutvonal, exportUtvonal + "/");
    EXPECT_EQ(k.EOlvUtv, exportUtvonal + "/");
    EXPECT_EQ(k.szamlalo, 0);
    ASSERT_EQ(v.jvlista.size(), 1u);
    EXPECT_TRUE(v.jvlista[0].jelolt);
    // What the list knew of the line's calculation goes with it: one deleted since stops the export.
    EXPECT_TRUE(v.jvlista[0].szamfejtett);
    EXPECT_FALSE(v.jvlista[0].szamfejtetlen);
    // And the relationship it was made from, which the text (made to read "12") does not decide.
    EXPECT_EQ(v.jvlista[0].szoveg.substr(0, 9), "  12    1");
    EXPECT_EQ(v.jvlista[0].ssz, 1);
    EXPECT_EQ(v.jvlista[0].jvssz, 1);
    EXPECT_EQ(v.jvlista[0].rekord, 0);
    k.Allapot("Exportálva: IMP1508A_januar.IMP");
  });
  // The data check finds an error; the user stops, then goes on.
  h::OnEveryShow<THibaEllForm>([](THibaEllForm& f) {
    // The check opens on the month being exported: item 1 is January.
    EXPECT_EQ(f.CBhonap.ItemIndex, 1);
    h::Click(f.BezarasGomb);
  });
  Nyitas("1508 járulék bevallás", [](TABEVeForm& f) {
    // Changes the text of the line but not the relationship behind it. The text now reads employee
    // 12, and the exporter must still receive employee 1.
    f.JVlista.Items.Set(0, "  12    1 12 Kovács");
    // The first answer starts the data check and the second tells whether to go on despite its
    // findings. Yes and No stop the first export; Yes and Yes let the second one through, so the
    // exporter runs once in two clicks.
    h::QueueYes();
    h::QueueNo();
    h::Click(f.ExportGomb);
    h::QueueYes();
    h::QueueYes();
    h::Click(f.ExportGomb);
    EXPECT_EQ(f.Lista1.Items.Count(), 1);
  });
  EXPECT_EQ(hivas, 1);
}

TEST_F(AbevExportAblak, TheYearlyReturnExportsOnlyAfterTheWarningIsAcknowledged) {
  MunkaDatum = "2016.01.05";
  int hivas = 0;
  AbevExportorHelyettes(AbevForma::M29, [&](ExportKornyezet&, const AbevValasztas&) { ++hivas; });
  // The two handlers are used up in the order they were registered: the first showing is
  // cancelled, the second one ticked and accepted. The exporter may therefore run on the second
  // click only.
  h::OnShow<TM29exportFigyelm>([](TM29exportFigyelm& w) {
    EXPECT_FALSE(w.RendbenGomb.Enabled);
    h::Click(w.MegseGomb);
  });
  h::OnShow<TM29exportFigyelm>([](TM29exportFigyelm& w) {
    h::Check(w.CBok, true);
    EXPECT_TRUE(w.RendbenGomb.Enabled);
    h::Click(w.RendbenGomb);
  });
  Nyitas("15M29 bevallás", [](TABEVeForm& f) {
    // Each export click asks about the data check again, so each needs its own No.
    h::QueueNo();
    h::Click(f.ExportGomb);
    h::QueueNo();
    h::Click(f.ExportGomb);
  });
  EXPECT_EQ(hivas, 1);
}

// The real yearly exporter behind the window: the employer's file is written even with no
// ticked relationship, and the ticks it takes off come back to the window's list.
TEST_F(AbevExportAblak, TheYearlyReturnWindowRunsTheRealExporter) {
  MunkaDatum = "2016.01.05";
  h::OnShow<TM29exportFigyelm>([](TM29exportFigyelm& w) {
    h::Check(w.CBok, true);
    h::Click(w.RendbenGomb);
  });
  // Starts at -1 so that a script that never reached the count cannot pass for a list without
  // ticks.
  int jeloltMaradt = -1;
  Nyitas("15M29 bevallás", [&](TABEVeForm& f) {
    for (int i = 0; i < f.JVlista.Items.Count(); ++i) f.JVlista.SetChecked(i, i == 0);
    h::QueueNo();
    h::Click(f.ExportGomb);
    jeloltMaradt = 0;
    for (int i = 0; i < f.JVlista.Items.Count(); ++i) jeloltMaradt += f.JVlista.Checked(i) ? 1 : 0;
  });
  EXPECT_TRUE(fs::exists(platform::Cp1250ToUtf8(exportUtvonal + "/IMP_15M29A.IMP")));
  EXPECT_EQ(jeloltMaradt, 0);
}

// --- Copy to other companies ---

class MasolasTest : public AbevExportAblak {
 protected:
  // Sets up three companies that differ in their folders: CEG1 is the current one, CEG2 has a
  // program folder and a 2015 year folder, CEG3 gets neither. The company codes are 1 to 3 in the
  // same order, and the access rights below refer to them.
  void Cegek() {
    std::vector<PELTAtype> c(3);
    c[0].konyvt = "CEG1";  // the current company
    c[0].nev = "Első Kft.";
    c[1].konyvt = "CEG2";
    c[1].nev = "Második Kft.";
    c[2].konyvt = "CEG3";  // no sub-folder in the program folder
    c[2].nev = "Harmadik Kft.";
    for (int32_t i = 0; i < 3; ++i) c[static_cast<size_t>(i)].cegkod = i + 1;
    kit::WriteRecords(WFajl("SVX5_CEGEK.DTA"), c);
    fs::create_directories(platform::Cp1250ToUtf8(P + "/CEG2"));
    fs::create_directories(platform::Cp1250ToUtf8(W + "/CEG2/2015"));
  }
};

TEST_F(MasolasTest, TheExportFolderGoesToEveryTickedCompanyButTheCurrentOne) {
  Cegek();
  auto& m = ui::Ablak<TMasolasForm>();
  // mit chooses what is copied: 2 is the export folder, 1 the posting rules. Like the path, it has
  // to be set before the window is shown.
  m.mit = 2;
  m.exportUtvonal = "D:\\ABEV";
  kit::Drive<TMasolasForm>([](TMasolasForm& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 3);
    EXPECT_EQ(f.Lista.Items[1], "CEG2     Második Kft.");
    // All three companies are ticked, yet the message below counts one: the current company is
    // left out, and CEG3 has no program folder to write to.
    h::Click(f.MindenGomb);
    h::QueueYes();
    h::Click(f.MasolasGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Egészen biztosan másolhatom?"));
  });
  EXPECT_TRUE(h::WasShown("A másolás 1 cégbe megtörtént."));
  EXPECT_EQ(kit::ReadText(P + "/CEG2/ABEVUTV.TXT"), "D:\\ABEV\\\r\n");
  // The current company keeps the path from SetUp, although its line was ticked too.
  EXPECT_EQ(kit::ReadText(HelyiCegUtvonal() + "/ABEVUTV.TXT"), exportUtvonal + "/\r\n");
}

TEST_F(MasolasTest, PostingRulesAreCopiedCompanyByCompanyAndAMissingYearFolderIsSkipped) {
  Cegek();
  std::vector<std::string> hivott;
  // Stands in for the real copy and notes which companies it was called for. It returns the number
  // of rules copied, or -1 where the year folder is missing; the window turns -1 into the
  // "kihagyva" line and carries on.
  KontirSzabalyMasolas = [&](const std::string& konyvt) {
    hivott.push_back(konyvt);
    return konyvt == "CEG2" ? 5 : -1;
  };
  auto& m = ui::Ablak<TMasolasForm>();
  m.mit = 1;
  kit::Drive<TMasolasForm>([](TMasolasForm& f) {
    h::Click(f.MindenGomb);
    h::QueueYes();
    h::Click(f.MasolasGomb);
  });
  // Taken out before the test ends, because the function is global and holds a reference to
  // hivott.
  KontirSzabalyMasolas = nullptr;
  EXPECT_EQ(hivott, (std::vector<std::string>{"CEG2", "CEG3"}));
  EXPECT_TRUE(h::WasShown(
      "A másolás nem minden cégbe történt meg.\rCEG2     Második Kft.: 5 szabály\rCEG3     Harmadik Kft.: kihagyva, "
      "nincs évkönyvtára"));
}

// Operator 1 is kept out of CEG3: it is not offered. CEG2 is barred while the window is open: the
// copy skips it. Once he may enter it again the copy goes in and is logged under his name; the
// export folder's copy follows the same rules.
TEST_F(MasolasTest, OnlyCompaniesTheOperatorMayEnterAreOfferedAndWrittenAndTheCopyIsLogged) {
  Cegek();
  BelepesAllapot = 1;
  KezeloNev = "Kiss Anna";
  // Operator 1 loses access to company code 3, which is CEG3, before the window builds its list.
  JogTarolas(1, 3, 0, false);
  std::vector<std::string> hivott;
  KontirSzabalyMasolas = [&](const std::string& konyvt) {
    hivott.push_back(konyvt);
    return 5;
  };
  auto& m = ui::Ablak<TMasolasForm>();
  m.mit = 1;
  // Opens the window, ticks all the companies, runs kozben and only then starts the copy. A right
  // changed in kozben thus falls between the offer and the writing, which shows that access is
  // checked again for each company at the time of copying.
  const auto masolas = [](const std::function<void()>& kozben) {
    kit::Drive<TMasolasForm>([&](TMasolasForm& f) {
      // CEG1 and CEG2 are left. CEG3 must be missing from the list, not just skipped later.
      ASSERT_EQ(f.Lista.Items.Count(), 2);
      EXPECT_EQ(f.Lista.Items[1], "CEG2     Második Kft.");
      h::Click(f.MindenGomb);
      kozben();
      h::QueueYes();
      h::Click(f.MasolasGomb);
    });
  };
  masolas([] { JogTarolas(1, 2, 0, false); });
  EXPECT_TRUE(hivott.empty());
  EXPECT_TRUE(h::WasShown("A másolás nem minden cégbe történt meg.\rCEG2     Második Kft.: kihagyva, nem fér hozzá"));
  EXPECT_FALSE(kit::Naplozva("Kiss Anna: Kontírozási szabályok másolva ide: CEG2"));

  JogTarolas(1, 2, 0, true);
  masolas([] {});
  KontirSzabalyMasolas = nullptr;
  // A single call in two runs: the barred run never reached the copy function, and the permitted
  // one reached it once.
  EXPECT_EQ(hivott, std::vector<std::string>{"CEG2"});
  EXPECT_TRUE(kit::Naplozva("Kiss Anna: Kontírozási szabályok másolva ide: CEG2"));

  m.mit = 2;
  m.exportUtvonal = "D:\\ABEV";
  // The right is withdrawn in the open window again, this time for the export folder. This copy
  // also reports its count, so the message ends with 0 companies and no path file may appear.
  masolas([] { JogTarolas(1, 2, 0, false); });
  EXPECT_TRUE(h::WasShown(
      "A másolás nem minden cégbe történt meg.\rCEG2     Második Kft.: kihagyva, nem fér hozzá\rA másolás 0 cégbe "
      "megtörtént."));
  EXPECT_FALSE(kit::Exists(P + "/CEG2/ABEVUTV.TXT"));
  JogTarolas(1, 2, 0, true);
  // With the right given back, the same copy writes the path with its closing separator and logs
  // it under the operator's name.
  masolas([] {});
  EXPECT_EQ(kit::ReadText(P + "/CEG2/ABEVUTV.TXT"), "D:\\ABEV\\\r\n");
  EXPECT_TRUE(kit::Naplozva("Kiss Anna: ÁNYK útvonal másolva ide: CEG2"));
}

}  // namespace
