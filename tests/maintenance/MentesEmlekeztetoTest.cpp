/*
 * Tests the reminder that asks for a fresh backup, the backup right that guards the backup window,
 * a dated promotional notice, and a small dialog that takes a pair of file names. The fixture
 * builds a company for 2015 and sets the working date in a global, and the code under test
 * compares that date with the timestamp of the company's package file. Windows are scripted:
 * answers and handlers are queued first, then a window is driven through its buttons, and the
 * texts, windows and messages it left are compared.
 */
#include <gtest/gtest.h>
#include <sys/time.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "core/company/Kezelok.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/backup/MentesEmlekezteto.h"
#include "maintenance/backupform/TAkciosForm.h"
#include "maintenance/backupform/TJRkonvForm.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/backupform/TMentFigyForm.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace os = platform::os;

namespace {

class MentesEmlekeztetoTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    AdatEv = "2015";
    MunkaDatum = "2015.03.10";
  }
  // CSOMAG.DCF made at noon of the given day.
  void Csomag(int ev, int ho, int nap) {
    // One byte is enough, because these tests look at the package's timestamp and never unpack it.
    kit::WriteBytes(CegFajl("CSOMAG.DCF"), {1});
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so February 2015 is stored as 115 and 1.
    t.tm_year = ev - 1900;
    t.tm_mon = ho - 1;
    t.tm_mday = nap;
    t.tm_hour = 12;
    // With -1 mktime works out daylight saving itself, so the file time stays local noon in summer
    // and winter alike.
    t.tm_isdst = -1;
    // utimes takes the access time first and the modification time second; both get the same
    // moment.
    const timeval tv[2] = {{std::mktime(&t), 0}, {std::mktime(&t), 0}};
    ASSERT_EQ(utimes(os::ToSystemPath(CegFajl("CSOMAG.DCF")).c_str(), tv), 0);
  }
};

TEST_F(MentesEmlekeztetoTest, TheReminderIsDueForAnOldOrMissingBackupOfACompanyWithEmployees) {
  struct Eset {
    const char* nev;
    int csomagNap;        // day of February 2015 the package was made; 0: no package
    int dolgozok;         // -1: no DOLGOZOK.DTA, else its size
    bool kulso;           // W/kulsomentes.txt
    bool esedekes;
  };
  // Against the working date 2015.03.10, February 8 is 20 + 10 = 30 days back and not yet due,
  // while February 7 is 31 days back and due. An empty employee file or the external backup marker
  // suppresses the reminder even when no package exists.
  const Eset esetek[] = {
      {"30 days old", 8, 100, false, false},
      {"31 days old", 7, 100, false, true},
      {"no package", 0, 100, false, true},
      {"new company: empty employee file", 0, 0, false, false},
      {"employee file cannot be opened", 7, -1, false, true},
      {"backed up by other means", 0, 100, true, false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The cases share one company, so whatever the previous case left is removed first; a leftover
    // marker or package would decide the next result.
    os::RemoveFile(CegFajl("CSOMAG.DCF"));
    os::RemoveFile(EvFajl("DOLGOZOK.DTA"));
    os::RemoveFile(WFajl("kulsomentes.txt"));
    if (e.csomagNap) Csomag(2015, 2, e.csomagNap);
    // The size is cast only after the check for -1, which would otherwise become an enormous
    // unsigned length.
    if (e.dolgozok >= 0) kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), std::vector<uint8_t>(static_cast<size_t>(e.dolgozok), 1));
    if (e.kulso) kit::WriteText(WFajl("kulsomentes.txt"), "");
    EXPECT_EQ(TMentFigyForm::NemOK(), e.esedekes);
  }
}

