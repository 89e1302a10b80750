#include <gtest/gtest.h>

#include <QAction>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <stdexcept>

#include "core/company/Kezelok.h"
#include "core/company/TKezeloForm.h"
#include "core/dialogs/TValasztoForm.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "ui/Form.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtFixture.h"

namespace {

class TSzemelyForm : public ui::Form {
 public:
  TSzemelyForm() : ui::Form("TSzemelyForm") {
    Caption = "Dolgozó adatai – ő, ű";
    EAdoszam.MaxLength = 10;
    EDatum.EditMask = "!9999.99.99;1; ";
    CBjelleg.Items.Assign({"Főállású", "Részmunkaidős", "Megbízási"});
    CBjelleg.ItemIndex = 0;
    RogzitesGomb.Default = true;
    MegseGomb.Cancel = true;
    RogzitesGomb.OnClick = On(&TSzemelyForm::RogzitesGombClick);
    HibasGomb.OnClick = [] { throw std::runtime_error("Hibás művelet"); };
    auto& l = Layout();
    l.Fields()
        .Field(LAdoszam, EAdoszam)
        .Field("Név:", ENev)
        .Field("Születési idő:", EDatum)
        .Field("Jogviszony jellege:", CBjelleg)
        .Field(CBaktiv);
    l.Buttons().Add(HibasGomb).Add(RogzitesGomb).Add(MegseGomb);
  }
  ui::Label LAdoszam{*this, "LAdoszam", "&Adóazonosító jel:"};
  ui::Edit EAdoszam{*this, "EAdoszam"};
  ui::Edit ENev{*this, "ENev"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::ComboBox CBjelleg{*this, "CBjelleg"};
  ui::CheckBox CBaktiv{*this, "CBaktiv", "Aktív dolgozó"};
  ui::Button HibasGomb{*this, "HibasGomb", "Hibás"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};
  int rogzitve = 0;
  void RogzitesGombClick() {
    ++rogzitve;
    ModalResult = ui::mrOk;
  }
};

class QtWindows : public QtFixture {};

// A table: a fixed-pitch heading over a fixed-pitch list of amounts right-aligned to its columns.
class TTablaForm : public ui::Form {
 public:
  TTablaForm() : ui::Form("TTablaForm") {
    Fejlec.Caption = "Ssz.   Jövedelem Dolgozói NYJ Kifizetendő";
    Fejlec.Font.FixedPitch = Lista.Font.FixedPitch = true;
    Lista.Items.Assign({"Ssz.     389'928       38'993     255'403"});
    Layout().Add(Fejlec);
    Layout().Add(Lista);
  }
  ui::Label Fejlec{*this, "Fejlec"};
  ui::ListBox Lista{*this, "Lista"};
};

class TListaForm : public ui::Form {
 public:
  TListaForm() : ui::Form("TListaForm") {
    Lista.Items.Assign({"Kovács Anna", "Nagy Péter"});
    Lista.OnClick = [this] { valasztott = Lista.ItemIndex; };
    Layout().Add(Lista);
  }
  ui::ListBox Lista{*this, "Lista"};
  int valasztott = -1;
};

}  // namespace

TEST_F(QtWindows, FieldsAreLaidOutAlignedWithTheirHungarianTexts) {
  auto& f = ui::Ablak<TSzemelyForm>();
  QDialog* dlg = qt->Dialog(f);
  dlg->show();
  QApplication::processEvents();
  SavePicture(dlg, "uiqt_szemely.png");

  EXPECT_EQ(dlg->windowTitle(), QString::fromUtf16(u"Dolgozó adatai – ő, ű"));
  auto labels = dlg->findChildren<QLabel*>();
  auto labelFor = [&](QWidget* field) -> QLabel* {
    for (QLabel* l : labels)
      if (l->buddy() == field) return l;
    return nullptr;
  };
  struct Row {
    QWidget* field;
    const char16_t* label;
  } rows[] = {
      {Get<QLineEdit>(f.EAdoszam), u"&Adóazonosító jel:"},
      {Get<QLineEdit>(f.ENev), u"Név:"},
      {Get<QLineEdit>(f.EDatum), u"Születési idő:"},
      {Get<QComboBox>(f.CBjelleg), u"Jogviszony jellege:"},
  };
  int fieldsLeft = -1;
  for (const auto& r : rows) {
    ASSERT_NE(r.field, nullptr);
    QLabel* l = labelFor(r.field);
    ASSERT_NE(l, nullptr) << QString::fromUtf16(r.label).toStdString();
    EXPECT_EQ(l->text(), QString::fromUtf16(r.label));
    QRect lg = l->geometry(), fg = r.field->geometry();
    if (fieldsLeft < 0) fieldsLeft = fg.left();
    EXPECT_EQ(fg.left(), fieldsLeft) << "fields start in one column";
    EXPECT_LT(lg.right(), fg.left()) << "the label stands left of its field";
    EXPECT_NEAR(lg.center().y(), fg.center().y(), 2) << "the label sits on its field's line";
  }
  EXPECT_EQ(Get<QComboBox>(f.CBjelleg)->currentText(), QString::fromUtf16(u"Főállású"));
  EXPECT_EQ(Get<QCheckBox>(f.CBaktiv)->text(), QString::fromUtf16(u"Aktív dolgozó"));
  EXPECT_EQ(Get<QCheckBox>(f.CBaktiv)->geometry().left(), fieldsLeft);
  EXPECT_EQ(Get<QPushButton>(f.MegseGomb)->text(), QString::fromUtf16(u"&Mégse"));
  EXPECT_GT(Get<QPushButton>(f.MegseGomb)->geometry().left(), Get<QPushButton>(f.RogzitesGomb)->geometry().left());
  dlg->hide();
}

TEST_F(QtWindows, ModalWindowTakesTypingAndClicksAndKeepsWorkingAfterAnError) {
  auto& f = ui::Ablak<TSzemelyForm>();
  f.ENev.Text = "Kiss";
  QTimer::singleShot(0, [&] {
    QLineEdit* nev = Get<QLineEdit>(f.ENev);
    EXPECT_EQ(nev->text(), "Kiss");
    nev->setFocus();
    TypeKeys(nev, QString::fromUtf16(u" Ödön"));
    EXPECT_EQ(f.ENev.Text, "Kiss Ödön");
    TypeKeys(Get<QLineEdit>(f.EDatum), "19800101");
    EXPECT_EQ(f.EDatum.Text, "1980.01.01");
    Get<QCheckBox>(f.CBaktiv)->click();
    EXPECT_TRUE(f.CBaktiv.Checked);
    Get<QPushButton>(f.HibasGomb)->click();
    EXPECT_TRUE(f.Showing());
    Key(nev, Qt::Key_Return);   // Enter: the default button
  });
  int r = f.ShowModal();
  EXPECT_EQ(r, ui::mrOk);
  EXPECT_EQ(f.rogzitve, 1);
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_NE(ui::headless::Messages()[0].find("Hibás művelet"), std::string::npos);
}

// A character the code page cannot hold stands as '?' in the field's text, and the field says so,
// so that a password of such characters is never taken for question marks; a text it holds,
// question marks included, clears the mark.
TEST_F(QtWindows, TypedCharactersOutsideTheCodePageAreMarked) {
  auto& f = ui::Ablak<TSzemelyForm>();
  f.ENev.Clear();
  QTimer::singleShot(0, [&] {
    QLineEdit* nev = Get<QLineEdit>(f.ENev);
    nev->setFocus();
    TypeKeys(nev, QString::fromUtf16(u"жж"));
    EXPECT_EQ(f.ENev.Text, "??");
    EXPECT_TRUE(f.ENev.KodlaponKivul);
    nev->selectAll();
    TypeKeys(nev, QString::fromUtf16(u"Ödön?"));
    EXPECT_EQ(f.ENev.Text, "Ödön?");
    EXPECT_FALSE(f.ENev.KodlaponKivul);
    Get<QPushButton>(f.RogzitesGomb)->click();
  });
  EXPECT_EQ(f.ShowModal(), ui::mrOk);
}

// What a paste brings into a text field (a spreadsheet cell's trailing CR LF, a TAB, a NUL, a
// Cyrillic name, an emoji) is refused where it is pasted, naming the field, and the window waits
// until it is mended; a letter pasted with its accent as a second character is stored as the one
// letter the code page holds, and a name beginning with "[" is a name like any other.
TEST_F(QtWindows, APastedTextIsRefusedInItsFieldOrComposed) {
  const std::string vezerlo = "A(z) \"Név\" mező vezérlőkaraktert (sortörést, tabulátort) tartalmaz (";
  const std::string kodlap =
      "A(z) \"Név\" mező olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt). "
      "Kérem, csak magyar és latin betűket, számokat és írásjeleket használjon!";
  const struct {
    std::u16string beillesztve;
    std::string uzenet;  // the refusal; empty: stored as `tarolt`
    std::string tarolt;
  } esetek[] = {
      {u"Kovacs Ify\r\n", vezerlo + "Kovacs Ify<CR><LF>). Kérem, törölje ki (beillesztett szöveg végén is lehet)!", ""},
      {u"Kovacs\nIfy", vezerlo + "Kovacs<LF>Ify). Kérem, törölje ki (beillesztett szöveg végén is lehet)!", ""},
      {u"Kovacs\rIfy", vezerlo + "Kovacs<CR>Ify). Kérem, törölje ki (beillesztett szöveg végén is lehet)!", ""},
      {u"Kovacs\tIfy", vezerlo + "Kovacs<TAB>Ify). Kérem, törölje ki (beillesztett szöveg végén is lehet)!", ""},
      {std::u16string(u"Kovacs\0Ify", 10), vezerlo + "Kovacs<0x00>Ify). Kérem, törölje ki (beillesztett szöveg végén is lehet)!", ""},
      {u"Иван Петров", kodlap, ""},
      {u"Kovacs \U0001F600", kodlap, ""},
      {u"Ga\u0301bor Lo\u030Brinc", "", "Gábor Lőrinc"},
      {u"[VEGE] Kovacs", "", "[VEGE] Kovacs"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(QString::fromStdU16String(e.beillesztve).toStdString());
    ui::headless::ClearLog();
    auto& f = ui::Ablak<TSzemelyForm>();
    f.ENev.Clear();
    f.rogzitve = 0;
    QTimer::singleShot(0, [&] {
      QLineEdit* nev = Get<QLineEdit>(f.ENev);
      qt->Dialog(f)->activateWindow();
      QApplication::processEvents();
      nev->setFocus();
      EXPECT_TRUE(f.ENev.Focused());
      nev->clear();
      QGuiApplication::clipboard()->setText(QString::fromStdU16String(e.beillesztve));
      nev->paste();
      // The clerk leaves the field: it refuses to be left and keeps the focus.
      Key(nev, Qt::Key_Tab);
      if (!e.uzenet.empty()) {
        EXPECT_TRUE(f.ENev.Focused());
        EXPECT_EQ(ui::headless::Messages().empty() ? std::string() : ui::headless::Messages().back(), e.uzenet);
        nev->setFocus();
        nev->selectAll();
        TypeKeys(nev, "Kiss");
        Key(nev, Qt::Key_Tab);
      }
      EXPECT_FALSE(f.ENev.Focused());
      Get<QPushButton>(f.RogzitesGomb)->click();
    });
    EXPECT_EQ(f.ShowModal(), ui::mrOk);
    EXPECT_EQ(f.rogzitve, 1);
    EXPECT_EQ(f.ENev.Text, e.uzenet.empty() ? e.tarolt : "Kiss");
  }
}

// A closed window lets its widgets go (a day of windows would otherwise keep every grid it ever
// showed); at its next showing it is built again with what its controls hold, where it stood.
TEST_F(QtWindows, AClosedWindowLetsItsWidgetsGoAndComesBackWithItsValuesWhereItStood) {
  auto& f = ui::Ablak<TSzemelyForm>();
  QPoint hely;
  QTimer::singleShot(0, [&] {
    qt->Dialog(f)->move(qt->Dialog(f)->pos() + QPoint(37, 23));
    hely = qt->Dialog(f)->pos();
    TypeKeys(Get<QLineEdit>(f.ENev), "Kiss");
    Get<QCheckBox>(f.CBaktiv)->click();
    Get<QPushButton>(f.RogzitesGomb)->click();
  });
  ASSERT_EQ(f.ShowModal(), ui::mrOk);
  EXPECT_EQ(qt->Widget(f.ENev), nullptr);
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(Get<QLineEdit>(f.ENev)->text(), "Kiss");
    EXPECT_TRUE(Get<QCheckBox>(f.CBaktiv)->isChecked());
    EXPECT_EQ(qt->Dialog(f)->pos(), hely);
    Get<QPushButton>(f.RogzitesGomb)->click();
  });
  f.ShowModal();
  EXPECT_EQ(qt->Widget(f.ENev), nullptr);
}

