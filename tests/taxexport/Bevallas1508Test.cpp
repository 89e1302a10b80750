#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "core/files/AdatFajlKatalogus.h"
#include "taxexport/AdatFajlok.h"
#include "core/files/SajatPeldanyFajl.h"
#include "Bevallas1508Kit.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "kit/Children.h"
#include "kit/ExportZaras.h"
#include "kit/FaultSweep.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "kit/KillSweep.h"
#include "kit/Windows.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/LeadottHonapok.h"
#include "core/files/ValtozasNaplo.h"
#include "payroll/engine/Rogzites.h"
#include "platform/Encoding.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/m1508/Havi1508.h"
#include "taxexport/m1508/Jogviszony1508.h"
#include "taxexport/m1508/Munkaltato1508.h"

namespace {

TEST(Ezresek, RoundsHalvesOfThousandsAwayFromZero) {
  struct Case {
    double osszeg;
    int64_t ezer;
  } cases[] = {{1499, 1}, {1500, 2}, {-1500, -1}, {499, 0}, {300000, 300}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.osszeg);
    EXPECT_EQ(Ezresek(c.osszeg), c.ezer);
  }
}

TEST(KodCsoport, AStoredCodeBeginsWithThePrefixOrNot) {
  struct Case {
    const char *kod, *elotag;
    bool van;
  } cases[] = {{"8501    ", "8501", true}, {"8501    ", "850", true}, {"8501    ", "8502", false},
               {"1501    ", "8501", false}, {"85", "8501", false},        {"8501", "", true},
               {"85010   ", "8501 ", false}};
  for (const auto& c : cases) EXPECT_EQ(KodCsoport(c.kod, c.elotag), c.van) << c.kod << "/" << c.elotag;
  EXPECT_TRUE(KodCsoport("2203    ", {"8502", "8503", "2203"}));
  EXPECT_FALSE(KodCsoport("2204    ", {"8502", "8503", "2203"}));
}

// --- The employer file ---

TEST_F(Bevallas1508, PrivatePersonTaxpayerIsNamedAndPostOfficeBoxIsShort) {
  abev.vez_nev1 = "Kovács";
  abev.ker_nev1 = "Béla";
  abev.adoazon = "8412345678";
  abev.lev_jell = 9;  // postafiók
  abev.all_jell = 0;  // left at "Válasszon!"
  Export();
  const std::string a = Munkaltatoi();
  EXPECT_EQ(Ertek(a, "8965"), "8412345678");
  EXPECT_EQ(Ertek(a, "14807"), "Kovács");
  for (const char* m : {"6275", "14808", "20036", "20037", "20038"}) EXPECT_NE(Ertek(a, m), "<nincs>") << m;
  EXPECT_EQ(Ertek(a, "7560"), "<nincs>");
  EXPECT_EQ(Ertek(a, "9020"), "Pf");
  EXPECT_EQ(Ertek(a, "7564"), "");  // the box's prompt is no kind of public space

  abev = ABEVCONFtype{};
  abev.cegnev = "Minta Kft.";
  abev.lev_jell = 4;
  Export();
  const std::string b = Munkaltatoi();
  EXPECT_EQ(Ertek(b, "7560"), "Minta Kft.");
  EXPECT_EQ(Ertek(b, "8965"), "<nincs>");
  EXPECT_EQ(Ertek(b, "9020"), "utca");
}

// The list line pads an employee code to four characters but never cuts it: a code of five digits
// is read whole, so each employee's return holds his own relationship and no one else's.
TEST_F(Bevallas1508, AnEmployeeCodeOfFiveDigitsIsNotTakenForItsFirstFour) {
  for (const auto& [ssz, brutto] : {std::pair{1234, 300000.0}, std::pair{12345, 510000.0}}) {
    dolgozok.push_back(Dolgozo(ssz, "Nagy", "Éva"));
    Jogviszony(ssz, 1, 0);
    eredmenyek.push_back(Eredmeny(ssz, 1, brutto));
    tetelek.push_back(Tetel(ssz, 1, "1101", brutto));
  }
  Export();
  const std::string a = Dolgozoi(1), b = Dolgozoi(2);
  EXPECT_NE(a.find("8400001234"), std::string::npos);
  EXPECT_NE(b.find("8400012345"), std::string::npos);
  EXPECT_NE(a.find("300000"), std::string::npos);
  EXPECT_EQ(a.find("510000"), std::string::npos) << "employee 12345's relationship on employee 1234's return";
  EXPECT_NE(b.find("510000"), std::string::npos);
  for (const auto& sor : v.jvlista) EXPECT_FALSE(sor.jelolt) << sor.szoveg;
}

// The question names a line by its whole text: a name opening with a bracket ("[Dr]") is shown as
// the clerk saw it, not cut at its first bracket nor left as the line's numbers alone.
TEST_F(Bevallas1508, TheQuestionNamesALineByItsWholeText) {
  KetDolgozo();
  for (int32_t ssz : {1, 2}) {
    eredmenyek.push_back(Eredmeny(ssz, 1, 300000));
    tetelek.push_back(Tetel(ssz, 1, "1101", 300000));
  }
  Kiiras();
  v.jvlista[1].szoveg = "   2    1 [Dr] Második Éva        [1]";
  v.jvlista[1].jelolt = false;
  v.jvlista[1].szamfejtetlen = true;
  ui::headless::QueueNo();
  k.szamlalo = 0;
  Export1508(k, v);
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("jogviszonyokra:\n2    1 [Dr] Második Éva\nA munkáltatói lapok"));
  EXPECT_TRUE(kit::AllAnswered());
}

// Names and a job title holding brackets, as a clerk may type them, in the lines of the list:
// every ticked relationship's sheet is written once, for its own employee, none left out.
TEST_F(Bevallas1508, EveryTickedLineIsWrittenOnceWhateverItsNameHolds) {
  KetDolgozo();
  dolgozok.clear();
  jogviszonyok.clear();
  munkak.clear();
  const std::vector<std::string> nevek = {"[Dr] Kovács", "Kovács [1]", "Alfa [X] Kft."};
  for (int32_t ssz = 1; ssz <= 3; ++ssz) {
    dolgozok.push_back(Dolgozo(ssz, nevek[static_cast<size_t>(ssz - 1)], "Éva"));
    Jogviszony(ssz, 1, 0);
    eredmenyek.push_back(Eredmeny(ssz, 1, 300000));
    tetelek.push_back(Tetel(ssz, 1, "1101", 300000));
  }
  munkak[0].munkakor = "Eladó [bolt]";
  Kiiras();
  // The lines as the window shows them: codes, name, job title, and the hidden record tail.
  for (size_t i = 0; i < v.jvlista.size(); ++i)
    v.jvlista[i].szoveg = JobbraIgazit(std::to_string(i + 1), 4) + "    1 " + nevek[i] + " Éva Eladó [bolt] [" +
                          std::to_string(i) + "]";
  k.szamlalo = 0;
  Export1508(k, v);
  std::multiset<std::string> irt;
  for (int n = 1; n <= 3; ++n)
    for (const char* azon : {"8400000001", "8400000002", "8400000003"})
      if (Dolgozoi(n).find(azon) != std::string::npos) irt.insert(azon);
  EXPECT_EQ(irt, (std::multiset<std::string>{"8400000001", "8400000002", "8400000003"}));
  EXPECT_FALSE(kit::Exists(root + "/EXPORT/" + Nev1508M(4)));
}

