// The transfer summary: its money rules, its sections, the printout and the transfer list the
// bank export reads.
#include <gtest/gtest.h>

#include <map>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/Penzszabalyok.h"
#include "payout/transfers/MitHovaUtaljak.h"
#include "payout/transfers/TMHVUform.h"
#include "payout/transfers/UtalasOsszesito.h"
#include "payout/transfers/UtalasTabla.h"
#include "payroll/AdatFajlok.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

// The accounts share only the net that may go to a bank, and never more than it: each case is one
// that once sent more than the net, or more than the other printouts of the month showed.
TEST(Penzszabalyok, NetPaySplitsOverTheAccountsOnce) {
  struct Case {
    const char* nev;
    std::vector<DBtype> szamlak;
    double netto, kulon;
    std::vector<double> osszegek;
    double keszpenz;
  } cases[] = {
      // 60 % of 197,309 is 118,385.4; the last percentage account takes the rest of the 100 %.
      {"60 % then 40 %", {Szamla(1, "A", 0, 60), Szamla(1, "B", 0, 40)}, 197309, 0, {118385, 78924}, 0},
      // 20,000 of "1803" items is paid apart: 230,000 may go to a bank, all of it to the 100 %.
      {"100 % then fixed, items paid apart", {Szamla(1, "A", 0, 100), Szamla(1, "B", 50000, 0)}, 250000, 20000,
       {230000}, 0},
      {"fixed first, then 100 %", {Szamla(1, "A", 50000, 0), Szamla(1, "B", 0, 100)}, 250000, 20000,
       {50000, 180000}, 0},
      {"fixed above the net", {Szamla(1, "A", 150000, 0)}, 100000, 0, {100000}, 0},
      {"30 % then a fixed amount above the rest", {Szamla(1, "A", 0, 30), Szamla(1, "B", 80000, 0)}, 100000, 0,
       {30000, 70000}, 0},
      // 500.5 rounds up on the first; the second takes 1,001 less that.
      {"two halves of an odd amount", {Szamla(1, "A", 0, 50), Szamla(1, "B", 0, 50)}, 1001, 0, {501, 500}, 0},
      {"percentages below 100 leave cash", {Szamla(1, "A", 0, 30)}, 100001, 0, {30000}, 70001},
      {"percentages above 100 are cut to the net", {Szamla(1, "A", 0, 80), Szamla(1, "B", 0, 80)}, 1000, 0,
       {800, 200}, 0},
      {"neither amount nor percentage", {Szamla(1, "A", 0, 0)}, 230000, 0, {}, 230000},
      {"net below the items paid apart", {Szamla(1, "A", 0, 100)}, 15000, 20000, {}, -5000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    KulonTetelek k;
    k.kulon = c.kulon;
    const Kifizetes f = EredmenyKifizetese(Netto(1, c.netto), k, c.szamlak);
    std::vector<double> kapott;
    for (const SzamlaResz& r : f.utalasok) kapott.push_back(r.osszeg);
    EXPECT_EQ(kapott, c.osszegek);
    EXPECT_EQ(f.bank, UtalasokOsszege(f.utalasok));
    EXPECT_EQ(f.keszpenz, c.keszpenz);
    EXPECT_EQ(f.bank + f.keszpenz + f.kulon, c.netto) << "every forint of the net is paid once";
  }
  // A fixed amount and the items paid apart both count with the work number's share, so the
  // shares of a split relationship add up to its whole: 40 % and 60 % send 39,600 + 59,400.
  KulonTetelek k;
  k.kulon = 1000;
  const std::vector<DBtype> szamlak{Szamla(1, "A", 50000, 0), Szamla(1, "B", 0, 100)};
  const Kifizetes f = EredmenyKifizetese(Netto(1, 100000), k, szamlak, 0.4);
  EXPECT_EQ(f.netto, 40000);
  EXPECT_EQ(f.kulon, 400);
  EXPECT_EQ(f.bankAlap, 39600);
  ASSERT_EQ(f.utalasok.size(), 2u);
  EXPECT_EQ(f.utalasok[0].osszeg, 20000);
  EXPECT_EQ(f.utalasok[1].osszeg, 19600);
  const Kifizetes g = EredmenyKifizetese(Netto(1, 100000), k, szamlak, 0.6);
  EXPECT_EQ(f.bank + g.bank, EredmenyKifizetese(Netto(1, 100000), k, szamlak).bank);
}

// A weekly advance's bank part is recorded on it; the accounts split it and send it whole, once.
TEST(Penzszabalyok, WeeklyAdvanceIsSplitAndSentOnce) {
  struct Case {
    const char* nev;
    std::vector<DBtype> szamlak;
    std::vector<double> osszegek;
  } cases[] = {
      {"60 % then 40 %", {Szamla(1, "A", 0, 60), Szamla(1, "B", 0, 40)}, {12000, 8000}},
      {"two accounts of 100 %", {Szamla(1, "A", 0, 100), Szamla(1, "B", 0, 100)}, {20000}},
      {"accounts with nothing set", {Szamla(1, "A", 0, 0), Szamla(1, "B", 0, 0)}, {20000}},
      {"fixed amount below it", {Szamla(1, "A", 0, 0), Szamla(1, "B", 5000, 0)}, {15000, 5000}},
      // 50 % is 10,000, the fixed 5,000 follows, the 5,000 left joins the first account.
      {"50 % and a fixed amount", {Szamla(1, "A", 0, 50), Szamla(1, "B", 5000, 0)}, {15000, 5000}},
      {"no valid account", {}, {}},
  };
  HBtype t;
  t.utalva = 20000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    std::vector<double> kapott;
    for (const SzamlaResz& r : HetiBankiFelosztas(t, c.szamlak)) kapott.push_back(r.osszeg);
    EXPECT_EQ(kapott, c.osszegek);
  }
}

