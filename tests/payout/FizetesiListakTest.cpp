// The pay-out lists: the pay register, the signature sheets and the cash denomination lists,
// their money rules and their option dialog.
#include <gtest/gtest.h>

#include <sstream>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/Penzszabalyok.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/paylists/TBJform.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

DBtype Szamla(int32_t ssz, float fix, float szaz, const std::string& vege = UresDatum) {
  return utalas_teszt::Szamla(ssz, "11773016-01234527-00000000", fix, szaz, vege);
}

TEST(Kifizetes, CashIsRoundedToFiveForints) {
  struct Case {
    double be, ki;
  } cases[] = {{12342, 12340}, {12343, 12345}, {12347, 12345}, {12348, 12350},
               {12347.5, 12350}, {12342.5, 12345}, {5, 5}, {2.4, 0}, {7.5, 10}};
  for (const auto& c : cases) EXPECT_EQ(KeszpenzKerekites(c.be), c.ki) << c.be;
}

TEST(Kifizetes, CashSplitsIntoNotesAndCoinsUpToTheLargestAllowed) {
  //                         20000 10000 5000 2000 1000 500 200 100 50 20 10 5 2 1
  EXPECT_EQ(CimletBontas(38765, 20000), (CimletDarabok{1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0}));
  EXPECT_EQ(CimletBontas(38765, 5000), (CimletDarabok{0, 0, 7, 1, 1, 1, 1, 0, 1, 0, 1, 1, 0, 0}));
  // An answer that is no number allows no denomination at all.
  EXPECT_EQ(CimletBontas(38765, 0), CimletDarabok{});
  EXPECT_EQ(CimletBontas(0, 20000), CimletDarabok{});
}

// The pay register, the transfer summary and the tax-transfer register take a relationship's share
// of a work number from this one rule: the code matched whole, blanks aside.
TEST(Kifizetes, WorkNumberShareMatchesTheCodeWhole) {
  auto sor = [](int32_t ssz, const std::string& kod, double arany) {
    MSZHtype m;
    m.ssz = ssz;
    m.jvssz = 1;
    m.kod = kod;
    m.arany = arany;
    return m;
  };
  const std::vector<MSZHtype> m{sor(1, "A12", 70), sor(1, "A1  ", 30), sor(2, "B1", 100)};
  EXPECT_DOUBLE_EQ(MunkaszamArany(m, 1, 1, "A1"), 0.3);
  EXPECT_DOUBLE_EQ(MunkaszamArany(m, 1, 1, "A12"), 0.7);
  EXPECT_DOUBLE_EQ(MunkaszamArany(m, 1, 1, " A1 "), 0.3);
  EXPECT_DOUBLE_EQ(MunkaszamArany(m, 1, 1, "A"), 0);
  EXPECT_DOUBLE_EQ(MunkaszamArany(m, 1, 1, ""), 1);
  EXPECT_DOUBLE_EQ(MunkaszamAranyDolgozora(m, 2, "B"), 0);
  EXPECT_DOUBLE_EQ(MunkaszamAranyDolgozora(m, 2, "B1"), 1);
}

TEST(Kifizetes, WeeklyCashIsTheNetLessTheTransfer) {
  HBtype h;
  h.elszam = 50000;
  h.adojarulek = 17250;
  h.utalva = 20000;
  EXPECT_EQ(HetiNetto(h), 32750);
  EXPECT_EQ(HetiKeszpenz(h), 12750);
}

// The amounts of a register line after its name column, as printed ("100'000" and the like).
std::vector<std::string> Oszlopok(const std::string& sor) {
  std::istringstream be(sor.substr(30));
  std::vector<std::string> v;
  for (std::string s; be >> s;) v.push_back(s);
  return v;
}

class FizetesiListaTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    MunkaDatum = "2015.04.08";
    PELTArek.nev = "Próba Kft.";
  }
  FizetesiListaOpciok Opc(int ho = 3) {
    FizetesiListaOpciok o;
    o.honap = ho;
    o.honapNev = HonapNev(ho);
    o.datum = "2015.04.08";
    return o;
  }
  static std::string HonapNev(int ho) {
    const char* n[] = {"Válasszon hónapot!", "Január", "Február", "Március", "Április"};
    return n[ho];
  }
  std::string Nyomtatas() { return kit::PrintFileText(NyomtatFajlNev()); }
  std::vector<std::string> Sorok() {
    std::vector<std::string> v;
    std::istringstream be(Nyomtatas());
    for (std::string s; std::getline(be, s);) v.push_back(s);
    return v;
  }
  // The first line that holds `resz`, from `resz` on (size markers before it dropped).
  std::string Sor(const std::string& resz, int hanyadik = 1) {
    for (const std::string& s : Sorok())
      if (s.find(resz) != std::string::npos && --hanyadik == 0) return s.substr(s.find(resz));
    ADD_FAILURE() << "nincs sor: " << resz << "\n" << Nyomtatas();
    return std::string(200, ' ');
  }
  int Oldalak() {
    int n = 1;
    for (const std::string& s : Sorok()) n += s == "<FF>";
    return n;
  }
};

// Two employees: one with two accounts and a "85041" item, one mental worker with a garnishment.
class BerjegyzekTest : public FizetesiListaTest {
 protected:
  void KisCeg() {
    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.Dolgozo(2, "Szabó");
    c.munkak[1].fmod = 1;
    c.Ir();
    BJtype b = Netto(2, 200000);
    b.egyeble = 15000;
    b.szocado = 59400;
    b.RehabKedvAlap = 10000;
    b.Szakk = 3300;
    Honap(3, {Netto(1, 100000), b}, {Tetel(1, "85041", 5000), Tetel(2, "43011", 2000)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, 0, 30), Szamla(1, 80000, 0)});
    TKMtype m;
    m.ssz = 2;
    m.ev = 2015;
    m.ho = 3;
    m.osszeg = 12000;
    m.jvssz = 1;
    m.hanyadik = 1;
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m});
  }
  // The employer's line printed under the employee's in the detailed register.
  std::string MunkaltatoiSor(const std::string& nev) {
    const auto sorok = Sorok();
    for (size_t i = 0; i + 1 < sorok.size(); ++i)
      if (sorok[i].starts_with("<b>" + nev)) return sorok[i + 1];
    ADD_FAILURE() << "nincs sor: " << nev << "\n" << Nyomtatas();
    return std::string(200, ' ');
  }
};

TEST_F(BerjegyzekTest, LinesShowTheSplitOfEachResult) {
  KisCeg();
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  Berjegyzek(o);
  // Bruttó, Beteg, Táppénz, Nyugdíj, Egbizt, SZJA, MEPJ, Nettóhoz, Egyéb, Letiltás, Utalás,
  // Kifizetendő, Adóalap, Közteher, Szoc.h. alapja.
  // 30 % of 100'000 then the rest of 70'000 below the fixed 80'000: all of it to the bank; the
  // "85041" item is paid on top, in cash, and is not part of the percentage's base.
  EXPECT_EQ(Oszlopok(Sor("Kovács Anna")),
            (std::vector<std::string>{"110'000", "0", "0", "10'000", "0", "0", "0", "5'000", "0", "0", "100'000",
                                      "5'000", "0", "0", "0"}));
  EXPECT_EQ(Oszlopok(Sor("Szabó Anna")),
            (std::vector<std::string>{"210'000", "0", "0", "10'000", "0", "0", "0", "0", "3'000", "12'000", "0",
                                      "185'000", "0", "0", "0"}));
  EXPECT_EQ(Oszlopok(Sor("Összesen:")),
            (std::vector<std::string>{"320'000", "0", "0", "20'000", "0", "0", "0", "5'000", "3'000", "12'000",
                                      "100'000", "190'000", "0", "0", "0"}));
  const std::string t = Nyomtatas();
  EXPECT_NE(t.find("Bérjegyzék 2015. év Március hónapra"), std::string::npos) << t;
  EXPECT_NE(t.find("Dátum: 2015.04.08" + std::string(95, ' ') + " Oldal:  1"), std::string::npos) << t;
  EXPECT_EQ(Oldalak(), 1);
}

