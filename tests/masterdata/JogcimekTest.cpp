#include <gtest/gtest.h>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/dialogs/TValasztoForm.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "masterdata/wageitems/JogcimRendezes.h"
#include "masterdata/wageitems/TJRform.h"
#include "masterdata/wageitems/TJRlapForm.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

JRtype Jr(const std::string& kod, const std::string& nev, double erteke = 0, JogcimTulajdonos t = {}) {
  JRalapertek();
  JRtype r = JRrek;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = nev;
  r.erteke = erteke;
  r.ssz = t.ssz;
  r.jvssz = t.jvssz;
  r.JVMssz = t.JVMssz;
  return r;
}

std::vector<std::string> Kodok(const std::string& ut) {
  std::vector<std::string> v;
  for (const JRtype& r : kit::ReadRecords<JRtype>(ut)) v.push_back(r.kod);
  return v;
}

std::vector<std::string> Sorok(const ui::ListBox& l) { return l.Items.Lines(); }

class Jogcimek : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    JOGVISZalapertek();
    JOGVMUNKalapertek();
    DOLGOZOKalapertek();
  }
  std::string Kozponti() { return WFajl("JOGC" + AdatEv + ".DTA"); }
  std::string Ceges() { return EvFajl("JOGC" + AdatEv + ".DTA"); }
  std::string Bertabla() { return EvFajl("BERTABLA.DTA"); }
  // Opens the list of mode `melyiket` and runs `script` in it.
  void Lista(int melyiket, std::function<void(TJRform&)> script) {
    auto& f = ui::Ablak<TJRform>();
    f.melyiket = melyiket;
    f.ok = true;
    kit::Drive<TJRform>(std::move(script));
  }
};

}  // namespace

TEST_F(Jogcimek, ListLinesHeadingsAndEffects) {
  JRtype fej = Jr("1000", "\\Alapbérek");
  JRtype alap = Jr("1101", "Alapbér", 150000);
  alap.noveli = true;
  JRtype kedv = Jr("43011", "Szocho kedvezmény", 12.5);
  kedv.foglalk = true;
  kedv.egyseg = 1;
  JRtype levon = Jr("8503", "Letiltás");
  EXPECT_EQ(JogcimListaSor(fej, 0), "1000     Alapbérek" + std::string(50, ' ') + "   [0]");
  EXPECT_EQ(JogcimListaSor(alap, 1), "1101     Alapbér" + std::string(43, ' ') + " 150'000,00 Ft     Növeli" +
                                         std::string(14, ' ') + "   [1]");
  EXPECT_EQ(JogcimHatas(kedv), "Szocho kedvezmény   ");
  kedv.kod = "5000    ";
  EXPECT_EQ(JogcimHatas(kedv), "Foglalkoztató fizeti");
  EXPECT_EQ(JogcimHatas(levon), "Dolgozótól vonom");

  kit::WriteRecords<JRtype>(Ceges(), {fej, alap});
  Lista(1, [](TJRform& l) {
    EXPECT_EQ(l.Caption, "Céges alap jogcímek kezelése");
    ASSERT_EQ(l.Lista.Items.Count(), 2);
    EXPECT_TRUE(l.Lista.GetMarked(0));
    EXPECT_FALSE(l.Lista.GetMarked(1));
    EXPECT_FALSE(l.Lista2.Visible);
    EXPECT_FALSE(l.KivalasztGomb.Enabled);
    EXPECT_EQ(l.TetelLabel.Caption, "0/2 tétel");
    h::Click(l.MegseGomb);
  });
}

TEST_F(Jogcimek, FilesAndCaptionsOfTheModes) {
  struct Eset {
    int melyiket;
    std::string fajl;
    std::string cim;
  } esetek[] = {
      {0, Kozponti(), "Központi (alap) jogcímek kezelése"},
      {3, WFajl("BT012015.DTA"), "Munkaviszony alapbeállítások BT012015.DTA"},
      {36, WFajl("BT342015.DTA"), "Megbízásos EKHO BT342015.DTA"},
      {40, WFajl("BT002015.DTA"), ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.melyiket);
    EXPECT_EQ(JogcimFajl(e.melyiket), e.fajl);
    EXPECT_EQ(JogcimAblakCim(e.melyiket), e.cim);
  }
}

