#include "core/text/KodlapokDatumok.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

#include "core/runtime/Clock.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"

// --- Code pages ---
// Each conversion is one pass through a 256-byte table: a byte that one step produced is never
// looked at again (Í of 852 is 0xD6, which is Ö in Windows-1250).

namespace {
using Tabla = std::array<unsigned char, 256>;

// The eighteen letters in the order Á É Í Ó Ö Ő Ú Ü Ű á é í ó ö ő ú ü ű.
constexpr std::array<unsigned char, 18> kWin = {0xC1, 0xC9, 0xCD, 0xD3, 0xD6, 0xD5, 0xDA, 0xDC, 0xDB,
                                                0xE1, 0xE9, 0xED, 0xF3, 0xF6, 0xF5, 0xFA, 0xFC, 0xFB};
constexpr std::array<unsigned char, 18> kDos852 = {0xB5, 0x90, 0xD6, 0xE0, 0x99, 0x8A, 0xE9, 0x9A, 0xEB,
                                                   0xA0, 0x82, 0xA1, 0xA2, 0x94, 0x8B, 0xA3, 0x81, 0xFB};
// Code page 437 lacks Á Í Ó Ú Ő Ű ő ű: capitals fall back to the plain letter or the umlaut,
// í to a plain i, as the printers that use it always printed them.
constexpr std::array<unsigned char, 18> kDos437 = {'A',  0x90, 'I',  'O',  0x99, 0x99, 'U',  0x9A, 0x9A,
                                                   0xA0, 0x82, 'i',  0xA2, 0x94, 0x94, 0xA3, 0x81, 0x81};
constexpr std::array<unsigned char, 18> kPlain = {'A', 'E', 'I', 'O', 'O', 'O', 'U', 'U', 'U',
                                                  'a', 'e', 'i', 'o', 'o', 'o', 'u', 'u', 'u'};

Tabla Keszit(const std::array<unsigned char, 18>& honnan, const std::array<unsigned char, 18>& hova) {
  Tabla t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
  for (size_t i = 0; i < honnan.size(); ++i) t[honnan[i]] = hova[i];
  return t;
}

std::string Atir(const std::string& s, const Tabla& t) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(t[static_cast<unsigned char>(c)]);
  return r;
}
}  // namespace

std::string EkezetNelkul(const std::string& s) {
  static const Tabla t = Keszit(kWin, kPlain);
  return Atir(s, t);
}
std::string NevsorKulcs(const std::string& s) { return platform::UpperCase(EkezetNelkul(s)); }

bool NevsorElobb(const std::string& a, const std::string& b) {
  const std::string ka = NevsorKulcs(a), kb = NevsorKulcs(b);
  if (ka != kb) return ka < kb;
  return a < b;
}

std::vector<size_t> NevsorSorrend(const std::vector<std::string>& szovegek) {
  // Both steps of the key map byte to byte, so one table does them, and every key goes into one
  // buffer: a string of its own per line costs a large list an allocation each.
  static const Tabla kulcsTabla = [] {
    Tabla t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(NevsorKulcs(std::string(1, static_cast<char>(b)))[0]);
    return t;
  }();
  size_t osszes = 0;
  for (const std::string& s : szovegek) osszes += s.size();
  std::string puffer(osszes, '\0');
  std::vector<size_t> kezdet(szovegek.size() + 1);
  size_t hol = 0;
  for (size_t i = 0; i < szovegek.size(); ++i) {
    kezdet[i] = hol;
    for (char c : szovegek[i]) puffer[hol++] = static_cast<char>(kulcsTabla[static_cast<unsigned char>(c)]);
  }
  kezdet[szovegek.size()] = hol;
  auto kulcs = [&](size_t i) { return std::string_view(puffer).substr(kezdet[i], kezdet[i + 1] - kezdet[i]); };
  // The first sixteen bytes of each key, as two numbers that order as the bytes do, decide most
  // comparisons without a look at the texts themselves, which a large list has all over memory
  // (eight bytes are often one common surname and an initial). Equal beginnings go on to the
  // whole key and text; equal ones keep their order by index.
  struct Hely {
    uint64_t eleje, folytatas;
    size_t i;
  };
  std::vector<Hely> helyek(szovegek.size());
  for (size_t i = 0; i < helyek.size(); ++i) {
    uint64_t e = 0, f = 0;
    const std::string_view k = kulcs(i);
    for (size_t j = 0; j < 8; ++j) e = e << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0u);
    for (size_t j = 8; j < 16; ++j) f = f << 8 | (j < k.size() ? static_cast<unsigned char>(k[j]) : 0u);
    helyek[i] = {e, f, i};
  }
  std::sort(helyek.begin(), helyek.end(), [&](const Hely& a, const Hely& b) {
    if (a.eleje != b.eleje) return a.eleje < b.eleje;
    if (a.folytatas != b.folytatas) return a.folytatas < b.folytatas;
    if (int c = kulcs(a.i).compare(kulcs(b.i))) return c < 0;
    if (int c = szovegek[a.i].compare(szovegek[b.i])) return c < 0;
    return a.i < b.i;
  });
  std::vector<size_t> sorrend(helyek.size());
  for (size_t k = 0; k < helyek.size(); ++k) sorrend[k] = helyek[k].i;
  return sorrend;
}

