// Random Marches of one relationship: wages, corrections whose net is below nothing, one or two
// garnishments (the rule's per cent or the clerk's own amount) and calculations on the second job
// entry, recorded and deleted in turn, each state held against the month's rule worked here on
// its own.
#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/print/NyomtUnit.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/SzamfejtesKit.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/NettoKifizetes.h"

namespace {

constexpr double kCsalad = 125000;     // the dependants' monthly allowance base
constexpr double kTartozas = 5000000;  // what remains of each debt: never the cap here

class VeletlenHonapok : public kit::MarciusUjra {
 protected:
  void SetUp() override {
    kit::MarciusUjra::SetUp();
    JVMtype masodik = alap.munka;
    masodik.JVMssz = 2;
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {alap.munka, masodik});
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
    Eltartott();
  }

  static void Ures(int db) {
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3), HMIDutvonal(3),
                                 CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA2015.DTA")})
      std::filesystem::remove(f);
    Letiltas("V-1", 2 * kTartozas, kTartozas, db);
  }

  // A calculation of `ber` on job entry `jvm` with contributions 17 % and tax 16 %, its
  // garnishment boxes answered with `dobozok` in order (none: Enter on the offer), every offer to
  // lower a deduction to what half the net allows accepted; recorded. Its number.
  int32_t Rogzit(double ber, int32_t jvm, const std::vector<std::optional<std::string>>& dobozok) {
    SzamfejtesKornyezet c = alap;
    c.kerdes = &kerdes;
    c.munka.JVMssz = c.eredmeny.JVMssz = c.munkaido.JVMssz = jvm;
    c.tetelek = Ber(ber);
    c.jelolt.assign(c.tetelek.size(), true);
    kerdes = SzkriptesKerdes{};
    // Below the minimum wage the wage is kept; a net below nothing opens no garnishment box.
    if (ber < 0) kerdes.ertekek = {std::to_string(static_cast<long>(ber))};
    else kerdes.ertekek.assign(dobozok.begin(), dobozok.end());
    kerdes.igenNem = {true, true, true};
    SzamfejtesFuttatas(c);
    EXPECT_TRUE(SzamfejtesRogzitese(c, c.tetelek)) << static_cast<int>(c.akadaly) << " " << c.akadalyOka;
    return c.eredmeny.hanyadik;
  }

  std::string HaviEllenorzes() const {
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, 1, 1}};
    HaviAdatEllenorzes(o);
    return kit::PrintFileText(NyomtatFajlNev());
  }

  SzkriptesKerdes kerdes;
};

// Two garnishments of 33 %; wages A and B of 210,000, A holding the allowance. B: tax 33,600, net
// 140,700, half of it 70,350; the clerk types 60,000 for the first and takes the second's offer
// (46,431), lowered to what half the net leaves, 10,350. A deleted, B takes the allowance: tax
// 13,600, net 160,700, half 80,350: the typed 60,000 stays, the second follows the net to 20,350
// (it is the rule's, not an amount the clerk gave); payable 80,350.
TEST_F(VeletlenHonapok, AGarnishmentHeldToHalfTheNetAfterATypedOneFollowsTheNet) {
  Ures(2);
  const int32_t a = Rogzit(210000, 1, {std::nullopt, std::nullopt});
  const int32_t b = Rogzit(210000, 2, {std::string("60000"), std::nullopt});
  EXPECT_EQ(Konyvelt(b), 70350);
  ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(a), false).eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(Szamu(b).szjam - Szamu(b).szjakem, 13600);
  EXPECT_EQ(Konyvelt(b), 80350);
  EXPECT_EQ(Kedvezmenyezett(b), 80350);
  EXPECT_EQ(NettoKifizetendo(Szamu(b)), 80350);
  EXPECT_EQ(Hatra(), 2 * kTartozas - 80350);
}

