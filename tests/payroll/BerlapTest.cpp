#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/Naplo.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/AlapNaptar.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/payslips/BerlapSorok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/payslips/TEgyebForm.h"
#include "payroll/payslips/Zaradek.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Os.h"
#include "ui/Headless.h"
#include "ui/HeadlessBeillesztes.h"
#include "ui/Messages.h"

namespace {

// A wage-item line of a calculation: what it adds to or takes from, who pays it, its amount.
JRtype Tetel(const std::string& kod, const std::string& nev, double osszeg, bool noveli, bool foglalk, int mibol,
             double erteke = 0, int egyseg = 0, double alap = 0) {
  JRtype t;
  t.ssz = 1;
  t.jvssz = 1;
  t.JVMssz = 1;
  t.kod = Kod8(kod);
  t.nev = BalraIgazit(nev, 50);
  t.sz_ert = osszeg;
  t.noveli = noveli;
  t.foglalk = foglalk;
  t.mibol = mibol;
  t.erteke = erteke;
  t.egyseg = egyseg;
  t.sz_alap = alap;
  t.szorzo = 1;
  return t;
}

// The standard calendar of the month, every working day worked for eight hours.
HMIDtype Honap(int honap) {
  AlapNaptarToltes(honap);
  HMIDtype h = HMIDrek;
  h.ssz = 1;
  h.jvssz = 1;
  h.JVMssz = 1;
  for (size_t k = 0; k < HMIDtype::kNapok; ++k) h.ora[k] = h.tipus[k] == naptipus::Ledolgozott ? 8 : 0;
  NapTipusSzamlalas(h);
  return h;
}

// A garnishment movement of employee 1 in March 2015, and a garnishment of the company file.
TKMtype Mozgas(const std::string& hatsz, double osszeg, int32_t hanyadik, int32_t ho = 3) {
  TKMtype m;
  m.ssz = 1;
  m.ev = 2015;
  m.ho = ho;
  m.hatsz = hatsz;
  m.osszeg = osszeg;
  m.jvssz = 1;
  m.hanyadik = hanyadik;
  return m;
}
TKtype Letiltas(int32_t ssz, const std::string& hatsz, const std::string& kedvn) {
  TKtype t;
  t.ssz = ssz;
  t.hatsz = hatsz;
  t.kedvn = kedvn;
  return t;
}

void NapTipus(HMIDtype& h, std::initializer_list<int> napok, int tipus) {
  for (int n : napok) {
    const int i = NapCellaIndex(h, n);
    h.tipus[static_cast<size_t>(i)] = tipus;
    h.ora[static_cast<size_t>(i)] = 0;
  }
  NapTipusSzamlalas(h);
}

class Berlap : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    EvesParameterek2015();
    PELTArek.nev = "Példa Könyvelő Kft.";
    PELTArek.irsz = "1052";
    PELTArek.varos = "Budapest";
    PELTArek.cim = "Váci utca 12.";
    PELTArek.adosz = "12345678-2-41";
    kit::PreviewClosesAtOnce();
    DOLGSZABtype szab;
    szab.ssz = 1;
    szab.alapszab = 25;
    szab.nyito = 2;
    szab.GYkieg = 2;  // counted once, inside the yearly entitlement
    kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {szab});
  }

  // A full-time employee on the monthly minimum wage of 2015, March fully worked.
  BerlapAdatok Minimalber() {
    BerlapAdatok a;
    a.honap = 3;
    a.dolgozo.ssz = 1;
    a.dolgozo.vez_nev1 = "Kovács";
    a.dolgozo.ker_nev1 = "Anna";
    a.dolgozo.adoazon = "8412345678";
    a.jogviszony.ssz = 1;
    a.jogviszony.jvssz = 1;
    a.jogviszony.belep = "2014.02.01";
    a.jogviszony.kilep = "    .  .  ";
    a.munka.ssz = 1;
    a.munka.jvssz = 1;
    a.munka.JVMssz = 1;
    a.munka.FEOR = "4190";
    a.munka.munkakor = "Irodai asszisztens";
    a.munka.mhnev = "Budapest, központ";
    a.munka.napiora = 8;
    a.munkaido = Honap(3);
    BJtype& r = a.eredmeny;
    r.ssz = 1;
    r.jvssz = 1;
    r.JVMssz = 1;
    r.hanyadik = 1;
    r.brutto = 105000;
    r.ledolgoz = 105000;
    r.tavoldij = 4772.727;
    r.nyugdd = 10500;
    r.egbiztd = 7350;
    r.szjam = 16800;
    r.adoalap = 105000;
    r.TBalap = 105000;
    r.szocado = 28350;
    r.Szakk = 1575;
    a.tetelek = {
        Tetel("1101", "Alapbér", 105000, true, false, 0, 105000, 0, 105000),
        Tetel("2111", "Nyugdíjjárulék", 10500, false, false, 0, 10, 1, 105000),
        Tetel("3111", "Természetbeni egészségbiztosítási járulék", 4200, false, false, 0, 4, 1, 105000),
        Tetel("3112", "Pénzbeli egészségbiztosítási járulék", 3150, false, false, 0, 3, 1, 105000),
        Tetel("6101", "SZJA előleg", 16800, false, false, 0, 16, 1, 105000),
        Tetel("2121", "Szociális hozzájárulási adó", 28350, false, true, 3, 27, 1, 105000),
    };
    a.config.besor = true;
    a.config.szakkny = true;
    a.config.helyNyomt = true;
    return a;
  }

  std::string Nyomtat(const BerlapAdatok& a, int nyelv = 1) {
    NyomtatasKezdes();
    BerszamfejtoLap(a, nyelv);
    NyomtatasVege();
    return kit::PrintFileText(NyomtatFajlNev());
  }

  // Compares with a reviewed payslip of tests/payroll/data (kept in UTF-8).
  void Golden(const std::string& kapott, const std::string& nev) {
    EXPECT_TRUE(kit::MatchesGolden(kapott, "payroll/data/" + nev, kit::GoldenText::Utf8));
  }
};

// A payslip's column: the text cut or padded to its width, never beyond the texts' 255 characters.
TEST(BerlapMezo, CutOrPaddedToItsWidth) {
  const std::string hosszu(300, 'h');
  struct Eset {
    const char* nev;
    std::string be;
    int szel;
    std::string ki;
  } esetek[] = {
      {"padded", "1101", 8, "1101    "},
      {"exact", "12345678", 8, "12345678"},
      {"cut", "Alapbér hosszú neve", 7, "Alapbér"},
      {"empty", "", 3, "   "},
      {"no width", "abc", 0, ""},
      {"width over the capacity", "a", 300, "a" + std::string(254, ' ')},
      {"text over the capacity", hosszu, 300, std::string(255, 'h')},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(berlap::Mezo(e.be, e.szel), e.ki);
  }
}

TEST_F(Berlap, MinimumWageMonth) {
  kit::WriteText(CegFajl("zaradek.txt"), "Kérdés esetén keresse a bérszámfejtőt.\r\n   Köszönjük munkáját!\r\n");
  Golden(Nyomtat(Minimalber()), "berlap_minimalber.txt");
}

