#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/company/Kezelok.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "platform/Encoding.h"
#include "platform/Jelszo.h"
#include "platform/Os.h"
#include "platform/Process.h"

namespace os = platform::os;

namespace {

class MesterJelszoParancs : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    // The program makes its digests at its own cost, which the check must use as well.
    platform::OlcsoJelszoKoltsegTesztekhez(false);
    kit::WriteText(P + "/telepites.txt", "# az iroda beállításai\nlpt1 = /dev/usb/lp0\n");
    // Readable to every user, as a file copied in by hand may be.
    ::chmod(os::ToSystemPath(P + "/telepites.txt").c_str(), 0644);
  }
  void TearDown() override {
    platform::OlcsoJelszoKoltsegTesztekhez(true);
    TestEnv::TearDown();
  }
  // `salvix --mesterjelszo` started in the program folder, the typed lines (Windows-1250 here)
  // arriving as a terminal sends them.
  platform::ProcessResult Futtat(const std::string& gepelt) {
    const std::string vissza = os::CurrentDir();
    EXPECT_EQ(os::ChangeDir(P), 0);
    platform::ProcessResult r = platform::RunProcess({SALVIX_PROGRAM, "--mesterjelszo"}, platform::Cp1250ToUtf8(gepelt));
    EXPECT_EQ(os::ChangeDir(vissza), 0);
    TelepitesiBeallitasokBetoltese();
    return r;
  }
  int32_t Belepve(const std::string& jelszo) {
    Belepes("Rendszergazda", jelszo);
    return BelepesAllapot;
  }
  unsigned Jogok() {
    struct stat st {};
    ::stat(os::ToSystemPath(P + "/telepites.txt").c_str(), &st);
    return st.st_mode & 0777;
  }
};

TEST_F(MesterJelszoParancs, TheSystemOperatorLogsInWithThePasswordSet) {
  const platform::ProcessResult r = Futtat("Titok 2015\nTitok 2015\n");
  ASSERT_TRUE(r.Ok()) << r.output;
  EXPECT_NE(r.output.find(platform::Cp1250ToUtf8("A mesterjelszó beállítva")), std::string::npos);
  EXPECT_EQ(Belepve("Titok 2015"), kRendszerOperator);
  EXPECT_EQ(Belepve("titok 2015"), 0);
  // The administrator's other lines stay; the file, which holds the service code's key, is no
  // longer readable to others.
  EXPECT_EQ(TelepitesiBeallitas("lpt1"), "/dev/usb/lp0");
  EXPECT_EQ(kit::ReadText(P + "/telepites.txt").substr(0, 23), "# az iroda beállításai\n");
  EXPECT_EQ(Jogok(), 0660u);

  // Changing it: the old one no longer opens the system operator's windows; accented letters
  // typed on a UTF-8 terminal are the letters the login window gets.
  ASSERT_TRUE(Futtat("Új kulcsszó\nÚj kulcsszó\n").Ok());
  EXPECT_EQ(Belepve("Titok 2015"), 0);
  EXPECT_EQ(Belepve("Új kulcsszó"), kRendszerOperator);
}

// A master password the code page cannot hold would be stored as question marks, which any such
// password would then match: it is refused and nothing is set.
TEST_F(MesterJelszoParancs, APasswordOutsideTheCodePageIsRefused) {
  const std::string vissza = os::CurrentDir();
  ASSERT_EQ(os::ChangeDir(P), 0);
  const platform::ProcessResult r =
      platform::RunProcess({SALVIX_PROGRAM, "--mesterjelszo"}, "\xD0\xB6\xD0\xB6\xD0\xB6\n\xD0\xB6\xD0\xB6\xD0\xB6\n");
  ASSERT_EQ(os::ChangeDir(vissza), 0);
  TelepitesiBeallitasokBetoltese();
  EXPECT_FALSE(r.Ok());
  EXPECT_NE(r.output.find(platform::Cp1250ToUtf8("olyan karaktert tartalmaz")), std::string::npos) << r.output;
  EXPECT_EQ(TelepitesiBeallitas("mesterjelszo"), "");
  EXPECT_EQ(Belepve("???"), 0);
}

