#pragma once
// The monthly data check: the recorded calculations of a month against the rules the calculation
// itself applies and against the files that must agree with them. Every discrepancy goes into an
// error list in the print file; what can be repaired is repaired in place when asked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kHibaEllFejsor = " SSz. Dolgozó neve              Munkakör             Mv. helye";

// The lines of the window's list: one per relationship of the year, in file order, ending in the
// relationship's record number in "JOGVISZ.DTA" between brackets. An employee that cannot be
// found is reported and listed with an empty name.
struct HibaEllSor {
  std::string szoveg;
  int32_t ssz = 0, jvssz = 0;  // the relationship the line shows
};
std::vector<HibaEllSor> HibaEllListaSorok(int honap);

// A line of the list as it was ticked: the relationship is known by its key; its place is only
// where it is looked for first, since a colleague may sort or delete between the tick and the run.
struct HibaEllTetel {
  int32_t pozicio = -1;  // record number in "JOGVISZ.DTA" when listed
  bool jelolt = false;
  int32_t ssz = 0, jvssz = 0;
};

struct HibaEllOpciok {
  int honap = 0;
  bool autoJavitas = false;
  bool evasSzakk = false;  // the EVA company chose the flat vocational contribution
  std::vector<HibaEllTetel> tetelek;
  std::function<void(int)> csik;  // progress, 0..100
};

struct HibaEllEredmeny {
  int hibak = 0;
  int javitva = 0;
  bool Rendben() const { return hibak == javitva; }
};

// One run: checks every ticked relationship, then the job entries of every calculation of the
// month, writes the error list into the print file (opened and closed here) and, with automatic
// repair, removes duplicate bank-account records after a backup into "BANKMENT.BAK".
HibaEllEredmeny HaviAdatEllenorzes(const HibaEllOpciok& o);
