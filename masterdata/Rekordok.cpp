/*
 * Describes where each member of the master-data record structs lies inside its fixed-size record.
 * Each layout() builds its description once, as a chain of calls that give a field's name, its
 * zero-based byte offset, a length for text, and a pointer to the member. Offsets are written out
 * by hand, so reordering members in a struct moves nothing in the record, while changing an offset
 * here changes how existing data files are read. The size given to a Layout repeats the one in the
 * struct's rec::Record base, and the two must stay equal. Bytes that no call covers are noted
 * after the chain, and the two fund types share one template instead of having chains of their
 * own.
 */
#include "masterdata/Rekordok.h"

// The layout is a function-local static, so it is built on the first call and the same object is
// returned afterwards; the language guarantees a single initialisation even when two threads make
// that first call together. It is also ready when a global in another source file asks for it
// during start-up, which a namespace-scope object would not guarantee.
const rec::Layout<DOLGOZOKtype>& DOLGOZOKtype::layout() {
  using D = DOLGOZOKtype;
  // A text field takes one byte more than its stated length: adoazon at 4 with length 10 covers
  // 4..14, so byte 15 is free and neme starts at 16, the next multiple of 4. The three address
  // blocks are not exact copies of each other. From all_ to lev_ the fields up to the street move
  // by 107 bytes (710 to 817), but from the jell field on by 108 (768 to 876), because one gap
  // byte precedes all_jell and two precede lev_jell. From lev_ to th_ the shift is 108 throughout.
  static const auto L = rec::Layout<D>("DOLGOZOKtype", 1144)
                            .i32("ssz", 0, &D::ssz)
                            .text("adoazon", 4, 10, &D::adoazon)
                            .i32("neme", 16, &D::neme)
                            .text("allamp", 20, 3, &D::allamp)
                            .text("adoszam", 24, 13, &D::adoszam)
                            .text("szemszam", 38, 11, &D::szemszam)
                            .text("torzs_sz", 50, 11, &D::torzs_sz)
                            .i32("ny_fajta", 64, &D::ny_fajta)
                            .flag("kulfoldi", 68, &D::kulfoldi)
                            .text("kulf_all", 69, 3, &D::kulf_all)
                            .text("tul_adosz", 73, 13, &D::tul_adosz)
                            .text("ostermsz", 87, 7, &D::ostermsz)
                            .text("csalgazd", 95, 10, &D::csalgazd)
                            .text("reg_szam", 106, 10, &D::reg_szam)
                            .text("tbfiz_adosz", 117, 13, &D::tbfiz_adosz)
                            .text("tbfiz_nev", 131, 40, &D::tbfiz_nev)
                            .text("titulus1", 172, 7, &D::titulus1)
                            .text("vez_nev1", 180, 40, &D::vez_nev1)
                            .text("ker_nev1", 221, 40, &D::ker_nev1)
                            .text("titulus2", 262, 7, &D::titulus2)
                            .text("vez_nev2", 270, 40, &D::vez_nev2)
                            .text("ker_nev2", 311, 40, &D::ker_nev2)
                            .text("vez_nev3", 352, 40, &D::vez_nev3)
                            .text("ker_nev3", 393, 40, &D::ker_nev3)
                            .text("avez_nev", 434, 40, &D::avez_nev)
                            .text("aker_nev", 475, 40, &D::aker_nev)
                            .text("szulhely", 516, 40, &D::szulhely)
                            .text("szulido", 557, 10, &D::szulido)
                            .text("tajszam", 568, 11, &D::tajszam)
                            .text("IDkartya", 580, 64, &D::IDkartya)
                            .text("okt_azon", 645, 64, &D::okt_azon)
                            .text("all_irsz", 710, 4, &D::all_irsz)
                            .text("all_varos", 715, 25, &D::all_varos)
                            .text("all_utca", 741, 25, &D::all_utca)
                            .i32("all_jell", 768, &D::all_jell)
                            .text("all_hazsz", 772, 8, &D::all_hazsz)
                            .text("all_epul", 781, 8, &D::all_epul)
                            .text("all_lh", 790, 8, &D::all_lh)
                            .text("all_em", 799, 8, &D::all_em)
                            .text("all_ajto", 808, 8, &D::all_ajto)
                            .text("lev_irsz", 817, 4, &D::lev_irsz)
                            .text("lev_varos", 822, 25, &D::lev_varos)
                            .text("lev_utca", 848, 25, &D::lev_utca)
                            .i32("lev_jell", 876, &D::lev_jell)
                            .text("lev_hazsz", 880, 8, &D::lev_hazsz)
                            .text("lev_epul", 889, 8, &D::lev_epul)
                            .text("lev_lh", 898, 8, &D::lev_lh)
                            .text("lev_em", 907, 8, &D::lev_em)
                            .text("lev_ajto", 916, 8, &D::lev_ajto)
                            .text("th_irsz", 925, 4, &D::th_irsz)
                            .text("th_varos", 930, 25, &D::th_varos)
                            .text("th_utca", 956, 25, &D::th_utca)
                            .i32("th_jell", 984, &D::th_jell)
                            .text("th_hazsz", 988, 8, &D::th_hazsz)
                            .text("th_epul", 997, 8, &D::th_epul)
                            .text("th_lh", 1006, 8, &D::th_lh)
                            .text("th_em", 1015, 8, &D::th_em)
                            .text("th_ajto", 1024, 8, &D::th_ajto)
                            .text("telefon", 1033, 15, &D::telefon)
                            .text("mobil", 1049, 15, &D::mobil)
                            .text("szigszam", 1065, 20, &D::szigszam)
                            .i32("szigfajta", 1088, &D::szigfajta)
                            .i32("adozasmod", 1092, &D::adozasmod)
                            .real("betegszaz", 1096, &D::betegszaz)
                            .real("tappenzszaz", 1104, &D::tappenzszaz)
                            .text("orvFelulv", 1112, 10, &D::orvFelulv)
                            .real("csokkszaz", 1128, &D::csokkszaz)
                            .i32("isk_vegz", 1136, &D::isk_vegz);
  // reserved: 15, 62..63, 767, 874..875, 982..983, 1086..1087, 1123..1127, 1140..1143
  return L;
}
SALVIX_RECORD(DOLGOZOKtype)

