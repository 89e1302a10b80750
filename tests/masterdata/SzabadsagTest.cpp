#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "masterdata/leave/TSZABform.h"
#include "masterdata/leave/TSzabAranyForm.h"
#include "masterdata/relationships/TJVlapForm.h"

namespace h = ui::headless;

namespace {

DOLGSZABtype Gyermekek(std::initializer_list<std::pair<const char*, const char*>> nevSzul) {
  DOLGSZABalapertek();
  DOLGSZABtype r = DOLGSZABrek;
  size_t i = 0;
  for (auto [nev, szul] : nevSzul) {
    r.gynv[i] = nev;
    r.gyns[i] = szul;
    r.jogosult[i] = true;
    ++i;
  }
  return r;
}

// A working-time record of the payroll, built byte by byte at the places the leave count reads.
struct Munkaido {
  int32_t ssz, jvssz, jvmssz, szamfejtes, szabadsagNapok;
  std::vector<std::pair<int, double>> szabadsagCellak;  // cell, hours
};

std::vector<uint8_t> MunkaidoBajtok(std::initializer_list<Munkaido> rekordok) {
  std::vector<uint8_t> b;
  for (const auto& m : rekordok) {
    std::vector<uint8_t> r(kMunkaidoRekordMeret, 0);
    rec::PutI32(&r[0], m.ssz);
    rec::PutI32(&r[4], m.jvssz);
    rec::PutI32(&r[8], m.jvmssz);
    rec::PutI32(&r[12], m.szamfejtes);
    rec::PutI32(&r[1712], m.szabadsagNapok);
    for (auto [k, ora] : m.szabadsagCellak) {
      rec::PutI32(&r[static_cast<size_t>(28 + 8 * k)], 2);
      rec::PutReal(&r[static_cast<size_t>(360 + 32 * k)], ora);
    }
    // A worked day with hours, which must not count.
    rec::PutI32(&r[28 + 8 * 41], 1);
    rec::PutReal(&r[360 + 32 * 41], 8);
    b.insert(b.end(), r.begin(), r.end());
  }
  return b;
}

JVMtype Munka(int32_t ssz, int32_t jvssz, int32_t jvmssz, double napiora) {
  JOGVMUNKalapertek();
  JVMtype m = JOGVMUNKrek;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = jvmssz;
  m.JVMkezd = "2015.01.01";
  m.napiora = napiora;
  return m;
}

class Szabadsag : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
  }
};

}  // namespace

TEST_F(Szabadsag, AllowanceProposalFollowsTheCountOfEntitledChildren) {
  DOLGSZABtype r = Gyermekek({{"Anna", "2010.05.01"}, {"Béla", "2015.03.10"}, {"Cili", "2012.01.01"}});
  r.jogosult[2] = false;
  r.mert[2] = 99;
  KedvezmenyJavaslat(r);
  EXPECT_EQ(r.mert[0], 62500.0);
  EXPECT_EQ(r.mert[1], 62500.0);
  EXPECT_EQ(r.igkezd[0], "2015.01.01");
  EXPECT_EQ(r.igkezd[1], "2015.03.10");  // born in the data year
  EXPECT_EQ(r.igvege[1], "2015.12.31");
  EXPECT_EQ(r.mert[2], 0.0);  // not entitled
  EXPECT_EQ(r.igkezd[2], UresDatum);
  EXPECT_EQ(r.igvege[2], UresDatum);

  r.jogosult[2] = true;
  KedvezmenyJavaslat(r);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(r.mert[static_cast<size_t>(i)], 206250.0);
  EXPECT_EQ(OsszesKedvezmeny(r), 3 * 206250.0);

  // A ticked row without a name is no child.
  r.jogosult[5] = true;
  r.gynv[2] = "  ";
  KedvezmenyJavaslat(r);
  EXPECT_EQ(r.mert[0], 62500.0);
  EXPECT_EQ(r.mert[5], 0.0);

  EXPECT_TRUE(MegosztasHianyzik(r));
  r.megoszt = 1;
  EXPECT_FALSE(MegosztasHianyzik(r));
  EXPECT_FALSE(MegosztasHianyzik(Gyermekek({})));
}

