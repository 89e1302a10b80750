// The desktop widgets as an operator types into them: the cursor and the selection stay where
// the operator put them, the program's own changes show as they should, and the window's
// surroundings (menus, hints, colours, message boxes, second openings) behave.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QLabel>
#include <QScrollBar>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <functional>

#include "core/company/CegRegiszter.h"
#include "core/company/Kezelok.h"
#include "core/company/PELTAUNI.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "core/dialogs/THelpForm.h"
#include "core/runtime/RunState.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtFixture.h"

namespace {

class SzerkesztesQt : public QtFixture {
 protected:
  void Regiszter() {
    PELTAtype c = UresCegRekord();
    c.nev = "Alfa Kereskedelmi Kft.";
    c.cegkod = 1;
    c.adosz = "12345671-2-07";
    c.konyvt = "12345671";
    auto r = c.ToBytes();
    kit::WriteBytes(W + "/SVX5_CEGEK.DTA", std::vector<uint8_t>(r.begin(), r.end()));
  }
  void Press(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, key, mod, text);
    QApplication::sendEvent(w, &e);
  }
};

class TProbaForm : public ui::Form {
 public:
  TProbaForm() : ui::Form("TProbaForm") {
    Caption = "Próba";
    Nev.ReadOnly = true;
    Nev.Width = 120;
    Kod.AutoSelect = true;
    Al.Enabled = true;
    Egy.Enabled = false;
    Ketto.Enabled = false;
    OnActivate = [this] { ++aktivalva; };
    Layout().Fields().Field("Név:", Nev).Field("Kód:", Kod).Field("Állapot:", Allapot);
    Layout().Buttons().Add(Gomb);
  }
  ui::MainMenu Menu1{*this, "Menu1"};
  ui::MenuItem Fo{Menu1, "Fo", "Fő"};
  ui::MenuItem Al{Fo, "Al", "Almenü"};
  ui::MenuItem Egy{Al, "Egy", "Egy"};
  ui::MenuItem Ketto{Al, "Ketto", "Kettő"};
  ui::Edit Nev{*this, "Nev"};
  ui::Edit Kod{*this, "Kod"};
  ui::Edit Allapot{*this, "Allapot"};
  ui::Button Gomb{*this, "Gomb", "Rendben"};
  int aktivalva = 0;
};

}  // namespace

