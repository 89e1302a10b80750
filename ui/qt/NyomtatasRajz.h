#pragma once
// The Qt side of printing: a drawing surface over a QPainter (the print pages are painted by
// the one painter of core/NyomtatasFestes.h on the preview and on paper alike), the printer
// output through Qt print support, and the printer the preview uses on the desktop.
// The window layer first: Qt's keyword macros ("slots") must not reach its declarations.
#include "core/NyomtatasFestes.h"
#include "ui/Controls.h"

#include <QFont>
#include <QPainter>
#include <vector>

class QPrinter;

namespace uiqt {

// The QFont of a window-layer font; a fixed-pitch font is Courier New where it is installed,
// else a metric-compatible or at least monospaced family.
QFont QtBetu(const ui::Font& f, const QFont& alap = QFont());

// ui::Canvas over a QPainter that is already active on its device.
class PainterCanvas : public ui::Canvas {
 public:
  explicit PainterCanvas(QPainter& p) : p_(p) {}
  int Width() const override;
  int Height() const override;
  void SetFont(const ui::Font& f) override;
  void SetPen(int32_t color, int width = 1) override;
  void SetBrush(int32_t color) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;

 private:
  QPainter& p_;
  QBrush brush_{Qt::NoBrush};
};

// Prints the pages on the printer (a real one, or a PDF file set on it) under the job title
// "Salvix - nyomtatási eredmény". False when the printer could not start or finish the job.
bool Kikuldes(QPrinter& printer, const std::vector<nyomt::Oldal>& oldalak, const nyomt::Kimenet& k);

// Makes the system's printers (and "print to PDF file") the printer of the print preview.
void NyomtatoTelepites();

}  // namespace uiqt
