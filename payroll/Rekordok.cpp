#include "payroll/Rekordok.h"

const rec::Layout<BJtype>& BJtype::layout() {
  using R = BJtype;
  static const auto L = rec::Layout<R>("BJtype", 672)
                            .i32("ssz", 0, &R::ssz)
                            .i32("jvssz", 4, &R::jvssz)
                            .i32("JVMssz", 8, &R::JVMssz)
                            .i32("hanyadik", 12, &R::hanyadik)
                            .i32("modszer", 16, &R::modszer)
                            // 20..23 padding
                            .real("EredetiBrut", 24, &R::EredetiBrut)
                            .real("brutto", 32, &R::brutto)
                            .byte("szam_mod", 40, &R::szam_mod)
                            // 41..47 padding
                            .real("kifizj", 48, &R::kifizj)
                            .real("betegsz", 56, &R::betegsz)
                            .real("tappenz", 64, &R::tappenz)
                            .real("csaltam", 72, &R::csaltam)
                            .real("ledolgoz", 80, &R::ledolgoz)
                            .real("tavoldij", 88, &R::tavoldij)
                            .real("atlagker", 96, &R::atlagker)
                            .real("TBalap", 104, &R::TBalap)
                            .real("szocado", 112, &R::szocado)
                            .flag("jogosult", 120, &R::jogosult)
                            // 121..127 padding
                            .real("KedvAlap", 128, &R::KedvAlap)
                            .real("regiszocadokedv", 136, &R::regiszocadokedv)
                            .real("jarkiegA", 144, &R::jarkiegA)
                            .real("EKHOalap", 152, &R::EKHOalap)
                            .real("anyugdd", 160, &R::anyugdd)
                            .real("aegbiztd", 168, &R::aegbiztd)
                            .real("nyugdd", 176, &R::nyugdd)
                            .real("egbiztd", 184, &R::egbiztd)
                            .real("MNYP", 192, &R::MNYP)
                            .real("adoalap", 200, &R::adoalap)
                            .real("ktsg_ft", 208, &R::ktsg_ft)
                            .real("rendszeres", 216, &R::rendszeres)
                            .real("nem_rendsz", 224, &R::nem_rendsz)
                            .real("kifizal", 232, &R::kifizal)
                            .real("szjam", 240, &R::szjam)
                            .real("szjak", 248, &R::szjak)
                            .real("szjakem", 256, &R::szjakem)
                            .real("szjakek", 264, &R::szjakek)
                            .real("CafjEHO27", 272, &R::CafjEHO27)
                            .real("MEPJD", 280, &R::MEPJD)
                            .real("CafjSZJA", 288, &R::CafjSZJA)
                            .real("CafjEHO10", 296, &R::CafjEHO10)
                            .real("euszolg", 304, &R::euszolg)
                            .real("nettohoz", 312, &R::nettohoz)
                            .real("CafKedvA", 320, &R::CafKedvA)
                            .real("CafAlap", 328, &R::CafAlap)
                            .real("LevEHOalap", 336, &R::LevEHOalap)
                            .real("LevontEHO", 344, &R::LevontEHO)
                            .real("UtanaEHOalap", 352, &R::UtanaEHOalap)
                            .real("UtanaEHO", 360, &R::UtanaEHO)
                            .real("Szakk", 368, &R::Szakk)
                            .real("Rehab", 376, &R::Rehab)
                            .real("egyeble", 384, &R::egyeble)
                            .real("ST1alap", 392, &R::ST1alap)
                            .real("ST2alap", 400, &R::ST2alap)
                            .real("sajatNyAlap", 408, &R::sajatNyAlap)
                            .real("csalkedvjar_a", 416, &R::csalkedvjar_a)
                            .real("csalkedvjar_o", 424, &R::csalkedvjar_o)
                            .real("csalkedvjar_t", 432, &R::csalkedvjar_t)
                            .real("cskj_tegb", 440, &R::cskj_tegb)
                            .real("cskj_pegb", 448, &R::cskj_pegb)
                            .real("cskj_nyj", 456, &R::cskj_nyj)
                            .real("csalkedv", 464, &R::csalkedv)
                            .i32("efjell", 472, &R::efjell)
                            .text("efkezd", 476, 2, &R::efkezd)
                            .text("efvege", 479, 2, &R::efvege)
                            // 482..487 padding
                            .real("kozteher", 488, &R::kozteher)
                            .text("kifizdat", 496, 10, &R::kifizdat)
                            .text("rogzido", 507, 20, &R::rogzido)
                            .text("torlido", 528, 20, &R::torlido)
                            // 549..551 padding
                            .i32("rogzito", 552, &R::rogzito)
                            .text("rogznev", 556, 30, &R::rogznev)
                            .text("zdatum", 587, 10, &R::zdatum)
                            // 598..599 padding
                            .real("RehabKedvAlap", 600, &R::RehabKedvAlap)
                            .text("alapminimum", 608, 10, &R::alapminimum)
                            .byte("letiltasKezi", 619, &R::letiltasKezi)
                            .i32("torlesSzam", 620, &R::torlesSzam)
                            .real("EgyebSzochoKedv", 624, &R::EgyebSzochoKedv)
                            .real("EKHOtavol", 632, &R::EKHOtavol)
                            .real("SzakkAlapja", 640, &R::SzakkAlapja)
                            .real("sajatEgAlap", 648, &R::sajatEgAlap)
                            .real("sajatTBalap", 656, &R::sajatTBalap)
                            .real("EHkedv", 664, &R::EHkedv);
  return L;
}
SALVIX_RECORD(BJtype)

const rec::Layout<HMIDtype>& HMIDtype::layout() {
  using R = HMIDtype;
  static const auto L = rec::Layout<R>("HMIDtype", 1824)
                            .i32("ssz", 0, &R::ssz)
                            .i32("jvssz", 4, &R::jvssz)
                            .i32("JVMssz", 8, &R::JVMssz)
                            .i32("hanyadik", 12, &R::hanyadik)
                            .i32("munkanap", 16, &R::munkanap)
                            .i32("ures1", 20, &R::ures1)
                            .i32Array("nap", 24, &R::nap, 8)
                            .i32Array("tipus", 28, &R::tipus, 8)
                            .realArray("ora", 360, &R::ora, 32)
                            .realArray("telj", 368, &R::telj, 32)
                            // bytes 16..31 of each hour block: reserved
                            .i32Array("napszamlalo", 1704, &R::napszamlalo);
  return L;
}
SALVIX_RECORD(HMIDtype)

const rec::Layout<TKMtype>& TKMtype::layout() {
  using R = TKMtype;
  static const auto L = rec::Layout<R>("TKMtype", 56)
                            .i32("ssz", 0, &R::ssz)
                            .i32("ev", 4, &R::ev)
                            .i32("ho", 8, &R::ho)
                            .text("hatsz", 12, 20, &R::hatsz)
                            .byte("hatrabol", 33, &R::hatrabol)
                            // 34..39 padding
                            .real("osszeg", 40, &R::osszeg)
                            .i32("jvssz", 48, &R::jvssz)
                            .i32("hanyadik", 52, &R::hanyadik);
  return L;
}
SALVIX_RECORD(TKMtype)
