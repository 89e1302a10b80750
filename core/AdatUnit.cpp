/*
 * Opens record files with repeated attempts. TurelmesProbalkozas is the common retry loop;
 * NyitasVagyLetrehozas builds open-or-create on it, MeglevoNyitasa opens without creating, and
 * KozpontiFajlbolToltes uses the latter to fill an empty company file. The limits live in one
 * static object returned by reference, so changing them affects every later opening.
 */
#include "core/AdatUnit.h"

#include <chrono>
#include <thread>
#include <vector>

#include "core/RunState.h"

int IOEredmeny = 0;

namespace {
const bool kReset = [] {
  AllapotVisszaallitoRegisztral([] {
    IOEredmeny = 0;
  });
  return true;
}();
}  // namespace

int TurelmesProbalkozas(const std::function<int()>& attempt, const std::function<bool(int)>& stop) {
  const NyitasiTurelem& t = NyitasTurelem();
  auto start = std::chrono::steady_clock::now();
  int code = 0;
  for (int n = 0;; ++n) {
    code = attempt();
    if (code == 0 || stop(code)) return code;
    // With azonnaliProbak 20 the first 21 attempts run back to back; from then on each failure
    // checks the time since the start and pauses if some is left.
    if (n >= t.azonnaliProbak) {
      auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
      if (elapsed.count() >= t.idokorlatMs) return code;
      std::this_thread::sleep_for(std::chrono::milliseconds(t.szunetMs));
    }
  }
}

NyitasiTurelem& NyitasTurelem() {
  static NyitasiTurelem t;
  return t;
}

void NyitasVagyLetrehozas(RecordFile& f, int& eredmeny, const std::function<void(RecordFile&)>& elsoRekord) {
  bool letrehozva = false;
  for (;;) {
    // A missing file ends the retries only until it has been created; afterwards the same code is
    // retried like any other, so creation happens once at most.
    eredmeny = TurelmesProbalkozas([&] { return f.TryOpen(); },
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

bool MeglevoNyitasa(RecordFile& f) {
  int code = TurelmesProbalkozas([&] { return f.TryOpen(); }, [](int c) { return c == iocode::FileNotFound; });
  if (code == iocode::FileNotFound) return false;
  if (code != 0) throw IoError(code, f.Path());
  return true;
}

void KozpontiFajlbolToltes(RecordFile& ceges, const std::string& kozpontiUtvonal) {
  // A file that already has records is left as it is.
  if (ceges.FileSize() > 0) return;
  RecordFile kozponti(ceges.RecordSize());
  kozponti.Assign(kozpontiUtvonal);
  if (!MeglevoNyitasa(kozponti)) return;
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
