#pragma once
// Small program-wide services: the standard Yes/No confirmation, the two tests the update check
// reads, the daily service access code that guards maintenance commands run with the support
// desk on the telephone, the master password, and the development-installation test.
// The master password, the code's constants and the development markers are installation
// settings (core/Telepites.h); none of them is ever written to a log or shown.
#include <cstdint>
#include <string>

#include "core/runtime/Clock.h"

// "Biztosan ezt szeretné?" with Yes and No, "Nem" under Enter: it stands before a step that
// replaces data; true on Yes.
bool BiztosanKerdes();

// The automatic update is on for every workstation of the working folder: W/automatafrissites.dta
// exists (its contents do not matter).
bool AutomataFrissitesVan();
// The update has failed fewer than three times on this workstation: P/inthiba.dta is missing or
// its first 4-byte integer is below 3. An unreadable counter file throws IoError.
bool FrissitesHibaszamOk();

// The service access code of a day: six digits, the HMAC-SHA-256 of the date ("yyyymmdd") keyed
// with the installation's two constants ("szorzo:eltolas"), its first eight bytes read as a
// number, mod 900000, plus 100000; so the support desk, which keeps the constants, can tell it
// for any day, and no number of known codes gives another day's. 0 when the installation has not set
// both constants (or either is no number): then there is no code, and none is taken.
int32_t NapiEngedelyKod(int ev, int ho, int nap);
// What a text typed at the access-code prompt (core/company/EngedelyKod.h) is: the day's code,
// the master password in its place, or neither.
enum class EngedelyKodFajta { Hibas, NapiKod, MesterJelszo };
EngedelyKodFajta EngedelyKodVizsgalat(const std::string& beirt);
// True when `szoveg` is the day's service access code (blanks and apostrophes between its digits
// allowed; only where the installation has its constants) or the master password.
bool MesterJelszo(const std::string& szoveg);
// The text to store as the "mesterjelszo" setting for a chosen master password.
std::string MesterJelszoKivonat(const std::string& jelszo);
// A development installation: the upper-case working or program folder path holds the
// development marker configured for it. Without configured markers: never.
bool FejlesztoGep();
