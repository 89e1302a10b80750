#pragma once
// What the file opening tells of a file that comes from outside (a chosen import, a package to
// restore, a pointer file someone made) and the room on a disk, beside platform/Os.h.
//
// os::Open reads only a regular file: a named pipe, a device or a socket gives kNemKozonsegesFajl
// at once, without waiting for a writer (a folder gives EISDIR as ever); a link in the file's
// place gives kHivatkozas, for reading and writing alike.
#include <cstdint>
#include <functional>
#include <string>

namespace platform::os {

// The errno-like code of a path that is neither a file nor a folder where a file is to be read.
inline constexpr int kNemKozonsegesFajl = 100000;
// The errno-like code of a file whose name is a link (to a file elsewhere, or to nothing): the
// opening never follows it, for reading or writing.
inline constexpr int kHivatkozas = 100001;
// The errno-like code of a company file that has another name besides (a hard link): it is
// neither written nor packed.
inline constexpr int kTobbNevu = 100002;

// 0 when the open file `fd` is a regular file; kNemKozonsegesFajl for a named pipe, a device or a
// socket, EISDIR for a folder: what a file opened for writing from outside must be checked for
// before a byte goes in.
int RegularFile(int fd);

// The bytes an unprivileged user may still write on the file system holding `path`; the test seam
// fails it as a Stat of `path`.
int FreeSpace(const std::string& path, int64_t& bytes);
// Tests: the free space FreeSpace reports (0 or an errno, the bytes in `bytes`) in place of the
// file system's; ClearFaults ends it.
void SetFreeSpaceFake(std::function<int(const std::string& path, int64_t& bytes)> fake);

}  // namespace platform::os

namespace platform {

// The message for a chosen file that is a named pipe, a device or a socket rather than a file.
std::string NemKozonsegesFajlUzenet(const std::string& path);

}  // namespace platform