TEST_F(Jogcimek, NewItemIsPaddedAndKeepsTheDefaults) {
  Lista(0, [](TJRform& l) {
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      EXPECT_TRUE(e.Ekod.Enabled);
      EXPECT_TRUE(e.CBalapjc.Enabled);  // only the central catalogue
      EXPECT_FALSE(e.EIdegen.Visible);
      h::Fill(e.Ekod, "ab12");
      h::Fill(e.ENev, "Alapbér");
      h::Fill(e.Eerteke, "1234,5");
      h::Click(e.RogzitesGomb);
    });
    EXPECT_EQ(l.TetelLabel.Caption, "0/0 tétel");
    h::Click(l.HozzaadGomb);
    ASSERT_EQ(l.Lista.Items.Count(), 1);
    // The new item is the selected line, and the counter says so.
    EXPECT_EQ(l.Lista.ItemIndex, 0);
    EXPECT_EQ(l.TetelLabel.Caption, "1/1 tétel");
    h::Click(l.MegseGomb);
  });
  auto v = kit::ReadRecords<JRtype>(Kozponti());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].kod, "AB12    ");
  EXPECT_EQ(v[0].nev, "Alapbér" + std::string(43, ' '));
  EXPECT_DOUBLE_EQ(v[0].erteke, 1234.5);
  EXPECT_DOUBLE_EQ(v[0].szorzo, 1);
  EXPECT_EQ(v[0].idkezd, "    .  .  ");
  EXPECT_EQ(v[0].idvege, "    .  .  ");
  EXPECT_EQ(v[0].devtip, "HUF");
  EXPECT_EQ(v[0].ktsgtip, 0);
  EXPECT_TRUE(kit::AllAnswered());
  auto naplo = kit::ReadRecords<HNtype>(HNfile.Path());
  ASSERT_FALSE(naplo.empty());
  EXPECT_EQ(naplo.back().szoveg.substr(0, 24), "Jogcím felvitele: AB12  ");
}


TEST_F(Jogcimek, OldCostKindIsCorrectedAndNumbersUseTheDecimalComma) {
  JRtype r = Jr("1250", "Költségtérítés", 10.25);
  r.ktsgtip = 5;
  kit::WriteRecords<JRtype>(Ceges(), {r});
  Lista(1, [](TJRform& l) {
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      EXPECT_TRUE(h::WasShownContaining("Korrigáltam."));
      EXPECT_EQ(e.CBktsgtip.Current(), "Tételes költség került alkalmazásra");
      EXPECT_FALSE(e.Ekod.Enabled);
      EXPECT_TRUE(e.EIdegen.Visible);
      EXPECT_EQ(e.Eerteke.Text, "10,25");
      h::Click(e.RogzitesGomb);
    });
    h::Select(l.Lista, 0);
    h::Click(l.ModositGomb);
    h::Click(l.MegseGomb);
  });
  EXPECT_EQ(kit::ReadRecords<JRtype>(Ceges())[0].ktsgtip, 3);
  EXPECT_DOUBLE_EQ(kit::ReadRecords<JRtype>(Ceges())[0].erteke, 10.25);
}

TEST_F(Jogcimek, ExistingCodeIsRefusedWhenLeftAndWhenStored) {
  kit::WriteRecords<JRtype>(Ceges(), {Jr("1101", "Alapbér", 100)});
  const auto elotte = kit::ReadBytes(Ceges());
  Lista(1, [](TJRform& l) {
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      h::Fill(e.Ekod, "1101");
      h::Fill(e.ENev, "Másik");
      EXPECT_TRUE(h::WasShown("Már létezik ez a jogcímkód a listában!"));
      EXPECT_EQ(e.Ekod.Text, "");
      EXPECT_EQ(e.ENev.Text, "Másik");  // what was typed stays
      // Storing the code anyway: nothing is written and the editor keeps the input.
      e.Ekod.Text = "1101";
      h::Click(e.RogzitesGomb);
      EXPECT_TRUE(e.Showing());
      EXPECT_EQ(e.ENev.Text, "Másik");
      EXPECT_FALSE(e.valtozott);
      h::Click(e.MegseGomb);
    });
    h::Click(l.HozzaadGomb);
    h::Click(l.MegseGomb);
  });
  EXPECT_EQ(kit::ReadBytes(Ceges()), elotte);
}

