#include "core/print/NyomtElonezet.h"

#include <cstdio>

#include "core/files/IoError.h"
#include "core/print/NyomtatasOlvaso.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "core/files/TextFile.h"

namespace {
// A typed number as the program reads it; a text that is still no number after cleaning
// ("1-2") reads as 0 here instead of ending the action.
double SzamBeolvasas(const std::string& s) {
  try {
    return SzovegbolSzam(s);
  } catch (const ConversionError&) {
    return 0;
  }
}
}  // namespace

double NagyitasErtek(const std::string& szoveg) {
  double z = SzamBeolvasas(szoveg);
  if (z > 200) return 200;
  if (!(z >= 100)) return 100;
  return z;
}

std::string NagyitasSzoveg(double z) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.15g", z);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s + " %";
}

int NagyitottMeret(int pont, double z) { return static_cast<int>(KerekitParosra(pont * z / 100.0)); }

std::string OldalCimke(int oldal, bool lapozva) {
  return (lapozva ? "Ez a " : "") + std::to_string(oldal) + ". oldal";
}

int UgrasOldal(const std::string& szoveg) {
  const std::string tiszta = SzamTisztit(szoveg);
  int64_t oldal = 0;
  ReadWholeNumber(tiszta, 0, 999999999, oldal);
  return static_cast<int>(oldal);
}

int OldalakSzama(std::string_view nyomtatas) {
  return static_cast<int>(nyomt::OldalIndex(nyomtatas, {}).size());
}

std::string MentesAlapCel() { return CegFajl("eredmeny.txt"); }

bool SzovegkentMentes(const std::string& nyomtatasFajl, const std::string& cel) {
  const std::string be = ReadFilePatiently(nyomtatasFajl);
  // Written beside and renamed in: a colleague saving into the same file at once (the company
  // folder is shared) never leaves it half one and half the other, nor emptied.
  try {
    ReplaceTextFile(
        cel,
        [&](TextFile& ki) {
          size_t pos = 0;
          while (pos < be.size()) {
            size_t lf = be.find('\n', pos);
            size_t vege = lf == std::string::npos ? be.size() : lf;
            std::string sor;
            for (size_t i = pos; i < vege; ++i) {
              unsigned char c = static_cast<unsigned char>(be[i]);
              if (c >= 32 || c == 12) sor += static_cast<char>(c);
            }
            ki.WriteLn(sor);
            pos = lf == std::string::npos ? be.size() : lf + 1;
          }
        },
        false);
  } catch (const IoError&) {
    return false;
  }
  return true;
}