TEST_F(BerjegyzekTest, DetailedModeAddsTheEmployerLine) {
  KisCeg();
  Berjegyzek(Opc());
  const std::string munkaltatoi = MunkaltatoiSor("Szabó Anna");
  // START/REHAB base, social contribution tax less 27 % of the rehab base, "430" allowances,
  // vocational training contribution.
  EXPECT_EQ(Oszlopok(munkaltatoi), (std::vector<std::string>{"10'000", "56'700", "2'000", "0", "0", "0", "0", "0",
                                                              "0", "3'300"}));
  EXPECT_EQ(munkaltatoi.size(), 144u);
  EXPECT_NE(Nyomtatas().find("START/REHAB"), std::string::npos);
}

// The contribution columns show what the employee bore, the family allowance taken against each
// left out; the cafeteria EHO is that of both rates:
//   pension 30 000 + private fund 2 000 - allowance 5 000 = 27 000
//   health 21 000 - in-kind part's allowance 4 000 - cash part's 1 500 = 15 500
//   cafeteria EHO 1 000 at the lower rate + 2 700 at 27 % = 3 700
TEST_F(BerjegyzekTest, ContributionColumnsLeaveOutTheFamilyAllowanceAndTheEhoTakesBothRates) {
  Ceg c;
  c.Dolgozo(1, "Kovács");
  c.Ir();
  BJtype r = Eredmeny(1);
  r.brutto = 300000;
  r.nyugdd = 30000;
  r.MNYP = 2000;
  r.cskj_nyj = 5000;
  r.egbiztd = 21000;
  r.cskj_tegb = 4000;
  r.cskj_pegb = 1500;
  r.CafjEHO10 = 1000;
  r.CafjEHO27 = 2700;
  Honap(3, {r});
  Berjegyzek(Opc());
  for (const char* sor : {"Kovács Anna", "Összesen:"}) {
    SCOPED_TRACE(sor);
    const auto o = Oszlopok(Sor(sor));
    EXPECT_EQ(o.at(3), "27'000");
    EXPECT_EQ(o.at(4), "15'500");
  }
  EXPECT_EQ(Oszlopok(MunkaltatoiSor("Kovács Anna")).at(6), "3'700");
}

TEST_F(BerjegyzekTest, FiltersApplyToTheGarnishmentsToo) {
  KisCeg();
  struct Case {
    const char* nev;
    int beosztas;
    std::string irszam;
    std::vector<std::string> vart;   // names listed
    const char* letiltas;            // total garnishment
  } cases[] = {
      {"everyone", 0, "", {"Kovács Anna", "Szabó Anna"}, "12'000"},
      {"mental only", 2, "", {"Szabó Anna"}, "12'000"},
      {"physical only", 1, "", {"Kovács Anna"}, "0"},
      {"another workplace", 0, "2000", {}, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    FizetesiListaOpciok o = Opc();
    o.reszletes = false;
    o.beosztas = c.beosztas;
    o.irszam = c.irszam;
    Berjegyzek(o);
    const std::string t = Nyomtatas();
    for (const char* n : {"Kovács Anna", "Szabó Anna"})
      EXPECT_EQ(t.find(n) != std::string::npos, std::find(c.vart.begin(), c.vart.end(), n) != c.vart.end()) << n;
    EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(9), c.letiltas);
  }
}

// The negative row booked for a share that did not lower the debt is not money deducted: the
// garnishment column shows what the pay lost, as the net counts it.
TEST_F(BerjegyzekTest, TheGarnishmentColumnReadsTheDeductedRowsAlone) {
  KisCeg();
  TKMtype m = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")).at(0);
  TKMtype nemCsokkent = m;
  nemCsokkent.osszeg = -3000;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m, nemCsokkent});
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  Berjegyzek(o);
  EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(9), "12'000");
}