// A line is exported as the relationship it was made from, not as its text reads: employee 1's
// line ticked, its text showing employee 2's codes and record ("   2    1 12 Kovács [1]"), gives
// employee 1's sheet only (300,000), never employee 2's 510,000.
TEST_F(Bevallas1508, ATickedLineIsExportedByItsKeyNotByTheDigitsItsTextStartsWith) {
  KetDolgozo();
  eredmenyek.push_back(Eredmeny(1, 1, 300000));
  tetelek.push_back(Tetel(1, 1, "1101", 300000));
  eredmenyek.push_back(Eredmeny(2, 1, 510000));
  tetelek.push_back(Tetel(2, 1, "1101", 510000));
  Kiiras();
  v.jvlista[0] = {"   2    1 12 Kovács [1]", true, false, true, 1, 1, 0};
  v.jvlista[1] = {"   1    1 Második Éva [0]", false, false, true, 2, 1, 1};
  k.szamlalo = 0;
  Export1508(k, v);
  EXPECT_TRUE(kit::AllAnswered());
  ASSERT_TRUE(kit::Exists(root + "/EXPORT/" + Nev1508M(1)));
  EXPECT_FALSE(kit::Exists(root + "/EXPORT/" + Nev1508M(2)));
  EXPECT_NE(Dolgozoi(1).find("8400000001"), std::string::npos);
  EXPECT_NE(Dolgozoi(1).find("300000"), std::string::npos);
  EXPECT_EQ(Dolgozoi(1).find("510000"), std::string::npos);
  EXPECT_FALSE(v.jvlista[0].jelolt);
}

// March: employee 1 recorded (300,000), employee 2 not yet; the list ticks 1 and leaves 2, which
// had no calculation then. A colleague records employee 2's 510,000 before "Export". The employer
// sheet is made from the month as it is (vocational base 300,000 + 510,000 = 810 thousand), so
// employee 2 is named and asked about: "Nem" (Enter) writes nothing; "Igen" writes his sheet too
// (tax advance 510,000 x 16 % = 81,600). A line the clerk unticked whose calculation the list
// knew, or whose relationship has still none, is not asked about.
TEST_F(Bevallas1508, ACalculationRecordedSinceTheListIsAskedAboutAndBothSheetsAgree) {
  struct Eset {
    const char* nev;
    bool szamfejtetlen;  // employee 2's line: no calculation when the list was made
    bool masodikSzamfejtve;
    int valasz;  // 1: "Igen", 0: "Nem", -1: not asked
    int dolgozoiFajlok;
    const char* szakkAlap;  // the employer sheet's vocational base, thousands; null: no employer file
  };
  const Eset esetek[] = {
      {"recorded since the list, Nem", true, true, 0, 0, nullptr},
      {"recorded since the list, Igen", true, true, 1, 2, "810"},
      {"unticked by the clerk, its calculation known", false, true, -1, 1, "810"},
      {"still no calculation", true, false, -1, 1, "300"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    KetDolgozo();
    eredmenyek.push_back(Eredmeny(1, 1, 300000));
    tetelek.push_back(Tetel(1, 1, "1101", 300000));
    if (e.masodikSzamfejtve) {
      eredmenyek.push_back(Eredmeny(2, 1, 510000));
      tetelek.push_back(Tetel(2, 1, "1101", 510000));
    }
    Kiiras();
    v.jvlista[1].jelolt = false;
    v.jvlista[1].szamfejtetlen = e.szamfejtetlen;
    if (e.valasz == 1) ui::headless::QueueYes();
    if (e.valasz == 0) ui::headless::QueueNo();
    k.szamlalo = 0;
    Export1508(k, v);
    EXPECT_EQ(kit::AskedWithNemUnderEnter("A lista elkészítése óta számfejtés készült ezekre a nem kijelölt jogviszonyokra:\n"
                                          "2    1 ..."),
              e.valasz >= 0);
    EXPECT_TRUE(kit::AllAnswered());
    EXPECT_EQ(kit::Exists(root + "/EXPORT/" + Nev1508A(3)), e.szakkAlap != nullptr);
    if (e.szakkAlap) { EXPECT_EQ(Ertek(Munkaltatoi(), "24274"), e.szakkAlap); }
    EXPECT_EQ(kit::Exists(root + "/EXPORT/" + Nev1508M(1)), e.dolgozoiFajlok >= 1);
    EXPECT_EQ(kit::Exists(root + "/EXPORT/" + Nev1508M(2)), e.dolgozoiFajlok >= 2);
    if (e.dolgozoiFajlok == 2) {
      EXPECT_NE(Dolgozoi(2).find("Második"), std::string::npos);
      EXPECT_NE(Dolgozoi(2).find("81600"), std::string::npos);
      EXPECT_EQ(Dolgozoi(1).find("510000"), std::string::npos);
    }
  }
  // Employee 2's relationship taken up and recorded after the list was made: it has no line to
  // tick, so nothing is written and the clerk makes the list again.
  KetDolgozo();
  for (int32_t ssz : {1, 2}) eredmenyek.push_back(Eredmeny(ssz, 1, ssz == 1 ? 300000 : 510000));
  Kiiras();
  v.jvlista.pop_back();
  k.szamlalo = 0;
  Export1508(k, v);
  EXPECT_TRUE(ui::headless::WasShownContaining("nincs a listában:\n2/1\n"));
  EXPECT_FALSE(kit::Exists(root + "/EXPORT/" + Nev1508A(3)));
  EXPECT_FALSE(kit::Exists(root + "/EXPORT/" + Nev1508M(1)));

  // Both lines ticked with their calculations known; employee 2's calculation is deleted before
  // "Export": his sheet would go without the 510,000 it was ticked for, so nothing is written and
  // both ticks stay. A ticked line the list did not know as calculated still goes (its sheet
  // carries the relationship's lines only).
  for (const bool ismert : {true, false}) {
    SCOPED_TRACE(ismert ? "calculation known, deleted since" : "never known as calculated");
    KetDolgozo();
    eredmenyek.push_back(Eredmeny(1, 1, 300000));
    tetelek.push_back(Tetel(1, 1, "1101", 300000));
    Kiiras();
    for (auto& sor : v.jvlista) {
      sor.jelolt = true;
      sor.szamfejtett = ismert;
    }
    v.jvlista[0].szamfejtett = true;
    k.szamlalo = 0;
    Export1508(k, v);
    EXPECT_EQ(ui::headless::WasShownContaining("kijelölt jogviszonyoknak a havi számfejtését:\n2    1 "), ismert);
    EXPECT_EQ(kit::Exists(root + "/EXPORT/" + Nev1508A(3)), !ismert);
    EXPECT_EQ(kit::Exists(root + "/EXPORT/" + Nev1508M(2)), !ismert);
    EXPECT_EQ(v.jvlista[1].jelolt, ismert);
  }
}

// Two workstations: while the export's question stands, the other one records employee 1's second
// calculation (120,000 beside his 300,000), or deletes it. Every sheet is made from the month as of
// one moment after the answer, so employee 1's sheet declares one state's month whole: with the
// second calculation the base 300,000 + 120,000 = 420,000, its social contribution tax 27 % =
// 81,000 + 32,400 = 113,400 and the tax advance 16 % = 48,000 + 19,200 = 67,200; without it 300,000,
// 81,000 and 48,000. The month's calculated relationships are those the question was answered on,
// so it is asked once.
TEST_F(Bevallas1508, AColleaguesRecordingOrDeletionWhileTheQuestionStandsGivesEverySheetOneState) {
  struct Eset {
    const char* nev;
    bool torles;
    const char *alap, *szocho, *ado;
  };
  for (const Eset& e : {Eset{"recorded while asked", false, "420000", "113400", "67200"},
                        Eset{"deleted while asked", true, "300000", "81000", "48000"}}) {
    SCOPED_TRACE(e.nev);
    KetDolgozo();
    for (int32_t ssz : {1, 2}) {
      eredmenyek.push_back(Eredmeny(ssz, 1, ssz == 1 ? 300000 : 510000));
      tetelek.push_back(Tetel(ssz, 1, "1101", ssz == 1 ? 300000 : 510000));
    }
    BJtype masodik = Eredmeny(1, 1, 120000);
    masodik.hanyadik = 2;
    JRtype masodikSor = Tetel(1, 1, "1101", 120000);
    masodikSor.hanyadik = 2;
    if (e.torles) {
      eredmenyek.push_back(masodik);
      tetelek.push_back(masodikSor);
    }
    Kiiras();
    // Employee 2's calculation came after the list: his line is asked about.
    v.jvlista[1].jelolt = false;
    v.jvlista[1].szamfejtetlen = true;
    kit::Children masikMunkaallomas;
    int kerdesek = 0;
    ui::headless::OnQuestion([&](const std::string&) {
      if (kerdesek++ == 0) {
        const pid_t p = masikMunkaallomas.Start([&] {
          if (e.torles) return SzamfejtesTorlese(3, -1, masodik, false).eredmeny == TorlesEredmeny::Torolve;
          SzamfejtesKornyezet c;
          SzkriptesKerdes q;
          c.kerdes = &q;
          c.honap = 3;
          c.eredmeny = Eredmeny(1, 1, 120000);
          c.eredmeny.hanyadik = 0;
          return SzamfejtesRogzitese(c, {Tetel(1, 1, "1101", 120000)});
        });
        EXPECT_EQ(masikMunkaallomas.Wait(p), 0);
      }
      return true;
    });
    k.szamlalo = 0;
    Export1508(k, v);
    ui::headless::OnQuestion(nullptr);
    EXPECT_EQ(kerdesek, 1);
    EXPECT_TRUE(ui::headless::WasShownContaining("Az exportálás sikeresen lezajlott."));
    EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(3)).size(), e.torles ? 2u : 3u);
    const std::string d = Dolgozoi(1);
    EXPECT_NE(d.find("Első"), std::string::npos);
    for (const char* mezo : {"12156", "23606", "20596[1]"}) EXPECT_EQ(Ertek(d, mezo), e.alap) << mezo;
    EXPECT_EQ(Ertek(d, "23607"), e.szocho);
    EXPECT_EQ(Ertek(d, "22830"), e.ado);
  }
}

