#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/Children.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"

namespace {

JRtype Tetel(const std::string& kod, double ertek) {
  JRtype t;
  t.kod = Kod8(kod);
  t.sz_ert = ertek;
  return t;
}

// Employee 1 with two relationships (1 and 2) and a simplified one (3), and a garnishment of 33 %
// paid whole to one beneficiary. Employee 7 has a
// garnishment of his own that nothing here may touch.
class LetiltasRogzites : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";
    EvesParameterek2015();
    Hatralevo(30000);
  }

  static TKtype Letiltas(int32_t ssz, const std::string& hatsz, double hatra, double ossz = 0) {
    TKtype t;
    t.ssz = ssz;
    t.hatsz = hatsz;
    t.ossz = ossz;
    t.hszaz = 33;
    t.hatra = hatra;
    t.aktiv = true;
    t.kedvn = "Gyámhivatal";
    return t;
  }
  // `ossz` 0: a running obligation, whose remaining sum at 0 no longer caps it; else a debt of
  // that total, finished at 0.
  static void Hatralevo(double hatra, double ossz = 0) {
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {Letiltas(7, "X-7", 5000), Letiltas(1, "V-1", hatra, ossz)});
    TKBtype b;
    b.ssz = 1;
    b.hatsz = "V-1";
    b.szaz = 100;
    kit::WriteRecords<TKBtype>(CegFajl("TARTKOTBONTAS.DTA"), {b});
  }
  static double Hatra() { return kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[1].hatra; }
  // What the month's recorded results of employee 1 deducted for garnishments, what the movements
  // booked as deducted, and what the beneficiary's shares add up to.
  static double Levont() {
    double s = 0;
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3)))
      if (r.ssz == 1) s += r.egyeble;
    return s;
  }
  static double Konyvelt() {
    double s = 0;
    for (const TKMtype& m : kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")))
      if (m.ssz == 1 && LevontMozgas(m)) s += m.osszeg;
    return s;
  }
  static double Kedvezmenyezett() {
    double s = 0;
    for (const TKBtype& b : kit::ReadRecords<TKBtype>(CegFajl("TKBA2015.DTA"))) s += b.osszeg;
    return s;
  }

  // A calculation of relationship `jvssz` with net `netto`, its garnishment box answered with
  // `beirt` (none: the proposal as offered).
  SzamfejtesKornyezet Szamfejtes(int32_t jvssz, double netto, std::optional<std::string> beirt = std::nullopt,
                                 std::deque<bool> igenNem = {}) {
    SzamfejtesKornyezet k;
    k.honap = 3;
    k.jogviszony.ssz = 1;
    k.jogviszony.jvssz = jvssz;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = 1;
    k.eredmeny.jvssz = jvssz;
    k.eredmeny.JVMssz = 1;
    k.eredmeny.brutto = netto;
    kerdes = SzkriptesKerdes{};
    kerdes.ertekek = {beirt};
    kerdes.igenNem = std::move(igenNem);
    k.kerdes = &kerdes;
    TartasiKotelezettseg(k);
    return k;
  }
  static bool Rogzit(SzamfejtesKornyezet& k) { return SzamfejtesRogzitese(k, {Tetel("1101", k.eredmeny.brutto)}); }

  // A simplified payment of relationship 3, its deduction worked out as its window does.
  static bool Egyszerusitett(BJtype& r, bool uj) {
    SzkriptesKerdes k;
    k.ertekek = {std::nullopt};
    const LetiltasLevonasok l = LetiltasLevonas(k, 1, 3, 3, r.kifizj, false);
    r.egyeble = l.levont;
    return EgyszerusitettRogzites(3, r, uj, l.mozgasok, l.olvasott);
  }

  SzkriptesKerdes kerdes;
};

}  // namespace

