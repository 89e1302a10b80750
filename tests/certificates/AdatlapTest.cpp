#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "KilepoTest.h"
#include "certificates/leavers/Adatlap.h"
#include "certificates/common/KilepoAdatok.h"
#include "core/files/CompanyLock.h"
#include "core/print/NyomtUnit.h"
#include "kit/Golden.h"
#include "payroll/AdatFajlok.h"

namespace h = ui::headless;

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

class Adatlap : public kit::Kilepo {
 protected:
  KilepoAdatok Adatok() {
    Iras();
    KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv), KilepoTagsag{1, jv.jvssz, {jv.jvssz}});
    a.kelte = "2015.07.03";
    return a;
  }
  double Ertek(const AdatlapTabla& t, int sor, int oszlop) { return t.sorok[static_cast<size_t>(sor - 1)].ertek[static_cast<size_t>(oszlop)]; }
  std::string Nyomtatas(int peldany) {
    const KilepoAdatok a = Adatok();
    NyomtatasKezdes();
    AdatlapNyomt(a, peldany);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }
};

// The wage-item rules, each on a sheet of its own: which lines and columns a line lands on.
TEST_F(Adatlap, WageItemLinesLandOnTheirLines) {
  struct Eset {
    const char* nev;
    std::function<void(JRtype&)> tetel;
    struct Cella {
      int sor, oszlop;
      double ertek;
    };
    std::vector<Cella> elvart;
  } const esetek[] = {
      {"union fee comes off line 1 onto line 48",
       [](JRtype& t) { t.kod = "9301    "; t.sz_ert = 5000; },
       {{1, 3, 300000 - 5000}, {24, 1, 5000}, {11, 3, 295000}}},
      {"foreign service: revenue and cost alike",
       [](JRtype& t) { t.kod = "1803    "; t.sz_ert = 10000; },
       {{3, 1, 10000}, {3, 2, 10000}, {3, 3, 0}}},
      {"a cost share worked out from the percentage",
       [](JRtype& t) { t.kod = "1251    "; t.sz_ert = 100000; t.ktsg_sz = 10; t.ktsgtip = 2; },
       {{7, 0, 2}, {7, 1, 100000}, {7, 2, 10000}, {7, 3, 90000}}},
      {"the exact code 1111 counts once",
       [](JRtype& t) { t.kod = "1111    "; t.sz_ert = 1000; },
       {{1, 3, 301000}}},
      {"a working-time frame's base wage is wage of line 1",
       [](JRtype& t) { t.kod = "1181    "; t.sz_ert = 1000; },
       {{1, 3, 301000}}},
      {"11111 is no wage of line 1",
       [](JRtype& t) { t.kod = "11111   "; t.sz_ert = 1000; },
       {{1, 3, 300000}}},
      {"benefits in kind are never counted",
       [](JRtype& t) { t.kod = "8501    "; t.sz_ert = 1000; },
       {{1, 3, 300000}}},
      {"line 6: the cost stored on the line",
       [](JRtype& t) { t.kod = "1702    "; t.sz_ert = 100000; t.ktsg_ft = 10000; t.ktsgtip = 2; },
       {{6, 0, 2}, {6, 1, 100000}, {6, 2, 10000}, {6, 3, 90000}}},
      {"line 6: without a stored cost the untaxed 10 % is the cost",
       [](JRtype& t) { t.kod = "17032   "; t.sz_ert = 100000; t.SZJAalp = 90; t.ktsgtip = 4; },
       {{6, 0, 4}, {6, 1, 100000}, {6, 2, 10000}, {6, 3, 90000}}},
      {"line 173: the income less its cost in column c",
       [](JRtype& t) { t.kod = "1953    "; t.sz_ert = 50000; t.ktsg_ft = 5000; },
       {{16, 0, 50000}, {16, 1, 45000}}},
      {"dividend advance and its tax on line 49",
       [](JRtype& t) { t.kod = "1952    "; t.sz_ert = 40000; },
       {{25, 1, 40000}, {25, 0, 0}}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (auto& h : berj) h.clear();
    for (auto& h : berd) h.clear();
    berd[2].push_back(Tetel(1, "1111", 300000));
    JRtype t = Tetel(1, "", 0);
    e.tetel(t);
    berd[3].push_back(t);
    const AdatlapTabla tabla = AdatlapOsszesites(Adatok());
    for (const auto& c : e.elvart) EXPECT_EQ(Ertek(tabla, c.sor, c.oszlop), c.ertek) << c.sor << "/" << c.oszlop;
  }
}

// Opening values of an earlier employer: added to the line of their code and marked in the
// head; the totals' codes are never taken, an unknown code is reported and left out.
TEST_F(Adatlap, OpeningValuesOfEarlierEmployers) {
  Fizetes(1, 100000, 1);
  auto nyitoErtek = [this](const char* kod, double d) {
    ADATLAPtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.kod = kod;
    r.ertek[3] = d;
    nyito.push_back(r);
  };
  nyitoErtek("1.", 50000);
  nyitoErtek("17", 999);
  nyitoErtek("55", 8000);
  nyitoErtek("99", 7);
  const AdatlapTabla t = AdatlapOsszesites(Adatok());
  EXPECT_EQ(Ertek(t, 1, 3), 150000);
  EXPECT_EQ(Ertek(t, 11, 3), 150000);  // line 17 is the sum, not the opening 999
  EXPECT_EQ(Ertek(t, 12, 3), 16000 + 8000);
  EXPECT_TRUE(t.elozmeny);
  EXPECT_EQ(h::Messages(), (std::vector<std::string>{"Hiba az adatlap nyitó adatainak betöltésekor(ADATLAP sor: \"99\"/"
                                                      "TÁBLA: (50)\"-1\"! Kérem, értesítse a Forgalmazót!"}));
}

// The earlier employer's figures find their lines only through the definitions' codes: without
// them the sheet would print January's 100 000 where 150 000 is due. Missing or empty, the file
// is named and the sheet stops, with no message about the opening rows.
TEST_F(Adatlap, WithoutItsDefinitionsTheSheetStopsNamingTheFile) {
  Fizetes(1, 100000, 1);
  ADATLAPtype r;
  r.ssz = 1;
  r.jvssz = 1;
  r.kod = "1.";
  r.ertek[3] = 50000;
  nyito.push_back(r);
  const std::string def = WFajl("ADATLAP2015.DEF");
  for (const bool ures : {false, true}) {
    SCOPED_TRACE(ures ? "empty" : "missing");
    h::Reset();
    Iras();
    if (ures) kit::WriteBytes(def, {});
    else std::filesystem::remove(def);
    const KilepoAdatok a = KilepoAdatokBetoltese(SzemelyErtek(dolgozo, jv), KilepoTagsag{1, 1, {1}});
    EXPECT_THROW(AdatlapOsszesites(a), OperationCancelled);
    EXPECT_EQ(h::Messages().size(), 1u);
    EXPECT_TRUE(h::WasShownContaining("A(z) \"" + def + "\" fájl hiányzik vagy üres"));
  }
}

// Worked by hand: January's 100 000 wage with 16 000 tax of which 3 000 was an allowance; a
// "1802" refund of 4 000 with no tax base and no stored cost (all of it cost) and one of 6 000
// taxed in full (no cost); an earlier employer's 7 000 on line 16.
//   line 55 d) = 16 000 - 3 000 = 13 000
//   line 2  b) = 4 000 + 6 000 = 10 000, c) = 4 000, d) = 6 000
//   line 17 d) = lines 1 to 16 = 100 000 + 6 000 + 7 000 = 113 000
// Alone, an opening value on the total line 176 is neither taken nor reported.
TEST_F(Adatlap, TaxAdvanceRefundCostsAndTheTotalLine) {
  Fizetes(1, 100000, 1);
  berj[0][0].szjakem = 3000;
  JRtype adomentes = Tetel(1, "1802", 4000);
  adomentes.SZJAalp = 0;
  berd[0].push_back(adomentes);
  berd[0].push_back(Tetel(1, "1802", 6000));
  auto nyitoErtek = [this](const char* kod, int oszlop, double ertek) {
    ADATLAPtype r;
    r.ssz = 1;
    r.jvssz = 1;
    r.kod = kod;
    r.ertek[static_cast<size_t>(oszlop)] = ertek;
    nyito.push_back(r);
  };
  nyitoErtek("16", 3, 7000);
  const AdatlapTabla t = AdatlapOsszesites(Adatok());
  EXPECT_EQ(Ertek(t, 12, 3), 13000);
  EXPECT_EQ(Ertek(t, 2, 1), 10000);
  EXPECT_EQ(Ertek(t, 2, 2), 4000);
  EXPECT_EQ(Ertek(t, 2, 3), 6000);
  EXPECT_EQ(Ertek(t, 10, 3), 7000);
  EXPECT_EQ(Ertek(t, 11, 3), 113000);

  nyito.clear();
  nyitoErtek("176", 0, 5000);
  const AdatlapTabla osszesen = AdatlapOsszesites(Adatok());
  EXPECT_FALSE(osszesen.elozmeny);
  EXPECT_EQ(Ertek(osszesen, 18, 0), 0);
  EXPECT_TRUE(h::Messages().empty());
}

// A simplified-employment relationship is certified from its own payments, whatever result a
// window loaded last.
TEST_F(Adatlap, SimplifiedEmploymentFromItsOwnResults) {
  jv.jelleg = 48;
  Fizetes(1, 12000.5, 2);
  Fizetes(2, 99999, 2);   // another relationship of the employee
  BERJrek.kifizj = 77777;  // left over from another window
  KilepoAdatok a = Adatok();
  EXPECT_EQ(Ertek(AdatlapOsszesites(a), 1, 3), 24001);
  a.egyEredmeny = BJtype{};
  a.egyEredmeny->kifizj = 5000;
  EXPECT_EQ(Ertek(AdatlapOsszesites(a), 1, 3), 5000);
}

// A relationship summed with the others of "egybeJV.dta": records of listed relationships count.
TEST_F(Adatlap, MembershipOfTheMergedRelationships) {
  const KilepoTagsag egy{1, 1, {1, 3}}, osszes{1, 0, {1, 3}};
  struct Eset {
    int32_t ssz, jvssz;
    bool egyben, osszevonva;
  } const esetek[] = {{1, 1, true, true}, {1, 3, false, true}, {1, 2, false, false}, {2, 1, false, false}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::to_string(e.ssz) + "/" + std::to_string(e.jvssz));
    BJtype r;
    r.ssz = e.ssz;
    r.jvssz = e.jvssz;
    EXPECT_EQ(BJadatTartozik(egy, r), e.egyben);
    EXPECT_EQ(BJadatTartozik(osszes, r), e.osszevonva);
  }
  const JRtype termeszetbeni = Tetel(1, "8501", 100);
  EXPECT_FALSE(JRrekTartozik(egy, termeszetbeni));
  EXPECT_TRUE(JRadatTartozik(egy, termeszetbeni));
}