TEST_F(BerjegyzekTest, SimplifiedEmploymentAndRunKindFilters) {
  Ceg c;
  c.Dolgozo(1, "Kovács");
  c.Ir();
  BJtype egyedi = Netto(1, 50000);
  egyedi.hanyadik = 2;
  egyedi.modszer = 1;
  BJtype ef = Netto(1, 20000);
  ef.hanyadik = 3;
  ef.efjell = 3;
  Honap(3, {Netto(1, 100000), egyedi, ef});
  struct Case {
    const char* nev;
    int ber;
    bool egyszerusitett;
    const char* kifizetendo;
  } cases[] = {{"all", 0, true, "170'000"},
               {"without simplified employment", 0, false, "150'000"},
               {"monthly run only", 1, true, "120'000"},
               {"individual only", 2, false, "50'000"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.nev);
    FizetesiListaOpciok o = Opc();
    o.reszletes = false;
    o.ber = k.ber;
    o.egyszerusitett = k.egyszerusitett;
    Berjegyzek(o);
    EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(11), k.kifizetendo);
  }
}

TEST_F(BerjegyzekTest, AccountsOutOfTheMonthOrBarredPayNothingToTheBank) {
  Ceg c;
  c.Dolgozo(1, "Kovács");
  c.Dolgozo(2, "Szabó").banktilt = true;
  c.Ir();
  Honap(3, {Netto(1, 100000), Netto(2, 100000)});
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, 0, 100, "2015.02.28"), Szamla(2, 0, 100)});
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  Berjegyzek(o);
  EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(10), "0");
  EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(11), "200'000");
}

TEST_F(BerjegyzekTest, AnEmptyMonthGivesOnePageOfZeros) {
  for (int ho : {3, 0}) {
    SCOPED_TRACE(ho);
    FizetesiListaOpciok o = Opc(ho);
    o.reszletes = false;
    Berjegyzek(o);
    EXPECT_EQ(Oldalak(), 1);
    EXPECT_EQ(Oszlopok(Sor("Összesen:")), std::vector<std::string>(15, "0"));
  }
}

TEST_F(BerjegyzekTest, PagesCloseAfterFortyLinesWithCumulativeTotals) {
  Ceg c;
  std::vector<BJtype> v;
  for (int i = 1; i <= 45; ++i) {
    c.Dolgozo(i, "Dolgozó" + std::to_string(100 + i));
    v.push_back(Netto(i, 1000));
  }
  c.Ir();
  Honap(3, v);
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  Berjegyzek(o);
  // A header counts 4 lines: the page closes after the 37th employee, at 41 lines.
  EXPECT_EQ(Oldalak(), 2);
  EXPECT_EQ(Oszlopok(Sor("Összesen:", 1)).at(11), "37'000");
  EXPECT_EQ(Oszlopok(Sor("Összesen:", 2)).at(11), "45'000");
  EXPECT_NE(Nyomtatas().find(" Oldal:  2"), std::string::npos);
}

// Reference prints: the detailed register of the small company, and a simple one over two pages
// with the totals so far at the foot of each.
TEST_F(BerjegyzekTest, RegisterMatchesItsReferencePrints) {
  KisCeg();
  Berjegyzek(Opc());
  EXPECT_TRUE(kit::MatchesGolden(Nyomtatas(), "payout/data/berjegyzek_reszletes.txt", kit::GoldenText::Utf8));

  Ceg c;
  std::vector<BJtype> v;
  for (int i = 1; i <= 45; ++i) {
    c.Dolgozo(i, "Dolgozó" + std::to_string(100 + i));
    v.push_back(Netto(i, 1000.0 * i));
  }
  c.Ir();
  Honap(3, v);
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {});
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {});
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  Berjegyzek(o);
  EXPECT_TRUE(kit::MatchesGolden(Nyomtatas(), "payout/data/berjegyzek.txt", kit::GoldenText::Utf8));
}