const rec::Layout<DOLGSZABtype>& DOLGSZABtype::layout() {
  using D = DOLGSZABtype;
  // An array call gives the offset of element 0 and, for text, the length of one element; the
  // number of elements appears only in the member's std::array type. The ten gynv entries take 31
  // bytes each, so they run from 8 to 317 and gyns starts at 318. Enlarging such an array in the
  // struct alone would make it overlap its neighbour: eleven names would reach byte 348. A single
  // child's data is spread over the seven arrays under the same index, not stored as one block.
  static const auto L = rec::Layout<D>("DOLGSZABtype", 1128)
                            .i32("ssz", 0, &D::ssz)
                            .textArray("gynv", 8, 30, &D::gynv)
                            .textArray("gyns", 318, 10, &D::gyns)
                            .flagArray("jogosult", 428, &D::jogosult)
                            .realArray("mert", 440, &D::mert)
                            .textArray("igkezd", 520, 10, &D::igkezd)
                            .textArray("igvege", 630, 10, &D::igvege)
                            .textArray("gyadoazon", 740, 10, &D::gyadoazon)
                            .i32("nyito", 892, &D::nyito)
                            .i32("alapszab", 896, &D::alapszab)
                            .i32("kieg", 900, &D::kieg)
                            .i32("GYkieg", 904, &D::GYkieg)
                            .i32("megoszt", 908, &D::megoszt)
                            .i32("hozBetsz", 912, &D::hozBetsz)
                            .i32("megvaltott", 916, &D::megvaltott)
                            .i32("kivettszab", 920, &D::kivettszab)
                            .i32("alapOra", 924, &D::alapOra)
                            .i32("kiegOra", 928, &D::kiegOra)
                            .i32("kivettOra", 932, &D::kivettOra);
  // reserved: 4..7, 438..439, 850..891, 936..1127
  return L;
}
// The hour counters alapOra, kiegOra and kivettOra end at byte 935, and the 192 bytes after them
// are unmapped. A further counter could go there without moving an existing field, but records
// already on disk would then supply whatever those bytes hold as its value.
SALVIX_RECORD(DOLGSZABtype)

