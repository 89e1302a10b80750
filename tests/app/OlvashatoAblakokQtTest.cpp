// The master-data windows as a new clerk meets them on the desktop: what keeps a sheet from being
// stored is said on it, typed digits land where they belong, a wrong date is refused where it is
// typed, Esc closes a list, the lists show no record numbers, and a question that comes up while
// the clerk types on does not eat the keys.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "maintenance/backupform/TMentFigyForm.h"
#include "maintenance/closing/THaviZarasForm.h"
#include "maintenance/codereplaceform/TJCSform.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/leave/TSZABform.h"
#include "masterdata/relationships/TJVform.h"
#include "masterdata/relationships/TJVlapForm.h"
#include "masterdata/wageitems/TJRform.h"
#include "ui/Headless.h"
#include "uiqt/QtFixture.h"

namespace h = ui::headless;

// A key as the window system hands it over, its Alt letters (shortcuts) taken first: the way the
// test library of the toolkit types.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

class OlvashatoAblakok : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    GarantaltBer = 122000;
    DOLGOZOKalapertek();
    DOLGOZOKtype d = DOLGOZOKrek;
    d.ssz = 7;
    d.vez_nev1 = "Kovács";
    d.ker_nev1 = "Anna";
    d.szulido = "1980.04.02";
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
    JOGVISZalapertek();
    JVtype jv = JOGVISZrek;
    jv.ssz = 7;
    jv.jvssz = 1;
    jv.azon = "0-20-150101-001";
    jv.belep = "2015.01.01";
    jv.JVkezd = "2015.01.01";
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
    JOGVMUNKalapertek();
    JVMtype m = JOGVMUNKrek;
    m.ssz = 7;
    m.jvssz = 1;
    m.JVMssz = 1;
    m.JVMkezd = "2015.01.01";
    m.napiora = 8;
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {m});
    JRtype alap;
    alap.ssz = 7;
    alap.jvssz = 1;
    alap.JVMssz = 1;
    alap.kod = "1101    ";
    alap.nev = "Alapbér";
    alap.erteke = 250000;
    alap.alapjc = true;
    JRtype hosszu = alap;
    hosszu.kod = "5111    ";
    hosszu.nev = "Természetbeni egészségbiztosítási járulék";
    hosszu.alapjc = false;
    hosszu.erteke = 4;
    hosszu.egyseg = 1;
    kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {alap, hosszu});
    DOLGOZOKrek = d;
    JOGVISZrek = jv;
    JOGVMUNKrek = m;
  }

  // A key as the window system delivers it: to the window, which hands it to its focus.
  void WindowKey(QDialog* d, int key, const QString& text = {}) {
    QCoreApplication::postEvent(d->windowHandle(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(d->windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
  }
  void WindowTypes(QDialog* d, const QString& text) {
    for (QChar ch : text) WindowKey(d, ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), QString(ch));
  }
  void Focus(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
  }
  void Shot(ui::Form& f, const char* name) { SavePicture(qt->Dialog(f), QString("w91_%1.png").arg(name)); }
};

}  // namespace

