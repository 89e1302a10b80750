// Every window bound to an operator's right, reached on every way there is to it: the menu, the
// windows that offer it, and the menu's targets other callers use. The right is refused at login,
// or taken away on another workstation after the menu was enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/FoablakTeszt.h"
#include "app/IroMuveletek.h"
#include "app/Fomenu.h"
#include "app/FomenuBekotes.h"
#include "app/FoformUnit.h"
#include "app/FomenuTeendok.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/Hozzaferes.h"
#include "core/settings/TAlapBeallForm.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "kit/RecordFiles.h"
#include "maintenance/backupform/TMForm.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/sorts/TRendezForm.h"
#include "maintenance/backupform/TMentFigyForm.h"
#include "maintenance/common/MentesHivas.h"
#include "maintenance/repair/TVegyesForm.h"
#include "platform/Os.h"
#include "payout/employees/TDListaImportForm.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

namespace h = ui::headless;

constexpr int32_t kKezelo = 2;
constexpr int32_t kCeg = 7;

class JogosAblakokTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.cegkod = kCeg;
    PELTArek.nev = "Hetes Kft.";
    CegMegnyitva = true;
    FomenuCelokBekotese();
    // The main window's own commands are connected by the main window, absent here: they only
    // have to be there for their items to be clickable.
    for (const char* c : {cel::TFoform_Knyveltcgmveletek1Click.nev, cel::TFoform_Nyomtatbelltsa1Click.nev})
      MenuCelBekotesAltalanos(c, [this, c](std::any&) {
        foablakParancsai.push_back(c);
        return true;
      });
    MenuCelBekotes(cel::TAlapBeallForm, [](Nincs&) {
      ui::Ablak<TAlapBeallForm>().ShowModal();
      return true;
    });
  }
  void TearDown() override {
    CegMegnyitva = false;
    kit::TestEnv::TearDown();
  }
  void Belepes() {
    if (KezelokBeolvasasa().empty()) {
      ASSERT_EQ(KezeloFelvitel("Rendszergazda", "egy"), FelvitelEredmeny::Felveve);
      ASSERT_EQ(KezeloFelvitel("Kovács Éva", "ketto"), FelvitelEredmeny::Felveve);
    }
    BelepesAllapot = kKezelo;
    KezeloNev = "Kovács Éva";
    MenupontokBeallitasa();
  }
  // Kovács Éva's record out of the operator file (as a file brought from elsewhere would leave it),
  // or back in its place.
  void OperatorRekord(bool vissza) {
    const std::string ut = WFajl("ULST.DTA");
    if (!vissza) {
      kezeloFajl = kit::ReadBytes(ut);
      auto b = kezeloFajl;
      b.resize(ULSTtype::kSize);
      kit::WriteBytes(ut, b);
    } else {
      kit::WriteBytes(ut, kezeloFajl);
    }
  }
  std::vector<uint8_t> kezeloFajl;
  std::vector<std::string> foablakParancsai;
  // Nothing opened, the operator told which right he lacks, and the refusal logged.
  static void Elutasitva(int jog) {
    EXPECT_TRUE(h::ShownWindows().empty()) << kit::ShownLog();
    EXPECT_TRUE(h::WasShown("Ehhez nincs jogosultsága: \"" + JogNev(jog) + "\".")) << kit::ShownLog();
    EXPECT_TRUE(kit::Naplozva("Kovács Éva: " + JogNev(jog) + ": jog hiányzik"));
    EXPECT_TRUE(kit::AllAnswered());
  }
};

struct MenuEset {
  const char* pont;   // the item's name; its handler is the name and "Click"
  int jog;            // the right refused (the item's own or one of its menus')
};

const MenuEset kMenuEsetek[] = {
    {"Kezelkbelltsa1", 1},          {"Hasznlatinapl1", 2},         {"Knyveltcgmveletek1", 3},
    {"Adatmentes1", 4},             {"Nyomtatbelltsa1", 5},        {"Rendszerinformcik1", 6},
    {"Programfrisstsletltse1", 7},  {"FEORkeresztblabetlts1", 8},  {"Jogcmkdcsere1", 8},
    {"Alaprtelmezsekbelltsa1", 9},  {"ABEVJAVAbelltsok1", 9},      {"Kontrozsibelltsok1", 9},
    {"Dolgozkadatai1", 11},         {"Havirgztettadatokellenrzse1", 12},
    {"Brjegyzk1", 13},              {"Exportbankprogramfel1", 14}, {"Munkaszmokkezelse1", 17},
    {"Havimunkaszmbonts1", 17},     {"N11T10411", 18},             {"ABEVexport11081", 18},
    {"Brszmfejts1", 19},            {"Adotthaviutalsokrgztse1", 20},
    {"Feladsknyvelprogramnak1", 21}, {"Havizrs1", 22},             {"Adatokimportlsa1", 23},
    {"Dolgozktemelsemsikcgbl1", 23}, {"DolgozkimportlsaXLStblbl1", 23},
};