// A company's allowance item is stored only on a code whose first four digits are a row of the
// return's allowance table: "4499" and "44990" would be granted by no payroll and carried by no
// return; a sub-code of a row ("44071") and any other code are stored.
TEST_F(Jogcimek, AnAllowanceCodeWithoutARowOfTheReturnsTableIsRefused) {
  SzochoKedvezmenyKodjai = [] { return std::vector<int>{4401, 4407}; };
  struct Eset {
    const char* kod;
    const char* nev;
    bool rogzitve;
  } const esetek[] = {
      {"4499", "Saját kedvezmény", false},
      {"44990", "Saját kedvezmény", false},
      {"44", "Saját kedvezmény", false},
      {"44071", "Pályakezdő (saját)", true},
      {"4401", "Szakképzetlen", true},
      {"4499", "\\Kedvezmények", true},  // a heading values nothing
      {"1101", "Alapbér", true},
  };
  for (const Eset& c : esetek) {
    SCOPED_TRACE(c.kod);
    kit::WriteRecords<JRtype>(Ceges(), {});
    h::Reset();
    Lista(1, [&c](TJRform& l) {
      h::OnShow<TJRlapForm>([&c](TJRlapForm& e) {
        h::Fill(e.Ekod, c.kod);
        h::Fill(e.ENev, c.nev);
        h::Fill(e.Eerteke, "27");
        h::Click(e.RogzitesGomb);
        if (e.Showing()) h::Click(e.MegseGomb);
      });
      h::Click(l.HozzaadGomb);
      h::Click(l.MegseGomb);
    });
    EXPECT_EQ(kit::ReadRecords<JRtype>(Ceges()).size(), c.rogzitve ? 1u : 0u);
    EXPECT_EQ(h::WasShown("A(z) " + std::string(c.kod) +
                          " szocho kedvezmény kódnak nincs sora a bevallás kedvezménytáblájában, ilyen jogcímet nem "
                          "rögzíthet! Érvényes kódok (az első négy jegy): 4401, 4407."),
              !c.rogzitve);
  }
  SzochoKedvezmenyKodjai = nullptr;
}

TEST_F(Jogcimek, CompanyItemStartsFromTheCentralOne) {
  JRtype k = Jr("1190", "Jubileumi jutalom", 50000);
  k.noveli = true;
  k.mibol = 4;
  k.szamol = 8;
  k.SZJAalp = 100;
  kit::WriteRecords<JRtype>(Kozponti(), {k});
  Lista(1, [](TJRform& l) {
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      h::Fill(e.Ekod, "1190");
      h::Fill(e.EIdegen, "Jubiläumsprämie");
      EXPECT_EQ(e.ENev.Text, "Jubileumi jutalom");
      EXPECT_EQ(e.Eerteke.Text, "50000");
      EXPECT_EQ(e.CBszamol.ItemIndex, 8);
      EXPECT_EQ(e.ESZJAalp.Text, "100");
      h::Click(e.RogzitesGomb);
    });
    h::Click(l.HozzaadGomb);
    h::Click(l.MegseGomb);
  });
  auto v = kit::ReadRecords<JRtype>(Ceges());
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].mibol, 4);
  EXPECT_EQ(v[0].idegennev, "Jubiläumsprämie");
}

TEST_F(Jogcimek, StoringRules) {
  struct Eset {
    const char* nev;
    std::string kod;
    int ktsgtip;
    std::string ktsgSz;
    std::string egb;
    std::string uzenet;
    bool tarolva;
    double egbTarolt;
  } esetek[] = {
      {"1156 health base forced to 100", "1156", 0, "0", "80", "Ennél a jogcímnél a dolgozói egbizt alap 100%! Módosítottam.", true, 100},
      {"190 likewise", "1901", 0, "0", "0", "Ennél a jogcímnél a dolgozói egbizt alap 100%! Módosítottam.", true, 100},
      {"125 itemised cost with a percentage", "1251", 3, "5", "0", "Hibás a beállítás. Vagy költséghányad, vagy fix összeg lehet beállítva.", false, 0},
  };
  for (const Eset& c : esetek) {
    SCOPED_TRACE(c.nev);
    kit::WriteRecords<JRtype>(Kozponti(), {});
    Lista(0, [&c](TJRform& l) {
      h::OnShow<TJRlapForm>([&c](TJRlapForm& e) {
        h::Fill(e.Ekod, c.kod);
        e.CBktsgtip.ItemIndex = c.ktsgtip;
        e.Ektsg_sz.Text = c.ktsgSz;
        e.EEGBalap.Text = c.egb;
        h::Click(e.RogzitesGomb);
        EXPECT_TRUE(h::WasShown(c.uzenet));
        if (e.Showing()) h::Click(e.MegseGomb);
      });
      h::Click(l.HozzaadGomb);
      h::Click(l.MegseGomb);
    });
    auto v = kit::ReadRecords<JRtype>(Kozponti());
    ASSERT_EQ(v.size(), c.tarolva ? 1u : 0u);
    if (c.tarolva) {
      EXPECT_DOUBLE_EQ(v[0].EGBalap, c.egbTarolt);
    }
  }
}

