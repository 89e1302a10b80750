#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/OpenForBlock.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace os = platform::os;

class OpenForBlockTest : public kit::TestEnv {};

// A close that fails with EIO while the rights file is read: the error reaches the caller as an
// I/O error naming the file instead of aborting the program from a destructor. Run in a child
// process so that an abort is seen as the failure it is.
TEST_F(OpenForBlockTest, AFailingCloseOfTheRightsFileIsAnErrorNotAnAbort) {
  JLSTnyitas();
  JLSTfile.Close();
  EXPECT_EXIT(
      {
        os::FailNthCall(os::Op::Close, 1, EIO);
        int kod = 0;
        std::string fajl;
        try {
          JogokBeolvasasa();
        } catch (const IoError& e) {
          kod = e.Code();
          fajl = e.Path();
        }
        std::_Exit(kod == iocode::ReadFault && fajl == W + "/JLST.DTA" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// On the way out of an error the close is still made, and a close that fails as well does not
// replace the error that is on its way.
TEST_F(OpenForBlockTest, TheFirstErrorWinsAndTheFileIsClosed) {
  RecordFile f(4);
  f.Assign(W + "/X.DTA");
  f.Rewrite();
  os::SetFaultHook([](os::Op op, const std::string&) { return op == os::Op::Read || op == os::Op::Close ? EIO : 0; });
  try {
    OpenForBlock nyitva(f);
    uint8_t b[4];
    f.ReadRaw(b);
    nyitva.Close();
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.Code(), iocode::ReadFault);
  }
  os::ClearFaults();
  EXPECT_FALSE(f.IsOpen());

  // The normal end reports a failing close.
  f.Open();
  os::FailNthCall(os::Op::Close, 1, ENOSPC);
  OpenForBlock nyitva(f);
  EXPECT_THROW(nyitva.Close(), IoError);
  EXPECT_FALSE(f.IsOpen());
}
