#include <gtest/gtest.h>

#include <string>

#include "core/files/TextFile.h"
#include "kit/FaultSweep.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace {

class TextFileSetTest : public kit::TestEnv {
 protected:
  void Keszlet(const std::string& valtozat) {
    TextFileSet s;
    for (const char* nev : {"A.TXT", "B.TXT", "C.TXT"})
      s.Add(W + "/OUT/" + nev, [=](TextFile& f) { f.WriteLn(std::string(nev) + " " + valtozat); });
    s.Commit();
  }
};

// Two files replacing old versions and one new: whichever call fails or write tears, the folder
// holds the old versions (and not the new file) or the whole new set, and no work file.
TEST_F(TextFileSetTest, ASetGoesInWholeOrNotAtAll) {
  ASSERT_EQ(platform::os::MakeDir(W + "/OUT"), 0);
  kit::WriteText(W + "/OUT/A.TXT", "A régi\r\n");
  kit::WriteText(W + "/OUT/B.TXT", "B régi\r\n");
  // An old version kept aside whose removal fails once the set is in stays behind as a work
  // file ("*.regi~"): no file of the set, and the next set of that name replaces it.
  kit::FaultSweep s{"text file set", {W + "/OUT"}, {"*.regi~"}, [&] { Keszlet("új"); }, {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 10);
}

// A file added twice gets what was added last, as writing it twice would leave it.
TEST_F(TextFileSetTest, APathAddedTwiceKeepsTheLaterContent) {
  TextFileSet s;
  s.Add(W + "/X.TXT", [](TextFile& f) { f.WriteLn("első"); });
  s.Add(W + "/Y.TXT", [](TextFile& f) { f.WriteLn("y"); });
  s.Add(W + "/X.TXT", [](TextFile& f) { f.WriteLn("második"); });
  s.Commit();
  EXPECT_EQ(kit::ReadText(W + "/X.TXT"), "második\r\n");
  EXPECT_EQ(kit::ReadText(W + "/Y.TXT"), "y\r\n");
  EXPECT_FALSE(kit::Exists(W + "/X.TXT.uj~"));
}

}  // namespace
