#pragma once
// The other employers without their windows: the company's database ("TOBBESFOGL.DTA", employee
// 0) and those of the relationships ("TOBBESFOGL_DOLG.DTA"), their list lines, recording and
// deleting them. Every routine names the file it works on from the employee code, so a write never
// lands in the file another window pointed the shared file variable at.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

extern const char* const kTobbesListaFejlec;
extern const char* const kTobbesValasztoFejlec;

// W/C/Y/"TOBBESFOGL_DOLG.DTA" for an employee, W/C/Y/"TOBBESFOGL.DTA" for the database (0).
std::string TobbesFajl(int32_t dolgozo);
// The list line of `r`, record `n` of its file.
std::string TobbesListaSor(const TFtype& r, int64_t n);
// The lines of the records of employee `dolgozo`, relationship `jogviszony` in the file of the
// employee code, in file order.
std::vector<std::string> TobbesLista(int32_t dolgozo, int32_t jogviszony);
// The same lines, each with the serial of its record: what an act finds it again by.
struct TobbesListaTetel {
  std::string sor;
  int32_t ssz = 0;
};
std::vector<TobbesListaTetel> TobbesListaTetelek(int32_t dolgozo, int32_t jogviszony);
// Every record of the file of `dolgozo`, in file order (record n is element n).
std::vector<TFtype> TobbesRekordok(int32_t dolgozo);
// The record of `dolgozo`, `jogviszony` and `ssz` into `r`, looked for at `n` first: a colleague's
// sort or deletion may have moved it since it was listed. Its number, -1 when it is gone.
int64_t TobbesUjrakeres(int32_t dolgozo, int32_t jogviszony, int32_t ssz, int64_t n, TFtype& r);

// Appends the new `r` to the file of `r.dolgozo` with the next serial of its employee and
// relationship; `pozicio` receives its record number.
void TobbesRogzites(TFtype& r, int64_t& pozicio);
// Writes the edited `r` back over the record of the same employee, relationship and serial, found
// from `pozicio`, while it is the one `olvasott` expects (`RekordVisszairas`).
VisszairasEredmeny TobbesVisszairas(TFtype& r, int64_t& pozicio, OlvasottRekord<TFtype>& olvasott);

// Moves the record of `dolgozo`, `jogviszony` and `ssz`, expected at record `n`, into the store
// of its file ("TOBBESFOGL_DOLGTORL.DTA" or "TOBBESFOGLTORL.DTA") and closes the gap; false when
// it is gone.
bool TobbesTorles(int64_t n, int32_t dolgozo, int32_t jogviszony, int32_t ssz);
