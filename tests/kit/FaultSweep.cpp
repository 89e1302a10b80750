#include "kit/FaultSweep.h"

#include <gtest/gtest.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace fs = std::filesystem;
namespace os = platform::os;

namespace kit {
namespace {

// A name of the ignore list matches a base name without letter case; one ending in "*" matches
// every name it begins, one beginning with "*" every name it ends.
bool Ignored(const std::string& base, const std::vector<std::string>& ignore) {
  for (const std::string& i : ignore) {
    if (i.size() > 1 && i.front() == '*') {
      const size_t n = i.size() - 1;
      if (base.size() >= n && ::strcasecmp(base.c_str() + base.size() - n, i.c_str() + 1) == 0) return true;
    } else if (!i.empty() && i.back() == '*') {
      const size_t n = i.size() - 1;
      if (base.size() >= n && ::strncasecmp(base.c_str(), i.c_str(), n) == 0) return true;
    } else if (::strcasecmp(base.c_str(), i.c_str()) == 0) {
      return true;
    }
  }
  return false;
}

// An entry holding "/" is a folder: everything under it is left out.
bool UnderIgnored(const std::string& path, const std::vector<std::string>& ignore) {
  for (const std::string& i : ignore)
    if (i.find('/') != std::string::npos && path.size() > i.size() && path.compare(0, i.size(), i) == 0 &&
        path[i.size()] == '/')
      return true;
  return false;
}

// The change journal stays in the company folder once it has been used, emptied after each
// change: then it holds nothing, and the files are as if it were not there.
bool EmptiedJournal(const std::string& base, const std::vector<uint8_t>& bytes) {
  static const std::string kEmptied = "SALVIX VALTOZAS 0\n";
  return ::strcasecmp(base.c_str(), "VALTNAPL.DTA") == 0 && bytes.size() >= kEmptied.size() &&
         std::equal(kEmptied.begin(), kEmptied.end(), bytes.begin());
}

// The kit reads and writes past the seam, so that its own work is never counted or failed.
std::vector<uint8_t> Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The calls that change files or decide whether a change gets made.
bool Changing(os::Op op) {
  switch (op) {
    case os::Op::Open:
    case os::Op::Create:
    case os::Op::Write:
    case os::Op::Truncate:
    case os::Op::Close:
    case os::Op::Sync:
    case os::Op::Remove:
    case os::Op::Rename:
    case os::Op::MakeDir:
      return true;
    default:
      return false;
  }
}

// The calls that only look: reads, seeks, size and time queries, locks. A failure of one of them
// must stop the operation as surely as a failed write, never pass for an empty or missing file.
bool Looking(os::Op op) {
  switch (op) {
    case os::Op::Read:
    case os::Op::Seek:
    case os::Op::Stat:
    case os::Op::Lock:
      return true;
    default:
      return false;
  }
}

const char* OpName(os::Op op) {
  switch (op) {
    case os::Op::Read: return "read";
    case os::Op::Seek: return "seek";
    case os::Op::Stat: return "stat";
    case os::Op::Lock: return "lock";
    case os::Op::Open: return "open";
    case os::Op::Create: return "create";
    case os::Op::Write: return "write";
    case os::Op::Truncate: return "truncate";
    case os::Op::Close: return "close";
    case os::Op::Sync: return "flush";
    case os::Op::Remove: return "remove";
    case os::Op::Rename: return "rename";
    case os::Op::MakeDir: return "mkdir";
    default: return "other";
  }
}

std::vector<SweepResult>& Table() {
  static std::vector<SweepResult> t;
  return t;
}

// Runs `f`, telling whether it ended in an exception (a failure the user is told about through
// a message only ends normally).
void Quietly(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception&) {
  }
}

}  // namespace

FolderSnapshot TakeSnapshot(const std::vector<std::string>& folders, const std::vector<std::string>& ignore) {
  FolderSnapshot s;
  for (const std::string& f : folders) {
    const fs::path root(platform::Cp1250ToUtf8(f));
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      const std::string base = platform::Utf8ToCp1250(it->path().filename().string());
      const std::string path = platform::Utf8ToCp1250(it->path().string());
      if (Ignored(base, ignore) || UnderIgnored(path, ignore)) continue;
      std::vector<uint8_t> bytes = Bytes(it->path());
      if (EmptiedJournal(base, bytes)) continue;
      s[path] = {std::move(bytes), fs::last_write_time(it->path(), ec)};
    }
  }
  return s;
}

