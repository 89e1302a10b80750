#include <gtest/gtest.h>

#include <filesystem>
#include <cerrno>

#include "core/print/NyomtUnit.h"
#include "app/AppEnv.h"
#include "app/AutoFrisForm.h"
#include "app/FoformUnit.h"
#include "app/FomenuBekotes.h"
#include "app/TFoform.h"
#include "core/company/Kezelok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/print/TNyomt.h"
#include "kit/FaultSweep.h"
#include "kit/Windows.h"
#include "payout/weekly/THBform.h"
#include "payout/weekly/THBlForm.h"
#include "payout/weekly/TTolIgDatumForm.h"
#include "platform/Os.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

using ui::headless::WasShown;

class TFoformTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    ui::headless::ResetWindows();
    FomenuCelokBekotese();
    kit::WriteText(P + "/MUNKADIR.TXT", W + "\r\n");
    Kapcsolatok().cegValasztas = [this] {
      ++cegAblak;
      if (cegValaszok.empty()) return false;
      PELTArek = cegValaszok.front();
      cegValaszok.erase(cegValaszok.begin());
      CegKonyvtar = PELTArek.konyvt;
      return true;
    };
  }
  void TearDown() override {
    ui::headless::ResetWindows();
    AppEnv::TearDown();
  }
  static PELTAtype Ceg(int32_t kod, const std::string& nev, const std::string& konyvt) {
    PELTAtype p;
    p.cegkod = kod;
    p.nev = nev;
    p.konyvt = konyvt;
    return p;
  }
  // Creates the main window as the program block does and shows it; `script` runs once the
  // first activation has done its work.
  void Indit(std::function<void(TFoform&)> script = {}) {
    SzallitottFajlok();
    auto& f = ui::Ablak<TFoform>();
    f.FormCreate();
    ui::headless::OnShow<TFoform>([script](TFoform& w) {
      if (script) script(w);
    });
    f.ShowModal();
  }
  std::vector<std::string> Naplo() {
    std::vector<std::string> out;
    for (const auto& h : apptest::RekordokOlvasasa<HNtype>(MunkaKonyvtar + "/HN201503.dta")) out.push_back(Levag(h.szoveg));
    return out;
  }
  std::vector<PELTAtype> cegValaszok;
  int cegAblak = 0;
  const std::string caption = "Salvix " + apptest::SajatVerzio() + " verzió";
};

TEST_F(TFoformTest, FirstStartLogsInWithoutPasswordOpensTheCompanyAndExits) {
  ProgramKonyvtar.clear();
  MunkaKonyvtar.clear();
  platform::os::RemoveFile(P + "/MUNKADIR.TXT");
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  bool lattam = false;
  Indit([&](TFoform& f) {
    lattam = true;
    EXPECT_EQ(f.Caption, caption);
    EXPECT_EQ(f.ProgramCimke.Caption, caption);
    EXPECT_EQ(f.UserNeve.Caption, "Kezelő 1.");
    EXPECT_TRUE(f.UserNeve.Visible && f.LabelBej.Visible);
    EXPECT_FALSE(f.LokalisCimke.Visible);
    EXPECT_EQ(f.KonyveltCegNev.Text, "Próba Kft");
    EXPECT_EQ(f.Evvalaszto.Current(), "2015");
    EXPECT_EQ(f.Label11.Caption, "2015.03.10");
    EXPECT_EQ(f.NyomtGomb.Caption, "Állítson be alapnyomtatót!");
    EXPECT_TRUE(kit::Exists(P + "/prfutsvx2.dta"));
    EXPECT_TRUE(kit::Exists(P + "/PROBA/2015/JOGVISZ.DTA"));
    ui::headless::QueueYes();
    f.Close();
  });
  ASSERT_TRUE(lattam);
  EXPECT_EQ(kit::ReadText(P + "/MUNKADIR.TXT"), P + "\r\n");
  EXPECT_EQ(BelepesAllapot, 1);
  // The shipped catalogue becomes the new company's wage-item list.
  EXPECT_TRUE(WasShown("Létrehoztam a céges alap jogcímlistát a központiból."));
  EXPECT_TRUE(WasShown("Biztosan ki akar lépni?"));
  EXPECT_FALSE(kit::Exists(P + "/prfutsvx2.dta"));
  // The list made at the opening is the opening's act, logged before the company is chosen for good.
  EXPECT_EQ(Naplo(), (std::vector<std::string>{"Belépés (jelszó nélkül) - " + caption, "Belépés a rendszerbe - " + caption,
                                              "Cég megnyitása: jogcímlista (JOGC2015.DTA)",
                                              "Cég kiválasztva: Próba Kft", "Kilépés a programból - " + caption}));
}

