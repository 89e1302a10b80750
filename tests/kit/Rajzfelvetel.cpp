#include "kit/Rajzfelvetel.h"

namespace kit {

void RajzVaszon::TextOut(int x, int y, const std::string& text) {
  szovegek.push_back(text);
  sorok.push_back("T " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(betu_.Size) +
                  (betu_.Bold ? "b " : " ") + text);
}

int RajzVaszon::TextWidth(const std::string& text) { return static_cast<int>(text.size()) * betu_.Size * betuSzel_; }
int RajzVaszon::TextHeight(const std::string&) { return 2 * betu_.Size; }

void RajzVaszon::Line(int x1, int y1, int x2, int y2) {
  sorok.push_back("L " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                  std::to_string(y2) + (pontozott_ ? " ." : ""));
}

void RajzVaszon::Rectangle(int x1, int y1, int x2, int y2) {
  sorok.push_back("R " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
                  std::to_string(y2));
}

std::string RajzNyomtato::Szoveg() const {
  std::string s;
  for (const std::string& sor : vaszon.sorok) s += sor + "\n";
  return s;
}

}  // namespace kit
