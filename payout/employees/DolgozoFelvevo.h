#pragma once
// Adds a batch of employees to the current company's "DOLGOZOK.DTA": the tax identifiers already
// there and the lowest code still free are read once, so a batch of a thousand employees does
// not read the file a thousand times. The caller holds the company's exclusive lock for the
// whole batch, so what was read stays true while it runs.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

class DolgozoFelvevo {
 public:
  DolgozoFelvevo();
  // Whether an employee of the file, or one added through this batch, has this tax identifier
  // (blanks at both ends ignored; an empty identifier is never taken).
  bool VanAdoazon(const std::string& adoazon) const;
  // Gives `r` the next code from the company's employee counter (never below a code already in
  // this or last year's file), appends it and returns the code.
  int32_t Felvesz(DOLGOZOKtype& r);
  // The same without writing anything, for a batch that writes its files as one change: the
  // code comes from `szamlalo`, the counter's value the caller read and stores with the change.
  int32_t Foglal(DOLGOZOKtype& r, int32_t& szamlalo);

 private:
  // The file's identifiers sorted in one block (a tree node per employee of a large office costs
  // an allocation and fresh memory each); the few this batch adds beside them.
  std::vector<std::string> adoazonok_;
  std::set<std::string> hozzaadottak_;
  int32_t kovetkezo_ = 1;
};
