#pragma once
// The employee's declaration on the employer's assessment of the year's personal income tax: the
// request ("<yy>NY29") and the refusal ("<yy>NY30"), only one of which is signed, with the
// employee's and the employer's identification and the warning on who may not ask for it. The
// dates are left for the pen.
#include <string>
#include <vector>

#include "masterdata/domain/Szemely.h"

// Writes the declaration of `sz` into the open print job, ending with a page break.
void NY29(const Szemely& sz);

// The declarations of the relationships given whose employee exists, one after another in one
// portrait job, then the preview.
void TobbNY29Nyomtatas(const std::vector<JVtype>& jogviszonyok);
