#pragma once
// The wage-item tables by month: one relationship's wage items of the year ("Dolgozó éves
// jogcímei") and one wage item across the relationships ("Egy jogcím dolgozókra"), both landscape,
// twelve month columns and the year's total.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

using HaviOsszegek = std::array<double, 13>;   // January..December, then the year

// One wage-item code of a relationship: the code exactly as recorded (1101 and 11011 differ).
struct EvesJogcimSor {
  std::string kod, nev;
  HaviOsszegek osszeg{};
};

// The relationship's item lines of the year, one row per code in the order the codes first occur.
std::vector<EvesJogcimSor> DolgozoEvesJogcimeiGyujtes(int32_t ssz, int32_t jvssz);
// Into the print file, already started: 50 codes a page, further codes on further pages.
void DolgozoEvesJogcimeiNyomtatas(const std::vector<EvesJogcimSor>& sorok, const DOLGOZOKtype& d, const JVtype& j,
                                  const std::string& munkakor);
// The whole report with its preview, for the relationship, its employee and its job entry.
void DolgozoEvesJogcimei(const DOLGOZOKtype& d, const JVtype& j, const JVMtype& munka);

struct JogcimDolgozoSor {
  int32_t ssz = 0, jvssz = 0;
  std::string nev;
  HaviOsszegek osszeg{};
};

struct JogcimDolgozokraEredmeny {
  bool van = false;   // the code is in the company's list or is a pseudo item
  std::string kod, nev;   // the title's item, its code padded to 8
  std::vector<JogcimDolgozoSor> sorok;
};

// The wage-item record the title is printed from: the company list's item of `jogcim` padded to
// eight, or one of the pseudo items 6200, 6301, 6302, 6303 that need no catalogue entry.
bool JogcimKeres(const std::string& jogcim, std::string& kod, std::string& nev);
JogcimDolgozokraEredmeny JogcimDolgozokraGyujtes(const std::string& jogcim, const std::string& irszam,
                                                 const std::function<void(int)>& allas = {});
// Into the print file, already started: blocks of 50 relationships, each ending with the totals
// of every relationship printed so far.
void JogcimDolgozokraNyomtatas(const JogcimDolgozokraEredmeny& e, const std::string& irszam);
// The whole report with its preview; an unknown code prints nothing.
void JogcimDolgozokra(const std::string& jogcim, const std::string& irszam, const std::function<void(int)>& allas = {});
