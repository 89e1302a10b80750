#include "core/text/Munkafuzet.h"

#include <string_view>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/TextFile.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "platform/XlsOlvaso.h"
#include "platform/XlsxOlvaso.h"
#include "ui/Messages.h"

namespace os = platform::os;

std::string MunkaTxtUtvonal() { return SajatPeldanyFajl("munka.txt"); }

char MunkafuzetVezerlo(char c) {
  switch (c) {
    case '\t': return kMunkafuzetTab;
    case '\r': return kMunkafuzetCR;
    case '\n': return kMunkafuzetLF;
  }
  return c;
}

std::string MunkafuzetCellaEredeti(std::string cella) {
  for (char& c : cella)
    c = c == kMunkafuzetTab ? '\t' : c == kMunkafuzetCR ? '\r' : c == kMunkafuzetLF ? '\n' : c;
  return cella;
}

namespace {
// A cell's text appended to `sor` as one field of the work file: at most 255 characters, trimmed,
// and without the TAB and line breaks that would move the row's other cells into the wrong fields:
// each stands there as its own control byte (MunkafuzetVezerlo), which the import refuses and names
// as a field refuses it typed, never as a blank nobody typed.
// Built in place: a large sheet has millions of cells, and a few strings made and freed for each
// cost more than reading it.
void FuzetMezo(std::string_view cella, std::string& sor) {
  const size_t eleje = sor.size();
  sor.append(cella.substr(0, kMunkafuzetCellaHossz));
  for (size_t i = eleje; i < sor.size(); ++i)
    if (sor[i] == '\t' || sor[i] == '\r' || sor[i] == '\n') sor[i] = MunkafuzetVezerlo(sor[i]);
  const size_t b = sor.find_first_not_of(' ', eleje);
  if (b == std::string::npos) {
    sor.resize(eleje);
    return;
  }
  sor.resize(sor.find_last_not_of(' ') + 1);
  sor.erase(eleje, b - eleje);
}

std::string_view CellaSzoveg(const platform::SheetRow& s, int oszlop) {
  for (const auto& [c, szoveg] : s.cells)
    if (c == oszlop) return szoveg;
  return {};
}

// The rows of the workbook into the open work file, as they are read; false with the reason when
// the workbook cannot be read.
bool Beolvas(const std::string& utvonal, TextFile& munka, int sorhatar, int oszlopok, std::string& hiba) {
  constexpr size_t kBlokk = 64 * 1024;
  int kovetkezo = 2;  // row 1 holds the column heads
  std::string blokk;  // whole lines waiting to be written
  auto sor = [&](const platform::SheetRow& s) {
    if (s.row < kovetkezo) return true;
    // A row missing from the sheet has an empty first cell too.
    if (s.row > kovetkezo || (sorhatar != 0 && s.row >= sorhatar)) return false;
    const size_t eleje = blokk.size();
    FuzetMezo(CellaSzoveg(s, 1), blokk);
    if (blokk.size() == eleje) return false;
    blokk.resize(eleje);
    for (int c = 1; c <= oszlopok; ++c) {
      FuzetMezo(CellaSzoveg(s, c), blokk);
      blokk += '\t';
    }
    blokk += "\r\n";
    if (blokk.size() >= kBlokk) {
      munka.Write(blokk);
      blokk.clear();
    }
    ++kovetkezo;
    return true;
  };
  const bool olvasva = platform::IsOldWorkbook(utvonal) ? platform::ReadFirstSheetRowsXls(utvonal, sor, hiba)
                                                        : platform::ReadFirstSheetRows(utvonal, sor, hiba);
  if (olvasva) munka.Write(blokk);
  return olvasva;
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
