/*
 * Drives the wage table window without a screen: one test follows chosen kinds into the catalogue
 * window, the other packs reference files and unpacks them to compare their bytes. Both start from
 * the company made in SetUp. The packing button is expected only where the loaded settings name
 * the work folder.
 */
#include <gtest/gtest.h>

#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/backup/Csomag.h"
#include "maintenance/wagetableform/TBertablaForm.h"
#include "maintenance/wagetables/BertablaCsomag.h"
#include "masterdata/wageitems/TJRform.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

class BertablaFormTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
};

TEST_F(BertablaFormTest, TheChosenKindNamesItsTableAndOpensItInTheCatalogueWindow) {
  struct Eset {
    int index;
    const char* fajl;
    int melyiket;
  };
  // The catalogue number is the list index plus 3 and the file number the index plus 1: index 11
  // gives 14 and BT122015.DTA.
  const Eset esetek[] = {{0, "BT012015.DTA", 3}, {11, "BT122015.DTA", 14}, {33, "BT342015.DTA", 36}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.fajl);
    // Stays -1 if the catalogue window never opens, so the check after the drive fails.
    int megnyitott = -1;
    h::OnShow<TJRform>([&](TJRform& f) {
      megnyitott = f.melyiket;
      EXPECT_TRUE(f.ok);
      f.Close();
    });
    kit::Drive<TBertablaForm>([&](TBertablaForm& f) {
      EXPECT_EQ(f.Caption, "BT012015.DTA");
      EXPECT_EQ(f.CBfajta.Items.Count(), 34);
      EXPECT_FALSE(f.CsomagolasGomb.Visible);
      h::Select(f.CBfajta, e.index);
      EXPECT_EQ(f.Caption, e.fajl);
      h::Click(f.MegnyitGomb);
      // The picker stays open for the next kind.
      EXPECT_TRUE(ui::headless::ShownWindows().size() >= 2);
      h::Click(f.BezarasGomb);
    });
    EXPECT_EQ(megnyitott, e.melyiket);
  }
  EXPECT_EQ(BertablaFajlNev(33), "BT342015.DTA");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(BertablaFormTest, ADevelopmentInstallationPacksTheReferenceFiles) {
  kit::WriteText(P + "/telepites.txt", "fejleszto_munkakonyvtar=" + platform::os::BaseName(W) + "\n");
  TelepitesiBeallitasokBetoltese();
  // Length and fill differ between the two files, so a swapped or shortened entry shows up below.
  kit::WriteBytes(WFajl("BT012015.DTA"), std::vector<uint8_t>(400, 1));
  kit::WriteBytes(WFajl("BT342015.DTA"), std::vector<uint8_t>(800, 2));
  kit::Drive<TBertablaForm>([](TBertablaForm& f) {
    EXPECT_TRUE(f.CsomagolasGomb.Visible);
    h::Click(f.CsomagolasGomb);
    EXPECT_TRUE(h::WasShown("OK. Összepakolva."));
    h::Click(f.BezarasGomb);
  });
  // A separate folder, so the bytes compared come out of the package, not from the files written
  // above.
  const std::string cel = root + "/ki";
  platform::os::MakeDir(cel);
  CsomagKijelzo csendes;
  ASSERT_TRUE(SzetPakol(BertablaCsomagUtvonal(), cel, csendes));
  EXPECT_EQ(kit::ReadBytes(cel + "/BT012015.DTA"), std::vector<uint8_t>(400, 1));
  EXPECT_EQ(kit::ReadBytes(cel + "/BT342015.DTA"), std::vector<uint8_t>(800, 2));
}

}  // namespace
