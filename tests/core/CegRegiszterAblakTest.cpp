#include <gtest/gtest.h>

#include <algorithm>

#include "core/company/CegRegiszter.h"
#include "tests/core/CegRegiszterAblakbol.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/company/Kezelok.h"
#include "core/company/PELTAUNI.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace h = ui::headless;

namespace {
PELTAtype Ceg(const std::string& nev, const std::string& konyvt, int32_t kod) {
  PELTAtype c = UresCegRekord();
  c.nev = nev;
  c.konyvt = konyvt;
  c.cegkod = kod;
  c.adosz = "12345678-2-07";
  return c;
}
using kit::ModositasAblakbol;
using kit::MozgatasSorbol;
using kit::TorlesSorbol;

}  // namespace

class CegRegiszterAblak : public kit::TestEnv {
 protected:
  void Regiszter(const std::vector<PELTAtype>& cegek) {
    std::vector<uint8_t> b;
    for (const auto& c : cegek) {
      auto r = c.ToBytes();
      b.insert(b.end(), r.begin(), r.end());
    }
    kit::WriteBytes(W + "/SVX5_CEGEK.DTA", b);
  }
};

TEST_F(CegRegiszterAblak, FirstCompanyIsTypedWithTheProposedFolderAndEntered) {
  int eredmeny = kit::Drive<TPELTA>([](TPELTA& f) {
    EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Vigyen be céget!"});
    EXPECT_TRUE(f.ECegnev.Focused());
    h::Fill(f.ECegnev, "  Alfa Kft. ");
    h::Fill(f.EADOSZ, "12345678-2-07");
    h::Fill(f.Ecim, "Fő utca 1.");  // leaving the tax number proposes the folder
    EXPECT_EQ(f.ECegnev.Text, "Alfa Kft.");
    EXPECT_EQ(f.Ealkonyvtar.Text, "12345678");
    h::Select(f.CBstatus, 0);
    EXPECT_EQ(f.Ealkonyvtar.Text, "E2345678");
    h::Click(f.HozzaadasGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    EXPECT_EQ(f.Lista.Items[0], "  1 Alfa Kft." + std::string(27, ' ') + " 12345678-2-07");
    EXPECT_EQ(f.Cegszam.Caption, "1 cég a listában.");
    h::DblClick(f.Lista);  // nothing selected yet
    EXPECT_TRUE(ui::headless::WasShown("Először ki kell jelölni, melyikbe szeretne belépni!"));
    h::Select(f.Lista, 0);
    h::Click(f.BelepoGomb);
  });
  EXPECT_EQ(eredmeny, ui::mrOk);
  EXPECT_TRUE(ui::Ablak<TPELTA>().ok);
  EXPECT_EQ(PELTArek.cegkod, 1);
  EXPECT_EQ(PELTArek.status, 0);
  EXPECT_EQ(CegKonyvtar, "E2345678");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(CegRegiszterAblak, SavedPositionSelectsItsLineAndOneBeyondTheListSelectsTheFirst) {
  Regiszter({Ceg("Alfa", "ALFA", 1), Ceg("Béta", "BETA", 2)});
  kit::WriteBytes(P + "/PELTAPOZ2015.DTA", {1, 0, 0, 0});
  kit::Drive<TPELTA>([](TPELTA& f) {
    EXPECT_EQ(f.Lista.ItemIndex, 1);
    EXPECT_EQ(f.ECegnev.Text, "Béta");
    EXPECT_EQ(f.listapoz, 1);
    h::Press(f.Lista, ui::VK_RETURN);
  });
  EXPECT_EQ(CegKonyvtar, "BETA");

  kit::WriteBytes(P + "/PELTAPOZ2015.DTA", {5, 0, 0, 0});
  kit::Drive<TPELTA>([](TPELTA& f) {
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    EXPECT_EQ(f.Ealkonyvtar.Text, "ALFA");
  });
}

TEST_F(CegRegiszterAblak, RefusedInputStaysInTheEditors) {
  Regiszter({Ceg("Alfa", "ALFA", 1)});
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Click(f.HozzaadasGomb);  // the editors showed Alfa: they are emptied for the new company
    EXPECT_EQ(f.ECegnev.Text, "");
    EXPECT_EQ(f.EIrsz.Text, "0000");
    EXPECT_TRUE(f.ECegnev.Focused());
    h::Fill(f.ECegnev, "Béta");
    // The mask puts the digits in their places: what is typed keeps the 13-character form.
    h::Fill(f.EADOSZ, "1234-5678");
    EXPECT_EQ(f.EADOSZ.Text, "12345678- -  ");
    h::Click(f.Ecim);
    EXPECT_FALSE(ui::headless::WasShown("Az adószámot 12345678-9-10 formában kell megadni!"));
    // A text of another length (an old record's) is refused on leaving; an emptied field is not.
    f.EADOSZ.Text = "1234-5678";
    h::Click(f.EADOSZ);
    h::Click(f.Ecim);
    EXPECT_TRUE(ui::headless::WasShown("Az adószámot 12345678-9-10 formában kell megadni!"));
    EXPECT_EQ(f.EADOSZ.Text, "");
    EXPECT_TRUE(f.EADOSZ.Focused());
    h::Click(f.Ecim);
    EXPECT_EQ(ui::headless::Messages().size(), 1u);
    EXPECT_EQ(f.EADOSZ.Text, "        - -  ");
    h::Fill(f.EADOSZ, "1234-5678-2-0");
    h::Fill(f.Ealkonyvtar, "../BETA");
    h::Click(f.HozzaadasGomb);
    EXPECT_TRUE(ui::headless::WasShown("Kérem, hogy adjon meg egy adószámot \"12345678-2-07\" formában."));
    h::Fill(f.EADOSZ, "12345678 2 07");
    h::Click(f.HozzaadasGomb);
    EXPECT_TRUE(ui::headless::WasShown(kKonyvtarNevHiba));
    EXPECT_EQ(f.ECegnev.Text, "Béta");
    EXPECT_EQ(f.Ealkonyvtar.Text, "../BETA");
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    h::Fill(f.Ealkonyvtar, "BETA");
    h::Click(f.HozzaadasGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    h::Press(f.Lista, ui::VK_ESCAPE);
  });
}

TEST_F(CegRegiszterAblak, FolderDifferingOnlyInLetterCaseIsADuplicateAndTheInputStays) {
  Regiszter({Ceg("Őrség Kft.", "Őrség", 1)});
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Click(f.HozzaadasGomb);
    h::Fill(f.ECegnev, "Őrségi Bt.");
    h::Fill(f.EVaros, "Őriszentpéter");
    h::Fill(f.EADOSZ, "87654321-2-18");
    h::Fill(f.Ealkonyvtar, "őrség");
    h::Click(f.HozzaadasGomb);
    EXPECT_TRUE(ui::headless::WasShown("Ez a könyvtárnév már létezik!\rKérem változtassa meg!"));
    EXPECT_EQ(f.ECegnev.Text, "Őrségi Bt.");
    EXPECT_EQ(f.EVaros.Text, "Őriszentpéter");
    EXPECT_EQ(f.EADOSZ.Text, "87654321-2-18");
    EXPECT_EQ(f.Ealkonyvtar.Text, "őrség");
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    h::Press(f.Lista, ui::VK_ESCAPE);
  });
}

