#include <gtest/gtest.h>

#include <vector>

#include "core/runtime/RunState.h"
#include "core/files/Record.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"
#include "taxexport/AdatFajlok.h"

static_assert(ABEVCONFtype::kSize == 1088);

TEST(TaxExportRecords, LayoutsFitWithoutOverlap) { kit::CheckRegisteredLayouts(); }
TEST(TaxExportRecords, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

// Every field of every record type of these files: name, offset, width and kind, as the file
// formats fix them. A field moved by a byte, widened, retyped, added or dropped fails here.
TEST(TaxExportRecords, FieldTablesOfEveryRecordType) {
  using K = rec::Kind;
  kit::CheckFieldTable("ABEVCONFtype", 1088, {
      {"adoazon", 0, 11, K::Text},
      {"allamp", 11, 4, K::Text},
      {"adoszam", 15, 14, K::Text},
      {"jogeado", 29, 14, K::Text},
      {"tartalek1", 43, 12, K::Text},
      {"torzs_sz", 55, 12, K::Text},
      {"kulfoldi", 67, 1, K::Flag},
      {"kulf_all", 68, 4, K::Text},
      {"tartalek2", 72, 14, K::Text},
      {"ostermsz", 86, 8, K::Text},
      {"csalgazd", 94, 11, K::Text},
      {"reg_szam", 105, 11, K::Text},
      {"tartalek3", 116, 14, K::Text},
      {"tartalek4", 130, 41, K::Text},
      {"titulus1", 171, 8, K::Text},
      {"vez_nev1", 179, 41, K::Text},
      {"ker_nev1", 220, 41, K::Text},
      {"titulus2", 261, 8, K::Text},
      {"vez_nev2", 269, 41, K::Text},
      {"ker_nev2", 310, 41, K::Text},
      {"cegnev", 351, 41, K::Text},
      {"azonosito", 392, 41, K::Text},
      {"all_irsz", 433, 5, K::Text},
      {"all_varos", 438, 26, K::Text},
      {"all_utca", 464, 26, K::Text},
      {"all_jell", 492, 4, K::Int32},
      {"all_hazsz", 496, 9, K::Text},
      {"all_epul", 505, 9, K::Text},
      {"all_lh", 514, 9, K::Text},
      {"all_em", 523, 9, K::Text},
      {"all_ajto", 532, 9, K::Text},
      {"lev_irsz", 541, 5, K::Text},
      {"lev_varos", 546, 26, K::Text},
      {"lev_utca", 572, 26, K::Text},
      {"lev_jell", 600, 4, K::Int32},
      {"lev_hazsz", 604, 9, K::Text},
      {"lev_epul", 613, 9, K::Text},
      {"lev_lh", 622, 9, K::Text},
      {"lev_em", 631, 9, K::Text},
      {"lev_ajto", 640, 9, K::Text},
      {"th_irsz", 649, 5, K::Text},
      {"th_varos", 654, 26, K::Text},
      {"th_utca", 680, 26, K::Text},
      {"th_jell", 708, 4, K::Int32},
      {"th_hazsz", 712, 9, K::Text},
      {"th_epul", 721, 9, K::Text},
      {"th_lh", 730, 9, K::Text},
      {"th_em", 739, 9, K::Text},
      {"th_ajto", 748, 9, K::Text},
      {"telefon", 757, 23, K::Text},
      {"email", 780, 41, K::Text},
      {"uinev", 821, 41, K::Text},
      {"szlaszam", 862, 41, K::Text},
      {"banknev", 903, 41, K::Text},
      {"asz_nev", 944, 41, K::Text},
      {"asz_tel", 985, 41, K::Text},
      {"asz_asz", 1026, 21, K::Text},
      {"MNYPaszN", 1047, 41, K::Text},
  });
}

TEST(TaxExportRecords, FieldsAroundTheAlignmentBytes) {
  ABEVCONFtype r;
  r.all_utca = "Fő";
  r.all_jell = 4;
  r.lev_jell = 9;
  r.th_jell = -1;
  r.telefon = std::string(40, '1');  // the record keeps the first 22
  r.MNYPaszN = "X";
  auto b = r.ToBytes();
  EXPECT_EQ(b[464], 2);
  EXPECT_EQ(b[466], 0xF5);
  EXPECT_EQ(rec::GetI32(&b[492]), 4);
  EXPECT_EQ(rec::GetI32(&b[600]), 9);
  EXPECT_EQ(rec::GetI32(&b[708]), -1);
  EXPECT_EQ(b[757], 22);
  EXPECT_EQ(b[1047], 1);
  EXPECT_EQ(b[1048], 'X');
}

class TaxExportFiles : public kit::TestEnv {};

TEST_F(TaxExportFiles, MissingSettingsFileGetsOneEmptyRecordAndAnExistingOneIsKept) {
  MakeCompany();
  std::string path = EvFajl("ABEVCONF.DTA");
  std::vector<uint8_t> dirty(1088, 0xA5);
  ABEVCONFrek.FromBytes(dirty.data());  // whatever the buffer held does not reach the file

  ABEVCONFfile.Assign(path);
  ABEVCONFnyitas();
  EXPECT_EQ(IOEredmeny, 0);
  EXPECT_EQ(ABEVCONFfile.FilePos(), 0);
  ABEVCONFfile.Read(ABEVCONFrek);
  ABEVCONFfile.Close();
  EXPECT_EQ(kit::ReadBytes(path), std::vector<uint8_t>(1088, 0));
  EXPECT_EQ(ABEVCONFrek.cegnev, "");

  kit::WriteBytes(path, dirty);
  ABEVCONFnyitas();
  EXPECT_EQ(ABEVCONFfile.FileSize(), 1);
  ABEVCONFfile.Close();
  EXPECT_EQ(kit::ReadBytes(path), dirty);
}
