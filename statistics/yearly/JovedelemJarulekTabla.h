#pragma once
// "Jövedelem és járulék tábla": per relationship over a range of months, the gross income, the
// deductions and the net pay, the employer's payments, the taxes and contributions deducted, and
// the sick-leave and sick-pay days and amounts; every page closes with the totals so far.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "payroll/Rekordok.h"

struct JovJarOpciok {
  int tol = 1, ig = 12;   // months; an end before the start sums nothing
  std::string datum;      // printed in the header
  std::string irsz;       // beginning of the workplace postcode at the period's end; empty: all
};

struct JovJarSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;
  BJtype osszeg;              // the period's results summed
  double munkaltatoi = 0;     // the employer's payments
  int64_t betegszNap = 0, tappenzNap = 0;
};

struct JovJarEredmeny {
  std::vector<JovJarSor> sorok;
  size_t jogviszonyDb = 0;
  std::vector<size_t> jogviszony;   // of each row, its place in the relationship file
  std::vector<std::pair<int32_t, int32_t>> hianyzoDolgozo;
};

JovJarEredmeny JovJarGyujtes(const JovJarOpciok& o, const std::function<void(int)>& allas = {});
// Into the print file, already started.
void JovJarNyomtatas(const JovJarEredmeny& e, const JovJarOpciok& o);
// The whole report: a message per missing employee, the printout and the preview.
void JovedelemEsJarulekTabla(const JovJarOpciok& o, const std::function<void(int)>& allas = {});
