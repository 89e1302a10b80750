// A weekly advance is known by its serial from the weekly store to the bank export's record and
// the monthly payroll's withdrawal: a deleted one's serial is not given again, and a month takes
// back only what reached the employee, decided again when the calculation is recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/print/NyomtUnit.h"
#include "kit/Children.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "payout/transfers/BankExport.h"
#include "payout/weekly/HetiBerTar.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/AdatFajlok.h"
#include "tests/payout/HetiAdatok.h"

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

namespace {

// The relationship's March calculation as the month file holds it.
BJtype Marcius() {
  const auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  EXPECT_EQ(berj.size(), 1u);
  return berj.empty() ? BJtype{} : berj[0];
}
double ElolegSorok(int honap) {
  double s = 0;
  for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(honap)))
    if (KodKezdete(t.kod, "900129")) s += t.sz_ert;
  return s;
}
const char* const kRogzitettMarcius = "A 2015.03. hónapnak rögzített számfejtése van (1.)";

}  // namespace

// A weekly item belongs to its month. March nets 131,000 before its advances; once March is
// recorded, an item of it is not changed, added, re-dated or sent: the refusal names March's
// calculation and writes nothing. Deleting March gives its withdrawal back and says so; the change
// then goes through, and March recorded again takes back what the items now hold (payable =
// 131,000 − withdrawal):
// - cash 20,000 corrected to 15,000: 111,000 before, 131,000 − 15,000 = 116,000 after;
// - cash 15,000 corrected to 20,000: 116,000 before, 111,000 after;
// - a new cash 10,000: 131,000 before, 121,000 after;
// - a 20,000 bank advance unsent when March was recorded (March took nothing: 131,000), refused by
//   the weekly export; sent after the deletion: 111,000;
// - cash 20,000 re-dated into April: March 111,000, then 131,000 with the April item open.
TEST_F(HetiElolegVisszavonas, AnItemOfARecordedMonthMovesOnlyWithTheMonthWorkedAgain) {
  enum Mi { Javitas, Felvetel, Kuldes, Atdatum };
  struct Eset {
    const char* mi;
    double elszam, utalva;  // the item before (0: none)
    Mi mit;
    double uj;  // the corrected settled amount, the new item's amount
    double elotte, utana;  // March's withdrawal before and after
  } esetek[] = {
      {"cash 20,000 to 15,000", 20000, 0, Javitas, 15000, 20000, 15000},
      {"cash 15,000 to 20,000", 15000, 0, Javitas, 20000, 15000, 20000},
      {"a new cash 10,000", 0, 0, Felvetel, 10000, 0, 10000},
      {"a bank 20,000 sent late", 20000, 20000, Kuldes, 0, 0, 20000},
      {"cash 20,000 into April", 20000, 0, Atdatum, 0, 20000, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    for (const std::string& f : {EvFajl("HETIBER.DTA"), EvFajl("HETIUTAL.TXT"), EvFajl("HETISZAM.DTA"), BERJutvonal(3),
                                 BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3)})
      std::filesystem::remove(f);
    HBtype t;
    if (e.elszam != 0) t = Uj("2015.03.06", e.elszam, e.utalva);
    SzamfejtesKornyezet k = Szamfejtes();
    ASSERT_TRUE(SzamfejtesRogzitese(k, k.tetelek));
    EXPECT_EQ(ElolegSorok(3), e.elotte);

    // The act as the editor or the weekly export does it, on the item as it is stored now; the
    // refusal's words, empty when it went through.
    auto tesz = [&]() -> std::string {
      std::string akadaly;
      for (const HBtype& most : kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA")))
        if (most.sorszam == t.sorszam) t = most;
      if (e.mit == Kuldes) {
        const auto rogzitett = HetiRogzitettHonapTetelei("2015.03.01", "2015.03.31");
        if (!rogzitett.empty()) {
          EXPECT_EQ(rogzitett.begin()->first, "1;1;1");
          return rogzitett.begin()->second.ok;
        }
        Kuld(t);
        return {};
      }
      HBtype uj = t;
      OlvasottRekord<HBtype> o;
      o.Olvasva(t);
      if (e.mit == Felvetel) {
        uj = HBtype{};
        uj.datum = "2015.03.20";
        uj.vvdatum = UresDatum;
        uj.elszam = e.uj;
        o.Olvasva(uj);
      } else if (e.mit == Javitas) {
        uj.elszam = e.uj;
      } else {
        uj.datum = "2015.04.03";
      }
      const HetiTarolas r = HetiTetelTarolas(uj, 1, 1, o, &akadaly);
      EXPECT_EQ(r == HetiTarolas::Honap, !akadaly.empty());
      return akadaly;
    };
    const auto hetiber = kit::ReadBytes(EvFajl("HETIBER.DTA"));
    const std::string akadaly = tesz();
    EXPECT_NE(akadaly.find(kRogzitettMarcius), std::string::npos) << akadaly;
    EXPECT_EQ(kit::ReadBytes(EvFajl("HETIBER.DTA")), hetiber);

    const Torles torles = SzamfejtesTorlese(3, 0, Marcius(), false);
    ASSERT_EQ(torles.eredmeny, TorlesEredmeny::Torolve);
    const bool adottVissza = std::any_of(torles.ujraertekelve.begin(), torles.ujraertekelve.end(), [](const std::string& u) {
      return u.find("A törölt számfejtés által visszavont heti előleg újra nyitott") != std::string::npos;
    });
    EXPECT_EQ(adottVissza, e.elotte != 0);
    EXPECT_EQ(tesz(), "");
    k = Szamfejtes();
    ASSERT_TRUE(SzamfejtesRogzitese(k, k.tetelek));
    EXPECT_EQ(ElolegSorok(3), e.utana);
    if (e.mit == Atdatum) {
      EXPECT_EQ(Visszavont(t.sorszam), 0) << "April's item is open for April";
    }
  }
}

// A closed month keeps its figures: an advance dated into it, a correction of its item and the
// sending of its unsent bank advance are refused naming the closing; the month is not worked again.
TEST_F(HetiElolegVisszavonas, AClosedMonthTakesNoWeeklyItem) {
  const HBtype bank = Uj("2015.03.06", 20000, 20000);
  SzamfejtesKornyezet k = Szamfejtes();
  ASSERT_TRUE(SzamfejtesRogzitese(k, k.tetelek));
  BJtype lezart = Marcius();
  lezart.zdatum = "2015.04.05";
  kit::WriteRecords<BJtype>(BERJutvonal(3), {lezart});
  const auto hetiber = kit::ReadBytes(EvFajl("HETIBER.DTA"));
  const std::string lezaras = "A 2015.03. hónap le van zárva (lezárt számfejtés: 1.)";

  HBtype uj;
  uj.datum = "2015.03.20";
  uj.vvdatum = UresDatum;
  uj.elszam = uj.utalva = 5000;
  OlvasottRekord<HBtype> o;
  o.Olvasva(uj);
  std::string akadaly;
  EXPECT_EQ(HetiTetelTarolas(uj, 1, 1, o, &akadaly), HetiTarolas::Honap);
  EXPECT_NE(akadaly.find(lezaras), std::string::npos) << akadaly;

  HBtype javitott = bank;
  javitott.elszam = javitott.utalva = 22000;
  o.Olvasva(bank);
  akadaly.clear();
  EXPECT_EQ(HetiTetelTarolas(javitott, 1, 1, o, &akadaly), HetiTarolas::Honap);
  EXPECT_NE(akadaly.find(lezaras), std::string::npos) << akadaly;

  // April is free: an item moved there from closed March is refused all the same.
  HBtype aprilis = bank;
  aprilis.datum = "2015.04.03";
  o.Olvasva(bank);
  EXPECT_EQ(HetiTetelTarolas(aprilis, 1, 1, o), HetiTarolas::Honap);

  const auto rogzitett = HetiRogzitettHonapTetelei("2015.03.01", "2015.03.31");
  ASSERT_EQ(rogzitett.size(), 1u);
  EXPECT_EQ(rogzitett.begin()->second.nev, "Kovács Anna (1) 2015.03.06");
  EXPECT_NE(rogzitett.begin()->second.ok.find(lezaras), std::string::npos) << rogzitett.begin()->second.ok;
  EXPECT_EQ(kit::ReadBytes(EvFajl("HETIBER.DTA")), hetiber);

  // A comment is not money: it is stored.
  HBtype megjegyzes = bank;
  megjegyzes.megjegyz = "átvette";
  o.Olvasva(bank);
  EXPECT_EQ(HetiTetelTarolas(megjegyzes, 1, 1, o), HetiTarolas::Modositva);

  // April holds a simplified-employment payment alone, which takes no advance back: an April item
  // is stored.
  BJtype egyszerusitett = lezart;
  egyszerusitett.zdatum = UresDatum;
  egyszerusitett.efjell = 1;
  kit::WriteRecords<BJtype>(BERJutvonal(4), {egyszerusitett});
  HBtype aprilisi;
  aprilisi.datum = "2015.04.10";
  aprilisi.vvdatum = UresDatum;
  aprilisi.elszam = 5000;
  o.Olvasva(aprilisi);
  EXPECT_EQ(HetiTetelTarolas(aprilisi, 1, 1, o), HetiTarolas::Felveve);
}

// Data written before the month rule: March took back 20,000 of an item since re-dated into April,
// and April's calculation took back its own 5,000 item. Deleting March gives 20,000 back to April's
// items, named with the move: April's items hold 25,000 − 20,000 = 5,000 withdrawn, what April's
// calculation took, and 20,000 is open for April's next calculation.
TEST_F(HetiElolegVisszavonas, DeletingAMonthGivesBackAnItemReDatedOutOfIt) {
  HBtype t = Uj("2015.03.06", 20000, 0);
  SzamfejtesKornyezet k = Szamfejtes();
  ASSERT_TRUE(SzamfejtesRogzitese(k, k.tetelek));
  auto tetelek = kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA"));
  ASSERT_EQ(tetelek.size(), 1u);
  tetelek[0].datum = "2015.04.03";
  HBtype sajat = HetiTetel(1, 2, "2015.04.10", 5000, 0, 5000);
  tetelek.push_back(sajat);
  kit::WriteRecords(EvFajl("HETIBER.DTA"), tetelek);
  JRtype aprilisi = Tetel("900129", 5000);
  aprilisi.ssz = aprilisi.jvssz = aprilisi.JVMssz = aprilisi.hanyadik = 1;
  kit::WriteRecords<JRtype>(BERDutvonal(4), {aprilisi});

  const Torles torles = SzamfejtesTorlese(3, 0, Marcius(), false);
  ASSERT_EQ(torles.eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(Visszavont(t.sorszam) + Visszavont(2), 5000);
  EXPECT_EQ(ElolegNyitott(4, 1, 1), 20000);
  ASSERT_FALSE(torles.ujraertekelve.empty());
  EXPECT_NE(torles.ujraertekelve.back().find("(a tétel dátuma azóta 04. hónapra került)"), std::string::npos)
      << torles.ujraertekelve.back();
}

// The monthly check's weekly rule over data an earlier program wrote without the month rule: March
// recorded (131,000 net before its advances) and its item changed afterwards. Each fault is named
// with its figures; a month whose items hold what its calculation took back has no weekly line.
// - cash 20,000 taken back, corrected to 15,000: 20,000 withdrawn of 15,000 paid;
// - cash 15,000 taken back, corrected to 20,000: 20,000 − 15,000 = 5,000 left open;
// - a 10,000 item added afterwards: 10,000 open;
// - a 20,000 bank advance sent afterwards (March took nothing): 20,000 open;
// - cash 20,000 re-dated into April: March's items hold 0 of the 20,000 March took; April's hold
//   20,000 that no April calculation took.
TEST_F(HetiElolegVisszavonas, TheMonthlyCheckNamesAWeeklyItemOutOfStepWithItsMonth) {
  NYCONFalapertek();
  kit::PreviewClosesAtOnce();
  struct Eset {
    const char* mi;
    double elszam, utalva;
    std::function<void(std::vector<HBtype>&)> utana;  // what was written after March was recorded
    int honap;
    const char* nevezve;  // "" where nothing is named
  } esetek[] = {
      {"corrected down", 20000, 0, [](std::vector<HBtype>& v) { v[0].elszam = 15000; }, 3,
       "heti tétel 2015.03.06 (1.) visszavonva:    20'000 Ft, kifizetve csak:    15'000 Ft"},
      {"corrected up", 15000, 0, [](std::vector<HBtype>& v) { v[0].elszam = 20000; }, 3,
       "heti tétel 2015.03.06 (1.) kifizetve:    20'000 Ft, visszavonva:    15'000 Ft, a rögzített számfejtés "
       "mellett nyitva maradt:     5'000 Ft"},
      {"added", 0, 0, [](std::vector<HBtype>& v) { v.push_back(HetiTetel(1, 2, "2015.03.20", 10000)); }, 3,
       "heti tétel 2015.03.20 (2.) kifizetve:    10'000 Ft, visszavonva:         0 Ft, a rögzített számfejtés "
       "mellett nyitva maradt:    10'000 Ft"},
      {"sent late", 20000, 20000, [](std::vector<HBtype>& v) { Kuld(v[0]); }, 3,
       "heti tétel 2015.03.06 (1.) kifizetve:    20'000 Ft, visszavonva:         0 Ft, a rögzített számfejtés "
       "mellett nyitva maradt:    20'000 Ft"},
      {"re-dated, March", 20000, 0, [](std::vector<HBtype>& v) { v[0].datum = "2015.04.03"; }, 3,
       "heti előleg visszavonva a tételeken:         0 Ft, a számfejtésekben:    20'000 Ft"},
      {"re-dated, April", 20000, 0, [](std::vector<HBtype>& v) { v[0].datum = "2015.04.03"; }, 4,
       "heti előleg visszavonva a tételeken:    20'000 Ft, a számfejtésekben:         0 Ft (a különbözetet nem "
       "létező számfejtés vonta vissza)"},
      {"in step", 20000, 0, [](std::vector<HBtype>&) {}, 3, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    for (const std::string& f : {EvFajl("HETIBER.DTA"), EvFajl("HETIUTAL.TXT"), EvFajl("HETISZAM.DTA"), BERJutvonal(3),
                                 BERDutvonal(3)})
      std::filesystem::remove(f);
    if (e.elszam != 0) Uj("2015.03.06", e.elszam, e.utalva);
    SzamfejtesKornyezet k = Szamfejtes();
    ASSERT_TRUE(SzamfejtesRogzitese(k, k.tetelek));
    auto tetelek = kit::ReadRecords<HBtype>(EvFajl("HETIBER.DTA"));
    e.utana(tetelek);
    kit::WriteRecords(EvFajl("HETIBER.DTA"), tetelek);

    HibaEllOpciok o;
    o.honap = e.honap;
    o.tetelek = {{0, true, 1, 1}};
    HaviAdatEllenorzes(o);
    const std::string lista = kit::PrintFileText(NyomtatFajlNev());
    if (*e.nevezve) {
      EXPECT_NE(lista.find(e.nevezve), std::string::npos) << lista;
    } else {
      EXPECT_EQ(lista.find("heti"), std::string::npos) << lista;
    }
  }
}

// Two workstations, one item: the clerk here has the 20,000 cash advance open while another
// workstation calculates March. Whichever acts first, March's withdrawal and the item agree:
// - March recorded first (111,000 = 131,000 − 20,000): the correction to 15,000 here is told the
//   item changed, and once that version is taken, refused naming March; 20,000 stays withdrawn.
// - the correction first: the recording, which read 20,000 open, is refused and worked again,
//   and takes back 15,000 (116,000).
TEST_F(HetiElolegVisszavonas, TwoWorkstationsCorrectingAndRecordingAnItemAgree) {
  for (const bool marciusElobb : {true, false}) {
    SCOPED_TRACE(marciusElobb);
    for (const std::string& f : {EvFajl("HETIBER.DTA"), EvFajl("HETISZAM.DTA"), BERJutvonal(3), BERDutvonal(3)})
      std::filesystem::remove(f);
    const HBtype t = Uj("2015.03.06", 20000, 0);
    OlvasottRekord<HBtype> o;
    o.Olvasva(t);
    int kesz[2], tovabb[2];
    ASSERT_EQ(::pipe(kesz), 0);
    ASSERT_EQ(::pipe(tovabb), 0);
    kit::Children gyerekek;
    const pid_t masik = gyerekek.Start([&] {
      SzamfejtesKornyezet k = Szamfejtes();
      char c = 'x';
      if (!marciusElobb && (::write(kesz[1], &c, 1) != 1 || ::read(tovabb[0], &c, 1) != 1)) return false;
      for (int kor = 0; kor < 3; ++kor) {
        if (SzamfejtesRogzitese(k, k.tetelek)) return marciusElobb ? ::write(kesz[1], &c, 1) == 1 : true;
        if (k.akadaly != RogzitesAkadaly::Eloleg) return false;
        k = Szamfejtes();
      }
      return false;
    });
    char c;
    ASSERT_EQ(::read(kesz[0], &c, 1), 1);
    HBtype javitott = t;
    javitott.elszam = 15000;
    std::string akadaly;
    if (marciusElobb) {
      ASSERT_EQ(HetiTetelTarolas(javitott, 1, 1, o, &akadaly), HetiTarolas::Valtozott);
      o.varhato = o.friss;
      EXPECT_EQ(HetiTetelTarolas(javitott, 1, 1, o, &akadaly), HetiTarolas::Honap);
      EXPECT_NE(akadaly.find(kRogzitettMarcius), std::string::npos) << akadaly;
    } else {
      EXPECT_EQ(HetiTetelTarolas(javitott, 1, 1, o, &akadaly), HetiTarolas::Modositva);
      ASSERT_EQ(::write(tovabb[1], "x", 1), 1);
    }
    ASSERT_EQ(gyerekek.Wait(masik), 0);
    const double vissza = marciusElobb ? 20000 : 15000;
    EXPECT_EQ(ElolegSorok(3), vissza);
    EXPECT_EQ(Visszavont(t.sorszam), vissza);
    for (int* p : {kesz, tovabb}) {
      ::close(p[0]);
      ::close(p[1]);
    }
  }
}
