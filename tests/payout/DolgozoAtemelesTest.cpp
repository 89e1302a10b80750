#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "ui/Messages.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/otheremployers/TFelbukkano.h"
#include "payout/employees/DolgozoAtemeles.h"
#include "payout/employees/DolgozoFelvevo.h"
#include "payout/employees/TDListaImportForm.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& nev, const std::string& adoazon) {
  DOLGOZOKalapertek();
  DOLGOZOKtype d = DOLGOZOKrek;
  d.ssz = ssz;
  d.vez_nev1 = nev;
  d.ker_nev1 = "Anna";
  d.adoazon = adoazon;
  d.szulido = "1980.01.02";
  return d;
}

JVtype Jogviszony(int32_t ssz, int32_t jvssz) {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.azon = "0-20-140101-001";
  j.jelleg = 1;
  j.belep = "2014.01.01";
  j.kilep = "2014.12.31";
  j.aktiv = false;
  return j;
}

template <class R>
R Kodu(int32_t ssz) {
  R r;
  r.ssz = ssz;
  return r;
}

JRtype Berelem(int32_t ssz, int32_t jvssz, const std::string& kod) {
  JRtype r;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.kod = kod;
  return r;
}

class Atemeles : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany("CEG1");
    PELTArek.cegkod = 1;
    BelepesAllapot = 5;
    MunkaDatum = "2015.03.01";
    forras = ForrasEvUtvonal("CEG2");
    std::filesystem::create_directories(platform::Cp1250ToUtf8(forras));
    // Source company: employees 1 (two relationships), 2, 3 (no relationship), 4 (the tax id the
    // current company already has).
    kit::WriteRecords<DOLGOZOKtype>(forras + "/DOLGOZOK.DTA",
                                    {Dolgozo(1, "Első", "8111111111"), Dolgozo(2, "Második", "8222222222"),
                                     Dolgozo(3, "Harmadik", "8333333333"), Dolgozo(4, "Negyedik", "8444444444")});
    kit::WriteRecords<JVtype>(forras + "/JOGVISZ.DTA",
                              {Jogviszony(1, 2), Jogviszony(1, 5), Jogviszony(2, 1), Jogviszony(4, 1)});
    JVMtype m;
    m.ssz = 1;
    m.jvssz = 2;
    m.JVMssz = 1;
    m.JVMkezd = m.JVMvege = kUresDatum;
    m.FEOR = "2511";
    m.munkakor = "Programozó";
    kit::WriteRecords<JVMtype>(forras + "/JOGVMUNK.DTA", {m});
    kit::WriteRecords<JRtype>(forras + "/BERTABLA.DTA",
                              {Berelem(1, 2, "1101    "), Berelem(1, 5, "1201    "), Berelem(2, 1, "1101    ")});
    kit::WriteRecords<JRtype>(forras + "/BERTILTO.DTA", {Berelem(1, 2, "9001    ")});
    kit::WriteRecords<DBtype>(forras + "/DOLGBANK.DTA", {Kodu<DBtype>(1), Kodu<DBtype>(2), Kodu<DBtype>(2)});
    kit::WriteRecords<DOLGSZABtype>(forras + "/DOLGSZAB.DTA", {Kodu<DOLGSZABtype>(1)});
    kit::WriteRecords<NYPtype>(forras + "/DOLGNYP.DTA", {Kodu<NYPtype>(2)});
    kit::WriteRecords<EGPtype>(forras + "/DOLGEGP.DTA", {Kodu<EGPtype>(1)});
    TKtype tk;
    tk.ssz = 1;
    tk.hatsz = "V-1";
    kit::WriteRecords<TKtype>(WFajl("CEG2/TARTASIKOT.DTA"), {tk});
    // A garnishment in the source's year folder is not where garnishments live.
    tk.hatsz = "ROSSZ";
    kit::WriteRecords<TKtype>(forras + "/TARTASIKOT.DTA", {tk});

    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Meglévő", "8444444444")});
    SSZCONFtype sz;
    sz.kovetkezo = 10;
    kit::WriteRecords<SSZCONFtype>(EvFajl("SSZCONF.DTA"), {sz});
  }
  std::vector<AtemelesTetel> Kijeloltek(std::initializer_list<int32_t> kodok) {
    std::vector<AtemelesTetel> v;
    const auto lista = AtemelesLista(forras);
    for (const auto& t : *lista)
      for (int32_t k : kodok)
        if (t.ssz == k) v.push_back(t);
    return v;
  }
  std::string forras;
  std::vector<std::string> uzenetek;
};

}  // namespace

