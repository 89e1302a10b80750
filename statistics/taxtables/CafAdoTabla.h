#pragma once
// " Egyes meghatározott és béren kívüli juttatások egyeztető táblája": a month's benefit item
// lines per relationship beside the benefit tax bases and taxes its recorded calculations charged.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CafOpciok {
  int honap = 0;
  std::string honapNev;   // the month as the month list shows it
  bool reszletes = false;
  std::string datum;      // printed in the page head
  std::string irsz;       // workplace postcode prefix; empty keeps everybody
};

struct CafTetel {
  std::string nev;
  double a = 0, b = 0;   // the line's amount in its group, 0 outside it
};

struct CafSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;
  double a = 0, b = 0;                        // certain defined benefits, fringe benefits
  double kedvAlap = 0, alap = 0, szja = 0, eho = 0;   // from the recorded results
  std::vector<CafTetel> tetelek;              // the benefit lines, for the detailed form
  size_t jogviszony = 0;                      // place in the relationship file
};

struct CafEredmeny {
  std::vector<CafSor> sorok;   // only relationships with a benefit of either group
  size_t jogviszonyDb = 0;
};

CafEredmeny CafGyujtes(const CafOpciok& o, const std::function<void(int)>& allas = {});
// Into the print file, already started; a page closes once its counted lines exceed `lapsor`.
void CafNyomtatas(const CafEredmeny& e, const CafOpciok& o, double lapsor);
// The whole report with its preview.
void CafAdotabla(const CafOpciok& o, const std::function<void(int)>& allas = {});
