// A change to one month moves what the year's later months were worked from: the yearly 14 %
// health contribution room and a line's yearly maximum. A calculation made before such a change is
// refused at its recording, or recorded and then worked again by the change; the open calculations
// of the later months follow the change in the same step and are named with their figures.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <cmath>
#include <string>
#include <vector>

#include "core/print/NyomtUnit.h"
#include "kit/Children.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/engine/KesobbiBetegszabadsag.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/worktime/Munkaido.h"

namespace {

class KesobbiHonapok : public kit::RogzitettHonap {
 protected:
  void SetUp() override {
    kit::RogzitettHonap::SetUp();
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {alap.jogviszony});
    Ures();
  }

  static void Ures() {
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho), TBRJutvonal(ho), TBRDutvonal(ho)})
        std::filesystem::remove(f);
  }

  // A calculation of month `honap` from `sorok`, made from the year as it stands; every day of
  // the month worked, each a working day, so a wage is the month's whole. The yearly maximum's
  // question is taken as offered.
  SzamfejtesKornyezet Szamol(std::vector<JRtype> sorok, int honap) {
    SzamfejtesKornyezet c = alap;
    c.honap = honap;
    c.munkaido = EgeszHonap(honap);
    return AjanlatSzerint(c, std::move(sorok));
  }
  bool Rogzit(std::vector<JRtype> sorok, int honap) {
    SzamfejtesKornyezet c = Szamol(std::move(sorok), honap);
    return SzamfejtesRogzitese(c, c.tetelek);
  }

  static std::vector<JRtype> Osztalek(double osszeg) {
    JRtype o = Brutto("1401", osszeg);
    o.TBalap = o.NYJalap = o.EGBalap = o.SZJAalp = 0;
    return {o, Levonas("5111", 0, 14, 1)};
  }
  // A wage bearing 7 % of health contributions (4 + 3), which count against the 14 % room.
  static std::vector<JRtype> Ber(double ber) {
    return {Brutto("1101", ber), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1)};
  }

  static std::vector<BJtype> Eredmenyek(int ho) { return kit::ReadRecords<BJtype>(BERJutvonal(ho)); }
  // The amounts of the relationship's lines of `kod` in month `ho`, in file order.
  static std::vector<double> Sorok(int ho, const std::string& kod) {
    std::vector<double> v;
    for (const JRtype& t : kit::ReadRecords<JRtype>(BERDutvonal(ho)))
      if (JobbLevag(t.kod) == kod) v.push_back(t.sz_ert);
    return v;
  }
  static const BJtype* Szamu(const std::vector<BJtype>& v, int32_t hanyadik) {
    for (const BJtype& r : v)
      if (r.hanyadik == hanyadik) return &r;
    return nullptr;
  }
};

// Runs `egyik` here and `masik` in a second process released at the same moment (`utana`: `egyik`
// once the second has ended); whether the second said it was done.
bool Egyszerre(const std::function<void()>& egyik, const std::function<bool()>& masik, bool utana) {
  int indit[2];
  if (::pipe(indit) != 0) return false;
  kit::Children gyerekek;
  const pid_t pid = gyerekek.Start([&] {
    char c = 0;
    return ::read(indit[0], &c, 1) == 1 && masik();
  });
  const bool elindult = ::write(indit[1], "x", 1) == 1;
  int kod = utana ? gyerekek.Wait(pid) : -1;
  if (elindult) egyik();
  if (!utana) kod = gyerekek.Wait(pid);
  ::close(indit[0]);
  ::close(indit[1]);
  return kod == 0;
}

