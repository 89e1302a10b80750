#pragma once
// The window layer's drawing surface over a QPainter, and the font and colour conversions behind
// it: the paint boxes of the windows and the printer output of the print preview both draw
// through it.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <utility>
#include <vector>

#include "ui/Controls.h"

namespace uiqt {

QColor Color(int32_t c);   // 0xRRGGBB
// The QFont of a window-layer font on top of `base`; a fixed-pitch font is the system's
// monospaced one.
QFont MakeFont(const ui::Font& f, QFont base);

// ui::Canvas over a QPainter that is active on its device; `w` and `h` are the surface's size.
// A fixed-pitch font advances by whole pixels per character.
class QtCanvas final : public ui::Canvas {
 public:
  QtCanvas(QPainter& p, int w, int h) : p_(p), w_(w), h_(h), base_(p.font()) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  void SetFont(const ui::Font& f) override;
  void SetPen(int32_t color, int width) override;
  void SetPenStyle(PenStyle s) override;
  void SetBrush(int32_t color) override;
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int x1, int y1, int x2, int y2) override;

 private:
  QPainter& p_;
  int w_, h_;
  int32_t brush_ = 0xFFFFFF;
  QColor textColor_ = Qt::black;
  QFont base_;
  // One font object per style drawn on this canvas.
  std::vector<std::pair<ui::Font, QFont>> fonts_;
};

}  // namespace uiqt
