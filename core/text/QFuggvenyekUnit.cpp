/*
 * Pads and trims texts to fixed widths, reads typed numbers, rounds and prints them with a decimal
 * comma, and spells amounts in words. Widths count bytes. Numbers are read in two ways: SzamErtek
 * and SzovegbolSzam first clean the text with SzamTisztit, which turns what it refuses into "0",
 * while ReadDecimal and ReadWholeNumber return false and leave the caller's value untouched. Both
 * decimal paths end in TizedesVesszosOlvasas. Printed amounts go through Formaz, which builds the
 * digits without a sign, groups them and adds the sign last.
 */
#include "core/text/QFuggvenyekUnit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

ConversionError::ConversionError(const std::string& szoveg)
    : std::runtime_error("'" + szoveg + "' nem érvényes szám") {}

ConversionError::ConversionError(const std::string& szoveg, int64_t min, int64_t max)
    : std::runtime_error("'" + szoveg + "' nem esik " + std::to_string(min) + " és " + std::to_string(max) +
                         " közé") {}

namespace {
constexpr int kRovidSzoveg = 255;  // capacity of the length-prefixed texts the helpers serve

std::string RovidAlak(const std::string& s) { return s.size() > kRovidSzoveg ? s.substr(0, kRovidSzoveg) : s; }

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }
}  // namespace

// --- Padding and trimming ---

std::string BalraIgazit(const std::string& s, int szel) {
  std::string r = RovidAlak(s);
  szel = std::min(szel, kRovidSzoveg);
  // Pads only: a text longer than `szel` keeps its length, up to the 255 limit. BalraIgazitVag is
  // the one that also cuts.
  if (static_cast<int>(r.size()) < szel) r.append(static_cast<size_t>(szel) - r.size(), ' ');
  return r;
}

std::string BalraIgazitVag(const std::string& s, int szel) {
  std::string r = RovidAlak(s);
  szel = std::clamp(szel, 0, kRovidSzoveg);
  size_t eleje = r.find_first_not_of(' ');
  r = eleje == std::string::npos ? std::string() : r.substr(eleje);
  // The resize both cuts and pads: "  alma" gives "alm" for width 3 and "alma  " for width 6.
  r.resize(static_cast<size_t>(szel), ' ');
  return r;
}

// Cuts between words where it can: "piros alma" in width 7 finds the blank at index 5 and gives
// "piros" padded to 7. A first word longer than the width is cut inside.
std::string BalraIgazitSzavanVag(const std::string& s, int szel) {
  const size_t eleje = s.find_first_not_of(' ');
  const std::string t = eleje == std::string::npos ? std::string() : s.substr(eleje);
  if (szel <= 0 || t.size() <= static_cast<size_t>(szel)) return BalraIgazitVag(t, szel);
  // The blank that ends the last word fitting in `szel` (the one right after it counts too).
  const size_t vege = t.rfind(' ', static_cast<size_t>(szel));
  if (vege == std::string::npos || vege == 0) return BalraIgazitVag(t, szel);
  return BalraIgazitVag(t.substr(0, vege), szel);
}

// Never cuts: a text wider than `szel` comes back whole and pushes the rest of its row to the
// right.
std::string JobbraIgazit(const std::string& s, int szel) {
  if (static_cast<int>(s.size()) >= szel) return s;
  return std::string(static_cast<size_t>(szel) - s.size(), ' ') + s;
}

std::string NullaFeltolt(const std::string& s, int szel) {
  if (static_cast<int>(s.size()) >= szel) return s;
  return std::string(static_cast<size_t>(szel) - s.size(), '0') + s;
}

std::string Kozepre(const std::string& s, int szel) {
  // A blank on both sides until it is at least `szel` wide: counted at once, as every page header
  // of a long printout is centred.
  const int hossz = static_cast<int>(s.size());
  if (hossz >= szel) return s;
  // Rounded up, so an odd difference makes the result one wider than `szel`: "abc" in 6 gets two
  // blanks on each side, 7 in all.
  const size_t k = static_cast<size_t>((szel - hossz + 1) / 2);
  std::string r;
  r.reserve(s.size() + 2 * k);
  r.append(k, ' ').append(s).append(k, ' ');
  return r;
}

