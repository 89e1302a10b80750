#pragma once
// The current employee's record turned into the texts certificates, lists and payslips print;
// the social-security (TAJ) number check; occupation, insurance, fund, month, weekday and
// day-status texts; and the yearly leave entitlement. They read the program-wide buffers
// `DOLGOZOKrek`, `DOLGSZABrek`, `JOGVISZrek` and `FEORrek` and the data year.
#include <string>

#include "masterdata/Rekordok.h"

// --- Person texts ---
std::string DolgozoNev();        // title, family and given name
std::string DolgozoNev(const DOLGOZOKtype& d);  // the same of any employee record
std::string SzuletesiNev();
std::string AnyjaNeve();
std::string AllandoLakcim();     // the permanent address in one line, not trimmed
std::string TartozkodasiCim();   // the temporary address in one line, not trimmed
// The same of any employee record.
std::string SzuletesiNev(const DOLGOZOKtype& d);
std::string AnyjaNeve(const DOLGOZOKtype& d);
std::string AllandoLakcim(const DOLGOZOKtype& d);
std::string TartozkodasiCim(const DOLGOZOKtype& d);
inline void DolgozoNev(std::string& s) { s = DolgozoNev(); }
inline void SzuletesiNev(std::string& s) { s = SzuletesiNev(); }
inline void AnyjaNeve(std::string& s) { s = AnyjaNeve(); }
inline void AllandoLakcim(std::string& s) { s = AllandoLakcim(); }
inline void TartozkodasiCim(std::string& s) { s = TartozkodasiCim(); }

// --- Identifiers and codes ---
// True when the ninth digit of the TAJ number is its check digit; false for a text that does not
// begin with nine digits.
bool TAJellenorzes(const std::string& taj);
// The current code of an older occupation code (the code itself when the cross table has none).
std::string FEORnev(const std::string& kod);
inline void FEORnev(const std::string& kod, std::string& eredmeny) { eredmeny = FEORnev(kod); }
// Short text of a two-digit insurance relationship code; empty for an unknown code.
std::string BiztKodSzoveg(const std::string& kod);
inline void BiztKodSzoveg(const std::string& kod, std::string& szoveg) { szoveg = BiztKodSzoveg(kod); }
std::string NyugdijpenztarNev(int kod);
std::string EgeszsegpenztarNev(int kod);
inline void NyugdijpenztarNev(int kod, std::string& nev) { nev = NyugdijpenztarNev(kod); }
inline void EgeszsegpenztarNev(int kod, std::string& nev) { nev = EgeszsegpenztarNev(kod); }

// --- Calendar and day-status texts (empty outside their range) ---
std::string HonapNev(int honap);   // 1..12: "január".."december"
std::string NapNev(int nap);       // 0 and 7 "Vasárnap", 1 "Hétfő" .. 6 "Szombat"
std::string TavolletKod(int allapot);  // the two-digit report code of a day status
std::string TavolletNev(int allapot);  // the name and " (" + report code + ")"
inline void HonapNev(int honap, std::string& nev) { nev = HonapNev(honap); }
inline void NapNev(int nap, std::string& nev) { nev = NapNev(nap); }
inline void TavolletKod(int allapot, std::string& kod) { kod = TavolletKod(allapot); }
inline void TavolletNev(int allapot, std::string& nev) { nev = TavolletNev(allapot); }

// --- Leave entitlement, whole days ---
// The age-based base leave of the current employee (the first row for a birth year after the
// data year).
int EletkorSzabadsag();
// The extra leave for the employee's children aged at most 16 in the data year.
int GyermekPotszabadsag();
// The entitlement of the current employee in the current relationship for the data year,
// prorated to the days of the relationship within the year (two decimals). Leaves `DOLGSZABrek`
// on the employee's leave record, or on a prepared default record when there is none.
double EvesSzabadsag();
// The same from the employee's leave record already read (none: the defaults), for a printout
// of many people that reads the file once.
double EvesSzabadsag(const DOLGSZABtype* rek);