TEST_F(MentesEmlekeztetoTest, TheReminderShowsTheLastBackupAndOpensTheBackupWindow) {
  kit::Drive<TMentFigyForm>([](TMentFigyForm& f) {
    EXPECT_EQ(f.Caption, "Figyelmeztetés");
    EXPECT_EQ(f.Label3.Caption + " " + f.MikoriLabel.Caption + " " + f.Label2.Caption,
              "Ön soha nem készített biztonsági mentést!");
    // Set before the click, because the backup window opens while the click is being handled and
    // must be closed from there.
    ui::headless::OnShow<TMForm>([](TMForm& m) {
      EXPECT_EQ(m.Caption, "Mentés / visszatöltés");
      ui::headless::Click(m.BezarasGomb);
    });
    ui::headless::Click(f.MentesGomb);
    // No package was made in the backup window, so the reminder stays open with its original
    // purpose.
    EXPECT_TRUE(f.Showing());
    ui::headless::Click(f.KilepesGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());

  Csomag(2015, 1, 20);
  EXPECT_EQ(TMentFigyForm::FileDatum(), "2015.01.20 12:00:00");
  kit::Drive<TMentFigyForm>([this](TMentFigyForm& f) {
    EXPECT_EQ(f.Label3.Caption + " " + f.MikoriLabel.Caption + " " + f.Label2.Caption,
              "Ön legutóbb 2015.01.20 12:00:00 időpontban készített biztonsági mentést!");
    EXPECT_EQ(f.Label4.Caption, "Kérjük, készítsen frisset az alábbi gomb megnyomásával");
    EXPECT_EQ(f.KilepesGomb.Caption, "Kilépés");
    // A backup made from the window: it asks for none any more and its button goes on to the work.
    ui::headless::OnShow<TMForm>([this](TMForm& m) {
      // The package appears while the backup window is still open, so the new date and button text
      // expected below show that the reminder looks at the file again on return.
      Csomag(2015, 3, 10);
      ui::headless::Click(m.BezarasGomb);
    });
    ui::headless::Click(f.MentesGomb);
    EXPECT_EQ(f.MikoriLabel.Caption, "2015.03.10 12:00:00");
    EXPECT_EQ(f.Label4.Caption, "Köszönjük, a mentés friss. A munkát a \"Tovább\" gombbal folytathatja.");
    EXPECT_EQ(f.KilepesGomb.Caption, "Tovább");
    ui::headless::Click(f.KilepesGomb);
  });
}

// Without the backup right in the company the backup window opens on no way in: not from the
// reminder (its button greyed as the menu item is), nor where the closing, the stored totals'
// repair or the frame hours offer a backup (they all open it through MentesAblakMegnyitasa).
TEST_F(MentesEmlekeztetoTest, WithoutTheBackupRightNoWayOpensTheBackupWindow) {
  // The same code 5 is passed to JogTarolas below, which ties the stored right to this company.
  PELTArek.cegkod = 5;
  BelepesAllapot = 1;
  JogTarolas(1, 5, kAdatmentesJog, false);
  struct Ut {
    const char* nev;
    std::function<void()> nyitas;
  } utak[] = {
      {"reminder", [] { kit::Drive<TMentFigyForm>([](TMentFigyForm& f) {
                          EXPECT_FALSE(f.MentesGomb.Enabled);
                          // The button is disabled, so its handler is called directly to show that
                          // it checks the right itself; the single refusal message expected below
                          // comes from this call.
                          f.MentesGombClick();
                          ui::headless::Click(f.KilepesGomb);
                        }); }},
      {"backup offered by another window", [] { MentesAblakMegnyitasa(); }},
  };
  for (const Ut& u : utak) {
    SCOPED_TRACE(u.nev);
    ui::headless::Reset();
    u.nyitas();
    // The reminder is itself a shown window, so it counts 1; a backup window opening as well would
    // make it 2. The direct way must show none.
    EXPECT_EQ(ui::headless::ShownWindows().size(), std::string(u.nev) == "reminder" ? 1u : 0u);
    EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Ehhez nincs jogosultsága: \"Adatmentési műveletek\"."});
  }
  // Given the right, the same ways open it.
  JogTarolas(1, 5, kAdatmentesJog, true);
  ui::headless::Reset();
  ui::headless::OnShow<TMForm>([](TMForm& m) { ui::headless::Click(m.BezarasGomb); });
  kit::Drive<TMentFigyForm>([](TMentFigyForm& f) {
    EXPECT_TRUE(f.MentesGomb.Enabled);
    ui::headless::Click(f.MentesGomb);
    ui::headless::Click(f.KilepesGomb);
  });
  EXPECT_EQ(ui::headless::ShownWindows().size(), 2u);
  EXPECT_TRUE(ui::headless::Messages().empty());
}

