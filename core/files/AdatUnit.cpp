#include "core/files/AdatUnit.h"

#include <chrono>
#include <thread>
#include <vector>

#include "core/runtime/RunState.h"

int IOEredmeny = 0;

namespace {
const bool kReset = [] {
  RegisterStateReset([] {
    IOEredmeny = 0;
  });
  return true;
}();
}  // namespace

int RetryPatiently(const std::function<int()>& attempt, const std::function<bool(int)>& stop) {
  const OpenRetryPolicy& t = OpenRetry();
  auto start = std::chrono::steady_clock::now();
  int code = 0;
  for (int n = 0;; ++n) {
    code = attempt();
    if (code == 0 || stop(code)) return code;
    if (n >= t.azonnaliProbak) {
      auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      if (elapsed.count() >= t.idokorlatMs) return code;
      std::this_thread::sleep_for(std::chrono::milliseconds(t.szunetMs));
    }
  }
}

OpenRetryPolicy& OpenRetry() {
  static OpenRetryPolicy t;
  return t;
}

void OpenOrCreate(RecordFile& f, int& eredmeny, const std::function<void(RecordFile&)>& elsoRekord) {
  bool letrehozva = false;
  for (;;) {
    eredmeny = RetryPatiently([&] { return f.TryOpen(); },
                          [&](int code) { return code == iocode::FileNotFound && !letrehozva; });
    if (eredmeny == 0) return;
    if (eredmeny == iocode::FileNotFound && !letrehozva) {
      // Create the missing file (raising on failure), write a settings file's default record.
      f.Rewrite();
      if (elsoRekord) elsoRekord(f);
      f.Close();
      letrehozva = true;
      continue;
    }
    int code = eredmeny;
    eredmeny = 0;
    throw IoError(code, f.Path());
  }
}

bool OpenExisting(RecordFile& f) {
  int code = RetryPatiently([&] { return f.TryOpen(); }, [](int c) { return c == iocode::FileNotFound; });
  if (code == iocode::FileNotFound) return false;
  if (code != 0) throw IoError(code, f.Path());
  return true;
}

void SeedFromCentralFile(RecordFile& ceges, const std::string& kozpontiUtvonal) {
  if (ceges.FileSize() > 0) return;
  RecordFile kozponti(ceges.RecordSize());
  kozponti.Assign(kozpontiUtvonal);
  if (!OpenExisting(kozponti)) return;
  std::vector<uint8_t> buf(static_cast<size_t>(ceges.RecordSize()));
  int64_t n = kozponti.FileSize();
  ceges.Seek(0);
  try {
    for (int64_t i = 0; i < n; ++i) {
      kozponti.ReadRaw(buf.data());
      ceges.WriteRaw(buf.data());
    }
  } catch (...) {
    // A half-seeded file would never be seeded again (it is no longer empty): cut it back so
    // the next opening tries the whole copy once more.
    try {
      ceges.Seek(0);
      ceges.Truncate();
    } catch (...) {
    }
    throw;
  }
  kozponti.Close();
  ceges.Close();
  ceges.Open();
}
