// A field whose text is refused as it is left, on the desktop: a click on another field or a
// button gives one box, the focus stays in the field and the box's closing does not leave it
// again; Escape and a button that only leaves the window give none, and the window goes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <string>

#include "core/company/CegRegiszter.h"
#include "core/company/PELTAUNI.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/Rekordok.h"
#include "core/company/TKezeloValForm.h"
#include "core/settings/TAlapBeallForm.h"
#include "masterdata/bankaccounts/TDBlapForm.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/jobentries/TJVMlapForm.h"
#include "payout/posting/TZRMkonForm.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/garnishments/TTKlapForm.h"
#include "masterdata/worknumbers/TMHSZrekLapForm.h"
#include "platform/Encoding.h"
#include "uiqt/QtFixture.h"

namespace {

class MezoElhagyasQt : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    ui::SetMessageBackend(qt.get());
  }
  void TearDown() override {
    ui::SetMessageBackend(nullptr);
    QtFixture::TearDown();
  }
  // Runs `tett` and then lets the desktop run a while; every box that opens meanwhile is closed
  // with Enter, as the clerk would, and those saying `uzenet` are counted. A field that took its
  // focus back by hand would be left again as each box closes: past five boxes the window goes,
  // so that the test ends.
  int Dobozok(ui::Form& f, const std::string& uzenet, const std::function<void()>& tett) {
    int n = 0;
    QTimer figyelo;
    figyelo.setInterval(30);
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!d) return;
      if (d->text().toStdString() == platform::Cp1250ToUtf8(uzenet)) ++n;
      if (n > 5) {
        d->reject();
        f.Hide();
        return;
      }
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(d, &enter);
    });
    figyelo.start();
    tett();
    QElapsedTimer ido;
    ido.start();
    while (ido.elapsed() < 600) QApplication::processEvents(QEventLoop::AllEvents, 20);
    figyelo.stop();
    return n;
  }
  static void Kattintas(QWidget* w) {
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
};

struct Eset {
  const char* nev;
  std::function<ui::Form&()> nyitas;        // readies the window and gives it
  std::function<ui::Control&(ui::Form&)> mezo;
  std::function<void(ui::Form&)> rossz;     // puts a refused text into the field
  std::function<ui::Control&(ui::Form&)> masik;
  std::function<ui::Button*(ui::Form&)> kilepo;   // nullptr: the close box
  std::string uzenet;
};

