#include "certificates/AdatFajlok.h"

#include "masterdata/Rekordok.h"

const AdatFajl kEgybeJVfajl{"egybeJV.dta", JVtype::kSize, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kEgybeJVfajl});
}  // namespace
