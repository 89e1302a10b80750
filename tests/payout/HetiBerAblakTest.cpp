// The weekly wage window and its two editors, driven as the operator does.
#include <gtest/gtest.h>

#include "core/dialogs/TAdatlapForm.h"
#include "core/files/CompanyLock.h"
#include "core/print/NyomtUnit.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Children.h"
#include "kit/Naplo.h"
#include "kit/PrintText.h"
#include "kit/Windows.h"
#include "payout/weekly/THBTform.h"
#include "payout/weekly/THBform.h"
#include "payout/weekly/THBlapForm.h"
#include "payout/weekly/THBlForm.h"
#include "payroll/results/Eredmenyek.h"
#include "tests/payout/HetiAdatok.h"
#include "tests/payout/UtalasAdatok.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace h = ui::headless;
using namespace utalas_teszt;

namespace {

class HetiAblak : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    kit::PreviewClosesAtOnce();
    MunkaDatum = "2015.03.10";
    HetiKifizDatum = "2015.03.13";
    c.Dolgozo(1, "Kovács");
    c.Dolgozo(2, "Nagy").belep = "2015.03.31";
    c.Dolgozo(3, "Szabó").kilep = "2015.03.01";
    c.Dolgozo(4, "Tóth").kilep = "2015.02.28";
    c.Dolgozo(5, "Kollár").aktiv = false;
    c.Ir();
  }
  std::string Fajl() const { return EvFajl("HETIBER.DTA"); }
  std::vector<HBtype> Tetelek() const { return kit::ReadRecords<HBtype>(Fajl()); }
  Ceg c;
};

// The advance editor over relationship 1 of employee 1, for March.
void Eloleg(std::function<void(THBlapForm&)> script) {
  JOGVISZrek.ssz = 1;
  JOGVISZrek.jvssz = 1;
  HETIBERalapertek();
  ui::Ablak<THBlapForm>().honap = 3;
  kit::Drive<THBlapForm>(std::move(script));
}