TEST_F(Berlap, SickLeaveOnTheDayCodeCalendar) {
  BerlapAdatok a = Minimalber();
  a.honap = 4;
  a.munkaido = Honap(4);
  NapTipus(a.munkaido, {13, 14, 15}, naptipus::BetegSzabadsag);
  BJtype& r = a.eredmeny;
  r.brutto = 143571;
  r.ledolgoz = 128571;
  r.betegsz = 15000;
  r.tavoldij = 7142.86;
  r.nyugdd = 14357;
  r.egbiztd = 10050;
  r.szjam = 22971;
  r.adoalap = 143571;
  r.szocado = 38764;
  r.Szakk = 2154;
  a.tetelek = {
      Tetel("1101", "Alapbér", 143571, true, false, 0, 150000, 0, 150000),
      Tetel("2111", "Nyugdíjjárulék", 14357, false, false, 0, 10, 1, 143571),
      Tetel("3111", "Természetbeni egészségbiztosítási járulék", 5743, false, false, 0, 4, 1, 143571),
      Tetel("3112", "Pénzbeli egészségbiztosítási járulék", 4307, false, false, 0, 3, 1, 143571),
      Tetel("6101", "SZJA előleg", 22971, false, false, 0, 16, 1, 143571),
      Tetel("2121", "Szociális hozzájárulási adó", 38764, false, true, 3, 27, 1, 143571),
  };
  a.config.midomod = 3;
  a.config.helyNyomt = false;
  const std::string t = Nyomtat(a);
  // Monthly pay: the paid holiday of Easter Monday is in the wage, not a row of its own.
  EXPECT_EQ(t.find("Fizetett ünnep (FÜ)"), std::string::npos);
  Golden(t, "berlap_betegszabadsag.txt");
}

TEST_F(Berlap, GarnishmentOfACalculationNotYetRecorded) {
  BerlapAdatok a = Minimalber();
  a.betekinto = true;
  a.eredmeny.hanyadik = 0;
  a.eredmeny.egyeble = 11725;
  a.config.midomod = 1;
  // Another employee's garnishment under the same decision number comes first.
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {Letiltas(2, "12.Pk.345/2014", "Nagy Béla"),
                                                      Letiltas(1, "12.Pk.345/2014", "Kiss Péter")});
  a.mozgasok = {Mozgas("12.Pk.345/2014", 11725, 0), Mozgas("12.Pk.345/2014", 11725, 0, 2)};
  Golden(Nyomtat(a), "berlap_letiltas.txt");
}

DBtype Szamla(const std::string& szla, float fixft, float szaz) {
  DBtype b;
  b.ssz = 1;
  b.szla = szla;
  b.kezd = "2015.01.01";
  b.vege = "    .  .  ";
  b.fixft = fixft;
  b.szaz = szaz;
  return b;
}

TEST_F(Berlap, TwoBankAccountsTakeTheWholeNet) {
  // Another employee's account between the two is none of this payslip's.
  DBtype masik = Szamla("12345638-87654361-00000000", 5000, 0);
  masik.ssz = 2;
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla("11773016-11111111-00000000", 20000, 0), masik,
                                                     Szamla("10918001-00000072-34560001", 0, 100)});
  BerlapAdatok a = Minimalber();
  a.config.midomod = 2;
  a.config.netto = true;
  const std::string t = Nyomtat(a);
  EXPECT_NE(t.find("Bérszámfejtés egy példányát átvettem:"), std::string::npos);
  Golden(t, "berlap_ket_bankszamla.txt");
}

// A 16-digit account closes its bracket on its last digit; the amount stays in the column of a
// 24-digit one.
TEST_F(Berlap, ASixteenDigitAccountIsNotPaddedInsideItsBrackets) {
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla("11773016-12345676-        ", 20000, 0),
                                                     Szamla("10918001-00000072-34560001", 0, 100)});
  BerlapAdatok a = Minimalber();
  a.config.midomod = 2;
  a.config.netto = true;
  const std::string t = Nyomtat(a);
  const size_t rovid = t.find("Utalás bankszámlára (11773016-12345676)  ");
  const size_t hosszu = t.find("Utalás bankszámlára (10918001-00000072-34560001)  -");
  ASSERT_NE(rovid, std::string::npos) << t;
  ASSERT_NE(hosszu, std::string::npos);
  const auto oszlop = [&](size_t i) { return t.find(" Ft", i) - t.rfind('\n', i); };
  EXPECT_EQ(oszlop(rovid), oszlop(hosszu));
}

TEST_F(Berlap, SimplifiedEmploymentPrintsItsReducedSet) {
  BerlapAdatok a = Minimalber();
  a.jogviszony.jelleg = 48;
  a.munkaido = HMIDtype{};
  a.tetelek.clear();
  BJtype r;
  r.ssz = 1;
  r.jvssz = 1;
  r.hanyadik = 1;
  r.efjell = 1;
  r.efkezd = "02";
  r.efvege = "04";
  r.kifizj = 24000;
  r.kozteher = 1500;
  r.egyeble = 2000;
  a.eredmeny = r;
  a.mozgasok = {Mozgas("3.Vh.12/2015", 2000, 1)};
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {Letiltas(1, "3.Vh.12/2015", "NAV Végrehajtás")});
  Golden(Nyomtat(a), "berlap_egyszerusitett.txt");
}

// The payslip lists what the pay lost: the row booked for a share that did not lower the debt is
// left out, as the pay register, the transfer summary and the posting leave it.
TEST_F(Berlap, GarnishmentLinesAreTheDeductedMovementsAlone) {
  BerlapAdatok a = Minimalber();
  a.eredmeny.hanyadik = 1;
  a.mozgasok = {Mozgas("3.Vh.12/2015", 2000, 1), Mozgas("3.Vh.12/2015", -500, 1)};
  const auto v = BerlapLetiltasok(a);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].mozgas.osszeg, 2000);
}

TEST_F(Berlap, RecordedCalculationIsLoadedFromTheMonthFiles) {
  BerlapAdatok a = Minimalber();
  a.config = CONFIGrek;
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {a.dolgozo});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {a.jogviszony});
  JVMtype regi = a.munka;
  regi.JVMssz = 2;
  regi.munkakor = "Korábbi munkakör";
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {regi, a.munka});
  a.munkaido.hanyadik = 1;
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {a.munkaido});
  kit::WriteRecords<BJtype>(BERJutvonal(3), {a.eredmeny});
  std::vector<JRtype> sorok = a.tetelek;
  for (JRtype& t : sorok) t.hanyadik = 1;
  kit::WriteRecords<JRtype>(BERDutvonal(3), sorok);
  a.tetelek = sorok;
  const std::string kozvetlen = Nyomtat(a);
  EXPECT_EQ(Nyomtat(RogzitettBerlap(3, a.eredmeny)), kozvetlen);
  EXPECT_NE(kozvetlen.find("Irodai asszisztens"), std::string::npos);
}

