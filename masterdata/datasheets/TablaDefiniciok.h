#pragma once
// The data-sheet definition of the year ("ADATLAP<year>.DEF" in W, shared by all companies):
// its rows, as the definition windows list, add, change, delete, move and sort them.
#include <cstdint>
#include <string>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// "Kód      Megnevezés ..." list head shared with the opening data.
extern const char* const kAdatlapFejlec;

// The list line of definition row `n` (a heading row's line is to be marked).
std::string TablaDefSor(const TABLADEFtype& r, int64_t n);
bool TablaDefFejlec(const TABLADEFtype& r);

// Appends `r` to the definition file `path` unless a row with the same code exists (false).
bool TablaDefFelvetel(const std::string& path, TABLADEFtype r);
// Writes `r` back over the row `olvasott` expects, found again from `n` (`RekordVisszairas`); a
// row changed meanwhile is known again by its code.
VisszairasEredmeny TablaDefModositas(const std::string& path, int64_t& n, TABLADEFtype& r,
                                     OlvasottRekord<TABLADEFtype>& olvasott);
// Removes row `n` (holding `eredeti`); false when it is gone.
bool TablaDefTorles(const std::string& path, int64_t n, const TABLADEFtype& eredeti);
// Swaps row `n` with the one before (`fel`) or after; false at the edge.
bool TablaDefMozgatas(const std::string& path, int64_t n, bool fel);
// Swaps the row holding `r` (looked for from `n`) with the one holding `masikRek` (from `masik`);
// false, and nothing moved, when either has changed or gone.
bool TablaDefMozgatas(const std::string& path, int64_t n, const TABLADEFtype& r, int64_t masik,
                      const TABLADEFtype& masikRek);
// Sorts the rows by code as text.
void TablaDefRendezes(const std::string& path);
