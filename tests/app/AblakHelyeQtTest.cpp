// Where the windows stand on the desktop: a sheet keeps every field where it is while the clerk
// fills it, and a window stays within the screen whatever its lists hold. These tests also run on
// a 1,400 × 1,050 screen (the ctest entry "app_windows_on_a_1400_screen").
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "maintenance/backupform/TMForm.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/garnishments/TTKform.h"
#include "masterdata/relationships/TJVform.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "ui/Headless.h"
#include "uiqt/QtFixture.h"

namespace h = ui::headless;

namespace {

class AblakHelye : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    MakeCompany();
    BelepesAllapot = 101;   // every right
    DOLGOZOKalapertek();    // the employee whose windows these are
    DOLGOZOKrek.ssz = 7;
    DOLGOZOKrek.vez_nev1 = "Kovács";
    DOLGOZOKrek.ker_nev1 = "Anna";
    JOGVISZalapertek();
    JOGVMUNKalapertek();
  }

  // Where every control but the labels stands in its window, and the window's size.
  std::map<std::string, QRect> Helyek(ui::Form& f) {
    // A combo box sized to its lines fits itself to them 20 ms after they were put in, and the
    // layout then gives it its column's width again: the picture is taken once that is over.
    QElapsedTimer ido;
    ido.start();
    while (ido.elapsed() < 60) QApplication::processEvents(QEventLoop::AllEvents, 10);
    QDialog* d = qt->Dialog(f);
    std::map<std::string, QRect> m;
    for (ui::Control* c : f.Controls())
      if (QWidget* w = qt->Widget(*c); w && c->GetKind() != ui::Kind::Label)
        m[c->Name()] = QRect(w->mapTo(d, QPoint()), w->size());
    m["(ablak)"] = QRect(QPoint(), d->size());
    return m;
  }
  static std::string Szoveg(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  }
  static void NemMozdult(const std::map<std::string, QRect>& elotte, const std::map<std::string, QRect>& utana) {
    for (const auto& [nev, hely] : elotte) EXPECT_EQ(Szoveg(hely), Szoveg(utana.at(nev))) << nev;
  }

  // The window and every button of it lie within the screen.
  static void KepernyonBelul(QWidget* d) {
    ASSERT_NE(d, nullptr);
    QApplication::processEvents();
    QApplication::processEvents();
    const QRect ter = d->screen()->availableGeometry();
    EXPECT_TRUE(ter.contains(d->frameGeometry()))
        << d->windowTitle().toStdString() << ": " << Szoveg(d->frameGeometry()) << " on " << Szoveg(ter);
    for (QPushButton* b : d->findChildren<QPushButton*>()) {
      if (b->isVisible()) {
        EXPECT_TRUE(ter.contains(QRect(b->mapToGlobal(QPoint()), b->size()))) << b->text().toStdString();
      }
    }
  }

  // What a title needs in the title bar: its text and, beside it, the bar's icon and buttons.
  static int CimIgeny(const QString& cim) {
    QFont cimFont = QApplication::font("QMdiSubWindowTitleBar");
    cimFont.setBold(true);
    return QFontMetrics(cimFont).horizontalAdvance(cim) + 100;
  }

  JVtype Jogviszony(int32_t jvssz) {
    JVtype j = JOGVISZrek;
    j.ssz = 7;
    j.jvssz = jvssz;
    j.jelleg = 19;   // the longest kinds' names fill their column
    j.jvfajt = 9;
    j.aktiv = jvssz % 3 != 0;   // inactive lines are drawn bold
    j.azon = "0-20-150101-" + std::string(3 - std::to_string(jvssz).size(), '0') + std::to_string(jvssz);
    j.belep = j.JVkezd = "2015.01.01";
    j.kilep = j.JVvege = "2015.12.15";
    return j;
  }
};

}  // namespace

