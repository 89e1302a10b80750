#include <gtest/gtest.h>

#include <algorithm>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/otheremployers/TFelbukkano.h"
#include "masterdata/otheremployers/TTFform.h"
#include "masterdata/otheremployers/TTFlapForm.h"
#include "masterdata/otheremployers/TobbesFoglalkoztatok.h"
#include "masterdata/relationships/TJVform.h"

namespace h = ui::headless;

namespace {

TFtype Tf(int32_t dolgozo, int32_t jogviszony, int32_t ssz, const std::string& nev, const std::string& adoszam = "12345678-2-41") {
  TOBBESFOGLalapertek();
  TFtype r = TOBBESFOGLrek;
  r.dolgozo = dolgozo;
  r.jogviszony = jogviszony;
  r.ssz = ssz;
  r.nev = nev;
  r.adoszam = adoszam;
  r.adoazon = std::string(10, ' ');
  return r;
}

class Tobbes : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    BelepesAllapot = 101;
    DOLGOZOKalapertek();
    DOLGOZOKrek.ssz = 17;
    DOLGOZOKrek.vez_nev1 = "Kovács";
    DOLGOZOKrek.ker_nev1 = "Anna";
  }
  std::string Db() { return EvFajl("TOBBESFOGL.DTA"); }
  std::string Dolg() { return EvFajl("TOBBESFOGL_DOLG.DTA"); }
};

}  // namespace

TEST_F(Tobbes, SerialsFilesAndListLines) {
  kit::WriteRecords<TFtype>(Db(), {Tf(0, 0, 1, "Alfa Kft."), Tf(0, 0, 4, "Béta Bt."), Tf(0, 0, 2, "Gamma Zrt.")});
  // The shared file variable last pointed at the database: the relationship's record still goes
  // to its own file.
  TOBBESFOGLfile.Assign(Db());
  TFtype r = Tf(17, 2, 0, "Delta Kft.");
  int64_t poz = -1;
  TobbesRogzites(r, poz);
  auto d = kit::ReadRecords<TFtype>(Dolg());
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].ssz, 1);
  EXPECT_EQ(d[0].dolgozo, 17);
  EXPECT_EQ(d[0].jogviszony, 2);
  EXPECT_EQ(TobbesLista(0, 0).size(), 3u);  // the database does not show it
  // Each record added is in the usage log, as changes and deletions of the other records are.
  const auto naplo = kit::NaploSorok();
  ASSERT_FALSE(naplo.empty());
  EXPECT_NE(naplo.back().find("Többes foglalkoztató felvitele: (17/2) 1"), std::string::npos) << naplo.back();

  // A change written back is logged by its record too.
  OlvasottRekord<TFtype> olvasott;
  olvasott.Olvasva(d[0]);
  TFtype modositott = d[0];
  modositott.nev = "Delta Zrt.";
  ASSERT_EQ(TobbesVisszairas(modositott, poz, olvasott), VisszairasEredmeny::Irva);
  EXPECT_NE(kit::NaploSorok().back().find("Többes foglalkoztató módosítása: (17/2) 1"), std::string::npos)
      << kit::NaploSorok().back();

  TFtype uj = Tf(0, 0, 0, "Epszilon Kft.");
  poz = -1;
  TobbesRogzites(uj, poz);
  EXPECT_EQ(uj.ssz, 5);  // 1, 4, 2 in file order

  TFtype azon = Tf(0, 0, 4, "Béta Bt.");
  azon.adoazon = "8123456789";
  EXPECT_EQ(TobbesListaSor(azon, 1),
            "   4 Béta Bt.                       8123456789    " + UresDatum + " " + UresDatum + "         [1]");
  EXPECT_EQ(TobbesLista(0, 0)[0],
            "   1 Alfa Kft.                      12345678-2-41 " + UresDatum + " " + UresDatum + "         [0]");
}

// The serial counts within one relationship of one employee: others' serials do not raise it.
TEST_F(Tobbes, SerialFollowsTheRelationshipsOwnHighest) {
  kit::WriteRecords<TFtype>(Dolg(), {Tf(17, 1, 7, "Más jogviszonyé"), Tf(18, 2, 9, "Más dolgozóé"), Tf(17, 2, 1, "Alfa Kft.")});
  TFtype r = Tf(17, 2, 0, "Béta Bt.");
  int64_t poz = -1;
  TobbesRogzites(r, poz);
  EXPECT_EQ(r.ssz, 2);
  EXPECT_EQ(poz, 3);
}

