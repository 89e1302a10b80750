#pragma once
// The occupation code cross table ("FEORTABL.DTA" in W) without its window: its list lines, the
// result handed to a caller, and the import of further current codes from a TAB-separated text.
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

extern const char* const kFeorListaFejlec;
// The list line of row `r`: the current code stands in columns 52..59, its name in 61..100.
std::string FeorListaSor(const FEORtype& r);
// The lines of every row of the table `FEORTABLfile` names, in file order (the table is created
// empty when missing).
std::vector<std::string> FeorLista();
// What a chooser hands on from a list line: the current code (8), a blank, the name (40).
std::string FeorEredmeny(const std::string& sor);

struct FeorImportEredmeny {
  bool olvashato = true;  // the text file could be read; when not, the table is unchanged
  int felvitt = 0;        // rows appended
  int hibas = 0;          // lines skipped as malformed
  std::vector<std::string> kihagyott;  // each skipped line: its number and why, for the clerk
};
// Appends to the table of `FEORTABLfile` the current codes of the text file `txtUtvonal` (TAB
// separated, field 3 the code, field 4 its name) that the table does not hold yet. A name longer
// than the table's 60 characters is cut (the official titles often are). A line without a code,
// or whose code is not all digits or longer than 8, is skipped and named.
FeorImportEredmeny FeorImport(const std::string& txtUtvonal);
// The closing message of an import.
std::string FeorImportUzenet(const FeorImportEredmeny& e);