TEST_F(HetiAblak, AdvanceEditorStoresOnlyAnAmountOfTheMonthOrACommentedItem) {
  Eloleg([](THBlapForm& f) {
    EXPECT_EQ(f.EDatum.Text, "2015.03.10") << "a new advance proposes the working date";
    EXPECT_FALSE(f.RogzitesGomb.Enabled) << "settled amount 0, no comment";
    h::Fill(f.EMegjegyz, "csak megjegyzés");
    EXPECT_TRUE(f.RogzitesGomb.Enabled);
    h::Fill(f.EMegjegyz, "");
    h::Fill(f.EElszam, "50000");
    h::Fill(f.ELevonas, "2000");
    h::Fill(f.Eutalva, "30 000");
    EXPECT_EQ(f.Ekifizetendo.Text, "18 000");
    EXPECT_TRUE(f.RogzitesGomb.Enabled);
    h::Fill(f.EDatum, "2015.04.03");
    h::Fill(f.EElszam, "50000");
    EXPECT_TRUE(h::WasShown("Hibás dátum! Csak a kiválasztott hónap szerinti számfejthető!"));
    EXPECT_FALSE(f.RogzitesGomb.Enabled) << "another month, no comment";
    h::Fill(f.EMegjegyz, "áprilisi");
    EXPECT_TRUE(f.RogzitesGomb.Enabled) << "a comment lets it through";
    h::Fill(f.EDatum, "2015.03.06");
    h::Fill(f.EMegjegyz, "");
    h::Click(f.RogzitesGomb);
    EXPECT_FALSE(f.Showing());
  });
  const auto v = Tetelek();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].ssz, 1);
  EXPECT_EQ(v[0].jvssz, 1);
  EXPECT_EQ(v[0].sorszam, 1);
  EXPECT_EQ(v[0].datum, "2015.03.06");
  EXPECT_EQ(v[0].elszam, 50000);
  EXPECT_EQ(v[0].levonas, 2000);
  EXPECT_EQ(v[0].utalva, 30000);
  EXPECT_EQ(v[0].adojarulek, 0);
  EXPECT_FALSE(v[0].teljes);
  EXPECT_EQ(v[0].vvdatum, UresDatum);

  // Esc leaves the file alone.
  Eloleg([](THBlapForm& f) {
    h::Fill(f.EElszam, "1000");
    h::Press(f.EElszam, ui::VK_ESCAPE);
  });
  EXPECT_EQ(Tetelek().size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

// A new item proposes a date of the chosen month, which the editor then takes: the working date
// when it falls in that month of the data year, else its day in that month (the month's last day
// when it is shorter).
TEST_F(HetiAblak, ANewItemProposesADateOfTheChosenMonth) {
  struct Eset {
    const char* munkaDatum;
    int honap;
    const char* javasolt;
  } const esetek[] = {{"2015.03.10", 3, "2015.03.10"},
                      {"2015.04.08", 3, "2015.03.08"},
                      {"2015.05.31", 2, "2015.02.28"},
                      {"2015.01.31", 4, "2015.04.30"},
                      {"2014.03.10", 3, "2015.03.10"}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.munkaDatum);
    h::Reset();
    MunkaDatum = e.munkaDatum;
    JOGVISZrek.ssz = 1;
    JOGVISZrek.jvssz = 1;
    HETIBERalapertek();
    ui::Ablak<THBlapForm>().honap = e.honap;
    kit::Drive<THBlapForm>([&](THBlapForm& f) {
      EXPECT_EQ(f.EDatum.Text, e.javasolt);
      h::Fill(f.EElszam, "10000");
      EXPECT_TRUE(f.RogzitesGomb.Enabled);
      h::Click(f.RogzitesGomb);
      EXPECT_FALSE(f.Showing());
    });
    EXPECT_TRUE(h::Messages().empty());
    EXPECT_EQ(Tetelek().back().datum, e.javasolt);
  }
  // The full payroll's proposal, the last pay date typed, the same way.
  HetiKifizDatum = "2015.04.03";
  HETIBERalapertek();
  HETIBERrek.teljes = true;
  ui::Ablak<THBTform>().honap = 3;
  kit::Drive<THBTform>([](THBTform& f) {
    EXPECT_EQ(f.EDatum.Text, "2015.03.03");
    h::Click(f.MegseGomb);
  });
}