const rec::Layout<FEORtype>& FEORtype::layout() {
  // This record is text only and has no gaps: with the extra byte per text the fields take 9, 61,
  // 9 and 61 bytes, which makes exactly 140. There is no spare room, so lengthening a field would
  // shift the ones behind it and change the record size.
  static const auto L = rec::Layout<FEORtype>("FEORtype", 140)
                            .text("regikod", 0, 8, &FEORtype::regikod)
                            .text("reginev", 9, 60, &FEORtype::reginev)
                            .text("ujkod", 70, 8, &FEORtype::ujkod)
                            .text("ujnev", 79, 60, &FEORtype::ujnev);
  // Returning a reference to the static is sound because it lives until the program ends; callers
  // can keep the reference and no copy is made.
  return L;
}
SALVIX_RECORD(FEORtype)

const rec::Layout<JVtype>& JVtype::layout() {
  using J = JVtype;
  // Numbers keep their natural alignment, which explains the gaps: azon ends at 24 and jelleg
  // waits until 28, while j_teny ends at 123 and the 8-byte j_alap waits until 128. The fields
  // whose names start with ures are mapped here, unlike the gaps listed below, so their contents
  // travel through the struct's members and a value set there belongs to the record. ures2 has no
  // length argument; its twelve bytes, 328..339, come from the size of the std::array.
  static const auto L = rec::Layout<J>("JVtype", 408)
                            .i32("ssz", 0, &J::ssz)
                            .i32("jvssz", 4, &J::jvssz)
                            .flag("aktiv", 8, &J::aktiv)
                            .text("azon", 9, 15, &J::azon)
                            .i32("jelleg", 28, &J::jelleg)
                            .i32("jvfajt", 32, &J::jvfajt)
                            .text("belep", 36, 10, &J::belep)
                            .text("kilep", 47, 10, &J::kilep)
                            .text("JVkezd", 58, 10, &J::JVkezd)
                            .text("JVvege", 69, 10, &J::JVvege)
                            .text("spkezd", 80, 10, &J::spkezd)
                            .text("spvege", 91, 10, &J::spvege)
                            .real("ures10", 104, &J::ures10)
                            .real("tavdij", 112, &J::tavdij)
                            .i32("j_teny", 120, &J::j_teny)
                            .real("j_alap", 128, &J::j_alap)
                            .text("mszmod", 136, 60, &J::mszmod)
                            .i32("kulf_biz", 200, &J::kulf_biz)
                            .byte("SpecAlapBekeres", 204, &J::SpecAlapBekeres)
                            .byte("csalkedv", 205, &J::csalkedv)
                            .real("EvesEHO", 208, &J::EvesEHO)
                            .flag("banktilt", 216, &J::banktilt)
                            .real("STARTalap", 224, &J::STARTalap)
                            .i32("TanSzerzFajta", 232, &J::TanSzerzFajta)
                            .text("JarFizASZ", 236, 20, &J::JarFizASZ)
                            .text("JarFizNev", 257, 60, &J::JarFizNev)
                            .flag("SzakkTilt", 318, &J::SzakkTilt)
                            .flag("uresT", 319, &J::uresT)
                            .byte("tobbesJV", 320, &J::tobbesJV)
                            .byte("ehfajta", 321, &J::ehfajta)
                            .byte("ures4_2", 322, &J::ures4_2)
                            .byte("ures4_3", 323, &J::ures4_3)
                            .byte("ures4_4", 324, &J::ures4_4)
                            .byte("ures4_5", 325, &J::ures4_5)
                            .byte("ures4_6", 326, &J::ures4_6)
                            .byte("ures4_7", 327, &J::ures4_7)
                            .bytes("ures2", 328, &J::ures2)
                            .i32("EKHOhatar", 340, &J::EKHOhatar)
                            .real("ehosszeg", 344, &J::ehosszeg)
                            .flag("voltSzochoKedvTiltasa", 352, &J::voltSzochoKedvTiltasa)
                            .i32("ures3", 356, &J::ures3)
                            .i32("ures5", 360, &J::ures5)
                            .real("ures6", 368, &J::ures6)
                            .real("ures7", 376, &J::ures7)
                            .text("ures8", 384, 20, &J::ures8);
  // alignment gaps: 25..27, 102..103, 124..127, 197..199, 206..207, 217..223, 353..355, 364..367, 405..407
  return L;
}
// The first two fields, ssz and jvssz at 0 and 4, stand at the same offsets in JVMtype, JRtype,
// ADATLAPtype and MSZHtype. TKBtype differs: it has bssz at 4 and jvssz at 8.
SALVIX_RECORD(JVtype)

