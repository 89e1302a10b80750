/*
 * Drives two company windows, the register and the usage log, through their real Qt widgets. The
 * fixture writes a register file of three companies before each test. A test then hands WhenShown
 * the steps to run once its window is up, and only after that calls ShowModal. The steps read and
 * press the desktop widgets behind the form's controls, and the last of them closes the window,
 * which lets ShowModal return and the checks after it run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "core/company/CegRegiszter.h"
#include "core/company/HNformUnit.h"
#include "core/company/PELTAUNI.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtFixture.h"

namespace {

class CegRegiszterQt : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    std::vector<uint8_t> b;
    int kod = 0;
    for (const char* nev : {"Alfa Kereskedelmi Kft.", "Béta Építőipari Bt.", "Gamma Zrt."}) {
      PELTAtype c = UresCegRekord();
      c.nev = nev;
      c.cegkod = ++kod;
      // For the second company kod is 2, which gives the tax number 12345672-2-07 and the folder
      // 12345672 that the first test expects to enter.
      c.adosz = "1234567" + std::to_string(kod) + "-2-07";
      c.konyvt = "1234567" + std::to_string(kod);
      auto r = c.ToBytes();
      // The records stand end to end in one buffer, in the order of the names, so row 1 of the
      // list is the second company.
      b.insert(b.end(), r.begin(), r.end());
    }
    kit::WriteBytes(W + "/SVX5_CEGEK.DTA", b);
  }
};

}  // namespace

TEST_F(CegRegiszterQt, RegisterWindowSearchesAndEntersThroughTheDesktopWidgets) {
  auto& f = ui::Ablak<TPELTA>();
  WhenShown(f, [&] {
    QListWidget* l = Get<QListWidget>(f.Lista);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count(), 3);
    EXPECT_EQ(Get<QLineEdit>(f.ECegnev)->text(), QString::fromUtf16(u"Alfa Kereskedelmi Kft."));
    EXPECT_EQ(Get<QLineEdit>(f.ECegnev)->maxLength(), 60);
    EXPECT_EQ(Get<QLabel>(f.Cegszam)->text(), QString::fromUtf16(u"3 cég a listában."));
    SavePicture(qt->Dialog(f), "uiqt_cegregiszter.png");
    // The typed letters stand inside "Béta Építőipari Bt." and differ from it in case, so the
    // search must look past the start of a name and ignore case.
    TypeKeys(l, QString::fromUtf16(u"épít"));
    EXPECT_EQ(l->currentRow(), 1);
    EXPECT_EQ(Get<QLineEdit>(f.Ealkonyvtar)->text(), "12345672");
    // Escape must neither close the window nor lose the chosen row: the Return after it still has
    // to enter 12345672 with mrOk.
    Key(l, Qt::Key_Escape);
    Key(l, Qt::Key_Return);
  });
  EXPECT_EQ(f.ShowModal(), ui::mrOk);
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(CegKonyvtar, "12345672");
}

TEST_F(CegRegiszterQt, UsageLogWindowListsAndCloses) {
  MakeCompany("12345671");
  BelepesAllapot = 2;
  KezeloNev = "Kovács Éva";
  PELTArek.cegkod = 1;
  PELTArek.nev = "Alfa Kereskedelmi Kft.";
  HNiras("Cég kiválasztva: Alfa Kereskedelmi Kft.");
  HNiras("Új dolgozó felvitele: (12)");
  auto& f = ui::Ablak<THNform>();
  WhenShown(f, [&] {
    QListWidget* l = Get<QListWidget>(f.Lista);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count(), 2);
    EXPECT_EQ(Get<QLabel>(f.TetelLabel)->text(), QString::fromUtf16(u"2 bejegyzés"));
    EXPECT_EQ(Get<QLineEdit>(f.EKezd)->text(), "2015.01.01 00:00");
    EXPECT_FALSE(Get<QPushButton>(f.NyomtatGomb)->icon().isNull());   // the printer picture
    // The description, the last column, is not cut off.
    QString leghosszabb;
    // The longest entry is picked by its number of characters, and its width in pixels is then
    // held against the visible part of the list.
    for (int i = 0; i < l->count(); ++i)
      if (l->item(i)->text().size() > leghosszabb.size()) leghosszabb = l->item(i)->text();
    EXPECT_GE(l->viewport()->width(), l->fontMetrics().horizontalAdvance(leghosszabb));
    SavePicture(qt->Dialog(f), "uiqt_hasznalati_naplo.png");
    Get<QPushButton>(f.BezarasGomb)->click();
  });
  f.ShowModal();
  EXPECT_FALSE(f.Showing());
}