// The yearly 14 % room is 450,000. April's dividend of 2,000,000 takes 14 % = 280,000 of it, May's
// first of 1,000,000 its full 140,000; a second May dividend of 500,000 (full 70,000) is made with
// the 450,000 - 280,000 - 140,000 = 30,000 left. A colleague's March wage of 3,000,000 bears
// 7 % = 210,000: April is then worked to 450,000 - 210,000 = 240,000, May's first to 0, and
// nothing is left for the second.
//  - recorded after the wage: refused, the room it saw having moved;
//  - recorded before it: 30,000, then worked to 0 by the wage's recording.
// The other direction starts from the wage: April 240,000, May's first 0, the second made at 0;
// the wage deleted meanwhile, April is 280,000, May's first 140,000, and the second is due its
// 30,000, refused or worked to it. Every round ends refused or right, whichever process was first;
// every other round the colleague's change is made first, and the recording must refuse it.
TEST_F(KesobbiHonapok, TheYearlyHealthContributionRoomHoldsAtARecordingBesideAnotherMonthsChange) {
  for (const bool marciusTorles : {false, true}) {
    SCOPED_TRACE(marciusTorles ? "March deleted meanwhile" : "March recorded meanwhile");
    int elutasitva = 0, rogzitve = 0;
    for (int kor = 0; kor < 50; ++kor) {
      SCOPED_TRACE(kor);
      Ures();
      if (marciusTorles) {
        ASSERT_TRUE(Rogzit(Ber(3000000), 3));
      }
      ASSERT_TRUE(Rogzit(Osztalek(2000000), 4));
      ASSERT_TRUE(Rogzit(Osztalek(1000000), 5));
      SzamfejtesKornyezet masodik = Szamol(Osztalek(500000), 5);
      ASSERT_EQ(masodik.eredmeny.LevontEHO, marciusTorles ? 0 : 30000);
      const BJtype marcius = marciusTorles ? Eredmenyek(3).at(0) : BJtype{};
      bool sikerult = false;
      const bool masik = Egyszerre([&] { sikerult = SzamfejtesRogzitese(masodik, masodik.tetelek); }, [&] {
        if (!marciusTorles) return Rogzit(Ber(3000000), 3);
        return SzamfejtesTorlese(3, -1, marcius, false).eredmeny == TorlesEredmeny::Torolve;
      }, kor % 2 == 0);
      ASSERT_TRUE(masik);
      FuggoRogzitesBefejezese();
      const std::vector<BJtype> majus = Eredmenyek(5);
      if (sikerult) {
        ++rogzitve;
        ASSERT_EQ(majus.size(), 2u);
        EXPECT_EQ(Sorok(5, "5111"), (std::vector<double>{marciusTorles ? 140000. : 0., marciusTorles ? 30000. : 0.}));
        EXPECT_EQ(Szamu(majus, 2)->LevontEHO, marciusTorles ? 30000 : 0);
        // 500,000 less its 14 % line.
        EXPECT_EQ(NettoKifizetendo(*Szamu(majus, 2)), marciusTorles ? 470000 : 500000);
      } else {
        ++elutasitva;
        // The calculation read March's file: worked again from it, the recording finds other
        // figures (its inputs moved); one recorded without its inputs kept is held by the room.
        EXPECT_TRUE(masodik.akadaly == RogzitesAkadaly::Bemenet || masodik.akadaly == RogzitesAkadaly::EhoKeret)
            << static_cast<int>(masodik.akadaly);
        ASSERT_EQ(majus.size(), 1u);
        EXPECT_EQ(Sorok(5, "5111"), (std::vector<double>{marciusTorles ? 140000. : 0.}));
      }
      EXPECT_EQ(Sorok(4, "5111"), (std::vector<double>{marciusTorles ? 280000. : 240000.}));
    }
    EXPECT_GE(elutasitva, 25);
    EXPECT_EQ(elutasitva + rogzitve, 50);
  }
}

