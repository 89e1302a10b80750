#include "platform/XlsOlvaso.h"

#include <freexl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/Encoding.h"
#include "platform/KodlapJeloles.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"
#include "platform/XlsxOlvasoFormatum.h"

namespace platform {

namespace {

struct FreexlCloser {
  void operator()(const void* h) const { freexl_close(h); }
};

// The library writes dates as YYYY-MM-DD; the program writes them with points.
std::string DateText(const char* iso) {
  std::string s = iso ? iso : "";
  for (size_t i = 0; i < s.size() && i < 10; ++i)
    if (s[i] == '-') s[i] = '.';
  return s;
}

// The cell's text; false when the library could not make a number or a date of it. The library
// hands a date over as text only, and writes any value it cannot convert (not a number, infinite,
// negative, huge) as 1900-01-01 and one past the last day as a day of year 9999; since neither is
// a date an import could mean, both are refused rather than imported.
bool CellText(const FreeXL_CellValue& v, std::string& out) {
  switch (v.type) {
    case FREEXL_CELL_INT: out = GeneralNumber(v.value.int_value); return true;
    case FREEXL_CELL_DOUBLE:
      out = GeneralNumber(v.value.double_value);
      return std::isfinite(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: out = Utf8ToCp1250(v.value.text_value ? v.value.text_value : "", kKodlaponKivul); return true;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
      out = DateText(v.value.text_value);
      return !out.starts_with("1900.01.01") && !out.starts_with("9999.");
    case FREEXL_CELL_TIME: out = v.value.text_value ? v.value.text_value : ""; return true;
    default: out.clear(); return true;
  }
}

}  // namespace

bool IsOldWorkbook(const std::string& path) {
  static const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  int fd = -1;
  if (os::Open(path, false, fd) != 0) return false;
  unsigned char head[8] = {};
  size_t got = 0;
  int err = os::Read(fd, head, sizeof head, got);
  os::Close(fd);
  return err == 0 && got == sizeof head && std::memcmp(head, kSignature, sizeof head) == 0;
}

bool ReadFirstSheetRowsXlsHere(const std::string& path, const RowSink& sink, std::string& error) {
  const void* raw = nullptr;
  int rc = freexl_open(os::ToSystemPath(path).c_str(), &raw);
  std::unique_ptr<const void, FreexlCloser> book(raw);
  unsigned int locked = 0, sheets = 0;
  if (rc != FREEXL_OK || !raw) {
    error = "A régi (.xls) munkafüzet sérült vagy nem olvasható.";
    return false;
  }
  if (freexl_get_info(raw, FREEXL_BIFF_PASSWORD, &locked) == FREEXL_OK && locked == FREEXL_BIFF_OBFUSCATED) {
    error = "A munkafüzet jelszóval védett; mentse el jelszó nélkül, és úgy olvassa be.";
    return false;
  }
  if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0 ||
      freexl_select_active_worksheet(raw, 0) != FREEXL_OK) {
    error = "A munkafüzetben nincs munkalap.";
    return false;
  }
  unsigned int rows = 0;
  unsigned short cols = 0;
  if (freexl_worksheet_dimensions(raw, &rows, &cols) != FREEXL_OK) {
    error = "A régi (.xls) munkafüzet sérült vagy nem olvasható.";
    return false;
  }
  SheetRow row;
  for (unsigned int r = 0; r < rows; ++r) {
    row.row = static_cast<int>(r) + 1;
    row.cells.clear();
    for (unsigned short c = 0; c < cols; ++c) {
      FreeXL_CellValue v;
      // A cell the library cannot read would go missing from the import without a word.
      if (freexl_get_cell_value(raw, r, c, &v) != FREEXL_OK) {
        error = "A(z) " + CellName(row.row, c + 1) + " cella nem olvasható.";
        return false;
      }
      std::string text;
      if (!CellText(v, text)) {
        bool date = v.type == FREEXL_CELL_DATE || v.type == FREEXL_CELL_DATETIME;
        error = "A(z) " + CellName(row.row, c + 1) + " cella " + (date ? "dátuma" : "száma") + " érvénytelen.";
        return false;
      }
      if (!text.empty()) row.cells.emplace_back(c + 1, std::move(text));
    }
    if (!sink(row)) break;
  }
  return true;
}

namespace {

const char* const kDamaged = "A régi (.xls) munkafüzet sérült vagy nem olvasható.";

XlsChildLimits& Limits() {
  static XlsChildLimits l;
  return l;
}
std::function<void()>& ChildHook() {
  static std::function<void()> h;
  return h;
}

// What the child sends: 'R' row, cell count, then (column, length, bytes) per cell; at the end
// 'E' with the result and the reason. Numbers in this machine's byte order: both ends are this
// program.
void Put32(std::string& b, uint32_t v) { b.append(reinterpret_cast<const char*>(&v), sizeof v); }

bool WriteAll(int fd, const std::string& b) {
  size_t put = 0;
  while (put < b.size()) {
    ssize_t n = ::write(fd, b.data() + put, b.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<size_t>(n);
  }
  return true;
}

size_t CurrentAddressSpace() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  if (f) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(pages) * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] void Child(int out, const std::string& path) {
  const XlsChildLimits l = Limits();
  rlimit mem{};
  mem.rlim_cur = mem.rlim_max = CurrentAddressSpace() + l.memoryBytes;
  ::setrlimit(RLIMIT_AS, &mem);
  rlimit cpu{};
  cpu.rlim_cur = cpu.rlim_max = static_cast<rlim_t>(l.timeoutMs / 1000 + 1);
  ::setrlimit(RLIMIT_CPU, &cpu);
  rlimit core{};  // a fault of the library leaves no memory image of personal data behind
  ::setrlimit(RLIMIT_CORE, &core);
  std::string error;
  bool ok = false;
  // Nothing may leave the child but through _exit: an exception would carry on the parent's
  // work in a second copy of the program.
  try {
    if (ChildHook()) ChildHook()();
    ok = ReadFirstSheetRowsXlsHere(path, [&](const SheetRow& r) {
      std::string b = "R";
      Put32(b, static_cast<uint32_t>(r.row));
      Put32(b, static_cast<uint32_t>(r.cells.size()));
      for (const auto& [col, text] : r.cells) {
        Put32(b, static_cast<uint32_t>(col));
        Put32(b, static_cast<uint32_t>(text.size()));
        b += text;
      }
      if (!WriteAll(out, b)) ::_exit(3);
      return true;
    }, error);
  } catch (...) {
    ::_exit(4);
  }
  std::string b = "E";
  b += ok ? '1' : '0';
  Put32(b, static_cast<uint32_t>(error.size()));
  b += error;
  ::_exit(WriteAll(out, b) ? 0 : 3);
}

// Reads the child's frames as they come; a frame cut short waits for more bytes.
class Frames {
 public:
  void Add(const char* p, size_t n) { buf_.append(p, n); }
  // 1: a row in `row`; 2: the end; 0: more bytes needed; -1: not a frame this program sends.
  int Next(SheetRow& row, bool& ok, std::string& error) {
    size_t p = pos_;
    if (p >= buf_.size()) return 0;
    const char kind = buf_[p++];
    uint32_t a = 0, b = 0;
    if (kind == 'E') {
      if (buf_.size() - p < 1 + 4) return 0;
      ok = buf_[p++] == '1';
      Get(p, a);
      if (buf_.size() - p < a) return 0;
      error = buf_.substr(p, a);
      pos_ = p + a;
      return 2;
    }
    if (kind != 'R') return -1;
    if (buf_.size() - p < 8) return 0;
    Get(p, a);
    Get(p, b);
    row.row = static_cast<int>(a);
    row.cells.clear();
    for (uint32_t i = 0; i < b; ++i) {
      uint32_t col = 0, len = 0;
      if (buf_.size() - p < 8) return 0;
      Get(p, col);
      Get(p, len);
      if (buf_.size() - p < len) return 0;
      row.cells.emplace_back(static_cast<int>(col), buf_.substr(p, len));
      p += len;
    }
    pos_ = p;
    if (pos_ > (1u << 20)) {
      buf_.erase(0, pos_);
      pos_ = 0;
    }
    return 1;
  }