// Percentages that add up to 100 send the whole net: 33.33 % of 100,001 is 33,330.33, so the
// first two accounts get 33,330 each and the last takes the 33,341 left of the rounded whole,
// where its own 33.34 % would give 33,340 and leave a forint in cash. With a fixed 10,000 after
// two 33.33 %: 33,330, then 66,661 (66.66 % of 100,001 = 66,660.67) less 33,330 = 33,331, then
// the 10,000; 23,340 is cash.
TEST(Penzszabalyok, TheLastPercentageAccountTakesTheRemainder) {
  struct Case {
    const char* nev;
    std::vector<DBtype> szamlak;
    std::vector<double> osszegek;
    double keszpenz;
  } const cases[] = {
      {"thirds", {Szamla(1, "A", 0, 33.33f), Szamla(1, "B", 0, 33.33f), Szamla(1, "C", 0, 33.34f)},
       {33330, 33330, 33341}, 0},
      {"two thirds and a fixed amount", {Szamla(1, "A", 0, 33.33f), Szamla(1, "B", 0, 33.33f), Szamla(1, "C", 10000, 0)},
       {33330, 33331, 10000}, 23340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    std::vector<double> kapott;
    for (const SzamlaResz& r : BankiFelosztas(100001, c.szamlak)) kapott.push_back(r.osszeg);
    EXPECT_EQ(kapott, c.osszegek);
    EXPECT_EQ(EredmenyKifizetese(Netto(1, 100001), KulonTetelek{}, c.szamlak).keszpenz, c.keszpenz);
  }
}

TEST(Penzszabalyok, ThousandsAndAmountsOfTheTransferList) {
  EXPECT_EQ(EzerForintra(1400), 1);
  EXPECT_EQ(EzerForintra(2800), 3);
  EXPECT_EQ(EzerForintra(2500), 3);   // halves up
  EXPECT_EQ(EzerForintra(-400), 0);
  EXPECT_EQ(UtalasiArany(123, 123), 1);
  EXPECT_EQ(UtalasiArany(0, 0), 0);
  EXPECT_EQ(UtalasiArany(5, 0), 1);
  EXPECT_EQ(UtalasiArany(2, 3), 0.667);
  EXPECT_EQ(UtalasiOsszeg(20000), "000000020000");
  EXPECT_EQ(UtalasiOsszeg(1234.5), "0000001234,5");
  EXPECT_EQ(UtalasiOsszeg(0.125), "000000000,13");
}

TEST(UtalasOsszesitoFigyelmeztetes, EmptyEarlierMonthsOfTheRegister) {
  std::vector<UTALtype> sorok(20);
  const std::string egy = "Korábbi időszakban nincs feltöltve az utalás tábla így lehet, hogy a kerekítés hibát ad!\r"
                          "Kérem, futtassa a havi teendők menüben az \"Adott havi utalások rögzítése\" menüpontot, "
                          "azon belül a \"Feltöltés\"-t!";
  EXPECT_EQ(UresHonapokFigyelmeztetes(sorok, 1), "");
  EXPECT_EQ(UresHonapokFigyelmeztetes(sorok, 2), egy);
  EXPECT_TRUE(UresHonapokFigyelmeztetes(sorok, 3).starts_with(
      "Korábbi időszakban nincsenek feltöltve az utalás táblában hónapok, így lehet, hogy a kerekítés hibát ad!\r"
      "Kérem, futtassa"));
  sorok[4].ertek[0][utal::Havi] = 1;
  EXPECT_EQ(UresHonapokFigyelmeztetes(sorok, 2), "");
  EXPECT_EQ(UresHonapokFigyelmeztetes(sorok, 3), egy);
}

class UtalasOsszesitoTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    UTALfile.Assign(UtalFajl());
    DOLGBANKfile.Assign(EvFajl("DOLGBANK.DTA"));
    TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
    TARTKOTMOZGfile.Assign(CegFajl("TARTKOTMOZG.DTA"));
    TKBAfile.Assign(CegFajl("TKBA2015.DTA"));
    MunkaDatum = "2015.04.08";
  }
  UtalasOsszesitoOpciok Opc(int ho = 3) {
    UtalasOsszesitoOpciok o;
    o.honap = ho;
    return o;
  }
  std::vector<double> Lakossagi(const UtalasOsszesito& u) {
    std::vector<double> v;
    for (const auto& t : u.lakossagi) v.push_back(t.osszeg);
    return v;
  }
  // A small company: two employees with accounts, garnishments split and unsplit, a fund member.
  void KisCeg() {
    Ceg c;
    c.Dolgozo(1, "Kovács");
    c.dolgozok[0].ker_nev1 = "Péter";
    c.Dolgozo(2, "Nagy-Szentgyörgyi-Vámbéry-Hollósi");
    c.dolgozok[1].ker_nev1 = "Erzsébet Katalin";
    c.Ir();
    BJtype a = Netto(1, 250000), b = Netto(2, 180000);
    a.szocado = 72900;
    a.egbiztd = 18500;
    a.brutto += 18500;   // the net stays 250'000
    a.Szakk = 4050;
    Honap(3, {a, b}, {Tetel(1, "1803", 20000), Tetel(2, "3202", 5000)});
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla(1, "11773016-01234527-00000000", 50000, 0),
                                                       Szamla(1, "10400078-50505010-12345678", 0, 100),
                                                       Szamla(2, "11600006-00000040-44556677", 0, 100)});
    TKMtype m;
    m.ssz = 1;
    m.ev = 2015;
    m.ho = 3;
    m.hatsz = "12.Pk.345/2014";
    m.osszeg = 30000;
    m.jvssz = 1;
    m.hanyadik = 1;
    TKMtype m2 = m;
    m2.ssz = 2;
    m2.hatsz = "VH-77";
    m2.osszeg = 12000;
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m, m, m2});
    TKBtype b1;
    b1.ssz = 1;
    b1.jvssz = 1;
    b1.hanyadik = 1;
    b1.hatsz = m.hatsz;
    b1.ev = 2015;
    b1.ho = 3;
    b1.kedvn = "Kovácsné Tóth Ilona";
    b1.banksz = "11773016-99999999-00000000";
    b1.osszeg = 20000;
    TKBtype b2 = b1;
    b2.kedvn = "Kovács Bence";
    b2.banksz = UresSzamla;
    b2.kirsz = "6720";
    b2.kcim = "Szeged, Kárász u. 5.";
    b2.osszeg = 10000;
    kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), {b1, b2});
    TKtype t;
    t.ssz = 2;
    t.hatsz = "VH-77";
    t.kedvn = "Dr. Végrehajtó Irodája";
    t.banksz = "12010020-11112222-00000000";
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {t});
    EGPtype e;
    e.ssz = 2;
    e.jelleg = 1;
    e.kod = "0101";
    e.nysz = "EP-1234";
    e.kezd = "2015.01.01";
    e.vege = UresDatum;
    e.djarft = 5000;
    kit::WriteRecords<EGPtype>(EvFajl("DOLGEGP.DTA"), {e});
  }
};

