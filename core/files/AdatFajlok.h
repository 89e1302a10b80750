#pragma once
// Buffers, file variables, defaults and openers of the application core's own record files, in
// the order of the data-file catalogue. An opener without a path of its own opens whatever path
// the caller assigned to its file variable.
#include "core/files/AdatUnit.h"
#include "core/files/Rekordok.h"

// Operators and rights (W): the openers assign their fixed paths themselves.
extern ULSTtype ULSTrek;
extern RecordFile ULSTfile;
void ULSTnyitas();               // W/ULST.DTA
extern JLSTtype JLSTrek;
extern RecordFile JLSTfile;
void JLSTnyitas();               // W/JLST.DTA

// Usage log of the working month (W).
extern HNtype HNrek;
extern RecordFile HNfile;
void HNnyitas();                 // W/HN<yyyy><mm>.dta from the working date

// Print layout of the company (W/C, one record).
extern NYCONFtype NYCONFrek;
extern RecordFile NYCONFfile;
void NYCONFalapertek();
void NYCONFnyitas();

// Company settings of the year (W/C/Y, one record).
extern CONFIGtype CONFIGrek;
extern RecordFile CONFIGfile;
void CONFIGalapertek();
void CONFIGnyitas();

// Employee numbering of the year (W/C/Y, one record).
extern SSZCONFtype SSZCONFrek;
extern RecordFile SSZCONFfile;
void SSZCONFalapertek();
void SSZCONFnyitas();
// Hands out the next employee number from the file assigned to `SSZCONFfile`: the larger of
// the counter and `legalabb` (the highest code in the employee files plus one); the counter
// goes on after it. Read and written under the company's exclusive lock.
int32_t SSZCONFkovetkezo(int32_t legalabb = 1);

// Absence runs work file (P).
extern KIESOMUNtype KIESOMUNrek;
extern RecordFile KIESOMUNfile;
void KIESOMUNnyitas();
