// Every date field refuses a day the calendar has not when it is left, in the windows of every
// subsystem: the check belongs to the field, not to each window. The payroll and maintenance
// windows hold no calendar date of their own (day numbers only); the working-date dialog the
// main window opens stands for the dates of the program's core.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "certificates/leavers/TKilepoForm.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "core/dialogs/TDatumBeForm.h"
#include "kit/TestEnv.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "payout/paylists/TBJform.h"
#include "statistics/labour/THStatForm.h"
#include "taxexport/exportwindow/TABEVeForm.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

struct Mezo {
  ui::Edit& datum;
  ui::Button& tovabb;  // a button that would act on the date
  ui::Button& megse;
};

template <class T>
std::function<Mezo()> Ablak(ui::Edit T::*datum, ui::Button T::*tovabb, ui::Button T::*megse) {
  return [=] {
    T& f = ui::Ablak<T>();
    return Mezo{f.*datum, f.*tovabb, f.*megse};
  };
}

class DatumMezok : public kit::TestEnv {};

}  // namespace

TEST_F(DatumMezok, EverySubsystemsDateFieldRefusesTheThirtiethOfFebruaryWhenLeftButLetsItGoForCancel) {
  struct Case {
    const char* name;
    std::function<Mezo()> ablak;
    const char* mezo;
  } cases[] = {
      {"working date (core)", Ablak(&TDatumBeForm::EDatum, &TDatumBeForm::RendbenGomb, &TDatumBeForm::MegseGomb), "Dátum"},
      {"employee's birth date (masterdata)",
       Ablak(&TDRlapForm::Eszulido, &TDRlapForm::RogzitesGomb, &TDRlapForm::MegseGomb), "Születési idő"},
      {"relationship's entry date (masterdata)",
       Ablak(&TJVlapForm::EBelep, &TJVlapForm::RogzitesGomb, &TJVlapForm::MegseGomb), "Belépés"},
      {"return's date (taxexport)", Ablak(&TABEVeForm::EKelt, &TABEVeForm::ExportGomb, &TABEVeForm::MegseGomb),
       "Kelte"},
      {"pay register's print date (payout)",
       Ablak(&TBJform::ENyomtDatum, &TBJform::RendbenGomb, &TBJform::MegseGomb), "Nyomtatás dátuma"},
      {"leavers' papers' date (certificates)",
       Ablak(&TKilepoForm::Ekelt, &TKilepoForm::RendbenGomb, &TKilepoForm::MegseGomb), "Igazolások kelte"},
      {"wage cards' print date (certificates)",
       Ablak(&TTobbJVvalForm::Ekelt, &TTobbJVvalForm::RendbenGomb, &TTobbJVvalForm::MegseGomb), "Nyomtatás dátuma"},
      {"labour statistics' date (statistics)",
       Ablak(&THStatForm::EDatum, &THStatForm::RendbenGomb, &THStatForm::MegseGomb), "Dátum"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h::Reset();  // fresh windows and messages
    const Mezo m = c.ablak();
    const std::string hiba =
        std::string("A(z) \"") + c.mezo + "\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)";
    h::Fill(m.datum, "20150230");
    h::Press(m.datum, ui::VK_TAB);
    EXPECT_TRUE(m.datum.Focused());
    h::Click(m.tovabb);  // refused as well: the button does nothing
    EXPECT_TRUE(m.datum.Focused());
    EXPECT_EQ(h::Messages(), (std::vector<std::string>{hiba, hiba}));
    h::Click(m.megse);
    EXPECT_TRUE(m.megse.Focused());
    EXPECT_EQ(h::Messages().size(), 2u);
    h::Fill(m.datum, "20150228");
    h::Press(m.datum, ui::VK_TAB);
    EXPECT_FALSE(m.datum.Focused());
  }
}
