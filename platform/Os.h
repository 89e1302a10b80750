#pragma once
// The one place where the program's file and folder work meets the operating system.
// Paths are Windows-1250 texts with "/" separators; they are resolved case-insensitively
// (data copied from Windows) and converted to UTF-8 here. Every call returns 0 or an errno
// value, and tests can make a chosen call fail with a chosen errno.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::os {

enum class Op { Open, Create, Read, Write, Seek, Truncate, Close, Stat, MakeDir, Remove, Rename, ChDir };

// Test seam: the hook sees every call before it is made; a non-zero return makes the call fail
// with that errno without touching the system.
using FaultHook = std::function<int(Op, const std::string& path)>;
void SetFaultHook(FaultHook hook);
// Convenience: fail the nth (1-based) call of kind `op` from now on with `err`.
void FailNthCall(Op op, int nth, int err);
void ClearFaults();

// Case-insensitive resolution of an existing path, returned as the UTF-8 path to hand to the
// system. A component that does not exist in any letter case is kept as written.
// A folder's listing is read once and kept while the folder's modification time is unchanged
// (this program's own creates, renames and removes keep it in step); FolderListingsRead counts
// the folders read so far, so that tests can see the listing kept.
std::string ToSystemPath(const std::string& path);
uint64_t FolderListingsRead();

int Open(const std::string& path, bool write, int& fd);        // never creates
int Create(const std::string& path, int& fd);                   // create or truncate, read+write
int Read(int fd, void* buf, size_t len, size_t& got);
int Write(int fd, const void* buf, size_t len, size_t& put);
int Seek(int fd, int64_t offset);
// Reads or writes at a byte offset without moving the file position (one system call for a
// block); they count as Read and Write calls for the test seam.
int ReadAt(int fd, void* buf, size_t len, int64_t offset, size_t& got);
int WriteAt(int fd, const void* buf, size_t len, int64_t offset, size_t& put);
// Device and inode of an open file: two descriptors of one file, however it was named, give the
// same pair.
int Identity(int fd, uint64_t& device, uint64_t& inode);
// Size and modification time (nanoseconds) of an open file, to notice a change made elsewhere.
int Stamp(int fd, int64_t& size, int64_t& mtimeNs);
int Truncate(int fd, int64_t length);
int Size(int fd, int64_t& size);
int Close(int fd);
// Appends `len` bytes to the end of an existing file in one append-mode write, so that writers
// of several processes appending at once never overwrite each other. Never creates the file.
int AppendToFile(const std::string& path, const void* buf, size_t len);

bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
int MakeDir(const std::string& path);
int RemoveFile(const std::string& path);
int RenameFile(const std::string& from, const std::string& to);   // replaces the target
int FileSize(const std::string& path, int64_t& size);
int ModificationTime(const std::string& path, int64_t& unixSeconds);
std::vector<std::string> ListDir(const std::string& path);        // names, Windows-1250
std::string CurrentDir();
int ChangeDir(const std::string& path);

// Components of a path split at "/" or "\\" (a leading separator gives an empty first one).
std::vector<std::string> SplitPath(const std::string& path);
// Folder part of a path ("a/b/c.dta" -> "a/b"), and joining with "/".
std::string DirName(const std::string& path);
std::string BaseName(const std::string& path);
std::string Join(const std::string& a, const std::string& b);

}  // namespace platform::os
