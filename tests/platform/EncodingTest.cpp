#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Encoding.h"
#include "platform/KodlapJeloles.h"

TEST(Encoding, LiteralsCompileToWindows1250) {
  std::string s = "ő";
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(static_cast<unsigned char>(s[0]), 0xF5);
  EXPECT_EQ(static_cast<unsigned char>(std::string("Ű")[0]), 0xDB);
}

TEST(Encoding, RoundTripsThroughUtf8AndUtf16) {
  const std::string hu = "Árvíztűrő tükörfúrógép ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP";
  EXPECT_EQ(platform::Utf8ToCp1250(platform::Cp1250ToUtf8(hu)), hu);
  EXPECT_EQ(platform::Utf16ToCp1250(platform::Cp1250ToUtf16(hu)), hu);
  EXPECT_EQ(platform::Cp1250ToUtf8("ő"), "\xC5\x91");  // the UTF-8 bytes of U+0151
  // What the windows show: byte 0xD6 is "Ö", never a bare "O".
  EXPECT_EQ(platform::Cp1250ToUtf16("Ön Ő"), u"\u00D6n \u0150");
  EXPECT_EQ(platform::Cp1250ToUtf8("W/CEG0001/2015/BERJ01.DTA"), "W/CEG0001/2015/BERJ01.DTA");
  EXPECT_EQ(platform::Cp1250ToUtf8("2015/Bérlapok"), "2015/B\xC3\xA9rlapok");
  // Every byte survives, the five undefined ones included.
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(platform::Utf8ToCp1250(platform::Cp1250ToUtf8(all)), all);
  EXPECT_EQ(platform::Utf8ToCp1250("\xE4\xB8\xAD"), "?");  // a character Windows-1250 lacks
}

// What the code page has no place for is kept apart from a question mark typed as one, so that an
// import can refuse it rather than store "?".
TEST(Encoding, AnUnmappableCharacterCanBeMarkedApartFromAQuestionMark) {
  const char kJel = platform::kKodlaponKivul;
  EXPECT_EQ(platform::Utf8ToCp1250("Mu\xC3\xB1oz", kJel), std::string("Mu") + kJel + "oz");  // n with tilde
  EXPECT_EQ(platform::Utf8ToCp1250("\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", kJel), std::string(4, kJel));  // Cyrillic
  EXPECT_EQ(platform::Utf8ToCp1250("Mi? \xC5\x91", kJel), "Mi? ő");
  EXPECT_EQ(platform::Utf8ToCp1250("Mu\xC3\xB1oz"), "Mu?oz");  // without a mark, as before
  // A control byte the text holds is itself, never taken for the mark: an import tells it as a
  // control character.
  EXPECT_EQ(platform::Utf8ToCp1250("Kov\x1A" "cs", kJel), "Kov\x1A" "cs");
  EXPECT_NE(kJel, '\x1A');
}

TEST(Encoding, CaseMappingKnowsAccentedLetters) {
  EXPECT_EQ(platform::UpperCase("árvíztűrő"), "ÁRVÍZTŰRŐ");
  EXPECT_EQ(platform::LowerCase("ÁRVÍZTŰRŐ"), "árvíztűrő");
  EXPECT_TRUE(platform::SameTextNoCase("c:/Munka/ŐSZ.dta", "C:/MUNKA/ősz.DTA"));
  EXPECT_FALSE(platform::SameTextNoCase("a", "ab"));
}

TEST(SourceHygiene, EverySourceFileIsValidUtf8) {
  namespace fs = std::filesystem;
  int checked = 0;
  for (const char* dir : {"platform", "ui", "core", "masterdata", "payroll", "taxexport", "payout",
                          "certificates", "statistics", "maintenance", "app", "tests", "fuzz"}) {
    fs::path root = fs::path(SALVIX_SOURCE_DIR) / dir;
    if (!fs::exists(root)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      auto ext = e.path().extension().string();
      if (ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_TRUE(platform::IsValidUtf8(text)) << e.path();
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}