 private:
  void Get(size_t& p, uint32_t& v) {
    std::memcpy(&v, buf_.data() + p, sizeof v);
    p += sizeof v;
  }
  std::string buf_;
  size_t pos_ = 0;
};

// The child ends with the reading, however it ends: killed when it is still running.
class ChildGuard {
 public:
  ChildGuard(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
  ~ChildGuard() {
    if (fd_ >= 0) ::close(fd_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      int st = 0;
      while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
      }
    }
  }
  // True when the child ended on its own with exit status 0, within the time left.
  bool EndedWell(std::chrono::steady_clock::time_point deadline) {
    ::close(fd_);
    fd_ = -1;
    int st = 0;
    for (;;) {
      pid_t w = ::waitpid(pid_, &st, WNOHANG);
      if (w == pid_) break;
      if (w < 0 && errno != EINTR) return false;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      ::usleep(2000);
    }
    pid_ = -1;
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
  }
  int fd() const { return fd_; }

 private:
  pid_t pid_;
  int fd_;
};

}  // namespace

void SetXlsChildLimits(const XlsChildLimits& limits) { Limits() = limits; }
void SetXlsChildHook(std::function<void()> hook) { ChildHook() = std::move(hook); }

bool ReadFirstSheetRowsXls(const std::string& path, const RowSink& sink, std::string& error) {
  // A named pipe chosen for import is told by name, not left to the child's time limit as damage.
  int fd = -1;
  if (const int err = os::Open(path, false, fd); err == os::kNemKozonsegesFajl) {
    error = NemKozonsegesFajlUzenet(path);
    return false;
  }
  if (fd >= 0) os::Close(fd);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = kDamaged;
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Limits().timeoutMs);
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    error = kDamaged;
    return false;
  }
  if (pid == 0) {
    ::close(fds[0]);
    Child(fds[1], path);
  }
  ::close(fds[1]);
  ChildGuard child(pid, fds[0]);
  Frames frames;
  SheetRow row;
  bool ok = false, ended = false;
  std::string reason;
  char buf[65536];
  for (;;) {
    int f;
    while ((f = frames.Next(row, ok, reason)) == 1)
      if (!sink(row)) return true;  // the rest is not wanted; the guard ends the child
    if (f == 2) {
      ended = true;
      break;
    }
    if (f < 0) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{child.fd(), POLLIN, 0};
    int pr = ::poll(&p, 1, static_cast<int>(left.count()));
    if (pr < 0 && errno == EINTR) continue;
    if (pr <= 0) break;
    ssize_t n = ::read(child.fd(), buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    frames.Add(buf, static_cast<size_t>(n));
  }
  if (!ended || !child.EndedWell(deadline)) {
    error = kDamaged;
    return false;
  }
  if (!ok) error = reason;
  return ok;
}

}  // namespace platform