TEST_F(Szabadsag, DayCounterHoursAndProRata) {
  struct Case {
    const char* tol;
    const char* ig;
    int napok;
  } cases[] = {
      {"2015.07.01", "2015.12.31", 184}, {"2015.01.01", "2015.01.01", 1}, {"2015.01.01", "2015.12.31", 365},
      {"2014.12.31", "2015.01.05", 0},   {"2015.01.05", "2014.12.31", 0}, {"    .  .  ", "2015.01.01", 1000},
      {"2015.03.10", "2015.03.01", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tol) + " - " + c.ig);
    EXPECT_EQ(ElteltNapokSzab(c.tol, c.ig), c.napok);
  }

  EXPECT_EQ(SzabadsagOrak(20, 8), 160);
  EXPECT_EQ(SzabadsagOrak(3, 7.5), 22);  // 22.5, halves to even
  EXPECT_EQ(SzabadsagOrak(5, 7.5), 38);  // 37.5
  EXPECT_EQ(SzabadsagOrak(4, 0), 0);     // no daily hours

  JOGVISZalapertek();
  JVtype jv = JOGVISZrek;
  jv.belep = "2015.07.01";
  const auto a = SzabadsagAranyositasa(jv, 20);
  EXPECT_EQ(a.belep, "2015.07.01");
  EXPECT_EQ(a.kilep, "2015.12.31");
  EXPECT_EQ(a.napok, 184);
  EXPECT_DOUBLE_EQ(a.arany, 0.50411);
  EXPECT_EQ(SzamFormaz(6, 2, a.idoaranyos), " 10,08");
  EXPECT_EQ(IdoaranyosNapok(" 10,08"), 10);
  EXPECT_EQ(IdoaranyosNapok("10,5"), 11);  // halves away from zero

  jv.belep = "2013.02.01";
  jv.kilep = "2015.03.31";
  const auto b = SzabadsagAranyositasa(jv, 0);
  EXPECT_EQ(b.belep, "2015.01.01");
  EXPECT_EQ(b.kilep, "2015.03.31");
  EXPECT_EQ(b.napok, 90);
}

TEST_F(Szabadsag, LeaveTakenCountsOnlyMonthsTiedToRecordedCalculations) {
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1, 8), Munka(7, 1, 2, 6), Munka(7, 2, 1, 4)});
  kit::WriteBytes(EvFajl("HMID01.DTA"), MunkaidoBajtok({
                                            {7, 1, 1, 1, 2, {{3, 4}, {4, 0}}},  // 4 h stated, 8 h of entry 1
                                            {7, 2, 1, 1, 5, {{5, 0}}},          // another relationship
                                        }));
  kit::WriteBytes(EvFajl("HMID02.DTA"), MunkaidoBajtok({{7, 1, 2, 2, 1, {{10, 0}}}}));  // entry 2: 6 h
  kit::WriteBytes(EvFajl("HMID03.DTA"), MunkaidoBajtok({{7, 1, 2, 0, 3, {{1, 0}, {2, 0}, {3, 0}}}}));  // not recorded

  double ora = -1;
  EXPECT_EQ(KivettSzabadsag(7, 1, 3, ora), 3);
  EXPECT_DOUBLE_EQ(ora, 4 + 8 + 6);
  EXPECT_EQ(KivettSzabadsag(7, 1, 1, ora), 2);
  EXPECT_DOUBLE_EQ(ora, 12);
  EXPECT_EQ(KivettSzabadsag(7, 1, 0, ora), 0);
  EXPECT_EQ(ora, 0);
  EXPECT_EQ(KivettSzabadsag(7, 2, 12, ora), 5);  // missing months count nothing
  EXPECT_DOUBLE_EQ(ora, 4);

  // The window's method reads the relationship in `JOGVISZrek`.
  JOGVISZrek.ssz = 7;
  JOGVISZrek.jvssz = 1;
  EXPECT_EQ(ui::Ablak<TSZABform>().KivettSzabadsag(2, ora), 3);
}

