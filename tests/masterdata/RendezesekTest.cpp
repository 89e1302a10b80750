/*
 * Runs the sorting routines for the employee, relationship, job entry and monthly result files on
 * small files written for a test company, then checks the order in which the records come back.
 * The small builders fill in little more than the sort keys. A routine rewrites its file in place,
 * and the readers reduce the result to its keys in file order, so comparing two vectors checks the
 * whole sequence. Messages to the clerk are captured by the headless UI and checked along with the
 * files.
 */
#include <gtest/gtest.h>

#include "core/files/Record.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/sorts/Rendezesek.h"
#include "masterdata/sorts/TBJRendezesForm.h"
#include "masterdata/sorts/TRendezForm.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

class RendezesekTest : public kit::TestEnv {
 protected:
  // The global file variables get the same paths the tests write to, because most of the routines
  // take no path and could not otherwise find these records.
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
    JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
    JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  }
};

DOLGOZOKtype D(int32_t ssz, const std::string& vez, const std::string& ker = "", const std::string& titulus = "") {
  DOLGOZOKtype d;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = ker;
  d.titulus1 = titulus;
  return d;
}

JVtype J(int32_t ssz, int32_t jvssz) {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  return j;
}

// Works for a record type with an `ssz` field. File order is kept and nothing is sorted here,
// otherwise the comparisons would prove nothing.
template <class R>
std::vector<int32_t> Kodok(const std::string& path) {
  std::vector<int32_t> v;
  for (const R& r : kit::ReadRecords<R>(path)) v.push_back(r.ssz);
  return v;
}

// Pairs are needed because the employee code alone cannot show the order of relationships within
// one employee.
std::vector<std::pair<int32_t, int32_t>> JvKulcsok() {
  std::vector<std::pair<int32_t, int32_t>> v;
  for (const JVtype& j : kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"))) v.emplace_back(j.ssz, j.jvssz);
  return v;
}

TEST_F(RendezesekTest, EmployeesByNameIgnoreAccentsAndCaseButTheTitleComesFirst) {
  // With accents and case dropped and the title in front, the keys begin ABRAHAM, ALMASI, BARTOK,
  // CSEH, DR. KOVACS, ZSOLDOS, which gives codes 3, 5, 2, 6, 4, 1.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {D(1, "Zsoldos", "Béla"), D(2, "Bartók", "Ilona"),
                                                           D(3, "Ábrahám", "Péter"), D(4, "Kovács", "Ede", "dr."),
                                                           D(5, "almási", "Anna"), D(6, "Cseh", "Ödön")});
  // Shown first so that the later check on `Showing()` proves the sort closes the window itself.
  ui::Ablak<TRendezForm>().Show();
  DolgozoNevsorRendezes();
  // Ábrahám among the A's, dr. Kovács among the D's.
  EXPECT_EQ(Kodok<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")), (std::vector<int32_t>{3, 5, 2, 6, 4, 1}));
  EXPECT_TRUE(h::WasShown("A dolgozók névsorba rendezése megtörtént."));
  EXPECT_FALSE(ui::Ablak<TRendezForm>().Showing());
  // Each part is trimmed before joining, so stray spaces in a field neither shift a name in the
  // order nor double the separators.
  EXPECT_EQ(DolgozoNevKulcs(D(1, " Ábel ", "Ödön ", " dr. ")), "DR. ABEL ODON");
}