// Strips spaces only; a TAB or line break at either end stays.
std::string Levag(const std::string& s) {
  size_t eleje = s.find_first_not_of(' ');
  if (eleje == std::string::npos) return {};
  return s.substr(eleje, s.find_last_not_of(' ') - eleje + 1);
}

std::string SzamlaszamKiirva(const std::string& szla) {
  constexpr size_t kMasodikKotojel = 17;
  std::string r = szla;
  // The size test guards the fixed positions 8 and 17. The second hyphen becomes a blank only when
  // nothing follows it, so the text keeps its length; a mask without any digit keeps both hyphens.
  if (r.size() > kMasodikKotojel && r.find_first_of("0123456789") != std::string::npos && r[8] == '-' && r[kMasodikKotojel] == '-' &&
      r.find_first_not_of(' ', kMasodikKotojel + 1) == std::string::npos)
    r[kMasodikKotojel] = ' ';
  return r;
}

std::string JobbLevag(const std::string& s) {
  size_t vege = s.find_last_not_of(' ');
  return vege == std::string::npos ? std::string() : s.substr(0, vege + 1);
}

std::string KarakterIsmetles(unsigned char c, int db) {
  return db <= 0 ? std::string() : std::string(static_cast<size_t>(db), static_cast<char>(c));
}

// --- Typed numbers ---

std::string SzamTisztit(const std::string& s) {
  int pont = 0, vesszo = 0, kotojel = 0;
  std::string r;
  for (char c : s) {
    if (Szamjegy(c)) {
      r += c;
    } else if (c == '.' || c == ',') {
      (c == '.' ? pont : vesszo)++;
      r += ',';
    } else if (c == '-') {
      ++kotojel;
      r += c;
    } else if (c != ' ' && c != '%' && c != '\'') {
      // Any other character spoils the whole text, so "12a" becomes "0" and not "12".
      return "0";
    }
  }
  // Points and commas are counted apart, so "1.234,5" passes as "1,234,5". Where the hyphen stands
  // is not looked at either; TizedesVesszosOlvasas decides that.
  if (pont > 1 || vesszo > 1 || kotojel > 1) return "0";
  if (r.empty() || r == "-" || r == ",") return "0";
  return r;
}

bool SzamE(const std::string& s) {
  if (s.empty()) return false;
  // Tests the characters only, not their order: "-,-" passes too.
  return std::all_of(s.begin(), s.end(), [](char c) { return Szamjegy(c) || c == ',' || c == '-' || c == '.'; });
}

namespace {
// Reads "[-]digits[,digits]" with at least one digit; the whole text must be used. Locale-free,
// so a toolkit that sets the user's locale cannot change how numbers are read.
bool TizedesVesszosOlvasas(const std::string& s, double& ertek) {
  std::string t = s;
  std::replace(t.begin(), t.end(), ',', '.');
  size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  bool vanJegy = false;
  bool vanPont = false;
  for (size_t k = i; k < t.size(); ++k) {
    if (Szamjegy(t[k])) vanJegy = true;
    else if (t[k] == '.' && !vanPont) vanPont = true;
    else return false;
  }
  if (!vanJegy) return false;
  std::string szam = t.substr(i);
  // Both ends are completed for from_chars: ",5" is read as "0.5" and "5," as "5".
  if (szam.front() == '.') szam.insert(szam.begin(), '0');
  if (szam.back() == '.') szam.pop_back();
  double v = 0;
  auto [vege, hiba] = std::from_chars(szam.data(), szam.data() + szam.size(), v, std::chars_format::fixed);
  // Digits too many for a double end here as well, as from_chars reports them out of range.
  if (hiba != std::errc() || vege != szam.data() + szam.size()) return false;
  ertek = i > 0 ? -v : v;
  return true;
}

int32_t ZarojelesSzam(const std::string& s, char nyito, char zaro) {
  size_t a = s.find(nyito);
  size_t b = s.find(zaro);
  // The first opening and the first closing sign count, so "]a[5]" gives -1. Empty brackets give
  // -1 too, because SzamE refuses an empty text.
  if (a == std::string::npos || b == std::string::npos || b < a) return -1;
  std::string resz = s.substr(a + 1, b - a - 1);
  if (!SzamE(resz)) return -1;
  return WholeNumber32(resz);
}
}  // namespace

