#pragma once
// General functions used by every window, list and report: fixed-width text columns, typed
// numbers, money rounding, number formats and amounts in words. All texts are Windows-1250
// bytes; none of these functions keeps state.
//
// The rest of the general functions live in neighbour files, each included where it is used:
//   core/text/KodlapokDatumok.h  code pages, date texts, TAB-separated fields
//   core/text/Munkafuzet.h       reading a spreadsheet workbook into "munka.txt"
//   core/runtime/Hozzaferes.h    Yes/No confirmation, update markers, service access code
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>
#include <string_view>

// A text that had to be a number and is not ("1-2", "1,5" where a whole number belongs).
// Left to the program-wide error handler, which shows its text.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const std::string& szoveg);
  // A whole number that does not fit the bounds it is read into.
  ConversionError(const std::string& szoveg, int64_t min, int64_t max);
};

// --- Padding and trimming (blank is byte 32) ---

// The text followed by blanks up to `szel`; a longer text comes back unchanged. Works on at most
// 255 characters, like the record fields it is made for.
std::string BalraIgazit(const std::string& s, int szel);
// Leading blanks removed, cut to `szel`, padded to `szel`: always exactly `szel` long.
std::string BalraIgazitVag(const std::string& s, int szel);
// As BalraIgazitVag, but a text too long for `szel` is cut after its last whole word that fits
// (mid-word only when its first word alone is longer).
std::string BalraIgazitSzavanVag(const std::string& s, int szel);
// Blanks before the text until it is at least `szel` long.
std::string JobbraIgazit(const std::string& s, int szel);
// Zeros before the text until it is at least `szel` long.
std::string NullaFeltolt(const std::string& s, int szel);
// One blank at each end, repeatedly, while shorter than `szel` (may end one longer).
std::string Kozepre(const std::string& s, int szel);
// Leading and trailing blanks removed.
std::string Levag(const std::string& s);
// Trailing blanks removed.
std::string JobbLevag(const std::string& s);
// `db` copies of byte `c`; empty for 0 or less.
std::string KarakterIsmetles(unsigned char c, int db);
// An account number as lists, questions and papers show it. The field keeps three groups
// "8-8-8"; a 16-digit account leaves the third blank, and its hyphen would stand alone at the end
// ("10032000-06055912-"): it becomes a blank, so the text keeps its width and columns stay put.
std::string SzamlaszamKiirva(const std::string& szla);

// --- Typed numbers ---

// Cleans a typed number into a text with decimal comma: blanks, "%" and apostrophes dropped,
// points become commas; anything else, or a doubled point, comma or hyphen, gives "0".
std::string SzamTisztit(const std::string& s);
// Not empty, and only digits, commas, hyphens and points.
bool SzamE(const std::string& s);
// The value of a typed number (points read as decimal commas). Throws ConversionError when the
// cleaned text is still no number ("1-2").
double SzovegbolSzam(const std::string& s);
// A typed amount of a data sheet: cleaned by SzamTisztit, and 0 when it is still no number.
double SzamErtek(const std::string& s);
// A number in the shortest general form with a decimal comma ("100", "12,5"), as data sheets
// show amounts and percentages.
std::string AltalanosSzam(double v);
// The whole number between the first "[" and the first "]"; -1 when that part is missing or not
// number-like. Throws ConversionError for a number-like part that is not whole ("1,5").
int32_t SzogletesSzam(const std::string& s);
// The same between "{" and "}".
int32_t KapcsosSzam(const std::string& s);

// The lines of a text read whole from a file, whichever line end it uses (CR LF, LF or CR); no
// empty line after a final line end.
std::vector<std::string> SzovegSorai(const std::string& szoveg);

