// The settlement of a month's weekly payments against the monthly payroll: the work file it
// builds, the printout and its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/files/SajatPeldanyFajl.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/paylists/HetiElszamolas.h"
#include "payout/paylists/THetiElszForm.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/worktime/Munkaido.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

class HetiElszamolasTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    MunkaDatum = "2015.04.08";
  }
  // Kovács: a monthly-paid March with two days of paid leave and one of sick leave, a full
  // weekly payroll and an advance; Szabó works elsewhere; Tóth entered in April.
  void KisCeg(double tappenz = 0, int32_t bermod = 0, int32_t jelleg = 0) {
    Ceg c;
    c.Dolgozo(1, "Kovács", jelleg);
    c.Dolgozo(2, "Szabó", 0, "2000");
    c.Dolgozo(3, "Tóth").belep = "2015.04.01";
    c.munkak[0].napiora = 8;
    c.munkak[0].bermod = bermod;
    c.dolgozok[0].adoazon = "8123456789";
    c.Ir();
    BJtype r = Eredmeny(1);
    r.brutto = 300000;
    r.ledolgoz = 250000;
    r.tavoldij = 12000;
    r.betegsz = 8000;
    r.tappenz = tappenz;
    r.szjam = 48000;
    r.nyugdd = 30000;
    r.egbiztd = 21000;
    r.aegbiztd = 300000;
    r.MEPJD = 4500;
    r.egyeble = 95500;   // the weekly payments taken back
    r.rendszeres = 300000;
    BJtype sz = Eredmeny(2);
    sz.brutto = 100000;
    // The line that took them back: 45,500 + 20,000 of the weekly payroll and the 30,000 advance.
    Honap(3, {r, sz}, {Tetel(1, "1101", 300000), Tetel(1, "900129", 95500)});
    HMIDtype m;
    m.ssz = 1;
    m.jvssz = 1;
    m.JVMssz = 1;
    m.hanyadik = 1;
    NapokRacsba(m, 2015, 3, naptipus::Ledolgozott);
    for (size_t k = 0; k < m.nap.size(); ++k) m.ora[k] = m.nap[k] ? 8 : 0;
    m.tipus[static_cast<size_t>(NapCellaIndex(m, 2))] = naptipus::FizSzabadsag;
    m.tipus[static_cast<size_t>(NapCellaIndex(m, 3))] = naptipus::FizSzabadsag;
    m.tipus[static_cast<size_t>(NapCellaIndex(m, 4))] = naptipus::BetegSzabadsag;
    NapTipusSzamlalas(m);
    kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {m});
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {HetiTetel(1, "2015.03.13", 30000, 0, 0),
                                                      HetiTetel(1, "2015.03.06", 100000, 34500, 20000),
                                                      HetiTetel(1, "2015.04.03", 50000, 0, 0)});
    // Kovács has her whole month-end pay sent to her account.
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, "117730161111101800000000", 0, 100)});
  }
  std::string Nyomtatas() { return kit::PrintFileText(NyomtatFajlNev()); }
  std::string Sor(const std::string& resz, int hanyadik = 1) {
    std::istringstream be(Nyomtatas());
    for (std::string s; std::getline(be, s);)
      if (s.find(resz) != std::string::npos && --hanyadik == 0) return s;
    ADD_FAILURE() << "nincs sor: " << resz << "\n" << Nyomtatas();
    return {};
  }
};

