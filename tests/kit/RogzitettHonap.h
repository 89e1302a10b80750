#pragma once
// A March the clerk records into on the 2nd of April: the small company of the payroll tests, a
// logged-in operator with recording rights, and the calculation every recording starts from, made
// with a whole month of 31 working days so that a wage is never prorated. The month-wide rules'
// tests (the income tax allowances, the month worked again at each change) share it.
#include "payroll/SzamfejtesKit.h"

namespace kit {

class RogzitettHonap : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    FixToday(2015, 4, 2, 9, 5, 7);
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";
    alap = k;
    alap.munkaido.munkanap = 31;
    alap.vanMunkaido = true;
  }

  SzamfejtesKornyezet alap;
};

}  // namespace kit