// A deduction of 10 % of the net (150,000 a month, no contributions: net 150,000, 15,000 a month)
// capped at 40,000 a year. January and February take 15,000 each; March, recorded last, is held to
// 40,000 - 30,000 = 10,000 (payable 140,000). Taking an earlier month's 15,000 away leaves March
// 40,000 - 15,000 = 25,000 of room: its full 15,000, payable 135,000, worked in the same change and
// named with its figures. February, looking at March's 10,000 and what is left of January, keeps
// its full 15,000. A closed March keeps 10,000 and is named with the 15,000 it would take.
TEST_F(KesobbiHonapok, AnEarlierMonthsChangeWorksALaterMonthsYearlyMaximumAgain) {
  auto evesMax = [] {
    JRtype t = Levonas("9104", 1, 10, 1);
    t.emax = 40000;
    return std::vector<JRtype>{Brutto("1101", 150000), t};
  };
  struct Eset {
    const char* nev;
    int torolt;          // the month whose calculation is deleted
    bool marciusLezart;  // March closed before the deletion
    double marcius;      // March's line after
    std::vector<std::string> uzenet;
  };
  const std::string marciusNeve = "A(z) 1/1 jogviszony márciusi 1. számfejtés";
  const Eset esetek[] = {
      {"January deleted", 1, false, 15000,
       {marciusNeve + "ét az éves maximum változása miatt újraszámoltam: a(z) \"9104\" tétel 10'000 Ft helyett "
                      "15'000 Ft, a kifizetendő 140'000 Ft helyett 135'000 Ft."}},
      {"February deleted", 2, false, 15000,
       {marciusNeve + "ét az éves maximum változása miatt újraszámoltam: a(z) \"9104\" tétel 10'000 Ft helyett "
                      "15'000 Ft, a kifizetendő 140'000 Ft helyett 135'000 Ft."}},
      {"January deleted beside a closed March", 1, true, 10000,
       {marciusNeve + "ének adatai maradnak (lezárt), pedig az éves maximum változása miatt a(z) \"9104\" tétel "
                      "10'000 Ft helyett 15'000 Ft lenne."}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    for (const int ho : {1, 2, 3}) ASSERT_TRUE(Rogzit(evesMax(), ho));
    EXPECT_EQ(Sorok(1, "9104"), std::vector<double>{15000});
    EXPECT_EQ(Sorok(2, "9104"), std::vector<double>{15000});
    ASSERT_EQ(Sorok(3, "9104"), std::vector<double>{10000});
    EXPECT_EQ(NettoKifizetendo(Eredmenyek(3).at(0)), 140000);
    if (e.marciusLezart) {
      BJtype m = Eredmenyek(3).at(0);
      m.zdatum = "2015.04.05";
      kit::WriteRecords<BJtype>(BERJutvonal(3), {m});
    }
    const Torles t = SzamfejtesTorlese(e.torolt, -1, Eredmenyek(e.torolt).at(0), false);
    ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
    EXPECT_EQ(Sorok(3, "9104"), std::vector<double>{e.marcius});
    EXPECT_EQ(NettoKifizetendo(Eredmenyek(3).at(0)), 150000 - e.marcius);
    EXPECT_EQ(Sorok(e.torolt == 1 ? 2 : 1, "9104"), std::vector<double>{15000});
    EXPECT_EQ(t.ujraertekelve, e.uzenet);
  }

  // Recorded again into January, 10 % of 150,000 within 40,000 - 30,000: 10,000; no later month moves.
  Ures();
  for (const int ho : {2, 3}) ASSERT_TRUE(Rogzit(evesMax(), ho));
  EXPECT_EQ(Sorok(3, "9104"), std::vector<double>{15000});
  ASSERT_TRUE(Rogzit(evesMax(), 1));
  EXPECT_EQ(Sorok(1, "9104"), std::vector<double>{10000});
  EXPECT_EQ(Sorok(3, "9104"), std::vector<double>{15000});
  EXPECT_FALSE(Elhangzott(kerdes, "éves maximum változása"));
}

// A year folder left alone for a while is looked at once for the later months not made yet; a
// month found missing at such a look and made since must still be followed. February is recorded
// in a quiet folder (March then missing), March after it (10 % of 150,000 = 15,000 within
// 40,000 - 2 x 15,000 = 10,000), and the folder is quiet again when January is deleted: March is
// worked to its 15,000 as when every month is looked for by name.
TEST_F(KesobbiHonapok, AMonthMadeSinceAQuietFolderWasLookedAtIsStillFollowed) {
  auto nyugodt = [] {
    std::filesystem::last_write_time(std::filesystem::path(BERJutvonal(1)).parent_path(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  };
  JRtype t = Levonas("9104", 1, 10, 1);
  t.emax = 40000;
  const std::vector<JRtype> sorok{Brutto("1101", 150000), t};
  Ures();
  ASSERT_TRUE(Rogzit(sorok, 1));
  nyugodt();
  ASSERT_TRUE(Rogzit(sorok, 2));
  ASSERT_TRUE(Rogzit(sorok, 3));
  ASSERT_EQ(Sorok(3, "9104"), std::vector<double>{10000});
  nyugodt();
  ASSERT_EQ(SzamfejtesTorlese(1, -1, Eredmenyek(1).at(0), false).eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(Sorok(3, "9104"), std::vector<double>{15000});
}

// February holds a 40,000 shift supplement over 160 worked hours; March (22 working days of 8
// hours, 176 hours) a base wage of 200,000 with three days (Monday 2 to Wednesday 4) of paid leave
// or of sick leave. The daily absence fee is (monthly base / month hours + supplements / hours) x
// daily hours: with February (200,000 / 176 + 40,000 / 160) x 8 = (1,136.36 + 250) x 8 = 11,090.91,
// without it 200,000 / 176 x 8 = 9,090.91.
//  - paid leave: the base wage pays the 19 other days and each leave day is paid at the fee,
//    200,000 - 3 x 9,090.91 + 3 x 11,090.91 = 206,000 with February, 200,000 without it;
//  - sick leave at 70 % of the fee: 3 x 11,090.91 x 70 % = 23,290.91 -> 23,291 with February,
//    3 x 9,090.91 x 70 % = 19,090.91 -> 19,091 without it.
class TavolletiKesobb : public KesobbiHonapok {
 protected:
  void SetUp() override {
    KesobbiHonapok::SetUp();
    kit::WriteRecords<JVMtype>(Utvonal(kJOGVMUNKfajl), {alap.munka});
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
    for (int ho : {2, 3})
      for (const std::string& f : {HMIDutvonal(ho), SzamfejtesAlapjaUtvonal(ho)}) std::filesystem::remove(f);
  }

  // March recorded with three days of `naptipus` and the fee `dij` (or the daily average `atlag`)
  // given at the window.
  void MarciusRogzitese(uint8_t tipus, double dij, double atlag = 0) { HonapRogzitese(3, {2, 3, 4}, tipus, dij, atlag); }
  // Month `ho` (22 working days, weekends off) recorded with days `napok` of `naptipus`.
  void HonapRogzitese(int ho, std::vector<int> napok, uint8_t tipus, double dij, double atlag = 0) {
    SzamfejtesKornyezet c = alap;
    c.honap = ho;
    c.dolgozo.betegszaz = 70;
    c.dolgozo.tappenzszaz = 60;
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {c.dolgozo});
    c.munkaido = HMIDtype{};
    c.munkaido.ssz = c.munkaido.jvssz = 1;
    NapokRacsba(c.munkaido, 2015, ho, naptipus::Ledolgozott);
    for (size_t i = 0; i < c.munkaido.tipus.size(); ++i)
      if (c.munkaido.nap[i] != 0 && i % 7 >= 5) c.munkaido.tipus[i] = naptipus::Pihenonap;
    for (const int nap : napok) c.munkaido.tipus[static_cast<size_t>(NapCellaIndex(c.munkaido, nap))] = tipus;
    NapTipusSzamlalas(c.munkaido);
    c.munkaido.munkanap = 22;
    kit::WriteRecords<HMIDtype>(HMIDutvonal(ho), {c.munkaido});
    c.kerdes = &kerdes;
    c.tetelek = {Brutto("1101", 200000)};
    c.jelolt.assign(1, true);
    kerdes = SzkriptesKerdes{};
    kerdes.tavolletiDijak = {dij};
    kerdes.atlagok = {atlag};
    SzamfejtesFuttatas(c);
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  }

  // The monthly check of March: whether it names a calculation whose figures its inputs now move.
  static bool EllenorzesUjraszamol() {
    kit::PreviewClosesAtOnce();
    NYCONFalapertek();
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, 1, 1}};
    HaviAdatEllenorzes(o);
    return kit::PrintFileText(NyomtatFajlNev()).find("újraszámolva") != std::string::npos;
  }

  // February calculated and recorded with its 40,000 supplement over one day of 160 hours.
  bool FebruarRogzitese() {
    SzamfejtesKornyezet f = alap;
    f.honap = 2;
    f.munkaido = FebruarMunkaideje(0);
    f.munkaido.munkanap = 1;
    kit::WriteRecords<HMIDtype>(HMIDutvonal(2), {f.munkaido});
    JRtype potlek = Brutto("1105", 40000);
    potlek.szamol = 8;
    f.tetelek = {potlek};
    f.jelolt.assign(1, true);
    kerdes = SzkriptesKerdes{};
    f.kerdes = &kerdes;
    SzamfejtesFuttatas(f);
    return SzamfejtesRogzitese(f, f.tetelek);
  }
};

TEST_F(TavolletiKesobb, AnEarlierMonthsDeletionWorksALaterAbsenceFeeAgain) {
  const std::string marcius = "A(z) 1/1 jogviszony márciusi 1. számfejtés";
  struct Eset {
    const char* nev;
    uint8_t tipus;
    double dij;  // the fee the clerk took or typed
    bool lezart;
    double elotte, utana;  // paid leave: the "1101" line; sick leave: the sick-leave pay
    std::string uzenet;
  };
  const Eset esetek[] = {
      {"paid leave, the fee offered", naptipus::FizSzabadsag, 11090.91, false, 206000, 200000,
       marcius + "ét a korábbi hónap változása miatt újraszámoltam: napi távolléti díja 11'090,91 Ft helyett "
                 "9'090,91 Ft, bruttója 206'000 Ft helyett 200'000 Ft, kifizetendője 206'000 Ft helyett 200'000 Ft."},
      {"sick leave, the fee offered", naptipus::BetegSzabadsag, 11090.91, false, 23291, 19091, ""},
      // Closed: it keeps 206,000 and is named with what it would now give.
      {"paid leave, March closed", naptipus::FizSzabadsag, 11090.91, true, 206000, 206000,
       marcius + "e a korábbi hónap változása után más összegeket adna (napi távolléti díja 11'090,91 Ft helyett "
                 "9'090,91 Ft, bruttója 206'000 Ft helyett 200'000 Ft, kifizetendője 206'000 Ft helyett 200'000 Ft); "
                 "lezárt, adatai maradnak."},
      // Typed 11,500: 200,000 + 3 x (11,500 - 9,090.91) = 207,227.27 -> 207,227, kept as hers.
      {"paid leave, the fee typed", naptipus::FizSzabadsag, 11500, false, 207227, 207227,
       marcius + "ének napi távolléti díja 11'500,00 Ft, a korábbi hónap változása után 9'090,91 Ft lenne (a "
                 "távollétek díja és a betegszabadság ebből készül); a díjat kézzel adták meg, így maradt: ha a "
                 "szabály szerinti díj jár, törölje és számfejtse újra."},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    std::filesystem::remove(SzamfejtesAlapjaUtvonal(3));
    FebruarPotlekkal();
    MarciusRogzitese(e.tipus, e.dij);
    auto figura = [&] {
      return e.tipus == naptipus::FizSzabadsag ? Sorok(3, "1101").at(0) : Eredmenyek(3).at(0).betegsz;
    };
    ASSERT_EQ(figura(), e.elotte);
    if (e.lezart) {
      BJtype m = Eredmenyek(3).at(0);
      m.zdatum = "2015.04.05";
      kit::WriteRecords<BJtype>(BERJutvonal(3), {m});
    }
    const auto marciusElotte = kit::ReadBytes(BERJutvonal(3));
    const Torles t = SzamfejtesTorlese(2, -1, Eredmenyek(2).at(0), false);
    ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
    EXPECT_EQ(figura(), e.utana);
    ASSERT_EQ(t.ujraertekelve.size(), 1u);
    if (e.uzenet.empty()) {
      EXPECT_EQ(t.ujraertekelve[0].rfind(marcius + "ét a korábbi hónap változása miatt újraszámoltam: napi távolléti "
                                                   "díja 11'090,91 Ft helyett 9'090,91 Ft, betegszabadság-díja 23'291 "
                                                   "Ft helyett 19'091 Ft",
                                         0),
                0u)
          << t.ujraertekelve[0];
    } else {
      EXPECT_EQ(t.ujraertekelve[0], e.uzenet);
    }
    if (e.elotte == e.utana) {
      EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), marciusElotte);
    }
    // Worked again, it agrees with what it reads now: the check names nothing.
    if (!e.lezart) {
      EXPECT_FALSE(EllenorzesUjraszamol());
    }
  }
}