TEST_F(HetiElszamolasTest, WorkFileHoldsTheMonthRowsEachFollowedByItsWeeklyRows) {
  KisCeg();
  ElszFeltolt(3);
  const auto sorok = kit::ReadRecords<HTFILEtype>(HtfileUtvonal());
  ASSERT_EQ(sorok.size(), 4u);
  EXPECT_TRUE(sorok[0].havi);
  EXPECT_EQ(sorok[0].datum, "2015.03.01");
  EXPECT_EQ(sorok[1].datum, "2015.03.06");   // weekly rows in date order
  EXPECT_EQ(sorok[2].datum, "2015.03.13");
  EXPECT_EQ(sorok[3].ssz, 2);                // Tóth was not employed in March
  const HTFILEtype& k = sorok[0];
  EXPECT_EQ(k.nev, BalraIgazit("Kovács Anna", 40));
  EXPECT_EQ(k.naptari, 31);
  EXPECT_EQ(k.fizSzab, 2);
  EXPECT_EQ(k.betegSzab, 1);
  EXPECT_EQ(k.ledolgOra, 28 * 8);
  EXPECT_EQ(k.fizSzabOra, 16);
  // Paid leave 2 × 12'000, the worked-time pay as calculated, the rest of the base wage is the
  // paid holiday.
  EXPECT_EQ(k.fizSzabBer, 24000);
  EXPECT_EQ(k.ledolgBer, 250000);
  EXPECT_EQ(k.betegSzabBer, 8000);
  EXPECT_EQ(k.fizUnnepBer, 18000);
  EXPECT_EQ(k.egbPenz, 9000);
  EXPECT_EQ(k.egbTerm, 12000);
  EXPECT_EQ(k.adoJarulek, 103500);
  EXPECT_EQ(k.netto, 101000);
  EXPECT_EQ(k.hetiOsszes, 130000);
  // A full weekly payroll of 100'000: the printout's shares of it, and what was paid how.
  const HTFILEtype& w = sorok[1];
  EXPECT_EQ(std::vector<double>({w.szja, w.egbPenz, w.nyugdij, w.mepj, w.adoJarulek, w.netto, w.keszpenz}),
            std::vector<double>({16000, 7000, 10000, 1500, 34500, 20000, 45500}));
  // An advance has no statutory deductions, but it was paid: in cash here.
  EXPECT_EQ(sorok[2].brutto, 30000);
  EXPECT_EQ(sorok[2].adoJarulek + sorok[2].netto, 0);
  EXPECT_EQ(sorok[2].keszpenz, 30000);
  EXPECT_EQ(k.rendszeres, 300000);
}

// The rows come in the order of their sort key, the zero-padded employee and relationship numbers
// compared as text, whatever the relationship file's order: an employee number wider than its
// padding sorts as text, and a relationship standing twice gives both its month rows first.
TEST_F(HetiElszamolasTest, RowsFollowTheSortKeyWhateverTheFileOrder) {
  struct Eset {
    const char* nev;
    std::vector<int32_t> jogviszonyok;                      // employees, in file order
    std::vector<std::pair<int32_t, std::string>> varhato;  // (employee, date) of the rows
  };
  const Eset esetek[] = {
      {"reverse file order", {7, 3}, {{3, "2015.03.01"}, {3, "2015.03.06"}, {3, "2015.03.20"},
                                      {7, "2015.03.01"}, {7, "2015.03.13"}}},
      {"wider than the padding", {99999, 100000},
       {{100000, "2015.03.01"}, {99999, "2015.03.01"}, {99999, "2015.03.13"}}},
      {"a relationship twice", {3, 7, 3}, {{3, "2015.03.01"}, {3, "2015.03.01"}, {3, "2015.03.06"},
                                           {3, "2015.03.06"}, {3, "2015.03.20"}, {3, "2015.03.20"},
                                           {7, "2015.03.01"}, {7, "2015.03.13"}}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ceg c;
    for (int32_t ssz : e.jogviszonyok) {
      const bool megvan = std::any_of(c.dolgozok.begin(), c.dolgozok.end(), [&](const auto& d) { return d.ssz == ssz; });
      c.Dolgozo(ssz, "Dolgozó" + std::to_string(ssz));
      if (megvan) {
        c.dolgozok.pop_back();
        c.munkak.pop_back();
      }
    }
    c.Ir();
    Honap(3, {});
    kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"),
                              {HetiTetel(3, "2015.03.20", 1000, 0, 0), HetiTetel(7, "2015.03.13", 1000, 0, 0),
                               HetiTetel(3, "2015.03.06", 1000, 0, 0), HetiTetel(99999, "2015.03.13", 1000, 0, 0)});
    ElszFeltolt(3);
    std::vector<std::pair<int32_t, std::string>> kapott;
    for (const HTFILEtype& s : kit::ReadRecords<HTFILEtype>(HtfileUtvonal())) kapott.emplace_back(s.ssz, s.datum);
    EXPECT_EQ(kapott, e.varhato);
  }
}

