// A weekly advance is known by its serial from the weekly store to the bank export's record and
// the monthly payroll's withdrawal: a deleted one's serial is not given again, and a month takes
// back only what reached the employee, decided again when the calculation is recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/Children.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "payout/transfers/BankExport.h"
#include "payout/weekly/HetiBerTar.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/AdatFajlok.h"

namespace {

JRtype Tetel(const std::string& kod, double ertek) {
  JRtype t;
  t.kod = Kod8(kod);
  t.sz_ert = ertek;
  return t;
}

// Employee 1's relationship 1, paid weekly in March.
class HetiElolegVisszavonas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";
    EvesParameterek2015();
    DOLGOZOKtype d;
    d.ssz = 1;
    d.vez_nev1 = "Kovács";
    d.ker_nev1 = "Anna";
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{d});
    JVtype j;
    j.ssz = j.jvssz = 1;
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{j});
  }

  // An advance stored through the weekly store, as its editor stores a new one.
  static HBtype Uj(const std::string& datum, double elszam, double utalva) {
    HBtype t;
    t.datum = datum;
    t.vvdatum = UresDatum;
    t.elszam = elszam;
    t.utalva = utalva;
    OlvasottRekord<HBtype> o;
    o.Olvasva(t);
    EXPECT_EQ(HetiTetelTarolas(t, 1, 1, o), HetiTarolas::Felveve);
    return t;
  }
  // The weekly export's record of sending `t` in batch c01.
  static void Kuld(const HBtype& t) {
    const std::string ut = EvFajl("HETIUTAL.TXT");
    const std::string eddig = kit::Exists(ut) ? kit::ReadText(ut) : "";
    kit::WriteText(ut, eddig + HetiFeladasSor(t, "2015.03.13 10:00", "c01.dat") + "\r\n");
  }
  static double Visszavont(int32_t sorszam) {
    for (const HBtype& t : kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA")))
      if (t.sorszam == sorszam) return t.visszavont;
    return -1;
  }
  // A March calculation of the relationship offering back what the advances leave open now.
  static SzamfejtesKornyezet Szamfejtes() {
    SzamfejtesKornyezet k;
    k.honap = 3;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = k.eredmeny.jvssz = k.eredmeny.JVMssz = 1;
    k.jogviszony.ssz = k.jogviszony.jvssz = 1;
    k.eredmeny.brutto = 150650;
    k.nyitottEloleg = ElolegNyitott(3, 1, 1);
    k.tetelek = {Tetel("1101", 150650)};
    if (k.nyitottEloleg != 0) k.tetelek.push_back(Tetel("900129", k.nyitottEloleg));
    k.eredmeny.egyeble += k.nyitottEloleg;
    return k;
  }
};

}  // namespace

// 14,000 sent, then deleted; a new 20,000 takes serial 2, not 1: the export does not take it for
// the 14,000 already sent. March takes back what was paid: 5,000 in cash and the cash part of an
// 8,000 advance whose 3,000 bank part waits (5,000) = 10,000 while the 20,000 waits for the bank;
// once sent, 20,000 + 5,000 + 5,000 = 30,000. The recording withdraws it item by item and leaves
// the unsent 3,000 open.
TEST_F(HetiElolegVisszavonas, ADeletedSentAdvanceKeepsItsSerialAndAMonthTakesBackOnlyWhatWasPaid) {
  const HBtype elkuldott = Uj("2015.03.06", 14000, 14000);
  ASSERT_EQ(elkuldott.sorszam, 1);
  EXPECT_EQ(ElolegNyitott(3, 1, 1), 0) << "not yet sent: not yet paid";
  Kuld(elkuldott);
  EXPECT_EQ(ElolegNyitott(3, 1, 1), 14000);
  ASSERT_EQ(HetiTetelTorles(1, 1, 1), HetiTorles::Torolve);

  const HBtype uj = Uj("2015.03.13", 20000, 20000);
  EXPECT_EQ(uj.sorszam, 2);
  EXPECT_TRUE(HetiMarFeladottak("2015.03.01", "2015.03.31").empty());

  EXPECT_EQ(Uj("2015.03.20", 5000, 0).sorszam, 3);
  EXPECT_EQ(Uj("2015.03.27", 8000, 3000).sorszam, 4);
  EXPECT_EQ(ElolegNyitott(3, 1, 1), 10000);
  Kuld(uj);
  EXPECT_EQ(ElolegNyitott(3, 1, 1), 30000);
  // Now the export names the 20,000 as sent, and only it.
  const auto marFeladott = HetiMarFeladottak("2015.03.01", "2015.03.31");
  ASSERT_EQ(marFeladott.size(), 1u);
  EXPECT_NE(marFeladott[0].szoveg.find("már elküldve 20'000 Ft"), std::string::npos) << marFeladott[0].szoveg;
  EXPECT_EQ(marFeladott[0].kulcs, "1;1;2");

  SzamfejtesKornyezet k = Szamfejtes();
  ASSERT_TRUE(SzamfejtesRogzitese(k, k.tetelek));
  EXPECT_EQ(Visszavont(2), 20000);
  EXPECT_EQ(Visszavont(3), 5000);
  EXPECT_EQ(Visszavont(4), 5000);
}