TEST_F(Adatlap, SheetMatchesItsGoldenPrint) {
  Fizetes(1, 300000);
  berj[1][0].tappenz = 20000;
  berj[1][0].csalkedv = 10000;
  berj[1][0].csalkedvjar_t = 3000;
  berd[5].push_back(Tetel(1, "6204", 1500));
  berd[5].push_back(Tetel(1, "9301", 5000));
  berd[3].push_back(Tetel(1, "1803", 10000));
  JRtype koltseg = Tetel(1, "1251", 100000);
  koltseg.ktsg_sz = 10;
  koltseg.ktsgtip = 2;
  berd[4].push_back(koltseg);
  berd[4].push_back(Tetel(1, "1951", 80000));
  berd[4].push_back(Tetel(1, "6103", 12000));
  NYPtype p;
  p.ssz = 1;
  p.kod = "0115";
  p.nev = "Példa Magánnyugdíjpénztár";
  p.nysz = "MNYP-4711";
  p.kezd = "2010.03.01";
  p.vege = kUresDatum;
  penztarak.push_back(p);
  dolgozo.okt_azon = "71234567890";
  ADATLAPtype r;
  r.ssz = 1;
  r.jvssz = 1;
  r.kod = "1";
  r.ertek[3] = 50000;
  nyito.push_back(r);
  const std::string szoveg = Nyomtatas(1);
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "certificates/data/adatlap.txt", kit::GoldenText::Utf8));
}

// Copies follow one another: each copy is both pages, each page ending with a page break.
TEST_F(Adatlap, CopiesFollowOneAnother) {
  Fizetes(1, 300000);
  const std::string szoveg = Nyomtatas(3);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 5);  // six pages
  EXPECT_EQ(Hanyszor(szoveg, "Az adatlapot átvettem."), 3);
  EXPECT_EQ(Hanyszor(szoveg, "Kovács Péter"), 3);
}

// The "Kilépő papírokon" setting: the given company name signs in place of the employer.
TEST_F(Adatlap, GivenCompanyNameSigns) {
  CONFIGrek.kif_nev = 1;
  CONFIGrek.cegnev = "Bérszámfejtő Iroda";
  const std::string szoveg = Nyomtatas(1);
  EXPECT_NE(szoveg.find(std::string(64, ' ') + " Bérszámfejtő Iroda"), std::string::npos);
  EXPECT_NE(szoveg.find("A magánszemély aláírása:"), std::string::npos);
  EXPECT_EQ(szoveg.find("A munkáltató aláírása:"), std::string::npos);
}

}  // namespace
