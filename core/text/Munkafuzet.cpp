#include "core/text/Munkafuzet.h"

#include "core/files/IoError.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "platform/XlsxOlvaso.h"
#include "ui/Messages.h"

namespace os = platform::os;

std::string MunkaTxtUtvonal() { return PFajl("munka.txt"); }

namespace {
// A cell's text as one field of the work file: at most 255 characters, trimmed, and without the
// TAB and line breaks that would move the row's other cells into the wrong fields.
std::string Mezo(const std::string& cella) {
  std::string s = cella.substr(0, 255);
  for (char& c : s)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return Levag(s);
}

void Kiir(int fd, const std::string& path, const std::string& s) {
  size_t kesz = 0;
  while (kesz < s.size()) {
    size_t most = 0;
    if (int err = os::Write(fd, s.data() + kesz, s.size() - kesz, most)) {
      os::Close(fd);
      throw IoError(IoCodeFromErrno(err, path), path);
    }
    if (most == 0) {
      os::Close(fd);
      throw IoError(iocode::WriteFault, path);
    }
    kesz += most;
  }
}
}  // namespace

void XLSbeolvasas(const std::string& utvonal, bool& ok, int sorhatar, int oszlopok) {
  ok = false;
  const std::string cel = MunkaTxtUtvonal();
  platform::XlsxSheet lap;
  std::string hiba;
  if (!platform::ReadFirstSheet(utvonal, lap, hiba)) {
    // The importing window reads whatever "munka.txt" it finds; an old one must not pass for
    // this workbook's rows.
    if (os::FileExists(cel)) os::RemoveFile(cel);
    ui::ShowMessage("Nem sikerült beolvasni a munkafüzetet: " + utvonal + "\n" + hiba);
    return;
  }

  std::string szoveg;
  for (int r = 2; sorhatar == 0 || r < sorhatar; ++r) {
    if (Mezo(lap.Cell(r, 1)).empty()) break;
    for (int c = 1; c <= oszlopok; ++c) szoveg += Mezo(lap.Cell(r, c)) + '\t';
    szoveg += "\r\n";
  }

  int fd = -1;
  if (int err = os::Create(cel, fd)) throw IoError(IoCodeFromErrno(err, cel), cel);
  Kiir(fd, cel, szoveg);
  if (int err = os::Close(fd)) throw IoError(IoCodeFromErrno(err, cel), cel);
  ok = true;
}
