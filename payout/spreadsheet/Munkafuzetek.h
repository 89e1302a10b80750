#pragma once
// What the spreadsheet export windows share: showing a written workbook, and the one-line files
// that remember their output folders.
#include <functional>
#include <string>

// Opens a written workbook with the desktop's default program (tests put a recorder here).
std::function<bool(const std::string&)>& MunkafuzetMegnyito();

// The folder typed into a folder field: blanks trimmed and one trailing separator removed.
std::string MappaSzoveg(const std::string& beirt);

// Rewrites the folder memory `fajl` with the single line `mappa`.
void MappaTarolas(const std::string& fajl, const std::string& mappa);

// The first line of the folder memory `fajl`; when the file does not exist it is first created
// holding `alap`. Other failures are retried and end in an IoError like the record openers.
std::string MappaBeolvasas(const std::string& fajl, const std::string& alap);
