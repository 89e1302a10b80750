#include "core/files/RecordFile.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlValtozasJelzes.h"
#include "core/files/OpenForBlock.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"

namespace os = platform::os;

struct RecordFile::Kozos {
  std::pair<uint64_t, uint64_t> kulcs;  // device, inode
  uint64_t valtozat = 1;                // grows with every change made through any sharer
  int fuggok = 0;                       // sharers whose block holds gathered writes
  uint64_t jelzettKor = 0;              // the collection its last change was told to
  std::vector<RecordFile*> tagok;
};

namespace {
RecordFile::CloseListener closeListener = nullptr;

// About 64 KiB a block: large enough that a pass costs little more than copying the file, small
// enough for the many file variables open at once.
constexpr size_t kBlokkBajt = 64 * 1024;

// The files open in this program, by device and inode, so that two file variables on one file
// (under any name or letter case) share what they must.
// Never destroyed: file variables of static lifetime still close through it at exit.
std::map<std::pair<uint64_t, uint64_t>, RecordFile::Kozos>& Megosztok() {
  static auto* m = new std::map<std::pair<uint64_t, uint64_t>, RecordFile::Kozos>;
  return *m;
}
}  // namespace

void RecordFile::SetCloseListener(CloseListener listener) { closeListener = listener; }

// The listener hears of closes the caller made, not of the reopen inside TryOpen or Rewrite:
// a file reopened in place stays open for whoever holds a lock on its behalf.
RecordFile::~RecordFile() {
  const bool nyitott = fd_ >= 0;
  try {
    Lezaras(false);
  } catch (...) {
  }
  if (nyitott && closeListener) closeListener(*this);
}

void RecordFile::SetRecordSize(int size) {
  if (size == recSize_) return;
  Kiiras();
  BlokkEldobas();
  recSize_ = size;
}

void RecordFile::Assign(const std::string& path) {
  if (fd_ >= 0) Close();
  path_ = path;
}

void RecordFile::CheckSize(int size) const {
  if (size != recSize_)
    throw std::logic_error("Rekordméret-eltérés: " + path_ + " (" + std::to_string(size) + " / " +
                           std::to_string(recSize_) + ")");
}

void RecordFile::RequireOpen() const {
  // Delphi's "file not open" code: using a closed file variable is a program fault.
  if (fd_ < 0) throw IoError(103, path_);
}

void RecordFile::Csatlakozas() {
  uint64_t dev = 0, ino = 0;
  // Without an identity the file is shared with no one.
  if (os::Identity(fd_, dev, ino)) dev = ~uint64_t{0}, ino = reinterpret_cast<uintptr_t>(this);
  kozos_ = &Megosztok()[{dev, ino}];
  kozos_->kulcs = {dev, ino};
  kozos_->tagok.push_back(this);
  valtozat_ = &kozos_->valtozat;
  fuggok_ = &kozos_->fuggok;
  pos_ = 0;
  BlokkEldobas();
  gyujtes_ = false;
}

void RecordFile::Lezaras(bool hibaJelzes) {
  if (fd_ < 0) return;
  std::exception_ptr hiba;
  try {
    Kiiras();
  } catch (...) {
    hiba = std::current_exception();
  }
  FuggoAllitas(false);
  int fd = fd_;
  fd_ = -1;
  auto& t = kozos_->tagok;
  t.erase(std::remove(t.begin(), t.end(), this), t.end());
  if (t.empty()) Megosztok().erase(kozos_->kulcs);
  kozos_ = nullptr;
  valtozat_ = nullptr;
  fuggok_ = nullptr;
  BlokkEldobas();
  int err = os::Close(fd);
  if (!hibaJelzes) return;
  if (hiba) std::rethrow_exception(hiba);
  if (err) throw IoError(IoCodeFromErrno(err), path_, os::Op::Close);
}

void RecordFile::MasokKiirasa() {
  for (RecordFile* t : kozos_->tagok)
    if (t != this && t->fuggo_) t->Kiiras();
}

void RecordFile::FuggoAllitas(bool fuggo) {
  if (fuggo == fuggo_ || !kozos_) return;
  fuggo_ = fuggo;
  kozos_->fuggok += fuggo ? 1 : -1;
}

void RecordFile::Kiiras() {
  if (!fuggo_) return;
  FuggoAllitas(false);
  const size_t bajt = static_cast<size_t>(blokkDb_) * static_cast<size_t>(recSize_);
  size_t put = 0;
  int err = os::WriteAt(fd_, blokk_.data(), bajt, blokkEleje_ * recSize_, put);
  Valtozott();
  if (err || put != bajt) {
    BlokkEldobas();
    throw IoError(err ? IoCodeFromErrno(err) : iocode::WriteFault, path_, os::Op::Write);
  }
}