TEST_F(UtalasOsszesitoTest, SmallCompanyTransferListByteForByte) {
  KisCeg();
  MHVUFutas o;
  o.osszesito = Opc();
  ASSERT_TRUE(MHVU(o));
  const std::string kapott = kit::ReadText(CegFajl("bankexpf.txt"));
  EXPECT_TRUE(kit::MatchesGolden(kapott, "payout/data/bankexpf.txt"));
  EXPECT_EQ(kit::ReadText(CegFajl("excelexp.txt")),
            "\t\tUtalások\r\n\t\tÖnsegélyező pénztárak\r\n\t\tLetiltások\r\n\t\tLakossági folyószámlák\r\n");
  const auto d = kit::ReadRecords<DUTALtype>(DolgozoUtalasFajl());
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[2].nev, "Nagy-Szentgyörgyi-Vámbéry-Hollósi Erzséb");
  EXPECT_EQ(d[2].munkakor, BalraIgazit("könyvelő", 20));
  EXPECT_EQ(d[0].osszeg, 50000);
  EXPECT_EQ(d[1].osszeg, 180000);
  EXPECT_EQ(d[1].szla, "10400078-50505010-12345678");
  // January and February of the register were never filled.
  EXPECT_TRUE(h::WasShownContaining("Korábbi időszakban nincsenek feltöltve"));
}

