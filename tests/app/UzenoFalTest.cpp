#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/FoformUnit.h"
#include "app/FomenuBekotes.h"
#include "app/ProgramInditas.h"
#include "app/TFoform.h"
#include "app/UzenoFal.h"
#include "core/company/CegRegiszter.h"
#include "core/company/Kezelok.h"
#include "core/dialogs/THelpForm.h"
#include "kit/Naplo.h"
#include "kit/Windows.h"
#include "maintenance/FrissitesKit.h"
#include "maintenance/update/ProgramFrissites.h"
#include "maintenance/updateform/TSajatFTPform.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "payout/posting/KontirReferencia.h"
#include "ui/Headless.h"

namespace os = platform::os;
using frissites::Kiadott;

namespace {

class UzenoFalTest : public frissites::FrissitesTeszt {
 protected:
  void SetUp() override {
    FrissitesTeszt::SetUp();
    ProgramDatum = "2015.01.20";   // own version 5.16.0120
    MunkaDatum = "2015.03.10";
    platform::NincsInternetTeszt() = [this] { return offline; };
    ui::Ablak<TSajatFTPform>().LabelNet.Caption = "Ismeretlen";
  }
  void TearDown() override {
    platform::NincsInternetTeszt() = nullptr;
    FrissitesiKapcsolatok().programVege = nullptr;
    FrissitesTeszt::TearDown();
  }
  void KapcsoloBe() { kit::WriteBytes(P + "/intbeall.dta", {1}); }
  void Jelolo() { kit::WriteText(W + "/automatafrissites.dta", ""); }
  // As at the start, over the main window, which passes no permission on: nothing of the test
  // run's grant reaches the windows the check shows.
  bool Fut() {
    ui::NyitoEngedely nincs(nullptr);
    bool vegzett = false, volt = false;
    UzenoFal(vegzett, volt);
    EXPECT_TRUE(vegzett);
    return volt;
  }
  bool Lekerte(const std::string& nev) {
    for (const std::string& k : szerver.Keresek())
      if (k == "/update/svx2015/" + nev) return true;
    return false;
  }
  bool offline = false;
};

TEST_F(UzenoFalTest, TheWallShowsUntilTickedAway) {
  kit::WriteText(P + "/svx_ufal5.txt", "");
  Fut();
  EXPECT_TRUE(ui::headless::ShownWindows().empty());

  kit::WriteText(P + "/svx_ufal5.txt", "Januárban új adótábla!\r\n");
  ui::headless::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_EQ(f.Caption, "Üzenőfal");
    EXPECT_TRUE(f.CBtorolheto.Visible);
    EXPECT_EQ(f.Lista.Lines[0], "Januárban új adótábla!");
    f.Close();
  });
  Fut();
  EXPECT_EQ(kit::FileLength(P + "/svx_ufal5.txt"), 24);  // untouched

  ui::headless::OnShow<THelpForm>([](THelpForm& f) {
    ui::headless::Check(f.CBtorolheto, true);
    f.Close();
  });
  Fut();
  EXPECT_EQ(kit::FileLength(P + "/svx_ufal5.txt"), 0);
  EXPECT_EQ(ui::Ablak<THelpForm>().Caption, "Segítség");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(UzenoFalTest, TheSwitchDecidesWhetherTheListIsFetched) {
  struct Eset {
    const char* nev;
    bool kapcsolo, jelolo, offline;
    const char* munkadatum;
    bool lekeri;
  } esetek[] = {
      {"switch off", false, false, false, "2015.03.10", false},
      {"switch on", true, false, false, "2015.03.10", true},
      {"switch on after June 2016", true, false, false, "2016.07.01", false},
      {"marker after June 2016", true, true, false, "2016.07.01", true},
      {"marker alone", false, true, false, "2015.03.10", true},
      {"offline", true, false, true, "2015.03.10", false},
  };
  Kiadas({}, "5.16.0120");
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    os::RemoveFile(P + "/intbeall.dta");
    os::RemoveFile(W + "/automatafrissites.dta");
    if (e.kapcsolo) KapcsoloBe();
    if (e.jelolo) Jelolo();
    offline = e.offline;
    MunkaDatum = e.munkadatum;
    const size_t elotte = szerver.Keresek().size();
    Fut();
    EXPECT_EQ(szerver.Keresek().size() > elotte, e.lekeri);
  }
  EXPECT_TRUE(ui::headless::ShownWindows().empty());
}