TEST_F(CegRegiszterAblak, ModifyDeleteMoveAndSortAskFirst) {
  Regiszter({Ceg("Zeta Kft.", "Z", 7), Ceg("Alfa Kft.", "A", 8), Ceg("Ádám Kft.", "AA", 9)});
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Fill(f.ECegnev, "Zéta Kft.");
    ui::headless::QueueNo();
    h::Click(f.ModositGomb);
    ui::headless::QueueYes();
    h::Click(f.ModositGomb);
    EXPECT_EQ(f.Lista.Items[0].substr(4, 9), "Zéta Kft.");
    EXPECT_EQ(f.Lista.ItemIndex, 0);

    h::Click(f.Legomb);
    EXPECT_EQ(f.Lista.ItemIndex, 1);
    EXPECT_EQ(f.ECegnev.Text.substr(0, 9), "Zéta Kft.");
    h::Click(f.FelGomb);
    h::Click(f.FelGomb);
    EXPECT_EQ(f.Lista.ItemIndex, 0);

    ui::headless::QueueYes();
    h::Click(f.RendezesGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("A művelet nem visszavonható. Biztosan szeretné?"));
    EXPECT_EQ(f.Lista.Items[0].substr(4, 4), "Ádám");
    EXPECT_EQ(f.Lista.Items[2].substr(4, 4), "Zéta");

    h::Select(f.Lista, 2);
    const std::string sor = f.Lista.Items[2];
    ui::headless::QueueYes();
    h::Click(f.TorlesGomb);
    // The question names the company that goes, and Enter on it answers "Nem".
    const auto& naplo = ui::headless::Log();
    const auto kerdes = std::find_if(naplo.rbegin(), naplo.rend(), [](const ui::headless::Shown& s) {
      return s.kind == ui::headless::Shown::Kind::Question;
    });
    ASSERT_NE(kerdes, naplo.rend());
    EXPECT_NE(kerdes->text.find("Zéta"), std::string::npos) << kerdes->text << " / " << sor;
    EXPECT_TRUE(kerdes->defaultNo);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.Lista.ItemIndex, 1);  // the last line once the list became shorter
    EXPECT_EQ(f.ECegnev.Text.substr(0, 4), "Alfa");
    ui::headless::QueueYes();  // closing: no company was entered
  });
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_EQ(kit::FileLength(W + "/SVX5_TOROLT_CEGEK.DTA"), 235);
}