// The one checked reader of whole numbers, for every typed or read number of the program: an
// optional sign and digits, nothing else, and a value within [`min`, `max`]. False leaves
// `ertek` alone, so a caller can refuse the input before it writes anything.
// An optional sign and at least one digit, nothing else: a whole number, though maybe too big.
bool LooksWhole(std::string_view s);
bool ReadWholeNumber(std::string_view s, int64_t min, int64_t max, int64_t& ertek);
// The same, throwing ConversionError with a Hungarian text that says what is wrong: "'x' nem
// érvényes szám", or the bounds when the number does not fit them.
int64_t WholeNumber(std::string_view s, int64_t min, int64_t max);
inline int32_t WholeNumber32(std::string_view s) { return static_cast<int32_t>(WholeNumber(s, INT32_MIN, INT32_MAX)); }
// The `hanyadik`-th (from 0) of the blank-separated numbers a list line starts with; -1 when that
// part is no number. A list pads each code to its column but never cuts it, so a code wider than
// its column runs on and shifts the rest of the line: read by blanks, employee 12345 is never
// taken for employee 1234.
int32_t ListaSorSzama(std::string_view sor, int hanyadik);

// The one checked reader of typed amounts and percentages: an optional minus, digits (blanks and
// apostrophes may group them, as the program shows amounts), at most one decimal comma or point,
// and an optional "%" at the end; nothing else, and a value within [`min`, `max`]. An empty text
// is 0 when `uresNulla`, else refused. False leaves `ertek` alone.
bool ReadDecimal(std::string_view s, double min, double max, double& ertek, bool uresNulla = true);
// The message refusing what was typed into the field named `mezo`, giving its bounds.
std::string SzamMezoHiba(const std::string& mezo, double min, double max);
// Bounds of typed money: a forint amount of one person's month, and a percentage.
inline constexpr double kMaxOsszeg = 999999999.0;
inline constexpr double kMaxSzazalek = 100.0;

// --- Rounding ---

// Money rounding: halves away from zero (a millionth is added to the magnitude first, so 1.005
// gives 1.01 at two decimals). Every amount of the payroll goes through this one.
double Kerekit(int tizedes, double ertek);
// Plain rounding to a whole number, exact halves to the even number (2.5 -> 2, 3.5 -> 4). Not for
// money: the amount in words and the preview zoom use it.
int64_t KerekitParosra(double ertek);

// --- Number formats: decimal comma, apostrophe between thousands ---

// `ertek` with `tizedes` decimals, grouped, right-aligned to `szel`; when the grouped text does
// not fit, the ungrouped one (which may still be longer than `szel`).
std::string SzamFormaz(int szel, int tizedes, double ertek);
inline void SzamFormaz(int szel, int tizedes, std::string& eredmeny, double ertek) {
  eredmeny = SzamFormaz(szel, tizedes, ertek);
}
// As SzamFormaz, but exactly 0 gives `szel` blanks (one blank for width 0).
std::string SzamFormazNulla(int szel, int tizedes, double ertek);
inline void SzamFormazNulla(int szel, int tizedes, std::string& eredmeny, double ertek) {
  eredmeny = SzamFormazNulla(szel, tizedes, ertek);
}
// `ertek` with `tizedes` decimals and `elvalaszto` between groups of three digits, not padded.
std::string SzamTagol(int tizedes, char elvalaszto, double ertek);
inline void SzamTagol(int tizedes, char elvalaszto, std::string& eredmeny, double ertek) {
  eredmeny = SzamTagol(tizedes, elvalaszto, ertek);
}

// --- Amount in words ---

// "Egymillió-kettőszázharmincnégyezer-ötszázhatvanhét Forint"; negative amounts get "mínusz ".
std::string BetuvelIras(double osszeg);
inline void BetuvelIras(std::string& eredmeny, double osszeg) { eredmeny = BetuvelIras(osszeg); }
std::string EgyesSzo(int szamjegy);   // 1..9: "egy".."kilenc"
std::string TizesSzo(int szamjegy);   // 1..9: "tiz".."kilencven"
std::string SzazasSzo(int szamjegy);  // 1..9: "egyszáz".."kilencszáz"