// Every key of the register runs the window's key handler, and each refresh used to put the
// cursor at the end of the field.
TEST_F(SzerkesztesQt, RegisterFieldsAreEditedInTheMiddleSelectedWholeAndOverwritten) {
  Regiszter();
  auto& f = ui::Ablak<TPELTA>();
  WhenShown(f, [&] {
    QLineEdit* nev = Get<QLineEdit>(f.ECegnev);
    nev->setFocus();
    QApplication::processEvents();
    Press(nev, Qt::Key_Home);
    for (int i = 0; i < 4; ++i) Press(nev, Qt::Key_Right);
    TypeKeys(nev, QString::fromUtf16(u" Új"));
    EXPECT_EQ(f.ECegnev.Text, "Alfa Új Kereskedelmi Kft.");
    EXPECT_EQ(nev->cursorPosition(), 7);
    SavePicture(qt->Dialog(f), "uiqt_szerkesztes_kozepen.png");

    Press(nev, Qt::Key_A, Qt::ControlModifier);
    Press(nev, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_EQ(f.ECegnev.Text, "");
    Press(nev, Qt::Key_Escape);   // the selected company again in the editors

    Get<QPushButton>(f.HozzaadasGomb)->click();   // the editors showed Alfa: room for a new one
    QLineEdit* irsz = Get<QLineEdit>(f.EIrsz);
    EXPECT_EQ(irsz->text(), "0000");
    irsz->setFocus();
    QApplication::processEvents();
    Press(irsz, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(irsz, "9700");
    EXPECT_EQ(f.EIrsz.Text, "9700");

    // A click far right in the empty tax-number field: typing starts at its first place.
    QLineEdit* adosz = Get<QLineEdit>(f.EADOSZ);
    adosz->setFocus(Qt::MouseFocusReason);
    adosz->setCursorPosition(13);
    QApplication::processEvents();
    TypeKeys(adosz, "12345678207");
    EXPECT_EQ(f.EADOSZ.Text, "12345678-2-07");

    // A click into the folder field proposed from the tax number: the click places the cursor
    // once the focus has come, and the proposal is still selected, so typing replaces it.
    QLineEdit* alk = Get<QLineEdit>(f.Ealkonyvtar);
    alk->setFocus(Qt::MouseFocusReason);
    alk->setCursorPosition(static_cast<int>(alk->text().size()));
    QApplication::processEvents();
    EXPECT_EQ(alk->selectedText(), "12345678");
    TypeKeys(alk, "PROBA");
    EXPECT_EQ(f.Ealkonyvtar.Text, "PROBA");
    ui::headless::QueueYes();   // closing without a company
  });
  f.ShowModal();
}

TEST_F(SzerkesztesQt, ProgramChangesShowTheBeginningAndSelectWhereAsked) {
  auto& f = ui::Ablak<TProbaForm>();
  WhenShown(f, [&] {
    f.Fire([&] {
      f.Nev.Text = "Nagyon hosszú nevű Kereskedelmi és Szolgáltató Korlátolt Felelősségű Társaság";
      f.Kod.Text = "0000";
      f.Kod.SetFocus();
    });
    EXPECT_EQ(Get<QLineEdit>(f.Nev)->cursorPosition(), 0);   // a long name shows its beginning
    EXPECT_EQ(Get<QLineEdit>(f.Kod)->selectedText(), "0000");
    TypeKeys(Get<QLineEdit>(f.Kod), "12");
    EXPECT_EQ(f.Kod.Text, "12");
  });
  f.ShowModal();
}

TEST_F(SzerkesztesQt, PasswordCharactersAreShownWhenTicked) {
  ui::Ablak<TKezeloValForm>().mit = 1;
  auto& f = ui::Ablak<TKezeloValForm>();
  WhenShown(f, [&] {
    QLineEdit* jelszo = Get<QLineEdit>(f.Edit2);
    EXPECT_EQ(jelszo->echoMode(), QLineEdit::Password);
    Get<QCheckBox>(f.CBkiir)->click();
    EXPECT_EQ(jelszo->echoMode(), QLineEdit::Normal);
    Get<QCheckBox>(f.CBkiir)->click();
    EXPECT_EQ(jelszo->echoMode(), QLineEdit::Password);
  });
  f.ShowModal();
}

TEST_F(SzerkesztesQt, SubmenuWithOnlyDisabledItemsIsDisabled) {
  auto& f = ui::Ablak<TProbaForm>();
  QMenuBar* bar = qt->Dialog(f)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* al = bar->actions()[0]->menu()->actions()[0];
  EXPECT_FALSE(al->isEnabled());
  f.Ketto.Enabled = true;
  qt->Sync(f);
  EXPECT_TRUE(al->isEnabled());
}

// Coming back to a window from another program runs its activation again when it asks for
// that; coming back from its own message box does not.
TEST_F(SzerkesztesQt, ActivationFromOutsideRunsAgainForWindowsThatAskForIt) {
  auto& f = ui::Ablak<TProbaForm>();
  f.ActivateEachTime = true;
  WhenShown(f, [&] {
    QDialog* d = qt->Dialog(f);
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(f.aktivalva, 1);   // the showing's own activation only
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(f.aktivalva, 2);
    QMessageBox box(d);
    box.show();
    QApplication::setActiveWindow(&box);
    box.hide();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    EXPECT_EQ(f.aktivalva, 2);
  });
  f.ShowModal();
}

TEST_F(SzerkesztesQt, SecondOpeningStandsWhereTheFirstWas) {
  auto& f = ui::Ablak<TProbaForm>();
  QPoint elso, masodik;
  WhenShown(f, [&] {
    qt->Dialog(f)->move(200, 150);
    QApplication::processEvents();
    elso = qt->Dialog(f)->pos();
  });
  f.ShowModal();
  WhenShown(f, [&] { masodik = qt->Dialog(f)->pos(); });
  f.ShowModal();
  EXPECT_EQ(masodik, elso);
}

TEST_F(SzerkesztesQt, ColoursOfAControlComeAndGo) {
  auto& f = ui::Ablak<TProbaForm>();
  QLineEdit* allapot = Get<QLineEdit>(f.Allapot);
  if (!allapot) {
    qt->Dialog(f);
    allapot = Get<QLineEdit>(f.Allapot);
  }
  const QColor alap = allapot->palette().color(QPalette::Base);
  f.Allapot.Font.Color = 0xFFFFFF;
  f.Allapot.Color = 0x008000;
  qt->Sync(f);
  EXPECT_EQ(allapot->palette().color(QPalette::Base), QColor(0, 128, 0));
  EXPECT_EQ(allapot->palette().color(QPalette::Text), QColor(255, 255, 255));
  f.Allapot.Font.Color = f.Allapot.Color = -1;
  qt->Sync(f);
  EXPECT_EQ(allapot->palette().color(QPalette::Base), alap);
}

TEST_F(SzerkesztesQt, HintsWaitHalfASecond) {
  EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
}

TEST_F(SzerkesztesQt, MessageBoxIsWideEnoughForItsTitle) {
  bool megnezve = false;
  QTimer::singleShot(10, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(box->windowTitle()) + 100);
    megnezve = true;
    box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->buttons()[0]->click();
  });
  qt->YesNo("Igen?");
  EXPECT_TRUE(megnezve);
}

