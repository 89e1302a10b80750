/*
 * Maps the fields of two record types to byte offsets in their fixed-size records. Each layout is
 * a local static, built on the first call and shared by later ones.
 */
#include "core/Rekordok.h"

const rec::Layout<PELTAtype>& PELTAtype::layout() {
  // Each text takes one byte more than its capacity: nev starts at 8 and holds 60, so orszag
  // starts at 69.
  static const auto L = rec::Layout<PELTAtype>("PELTAtype", 235)
                            .i32("ssz", 0, &PELTAtype::ssz)
                            .i32("cegkod", 4, &PELTAtype::cegkod)
                            .text("nev", 8, 60, &PELTAtype::nev)
                            .text("orszag", 69, 4, &PELTAtype::orszag)
                            .text("irsz", 74, 8, &PELTAtype::irsz)
                            .text("varos", 83, 40, &PELTAtype::varos)
                            .text("cim", 124, 40, &PELTAtype::cim)
                            .text("adosz", 165, 13, &PELTAtype::adosz)
                            .text("konyvt", 179, 20, &PELTAtype::konyvt)
                            .i32("status", 200, &PELTAtype::status);
  // bytes 204..234: reserved
  return L;
}
SALVIX_RECORD(PELTAtype)

const rec::Layout<SSZCONFtype>& SSZCONFtype::layout() {
  // The array fills the rest of the record: 4 + 18 * 4 = 76 bytes.
  static const auto L = rec::Layout<SSZCONFtype>("SSZCONFtype", 76)
                            .i32("kovetkezo", 0, &SSZCONFtype::kovetkezo)
                            .i32Array("tartalek", 4, &SSZCONFtype::tartalek);
  return L;
}
SALVIX_RECORD(SSZCONFtype)
