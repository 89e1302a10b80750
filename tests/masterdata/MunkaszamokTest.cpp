#include <gtest/gtest.h>

#include <cerrno>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/worknumbers/TMHSZrekLapForm.h"
#include "masterdata/worknumbers/TMSZHokoziMasForm.h"
#include "masterdata/worknumbers/TMUSZlapForm.h"
#include "masterdata/worknumbers/TMHSZreszlForm.h"
#include "masterdata/worknumbers/TMunkaSZform.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace h = ui::headless;
namespace os = platform::os;

namespace {

MSZAMOKtype Msz(const std::string& kod, const std::string& nev) {
  MSZAMOKalapertek();
  MSZAMOKtype m = MSZAMOKrek;
  m.kod = kod;
  m.nev = BalraIgazit(nev, 40);
  return m;
}

MSZHtype Sor(int32_t ssz, int32_t jvssz, const std::string& kod, double arany) {
  MSZHalapertek();
  MSZHtype m = MSZHrek;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.kod = kod;
  m.arany = arany;
  return m;
}

JVtype Jv(int32_t ssz, int32_t jvssz, const std::string& belep, const std::string& kilep, bool aktiv = true) {
  JOGVISZalapertek();
  JVtype j = JOGVISZrek;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.belep = belep;
  j.kilep = kilep;
  j.aktiv = aktiv;
  return j;
}

std::vector<std::string> Sorok(const std::string& utvonal) {
  std::vector<std::string> v;
  for (const MSZHtype& m : kit::ReadRecords<MSZHtype>(utvonal))
    v.push_back(std::to_string(m.ssz) + "/" + std::to_string(m.jvssz) + " " + m.kod + " " + AltalanosSzam(m.arany));
  return v;
}

std::vector<std::string> Naplo() {
  std::vector<std::string> t;
  if (HNfile.Path().empty() || !kit::Exists(HNfile.Path())) return t;
  for (const HNtype& r : kit::ReadRecords<HNtype>(HNfile.Path())) t.push_back(Levag(r.szoveg));
  return t;
}

class Munkaszamok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {Msz("M1", "Híd"), Msz("M2", "Út")});
    JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  }
};

}  // namespace

TEST_F(Munkaszamok, SortedListIsInHungarianNameOrder) {
  kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {Msz("Zoltai", "Z"), Msz("Érsek", "E"), Msz("Fekete", "F"),
                                                          Msz("Bakos", "B"), Msz("Ábel", "A")});
  std::vector<std::string> kodok;
  for (const std::string& s : MunkaszamLista(true)) kodok.push_back(Levag(s.substr(0, 8)));
  EXPECT_EQ(kodok, (std::vector<std::string>{"Ábel", "Bakos", "Érsek", "Fekete", "Zoltai"}));
  EXPECT_EQ(Levag(MunkaszamLista(false)[0].substr(0, 8)), "Zoltai");  // unticked: file order
}

TEST_F(Munkaszamok, TotalsOfASplitWindow) {
  struct Case {
    const char* name;
    std::vector<MSZHtype> sorok;
    const char* szoveg;
    bool rendben;
  } cases[] = {
      {"no lines", {}, "Megosztás összesen : 100 %", true},
      {"60 % and 40 %", {Sor(7, 1, "M1", 60), Sor(7, 1, "M2", 40)}, "Megosztás összesen : 100 %", true},
      {"the 40 % line deleted", {Sor(7, 1, "M1", 60)}, "Megosztás összesen : 60 %", false},
      {"a hundredth short", {Sor(7, 1, "M1", 60), Sor(7, 1, "M2", 39.99)}, "Megosztás összesen : 99,99 %", false},
      {"a hundredth over", {Sor(7, 1, "M1", 60), Sor(7, 1, "M2", 40.01)}, "Megosztás összesen : 100,01 %", false},
      {"three thirds", {Sor(7, 1, "M1", 33.33), Sor(7, 1, "M2", 33.33), Sor(7, 1, "M1", 33.34)},
       "Megosztás összesen : 100 %", true},
      {"another relationship's lines do not count", {Sor(7, 2, "M1", 50), Sor(8, 1, "M1", 50)},
       "Megosztás összesen : 100 %", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kit::WriteRecords<MSZHtype>(MSZHFajl(3), c.sorok);
    const auto e = MegosztasLista(MSZHFajl(3), 7, 1);
    EXPECT_EQ(MegosztasOsszegSzoveg(e.ossz), c.szoveg);
    EXPECT_EQ(MegosztasRendben(e.ossz), c.rendben);
  }
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {Sor(7, 1, "M1", 60)});
  EXPECT_EQ(MegosztasLista(MSZHFajl(3), 7, 1).sorok[0],
            "M1       " + BalraIgazit("Híd", 30) + " 60          [0]");
}

