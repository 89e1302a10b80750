// The personal income tax and allowances table from the main menu: the question about the months
// decides the form, the report window carries the bar and is gone when the preview has closed.
#include <gtest/gtest.h>

#include "app/FomenuAblak.h"
#include "app/FomenuBekotes.h"
#include "app/FoablakTeszt.h"
#include "core/company/Kezelok.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/Rekordok.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "ui/Headless.h"

namespace {

class AdokesKedvezmenyekMenu : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    MunkaDatum = "2016.01.15";
    DOLGOZOKtype d;
    d.ssz = 5;
    d.vez_nev1 = "Kiss";
    d.ker_nev1 = "Péter";
    JVtype j;
    j.ssz = 5;
    j.jvssz = 1;
    j.jelleg = 1;
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{d});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{j});
    FomenuCelokBekotese();
    kit::PreviewClosesAtOnce();
  }
};

TEST_F(AdokesKedvezmenyekMenu, AnswerChoosesTheMonthlyDetail) {
  const struct {
    bool igen;
    bool honapok;
  } esetek[] = {{true, true}, {false, false}};
  FoablakTeszt f;
  BelepesAllapot = kRendszerOperator;
  MenupontokBeallitasa();
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.igen);
    ASSERT_TRUE(f.P("Adkadkedvezmnyektblja1").IsEnabled());
    if (e.igen) ui::headless::QueueYes();
    else ui::headless::QueueNo();
    ui::headless::Choose(f.P("Adkadkedvezmnyektblja1"));
    EXPECT_TRUE(ui::headless::WasShown("Részletesen, havi bontásban?"));
    const std::string t = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_NE(t.find("Személyi jövedelemadó és adókedvezmények ellenőrző táblája"), std::string::npos);
    EXPECT_NE(t.find("     5  1 Kiss Péter"), std::string::npos);
    EXPECT_EQ(t.find("december") != std::string::npos, e.honapok);
    EXPECT_FALSE(ui::Ablak<TNyomtatasok>().Showing());
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// The wage-item window refuses an allowance code by the payroll's own table, connected at start.
TEST_F(AdokesKedvezmenyekMenu, TheWageItemWindowRefusesByThePayrollsAllowanceTable) {
  EXPECT_EQ(SzochoKedvezmenyKodHibaja("4499", "Saját"),
            "A(z) 4499 szocho kedvezmény kódnak nincs sora a bevallás kedvezménytáblájában, ilyen jogcímet nem "
            "rögzíthet! Érvényes kódok (az első négy jegy): 4401, 4402, 4403, 4404, 4405, 4406, 4407, 4408, 4409, "
            "4410, 4411, 4412, 4413, 4414, 4415, 4416, 4417.");
  EXPECT_EQ(SzochoKedvezmenyKodHibaja("44161", "Saját doktori"), "");
}

}  // namespace
