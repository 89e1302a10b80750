#pragma once
// The basic settings: the company settings of the year ("CONFIG.DTA"), the company's print
// layout ("NYCONF.DTA") and the workstation's automatic update switch ("intbeall.dta" in P),
// as the basic settings window shows and stores them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "core/files/Rekordok.h"

struct AlapBeallitasok {
  bool intFriss = false;      // automatic update check on the internet
  CONFIGtype config;          // the company settings as the window edits them
  std::string balMargo;       // the three edits of the print layout, as typed
  std::string fentMargo;
  std::string maxsor;
};

// Reads the three files (creating the settings files with their defaults when missing); the
// buffers CONFIGrek and NYCONFrek hold what was read.
AlapBeallitasok AlapBeallitasokBetoltese();

// Checks the three numeric edits: each must clean to a whole number (an empty or non-numeric
// text counts as 0). Returns the caption of the first edit that does not, or empty.
std::string HibasSzamMezo(const AlapBeallitasok& b);

// Stores the settings: "CONFIG.DTA" (every field the window shows; the others keep what was
// read), then "intbeall.dta", then the margins and lines of "NYCONF.DTA". Nothing is written
// when an edit holds a number that is not whole: the message names the edit and false returns.
// The company settings go only over `olvasott` (what the window read): settings a colleague
// stored meanwhile are named with the question whether the typed changes go onto them ("Nem":
// nothing is written, false).
// Company settings written otherwise than the file held them are followed by the year's recorded
// calculations (`CegSzamfejteseiUtana`), the clerk shown what moved.
bool AlapBeallitasokMentese(const AlapBeallitasok& b, OlvasottRekord<CONFIGtype>& olvasott);

// Works the company's recorded open calculations of the year again after its settings changed;
// the clerk's words for each one moved. Connected by the payroll at start-up; unset, nothing follows.
extern std::function<std::vector<std::string>()> CegSzamfejteseiUtana;

// Changes fields of the company settings ("CONFIG.DTA" as `CONFIGfile` names it) as the file
// holds them now, read and written back in one step under the write-back lock: a switch set from
// a window never writes back a colleague's settings stale. `CONFIGrek` receives the result. A
// change of what the calculations read is followed as the window's save follows it.
void BeallitasValtoztatas(const std::function<void(CONFIGtype&)>& valtoztat);

// The company settings as a calculation reads them: the record's bytes with the pop-up hints
// switch, a window's own that no calculation reads, as a new file has it. What a calculation keeps
// of the settings is a digest of these, and only a change of these is followed.
std::vector<uint8_t> SzamfejtesBeallitasai(const CONFIGtype& c);