TEST_F(Berlap, TitlePeriodAndLineOrder) {
  BerlapAdatok a = Minimalber();
  a.tetelek.insert(a.tetelek.begin(), Tetel("4405", "GYED utáni kedvezmény", 5000, false, true, 8));
  a.tetelek.insert(a.tetelek.begin(), Tetel("4310", "Munkáltatói tétel 43", 700, false, true, 3));
  a.tetelek.push_back(Tetel("3121", "Egészségügyi szolgáltatási járulék", 6930, false, true, 0));
  std::string t = Nyomtat(a);
  EXPECT_NE(t.find(std::string(25, ' ') + "<22pt>Bérszámfejtő lap"), std::string::npos) << t;
  EXPECT_EQ(t.find("nem rögzített"), std::string::npos);
  const size_t k43 = t.find("4310"), k44 = t.find("4405"), k3121 = t.find("3121");
  EXPECT_LT(k3121, k43);
  EXPECT_LT(k43, k44);

  a.betekinto = true;
  a.honap = 13;
  t = Nyomtat(a);
  EXPECT_NE(t.find("Bérszámfejtő lap (nem rögzített)"), std::string::npos);
  EXPECT_NE(t.find("Számfejtési időszak: 2015.  egyedi"), std::string::npos);

  const auto rendezett = BerlapTetelRendezes({Tetel("4401", "a", 1, 0, 1, 8), Tetel("4310", "b", 1, 0, 1, 3),
                                              Tetel("1101", "c", 1, 1, 0, 0), Tetel("4301", "d", 1, 0, 1, 3)});
  std::vector<std::string> kodok;
  for (const JRtype& s : rendezett) kodok.push_back(Levag(s.kod));
  EXPECT_EQ(kodok, (std::vector<std::string>{"1101", "4310", "4301", "4401"}));
}

TEST_F(Berlap, ContributionCountedAsPensionIsADeductionWhateverCameBefore) {
  BerlapAdatok a = Minimalber();
  a.tetelek.insert(a.tetelek.begin() + 1, Tetel("9901", "Adóalapot növelő tétel", 500, false, false, 2));
  a.tetelek.insert(a.tetelek.begin() + 2, Tetel("2112", "Nyugdíjjárulék (nyugdíjalapból)", 700, false, false, 11));
  for (int nyelv : {1, 2}) {
    SCOPED_TRACE(nyelv);
    const std::string t = Nyomtat(a, nyelv);
    EXPECT_NE(t.find("9901     "), std::string::npos);
    const size_t sor = t.find("2112     ");
    ASSERT_NE(sor, std::string::npos);
    EXPECT_EQ(t.substr(sor + 59, 16), "-      700,00 Ft");
  }
}

TEST_F(Berlap, WorkingTimeFrameCountsTheEarlierMonthsFromItsStart) {
  BerlapAdatok a = Minimalber();
  a.munka.bermod = 3;
  a.munka.mkeret = 352;
  a.munka.mkido = 2;
  a.munka.mkkezd = 2;
  HMIDtype januar = Honap(1), februar = Honap(2);
  kit::WriteRecords<HMIDtype>(HMIDutvonal(1), {januar});   // before the frame began
  kit::WriteRecords<HMIDtype>(HMIDutvonal(2), {februar});  // 20 days of 8 hours
  std::string t = Nyomtat(a);
  EXPECT_NE(t.find("          Munkaidő keret :  352 óra / 2 hó  El.szám kezdet:  2. hó Fennmarad:  16 óra\n"),
            std::string::npos)
      << t;
  a.munka.mkeret = 300;
  t = Nyomtat(a);
  EXPECT_NE(t.find("El.szám kezdet:  2. hó Túlmunka:  36 óra\n"), std::string::npos);
  a.config.mkTaj = true;
  EXPECT_EQ(Nyomtat(a).find("Munkaidő keret :"), std::string::npos);
}

TEST_F(Berlap, EmploymentFundSupportSplitsAtTheAnniversary) {
  BerlapAdatok a = Minimalber();
  a.jogviszony.jelleg = 55;
  a.munka.TamNFA = 1;
  a.munka.TamKezd = "2014.03.10";
  a.tetelek.push_back(Tetel("3121", "Egészségügyi szolgáltatási járulék", 6930, false, true, 0));
  const std::string t = Nyomtat(a);
  // The first year ends on 11 March: 10 days at the full rate, 21 days at three quarters.
  EXPECT_NE(t.find("Ebből NFA támogatás 100% (10 nap)" + std::string(22, ' ') + "2'235,00 Ft (-)"), std::string::npos) << t;
  EXPECT_NE(t.find("Ebből NFA támogatás  75% (21 nap)" + std::string(22, ' ') + "3'521,00 Ft (-)"), std::string::npos);
  EXPECT_NE(t.find("Ténylegesen fizetendő" + std::string(34, ' ') + "1'174,00 Ft"), std::string::npos);
  // 28,350 + 6,930 - 5,756 + 1,575
  EXPECT_NE(t.find("Dolgozó után fizetési kötelezettség összesen:                  31'099,00 Ft"), std::string::npos);
  EXPECT_EQ(t.find("Munkaidő adatok"), std::string::npos);
}

