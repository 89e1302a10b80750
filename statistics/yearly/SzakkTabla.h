#pragma once
// "Éves szakképzési hozzájárulás tábla" and "Éves munkaóra tábla": per relationship and month the
// vocational training contribution's base and contribution with the reductions practical-training
// items earned, and the hours of the monthly working time.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "statistics/yearly/EvesOszlopok.h"

struct SzakkOpciok {
  std::string irsz;   // beginning of the workplace postcode at the year's end; empty: all
  std::string msz;    // beginning of the work number: each result counts by its share in it
  bool eva = false;   // the base is twice the minimum wage, whatever the earnings
};

struct SzakkSor {
  int32_t ssz = 0, jvssz = 0, jelleg = 0;
  std::string nev;   // cut and padded to 20
  Ev13 alap{}, hozzajarulas{}, kedvAlap{}, kedvezmeny{};
};

struct OraSor {
  int32_t ssz = 0, jvssz = 0, jelleg = 0;
  std::string nev;
  Ev13 ora{}, tulora{};
};

template <class Sor>
struct EvesGyujtes {
  std::vector<Sor> sorok;
  std::vector<std::pair<int32_t, int32_t>> hianyzoDolgozo;   // left out, the table goes on
};

EvesGyujtes<SzakkSor> SzakkGyujtes(const SzakkOpciok& o);
EvesGyujtes<OraSor> OraGyujtes();
// Into the print file, already started; `lapsor` is the print layout's lines per page.
void SzakkNyomtatas(const EvesGyujtes<SzakkSor>& e, const SzakkOpciok& o, double lapsor);
void OraNyomtatas(const EvesGyujtes<OraSor>& e, double lapsor);
// The whole reports: a message per missing employee, the printout and the preview.
void EvesSzakkTabla(const SzakkOpciok& o);
void Oratabla();
// Whether the company's tax number has "3" (a simplified-entrepreneur tax payer) after its first hyphen.
bool EvasCeg();
