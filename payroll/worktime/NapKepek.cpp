#include "payroll/worktime/NapKepek.h"

#include <array>

#include "core/files/FajlLetezes.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"

namespace {

constexpr int kNapKepMeret = 20;

// One picture: a coloured tile with a white capital, so that a month of days reads at a glance
// by colour and still reads by letter on a colourless printout of the screen. The empty picture
// (a day with nothing to mark) is a pale tile with a thin frame.
struct Kep {
  const char* nev;
  uint32_t szin;  // 0xRRGGBB
  char betu;      // 0: no letter
};

constexpr std::array<Kep, 11> kKepek{{
    {"gombseml.bmp", 0xF2F2F2, 0},
    {"gombledo.bmp", 0x2E7D32, 'L'},  // worked
    {"gombfisz.bmp", 0x1565C0, 'S'},  // paid leave
    {"gombfnsz.bmp", 0x6D8DA8, 'N'},  // unpaid leave
    {"gombfizt.bmp", 0x00897B, 'T'},  // paid absence
    {"gombfnt.bmp", 0x8D6E63, 'X'},   // unpaid absence
    {"gombbsz.bmp", 0xC62828, 'B'},   // sick leave
    {"gombtapp.bmp", 0x8E24AA, 'P'},  // sick pay
    {"gombfizu.bmp", 0xE0A800, 'U'},  // paid holiday
    {"gombmszu.bmp", 0x757575, 'H'},  // rest day
    {"gombspec.bmp", 0x283593, 'E'},  // the other absence kinds
}};

// 5 x 7 capitals, one text of five '#'/'.' characters per row.
const std::array<const char*, 7>* Betu(char c) {
  static const std::array<const char*, 7> L{".#...", ".#...", ".#...", ".#...", ".#...", ".#...", ".####"};
  static const std::array<const char*, 7> S{".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."};
  static const std::array<const char*, 7> N{"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"};
  static const std::array<const char*, 7> T{"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
  static const std::array<const char*, 7> X{"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"};
  static const std::array<const char*, 7> B{"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."};
  static const std::array<const char*, 7> P{"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
  static const std::array<const char*, 7> U{"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
  static const std::array<const char*, 7> H{"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
  static const std::array<const char*, 7> E{"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
  switch (c) {
    case 'L': return &L;
    case 'S': return &S;
    case 'N': return &N;
    case 'T': return &T;
    case 'X': return &X;
    case 'B': return &B;
    case 'P': return &P;
    case 'U': return &U;
    case 'H': return &H;
    case 'E': return &E;
    default: return nullptr;
  }
}

void Szo(std::vector<uint8_t>& b, uint32_t v, int bajt) {
  for (int i = 0; i < bajt; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

std::vector<uint8_t> Rajz(const Kep& k) {
  // Pixels top row first; the file stores them bottom row first.
  std::array<std::array<uint32_t, kNapKepMeret>, kNapKepMeret> px{};
  const uint32_t hatter = 0xFFFFFF;
  for (int y = 0; y < kNapKepMeret; ++y)
    for (int x = 0; x < kNapKepMeret; ++x) {
      const bool sarok = (x == 0 || x == kNapKepMeret - 1) && (y == 0 || y == kNapKepMeret - 1);
      const bool keret = x == 0 || y == 0 || x == kNapKepMeret - 1 || y == kNapKepMeret - 1;
      uint32_t c = k.szin;
      if (sarok) c = hatter;
      else if (keret && !k.betu) c = 0xA0A0A0;
      px[static_cast<size_t>(y)][static_cast<size_t>(x)] = c;
    }
  if (const auto* b = Betu(k.betu))  // doubled, centred: 10 x 14 in the 20 x 20 tile
    for (int r = 0; r < 7; ++r)
      for (int o = 0; o < 5; ++o)
        if ((*b)[static_cast<size_t>(r)][o] == '#')
          for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx)
              px[static_cast<size_t>(3 + 2 * r + dy)][static_cast<size_t>(5 + 2 * o + dx)] = 0xFFFFFF;

  const uint32_t sorHossz = kNapKepMeret * 3;  // 60: already a multiple of four
  const uint32_t adat = sorHossz * kNapKepMeret;
  std::vector<uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  Szo(b, 54 + adat, 4);
  Szo(b, 0, 4);
  Szo(b, 54, 4);
  Szo(b, 40, 4);
  Szo(b, kNapKepMeret, 4);
  Szo(b, kNapKepMeret, 4);
  Szo(b, 1, 2);
  Szo(b, 24, 2);
  Szo(b, 0, 4);
  Szo(b, adat, 4);
  Szo(b, 2835, 4);  // 72 dpi
  Szo(b, 2835, 4);
  Szo(b, 0, 4);
  Szo(b, 0, 4);
  for (int y = kNapKepMeret - 1; y >= 0; --y)
    for (int x = 0; x < kNapKepMeret; ++x) {
      const uint32_t c = px[static_cast<size_t>(y)][static_cast<size_t>(x)];
      b.push_back(static_cast<uint8_t>(c));
      b.push_back(static_cast<uint8_t>(c >> 8));
      b.push_back(static_cast<uint8_t>(c >> 16));
    }
  return b;
}

}  // namespace

std::string NapKepNev(int32_t tipus) {
  if (tipus >= 1 && tipus <= 9) return kKepek[static_cast<size_t>(tipus)].nev;
  if (tipus > 11) return "gombspec.bmp";
  return "gombseml.bmp";
}

std::string NapKepFajl(int32_t tipus) { return PFajl(NapKepNev(tipus)); }

std::vector<uint8_t> NapKepBitmap(const std::string& nev) {
  for (const Kep& k : kKepek)
    if (nev == k.nev) return Rajz(k);
  return {};
}

void NapKepekElokeszitese() {
  for (const Kep& k : kKepek) {
    const std::string utvonal = PFajl(k.nev);
    if (FajlVan(utvonal)) continue;
    const auto b = Rajz(k);
    const std::string uj = utvonal + ".uj";
    int fd = -1;
    if (platform::os::Create(uj, fd) != 0) return;
    size_t irt = 0;
    const bool jo = platform::os::Write(fd, b.data(), b.size(), irt) == 0 && irt == b.size();
    platform::os::Close(fd);
    // Written beside and renamed in, so that a workstation starting at the same moment never
    // reads half a picture.
    if (!jo || platform::os::RenameFile(uj, utvonal) != 0) {
      platform::os::RemoveFile(uj);
      return;
    }
  }
}
