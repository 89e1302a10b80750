#include "core/files/TextFile.h"

#include "core/files/FajlLetezes.h"
#include "core/files/FajlValtozasJelzes.h"
#include "core/files/HatterTorlesek.h"

#include "core/files/AdatUnit.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"


#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <unistd.h>
#include <cstring>
#include <strings.h>
#include <optional>
#include <thread>

namespace os = platform::os;

namespace {
constexpr size_t kFlushAt = 1 << 16;

void WriteAll(int fd, const std::string& bytes, const std::string& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    size_t put = 0;
    int err = os::Write(fd, bytes.data() + done, bytes.size() - done, put);
    if (err) throw IoError(IoCodeFromErrno(err), path, os::Op::Write);
    if (put == 0) throw IoError(iocode::WriteFault, path, os::Op::Write);
    done += put;
  }
}
}  // namespace

TextFile::~TextFile() {
  if (fd_ >= 0) {
    try {
      Flush();
    } catch (...) {
    }
    os::Close(fd_);
  }
}

void TextFile::Assign(const std::string& path) {
  if (fd_ >= 0) Close();
  path_ = path;
}

void TextFile::Rewrite() {
  if (fd_ >= 0) Close();
  buffer_.clear();
  int fd = -1;
  if (int err = os::Create(path_, fd)) throw IoError(IoCodeFromErrno(err, path_), path_);
  fd_ = fd;
  FajlValtozott(path_);
}

void TextFile::Write(const std::string& text) {
  // Using a closed file variable is a program fault: Delphi's "file not open".
  if (fd_ < 0) throw IoError(103, path_);
  // A whole file's text handed over at once goes out as it is, not copied into the buffer first.
  if (buffer_.empty() && text.size() >= kFlushAt) return WriteAll(fd_, text, path_);
  buffer_ += text;
  if (buffer_.size() >= kFlushAt) Flush();
}

void TextFile::WriteLn(const std::string& text) {
  if (fd_ < 0) throw IoError(103, path_);
  // Appended in place: a print file is millions of lines, each copied once more otherwise.
  buffer_ += text;
  buffer_.append("\r\n", 2);
  if (buffer_.size() >= kFlushAt) Flush();
}

void TextFile::Flush() {
  if (buffer_.empty()) return;
  // The buffer keeps its room for the next lines; what was handed to the system goes from it
  // even when the write fails, so that it is never written twice.
  struct Urites {
    std::string& b;
    ~Urites() {
      b.clear();
      // Room grown by one long text is not kept for the file's life.
      if (b.capacity() > 4 * kFlushAt) b.shrink_to_fit();
    }
  } urites{buffer_};
  WriteAll(fd_, buffer_, path_);
}

void TextFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  try {
    Flush();
  } catch (...) {
    fd_ = -1;
    os::Close(fd);
    throw;
  }
  fd_ = -1;
  if (int err = os::Close(fd)) throw IoError(IoCodeFromErrno(err), path_, os::Op::Close);
}

void ReadFilePatiently(const std::string& path, const std::function<bool(std::string_view)>& blokk, int64_t tol,
                       bool createMissing) {
  int fd = -1;
  bool created = false;
  for (;;) {
    int code = RetryPatiently(
        [&] {
          int err = os::Open(path, false, fd);
          return err ? IoCodeFromErrno(err, path) : 0;
        },
        [&](int c) { return c == iocode::FileNotFound; });
    if (code == 0) break;
    if (code == iocode::FileNotFound && createMissing && !created) {
      int nfd = -1;
      // One a colleague has made since may hold his first line already: it is read as it is.
      const int err = os::CreateNew(path, nfd);
      if (err && err != EEXIST) throw IoError(IoCodeFromErrno(err, path), path);
      if (!err) os::Close(nfd);
      created = true;
      continue;
    }
    throw IoError(code, path);
  }
  if (tol > 0) {
    if (int err = os::Seek(fd, tol)) {
      os::Close(fd);
      throw IoError(IoCodeFromErrno(err), path, os::Op::Read);
    }
  }
  char buf[1 << 16];
  for (;;) {
    size_t got = 0;
    if (int err = os::Read(fd, buf, sizeof buf, got)) {
      os::Close(fd);
      throw IoError(IoCodeFromErrno(err), path, os::Op::Read);
    }
    if (got == 0) break;
    bool tovabb = false;
    try {
      tovabb = blokk(std::string_view(buf, got));
    } catch (...) {
      os::Close(fd);
      throw;
    }
    if (!tovabb) break;
  }
  os::Close(fd);
}

std::string ReadFilePatiently(const std::string& path, bool createMissing) {
  std::string out;
  bool elso = true;
  ReadFilePatiently(
      path,
      [&](std::string_view b) {
        // A print file of a whole office is hundreds of megabytes: grown by doubling it would
        // take up to three times its size while it is read.
        if (elso) {
          elso = false;
          int64_t meret = 0;
          if (os::FileSize(path, meret) == 0 && meret > 0) out.reserve(static_cast<size_t>(meret));
        }
        out.append(b);
        return true;
      },
      0, createMissing);
  return out;
}

namespace {
// Writes the work file `work` anew with what `fill` writes; on a failure the file is closed and
// the failure goes on (the caller decides what becomes of the half-written file).
void MunkaIrasa(const std::string& work, const std::function<void(TextFile&)>& fill) {
  TextFile f;
  f.Assign(work);
  try {
    f.Rewrite();
    fill(f);
    f.Close();
  } catch (...) {
    try {
      f.Close();
    } catch (...) {
    }
    throw;
  }
}
}  // namespace

