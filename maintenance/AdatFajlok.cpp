#include "maintenance/AdatFajlok.h"

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

const AdatFajl kRendInfoFajl{"rendinfo.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kCSOMAGfajl{"CSOMAG.DCF", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kTJOGVISZfajl{"TJOGVISZ.DTA", JVtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kBERJ13fajl{"BERJ13.DTA", BJtype::kSize, Szint::HelyiEv, Idoszak::Eves, kCsakHelyben, false, true};
const AdatFajl kDatacsomFajl{"datacsom.dta", 0, Szint::Munka, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kJogcimCsereNaploFajl{"JOGCCSERE.NPL", 0, Szint::Ev, Idoszak::Allando, kCsakHelyben, false, true};
const AdatFajl kMentUtvFajl{"MENT_UTV.txt", 0, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false};
// A backup saved to the company folder itself (the folder first offered) lies there as its
// volume and label files.
const AdatFajl kMentesCimkeFajl{"program.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentesCegNevFajl{"ceg_neve.txt", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentesHosszFajl{"file_len.dta", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kMentesKotetFajl{"csomag.000", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kVisszaCsomagFajl{"CSOMAG.DCF.be~", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false, true};
// The program update's files in P; the support message's in the company folder, company data
// a backup carries like any other.
const AdatFajl kVerzioFajl{"svx5ver.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kFajlListaFajl{"filelist.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kFajlListaAlairasFajl{"filelist.sig", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kINTHIBAfajl{"inthiba.dta", 4, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kAdatCsomagFajl{"datacsom.dta", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kUZENETfajl{"UZENET.TXT", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kFFKINEKfajl{"FFKINEK.TXT", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kFFKITOLfajl{"FFKITOL.TXT", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};

namespace {
const bool kFajlokRegisztralva = AdatFajlokRegisztralasa({
    &kRendInfoFajl,
    &kCSOMAGfajl,
    &kTJOGVISZfajl,
    &kBERJ13fajl,
    &kJogcimCsereNaploFajl,
    &kDatacsomFajl,
    &kMentUtvFajl,
    &kVisszaCsomagFajl,
    &kMentesCimkeFajl,
    &kMentesCegNevFajl,
    &kMentesHosszFajl,
    &kMentesKotetFajl,
    &kVerzioFajl,
    &kFajlListaFajl,
    &kFajlListaAlairasFajl,
    &kINTHIBAfajl,
    &kAdatCsomagFajl,
    &kUZENETfajl,
    &kFFKINEKfajl,
    &kFFKITOLfajl,
});
// Backup packages and their labels, the message wall, the support messages and what the year
// opening carries over: the backup and the year opening log themselves.
const bool kNaplonKivuliKarbantartas = NaplonKivuliFajlokRegisztralasa({
    &kCSOMAGfajl,
    &kTJOGVISZfajl,
    &kDatacsomFajl,
    &kMentesCimkeFajl,
    &kMentesCegNevFajl,
    &kMentesHosszFajl,
    &kMentesKotetFajl,
    &kUZENETfajl,
    &kFFKINEKfajl,
    &kFFKITOLfajl,
});
}  // namespace