const rec::Layout<JVMtype>& JVMtype::layout() {
  using J = JVMtype;
  // The key fields go one level deeper than in JVtype, with JVMssz at 8 and egyediSsz at 12.
  // TamNFA sits at 239, directly behind the 11 bytes of ktsghely (228..238), so the cost-centre
  // text cannot grow by even one character. TamKezd does not follow it directly: 240..255 stay
  // unmapped between the two.
  static const auto L = rec::Layout<J>("JVMtype", 280)
                            .i32("ssz", 0, &J::ssz)
                            .i32("jvssz", 4, &J::jvssz)
                            .i32("JVMssz", 8, &J::JVMssz)
                            .i32("egyediSsz", 12, &J::egyediSsz)
                            .text("JVMkezd", 16, 10, &J::JVMkezd)
                            .text("JVMvege", 27, 10, &J::JVMvege)
                            .i32("fmod", 40, &J::fmod)
                            .text("FEOR", 44, 8, &J::FEOR)
                            .text("munkakor", 53, 80, &J::munkakor)
                            .real("korkedv", 136, &J::korkedv)
                            .i32("vegzIgeny", 144, &J::vegzIgeny)
                            .text("mhirsz", 148, 4, &J::mhirsz)
                            .text("mhnev", 153, 30, &J::mhnev)
                            .i32("mido", 184, &J::mido)
                            .i32("mkeret", 188, &J::mkeret)
                            .i32("mkido", 192, &J::mkido)
                            .i32("mkszam", 196, &J::mkszam)
                            .i32("mkkezd", 200, &J::mkkezd)
                            .real("napiora", 208, &J::napiora)
                            .real("hetiora", 216, &J::hetiora)
                            .i32("bermod", 224, &J::bermod)
                            .text("ktsghely", 228, 10, &J::ktsghely)
                            .byte("TamNFA", 239, &J::TamNFA)
                            .text("TamKezd", 256, 10, &J::TamKezd);
  // reserved and gaps: 38..39, 134..135, 204..207, 240..255, 267..279
  return L;
}
SALVIX_RECORD(JVMtype)