TEST_F(Berlap, WorkingTimeBlockByKindOfRelationship) {
  struct Eset {
    const char* nev;
    int jelleg;
    bool tanmido;
    bool blokk;
    bool biztositott;
  } esetek[] = {
      {"employee", 0, false, true, false},         {"partnership member", 1, false, false, true},
      {"sole trader", 7, false, false, true},      {"other relationship", 4, false, false, false},
      {"cooperative member", 18, false, false, false}, {"rental 10%", 50, false, false, false},
      {"rental itemised", 51, false, false, false}, {"social cooperative", 55, false, false, false},
      {"apprentice", 19, false, false, false},     {"apprentice, shown", 19, true, true, false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    BerlapAdatok a = Minimalber();
    a.jogviszony.jelleg = e.jelleg;
    a.config.tanmido = e.tanmido;
    const std::string t = Nyomtat(a);
    EXPECT_EQ(t.find("Munkaidő adatok") != std::string::npos, e.blokk);
    EXPECT_EQ(t.find("Biztosított napok: 31    Össz.kieső nap :  0") != std::string::npos, e.biztositott);
  }
}

// The table shows Easter Monday when paid holidays are split out; the calendar never shows it for
// monthly pay, whose wage holds the holiday.
TEST_F(Berlap, HolidayFiguresOnlyWhenPaidHolidaysAreSplitOut) {
  BerlapAdatok a = Minimalber();
  a.honap = 4;
  a.munkaido = Honap(4);
  for (int fizunmod : {0, 251}) {
    SCOPED_TRACE(fizunmod);
    a.config.fizunmod = fizunmod;
    a.config.midomod = 0;
    EXPECT_EQ(Nyomtat(a).find("Fizetett ünnep    :  1") != std::string::npos, fizunmod == 251);
    a.config.midomod = 3;
    EXPECT_EQ(Nyomtat(a).find("Fizetett ünnep (FÜ)"), std::string::npos);
  }
  a.munka.bermod = 1;
  EXPECT_NE(Nyomtat(a).find("Fizetett ünnep (FÜ)             1   8,0"), std::string::npos);
}

// The split lines of the base wage: an EKHO base wage pays 70 % of its absence fee for a
// sick-leave day; a monthly wage with paid holidays split out takes the holiday to three decimals.
TEST_F(Berlap, SplitLinesOfEkhoSickLeaveAndTheHolidayToThreeDecimals) {
  BerlapAdatok a = Minimalber();
  NapTipus(a.munkaido, {16, 17}, naptipus::BetegSzabadsag);
  a.eredmeny.EKHOtavol = 5000;
  a.tetelek[0] = Tetel("1141", "EKHO alapbér", 105000, true, false, 0, 105000, 0, 105000);
  a.tetelek[0].szamol = 0;
  std::string t = Nyomtat(a);
  EXPECT_NE(t.find("- betegszabadság alapján fizetett" + std::string(23, ' ') + "7'000,00 Ft\n"), std::string::npos)
      << t;

  a = Minimalber();
  a.honap = 4;
  a.munkaido = Honap(4);
  a.config.fizunmod = 251;
  a.eredmeny.tavoldij = 1000.125;
  a.eredmeny.ledolgoz = 100000;
  t = Nyomtat(a);
  EXPECT_NE(t.find("- ebből ledolgozott munkaidőre eső" + std::string(21, ' ') + "98'999,88 Ft"), std::string::npos)
      << t;
}

// The calendar's summary column leaves the days before the relationship began out of its "other
// time lost"; the tabular block counts them (its "Egyéb kieső nap").
TEST_F(Berlap, TheCalendarsOtherTimeLostLeavesOutTheDaysOutsideTheRelationship) {
  BerlapAdatok a = Minimalber();
  a.jogviszony.belep = "2015.03.09";
  NapTipus(a.munkaido, {2, 3, 4, 5, 6}, naptipus::NemJogviszony);
  a.config.midomod = 3;
  std::string t = Nyomtat(a);
  EXPECT_EQ(t.find("Egyéb kieső"), std::string::npos) << t;
  a.config.midomod = 0;
  t = Nyomtat(a);
  EXPECT_NE(t.find("Egyéb kieső nap  :  5"), std::string::npos) << t;
}

// The block of items added to the net leaves out the cafeteria paid with the net (it has a line
// of its own); with nothing else added the block is not printed.
TEST_F(Berlap, TheNetAddedBlockLeavesOutTheCafeteria) {
  BerlapAdatok a = Minimalber();
  a.eredmeny.nettohoz = 5000;
  a.tetelek.push_back(Tetel("9003", "Nettó pótlék", 3000, true, false, 1));
  a.tetelek.push_back(Tetel("85042", "Cafeteria nettóhoz", 2000, true, false, 1));
  std::string t = Nyomtat(a);
  size_t p = t.find("Nettóhoz adandók összesen:");
  ASSERT_NE(p, std::string::npos) << t;
  EXPECT_NE(t.substr(p, t.find('\n', p) - p).find("3'000"), std::string::npos) << t;
  a.eredmeny.nettohoz = 2000;
  a.tetelek.erase(a.tetelek.end() - 2);
  t = Nyomtat(a);
  EXPECT_EQ(t.find("Nettóhoz adandó tételek"), std::string::npos) << t;
}

TEST_F(Berlap, CalendarHasFiveOrSixWeekRows) {
  for (int honap : {2, 8}) {
    SCOPED_TRACE(honap);
    BerlapAdatok a = Minimalber();
    a.honap = honap;
    a.munkaido = Honap(honap);
    a.config.midomod = 3;
    const std::string t = Nyomtat(a);
    size_t napsorok = 0;
    for (size_t p = t.find("\n          |"); p != std::string::npos; p = t.find("\n          |", p + 1)) ++napsorok;
    EXPECT_EQ(napsorok, honap == 2 ? 5u : 6u);
  }
}

TEST_F(Berlap, FullMonthBaseWageHasNoSplitLinesButAbsenceHas) {
  BerlapAdatok a = Minimalber();
  std::string t = Nyomtat(a);
  EXPECT_EQ(t.find("- ebből ledolgozott"), std::string::npos);
  NapTipus(a.munkaido, {16, 17}, naptipus::FizSzabadsag);
  a.eredmeny.ledolgoz = 95454.55;
  t = Nyomtat(a);
  EXPECT_NE(t.find("- ebből ledolgozott munkaidőre eső" + std::string(21, ' ') + "95'454,55 Ft \n"), std::string::npos) << t;
  EXPECT_NE(t.find("- fizetett szabadság alapján" + std::string(28, ' ') + "9'545,45 Ft\n"), std::string::npos);
}

TEST_F(Berlap, HolidayWorkWithNoPaidDaysPrintsNoSplitAmount) {
  // January 1 worked, every other day of the month unpaid: the day's share has no divisor.
  BerlapAdatok a = Minimalber();
  a.honap = 1;
  a.munkaido = Honap(1);
  for (size_t k = 0; k < HMIDtype::kNapok; ++k)
    if (a.munkaido.nap[k] != 0) a.munkaido.tipus[k] = naptipus::FizNelkSzabadsag;
  a.munkaido.tipus[static_cast<size_t>(NapCellaIndex(a.munkaido, 1))] = naptipus::Ledolgozott;
  NapTipusSzamlalas(a.munkaido);
  a.munkaido.napszamlalo[szamlalo::LedolgNap] = 0;   // a record whose counters were never recounted
  const std::string t = Nyomtat(a);
  EXPECT_EQ(t.find("nan"), std::string::npos);
  EXPECT_EQ(t.find("inf"), std::string::npos);
}

TEST_F(Berlap, TransfersNeverExceedTheNetPay) {
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla("11111111-22222222-33333333", 0, 50),
                                                     Szamla("44444444-55555555-66666666", 10000, 0),
                                                     Szamla("77777777-88888888-99999999", 0, 50)});
  const BerlapKifizetes k = BerlapKifizetese(Minimalber());
  ASSERT_EQ(k.utalasok.size(), 3u);
  EXPECT_EQ(k.utalasok[0].osszeg, 35175);   // half of the net of 70,350
  EXPECT_EQ(k.utalasok[1].osszeg, 10000);
  EXPECT_EQ(k.utalasok[2].osszeg, 25175);   // the other half, cut to what is left
  EXPECT_EQ(k.osszegek.bank, 70350);
  EXPECT_EQ(k.osszegek.keszpenz, 0);
}

// An assignment abroad is paid apart from the transfers unless the payslip's own settings pay it
// with the wage, whatever the settings buffer held before; the buffer is left as it was.
TEST_F(Berlap, AnAssignmentAbroadIsPaidApartByThePayslipsOwnSettings) {
  for (const bool egyben : {false, true}) {
    SCOPED_TRACE(egyben);
    BerlapAdatok a = Minimalber();
    JRtype t;
    t.kod = "1803";
    t.sz_ert = 5000;
    a.tetelek.push_back(t);
    a.config.kulszolgegyben = egyben;
    CONFIGrek.kulszolgegyben = !egyben;
    const BerlapKifizetes k = BerlapKifizetese(a);
    EXPECT_EQ(k.osszegek.kulon, egyben ? 0 : 5000);
    EXPECT_EQ(CONFIGrek.kulszolgegyben, !egyben);
  }
}