// A correction that takes a month below nothing, without an allowance: employee 1's 120,000
// (32,400) and -150,000 (-40,500) charge -8,100, and his M05 declares the month as it is
// (23606 = -30,000, 23607 = -8,100); employee 2's 100,000 and -100,000 come to 0, employee 3's
// 100,000 and -100,004 to -1 Ft. The return and the payroll agree on each, so the export names
// nothing beside its success.
TEST_F(Bevallas1508, AMonthBelowNothingWithoutAnAllowanceIsDeclaredAsThePayrollChargedIt) {
  const std::pair<double, double> ketto[] = {{120000, -150000}, {100000, -100000}, {100000, -100004}};
  for (int32_t ssz = 1; ssz <= 3; ++ssz) {
    dolgozok.push_back(Dolgozo(ssz, ssz == 1 ? "Első" : ssz == 2 ? "Második" : "Harmadik", "Éva"));
    Jogviszony(ssz, 1, 0);
    const auto [a, b] = ketto[ssz - 1];
    eredmenyek.push_back(Eredmeny(ssz, 1, a));
    eredmenyek.push_back(Eredmeny(ssz, 1, b));
    eredmenyek.back().hanyadik = 2;
    tetelek.push_back(Tetel(ssz, 1, "1101", a));
  }
  Kiiras();
  Export1508(k, v);
  EXPECT_EQ(Ertek(Dolgozoi(1), "23606"), "-30000");
  EXPECT_EQ(Ertek(Dolgozoi(1), "23607"), "-8100");
  EXPECT_TRUE(ui::headless::WasShownContaining("Az exportálás sikeresen lezajlott.\r"));
  EXPECT_FALSE(ui::headless::WasShownContaining("FIGYELEM! Ezeknek a jogviszonyoknak"));
}

// The researcher's 500,000 ceiling on 300,000 leaves the whole 300,000 out, never more; a second
// employee's 100,000 is charged (1,500): 24274 400 thousand, 24273 300 thousand.
TEST_F(Bevallas1508, PracticalTrainingIsCappedAtTheCountedBase) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  dolgozok.push_back(Dolgozo(2, "Kis", "Ádám"));
  Jogviszony(1, 1, 0);
  Jogviszony(2, 1, 0);
  eredmenyek.push_back(Eredmeny(1, 1, 300000));
  eredmenyek.back().Szakk = 0;
  eredmenyek.push_back(Eredmeny(2, 1, 100000));
  tetelek.push_back(Tetel(1, 1, "1101", 300000));
  tetelek.push_back(Tetel(1, 1, "4410", 500000, 600000));
  tetelek.push_back(Tetel(2, 1, "1101", 100000));
  Export();
  const std::string a = Munkaltatoi();
  EXPECT_EQ(Ertek(a, "24232"), "1");
  EXPECT_EQ(Ertek(a, "24274"), "400");
  EXPECT_EQ(Ertek(a, "24273"), "300");
}

// The deduction is what the calculation left out of the contribution: a 4-hour researcher at
// 400,000 had 500,000 x 4 / 8 = 250,000 left out (the payslip's 2,250 is 1.5 % of the other
// 150,000); a doctoral trainee's line alone left nothing out.
TEST_F(Bevallas1508, PracticalTrainingOfAPartTimerIsWhatThePayslipLeftOut) {
  struct Case {
    const char* kod;
    double TBalap, Szakk;
    const char* D;
  } cases[] = {{"4410", 400000, 2250, "250"}, {"4416", 300000, 4500, "<nincs>"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kod);
    dolgozok = {Dolgozo(1, "Nagy", "Éva")};
    jogviszonyok.clear();
    munkak.clear();
    Jogviszony(1, 1, 0);
    Munka(1, 1).napiora = 4;
    Munka(1, 1).hetiora = 20;
    BJtype r = Eredmeny(1, 1, c.TBalap);
    r.Szakk = c.Szakk;
    eredmenyek = {r};
    tetelek = {Tetel(1, 1, "1101", c.TBalap), Tetel(1, 1, c.kod, 27000, c.TBalap)};
    Export();
    const std::string a = Munkaltatoi();
    EXPECT_EQ(Ertek(a, "24274"), std::to_string(static_cast<int>(c.TBalap / 1000)));
    EXPECT_EQ(Ertek(a, "24273"), c.D);
  }
}

TEST_F(Bevallas1508, NoVocationalContributionWritesNoSheet0102) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0).SzakkTilt = true;  // its contribution does not count
  eredmenyek.push_back(Eredmeny(1, 1, 300000));
  tetelek.push_back(Tetel(1, 1, "4410", 500000, 600000));
  Export();
  EXPECT_EQ(Darab(Munkaltatoi(), "2423"), 0);
  EXPECT_EQ(Darab(Munkaltatoi(), "24274"), 0);
}

TEST_F(Bevallas1508, SmallBusinessTaxInDecemberWritesNoContributionSheet) {
  CONFIGrek.adomod = 1;
  Honap(12);
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  eredmenyek.push_back(Eredmeny(1, 1, 300000));
  Export();
  const std::string a = Munkaltatoi();
  EXPECT_EQ(Ertek(a, "24279"), "X");
  EXPECT_EQ(Ertek(a, "24232"), "<nincs>");
  EXPECT_FALSE(ui::headless::WasShownContaining("elszámolást kell benyújtani"));
}

