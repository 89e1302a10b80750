/*
 * Starts real command-line programs through RunProcess and checks what it reports back: the
 * output, the exit code, whether the program started at all and whether the time limit ended it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/Process.h"

using platform::RunProcess;

TEST(Process, ArgumentsReachTheProgramAsTheyStandWithoutAShell) {
  auto r = RunProcess({"printf", "%s|%s", "a b; echo x", "$(id)"});
  EXPECT_TRUE(r.Ok());
  EXPECT_EQ(r.output, "a b; echo x|$(id)");
}

TEST(Process, InputExitCodeMissingProgramAndTimeLimit) {
  auto cat = RunProcess({"cat"}, std::string("\x1B(s4B\x0C\r\n", 8));
  EXPECT_TRUE(cat.Ok());
  EXPECT_EQ(cat.output, std::string("\x1B(s4B\x0C\r\n", 8));

  auto fail = RunProcess({"sh", "-c", "exit 3"});
  EXPECT_TRUE(fail.started);
  EXPECT_EQ(fail.exitCode, 3);
  EXPECT_FALSE(fail.Ok());

  EXPECT_FALSE(RunProcess({"salvix-nincs-ilyen-program"}).started);

  auto start = std::chrono::steady_clock::now();
  auto slow = RunProcess({"sleep", "20"}, {}, 200);
  EXPECT_TRUE(slow.timedOut);
  // Left alone the program would sleep for 20 seconds, so returning within 5 shows that the limit
  // cut it short.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
