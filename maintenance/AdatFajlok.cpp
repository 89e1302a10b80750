#include "maintenance/AdatFajlok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kCSOMAGfajl{"CSOMAG.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kDatacsomFajl{"datacsom.dta", 0, Szint::Munka, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kJogcimCsereNaploFajl{"JOGCCSERE.NPL", 0, Szint::Ev, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kRendInfoFajl, &kCSOMAGfajl, &kJogcimCsereNaploFajl, &kDatacsomFajl});
}  // namespace