std::string WinbolDOS(const std::string& s) {
  static const Tabla t = Keszit(kWin, kDos852);
  return Atir(s, t);
}
namespace {
// The code page 852 byte of each Windows-1250 byte from 0x80; 0 where 852 has no such character
// (the euro sign, typographic quotes and dashes, and a few symbols: no letter is missing).
constexpr std::array<unsigned char, 128> kWin852 = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE6, 0x00, 0x97, 0x9B, 0xA6, 0x8D,  // 80-8F
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE7, 0x00, 0x98, 0x9C, 0xA7, 0xAB,  // 90-9F
    0xFF, 0xF3, 0xF4, 0x9D, 0xCF, 0xA4, 0x00, 0xF5, 0xF9, 0x00, 0xB8, 0xAE, 0xAA, 0xF0, 0x00, 0xBD,  // A0-AF
    0xF8, 0x00, 0xF2, 0x88, 0xEF, 0x00, 0x00, 0x00, 0xF7, 0xA5, 0xAD, 0xAF, 0x95, 0xF1, 0x96, 0xBE,  // B0-BF
    0xE8, 0xB5, 0xB6, 0xC6, 0x8E, 0x91, 0x8F, 0x80, 0xAC, 0x90, 0xA8, 0xD3, 0xB7, 0xD6, 0xD7, 0xD2,  // C0-CF
    0xD1, 0xE3, 0xD5, 0xE0, 0xE2, 0x8A, 0x99, 0x9E, 0xFC, 0xDE, 0xE9, 0xEB, 0x9A, 0xED, 0xDD, 0xE1,  // D0-DF
    0xEA, 0xA0, 0x83, 0xC7, 0x84, 0x92, 0x86, 0x87, 0x9F, 0x82, 0xA9, 0x89, 0xD8, 0xA1, 0x8C, 0xD4,  // E0-EF
    0xD0, 0xE4, 0xE5, 0xA2, 0x93, 0x8B, 0x94, 0xF6, 0xFD, 0x85, 0xA3, 0xFB, 0x81, 0xEC, 0xEE, 0xFA,  // F0-FF
};
}  // namespace

bool Kodlap852ben(unsigned char c) { return c < 0x80 || kWin852[c - 0x80] != 0; }

const char* EgyszeruJel(char c) {
  switch (static_cast<unsigned char>(c)) {
    case 0x80: return "EUR";
    case 0x82: case 0x91: case 0x92: return "'";
    case 0x84: case 0x93: case 0x94: return "\"";
    case 0x85: return "...";
    case 0x86: case 0x87: case 0x95: return "*";
    case 0x89: return "%";
    case 0x8B: return "<";
    case 0x9B: return ">";
    case 0x96: case 0x97: return "-";
    case 0x99: return "TM";
    case 0x81: case 0x83: case 0x88: case 0x90: case 0x98: return "";
    default: return nullptr;
  }
}

std::string EgyszeruJelekkel(const std::string& s) {
  if (std::none_of(s.begin(), s.end(), [](char c) { return EgyszeruJel(c) != nullptr; })) return s;
  std::string r;
  r.reserve(s.size() + 4);
  for (char c : s) {
    if (const char* e = EgyszeruJel(c)) r += e;
    else r += c;
  }
  return r;
}

