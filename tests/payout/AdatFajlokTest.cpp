#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "core/files/Record.h"
#include "kit/RecordChecks.h"
#include "kit/TestEnv.h"
#include "payout/AdatFajlok.h"

static_assert(UTALtype::kSize == 2232 && KONTtype::kSize == 157 && HBtype::kSize == 152);

TEST(PayoutRecords, LayoutsFitWithoutOverlap) { kit::CheckRegisteredLayouts(); }
TEST(PayoutRecords, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

// Every field of every record type of these files: name, offset, width and kind, as the file
// formats fix them. A field moved by a byte, widened, retyped, added or dropped fails here.
TEST(PayoutRecords, FieldTablesOfEveryRecordType) {
  using K = rec::Kind;
  kit::CheckFieldTable("UTALtype", 2232, {
      {"kod", 0, 9, K::Text},
      {"nev", 9, 61, K::Text},
      {"szamla", 70, 27, K::Text},
      {"ertek", 104, 8, K::Real, 12, 8, 20},
      {"adonem", 2024, 4, K::Int32},
      {"tartalek", 2028, 1, K::Byte},
  });
  kit::CheckFieldTable("KONTtype", 157, {
      {"kod", 0, 9, K::Text},
      {"nev", 9, 51, K::Text},
      {"tartozik", 60, 9, K::Text},
      {"kovetel", 69, 9, K::Text},
      {"ures1", 78, 9, K::Text},
      {"munkaszam", 87, 9, K::Text},
      {"tovabb", 96, 9, K::Text},
      {"ures2", 105, 9, K::Text},
      {"ures3", 114, 43, K::Text},
  });
  kit::CheckFieldTable("DUTALtype", 112, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"nev", 8, 41, K::Text},
      {"munkakor", 49, 21, K::Text},
      {"osszeg", 72, 8, K::Real},
      {"szla", 80, 27, K::Text},
      {"hanyadik", 108, 4, K::Int32},
  });
  kit::CheckFieldTable("UTALDTtype", 72, {
      {"formatum", 0, 4, K::Int32},
      {"utvonal", 4, 65, K::Text},
  });
  kit::CheckFieldTable("HBtype", 152, {
      {"ssz", 0, 4, K::Int32},
      {"jvssz", 4, 4, K::Int32},
      {"sorszam", 8, 4, K::Int32},
      {"datum", 12, 11, K::Text},
      {"elszam", 24, 8, K::Real},
      {"levonas", 32, 8, K::Real},
      {"visszavont", 40, 8, K::Real},
      {"vvdatum", 48, 11, K::Text},
      {"utalva", 64, 8, K::Real},
      {"megjegyz", 72, 31, K::Text},
      {"tartalek", 103, 17, K::Text},
      {"adojarulek", 120, 8, K::Real},
      {"tartalek1", 128, 8, K::Real},
      {"tartalek2", 136, 8, K::Real},
      {"teljes", 144, 1, K::Flag},
  });
  // The settlement's work file: the month row and the weekly row share the layout.
  std::vector<kit::FieldRow> ht = {
      {"ssz", 0, 4, K::Int32},       {"jvssz", 4, 4, K::Int32},       {"nev", 8, 41, K::Text},
      {"irsz", 49, 5, K::Text},      {"adoazon", 54, 11, K::Text},    {"havi", 65, 1, K::Flag},
      {"datum", 66, 11, K::Text},    {"napiora", 80, 8, K::Real},
  };
  const char* napok[] = {"naptari", "ledolgozott", "fizSzab", "fizUnnep", "betegSzab", "tappenz", "piheno",
                         "fizTavollet", "fizNelkTavollet"};
  for (int i = 0; i < 9; ++i) ht.push_back({napok[i], 88 + 4 * i, 4, K::Int32});
  const char* osszegek[] = {"ledolgOra", "fizSzabOra", "fizUnnepOra", "betegSzabOra", "tappenzOra", "tavoldij",
                            "brutto", "ledolgBer", "fizUnnepBer", "fizSzabBer", "betegSzabBer", "tappenzBer",
                            "adoJarulek", "szja", "egbPenz", "egbTerm", "mepj", "nyugdij", "rendszeres",
                            "hetiOsszes", "levonas", "netto", "keszpenz"};
  for (int i = 0; i < 23; ++i) ht.push_back({osszegek[i], 128 + 8 * i, 8, K::Real});
  kit::CheckFieldTable("HTFILEtype", 312, ht);
}

