#include "ui/qt/QtCanvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>

#include "ui/qt/QtBackend.h"

namespace uiqt {

QColor Color(int32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

namespace {
// The installed DejaVu Sans Mono first: what "monospace" resolves to depends on which other font
// packages a machine happens to have. Looked up once: matching a font is slow.
const QFont& FixedFont() {
  static const QFont fixed = [] {
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    if (!QFontInfo(f).fixedPitch()) f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return f;
  }();
  return fixed;
}
}  // namespace

QFont MakeFont(const ui::Font& f, QFont base) {
  if (f.FixedPitch) {
    QFont fixed = FixedFont();
    fixed.setPointSizeF(base.pointSizeF());
    base = fixed;
  }
  if (f.Bold) base.setBold(true);
  if (f.Italic) base.setItalic(true);
  if (f.Underline) base.setUnderline(true);
  if (f.Size > 0) base.setPointSize(f.Size);
  return base;
}

void QtCanvas::SetFont(const ui::Font& f) {
  if (f.Color >= 0) textColor_ = Color(f.Color);
  for (const auto& [kert, q] : fonts_)
    if (kert == f) {
      p_.setFont(q);
      return;
    }
  QFont q = MakeFont(f, base_);
  if (f.FixedPitch) {
    // A fixed-pitch character advances by whole device pixels, so a run of text drawn at once
    // keeps the column grid of box cells and of text drawn in pieces.
    const qreal elore = QFontMetricsF(q, p_.device()).horizontalAdvance(QLatin1Char('W'));
    const qreal igazitas = std::round(elore) - elore;
    if (igazitas != 0) q.setLetterSpacing(QFont::AbsoluteSpacing, igazitas);
  }
  fonts_.emplace_back(f, q);
  p_.setFont(q);
}

void QtCanvas::SetPen(int32_t color, int width) { p_.setPen(QPen(Color(color), width)); }

void QtCanvas::SetPenStyle(PenStyle s) {
  QPen pen = p_.pen();
  pen.setStyle(s == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
  p_.setPen(pen);
}

void QtCanvas::SetBrush(int32_t color) {
  brush_ = color;
  p_.setBrush(color < 0 ? QBrush(Qt::NoBrush) : QBrush(Color(color)));
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
  QPen keep = p_.pen();
  p_.setPen(textColor_);
  p_.drawText(x, y + p_.fontMetrics().ascent(), ToQt(text));
  p_.setPen(keep);
}

int QtCanvas::TextWidth(const std::string& text) { return p_.fontMetrics().horizontalAdvance(ToQt(text)); }

int QtCanvas::TextHeight(const std::string&) { return p_.fontMetrics().height(); }

void QtCanvas::Line(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) { p_.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1); }

void QtCanvas::FillRect(int x1, int y1, int x2, int y2) {
  if (brush_ >= 0) p_.fillRect(x1, y1, x2 - x1, y2 - y1, Color(brush_));
}

}  // namespace uiqt