// The files are read once for the many relationships of a month; what another workstation writes
// into them in between counts at the next call.
TEST_F(Szabadsag, LeaveTakenAndTheRecordFollowChangesMadeInBetween) {
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 2, 6)});
  kit::WriteBytes(EvFajl("HMID03.DTA"), MunkaidoBajtok({{7, 1, 2, 0, 3, {{1, 0}, {2, 0}, {3, 0}}}}));
  double ora = -1;
  EXPECT_EQ(KivettSzabadsag(7, 1, 3, ora), 0);
  kit::WriteBytes(EvFajl("HMID03.DTA"), MunkaidoBajtok({{7, 1, 2, 1, 3, {{1, 0}, {2, 0}, {3, 0}}}}));  // recorded
  EXPECT_EQ(KivettSzabadsag(7, 1, 3, ora), 3);
  EXPECT_DOUBLE_EQ(ora, 18);
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 2, 5)});
  EXPECT_EQ(KivettSzabadsag(7, 1, 3, ora), 3);
  EXPECT_DOUBLE_EQ(ora, 15);

  DOLGSZABtype a = Gyermekek({}), b = Gyermekek({});
  a.ssz = 5;
  b.ssz = 7;
  b.nyito = 3;
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {a, b});
  DOLGSZABtype r;
  ASSERT_TRUE(SzabadsagOlvasas(7, r));
  EXPECT_FALSE(SzabadsagOlvasas(11, r));
  // Sorted the other way round, a record changed and one added.
  b.nyito = 8;
  DOLGSZABtype c = Gyermekek({});
  c.ssz = 11;
  c.nyito = 2;
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {b, a, c});
  ASSERT_TRUE(SzabadsagOlvasas(7, r));
  EXPECT_EQ(r.nyito, 8);
  ASSERT_TRUE(SzabadsagOlvasas(11, r));
  EXPECT_EQ(r.nyito, 2);
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {a});
  EXPECT_FALSE(SzabadsagOlvasas(7, r));
}

TEST_F(Szabadsag, RecordIsWrittenOverTheEmployeesOwnOrAppended) {
  DOLGSZABtype a = Gyermekek({}), b = Gyermekek({});
  a.ssz = 5;
  b.ssz = 7;
  b.nyito = 3;
  kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {a, b});
  DOLGSZABtype r;
  ASSERT_TRUE(SzabadsagOlvasas(7, r));
  EXPECT_EQ(r.nyito, 3);
  r.nyito = 4;
  SzabadsagRogzites(r);
  DOLGSZABtype c = Gyermekek({});
  c.ssz = 9;
  SzabadsagRogzites(c);
  auto v = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[1].nyito, 4);
  EXPECT_EQ(v[2].ssz, 9);
  EXPECT_FALSE(SzabadsagOlvasas(11, r));
}