TEST_F(Berlap, LongClosingTextContinuesOnTheNextPage) {
  std::string szoveg;
  for (int i = 1; i <= 40; ++i) szoveg += "Záradék sor " + std::to_string(i) + "\r\n";
  kit::WriteText(CegFajl("zaradek.txt"), szoveg);
  const std::string t = Nyomtat(Minimalber());
  const size_t folytatas = t.find("Vége az oldalnak. Folytatás a következőn");
  ASSERT_NE(folytatas, std::string::npos);
  EXPECT_LT(t.find("Záradék sor 1\n"), folytatas);
  EXPECT_GT(t.find("Záradék sor 40\n"), folytatas);
  EXPECT_EQ(t.find("Bérszámfejtő lap", folytatas) != std::string::npos, true) << "a new header";
  // The page ends right when its lines run out, not a line sooner or later.
  int utolso = 0;
  for (int i = 1; i <= 40; ++i)
    if (t.find("Záradék sor " + std::to_string(i) + "\n") < folytatas) utolso = i;
  EXPECT_EQ(utolso, 19);
}

// A closing text that cannot be looked at is no text missing: the payslips would go out without
// it, and its editor would open empty and save the empty text over it.
TEST_F(Berlap, AClosingTextThatCannotBeLookedAtStopsThePayslipAndItsEditor) {
  kit::WriteText(CegFajl("zaradek.txt"), "Köszönjük munkáját!\r\n");
  kit::LookFails nincsValasz(CegFajl("zaradek.txt"));
  EXPECT_THROW(ZaradekNyomtatashoz(), IoError);
  std::vector<std::string> sorok{"régi"};
  EXPECT_FALSE(CegSzovegBetoltes("zaradek.txt", sorok));
  EXPECT_TRUE(sorok.empty());
}

// Data on paper is text, never the print file's codes: a closing line or a name holding a page
// break or the font-size escape prints as it was typed (the escape's letters and all), and the
// payslip keeps its one page and its sizes.
TEST_F(Berlap, ClosingTextAndNamesCannotSmuggleCodesIntoThePrintFile) {
  EXPECT_EQ(NyomtathatoSzoveg("Alá\x01\x0C\x08írás\tkelt \\\\FONTSIZE=40\\"), "Aláírás kelt \\\x05\\FONTSIZE=40\\\x05");
  kit::WriteText(CegFajl("zaradek.txt"), "Első\x0C sor\r\n\\\\FONTSIZE=72\\ nagy\r\n");
  for (const std::string& nev : {std::string("Kovács\x0C"), std::string("\\\\FONTSIZE=40\\ Kovács")}) {
    SCOPED_TRACE(nev);
    BerlapAdatok a = Minimalber();
    a.dolgozo.vez_nev1 = nev;
    NyomtatasKezdes();
    BerszamfejtoLap(a, 1);
    NyomtatasVege();
    const std::string nyers = kit::ReadText(NyomtatFajlNev());
    // The payslip's only page break is its last byte.
    EXPECT_EQ(nyers.find('\x0C'), nyers.size() - 1);
    const std::string t = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_NE(t.find("          Első sor\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\\\\FONTSIZE=72\\ nagy"), std::string::npos) << t;
    if (nev.front() == '\\') {
      EXPECT_NE(t.find("\\\\FONTSIZE=40\\ Kovács Anna"), std::string::npos) << t;
    } else {
      EXPECT_NE(t.find("Kovács Anna"), std::string::npos) << t;
    }
    EXPECT_EQ(t.find("<40pt>"), std::string::npos) << t;
    EXPECT_EQ(t.find("<72pt>"), std::string::npos) << t;
  }
}

TEST_F(Berlap, GermanAndHungarianPayslipsAgree) {
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla("11773016-11111111-00000000", 10000, 0),
                                                     Szamla("10918001-00000072-34560001", 0, 100)});
  BerlapAdatok a = Minimalber();
  a.tetelek.push_back(Tetel("3202", "Egészségpénztári tagdíj (dolgozói)", 2000, false, false, 1));
  a.eredmeny.egyeble = 3000;
  a.mozgasok = {Mozgas("5.Pk.1/2015", 1000, 1)};
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {Letiltas(7, "5.Pk.1/2015", "Idegen Kedvezményezett"),
                                                      Letiltas(1, "5.Pk.1/2015", "Saját Kedvezményezett")});
  // The German names come from the company's catalogue; a line it has no name for keeps its own.
  std::vector<JRtype> katalogus;
  for (const auto& [kod, nev] : std::vector<std::pair<std::string, std::string>>{
           {"1101", "Grundlohn"}, {"2111", "Rentenversicherungsbeitrag"}, {"3111", "Krankenversicherung (Sachleistung)"},
           {"3112", "Krankenversicherung (Geldleistung)"}, {"6101", "Lohnsteuer-Vorauszahlung"},
           {"2121", "Sozialbeitragssteuer"}, {"3202", "  "}}) {
    JRtype k = Tetel(kod, "", 0, false, false, 0);
    k.idegennev = nev;
    katalogus.push_back(k);
  }
  kit::WriteRecords<JRtype>(EvFajl("JOGC2015.DTA"), katalogus);
  a.tetelek.back().idegennev = "Gesundheitskasse-Mitgliedsbeitrag";
  const std::string hu = Nyomtat(a, 1);
  const std::string de = Nyomtat(a, 2);
  // Net 70,350 less the fund fee and the garnishment, 67,350: 10,000 to the first account, the rest
  // to the second.
  for (const std::string& t : {hu, de}) {
    EXPECT_NE(t.find("11773016-11111111-00000000)  -   10'000,00 Ft"), std::string::npos) << t;
    EXPECT_NE(t.find("10918001-00000072-34560001)  -   57'350,00 Ft"), std::string::npos) << t;
    EXPECT_NE(t.find("5.Pk.1/2015 Saját Kedvezményezett"), std::string::npos);
    EXPECT_EQ(t.find("Idegen"), std::string::npos);
    EXPECT_NE(t.find("-  105'000,00 Ft</b>"), std::string::npos) << "deductions";
    EXPECT_NE(t.find("         0,00 Ft</b>"), std::string::npos) << "net payable";
  }
  Golden(de, "lohnjournal.txt");
}

// The shipped catalogue gives no foreign names: the German payslip listed bare codes.
TEST_F(Berlap, GermanItemsWithoutAForeignNameKeepTheirOwnName) {
  const BerlapAdatok a = Minimalber();
  const std::string de = Nyomtat(a, 2);
  for (const JRtype& t : a.tetelek) {
    SCOPED_TRACE(t.kod);
    ASSERT_TRUE(Levag(t.idegennev).empty());
    if (!Levag(t.nev).empty()) {
      EXPECT_NE(de.find(Levag(t.nev)), std::string::npos) << de;
    }
  }
}

// The German payslip's leave issued counts the days taken in the year's working time, not those
// taken before the program kept the year; the Hungarian one counts both.
TEST_F(Berlap, GermanLeaveIssuedIsTheYearsOwn) {
  DOLGSZABtype szab = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA")).at(0);
  szab.kivettszab = 3;
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {szab});
  HMIDtype feb = Honap(2);
  feb.hanyadik = 1;
  NapTipus(feb, {16, 17}, naptipus::FizSzabadsag);
  kit::WriteRecords<HMIDtype>(HMIDutvonal(2), {feb});
  const BerlapAdatok a = Minimalber();
  EXPECT_NE(Nyomtat(a, 2).find("Ausgestellte Urlaubstage:  2"), std::string::npos) << Nyomtat(a, 2);
}

