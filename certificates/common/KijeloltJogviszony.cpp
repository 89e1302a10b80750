/*
 * Guards against printing for the wrong person by comparing a ticked line with the record now at
 * its place, and words the message for a mismatch.
 */
#include "certificates/common/KijeloltJogviszony.h"

const char* const kKijeloltJogviszonyValtozott = "A kijelölt jogviszony időközben megváltozott vagy törlődött a listából.";

std::string KijeloltJogviszonyValtozott(const KijeloltJogviszony& s, const std::string& nev) {
  const std::string kulcs = std::to_string(s.ssz) + "/" + std::to_string(s.jvssz);
  return "A kijelölt jogviszony (" + (nev.empty() ? kulcs : nev + ", " + kulcs) +
         ") időközben megváltozott vagy törlődött a listából.";
}

// An unset line (rekord -1) and a place past the end both fail.
bool KijeloltJogviszonyHelyen(const KijeloltJogviszony& s, size_t rekordszam, int32_t ssz, int32_t jvssz) {
  return s.rekord >= 0 && static_cast<size_t>(s.rekord) < rekordszam && s.ssz == ssz && s.jvssz == jvssz;
}
