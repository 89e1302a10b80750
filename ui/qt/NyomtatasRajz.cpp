#include "ui/qt/NyomtatasRajz.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <vector>

#include "platform/PdfIro.h"
#include "ui/qt/AktivAblak.h"
#include "ui/qt/QtBackend.h"
#include "ui/qt/QtCanvas.h"

namespace uiqt {

// The printer canvas of a PDF file written by the lean writer: every style is measured by a
// QtCanvas on a picture of the printer's resolution, so the cells, lines and page breaks fall
// exactly where the painter puts them on the printer.
class PdfVaszon final : public ui::Canvas {
 public:
  PdfVaszon(platform::PdfIro& pdf, int dpi, int w, int h)
      : pdf_(pdf), dpi_(dpi), w_(w), h_(h), kep_(1, 1, QImage::Format_Mono) {
    const int dpm = qRound(dpi / 0.0254);
    kep_.setDotsPerMeterX(dpm);
    kep_.setDotsPerMeterY(dpm);
    festo_.begin(&kep_);
    mero_ = std::make_unique<QtCanvas>(festo_, 1, 1);
  }
  ~PdfVaszon() override {
    mero_.reset();
    festo_.end();
  }
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void SetFont(const ui::Font& f) override {
    for (size_t i = 0; i < stilusok_.size(); ++i)
      if (stilusok_[i].first == f) {
        akt_ = i;
        return;
      }
    mero_->SetFont(f);
    Cella c;
    c.h = mero_->TextHeight("W");
    c.ascent = festo_.fontMetrics().ascent();
    // The painter's glyphs advance by a little less or more than the whole-pixel cell, and a run
    // of text measures as many of those advances, rounded: the next run starts there.
    c.elore = QFontMetricsF(QFont(festo_.font(), &kep_)).horizontalAdvance(QStringLiteral("W"));
    c.felkover = f.Bold;
    // The glyphs are drawn at the whole-pixel size the font engine scales them to.
    c.px = std::round(festo_.font().pointSizeF() * dpi_ / 72.0);
    stilusok_.emplace_back(f, c);
    akt_ = stilusok_.size() - 1;
  }
  void SetPen(int32_t, int width) override { toll_ = width; }
  void SetBrush(int32_t color) override { ecset_ = color; }
  void TextOut(int x, int y, const std::string& text) override {
    const Cella& c = Akt();
    pdf_.Szoveg(x, y + c.ascent, text, c.felkover, c.px, c.elore);
  }
  int TextWidth(const std::string& text) override {
    return static_cast<int>(std::floor(static_cast<double>(text.size()) * Akt().elore + 0.5));
  }
  int TextHeight(const std::string&) override { return Akt().h; }
  void Line(int x1, int y1, int x2, int y2) override { pdf_.Vonal(x1, y1, x2, y2, toll_); }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    FillRect(x1, y1, x2, y2);
    pdf_.Keret(x1, y1, x2 - 1, y2 - 1, toll_);
  }
  void FillRect(int x1, int y1, int x2, int y2) override {
    if (ecset_ >= 0) pdf_.Kitoltes(x1, y1, x2, y2, ecset_);
  }

 private:
  struct Cella {
    int h = 0, ascent = 0;
    double px = 1, elore = 0;
    bool felkover = false;
  };
  const Cella& Akt() {
    if (stilusok_.empty()) SetFont(ui::Font{.FixedPitch = true});
    return stilusok_[akt_].second;
  }
  platform::PdfIro& pdf_;
  int dpi_, w_, h_;
  QImage kep_;
  QPainter festo_;
  std::unique_ptr<QtCanvas> mero_;
  int toll_ = 1;
  int32_t ecset_ = -1;
  std::vector<std::pair<ui::Font, Cella>> stilusok_;
  size_t akt_ = 0;
};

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
  AktivAblakVisszaado nyito;
  return d.exec() == QDialog::Accepted;
}

QtPrinter::QtPrinter() : own_(std::make_unique<QPrinter>(QPrinter::HighResolution)), printer_(*own_) {}
QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}
QtPrinter::~QtPrinter() {
  pdfCanvas_.reset();
  pdf_.reset();
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

bool QtPrinter::Setup(bool landscape) {
  if (!AlapNyomtato().isEmpty()) NyomtatoKivalasztas(printer_, AlapNyomtato());
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  return NyomtatoBeallitoDialogus(printer_, ToQt("Nyomtató kiválasztása"));
}

ui::Canvas* QtPrinter::BeginJob(const std::string& title, bool landscape) {
  pdfCanvas_.reset();
  pdf_.reset();
  canvas_.reset();
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_.setDocName(ToQt(title));
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) return nullptr;
  const QRect terulet = printer_.pageLayout().paintRectPixels(printer_.resolution());
  canvas_ = std::make_unique<QtCanvas>(*painter_, terulet.width(), terulet.height());
  return canvas_.get();
}

ui::Canvas* QtPrinter::BeginFixedPitchJob(const std::string& title, bool landscape) {
  if (printer_.outputFormat() != QPrinter::PdfFormat || printer_.outputFileName().isEmpty())
    return BeginJob(title, landscape);
  canvas_.reset();
  painter_.reset();
  printer_.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QPageLayout elrendezes = printer_.pageLayout();
  const int dpi = printer_.resolution();
  const QRect terulet = elrendezes.paintRectPixels(dpi);
  const QRectF papir = elrendezes.fullRectPoints();
  platform::PdfIro::Lap lap;
  lap.szelessegPt = papir.width();
  lap.magassagPt = papir.height();
  lap.balPt = terulet.x() * 72.0 / dpi;
  lap.fentPt = terulet.y() * 72.0 / dpi;
  lap.dpi = dpi;
  pdf_ = std::make_unique<platform::PdfIro>(lap, title);
  if (!pdf_->Kezdes(FromQt(printer_.outputFileName()))) {
    pdf_.reset();
    return BeginJob(title, landscape);
  }
  pdfCanvas_ = std::make_unique<PdfVaszon>(*pdf_, dpi, terulet.width(), terulet.height());
  return pdfCanvas_.get();
}

int QtPrinter::Resolution() const { return printer_.resolution(); }

bool QtPrinter::NewPage() {
  if (pdf_) return pdf_->UjLap();
  return printer_.newPage();
}

bool QtPrinter::EndJob() {
  if (pdf_) {
    pdfCanvas_.reset();
    const bool jo = pdf_->Mentes();
    pdf_.reset();
    return jo;
  }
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
