#pragma once
// A March the clerk records into on the 2nd of April: the small company of the payroll tests, a
// logged-in operator with recording rights, and the calculation every recording starts from, made
// with a whole month of 31 working days so that a wage is never prorated. The month-wide rules'
// tests (the income tax allowances, the month worked again at each change) share it.
#include <deque>
#include <initializer_list>
#include <optional>

#include "kit/RecordFiles.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/SzamfejtesKit.h"

namespace kit {

class RogzitettHonap : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    FixToday(2015, 4, 2, 9, 5, 7);
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";
    alap = k;
    alap.munkaido.munkanap = 31;
    alap.vanMunkaido = true;
  }

  // Dependants of employee 1 worth `mert` a month (125,000: 20,000 of tax).
  static void Eltartott(double mert = 125000) {
    DOLGSZABalapertek();
    DOLGSZABtype d = DOLGSZABrek;
    d.ssz = 1;
    d.jogosult[0] = true;
    d.mert[0] = mert;
    d.igkezd[0] = d.igvege[0] = "    .  .  ";
    SzabadsagRogzites(d);
  }

  // Relationship `ssz`/1's working time of month `honap`: every day of the month worked, each a
  // working day, so a wage is the month's whole.
  static HMIDtype EgeszHonap(int honap, int32_t ssz = 1) {
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = 1;
    NapokRacsba(h, 2015, honap, naptipus::Ledolgozott);
    NapTipusSzamlalas(h);
    h.munkanap = h.napszamlalo[szamlalo::NaptariNap];
    return h;
  }

  // Calculation `c` made from `sorok`, its questions (a yearly maximum's cut) taken as offered.
  SzamfejtesKornyezet AjanlatSzerint(SzamfejtesKornyezet c, std::vector<JRtype> sorok) {
    c.kerdes = &kerdes;
    c.tetelek = std::move(sorok);
    c.jelolt.assign(c.tetelek.size(), true);
    kerdes = SzkriptesKerdes{};
    kerdes.igenNem = std::deque<bool>(8, true);
    SzamfejtesFuttatas(c);
    return c;
  }

  // February of relationship 1/1 recorded: a 40,000 shift supplement over 160 worked hours.
  static void FebruarPotlekkal() {
    BJtype r;
    BJalapertek(r);
    r.ssz = r.jvssz = r.hanyadik = 1;
    r.rogzido = "2015.03.02 10:00:00";
    WriteRecords<BJtype>(BERJutvonal(2), {r});
    JRtype potlek = Brutto("1105", 40000);
    potlek.ssz = potlek.jvssz = potlek.JVMssz = potlek.hanyadik = 1;
    potlek.szorzo = 1;
    potlek.sz_ert = 40000;
    WriteRecords<JRtype>(BERDutvonal(2), {potlek});
    WriteRecords<HMIDtype>(HMIDutvonal(2), {FebruarMunkaideje(1)});
  }
  // February of relationship 1/1 recorded with 280,000 of earnings insured for sick pay over its
  // 28 calendar days: the base of a later month's sick-pay average.
  static void FebruarBiztositottKeresettel() {
    BJtype f;
    BJalapertek(f);
    f.ssz = f.jvssz = f.hanyadik = 1;
    f.rogzido = "2015.03.02 10:00:00";
    f.aegbiztd = 280000;
    WriteRecords<BJtype>(BERJutvonal(2), {f});
    HMIDtype h;
    h.ssz = h.jvssz = h.hanyadik = 1;
    h.napszamlalo[szamlalo::NaptariNap] = 28;
    WriteRecords<HMIDtype>(HMIDutvonal(2), {h});
  }
  // February's 160 worked hours, tied to calculation `hanyadik` (0: untied).
  static HMIDtype FebruarMunkaideje(int32_t hanyadik) {
    HMIDtype h;
    h.ssz = h.jvssz = 1;
    h.hanyadik = hanyadik;
    h.nap[0] = 1;
    h.tipus[0] = naptipus::Ledolgozott;
    h.ora[0] = 160;
    return h;
  }

  // A March calculation from `c` of a 200,000 base wage, 22 working days of 8 hours with the
  // weekends rest days and days `napok` of `tipus`, its working time stored as the calendar stores
  // it; the daily absence fee `dij` (and the daily average `atlag`, when given) taken at the
  // window. Made, not recorded.
  SzamfejtesKornyezet MarciusTavollettel(SzamfejtesKornyezet c, int32_t tipus, std::initializer_list<int> napok,
                                         double dij, std::optional<double> atlag = std::nullopt) {
    c.munkaido = Marcius();
    for (size_t i = 0; i < c.munkaido.tipus.size(); ++i)
      if (c.munkaido.nap[i] != 0 && i % 7 >= 5) c.munkaido.tipus[i] = naptipus::Pihenonap;
    for (const int nap : napok) c.munkaido.tipus[static_cast<size_t>(NapCellaIndex(c.munkaido, nap))] = tipus;
    NapTipusSzamlalas(c.munkaido);
    c.munkaido.munkanap = 22;
    WriteRecords<HMIDtype>(HMIDutvonal(3), {c.munkaido});
    c.kerdes = &kerdes;
    c.tetelek = {Brutto("1101", 200000)};
    c.jelolt.assign(1, true);
    kerdes = SzkriptesKerdes{};
    kerdes.tavolletiDijak = {dij};
    if (atlag) kerdes.atlagok = {*atlag};
    SzamfejtesFuttatas(c);
    return c;
  }

  SzamfejtesKornyezet alap;
};

