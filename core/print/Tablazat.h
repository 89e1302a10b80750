#pragma once
// The table-report kit: a report declares its columns once (width, where the text sits, how an
// amount is written, what stands between two columns) and hands the kit values; the kit writes the
// lines, keeps the amount columns' totals (of the page, of the group, of everything so far) and
// pages through the one paginator. Framed tables are drawn with the print layer's box cells.
//
// A landscape list by month, framed, with a month's total after each month and the carried
// total at the foot of every page:
//
//   const std::vector<Oszlop> oszlopok{
//       {3, Igazitas::Jobb, -1, "  ", "SSz"},            // serial number, after the indent
//       {30, Igazitas::BalVag, -1, " ", "Név"},          // name, cut to the column
//       {10, Igazitas::Jobb, 0, Oszlop::Vonal, "Összeg"}, // forints, a column rule before them
//   };
//   TablaLeiras l(oszlopok, LapKeret(NYCONFrek), 6);   // the header takes 6 of the page's lines
//   l.fekvo = true;
//   l.fejlec = [](TablaJelentes& t, int oldal) {
//     FejlecIras();
//     ...                                               // title, page number
//     t.Kerete().Vonal(nullptr, &t.KeretCellai());     // top rule, a tee over each column rule
//     NyomtatFile.WriteLn(FejSor(t.Oszlopai()));
//     t.Kerete().Vonal(&t.KeretCellai(), &t.KeretCellai());
//   };
//   l.lablec = [](TablaJelentes& t) {
//     NyomtatFile.WriteLn(SorSzoveg(t.Oszlopai(), t.OsszegErtekek(t.Halmozott(), "Összesen:", 2)));
//   };
//   l.csoportVege = [](TablaJelentes& t, const std::string& ho, const Osszegek& o) {
//     t.OsszegSor(t.OsszegErtekek(o, ho + ". hó", 2));
//   };
//   TablaJelentes t(l);
//   for (...) { t.Csoport(ho); t.Sor({sorszam, nev, osszeg}); t.ToresHaTele(); }
//   t.Vege();
//
// A value is a text or an amount: an amount in an amount column is written with the column's
// decimals and thousands grouped (ungrouped when that is too wide); a text in any column, or an
// amount in a text column as a plain number, is aligned. A value's text is data: it prints as it
// stands (NyomtathatoSzoveg), never as the print file's codes. `Atfog(text, n)` is one text
// over n columns. A row stops after its last value, so a short row leaves no trailing blanks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/print/Paginator.h"

// The print layer's box-drawing cells (the preview and the printer draw them as lines).
namespace doboz {
inline constexpr char kFuggoleges = '\x14';
inline constexpr char kJobbT = '\x15';
inline constexpr char kJobbFelso = '\x16';
inline constexpr char kBalAlso = '\x17';
inline constexpr char kAlsoT = '\x18';
inline constexpr char kFelsoT = '\x19';
inline constexpr char kBalT = '\x1a';
inline constexpr char kVizszintes = '\x1b';
inline constexpr char kKereszt = '\x1c';
inline constexpr char kJobbAlso = '\x1d';
inline constexpr char kBalFelso = '\x1e';
}  // namespace doboz

// The characters a text takes on paper: the print controls 1-9 take none.
int LathatoHossz(const std::string& s);
// A cell's text padded with blanks to `szel`; a plain text too long for it is cut (a text with
// print controls is left whole, so that no control is cut off).
std::string CellaKitolt(const std::string& s, int szel);

// --- Framed tables ---

// The widths of the cells of one row of a framed table; a cell spanning several columns is as
// wide as they are with the rules between them.
using Oszlopok = std::vector<int>;

// A framed table written line by line after an indent. A rule joins the row above and the row
// below it (none above: the top rule; none below: the bottom rule), with a tee or a cross wherever
// a column rule of either row meets it. An open frame has no sides: only the rules between cells.
//
//   Keret k("   ");
//   const Oszlopok fej{96, 9}, sor{5, 90, 9};
//   k.Vonal(nullptr, &fej);               // top rule
//   k.Sor(fej, {"Cím", "    a    "});
//   k.Vonal(&fej, &sor);                  // tees where the columns change
//   k.Sor(sor, {" 20. ", "Leírás", "   12'000"});
//   k.Vonal(&sor, nullptr);               // bottom rule
class Keret {
 public:
  using Iro = std::function<void(const std::string&)>;
  // `iro` takes each line (by default into the print file; a paged report passes its paginator).
  explicit Keret(std::string behuzas, bool nyitott = false, Iro iro = {});

  std::string VonalSzoveg(const Oszlopok* felso, const Oszlopok* also) const;
  std::string SorSzoveg(const Oszlopok& o, const std::vector<std::string>& cellak) const;
  void Vonal(const Oszlopok* felso, const Oszlopok* also) const { iro_(VonalSzoveg(felso, also)); }
  void Sor(const Oszlopok& o, const std::vector<std::string>& cellak) const { iro_(SorSzoveg(o, cellak)); }

 private:
  std::string behuzas_;
  bool nyitott_;
  Iro iro_;
};

// --- Declared columns ---

enum class Igazitas {
  Bal,      // padded on the right, a longer text kept whole
  BalVag,   // leading blanks dropped, padded or cut to the width
  Jobb,     // padded on the left, a longer text kept whole
  Kozep,
};

struct Oszlop {
  // Between two columns of a framed table: a blank, the column rule and a blank.
  static inline const std::string Vonal = std::string(" ") + doboz::kFuggoleges + " ";

