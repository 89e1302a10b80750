#include "payout/Rekordok.h"

const rec::Layout<UTALtype>& UTALtype::layout() {
  using R = UTALtype;
  static const auto L = rec::Layout<R>("UTALtype", 2232)
                            .text("kod", 0, 8, &R::kod)
                            .text("nev", 9, 60, &R::nev)
                            .text("szamla", 70, 26, &R::szamla)
                            // 97..103 reserved
                            .realMatrix("ertek", 104, &R::ertek)
                            .i32("adonem", 2024, &R::adonem)
                            .byte("tartalek", 2028, &R::tartalek);
  // 2029..2231 reserved
  return L;
}
SALVIX_RECORD(UTALtype)

const rec::Layout<KONTtype>& KONTtype::layout() {
  using R = KONTtype;
  static const auto L = rec::Layout<R>("KONTtype", 157)
                            .text("kod", 0, 8, &R::kod)
                            .text("nev", 9, 50, &R::nev)
                            .text("tartozik", 60, 8, &R::tartozik)
                            .text("kovetel", 69, 8, &R::kovetel)
                            .text("ures1", 78, 8, &R::ures1)
                            .text("munkaszam", 87, 8, &R::munkaszam)
                            .text("tovabb", 96, 8, &R::tovabb)
                            .text("ures2", 105, 8, &R::ures2)
                            .text("ures3", 114, 42, &R::ures3);
  return L;
}
SALVIX_RECORD(KONTtype)

const rec::Layout<KONTSORtype>& KONTSORtype::layout() {
  using R = KONTSORtype;
  static const auto L = rec::Layout<R>("KONTSORtype", 112)
                            .text("kod", 0, 8, &R::kod)
                            .text("nev", 9, 50, &R::nev)
                            // 60..63 not used
                            .real("osszeg", 64, &R::osszeg)
                            .text("tartozik", 72, 8, &R::tartozik)
                            .text("kovetel", 81, 8, &R::kovetel)
                            .text("munkaszam", 90, 8, &R::munkaszam)
                            .text("ktsghely", 99, 10, &R::ktsghely);
  // 110..111 not used
  return L;
}
SALVIX_RECORD(KONTSORtype)

const rec::Layout<KONTIROZtype>& KONTIROZtype::layout() {
  using R = KONTIROZtype;
  static const auto L = rec::Layout<R>("KONTIROZtype", 248)
                            .i32("nulla0", 0, &R::nulla0)
                            .i32("honap", 4, &R::honap)
                            .text("kod", 8, 7, &R::kod)
                            .text("nev", 16, 42, &R::nev)
                            .byte("nulla59", 59, &R::nulla59)
                            .i32("nulla60", 60, &R::nulla60)
                            .i32("nulla64", 64, &R::nulla64)
                            .byte("egy68", 68, &R::egy68)
                            .byte("nulla69", 69, &R::nulla69)
                            // 70..79 not used
                            .real("nulla80", 80, &R::nulla80)
                            .real("egy88", 88, &R::egy88)
                            .real("osszeg", 96, &R::osszeg)
                            .realArray("nulla104", 104, &R::nulla104)
                            .text("munkaszam", 136, 8, &R::munkaszam)
                            .byte("nulla145", 145, &R::nulla145)
                            // 146..147 not used
                            .i32("nulla148", 148, &R::nulla148)
                            .text("tartozik", 152, 8, &R::tartozik)
                            .text("kovetel", 161, 8, &R::kovetel)
                            // 170..175 not used
                            .real("nulla176", 176, &R::nulla176)
                            .real("nulla184", 184, &R::nulla184)
                            .byte("nulla192", 192, &R::nulla192)
                            .byte("nulla193", 193, &R::nulla193)
                            // 194..199 not used
                            .realArray("szaz200", 200, &R::szaz200)
                            .byte("nulla240", 240, &R::nulla240);
  // 241..247 not used
  return L;
}
SALVIX_RECORD(KONTIROZtype)

const rec::Layout<HBtype>& HBtype::layout() {
  using R = HBtype;
  static const auto L = rec::Layout<R>("HBtype", 152)
                            .i32("ssz", 0, &R::ssz)
                            .i32("jvssz", 4, &R::jvssz)
                            .i32("sorszam", 8, &R::sorszam)
                            .text("datum", 12, 10, &R::datum)
                            // 23 padding
                            .real("elszam", 24, &R::elszam)
                            .real("levonas", 32, &R::levonas)
                            .real("visszavont", 40, &R::visszavont)
                            .text("vvdatum", 48, 10, &R::vvdatum)
                            // 59..63 padding
                            .real("utalva", 64, &R::utalva)
                            .text("megjegyz", 72, 30, &R::megjegyz)
                            .text("tartalek", 103, 16, &R::tartalek)
                            .real("adojarulek", 120, &R::adojarulek)
                            .real("tartalek1", 128, &R::tartalek1)
                            .real("tartalek2", 136, &R::tartalek2)
                            .flag("teljes", 144, &R::teljes);
  // 145..151 padding
  return L;
}
SALVIX_RECORD(HBtype)

