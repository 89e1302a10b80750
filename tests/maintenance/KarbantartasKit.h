#pragma once
// Small builders for the maintenance tests: a company with employees, relationships, results
// and their lines written straight into the year folder.
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"

namespace karb {

inline DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vezNev, const std::string& kerNev = "Anna") {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = vezNev;
  d.ker_nev1 = kerNev;
  return d;
}

inline JVtype Jogviszony(int32_t ssz, int32_t jvssz) {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  return j;
}

inline BJtype Eredmeny(int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik, double brutto = 100000) {
  BJtype r;
  BJalapertek(r);
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.JVMssz = jvm;
  r.hanyadik = hanyadik;
  r.brutto = brutto;
  return r;
}

inline JRtype Sor(int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik, const std::string& kod, double ertek) {
  JRtype t;
  t.ssz = ssz;
  t.jvssz = jvssz;
  t.JVMssz = jvm;
  t.hanyadik = hanyadik;
  t.kod = kod;
  t.sz_ert = ertek;
  return t;
}

}  // namespace karb