// A colleague corrects "Bankszámlára utalva" from 15,000 to 5,000 while the item is open here; the
// save of the comment here asks, and "Igen" keeps the 5,000 (the next batch sends what the
// colleague left). "Nem" writes nothing and leaves the typing in the editor.
TEST_F(HetiAblak, AColleaguesCorrectionOfAnOpenItemIsNotPutBack) {
  HBtype t;
  t.ssz = t.jvssz = t.sorszam = 1;
  t.datum = "2015.03.06";
  t.vvdatum = UresDatum;
  t.elszam = 50000;
  t.utalva = 15000;
  kit::WriteRecords<HBtype>(Fajl(), {t});
  for (const bool igen : {false, true}) {
    SCOPED_TRACE(igen);
    const HBtype eredeti = Tetelek()[0];
    JOGVISZrek.ssz = JOGVISZrek.jvssz = 1;
    HETIBERrek = eredeti;
    ui::Ablak<THBlapForm>().honap = 3;
    kit::Drive<THBlapForm>([&](THBlapForm& f) {
      HBtype kollega = eredeti;
      kollega.utalva = igen ? 5000 : 6000;
      kit::WriteRecords<HBtype>(Fajl(), {kollega});
      h::Fill(f.EMegjegyz, igen ? "javítva" : "nem");
      if (igen) h::QueueYes();
      else h::QueueNo();
      h::Click(f.RogzitesGomb);
      EXPECT_TRUE(h::WasShown(ValtozottKerdes("A heti tétel")));
      EXPECT_EQ(f.Showing(), !igen);
      if (!igen) {
        EXPECT_EQ(f.EMegjegyz.Text, "nem");
        h::Click(f.MegseGomb);
      }
    });
    const HBtype most = Tetelek()[0];
    EXPECT_EQ(most.utalva, igen ? 5000 : 6000);
    EXPECT_EQ(Levag(most.megjegyz), igen ? "javítva" : "");
    EXPECT_EQ(most.elszam, 50000);
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// March is recorded and took back the 20,000 cash advance: the editor opens the item, but a
// correction to 15,000 is refused naming March's calculation, the typing stays, nothing is written.
TEST_F(HetiAblak, AnItemOfARecordedMonthIsNotRewrittenFromTheEditor) {
  const HBtype t = HetiTetel(1, 1, "2015.03.06", 20000, 0, 20000);
  kit::WriteRecords<HBtype>(Fajl(), {t});
  BJtype marcius;
  marcius.ssz = marcius.jvssz = marcius.hanyadik = 1;
  kit::WriteRecords<BJtype>(BERJutvonal(3), {marcius});
  const auto elotte = kit::ReadBytes(Fajl());
  JOGVISZrek.ssz = JOGVISZrek.jvssz = 1;
  HETIBERrek = t;
  ui::Ablak<THBlapForm>().honap = 3;
  kit::Drive<THBlapForm>([&](THBlapForm& f) {
    h::Fill(f.EElszam, "15000");
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShownContaining("A 2015.03. hónapnak rögzített számfejtése van (1.)"));
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.EElszam.Text, "15000");
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(kit::ReadBytes(Fajl()), elotte);
}

TEST_F(HetiAblak, AdvanceOfAnotherYearOrWithAMistypedAmountIsRefused) {
  Eloleg([](THBlapForm& f) {
    h::Fill(f.EElszam, "50000");
    // March of the next year would be paid in this year's March.
    f.EDatum.Text = "2016.03.01";
    h::Fill(f.EMegjegyz, "jövő évi");
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("A(z) \"Dátum\" dátuma (2016.03.01) nem 2015. évi!"));
    EXPECT_TRUE(f.Showing());
    f.EDatum.Text = "2015.02.30";
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShownContaining("hibás a dátum: \"2015.02.30\""));
    f.EDatum.Text = "2015.03.06";
    h::Fill(f.Eutalva, "12a");
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(h::WasShown("A(z) \"Bankszámlára utalva\" mezőbe 0 és 999'999'999 közötti számot írjon!"));
    EXPECT_TRUE(f.Showing());
    h::Press(f.EElszam, ui::VK_ESCAPE);
  });
  EXPECT_TRUE(Tetelek().empty());
}

struct TeljesEset {
  const char* nev;
  std::string brutto;
  bool banktilt;
  std::string szja, nyugd, egb, mpj, utalva, kifizetendo;
};

TEST_F(HetiAblak, FullPayrollEditorComputesTheDeductionsAndProposesTheNetForTransfer) {
  const TeljesEset esetek[] = {
      {"100 000", "100000", false, "16 000", "10 000", "7 000", "1 500", "65500", "0"},
      {"10 001 rounds 1600.16 and 150.015 down", "10001", false, "1 600", "1 000", "700", "150", "6551", "0"},
      {"transfers barred: the typed amount stays", "100000", true, "16 000", "10 000", "7 000", "1 500", "0",
       "65 500"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    JOGVISZrek.ssz = 1;
    JOGVISZrek.jvssz = 1;
    JOGVISZrek.banktilt = e.banktilt;
    HETIBERalapertek();
    HETIBERrek.teljes = true;
    ui::Ablak<THBTform>().honap = 3;
    kit::Drive<THBTform>([&](THBTform& f) {
      EXPECT_EQ(f.EDatum.Text, "2015.03.13") << "a full payroll proposes the last typed pay date";
      h::Fill(f.EElszam, e.brutto);
      EXPECT_EQ(f.ESZJAeloleg.Text, e.szja);
      EXPECT_EQ(f.Enyugd.Text, e.nyugd);
      EXPECT_EQ(f.EEgb.Text, e.egb);
      EXPECT_EQ(f.EMPJ.Text, e.mpj);
      EXPECT_EQ(f.Eutalva.Text, e.utalva);
      EXPECT_EQ(f.Ekifizetendo.Text, e.kifizetendo);
      h::Click(f.RogzitesGomb);
    });
  }
  const auto v = Tetelek();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].adojarulek, 34500);
  EXPECT_EQ(v[0].utalva, 65500);
  EXPECT_TRUE(v[0].teljes);
  EXPECT_EQ(v[1].adojarulek, 3450);
  EXPECT_EQ(v[2].utalva, 0);
  EXPECT_EQ((std::vector<int32_t>{v[0].sorszam, v[1].sorszam, v[2].sorszam}), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(kit::AllAnswered());
}

