#pragma once
// Bringing back deleted employees and relationships from the year's stores of deleted records
// ("TORLDOLG.DTA", "TORLJOGV.DTA"). A restore moves records between two files: it is one change
// of the company, under its exclusive lock, through the change journal, so a failure never leaves
// a record in both files or in neither.
//
// The windows remember what their list showed; a restore names the record it means by its bytes
// (an employee) or its key (a relationship), so a store another workstation changed meanwhile
// never gives back a record nobody chose.
#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"

extern const char* const kToroltDolgozoFejlec;
extern const char* const kToroltJogviszonyFejlec;
extern const char* const kNemTalalomDolgozot;

struct ToroltDolgozo {
  std::string sor;
  DOLGOZOKtype rekord;
};
// The store's employees in its order, each with its list line ending in "[" + record number + "]".
// A store never written (no employee deleted in the year) is an empty list.
std::vector<ToroltDolgozo> ToroltDolgozok();
// Moves the employee at record `n` of the store, when it still holds `d`, to the end of the
// employee file; the records after it move one place forward. False when it is no longer there.
bool DolgozoVisszaallitas(int64_t n, const DOLGOZOKtype& d);

struct ToroltJogviszony {
  std::string sor;
  int32_t ssz = 0, jvssz = 0;
};
// The store's relationships in its order; one whose employee is missing from the employee file
// names it with kNemTalalomDolgozot.
std::vector<ToroltJogviszony> ToroltJogviszonyok();

enum class JogviszonyVisszaallitasEredmeny { Visszaallitva, MarVan, NincsMeg };
// Moves every stored record of relationship `jvssz` of employee `ssz` to the end of the
// relationship file, in the store's order; refused, changing nothing, while the relationship file
// holds that relationship.
JogviszonyVisszaallitasEredmeny JogviszonyVisszaallitas(int32_t ssz, int32_t jvssz);