TEST_F(Atemeles, ListShowsEachEmployeeWithARelationshipOnceWithItsFirstRelationship) {
  const auto lista = AtemelesLista(forras);
  ASSERT_TRUE(lista);
  ASSERT_EQ(lista->size(), 3u);  // employee 3 has no relationship
  EXPECT_EQ((*lista)[0].ssz, 1);
  EXPECT_EQ((*lista)[0].jvssz, 2);
  EXPECT_EQ((*lista)[0].sor,
            "   1   2 8111111111   Első Anna                      1980.01.02 2511     Programozó");
  EXPECT_EQ((*lista)[1].sor.substr(0, 8), "   2   1");
  EXPECT_FALSE(AtemelesLista(ForrasEvUtvonal("NINCS")));
  // A source year that cannot be looked at is no year missing.
  kit::LookFails nincsValasz(forras + "/DOLGOZOK.DTA");
  EXPECT_THROW(AtemelesLista(forras), IoError);
}

TEST_F(Atemeles, TickedEmployeesGetConsecutiveCountedCodesAndTheirRecords) {
  ::Atemeles("CEG2", Kijeloltek({1, 4, 2}), {true, true, "2015.02.01"},
             [this](const std::string& s) { uzenetek.push_back(s); });

  // The tax id the company already has skips that employee only.
  EXPECT_EQ(uzenetek, std::vector<std::string>{"Már létezik ez az adóazonosító a listában (8444444444)!"});
  const auto dolgozok = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  ASSERT_EQ(dolgozok.size(), 3u);
  EXPECT_EQ(dolgozok[1].ssz, 10);
  EXPECT_EQ(dolgozok[1].adoazon, "8111111111");
  EXPECT_EQ(dolgozok[2].ssz, 11);
  EXPECT_EQ(dolgozok[2].adoazon, "8222222222");
  EXPECT_EQ(kit::ReadRecords<SSZCONFtype>(EvFajl("SSZCONF.DTA"))[0].kovetkezo, 12);

  const auto jv = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  ASSERT_EQ(jv.size(), 2u);  // only the listed (first) relationship
  EXPECT_EQ(jv[0].ssz, 10);
  EXPECT_EQ(jv[0].jvssz, 1);
  EXPECT_TRUE(jv[0].aktiv);
  EXPECT_EQ(jv[0].azon, "0-00-000000-000");
  EXPECT_EQ(jv[0].belep, "2015.02.01");
  EXPECT_EQ(jv[0].kilep, kUresDatum);
  EXPECT_EQ(jv[0].jelleg, 1);

  const auto bt = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
  ASSERT_EQ(bt.size(), 2u);
  EXPECT_EQ(bt[0].ssz, 10);
  EXPECT_EQ(bt[0].jvssz, 1);
  EXPECT_EQ(bt[0].kod, "1101    ");
  EXPECT_EQ(bt[1].ssz, 11);
  ASSERT_EQ(kit::ReadRecords<JRtype>(EvFajl("BERTILTO.DTA")).size(), 1u);

  EXPECT_EQ(kit::ReadRecords<DBtype>(EvFajl("DOLGBANK.DTA")).size(), 3u);
  const auto szab = kit::ReadRecords<DOLGSZABtype>(EvFajl("DOLGSZAB.DTA"));
  ASSERT_EQ(szab.size(), 1u);
  EXPECT_EQ(szab[0].ssz, 10);
  ASSERT_EQ(kit::ReadRecords<NYPtype>(EvFajl("DOLGNYP.DTA")).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<NYPtype>(EvFajl("DOLGNYP.DTA"))[0].ssz, 11);
  EXPECT_EQ(kit::ReadRecords<EGPtype>(EvFajl("DOLGEGP.DTA"))[0].ssz, 10);
  // Garnishments come from the source company folder and go to the current company folder.
  const auto tk = kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"));
  ASSERT_EQ(tk.size(), 1u);
  EXPECT_EQ(tk[0].ssz, 10);
  EXPECT_EQ(tk[0].hatsz.substr(0, 3), "V-1");
}

