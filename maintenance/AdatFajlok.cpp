#include "maintenance/AdatFajlok.h"

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

const AdatFajl kTJOGVISZfajl{"TJOGVISZ.DTA", JVtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kBERJ13fajl{"BERJ13.DTA", BJtype::kSize, Szint::HelyiEv, Idoszak::Eves, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({
    &kTJOGVISZfajl,
    &kBERJ13fajl,
});
}  // namespace
