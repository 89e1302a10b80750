// The benchmark's driver, run as `make bench` runs it, at sizes small enough for the test suite:
// the selection of a group of rows, and the growth run that times each group at every size in
// child processes opening offices it generated and keeps only while it runs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kit/TestEnv.h"

namespace fs = std::filesystem;

namespace {

class NovekedesTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    tmp_ = root + "/tmp";
    fs::create_directories(tmp_);
  }

  // Starts the benchmark with `args` in a process group of its own, its temporary folder inside
  // the test's, its output thrown away.
  pid_t Inditas(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setpgid(0, 0);
      ::setenv("TMPDIR", tmp_.c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      std::vector<char*> a{const_cast<char*>(SALVIX_BENCH)};
      for (const auto& s : args) a.push_back(const_cast<char*>(s.c_str()));
      a.push_back(nullptr);
      ::execv(SALVIX_BENCH, a.data());
      ::_exit(127);
    }
    return pid;
  }

  static int Varakozas(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  }

  int Futtatas(const std::vector<std::string>& args) { return Varakozas(Inditas(args)); }

  // What the benchmark left in its temporary folder.
  std::vector<std::string> Maradek() const {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(tmp_)) v.push_back(e.path().filename().string());
    return v;
  }

  static std::string Olvas(const std::string& ut) {
    std::ifstream f(ut);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }

  // The operations of the rows a child handed over, one a line.
  static std::vector<std::string> Muveletek(const std::string& tsv) {
    std::vector<std::string> v;
    std::ifstream f(tsv);
    for (std::string sor; std::getline(f, sor);) v.push_back(sor.substr(0, sor.find('\t')));
    return v;
  }

  std::string tmp_;
};

const std::vector<std::string> kGyors{"--runs", "1", "--min-time", "0", "--warm"};

std::vector<std::string> Es(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A group is picked by its function's whole name: the employee list alone, not the lists whose
// functions' names begin with it, as a part of the name picks them all. A name no group has is
// refused rather than timing nothing.
TEST_F(NovekedesTest, AGroupIsSelectedByItsWholeName) {
  const std::string pontos = root + "/pontos.tsv", resz = root + "/resz.tsv";
  ASSERT_EQ(Futtatas(Es({"--employees", "20", "--group", "DolgozoLista", "--tsv", pontos}, kGyors)), 0);
  EXPECT_EQ(Muveletek(pontos), std::vector<std::string>{"employee list: every line, by name"});
  ASSERT_EQ(Futtatas(Es({"--employees", "20", "--row", "DolgozoLista", "--tsv", resz}, kGyors)), 0);
  EXPECT_EQ(Muveletek(resz).size(), 5u);
  EXPECT_EQ(Futtatas(Es({"--employees", "20", "--group", "DolgozoListak", "--tsv", resz}, kGyors)), 2);
  EXPECT_TRUE(Maradek().empty());
}

// The whole month run again and again on one kept office: each run replaces the 1508 import files
// of the run before, whose old versions go in the background while the run lists their folder.
// Every run ends well and leaves no old version behind.
TEST_F(NovekedesTest, TheMonthRunsAgainAndAgainOnOneKeptOffice) {
  const std::string iroda = root + "/iroda";
  ASSERT_EQ(Futtatas({"--employees", "300", "--make-office", iroda}), 0);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("run " + std::to_string(i));
    ASSERT_EQ(Futtatas(Es({"--employees", "300", "--office", iroda, "--month-only", "--md", root + "/honap.md"}, kGyors)), 0);
    EXPECT_EQ(Olvas(root + "/honap.md").find("failed"), std::string::npos);
  }
  size_t regiek = 0;
  for (const auto& e : fs::recursive_directory_iterator(iroda))
    if (e.path().filename().string().ends_with(".regi~")) ++regiek;
  EXPECT_EQ(regiek, 0u);
}

// Each group runs at every size, a preview row too (its print file written in its own process),
// each size's table is written beside the growth table, and the offices go when the run ends.
TEST_F(NovekedesTest, TheGrowthTimesEachGroupAtEverySizeAndRemovesItsOffices) {
  const std::string md = root + "/out/growth.md";
  fs::create_directories(root + "/out");
  ASSERT_EQ(Futtatas(Es({"--growth", "--sizes", "20,40", "--group", "DolgozoListaSzurve,ElonezetLapozas", "--md", md},
                        kGyors)),
            0);
  const std::string tabla = Olvas(md);
  for (const char* sor : {"| employee list: name filter and the age filter | 20 / 40 ",
                          "| preview: turn to the next page                | 20 / 40 "})
    EXPECT_NE(tabla.find(sor), std::string::npos) << sor << "\n" << tabla;
  EXPECT_EQ(tabla.find("failed"), std::string::npos) << tabla;
  for (const char* meret : {"20", "40"}) {
    const std::string egy = Olvas(root + "/out/bench-growth-" + std::string(meret) + ".md");
    EXPECT_NE(egy.find("preview: turn to the next page"), std::string::npos) << egy;
  }
  EXPECT_TRUE(Maradek().empty());
}

// Ctrl-C at the terminal reaches the run and its child; a kill reaches the run alone, which stops
// its child at once rather than waiting for the office it generates. Either way the offices go.
TEST_F(NovekedesTest, AStoppedGrowthRemovesItsOffices) {
  using namespace std::chrono_literals;
  for (const bool csoportnak : {true, false}) {
    const pid_t pid = Inditas(Es({"--growth", "--sizes", "20,20000", "--group", "DolgozoLista", "--md", root + "/g.md"}, kGyors));
    // Once the small office is generated the large one is being generated.
    bool kesz = false;
    for (int i = 0; i < 600 && !kesz; ++i) {
      std::this_thread::sleep_for(50ms);
      std::error_code ec;
      for (auto it = fs::recursive_directory_iterator(tmp_, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec))
        if (it->path().filename() == "ceg.txt") kesz = true;
    }
    ASSERT_TRUE(kesz);
    std::this_thread::sleep_for(200ms);
    if (csoportnak) ::kill(-pid, SIGINT);
    else ::kill(pid, SIGTERM);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(Varakozas(pid), 128 + (csoportnak ? SIGINT : SIGTERM));
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 10s) << "the generation of 20,000 employees ran on";
    // A child left running would write into its office again.
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(Maradek().empty()) << (csoportnak ? "SIGINT" : "SIGTERM") << ": " << Maradek().front();
    EXPECT_FALSE(fs::exists(root + "/g.md"));
  }
}

}  // namespace
