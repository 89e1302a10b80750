#pragma once
// A printer and canvas that record what a printout draws directly on the page (no print file),
// for tests: every text with its place, size and weight, every line and rectangle with its pen,
// page by page. `Szoveg()` writes the recording as lines a person can read and a reference file
// can hold:
//   T x y 9b Összesítő adatok      text at (x, y), 9 points, bold
//   L x1 y1 x2 y2 .                line; "." when dotted
//   R x1 y1 x2 y2                  rectangle
//   == page 2 ==
// A character is `betuSzel` pixels wide per point (1 unless a test asks for a wider font), a line
// of text twice its size in points high.
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/Printer.h"

namespace kit {

class RajzVaszon : public ui::Canvas {
 public:
  RajzVaszon(int szel, int mag, int betuSzel = 1) : szel_(szel), mag_(mag), betuSzel_(betuSzel) {}
  int Width() const override { return szel_; }
  int Height() const override { return mag_; }
  void SetFont(const ui::Font& f) override { betu_ = f; }
  void SetPen(int32_t, int) override { pontozott_ = false; }
  void SetPenStyle(PenStyle s) override { pontozott_ = s == PenStyle::Dot; }
  void SetBrush(int32_t) override {}
  void TextOut(int x, int y, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void FillRect(int, int, int, int) override {}

  void UjLap() { sorok.push_back("== page " + std::to_string(++lapok) + " =="); }
  // The texts drawn, in order (for searching).
  std::vector<std::string> szovegek;
  std::vector<std::string> sorok;
  int lapok = 1;

 private:
  int szel_, mag_, betuSzel_;
  ui::Font betu_;
  bool pontozott_ = false;
};

class RajzNyomtato : public ui::Printer {
 public:
  RajzNyomtato(int szel = 2850, int mag = 2000, int betuSzel = 1) : vaszon(szel, mag, betuSzel) {}
  bool Setup(bool fekvo) override {
    ++beallitasok;
    fekvoBeallitas = fekvo;
    return valaszt;
  }
  ui::Canvas* BeginJob(const std::string& c, bool fekvo) override {
    ++munkak;
    cim = c;
    this->fekvo = fekvo;
    return &vaszon;
  }
  int Resolution() const override { return 254; }
  bool NewPage() override {
    vaszon.UjLap();
    return true;
  }
  bool EndJob() override {
    ++befejezve;
    return true;
  }
  std::string Szoveg() const;

  RajzVaszon vaszon;
  bool valaszt = true;
  int beallitasok = 0, munkak = 0, befejezve = 0;
  bool fekvo = false, fekvoBeallitas = false;
  std::string cim;
};

}  // namespace kit