TEST_F(CegRegiszterAblak, SearchAndEnterAndClosingWithoutACompany) {
  Regiszter({Ceg("Alfa Kft.", "ALFA", 1), Ceg("Béta Bt.", "BETA", 2), Ceg("Alfa Zrt.", "ALFA2", 3)});
  bool kilepes = false;
  ui::Ablak<TPELTA>().ProgramKilepes = [&] { kilepes = true; };
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Type(f.Lista, "alfa");
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: alfa");
    EXPECT_TRUE(f.TajekLabel.Visible);
    h::Press(f.Lista, ui::VK_RETURN);
    EXPECT_EQ(f.Lista.ItemIndex, 2);
    EXPECT_EQ(f.Ealkonyvtar.Text, "ALFA2");
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.TajekLabel.Visible);
    ui::headless::QueueNo();
    h::Press(f.Lista, ui::VK_ESCAPE);  // no company chosen yet: asks, and No stays
    EXPECT_TRUE(f.Showing());
    ui::headless::QueueYes();
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_TRUE(kilepes);
  EXPECT_FALSE(ui::Ablak<TPELTA>().ok);
  EXPECT_TRUE(ui::headless::WasShown("Nem választott ki céget. Kilépünk a programból?"));
  EXPECT_TRUE(kit::AllAnswered());
}

// Adding a company passes it through the company buffer; no company has been entered yet, so
// leaving the window with Esc (editor, then list) still asks before the program ends.
TEST_F(CegRegiszterAblak, ClosingAfterAddingAsksWhileNoCompanyWasEntered) {
  bool kilepes = false;
  ui::Ablak<TPELTA>().ProgramKilepes = [&] { kilepes = true; };
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Fill(f.ECegnev, "Alfa Kft.");
    h::Fill(f.EADOSZ, "12345678-2-07");
    h::Fill(f.Ealkonyvtar, "ALFA");
    h::Click(f.HozzaadasGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    f.ECegnev.SetFocus();
    h::Press(f.ECegnev, ui::VK_ESCAPE);
    EXPECT_TRUE(f.Lista.Focused());
    ui::headless::QueueNo();
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.Showing());
    ui::headless::QueueYes();
    h::Press(f.Lista, ui::VK_ESCAPE);
  });
  EXPECT_TRUE(kilepes);
  EXPECT_TRUE(ui::headless::WasShown("Nem választott ki céget. Kilépünk a programból?"));
  EXPECT_TRUE(kit::AllAnswered());
}

