#pragma once
// What the print preview decides without any toolkit: the zoom text, the sizes at a zoom, the
// page numbers of the navigation, and saving the printout as plain text.
#include <string>
#include <string_view>

// The zoom typed into the size box, cleaned as a number and kept between 100 and 200 per cent.
double NagyitasErtek(const std::string& szoveg);
// The box text of a zoom: its shortest decimal form (decimal comma) followed by " %".
std::string NagyitasSzoveg(double z);
// A size in points at a zoom: rounded to the nearest whole number, halves to the even one.
int NagyitottMeret(int pont, double z);

// Page label texts: "1. oldal" at activation, "Ez a 3. oldal" after paging.
std::string OldalCimke(int oldal, bool lapozva);
// The typed page number of the jump box, cleaned as a whole number (0 for anything else).
int UgrasOldal(const std::string& szoveg);
// The number of pages of the print file's bytes (at least 1; a closing page break opens none).
int OldalakSzama(std::string_view nyomtatas);

// W/C/eredmeny.txt, the preset target of the save.
std::string MentesAlapCel();
// Saves the print file as plain text: of each line the characters of code 32 and above and the
// page breaks are kept. Returns false when the target cannot be written.
bool SzovegkentMentes(const std::string& nyomtatasFajl, const std::string& cel);