// The withdrawal is decided again at the recording: an advance deleted, or sent, after the
// calculation read the advances leaves the recording refused with nothing written.
TEST_F(HetiElolegVisszavonas, TheWithdrawalIsDecidedAgainAtTheRecording) {
  Uj("2015.03.06", 30000, 0);
  const HBtype utalt = Uj("2015.03.13", 10000, 10000);
  SzamfejtesKornyezet k = Szamfejtes();
  EXPECT_EQ(k.nyitottEloleg, 30000);
  Kuld(utalt);  // sent since: 40,000 is paid now
  EXPECT_FALSE(SzamfejtesRogzitese(k, k.tetelek));
  EXPECT_EQ(k.akadaly, RogzitesAkadaly::Eloleg);
  k = Szamfejtes();
  EXPECT_EQ(k.nyitottEloleg, 40000);
  ASSERT_EQ(HetiTetelTorles(1, 1, 1), HetiTorles::Torolve);
  const auto hetiber = kit::ReadBytes(EvFajl("HETIBER.DTA"));
  EXPECT_FALSE(SzamfejtesRogzitese(k, k.tetelek));
  EXPECT_EQ(k.akadaly, RogzitesAkadaly::Eloleg);
  EXPECT_EQ(kit::ReadBytes(EvFajl("HETIBER.DTA")), hetiber);
  EXPECT_TRUE(kit::ReadRecords<BJtype>(BERJutvonal(3)).empty());
}