// The health contribution's cash part leaves out what the employer bore for the employee, and a
// leave day counts the job's daily hours whatever its cell holds.
TEST_F(HetiElszamolasTest, CashHealthPartAndLeaveHours) {
  KisCeg();
  auto r = kit::ReadRecords<BJtype>(BERJutvonal(3));
  r[0].cskj_pegb = 1000;
  kit::WriteRecords<BJtype>(BERJutvonal(3), r);
  auto m = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
  for (size_t k = 0; k < m[0].tipus.size(); ++k)
    if (m[0].tipus[k] != naptipus::Ledolgozott) m[0].ora[k] = 3;
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), m);
  const HTFILEtype k = ElszFeltolt(3).at(0);
  EXPECT_EQ(k.egbPenz, 8000);
  EXPECT_EQ(k.fizSzabOra, 16);
  EXPECT_EQ(k.betegSzabOra, 8);
}

// Kovács's base wage of 300 000 in parts: two days of paid leave at the absence fee of 12 000 =
// 24 000 and a day of sick-leave pay of 8 000. An hourly job's worked pay is the rest, 300 000 -
// 24 000 - 8 000 = 268 000 (March has no paid holiday); a monthly one's is the calculated
// 250 000 and the holiday takes the rest, 300 000 - 250 000 - 24 000 - 8 000 = 18 000. The family
// allowance comes off what the employee bore: pension 30 000 - 2 000 = 28 000, the in-kind health
// part 21 000 - 3 % of 300 000 - 1 000 = 11 000.
TEST_F(HetiElszamolasTest, TheBaseWagesPartsAndTheContributionsLessTheFamilyAllowance) {
  struct Case {
    const char* name;
    int32_t bermod;
    const char* ledolgozott;
    const char* unnep;  // the holiday's entry, or none (nothing to print)
  } const cases[] = {
      {"monthly pay", 0, "Ledolgozott jöv.:    250'000", "Fizetett ünnep:       18'000"},
      {"hourly pay", 1, "Ledolgozott jöv.:    268'000", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KisCeg(0, c.bermod);
    BJtype r = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
    r.cskj_nyj = 2000;
    r.cskj_tegb = 1000;
    Honap(3, {r}, {Tetel(1, "1101", 300000)});
    ElszNyomt(3, "", ElszFeltolt(3));
    const std::string t = Nyomtatas();
    EXPECT_NE(t.find(c.ledolgozott), std::string::npos) << t;
    if (c.unnep) {
      EXPECT_NE(t.find(c.unnep), std::string::npos);
    }
    EXPECT_NE(t.find("Fizetett szabadság:   24'000"), std::string::npos);
    EXPECT_NE(t.find("Betegszab.táv.díj:     8'000"), std::string::npos);
    EXPECT_NE(Sor("Ledolgozott nap:").find(" Eg.bizt termbeni: 11'000"), std::string::npos);
    EXPECT_NE(Sor("Táppénz nap:").find(" Nyugdíj járulék:  28'000"), std::string::npos);
  }
}

// A relationship is in the month's settlement from its entry to its exit, both days counted: one
// that ended on 1 March is, one that ended on 28 February is not; one that began on 31 March is,
// one that began on 1 April is not.
TEST_F(HetiElszamolasTest, ARelationshipCountsFromItsEntryToItsExitDay) {
  Ceg c;
  c.Dolgozo(1, "Kovács").kilep = "2015.03.01";
  c.Dolgozo(2, "Szabó").kilep = "2015.02.28";
  c.Dolgozo(3, "Tóth").belep = "2015.03.31";
  c.Dolgozo(4, "Kiss").belep = "2015.04.01";
  c.Ir();
  Honap(3, {});
  ElszNyomt(3, "", ElszFeltolt(3));
  const std::string t = Nyomtatas();
  for (const auto& [nev, benne] : {std::pair{"Kovács", true}, {"Szabó", false}, {"Tóth", true}, {"Kiss", false}})
    EXPECT_EQ(t.find(nev) != std::string::npos, benne) << nev;
}

TEST_F(HetiElszamolasTest, EveryCalculationOfTheMonthAddsItsNet) {
  KisCeg();
  BJtype a = Eredmeny(1);
  a.brutto = 300000;
  a.szjam = 48000;
  a.rendszeres = 300000;
  BJtype b = Eredmeny(1);
  b.hanyadik = 2;
  b.brutto = 100000;
  b.szjam = 16000;
  b.rendszeres = 100000;
  Honap(3, {a, b});
  const auto sorok = ElszFeltolt(3);
  ASSERT_FALSE(sorok.empty());
  EXPECT_EQ(sorok[0].netto, 336000);
  EXPECT_EQ(sorok[0].rendszeres, 400000);
}

TEST_F(HetiElszamolasTest, AnAdvancePaidWithATransferAndADeductionIsNotPaidAgain) {
  KisCeg();
  HBtype eloleg = HetiTetel(1, "2015.03.13", 30000, 0, 10000);
  eloleg.levonas = 5000;
  kit::WriteRecords<HBtype>(EvFajl("HETIBER.DTA"), {eloleg, HetiTetel(1, "2015.03.06", 100000, 34500, 20000)});
  BJtype r = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
  r.egyeble = 65500 + 25000;
  Honap(3, {r}, {Tetel(1, "1101", 300000), Tetel(1, "900129", 65500 + 25000)});
  ElszNyomt(3, "", ElszFeltolt(3));
  EXPECT_EQ(Sor("  2015.03.13"),
            "  2015.03.13         30'000       0       0       0       0  30'000         5'000  10'000    15'000");
  EXPECT_EQ(Sor("Hóközi kifizetés:"),
            "  Hóközi kifizetés:  60'500 Hóközi utalás:  30'000 Hóvégi kifizetés:       0 Hóvégi utalás: 106'000");
}

TEST_F(HetiElszamolasTest, PrintoutSettlesTheWeekAgainstTheMonth) {
  KisCeg();
  ElszNyomt(3, "", ElszFeltolt(3));
  const std::string t = Nyomtatas();
  EXPECT_NE(t.find("Bérösszesítő elszámolás 2015. év Március hónap"), std::string::npos) << t;
  EXPECT_NE(t.find("   1  1 " + BalraIgazit("Kovács Anna", 40) + " 8123456789"), std::string::npos) << t;
  EXPECT_EQ(Sor("Fizetett szab.:   2  16"),
            "Fizetett szab.:   2  16 Heti bérelőleg:      130'000 Adóelőleg:        48'000 Rendsz. jöv.:  300'000");
  EXPECT_NE(Sor("Fizetett ünnep:").find("Fizetett szabadság:   24'000 Eg.bizt pénzbeli:  9'000 Távolléti díj:  12'000"),
            std::string::npos);
  EXPECT_NE(Sor("Naptári nap:").find("<b>Bruttó bér:          300'000</b>"), std::string::npos);
  EXPECT_NE(Sor("Pihenő nap:").find("Összes jár+SZJA: 103'500 Nettó jöv.:   196'500"), std::string::npos);
  EXPECT_EQ(Sor("  2015.03.06"),
            "  2015.03.06        100'000  16'000   7'000  10'000   1'500  65'500             0  20'000    45'500");
  // The 30'000 advance was paid in cash during the month.
  EXPECT_EQ(Sor("  2015.03.13"),
            "  2015.03.13         30'000       0       0       0       0  30'000             0       0    30'000");
  EXPECT_EQ(t.find("2015.04.03"), std::string::npos);
  // The net 196'500 was paid: 101'000 at month end, 65'500 weekly and the 30'000 advance.
  EXPECT_EQ(Sor("Hóközi kifizetés:"),
            "  Hóközi kifizetés:  75'500 Hóközi utalás:  20'000 Hóvégi kifizetés:       0 Hóvégi utalás: 101'000");
  EXPECT_NE(t.find("Összesítő adatok"), std::string::npos);
}

// The weekly payments are named by the relationship they paid: a public-works relationship's are
// its "Közfogl. előleg", any other's its weekly wage advance, in the block and in the summary.
TEST_F(HetiElszamolasTest, TheWeeklyPaymentsAreLabelledByTheRelationshipsKind) {
  struct Eset {
    int32_t jelleg;
    const char* cimke;
    const char* masik;
  } const esetek[] = {{0, "Heti bérelőleg:", "Közfogl. előleg"},
                      {2, "Heti bérelőleg:", "Közfogl. előleg"},
                      {54, "Közfogl. előleg:", "Heti bérelőleg:"}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.jelleg);
    KisCeg(0, 0, e.jelleg);
    ElszNyomt(3, "", ElszFeltolt(3));
    const std::string t = Nyomtatas();
    EXPECT_EQ(Sor("Fizetett szab.:   2  16").substr(0, 52),
              "Fizetett szab.:   2  16 " + BalraIgazit(e.cimke, 20) + " 130'000") << t;
    const size_t osszesito = t.find("Összesítő adatok");
    ASSERT_NE(osszesito, std::string::npos);
    EXPECT_NE(t.find(e.cimke, osszesito), std::string::npos) << t;
    EXPECT_EQ(t.find(e.masik), std::string::npos) << t;
  }
}