TEST_F(Szabadsag, WindowProposesStoresAndRefusesWhatCannotBeStored) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = 7;
  d.vez_nev1 = "Kovács";
  d.ker_nev1 = "Anna";
  d.szulido = "1980.04.02";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
  JOGVISZalapertek();
  JVtype jv = JOGVISZrek;
  jv.ssz = 7;
  jv.jvssz = 1;
  jv.belep = "2015.07.01";
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1, 7.5)});

  kit::Drive<TDRform>([](TDRform& l) {
    h::Select(l.Lista, 0);
    ASSERT_TRUE(l.SzabGomb.Enabled);
    h::OnShow<TSZABform>([](TSZABform& f) {
      EXPECT_EQ(f.Caption, "Szabadság és családi adatok megadása (7) Kovács Anna * NINCS TÁROLVA! *");
      EXPECT_TRUE(h::WasShown("Figyelem! A dolgozóhoz még nincs tárolt szabadság adat!"));
      EXPECT_EQ(f.Ealapszab.Text, "25");  // the age table for 35
      auto& s = f.gyermekek;
      h::Fill(s[0]->nev, "Anna");
      h::Fill(s[1]->nev, "Béla");
      h::Fill(s[1]->szul, "20150310");
      h::QueueNo();  // leaving the birth date: the extra leave for children is not set
      h::Fill(s[2]->nev, "Cili");
      h::Check(s[0]->jogosult, true);
      h::Check(s[1]->jogosult, true);
      EXPECT_EQ(s[0]->mert.Text, "62500");
      EXPECT_EQ(s[1]->kezd.Text, "2015.03.10");
      EXPECT_EQ(f.EosszKedv.Text, "125'000");
      h::Check(s[2]->jogosult, true);
      EXPECT_EQ(s[0]->mert.Text, "206250");
      EXPECT_EQ(s[2]->mert.Text, "206250");

      h::Fill(f.EGYkieg, "3");
      EXPECT_EQ(f.EKiegOra.Text, "22");  // 3 x 7.5 = 22.5
      EXPECT_TRUE(f.EGYkieg.Font.Bold);  // differs from the children's 2 days
      h::Fill(f.Ealapszab, "20");
      EXPECT_EQ(f.EalapOra.Text, "150");

      // The calculator brings the prorated days back.
      h::OnShow<TSzabAranyForm>([](TSzabAranyForm& a) {
        EXPECT_EQ(a.EBelep.Text, "2015.07.01");
        EXPECT_EQ(a.EKilep.Text, "2015.12.31");
        h::Fill(a.EEvesNap, "20");
        EXPECT_EQ(a.EHanyNap.Text, "184");
        EXPECT_EQ(a.EArany.Text, "  0,50411");
        EXPECT_EQ(a.EIdoaranyos.Text, " 10,08");
        h::Click(a.RendbenGomb);
      });
      h::Press(f.Ekieg, ui::VK_F1);
      EXPECT_EQ(f.Ekieg.Text, "10");

      h::Fill(f.Enyito, "2,5");
      h::Click(f.RogzitesGomb);
      EXPECT_TRUE(h::WasShownContaining("\"Nyitó áthozat\" mezőbe"));
      EXPECT_TRUE(f.Showing());
      h::Fill(f.Enyito, "2");
      // The base leave is never read as 0 from a mistyped or empty field.
      for (const char* rossz : {"12a", "", "-5"}) {
        SCOPED_TRACE(rossz);
        h::Fill(f.Ealapszab, rossz);
        h::Click(f.RogzitesGomb);
        EXPECT_TRUE(h::WasShown("A(z) \"Alap szabadság\" mezőbe 0 és 999 közötti egész számot írjon!"));
        EXPECT_TRUE(f.Showing());
      }
      h::Fill(f.Ealapszab, "20");

      h::Click(f.RogzitesGomb);
      EXPECT_TRUE(h::WasShown(
          "Megadott családi kedvezményt, de nem állította be, hogy egyedül vagy megosztva került-e beállításra az "
          "összeg! Kérem javítsa (bal alsó sarokban)!"));
      EXPECT_TRUE(f.Showing());
      EXPECT_FALSE(kit::Exists(EvFajl("DOLGSZAB.DTA")) && !kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA")).empty());
      h::Select(f.CBmegoszt, 1);
      h::Click(f.RogzitesGomb);
    });
    h::Click(l.SzabGomb);
  });
  auto v = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"));
  ASSERT_EQ(v.size(), 1u) << kit::ShownLog();
  EXPECT_EQ(v[0].ssz, 7);
  EXPECT_EQ(v[0].gynv[1], "Béla");
  EXPECT_EQ(v[0].mert[1], 206250.0);
  EXPECT_EQ(v[0].igkezd[1], "2015.03.10");
  EXPECT_EQ(v[0].megoszt, 1);
  EXPECT_EQ(v[0].nyito, 2);
  EXPECT_EQ(v[0].alapszab, 20);
  EXPECT_EQ(v[0].alapOra, 150);
  EXPECT_EQ(v[0].GYkieg, 3);
  EXPECT_EQ(v[0].kieg, 10);
  EXPECT_EQ(v[0].kiegOra, 98);  // 13 x 7.5 = 97.5, halves to even
  EXPECT_TRUE(kit::AllAnswered());

  // Opened again: the stored record, no mark in the caption.
  kit::Drive<TSZABform>([](TSZABform& f) {
    EXPECT_EQ(f.Caption, "Szabadság és családi adatok megadása (7) Kovács Anna");
    EXPECT_EQ(f.gyermekek[2]->nev.Text, "Cili");
    EXPECT_EQ(f.EosszKedv.Text, "618'750");
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

// A second child whose name is typed after the birth date counts as soon as the name is left:
// two children under 16 give 4 extra days (25 + 4 = 29 a year). "Rögzítés" works the figure out
// again; a figure the clerk declined is not asked about again.
TEST_F(Szabadsag, ChildrensExtraLeaveFollowsNamesTypedAfterTheBirthDate) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = 7;
  d.vez_nev1 = "Kovács";
  d.ker_nev1 = "Anna";
  d.szulido = "1980.04.02";
  JOGVISZalapertek();
  JVtype jv = JOGVISZrek;
  jv.ssz = 7;
  jv.jvssz = 1;
  jv.belep = "2015.01.01";
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1, 8)});
  struct Eset {
    const char* nev;
    bool nevUtanIgen;     // the answer when the second child's name is left
    const char* kezzel;   // typed into the field afterwards ("" for nothing)
    int kerdesek;
    int32_t tarolt;
  };
  const Eset esetek[] = {
      {"set when the name is left", true, "", 2, 4},
      {"declined when the name is left", false, "", 2, 2},
      {"typed back by hand, set on Rögzítés", true, "2", 3, 4},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::filesystem::remove(EvFajl("DOLGSZAB.DTA"));
    DOLGOZOKrek = d;
    h::Reset();
    kit::Drive<TSZABform>([&e](TSZABform& f) {
      auto& s = f.gyermekek;
      h::Fill(s[0]->nev, "Anna");
      h::Fill(s[0]->szul, "20100101");
      h::QueueYes();
      h::Fill(s[1]->szul, "20120505");  // the first child counts when her birth date is left
      EXPECT_EQ(f.EGYkieg.Text, "2");
      h::Fill(s[1]->nev, "Béla");
      if (e.nevUtanIgen) h::QueueYes();
      else h::QueueNo();
      h::Select(f.CBmegoszt, 1);         // leaving the second child's name
      EXPECT_EQ(f.EGYkieg.Text, e.nevUtanIgen ? "4" : "2");
      if (*e.kezzel) {
        h::Fill(f.EGYkieg, e.kezzel);
        h::QueueYes();
      }
      h::Click(f.RogzitesGomb);
    });
    int kerdesek = 0;
    for (const auto& l : h::Log()) kerdesek += l.kind == h::Shown::Kind::Question;
    EXPECT_EQ(kerdesek, e.kerdesek);
    EXPECT_TRUE(kit::AllAnswered()) << kit::ShownLog();
    auto v = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].GYkieg, e.tarolt);
    if (e.tarolt == 4) {
      EXPECT_EQ(EvesSzabadsag(&v[0]), 29);
    }
  }
}

