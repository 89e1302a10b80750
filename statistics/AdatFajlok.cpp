#include "statistics/AdatFajlok.h"

const AdatFajl kTfmunkaFajl{"tfmunka.txt", 0, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false, true};
const AdatFajl kEgysztabFajl{"egysztab.dta", 3056, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kTfmunkaFajl, &kEgysztabFajl});
}  // namespace