  Oszlop(int szel, Igazitas igazitas = Igazitas::Bal, int tizedes = -1, std::string elotte = " ", std::string fej = {})
      : szel(szel), igazitas(igazitas), tizedes(tizedes), elotte(std::move(elotte)), fej(std::move(fej)) {}

  int szel;
  Igazitas igazitas;
  int tizedes;          // >= 0: an amount column with that many decimals
  std::string elotte;   // what stands before the column; before the first, the row's indent
  std::string fej;      // the column's heading (see FejSor)
};

// A value of a row: a text, or an amount.
struct Ertek {
  Ertek(std::string s) : szoveg(std::move(s)) {}
  Ertek(const char* s) : szoveg(s) {}
  Ertek(int n) : szoveg(std::to_string(n)) {}
  Ertek(double x) : szam(x), osszeg(true) {}
  std::string szoveg;
  double szam = 0;
  bool osszeg = false;
  int atfog = 1;   // the columns the value spans
  std::optional<Igazitas> igazitas;   // other than its column's
};
// One text over `n` columns (and what stands between them), left in them unless told otherwise.
Ertek Atfog(std::string s, int n, Igazitas ig = Igazitas::Bal);

// The line of one row: the values in their columns.
std::string SorSzoveg(const std::vector<Oszlop>& oszlopok, const std::vector<Ertek>& ertekek);
// The lines of a totals row. Totals outgrow their columns where the rows above fit, and a figure
// that does not fit with its thousands separators would lose them: then the amounts go on two
// lines, every other one on each, so that each may reach over the blank neighbour beside it and
// still end under its column. One line when every figure fits.
std::vector<std::string> OsszegSorSzovegek(const std::vector<Oszlop>& oszlopok, const std::vector<Ertek>& ertekek);
// The characters a full row takes on paper (a rule under the heading is as long).
int SorSzelesseg(const std::vector<Oszlop>& oszlopok);
// The heading line: each column's heading left in its width between the same separators.
std::string FejSor(const std::vector<Oszlop>& oszlopok);
// The cells of the frame the columns make: a frame cell ends where a column's separator holds the
// column rule (the first column's indent is the frame's indent, not part of a cell). Such a frame
// is open, rules between cells only; a table boxed on every side is drawn with `Keret` itself.
Oszlopok KeretCellak(const std::vector<Oszlop>& oszlopok);

// Totals of the amount columns, by column.
using Osszegek = std::vector<double>;

// --- A paged report ---

class TablaJelentes;

struct TablaLeiras {
  TablaLeiras(std::vector<Oszlop> oszlopok, double lapKeret, int fejSorok)
      : oszlopok(std::move(oszlopok)), lapKeret(lapKeret), fejSorok(fejSorok) {}

  std::vector<Oszlop> oszlopok;
  double lapKeret;          // body lines a page holds (LapKeret(NYCONFrek) for a medium-size body)
  int fejSorok;             // lines the page header takes of them
  bool fekvo = false;       // landscape
  // The page header, from the standard header down, written straight into the print file.
  std::function<void(TablaJelentes&, int oldal)> fejlec;
  // What closes a page (the totals so far, a closing rule), straight into the print file.
  std::function<void(TablaJelentes&)> lablec;
  // Closes a group when its key changes and at the end, through `OsszegSor` or `Szoveg`.
  std::function<void(TablaJelentes&, const std::string& kulcs, const Osszegek&)> csoportVege;
};

class TablaJelentes {
 public:
  explicit TablaJelentes(TablaLeiras leiras);
  // The page's callbacks hold the table itself: it stays where it was made.
  TablaJelentes(const TablaJelentes&) = delete;
  TablaJelentes& operator=(const TablaJelentes&) = delete;

  // A row of values: written, and its amounts added to the totals.
  void Sor(const std::vector<Ertek>& ertekek);
  // A totals row (a group's, say): written like a row, added to no total.
  void OsszegSor(const std::vector<Ertek>& ertekek) { lap_.Line(SorSzoveg(l_.oszlopok, ertekek)); }
  // A line of free text on the page (detail lines under a row, account lines); no totals.
  void Szoveg(const std::string& s);
  // Opens a page with its header unless one is open.
  void Nyit() { lap_.Open(); }
  // Closes the page when its lines, with `tartalek` more, are beyond the page.
  void ToresHaTele(int tartalek = 0) { lap_.BreakIfFull(tartalek); }
  // A group break: when `kulcs` differs from the group being written, that group is closed first.
  void Csoport(const std::string& kulcs);
  // Closes the last group and the last page.
  void Vege();

  const std::vector<Oszlop>& Oszlopai() const { return l_.oszlopok; }
  const Osszegek& LapOsszeg() const { return lap_osszeg_; }
  const Osszegek& CsoportOsszeg() const { return csoport_osszeg_; }
  const Osszegek& Halmozott() const { return halmozott_; }
  // A totals row: `cimke` over the first `atfog` columns, then every later amount column's total
  // (a text column blank); the row stops after the last amount column.
  std::vector<Ertek> OsszegErtekek(const Osszegek& o, const std::string& cimke, int atfog) const;
  // The frame the declared columns make (`KeretCellak`), writing straight into the print file: for
  // the rules and frame-wide lines of the page header and foot. In the body, pass its texts to
  // `Szoveg`, so that the page counts them.
  const Keret& Kerete() const { return keret_; }
  const Oszlopok& KeretCellai() const { return cellak_; }
  Paginator& Lap() { return lap_; }

 private:
  TablaLeiras l_;
  Paginator lap_;
  Keret keret_;
  Oszlopok cellak_;
  Osszegek lap_osszeg_, csoport_osszeg_, halmozott_;
  std::string csoport_;
  bool vanCsoport_ = false;
};
