// The record sheets of pay-out, each with a colleague's save or removal of its record while the
// sheet is open (the four ways of kit/Adatlapok.h): the month editor of the tax-transfer register
// keeps a colleague's other month, the posting-rule editor a colleague's other account.
#include <gtest/gtest.h>

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Adatlapok.h"
#include "kit/TestEnv.h"
#include "payout/AdatFajlok.h"
#include "payout/posting/KontirSzabalyok.h"
#include "payout/posting/TTKbeallForm.h"
#include "payout/transfers/THTUlapForm.h"
#include "payout/transfers/THaviTenyUtalasForm.h"
#include "payout/transfers/UtalasTabla.h"

namespace {

using kit::adatlap::Adatlap;
using kit::adatlap::Eset;

UTALtype Sor(const std::string& kod) {
  UTALtype r;
  r.kod = BalraIgazit(kod, 8);
  r.nev = "Sor " + kod;
  r.ertek[1][utal::Havi] = 300;  // February: 300 due
  return r;
}

KONTtype Szabaly(const std::string& kod) {
  KONTtype r;
  r.kod = KontKod(kod);
  r.nev = "Szabály " + kod;
  r.tartozik = "5411";
  r.kovetel = "471";
  return r;
}

std::vector<Eset> Esetek() {
  std::vector<Eset> v;
  // The clerk records February's transfer while a colleague recorded March's.
  v.push_back(Adatlap<THTUlapForm, UTALtype>(
      "tax-transfer register", "Az utalási sor", EvFajl("UTAL" + AdatEv + ".DTA"), {Sor("8."), Sor("9.")},
      [](THTUlapForm& f, const UTALtype& r) {
        ui::Ablak<THaviTenyUtalasForm>().HonapCombo.ItemIndex = 2;
        UTALfile.Assign(EvFajl("UTAL" + AdatEv + ".DTA"));
        UTALrek = r;
        f.pozicio = 0;
      },
      &THTUlapForm::Eutalt, "100", [](const UTALtype& r) { return r.ertek[1][utal::Utalt] == 100; },
      [](UTALtype& r) { r.ertek[2][utal::Utalt] = 50; },
      [](const UTALtype& r) { return r.ertek[2][utal::Utalt] == 50 && r.ertek[1][utal::Havi] == 300; },
      &THTUlapForm::RogzitesGomb, &THTUlapForm::BezarasGomb));
  v.push_back(Adatlap<TKontRekForm, KONTtype>(
      "posting rule", "A kontírozási beállítás", KontFajl(), {Szabaly("1101"), Szabaly("2111")},
      [](TKontRekForm& f, const KONTtype& r) {
        KONTrek = r;
        f.pozicio = 0;
      },
      &TKontRekForm::Etar, "5412", [](const KONTtype& r) { return Levag(r.tartozik) == "5412"; },
      [](KONTtype& r) { r.kovetel = "472"; }, [](const KONTtype& r) { return Levag(r.kovetel) == "472"; },
      &TKontRekForm::RogzitesGomb, &TKontRekForm::MegseGomb));
  return v;
}

class AdatlapVisszairas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
};

}  // namespace

TEST_F(AdatlapVisszairas, UnchangedRecordIsStoredWithoutAQuestion) { kit::adatlap::ValtozatlanTarolva(Esetek()); }

TEST_F(AdatlapVisszairas, ChangedMeanwhileTheTypedChangesGoOntoTheFreshRecordWhenAgreed) {
  kit::adatlap::ValtozottElfogadva(Esetek());
}

TEST_F(AdatlapVisszairas, ChangedMeanwhileAndDeclinedTheTypingStaysAndNothingIsWritten) {
  kit::adatlap::ValtozottElutasitva(Esetek());
}

TEST_F(AdatlapVisszairas, RemovedMeanwhileNothingIsWrittenAtItsFormerPlace) { kit::adatlap::EltuntKozben(Esetek()); }
