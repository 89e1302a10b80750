#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "core/files/CompanyLock.h"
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
  EXPECT_EQ(FrissHelyiMasolat(P + "/A.DTA"), P + "/A.DTA");
  EXPECT_TRUE(ui::headless::Messages().empty());
}

TEST_F(FajlSzolgaltatasokTest, LocalCopyOfMissingEmptyAndTwoBlockSources) {
  kit::WriteBytes(HelyiEvUtvonal() + "/NINCS.DTA", {1, 2, 3});
  EXPECT_EQ(FrissHelyiMasolat(EvFajl("NINCS.DTA")), EvFajl("NINCS.DTA"));
  EXPECT_EQ(kit::FileLength(HelyiEvUtvonal() + "/NINCS.DTA"), 0);

  kit::WriteBytes(EvFajl("URES.DTA"), {});
  EXPECT_EQ(FrissHelyiMasolat(EvFajl("URES.DTA")), HelyiEvUtvonal() + "/URES.DTA");
  EXPECT_TRUE(bars.empty() || bars.back() == 0);

  std::vector<uint8_t> big(128000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i);
  kit::WriteBytes(EvFajl("NAGY.DTA"), big);
  bars.clear();
  FileHelyire(EvFajl("NAGY.DTA"));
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
    ASSERT_EQ(FrissHelyiMasolat(forras), masolat);
    const auto ido = std::filesystem::last_write_time(platform::Cp1250ToUtf8(forras));
    std::vector<uint8_t> uj = regi;
    uj[hol] ^= 0xFF;
    kit::WriteBytes(forras, uj);
    IdejeLegyen(forras, ido);
    IdejeLegyen(masolat, ido);
    FileHelyire(forras);
    EXPECT_EQ(kit::ReadBytes(masolat), uj);
  }
}

// A copy that already holds the file is not written at all: same inode, same time, no write.
TEST_F(FajlSzolgaltatasokTest, UnchangedSourceLeavesTheCopyAlone) {
  const std::string forras = EvFajl("DOLGOZOK.DTA");
  const std::string masolat = HelyiEvUtvonal() + "/DOLGOZOK.DTA";
  kit::WriteBytes(forras, Minta(150000, 3));
  FileHelyire(forras);
  IdejeLegyen(masolat, std::filesystem::file_time_type{} + std::chrono::hours(24 * 365 * 40));
  const Pecset elotte = PecsetJe(masolat);
  int irasok = 0;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string&) {
    using platform::os::Op;
    if (op == Op::Create || op == Op::Write || op == Op::Rename || op == Op::Truncate || op == Op::Remove) ++irasok;
    return 0;
  });
  bars.clear();
  FileHelyire(forras);
  platform::os::ClearFaults();
  EXPECT_EQ(irasok, 0);
  EXPECT_EQ(PecsetJe(masolat), elotte);
  EXPECT_EQ(bars, (std::vector<int>{0, 43, 85, 100}));
  EXPECT_TRUE(ui::headless::Messages().empty());
}