// The administrator's file keeps its line ends as they were, and its owner and group, so the
// group that was let read it (and nobody else) still may; its rights are 660.
TEST_F(MesterJelszoParancs, TheFileKeepsItsLineEndsOwnerAndGroup) {
  const std::string ut = os::ToSystemPath(P + "/telepites.txt");
  if (::geteuid() != 0) GTEST_SKIP() << "giving the file another group needs root";
  const group* daemon = ::getgrnam("daemon");
  ASSERT_NE(daemon, nullptr);
  ASSERT_EQ(::chown(ut.c_str(), 1, daemon->gr_gid), 0);
  struct Eset {
    const char* nev;
    std::string eredeti, elotag, veg;
  } esetek[] = {
      {"LF", "# az iroda beállításai\nlpt1 = /dev/usb/lp0\n", "# az iroda beállításai\nlpt1 = /dev/usb/lp0\n", "\n"},
      {"mixed, last line without an end", "# a\r\nlpt1 = x\nmesterjelszo = regi\r\nlpt2 = y",
       "# a\r\nlpt1 = x\n", "\r\n"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteText(P + "/telepites.txt", e.eredeti);
    ASSERT_EQ(::chown(ut.c_str(), 1, daemon->gr_gid), 0);
    ASSERT_EQ(::chmod(ut.c_str(), 0640), 0);
    const platform::ProcessResult r = Futtat("Titok 2015\nTitok 2015\n");
    ASSERT_TRUE(r.Ok()) << r.output;
    const std::string uj = kit::ReadText(P + "/telepites.txt");
    const std::string sor = "mesterjelszo=" + TelepitesiBeallitas("mesterjelszo") + e.veg;
    if (e.eredeti.find("mesterjelszo") == std::string::npos)
      EXPECT_EQ(uj, e.elotag + sor);
    else
      EXPECT_EQ(uj, e.elotag + sor + "lpt2 = y");
    struct stat st {};
    ASSERT_EQ(::stat(ut.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1u);
    EXPECT_EQ(st.st_gid, daemon->gr_gid);
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    EXPECT_EQ(Belepve("Titok 2015"), kRendszerOperator);
  }
}

TEST_F(MesterJelszoParancs, ARefusedPasswordChangesNothing) {
  ASSERT_TRUE(Futtat("Régi jelszó\nRégi jelszó\n").Ok());
  const std::string elotte = kit::ReadText(P + "/telepites.txt");
  struct Eset {
    const char* nev;
    std::string gepelt, uzenet;
  } esetek[] = {
      {"typed differently", "Titok 2015\nTitok 2016\n", "A két jelszó nem egyezik"},
      {"empty", "\n\n", "nem lehet üres"},
      {"longer than the login takes", std::string(21, 'x') + "\n" + std::string(21, 'x') + "\n", "legfeljebb 20 karakter"},
      {"a blank the login would cut", "Titok \nTitok \n", "elején és végén nem lehet szóköz"},
      {"the input ends after one line", "Titok 2015\n", "Nem kaptam meg kétszer"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const platform::ProcessResult r = Futtat(e.gepelt);
    EXPECT_TRUE(r.started);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find(platform::Cp1250ToUtf8(e.uzenet)), std::string::npos) << r.output;
    EXPECT_EQ(kit::ReadText(P + "/telepites.txt"), elotte);
  }
  EXPECT_EQ(Belepve("Régi jelszó"), kRendszerOperator);
}

// An installation file that cannot be looked at is told on the terminal and left as it is: not
// taken for a missing one (the office's other settings would be lost), nor ended in a crash.
TEST_F(MesterJelszoParancs, AnInstallationFileThatCannotBeLookedAtIsToldAndLeftAlone) {
  const std::string elotte = kit::ReadText(P + "/telepites.txt");
  {
    kit::LookFails nincsValasz(P + "/telepites.txt");
    const std::string vissza = os::CurrentDir();
    ASSERT_EQ(os::ChangeDir(P), 0);
    const platform::ProcessResult r =
        platform::RunProcess({SALVIX_PROGRAM, "--mesterjelszo"}, "Titok 2015\nTitok 2015\n");
    ASSERT_EQ(os::ChangeDir(vissza), 0);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find(platform::Cp1250ToUtf8("A telepites.txt nem olvasható, a mesterjelszó nem változott")),
              std::string::npos)
        << r.output;
  }
  EXPECT_EQ(kit::ReadText(P + "/telepites.txt"), elotte);
}

}  // namespace
