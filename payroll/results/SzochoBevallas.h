#pragma once
// One relationship's social contribution tax of a month: what the recorded calculations charge
// (the figure the transfers pay and the tax tables add up) and how the monthly return declares it,
// sheet by sheet. The return writes its figures from here and the monthly check holds the two
// equal, so a forint the payroll charges is a forint the return declares.
#include <cstdint>
#include <functional>
#include <vector>

#include "payroll/Rekordok.h"
#include "payroll/engine/Szamfejtes.h"

// The relationship's calculations of the month and their lines, in file order.
struct SzochoHonap {
  std::vector<const BJtype*> eredmenyek;
  std::vector<const JRtype*> tetelek;
};

// What the calculations charge: the tax less the rehabilitation card's allowance, the other
// allowances and the START card's lines.
double SzochoFizetendo(const SzochoHonap& h);

// The sheet that declares the month: M12 with a "44" line of a value or a rehabilitation-card
// base, M11 with a START base, else the employee's M05.
enum class SzochoLap { M05, M11, M12 };
SzochoLap SzochoLapja(const SzochoHonap& h);

// Sheet M12 of an allowance: the allowance of the month's first "44" line with a value, over every
// line of its row (whatever their value, so a correction lowers the month), its ceiling held once;
// the allowance is what the payroll took, and the base the one it covers. 24032 is the month's tax
// less 27 % of that base, worked from the bases alone, so the sheet equals the payroll's payable
// only when the allowance the payroll took is the month's; an allowance the return has no row for
// is not declared, its tax is.
struct SzochoKedvezmenyLap {
  const JRtype* elso = nullptr;
  const SzochoKedvezmenyTipus* tipus = nullptr;
  double TBalap = 0, szocado = 0;
  double alap = 0;        // 24015 / 24017 / 24019
  double kedvezmeny = 0;  // 24016 / 24018 and 24026 / 24020 and 24028
  double felett = 0;      // 24032
};
// `napiora`: the daily hours of a calculation's job entry (its `JVMssz`).
SzochoKedvezmenyLap SzochoKedvezmenyLapja(const SzochoHonap& h, const std::function<double(int32_t)>& napiora);

// Sheet M12 of a rehabilitation card (declared only in mode 6).
struct SzochoRehabLap {
  double TBalap = 0, szocado = 0, alap = 0, kedvezmeny = 0, felett = 0;
};
SzochoRehabLap SzochoRehabLapja(const SzochoHonap& h);

// Sheet M11 of a START card in mode `jvfajt`: the bases and values of the schemes' periods, the
// 10 % and 20 % payable (23723, 23725) and the rest of the month's payable (23751).
struct SzochoStartLap {
  double TBalap = 0, szocado = 0, start = 0;
  double A45 = 0, V45 = 0, A13 = 0, V13 = 0, A20 = 0, V20 = 0;
  double fizetendo10 = 0, fizetendo20 = 0, felett = 0;
};
SzochoStartLap SzochoStartLapja(const SzochoHonap& h, int32_t jvfajt);

// What the return declares payable for the month, as the form adds up the sheet that declares it
// (M05: its tax; an allowance sheet: 24032 and 27 % of the allowance's base less the allowance).
double BevallottSzochoFizetendo(const SzochoHonap& h, int32_t jvfajt, const std::function<double(int32_t)>& napiora);
