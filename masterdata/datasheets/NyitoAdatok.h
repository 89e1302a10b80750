#pragma once
// A relationship's opening data: the rows of the data sheet ("ADATLAP<year>.DTA" of the company
// year) that belong to it, edited in a work file and stored back all at once.
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

// The relationship's rows of `adatok` (the local copy of the data file), each with the enabled
// columns of the definition row of its code; a relationship without rows gets one empty row per
// definition row of `definicio`. Written into `munka` (the work file), which is rewritten.
// Definitions that are missing or empty are told by name and end the work (OperationCancelled).
void NyitoMunkaLetrehozas(const std::string& adatok, const std::string& definicio, const std::string& munka,
                          int32_t ssz, int32_t jvssz);
// The list line of row `n` of the work file.
std::string NyitoAdatSor(const ADATLAPtype& r, int64_t n);
// Replaces the relationship's rows of `adatok` (the shared data file) with the rows of `munka`:
// the other relationships' rows keep their order and the relationship's follow them.
void NyitoAdatTarolas(const std::string& adatok, const std::string& munka, int32_t ssz, int32_t jvssz);
