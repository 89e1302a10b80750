#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "certificates/calendar/FoglalkoztatasiNaptar.h"
#include "certificates/calendarform/TFoglNaptForm.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "kit/Golden.h"
#include "kit/Rajzfelvetel.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

class FoglNaptar : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.12.20";
    CegKonyvtar = "CEG1";
  }
  void TearDown() override {
    ui::SetPrinter(nullptr);
    TestEnv::TearDown();
  }

  void Ember(int32_t ssz, int32_t jvssz, const std::string& nev, const std::string& belep, int32_t bermod,
             int32_t jelleg = 0, bool dolgozoval = true) {
    if (dolgozoval && std::none_of(dolgozok.begin(), dolgozok.end(), [&](const DOLGOZOKtype& d) { return d.ssz == ssz; })) {
      DOLGOZOKtype d;
      d.ssz = ssz;
      d.vez_nev1 = nev;
      d.ker_nev1 = "Béla";
      d.adoazon = "8" + std::to_string(100000000 + ssz);
      dolgozok.push_back(d);
    }
    JVtype j;
    j.ssz = ssz;
    j.jvssz = jvssz;
    j.jelleg = jelleg;
    j.azon = "1-20-150615-00" + std::to_string(jvssz);
    j.belep = j.JVkezd = belep;
    j.kilep = j.JVvege = kUresDatum;
    jogviszonyok.push_back(j);
    JVMtype m;
    m.ssz = ssz;
    m.jvssz = jvssz;
    m.JVMkezd = belep;
    m.JVMvege = kUresDatum;
    m.FEOR = "9321 ";
    m.munkakor = "Raktáros";
    m.bermod = bermod;
    m.hetiora = 40;
    munkak.push_back(m);
  }
  // A calculation's working-time record of month `ho`: the standard days worked 8 hours, rest
  // days as they are, the days outside `tol`..`ig` not employed.
  HMIDtype Munkaido(int32_t ssz, int32_t jvssz, int ho, int tol, int ig, int32_t hanyadik = 1) {
    HMIDtype r;
    r.ssz = ssz;
    r.jvssz = jvssz;
    r.hanyadik = hanyadik;
    NapokRacsba(r, 2015, ho, naptipus::Ledolgozott);
    for (size_t k = 0; k < r.nap.size(); ++k) {
      if (r.nap[k] == 0) continue;
      const bool hetvege = k % 7 >= 5;
      if (r.nap[k] < tol || r.nap[k] > ig) r.tipus[k] = naptipus::NemJogviszony;
      else if (hetvege) r.tipus[k] = naptipus::Pihenonap;
      else r.ora[k] = 8;
    }
    return r;
  }
  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    for (int ho = 1; ho <= 12; ++ho)
      if (!hmid[ho - 1].empty()) kit::WriteRecords(HMIDutvonal(ho), hmid[ho - 1]);
  }
  // The ticked records as the list shows them: each with the relationship at its place.
  std::vector<KijeloltJogviszony> Sorok(const std::vector<int32_t>& rekordok) const {
    std::vector<KijeloltJogviszony> v;
    for (int32_t r : rekordok)
      v.push_back({r, jogviszonyok.at(static_cast<size_t>(r)).ssz, jogviszonyok.at(static_cast<size_t>(r)).jvssz});
    return v;
  }
  std::string Rajz(const std::vector<int32_t>& rekordok) {
    kit::RajzNyomtato p;
    FoglNaptarHonapokElokeszitese();
    FoglNaptarRajzol(p, Sorok(rekordok), [](const std::string& m) { ADD_FAILURE() << m; });
    return p.Szoveg();
  }
  static bool Van(const std::string& rajz, const std::string& s) { return rajz.find(s) != std::string::npos; }

  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  std::array<std::vector<HMIDtype>, 12> hmid;
};

