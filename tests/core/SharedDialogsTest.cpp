/*
 * Runs the shared modal windows (list chooser, help and message window, date entry, copy progress,
 * folder chooser) under the headless window layer, and at the end a small form for the question
 * about a stale save. A test fills a window got from ui::Ablak, hands over a script of key presses
 * and clicks that runs while the window is showing, and then reads the answer from its fields. The
 * script has to be registered before the call that shows the window. One window serves several
 * showings within a test, so what the first leaves behind matters to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/FajlSzolgaltatasok.h"
#include "core/settings/KeszitoAdatok.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/dialogs/TDatumBeForm.h"
#include "core/dialogs/THelpForm.h"
#include "core/dialogs/TListaKeszForm.h"
#include "core/dialogs/TUtvalasztoForm.h"
#include "core/dialogs/TValasztoForm.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Encoding.h"

namespace h = ui::headless;
namespace fs = std::filesystem;

namespace {

class SharedDialogs : public kit::TestEnv {
 protected:
  // Only fills the list; showing the window is left to the test, so that its script can be in
  // place first.
  TValasztoForm& Valaszto(const std::vector<std::string>& sorok) {
    auto& f = ui::Ablak<TValasztoForm>();
    f.Lista.Items.Assign(sorok);
    return f;
  }
};

const std::vector<std::string> kDolgozok = {
    "Kovács Anna      Budapest   [0]",
    "Nagy Péter       Győr       [1]",
    "Kovácsné Éva     Pécs       [2]",
    "Szabó Ödön       Kovácsháza [3]",
};

}  // namespace

TEST_F(SharedDialogs, SearchTypedEnterToNextMatchEscClearsSecondEscCancels) {
  auto& f = Valaszto(kDolgozok);
  kit::Drive<TValasztoForm>([](TValasztoForm& f) {
    EXPECT_EQ(f.Lista.ItemIndex, -1);             // first showing: no line
    h::Type(f.Lista, "kovács");
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: kovács");
    EXPECT_TRUE(f.TajekLabel.Visible);
    EXPECT_EQ(f.TajekLabel.Caption, " A keresésből az ESC lenyomásával tud kilépni ");
    h::Press(f.Lista, ui::VK_RETURN);
    EXPECT_EQ(f.Lista.ItemIndex, 2);
    h::Press(f.Lista, ui::VK_RETURN);             // the last line takes part too
    EXPECT_EQ(f.Lista.ItemIndex, 3);
    h::Press(f.Lista, ui::VK_RETURN);             // no further match: stays
    EXPECT_EQ(f.Lista.ItemIndex, 3);
    h::Type(f.Lista, "x");                        // no line holds "kovácsx": ignored
    // The refused letter is not kept in the search text either; otherwise the text would no longer
    // match the selected line.
    EXPECT_EQ(f.kereso, "kovács");
    // The first Esc ends the search and leaves the window open; with no search text left, the
    // second one cancels.
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.KeresoLabel.Caption, "");
    EXPECT_FALSE(f.TajekLabel.Visible);
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_FALSE(f.ok);
  EXPECT_EQ(f.valasz, "");
  // Cancelling gives no answer but still records the last selected line for the next showing.
  EXPECT_EQ(f.ListaPoz, 3);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SharedDialogs, EnterWithoutSearchChoosesTheLineWithoutTrailingBlanks) {
  auto& f = Valaszto({"Első sor   ", "Második sor  "});
  kit::Drive<TValasztoForm>([](TValasztoForm& f) {
    h::Type(f.Lista, "mÁs");                      // upper and lower case alike, accents too
    // Esc drops the search text but keeps the line it found. Without it, the Enter below would
    // look for a further match and choose nothing.
    h::Press(f.Lista, ui::VK_ESCAPE);
    h::Press(f.Lista, ui::VK_RETURN);
  });
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.valasz, "Második sor");
}

TEST_F(SharedDialogs, PositionIsKeptForTheNextListOfAtLeastThatLength) {
  auto& f = Valaszto(kDolgozok);
  kit::Drive<TValasztoForm>([](TValasztoForm& f) { h::Select(f.Lista, 2); h::Click(f.MegseGomb); });
  EXPECT_EQ(f.ListaPoz, 2);
  f.Lista.Items.Assign({"a", "b", "c"});
  kit::Drive<TValasztoForm>([](TValasztoForm& f) { EXPECT_EQ(f.Lista.ItemIndex, 2); h::DblClick(f.Lista); });
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.valasz, "c");
  f.Lista.Items.Assign({"a", "b"});
  kit::Drive<TValasztoForm>([](TValasztoForm& f) { EXPECT_EQ(f.Lista.ItemIndex, 0); });
}

TEST_F(SharedDialogs, FirstShowingChoosesNothingOnRendbenAndAnEmptyListIsNotShown) {
  auto& f = Valaszto(kDolgozok);
  // Nothing has been selected yet, so ItemIndex is -1 and Rendben has no line to return.
  kit::Drive<TValasztoForm>([](TValasztoForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_FALSE(f.ok);
  f.Lista.Items.Clear();
  EXPECT_FALSE(f.Valasztas());
  // The one window counted is the showing above; the empty list returned false without opening a
  // second.
  EXPECT_EQ(h::ShownWindows().size(), 1u);
}

TEST_F(SharedDialogs, OneLineListIsFoundByItsStart) {
  auto& f = Valaszto({"Egyetlen sor"});
  // OnShow is used here because Valasztas itself shows the window and its return value is what is
  // checked.
  h::OnShow<TValasztoForm>([](TValasztoForm& f) {
    h::Type(f.Lista, "egy");
    h::Press(f.Lista, ui::VK_RETURN);   // with a search text Enter only looks further
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(f.Valasztas());
  EXPECT_EQ(f.valasz, "Egyetlen sor");
}

// Marks set at 3 and -1 lie outside the three lines and are dropped. A mark belongs to its line,
// not to the index: once "a" is deleted, the marked "b" moves from 1 to 0 and its mark with it.
TEST_F(SharedDialogs, MarksStayWithinTheLinesAndTravelWithThem) {
  auto& l = ui::Ablak<TValasztoForm>().Lista;
  l.Items.Assign({"a", "b", "c"});
  l.SetMarked(1, true);
  l.SetMarked(3, true);
  l.SetMarked(-1, true);
  EXPECT_FALSE(l.GetMarked(-1));
  EXPECT_FALSE(l.GetMarked(3));
  EXPECT_FALSE(l.GetMarked(0));
  EXPECT_TRUE(l.GetMarked(1));
  l.Items.Delete(0);
  EXPECT_TRUE(l.GetMarked(0));
  EXPECT_FALSE(l.GetMarked(1));
}

TEST_F(SharedDialogs, MissingHelpFileShowsTheFallbackText) {
  auto& f = ui::Ablak<THelpForm>();
  h::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_TRUE(f.BezarasGomb.Focused());
    h::Press(f.BezarasGomb, ui::VK_ESCAPE);
  });
  f.Megjelenites("nincsilyen.txt");
  // The contact lines come from the same settings the window reads, so changing those data does
  // not break the test.
  const auto& k = KeszitoAdatok();
  EXPECT_EQ(f.Lista.Lines.Lines(),
            (std::vector<std::string>{"Tisztelt Felhasználónk!", "",
                                      "Sajnos nem érhető el segítség ehhez a programfunkcióhoz.",
                                      "Kérjük, próbálja meg megkeresni a kézikönyvben, vagy hívja fel valamelyik "
                                      "ügyfélszolgálati számunkat munkaidőben.",
                                      "", "Elérhetőségeink:", "", k.segitsegTelefon, k.segitsegEmail, "",
                                      k.keszitoSor}));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SharedDialogs, MessageWallTickTellsTheCallerAndTheNextShowingHidesTheBox) {
  kit::WriteText(P + "/svx_ufal5.txt", "Új verzió érhető el.\r\nKérjük, frissítsen!\r\n");
  auto& f = ui::Ablak<THelpForm>();
  h::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_EQ(f.Caption, "Üzenőfal");
    EXPECT_TRUE(f.Label1.Visible);
    EXPECT_EQ(f.Lista.Lines.Lines(), (std::vector<std::string>{"Új verzió érhető el.", "Kérjük, frissítsen!"}));
    h::Check(f.CBtorolheto, true);
    h::Click(f.BezarasGomb);
  });
  // The return value carries the tick of the box out to the caller.
  EXPECT_TRUE(f.Megjelenites("svx_ufal5.txt", "Üzenőfal", true));
  // The caption given for one showing is already back to the default when the call returns.
  EXPECT_EQ(f.Caption, "Segítség");
  h::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_FALSE(f.CBtorolheto.Visible);
    EXPECT_FALSE(f.Label1.Visible);
  });
  // The tick from the showing before must not leak into this result, although it is the same
  // window.
  EXPECT_FALSE(f.Megjelenites("svx_chlp.txt"));
}

TEST_F(SharedDialogs, DateWindowStartsFromItsDateAndReturnsTheTypedOne) {
  auto& f = ui::Ablak<TDatumBeForm>();
  f.Kiindulas = "2015.03.10";
  // The caller switches the details box through Enabled; the window turns that into Visible when
  // it is shown, as the second showing below confirms.
  f.CBreszletes.Enabled = false;
  int r = kit::Drive<TDatumBeForm>([](TDatumBeForm& f) {
    EXPECT_EQ(f.EDatum.Text, "2015.03.10");
    EXPECT_FALSE(f.CBreszletes.Visible);
    // A day that does not exist is refused: it would become the working date.
    h::Fill(f.EDatum, "20150230");
    // Eight bare digits are first put into the dotted form, so the refusal quotes "2015.02.30";
    // February 2015 ends on the 28th. The window stays open for a correction.
    h::Press(f.EDatum, ui::VK_RETURN);
    EXPECT_TRUE(h::WasShown("A(z) \"Dátum\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)"));
    EXPECT_TRUE(f.Showing());
    h::Fill(f.EDatum, "20150401");
    h::Press(f.EDatum, ui::VK_RETURN);
  });
  EXPECT_EQ(r, ui::mrOk);
  EXPECT_EQ(f.EDatum.Text, "2015.04.01");
  f.CBreszletes.Enabled = true;
  r = kit::Drive<TDatumBeForm>([](TDatumBeForm& f) {
    EXPECT_TRUE(f.CBreszletes.Visible);
    h::Press(f.EDatum, ui::VK_ESCAPE);
  });
  EXPECT_EQ(r, ui::mrCancel);
}

TEST_F(SharedDialogs, ProgressWindowFollowsTheLocalCopyAndMegseLeavesTheCopyRunning) {
  ListaKeszMasolasBekotes();
  std::string forras = W + "/ADAT.DTA";
  // 200000 bytes are enough for the copy to report its progress in several steps, which the check
  // for more than two positions relies on.
  kit::WriteText(forras, std::string(200000, 'x'));
  auto& f = ui::Ablak<TListaKeszForm>();
  f.Show();
  EXPECT_EQ(f.Csik.Position, 0);
  std::vector<int> allasok;
  // Replaces the bar callback with one that records the value, passes it on to the window and
  // clicks Megse once at 50 or above. The Showing check keeps later reports from clicking in a
  // closed window. The copy still runs on to its full length and the bar to 100.
  CopyProgressDisplay().csik = [&](int v) { allasok.push_back(v); f.Allas(v); if (v >= 50 && f.Showing()) h::Click(f.MegseGomb); };
  EXPECT_EQ(FrissHelyiMasolat(forras), P + "/ADAT.DTA");
  EXPECT_EQ(kit::FileLength(P + "/ADAT.DTA"), 200000);
  EXPECT_FALSE(f.Showing());
  EXPECT_EQ(f.Feladat.Text, forras);
  EXPECT_EQ(f.Csik.Position, 100);
  EXPECT_GT(allasok.size(), 2u);
  // The callback holds references to locals of this test, so it has to be removed before they go
  // out of scope.
  CopyProgressDisplay() = {};
}

TEST_F(SharedDialogs, FolderChooserWalksIntoAFolderAndReturnsIt) {
  // Names in the program are in code page 1250, while the file system gets UTF-8, hence the
  // conversion for folders made outside the window.
  fs::create_directories(platform::Cp1250ToUtf8(W + "/Bérek/2015"));
  fs::create_directories(platform::Cp1250ToUtf8(W + "/Adatok"));
  auto& f = ui::Ablak<TUtvalasztoForm>();
  f.DirectoryListBox1.SetDirectory(W);
  kit::Drive<TUtvalasztoForm>([this](TUtvalasztoForm& f) {
    EXPECT_EQ(f.Label1.Caption, W);
    EXPECT_EQ(f.DirectoryListBox1.Items.Lines(), (std::vector<std::string>{"..", "Adatok", "Bérek"}));
    h::Select(f.DirectoryListBox1, "Bérek");
    h::DblClick(f.DirectoryListBox1);
    EXPECT_EQ(f.Label1.Caption, W + "/Bérek");
    h::Click(f.RogzitesGomb);
  });
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(f.DirectoryListBox1.Directory(), W + "/Bérek");
  // A cancelled showing has to clear the ok left by the accepted one before it.
  kit::Drive<TUtvalasztoForm>([](TUtvalasztoForm& f) { h::Click(f.MegseGomb); });
  EXPECT_FALSE(f.ok);
}

// A sheet's save that meets a colleague's change asks the clerk; the right to write may be taken
// while that question stands open. "Igen" then writes only when the window's permission still
// holds: without it there is the one refusal and nothing is written; with it the save goes on
// unrefused, and a clerk who keeps the right is never told anything beyond the question.
class TLapForm : public ui::Form {
 public:
  TLapForm() : ui::Form("TLapForm") {
    // The window's write permission, counted at each asking. It gives the refusal message itself,
    // so the number of messages shows how often it said no.
    IrasEngedely = [this] {
      ++kerdezve;
      if (!szabad) ui::ShowMessage("Ehhez nincs jogosultsága.");
      return szabad;
    };
    Tarolas.OnClick = [this] {
      int hivas = 0;
      // The write step is called again after a "yes" to the question: the first call reports a
      // change and writes nothing, the second does the writing.
      AdatlapVisszairas("A próbalap", [&] {
        // The colleague's change is found first; the right is taken while the question stands.
        if (hivas++ == 0) {
          szabad = !elveszik;
          return VisszairasEredmeny::Valtozott;
        }
        ++irva;
        return VisszairasEredmeny::Irva;
      }, [] {});
    };
  }
  bool szabad = true, elveszik = false;
  int kerdezve = 0, irva = 0;
  ui::Button Tarolas{*this, "Tarolas"};
};

TEST_F(SharedDialogs, ARightTakenWhileTheStaleSaveQuestionStandsRefusesOnceAndWritesNothing) {
  for (const bool elveszik : {true, false}) {
    SCOPED_TRACE(elveszik ? "right taken" : "right kept");
    // Both passes compare the whole message list, so what the first pass logged has to be gone
    // before the second.
    ui::headless::Reset();
    ui::headless::QueueYes();
    // Starting from -1, the counts cannot match the expected 0, 1 or 2 unless the script really
    // ran.
    int irva = -1, kerdezve = -1;
    kit::Drive<TLapForm>([&](TLapForm& f) {
      f.elveszik = elveszik;
      ui::headless::Click(f.Tarolas);
      irva = f.irva;
      kerdezve = f.kerdezve;
      f.Close();
    });
    EXPECT_EQ(irva, elveszik ? 0 : 1);
    // The permission is asked twice in both passes. With the right taken the second asking says
    // no, so the write step is not called again and irva stays 0; with the right kept irva becomes
    // 1.
    EXPECT_EQ(kerdezve, 2);
    EXPECT_EQ(ui::headless::Messages(),
              elveszik ? std::vector<std::string>{"Ehhez nincs jogosultsága."} : std::vector<std::string>{});
    EXPECT_TRUE(ui::headless::WasShown(ValtozottKerdes("A próbalap")));
    EXPECT_TRUE(kit::AllAnswered());
  }
}
