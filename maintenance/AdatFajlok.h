#pragma once
// The files of the maintenance routines, named in the data-file catalogue.
#include "core/files/AdatFajlKatalogus.h"

// P/rendinfo.txt: the system information, written anew by every backup, which packs it.
extern const AdatFajl kRendInfoFajl;
// W/C/CSOMAG.DCF: the company's last backup package, made anew by every backup (never packed
// into the next one).
extern const AdatFajl kCSOMAGfajl;
// Relationships of deleted employees, moved out of "JOGVISZ.DTA" by the clean-up.
extern const AdatFajl kTJOGVISZfajl;
// The twelve months' results joined for the whole-year list of the stored summaries.
extern const AdatFajl kBERJ13fajl;
// W/C/Y/JOGCCSERE.NPL: the files a wage-item code replacement is changing and their safety
// copies, there only while it runs.
extern const AdatFajl kJogcimCsereNaploFajl;
// W/datacsom.dta: the update data package a development installation packs its reference files into.
extern const AdatFajl kDatacsomFajl;
// The last folder chosen for a backup (P/C).
extern const AdatFajl kMentUtvFajl;
// The package a restore from volumes joins and unpacks, CSOMAG.DCF once it is restored: a work
// file by its ending, so that one a killed restore leaves goes at the next opening.
extern const AdatFajl kVisszaCsomagFajl;
// A backup saved into the company folder itself: its label and volume files (never packed).
extern const AdatFajl kMentesCimkeFajl;
extern const AdatFajl kMentesCegNevFajl;
extern const AdatFajl kMentesHosszFajl;
extern const AdatFajl kMentesKotetFajl;
