#pragma once
// The company a calculation's inputs are followed in: March of relationship 1/1 (and 2/1 beside
// it), the cards, settings and hours it reads, and the calculations made and recorded from them
// as the window makes them.
#include <filesystem>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/worktime/Munkaido.h"

class BemenetKovetes : public kit::RogzitettHonap {
 protected:
  void SetUp() override {
    kit::RogzitettHonap::SetUp();
    SzakkepzesiSzazalek = 1.5;
    Alaphelyzet();
  }

  // No month recorded; relationship 1/1 (and 2/1 beside it) without a card, the company charging
  // the vocational contribution, eight hours a day.
  void Alaphelyzet() {
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho), TBRJutvonal(ho), TBRDutvonal(ho), HMIDutvonal(ho),
                                   SzamfejtesAlapjaUtvonal(ho)})
        std::filesystem::remove(f);
    CONFIGrek.vanszak = true;
    alap.config = CONFIGrek;
    alap.jogviszony.belep = "2015.01.01";
    alap.munka.JVMkezd = "2015.01.01";
    alap.munka.JVMvege = "    .  .  ";
    DOLGOZOKtype d2 = alap.dolgozo;
    d2.ssz = 2;
    JVtype j2 = alap.jogviszony;
    j2.ssz = 2;
    JVMtype m2 = alap.munka;
    m2.ssz = 2;
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo, d2});
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {alap.jogviszony, j2});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {alap.munka, m2});
  }

  static void Jogviszony(int32_t ssz, const std::function<void(JVtype&)>& f) {
    auto v = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
    for (JVtype& j : v)
      if (j.ssz == ssz) f(j);
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), v);
  }
  static void Munka(int32_t ssz, const std::function<void(JVMtype&)>& f) {
    auto v = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
    for (JVMtype& m : v)
      if (m.ssz == ssz) f(m);
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), v);
  }
  // A START card (17 % of a base up to 1.5 x 105,000 = 157,500 in its first year, to 31 August
  // 2015) on relationship `ssz`/1, or none.
  static void Kartya(int32_t ssz, bool van, const char* vege = "2016.08.31") {
    Jogviszony(ssz, [&](JVtype& j) {
      j.jvfajt = van ? 1 : 0;
      j.spkezd = van ? "2014.09.01" : "    .  .  ";
      j.spvege = van ? vege : "    .  .  ";
    });
  }

  // A calculation of employee `ssz`'s month `honap` made now, from the records as the window
  // reads them; every day of the month worked, each a working day, so a wage is the month's
  // whole. Questions are taken as offered, or answered by `igenNem` and `ertekek`.
  SzamfejtesKornyezet Szamol(std::vector<JRtype> sorok, int honap = 3, int32_t ssz = 1,
                             std::deque<bool> igenNem = std::deque<bool>(8, true),
                             std::deque<std::optional<std::string>> ertekek = {}) {
    SzamfejtesKornyezet c = alap;
    for (const JVtype& j : kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")))
      if (j.ssz == ssz) c.jogviszony = j;
    for (const JVMtype& m : kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")))
      if (m.ssz == ssz) c.munka = m;
    c.dolgozo.ssz = ssz;
    c.eredmeny.ssz = ssz;
    c.config = CONFIGrek;
    c.honap = honap;
    c.munkaido = HMIDtype{};
    c.munkaido.ssz = ssz;
    c.munkaido.jvssz = 1;
    NapokRacsba(c.munkaido, 2015, honap, naptipus::Ledolgozott);
    NapTipusSzamlalas(c.munkaido);
    c.munkaido.munkanap = c.munkaido.napszamlalo[szamlalo::NaptariNap];
    // Stored as the calendar window stores it, untied until the recording ties it.
    std::vector<HMIDtype> ido;
    for (const HMIDtype& h : kit::ReadRecords<HMIDtype>(HMIDutvonal(honap)))
      if (h.ssz != ssz || h.hanyadik != 0) ido.push_back(h);
    ido.push_back(c.munkaido);
    kit::WriteRecords<HMIDtype>(HMIDutvonal(honap), ido);
    EXPECT_TRUE(MunkaidoBetoltes(c));
    c.kerdes = &kerdes;
    c.tetelek = std::move(sorok);
    c.jelolt.assign(c.tetelek.size(), true);
    kerdes = SzkriptesKerdes{};
    kerdes.igenNem = std::move(igenNem);
    kerdes.ertekek = std::move(ertekek);
    SzamfejtesFuttatas(c);
    return c;
  }
  bool Rogzit(std::vector<JRtype> sorok, int honap = 3, int32_t ssz = 1) {
    SzamfejtesKornyezet c = Szamol(std::move(sorok), honap, ssz);
    return SzamfejtesRogzitese(c, c.tetelek);
  }
  static void Torol(int honap, int32_t ssz = 1) {
    for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(honap)))
      if (r.ssz == ssz) {
        ASSERT_EQ(SzamfejtesTorlese(honap, -1, r, false).eredmeny, TorlesEredmeny::Torolve);
        return;
      }
    FAIL() << "nothing to delete in " << honap;
  }

  // 7.5 % of the gross, at most 40,000 a year.
  static JRtype EvesSor() {
    JRtype t = Levonas("9105", 6, 7.5, 1);
    t.emax = 40000;
    return t;
  }
  // A social contribution tax allowance of group A (12.5 %) on the contribution base up to
  // 100,000 x daily hours / 8.
  static JRtype Kedvezmeny() {
    JRtype t = Munkaltatoi("4401", 4, 100, 1);
    t.mibol = 8;
    return t;
  }
  // A wage with contributions 17 %, tax 16 % and the social contribution tax of 27 %.
  static std::vector<JRtype> Ber(double ber) {
    return {Brutto("1101", ber),         Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1),
            Levonas("6101", 5, 16, 1),   Munkaltatoi("2121", 4, 27, 1)};
  }
  static std::vector<JRtype> Plusz(std::vector<JRtype> v, std::initializer_list<JRtype> t) {
    v.insert(v.end(), t);
    return v;
  }
  // A correction of the month: a supplement (never raised to the minimum wage, as a base wage
  // over the whole month is) bearing the same contributions and charges.
  static std::vector<JRtype> Korrekcio(double osszeg) {
    std::vector<JRtype> v = Ber(osszeg);
    v[0] = Brutto("1105", osszeg);
    return v;
  }
  static std::vector<JRtype> KartyaSorok(double ber) {
    return Plusz(Ber(ber), {Munkaltatoi("4301", 4, 0, 1), Munkaltatoi("4302", 4, 0, 1)});
  }

  static double Sor(const std::vector<JRtype>& sorok, const std::string& kod, int32_t ssz = 0) {
    for (const JRtype& t : sorok)
      if ((ssz == 0 || t.ssz == ssz) && JobbLevag(t.kod) == kod) return t.sz_ert;
    return -1;
  }
  static std::vector<BJtype> Eredmenyek(int ho = 3) { return kit::ReadRecords<BJtype>(BERJutvonal(ho)); }
  static std::vector<JRtype> TaroltSorok(int ho = 3) { return kit::ReadRecords<JRtype>(BERDutvonal(ho)); }
  static const BJtype* Eredmeny(const std::vector<BJtype>& v, int32_t ssz) {
    for (const BJtype& r : v)
      if (r.ssz == ssz) return &r;
    return nullptr;
  }

  // March's calculation made now: a wage of 200,000 over its 22 working days of 8 hours, days
  // `napok` of kind `tipus`, the daily absence fee `dij` (and the sick-pay daily average `atlag`)
  // the window offers taken.
  SzamfejtesKornyezet MarciusTavollettel(int32_t tipus, const std::vector<int>& napok, double dij, double atlag = 0) {
    SzamfejtesKornyezet c = alap;
    c.munkaido = HMIDtype{};
    c.munkaido.ssz = c.munkaido.jvssz = 1;
    NapokRacsba(c.munkaido, 2015, 3, naptipus::Ledolgozott);
    for (size_t i = 0; i < c.munkaido.tipus.size(); ++i)
      if (c.munkaido.nap[i] != 0 && i % 7 >= 5) c.munkaido.tipus[i] = naptipus::Pihenonap;
    for (const int nap : napok) c.munkaido.tipus[static_cast<size_t>(NapCellaIndex(c.munkaido, nap))] = tipus;
    NapTipusSzamlalas(c.munkaido);
    c.munkaido.munkanap = 22;
    kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {c.munkaido});
    c.kerdes = &kerdes;
    c.tetelek = {Brutto("1101", 200000)};
    c.jelolt.assign(1, true);
    kerdes = SzkriptesKerdes{};
    // The fee the window offers, taken.
    kerdes.tavolletiDijak = {dij};
    if (atlag != 0) kerdes.atlagok = {atlag};
    SzamfejtesFuttatas(c);
    return c;
  }
};
