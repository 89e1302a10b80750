#pragma once
// The hours of a working-time frame set for many dated job entries at once: either the matching
// relationships' last entry is closed the day before the frame starts and continued by a new
// entry for the frame (with copies of its wage-table lines), or the hours are overwritten in
// place. Both write through the change journal, so the job entries and the wage table change
// together or not at all.
#include <cstdint>
#include <string>

struct KeretOpciok {
  int32_t honapok = 0;   // frame length in months to match
  double napiOra = 8;    // daily hours to match
  int kezdoHo = 0;       // first month of the frame, 1..12
  int zaroHo = 0;        // last month of the frame, 1..12
  int32_t oraszam = 0;   // the frame hours to store
};

// The working hours of the months from `kezdoHo` to `zaroHo` of the standard calendar at
// `napiOra` a day, rounded to whole hours; 0 when the last month is before the first.
int32_t KeretOraszam(int kezdoHo, int zaroHo, double napiOra);

// The safety copy W/C/Y/JOGVMUNK_<mm><dd>.MEN of the job entries (month and day of the working
// date); throws with a Hungarian text when it could not be made.
std::string KeretMentes();

// Overwrites the frame hours of every entry with the frame length and daily hours given.
// Returns the entries changed.
int KeretFelulirasa(const KeretOpciok& o);

// Closes and continues the matching relationships' last entries. Returns the entries closed.
int KeretUjBejegyzes(const KeretOpciok& o);
