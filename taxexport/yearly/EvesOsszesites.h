#pragma once
// The yearly certificate table of one employee: the year's results and item lines, the income
// brought from earlier employers on the data sheet, the totals, the tax lines and whether the
// employee may make a tax statement, with the display text of every cell. The yearly return, the
// certificate export and the printed certificate all read it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

class KezeloKerdes;

// Where the files of the year are read from: normally the local copies the export refreshed.
struct EvesFajlok {
  std::string dolgszab;              // "DOLGSZAB.DTA"
  std::string adatlap;               // "ADATLAP<year>.DTA"
  std::array<std::string, 12> berj;  // "BERJ<mm>.DTA", January first
  std::array<std::string, 12> berd;  // "BERD<mm>.DTA"
};
// The files of the year in one folder.
EvesFajlok EvesFajlokMappaban(const std::string& mappa);

// The year's files, read once for a whole export. The data sheet is small and kept; of the leave
// records and the month files only where each employee's records lie is kept, and they are read
// in pieces as the export reaches the employee, so that thousands of certificates neither read
// the files once per employee nor hold a large office's year decoded. A missing file counts as an
// empty one.
class EvesForras {
 public:
  explicit EvesForras(const EvesFajlok& fajlok);

  // The employee's leave and family record: the first one of the file.
  std::optional<DOLGSZABtype> Szabadsag(int32_t ssz) const;
  // The data-sheet rows of the employee, in file order.
  std::vector<ADATLAPtype> Adatlap(int32_t ssz) const;
  // The employee's results and item lines of a month (1..12), in file order.
  std::vector<BJtype> Eredmenyek(int honap, int32_t ssz);
  std::vector<JRtype> Tetelek(int honap, int32_t ssz);

 private:
  mutable DolgozoRekordHelyek szabadsagok_;
  std::vector<ADATLAPtype> adatlap_;
  RecordIndex<int32_t> adatlapIndex_;
  std::vector<DolgozoRekordHelyek> berj_, berd_;  // January first
};

// The options of the export window the table depends on, and the company's pay-out office flag.
struct EvesBeallitasok {
  bool CBegyszTilt = false;        // simplified employment left out
  bool CBegyszLevonassal = false;  // the exempt part of simplified employment deducted
  bool RBEFOgarber = false;        // exempt per day at the guaranteed wage minimum, else the minimum wage
  bool CBjvOsszevon = false;       // every relationship of the employee together
  bool CBkellJKedv = false;        // the family contribution table even when it was not used
  bool CBadonyilTilt = false;      // no tax statement for anyone
  bool kifizetohely = false;       // the company pays social-security benefits itself
  // The answer to the "1802" question: asked at the first such line of a run, it holds for the
  // run's later lines and employees, so a run over the company does not ask it line by line.
  mutable std::optional<bool> koltseg1802;
};

// Rows and columns of the table.
inline constexpr int kEvesSorok = 47;
inline constexpr int kEvesOszlopok = 5;
enum EvesOszlop { OszA = 0, OszB, OszC, OszD, OszE };

struct EvesTabla {
  std::array<std::array<double, kEvesOszlopok>, kEvesSorok> EvesErtek{};
  std::array<std::array<std::string, kEvesOszlopok>, kEvesSorok> EvesSzoveg;
  // A data-sheet row of the relationship holds an amount: the certificate says it includes data
  // reported by an earlier employer.
  bool voltAdatlap = false;
  // The employee's leave and family record; defaults (sharing not set, no children) when none.
  DOLGSZABtype szabadsag;
};

// The table of employee `dolgozo` for relationship `jvssz` (0: every relationship). The 1802
// question and the 1703 notice go through `kerdes`.
EvesTabla EvesOsszesites(EvesForras& forras, const DOLGOZOKtype& dolgozo, int32_t jvssz, const EvesBeallitasok& b,
                         KezeloKerdes& kerdes);

// The display texts as the form filler takes them: every "'" and blank removed.
std::array<std::array<std::string, kEvesOszlopok>, kEvesSorok> ImportSzovegek(const EvesTabla& t);
