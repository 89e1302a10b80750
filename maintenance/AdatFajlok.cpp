#include "maintenance/AdatFajlok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kCSOMAGfajl{"CSOMAG.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentUtvFajl{"MENT_UTV.txt", 0, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false};
// A backup saved to the company folder itself (the folder first offered) lies there as its
// volume and label files.
const AdatFajl kMentesCimkeFajl{"program.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentesCegNevFajl{"ceg_neve.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentesHosszFajl{"file_len.dta", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentesKotetFajl{"csomag.000", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kVisszaCsomagFajl{"VISSZA.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({&kRendInfoFajl, &kCSOMAGfajl, &kMentUtvFajl, &kVisszaCsomagFajl,
                                                          &kMentesCimkeFajl, &kMentesCegNevFajl, &kMentesHosszFajl,
                                                          &kMentesKotetFajl});
}  // namespace
