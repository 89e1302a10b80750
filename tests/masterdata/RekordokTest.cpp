#include <gtest/gtest.h>

#include <functional>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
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
TEST(MasterdataRecordLayouts, DecodeEncodeRoundTripKeepsValuesAndBytes) { kit::CheckRegisteredRoundTrips(); }

namespace {
template <class R>
std::vector<uint8_t> Bytes(const R& r) {
  auto b = r.ToBytes();
  return {b.begin(), b.end()};
}
const std::vector<uint8_t> kUres = TextBytes("    .  .  ");
}  // namespace

class MasterdataDefaultsTest : public kit::TestEnv {};

// Each defaults routine, byte for byte against the record image it must produce: the listed
// bytes, and zero everywhere else.
TEST_F(MasterdataDefaultsTest, DefaultRecordsHoldExactlyTheirNonZeroDefaults) {
  AdatEv = "2015";
  EvesParameterek2015();
  std::vector<Piece> szab;
  for (int i = 0; i < 10; ++i)
    for (int base : {318, 520, 630}) szab.push_back({base + 11 * i, kUres});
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.make(), c.expected);
  }
}

TEST_F(MasterdataDefaultsTest, DefaultsFollowTheDataYearAndItsStatutoryAmounts) {
  AdatEv = "2016";
  EvesParameterek2015();  // not a year the program knows: amounts stay zero
  DOLGOZOKalapertek();
  EXPECT_EQ(DOLGOZOKrek.betegszaz, 0.0);
  EXPECT_EQ(DOLGOZOKrek.tappenzszaz, 0.0);
  DOLGBANKalapertek();
  EXPECT_EQ(DOLGBANKrek.kezd, "2016.01.01");
}

// A defaults routine replaces the whole buffer, including bytes kept from an earlier read.
TEST_F(MasterdataDefaultsTest, DefaultsDropWhatTheBufferHeldBefore) {
  JOGVISZrek.raw.fill(0xEE);
  JOGVISZrek.jelleg = 5;
  JOGVISZalapertek();
  EXPECT_EQ(JOGVISZrek.jelleg, 0);
  EXPECT_EQ(Bytes(JOGVISZrek)[25], 0);  // an alignment gap
}

TEST_F(MasterdataDefaultsTest, SinglePrecisionAmountsOfABankAccount) {
  DBtype r;
  r.fixft = 16777217.0f;  // beyond the exact range: stored as the nearest single
  r.szaz = 33.33f;
  auto b = Bytes(r);
  EXPECT_EQ(rec::GetSingle(&b[168]), 16777216.0f);
  EXPECT_FLOAT_EQ(rec::GetSingle(&b[172]), 33.33f);
}

class MasterdataFilesTest : public kit::TestEnv {};

TEST_F(MasterdataFilesTest, OpenersOpenTheAssignedPathCreatingItEmpty) {
  MakeCompany();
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
    c.f->Assign(c.path);
    c.nyitas();
    EXPECT_TRUE(c.f->IsOpen());
    EXPECT_TRUE(c.f->Eof());
    c.f->Close();
    EXPECT_EQ(kit::FileLength(c.path), 0);
  }
  // The buffer shared by the split files writes records of their size into either.
  TKBalapertek();
  TKBrek.bssz = 3;
  TKBAfile.Open();
  TKBAfile.Write(TKBrek);
  TKBAfile.Close();
  EXPECT_EQ(kit::FileLength(CegFajl("TKBA2015.DTA")), 416);
}
