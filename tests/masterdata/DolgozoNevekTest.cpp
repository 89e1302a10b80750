// The employees' names and the relationships' kinds read in place must give what decoding the
// whole records gives.
#include <gtest/gtest.h>

#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/SzemelySzovegek.h"

namespace {

DOLGOZOKtype Dolgozo(int32_t ssz, const char* titulus, const char* vez, const char* ker) {
  DOLGOZOKtype d;
  d.ssz = ssz;
  d.titulus1 = titulus;
  d.vez_nev1 = vez;
  d.ker_nev1 = ker;
  d.adoazon = "8123456789";
  d.szulhely = "Budapest";
  return d;
}

}  // namespace

class DolgozoNevekTest : public kit::TestEnv {};

TEST_F(DolgozoNevekTest, NamesAreThoseOfTheFirstRecordOfEachCode) {
  const std::string ut = root + "/DOLGOZOK.DTA";
  // Out of code order, a code twice, a title, and a surname filling its whole field.
  const std::vector<DOLGOZOKtype> dolgozok = {
      Dolgozo(30, "", "Kiss", "Anna"),        Dolgozo(7, "dr.", "Nagy", "Béla"),
      Dolgozo(30, "", "Második", "Rekord"),   Dolgozo(12, "", std::string(40, 'X').c_str(), "Éva"),
      Dolgozo(-1, "", "Negatív", "Kód"),
  };
  kit::WriteRecords(ut, dolgozok);
  const DolgozoNevek n = DolgozoNevek::Beolvasas(ut);
  struct Case {
    int32_t ssz;
    const DOLGOZOKtype* vart;   // nullptr: no such employee
  } cases[] = {{30, &dolgozok[0]}, {7, &dolgozok[1]}, {12, &dolgozok[3]}, {-1, &dolgozok[4]}, {8, nullptr}, {0, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ssz);
    const std::string* nev = n.Nev(c.ssz);
    if (!c.vart) {
      EXPECT_EQ(nev, nullptr);
      continue;
    }
    ASSERT_NE(nev, nullptr);
    // The name as the whole record, read back from the file, gives it.
    DOLGOZOKtype egesz;
    egesz.FromBytes(c.vart->ToBytes().data());
    EXPECT_EQ(*nev, DolgozoNev(egesz));
  }
  EXPECT_EQ(*n.Nev(7), "dr. Nagy Béla");

  // A file already in code order is taken as it lies: of a code twice the first record names it.
  kit::WriteRecords(ut, std::vector<DOLGOZOKtype>{Dolgozo(7, "", "Nagy", "Béla"), Dolgozo(30, "", "Kiss", "Anna"),
                                                  Dolgozo(30, "", "Második", "Rekord"), Dolgozo(31, "", "Tóth", "Ede")});
  const DolgozoNevek rendezett = DolgozoNevek::Beolvasas(ut);
  EXPECT_EQ(*rendezett.Nev(30), "Kiss Anna");
  EXPECT_EQ(*rendezett.Nev(31), "Tóth Ede");
  EXPECT_EQ(rendezett.Nev(8), nullptr);
}

TEST_F(DolgozoNevekTest, MissingFilesGiveNoNamesAndNoRelationships) {
  EXPECT_EQ(DolgozoNevek::Beolvasas(root + "/nincs.DTA").Nev(1), nullptr);
  EXPECT_TRUE(JogviszonyFajtak(root + "/nincs.DTA").empty());
}

TEST_F(DolgozoNevekTest, RelationshipsKeepFileOrderAndTheirKinds) {
  const std::string ut = root + "/JOGVISZ.DTA";
  std::vector<JVtype> jv(3);
  const int32_t adatok[3][3] = {{9, 2, 55}, {3, 1, 20}, {9, 1, 47}};
  for (size_t i = 0; i < jv.size(); ++i) {
    jv[i].ssz = adatok[i][0];
    jv[i].jvssz = adatok[i][1];
    jv[i].jelleg = adatok[i][2];
    jv[i].belep = "2015.01.01";
  }
  kit::WriteRecords(ut, jv);
  const auto f = JogviszonyFajtak(ut);
  ASSERT_EQ(f.size(), 3u);
  for (size_t i = 0; i < f.size(); ++i) {
    EXPECT_EQ(f[i].ssz, adatok[i][0]);
    EXPECT_EQ(f[i].jvssz, adatok[i][1]);
    EXPECT_EQ(f[i].jelleg, adatok[i][2]);
  }
}
