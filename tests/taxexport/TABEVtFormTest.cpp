#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "core/files/AdatFajlok.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/employer/TABEVtForm.h"
#include "ui/Headless.h"
#include "ui/HeadlessBeillesztes.h"

namespace h = ui::headless;

namespace {

class TABEVtFormTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
  std::string Abev() { return EvFajl("ABEVCONF.DTA"); }
  std::string Tev() { return CegFajl("tevdatum.txt"); }
};

TEST_F(TABEVtFormTest, SavedValuesComeBackExactlyOnTheNextOpening) {
  const int eredmeny = kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    EXPECT_EQ(f.Caption, "ABEV törzsadatok megadása");
    EXPECT_EQ(f.Eallamp.ItemIndex, -1);  // a new file: nothing chosen
    EXPECT_EQ(f.ETevKezd.Text, "    .  .  ");
    h::Fill(f.Ecegnev, "   Kőműves és Fűtő Kft.  ");
    h::Fill(f.Evez_nev1, "Kiss");
    h::Fill(f.Etelefon, std::string(30, '7'));
    EXPECT_EQ(f.Etelefon.Text, std::string(22, '7'));
    f.Eadoszam.Text = "12345678-2-12";
    f.Eadoazon.Text = "8123456789";
    h::Select(f.Eallamp, "ATG Antigua és Barbuda");
    h::Check(f.CBkulfoldi, true);
    h::Fill(f.all.Eirsz, "1011");
    h::Fill(f.all.Evaros, "Budapest");
    h::Select(f.all.CBjell, "utca");
    h::Fill(f.lev.Eutca, "  Pf.  ");
    h::Select(f.lev.CBjell, "postafiók");
    f.ETevKezd.Text = "2015.01.05";
    h::Click(f.RogzitesGomb);
  });
  EXPECT_EQ(eredmeny, ui::mrOk);
  const auto naplo = kit::ReadRecords<HNtype>(HNfile.Path());
  ASSERT_EQ(naplo.size(), 1u);
  EXPECT_EQ(naplo[0].szoveg.substr(0, 31), "ABEV alapbeállítások módosítása");
  auto r = kit::ReadRecords<ABEVCONFtype>(Abev());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].cegnev, "Kőműves és Fűtő Kft.");   // trimmed
  EXPECT_EQ(r[0].telefon, std::string(22, '7'));       // the field takes what the record keeps
  EXPECT_EQ(r[0].adoszam, "12345678-2-12");
  EXPECT_EQ(r[0].allamp, "ATG");
  EXPECT_TRUE(r[0].kulfoldi);
  EXPECT_EQ(r[0].all_jell, 4);
  EXPECT_EQ(r[0].lev_jell, 9);
  EXPECT_EQ(r[0].th_jell, 4);  // followed the seat: both were "Válasszon!" when loaded
  EXPECT_EQ(r[0].lev_utca, "Pf.");
  EXPECT_EQ(kit::ReadText(Tev()), "2015.01.05\r\n    .  .  \r\n");

  const auto bytes = kit::ReadBytes(Abev());
  const auto tev = kit::ReadText(Tev());
  kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    EXPECT_EQ(f.Ecegnev.Text, "Kőműves és Fűtő Kft.");
    EXPECT_EQ(f.Eallamp.Text, "ATG Antigua és Barbuda");  // the whole code, not its first letters
    EXPECT_EQ(f.ETevKezd.Text, "2015.01.05");
    EXPECT_EQ(f.ETevVege.Text, "    .  .  ");
    EXPECT_EQ(f.lev.CBjell.Text, "postafiók");
    EXPECT_EQ(f.all.Eirsz.Text, "1011");
    h::Click(f.RogzitesGomb);
  });
  EXPECT_EQ(kit::ReadBytes(Abev()), bytes);
  EXPECT_EQ(kit::ReadText(Tev()), tev);
}

TEST_F(TABEVtFormTest, KindListsStoreTheirIndexOrMinusOneForAnUnknownText) {
  ABEVCONFtype r;
  r.all_jell = 4;
  r.lev_jell = 9;
  r.th_jell = 4;
  r.allamp = "QQ";  // in no entry: shown as stored
  r.adoszam = "12345678-2-43";
  kit::WriteRecords<ABEVCONFtype>(Abev(), {r});
  kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    EXPECT_EQ(f.Eallamp.Text, "QQ");
    h::Select(f.all.CBjell, "tér");  // the residence follows, the mailing address does not
    EXPECT_EQ(f.th.CBjell.Text, "tér");
    EXPECT_EQ(f.lev.CBjell.Text, "postafiók");
    h::Select(f.lev.CBjell, "Válasszon!");
    h::Fill(f.th.CBjell, "nincs ilyen");
    h::Click(f.RogzitesGomb);
  });
  auto uj = kit::ReadRecords<ABEVCONFtype>(Abev());
  EXPECT_EQ(uj[0].all_jell, 3);
  EXPECT_EQ(uj[0].lev_jell, 0);
  EXPECT_EQ(uj[0].th_jell, -1);
  EXPECT_EQ(uj[0].allamp, "QQ");
}

