#include "core/files/Rekordok.h"

const rec::Layout<PELTAtype>& PELTAtype::layout() {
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
  static const auto L = rec::Layout<SSZCONFtype>("SSZCONFtype", 76)
                            .i32("kovetkezo", 0, &SSZCONFtype::kovetkezo)
                            .i32Array("tartalek", 4, &SSZCONFtype::tartalek);
  return L;
}
SALVIX_RECORD(SSZCONFtype)

const rec::Layout<ULSTtype>& ULSTtype::layout() {
  static const auto L = rec::Layout<ULSTtype>("ULSTtype", 67)
                            .text("nev", 0, 30, &ULSTtype::nev)
                            .i32("kezeloSzam", 31, &ULSTtype::kezeloSzam)
                            .text("jelszo", 35, 30, &ULSTtype::jelszo)
                            .flag("aktiv", 66, &ULSTtype::aktiv);
  return L;
}
SALVIX_RECORD(ULSTtype)

const rec::Layout<JLSTtype>& JLSTtype::layout() {
  static const auto L = rec::Layout<JLSTtype>("JLSTtype", 16)
                            .i32("ceg", 0, &JLSTtype::ceg)
                            .i32("kezelo", 4, &JLSTtype::kezelo)
                            .i32("jog", 8, &JLSTtype::jog)
                            .flag("engedelyezve", 12, &JLSTtype::engedelyezve);
  // bytes 13..15: reserved
  return L;
}
SALVIX_RECORD(JLSTtype)

const rec::Layout<HNtype>& HNtype::layout() {
  static const auto L = rec::Layout<HNtype>("HNtype", 176)
                            .i32("kezelo", 0, &HNtype::kezelo)
                            .text("kezeloNev", 4, 30, &HNtype::kezeloNev)
                            .i32("cegkod", 36, &HNtype::cegkod)
                            .text("cegNev", 40, 20, &HNtype::cegNev)
                            .text("cegKonyvt", 61, 20, &HNtype::cegKonyvt)
                            .text("munkaIdopont", 82, 19, &HNtype::munkaIdopont)
                            .text("rendszerIdopont", 102, 19, &HNtype::rendszerIdopont)
                            .text("szoveg", 122, 50, &HNtype::szoveg);
  // byte 35 and bytes 173..175: reserved
  return L;
}
SALVIX_RECORD(HNtype)

const rec::Layout<CONFIGtype>& CONFIGtype::layout() {
  using C = CONFIGtype;
  static const auto L = rec::Layout<C>("CONFIGtype", 284)
                            .flag("kifizetohely", 0, &C::kifizetohely)
                            .text("teaor", 1, 10, &C::teaor)
                            .flag("besor", 12, &C::besor)
                            .flag("netto", 13, &C::netto)
                            .flag("eves", 14, &C::eves)
                            .i32("tavdij", 16, &C::tavdij)
                            .flag("ures20", 20, &C::ures20)
                            .flag("szakkny", 21, &C::szakkny)
                            .flag("cafszja", 22, &C::cafszja)
                            .flag("vanszak", 23, &C::vanszak)
                            .flag("tanmido", 24, &C::tanmido)
                            .flag("helyNyomt", 25, &C::helyNyomt)
                            .flag("sugas", 26, &C::sugas)
                            .flag("ures27", 27, &C::ures27)
                            .flag("mentve", 28, &C::mentve)
                            .flag("tagNemFizetSz", 29, &C::tagNemFizetSz)
                            .i32("fizunmod", 32, &C::fizunmod)
                            .i32("tanulonal_szak", 36, &C::tanulonal_szak)
                            .i32("adomod", 40, &C::adomod)
                            .i32("kif_nev", 44, &C::kif_nev)
                            .i32("szakkmod", 48, &C::szakkmod)
                            .i32("abevKapcsolo", 52, &C::abevKapcsolo)
                            .i32("specbeall", 56, &C::specbeall)
                            .i32("kifmod", 60, &C::kifmod)
                            .i32("bsz44", 64, &C::bsz44)
                            .i32("midomod", 68, &C::midomod)
                            .text("cegnev", 72, 41, &C::cegnev)
                            .flag("tenylegesSzocho", 114, &C::tenylegesSzocho)
                            .flag("mkTaj", 115, &C::mkTaj)
                            .flag("kulszolgegyben", 116, &C::kulszolgegyben)
                            .flag("lap0901", 117, &C::lap0901)
                            .flag("unnepKiiras", 118, &C::unnepKiiras)
                            .byte("MKoszto", 119, &C::MKoszto);
  // byte 15, bytes 30..31 and 120..283 (reserved texts and padding): never read
  return L;
}
SALVIX_RECORD(CONFIGtype)

const rec::Layout<NYCONFtype>& NYCONFtype::layout() {
  using N = NYCONFtype;
  static const auto L = rec::Layout<N>("NYCONFtype", 28)
                            .i32("BalMargo", 0, &N::BalMargo)
                            .i32("FentMargo", 4, &N::FentMargo)
                            .i32("ures8", 8, &N::ures8)
                            .byte("normalMeret", 12, &N::normalMeret)
                            .byte("kozepMeret", 13, &N::kozepMeret)
                            .byte("kisMeret", 14, &N::kisMeret)
                            .byte("nagyMeret", 15, &N::nagyMeret)
                            .i32("ures16", 16, &N::ures16)
                            .i32("Maxsor", 20, &N::Maxsor)
                            .flag("uresJelzo", 24, &N::uresJelzo);
  // bytes 25..27: reserved
  return L;
}
SALVIX_RECORD(NYCONFtype)

const rec::Layout<KIESOMUNtype>& KIESOMUNtype::layout() {
  static const auto L = rec::Layout<KIESOMUNtype>("KIESOMUNtype", 28)
                            .text("kezd", 0, 10, &KIESOMUNtype::kezd)
                            .text("vege", 11, 10, &KIESOMUNtype::vege)
                            .i32("allapot", 24, &KIESOMUNtype::allapot);
  // bytes 22..23: alignment
  return L;
}
SALVIX_RECORD(KIESOMUNtype)
