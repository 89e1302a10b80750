#include "certificates/common/KijeloltJogviszony.h"

const char* const kKijeloltJogviszonyValtozott = "A kijelölt jogviszony időközben megváltozott vagy törlődött a listából.";

bool KijeloltJogviszonyHelyen(const KijeloltJogviszony& s, size_t rekordszam, int32_t ssz, int32_t jvssz) {
  return s.rekord >= 0 && static_cast<size_t>(s.rekord) < rekordszam && s.ssz == ssz && s.jvssz == jvssz;
}