// A register record whose folder is no single folder (written by hand, by an old program or a
// restored package) is shown as damaged, and entering it is refused naming the company.
TEST_F(CegRegiszterAblak, ADamagedFolderNameIsShownAndRefusedByName) {
  Regiszter({Ceg("Alfa", "ALFA", 1), Ceg("Kerülő Kft", "../ESCAPE", 2)});
  kit::Drive<TPELTA>([](TPELTA& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.Lista.Items[0].find("SÉRÜLT"), std::string::npos);
    EXPECT_EQ(f.Lista.Items[1], "  2 Kerülő Kft" + std::string(26, ' ') + " 12345678-2-07  SÉRÜLT: \"../ESCAPE\"");
    h::Select(f.Lista, 1);
    h::Click(f.BelepoGomb);
    EXPECT_TRUE(h::WasShown("A(z) \"Kerülő Kft\" cég nyilvántartási adata sérült: a könyvtárneve (\"../ESCAPE\") nem "
                            "egyetlen könyvtár neve, ezért a céget nem nyitom meg. Hívja a forgalmazót!"));
    EXPECT_FALSE(f.ok);
    h::Select(f.Lista, 0);
    h::Click(f.BelepoGomb);
  });
  EXPECT_EQ(CegKonyvtar, "ALFA");
}

// An operator kept out of a company can neither delete it from the list nor get in by adding it
// again: the folder brings back the deleted company's code, and the rights that name it hold.
TEST_F(CegRegiszterAblak, AnOperatorKeptOutCannotDeleteAndReAddedCompanyKeepsItsCode) {
  Regiszter({Ceg("Alfa Kft.", "12345678", 7), Ceg("Béta Kft.", "BETA", 8)});
  MakeCompany("12345678");
  kit::WriteText(W + "/12345678/adat.txt", "x");
  JogTarolas(2, 7, 0, false);  // operator 2 may not enter Alfa
  auto hozzaad = [](TPELTA& f) {
    h::Click(f.HozzaadasGomb);  // the editors showed a listed company: make room first
    h::Fill(f.ECegnev, "Alfa Kft.");
    h::Fill(f.EADOSZ, "12345678-2-07");
    h::Fill(f.Ealkonyvtar, "12345678");
    h::Click(f.HozzaadasGomb);
  };

  BelepesAllapot = 2;
  PELTArek.nev = "Béta Kft.";  // a company is open: closing the register asks nothing
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Select(f.Lista, 0);
    h::Click(f.TorlesGomb);
    EXPECT_TRUE(h::WasShown("Ön nem fér hozzá a(z) \"Alfa Kft.\" céghez, ezért a listából sem törölheti."));
    EXPECT_EQ(f.Lista.Items.Count(), 2);
  });
  EXPECT_FALSE(kit::Exists(W + "/SVX5_TOROLT_CEGEK.DTA"));
  // Called directly, the deletion refuses the same way.
  EXPECT_EQ(TorlesSorbol(0), 2);

  // Nor can he change its register line: refused before any question, the line as it was, the
  // attempt logged.
  const std::vector<uint8_t> regiszter = kit::ReadBytes(W + "/SVX5_CEGEK.DTA");
  h::Reset();
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Select(f.Lista, 0);
    h::Fill(f.ECegnev, "Átnevezett Kft.");
    h::Fill(f.EADOSZ, "87654323-1-11");
    h::Click(f.ModositGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"Ön nem fér hozzá a(z) \"Alfa Kft.\" céghez, ezért az adatait sem módosíthatja."});
  });
  EXPECT_FALSE(h::WasShown("Biztosan módosítunk?"));
  EXPECT_EQ(kit::ReadBytes(W + "/SVX5_CEGEK.DTA"), regiszter);
  CegAdatok be;
  be.nev = "Átnevezett Kft.";
  be.adosz = "87654321-1-11";
  be.konyvt = "12345678";
  EXPECT_EQ(ModositasAblakbol(be), "Ön nem fér hozzá a(z) \"Alfa Kft.\" céghez, ezért az adatait sem módosíthatja.");
  EXPECT_EQ(kit::ReadBytes(W + "/SVX5_CEGEK.DTA"), regiszter);
  std::vector<std::string> naplo;
  const std::vector<uint8_t> hn = kit::ReadBytes(W + "/HN201503.dta");
  for (size_t i = 0; i + HNtype::kSize <= hn.size(); i += HNtype::kSize) {
    HNtype e;
    e.FromBytes(&hn[i]);
    naplo.push_back(Levag(e.szoveg));
  }
  EXPECT_EQ(std::count(naplo.begin(), naplo.end(), "Sikertelen módosítási kísérlet: Alfa Kft."), 2);
  // The refused deletion is logged from the window as from the routine.
  EXPECT_EQ(std::count(naplo.begin(), naplo.end(), "Sikertelen törlési kísérlet: Alfa Kft."), 2);
  // Operator 1, who may enter it, may change it.
  BelepesAllapot = 1;
  EXPECT_EQ(CegModositasTiltva("12345678"), "");
  BelepesAllapot = 2;

  // An operator who may enter it deletes it; operator 2 adds it again.
  BelepesAllapot = 1;
  EXPECT_EQ(TorlesSorbol(0), 1);
  BelepesAllapot = 2;
  h::Reset();
  PELTArek.nev = "Béta Kft.";
  kit::Drive<TPELTA>([&](TPELTA& f) {
    ui::headless::QueueNo();  // the question about the folder: not now
    hozzaad(f);
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    ui::headless::QueueYes();
    h::Click(f.HozzaadasGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
  });
  EXPECT_TRUE(h::WasShown(
      "A(z) \"12345678\" könyvtár a korábban törölt \"Alfa Kft.\" cégé volt. A cég visszakapja a korábbi "
      "cégkódját, így a kezelők jogai rá ugyanúgy érvényesek, mint a törlése előtt, és a könyvtárban lévő adatai "
      "is az övéi lesznek. Felveszi a céget?"));
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_EQ(PELTArek.cegkod, 7);
  EXPECT_FALSE(JogEllenorzes(2, 7, 0));
  EXPECT_TRUE(JogEllenorzes(1, 7, 0));

  // A folder that holds data but was no deleted company's is named before it is taken; the code
  // is a new one.
  os::MakeDir(W + "/MASIK");
  kit::WriteText(W + "/MASIK/valami.dta", "x");
  EXPECT_EQ(MeglevoCegAdatok("MASIK"), "A(z) \"" + W + "/MASIK\" könyvtárban már vannak egy cég adatai. Az új cég "
                                       "ezeket az adatokat kapja meg. Biztosan ezzel a könyvtárral veszi fel a céget?");
  os::MakeDir(W + "/URES");
  kit::WriteText(W + "/URES/SALVIX.LCK", "");
  EXPECT_EQ(MeglevoCegAdatok("URES"), "");
  BelepesAllapot = 0;
}

