#pragma once
// Buffers, file variables, defaults and openers of the pay-out subsystem's record files.
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatUnit.h"
#include "payout/Rekordok.h"

// Posting rules, "KONT<year>.DTA" of the year folder; an empty company file is seeded from the
// working folder's central file of the year.
extern KONTtype KONTrek;
extern RecordFile KONTfile;
void KONTalapertek();
void KONTnyitas();

// Tax-transfer register, "UTAL<year>.DTA" of the year folder.
extern UTALtype UTALrek;
extern RecordFile UTALfile;
void UTALalapertek();
void UTALnyitas();

// Weekly wage items, "HETIBER.DTA" of the year folder.
extern HBtype HETIBERrek;
extern RecordFile HETIBERfile;
void HETIBERalapertek();
void HETIBERnyitas();

// The payout's files in the data-file catalogue.
extern const AdatFajl kKONTfajl;
extern const AdatFajl kUTALfajl;
extern const AdatFajl kHETIBERfajl;
extern const AdatFajl kHETISZAMfajl;
extern const AdatFajl kKONTIROZfajl;
extern const AdatFajl kUTALDTfajl;
extern const AdatFajl kBankExpFajl;
extern const AdatFajl kExcelExpFajl;
extern const AdatFajl kBankTelephelyFajl;
extern const AdatFajl kKuldoSzamlaFajl;
extern const AdatFajl kHetiFeladasFajl;
extern const AdatFajl kHaviFeladasFajl;
