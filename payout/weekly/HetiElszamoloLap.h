#pragma once
// The settlement sheet of a weekly wage item ("Heti bérelőleg elszámolása"), signed by the
// employee on receiving the payment. A full weekly payroll prints one sheet a page; an advance
// two copies on one page, with a cutting line between them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "masterdata/domain/Szemely.h"
#include "payout/Rekordok.h"

// The person a sheet of item `t` is about: the employee `d` in relationship `jv`, with the job
// in force on the pay date among `bejegyzesek` (the employee's job entries, in file order).
Szemely HetiLapSzemelye(const HBtype& t, const DOLGOZOKtype& d, const JVtype& jv,
                        const std::vector<JVMtype>& bejegyzesek);
// Writes the sheet of item `t` of person `sz` into the open print file.
void HBlapNyomt(const HBtype& t, const Szemely& sz);
// The item's sheet (one or two copies) and the page break after it.
void HetiTetelLapjai(const HBtype& t, const Szemely& sz);

// The sheet of the item in `HETIBERrek` alone, of the relationship in `JOGVISZrek` and the
// employee in `DOLGOZOKrek`, as the weekly window hands them over: a print job of its own, then
// the preview.
void HetiElszamoloLapNyomtatas();

// The sheets of the items paid on `datuma` (exact date) of the relationships `jogviszonyok`, in
// that order; with `irszam`, only relationships whose workplace postcode on that date begins with
// it. `haladas` gets 0..100. Shows the preview.
void KijeloltekElszamoloLapjai(const std::string& datuma, const std::string& irszam,
                               const std::vector<JVtype>& jogviszonyok, const std::function<void(int)>& haladas);