void RecordFile::Valtozott() {
  const bool friss = blokkValtozat_ == kozos_->valtozat;
  ++kozos_->valtozat;
  if (kozos_->jelzettKor != fajlValtozasFigyeles.kor) {
    kozos_->jelzettKor = fajlValtozasFigyeles.kor;
    FajlValtozott(path_);
  }
  if (friss) blokkValtozat_ = kozos_->valtozat;
  // The file's time and size now show this change, not one made elsewhere.
  if (blokkFajlMeret_ >= 0 && os::Stamp(fd_, blokkFajlMeret_, blokkFajlIdo_)) blokkFajlMeret_ = blokkFajlIdo_ = -1;
}

bool RecordFile::BlokkbanVan(int64_t rekord) const {
  return rekord >= blokkEleje_ && rekord < blokkEleje_ + blokkDb_ &&
         (fuggo_ || blokkValtozat_ == kozos_->valtozat);
}

void RecordFile::Betoltes(int64_t rekord) {
  const size_t rekMeret = static_cast<size_t>(recSize_);
  // A pass from the start, or on from the last block, reads a whole block; a jump elsewhere
  // reads the one record, so that looking records up here and there costs no more than before,
  // and a pass that goes on from there reads whole blocks again.
  const bool tovabb = rekord == 0 || (blokkDb_ > 0 && rekord == blokkEleje_ + blokkDb_);
  const size_t db = tovabb ? std::max<size_t>(1, kBlokkBajt / rekMeret) : 1;
  if (blokk_.size() < db * rekMeret) blokk_.resize(std::max<size_t>(1, kBlokkBajt / rekMeret) * rekMeret);
  BlokkEldobas();
  // The file's size and time as the block is read tell a later seek back into the block whether
  // the block is still what the file holds. A record read on a jump is simply read again.
  blokkFajlMeret_ = blokkFajlIdo_ = -1;
  if (tovabb && os::Stamp(fd_, blokkFajlMeret_, blokkFajlIdo_)) blokkFajlMeret_ = blokkFajlIdo_ = -1;
  size_t got = 0;
  if (int err = os::ReadAt(fd_, blokk_.data(), db * rekMeret, rekord * recSize_, got))
    throw IoError(IoCodeFromErrno(err), path_, os::Op::Read);
  blokkEleje_ = rekord;
  blokkDb_ = static_cast<int64_t>(got / rekMeret);
  blokkValtozat_ = kozos_->valtozat;
}

int RecordFile::TryOpen() {
  Lezaras(false);
  int fd = -1;
  int err = os::Open(path_, true, fd);
  if (err) return IoCodeFromErrno(err, path_);
  fd_ = fd;
  Csatlakozas();
  return 0;
}

void RecordFile::Open() {
  if (int code = TryOpen()) throw IoError(code, path_);
}

void RecordFile::OpenRead() {
  if (fd_ >= 0) Close();
  int fd = -1;
  if (int err = os::Open(path_, false, fd)) throw IoError(IoCodeFromErrno(err, path_), path_);
  fd_ = fd;
  Csatlakozas();
}

void RecordFile::Rewrite() {
  Lezaras(false);
  int fd = -1;
  if (int err = os::Create(path_, fd)) throw IoError(IoCodeFromErrno(err, path_), path_);
  fd_ = fd;
  Csatlakozas();
  Valtozott();  // the truncation is a change the other sharers must see
}

bool RecordFile::CreateIfAbsent() {
  Lezaras(false);
  int fd = -1;
  const int err = os::CreateNew(path_, fd);
  if (err == EEXIST) return false;
  if (err) throw IoError(IoCodeFromErrno(err, path_), path_);
  fd_ = fd;
  Csatlakozas();
  return true;
}

void RecordFile::Close() {
  const bool nyitott = fd_ >= 0;
  try {
    Lezaras(true);
  } catch (...) {
    if (nyitott && closeListener) closeListener(*this);
    throw;
  }
  if (nyitott && closeListener) closeListener(*this);
}

void RecordFile::WriteBehind(bool on) {
  if (!on && fd_ >= 0) Kiiras();
  gyujtes_ = on;
}

void RecordFile::Flush() {
  RequireOpen();
  Kiiras();
}

void RecordFile::Seek(int64_t record) {
  RequireOpen();
  if (record < 0) throw IoError(131, path_);
  if (record == 0) {
    // The start of a pass: what other workstations wrote since must be read.
    Kiiras();
    BlokkEldobas();
  } else if (record != pos_ && record >= blokkEleje_ && record < blokkEleje_ + blokkDb_ && !fuggo_) {
    // Back into the block (or on within it): another workstation may have changed the file.
    int64_t meret = 0, ido = 0;
    if (blokkFajlMeret_ < 0 || os::Stamp(fd_, meret, ido) || meret != blokkFajlMeret_ || ido != blokkFajlIdo_)
      BlokkEldobas();
  }
  pos_ = record;
}

