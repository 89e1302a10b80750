#pragma once
// "Éves szociális hozzájárulás tábla": per relationship and month the social contribution tax
// base, the tax and the allowances that reduced it, the year in a thirteenth column, and the
// totals so far at the foot of every page. Every figure is a sum of the recorded results and
// wage-item lines; only the rehabilitation allowance is taken as 27 % of its recorded base.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The groups of amounts of a relationship, in print order.
enum SzochoCsoport { kSzAlap, kSzAdo, kSzBerkomp, kSzStart, kSzJarTam, kSzRehab, kSzEgyeb, kSzCsoportDb };
inline constexpr int kSzEv = 12;   // the year's column after the twelve months

using SzochoSorok = std::array<std::array<double, 13>, kSzCsoportDb>;

struct SzochoSor {
  int32_t ssz = 0, jvssz = 0, jelleg = 0;
  std::string nev;   // the full name cut and padded to 20
  SzochoSorok g{};
};

struct SzochoEredmeny {
  std::vector<SzochoSor> sorok;   // every relationship listed, in file order
  // Relationships whose employee is missing: left out, the table goes on without them.
  std::vector<std::pair<int32_t, int32_t>> hianyzoDolgozo;
};

// The development installation's breakdown under the last foot: each month's tax (and the
// year's) split by the allowance that reduced it, over the relationships on paper. A
// relationship's month counts once, under its one allowance, under "several" or under "none", so
// the rows add up to the tax of the foot.
enum SzochoBontas { kBontasNincs, kBontasBerkomp, kBontasStartRehab, kBontasJarTam, kBontasEgyeb, kBontasTobb, kBontasDb };
using SzochoBontasSorok = std::array<std::array<double, 13>, kBontasDb>;
SzochoBontasSorok SzochoKedvezmenyBontas(const SzochoEredmeny& e);

// `irsz`: the beginning of the workplace postcode of the job entry in force at the year's end;
// empty lists everybody.
SzochoEredmeny SzochoGyujtes(const std::string& irsz);
// Whether a relationship gets a block on paper.
bool SzochoNyomtatando(const SzochoSor& s);
// Into the print file, already started; a page closes once its counted lines exceed `lapsor`.
void SzochoNyomtatas(const SzochoEredmeny& e, double lapsor);
// The whole report: the gathering, a message per missing employee, the printout and the preview.
void SzochoTabla(const std::string& irsz);