TEST_F(MezoElhagyasQt, ARefusedFieldGivesOneBoxAndALeavingButtonNone) {
  // Work number "1" does not exist; garnishment decision "H1" is taken.
  TKtype tk{};
  tk.ssz = 1;
  tk.hatsz = HatszIgazitas("H1");
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {tk});
  PELTAtype c = UresCegRekord();
  c.nev = "Alfa Kereskedelmi Kft.";
  c.cegkod = 1;
  c.adosz = "12345671-2-07";
  c.konyvt = "12345671";
  auto bajtok = c.ToBytes();
  kit::WriteBytes(W + "/SVX5_CEGEK.DTA", std::vector<uint8_t>(bajtok.begin(), bajtok.end()));

  const auto szoveg = [](ui::Form& f, ui::Edit& e, const std::string& t) {
    e.Text = t;
    ui::CurrentFormBackend().Sync(f);
  };
  const Eset esetek[] = {
      {"employee's sex",
       []() -> ui::Form& {
         DOLGOZOKalapertek();
         auto& f = ui::Ablak<TDRlapForm>();
         f.pozicio = -1;
         return f;
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TDRlapForm&>(f).CBneme; },
       [](ui::Form& f) { static_cast<TDRlapForm&>(f).CBneme.ItemIndex = 0; },
       [](ui::Form& f) -> ui::Control& { return static_cast<TDRlapForm&>(f).Etitulus1; },
       [](ui::Form& f) -> ui::Button* { return &static_cast<TDRlapForm&>(f).MegseGomb; },
       "Válassza ki a dolgozó nemét!"},
      {"work number",
       []() -> ui::Form& {
         MSZHrek = {};
         auto& f = ui::Ablak<TMHSZrekLapForm>();
         f.pozicio = -1;
         return f;
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TMHSZrekLapForm&>(f).Ekod; },
       [&](ui::Form& f) { szoveg(f, static_cast<TMHSZrekLapForm&>(f).Ekod, "1"); },
       [](ui::Form& f) -> ui::Control& { return static_cast<TMHSZrekLapForm&>(f).RogzitesGomb; },
       [](ui::Form& f) -> ui::Button* { return &static_cast<TMHSZrekLapForm&>(f).MegseGomb; },
       "Adjon meg létező munkaszámot, vagy hagyja üresen!"},
      {"garnishment decision",
       []() -> ui::Form& {
         TARTKOTrek = {};
         auto& f = ui::Ablak<TTKlapForm>();
         f.pozicio = -1;
         return f;
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TTKlapForm&>(f).Ehatsz; },
       [&](ui::Form& f) { szoveg(f, static_cast<TTKlapForm&>(f).Ehatsz, "H1"); },
       [](ui::Form& f) -> ui::Control& { return static_cast<TTKlapForm&>(f).RogzitesGomb; },
       [](ui::Form& f) -> ui::Button* { return &static_cast<TTKlapForm&>(f).MegseGomb; },
       "Már van ilyen határozat szám! Adjon meg különbözőt!"},
      {"company tax number",
       []() -> ui::Form& { return ui::Ablak<TPELTA>(); },
       [](ui::Form& f) -> ui::Control& { return static_cast<TPELTA&>(f).EADOSZ; },
       [&](ui::Form& f) { szoveg(f, static_cast<TPELTA&>(f).EADOSZ, "1234"); },
       [](ui::Form& f) -> ui::Control& { return static_cast<TPELTA&>(f).ECegnev; },
       [](ui::Form&) -> ui::Button* { return nullptr; },
       "Az adószámot 12345678-9-10 formában kell megadni!"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::Form& f = e.nyitas();
    bool lefutott = false;
    WhenShown(f, [&] {
      ui::Control& mezo = e.mezo(f);
      QWidget* mezoW = qt->Widget(mezo);
      QWidget* masikW = qt->Widget(e.masik(f));
      ASSERT_TRUE(mezoW && masikW);
      Kattintas(mezoW);
      ASSERT_EQ(f.ActiveControl(), &mezo);
      // Left by a click on another control: one box, the focus stays, the window answers. (A
      // refused tax number or decision number is emptied for a new one: it is put in again.)
      for (int i = 0; i < 2 && f.Showing(); ++i) {
        e.rossz(f);
        EXPECT_EQ(Dobozok(f, e.uzenet, [&] { Kattintas(masikW); }), 1);
        EXPECT_EQ(f.ActiveControl(), &mezo);
        EXPECT_TRUE(mezoW->hasFocus());
      }
      ASSERT_TRUE(f.Showing());
      // Escape, then the button that only leaves (or the close box): no box, and the window goes.
      const int n = Dobozok(f, e.uzenet, [&] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(mezoW, &esc);
        QApplication::processEvents();
        if (!f.Showing()) return;
        if (ui::Button* b = e.kilepo(f)) {
          auto* gomb = qobject_cast<QAbstractButton*>(qt->Widget(*b));
          Kattintas(gomb);
          if (f.Showing()) gomb->click();
        } else {
          f.Close();
        }
      });
      EXPECT_EQ(n, 0);
      EXPECT_FALSE(f.Showing());
      lefutott = true;
    });
    f.ShowModal();
    EXPECT_TRUE(lefutott);
  }
}