TEST(PayoutRecords, MonthBlocksOfTheTransferRegister) {
  UTALtype r;
  r.ertek[0][0] = 1400;    // January, value 0
  r.ertek[11][19] = -1;    // December, value 19
  r.ertek[2][8] = 0.875;   // March, value 8
  r.adonem = 293;
  auto b = r.ToBytes();
  EXPECT_EQ(rec::GetReal(&b[104]), 1400.0);
  EXPECT_EQ(rec::GetReal(&b[104 + 160 * 11 + 8 * 19]), -1.0);
  EXPECT_EQ(rec::GetReal(&b[104 + 160 * 2 + 8 * 8]), 0.875);
  EXPECT_EQ(rec::GetI32(&b[2024]), 293);
}

// Default records byte for byte, whatever the buffers held before.
TEST(PayoutRecords, DefaultRecordsByteForByte) {
  const auto utal = kit::Image(2232, {{70, kit::TextBytes("        -        -        ")}});
  const auto blank = kit::TextBytes("    .  .  ");
  const auto hb = kit::Image(152, {{12, blank}, {48, blank}});

  std::vector<uint8_t> dirty(2232, 0xA5);
  UTALrek.FromBytes(dirty.data());
  KONTrek.FromBytes(dirty.data());
  HETIBERrek.FromBytes(dirty.data());
  UTALalapertek();
  KONTalapertek();
  HETIBERalapertek();
  auto u = UTALrek.ToBytes();
  auto k = KONTrek.ToBytes();
  auto h = HETIBERrek.ToBytes();
  EXPECT_EQ(std::vector<uint8_t>(u.begin(), u.end()), utal);
  EXPECT_EQ(std::vector<uint8_t>(k.begin(), k.end()), std::vector<uint8_t>(157, 0));
  EXPECT_EQ(std::vector<uint8_t>(h.begin(), h.end()), hb);
}

class PayoutFiles : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
  static std::vector<uint8_t> Rules(int n) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < n; ++i) {
      std::vector<uint8_t> r(157, static_cast<uint8_t>(0x30 + i));
      r[1] = static_cast<uint8_t>('A' + i);
      bytes.insert(bytes.end(), r.begin(), r.end());
    }
    return bytes;
  }
};

TEST_F(PayoutFiles, EmptyCompanyPostingRulesAreSeededFromTheCentralFile) {
  auto central = Rules(3);
  kit::WriteBytes(W + "/KONT2015.DTA", central);
  IOEredmeny = 77;  // the posting-rule opener keeps its result to itself

  KONTfile.Assign(EvFajl("KONT2015.DTA"));
  KONTnyitas();
  EXPECT_TRUE(KONTfile.IsOpen());
  EXPECT_EQ(KONTfile.FilePos(), 0);
  EXPECT_EQ(KONTfile.FileSize(), 3);
  KONTfile.Close();
  EXPECT_EQ(kit::ReadBytes(EvFajl("KONT2015.DTA")), central);
  EXPECT_EQ(kit::ReadBytes(W + "/KONT2015.DTA"), central);
  EXPECT_EQ(IOEredmeny, 77);
}

TEST_F(PayoutFiles, PostingRulesStayAsTheyAreWithoutCentralFileOrWhenNotEmpty) {
  KONTfile.Assign(EvFajl("KONT2015.DTA"));
  KONTnyitas();
  EXPECT_EQ(KONTfile.FileSize(), 0);
  KONTfile.Close();
  EXPECT_EQ(kit::FileLength(EvFajl("KONT2015.DTA")), 0);

  // The company's own rules are never replaced by the central ones.
  auto own = Rules(1);
  kit::WriteBytes(EvFajl("KONT2015.DTA"), own);
  kit::WriteBytes(W + "/KONT2015.DTA", Rules(3));
  KONTnyitas();
  KONTfile.Close();
  EXPECT_EQ(kit::ReadBytes(EvFajl("KONT2015.DTA")), own);
}

TEST_F(PayoutFiles, TransferRegisterAndWeeklyItemsAreCreatedEmpty) {
  struct Case {
    const char* name;
    RecordFile& file;
    std::string path;
    void (*nyitas)();
  };
  for (const Case& c : {Case{"UTAL", UTALfile, EvFajl("UTAL2015.DTA"), UTALnyitas},
                        Case{"HETIBER", HETIBERfile, EvFajl("HETIBER.DTA"), HETIBERnyitas}}) {
    SCOPED_TRACE(c.name);
    c.file.Assign(c.path);
    c.nyitas();
    EXPECT_TRUE(c.file.IsOpen());
    EXPECT_TRUE(c.file.Eof());
    c.file.Close();
    EXPECT_EQ(kit::FileLength(c.path), 0);
  }
}