const rec::Layout<TFtype>& TFtype::layout() {
  using T = TFtype;
  // The record holds no 8-byte number, so a size of 292, a multiple of 4 only, is enough. The
  // links to the employee and the relationship are not at the front as in the other relationship
  // records, but at 228 and 232, in dolgozo and jogviszony. The two reserved dates are mapped so
  // that a new record can carry them as blanks, while the 31 reserved bytes from 258, room for one
  // text of 30, stay outside the struct.
  static const auto L = rec::Layout<T>("TFtype", 292)
                            .i32("ssz", 0, &T::ssz)
                            .text("adoszam", 4, 20, &T::adoszam)
                            .text("adoazon", 25, 10, &T::adoazon)
                            .text("nev", 36, 40, &T::nev)
                            .text("irsz", 77, 8, &T::irsz)
                            .text("varos", 86, 40, &T::varos)
                            .text("utca", 127, 25, &T::utca)
                            .i32("jell", 156, &T::jell)
                            .text("hazsz", 160, 8, &T::hazsz)
                            .text("epul", 169, 8, &T::epul)
                            .text("lh", 178, 8, &T::lh)
                            .text("em", 187, 8, &T::em)
                            .text("ajto", 196, 8, &T::ajto)
                            .text("kezd", 205, 10, &T::kezd)
                            .text("vege", 216, 10, &T::vege)
                            .flag("lakohely", 227, &T::lakohely)
                            .i32("dolgozo", 228, &T::dolgozo)
                            .i32("jogviszony", 232, &T::jogviszony)
                            .text("uresDatum1", 236, 10, &T::uresDatum1)
                            .text("uresDatum2", 247, 10, &T::uresDatum2);
  // reserved text at 258..288, gaps 153..155 and 289..291
  return L;
}
SALVIX_RECORD(TFtype)

const rec::Layout<JRtype>& JRtype::layout() {
  using J = JRtype;
  // The same layout serves catalogues, wage tables, standing items and calculation lines, so
  // moving a field here affects each of those files. The four single bytes at 372..375 fill the
  // space between devtip, which ends at 371, and ures8 at 376. ehoJel is one of them, and a line
  // recorded before that mark was kept reads as 0 there, which has to stay distinct from the three
  // kEho marks. idegennev ends at 334, leaving one gap byte before dev_ert at 336.
  static const auto L = rec::Layout<J>("JRtype", 400)
                            .i32("ssz", 0, &J::ssz)
                            .i32("jvssz", 4, &J::jvssz)
                            .i32("JVMssz", 8, &J::JVMssz)
                            .i32("hanyadik", 12, &J::hanyadik)
                            .flag("alapjc", 16, &J::alapjc)
                            .text("kod", 17, 8, &J::kod)
                            .text("nev", 26, 50, &J::nev)
                            .i32("jovtip", 80, &J::jovtip)
                            .flag("szkeres", 84, &J::szkeres)
                            .flag("noveli", 85, &J::noveli)
                            .i32("mibol", 88, &J::mibol)
                            .i32("szamol", 92, &J::szamol)
                            .flag("foglalk", 96, &J::foglalk)
                            .text("ajogc", 97, 8, &J::ajogc)
                            .real("ajszaz", 112, &J::ajszaz)
                            .real("erteke", 120, &J::erteke)
                            .real("sz_alap", 128, &J::sz_alap)
                            .real("szorzo", 136, &J::szorzo)
                            .real("sz_ert", 144, &J::sz_ert)
                            .real("ktsg_sz", 152, &J::ktsg_sz)
                            .real("ktsg_ft", 160, &J::ktsg_ft)
                            .i32("ktsgtip", 168, &J::ktsgtip)
                            .i32("egyseg", 172, &J::egyseg)
                            .real("hmin", 176, &J::hmin)
                            .real("hmax", 184, &J::hmax)
                            .real("emax", 192, &J::emax)
                            .flag("betsbol", 200, &J::betsbol)
                            .flag("tappbol", 201, &J::tappbol)
                            .real("TBalap", 208, &J::TBalap)
                            .real("Koralap", 216, &J::Koralap)
                            .real("NYJalap", 224, &J::NYJalap)
                            .real("EGBalap", 232, &J::EGBalap)
                            .real("SZJAalp", 240, &J::SZJAalp)
                            .text("idkezd", 248, 10, &J::idkezd)
                            .text("idvege", 259, 10, &J::idvege)
                            .text("idegennev", 270, 64, &J::idegennev)
                            .real("dev_ert", 336, &J::dev_ert)
                            .bytes("ures2", 344, &J::ures2)
                            .real("jovkieg", 360, &J::jovkieg)
                            .text("devtip", 368, 3, &J::devtip)
                            .byte("ktsg_alapokbol_is", 372, &J::ktsg_alapokbol_is)
                            .byte("ehoJel", 373, &J::ehoJel)
                            .byte("ures6", 374, &J::ures6)
                            .byte("ures7", 375, &J::ures7)
                            .real("ures8", 376, &J::ures8)
                            .real("ures9", 384, &J::ures9)
                            .i32("ures10", 392, &J::ures10);
  // alignment gaps: 77..79, 86..87, 106..111, 202..207, 335, 396..399
  return L;
}
// The five base amounts from TBalap to SZJAalp are consecutive 8-byte reals at 208..247, and the
// flags betsbol and tappbol before them use only two of the eight bytes at 200..207. The spelling
// SZJAalp is the member's real name and has to be used as it stands.
SALVIX_RECORD(JRtype)

