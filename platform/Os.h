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

enum class Op { Open, Create, Read, Write, Seek, Truncate, Close, Stat, MakeDir, Remove, Rename, ChDir, Sync, Lock };

// Test seam: the hook sees every call before it is made; a non-zero return makes the call fail
// with that errno without touching the system. A read names the file its descriptor was opened by
// (Open, Create, CreateNew); the other calls on a descriptor name none.
using FaultHook = std::function<int(Op, const std::string& path)>;
void SetFaultHook(FaultHook hook);
// Convenience: fail the nth (1-based) call of kind `op` from now on with `err`.
void FailNthCall(Op op, int nth, int err);
void ClearFaults();
// A torn transfer, as a full disk or a dropped share gives one: the nth (1-based) Read or Write
// call from now on moves at most `keep` bytes and then returns `err` (0: a plain short read or
// write, as at the end of a file).
void CutNthCall(Op op, int nth, size_t keep, int err);

// Case-insensitive resolution of an existing path, returned as the UTF-8 path to hand to the
// system. A component that does not exist in any letter case is kept as written.
// A folder's listing is read once and kept while the folder's modification time is unchanged
// (this program's own creates, renames and removes keep it in step); FolderListingsRead counts
// the folders read so far, so that tests can see the listing kept.
std::string ToSystemPath(const std::string& path);
uint64_t FolderListingsRead();
// Forgets every kept listing (the memory goes back; a folder is listed again at its next use).
void MappaListazasokElengedese();
// A run of changes this program makes to many files of one folder at once (a set of files
// written beside their names and renamed in): while it lives, the kept listing of `folder`, looked
// at once when it begins, is taken as the folder's, so that a create, rename or removal there
// costs its own call and no look at the folder before or after it. A change another process
// makes in the folder meanwhile is not seen by it. When it ends the listing is dropped and read
// again at its next use. A folder that cannot be looked at, or a run inside another one for
// another folder, changes nothing: every call then looks as usual.
class MappaSorozat {
 public:
  explicit MappaSorozat(const std::string& folder);
  ~MappaSorozat();
  MappaSorozat(const MappaSorozat&) = delete;
  MappaSorozat& operator=(const MappaSorozat&) = delete;
  // Whether the run's listing has a name `path` names, in any letter case: 1 or 0; -1 when
  // the run has no listing of the path's folder, and the caller looks as usual.
  int NevVan(const std::string& path) const;

 private:
  bool aktiv_ = false;
};

// The working folder, below which no folder is reached through a link: a company or year folder
// (or any folder under them) that is a link to a folder elsewhere would take every recording,
// backup and restore there. Every call on a path under it gives kHivatkozas (platform/KulsoFajl.h)
// when one of the path's folders below it is a link, and writes nothing. The root itself may be a
// link (a mounted share). Asked at each call, so that it follows the folder the program works in.
void SetLinkFreeRoot(std::function<std::string()> root);
// Where the kernel has it (openat2), a file below the root is opened relative to a kept descriptor
// of the root, the kernel refusing a link on the way in the same call, and stamped in a kept
// descriptor of its folder that the kernel opened so; elsewhere (an older kernel, a share that
// refuses it) every folder of the path is looked at as before, with the same answers. A kept
// folder serves until the next lock this process takes or folder it changes; the root is looked
// at by its name before every opening, so nothing is written through a folder replaced under it.
// UseKernelLinkRefusal(false) makes every call take the walk (tests of both ways).
void UseKernelLinkRefusal(bool use);
// The first folder of `path` below that root that is a link, as written in `path`; empty when
// there is none (or the path is not under it).
std::string LinkFolderOf(const std::string& path);
// A company file with a second name (a hard link) is written through both names: a file of
// someone else's linked into the company would be written over by a recording. Opening such a
// file under the root for writing (Open, Create over it, the appends, OpenAlways) gives kTobbNevu
// and leaves it as it is.
// SecondName: kTobbNevu when the file at `path` (not followed when a link) has another name
// besides, 0 when it has not or is not there, or the error of the look. A backup packs no such file.
int SecondName(const std::string& path);

