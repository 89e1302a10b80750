#include <gtest/gtest.h>
#include <utime.h>

#include <cerrno>

#include "core/settings/AdatVerzio.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

void Mtime(const std::string& path, long long unixSeconds) {
  utimbuf t{static_cast<time_t>(unixSeconds), static_cast<time_t>(unixSeconds)};
  ASSERT_EQ(::utime(platform::os::ToSystemPath(path).c_str(), &t), 0);
}

class AdatVerzioTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    ProgramDatum = "2015.03.01";
  }
  std::string CegDver() { return EvFajl("DVER2015.DTA"); }
};

TEST_F(AdatVerzioTest, VersionTextIsNumberPointMonthDay) {
  ProgramDatum = "2017.01.20";
  EXPECT_EQ(VerzioSzoveg(), "5.16.0120");
  ProgramDatum = "0000.00.00";
  EXPECT_EQ(VerzioSzoveg(), "5.16.0000");
}

TEST_F(AdatVerzioTest, OlderCompanyDataIsOfferedOnceAndMovedForwardAtOnce) {
  kit::WriteText(CegDver(), "5.16.0120\r\n");
  EXPECT_TRUE(DVERellenorzes(true));
  EXPECT_EQ(AutoFrisFejlec, "Frissítés 5.16.0120 verzióról 5.16.0301 verzióra.");
  EXPECT_EQ(kit::ReadText(CegDver()), "5.16.0301\r\n");
  // The second opening by the same program offers nothing.
  EXPECT_FALSE(DVERellenorzes(true));
  EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(AdatVerzioTest, NewerCompanyDataIsKeptAndToldAbout) {
  kit::WriteText(CegDver(), "5.16.0420\r\n");
  EXPECT_FALSE(DVERellenorzes(true));
  EXPECT_EQ(kit::ReadText(CegDver()), "5.16.0420\r\n");
  EXPECT_TRUE(ui::headless::WasShown(
      "A hálózatban magasabb verziójú program van telepítve (5.16.0420)!\nKérjük, Ön is telepítse fel a frissebbet!"));
}

TEST_F(AdatVerzioTest, MissingFileCountsAsEmptyVersionAndQuietCheckOnlyStamps) {
  EXPECT_FALSE(DVERellenorzes(false));
  EXPECT_EQ(kit::ReadText(CegDver()), "5.16.0301\r\n");
  EXPECT_EQ(AutoFrisFejlec, "Frissítés 0.00.0000 verzióról 5.16.0301 verzióra.");
  EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(AdatVerzioTest, CentralStampReportsAChange) {
  EXPECT_TRUE(KozpontiDVERfrissites());
  EXPECT_EQ(kit::ReadText(W + "/DVER2015.DTA"), "5.16.0301\r\n");
  EXPECT_FALSE(KozpontiDVERfrissites());
}

TEST_F(AdatVerzioTest, UnreachableYearFolderEndsInAnIoError) {
  CegKonyvtar = "NINCSILYEN";
  EXPECT_THROW(DVERellenorzes(true), IoError);
}

class AdatFileFrissitesTest : public AdatVerzioTest {};

TEST_F(AdatFileFrissitesTest, OnlyNewerFilesUnlessEveryFileIsAsked) {
  kit::WriteText(W + "/DVER2015.DTA", "5.16.0301\r\n");  // W already has this version's files
  kit::WriteText(P + "/FEORTABL.DTA", "P");
  kit::WriteText(W + "/FEORTABL.DTA", "W");
  Mtime(P + "/FEORTABL.DTA", 1420070400);
  Mtime(W + "/FEORTABL.DTA", 1420070400 + 86400);
  ReferenciaFajlokFrissitese(false);
  EXPECT_EQ(kit::ReadText(W + "/FEORTABL.DTA"), "W");
  ReferenciaFajlokFrissitese(true);
  EXPECT_EQ(kit::ReadText(W + "/FEORTABL.DTA"), "P");
}

TEST_F(AdatFileFrissitesTest, AnotherVersionInWCopiesNewerAndMissingFilesInOrder) {
  kit::WriteText(W + "/DVER2015.DTA", "5.16.0120\r\n");
  kit::WriteText(P + "/KONT2015.DTA", "kont");
  kit::WriteText(P + "/BT01" "2015.DTA", "bt01");
  kit::WriteText(P + "/BT34" "2015.DTA", "bt34");
  kit::WriteText(P + "/FEORTABL.DTA", "uj");
  kit::WriteText(W + "/FEORTABL.DTA", "regi");
  Mtime(P + "/FEORTABL.DTA", 1420070400 + 86400);
  Mtime(W + "/FEORTABL.DTA", 1420070400);
  std::vector<std::string> lattam;
  FrissitesKijelzes().fajlNev = [&](const std::string& s) { lattam.push_back(s); };
  ReferenciaFajlokFrissitese(false);
  FrissitesKijelzes() = {};
  EXPECT_EQ(kit::ReadText(W + "/KONT2015.DTA"), "kont");
  EXPECT_EQ(kit::ReadText(W + "/BT012015.DTA"), "bt01");
  EXPECT_EQ(kit::ReadText(W + "/BT342015.DTA"), "bt34");
  EXPECT_EQ(kit::ReadText(W + "/FEORTABL.DTA"), "uj");
  EXPECT_FALSE(kit::Exists(W + "/ADATLAP2015.DEF"));  // missing in P: skipped silently
  EXPECT_TRUE(ui::headless::Log().empty());
  EXPECT_EQ(kit::ReadText(W + "/DVER2015.DTA"), "5.16.0301\r\n");
  ASSERT_EQ(lattam.size(), 39u);
  EXPECT_EQ(lattam.front(), W + "/ADATLAP2015.DEF");
  EXPECT_EQ(lattam[3], W + "/BT002015.DTA");
  EXPECT_EQ(lattam[37], W + "/BT342015.DTA");
  EXPECT_EQ(lattam.back(), "");
}

TEST_F(AdatFileFrissitesTest, ProgramFolderAsWorkCopiesNothingAndLeavesTheStampAlone) {
  UseProgramFolderAsWork();
  kit::WriteText(P + "/FEORTABL.DTA", "P");
  ReferenciaFajlokFrissitese(true);
  EXPECT_FALSE(kit::Exists(P + "/DVER2015.DTA"));
}

TEST_F(AdatFileFrissitesTest, FailedCopyIsToldAndTheRefreshGoesOn) {
  kit::WriteText(P + "/FEORTABL.DTA", "P");
  kit::WriteText(P + "/KONT2015.DTA", "K");
  platform::os::SetFaultHook([](platform::os::Op op, const std::string& path) {
    return op == platform::os::Op::Create && path.find("/W/FEORTABL") != std::string::npos ? EACCES : 0;
  });
  ReferenciaFajlokFrissitese(true);
  platform::os::ClearFaults();
  EXPECT_TRUE(ui::headless::WasShown("Nem tudom másolni \"" + P + "/FEORTABL.DTA\" fájlt a \"" + W +
                                     "/FEORTABL.DTA\" helyre!"));
  EXPECT_EQ(kit::ReadText(W + "/KONT2015.DTA"), "K");
}

// A reference file that cannot be looked at is a failed copy, not a missing one: it is told, the
// refresh goes on with the other files and the working folder keeps its old stamp, so that the
// next start copies again. Taken for missing, the shipped file would be left out for good.
TEST_F(AdatFileFrissitesTest, AFileThatCannotBeLookedAtIsAFailedCopy) {
  for (const std::string& nemValaszol : {P + "/FEORTABL.DTA", W + "/FEORTABL.DTA"}) {
    SCOPED_TRACE(nemValaszol);
    ui::headless::ClearLog();
    kit::WriteText(W + "/DVER2015.DTA", "5.16.0120\r\n");
    kit::WriteText(P + "/FEORTABL.DTA", "uj");
    kit::WriteText(W + "/FEORTABL.DTA", "regi");
    kit::WriteText(P + "/KONT2015.DTA", "kont");
    {
      kit::LookFails nincsValasz(nemValaszol);
      ReferenciaFajlokFrissitese(true);
    }
    EXPECT_TRUE(ui::headless::WasShown("Nem tudom másolni \"" + P + "/FEORTABL.DTA\" fájlt a \"" + W +
                                       "/FEORTABL.DTA\" helyre!"));
    EXPECT_EQ(kit::ReadText(W + "/FEORTABL.DTA"), "regi");
    EXPECT_EQ(kit::ReadText(W + "/KONT2015.DTA"), "kont");
    EXPECT_EQ(kit::ReadText(W + "/DVER2015.DTA"), "5.16.0120\r\n");
  }
}

// A refresh stopped by any failing or torn call leaves each reference file of the working folder
// old or new, never half, and the version stamp behind while any is old: the next start copies
// again and ends with every file new.
TEST_F(AdatFileFrissitesTest, RefreshFaultSweep) {
  kit::WriteText(W + "/DVER2015.DTA", "5.16.0120\r\n");
  for (const char* nev : {"/FEORTABL.DTA", "/KONT2015.DTA", "/BT012015.DTA"}) {
    kit::WriteText(P + nev, std::string("uj ") + nev);
    kit::WriteText(W + nev, "regi");
    Mtime(P + nev, 1420070400 + 86400);
    Mtime(W + nev, 1420070400);
  }
  kit::FaultSweep s{"refresh", {W}, {"SALVIX.LCK", CegUtvonal()}, [] { ReferenciaFajlokFrissitese(false); },
                    [] { ReferenciaFajlokFrissitese(false); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 10);
}

}  // namespace