std::string WinbolDOS852(const std::string& s) {
  std::string r = s;
  for (char& c : r) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 && kWin852[b - 0x80] != 0) c = static_cast<char>(kWin852[b - 0x80]);
  }
  return r;
}

std::string DOSbolWin(const std::string& s) {
  static const Tabla t = Keszit(kDos852, kWin);
  return Atir(s, t);
}
std::string WinbolDOS7(const std::string& s) {
  static const Tabla t = Keszit(kWin, kDos437);
  return Atir(s, t);
}

// --- Dates ---

namespace {
struct Datum {
  int ev = 0, ho = 0, nap = 0;
};

bool Jegy(char c) { return c >= '0' && c <= '9'; }

int DatumSzam(const std::string& s, size_t pos, size_t len) {
  int v = 0;
  for (size_t i = pos; i < pos + len; ++i) v = v * 10 + (s[i] - '0');
  return v;
}

bool DatumAlaku(const std::string& t) {
  if (t.size() != 10 || t[4] != '.' || t[7] != '.') return false;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!Jegy(t[i])) return false;
  return DatumSzam(t, 5, 2) < 14 && DatumSzam(t, 8, 2) < 32;
}

// The date a day calculation starts from: the blank date as zeros, anything unusable as 1980.01.01.
Datum Kiindulo(const std::string& t) {
  if (t == kUresDatum) return {};
  if (DatumAlaku(t)) {
    Datum d{DatumSzam(t, 0, 4), DatumSzam(t, 5, 2), DatumSzam(t, 8, 2)};
    if (d.ev >= 1900 && d.ev <= 2050) return d;
  }
  return {1980, 1, 1};
}

std::string Kiir(const Datum& d) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%4d.%2d.%2d", d.ev, d.ho, d.nap);
  std::string r = buf;
  for (char& c : r)
    if (c == ' ') c = '0';
  return r;
}

int AdatEvSzam() {
  return WholeNumber32(AdatEv);
}
}  // namespace

bool DatumEvben(const std::string& t) {
  if (t == kUresDatum) return true;
  return DatumAlaku(t) && DatumSzam(t, 0, 4) == 2015;
}

bool NaptariDatum(const std::string& t) {
  if (!DatumAlaku(t)) return false;
  const int ev = DatumSzam(t, 0, 4), ho = DatumSzam(t, 5, 2), nap = DatumSzam(t, 8, 2);
  return ev >= 1900 && ev <= 2099 && ho >= 1 && nap >= 1 && nap <= HoNapszam(ev, ho);
}

bool DatumMezoUres(const std::string& t) { return t.find_first_not_of(" ._") == std::string::npos; }

std::string DatumMezoHiba(const std::string& t, const std::string& mezo, DatumFeltetel f) {
  if (DatumMezoUres(t)) return f.uresLehet ? std::string() : "A(z) \"" + mezo + "\" dátumot meg kell adni!";
  if (!NaptariDatum(t)) return "A(z) \"" + mezo + "\" mezőben hibás a dátum: \"" + t + "\" (éééé.hh.nn)";
  if (f.evben && DatumSzam(t, 0, 4) != AdatEvSzam())
    return "A(z) \"" + mezo + "\" dátuma (" + t + ") nem " + AdatEv + ". évi!";
  return {};
}

int HoNapszam(int ev, int honap) {
  if (honap < 1 || honap > 12) return 0;
  if (honap == 2) return ev % 4 == 0 ? 29 : 28;
  if (honap == 4 || honap == 6 || honap == 9 || honap == 11) return 30;
  return 31;
}

int HonapNapjai(int honap) { return HoNapszam(AdatEvSzam(), honap); }

std::string DatumNovel(const std::string& t, int napok) {
  Datum d = Kiindulo(t);
  for (int i = 0; i < napok; ++i) {
    ++d.nap;
    // Only a real month ends; month 0 (the blank date) just counts its days, and month 13 rolls
    // into January keeping its day.
    if (d.ho >= 1 && d.ho <= 12 && d.nap > HoNapszam(d.ev, d.ho)) {
      d.nap = 1;
      ++d.ho;
    }
    if (d.ho > 12) {
      d.ho = 1;
      ++d.ev;
    }
  }
  return Kiir(d);
}