int Open(const std::string& path, bool write, int& fd);        // never creates
int Create(const std::string& path, int& fd);                   // create or truncate, read+write
// Creates the file only where no letter case of its name is there (EEXIST otherwise, the file left
// as it is), read+write: two workstations creating one missing file at once must not empty each
// other's first record. The one that gets EEXIST opens what the other made.
int CreateNew(const std::string& path, int& fd);
int Read(int fd, void* buf, size_t len, size_t& got);
int Write(int fd, const void* buf, size_t len, size_t& put);
int Seek(int fd, int64_t offset);
// Reads or writes at a byte offset without moving the file position (one system call for a
// block); they count as Read and Write calls for the test seam, torn transfers included.
int ReadAt(int fd, void* buf, size_t len, int64_t offset, size_t& got);
int WriteAt(int fd, const void* buf, size_t len, int64_t offset, size_t& put);
// Device and inode of an open file: two descriptors of one file, however it was named, give the
// same pair.
int Identity(int fd, uint64_t& device, uint64_t& inode);
// Size and modification time (nanoseconds) of an open file, to notice a change made elsewhere.
int Stamp(int fd, int64_t& size, int64_t& mtimeNs);
// Identity and stamp of an open file in one look: what PathStamp gives for its path.
int FdStamp(int fd, uint64_t& device, uint64_t& inode, int64_t& size, int64_t& mtimeNs);
// Identity and stamp of the file at `path` together, without opening it: what an index kept
// beside a file compares before it is believed.
int PathStamp(const std::string& path, uint64_t& device, uint64_t& inode, int64_t& size, int64_t& mtimeNs);
// PathStamp that a fault hook can fail as a stat of `path`, like FileSize: a look-up that takes the
// stamp in place of first asking whether the file is there keeps the same one failing call.
int PathStampLook(const std::string& path, uint64_t& device, uint64_t& inode, int64_t& size, int64_t& mtimeNs);
// Whether `path` lies on a file system of this machine's own disks or memory, whose times come from
// this machine's clock; false when it cannot be told (a network share, a look that failed).
bool LocalFileSystem(const std::string& path);
int Truncate(int fd, int64_t length);
int Size(int fd, int64_t& size);
int Close(int fd);
// Appends `len` bytes to the end of an existing file in one append-mode write, so that writers
// of several processes appending at once never overwrite each other. Never creates the file.
int AppendToFile(const std::string& path, const void* buf, size_t len);

// Commit points: the data of an open file, of a file by its path, and the entry list of a
// folder (a rename or a new file) reach the disk before these return.
int SyncFile(int fd);
int SyncPath(const std::string& path);
int SyncDir(const std::string& dir);
// The flushes of the files and folders at `paths` and of the open files `fds`, made all at once,
// each in a thread of its own: beside another program's writes a flush may wait seconds for the
// disk, and the waits are shared instead of taken in turn. Each is a Sync call of the test seam
// first, in order (a path's by its path, a descriptor's with none). 0, or the first failure, with
// `failed` its index (the paths first, then the descriptors).
int SyncTogether(const std::vector<std::string>& paths, const std::vector<int>& fds, size_t& failed);
// One flush of every file system holding one of `paths` (files or folders): all that was written
// there, new names included, reaches the disk. One call of the test seam (a Sync of the first
// path), however many file systems it flushes. For many new files at once, far cheaper than a
// flush of each file and its folder.
int SyncFileSystems(const std::vector<std::string>& paths);

// Work an operation leaves to a thread of its own once it has returned (the old versions of a
// large set, removed after the set is in): a file removed by its system path (as ToSystemPath
// gives it; 0 also when it is gone already), and a descriptor closed, outside the test seam and
// the kept listings, which belong to the thread that runs the program. A kept listing of the
// folder sees the removal by the folder's time.
int RemoveSystemFile(const std::string& sysPath);
void CloseFromThread(int fd);