TEST_F(Bevallas1508, DecemberSettlementCountsTheWholeYearAfterTheQuestion) {
  Honap(12);
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{Eredmeny(1, 1, 200000)});
  eredmenyek.push_back(Eredmeny(1, 1, 250000));
  ui::headless::QueueYes();
  Export();
  const std::string a = Munkaltatoi();
  EXPECT_EQ(Ertek(a, "24232"), "2");
  EXPECT_EQ(Ertek(a, "24274"), "450");
  EXPECT_EQ(Ertek(a, "24273"), "<nincs>");

  ui::headless::QueueNo();
  Export();
  EXPECT_EQ(Ertek(Munkaltatoi(), "24232"), "<nincs>");
  EXPECT_TRUE(ui::headless::WasShownContaining("NEM KERÜLT ÁTADÁSRA"));
}

TEST_F(Bevallas1508, CafeteriaTaxOfGroupAIsSummedOverEveryLine) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  dolgozok.push_back(Dolgozo(2, "Kis", "Ádám"));
  Jogviszony(1, 1, 0);
  Jogviszony(2, 1, 0);
  tetelek.push_back(Tetel(1, 1, "8501", 100000));  // 19040 tax
  tetelek.push_back(Tetel(2, 1, "8508", 50000));   // 9520 tax
  tetelek.push_back(Tetel(2, 1, "8502", 10000));   // group B
  BJtype r1 = Eredmeny(1, 1, 0), r2 = Eredmeny(2, 1, 0);
  r1.CafjSZJA = 19040;
  r2.CafjSZJA = 9520 + 1904;
  r1.CafjEHO27 = 32130;
  r2.CafjEHO10 = 1190;
  eredmenyek = {r1, r2};
  Export();
  const std::string a = Munkaltatoi();
  EXPECT_EQ(Ertek(a, "19930"), "29");  // 28560 in thousands
  EXPECT_EQ(Ertek(a, "19931"), "2");
  EXPECT_EQ(Ertek(a, "23216"), "1");
  EXPECT_EQ(Ertek(a, "20713"), "32");
  EXPECT_TRUE(ui::headless::WasShownContaining("cafeteria SZJA megbontását"));
}

// A second relationship of an employee calculated after the others has its results and lines at
// the end of the month's files, and the relationship list goes from one employee to the other and
// back: the employer's sheets still count every record of each relationship.
TEST_F(Bevallas1508, EmployerSheetsCountARelationshipsRecordsWhereverTheyLieInTheMonth) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  dolgozok.push_back(Dolgozo(2, "Kis", "Ádám"));
  Jogviszony(1, 1, 0);
  Jogviszony(2, 1, 0);
  Jogviszony(1, 2, 0);
  tetelek.push_back(Tetel(1, 1, "8501", 100000));    // 19040 tax
  tetelek.push_back(Tetel(2, 1, "8508", 50000));     // 9520 tax
  tetelek.push_back(Tetel(1, 2, "8501", 50000));     // 9520 tax
  tetelek.push_back(Tetel(1, 2, "4405", 0, 80000));  // 100000 of the 300000 left out of the contribution
  BJtype r11 = Eredmeny(1, 1, 200000), r21 = Eredmeny(2, 1, 100000), r12 = Eredmeny(1, 2, 300000);
  r11.CafjSZJA = 19040;
  r21.CafjSZJA = 9520;
  r12.CafjSZJA = 9520 + 5000;
  r12.CafjEHO10 = 2000;
  r12.Szakk = 3000;  // 1.5 % of the 200,000 charged
  eredmenyek = {r11, r21, r12};
  Export();
  const std::string a = Munkaltatoi();
  EXPECT_EQ(Ertek(a, "19930"), "38");  // 38080
  EXPECT_EQ(Ertek(a, "19931"), "5");
  EXPECT_EQ(Ertek(a, "23216"), "2");
  EXPECT_EQ(Ertek(a, "24274"), "600");
  EXPECT_EQ(Ertek(a, "24273"), "100");
}

TEST_F(Bevallas1508, AMonthWithoutFringeBenefitsWritesNoSheet0101AndNoMessage) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  eredmenyek.push_back(Eredmeny(1, 1, 200000));
  Export();
  for (const char* m : {"19930", "19931", "23216", "20713"}) EXPECT_EQ(Ertek(Munkaltatoi(), m), "<nincs>");
  EXPECT_FALSE(ui::headless::WasShownContaining("cafeteria"));
}

// --- The employee files ---

TEST_F(Bevallas1508, TwoEmployeesAreNumberedInTheOrderOfTheEmployeeFile) {
  dolgozok.push_back(Dolgozo(7, "Zöld", "Zoltán"));
  dolgozok.push_back(Dolgozo(3, "Antal", "Anna"));
  Jogviszony(3, 1, 0);  // first in the list
  Jogviszony(7, 1, 0);
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "14807"), "Zöld");
  EXPECT_EQ(Ertek(Dolgozoi(2), "14807"), "Antal");
  EXPECT_EQ(k.szamlalo, 2);
  EXPECT_EQ(kit::ReadText(root + "/EXPORT/IMPLIST_marcius.TXT"), "I1508M0001.IMP\r\nI1508M0002.IMP\r\n");
  EXPECT_EQ(kit::ReadText(root + "/EXPORT/hozzaadas_lista.txt"),
            "D:\\ANYK\\I1508M0001.IMP\r\nD:\\ANYK\\I1508M0002.IMP\r\n");
  for (const auto& s : v.jvlista) EXPECT_FALSE(s.jelolt) << s.szoveg;
}

// The sharing of the family allowance comes from the employee's first leave record, wherever the
// employee's records lie in the file; an employee without one has none.
TEST_F(Bevallas1508, FamilyAllowanceSharingComesFromTheEmployeesFirstLeaveRecord) {
  for (int32_t ssz : {1, 2, 3}) {
    dolgozok.push_back(Dolgozo(ssz, "Nagy", "Éva"));
    Jogviszony(ssz, 1, 0).csalkedv = 1;
    BJtype r = Eredmeny(ssz, 1, 300000);
    r.csalkedv = 10000;
    eredmenyek.push_back(r);
  }
  for (auto [ssz, megoszt] : {std::pair{2, 3}, {1, 1}, {1, 2}}) {
    DOLGSZABtype sz;
    sz.ssz = ssz;
    sz.megoszt = megoszt;
    szabadsagok.push_back(sz);
  }
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "22825"), "1");
  EXPECT_EQ(Ertek(Dolgozoi(2), "22825"), "3");
  EXPECT_EQ(Ertek(Dolgozoi(3), "22825"), "<nincs>");
}

// A run of the monthly return stopped by any failing or torn call leaves the export folder as it
// was; a run that ends puts in the employer's file, the employees' files and both lists together.
TEST_F(Bevallas1508, MonthlyReturnFaultSweep) {
  dolgozok.push_back(Dolgozo(7, "Zöld", "Zoltán"));
  dolgozok.push_back(Dolgozo(3, "Antal", "Anna"));
  Jogviszony(3, 1, 0);
  Jogviszony(7, 1, 0);
  Kiiras();
  const auto valasztas = v;
  kit::FaultSweep s{"1508 export", {root + "/EXPORT"}, {},
                    [&] { ExportFutas(k, [&] { Export1508(k, v); }); }, {},
                    [&] {
                      v = valasztas;
                      k.szamlalo = 0;
                      k.Lista1.clear();
                    }};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [&] { FuggoKeszletBefejezese(root + "/EXPORT"); }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 10);
}

