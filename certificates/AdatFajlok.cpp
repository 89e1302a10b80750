#include "certificates/AdatFajlok.h"

#include "masterdata/Rekordok.h"

const AdatFajl kEgybeJVfajl{"egybeJV.dta", JVtype::kSize, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false, true};
const AdatFajl kJelivAlairFajl{"jeliv_alair.dta", 1, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kEgybeJVfajl, &kJelivAlairFajl});
const bool kNaplonKivuliIgazolas = NaplonKivuliFajlokRegisztralasa({&kJelivAlairFajl});
}  // namespace