TEST_F(BerjegyzekTest, WorkNumberListsEachResultsShareInIt) {
  KisCeg();
  MSZHtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.kod = "M100";
  m.arany = 40;
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {m});
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  o.munkaszam = "M100";
  Berjegyzek(o);
  // 40 % of everything, the fixed amount of the account included; Szabó has no share in it.
  EXPECT_EQ(Oszlopok(Sor("Kovács Anna")),
            (std::vector<std::string>{"44'000", "0", "0", "4'000", "0", "0", "0", "2'000", "0", "0", "40'000",
                                      "2'000", "0", "0", "0"}));
  EXPECT_EQ(Nyomtatas().find("Szabó"), std::string::npos);
  EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(11), "2'000");
}

// A work number's register shows its share of each result's garnishment and "430" allowances:
// Szabó's 12,000 with a 25 % share in "M200" is 3,000, his "43011" of 2,000 is 500.
TEST_F(BerjegyzekTest, AWorkNumbersRegisterShowsItsShareOfTheGarnishmentAndTheAllowances) {
  KisCeg();
  MSZHtype m;
  m.ssz = 2;
  m.jvssz = 1;
  m.kod = "M200";
  m.arany = 25;
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {m});
  FizetesiListaOpciok o = Opc();
  o.munkaszam = "M200";
  Berjegyzek(o);
  EXPECT_EQ(Oszlopok(Sor("Szabó Anna")).at(9), "3'000");
  EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(9), "3'000");
  EXPECT_EQ(Oszlopok(MunkaltatoiSor("Szabó Anna")).at(2), "500");
}

TEST_F(BerjegyzekTest, MissingRelationshipStopsTheListWithItsPageClosed) {
  KisCeg();
  Honap(3, {Netto(1, 100000), Netto(9, 5000), Netto(2, 1000)}, {Tetel(1, "85041", 5000)});
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  Berjegyzek(o);
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom (9/1) dolgozó jogviszony adatait! Hívja az ügyfélszolgálatot!"));
  EXPECT_EQ(Nyomtatas().find("Szabó"), std::string::npos);
  EXPECT_EQ(Oszlopok(Sor("Összesen:")).at(11), "5'000");
}

TEST_F(FizetesiListaTest, DialogProposesThePreviousMonthAndTakesEachListsShape) {
  auto& f = ui::Ablak<TBJform>();
  struct Case {
    const char* datum;
    int honap;
  } cases[] = {{"2015.03.10", 2}, {"2015.01.20", 1}, {"2015.12.31", 11}};
  for (const auto& c : cases) {
    MunkaDatum = c.datum;
    h::OnShow<TBJform>([&](TBJform& d) {
      EXPECT_EQ(d.CBHonap.ItemIndex, c.honap) << c.datum;
      EXPECT_TRUE(d.CBegyszFogl.Checked && d.CBkilepettis.Checked && d.CBreszletes.Checked);
      EXPECT_FALSE(d.CBosszMSZ.Checked);
      EXPECT_EQ(d.ENyomtDatum.Text, c.datum);
      EXPECT_EQ(d.CBfmod.Current(), "Minden dolgozó");
      h::Click(d.MegseGomb);
    });
    EXPECT_NE(f.ShowModal(), ui::mrOk);
  }
  f.MenuSzerint("Aláíró ív");
  EXPECT_EQ(f.Caption, "Aláíró ív");
  EXPECT_EQ(f.CBreszletes.Caption, "Dupla soremelés (aláíráshoz)");
  EXPECT_TRUE(f.CBkilepettis.Enabled);
  EXPECT_FALSE(f.CBosszMSZ.Enabled || f.Emunkaszam.Enabled || f.LMunkaszam.Enabled);
  f.Visszaallitas();
  f.MenuSzerint("Címletjegyzék");
  EXPECT_FALSE(f.CBosszMSZ.Enabled || f.Emunkaszam.Enabled || f.CBreszletes.Enabled || f.CBkilepettis.Enabled);
  f.Visszaallitas();
  EXPECT_EQ(f.Caption, "Bérjegyzék");
  EXPECT_EQ(f.CBreszletes.Caption, "Munkáltatói fizetendők részletesen");
  EXPECT_TRUE(f.CBosszMSZ.Enabled && f.Emunkaszam.Enabled && f.CBreszletes.Enabled);
  EXPECT_FALSE(f.CBkilepettis.Enabled);
  // The choices as the lists take them.
  h::OnShow<TBJform>([](TBJform& d) {
    h::Select(d.CBHonap, 4);
    h::Fill(d.EMHirsz, "1a");
    h::Fill(d.Emunkaszam, "m1");
    h::Select(d.CBfmod, 2);
    h::Click(d.RendbenGomb);
  });
  ASSERT_EQ(f.ShowModal(), ui::mrOk);
  const FizetesiListaOpciok o = f.Opciok();
  EXPECT_EQ(o.honap, 4);
  EXPECT_EQ(o.honapNev, "Április");
  EXPECT_EQ(o.irszam, "1A");
  EXPECT_EQ(o.munkaszam, "M1");
  EXPECT_EQ(o.beosztas, 2);
}

}  // namespace