TEST_F(Munkaszamok, SplitWindowRefusesToCloseAndPresetsTheRest) {
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {Sor(7, 1, "M1", 60), Sor(7, 1, "M2", 40)});
  JOGVISZrek = Jv(7, 1, "2015.01.01", UresDatum);
  MSZHfile.Assign(MSZHFajl(3));
  kit::Drive<TMHSZreszlForm>([](TMHSZreszlForm& f) {
    h::Select(f.Lista, 1);
    h::Click(f.TorlesGomb);
    EXPECT_EQ(f.OsszesenLabel.Caption, "Megosztás összesen : 60 %");
    h::Click(f.BezarasGomb);
    EXPECT_TRUE(h::WasShown("Csak akkor léphet ki, ha 100% a megosztás, vagy nincs egy tétel sem!"));
    h::OnShow<TMHSZrekLapForm>([](TMHSZrekLapForm& lap) {
      EXPECT_EQ(lap.Earany.Text, "40");
      h::Fill(lap.Ekod, "M9");
      h::Click(lap.Earany);
      EXPECT_TRUE(h::WasShown("Adjon meg létező munkaszámot, vagy hagyja üresen!"));
      h::Fill(lap.Ekod, "M2");
      // A mistyped share is not silently ignored: the editor says why it stays open.
      h::Fill(lap.Earany, "12a");
      h::Click(lap.RogzitesGomb);
      EXPECT_TRUE(h::WasShown("A(z) \"Arány %\" mezőbe 0 és 100 közötti számot írjon!"));
      EXPECT_TRUE(lap.Showing());
      h::Fill(lap.Earany, "0");
      h::Click(lap.RogzitesGomb);
      EXPECT_TRUE(h::WasShown("A megosztás aránya nem lehet 0%!"));
      h::Fill(lap.Earany, "40");
      h::Click(lap.RogzitesGomb);
    });
    h::Click(f.HozzaadGomb);
    EXPECT_EQ(f.OsszesenLabel.Caption, "Megosztás összesen : 100 %");
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(Sorok(MSZHFajl(3)), (std::vector<std::string>{"7/1 M1 60", "7/1 M2 40"}));
}

TEST_F(Munkaszamok, CopyingAMonthReplacesTheTargetsLinesOfTheSameRelationship) {
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {Sor(7, 1, "M1", 60), Sor(7, 1, "M2", 40)});
  kit::WriteRecords<MSZHtype>(MSZHFajl(4), {Sor(7, 1, "M2", 100), Sor(9, 2, "M1", 100)});
  EXPECT_EQ(HonapMasolas(3, 4, false), 2);
  const auto egyszer = Sorok(MSZHFajl(4));
  EXPECT_EQ(egyszer, (std::vector<std::string>{"9/2 M1 100", "7/1 M1 60", "7/1 M2 40"}));
  EXPECT_EQ(HonapMasolas(3, 4, false), 2);
  EXPECT_EQ(Sorok(MSZHFajl(4)), egyszer);
  // A copy that fails while writing the target leaves the month as it was.
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {Sor(7, 1, "M1", 100)});
  os::FailNthCall(os::Op::Rename, 1, EIO);
  EXPECT_THROW(HonapMasolas(3, 4, false), IoError);
  os::ClearFaults();
  EXPECT_EQ(Sorok(MSZHFajl(4)), egyszer);
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {Sor(7, 1, "M1", 60), Sor(7, 1, "M2", 40)});
  // A month copied onto itself stays as it was.
  HonapMasolas(3, 3, false);
  EXPECT_EQ(Sorok(MSZHFajl(3)), (std::vector<std::string>{"7/1 M1 60", "7/1 M2 40"}));
}