void ReplaceTextFile(const std::string& path, const std::function<void(TextFile&)>& fill, bool lemezre) {
  const std::string work = SajatMunkaNev(path);
  try {
    MunkaIrasa(work, fill);
  } catch (...) {
    os::RemoveFile(work);
    throw;
  }
  if (lemezre) {
    RenameIntoPlace(work, path);
  } else if (int err = os::RenameFile(work, path)) {
    os::RemoveFile(work);
    throw IoError(IoCodeFromErrno(err, path), path, os::Op::Rename);
  } else {
    FajlValtozott(path);
  }
}

void TextFileSet::Add(const std::string& path, std::function<void(TextFile&)> fill) {
  auto [it, uj] = index_.emplace(path, files_.size());
  if (!uj) {
    files_[it->second].second = std::move(fill);
    return;
  }
  files_.emplace_back(path, std::move(fill));
}

void TextFileSet::AddNew(const std::string& path, std::function<void(TextFile&)> fill) {
  Add(path, std::move(fill));
  ujak_.insert(index_.at(path));
}

KeszletNevFoglalt::KeszletNevFoglalt(const std::string& path) : IoError(IoCodeFromErrno(EEXIST, path), path, os::Op::Rename) {}

namespace {

// The record of a set being renamed in: written before the first work file, it names every file
// of the set (relative to the record's folder) in the order they are renamed in, and whether each
// had an old version. Its phase byte turns from "writing" to "renaming" once every work file is
// whole. A killed run leaves it for the next opening, which finishes the set when its last rename
// was made and otherwise takes back whatever was renamed; a record cut short was never past
// writing, so only its work files go. The record is held locked while its set is committed, so
// another workstation never takes a set still under way for one left behind.
// Version 2 adds the writer's own mark of its work names: two workstations committing sets into
// one shared folder never write into each other's work files. A version 1 record (left by an
// earlier version) names its work files "<name>.uj~".
constexpr char kKeszletFej[] = "SALVIX KESZLET 2\n";
constexpr char kKeszletFejRegi[] = "SALVIX KESZLET 1\n";
constexpr size_t kFazisHely = sizeof kKeszletFej - 1;
static_assert(sizeof kKeszletFej == sizeof kKeszletFejRegi);
constexpr char kIras = 'I', kCsere = 'C';
constexpr char kKeszletVeg[] = "VEGE";

struct KeszletTag {
  std::string rel;
  bool regi = false;  // an old version was there; all but the last are kept aside until the set is in
  std::string jel;    // the writer's mark in the work file's name
};

// The file's name with the writer's mark and the ending. A name near the system's limit of 255
// bytes is cut before the mark, so that its work file can be made at all: the record names the
// files, and the same cut gives the same work name back.
std::string Jelolt(const std::string& ut, const std::string& jel, const char* veg) {
  const size_t per = ut.find_last_of('/');
  std::string nev = per == std::string::npos ? ut : ut.substr(per + 1);
  const size_t toldas = jel.size() + std::strlen(veg);
  while (!nev.empty() && platform::Cp1250ToUtf8(nev).size() + toldas > 255) nev.pop_back();
  return (per == std::string::npos ? std::string() : ut.substr(0, per + 1)) + nev + jel + veg;
}
std::string KeszletMunka(const std::string& ut, const std::string& jel) { return Jelolt(ut, jel, ".uj~"); }
std::string KeszletMunka(const std::string& ut, const KeszletTag& t) { return KeszletMunka(ut, t.jel); }
std::string KeszletRegi(const std::string& ut, const std::string& jel) { return Jelolt(ut, jel, ".regi~"); }
std::string KeszletRegi(const std::string& ut, const KeszletTag& t) { return KeszletRegi(ut, t.jel); }

std::string Osszerak(const std::vector<std::string>& r, size_t tol, size_t ig) {
  std::string m;
  for (size_t i = tol; i < ig; ++i) m += (i == tol ? "" : "/") + r[i];
  return m;
}

// The deepest folder holding every file of the set.
std::string KozosMappa(const std::vector<std::string>& utak) {
  std::vector<std::string> kozos = os::SplitPath(utak.front());
  kozos.pop_back();
  for (const std::string& ut : utak) {
    const std::vector<std::string> r = os::SplitPath(ut);
    size_t n = 0;
    while (n < kozos.size() && n + 1 < r.size() && kozos[n] == r[n]) ++n;
    kozos.resize(n);
  }
  const std::string m = Osszerak(kozos, 0, kozos.size());
  return !m.empty() ? m : kozos.empty() ? "." : "/";
}

// A file of the set as its record names it: below the record's folder by its path from there
// (so that a workstation reaching the folder under another name finds it), elsewhere whole.
std::string Viszonyitott(const std::vector<std::string>& m, const std::string& ut) {
  const std::vector<std::string> r = os::SplitPath(ut);
  if (r.size() <= m.size() || !std::equal(m.begin(), m.end(), r.begin())) return ut;
  return Osszerak(r, m.size(), r.size());
}
std::string Teljes(const std::string& mappa, const std::string& rel) {
  return !rel.empty() && rel[0] == '/' ? rel : os::Join(mappa, rel);
}

template <class T>
void Tesz(std::string& b, T v) {
  b.append(reinterpret_cast<const char*>(&v), sizeof v);
}

std::string KeszletKodolas(const std::vector<KeszletTag>& tagok) {
  std::string b(kKeszletFej, kFazisHely);
  b += kIras;
  const std::string& jel = tagok.front().jel;
  Tesz<uint32_t>(b, static_cast<uint32_t>(jel.size()));
  b += jel;
  Tesz<uint32_t>(b, static_cast<uint32_t>(tagok.size()));
  for (const KeszletTag& t : tagok) {
    Tesz<uint8_t>(b, t.regi ? 1 : 0);
    Tesz<uint32_t>(b, static_cast<uint32_t>(t.rel.size()));
    b += t.rel;
  }
  // The sum leaves the phase byte out: it is the one byte changed afterwards.
  std::string osszeg = b;
  osszeg[kFazisHely] = 0;
  Tesz<uint64_t>(b, NaploEllenorzoOsszeg(reinterpret_cast<const uint8_t*>(osszeg.data()), osszeg.size()));
  b += kKeszletVeg;
  return b;
}

// The files of a whole record and its phase; nothing for a record cut short or not this program's.
std::optional<std::pair<char, std::vector<KeszletTag>>> KeszletDekodolas(std::string b) {
  const size_t fej = kFazisHely + 1;
  const bool v2 = b.size() >= kFazisHely && b.compare(0, kFazisHely, kKeszletFej) == 0;
  if (b.size() < fej + 4 + 12 || (!v2 && b.compare(0, kFazisHely, kKeszletFejRegi) != 0) ||
      b.compare(b.size() - 4, 4, kKeszletVeg) != 0)
    return std::nullopt;
  const char fazis = b[kFazisHely];
  b[kFazisHely] = 0;
  uint64_t tarolt;
  std::memcpy(&tarolt, b.data() + b.size() - 12, 8);
  if (tarolt != NaploEllenorzoOsszeg(reinterpret_cast<const uint8_t*>(b.data()), b.size() - 12)) return std::nullopt;
  size_t p = fej;
  const size_t veg = b.size() - 12;
  auto vesz = [&](void* ide, size_t n) {
    if (n > veg - p) return false;
    std::memcpy(ide, b.data() + p, n);
    p += n;
    return true;
  };
  std::string jel;
  if (v2) {
    uint32_t hossz = 0;
    if (!vesz(&hossz, 4) || hossz > veg - p || hossz > 64) return std::nullopt;
    jel = b.substr(p, hossz);
    p += hossz;
    // The mark is the program's own: one that could lead out of the folder is no record of it.
    if (jel.find_first_of("/\\") != std::string::npos || jel.find("..") != std::string::npos) return std::nullopt;
  }
  uint32_t db = 0;
  if (!vesz(&db, 4)) return std::nullopt;
  std::vector<KeszletTag> tagok;
  for (uint32_t i = 0; i < db; ++i) {
    uint8_t regi = 0;
    uint32_t hossz = 0;
    if (!vesz(&regi, 1) || !vesz(&hossz, 4) || hossz > veg - p) return std::nullopt;
    KeszletTag t{b.substr(p, hossz), regi != 0, jel};
    p += hossz;
    // The names are the program's own: one that leaves the folder is not this program's record.
    const std::vector<std::string> reszek = os::SplitPath(t.rel);
    for (size_t j = 0; j < reszek.size(); ++j)
      if ((j > 0 || !reszek[j].empty()) && !KonyvtarNevRendben(reszek[j])) return std::nullopt;
    tagok.push_back(std::move(t));
  }
  if (tagok.empty() || (fazis != kIras && fazis != kCsere)) return std::nullopt;
  return std::make_pair(fazis, std::move(tagok));
}

[[noreturn]] void KeszletHiba(int err, const std::string& ut, os::Op hol) {
  throw IoError(IoCodeFromErrno(err, ut), ut, hol);
}

// What is left of a large set once it is in: its old versions, then its record and note, all by
// their system paths, with the record's and the note's descriptors (and so their locks: another
// workstation's opening leaves the set alone meanwhile).
struct RegiekTorlese {
  std::string mappa;  // the set's folder as the commit named it, the key its next settlement waits on
  std::vector<std::string> regiek;
  std::string naplo, jegyzet;
  int naploFd = -1, jegyzetFd = -1;
};

// An old version whose removal fails twice keeps the record and the note, so that the next
// opening removes it rather than leaving a file nobody knows. Beside another program's writes a
// removal waits for the file system's journal: one after the other they went at 7 to 17 a second,
// sixteen at a time at 26 to 350 a second, as the waits are shared.
void RegiekTorlesFuttatasa(const RegiekTorlese& t) {
  std::atomic<size_t> kovetkezo{0};
  std::atomic<bool> maradt{false};
  auto torol = [&] {
    for (size_t i; (i = kovetkezo++) < t.regiek.size();)
      if (os::RemoveSystemFile(t.regiek[i]) != 0 && os::RemoveSystemFile(t.regiek[i]) != 0) maradt = true;
  };
  std::vector<std::thread> segitok;
  try {
    for (size_t k = 1; k < 16 && k * 64 < t.regiek.size(); ++k) segitok.emplace_back(torol);
  } catch (const std::system_error&) {
  }
  torol();
  for (std::thread& s : segitok) s.join();
  if (!maradt && os::RemoveSystemFile(t.naplo) != 0) os::RemoveSystemFile(t.naplo);
  os::CloseFromThread(t.naploFd);
  if (!maradt && !t.jegyzet.empty()) os::RemoveSystemFile(t.jegyzet);
  os::CloseFromThread(t.jegyzetFd);
}

// Hands the removal to a thread of its own; where none can be started it is done here.
void RegiekTorleseHatterben(RegiekTorlese t) {
  MappaTorlesKezdete(t.mappa);
  auto vege = [mappa = t.mappa] { MappaTorlesVege(mappa); };
  try {
    std::thread([t, vege] {
      RegiekTorlesFuttatasa(t);
      vege();
    }).detach();
  } catch (const std::system_error&) {
    RegiekTorlesFuttatasa(t);
    vege();
  }
}

// A set committed outside the working folder leaves a note there naming its folder, written
// before the set's own record and removed after it: the next opening or start of this
// workstation finds an export folder, wherever it lies, that a killed run left half a set in.
// The note is this process's (its name holds the workstation and the process) and held locked
// while the set is under way, so another copy of the program never takes it for one left behind.
constexpr char kHelyFej[] = "SALVIX KESZLETHELY 1\n";
constexpr char kHelyElotag[] = "KESZLETHELY-";
constexpr char kHelyVeg[] = ".NPL";

std::string Gepnev() {
  std::string g = os::HostName();
  return g.empty() ? std::string("-") : g;
}

// The workstation as a part of a file name: letters, digits, "." and "-" only.
std::string GepnevFajlnevben() {
  std::string g = Gepnev();
  for (char& c : g)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-')) c = '_';
  return g;
}

// Settles the set the note at `ut` names when the note is this workstation's and no process holds
// it: the note goes once the set's folder holds no set left halfway (or is gone).
std::optional<FeljegyzettKeszlet> FeljegyzettKeszletBefejezese(const std::string& ut) {
  int fd = -1;
  if (int e = os::Open(ut, true, fd)) {
    if (e == ENOENT) return std::nullopt;
    KeszletHiba(e, ut, os::Op::Open);
  }
  struct Zaro {
    int fd;
    ~Zaro() { os::Close(fd); }
  } zaro{fd};
  if (os::TryLock(fd, 0, 1, os::LockKind::Exclusive) == EAGAIN) return std::nullopt;
  std::string b(4096, '\0');
  size_t be = 0;
  if (int e = os::Read(fd, b.data(), b.size(), be)) KeszletHiba(e, ut, os::Op::Read);
  b.resize(be);
  // A note cut short was being written when its run ended: its set's record was not begun.
  std::optional<FeljegyzettKeszlet> ki;
  const size_t fej = sizeof kHelyFej - 1;
  if (b.compare(0, fej, kHelyFej) == 0 && b.size() > fej && b.back() == '\n') {
    const size_t sor = b.find('\n', fej);
    const std::string gep = b.substr(fej, sor - fej);
    const std::string mappa = b.substr(sor + 1, b.size() - sor - 2);
    // Another workstation's export folder may be named alike here and be another folder.
    if (gep != Gepnev()) return std::nullopt;
    if (!mappa.empty() && mappa.find('\n') == std::string::npos) {
      ki = FeljegyzettKeszlet{mappa, KeszletBefejezes::Nincs, {}};
      // A folder that gets no answer keeps its note for the next opening; one that is gone holds
      // no set.
      try {
        if (MappaLetezik(mappa)) ki->mi = FuggoKeszletBefejezese(mappa);
      } catch (const IoError& e) {
        ki->hiba = e.what();
        return ki;
      }
      if (ki->mi == KeszletBefejezes::Folyamatban) return ki;
    }
  }
  os::RemoveFile(ut);
  return ki;
}

// The note of a set whose record lies in `mappa`; none when the opening looks there anyway.
class KeszletHelyJegyzet {
 public:
  explicit KeszletHelyJegyzet(const std::string& mappa) {
    if (MunkaKonyvtar.empty() || mappa == MunkaKonyvtar) return;
    ut_ = os::Join(MunkaKonyvtar, kHelyElotag + GepnevFajlnevben() + "-" + std::to_string(::getpid()) + kHelyVeg);
    // A note of this name left by an earlier process of the same number names a set of its own.
    if (FajlLetezik(ut_)) FeljegyzettKeszletBefejezese(ut_);
    if (int e = os::Create(ut_, fd_)) {
      ut_.clear();
      KeszletHiba(e, os::Join(MunkaKonyvtar, kHelyElotag), os::Op::Create);
    }
    os::TryLock(fd_, 0, 1, os::LockKind::Exclusive);
    mappa_ = MunkaKonyvtar;
    const std::string b = std::string(kHelyFej) + Gepnev() + "\n" + mappa + "\n";
    size_t ki = 0;
    int e = os::Write(fd_, b.data(), b.size(), ki);
    if (!e && ki != b.size()) e = ENOSPC;
    if (e) {
      const std::string ut = ut_;
      Torles();
      KeszletHiba(e, ut, os::Op::Write);
    }
    // On the disk, data and name, before anything is made in the set's folder: a power cut must
    // never leave the set's files there with a note that is empty or not there at all, for then
    // no opening would look in that folder.
    os::Op hol = os::Op::Sync;
    if (!e) e = os::SyncFile(fd_);
    if (!e) e = os::SyncDir(MunkaKonyvtar);
    if (e) {
      const std::string ut = ut_;
      Torles();
      KeszletHiba(e, ut, hol);
    }
  }
  ~KeszletHelyJegyzet() {
    if (fd_ >= 0) os::Close(fd_);
  }
  KeszletHelyJegyzet(const KeszletHelyJegyzet&) = delete;
  KeszletHelyJegyzet& operator=(const KeszletHelyJegyzet&) = delete;

