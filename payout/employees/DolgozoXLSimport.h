#pragma once
// Employee import from a spreadsheet, without the window: one row of the work file "munka.txt"
// (cells separated by TABs) turned into an employee record, and the import of every row.
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

// The columns the spreadsheet reader writes for each row.
inline constexpr int kXLSoszlopok = 27;

// Why a row was left out; Felveheto when it can be added.
enum class XLSsorAllapot { Felveheto, HianyzoOszlopok, NincsAdoazon, HibasAdoazon, HosszuAdoazon, HosszuTaj, MarLetezik,
                           HibasSzoveg, HosszuSzoveg, HibasDatum };
// The rows one import takes at most: a workbook of more is refused whole, so that no import can
// grow a company past what its backup holds (the package's limit is reached from some 469,000
// employees on).
inline constexpr size_t kXLSmaxSor = 50000;

// Fills `r` (defaults first) from one line of "munka.txt"; the code is left to the import.
// Returns whether the line's cells can make an employee (the duplicate check is the import's).
// A cell holding what a field refuses typed (a control byte, a character the code page cannot
// hold) leaves the row out: HibasSzoveg; so does a text longer than its field (HosszuSzoveg) and a
// birth date the employee window refuses typed (HibasDatum).
XLSsorAllapot XLSsorDolgozo(const std::string& sor, DOLGOZOKtype& r);
// Why line `sor` was left out (`a` being what XLSsorDolgozo or the import said of it), naming
// the cell that stopped it.
std::string XLSkihagyasOka(const std::string& sor, XLSsorAllapot a);

// The kind of public place whose list text begins with `cella` (upper case compared; the last
// such item of the list wins); 0 when none does or the cell is empty.
int KozteruletJelleg(const std::string& cella);

struct XLSimportEredmeny {
  std::string elutasitva;              // why the whole workbook was refused; nothing was added
  int felvett = 0;
  std::vector<std::string> kihagyott;  // one line per row left out, naming the sheet row
};
// Adds an employee for every line of the work file `munkaTxt` to the current company; rows that
// cannot be added are left out and named. One call is one change of the company's files.
XLSimportEredmeny XLSimport(const std::string& munkaTxt);
// The closing message: "Felvittem N dolgozót." and the rows left out.
std::string XLSimportUzenet(const XLSimportEredmeny& e);
