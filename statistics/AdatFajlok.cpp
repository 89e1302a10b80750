#include "statistics/AdatFajlok.h"

const AdatFajl kTfmunkaFajl{"tfmunka.txt", 0, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kTfmunkaFajl});
}  // namespace