TEST_F(Berlap, GermanSplitLinesByPayMethod) {
  struct Eset {
    const char* nev;
    int bermod;
    bool szabadsag;
    bool felosztas;
  } esetek[] = {
      {"monthly, full month", 0, false, false}, {"monthly with leave", 0, true, true},
      {"hourly with leave", 1, true, true},     {"frame with leave", 3, true, false},
      {"hours+perf. with leave", 4, true, false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    BerlapAdatok a = Minimalber();
    a.munka.bermod = e.bermod;
    a.eredmeny.betegsz = 3000;
    if (e.szabadsag) NapTipus(a.munkaido, {16}, naptipus::FizSzabadsag);
    const std::string t = Nyomtat(a, 2);
    EXPECT_EQ(t.find("- Davon nach Arbeitszeiten berechnet") != std::string::npos, e.felosztas);
    EXPECT_NE(t.find("- davon für bezahlte Krankheitstage ausgezahlt          3'000,00 Ft"), std::string::npos);
  }
}

TEST_F(Berlap, GermanSimplifiedEmployment) {
  BerlapAdatok a = Minimalber();
  a.jogviszony.jelleg = 48;
  a.tetelek.clear();
  a.eredmeny = BJtype{};
  a.eredmeny.ssz = 1;
  a.eredmeny.efjell = 1;
  a.eredmeny.efkezd = "02";
  a.eredmeny.efvege = "02";
  a.eredmeny.kifizj = 8000;
  a.eredmeny.kozteher = 500;
  const std::string t = Nyomtat(a, 2);
  EXPECT_NE(t.find("Unter Vereinfachte Beschäftigung ausgezahlt:               +    8'000,00 Ft"), std::string::npos) << t;
  EXPECT_NE(t.find("Dauer der Beschäftigung:   2015.03.02 - 2015.03.02"), std::string::npos);
  EXPECT_NE(t.find("Vereinfachte Beschäftigung Abgaben                         +      500,00 Ft"), std::string::npos);
  for (const char* nincs : {"Arbeitszeit-Daten", "Informationen über Abzüge", "Total netto", "Vorläufige Daten"})
    EXPECT_EQ(t.find(nincs), std::string::npos) << nincs;
}

// --- The closing text's editor ---

class Zaradek : public Berlap {
 protected:
  std::vector<std::string> Szerkesztes(const std::vector<std::string>& sorok, bool rogzit) {
    std::vector<std::string> betoltve;
    auto& f = ui::Ablak<TEgyebForm>();
    f.filenev = "zaradek.txt";
    kit::Drive<TEgyebForm>([&](TEgyebForm& e) {
      for (int i = 0; i < e.ListBox1.Lines.Count(); ++i) betoltve.push_back(e.ListBox1.Lines[i]);
      e.ListBox1.Lines.Assign(sorok);
      ui::headless::Click(rogzit ? static_cast<ui::Control&>(e.RogzitesGomb) : e.BezarGomb);
      if (e.Showing()) e.Close();
    });
    return betoltve;
  }
  std::string Fajl() { return CegFajl("zaradek.txt"); }
};

TEST_F(Zaradek, SavingDropsEmptyLinesAndKeepsLeadingBlanks) {
  Szerkesztes({"  Első bekezdés", "", "Második bekezdés", ""}, true);
  EXPECT_EQ(kit::ReadText(Fajl()), "  Első bekezdés\r\nMásodik bekezdés\r\n");
  {
    const auto sorok = kit::NaploSorok();
    const std::string bejegyzes = "Szöveg módosítása: zaradek.txt";
    EXPECT_TRUE(std::any_of(sorok.begin(), sorok.end(),
                            [&](const std::string& s) { return s.find(bejegyzes) != std::string::npos; }))
        << "the write is logged";
  }
  EXPECT_EQ(Szerkesztes({"más"}, false), (std::vector<std::string>{"  Első bekezdés", "Második bekezdés"}));
  EXPECT_EQ(kit::ReadText(Fajl()), "  Első bekezdés\r\nMásodik bekezdés\r\n") << "closed without saving";
}

TEST_F(Zaradek, EmptyEditorDeletesTheTextAndThePayslipEndsWithoutIt) {
  kit::WriteText(Fajl(), "Régi záradék\r\n");
  Szerkesztes({}, true);
  EXPECT_FALSE(kit::Exists(Fajl()));
  const std::string t = Nyomtat(Minimalber());
  EXPECT_EQ(t.find("Régi záradék"), std::string::npos);
  EXPECT_TRUE(t.ends_with("Dolgozó után fizetési kötelezettség összesen:                  29'925,00 Ft</b>\n\n\n")) << t;
}

// A text pasted into the editor is refused as a field refuses it, however the editor is left: a
// TAB would print as whatever the printer makes of it, a letter the code page has no place for as
// "?"; the file keeps what it held until the text is mended.
TEST_F(Zaradek, APastedTabOrForeignLetterIsNotSaved) {
  kit::WriteText(Fajl(), "Régi záradék\r\n");
  // A line end between lines is the memo's own; the click goes to "Rögzítés", the window's only
  // other stop.
  for (const kit::RosszBeillesztes& p : kit::RosszBeillesztesek("Első\r\nMásodik", false)) {
    for (const kit::Elhagyas e : kit::kElhagyasok) {
      ui::headless::Reset();
      ui::Ablak<TEgyebForm>().filenev = "zaradek.txt";
      ui::Ablak<TEgyebForm>().Caption = "Záradék szövege (bérszámfejtő lapra)";  // as the menu opens it
      kit::Drive<TEgyebForm>([&](TEgyebForm& f) {
        kit::RosszBeillesztesMentese(f, f.ListBox1, f.RogzitesGomb, 'r', p, e);
        EXPECT_EQ(kit::ReadText(Fajl()), "Régi záradék\r\n");
        // The editor has no caption of its own: the refusal names the text by its window.
        ASSERT_FALSE(ui::headless::Messages().empty());
        EXPECT_EQ(ui::headless::Messages().back().rfind("A(z) \"Záradék szövege (bérszámfejtő lapra)\" ablak szövege ", 0), 0u)
            << ui::headless::Messages().back();
        // Mended, it is stored.
        ui::headless::Paste(f.ListBox1, "Új záradék\r\nMásodik sor");
        ui::headless::AltKey(f, 'r');
        EXPECT_FALSE(f.Showing());
        if (f.Showing()) f.Close();
      });
      EXPECT_EQ(kit::ReadText(Fajl()), "Új záradék\r\nMásodik sor\r\n");
      kit::WriteText(Fajl(), "Régi záradék\r\n");
    }
  }
}

TEST_F(Zaradek, UnreadableFileIsReportedAndNotDeleted) {
  kit::WriteText(Fajl(), "Fontos szöveg\r\n");
  platform::os::SetFaultHook([](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Open && ut.ends_with("zaradek.txt") ? EACCES : 0;
  });
  Szerkesztes({}, true);
  platform::os::ClearFaults();
  EXPECT_EQ(kit::ReadText(Fajl()), "Fontos szöveg\r\n");
  EXPECT_TRUE(ui::headless::WasShownContaining("Nem tudom beolvasni a(z) zaradek.txt"));
  EXPECT_TRUE(ui::headless::WasShownContaining("üres szöveggel nem törlöm"));
}

}  // namespace

