#include "core/text/Munkafuzet.h"

#include "core/files/IoError.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "platform/XlsOlvaso.h"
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
    if (int err = os::Write(fd, s.data() + kesz, s.size() - kesz, most)) throw IoError(IoCodeFromErrno(err, path), path);
    if (most == 0) throw IoError(iocode::WriteFault, path);
    kesz += most;
  }
}

// The rows go out through a block buffer as they are read, so a large sheet is never held whole.
constexpr size_t kBlokk = 64 * 1024;
}  // namespace

void XLSbeolvasas(const std::string& utvonal, bool& ok, int sorhatar, int oszlopok) {
  ok = false;
  const std::string cel = MunkaTxtUtvonal();
  int fd = -1;
  if (int err = os::Create(cel, fd)) throw IoError(IoCodeFromErrno(err, cel), cel);

  std::string szoveg;
  int kovetkezo = 2;  // row 1 holds the column heads
  auto sor = [&](const platform::SheetRow& s) {
    if (s.row < kovetkezo) return true;
    // A row missing from the sheet has an empty first cell too.
    if (s.row > kovetkezo || (sorhatar != 0 && s.row >= sorhatar)) return false;
    if (Mezo(s.Cell(1)).empty()) return false;
    for (int c = 1; c <= oszlopok; ++c) szoveg += Mezo(s.Cell(c)) + '\t';
    szoveg += "\r\n";
    if (szoveg.size() >= kBlokk) {
      Kiir(fd, cel, szoveg);
      szoveg.clear();
    }
    ++kovetkezo;
    return true;
  };
  std::string hiba;
  bool olvasva = false;
  try {
    olvasva = platform::IsOldWorkbook(utvonal) ? platform::ReadFirstSheetRowsXls(utvonal, sor, hiba)
                                                : platform::ReadFirstSheetRows(utvonal, sor, hiba);
    if (olvasva) Kiir(fd, cel, szoveg);
  } catch (...) {
    os::Close(fd);
    os::RemoveFile(cel);
    throw;
  }
  if (!olvasva) {
    // The importing window reads whatever "munka.txt" it finds; neither an old one nor the rows
    // read before the fault may pass for this workbook's rows.
    os::Close(fd);
    os::RemoveFile(cel);
    ui::ShowMessage("Nem sikerült beolvasni a munkafüzetet: " + utvonal + "\n" + hiba);
    return;
  }
  if (int err = os::Close(fd)) throw IoError(IoCodeFromErrno(err, cel), cel);
  ok = true;
}
