#include "fuzz/FuzzKozos.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace fuzz
