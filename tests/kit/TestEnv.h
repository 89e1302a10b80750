#pragma once
// Fixture for tests that touch the program's folders: a temporary program folder P and working
// folder W (and on request a company folder and its year folder), a fresh run-time state, a
// fixed "today", the headless message queue emptied, and short patience for failing opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/Clock.h"

namespace kit {

class TestEnv : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates W/C, W/C/Y, P/C and P/C/Y for company folder `c` and makes it current.
  void MakeCompany(const std::string& c = "CEG1");
  // Use P as W (a single-workstation installation).
  void UseProgramFolderAsWork();
  // A folder of the test's own whose path fits a typed path field of 64 characters (an export
  // folder) wherever the temporary folder lies; removed with the test's folders.
  std::string RovidMappa();

  std::string root;   // the temporary folder holding P and W
  std::string P;
  std::string W;
  std::string home;   // the user's home folder while the test runs (root/home)

 private:
  std::string eredetiHome_;
  std::string rovid_;
};

// File helpers for byte-exact assertions. Paths are Windows-1250 like the program's.
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);
bool Exists(const std::string& path);
long long FileLength(const std::string& path);

// While it lives, every look at `path` fails (ELOOP) as on a share that went away or a folder
// without rights, which tests running as root cannot make: what is there is set aside and a link
// to itself takes its place. It is put back when the guard ends.
class LookFails {
 public:
  explicit LookFails(const std::string& path);
  ~LookFails();
  LookFails(const LookFails&) = delete;
  LookFails& operator=(const LookFails&) = delete;

 private:
  std::string path_, aside_;
  bool had_ = false;
};

// Fixes the clock at the given date (and time).
void FixToday(int year, int month, int day, int hour = 10, int minute = 0, int second = 0);

}  // namespace kit