  // The folder the flush before the first rename must reach too; empty without a note.
  const std::string& Mappa() const { return mappa_; }
  // The note's descriptor (-1 without a note), for the flush of its content.
  int Fd() const { return fd_; }
  // The note's removal is left to `t`, with its descriptor.
  void Atadas(RegiekTorlese& t) {
    if (ut_.empty()) return;
    t.jegyzet = os::ToSystemPath(ut_);
    t.jegyzetFd = fd_;
    fd_ = -1;
    ut_.clear();
  }
  // The set is in or taken back. A note whose removal fails names a folder with nothing left in
  // it: the next opening only removes it.
  void Torles() {
    if (ut_.empty()) return;
    os::RemoveFile(ut_);
    os::Close(fd_);
    fd_ = -1;
    ut_.clear();
  }

 private:
  std::string ut_, mappa_;
  int fd_ = -1;
};

// The record of a set being committed by this process, locked while it lives.
class KeszletNaplo {
 public:
  // The record is created only where none is, and locked: a colleague's set under way in the
  // folder is never emptied or taken over. A record there already is a set under way (the commit
  // is refused as the file being in use) or one left behind, which is put right first. The record
  // names no file yet: one found empty and unlocked (its maker killed, or not yet at its lock)
  // takes nothing back and goes, and a maker that finds its record gone from its name by the time
  // it holds the lock makes it again.
  explicit KeszletNaplo(const std::string& mappa) : ut_(KeszletNaploUtvonal(mappa)), hely_(mappa) {
    for (int kiserlet = 0;; ++kiserlet) {
      const int e = os::CreateNew(ut_, fd_);
      if (e == 0) {
        if (Megtartva()) return;
        os::Close(fd_);
        fd_ = -1;
      } else if (e != EEXIST) {
        hely_.Torles();
        KeszletHiba(e, ut_, os::Op::Create);
      } else {
        // The record there: a set under way refuses this one; one left behind is settled first.
        KeszletBefejezes mi = KeszletBefejezes::Nincs;
        try {
          mi = FuggoKeszletBefejezese(mappa);
        } catch (...) {
          hely_.Torles();
          throw;
        }
        if (mi == KeszletBefejezes::Folyamatban) kiserlet = kKeszletProbak;
      }
      if (kiserlet >= kKeszletProbak) {
        hely_.Torles();
        throw IoError(iocode::SharingViolation, ut_, os::Op::Create);
      }
    }
  }
  // Writes the set's files into the record, before the first work file is made.
  void Tartalom(const std::vector<KeszletTag>& tagok) {
    const std::string b = KeszletKodolas(tagok);
    size_t ki = 0;
    int e = os::WriteAt(fd_, b.data(), b.size(), 0, ki);
    if (!e && ki != b.size()) e = ENOSPC;
    if (e) {
      Eldobas();
      KeszletHiba(e, ut_, os::Op::Write);
    }
    // A set outside the company's folders has no clean-up of work files but the one its record
    // names: the record's data reach the disk before its first work file is made, so that a
    // power cut never leaves work files beside a record emptied by the cut.
    if (hely_.Fd() >= 0)
      if (int e2 = os::SyncFile(fd_)) {
        Eldobas();
        KeszletHiba(e2, ut_, os::Op::Sync);
      }
  }
  ~KeszletNaplo() {
    if (fd_ >= 0) os::Close(fd_);
  }
  KeszletNaplo(const KeszletNaplo&) = delete;
  KeszletNaplo& operator=(const KeszletNaplo&) = delete;