// The whole net is a proposal for a new item; a transfer typed by the operator, or stored on an
// item opened again, stays as it is when the other fields change.
TEST_F(HetiAblak, TheFullPayrollEditorKeepsATypedTransfer) {
  JOGVISZrek.ssz = 1;
  JOGVISZrek.jvssz = 1;
  HETIBERalapertek();
  HETIBERrek.teljes = true;
  ui::Ablak<THBTform>().honap = 3;
  kit::Drive<THBTform>([](THBTform& f) {
    h::Fill(f.EElszam, "100000");
    EXPECT_EQ(f.Eutalva.Text, "65500");
    h::Fill(f.Eutalva, "30000");
    h::Fill(f.ELevonas, "0");
    EXPECT_EQ(f.Eutalva.Text, "30000");
    EXPECT_EQ(f.Ekifizetendo.Text, "35 500");
    h::Click(f.RogzitesGomb);
  });
  auto v = Tetelek();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].utalva, 30000);
  HETIBERrek = v[0];
  kit::Drive<THBTform>([](THBTform& f) {
    EXPECT_EQ(f.Eutalva.Text, "30 000");
    h::Fill(f.EMegjegyz, "javítva");
    EXPECT_EQ(f.Eutalva.Text, "30 000");
    h::Click(f.RogzitesGomb);
  });
  v = Tetelek();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].utalva, 30000);
}

TEST_F(HetiAblak, TypingAPayDateInTheFullPayrollEditorIsTheNextOnesProposal) {
  JOGVISZrek.ssz = 1;
  JOGVISZrek.jvssz = 1;
  HETIBERalapertek();
  HETIBERrek.teljes = true;
  ui::Ablak<THBTform>().honap = 3;
  kit::Drive<THBTform>([](THBTform& f) {
    h::Fill(f.EDatum, "2015.03.20");
    h::Press(f.EDatum, ui::VK_ESCAPE);
  });
  EXPECT_EQ(HetiKifizDatum, "2015.03.20");
}

std::vector<std::string> Sorok(const ui::ListBox& l) { return l.Items.Lines(); }

