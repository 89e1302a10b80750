#pragma once
// Garnishments and their movements ("TARTASIKOT.DTA", "TARTKOTMOZG.DTA" in the company folder)
// once lived in the year folders. The company opening takes the older files over once, and the
// maintenance menu can refill from them again; both find the file to take over here.
#include <string>
#include <vector>

#include "core/files/RecordFile.h"

// W/C/Y/TARTKOT.DTA, then W/C/(Y-1)/TARTKOT.DTA.
std::vector<std::string> TartasiKotRegiForrasai();
// W/C/Y/TARTKM.DTA, then W/C/(Y-1)/TARTKM.DTA.
std::vector<std::string> TartasiMozgasRegiForrasai();
// The first of `forrasok` that exists and, opened with `nyitas` through `f`, holds at least one
// record; empty when there is none. `f` names its former file again afterwards.
std::string RegiFajlForras(const std::vector<std::string>& forrasok, RecordFile& f, void (*nyitas)());

// "Tartási kötelezettségek újratöltése előző évről" after the service access code: each of the
// company's garnishment file and movement file is refilled from the first older year file that
// holds records, the same sources the company opening takes over from. A file without such a
// source is left as it is, and the message says so. The movements belong to the payroll, whose
// file variable and opener the caller hands in.
void TartasiKotelezettsegekUjratoltese(RecordFile& mozgasFile, void (*mozgasNyitas)());