// Refused at login: the item is greyed, and a click that gets to its handler anyway (a menu
// enabled before the change) opens nothing.
TEST_F(JogosAblakokTest, AMenuItemWhoseRightIsRefusedOpensNothing) {
  for (const MenuEset& e : kMenuEsetek) {
    SCOPED_TRACE(e.pont);
    JogTarolas(kKezelo, kCeg, e.jog, false);
    FoablakTeszt f;
    Belepes();
    EXPECT_FALSE(f.P(e.pont).IsEnabled());
    FomenuKezeloFuttatas(std::string(e.pont) + "Click");
    Elutasitva(e.jog);
    EXPECT_TRUE(foablakParancsai.empty());
    JogTarolas(kKezelo, kCeg, e.jog, true);
    h::ResetWindows();
    h::ClearLog();
  }
}

// A menu item is one act: the sorts' progress window whose opening fails to read (the error is told
// by the window layer, which then does not show it) ends the item there; the employees are neither
// sorted nor their relationships regrouped.
TEST_F(JogosAblakokTest, AMenuItemStopsAtItsFirstFailingStep) {
  std::vector<DOLGOZOKtype> dolgozok(2);
  std::vector<JVtype> jogviszonyok(2);
  for (int i = 0; i < 2; ++i) {
    dolgozok[static_cast<size_t>(i)].ssz = jogviszonyok[static_cast<size_t>(i)].ssz = 2 - i;
    dolgozok[static_cast<size_t>(i)].vez_nev1 = i == 0 ? "Zöld" : "Alma";
    jogviszonyok[static_cast<size_t>(i)].jvssz = 1;
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  const auto dolgozokElotte = kit::ReadBytes(EvFajl("DOLGOZOK.DTA"));
  const auto jogviszonyokElotte = kit::ReadBytes(EvFajl("JOGVISZ.DTA"));
  Belepes();
  for (const char* kezelo : {"Rendezsnvsorba1Click", "Rendezssorszmra1Click"}) {
    SCOPED_TRACE(kezelo);
    auto& ablak = ui::Ablak<TRendezForm>();
    const std::string jlst = WFajl("JLST.DTA");
    ablak.OnShow = [jlst] { throw IoError(iocode::ReadFault, jlst); };
    ui::Dispatch([&] { FomenuKezeloFuttatas(kezelo); });
    ablak.OnShow = nullptr;
    EXPECT_FALSE(ablak.Showing());
    ASSERT_EQ(h::Messages().size(), 1u) << kit::ShownLog();
    EXPECT_NE(h::Messages()[0].find(jlst), std::string::npos) << h::Messages()[0];
    EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), dolgozokElotte);
    EXPECT_EQ(kit::ReadBytes(EvFajl("JOGVISZ.DTA")), jogviszonyokElotte);
    h::Reset();
  }
}

// Taken away on another workstation after the login enabled the menu: the click decides by the
// rights as they are now.
TEST_F(JogosAblakokTest, ARightTakenAwayAfterLoginIsRefusedAtTheClick) {
  for (const MenuEset& e : kMenuEsetek) {
    SCOPED_TRACE(e.pont);
    FoablakTeszt f;
    Belepes();
    ASSERT_TRUE(f.P(e.pont).IsEnabled());
    JogTarolas(kKezelo, kCeg, e.jog, false);
    h::Choose(f.P(e.pont));
    Elutasitva(e.jog);
    EXPECT_TRUE(foablakParancsai.empty());
    JogTarolas(kKezelo, kCeg, e.jog, true);
    h::ResetWindows();
    h::ClearLog();
  }
}

struct AblakEset {
  const char* nev;
  int jog;
  std::function<void()> nyitas;   // the way in, past the menu
  size_t ablakok = 0;             // windows shown on the way (an offering window)
};