// Whichever call of the refresh fails, the copy is never a mix of old and new and never the old
// copy standing in for a changed file, and a copy that is not whole is never handed to a reader:
// the refresh gives the whole file, or it stops the work naming the file it could not read (or
// the copy it could not write), the copy emptied; no work file is left beside it.
TEST_F(FajlSzolgaltatasokTest, AFailureAnywhereInTheRefreshGivesTheWholeFileOrStopsNamingIt) {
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
  int megalltak = 0;
  for (const Case& c : cases) {
    for (const bool tartos : {false, true}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(std::string(c.nev) + (tartos ? ", every read failing after call " : ", failed call ") +
                     std::to_string(n));
        if (c.masolat) kit::WriteBytes(masolat, *c.masolat);
        else std::filesystem::remove(platform::Cp1250ToUtf8(masolat));
        ui::headless::Reset();
        int hivas = 0;
        // Lasting: the failed call, and every read after it.
        platform::os::SetFaultHook([&](platform::os::Op op, const std::string&) {
          ++hivas;
          return hivas == n || (tartos && hivas > n && op == platform::os::Op::Read) ? EIO : 0;
        });
        std::string olvasando;
        bool megallt = false, ioHiba = false;
        try {
          olvasando = FrissHelyiMasolat(forras);
        } catch (const OperationCancelled&) {
          megallt = true;
        } catch (const IoError&) {
          ioHiba = true;
        }
        platform::os::ClearFaults();
        for (const std::string& n : platform::os::ListDir(platform::os::DirName(masolat)))
          EXPECT_FALSE(n.ends_with(".masol~")) << n;
        EXPECT_EQ(kit::ReadBytes(forras), uj);
        if (ioHiba) {
          // A folder or the lock that cannot be looked at stops the run with the I/O error
          // before the copy is touched.
          EXPECT_EQ(kit::Exists(masolat) ? std::optional(kit::ReadBytes(masolat)) : std::nullopt, c.masolat);
        } else if (megallt) {
          ++megalltak;
          ASSERT_EQ(ui::headless::Messages().size(), 1u);
          const std::string uzenet = ui::headless::Messages()[0];
          EXPECT_TRUE(uzenet.starts_with("Hiba olvasáskor \"" + forras + "\" (I/O error 100)") ||
                      uzenet.starts_with("Hiba íráskor \"" + masolat + "\" (I/O error 100)"))
              << uzenet;
          EXPECT_NE(uzenet.find("helyi másolata nem készült el, ezért a munka leállt."), std::string::npos);
          EXPECT_EQ(kit::Exists(masolat) ? kit::ReadBytes(masolat) : std::vector<uint8_t>{}, std::vector<uint8_t>{});
        } else {
          EXPECT_EQ(olvasando, masolat);
          EXPECT_EQ(kit::ReadBytes(masolat), uj);
        }
        if (hivas < n) break;
      }
    }
  }
  EXPECT_GT(megalltak, 0);
}

// The reads of the source that a refresh makes (the copy's first block, a later one, the
// comparison with the copy kept) each fail lastingly in turn: the work stops with the reading
// error, naming the file, and never reads an empty copy as the month.
TEST_F(FajlSzolgaltatasokTest, AReadOfTheSourceThatKeepsFailingStopsTheWorkNamingTheFile) {
  const std::string forras = EvFajl("HMID06.DTA");
  const std::string masolat = HelyiEvUtvonal() + "/HMID06.DTA";
  const std::vector<uint8_t> adat = Minta(130000, 4);
  kit::WriteBytes(forras, adat);
  struct Case {
    const char* nev;
    bool masolatVan;  // the copy already holds the file: the first reads compare it
    int elsoHibas;    // the first read of the source that fails; each later one fails too
  };
  const Case cases[] = {
      {"the copy's first read", false, 1},
      {"a later read of the copy", false, 2},
      {"the comparison pass", true, 1},
      {"the comparison pass, a later block", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    if (c.masolatVan) kit::WriteBytes(masolat, adat);
    else std::filesystem::remove(platform::Cp1250ToUtf8(masolat));
    ui::headless::Reset();
    // The source is read through the descriptor opened on it last; the copy's reads (in the
    // comparison) pass.
    int forrasFd = 0, olvasas = 0;
    platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
      if (op == platform::os::Op::Open && ut == forras) forrasFd = 1;
      if (op != platform::os::Op::Read || !forrasFd) return 0;
      // In the comparison every other read is the copy's.
      ++olvasas;
      const int forrasOlvasas = c.masolatVan ? (olvasas + 1) / 2 : olvasas;
      if (c.masolatVan && olvasas % 2 == 0) return 0;
      return forrasOlvasas >= c.elsoHibas ? EIO : 0;
    });
    EXPECT_THROW(FileHelyire(forras), OperationCancelled);
    platform::os::ClearFaults();
    EXPECT_EQ(ui::headless::Messages(),
              (std::vector<std::string>{"Hiba olvasáskor \"" + forras +
                                        "\" (I/O error 100).\nA fájl helyi másolata nem készült el, ezért a munka leállt."}));
    EXPECT_EQ(kit::FileLength(masolat), 0);
  }
}

