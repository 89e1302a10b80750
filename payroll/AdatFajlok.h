#pragma once
// Buffers, file variables, defaults and openers of the monthly payroll's record files.
#include "core/files/AdatFajlKatalogus.h"
#include <cstdint>

#include "core/files/AdatUnit.h"
#include "payroll/Rekordok.h"

// Garnishment movements, "TARTKOTMOZG.DTA" of the company folder (no defaults routine).
extern TKMtype TARTKOTMOZGrek;
extern RecordFile TARTKOTMOZGfile;
void TARTKOTMOZGnyitas();

// Recorded calculations, "BERJ<mm>.DTA" of the year folder. `BERJ2rek` is a second buffer of
// the same type for callers that hold two results at a time.
extern BJtype BERJrek;
extern BJtype BERJ2rek;
extern RecordFile BERJfile;
void BERJalapertek();
void BERJ2alapertek();
// The same defaults on any result record (a calculation's own result, not a shared buffer).
void BJalapertek(BJtype& r);
void BERJnyitas();
// Swaps records a and b of the open `BERJfile` in place.
void BERJcsere(int64_t a, int64_t b);

// Working time, "HMID<mm>.DTA" of the year folder.
extern HMIDtype HMIDrek;
extern RecordFile HMIDfile;
// Clears the header, the day cells and the counters; the hour blocks keep what they held.
void HMIDalapertek();
void HMIDnyitas();

// The payroll's files in the data-file catalogue.
extern const AdatFajl kTARTKOTMOZGfajl;
extern const AdatFajl kTARTKMfajl;
extern const AdatFajl kBERJfajl;
extern const AdatFajl kBERDfajl;
extern const AdatFajl kTBRJfajl;
extern const AdatFajl kTBRDfajl;
extern const AdatFajl kHMIDfajl;
extern const AdatFajl kTHMIfajl;
