/*
 * Drives open record sheets through a store while the record stays as it was, changes or
 * disappears. A shared loop resets the headless UI, prepares the case's files, opens the sheet and
 * types the clerk's text, then hands over to the scenario's body. Where a body plays the other
 * workstation, it does so before pressing the store button, so the sheet was filled from a record
 * that is out of date by then.
 */
#include "kit/Adatlapok.h"

#include <gtest/gtest.h>

#include "core/dialogs/TAdatlapForm.h"
#include "kit/TestEnv.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace kit::adatlap {

namespace {

void MindenAdatlapon(const std::vector<Eset>& esetek, const std::function<void(const Eset&, Lap&)>& torzs) {
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    e.elokeszit();
    e.megnyit([&](Lap lap) {
      h::Fill(lap.mezo, e.beirt);
      torzs(e, lap);
      // Cancel is pressed only on a sheet still open, as after a removed record; one that stored
      // has already closed.
      if (lap.ablak.Showing()) h::Click(lap.megse);
    });
    EXPECT_TRUE(kit::AllAnswered()) << kit::ShownLog();
  }
}

}  // namespace

void ValtozatlanTarolva(const std::vector<Eset>& esetek) {
  MindenAdatlapon(esetek, [](const Eset& e, Lap& lap) {
    h::Click(lap.rogzites);
    EXPECT_FALSE(lap.ablak.Showing()) << kit::ShownLog();
    EXPECT_TRUE(e.sajat());
  });
}

void ValtozottElfogadva(const std::vector<Eset>& esetek) {
  MindenAdatlapon(esetek, [](const Eset& e, Lap& lap) {
    e.masikValtoztat();
    // Queued before the click, because the question comes up while the click is handled.
    h::QueueYes();
    h::Click(lap.rogzites);
    EXPECT_TRUE(h::WasShown(ValtozottKerdes(e.targy))) << kit::ShownLog();
    EXPECT_FALSE(lap.ablak.Showing());
    EXPECT_TRUE(e.mindketto());  // the other's change is not wiped, the clerk's is stored
  });
}

void ValtozottElutasitva(const std::vector<Eset>& esetek) {
  MindenAdatlapon(esetek, [](const Eset& e, Lap& lap) {
    e.masikValtoztat();
    // Read after the other's change, so the comparison below shows the refused store wrote nothing
    // over it.
    const auto masike = kit::ReadBytes(e.fajl);
    h::QueueNo();
    h::Click(lap.rogzites);
    EXPECT_TRUE(lap.ablak.Showing());
    EXPECT_EQ(lap.mezo.Text, e.beirt);
    EXPECT_EQ(kit::ReadBytes(e.fajl), masike);
    // Asked again on the next try, and taken then.
    h::QueueYes();
    h::Click(lap.rogzites);
    EXPECT_FALSE(lap.ablak.Showing());
    EXPECT_TRUE(e.mindketto());
  });
}

void EltuntKozben(const std::vector<Eset>& esetek) {
  MindenAdatlapon(esetek, [](const Eset& e, Lap& lap) {
    e.masikTorol();  // the second record moves into the first one's place
    // The former record 1 now stands at 0, so a store at the old number would alter these bytes.
    const auto utana = kit::ReadBytes(e.fajl);
    h::Click(lap.rogzites);
    EXPECT_TRUE(h::WasShown(EltuntUzenet(e.targy))) << kit::ShownLog();
    EXPECT_TRUE(lap.ablak.Showing());
    EXPECT_EQ(lap.mezo.Text, e.beirt);
    EXPECT_EQ(kit::ReadBytes(e.fajl), utana);
  });
}

}  // namespace kit::adatlap