TEST_F(UtalasOsszesitoTest, GarnishmentsPaidThroughTheirSplitsOnce) {
  KisCeg();
  const UtalasOsszesito u = UtalasOsszesitoSzamitas(Opc());
  ASSERT_EQ(u.letiltasok.size(), 3u);
  EXPECT_TRUE(u.letiltasok[0].elso);
  EXPECT_FALSE(u.letiltasok[1].elso);
  EXPECT_EQ(u.letiltasok[0].osszeg, 20000);
  EXPECT_EQ(u.letiltasok[1].osszeg, 10000);
  EXPECT_EQ(u.letiltasok[1].szamla, "");
  EXPECT_EQ(u.letiltasok[1].cim, "6720 Szeged, Kárász u. 5.");
  EXPECT_EQ(u.letiltasok[2].kedvezmenyezett, "Dr. Végrehajtó Irodája");
  EXPECT_EQ(u.letiltasOsszesen, 42000);
  // Net 250'000 less the 20'000 of "1803" items: fixed 50'000 first, then 100 % of the rest.
  EXPECT_EQ(Lakossagi(u), (std::vector<double>{50000, 180000, 180000}));

  MHVUFutas o;
  o.osszesito = Opc();
  ASSERT_TRUE(MHVU(o));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("      <b>Kovács Péter                        </b>\n"
                   "      12.Pk.345/2014 Kovácsné Tóth Ilona 11773016-99999999-00000000"),
            std::string::npos) << t;
  EXPECT_NE(t.find("      12.Pk.345/2014 Kovács Bence 6720 Szeged, Kárász u. 5."), std::string::npos);
  EXPECT_NE(t.find(BalraIgazit("      Összesen :", 90) + "      42'000"), std::string::npos);

  // A second calculation of the month deducted 9,000 more, split 6,000 and 3,000: each of its
  // shares is paid beside the first calculation's.
  auto mozgasok = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  TKMtype m2 = mozgasok[0];
  m2.hanyadik = 2;
  m2.osszeg = 9000;
  mozgasok.push_back(m2);
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), mozgasok);
  auto bontasok = kit::ReadRecords<TKBtype>(CegFajl("TKBA2015.DTA"));
  for (TKBtype b : std::vector<TKBtype>(bontasok)) {
    b.hanyadik = 2;
    b.osszeg = b.osszeg == 20000 ? 6000 : 3000;
    bontasok.push_back(b);
  }
  kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), bontasok);
  const UtalasOsszesito ketto = UtalasOsszesitoSzamitas(Opc());
  std::vector<double> osszegek;
  for (const LetiltasTetel& l : ketto.letiltasok) osszegek.push_back(l.osszeg);
  EXPECT_EQ(osszegek, (std::vector<double>{20000, 10000, 12000, 6000, 3000}));
  EXPECT_EQ(ketto.letiltasOsszesen, 51000);
}

