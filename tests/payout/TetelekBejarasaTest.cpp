// The pay-out reports read a month's item lines in place: each field must be what decoding the
// whole line gives, a code whose length byte overstates it included.
#include <gtest/gtest.h>

#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/Rekordok.h"
#include "payout/Torzsadatok.h"

class TetelekBejarasaTest : public kit::TestEnv {};

TEST_F(TetelekBejarasaTest, FieldsAreThoseOfTheWholeLineInFileOrder) {
  struct Case {
    int32_t ssz, jvssz, JVMssz, hanyadik;
    const char* kod;
    double sz_ert;
  } cases[] = {{5, 1, 1, 1, "1803    ", 12500.5},
               {2, 3, 2, 4, "85041", -300},
               {70000, 1, 1, 2, "", 0},
               {5, 1, 1, 1, "32021234", 1e9}};
  std::vector<JRtype> sorok;
  for (const Case& c : cases) {
    JRtype t;
    t.ssz = c.ssz;
    t.jvssz = c.jvssz;
    t.JVMssz = c.JVMssz;
    t.hanyadik = c.hanyadik;
    t.kod = c.kod;
    t.nev = "Megnevezés";
    t.sz_ert = c.sz_ert;
    t.sz_alap = 99;
    sorok.push_back(t);
  }
  const std::string ut = root + "/BERD03.DTA";
  kit::WriteRecords(ut, sorok);
  // A length byte beyond the code's room: the code is cut to its room, as a whole decode cuts it.
  auto b = kit::ReadBytes(ut);
  b[17] = 200;
  kit::WriteBytes(ut, b);
  const auto egesz = kit::ReadRecords<JRtype>(ut);

  std::vector<TetelAdat> olvasott;
  TetelekBejarasa(ut, [&](const TetelAdat& t) { olvasott.push_back(t); });
  ASSERT_EQ(olvasott.size(), egesz.size());
  for (size_t i = 0; i < egesz.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(olvasott[i].ssz, egesz[i].ssz);
    EXPECT_EQ(olvasott[i].jvssz, egesz[i].jvssz);
    EXPECT_EQ(olvasott[i].JVMssz, egesz[i].JVMssz);
    EXPECT_EQ(olvasott[i].hanyadik, egesz[i].hanyadik);
    EXPECT_EQ(olvasott[i].kod, egesz[i].kod);
    EXPECT_EQ(olvasott[i].sz_ert, egesz[i].sz_ert);
  }
  EXPECT_EQ(olvasott[0].kod.size(), 8u);

  int db = 0;
  TetelekBejarasa(root + "/nincs.DTA", [&](const TetelAdat&) { ++db; });
  EXPECT_EQ(db, 0);
}
