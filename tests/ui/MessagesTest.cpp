// What a message box shows of a text: every box stays within the screen whatever a caller hands
// it, and a text that fits is shown as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/Messages.h"

namespace {

size_t Sorok(const std::string& s) { return 1 + static_cast<size_t>(std::count(s.begin(), s.end(), '\n')); }

TEST(DobozSzoveg, AShortTextIsShownAsItIsLineEndsAndAll) {
  ui::headless::Reset();
  const std::string szoveg = "Az alábbi tételeket:\rKiss Anna\r\nNagy Béla\n" + std::string(300, 'x');
  ui::ShowMessage(szoveg);
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_EQ(ui::headless::Messages()[0], szoveg);
}

// A hundred thousand lines: the first ones, how many are left out, and the last ones, where a
// question says what it asks.
TEST(DobozSzoveg, AHundredThousandLinesShowTheirBeginningTheirCountAndTheirEnd) {
  ui::headless::Reset();
  std::string szoveg = "A következő könyvtárak nem léteznek:";
  for (int i = 1; i <= 100000; ++i) szoveg += "\r/munka/ceg" + std::to_string(i);
  szoveg += "\rLétrehozzam?";
  ui::headless::QueueNo();
  EXPECT_FALSE(ui::YesNoDefaultNo(szoveg));
  const std::string& lathato = ui::headless::Log().back().text;
  EXPECT_LE(Sorok(lathato), ui::kDobozSorok);
  EXPECT_EQ(lathato.rfind("A következő könyvtárak nem léteznek:\n/munka/ceg1\n", 0), 0u);
  // 100,002 lines: 34 shown from the top, 5 from the bottom.
  EXPECT_NE(lathato.find("\n/munka/ceg33\n... és további 99963 sor ...\n/munka/ceg99997\n"), std::string::npos);
  const std::string vege = "\n/munka/ceg100000\nLétrehozzam?";
  EXPECT_EQ(lathato.substr(lathato.size() - vege.size()), vege);
}

// A refusal that names a million entries on one line: the beginning of the line and how much is
// left out, never 10 MB of text.
TEST(DobozSzoveg, AnEndlessLineIsCutAndSaysHowMuchIsLeftOut) {
  ui::headless::Reset();
  ui::ShowMessage("Hibás csomag:\r" + std::string(10'000'000, 'N') + "\rA cég adatai nem változtak.");
  const std::string lathato = ui::headless::Messages().at(0);
  EXPECT_EQ(lathato, "Hibás csomag:\n" + std::string(ui::kDobozSorHossz, 'N') + "... (és további " +
                         std::to_string(10'000'000 - ui::kDobozSorHossz) + " karakter)\nA cég adatai nem változtak.");
}

// A paragraph is wrapped by the box, not cut: a restore's question of a few hundred characters
// shows every word; a run no blank breaks, or a paragraph longer than the screen, is cut.
TEST(DobozSzoveg, AParagraphShowsWholeAndOnlyWhatCannotWrapIsCut) {
  std::string bekezdes;
  while (bekezdes.size() < 900) bekezdes += "szó ";
  EXPECT_EQ(ui::DobozbaFero(bekezdes + "\rBiztosan ezt szeretné?"), bekezdes + "\rBiztosan ezt szeretné?");
  const std::string futas = "Fájl: " + std::string(ui::kDobozSorHossz + 50, 'x') + " vége";
  EXPECT_EQ(ui::DobozbaFero(futas), "Fájl: " + std::string(ui::kDobozSorHossz, 'x') + "... (és további 55 karakter)");
  std::string hosszu;
  while (hosszu.size() < ui::kDobozBekezdes + 100) hosszu += "szó ";
  const std::string lathato = ui::DobozbaFero(hosszu + "\rVége");
  EXPECT_EQ(lathato, hosszu.substr(0, ui::kDobozBekezdes) + "... (és további " +
                         std::to_string(hosszu.size() - ui::kDobozBekezdes) + " karakter)\nVége");
}

TEST(DobozSzoveg, AListBuiltForAMessageIsCutWhereItIsBuilt) {
  struct Eset {
    const char* nev;
    size_t db;
    std::string vart;
  } esetek[] = {
      {"none", 0, ""},
      {"as many as fit", 3, "a1, a2, a3"},
      {"one more than fits", 4, "a1, a2, a3, és további 1 fájl"},
      {"a million", 1000000, "a1, a2, a3, és további 999997 fájl"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<std::string> nevek;
    for (size_t i = 1; i <= e.db; ++i) nevek.push_back("a" + std::to_string(i));
    EXPECT_EQ(ui::Felsorolas(nevek, 3, ", ", "fájl"), e.vart);
  }
}

}  // namespace