// What the menu's targets and the offering windows call: the window decides in its own opening.
TEST_F(JogosAblakokTest, ARightBoundWindowRefusesEveryWayInThatPassesTheMenuBy) {
  const auto cel = [](const char* nev, std::any opciok = Nincs{}) {
    return [nev, opciok]() mutable { MenuCelHivasAltalanos(nev, opciok); };
  };
  const AblakEset esetek[] = {
      {"operators", 1, cel(cel::TKezeloForm.nev)},
      {"usage log", 2, cel(cel::THNform.nev)},
      {"backup", 4, cel(cel::TMForm.nev)},
      {"backup offered by the closing and the repairs", 4, [] { BiztonsagiMentesAblak()(); }},
      {"backup offered by the reminder", 4,
       [] { kit::Drive<TMentFigyForm>([](TMentFigyForm& m) {
              EXPECT_FALSE(m.MentesGomb.IsEnabled());
              m.MentesGombClick();   // as a shortcut key would, past the greyed button
              m.Close();
            }); },
       1},
      {"system information", 6, cel(cel::TRendInfoForm.nev)},
      {"basic settings", 9, cel(cel::TAlapBeallForm.nev)},
      {"return settings", 9, cel(cel::TABEVtForm.nev)},
      {"posting settings", 9, cel(cel::TTKbeallForm.nev)},
      {"work numbers", 17, cel(cel::TMunkaSZform.nev)},
      {"monthly work numbers", 17, cel(cel::THaviMSZform.nev)},
      {"payroll", 19, cel(cel::TBSZform.nev)},
      {"transfers", 20, cel(cel::THaviTenyUtalasForm.nev)},
      {"posting export", 21, cel(cel::TZRMkonForm.nev, FeladasElobeallitas{})},
      {"monthly closing", 22, cel(cel::THaviZarasForm.nev)},
      {"year opening", 23, cel(cel::TAdatImportForm.nev)},
      {"year opening offered at the company opening", 23, [] { Kapcsolatok().ujEvImport(); }},
      {"take-over from another company", 23, cel(cel::TDListaImportForm.nev)},
      {"spreadsheet import", 23, cel(cel::TXLSimportForm.nev)},
  };
  Belepes();
  for (const AblakEset& e : esetek) {
    SCOPED_TRACE(e.nev);
    JogTarolas(kKezelo, kCeg, e.jog, false);
    e.nyitas();
    EXPECT_EQ(h::ShownWindows().size(), e.ablakok) << kit::ShownLog();
    EXPECT_TRUE(h::WasShown("Ehhez nincs jogosultsága: \"" + JogNev(e.jog) + "\".")) << kit::ShownLog();
    EXPECT_TRUE(kit::AllAnswered());
    JogTarolas(kKezelo, kCeg, e.jog, true);
    h::ResetWindows();
    h::ClearLog();
  }
}

// The take-over cannot be undone. One who may not make a backup is told so instead of being
// offered one, and the take-over stops there, as after a refused backup.
TEST_F(JogosAblakokTest, TheTakeOverStopsForOneWithoutTheBackupRight) {
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  JogTarolas(kKezelo, kCeg, kAdatmentesJog, false);
  FoablakTeszt f;
  Belepes();
  h::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
  bool atemeles = false;
  h::OnEveryShow<TDListaImportForm>([&](TDListaImportForm&) { atemeles = true; });
  h::Choose(f.P("Dolgozktemelsemsikcgbl1"));
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Biztonsági mentés nem készíthető, ehhez nincs jogosultsága: "
                                                    "\"Adatmentési műveletek\". Biztonsági mentés nélkül az átemelés "
                                                    "elmarad: a művelet nem visszavonható."});
  EXPECT_FALSE(h::WasShownContaining("Előtte készítsünk biztonsági mentést?"));
  EXPECT_FALSE(atemeles);
  EXPECT_TRUE(h::ShownWindows().empty()) << kit::ShownLog();
  EXPECT_TRUE(kit::Naplozva("Kovács Éva: Engedélykód elfogadva"));
  EXPECT_TRUE(kit::Naplozva("Kovács Éva: Adatmentési műveletek: jog hiányzik"));
  EXPECT_TRUE(kit::AllAnswered());
}

