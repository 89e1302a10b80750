#pragma once
// A relationship's opening data: the rows of the data sheet ("ADATLAP<year>.DTA" of the company
// year) that belong to it, edited in a work file and stored back all at once.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// The relationship's rows of `adatok` (the local copy of the data file), each with the enabled
// columns of the definition row of its code; a relationship without rows gets one empty row per
// definition row of `definicio`. Written into `munka` (the work file), which is rewritten.
// Definitions that are missing or empty are told by name and end the work (OperationCancelled).
void NyitoMunkaLetrehozas(const std::string& adatok, const std::string& definicio, const std::string& munka,
                          int32_t ssz, int32_t jvssz);
// The list line of row `n` of the work file.
std::string NyitoAdatSor(const ADATLAPtype& r, int64_t n);
// What the window read: the relationship's rows of the data file when the work file was made,
// and the work file's rows then (the rows as shown before any typing).
struct NyitoOlvasott {
  std::vector<ADATLAPtype> lemez;  // what the data file should hold for the relationship
  std::vector<ADATLAPtype> alap;   // the work file as made
  std::vector<ADATLAPtype> friss;  // what the data file held when a store was refused
};
// Reads it right after NyitoMunkaLetrehozas, from the same data file.
NyitoOlvasott NyitoOlvasas(const std::string& adatok, const std::string& munka, int32_t ssz, int32_t jvssz);
// Stores the rows of `munka` as the relationship's rows of `adatok` (the shared data file), as one
// step under the company's lock: each row, found by its code in the file as it is now, gets the
// fields typed in the window (those that differ from `o.alap`) and keeps the rest as the file
// holds it; a row the file does not have is added, a row only the file has stays. The other
// relationships' rows keep their order and the relationship's follow them. When the
// relationship's rows are no longer `o.lemez` (a colleague stored them meanwhile) nothing is
// written: Valtozott, with those rows in `o.friss`; storing onto them is agreed by making them
// `o.lemez`.
VisszairasEredmeny NyitoAdatTarolas(const std::string& adatok, const std::string& munka, int32_t ssz, int32_t jvssz,
                                    NyitoOlvasott& o);
