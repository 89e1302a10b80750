/*
 * Checks the functions that pad, trim, parse, round and format texts and numbers, by comparing
 * their results with fixed tables. Rows that need different functions carry the call itself and go
 * through one checking helper; tests of a single function loop over a small table of inputs. The
 * parsing tests go from lenient readers, which turn bad text into 0, to strict ones, which refuse
 * it. Nothing is shared between the tests, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/text/QFuggvenyekUnit.h"

namespace {

struct SzovegEset {
  const char* nev;
  std::function<std::string()> hivas;
  std::string vart;
};

void Ellenoriz(const std::vector<SzovegEset>& esetek) {
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(e.hivas(), e.vart);
  }
}

TEST(Szovegigazitas, PaddingTrimmingAndRules) {
  // Asked for width 10, BalraIgazit keeps a longer text but cuts it to 255 characters. Capturing
  // by reference works because the closures run before this test returns.
  const std::string hosszu(300, 'x');
  // Widths count letters, accented ones as one: "Egészségügyi" has 12, so width 16 adds 4 blanks.
  // Centring puts the same number of blanks on both sides, rounded up: "AB" in 5 leaves 3, so 2 go
  // on each side and the result is 6 long.
  Ellenoriz({
      {"left pads", [] { return BalraIgazit("ABC", 5); }, "ABC  "},
      {"left keeps a longer text", [] { return BalraIgazit("ABCDEF", 5); }, "ABCDEF"},
      {"left works on 255 characters", [&] { return BalraIgazit(hosszu, 10); }, std::string(255, 'x')},
      {"left width capped at 255", [] { return BalraIgazit("", 300); }, std::string(255, ' ')},
      {"left-cut drops leading blanks and cuts", [] { return BalraIgazitVag("  ABCDEF", 5); }, "ABCDE"},
      {"left-cut pads", [] { return BalraIgazitVag(" AB", 4); }, "AB  "},
      {"left-cut of blanks", [] { return BalraIgazitVag("   ", 2); }, "  "},
      {"word cut keeps whole words", [] { return BalraIgazitSzavanVag("Egészségügyi hozzájárulás", 16); },
       "Egészségügyi    "},
      {"word cut: the blank right after the width", [] { return BalraIgazitSzavanVag("alma körte", 4); }, "alma"},
      {"word cut of a short text only pads", [] { return BalraIgazitSzavanVag(" alma", 6); }, "alma  "},
      {"word cut of one long word cuts it", [] { return BalraIgazitSzavanVag("Szociálishozzájárulás", 8); },
       "Szociáli"},
      {"right pads in front", [] { return JobbraIgazit("12", 5); }, "   12"},
      {"right keeps a longer text", [] { return JobbraIgazit("123456", 3); }, "123456"},
      {"zero fill", [] { return NullaFeltolt("7", 2); }, "07"},
      {"zero fill keeps longer", [] { return NullaFeltolt("123", 2); }, "123"},
      {"centre may end one longer", [] { return Kozepre("AB", 5); }, "  AB  "},
      {"centre", [] { return Kozepre("ABC", 5); }, " ABC "},
      {"centre of nothing", [] { return Kozepre("", 3); }, "    "},
      {"centre keeps a longer text", [] { return Kozepre("ABCDEF", 4); }, "ABCDEF"},
      {"trim only blanks", [] { return Levag("  a b\t "); }, "a b\t"},
      {"trim all blanks", [] { return Levag("   "); }, ""},
      {"trim right", [] { return JobbLevag("  ab  "); }, "  ab"},
      {"repeat", [] { return KarakterIsmetles('-', 3); }, "---"},
      {"repeat none", [] { return KarakterIsmetles('-', -1); }, ""},
  });
  EXPECT_EQ(KarakterIsmetles(27, 161), std::string(161, '\x1B'));
}

// The hyphen of an empty third group goes, the width stays; anything else is shown as stored.
TEST(Szovegigazitas, AccountNumbersAsListsShowThem) {
  // The hyphen turns into a blank, so 26 characters in give 26 out and 18 give 18. One digit in
  // the third group is enough to keep it, and when all three groups are blank both hyphens stay.
  Ellenoriz({
      {"16 digits", [] { return SzamlaszamKiirva("10032000-06055912-        "); }, "10032000-06055912         "},
      {"16 digits trimmed", [] { return SzamlaszamKiirva("10032000-06055912-"); }, "10032000-06055912 "},
      {"24 digits", [] { return SzamlaszamKiirva("11773016-11111111-00000099"); }, "11773016-11111111-00000099"},
      {"a third group begun", [] { return SzamlaszamKiirva("10032000-06055912-1       "); },
       "10032000-06055912-1       "},
      {"no account", [] { return SzamlaszamKiirva("        -        -        "); }, "        -        -        "},
      {"not an account", [] { return SzamlaszamKiirva("HU12-3456"); }, "HU12-3456"},
  });
}

// Cleaning drops blanks, apostrophes and the percent sign and turns a point into a comma; what is
// still no number becomes "0". A hyphen between digits passes unchanged, so "12-3" is not caught
// here.
TEST(Szamszoveg, CleaningTypedNumbers) {
  struct {
    const char* be;
    const char* ki;
  } esetek[] = {
      {"1 234,50 %", "1234,50"}, {"12.5", "12,5"}, {"1.2.3", "0"}, {"12a", "0"},    {"", "0"},
      {"-", "0"},                {",", "0"},       {"1'000", "1000"}, {"--1", "0"},
      {"-12", "-12"},            {"12-3", "12-3"},
  };
  for (const auto& e : esetek) EXPECT_EQ(SzamTisztit(e.be), e.ki) << "'" << e.be << "'";

  EXPECT_FALSE(SzamE(""));
  EXPECT_TRUE(SzamE("12,5"));
  EXPECT_TRUE(SzamE("-1.2"));
  EXPECT_FALSE(SzamE("12 5"));
}

TEST(Szamszoveg, ReadingNumbersAndBracketedCodes) {
  EXPECT_DOUBLE_EQ(SzovegbolSzam("1 234,5"), 1234.5);
  EXPECT_DOUBLE_EQ(SzovegbolSzam("12.25"), 12.25);
  EXPECT_DOUBLE_EQ(SzovegbolSzam("-3"), -3);
  EXPECT_DOUBLE_EQ(SzovegbolSzam("abc"), 0);  // invalid texts read as 0
  // An inner hyphen is an exception to reading bad text as 0: cleaning lets it through, as "12-3"
  // shows above, and this text throws.
  EXPECT_THROW(SzovegbolSzam("1-2"), ConversionError);

  // -1 means that no number in brackets was found. That covers brackets in the wrong order, a
  // blank after the opening one and a negative number, so a caller cannot tell "[-1]" from no
  // brackets.
  EXPECT_EQ(SzogletesSzam("ABC [17]"), 17);
  EXPECT_EQ(SzogletesSzam("nincs"), -1);
  EXPECT_EQ(SzogletesSzam("[ 17]"), -1);
  EXPECT_EQ(SzogletesSzam("]17["), -1);
  EXPECT_EQ(SzogletesSzam("x[-1]"), -1);
  EXPECT_EQ(KapcsosSzam("Bér {205} [3]"), 205);
  EXPECT_THROW(SzogletesSzam("[1,5]"), ConversionError);
  EXPECT_THROW(KapcsosSzam("{1-2}"), ConversionError);
  // A record number too big for its 4 bytes is refused, not wrapped round.
  EXPECT_THROW(SzogletesSzam("[99999999999]"), ConversionError);
}

TEST(Szamszoveg, CheckedWholeNumbersRefuseWhatDoesNotFit) {
  struct Eset {
    const char* nev;
    const char* szoveg;
    bool jo;
    int64_t ertek;
  };
  // Twenty digits exceed even the 64-bit maximum of 9223372036854775807, so comparing a finished
  // value with the bounds is not enough: overflow has to be noticed while reading.
  const Eset esetek[] = {
      {"plain", "56", true, 56},
      {"signs", "-12", true, -12},
      {"plus", "+7", true, 7},
      {"leading zeros", "0007", true, 7},
      {"int32 top", "2147483647", true, 2147483647},
      {"int32 bottom", "-2147483648", true, INT32_MIN},
      {"one over", "2147483648", false, 0},
      {"eleven digits", "99999999999", false, 0},
      {"twenty digits", "12345678901234567890", false, 0},
      {"empty", "", false, 0},
      {"sign only", "-", false, 0},
      {"blank inside", "1 2", false, 0},
      {"decimal comma", "1,5", false, 0},
      {"letters", "12a", false, 0},
      {"two signs", "--1", false, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // A value no row expects, so the check below also shows that a refused text leaves the output
    // as it was.
    int64_t v = -99;
    EXPECT_EQ(ReadWholeNumber(e.szoveg, INT32_MIN, INT32_MAX, v), e.jo);
    EXPECT_EQ(v, e.jo ? e.ertek : -99);
    if (e.jo) EXPECT_EQ(WholeNumber32(e.szoveg), e.ertek);
    else EXPECT_THROW(WholeNumber32(e.szoveg), ConversionError);
  }
  // The messages are the program's own, never the library's.
  try {
    WholeNumber("99999999999", 0, 9999);
    ADD_FAILURE();
  } catch (const ConversionError& h) {
    EXPECT_STREQ(h.what(), "'99999999999' nem esik 0 és 9999 közé");
  }
  try {
    WholeNumber("12x", 0, 9999);
    ADD_FAILURE();
  } catch (const ConversionError& h) {
    EXPECT_STREQ(h.what(), "'12x' nem érvényes szám");
  }
}

TEST(Kerekites, MoneyHalvesAwayFromZeroPlainHalvesToEven) {
  // 1.005 is stored slightly below its written value and 0.4999996 lies below a half, yet both
  // round up, so a small shortfall must be allowed for; 2.4 at 0 decimals still goes down to 2.
  struct {
    int tizedes;
    double be, ki;
  } penz[] = {
      {0, 2.5, 3},   {0, -2.5, -3},     {2, 1.005, 1.01}, {0, 2.4, 2}, {0, 0.4999996, 1},
      {2, -1.005, -1.01}, {1, 0.25, 0.3}, {0, 1234567.5, 1234568},    {3, 2.0, 2.0},
  };
  for (const auto& e : penz) EXPECT_DOUBLE_EQ(Kerekit(e.tizedes, e.be), e.ki) << e.tizedes << " " << e.be;
  // Minus zero compares equal to zero, so the sign bit has to be looked at directly.
  EXPECT_FALSE(std::signbit(Kerekit(0, -0.2)));  // no negative zero to print as "-0"

  EXPECT_EQ(KerekitParosra(2.5), 2);
  EXPECT_EQ(KerekitParosra(3.5), 4);
  EXPECT_EQ(KerekitParosra(-2.5), -2);
  EXPECT_EQ(KerekitParosra(2.6), 3);
}

TEST(Szamformatum, GroupingWidthsAndFallback) {
  // Arguments are width, decimals, value. 1234567 grouped takes 9 characters: width 12 adds 3
  // blanks, width 8 drops the grouping and pads the 7 digits by one, and width 6 returns all 7
  // digits uncut. The sign follows the rounded value, so -0.001 with 2 decimals shows no minus.
  Ellenoriz({
      {"grouped and padded", [] { return SzamFormaz(12, 0, 1234567); }, "   1'234'567"},
      {"negative with decimals", [] { return SzamFormaz(10, 2, -1234.5); }, " -1'234,50"},
      {"too wide: ungrouped, longer", [] { return SzamFormaz(6, 0, 1234567); }, "1234567"},
      {"too wide: ungrouped fits", [] { return SzamFormaz(8, 0, 1234567); }, " 1234567"},
      {"width 0: ungrouped", [] { return SzamFormaz(0, 0, 123456); }, "123456"},
      {"six digits", [] { return SzamFormaz(7, 0, 123456); }, "123'456"},
      {"below a thousand", [] { return SzamFormaz(5, 1, 999.94); }, "999,9"},
      {"small negative", [] { return SzamFormaz(4, 0, -5); }, "  -5"},
      {"rounds to zero: no sign", [] { return SzamFormaz(5, 2, -0.001); }, " 0,00"},
      {"decimals grouped only before comma", [] { return SzamFormaz(10, 4, 1234.5678); }, "1'234,5678"},
      {"zero as blanks", [] { return SzamFormazNulla(8, 0, 0); }, "        "},
      {"zero width 0 gives one blank", [] { return SzamFormazNulla(0, 2, 0); }, " "},
      {"non-zero as usual", [] { return SzamFormazNulla(6, 0, 1500); }, " 1'500"},
      {"own separator", [] { return SzamTagol(0, ' ', 1234567); }, "1 234 567"},
      {"own separator negative", [] { return SzamTagol(2, '.', -1234567.891); }, "-1.234.567,89"},
  });
  std::string r;
  SzamFormaz(12, 0, r, 1234567);
  EXPECT_EQ(r, "   1'234'567");
}

TEST(BetuvelIras, AmountsInHungarianWords) {
  // Groups of three digits are joined by hyphens and empty groups are left out: 1000001 is
  // millions plus units, with no thousands between. Fractions are rounded with halves to even
  // before wording, so 2.5 reads as two and 3.5 as four.
  struct {
    double osszeg;
    const char* szoveg;
  } esetek[] = {
      {1234567, "Egymillió-kettőszázharmincnégyezer-ötszázhatvanhét Forint"},
      {1000, "Egyezer Forint"},
      {1000001, "Egymillió-egy Forint"},
      {2000000000, "Kettőmilliárd Forint"},
      {5000, "ötezer Forint"},
      {21, "Huszonegy Forint"},
      {-15, "mínusz Tizenöt Forint"},
      {2.5, "Kettő Forint"},
      {3.5, "Négy Forint"},
      {0, " Forint"},
      {12, "Tizenkettő Forint"},
      {10, "Tiz Forint"},
      {30, "Harminc Forint"},
      {100, "Egyszáz Forint"},
      {1000000, "Egymillió Forint"},
      {1002003004, "Egymilliárd-kettőmillió-háromezer-négy Forint"},
  };
  for (const auto& e : esetek) EXPECT_EQ(BetuvelIras(e.osszeg), e.szoveg) << e.osszeg;
}

}  // namespace

// The strict reader takes grouping marks and one decimal sign, but refuses a doubtful text as a
// whole instead of reading it as 0. Empty text counts as 0 unless the caller forbids it.
TEST(TipusosSzamok, DecimalReaderTakesOnlyWhatAClerkMeans) {
  struct Eset {
    const char* nev;
    const char* szoveg;
    bool jo;
    double ertek;
  } esetek[] = {
      {"plain", "250000", true, 250000},
      {"decimal comma", "1,5", true, 1.5},
      {"decimal point", "1.5", true, 1.5},
      {"shown grouping", "250'000,00", true, 250000},
      {"blank grouping", "1 000", true, 1000},
      {"percent sign", "12,5 %", true, 12.5},
      {"empty is nothing", "", true, 0},
      {"letters after", "12a", false, 0},
      {"letter O for zero", "O", false, 0},
      {"O in the middle", "5 OOO", false, 0},
      {"two separators", "4.100,5", false, 0},
      {"exponent", "1e30", false, 0},
      {"negative", "-5", false, 0},
      {"beyond the field", "99999999999", false, 0},
      {"lone comma", ",", false, 0},
      {"hyphen inside", "1-2", false, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    double v = -99;
    EXPECT_EQ(ReadDecimal(e.szoveg, 0, kMaxOsszeg, v), e.jo);
    EXPECT_EQ(v, e.jo ? e.ertek : -99);
  }
  double v = 0;
  // A minus sign is accepted when the bounds allow it: "-5" was refused above because the lower
  // bound was 0.
  EXPECT_TRUE(ReadDecimal("-5", -100, 100, v));
  EXPECT_EQ(v, -5);
  // The last argument, false here, forbids empty text; on the next line empty is allowed but its
  // value 0 lies below the bound 1.
  EXPECT_FALSE(ReadDecimal("", 0, 100, v, false));
  EXPECT_FALSE(ReadDecimal("", 1, 100, v));
  EXPECT_EQ(SzamMezoHiba("Érték", 0, 100), "A(z) \"Érték\" mezőbe 0 és 100 közötti számot írjon!");
}
