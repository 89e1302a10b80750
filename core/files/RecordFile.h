#pragma once
// A file of fixed-size records with no header: the file variable of the data-file layer.
// Every failing operation throws IoError; only TryOpen reports its result instead.
//
// Reads go through a block of records held in memory, so a pass over a file costs one system
// call per block. The block is never stale for writes of this program: every RecordFile open on
// the same file (by any name) notices a write made through another and reads again. Writes of
// other workstations are seen from the start of each pass: opening the file or seeking record 0
// reads from the disk again, and so does a seek elsewhere once the file's size or modification
// time has changed. Writes reach the disk at once, one system call each, unless gathering is on
// (WriteBehind), which suits a file no one else uses yet, such as a new version written beside
// the old one.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/files/IoError.h"

class RecordFile {
 public:
  explicit RecordFile(int recordSize) : recSize_(recordSize) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  int RecordSize() const { return recSize_; }
  // Grows with every change this program makes to the open file through any file variable; 0
  // when closed. A reader that keeps what it found sees by it whether this program changed it.
  uint64_t Valtozat() const { return valtozat_ ? *valtozat_ : 0; }
  void SetRecordSize(int size);

  void Assign(const std::string& path);
  const std::string& Path() const { return path_; }

  // Opens the assigned file for reading and writing, shared with other workstations; never
  // creates it. Returns 0 or the I/O code of the failure (2 when the file does not exist).
  int TryOpen();
  void Open();        // as TryOpen, throwing on failure
  void OpenRead();    // read-only open (sources of copies), throwing on failure
  void Rewrite();     // create empty, or truncate an existing file
  // Creates the file empty and leaves it open, only where it is not there: false (nothing
  // opened) when it is, so that a file a colleague has just made is opened as it is, never emptied.
  bool CreateIfAbsent();
  void Close();       // writes what gathering holds first; its failure is thrown here
  bool IsOpen() const { return fd_ >= 0; }

  // Told whenever a file variable lets go of its open file (Close, a new Assign, destruction),
  // so that what the data layer attached to the open file (the company's shared lock) goes with
  // it. The listener must not throw.
  using CloseListener = void (*)(const RecordFile&);
  static void SetCloseListener(CloseListener listener);

  void Seek(int64_t record);
  int64_t FilePos() const { return pos_; }
  int64_t FileSize();          // whole records
  // The open file's length in bytes and modification time: a reader that keeps what it found in
  // the file (where records lie) sees by them whether the file has changed since.
  void Stamp(int64_t& size, int64_t& mtimeNs);
  bool Eof() { return Kesz(pos_) ? false : EofBlokkonKivul(); }
  void Truncate();             // cuts the file at the current position

  // One record; advances. A record of the block is copied here without a call into the file
  // layer, which keeps a pass over a large file close to the cost of copying it.
  void ReadRaw(uint8_t* buffer) {
    if (!Kesz(pos_)) return ReadRawBlokkonKivul(buffer);
    std::memcpy(buffer, blokk_.data() + static_cast<size_t>(pos_ - blokkEleje_) * static_cast<size_t>(recSize_),
                static_cast<size_t>(recSize_));
    ++pos_;
  }
  // Records `rekord` .. `rekord + db - 1` into `buffer`, read as they lie and nothing more: a
  // look-up of one employee's few records here and there in a large file, which a block read would
  // pay for with a block each. Leaves the position after them. Reading past the last whole record
  // fails as ReadRaw does.
  void FutamOlvasas(int64_t rekord, int64_t db, uint8_t* buffer);
  // One record where it lies in the block, without a copy; advances. The bytes stay as they are
  // until the next operation through this file variable. Fails as ReadRaw does.
  const uint8_t* ReadInPlace() {
    if (!Kesz(pos_)) BlokkbaOlvasas();
    const uint8_t* p =
        blokk_.data() + static_cast<size_t>(pos_ - blokkEleje_) * static_cast<size_t>(recSize_);
    ++pos_;
    return p;
  }
  void WriteRaw(const uint8_t* buffer);  // one record at the current position; advances

  // Gathering of writes, for this opening of the file: while on, consecutive writes wait in the
  // block and reach the disk when it is full, at any other operation on the file (or on the same file through another
  // RecordFile of this program), at Flush and at Close, which report a failure.
  void WriteBehind(bool on);
  void Flush();

  // Straight into the record's raw bytes: a failing read throws before any byte is copied, so the
  // record keeps what it held.
  template <class R>
  void Read(R& r) {
    CheckSize(R::kSize);
    ReadRaw(r.raw.data());
    r.DecodeRaw();
  }
  // Writes the record; the buffer's raw bytes then hold what was written.
  template <class R>
  void Write(R& r) {
    CheckSize(R::kSize);
    r.Sync();
    WriteRaw(r.raw.data());
  }
  template <class R>
  void WriteCopy(const R& r) {
    CheckSize(R::kSize);
    auto bytes = r.ToBytes();
    WriteRaw(bytes.data());
  }