// The backup asked for and not made (refused, its right taken meanwhile on another workstation,
// or the window left without one) stops the take-over.
TEST_F(JogosAblakokTest, TheTakeOverStopsWhenTheBackupItAskedForIsNotMade) {
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  const std::function<void(TMForm&)> mentesek[] = {
      [](TMForm& m) {
        JogTarolas(kKezelo, kCeg, kAdatmentesJog, false);
        h::Click(m.MentesGomb);
        EXPECT_TRUE(h::WasShown("Ehhez nincs jogosultsága: \"Adatmentési műveletek\"."));
        m.Close();
      },
      [](TMForm& m) { m.Close(); },
  };
  for (const auto& mentes : mentesek) {
    FoablakTeszt f;
    Belepes();
    h::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
    h::QueueYes();
    h::OnShow<TMForm>(mentes);
    bool atemeles = false;
    h::OnEveryShow<TDListaImportForm>([&](TDListaImportForm&) { atemeles = true; });
    h::Choose(f.P("Dolgozktemelsemsikcgbl1"));
    EXPECT_FALSE(atemeles);
    EXPECT_TRUE(h::WasShown("Nem készült biztonsági mentés, az átemelés elmarad.")) << kit::ShownLog();
    EXPECT_TRUE(kit::AllAnswered());
    JogTarolas(kKezelo, kCeg, kAdatmentesJog, true);
    h::ResetWindows();
    h::ClearLog();
  }
}

// Access to the company taken away after the login: nothing of the company opens, neither from
// the menu nor through a target, while the ways out of it stay open.
TEST_F(JogosAblakokTest, CompanyAccessTakenAwayAfterLoginClosesEveryWayIntoTheCompany) {
  FoablakTeszt f;
  Belepes();
  JogTarolas(kKezelo, kCeg, 0, false);
  h::Choose(f.P("Dolgozkadatai1"));
  std::any opciok = Nincs{};
  MenuCelHivasAltalanos(cel::TBSZform.nev, opciok);
  EXPECT_TRUE(h::ShownWindows().empty()) << kit::ShownLog();
  const auto uzenetek = h::Messages();
  EXPECT_EQ(std::count(uzenetek.begin(), uzenetek.end(),
                       "Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!"),
            2);
  EXPECT_TRUE(kit::Naplozva("Kovács Éva: Sikertelen hozzáférési kísérlet: Hetes Kft."));
  EXPECT_TRUE(f.P("Knyveltcgmveletek1").IsEnabled());
  EXPECT_TRUE(kit::AllAnswered());
}

// Shows every window headless; the first one a menu item opens runs `elso`, every other closes
// at once. Questions go unanswered (No, cancelled), as the headless boxes answer them.
class ElsoAblak : public ui::FormBackend {
 public:
  std::function<void(ui::Form&)> elso;
  std::string nev;   // the window `elso` waits for, when it is not the first one shown
  std::vector<std::string> tovabbiak;   // the windows shown over the first one
  void RunModal(ui::Form& f) override {
    if (ui::ShowingForms().size() > 1) tovabbiak.push_back(f.Name());
    if (elso && (nev.empty() ? ui::ShowingForms().size() == 1 : f.Name() == nev)) std::exchange(elso, nullptr)(f);
    if (f.Showing()) f.Close();
    if (f.Showing()) f.Hide();
  }
  void Show(ui::Form&) override {}
  void Closed(ui::Form&) override {}
  void Sync(ui::Form&) override {}
  void Destroyed(ui::Form&) override {}
};

// Puts the files under `mappa` back as `allapot` holds them (the usage log aside).
void FajlokVisszaallitasa(const std::string& mappa, const std::map<std::string, std::vector<uint8_t>>& allapot) {
  for (const auto& [ut, bajtok] : jogteszt::Allapot(mappa)) {
    auto it = allapot.find(ut);
    if (it == allapot.end()) std::filesystem::remove(ut);
    else if (it->second != bajtok) kit::WriteBytes(ut, it->second);
  }
  for (const auto& [ut, bajtok] : allapot)
    if (!std::filesystem::exists(ut)) kit::WriteBytes(ut, bajtok);
}

