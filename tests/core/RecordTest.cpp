/*
 * Checks how records turn into fixed-size bytes and back, and how RecordFile reads and writes
 * them. A record type's layout table drives both directions; RecordFile then moves those bytes by
 * record number, reading through a block buffer and gathering writes on request. Several file
 * variables, outside writers and failing system calls are put on the same file to show what
 * buffering must not hide. A fault hook is not tied to one file variable, so the tests that set
 * one clear it themselves.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>

#include "core/files/AdatFajlok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"

// Every registered record type of the core: fields fit without overlap, and decoding then encoding
// keeps every value and every byte the program did not change.
TEST(RecordLayouts, FieldsFitTheirRecordWithoutOverlap) { kit::CheckRegisteredLayouts(); }
TEST(RecordLayouts, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

// Every field of every record type of these files: name, offset, width and kind, as the file
// formats fix them. A field moved by a byte, widened, retyped, added or dropped fails here.
TEST(RecordLayouts, FieldTablesOfEveryRecordType) {
  using K = rec::Kind;
  // Sizes of texts include the length byte: nev takes 61 bytes for 60 characters, so orszag starts
  // at 8 + 61 = 69. The fields end at 204 of 235; the remaining 31 bytes belong to no field and
  // have to be kept as read.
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
  // The fifth value is an element count: 18 numbers of 4 bytes from offset 4 end at 76, the record
  // size.
  kit::CheckFieldTable("SSZCONFtype", 76, {
      {"kovetkezo", 0, 4, K::Int32},
      {"tartalek", 4, 4, K::Int32, 18},
  });
  // kezeloSzam starts at 31, which is not a multiple of four, so offsets have to be written down
  // and cannot be taken from the alignment of a C++ struct.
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
  // Gaps are part of the format: byte 15 and bytes 30 and 31 belong to no field, and neither do
  // the 164 bytes from 120 to the end.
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
  // The pattern also produces impossible lengths: orszag's length byte at 69 becomes 486 - 256 =
  // 230 against a capacity of 4. Such a field must still be written back unchanged as long as the
  // program did not alter it.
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

// A buffer read again and again holds each time exactly what the record holds: a text, or an
// element of a text array, that is empty, shorter or cut to its capacity leaves nothing of the
// previous record's longer one behind.
TEST(Record, DecodingIntoAReusedBufferLeavesNothingOfTheLastRecord) {
  struct T : rec::Record<T, 40> {
    std::string a;
    std::array<std::string, 2> b;
    static const rec::Layout<T>& layout() {
      static const auto L = rec::Layout<T>("T", 40).text("a", 0, 19, &T::a).textArray("b", 20, 9, &T::b);
      return L;
    }
  };
  // The '#' filler makes leftovers visible, and aHossz is given apart from the text so that the
  // length byte can disagree with it. Nothing here checks sizes, so a row must stay within 19
  // characters for a and 9 for each element of b.
  auto bajtok = [](const std::string& a, const std::string& b0, const std::string& b1, uint8_t aHossz) {
    std::array<uint8_t, 40> r{};
    r.fill('#');
    r[0] = aHossz;
    std::copy(a.begin(), a.end(), r.begin() + 1);
    r[20] = static_cast<uint8_t>(b0.size());
    std::copy(b0.begin(), b0.end(), r.begin() + 21);
    r[30] = static_cast<uint8_t>(b1.size());
    std::copy(b1.begin(), b1.end(), r.begin() + 31);
    return r;
  };
  const std::array<uint8_t, 40> rekordok[] = {
      bajtok("egy hosszabb szöveg", "kilenc...", "ki", 19),
      bajtok("", "", "rövid", 0),
      bajtok("rövid", "k", "", 5),
      bajtok("", "", "", 200),  // a length beyond the capacity: cut to it
      bajtok("", "", "", 0),
  };
  T ujra;
  for (const auto& r : rekordok) {
    T friss;
    friss.FromBytes(r.data());
    ujra.FromBytes(r.data());
    EXPECT_EQ(ujra.a, friss.a);
    EXPECT_EQ(ujra.b, friss.b);
    EXPECT_EQ(ujra.ToBytes(), r);
  }
  EXPECT_EQ(T().a, ujra.a);
  T cut;
  cut.FromBytes(rekordok[3].data());
  EXPECT_EQ(cut.a, std::string(19, '#'));
}

TEST(Record, FlagKeepsAStoredNonOneValueWhileTrue) {
  struct F : rec::Record<F, 2> {
    bool a = false, b = false;
    static const rec::Layout<F>& layout() {
      static const auto L = rec::Layout<F>("F", 2).flag("a", 0, &F::a).flag("b", 1, &F::b);
      return L;
    }
  };
  // A nonzero byte counts as true. The first flag is left true, so its 7 is kept and not turned
  // into 1; the second goes from true to false and is written as 0.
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
  // Truncate cuts at the current position, so record 0 is kept. Seeking to 1, the new end, is
  // allowed; the read there is what fails.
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
  // Fails if a second, upper-case file was created with other contents in size; where letter case
  // does not matter to the file system, both names lead to the same 8 bytes.
  EXPECT_FALSE(kit::Exists(W + "/DOLGOZOK.DTA") && kit::ReadBytes(W + "/DOLGOZOK.DTA").size() != 8);
}

TEST_F(RecordFileTest, RewriteBesideKeepsOldFileWhenFillingFails) {
  kit::WriteBytes(W + "/R.DTA", {1, 2, 3, 4});
  // The old contents may be replaced only once the filling function has returned. An exception
  // from it reaches the caller with the old 4 bytes intact.
  EXPECT_THROW(ReplaceFileByWriting(W + "/R.DTA", 4, [](RecordFile&) { throw IoError(101); }), IoError);
  EXPECT_EQ(kit::ReadBytes(W + "/R.DTA"), (std::vector<uint8_t>{1, 2, 3, 4}));
  ReplaceFileByWriting(W + "/r.dta", 4, [](RecordFile& f) {
    uint8_t b[4] = {9, 9, 9, 9};
    f.WriteRaw(b);
  });
  EXPECT_EQ(kit::ReadBytes(W + "/R.DTA"), (std::vector<uint8_t>{9, 9, 9, 9}));
}

namespace {
void KulsoIras(const std::string& path, int64_t offset, std::vector<uint8_t> bytes) {
  // Another workstation writes in place: the file stays the same file.
  int fd = ::open(path.c_str(), O_WRONLY);
  // A failed ASSERT leaves just this helper; the calling test goes on.
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}
// Seeks before each read, which makes it the start of a new pass; tests that need to go on from
// the block call ReadRaw directly.
int32_t Olvas(RecordFile& f, int64_t k) {
  uint8_t b[4];
  f.Seek(k);
  f.ReadRaw(b);
  return rec::GetI32(b);
}
void Ir(RecordFile& f, int64_t k, int32_t v) {
  uint8_t b[4];
  rec::PutI32(b, v);
  f.Seek(k);
  f.WriteRaw(b);
}
}  // namespace

TEST_F(RecordFileTest, FileVariablesOnOneFileSeeEachOthersWrites) {
  kit::WriteBytes(W + "/K.DTA", std::vector<uint8_t>(12, 0));
  RecordFile a(4), b(4), c(4);
  a.Assign(W + "/K.DTA");
  b.Assign(W + "/k.dta");  // the same file under another letter case
  c.Assign(W + "/K.DTA");
  a.Open();
  b.Open();
  c.Open();
  EXPECT_EQ(Olvas(a, 0), 0);  // a holds the whole file in its block now
  Ir(b, 1, 11);
  // The file has 3 records, so writing record 3 appends a fourth, which the first variable must
  // see in FileSize below.
  Ir(b, 3, 33);
  uint8_t r[4];
  a.ReadRaw(r);  // on from the block, no seek in between
  EXPECT_EQ(rec::GetI32(r), 11);
  EXPECT_EQ(Olvas(a, 1), 11);
  EXPECT_EQ(a.FileSize(), 4);
  // Gathered writes are written out before another variable reads or writes the file.
  c.WriteBehind(true);
  EXPECT_EQ(Olvas(a, 1), 11);
  Ir(c, 2, 22);
  // The first variable stands at record 2 after reading record 1, so this read has to find the 22
  // that was written with gathering on.
  a.ReadRaw(r);
  EXPECT_EQ(rec::GetI32(r), 22);
  // Order matters here: the gathered 5 must reach the file before the other variable's 6, or a
  // later write-out would put the older value back.
  Ir(c, 0, 5);
  Ir(b, 0, 6);
  EXPECT_EQ(Olvas(a, 0), 6);
  EXPECT_EQ(Olvas(c, 0), 6);
  a.Seek(1);
  std::vector<int32_t> sorban;
  while (!a.Eof()) {
    a.ReadRaw(r);
    sorban.push_back(rec::GetI32(r));
  }
  EXPECT_EQ(sorban, (std::vector<int32_t>{11, 22, 33}));
  c.Close();
  b.Close();
  a.Close();
  EXPECT_EQ(kit::FileLength(W + "/K.DTA"), 16);
}

TEST_F(RecordFileTest, APassReadsAgainWhatAnotherWorkstationWrote) {
  const std::string path = W + "/M.DTA";
  // 4000 bytes fit in one 64 KiB block, so a single read can bring in everything, and the later
  // values show whether the file was read again.
  kit::WriteBytes(path, std::vector<uint8_t>(4 * 1000, 0));
  RecordFile f(4);
  f.Assign(path);
  f.Open();
  EXPECT_EQ(Olvas(f, 0), 0);
  KulsoIras(path, 0, {7, 0, 0, 0});
  EXPECT_EQ(Olvas(f, 0), 7);  // the start of a pass
  KulsoIras(path, 4 * 1000, {8, 0, 0, 0});
  EXPECT_EQ(Olvas(f, 500), 0);
  EXPECT_EQ(Olvas(f, 1000), 8);  // the file grew: a seek reads again
  f.Close();
  KulsoIras(path, 4, {9, 0, 0, 0});
  f.Open();
  EXPECT_EQ(Olvas(f, 1), 9);
  f.Close();
}

TEST_F(RecordFileTest, ASequentialPassReadsABlockAtATime) {
  const std::string path = W + "/S.DTA";
  kit::WriteBytes(path, std::vector<uint8_t>(8 * 20000, 1));
  // Shared, because the hook captures by copy and must still count into the variable checked at
  // the end.
  auto olvasasok = std::make_shared<int>(0);
  platform::os::SetFaultHook([=](platform::os::Op op, const std::string&) {
    if (op == platform::os::Op::Read) ++*olvasasok;
    return 0;
  });
  RecordFile f(8);
  f.Assign(path);
  f.Open();
  int64_t db = 0;
  uint8_t r[8];
  while (!f.Eof()) {
    f.ReadRaw(r);
    ++db;
  }
  f.Close();
  platform::os::ClearFaults();
  EXPECT_EQ(db, 20000);
  // 160,000 / 65,536 needs 3 reads; the limit of 4 leaves room for one more.
  EXPECT_LE(*olvasasok, 4);  // 160,000 bytes in blocks of 64 KiB
}

// A record handed over where it lies in the block is what a copy of it reads: across the
// boundaries of blocks, after another file variable wrote into the block being read, over records
// this one gathers, and up to a torn last record, past which it fails as a copy does.
TEST_F(RecordFileTest, ARecordInPlaceIsWhatACopyReads) {
  const std::string path = W + "/P.DTA";
  constexpr int kMeret = 12;
  // 16384 + 7 = 16391 records. Since 65,536 is not a multiple of 12, record 5461 covers bytes
  // 65532 to 65543 and lies across a multiple of the block size.
  const int64_t db = 3 * 65536 / kMeret + 7;  // several blocks, the last one not full
  // The 5 extra bytes are the torn last record, at which the read after the loop must throw.
  std::vector<uint8_t> bajtok(static_cast<size_t>(db * kMeret + 5));
  // i * 7 alone repeats every 256 bytes; the i / 251 term shifts the pattern along the file, so
  // data from a wrong block would show.
  for (size_t i = 0; i < bajtok.size(); ++i) bajtok[i] = static_cast<uint8_t>(i * 7 + i / 251);
  for (bool helyben : {false, true}) {
    SCOPED_TRACE(helyben ? "in place" : "copy");
    kit::WriteBytes(path, bajtok);
    std::vector<uint8_t> vart = bajtok;
    RecordFile f(kMeret), masik(kMeret);
    f.Assign(path);
    masik.Assign(path);
    f.Open();
    masik.Open();
    auto olvas = [&] {
      std::vector<uint8_t> r(kMeret);
      if (helyben) {
        // The bytes are copied out at once, as the pointer leads into the file variable's block,
        // which a later read may change.
        const uint8_t* p = f.ReadInPlace();
        std::copy(p, p + kMeret, r.begin());
      } else {
        f.ReadRaw(r.data());
      }
      return r;
    };
    auto rekord = [&](int64_t k) {
      return std::vector<uint8_t>(vart.begin() + k * kMeret, vart.begin() + (k + 1) * kMeret);
    };
    const std::vector<uint8_t> uj(kMeret, 0xAB);
    f.Seek(0);
    for (int64_t k = 0; k < db; ++k) {
      // Record 11 already lies in the reader's block here, so the reader must notice the other
      // variable's write before it gets there.
      if (k == 10) {
        masik.Seek(11);
        masik.WriteRaw(uj.data());
        std::copy(uj.begin(), uj.end(), vart.begin() + 11 * kMeret);
      }
      ASSERT_EQ(olvas(), rekord(k)) << k;
    }
    EXPECT_THROW(olvas(), IoError);
    f.WriteBehind(true);
    f.Seek(5);
    f.WriteRaw(uj.data());
    f.Seek(5);
    EXPECT_EQ(olvas(), uj);
    f.Close();
    masik.Close();
  }
}

TEST_F(RecordFileTest, AFailingCallSurfacesAtTheOperationThatMadeIt) {
  namespace os = platform::os;
  const std::string path = W + "/H.DTA";
  struct Eset {
    const char* name;
    os::Op op;
    int err;
    std::function<void(RecordFile&)> muvelet;
  } esetek[] = {
      {"read", os::Op::Read, EIO, [](RecordFile& f) { Olvas(f, 1); }},
      {"write", os::Op::Write, ENOSPC, [](RecordFile& f) { Ir(f, 1, 5); }},
      {"size", os::Op::Stat, EIO, [](RecordFile& f) { f.FileSize(); }},
      {"truncate", os::Op::Truncate, EIO, [](RecordFile& f) { f.Truncate(); }},
      {"gathered writes at close", os::Op::Write, ENOSPC,
       [](RecordFile& f) {
         // With gathering on, the error is expected to surface at Close, and neither of the two
         // records may reach the file.
         f.WriteBehind(true);
         Ir(f, 1, 5);
         Ir(f, 2, 6);
         f.Close();
       }},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.name);
    kit::WriteBytes(path, {1, 0, 0, 0, 2, 0, 0, 0});
    RecordFile f(4);
    f.Assign(path);
    f.Open();
    // Set after Open, so the first call of this kind made by the action itself is the one that
    // fails.
    os::FailNthCall(e.op, 1, e.err);
    try {
      e.muvelet(f);
      ADD_FAILURE() << "no error";
    } catch (const IoError& x) {
      EXPECT_EQ(x.Code(), IoCodeFromErrno(e.err));
    }
    os::ClearFaults();
    // The file is as it was, and the variable goes on working.
    EXPECT_EQ(kit::ReadBytes(path), (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0}));
    f.Open();
    EXPECT_EQ(Olvas(f, 1), 2);
    f.Close();
  }
}

TEST(RecordIndexTest, EveryRecordOfAKeyInFileOrder) {
  struct Rek {
    int32_t dolgozo;
    std::string nev;
  };
  const std::vector<Rek> rekordok{{7, "a"}, {3, "b"}, {7, "c"}, {9, "a"}, {7, "a"}};
  // The index gives positions, not records: key 7 stands at 0, 2 and 4. A missing key gives no
  // value from First and an empty list from All.
  const RecordIndex<int32_t> szerint(rekordok, [](const Rek& r) { return r.dolgozo; });
  EXPECT_EQ(szerint.All(7), (std::vector<size_t>{0, 2, 4}));
  EXPECT_EQ(szerint.First(7), 0u);
  EXPECT_EQ(szerint.Last(7), 4u);
  EXPECT_FALSE(szerint.First(8).has_value());
  EXPECT_TRUE(szerint.All(8).empty());
  // Both parts of a pair must match in one record: 3 and "a" each occur, but not together.
  const RecordIndex<std::tuple<int32_t, std::string>> parban(
      rekordok, [](const Rek& r) { return std::make_tuple(r.dolgozo, r.nev); });
  EXPECT_EQ(parban.All({7, "a"}), (std::vector<size_t>{0, 4}));
  EXPECT_FALSE(parban.Contains({3, "a"}));
}