int64_t RecordFile::FileSize() {
  RequireOpen();
  MasokKiirasa();
  Kiiras();
  int64_t bytes = 0;
  if (int err = os::Size(fd_, bytes)) throw IoError(IoCodeFromErrno(err), path_);
  return bytes / recSize_;
}

void RecordFile::Stamp(int64_t& size, int64_t& mtimeNs) {
  RequireOpen();
  MasokKiirasa();
  Kiiras();
  if (int err = os::Stamp(fd_, size, mtimeNs)) throw IoError(IoCodeFromErrno(err), path_);
}

bool RecordFile::EofBlokkonKivul() {
  RequireOpen();
  if (BlokkbanVan(pos_)) return false;
  return pos_ >= FileSize();
}

void RecordFile::Truncate() {
  RequireOpen();
  MasokKiirasa();
  Kiiras();
  BlokkEldobas();
  int err = os::Truncate(fd_, pos_ * recSize_);
  Valtozott();
  if (err) throw IoError(IoCodeFromErrno(err), path_, os::Op::Truncate);
}

void RecordFile::BlokkbaOlvasas() {
  RequireOpen();
  MasokKiirasa();
  if (!BlokkbanVan(pos_)) {
    Kiiras();
    Betoltes(pos_);
    // Reading past the last whole record is the classic "read beyond end of file".
    if (!BlokkbanVan(pos_)) throw IoError(iocode::ReadFault, path_);
  }
}

void RecordFile::FutamOlvasas(int64_t rekord, int64_t db, uint8_t* buffer) {
  // As a seek there: a block read before another workstation's change is not taken for the file.
  Seek(rekord);
  const size_t bajt = static_cast<size_t>(db) * static_cast<size_t>(recSize_);
  if (db > 0 && Kesz(rekord) && Kesz(rekord + db - 1)) {
    std::memcpy(buffer, blokk_.data() + static_cast<size_t>(rekord - blokkEleje_) * static_cast<size_t>(recSize_), bajt);
  } else if (db > 0) {
    // What this or another sharer gathers is written first: the read sees it.
    MasokKiirasa();
    Kiiras();
    size_t got = 0;
    if (int err = os::ReadAt(fd_, buffer, bajt, rekord * recSize_, got))
      throw IoError(IoCodeFromErrno(err), path_, os::Op::Read);
    if (got != bajt) throw IoError(iocode::ReadFault, path_);
  }
  pos_ = rekord + db;
}

void RecordFile::ReadRawBlokkonKivul(uint8_t* buffer) {
  BlokkbaOlvasas();
  const size_t rekMeret = static_cast<size_t>(recSize_);
  std::memcpy(buffer, blokk_.data() + static_cast<size_t>(pos_ - blokkEleje_) * rekMeret, rekMeret);
  ++pos_;
}

void RecordFile::WriteRaw(const uint8_t* buffer) {
  RequireOpen();
  MasokKiirasa();
  const size_t rekMeret = static_cast<size_t>(recSize_);
  if (gyujtes_) {
    const int64_t hely = std::max<int64_t>(1, static_cast<int64_t>(kBlokkBajt / rekMeret));
    const bool folytatas = fuggo_ && pos_ >= blokkEleje_ && pos_ <= blokkEleje_ + blokkDb_ && pos_ - blokkEleje_ < hely;
    if (!folytatas) {
      Kiiras();
      blokk_.resize(static_cast<size_t>(hely) * rekMeret);
      blokkEleje_ = pos_;
      blokkDb_ = 0;
      blokkValtozat_ = kozos_->valtozat;
      FuggoAllitas(true);
    }
    std::memcpy(blokk_.data() + static_cast<size_t>(pos_ - blokkEleje_) * rekMeret, buffer, rekMeret);
    blokkDb_ = std::max(blokkDb_, pos_ - blokkEleje_ + 1);
    ++pos_;
    return;
  }
  size_t put = 0;
  int err = os::WriteAt(fd_, buffer, rekMeret, pos_ * recSize_, put);
  if (err || put != rekMeret) {
    // A torn append is taken back: a file ending inside this record held nothing of it before,
    // and left so the next record appended would begin with the torn bytes.
    // A torn overwrite gets the record's old bytes back when the block still holds them.
    int64_t bajt = 0;
    if (put > 0 && os::Size(fd_, bajt) == 0 && bajt > pos_ * recSize_ && bajt < (pos_ + 1) * recSize_) {
      os::Truncate(fd_, pos_ * recSize_);
    } else if (put > 0 && Kesz(pos_)) {
      size_t vissza = 0;
      os::WriteAt(fd_, blokk_.data() + static_cast<size_t>(pos_ - blokkEleje_) * rekMeret, rekMeret, pos_ * recSize_,
                  vissza);
    }
    Valtozott();
    BlokkEldobas();
    throw IoError(err ? IoCodeFromErrno(err) : iocode::WriteFault, path_, os::Op::Write);
  }
  if (BlokkbanVan(pos_))
    std::memcpy(blokk_.data() + static_cast<size_t>(pos_ - blokkEleje_) * rekMeret, buffer, rekMeret);
  Valtozott();
  ++pos_;
}

