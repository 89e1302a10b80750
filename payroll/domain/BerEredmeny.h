#pragma once
// Calculations over the recorded payroll results and working-time records that the payroll, the
// returns and the certificates share.
#include <string>

#include "payroll/AdatFajlok.h"
#include "payroll/Rekordok.h"

// The job entry the result in `BERJrek` was calculated with, into `JOGVMUNKrek` (its defaults
// when the entry is gone). `JOGVMUNKfile` must be open; it stays open.
void JVMBJszerint();

// Adds the amounts of one result to a running total: every amount field except `EredetiBrut` and
// `KedvAlap`; the total's `alapminimum` keeps its first 10 characters followed by the record's.
void BJosszead(BJtype& osszeg, const BJtype& r);
// Multiplies the same amount fields by `arany` (a work number's share of the result).
void BJszoroz(BJtype& r, double arany);

// Recounts the 30 day counters of a working-time record from its day cells.
void NapTipusSzamlalas(HMIDtype& r);
inline void NapTipusSzamlalas() { NapTipusSzamlalas(HMIDrek); }