// Started on 2015.06.15, hourly paid from September: January to May print no day kinds and count as days without
// recorded data; June shows "--" before the start; in July two records of calculations meet, the
// later one's kinds win and the days neither covers show "--"; a record of no calculation is not
// looked at. The hours column adds up the hours the records hold.
TEST_F(FoglNaptar, PageMatchesItsRecordedDrawing) {
  Ember(1, 1, "Kovács", "2015.06.15", 0);
  JVMtype masodik = munkak[0];
  masodik.JVMkezd = "2015.09.01";
  masodik.munkakor = "Raktárvezető";
  masodik.bermod = 1;
  masodik.hetiora = 37.5;
  munkak[0].JVMvege = "2015.08.31";
  munkak.push_back(masodik);
  Iras();
  hmid[5].push_back(Munkaido(1, 1, 6, 15, 30));
  hmid[6].push_back(Munkaido(1, 1, 7, 1, 10, 1));
  hmid[6].push_back(Munkaido(1, 1, 7, 20, 31, 2));
  HMIDtype nemSzamfejtett = Munkaido(1, 1, 7, 1, 31, 0);
  for (int32_t& t : nemSzamfejtett.tipus) t = t ? naptipus::Tappenz : 0;
  hmid[6].push_back(nemSzamfejtett);
  for (int ho = 8; ho <= 12; ++ho) hmid[ho - 1].push_back(Munkaido(1, 1, ho, 1, 31));
  Iras();
  const std::string rajz = Rajz({0});
  EXPECT_TRUE(kit::MatchesGolden(rajz, "certificates/data/foglalkoztatasi_naptar.txt", kit::GoldenText::Utf8));
  EXPECT_FALSE(Van(rajz, " TP\n"));
  EXPECT_TRUE(Van(rajz, "Fizetett ünnep (FÜ)"));
  EXPECT_TRUE(Van(rajz, "Nincs rögz. adat"));
}

TEST_F(FoglNaptar, DaysKindsAndHoursOfAMonth) {
  HaviNaptar alap;
  AlapNaptarToltes(3, alap);
  NaptarOsszesito ossz;
  const NaptarHonap ures = NaptarHonapja(3, alap, {}, ossz);
  EXPECT_EQ(ossz.nincsAdat, 31);
  EXPECT_EQ(ossz.szamlalok[0], 0);
  EXPECT_EQ(ures.tipus[6], kNincsRogzitve);   // Sunday 1 March
  EXPECT_EQ(NapTipusJel(kNincsRogzitve), "  ");

  HMIDtype r = Munkaido(1, 1, 3, 1, 31);
  const NaptarHonap h = NaptarHonapja(3, alap, {r}, ossz);
  EXPECT_EQ(h.nap[6], 1);
  EXPECT_EQ(ossz.szamlalok[szamlalo::NaptariNap], 31);
  EXPECT_EQ(ossz.szamlalok[szamlalo::LedolgNap], 22);
  EXPECT_EQ(ossz.munkanap, 22);
  EXPECT_DOUBLE_EQ(ossz.tipusOra[naptipus::Ledolgozott], 22 * 8);
  EXPECT_DOUBLE_EQ(ossz.naptariOra, 22 * 8);
  EXPECT_DOUBLE_EQ(ossz.munkanapOra, 22 * 8);
  EXPECT_EQ(ossz.nincsAdat, 31);
}

