#pragma once
// "Jogcímek éves összesítő táblázata": every wage-item code of the year's item lines with its
// monthly sums, the running sums and the running sums in thousands spread back over the months.
#include <array>
#include <functional>
#include <string>
#include <vector>

struct IJTOpciok {
  int szures = 0;        // 0 everybody, 1 sole traders only, 2 everybody but sole traders
  std::string irszam;    // workplace postcode prefix; empty keeps everybody
};

struct IJTSor {
  std::string kod, nev;
  std::array<double, 12> havi{}, gongyolitett{}, kerekitett{};
};

// The rows in code order, byte by byte (a code before every longer code it begins).
std::vector<IJTSor> IJTgyujtes(const IJTOpciok& o, const std::function<void(int)>& allas = {});
// The running sums and their thousands, each month's thousands the rounding of the running sum
// less the thousands already given, so that a row's thousands add up to its year rounded.
void IJTgongyolites(IJTSor& s);
// Into the print file, already started; a page closes when four more lines would pass `lapsor`.
void IJTnyomtatas(const std::vector<IJTSor>& sorok, const IJTOpciok& o, int lapsor);
// The whole table with its preview.
void IJTfeldolg(const IJTOpciok& o, const std::function<void(int)>& allas = {});
