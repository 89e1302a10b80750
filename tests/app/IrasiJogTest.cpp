// A right-bound window asks for its rights again before every act that writes, as they stand at
// that moment: the right or the access to the company may be taken on another workstation while
// the window stands open. Also the operators window's ticks, the start-up's update offer, the
// take-over's backup and the kept rights of the running program.
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/FomenuBekotes.h"
#include "app/IroMuveletek.h"
#include "app/Fomenu.h"
#include "app/FoablakTeszt.h"
#include "app/FomenuTeendok.h"
#include "app/FoformUnit.h"
#include "masterdata/AdatFajlok.h"
#include "core/company/CegRegiszter.h"
#include "core/files/AdatFajlok.h"
#include "core/company/EngedelyKod.h"
#include "core/company/HNformUnit.h"
#include "core/company/Kezelok.h"
#include "core/company/TKezeloForm.h"
#include "core/runtime/RunState.h"
#include "core/settings/TAlapBeallForm.h"
#include "core/settings/Telepites.h"
#include "kit/Naplo.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/closing/THaviZarasForm.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"
#include "maintenance/yearopen/TAdatImportForm.h"
#include "masterdata/bankaccounts/TDolgBankForm.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/funds/PenztarAblakok.h"
#include "masterdata/garnishments/TTKform.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/jobentries/TJVMlapForm.h"
#include "masterdata/leave/TSZABform.h"
#include "masterdata/relationships/TJVform.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/worknumbers/TMunkaSZform.h"
#include "payout/employees/TDListaImportForm.h"
#include "payout/employees/TXLSimportForm.h"
#include "payout/posting/TTKbeallForm.h"
#include "payout/posting/TZRMkonForm.h"
#include "payout/transfers/THaviTenyUtalasForm.h"
#include "payroll/run/TBSZform.h"
#include "taxexport/employer/TABEVtForm.h"
#include "ui/CheckListBox.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

namespace h = ui::headless;
namespace fs = std::filesystem;

constexpr int32_t kKezelo = 2;
constexpr int32_t kCeg = 7;
const char* const kCegNelkul = "Ön nem fér hozzá az aktuális céghez. Kérem, lépjen be újra a rendszerbe!";

std::string Hianyzik(int jog) { return "Ehhez nincs jogosultsága: \"" + JogNev(jog) + "\"."; }

using jogteszt::Allapot;
using jogteszt::IroMuveletek;
using jogteszt::Muvelet;

class IrasiJogTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.cegkod = kCeg;
    PELTArek.nev = "Hetes Kft.";
    CegMegnyitva = true;
    MunkaDatum = "2015.03.10";
    FomenuCelokBekotese();
    BelepesAllapot = kKezelo;
    KezeloNev = "Kovács Éva";
    // The basic settings read these as they open.
    CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
    NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 1;
    DOLGOZOKrek.vez_nev1 = "Kiss";
    DOLGOZOKrek.ker_nev1 = "Bea";
  }
  void TearDown() override {
    CegMegnyitva = false;
    kit::TestEnv::TearDown();
  }
};

struct AblakEset {
  const char* nev;
  int jog;                                                    // the right taken (one of the window's)
  std::function<void(const std::function<void(ui::Form&)>&)> mutat;  // shows the window, runs the script in it
  bool iro = true;                                            // the window has an act that writes
};

template <class T>
AblakEset Eset(const char* nev, int jog, std::function<void(T&)> elotte = {}, bool iro = true) {
  return {nev, jog, [elotte](const std::function<void(ui::Form&)>& script) {
            if (elotte) elotte(ui::Ablak<T>());
            kit::Drive<T>([&script](T& f) {
              script(f);
              f.Close();
            });
          }, iro};
}