// A field whose leave hints (a box that lets the focus go on) left by a press on the window's
// leaving button: the press closes the window at once, no box opening under it to take it. On
// the real boxes of the desktop, in windows of every kind of hint: a wrong identifier, a figure
// corrected, a folder that does not exist, an empty name.
TEST_F(MezoElhagyasQt, AHintedFieldLetsItsWindowsLeavingButtonCloseAtTheFirstPress) {
  PELTAtype c = UresCegRekord();
  c.nev = "Alfa Kereskedelmi Kft.";
  c.cegkod = 1;
  c.adosz = "12345671-2-07";
  c.konyvt = "12345671";
  auto bajtok = c.ToBytes();
  kit::WriteBytes(W + "/SVX5_CEGEK.DTA", std::vector<uint8_t>(bajtok.begin(), bajtok.end()));
  PELTArek = c;
  struct Tipp {
    const char* nev;
    std::function<ui::Form&()> nyitas;
    std::function<ui::Control&(ui::Form&)> mezo;
    std::function<void(ui::Form&)> tipp;      // what makes the field's leave hint
    std::function<ui::Button&(ui::Form&)> kilepo;
  };
  const auto szoveg = [](ui::Form& f, ui::Control& c, const std::string& t) {
    static_cast<ui::Edit&>(c).Text = t;
    ui::CurrentFormBackend().Sync(f);
  };
  const auto dr = [] () -> ui::Form& {
    DOLGOZOKalapertek();
    auto& f = ui::Ablak<TDRlapForm>();
    f.pozicio = -1;
    return f;
  };
  const Tipp esetek[] = {
      {"employee's tax identifier \"123\"", dr,
       [](ui::Form& f) -> ui::Control& { return static_cast<TDRlapForm&>(f).Eadoazon; },
       [&](ui::Form& f) { szoveg(f, static_cast<TDRlapForm&>(f).Eadoazon, "123"); },
       [](ui::Form& f) -> ui::Button& { return static_cast<TDRlapForm&>(f).MegseGomb; }},
      {"employee's social security number \"123\"", dr,
       [](ui::Form& f) -> ui::Control& { return static_cast<TDRlapForm&>(f).Etajszam; },
       [&](ui::Form& f) { szoveg(f, static_cast<TDRlapForm&>(f).Etajszam, "123"); },
       [](ui::Form& f) -> ui::Button& { return static_cast<TDRlapForm&>(f).MegseGomb; }},
      {"bank account's percentage above 100",
       []() -> ui::Form& {
         DOLGBANKalapertek();
         return ui::Ablak<TDBlapForm>();
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TDBlapForm&>(f).Eszaz; },
       [&](ui::Form& f) { szoveg(f, static_cast<TDBlapForm&>(f).Eszaz, "150"); },
       [](ui::Form& f) -> ui::Button& { return static_cast<TDBlapForm&>(f).MegseGomb; }},
      {"daily hours of 0",
       []() -> ui::Form& {
         JOGVMUNKalapertek();
         return ui::Ablak<TJVMlapForm>();
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TJVMlapForm&>(f).ENapiOra; },
       [&](ui::Form& f) { szoveg(f, static_cast<TJVMlapForm&>(f).ENapiOra, "0"); },
       [](ui::Form& f) -> ui::Button& { return static_cast<TJVMlapForm&>(f).MegseGomb; }},
      {"posting folder that does not exist",
       []() -> ui::Form& { return ui::Ablak<TZRMkonForm>(); },
       [](ui::Form& f) -> ui::Control& { return static_cast<TZRMkonForm&>(f).EUtvonal; },
       [&](ui::Form& f) { szoveg(f, static_cast<TZRMkonForm&>(f).EUtvonal, "/nincs/ilyen/mappa/"); },
       [](ui::Form& f) -> ui::Button& { return static_cast<TZRMkonForm&>(f).MegseGomb; }},
      {"new operator's empty name",
       []() -> ui::Form& {
         auto& f = ui::Ablak<TKezeloValForm>();
         f.mit = 2;
         return f;
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TKezeloValForm&>(f).Edit1; },
       [&](ui::Form& f) { szoveg(f, static_cast<TKezeloValForm&>(f).Edit1, ""); },
       [](ui::Form& f) -> ui::Button& { return static_cast<TKezeloValForm&>(f).MegseGomb; }},
      {"an empty garnishment decision",
       []() -> ui::Form& {
         TARTKOTrek = {};
         auto& f = ui::Ablak<TTKlapForm>();
         f.pozicio = -1;
         return f;
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TTKlapForm&>(f).Ehatsz; },
       [&](ui::Form& f) { szoveg(f, static_cast<TTKlapForm&>(f).Ehatsz, ""); },
       [](ui::Form& f) -> ui::Button& { return static_cast<TTKlapForm&>(f).MegseGomb; }},
      {"continuous-absence pay by the working-day divisor",
       []() -> ui::Form& {
         // The settings files are assigned by the company's opening, which this set-up skips;
         // unassigned, the window's load fails and it never shows.
         CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
         NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
         return ui::Ablak<TAlapBeallForm>();
       },
       [](ui::Form& f) -> ui::Control& { return static_cast<TAlapBeallForm&>(f).CBtavdij; },
       [](ui::Form& f) {
         static_cast<TAlapBeallForm&>(f).CBtavdij.ItemIndex = 1;
         ui::CurrentFormBackend().Sync(f);
       },
       [](ui::Form& f) -> ui::Button& { return static_cast<TAlapBeallForm&>(f).MegseGomb; }},
  };
  for (const Tipp& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::Form& f = e.nyitas();
    bool lefutott = false;
    // Every box that opens is named and closed, so that a box no one expected fails the case
    // rather than waiting for a hand.
    std::vector<std::string> dobozok;
    QTimer figyelo;
    figyelo.setInterval(30);
    QObject::connect(&figyelo, &QTimer::timeout, [&] {
      if (auto* d = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        dobozok.push_back(d->text().toStdString());
        d->reject();
      }
    });
    figyelo.start();
    WhenShown(f, [&] {
      ui::Control& mezo = e.mezo(f);
      QWidget* mezoW = qt->Widget(mezo);
      auto* gomb = qobject_cast<QAbstractButton*>(qt->Widget(e.kilepo(f)));
      ASSERT_TRUE(mezoW && gomb);
      Kattintas(mezoW);
      ASSERT_EQ(f.ActiveControl(), &mezo);
      e.tipp(f);
      // The press: the focus goes to the button (a box of the leave would open here, under the
      // mouse); then the release clicks it.
      const size_t elotte = dobozok.size();
      Kattintas(gomb);
      QElapsedTimer ido;
      ido.start();
      while (ido.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
      if (f.Showing()) gomb->click();
      while (ido.elapsed() < 600) QApplication::processEvents(QEventLoop::AllEvents, 20);
      EXPECT_EQ(std::vector<std::string>(dobozok.begin() + static_cast<std::ptrdiff_t>(elotte), dobozok.end()),
                std::vector<std::string>{});
      EXPECT_FALSE(f.Showing()) << "closed at the first press";
      lefutott = true;
    });
    f.ShowModal();
    figyelo.stop();
    EXPECT_TRUE(lefutott) << (dobozok.empty() ? std::string() : dobozok.front());
  }
}

}  // namespace
