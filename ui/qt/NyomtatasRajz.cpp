#include "ui/qt/NyomtatasRajz.h"

#include <QPushButton>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/qt/QtBackend.h"
#include "ui/qt/QtCanvas.h"

namespace uiqt {

namespace {

QString& AlapNyomtato() {
  static QString nev;
  return nev;
}

}  // namespace

QString PdfNyomtatoNev() { return ToQt("PDF fájl"); }

void NyomtatoKivalasztas(QPrinter& printer, const QString& nev) {
  if (nev == PdfNyomtatoNev()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    return;
  }
  printer.setOutputFormat(QPrinter::NativeFormat);
  if (!nev.isEmpty()) printer.setPrinterName(nev);
}

QString NyomtatoNeve(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return PdfNyomtatoNev();
  return printer.printerName();
}

bool NyomtatoBeallitoDialogus(QPrinter& printer, const QString& cim) {
  QPrintDialog d(&printer);
  d.setWindowTitle(cim);
  // Qt's dialog says "Nyomtatás" on its confirm button; here it only confirms the printer.
  if (auto* gombok = d.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = gombok->button(QDialogButtonBox::Ok)) ok->setText(ToQt("Rendben"));
  return d.exec() == QDialog::Accepted;
}

QtPrinter::QtPrinter() : own_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(*own_) {}
QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}
QtPrinter::~QtPrinter() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPrinter::Setup(bool landscape) {
  if (!AlapNyomtato().isEmpty()) NyomtatoKivalasztas(printer_, AlapNyomtato());
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return NyomtatoBeallitoDialogus(printer_, ToQt("Nyomtató kiválasztása"));
}

ui::Canvas* QtPrinter::BeginJob(const std::string& title, bool landscape) {
  canvas_.reset();
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_.setDocName(ToQt(title));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) return nullptr;
  const QRect terulet = printer_.pageLayout().paintRectPixels(printer_.resolution());
  canvas_ = std::make_unique<QtCanvas>(*painter_, terulet.width(), terulet.height());
  return canvas_.get();
}

int QtPrinter::Resolution() const { return printer_.resolution(); }

bool QtPrinter::NewPage() { return printer_.newPage(); }

bool QtPrinter::EndJob() {
  canvas_.reset();
  const bool jo = painter_ && painter_->isActive() && painter_->end();
  painter_.reset();
  return jo;
}

void AlapNyomtatoBeallitas(const QString& nev) { AlapNyomtato() = nev; }

void NyomtatoTelepites() {
  static QtPrinter nyomtato;
  ui::SetPrinter(&nyomtato);
}

void NyomtatoEltavolitas() { ui::SetPrinter(nullptr); }

}  // namespace uiqt
