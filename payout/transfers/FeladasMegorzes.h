#pragma once
// The payout's records of money that left the company, as a restore keeps them (see
// core/files/VisszatoltesMegorzes.h): the monthly and weekly bank batches' records, the weekly
// items those batches sent and the tax transfers recorded as paid.
#include <vector>

#include "core/files/VisszatoltesMegorzes.h"

std::vector<MegorzendoFajl> KifizetesiMegorzendok();
