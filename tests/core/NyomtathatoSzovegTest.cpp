// Data on paper prints as the text it is: whatever texts stand side by side on a line, and however
// narrow the place a text is fitted into.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/files/Record.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "core/print/Tablazat.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"

namespace {

const std::string kEsc = "\\\\FONTSIZE=08\\ ";  // the program's own escape, as the reports write it

// A line made of pieces, the data ones through the rule, read as the preview reads it.
struct Darab {
  std::string szoveg;
  bool adat;
};
std::string Sor(const std::vector<Darab>& darabok) {
  std::string s;
  for (const Darab& d : darabok) s += d.adat ? NyomtathatoSzoveg(d.szoveg) : d.szoveg;
  return kit::PrintText(s + "\r\n");
}

TEST(NyomtathatoSzoveg, TextsSideBySideNeverJoinIntoAnEscape) {
  struct Eset {
    const char* nev;
    std::vector<Darab> darabok;
    std::string nyomtatva;
  } const esetek[] = {
      {"a text ending in a backslash before one beginning with one",
       {{"C:\\", true}, {"\\FONTSIZE=40\\ Kovács", true}},
       "C:\\\\FONTSIZE=40\\ Kovács\n"},
      {"a text ending in two backslashes before one beginning with the escape's name",
       {{"Alfa\\\\", true}, {"FONTSIZE=40\\ Kft.", true}},
       "Alfa\\\\FONTSIZE=40\\ Kft.\n"},
      {"a text holding the whole escape", {{"\\\\FONTSIZE=40\\ Kovács", true}}, "\\\\FONTSIZE=40\\ Kovács\n"},
      {"control bytes: a tab a blank, a page break and a bold code left out",
       {{"Nagy\x0C\tAnna\x01", true}},
       "Nagy Anna\n"},
      // The program's own escape still acts beside a data text ending or beginning in a backslash.
      {"the program's escape after a text ending in a backslash",
       {{"Kovács\\", true}, {kEsc, false}, {"x", false}},
       "Kovács\\<8pt> x\n"},
      {"a text beginning with a backslash after the program's escape",
       {{kEsc, false}, {"\\FONTSIZE=40\\", true}},
       "<8pt> \\FONTSIZE=40\\\n"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(Sor(e.darabok), e.nyomtatva);
  }
}

// A text exactly as wide as its place keeps every character: the byte that parts two backslashes
// takes no column, whether the text is fitted by hand, by the table kit or kept in a record copy.
TEST(NyomtathatoSzoveg, ATextAsWideAsItsPlaceKeepsItsLastCharacter) {
  const std::string nev = "Kovács\\\\Anna";  // twelve characters
  EXPECT_EQ(kit::PrintText(NyomtathatoIgazitva(nev, 12, BalraIgazitVag) + "|\r\n"), nev + "|\n");
  EXPECT_EQ(kit::PrintText(NyomtathatoIgazitva(nev + "né", 12, BalraIgazitVag) + "|\r\n"), nev + "|\n");
  EXPECT_EQ(kit::PrintText(NyomtathatoIgazitva("Ab\\", 5, JobbraIgazit) + "\\FONTSIZE=40\\\r\n"),
            "  Ab\\\\FONTSIZE=40\\\n");

  const std::vector<Oszlop> o{{12, Igazitas::BalVag}, {3, Igazitas::Bal, -1, "|"}};
  EXPECT_EQ(kit::PrintText(SorSzoveg(o, {nev, "x"}) + "\r\n"), " " + nev + "|x  \n");
  // A cut right after a backslash leaves none to join the next column's.
  EXPECT_EQ(kit::PrintText(SorSzoveg({{4, Igazitas::BalVag}, {20, Igazitas::Bal, -1, ""}}, {"Ab\\\\", "\\FONTSIZE=40\\"}) +
                           "\r\n"),
            " Ab\\\\\\FONTSIZE=40\\" + std::string(7, ' ') + "\n");

  struct T : rec::Record<T, 30> {
    std::string a;
    std::array<std::string, 2> b;
    static const rec::Layout<T>& layout() {
      static const auto L = rec::Layout<T>("T", 30).text("a", 0, 12, &T::a).textArray("b", 13, 6, &T::b);
      return L;
    }
  };
  T r;
  r.a = nev;
  r.b = {"\\\\x\\\\", "\x0C"};
  r.Sync();
  NyomtathatoMezok(r);
  EXPECT_EQ(kit::PrintText(r.a + r.b[0] + r.b[1] + "\r\n"), nev + "\\\\x\\\\\n");
}

}  // namespace
