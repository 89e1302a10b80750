#pragma once
// The amounts of one recorded payroll result that the spreadsheet exports share. Their "Nettó"
// is the payroll's net income (`NettoJovedelem`) and the employee's part of the contributions
// `JarulekokEsAdok`, so they match the payslip and the pay register.
#include "payroll/Rekordok.h"
#include "payroll/results/NettoKifizetes.h"

// The employer's charges: the simplified public charge (20 % of its base, to the whole forint,
// a half to the even neighbour), the social contribution tax, the health service contribution
// and the vocational training contribution.
double MunkaltatoiTeher(const BJtype& r);
