#include "fuzz/FuzzKozos.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/files/AdatUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace fuzz {

const std::string& Mappa() {
  static const std::string m = [] {
    char minta[] = "/tmp/salvix-fuzz-XXXXXX";
    if (!::mkdtemp(minta)) std::abort();
    return std::string(minta);
  }();
  return m;
}

std::string Fajlba(const std::string& nev, const uint8_t* data, size_t size) {
  const std::string ut = Mappa() + "/" + nev;
  std::FILE* f = std::fopen(ut.c_str(), "wb");
  if (!f) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return ut;
}

void AllapotAlaphelyzet() {
  ResetRunState();
  ui::headless::Reset();
  // A busy file is not waited for: nothing else uses the folder.
  OpenRetry() = OpenRetryPolicy{1, 0, 0};
  ProgramKonyvtar = MunkaKonyvtar = Mappa();
  CegKonyvtar = "CEG";
  AdatEv = "2015";
  os::MakeDir(CegUtvonal());
  os::MakeDir(EvUtvonal());
  os::MakeDir(HelyiCegUtvonal());
}

std::map<std::string, std::string> KivulFajlok(const std::string& mappa) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> ki;
  const std::string belul = mappa + "/";
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(Mappa(), ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const std::string ut = it->path().string();
    if (ut.compare(0, belul.size(), belul) == 0 || ut == mappa) continue;
    if (it->is_directory(ec)) {
      ki[ut + "/"] = "";
      continue;
    }
    if (it->path().filename() == "SALVIX.LCK") continue;
    std::ifstream be(it->path(), std::ios::binary);
    ki[ut] = std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
  }
  return ki;
}

void KivulValtozatlan(const std::map<std::string, std::string>& elotte, const std::string& mappa) {
  const auto most = KivulFajlok(mappa);
  if (most == elotte) return;
  for (const auto& [ut, b] : most)
    if (!elotte.count(ut) || elotte.at(ut) != b) std::fprintf(stderr, "changed outside %s: %s\n", mappa.c_str(), ut.c_str());
  for (const auto& [ut, b] : elotte)
    if (!most.count(ut)) std::fprintf(stderr, "removed outside %s: %s\n", mappa.c_str(), ut.c_str());
  __builtin_trap();
}

}  // namespace fuzz