// The month as recorded decides what of the weekly payments its pay holds. A 10,000 cash advance
// stored after March was recorded (its line took back 95,500) is no part of March's pay: the
// settlement pays 75,500 + 20,000 + 101,000 = 196,500, the net, and names the 10,000 apart
// (105,500 paid − 95,500 taken back); printed as a mid-month payment it would pay 206,500.
// A month without a recorded calculation shows its weekly payments as paid.
TEST_F(HetiElszamolasTest, AWeeklyPaymentTheRecordedMonthDidNotTakeBackIsNamedApart) {
  KisCeg();
  auto hetiek = kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA"));
  hetiek.push_back(HetiTetel(1, "2015.03.20", 10000, 0, 0));
  kit::WriteRecords(EvFajl("HETIBER.DTA"), hetiek);
  ElszNyomt(3, "", ElszFeltolt(3));
  EXPECT_EQ(Sor("Hóközi kifizetés:"),
            "  Hóközi kifizetés:  75'500 Hóközi utalás:  20'000 Hóvégi kifizetés:       0 Hóvégi utalás: 101'000");
  EXPECT_EQ(Sor("Vissza nem vont"), "  Vissza nem vont heti kifizetés:  10'000 (a rögzített számfejtés nem vonta vissza)");

  Honap(3, {});
  ElszNyomt(3, "", ElszFeltolt(3));
  // 45,500 + 30,000 + 10,000 in cash, 20,000 by bank.
  EXPECT_EQ(Sor("Hóközi kifizetés:"),
            "  Hóközi kifizetés:  85'500 Hóközi utalás:  20'000 Hóvégi kifizetés:       0 Hóvégi utalás:       0");
  EXPECT_EQ(Nyomtatas().find("Vissza nem vont"), std::string::npos);
}