// A file that is there but cannot be opened (no right to it) is no file missing.
TEST_F(FajlSzolgaltatasokTest, ASourceThatCannotBeOpenedIsNoMissingFile) {
  const std::string forras = EvFajl("DOLGOZOK.DTA");
  kit::WriteBytes(forras, Minta(1144, 1));
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Open && ut == forras ? EACCES : 0;
  });
  EXPECT_THROW(HelyiMasolatKell(forras), OperationCancelled);
  platform::os::ClearFaults();
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_TRUE(ui::headless::Messages()[0].starts_with("Hiba olvasáskor \"" + forras + "\" (I/O error 5)"));
}

TEST_F(FajlSzolgaltatasokTest, CopyToSamePathInOtherCaseDoesNothing) {
  kit::WriteBytes(W + "/X.DTA", {1, 2});
  EXPECT_FALSE(FileMasolas(W + "/X.DTA", platform::LowerCase(W + "/X.DTA"), false));
  EXPECT_EQ(kit::ReadBytes(W + "/X.DTA"), (std::vector<uint8_t>{1, 2}));
}

TEST_F(FajlSzolgaltatasokTest, FailedWriteLeavesNoTruncatedTarget) {
  kit::WriteBytes(W + "/FORRAS.DTA", std::vector<uint8_t>(100000, 7));
  kit::WriteBytes(W + "/CEL.DTA", {5, 5});
  platform::os::FailNthCall(platform::os::Op::Write, 2, ENOSPC);  // the disk fills in the second block
  EXPECT_FALSE(FileMasolas(W + "/FORRAS.DTA", W + "/CEL.DTA", false));
  EXPECT_TRUE(ui::headless::WasShown("Hiba íráskor \"" + W + "/CEL.DTA\" (I/O error 101)"));
  EXPECT_EQ(kit::ReadBytes(W + "/CEL.DTA"), (std::vector<uint8_t>{5, 5}));
  for (const std::string& n : platform::os::ListDir(W)) EXPECT_FALSE(n.ends_with(".masol~")) << n;

  platform::os::ClearFaults();
  EXPECT_TRUE(FileMasolas(W + "/FORRAS.DTA", W + "/CEL.DTA", false));
  EXPECT_EQ(kit::FileLength(W + "/CEL.DTA"), 100000);
}

// A local year folder the operator does not let be made ("Nem") leaves no copy: a run that reads
// only the copy stops naming the file before it reads anything, while a report that reads the
// file itself when there is no copy goes on with the file.
TEST_F(FajlSzolgaltatasokTest, ALocalFolderNotMadeStopsARunThatReadsOnlyTheCopy) {
  const std::string ut = EvFajl("BERJ04.DTA");
  kit::WriteBytes(ut, {1, 2, 3});
  std::filesystem::remove_all(platform::Cp1250ToUtf8(HelyiEvUtvonal()));
  const std::string kerdes = HelyiEvUtvonal() + " könyvtár nem létezik! Létrehozzam?";
  struct Eset {
    const char* mi;
    void (*hivas)(const std::string&);
  } esetek[] = {{"FileHelyire", FileHelyire}, {"HelyiMasolatKell", HelyiMasolatKell}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    ui::headless::Reset();
    ui::headless::QueueNo();
    EXPECT_THROW(e.hivas(ut), OperationCancelled);
    EXPECT_TRUE(ui::headless::WasShown(kerdes));
    EXPECT_TRUE(ui::headless::WasShown("A(z) \"" + ut + "\" fájl helyi másolata nem készült el, ezért a munka leállt."));
    EXPECT_FALSE(kit::Exists(HelyiEvUtvonal()));
  }
  ui::headless::Reset();
  ui::headless::QueueNo();
  EXPECT_EQ(FrissHelyiMasolat(ut), ut);
  EXPECT_TRUE(ui::headless::WasShown(kerdes));
  EXPECT_TRUE(ui::headless::Messages().empty()) << testing::PrintToString(ui::headless::Messages());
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
