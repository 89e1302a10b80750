#include "ui/qt/QtCanvas.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "ui/qt/QtBackend.h"

namespace uiqt {

QColor Color(int32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QFont MakeFont(const ui::Font& f, QFont base) {
  if (f.FixedPitch) {
    // The installed DejaVu Sans Mono first: what "monospace" resolves to depends on which other
    // font packages a machine happens to have.
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setStyleHint(QFont::Monospace);
    if (!QFontInfo(fixed).fixedPitch()) fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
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
  QFont q = MakeFont(f, p_.font());
  p_.setFont(q);
  if (f.Color >= 0) textColor_ = Color(f.Color);
}

void QtCanvas::SetPen(int32_t color, int width) { p_.setPen(QPen(Color(color), width)); }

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