// The garnishment question breaks its lines with carriage returns; they stay line breaks.
TEST_F(SzerkesztesQt, InputBoxPromptKeepsItsLineBreaks) {
  QString cimke;
  QTimer::singleShot(10, [&] {
    auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    cimke = dlg->labelText();
    dlg->reject();
  });
  std::string ertek = "0";
  EXPECT_FALSE(qt->InputQuery("Letiltás", "Kiss Iroda\rBeáll.: 33.00%\r\nÖsszeg [Ft]:", ertek));
  EXPECT_EQ(cimke, uiqt::ToQt("Kiss Iroda\nBeáll.: 33.00%\nÖsszeg [Ft]:"));
}

// A question or message that lists items breaks its lines with carriage returns: each item stands
// on a line of its own, not run together with the next.
TEST_F(SzerkesztesQt, MessageAndQuestionKeepTheirLineBreaks) {
  for (bool kerdes : {true, false}) {
    SCOPED_TRACE(kerdes);
    QString szoveg;
    QTimer::singleShot(10, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      szoveg = box->text();
      box->buttons()[0]->click();
    });
    const std::string text = "Az alábbi tételeket:\rKiss Anna 250'000 Ft (c01.dat)\r\nNagy Anna 180'000 Ft (c01.dat)";
    if (kerdes)
      qt->YesNoDefaultNo(text);
    else
      qt->ShowMessage(text);
    EXPECT_EQ(szoveg, uiqt::ToQt("Az alábbi tételeket:\nKiss Anna 250'000 Ft (c01.dat)\nNagy Anna 180'000 Ft (c01.dat)"));
  }
}

// A listed item wider than half the screen, with room for it beside, stays on one line: the box
// used to wrap it at half the screen, its end ("elküldve 0 Ft") on a line of its own. A line
// wider than the box may be still wraps within the screen.
TEST_F(SzerkesztesQt, AListedItemStaysOnOneLineWhereTheScreenHasRoomForIt) {
  const QRect kepernyo = QGuiApplication::primaryScreen()->availableGeometry();
  const QFontMetrics fm(QApplication::font("QMessageBox"));
  // An item of the account deletion's question, grown past the width a box wraps at (half the
  // screen, at most 500) and kept below what its text may take (three fifths of the screen, and
  // the box at most 1000 wide on a screen wider than 1024).
  const int w = kepernyo.width();
  const int tordel = std::min(w / 2, 500), hatar = std::min(w * 3 / 5, w <= 1024 ? w : std::min(w - 480, 1000)) - 12;
  std::string tetel = "2015.03. hó, 1. jogviszony 1. számfejtése: utalandó 131'000 Ft, elküldve 0 Ft";
  while (fm.horizontalAdvance(uiqt::ToQt(tetel)) < tordel + 10) tetel = "Kis " + tetel;
  ASSERT_LT(fm.horizontalAdvance(uiqt::ToQt(tetel)), hatar);
  std::string nagyon = tetel;
  while (fm.horizontalAdvance(uiqt::ToQt(nagyon)) < kepernyo.width() * 2) nagyon += " " + tetel;
  for (const std::string* sor : {&tetel, &nagyon})
    for (bool kerdes : {true, false}) {
      SCOPED_TRACE(kerdes);
      bool megnezve = false, egySor = false, befer = false;
      QTimer::singleShot(10, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QApplication::processEvents();
        auto* cimke = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(cimke, nullptr);
        megnezve = true;
        egySor = cimke->width() >= cimke->fontMetrics().horizontalAdvance(uiqt::ToQt(*sor));
        befer = kepernyo.contains(box->frameGeometry()) && box->rect().contains(cimke->geometry());
        box->buttons()[0]->click();
      });
      const std::string text = "Ez a dolgozó utolsó bankszámlája:\r" + *sor + "\rMehet?";
      if (kerdes)
        qt->YesNoDefaultNo(text);
      else
        qt->ShowMessage(text);
      ASSERT_TRUE(megnezve);
      EXPECT_EQ(egySor, sor == &tetel);
      EXPECT_TRUE(befer);
    }
}

