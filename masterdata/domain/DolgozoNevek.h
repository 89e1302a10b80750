#pragma once
// The employees' names and the relationships' kinds read in place, for the reports over a whole
// office that print nothing else of them: decoded whole, an office's employee and relationship
// records take many times the memory and the time of reading their files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/files/Record.h"
#include "masterdata/Rekordok.h"

// An employee record at `p` with only the fields of the name read (what `DolgozoNev` takes): a
// list that prints the names of many employees needs no more of the long record.
inline DOLGOZOKtype DolgozoNevMezoi(const uint8_t* p) {
  static const rec::FieldInfo* const kMezok[] = {&rec::Field<DOLGOZOKtype>("titulus1", rec::Kind::Text),
                                                 &rec::Field<DOLGOZOKtype>("vez_nev1", rec::Kind::Text),
                                                 &rec::Field<DOLGOZOKtype>("ker_nev1", rec::Kind::Text)};
  DOLGOZOKtype d;
  d.titulus1 = rec::GetText(p + kMezok[0]->offset, kMezok[0]->capacity);
  d.vez_nev1 = rec::GetText(p + kMezok[1]->offset, kMezok[1]->capacity);
  d.ker_nev1 = rec::GetText(p + kMezok[2]->offset, kMezok[2]->capacity);
  return d;
}

class DolgozoNevek {
 public:
  // The names (`DolgozoNev`) of the employees in the file at `ut`, the first record of each code;
  // none when the file is missing.
  static DolgozoNevek Beolvasas(const std::string& ut);
  // The employee's name; nullptr when there is no record of the code.
  const std::string* Nev(int32_t ssz) const;

 private:
  std::vector<std::pair<int32_t, std::string>> nevek_;   // by code
};

// A relationship's code and kind.
struct JogviszonyFajta {
  int32_t ssz = 0, jvssz = 0, jelleg = 0;
};
// Every relationship of the file at `ut` in file order; none when the file is missing.
std::vector<JogviszonyFajta> JogviszonyFajtak(const std::string& ut);
