// The company opening offers the year opening when the year has no employee yet and the year
// before has an employee file; the menu's maintenance items reach the same routines.
#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>

#include "app/AppEnv.h"
#include "app/FoformUnit.h"
#include "app/FomenuBekotes.h"
#include "core/files/Rekordok.h"
#include "core/print/TNyomt.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/Windows.h"
#include "maintenance/yearopen/TAdatImportForm.h"
#include "masterdata/Rekordok.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace {

namespace h = ui::headless;

class EvNyitasMegnyitas : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    h::ResetWindows();
    FomenuCelokBekotese();
    ProgramDatum = "2015.03.01";
    CegKonyvtar = "CEG1";
    PELTArek.konyvt = "CEG1";
    PELTArek.nev = "Minta Kft";
    Kapcsolatok().autoFrisAutomatikus = [] {};
    Kapcsolatok().autoFrisFelajanlas = [] {};
    const std::string elozo = W + "/CEG1/2014";
    std::filesystem::create_directories(platform::Cp1250ToUtf8(elozo));
    DOLGOZOKtype d;
    d.ssz = 7;
    d.vez_nev1 = "Kovács";
    d.szulido = "1980.05.05";
    kit::WriteRecords<DOLGOZOKtype>(elozo + "/DOLGOZOK.DTA", {d});
    JVtype j;
    j.ssz = 7;
    j.jvssz = 1;
    j.aktiv = true;
    j.belep = "2010.01.01";
    j.kilep = "    .  .  ";
    kit::WriteRecords<JVtype>(elozo + "/JOGVISZ.DTA", {j});
    DOLGSZABtype s;
    s.ssz = 7;
    s.alapszab = 1;
    s.nyito = 3;
    kit::WriteRecords<DOLGSZABtype>(elozo + "/DOLGSZAB.DTA", {s});
  }
  void TearDown() override {
    h::ResetWindows();
    Kapcsolatok().ujEvImport = nullptr;
    AppEnv::TearDown();
  }
};

TEST_F(EvNyitasMegnyitas, AnEmptyYearIsOpenedFromThePreviousOneWithTheLeaveAdjusted) {
  h::QueueYes();  // open the year from last year's data
  h::OnShow<TAdatImportForm>([](TAdatImportForm& f) {
    h::Check(f.CBszabAllitas, true);
    h::QueueYes();  // overwrite the year
    h::Click(f.RendbenGomb);
  });
  bool lista = false;
  h::OnShow<TNyomt>([&](TNyomt&) { lista = true; });
  Megnyitas();

  EXPECT_TRUE(h::WasShown("Megnyithatom az évet az előző éves Salvix (2014) adatokból?"));
  const auto d = kit::ReadRecords<DOLGOZOKtype>(W + "/CEG1/2015/DOLGOZOK.DTA");
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].ssz, 7);
  EXPECT_EQ(kit::ReadRecords<SSZCONFtype>(W + "/CEG1/2015/SSZCONF.DTA").at(0).kovetkezo, 8);
  // The leave adjustment ran on the new year: the carry-over cleared, the base recomputed.
  const auto s = kit::ReadRecords<DOLGSZABtype>(W + "/CEG1/2015/DOLGSZAB.DTA");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].nyito, 0);
  EXPECT_GT(s[0].alapszab, 1);
  EXPECT_TRUE(lista);
  // The year as it was before the take-over is packed first, so the take-over can be undone.
  const std::string csomag = W + "/CEG1/2015_" + [] {
    std::string d = MunkaDatum;
    std::erase(d, '.');
    return d;
  }() + ".MEN";
  EXPECT_GT(std::filesystem::file_size(platform::Cp1250ToUtf8(csomag)), 0u) << csomag;
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(EvNyitasMegnyitas, ASafetyPackageThatCannotBeMadeStopsTheTakeOver) {
  h::QueueYes();
  h::OnShow<TAdatImportForm>([](TAdatImportForm& f) {
    // The package cannot be written where it should go.
    platform::os::SetFaultHook([](platform::os::Op op, const std::string& ut) {
      return op != platform::os::Op::Stat && ut.find(".MEN") != std::string::npos ? EIO : 0;
    });
    h::QueueYes();
    h::Click(f.RendbenGomb);
    platform::os::ClearFaults();
    f.Close();
  });
  Megnyitas();
  EXPECT_TRUE(kit::ReadRecords<DOLGOZOKtype>(W + "/CEG1/2015/DOLGOZOK.DTA").empty());
}

TEST_F(EvNyitasMegnyitas, NoIsAnsweredAndTheYearStaysEmpty) {
  h::QueueNo();
  Megnyitas();
  EXPECT_TRUE(kit::ReadRecords<DOLGOZOKtype>(W + "/CEG1/2015/DOLGOZOK.DTA").empty());
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