TEST_F(Szabadsag, WindowsRelationshipIsTheLastActiveOneOrElseTheFirst) {
  auto jv = [](int32_t ssz, int32_t jvssz, bool aktiv) {
    JOGVISZalapertek();
    JVtype j = JOGVISZrek;
    j.ssz = ssz;
    j.jvssz = jvssz;
    j.aktiv = aktiv;
    return j;
  };
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"),
                            {jv(7, 1, false), jv(7, 2, true), jv(8, 1, true), jv(7, 3, true), jv(7, 4, false)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 3, 1, 6)});
  SzabadsagJogviszony(7);
  EXPECT_EQ(JOGVISZrek.jvssz, 3);
  EXPECT_EQ(JOGVMUNKrek.napiora, 6);
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {jv(7, 1, false), jv(7, 2, false)});
  SzabadsagJogviszony(7);
  EXPECT_EQ(JOGVISZrek.jvssz, 1);
  SzabadsagJogviszony(9);
  EXPECT_EQ(JOGVISZrek.ssz, 0);  // none: the defaults
  EXPECT_TRUE(JOGVISZrek.aktiv);
}

// Typing the leaving date of a relationship that started on 2015.01.01 prompts the clerk to
// settle the leave when what is due for the part of the year differs from what was taken.
TEST_F(Szabadsag, LeavingDateComparesTheProratedLeaveWithTheLeaveTaken) {
  struct Case {
    const char* name;
    int32_t alap, nyito, kieg;
    const char* kilep;
    int32_t kivett;
    const char* uzenet;  // empty: nothing is said
  };
  const char* farok =
      " nap. Az arányos értékben a \"nyitó\" és \"kiegészítő\" szabadságok nincsenek arányosítva, azt Önnek kell "
      "meghatároznia!";
  const Case esetek[] = {
      // 181 days of 365: 9.92 base days, 10 whole, plus 2 opening and 1 supplementary day.
      {"no leaving date", 20, 0, 0, "", 0, ""},
      {"half a year, too little taken", 20, 2, 1, "20150630", 4, "Arányosan 13 nap jár, kivett 4"},
      {"half a year, all taken", 20, 2, 1, "20150630", 13, ""},
      // 38 days of 365 with 24 days: 2.4986, 2.50, and the half goes to the even 2.
      {"a half rounds to even, agreeing", 24, 0, 0, "20150207", 2, ""},
      {"a half rounds to even", 24, 0, 0, "20150207", 3, "Arányosan 2 nap jár, kivett 3"},
  };
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(7, 1, 1, 8)});
  for (const Case& c : esetek) {
    SCOPED_TRACE(c.name);
    ui::headless::Reset();
    DOLGSZABalapertek();
    DOLGSZABtype sz = DOLGSZABrek;
    sz.ssz = 7;
    sz.alapszab = c.alap;
    sz.nyito = c.nyito;
    sz.kieg = c.kieg;
    kit::WriteRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"), {sz});
    // Leave of a month whose calculation is recorded, and of one whose is not (never counted).
    kit::WriteBytes(EvFajl("HMID01.DTA"), MunkaidoBajtok({{7, 1, 1, 1, c.kivett, {}}}));
    kit::WriteBytes(EvFajl("HMID02.DTA"), MunkaidoBajtok({{7, 1, 1, 0, 5, {}}}));
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 7;
    JOGVISZalapertek();
    JOGVISZrek.ssz = 7;
    JOGVISZrek.jvssz = 1;
    JOGVISZrek.belep = "2015.01.01";
    const std::string uzenet =
        *c.uzenet ? std::string("Mivel nem teljes év, rendezze a szabadságot!\n") + c.uzenet + farok : "";
    kit::Drive<TJVlapForm>([&](TJVlapForm& f) {
      h::Fill(f.EKilep, c.kilep);
      h::Click(f.EMszMod);  // leaving the field
      // Said on the sheet, where the clerk goes on typing: no box takes the next keys.
      EXPECT_EQ(f.LSzabadsag.Caption, uzenet);
      EXPECT_EQ(f.LSzabadsag.Visible, *c.uzenet != 0);
      h::Type(f.EMszMod, "felmondás");
      EXPECT_EQ(f.EMszMod.Text, "felmondás");
      h::Click(f.MegseGomb);
    });
    EXPECT_TRUE(ui::headless::Messages().empty());
  }
  // The next sheet shown does not carry the last one's notice.
  JOGVISZrek.kilep = UresDatum;
  kit::Drive<TJVlapForm>([](TJVlapForm& f) {
    EXPECT_FALSE(f.LSzabadsag.Visible);
    h::Click(f.MegseGomb);
  });
}
