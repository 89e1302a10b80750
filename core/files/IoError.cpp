#include "core/files/IoError.h"

#include <cerrno>

#include "platform/Os.h"

namespace {
std::string BuildMessage(int code, const std::string& path) {
  std::string msg = "I/O error " + std::to_string(code);
  std::string text = IoCodeText(code);
  if (!text.empty()) msg += ": " + text;
  if (!path.empty()) msg += " \"" + path + "\"";
  return msg;
}
}  // namespace

uint32_t CodeLocation(const std::source_location& where) {
  // FNV-1a over file and line: stable between runs, eight hex digits when printed.
  uint32_t h = 2166136261u;
  auto mix = [&](const std::string& s) {
    for (unsigned char c : s) {
      h ^= c;
      h *= 16777619u;
    }
  };
  mix(where.file_name());
  mix(std::to_string(where.line()));
  return h;
}

IoError::IoError(int code, const std::string& path, std::source_location where)
    : std::runtime_error(BuildMessage(code, path)), code_(code), path_(path), location_(CodeLocation(where)) {}

int IoCodeFromErrno(int err, const std::string& path) {
  switch (err) {
    case 0:
      return iocode::Ok;
    case ENOENT: {
      if (!path.empty()) {
        std::string dir = platform::os::DirName(path);
        if (!dir.empty() && !platform::os::DirExists(dir)) return iocode::DriveOrPathMissing;
      }
      return iocode::FileNotFound;
    }
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ESTALE:
      return iocode::DriveOrPathMissing;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return iocode::AccessDenied;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
    case EDEADLK:
      return iocode::SharingViolation;
    case EMFILE:
    case ENFILE:
      return iocode::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return iocode::WriteFault;
    case EIO:
      return iocode::ReadFault;
    default:
      // Outside the codes the program explains; kept distinct from them.
      return 1000 + err;
  }
}

std::string IoCodeText(int code) {
  switch (code) {
    case iocode::FileNotFound: return "A fájl nem található.";
    case iocode::TooManyOpenFiles: return "Túl sok megnyitott fájl.";
    case iocode::AccessDenied: return "Nincs hozzáférési jog.";
    case iocode::DriveOrPathMissing: return "Nem létező meghajtó vagy útvonal.";
    case iocode::SharingViolation: return "A fájlt egy másik program használja.";
    case iocode::ReadFault: return "Olvasási hiba.";
    case iocode::WriteFault: return "Írási hiba (megtelt a lemez?).";
    default: return {};
  }
}