TEST_F(TABEVtFormTest, EscapeLeavesBothFilesUnchanged) {
  ABEVCONFtype r;
  r.cegnev = "Régi Kft.";
  kit::WriteRecords<ABEVCONFtype>(Abev(), {r});
  kit::WriteText(Tev(), "2015.02.01\r\n2015.12.31\r\n");
  const auto bytes = kit::ReadBytes(Abev());
  const int eredmeny = kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    EXPECT_EQ(f.ETevVege.Text, "2015.12.31");
    h::Fill(f.Ecegnev, "Új Kft.");
    f.ETevKezd.Text = "2015.03.01";
    h::PressOnFocused(ui::VK_ESCAPE);
  });
  EXPECT_EQ(eredmeny, ui::mrCancel);
  EXPECT_EQ(kit::ReadBytes(Abev()), bytes);
  EXPECT_EQ(kit::ReadText(Tev()), "2015.02.01\r\n2015.12.31\r\n");
}

}  // namespace

TEST_F(TABEVtFormTest, TaxNumberIsWholeOrConfirmedMissing) {
  kit::WriteRecords<ABEVCONFtype>(Abev(), {ABEVCONFtype{}});
  const auto elotte = kit::ReadBytes(Abev());
  kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    f.Eadoszam.Text = "12      - -  ";
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("Hibás adószám: \"12      - -  \"! (12345678-1-12)"));
    EXPECT_TRUE(f.Showing());
    // Neither a tax number nor a private person's identifier: stored only when confirmed.
    f.Eadoszam.Text = "        - -  ";
    h::QueueNo();
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(f.Showing());
    f.Eadoszam.Text = "12345678-2-43";
    h::Click(f.RogzitesGomb);
  });
  EXPECT_NE(kit::ReadBytes(Abev()), elotte);
  EXPECT_EQ(kit::ReadRecords<ABEVCONFtype>(Abev())[0].adoszam, "12345678-2-43");
  EXPECT_TRUE(kit::AllAnswered());
}

namespace {

// A company that never recorded its employer data is proposed what the company register holds:
// one press of "Rögzítés" makes the returns' export possible.
TEST_F(TABEVtFormTest, AnEmptyRecordProposesTheCompanyRegistersData) {
  PELTArek.nev = "Próba Kft.";
  PELTArek.adosz = "12345678-2-07";
  PELTArek.irsz = "1011";
  PELTArek.varos = "Budapest";
  struct Eset {
    const char* cim;
    const char* utca;
    const char* jelleg;
    const char* hazszam;
  } esetek[] = {
      {"Fő utca 12/B", "Fő", "utca", "12/B"},
      {"Petőfi Sándor   út 3.", "Petőfi Sándor", "út", "3."},
      {"Kossuth tér", "Kossuth", "tér", ""},
      {"Pf. 123", "Pf. 123", "Válasszon!", ""},   // no kind in it: the list's prompt stays
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.cim);
    PELTArek.cim = e.cim;
    kit::Drive<TABEVtForm>([&](TABEVtForm& f) {
      EXPECT_EQ(f.Ecegnev.Text, "Próba Kft.");
      EXPECT_EQ(f.Eadoszam.Text, "12345678-2-07");
      EXPECT_EQ(f.all.Eirsz.Text, "1011");
      EXPECT_EQ(f.all.Evaros.Text, "Budapest");
      EXPECT_EQ(f.all.Eutca.Text, e.utca);
      EXPECT_EQ(f.all.CBjell.Text, e.jelleg);
      EXPECT_EQ(f.all.Ehazsz.Text, e.hazszam);
      h::Click(f.MegseGomb);
    });
    EXPECT_FALSE(kit::Exists(Tev()));   // nothing is stored until the clerk records it
  }

  // Recorded once, the window shows what was recorded, never the register's data again.
  kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    h::Fill(f.Ecegnev, "Próba Korlátolt Felelősségű Társaság");
    h::Click(f.RogzitesGomb);
  });
  EXPECT_EQ(kit::ReadRecords<ABEVCONFtype>(Abev())[0].adoszam, "12345678-2-07");
  PELTArek.nev = "Másik Kft.";
  kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    EXPECT_EQ(f.Ecegnev.Text, "Próba Korlátolt Felelősségű Társaság");
    h::Click(f.MegseGomb);
  });
}

}  // namespace

namespace {

// The employer's kind of public space is an editable list: a paste into it is refused however the
// list is left, ABEVCONF.DTA keeping what it held; mended, the kind chosen is stored.
TEST_F(TABEVtFormTest, APastedKindOfPublicSpaceIsNotStoredHoweverTheListIsLeft) {
  kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    f.Eadoszam.Text = "12345678-2-12";
    h::Select(f.all.CBjell, "tér");
    h::Click(f.RogzitesGomb);
  });
  const auto elotte = kit::ReadBytes(Abev());
  ASSERT_FALSE(elotte.empty());
  for (const kit::RosszBeillesztes& p : kit::RosszBeillesztesek("utca")) {
    for (const kit::Elhagyas e : kit::kElhagyasok) {
      h::Reset();
      kit::Drive<TABEVtForm>([&](TABEVtForm& f) {
        kit::RosszBeillesztesMentese(f, f.all.CBjell, f.all.Evaros, 'r', p, e);
        EXPECT_EQ(kit::ReadBytes(Abev()), elotte);
        h::Click(f.MegseGomb);
      });
      EXPECT_EQ(kit::ReadBytes(Abev()), elotte);
    }
  }
  h::Reset();
  kit::Drive<TABEVtForm>([](TABEVtForm& f) {
    h::Paste(f.all.CBjell, "utca\t");
    h::Fill(f.all.CBjell, "utca");
    h::AltKey(f, 'r');
  });
  const auto r = kit::ReadRecords<ABEVCONFtype>(Abev());
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].all_jell, 4);  // "utca", as the first test stores it
}

}  // namespace
