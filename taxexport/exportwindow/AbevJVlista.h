#pragma once
// The relationship list of the export window: the work list "JOGVISZM.DTA" of the program folder
// (relationship records fitting the form, sorted by name) and the lines shown from it.
#include <cstdint>
#include <string>
#include <vector>

#include "taxexport/exportwindow/AbevExportok.h"

inline constexpr const char* kAbevJVfejsor =
    "Dolgozó sorszáma és neve          FEOR     Munkakör              Belépés    Kilépés   Jogviszony érvényes   "
    "Jelleg";

// Whether a relationship of kind `jelleg` belongs in the list of the form.
bool AbevMegfelelo(AbevForma f, int32_t jelleg);

// This copy's own "JOGVISZM.DTA" in the company's year folder under the program folder.
std::string JogviszmUtvonal();

// Builds and sorts the work list for the form and month (0: a form without a month, whose month
// files are "BERJ00.DTA" and "BERD00.DTA"). `jvOsszevon` merges an employee's relationships of
// the yearly forms into one line with relationship number 0.
void JVlistaOsszerak(AbevForma f, int honap, bool jvOsszevon);

struct AbevLista {
  std::vector<AbevJVsor> sorok;
  std::string Ekezd, Evege;  // the period, moved to a sole trader's start and end for 1558
};
// The lines of the work list that fit the form, ticked where the form ticks them; the period
// goes in and comes back, moved where the form moves it. An employee that cannot be found is
// reported once per line and listed with an empty name.
AbevLista JVlistaBetoltes(AbevForma f, int honap, const std::string& Ekezd, const std::string& Evege);