// However long the text a caller hands a box, the box and its buttons stay within the screen:
// a hundred thousand lines, and the most the box shows, forty lines of 1000 characters, which wrap.
TEST_F(SzerkesztesQt, AMessageOrQuestionOfAnyLengthStaysWithinTheScreen) {
  std::string sokSor = "A következő könyvtárak nem léteznek:";
  for (int i = 1; i <= 100000; ++i) sokSor += "\r/munka/ceg" + std::to_string(i);
  std::string szeles;
  for (int i = 0; i < 60; ++i) szeles += (i ? "\r" : "") + std::string(1200, i % 2 ? 'W' : 'i');
  ui::SetMessageBackend(qt.get());
  for (const std::string* szoveg : {&sokSor, &szeles})
    for (bool kerdes : {true, false}) {
      SCOPED_TRACE(kerdes);
      QRect doboz, kepernyo;
      bool gombLathato = false;
      // Cutting a text of a hundred thousand lines takes a moment: looked at once the box is up.
      std::function<void()> nezes = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return QTimer::singleShot(10, nezes);
        QApplication::processEvents();
        doboz = box->frameGeometry();
        kepernyo = box->screen()->availableGeometry();
        QAbstractButton* gomb = box->buttons()[0];
        gombLathato = kepernyo.contains(QRect(gomb->mapToGlobal(QPoint(0, 0)), gomb->size()));
        gomb->click();
      };
      QTimer::singleShot(10, nezes);
      if (kerdes)
        ui::YesNoDefaultNo(*szoveg + "\rLétrehozzam?");
      else
        ui::ShowMessage(*szoveg);
      EXPECT_TRUE(kepernyo.contains(doboz)) << doboz.height() << " px tall on a screen of " << kepernyo.height();
      EXPECT_TRUE(gombLathato);
    }
  ui::SetMessageBackend(nullptr);
}

// A box too tall for the screen scrolls its text: every wrapped row within the width shown, a
// scroll bar to reach the rest, and scrolled to its end the last word is in sight.
TEST_F(SzerkesztesQt, TheScrolledTextOfABoxIsReadToItsLastWord) {
  // Forty lines, the most a box shows, each wrapping to several rows.
  std::string szoveg = "Az alábbi tételeket a(z) február havi utalás egy korábbi feladása már tartalmazza:";
  for (int i = 1; i <= 38; ++i) {
    szoveg += "\r";
    for (int k = 0; k < 4; ++k)
      szoveg += "Kovács Anna Mária 11773016-01234527-00000000 már elküldve 214'185 Ft (/munka/import/c01.dat), ";
    szoveg += "most 194'714 Ft tétel" + std::to_string(i);
  }
  szoveg += "\rÚjra elküldjem őket? (Nem: kimaradnak ebből a feladásból) UTOLSOSZO";
  ui::SetMessageBackend(qt.get());
  for (bool kerdes : {true, false}) {
    SCOPED_TRACE(kerdes);
    bool megnezve = false, gorget = false, sav = false, vege = false, befer = false, mind = false, alul = false;
    std::function<void()> nezes = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return QTimer::singleShot(10, nezes);
      QApplication::processEvents();
      megnezve = true;
      auto* gorgeto = box->findChild<QScrollArea*>("DobozGorgeto");
      auto* cimke = gorgeto ? qobject_cast<QLabel*>(gorgeto->widget()) : nullptr;
      if (cimke) {
        gorget = true;
        vege = cimke->text().endsWith("UTOLSOSZO");
        sav = gorgeto->verticalScrollBar()->isVisible() && gorgeto->verticalScrollBar()->maximum() > 0;
        // Nothing reaches past the right edge of what the area shows, the area and its bar lie
        // within the box, and the label holds every wrapped row at that width...
        befer = cimke->width() <= gorgeto->viewport()->width() &&
                box->rect().contains(QRect(gorgeto->mapTo(box, QPoint(0, 0)), gorgeto->size()));
        mind = cimke->height() >= cimke->heightForWidth(cimke->width());
        // ... so that scrolled to its end, its last row is in sight.
        gorgeto->verticalScrollBar()->setValue(gorgeto->verticalScrollBar()->maximum());
        QApplication::processEvents();
        alul = cimke->mapTo(gorgeto->viewport(), QPoint(0, cimke->height())).y() <= gorgeto->viewport()->height();
        if (kerdes) SavePicture(box, "w139_gorgetett_doboz.png");
      }
      box->buttons()[0]->click();
    };
    QTimer::singleShot(10, nezes);
    if (kerdes)
      ui::YesNoDefaultNo(szoveg);
    else
      ui::ShowMessage(szoveg);
    ASSERT_TRUE(megnezve);
    ASSERT_TRUE(gorget);
    EXPECT_TRUE(vege);
    EXPECT_TRUE(sav);
    EXPECT_TRUE(befer);
    EXPECT_TRUE(mind);
    EXPECT_TRUE(alul);
  }
  ui::SetMessageBackend(nullptr);
}