std::vector<AblakEset> Ablakok() {
  return {
      Eset<TKezeloForm>("operators", kKezelokJog),
      Eset<THNform>("usage log", kNaploJog),
      Eset<TMForm>("backup", kAdatmentesJog),
      Eset<TRendInfoForm>("system information", kRendszerInfoJog, {}, false),
      Eset<TAlapBeallForm>("basic settings", kAlapertelmezesJog),
      Eset<TABEVtForm>("form-filler settings", kAlapertelmezesJog),
      Eset<TTKbeallForm>("posting rules", kAlapertelmezesJog),
      Eset<TMunkaSZform>("work numbers", kMunkaszamJog),
      Eset<THaviMSZform>("monthly work numbers", kMunkaszamJog),
      Eset<TBSZform>("payroll run", kBerszamfejtesJog),
      Eset<THaviTenyUtalasForm>("transfer register", kUtalasJog),
      Eset<TZRMkonForm>("posting run", kFeladasJog),
      Eset<THaviZarasForm>("monthly closing", kHaviZarasJog),
      Eset<TAdatImportForm>("year opening", kAdatimportJog),
      Eset<TDListaImportForm>("take-over", kAdatimportJog),
      Eset<TXLSimportForm>("spreadsheet import", kKarbantartasJog),
      Eset<TDRlapForm>("employee sheet", kDolgozoJog, [](TDRlapForm& f) { f.pozicio = -1; }),
      Eset<TJVlapForm>("relationship sheet", kJogviszonyJog, [](TJVlapForm& f) { f.pozicio = -1; }),
      Eset<TJVMlapForm>("job entry sheet", kJogviszonyJog, [](TJVMlapForm& f) { f.pozicio = -1; }),
      // The employee list's windows of one employee.
      Eset<TDolgBankForm>("bank accounts", kDolgozoJog),
      Eset<TSZABform>("leave and family", kDolgozoJog),
      Eset<TNYPform>("pension fund", kDolgozoJog),
      Eset<TEGPform>("health fund", kDolgozoJog),
      Eset<TTKform>("garnishments", kDolgozoJog),
      Eset<TJVform>("relationships", kJogviszonyJog),
      Eset<TJVMform>("job entries", kJogviszonyJog, [](TJVMform& f) { f.ok = true; }),
  };
}

// Opened with the right; the right, and separately the access to the company, taken on disk;
// then every writing act of the window tried: each is refused with its message, is logged,
// opens nothing, asks nothing and writes nothing, and the window stays open.
TEST_F(IrasiJogTest, EveryWritingActOfABoundWindowIsRefusedOnceItsRightIsTaken) {
  struct Elvetel {
    const char* nev;
    bool ceg;   // the access to the company rather than the window's right
  };
  for (const Elvetel el : {Elvetel{"right", false}, Elvetel{"company access", true}}) {
    for (const AblakEset& e : Ablakok()) {
      SCOPED_TRACE(std::string(e.nev) + ", " + el.nev + " taken");
      size_t probalt = 0;
      e.mutat([&](ui::Form& f) {
        h::ClearLog();
        JogTarolas(kKezelo, kCeg, el.ceg ? 0 : e.jog, false);
        const auto elotte = Allapot(root);
        const size_t ablakok = h::ShownWindows().size();
        for (const Muvelet& m : IroMuveletek(f)) {
          SCOPED_TRACE(m.nev);
          h::ClearLog();
          const size_t naplo = kit::NaploSorok().size();
          const bool futott = m.futtat();
          const auto sorok = kit::NaploSorok();
          // A key the window's own handler takes for moving between fields runs nothing of
          // the window's: an act that ran anything without a word was not asked.
          if (h::Messages().empty() && sorok.size() == naplo) {
            EXPECT_FALSE(futott) << "ran without its rights asked";
            continue;
          }
          EXPECT_EQ(h::Messages(), std::vector<std::string>{el.ceg ? kCegNelkul : Hianyzik(e.jog)}) << kit::ShownLog();
          ASSERT_EQ(sorok.size(), naplo + 1);
          EXPECT_EQ(sorok.back(), el.ceg ? std::string("Kovács Éva: Sikertelen hozzáférési kísérlet: Hetes Kft.")
                                         : "Kovács Éva: " + JogNev(e.jog) + ": jog hiányzik");
          EXPECT_EQ(h::UnansweredCount(), 0) << kit::ShownLog();
          EXPECT_EQ(h::ShownWindows().size(), ablakok) << kit::ShownLog();
          EXPECT_TRUE(f.Showing());
          ++probalt;
        }
        EXPECT_TRUE(Allapot(root) == elotte) << "a refused act wrote a file";
        JogTarolas(kKezelo, kCeg, el.ceg ? 0 : e.jog, true);
      });
      EXPECT_EQ(probalt > 0, e.iro);
      EXPECT_TRUE(kit::AllAnswered());
      h::ResetWindows();
      h::ClearLog();
    }
  }
}

}  // namespace