// Two calculations' records of one month: a day both cover takes the later record's kind and
// hours, a day neither covers is "not employed" ("--").
TEST_F(FoglNaptar, LaterRecordOfAMonthWinsAndUncoveredDaysAreNotEmployed) {
  HaviNaptar alap;
  AlapNaptarToltes(7, alap);
  HMIDtype korabbi = Munkaido(1, 1, 7, 1, 15, 1);
  HMIDtype kesobbi = Munkaido(1, 1, 7, 10, 20, 2);
  for (size_t k = 0; k < kesobbi.nap.size(); ++k)
    if (kesobbi.nap[k] >= 13 && kesobbi.nap[k] <= 17) {
      kesobbi.tipus[k] = naptipus::FizSzabadsag;
      kesobbi.ora[k] = 0;
    }
  const auto tipus = [](const NaptarHonap& h, int nap) {
    for (size_t k = 0; k < h.nap.size(); ++k)
      if (h.nap[k] == nap) return h.tipus[k];
    return -1;
  };
  struct Case {
    const char* name;
    std::vector<HMIDtype> rekordok;
    int32_t nap14, nap3, nap25;
    double ledolgozottOra;
  } const cases[] = {
      // 2015.07.14 is a Tuesday, 07.03 a Friday.
      {"leave recorded later", {korabbi, kesobbi}, naptipus::FizSzabadsag, naptipus::Ledolgozott, naptipus::NemJogviszony,
       (7 + 2) * 8},  // worked: 1-9 of the earlier, 10 and 20 of the later

      {"work recorded later", {kesobbi, korabbi}, naptipus::Ledolgozott, naptipus::Ledolgozott, naptipus::NemJogviszony,
       (11 + 1) * 8},  // worked: 1-15 of the earlier, 20 of the later

  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NaptarOsszesito ossz;
    const NaptarHonap h = NaptarHonapja(7, alap, c.rekordok, ossz);
    EXPECT_EQ(tipus(h, 14), c.nap14);
    EXPECT_EQ(tipus(h, 3), c.nap3);
    EXPECT_EQ(tipus(h, 25), c.nap25);
    EXPECT_EQ(NapTipusJel(tipus(h, 25)), "--");
    EXPECT_DOUBLE_EQ(ossz.tipusOra[naptipus::Ledolgozott], c.ledolgozottOra);
  }
}

// A year without a recorded month: twelve calendars without day kinds, every day without data.
TEST_F(FoglNaptar, YearWithoutRecordsCountsEveryDayAsUnrecorded) {
  Ember(1, 1, "Kovács", "2014.01.01", 0);
  Iras();
  const std::string rajz = Rajz({0});
  EXPECT_TRUE(Van(rajz, "9b Nincs rögz. adat\n") || Van(rajz, "9 Nincs rögz. adat\n"));
  EXPECT_NE(rajz.find(" 365\n"), std::string::npos);
  EXPECT_FALSE(Van(rajz, " D \n") || Van(rajz, " P \n"));
  EXPECT_FALSE(Van(rajz, "Fizetett ünnep"));   // monthly paid
  for (int ho = 1; ho <= 12; ++ho) EXPECT_TRUE(kit::Exists(HMIDutvonal(ho)));
}

// A printer font too wide for the layout's columns moves the figures right of the longest label.
TEST_F(FoglNaptar, FiguresNeverRunIntoTheirLabels) {
  Ember(1, 1, "Kovács", "2014.01.01", 1);
  Iras();
  kit::RajzNyomtato p(2850, 2000, 2);
  FoglNaptarHonapokElokeszitese();
  FoglNaptarRajzol(p, Sorok({0}), [](const std::string& m) { ADD_FAILURE() << m; });
  const std::vector<std::string>& sorok = p.vaszon.sorok;
  const auto cimke = std::find_if(sorok.begin(), sorok.end(),
                                  [](const std::string& s) { return s.find("Fiz.nélk. távollét (NT)") != std::string::npos; });
  ASSERT_NE(cimke, sorok.end());
  ASSERT_NE(cimke + 1, sorok.end());
  int x = 0, y = 0, pont = 0;
  ASSERT_EQ(std::sscanf(cimke->c_str(), "T %d %d %d", &x, &y, &pont), 3);
  int szamX = 0;
  ASSERT_EQ(std::sscanf((cimke + 1)->c_str(), "T %d", &szamX), 1);   // the row's day count
  EXPECT_GT(szamX, x + static_cast<int>(std::string("Fiz.nélk. távollét (NT)").size()) * pont * 2);
  EXPECT_LE(szamX, p.vaszon.Width());
}

