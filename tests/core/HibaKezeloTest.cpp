/*
 * Checks how an error's message becomes the text shown to the user, and what happens to the action
 * that raised it. HibaKezeloSzoveg picks the text: known errors get their own explanation, others
 * a request to report them with a location. HibaKezeloTelepites puts this behind ui::Dispatch and
 * must be called before the tests that raise real errors; the messages shown are then read back
 * from ui::headless, which is reset first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/runtime/HibaKezelo.h"
#include "core/files/IoError.h"
#include "kit/TestEnv.h"
#include "ui/Form.h"
#include "ui/Messages.h"

TEST(HibaKezelo, ClassifiesByMessageIgnoringBlanksAndCase) {
  struct Case {
    const char* name;
    const char* message;
    const char* shown;
  } cases[] = {
      {"drive", "I/O error 21", "I/O error 21: Nem létező meghajtó, vagy útvonal. Adjon meg másikat!"},
      {"drive, small letters and blanks", "i/o  error 2 1", "I/O error 21: Nem létező meghajtó, vagy útvonal. Adjon meg másikat!"},
      {"network", "I/O error 32",
       "Hálózati hozzáférési hiba (I/O error 32). Valószínűleg újra kell indítani a számítógépet. Amennyiben ez nem segít, lehetséges, hogy a server gépet is."},
      {"socket", "Socket Error # 10061",
       "Hiba történt az internetes kommunikációban. Lehetséges, hogy a tűzfal vagy a vírusirtó program beállításai nem megfelelőek. Beszéljen a rendszergazdájával."},
      {"a link in a file's place", "I/O error 151: A fájl helyén egy hivatkozás (link) áll \"W/CEG/BERJ04.DTA\"",
       "I/O error 151: A fájl helyén egy hivatkozás (link) áll \"W/CEG/BERJ04.DTA\""},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The address is passed in but appears in none of these texts; only the request for a report
    // shows it.
    EXPECT_EQ(HibaKezeloSzoveg(c.message, 0x1234ABCD), c.shown);
  }
}

// A folder standing where the company's lock file (or any file) should be is told as the error
// says it, never as a fault of the program to report.
TEST(HibaKezelo, AFolderInAFilesPlaceIsToldAsItIs) {
  const IoError e = IoError::MappaAFajlHelyen("W/CEG/SALVIX.LCK");
  EXPECT_EQ(HibaKezeloSzoveg(e.what(), 0x1234ABCD), e.what());
}

TEST(HibaKezelo, OtherErrorsAskForAReportWithLocationAndMessage) {
  // The address is written as eight hexadecimal digits, with the leading zeros kept.
  EXPECT_EQ(HibaKezeloSzoveg("'abc' is not a valid integer value", 0x0041A2F0),
            "Hiba történt. Kérem, írja fel pontosan, mit csinált éppen és az alábbi üzentetet, majd jelezze "
            "e-mailben a forgalmazónak!\nCím: \"0041A2F0\" Üzenet: \"'abc' is not a valid integer value\"");
}

TEST(HibaKezelo, DispatchedErrorEndsTheActionAndTheProgramGoesOn) {
  ui::headless::Reset();
  HibaKezeloTelepites();
  bool after = false;
  EXPECT_FALSE(ui::Dispatch([&] {
    throw IoError(32, "/x/y");
    after = true;
  }));
  EXPECT_FALSE(after);
  EXPECT_TRUE(ui::headless::WasShownContaining("(I/O error 32)"));
  // The next action runs normally, and the count of one below shows that it brought no message of
  // its own.
  EXPECT_TRUE(ui::Dispatch([] {}));
  EXPECT_EQ(ui::headless::Messages().size(), 1u);
}

namespace {
// Both buttons throw the same type with the same text, so only the place of the throw can make the
// reported locations differ.
class THibasForm : public ui::Form {
 public:
  THibasForm() : ui::Form("THibasForm") {
    Egyik.OnClick = [] { throw std::runtime_error("hiba"); };
    Masik.OnClick = [] { throw std::runtime_error("hiba"); };
  }
  ui::Button Egyik{*this, "Egyik", "Egyik"};
  ui::Button Masik{*this, "Masik", "Masik"};
};
}  // namespace

// The same kind of error raised by two different buttons: the "Cím" tells them apart, and the
// same button always gives the same one.
TEST(HibaKezelo, LocationOfAnyOtherErrorNamesTheActionThatRaisedIt) {
  ui::headless::Reset();
  HibaKezeloTelepites();
  THibasForm f;
  // Takes the location from the newest message, as the clicks below add to the list without a
  // reset. The marker is six characters long and the eight digits follow it; with no message or no
  // marker the result is empty.
  auto cim = [] {
    const auto uzenetek = ui::headless::Messages();
    if (uzenetek.empty()) return std::string();
    const std::string m = uzenetek.back();
    size_t a = m.find("Cím: \"");
    return a == std::string::npos ? std::string() : m.substr(a + 6, 8);
  };
  ui::input::Click(f.Egyik);
  const std::string egyik = cim();
  ui::input::Click(f.Masik);
  const std::string masik = cim();
  ui::input::Click(f.Egyik);
  // Without this check, a location missing from both clicks on Egyik would pass the last
  // comparison as two equal empty texts.
  EXPECT_EQ(egyik.size(), 8u);
  EXPECT_NE(egyik, masik);
  EXPECT_EQ(cim(), egyik);
}
