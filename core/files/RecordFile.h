#pragma once
// A file of fixed-size records with no header: the file variable of the data-file layer.
// Every failing operation throws IoError; only TryOpen reports its result instead.
#include <cstdint>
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
  void SetRecordSize(int size) { recSize_ = size; }

  void Assign(const std::string& path);
  const std::string& Path() const { return path_; }

  // Opens the assigned file for reading and writing, shared with other workstations; never
  // creates it. Returns 0 or the I/O code of the failure (2 when the file does not exist).
  int TryOpen();
  void Open();        // as TryOpen, throwing on failure
  void OpenRead();    // read-only open (sources of copies), throwing on failure
  void Rewrite();     // create empty, or truncate an existing file
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Told whenever a file variable lets go of its open file (Close, a new Assign, destruction),
  // so that what the data layer attached to the open file (the company's shared lock) goes with
  // it. The listener must not throw.
  using CloseListener = void (*)(const RecordFile&);
  static void SetCloseListener(CloseListener listener);

  void Seek(int64_t record);
  int64_t FilePos() const { return pos_; }
  int64_t FileSize();          // whole records
  bool Eof() { return pos_ >= FileSize(); }
  void Truncate();             // cuts the file at the current position

  void ReadRaw(uint8_t* buffer);         // one record; advances
  void WriteRaw(const uint8_t* buffer);  // one record at the current position; advances

  template <class R>
  void Read(R& r) {
    CheckSize(R::kSize);
    uint8_t buf[R::kSize];
    ReadRaw(buf);
    r.FromBytes(buf);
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

 private:
  void CheckSize(int size) const;
  void RequireOpen() const;

  int recSize_;
  std::string path_;
  int fd_ = -1;
  int64_t pos_ = 0;
};

// Swaps records a and b of an open file in place (a == b leaves the file as it was).
void RekordCsere(RecordFile& f, int64_t a, int64_t b);

// Reads every record of a file that is already open, from record 0.
std::vector<std::vector<uint8_t>> ReadAllRecordsRaw(RecordFile& f);

// Writes a new version of a file beside the old one and renames it into place, so that a
// failure halfway leaves the old file whole. `fill` writes the records into the new file.
void ReplaceFileByWriting(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill);