// The window: simplified employment is not listed, a relationship without its employee is
// reported; several ticked lines give one page each in list order, in one landscape document;
// a cancelled printer choice prints nothing; nothing ticked prints the selected line.
// The year of each relationship asked for comes back as recorded, kinds of any size included;
// one not asked for gets nothing, one asked for without records only unrecorded months.
TEST_F(FoglNaptar, TheYearOfEachRelationshipAskedForIsKeptWhole) {
  hmid[2].push_back(Munkaido(5, 1, 3, 1, 31));
  hmid[2].back().tipus[9] = 300;     // beyond a byte
  hmid[2].back().tipus[10] = -200;
  hmid[2].back().tipus[11] = 126;
  hmid[2].push_back(Munkaido(5, 2, 3, 1, 15));
  hmid[3].push_back(Munkaido(6, 1, 4, 1, 30));
  Iras();
  FoglNaptarHonapokElokeszitese();
  const FoglNaptarEv ev({{5, 1}, {5, 2}, {7, 1}});
  auto adatok = [&](int32_t ssz, int32_t jvssz) {
    JVtype jv;
    jv.ssz = ssz;
    jv.jvssz = jvssz;
    return ev.Adatok(SzemelyErtek(DOLGOZOKtype{}, jv), {});
  };
  for (auto [ssz, jvssz, ho] : {std::tuple{5, 1, 3}, std::tuple{5, 2, 3}}) {
    SCOPED_TRACE(std::to_string(ssz) + "/" + std::to_string(jvssz));
    NaptarOsszesito vart;
    const auto a = adatok(ssz, jvssz);
    for (int h = 1; h <= 12; ++h) {
      HaviNaptar alap;
      AlapNaptarToltes(h, alap);
      const auto& rekordok = hmid[static_cast<size_t>(h - 1)];
      std::vector<HMIDtype> sajat;
      for (const HMIDtype& r : rekordok)
        if (r.ssz == ssz && r.jvssz == jvssz) sajat.push_back(r);
      const NaptarHonap v = NaptarHonapja(h, alap, sajat, vart);
      EXPECT_EQ(a.honapok[static_cast<size_t>(h - 1)].nap, v.nap) << h;
      EXPECT_EQ(a.honapok[static_cast<size_t>(h - 1)].tipus, v.tipus) << h;
    }
    EXPECT_EQ(a.ossz.szamlalok, vart.szamlalok);
    EXPECT_EQ(a.ossz.nincsAdat, vart.nincsAdat);
    EXPECT_EQ(a.ossz.tipusOra, vart.tipusOra);
  }
  const auto egy = adatok(5, 1);
  EXPECT_EQ(egy.honapok[2].tipus[9], 300);
  EXPECT_EQ(egy.honapok[2].tipus[10], -200);
  EXPECT_EQ(egy.honapok[2].tipus[11], 126);
  EXPECT_EQ(adatok(7, 1).ossz.nincsAdat, 365);
  EXPECT_EQ(adatok(6, 1).ossz.nincsAdat, 0);   // not asked for
  EXPECT_EQ(adatok(6, 1).honapok[3].tipus, (std::array<int32_t, HMIDtype::kNapok>{}));
}