// A sheet whose "Rögzítés" is grey says in plain sight which field is still missing, and says it
// no more once the field is filled.
TEST_F(OlvashatoAblakok, RelationshipSheetNamesTheMissingFieldAndTypedDigitsLandInPlace) {
  JOGVISZalapertek();
  JOGVISZrek.ssz = 7;
  auto& f = ui::Ablak<TJVlapForm>();
  f.pozicio = -1;
  h::QueueYes();   // "Módosíthatom a nyugdíjas státuszt ...?" when the empty code is entered
  WhenShown(f, [&] {
    QLabel* hianyzik = Get<QLabel>(f.LHianyzik);
    ASSERT_NE(hianyzik, nullptr);
    EXPECT_FALSE(Get<QPushButton>(f.RogzitesGomb)->isEnabled());
    EXPECT_TRUE(hianyzik->isVisible());
    EXPECT_TRUE(hianyzik->text().contains(QString::fromUtf16(u"\"Alk. minősége kód\"")))
        << hianyzik->text().toStdString();
    Shot(f, "01_hianyzo_mezo");

    struct Eset {
      const char* nev;
      const char* gepelt;
      const char* latszik;
    } esetek[] = {
        {"status 0 and eleven digits", "020150101001", "0 -20-150101-001"},
        {"status 10 takes both places", "1020150101001", "10-20-150101-001"},
        {"status 1 followed by its code", "120150101001", "1 -20-150101-001"},
    };
    QLineEdit* azon = Get<QLineEdit>(f.Eazon);
    for (const Eset& e : esetek) {
      SCOPED_TRACE(e.nev);
      Focus(azon);
      azon->selectAll();
      TypeKeys(azon, e.gepelt);
      EXPECT_EQ(f.Eazon.Text, e.latszik);
      EXPECT_EQ(azon->displayText().toStdString(), e.latszik);
    }
    EXPECT_TRUE(Get<QPushButton>(f.RogzitesGomb)->isEnabled());
    EXPECT_FALSE(hianyzik->isVisible());
    // A date field's digits go past its points as they always did.
    QLineEdit* belep = Get<QLineEdit>(f.EBelep);
    Focus(belep);
    belep->selectAll();
    TypeKeys(belep, "20150301");
    EXPECT_EQ(f.EBelep.Text, "2015.03.01");
    Shot(f, "02_begepelt_kod");
  });
  f.ShowModal();
}

