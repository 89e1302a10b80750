#pragma once
// The certificates' files in the data-file catalogue.
#include "core/files/AdatFajlKatalogus.h"

// P/C/egybeJV.dta: the relationships that count as one employment, rewritten by the window that
// prints the papers before they read it.
extern const AdatFajl kEgybeJVfajl;
// The attendance sheet's three options (W/C), one byte each: signature line, summary lines,
// day names.
extern const AdatFajl kJelivAlairFajl;
