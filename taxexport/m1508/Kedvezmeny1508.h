#pragma once
// The social contribution tax allowances of a relationship on its dynamic page: sheet M12 (the
// allowance of the month's first "44" line with a value, else a rehabilitation-card allowance)
// and sheet M11 (the START-card schemes), each month's figures as the payroll recorded them
// (`SzochoKedvezmenyLapja`, `SzochoStartLapja`). They read `JOGVISZrek`, the employee in
// `DOLGOZOKrek` and the company settings.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "payroll/results/SzochoBevallas.h"
#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/m1508/Havi1508.h"

// The sheet that declares a relationship's social contribution tax of the month: M12 with a "44"
// line of a value or a rehabilitation-card base, M11 with a START base, else the employee's M05.
// The whole month goes on that one sheet, every calculation of it, so a calculation beside the
// allowance's is declared once, and a relationship without an allowance keeps its own on M05
// whatever another relationship of the employee has.
SzochoLap SzochoLapja(const HaviAdat1508& h, int32_t ssz, int32_t jvssz);
// The social contribution tax of the month of the relationship in `JOGVISZrek` as its sheet
// declares it and as its calculations charged it (first and second), when the two differ: a month
// the payroll took below nothing goes on an allowance's sheet as none. Nothing when they agree or
// the month has no calculation. The allowance's ceiling follows the daily hours of `munkak`.
std::optional<std::pair<double, double>> SzochoElteres(const HaviAdat1508& h, const MunkaBejegyzesek1508& munkak);

// Sheet M12 on page `lap`, for a relationship `SzochoLapja` sends there. The allowance's ceiling
// follows the daily hours of the job entries its calculations ran on, of `munkak`.
void M12(ExportKornyezet& k, const HaviAdat1508& h, const MunkaBejegyzesek1508& munkak, int lap,
         const std::string& jogviszony_azon);

// Sheet M11 on page `lap`.
void M11(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon);