// The beneficiary of a garnishment gets every forint the month's calculations deducted, once:
// 33 % took 49,714 from the pay and 21,615 from a one-off bonus of 100,000; the shares are 60 %
// and 40 % rounded, the last taking the remainder (29,828 + 19,886 and 12,969 + 8,646). Each
// total is the sum of the deductions of the calculations that stand.
TEST_F(UtalasOsszesitoTest, AGarnishmentsBeneficiaryIsPaidWhatEveryCalculationDeducted) {
  Ceg c;
  c.Dolgozo(1, "Tóth");
  c.Ir();
  Honap(3, {Netto(1, 150000)});
  TKtype tk;
  tk.ssz = 1;
  tk.hatsz = "VH-33";
  tk.kedvn = "Végrehajtó Iroda";
  tk.banksz = "12010020-11112222-00000000";
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {tk});
  struct Szamitas {
    int32_t hanyadik;
    double levonas;
    std::vector<double> reszek;  // the shares of A and B; none: unsplit
  };
  const Szamitas normal{1, 49714, {29828, 19886}}, egyszeri{2, 21615, {12969, 8646}};
  struct Eset {
    const char* nev;
    std::vector<Szamitas> szamitasok;  // in the order they were recorded
    std::map<std::string, double> kedvezmenyezettek;
  } esetek[] = {
      {"one, unsplit", {{1, 49714, {}}}, {{"Végrehajtó Iroda", 49714}}},
      {"one, split", {normal}, {{"A Anna", 29828}, {"B Béla", 19886}}},
      {"the pay and a one-off, unsplit", {{1, 49714, {}}, {2, 21615, {}}}, {{"Végrehajtó Iroda", 71329}}},
      {"the pay and a one-off, split", {normal, egyszeri}, {{"A Anna", 42797}, {"B Béla", 28532}}},
      {"two normal calculations", {normal, {2, 49714, {29828, 19886}}}, {{"A Anna", 59656}, {"B Béla", 39772}}},
      {"three, the last unsplit", {normal, egyszeri, {3, 10000, {}}},
       {{"A Anna", 42797}, {"B Béla", 28532}, {"Végrehajtó Iroda", 10000}}},
      // Calculation 1 deleted (its movement and shares went with it) and done again as 3.
      {"deleted and done again", {egyszeri, {3, 49714, {29828, 19886}}}, {{"A Anna", 42797}, {"B Béla", 28532}}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<TKMtype> mozgasok;
    std::vector<TKBtype> bontasok;
    double levont = 0;
    for (const Szamitas& sz : e.szamitasok) {
      TKMtype m;
      m.ssz = 1;
      m.ev = 2015;
      m.ho = 3;
      m.hatsz = tk.hatsz;
      m.osszeg = sz.levonas;
      m.jvssz = 1;
      m.hanyadik = sz.hanyadik;
      mozgasok.push_back(m);
      levont += sz.levonas;
      for (size_t i = 0; i < sz.reszek.size(); ++i) {
        TKBtype b;
        b.ssz = 1;
        b.jvssz = 1;
        b.hanyadik = sz.hanyadik;
        b.hatsz = tk.hatsz;
        b.ev = 2015;
        b.ho = 3;
        b.kedvn = i == 0 ? "A Anna" : "B Béla";
        b.banksz = i == 0 ? "11773016-99999999-00000000" : "11600006-00000040-44556677";
        b.osszeg = sz.reszek[i];
        bontasok.push_back(b);
      }
    }
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), mozgasok);
    kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), bontasok);
    const UtalasOsszesito u = UtalasOsszesitoSzamitas(Opc());
    std::map<std::string, double> kapott;
    for (const LetiltasTetel& l : u.letiltasok) kapott[l.kedvezmenyezett] += l.osszeg;
    EXPECT_EQ(kapott, e.kedvezmenyezettek);
    EXPECT_EQ(u.letiltasOsszesen, levont);
    // The transfer list the bank export sends pays the same.
    AtutalasiLista lista;
    MHVUFutas o;
    o.osszesito = Opc();
    o.lista = &lista;
    ASSERT_TRUE(UtalasListaKeszites(o));
    std::map<std::string, double> bankba;
    for (const std::string& sor : SzakaszSzures(lista, false, true, false).sorok)
      if (AtutalasiSor(sor)) bankba[sor.substr(0, sor.find('\t'))] += SzovegbolSzam(sor.substr(sor.rfind('\t') + 1));
    EXPECT_EQ(bankba, e.kedvezmenyezettek);
  }
}

// A movement booked as not lowering the debt is no payment to the beneficiary: the list pays what
// was deducted, and the group-transfer file is written.
TEST_F(UtalasOsszesitoTest, ANegativeMovementIsNoPaymentOfItsOwn) {
  KisCeg();
  auto m = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  TKMtype nemCsokkent = m[2];
  nemCsokkent.osszeg = -15000;
  m[2].osszeg = 25000;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m[2], nemCsokkent});
  const UtalasOsszesito u = UtalasOsszesitoSzamitas(Opc());
  ASSERT_EQ(u.letiltasok.size(), 1u);
  EXPECT_EQ(u.letiltasok[0].osszeg, 25000);
  EXPECT_EQ(u.letiltasOsszesen, 25000);
  MHVUFutas o;
  o.osszesito = Opc();
  EXPECT_TRUE(MHVU(o));
  EXPECT_FALSE(h::WasShownContaining("hibás összeg"));
}