// The list a clerk looks at may be out of date: a colleague pressed "Fel" on Beta, or changed
// Beta, after it was read. "Törlés" removes the company the clerk confirmed, "Módosítás" goes onto
// the company the editors showed with a question when it changed meanwhile ("Igen" keeps both
// changes), and a company gone meanwhile is told and nothing is written.
TEST_F(CegRegiszterAblak, ActsOnAnOutOfDateListHitTheCompanyTheClerkSaw) {
  BelepesAllapot = kRendszerOperator;
  Regiszter({Ceg("Alfa Kft.", "ALFA", 1), Ceg("Béta Bt.", "BETA", 2), Ceg("Gamma Kft.", "GAMMA", 3)});
  PELTArek.nev = "Alfa Kft.";  // a company is open: closing the register asks nothing
  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Select(f.Lista, 1);  // Béta, read into the editors
    // A colleague changes Béta's address and moves it to the top.
    {
      OlvasottRekord<PELTAtype> o;
      PELTAtype beta;
      PELTAinput(1, beta);
      o.Olvasva(beta);
      CegAdatok be{Levag(beta.nev), beta.irsz, beta.varos, "Kossuth tér 2.", beta.adosz, "BETA", beta.status};
      std::string uzenet;
      ASSERT_EQ(CegModositas(be, o, uzenet), VisszairasEredmeny::Irva);
      ASSERT_EQ(CegMozgatas(1, -1, "BETA"), 0);
    }
    h::Fill(f.EVaros, "Győr");
    h::QueueYes();  // "Biztosan módosítunk?"
    h::QueueYes();  // changed meanwhile: onto the fresh version
    h::Click(f.ModositGomb);
    EXPECT_TRUE(h::WasShown(ValtozottKerdes("A cég adatai")));
    const auto cegek = MindenCeg();
    ASSERT_EQ(cegek.size(), 3u);
    EXPECT_EQ(Levag(cegek[0].konyvt), "BETA");
    EXPECT_EQ(cegek[0].cegkod, 2);
    EXPECT_EQ(Levag(cegek[0].varos), "Győr");
    EXPECT_EQ(Levag(cegek[0].cim), "Kossuth tér 2.");
    EXPECT_EQ(Levag(cegek[1].nev), "Alfa Kft.");
    EXPECT_EQ(cegek[1].cegkod, 1);
    // The reloaded list keeps Béta selected at its new line, not Alfa at Béta's old one.
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    EXPECT_EQ(Levag(f.Ealkonyvtar.Text), "BETA");

    // Line 1 shows Alfa; a colleague presses "Fel" on Gamma, which then stands at line 1.
    h::Select(f.Lista, 1);
    ASSERT_EQ(CegMozgatas(2, -1, "GAMMA"), 1);
    h::QueueYes();
    h::Click(f.TorlesGomb);
    std::vector<std::string> maradt;
    for (const PELTAtype& c : MindenCeg()) maradt.push_back(Levag(c.konyvt));
    EXPECT_EQ(maradt, (std::vector<std::string>{"BETA", "GAMMA"}));

    // Gamma is deleted on another workstation while the list still shows it.
    h::Select(f.Lista, 1);
    ASSERT_EQ(CegTorles(1, "GAMMA"), 1);
    h::Click(f.FelGomb);
    EXPECT_TRUE(h::WasShown(NincsMarCegUzenet("GAMMA")));
    ASSERT_EQ(MindenCeg().size(), 1u);
    EXPECT_EQ(Levag(MindenCeg()[0].konyvt), "BETA");
  });
  EXPECT_EQ(kit::FileLength(W + "/SVX5_TOROLT_CEGEK.DTA"), 2 * 235);
}

