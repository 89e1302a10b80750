#pragma once
// Amounts scaled to a job's daily hours against a full day, shared by the calculation's steps and
// the average earnings.

// A full-day amount for a job of `napiora` daily hours.
double NapiOraArany(double osszeg, double napiora);
// A month's pay at an hourly rate: a full-time month's hours (174) scaled to the job's daily
// hours, to the whole forint.
double OradijHaviOsszege(double oradij, double napiora);