namespace {

// Bea's rights are taken by the administrator on another workstation while her operators window
// stands open: the ticks she then gives herself store nothing.
TEST_F(IrasiJogTest, ADemotedOperatorCannotTickHerRightsBackInHerOpenOperatorsWindow) {
  ASSERT_EQ(KezeloFelvitel("Rendszergazda", "egy"), FelvitelEredmeny::Felveve);
  ASSERT_EQ(KezeloFelvitel("Kovács Éva", "ketto"), FelvitelEredmeny::Felveve);
  JogTarolas(kKezelo, 0, 0, true);
  for (int jog : {kFrissitesJog, kDolgozoJog}) JogTarolas(kKezelo, 0, jog, false);
  kit::Drive<TKezeloForm>([&](TKezeloForm& f) {
    h::Select(f.KLista, 1);
    h::Select(f.CLista, 0);   // the general row
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    JogTarolas(kKezelo, 0, kKezelokJog, false);
    const auto jogok = kit::ReadBytes(WFajl("JLST.DTA"));
    const size_t naplo = kit::NaploSorok().size();
    h::ClearLog();
    for (int jog : {kKezelokJog, kFrissitesJog, kDolgozoJog}) h::ClickCheck(f.FLista, jog);
    EXPECT_EQ(h::Messages(), std::vector<std::string>(3, Hianyzik(kKezelokJog)));
    EXPECT_EQ(kit::ReadBytes(WFajl("JLST.DTA")), jogok);
    const auto sorok = kit::NaploSorok();
    EXPECT_EQ(sorok.size(), naplo + 3);
    EXPECT_EQ(sorok.back(), "Kovács Éva: " + JogNev(kKezelokJog) + ": jog hiányzik");
    f.Close();
  });
  for (int jog : {kKezelokJog, kFrissitesJog, kDolgozoJog}) EXPECT_FALSE(JogEllenorzes(kKezelo, kCeg, jog)) << jog;
  EXPECT_TRUE(kit::AllAnswered());
}

// Choosing another operator leaves the company line highlighted, and opening the window again the
// operator line: their rights are shown at once, since a click on a highlighted line changes no line.
TEST_F(IrasiJogTest, TheRightsPaneShowsTheHighlightedCompanyOfTheOperatorChosen) {
  ASSERT_EQ(KezeloFelvitel("Rendszergazda", "egy"), FelvitelEredmeny::Felveve);
  ASSERT_EQ(KezeloFelvitel("Kovács Éva", "ketto"), FelvitelEredmeny::Felveve);
  JogTarolas(kKezelo, 0, kNyomtatoJog, false);
  kit::Drive<TKezeloForm>([&](TKezeloForm& f) {
    h::Select(f.KLista, 0);
    h::Select(f.CLista, 0);
    h::Select(f.KLista, 1);
    ASSERT_EQ(f.CLista.ItemIndex, 0);
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    EXPECT_FALSE(f.FLista.Checked(kNyomtatoJog));
    EXPECT_TRUE(f.FLista.Checked(kKezelokJog));
    f.Close();
  });
  // Opened again, the operator line left highlighted shows his rights too.
  kit::Drive<TKezeloForm>([&](TKezeloForm& f) {
    ASSERT_EQ(f.KLista.ItemIndex, 1);
    ASSERT_EQ(f.FLista.Items.Count(), kJogokSzama);
    EXPECT_FALSE(f.FLista.Checked(kNyomtatoJog));
    f.Close();
  });
}

// Before a company is entered the update right is granted only by the general record, or by
// every company the operator may enter.
TEST_F(IrasiJogTest, TheUpdateRightAtStartNeedsEveryCompanyOrTheGeneralRecord) {
  PELTArek = UresCegRekord();
  PELTArek.nev = "Hetes Kft.";
  PELTArek.konyvt = "CEG1";
  CEGiras(-1, kCeg);
  PELTArek = UresCegRekord();
  PELTArek.nev = "Nyolcas Kft.";
  PELTArek.konyvt = "CEG8";
  CEGiras(-1, 8);
  PELTArek = UresCegRekord();   // no company entered yet
  EXPECT_TRUE(KezeloJogaCegNelkul(kFrissitesJog));
  JogTarolas(kKezelo, kCeg, kFrissitesJog, false);
  EXPECT_FALSE(KezeloJogaCegNelkul(kFrissitesJog));
  // The clerk whose only company refuses it.
  JogTarolas(kKezelo, 8, 0, false);
  EXPECT_FALSE(KezeloJogaCegNelkul(kFrissitesJog));
  JogTarolas(kKezelo, kCeg, kFrissitesJog, true);
  EXPECT_TRUE(KezeloJogaCegNelkul(kFrissitesJog));
  // A general record that grants it stands for every company.
  JogTarolas(kKezelo, kCeg, kFrissitesJog, false);
  JogTarolas(kKezelo, 0, kFrissitesJog, true);
  EXPECT_TRUE(KezeloJogaCegNelkul(kFrissitesJog));
  // Once in a company, that company decides.
  PELTArek.cegkod = kCeg;
  EXPECT_FALSE(KezeloJogaCegNelkul(kFrissitesJog));
}

// The restore button asks for the backup right itself, whoever calls it: restoring overwrites the
// company.
TEST_F(IrasiJogTest, TheRestoreButtonsAskForTheBackupRightThemselves) {
  kit::Drive<TMForm>([&](TMForm& f) {
    JogTarolas(kKezelo, kCeg, kAdatmentesJog, false);
    for (auto gomb : {&TMForm::BetoltesGombClick, &TMForm::EmailbolGombClick}) {
      h::ClearLog();
      f.Fire([&] { (f.*gomb)(); });
      EXPECT_EQ(h::Messages(), std::vector<std::string>{Hianyzik(kAdatmentesJog)}) << kit::ShownLog();
      EXPECT_EQ(h::UnansweredCount(), 0) << kit::ShownLog();
    }
    f.Close();
  });
}

// The rights kept between decisions belong to the operator they were read for: the next one to
// log in on the same running program is judged by his own, however old the rights file is.
TEST_F(IrasiJogTest, TheKeptRightsOfOneOperatorNeverAnswerForTheNext) {
  JogTarolas(3, kCeg, kUtalasJog, false);
  // Older than the moment after which the kept table is trusted by the file's stamp alone.
  fs::last_write_time(WFajl("JLST.DTA"), fs::file_time_type::clock::now() - std::chrono::seconds(10));
  EXPECT_TRUE(KezeloJoga(kUtalasJog));
  EXPECT_TRUE(KezeloJoga(kUtalasJog));
  BelepesAllapot = 3;
  EXPECT_FALSE(KezeloJoga(kUtalasJog));
  BelepesAllapot = kKezelo;
  EXPECT_TRUE(KezeloJoga(kUtalasJog));
}

// The opening data an employee brought are employee data: without the right, "Hozott adatok"
// (a key press, a stale enabling) says why it does nothing, and the log has it.
TEST_F(IrasiJogTest, TheBroughtDataButtonWithoutTheRightTellsAndLogsItsRefusal) {
  JogTarolas(kKezelo, kCeg, kDolgozoJog, false);
  kit::Drive<TDRform>([&](TDRform& f) {
    h::ClearLog();
    f.Fire([&] { f.NyitoGombClick(); });
    EXPECT_EQ(h::Messages(), std::vector<std::string>{Hianyzik(kDolgozoJog)}) << kit::ShownLog();
    EXPECT_EQ(kit::NaploSorok().back(), "Kovács Éva: " + JogNev(kDolgozoJog) + ": jog hiányzik");
    EXPECT_TRUE(h::ShownWindows().size() == 1) << kit::ShownLog();
    f.Close();
  });
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