// What the return declared is kept in the record of what left ("LEADOTT.DTA") together with the
// return's files: a run stopped by any failing or torn call, or killed at any moment, leaves the
// export folder and that record both as they were or both as a clean run leaves them, never a
// record of a return whose files did not go in. A run told done has its record.
TEST_F(Bevallas1508, WhatTheReturnDeclaredGoesInWithItsFilesOrNotAtAll) {
  dolgozok.push_back(Dolgozo(3, "Antal", "Anna"));
  Jogviszony(3, 1, 0);
  eredmenyek.push_back(Eredmeny(3, 1, 200000));
  Kiiras();
  const auto valasztas = v;
  const std::string leadott = LeadottUtvonal(), ceg = CegUtvonal(), exportMappa = root + "/EXPORT";
  std::filesystem::remove(platform::Cp1250ToUtf8(leadott));
  std::vector<std::string> keszRekordNelkul;
  const auto nyitas = [=] {
    FuggoKeszletBefejezese(exportMappa);
    FuggoValtozasBefejezese(ceg);
  };
  // The company's year folder holds the record; the files the run only reads there, the lock and
  // the journal (emptied either way) are left out.
  const std::string ev = platform::os::DirName(leadott);
  std::vector<std::string> kihagyott = {"SALVIX.LCK", "VALTNAPL.DTA", "HMID*"};
  for (const std::string& f : platform::os::ListDir(ev))
    if (!platform::SameTextNoCase(f, "LEADOTT.DTA")) kihagyott.push_back(f);
  kit::FaultSweep s{"1508 export with its record of what left", {exportMappa, ev}, kihagyott,
                    [&] {
                      ExportFutas(k, [&] { Export1508(k, v); });
                      const auto& m = ui::headless::Messages();
                      const bool kesz = std::any_of(m.begin(), m.end(), [](const std::string& u) {
                        return u.rfind("Az exportálás sikeresen lezajlott", 0) == 0;
                      });
                      if (kesz && kit::ReadBytes(leadott).size() != 2 * kLeadottMeret)
                        keszRekordNelkul.push_back(std::to_string(kit::ReadBytes(leadott).size()));
                    },
                    nyitas,
                    [&] {
                      v = valasztas;
                      k.szamlalo = 0;
                      k.Lista1.clear();
                      ui::headless::Reset();
                    }};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = nyitas});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 10);
  EXPECT_TRUE(keszRekordNelkul.empty()) << keszRekordNelkul.front();
}

// A run's files reach the disk before they go into the export folder, and the folder after: a run
// of a few files by their own flushes and the folder's, a larger one by one flush of the folder's
// file system, whatever its number of files.
TEST_F(Bevallas1508, ARunsFilesReachTheDiskBeforeTheyGoInAndTheFolderAfter) {
  struct Case {
    int32_t dolgozok;
    bool fajlonkent;
  };
  // Each employee gives a file, and the run an employer's file and two lists.
  const int32_t sok = static_cast<int32_t>(kKeszletFajlonkent);
  for (const Case& c : {Case{3, true}, Case{sok, false}}) {
    SCOPED_TRACE(c.dolgozok);
    Ures();
    for (int32_t ssz = 1; ssz <= c.dolgozok; ++ssz) {
      dolgozok.push_back(Dolgozo(ssz, "Zöld", "Zoltán"));
      Jogviszony(ssz, 1, 0);
    }
    Kiiras();
    for (const std::string& f : platform::os::ListDir(root + "/EXPORT")) platform::os::RemoveFile(root + "/EXPORT/" + f);
    std::vector<std::string> flushes;
    platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
      if (op == platform::os::Op::Sync && ut.rfind(root + "/EXPORT", 0) == 0) flushes.push_back(ut);
      return 0;
    });
    ExportFutas(k, [&] { Export1508(k, v); });
    platform::os::SetFaultHook(nullptr);
    const std::vector<std::string> fajlok = platform::os::ListDir(root + "/EXPORT");
    ASSERT_EQ(fajlok.size(), static_cast<size_t>(c.dolgozok) + 3) << "employer, employees, two lists";
    // A work file is named by its file and its writer's own mark: the mark is left out here.
    for (std::string& ut : flushes)
      if (ut.ends_with(".uj~")) ut = MunkaNevGazdaja(ut.substr(0, ut.size() - 4)) + ".uj~";
    std::vector<std::string> vart;
    if (c.fajlonkent)
      for (const std::string& f : fajlok) vart.push_back(root + "/EXPORT/" + f + ".uj~");
    // Before the renames, after them (the set spans the company's record of what left too, and
    // each of its folders is flushed once its renames are made), and the run's own at its end.
    for (int i = 0; i < 3; ++i) vart.push_back(root + "/EXPORT");
    std::sort(flushes.begin(), flushes.end());
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(flushes, vart);
  }
}

// A run whose export folder flush or print list fails once its files are in: the files stay in,
// whole, and the clerk is told so and what failed after them, never that the export went well
// followed by a bare I/O error.
TEST_F(Bevallas1508, AFailureAfterTheFilesAreInSaysTheyAreInAndWhatFailed) {
  // Paid half the minimum wage for the month: the service-time list is printed.
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  eredmenyek.push_back(Eredmeny(1, 1, 52500));
  Munkaido(k.honap, 1, 1);
  Kiiras();
  const std::string mappa = root + "/EXPORT";
  const auto valasztas = v;
  const auto futas = [&](const platform::os::FaultHook& hook) {
    for (const std::string& f : platform::os::ListDir(mappa)) platform::os::RemoveFile(mappa + "/" + f);
    v = valasztas;
    k.szamlalo = 0;
    ui::headless::Reset();
    platform::os::SetFaultHook(hook);
    EXPECT_NO_THROW(ExportFutas(k, [&] { Export1508(k, v); }));
    platform::os::ClearFaults();
  };
  // A clean run: the folder is flushed before its renames, after them with the set's other folder,
  // and once more by the run, which tells its failure; and the list is printed.
  int mappaFlush = 0;
  futas([&](platform::os::Op op, const std::string& ut) {
    mappaFlush += op == platform::os::Op::Sync && ut == mappa;
    return 0;
  });
  ASSERT_EQ(mappaFlush, 3);
  ASSERT_NE(kit::PrintFileText(NyomtatFajlNev()).find("Nagy"), std::string::npos);
  const auto kesz = kit::TakeSnapshot({mappa});
  ASSERT_EQ(kesz.size(), 4u);
  struct Eset {
    const char* nev;
    platform::os::Op op;
    std::string ut;
    int hanyadik;  // of the calls of that kind on that path
    const char* mi;
  };
  const Eset esetek[] = {
      {"the folder's flush after the renames", platform::os::Op::Sync, mappa, 3,
       "Az export mappa lemezre írását a rendszer nem erősítette meg"},
      // Writes name no file: the run's last one is the list's, once the files are in.
      {"the print file's last write", platform::os::Op::Write, "", -1, "A nyomtatási lista"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    int hanyadik = e.hanyadik;
    if (hanyadik < 0) {
      hanyadik = 0;
      futas([&](platform::os::Op op, const std::string& ut) {
        hanyadik += op == e.op && ut == e.ut;
        return 0;
      });
    }
    int n = 0;
    futas([&](platform::os::Op op, const std::string& ut) { return op == e.op && ut == e.ut && ++n == hanyadik ? EIO : 0; });
    ASSERT_EQ(n, hanyadik);
    kit::ExpectFailureAfterFilesAreIn(ui::headless::Messages(), e.mi);
    EXPECT_EQ(kit::SnapshotDifference(kit::TakeSnapshot({mappa}), kesz), "");
  }
}

// Within a run the employees' files go to the set from memory: the program folder's "E" file is
// written once, holding what the last employee's file holds, and no sheet-line file is left.
TEST_F(Bevallas1508, ARunWritesTheProgramFoldersWorkCopyOnceAsTheLastFileLeftIt) {
  for (int32_t ssz : {3, 7, 9}) {
    dolgozok.push_back(Dolgozo(ssz, "Zöld", "Zoltán"));
    Jogviszony(ssz, 1, 0);
  }
  Kiiras();
  kit::WriteText(SajatPeldanyFajl(kMunkaFajl), "régi\r\n");
  const std::string eFajl = SajatPeldanyFajl("E1508M.TXT");
  int eIrasok = 0;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    if (op == platform::os::Op::Create && ut.starts_with(eFajl)) ++eIrasok;
    return 0;
  });
  ExportFutas(k, [&] { Export1508(k, v); });
  platform::os::SetFaultHook(nullptr);
  EXPECT_EQ(eIrasok, 1);
  EXPECT_EQ(kit::ReadText(eFajl), Dolgozoi(3));
  EXPECT_NE(Dolgozoi(3), Dolgozoi(1));
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev(kMunkaFajl)));
}