double SzamErtek(const std::string& s) {
  try {
    // Unreadable text gives 0, so a caller cannot tell it from a typed zero; use ReadDecimal where
    // that matters.
    return SzovegbolSzam(SzamTisztit(s));
  } catch (const std::exception&) {
    return 0;
  }
}

std::string AltalanosSzam(double v) {
  char b[40];
  // Fifteen significant digits hide the binary tail, so 0.1 prints as "0,1". From 1e15 upwards the
  // text takes an exponent.
  std::snprintf(b, sizeof b, "%.15g", v);
  std::string s = b;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

double SzovegbolSzam(const std::string& s) {
  std::string t = s;
  // With the points made commas first, SzamTisztit counts them together, and "1.234,5" becomes "0"
  // and reads as 0. The exception is left for texts it lets through but which are no number, such
  // as "5-".
  std::replace(t.begin(), t.end(), '.', ',');
  t = SzamTisztit(t);
  double v = 0;
  if (!TizedesVesszosOlvasas(t, v)) throw ConversionError(t);
  return v;
}

bool LooksWhole(std::string_view s) {
  // A sign alone is not a number: `i` must still point at a character. ReadWholeNumber relies on
  // this when it looks at s[0].
  size_t i = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
  return i < s.size() && std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(), Szamjegy);
}

bool ReadWholeNumber(std::string_view s, int64_t min, int64_t max, int64_t& ertek) {
  if (!LooksWhole(s)) return false;
  // from_chars reads a minus itself but no plus.
  const char* eleje = s.data() + (s[0] == '+' ? 1 : 0);
  int64_t v = 0;
  auto [vege, hiba] = std::from_chars(eleje, s.data() + s.size(), v);
  // A number beyond int64_t is caught by `hiba`, one merely outside the bounds by the comparisons.
  if (hiba != std::errc() || vege != s.data() + s.size() || v < min || v > max) return false;
  ertek = v;
  return true;
}

int64_t WholeNumber(std::string_view s, int64_t min, int64_t max) {
  int64_t v = 0;
  if (ReadWholeNumber(s, min, max, v)) return v;
  // Digits that failed can only be out of range, so they get the message with the bounds; "12a"
  // gets the other one.
  if (LooksWhole(s)) throw ConversionError(std::string(s), min, max);
  throw ConversionError(std::string(s));
}

bool ReadDecimal(std::string_view s, double min, double max, double& ertek, bool uresNulla) {
  std::string t;
  for (char c : s)
    if (c != ' ' && c != '\'') t += c;
  // One percent sign at the end is dropped, so "12'500 %" reads as 12500; one anywhere else is
  // refused further down.
  if (!t.empty() && t.back() == '%') t.pop_back();
  if (t.empty()) {
    // An empty field counts as zero only if zero itself lies within the bounds.
    if (!uresNulla || min > 0 || max < 0) return false;
    ertek = 0;
    return true;
  }
  // TizedesVesszosOlvasas takes one comma or one point; a second separator, a letter or an
  // exponent ("1e30") is no amount a clerk types.
  if (t.front() == '+') t.erase(t.begin());
  double v = 0;
  if (!TizedesVesszosOlvasas(t, v) || !std::isfinite(v)) return false;
  if (v == 0) v = 0;  // no "-0"
  if (v < min || v > max) return false;
  ertek = v;
  return true;
}

std::string SzamMezoHiba(const std::string& mezo, double min, double max) {
  // Bounds grouped as the program shows amounts, so that a clerk reads 999'999'999 at a glance.
  auto hatar = [](double v) { return v == std::floor(v) ? SzamTagol(0, '\'', v) : AltalanosSzam(v); };
  return "A(z) \"" + mezo + "\" mezőbe " + hatar(min) + " és " + hatar(max) + " közötti számot írjon!";
}

int32_t SzogletesSzam(const std::string& s) { return ZarojelesSzam(s, '[', ']'); }
int32_t KapcsosSzam(const std::string& s) { return ZarojelesSzam(s, '{', '}'); }

// --- Rounding ---

