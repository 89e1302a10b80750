#pragma once
// The usage log: who did what and when. One file per month of the working date in W
// ("HN<yyyy><mm>.dta"), appended to by every workstation and never changed afterwards. These are
// the log's operations without a window; the log window lists and prints through them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"

// Appends one entry: the logged-in operator, the current company (`PELTArek`), the working date
// and the computer's date with the current time, and the first 50 characters of `mit`. The entry
// goes at the end of the file in one append, so entries of workstations writing at the same
// moment never overwrite each other; after a torn earlier write it goes at the next whole-record
// boundary. A failing write raises an IoError that ends the calling action.
void HNiras(const std::string& mit);
// The entries of a change that has already taken effect (a recording, a deletion, a take-over, a
// year opening). Their log lines can no longer undo it, so a failing write does not end the
// action as an error: the operator is told that the change is done and only its log entry could
// not be written, with the log file and the error. False when an entry is missing.
bool HNirasValtozasUtan(const std::vector<std::string>& bejegyzesek);
inline bool HNirasValtozasUtan(const std::string& mit) { return HNirasValtozasUtan(std::vector<std::string>{mit}); }
// The line an act of a window gets when it changed data and wrote none of its own: the window's
// caption, the act's, then the names of the data files it changed as far as they fit whole.
std::string HNalapSor(const std::string& ablak, const std::string& aktus, const std::vector<std::string>& fajlok);
// The log follows the window layer's acts (ui::AktusNaplo): an act that ends with such a change
// and no line of its own gets that line, written as a change already made (HNirasValtozasUtan).

// Stores a setting of one line that a field's leave keeps for next time (a folder, the sender
// account) and logs "mit: sor" when it changed it: the same text again is no change, neither
// written nor logged. Written as ReplaceTextFile writes (`lemezre` as there); an I/O failure of the
// write ends the act before anything is logged.
void SorTarolasNaplozva(const std::string& fajl, const std::string& sor, const std::string& mit, bool lemezre = true);

// The entry HNiras would append now.
HNtype HNbejegyzes(const std::string& mit);

// The filters of the log window, as typed.
struct HNszuro {
  std::string kezd;    // "yyyy.mm.dd hh:mm": entries from this working date-time on
  std::string vege;    // "yyyy.mm.dd hh:mm": entries up to this text (the minute itself is above it)
  std::string kezelo;  // operator number; empty for every operator
  std::string szoveg;  // part of the logged text; empty for every text
};
// Message when the operator filter is not a whole number.
extern const char* const kHNkezeloHiba;
// False when the operator filter is filled but is not a whole number.
bool HNszuroRendben(const HNszuro& szuro);
// Whether an entry passes the filters: its company is none or the current one, its working
// date-time lies within the period (plain text comparison), and the operator and text match.
bool HNszures(const HNtype& bejegyzes, const HNszuro& szuro);
// The default period of the log window: the whole year of the working date.
HNszuro HNalapSzuro();

// One list line of an entry, ending with its record number in brackets.
std::string HNlistaSor(const HNtype& bejegyzes, int64_t sorszam);
// The list lines of the working month's entries that pass the filters; `csik` gets the progress
// 0..100 while the entries are read.
std::vector<std::string> HNlistaBetoltes(const HNszuro& szuro, const std::function<void(int)>& csik = {});

// Writes the printout of the working month's entries that pass the filters into the print file
// (the caller shows the preview afterwards).
void HNnyomtatas(const HNszuro& szuro, const std::function<void(int)>& csik = {});