TEST_F(QtWindows, APopUpMenuItemRunsItsHandler) {
  auto& f = ui::Ablak<TSzemelyForm>();
  int napi = 0;
  f.ENev.PopupMenu = {{"Napi óraszám megadása", [&] { ++napi; }}};
  QTimer::singleShot(0, [&] {
    QLineEdit* nev = Get<QLineEdit>(f.ENev);
    ASSERT_EQ(nev->actions().size(), 1);
    EXPECT_EQ(nev->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(nev->actions()[0]->text(), QString::fromUtf16(u"Napi óraszám megadása"));
    nev->actions()[0]->trigger();
    f.Close();
  });
  f.ShowModal();
  EXPECT_EQ(napi, 1);
}

TEST_F(QtWindows, ChoiceListSearchesThroughTheDesktopWidgets) {
  auto& f = ui::Ablak<TValasztoForm>();
  f.Lista.Items.Assign({"Kovács Anna      Budapest", "Nagy Péter       Győr", "Kovácsné Éva     Pécs"});
  f.Lista.SetMarked(1, true);
  QTimer::singleShot(0, [&] {
    QListWidget* l = Get<QListWidget>(f.Lista);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->font().fixedPitch() || QFontInfo(l->font()).fixedPitch());
    EXPECT_TRUE(l->item(1)->font().bold());
    TypeKeys(l, QString::fromUtf16(u"kovácsn"));
    EXPECT_EQ(l->currentRow(), 2);
    auto* keres = Get<QLabel>(f.KeresoLabel);
    EXPECT_EQ(keres->text(), QString::fromUtf16(u"Keressük: kovácsn"));
    SavePicture(qt->Dialog(f), "uiqt_valaszto.png");
    Key(l, Qt::Key_Escape);
    Key(l, Qt::Key_Return);
  });
  EXPECT_TRUE(f.Valasztas());
  EXPECT_EQ(f.valasz, "Kovácsné Éva     Pécs");
}