TEST_F(Jogcimek, CostKindChecksOnLeavingTheBox) {
  Lista(0, [](TJRform& l) {
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      h::Fill(e.Ekod, "1252");
      h::Fill(e.Ektsg_ft, "300");
      h::Select(e.CBktsgtip, 1);
      h::Click(e.ENev);
      EXPECT_EQ(e.Ektsg_sz.Text, "10");
      EXPECT_EQ(e.Ektsg_ft.Text, "0");
      EXPECT_TRUE(h::WasShown("Csak tételes esetben lehet megadva összeg!"));
      // Calculation from another item without a base item: No keeps the editor open.
      h::Select(e.CBszamol, 3);
      EXPECT_TRUE(e.EAjogc.Enabled);
      h::QueueNo();
      h::Click(e.RogzitesGomb);
      EXPECT_TRUE(e.Showing());
      h::Click(e.MegseGomb);
    });
    h::Click(l.HozzaadGomb);
    h::Click(l.MegseGomb);
  });
  EXPECT_TRUE(kit::ReadRecords<JRtype>(Kozponti()).empty());
}

TEST_F(Jogcimek, SortIsTextOrder) {
  kit::WriteRecords<JRtype>(Kozponti(), {Jr("2", "b"), Jr("12", "c"), Jr("1101", "a")});
  Lista(0, [](TJRform& l) {
    h::QueueYes();
    h::Click(l.RendezesGomb);
    EXPECT_EQ(l.Lista.Items[0].substr(0, 8), "1101    ");
    h::Click(l.MegseGomb);
  });
  EXPECT_EQ(Kodok(Kozponti()), (std::vector<std::string>{"1101    ", "12      ", "2       "}));
}

TEST_F(Jogcimek, TypeAheadReachesTheLastLine) {
  kit::WriteRecords<JRtype>(Kozponti(), {Jr("1101", "Alapbér"), Jr("1102", "Pótlék"), Jr("8503", "Letiltás")});
  Lista(0, [](TJRform& l) {
    h::Type(l.Lista, "letil");
    EXPECT_EQ(l.Lista.ItemIndex, 2);
    EXPECT_EQ(l.KeresoLabel.Caption, "Keressük: letil");
    h::Press(l.Lista, ui::VK_ESCAPE);
    h::Type(l.Lista, "11");  // codes start in the first column: not found there
    EXPECT_EQ(l.KeresoLabel.Caption, "");
    h::Click(l.MegseGomb);
  });
}

TEST_F(Jogcimek, DeleteRemovesOnlyTheShownItem) {
  kit::WriteRecords<JRtype>(Kozponti(), {Jr("1101", "Alapbér"), Jr("1102", "Pótlék"), Jr("8503", "Letiltás")});
  Lista(0, [](TJRform& l) {
    h::Click(l.TorlesGomb);
    EXPECT_TRUE(h::WasShown("Először válassza ki, melyik tételt!"));
    h::Select(l.Lista, 1);
    h::QueueYes();
    h::Click(l.TorlesGomb);
    EXPECT_EQ(l.Lista.Items.Count(), 2);
    h::Click(l.MegseGomb);
  });
  EXPECT_EQ(Kodok(Kozponti()), (std::vector<std::string>{"1101    ", "8503    "}));
}

