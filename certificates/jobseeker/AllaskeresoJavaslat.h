#pragma once
// The proposals of the job-seeker certificate's data: the contribution base and the insured
// months of the four calendar quarters before the end of employment. The operator corrects them
// in the data window; a month holding two results of the relationship is counted once for each,
// as the proposal always did, and the operator is the one to set it right.
#include <string>
#include <vector>

#include "certificates/common/KilepoAdatok.h"

struct JarulekalapJavaslat {
  double alap = 0;
  double honapok = 0;
  std::vector<std::string> uzenetek;  // what the search found wrong, shown in order
};

// `kezdonap`: the first day of the four quarters (yyyy.mm.dd, or empty for a whole previous
// year). The year before is read from its folder of the working folder: a missing folder or
// month is no data, and nothing is created.
JarulekalapJavaslat JarulekalapKereses(const DOLGOZOKtype& d, const JVtype& jv, const KilepoTagsag& t,
                                       const std::string& kezdonap);

// "Nem tudtam beazonosítani a tavalyi jogviszonyát a dolgozónak!"
extern const char* const kTavalyiNemAzonosithato;