// A workstation made by copying the program alone into a folder, on a working folder that has no
// reference files yet: the start stops naming them before any company is offered, rather than
// opening companies without wage items.
TEST_F(TFoformTest, AProgramCopiedWithoutItsReferenceFilesDoesNotStart) {
  auto& f = ui::Ablak<TFoform>();
  f.FormCreate();
  EXPECT_TRUE(ProgramVegeKerve);
  EXPECT_EQ(leallitas, 1);
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_EQ(ui::headless::Messages()[0].rfind("A program nem indul el, mert sem a munka könyvtárban (" + W +
                                                  "), sem a program könyvtárában (" + P + ") hiányzik", 0),
            0u)
      << ui::headless::Messages()[0];
  EXPECT_EQ(cegAblak, 0);
  EXPECT_FALSE(kit::Exists(W + "/JOGC2015.DTA"));
}

// The installation may fix the working date; the main window shows the one the program works with.
TEST_F(TFoformTest, TheInstallationSettingFixesTheWorkingDate) {
  struct Case {
    const char* beallitas;
    const char* datum;
    bool uzenet;
  } cases[] = {
      {"munkadatum = 2016.01.05", "2016.01.05", false},
      {"MUNKADATUM=2015.03.31", "2015.03.31", false},
      {"munkadatum = 2015.02.30", "2015.03.10", true},  // no such day: today, and the clerk is told
      {"munkadatum = 2015.3.1", "2015.03.10", true},
      {"# munkadatum = 2016.01.05", "2015.03.10", false},
  };
  SzallitottFajlok();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beallitas);
    ui::headless::Reset();
    kit::WriteText(P + "/telepites.txt", std::string(c.beallitas) + "\r\n");
    TelepitesiBeallitasokBetoltese();
    auto& f = ui::Ablak<TFoform>();
    f.FormCreate();
    EXPECT_EQ(f.Label11.Caption, c.datum);
    EXPECT_EQ(MunkaDatum, c.datum);
    EXPECT_EQ(ui::headless::WasShownContaining("munkadatum beállítása nem létező dátum"), c.uzenet);
  }
  // The whole start keeps it: the company is opened and shown with the fixed date.
  kit::WriteText(P + "/telepites.txt", "munkadatum = 2016.01.05\r\n");
  TelepitesiBeallitasokBetoltese();
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  std::string lathato;
  Indit([&](TFoform& w) {
    lathato = w.Label11.Caption;
    ui::headless::QueueYes();
    w.Close();
  });
  EXPECT_EQ(lathato, "2016.01.05");
}

