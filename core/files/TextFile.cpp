#include "core/files/TextFile.h"

#include "core/files/AdatUnit.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "platform/Os.h"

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
}

void TextFile::Write(const std::string& text) {
  // Using a closed file variable is a program fault: Delphi's "file not open".
  if (fd_ < 0) throw IoError(103, path_);
  buffer_ += text;
  if (buffer_.size() >= kFlushAt) Flush();
}

void TextFile::WriteLn(const std::string& text) { Write(text + "\r\n"); }

void TextFile::Flush() {
  if (buffer_.empty()) return;
  std::string pending;
  pending.swap(buffer_);
  WriteAll(fd_, pending, path_);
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
      if (int err = os::Create(path, nfd)) throw IoError(IoCodeFromErrno(err, path), path);
      os::Close(nfd);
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

void ReplaceTextFile(const std::string& path, const std::function<void(TextFile&)>& fill, bool lemezre) {
  const std::string work = path + ".uj~";
  {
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
      os::RemoveFile(work);
      throw;
    }
  }
  if (lemezre) {
    RenameIntoPlace(work, path);
  } else if (int err = os::RenameFile(work, path)) {
    os::RemoveFile(work);
    throw IoError(IoCodeFromErrno(err, path), path, os::Op::Rename);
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

void TextFileSet::Commit() {
  // Everything is written beside first: a failure here leaves nothing but removed work files.
  std::vector<std::string> works;
  try {
    for (const auto& [path, fill] : files_) {
      works.push_back(path + ".uj~");
      TextFile f;
      f.Assign(works.back());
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
  } catch (...) {
    for (const std::string& w : works) os::RemoveFile(w);
    throw;
  }

  std::vector<size_t> order;
  for (size_t i = 0; i < files_.size(); ++i)
    if (!os::FileExists(files_[i].first)) order.push_back(i);
  const size_t newOnes = order.size();
  for (size_t i = 0; i < files_.size(); ++i)
    if (os::FileExists(files_[i].first)) order.push_back(i);

  struct Done {
    std::string path, kept;  // kept: the old version set aside, empty for a new file
  };
  std::vector<Done> done;
  auto takeBack = [&] {
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
      os::RemoveFile(it->path);
      if (!it->kept.empty()) os::RenameFile(it->kept, it->path);
    }
    for (const std::string& w : works) os::RemoveFile(w);
  };
  for (size_t k = 0; k < order.size(); ++k) {
    const std::string& path = files_[order[k]].first;
    const std::string& work = works[order[k]];
    std::string kept;
    const bool last = k + 1 == order.size();
    if (k >= newOnes && !last) {
      kept = path + ".regi~";
      if (int err = os::RenameFile(path, kept)) {
        takeBack();
        throw IoError(IoCodeFromErrno(err, path), path, os::Op::Rename);
      }
      done.push_back({path, kept});
    }
    if (int err = os::RenameFile(work, path)) {
      takeBack();
      throw IoError(IoCodeFromErrno(err, path), path, os::Op::Rename);
    }
    if (kept.empty()) done.push_back({path, {}});
  }
  // The set is in; an old version left aside would lie in the folder as a file nobody knows, so a
  // removal that fails is tried once more.
  for (const Done& d : done)
    if (!d.kept.empty() && os::RemoveFile(d.kept) != 0) os::RemoveFile(d.kept);
}
