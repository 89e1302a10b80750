#pragma once
// The certificates' files in the data-file catalogue.
#include "core/files/AdatFajlKatalogus.h"

// The attendance sheet's three options (W/C), one byte each: signature line, summary lines,
// day names.
extern const AdatFajl kJelivAlairFajl;