// A leaving date that does not exist is refused as the field is left: the validity end does not
// copy it and the leave check does not run on it.
TEST_F(OlvashatoAblakok, AnImpossibleExitDateIsRefusedOnLeavingTheField) {
  auto& f = ui::Ablak<TJVlapForm>();
  f.pozicio = 0;
  WhenShown(f, [&] {
    QLineEdit* kilep = Get<QLineEdit>(f.EKilep);
    Focus(kilep);
    kilep->selectAll();
    TypeKeys(kilep, "20150230");
    Key(kilep, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(h::WasShown("A(z) \"Kilépés\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)"));
    EXPECT_FALSE(h::WasShownContaining("Arányosan"));
    EXPECT_TRUE(DatumMezoUres(f.EJVvege.Text)) << f.EJVvege.Text;
    EXPECT_EQ(f.ActiveControl(), &f.EKilep);
    EXPECT_TRUE(kilep->hasFocus());
    Shot(f, "03_kilepes_elutasitva");

    kilep->selectAll();
    TypeKeys(kilep, "20150630");
    Key(kilep, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(f.EJVvege.Text, "2015.06.30");
  });
  f.ShowModal();
}

// A wrong date left in a field does not keep the clerk on the sheet: "Mégse" stores nothing.
TEST_F(OlvashatoAblakok, MegseClosesTheSheetOverAnImpossibleDate) {
  auto& f = ui::Ablak<TJVlapForm>();
  f.pozicio = 0;
  WhenShown(f, [&] {
    QLineEdit* kilep = Get<QLineEdit>(f.EKilep);
    Focus(kilep);
    kilep->selectAll();
    TypeKeys(kilep, "20150230");
    QPushButton* megse = Get<QPushButton>(f.MegseGomb);
    megse->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    megse->click();
    QApplication::processEvents();
    EXPECT_FALSE(h::WasShownContaining("hibás a dátum"));
    EXPECT_FALSE(h::WasShownContaining("Arányosan"));
    const bool nyitva = f.Showing();
    EXPECT_FALSE(nyitva);
    if (nyitva) h::Click(f.MegseGomb);
  });
  f.ShowModal();
  EXPECT_TRUE(DatumMezoUres(f.EJVvege.Text)) << f.EJVvege.Text;
}

// The list windows that have only "Bezárás" close on Esc, and none of them shows the record
// numbers its lines find their records by, in a line or in its title.
TEST_F(OlvashatoAblakok, ListWindowsCloseOnEscAndShowNoRecordNumbers) {
  const QRegularExpression rekordszam(R"(\[\d+\]|\{\d+\}|\) \d+\s*$)");
  struct Eset {
    const char* nev;
    std::function<ui::Form&()> nyit;
  } esetek[] = {
      {"employees", [] () -> ui::Form& { return ui::Ablak<TDRform>(); }},
      {"relationships", [] () -> ui::Form& { return ui::Ablak<TJVform>(); }},
      {"job entries", [] () -> ui::Form& { return ui::Ablak<TJVMform>(); }},
      {"wage table", [] () -> ui::Form& {
         auto& f = ui::Ablak<TJRform>();
         f.melyiket = 2;
         return f;
       }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // After a click the focus is on a button: Esc closes there as well.
    ui::Form& f = e.nyit();
    bool megnyilt = false;
    WhenShown(f, [&] {
      QDialog* d = qt->Dialog(f);
      for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isEnabled() && b->isVisible()) {
          Focus(b);
          break;
        }
      WindowKey(d, Qt::Key_Escape);
      QApplication::processEvents();
      EXPECT_FALSE(f.Showing());
    });
    f.ShowModal();

    WhenShown(f, [&] {
      megnyilt = true;
      QDialog* d = qt->Dialog(f);
      EXPECT_FALSE(rekordszam.match(d->windowTitle()).hasMatch() ||
                   QRegularExpression(R"(jogviszony \(\d+\))").match(d->windowTitle()).hasMatch())
          << d->windowTitle().toStdString();
      for (QListWidget* l : d->findChildren<QListWidget*>())
        for (int i = 0; i < l->count(); ++i) {
          EXPECT_FALSE(rekordszam.match(l->item(i)->text()).hasMatch()) << l->item(i)->text().toStdString();
          // Names are read whole, blank fields blank.
          EXPECT_FALSE(l->item(i)->text().contains(QString::fromUtf16(u"járulé ")) ||
                       l->item(i)->text().contains(QString::fromUtf16(u"munka ")) || l->item(i)->text().contains(" - -") ||
                       l->item(i)->text().contains(" .  . "))
              << l->item(i)->text().toStdString();
        }
      // A counter counts the lines of the list it stands under.
      const QRegularExpression szamlalo(QString::fromUtf16(u"^\\d+/(\\d+) tétel$"));
      for (QLabel* c : d->findChildren<QLabel*>()) {
        if (auto m = szamlalo.match(c->text()); m.hasMatch()) {
          EXPECT_EQ(m.captured(1).toInt(), d->findChildren<QListWidget*>().front()->count()) << c->text().toStdString();
        }
      }
      Shot(f, (std::string("05_lista_") + f.Name()).c_str());
      WindowKey(d, Qt::Key_Escape);
      QApplication::processEvents();
      EXPECT_FALSE(f.Showing());
    });
    f.ShowModal();
    EXPECT_TRUE(megnyilt);
  }
}

// The clerk fills a child's row and types on past the birth date; the question about the
// children's extra leave comes up in the middle. The keys typed behind it reach their fields.
TEST_F(OlvashatoAblakok, KeysTypedWhileAQuestionOpensAreKept) {
  ui::SetMessageBackend(qt.get());
  auto& f = ui::Ablak<TSZABform>();
  int kerdesek = 0;
  bool vege = false;
  std::function<void()> valasz = [&] {
    if (vege) return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        if (box->text().contains(QString::fromUtf16(u"Állíthatom"))) {
          ++kerdesek;
          SavePicture(box, "w91_07_kerdes.png");
          for (QAbstractButton* b : box->buttons())
            if (b->text().contains("Igen")) b->click();
        } else {
          box->buttons().first()->click();   // "... még nincs tárolt szabadság adat!"
        }
      }
    QTimer::singleShot(20, valasz);
  };
  QTimer::singleShot(20, valasz);
  WhenShown(f, [&] {
    QDialog* d = qt->Dialog(f);
    auto& s = f.gyermekek;
    QLineEdit* nev = Get<QLineEdit>(s[0]->nev);
    Focus(nev);
    // Everything is typed ahead at once, as a fast clerk (or a typing tool) does: the question
    // opens on leaving the birth date while the rest still waits in the queue.
    WindowTypes(d, "Anna");
    WindowKey(d, Qt::Key_Tab);
    WindowTypes(d, "20100501");
    WindowKey(d, Qt::Key_Tab);   // the birth date is left: the question comes up
    WindowKey(d, Qt::Key_Tab);   // past "Jogosult"
    WindowTypes(d, "62500");
    WindowKey(d, Qt::Key_Tab);
    WindowTypes(d, "8123456789");
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000 && f.gyermekek[0]->adoazon.Text.size() < 10) QApplication::processEvents();
    EXPECT_EQ(kerdesek, 1);
    EXPECT_EQ(s[0]->nev.Text, "Anna");
    EXPECT_EQ(s[0]->szul.Text, "2010.05.01");
    // The field held "0" when typing went on in it.
    EXPECT_EQ(SzamErtek(s[0]->mert.Text), 62500) << s[0]->mert.Text;
    EXPECT_EQ(s[0]->adoazon.Text, "8123456789");
    EXPECT_NE(f.EGYkieg.Text, "0");   // the question was answered Yes
    Shot(f, "07_begepelt_sor");
  });
  f.ShowModal();
  vege = true;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 100) QApplication::processEvents();   // the last answering round ends
  ui::SetMessageBackend(nullptr);
}

