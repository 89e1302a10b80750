#pragma once
// The rows of a yearly table of relationships: each relationship with its employee's name,
// narrowed where a postcode is given to those working under it at the year's end.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "masterdata/domain/DolgozoNevek.h"
#include "statistics/common/MezoOlvaso.h"

class EvesNevsor {
 public:
  // Of the master data only what the table prints and narrows by is read: the employees' names and
  // the relationships' kinds; with a postcode (`irszam`) the relationships' dates and the
  // job entries too, only to narrow.
  explicit EvesNevsor(const std::string& irszam);
  // Relationship `i` of `jogviszonyok` works, by its job entry in force on December 31, at a
  // workplace whose postcode begins with `irszam`; every one does where none is given.
  bool Helyen(size_t i) const;

  DolgozoNevek nevek;
  std::vector<JogviszonyFajta> jogviszonyok;

 private:
  std::string irszam_, evVege_;
  TorzsAdatok szukito_;
  std::unordered_map<int32_t, std::vector<JVMtype>> bejegyzesek_;
};