// The month's rule, worked from each calculation's gross B (wages 130,000-400,000, corrections
// -10,000 to -150,000, all in tens of thousands, so every figure below is whole); now and then
// every calculation standing is closed, and keeps every byte:
//  - the family allowance (125,000, "SZJA" only) is set against the month's tax base once. What
//    the base carries, T = min(125,000, the month's base, not below 0), less what the closed ones
//    hold (C, a closed correction's share below nothing taken off): what is left the open wages
//    take, as far as their bases reach; what C holds beyond T the open corrections give back, as
//    far as theirs reach. An open wage holds between 0 and its base, an open correction between
//    its base and 0;
//  - tax = 16 % x (B - its allowance), contributions 17 % x B, net N = B - both;
//  - a net of nothing or below it garnishes nothing. Else each garnishment in order takes the
//    clerk's own amount or 33 % of N (even forint), within half of N less what the ones before it
//    took; a deletion that moves N decides it so again, the clerk's amount kept;
//  - the books and the beneficiary hold what each calculation deducted, the debts what is left;
//    payable = N - the garnishments.
TEST_F(VeletlenHonapok, EveryRecordingAndDeletionHoldsTheMonthsRule) {
  struct Modell {
    int32_t szam;
    double ber;
    std::vector<std::optional<std::string>> dobozok;
    std::vector<uint8_t> zart;  // the result as closed; empty while open
  };
  const std::vector<std::optional<std::string>> kezi = {std::nullopt, std::nullopt, std::string("12000"),
                                                       std::string("60000")};
  int atadas = 0, alattaLevonas = 0, kezzel = 0, masodikMunka = 0, visszaad = 0;
  for (const unsigned mag : {7u, 166u, 2015u, 31337u, 4242u, 99u}) {
    SCOPED_TRACE(mag);
    std::mt19937 gen(mag);
    const int db = 1 + static_cast<int>(mag % 2);
    Ures(db);
    std::vector<Modell> honap;
    std::map<int32_t, double> tartoElotte;  // each calculation's allowance before the step
    for (int lepes = 0; lepes < 20; ++lepes) {
      SCOPED_TRACE(lepes);
      const int mit = static_cast<int>(gen() % 6);
      std::vector<size_t> nyitottak;
      for (size_t i = 0; i < honap.size(); ++i)
        if (honap[i].zart.empty()) nyitottak.push_back(i);
      if (mit == 5 && !nyitottak.empty()) {
        std::vector<BJtype> v = Eredmenyek();
        for (BJtype& r : v) r.zdatum = "2015.04.05";
        kit::WriteRecords(BERJutvonal(3), v);
        for (Modell& m : honap) {
          const auto b = Szamu(m.szam).ToBytes();
          m.zart.assign(b.begin(), b.end());
        }
      } else if (mit >= 3 && !nyitottak.empty()) {
        const size_t i = nyitottak[gen() % nyitottak.size()];
        ASSERT_EQ(SzamfejtesTorlese(3, -1, Szamu(honap[i].szam), false).eredmeny, TorlesEredmeny::Torolve);
        honap.erase(honap.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        const bool korrekcio = mit == 2;
        const double ber = korrekcio ? -10000.0 * (1 + gen() % 15) : 10000.0 * (13 + gen() % 28);
        const int32_t jvm = 1 + static_cast<int32_t>(gen() % 2);
        masodikMunka += jvm == 2;
        std::vector<std::optional<std::string>> dobozok;
        for (int g = 0; g < db; ++g) dobozok.push_back(kezi[gen() % kezi.size()]);
        const int32_t szam = Rogzit(ber, jvm, dobozok);
        if (korrekcio) dobozok.clear();
        honap.push_back({szam, ber, dobozok, {}});
      }
      const std::vector<BJtype> eredmenyek = Eredmenyek();
      ASSERT_EQ(eredmenyek.size(), honap.size());
      double alap = 0, tart = 0, levontHonap = 0, zartTart = 0, berek = 0, korrekciok = 0;
      for (const Modell& m : honap) {
        alap += m.ber;
        if (!m.zart.empty()) zartTart += Szamu(m.szam).csalkedv;
        else (m.ber > 0 ? berek : korrekciok) += m.ber;
      }
      std::map<int32_t, double> tartok;
      for (const Modell& m : honap) {
        std::string boxes;
        for (const auto& d : m.dobozok) boxes += " " + d.value_or("Enter");
        SCOPED_TRACE(std::to_string(m.szam) + ": " + std::to_string(static_cast<long>(m.ber)) + boxes);
        const BJtype r = Szamu(m.szam);
        if (!m.zart.empty()) {
          const auto b = r.ToBytes();
          EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.end()), m.zart);
        }
        const double cs = r.csalkedv;
        if (m.zart.empty()) {
          EXPECT_GE(cs, std::min(0.0, m.ber));
          EXPECT_LE(cs, std::max(0.0, m.ber));
        }
        visszaad += cs < 0;
        tart += cs;
        tartok[m.szam] = cs;
        const double ado = (m.ber - cs) * 16 / 100;
        const double netto = m.ber - m.ber * 17 / 100 - ado;
        double levont = 0;
        if (netto > 0) {
          const double fel = netto / 2;
          for (const std::optional<std::string>& d : m.dobozok) {
            const double szabaly = netto * 33 / 100;  // whole already: N is in hundreds
            const double r1 = std::min(d ? std::stod(*d) : szabaly, fel - levont);
            kezzel += d.has_value();
            if (r1 > 0) levont += r1;
          }
        } else if (!m.dobozok.empty() || m.ber < 0) {
          ++alattaLevonas;
        }
        EXPECT_EQ(r.szjam - r.szjakem, ado);
        EXPECT_EQ(Sor(m.szam, "6101"), ado);
        EXPECT_EQ(Konyvelt(m.szam), levont);
        EXPECT_EQ(Kedvezmenyezett(m.szam), levont);
        EXPECT_EQ(NettoKifizetendo(r), netto - levont);
        levontHonap += levont;
      }
      const double hordoz = std::min(kCsalad, std::max(0.0, alap));
      EXPECT_EQ(tart, zartTart <= hordoz ? zartTart + std::min(hordoz - zartTart, berek)
                                         : zartTart + std::max(hordoz - zartTart, korrekciok));
      EXPECT_EQ(Hatra(), db * kTartozas - levontHonap);
      // A step that moved the allowance of a calculation it did not make or delete.
      for (const auto& [szam, cs] : tartok)
        if (tartoElotte.contains(szam) && tartoElotte[szam] != cs) {
          ++atadas;
          break;
        }
      tartoElotte = tartok;
    }
    const std::string lista = HaviEllenorzes();
    EXPECT_EQ(lista.find("havi szabály szerint"), std::string::npos) << lista;
  }
  // The sweep reached what it is for.
  EXPECT_GE(alattaLevonas, 3);
  EXPECT_GE(kezzel, 3);
  EXPECT_GE(masodikMunka, 3);
  EXPECT_GE(atadas, 1);
  EXPECT_GE(visszaad, 1);
}

}  // namespace
