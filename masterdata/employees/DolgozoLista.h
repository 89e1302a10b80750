#pragma once
// The routines of the employee master list without its window: the list lines, the filters,
// the order kept per workstation and company, and the deletion of an employee.
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

// Column heads of the two orders (0 by code, 1 by name).
std::string DolgozoListaFejlec(int rend);
// One list line of employee `r`, record `n` of the file, in order `rend`.
std::string DolgozoListaSor(const DOLGOZOKtype& r, int rend, int64_t n);

struct DolgozoSzuro {
  std::string nev, adoazon, taj;  // upper case, trimmed; empty passes everyone
  int allampolgarsag = 0;         // 0 everyone, 1 only "HU", 2 only not "HU"
  int nyugdij = 0;                // 0 everyone, k + 1 pension status k
  bool korhatar = false;          // only under 25 or over 55 in the data year
  bool csokkent = false;          // only reduced working capacity
};
// Whether `r` passes every filter; `ev` is the data year.
bool DolgozoMegfelelo(const DOLGOZOKtype& r, const DolgozoSzuro& sz, int ev);

struct DolgozoListaTetel {
  std::string sor;
  int32_t ssz = 0;
};
// The lines of the employees of `utvonal` that pass `sz`, sorted as text (the list box's order).
std::vector<DolgozoListaTetel> DolgozoListaKeszites(const std::string& utvonal, const DolgozoSzuro& sz, int rend,
                                                    int ev);

// The order of P/C/DOLGREND.DTA (created holding 0 when missing), and its storing.
int DolgozoRendOlvasas();
void DolgozoRendIras(int rend);

// --- Deletion ---

enum class DolgozoTorlesEredmeny {
  Torolve,      // the employee and the related records are in the deleted-record stores
  Szamfejtett,  // a month of the year holds a recorded calculation: nothing was moved
  NemTalalhato, // no employee with that code is in the file any more
  HetiTetel,    // a weekly item paid to the employee is not yet taken back by a monthly calculation
};

// The month (1..12) whose recorded calculations hold employee `ssz`, checked through the local
// copies of W/C/Y/BERJ<mm>.DTA (missing month files are created empty); 0 when none.
int SzamfejtettHonap(int32_t ssz);

// What the weekly items of employee `ssz` paid that no monthly calculation has taken back yet
// (W/C/Y/HETIBER.DTA, read as it is; 0 when none or no file): money that names the employee as a
// recorded calculation does.
double NyitottHetiTetelek(int32_t ssz);

// Deletes employee `ssz`, expected at record `n` of W/C/Y/DOLGOZOK.DTA and found again by its
// code when the file has changed since. Refused while a month holds a recorded calculation, or a
// weekly item paid is not yet taken back (decided under the lock).
// The relationships, job entries and working-time records move into their stores first and the
// employee record last, so a deletion stopped by a failure leaves the employee in the list, and
// running it again moves what is left and finishes it. One call is one structural change of the
// company's files.
DolgozoTorlesEredmeny DolgozoTorles(int64_t n, int32_t ssz);
