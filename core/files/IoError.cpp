#include "core/files/IoError.h"

#include <cerrno>

#include "core/files/FajlLetezes.h"
#include "core/files/HatterTorlesek.h"
#include "platform/KulsoFajl.h"
#include "platform/Os.h"

namespace {
// Neither a file nor a folder (a named pipe, a device, a socket) where a file is to be read.
constexpr int kNemKozonsegesKod = 150;
// A link where a file of the program is to be opened.
constexpr int kHivatkozasKod = 151;

// A company file with another name besides it (a hard link).
constexpr int kTobbNevuKod = 153;

// `helyette`: the text stands in place of the code's own.
std::string BuildMessage(int code, const std::string& path, const std::string& opText = {}, bool helyette = false) {
  std::string msg = "I/O error " + std::to_string(code);
  std::string text = helyette ? std::string() : IoCodeText(code);
  // A link standing for a folder of the path is named: the file itself may be in order.
  if (code == kHivatkozasKod && !helyette && !path.empty())
    if (const std::string mappa = platform::os::LinkFolderOf(path); !mappa.empty() && (mappa != path || platform::os::DirExists(path)))
      text = "A(z) \"" + mappa +
             "\" mappa helyén egy hivatkozás (link) áll, amely máshová mutat: a program nem követi, ezért semmit "
             "nem olvas, nem ír és nem ment rajta keresztül. Tegye a valódi mappát a helyére!";
  // EIO of a write, flush, rename or close is no read error: the call is named instead.
  if (!opText.empty() && code == iocode::ReadFault) text.clear();
  if (!opText.empty()) text = text.empty() ? opText : opText + " " + text;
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

IoError::IoError(int code, const std::string& path, platform::os::Op op, std::source_location where)
    : std::runtime_error(BuildMessage(code, path, IoOpText(op))), code_(code), hasOp_(true), op_(op), path_(path),
      location_(CodeLocation(where)) {}

IoError::IoError(int code, const std::string& path, const std::string& szoveg, std::source_location where)
    : std::runtime_error(BuildMessage(code, path, szoveg, true)), code_(code), path_(path), location_(CodeLocation(where)) {}

IoError IoError::MappaAFajlHelyen(const std::string& path, std::source_location where) {
  return IoError(IoCodeFromErrno(EISDIR, path), path, std::string("A fájl helyén egy mappa áll."), where);
}

namespace {
platform::os::Kind Nezes(const std::string& path, const std::source_location& where) {
  platform::os::Kind k = platform::os::Kind::Nothing;
  if (const int err = platform::os::Look(path, k))
    throw IoError(IoCodeFromErrno(err, path), path, platform::os::Op::Stat, where);
  return k;
}
}  // namespace

bool FajlLetezik(const std::string& path, std::source_location where) {
  // Only a file, or nothing at all, is an answer. A link is never followed (one to nowhere would
  // read as "missing" and a record of what was sent as empty), and a folder is no file: every
  // caller would take it for one that is there, or make it anew.
  if (const int err = platform::os::LinkE(path))
    throw IoError(IoCodeFromErrno(err, path), path, platform::os::Op::Stat, where);
  const platform::os::Kind k = Nezes(path, where);
  if (k == platform::os::Kind::Dir) throw IoError::MappaAFajlHelyen(path, where);
  return k == platform::os::Kind::File;
}

bool MappaLetezik(const std::string& path, std::source_location where) {
  return Nezes(path, where) == platform::os::Kind::Dir;
}

bool FajlVan(const std::string& path, std::source_location where) {
  return Nezes(path, where) == platform::os::Kind::File;
}

std::vector<std::string> MappaTartalma(const std::string& path, std::source_location where) {
  MappaTorleseBevarasa(path);
  std::vector<std::string> nevek;
  const int err = platform::os::ListDirChecked(path, nevek);
  if (err == ENOENT) return {};
  if (err) throw IoError(IoCodeFromErrno(err, path), path, platform::os::Op::Read, where);
  return nevek;
}

std::string IoOpText(platform::os::Op op) {
  using platform::os::Op;
  switch (op) {
    case Op::Open: return "A megnyitás nem sikerült.";
    case Op::Create: return "A létrehozás nem sikerült.";
    case Op::Read: return "Az olvasás nem sikerült.";
    case Op::Write: return "Az írás nem sikerült.";
    case Op::Truncate: return "A fájl méretének beállítása nem sikerült.";
    case Op::Close: return "A lezárás nem sikerült.";
    case Op::Sync: return "A lemezre írás (flush) nem sikerült.";
    case Op::Remove: return "A törlés nem sikerült.";
    case Op::Rename: return "Az átnevezés nem sikerült.";
    case Op::MakeDir: return "A mappa létrehozása nem sikerült.";
    case Op::Lock: return "A zárolás nem sikerült.";
    default: return {};
  }
}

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
    case platform::os::kNemKozonsegesFajl:
      return kNemKozonsegesKod;
    case platform::os::kHivatkozas:
      return kHivatkozasKod;
    case platform::os::kTobbNevu:
      return kTobbNevuKod;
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
    case iocode::SerultFajl: return "A fájl sérült: hosszabb, mint amennyi szöveget tarthat (64 KB), ezért nem olvasom be.";
    case iocode::NulBajtosSor: return "A fájl sérült: első sorában nulla (NUL) bájt áll, ezért nem olvasom be.";
    case kNemKozonsegesKod:
      return "Ez nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés: nem olvasom be.";
    case kHivatkozasKod:
      return "A fájl helyén egy hivatkozás (link) áll, amely máshová mutat: a program nem követi, ezért nem olvassa, "
             "nem írja és nem menti. Tegye a valódi fájlt a helyére!";
    case kTobbNevuKod:
      return "A fájlnak a helyén kívül más neve (hard link) is van, így a másik helyen lévő fájl is ugyanez: a program "
             "nem írja és nem menti. Tegye a helyére a fájl önálló másolatát!";
    default: return {};
  }
}
