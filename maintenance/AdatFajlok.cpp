#include "maintenance/AdatFajlok.h"

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kCSOMAGfajl{"CSOMAG.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kTJOGVISZfajl{"TJOGVISZ.DTA", JVtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kBERJ13fajl{"BERJ13.DTA", BJtype::kSize, Szint::HelyiEv, Idoszak::Eves, kCsakHelyben, false, true};
const AdatFajl kDatacsomFajl{"datacsom.dta", 0, Szint::Munka, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kJogcimCsereNaploFajl{"JOGCCSERE.NPL", 0, Szint::Ev, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({
    &kRendInfoFajl,
    &kCSOMAGfajl,
    &kTJOGVISZfajl,
    &kBERJ13fajl,
    &kJogcimCsereNaploFajl,
    &kDatacsomFajl,
});
}  // namespace
