#include "core/text/Munkafuzet.h"

#include "core/files/TextFile.h"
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
std::string FuzetMezo(const std::string& cella) {
  std::string s = cella.substr(0, 255);
  for (char& c : s)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return Levag(s);
}

// The rows of the workbook into the open work file, as they are read; false with the reason when
// the workbook cannot be read.
bool Beolvas(const std::string& utvonal, TextFile& munka, int sorhatar, int oszlopok, std::string& hiba) {
  int kovetkezo = 2;  // row 1 holds the column heads
  auto sor = [&](const platform::SheetRow& s) {
    if (s.row < kovetkezo) return true;
    // A row missing from the sheet has an empty first cell too.
    if (s.row > kovetkezo || (sorhatar != 0 && s.row >= sorhatar)) return false;
    if (FuzetMezo(s.Cell(1)).empty()) return false;
    std::string sor;
    for (int c = 1; c <= oszlopok; ++c) sor += FuzetMezo(s.Cell(c)) + '\t';
    munka.WriteLn(sor);
    ++kovetkezo;
    return true;
  };
  return platform::IsOldWorkbook(utvonal) ? platform::ReadFirstSheetRowsXls(utvonal, sor, hiba)
                                          : platform::ReadFirstSheetRows(utvonal, sor, hiba);
}
}  // namespace

void XLSbeolvasas(const std::string& utvonal, bool& ok, int sorhatar, int oszlopok) {
  ok = false;
  const std::string cel = MunkaTxtUtvonal();
  std::string hiba;
  bool olvasva = false;
  // The importing window reads whatever "munka.txt" it finds; neither an old one nor the rows read
  // before a fault may pass for this workbook's rows.
  try {
    TextFile munka;
    munka.Assign(cel);
    munka.Rewrite();
    olvasva = Beolvas(utvonal, munka, sorhatar, oszlopok, hiba);
    if (olvasva) munka.Close();
  } catch (...) {
    os::RemoveFile(cel);
    throw;
  }
  if (!olvasva) {
    os::RemoveFile(cel);
    ui::ShowMessage("Nem sikerült beolvasni a munkafüzetet: " + utvonal + "\n" + hiba);
    return;
  }
  ok = true;
}