  struct Kozos;  // what every RecordFile open on one file shares

 private:
  // The record is in the block, and the block is what the file holds: no sharer has changed the
  // file since it was read, and none gathers writes.
  bool Kesz(int64_t rekord) const {
    return fd_ >= 0 && *fuggok_ == 0 && rekord >= blokkEleje_ && rekord < blokkEleje_ + blokkDb_ &&
           blokkValtozat_ == *valtozat_;
  }
  bool EofBlokkonKivul();
  void ReadRawBlokkonKivul(uint8_t* buffer);
  void BlokkbaOlvasas();               // the record at pos_ into the block, or the read's failure
  void FuggoAllitas(bool fuggo);
  void CheckSize(int size) const;
  void RequireOpen() const;
  void Csatlakozas();                  // joins the sharers of the newly opened file
  void Lezaras(bool hibaJelzes);       // writes the gathered records, closes, leaves the sharers
  void MasokKiirasa();                 // writes what other sharers gather
  void Kiiras();                       // writes what this one gathers
  void BlokkEldobas() { blokkDb_ = 0; }
  bool BlokkbanVan(int64_t rekord) const;
  void Betoltes(int64_t rekord);
  void Valtozott();                    // the file changed through this one

  int recSize_;
  std::string path_;
  int fd_ = -1;
  int64_t pos_ = 0;

  Kozos* kozos_ = nullptr;
  const uint64_t* valtozat_ = nullptr;  // in kozos_
  const int* fuggok_ = nullptr;         // in kozos_
  std::vector<uint8_t> blokk_;
  int64_t blokkEleje_ = 0;     // record number of the first record in the block
  int64_t blokkDb_ = 0;        // records in the block
  uint64_t blokkValtozat_ = 0; // the sharers' change count when the block was read
  int64_t blokkFajlMeret_ = -1, blokkFajlIdo_ = -1;
  bool gyujtes_ = false;       // WriteBehind on
  bool fuggo_ = false;         // the block holds gathered records not yet written
};

// Swaps records a and b of an open file in place (a == b leaves the file as it was).
void RekordCsere(RecordFile& f, int64_t a, int64_t b);

// Reads every record of a file that is already open, from record 0.
std::vector<std::vector<uint8_t>> ReadAllRecordsRaw(RecordFile& f);
// Every record of the file at `path`, opened read-only and closed again; none when the file is
// missing.
std::vector<std::vector<uint8_t>> ReadAllRecordsRaw(const std::string& path, int recordSize);
// The whole records of the file at `path`; 0 when it is missing. Any other failure to open it
// throws: a file taken for empty would have its records overwritten by an append.
int64_t RecordCount(const std::string& path, int recordSize);
// Calls `rekord` with every record of the file at `path`, opened read-only and closed again, after
// `db` has heard how many there are; nothing when the file is missing.
void ForEachRecord(const std::string& path, int recordSize, const std::function<void(int64_t)>& db,
                   const std::function<void(const uint8_t*)>& rekord);
// The same as ReadAllRecordsRaw, each record decoded as R straight from the file's block.
template <class R>
std::vector<R> ReadAllRecords(const std::string& path) {
  std::vector<R> v;
  ForEachRecord(
      path, R::kSize, [&](int64_t n) { v.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { v.emplace_back().FromBytes(p); });
  return v;
}
// Every record of a file that is already open, from record 0, decoded as R.
template <class R>
std::vector<R> ReadAllRecords(RecordFile& f) {
  std::vector<R> v;
  const int64_t n = f.FileSize();
  v.reserve(static_cast<size_t>(n));
  f.Seek(0);
  uint8_t puffer[R::kSize];
  for (int64_t i = 0; i < n; ++i) {
    f.ReadRaw(puffer);
    v.emplace_back().FromBytes(puffer);
  }
  return v;
}

// The name under which this process writes a new version of `path` beside it: `path`, "~", a mark
// of this computer, process and call, then `veg`. Two workstations replacing one shared file each
// write and rename their own new version, so neither finds its work file written into or renamed
// away by the other; the last rename wins whole.
std::string SajatMunkaNev(const std::string& path, const char* veg = ".uj~");
// The file a work name belongs to, `veg` already taken off: `nev` without the mark of
// SajatMunkaNev, or `nev` itself when it has none (a work name of earlier versions).
std::string MunkaNevGazdaja(const std::string& nev);

// Writes a new version of a file beside the old one and renames it into place, so that a
// failure halfway leaves the old file whole. `fill` writes the records into the new file.
void ReplaceFileByWriting(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill);
// The commit of such a new version: `work`, already written and closed, reaches the disk and
// replaces `path`; on failure it is removed and the old file stays whole.
void RenameIntoPlace(const std::string& work, const std::string& path);