// Every tax id of the company is found wherever its employee lies in the file and however it is
// padded, and so is one the batch added; an empty one never counts as taken.
TEST_F(Atemeles, ABatchKnowsEveryTaxIdOfTheCompanyAndTheOnesItAdded) {
  kit::WriteRecords<DOLGOZOKtype>(
      EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "A", "8555555555"), Dolgozo(2, "B", " 811111111"),
                               Dolgozo(3, "C", ""), Dolgozo(4, "D", "8999999999"), Dolgozo(5, "E", "8333333333"),
                               Dolgozo(6, "F", "8111111111"), Dolgozo(7, "G", "8000000000")});
  DolgozoFelvevo felvevo;
  for (const char* van : {"8555555555", "8111111111", "8999999999", "8333333333", "8000000000", " 8333333333 "})
    EXPECT_TRUE(felvevo.VanAdoazon(van)) << van;
  EXPECT_TRUE(felvevo.VanAdoazon("811111111"));  // stored with a blank before it
  for (const char* nincs : {"", "  ", "8222222222", "9999999999", "0000000000", "81111111"})
    EXPECT_FALSE(felvevo.VanAdoazon(nincs)) << '"' << nincs << '"';
  DOLGOZOKtype uj = Dolgozo(0, "Új", "8222222222 ");
  int32_t szamlalo = 10;
  EXPECT_EQ(felvevo.Foglal(uj, szamlalo), 10);
  EXPECT_TRUE(felvevo.VanAdoazon("8222222222"));
}

TEST_F(Atemeles, WithoutTheRelationshipWageItemsKeepTheSourceRelationshipNumber) {
  ::Atemeles("CEG2", Kijeloltek({1}), {false, true, "2015.02.01"}, [](const std::string&) {});
  EXPECT_TRUE(kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).empty());
  const auto bt = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
  ASSERT_EQ(bt.size(), 1u);
  EXPECT_EQ(bt[0].ssz, 10);
  EXPECT_EQ(bt[0].jvssz, 2);
  // Without the wage table option nothing of it is copied.
  ::Atemeles("CEG2", Kijeloltek({2}), {false, false, ""}, [](const std::string&) {});
  EXPECT_EQ(kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA")).size(), 1u);
}

TEST_F(Atemeles, ACodeAboveTheCounterInTheFilesIsNeverHandedOutAgain) {
  // A counter left behind (an import that did not count) still gives a free code.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(40, "Meglévő", "8999999999")});
  ::Atemeles("CEG2", Kijeloltek({2}), {true, true, "2015.02.01"}, [](const std::string&) {});
  EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"))[1].ssz, 41);
  EXPECT_EQ(kit::ReadRecords<SSZCONFtype>(EvFajl("SSZCONF.DTA"))[0].kovetkezo, 42);
}