const rec::Layout<TABLADEFtype>& TABLADEFtype::layout() {
  using T = TABLADEFtype;
  // The six columns are stored field by field, so column C, for example, is index 2 in each array.
  // Its keplet begins at 76 + 2 * 201 = 478, its atsor at 1282 + 2 * 9 = 1300 and its XLSlap at
  // 1584 + 2 * 4 = 1592. The keplet texts alone take 1206 of the 1712 bytes. szures ends at 1581,
  // and the two gap bytes after it bring XLSlap to a multiple of 4.
  static const auto L = rec::Layout<T>("TABLADEFtype", 1712)
                            .text("kod", 0, 8, &T::kod)
                            .text("nev", 9, 60, &T::nev)
                            .flagArray("enged", 70, &T::enged)
                            .textArray("keplet", 76, 200, &T::keplet)
                            .textArray("atsor", 1282, 8, &T::atsor)
                            .textArray("szures", 1336, 40, &T::szures)
                            .i32Array("XLSlap", 1584, &T::XLSlap)
                            .textArray("ures", 1608, 10, &T::ures)
                            .textArray("XLSsor", 1674, 2, &T::XLSsor)
                            .textArray("XLSosz", 1692, 2, &T::XLSosz);
  // alignment gaps: 1582..1583, 1710..1711
  return L;
}
SALVIX_RECORD(TABLADEFtype)

const rec::Layout<ADATLAPtype>& ADATLAPtype::layout() {
  using A = ADATLAPtype;
  // ertek and enged run in parallel over six columns, the same number as in TABLADEFtype. The
  // values take 80..127 and the flags 128..133; column C therefore has its value at 96 and its
  // flag at 130. kod and nev have the same lengths here as in TABLADEFtype, 8 and 60, so a code or
  // name from the definition fits without being cut.
  static const auto L = rec::Layout<A>("ADATLAPtype", 136)
                            .i32("ssz", 0, &A::ssz)
                            .i32("jvssz", 4, &A::jvssz)
                            .text("kod", 8, 8, &A::kod)
                            .text("nev", 17, 60, &A::nev)
                            .realArray("ertek", 80, &A::ertek)
                            .flagArray("enged", 128, &A::enged);
  // alignment gaps: 78..79, 134..135
  return L;
}
SALVIX_RECORD(ADATLAPtype)