// Alt and a letter that no button of the window has types nothing into the field that has the
// keyboard: "Rendben" of the postcode filter has no letter, and Alt+R typed an "r" there.
TEST_F(SzerkesztesQt, AnAltLetterOfNoButtonTypesNothingIntoAField) {
  TProbaForm f;
  WhenShown(f, [&] {
    auto* kod = Get<QLineEdit>(f.Kod);
    ASSERT_NE(kod, nullptr);
    kod->setFocus();
    kod->setText("12");
    Press(kod, Qt::Key_R, Qt::AltModifier, "r");
    Press(kod, Qt::Key_3, Qt::NoModifier, "3");
    EXPECT_EQ(kod->text(), "123");
  });
  f.ShowModal();
}

// A secret typed into an input box shows as dots, as in the login window; a plain one shows.
TEST_F(SzerkesztesQt, APasswordInputBoxHidesWhatIsTyped) {
  for (bool rejtett : {true, false}) {
    SCOPED_TRACE(rejtett);
    QLineEdit::EchoMode mod = QLineEdit::Normal;
    QTimer::singleShot(10, [&] {
      auto* dlg = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      mod = dlg->textEchoMode();
      auto* le = dlg->findChild<QLineEdit*>();
      ASSERT_NE(le, nullptr);
      le->setText("Mester 2015");
      dlg->accept();
    });
    std::string ertek;
    const std::string cim = "Jelszóval védett hozzáférés.", szoveg = "Kérem adja meg az engedélykódot:";
    EXPECT_TRUE(rejtett ? qt->InputPassword(cim, szoveg, ertek) : qt->InputQuery(cim, szoveg, ertek));
    EXPECT_EQ(mod, rejtett ? QLineEdit::Password : QLineEdit::Normal);
    EXPECT_EQ(ertek, "Mester 2015");
  }
}

TEST_F(SzerkesztesQt, HelpTextsAreWrappedToTheWindow) {
  auto& f = ui::Ablak<THelpForm>();
  WhenShown(f, [&] {
    EXPECT_EQ(Get<QPlainTextEdit>(f.Lista)->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  });
  f.Megjelenites("nincs_ilyen.txt");
}

// Fixed-pitch lists are tables: the last column (the tax number) is not cut off.
TEST_F(SzerkesztesQt, OperatorsWindowShowsWholeTaxNumbers) {
  Regiszter();
  KezeloFelvitel("Kovács Anna", "titok1");
  auto& f = ui::Ablak<TKezeloForm>();
  WhenShown(f, [&] {
    QListWidget* k = Get<QListWidget>(f.KLista);
    k->setCurrentRow(0);
    ui::input::SelectItem(f.KLista, 0);
    ui::input::Click(f.KLista);
    QApplication::processEvents();
    QListWidget* c = Get<QListWidget>(f.CLista);
    ASSERT_GE(c->count(), 2);
    const QString sor = c->item(1)->text();
    EXPECT_TRUE(sor.endsWith("12345671-2-07")) << sor.toStdString();
    EXPECT_GE(c->viewport()->width(), c->fontMetrics().horizontalAdvance(sor) + 16);
    SavePicture(qt->Dialog(f), "uiqt_kezelok_adoszam.png");
  });
  f.ShowModal();
}