TEST_F(Munkaszamok, CopyingFromThePreviousYearKeepsTheRelationship) {
  const std::string elozo = os::Join(CegUtvonal(), "2014");
  EXPECT_THROW(HonapMasolas(12, 1, true), IoError);  // no previous year's file
  EXPECT_EQ(Sorok(MSZHFajl(1)), std::vector<std::string>{});
  os::MakeDir(elozo);
  kit::WriteRecords<MSZHtype>(os::Join(elozo, "MSZH12.DTA"), {Sor(7, 2, "M1", 100), Sor(8, 1, "M2", 100)});
  const auto forras = kit::ReadBytes(os::Join(elozo, "MSZH12.DTA"));
  std::vector<int> haladas;
  EXPECT_EQ(HonapMasolas(12, 1, true, [&](int p) { haladas.push_back(p); }), 2);
  EXPECT_EQ(Sorok(MSZHFajl(1)), (std::vector<std::string>{"7/2 M1 100", "8/1 M2 100"}));
  EXPECT_EQ(haladas, (std::vector<int>{50, 100, 0}));
  EXPECT_EQ(kit::ReadBytes(os::Join(elozo, "MSZH12.DTA")), forras);
}

TEST_F(Munkaszamok, MonthlyListShowsTheRelationshipsInForce) {
  DOLGOZOKtype d;
  d.ssz = 7;
  d.vez_nev1 = "Kiss";
  d.ker_nev1 = "Anna";
  DOLGOZOKtype e = d;
  e.ssz = 8;
  e.vez_nev1 = "Nagy";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d, e});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {
                                          Jv(7, 1, "2015.01.01", "2015.02.28"),        // ended the month before
                                          Jv(7, 2, "2015.03.20", UresDatum),           // began in March
                                          Jv(8, 1, "2015.01.01", UresDatum, false),    // not active
                                          Jv(8, 2, "2015.01.01", "2015.03.05"),        // ends in March
                                          Jv(9, 1, "2015.01.01", UresDatum),           // employee missing
                                      });
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {Sor(8, 2, "M1", 50), Sor(8, 2, "M2", 50)});
  const auto l = HaviLista(3, EvFajl("JOGVISZ.DTA"), EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA"), MSZHFajl(3));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].jogviszonyPoz, 1);
  EXPECT_EQ(l[0].sor.substr(0, 38), "   7  2 Kiss Anna                     ");
  EXPECT_NE(l[0].sor.find(std::string(14, ' ') + "       [1]"), std::string::npos);
  EXPECT_NE(l[1].sor.find("2 felé bontva       [3]"), std::string::npos);
  EXPECT_EQ(l[2].sor.substr(0, 38), "   9  1 " + std::string(30, ' '));
}

TEST_F(Munkaszamok, MonthlyWindowOpensOnTheMonthBefore) {
  struct Case {
    const char* datum;
    int honap;
  } cases[] = {{"2015.01.15", 12}, {"2015.05.02", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.datum);
    MunkaDatum = c.datum;
    kit::Drive<THaviMSZform>([&](THaviMSZform& f) {
      EXPECT_EQ(f.Honap(), c.honap);
      h::Click(f.MegnyitasGomb);
      EXPECT_TRUE(h::WasShown("Válasszon ki egy dolgozót!"));
      h::Click(f.BezarasGomb);
    });
  }
}