const rec::Layout<HSZtype>& HSZtype::layout() {
  using R = HSZtype;
  static const auto L = rec::Layout<R>("HSZtype", 12)
                            .i32("ssz", 0, &R::ssz)
                            .i32("jvssz", 4, &R::jvssz)
                            .i32("sorszam", 8, &R::sorszam);
  return L;
}
SALVIX_RECORD(HSZtype)

const rec::Layout<DUTALtype>& DUTALtype::layout() {
  using R = DUTALtype;
  static const auto L = rec::Layout<R>("DUTALtype", 112)
                            .i32("ssz", 0, &R::ssz)
                            .i32("jvssz", 4, &R::jvssz)
                            .text("nev", 8, 40, &R::nev)
                            .text("munkakor", 49, 20, &R::munkakor)
                            // 70..71 unused
                            .real("osszeg", 72, &R::osszeg)
                            .text("szla", 80, 26, &R::szla)
                            // 107 unused
                            .i32("hanyadik", 108, &R::hanyadik);
  return L;
}
SALVIX_RECORD(DUTALtype)

const rec::Layout<UTALDTtype>& UTALDTtype::layout() {
  using R = UTALDTtype;
  static const auto L = rec::Layout<R>("UTALDTtype", 72)
                            .i32("formatum", 0, &R::formatum)
                            .text("utvonal", 4, 64, &R::utvonal);
  // 69..71 not used
  return L;
}
SALVIX_RECORD(UTALDTtype)

const rec::Layout<HTFILEtype>& HTFILEtype::layout() {
  using R = HTFILEtype;
  static const auto L = rec::Layout<R>("HTFILEtype", 312)
                            .i32("ssz", 0, &R::ssz)
                            .i32("jvssz", 4, &R::jvssz)
                            .text("nev", 8, 40, &R::nev)
                            .text("irsz", 49, 4, &R::irsz)
                            .text("adoazon", 54, 10, &R::adoazon)
                            .flag("havi", 65, &R::havi)
                            .text("datum", 66, 10, &R::datum)
                            // 77..79 padding
                            .real("napiora", 80, &R::napiora)
                            .i32("naptari", 88, &R::naptari)
                            .i32("ledolgozott", 92, &R::ledolgozott)
                            .i32("fizSzab", 96, &R::fizSzab)
                            .i32("fizUnnep", 100, &R::fizUnnep)
                            .i32("betegSzab", 104, &R::betegSzab)
                            .i32("tappenz", 108, &R::tappenz)
                            .i32("piheno", 112, &R::piheno)
                            .i32("fizTavollet", 116, &R::fizTavollet)
                            .i32("fizNelkTavollet", 120, &R::fizNelkTavollet)
                            // 124..127 padding
                            .real("ledolgOra", 128, &R::ledolgOra)
                            .real("fizSzabOra", 136, &R::fizSzabOra)
                            .real("fizUnnepOra", 144, &R::fizUnnepOra)
                            .real("betegSzabOra", 152, &R::betegSzabOra)
                            .real("tappenzOra", 160, &R::tappenzOra)
                            .real("tavoldij", 168, &R::tavoldij)
                            .real("brutto", 176, &R::brutto)
                            .real("ledolgBer", 184, &R::ledolgBer)
                            .real("fizUnnepBer", 192, &R::fizUnnepBer)
                            .real("fizSzabBer", 200, &R::fizSzabBer)
                            .real("betegSzabBer", 208, &R::betegSzabBer)
                            .real("tappenzBer", 216, &R::tappenzBer)
                            .real("adoJarulek", 224, &R::adoJarulek)
                            .real("szja", 232, &R::szja)
                            .real("egbPenz", 240, &R::egbPenz)
                            .real("egbTerm", 248, &R::egbTerm)
                            .real("mepj", 256, &R::mepj)
                            .real("nyugdij", 264, &R::nyugdij)
                            .real("rendszeres", 272, &R::rendszeres)
                            .real("hetiOsszes", 280, &R::hetiOsszes)
                            .real("levonas", 288, &R::levonas)
                            .real("netto", 296, &R::netto)
                            .real("keszpenz", 304, &R::keszpenz);
  return L;
}
SALVIX_RECORD(HTFILEtype)
