#pragma once
// The group raise of base wages without its window: the list of active relationships with their
// current base wage (the first standing "1101" item), writing one new amount into the ticked
// relationships' items, the occupation-code update of their first job entry, and the printed
// contract-amendment notice.
#include <cstdint>
#include <string>
#include <vector>

extern const char* const kBeremelesFejsor;

struct BeremelesSor {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  double ber = 0;     // the current base wage, 0 when the relationship has none
  std::string szoveg; // the list line
};

// One line per relationship without a leaving date, in file order. A missing employee is
// reported and the line still made.
std::vector<BeremelesSor> BeremelesLista();

struct BeremelesOpciok {
  double ujber = 0;
  bool ertesito = false;  // print a notice per changed relationship
  bool feorCsere = false; // replace the first job entry's occupation code by its current one
  std::string hatalyba;   // the date the new wage applies from
  std::string kelt;       // the date of the notice
};

struct BeremelesKulcs {
  int32_t ssz = 0;
  int32_t jvssz = 0;
};

// Writes the new amount into the first "1101" item of every ticked relationship; a relationship
// without one is left alone. Returns the number of notices written into the print file (which
// is started only when notices are asked for, and closed again). The recorded calculations of the
// relationships it changed then follow in one change (`JogviszonyokSzamfejteseiKovetese`).
int BruttoAllitas(const std::vector<BeremelesKulcs>& kijelolt, const BeremelesOpciok& o);

// One notice for the employee in `DOLGOZOKrek` and the job entry in `JOGVMUNKrek` into the open
// print file.
void AtsorolasErtesito(const std::string& regiFeor, double ujber, const std::string& hatalyba, const std::string& kelt);
