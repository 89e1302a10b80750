#pragma once
// The certificate of the contribution bases paid in the year and the contributions deducted
// ("Igazolás ... levont egyéni és munkáltatói járulékalapot képező juttatásokról"), for the
// relationship (or the relationships that count as one); on request with the employer's charges.
#include <string>

#include "certificates/common/KilepoAdatok.h"

// The year's figures the certificate states.
struct JarulekAdatok {
  BJtype t;                      // the year's results added up, bases cleared where nothing was deducted
  double sajatTagdij = 0;        // own supplementary fee
  double munkaltatoiTagdij = 0;  // employer's supplementary fee
  double szochoJovairas = 0;     // social contribution tax credit, not rounded
  double onkentesPenztar = 0;    // employee's voluntary health fund payment
  double onsegelyezoPenztar = 0; // employer's self-help health fund contribution
  double euSzolgaltatasi = 0;    // health service contribution
};
JarulekAdatok JarulekOsszesites(const KilepoAdatok& a);

// Writes `peldany` copies into the open print file; `munkaltatoit` adds the employer-paid rows.
void JarulekIgNyomt(const KilepoAdatok& a, int peldany, bool munkaltatoit);