// Every item of the menu table that opens a window, opened with its rights; then the innermost
// right on its way, and separately the access to the company, taken on disk; then every writing
// act of the window tried: each is refused once, with its message and a log line, writes nothing
// and opens nothing; an act that shows and logs nothing must have run nothing at all. A refused
// act, tried again with the rights back, must not turn out to be one that only prints: one that
// shows the print preview, asks nothing and writes nothing but the print file. Then, the rights
// back, the right taken while each question of each writing act stands: its "Igen" is refused.
TEST_F(JogosAblakokTest, EveryWindowAMenuItemOpensWritesOnlyUnderTheItemsRights) {
  const char* const kCegNelkul = "Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!";
  // Items that leave the test's reach: the program's end and the update fetched from outside.
  const std::vector<std::string> kKivul = {"Vge1Click", "Programfrisstsletltse1Click"};
  MunkaDatum = "2015.03.10";
  // The items behind the day's service code get it; every other question goes unanswered.
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  FoablakTeszt fo;
  Belepes();
  ElsoAblak backend;
  ui::SetFormBackend(&backend);
  struct Visszaallitas {
    ~Visszaallitas() { ui::SetFormBackend(nullptr); }
  } visszaallitas;
  size_t ablakok = 0, probalt = 0, kerdesek = 0;
  constexpr size_t kKerdesekMax = 6;   // more than any act asks
  for (const std::string& kezelo : FomenuKezelok()) {
    if (!FomenuKezeloKesz(kezelo) || std::count(kKivul.begin(), kKivul.end(), kezelo)) continue;
    int jog = kJogNelkul;
    for (int j : FomenuJogokUtja(kezelo))
      if (j >= 0) jog = j;
    struct Elvetel {
      std::string mi;                       // what is taken
      std::function<void(bool)> allit;      // false takes it, true gives it back
      std::string uzenet, naplo;
    };
    const auto jogElvetel = [](int j) { return [j](bool vissza) { JogTarolas(kKezelo, kCeg, j, vissza); }; };
    std::vector<Elvetel> elvetelek;
    if (jog >= 0) elvetelek.push_back({"right " + std::to_string(jog), jogElvetel(jog),
                                       "Ehhez nincs jogosultsága: \"" + JogNev(jog) + "\".",
                                       "Kovács Éva: " + JogNev(jog) + ": jog hiányzik"});
    if (!FomenuCegNelkulIs(kezelo))
      elvetelek.push_back({"company", jogElvetel(0), kCegNelkul, "Kovács Éva: Sikertelen hozzáférési kísérlet: Hetes Kft."});
    // The operator herself switched off, or her record removed, on the administrator's workstation.
    const std::string kiesett = std::string("Kovács Éva: ") + kKiesettKezeloNaplo;
    if (jog >= 0 || !FomenuCegNelkulIs(kezelo)) {
      elvetelek.push_back({"operator switched off", [](bool vissza) { KezeloAktivAllitas(1, vissza); },
                           kKiesettKezeloUzenet, kiesett});
      elvetelek.push_back({"operator removed", [this](bool vissza) { OperatorRekord(vissza); },
                           kKiesettKezeloUzenet, kiesett});
    }
    for (const Elvetel& el : elvetelek) {
      SCOPED_TRACE(kezelo + ", " + el.mi + " taken");
      std::string ablak;
      std::vector<jogteszt::Muvelet> visszautasitott;
      backend.elso = [&](ui::Form& f) {
        ablak = f.Name();
        el.allit(false);
        const auto elotte = jogteszt::Allapot(root);
        for (const jogteszt::Muvelet& m : jogteszt::IroMuveletek(f)) {
          SCOPED_TRACE(f.Name() + "." + m.nev);
          h::ClearLog();
          const size_t naplo = kit::NaploSorok().size();
          const bool futott = m.futtat();
          const auto sorok = kit::NaploSorok();
          if (h::Messages().empty() && sorok.size() == naplo) {
            EXPECT_FALSE(futott) << "ran without the item's rights asked";
            continue;
          }
          EXPECT_EQ(h::Messages(), std::vector<std::string>{el.uzenet}) << kit::ShownLog();
          ASSERT_EQ(sorok.size(), naplo + 1);
          EXPECT_EQ(sorok.back(), el.naplo);
          EXPECT_EQ(ui::ShowingForms().size(), 1u);
          EXPECT_TRUE(f.Showing());
          visszautasitott.push_back(m);
          ++probalt;
        }
        EXPECT_TRUE(jogteszt::Allapot(root) == elotte) << "a refused act wrote a file";
        el.allit(true);
        const auto jogokkal = jogteszt::Allapot(root);
        for (const jogteszt::Muvelet& m : visszautasitott) {
          if (!f.Showing()) break;
          if (m.pipa) continue;
          backend.tovabbiak.clear();
          h::ClearLog();
          m.futtat();
          auto utana = jogteszt::Allapot(root);
          utana.erase(NyomtatFajlNev());
          auto nyomtatasNelkul = jogokkal;
          nyomtatasNelkul.erase(NyomtatFajlNev());
          const bool elonezet = std::count(backend.tovabbiak.begin(), backend.tovabbiak.end(), "TNyomt") > 0;
          const bool kerdezett = std::any_of(h::Log().begin(), h::Log().end(), [](const h::Shown& s) {
            return s.kind != h::Shown::Kind::Message && s.kind != h::Shown::Kind::Window;
          });
          EXPECT_FALSE(elonezet && !kerdezett && utana == nyomtatasNelkul)
              << f.Name() << "." << m.nev << " only prints, yet it was refused as if it wrote";
          FajlokVisszaallitasa(root, jogokkal);
        }
        // With the rights in place, each question each writing act asks, in turn: the earlier
        // ones answered "Igen", the right taken while this one stands, then "Igen" - one refusal,
        // one log line, nothing written after it, no further question, the window still there.
        for (const jogteszt::Muvelet& m : jogteszt::IroMuveletek(f)) {
          if (m.pipa) continue;   // a tick, tried with the rights taken above
          for (size_t k = 0; k < kKerdesekMax && f.Showing(); ++k) {
            SCOPED_TRACE(f.Name() + "." + m.nev + ", question " + std::to_string(k + 1));
            size_t kerdes = 0, naplo = 0, uzenetek = 0;
            bool elveve = false, tovabbi = false;
            std::map<std::string, std::vector<uint8_t>> kerdeskor;
            std::string szoveg;
            h::ClearLog();
            h::OnQuestion([&](const std::string& t) {
              if (kerdes == k) {
                el.allit(false);
                kerdeskor = jogteszt::Allapot(root);
                naplo = kit::NaploSorok().size();
                uzenetek = h::Messages().size();
                szoveg = t;
                elveve = true;
              }
              tovabbi = tovabbi || kerdes > k;
              return kerdes++ <= k;
            });
            m.futtat();
            h::OnQuestion(nullptr);
            const auto sorok = kit::NaploSorok();
            const bool irt = elveve && !(jogteszt::Allapot(root) == kerdeskor);
            if (elveve) el.allit(true);
            if (elveve) {
              SCOPED_TRACE(szoveg);
              const auto uz = h::Messages();
              EXPECT_EQ(std::vector<std::string>(uz.begin() + static_cast<std::ptrdiff_t>(uzenetek), uz.end()),
                        std::vector<std::string>{el.uzenet})
                  << kit::ShownLog();
              EXPECT_EQ(std::vector<std::string>(sorok.begin() + static_cast<std::ptrdiff_t>(naplo), sorok.end()),
                        std::vector<std::string>{el.naplo});
              EXPECT_FALSE(tovabbi) << "asked on after the refusal";
              EXPECT_FALSE(irt) << "the refused answer wrote a file";
              EXPECT_TRUE(f.Showing());
              ++kerdesek;
            }
            FajlokVisszaallitasa(root, jogokkal);
            if (!elveve) break;
          }
        }
        h::ClearLog();
      };
      h::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
      ui::Dispatch([&] { FomenuKezeloFuttatas(kezelo); });   // as the item's click runs it
      backend.elso = nullptr;
      if (!ablak.empty()) ++ablakok;
      h::Reset();
    }
  }
  // The table is walked, not skipped: most items open a window, and their acts are tried.
  EXPECT_GT(ablakok, 60u);
  EXPECT_GT(probalt, 100u);
  EXPECT_GT(kerdesek, 40u);
}

}  // namespace