TEST_F(TFoformTest, LoginOutcomesThatEndTheProgram) {
  KezeloFelvitel("Anna", "titok");
  struct Case {
    const char* name;
    int32_t allapot;
    const char* naplo;
    bool kezelokAblak;
  } cases[] = {
      {"failed or cancelled login", 0, "Sikertelen belépési kísérlet - ", false},
      {"security password", 100, "Biztonsági jelszóval belépés - ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::headless::ResetWindows();
    ui::headless::Reset();
    ProgramVegeKerve = false;
    BelepesAllapot = 0;
    cegAblak = 0;
    kit::WriteBytes(W + "/HN201503.dta", {});
    int kezelokAblak = 0;
    Kapcsolatok().bejelentkezes = [&] { BelepesAllapot = c.allapot; };
    Kapcsolatok().kezelokAblak = [&] { ++kezelokAblak; };
    Kapcsolatok().alkalmazasLeallitas = [] {};
    Indit();
    EXPECT_TRUE(ProgramVegeKerve);
    EXPECT_EQ(cegAblak, 0);
    EXPECT_EQ(kezelokAblak, c.kezelokAblak ? 1 : 0);
    // An entry keeps the first 50 characters of its text.
    EXPECT_EQ(Naplo(), std::vector<std::string>{(std::string(c.naplo) + caption).substr(0, 50)});
    EXPECT_FALSE(kit::Exists(P + "/prfutsvx2.dta"));
  }
}

TEST_F(TFoformTest, CompanyWithoutTheRightEndsTheStart) {
  Kapcsolatok().bejelentkezes = [] {
    BelepesAllapot = 1;
    KezeloNev = "Anna";
  };
  KezeloFelvitel("Anna", "titok");
  JogTarolas(1, 7, 0, false);
  cegValaszok = {Ceg(7, "Tiltott Bt ", "TILT")};
  Indit();
  EXPECT_TRUE(ProgramVegeKerve);
  EXPECT_TRUE(WasShown("Sajnos Ön nem fér hozzá ehhez a céghez."));
  EXPECT_EQ(Naplo().back(), "Sikertelen hozzáférési kísérlet: Tiltott Bt");
  EXPECT_FALSE(kit::Exists(W + "/TILT"));
}

TEST_F(TFoformTest, RegisterClosedWithoutACompanyEndsQuietly) {
  Indit();
  EXPECT_TRUE(ProgramVegeKerve);
  EXPECT_EQ(cegAblak, 1);
  EXPECT_TRUE(ui::headless::Messages().empty());
}

TEST_F(TFoformTest, ClosingAnsweredNoKeepsRunningAndVegeEndsWithoutALogEntry) {
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  Indit([&](TFoform& f) {
    const size_t bejegyzesek = Naplo().size();
    ui::headless::QueueNo();
    f.Close();
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(Naplo().size(), bejegyzesek);
    ui::headless::QueueYes();
    ui::headless::Choose(*f.Menupontok.Pont("Vge1"));
    EXPECT_TRUE(ProgramVegeKerve);
    EXPECT_EQ(Naplo().size(), bejegyzesek);
    EXPECT_FALSE(kit::Exists(P + "/prfutsvx2.dta"));
    f.Close();  // the ending asks nothing more
  });
  EXPECT_EQ(ui::headless::UnansweredCount(), 0);
}

TEST_F(TFoformTest, ChangeOfCompanyRefusedKeepsTheOpenCompany) {
  Kapcsolatok().bejelentkezes = [] {
    BelepesAllapot = 1;
    KezeloNev = "Anna";
  };
  KezeloFelvitel("Anna", "titok");
  JogTarolas(1, 8, 0, false);
  cegValaszok = {Ceg(7, "Első Kft", "ELSO")};
  Indit([&](TFoform& f) {
    cegValaszok = {Ceg(8, "Tiltott Bt", "TILT")};  // then the register is closed
    const size_t elotte = Naplo().size();
    ui::headless::Choose(*f.Menupontok.Pont("Knyveltcgmveletek1"));
    EXPECT_TRUE(WasShown("Sajnos Ön nem fér hozzá ehhez a céghez."));
    EXPECT_EQ(cegAblak, 3);
    const auto naplo = Naplo();
    EXPECT_EQ(std::vector<std::string>(naplo.begin() + static_cast<long>(elotte), naplo.end()),
              std::vector<std::string>{"Sikertelen hozzáférési kísérlet: Tiltott Bt"});
    EXPECT_EQ(PELTArek.nev, "Első Kft");
    EXPECT_EQ(CegKonyvtar, "ELSO");
    EXPECT_EQ(f.KonyveltCegNev.Text, "Első Kft");

    cegValaszok = {Ceg(9, "Második Zrt", "MASODIK")};
    ui::headless::Choose(*f.Menupontok.Pont("Knyveltcgmveletek1"));
    EXPECT_EQ(f.KonyveltCegNev.Text, "Második Zrt");
    EXPECT_EQ(Naplo().back(), "Cég kiválasztva: Második Zrt");
    EXPECT_TRUE(kit::Exists(W + "/MASODIK/2015/DOLGOZOK.DTA"));
    ProgramVegeKerve = true;
    f.Close();
  });
}

TEST_F(TFoformTest, ReLoginOfAnOperatorWithoutTheCompanyEndsTheProgram) {
  KezeloFelvitel("Anna", "titok");
  KezeloFelvitel("Béla", "titok");
  JogTarolas(2, 7, 0, false);
  int32_t kovetkezo = 1;
  Kapcsolatok().bejelentkezes = [&] {
    BelepesAllapot = kovetkezo;
    KezeloNev = kovetkezo == 1 ? "Anna" : "Béla";
  };
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  Indit([&](TFoform& f) {
    kovetkezo = 2;
    ui::headless::Choose(*f.Menupontok.Pont("Msikkezelbejelentlezse1"));
    EXPECT_EQ(f.UserNeve.Caption, "Béla");
    EXPECT_TRUE(WasShown("Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!"));
    EXPECT_TRUE(ProgramVegeKerve);
    f.Close();
  });
  auto naplo = Naplo();
  EXPECT_EQ(naplo[naplo.size() - 2], "Belépés a rendszerbe - " + caption);
  EXPECT_EQ(naplo.back(), "Sikertelen hozzáférési kísérlet: Próba Kft");
}

// A re-login whose first password was wrong goes on in the open company once the right one is
// typed: the wrong attempt is logged, the program is not ended.
TEST_F(TFoformTest, AReLoginAfterAWrongPasswordLogsItAndGoesOn) {
  KezeloFelvitel("Anna", "titok");
  KezeloFelvitel("Béla", "titok");
  Kapcsolatok().bejelentkezes = [] {
    BelepesAllapot = 1;
    KezeloNev = "Anna";
  };
  Kapcsolatok().ujraBejelentkezes = [](const std::function<void()>& hibasProba) {
    BelepesAllapot = 0;
    hibasProba();
    BelepesAllapot = 2;
    KezeloNev = "Béla";
  };
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  Indit([&](TFoform& f) {
    const size_t elotte = Naplo().size();
    ui::headless::Choose(*f.Menupontok.Pont("Msikkezelbejelentlezse1"));
    EXPECT_FALSE(ProgramVegeKerve);
    EXPECT_EQ(f.UserNeve.Caption, "Béla");
    const auto naplo = Naplo();
    EXPECT_EQ(std::vector<std::string>(naplo.begin() + static_cast<long>(elotte), naplo.end()),
              (std::vector<std::string>{("Sikertelen belépési kísérlet - " + caption).substr(0, 50),
                                        ("Belépés a rendszerbe - " + caption).substr(0, 50)}));
    ProgramVegeKerve = true;
    f.Close();
  });
  Kapcsolatok().ujraBejelentkezes = nullptr;
}

// The day's service code typed at a re-login opens the operators window alone and ends the
// program, as at the start: never a session in the open company.
TEST_F(TFoformTest, TheServiceCodeAtAReLoginOpensOnlyTheOperatorsWindow) {
  KezeloFelvitel("Anna", "titok");
  int32_t kovetkezo = 1;
  Kapcsolatok().bejelentkezes = [&] {
    BelepesAllapot = kovetkezo;
    KezeloNev = kovetkezo == 1 ? "Anna" : "Elfelejtett jelszó";
  };
  int kezelokAblak = 0;
  Kapcsolatok().kezelokAblak = [&] {
    ++kezelokAblak;
    EXPECT_EQ(BelepesAllapot, kBiztonsagiBelepes);
  };
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  Indit([&](TFoform& f) {
    kovetkezo = kBiztonsagiBelepes;
    const size_t elotte = Naplo().size();
    ui::headless::Choose(*f.Menupontok.Pont("Msikkezelbejelentlezse1"));
    EXPECT_EQ(kezelokAblak, 1);
    EXPECT_TRUE(ProgramVegeKerve);
    const auto naplo = Naplo();
    EXPECT_EQ(std::vector<std::string>(naplo.begin() + static_cast<long>(elotte), naplo.end()),
              std::vector<std::string>{("Biztonsági jelszóval belépés - " + caption).substr(0, 50)});
    f.Close();
  });
}

// A re-login decides before it logs: with a link in place of the month's log, Kata, refused the
// open company, is refused all the same, and Anna, who may enter it, is not let in unlogged.
// Either way the program ends, as a start that cannot log its login does.
class ReLoginWithTheLogUnwritable : public TFoformTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ReLoginWithTheLogUnwritable, Ends) {
  const int32_t ki = GetParam();
  KezeloFelvitel("Anna", "titok");
  KezeloFelvitel("Kata", "titok");
  JogTarolas(2, 7, 0, false);
  int32_t kovetkezo = 1;
  Kapcsolatok().bejelentkezes = [&] { BelepesAllapot = kovetkezo; };
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  Indit([&](TFoform& f) {
    const std::string hn = WFajl("HN201503.dta");
    std::filesystem::rename(hn, hn + ".regi");
    std::filesystem::create_symlink(hn + ".regi", hn);
    kovetkezo = ki;
    ui::headless::Choose(*f.Menupontok.Pont("Msikkezelbejelentlezse1"));
    EXPECT_TRUE(ProgramVegeKerve);
    EXPECT_EQ(WasShown("Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!"), ki == 2);
    EXPECT_TRUE(ui::headless::WasShownContaining("A belépést nem tudtam a használati naplóba írni"));
    std::filesystem::remove(hn);
    std::filesystem::rename(hn + ".regi", hn);
    f.Close();
  });
}
INSTANTIATE_TEST_SUITE_P(TFoformTest, ReLoginWithTheLogUnwritable, ::testing::Values(2, 1));

