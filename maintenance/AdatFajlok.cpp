#include "maintenance/AdatFajlok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kCSOMAGfajl{"CSOMAG.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentUtvFajl{"MENT_UTV.txt", 0, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kVisszaCsomagFajl{"VISSZA.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kRendInfoFajl, &kCSOMAGfajl, &kMentUtvFajl, &kVisszaCsomagFajl});
}  // namespace