TEST_F(UtalasOsszesitoTest, BankTransfersFollowTheOptions) {
  Ceg c;
  c.Dolgozo(1, "Budai", 0, "1011");
  c.Dolgozo(2, "Pesti", 0, "1234").kilep = "2015.03.15";
  c.Dolgozo(3, "Vidéki", 0, "2100").kilep = "2015.04.30";
  c.Dolgozo(4, "Egyedi");
  c.Dolgozo(5, "Levont");
  c.Ir();
  BJtype egyedi = Netto(4, 40000);
  egyedi.modszer = 1;
  Honap(3, {Netto(1, 100000), Netto(2, 200000), Netto(3, 300000), egyedi, Netto(5, 10000)},
        {Tetel(5, "1804", 15000)});
  std::vector<DBtype> sz;
  for (int k = 1; k <= 5; ++k) sz.push_back(Szamla(k, "1000000" + std::to_string(k) + "-00000000", 0, 100));
  kit::WriteRecords(EvFajl("DOLGBANK.DTA"), sz);
  struct Case {
    const char* nev;
    std::string irsz;
    bool kilepettek, egyedi;
    std::vector<double> osszegek;
  } cases[] = {
      {"everybody", "", true, true, {100000, 200000, 300000, 40000}},
      {"no leavers of the month", "", false, false, {100000, 300000}},
      {"postcode 1", "1", true, false, {100000, 200000}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.nev);
    UtalasOsszesitoOpciok o = Opc();
    o.iranyitoszam = k.irsz;
    o.kilepettekIs = k.kilepettek;
    o.egyediIs = k.egyedi;
    o.csakLakossagi = true;
    EXPECT_EQ(Lakossagi(UtalasOsszesitoSzamitas(o)), k.osszegek);
  }
  // A work number without a split line of the relationship: share 0, nothing to transfer.
  MSZHtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.kod = "M1";
  m.arany = 40;
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {m});
  UtalasOsszesitoOpciok o = Opc();
  o.munkaszam = "M1";
  o.csakLakossagi = true;
  EXPECT_EQ(Lakossagi(UtalasOsszesitoSzamitas(o)), (std::vector<double>{40000}));
}

TEST_F(UtalasOsszesitoTest, NetToPayWithNoValidAccountIsNamedNotSkipped) {
  Ceg c;
  c.Dolgozo(1, "Rendben");
  c.Dolgozo(2, "Elgépelt");
  c.Dolgozo(3, "Készpénzes");
  c.Dolgozo(4, "Tiltott").banktilt = true;
  c.Ir();
  // Employee 2 has a second calculation in the month: still named once.
  BJtype masodik = Netto(2, 50000);
  masodik.hanyadik = 2;
  Honap(3, {Netto(1, 100000), Netto(2, 200000), Netto(3, 300000), Netto(4, 400000), masodik});
  DBtype rossz = Szamla(2, "10000032-00000000", 0, 100);
  rossz.kezd = "2015.13.01";  // typed wrong: valid in no month
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"),
                            {Szamla(1, "10000001-00000000", 0, 100), rossz, Szamla(4, "10000094-00000000", 0, 100)});
  UtalasOsszesitoOpciok o = Opc();
  o.csakLakossagi = true;
  const UtalasOsszesito u = UtalasOsszesitoSzamitas(o);
  EXPECT_EQ(Lakossagi(u), (std::vector<double>{100000}));
  // The employee paid in cash and the one barred from transfers are not missing anything.
  ASSERT_EQ(u.ervenyesSzamlaNelkul.size(), 1u);
  EXPECT_EQ(u.ervenyesSzamlaNelkul[0].substr(0, 8), "Elgépelt");
  EXPECT_EQ(u.ervenyesSzamlaNelkul[0].substr(u.ervenyesSzamlaNelkul[0].size() - 4), " (2)");
  // The transfer list that the bank export writes says so before anything reports success.
  MHVUFutas f;
  f.osszesito = o;
  ASSERT_TRUE(UtalasListaKeszites(f));
  EXPECT_TRUE(h::WasShownContaining("nincs a hónapra érvényes bankszámlája"));
  EXPECT_TRUE(h::WasShownContaining(u.ervenyesSzamlaNelkul[0]));
}

TEST_F(UtalasOsszesitoTest, OnlyEmployeeTransfers) {
  KisCeg();
  MHVUFutas o;
  o.osszesito = Opc();
  o.osszesito.csakLakossagi = true;
  ASSERT_TRUE(MHVU(o));
  const std::string b = kit::ReadText(CegFajl("bankexpf.txt"));
  EXPECT_TRUE(b.starts_with("[LAKOSSAGI]\r\n")) << b;
  EXPECT_TRUE(b.ends_with("[VEGE]\r\n"));
  EXPECT_EQ(b.find("[JARULEKOK]"), std::string::npos);
  EXPECT_EQ(kit::ReadText(CegFajl("excelexp.txt")), "\t\tLakossági folyószámlák\r\n");
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Utalások listázása"), std::string::npos);
  EXPECT_EQ(t.find("Tartási kötelezettségek"), std::string::npos);
  EXPECT_EQ(t.find("Kód Megnevezés"), std::string::npos);
  EXPECT_NE(t.find("      Utalások lakossági folyószámlára"), std::string::npos);
}