TEST_F(TFoformTest, PrinterChoiceIsStoredAndShown) {
  std::vector<std::string> nyomtatok = {"Irodai", "PDF"};
  int aktualis = 0;
  Kapcsolatok().nyomtatok = [&] { return nyomtatok; };
  Kapcsolatok().aktualisNyomtato = [&] { return aktualis; };
  Kapcsolatok().nyomtatoValasztas = [&](int i) { aktualis = i; };
  int parbeszed = 0;
  // What the dialog does as it closes: "Rendben" (with the right taken meanwhile, or not) or
  // "Mégse".
  enum class Zaras { Rendben, JogElveve, Megse } zaras = Zaras::Rendben;
  Kapcsolatok().nyomtatoBeallitoDialogus = [&](const std::function<bool()>& engedely) {
    ++parbeszed;
    if (zaras == Zaras::Megse) return false;
    if (zaras == Zaras::JogElveve) JogTarolas(BelepesAllapot, 7, kNyomtatoJog, false);
    if (!engedely()) return false;
    aktualis = 1;
    return true;
  };
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  Indit([&](TFoform& f) {
    EXPECT_EQ(f.NyomtGomb.Caption, "Beállított nyomtató: Irodai");
    const std::string fajl = P + "/alapnyom.dta";
    const auto elotte = std::filesystem::exists(fajl) ? kit::ReadBytes(fajl) : std::vector<uint8_t>{};
    for (Zaras z : {Zaras::Megse, Zaras::JogElveve}) {
      SCOPED_TRACE(z == Zaras::Megse ? "cancelled" : "right taken while the dialog stood");
      zaras = z;
      ui::headless::ClearLog();
      const size_t sorok = Naplo().size();
      ui::headless::Click(f.NyomtGomb);
      EXPECT_EQ(f.NyomtGomb.Caption, "Beállított nyomtató: Irodai");
      EXPECT_EQ(std::filesystem::exists(fajl) ? kit::ReadBytes(fajl) : std::vector<uint8_t>{}, elotte);
      const auto naplo = Naplo();
      if (z == Zaras::Megse) {
        EXPECT_EQ(naplo.size(), sorok) << "a cancelled dialog logs no change";
        EXPECT_TRUE(ui::headless::Messages().empty());
      } else {
        ASSERT_EQ(naplo.size(), sorok + 2);   // the right's own line, and its refusal
        EXPECT_EQ(naplo.back(), "Nyomtató beállítása: jog hiányzik");
        EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Ehhez nincs jogosultsága: \"Nyomtató beállítása\"."});
        JogTarolas(BelepesAllapot, 7, kNyomtatoJog, true);
      }
    }
    zaras = Zaras::Rendben;
    parbeszed = 0;
    ui::headless::Click(f.NyomtGomb);
    EXPECT_EQ(f.NyomtGomb.Caption, "Beállított nyomtató: PDF");
    EXPECT_EQ(kit::ReadBytes(P + "/alapnyom.dta"), (std::vector<uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(Naplo().back(), "Nyomtató átállítása: PDF");
    // The button is a way into the printer setting as the menu item is: the same right holds.
    JogTarolas(BelepesAllapot, 7, kNyomtatoJog, false);
    ui::headless::Click(f.NyomtGomb);
    EXPECT_EQ(parbeszed, 1);
    EXPECT_TRUE(WasShown("Ehhez nincs jogosultsága: \"Nyomtató beállítása\"."));
    ProgramVegeKerve = true;
    f.Close();
  });
}

}  // namespace