// A batch of payslips finds each calculation's own records among everyone's, wherever they lie in
// the files: the first employee, relationship, job entry and working time of its key, and its
// lines alone, in file order; a month file changed after the batch started is read as it is then.
TEST_F(Berlap, ABatchFindsEachCalculationsRecordsAmongEveryonesInFileOrder) {
  BerlapAdatok a = Minimalber();
  auto dolgozo = [&](int32_t ssz, const std::string& nev) {
    DOLGOZOKtype d = a.dolgozo;
    d.ssz = ssz;
    d.vez_nev1 = nev;
    return d;
  };
  auto jogviszony = [&](int32_t ssz, int32_t jvssz, const std::string& szam) {
    JVtype j = a.jogviszony;
    j.ssz = ssz;
    j.jvssz = jvssz;
    j.azon = szam;
    return j;
  };
  auto munka = [&](int32_t ssz, int32_t jvssz, int32_t jvmssz, const std::string& munkakor) {
    JVMtype m = a.munka;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.JVMssz = jvmssz;
    m.munkakor = munkakor;
    return m;
  };
  auto ido = [](int32_t ssz, int32_t jvssz, int32_t hanyadik, int32_t munkanap) {
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = jvssz;
    h.hanyadik = hanyadik;
    h.munkanap = munkanap;
    return h;
  };
  auto sor = [](int32_t ssz, int32_t jvssz, int32_t hanyadik, const std::string& kod) {
    JRtype t = Tetel(kod, "Tétel " + kod, 100, true, false, 0);
    t.ssz = ssz;
    t.jvssz = jvssz;
    t.hanyadik = hanyadik;
    return t;
  };
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {dolgozo(2, "Második"), dolgozo(1, "Első"), dolgozo(1, "Ismét")});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"),
                            {jogviszony(1, 2, "1-B"), jogviszony(2, 1, "2-A"), jogviszony(1, 1, "1-A"), jogviszony(1, 1, "1-X")});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"),
                             {munka(1, 1, 2, "Második munkakör"), munka(1, 1, 1, "Első munkakör"),
                              munka(1, 1, 1, "Ismételt munkakör"), munka(2, 1, 1, "Másik munkakör")});
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {ido(1, 1, 2, 19), ido(2, 1, 1, 20), ido(1, 1, 1, 21), ido(1, 1, 1, 22)});
  kit::WriteRecords<JRtype>(BERDutvonal(3), {sor(1, 1, 1, "1101"), sor(2, 1, 1, "1102"), sor(1, 1, 2, "1103"),
                                             sor(1, 2, 1, "1104"), sor(1, 1, 1, "1105")});
  const HaviBerlapok honap(3);
  BJtype e;
  e.ssz = 1;
  e.jvssz = 1;
  e.JVMssz = 1;
  e.hanyadik = 1;
  auto kodok = [](const BerlapAdatok& b) {
    std::vector<std::string> v;
    for (const JRtype& t : b.tetelek) v.push_back(Levag(t.kod));
    return v;
  };
  BerlapAdatok b = honap.Adatok(e);
  EXPECT_EQ(b.dolgozo.vez_nev1, "Első");
  EXPECT_EQ(b.jogviszony.azon, "1-A");
  EXPECT_EQ(b.munka.munkakor, "Első munkakör");
  EXPECT_EQ(b.munkaido.munkanap, 21);
  EXPECT_EQ(kodok(b), (std::vector<std::string>{"1101", "1105"}));

  e.ssz = 2;
  b = honap.Adatok(e);
  EXPECT_EQ(b.dolgozo.vez_nev1, "Második");
  EXPECT_EQ(b.jogviszony.azon, "2-A");
  EXPECT_EQ(b.munka.munkakor, "Másik munkakör");
  EXPECT_EQ(b.munkaido.munkanap, 20);
  EXPECT_EQ(kodok(b), (std::vector<std::string>{"1102"}));

  kit::WriteRecords<JRtype>(BERDutvonal(3), {sor(2, 1, 1, "1106"), sor(1, 1, 1, "1107"), sor(2, 1, 1, "1108")});
  EXPECT_EQ(kodok(honap.Adatok(e)), (std::vector<std::string>{"1106", "1108"}));
}

namespace {

// Two employees' recorded March calculations, with what their payslips read besides: leave
// records (the second employee's twice, the first counts), leave taken in February, a working-time
// frame from February, a garnishment of the same decision number each, a bank account each, a
// closing text and a catalogue with a foreign name.
class BerlapKotegben : public Berlap {
 protected:
  void SetUp() override {
    Berlap::SetUp();
    BerlapAdatok a = Minimalber(), b = Minimalber();
    b.dolgozo.ssz = b.jogviszony.ssz = b.munka.ssz = b.munkaido.ssz = b.eredmeny.ssz = 2;
    b.dolgozo.vez_nev1 = "Nagy";
    b.munka.bermod = 3;
    b.munka.mkeret = 352;
    b.munka.mkido = 2;
    b.munka.mkkezd = 2;
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {a.dolgozo, b.dolgozo});
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {a.jogviszony, b.jogviszony});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {a.munka, b.munka});
    DOLGSZABtype szab1 = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA")).at(0), szab2 = szab1, masodik = szab1;
    szab2.ssz = masodik.ssz = 2;
    szab2.alapszab = 30;
    masodik.alapszab = 99;
    kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {szab1, szab2, masodik});
    HMIDtype feb1 = Honap(2), feb2 = Honap(2);
    feb2.ssz = 2;
    feb1.hanyadik = feb2.hanyadik = 1;
    NapTipus(feb1, {16, 17}, naptipus::FizSzabadsag);
    NapTipus(feb2, {18}, naptipus::FizSzabadsag);
    kit::WriteRecords<HMIDtype>(HMIDutvonal(2), {feb1, feb2});
    std::vector<JRtype> sorok;
    for (BerlapAdatok* x : {&a, &b}) {
      x->munkaido.hanyadik = 1;
      for (JRtype t : x->tetelek) {
        t.ssz = x->eredmeny.ssz;
        t.hanyadik = 1;
        sorok.push_back(t);
      }
      eredmenyek.push_back(x->eredmeny);
    }
    kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {a.munkaido, b.munkaido});
    kit::WriteRecords<BJtype>(BERJutvonal(3), eredmenyek);
    kit::WriteRecords<JRtype>(BERDutvonal(3), sorok);
    TKMtype m2 = Mozgas("3.Vh.12/2015", 3000, 1);
    m2.ssz = 2;
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {Mozgas("3.Vh.12/2015", 2000, 1), m2});
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {Letiltas(2, "3.Vh.12/2015", "Második Jogosult"),
                                                          Letiltas(1, "3.Vh.12/2015", "Első Jogosult")});
    kit::WriteText(CegFajl(kZaradekFajl), "A bérjegyzéket átvettem.\r\n");
    DBtype szamla2 = Szamla("10918001-00000072-34560001", 0, 100);
    szamla2.ssz = 2;
    kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Szamla("11773016-11111111-00000000", 20000, 0), szamla2});
    JRtype alapber = Tetel("1101", "Alapbér", 0, true, false, 0);
    alapber.idegennev = "Grundlohn";
    kit::WriteRecords<JRtype>(EvFajl("JOGC" + AdatEv + ".DTA"), {alapber});
  }

  std::vector<BJtype> eredmenyek;
};

}  // namespace