TEST_F(UtalasOsszesitoTest, StateTransfersInThousandsWithTheCorrection) {
  Ceg c;
  c.Dolgozo(1, "Kiss");
  c.Ir();
  BJtype r = Eredmeny(1);
  r.Szakk = 11400;
  r.egbiztd = 11400;
  Honap(1, {r});
  Honap(2, {r});
  UtalasFeltoltes f;
  f.honap = 1;
  ASSERT_TRUE(TablaFeltoltes(f));
  MHVUFutas o;
  o.osszesito = Opc(2);
  ASSERT_TRUE(MHVU(o));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("      182 " + BalraIgazit("Szakképzési hozzájárulás", 46) + " " + BalraIgazit("10032000-06056061", 26) +
                   "     12'000 +1\n"),
            std::string::npos) << t;
  EXPECT_NE(t.find("Utalandó összeg Ft Kor."), std::string::npos);
  EXPECT_NE(t.find("      Amennyiben +/- eFt korrekció történt, azt az utolsó oszlopban jelöltük."), std::string::npos);
  EXPECT_NE(t.find(" (+1e)"), std::string::npos);
  EXPECT_NE(t.find(BalraIgazit("      Mindösszesen", 82) + "      24'000"), std::string::npos);
  // No sole traders: their part is left out.
  EXPECT_EQ(t.find("Rész összesen"), std::string::npos);
  EXPECT_EQ(t.find("EV rész összesen"), std::string::npos);
}

TEST_F(UtalasOsszesitoTest, FundItemWithoutAValidMembershipIsReportedAsAMismatch) {
  KisCeg();
  Honap(3, {Netto(1, 1000)},
        {Tetel(1, "3202", 4000), Tetel(2, "3202", 5000), Tetel(1, "2202", 3000), Tetel(2, "2202", 2000)});
  UtalasOsszesito u = UtalasOsszesitoSzamitas(Opc());
  EXPECT_EQ(u.egeszsegpenztar.osszesen, 9000);
  EXPECT_EQ(u.egeszsegpenztar.reszletezett, 5000);
  ASSERT_EQ(u.egeszsegpenztar.tetelek.size(), 1u);
  EXPECT_EQ(u.egeszsegpenztar.tetelek[0].nyilvantartasiSzam, "EP-1234");
  // Two valid memberships print the one item twice; only voluntary pension funds are paid here.
  auto egp = kit::ReadRecords<EGPtype>(EvFajl("DOLGEGP.DTA"));
  egp.push_back(egp[0]);
  egp.back().nysz = "EP-9";
  kit::WriteRecords(EvFajl("DOLGEGP.DTA"), egp);
  NYPtype kotelezo, onkentes;
  kotelezo.ssz = 1;
  kotelezo.jelleg = 0;
  kotelezo.kezd = "2015.01.01";
  kotelezo.vege = UresDatum;
  kotelezo.djarft = 3000;
  onkentes = kotelezo;
  onkentes.ssz = 2;
  onkentes.jelleg = 1;
  onkentes.nysz = "NY-5";
  kit::WriteRecords<NYPtype>(EvFajl("DOLGNYP.DTA"), {kotelezo, onkentes});
  u = UtalasOsszesitoSzamitas(Opc());
  EXPECT_EQ(u.egeszsegpenztar.tetelek.size(), 2u);
  EXPECT_EQ(u.egeszsegpenztar.reszletezett, 10000);
  ASSERT_EQ(u.nyugdijpenztar.tetelek.size(), 1u);
  EXPECT_EQ(u.nyugdijpenztar.tetelek[0].nyilvantartasiSzam, "NY-5");
  EXPECT_EQ(u.nyugdijpenztar.osszesen, 5000);
  MHVUFutas o;
  o.osszesito = Opc();
  ASSERT_TRUE(MHVU(o));
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev())
                .find("      HIBA! A részletező adatok összege nem egyezik meg az összesítővel!"),
            std::string::npos);
}