double Kerekit(int tizedes, double ertek) {
  if (!std::isfinite(ertek)) return ertek;
  // Beyond 15 decimals a double has nothing left to round.
  if (tizedes > 15) return ertek;
  tizedes = std::max(tizedes, 0);
  double szorzo = std::pow(10.0, tizedes);
  // Halves round away from zero. The small addition makes up for values stored just under a half:
  // 1.005 * 100 comes out below 100.5 and would give 1.00, with it the result is 1.01.
  double m = std::floor((std::fabs(ertek) + 0.000001) * szorzo + 0.5) / szorzo;
  if (m == 0) return 0.0;  // no "-0" to print
  return ertek < 0 ? -m : m;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, unlike Kerekit.
int64_t KerekitParosra(double ertek) {
  double r = std::nearbyint(ertek);  // default rounding mode: to nearest, ties to even
  // Written as a negation so that NaN, which fails every comparison, is caught here too. Casting a
  // value outside int64_t would be undefined.
  if (!(r > -9.2e18)) return INT64_MIN;
  if (!(r < 9.2e18)) return INT64_MAX;
  return static_cast<int64_t>(r);
}

// --- Number formats ---

namespace {
// |v| in fixed-point notation with `d` decimals and a point, independent of the locale.
std::string FixPontos(double v, int d) {
  // The limit keeps the text inside `buf`: at most 309 digits before the point and 300 after it.
  d = std::clamp(d, 0, 300);
  // On the stack: every amount of every printout comes through here.
  char buf[300 + 400];
  auto [vege, hiba] = std::to_chars(buf, buf + d + 400, std::fabs(v), std::chars_format::fixed, d);
  if (hiba != std::errc()) return "0";
  return std::string(buf, vege);
}

// Inserts `c` between groups of three digits before the decimal comma.
std::string Tagolas(const std::string& s, char c) {
  std::string r = s;
  size_t p = r.find(',');
  if (p == std::string::npos) p = r.size();
  // Works from the right, so an insertion never shifts a place still to come: "1234567,5" becomes
  // "1234'567,5", then "1'234'567,5". The text must have no sign, or "-123" would become "-'123".
  while (p > 3) {
    p -= 3;
    r.insert(p, 1, c);
  }
  return r;
}

// A value that prints as nothing but zeros carries no sign ("-0,00" would be read as a debt).
bool CsupaNulla(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == '0' || c == '.' || c == ','; });
}

// The same number with and without separators, so that SzamFormaz can choose by width.
struct Formazott {
  std::string tagolt;
  std::string tagolatlan;
};

Formazott Formaz(int tizedes, char elvalaszto, double ertek) {
  // Rounds the exact binary value, not as Kerekit does: 1.005 with two decimals prints "1,00".
  // Call Kerekit first where halves must go up.
  std::string fix = FixPontos(ertek, tizedes);
  bool negativ = ertek < 0 && !CsupaNulla(fix);
  // The decimal comma goes in before grouping, so a point chosen as separator stays a separator.
  std::replace(fix.begin(), fix.end(), '.', ',');
  Formazott f{Tagolas(fix, elvalaszto), fix};
  if (negativ) {
    f.tagolt.insert(0, 1, '-');
    f.tagolatlan.insert(0, 1, '-');
  }
  return f;
}
}  // namespace

std::string SzamFormaz(int szel, int tizedes, double ertek) {
  Formazott f = Formaz(tizedes, '\'', ertek);
  // Separators are given up before digits are: 1234567 in width 7 prints as "1234567", not
  // "1'234'567". If even that is too wide, it overruns the column uncut.
  if (static_cast<int>(f.tagolt.size()) > szel) return JobbraIgazit(f.tagolatlan, szel);
  return JobbraIgazit(f.tagolt, szel);
}

std::string SzamFormazNulla(int szel, int tizedes, double ertek) {
  // Only an exact zero becomes blanks; 0.001 without decimals still prints "0".
  if (ertek == 0) return BalraIgazit(" ", szel);
  return SzamFormaz(szel, tizedes, ertek);
}

std::string SzamTagol(int tizedes, char elvalaszto, double ertek) {
  return Formaz(tizedes, elvalaszto, ertek).tagolt;
}

// --- Amount in words ---

std::string EgyesSzo(int j) {
  static const char* const szavak[] = {"egy", "kettő", "három", "négy", "öt", "hat", "hét", "nyolc", "kilenc"};
  return j >= 1 && j <= 9 ? szavak[j - 1] : "";
}