// Opens a file for reading and writing, creating it empty when missing (never truncating it).
int OpenAlways(const std::string& path, int& fd);
// Reads and writes of the lock file at a position, outside the test seam.
int LockFileReadAt(int fd, int64_t offset, void* buf, size_t len, size_t& got);
int LockFileWriteAt(int fd, int64_t offset, const void* buf, size_t len);

// POSIX advisory record locks (fcntl) on the byte range [start, start + len) of an open file.
// They belong to the process and vanish with it; closing any descriptor of the file in the
// process drops all of the process's locks on it.
enum class LockKind { Unlock, Shared, Exclusive };
// Takes (or converts, or with Unlock releases) the lock without waiting: 0, or EAGAIN when
// another process holds a lock in the way.
int TryLock(int fd, int64_t start, int64_t len, LockKind kind);
// Whether another process holds a lock on the range that a lock of `kind` would conflict with.
int LockHeldByOther(int fd, int64_t start, int64_t len, LockKind kind, bool& held);
// The same look, telling where: `at` is a byte of the range that another process's lock covers
// (one of them when several do), or -1 when none does.
int LockHeldByOtherAt(int fd, int64_t start, int64_t len, LockKind kind, int64_t& at);
// Appends `len` bytes to an existing file after its last whole `unit` bytes: a part unit left
// by an earlier torn write is cut off first, and a torn append is taken back. The file is locked for the
// moment of the append, so writers of several processes never interleave. Never creates it.
int AppendAtBoundary(const std::string& path, const void* buf, size_t len, size_t unit);

// The name of this computer, as other workstations are told it.
std::string HostName();

bool FileExists(const std::string& path);
bool DirExists(const std::string& path);
// What is at `path`, asked so that the answer can be "could not tell": 0 with `kind` (Nothing
// when the path is not there), or the errno of a look that failed. The test seam fails it as a
// Stat of `path`.
enum class Kind { Nothing, File, Dir };
int Look(const std::string& path, Kind& kind);
int MakeDir(const std::string& path);
// Who may use the files and folders this program creates from now on: `fileMode` for files
// (0660: owner and group read and write), the same with the right to enter for folders wherever
// reading is allowed (0770). The owner always keeps read and write. It is the process's
// file-creation mask, so the files the libraries write (spreadsheets, packages, PDF) follow it.
void SetCreationMode(unsigned fileMode);
int RemoveFile(const std::string& path);
int RenameFile(const std::string& from, const std::string& to);   // replaces the target
// Renames only where no letter case of the target is there (EEXIST otherwise, both left as they are).
int RenameNew(const std::string& from, const std::string& to);
int FileSize(const std::string& path, int64_t& size);
// kHivatkozas when the name is a link (to a file elsewhere, or to nothing), 0 when it is anything
// else or nothing at all, or the error of the look; the link itself is never followed.
int LinkE(const std::string& path);
int ModificationTime(const std::string& path, int64_t& unixSeconds);
// Gives the open file `fd` the owner, group and permission bits of the file at `path`, so that a
// file written beside another and renamed over it keeps who may use it; nothing (0) when `path`
// is missing. A user who may not give the file its owner or group (EPERM) gets the error rather
// than a file that others could read. `mode` (0 or more) sets the permission bits instead of
// keeping them, a missing `path` or not: a file that holds a secret is never left readable to
// more than it says.
int KeepPermissions(const std::string& path, int fd, int mode = -1);

std::vector<std::string> ListDir(const std::string& path);        // names, Windows-1250
// The same, with the errno of a folder that could not be read (ENOENT when it is not there); the
// test seam fails it as an Open of `path`.
int ListDirChecked(const std::string& path, std::vector<std::string>& names);
std::string CurrentDir();
int ChangeDir(const std::string& path);

// Components of a path split at "/" or "\\" (a leading separator gives an empty first one).
std::vector<std::string> SplitPath(const std::string& path);
// Folder part of a path ("a/b/c.dta" -> "a/b"), and joining with "/".
std::string DirName(const std::string& path);
std::string BaseName(const std::string& path);
std::string Join(const std::string& a, const std::string& b);

}  // namespace platform::os