TEST_F(Jogcimek, ChooserHandsThePickBack) {
  kit::WriteRecords<JRtype>(Ceges(), {Jr("1101", "Alapbér", 5), Jr("1102", "Pótlék", 7)});
  auto& f = ui::Ablak<TJRform>();
  f.melyiket = 1;
  f.ok = false;
  h::OnShow<TJRform>([](TJRform& l) {
    EXPECT_TRUE(l.KivalasztGomb.Enabled);
    h::Select(l.Lista, 1);
    h::DblClick(l.Lista);
  });
  f.ShowModal();
  EXPECT_TRUE(f.ok);
  EXPECT_EQ(JRrek.kod, "1102    ");
}

class Tetelsor : public Jogcimek {
 protected:
  void SetUp() override {
    Jogcimek::SetUp();
    JOGVISZrek.ssz = 7;
    JOGVISZrek.jvssz = 1;
    JOGVISZrek.jelleg = 0;
    JOGVMUNKrek.JVMssz = 1;
    DOLGOZOKrek.ssz = 7;
    DOLGOZOKrek.vez_nev1 = "Kiss";
    DOLGOZOKrek.ker_nev1 = "Péter";
    kit::WriteRecords<JRtype>(WFajl("BT012015.DTA"), {Jr("1101", "Alapbér"), Jr("1401", "Műszakpótlék"), Jr("2701", "Étkezés")});
    kit::WriteRecords<JRtype>(Ceges(), {Jr("1101", "Alapbér"), Jr("1401", "Műszakpótlék"), Jr("2701", "Étkezés")});
    kit::WriteRecords<JRtype>(Bertabla(), {Jr("1101", "Alapbér", 200000, {7, 1, 1}), Jr("1101", "Alapbér", 90000, {8, 1, 1})});
  }
};

TEST_F(Tetelsor, ReferenceListBlockingAndUnblocking) {
  Lista(2, [](TJRform& l) {
    EXPECT_EQ(l.Caption, "Bértábla (7) Kiss Péter 1/1. jogviszony, Főfoglalkozású munkaviszony (20)");
    ASSERT_EQ(l.Lista.Items.Count(), 1);  // the other employee's base wage is not shown
    ASSERT_EQ(Sorok(l.Lista2).size(), 2u);  // 1101 is a standing item
    EXPECT_EQ(l.Lista2.Items[0].substr(0, 8), "1401    ");
    EXPECT_EQ(l.TetelLabel.Caption, "0/1 tétel");   // the main list's lines only
    h::Select(l.Lista2, 0);
    EXPECT_TRUE(l.TiltoListara.Enabled);
    h::Click(l.TiltoListara);
    ASSERT_EQ(l.Lista3.Items.Count(), 1);
    EXPECT_EQ(l.Lista3.Items[0].substr(0, 8), "1401    ");
    ASSERT_EQ(l.Lista2.Items.Count(), 1);
    EXPECT_EQ(l.Lista2.Items[0].substr(0, 8), "2701    ");
    h::Select(l.Lista3, 0);
    h::Click(l.TiltoListarol);
    EXPECT_EQ(l.Lista3.Items.Count(), 0);
    EXPECT_EQ(l.Lista2.Items.Count(), 2);
    h::Click(l.MegseGomb);
  });
  EXPECT_TRUE(kit::ReadRecords<JRtype>(EvFajl("BERTILTO.DTA")).empty());
}

TEST_F(Tetelsor, BlockedItemCarriesTheOwner) {
  EXPECT_TRUE(JogcimTiltas("2701", {7, 1, 1}));
  EXPECT_FALSE(JogcimTiltas("9999", {7, 1, 1}));
  auto v = kit::ReadRecords<JRtype>(EvFajl("BERTILTO.DTA"));
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(Tulajdonosa(v[0]), (JogcimTulajdonos{7, 1, 1}));
}

TEST_F(Tetelsor, StartKindWithoutTableShowsTheMessage) {
  JOGVISZrek.jvfajt = 1;
  JOGVISZrek.jelleg = 5;
  Lista(2, [](TJRform& l) {
    EXPECT_TRUE(h::WasShownContaining("Nem tudom betölteni a bértáblát(START+5)!"));
    EXPECT_EQ(l.Lista2.Items.Count(), 0);
    h::Click(l.MegseGomb);
  });
  JOGVISZrek.jvfajt = 9;
  JOGVISZrek.jelleg = 4;
  EXPECT_EQ(ReferenciaBertabla(JOGVISZrek), WFajl("BT342015.DTA"));
}