namespace {
// While nobody is logged in, coming back to the main window begins the start-up again: a start
// that the run marker interrupted goes on once the marker can be made.
// The data refresh offered as the company opens is the work of the item "Adattáblák frissítése",
// not of the main window it opens over: with the company access taken while the offer stands,
// "Rendben" is refused with one box and one log line, nothing of either folder changes and the
// window stays; with the access the same press refreshes.
TEST_F(TFoformTest, TheRefreshOfferedAtTheOpeningWritesOnlyUnderItsMenuItemsRights) {
  namespace h = ui::headless;
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  // The company's year was last opened by an older program.
  std::filesystem::create_directories(W + "/PROBA/2015");
  kit::WriteText(W + "/PROBA/2015/DVER2015.DTA", "5.15.0101\r\n");
  const std::string elutasitas = "Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!";
  const std::string naplo = "Sikertelen hozzáférési kísérlet: Próba Kft";
  bool latta = false;
  h::OnShow<TAutoFrisForm>([&](TAutoFrisForm& f) {
    latta = true;
    EXPECT_TRUE(f.Modal());
    JogTarolas(1, 7, 0, false);
    const std::vector<std::string> kihagyva{"HN*", "*.LCK"};
    const auto elotte = kit::TakeSnapshot({W, P}, kihagyva);
    const auto sorok = Naplo().size();
    h::ClearLog();
    h::Click(f.RendbenGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{elutasitas});
    EXPECT_EQ(Naplo().size(), sorok + 1);
    EXPECT_EQ(Naplo().back(), naplo);
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W, P}, kihagyva)), "");
    EXPECT_TRUE(f.RendbenGomb.Enabled);
    EXPECT_TRUE(f.Showing());

    JogTarolas(1, 7, 0, true);
    // The company's wage-item list rebuilt from here is the work of "Céges lista újratöltés",
    // under "Karbantartó feladatok": without that right, one refusal and nothing written.
    JogTarolas(1, 7, kKarbantartasJog, false);
    h::QueueYes();
    h::Click(f.CBujlista);
    ASSERT_TRUE(f.CBujlista.Checked);
    const auto lista = kit::TakeSnapshot({W, P}, kihagyva);
    const auto sorok8 = Naplo().size();
    h::ClearLog();
    h::Click(f.RendbenGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"Ehhez nincs jogosultsága: \"Karbantartó feladatok\"."});
    EXPECT_EQ(Naplo().size(), sorok8 + 1);
    EXPECT_EQ(Naplo().back(), "Karbantartó feladatok: jog hiányzik");
    EXPECT_EQ(kit::SnapshotDifference(lista, kit::TakeSnapshot({W, P}, kihagyva)), "");
    EXPECT_TRUE(f.Showing());
    JogTarolas(1, 7, kKarbantartasJog, true);
    h::ClearLog();
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(h::Messages().empty() || h::Messages() == std::vector<std::string>{"Frissítettem a céges alap jogcímlista beállításait."})
        << kit::ShownLog();
    EXPECT_EQ(f.EfileNev.Text, "A frissítés befejeződött");
    h::Click(f.MegseGomb);
  });
  Indit([](TFoform& f) {
    EXPECT_EQ(f.KonyveltCegNev.Text, "Próba Kft");
    h::QueueYes();
    f.Close();
  });
  EXPECT_TRUE(latta);
  EXPECT_EQ(kit::ReadText(W + "/PROBA/2015/DVER2015.DTA").substr(0, 5), "5.16.");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TFoformTest, InterruptedStartIsRepeatedAtTheNextActivation) {
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  platform::os::SetFaultHook([](platform::os::Op op, const std::string& path) {
    return op == platform::os::Op::Create && path.find("prfutsvx2.dta") != std::string::npos ? EACCES : 0;
  });
  bool lattam = false;
  Indit([&](TFoform& f) {
    lattam = true;
    EXPECT_EQ(BelepesAllapot, 0);
    EXPECT_EQ(cegAblak, 0);
    EXPECT_EQ(ui::headless::Messages().size(), 1u);   // the failure was told
    platform::os::ClearFaults();
    ui::input::Activate(f);
    EXPECT_EQ(BelepesAllapot, 1);
    EXPECT_EQ(cegAblak, 1);
    EXPECT_EQ(f.KonyveltCegNev.Text, "Próba Kft");
    ui::input::Activate(f);   // logged in: an activation starts nothing
    EXPECT_EQ(cegAblak, 1);
    ui::headless::QueueYes();
    f.Close();
  });
  platform::os::ClearFaults();
  EXPECT_TRUE(lattam);
}
TEST_F(TFoformTest, WeeklyWageItemsMenuOpensTheWindowTheLedgerAndTheItemList) {
  cegValaszok = {Ceg(7, "Próba Kft", "PROBA")};
  int ablakok = 0;
  Indit([&](TFoform& f) {
    ui::headless::OnShow<THBform>([&](THBform& w) {
      ++ablakok;
      EXPECT_EQ(w.CBHonap.ItemIndex, 3);
      w.Close();
    });
    ui::headless::Choose(*f.Menupontok.Pont("Kifizetsrgztse1"));
    ui::headless::OnShow<TTolIgDatumForm>([&](TTolIgDatumForm& d) {
      EXPECT_EQ(d.EKezd.Text, "2015.03.01");
      EXPECT_EQ(d.EVege.Text, "2015.03.31");
      ++ablakok;
      ui::headless::Click(d.RendbenGomb);
    });
    ui::headless::OnShow<TNyomt>([](TNyomt& n) { n.Close(); });
    ui::headless::Choose(*f.Menupontok.Pont("Nyilvntartnyomtatsa1"));
    EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "") << "an empty item file: no page";
    ui::headless::OnShow<THBlForm>([&](THBlForm& l) {
      ++ablakok;
      l.Close();
    });
    ui::headless::Choose(*f.Menupontok.Pont("Hetibradatbzis1"));
    ProgramVegeKerve = true;
    f.Close();
  });
  EXPECT_EQ(ablakok, 3);
}
}  // namespace