// "Zárás" is reached by its Alt letter, the only one of its letter in the window; its question has
// "Nem" under Enter, and once answered the window has the keyboard back: Alt+Z asks again with no
// click in between.
TEST_F(OlvashatoAblakok, TheClosingAsksWithNemUnderEnterAndItsAltLetterWorksAgainAfterTheAnswer) {
  ui::SetMessageBackend(qt.get());
  auto& f = ui::Ablak<THaviZarasForm>();
  std::vector<QString> alapGombok;
  bool vege = false;
  std::function<void()> valasz = [&] {
    if (vege) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
      alapGombok.push_back(box->defaultButton() ? box->defaultButton()->text() : QString());
      if (alapGombok.size() == 1) SavePicture(box, "w121_zaras_kerdes.png");
      qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      qt_handleKeyEvent(box->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    }
    QTimer::singleShot(20, valasz);
  };
  QTimer::singleShot(20, valasz);
  WhenShown(f, [&] {
    QDialog* d = qt->Dialog(f);
    QString betuk;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      if (const int i = b->text().indexOf('&'); i >= 0) betuk += b->text()[i + 1].toLower();
    for (QLabel* l : d->findChildren<QLabel*>())
      if (l->buddy() && l->text().contains('&')) betuk += l->text()[l->text().indexOf('&') + 1].toLower();
    EXPECT_EQ(betuk.count('z'), 1) << betuk.toStdString();
    for (QChar c : betuk) EXPECT_EQ(betuk.count(c), 1) << betuk.toStdString();
    f.ZarasGomb.Enabled = true;   // as a clean check of the month leaves it
    qt->Sync(f);
    for (size_t i = 1; i <= 2; ++i) {
      qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, Qt::Key_Z, Qt::AltModifier, "z");
      qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, Qt::Key_Z, Qt::AltModifier, "z");
      QElapsedTimer t;
      t.start();
      // Answered: the window takes keys again without a click.
      while (t.elapsed() < 3000 && (alapGombok.size() < i || QApplication::activeWindow() != d))
        QApplication::processEvents();
      ASSERT_EQ(alapGombok.size(), i) << "Alt+Z did not ask";
      EXPECT_EQ(QApplication::activeWindow(), d);
    }
  });
  f.ShowModal();
  vege = true;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 100) QApplication::processEvents();
  ui::SetMessageBackend(nullptr);
  // Both answered by Enter: "Nem", and the month stays open (no "A zárás megtörtént.").
  EXPECT_EQ(alapGombok, (std::vector<QString>{"&Nem", "&Nem"}));
}

// The backup reminder of a company that has never been backed up reads as a sentence.
TEST_F(OlvashatoAblakok, TheBackupReminderWithoutABackupReadsAsASentence) {
  auto& f = ui::Ablak<TMentFigyForm>();
  WhenShown(f, [&] {
    QString mondat;
    for (ui::Label* l : {&f.Label3, &f.MikoriLabel, &f.Label2}) mondat += Get<QLabel>(*l)->text() + " ";
    EXPECT_EQ(mondat.trimmed(), QString::fromUtf16(u"Ön soha nem készített biztonsági mentést!"));
    Shot(f, "09_mentes_emlekezteto");
  });
  f.ShowModal();
}

