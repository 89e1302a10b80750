#include "ui/qt/NyomtatasRajz.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/Encoding.h"

namespace uiqt {

namespace {

QString Q(const std::string& cp1250) { return QString::fromStdU16String(platform::Cp1250ToUtf16(cp1250)); }

QColor Szin(int32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

}  // namespace

QFont QtBetu(const ui::Font& f, const QFont& alap) {
  QFont q = alap;
  if (f.FixedPitch) {
    q.setFamilies({"Courier New", "Liberation Mono", "DejaVu Sans Mono"});
    q.setStyleHint(QFont::TypeWriter);
    q.setFixedPitch(true);
  }
  if (f.Size > 0) q.setPointSize(f.Size);
  q.setBold(f.Bold);
  q.setItalic(f.Italic);
  q.setUnderline(f.Underline);
  return q;
}

int PainterCanvas::Width() const { return p_.device()->width(); }
int PainterCanvas::Height() const { return p_.device()->height(); }

void PainterCanvas::SetFont(const ui::Font& f) {
  p_.setFont(QtBetu(f));
  if (f.Color >= 0) p_.setPen(QPen(Szin(f.Color), p_.pen().widthF()));
}

void PainterCanvas::SetPen(int32_t color, int width) { p_.setPen(QPen(Szin(color), width <= 1 ? 0 : width)); }

void PainterCanvas::SetBrush(int32_t color) {
  brush_ = color < 0 ? QBrush(Qt::NoBrush) : QBrush(Szin(color));
  p_.setBrush(brush_);
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  const QFontMetrics fm(p_.font(), p_.device());
  p_.drawText(x, y + fm.ascent(), Q(text));
}

int PainterCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(p_.font(), p_.device()).horizontalAdvance(Q(text));
}

int PainterCanvas::TextHeight(const std::string&) { return QFontMetrics(p_.font(), p_.device()).height(); }

void PainterCanvas::Line(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) { p_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }

void PainterCanvas::FillRect(int x1, int y1, int x2, int y2) { p_.fillRect(x1, y1, x2 - x1, y2 - y1, brush_); }

bool Kikuldes(QPrinter& printer, const std::vector<nyomt::Oldal>& oldalak, const nyomt::Kimenet& k) {
  printer.setPageOrientation(k.fekvo ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(Q("Salvix - nyomtatási eredmény"));
  QPainter p;
  if (!p.begin(&printer)) return false;
  // The margins count in whole device pixels per millimetre of the printable area.
  const int dpi = printer.resolution();
  const QRect terulet = printer.pageLayout().paintRectPixels(dpi);
  const int mmSzel = static_cast<int>(std::nearbyint(terulet.width() * 25.4 / dpi));
  const int mmMag = static_cast<int>(std::nearbyint(terulet.height() * 25.4 / dpi));
  const int x0 = mmSzel > 0 ? terulet.width() / mmSzel * k.balMargo : 0;
  const int y0 = mmMag > 0 ? terulet.height() / mmMag * k.fentMargo : 0;
  PainterCanvas vaszon(p);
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

class QtNyomtato : public nyomt::Nyomtato {
 public:
  bool Valasztas(bool fekvo) override {
    printer_.setPageOrientation(fekvo ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog d(&printer_);
    d.setWindowTitle(Q("Nyomtató kiválasztása"));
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

void NyomtatoTelepites() {
  static QtNyomtato nyomtato;
  nyomt::NyomtatoBeallitas(&nyomtato);
}

}  // namespace uiqt