TEST_F(RendezesekTest, EmployeesByCodeKeepSixDigitCodesOutOfNumericOrder) {
  // Codes compare as text with short ones padded: 7 comes before 12 thanks to the padding, while
  // 100000 comes before 99999 because '1' is less than '9'.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {D(99999, "A"), D(100000, "B"), D(7, "C"), D(12, "D")});
  DolgozoSorszamRendezes();
  EXPECT_EQ(Kodok<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")), (std::vector<int32_t>{7, 12, 100000, 99999}));
  EXPECT_TRUE(h::WasShown("A dolgozók sorszámra rendezése megtörtént."));
}

TEST_F(RendezesekTest, JobEntriesByEmployeeRelationshipAndEntry) {
  auto m = [](int32_t ssz, int32_t jv, int32_t n) {
    JVMtype r;
    r.ssz = ssz;
    r.jvssz = jv;
    r.JVMssz = n;
    return r;
  };
  // Each level of the key decides somewhere: the relationship between the two entries of employee
  // 1, the entry number between the two of employee 2.
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {m(2, 1, 2), m(1, 2, 1), m(2, 1, 1), m(1, 1, 1)});
  JogvmunkRendezes();
  std::vector<std::vector<int32_t>> v;
  for (const JVMtype& r : kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"))) v.push_back({r.ssz, r.jvssz, r.JVMssz});
  EXPECT_EQ(v, (std::vector<std::vector<int32_t>>{{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 1, 2}}));
  // The routine must leave the shared file variable closed.
  EXPECT_FALSE(JOGVMUNKfile.IsOpen());
}

TEST_F(RendezesekTest, RegroupFollowsTheEmployeeFileAndKeepsEachEmployeesOrder) {
  // The employee file is deliberately not in code order: the groups must come out as 5, 2, 9, and
  // employee 2 keeps relationship 2 before 1 as it was read.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {D(5, "A"), D(2, "B"), D(9, "C")});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {J(2, 2), J(9, 1), J(5, 1), J(2, 1), J(5, 3)});
  ui::Ablak<TRendezForm>().Jogviszonyrendezes();
  EXPECT_EQ(JvKulcsok(), (std::vector<std::pair<int32_t, int32_t>>{{5, 1}, {5, 3}, {2, 2}, {2, 1}, {9, 1}}));
  EXPECT_TRUE(h::Messages().empty());
}

TEST_F(RendezesekTest, RegroupRefusesOrphansAndRepeatedCodesAndLeavesTheFile) {
  struct Case {
    const char* name;
    std::vector<DOLGOZOKtype> dolgozok;
    std::string uzenet;
  };
  const std::string duplikalt =
      "Sérült a dolgozó lista. Egy dolgozó kód többször szerepel! Ezzel az üzenettel kérjen segítséget az "
      "Ügyfélszolgálattól!";
  const std::vector<JVtype> jv = {J(9, 1), J(2, 1), J(5, 1)};
  // In the last case employee 5 matches twice and 9 once, three matches for three relationships,
  // so a check of totals alone would pass. The orphan message takes precedence over the one about
  // repeated codes.
  for (const Case& c : std::vector<Case>{
           {"orphan", {D(5, "A"), D(9, "C")},
            "Hiba! Nem tudom rendezni a jogviszonyokat! Olyan jogviszonyt találtam (1 db), ami nincs dolgozóhoz "
            "rendelve(Sorszám:2)!"},
           {"repeated code", {D(5, "A"), D(2, "B"), D(9, "C"), D(5, "A")}, duplikalt},
           // The counts agree here: copying back would put employee 5's relationship twice in
           // the place of employee 2's.
           {"both, equal counts", {D(5, "A"), D(9, "C"), D(5, "A")},
            "Hiba! Nem tudom rendezni a jogviszonyokat! Olyan jogviszonyt találtam (1 db), ami nincs dolgozóhoz "
            "rendelve(Sorszám:2)!"},
       }) {
    SCOPED_TRACE(c.name);
    // The whole message list is compared below, so what the previous case left must be cleared.
    h::Reset();
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), c.dolgozok);
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jv);
    // Taken before the call, so that a refusal is shown to leave the file unchanged byte for byte.
    const auto elotte = kit::ReadBytes(EvFajl("JOGVISZ.DTA"));
    ui::Ablak<TRendezForm>().Jogviszonyrendezes();
    EXPECT_EQ(h::Messages(), std::vector<std::string>{c.uzenet});
    EXPECT_EQ(kit::ReadBytes(EvFajl("JOGVISZ.DTA")), elotte);
  }
}

// A 672-byte record with four 32-bit integers at offsets 0, 4, 8 and 12; the remaining bytes are
// spaces.
std::vector<uint8_t> Bj(int32_t ssz, int32_t jv, int32_t jvm = 1, int32_t hanyadik = 1) {
  std::vector<uint8_t> r(672, 0x20);
  rec::PutI32(r.data(), ssz);
  rec::PutI32(r.data() + 4, jv);
  rec::PutI32(r.data() + 8, jvm);
  rec::PutI32(r.data() + 12, hanyadik);
  return r;
}

void BjIras(const std::string& path, std::vector<std::vector<uint8_t>> rekordok) {
  std::vector<uint8_t> b;
  for (auto& r : rekordok) b.insert(b.end(), r.begin(), r.end());
  kit::WriteBytes(path, b);
}