// Every period names its employees' files I1508M0001.IMP, ...: February exported after March
// would load February's figures as March's return through March's kept list. It asks first,
// naming March, with "Nem" under Enter; "Nem" leaves the folder as it was, "Igen" takes the
// replaced name out of March's list, which keeps naming only March's own file.
TEST_F(Bevallas1508, AnotherPeriodsFilesAKeptListNamesAreNotReplacedUnasked) {
  for (int32_t ssz : {3, 7}) {
    dolgozok.push_back(Dolgozo(ssz, "Zöld", "Zoltán"));
    Jogviszony(ssz, 1, 0);
  }
  // A calculation in each month, so that each return declares figures to keep.
  eredmenyek.push_back(Eredmeny(3, 1, 200000));
  Kiiras();
  ExportFutas(k, [&] { Export1508(k, v); });
  const std::string marcius1 = Dolgozoi(1), marciusLista = Fajl(ImplistNev(3));
  ASSERT_EQ(marciusLista, "I1508M0001.IMP\r\nI1508M0002.IMP\r\n");
  // The same period again replaces its own files without a word.
  ui::headless::Reset();
  Kiiras();
  k.szamlalo = 0;
  ExportFutas(k, [&] { Export1508(k, v); });
  EXPECT_FALSE(k.elvetve);
  EXPECT_EQ(Fajl(ImplistNev(3)), marciusLista);

  // February, its first employee only.
  Honap(2);
  const std::string kerdes =
      "Ez az export felülírná a március havi bevallás fájljait, amelyeket az export mappában az IMPLIST_marcius.TXT "
      "lista még tartalmaz: I1508M0001.IMP.\rHa felülírom őket, a március havi bevallás listájából kiveszem "
      "ezeket.\rFelülírjam őket?";
  for (const bool igen : {false, true}) {
    SCOPED_TRACE(igen ? "Igen" : "Nem");
    ui::headless::Reset();
    Kiiras();
    v.jvlista[1].jelolt = false;
    k.szamlalo = 0;
    igen ? ui::headless::QueueYes() : ui::headless::QueueNo();
    const std::vector<uint8_t> leadott = kit::ReadBytes(LeadottUtvonal());
    ExportFutas(k, [&] { Export1508(k, v); });
    // What left is kept only for a return whose files went in.
    EXPECT_EQ(kit::ReadBytes(LeadottUtvonal()) == leadott, !igen);
    EXPECT_FALSE(leadott.empty());
    ExportZaroUzenet(k, ui::ShowMessage, true, "", "kész");
    const auto& log = ui::headless::Log();
    const auto q = std::find_if(log.begin(), log.end(), [](const auto& x) {
      return x.kind == ui::headless::Shown::Kind::Question;
    });
    ASSERT_NE(q, log.end());
    EXPECT_EQ(q->text, kerdes);
    EXPECT_TRUE(q->defaultNo);
    EXPECT_EQ(k.elvetve, !igen);
    if (!igen) {
      EXPECT_EQ(Dolgozoi(1), marcius1);
      EXPECT_EQ(Fajl(ImplistNev(3)), marciusLista);
      EXPECT_FALSE(kit::Exists(root + "/EXPORT/" + ImplistNev(2)));
      EXPECT_FALSE(kit::Exists(root + "/EXPORT/" + Nev1508A(2)));
      EXPECT_EQ(ui::headless::Messages().back(), kExportElvetve);
    } else {
      EXPECT_NE(Dolgozoi(1), marcius1);
      EXPECT_EQ(Fajl(ImplistNev(3)), "I1508M0002.IMP\r\n");
      EXPECT_EQ(Fajl(ImplistNev(2)), "I1508M0001.IMP\r\n");
      EXPECT_EQ(ui::headless::Messages().back(), "kész");
    }
  }
}

// The export folder is every company's: a second company's March return would replace the first
// company's files, whose names carry only the period. It asks first, naming the file and both
// returns, with "Nem" under Enter; "Nem" leaves the folder as it was and says so, "Igen" replaces
// them. The first company exporting its March again is not asked.
TEST_F(Bevallas1508, AnotherCompanysReturnIsNotReplacedUnasked) {
  dolgozok.push_back(Dolgozo(1, "Első", "Éva"));
  Jogviszony(1, 1, 0);
  const auto futas = [&] {
    Kiiras();
    k.szamlalo = 0;
    ExportFutas(k, [&] { Export1508(k, v); });
  };
  futas();
  const std::string elsoA = Munkaltatoi(), elso1 = Dolgozoi(1);
  futas();
  EXPECT_FALSE(k.elvetve);
  EXPECT_TRUE(kit::AllAnswered());

  MakeCompany("CEG2");
  PELTArek.nev = abev.cegnev = "Másik Bt.";
  dolgozok[0] = Dolgozo(1, "Másik", "Ádám");
  const std::string kerdes = "Az export mappában a(z) IMP1508A_marcius.IMP fájl egy másik bevallásé (1508A Minta Kft. " +
                             k.info1 + "), nem ezé (1508A Másik Bt. " + k.info1 + ").\rFelülírjam?";
  for (const bool igen : {false, true}) {
    SCOPED_TRACE(igen ? "Igen" : "Nem");
    ui::headless::Reset();
    Kiiras();
    k.szamlalo = 0;
    igen ? ui::headless::QueueYes() : ui::headless::QueueNo();
    ExportFutas(k, [&] { Export1508(k, v); });
    const auto& log = ui::headless::Log();
    const auto q = std::find_if(log.begin(), log.end(), [](const auto& x) {
      return x.kind == ui::headless::Shown::Kind::Question;
    });
    ASSERT_NE(q, log.end());
    EXPECT_EQ(q->text, kerdes);
    EXPECT_TRUE(q->defaultNo);
    EXPECT_EQ(k.elvetve, !igen);
    if (!igen) {
      EXPECT_EQ(Munkaltatoi(), elsoA);
      EXPECT_EQ(Dolgozoi(1), elso1);
      EXPECT_EQ(ui::headless::Messages().back(), kExportElvetveMasCeg);
    } else {
      EXPECT_NE(Munkaltatoi().find("Másik Bt."), std::string::npos);
      EXPECT_NE(Dolgozoi(1).find("Másik"), std::string::npos);
    }
  }

  // Two companies of one name are two companies: the tax number tells them apart. The first
  // company's return goes back in ("Igen" over the second's), then a third company named as the
  // first, of tax number 87654321-2-13, is asked about it all the same.
  MakeCompany();
  PELTArek.nev = abev.cegnev = "Minta Kft.";
  dolgozok[0] = Dolgozo(1, "Első", "Éva");
  ui::headless::Reset();
  Kiiras();
  k.szamlalo = 0;
  ui::headless::QueueYes();
  ExportFutas(k, [&] { Export1508(k, v); });
  ASSERT_FALSE(k.elvetve);
  const std::string mintaA = Munkaltatoi();
  MakeCompany("CEG3");
  abev.adoszam = "87654321-2-13";
  dolgozok[0] = Dolgozo(1, "Harmadik", "Éva");
  ui::headless::Reset();
  Kiiras();
  k.szamlalo = 0;
  ui::headless::QueueNo();
  ExportFutas(k, [&] { Export1508(k, v); });
  const auto& naplo = ui::headless::Log();
  EXPECT_TRUE(std::any_of(naplo.begin(), naplo.end(), [](const auto& x) {
    return x.kind == ui::headless::Shown::Kind::Question && x.text.find("egy másik bevallásé (1508A Minta Kft.") != std::string::npos;
  })) << "a return of another tax number replaced unasked";
  EXPECT_TRUE(k.elvetve);
  EXPECT_EQ(Munkaltatoi(), mintaA);
}