// A line added unchecked draws its empty box too, so the columns of every line stay aligned.
TEST_F(QtWindows, UncheckedLinesOfACheckListBoxHaveTheirBox) {
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloAktivAllitas(0, false);
  auto& f = ui::Ablak<TKezeloForm>();
  QTimer::singleShot(0, [&] {
    QListWidget* k = Get<QListWidget>(f.KLista);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->count(), 1);
    EXPECT_TRUE(k->item(0)->data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(k->item(0)->checkState(), Qt::Unchecked);
    ui::input::Click(f.BezarasGomb);
  });
  f.ShowModal();
}

TEST_F(QtWindows, CheckListBoxesShowTheirBoxesAndTakeClicks) {
  KezeloFelvitel("Kovács Anna", "titok1");
  KezeloFelvitel("Nagy Béla", "jelszo2");
  auto& f = ui::Ablak<TKezeloForm>();
  QTimer::singleShot(0, [&] {
    QListWidget* k = Get<QListWidget>(f.KLista);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->count(), 2);
    EXPECT_EQ(k->item(1)->checkState(), Qt::Checked);
    k->setCurrentRow(1);
    k->item(1)->setCheckState(Qt::Unchecked);   // the operator switched off by a click
    QApplication::processEvents();
    EXPECT_FALSE(f.KLista.Checked(1));
    QListWidget* c = Get<QListWidget>(f.CLista);
    ASSERT_EQ(c->count(), 1);                    // "every company" only: no company registered
    EXPECT_EQ(c->item(0)->checkState(), Qt::Checked);
    SavePicture(qt->Dialog(f), "uiqt_kezelok.png");
    ui::input::Click(f.BezarasGomb);
  });
  f.ShowModal();
  EXPECT_FALSE(KezelokBeolvasasa()[1].aktiv);
  EXPECT_TRUE(KezelokBeolvasasa()[0].aktiv);
}


