#pragma once
// The fault sweep of a multi-file operation: the operation is run once with the 1st call of the
// operating-system seam failed, once with the 2nd, and so on until a run no longer reaches the
// failed call; then the same with each write torn after a few bytes. After every failure the
// company is opened again (whatever the next opening does to finish or throw away a change), and
// the files must then be byte for byte either as before the operation or as a clean run leaves
// them. Where they are as before, running the operation again must give the clean result: a
// failure may cost a retry, never a refusal or a doubled change.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kit {

// A file as the snapshot keeps it: its bytes decide equality; its modification time is put back
// with it, for operations that compare times (the refresh copies only newer files).
struct SnapshotFile {
  std::vector<uint8_t> bytes;
  std::filesystem::file_time_type mtime;
  bool operator==(const SnapshotFile& o) const { return bytes == o.bytes; }
};
// Every file under the given folders (recursively), by path.
using FolderSnapshot = std::map<std::string, SnapshotFile>;

struct FaultSweep {
  std::string name;                   // the operation, as the table names it
  std::vector<std::string> folders;   // what the operation may change (Windows-1250 paths)
  // Files left out of the comparison (lock files, the log, print files, local copies): by
  // base name, compared without letter case ("NAME*": every name it begins, "*.EXT": every
  // name it ends), or a folder's
  // full path (holding "/"): everything under it.
  std::vector<std::string> ignore;
  std::function<void()> run;          // the operation; a failure may throw or only tell the user
  std::function<void()> reopen;       // what the next opening of the company does (may be empty)
  std::function<void()> beforeEach;   // extra state to reset before each run (buffers, messages)
  int tornKeep = 5;                   // bytes a torn write gets through
};

struct SweepResult {
  std::string name;
  int cases = 0;        // runs in which the failed (or torn) call was reached
  int consistent = 0;   // of them: before or after once reopened, and a retry finishes
  std::vector<std::string> faults;  // the inconsistent cases, described
};

FolderSnapshot TakeSnapshot(const std::vector<std::string>& folders, const std::vector<std::string>& ignore = {});
// Brings the folders back to `s`: files not in it are removed, the others rewritten.
void RestoreSnapshot(const std::vector<std::string>& folders, const FolderSnapshot& s,
                     const std::vector<std::string>& ignore = {});
// The files that differ between two snapshots, by path (empty: the same).
std::string SnapshotDifference(const FolderSnapshot& a, const FolderSnapshot& b);

// Runs the sweep from the files as they are now (the "before"). Adds a row to the sweep table
// and records it as test properties; the caller asserts on the result.
SweepResult RunFaultSweep(const FaultSweep& sweep);

// The rows of the sweeps run so far in this process; printed at the end of the test run when
// SALVIX_SWEEP_TABLE names a file (appended as "operation;cases;consistent").
const std::vector<SweepResult>& SweepTable();

}  // namespace kit
