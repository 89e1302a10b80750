#pragma once
// The amounts of one recorded payroll result that the spreadsheet exports share. Their "Nettó"
// is the payroll's net income (`NettoJovedelem`) and the employee's part of the contributions
// `JarulekokEsAdok`, and their employer's charges the payroll's `MunkaltatoiTeher`, so they match
// the payslip and the pay register.
#include "payroll/Rekordok.h"
#include "payroll/results/NettoKifizetes.h"

