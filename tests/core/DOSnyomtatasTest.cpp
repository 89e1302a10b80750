#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "core/print/NyomtUnit.h"
#include "core/print/DOSnyomtatas.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

namespace {

const std::string ESC = "\x1B";

class DOSnyomtatasTest : public kit::TestEnv {
 protected:
  // Sends `nyomtatas` as the print file to the file output and returns what was written.
  std::string Kuldes(const std::string& nyomtatas, NyersBeallitas b = {}) {
    kit::WriteText(NyomtatFajlNev(), nyomtatas);
    EXPECT_TRUE(NyersNyomtatas(b, 2));
    return kit::ReadText(NyersFajlNev());
  }
  void Portok(const std::string& sorok) {
    kit::WriteText(P + "/telepites.txt", sorok);
    TelepitesiBeallitasokBetoltese();
  }
};

TEST_F(DOSnyomtatasTest, CommandStringsOfBothLanguages) {
  struct Case {
    const char* name;
    std::string be;
    NyersNyelv nyelv;
    std::string ki;
  };
  const Case cases[] = {
      {"HP bold", "X\x01Y\x02\r\n", NyersNyelv::HP, "X" + ESC + "(s4BY" + ESC + "(s0B\r\n"},
      {"EPSON bold", "X\x01Y\x02\r\n", NyersNyelv::Epson, "X" + ESC + "EY" + ESC + "F\r\n"},
      {"HP sizes", "\x03\x04\x06\x07\x08\x09", NyersNyelv::HP,
       ESC + "(s18H" + ESC + "&k0S" + ESC + "&k4S" + ESC + "&k0S" + ESC + "(s5H" + ESC + "(s10H\r\n"},
      {"EPSON sizes", "\x03\x04\x06\x07\x08\x09", NyersNyelv::Epson,
       "\x0F\x12" + ESC + "M" + ESC + "P" + ESC + "W1" + ESC + "W0\r\n"},
      {"page break keeps the header on its line", "\x07\x0C" "Fej\r\n", NyersNyelv::HP,
       ESC + "&k0S\x0C" "Fej\r\n"},
      {"box drawing leaves an empty line", "\x1E\x1B\x1B\x1B\x16\r\n\x14" "a\x14\r\n", NyersNyelv::HP, "\r\na\r\n"},
      {"meaningless bytes vanish", std::string("a\x05\x0B\x00" "b", 5), NyersNyelv::HP, "ab\r\n"},
      {"font-size escape is sent as text", "\\\\FONTSIZE=08\\ x\r\n", NyersNyelv::Epson, "\\\\FONTSIZE=08\\ x\r\n"},
      {"last line without line end", "a\r\nb", NyersNyelv::HP, "a\r\nb\r\n"},
      {"empty print file", "", NyersNyelv::HP, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NyersBeallitas b;
    b.nyelv = c.nyelv;
    EXPECT_EQ(Kuldes(c.be, b), c.ki);
  }
}

TEST_F(DOSnyomtatasTest, AccentedLettersGoToTheChosenDosCodePage) {
  const std::string betuk = "ÁÉÍÓÖŐÚÜŰáéíóöőúüű";
  EXPECT_EQ(Kuldes(betuk + "\r\n"),
            "\xB5\x90\xD6\xE0\x99\x8A\xE9\x9A\xEB\xA0\x82\xA1\xA2\x94\x8B\xA3\x81\xFB\r\n");
  NyersBeallitas b;
  b.kodlap437 = true;
  EXPECT_EQ(Kuldes(betuk + "\r\n", b), "A\x90IO\x99\x99U\x9A\x9A\xA0\x82i\xA2\x94\x94\xA3\x81\x81\r\n");
}

TEST_F(DOSnyomtatasTest, SinglePageEndsWithTheFormFeedThatClosedIt) {
  const std::string nyomtatas = "egy\r\n\x07\x0C" "ketto fej\r\nketto\r\n\x07\x0C" "harom\r\n";
  NyersBeallitas b;
  b.egyOldal = true;
  b.oldal = 2;
  EXPECT_EQ(Kuldes(nyomtatas, b), "ketto fej\r\nketto\r\n" + ESC + "&k0S\x0C");
  b.oldal = 3;
  EXPECT_EQ(Kuldes(nyomtatas, b), "harom\r\n");
  b.oldal = 1;
  EXPECT_EQ(Kuldes(nyomtatas, b), "egy\r\n" + ESC + "&k0S\x0C");
  b.egyOldal = false;
  EXPECT_EQ(Kuldes(nyomtatas, b), "egy\r\n" + ESC + "&k0S\x0C" "ketto fej\r\nketto\r\n" + ESC + "&k0S\x0C" "harom\r\n");
}

TEST_F(DOSnyomtatasTest, PortsComeFromTheWorkstationSettings) {
  EXPECT_EQ(NyersPortCel(0), "/dev/lp0");
  EXPECT_EQ(NyersPortCel(1), "/dev/lp1");
  Portok("lpt1 = " + P + "/port1\r\nLPT2=cups:Irodai\r\n");
  EXPECT_EQ(NyersPortCel(0), P + "/port1");
  EXPECT_EQ(NyersPortCel(1), "cups:Irodai");
  EXPECT_EQ(NyersPortCel(2), NyersFajlNev());

  kit::WriteText(NyomtatFajlNev(), "a\x01" "b\r\n");
  kit::WriteText(P + "/port1", "earlier job");   // a port that is a plain file takes this job alone
  EXPECT_FALSE(NyersNyomtatas({}, 0));
  EXPECT_EQ(kit::ReadText(P + "/port1"), "a" + ESC + "(s4Bb\r\n");
  EXPECT_FALSE(kit::Exists(NyersFajlNev()));
}

// A missing port is a missing printer: it is never created (as a plain file in /dev would be),
// the output goes to the file, and the operator is told where.
TEST_F(DOSnyomtatasTest, MissingPortIsNotCreatedAndTheOperatorIsToldWhereTheOutputWent) {
  for (const std::string& port : {P + "/nincs/port", P + "/lp0"}) {
    SCOPED_TRACE(port);
    ui::headless::Reset();
    Portok("LPT1=" + port + "\r\n");
    kit::WriteText(NyomtatFajlNev(), "a\r\n");
    EXPECT_TRUE(NyersNyomtatas({}, 0));
    EXPECT_FALSE(kit::Exists(port));
    EXPECT_EQ(kit::ReadText(NyersFajlNev()), "a\r\n");
    EXPECT_TRUE(ui::headless::WasShown("A nyomtató port nem érhető el: " + port + "\nA nyomtatás ide került: " + 
                                       NyersFajlNev()));
  }
  // The file chosen on purpose needs no word.
  ui::headless::Reset();
  EXPECT_TRUE(NyersNyomtatas({}, 2));
  EXPECT_TRUE(ui::headless::Log().empty());
}

// Two copies started from one program folder print to the file each into one of its own, named
// with the mark its print file has: the other copy's raw print leaves this copy's as it was.
TEST_F(DOSnyomtatasTest, EachCopyPrintsToAFileOfItsOwn) {
  const std::string jel = NyomtatFajlNev().substr((P + "/nyomtat.txt").size());
  ASSERT_FALSE(jel.empty());
  EXPECT_EQ(NyersFajlNev(), P + "/wnyomtat.txt" + jel);
  EXPECT_EQ(Kuldes("A\r\n"), "A\r\n");
  int cso[2];
  ASSERT_EQ(::pipe(cso), 0);
  const pid_t gyerek = ::fork();
  if (gyerek == 0) {
    ::close(cso[0]);
    kit::WriteText(NyomtatFajlNev(), "B\r\n");
    const bool fajlba = NyersNyomtatas({}, 2);
    const std::string sajat = NyersFajlNev();
    const bool jo = fajlba && ::write(cso[1], sajat.data(), sajat.size()) == static_cast<ssize_t>(sajat.size());
    ::_exit(jo ? 0 : 1);
  }
  ::close(cso[1]);
  std::string masik;
  char buf[4096];
  for (ssize_t n; (n = ::read(cso[0], buf, sizeof buf)) > 0;) masik.append(buf, static_cast<size_t>(n));
  ::close(cso[0]);
  int allapot = 0;
  ASSERT_EQ(::waitpid(gyerek, &allapot, 0), gyerek);
  ASSERT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0);
  EXPECT_NE(masik, NyersFajlNev());
  EXPECT_EQ(masik.rfind(P + "/wnyomtat.txt~", 0), 0u) << masik;
  EXPECT_EQ(kit::ReadText(masik), "B\r\n");
  EXPECT_EQ(kit::ReadText(NyersFajlNev()), "A\r\n");
}

// A raw output a gone copy of the same process number and mark left (its own, perhaps not yet
// copied away) is never emptied: this copy's output goes to a file of a new mark, for a file and
// for a port that failed alike; the name it was told is the file it got.
TEST_F(DOSnyomtatasTest, AGoneCopysRawOutputIsNeverEmptied) {
  const std::string hagyott = NyersFajlNev();
  kit::WriteText(hagyott, "egy elment példány nyomtatása");
  EXPECT_EQ(Kuldes("A\r\n"), "A\r\n");
  EXPECT_EQ(kit::ReadText(hagyott), "egy elment példány nyomtatása");
  ASSERT_NE(NyersFajlNev(), hagyott);
  EXPECT_EQ(NyersFajlNev().rfind(P + "/wnyomtat.txt~", 0), 0u) << NyersFajlNev();
  // From then on the file is this copy's own: the next printout replaces it.
  EXPECT_EQ(Kuldes("B\r\n"), "B\r\n");

  // A port that cannot be opened: redirected into this copy's file, which the message names.
  Portok("LPT1=" + P + "/nincs/lp0\r\n");
  kit::WriteText(NyomtatFajlNev(), "C\r\n");
  EXPECT_TRUE(NyersNyomtatas({}, 0));
  EXPECT_EQ(kit::ReadText(NyersFajlNev()), "C\r\n");
  EXPECT_EQ(kit::ReadText(hagyott), "egy elment példány nyomtatása");
  bool nevezi = false;
  for (const auto& m : ui::headless::Log()) nevezi |= m.text.ends_with("A nyomtatás ide került: " + NyersFajlNev());
  EXPECT_TRUE(nevezi);
}

TEST_F(DOSnyomtatasTest, WriteErrorAsksAndNoEndsThePrintout) {
  Portok("LPT1=/dev/full\r\n");
  kit::WriteText(NyomtatFajlNev(), "a\r\nb\r\n");
  ui::headless::QueueYes();  // tries the same write again, which fails again
  ui::headless::QueueNo();
  EXPECT_FALSE(NyersNyomtatas({}, 0));
  int kerdesek = 0;
  for (const auto& m : ui::headless::Log()) kerdesek += m.text == "Nyomtató hiba! Folytassam?";
  EXPECT_EQ(kerdesek, 2);
  EXPECT_EQ(ui::headless::UnansweredCount(), 0);
}

TEST_F(DOSnyomtatasTest, PrintQueueGetsTheBytesThroughLp) {
  // A stand-in for lp that records its arguments and what it was given.
  const std::string bin = root + "/bin";
  std::filesystem::create_directories(bin);
  kit::WriteText(bin + "/lp", "#!/bin/sh\necho \"$@\" > \"" + root + "/lp-args\"\ncat > \"" + root +
                                  "/lp-data\"\nexit ${LP_EXIT:-0}\n");
  std::filesystem::permissions(bin + "/lp", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", (bin + ":" + path).c_str(), 1);

  Portok("LPT2=cups:Irodai\r\n");
  kit::WriteText(NyomtatFajlNev(), "Bér\x01!\r\n");
  NyersBeallitas b;
  b.nyelv = NyersNyelv::Epson;
  EXPECT_FALSE(NyersNyomtatas(b, 1));
  EXPECT_EQ(kit::ReadText(root + "/lp-args"), "-o raw -d Irodai\n");
  EXPECT_EQ(kit::ReadText(root + "/lp-data"), "B\x82r" + ESC + "E!\r\n");

  // A queue that refuses the job is a printer error.
  setenv("LP_EXIT", "1", 1);
  ui::headless::QueueNo();
  NyersNyomtatas(b, 1);
  EXPECT_TRUE(ui::headless::WasShown("Nyomtató hiba! Folytassam?"));
  unsetenv("LP_EXIT");
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