// "Belépés a cégbe" on an out-of-date list enters the company the clerk chose, wherever a
// colleague's "Fel" put it; one deleted meanwhile is told, nothing is entered and the list is
// read again.
TEST_F(CegRegiszterAblak, EnteringFromAnOutOfDateListEntersTheCompanyTheClerkChose) {
  BelepesAllapot = kRendszerOperator;
  Regiszter({Ceg("Alfa Kft.", "ALFA", 1), Ceg("Béta Bt.", "BETA", 2), Ceg("Gamma Kft.", "GAMMA", 3)});
  const int eredmeny = kit::Drive<TPELTA>([](TPELTA& f) {
    h::Select(f.Lista, 0);                       // Alfa
    ASSERT_EQ(CegMozgatas(1, -1, "BETA"), 0);    // Béta now stands at line 0
    h::Click(f.BelepoGomb);
  });
  EXPECT_EQ(eredmeny, ui::mrOk);
  EXPECT_EQ(Levag(PELTArek.konyvt), "ALFA");
  EXPECT_EQ(PELTArek.cegkod, 1);
  EXPECT_EQ(Levag(CegKonyvtar), "ALFA");
  EXPECT_EQ(MentettCegPozicio(), 1) << "the place it stands at now is remembered";

  kit::Drive<TPELTA>([](TPELTA& f) {
    h::Select(f.Lista, 2);                       // Gamma
    ASSERT_EQ(CegTorles(2, "GAMMA"), 2);
    h::Click(f.BelepoGomb);
    EXPECT_EQ(h::Messages().back(), NincsMarCegUzenet("GAMMA"));
    EXPECT_TRUE(f.Showing());
    EXPECT_FALSE(f.ok);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    f.Close();
  });
  EXPECT_EQ(Levag(CegKonyvtar), "ALFA");
  EXPECT_EQ(MentettCegPozicio(), 1);
}

