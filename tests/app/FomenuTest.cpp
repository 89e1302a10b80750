/*
 * Tests the main menu from its definition tree through rights and enabled states to the windows
 * and printouts its items lead to. Targets are connected either to the recorder Celnaplo, which
 * logs calls and options, or by FomenuCelokBekotese to the real windows, which are then worked
 * through OnShow callbacks. The usual order is to connect the targets, create the main window, log
 * in with Belepes and choose an item. Working date, company and login state are globals shared
 * with the menu code, and MenupontokBeallitasa must run again after a change that is to show in
 * the enabled states.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "app/Fomenu.h"
#include "app/FomenuAblak.h"
#include "app/FomenuBekotes.h"
#include "app/FomenuTeendok.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/company/Kezelok.h"
#include "core/runtime/RunState.h"
#include "core/company/HNformUnit.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "core/print/NyomtUnit.h"
#include "core/print/TNyomt.h"
#include "core/settings/Telepites.h"
#include "core/dialogs/TReklamForm.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "app/AbevHelyettes.h"
#include "app/FoablakTeszt.h"
#include "kit/Windows.h"
#include "maintenance/garnishmentlistform/TTKBAform.h"
#include "maintenance/garnishmentlistform/TTKDBform.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/payslips/TEgyebForm.h"
#include "payroll/results/THJRform.h"
#include "payroll/worktime/THMItarForm.h"
#include "kit/PrintText.h"
#include "payout/AdatFajlok.h"
#include "payout/transfers/TBankExpForm.h"
#include "payout/paylists/TBJform.h"
#include "payout/paylists/THetiElszForm.h"
#include "masterdata/sorts/TBJRendezesForm.h"
#include "payout/transfers/THaviTenyUtalasForm.h"
#include "payout/transfers/TMHVUform.h"
#include "payroll/run/TBSZform.h"
#include "payroll/worktime/Munkaido.h"
#include "core/dialogs/TListaKeszForm.h"
#include "core/dialogs/TNyomtatasok.h"
#include "statistics/labour/THStatForm.h"
#include "statistics/simplified/TEFtablaForm.h"
#include "statistics/worknumbers/THonapValForm.h"
#include "core/files/FajlbolKepzett.h"
#include "platform/Os.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

using ui::headless::WasShown;

using Foablak = FoablakTeszt;

// Every target connected to a recorder, so that each handler counts as built.
struct Celnaplo {
  // Kept in call order with repeats. Tests clear it between steps so that Hivva answers for the
  // latest step only.
  std::vector<std::string> hivasok;
  std::map<std::string, std::any> utolso;   // the options of each target's last call
  std::map<std::string, bool> valasz;   // what a target returns; true when not given
  // The target names come from the handler table itself, so a handler added there is connected
  // here without a change to the tests.
  void MindBekot() {
    for (const auto& k : FomenuKezelok())
      for (const auto& c : FomenuKezeloCeljai(k)) Bekot(c);
  }
  void Bekot(const std::string& c) {
    // The lambda keeps `this`, so the recorder must live as long as its targets can be called. The
    // name is captured by value because the parameter is only a reference. Binding a name again
    // replaces its earlier target, which tests use to put a recorder in place of a real window.
    MenuCelBekotesAltalanos(c, [this, c](std::any& o) {
      hivasok.push_back(c);
      utolso[c] = o;
      // Looked up at the time of the call, so a test may set an answer after connecting. A target
      // without an entry returns true.
      auto it = valasz.find(c);
      return it == valasz.end() || it->second;
    });
  }
  template <class O>
  O Utolso(MenuCel<O> c) {
    // Throws std::bad_any_cast when the target was never called or its options have another type,
    // because operator[] then gives an empty value. The options outlive a clear of `hivasok`, so
    // they do not prove a recent call.
    return std::any_cast<O>(utolso[c.nev]);
  }
  bool Hivva(const std::string& c) const {
    for (const auto& h : hivasok)
      if (h == c) return true;
    return false;
  }
};

class FomenuTest : public kit::TestEnv {
 protected:
  // Company 7 is the one the tests name in JogTarolas; a right stored for it counts only while
  // this buffer holds the same code.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.cegkod = 7;
  }
  // Setting the login state alone changes no item; the second call works out the enabled states
  // from it. The tests create the main window first, so that there are items to set.
  void Belepes(int32_t allapot) {
    BelepesAllapot = allapot;
    MenupontokBeallitasa();
  }
  Celnaplo celok;
};

// Puts the item itself before its children, at every depth. The pointers lead into the window's
// own menu and hold only while that window exists.
void Bejar(const ui::MenuItem& m, std::vector<const ui::MenuItem*>& ki) {
  ki.push_back(&m);
  for (const ui::MenuItem* c : m.Items()) Bejar(*c, ki);
}
std::vector<const ui::MenuItem*> Mind(const Foablak& f) {
  std::vector<const ui::MenuItem*> v;
  for (const ui::MenuItem* m : f.MainMenu1.Items()) Bejar(*m, v);
  return v;
}

// The relationship picker's papers still to be built: their items stay disabled (none now).
bool PapirjaNincsKesz(const std::string&) { return false; }

// Works on the definition tree without a window. Names must be unique because items are looked up
// by name, and that goes for separators too.
TEST(FomenuFa, NamesAreUniqueAndEveryHandlerHasItsSteps) {
  std::set<std::string> nevek;
  std::vector<std::string> kezelok = FomenuKezelok();
  // A std::function rather than auto, because the lambda calls itself through the captured
  // reference for each submenu.
  std::function<void(const std::vector<FomenuPont>&)> bejar = [&](const std::vector<FomenuPont>& pp) {
    for (const auto& p : pp) {
      EXPECT_TRUE(nevek.insert(p.nev).second) << "kétszer: " << p.nev;
      bejar(p.pontok);
    }
  };
  bejar(FomenuFa());
  // The set drops duplicates, so equal sizes mean that no handler is listed twice.
  EXPECT_EQ(std::set<std::string>(kezelok.begin(), kezelok.end()).size(), kezelok.size());
  // This test does not use the fixture, so it resets the shared run state itself before connecting
  // the targets.
  ResetRunState();
  Celnaplo c;
  c.MindBekot();
  AbevHelyettesek exportorok;
  for (const auto& k : kezelok) EXPECT_EQ(FomenuKezeloKesz(k), !PapirjaNincsKesz(k)) << k;
}

TEST(FomenuFa, TopMenusInOrder) {
  std::vector<std::string> felso;
  for (const auto& p : FomenuFa()) felso.push_back(p.felirat);
  EXPECT_EQ(felso, (std::vector<std::string>{"Törzsadatok", "Havi teendők", "Lekérdezések", "Kiegészítők",
                                              "Beállítások", "Segítség", "Vége"}));
  const FomenuPont* havi = FomenuPontKereses("Havihetinyomtatsok1");
  ASSERT_NE(havi, nullptr);
  // Separators count as items: the seven include the "-" checked at index 3.
  ASSERT_EQ(havi->pontok.size(), 7u);
  EXPECT_EQ(havi->pontok[2].felirat, "Munkaidő nyilvántartó lap");
  EXPECT_EQ(havi->pontok[3].felirat, "-");
}

TEST_F(FomenuTest, OperatorWithoutRight12SeesTheWholeMonthlyMenuDisabled) {
  celok.MindBekot();
  // Refuses right 12 to operator 1 in company 7, the company and operator this test logs in with.
  JogTarolas(1, 7, 12, false);
  Foablak f;
  Belepes(1);
  ui::MenuItem& havi = f.P("Haviteendk1");
  // Reads the item's own flag, while the loop below asks IsEnabled, the resulting state, of this
  // item and everything under it.
  EXPECT_FALSE(havi.Enabled);
  std::vector<const ui::MenuItem*> alatta;
  Bejar(havi, alatta);
  for (const ui::MenuItem* m : alatta) EXPECT_FALSE(m->IsEnabled()) << m->Name();
  for (const char* n : {"Trzsadatok1", "Lekrdezsek1", "Kiegsztk1", "Dolgozkadatai1", "Vge1"})
    EXPECT_TRUE(f.P(n).IsEnabled()) << n;
}

TEST_F(FomenuTest, RightsFollowTheCompany) {
  celok.MindBekot();
  JogTarolas(1, 7, 19, false);
  Foablak f;
  Belepes(1);
  EXPECT_FALSE(f.P("Brszmfejts2").IsEnabled());
  // The refusal was stored for company 7 only. Changing the code does not touch the items, so the
  // enabling has to run again before the check.
  PELTArek.cegkod = 8;   // another company, where the right is not refused
  MenupontokBeallitasa();
  EXPECT_TRUE(f.P("Brszmfejts1").IsEnabled());
  // Only the system operator gets the central wage items.
  EXPECT_FALSE(f.P("Brjogcmekbelltsa1").IsEnabled());
  EXPECT_TRUE(f.P("Cgeslistajratlts1").IsEnabled());
}

TEST_F(FomenuTest, SystemOperatorSeesEveryBuiltItemEnabledButTheTimeSheet) {
  celok.MindBekot();
  AbevHelyettesek exportorok;
  Foablak f;
  Belepes(kRendszerOperator);
  for (const ui::MenuItem* m : Mind(f)) {
    // PapirjaNincsKesz answers false for every name, so the time sheet is the single item expected
    // to be disabled.
    if (m->Name() == "Munkaidnyilvntartlap1" || PapirjaNincsKesz(m->Name()))
      EXPECT_FALSE(m->IsEnabled()) << m->Name();
    else
      EXPECT_TRUE(m->IsEnabled()) << m->Name();
  }
}

TEST_F(FomenuTest, TheSystemOperatorFindsTheWindowsItemsVisibleAndEnabled) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  // A row names an item and the enabled state expected with the real windows connected; at present
  // every row expects true. Visibility is checked as well, since a hidden item could still count
  // as enabled.
  struct Eset {
    const char* nev;
    bool elerheto;
  } esetek[] = {
      {"Dolgozkadatai1", true},         // employee master list
      {"Munkaszmokkezelse1", true},     // work numbers
      {"Belptetpaproknyomtatsa1", true},   // entrants' papers
      {"Alapbrtblkbelltsa1", true},        // wage tables
      {"M29exportNYKba1", true},        // the yearly return
      {"ABEVexport11081", true},        // the monthly return
      {"ABEVexport11581", true},        // the sole traders' return
      {"N11T10421", true},              // the simplified-employment notice
      {"Brszmfejts1", true},            // payroll run
      {"Nvjegypanel1", true},           // contact window
      {"Hasznlatinapl1", true},         // usage log window
      {"Dolgozktlltsanadzra1", true},   // done in the main window
      {"Adatokrendezse1", true},
      {"artsiktelezettsgekjratltse1", true},
      {"KziknyvmegnyitsaInternetrl1", true},
      {"Rszletesmunkaidnyilvntarts1", true},   // only a message outside a development machine
      {"Kifizetsutalsdtumtrolsa1", true},      // an item without action
      {"Rendezsnvsorba1", true},                // employee sorts and the regroup
      {"Rendezssorszmra1", true},
      {"Dolgozadatokexportlsa1", true},         // employee export
      {"Adattblkbelltsa1", true},               // data-sheet definitions
      {"DolgozkimportlsaXLStblbl1", true},      // employee import from a spreadsheet
      {"Dolgozktemelsemsikcgbl1", true},        // takeover: the backup question waits for the backup window
      {"ABEVJAVAbelltsok1", true},              // employer master data of the returns
      {"Brszmfejtlapzradk1", true},             // the payslips' closing text
      {"Havirgztettadatokellenrzse1", true},    // the monthly data check
      {"XLSexportmunkaszmonknt1", true},        // spreadsheet exports
      {"XLSexportVIRfel1", true},
      {"Kontrozsibelltsok1", true},             // posting rules, posting run, wage-item summary
      {"Feladsknyvelprogramnak1", true},
      {"Jogcmhavisszest1", true},
      {"Brszmfejtseksszestlistja1", true},
      {"Adotthaviutalsokrgztse1", true},        // tax-transfer register
      {"Kifizetsrgztse1", true},                // weekly wage items, their ledger and list
      {"Nyilvntartnyomtatsa1", true},
      {"Hetibradatbzis1", true},
      {"Hatialrv1", true},                      // weekly signature sheet and denominations
      {"Heticmletjegyzk1", true},
      {"Exportbankprogramfel1", true},          // bank export, monthly and weekly
      {"Hetibrexportbankprogramba1", true},
      {"Brjegyzk1", true},                      // pay register, signature sheet, denominations
      {"Alrv1", true},
      {"Cmletjegyzk1", true},
      {"Elszmolsnyomtatsa1", true},             // settlement of the weekly payments
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_TRUE(f.P(e.nev).IsVisible());
    EXPECT_EQ(f.P(e.nev).IsEnabled(), e.elerheto);
  }
  // Connecting the window later enables its item at the next enabling.
  celok.Bekot("TDRform");
  MenupontokBeallitasa();
  EXPECT_TRUE(f.P("Dolgozkadatai1").IsEnabled());
  ui::headless::Choose(f.P("Dolgozkadatai1"));
  EXPECT_TRUE(celok.Hivva("TDRform"));
}

TEST_F(FomenuTest, YearlyFormsOnlyAfterTheDataYear) {
  celok.MindBekot();
  AbevHelyettesek exportorok;
  Foablak f;
  Belepes(kRendszerOperator);
  // The data year is 2015, so the gate depends on the year of the working date: 2015.12.31 is
  // still refused, 2016.01.04 is let through.
  struct Eset {
    const char* pont;
    const char* datum;
    const char* nyomtatvany;   // nullptr: the gate message
  } esetek[] = {
      {"M29exportNYKba1", "2015.12.31", nullptr},
      {"M30flapoknyomtatsa1", "2015.03.10", nullptr},
      {"M29exportNYKba1", "2016.01.04", "15M29 bevallás"},
      {"M30exportNYKbaflapokEKHO1", "2016.02.01", "15M30 igazolás"},
      {"M30flapoknyomtatsa1", "2017.01.01", "15M30 (nyomtatás)"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.pont) + " " + e.datum);
    // Messages and calls of the previous row have to go, or its gate message would break the check
    // for an empty list and its call would count in this row.
    ui::headless::Reset();
    celok.hivasok.clear();
    MunkaDatum = e.datum;
    ui::headless::Choose(f.P(e.pont));
    if (e.nyomtatvany) {
      // The recorded options survive the clear above, but each accepted row expects a different
      // form name, so a leftover value from an earlier row cannot pass.
      EXPECT_EQ(celok.Utolso(cel::TABEVeForm).nyomtatvany, e.nyomtatvany);
      EXPECT_TRUE(ui::headless::Messages().empty());
    } else {
      EXPECT_FALSE(celok.Hivva("TABEVeForm"));
      EXPECT_TRUE(WasShown("A nyomtatvány a 2016. évben lesz csak elérhető."));
    }
  }
}

TEST_F(FomenuTest, PostingExportPresetsThePreviousMonthAndTheExportFolder) {
  struct Eset {
    const char* datum;
    // The number of the month before the working date, never below 1: March gives 2 and December
    // 11, while January stays at 1 because the year has no earlier month.
    int honap;
  } esetek[] = {{"2015.03.10", 2}, {"2015.01.10", 1}, {"2015.02.28", 1}, {"2015.12.31", 11}};
  for (const auto& e : esetek) EXPECT_EQ(FeladasHonapIndex(e.datum), e.honap) << e.datum;

  celok.MindBekot();
  Foablak f;
  Belepes(kRendszerOperator);
  MunkaDatum = "2015.03.10";
  ui::headless::Choose(f.P("Feladsknyvelprogramnak1"));
  EXPECT_EQ(celok.Utolso(cel::TZRMkonForm).honap, 2);
  // As long as ZRMUTV.TXT has not been written, the company's own folder is preset, with a closing
  // slash.
  EXPECT_EQ(celok.Utolso(cel::TZRMkonForm).utvonal, CegUtvonal() + "/");
  // Only the first line is the folder; the second line and the line ends must not get into the
  // preset path.
  kit::WriteText(CegFajl("ZRMUTV.TXT"), "/adat/konyveles\r\nmasodik sor\r\n");
  ui::headless::Choose(f.P("Feladsknyvelprogramnak1"));
  EXPECT_EQ(celok.Utolso(cel::TZRMkonForm).utvonal, "/adat/konyveles");
  // Asks for the presets directly, to check the fields the operator has to fill or tick: only the
  // ledger summary is switched on, and both text filters are empty.
  FeladasElobeallitas e = FeladasElobeallitasa();
  EXPECT_TRUE(e.osszesitoKonyv);
  EXPECT_FALSE(e.munkaszamraBontva);
  EXPECT_FALSE(e.bankszamlais);
  EXPECT_TRUE(e.irszam.empty() && e.msz.empty());
}

// What a menu item's work kept of the files lasts while it runs (its windows use it again and
// again) and goes when the item returns, so that a day of menu items does not pile it up.
TEST_F(FomenuTest, KeptFileDataGoesWhenTheMenuItemReturns) {
  celok.MindBekot();
  Foablak f;
  Belepes(kRendszerOperator);
  const std::string ut = W + "/K.DTA";
  kit::WriteBytes(ut, {1});
  static FajlbolKepzett<int> kepzett;
  int kepzesek = 0;
  // Counts the real derivations: a use served from kept data does not call this and leaves the
  // counter alone.
  auto kepzes = [&](int& x) { x = ++kepzesek; };
  // Acts as the payroll window and uses the same file twice within one menu item. The second use
  // must find the kept result, so the counter stands at 1 afterwards.
  MenuCelBekotes(cel::TBSZform, [&](Nincs&) {
    kepzett.Aktualis(ut, kepzes);
    kepzett.Aktualis(ut, kepzes);
    return true;
  });
  ui::headless::Choose(f.P("Brszmfejts1"));
  EXPECT_EQ(kepzesek, 1);
  // The file has not changed, so the new derivation can only come from the kept data having been
  // dropped when the item returned.
  kepzett.Aktualis(ut, kepzes);
  EXPECT_EQ(kepzesek, 2);
}

TEST_F(FomenuTest, TransferSummaryChecksFirstWhenAsked) {
  celok.MindBekot();
  Foablak f;
  Belepes(kRendszerOperator);
  // No check: straight to the sort by name and the report, for the month chosen.
  MenuCelBekotes(cel::TMHVUform, [](MHVUOpciok& o) {
    // Writes through the reference, as the dialog does with the operator's choice. The 4 must then
    // turn up in the options of the sort and, in the second round, of the check.
    o.honap = 4;
    return true;
  });
  // False from the check means that it found errors. In the first round this has no effect, since
  // the check is declined.
  celok.valasz["THibaEllForm"] = false;
  // Answers the question whether to run the check first.
  ui::headless::QueueNo();
  ui::headless::Choose(f.P("Mithovautaljak1"));
  EXPECT_FALSE(celok.Hivva("THibaEllForm"));
  EXPECT_EQ(celok.Utolso(cel::TBJRendezesForm).honap, 4);
  EXPECT_TRUE(celok.Utolso(cel::TBJRendezesForm).nevsorbaAzonnal);
  EXPECT_TRUE(celok.Hivva("TNyomtatasok.MHVU"));
  // Check run, errors found, and the operator stops: nothing is printed.
  celok.hivasok.clear();
  // Two questions follow each other, so the order matters: Yes runs the check, and No then refuses
  // to go on despite the errors.
  ui::headless::QueueYes();
  ui::headless::QueueNo();
  ui::headless::Choose(f.P("Mithovautaljak1"));
  EXPECT_TRUE(celok.Hivva("THibaEllForm"));
  EXPECT_EQ(celok.Utolso(cel::THibaEllForm).honap, 4);  // the summary's month, not the working date's
  EXPECT_TRUE(WasShown("Hibát találtam. Ennek ellenére folytassuk?"));
  EXPECT_FALSE(celok.Hivva("TBJRendezesForm"));
  EXPECT_FALSE(celok.Hivva("TNyomtatasok.MHVU"));
  EXPECT_TRUE(kit::AllAnswered());
}

// The garnishment split list and the lists' delete button are a development installation's:
// there the system operator reaches both through the menu; an office is told the task cannot
// be carried out, and its movement list has no delete button.
TEST_F(FomenuTest, ADevelopmentInstallationReachesTheSplitListAndTheDeleteButton) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  EXPECT_TRUE(f.P("artsiktelezettsgbontottadatbzis1").IsEnabled());
  // In an office the item is enabled too; the refusal comes only as a message after choosing it.
  ui::headless::Choose(f.P("artsiktelezettsgbontottadatbzis1"));
  EXPECT_TRUE(WasShown("A feladat nem hajtható végre. Kérem, vegye fel a kapcsolatot a forgalmazóval."));
  ui::headless::OnShow<TTKDBform>([](TTKDBform& w) {
    EXPECT_FALSE(w.TorlesGomb.IsVisible());
    ui::headless::Click(w.BezarasGomb);
  });
  ui::headless::Choose(f.P("artsiktelezettsgekadatbzis1"));

  // Names the test's working folder as the developer's. The file takes effect only when the
  // settings are loaded again, and the items are then set anew.
  kit::WriteText(P + "/telepites.txt", "fejleszto_munkakonyvtar=" + platform::os::BaseName(W) + "\n");
  TelepitesiBeallitasokBetoltese();
  MenupontokBeallitasa();
  EXPECT_TRUE(f.P("artsiktelezettsgbontottadatbzis1").IsEnabled());
  // Expectations inside an OnShow callback are skipped without a word if the window never opens.
  // These flags, checked at the end, show that both callbacks ran.
  bool bontott = false, mozgasok = false;
  ui::headless::OnShow<TTKBAform>([&](TTKBAform& w) {
    bontott = true;
    EXPECT_EQ(w.Caption, "Tartási kötelezettség bontott adatbázis");
    EXPECT_TRUE(w.TorlesGomb.IsVisible());
    ui::headless::Click(w.BezarasGomb);
  });
  ui::headless::Choose(f.P("artsiktelezettsgbontottadatbzis1"));
  ui::headless::OnShow<TTKDBform>([&](TTKDBform& w) {
    mozgasok = true;
    EXPECT_TRUE(w.TorlesGomb.IsVisible());
    ui::headless::Click(w.BezarasGomb);
  });
  ui::headless::Choose(f.P("artsiktelezettsgekadatbzis1"));
  EXPECT_TRUE(bontott);
  EXPECT_TRUE(mozgasok);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(FomenuTest, TransferRegisterAndSummaryOpenTheirWindowsAndReport) {
  FomenuCelokBekotese();
  // Must come after FomenuCelokBekotese, so that the recorder replaces the real check window and
  // not the other way round.
  celok.Bekot("THibaEllForm");   // the monthly check stands in here
  Foablak f;
  Belepes(kRendszerOperator);
  // The reports below open the preview, and this closes it without a callback in each test.
  kit::PreviewClosesAtOnce();
  UTALfile.Assign(EvFajl("UTAL" + AdatEv + ".DTA"));
  MunkaDatum = "2015.04.08";
  bool latta = false;
  ui::headless::OnShow<THaviTenyUtalasForm>([&](THaviTenyUtalasForm& w) {
    latta = true;
    ui::headless::Click(w.BezarasGomb);
  });
  ui::headless::Choose(f.P("Adotthaviutalsokrgztse1"));
  EXPECT_TRUE(latta);
  ui::headless::OnShow<TMHVUform>([](TMHVUform& d) {
    // The index is the month number itself: the working date 2015.04.08 presets 3, and the report
    // below is headed 2015.3, the month before.
    EXPECT_EQ(d.CBHonap.ItemIndex, 3);
    ui::headless::Click(d.RendbenGomb);
  });
  // Declines the check that the summary offers first, so the report follows directly after the
  // dialog.
  ui::headless::QueueNo();
  ui::headless::Choose(f.P("Mithovautaljak1"));
  // No line stands between the section marks in this company, but the marks themselves are written
  // all the same, in this order.
  EXPECT_EQ(kit::ReadText(CegFajl("bankexpf.txt")), "[JARULEKOK]\r\n[TARTKOT]\r\n[LAKOSSAGI]\r\n[VEGE]\r\n");
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("Időszak: 2015.3 hó  1. lap"), std::string::npos);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(FomenuTest, PayOutListsShapeTheSharedDialogAndPrintAfterTheSort) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  kit::PreviewClosesAtOnce();
  MunkaDatum = "2015.04.08";
  // Three menu items share the dialog TBJform, and each row tells how its item must reshape it and
  // which title its printout carries.
  struct Eset {
    const char* pont;
    const char* felirat;
    const char* reszletes;   // the caption of CBreszletes while shown
    bool kilepettek;         // CBkilepettis enabled while shown
    const char* cim;         // the printout's title
  } esetek[] = {
      {"Brjegyzk1", "Bérjegyzék", "Munkáltatói fizetendők részletesen", false, "Bérjegyzék 2015. év Március hónapra"},
      {"Alrv1", "Aláíró ív", "Dupla soremelés (aláíráshoz)", true, "Aláíró ív 2015. év Március hónapra"},
      {"Cmletjegyzk1", "Címletjegyzék", "Munkáltatói fizetendők részletesen", false,
       "Címletjegyzék 2015. év Március hónapra"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.pont);
    // Runs while the dialog is open, the only time when the reshaped captions and fields can be
    // seen; after the item returns they are set back.
    ui::headless::OnShow<TBJform>([&](TBJform& d) {
      EXPECT_EQ(d.Caption, e.felirat);
      EXPECT_EQ(d.CBreszletes.Caption, e.reszletes);
      EXPECT_EQ(d.CBkilepettis.Enabled, e.kilepettek);
      // The work number filter belongs to the pay register alone; the other two items switch it
      // off.
      EXPECT_EQ(d.Emunkaszam.Enabled, std::string(e.felirat) == "Bérjegyzék");
      ui::headless::Click(d.RendbenGomb);
    });
    // 0 is no month, so it would remain if the sort window never opened.
    int rendezesHonap = 0;
    ui::headless::OnShow<TBJRendezesForm>([&](TBJRendezesForm& r) {
      rendezesHonap = r.honap;
      ui::headless::Click(r.RendbenGomb);
    });
    // The denomination list asks for one more input, which is cancelled here and does not stop the
    // printing. Queued for the other items it would stay unanswered.
    if (std::string(e.felirat) == "Címletjegyzék") ui::headless::QueueCancel();
    ui::headless::Choose(f.P(e.pont));
    EXPECT_EQ(rendezesHonap, 3);
    EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find(e.cim), std::string::npos);
    // The dialog is the pay register's again.
    auto& d = ui::Ablak<TBJform>();
    // The window object is kept between openings, so a caption or a disabled field left behind
    // would show up in the next item that uses it.
    EXPECT_EQ(d.Caption, "Bérjegyzék");
    EXPECT_FALSE(d.CBkilepettis.Enabled);
    EXPECT_TRUE(d.Emunkaszam.Enabled && d.CBosszMSZ.Enabled && d.CBreszletes.Enabled);
  }
  // Cancelled: neither the sort nor the report.
  kit::WriteText(NyomtatFajlNev(), "");
  // The count before the cancelled run: exactly one more window may open, the dialog itself, and
  // not the sort after it.
  const size_t mutatott = ui::headless::ShownWindows().size();
  ui::headless::OnShow<TBJform>([](TBJform& d) { ui::headless::Click(d.MegseGomb); });
  ui::headless::Choose(f.P("Brjegyzk1"));
  EXPECT_EQ(ui::headless::ShownWindows().size(), mutatott + 1);
  // The print file was emptied before the run, so any text here would come from a report printed
  // in spite of the cancel.
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "");
  bool elszamolas = false;
  ui::headless::OnShow<THetiElszForm>([&](THetiElszForm& w) {
    elszamolas = true;
    ui::headless::Click(w.MegseGomb);
  });
  ui::headless::Choose(f.P("Elszmolsnyomtatsa1"));
  EXPECT_TRUE(elszamolas);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(FomenuTest, LeaversCertificateNeedsALeavingDate) {
  celok.MindBekot();
  Foablak f;
  Belepes(kRendszerOperator);
  MenuCelBekotes(cel::TJVvalForm, [](JogviszonyValasztoOpciok&) {
    // A date field with only its dots counts as no date, so the item must stop with the message
    // and not open the certificate window.
    JOGVISZrek.kilep = "    .  .  ";
    return true;
  });
  ui::headless::Choose(f.P("Kilpigazolsoknyomtatsa1"));
  EXPECT_TRUE(WasShown("Adja meg a jogviszony adatainál a kilépés dátumát!"));
  EXPECT_FALSE(celok.Hivva("TKilepoForm"));
  // Connects the chooser again in place of the first one, this time with a real leaving date, so
  // the same item goes on to the certificate.
  MenuCelBekotes(cel::TJVvalForm, [](JogviszonyValasztoOpciok&) {
    JOGVISZrek.kilep = "2015.02.28";
    return true;
  });
  ui::headless::Choose(f.P("Kilpigazolsoknyomtatsa1"));
  EXPECT_TRUE(celok.Hivva("TKilepoForm"));
}

// The health-insurance income certificate prints from the main menu for the relationship chosen,
// with the contract wage found for that relationship, dated on the working date.
TEST_F(FomenuTest, HealthInsuranceIncomeCertificatePrintsForTheChosenRelationship) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  kit::PreviewClosesAtOnce();
  KIESOMUNfile.Assign(SajatPeldanyFajl("KIESOMUN.DTA"));
  // The wage entry the certificate has to find: it carries the same employee and relationship
  // numbers as the chooser sets below, and its code is padded with spaces to eight characters.
  JRtype ber;
  ber.ssz = 1;
  ber.jvssz = 1;
  ber.kod = "1201    ";
  ber.erteke = 1500;
  kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{ber});
  // Replaces the real chooser after all targets are connected and hands its choice over in the
  // global buffers, where the certificate reads it. Each buffer is cleared first, so no earlier
  // field slips in.
  MenuCelBekotes(cel::TJVvalForm, [](JogviszonyValasztoOpciok&) {
    DOLGOZOKrek = DOLGOZOKtype{};
    DOLGOZOKrek.ssz = 1;
    DOLGOZOKrek.vez_nev1 = "Kiss";
    DOLGOZOKrek.ker_nev1 = "Anna";
    JOGVISZrek = JVtype{};
    JOGVISZrek.ssz = 1;
    JOGVISZrek.jvssz = 1;
    JOGVISZrek.belep = "2015.02.01";
    JOGVISZrek.kilep = "2015.05.20";
    JOGVMUNKrek = JVMtype{};
    JOGVMUNKrek.bermod = 1;  // hourly
    JOGVMUNKrek.napiora = 6;
    return true;
  });
  ui::headless::Choose(f.P("Jvedelemigazolsegbiztelltoshoz1"));
  EXPECT_TRUE(WasShown("Kérem ellenőrizze a havi szerződés szerinti bér értékét!"));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Jövedelemigazolás egészségbiztosítási ellátás megállapításához"), std::string::npos);
  EXPECT_NE(t.find("A biztosított neve: Kiss Anna"), std::string::npos);
  // An hourly wage of 1500 for 6 hours a day: 1500 × 6 × 21.75 = 195'750.
  EXPECT_NE(t.find("havi jövedelem:        195'750 Ft"), std::string::npos);
  // Started on its own it is dated on the working date, not on the leavers' window's field.
  EXPECT_NE(t.find(", " + MunkaDatum), std::string::npos) << t;
  // The blank date with its dots is what an unfilled field would print after the comma.
  EXPECT_EQ(t.find(",     .  .  "), std::string::npos);
}

TEST_F(FomenuTest, ContactWindowOpensFromTheHelpMenu) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  bool latta = false;
  // Nothing is checked inside the window; the flag alone shows that the item opened it.
  ui::headless::OnShow<TReklamForm>([&](TReklamForm&) { latta = true; });
  ui::headless::Choose(f.P("Nvjegypanel1"));
  EXPECT_TRUE(latta);
}

TEST_F(FomenuTest, BankExportOpensMonthlyOrWeeklyWithTheNormalExportChosen) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  struct Eset {
    const char* pont;
    const char* felirat;
  } esetek[] = {{"Exportbankprogramfel1", "Havi adatok feladása bankprogram felé"},
                {"Hetibrexportbankprogramba1", "Heti előleg feladása bankprogram felé"}};
  for (const auto& e : esetek) {
    // Sets the wrong choice first. The window object is kept, so without this the normal export
    // could already be chosen and the check would prove nothing.
    ui::Ablak<TBankExpForm>().RBszelektiv.Checked = true;
    std::string felirat;
    bool normal = false;
    ui::headless::OnShow<TBankExpForm>([&](TBankExpForm& b) {
      felirat = b.Caption;
      // Read while the window is open, and both buttons are asked, as a setting from code might
      // leave the two checked together.
      normal = b.RBnormal.Checked && !b.RBszelektiv.Checked;
      ui::headless::Click(b.BezarasGomb);
    });
    ui::headless::Choose(f.P(e.pont));
    EXPECT_EQ(felirat, e.felirat);
    EXPECT_TRUE(normal);
  }
}

TEST_F(FomenuTest, UsageLogOpensFromTheMenu) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  std::string tetelek;
  // Keeps the label's text for a check after the item returns. Only the word after the number is
  // compared, because the number depends on what has been logged so far.
  ui::headless::OnShow<THNform>([&](THNform& h) { tetelek = h.TetelLabel.Caption; });
  ui::headless::Choose(f.P("Hasznlatinapl1"));
  EXPECT_NE(tetelek.find(" bejegyzés"), std::string::npos);
}

TEST_F(FomenuTest, OperatorWindowsOpenFromTheSettingsMenu) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  std::string felirat;
  // The item for changing one's own password starts with this window; the caption shows that it
  // asks for the current password first.
  ui::headless::OnShow<TKezeloValForm>([&](TKezeloValForm& v) { felirat = v.Caption; });
  ui::headless::Choose(f.P("Sajtjelszmdostsa1"));
  EXPECT_EQ(felirat, "Kérem az aktuális jelszót!");
  bool latta = false;
  ui::headless::OnShow<TKezeloForm>([&](TKezeloForm&) { latta = true; });
  ui::headless::Choose(f.P("Kezelkbelltsa1"));
  EXPECT_TRUE(latta);
}

TEST_F(FomenuTest, StoredMonthlyListsOpenFromTheDataMenu) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  std::string munkaido, reszletezo;
  // Caption and item count are joined, so one comparison covers both; the test company has no
  // stored months, hence 0.
  ui::headless::OnShow<THMItarForm>([&](THMItarForm& w) { munkaido = w.Caption + " " + w.TetelLabel.Caption; });
  ui::headless::Choose(f.P("Havitroltmunkaidk1"));
  EXPECT_EQ(munkaido, "Havi munkaidő adatok tárolt listája 0 tétel");
  ui::headless::OnShow<THJRform>([&](THJRform& w) { reszletezo = w.Caption; });
  ui::headless::Choose(f.P("Havirszletezk1"));
  EXPECT_EQ(reszletezo, "Havi tárolt részletező adatok");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(FomenuTest, LastPrintoutOpensInThePreviewWithItsHeading) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  // Starting and ending a printout with nothing between them is enough to leave a last printout
  // for the preview to open.
  NyomtatasKezdes();
  NyomtatasVege();
  std::string fejlec;
  ui::headless::OnShow<TNyomt>([&](TNyomt& n) { fejlec = n.Label1.Caption; });
  ui::headless::Choose(f.P("Legutbbinyomtatsmegtekintse1"));
  EXPECT_EQ(fejlec, "Legutóbbi nyomtatás eredménye");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(FomenuTest, ClosingTextItemTellsWhatItIsForAndOpensTheEditorOnItsFile) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  // Written before the item is chosen, as the editor loads the file when it opens; the first line
  // must then appear in the list without its line end.
  kit::WriteText(CegFajl("zaradek.txt"), "Köszönjük munkáját!\r\n");
  std::string felirat, fajl, elso;
  ui::headless::OnShow<TEgyebForm>([&](TEgyebForm& e) {
    felirat = e.Caption;
    fajl = e.filenev;
    elso = e.ListBox1.Lines[0];
    e.Close();
  });
  ui::headless::Choose(f.P("Brszmfejtlapzradk1"));
  // Compares the whole list, so the explanation must appear once and with no other message beside
  // it.
  EXPECT_EQ(ui::headless::Messages(),
            std::vector<std::string>{"Ebben a menüpontban olyan szöveget adhat meg, amely minden bérszámfejtő lap "
                                     "alján nyomtatásra kerül."});
  EXPECT_EQ(felirat, "Záradék szövege (bérszámfejtő lapra)");
  EXPECT_EQ(fajl, "zaradek.txt");
  EXPECT_EQ(elso, "Köszönjük munkáját!");
  // The editor serves other texts too, so its general caption has to be back after this item has
  // used its own.
  EXPECT_EQ(ui::Ablak<TEgyebForm>().Caption, "Szöveg beállítás");
}

TEST_F(FomenuTest, MonthlyPayrollItemPreparesTheMonthsAndOpensThePayrollRun) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  std::string felirat;
  // The callback closes the window itself, so the item can return without a payroll being run.
  ui::headless::OnShow<TBSZform>([&](TBSZform& b) {
    felirat = b.Caption;
    b.Close();
  });
  ui::headless::Choose(f.P("Brszmfejts1"));
  EXPECT_EQ(felirat, "Bérszámfejtés");
  // All twelve working-time files must exist after the item, not just the file of the working
  // month.
  for (int ho = 1; ho <= 12; ++ho) EXPECT_TRUE(platform::os::FileExists(HMIDutvonal(ho))) << ho;
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace

TEST_F(FomenuTest, LabourStatisticsOpenTheirDialogAndPrint) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  kit::PreviewClosesAtOnce();
  MunkaDatum = "2015.07.08";
  // The equivalent report first: its dialog does not offer the detail list.
  ui::headless::OnShow<THStatForm>([](THStatForm& d) {
    // The preset is the month before the working date: 8 July gives 6, which the period 2015.06.01
    // - 2015.06.30 below confirms as June.
    EXPECT_EQ(d.CBhonap.ItemIndex, 6);
    EXPECT_FALSE(d.CBreszletes.Enabled);
    ui::headless::Click(d.RendbenGomb);
  });
  ui::headless::Choose(f.P("Haviegyenrtkesmunkagyistatisztika1"));
  EXPECT_TRUE(ui::headless::WasShownContaining("Tisztelt Felhasználónk!"));
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("Egyenértékes (redukált) havi munkaügyi jelentés"),
            std::string::npos);
  ui::headless::OnShow<THStatForm>([](THStatForm& d) {
    // The same dialog was shown before with this box disabled; the plain report must find it
    // enabled again.
    EXPECT_TRUE(d.CBreszletes.Enabled);
    ui::headless::Check(d.CBreszletes, true);
    ui::headless::Click(d.RendbenGomb);
  });
  ui::headless::Choose(f.P("Havimunkagyistatisztika1"));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Havi munkaügyi jelentés"), std::string::npos);
  EXPECT_NE(t.find("Időszak: 2015.06.01 - 2015.06.30"), std::string::npos);
  // The progress window must not stay open once the report is done.
  EXPECT_FALSE(ui::Ablak<TNyomtatasok>().Showing());
  EXPECT_TRUE(kit::AllAnswered());
}

namespace {

TEST_F(FomenuTest, ServiceTimeWorkNumberAndSimplifiedListsOpenFromTheMenu) {
  FomenuCelokBekotese();
  Foablak f;
  Belepes(kRendszerOperator);
  kit::PreviewClosesAtOnce();
  MunkaDatum = "2015.07.08";
  // This list asks nothing: it prints as soon as the item is chosen, so no dialog callback is
  // needed.
  ui::headless::Choose(f.P("Arnyosszolglatiidlista1"));
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("Arányos szolgálati idő tábla"), std::string::npos);
  EXPECT_FALSE(ui::Ablak<TListaKeszForm>().Showing());

  ui::headless::OnShow<THonapValForm>([](THonapValForm& d) {
    // July presets 6 here too, and the printed heading names June.
    EXPECT_EQ(d.CBHonap.ItemIndex, 6);
    ui::headless::Click(d.RendbenGomb);
  });
  ui::headless::Choose(f.P("Bruttbrekmunkaszmonknt1"));
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("2015. év június"), std::string::npos);
  EXPECT_FALSE(ui::Ablak<TNyomtatasok>().Showing());
  // Registered anew for the second list, since the callback above also checks the preset month.
  ui::headless::OnShow<THonapValForm>([](THonapValForm& d) { ui::headless::Click(d.RendbenGomb); });
  ui::headless::Choose(f.P("Dolgozkhavimunkaszmbeosztsa1"));
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("Dolgozók munkaszám szerinti megosztása"), std::string::npos);
  // "Mégse" prints nothing.
  ui::headless::OnShow<THonapValForm>([](THonapValForm& d) { ui::headless::Click(d.MegseGomb); });
  ui::headless::Choose(f.P("Bruttbrekmunkaszmonknt1"));
  // The last printout was the other list, so this heading could be in the file only if the
  // cancelled run had printed.
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()).find("Dolgozók bruttó jövedelme"), std::string::npos);

  bool latta = false;
  // The table window is closed with its cancel button, so only its opening is tested here.
  ui::headless::OnShow<TEFtablaForm>([&](TEFtablaForm& w) {
    latta = true;
    ui::headless::Click(w.MegseGomb);
  });
  ui::headless::Choose(f.P("Egyszerstettfoglalkoztats1"));
  EXPECT_TRUE(latta);
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