// The sick-pay average of March's three days of sick pay (60 %) looks back on the months before
// the entitlement: February with a health insurance base of 280,000 over 28 insured days gives
// 280,000 / 28 = 10,000 a day, so 3 x 10,000 x 60 % = 18,000 of sick pay. February deleted, no month
// before has a result and the contractual wage decides: the 200,000 base wage held to the minimum
// wage of 105,000, / 30 = 3,500 a day, 3 x 3,500 x 60 % = 6,300. The month's average is its 31
// days at the daily one: 310,000, then 108,500.
TEST_F(TavolletiKesobb, AnEarlierMonthsDeletionWorksALaterSickPayAverageAgain) {
  FebruarBiztositottKeresettel();
  JRtype ber = Sor("1101", 0, 200000);
  ber.ssz = ber.jvssz = ber.JVMssz = 1;
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {ber});
  // A pay-out office pays the sick pay itself.
  CONFIGrek.kifizetohely = true;
  alap.config = CONFIGrek;
  MarciusRogzitese(naptipus::Tappenz, 9090.91, 10000);
  ASSERT_EQ(Eredmenyek(3).at(0).tappenz, 18000);
  ASSERT_EQ(Eredmenyek(3).at(0).atlagker, 310000);
  const Torles t = SzamfejtesTorlese(2, -1, Eredmenyek(2).at(0), false);
  ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(Eredmenyek(3).at(0).tappenz, 6300);
  EXPECT_EQ(Eredmenyek(3).at(0).atlagker, 108500);
  ASSERT_EQ(t.ujraertekelve.size(), 1u);
  EXPECT_NE(t.ujraertekelve[0].find("átlagkeresete 310'000,00 Ft helyett 108'500,00 Ft, táppénze 18'000 Ft helyett "
                                    "6'300 Ft"),
            std::string::npos)
      << t.ujraertekelve[0];
  EXPECT_FALSE(EllenorzesUjraszamol());
}

