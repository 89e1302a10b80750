#pragma once
// Failed file and folder operations. The message always begins "I/O error NN" so that the
// program-wide error handler can recognise the codes it explains (21, 32).
#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>

namespace platform::os {
enum class Op;
}

// Codes in the style the error handler and the result variables know.
namespace iocode {
constexpr int Ok = 0;
constexpr int FileNotFound = 2;
constexpr int TooManyOpenFiles = 4;
constexpr int AccessDenied = 5;
constexpr int DriveOrPathMissing = 21;
constexpr int SharingViolation = 32;
constexpr int ReadFault = 100;
constexpr int WriteFault = 101;
// A file that holds a line or a label is far longer than any could be: damaged, not read.
constexpr int SerultFajl = 152;
// A line that holds a NUL byte (a line of a text file never does): damaged, not used, since a
// path taken from it would end at that byte and name another folder.
constexpr int NulBajtosSor = 154;
}  // namespace iocode

class IoError : public std::runtime_error {
 public:
  IoError(int code, const std::string& path = {},
          std::source_location where = std::source_location::current());
  // The message also says which call failed (a write, a flush, a rename, a close...), so that a
  // failed write never reads as a read error.
  IoError(int code, const std::string& path, platform::os::Op op,
          std::source_location where = std::source_location::current());
  // A folder stands where the file should be: the code a denied access has, and a text that
  // says what the administrator finds (the rights may be in order).
  static IoError MappaAFajlHelyen(const std::string& path,
                                  std::source_location where = std::source_location::current());
  int Code() const { return code_; }
  // The call that failed, when the thrower named it.
  bool HasOp() const { return hasOp_; }
  platform::os::Op Op() const { return op_; }
  const std::string& Path() const { return path_; }
  // Eight hexadecimal digits identifying the code position that raised the error.
  uint32_t Location() const { return location_; }

 private:
  IoError(int code, const std::string& path, const std::string& szoveg, std::source_location where);
  int code_;
  bool hasOp_ = false;
  platform::os::Op op_{};
  std::string path_;
  uint32_t location_;
};

// The one mapping from errno to the program's I/O codes. `path` (optional) lets a missing
// file be told from a missing folder: a file whose folder is gone is an unreachable path.
int IoCodeFromErrno(int err, const std::string& path = {});
// Hungarian explanation of a code, used in IoError messages.
std::string IoCodeText(int code);
// What failed, as the messages name it ("Az írás nem sikerült."); empty for calls not named.
std::string IoOpText(platform::os::Op op);

uint32_t CodeLocation(const std::source_location& where);