// The red line saying what keeps "Rögzítés" grey goes once the code is filled: the fields under
// it stay where the clerk's hands are, whichever field is filled, and it comes back in its place.
TEST_F(AblakHelye, TheRelationshipSheetMovesNoFieldWhileItIsFilled) {
  JOGVISZrek.ssz = 7;
  auto& f = ui::Ablak<TJVlapForm>();
  f.pozicio = -1;
  WhenShown(f, [&] {
    QLabel* hianyzik = Get<QLabel>(f.LHianyzik);
    ASSERT_TRUE(hianyzik->isVisible());
    const auto kezdet = Helyek(f);
    struct Lepes {
      const char* mezo;
      std::function<void()> kitoltes;
    } lepesek[] = {
        {"Fogl. jellege", [&] { h::Select(f.CBjelleg, 0); }},
        {"Belépés", [&] { h::Fill(f.EBelep, "20150301"); }},
        {"Alk. minősége kód", [&] { h::Click(f.Eazon); }},   // entering it makes the code
        {"Fogl. módja", [&] { h::Select(f.CBjvfajt, 0); }},
        {"Járulék alap", [&] { h::Select(f.CBj_teny, 0); }},
        {"Távolléti díj mértéke", [&] { h::Fill(f.Etavdij, "100"); }},
        {"Alk. minősége kód emptied", [&] { h::Fill(f.Eazon, ""); }},
        {"Alk. minősége kód typed", [&] { h::Fill(f.Eazon, "020150301001"); }},
    };
    for (const Lepes& l : lepesek) {
      SCOPED_TRACE(l.mezo);
      l.kitoltes();
      NemMozdult(kezdet, Helyek(f));
    }
    EXPECT_TRUE(f.RogzitesGomb.Enabled);
    EXPECT_FALSE(hianyzik->isVisible());
  });
  f.ShowModal();
}

// A sheet opened on a relationship whose code is in order shows no red line, yet emptying the code
// brings it without pushing the fields down.
TEST_F(AblakHelye, ALineThatStartsHiddenComesWithoutMovingTheFields) {
  JOGVISZrek = Jogviszony(1);
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {JOGVISZrek});
  auto& f = ui::Ablak<TJVlapForm>();
  f.pozicio = 0;
  WhenShown(f, [&] {
    QLabel* hianyzik = Get<QLabel>(f.LHianyzik);
    ASSERT_FALSE(hianyzik->isVisible());
    const auto kezdet = Helyek(f);
    h::Fill(f.Eazon, "");
    EXPECT_TRUE(hianyzik->isVisible());
    NemMozdult(kezdet, Helyek(f));
  });
  f.ShowModal();
}

// "Jogviszonyok kezelése" opened for an employee with no relationship: the clerk records one and
// the list gets its first line, wider than the room. The window stays where it is and within the
// screen with its close button; opened again on a long list, it is within the screen as well.
TEST_F(AblakHelye, TheRelationshipsWindowStaysOnTheScreenAsItsListFills) {
  // The job entry of the new relationship is not the point here.
  const auto munka = JogviszonyMunkaSzerkesztes;
  JogviszonyMunkaSzerkesztes = nullptr;
  auto& f = ui::Ablak<TJVform>();
  WhenShown(f, [&] {
    KepernyonBelul(qt->Dialog(f));
    const QRect elotte = qt->Dialog(f)->frameGeometry();
    auto& lap = ui::Ablak<TJVlapForm>();
    WhenShown(lap, [&] {
      h::Select(lap.CBjelleg, 19);
      h::Fill(lap.EBelep, "20150301");
      h::Fill(lap.Eazon, "020150301001");
      h::Click(lap.RogzitesGomb);
    });
    Get<QPushButton>(f.HozzaadGomb)->click();
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    // It may grow as far as the screen lets it where it stands, but it does not move.
    KepernyonBelul(qt->Dialog(f));
    EXPECT_EQ(qt->Dialog(f)->frameGeometry().topLeft(), elotte.topLeft());
  });
  f.ShowModal();

  std::vector<JVtype> sok;
  for (int i = 1; i <= 60; ++i) sok.push_back(Jogviszony(i));
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), sok);
  WhenShown(f, [&] {
    EXPECT_EQ(f.Lista.Items.Count(), 60);
    KepernyonBelul(qt->Dialog(f));
    if (const char* kep = std::getenv("SALVIX_JV_KEP")) qt->Dialog(f)->grab().save(QString::fromLocal8Bit(kep));
  });
  f.ShowModal();
  JogviszonyMunkaSzerkesztes = munka;
}

