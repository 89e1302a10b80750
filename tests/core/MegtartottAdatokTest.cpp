#include <gtest/gtest.h>

#include <memory>

#include "core/files/FajlbolKepzett.h"
#include "core/files/MegtartottAdatok.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

namespace {

class MegtartottAdatokTest : public kit::TestEnv {};

// What is kept of a file is made once while the file stays the same; once kept data is let go it
// is made again from the file, and an object that is gone is no longer on the list.
TEST_F(MegtartottAdatokTest, KeptDataIsMadeAgainAfterItWasLetGo) {
  const std::string ut = W + "/K.DTA";
  kit::WriteBytes(ut, {1, 2, 3});
  FajlbolKepzett<int> kepzett;
  int kepzesek = 0;
  auto kepzes = [&](int& x) { x = ++kepzesek; };
  EXPECT_EQ(kepzett.Aktualis(ut, kepzes), 1);
  EXPECT_EQ(kepzett.Aktualis(ut, kepzes), 1);
  {
    auto rovid = std::make_unique<FajlbolKepzett<int>>();
    rovid->Aktualis(ut, kepzes);
    auto masolat = *rovid;
    EXPECT_EQ(masolat.Aktualis(ut, kepzes), 2);
  }
  // Neither the one destroyed nor its copy is visited any more.
  MegtartottAdatokElengedese();
  EXPECT_EQ(kepzett.Aktualis(ut, kepzes), 3);
  EXPECT_EQ(kepzett.Aktualis(ut, kepzes), 3);
}

TEST_F(MegtartottAdatokTest, FolderListingsAreReadAgainAfterTheyWereLetGo) {
  kit::WriteBytes(W + "/Kis.dta", {1});
  ASSERT_TRUE(platform::os::FileExists(W + "/KIS.DTA"));
  const auto elotte = platform::os::FolderListingsRead();
  ASSERT_TRUE(platform::os::FileExists(W + "/KIS.DTA"));
  EXPECT_EQ(platform::os::FolderListingsRead(), elotte);
  MegtartottAdatokElengedese();
  ASSERT_TRUE(platform::os::FileExists(W + "/KIS.DTA"));
  EXPECT_EQ(platform::os::FolderListingsRead(), elotte + 1);
}

}  // namespace