// The ink of a picture above row `sor`: how dark its pixels are against the background, summed.
int TintaFolotte(const QImage& kep, int sor, QRgb hatter) {
  int t = 0;
  for (int y = 0; y < sor && y < kep.height(); ++y)
    for (int x = 0; x < kep.width(); ++x) t += std::max(0, qGray(hatter) - qGray(kep.pixel(x, y)));
  return t;
}
int ElsoTintasSor(const QImage& kep, QRgb hatter) {
  for (int y = 0; y < kep.height(); ++y)
    if (TintaFolotte(kep, y + 1, hatter) > 0) return y;
  return kep.height();
}
QImage Kep(QLabel* l, const QString& szoveg) {
  l->setText(szoveg);
  QApplication::processEvents();
  return l->grab().toImage();
}
// "Ön" read as "On": a label's text was clipped to a box as tall as the font's ascent and descent,
// and the accent of a capital reaches above the ascent. The dots above the "O" carry as much ink in
// the label as where nothing clips them.
void PontokEgeszek(QLabel* l) {
  ASSERT_NE(l, nullptr);
  const QString eredeti = l->text();
  const QImage o = Kep(l, "On"), oe = Kep(l, QString::fromUtf16(u"Ön"));
  l->setText(eredeti);
  const QRgb hatter = o.pixel(0, o.height() - 1);
  const int cimke = TintaFolotte(oe, ElsoTintasSor(o, hatter), hatter);

  QImage szabad(200, 80, QImage::Format_RGB32);
  const auto szabadon = [&](const QString& t) {
    szabad.fill(hatter);
    QPainter p(&szabad);
    p.setFont(l->font());
    p.setPen(l->palette().color(QPalette::WindowText));
    p.drawText(20, 50, t);
    p.end();
    return szabad.copy();
  };
  const QImage so = szabadon("On"), soe = szabadon(QString::fromUtf16(u"Ön"));
  const int vart = TintaFolotte(soe, ElsoTintasSor(so, hatter), hatter);
  ASSERT_GT(vart, 0);
  EXPECT_GE(cimke * 10, vart * 7) << cimke << " of " << vart;
}

TEST_F(OlvashatoAblakok, TheAccentOfACapitalIsNotCutOffInLabelsAndMessageBoxes) {
  auto& f = ui::Ablak<TMentFigyForm>();
  WhenShown(f, [&] {
    SCOPED_TRACE("window label");
    PontokEgeszek(Get<QLabel>(f.Label3));
  });
  f.ShowModal();

  bool volt = false;
  QTimer::singleShot(10, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    SCOPED_TRACE("message box");
    PontokEgeszek(box->findChild<QLabel*>("qt_msgbox_label"));
    volt = true;
    box->accept();
  });
  qt->ShowMessage("Sajnos Ön nem fér hozzá ehhez a céghez.");
  EXPECT_TRUE(volt);
}

// Above a list with check boxes the column heads stood a box's width left of their columns.
TEST_F(OlvashatoAblakok, HeadsAboveACheckBoxListStandOverTheirColumns) {
  auto& f = ui::Ablak<TJCSform>();
  WhenShown(f, [&] {
    QLabel* fej = Get<QLabel>(f.Fejsor);
    QListWidget* lista = Get<QListWidget>(f.Lista);
    ASSERT_TRUE(fej && lista);
    ASSERT_GT(lista->count(), 0);
    const int fejSzoveg = fej->mapToGlobal(fej->contentsRect().topLeft()).x();
    const int dobozVege = lista->viewport()->mapToGlobal(lista->visualItemRect(lista->item(0)).topLeft()).x() +
                          lista->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    EXPECT_GE(fejSzoveg, dobozVege);
    Shot(f, "14_jelolos_lista_fejlec");
  });
  f.ShowModal();
}