// The other way round: March recorded before February, with the fee offered then, 9,090.91, and
// 200,000; February's recording with its supplement works March again to 11,090.91 and 206,000 in
// the same change, named at the recording.
TEST_F(TavolletiKesobb, AnEarlierMonthsRecordingWorksALaterAbsenceFeeAgain) {
  MarciusRogzitese(naptipus::FizSzabadsag, 9090.91);
  ASSERT_EQ(Sorok(3, "1101"), std::vector<double>{200000});
  ASSERT_TRUE(FebruarRogzitese());
  ASSERT_EQ(Sorok(2, "1105"), std::vector<double>{40000});
  EXPECT_EQ(Sorok(3, "1101"), std::vector<double>{206000});
  EXPECT_EQ(Eredmenyek(3).at(0).tavoldij, 11090.91);
  EXPECT_TRUE(Elhangzott(kerdes, "A(z) 1/1 jogviszony márciusi 1. számfejtését a korábbi hónap változása miatt "
                                 "újraszámoltam: napi távolléti díja 9'090,91 Ft helyett 11'090,91 Ft, bruttója "
                                 "200'000 Ft helyett 206'000 Ft"));
  EXPECT_FALSE(EllenorzesUjraszamol());
}

// A chain over three months: April's three days of sick pay (7 to 9 April, 60 %) take their
// average from the six months before the entitlement's month (October to March): the health
// insurance bases over the insured days of the months with a result. March's paid leave takes its
// fee from February's supplement (see above), and its gross is its base.
//  - February deleted: March 206,000 -> 200,000. April's average 206,000 / 31 = 6,645.16 a day
//    (February's result written without a base or days) becomes 200,000 / 31 = 6,451.61: the month's
//    30 x 6,645.16 = 199,354.80 -> 193,548.30, sick pay 3 x 6,645.16 x 60 % = 11,961.29 -> 11,961
//    -> 11,965 (raised to the next 5) becomes 3 x 6,451.61 x 60 % = 11,612.90 -> 11,613 -> 11,615.
//  - February recorded after both (40,000 of base, its one day of hours counting no calendar day):
//    March 200,000 -> 206,000; April 200,000 / 31 = 6,451.61 becomes (40,000 + 206,000) / 31 =
//    7,935.48: 193,548.30 -> 238,064.40, sick pay 11,615 -> 3 x 7,935.48 x 60 % = 14,283.87 ->
//    14,284 -> 14,285.
// April's own fee (not paid on sick-pay days) follows February directly; its gross and payable
// follow the sick pay. March works April again in the same change, after itself. A closed March
// keeps its figures, so April, reading it, keeps its average.
TEST_F(TavolletiKesobb, AChangeCarriesOnToTheMonthsThatReadAMonthItWorkedAgain) {
  CONFIGrek.kifizetohely = true;  // the employer pays the sick pay itself
  alap.config = CONFIGrek;
  const std::string aprilis = "A(z) 1/1 jogviszony áprilisi 1. számfejtés";
  struct Eset {
    const char* nev;
    bool februarUtolso;  // February recorded after March and April, else deleted after them
    bool marciusLezart;
    double aprilisElotte, aprilisUtana;  // April's sick pay
    std::string aprilisUzenet;
  };
  const Eset esetek[] = {
      {"February deleted", false, false, 11965, 11615,
       aprilis + "ét a korábbi hónap változása miatt újraszámoltam: napi távolléti díja 11'090,91 Ft helyett "
                 "9'090,91 Ft, átlagkeresete 199'354,80 Ft helyett 193'548,30 Ft, táppénze 11'965 Ft helyett "
                 "11'615 Ft, bruttója 184'692 Ft helyett 184'342 Ft, kifizetendője 184'692 Ft helyett 184'342 Ft."},
      {"February recorded last", true, false, 11615, 14285,
       aprilis + "ét a korábbi hónap változása miatt újraszámoltam: napi távolléti díja 9'090,91 Ft helyett "
                 "11'090,91 Ft, átlagkeresete 193'548,30 Ft helyett 238'064,40 Ft, táppénze 11'615 Ft helyett "
                 "14'285 Ft, bruttója 184'342 Ft helyett 187'012 Ft, kifizetendője 184'342 Ft helyett 187'012 Ft."},
      {"February deleted beside a closed March", false, true, 11965, 11965, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    for (int ho : {2, 3, 4})
      for (const std::string& f : {HMIDutvonal(ho), SzamfejtesAlapjaUtvonal(ho)}) std::filesystem::remove(f);
    if (!e.februarUtolso) FebruarPotlekkal();
    MarciusRogzitese(naptipus::FizSzabadsag, e.februarUtolso ? 9090.91 : 11090.91);
    // April's absence fee is offered as March's is.
    HonapRogzitese(4, {7, 8, 9}, naptipus::Tappenz, e.februarUtolso ? 9090.91 : 11090.91,
                   e.februarUtolso ? 6451.61 : 6645.16);
    ASSERT_EQ(Eredmenyek(4).at(0).tappenz, e.aprilisElotte);
    if (e.marciusLezart) {
      BJtype m = Eredmenyek(3).at(0);
      m.zdatum = "2015.04.05";
      kit::WriteRecords<BJtype>(BERJutvonal(3), {m});
    }
    std::vector<std::string> uzenetek;
    if (e.februarUtolso) {
      ASSERT_TRUE(FebruarRogzitese());
      for (const std::string& u : kerdes.elhangzott)
        if (u.find("jogviszony má") != std::string::npos || u.find("jogviszony áp") != std::string::npos)
          uzenetek.push_back(u);
    } else {
      const Torles t = SzamfejtesTorlese(2, -1, Eredmenyek(2).at(0), false);
      ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
      uzenetek = t.ujraertekelve;
    }
    EXPECT_EQ(Sorok(3, "1101"), std::vector<double>{e.marciusLezart || e.februarUtolso ? 206000. : 200000.});
    EXPECT_EQ(Eredmenyek(4).at(0).tappenz, e.aprilisUtana);
    // March named once first, then April once.
    ASSERT_EQ(uzenetek.size(), 2u) << ::testing::PrintToString(uzenetek);
    EXPECT_EQ(uzenetek[0].rfind("A(z) 1/1 jogviszony márciusi 1. számfejtés", 0), 0u);
    if (e.marciusLezart) {
      EXPECT_NE(uzenetek[0].find("lezárt, adatai maradnak"), std::string::npos) << uzenetek[0];
      // Only its own fee, read from February, moved; its average reads the closed March.
      EXPECT_EQ(uzenetek[1].find("átlagkeresete"), std::string::npos) << uzenetek[1];
      continue;
    }
    EXPECT_EQ(uzenetek[1], e.aprilisUzenet);
    // Worked again in the change, each agrees with what it reads now.
    for (int ho : {3, 4}) EXPECT_TRUE(ElavultSzamfejtesek(ho).empty()) << ho;
  }
}

// February, March and April recorded and deleted in random order, each state held against the
// months' rule worked here (figures as in the chain above):
//  - March (paid leave 2-4 March): its fee (200,000 / 176 + 40,000 / 160 with February) x 8 =
//    11,090.91, else 9,090.91; its "1101" and gross 200,000 - 3 x 9,090.91 + 3 x fee: 206,000 or
//    200,000;
//  - April (sick pay 7-9 April at 60 %, 30 calendar days): with March, the daily average is
//    (February's base of 40,000 if recorded + March's gross) / March's 31 days; without March no
//    month has insured days and the contractual wage decides, min(200,000, 105,000) / 30 = 3,500.
//    Its month's average 30 x the daily one, its sick pay 3 x daily x 60 % in forints raised to
//    the next 5.
// Each recording takes the window's offers, which are the rule's; each change works the months
// after it again in the same step, and every month then agrees with what it reads.
TEST_F(TavolletiKesobb, MonthsRecordedAndDeletedInAnyOrderHoldTheFeeAndAverageRule) {
  CONFIGrek.kifizetohely = true;
  alap.config = CONFIGrek;
  JRtype ber = Sor("1101", 0, 200000);
  ber.ssz = ber.jvssz = ber.JVMssz = 1;
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {ber});
  auto dij = [](bool feb) { return Kerekit(2, (200000.0 / 176 + (feb ? 40000.0 / 160 : 0)) * 8); };
  auto napiAtlag = [](bool feb, bool mar) {
    if (!mar) return 3500.0;
    const double marcius = feb ? 206000 : 200000;
    return Kerekit(2, ((feb ? 40000 : 0) + marcius) / 31);
  };
  auto otre = [](double x) {
    const double n = Kerekit(0, x);
    const double d = n - 10 * std::trunc(n / 10);
    return d >= 1 && d <= 4 ? n + 5 - d : d >= 6 ? n + 10 - d : n;
  };
  int lanc = 0;
  for (const unsigned mag : {5u, 77u, 2015u}) {
    SCOPED_TRACE(mag);
    std::mt19937 gen(mag);
    Ures();
    for (int ho : {2, 3, 4})
      for (const std::string& f : {HMIDutvonal(ho), SzamfejtesAlapjaUtvonal(ho)}) std::filesystem::remove(f);
    std::map<int, bool> van = {{2, false}, {3, false}, {4, false}};
    for (int lepes = 0; lepes < 24; ++lepes) {
      const int ho = 2 + static_cast<int>(gen() % 3);
      SCOPED_TRACE(std::to_string(lepes) + (van[ho] ? ": deleting " : ": recording ") + std::to_string(ho));
      if (van[ho]) {
        const Torles t = SzamfejtesTorlese(ho, -1, Eredmenyek(ho).at(0), ho == 2);
        ASSERT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
        lanc += ho == 2 && van[3] && van[4];
      } else if (ho == 2) {
        ASSERT_TRUE(FebruarRogzitese());
        lanc += van[3] && van[4];
      } else if (ho == 3) {
        MarciusRogzitese(naptipus::FizSzabadsag, dij(van[2]));
      } else {
        HonapRogzitese(4, {7, 8, 9}, naptipus::Tappenz, dij(van[2]), napiAtlag(van[2], van[3]));
      }
      van[ho] = !van[ho];
      if (van[3]) {
        EXPECT_EQ(Eredmenyek(3).at(0).tavoldij, dij(van[2]));
        EXPECT_EQ(Sorok(3, "1101"), std::vector<double>{van[2] ? 206000. : 200000.});
      }
      if (van[4]) {
        const double napi = napiAtlag(van[2], van[3]);
        EXPECT_EQ(Eredmenyek(4).at(0).atlagker, Kerekit(2, 30 * napi));
        EXPECT_EQ(Eredmenyek(4).at(0).tappenz, otre(3 * napi * 60 / 100));
      }
      for (int m : {3, 4}) {
        if (van[m]) {
          EXPECT_TRUE(ElavultSzamfejtesek(m).empty()) << m;
        }
      }
    }
  }
  // February moved under a recorded March and April: the chain itself.
  EXPECT_GE(lanc, 3);
}

