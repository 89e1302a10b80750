#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"

namespace {

std::string Bajtok(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s += static_cast<char>(c);
  return s;
}

TEST(Kodlapok, AccentedLettersTo852AndBack) {
  const std::string win = "ÁÉÍÓÖŐÚÜŰáéíóöőúüű";
  const std::string dos = Bajtok({0xB5, 0x90, 0xD6, 0xE0, 0x99, 0x8A, 0xE9, 0x9A, 0xEB,
                                  0xA0, 0x82, 0xA1, 0xA2, 0x94, 0x8B, 0xA3, 0x81, 0xFB});
  EXPECT_EQ(WinbolDOS(win), dos);
  EXPECT_EQ(DOSbolWin(dos), win);
  EXPECT_EQ(WinbolDOS("ő"), "\x8B");  // 139
  EXPECT_EQ(WinbolDOS("Ő"), "\x8A");  // 138
  // Í of 852 is the byte of Windows-1250 Ö: one pass, so it becomes Í and stays Í.
  EXPECT_EQ(DOSbolWin("\xD6"), "Í");
  // Only the eighteen letters change; other letters and control bytes pass as they are.
  EXPECT_EQ(WinbolDOS("Šč x\x1B(s3B"), "Šč x\x1B(s3B");
  EXPECT_EQ(DOSbolWin("\x80\x8E"), "\x80\x8E");
}

// The bank files' conversion carries every Latin-2 letter, not only the Hungarian ones.
TEST(Kodlapok, EveryLatin2LetterHasItsCodePage852Byte) {
  EXPECT_EQ(WinbolDOS852("Ľuboš Dvořák-Mäder Čeněk"),
            "\x95ubo\xE7 Dvo\xFD\xA0k-M\x84" "der \xAC" "en\xD8k");  // Ľ š ř á ä Č ě
  const std::string magyar = "ÁÉÍÓÖŐÚÜŰáéíóöőúüű";
  EXPECT_EQ(WinbolDOS852(magyar), WinbolDOS(magyar));
  // Every letter byte of Windows-1250 has a distinct byte in 852.
  std::string betuk = "\x8A\x8C\x8D\x8E\x8F\x9A\x9C\x9D\x9E\x9F\xA3\xA5\xAA\xAF\xB3\xB9\xBA\xBC\xBE\xBF";
  for (int b = 0xC0; b <= 0xFE; ++b)
    if (b != 0xD7 && b != 0xF7) betuk += static_cast<char>(b);  // × and ÷ are no letters
  std::string ki = WinbolDOS852(betuk);
  for (size_t i = 0; i < betuk.size(); ++i) {
    EXPECT_TRUE(Kodlap852ben(static_cast<unsigned char>(betuk[i]))) << i;
    EXPECT_GE(static_cast<unsigned char>(ki[i]), 0x80) << i;
  }
  std::sort(ki.begin(), ki.end());
  EXPECT_EQ(std::unique(ki.begin(), ki.end()), ki.end());
  // What 852 lacks: the euro sign, typographic quotes and dashes; plain ASCII is always there.
  for (unsigned char c : {0x80, 0x84, 0x93, 0x96, 0x97, 0xA9}) EXPECT_FALSE(Kodlap852ben(c)) << int(c);
  EXPECT_TRUE(Kodlap852ben('A'));
  EXPECT_EQ(WinbolDOS852("\x96"), "\x96");
}

TEST(Kodlapok, CodePage437AndPlainLetters) {
  EXPECT_EQ(WinbolDOS7("ÁÉÍÓÖŐÚÜŰ"), Bajtok({'A', 0x90, 'I', 'O', 0x99, 0x99, 'U', 0x9A, 0x9A}));
  EXPECT_EQ(WinbolDOS7("áéíóöőúüű"), Bajtok({0xA0, 0x82, 'i', 0xA2, 0x94, 0x94, 0xA3, 0x81, 0x81}));
  EXPECT_EQ(EkezetNelkul("Árvíztűrő TÜKÖRFÚRÓGÉP ő"), "Arvizturo TUKORFUROGEP o");
  EXPECT_EQ(EkezetNelkul("Čaba"), "Čaba");
}

TEST(Datumok, AddingDays) {
  struct {
    const char* d;
    int n;
    const char* ki;
  } esetek[] = {
      {"2015.02.28", 1, "2015.03.01"}, {"2016.02.28", 1, "2016.02.29"}, {"2015.12.31", 1, "2016.01.01"},
      {"2015.13.05", 1, "2016.01.06"}, {"15.3.2015", 1, "1980.01.02"},  {"    .  .  ", 3, "0000.00.03"},
      {"2015.03.10", 0, "2015.03.10"}, {"2015.03.10", -5, "2015.03.10"}, {"1899.12.31", 1, "1980.01.02"},
      {"2015.01.01", 365, "2016.01.01"}, {"2015.ab.01", 1, "1980.01.02"},
  };
  for (const auto& e : esetek) EXPECT_EQ(DatumNovel(e.d, e.n), e.ki) << e.d << " + " << e.n;
}

TEST(Datumok, SubtractingDays) {
  struct {
    const char* d;
    int n;
    const char* ki;
  } esetek[] = {
      {"2015.03.01", 1, "2015.02.28"}, {"2015.01.01", 1, "2014.12.31"}, {"2016.03.01", 1, "2016.02.29"},
      {"2015.03.10", 9, "2015.03.01"}, {"x", 1, "1979.12.31"},          {"    .  .  ", 1, "    .  .  "},
  };
  for (const auto& e : esetek) EXPECT_EQ(DatumCsokkent(e.d, e.n), e.ki) << e.d << " - " << e.n;
  std::string r;
  DatumCsokkent("2016.01.01", 365, r);
  EXPECT_EQ(r, "2015.01.01");
}

TEST(Datumok, ElapsedDaysAndDatesOfTheYear) {
  struct {
    const char* tol;
    const char* ig;
    int napok;
  } esetek[] = {
      {"2015.01.01", "2015.12.31", 365}, {"2015.03.10", "2015.03.10", 1}, {"2015.03.10", "2015.03.01", 1},
      {"2014.12.31", "2015.01.05", 0},   {"    .  .  ", "2015.06.30", 1000}, {"2015.06.01", "    .  .  ", 1},
      {"2015.02.27", "2015.03.02", 4},
  };
  for (const auto& e : esetek) EXPECT_EQ(ElteltNapok(e.tol, e.ig), e.napok) << e.tol << " .. " << e.ig;
  // Every day of the year counted from the first and to the last agrees with stepping day by day.
  std::string d = "2015.01.01";
  for (int k = 1; k <= 365; ++k, d = DatumNovel(d, 1)) {
    EXPECT_EQ(ElteltNapok("2015.01.01", d), k) << d;
    EXPECT_EQ(ElteltNapok(d, "2015.12.31"), 366 - k) << d;
  }

  EXPECT_TRUE(DatumEvben("    .  .  "));
  EXPECT_TRUE(DatumEvben("2015.00.00"));
  EXPECT_TRUE(DatumEvben("2015.13.31"));
  EXPECT_FALSE(DatumEvben("2015.14.01"));
  EXPECT_FALSE(DatumEvben("2015.01.32"));
  EXPECT_FALSE(DatumEvben("2016.01.01"));
  EXPECT_FALSE(DatumEvben("2015.1.1"));
  EXPECT_FALSE(DatumEvben("2015-01-01"));
}

TEST(Datumok, DaysOfMonthAndQuarterStart) {
  AdatEv = "2015";
  EXPECT_EQ(HonapNapjai(2), 28);
  EXPECT_EQ(HonapNapjai(4), 30);
  EXPECT_EQ(HonapNapjai(12), 31);
  EXPECT_EQ(HonapNapjai(13), 0);
  EXPECT_EQ(HonapNapjai(0), 0);
  EXPECT_EQ(HoNapszam(2016, 2), 29);
  EXPECT_EQ(HoNapszam(2100, 2), 29);  // every fourth year, as the payroll calendar counts

  struct {
    const char* d;
    const char* ki;
  } negyedev[] = {
      {"2015.01.01", "2014.01.01"}, {"2015.03.31", "2014.01.01"}, {"2015.05.20", "2014.04.01"},
      {"2015.07.01", "2014.07.01"}, {"2015.12.31", "2014.10.01"}, {"2016.01.01", ""},
      {"2014.12.31", ""},           {"    .  .  ", ""},
  };
  for (const auto& e : negyedev) EXPECT_EQ(NegyedevKezdet(e.d), e.ki) << e.d;

  AdatEv = "20x5";
  EXPECT_THROW(HonapNapjai(2), ConversionError);
  AdatEv = "2015";
}

TEST(Datumok, BirthDateFromTaxNumber) {
  EXPECT_EQ(SzulDatumAdoazonbol("8000000000"), "1867.01.01");
  EXPECT_EQ(SzulDatumAdoazonbol("8000010000"), "1867.01.02");
  // Real calendar days: 1900 was no leap year, so a 1980 birthday is not a day off.
  EXPECT_EQ(SzulDatumAdoazonbol("8412720000"), "1980.01.01");
  EXPECT_EQ(SzulDatumAdoazonbol("8abcde0000"), "1867.01.01");
  EXPECT_EQ(SzulDatumAdoazonbol(""), "1867.01.01");
}

class IdoSzovegTest : public kit::TestEnv {};

TEST_F(IdoSzovegTest, TwoDigitsEach) {
  kit::FixToday(2015, 3, 10, 9, 5, 3);
  EXPECT_EQ(IdoSzoveg(), "09:05:03");
}

TEST(TabMezok, FieldsByMode) {
  struct {
    int mod, k, szel;
    std::string sor, ki;
  } esetek[] = {
      {1, 2, 5, "AB\tCDEFGH\tX", "CDEFG"},
      {1, 1, 4, "AB\tCDEFGH\tX", "AB  "},
      {1, 3, 0, "AB\tCDEFGH\tX", "X"},
      {2, 1, 10, "20150314\tx", "2015.03.14"},
      {2, 1, 10, "2015.03.14\tx", "2015.03.14"},
      {2, 1, 10, "15.3.14\tx", "15.3.14   "},
      {3, 3, 6, "a\tb\t1 234", "001234"},
      {3, 1, 0, "12,5%\t", "12,5"},
      {1, 5, 3, "a\tb", "   "},  // beyond the last field
      {3, 5, 3, "a\tb", "000"},
      {9, 2, 3, "a\t b c \td", " b c "},
  };
  for (const auto& e : esetek) EXPECT_EQ(TabMezo(e.mod, e.k, e.szel, e.sor), e.ki) << e.mod << "/" << e.k;
}

}  // namespace