TEST_F(FoglNaptar, WindowPrintsTheTickedRelationshipsAPageEach) {
  Ember(1, 1, "Első", "2014.01.01", 0);
  Ember(2, 1, "Egyszerű", "2015.03.01", 0, 48);
  Ember(3, 1, "Második", "2014.01.01", 1);
  Ember(4, 1, "Árva", "2014.01.01", 0, 0, false);
  Iras();
  kit::RajzNyomtato p;
  ui::SetPrinter(&p);
  kit::Drive<TFoglNaptForm>([&](TFoglNaptForm& f) {
    ASSERT_EQ(f.JVlista.Items.Count(), 3);
    EXPECT_EQ(f.JVlista.Items[1].substr(0, 20), "   3  1 Második Béla");
    p.valaszt = false;
    h::ClickCheck(f.JVlista, 0);
    h::ClickCheck(f.JVlista, 1);
    h::Click(f.NyomtatGomb);
    EXPECT_EQ(p.munkak, 0);
    p.valaszt = true;
    h::Click(f.NyomtatGomb);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(h::WasShown("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!"));
  EXPECT_EQ(p.munkak, 1);
  EXPECT_EQ(p.befejezve, 1);
  EXPECT_TRUE(p.fekvo);
  EXPECT_TRUE(p.fekvoBeallitas);
  EXPECT_EQ(p.cim, "Salvix - nyomtatási eredmény");
  EXPECT_EQ(p.vaszon.lapok, 2);
  const auto& t = p.vaszon.szovegek;
  const auto elso = std::find(t.begin(), t.end(), "Első Béla munkaidő kartonja");
  const auto masodik = std::find(t.begin(), t.end(), "Második Béla munkaidő kartonja");
  ASSERT_NE(elso, t.end());
  ASSERT_NE(masodik, t.end());
  EXPECT_LT(elso, masodik);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Fizetett ünnep (FÜ)"), 1);   // the hourly-paid one only

  kit::RajzNyomtato q;
  ui::SetPrinter(&q);
  kit::Drive<TFoglNaptForm>([&](TFoglNaptForm& f) {
    h::Type(f.JVlista, "máso");
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: máso");
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.Showing());
    h::Press(f.JVlista, ui::VK_RETURN);   // nothing ticked: the selected line
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_EQ(q.vaszon.lapok, 1);
  EXPECT_NE(std::find(q.vaszon.szovegek.begin(), q.vaszon.szovegek.end(), "Második Béla munkaidő kartonja"),
            q.vaszon.szovegek.end());
}

// The clerk ticks "Másik"; before "Nyomtat" a colleague rewrites the relationships. Sorted by
// code, Másik's place (the first) holds Egész; with Egész deleted, the second place holds
// Harmadik. No card is the other person's: the line is told as changed and gets no page.
// Untouched, Másik's card is printed.
TEST_F(FoglNaptar, ATickedLineWhosePlaceHoldsAnotherRelationshipIsToldChanged) {
  struct Eset {
    const char* nev;
    std::vector<int32_t> elotte, utana;  // the relationships' employee codes in file order
    bool nyomtatva;
  };
  const Eset esetek[] = {
      {"untouched", {1, 2, 3}, {1, 2, 3}, true},
      {"sorted by a colleague", {2, 1, 3}, {1, 2, 3}, false},
      {"an earlier one deleted by a colleague", {1, 2, 3}, {2, 3}, false},
  };
  const char* nevek[] = {"", "Egész", "Másik", "Harmadik"};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    h::Reset();
    dolgozok.clear();
    jogviszonyok.clear();
    munkak.clear();
    for (int32_t ssz : e.elotte) Ember(ssz, 1, nevek[ssz], "2014.01.01", 0);
    Iras();
    kit::RajzNyomtato p;
    ui::SetPrinter(&p);
    kit::Drive<TFoglNaptForm>([&](TFoglNaptForm& f) {
      int masik = -1;
      for (int i = 0; i < f.JVlista.Items.Count(); ++i)
        if (f.JVlista.Items[i].find("Másik") != std::string::npos) masik = i;
      ASSERT_GE(masik, 0);
      h::ClickCheck(f.JVlista, masik);
      std::vector<JVtype> v;
      for (int32_t k : e.utana)
        for (const JVtype& j : jogviszonyok)
          if (j.ssz == k) v.push_back(j);
      kit::WriteRecords(EvFajl("JOGVISZ.DTA"), v);
      h::Click(f.NyomtatGomb);
      h::Click(f.BezarasGomb);
    });
    ui::SetPrinter(nullptr);
    const auto& t = p.vaszon.szovegek;
    EXPECT_EQ(std::count(t.begin(), t.end(), "Egész Béla munkaidő kartonja"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Harmadik Béla munkaidő kartonja"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Másik Béla munkaidő kartonja"), e.nyomtatva ? 1 : 0);
    EXPECT_EQ(h::WasShown("A kijelölt jogviszony időközben megváltozott vagy törlődött a listából."), !e.nyomtatva);
  }
}

}  // namespace
