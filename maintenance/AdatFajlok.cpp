#include "maintenance/AdatFajlok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kRendInfoFajl});
}  // namespace
