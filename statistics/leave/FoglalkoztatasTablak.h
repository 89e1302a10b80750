#pragma once
// The absence-time table ("Kieső idő tábla") and the employment table ("Foglalkoztatási tábla"):
// per relationship, over a range of months, days and hours by kind of day and the surcharged
// hours. The twins differ only in the title, the headings and three of the day columns.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FoglTablaOpciok {
  bool kieso = true;     // the absence-time table; false: the employment table
  int tol = 1, ig = 12;  // months; an end before the start reads no month
  int jelleg = 0;        // 0 everybody, 1 no sole traders, 2 sole traders only
  int fmod = 0;          // 0 everybody, 1 physical, 2 mental
  int bermod = 0;        // 0 everybody, 1 hourly paid, 2 not hourly paid
  std::string irsz;      // the workplace postcode, compared whole; empty keeps everybody
};

inline constexpr int kFoglNapOszlop = 8;    // slots 0..7: days and their hours
inline constexpr int kFoglPotlekDb = 7;     // slots 12..18: surcharged hours

struct FoglTablaSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;
  int32_t bermod = 0;
  std::array<int64_t, kFoglNapOszlop> napok{}, orak{};
  std::array<int64_t, kFoglPotlekDb> potlek{};
  size_t jogviszony = 0;
};

struct FoglTablaEredmeny {
  std::vector<FoglTablaSor> sorok;
  size_t jogviszonyDb = 0;
};

FoglTablaEredmeny FoglalkoztatasGyujtes(const FoglTablaOpciok& o, const std::function<void(int)>& allas = {});
// Into the print file, already started; a page closes once its counted lines exceed `lapsor`.
void FoglalkoztatasNyomtatas(const FoglTablaEredmeny& e, const FoglTablaOpciok& o, double lapsor);
// The whole report with its preview.
void FoglalkoztatasTabla(const FoglTablaOpciok& o, const std::function<void(int)>& allas = {});
