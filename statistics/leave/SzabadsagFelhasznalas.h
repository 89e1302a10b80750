#pragma once
// "Dolgozók szabadság felhasználása": per relationship that earns leave, the year's entitlement
// in its parts, prorated to the relationship's days, the leave taken up to the period's end and
// what remains. It only reads; the gathering is apart from the printout so that the figures are
// tested on their own.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SzabFelhOpciok {
  int kezd = 1, vege = 12;   // months of the period; an end before the start counts no month
  std::string irsz;           // workplace postcode prefix; empty keeps everybody
  bool kilepettIs = true;     // list those who left within or before the period too
};

struct SzabFelhSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;
  int32_t athozat = 0;
  int32_t korGyermek = 0;   // base leave beyond the 20 days plus the children's days
  int32_t egyeb = 0;
  int64_t osszArany = 0;    // carry-over, prorated entitlement and other extra
  int64_t kivett = 0;       // brought data and the period's paid leave days
  int64_t maradek = 0;
  size_t jogviszony = 0;    // its place in the relationship file
};

struct SzabFelhEredmeny {
  std::vector<SzabFelhSor> sorok;
  size_t jogviszonyDb = 0;
};

// Relationship kinds that earn no leave and are never listed.
bool SzabadsagNelkuliJelleg(int32_t jelleg);

SzabFelhEredmeny SzabadsagFelhasznalas(const SzabFelhOpciok& o, const std::function<void(int)>& allas = {});
// Into the print file, already started; `lapsor` lines a page (in the medium size).
void SzabadsagFelhasznalasNyomtatas(const SzabFelhEredmeny& e, const std::string& irsz, double lapsor);
// The whole report with its preview.
void DolgSzabLista(const SzabFelhOpciok& o, const std::function<void(int)>& allas = {});
