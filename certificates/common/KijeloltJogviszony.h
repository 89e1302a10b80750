#pragma once
// A ticked line of a paper's relationship list, kept as the record number of its relationship in
// JOGVISZ.DTA and the relationship it showed. The file may be rewritten between the list and the
// printing (sorted, or a relationship before it deleted, on another workstation): the place then
// holds another relationship, and the paper is told as changed rather than printed for whoever is
// there now.
#include <cstddef>
#include <cstdint>
#include <string>

struct KijeloltJogviszony {
  int32_t rekord = -1;
  int32_t ssz = 0;
  int32_t jvssz = 0;
};

// Told for a line whose place no longer holds its relationship.
extern const char* const kKijeloltJogviszonyValtozott;
// The same naming the line's person (`nev`, empty when not found) and relationship, so that a
// clerk who ticked many knows which one printed nothing.
std::string KijeloltJogviszonyValtozott(const KijeloltJogviszony& s, const std::string& nev);

// Whether the line's place lies within a file of `rekordszam` records and holds the relationship
// `ssz`/`jvssz`, the one the line showed.
bool KijeloltJogviszonyHelyen(const KijeloltJogviszony& s, size_t rekordszam, int32_t ssz, int32_t jvssz);
