#include "core/files/RecordFile.h"

#include <stdexcept>

#include "platform/Os.h"

namespace os = platform::os;

namespace {
RecordFile::CloseListener closeListener = nullptr;
}  // namespace

void RecordFile::SetCloseListener(CloseListener listener) { closeListener = listener; }

RecordFile::~RecordFile() {
  if (fd_ < 0) return;
  os::Close(fd_);
  fd_ = -1;
  if (closeListener) closeListener(*this);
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

int RecordFile::TryOpen() {
  if (fd_ >= 0) {
    os::Close(fd_);
    fd_ = -1;
  }
  int fd = -1;
  int err = os::Open(path_, true, fd);
  if (err) return IoCodeFromErrno(err, path_);
  fd_ = fd;
  pos_ = 0;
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
  pos_ = 0;
}

void RecordFile::Rewrite() {
  if (fd_ >= 0) {
    os::Close(fd_);
    fd_ = -1;
  }
  int fd = -1;
  if (int err = os::Create(path_, fd)) throw IoError(IoCodeFromErrno(err, path_), path_);
  fd_ = fd;
  pos_ = 0;
}

void RecordFile::Close() {
  if (fd_ < 0) return;
  int fd = fd_;
  fd_ = -1;
  int err = os::Close(fd);
  if (closeListener) closeListener(*this);
  if (err) throw IoError(IoCodeFromErrno(err), path_);
}

void RecordFile::Seek(int64_t record) {
  RequireOpen();
  if (record < 0) throw IoError(131, path_);
  if (int err = os::Seek(fd_, record * recSize_)) throw IoError(IoCodeFromErrno(err), path_);
  pos_ = record;
}

int64_t RecordFile::FileSize() {
  RequireOpen();
  int64_t bytes = 0;
  if (int err = os::Size(fd_, bytes)) throw IoError(IoCodeFromErrno(err), path_);
  return bytes / recSize_;
}

void RecordFile::Truncate() {
  RequireOpen();
  if (int err = os::Truncate(fd_, pos_ * recSize_)) throw IoError(IoCodeFromErrno(err), path_);
}

void RecordFile::ReadRaw(uint8_t* buffer) {
  RequireOpen();
  size_t got = 0;
  if (int err = os::Read(fd_, buffer, static_cast<size_t>(recSize_), got))
    throw IoError(IoCodeFromErrno(err), path_);
  // Reading past the last whole record is the classic "read beyond end of file".
  if (got != static_cast<size_t>(recSize_)) {
    os::Seek(fd_, pos_ * recSize_);
    throw IoError(iocode::ReadFault, path_);
  }
  ++pos_;
}

void RecordFile::WriteRaw(const uint8_t* buffer) {
  RequireOpen();
  size_t put = 0;
  int err = os::Write(fd_, buffer, static_cast<size_t>(recSize_), put);
  if (err || put != static_cast<size_t>(recSize_)) {
    os::Seek(fd_, pos_ * recSize_);
    throw IoError(err ? IoCodeFromErrno(err) : iocode::WriteFault, path_);
  }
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
  f.Seek(0);
  for (int64_t i = 0; i < n; ++i) {
    std::vector<uint8_t> r(static_cast<size_t>(f.RecordSize()));
    f.ReadRaw(r.data());
    out.push_back(std::move(r));
  }
  return out;
}

void ReplaceFileByWriting(const std::string& path, int recordSize, const std::function<void(RecordFile&)>& fill) {
  const std::string work = path + ".uj~";
  RecordFile f(recordSize);
  f.Assign(work);
  try {
    f.Rewrite();
    fill(f);
    f.Close();
  } catch (...) {
    try { f.Close(); } catch (...) {}
    os::RemoveFile(work);
    throw;
  }
  // The commit point: the new file reaches the disk before it replaces the old one, and the
  // folder after, so a power cut leaves one of the two whole.
  int err = os::SyncPath(work);
  // The rename resolves an existing file's real name, whatever its letter case.
  if (!err) err = os::RenameFile(work, path);
  if (err) {
    os::RemoveFile(work);
    throw IoError(IoCodeFromErrno(err, path), path);
  }
  if (int e = os::SyncDir(os::DirName(path))) throw IoError(IoCodeFromErrno(e, path), path);
}