const rec::Layout<DBtype>& DBtype::layout() {
  using D = DBtype;
  // fixft and szaz are 4-byte singles, not the 8-byte reals used for amounts in the other records.
  // A single represents whole numbers exactly only up to 16,777,216; 16,777,217 would come back as
  // 16,777,216. Reading them as reals would also merge both fields into one wrong number, since
  // they lie side by side at 168 and 172. IBAN is 34 long, the greatest length the IBAN standard
  // allows.
  static const auto L = rec::Layout<D>("DBtype", 248)
                            .i32("ssz", 0, &D::ssz)
                            .text("szla", 4, 26, &D::szla)
                            .text("bnev", 31, 36, &D::bnev)
                            .text("bcim", 68, 36, &D::bcim)
                            .text("IBAN", 105, 34, &D::IBAN)
                            .text("dev", 140, 3, &D::dev)
                            .text("kezd", 144, 10, &D::kezd)
                            .text("vege", 155, 10, &D::vege)
                            .single("fixft", 168, &D::fixft)
                            .single("szaz", 172, &D::szaz)
                            .i32("ures1", 176, &D::ures1);
  // reserved text at 180..244, padding 166..167 and 245..247
  return L;
}
SALVIX_RECORD(DBtype)

const rec::Layout<TKtype>& TKtype::layout() {
  using T = TKtype;
  // The payee block from kedvn to bcim occupies 80..315 and has the same fields, lengths and inner
  // spacing as in TKBtype, where it begins ten bytes later, at 90. A length changed in one of them
  // has to be changed in the other, or a payee copied between the two may no longer fit. The 104
  // bytes from 368 on are unmapped.
  static const auto L = rec::Layout<T>("TKtype", 472)
                            .i32("ssz", 0, &T::ssz)
                            .text("hatsz", 4, 20, &T::hatsz)
                            .text("kelte", 25, 10, &T::kelte)
                            .real("ossz", 40, &T::ossz)
                            .real("hmin", 48, &T::hmin)
                            .real("hszaz", 56, &T::hszaz)
                            .i32("fajta", 64, &T::fajta)
                            .real("hatra", 72, &T::hatra)
                            .text("kedvn", 80, 40, &T::kedvn)
                            .text("kirsz", 121, 4, &T::kirsz)
                            .text("kcim", 126, 40, &T::kcim)
                            .text("banksz", 167, 26, &T::banksz)
                            .text("IBAN", 194, 34, &T::IBAN)
                            .text("bankn", 229, 40, &T::bankn)
                            .text("birsz", 270, 4, &T::birsz)
                            .text("bcim", 275, 40, &T::bcim)
                            .text("megj", 316, 50, &T::megj)
                            .flag("aktiv", 367, &T::aktiv);
  // reserved and padding: 36..39, 68..71, 368..471
  return L;
}
SALVIX_RECORD(TKtype)

const rec::Layout<TKBtype>& TKBtype::layout() {
  using T = TKBtype;
  // hatsz has the same length as in TKtype, 20, but stands at 16 because four numbers come before
  // it. Byte 89 is unmapped although a text could start there: megn ends at 88 and kedvn begins at
  // 90. fixft is an 8-byte real here, while the member of the same name in DBtype is a single, so
  // an amount copied from here to there may lose precision.
  static const auto L = rec::Layout<T>("TKBtype", 416)
                            .i32("ssz", 0, &T::ssz)
                            .i32("bssz", 4, &T::bssz)
                            .i32("jvssz", 8, &T::jvssz)
                            .i32("hanyadik", 12, &T::hanyadik)
                            .text("hatsz", 16, 20, &T::hatsz)
                            .flag("nemcs", 37, &T::nemcs)
                            .text("megn", 38, 50, &T::megn)
                            .text("kedvn", 90, 40, &T::kedvn)
                            .text("kirsz", 131, 4, &T::kirsz)
                            .text("kcim", 136, 40, &T::kcim)
                            .text("banksz", 177, 26, &T::banksz)
                            .text("IBAN", 204, 34, &T::IBAN)
                            .text("bankn", 239, 40, &T::bankn)
                            .text("birsz", 280, 4, &T::birsz)
                            .text("bcim", 285, 40, &T::bcim)
                            .i32("ev", 328, &T::ev)
                            .i32("ho", 332, &T::ho)
                            .real("szaz", 336, &T::szaz)
                            .real("fixft", 344, &T::fixft)
                            .real("osszeg", 352, &T::osszeg);
  // reserved and padding: 89, 326..327, 360..415
  return L;
}
SALVIX_RECORD(TKBtype)