TEST_F(UtalasOsszesitoTest, EveryWorkNumberOnPagesOfItsOwn) {
  KisCeg();
  MSZAMOKtype m1, m2;
  m1.kod = "M1";
  m2.kod = "M2";
  kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {m1, m2});
  MSZHtype s1, s2;
  s1.ssz = s2.ssz = 1;
  s1.jvssz = s2.jvssz = 1;
  s1.kod = "M1";
  s1.arany = 30;
  s2.kod = "M2";
  s2.arany = 70;
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {s1, s2});
  MHVUFutas o;
  o.osszesito = Opc();
  o.osszesito.ezerFt = false;
  o.osszesMunkaszam = true;
  std::vector<std::string> allapot;
  o.allapot = [&](const std::string& s) { allapot.push_back(s); };
  ASSERT_TRUE(MHVU(o));
  EXPECT_EQ(allapot, (std::vector<std::string>{"MSZ:M1", "MSZ:M2", "Feldolgozás"}));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("A kimutatás szűkítve \"M1\" munkaszámra"), std::string::npos) << t;
  EXPECT_NE(t.find("A kimutatás szűkítve \"M2\" munkaszámra"), std::string::npos);
  EXPECT_NE(t.find("      Vége a legyűjtésnek"), std::string::npos);
  // Only the second work number's transfers stay selectable: 70 % of employee 1's.
  const auto d = kit::ReadRecords<DUTALtype>(DolgozoUtalasFajl());
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].osszeg, 35000);
  EXPECT_EQ(d[1].osszeg, Kerekit(0, 250000 * 0.7) - Kerekit(0, 20000 * 0.7) - 35000);
  EXPECT_EQ(kit::ReadText(CegFajl("excelexp.txt")).substr(0, 13), "M1\t\tUtalások\r");
  // The company's register is untouched by a run narrowed to work numbers.
  EXPECT_FALSE(kit::Exists(UtalFajl()) && kit::FileLength(UtalFajl()) > 0 &&
               kit::ReadRecords<UTALtype>(UtalFajl())[11].ertek[2][utal::Havi] != 0);
}

TEST_F(UtalasOsszesitoTest, DialogPresetsAndItsThousandsSwitch) {
  MunkaDatum = "2015.01.20";
  kit::Drive<TMHVUform>([](TMHVUform& f) {
    EXPECT_EQ(f.CBHonap.ItemIndex, 1);
    EXPECT_TRUE(f.CBkilepettis.Checked && f.CBezerft.Checked && f.CBezerft.Enabled);
    EXPECT_FALSE(f.CBcsakLakossag.Checked || f.CBhokozi.Checked || f.CBosszMSZ.Checked);
    h::Click(f.CBcsakLakossag);
    EXPECT_FALSE(f.CBezerft.Enabled);
    h::Click(f.CBcsakLakossag);
    EXPECT_TRUE(f.CBezerft.Enabled);
    h::Fill(f.Emunkaszam, "m1");
    EXPECT_EQ(f.Emunkaszam.Text, "M1");
    EXPECT_FALSE(f.CBezerft.Checked || f.CBezerft.Enabled);
    h::Fill(f.Emunkaszam, "");
    EXPECT_TRUE(f.CBezerft.Enabled);
    EXPECT_FALSE(f.CBezerft.Checked);
    h::Select(f.CBHonap, 0);
    h::Click(f.RendbenGomb);
    EXPECT_TRUE(h::WasShown("Válasszon hónapot!"));
    EXPECT_TRUE(f.Showing());
    h::Select(f.CBHonap, 5);
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(ui::Ablak<TMHVUform>().ModalResult, ui::mrOk);
  EXPECT_EQ(ui::Ablak<TMHVUform>().Opciok().honap, 5);
  MunkaDatum = "2015.07.01";
  kit::Drive<TMHVUform>([](TMHVUform& f) {
    EXPECT_EQ(f.CBHonap.ItemIndex, 6);
    EXPECT_TRUE(f.CBezerft.Checked);
    h::Click(f.MegseGomb);
  });
}

}  // namespace

namespace {

TEST_F(UtalasOsszesitoTest, LongSectionContinuesOnTheNextPageUnderItsTitle) {
  Ceg c;
  std::vector<BJtype> e;
  std::vector<DBtype> sz;
  for (int k = 1; k <= 120; ++k) {
    c.Dolgozo(k, "Dolgozó" + std::to_string(k));
    e.push_back(Netto(k, 1000.0 * k));
    sz.push_back(Szamla(k, "10000000-" + NullaFeltolt(std::to_string(k), 8), 0, 100));
  }
  c.Ir();
  Honap(3, e);
  kit::WriteRecords(EvFajl("DOLGBANK.DTA"), sz);
  MHVUFutas o;
  o.osszesito = Opc();
  o.osszesito.csakLakossagi = true;
  ASSERT_TRUE(MHVU(o));
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  const size_t vege = t.find("<b>      Vége az oldalnak. Folytatás a következőn.</b>\n");
  ASSERT_NE(vege, std::string::npos) << t;
  const size_t lap2 = t.find("Időszak: 2015.3 hó  2. lap");
  ASSERT_NE(lap2, std::string::npos);
  EXPECT_LT(vege, lap2);
  EXPECT_NE(t.find("      Utalások lakossági folyószámlára", lap2), std::string::npos);
  EXPECT_NE(t.find(BalraIgazit("      Összesen :", 90) + "   7'260'000"), std::string::npos);
  EXPECT_EQ(kit::ReadRecords<DUTALtype>(DolgozoUtalasFajl()).size(), 120u);
}

}  // namespace