// A batch reads the files its payslips share once, and each payslip prints what it prints alone,
// where every file is read for it: the employee's own first leave record, leave taken and frame
// hours of the earlier months, garnishment beneficiary, bank account, closing text and foreign
// names.
TEST_F(BerlapKotegben, EachPayslipPrintsAsItDoesAlone) {
  const HaviBerlapok honap(3);
  for (int nyelv : {1, 2}) {
    for (const BJtype& e : eredmenyek) {
      SCOPED_TRACE(std::to_string(nyelv) + "/" + std::to_string(e.ssz));
      BerlapAdatok a = honap.Adatok(e);
      ASSERT_TRUE(a.forrasok);
      const std::string kotegben = Nyomtat(a, nyelv);
      a.forrasok.reset();
      a.mozgasok = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
      EXPECT_EQ(kotegben, Nyomtat(a, nyelv));
      const bool masodik = e.ssz == 2;
      EXPECT_NE(kotegben.find(masodik ? "Második Jogosult" : "Első Jogosult"), std::string::npos) << kotegben;
      EXPECT_EQ(kotegben.find(masodik ? "Első Jogosult" : "Második Jogosult"), std::string::npos);
      EXPECT_NE(kotegben.find(masodik ? "10918001-00000072-34560001" : "11773016-11111111-00000000"), std::string::npos);
      EXPECT_EQ(kotegben.find(masodik ? "11773016-11111111-00000000" : "10918001-00000072-34560001"), std::string::npos);
      if (nyelv == 2) {
        EXPECT_NE(kotegben.find("Grundlohn"), std::string::npos);
        EXPECT_NE(kotegben.find(masodik ? "Urlaubstage im Jahr: 34 Ausgestellte Urlaubstage:  1"
                                        : "Urlaubstage im Jahr: 29 Ausgestellte Urlaubstage:  2"),
                  std::string::npos)
            << kotegben;
      } else {
        EXPECT_NE(kotegben.find("A bérjegyzéket átvettem."), std::string::npos);
        EXPECT_EQ(kotegben.find("Munkaidő keret :") != std::string::npos, masodik);
      }
    }
  }
}

// A batch for a few employees keeps only their records, and prints each of their payslips as the
// batch of every employee does.
TEST_F(BerlapKotegben, ABatchOfAFewEmployeesPrintsTheirPayslipsAsTheWholeBatch) {
  const HaviBerlapok mind(3);
  for (const BJtype& e : eredmenyek) {
    SCOPED_TRACE(e.ssz);
    const HaviBerlapok csak(3, std::make_shared<const std::vector<int32_t>>(1, e.ssz));
    for (int nyelv : {1, 2}) EXPECT_EQ(Nyomtat(csak.Adatok(e), nyelv), Nyomtat(mind.Adatok(e), nyelv));
  }
}

// The payslips use the program-wide buffers while they print, and every one of them is as it was
// after each payslip of a batch, in both languages and with a job entry taken from the month's end.
TEST_F(BerlapKotegben, EveryBufferIsAsItWasAfterEachPayslip) {
  DOLGOZOKrek.ssz = 77;
  DOLGOZOKrek.vez_nev1 = "Előző Dolgozó Vezetékneve";
  JOGVISZrek.ssz = 77;
  JOGVISZrek.belep = "2001.01.01";
  JOGVMUNKrek.ssz = 77;
  JOGVMUNKrek.munkakor = "Előző munkakör hosszú neve";
  DOLGSZABrek.ssz = 77;
  DOLGSZABrek.alapszab = 5;
  DOLGSZABrek.gynv[0] = "Előző gyermek hosszú neve";
  CONFIGrek.teaor = "9999";
  BERJrek.ssz = 77;
  BERJrek.brutto = 1234567;
  HMIDrek.ssz = 77;
  HMIDrek.munkanap = 3;
  DOLGBANKrek.ssz = 77;
  DOLGBANKrek.szla = "12345638-87654361-00000000";
  TARTKOTrek.ssz = 77;
  TARTKOTrek.hatsz = "Előző határozat száma";
  auto pufferek = [] {
    return std::tuple{DOLGOZOKrek.ToBytes(), JOGVISZrek.ToBytes(), JOGVMUNKrek.ToBytes(),
                      DOLGSZABrek.ToBytes(), CONFIGrek.ToBytes(),  BERJrek.ToBytes(),
                      HMIDrek.ToBytes(),     DOLGBANKrek.ToBytes(), TARTKOTrek.ToBytes()};
  };
  const auto elotte = pufferek();
  const HaviBerlapok honap(3);
  for (int kor = 0; kor < 2; ++kor)
    for (int nyelv : {1, 2})
      for (const BJtype& e : eredmenyek) {
        SCOPED_TRACE(std::to_string(nyelv) + "/" + std::to_string(e.ssz));
        BerlapAdatok a = honap.Adatok(e);
        if (kor == 1) a.munka.jvssz = 9;  // another relationship's: the month's end decides
        Nyomtat(a, nyelv);
        EXPECT_EQ(DOLGOZOKrek.vez_nev1, "Előző Dolgozó Vezetékneve");
        EXPECT_EQ(DOLGSZABrek.gynv[0], "Előző gyermek hosszú neve");
        EXPECT_TRUE(pufferek() == elotte);
      }
}

// However many payslips a batch prints, it opens each file they share as often as for one (once,
// where the one needed none: the German catalogue): a large office's payslips cost in proportion
// to the office, not its square.
TEST_F(BerlapKotegben, ABatchOpensTheSharedFilesAsOftenForManyPayslipsAsForOne) {
  auto megnyitasok = [&](int db) {
    std::map<std::string, int> n;
    platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
      if (op == platform::os::Op::Open) ++n[ut.substr(ut.find_last_of('/') + 1)];
      return 0;
    });
    const HaviBerlapok honap(3);
    NyomtatasKezdes();
    for (int i = 0; i < db; ++i) BerszamfejtoLap(honap.Adatok(eredmenyek[static_cast<size_t>(i) % 2]), 1 + i / 2 % 2);
    NyomtatasVege();
    platform::os::ClearFaults();
    return n;
  };
  const auto egy = megnyitasok(1), sok = megnyitasok(8);
  for (const char* f : {"JOGVMUNK.DTA", "DOLGSZAB.DTA", "DOLGBANK.DTA", "HMID01.DTA", "HMID02.DTA", "TARTASIKOT.DTA", "zaradek.txt",
                        "JOGC2015.DTA"}) {
    SCOPED_TRACE(f);
    EXPECT_GT(sok.count(f), 0u);
    EXPECT_LE(sok.count(f) ? sok.at(f) : 0, std::max(egy.count(f) ? egy.at(f) : 0, 1));
  }
}

TEST(BerlapSzamok, TheDailyAbsenceFeeIsGroupedLikeThePayslipsAmountsKeepingItsDecimals) {
  struct Case {
    double fee;
    const char* text;
  } cases[] = {
      {12500, "12'500"}, {4545.455, "4'545,455"}, {1000.125, "1'000,125"}, {999.5, "999,5"}, {0.5, "0,5"},
      {1234567, "1'234'567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(berlap::TagoltRovid(c.fee), c.text);
  }
}