// Each recording books what it took from the running obligation's remaining sum, and a delete or
// an edit gives exactly that back. Net 150,650 at 33 %: 49,714.5, rounded to the even forint,
// 49,714; net 65,500 at 33 %: 21,615.
TEST_F(LetiltasRogzites, TheRemainingSumGetsBackExactlyWhatEachCalculationTook) {
  struct Lepes {
    enum { Szamfejt, Torol, Egyszerusitett, Modosit } mi;
    int32_t jvssz = 1;
    double netto = 0;
    std::optional<std::string> beirt = std::nullopt;
    double levont = 0;  // the step's deduction (a delete: none)
    double hatra = 0;   // the remaining sum after it
  };
  struct Eset {
    const char* nev;
    double hatra;
    std::vector<Lepes> lepesek;
  } esetek[] = {
      // 30,000 left: the calculation takes 30,000 (not 49,714); deleted, 30,000 is back; redone, it
      // takes 30,000 again.
      {"30,000 left at 33 %", 30000,
       {{Lepes::Szamfejt, 1, 150650, {}, 30000, 0}, {Lepes::Torol}, {Lepes::Szamfejt, 1, 150650, {}, 30000, 0}}},
      // 60,000 left: 49,714 leaves 10,286; the one-off's 21,615 is capped to 10,286; deleted and
      // redone, it takes 10,286 again: 60,000 for the month, never 71,329.
      {"60,000 left, a one-off deleted and redone", 60000,
       {{Lepes::Szamfejt, 1, 150650, {}, 49714, 10286},
        {Lepes::Szamfejt, 1, 65500, {}, 10286, 0},
        {Lepes::Torol},
        {Lepes::Szamfejt, 1, 65500, {}, 10286, 0}}},
      // 45,000 typed over the 30,000 proposed: 30,000 comes off the remaining sum, 15,000 does not;
      // the delete gives back the 30,000.
      {"45,000 typed over 30,000 left", 30000,
       {{Lepes::Szamfejt, 1, 150650, std::string("45000"), 45000, 0}, {Lepes::Torol}}},
      // A simplified payment of 150,650: 100,000 → 50,286; edited, the 49,714 it took goes back
      // before it is taken again (50,286, never 572); deleted, 100,000; recorded again, 50,286.
      {"a simplified payment edited and deleted", 100000,
       {{Lepes::Egyszerusitett, 3, 150650, {}, 49714, 50286},
        {Lepes::Modosit, 3, 150650, {}, 49714, 50286},
        {Lepes::Torol, 3},
        {Lepes::Egyszerusitett, 3, 150650, {}, 49714, 50286}}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords<BJtype>(BERJutvonal(3), {});
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {});
    kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), {});
    Hatralevo(e.hatra);
    double hatra = e.hatra;
    std::vector<BJtype> rogzitett;  // the recorded calculations, the last one last
    for (size_t i = 0; i < e.lepesek.size(); ++i) {
      const Lepes& l = e.lepesek[i];
      SCOPED_TRACE(i);
      switch (l.mi) {
        case Lepes::Szamfejt: {
          SzamfejtesKornyezet k = Szamfejtes(l.jvssz, l.netto, l.beirt);
          EXPECT_EQ(k.eredmeny.egyeble, l.levont);
          ASSERT_TRUE(Rogzit(k));
          rogzitett.push_back(k.eredmeny);
          hatra = l.hatra;
          break;
        }
        case Lepes::Egyszerusitett:
        case Lepes::Modosit: {
          BJtype r;
          if (l.mi == Lepes::Modosit) {
            r = rogzitett.back();
            rogzitett.pop_back();
          } else {
            BJalapertek(r);
            r.ssz = 1;
            r.jvssz = 3;
            r.kifizj = l.netto;
          }
          ASSERT_TRUE(Egyszerusitett(r, l.mi == Lepes::Egyszerusitett));
          EXPECT_EQ(r.egyeble, l.levont);
          rogzitett.push_back(r);
          hatra = l.hatra;
          break;
        }
        case Lepes::Torol: {
          const BJtype r = rogzitett.back();
          rogzitett.pop_back();
          double vett = 0;  // what the deleted one took from the remaining sum
          for (const TKMtype& m : kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")))
            if (m.ssz == 1 && m.jvssz == r.jvssz && m.hanyadik == r.hanyadik) vett += m.osszeg;
          ASSERT_EQ(SzamfejtesTorlese(3, -1, r, false).eredmeny, TorlesEredmeny::Torolve);
          hatra += vett;
          break;
        }
      }
      EXPECT_EQ(Hatra(), hatra);
      EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[0].hatra, 5000);
    }
    // What stays recorded was deducted and booked alike, and shared out (a simplified payment books
    // no shares).
    EXPECT_EQ(Konyvelt(), Levont());
    if (e.lepesek[0].mi == Lepes::Szamfejt) { EXPECT_EQ(Kedvezmenyezett(), Levont()); }
  }
}