// One workstation calculates March with a 33 % garnishment (100,000 left: 49,714 of 150,650) and
// a 5,000 advance paid in cash; another deletes both before the recording. Refused, calculated
// again and recorded, the pay takes nothing it books nowhere: its deductions are what the
// movements book and what the advances have withdrawn, both 0.
TEST_F(HetiElolegVisszavonas, AGarnishmentAndAnAdvanceDeletedByAnotherWorkstationAreNotTakenFromThePay) {
  TKtype t;
  t.ssz = 1;
  t.hatsz = "V-1";
  t.hszaz = 33;
  t.hatra = 100000;
  t.aktiv = true;
  kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), std::vector<TKtype>{t});
  Uj("2015.03.06", 5000, 0);
  int kesz[2], tovabb[2];
  ASSERT_EQ(::pipe(kesz), 0);
  ASSERT_EQ(::pipe(tovabb), 0);
  kit::Children gyerekek;
  const pid_t szamfejto = gyerekek.Start([&] {
    auto szamfejtes = [] {
      SzamfejtesKornyezet k = Szamfejtes();
      SzkriptesKerdes kerdes;
      kerdes.ertekek = {std::nullopt};
      k.kerdes = &kerdes;
      TartasiKotelezettseg(k);
      k.kerdes = nullptr;
      return k;
    };
    SzamfejtesKornyezet k = szamfejtes();
    if (k.eredmeny.egyeble != 49714 + 5000) return false;
    char c = 'x';
    if (::write(kesz[1], &c, 1) != 1 || ::read(tovabb[0], &c, 1) != 1) return false;
    for (int kor = 0; kor < 3; ++kor) {
      if (SzamfejtesRogzitese(k, k.tetelek)) return true;
      k = szamfejtes();
    }
    return false;
  });
  char c;
  ASSERT_EQ(::read(kesz[0], &c, 1), 1);
  EXPECT_TRUE(LetiltasTorles(0, 1, "V-1"));
  EXPECT_EQ(HetiTetelTorles(1, 1, 1), HetiTorles::Torolve);
  ASSERT_EQ(::write(tovabb[1], "x", 1), 1);
  ASSERT_EQ(gyerekek.Wait(szamfejto), 0);

  const auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(berj.size(), 1u);
  double konyvelt = 0, visszavont = 0, sorok = 0;
  for (const TKMtype& m : kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"))) konyvelt += m.osszeg;
  for (const HBtype& h : kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA"))) visszavont += h.visszavont;
  for (const JRtype& s : kit::ReadRecords<JRtype>(BERDutvonal(3)))
    if (KodKezdete(s.kod, "900129")) sorok += s.sz_ert;
  EXPECT_EQ(berj[0].egyeble, konyvelt + sorok);
  EXPECT_EQ(sorok, visszavont);
  EXPECT_EQ(berj[0].egyeble, 0);
}

// A sent advance corrected afterwards is taken back at what went (and its cash part), never at its
// bank part as it stands. March's pay is 150,650; 14,000 went by bank.
// - Corrected to 14,500: 14,000 is taken back, March pays 150,650 − 14,000 = 136,650 (14,500 taken
//   back would pay 136,150 with only 14,000 received).
// - Corrected to 13,500: still 14,000, March pays 136,650 (13,500 would leave 500 too much kept).
// - Corrected to 14,500 and its 500 sent too: 14,500, March pays 136,150.
// - Corrected to 14,500 of a 16,000 advance (1,500 cash): 1,500 + 14,000 = 15,500.
TEST_F(HetiElolegVisszavonas, ASentAdvanceCorrectedAfterwardsIsTakenBackAtWhatWent) {
  struct Eset {
    const char* mi;
    double elszam, utalva;  // the advance as corrected
    bool kulonbozetElment;  // the 500 difference sent after the correction
    double visszavont;
  } esetek[] = {
      {"corrected up", 14500, 14500, false, 14000},
      {"corrected down", 13500, 13500, false, 14000},
      {"corrected up, its difference sent", 14500, 14500, true, 14500},
      {"corrected up with a cash part", 16000, 14500, false, 15500},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    std::filesystem::remove(EvFajl("HETIBER.DTA"));
    std::filesystem::remove(EvFajl("HETIUTAL.TXT"));
    std::filesystem::remove(BERJutvonal(3));
    std::filesystem::remove(BERDutvonal(3));
    HBtype t = Uj("2015.03.06", 14000, 14000);
    Kuld(t);
    // Corrected and stored again under its serial, as the weekly window stores a change.
    OlvasottRekord<HBtype> o;
    o.Olvasva(t);
    t.elszam = e.elszam;
    t.utalva = e.utalva;
    ASSERT_EQ(HetiTetelTarolas(t, 1, 1, o), HetiTarolas::Modositva);
    if (e.kulonbozetElment) {
      HBtype kulonbozet = t;
      kulonbozet.utalva = 500;
      Kuld(kulonbozet);
    }
    SzamfejtesKornyezet k = Szamfejtes();
    EXPECT_EQ(k.nyitottEloleg, e.visszavont);
    ASSERT_TRUE(SzamfejtesRogzitese(k, k.tetelek));
    EXPECT_EQ(Visszavont(t.sorszam), e.visszavont);
    double sor = 0;
    for (const JRtype& s : kit::ReadRecords<JRtype>(BERDutvonal(3)))
      if (KodKezdete(s.kod, "900129")) sor += s.sz_ert;
    EXPECT_EQ(sor, e.visszavont);
  }
}