TEST_F(UzenoFalTest, ANewerVersionIsOffered) {
  KapcsoloBe();
  struct Eset {
    const char* legujabb;
    bool felajanl;
  } esetek[] = {
      {"5.16.0201", true},
      {"5.16.0120", false},
      // By number, as the window compares: 5.2 is older than 5.16, so nothing is offered that
      // the window would then not call newer.
      {"5.2.0101", false},
      {"5.17.0101", true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.legujabb);
    ui::headless::ResetWindows();
    Kiadas({}, e.legujabb);
    if (e.felajanl)
      ui::headless::OnShow<TSajatFTPform>([&](TSajatFTPform& w) {
        EXPECT_EQ(w.LabelNet.Caption.substr(0, 16), std::string(e.legujabb) + " verzió");
        w.Close();
      });
    Fut();
    EXPECT_EQ(ui::headless::ShownWindows().size(), e.felajanl ? 1u : 0u);
    EXPECT_FALSE(kit::Exists(P + "/svx5ver.txt"));
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// The version file is not signed: beside a list signed with another key, or with no signature, it
// announces nothing, neither at the start nor in the window the menu opens.
TEST_F(UzenoFalTest, AVersionBesideAnUnsignedListIsNotAnnounced) {
  KapcsoloBe();
  KezeloNev = "Rendszergazda";
  kit::AlairoKulcs idegen;
  struct Eset {
    const char* nev;
    std::function<void()> kiadas;
  } esetek[] = {
      {"foreign key", [&] { Kiadas({}, "5.16.1218", &idegen); }},
      {"no signature", [&] {
         Kiadas({}, "5.16.1218");
         szerver.Torles("/update/svx2015/filelist.sig");
       }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::ResetWindows();
    e.kiadas();
    Fut();
    EXPECT_TRUE(ui::headless::ShownWindows().empty());
    EXPECT_FALSE(kit::Exists(P + "/svx5ver.txt"));

    ui::headless::OnShow<TSajatFTPform>([](TSajatFTPform& w) {
      EXPECT_EQ(w.LabelNet.Caption, "Ismeretlen");
      EXPECT_EQ(w.LabelNet.Font.Color, 0x000000);
      w.Close();
    });
    Programfrisstsletltse1Click();
    EXPECT_EQ(ui::headless::ShownWindows().size(), 1u);
  }
  // Each list refused, fetched at the start and from the menu, is logged.
  const auto naplo = kit::NaploSorok();
  EXPECT_EQ(std::count(naplo.begin(), naplo.end(), "Rendszergazda: Frissítési lista elutasítva: nem hiteles"), 4);
  EXPECT_TRUE(kit::AllAnswered());
}

// The start-up check is a way into the update window: an operator without the right to download
// the update is only told that one is there.
TEST_F(UzenoFalTest, WithoutTheUpdateRightTheStartUpOnlySaysAnUpdateIsThere) {
  KapcsoloBe();
  BelepesAllapot = 1;
  JogTarolas(1, PELTArek.cegkod, kFrissitesJog, false);
  Kiadas({}, "5.16.0201");
  ui::headless::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_EQ(f.Caption, "Frissítés érhető el!");
    f.Close();
  });
  Fut();
  EXPECT_EQ(ui::headless::ShownWindows().size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

// At the start no company is entered yet: a right refused in the operator's only company is not
// taken as granted for want of one.
TEST_F(UzenoFalTest, RefusedInHerOnlyCompanyTheStartUpOnlySaysAnUpdateIsThere) {
  KapcsoloBe();
  PELTArek = UresCegRekord();
  PELTArek.nev = "Hetes Kft.";
  PELTArek.konyvt = "CEG7";
  CEGiras(-1, 7);
  PELTArek = UresCegRekord();
  BelepesAllapot = 2;
  JogTarolas(2, 7, kFrissitesJog, false);
  Kiadas({}, "5.16.0201");
  ui::headless::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_EQ(f.Caption, "Frissítés érhető el!");
    f.Close();
  });
  Fut();
  EXPECT_EQ(ui::headless::ShownWindows().size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

// A server pairs an older list, rightly signed, with a higher number in the unsigned version file.
// The number told is the list's own: nothing is announced at the start, nothing downloaded
// unattended; from the menu the older program goes in only when the administrator says so to a
// question whose default is "Nem".
TEST_F(UzenoFalTest, AnOlderSignedProgramWithAHigherUnsignedNumberIsNeitherAnnouncedNorInstalled) {
  KapcsoloBe();
  Jelolo();
  KezeloNev = "Rendszergazda";
  kit::WriteText(P + "/Salvix2015.exe", "futo");
  FrissitesiKapcsolatok().programFajl = P + "/Salvix2015.exe";
  FrissitesiKapcsolatok().programVege = [] {};
  Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "regebbi"}}, "5.16.0101");
  szerver.Fajl("/update/svx2015/svx5ver.txt", "5.99.1231\r\n");

  Fut();
  EXPECT_TRUE(ui::headless::ShownWindows().empty());
  EXPECT_FALSE(Lekerte("svx5ver.txt"));
  EXPECT_FALSE(Lekerte("Salvix2015.ex"));
  EXPECT_EQ(kit::ReadText(P + "/Salvix2015.exe"), "futo");

  const std::string kerdes =
      "A letölthető program (5.16.0101) nem újabb a most futónál (5.16.0120). Telepítése régebbi programra állhat "
      "vissza. Biztosan letölti és telepíti?";
  for (bool igen : {false, true}) {
    SCOPED_TRACE(igen);
    ui::headless::Reset();
    igen ? ui::headless::QueueYes() : ui::headless::QueueNo();
    if (igen) ui::headless::QueueNo();  // not started now
    ui::headless::OnShow<TSajatFTPform>([](TSajatFTPform& w) {
      EXPECT_EQ(w.LabelNet.Caption, "5.16.0101 verzió");
      ui::headless::Click(w.LetoltesGomb);
      ui::headless::Click(w.MegseGomb);
    });
    Programfrisstsletltse1Click();
    ASSERT_FALSE(ui::headless::Log().empty());
    const auto& k = ui::headless::Log()[0];
    EXPECT_EQ(k.text, kerdes);
    EXPECT_TRUE(k.defaultNo);
    EXPECT_EQ(kit::ReadText(P + "/Salvix2015.exe"), igen ? "regebbi" : "futo");
    EXPECT_TRUE(kit::AllAnswered());
  }
  EXPECT_TRUE(kit::Naplozva("Rendszergazda: Régebbi program telepítése elutasítva"));
  EXPECT_TRUE(kit::Naplozva("Rendszergazda: Frissítés letöltve: 1 fájl, 5.16.0101"));
  EXPECT_TRUE(kit::Naplozva("Rendszergazda: Új program telepítve: Salvix2015.exe"));
}

