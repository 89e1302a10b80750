#pragma once
// The year's standard calendar and holiday queries on the working-time record: the master-data
// calendar functions applied to `HMIDrek` (or to a given record).
#include "masterdata/EvesParameterek.h"
#include "payroll/Rekordok.h"

// The cells, hours and working days of a working-time record as the calendar functions see them.
HaviNaptar HaviNaptarRekordbol(const HMIDtype& r);

// Fills `HMIDrek` with the standard month of the data year 2015 (header, cells and counters
// cleared first, or the company's override record as a whole); other years leave it unchanged.
void AlapNaptarToltes(int honap);
// Paid weekday holidays of the month plus the working days of `HMIDrek`.
int FizetettNapok(int honap);
bool UnnepnapiMunka(int honap, const HMIDtype& r);
double UnnepnapiOrak(int honap, const HMIDtype& r);