namespace {

// Three employees: one paid in cash, one wholly to the bank, one whose relationship ended on
// the 10th of the month.
class AlairoIvTest : public FizetesiListaTest {
 protected:
  void KisCeg() {
    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.Dolgozo(2, "Szabó");
    c.Dolgozo(3, "Tóth").kilep = "2015.03.10";
    c.dolgozok[0].adoazon = "8123456789";
    c.munkak[0].munkakor = "raktáros";
    c.Ir();
    Honap(3, {Netto(1, 38765), Netto(2, 150000), Netto(3, 12342.5)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(2, 0, 100)});
  }
};

TEST_F(AlairoIvTest, SignatureSheetListsEveryPaidEmployeeButTheLeaversUnlessAsked) {
  KisCeg();
  FizetesiListaOpciok o = Opc();
  o.reszletes = false;
  o.kilepettek = false;
  AlairoIv(o);
  std::string t = Nyomtatas();
  EXPECT_NE(t.find("Aláíró ív 2015. év Március hónapra"), std::string::npos) << t;
  EXPECT_NE(t.find("Dátum : 2015.04.08"), std::string::npos);
  EXPECT_NE(t.find("Alulírott munkavállaló kijelentem"), std::string::npos);
  EXPECT_EQ(Sor("   1 Kovács Anna"), "   1 " + BalraIgazit("Kovács Anna", 40) + " " + BalraIgazit("raktáros", 20) +
                     " 8123456789 ................");
  EXPECT_NE(t.find("   2 Szabó Anna"), std::string::npos);   // wholly banked, still signs
  EXPECT_EQ(t.find("Tóth"), std::string::npos);
  o.kilepettek = true;
  o.beosztas = 1;
  o.irszam = "10";
  AlairoIv(o);
  t = Nyomtatas();
  EXPECT_NE(t.find("Tóth Anna"), std::string::npos);
  EXPECT_NE(t.find("Fizikai dolgozók  ***  Legyűjtés \"10\" irányítószámra"), std::string::npos) << t;
  // With the company's workplace setting the workplace stands beside a shorter name.
  CONFIGrek.helyNyomt = true;
  o = Opc();
  AlairoIv(o);
  EXPECT_NE(Nyomtatas().find("SSz. Dolgozó neve              Munkahely      Munkakör"), std::string::npos);
  EXPECT_EQ(Sor("   1 Kovács Anna"), "   1 " + BalraIgazit("Kovács Anna", 25) + " " + BalraIgazit("", 14) + " " +
                                         BalraIgazit("raktáros", 20) + " 8123456789 ................");
}

TEST_F(AlairoIvTest, DenominationListPaysTheCashInNotesAndCoins) {
  KisCeg();
  h::QueueCancel();   // the largest note: the default stays 20000
  Cimletjegyzek(Opc());
  EXPECT_EQ(Sor("   1 Kovács Anna"), "   1 " + BalraIgazit("Kovács Anna", 22) +
                                         "   1   1   1   1   1   1   1   0   1   0   1   1   0   0      38765      38765");
  EXPECT_EQ(Nyomtatas().find("Szabó"), std::string::npos);   // wholly banked: no cash to count
  // Tóth's 12'342.5 is paid as 12'345.
  EXPECT_NE(Sor("   2 Tóth Anna").find("    12343      12345"), std::string::npos);
  EXPECT_EQ(Sor("Összesen  "), "Összesen                      1   2   1   2   1   1   2   1   1   2   1   2   0   0      51108      51110");
  EXPECT_NE(Nyomtatas().find("Figyelem! A \"járandóság\" a nettó bért mutatja"), std::string::npos);
  EXPECT_TRUE(h::WasShown("Kiadható legnagyobb címlet"));

  h::QueueInput("5 000");
  Cimletjegyzek(Opc());
  EXPECT_NE(Sor("   1 Kovács Anna").find("  0   0   7   1   1   1   1   0   1   0   1   1   0   0"), std::string::npos);
  // A mistyped largest note is refused before anything is printed; "0" allows no note at all.
  kit::WriteText(NyomtatFajlNev(), "");
  for (const char* rossz : {"sok", "5000,5", ""}) {
    h::QueueInput(rossz);
    EXPECT_FALSE(Cimletjegyzek(Opc())) << rossz;
    EXPECT_TRUE(h::WasShownContaining("A legnagyobb címletet egész számmal adja meg")) << rossz;
  }
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "");
  h::QueueInput("0");
  EXPECT_TRUE(Cimletjegyzek(Opc()));
  EXPECT_NE(Sor("   1 Kovács Anna").find("  0   0   0   0   0   0   0   0   0   0   0   0   0   0      38765      38765"),
            std::string::npos);
}

