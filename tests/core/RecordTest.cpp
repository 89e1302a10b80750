#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"

// Every registered record type of the core: fields fit without overlap, and decoding then encoding
// keeps every value and every byte the program did not change.
TEST(RecordLayouts, FieldsFitTheirRecordWithoutOverlap) { kit::CheckRegisteredLayouts(); }
TEST(RecordLayouts, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

// Every field of every record type of these files: name, offset, width and kind, as the file
// formats fix them. A field moved by a byte, widened, retyped, added or dropped fails here.
TEST(RecordLayouts, FieldTablesOfEveryRecordType) {
  using K = rec::Kind;
  kit::CheckFieldTable("PELTAtype", 235, {
      {"ssz", 0, 4, K::Int32},
      {"cegkod", 4, 4, K::Int32},
      {"nev", 8, 61, K::Text},
      {"orszag", 69, 5, K::Text},
      {"irsz", 74, 9, K::Text},
      {"varos", 83, 41, K::Text},
      {"cim", 124, 41, K::Text},
      {"adosz", 165, 14, K::Text},
      {"konyvt", 179, 21, K::Text},
      {"status", 200, 4, K::Int32},
  });
  kit::CheckFieldTable("SSZCONFtype", 76, {
      {"kovetkezo", 0, 4, K::Int32},
      {"tartalek", 4, 4, K::Int32, 18},
  });
  kit::CheckFieldTable("ULSTtype", 67, {
      {"nev", 0, 31, K::Text},
      {"kezeloSzam", 31, 4, K::Int32},
      {"jelszo", 35, 31, K::Text},
      {"aktiv", 66, 1, K::Flag},
  });
  kit::CheckFieldTable("JLSTtype", 16, {
      {"ceg", 0, 4, K::Int32},
      {"kezelo", 4, 4, K::Int32},
      {"jog", 8, 4, K::Int32},
      {"engedelyezve", 12, 1, K::Flag},
  });
  kit::CheckFieldTable("HNtype", 176, {
      {"kezelo", 0, 4, K::Int32},
      {"kezeloNev", 4, 31, K::Text},
      {"cegkod", 36, 4, K::Int32},
      {"cegNev", 40, 21, K::Text},
      {"cegKonyvt", 61, 21, K::Text},
      {"munkaIdopont", 82, 20, K::Text},
      {"rendszerIdopont", 102, 20, K::Text},
      {"szoveg", 122, 51, K::Text},
  });
  kit::CheckFieldTable("CONFIGtype", 284, {
      {"kifizetohely", 0, 1, K::Flag},
      {"teaor", 1, 11, K::Text},
      {"besor", 12, 1, K::Flag},
      {"netto", 13, 1, K::Flag},
      {"eves", 14, 1, K::Flag},
      {"tavdij", 16, 4, K::Int32},
      {"ures20", 20, 1, K::Flag},
      {"szakkny", 21, 1, K::Flag},
      {"cafszja", 22, 1, K::Flag},
      {"vanszak", 23, 1, K::Flag},
      {"tanmido", 24, 1, K::Flag},
      {"helyNyomt", 25, 1, K::Flag},
      {"sugas", 26, 1, K::Flag},
      {"ures27", 27, 1, K::Flag},
      {"mentve", 28, 1, K::Flag},
      {"tagNemFizetSz", 29, 1, K::Flag},
      {"fizunmod", 32, 4, K::Int32},
      {"tanulonal_szak", 36, 4, K::Int32},
      {"adomod", 40, 4, K::Int32},
      {"kif_nev", 44, 4, K::Int32},
      {"szakkmod", 48, 4, K::Int32},
      {"abevKapcsolo", 52, 4, K::Int32},
      {"specbeall", 56, 4, K::Int32},
      {"kifmod", 60, 4, K::Int32},
      {"bsz44", 64, 4, K::Int32},
      {"midomod", 68, 4, K::Int32},
      {"cegnev", 72, 42, K::Text},
      {"tenylegesSzocho", 114, 1, K::Flag},
      {"mkTaj", 115, 1, K::Flag},
      {"kulszolgegyben", 116, 1, K::Flag},
      {"lap0901", 117, 1, K::Flag},
      {"unnepKiiras", 118, 1, K::Flag},
      {"MKoszto", 119, 1, K::Byte},
  });
  kit::CheckFieldTable("NYCONFtype", 28, {
      {"BalMargo", 0, 4, K::Int32},
      {"FentMargo", 4, 4, K::Int32},
      {"ures8", 8, 4, K::Int32},
      {"normalMeret", 12, 1, K::Byte},
      {"kozepMeret", 13, 1, K::Byte},
      {"kisMeret", 14, 1, K::Byte},
      {"nagyMeret", 15, 1, K::Byte},
      {"ures16", 16, 4, K::Int32},
      {"Maxsor", 20, 4, K::Int32},
      {"uresJelzo", 24, 1, K::Flag},
  });
  kit::CheckFieldTable("KIESOMUNtype", 28, {
      {"kezd", 0, 11, K::Text},
      {"vege", 11, 11, K::Text},
      {"allapot", 24, 4, K::Int32},
  });
}

TEST(Record, TextIsLengthByteAndCutToCapacity) {
  PELTAtype r;
  r.nev = std::string(70, 'x');  // capacity 60
  r.orszag = "HU";
  auto b = r.ToBytes();
  EXPECT_EQ(b[8], 60);
  EXPECT_EQ(b[69], 2);
  EXPECT_EQ(b[70], 'H');
  EXPECT_EQ(b[71], 'U');
  PELTAtype back;
  back.FromBytes(b.data());
  EXPECT_EQ(back.nev, std::string(60, 'x'));
  EXPECT_EQ(back.orszag, "HU");
}

TEST(Record, ReadModifyWriteKeepsReservedAndTailBytes) {
  std::array<uint8_t, 235> bytes{};
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  bytes[8] = 5;      // nev: length 5, the 55 bytes after it are an old, longer name's tail
  bytes[179] = 4;    // konyvt: length 4
  PELTAtype r;
  r.FromBytes(bytes.data());
  r.status = 2;      // the only change
  auto out = r.ToBytes();
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i >= 200 && i < 204) continue;  // status
    EXPECT_EQ(out[i], bytes[i]) << "byte " << i;
  }
  EXPECT_EQ(rec::GetI32(out.data() + 200), 2);
}

