#pragma once
// "Adott időszakban be-/kilépés": the relationships that began or ended within a date interval,
// each with the person's identification, birth data, addresses and the job entry in force on
// the day of the event. Dates are compared as texts, as the operator typed them.
#include <functional>
#include <string>
#include <vector>

#include "statistics/common/HaviAdatok.h"

struct BeKilepOpciok {
  std::string kezd, vege;  // yyyy.mm.dd
  int mit = 0;             // 0 entries and leavings, 1 entries only, 2 leavings only
};

// Points into the master data the result holds; the employee is looked up there when the line
// prints.
struct BeKilepSor {
  const JVtype* jogviszony = nullptr;
  const JVMtype* munka = nullptr;   // the entry in force on `datum`; none: the fields print empty
  std::string datum;                // the day of the event
};

// One slot per relationship in file order; `kivalasztva` false for those not listed, so the
// printout can close its pages where the relationship file says.
struct BeKilepEredmeny {
  BeKilepEredmeny() = default;
  BeKilepEredmeny(BeKilepEredmeny&&) = default;
  BeKilepEredmeny(const BeKilepEredmeny&) = delete;   // the rows point into `torzs`
  TorzsAdatok torzs;
  std::vector<BeKilepSor> sorok;
  std::vector<bool> kivalasztva;
};

BeKilepEredmeny BeKilepGyujtes(const BeKilepOpciok& o, const std::function<void(int)>& allas = {});
// Into the print file, already started; a page closes once its counted lines reach `lapsor`.
void BeKilepNyomtatas(const BeKilepEredmeny& e, const BeKilepOpciok& o, double lapsor);
// The whole list with its preview.
void BeKilepLista(const BeKilepOpciok& o, const std::function<void(int)>& allas = {});
