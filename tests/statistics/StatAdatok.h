#pragma once
// Builders of a month for the statistics tests: an employee, a relationship, a job entry, a
// working-time calendar on the standard month, a result and a wage-item line.
#include <functional>
#include <string>

#include "masterdata/EvesParameterek.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

namespace statkit {

inline DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& nev, const std::string& szulido = "1980.01.01",
                            const std::string& allamp = "HU") {
  DOLGOZOKtype d;
  d.ssz = ssz;
  d.vez_nev1 = nev;
  d.ker_nev1 = "Anna";
  d.szulido = szulido;
  d.allamp = allamp;
  return d;
}

inline JVtype Jogviszony(int32_t ssz, int32_t jelleg = 1, int32_t jvssz = 1) {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.jelleg = jelleg;
  return j;
}

// Full-time manual, 8 hours a day, 40 a week, workplace 1011 unless told.
inline JVMtype Munka(int32_t ssz, int32_t mido = 1, int32_t fmod = 0, double heti = 40, double napi = 8,
                     int32_t jvmssz = 1, const std::string& irsz = "1011") {
  JVMtype m;
  m.ssz = ssz;
  m.jvssz = 1;
  m.JVMssz = jvmssz;
  m.mido = mido;
  m.fmod = fmod;
  m.hetiora = heti;
  m.napiora = napi;
  m.mhirsz = irsz;
  return m;
}

// The standard calendar of `honap`, each day's status from `allapot` (day of month -> status;
// by default the calendar's own: worked days and rest days).
inline HMIDtype Munkaido(int32_t ssz, int honap, int32_t hanyadik = 1, std::function<int(int)> allapot = {},
                         int32_t jvmssz = 1) {
  HMIDtype h;
  h.ssz = ssz;
  h.jvssz = 1;
  h.JVMssz = jvmssz;
  h.hanyadik = hanyadik;
  HaviNaptar n;
  AlapNaptarToltes(honap, n);
  for (int k = 0; k < HMIDtype::kNapok; ++k) {
    h.nap[k] = n.cellak[k].nap;
    h.tipus[k] = n.cellak[k].nap == 0 ? 0 : allapot ? allapot(n.cellak[k].nap) : n.cellak[k].allapot;
  }
  return h;
}

inline BJtype Eredmeny(int32_t ssz, double brutto, int32_t modszer = 0, int32_t hanyadik = 1, int32_t jvmssz = 1) {
  BJtype e;
  e.ssz = ssz;
  e.jvssz = 1;
  e.JVMssz = jvmssz;
  e.hanyadik = hanyadik;
  e.modszer = modszer;
  e.brutto = brutto;
  return e;
}

inline JRtype Tetel(int32_t ssz, const std::string& kod, double ertek, int32_t hanyadik = 1, int32_t jvmssz = 1) {
  JRtype t;
  t.ssz = ssz;
  t.jvssz = 1;
  t.JVMssz = jvmssz;
  t.hanyadik = hanyadik;
  t.kod = kod;
  t.sz_ert = ertek;
  return t;
}

}  // namespace statkit