// A run compares each local copy with its source once, however many of its steps read it.
TEST_F(Bevallas1508, ARunRefreshesEachLocalCopyOnce) {
  dolgozok.push_back(Dolgozo(3, "Zöld", "Zoltán"));
  Jogviszony(3, 1, 0);
  Kiiras();
  // The year folder's working-time files are made first, as the run finds them: opening a file
  // that is missing costs other calls than opening one that is there.
  MunkaidoMasolatok([](const std::string&) {});
  std::map<std::string, int> nyitasok;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    if (op == platform::os::Op::Open) ++nyitasok[ut];
    return 0;
  });
  HelyiMasolatKell(BERJutvonal(3));
  HelyiMasolatKell(HMIDutvonal(3));
  const int berjEgyszer = nyitasok[BERJutvonal(3)], hmidEgyszer = nyitasok[HMIDutvonal(3)];
  nyitasok.clear();
  // The working time of the period's months is also opened in the year folder, to create it
  // when missing.
  MunkaidoMasolatok([](const std::string&) {});
  const int hmidNyitas = nyitasok[HMIDutvonal(3)];
  nyitasok.clear();
  ExportFutas(k, [&] { Export1508(k, v); });
  platform::os::SetFaultHook(nullptr);
  ASSERT_GT(berjEgyszer, 0);
  EXPECT_EQ(nyitasok[BERJutvonal(3)], berjEgyszer);
  EXPECT_EQ(nyitasok[HMIDutvonal(3)], hmidEgyszer + hmidNyitas);
  // A month after the period is neither refreshed nor read: no absence of it reaches the return.
  EXPECT_EQ(nyitasok[HMIDutvonal(7)], 0);
  EXPECT_EQ(nyitasok[HelyiMasolat(HMIDutvonal(7))], 0);
}

// The shape of the export window's selection, as its table of forms hands it over.
struct AblakValasztas {
  struct Sor {
    std::string szoveg;
    bool jelolt = false;
    bool szamfejtetlen = false;
    bool szamfejtett = false;
  };
  std::vector<Sor> jvlista;
  std::string jvlistaFajl;
  std::function<void(int)> csik;
};

TEST_F(Bevallas1508, TheExportWindowsSelectionIsTakenAsItIs) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Kiiras();
  AblakValasztas a;
  for (const auto& s : v.jvlista) a.jvlista.push_back({s.szoveg, s.jelolt});
  a.jvlistaFajl = Utvonal(kJOGVISZMfajl);
  std::vector<int> csik;
  a.csik = [&csik](int p) { csik.push_back(p); };
  Export1508Ablakbol(k, a);
  EXPECT_EQ(Ertek(Dolgozoi(1), "14807"), "Nagy");
  ASSERT_FALSE(csik.empty());
  EXPECT_EQ(csik.back(), 0);  // the bar goes back to its start
}

TEST_F(Bevallas1508, OnlySimplifiedEmploymentGivesAMainPageWithoutM04ToM06) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 48);
  Export();
  const std::string m = Dolgozoi(1);
  EXPECT_EQ(Ertek(m, "13844"), "8400000001");
  EXPECT_EQ(Ertek(m, "22830"), "<nincs>");
}

TEST_F(Bevallas1508, WithoutAMonthNothingIsWritten) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Honap(3);
  k.honap = 0;
  Export();
  EXPECT_TRUE(ui::headless::WasShown("Válassza ki a hónapot!"));
  EXPECT_TRUE(platform::os::ListDir(root + "/EXPORT").empty());
}

TEST_F(Bevallas1508, AnEmployeeWithoutTickedLinesGetsNoFileAndAMissingEmployeeStaysTicked) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Jogviszony(9, 1, 0);  // its employee is gone
  Kiiras();
  v.jvlista[0].jelolt = false;
  Export1508(k, v);
  EXPECT_EQ(k.szamlalo, 0);
  EXPECT_FALSE(kit::Exists(root + "/EXPORT/I1508M0001.IMP"));
  EXPECT_TRUE(v.jvlista[1].jelolt);
}

TEST_F(Bevallas1508, AnEmployeesFileThatCannotBeCopiedIsNoSuccessAndItsLinesStayTicked) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Honap(3);
  Kiiras();
  platform::os::MakeDir(root + "/EXPORT/" + Nev1508M(1));   // a folder in the file's place
  Export();
  EXPECT_TRUE(v.jvlista[0].jelolt);
  EXPECT_FALSE(ui::headless::WasShownContaining("sikeresen"));
  EXPECT_TRUE(ui::headless::WasShown(kNemMindenExportKesz));
  EXPECT_EQ(k.Lista1.back(), "Nem tudtam létrehozni az " + root + "/EXPORT/" + Nev1508M(1) + " file-t.");
  for (const auto& s : k.Lista1) EXPECT_EQ(s.find("08M export elkészült"), std::string::npos) << s;
}

// A month file of the period that cannot be looked at is no month without data: its local copy,
// left as an earlier run made it, would be read in its place. The run stops and writes nothing.
TEST_F(Bevallas1508, AMonthFileThatCannotBeLookedAtStopsTheRun) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Kiiras();
  for (const std::string& f : {HMIDutvonal(1), BERJutvonal(1)}) {
    SCOPED_TRACE(f);
    kit::WriteRecords(HMIDutvonal(1), std::vector<HMIDtype>{});
    kit::WriteRecords(BERJutvonal(1), std::vector<BJtype>{});
    kit::LookFails nincsValasz(f);
    k.szamlalo = 0;
    EXPECT_THROW(Export1508(k, v), IoError);
    EXPECT_TRUE(platform::os::ListDir(root + "/EXPORT").empty());
  }
}

// A look at the year folder that gets no answer is no folder missing: the run stops with the I/O
// error naming the folder, neither "nem létezik!" nor the offer to create it, and writes nothing.
TEST_F(Bevallas1508, AYearFolderThatCannotBeLookedAtStopsTheRunWithTheIoError) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Kiiras();
  const std::string ev = EvUtvonal();
  int hibak = 0;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Stat && ut == ev && hibak++ == 0 ? EIO : 0;
  });
  try {
    Export1508(k, v);
    ADD_FAILURE() << "the run went on";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "I/O error 100: Olvasási hiba. \"" + ev + "\"");
  }
  platform::os::ClearFaults();
  EXPECT_EQ(hibak, 1);
  EXPECT_FALSE(ui::headless::WasShownContaining("nem létezik"));
  EXPECT_TRUE(platform::os::ListDir(root + "/EXPORT").empty());
}

TEST_F(Bevallas1508, NoDataStillGivesTheIncomeTaxLinesAndAnEndDateInThePeriod) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0).kilep = "2015.03.31";
  Export();
  const std::string m = Dolgozoi(1);
  EXPECT_EQ(Ertek(m, "22830"), "0");
  EXPECT_EQ(Ertek(m, "22831"), "0");
  EXPECT_EQ(Ertek(m, "23786"), "20150331");
  EXPECT_EQ(Ertek(m, "12156"), "<nincs>");
  EXPECT_EQ(Ertek(m, "23606"), "<nincs>");
}