TEST_F(Munkaszamok, WorkNumbersAreStoredChangedAndDeletedWithTheirLogEntries) {
  kit::Drive<TMunkaSZform>([](TMunkaSZform& f) {
    EXPECT_FALSE(f.KivalasztGomb.Enabled);
    EXPECT_EQ(f.TetelLabel.Caption, "0/2 tétel");
    h::OnShow<TMUSZlapForm>([](TMUSZlapForm& lap) {
      h::Fill(lap.Ekod, " A10 ");
      h::Fill(lap.Enev, "Alagút");
      h::Click(lap.RogzitesGomb);
    });
    h::Click(f.HozzaadGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 3);
    EXPECT_EQ(f.Lista.Items[0].substr(0, 16), "A10      Alagút ");  // sorted
    h::Select(f.Lista, 1);
    h::OnShow<TMUSZlapForm>([](TMUSZlapForm& lap) {
      EXPECT_EQ(lap.Ekod.Text, "M1");
      h::Fill(lap.Enev, "Híd 2");
      h::Click(lap.RogzitesGomb);
    });
    h::Click(f.ModositGomb);
    h::Select(f.Lista, 2);
    h::QueueYes();
    h::Click(f.TorlesGomb);
    h::Click(f.BezarasGomb);
  });
  const auto m = kit::ReadRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"));
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].kod, "M1");
  EXPECT_EQ(m[0].nev, BalraIgazit("Híd 2", 40));
  EXPECT_EQ(m[1].kod, "A10");
  EXPECT_EQ(MunkaszamNevKeres("A10"), BalraIgazit("Alagút", 40));
  EXPECT_EQ(Naplo(), (std::vector<std::string>{"Munkaszám felvitele: A10", "Munkaszám módosítása: M1",
                                               "Munkaszám törlése: M2"}));
}

TEST_F(Munkaszamok, MonthlyWindowOpensTheChosenRelationshipAfterTheFileChanged) {
  DOLGOZOKtype d;
  d.ssz = 7;
  d.vez_nev1 = "Kiss";
  d.ker_nev1 = "Anna";
  DOLGOZOKtype e = d;
  e.ssz = 8;
  e.vez_nev1 = "Nagy";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d, e});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(7, 1, "2015.01.01", UresDatum), Jv(8, 1, "2015.01.01", UresDatum)});
  MunkaDatum = "2015.04.10";
  kit::Drive<THaviMSZform>([&](THaviMSZform& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    h::Select(f.Lista, 1);
    // Another workstation rewrote the file with Nagy Anna first: her split opens, not Kiss Anna's.
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(8, 1, "2015.01.01", UresDatum), Jv(7, 1, "2015.01.01", UresDatum)});
    h::OnShow<TMHSZreszlForm>([](TMHSZreszlForm& r) {
      EXPECT_EQ(r.Caption, "Részletes havi adatok: Március, Nagy Anna");
      r.Close();
    });
    h::Click(f.MegnyitasGomb);
    // A relationship deleted meanwhile opens nothing and is told.
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(7, 1, "2015.01.01", UresDatum)});
    h::Select(f.Lista, 1);
    h::Click(f.MegnyitasGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"A kijelölt jogviszony időközben törlődött a listából.\n\n8 1 Nagy Anna"});
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