// Two relationships calculated from a debt with 10,000 left: the first recorded takes it; the second was
// decided from a debt no longer there and is refused, writing nothing, until it is calculated
// again (then it deducts nothing). A garnishment deleted after the calculation: refused too, and
// the calculation made again deducts nothing. Recording never takes what it books nowhere.
TEST_F(LetiltasRogzites, TheDeductionIsDecidedAgainAtTheRecording) {
  Hatralevo(10000, 100000);
  SzamfejtesKornyezet a = Szamfejtes(1, 150650), b = Szamfejtes(2, 150650);
  EXPECT_EQ(a.eredmeny.egyeble, 10000);
  EXPECT_EQ(b.eredmeny.egyeble, 10000);
  ASSERT_TRUE(Rogzit(a));
  const auto fajlok = [] {
    std::vector<std::vector<uint8_t>> v;
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), CegFajl("TARTASIKOT.DTA"), CegFajl("TARTKOTMOZG.DTA"),
                                 CegFajl("TKBA2015.DTA")})
      v.push_back(kit::Exists(f) ? kit::ReadBytes(f) : std::vector<uint8_t>{});
    return v;
  };
  const auto elotte = fajlok();
  EXPECT_FALSE(Rogzit(b));
  EXPECT_EQ(b.akadaly, RogzitesAkadaly::Letiltas);
  EXPECT_EQ(fajlok(), elotte);
  b = Szamfejtes(2, 150650);
  EXPECT_EQ(b.eredmeny.egyeble, 0);
  ASSERT_TRUE(Rogzit(b));
  EXPECT_EQ(Hatra(), 0);
  EXPECT_EQ(Levont(), 10000);
  EXPECT_EQ(Konyvelt(), 10000);
  EXPECT_EQ(Kedvezmenyezett(), 10000);

  // Deleted after the calculation (the recorded movement of relationship 1 stays booked). The
  // garnishment deleted is one no deduction of the year names yet: one that is named cannot go.
  kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {Letiltas(7, "X-7", 5000), Letiltas(1, "V-2", 100000)});
  TKBtype v2;
  v2.ssz = 1;
  v2.hatsz = "V-2";
  v2.szaz = 100;
  kit::WriteRecords<TKBtype>(CegFajl("TARTKOTBONTAS.DTA"), {v2});
  SzamfejtesKornyezet c = Szamfejtes(1, 150650);
  EXPECT_EQ(c.eredmeny.egyeble, 49714);
  ASSERT_TRUE(LetiltasTorles(1, 1, "V-2"));
  const auto torles = fajlok();
  EXPECT_FALSE(Rogzit(c));
  EXPECT_EQ(c.akadaly, RogzitesAkadaly::Letiltas);
  EXPECT_EQ(fajlok(), torles);
  c = Szamfejtes(1, 150650);
  EXPECT_EQ(c.eredmeny.egyeble, 0);
  EXPECT_TRUE(Rogzit(c));

  // A simplified payment decided before the other relationship's recording lowered the debt.
  Hatralevo(30000);
  BJtype p;
  BJalapertek(p);
  p.ssz = 1;
  p.jvssz = 3;
  p.kifizj = 150650;
  SzkriptesKerdes egysz;
  egysz.ertekek = {std::nullopt};
  const LetiltasLevonasok l = LetiltasLevonas(egysz, 1, 3, 3, p.kifizj, false);
  EXPECT_EQ(l.levont, 30000);
  SzamfejtesKornyezet d = Szamfejtes(1, 150650);
  ASSERT_TRUE(Rogzit(d));
  RogzitesAkadaly akadaly = RogzitesAkadaly::Nincs;
  p.egyeble = l.levont;
  EXPECT_FALSE(EgyszerusitettRogzites(3, p, true, l.mozgasok, l.olvasott, &akadaly));
  EXPECT_EQ(akadaly, RogzitesAkadaly::Letiltas);
  EXPECT_EQ(Hatra(), 0);
}