TEST_F(MentesEmlekeztetoTest, TheNoticeCountsDownAndEndsOnItsDate) {
  struct Eset {
    const char* datum;
    bool latszik;
    std::string hatravan;
  };
  // The count includes the closing day: from January 10 to 15 is 5 days, shown as 6, and January
  // 13 gives 3. On the 14th the notice still shows but without a countdown, and from the 15th, the
  // end date itself, it is gone.
  const Eset esetek[] = {
      {"2016.01.10", true, "Már csak 6 nap!"},
      {"2016.01.13", true, "Már csak 3 nap!"},
      {"2016.01.14", true, ""},
      {"2016.01.15", false, ""},
      {"2016.02.01", false, ""},
  };
  EXPECT_FALSE(AkcioMutatando(AkcioBeallitas()));  // nothing to announce without a text
  // The bar separates the lines of the notice, and the blanks around it are dropped.
  TelepitesiBeallitasMentes("akcio_szoveg", "Új modul | kedvezménnyel");
  const Akcio a = AkcioBeallitas();
  EXPECT_EQ(a.sorok, (std::vector<std::string>{"Új modul", "kedvezménnyel"}));
  EXPECT_EQ(a.szam, 7);
  EXPECT_EQ(a.vege, "2016.01.15");
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.datum);
    // AkcioMutatando and AkcioHatravan receive no date, so the loop moves the global working date
    // instead.
    MunkaDatum = e.datum;
    EXPECT_EQ(AkcioMutatando(a), e.latszik);
    EXPECT_EQ(AkcioHatravan(a), e.hatravan);
  }
}

// Postponing leaves the notice due, while declining writes a marker file that suppresses it even
// though its end date has not come.
TEST_F(MentesEmlekeztetoTest, LettingTheNoticeGoMarksItForGood) {
  TelepitesiBeallitasMentes("akcio_szoveg", "Új modul");
  MunkaDatum = "2016.01.14";
  kit::Drive<TAkciosForm>([](TAkciosForm& f) {
    EXPECT_EQ(f.Caption, "Rendkívüli ajánlatunk!");
    EXPECT_FALSE(f.EHatravan.Visible);
    // Focus starts on the button that only postpones, not on the one that ends the notice for
    // good.
    EXPECT_TRUE(f.KesobbGomb.Focused());
    ui::headless::Click(f.KesobbGomb);
  });
  EXPECT_TRUE(AkcioMutatando(AkcioBeallitas()));
  MunkaDatum = "2016.01.13";
  kit::Drive<TAkciosForm>([](TAkciosForm& f) {
    EXPECT_TRUE(f.EHatravan.Visible);
    EXPECT_EQ(f.EHatravan.Text, "Már csak 3 nap!");
    ui::headless::Click(f.HagyjukGomb);
  });
  EXPECT_TRUE(ui::headless::WasShownContaining("Sajnáljuk, hogy nem él ajánlatunkkal."));
  // The notice's number 7 appears both in the file name, padded to four digits, and in the content
  // as a four-byte integer with the low byte first.
  EXPECT_EQ(kit::ReadBytes(P + "/akc0007.dta"), (std::vector<uint8_t>{7, 0, 0, 0}));
  EXPECT_FALSE(AkcioMutatando(AkcioBeallitas()));
  AkcioMegjelenites();  // not shown: no script needed
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace

namespace {

TEST_F(MentesEmlekeztetoTest, TheFilePairDialogCopiesTheSourceIntoTheTarget) {
  // The reference is taken before the dialog runs so that its result can be read after it has
  // closed; this relies on Drive using the same window object.
  auto& f = ui::Ablak<TJRkonvForm>();
  kit::Drive<TJRkonvForm>([](TJRkonvForm& d) {
    EXPECT_TRUE(d.Edit1.Text.empty());
    // Typing the source name fills the target as well; a file picked by browsing afterwards
    // replaces that target.
    ui::headless::Type(d.Edit1, "BERJ01.DTA");
    EXPECT_EQ(d.Edit2.Text, "BERJ01.DTA");
    ui::headless::QueueFile("/adat/2013/JOGC2013.DTA");
    ui::headless::Click(d.TallozasGomb);
    EXPECT_EQ(d.Edit2.Text, "/adat/2013/JOGC2013.DTA");
    ui::headless::Click(d.RendbenGomb);
  });
  EXPECT_TRUE(f.ok);
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