TEST_F(Tetelsor, StandingItemGetsTheOwnerAndItsDuplicateIsPerOwner) {
  Lista(2, [](TJRform& l) {
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      h::Fill(e.Ekod, "2701");  // another owner's codes do not count; the company item is the template
      h::Fill(e.Eerteke, "800");
      h::Click(e.RogzitesGomb);
    });
    h::Click(l.HozzaadGomb);
    EXPECT_EQ(l.Lista.Items.Count(), 2);
    h::Click(l.MegseGomb);
  });
  auto v = kit::ReadRecords<JRtype>(Bertabla());
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(Tulajdonosa(v[2]), (JogcimTulajdonos{7, 1, 1}));
  EXPECT_EQ(v[2].nev.substr(0, 7), "Étkezés");
}

// A standing item or a central wage table's line takes only a code the company catalogue holds,
// which gives it its settings: "9999", held by no catalogue, and "3301", held by the central one
// alone, are refused at "Rögzítés" with the typed sheet kept and nothing stored; the company's
// "2701" is then stored.
TEST_F(Tetelsor, AWageTableTakesOnlyACodeTheCompanyCatalogueHolds) {
  kit::WriteRecords<JRtype>(Kozponti(), {Jr("3301", "Központi tétel")});
  for (const auto& [melyiket, fajl] : {std::pair{2, Bertabla()}, std::pair{3, WFajl("BT012015.DTA")}}) {
    SCOPED_TRACE(melyiket);
    h::Reset();
    const auto elotte = kit::ReadBytes(fajl);
    Lista(melyiket, [&](TJRform& l) {
      h::OnShow<TJRlapForm>([&](TJRlapForm& f) {
        h::Fill(f.ENev, "Saját tétel");
        h::Fill(f.Eerteke, "800");
        for (const char* rossz : {"9999", "3301"}) {
          h::Fill(f.Ekod, rossz);
          h::Click(f.RogzitesGomb);
          EXPECT_TRUE(f.Showing());
          EXPECT_TRUE(f.Ekod.Focused());
          EXPECT_EQ(f.Eerteke.Text, "800");
          EXPECT_EQ(kit::ReadBytes(fajl), elotte);
        }
        h::Fill(f.Ekod, "2701");
        h::Click(f.RogzitesGomb);
        EXPECT_FALSE(f.Showing());
      });
      h::Click(l.HozzaadGomb);
      h::Click(l.MegseGomb);
    });
    std::vector<std::string> uzenetek;
    for (const char* rossz : {"9999", "3301"})
      uzenetek.push_back(std::string("A(z) ") + rossz +
                         " jogcímkód nincs a cég jogcímlistájában, ezért nem vehető fel. Válasszon a listából (F1), "
                         "vagy előbb vegye fel a \"Céghez tartozó alap jogcímek\" közé!");
    EXPECT_EQ(h::Messages(), uzenetek);
    const auto v = kit::ReadRecords<JRtype>(fajl);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(Levag(v.back().kod), "2701");
  }
}

TEST_F(Tetelsor, PrintedListPagesWithHeadingsInBold) {
  kit::PreviewClosesAtOnce();
  JRtype fej = Jr("1000", "\\Alapbérek", 0, {7, 1, 1});
  JRtype alap = Jr("1101", "Alapbér", 200000, {7, 1, 1});
  alap.noveli = true;
  JRtype levon = Jr("8503", "Letiltás", 12.5, {7, 1, 1});
  levon.egyseg = 1;
  kit::WriteRecords<JRtype>(Bertabla(), {fej, alap, levon, Jr("1101", "Más", 1, {8, 1, 1})});
  JogcimListaNyomtatas("Bértábla", Bertabla(), JogcimTulajdonos{7, 1, 1});
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("  Bértábla" + std::string(39, ' ') + " Oldal: 1 Dátum: " + MunkaDatum), std::string::npos) << t;
  EXPECT_NE(t.find("<b>   1000     Alapbérek</b>"), std::string::npos) << t;
  EXPECT_NE(t.find("   1101     Alapbér" + std::string(43, ' ') + "   200000.000 Ft           NÖV"), std::string::npos) << t;
  EXPECT_NE(t.find("   8503     Letiltás" + std::string(42, ' ') + "       12.500 %        DOL CSK"), std::string::npos) << t;
  EXPECT_EQ(t.find("Más"), std::string::npos);
  EXPECT_NE(t.find("   [K] MUN=munkáltató, DOL=dolgozó [H] NÖV=növel CSK=csökkent"), std::string::npos);
  // The last page ends like every other: the rule, the legend and a page break.
  const std::string nyers = kit::ReadText(NyomtatFajlNev());
  EXPECT_EQ(nyers.substr(nyers.size() - LapDobas.size()), LapDobas);
}

