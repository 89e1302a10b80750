#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "app/AppEnv.h"
#include "app/FoformUnit.h"
#include "app/ProgramInditas.h"
#include "app/TFoform.h"
#include "ui/Form.h"
#include "ui/qt/QtBackend.h"
#include "uiqt/QtApp.h"

namespace {

class NyomtatoBeallitasQtTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    QtTestApp();
  }
  void TearDown() override {
    ui::AblakokTorlese();
    AppEnv::TearDown();
  }
};

// A workstation without a printer has the PDF file output: choosing it is a default printer
// like any other, stored as its index, and the setup dialog's button only confirms the choice.
TEST_F(NyomtatoBeallitasQtTest, PdfOutputIsAValidDefaultPrinter) {
  uiqt::QtBackend qt;
  ProgramKapcsolatok();
  const std::vector<std::string> nevek = Kapcsolatok().nyomtatok();
  ASSERT_FALSE(nevek.empty());
  EXPECT_EQ(nevek.back(), "PDF fájl");
  const int pdf = static_cast<int>(nevek.size()) - 1;
  Kapcsolatok().nyomtatoValasztas(pdf);
  EXPECT_EQ(Kapcsolatok().aktualisNyomtato(), pdf);

  auto& f = ui::Ablak<TFoform>();
  QString gomb;
  QTimer::singleShot(0, [&] {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, &gomb] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      if (auto* b = d->findChild<QDialogButtonBox*>())
        if (QPushButton* ok = b->button(QDialogButtonBox::Ok)) gomb = ok->text();
      t->stop();
      t->deleteLater();
      d->accept();
    });
    t->start(10);
  });
  f.Nyomtatbelltsa1Click();
  EXPECT_EQ(uiqt::FromQt(gomb), "Rendben");
  EXPECT_EQ(f.NyomtGomb.Caption, "Beállított nyomtató: PDF fájl");
  const uint8_t b = static_cast<uint8_t>(pdf);
  EXPECT_EQ(kit::ReadBytes(P + "/alapnyom.dta"), (std::vector<uint8_t>{b, 0, 0, 0}));
  f.NyomtatoKiiras();
  EXPECT_EQ(f.NyomtGomb.Caption, "Beállított nyomtató: PDF fájl");
}

}  // namespace
