#pragma once
// Taking employees over from another company of the installation, without the window: the
// companies the operator may take from, the list of their employees, and the copy of the ticked
// employees with their relationship and its dependants.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"

extern const char* const kAtemelesFejlec;

// The companies of the register an employee may be taken from: every company other than the
// current one that the logged-in operator may enter, with a folder name that is safe to use.
// Another company's personal data are read only from a company chosen here.
std::vector<PELTAtype> AtemelesForrasCegek();
// The year folder of company folder `konyvt` in the working folder (W/konyvt/Y).
std::string ForrasEvUtvonal(const std::string& konyvt);

// One list line and the employee and relationship it stands for.
struct AtemelesTetel {
  std::string sor;
  int32_t ssz = 0;
  int32_t jvssz = 0;
};

// The employees of the year folder `forrasEv` that have a relationship, one line each with the
// first relationship; nothing (nullopt) when the folder holds no "DOLGOZOK.DTA". `haladas` gets
// the position in percent.
std::optional<std::vector<AtemelesTetel>> AtemelesLista(const std::string& forrasEv,
                                                        const std::function<void(int)>& haladas = {});

struct AtemelesOpciok {
  bool jogviszony = true;  // copy the listed relationship
  bool bertabla = true;    // copy its wage table and barred items
  std::string belepes;     // entry date of a copied relationship
};

// Copies the employees of `tetelek` from company folder `forrasKonyvt` into the current company,
// in order. An employee whose tax identifier the company already has is told through `uzenet`
// and left out. One call is one change of the company's files.
void Atemeles(const std::string& forrasKonyvt, const std::vector<AtemelesTetel>& tetelek, const AtemelesOpciok& o,
              const std::function<void(const std::string&)>& uzenet, const std::function<void(int)>& haladas = {});