  // Every work file is whole and on the disk: from here on the next opening finishes or takes
  // back the set, so the record says so on the disk before the first rename.
  int Csere(os::Op& hol) {
    size_t ki = 0;
    const char c = kCsere;
    hol = os::Op::Write;
    int e = os::WriteAt(fd_, &c, 1, static_cast<int64_t>(kFazisHely), ki);
    if (!e && ki != 1) e = ENOSPC;
    if (e) return e;
    hol = os::Op::Sync;
    return os::SyncFile(fd_);
  }
  // The folder of the note in the working folder, if the set has one.
  const std::string& JegyzetMappa() const { return hely_.Mappa(); }
  // The note's descriptor, for a set flushed file by file (-1 without a note). The record needs
  // no flush of its own before its phase's: that one takes the whole record to the disk, and a
  // record cut short by a power cut before it was never past writing.
  int JegyzetFd() const { return hely_.Fd(); }
  // The set is in: the record's and the note's removal are left to `t`, with their descriptors.
  void Atadas(RegiekTorlese& t) {
    t.naplo = os::ToSystemPath(ut_);
    t.naploFd = fd_;
    fd_ = -1;
    hely_.Atadas(t);
  }
  // The set is in or taken back: the record goes, then the note. Should the removal fail, the
  // next opening finds the set whole or as before and only removes it then.
  void Eldobas() {
    if (os::RemoveFile(ut_) != 0) os::RemoveFile(ut_);
    os::Close(fd_);
    fd_ = -1;
    hely_.Torles();
  }

