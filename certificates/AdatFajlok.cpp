#include "certificates/AdatFajlok.h"

const AdatFajl kJelivAlairFajl{"jeliv_alair.dta", 1, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kJelivAlairFajl});
}  // namespace
