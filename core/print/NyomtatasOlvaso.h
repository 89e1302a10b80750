#pragma once
// The one reader of the print file: it turns the bytes into pages of styled runs, which the
// preview paints, the printer output puts on paper and the tests render as marked-up text.
//
// Font state is carried from the start of the file across page breaks, so a page looks the same
// whether it is shown alone or printed with the others.
#include <string>
#include <string_view>
#include <vector>

struct NYCONFtype;

namespace nyomt {

// The four sizes of the print layout, in points.
struct Meretek {
  int normal = 11;
  int kozepes = 9;
  int kicsi = 7;
  int nagy = 22;
};
Meretek MeretekBeallitasbol(const NYCONFtype& r);

enum class ElemFajta {
  Szoveg,       // printable characters (Windows-1250, 32 and above)
  Doboz,        // box-drawing cells, one byte 20..30 per cell
  KocsiVissza,  // back to the left edge
  UjSor         // back to the left edge and down one line of the current size
};

struct Elem {
  ElemFajta fajta = ElemFajta::Szoveg;
  std::string szoveg;  // the characters, or the box bytes
  bool felkover = false;
  int meret = 11;      // points, before any zoom
};

struct Oldal {
  std::vector<Elem> elemek;
};

// Pages of the print file's bytes. There is always at least one page; a page break as the very
// last byte opens no new page.
std::vector<Oldal> Olvasas(std::string_view bajtok, const Meretek& m);

// Reads the file (a missing one is created empty, a busy one waited for with bounded patience).
std::vector<Oldal> FajlOlvasas(const std::string& path, const Meretek& m);

// Number of page-break bytes in the file's bytes.
int LapdobasokSzama(std::string_view bajtok);

}  // namespace nyomt