namespace {

// Every field whose leave stores what it holds (found by a search of the windows' leave handlers
// that write), reached through its menu item: left with the item's right taken, it is refused
// once, told and logged, and nothing is written; with the right, the same leave stores and the
// log has one line of it.
TEST_F(JogosAblakokTest, EveryFieldWhoseLeaveStoresIsAnActUnderItsWindowsRights) {
  MunkaDatum = "2015.03.10";
  Belepes();
  ElsoAblak backend;
  ui::SetFormBackend(&backend);
  struct Visszaallitas {
    ~Visszaallitas() { ui::SetFormBackend(nullptr); }
  } visszaallitas;
  const std::string mappa = root + "/kimenet";
  std::filesystem::create_directories(mappa);
  // The support message's names are reached from the backup window, through its upload with the
  // day's service code; the package it makes first is no part of the leave.
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  const auto feltoltes = [](ui::Form& f) {
    h::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
    ui::input::Click(static_cast<TMForm&>(f).FeltoltesGomb);
  };
  struct Eset {
    std::string menupont, ablak, mezo, szoveg, sor;   // `sor`: the log line of the stored leave
    std::function<void(ui::Form&)> ut = {};   // from the item's window to the field's
  } esetek[] = {
      {"Feladsknyvelprogramnak1Click", "TZRMkonForm", "EUtvonal", mappa + "/", "Feladás mappa: " + mappa + "/"},
      {"XLSexportmunkaszmonknt1Click", "TXLSexportForm", "EUtvonal", mappa, "XLS export mappa: " + mappa},
      {"XLSexportVIRfel1Click", "TVIRexpForm", "EUtvonal", mappa, "Export mappa: " + mappa},
      {"ABEVexport11081Click", "TABEVeForm", "Eutvonal", mappa, "ÁNYK export mappa: " + mappa + "/"},
      {"Exportbankprogramfel1Click", "TBankExpForm", "Eszlaszam", "11773016-11111018-00000000",
       "Küldő bankszámla: 11773016-11111018-00000000"},
      {"Exportbankprogramfel1Click", "TBankExpForm", "ETazon", "A12", "Bank telephelykód: A12"},
      {"Exportbankprogramfel1Click", "TBankExpForm", "EUtvonal", mappa + "/bank/",
       "Bank export mappa létrehozva: " + mappa + "/bank"},
      {"Adatmentes1Click", "TMForm", "EUtvonal", mappa, "Mentés mappa: " + mappa},
      {"Adatmentes1Click", "TFTPkomm", "EKinek", "Ügyfélszolgálat", "Üzenet címzettje: Ügyfélszolgálat", feltoltes},
      {"Adatmentes1Click", "TFTPkomm", "EKitol", "Kovács Éva", "Üzenet feladója: Kovács Éva", feltoltes},
  };
  // Every field marked as storing on its leave, found by a search of the windows' sources, is
  // one of the table's: a field newly marked must be added here.
  {
    std::set<std::string> jelolt, tablaban;
    for (const auto& fajl : std::filesystem::recursive_directory_iterator(SALVIX_SOURCE_DIR)) {
      const std::string ut = fajl.path().string();
      if (fajl.path().extension() != ".cpp" || ut.find("/tests/") != std::string::npos ||
          ut.find("/build") != std::string::npos)
        continue;
      std::ifstream be(ut);
      const std::regex minta(R"(^\s*(\w+)\.ElhagyasIr = true;)");
      std::smatch m;
      for (std::string sor; std::getline(be, sor);)
        if (std::regex_search(sor, m, minta)) jelolt.insert(fajl.path().stem().string() + "." + m[1].str());
    }
    for (const Eset& e : esetek) tablaban.insert(e.ablak + "." + e.mezo);
    EXPECT_EQ(jelolt, tablaban);
  }
  // A log entry keeps 50 characters of its text, its blanks at the end cut.
  const auto Vagva = [](const std::string& sor) {
    std::string v = sor.substr(0, 50);
    while (!v.empty() && v.back() == ' ') v.pop_back();
    return v;
  };
  size_t probalt = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.menupont + " " + e.ablak + "." + e.mezo);
    int jog = kJogNelkul;
    for (int j : FomenuJogokUtja(e.menupont))
      if (j >= 0) jog = j;
    ASSERT_GE(jog, 0);
    const std::function<void(ui::Form&)> proba = [&](ui::Form& f) {
      ASSERT_EQ(f.Name(), e.ablak);
      auto* mezo = dynamic_cast<ui::Edit*>(f.FindControl(e.mezo));
      ASSERT_NE(mezo, nullptr);
      ASSERT_TRUE(mezo->ElhagyasIr) << "a leave that stores says so";
      ui::Control* masik = nullptr;
      for (ui::Control* c : f.Controls())
        if (c != mezo && !c->ElhagyasIr && c->GetKind() != ui::Kind::Button && c->Focusable() && c->IsEnabled() &&
            c->IsVisible()) {
          masik = c;
          break;
        }
      ASSERT_NE(masik, nullptr);
      // The files with their bytes and the folders: a leave may make the folder it names.
      const auto kep = [&] {
        auto a = jogteszt::Allapot(root);
        for (const auto& d : std::filesystem::recursive_directory_iterator(root))
          if (d.is_directory()) a[d.path().string() + "/"] = {};
        return a;
      };
      const auto elhagyas = [&] {
        ASSERT_TRUE(ui::input::Focus(*mezo));
        mezo->Text = e.szoveg;
        ui::input::Focus(*masik);
      };
      // The window may open in another field that stores on its leave: it is left first, with
      // the right.
      ui::input::Focus(*masik);
      JogTarolas(kKezelo, kCeg, jog, false);
      const auto elotte = kep();
      h::ClearLog();
      size_t naplo = kit::NaploSorok().size();
      elhagyas();
      EXPECT_EQ(h::Messages(), std::vector<std::string>{"Ehhez nincs jogosultsága: \"" + JogNev(jog) + "\"."});
      auto sorok = kit::NaploSorok();
      ASSERT_EQ(sorok.size(), naplo + 1);
      EXPECT_EQ(sorok.back(), "Kovács Éva: " + JogNev(jog) + ": jog hiányzik");
      EXPECT_TRUE(kep() == elotte) << "the refused leave wrote a file";
      EXPECT_TRUE(f.Showing());
      JogTarolas(kKezelo, kCeg, jog, true);
      h::ClearLog();
      naplo = kit::NaploSorok().size();
      elhagyas();
      EXPECT_FALSE(kep() == elotte) << "the leave stored nothing";
      sorok = kit::NaploSorok();
      EXPECT_EQ(std::vector<std::string>(sorok.begin() + static_cast<std::ptrdiff_t>(naplo), sorok.end()),
                std::vector<std::string>{"Kovács Éva: " + Vagva(e.sor)})
          << "the stored leave's one line";
      // Left again as it now stands, it writes nothing and logs nothing.
      const auto tarolva = kep();
      elhagyas();
      EXPECT_TRUE(kep() == tarolva) << "left unchanged, it wrote again";
      EXPECT_EQ(kit::NaploSorok().size(), sorok.size()) << "left unchanged, it logged again";
      ++probalt;
    };
    backend.nev.clear();
    if (e.ut) {
      backend.elso = [&](ui::Form& f) {
        backend.nev = e.ablak;
        backend.elso = proba;
        e.ut(f);
      };
    } else {
      backend.elso = proba;
    }
    ui::Dispatch([&] { FomenuKezeloFuttatas(e.menupont); });
    if (backend.elso) ADD_FAILURE() << kit::ShownLog();
    backend.elso = nullptr;
    backend.nev.clear();
    h::Reset();
  }
  EXPECT_EQ(probalt, std::size(esetek));
}

}  // namespace

namespace {

// The archiving of deleted employees reached from the menu, in a year whose employee file is gone
// while its relationships are there: refused naming the file, and no empty employee file is left
// behind for the next act to read as "nobody".
TEST_F(JogosAblakokTest, TheArchivingRefusedForAMissingEmployeeFileCreatesNoneFromTheMenu) {
  TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
  TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
  JVtype jv;
  jv.ssz = 1;
  jv.jvssz = 1;
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
  platform::os::RemoveFile(EvFajl("DOLGOZOK.DTA"));
  FoablakTeszt f;
  Belepes();
  h::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
  h::OnShow<TVegyesForm>([](TVegyesForm& v) {
    h::QueueYes();
    h::Click(v.RendbenGomb);
    if (v.Showing()) h::Click(v.MegseGomb);
  });
  h::Choose(f.P("rltdolgozadatainakarchivlsa1"));
  EXPECT_TRUE(h::WasShownContaining("DOLGOZOK.DTA\" fájl üres vagy hiányzik")) << kit::ShownLog();
  EXPECT_FALSE(kit::Exists(EvFajl("DOLGOZOK.DTA")));
  EXPECT_FALSE(kit::Exists(HelyiEvUtvonal() + "/DOLGOZOK.DTA"));
}

}  // namespace
