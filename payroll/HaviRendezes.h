#pragma once
// The year's monthly payroll files in the order every monthly list expects: by employee,
// relationship, job entry and calculation.
#include <cstdint>
#include <string>

// For each month 01..12 sorts "BERD<mm>.DTA", "BERJ<mm>.DTA" and "HMID<mm>.DTA" of the year
// folder, in this order. The openers create missing files, so all 36 exist afterwards.
void HaviAdatokRendezese();

// The sort key of a monthly record from its first four integers (employee code, relationship,
// job entry, calculation ordinal): 5 + 2 + 2 + 2 digits with leading zeros.
std::string HaviRekordKulcs(const uint8_t* rekord);