// Focusing a list that has no chosen line makes its first row current without a word to the
// window; clicking that row still chooses it.
TEST_F(QtWindows, AClickOnTheRowFocusMadeCurrentChoosesIt) {
  auto& f = ui::Ablak<TListaForm>();
  QTimer::singleShot(0, [&] {
    QListWidget* l = Get<QListWidget>(f.Lista);
    ASSERT_NE(l, nullptr);
    {
      QSignalBlocker csend(l);
      l->setCurrentRow(0);
    }
    emit l->itemClicked(l->item(0));
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    EXPECT_EQ(f.valasztott, 0);
    f.Close();
  });
  f.ShowModal();
}

// A window without a close box: the title bar offers none and the window manager's close request
// is refused; the window's own buttons still close it.
TEST_F(QtWindows, AWindowWithoutACloseBoxIsClosedByItsButtonsOnly) {
  auto& f = ui::Ablak<TSzemelyForm>();
  f.CloseBox = false;
  f.MegseGomb.ModalResult = ui::mrCancel;
  bool zarva = false;
  QTimer::singleShot(0, [&] {
    QDialog* dlg = qt->Dialog(f);
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(dlg->windowFlags() & Qt::WindowTitleHint);
    dlg->close();
    QApplication::processEvents();
    zarva = !f.Showing();
    Get<QPushButton>(f.MegseGomb)->click();
  });
  EXPECT_EQ(f.ShowModal(), ui::mrCancel);
  EXPECT_FALSE(zarva);
  f.CloseBox = true;
}

// The columns of a table's lines stand under their headings: the heading starts where the lines'
// text does, not a frame and a margin to the left of it.
TEST_F(QtWindows, AFixedPitchHeadingStartsWhereItsListsLinesDo) {
  auto& f = ui::Ablak<TTablaForm>();
  QDialog* dlg = qt->Dialog(f);
  dlg->show();
  QApplication::processEvents();
  const QImage kep = dlg->grab().toImage();
  // The first column with ink in a band of the window.
  auto elsoTinta = [&](QWidget* w, QRect sav) {
    sav.translate(w->mapTo(dlg, QPoint(0, 0)));
    for (int x = sav.left(); x <= sav.right(); ++x)
      for (int y = sav.top(); y <= sav.bottom(); ++y)
        if (qGray(kep.pixel(x, y)) < 110) return x;
    return -1;
  };
  QLabel* fejlec = Get<QLabel>(f.Fejlec);
  QListWidget* lista = Get<QListWidget>(f.Lista);
  const int fej = elsoTinta(fejlec, fejlec->rect());
  const int sor = elsoTinta(lista->viewport(), lista->visualItemRect(lista->item(0)));
  ASSERT_GT(fej, 0);
  EXPECT_NEAR(fej, sor, 1);
}