// Of a code the source holds twice the first employee and relationship are taken; a relationship
// the company already has under the code handed out keeps the new one's number above it.
TEST_F(Atemeles, TheFirstRecordOfACodeIsTakenAndANewRelationshipGoesAboveOnesUnderItsCode) {
  kit::WriteRecords<DOLGOZOKtype>(forras + "/DOLGOZOK.DTA",
                                  {Dolgozo(2, "Második", "8222222222"), Dolgozo(2, "Kettes", "8222222229")});
  JVtype masodik = Jogviszony(2, 1);
  masodik.jelleg = 7;
  kit::WriteRecords<JVtype>(forras + "/JOGVISZ.DTA", {Jogviszony(2, 1), masodik});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(10, 3)});  // a relationship left under code 10
  ::Atemeles("CEG2", {{"", 2, 1}}, {true, true, "2015.02.01"}, [](const std::string&) {});
  const auto dolgozok = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  ASSERT_EQ(dolgozok.size(), 2u);
  EXPECT_EQ(dolgozok[1].ssz, 10);
  EXPECT_EQ(dolgozok[1].vez_nev1, "Második");
  const auto jv = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
  ASSERT_EQ(jv.size(), 2u);
  EXPECT_EQ(jv[1].ssz, 10);
  EXPECT_EQ(jv[1].jvssz, 4);
  EXPECT_EQ(jv[1].jelleg, 1);
}

TEST_F(Atemeles, OnlyCompaniesTheOperatorMayEnterAreOfferedAsSource) {
  auto ceg = [](int32_t kod, const std::string& konyvt) {
    PELTAtype c;
    c.cegkod = kod;
    c.nev = "Cég " + konyvt;
    c.konyvt = konyvt;
    return c;
  };
  kit::WriteRecords<PELTAtype>(WFajl("SVX5_CEGEK.DTA"),
                               {ceg(1, "CEG1"), ceg(2, "CEG2"), ceg(3, "TILOS"), ceg(4, "../KINT")});
  JogTarolas(5, 3, 0, false);
  std::vector<std::string> konyvtarak;
  for (const auto& c : AtemelesForrasCegek()) konyvtarak.push_back(c.konyvt);
  EXPECT_EQ(konyvtarak, std::vector<std::string>{"CEG2"});
}

TEST_F(Atemeles, WindowTakesTheTickedEmployeesOfTheChosenCompany) {
  PELTAtype c2;
  c2.cegkod = 2;
  c2.nev = "Forrás Kft.";
  c2.konyvt = "CEG2";
  kit::Drive<TDListaImportForm>([this](TDListaImportForm& f) {
    EXPECT_EQ(f.Eutv.Text, EvUtvonal());
    EXPECT_EQ(f.EDatum.Text, "2015.03.01");
    // The own company: refused.
    h::QueueYes();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("Önmagával nem fűzhet össze egy anyagot!"));
  });
  EXPECT_EQ(h::PendingAnswers(), 1u);
  h::Reset();
  // No other company in the register: nothing to choose from.
  kit::Drive<TDListaImportForm>([](TDListaImportForm& f) {
    h::Click(f.TallozasGomb);
    EXPECT_TRUE(h::WasShown("Nincs olyan másik cég, amelyhez hozzáfér."));
  });
  h::Reset();
  kit::WriteRecords<PELTAtype>(WFajl("SVX5_CEGEK.DTA"), {c2});
  kit::Drive<TDListaImportForm>([this](TDListaImportForm& f) {
    h::OnShow<TFelbukkano>([](TFelbukkano& v) {
      ASSERT_EQ(v.ListBox1.Items.Count(), 1);
      h::Select(v.ListBox1, 0);
      h::Click(v.KivalasztGomb);
    });
    h::Click(f.TallozasGomb);
    EXPECT_EQ(f.Eutv.Text, forras);
    h::Click(f.ListaOlvGomb);
    EXPECT_EQ(f.Label2.Caption, "3 dolgozó");
    h::Click(f.SenkitGomb);
    ui::headless::ClickCheck(f.DLista, 1);
    h::Check(f.CBjogvisz, false);
    h::Check(f.CBjogvisz, true);
    EXPECT_TRUE(h::WasShownContaining("A jogviszonyokat átveszem"));
    // An impossible entry date is refused before anything is copied; the window stays.
    h::Fill(f.EDatum, "20151345");
    h::Click(f.RogzitesGomb);  // the date field is not let go
    EXPECT_TRUE(h::WasShownContaining("mezőben hibás a dátum: \"2015.13.45\" (éééé.hh.nn)"));
    EXPECT_TRUE(f.Showing());
    h::Fill(f.EDatum, "20150301");
    h::QueueYes();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(kit::AskedWithNemUnderEnter("Egészen biztosan hozzáfűzhetem"));
    EXPECT_FALSE(f.Showing());
  });
  EXPECT_TRUE(kit::AllAnswered());
  const auto dolgozok = kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  ASSERT_EQ(dolgozok.size(), 2u);
  EXPECT_EQ(dolgozok[1].adoazon, "8222222222");
  EXPECT_EQ(kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"))[0].belep, "2015.03.01");
}