// A garnishment is deducted for its beneficiary: the month end pays the employee what the pay
// register and the cash list pay her, and the garnishment stands on a line of its own.
TEST_F(HetiElszamolasTest, AGarnishmentIsNoMonthEndCash) {
  KisCeg();
  BJtype r = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
  r.egyeble = 95500 + 38907;  // the weekly payments taken back and the garnishment
  Honap(3, {r}, {Tetel(1, "1101", 300000), Tetel(1, "900129", 95500)});
  TKMtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.hanyadik = 1;
  m.ev = 2015;
  m.ho = 3;
  m.osszeg = 38907;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m});
  FizetesiListaOpciok o;
  o.honap = 3;
  o.honapNev = "Március";
  o.reszletes = false;
  o.datum = MunkaDatum;
  ASSERT_TRUE(Berjegyzek(o));
  // The register's garnishment, transfer and cash of the result.
  std::istringstream sor(Sor("Kovács Anna"));
  std::vector<std::string> oszlopok;
  for (std::string s; sor >> s;) oszlopok.push_back(s);
  ASSERT_GE(oszlopok.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(oszlopok.begin() + 11, oszlopok.begin() + 14),
            (std::vector<std::string>{"38'907", "62'093", "0"}));

  const HTFILEtype k = ElszFeltolt(3).at(0);
  // 300'000 - 103'500 contributions and tax - 134'407 other deductions = 62'093, all to the bank.
  EXPECT_EQ(std::vector<double>({k.keszpenz, k.netto, k.levonas}), std::vector<double>({0, 62093, 38907}));
  ElszNyomt(3, "", ElszFeltolt(3));
  EXPECT_EQ(Sor("Hóközi kifizetés:"),
            "  Hóközi kifizetés:  75'500 Hóközi utalás:  20'000 Hóvégi kifizetés:       0 Hóvégi utalás:  62'093");
  EXPECT_EQ(Sor("  Letiltás:"), "  Letiltás:          38'907");
  EXPECT_EQ(Sor("Letiltás:", 2), "Letiltás:          38'907");
}