std::vector<std::pair<int32_t, int32_t>> BjKulcsok(const std::string& path) {
  std::vector<std::pair<int32_t, int32_t>> v;
  auto b = kit::ReadBytes(path);
  // Reads only the first two integers of each record; an incomplete record at the end would be
  // skipped.
  for (size_t i = 0; i + 672 <= b.size(); i += 672) v.emplace_back(rec::GetI32(&b[i]), rec::GetI32(&b[i + 4]));
  return v;
}

TEST_F(RendezesekTest, MonthsResultsByNameFollowTheNameOrderAndPutUnknownCodesFirst) {
  // The same employees are written under both paths, so the names agree whichever copy is read.
  kit::WriteRecords<DOLGOZOKtype>(HelyiEvUtvonal() + "/DOLGOZOK.DTA",
                                  {D(1, "Zsoldos", "Béla"), D(2, "Ábrahám", "Péter"), D(3, "Bartók")});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                  {D(1, "Zsoldos", "Béla"), D(2, "Ábrahám", "Péter"), D(3, "Bartók")});
  const std::string berj = EvFajl("BERJ03.DTA");
  BjIras(berj, {Bj(2, 1), Bj(1, 2), Bj(3, 1), Bj(8, 1), Bj(1, 1)});
  auto& f = ui::Ablak<TBJRendezesForm>();
  // The month selects the file: 3 goes with BERJ03.DTA.
  f.honap = 3;
  f.FormActivate();
  EXPECT_EQ(f.Label1.Caption, "Válasszon!");
  EXPECT_TRUE(f.RBnevsorba.Checked);
  f.Fire([&f] { f.RendbenGombClick(); });
  // Code 8 has no employee (empty name); Ábrahám among the A's, as on every list by name.
  EXPECT_EQ(BjKulcsok(berj), (std::vector<std::pair<int32_t, int32_t>>{{8, 1}, {2, 1}, {3, 1}, {1, 1}, {1, 2}}));

  f.FormActivate();
  // By code, the record without an employee goes last on its number 8, where its empty name had
  // put it first. Relationships 1 and 2 of employee 1 stay in ascending order.
  f.RBnevsorba.Checked = false;
  f.RBsorszam.Checked = true;
  f.Fire([&f] { f.RendbenGombClick(); });
  EXPECT_EQ(BjKulcsok(berj), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}, {2, 1}, {3, 1}, {8, 1}}));

  // Written in descending order, so that any sorting done despite the "no sort" choice would show.
  BjIras(berj, {Bj(3, 1), Bj(1, 1)});
  f.FormActivate();
  f.RBnevsorba.Checked = false;
  f.RBnemRendez.Checked = true;
  f.Fire([&f] { f.RendbenGombClick(); });
  EXPECT_EQ(BjKulcsok(berj), (std::vector<std::pair<int32_t, int32_t>>{{3, 1}, {1, 1}}));
}

// The monthly files sort by the employee code written in five digits: 99, 100, 2000 and 10000 in
// their numeric order.
TEST_F(RendezesekTest, MonthsResultsByCodeInNumericOrderUpToFiveDigits) {
  // The code is padded to five characters and the other three numbers to two each: 00123, 04, 05,
  // 06.
  EXPECT_EQ(HaviKulcs(Bj(123, 4, 5, 6).data()), "00123040506");
  // Wider numbers stand whole, a negative one is padded before its sign, as the key always was.
  EXPECT_EQ(HaviKulcs(Bj(1234567, 123, -5, 0).data()), "1234567123-500");
  // Padding counts the sign as a character: "-12" has three, so two zeros go before it.
  EXPECT_EQ(HaviKulcs(Bj(-12, 1, 1, 1).data()), "00-12010101");
  EXPECT_EQ(HaviKulcs(Bj(99999, 99, 100, 0).data()), "999999910000");
  // The lowest 32-bit value has no positive counterpart, so a key built by negating it first would
  // overflow.
  EXPECT_EQ(HaviKulcs(Bj(100000, 0, 10, INT32_MIN).data()), "1000000010-2147483648");
  const std::string berj = EvFajl("BERJ04.DTA");
  // Without padding, text order would put 100 before 99 and 10000 before 2000. The two records of
  // employee 100 are written in reverse to test the relationship part of the key.
  BjIras(berj, {Bj(10000, 1), Bj(2000, 1), Bj(100, 2), Bj(99, 1), Bj(100, 1), Bj(7, 1)});
  BerjRendezesKodra(berj);
  EXPECT_EQ(BjKulcsok(berj),
            (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {99, 1}, {100, 1}, {100, 2}, {2000, 1}, {10000, 1}}));
}

}  // namespace
