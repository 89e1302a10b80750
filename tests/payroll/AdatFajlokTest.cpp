/*
 * Pins down the byte layout of the payroll records BJtype, HMIDtype and TKMtype, and the behaviour
 * of the routines that reset, open and swap them. The layout is checked from two sides: by tables
 * of offsets and widths, and by encoding records with known values and reading the bytes at fixed
 * positions. The reset tests load a nonzero pattern into a global record buffer, run the reset
 * routine and compare the encoded bytes. The file tests start from a company made by their fixture
 * and give each global file object its path before the opener runs, because the openers take no
 * argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "core/files/Record.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"
#include "payroll/AdatFajlok.h"

namespace {
// Record bytes without a zero byte, so that whatever a routine leaves or clears shows.
std::vector<uint8_t> Pattern(int size) {
  std::vector<uint8_t> b(static_cast<size_t>(size));
  // The remainder is 0 to 254, so adding 1 gives 1 to 255 and never zero: byte 0 is 12, byte 1 is
  // 49, byte 7 is 16. As 37 and 255 share no divisor, values repeat only after 255 bytes, so data
  // shifted by a few bytes shows too.
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(1 + (i * 37 + 11) % 255);
  return b;
}
}  // namespace

// The tests below build buffers of 672 and 1824 bytes and pass FromBytes a bare pointer without a
// length. A record that changed size must stop the build here rather than be decoded from a buffer
// of the wrong length.
static_assert(BJtype::kSize == 672 && HMIDtype::kSize == 1824 && TKMtype::kSize == 56);

// Every record type linked into this program: fields fit without overlap, and decoding then
// encoding keeps every value and every byte the program did not change.
TEST(PayrollRecords, LayoutsFitWithoutOverlap) { kit::CheckRegisteredLayouts(); }
TEST(PayrollRecords, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

// Every field of every record type of these files: name, offset, width and kind, as the file
// formats fix them. A field moved by a byte, widened, retyped, added or dropped fails here.
TEST(PayrollRecords, FieldTablesOfEveryRecordType) {
  using K = rec::Kind;
  // Each row gives name, offset, width and kind. A text's width includes its length byte, so 11
  // holds ten characters. Offsets may leave gaps: szam_mod takes byte 40 alone and kifizj starts
  // at 48.
  kit::CheckFieldTable("BJtype", 672, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"JVMssz", 8, 4, K::Int32},
      {"hanyadik", 12, 4, K::Int32},
      {"modszer", 16, 4, K::Int32},
      {"EredetiBrut", 24, 8, K::Real},
      {"brutto", 32, 8, K::Real},
      {"szam_mod", 40, 1, K::Byte},
      {"kifizj", 48, 8, K::Real},
      {"betegsz", 56, 8, K::Real},
      {"tappenz", 64, 8, K::Real},
      {"csaltam", 72, 8, K::Real},
      {"ledolgoz", 80, 8, K::Real},
      {"tavoldij", 88, 8, K::Real},
      {"atlagker", 96, 8, K::Real},
      {"TBalap", 104, 8, K::Real},
      {"szocado", 112, 8, K::Real},
      {"jogosult", 120, 1, K::Flag},
      {"KedvAlap", 128, 8, K::Real},
      {"regiszocadokedv", 136, 8, K::Real},
      {"jarkiegA", 144, 8, K::Real},
      {"EKHOalap", 152, 8, K::Real},
      {"anyugdd", 160, 8, K::Real},
      {"aegbiztd", 168, 8, K::Real},
      {"nyugdd", 176, 8, K::Real},
      {"egbiztd", 184, 8, K::Real},
      {"MNYP", 192, 8, K::Real},
      {"adoalap", 200, 8, K::Real},
      {"ktsg_ft", 208, 8, K::Real},
      {"rendszeres", 216, 8, K::Real},
      {"nem_rendsz", 224, 8, K::Real},
      {"kifizal", 232, 8, K::Real},
      {"szjam", 240, 8, K::Real},
      {"szjak", 248, 8, K::Real},
      {"szjakem", 256, 8, K::Real},
      {"szjakek", 264, 8, K::Real},
      {"CafjEHO27", 272, 8, K::Real},
      {"MEPJD", 280, 8, K::Real},
      {"CafjSZJA", 288, 8, K::Real},
      {"CafjEHO10", 296, 8, K::Real},
      {"euszolg", 304, 8, K::Real},
      {"nettohoz", 312, 8, K::Real},
      {"CafKedvA", 320, 8, K::Real},
      {"CafAlap", 328, 8, K::Real},
      {"LevEHOalap", 336, 8, K::Real},
      {"LevontEHO", 344, 8, K::Real},
      {"UtanaEHOalap", 352, 8, K::Real},
      {"UtanaEHO", 360, 8, K::Real},
      {"Szakk", 368, 8, K::Real},
      {"Rehab", 376, 8, K::Real},
      {"egyeble", 384, 8, K::Real},
      {"ST1alap", 392, 8, K::Real},
      {"ST2alap", 400, 8, K::Real},
      {"sajatNyAlap", 408, 8, K::Real},
      {"csalkedvjar_a", 416, 8, K::Real},
      {"csalkedvjar_o", 424, 8, K::Real},
      {"csalkedvjar_t", 432, 8, K::Real},
      {"cskj_tegb", 440, 8, K::Real},
      {"cskj_pegb", 448, 8, K::Real},
      {"cskj_nyj", 456, 8, K::Real},
      {"csalkedv", 464, 8, K::Real},
      {"efjell", 472, 4, K::Int32},
      {"efkezd", 476, 3, K::Text},
      {"efvege", 479, 3, K::Text},
      {"kozteher", 488, 8, K::Real},
      {"kifizdat", 496, 11, K::Text},
      {"rogzido", 507, 21, K::Text},
      {"torlido", 528, 21, K::Text},
      {"rogzito", 552, 4, K::Int32},
      {"rogznev", 556, 31, K::Text},
      {"zdatum", 587, 11, K::Text},
      {"RehabKedvAlap", 600, 8, K::Real},
      {"alapminimum", 608, 11, K::Text},
      {"letiltasKezi", 619, 1, K::Byte},
      {"torlesSzam", 620, 4, K::Int32},
      {"EgyebSzochoKedv", 624, 8, K::Real},
      {"EKHOtavol", 632, 8, K::Real},
      {"SzakkAlapja", 640, 8, K::Real},
      {"sajatEgAlap", 648, 8, K::Real},
      {"sajatTBalap", 656, 8, K::Real},
      {"EHkedv", 664, 8, K::Real},
  });
  // A repeated field adds its count and the distance between its elements. The 42 day cells of 8
  // bytes run from 24 to 360, the 42 hour blocks of 32 bytes from 360 to 1704, and the 30 counters
  // of 4 bytes end at 1824, the record size. In an hour block ora and telj fill the first 16
  // bytes; the other 16 belong to no field.
  kit::CheckFieldTable("HMIDtype", 1824, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"JVMssz", 8, 4, K::Int32},
      {"hanyadik", 12, 4, K::Int32},
      {"munkanap", 16, 4, K::Int32},
      {"ures1", 20, 4, K::Int32},
      {"nap", 24, 4, K::Int32, 42, 8},
      {"tipus", 28, 4, K::Int32, 42, 8},
      {"ora", 360, 8, K::Real, 42, 32},
      {"telj", 368, 8, K::Real, 42, 32},
      {"napszamlalo", 1704, 4, K::Int32, 30},
  });
  kit::CheckFieldTable("TKMtype", 56, {
      {"ssz", 0, 4, K::Int32},
      {"ev", 4, 4, K::Int32},
      {"ho", 8, 4, K::Int32},
      {"hatsz", 12, 21, K::Text},
      {"hatrabol", 33, 1, K::Byte},
      {"osszeg", 40, 8, K::Real},
      {"jvssz", 48, 4, K::Int32},
      {"hanyadik", 52, 4, K::Int32},
  });
}

// Uses literal offsets instead of the field tables, so an encoder that put a value elsewhere fails
// even if its own decoder would read it back correctly.
TEST(PayrollRecords, FieldsSitWhereOtherProgramsReadThem) {
  BJtype bj;
  bj.szam_mod = 9;
  bj.jogosult = true;
  bj.alapminimum = "2015.01.31";
  bj.EHkedv = 5000;
  auto b = bj.ToBytes();
  EXPECT_EQ(b[40], 9);                         // szam_mod: a single byte
  EXPECT_EQ(b[120], 1);                        // jogosult
  EXPECT_EQ(b[608], 10);                       // alapminimum: a text of 10
  EXPECT_EQ(std::string(b.begin() + 609, b.begin() + 619), "2015.01.31");
  EXPECT_EQ(rec::GetReal(&b[664]), 5000.0);    // EHkedv: the last field

  HMIDtype h;
  // Array indexes start at 0 and cells at 1. The first and last elements prove both the start and
  // the step: tipus[41] lands at 24 + 8 * 41 + 4 = 356, the last four bytes before the hour
  // blocks, and napszamlalo[29] at 1820, the last four of the record.
  h.nap[0] = 1;          // cell 1
  h.tipus[41] = 9;       // cell 42
  h.ora[6] = 8.0;        // hour block of cell 7
  h.telj[6] = 110.0;
  h.napszamlalo[29] = 3;
  auto m = h.ToBytes();
  EXPECT_EQ(rec::GetI32(&m[24]), 1);
  EXPECT_EQ(rec::GetI32(&m[24 + 8 * 41 + 4]), 9);
  EXPECT_EQ(rec::GetReal(&m[360 + 32 * 6]), 8.0);
  EXPECT_EQ(rec::GetReal(&m[360 + 32 * 6 + 8]), 110.0);
  EXPECT_EQ(rec::GetI32(&m[1704 + 4 * 29]), 3);

  TKMtype t;
  t.hatsz = "12.Pk.123/2015";
  // The negative amount shows that the sign survives encoding. The text is 14 characters long, so
  // byte 12 holds 14 and the characters begin at byte 13.
  t.osszeg = -250;
  t.hanyadik = 2;
  auto k = t.ToBytes();
  EXPECT_EQ(k[12], 14);
  EXPECT_EQ(k[13], '1');
  EXPECT_EQ(rec::GetReal(&k[40]), -250.0);
  EXPECT_EQ(rec::GetI32(&k[52]), 2);
}

// The default result record: "00" in both simplified-employment day texts, blank dates in the
// pay-out date, the closing date and the spare area; every other byte zero. Both buffers get
// it, whatever they held before.
TEST(PayrollRecords, DefaultResultRecordByteForByte) {
  const auto blank = kit::TextBytes("    .  .  ");
  const auto expected = kit::Image(672, {{476, kit::TextBytes("00")},  // efkezd
                                         {479, kit::TextBytes("00")},  // efvege
                                         {496, blank},                 // kifizdat
                                         {587, blank},                 // zdatum
                                         {608, blank}});               // alapminimum

  struct Case {
    const char* name;
    // A reference, so that the reset routine and the checks work on the same global buffer; a copy
    // would never show what the routine did.
    BJtype& buffer;
    void (*alapertek)();
  };
  for (const Case& c : {Case{"BERJ", BERJrek, BERJalapertek}, Case{"BERJ2", BERJ2rek, BERJ2alapertek}}) {
    SCOPED_TRACE(c.name);
    // Filling the buffer first makes the result independent of earlier tests, and any byte the
    // routine fails to reset keeps a nonzero value.
    auto dirty = Pattern(672);
    c.buffer.FromBytes(dirty.data());
    c.alapertek();
    auto out = c.buffer.ToBytes();
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.end()), expected);
  }
}

// Clearing the working-time record zeroes the header, the day cells and the counters and leaves
// the hour blocks (hours, performance and their reserved bytes) as the buffer held them.
TEST(PayrollRecords, ClearingWorkingTimeKeepsTheHourBlocks) {
  auto dirty = Pattern(1824);
  HMIDrek.FromBytes(dirty.data());
  HMIDalapertek();
  auto out = HMIDrek.ToBytes();
  for (size_t i = 0; i < out.size(); ++i) {
    // Bytes 360 to 1703 must equal the pattern, including those that no field names, so decoding
    // and encoding have to carry them through as well.
    bool hourBlock = i >= 360 && i < 1704;
    EXPECT_EQ(out[i], hourBlock ? dirty[i] : 0) << "byte " << i;
  }
}

class PayrollFiles : public kit::TestEnv {
 protected:
  // The base set-up has to come first; the company is then made within the environment it
  // prepared.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
};

TEST_F(PayrollFiles, OpenersCreateAMissingFileEmptyAndOpenIt) {
  struct Case {
    const char* name;
    RecordFile& file;
    std::string path;
    void (*nyitas)();
  };
  for (const Case& c : {Case{"TARTKOTMOZG", TARTKOTMOZGfile, CegFajl("TARTKOTMOZG.DTA"), TARTKOTMOZGnyitas},
                        Case{"BERJ", BERJfile, EvFajl("BERJ03.DTA"), BERJnyitas},
                        Case{"HMID", HMIDfile, EvFajl("HMID03.DTA"), HMIDnyitas}}) {
    SCOPED_TRACE(c.name);
    c.file.Assign(c.path);
    // The file does not exist yet. Afterwards it must be open and at its end, with IOEredmeny at
    // 0, so the initial absence may not linger as an error. The length is read from disk only
    // after closing.
    c.nyitas();
    EXPECT_TRUE(c.file.IsOpen());
    EXPECT_TRUE(c.file.Eof());
    EXPECT_EQ(IOEredmeny, 0);
    c.file.Close();
    EXPECT_EQ(kit::FileLength(c.path), 0);
  }
}

TEST_F(PayrollFiles, SwapOfResultRecordsInPlace) {
  std::vector<uint8_t> file;
  for (int i = 0; i < 3; ++i) {
    auto r = Pattern(672);
    // Only the lowest byte of ssz differs between the three records; the rest of the pattern is
    // identical.
    r[0] = static_cast<uint8_t>(i + 1);  // ssz tells the records apart
    file.insert(file.end(), r.begin(), r.end());
  }
  std::string path = EvFajl("BERJ05.DTA");
  kit::WriteBytes(path, file);

  BERJfile.Assign(path);
  BERJnyitas();
  // Swapping a record with itself must leave the whole file byte for byte as it was.
  BERJcsere(1, 1);
  BERJfile.Close();
  EXPECT_EQ(kit::ReadBytes(path), file);

  BERJnyitas();
  // Record numbers count from 0, so this exchanges the first and the last: the leading bytes 1, 2,
  // 3 become 3, 2, 1, at offsets 0, 672 and 1344.
  BERJcsere(0, 2);
  BERJfile.Close();
  auto swapped = kit::ReadBytes(path);
  ASSERT_EQ(swapped.size(), file.size());
  EXPECT_EQ(swapped[0], 3);
  EXPECT_EQ(swapped[672], 2);
  EXPECT_EQ(swapped[1344], 1);
  // Since the records share their remaining 671 bytes, the first must still match the original
  // there, gaps between fields included.
  EXPECT_TRUE(std::equal(swapped.begin() + 1, swapped.begin() + 672, file.begin() + 1));
}