// Two workstations record the employee's two relationships at once, each calculated from a debt
// with 10,000 left; a refused one is calculated again and recorded, as the clerk is told to. Whatever the
// order, the employee pays the 10,000 once: what the results deduct, the movements book and the
// beneficiary gets are the same 10,000, and the debt is 0.
TEST_F(LetiltasRogzites, TwoWorkstationsRecordingTwoRelationshipsTakeTheDebtOnce) {
  Hatralevo(10000, 100000);
  int kesz[2], indul[2];
  ASSERT_EQ(::pipe(kesz), 0);
  ASSERT_EQ(::pipe(indul), 0);
  kit::Children gyerekek;
  std::vector<pid_t> pidek;
  for (int32_t jvssz : {1, 2})
    pidek.push_back(gyerekek.Start([&, jvssz] {
      SzamfejtesKornyezet k = Szamfejtes(jvssz, 150650);
      if (k.eredmeny.egyeble != 10000) return false;
      char c = 'x';
      // Both have calculated before either records.
      if (::write(kesz[1], &c, 1) != 1 || ::read(indul[0], &c, 1) != 1) return false;
      for (int kor = 0; kor < 3; ++kor) {
        if (Rogzit(k)) return true;
        if (k.akadaly != RogzitesAkadaly::Letiltas) return false;
        k = Szamfejtes(jvssz, 150650);
      }
      return false;
    }));
  char c;
  for (int i = 0; i < 2; ++i) ASSERT_EQ(::read(kesz[0], &c, 1), 1);
  ASSERT_EQ(::write(indul[1], "xx", 2), 2);
  for (pid_t p : pidek) EXPECT_EQ(gyerekek.Wait(p), 0);
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(3)).size(), 2u);
  EXPECT_EQ(Levont(), 10000);
  EXPECT_EQ(Konyvelt(), 10000);
  EXPECT_EQ(Kedvezmenyezett(), 10000);
  EXPECT_EQ(Hatra(), 0);
}

// A correction whose net is below nothing (the employee owes it back) garnishes nothing, whatever
// the clerk answers at the minimum pension's question and at the garnishment's box: no movement,
// no beneficiary share, the debt untouched by it, its payable its own net. Beside a pay of net
// 104,800 at 33 %: 34,584.0 (even already), and that stays the month's whole deduction.
TEST_F(LetiltasRogzites, ANetBelowNothingGarnishesNothing) {
  struct Eset {
    const char* nev;
    bool melle;                         // beside the month's pay
    std::deque<bool> igenNem;           // the minimum pension's question
    std::optional<std::string> beirt;   // the garnishment box (none: Enter on its offer)
  } esetek[] = {
      {"alone, Enter at both", false, {true}, std::nullopt},
      {"alone, by hand and 50,000 typed", false, {true}, std::string("50000")},
      {"alone, protected", false, {false}, std::nullopt},
      {"beside a pay, Enter at both", true, {true}, std::nullopt},
      {"beside a pay, protected, 50,000 typed", true, {false, false}, std::string("50000")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords<BJtype>(BERJutvonal(3), {});
    kit::WriteRecords<JRtype>(BERDutvonal(3), {});
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {});
    kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), {});
    Hatralevo(1000000, 1000000);
    const double fizetes = e.melle ? 34584 : 0;
    if (e.melle) {
      SzamfejtesKornyezet p = Szamfejtes(1, 104800);
      EXPECT_EQ(p.eredmeny.egyeble, 34584);
      ASSERT_TRUE(Rogzit(p));
    }
    SzamfejtesKornyezet h = Szamfejtes(1, -196500, e.beirt, e.igenNem);
    EXPECT_EQ(h.eredmeny.egyeble, 0);
    EXPECT_TRUE(h.mozgasok.empty());
    EXPECT_TRUE(kerdes.elhangzott.empty());
    ASSERT_TRUE(Rogzit(h));
    const std::vector<BJtype> r = kit::ReadRecords<BJtype>(BERJutvonal(3));
    ASSERT_EQ(r.size(), e.melle ? 2u : 1u);
    EXPECT_EQ(r.back().egyeble, 0);
    EXPECT_EQ(r.back().letiltasKezi, 0);
    for (const TKMtype& m : kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"))) EXPECT_GT(m.osszeg, 0);
    EXPECT_EQ(Levont(), fizetes);
    EXPECT_EQ(Konyvelt(), fizetes);
    EXPECT_EQ(Kedvezmenyezett(), fizetes);
    EXPECT_EQ(Hatra(), 1000000 - fizetes);
  }
}
