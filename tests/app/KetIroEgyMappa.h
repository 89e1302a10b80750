#pragma once
// Two writers, one folder: two processes (two workstations, or two copies of the program) released
// together, each told done or refused; the fixture runs one round of a table's row and reports
// what was wrong.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "app/FoformUnit.h"
#include "core/files/IoError.h"
#include "kit/Children.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "taxexport/Bevallas1508Kit.h"

namespace {

namespace os = platform::os;

// What one writer was told.
struct Iras {
  int kesz = -1;  // 1 told done, 0 refused (told why), -1 the writer failed otherwise
  pid_t pid = 0;
};

int Korok() {
  const char* k = std::getenv("SALVIX_KET_IRO_KOROK");
  return k && std::atoi(k) > 0 ? std::atoi(k) : 4;
}

struct Sor {
  const char* nev;
  // Before each round, in the test's process.
  std::function<void()> elokeszites;
  // The writer `w` (0 or 1) in its own process: true told done, false refused; an exception that
  // is no refusal fails the round.
  std::function<bool(int w)> iro;
  // After both have acted, while both processes still live: "" or what is wrong.
  std::function<std::string(const std::array<Iras, 2>&)> ellenorzes;
};

class KetIroEgyMappa : public Bevallas1508 {
 protected:
  void SetUp() override {
    Bevallas1508::SetUp();
    char buf[4096];
    ASSERT_NE(::getcwd(buf, sizeof buf), nullptr);
    eredeti = buf;
    ASSERT_EQ(os::ChangeDir(P), 0);
    Kapcsolatok().telepitesiMappa = [this] { return P; };
    mappa = root + "/KOZOS";
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(eredeti.c_str()), 0);
    Bevallas1508::TearDown();
  }

  // One round: both writers released together, small random delays; what each was told.
  std::string Kor(const Sor& s, std::mt19937& rnd) {
    int indit[2], jelent[2], tovabb[2];
    if (::pipe(indit) || ::pipe(jelent) || ::pipe(tovabb)) return "no pipe";
    const unsigned kesesek[2] = {static_cast<unsigned>(rnd() % 3000), static_cast<unsigned>(rnd() % 3000)};
    kit::Children gyerekek;
    pid_t pids[2];
    for (int w = 0; w < 2; ++w) {
      pids[w] = gyerekek.Start([&, w] {
        ::close(indit[1]);
        ::close(jelent[0]);
        ::close(tovabb[1]);
        char c;
        if (::read(indit[0], &c, 1) != 1) return false;
        ::usleep(kesesek[w]);
        Iras e;
        e.pid = ::getpid();
        try {
          e.kesz = s.iro(w) ? 1 : 0;
        } catch (const IoError& h) {
          // Another writer holds the folder: refused, as the clerk is told.
          e.kesz = h.Code() == iocode::SharingViolation ? 0 : -1;
          if (e.kesz < 0) std::fprintf(stderr, "writer %d: %s\n", w, h.what());
        } catch (const std::exception& h) {
          std::fprintf(stderr, "writer %d: %s\n", w, h.what());
          e.kesz = -1;
        }
        if (::write(jelent[1], &e, sizeof e) != static_cast<ssize_t>(sizeof e)) return false;
        // Alive until the folder is checked: a run marker names a live process.
        return ::read(tovabb[0], &c, 1) == 1;
      });
    }
    ::close(indit[0]);
    ::close(jelent[1]);
    ::close(tovabb[0]);
    if (::write(indit[1], "xx", 2) != 2) return "no release";
    ::close(indit[1]);
    std::array<Iras, 2> e{};
    for (int n = 0; n < 2; ++n) {
      Iras i;
      if (::read(jelent[0], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) return "a writer ended without a word";
      e[i.pid == pids[0] ? 0 : 1] = i;
    }
    ::close(jelent[0]);
    std::string hiba;
    for (int w = 0; w < 2; ++w)
      if (e[w].kesz < 0) hiba += "writer " + std::to_string(w) + " failed; ";
    if (hiba.empty()) hiba = s.ellenorzes(e);
    if (::write(tovabb[1], "xx", 2) != 2) return "no end";
    ::close(tovabb[1]);
    for (int w = 0; w < 2; ++w) gyerekek.Wait(pids[w]);
    return hiba;
  }

  void Torol(const std::string& m) { std::filesystem::remove_all(platform::Cp1250ToUtf8(m)); }
  std::string Szoveg(const std::string& ut) { return kit::Exists(ut) ? kit::ReadText(ut) : std::string(); }

  std::string eredeti;
  std::string mappa;
};

}  // namespace
