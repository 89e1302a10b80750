#pragma once
// Reading a spreadsheet workbook for the imports: the first worksheet goes, row by row, into the
// work file "munka.txt" of the program folder, which the importing window then reads with TabMezo.
#include <cstddef>
#include <string>

// The work file the reading writes: P/munka.txt, this copy's own (SajatPeldanyFajl).
std::string MunkaTxtUtvonal();

// The characters of a cell the work file holds at most.
inline constexpr size_t kMunkafuzetCellaHossz = 255;
// A TAB, CR or LF inside a cell cannot stand in the work file as itself, where it parts cells and
// rows: it stands as one of these control bytes, which no field takes either.
inline constexpr char kMunkafuzetTab = '\x1F', kMunkafuzetCR = '\x1E', kMunkafuzetLF = '\x1D';
// The byte a TAB, CR or LF of a cell stands as in the work file; any other byte as it is.
char MunkafuzetVezerlo(char c);
// A cell of the work file as the workbook holds it, its TABs and line breaks given back: for a
// message that shows the cell.
std::string MunkafuzetCellaEredeti(std::string cella);

// Writes rows 2.. of the first worksheet of the workbook at `utvonal` (.xlsx, or an old .xls)
// into "munka.txt", each cell as the workbook shows it: one line
// per row (CR LF), cells 1..`oszlopok` each trimmed and followed by a TAB (a TAB or line break of
// a cell as MunkafuzetVezerlo gives it). Stops at the first row
// whose first cell is empty, and, when `sorhatar` is not 0, before row `sorhatar`.
// A file that is not a readable workbook is told in a message box: `ok` stays false and no
// "munka.txt" (neither an earlier one nor a part of this one) is left behind to be imported by
// mistake. A failure to write "munka.txt"
// throws IoError.
void XLSbeolvasas(const std::string& utvonal, bool& ok, int sorhatar, int oszlopok);