std::string DatumCsokkent(const std::string& t, int napok) {
  // Nothing to count back from a blank date.
  if (t == kUresDatum) return t;
  Datum d = Kiindulo(t);
  for (int i = 0; i < napok; ++i) {
    --d.nap;
    if (d.nap <= 0) {
      if (d.ho <= 1 || d.ho > 12) {
        d.ev -= d.ho <= 1 ? 1 : 0;
        d.ho = 12;
      } else {
        --d.ho;
      }
      d.nap = HoNapszam(d.ev, d.ho);
    }
  }
  return Kiir(d);
}

int ElteltNapok(const std::string& tol, const std::string& ig) {
  if (!DatumEvben(tol) || !DatumEvben(ig)) return 0;
  // Two real days of the one year in order: counted straight, as the yearly lists ask this of
  // every relationship. Anything else is stepped through day by day.
  if (NaptariDatum(tol) && NaptariDatum(ig) && tol <= ig) {
    const auto napja = [](const std::string& d) {
      int n = DatumSzam(d, 8, 2);
      for (int ho = 1; ho < DatumSzam(d, 5, 2); ++ho) n += HoNapszam(DatumSzam(d, 0, 4), ho);
      return n;
    };
    return std::min(1000, napja(ig) - napja(tol) + 1);
  }
  int db = 0;
  std::string d = tol;
  do {
    d = DatumNovel(d, 1);
    ++db;
  } while (!(d > ig) && db < 1000);
  return db;
}

std::string NegyedevKezdet(const std::string& t) {
  int y = AdatEvSzam();
  auto ev = [](int e) { return NullaFeltolt(std::to_string(e), 4); };
  std::string m = t.substr(0, 7);
  const std::string e = ev(y), elozo = ev(y - 1);
  const std::pair<const char*, const char*> negyedevek[] = {
      {".01", ".01.01"}, {".04", ".04.01"}, {".07", ".07.01"}, {".10", ".10.01"}};
  const std::string hatarok[] = {e + ".04", e + ".07", e + ".10", ev(y + 1) + ".01"};
  for (int i = 0; i < 4; ++i) {
    if (m >= e + negyedevek[i].first && m < hatarok[i]) return elozo + negyedevek[i].second;
  }
  return {};
}

std::string IdoSzoveg() { return MostIdo(); }

std::string SzulDatumAdoazonbol(const std::string& adoazon) {
  std::string jegyek = SzamTisztit(adoazon.size() > 1 ? adoazon.substr(1, 5) : std::string());
  int64_t k = 0;
  ReadWholeNumber(jegyek, 0, INT32_MAX, k);
  // The tax authority counts real calendar days, so 1900 is no leap year here.
  using namespace std::chrono;
  year_month_day d{sys_days{year{1867} / January / 1} + days{k}};
  return Kiir({static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
               static_cast<int>(static_cast<unsigned>(d.day()))});
}

// --- TAB-separated fields ---

std::string TabMezo(int mod, int k, int szel, const std::string& sor) {
  size_t eleje = 0;
  for (int i = 1; i < k; ++i) {
    size_t tab = sor.find('\t', eleje);
    if (tab == std::string::npos) {
      eleje = sor.size();
      break;
    }
    eleje = tab + 1;
  }
  size_t vege = sor.find('\t', eleje);
  std::string mezo = sor.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);

  auto vagEsIgazit = [](const std::string& s, int w) { return BalraIgazit(s.substr(0, static_cast<size_t>(w)), w); };
  switch (mod) {
    case 1:
      return szel > 0 ? vagEsIgazit(mezo, szel) : mezo;
    case 2:
      if (mezo.size() == 8) return mezo.substr(0, 4) + "." + mezo.substr(4, 2) + "." + mezo.substr(6, 2);
      return szel > 0 ? vagEsIgazit(mezo, szel) : std::string();
    case 3:
      mezo = SzamTisztit(mezo);
      return szel != 0 ? NullaFeltolt(mezo, szel) : mezo;
    default:
      return mezo;
  }
}
