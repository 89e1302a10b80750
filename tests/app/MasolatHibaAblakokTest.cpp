// A window that refreshes a local copy as it opens, with that copy's read failing: the window is
// not shown (it would show, and store, what it held from its last showing), nothing is written,
// and the file that failed is named.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FoformUnit.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/garnishmentlistform/TTKBAform.h"
#include "maintenance/garnishmentlistform/TTKDBform.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/funds/PenztarAblakok.h"
#include "masterdata/garnishments/TTKform.h"
#include "masterdata/relationships/TJVform.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payout/weekly/THBform.h"
#include "payroll/worktime/THMItarForm.h"
#include "platform/Os.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

namespace h = ui::headless;
namespace os = platform::os;

class MasolatHibaAblakok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.cegkod = 7;
    PELTArek.nev = "Hetes Kft.";
    CegMegnyitva = true;
    MunkaDatum = "2015.03.10";
    BelepesAllapot = 2;
    KezeloNev = "Kovács Éva";
    CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 1;
    DOLGOZOKrek.vez_nev1 = "Kiss";
    DOLGOZOKrek.ker_nev1 = "Bea";
  }
  void TearDown() override {
    os::ClearFaults();
    CegMegnyitva = false;
    kit::TestEnv::TearDown();
  }
};

struct Eset {
  const char* nev;
  std::function<std::string()> fajl;   // the file whose copy the opening refreshes
  std::function<int()> mutat;          // shows the window; how many times it was on the screen
};

// The record length of a company or year file, by the file catalogue.
size_t RekordMeret(const std::string& ut) {
  const std::string nev = ut.substr(ut.find_last_of('/') + 1);
  for (Szint szint : {Szint::Ev, Szint::Ceg})
    if (const AdatFajl* f = Azonositas(szint, nev)) return static_cast<size_t>(f->rekordMeret);
  ADD_FAILURE() << nev << " is not in the catalogue";
  return 0;
}

template <class T>
std::function<int()> Mutat() {
  return [] {
    auto n = std::make_shared<int>(0);
    h::OnEveryShow<T>([n](T& f) {
      ++*n;
      f.Close();
    });
    ui::Ablak<T>().ShowModal();
    h::ResetWindows();
    return *n;
  };
}

TEST_F(MasolatHibaAblakok, AWindowWhoseCopyCannotBeReadAsItOpensIsNotShown) {
  const std::vector<Eset> esetek = {
      {"employees", [] { return EvFajl("DOLGOZOK.DTA"); }, Mutat<TDRform>()},
      {"relationships", [] { return EvFajl("JOGVISZ.DTA"); }, Mutat<TJVform>()},
      {"relationship chooser", [] { return EvFajl("JOGVISZ.DTA"); }, Mutat<TJVvalForm>()},
      {"garnishments", [] { return CegFajl("TARTASIKOT.DTA"); }, Mutat<TTKform>()},
      {"pension funds", [] { return EvFajl("DOLGNYP.DTA"); }, Mutat<TNYPform>()},
      {"health funds", [] { return EvFajl("DOLGEGP.DTA"); }, Mutat<TEGPform>()},
      {"monthly work numbers", [] { return EvFajl("DOLGOZOK.DTA"); }, Mutat<THaviMSZform>()},
      {"weekly advances", [] { return EvFajl("HETIBER.DTA"); }, Mutat<THBform>()},
      {"stored working times", [] { return Utvonal(kDOLGOZOKfajl); }, Mutat<THMItarForm>()},
      {"garnishment movements", [] { return Utvonal(kDOLGOZOKfajl); }, Mutat<TTKDBform>()},
      {"garnishment breakdown", [] { return Utvonal(kDOLGOZOKfajl); }, Mutat<TTKBAform>()},
  };
  const std::vector<std::string> mappak = {CegUtvonal(), EvUtvonal()};
  for (const Eset& e : esetek) {
    // The file cannot be opened, or it opens and its reading fails.
    for (const os::Op hibas : {os::Op::Open, os::Op::Read}) {
      SCOPED_TRACE(std::string(e.nev) + (hibas == os::Op::Open ? ", open" : ", read"));
      const std::string fajl = e.fajl();
      // One blank record: the copy reads a file only as far as its length.
      if (!kit::Exists(fajl) || kit::FileLength(fajl) == 0) kit::WriteBytes(fajl, std::vector<uint8_t>(RekordMeret(fajl), 0));
      // Opened once as it should be: what the failed opening would show again is there.
      ASSERT_EQ(e.mutat(), 1) << kit::ShownLog();
      h::Reset();
      const auto elotte = kit::TakeSnapshot(mappak, {"SALVIX.LCK", "HN*"});
      int hibak = 0;
      os::SetFaultHook([fajl, hibas, &hibak](os::Op op, const std::string& ut) {
        if (op != hibas || ut != fajl) return 0;
        ++hibak;
        return EIO;
      });
      const int nyitas = e.mutat();
      os::ClearFaults();
      EXPECT_GT(hibak, 0) << "the file was never " << (hibas == os::Op::Open ? "opened" : "read");
      EXPECT_EQ(nyitas, 0) << kit::ShownLog();
      EXPECT_TRUE(h::WasShownContaining("\"" + fajl + "\"")) << kit::ShownLog();
      EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot(mappak, {"SALVIX.LCK", "HN*"})), "");
      EXPECT_EQ(h::UnansweredCount(), 0) << kit::ShownLog();
      h::Reset();
      ui::AblakokTorlese();
    }
  }
}

}  // namespace