TEST(Record, FlagKeepsAStoredNonOneValueWhileTrue) {
  struct F : rec::Record<F, 2> {
    bool a = false, b = false;
    static const rec::Layout<F>& layout() {
      static const auto L = rec::Layout<F>("F", 2).flag("a", 0, &F::a).flag("b", 1, &F::b);
      return L;
    }
  };
  uint8_t in[2] = {7, 7};
  F f;
  f.FromBytes(in);
  EXPECT_TRUE(f.a);
  f.b = false;
  auto out = f.ToBytes();
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 0);
}

class RecordFileTest : public kit::TestEnv {};

TEST_F(RecordFileTest, WriteAppendsReadAdvancesEofAndTruncate) {
  RecordFile f(PELTAtype::kSize);
  f.Assign(W + "/X.DTA");
  f.Rewrite();
  EXPECT_TRUE(f.Eof());
  for (int i = 0; i < 3; ++i) {
    PELTAtype r;
    r.cegkod = i + 1;
    f.Write(r);
  }
  EXPECT_EQ(f.FileSize(), 3);
  f.Seek(1);
  PELTAtype r;
  f.Read(r);
  EXPECT_EQ(r.cegkod, 2);
  EXPECT_EQ(f.FilePos(), 2);
  f.Seek(1);
  f.Truncate();
  EXPECT_EQ(f.FileSize(), 1);
  f.Seek(1);
  EXPECT_THROW(f.Read(r), IoError);  // beyond the end
  f.Close();
  EXPECT_EQ(kit::FileLength(W + "/X.DTA"), 235);
}

TEST_F(RecordFileTest, SwapOfTwoRecordsAndOfOneWithItself) {
  RecordFile f(4);
  f.Assign(W + "/S.DTA");
  f.Rewrite();
  for (uint8_t i = 1; i <= 3; ++i) {
    uint8_t b[4] = {i, i, i, i};
    f.WriteRaw(b);
  }
  RekordCsere(f, 1, 1);
  f.Close();
  EXPECT_EQ(kit::ReadBytes(W + "/S.DTA"), (std::vector<uint8_t>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}));
  f.Open();
  RekordCsere(f, 0, 2);
  f.Close();
  EXPECT_EQ(kit::ReadBytes(W + "/S.DTA"), (std::vector<uint8_t>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
}

TEST_F(RecordFileTest, ExistingNameInOtherLetterCaseIsUsed) {
  kit::WriteBytes(W + "/dolgozok.dta", std::vector<uint8_t>(8, 9));
  RecordFile f(4);
  f.Assign(W + "/DOLGOZOK.DTA");
  f.Open();
  EXPECT_EQ(f.FileSize(), 2);
  f.Close();
  EXPECT_FALSE(kit::Exists(W + "/DOLGOZOK.DTA") && kit::ReadBytes(W + "/DOLGOZOK.DTA").size() != 8);
}

TEST_F(RecordFileTest, RewriteBesideKeepsOldFileWhenFillingFails) {
  kit::WriteBytes(W + "/R.DTA", {1, 2, 3, 4});
  EXPECT_THROW(ReplaceFileByWriting(W + "/R.DTA", 4, [](RecordFile&) { throw IoError(101); }), IoError);
  EXPECT_EQ(kit::ReadBytes(W + "/R.DTA"), (std::vector<uint8_t>{1, 2, 3, 4}));
  ReplaceFileByWriting(W + "/r.dta", 4, [](RecordFile& f) {
    uint8_t b[4] = {9, 9, 9, 9};
    f.WriteRaw(b);
  });
  EXPECT_EQ(kit::ReadBytes(W + "/R.DTA"), (std::vector<uint8_t>{9, 9, 9, 9}));
}
