/*
 * Checks the papers printed for newly entered employees, first through BelepoNyomtatas directly
 * and then through the TBelepNyilForm window. A test writes record files with Irja, names the
 * relationships by record number, prints, and reads the print file back as text in which bold,
 * size and page breaks appear as markers. Golden files hold whole papers, while single searches
 * pin the sums, dates and line breaks. The fixture fills global state such as PELTArek, MunkaDatum
 * and BevallasiSzekhelyVaros, so it must be set up before anything is printed. The window fixture
 * builds on the same one and adds its own three relationships.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "certificates/entrants/BelepoPapirok.h"
#include "certificates/entrants/TBelepNyilForm.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

namespace h = ui::headless;

// The search resumes one character after each hit, not after its end, so overlapping matches count
// too: "aa" is found twice in "aaa". Patterns that must count once per place need a start that
// cannot overlap itself.
int Elofordul(const std::string& t, const std::string& minta) {
  int n = 0;
  for (size_t p = t.find(minta); p != std::string::npos; p = t.find(minta, p + 1)) ++n;
  return n;
}

// The papers in the order they were printed, one name per page.
std::vector<std::string> Papirok(const std::string& t) {
  // Each fragment has to occur on its own paper and on no other, since a page matching two of them
  // would give two names.
  static const std::vector<std::pair<std::string, std::string>> cimek{
      {"figyelembe vehető költségekről", "költség"},
      {"családi kedvezmény (és járulékkedvezmény)", "családi"},
      {"az első házasok kedvezményének", "első házas"},
      {"a személyi kedvezmény érvényesítéséről", "személyi"},
      {"és igazolás a biztosított bejelentéséről", "igazolás"},
      {"Éves szabadság megállapítás", "szabadság"}};
  std::vector<std::string> v;
  size_t eleje = 0;
  // A page without a known title adds no name, so the result can be shorter than the number of
  // pages. An empty text gives an empty list.
  while (eleje < t.size()) {
    const size_t ff = t.find("<FF>", eleje);
    // The last page has no marker after it, so its length is npos, meaning up to the end of the
    // text.
    const std::string lap = t.substr(eleje, ff == std::string::npos ? std::string::npos : ff - eleje);
    for (const auto& [minta, nev] : cimek)
      if (lap.find(minta) != std::string::npos) v.push_back(nev);
    if (ff == std::string::npos) break;
    // Steps over the four characters of "<FF>".
    eleje = ff + 4;
  }
  return v;
}

// The line without the reader's markers (bold, sizes).
std::string Jeloletlen(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    // Everything from '<' to the next '>' is dropped, so "<b>12</b>" becomes "12". A '<' that is
    // never closed is kept as ordinary text.
    if (s[i] == '<') {
      const size_t z = s.find('>', i);
      if (z != std::string::npos) {
        i = z;
        continue;
      }
    }
    r += s[i];
  }
  return r;
}

// Text after the last newline is not returned, so a final line counts only if it is terminated.
std::vector<std::string> Sorai(const std::string& t) {
  std::vector<std::string> v;
  size_t p = 0;
  for (size_t n; (n = t.find('\n', p)) != std::string::npos; p = n + 1) v.push_back(t.substr(p, n - p));
  return v;
}

// Fixture with a company, its register entry and builders for the five record files. The builders
// give valid defaults, so a test spells out only the numbers, names and dates it is about.
class BelepoPapirokTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    // The leave file is a global file variable, so it has to be pointed at this test's own company
    // folder.
    DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
    AdatEv = "2015";
    // Equal to the default issue date of Nyomtat and to the date the window is expected to offer.
    MunkaDatum = "2015.03.02";
    PELTArek.nev = "Minta Kereskedelmi Kft.";
    PELTArek.irsz = "6720";
    PELTArek.varos = "Szeged";
    PELTArek.cim = "Kárász utca 5.";
    PELTArek.adosz = "12345678-2-06";
    // With no callback set, the place of issue comes from PELTArek.varos. It is cleared again in
    // TearDown because it is a global, and a lambda set by one test would otherwise reach the
    // next.
    BevallasiSzekhelyVaros = nullptr;
  }
  void TearDown() override {
    BevallasiSzekhelyVaros = nullptr;
    kit::TestEnv::TearDown();
  }

  static DOLGOZOKtype Dolgozo(int ssz, const std::string& vez, const std::string& ker) {
    DOLGOZOKtype d;
    d.ssz = ssz;
    d.vez_nev1 = vez;
    d.ker_nev1 = ker;
    d.vez_nev3 = vez;
    d.ker_nev3 = ker;
    d.avez_nev = "Kovács";
    d.aker_nev = "Mária";
    d.adoazon = "8412345678";
    d.tajszam = "123456788";
    d.szulido = "1980.05.17";
    d.szulhely = "Szeged";
    d.all_irsz = "6721";
    d.all_varos = "Szeged";
    d.all_utca = "Tisza Lajos";
    d.all_jell = 0;
    d.all_hazsz = "12";
    return d;
  }
  // A blank kilep means the relationship has not ended. The jvssz of 1 must agree with the one in
  // Munka and with the third number of the rows passed for printing.
  static JVtype Jogviszony(int ssz, const std::string& belep, const std::string& kilep = kUresDatum) {
    JVtype j;
    j.ssz = ssz;
    j.jvssz = 1;
    j.aktiv = true;
    j.jelleg = 0;
    j.belep = belep;
    j.kilep = kilep;
    return j;
  }
  static JVMtype Munka(int ssz) {
    JVMtype m;
    m.ssz = ssz;
    m.jvssz = 1;
    m.JVMssz = 1;
    m.JVMkezd = "2014.01.01";
    m.JVMvege = kUresDatum;
    m.FEOR = "4121";
    m.munkakor = "bérszámfejtő";
    m.mhnev = "Központi iroda";
    m.mhirsz = "6720";
    return m;
  }
  // The total printed for a whole year is the sum of the four day counts, nyito + alap + kieg +
  // gyermek.
  static DOLGSZABtype Szabadsag(int ssz, int nyito, int alap, int kieg, int gyermek) {
    DOLGSZABtype s;
    s.ssz = ssz;
    s.nyito = nyito;
    s.alapszab = alap;
    s.kieg = kieg;
    s.GYkieg = gyermek;
    return s;
  }
  static NYPtype Tagsag(int ssz, const std::string& kod, const std::string& nev, const std::string& kezd,
                        const std::string& vege) {
    NYPtype t;
    t.ssz = ssz;
    t.kod = kod;
    t.nev = nev;
    t.nysz = "NY-" + kod;
    t.kezd = kezd;
    t.vege = vege;
    return t;
  }

  // A relationship's position in j is its record number, which a BelepoSor gives as its first
  // value. All five files are written each time, so the lists left out become empty files and a
  // second call replaces the whole data set.
  void Irja(const std::vector<DOLGOZOKtype>& d, const std::vector<JVtype>& j, const std::vector<JVMtype>& m,
            const std::vector<DOLGSZABtype>& s = {}, const std::vector<NYPtype>& n = {}) {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), d);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), j);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), m);
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), s);
    kit::WriteRecords(EvFajl("DOLGNYP.DTA"), n);
  }

  // A whole-year employee with a pension status, two memberships in force on the issue date
  // and one that ended the day before it.
  void EgeszEvesCeg() {
    DOLGOZOKtype d = Dolgozo(7, "Nagy", "Éva");
    d.ny_fajta = 2;
    d.torzs_sz = "1234567890";
    // The membership of number 9 is there to prove that other people's records are left out. The
    // last one ends on the issue date itself, 2015.03.02, and still counts as in force; the one
    // ending on 2015.03.01 does not.
    Irja({d}, {Jogviszony(7, "2013.09.01")}, {Munka(7)}, {Szabadsag(7, 3, 25, 5, 2)},
         {Tagsag(7, "0103", "Első Nyugdíjpénztár", "2010.01.01", kUresDatum),
          Tagsag(9, "0104", "Másé Pénztár", "2010.01.01", kUresDatum),
          Tagsag(7, "0205", "Lejárt Pénztár", "2011.01.01", "2015.03.01"),
          Tagsag(7, "12", "Önkéntes Pénztár", "2012.02.01", "2015.03.02")});
  }

  // The run must report success even where nothing gets printed, as with rows whose relationship
  // has changed; a test expecting failure has to call BelepoNyomtatas itself.
  std::string Nyomtat(std::vector<BelepoSor> sorok, BelepoPeldanyok db, const std::string& kelt = "2015.03.02") {
    BelepoOpciok o;
    o.sorok = std::move(sorok);
    o.db = db;
    o.kelt = kelt;
    EXPECT_TRUE(BelepoNyomtatas(o));
    return kit::PrintFileText(NyomtatFajlNev());
  }
  // Counts not named here keep the defaults of BelepoPeldanyok. The page counts below rely on
  // those being zero.
  static BelepoPeldanyok Csak(int nyilvantartas, int szabadsag) {
    BelepoPeldanyok db;
    db.nyilvantartas = nyilvantartas;
    db.szabadsag = szabadsag;
    return db;
  }
};

TEST_F(BelepoPapirokTest, WholeYearPapersAsPrinted) {
  EgeszEvesCeg();
  const std::string t = Nyomtat({{0, 7, 1}}, Csak(1, 1));
  EXPECT_TRUE(kit::MatchesGolden(t, "certificates/data/belepo_egesz_ev.txt", kit::GoldenText::Utf8));
  // Carried over 3 + base 25 + children 2 + extra 5.
  EXPECT_NE(t.find("Összesen                :  35 nap"), std::string::npos);
  // The entry was in 2013, so 2015 is a full year and the prorated line must not appear.
  EXPECT_EQ(t.find("Arányosan"), std::string::npos);
  EXPECT_EQ(t.find("Lejárt Pénztár"), std::string::npos);
  EXPECT_EQ(t.find("Másé Pénztár"), std::string::npos);
  // The code is right-aligned in four places, so "12" gets two leading blanks.
  EXPECT_NE(t.find("(  12) Önkéntes Pénztár"), std::string::npos);
  EXPECT_NE(t.find("- törzsszáma           : 1234567890"), std::string::npos);
}

// The 184 days run from 1 July to 31 December, and the 27 are 25 base days plus 2 for children.
// The base of 25 is itself printed in two parts, 20 fixed days and 5 by age.
TEST_F(BelepoPapirokTest, EntryInJulyGetsTheProratedTable) {
  DOLGOZOKtype d = Dolgozo(3, "Kis", "Péter");
  Irja({d}, {Jogviszony(3, "2015.07.01")}, {Munka(3)}, {Szabadsag(3, 0, 25, 0, 2)});
  const std::string t = Nyomtat({{0, 3, 1}}, Csak(1, 1));
  EXPECT_TRUE(kit::MatchesGolden(t, "certificates/data/belepo_aranyos.txt", kit::GoldenText::Utf8));
  // 27 x 184 / 365 = 13.61 days, printed as whole days.
  EXPECT_NE(t.find("Arányosan járó szabadság:  14 nap"), std::string::npos);
  EXPECT_NE(t.find("Éves alapszabadság      :             20 nap"), std::string::npos);
  EXPECT_NE(t.find("Életkor alapján járó sz.:              5 nap"), std::string::npos);
  // Pension status 0: its name and no registry number.
  EXPECT_EQ(t.find("törzsszáma"), std::string::npos);
}

// The age line is the base less 20, here 18 - 20 = -2, and it is not clamped at zero. The total
// still comes out as 18 because the two lines are added.
TEST_F(BelepoPapirokTest, BaseDaysBelowTwentyPrintANegativeAgeLine) {
  Irja({Dolgozo(3, "Kis", "Péter")}, {Jogviszony(3, "2014.07.01")}, {Munka(3)}, {Szabadsag(3, 0, 18, 0, 0)});
  const std::string t = Nyomtat({{0, 3, 1}}, Csak(0, 1));
  EXPECT_NE(t.find("Életkor alapján járó sz.:  -2 nap"), std::string::npos);
  EXPECT_NE(t.find("Összesen                :  18 nap"), std::string::npos);
}

// Employee 7 has two memberships that are listed for 2015.03.02, so their absence here is due to
// the blank date alone.
TEST_F(BelepoPapirokTest, BlankIssueDateIsPrintedAsTypedAndListsNoMembership) {
  EgeszEvesCeg();
  const std::string t = Nyomtat({{0, 7, 1}}, Csak(1, 0), kUresDatum);
  EXPECT_NE(t.find("Bejelentés dátuma      :     .  .  \n"), std::string::npos);
  EXPECT_NE(t.find("Kelt: Szeged,     .  .  "), std::string::npos);
  EXPECT_EQ(t.find("nyugdíjpénztár :"), std::string::npos);
}

TEST_F(BelepoPapirokTest, PlaceOfIssueFromTheReturnsMasterDataOrTheRegister) {
  EgeszEvesCeg();
  EXPECT_NE(Nyomtat({{0, 7, 1}}, Csak(1, 0)).find("    Kelt: Szeged, 2015.03.02"), std::string::npos);
  // The callback takes precedence over the register, and the blanks around its answer are trimmed.
  BevallasiSzekhelyVaros = [] { return std::string("  Hódmezővásárhely  "); };
  EXPECT_NE(Nyomtat({{0, 7, 1}}, Csak(1, 0)).find("    Kelt: Hódmezővásárhely, 2015.03.02"), std::string::npos);
  BevallasiSzekhelyVaros = [] { return std::string("   "); };
  PELTArek.varos = "Egy nagyon hosszú nevű település neve";
  // The town is cut to 25 characters, even in the middle of a word.
  EXPECT_EQ(KiallitasHelye("", PELTArek), "Egy nagyon hosszú nevű te");
}

// Three pages show only two breaks in the text read back, so the break after the last page has to
// be looked for in the raw file, whose last byte must be the one LapDobas ends with.
TEST_F(BelepoPapirokTest, EveryCopyIsAPageWithItsOwnHeader) {
  EgeszEvesCeg();
  const std::string t = Nyomtat({{0, 7, 1}}, Csak(3, 0));
  // The reader shows a page break between two pages.
  EXPECT_EQ(Elofordul(t, "<FF>"), 2);
  EXPECT_EQ(Elofordul(t, "Adószám: 12345678-2-06"), 3);
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()).back(), LapDobas.back());
}

// Over 53 characters the value would run off the paper: it goes on under itself, at a word.
TEST_F(BelepoPapirokTest, LongNameIsPrintedWhole) {
  // The long name has 38 characters, and with the next name 48, which fits in 53. One more name
  // would make 59, so the line breaks there. The 29 blanks are the width of the label before the
  // value.
  const std::string hosszu = "Szentgyörgyváry-Hohenzollern-Esterházy";
  Irja({Dolgozo(3, hosszu, "Ferdinánd Maximilián Ottó Lipót Józse")}, {Jogviszony(3, "2014.01.01")}, {Munka(3)},
       {Szabadsag(3, 0, 20, 0, 0)});
  const std::string t = Nyomtat({{0, 3, 1}}, Csak(1, 0));
  EXPECT_NE(t.find("    A foglalkoztatott neve : " + hosszu + " Ferdinánd\n" + std::string(29, ' ') +
                   "Maximilián Ottó Lipót Józse\n         adóazonosító jele"),
            std::string::npos);
}

TEST_F(BelepoPapirokTest, RelationshipRewrittenMeanwhileIsNotPrintedForSomeoneElse) {
  EgeszEvesCeg();
  // The line showed employee 7's relationship at record 0; the file now holds someone else there.
  Irja({Dolgozo(7, "Nagy", "Éva"), Dolgozo(8, "Más", "Ember")}, {Jogviszony(8, "2015.01.01")}, {Munka(8)});
  // Record 0 now belongs to employee 8, and record 5 lies past the end of a file with one record.
  // Each row is refused with its own message, hence two, and neither stops the run.
  const std::string t = Nyomtat({{0, 7, 1}, {5, 7, 1}}, Csak(1, 1));
  EXPECT_EQ(t, "");
  EXPECT_EQ(h::Messages(), (std::vector<std::string>(
                              2, "A kijelölt jogviszony időközben megváltozott vagy törlődött a listából.")));
}

// Each ticked line gets its own employee, job entry, first leave record and memberships, whatever
// order the lines come in and however the files interleave the employees.
TEST_F(BelepoPapirokTest, SeveralRelationshipsEachWithTheirOwnRecords) {
  // The job entries, leave records and memberships are deliberately in different orders from the
  // relationships, so a lookup by position instead of by employee number would mix up the papers.
  JVMtype m5 = Munka(5), m3 = Munka(3);
  m5.munkakor = "raktáros";
  m3.munkakor = "könyvelő";
  Irja({Dolgozo(5, "Öt", "Ödön"), Dolgozo(3, "Három", "Hédi"), Dolgozo(9, "Kilenc", "Kató")},
       {Jogviszony(3, "2014.01.01"), Jogviszony(9, "2014.01.01"), Jogviszony(5, "2014.01.01")}, {m5, m3, Munka(9)},
       {Szabadsag(5, 1, 21, 0, 0), Szabadsag(3, 2, 22, 0, 0), Szabadsag(5, 7, 30, 0, 0), Szabadsag(9, 3, 23, 0, 0)},
       {Tagsag(5, "0105", "Ötös Pénztár", "2010.01.01", kUresDatum),
        Tagsag(3, "0103", "Hármas Pénztár", "2010.01.01", kUresDatum),
        Tagsag(5, "0106", "Másik Ötös Pénztár", "2011.01.01", kUresDatum)});
  // Three rows with two papers each give six pages: 0, 1 and 4, 5 for employee 5, and 2, 3 for
  // employee 3. Repeating the first row shows that going back to an earlier employee finds the
  // same records again.
  const std::string t = Nyomtat({{2, 5, 1}, {0, 3, 1}, {2, 5, 1}}, Csak(1, 1));
  const std::vector<std::string> lapok = [&] {
    std::vector<std::string> v;
    // Splits at the page breaks as Papirok does, but keeps the text of each page.
    for (size_t e = 0, ff; e < t.size(); e = ff + 4) {
      ff = t.find("<FF>", e);
      v.push_back(t.substr(e, ff == std::string::npos ? std::string::npos : ff - e));
      if (ff == std::string::npos) break;
    }
    return v;
  }();
  ASSERT_EQ(lapok.size(), 6u);
  for (size_t i : {0u, 1u, 4u, 5u}) {
    EXPECT_NE(lapok[i].find("Öt Ödön"), std::string::npos) << i;
    EXPECT_NE(lapok[i].find("raktáros"), std::string::npos) << i;
  }
  for (size_t i : {2u, 3u}) {
    EXPECT_NE(lapok[i].find("Három Hédi"), std::string::npos) << i;
    EXPECT_NE(lapok[i].find("könyvelő"), std::string::npos) << i;
  }
  // Employee 5's first leave record: 1 carried over + 21 base; the later one is not his.
  EXPECT_NE(lapok[1].find("Összesen                :  22 nap"), std::string::npos);
  // Carried over 2 + base 22.
  EXPECT_NE(lapok[3].find("Összesen                :  24 nap"), std::string::npos);
  EXPECT_NE(lapok[0].find("(0105) Ötös Pénztár"), std::string::npos);
  // Memberships are printed in the order they have in the file.
  EXPECT_LT(lapok[0].find("(0105) Ötös Pénztár"), lapok[0].find("(0106) Másik Ötös Pénztár"));
  EXPECT_EQ(lapok[0].find("Hármas"), std::string::npos);
  EXPECT_NE(lapok[2].find("(0103) Hármas Pénztár"), std::string::npos);
  EXPECT_EQ(lapok[2].find("Ötös"), std::string::npos);
  EXPECT_TRUE(h::Messages().empty());
}

// A read, seek, stat or lock that fails anywhere in the run stops it: the papers are never
// printed as though a file were empty or a record missing.
TEST_F(BelepoPapirokTest, AFailedLookAtAFileNeverPrintsPapersWithDataLeftOut) {
  Irja({Dolgozo(5, "Öt", "Ödön"), Dolgozo(3, "Három", "Hédi")}, {Jogviszony(3, "2014.01.01"), Jogviszony(5, "2014.01.01")},
       {Munka(5), Munka(3)}, {Szabadsag(5, 1, 21, 0, 0), Szabadsag(3, 2, 22, 0, 0)},
       {Tagsag(3, "0103", "Hármas Pénztár", "2010.01.01", kUresDatum)});
  BelepoOpciok o;
  o.sorok = {{1, 5, 1}, {0, 3, 1}};
  o.db = Csak(1, 1);
  o.kelt = "2015.03.02";
  // A run without faults supplies the text that later runs are compared with.
  ASSERT_TRUE(BelepoNyomtatas(o));
  const std::string tiszta = kit::PrintFileText(NyomtatFajlNev());
  int esetek = 0;
  // Round n makes the nth counted call fail with EIO, so the fault moves one call further each
  // time until it has visited every such call of the run.
  for (int n = 1;; ++n) {
    // The hook holds its own copy of the pointer, so the counter has to be shared for its value to
    // be readable here after the run.
    auto hivasok = std::make_shared<int>(0);
    platform::os::SetFaultHook([=](platform::os::Op op, const std::string&) {
      using platform::os::Op;
      // Other operations go through uncounted; returning 0 lets a call proceed.
      if (op != Op::Read && op != Op::Seek && op != Op::Stat && op != Op::Lock) return 0;
      return ++*hivasok == n ? EIO : 0;
    });
    bool kesz = false;
    try {
      kesz = BelepoNyomtatas(o);
    } catch (const std::exception&) {
    }
    // The hook has to be gone before the print file is read for the comparison, as it could
    // otherwise act on those reads as well.
    platform::os::ClearFaults();
    // Fewer than n calls means no fault was injected in this round, so every position has been
    // tried.
    if (*hivasok < n) break;
    ++esetek;
    // Returning false and throwing are both acceptable. Only a run that claims success is held to
    // the full text.
    if (kesz) {
      EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), tiszta) << "call " << n;
    }
  }
  // Guards against a loop that ends at once because the hook was hardly called, which would make
  // the test pass without testing anything.
  EXPECT_GT(esetek, 5);
}

// --- The tax-advance declarations ---

BelepoPeldanyok Nyilatkozatok() {
  // One copy of each of the four declarations; the register sheet and the leave paper stay at
  // their defaults.
  BelepoPeldanyok db;
  db.koltseg = db.csaladi = db.elsoHazas = db.szemelyi = 1;
  return db;
}

TEST_F(BelepoPapirokTest, DeclarationsAsPrinted) {
  EgeszEvesCeg();
  const std::string t = Nyomtat({{0, 7, 1}}, Nyilatkozatok());
  EXPECT_TRUE(kit::MatchesGolden(t, "certificates/data/adoelo_nyilatkozatok.txt", kit::GoldenText::Utf8));
  EXPECT_EQ(Papirok(t), (std::vector<std::string>{"költség", "családi", "első házas", "személyi"}));
}

// Every line of a frame ends where its corners do, bold or not, at any margin; the header stays.
TEST_F(BelepoPapirokTest, FramesMoveWithTheMarginAndCloseInOneColumn) {
  const std::string hosszu = "Szentgyörgyváry-Hohenzollern-Esterházy";
  Irja({Dolgozo(3, hosszu, "Ferdinánd Maximilián Ottó Lipót Józse")}, {Jogviszony(3, "2014.01.01")}, {Munka(3)});
  PELTArek.nev = std::string(80, 'C');
  for (int margo : {0, 5}) {
    SCOPED_TRACE(margo);
    BelepoOpciok o;
    o.sorok = {{0, 3, 1}};
    o.db = Nyilatkozatok();
    o.kelt = "2015.03.02";
    o.balMargo = margo;
    ASSERT_TRUE(BelepoNyomtatas(o));
    const std::string t = kit::PrintFileText(NyomtatFajlNev());
    const std::string m(static_cast<size_t>(margo), ' ');
    int keretSorok = 0;
    size_t szel = 0;
    for (const std::string& nyers : Sorai(t)) {
      const std::string s = Jeloletlen(nyers);
      // Only lines with a frame character exactly in the margin column are measured. The length
      // check comes first so that the index is valid.
      if (s.size() <= m.size() || (s[m.size()] != '|' && s[m.size()] != '+')) continue;
      // Rejects lines with text before the margin column, which happen to have a '|' or '+' there.
      if (s.find_first_not_of(' ') != m.size()) continue;
      ++keretSorok;
      szel = s.size() - m.size();
      // The width is taken without the margin, so the same two values hold for margins 0 and 5.
      EXPECT_TRUE(szel == 99 || szel == 78) << s;
      EXPECT_TRUE(s.back() == '|' || s.back() == '+') << s;
    }
    // Makes sure the filters above did not skip the frames and leave the width checks unused.
    EXPECT_GT(keretSorok, 150);
    // One header per declaration. The blanks and tags in front tie the match to the start of the
    // name, so a run of more than 36 letters still counts once.
    EXPECT_EQ(Elofordul(t, "         <b><7pt>" + std::string(36, 'C')), 4);
    // Inside a frame the name is cut, not wrapped: 25 characters of frame and label, 3 blanks, 68
    // of the name, 2 blanks and the closing '|' make 99.
    EXPECT_NE(t.find(m + "|   neve:                <b>   " + hosszu + " Ferdinánd Maximilián Ottó Lip</b>  |"), std::string::npos);
    // The centred titles of the cost and personal-allowance declarations do not move.
    EXPECT_NE(Jeloletlen(t).find("\n                           Adóelőleg-nyilatkozat a 2015. évben"), std::string::npos);
    EXPECT_NE(t.find("\n" + m + "  neve:               <b>" + hosszu), std::string::npos);
    // Unframed, the long name goes on under itself at a word instead of off the paper.
    EXPECT_EQ(Elofordul(t, "\n" + std::string(m.size() + 22, ' ') + "<b>" + (margo ? "Maximilián Ottó" : "Ottó Lipót")), 2);
  }
}

TEST_F(BelepoPapirokTest, BlankIssueDateInTheDeclarations) {
  EgeszEvesCeg();
  BelepoPeldanyok db;
  db.koltseg = 1;
  const std::string t = Nyomtat({{0, 7, 1}}, db, kUresDatum);
  // Both dates come from a single copy, since only the cost declaration is asked for.
  EXPECT_EQ(Elofordul(t, "Kelt: Szeged,     .  .  "), 2);
}

// --- The window ---

class BelepNyilFormTest : public BelepoPapirokTest {
 protected:
  void SetUp() override {
    BelepoPapirokTest::SetUp();
    // The middle relationship belongs to number 9, who has no employee record; the window tests
    // use it as the broken row.
    Irja({Dolgozo(1, "Alma", "Anna"), Dolgozo(2, "Barack", "Béla")},
         {Jogviszony(1, "2015.02.01"), Jogviszony(9, "2015.02.01"), Jogviszony(2, "2014.01.01")},
         {Munka(1), Munka(2)}, {Szabadsag(1, 0, 20, 0, 0), Szabadsag(2, 0, 22, 0, 0)});
  }
  // Runs one window session and returns what it printed. The preview handling is set again because
  // it follows a reset of the headless state. A missing print file and an empty one both give "",
  // so a test that must tell them apart checks for the file itself.
  std::string Futtat(const std::function<void(TBelepNyilForm&)>& tennivalo) {
    h::Reset();
    kit::PreviewClosesAtOnce();
    kit::Drive<TBelepNyilForm>([&](TBelepNyilForm& f) {
      tennivalo(f);
      f.Close();
    });
    return kit::Exists(NyomtatFajlNev()) ? kit::PrintFileText(NyomtatFajlNev()) : std::string();
  }
};

TEST_F(BelepNyilFormTest, ListShowsEveryRelationshipAndComplainsOfAMissingEmployee) {
  Futtat([](TBelepNyilForm& f) {
    // The row without an employee is still listed, so row numbers agree with the record numbers in
    // the file.
    ASSERT_EQ(f.JVlista.Items.Count(), 3);
    EXPECT_EQ(f.JVlista.Items[0], "   1 Alma Anna                 2015.02.01     .  .   bérszámfejtő" +
                                      std::string(18, ' ') + " [0]");
    EXPECT_EQ(f.JVlista.Items[2].substr(0, 15), "   2 Barack Bél");
    EXPECT_EQ(f.JVlabel.Caption, "0/3 tétel");
    EXPECT_EQ(f.Edit1.Text, "2");
    EXPECT_EQ(f.Ekelt.Text, "2015.03.02");
    EXPECT_EQ(f.ENev.Text, "Jelölje ki a kívánt dolgozókat!");
    // The count of a single paper is locked while the common count in Edit1 is not zero.
    EXPECT_FALSE(f.Edit6.Enabled);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{
                               "Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"});
}

TEST_F(BelepNyilFormTest, TwoCopiesOfEveryPaperInOrderPerTickedRelationship) {
  const std::string t = Futtat([](TBelepNyilForm& f) {
    h::ClickCheck(f.JVlista, 0);
    h::ClickCheck(f.JVlista, 2);
    h::Click(f.RendbenGomb);
    EXPECT_EQ(f.ENev.Text, "Jelölje ki a kívánt dolgozókat!");
  });
  std::vector<std::string> egy;
  // Adds each name twice in a row, because the copies of one paper come together before the next
  // paper starts.
  for (const char* p : {"költség", "családi", "első házas", "személyi", "igazolás", "szabadság"})
    egy.insert(egy.end(), 2, p);
  std::vector<std::string> ketto = egy;
  ketto.insert(ketto.end(), egy.begin(), egy.end());
  EXPECT_EQ(Papirok(t), ketto);
  // Six papers in two copies for two relationships are 24 pages, with 23 breaks between them.
  EXPECT_EQ(Elofordul(t, "<FF>"), 23);
  EXPECT_LT(t.find("Alma Anna"), t.find("Barack Béla"));
}

TEST_F(BelepNyilFormTest, ZeroTotalLetsEachPaperHaveItsOwnCount) {
  const std::string t = Futtat([](TBelepNyilForm& f) {
    h::Fill(f.Edit1, "0");
    for (ui::Edit* e : {&f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit7}) {
      EXPECT_EQ(e->Text, "0");
      EXPECT_TRUE(e->Enabled);
    }
    h::Fill(f.Edit6, "1");
    // Ticks all three rows, including the one without an employee, so one copy each gives two
    // pages and not three.
    f.MindenGombClick();
    h::Click(f.RendbenGomb);
  });
  // The relationship without an employee is skipped, the others printed.
  EXPECT_EQ(Papirok(t), (std::vector<std::string>{"igazolás", "igazolás"}));
}

TEST_F(BelepNyilFormTest, NothingTickedPrintsNothing) {
  const std::string t = Futtat([](TBelepNyilForm& f) { h::Click(f.RendbenGomb); });
  EXPECT_TRUE(h::WasShown("Először válasszon jogviszonyt!"));
  EXPECT_EQ(t, "");
}

TEST_F(BelepNyilFormTest, AllCountsZeroGivesAnEmptyJob) {
  const std::string t = Futtat([](TBelepNyilForm& f) {
    h::Fill(f.Edit1, "0");
    h::ClickCheck(f.JVlista, 0);
    h::Click(f.RendbenGomb);
  });
  // The job is started and leaves a print file even though it has no pages, unlike a run refused
  // for lack of a ticked row, which shows a message.
  EXPECT_TRUE(kit::Exists(NyomtatFajlNev()));
  EXPECT_EQ(Papirok(t), std::vector<std::string>{});
}

}  // namespace
