/*
 * Runs the yearly refresh of a company's payroll item lists against real files on disk. Each test
 * writes catalogue files into the program folder P or the shared folder W, and company files where
 * EvFajl points, then calls a refresh routine and reads the results back. The first tests call the
 * list, standing item and posting rule routines directly. The later ones go through TAutoFrisForm,
 * either opened modally and clicked by a script, or started by AutoFrisAutomatikus. Forms are
 * shared through ui::Ablak, so a test can read a window's state after the run that changed it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppEnv.h"
#include "app/AutoFrisForm.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/settings/AdatVerzio.h"
#include "core/runtime/RunState.h"
#include "masterdata/AdatFajlok.h"
#include "payout/Rekordok.h"
#include "kit/Windows.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

using apptest::Jogcim;
using apptest::Kodok;
using apptest::RekordokIrasa;
using apptest::RekordokOlvasasa;

// Windows outlive the code that shows them, so they are reset on both sides of a test to keep
// captions and check boxes from leaking into the next one.
class AutoFrisTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    MakeCompany("CEG1");
    ProgramDatum = "2015.03.01";
    ui::headless::ResetWindows();
  }
  void TearDown() override {
    ui::headless::ResetWindows();
    AppEnv::TearDown();
  }
  // The company's own list, which has the same file name as the central catalogue in W and P.
  std::string Ceges() { return EvFajl("JOGC2015.DTA"); }
};

TEST_F(AutoFrisTest, BaseItemsAreOverwrittenOthersKeptMissingOnesAddedSorted) {
  // Both inputs are out of order, so the ascending codes expected below come from the refresh. The
  // third argument of Jogcim marks a base item, and the catalogue's mark decides: 1101 is
  // replaced, 3000 keeps the company's version.
  RekordokIrasa<JRtype>(Ceges(), {Jogcim("3000", 1, false, "sajat 3000"), Jogcim("1101", 1, false, "regi 1101"),
                                  Jogcim("9999", 9, false, "csak ceges")});
  // The program folder brings the newer central catalogue.
  RekordokIrasa<JRtype>(P + "/JOGC2015.DTA", {Jogcim("1101", 55, true, "uj 1101"), Jogcim("3000", 7, false, "kozp"),
                                              Jogcim("2000", 2, false, "uj tetel")});
  // The first argument chooses rebuilding over merging, the second extends the refresh to the
  // standing items in BERTABLA.DTA.
  CegesAlaplistaEllenorzes(false, false);
  EXPECT_EQ(kit::ReadBytes(W + "/JOGC2015.DTA"), kit::ReadBytes(P + "/JOGC2015.DTA"));
  auto lista = RekordokOlvasasa<JRtype>(Ceges());
  ASSERT_EQ(Kodok(Ceges()), (std::vector<std::string>{"1101    ", "2000    ", "3000    ", "9999    "}));
  EXPECT_EQ(lista[0].nev, "uj 1101");
  EXPECT_EQ(lista[0].erteke, 55);
  EXPECT_EQ(lista[2].nev, "sajat 3000");
  EXPECT_EQ(lista[1].nev, "uj tetel");
  // The local copy follows.
  EXPECT_EQ(kit::ReadBytes(P + "/CEG1/2015/JOGC2015.DTA"), kit::ReadBytes(Ceges()));
}

TEST_F(AutoFrisTest, ReloadedListEqualsTheCentralOneAndTheOldIsKept) {
  RekordokIrasa<JRtype>(Ceges(), {Jogcim("9999", 9), Jogcim("1101", 1)});
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("2000", 2), Jogcim("1101", 5)});
  // Read before the call, which rewrites this file; the .MEN copy must match these bytes.
  auto regi = kit::ReadBytes(Ceges());
  CegesAlaplistaEllenorzes(true, false);
  EXPECT_EQ(Kodok(Ceges()), (std::vector<std::string>{"1101    ", "2000    "}));
  EXPECT_EQ(kit::ReadBytes(EvFajl("JOGC2015.MEN")), regi);
}

TEST_F(AutoFrisTest, StandingItemsTakeTheCatalogueSettingsButKeepTheirOwnNamesAndDates) {
  JRtype kat = Jogcim("1101", 300000, true, "Alapbér");
  kat.szamol = 4;
  kat.ajogc = "  ";
  kat.noveli = true;
  JRtype nemAlap = Jogcim("2000", 10, false, "Egyéb");
  nemAlap.mibol = 3;
  // The catalogue and the company list start out equal, so the merge has nothing to change and the
  // differences seen below belong to the standing items.
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {kat, nemAlap, Jogcim("6204", 0)});
  RekordokIrasa<JRtype>(Ceges(), {kat, nemAlap, Jogcim("6204", 0)});
  JRtype sajat = Jogcim("1101", 250000, false, "Kovács alapbére");
  sajat.idkezd = "2015.02.01";
  sajat.ajogc = "1234";
  sajat.ssz = 4;
  JRtype sajat2 = Jogcim("2000", 99, false, "saját");
  JRtype ebed = Jogcim("6204", 1000, false, "Ebéd");
  RekordokIrasa<JRtype>(EvFajl("BERTABLA.DTA"), {sajat, sajat2, ebed});
  CegesAlaplistaEllenorzes(false, true);
  auto bt = RekordokOlvasasa<JRtype>(EvFajl("BERTABLA.DTA"));
  ASSERT_EQ(bt.size(), 3u);
  // The catalogue marks 1101 as a base item, so its 300000 replaces 250000 although the standing
  // item itself lacks the mark.
  EXPECT_EQ(bt[0].erteke, 300000);
  EXPECT_EQ(bt[0].szamol, 4);
  EXPECT_TRUE(bt[0].noveli);
  EXPECT_EQ(bt[0].ajogc, "1234");  // an empty catalogue text does not wipe the item's own
  EXPECT_EQ(bt[0].nev, "Kovács alapbére");
  EXPECT_EQ(bt[0].idkezd, "2015.02.01");
  EXPECT_EQ(bt[0].ssz, 4);
  EXPECT_EQ(bt[1].erteke, 99);  // not a base item: its value stays
  // Settings are taken over for a non-base item too; just the value is held back.
  EXPECT_EQ(bt[1].mibol, 3);
  // Neither the item's 1000 nor the catalogue's 0 gives 5250: the refresh sets this code's value
  // itself.
  EXPECT_EQ(bt[2].erteke, 5250);
  EXPECT_EQ(bt[2].nev, "Ebéd");
}

TEST_F(AutoFrisTest, PostingRulesAreAddedOnce) {
  // The record without a code must not be carried over, hence two records at the end and not
  // three.
  KONTtype a, b, ures;
  a.kod = "1101    ";
  a.tartozik = "541";
  b.kod = "2000    ";
  RekordokIrasa<KONTtype>(W + "/KONT2015.DTA", {a, b, ures});
  KONTtype sajat = a;
  sajat.tartozik = "542";
  RekordokIrasa<KONTtype>(EvFajl("KONT2015.DTA"), {sajat});
  UjKONTtetelek();
  // The second run finds both codes present and must add nothing; the company's 542 also survives
  // the catalogue's 541.
  UjKONTtetelek();
  auto k = RekordokOlvasasa<KONTtype>(EvFajl("KONT2015.DTA"));
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[0].tartozik, "542");
  EXPECT_EQ(k[1].kod, "2000    ");
}

TEST_F(AutoFrisTest, WindowRunsTheRefreshOnceAndResetsWhenClosed) {
  RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("1101", 5)});
  kit::WriteText(P + "/FEORTABL.DTA", "feor");
  AutoFrisFejlec = "Kézi indítás";
  // The handler runs inside ShowModal below, so it has to close the window itself for the test to
  // go on.
  ui::headless::OnShow<TAutoFrisForm>([&](TAutoFrisForm& f) {
    EXPECT_EQ(f.VerzioKiiras.Caption, "Kézi indítás");
    EXPECT_TRUE(f.RBfriss.Checked);
    // The answer is queued first because ticking the box asks at once; "Nem" takes the tick back.
    ui::headless::QueueNo();
    ui::headless::Check(f.CBujlista, true);
    EXPECT_FALSE(f.CBujlista.Checked);
    ui::headless::QueueNo();
    ui::headless::Check(f.CBjogcimFriss, true);
    EXPECT_FALSE(f.CBjogcimFriss.Checked);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Valóban szeretné a bértáblák frissítését?"));
    ui::headless::Click(f.RendbenGomb);
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    EXPECT_EQ(f.MegseGomb.Caption, "Bezárás");
    EXPECT_EQ(f.EfileNev.Text, "A frissítés befejeződött");
    ui::headless::Click(f.MegseGomb);
  });
  ui::Ablak<TAutoFrisForm>().ShowModal();
  auto& f = ui::Ablak<TAutoFrisForm>();
  EXPECT_TRUE(f.RendbenGomb.Enabled);
  EXPECT_EQ(f.MegseGomb.Caption, "Mégse");
  EXPECT_EQ(f.EfileNev.Text, "");
  EXPECT_EQ(Kodok(Ceges()), std::vector<std::string>{"1101    "});
  EXPECT_EQ(kit::ReadText(W + "/FEORTABL.DTA"), "feor");  // W held no version yet
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Ezzel az opcióval törölheti és újraépítheti a céges alap jogcímlistát. Ezt szeretné?"));
}

TEST_F(AutoFrisTest, FirstNetworkStartCopiesEveryFileAtOnce) {
  kit::WriteText(W + "/DVER2015.DTA", "5.16.0301\r\n");
  kit::WriteText(P + "/FEORTABL.DTA", "uj");
  // Written after P's copy and therefore newer, yet it must still be replaced: the first network
  // start does not go by file age.
  kit::WriteText(W + "/FEORTABL.DTA", "regi, de frissebb");
  AutoFrisAutomatikus();
  auto& f = ui::Ablak<TAutoFrisForm>();
  EXPECT_TRUE(f.Showing());
  EXPECT_EQ(f.VerzioKiiras.Caption, "Telepítés utáni hálózatra másolás");
  EXPECT_EQ(kit::ReadText(W + "/FEORTABL.DTA"), "uj");
  // AutoFrisAutomatikus returns with the window still open.
  f.Close();
}

// The refresh window's bar follows each file copy of the refresh, not only the list rebuild.
TEST_F(AutoFrisTest, FileCopiesMoveTheRefreshWindowsBar) {
  // What the window shows each time it asks for the screen during the run.
  std::vector<std::pair<std::string, int>> allasok;
  kit::RepaintWatcher figyelo(ui::CurrentFormBackend(), [&](ui::Form& f) {
    if (auto* a = dynamic_cast<TAutoFrisForm*>(&f)) allasok.emplace_back(a->EfileNev.Text, a->Csik.Position);
  });
  ui::SetFormBackend(&figyelo);
  kit::WriteText(W + "/DVER2015.DTA", "5.16.0301\r\n");
  kit::WriteText(P + "/FEORTABL.DTA", std::string(200000, 'f'));
  AutoFrisAutomatikus();
  // Detached before figyelo goes out of scope, since the backend was set by its address.
  ui::SetFormBackend(nullptr);
  ui::Ablak<TAutoFrisForm>().Close();
  // Name and position are taken at the same repaint, so a full bar shown under another file's name
  // would not satisfy this.
  EXPECT_NE(std::find(allasok.begin(), allasok.end(), std::make_pair(W + "/FEORTABL.DTA", 100)),
            allasok.end());
  EXPECT_FALSE(CopyProgressDisplay().csik) << "the bar is let go after the refresh";
}

}  // namespace
