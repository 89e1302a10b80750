/*
 * Turns typed text into zoom percentages and page numbers, builds the labels for them, and saves a
 * print file as plain text. Zoom and page input share one number parser, whose 0 for unreadable
 * text ends as 100 % zoom or page 0. Saving loads the whole print file first, then writes it line
 * by line.
 */
#include "core/NyomtElonezet.h"

#include <cmath>
#include <cstdio>

#include "core/IoError.h"
#include "core/NyomtatasOlvaso.h"
#include "core/RunState.h"
#include "core/TextFile.h"

namespace {
// A typed number as the program reads numbers: digits, one decimal comma or point, blanks,
// "%" and apostrophes allowed; anything else reads as 0.
double SzamBeolvasas(const std::string& s, bool egesz) {
  std::string tiszta;
  for (char c : s) {
    if ((c >= '0' && c <= '9') || c == '-') tiszta += c;
    else if (c == ',' || c == '.') tiszta += '.';
    else if (c != ' ' && c != '%' && c != '\'') return 0;
  }
  int pontok = 0, kotojelek = 0;
  for (char c : tiszta) {
    pontok += c == '.';
    kotojelek += c == '-';
  }
  // A minus sign may only lead: "-5" passes, while "1-2" gives 0, as does "1.234,5" with its two
  // points.
  if (tiszta.empty() || pontok > 1 || kotojelek > 1 || (kotojelek == 1 && tiszta[0] != '-')) return 0;
  if (egesz && pontok) return 0;
  char* vege = nullptr;
  double v = std::strtod(tiszta.c_str(), &vege);
  return (vege && *vege == '\0') ? v : 0;
}
}  // namespace

double NagyitasErtek(const std::string& szoveg) {
  double z = SzamBeolvasas(szoveg, false);
  if (z > 200) return 200;
  if (!(z >= 100)) return 100;
  return z;
}

std::string NagyitasSzoveg(double z) {
  char buf[32];
  // The format drops trailing zeros: 112.5 becomes "112,5 %" and 100 becomes "100 %".
  std::snprintf(buf, sizeof buf, "%.15g", z);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s + " %";
}

// In the default rounding mode halves go to the even number: 10 at 125 % is 12.5 and gives 12.
int NagyitottMeret(int pont, double z) { return static_cast<int>(std::nearbyint(pont * z / 100.0)); }

std::string OldalCimke(int oldal, bool lapozva) {
  return (lapozva ? "Ez a " : "") + std::to_string(oldal) + ". oldal";
}

int UgrasOldal(const std::string& szoveg) {
  double v = SzamBeolvasas(szoveg, true);
  // The upper bound keeps the value within int before the cast.
  return v > 0 && v < 1e9 ? static_cast<int>(v) : 0;
}

int OldalakSzama(std::string_view nyomtatas) {
  return static_cast<int>(nyomt::Olvasas(nyomtatas, {}).size());
}

std::string MentesAlapCel() { return CegFajl("eredmeny.txt"); }

bool SzovegkentMentes(const std::string& nyomtatasFajl, const std::string& cel) {
  const std::string be = FajlTartalomTurelmesen(nyomtatasFajl);
  TextFile ki;
  ki.Assign(cel);
  try {
    ki.Rewrite();
    size_t pos = 0;
    while (pos < be.size()) {
      size_t lf = be.find('\n', pos);
      size_t vege = lf == std::string::npos ? be.size() : lf;
      std::string sor;
      for (size_t i = pos; i < vege; ++i) {
        unsigned char c = static_cast<unsigned char>(be[i]);
        // Drops control characters, carriage return and tab included, but keeps form feed (12);
        // bytes above 127 stay because c is unsigned.
        if (c >= 32 || c == 12) sor += static_cast<char>(c);
      }
      ki.WriteLn(sor);
      pos = lf == std::string::npos ? be.size() : lf + 1;
    }
    ki.Close();
  } catch (const IoError&) {
    return false;
  }
  return true;
}
