#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

class FajlSzolgaltatasokTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    CopyProgressDisplay().csik = [this](int v) { bars.push_back(v); };
  }
  void TearDown() override {
    CopyProgressDisplay() = {};
    kit::TestEnv::TearDown();
  }
  std::vector<int> bars;
};

TEST_F(FajlSzolgaltatasokTest, SameProgramAndWorkFolderCopiesNothing) {
  MunkaKonyvtar = platform::UpperCase(P);
  kit::WriteBytes(P + "/A.DTA", {1});
  bool ok = true;
  FileHelyire(P + "/A.DTA", ok, false);
  EXPECT_FALSE(ok);
}

TEST_F(FajlSzolgaltatasokTest, LocalCopyOfMissingEmptyAndTwoBlockSources) {
  bool ok = true;
  FileHelyire(EvFajl("NINCS.DTA"), ok, false);
  EXPECT_EQ(kit::FileLength(HelyiEvUtvonal() + "/NINCS.DTA"), 0);

  kit::WriteBytes(EvFajl("URES.DTA"), {});
  FileHelyire(EvFajl("URES.DTA"), ok, false);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(bars.empty() || bars.back() == 0);

  std::vector<uint8_t> big(128000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i);
  kit::WriteBytes(EvFajl("NAGY.DTA"), big);
  bars.clear();
  FileHelyire(EvFajl("NAGY.DTA"), ok, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kit::ReadBytes(HelyiEvUtvonal() + "/NAGY.DTA"), big);
  EXPECT_EQ(bars, (std::vector<int>{0, 50, 100}));
}

namespace {
struct Pecset {
  uint64_t device = 0, inode = 0;
  int64_t size = 0, mtimeNs = 0;
  bool operator==(const Pecset&) const = default;
};
Pecset PecsetJe(const std::string& path) {
  Pecset p;
  EXPECT_EQ(platform::os::PathStamp(path, p.device, p.inode, p.size, p.mtimeNs), 0) << path;
  return p;
}
void IdejeLegyen(const std::string& path, std::filesystem::file_time_type t) {
  std::filesystem::last_write_time(platform::Cp1250ToUtf8(path), t);
}
std::vector<uint8_t> Minta(size_t n, uint8_t mag) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + mag);
  return v;
}
}  // namespace

// Another workstation may rewrite a shared file with the same length inside one timestamp tick:
// only the bytes can tell, in the first block as in the last.
TEST_F(FajlSzolgaltatasokTest, SourceChangedAtTheSameLengthAndTimeIsCopiedAgain) {
  const std::string forras = EvFajl("BERJ05.DTA");
  const std::string masolat = HelyiEvUtvonal() + "/BERJ05.DTA";
  for (size_t hol : {size_t{0}, size_t{127999}}) {
    SCOPED_TRACE(hol);
    std::vector<uint8_t> regi = Minta(128000, 1);
    kit::WriteBytes(forras, regi);
    bool ok = false;
    FileHelyire(forras, ok, false);
    ASSERT_TRUE(ok);
    const auto ido = std::filesystem::last_write_time(platform::Cp1250ToUtf8(forras));
    std::vector<uint8_t> uj = regi;
    uj[hol] ^= 0xFF;
    kit::WriteBytes(forras, uj);
    IdejeLegyen(forras, ido);
    IdejeLegyen(masolat, ido);
    FileHelyire(forras, ok, false);
    EXPECT_TRUE(ok);
    EXPECT_EQ(kit::ReadBytes(masolat), uj);
  }
}

// A copy that already holds the file is not written at all: same inode, same time, no write.
TEST_F(FajlSzolgaltatasokTest, UnchangedSourceLeavesTheCopyAlone) {
  const std::string forras = EvFajl("DOLGOZOK.DTA");
  const std::string masolat = HelyiEvUtvonal() + "/DOLGOZOK.DTA";
  kit::WriteBytes(forras, Minta(150000, 3));
  bool ok = false;
  FileHelyire(forras, ok, false);
  ASSERT_TRUE(ok);
  IdejeLegyen(masolat, std::filesystem::file_time_type{} + std::chrono::hours(24 * 365 * 40));
  const Pecset elotte = PecsetJe(masolat);
  int irasok = 0;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string&) {
    using platform::os::Op;
    if (op == Op::Create || op == Op::Write || op == Op::Rename || op == Op::Truncate || op == Op::Remove) ++irasok;
    return 0;
  });
  bars.clear();
  FileHelyire(forras, ok, false);
  platform::os::ClearFaults();
  EXPECT_TRUE(ok);
  EXPECT_EQ(irasok, 0);
  EXPECT_EQ(PecsetJe(masolat), elotte);
  EXPECT_EQ(bars, (std::vector<int>{0, 43, 85, 100}));
  EXPECT_TRUE(ui::headless::Messages().empty());
}