TEST_F(Tobbes, DeletionGoesToTheStoreOfItsFile) {
  kit::WriteRecords<TFtype>(Db(), {Tf(0, 0, 1, "Alfa Kft."), Tf(0, 0, 2, "Béta Bt.")});
  kit::WriteRecords<TFtype>(Dolg(), {Tf(17, 2, 1, "Delta Kft."), Tf(17, 2, 2, "Alfa Kft.")});
  for (int32_t dolgozo : {17, 0}) {
    SCOPED_TRACE(dolgozo);
    auto& f = ui::Ablak<TTFform>();
    f.dolgozo = dolgozo;
    f.jogviszony = dolgozo ? 2 : 0;
    kit::Drive<TTFform>([dolgozo](TTFform& l) {
      ASSERT_EQ(l.Lista.Items.Count(), 2);
      // The first showing has nothing selected; the next one reopens on the line selected last.
      EXPECT_EQ(l.Lista.ItemIndex, dolgozo ? -1 : 0);
      if (dolgozo) {
        h::Click(l.TorlesGomb);
        EXPECT_TRUE(h::WasShown("Először jelölje ki a listában, melyiket töröljük!"));
      }
      h::Select(l.Lista, 0);
      EXPECT_EQ(l.Label2.Caption, "1/2 tétel");
      h::QueueYes();
      h::Click(l.TorlesGomb);
      ASSERT_EQ(l.Lista.Items.Count(), 1);
      EXPECT_EQ(l.Lista.ItemIndex, 0);  // the line selected before
      h::Click(l.BezarasGomb);
    });
  }
  EXPECT_EQ(kit::ReadRecords<TFtype>(EvFajl("TOBBESFOGL_DOLGTORL.DTA"))[0].nev, "Delta Kft.");
  EXPECT_EQ(kit::ReadRecords<TFtype>(EvFajl("TOBBESFOGLTORL.DTA"))[0].nev, "Alfa Kft.");
  EXPECT_EQ(kit::ReadRecords<TFtype>(Dolg()).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<TFtype>(Db()).size(), 1u);
  // Each deletion is in the usage log by its record.
  const auto naplo = kit::NaploSorok();
  for (const char* sor : {"Többes foglalkoztató törlése: (17/2) 1", "Többes foglalkoztató törlése: (0/0) 1"})
    EXPECT_EQ(std::count_if(naplo.begin(), naplo.end(), [&](const std::string& n) { return n.find(sor) != std::string::npos; }), 1)
        << sor;
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Tobbes, ChooserSearch) {
  std::vector<std::string> sorok = {"   1 Alfa Kft.   [0]", "  12 Béta Bt.    [1]", "1200 Gamma KFT   [2]",
                                    "   3 Delta Kft.  [3]"};
  h::OnShow<TFelbukkano>([](TFelbukkano& f) {
    EXPECT_EQ(f.Label1.Caption, "Listaelemek száma: 4");
    EXPECT_EQ(f.ListBox1.ItemIndex, 0);
    EXPECT_EQ(f.Label3.Caption, "Kereséshez kezdje gépelni a szót");
    h::Type(f.ListBox1, "12");
    EXPECT_EQ(f.ListBox1.ItemIndex, 2);  // only a line beginning with 12
    EXPECT_EQ(f.Label2.Caption, "Keressük: 12");
    EXPECT_TRUE(f.Label2.Visible);
    EXPECT_EQ(f.Label3.Caption, "A keresésből ESC-pel léphet ki");
    h::Press(f.ListBox1, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Label2.Visible);
    h::Type(f.ListBox1, "kft");
    EXPECT_EQ(f.ListBox1.ItemIndex, 0);
    h::Press(f.ListBox1, ui::VK_RETURN);
    EXPECT_EQ(f.ListBox1.ItemIndex, 2);
    h::Press(f.ListBox1, ui::VK_RETURN);
    EXPECT_EQ(f.ListBox1.ItemIndex, 3);
    h::Press(f.ListBox1, ui::VK_ESCAPE);
    h::Press(f.ListBox1, ui::VK_ESCAPE);  // the second Esc closes: nothing chosen
  });
  EXPECT_FALSE(FelbukkanoValasztas("fej", sorok).has_value());
  h::OnShow<TFelbukkano>([](TFelbukkano& f) {
    EXPECT_EQ(f.ListBox1.ItemIndex, 3);  // the line found last
    h::Click(f.KivalasztGomb);
  });
  EXPECT_EQ(FelbukkanoValasztas("fej", sorok), std::optional<std::string>(sorok[3]));
  EXPECT_EQ(ui::Ablak<TFelbukkano>().hanyadik, 3);
  h::OnShow<TFelbukkano>([](TFelbukkano& f) {
    EXPECT_EQ(f.ListBox1.ItemIndex, -1);
    h::Press(f.ListBox1, ui::VK_RETURN);
    EXPECT_TRUE(h::WasShown("Először jelöld ki, melyiket!"));
    h::Click(f.MegseGomb);
  });
  EXPECT_FALSE(FelbukkanoValasztas("fej", {}).has_value());
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Tobbes, RelationshipEmployerTakenOverFromTheDatabase) {
  TFtype alfa = Tf(0, 0, 1, "Alfa Kft.");
  alfa.varos = "Győr";
  alfa.lakohely = true;
  kit::WriteRecords<TFtype>(Db(), {alfa, Tf(0, 0, 2, "Béta Bt.")});
  kit::WriteRecords<TFtype>(Dolg(), {Tf(17, 2, 1, "Delta Kft."), Tf(17, 2, 3, "Régi Kft.")});
  auto& l = ui::Ablak<TTFform>();
  l.dolgozo = 17;
  l.jogviszony = 2;
  kit::Drive<TTFform>([](TTFform& f) {
    EXPECT_EQ(f.Caption, "Többes foglalkoztatók (17) Kovács Anna 2. jv.");
    // A new one taken over gets the next serial of the relationship.
    h::OnShow<TTFlapForm>([](TTFlapForm& lap) {
      EXPECT_EQ(lap.Caption, "Többes foglalkoztató adatlapja");
      EXPECT_TRUE(lap.RBszekhely.Checked);
      h::OnShow<TFelbukkano>([](TFelbukkano& c) {
        EXPECT_EQ(c.Fejsor.Caption,
                  "SSz. Foglalkoztató neve             Adószám         Érv.kezd.  Érv.vége   /");
        EXPECT_EQ(c.ListBox1.Items.Count(), 2);
        h::Select(c.ListBox1, 0);
        h::Press(c.ListBox1, ui::VK_RETURN);
      });
      h::Press(lap.Enev, ui::VK_F1);
      EXPECT_EQ(lap.Enev.Text, "Alfa Kft.");
      EXPECT_TRUE(lap.RBlakohely.Checked);
      h::Fill(lap.Eepul, "b");
      h::Click(lap.RogzitesGomb);
    });
    h::Click(f.HozzaadGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 3);
    // A changed one taken over keeps its own serial and record.
    h::Select(f.Lista, 1);
    h::OnShow<TTFlapForm>([](TTFlapForm& lap) {
      EXPECT_EQ(lap.Enev.Text, "Régi Kft.");
      h::OnShow<TFelbukkano>([](TFelbukkano& c) {
        h::Select(c.ListBox1, 1);
        h::Click(c.KivalasztGomb);
      });
      h::Press(lap.Enev, ui::VK_F1);
      h::Click(lap.RogzitesGomb);
    });
    h::Click(f.ModositGomb);
    h::Click(f.BezarasGomb);
  });
  auto d = kit::ReadRecords<TFtype>(Dolg());
  ASSERT_EQ(d.size(), 3u) << kit::ShownLog();
  EXPECT_EQ(d[2].nev, "Alfa Kft.");
  EXPECT_EQ(d[2].ssz, 4);
  EXPECT_EQ(d[2].dolgozo, 17);
  EXPECT_EQ(d[2].jogviszony, 2);
  EXPECT_EQ(d[2].varos, "Győr");
  EXPECT_EQ(d[2].epul, "B");
  EXPECT_TRUE(d[2].lakohely);
  EXPECT_EQ(d[1].nev, "Béta Bt.");
  EXPECT_EQ(d[1].ssz, 3);
  EXPECT_EQ(d[0].nev, "Delta Kft.");
  EXPECT_EQ(kit::ReadRecords<TFtype>(Db()).size(), 2u);

  // The database editor offers no take-over.
  l.dolgozo = 0;
  l.jogviszony = 0;
  kit::Drive<TTFform>([](TTFform& f) {
    EXPECT_EQ(f.Caption, "Többes foglalkoztatók listája");
    h::OnShow<TTFlapForm>([](TTFlapForm& lap) {
      h::Press(lap.Enev, ui::VK_F1);
      h::Click(lap.MegseGomb);
    });
    h::Click(f.HozzaadGomb);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(kit::ReadRecords<TFtype>(Db()).size(), 2u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(Tobbes, RelationshipListOpensTheJobEntriesAndTheOtherEmployersOfTheSelectedLine) {
  std::vector<JVtype> jv;
  for (int32_t n : {1, 2}) {
    JOGVISZalapertek();
    JVtype j = JOGVISZrek;
    j.ssz = 17;
    j.jvssz = n;
    j.azon = "0-20-150301-00" + std::to_string(n);
    j.tobbesJV = n == 2 ? 1 : 0;
    jv.push_back(j);
  }
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jv);
  kit::Drive<TJVform>([](TJVform& l) {
    EXPECT_TRUE(l.KiegAdatGomb.Enabled);
    EXPECT_FALSE(l.TobbesListaGomb.Enabled);  // the first relationship has no other employers
    h::Select(l.Lista, 1);
    ASSERT_TRUE(l.TobbesListaGomb.Enabled);
    h::OnShow<TTFform>([](TTFform& f) {
      EXPECT_EQ(f.dolgozo, 17);
      EXPECT_EQ(f.jogviszony, 2);
      h::Click(f.BezarasGomb);
    });
    h::Click(l.TobbesListaGomb);
    h::OnShow<TJVMform>([](TJVMform& f) {
      EXPECT_TRUE(f.ok);
      EXPECT_TRUE(f.HozzaadGomb.Visible);
      EXPECT_EQ(f.Caption, "Jogviszony munkavégzésre vonatkozó adatai (Kovács Anna) 2. jogv.");
      h::Click(f.BezarasGomb);
    });
    h::Click(l.KiegAdatGomb);
    h::Click(l.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}