TEST_F(Bevallas1508, EmploymentIncomeTakesCorrectionsOnlyWhileItIsAboveZero) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  dolgozok.push_back(Dolgozo(2, "Kis", "Ádám"));
  Jogviszony(1, 1, 0);
  Jogviszony(1, 2, 0);
  Jogviszony(2, 1, 0);
  // Employee 2's second line is the base wage of a working-time frame.
  tetelek = {Tetel(1, 1, "1101", 200000), Tetel(1, 2, "1101", 50000), Tetel(1, 1, "93011", 10000),
             Tetel(2, 1, "93011", 10000), Tetel(2, 1, "1101", 200000), Tetel(2, 1, "1181", 50000)};
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "12156"), "240000");
  EXPECT_EQ(Ertek(Dolgozoi(1), "23787"), "10000");
  EXPECT_EQ(Ertek(Dolgozoi(2), "12156"), "250000");
  EXPECT_EQ(Darab(Dolgozoi(1), "22830="), 1);  // M04 once for the two relationships
}

TEST_F(Bevallas1508, CostsOfIncomeGroups) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  JRtype t1702 = Tetel(1, 1, "1702", 100000);
  t1702.SZJAalp = 90;
  t1702.ktsgtip = 4;
  JRtype t125 = Tetel(1, 1, "1251", 50005);
  t125.ktsgtip = 7;
  JRtype t1259 = Tetel(1, 1, "1259", 20000);
  t1259.ktsgtip = 1;
  JRtype t1701 = Tetel(1, 1, "1701", 30000);
  t1701.ktsgtip = 1;
  t1701.ktsg_ft = 3000;
  tetelek = {t1702, t1259, t125, t1701, Tetel(1, 1, "6103", 5000), Tetel(1, 1, "18031", 4000),
             Tetel(1, 1, "18041", 1000)};
  Export();
  const std::string m = Dolgozoi(1);
  EXPECT_EQ(Ertek(m, "12166"), "1");
  EXPECT_EQ(Ertek(m, "12167"), "100000");
  EXPECT_EQ(Ertek(m, "12168"), "10000");
  EXPECT_EQ(Ertek(m, "12177"), "-1");
  // The 125 group holds the 1259 line too: its tenth, 2000, is the cost of kind 1.
  EXPECT_EQ(Ertek(m, "12172"), "70005");
  EXPECT_EQ(Ertek(m, "14117"), "2000");
  EXPECT_EQ(Ertek(m, "24234"), "18000");
  EXPECT_EQ(Ertek(m, "12157"), "6");
  EXPECT_EQ(Ertek(m, "12159"), "3000");
  EXPECT_EQ(Ertek(m, "14145"), "5000");
  EXPECT_EQ(Ertek(m, "14146"), "5000");
  EXPECT_EQ(Ertek(m, "24000"), "5000");
  EXPECT_EQ(Ertek(m, "24001"), "4000");
  EXPECT_EQ(Ertek(m, "23999"), "<nincs>");
}

// A relationship with an allowance takes its month to its own sheet, and only its own: the other
// relationship's 200,000 and 54,000 stay on M05.
TEST_F(Bevallas1508, SocialContributionTaxOfARelationshipWithAnAllowanceIsLeftToItsSheet) {
  dolgozok.push_back(Dolgozo(1, "Nagy", "Éva"));
  Jogviszony(1, 1, 0);
  Jogviszony(1, 2, 0);
  eredmenyek = {Eredmeny(1, 1, 200000), Eredmeny(1, 2, 100000)};
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "23606"), "300000");
  EXPECT_EQ(Ertek(Dolgozoi(1), "23607"), "81000");

  eredmenyek[1].RehabKedvAlap = 1;
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "23606"), "200000");
  EXPECT_EQ(Ertek(Dolgozoi(1), "23607"), "54000");

  // A base without tax (a month of an exempt income) writes no base either.
  eredmenyek = {Eredmeny(1, 1, 200000)};
  eredmenyek[0].szocado = 0;
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "23606"), "<nincs>");
  EXPECT_EQ(Ertek(Dolgozoi(1), "23607"), "<nincs>");
}

// Whole forints round an exact half away from zero on every sheet.
TEST(Egesz1508, HalvesRoundAwayFromZero) {
  EXPECT_EQ(Egesz(12500.5), "12501");
  EXPECT_EQ(Egesz(-12500.5), "-12501");
  EXPECT_EQ(Egesz(12500.49), "12500");
  EXPECT_EQ(Egesz(2.5), "3");
  EXPECT_EQ(Egesz(0.4), "0");
}

TEST_F(Bevallas1508, MainPageInJanuaryWithTheContributionPayerAndAMissingCitizenship) {
  Honap(1);
  DOLGOZOKtype d = Dolgozo(1, "Nagy", "Éva");
  d.allamp = "  ";
  d.adozasmod = 1;
  dolgozok.push_back(d);
  dolgozok.push_back(Dolgozo(2, "Kis", "Ádám"));
  dolgozok.back().allamp = "";
  Jogviszony(1, 1, 0).JarFizNev = "Fizető Bt.";
  Jogviszony(2, 1, 0);
  Export();
  const std::string m = Dolgozoi(1);
  EXPECT_EQ(Ertek(m, "13846"), "HU");
  EXPECT_EQ(Ertek(m, "23592"), "N");
  EXPECT_EQ(Ertek(m, "20513[1]"), "");
  EXPECT_EQ(Ertek(m, "20516[1]"), "Fizető Bt.");
  EXPECT_EQ(Ertek(Dolgozoi(2), "20513[1]"), "<nincs>");
  int uzenet = 0;
  for (const auto& s : ui::headless::Messages())
    if (s.find("nem adott meg állampolgárságot") != std::string::npos) ++uzenet;
  EXPECT_EQ(uzenet, 1);

  Honap(3);
  Export();
  EXPECT_EQ(Ertek(Dolgozoi(1), "23592"), "<nincs>");
}

}  // namespace

namespace {

TEST_F(Bevallas1508, ConsistencyWarningsDoNotStopTheExport) {
  struct Case {
    const char* nev;
    const char* azon;
    int32_t jelleg, nyFajta;
    std::vector<std::string> uzenetek;  // parts of the messages shown, in order
  } cases[] = {
      {"sound", "0-20-150101-001", 0, 0, {}},
      {"short code", "0-20-1501", 0, 0, {"FIGYELEM Hibás \"Nagy Éva\" foglalkoztatás minősége kódja"}},
      {"pensioners' table without pension status", "0-20-150101-001", 5, 0,
       {"Nyugdíjas bértábla van kiválasztva, de a magánszemélynél nincs megadva"}},
      {"pension status other than the code", "0-20-150101-001", 0, 4, {"első két karaktere eltér"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    ui::headless::Reset();
    dolgozok = {Dolgozo(1, "Nagy", "Éva")};
    dolgozok[0].ny_fajta = c.nyFajta;
    jogviszonyok.clear();
    munkak.clear();
    Jogviszony(1, 1, c.jelleg, c.azon);
    eredmenyek = {Eredmeny(1, 1, 200000)};
    Export();
    std::vector<std::string> kapott;
    for (const auto& u : ui::headless::Messages())
      for (const auto& resz : c.uzenetek)
        if (u.find(resz) != std::string::npos) kapott.push_back(resz);
    EXPECT_EQ(kapott, c.uzenetek);
    EXPECT_EQ(Ertek(Dolgozoi(1), "13844"), "8400000001");
  }
}

}  // namespace
