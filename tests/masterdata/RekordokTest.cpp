/*
 * Pins the binary form of the master-data records. Field tables fix where each value lies, and the
 * defaults routines, which fill shared record buffers, are compared with complete byte images
 * built from those same offsets. The defaults depend on the data year and on the yearly amounts,
 * so a test sets AdatEv, then calls EvesParameterek2015, then the routine. The last part opens the
 * shared file objects on assigned paths and writes a record through one of them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/files/Record.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"

using kit::I32Bytes;
using kit::Image;
using kit::Piece;
using kit::RealBytes;
using kit::TextBytes;

// Every record type this program links (core and master data): fields fit without overlap, and
// decoding then encoding keeps every value and every byte the program did not change.
TEST(MasterdataRecordLayouts, FieldsFitTheirRecordWithoutOverlap) { kit::CheckRegisteredLayouts(); }
// Fields that fit can still be converted wrongly, which the layout check above would not notice.
TEST(MasterdataRecordLayouts, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

// Every field of every record type of these files: name, offset, width and kind, as the file
// formats fix them. A field moved by a byte, widened, retyped, added or dropped fails here.
TEST(MasterdataRecordLayouts, FieldTablesOfEveryRecordType) {
  using K = rec::Kind;
  // Rows give name, offset and width; a text width includes its length byte, so adoazon's 11 bytes
  // hold 10 characters. Numbers start on multiples of their size: adoazon ends at 15, neme starts
  // at 16. The last field ends at 1140 and the record is rounded up to 1144, a multiple of 8.
  kit::CheckFieldTable("DOLGOZOKtype", 1144, {
      {"ssz", 0, 4, K::Int32},
      {"adoazon", 4, 11, K::Text},
      {"neme", 16, 4, K::Int32},
      {"allamp", 20, 4, K::Text},
      {"adoszam", 24, 14, K::Text},
      {"szemszam", 38, 12, K::Text},
      {"torzs_sz", 50, 12, K::Text},
      {"ny_fajta", 64, 4, K::Int32},
      {"kulfoldi", 68, 1, K::Flag},
      {"kulf_all", 69, 4, K::Text},
      {"tul_adosz", 73, 14, K::Text},
      {"ostermsz", 87, 8, K::Text},
      {"csalgazd", 95, 11, K::Text},
      {"reg_szam", 106, 11, K::Text},
      {"tbfiz_adosz", 117, 14, K::Text},
      {"tbfiz_nev", 131, 41, K::Text},
      {"titulus1", 172, 8, K::Text},
      {"vez_nev1", 180, 41, K::Text},
      {"ker_nev1", 221, 41, K::Text},
      {"titulus2", 262, 8, K::Text},
      {"vez_nev2", 270, 41, K::Text},
      {"ker_nev2", 311, 41, K::Text},
      {"vez_nev3", 352, 41, K::Text},
      {"ker_nev3", 393, 41, K::Text},
      {"avez_nev", 434, 41, K::Text},
      {"aker_nev", 475, 41, K::Text},
      {"szulhely", 516, 41, K::Text},
      {"szulido", 557, 11, K::Text},
      {"tajszam", 568, 12, K::Text},
      {"IDkartya", 580, 65, K::Text},
      {"okt_azon", 645, 65, K::Text},
      {"all_irsz", 710, 5, K::Text},
      {"all_varos", 715, 26, K::Text},
      {"all_utca", 741, 26, K::Text},
      {"all_jell", 768, 4, K::Int32},
      {"all_hazsz", 772, 9, K::Text},
      {"all_epul", 781, 9, K::Text},
      {"all_lh", 790, 9, K::Text},
      {"all_em", 799, 9, K::Text},
      {"all_ajto", 808, 9, K::Text},
      {"lev_irsz", 817, 5, K::Text},
      {"lev_varos", 822, 26, K::Text},
      {"lev_utca", 848, 26, K::Text},
      {"lev_jell", 876, 4, K::Int32},
      {"lev_hazsz", 880, 9, K::Text},
      {"lev_epul", 889, 9, K::Text},
      {"lev_lh", 898, 9, K::Text},
      {"lev_em", 907, 9, K::Text},
      {"lev_ajto", 916, 9, K::Text},
      {"th_irsz", 925, 5, K::Text},
      {"th_varos", 930, 26, K::Text},
      {"th_utca", 956, 26, K::Text},
      {"th_jell", 984, 4, K::Int32},
      {"th_hazsz", 988, 9, K::Text},
      {"th_epul", 997, 9, K::Text},
      {"th_lh", 1006, 9, K::Text},
      {"th_em", 1015, 9, K::Text},
      {"th_ajto", 1024, 9, K::Text},
      {"telefon", 1033, 16, K::Text},
      {"mobil", 1049, 16, K::Text},
      {"szigszam", 1065, 21, K::Text},
      {"szigfajta", 1088, 4, K::Int32},
      {"adozasmod", 1092, 4, K::Int32},
      {"betegszaz", 1096, 8, K::Real},
      {"tappenzszaz", 1104, 8, K::Real},
      {"orvFelulv", 1112, 11, K::Text},
      {"csokkszaz", 1128, 8, K::Real},
      {"isk_vegz", 1136, 4, K::Int32},
  });
  // A fifth value is a repeat count, and entry i lies at offset + i * width: the third gyns is at
  // 318 + 2 * 11 = 340. Ten names of 31 bytes fill 8 to 317, just up to gyns. Bytes 850 to 891 and
  // 936 to 1127 belong to no field but still count in the record length.
  kit::CheckFieldTable("DOLGSZABtype", 1128, {
      {"ssz", 0, 4, K::Int32},
      {"gynv", 8, 31, K::Text, 10},
      {"gyns", 318, 11, K::Text, 10},
      {"jogosult", 428, 1, K::Flag, 10},
      {"mert", 440, 8, K::Real, 10},
      {"igkezd", 520, 11, K::Text, 10},
      {"igvege", 630, 11, K::Text, 10},
      {"gyadoazon", 740, 11, K::Text, 10},
      {"nyito", 892, 4, K::Int32},
      {"alapszab", 896, 4, K::Int32},
      {"kieg", 900, 4, K::Int32},
      {"GYkieg", 904, 4, K::Int32},
      {"megoszt", 908, 4, K::Int32},
      {"hozBetsz", 912, 4, K::Int32},
      {"megvaltott", 916, 4, K::Int32},
      {"kivettszab", 920, 4, K::Int32},
      {"alapOra", 924, 4, K::Int32},
      {"kiegOra", 928, 4, K::Int32},
      {"kivettOra", 932, 4, K::Int32},
  });
  // Text only, so nothing needs aligning and the widths add up exactly: 9 + 61 + 9 + 61 = 140.
  kit::CheckFieldTable("FEORtype", 140, {
      {"regikod", 0, 9, K::Text},
      {"reginev", 9, 61, K::Text},
      {"ujkod", 70, 9, K::Text},
      {"ujnev", 79, 61, K::Text},
  });
  // azon ends at 25 and jelleg starts at 28; byte 25 of that gap is the one probed by
  // DefaultsDropWhatTheBufferHeldBefore. Flag and Byte are both one byte wide but different kinds,
  // so swapping them fails even though no offset moves.
  kit::CheckFieldTable("JVtype", 408, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"aktiv", 8, 1, K::Flag},
      {"azon", 9, 16, K::Text},
      {"jelleg", 28, 4, K::Int32},
      {"jvfajt", 32, 4, K::Int32},
      {"belep", 36, 11, K::Text},
      {"kilep", 47, 11, K::Text},
      {"JVkezd", 58, 11, K::Text},
      {"JVvege", 69, 11, K::Text},
      {"spkezd", 80, 11, K::Text},
      {"spvege", 91, 11, K::Text},
      {"ures10", 104, 8, K::Real},
      {"tavdij", 112, 8, K::Real},
      {"j_teny", 120, 4, K::Int32},
      {"j_alap", 128, 8, K::Real},
      {"mszmod", 136, 61, K::Text},
      {"kulf_biz", 200, 4, K::Int32},
      {"SpecAlapBekeres", 204, 1, K::Byte},
      {"csalkedv", 205, 1, K::Byte},
      {"EvesEHO", 208, 8, K::Real},
      {"banktilt", 216, 1, K::Flag},
      {"STARTalap", 224, 8, K::Real},
      {"TanSzerzFajta", 232, 4, K::Int32},
      {"JarFizASZ", 236, 21, K::Text},
      {"JarFizNev", 257, 61, K::Text},
      {"SzakkTilt", 318, 1, K::Flag},
      {"uresT", 319, 1, K::Flag},
      {"tobbesJV", 320, 1, K::Byte},
      {"ehfajta", 321, 1, K::Byte},
      {"ures4_2", 322, 1, K::Byte},
      {"ures4_3", 323, 1, K::Byte},
      {"ures4_4", 324, 1, K::Byte},
      {"ures4_5", 325, 1, K::Byte},
      {"ures4_6", 326, 1, K::Byte},
      {"ures4_7", 327, 1, K::Byte},
      {"ures2", 328, 12, K::Bytes},
      {"EKHOhatar", 340, 4, K::Int32},
      {"ehosszeg", 344, 8, K::Real},
      {"voltSzochoKedvTiltasa", 352, 1, K::Flag},
      {"ures3", 356, 4, K::Int32},
      {"ures5", 360, 4, K::Int32},
      {"ures6", 368, 8, K::Real},
      {"ures7", 376, 8, K::Real},
      {"ures8", 384, 21, K::Text},
  });
  // Bytes 240 to 255 and 267 to 279 have no field. Dropping them would move TamKezd or shorten the
  // record, and files already written could no longer be read.
  kit::CheckFieldTable("JVMtype", 280, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"JVMssz", 8, 4, K::Int32},
      {"egyediSsz", 12, 4, K::Int32},
      {"JVMkezd", 16, 11, K::Text},
      {"JVMvege", 27, 11, K::Text},
      {"fmod", 40, 4, K::Int32},
      {"FEOR", 44, 9, K::Text},
      {"munkakor", 53, 81, K::Text},
      {"korkedv", 136, 8, K::Real},
      {"vegzIgeny", 144, 4, K::Int32},
      {"mhirsz", 148, 5, K::Text},
      {"mhnev", 153, 31, K::Text},
      {"mido", 184, 4, K::Int32},
      {"mkeret", 188, 4, K::Int32},
      {"mkido", 192, 4, K::Int32},
      {"mkszam", 196, 4, K::Int32},
      {"mkkezd", 200, 4, K::Int32},
      {"napiora", 208, 8, K::Real},
      {"hetiora", 216, 8, K::Real},
      {"bermod", 224, 4, K::Int32},
      {"ktsghely", 228, 11, K::Text},
      {"TamNFA", 239, 1, K::Byte},
      {"TamKezd", 256, 11, K::Text},
  });
  // There is no 8-byte number here, so the length need only be a multiple of 4. The last date ends
  // at 258, leaving 34 bytes without a field.
  kit::CheckFieldTable("TFtype", 292, {
      {"ssz", 0, 4, K::Int32},
      {"adoszam", 4, 21, K::Text},
      {"adoazon", 25, 11, K::Text},
      {"nev", 36, 41, K::Text},
      {"irsz", 77, 9, K::Text},
      {"varos", 86, 41, K::Text},
      {"utca", 127, 26, K::Text},
      {"jell", 156, 4, K::Int32},
      {"hazsz", 160, 9, K::Text},
      {"epul", 169, 9, K::Text},
      {"lh", 178, 9, K::Text},
      {"em", 187, 9, K::Text},
      {"ajto", 196, 9, K::Text},
      {"kezd", 205, 11, K::Text},
      {"vege", 216, 11, K::Text},
      {"lakohely", 227, 1, K::Flag},
      {"dolgozo", 228, 4, K::Int32},
      {"jogviszony", 232, 4, K::Int32},
      {"uresDatum1", 236, 11, K::Text},
      {"uresDatum2", 247, 11, K::Text},
  });
  // ures2 is a raw block of 16 bytes from 344 to 359, which brings jovkieg to 360. devtip has room
  // for exactly three characters after its length byte, as in "HUF".
  kit::CheckFieldTable("JRtype", 400, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"JVMssz", 8, 4, K::Int32},
      {"hanyadik", 12, 4, K::Int32},
      {"alapjc", 16, 1, K::Flag},
      {"kod", 17, 9, K::Text},
      {"nev", 26, 51, K::Text},
      {"jovtip", 80, 4, K::Int32},
      {"szkeres", 84, 1, K::Flag},
      {"noveli", 85, 1, K::Flag},
      {"mibol", 88, 4, K::Int32},
      {"szamol", 92, 4, K::Int32},
      {"foglalk", 96, 1, K::Flag},
      {"ajogc", 97, 9, K::Text},
      {"ajszaz", 112, 8, K::Real},
      {"erteke", 120, 8, K::Real},
      {"sz_alap", 128, 8, K::Real},
      {"szorzo", 136, 8, K::Real},
      {"sz_ert", 144, 8, K::Real},
      {"ktsg_sz", 152, 8, K::Real},
      {"ktsg_ft", 160, 8, K::Real},
      {"ktsgtip", 168, 4, K::Int32},
      {"egyseg", 172, 4, K::Int32},
      {"hmin", 176, 8, K::Real},
      {"hmax", 184, 8, K::Real},
      {"emax", 192, 8, K::Real},
      {"betsbol", 200, 1, K::Flag},
      {"tappbol", 201, 1, K::Flag},
      {"TBalap", 208, 8, K::Real},
      {"Koralap", 216, 8, K::Real},
      {"NYJalap", 224, 8, K::Real},
      {"EGBalap", 232, 8, K::Real},
      {"SZJAalp", 240, 8, K::Real},
      {"idkezd", 248, 11, K::Text},
      {"idvege", 259, 11, K::Text},
      {"idegennev", 270, 65, K::Text},
      {"dev_ert", 336, 8, K::Real},
      {"ures2", 344, 16, K::Bytes},
      {"jovkieg", 360, 8, K::Real},
      {"devtip", 368, 4, K::Text},
      {"ktsg_alapokbol_is", 372, 1, K::Byte},
      {"ehoJel", 373, 1, K::Byte},
      {"ures6", 374, 1, K::Byte},
      {"ures7", 375, 1, K::Byte},
      {"ures8", 376, 8, K::Real},
      {"ures9", 384, 8, K::Real},
      {"ures10", 392, 4, K::Int32},
  });
  // Six columns stored as parallel arrays, not as six groups: all the keplet texts come first,
  // then all the atsor texts. The sixth keplet is at 76 + 5 * 201 = 1081 and ends at 1282, where
  // atsor begins. Two bytes after XLSosz complete 1712.
  kit::CheckFieldTable("TABLADEFtype", 1712, {
      {"kod", 0, 9, K::Text},
      {"nev", 9, 61, K::Text},
      {"enged", 70, 1, K::Flag, 6},
      {"keplet", 76, 201, K::Text, 6},
      {"atsor", 1282, 9, K::Text, 6},
      {"szures", 1336, 41, K::Text, 6},
      {"XLSlap", 1584, 4, K::Int32, 6},
      {"ures", 1608, 11, K::Text, 6},
      {"XLSsor", 1674, 3, K::Text, 6},
      {"XLSosz", 1692, 3, K::Text, 6},
  });
  // The six ertek values fill 80 to 127 and the six flags 128 to 133; two more bytes round the
  // record up to 136.
  kit::CheckFieldTable("ADATLAPtype", 136, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"kod", 8, 9, K::Text},
      {"nev", 17, 61, K::Text},
      {"ertek", 80, 8, K::Real, 6},
      {"enged", 128, 1, K::Flag, 6},
  });
  // fixft and szaz are 4-byte singles, unlike the 8-byte reals in the other tables. Reading them
  // as reals would run szaz into ures1. Fields end at 180, and the remaining 68 bytes count only
  // towards the length.
  kit::CheckFieldTable("DBtype", 248, {
      {"ssz", 0, 4, K::Int32},
      {"szla", 4, 27, K::Text},
      {"bnev", 31, 37, K::Text},
      {"bcim", 68, 37, K::Text},
      {"IBAN", 105, 35, K::Text},
      {"dev", 140, 4, K::Text},
      {"kezd", 144, 11, K::Text},
      {"vege", 155, 11, K::Text},
      {"fixft", 168, 4, K::Single},
      {"szaz", 172, 4, K::Single},
      {"ures1", 176, 4, K::Int32},
  });
  // aktiv sits at 367, directly after megj (316 + 51); it is the one byte that the TARTKOT
  // defaults set. Bytes 368 to 471 have no field.
  kit::CheckFieldTable("TKtype", 472, {
      {"ssz", 0, 4, K::Int32},
      {"hatsz", 4, 21, K::Text},
      {"kelte", 25, 11, K::Text},
      {"ossz", 40, 8, K::Real},
      {"hmin", 48, 8, K::Real},
      {"hszaz", 56, 8, K::Real},
      {"fajta", 64, 4, K::Int32},
      {"hatra", 72, 8, K::Real},
      {"kedvn", 80, 41, K::Text},
      {"kirsz", 121, 5, K::Text},
      {"kcim", 126, 41, K::Text},
      {"banksz", 167, 27, K::Text},
      {"IBAN", 194, 35, K::Text},
      {"bankn", 229, 41, K::Text},
      {"birsz", 270, 5, K::Text},
      {"bcim", 275, 41, K::Text},
      {"megj", 316, 51, K::Text},
      {"aktiv", 367, 1, K::Flag},
  });
  // Repeats the payee fields of TKtype at other offsets: banksz is at 177 here and at 167 there.
  // The two records therefore cannot stand in for each other as bytes.
  kit::CheckFieldTable("TKBtype", 416, {
      {"ssz", 0, 4, K::Int32},
      {"bssz", 4, 4, K::Int32},
      {"jvssz", 8, 4, K::Int32},
      {"hanyadik", 12, 4, K::Int32},
      {"hatsz", 16, 21, K::Text},
      {"nemcs", 37, 1, K::Flag},
      {"megn", 38, 51, K::Text},
      {"kedvn", 90, 41, K::Text},
      {"kirsz", 131, 5, K::Text},
      {"kcim", 136, 41, K::Text},
      {"banksz", 177, 27, K::Text},
      {"IBAN", 204, 35, K::Text},
      {"bankn", 239, 41, K::Text},
      {"birsz", 280, 5, K::Text},
      {"bcim", 285, 41, K::Text},
      {"ev", 328, 4, K::Int32},
      {"ho", 332, 4, K::Int32},
      {"szaz", 336, 8, K::Real},
      {"fixft", 344, 8, K::Real},
      {"osszeg", 352, 8, K::Real},
  });
  // The pension-fund and health-fund memberships share one layout.
  const std::vector<kit::FieldRow> tagsag = {
      {"ssz", 0, 4, K::Int32},
      {"jelleg", 4, 4, K::Int32},
      {"kod", 8, 5, K::Text},
      {"nev", 13, 61, K::Text},
      {"nysz", 74, 31, K::Text},
      {"kezd", 105, 11, K::Text},
      {"vege", 116, 11, K::Text},
      {"jarsz", 128, 8, K::Real},
      {"djarsz", 136, 8, K::Real},
      {"djarft", 144, 8, K::Real},
      {"mjarsz", 152, 8, K::Real},
      {"mjarft", 160, 8, K::Real},
  };
  // Both types are checked against the same rows, so a change made to just one of them fails here.
  kit::CheckFieldTable("NYPtype", 184, tagsag);
  kit::CheckFieldTable("EGPtype", 184, tagsag);
  // The first four bytes, 13 to 19 and everything from 88 on have no field; kod starts at 4, not
  // at 0.
  kit::CheckFieldTable("MSZAMOKtype", 192, {
      {"kod", 4, 9, K::Text},
      {"nev", 20, 41, K::Text},
      {"banksz", 61, 27, K::Text},
  });
  // kod ends at 17 and arany, an 8-byte real, waits until 24.
  kit::CheckFieldTable("MSZHtype", 32, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"kod", 8, 9, K::Text},
      {"arany", 24, 8, K::Real},
  });
}

namespace {
template <class R>
std::vector<uint8_t> Bytes(const R& r) {
  // Copied into a vector so that records of different lengths can share one result type and be
  // compared with an Image.
  auto b = r.ToBytes();
  return {b.begin(), b.end()};
}
// The blank date: a length byte of 10 and ten characters, which fills an 11-byte date field
// completely.
const std::vector<uint8_t> kUres = TextBytes("    .  .  ");
}  // namespace

class MasterdataDefaultsTest : public kit::TestEnv {};

// Each defaults routine, byte for byte against the record image it must produce: the listed
// bytes, and zero everywhere else.
TEST_F(MasterdataDefaultsTest, DefaultRecordsHoldExactlyTheirNonZeroDefaults) {
  // The year comes first because EvesParameterek2015 looks at it. The sickness percentages of 70
  // and 60 and the 2015.01.01 start date expected below depend on these two lines.
  AdatEv = "2015";
  EvesParameterek2015();
  // Thirty blank dates: gyns, igkezd and igvege for ten children, 11 bytes apart. The last one
  // starts at 630 + 99 = 729. gyadoazon at 740 gets no default and stays zero.
  std::vector<Piece> szab;
  for (int i = 0; i < 10; ++i)
    for (int base : {318, 520, 630}) szab.push_back({base + 11 * i, kUres});
  // make runs one defaults routine on its shared buffer and returns the bytes. Offsets in expected
  // are those of the field tables: in JR, 136 is szorzo, 248 and 259 are the dates and 368 is
  // devtip; in JOGVISZ, 8 is aktiv and 112 is tavdij.
  struct Case {
    const char* name;
    std::function<std::vector<uint8_t>()> make;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"JR", [] { JRalapertek(); return Bytes(JRrek); },
       Image(400, {{136, RealBytes(1.0)}, {248, kUres}, {259, kUres}, {368, TextBytes("HUF")}})},
      {"TARTKOT", [] { TARTKOTalapertek(); return Bytes(TARTKOTrek); }, Image(472, {{367, {1}}})},
      {"TKB", [] { TKBalapertek(); return Bytes(TKBrek); }, Image(416, {})},
      {"DOLGOZOK", [] { DOLGOZOKalapertek(); return Bytes(DOLGOZOKrek); },
       Image(1144, {{1096, RealBytes(70.0)}, {1104, RealBytes(60.0)}})},
      {"DOLGSZAB", [] { DOLGSZABalapertek(); return Bytes(DOLGSZABrek); }, Image(1128, szab)},
      {"JOGVISZ", [] { JOGVISZalapertek(); return Bytes(JOGVISZrek); },
       Image(408, {{8, {1}},
                   {9, TextBytes("0-00-000000-000")},
                   {36, kUres}, {47, kUres}, {58, kUres}, {69, kUres}, {80, kUres}, {91, kUres},
                   {112, RealBytes(100.0)},
                   {319, {1}}})},
      {"JOGVMUNK", [] { JOGVMUNKalapertek(); return Bytes(JOGVMUNKrek); },
       Image(280, {{16, kUres}, {27, kUres}, {200, I32Bytes(1)}})},
      {"DOLGBANK", [] { DOLGBANKalapertek(); return Bytes(DOLGBANKrek); },
       Image(248, {{4, TextBytes("        -        -        ")},
                   {140, TextBytes("HUF")},
                   {144, TextBytes("2015.01.01")},
                   {155, kUres},
                   {176, I32Bytes(1)}})},
      {"DOLGNYP", [] { DOLGNYPalapertek(); return Bytes(DOLGNYPrek); }, Image(184, {{105, kUres}, {116, kUres}})},
      {"DOLGEGP", [] { DOLGEGPalapertek(); return Bytes(DOLGEGPrek); }, Image(184, {{105, kUres}, {116, kUres}})},
      {"TOBBESFOGL", [] { TOBBESFOGLalapertek(); return Bytes(TOBBESFOGLrek); },
       Image(292, {{205, kUres}, {216, kUres}, {236, kUres}, {247, kUres}})},
      {"MSZAMOK", [] { MSZAMOKalapertek(); return Bytes(MSZAMOKrek); }, Image(192, {})},
      {"MSZH", [] { MSZHalapertek(); return Bytes(MSZHrek); }, Image(32, {})},
      {"TABLADEF", [] { TABLADEFalapertek(); return Bytes(TABLADEFrek); },
       Image(1712, {{1584, I32Bytes(1)}, {1588, I32Bytes(1)}, {1592, I32Bytes(1)}, {1596, I32Bytes(1)},
                    {1600, I32Bytes(1)}, {1604, I32Bytes(1)}})},
  };
  // The routines run here, not while the table is built, so the case name is already in the trace
  // when one fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.make(), c.expected);
  }
}

TEST_F(MasterdataDefaultsTest, DefaultsFollowTheDataYearAndItsStatutoryAmounts) {
  // Set before the parameters are loaded, since the year decides whether any amounts are filled
  // in.
  AdatEv = "2016";
  EvesParameterek2015();  // not a year the program knows: amounts stay zero
  DOLGOZOKalapertek();
  // The same field is 70 for 2015, so the default is taken from the yearly amounts and is not a
  // constant in the routine.
  EXPECT_EQ(DOLGOZOKrek.betegszaz, 0.0);
  EXPECT_EQ(DOLGOZOKrek.tappenzszaz, 0.0);
  DOLGBANKalapertek();
  // The start date is put together from AdatEv alone and works even for a year without amounts.
  EXPECT_EQ(DOLGBANKrek.kezd, "2016.01.01");
}

// A defaults routine replaces the whole buffer, including bytes kept from an earlier read.
TEST_F(MasterdataDefaultsTest, DefaultsDropWhatTheBufferHeldBefore) {
  // A record keeps its raw bytes beside the decoded fields. Both are spoiled here, since resetting
  // only the fields would leave EE in the gaps and write it back to the file.
  JOGVISZrek.raw.fill(0xEE);
  JOGVISZrek.jelleg = 5;
  JOGVISZalapertek();
  EXPECT_EQ(JOGVISZrek.jelleg, 0);
  // Bytes 25 to 27 belong to no field, so only a reset of the raw bytes can clear them.
  EXPECT_EQ(Bytes(JOGVISZrek)[25], 0);  // an alignment gap
}

TEST_F(MasterdataDefaultsTest, SinglePrecisionAmountsOfABankAccount) {
  DBtype r;
  // 16777217 is 2^24 + 1, the first whole number a single cannot hold. It lies halfway between two
  // singles and goes to the even one, 16777216.
  r.fixft = 16777217.0f;  // beyond the exact range: stored as the nearest single
  r.szaz = 33.33f;
  auto b = Bytes(r);
  EXPECT_EQ(rec::GetSingle(&b[168]), 16777216.0f);
  // 33.33 has no exact binary form, so this comparison allows a few units in the last place; the
  // whole number above is compared exactly.
  EXPECT_FLOAT_EQ(rec::GetSingle(&b[172]), 33.33f);
}

class MasterdataFilesTest : public kit::TestEnv {};

TEST_F(MasterdataFilesTest, OpenersOpenTheAssignedPathCreatingItEmpty) {
  // Comes before the table because the paths in it are worked out as the table is built.
  MakeCompany();
  // An opener takes no argument and works on its own shared file object, so f and nyitas in a row
  // must belong together.
  struct Case {
    RecordFile* f;
    void (*nyitas)();
    std::string path;
  } cases[] = {
      {&JOGVISZfile, JOGVISZnyitas, EvFajl("JOGVISZ.DTA")},
      {&TARTKOTBONTASfile, TARTKOTBONTASnyitas, CegFajl("TARTKOTBONTAS.DTA")},
      {&TKBAfile, TKBAnyitas, CegFajl("TKBA2015.DTA")},
      {&JRMUNKAfile, JRMUNKAnyitas, PFajl("JRMUNKA.DTA")},
      {&TOBBESFOGLfile, TOBBESFOGLnyitas, EvFajl("TOBBESFOGL_DOLG.DTA")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The path has to be assigned before the opener runs, as the opener is not told which file to
    // use.
    c.f->Assign(c.path);
    c.nyitas();
    EXPECT_TRUE(c.f->IsOpen());
    // End of file straight after opening means the new file holds no records.
    EXPECT_TRUE(c.f->Eof());
    // Closed so that the length can be taken from disk, and so that TKBAfile can be opened again
    // below.
    c.f->Close();
    EXPECT_EQ(kit::FileLength(c.path), 0);
  }
  // The buffer shared by the split files writes records of their size into either.
  TKBalapertek();
  // Sets the defaults first, since they replace the whole buffer and would wipe a bssz set
  // earlier.
  TKBrek.bssz = 3;
  // Still has the path assigned in the loop.
  TKBAfile.Open();
  TKBAfile.Write(TKBrek);
  TKBAfile.Close();
  // One write gives one record of 416 bytes, the length in the TKBtype table.
  EXPECT_EQ(kit::FileLength(CegFajl("TKBA2015.DTA")), 416);
}
