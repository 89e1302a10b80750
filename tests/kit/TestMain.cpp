// The main of every test program: the test framework's own, after the settings that hold for a
// whole test run.
#include <gtest/gtest.h>

#include "platform/Jelszo.h"
#include "ui/Form.h"

int main(int argc, char** argv) {
  // Operator and master passwords are hashed in hundreds of tests; the program's cost is
  // checked by one test of its own.
  platform::OlcsoJelszoKoltsegTesztekhez(true);
  // Tests open windows as a menu item granting every right would: a window opened with no
  // permission writes nothing. A test of that opens its window under ui::NyitoEngedely(nullptr).
  ui::NyitoEngedely mindenJog([] { return true; });
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
