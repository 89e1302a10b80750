#pragma once
// The reference files a program folder ships for the data year: the central wage-item catalogue,
// the wage tables, the occupation cross table, the data-sheet definition and the help texts.
// They are written from readable source texts under data/ (UTF-8, reviewed like code), so that a
// rate is changed in one reviewed line rather than in a binary file.
#include <stdexcept>
#include <string>
#include <vector>

// A source text that cannot be turned into records: the message names the file and the line.
struct ReferenciaForrasHiba : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes every reference file of the data year `ev` from the source folder (holding reference/
// and help/) into `celMappa`, which must exist. Returns the names written, in writing order.
std::vector<std::string> ReferenciaFajlokIrasa(const std::string& forrasMappa, const std::string& celMappa,
                                               const std::string& ev = "2015");

// The whole content of a source text or a shipped file: one not there throws ReferenciaForrasHiba
// naming it, a read that fails IoError naming it.
std::string ReferenciaFajlTartalma(const std::string& utvonal);

// Record size of a shipped record file by its name (JOGC/BT tables 400, FEORTABL 140, the
// data-sheet definition 1712, the posting rules KONT<year> 157); 0 for a name that is not a
// shipped record file.
int SzallitottRekordMeret(const std::string& fajlNev);

// Checks a shipped record file before anything reads or copies it: a file cut inside a record, an
// empty catalogue, a record of zeros or a text longer than its field is refused. Returns the
// message naming the file, or the empty text when the file is sound (or not a shipped file).
std::string SzallitottFajlHiba(const std::string& utvonal);
