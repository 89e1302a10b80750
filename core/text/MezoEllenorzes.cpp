/*
 * Checks typed field texts and turns each refusal into a message for the clerk, where an empty
 * message means the text was accepted. The free functions either return that message or wrap the
 * same check into a callback for a window's fields. The chained methods share `hiba_`: once it
 * holds a message the later field checks are skipped, so the first fault in call order is the one
 * shown. Rendben closes the chain and shows the message, so values read along the way count only
 * after it returns true.
 */
#include "core/text/MezoEllenorzes.h"

#include "core/text/QFuggvenyekUnit.h"
#include "ui/Messages.h"

namespace {
// Digits from `tol` to `ig` weighted 9, 7, 3, 1 over and over add up to a multiple of 10.
bool GiroBlokk(const std::string& jegyek, size_t tol, size_t ig) {
  static constexpr int kSulyok[] = {9, 7, 3, 1};
  int osszeg = 0;
  for (size_t i = tol; i < ig; ++i) {
    if (jegyek[i] < '0' || jegyek[i] > '9') return false;
    // The weights restart at `tol`: "10000001" gives 1*9 + 1*1 = 10 and passes.
    osszeg += (jegyek[i] - '0') * kSulyok[(i - tol) % 4];
  }
  return osszeg % 10 == 0;
}
}  // namespace

bool SzamlaszamEllenorzoJo(const std::string& jegyek) {
  if (jegyek.size() != 16 && jegyek.size() != 24) return false;
  return GiroBlokk(jegyek, 0, 8) && GiroBlokk(jegyek, 8, jegyek.size());
}

// The length test must come first, because GiroBlokk indexes eight characters without checking the
// size.
bool AdoszamEllenorzoJo(const std::string& adosz) { return adosz.size() >= 8 && GiroBlokk(adosz, 0, 8); }

std::string SzamlaszamHiba(const std::string& szla, const std::string& mezo, bool uresLehet) {
  std::string jegyek;
  for (char c : szla)
    if (c != '-') jegyek += c;
  const std::string tartalom = Levag(jegyek);
  // Zeros alone are what the bank file's header holds for "no account": a bank refuses the file.
  if (tartalom.find_first_not_of('0') == std::string::npos)
    return uresLehet ? std::string() : "A(z) \"" + mezo + "\" mezőt ki kell tölteni!";
  auto csupaJegy = [](const std::string& t) {
    return t.find_first_not_of("0123456789") == std::string::npos;
  };
  // Only the right end is trimmed here: a blank third group vanishes and leaves 16 digits, while a
  // blank in front or between digits stays and fails csupaJegy.
  jegyek = JobbLevag(jegyek);
  const bool jo = (jegyek.size() == 16 || jegyek.size() == 24) && csupaJegy(jegyek);
  if (!jo) return "A(z) \"" + mezo + "\" hibás: \"" + szla + "\". Két vagy három nyolcjegyű számcsoport kell!";
  if (!SzamlaszamEllenorzoJo(jegyek))
    return "A(z) \"" + mezo + "\" hibás: \"" + szla + "\". Az ellenőrző számjegy nem egyezik, kérem, nézze meg újra!";
  return {};
}

// The lambda keeps its own copies, as it is called after this function has returned. `ertek` is
// written only when the text is accepted.
ui::DecimalReader TizedesOlvaso(std::string mezo, double min, double max, bool uresNulla) {
  return [mezo, min, max, uresNulla](const std::string& szoveg, double& ertek) -> std::string {
    if (ReadDecimal(szoveg, min, max, ertek, uresNulla)) return {};
    return SzamMezoHiba(mezo, min, max);
  };
}

ui::TextCheck DatumEllenorzo(std::string mezo, DatumFeltetel f) {
  return [mezo, f](const std::string& szoveg) { return DatumMezoHiba(szoveg, mezo, f); };
}

void DatumMezokTelepitese() {
  ui::SetDateFieldCheck([](const std::string& szoveg, const std::string& mezo) { return DatumMezoHiba(szoveg, mezo); });
}

MezoEllenorzes& MezoEllenorzes::Szam(const std::string& szoveg, const std::string& mezo, double min, double max,
                                     double& ertek, bool uresNulla) {
  if (hiba_.empty() && !ReadDecimal(szoveg, min, max, ertek, uresNulla)) hiba_ = SzamMezoHiba(mezo, min, max);
  return *this;
}

MezoEllenorzes& MezoEllenorzes::Szam(const std::string& szoveg, const std::string& mezo, double min, double max,
                                     bool uresNulla) {
  double v = 0;
  return Szam(szoveg, mezo, min, max, v, uresNulla);
}

MezoEllenorzes& MezoEllenorzes::Egesz(const std::string& szoveg, const std::string& mezo, int64_t min, int64_t max,
                                      int64_t& ertek) {
  // ReadWholeNumber takes no blanks, hence the Levag; an empty text is refused.
  if (hiba_.empty() && !ReadWholeNumber(Levag(szoveg), min, max, ertek))
    hiba_ = "A(z) \"" + mezo + "\" mezőbe " + std::to_string(min) + " és " + std::to_string(max) +
            " közötti egész számot írjon!";
  return *this;
}

MezoEllenorzes& MezoEllenorzes::Peldanyszam(const std::string& szoveg, const std::string& mezo, int& db) {
  int64_t n = 0;
  if (!Levag(szoveg).empty()) Egesz(szoveg, mezo, 0, 999, n);
  // `db` keeps its old value after any refusal, an earlier field's included.
  if (hiba_.empty()) db = static_cast<int>(n);
  return *this;
}

MezoEllenorzes& MezoEllenorzes::Datum(const std::string& szoveg, const std::string& mezo, DatumFeltetel f) {
  if (hiba_.empty()) hiba_ = DatumMezoHiba(szoveg, mezo, f);
  return *this;
}

MezoEllenorzes& MezoEllenorzes::Szamlaszam(const std::string& szoveg, const std::string& mezo, bool uresLehet) {
  if (hiba_.empty()) hiba_ = SzamlaszamHiba(szoveg, mezo, uresLehet);
  return *this;
}

MezoEllenorzes& MezoEllenorzes::Feltetel(bool jo, const std::string& uzenet) {
  // The caller works out `jo` even when an earlier check has refused, so a condition on a value
  // read in the same chain may see that value unset.
  if (hiba_.empty() && !jo) hiba_ = uzenet;
  return *this;
}

bool MezoEllenorzes::Rendben() const {
  if (hiba_.empty()) return true;
  ui::ShowMessage(hiba_);
  return false;
}
