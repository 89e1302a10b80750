#pragma once
// The monthly wage of the contract in force at the end of the relationship, as the leaver's
// job-seeker papers state it: from the relationship's standing wage items ("BERTABLA.DTA").
#include "masterdata/Rekordok.h"

struct SzerzodesesBer {
  double ber = 0;
  // The wage is only an estimate (not a monthly wage): the operator should check it.
  bool ellenorizendo = false;
};
SzerzodesesBer AlapberKereses(const JVtype& jv, const JVMtype& munka);

// "Kérem ellenőrizze a havi szerződés szerinti bér értékét!"
extern const char* const kAlapberEllenorzes;