TEST_F(AlairoIvTest, WeeklyListsTakeThePaymentsOfOnePayDate) {
  KisCeg();
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {HetiTetel(1, "2015.03.06", 50000, 17250, 20000),
                                                    HetiTetel(2, "2015.03.13", 30000, 0, 0),
                                                    HetiTetel(9, "2015.03.06", 10000, 0, 0)});
  h::QueueCancel();
  HetiCimletjegyzek("2015.03.06", "");
  EXPECT_NE(Sor("   1 Kovács Anna").find("      32750      12750"), std::string::npos) << Nyomtatas();
  EXPECT_EQ(Nyomtatas().find("Szabó"), std::string::npos);
  EXPECT_NE(Nyomtatas().find("Dátum : 2015.03.06"), std::string::npos);
  HetiAlairoIv("2015.03.06", "");
  EXPECT_NE(Nyomtatas().find("   1 Kovács Anna"), std::string::npos);
  EXPECT_EQ(Nyomtatas().find("Szabó"), std::string::npos);
  // Another workplace: the sheet holds its header and closing rule, the list a line of zeros.
  HetiAlairoIv("2015.03.06", "99");
  EXPECT_EQ(Nyomtatas().find("Kovács"), std::string::npos);
  EXPECT_NE(Nyomtatas().find("Legyűjtés \"99\" irányítószámra"), std::string::npos);
  h::QueueCancel();
  HetiCimletjegyzek("2015.05.01", "");
  EXPECT_EQ(Sor("Összesen  "), "Összesen                    "
                               "  0   0   0   0   0   0   0   0   0   0   0   0   0   0          0          0");
  EXPECT_EQ(Oldalak(), 1);
}

}  // namespace