// A code wider than the list's four characters runs on: employee 12345's line opens his own split.
TEST_F(Munkaszamok, MonthlyWindowOpensAnEmployeeCodeOfFiveDigits) {
  DOLGOZOKtype d;
  d.ssz = 1234;
  d.vez_nev1 = "Kiss";
  d.ker_nev1 = "Anna";
  DOLGOZOKtype e = d;
  e.ssz = 12345;
  e.vez_nev1 = "Nagy";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d, e});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(1234, 5, "2015.01.01", UresDatum), Jv(12345, 1, "2015.01.01", UresDatum)});
  MunkaDatum = "2015.04.10";
  kit::Drive<THaviMSZform>([&](THaviMSZform& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    h::Select(f.Lista, 1);
    ASSERT_EQ(f.Lista.Items[1].substr(0, 9), "12345  1 ");
    h::OnShow<TMHSZreszlForm>([](TMHSZreszlForm& r) {
      EXPECT_EQ(r.Caption, "Részletes havi adatok: Március, Nagy Anna");
      r.Close();
    });
    h::Click(f.MegnyitasGomb);
    EXPECT_TRUE(h::Messages().empty());
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Munkaszamok, DeletingAWorkNumberAfterTheFileChangedDeletesTheChosenOne) {
  kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {Msz("A1", "Alagút"), Msz("B2", "Híd")});
  kit::Drive<TMunkaSZform>([](TMunkaSZform& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    h::Select(f.Lista, 1);  // "B2", record 1
    // Another workstation put a new work number first: record 1 is now "A1".
    kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {Msz("C3", "Gát"), Msz("A1", "Alagút"), Msz("B2", "Híd")});
    h::QueueYes();
    h::Click(f.TorlesGomb);
    EXPECT_TRUE(h::Messages().empty());
    // One deleted meanwhile is told and not replaced by its neighbour.
    kit::WriteRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"), {Msz("C3", "Gát")});
    h::Select(f.Lista, 0);
    h::Click(f.ModositGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"A kijelölt munkaszám időközben törlődött a listából.\n\nA1 Alagút"});
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    h::Click(f.BezarasGomb);
  });
  const auto m = kit::ReadRecords<MSZAMOKtype>(EvFajl("MSZAMOK.DTA"));
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].kod, "C3");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Munkaszamok, OpeningARelationshipAndCopyingThroughTheMonthlyWindow) {
  DOLGOZOKtype d;
  d.ssz = 7;
  d.vez_nev1 = "Kiss";
  d.ker_nev1 = "Anna";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jv(7, 1, "2015.01.01", UresDatum)});
  kit::WriteRecords<MSZHtype>(MSZHFajl(3), {Sor(7, 1, "M1", 100)});
  MunkaDatum = "2015.04.10";
  kit::Drive<THaviMSZform>([](THaviMSZform& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 1);
    h::Select(f.Lista, 0);
    h::OnShow<TMHSZreszlForm>([](TMHSZreszlForm& r) {
      EXPECT_EQ(r.Caption, "Részletes havi adatok: Március, Kiss Anna");
      h::Select(r.Lista, 0);
      h::OnShow<TMHSZrekLapForm>([](TMHSZrekLapForm& lap) {
        EXPECT_EQ(lap.Ehonap.Text, "3");
        h::Fill(lap.Earany, "60");
        h::Click(lap.RogzitesGomb);
      });
      h::Click(r.ModositasGomb);
      h::OnShow<TMHSZrekLapForm>([](TMHSZrekLapForm& lap) {
        h::Fill(lap.Ekod, "M2");
        h::Click(lap.RogzitesGomb);
      });
      h::Click(r.HozzaadGomb);
      h::Click(r.BezarasGomb);
    });
    h::Click(f.MegnyitasGomb);
    EXPECT_NE(f.Lista.Items[0].find("2 felé bontva"), std::string::npos);
    h::Select(f.HonapCombo, 4);
    EXPECT_EQ(f.Lista.Items[0].find("felé bontva"), std::string::npos);
    h::OnShow<TMSZHokoziMasForm>([](TMSZHokoziMasForm& m) {
      EXPECT_EQ(m.ForrasCombo.ItemIndex, 3);
      EXPECT_EQ(m.CelCombo.ItemIndex, 4);
      h::QueueYes();
      h::Click(m.RogzitesGomb);
      EXPECT_TRUE(h::WasShown("A másolás megtörtént (2 tétel)."));
      EXPECT_EQ(m.Folyamat.Position, 0);
      h::Check(m.CBelozoEv, true);
      EXPECT_EQ(m.ForrasCombo.ItemIndex, 12);
      EXPECT_FALSE(m.ForrasCombo.Enabled);
      h::Click(m.MegseGomb);
    });
    h::Click(f.MasolasGomb);
    EXPECT_NE(f.Lista.Items[0].find("2 felé bontva"), std::string::npos);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Biztosan másolhatom?"));
  EXPECT_EQ(Sorok(MSZHFajl(4)), (std::vector<std::string>{"7/1 M1 60", "7/1 M2 40"}));
  EXPECT_TRUE(kit::AllAnswered());
}
