#pragma once
// The payout's records of money that left the company, as a restore keeps them (see
// core/files/VisszatoltesMegorzes.h): the monthly and weekly bank batches' records, the weekly
// items those batches sent and the tax transfers recorded as paid; beside them the weekly items'
// serial counter, as a number once given is never given again.
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/VisszatoltesMegorzes.h"

// The files as the catalogue holds them: the monthly and the weekly batches' records, the weekly
// items, their serial counter and the tax-transfer register.
std::vector<MegorzendoFajl> KifizetesiMegorzendok(const AdatFajl& haviFeladas, const AdatFajl& hetiFeladas,
                                                  const AdatFajl& hetiTetelek, const AdatFajl& hetiSorszamok,
                                                  const AdatFajl& adoutalas);
