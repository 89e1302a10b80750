#pragma once
// The program's version text, which is also the data version, and the data-version files that
// tell which program version last brought the working folder and a company's year up to date.
#include <string>

// "5.16": the program's version number, always with a point.
extern const char* const ProgramVerzioSzam;

// The version text: 5.16, a point, and the month and day of the build date (5.16.0120).
std::string VerzioSzoveg();

// The heading the refresh window shows ("Frissítés 5.16.0120 verzióról 5.16.0301 verzióra.").
extern std::string AutoFrisFejlec;

// Compares the company year's data version with the program's and moves it forward; true only
// when `jelez` is set and the company's data were older than the program.
bool DVERellenorzes(bool jelez);

// Stamps the working folder's data version with the program's; true when it was different.
bool KozpontiDVERfrissites();
// Whether the working folder's data version differs from the program's (nothing written).
bool KozpontiDVERelter();

// Modification time of a file as "yyyy.mm.dd hh:mm:ss" (comparable as text); empty when the
// file does not exist.
void FileIdobelyeg(const std::string& nev, std::string& belyeg);
