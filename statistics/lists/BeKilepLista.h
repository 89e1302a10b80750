#pragma once
// "Adott időszakban be-/kilépés": the relationships that began or ended within a date interval,
// each with the person's identification, birth data, addresses and the job entry in force on
// the day of the event. Dates are compared as texts, as the operator typed them.
#include <functional>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

struct BeKilepOpciok {
  std::string kezd, vege;  // yyyy.mm.dd
  int mit = 0;             // 0 entries and leavings, 1 entries only, 2 leavings only
};

struct BeKilepSor {
  DOLGOZOKtype dolgozo;
  JVtype jogviszony;
  JVMtype munka;       // the entry in force on `datum`; empty when none was
  std::string datum;   // the day of the event
};

// One slot per relationship in file order; `kivalasztva` false for those not listed, so the
// printout can close its pages where the relationship file says.
struct BeKilepEredmeny {
  std::vector<BeKilepSor> sorok;
  std::vector<bool> kivalasztva;
};

BeKilepEredmeny BeKilepGyujtes(const BeKilepOpciok& o, const std::function<void(int)>& allas = {});
// Into the print file, already started; a page closes once its counted lines reach `lapsor`.
void BeKilepNyomtatas(const BeKilepEredmeny& e, const BeKilepOpciok& o, double lapsor);
// The whole list with its preview.
void BeKilepLista(const BeKilepOpciok& o, const std::function<void(int)>& allas = {});