TEST(TipusosDatum, ATypedDateIsACalendarDayOrNamedWithItsField) {
  AdatEv = "2015";
  struct Eset {
    const char* nev;
    const char* szoveg;
    DatumFeltetel f;
    const char* hiba;  // empty: accepted
  } esetek[] = {
      {"a day of the year", "2015.03.31", {true, true}, ""},
      {"leap day of a leap year", "2016.02.29", {}, ""},
      {"30 February", "2015.02.30", {}, "A(z) \"Belépés\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)"},
      {"month 13", "2015.13.01", {}, "A(z) \"Belépés\" mezőben hibás a dátum: \"2015.13.01\" (éééé.hh.nn)"},
      {"zeros", "0000.00.00", {}, "A(z) \"Belépés\" mezőben hibás a dátum: \"0000.00.00\" (éééé.hh.nn)"},
      {"nines", "9999.99.99", {}, "A(z) \"Belépés\" mezőben hibás a dátum: \"9999.99.99\" (éééé.hh.nn)"},
      {"partial", "12  .  .  ", {}, "A(z) \"Belépés\" mezőben hibás a dátum: \"12  .  .  \" (éééé.hh.nn)"},
      {"blank where allowed", "    .  .  ", {}, ""},
      {"blank where required", "    .  .  ", {false, false}, "A(z) \"Belépés\" dátumot meg kell adni!"},
      {"another year where the record is the year's", "2016.03.01", {true, true},
       "A(z) \"Belépés\" dátuma (2016.03.01) nem 2015. évi!"},
      {"another year elsewhere", "2016.03.01", {}, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(DatumMezoHiba(e.szoveg, "Belépés", e.f), e.hiba);
  }
}

// The alphabetical order compares the first bytes of each key at once: texts that agree there,
// differ only after them, only in accents or letter case, are shorter, or are equal must still
// stand as a comparison of the whole texts puts them, equal ones in their original order.
TEST(Nevsor, OrderAgreesWithComparingWholeTexts) {
  const std::vector<std::vector<std::string>> esetek = {
      {"Kovács Béla", "Kovács Ádám", "Kovacs Bela", "KOVÁCS BÉLA", "Kovács Béla"},
      {"Szabóné Kiss Anna", "Szabóné Kiss Ágnes", "Szabóné Kis", "Szabóné", "Szabón", ""},
      {"ABCDEFGH", "ABCDEFGHI", "ABCDEFG", "ABCDEFGH", "abcdefgh", "ABCDEFGh"},
      {"Kovácsné Szabó Anna", "Kovácsné Szabó Ágnes", "Kovácsné Szabó A", "KOVÁCSNÉ SZABÓ Á", "Kovácsné Szabó",
       "Kovacsne Szabo Anna", "Kovácsné Szabó Anna", "Kovácsné Szabó "},
      {"Őry", "Ory", "Öry", "Óry", "Pál", "Ütő", "Vass", "Ute"},
      {std::string("AB\0C", 4), "AB", std::string("AB\0", 3), "ABC"},
      {"   12 Nagy", "    3 Kiss", "  100 Tóth", "   12 Nagy", "    3 Kis"},
      {"\xA7 2", "Z", "\xA7 1", "\xB0", "A\xA7", "AZ", "\xA7"},
  };
  for (const auto& szovegek : esetek) {
    std::vector<size_t> vart(szovegek.size());
    for (size_t i = 0; i < vart.size(); ++i) vart[i] = i;
    std::stable_sort(vart.begin(), vart.end(),
                     [&](size_t a, size_t b) { return NevsorElobb(szovegek[a], szovegek[b]); });
    EXPECT_EQ(NevsorSorrend(szovegek), vart) << szovegek.front();
  }
}
