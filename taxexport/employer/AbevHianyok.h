#pragma once
// The employer data without which no return or notice can be filed: the tax number, and a name
// (the company's or the private-person taxpayer's).
#include <string>
#include <vector>

#include "taxexport/Rekordok.h"

// The missing ones, named as the master data window labels them; empty when nothing is missing.
std::vector<std::string> AbevHianyzoAdatok(const ABEVCONFtype& a);
