#include "maintenance/AdatFajlok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kCSOMAGfajl{"CSOMAG.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kRendInfoFajl, &kCSOMAGfajl});
}  // namespace