void RestoreSnapshot(const std::vector<std::string>& folders, const FolderSnapshot& s,
                     const std::vector<std::string>& ignore) {
  // Only what differs is written: a sweep restores hundreds of times.
  const FolderSnapshot now = TakeSnapshot(folders, ignore);
  for (const auto& [path, f] : now)
    if (!s.count(path)) fs::remove(platform::Cp1250ToUtf8(path));
  for (const auto& [path, f] : s) {
    if (auto it = now.find(path); it != now.end() && it->second == f && it->second.mtime == f.mtime) continue;
    const fs::path p(platform::Cp1250ToUtf8(path));
    fs::create_directories(p.parent_path());
    {
      std::ofstream out(p, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    }
    std::error_code ec;
    fs::last_write_time(p, f.mtime, ec);
  }
}

std::string SnapshotDifference(const FolderSnapshot& a, const FolderSnapshot& b) {
  std::string d;
  for (const auto& [path, f] : a) {
    auto it = b.find(path);
    if (it == b.end()) d += "+" + os::BaseName(path) + " ";
    else if (!(it->second == f)) d += os::BaseName(path) + "(" + std::to_string(f.bytes.size()) + "/" +
                                      std::to_string(it->second.bytes.size()) + ") ";
  }
  for (const auto& [path, bytes] : b)
    if (!a.count(path)) d += "-" + os::BaseName(path) + " ";
  return d;
}

SweepResult RunFaultSweep(const FaultSweep& sw) {
  SweepResult r;
  r.name = sw.name;
  auto snap = [&] { return TakeSnapshot(sw.folders, sw.ignore); };
  auto reset = [&](const FolderSnapshot& s) {
    os::ClearFaults();
    RestoreSnapshot(sw.folders, s, sw.ignore);
    ui::headless::Reset();
    if (sw.beforeEach) sw.beforeEach();
  };

  const FolderSnapshot before = snap();
  reset(before);
  sw.run();
  if (sw.reopen) sw.reopen();
  const FolderSnapshot after = snap();
  if (after == before) r.faults.push_back("the clean run changed nothing");

  // Mode 0: the nth changing call fails; mode 1: the nth write is torn after a few bytes; mode 2:
  // the nth read, seek, stat or lock call fails.
  for (int mode = 0; mode < 3; ++mode) {
    for (int n = 1;; ++n) {
      reset(before);
      auto calls = std::make_shared<int>(0);
      auto failed = std::make_shared<os::Op>(os::Op::Stat);
      if (mode == 0) {
        os::SetFaultHook([=](os::Op op, const std::string&) {
          if (!Changing(op) || ++*calls != n) return 0;
          *failed = op;
          return op == os::Op::Write ? ENOSPC : EIO;
        });
      } else if (mode == 1) {
        os::SetFaultHook([=](os::Op op, const std::string&) {
          if (op == os::Op::Write) ++*calls;
          return 0;
        });
        os::CutNthCall(os::Op::Write, n, static_cast<size_t>(sw.tornKeep), ENOSPC);
      } else {
        os::SetFaultHook([=](os::Op op, const std::string&) {
          if (!Looking(op) || ++*calls != n) return 0;
          *failed = op;
          return op == os::Op::Lock ? ENOLCK : EIO;
        });
      }
      Quietly(sw.run);
      os::ClearFaults();
      if (*calls < n) break;  // the run no longer reaches the nth call: every call was swept
      ++r.cases;

      const std::string which = std::string(mode == 1 ? "torn " : "failed ") + (mode == 1 ? "write" : OpName(*failed)) +
                                " #" + std::to_string(n);
      bool ok = true;
      try {
        if (sw.reopen) sw.reopen();
      } catch (const std::exception& e) {
        r.faults.push_back(which + ": the next opening failed: " + e.what());
        continue;
      }
      const FolderSnapshot now = snap();
      if (now == after) {
        ++r.consistent;
        continue;
      }
      if (now != before) {
        r.faults.push_back(which + ": neither before nor after: " + SnapshotDifference(now, before) + "| vs after: " +
                           SnapshotDifference(now, after));
        continue;
      }
      // As before: the operator tries again and gets the clean result.
      ui::headless::Reset();
      if (sw.beforeEach) sw.beforeEach();
      try {
        sw.run();
        if (sw.reopen) sw.reopen();
      } catch (const std::exception& e) {
        r.faults.push_back(which + ": the retry failed: " + e.what());
        ok = false;
      }
      if (ok) {
        const FolderSnapshot again = snap();
        if (again != after) {
          r.faults.push_back(which + ": the retry left " + SnapshotDifference(again, after));
          ok = false;
        }
      }
      if (ok) ++r.consistent;
    }
  }
  reset(before);

  Table().push_back(r);
  std::string key = "sweep_" + sw.name;
  for (char& c : key)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  ::testing::Test::RecordProperty(key, std::to_string(r.consistent) + "/" + std::to_string(r.cases));
  std::printf("[ sweep    ] %-28s %4d cases, %4d consistent\n", sw.name.c_str(), r.cases, r.consistent);
  if (const char* f = std::getenv("SALVIX_SWEEP_TABLE")) {
    std::ofstream out(f, std::ios::app);
    out << sw.name << ';' << r.cases << ';' << r.consistent << '\n';
  }
  for (const std::string& f : r.faults) ADD_FAILURE() << sw.name << ": " << f;
  return r;
}

const std::vector<SweepResult>& SweepTable() { return Table(); }

}  // namespace kit
