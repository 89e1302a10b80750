#pragma once
// Hungarian accented letters between Windows-1250 and the DOS code pages of printers, bank files
// and older data; calculations on the yyyy.mm.dd date texts every record stores; one field of a
// TAB-separated line.
#include <string>
#include <vector>

// The blank date of the record fields.
inline constexpr const char* kUresDatum = "    .  .  ";
// The mask of every date field: an empty one shows the blank date as the records hold it, so a
// date looks the same in every window, and the text it gives is stored as it stands.
inline constexpr const char* kDatumMaszk = "!9999.99.99;1; ";

// --- Code pages: only the eighteen accented letters change, every other byte passes ---

std::string EkezetNelkul(const std::string& s);  // Á -> A, Ő -> O, ű -> u ...
std::string WinbolDOS(const std::string& s);     // Windows-1250 -> code page 852
std::string DOSbolWin(const std::string& s);     // code page 852 -> Windows-1250
std::string WinbolDOS7(const std::string& s);    // Windows-1250 -> code page 437 (Ő -> Ö, Á -> A ...)
// Windows-1250 -> code page 852 for every character 852 holds (all the Latin-2 letters, not only
// the Hungarian ones). A byte 852 lacks passes unchanged; Kodlap852ben tells which bytes those are.
std::string WinbolDOS852(const std::string& s);
bool Kodlap852ben(unsigned char c);
// The plain form of a Windows-1250 sign of 0x80..0x9F that is no letter (the en dash "-", the
// typographic quotes, "..." for the ellipsis, "EUR"); null for every other byte. A file whose code
// page lacks such a sign (a return, a bank file) takes its plain form rather than refusing it.
const char* EgyszeruJel(char c);
// `s` with each such sign in its plain form.
std::string EgyszeruJelekkel(const std::string& s);

// --- Name order ---
// Every list a clerk reads in name order puts "Ábel" before "Bakos" and "Érsek" before "Fekete":
// letters are compared without regard to case, each accented vowel beside its plain one, as the
// employee sort's name key has them. Names equal that way keep one fixed order, by their bytes.
std::string NevsorKulcs(const std::string& s);  // upper case, accents dropped
bool NevsorElobb(const std::string& a, const std::string& b);
// The order of `szovegek` by NevsorElobb: result[k] is the index of the text that stands k-th.
// Each key is built once, so a long list sorts as fast as by bytes.
std::vector<size_t> NevsorSorrend(const std::vector<std::string>& szovegek);

// --- Dates ---
// Leap years are the years divisible by 4, which is right for every date the payroll meets.

// The blank date, or a date-shaped text of the year 2015 (month below 14, day below 32).
bool DatumEvben(const std::string& t);
// A real day of the calendar written yyyy.mm.dd, year 1900..2099 (2015.02.30, 2015.13.01 and
// 0000.00.00 are not).
bool NaptariDatum(const std::string& t);
// Nothing typed into a date field: blanks (a space or the mask's "_") and the mask's points only.
bool DatumMezoUres(const std::string& t);
// What a typed date field may hold: blank only where the record allows it; a date of the data
// year only where the record belongs to that year.
struct DatumFeltetel {
  bool uresLehet = true;
  bool evben = false;
};
// The message refusing the typed date of the field named `mezo`; empty when it is acceptable.
std::string DatumMezoHiba(const std::string& t, const std::string& mezo, DatumFeltetel f = {});
// The date plus / minus `napok` days. A text that is not date-shaped, or outside 1900..2050,
// counts as "1980.01.01"; the blank date counts as year 0, month 0, day 0.
std::string DatumNovel(const std::string& d, int napok);
inline void DatumNovel(const std::string& d, int napok, std::string& eredmeny) { eredmeny = DatumNovel(d, napok); }
std::string DatumCsokkent(const std::string& d, int napok);
inline void DatumCsokkent(const std::string& d, int napok, std::string& eredmeny) {
  eredmeny = DatumCsokkent(d, napok);
}
// Days from `tol` to `ig`, both counted; 1 when `ig` is not later; at most 1000; 0 when either is
// not a date of 2015 (or blank).
int ElteltNapok(const std::string& tol, const std::string& ig);
// Days of month 1..12 of the data year AdatEv; 0 for other months. Throws ConversionError when
// AdatEv is not a number.
int HonapNapjai(int honap);
// Days of month 1..12 of `ev`; 0 for other months.
int HoNapszam(int ev, int honap);
// First day of the same calendar quarter a year earlier, for a date of the data year; "" otherwise.
std::string NegyedevKezdet(const std::string& d);
inline void NegyedevKezdet(const std::string& d, std::string& eredmeny) { eredmeny = NegyedevKezdet(d); }
// "hh:mm:ss" of now.
std::string IdoSzoveg();
inline void IdoSzoveg(std::string& eredmeny) { eredmeny = IdoSzoveg(); }
// The birth date held in a Hungarian tax identification number (digits 2..6: days since
// 1867.01.01), yyyy.mm.dd.
std::string SzulDatumAdoazonbol(const std::string& adoazon);
inline void SzulDatumAdoazonbol(const std::string& adoazon, std::string& eredmeny) {
  eredmeny = SzulDatumAdoazonbol(adoazon);
}

// --- TAB-separated fields ---

// Field `k` (1-based) of `sor`, shaped by `mod`: 1 cut and padded to `szel` (when above 0),
// 2 a date (yyyymmdd -> yyyy.mm.dd, else cut and padded), 3 a number (SzamTisztit, zero-filled to
// `szel` when not 0), anything else unchanged.
std::string TabMezo(int mod, int k, int szel, const std::string& sor);
inline void TabMezo(int mod, int k, int szel, std::string& eredmeny, const std::string& sor) {
  eredmeny = TabMezo(mod, k, szel, sor);
}