// The year's 15 sick-leave days counted month by month. March's recorded calculation holds 10 days
// at a daily absence fee of 9,090.91 (sick-leave pay 70 %). January's working time stored with 5
// days leaves March within the limit (5 + 10 = 15); stored with 11 it puts 11 + 10 - 15 = 6 of
// March's days beyond it, whose 6 x 9,090.91 x 70 % = 38,181.82 -> 38,182 of sick-leave pay is no
// longer due; stored back with 5, the same is due again. A closed March is named as kept.
TEST_F(KesobbiHonapok, AnEarlierMonthsSickLeaveDaysNameALaterCalculationBeyondTheYearsLimit) {
  auto munkaido = [](int ho, int32_t napok) {
    HMIDtype h;
    h.ssz = h.jvssz = h.hanyadik = 1;
    h.napszamlalo[szamlalo::BetegSzabNap] = napok;
    kit::WriteRecords<HMIDtype>(HMIDutvonal(ho), {h});
  };
  struct Eset {
    const char* nev;
    int32_t elotte, utana;  // January's sick-leave days
    bool lezart;
    std::string uzenet;
  };
  const std::string marcius = "A(z) 1/1 jogviszony márciusi 1. számfejtésének 10 betegszabadság-napjából most ";
  const Eset esetek[] = {
      {"over the limit", 5, 11, false,
       marcius + "6 esik az éves 15 napon túl (eddig 0): 38'182 Ft betegszabadság-díj már nem jár (táppénz jár "
                 "helyette); nem számoltam újra: törölje és számfejtse újra."},
      {"back within it", 11, 5, false,
       marcius + "0 esik az éves 15 napon túl (eddig 6): 38'182 Ft betegszabadság-díj járna még; nem számoltam "
                 "újra: törölje és számfejtse újra."},
      {"over the limit, March closed", 5, 11, true,
       marcius + "6 esik az éves 15 napon túl (eddig 0): 38'182 Ft betegszabadság-díj már nem jár (táppénz jár "
                 "helyette); lezárt, adatai maradnak."},
      {"within it both times", 2, 5, false, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    BJtype r;
    BJalapertek(r);
    r.ssz = r.jvssz = r.hanyadik = 1;
    r.tavoldij = 9090.91;
    if (e.lezart) r.zdatum = "2015.04.05";
    kit::WriteRecords<BJtype>(BERJutvonal(3), {r});
    munkaido(3, 10);
    munkaido(1, e.elotte);
    const auto elotte = KesobbiBetegszabadsagok(1, 1, 1, 15);
    munkaido(1, e.utana);
    const auto uzenetek = KesobbiBetegszabadsagUzenetek(1, 1, elotte, KesobbiBetegszabadsagok(1, 1, 1, 15), 15, 70);
    EXPECT_EQ(uzenetek, e.uzenet.empty() ? std::vector<std::string>{} : std::vector<std::string>{e.uzenet});
  }

  // January's calculation recorded with 11 sick-leave days (5-9, 12-16 and 19 January) beside the
  // open March: the recording names March as the first row does.
  BJtype r;
  BJalapertek(r);
  r.ssz = r.jvssz = r.hanyadik = 1;
  r.tavoldij = 9090.91;
  kit::WriteRecords<BJtype>(BERJutvonal(3), {r});
  munkaido(3, 10);
  std::filesystem::remove(BERJutvonal(1));
  SzamfejtesKornyezet c = alap;
  c.honap = 1;
  c.dolgozo.betegszaz = 70;
  c.munkaido = HMIDtype{};
  c.munkaido.ssz = c.munkaido.jvssz = 1;
  NapokRacsba(c.munkaido, 2015, 1, naptipus::Ledolgozott);
  for (const int nap : {5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 19})
    c.munkaido.tipus[static_cast<size_t>(NapCellaIndex(c.munkaido, nap))] = naptipus::BetegSzabadsag;
  NapTipusSzamlalas(c.munkaido);
  c.munkaido.munkanap = 31;
  ASSERT_EQ(c.munkaido.napszamlalo[szamlalo::BetegSzabNap], 11);
  kit::WriteRecords<HMIDtype>(HMIDutvonal(1), {c.munkaido});
  c.kerdes = &kerdes;
  c.tetelek = {Brutto("1101", 200000)};
  c.jelolt.assign(1, true);
  kerdes = SzkriptesKerdes{};
  kerdes.tavolletiDijak = {9090.91};
  SzamfejtesFuttatas(c);
  ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  EXPECT_TRUE(Elhangzott(kerdes, esetek[0].uzenet));
}

// Each recording with sick-leave days reads the year's working times for the later months it
// counts against the yearly limit, the recorded month's own included; the recording itself ties
// the month's working time by rewriting it in place. Six relationships, each with two sick-leave
// days in January, recorded one after the other: the month's file is read through once, for the
// first, and every recording after it reads only its employee's records. Each tied record then
// holds its calculation's number.
TEST_F(KesobbiHonapok, SickLeaveRecordingsReadTheMonthsWorkingTimeThroughOnce) {
  constexpr int32_t kDb = 6;
  std::vector<JVtype> jogviszonyok;
  std::vector<HMIDtype> munkaidok;
  for (int32_t ssz = 1; ssz <= kDb; ++ssz) {
    JVtype j = alap.jogviszony;
    j.ssz = ssz;
    jogviszonyok.push_back(j);
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = j.jvssz;
    h.JVMssz = alap.munka.JVMssz;
    NapokRacsba(h, 2015, 1, naptipus::Ledolgozott);
    for (const int nap : {5, 6}) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::BetegSzabadsag;
    NapTipusSzamlalas(h);
    h.munkanap = 31;
    munkaidok.push_back(h);
  }
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  kit::WriteRecords<HMIDtype>(HMIDutvonal(1), munkaidok);
  std::vector<uint64_t> atolvasasok;
  for (int32_t ssz = 1; ssz <= kDb; ++ssz) {
    SCOPED_TRACE(ssz);
    SzamfejtesKornyezet c = alap;
    c.honap = 1;
    c.dolgozo.ssz = ssz;
    c.dolgozo.betegszaz = 70;
    c.jogviszony = jogviszonyok[static_cast<size_t>(ssz - 1)];
    c.munka.ssz = ssz;
    c.munkaido = munkaidok[static_cast<size_t>(ssz - 1)];
    ASSERT_EQ(c.munkaido.napszamlalo[szamlalo::BetegSzabNap], 2);
    c.kerdes = &kerdes;
    c.tetelek = {Brutto("1101", 200000)};
    c.jelolt.assign(1, true);
    kerdes = SzkriptesKerdes{};
    kerdes.tavolletiDijak = {9090.91};
    SzamfejtesFuttatas(c);
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek)) << c.akadalyOka;
    atolvasasok.push_back(DolgozoHelyekAtolvasasai(HMIDutvonal(1)));
  }
  EXPECT_EQ(atolvasasok.back(), atolvasasok.front());
  for (const HMIDtype& h : kit::ReadRecords<HMIDtype>(HMIDutvonal(1))) EXPECT_EQ(h.hanyadik, 1) << h.ssz;
}

