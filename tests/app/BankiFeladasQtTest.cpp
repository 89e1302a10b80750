// The bank export window on the desktop, driven from the keyboard as a clerk drives it: the
// repeated-items question with "Nem" under Enter, and once the export has said it is done the
// window has the keyboard back, its Alt letters working without a click.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "payout/transfers/TBankExpForm.h"
#include "tests/payout/UtalasAdatok.h"
#include "uiqt/QtFixture.h"

// A key as the window system hands it over, its Alt letters (shortcuts) taken first.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

using namespace utalas_teszt;

class BankiFeladasQt : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    UTALfile.Assign(UtalFajl());
    MunkaDatum = "2015.03.10";
    PELTArek.adosz = "12345678-2-41";
    PELTArek.nev = "Minta Kft.";
    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.Ir();
    Honap(2, {Netto(1, 250000)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, "11773016-01234527-00000000", 0, 100)});
    kit::WriteText(CegFajl("utal_bsz.dta"), "11773016-11111018-00000000\r\n");
  }
  static void AltBetu(QDialog* d, int key, const char* betu) {
    qt_handleKeyEvent(d->windowHandle(), QEvent::KeyPress, key, Qt::AltModifier, betu);
    qt_handleKeyEvent(d->windowHandle(), QEvent::KeyRelease, key, Qt::AltModifier, betu);
  }
  static void Enter(QWidget* w) {
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    qt_handleKeyEvent(w->windowHandle(), QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  }
};

// Two exports of February in a row by Alt+R, the calculation deleted and done again between them:
// the second names the pay the first sent with both amounts, and Enter ("Nem") leaves it out. After each, answered by the keyboard, the window has the keyboard back:
// the next Alt+R exports again, and Alt+K closes the window.
TEST_F(BankiFeladasQt, AfterTheExportTheWindowHasTheKeyboardBack) {
  ui::SetMessageBackend(qt.get());
  auto& f = ui::Ablak<TBankExpForm>();
  f.melyik = 1;
  f.RBnormal.Checked = true;
  std::vector<std::pair<QString, QString>> dobozok;  // text and the button under Enter
  bool vege = false;
  std::function<void()> valasz = [&] {
    if (vege) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
      dobozok.emplace_back(box->text(), box->defaultButton() ? box->defaultButton()->text() : QString());
      if (box->text().contains(QString::fromUtf16(u"korábbi feladása"))) SavePicture(box, "w139_ismetelt_kerdes.png");
      if (box->text().contains(QString::fromUtf16(u"pedig még jár"))) SavePicture(box, "w146_zaro_uzenet.png");
      // The preview is not wanted here: "Megjelenítsem?" is answered "Nem" by its letter.
      if (box->text().contains(QString::fromUtf16(u"Megjelenítsem"))) {
        qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, Qt::Key_N, Qt::AltModifier, "n");
        qt_handleKeyEvent(box->windowHandle(), QEvent::KeyRelease, Qt::Key_N, Qt::AltModifier, "n");
      } else {
        Enter(box);
      }
    }
    QTimer::singleShot(20, valasz);
  };
  QTimer::singleShot(20, valasz);
  const std::string mappa = RovidMappa() + "/IMPORT";
  bool bezarva = false;
  WhenShown(f, [&] {
    QDialog* d = qt->Dialog(f);
    f.CBbank.ItemIndex = 1;
    f.EUtvonal.Text = mappa;
    f.CBhonap.ItemIndex = 2;
    qt->Sync(f);
    Get<QComboBox>(f.CBhonap)->setFocus();
    QApplication::processEvents();
    for (size_t kor = 1; kor <= 2; ++kor) {
      SCOPED_TRACE(kor);
      if (kor == 2) {
        // The sent calculation deleted and done again with a raise: it got number 2.
        BJtype torolt = Netto(1, 250000);
        torolt.rogzido = "2015.03.01 10:00:00";
        torolt.torlido = "2015.03.10 08:00:00";
        torolt.torlesSzam = 1;
        kit::WriteRecords<BJtype>(TBRJutvonal(2), {torolt});
        BJtype ujra = Netto(1, 262500);
        ujra.hanyadik = 2;
        ujra.rogzido = "2015.03.10 08:05:00";
        Honap(2, {ujra});
      }
      const size_t elotte = dobozok.size();
      AltBetu(d, Qt::Key_R, "r");
      QElapsedTimer t;
      t.start();
      const auto kesz = [&] {
        for (size_t i = elotte; i < dobozok.size(); ++i)
          if (dobozok[i].first.contains(QString::fromUtf16(u"Az export elkészült")) ||
              dobozok[i].first.contains(QString::fromUtf16(u"Nincs mit elküldeni")) ||
              dobozok[i].first.contains(QString::fromUtf16(u"nem készült el")))
            return true;
        return false;
      };
      while (t.elapsed() < 5000 && (!kesz() || QApplication::activeWindow() != d)) QApplication::processEvents();
      ASSERT_TRUE(kesz()) << "Alt+R did not export";
      EXPECT_EQ(QApplication::activeWindow(), d);
      // The month chosen stays chosen: no key of the answers reached its list.
      EXPECT_EQ(f.CBhonap.ItemIndex, 2);
    }
    AltBetu(d, Qt::Key_K, "k");
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 3000 && f.Showing()) QApplication::processEvents();
    bezarva = !f.Showing();
  });
  f.ShowModal();
  vege = true;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 100) QApplication::processEvents();
  ui::SetMessageBackend(nullptr);
  EXPECT_TRUE(bezarva) << "Alt+K did not close the window";
  // The second export asked with "Nem" under Enter and, so answered, sent nothing; its closing
  // message names the 262,500 - 250,000 = 12,500 still due.
  bool kerdes = false, zaras = false;
  for (const auto& [szoveg, gomb] : dobozok) {
    if (szoveg.contains(QString::fromUtf16(u"már elküldve 250'000 Ft (c01.dat), most 262'500 Ft, különbözet 12'500 Ft"))) {
      kerdes = true;
      EXPECT_EQ(gomb, "&Nem");
    }
    zaras = zaras || szoveg.contains(QString::fromUtf16(u"pedig még jár:\nKovács Anna: 12'500 Ft"));
  }
  EXPECT_TRUE(kerdes);
  EXPECT_TRUE(zaras);
  EXPECT_TRUE(kit::Exists(mappa + "/c01.dat"));
  EXPECT_FALSE(kit::Exists(mappa + "/c02.dat"));
}

}  // namespace