TEST_F(UzenoFalTest, AVersionLeftByAnEarlierFetchIsToldOnce) {
  kit::WriteText(P + "/svx5ver.txt", "5.16.0301\r\n");
  ui::headless::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_EQ(f.Caption, "Frissítés érhető el!");
    EXPECT_EQ(f.helpfilenev, "frishelp.txt");
    f.Close();
  });
  Fut();
  EXPECT_FALSE(kit::Exists(P + "/svx5ver.txt"));
  Fut();
  EXPECT_EQ(ui::headless::ShownWindows().size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(UzenoFalTest, TheMarkerDownloadsUnattendedUntilThreeFailures) {
  Jelolo();
  // An installation whose program file has the Windows name: the update replaces that one.
  kit::WriteText(P + "/Salvix2015.exe", "regi");
  FrissitesiKapcsolatok().programFajl = P + "/Salvix2015.exe";
  Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj"}}, "5.16.0301");

  // Three failures recorded: nothing is fetched beyond the list, the administrator is asked for.
  kit::WriteBytes(P + "/inthiba.dta", {3, 0, 0, 0});
  Fut();
  EXPECT_FALSE(Lekerte("Salvix2015.ex"));
  EXPECT_TRUE(ui::headless::WasShown(kFrissitesiHiba));

  // Fewer: the download runs on its own and the new program goes in; the program ends.
  ui::headless::Reset();
  kit::WriteBytes(P + "/inthiba.dta", {2, 0, 0, 0});
  int vege = 0;
  FrissitesiKapcsolatok().programVege = [&] { ++vege; };
  ui::headless::QueueNo();   // no restart now
  EXPECT_TRUE(Fut());
  EXPECT_EQ(vege, 1);
  EXPECT_EQ(kit::ReadText(P + "/Salvix2015.exe"), "uj");
  EXPECT_FALSE(ui::headless::WasShown(kFrissitesiHiba));
  EXPECT_TRUE(ui::Ablak<TSajatFTPform>().LetoltesGomb.Enabled);
  EXPECT_TRUE(ui::Ablak<TSajatFTPform>().MegseGomb.Enabled);

  // Unattended, the install is still the update right's: an operator without it is only told
  // that an update is there, and nothing is fetched.
  ui::headless::Reset();
  kit::WriteText(P + "/Salvix2015.exe", "regi");
  BelepesAllapot = 1;
  JogTarolas(1, PELTArek.cegkod, kFrissitesJog, false);
  ui::headless::OnShow<THelpForm>([](THelpForm& f) {
    EXPECT_EQ(f.Caption, "Frissítés érhető el!");
    f.Close();
  });
  Fut();
  EXPECT_EQ(vege, 1);
  EXPECT_EQ(kit::ReadText(P + "/Salvix2015.exe"), "regi");
  JogTarolas(1, PELTArek.cegkod, kFrissitesJog, true);

  // A run that brings no program file says so.
  ui::headless::Reset();
  szerver.Torles("/update/svx2015/Salvix2015.ex");
  Fut();
  EXPECT_TRUE(ui::headless::WasShown(kFrissitesiHiba));
  EXPECT_TRUE(kit::AllAnswered());
}

// Offered at the start, the window writes under the update right as the menu item's window does:
// the right taken on another workstation while it stands, "Letöltés" is refused; taken after a
// download, the install its closing makes is refused, whether the close box or the button closes
// it. Each refusal is told and logged once, and the old program stays.
TEST_F(UzenoFalTest, TheUpdateOfferedAtTheStartWritesOnlyUnderTheUpdateRight) {
  namespace h = ui::headless;
  KapcsoloBe();
  BelepesAllapot = 1;
  KezeloNev = "Kovács Éva";
  const std::string program = P + "/Salvix2015.exe";
  kit::WriteText(program, "regi");
  FrissitesiKapcsolatok().programFajl = program;
  int vege = 0;
  FrissitesiKapcsolatok().programVege = [&] { ++vege; };
  Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj"}}, "5.16.0301");
  const std::string elutasitas = "Ehhez nincs jogosultsága: \"" + JogNev(kFrissitesJog) + "\".";
  const std::string naplo = "Kovács Éva: " + JogNev(kFrissitesJog) + ": jog hiányzik";
  const auto naploban = [&] {
    const auto sorok = kit::NaploSorok();
    return std::count(sorok.begin(), sorok.end(), naplo);
  };

  h::OnShow<TSajatFTPform>([&](TSajatFTPform& w) {
    JogTarolas(1, PELTArek.cegkod, kFrissitesJog, false);
    h::Click(w.LetoltesGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{elutasitas});
    w.Close();
  });
  Fut();
  EXPECT_FALSE(Lekerte("Salvix2015.ex"));
  EXPECT_EQ(naploban(), 1);

  // The close box (Escape closes the same way); "Telepítés", refused as an act of its own and the
  // window left standing, then the close box.
  const std::function<void(TSajatFTPform&)> bezarasok[] = {
      [](TSajatFTPform& w) { w.Close(); },
      [](TSajatFTPform& w) {
        h::Click(w.MegseGomb);
        EXPECT_TRUE(w.Showing());
        w.Close();
      },
  };
  const size_t elutasitasok[] = {1, 2};
  for (size_t i = 0; i < 2; ++i) {
    const auto& bezaras = bezarasok[i];
    JogTarolas(1, PELTArek.cegkod, kFrissitesJog, true);
    h::Reset();
    h::OnShow<TSajatFTPform>([&](TSajatFTPform& w) {
      h::Click(w.LetoltesGomb);
      ASSERT_TRUE(w.sikeres_letoltes);
      EXPECT_EQ(w.MegseGomb.Caption, "&Telepítés");
      JogTarolas(1, PELTArek.cegkod, kFrissitesJog, false);
      bezaras(w);
      EXPECT_FALSE(w.Showing());
    });
    Fut();
    EXPECT_EQ(h::Messages(), std::vector<std::string>(elutasitasok[i], elutasitas));
    EXPECT_EQ(kit::ReadText(program), "regi");
    EXPECT_EQ(vege, 0);
    EXPECT_TRUE(kit::AllAnswered());
  }
  EXPECT_EQ(naploban(), 4);

  // With the right, the same closing installs.
  JogTarolas(1, PELTArek.cegkod, kFrissitesJog, true);
  h::Reset();
  h::QueueNo();   // not started now
  h::OnShow<TSajatFTPform>([](TSajatFTPform& w) {
    h::Click(w.LetoltesGomb);
    w.Close();
  });
  Fut();
  EXPECT_EQ(kit::ReadText(program), "uj");
  EXPECT_EQ(vege, 1);
  EXPECT_TRUE(kit::AllAnswered());
}

// The start as the program block makes it: the main window's first activation shows the wall and
// offers the update, with the start-up's windows connected as the program connects them. No menu
// item runs and the main window passes nothing on, so no grant of the test run reaches them.
class IndulasTest : public UzenoFalTest {
 protected:
  void SetUp() override {
    UzenoFalTest::SetUp();
    char buf[4096];
    ASSERT_NE(::getcwd(buf, sizeof buf), nullptr);
    eredeti = buf;
    ASSERT_EQ(os::ChangeDir(P), 0);
    ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", P);
    KontirReferenciaIras(std::string(SALVIX_SOURCE_DIR) + "/data", P);
    kit::WriteText(P + "/MUNKADIR.TXT", W + "\r\n");
    FomenuCelokBekotese();
    ProgramKapcsolatok();
    FoformKapcsolatok& k = Kapcsolatok();
    k.telepitesiMappa = [this] { return P; };
    k.alkalmazasLeallitas = [] {};
    k.nyomtatok = nullptr;
    // The start ends at the company choice: what is looked at comes before it.
    k.cegValasztas = [] { return false; };
    FrissitesiKapcsolatok().programFajl = program;
    kit::WriteText(program, "regi");
  }
  void TearDown() override {
    ui::headless::ResetWindows();
    ASSERT_EQ(::chdir(eredeti.c_str()), 0);
    UzenoFalTest::TearDown();
  }
  // A new start, fresh windows; the scripts of the windows it is to show are registered after.
  void Ujra() {
    ui::headless::ResetWindows();
    ui::headless::Reset();
    ProgramVegeKerve = false;
    BelepesAllapot = 0;
  }
  void Indit() {
    auto& f = ui::Ablak<TFoform>();
    f.FormCreate();
    // Its first activation has made the whole start by the time the window is there to look at.
    ui::headless::OnShow<TFoform>([](TFoform&) {});
    f.ShowModal();
  }
  // The operator of a start without operators is operator 1.
  static void FrissitesJog(bool van) { JogTarolas(1, 0, kFrissitesJog, van); }
  long Elutasitasok() {
    const auto sorok = kit::NaploSorok();
    return std::count(sorok.begin(), sorok.end(), "Kezelő 1.: " + JogNev(kFrissitesJog) + ": jog hiányzik");
  }
  std::string eredeti;
  const std::string program = P + "/Salvix2015.exe";
  const std::string elutasitas = "Ehhez nincs jogosultsága: \"" + JogNev(kFrissitesJog) + "\".";
};

// Emptying the wall is the update right's: refused at the tick, or at the emptying when the right
// went while the ticked wall stood, with one box and one log line and the wall kept; with the
// right the same tick empties it.
TEST_F(IndulasTest, TheWallIsEmptiedOnlyUnderTheUpdateRight) {
  namespace h = ui::headless;
  const std::string fal = P + "/svx_ufal5.txt";
  struct Eset {
    const char* nev;
    bool jogElotte, jogUtana;   // the right as the wall opens, and after the tick
    bool pipalva, uritve;
  } esetek[] = {
      {"taken before the tick", false, false, false, false},
      {"taken while the ticked wall stands", true, false, true, false},
      {"given", true, true, true, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ujra();
    kit::WriteText(fal, "Januárban új adótábla!\r\n");
    FrissitesJog(e.jogElotte);
    const long elotte = Elutasitasok();
    bool latta = false;
    h::OnShow<THelpForm>([&](THelpForm& f) {
      latta = true;
      EXPECT_EQ(f.Caption, "Üzenőfal");
      h::Check(f.CBtorolheto, true);
      EXPECT_EQ(f.CBtorolheto.Checked, e.pipalva);
      FrissitesJog(e.jogUtana);
      h::Click(f.BezarasGomb);
    });
    Indit();
    EXPECT_TRUE(latta);
    EXPECT_EQ(h::Messages(), std::vector<std::string>(e.uritve ? 0 : 1, elutasitas));
    EXPECT_EQ(Elutasitasok() - elotte, e.uritve ? 0 : 1);
    EXPECT_EQ(kit::FileLength(fal), e.uritve ? 0 : 24);
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// The update offered at the start: "Letöltés" with the right taken while the window stands
// fetches nothing; with the right it downloads, and the install its closing makes is refused
// when the right went meanwhile. One box and one log line for each refusal; the old program stays.
TEST_F(IndulasTest, TheUpdateOfferedAtTheStartWritesOnlyUnderTheUpdateRight) {
  namespace h = ui::headless;
  KapcsoloBe();
  // Newer than the program's own version, which the start takes from its build date.
  Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj"}}, "5.17.0101");
  FrissitesJog(true);
  Ujra();
  h::OnShow<TSajatFTPform>([&](TSajatFTPform& w) {
    FrissitesJog(false);
    h::Click(w.LetoltesGomb);
    EXPECT_FALSE(w.sikeres_letoltes);
    w.Close();
  });
  Indit();
  EXPECT_FALSE(Lekerte("Salvix2015.ex"));
  EXPECT_EQ(h::Messages(), std::vector<std::string>{elutasitas});
  EXPECT_EQ(Elutasitasok(), 1);

  FrissitesJog(true);
  Ujra();
  h::OnShow<TSajatFTPform>([&](TSajatFTPform& w) {
    h::Click(w.LetoltesGomb);
    EXPECT_TRUE(w.sikeres_letoltes);
    FrissitesJog(false);
    w.Close();
  });
  Indit();
  EXPECT_TRUE(Lekerte("Salvix2015.ex"));
  EXPECT_EQ(h::Messages(), std::vector<std::string>{elutasitas});
  EXPECT_EQ(Elutasitasok(), 2);
  EXPECT_EQ(kit::ReadText(program), "regi");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(UzenoFalTest, TheMenuItemOffersTheWindowWhateverTheVersion) {
  Kiadas({}, "5.16.0101");
  offline = true;
  Programfrisstsletltse1Click();
  EXPECT_TRUE(ui::headless::WasShown("Nincs internet"));
  EXPECT_TRUE(ui::headless::ShownWindows().empty());

  offline = false;
  ui::headless::OnShow<TSajatFTPform>([](TSajatFTPform& w) {
    EXPECT_EQ(w.LabelNet.Caption, "5.16.0101 verzió");
    EXPECT_EQ(w.LabelNet.Font.Color, 0x000000);
    w.Close();
  });
  Programfrisstsletltse1Click();
  EXPECT_FALSE(kit::Exists(P + "/svx5ver.txt"));
  EXPECT_TRUE(kit::Exists(P + "/filelist.txt"));
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