void RekordCsere(RecordFile& f, int64_t a, int64_t b) {
  std::vector<uint8_t> ra(static_cast<size_t>(f.RecordSize())), rb(ra.size());
  f.Seek(a);
  f.ReadRaw(ra.data());
  f.Seek(b);
  f.ReadRaw(rb.data());
  f.Seek(b);
  f.WriteRaw(ra.data());
  f.Seek(a);
  f.WriteRaw(rb.data());
}

std::vector<std::vector<uint8_t>> ReadAllRecordsRaw(RecordFile& f) {
  std::vector<std::vector<uint8_t>> out;
  int64_t n = f.FileSize();
  out.reserve(static_cast<size_t>(n));
  f.Seek(0);
  for (int64_t i = 0; i < n; ++i) {
    std::vector<uint8_t> r(static_cast<size_t>(f.RecordSize()));
    f.ReadRaw(r.data());
    out.push_back(std::move(r));
  }
  return out;
}

std::vector<std::vector<uint8_t>> ReadAllRecordsRaw(const std::string& path, int recordSize) {
  if (!FajlLetezik(path)) return {};
  RecordFile f(recordSize);
  f.Assign(path);
  f.OpenRead();
  OpenForBlock nyitva(f);
  auto out = ReadAllRecordsRaw(f);
  nyitva.Close();
  return out;
}

int64_t RecordCount(const std::string& path, int recordSize) {
  RecordFile f(recordSize);
  f.Assign(path);
  const int e = f.TryOpen();
  if (e == iocode::FileNotFound) return 0;
  if (e) throw IoError(e, path);
  const int64_t n = f.FileSize();
  f.Close();
  return n;
}

void ForEachRecord(const std::string& path, int recordSize, const std::function<void(int64_t)>& db,
                   const std::function<void(const uint8_t*)>& rekord) {
  // Only a file that is not there has no records: one that cannot be looked at stops the reader.
  if (!FajlLetezik(path)) return;
  RecordFile f(recordSize);
  f.Assign(path);
  f.OpenRead();
  OpenForBlock nyitva(f);
  const int64_t n = f.FileSize();
  db(n);
  // The caller's function cannot reach this file variable, so each record is handed over where
  // it lies in the block.
  f.Seek(0);
  for (int64_t i = 0; i < n; ++i) rekord(f.ReadInPlace());
  nyitva.Close();
}

std::string SajatMunkaNev(const std::string& path, const char* veg) { return path + os::SajatJel() + veg; }

std::string MunkaNevGazdaja(const std::string& nev) {
  const size_t t = nev.rfind('~');
  if (t == std::string::npos || t == 0) return nev;
  // "~" + 8 hex digits + "-" + digits + "-" + digits
  const std::string jel = nev.substr(t + 1);
  if (jel.size() < 12 || jel[8] != '-') return nev;
  for (size_t i = 0; i < 8; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(jel[i]))) return nev;
  const size_t k = jel.find('-', 9);
  if (k == std::string::npos || k == 9 || k + 1 == jel.size()) return nev;
  for (size_t i = 9; i < jel.size(); ++i)
    if (i != k && !std::isdigit(static_cast<unsigned char>(jel[i]))) return nev;
  return nev.substr(0, t);
}

void ReplaceFileByWriting(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill) {
  const std::string work = SajatMunkaNev(path);
  RecordFile f(recordSize);
  f.Assign(work);
  try {
    f.Rewrite();
    // No one else has the new version open before the rename.
    f.WriteBehind(true);
    fill(f);
    f.Close();
  } catch (...) {
    try { f.Close(); } catch (...) {}
    os::RemoveFile(work);
    throw;
  }
  RenameIntoPlace(work, path);
}

void RenameIntoPlace(const std::string& work, const std::string& path) {
  // The commit point: the new file reaches the disk before it replaces the old one, and the
  // folder after, so a power cut leaves one of the two whole.
  os::Op hol = os::Op::Sync;
  int err = os::SyncPath(work);
  // The rename resolves an existing file's real name, whatever its letter case.
  if (!err) {
    hol = os::Op::Rename;
    err = os::RenameFile(work, path);
  }
  if (err) {
    os::RemoveFile(work);
    throw IoError(IoCodeFromErrno(err, path), path, hol);
  }
  FajlValtozott(path);
  if (int e = os::SyncDir(os::DirName(path))) throw IoError(IoCodeFromErrno(e, path), path, os::Op::Sync);
}
