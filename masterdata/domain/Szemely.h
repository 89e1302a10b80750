#pragma once
// The person a paper is about, as one value: the employee, the relationship and the job entry the
// paper is for, and the texts built from them. Certificates and declarations take it as an
// argument, so that printing several people in one loop never prints one person's name, address
// or mother's name on another's paper, whatever the shared record buffers hold. Its texts, and
// the text fields of its record copies, are as the print file must hold them to print as typed
// (NyomtathatoSzoveg).
//
//   for (const DOLGOZOKtype& d : dolgozok) igazolas.Peldany(SzemelyErtek(d, jv, munka));
#include <string>

#include "masterdata/Rekordok.h"

struct Szemely {
  DOLGOZOKtype dolgozo;
  JVtype jogviszony;
  JVMtype munka;
  std::string nev;               // title, family and given name
  std::string szuletesiNev;
  std::string anyjaNeve;
  std::string allandoLakcim;     // in one line, not trimmed
  std::string tartozkodasiCim;   // in one line, not trimmed
};

Szemely SzemelyErtek(const DOLGOZOKtype& d, const JVtype& jv = JVtype{}, const JVMtype& munka = JVMtype{});