// March of relationship 1/1 worked again at every recording and deletion: its results and lines
// read back, the garnishments it deducts, and the wage it is made of.
class MarciusUjra : public RogzitettHonap {
 protected:
  void SetUp() override {
    RogzitettHonap::SetUp();
    WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {alap.jogviszony});
  }

  // A garnishment of 33 %, by default on a debt of 1,000,000 of which 500,000 remains (`ossz` 0: a
  // running obligation, which no debt caps), paid whole to one beneficiary; `db` 2: a second one
  // ("V-2") alike after it.
  static void Letiltas(const std::string& hatsz = "V-1", double ossz = 1000000, double hatra = 500000, int db = 1) {
    std::vector<TKtype> tk;
    std::vector<TKBtype> tkb;
    for (int i = 0; i < db; ++i) {
      TKtype t;
      t.ssz = 1;
      t.hatsz = i == 0 ? hatsz : "V-2";
      t.ossz = ossz;
      t.hszaz = 33;
      t.hatra = hatra;
      t.aktiv = true;
      t.kedvn = "Gyámhivatal";
      tk.push_back(t);
      TKBtype b;
      b.ssz = 1;
      b.hatsz = t.hatsz;
      b.szaz = 100;
      tkb.push_back(b);
    }
    WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), tk);
    WriteRecords<TKBtype>(CegFajl("TARTKOTBONTAS.DTA"), tkb);
  }
  // A wage with contributions 17 % (pension 10, health 4 + 3) and tax 16 %; `netSzazalek`: a line
  // deducted from the net at that per cent of it.
  static std::vector<JRtype> Ber(double ber, double netSzazalek = 0) {
    std::vector<JRtype> v = {Brutto("1101", ber), Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1),
                             Levonas("3112", 7, 3, 1), Levonas("6101", 5, 16, 1)};
    if (netSzazalek != 0) {
      JRtype t = Levonas("9101", 1, netSzazalek, 1);
      t.mibol = 1;
      v.push_back(t);
    }
    return v;
  }

  static std::vector<BJtype> Eredmenyek() { return ReadRecords<BJtype>(BERJutvonal(3)); }
  static BJtype Szamu(int32_t hanyadik) {
    for (const BJtype& r : Eredmenyek())
      if (r.hanyadik == hanyadik) return r;
    ADD_FAILURE() << "no calculation " << hanyadik;
    return {};
  }
  static double Sor(int32_t hanyadik, const std::string& kod) {
    for (const JRtype& t : ReadRecords<JRtype>(BERDutvonal(3)))
      if (t.hanyadik == hanyadik && JobbLevag(t.kod) == kod) return t.sz_ert;
    return -1;
  }
  // What the books say calculation `hanyadik` deducted for the garnishment, what its beneficiary
  // is sent, and the remaining debt.
  static double Konyvelt(int32_t hanyadik) {
    double s = 0;
    for (const TKMtype& m : ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")))
      if (m.hanyadik == hanyadik && LevontMozgas(m)) s += m.osszeg;
    return s;
  }
  static double Kedvezmenyezett(int32_t hanyadik) {
    double s = 0;
    for (const TKBtype& b : ReadRecords<TKBtype>(CegFajl("TKBA2015.DTA")))
      if (b.hanyadik == hanyadik) s += b.osszeg;
    return s;
  }
  // What remains of the garnishments' debts together.
  static double Hatra() {
    double s = 0;
    for (const TKtype& t : ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))) s += t.hatra;
    return s;
  }
};

}  // namespace kit
