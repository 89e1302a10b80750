/*
 * Prints the employer's certificate for a leaving employee and checks the text against a golden
 * file, expected lines and page counts. Most tests fill the fixture's record vectors, then
 * Nyomtatas writes them to the temporary company's files, loads them back as the paper's data,
 * prints, and returns the print file's text. Records must therefore be in place before that call.
 * The tests of the debt filter, the instalment text and the sick-leave record skip the files and
 * work on values built in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/leavers/MunkaltatoiIgazolas.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"

namespace {

// Counts the occurrences of `mit`. The search resumes one character after each hit, so overlapping
// matches would count too; framed rows end in a newline and cannot overlap.
int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// The pages of a print text.
std::vector<std::string> Oldalak(const std::string& s) {
  // Splits at each form feed marker, whose five characters ("<FF>" and the newline) belong to no
  // page. What follows the last marker is always added, so a text without a marker is one page and
  // n markers give n + 1 pages.
  std::vector<std::string> v;
  size_t p = 0;
  for (size_t q; (q = s.find("<FF>\n", p)) != std::string::npos; p = q + 5) v.push_back(s.substr(p, q - p));
  v.push_back(s.substr(p));
  return v;
}

// Empty framed rows of the debt table.
const std::string kUresSor = "|                      |                |              |                         |                            |\n";

class MunkaltatoiIgazolas : public kit::Kilepo {
 protected:
  // The base must run first: it creates the company and fills `dolgozo`, to which this adds.
  void SetUp() override {
    kit::Kilepo::SetUp();
    dolgozo.tajszam = "123456788";
    munka.FEOR = "3621";
    munka.munkakor = "Bérszámfejtő";
    munka.hetiora = 37.5;
  }
  // Prints `peldany` copies in one job. Iras has to precede the loading, which reads the files it
  // writes, and the print file is read back only after NyomtatasVege.
  std::string Nyomtatas(int peldany = 1) {
    Iras();
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv, munka), KilepoTagsag{1, 1, {1}});
    a.kelte = "2015.07.03";
    NyomtatasKezdes();
    MunkaltatoiNyomt(a, peldany);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
  // Iras writes no file for this record; it reaches the certificate through SzemelyErtek in
  // Nyomtatas.
  JVMtype munka;
};

TEST_F(MunkaltatoiIgazolas, CertificateWithDebtsMatchesItsGoldenPrint) {
  dolgozo.okt_azon = "71234567890";
  TKtype gyerek = Letiltas("P.20.123/2014/4", 0, 0);
  gyerek.ossz = 0;  // a running maintenance: listed whatever remains
  gyerek.hszaz = 50;
  gyerek.hmin = 10000;
  gyerek.kedvn = "Kovács Péterné";
  gyerek.kirsz = "6722";
  gyerek.kcim = "Szeged, Tisza Lajos körút 101. II. emelet 4.";
  gyerek.megj = "Szegedi Járásbíróság";
  TKtype ado = Letiltas("NAV-2015/778", 4, 123456.4);
  // Letiltas sets the total equal to the remainder, so a partly repaid debt needs its own total:
  // 200,000 with 123,456.4 still owed.
  ado.ossz = 200000;
  ado.hmin = 15000;
  ado.kedvn = "Nemzeti Adó- és Vámhivatal";
  ado.banksz = "10032000-06056353-00000000";
  ado.megj = "NAV Dél-alföldi Igazgatóság";
  TKtype kifizetett = Letiltas("VH-1/2013", 5, 0);
  // Without this total the record would have both amounts at zero and count as a running
  // obligation, which is listed; 50,000 with nothing remaining makes it repaid.
  kifizetett.ossz = 50000;
  letiltasok = {gyerek, Letiltas("MASIK-1", 0, 9999, 2), ado, kifizetett};
  // Relationship 1 has 3 days in February and 2 in May, giving the 5 days expected below; the 10
  // days of relationship 7 stay out.
  Betegszabadsag(2, 1, 3);
  Betegszabadsag(5, 1, 2);
  Betegszabadsag(5, 7, 10);  // another relationship
  NYPtype p;
  p.ssz = 1;
  p.kod = "0115";
  p.nev = "Példa Magánnyugdíjpénztár";
  p.nysz = "MNYP-4711";
  p.kezd = "2010.03.01";
  p.vege = kUresDatum;
  penztarak.push_back(p);
  const std::string szoveg = Nyomtatas();
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/munkaltatoiigazolas.txt", kit::GoldenText::Utf8));
  EXPECT_NE(szoveg.find("Heti munkaidő: 37,5 óra"), std::string::npos);
  EXPECT_NE(szoveg.find("orvosi igazolással: 5 nap"), std::string::npos);
  EXPECT_EQ(szoveg.find("MASIK-1"), std::string::npos);
  EXPECT_EQ(szoveg.find("VH-1/2013"), std::string::npos);
}

// Which debts the certificate lists: something still owed, or a running obligation without a
// total whatever it shows as remaining.
TEST_F(MunkaltatoiIgazolas, ListedDebts) {
  struct Eset {
    const char* nev;
    double ossz, hatra;
    bool listazott;
  } const esetek[] = {
      {"still owed", 100000, 40000, true},
      {"repaid", 100000, 0, false},
      {"overpaid", 100000, -500, false},
      {"running, nothing remains", 0, 0, true},
      {"running, remaining set", 0, 3000, true},
  };
  KilepoAdatok a;
  a.szemely.dolgozo.ssz = 1;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    TKtype r = Letiltas("H", 1, e.hatra);
    // Must follow Letiltas, which copies the remainder into the total: "repaid" would otherwise
    // have a total of 0 and be listed as running.
    r.ossz = e.ossz;
    // The second record belongs to employee 2 and still owes 100, so a filter that ignored the
    // employee number would return one debt too many in every case.
    a.letiltasok = {r, Letiltas("M", 1, 100, 2)};
    EXPECT_EQ(IgazoltTartozasok(a).size(), e.listazott ? 1u : 0u);
  }
}

// A nonzero percentage prints with one decimal and the minimum amount; at zero per cent `hmin`
// itself is the fixed instalment. The three texts are equally long, which keeps the table's column
// aligned.
TEST_F(MunkaltatoiIgazolas, InstalmentText) {
  TKtype r = Letiltas("H", 0, 1000);
  r.hszaz = 50;
  r.hmin = 10000;
  EXPECT_EQ(ReszletSzoveg(r), " 50,0%, min.  10'000 Ft ");
  r.hszaz = 33.3;
  r.hmin = 0;
  EXPECT_EQ(ReszletSzoveg(r), " 33,3%, min.       0 Ft ");
  r.hszaz = 0;
  r.hmin = 15000;
  EXPECT_EQ(ReszletSzoveg(r), " Fix összegű  15'000 Ft ");
}

// Without debts: one page of six empty slots, both statements to underline, no sick leave.
TEST_F(MunkaltatoiIgazolas, NoDebtsIsOnePageOfEmptySlots) {
  const std::string szoveg = Nyomtatas();
  ASSERT_EQ(Oldalak(szoveg).size(), 1u);
  // Six slots of three rows each.
  EXPECT_EQ(Hanyszor(szoveg, kUresSor), 18);
  EXPECT_NE(szoveg.find("* A munkavállaló munkabéréből jogerős határozat vagy jogszabály\n"
                        "  alapján levonandó tartozás nem áll fenn\n\n"
                        "* A munkavállaló munkabérét terhelő tartozások:"),
            std::string::npos);
  EXPECT_NE(szoveg.find("orvosi igazolással: 0 nap"), std::string::npos);
  EXPECT_NE(szoveg.find("Magánnyugdíjpénztár neve   : ----\n"), std::string::npos);
  EXPECT_EQ(szoveg.find("Vége az oldalnak."), std::string::npos);
}

// Six debts fill a page; a seventh goes on to a second page with the whole head. Six debts
// followed by other employees' garnishments stay on one page.
TEST_F(MunkaltatoiIgazolas, PagesOfSixDebts) {
  struct Eset {
    const char* nev;
    int sajat, masik;
    size_t oldalak;
    // Six debts leave 6 x 1 = 6 empty rows. With seven, the last page holds one debt and five
    // empty slots: 1 + 5 x 3 = 16.
    int uresSorokUtolson;  // a debt's third row, and three of each empty slot
  } const esetek[] = {
      {"six", 6, 0, 1, 6},
      {"six, then others' records", 6, 3, 1, 6},
      {"seven", 7, 0, 2, 16},
      {"seven, then others' records", 7, 2, 2, 16},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The cases share one fixture, so the previous case's garnishments must go before Iras writes
    // the file again.
    letiltasok.clear();
    for (int i = 1; i <= e.sajat; ++i) letiltasok.push_back(Letiltas("HAT-" + std::to_string(i), 1, 1000 * i));
    for (int i = 1; i <= e.masik; ++i) letiltasok.push_back(Letiltas("MAS", 1, 1000, 2));
    const std::vector<std::string> oldalak = Oldalak(Nyomtatas());
    ASSERT_EQ(oldalak.size(), e.oldalak);
    const std::string& utolso = oldalak.back();
    EXPECT_EQ(Hanyszor(utolso, kUresSor), e.uresSorokUtolson);
    EXPECT_NE(utolso.find("Oldal: " + std::string(e.oldalak == 1 ? " 1" : " 2")), std::string::npos);
    EXPECT_NE(utolso.find("Munkáltatói igazolás a munkaviszony megszűnésekor"), std::string::npos);
    EXPECT_NE(utolso.find("Név:               Kovács Péter"), std::string::npos);
    if (e.oldalak == 2) {
      EXPECT_NE(oldalak[0].find("Vége az oldalnak. Folytatás a következőn."), std::string::npos);
      EXPECT_EQ(Hanyszor(oldalak[0], "HAT-"), 6);
      EXPECT_NE(utolso.find("HAT-7"), std::string::npos);
    }
    EXPECT_EQ(Hanyszor(utolso, "A csillaggal jelölt sorokban a megfelelő aláhúzandó"), 1);
  }
}

// A whole office's working time is read from the record bytes: the same keys and days.
TEST_F(MunkaltatoiIgazolas, SickLeaveDaysFromTheRecordBytes) {
  HMIDtype h;
  h.ssz = 4711;
  h.jvssz = 3;
  h.napszamlalo[szamlalo::BetegSzabNap] = 9;
  // A different value in the sick-pay counter shows which one is read: `napok` must be 9, not 20
  // or their sum.
  h.napszamlalo[szamlalo::TappenzNap] = 20;
  const auto b = h.ToBytes();
  const BetegszabadsagNapok n(b.data());
  EXPECT_EQ(n.ssz, 4711);
  EXPECT_EQ(n.jvssz, 3);
  EXPECT_EQ(n.napok, 9);
}

// Copies follow one another, each from page 1.
TEST_F(MunkaltatoiIgazolas, Copies) {
  // Seven debts take two pages, so two copies make four, and the third page is the second copy's
  // page 1.
  for (int i = 1; i <= 7; ++i) letiltasok.push_back(Letiltas("HAT-" + std::to_string(i), 1, 1000));
  const std::vector<std::string> oldalak = Oldalak(Nyomtatas(2));
  ASSERT_EQ(oldalak.size(), 4u);
  EXPECT_NE(oldalak[2].find("Oldal:  1"), std::string::npos);
  EXPECT_NE(oldalak[3].find("Oldal:  2"), std::string::npos);
}

}  // namespace