// Whichever call of the refresh fails, the copy is never a mix of old and new and never the old
// copy standing in for a changed file: it is the whole file (ok) or empty, and no work file is
// left beside it. A source whose length cannot be learnt is not copied as an empty file.
TEST_F(FajlSzolgaltatasokTest, AFailureAnywhereInTheRefreshLeavesTheWholeFileOrAnEmptyCopy) {
  const std::string forras = EvFajl("JOGVISZ.DTA");
  const std::string masolat = HelyiEvUtvonal() + "/JOGVISZ.DTA";
  const std::vector<uint8_t> uj = Minta(130000, 9);
  std::vector<uint8_t> utolsoBlokkban = uj;
  utolsoBlokkban.back() ^= 1;
  struct Case {
    const char* nev;
    std::optional<std::vector<uint8_t>> masolat;  // what the copy holds before (none: no copy)
  };
  const Case cases[] = {
      {"no copy yet", std::nullopt},
      {"copy unchanged", uj},
      {"copy differs in the last block", utolsoBlokkban},
      {"copy of another length", Minta(64000, 9)},
  };
  kit::WriteBytes(forras, uj);
  for (const Case& c : cases) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(c.nev) + ", failed call " + std::to_string(n));
      if (c.masolat) kit::WriteBytes(masolat, *c.masolat);
      else std::filesystem::remove(platform::Cp1250ToUtf8(masolat));
      ui::headless::Reset();
      int hivas = 0;
      platform::os::SetFaultHook([&](platform::os::Op, const std::string&) { return ++hivas == n ? EIO : 0; });
      bool ok = false, megallt = false;
      try {
        FileHelyire(forras, ok, false);
      } catch (const IoError&) {
        megallt = true;
      }
      platform::os::ClearFaults();
      // A folder that cannot be looked at stops the run with the I/O error before the copy is
      // touched: nothing reads the copy after it.
      if (megallt)
        EXPECT_EQ(kit::Exists(masolat) ? std::optional(kit::ReadBytes(masolat)) : std::nullopt, c.masolat);
      else
        EXPECT_EQ(kit::ReadBytes(masolat), ok ? uj : std::vector<uint8_t>{});
      EXPECT_FALSE(kit::Exists(masolat + ".masol~"));
      EXPECT_EQ(kit::ReadBytes(forras), uj);
      if (hivas < n) break;
    }
  }
}

TEST_F(FajlSzolgaltatasokTest, CopyToSamePathInOtherCaseDoesNothing) {
  kit::WriteBytes(W + "/X.DTA", {1, 2});
  bool ok = true;
  FileMasolas(W + "/X.DTA", platform::LowerCase(W + "/X.DTA"), ok, false);
  EXPECT_FALSE(ok);
  EXPECT_EQ(kit::ReadBytes(W + "/X.DTA"), (std::vector<uint8_t>{1, 2}));
}

TEST_F(FajlSzolgaltatasokTest, FailedWriteLeavesNoTruncatedTarget) {
  kit::WriteBytes(W + "/FORRAS.DTA", std::vector<uint8_t>(100000, 7));
  kit::WriteBytes(W + "/CEL.DTA", {5, 5});
  platform::os::FailNthCall(platform::os::Op::Write, 2, ENOSPC);  // the disk fills in the second block
  bool ok = true;
  FileMasolas(W + "/FORRAS.DTA", W + "/CEL.DTA", ok, false);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ui::headless::WasShown("Hiba íráskor"));
  EXPECT_EQ(kit::ReadBytes(W + "/CEL.DTA"), (std::vector<uint8_t>{5, 5}));
  EXPECT_FALSE(kit::Exists(W + "/CEL.DTA.masol~"));

  platform::os::ClearFaults();
  FileMasolas(W + "/FORRAS.DTA", W + "/CEL.DTA", ok, false);
  EXPECT_TRUE(ok);
  EXPECT_EQ(kit::FileLength(W + "/CEL.DTA"), 100000);
}

TEST_F(FajlSzolgaltatasokTest, FolderCheckCreatesMissingComponentsAfterOneQuestion) {
  ui::headless::QueueYes();
  EXPECT_TRUE(KonyvtarEllenorzes(W + "/CEG9/2015/X.DTA", true));
  EXPECT_TRUE(ui::headless::WasShown(W + "/CEG9/2015 könyvtár nem létezik! Létrehozzam?"));
  EXPECT_EQ(ui::headless::Messages(), (std::vector<std::string>{"CEG9 könyvtár létrehozva", "2015 könyvtár létrehozva"}));
  EXPECT_TRUE(kit::Exists(W + "/CEG9/2015"));

  EXPECT_FALSE(KonyvtarEllenorzes(W + "/MAS/X.DTA", false));
  EXPECT_TRUE(ui::headless::WasShown(W + "/MAS könyvtár nem létezik!"));
  ui::headless::QueueNo();
  EXPECT_FALSE(KonyvtarEllenorzes(W + "/MAS/", true));
  EXPECT_FALSE(kit::Exists(W + "/MAS"));

  // A folder that cannot be looked at is no folder missing: the check stops with the I/O error,
  // and nobody is told it is not there or asked to make it.
  ui::headless::ClearLog();
  {
    kit::LookFails nincsValasz(W + "/CEG9/2015");
    EXPECT_THROW(KonyvtarEllenorzes(W + "/CEG9/2015/X.DTA", false), IoError);
    EXPECT_THROW(KonyvtarEllenorzes(W + "/CEG9/2015/Y/X.DTA", true), IoError);
    EXPECT_THROW(MappaTartalma(W + "/CEG9/2015"), IoError);
    EXPECT_THROW(FajlVan(W + "/CEG9/2015"), IoError);
  }
  // Nor is one whose look fails once: the answer of a second look is not put in its place.
  int hibak = 0;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Stat && ut == W + "/CEG9/2015" && hibak++ == 0 ? EIO : 0;
  });
  EXPECT_THROW(KonyvtarEllenorzes(W + "/CEG9/2015/X.DTA", true), IoError);
  platform::os::ClearFaults();
  EXPECT_EQ(hibak, 1);
  EXPECT_TRUE(ui::headless::Log().empty());
  EXPECT_TRUE(MappaLetezik(W + "/CEG9/2015"));
  EXPECT_FALSE(FajlVan(W + "/CEG9/2015"));
  EXPECT_TRUE(MappaTartalma(W + "/NINCS").empty());
}
