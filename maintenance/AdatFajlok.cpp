#include "maintenance/AdatFajlok.h"

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kCSOMAGfajl{"CSOMAG.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kTJOGVISZfajl{"TJOGVISZ.DTA", JVtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kBERJ13fajl{"BERJ13.DTA", BJtype::kSize, Szint::HelyiEv, Idoszak::Eves, kCsakHelyben, false, true};
// The program update's files in P and the support message's in the company folder.
const AdatFajl kVerzioFajl{"svx5ver.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kFajlListaFajl{"filelist.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kFajlListaAlairasFajl{"filelist.sig", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kINTHIBAfajl{"inthiba.dta", 4, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kAdatCsomagFajl{"datacsom.dta", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kUZENETfajl{"UZENET.TXT", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kFFKINEKfajl{"FFKINEK.TXT", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kFFKITOLfajl{"FFKITOL.TXT", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({
    &kRendInfoFajl,
    &kCSOMAGfajl,
    &kTJOGVISZfajl,
    &kBERJ13fajl,
    &kVerzioFajl,
    &kFajlListaFajl,
    &kFajlListaAlairasFajl,
    &kINTHIBAfajl,
    &kAdatCsomagFajl,
    &kUZENETfajl,
    &kFFKINEKfajl,
    &kFFKITOLfajl,
});
}  // namespace