// CsoportSzoval compares against "tiz" and "husz", so those two spellings must change in both
// places together.
std::string TizesSzo(int j) {
  static const char* const szavak[] = {"tiz",    "husz",   "harminc",  "negyven",  "ötven",
                                       "hatvan", "hetven", "nyolcvan", "kilencven"};
  return j >= 1 && j <= 9 ? szavak[j - 1] : "";
}

std::string SzazasSzo(int j) {
  static const char* const szavak[] = {"egyszáz",  "kettőszáz", "háromszáz", "négyszáz",  "ötszáz",
                                       "hatszáz", "hétszáz",   "nyolcszáz", "kilencszáz"};
  return j >= 1 && j <= 9 ? szavak[j - 1] : "";
}

namespace {
std::string CsoportSzoval(int64_t g) {
  int egyes = static_cast<int>(g % 10);
  std::string tizes = TizesSzo(static_cast<int>((g / 10) % 10));
  // Ten and twenty take their joining form only before a unit: 20 is "husz", 25 is "huszonöt".
  if (egyes != 0) {
    if (tizes == "tiz") tizes = "tizen";
    else if (tizes == "husz") tizes = "huszon";
  }
  int szazas = g / 100 <= 9 ? static_cast<int>(g / 100) : 0;  // a group above 999 has no hundreds word
  return SzazasSzo(szazas) + tizes + EgyesSzo(egyes);
}
}  // namespace

std::string BetuvelIras(double osszeg) {
  int64_t n = KerekitParosra(std::fabs(osszeg));
  // After fabs, a negative `n` can only be the INT64_MIN that KerekitParosra returns for NaN.
  if (n < 0) n = INT64_MAX;
  // 1234567 splits into 0, 1, 234 and 567. Only the first group can exceed 999.
  const int64_t csoportok[] = {n / 1000000000, (n / 1000000) % 1000, (n / 1000) % 1000, n % 1000};
  const char* const utotag[] = {"milliárd", "millió", "ezer", ""};
  std::string r;
  for (int i = 0; i < 4; ++i) {
    // A zero group leaves neither word nor hyphen: 1000005 gives "Egymillió-öt Forint".
    if (csoportok[i] == 0) continue;
    if (i > 0 && !r.empty()) r += '-';
    r += CsoportSzoval(csoportok[i]) + utotag[i];
  }
  r += " Forint";
  if (r[0] >= 'a' && r[0] <= 'z') r[0] = static_cast<char>(r[0] - 'a' + 'A');
  // Tests the rounded amount, so -0.3 gets no minus word.
  if (osszeg < 0 && n != 0) r = "mínusz " + r;
  return r;
}

std::vector<std::string> SzovegSorai(const std::string& szoveg) {
  std::vector<std::string> sorok;
  std::string sor;
  for (size_t i = 0; i < szoveg.size(); ++i) {
    const char c = szoveg[i];
    if (c == '\r' || c == '\n') {
      sorok.push_back(sor);
      sor.clear();
      // CR LF counts as one break, a lone CR or LF as one each. Empty lines in between are kept:
      // "a\r\n\r\nb" gives "a", "" and "b".
      if (c == '\r' && i + 1 < szoveg.size() && szoveg[i + 1] == '\n') ++i;
    } else {
      sor += c;
    }
  }
  // A break at the very end adds no empty line after it.
  if (!sor.empty()) sorok.push_back(sor);
  return sorok;
}

// `hanyadik` counts from 0: in "10 20 30" number 1 is 20. A missing word, one that is no whole
// number or one beyond 32 bits gives -1, the same as a "-1" standing in the list.
int32_t ListaSorSzama(std::string_view sor, int hanyadik) {
  size_t i = 0;
  for (int n = 0;; ++n) {
    while (i < sor.size() && sor[i] == ' ') ++i;
    const size_t tol = i;
    while (i < sor.size() && sor[i] != ' ') ++i;
    // Past the end of `sor` the words are empty, but `n` still climbs to `hanyadik`, so the loop
    // ends there with -1.
    if (n < hanyadik) continue;
    int64_t ertek = 0;
    if (tol == i || !ReadWholeNumber(sor.substr(tol, i - tol), INT32_MIN, INT32_MAX, ertek)) return -1;
    return static_cast<int32_t>(ertek);
  }
}
