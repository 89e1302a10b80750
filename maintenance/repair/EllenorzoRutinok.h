#pragma once
// The check and repair routines that reset or recompute fields in place over the year's files:
// the absence-fee percentage, the leave brought forward, the family support of the results and
// the rounding of the union fee lines. Each is one change of the company: a failure leaves every
// file as before or as after. The routines that touch the results ask before they change a
// month already closed.
#include <cstdint>
#include <functional>

#include "maintenance/common/KarbantartoValtozas.h"

using Csik = std::function<void(int)>;  // progress 0..100

// Every relationship's absence-fee percentage becomes 100.
void TavolletiAlapra(const Csik& csik = {});
// The leave brought forward and the leave, leave hours and sick leave taken before entry become
// 0 in every leave record; nothing else of them changes.
void SZABalapra(const Csik& csik = {});
// Every result's family support becomes the sum of its 16011-16013 lines (0 without one).
// False when the operator kept the closed months as they were (nothing changed then).
bool CsalTamEll(const Kerdes& lezartKerdes, const Csik& csik = {});
// The union fee lines ("93013...") with a fraction of a forint are rounded, their results' gross
// following them and then rounded too. Returns the number of results corrected (-1: the
// operator kept the closed months, nothing changed).
int64_t ErdekkepviseletKerekites(const Kerdes& lezartKerdes, const Csik& csik = {});