 private:
  static constexpr int kKeszletProbak = 5;
  // Takes the lock of the record just created, and tells whether the record is still at its
  // name: another look may have found it empty before its lock and removed it. A share without
  // record locks gives no lock at all; the set is then only unguarded against a second
  // workstation at this very moment.
  bool Megtartva() {
    for (int n = 0; os::TryLock(fd_, 0, 1, os::LockKind::Exclusive) == EAGAIN; ++n) {
      // The other look removes what it found empty before it lets go.
      if (n == 200) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    uint64_t dev = 0, ino = 0, dev2 = 0, ino2 = 0;
    int64_t meret = 0, ido = 0;
    if (os::Identity(fd_, dev, ino) != 0) return false;
    return os::PathStamp(ut_, dev2, ino2, meret, ido) == 0 && dev == dev2 && ino == ino2;
  }

  std::string ut_;
  KeszletHelyJegyzet hely_;
  int fd_ = -1;
};

// Takes a set back: once its renames began (`csere`), old versions kept aside go back and files
// new to the folder that were renamed in go; the work files go in any case.
void KeszletVisszavetel(const std::string& mappa, const std::vector<KeszletTag>& tagok, bool csere) {
  for (auto it = tagok.rbegin(); csere && it != tagok.rend(); ++it) {
    const std::string ut = Teljes(mappa, it->rel);
    if (it->regi) {
      if (FajlLetezik(KeszletRegi(ut, *it)))
        if (int e = os::RenameFile(KeszletRegi(ut, *it), ut)) KeszletHiba(e, ut, os::Op::Rename);
    } else if (!FajlLetezik(KeszletMunka(ut, *it)) && FajlLetezik(ut)) {
      if (int e = os::RemoveFile(ut)) KeszletHiba(e, ut, os::Op::Remove);
    }
  }
  for (const KeszletTag& t : tagok) {
    const std::string w = KeszletMunka(Teljes(mappa, t.rel), t);
    if (FajlLetezik(w))
      if (int e = os::RemoveFile(w)) KeszletHiba(e, w, os::Op::Remove);
  }
}

// The folders holding the files of a set, each once, in the order the set names them.
std::vector<std::string> KeszletMappai(const std::string& mappa, const std::vector<KeszletTag>& tagok) {
  std::vector<std::string> m;
  for (const KeszletTag& t : tagok) {
    const std::string d = os::DirName(Teljes(mappa, t.rel));
    if (std::find(m.begin(), m.end(), d) == m.end()) m.push_back(d);
  }
  return m;
}

}  // namespace

std::string KeszletNaploUtvonal(const std::string& mappa) { return os::Join(mappa, "FAJLKESZLET.NPL"); }

void KeszletTorlesekBevarasa() { MappaTorleseBevarasa({}); }

KeszletBefejezes FuggoKeszletBefejezese(const std::string& mappa, std::vector<std::string>* elerhetetlen) {
  // Old versions this process still removes there are its own set's, not one left behind.
  MappaTorleseBevarasa(mappa);
  const std::string ut = KeszletNaploUtvonal(mappa);
  // Every look here decides what stays of a set: one that gets no answer stops the opening with
  // the record kept, never passes for a file missing and leaves half a set in.
  if (!FajlLetezik(ut)) return KeszletBefejezes::Nincs;
  int fd = -1;
  // Gone since the look: another writer's set went in and took its record away.
  if (int e = os::Open(ut, true, fd)) {
    if (e == ENOENT) return KeszletBefejezes::Nincs;
    KeszletHiba(e, ut, os::Op::Open);
  }
  struct Zaro {
    int& fd;
    ~Zaro() {
      if (fd >= 0) os::Close(fd);
    }
  } zaro{fd};
  // A record locked by another process belongs to a set it is committing right now.
  if (os::TryLock(fd, 0, 1, os::LockKind::Exclusive) == EAGAIN) return KeszletBefejezes::Folyamatban;
  // Its committer removes the record before it lets the lock go: a record no longer at its name
  // once locked here was that set's, finished meanwhile, and the name may by now hold the record
  // of another set under way, which is not this look's to settle.
  {
    uint64_t dev = 0, ino = 0, dev2 = 0, ino2 = 0;
    int64_t meret = 0, ido = 0;
    if (int e = os::Identity(fd, dev, ino)) KeszletHiba(e, ut, os::Op::Stat);
    const int e = os::PathStamp(ut, dev2, ino2, meret, ido);
    if (e == ENOENT || (e == 0 && (dev != dev2 || ino != ino2))) {
      os::Close(fd);
      fd = -1;
      return FuggoKeszletBefejezese(mappa, elerhetetlen);
    }
    if (e) KeszletHiba(e, ut, os::Op::Stat);
  }
  std::string b;
  char blokk[65536];
  for (;;) {
    size_t be = 0;
    if (int e = os::Read(fd, blokk, sizeof blokk, be)) KeszletHiba(e, ut, os::Op::Read);
    if (be == 0) break;
    b.append(blokk, be);
  }
  const auto naplo = KeszletDekodolas(std::move(b));
  KeszletBefejezes mi = KeszletBefejezes::Visszavonva;
  if (naplo) {
    // A folder of the set that is gone (an export folder moved away, its drive unplugged) cannot
    // be put right, and what it holds cannot be known: the set is settled in the folders there
    // are, as not made, and the files it meant to put there are named. Only where the old versions
    // were already being removed, which follows the flush of every folder, was the set whole on
    // every disk: it is finished then. A folder that gives no answer still stops the opening.
    std::vector<std::string> oda;
    for (const std::string& m : KeszletMappai(mappa, naplo->second))
      if (m != mappa && !MappaLetezik(m)) oda.push_back(m);
    const auto odaVan = [&](const KeszletTag& t) {
      return std::find(oda.begin(), oda.end(), os::DirName(Teljes(mappa, t.rel))) != oda.end();
    };
    std::vector<KeszletTag> itt;
    for (const KeszletTag& t : naplo->second) {
      if (!odaVan(t)) itt.push_back(t);
      else if (elerhetetlen) elerhetetlen->push_back(Teljes(mappa, t.rel));
    }
    const KeszletTag& utolso = naplo->second.back();
    bool bent = naplo->first == kCsere && !odaVan(utolso) && !FajlLetezik(KeszletMunka(Teljes(mappa, utolso.rel), utolso));
    if (bent && !oda.empty()) {
      bool torlesKezdodott = false;
      for (const KeszletTag& t : itt)
        if (t.regi && !FajlLetezik(KeszletRegi(Teljes(mappa, t.rel), t))) torlesKezdodott = true;
      bent = torlesKezdodott;
    }
    if (bent) {
      // The last rename was made: the set goes in whole. Where folders reach the disk one by one
      // (a share), a power cut may have kept the last rename in one folder and lost the renames
      // of another: a work file still there is whole (flushed before the first rename) and goes
      // in now, over the old version.
      for (const KeszletTag& t : itt) {
        const std::string ut = Teljes(mappa, t.rel);
        if (FajlLetezik(KeszletMunka(ut, t)))
          if (int e = os::RenameFile(KeszletMunka(ut, t), ut)) KeszletHiba(e, ut, os::Op::Rename);
        const std::string regi = KeszletRegi(ut, t);
        if (t.regi && FajlLetezik(regi))
          if (int e = os::RemoveFile(regi)) KeszletHiba(e, regi, os::Op::Remove);
      }
      mi = KeszletBefejezes::Befejezve;
    } else {
      KeszletVisszavetel(mappa, itt, naplo->first == kCsere);
    }
    // The record decides until every folder of its set holds what it was put right to: it goes
    // only once they are on the disk, or a power cut could leave one folder finished and another
    // as the cut found it, with nothing left to say which.
    for (const std::string& m : KeszletMappai(mappa, itt))
      if (int e = os::SyncDir(m)) KeszletHiba(e, m, os::Op::Sync);
  }
  // A record cut short was being written: no file of its set was touched yet, and its work
  // files, if any, are left to the clean-up of work files.
  if (int e = os::RemoveFile(ut)) KeszletHiba(e, ut, os::Op::Remove);
  return mi;
}

std::vector<FeljegyzettKeszlet> FeljegyzettKeszletekBefejezese() {
  std::vector<FeljegyzettKeszlet> v;
  if (MunkaKonyvtar.empty()) return v;
  const std::string elotag = kHelyElotag + GepnevFajlnevben() + "-";
  for (const std::string& nev : os::ListDir(MunkaKonyvtar)) {
    if (nev.size() <= elotag.size() + 4 || ::strncasecmp(nev.c_str(), elotag.c_str(), elotag.size()) != 0 ||
        ::strcasecmp(nev.c_str() + nev.size() - 4, kHelyVeg) != 0)
      continue;
    const std::string ut = os::Join(MunkaKonyvtar, nev);
    try {
      if (auto k = FeljegyzettKeszletBefejezese(ut)) v.push_back(std::move(*k));
    } catch (const IoError& e) {
      v.push_back({ut, KeszletBefejezes::Nincs, e.what()});
    }
  }
  return v;
}

std::vector<std::string> TextFileSet::Folders() const {
  std::vector<std::string> r;
  for (const auto& f : files_)
    if (const std::string d = os::DirName(f.first); std::find(r.begin(), r.end(), d) == r.end()) r.push_back(d);
  return r;
}

std::vector<std::string> TextFileSet::Paths() const {
  std::vector<std::string> r;
  r.reserve(files_.size());
  for (const auto& f : files_) r.push_back(f.first);
  return r;
}

bool TextFileSet::Commit() {
  if (files_.empty()) return true;
  std::vector<std::string> utak;
  for (const auto& f : files_) utak.push_back(f.first);
  const std::string mappa = naploMappa_.empty() ? KozosMappa(utak) : naploMappa_;
  // A set a killed run left in this folder is finished or taken back before this one begins.
  if (FuggoKeszletBefejezese(mappa) == KeszletBefejezes::Folyamatban)
    throw IoError(iocode::SharingViolation, KeszletNaploUtvonal(mappa), os::Op::Create);
  // From here to the last rename no other set goes into the folder: what the set decides from the
  // folder's files, it decides from them as they stay.
  KeszletNaplo naplo(mappa);
  if (dontes_) {
    bool tovabb = false;
    try {
      tovabb = dontes_();
    } catch (...) {
      naplo.Eldobas();
      throw;
    }
    if (!tovabb) {
      naplo.Eldobas();
      return false;
    }
    utak.clear();
    for (const auto& f : files_) utak.push_back(f.first);
  }
  // The set's names are its own: its creates, renames and removals in its folder follow the
  // listing looked at once here, not a look at the folder before and after each.
  const os::MappaSorozat sorozat(mappa);

  // Files new to the folder are renamed in first, files replacing an old version last. A look
  // that gets no answer stops the set: an old file taken for new would not be set aside.
  std::vector<bool> megvan;
  try {
    for (const auto& f : files_) {
      const int listaban = sorozat.NevVan(f.first);
      megvan.push_back(listaban >= 0 ? listaban == 1 : FajlLetezik(f.first));
    }
  } catch (...) {
    naplo.Eldobas();
    throw;
  }
  std::vector<size_t> order;
  for (size_t i = 0; i < files_.size(); ++i)
    if (!megvan[i]) order.push_back(i);
  const size_t newOnes = order.size();
  for (size_t i = 0; i < files_.size(); ++i)
    if (megvan[i]) order.push_back(i);
  std::vector<KeszletTag> tagok;
  const std::vector<std::string> mappaReszei = os::SplitPath(mappa);
  const std::string jel = SajatMunkaNev({}, "");
  for (size_t k = 0; k < order.size(); ++k)
    tagok.push_back({Viszonyitott(mappaReszei, utak[order[k]]), k >= newOnes, jel});
  naplo.Tartalom(tagok);
  // Decided under the set's record, from the folder as it is now: a name the set may only create
  // that is there already (another's batch under the number) takes nothing in.
  for (size_t i = 0; i < files_.size(); ++i) {
    bool foglalt = false;
    try {
      foglalt = ujak_.count(i) && FajlLetezik(files_[i].first);
    } catch (...) {
      naplo.Eldobas();
      throw;
    }
    if (foglalt) {
      naplo.Eldobas();
      throw KeszletNevFoglalt(files_[i].first);
    }
  }

  // Everything is written beside first: a failure here leaves nothing but removed work files.
  std::vector<std::string> works;
  try {
    for (const auto& [path, fill] : files_) {
      works.push_back(KeszletMunka(path, jel));
      MunkaIrasa(works.back(), fill);
    }
    if (elotte_) elotte_();
    // A power cut must find the work files whole under their names, and the record (with the
    // note naming its folder) telling so, before the first rename: a few files by their own
    // flushes and their folders', which wait for nothing another program wrote; thousands by one
    // flush of each file system they lie on, far cheaper than a flush of each.
    std::vector<std::string> tartos{mappa};
    if (!naplo.JegyzetMappa().empty()) tartos.push_back(naplo.JegyzetMappa());
    for (const std::string& w : works)
      if (std::find(tartos.begin(), tartos.end(), os::DirName(w)) == tartos.end()) tartos.push_back(os::DirName(w));
    if (files_.size() <= kKeszletFajlonkent) {
      std::vector<std::string> utak = works;
      utak.insert(utak.end(), tartos.begin(), tartos.end());
      std::vector<int> fdk;
      if (naplo.JegyzetFd() >= 0) fdk.push_back(naplo.JegyzetFd());
      size_t melyik = 0;
      if (int e = os::SyncTogether(utak, fdk, melyik))
        KeszletHiba(e, melyik < utak.size() ? utak[melyik] : os::Join(naplo.JegyzetMappa(), kHelyElotag), os::Op::Sync);
    } else if (int e = os::SyncFileSystems(tartos)) {
      KeszletHiba(e, mappa, os::Op::Sync);
    }
    os::Op hol = os::Op::Write;
    if (int e = naplo.Csere(hol)) KeszletHiba(e, KeszletNaploUtvonal(mappa), hol);
  } catch (...) {
    for (const std::string& w : works) os::RemoveFile(w);
    naplo.Eldobas();
    throw;
  }

  struct Done {
    std::string path, kept;  // kept: the old version set aside, empty for a new file
  };
  std::vector<Done> done;
  auto takeBack = [&] {
    bool ok = true;
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      if (it->kept.empty()) ok = os::RemoveFile(it->path) == 0 && ok;
      else ok = os::RenameFile(it->kept, it->path) == 0 && ok;
    }
    // What could not be put back stays with the record and the work files: the next opening
    // takes the set back from them.
    if (!ok) return;
    for (const std::string& w : works) os::RemoveFile(w);
    naplo.Eldobas();
  };
  // A set spanning folders keeps its last file's old version too: should one folder be gone by the
  // next opening, the set is taken back in the others, the last file with them.
  bool tobbMappa = false;
  for (const std::string& u : utak) tobbMappa = tobbMappa || os::DirName(u) != os::DirName(utak.front());
  for (size_t k = 0; k < order.size(); ++k) {
    const std::string& path = files_[order[k]].first;
    const std::string& work = works[order[k]];
    std::string kept;
    const bool last = k + 1 == order.size();
    if (k >= newOnes && (!last || tobbMappa)) {
      kept = KeszletRegi(path, jel);
      if (int err = os::RenameFile(path, kept)) {
        takeBack();
        throw IoError(IoCodeFromErrno(err, path), path, os::Op::Rename);
      }
      done.push_back({path, kept});
    }
    // A file the set may only create goes in only where nothing has come meanwhile: another
    // writer's file of that name, made outside this folder's sets, is never replaced by it.
    if (int err = ujak_.count(order[k]) ? os::RenameNew(work, path) : os::RenameFile(work, path)) {
      takeBack();
      if (err == EEXIST && ujak_.count(order[k])) throw KeszletNevFoglalt(path);
      throw IoError(IoCodeFromErrno(err, path), path, os::Op::Rename);
    }
    if (kept.empty()) done.push_back({path, {}});
  }
  for (const std::string& u : utak) FajlValtozott(u);
  // The set is in. A set spanning several folders keeps its record and its old versions until
  // every folder's renames are on the disk: where folders reach the disk one by one, a power cut
  // between two flushes would otherwise leave one folder new and another old with no record to
  // settle them. A flush that fails is no worse than none: the set is in, and a caller that must
  // know its files are on the disk flushes them itself and tells what failed.
  std::vector<std::string> mappai;
  for (const Done& d : done)
    if (std::find(mappai.begin(), mappai.end(), os::DirName(d.path)) == mappai.end()) mappai.push_back(os::DirName(d.path));
  if (mappai.size() > 1)
    for (const std::string& m : mappai) os::SyncDir(m);
  // An old version left aside whose removal fails (tried twice) keeps the record,
  // so that the next opening removes it rather than leaving a file nobody knows. Thousands of them
  // take a while on a busy disk: they go after the set, in a thread of their own, and a program
  // stopped meanwhile leaves them to the next opening with the record.
  size_t regiek = 0;
  for (const Done& d : done) regiek += d.kept.empty() ? 0 : 1;
  if (regiek > kKeszletFajlonkent) {
    RegiekTorlese t;
    t.mappa = mappa;
    for (const Done& d : done)
      if (!d.kept.empty()) t.regiek.push_back(os::ToSystemPath(d.kept));
    naplo.Atadas(t);
    RegiekTorleseHatterben(std::move(t));
    return true;
  }
  bool maradt = false;
  for (const Done& d : done)
    if (!d.kept.empty() && os::RemoveFile(d.kept) != 0 && os::RemoveFile(d.kept) != 0) maradt = true;
  if (!maradt) naplo.Eldobas();
  return true;
}