// The restore lists every file it unpacks with its whole path: lines longer than the screen
// scroll in the list, and the window neither widens nor leaves the screen as they come.
TEST_F(AblakHelye, TheRestoreWindowKeepsItsWidthAsLongLinesCome) {
  auto& f = ui::Ablak<TMForm>();
  WhenShown(f, [&] {
    const QRect elotte = qt->Dialog(f)->frameGeometry();
    for (int i = 0; i < 80; ++i)
      f.Fire([&] {
        f.Flista.Items.Add(root + "/" + std::string(200, 'a') + "/2015/JOGVISZ" + std::to_string(i) + ".DTA 4096 byte");
        f.Flista.ItemIndex = i;
      });
    KepernyonBelul(qt->Dialog(f));
    EXPECT_EQ(Szoveg(qt->Dialog(f)->frameGeometry()), Szoveg(elotte));
    EXPECT_EQ(Get<QListWidget>(f.Flista)->count(), 80);
  });
  f.ShowModal();
}

// The garnishments of an employee with a long list of them.
TEST_F(AblakHelye, TheGarnishmentWindowStaysOnTheScreenWithALongList) {
  std::vector<TKtype> sok;
  for (int i = 0; i < 60; ++i) {
    TKtype t;
    t.ssz = 7;
    t.kelte = "2015.01.01";
    t.hatsz = "V-" + std::to_string(i) + "/2015/HATAROZAT";
    t.kedvn = "Kovács Béla gyermektartás";
    t.ossz = 12345678;
    t.hatra = 1234567;
    t.hszaz = 33;
    t.hmin = 20000;
    t.aktiv = i % 2 == 0;
    sok.push_back(t);
  }
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), sok);
  auto& f = ui::Ablak<TTKform>();
  WhenShown(f, [&] {
    EXPECT_EQ(f.Lista.Items.Count(), 60);
    KepernyonBelul(qt->Dialog(f));
  });
  f.ShowModal();
}

// "Letiltás jóváhagyása" asks for the amount under a prompt of short lines: the box is wide
// enough to show its title whole in the title bar, and stays on the screen.
TEST_F(AblakHelye, TheGarnishmentQuestionShowsItsTitleWhole) {
  const QString cim = QString::fromUtf16(u"Letiltás jóváhagyása");
  int szelesseg = 0;
  QTimer::singleShot(10, [&] {
    auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), cim);
    szelesseg = d->width();
    KepernyonBelul(d);
    d->reject();
  });
  ui::SetMessageBackend(qt.get());
  std::string ertek = "43230";
  EXPECT_FALSE(ui::InputQuery("Letiltás jóváhagyása",
                              "V-1 (1)\rBeáll.: 33.00%, min. 20000 Ft,\rhátralévő tartozás: 0 Ft\rÖsszeg [Ft]:", ertek));
  ui::SetMessageBackend(nullptr);
  EXPECT_GE(szelesseg, CimIgeny(cim));
}

namespace {
class TNovekvoForm : public ui::Form {
 public:
  TNovekvoForm() : ui::Form("TNovekvoForm") {
    Caption = "Növekvő";
    Layout().Add(Sor);
    Layout().Buttons().Add(BezarasGomb);
  }
  ui::Label Sor{*this, "Sor", "Rövid sor"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};
};
}  // namespace

// Whatever makes a window grow once it is on the screen (here a line as wide as the screen), the
// window is moved back so that all of it, its buttons too, can be seen.
TEST_F(AblakHelye, AWindowThatGrowsOnTheScreenIsMovedBackWithin) {
  auto& f = ui::Ablak<TNovekvoForm>();
  WhenShown(f, [&] {
    QDialog* d = qt->Dialog(f);
    const QRect ter = d->screen()->availableGeometry();
    ASSERT_GT(d->frameGeometry().left(), ter.left());   // shown in the middle
    const QFontMetrics fm(Get<QLabel>(f.Sor)->font());
    std::string sor;
    while (fm.horizontalAdvance(uiqt::ToQt(sor)) < ter.width() - 150) sor += "Hosszú sor ";
    f.Fire([&] { f.Sor.Caption = sor; });
    QApplication::processEvents();
    EXPECT_GT(d->width(), ter.width() - 150);
    KepernyonBelul(d);
  });
  f.ShowModal();
}

// A window of one short line under a long title opens wide enough to show the title whole.
TEST_F(AblakHelye, AWindowIsWideEnoughForItsTitle) {
  auto& f = ui::Ablak<TNovekvoForm>();
  f.Caption = "Tartási kötelezettség / letiltás megbontása (Kovács Anna, 1. jogviszony)";
  WhenShown(f, [&] { EXPECT_GE(qt->Dialog(f)->width(), CimIgeny(uiqt::ToQt(f.Caption))); });
  f.ShowModal();
}