namespace {
// The fund membership layout, for either of its two record types.
template <class R>
rec::Layout<R> PenztarLayout(const char* name) {
  // The offsets are shared, so an edit here changes both the pension-fund and the health-fund
  // file. R is needed although the members are declared in PenztarTagsag, because each record type
  // requires a layout of its own class; a pointer to an inherited member converts to a pointer to
  // a member of R. The name is the only thing that differs between the two uses. vege ends at 126,
  // which leaves one padding byte before jarsz at 128.
  return rec::Layout<R>(name, 184)
      .i32("ssz", 0, &R::ssz)
      .i32("jelleg", 4, &R::jelleg)
      .text("kod", 8, 4, &R::kod)
      .text("nev", 13, 60, &R::nev)
      .text("nysz", 74, 30, &R::nysz)
      .text("kezd", 105, 10, &R::kezd)
      .text("vege", 116, 10, &R::vege)
      .real("jarsz", 128, &R::jarsz)
      .real("djarsz", 136, &R::djarsz)
      .real("djarft", 144, &R::djarft)
      .real("mjarsz", 152, &R::mjarsz)
      .real("mjarft", 160, &R::mjarft);
  // padding 127, reserved 168..183
}
}  // namespace

// The template returns its layout by value, and the static here keeps it, so the chain runs once
// for this type and the returned reference stays valid.
const rec::Layout<NYPtype>& NYPtype::layout() {
  static const auto L = PenztarLayout<NYPtype>("NYPtype");
  return L;
}
SALVIX_RECORD(NYPtype)

const rec::Layout<EGPtype>& EGPtype::layout() {
  // This static is separate from the one in NYPtype::layout(): Layout<EGPtype> and Layout<NYPtype>
  // are unrelated types and cannot be exchanged, even though the 184 bytes they describe are
  // divided identically.
  static const auto L = PenztarLayout<EGPtype>("EGPtype");
  return L;
}
SALVIX_RECORD(EGPtype)

const rec::Layout<MSZAMOKtype>& MSZAMOKtype::layout() {
  using M = MSZAMOKtype;
  // The first mapped field starts at 4; bytes 0..3 have no member, so the record offers no
  // sequence number and its kod is the first thing a caller can identify it by. kod ends at 12 and
  // nev starts at 20, with the seven bytes between them unmapped. More than half of the record,
  // 88..191, is reserved.
  static const auto L = rec::Layout<M>("MSZAMOKtype", 192)
                            .text("kod", 4, 8, &M::kod)
                            .text("nev", 20, 40, &M::nev)
                            .text("banksz", 61, 26, &M::banksz);
  // reserved: 0..3, 13..19 (with padding), 88..191
  return L;
}
SALVIX_RECORD(MSZAMOKtype)

const rec::Layout<MSZHtype>& MSZHtype::layout() {
  using M = MSZHtype;
  // kod ends at 16, and arany, an 8-byte real, waits for the next multiple of 8, which leaves the
  // seven padding bytes 17..23. arany then fills 24..31 and ends the record exactly, so a new
  // field would have to fit into that padding or the record size would change. kod is 8 long, as
  // in MSZAMOKtype, but lies at 8 here and at 4 there.
  static const auto L = rec::Layout<M>("MSZHtype", 32)
                            .i32("ssz", 0, &M::ssz)
                            .i32("jvssz", 4, &M::jvssz)
                            .text("kod", 8, 8, &M::kod)
                            .real("arany", 24, &M::arany);
  // padding 17..23
  return L;
}
SALVIX_RECORD(MSZHtype)