// An advance the weekly export sent is named as sent before it is deleted: the employee has the
// money, and once the item is gone the monthly payroll takes none of it back. One never sent gets
// the plain question.
TEST_F(HetiAblak, DeletingASentAdvanceSaysItWasSent) {
  kit::WriteRecords(Fajl(), std::vector<HBtype>{HetiTetel(1, 1, "2015.03.06", 14000, 14000),
                                                HetiTetel(1, 2, "2015.03.13", 9000, 9000)});
  kit::WriteText(EvFajl("HETIUTAL.TXT"), "1;1;1;2015.03.06;14000;2015.03.06 10:00;c01.dat\r\n");
  kit::Drive<THBform>([&](THBform& f) {
    h::Select(f.CBHonap, 3);
    h::Press(f.CBHonap, ui::VK_RETURN);
    h::Select(f.JVlista, 0);
    ASSERT_EQ(f.HBlista.Items.Count(), 2);
    for (const bool elkuldve : {false, true}) {
      h::ClearLog();
      h::Select(f.HBlista, elkuldve ? 0 : 1);
      ui::headless::QueueNo();
      h::Click(f.TorlesGomb);
      const std::string elkuldveSzoveg = "Ezt a tételt a heti bankexport már elküldte a bankba: a dolgozó megkapta, és "
                                         "törlés után a havi számfejtés nem vonja vissza. Egészen biztosan törölhetem?\n\n";
      EXPECT_EQ(h::WasShownContaining(elkuldveSzoveg), elkuldve);
      EXPECT_TRUE(h::WasShownContaining("Egészen biztosan törölhetem?\n\n"));
      EXPECT_EQ(f.HBlista.Items.Count(), 2) << "\"Nem\" deletes nothing";
    }
    // A colleague's weekly export, another process, sends the 9,000 under the company's lock
    // while the plain question stands: the open window holds no file of the company, so it is not
    // kept waiting. "Igen" to the question deletes nothing, and the clerk is asked again with the
    // item named as sent.
    std::vector<std::string> kerdesek;
    h::OnQuestion([&](const std::string& szoveg) {
      kerdesek.push_back(szoveg);
      if (kerdesek.size() == 1) {
        EXPECT_EQ(kit::RunInOwnGroup(
                      [] {
                        ExclusiveLock zar(CegUtvonal());
                        kit::WriteText(EvFajl("HETIUTAL.TXT"), "1;1;1;2015.03.06;14000;2015.03.06 10:00;c01.dat\r\n"
                                                               "1;1;2;2015.03.13;9000;2015.03.13 10:00;c02.dat\r\n");
                        return true;
                      },
                      60000),
                  0);
      }
      return kerdesek.size() == 1;
    });
    h::Select(f.HBlista, 1);
    h::Click(f.TorlesGomb);
    ASSERT_EQ(kerdesek.size(), 2u);
    EXPECT_TRUE(kerdesek[0].starts_with("Egészen biztosan törölhetem?\n\n"));
    EXPECT_TRUE(kerdesek[1].starts_with("Ezt a tételt a heti bankexport már elküldte a bankba")) << kerdesek[1];
    EXPECT_EQ(f.HBlista.Items.Count(), 2);
    EXPECT_EQ(Tetelek().size(), 2u);
    h::OnQuestion(nullptr);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(HetiAblak, MonthListsTheRelationshipsActiveInItAndTheSelectedOnesItems) {
  kit::WriteRecords(Fajl(), std::vector<HBtype>{HetiTetel(1, 1, "2015.03.06", 40000), HetiTetel(1, 2, "2015.02.27", 9000),
                                                HetiTetel(2, 1, "2015.04.03", 1000), HetiTetel(1, 3, "2015.03.13", 20000, 0, 5000)});
  kit::Drive<THBform>([](THBform& f) {
    EXPECT_EQ(f.CBHonap.ItemIndex, 3) << "the working date's month";
    EXPECT_FALSE(f.UjelolegGomb.Enabled || f.MindetGomb.Enabled || f.KijeloltNyomtGomb.Enabled);
    h::Select(f.CBHonap, 0);
    h::Click(f.JVbetoltGomb);
    EXPECT_EQ(f.JVlista.Items.Count(), 0) << "no month chosen: nothing is loaded";
    h::Select(f.CBHonap, 3);
    h::Press(f.CBHonap, ui::VK_RETURN);
    // Started on the 31st, ended on the 1st: listed; ended in February or inactive: not.
    ASSERT_EQ(f.JVlista.Items.Count(), 3);
    EXPECT_EQ(f.JVlista.Items[0].substr(0, 36), "   1 Kovács Anna                    ");
    EXPECT_NE(f.JVlista.Items[1].find("2015.03.31     .  .  "), std::string::npos);
    EXPECT_NE(f.JVlista.Items[2].find("2014.01.01 2015.03.01 "), std::string::npos);
    EXPECT_EQ(f.JVlista.Items[2].substr(f.JVlista.Items[2].size() - 4), " [2]");

    h::Select(f.JVlista, 0);
    EXPECT_EQ(f.JVlabel.Caption, "1/3 tétel");
    EXPECT_EQ(f.Ekivalasztva.Text, "(1) Kovács Anna, könyvelő");
    EXPECT_TRUE(f.UjelolegGomb.Enabled && f.UjTeljesSzamfejtes.Enabled);
    ASSERT_EQ(f.HBlista.Items.Count(), 2) << "only the items paid in March";
    EXPECT_EQ(f.HBlista.Items[0],
              "  1 2015.03.06         40'000              0              0         40'000              0 "
              "    .  .          [0]");
    EXPECT_EQ(f.HBlista.Items[1].substr(0, 16), "  3 2015.03.13  ");

    // A withdrawn item cannot be deleted.
    h::Select(f.HBlista, 1);
    EXPECT_TRUE(f.MegnyitasGomb.Enabled && f.NyomtatGomb.Enabled);
    EXPECT_FALSE(f.TorlesGomb.Enabled);
    h::Select(f.HBlista, 0);
    EXPECT_TRUE(f.TorlesGomb.Enabled);
    ui::headless::QueueYes();
    h::Click(f.TorlesGomb);
    EXPECT_TRUE(h::WasShownContaining("Egészen biztosan törölhetem?\n\n"));
    EXPECT_EQ(Sorok(f.HBlista).size(), 1u);
    EXPECT_EQ(kit::NaploSorok().back().substr(kit::NaploSorok().back().find(": ") + 2), "Heti tétel törlése: (1/1) 1");

    f.HBlista.ItemIndex = -1;
    h::Click(f.MegnyitasGomb);
    EXPECT_TRUE(h::WasShown("Először jelölje ki, melyiket!"));

    // Ticking the relationships with an item of the month: only Kovács (Nagy's item is April's).
    h::Click(f.SzamfEllGomb);
    EXPECT_TRUE(f.JVlista.Checked(0));
    EXPECT_FALSE(f.JVlista.Checked(1));
    EXPECT_TRUE(f.KijeloltNyomtGomb.Enabled);
    h::Click(f.ForditGomb);
    EXPECT_FALSE(f.JVlista.Checked(0));
    EXPECT_TRUE(f.JVlista.Checked(1) && f.JVlista.Checked(2));
    h::Click(f.EgysemGomb);
    EXPECT_FALSE(f.KijeloltNyomtGomb.Enabled);
    h::Click(f.BezarasGomb);
  });
  EXPECT_EQ(Tetelek().size(), 3u);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(HetiAblak, NewItemsOpenTheirEditorAndAreListedAfterwards) {
  kit::Drive<THBform>([](THBform& f) {
    h::Press(f.CBHonap, ui::VK_RETURN);
    h::Select(f.JVlista, 0);
    h::OnShow<THBlapForm>([](THBlapForm& e) {
      EXPECT_EQ(e.honap, 3);
      h::Fill(e.EElszam, "12000");
      h::Click(e.RogzitesGomb);
    });
    h::Type(f.JVlista, "+");
    h::OnShow<THBTform>([](THBTform& e) {
      h::Fill(e.EElszam, "100000");
      h::Click(e.RogzitesGomb);
    });
    h::Click(f.UjTeljesSzamfejtes);
    ASSERT_EQ(f.HBlista.Items.Count(), 2);
    // Opening picks the editor by the item's kind.
    h::Select(f.HBlista, 1);
    h::OnShow<THBTform>([](THBTform& e) {
      EXPECT_EQ(e.EElszam.Text, "100 000");
      h::Fill(e.EMegjegyz, "javítva");
      h::Click(e.RogzitesGomb);
    });
    h::DblClick(f.HBlista);
    h::Click(f.BezarasGomb);
  });
  const auto v = Tetelek();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_FALSE(v[0].teljes);
  EXPECT_TRUE(v[1].teljes);
  EXPECT_EQ(v[1].sorszam, 2);
  EXPECT_EQ(v[1].megjegyz, BalraIgazit("javítva", 30)) << "comments are stored padded";
  EXPECT_TRUE(kit::AllAnswered());
  // Each write through the editors is logged, as the sheets' are.
  std::vector<std::string> naplo;
  for (const std::string& s : kit::NaploSorok()) naplo.push_back(s.substr(s.find(": ") + 2));
  EXPECT_EQ(naplo, (std::vector<std::string>{"Heti tétel felvitele: (1/1) 1", "Heti tétel felvitele: (1/1) 2",
                                              "Heti tétel módosítása: (1/1) 2"}));
}

TEST_F(HetiAblak, TypingSearchesTheRelationshipsAndEscEndsTheSearchThenTheWindow) {
  kit::Drive<THBform>([](THBform& f) {
    h::Press(f.CBHonap, ui::VK_RETURN);
    h::Type(f.JVlista, "ko");
    EXPECT_EQ(f.JVlista.ItemIndex, 0);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: ko");
    EXPECT_TRUE(f.TajekLabel.Visible);
    h::Press(f.JVlista, ui::VK_DOWN);
    EXPECT_EQ(f.Ekivalasztva.Text.substr(0, 10), "(2) Nagy A") << "moving along the list loads the items";
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_EQ(f.kereso, "");
    EXPECT_TRUE(f.Showing());
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
}

TEST_F(HetiAblak, SortingTheEmployeesByNameReloadsTheRelationshipsInThatOrder) {
  c.Dolgozo(6, "Almási");
  c.Ir();
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  JOGVISZfile.Assign(EvFajl("JOGVISZ.DTA"));
  kit::Drive<THBform>([](THBform& f) {
    h::Press(f.CBHonap, ui::VK_RETURN);
    ASSERT_EQ(f.JVlista.Items.Count(), 4);
    EXPECT_EQ(f.JVlista.Items[3].substr(0, 11), "   6 Almási");
    ui::headless::QueueNo();
    h::Click(f.NevsorbaRendezes);
    EXPECT_EQ(f.JVlista.Items[3].substr(0, 11), "   6 Almási") << "answered no";
    ui::headless::QueueYes();
    h::Click(f.NevsorbaRendezes);
    EXPECT_TRUE(h::WasShown("Egészen biztosan rendezhetem?"));
    ASSERT_EQ(f.JVlista.Items.Count(), 4);
    EXPECT_EQ(f.JVlista.Items[0].substr(0, 11), "   6 Almási");
    EXPECT_EQ(f.JVlista.Items[1].substr(0, 11), "   1 Kovács");
    h::Click(f.BezarasGomb);
  });
}

TEST_F(HetiAblak, ItemListShowsEveryRecordWithItsEmployee) {
  kit::WriteRecords(Fajl(), std::vector<HBtype>{HetiTetel(1, 1, "2015.03.06", 40000), HetiTetel(2, 1, "2015.04.03", 1000, 0, 1000)});
  kit::Drive<THBlForm>([](THBlForm& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.TetelLabel.Caption, "0/2");
    EXPECT_EQ(f.Lista.Items[1],
              "   2  1 2015.04.03     1'000       0       0   1'000 2015.03.31                                [1]");
    h::Select(f.Lista, 1);
    EXPECT_EQ(f.TetelLabel.Caption, "2/2");
    EXPECT_EQ(f.Enev.Text, "Nagy Anna");
    h::Click(f.BezarasGomb);
  });
}

}  // namespace

// A relationship line is known by the key stored with it, whatever brackets the name holds: an
// advance typed after choosing "[Dr] Kovács" or "Kovács [1]" (another line chosen first) is
// recorded on that person, never on the one a bracket in the name would point at.
TEST_F(HetiAblak, AnAdvanceGoesToTheChosenLinesPersonWhateverBracketsTheNameHolds) {
  c.Dolgozo(6, "[Dr] Kovács");
  c.Dolgozo(7, "Kovács [1]");
  c.Ir();
  kit::Drive<THBform>([](THBform& f) {
    h::Press(f.CBHonap, ui::VK_RETURN);
    for (const char* nev : {"[Dr] Kovács", "Kovács [1]"}) {
      SCOPED_TRACE(nev);
      int sor = -1;
      for (int i = 0; i < f.JVlista.Items.Count(); ++i)
        if (f.JVlista.Items[i].find(nev) != std::string::npos) sor = i;
      ASSERT_GE(sor, 0);
      h::Select(f.JVlista, sor == 0 ? 1 : 0);
      h::Select(f.JVlista, sor);
      h::OnShow<THBlapForm>([](THBlapForm& e) {
        h::Fill(e.EElszam, "14000");
        h::Click(e.RogzitesGomb);
      });
      h::Type(f.JVlista, "+");
    }
    h::Click(f.BezarasGomb);
  });
  std::vector<int32_t> kinek;
  for (const HBtype& t : Tetelek()) kinek.push_back(t.ssz);
  EXPECT_EQ(kinek, (std::vector<int32_t>{6, 7}));
  EXPECT_TRUE(kit::AllAnswered());
}
