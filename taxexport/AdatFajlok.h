#pragma once
// Buffer, file variable, defaults and opener of the return export's settings file.
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatUnit.h"
#include "taxexport/Rekordok.h"

// Employer master data for the returns, "ABEVCONF.DTA" of the year folder (one record).
extern ABEVCONFtype ABEVCONFrek;
extern RecordFile ABEVCONFfile;
void ABEVCONFalapertek();
void ABEVCONFnyitas();
// Opens (or creates) the year's file and reads its record into `ABEVCONFrek`.
void ABEVCONFbeolvasas();

// The tax exports' files in the data-file catalogue.
extern const AdatFajl kABEVCONFfajl;
extern const AdatFajl kJOGVISZMfajl;
extern const AdatFajl kTevDatumFajl;