// A wage of 200,000 recorded in March with the vocational contribution of 1.5 %: 3,000. After
// the recording the relationship is barred from it, or the company's setting is switched off: the
// save works March again and the stored contribution is 0, named with the employer charges
// before and after (the wage bears no other charge here: 3,000 -> 0). A closed March keeps 3,000.
TEST_F(KesobbiHonapok, ASettingChangedAfterTheRecordingWorksTheOpenMonthsAgain) {
  struct Eset {
    const char* nev;
    bool tilt, lezart;
    double szakk;
  };
  const Eset esetek[] = {
      {"the relationship barred", true, false, 0},
      {"the company's setting off", false, false, 0},
      {"barred beside a closed March", true, true, 3000},
  };
  SzakkepzesiSzazalek = 1.5;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ures();
    CONFIGrek.vanszak = true;
    alap.config = CONFIGrek;
    alap.jogviszony.SzakkTilt = false;
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {alap.jogviszony});
    ASSERT_TRUE(Rogzit({Brutto("1101", 200000)}, 3));
    ASSERT_EQ(Eredmenyek(3).at(0).Szakk, 3000);
    if (e.lezart) {
      BJtype m = Eredmenyek(3).at(0);
      m.zdatum = "2015.04.05";
      kit::WriteRecords<BJtype>(BERJutvonal(3), {m});
    }
    const auto elotte = kit::ReadBytes(BERJutvonal(3));
    if (e.tilt) {
      JVtype jv = alap.jogviszony;
      jv.SzakkTilt = true;
      kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
    } else {
      CONFIGrek.vanszak = false;
    }
    const std::vector<std::string> uzenetek = JogviszonyEvenekUjraszamolasa(1, 1);
    EXPECT_EQ(Eredmenyek(3).at(0).Szakk, e.szakk);
    EXPECT_EQ(Eredmenyek(3).at(0).SzakkAlapja, e.lezart ? 200000 : 0);
    if (e.lezart) {
      EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
      EXPECT_TRUE(uzenetek.empty());
    } else {
      EXPECT_EQ(uzenetek, std::vector<std::string>{"A(z) 1/1 jogviszony márciusi 1. számfejtésének munkáltatói terheit "
                                                   "újraszámoltam: 3'000 Ft helyett 0 Ft (a dolgozó nettója nem változott)."});
    }
    // Worked again with nothing changed since, nothing moves.
    EXPECT_TRUE(JogviszonyEvenekUjraszamolasa(1, 1).empty());
  }
}

}  // namespace
