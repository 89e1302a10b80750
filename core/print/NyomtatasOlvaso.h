#pragma once
// The one reader of the print file: it turns the bytes into pages of styled runs, which the
// preview paints, the printer output puts on paper and the tests render as marked-up text.
//
// Font state is carried from the start of the file across page breaks, so a page looks the same
// whether it is shown alone or printed with the others. The preview reads the file once into a
// page index (where each page starts and with which font state) and then lays out only the page
// it shows, so turning to page 5,000 costs the same as turning to page 2.
#include <cstddef>
#include <functional>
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

// Where a page starts in the print file's bytes, with the font state the reader has there.
struct OldalKezdet {
  size_t pozicio = 0;
  bool felkover = false;
  int meret = 11;
  int emlekezett = 11;   // the size that leaving small print returns to
};

// A style of the print file's text: a size and whether bold.
struct Stilus {
  int meret = 11;
  bool felkover = false;
  bool operator==(const Stilus&) const = default;
};

// What bounds a page's height from above without laying it out: how many line ends it has in each
// style, and the styles its characters and box cells are in. The page reaches no lower than its
// line ends take it plus its tallest character.
struct OldalStilusai {
  std::vector<std::pair<Stilus, int>> sorvegek;
  std::vector<Stilus> betuk;
};

// The start of every page, in one pass over the bytes (as many entries as Olvasas has pages).
// `haladas`, when given, is told the bytes read now and then.
std::vector<OldalKezdet> OldalIndex(std::string_view bajtok, const Meretek& m,
                                    const std::function<void(size_t)>& haladas = {});
// The same over the print file at `path`, read `blokk` bytes at a time and never held whole (a
// missing file is created empty, a busy one waited for); `lapdobas` tells whether the file holds a
// page break at all. `stilusok`, when given, gets each page's styles, entry by entry.
std::vector<OldalKezdet> FajlOldalIndex(const std::string& path, const Meretek& m, bool& lapdobas,
                                        const std::function<void(size_t)>& haladas = {}, size_t blokk = 1 << 22,
                                        std::vector<OldalStilusai>* stilusok = nullptr);
// The pages of the print file at `path` one after another, each read from its own bytes as
// `index` (made over the same file) has them; `oldal` is told each page's number (from 0) and the
// page, and stops the reading by returning false.
void OldalankentOlvasas(const std::string& path, const std::vector<OldalKezdet>& index, const Meretek& m,
                        const std::function<bool(size_t, const Oldal&)>& oldal);
// The page that starts at `k`, up to the next page break or the end of the bytes.
Oldal OldalOlvasas(std::string_view bajtok, const OldalKezdet& k, const Meretek& m);

}  // namespace nyomt
