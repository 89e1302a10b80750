// The main of every test program: the test framework's own, after the settings that hold for a
// whole test run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Jelszo.h"
#include "platform/Os.h"
#include "ui/Form.h"

int main(int argc, char** argv) {
  // Operator and master passwords are hashed in hundreds of tests; the program's cost is
  // checked by one test of its own.
  platform::OlcsoJelszoKoltsegTesztekhez(true);
  // Tests open windows as a menu item granting every right would: a window opened with no
  // permission writes nothing. The grant reaches a window shown over no other and what opens over
  // it, never past the main window (which passes no permission on), so the start-up's windows run
  // without it; ui::NyitoEngedely(nullptr) drops it for a test's own scope.
  ui::NyitoEngedely mindenJog([] { return true; });
  // The link tests run once more with every folder of a path looked at in turn, as where the
  // kernel cannot refuse a link by itself.
  if (std::getenv("SALVIX_TEST_FOLDER_WALK")) platform::os::UseKernelLinkRefusal(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
