#pragma once
// The printed-form kit: statutory papers (certificates, declarations) on paper. A paper is framed
// tables of fixed-width cells drawn with `Keret` (core/print/Tablazat.h): numbered rows with their
// descriptions, label cells, amount cells. It is written for one person value at a time, passed in
// (masterdata/domain/Szemely.h), never read from a shared record buffer, and its copies follow one
// another in one print job, every page ending with a page break.
//
//   struct Adat { Szemely sz; EvesTabla t; };
//   void Elso(const Adat& a) {
//     Keret k("  ");
//     const Oszlopok fej{63, 9}, sor{5, 57, 9};
//     k.Vonal(nullptr, &fej);
//     k.Sor(fej, {FelkoverCim("   I.  ", "JÖVEDELMEK"), BetuCella('a', 9)});
//     k.Vonal(&fej, &sor);
//     SzamozottSorok(k, sor, {{"  1. ", {"Bérjövedelem"}, {OsszegCella(a.t.ber, 9)}},
//                             {"  2. ", {"Költségtérítés", "második sora"}, {OsszegCella(a.t.koltseg, 9)}}});
//   }
//   const Urlap<Adat> igazolas({Elso, Masodik});
//   NyomtatasKezdes();
//   for (...) igazolas.Peldany(Adat{SzemelyErtek(d, jv), tabla});
//   NyomtatasVege();
#include <functional>
#include <string>
#include <vector>

#include "core/print/Tablazat.h"

// A numbered row: its number label, its description (one or more lines) and the cells of its
// first line after the description.
struct SzamozottSor {
  std::string szam;
  std::vector<std::string> leiras;
  std::vector<std::string> cellak;
};

// The numbered rows of a table in the cells `o` (number, description, the rest), a rule under
// each; the last rule joins what follows (`utana`: the next table's head; none: the bottom rule).
void SzamozottSorok(const Keret& k, const Oszlopok& o, const std::vector<SzamozottSor>& sorok,
                    const Oszlopok* utana = nullptr);

// A label cell: the text left in `szel` characters, cut to them.
std::string CimkeCella(const std::string& s, int szel);
// An amount cell: an amount's display text, or an amount written with `tizedes` decimals and its
// thousands grouped, right in `szel` characters.
std::string OsszegCella(const std::string& s, int szel);
std::string OsszegCella(double x, int szel, int tizedes = 0);
// A column's letter over the middle of its cell.
std::string BetuCella(char betu, int szel);
// A part's label and its title in bold.
std::string FelkoverCim(const std::string& fej, const std::string& cim);

// Ends a page of a paper: back to the normal size, then a page break.
void UrlapLapVege();

// A paper of one or more pages, each written from the same value (a person value and what the
// paper states about that person). A copy writes every page and ends each with a page break, so
// copies follow one another in one print job.
template <class Adat>
class Urlap {
 public:
  using Lap = std::function<void(const Adat&)>;
  explicit Urlap(std::vector<Lap> lapok) : lapok_(std::move(lapok)) {}

  void Peldany(const Adat& adat) const {
    for (const Lap& lap : lapok_) {
      lap(adat);
      UrlapLapVege();
    }
  }
  void Peldanyok(const std::vector<Adat>& adatok) const {
    for (const Adat& a : adatok) Peldany(a);
  }

 private:
  std::vector<Lap> lapok_;
};