// At start-up the register opens before any menu item, no company entered: adding, changing and
// deleting companies are still the company-register right's. Without it each press is refused
// once, told and logged, and the register stays byte for byte; entering a company stays open.
// With the right given back the same presses write.
TEST_F(CegRegiszterAblak, AtStartUpAddChangeAndDeleteNeedTheCompanyRegisterRight) {
  Regiszter({Ceg("Alfa Kft.", "ALFA", 7), Ceg("Béta Kft.", "BETA", 8)});
  BelepesAllapot = 2;
  KezeloNev = "Kovács Éva";
  PELTArek = UresCegRekord();
  JogTarolas(2, 0, kCegMuveletJog, false);
  const std::vector<uint8_t> elotte = kit::ReadBytes(W + "/SVX5_CEGEK.DTA");
  const std::string elutasitas = "Ehhez nincs jogosultsága: \"" + JogNev(kCegMuveletJog) + "\".";
  auto nyomasok = [](TPELTA& f) {
    h::Select(f.Lista, 0);
    h::Fill(f.ECegnev, "Alfa Zrt.");
    h::QueueYes();
    h::Click(f.ModositGomb);
    h::Select(f.Lista, 1);
    h::QueueYes();
    h::Click(f.TorlesGomb);
    h::Click(f.HozzaadasGomb);  // the editors showed a listed company: make room first
    h::Fill(f.ECegnev, "Gamma Kft.");
    h::Fill(f.EADOSZ, "12345678-2-07");
    h::Fill(f.Ealkonyvtar, "GAMMA");
    h::Click(f.HozzaadasGomb);
  };
  kit::Drive<TPELTA>([&](TPELTA& f) {
    h::Select(f.Lista, 0);
    h::Fill(f.ECegnev, "Alfa Zrt.");
    h::Click(f.ModositGomb);
    h::Select(f.Lista, 1);
    h::Click(f.TorlesGomb);
    h::Click(f.HozzaadasGomb);
    const auto& naplo = h::Log();
    EXPECT_EQ(std::count_if(naplo.begin(), naplo.end(), [&](const h::Shown& s) { return s.text == elutasitas; }), 3)
        << kit::ShownLog();
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    h::Select(f.Lista, 0);
    h::Click(f.BelepoGomb);
  });
  EXPECT_EQ(kit::ReadBytes(W + "/SVX5_CEGEK.DTA"), elotte);
  EXPECT_FALSE(kit::Exists(W + "/SVX5_TOROLT_CEGEK.DTA"));
  EXPECT_TRUE(kit::Naplozva("Kovács Éva: " + JogNev(kCegMuveletJog) + ": jog hiányzik"));
  EXPECT_EQ(CegKonyvtar, "ALFA");
  EXPECT_TRUE(kit::AllAnswered());

  // Leaving the program by the close box writes nothing of the register: its "Igen" is no act
  // of the right.
  h::Reset();
  PELTArek = UresCegRekord();
  bool kilepes = false;
  ui::Ablak<TPELTA>().ProgramKilepes = [&] { kilepes = true; };
  kit::Drive<TPELTA>([&](TPELTA& f) {
    h::QueueYes();
    f.Close();
  });
  EXPECT_TRUE(kilepes);
  EXPECT_FALSE(h::WasShown(elutasitas)) << kit::ShownLog();
  EXPECT_TRUE(kit::AllAnswered());
  ui::Ablak<TPELTA>().ProgramKilepes = nullptr;

  h::Reset();
  JogTarolas(2, 0, kCegMuveletJog, true);
  PELTArek = UresCegRekord();
  kit::Drive<TPELTA>([&](TPELTA& f) {
    nyomasok(f);
    EXPECT_FALSE(h::WasShown(elutasitas)) << kit::ShownLog();
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    h::Select(f.Lista, 0);
    h::Click(f.BelepoGomb);
  });
  EXPECT_TRUE(kit::Exists(W + "/SVX5_TOROLT_CEGEK.DTA"));
  EXPECT_NE(kit::ReadBytes(W + "/SVX5_CEGEK.DTA"), elotte);
  EXPECT_TRUE(kit::AllAnswered());
}

namespace {

// A company tax number with a wrong check digit is told as it is left; a right one, or the
// number the record already held, is not.
TEST_F(CegRegiszterAblak, ATaxNumberWithAWrongCheckDigitIsTold) {
  // 2,3,4,5,6,7,8 weighted 9,7,3,1,9,7,3: 18+21+12+5+54+49+24 = 183, so the eighth digit is 7
  // (183 + 7 = 190); 9 is wrong.
  struct Eset {
    const char* adosz;
    bool hibas;
  } const esetek[] = {{"23456789-2-27", true}, {"23456787-2-27", false}, {"12345676-2-41", false},
                      {"2345678", false}};   // typed half: the form's own check speaks
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.adosz);
    kit::Drive<TPELTA>([&](TPELTA& f) {
      h::Fill(f.ECegnev, "Alfa Kft.");
      h::Fill(f.EADOSZ, e.adosz);
      h::Click(f.Ecim);
      EXPECT_EQ(h::WasShown("Hibás adószám!"), e.hibas);
      f.Close();
    });
    ui::headless::Reset();
  }
}

}  // namespace