// A size that cannot be read is no empty file: the records taken would land on the first ones.
TEST_F(Atemeles, AFailedSizeQueryStopsTheTakeOverWithNothingChanged) {
  const auto tetelek = Kijeloltek({1, 2});
  const kit::FolderSnapshot elotte = kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK"});
  const std::string dolgozok = EvFajl("DOLGOZOK.DTA");
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Stat && ut == dolgozok ? EIO : 0;
  });
  try {
    ::Atemeles("CEG2", tetelek, {true, true, "2015.02.01"}, [](const std::string&) {});
    ADD_FAILURE() << "the take-over went on";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("I/O error 100", 0), 0u) << e.what();
    EXPECT_EQ(e.Path(), dolgozok);
  }
  platform::os::ClearFaults();
  FuggoValtozasBefejezese(CegUtvonal());
  EXPECT_EQ(kit::SnapshotDifference(kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK"}), elotte), "");
}

// A take-over that is done stays done when its log lines cannot be written: the operator reads
// that the change took effect and only its log entry is missing, with the log file and the
// error, and no read error for a write.
TEST_F(Atemeles, ALogLineThatCannotBeWrittenLeavesTheTakeOverDoneAndSaysSo) {
  const std::string hn = WFajl("HN201503.dta");
  kit::WriteText(hn, "");
  // Every entry opens the month's log, then appends to it: the append's open fails.
  int nyitas = 0;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Open && ut == hn && ++nyitas % 2 == 0 ? EIO : 0;
  });
  EXPECT_NO_THROW(::Atemeles("CEG2", Kijeloltek({1, 2}), {true, true, "2015.02.01"}, [](const std::string&) {}));
  platform::os::ClearFaults();
  EXPECT_EQ(kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")).size(), 3u);
  EXPECT_EQ(kit::FileLength(hn), 0);
  const auto uzenetek = ui::headless::Messages();
  ASSERT_EQ(uzenetek.size(), 1u);
  EXPECT_EQ(uzenetek[0].rfind("A változás megtörtént, csak a használati naplóba nem sikerült beírni a bejegyzését (", 0),
            0u) << uzenetek[0];
  EXPECT_NE(uzenetek[0].find("Az írás nem sikerült. \"" + hn + "\""), std::string::npos) << uzenetek[0];
  EXPECT_EQ(uzenetek[0].find("Olvasási hiba"), std::string::npos) << uzenetek[0];
}

// The takeover is one change of the company: whichever call fails or write tears, the next
// opening finds the company as before (and the retry is not refused for a tax identifier it
// half took) or with the employees whole.
TEST_F(Atemeles, TakeOverFaultSweep) {
  const auto tetelek = Kijeloltek({1, 2});
  kit::FaultSweep s{"take-over", {CegUtvonal()}, {"SALVIX.LCK"},
                    [&] { ::Atemeles("CEG2", tetelek, {true, true, "2015.02.01"}, [](const std::string&) {}); },
                    [] { FuggoValtozasBefejezese(CegUtvonal()); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 10);
}
