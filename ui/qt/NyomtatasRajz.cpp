#include "ui/qt/NyomtatasRajz.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <stdexcept>

#include "ui/qt/QtBackend.h"
#include "ui/qt/QtCanvas.h"

namespace uiqt {

bool Kikuldes(QPrinter& printer, const std::vector<nyomt::Oldal>& oldalak, const nyomt::Kimenet& k) {
  printer.setPageOrientation(k.fekvo ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(ToQt("Salvix - nyomtatási eredmény"));
  QPainter p;
  if (!p.begin(&printer)) return false;
  // The margins count in whole device pixels per millimetre of the printable area.
  const int dpi = printer.resolution();
  const QRect terulet = printer.pageLayout().paintRectPixels(dpi);
  const int mmSzel = static_cast<int>(std::nearbyint(terulet.width() * 25.4 / dpi));
  const int mmMag = static_cast<int>(std::nearbyint(terulet.height() * 25.4 / dpi));
  const int x0 = mmSzel > 0 ? terulet.width() / mmSzel * k.balMargo : 0;
  const int y0 = mmMag > 0 ? terulet.height() / mmMag * k.fentMargo : 0;
  QtCanvas vaszon(p, terulet.width(), terulet.height());
  bool jo = true;
  bool elso = true;
  for (const nyomt::Oldal* o : nyomt::NyomtatandoOldalak(oldalak, k)) {
    if (!elso && !(jo = printer.newPage())) break;
    elso = false;
    nyomt::OldalFestes(vaszon, *o, x0, y0, 100, 0);
  }
  return p.end() && jo;
}

namespace {

QString& AlapNyomtato() {
  static QString nev;
  return nev;
}

class QtNyomtato : public nyomt::Nyomtato {
 public:
  bool Valasztas(bool fekvo) override {
    if (!AlapNyomtato().isEmpty()) printer_.setPrinterName(AlapNyomtato());
    printer_.setPageOrientation(fekvo ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog d(&printer_);
    d.setWindowTitle(ToQt("Nyomtató kiválasztása"));
    return d.exec() == QDialog::Accepted;
  }
  void Nyomtatas(const std::vector<nyomt::Oldal>& oldalak, const nyomt::Kimenet& k) override {
    if (!Kikuldes(printer_, oldalak, k))
      throw std::runtime_error("Nyomtatási hiba: a nyomtató nem fogadta a nyomtatást.");
  }

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

}  // namespace

void AlapNyomtatoBeallitas(const QString& nev) { AlapNyomtato() = nev; }

void NyomtatoTelepites() {
  static QtNyomtato nyomtato;
  nyomt::NyomtatoBeallitas(&nyomtato);
}

}  // namespace uiqt
