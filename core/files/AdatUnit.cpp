#include "core/files/AdatUnit.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/files/IoError.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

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
    // A link or a pipe in the file's place stays there however long the open waits.
    if (code == 0 || stop(code) || code == IoCodeFromErrno(os::kHivatkozas) ||
        code == IoCodeFromErrno(os::kNemKozonsegesFajl))
      return code;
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

namespace {
// Written beside and renamed in: a full disk or a crash halfway leaves no short file under the
// real name, only a work file that the next attempt overwrites. Without `csere` the rename
// replaces nothing: false when the file is there by then (a colleague made it first).
bool KeszenBeteve(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill,
                  bool csere) {
  const std::string munka = SajatMunkaNev(path);
  RecordFile uj(recordSize);
  uj.Assign(munka);
  try {
    {
      OpenForBlock nyitva(uj);
      uj.Rewrite();
      if (fill) fill(uj);
      nyitva.Close();
    }
    if (int err = os::SyncPath(munka)) throw IoError(IoCodeFromErrno(err, munka), munka, os::Op::Sync);
    const int err = csere ? os::RenameFile(munka, path) : os::RenameNew(munka, path);
    if (err == EEXIST && !csere) {
      os::RemoveFile(munka);
      return false;
    }
    if (err) throw IoError(IoCodeFromErrno(err, path), path, os::Op::Rename);
  } catch (const IoError& e) {
    os::RemoveFile(munka);
    // The operator knows the file by its real name, not by the work file's.
    if (e.HasOp()) throw IoError(e.Code(), path, e.Op());
    throw IoError(e.Code(), path);
  } catch (...) {
    os::RemoveFile(munka);
    throw;
  }
  if (int err = os::SyncDir(os::DirName(path))) throw IoError(IoCodeFromErrno(err, path), path, os::Op::Sync);
  return true;
}
}  // namespace

void CreateWithRecords(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill) {
  KeszenBeteve(path, recordSize, fill, true);
}

bool CreateWithRecordsIfAbsent(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill) {
  return KeszenBeteve(path, recordSize, fill, false);
}

namespace {

// Puts the defaults in place of the settings file `f` holds open shorter than its record, under the
// lock every other write of the file takes, and only while the file under its name is still short: a
// colleague who opened it so at the same moment may have put them in first and stored his settings
// over them since, which the defaults must not wipe. False when it was whole by then (opened again
// as it is).
bool UresBeallitasCsereje(RecordFile& f, const std::function<void(RecordFile&)>& elsoRekord) {
  RekordIrasZar zar(LockFolderFor(f.Path()));
  int64_t meret = 0;
  if (int err = os::FileSize(f.Path(), meret)) {
    // Gone meanwhile: the opener makes it anew where none is.
    if (err == ENOENT) return false;
    throw IoError(IoCodeFromErrno(err, f.Path()), f.Path(), os::Op::Stat);
  }
  if (meret >= f.RecordSize()) return false;
  CreateWithRecords(f.Path(), f.RecordSize(), elsoRekord);
  return true;
}

void Nyitas(RecordFile& f, int& eredmeny, const std::function<void(RecordFile&)>& elsoRekord) {
  bool letrehozva = false;
  bool ujraIrva = false;
  for (;;) {
    eredmeny = RetryPatiently([&] { return f.TryOpen(); },
                              [&](int code) { return code == iocode::FileNotFound && !letrehozva; });
    if (eredmeny == 0) {
      // A settings file shorter than its one record is what a torn first writing leaves; it
      // is made anew from the defaults like a missing one, and the operator is told which.
      if (!elsoRekord || f.FileSize() > 0) return;
      if (ujraIrva) throw IoError(iocode::ReadFault, f.Path());
      ujraIrva = true;
      if (UresBeallitasCsereje(f, elsoRekord))
        ui::ShowMessage("A(z) \"" + f.Path() +
                        "\" beállításfájl hiányos volt (rövidebb egy rekordnál), ezért az alapértékekkel "
                        "újra létrehoztam.");
      continue;
    }
    if (eredmeny == iocode::FileNotFound && !letrehozva) {
      // A file with a default record is created whole or not at all; an ordinary file is
      // simply created empty.
      // Only a file that is still not there is made: one a colleague has made since the look
      // above may already hold his first record, and is opened as it is.
      letrehozva = true;
      if (!elsoRekord) {
        // Creating leaves the file open for reading and writing, as the opening would: opening
        // it again would cost three more calls for every new file of a folder.
        if (!f.CreateIfAbsent()) continue;
        eredmeny = 0;
        return;
      }
      KeszenBeteve(f.Path(), f.RecordSize(), elsoRekord, false);
      continue;
    }
    int code = eredmeny;
    eredmeny = 0;
    throw IoError(code, f.Path());
  }
}

}  // namespace

void OpenOrCreate(RecordFile& f, int& eredmeny, const std::function<void(RecordFile&)>& elsoRekord) {
  // A file of the company stays under the company's shared lock for as long as it is open, so
  // no sort of another workstation can replace it under a write.
  if (f.IsOpen()) f.Close();
  HoldSharedWhileOpen(f);
  try {
    Nyitas(f, eredmeny, elsoRekord);
  } catch (...) {
    ReleaseIfClosed(f);
    throw;
  }
}

bool OpenExisting(RecordFile& f) {
  if (f.IsOpen()) f.Close();
  HoldSharedWhileOpen(f);
  int code = 0;
  try {
    code = RetryPatiently([&] { return f.TryOpen(); }, [](int c) { return c == iocode::FileNotFound; });
  } catch (...) {
    ReleaseIfClosed(f);
    throw;
  }
  ReleaseIfClosed(f);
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
  // Kept open (and so under its lock) rather than closed and opened again.
  ceges.Seek(0);
}
