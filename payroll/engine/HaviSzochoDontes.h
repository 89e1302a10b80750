#pragma once
// The month decides every employer allowance with a monthly ceiling or a once-a-month grant: the
// social contribution tax allowance of a "44" code, the START and rehabilitation cards' bases and
// the vocational training contribution's reduction. They are worked out for the relationship's
// month as a whole, from all its calculations as they stand, and each calculation holds only its
// share: a second calculation never takes the ceiling again, a deleted or a lowering one moves the
// others' shares. Only employer charges move; nothing the employee is paid changes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

// One calculation of the month as recorded (or about to be): its result, its lines and the daily
// hours of the job entry it ran on.
struct HaviSzamfejtes {
  BJtype eredmeny;
  std::vector<JRtype> tetelek;
  double napiora = 0;
  // The days without pay of the working time it ran on (they lower a card's ceiling).
  int kiesoNap = 0;
  // The calculation being recorded: a line the month gives it may be added to its lines.
  bool sorBovitheto = false;
};

// What besides the calculations the month is decided from.
struct HaviDontesAlapja {
  JVtype jogviszony;
  int32_t iskVegz = 0;  // the employee's schooling: a graduate's START card has a shorter first period
  CONFIGtype config;
  std::string adoszam;  // the company's tax number
  int honap = 0;
};

struct HaviDontes {
  std::vector<bool> valtozott;        // per calculation: a share it holds was changed
  std::vector<std::string> uzenetek;  // allowances the month refuses, in words for the clerk
};

// Decides the shares of the month's calculations `honap` (the relationship's, in recording
// order) in place. The figures are worked from each calculation's bases (its social contribution
// tax base, gross, the items kept out of the allowance, its allowance and card lines' codes and its
// job's daily hours), never from a share it holds, so deciding a decided month changes nothing.
HaviDontes SzochoHonapDontese(std::vector<HaviSzamfejtes>& honap, const HaviDontesAlapja& alap);

// The month's totals the return and the transfers carry: the "44" allowances granted, the card
// bases (START first and second period, rehabilitation) and the START lines' values, and the
// vocational training contribution charged.
struct SzochoHonapOsszegek {
  double kedvezmeny = 0, startAlap = 0, rehabAlap = 0, startErtek = 0, szakk = 0;
  bool operator==(const SzochoHonapOsszegek&) const = default;
};
SzochoHonapOsszegek SzochoHonapOsszegei(const std::vector<HaviSzamfejtes>& honap);

// What a recording or a deletion writes besides itself: the month's other calculations whose
// shares the month moved, at their places in the month files.
struct HaviAtertekeles {
  std::vector<std::pair<int64_t, BJtype>> eredmenyek;  // place in BERJ, the result as decided
  std::vector<std::pair<int64_t, JRtype>> tetelek;     // place in BERD, the line as decided
  std::vector<int32_t> szamok;                         // the re-valued calculations' numbers
  std::vector<std::string> uzenetek;
};

// The month of the relationship of `alap` at a recording or a deletion, read from the month
// files under the caller's lock. `uj`/`ujSorok`: the calculation being recorded, decided with the
// others and changed in place (null at a deletion); `torolt`: the number of the calculation
// being deleted (0 at a recording); `masok`: false when the month can hold no other calculation
// of the relationship (its first number), so the files need not be read. A closed calculation
// keeps what it holds.
// The relationship's records of the month with their places, when the caller already knows
// where they lie: a month whose people have two calculations each is then not read whole at
// every recording, which grew with the square of its size.
struct JogviszonyHaviRekordjai {
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> eredmenyek;  // BERJ records, in file order
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> tetelek;     // BERD records, in file order
};
HaviAtertekeles HaviSzochoAtertekeles(const HaviDontesAlapja& alap, BJtype* uj, std::vector<JRtype>* ujSorok,
                                      double ujNapiora, int32_t torolt, bool masok = true,
                                      const JogviszonyHaviRekordjai* olvasott = nullptr, int ujKiesoNap = 0);

// Fills each recorded calculation's days without pay from the working time tied to it in month
// `ho`'s file, where relationship `jv` has a card (nothing else needs them).
void KartyaKiesoNapjai(std::vector<HaviSzamfejtes>& honap, const JVtype& jv, int ho);

// The same at the deletion of calculation `torolt` of relationship `ssz`/`jvssz`: the month's basis
// is read from the master files, and only when another calculation of the relationship remains.
// `eredmenyAtirasok`/`sorAtirasok`: results and lines (by their places in the month files) the
// deletion already writes anew, decided from as they will stand.
HaviAtertekeles HaviSzochoAtertekelesTorleskor(int honap, int32_t ssz, int32_t jvssz, int32_t torolt,
                                               const std::vector<std::pair<int64_t, BJtype>>& eredmenyAtirasok = {},
                                               const std::vector<std::pair<int64_t, JRtype>>& sorAtirasok = {});

// The clerk's words for the re-valued calculations whose employer's charges alone moved, empty
// when there were none: one whose pay moved too is named on its own with both.
std::string UjraertekeltSzoveg(const std::vector<int32_t>& szamok);