TEST_F(HetiElszamolasTest, SixEntriesLeaveTheGrossToTheSummary) {
  KisCeg(5000);
  ElszNyomt(3, "1", ElszFeltolt(3));
  const std::string t = Nyomtatas();
  EXPECT_NE(t.find("A kimutatás szűkítve \"1\" irányítószámra"), std::string::npos);
  EXPECT_EQ(t.find("Szabó"), std::string::npos);   // works at "2000"
  EXPECT_NE(Sor("Táppénz nap:").find("Betegszab.táv.díj:"), std::string::npos);
  EXPECT_NE(Sor("Naptári nap:").find("Táppénz:               5'000"), std::string::npos);
  EXPECT_EQ(Sor("Pihenő nap:").find("Bruttó bér:"), std::string::npos);
  // The summary: the six labels in the order they came, the gross in the seventh place.
  EXPECT_NE(Sor("Pihenő nap:", 2).find("<b>Bruttó bér:            300'000"), std::string::npos) << t;
  EXPECT_NE(Sor("Hóközi kifizetés:", 2).find("Hóvégi utalás: 101'000"), std::string::npos);
}

TEST_F(HetiElszamolasTest, NoActiveRelationshipPrintsTheSummaryAlone) {
  ElszNyomt(3, "", ElszFeltolt(3));
  const std::string t = Nyomtatas();
  EXPECT_EQ(t.find("Bérösszesítő"), std::string::npos);   // no page header
  EXPECT_NE(t.find("Összesítő adatok"), std::string::npos);
  EXPECT_EQ(Sor("Hóközi kifizetés:"),
            "Hóközi kifizetés:       0  Hóközi utalás:       0   Hóvégi kifizetés:       0  Hóvégi utalás:       0");
}

TEST_F(HetiElszamolasTest, WindowProposesThePreviousMonthAndPrintsOnOk) {
  KisCeg();
  MunkaDatum = "2015.03.10";
  h::OnShow<THetiElszForm>([](THetiElszForm& f) {
    EXPECT_EQ(f.CBHonap.Current(), "Február");
    h::Select(f.CBHonap, 0);
    h::Click(f.RendbenGomb);   // nothing without a month
    EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("htfile.dta")));
    h::Select(f.CBHonap, 3);
    h::Fill(f.EIRSZ, "2");
    h::Click(f.RendbenGomb);
    h::Click(f.MegseGomb);
  });
  ui::Ablak<THetiElszForm>().ShowModal();
  EXPECT_NE(Nyomtatas().find("Szabó Anna"), std::string::npos);
  EXPECT_EQ(Nyomtatas().find("Kovács"), std::string::npos);
  MunkaDatum = "2015.01.10";
  h::OnShow<THetiElszForm>([](THetiElszForm& f) {
    EXPECT_EQ(f.CBHonap.Current(), "Január");
    EXPECT_TRUE(f.EIRSZ.Text.empty());
    h::Click(f.MegseGomb);
  });
  ui::Ablak<THetiElszForm>().ShowModal();
}

}  // namespace