TEST_F(Jogcimek, CompanyCatalogueReset) {
  kit::WriteRecords<JRtype>(Kozponti(), {Jr("1101", "Alapbér")});
  kit::WriteRecords<JRtype>(Ceges(), {Jr("1101", "Régi"), Jr("9999", "Saját"), Jr("9998", "Saját2")});
  CegesNyitas();
  EXPECT_TRUE(h::WasShown("A céges listát felülírtam a központival."));
  EXPECT_EQ(Kodok(Ceges()), (std::vector<std::string>{"1101    "}));
}

TEST_F(Tetelsor, AddingFromASelectedLineKeepsItsSettingsOnYes) {
  Lista(2, [](TJRform& l) {
    h::Select(l.Lista, 0);
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      EXPECT_EQ(e.ENev.Text, "Alapbér");
      EXPECT_EQ(e.Eerteke.Text, "200000");
      EXPECT_TRUE(e.Ekod.Enabled);
      h::Click(e.MegseGomb);
    });
    h::QueueYes();
    h::Click(l.HozzaadGomb);
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      EXPECT_EQ(e.ENev.Text, "");
      h::Click(e.MegseGomb);
    });
    h::QueueNo();
    h::Click(l.HozzaadGomb);
    EXPECT_TRUE(h::WasShown("Megtartsam a jogcím beállításait az újhoz?"));
    h::Click(l.MegseGomb);
  });
  EXPECT_EQ(kit::ReadRecords<JRtype>(Bertabla()).size(), 2u);
}

// An item taken from the reference list into the wage table is counted among the table's lines,
// and the counter moves to the new line.
TEST_F(Tetelsor, TheCounterFollowsAnAddedItem) {
  Lista(2, [](TJRform& l) {
    EXPECT_EQ(l.TetelLabel.Caption, "0/1 tétel");
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      h::Fill(e.Ekod, "2701");
      h::Fill(e.ENev, "Étkezés");
      h::Fill(e.Eerteke, "8000");
      h::Click(e.RogzitesGomb);
    });
    h::Click(l.HozzaadGomb);
    ASSERT_EQ(l.Lista.Items.Count(), 2);
    EXPECT_EQ(l.Lista.Items[l.Lista.ItemIndex].substr(0, 4), "2701");
    EXPECT_EQ(l.TetelLabel.Caption, std::to_string(l.Lista.ItemIndex + 1) + "/2 tétel");
    h::Click(l.MegseGomb);
  });
}

TEST_F(Tetelsor, F1PicksFromTheCompanyCatalogueFilledFromTheCentralOne) {
  kit::WriteRecords<JRtype>(Ceges(), {});
  JRtype k = Jr("2701", "Étkezés" + std::string(43, ' '), 8000);  // names are stored padded
  k.noveli = true;
  kit::WriteRecords<JRtype>(Kozponti(), {Jr("1000", "\\Juttatások"), k});
  Lista(2, [](TJRform& l) {
    h::OnShow<TJRlapForm>([](TJRlapForm& e) {
      h::OnShow<TValasztoForm>([](TValasztoForm& v) {
        ASSERT_EQ(v.Lista.Items.Count(), 2);
        EXPECT_TRUE(v.Lista.GetMarked(0));
        EXPECT_EQ(v.Lista.Items[1], "2701     Étkezés" + std::string(43, ' ') + " " + "    8'000,00 Ft");
        h::Select(v.Lista, 1);
        h::Click(v.RendbenGomb);
      });
      h::Press(e.Ekod, ui::VK_F1);
      EXPECT_EQ(e.Ekod.Text, "2701");
      EXPECT_EQ(e.Eerteke.Text, "8000");
      EXPECT_EQ(e.CBhatasa.ItemIndex, 0);
      h::Click(e.MegseGomb);
    });
    h::Click(l.HozzaadGomb);
    h::Click(l.MegseGomb);
  });
  EXPECT_EQ(Kodok(Ceges()), (std::vector<std::string>{"1000    ", "2701    "}));
}
