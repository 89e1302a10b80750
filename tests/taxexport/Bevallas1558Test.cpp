/*
 * Runs the 1558 export on sole traders' records built in memory and reads the produced import
 * files back field by field. Vallalkozo and Tavollet set up the records, Export puts them out with
 * Kiiras and then calls Export1558, and F fetches one trader's finished text, so a record has to
 * be changed before Export to count. Tests that alter the ticks or the target folder between the
 * two steps call them directly. Loops over cases start each round with Ures, since one fixture
 * serves all their cases. Besides the files, the tests look at the log in k.Lista1, the messages
 * shown and the ticks left in v.jvlista.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Bevallas1508Kit.h"
#include "kit/ExportZaras.h"
#include "kit/Golden.h"
#include "taxexport/exportwindow/AbevExportok.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/m1558/Export1558.h"

namespace {

// The sole traders' monthly return: the same small company, its sole traders ticked in the
// export window's list.
class Bevallas1558 : public Bevallas1508 {
 protected:
  // A sole trader of kind `jelleg` with his March result; the education his work needs is chosen.
  JVtype& Vallalkozo(int32_t ssz, const std::string& vez, const std::string& ker, int32_t jelleg = 7) {
    // Worker, relationship and result share the employee code and relationship number 1, which is
    // how the export finds them together. Tests adjust belep, kilep or csalkedv through the
    // returned reference before calling Export.
    dolgozok.push_back(Dolgozo(ssz, vez, ker));
    JVtype& jv = Jogviszony(ssz, 1, jelleg, "0-20-150101-001");
    // munkak.back() is taken to be this trader's work record, so Jogviszony has to run first. A 0
    // here would make the export ask for the education, as KindVatCodeAndEducation shows.
    munkak.back().vegzIgeny = 2;
    // The result made from 200000 also carries the pension contribution:
    // ContributionsAndFamilyAllowance sets no nyugdd and still expects 8961=20000.
    eredmenyek.push_back(Eredmeny(ssz, 1, 200000));
    return jv;
  }
  // Days of the month of kind `tipus` on the sole trader's working time.
  void Tavollet(int32_t ssz, const std::vector<int>& napok, int32_t tipus = naptipus::Tappenz) {
    // Munkaido takes pairs of day and kind, so all days of one call share a kind. The month is
    // k.honap; a test that needs another month calls Munkaido itself.
    std::vector<std::pair<int, int32_t>> t;
    for (int nap : napok) t.emplace_back(nap, tipus);
    Munkaido(k.honap, ssz, 1, t);
  }
  void Export() {
    // The records have to be written before Export1558 runs, because the export works from what
    // Kiiras put out and not from the vectors.
    Kiiras();
    k.szamlalo = 1;
    Export1558(k, v);
  }
  std::string F(int32_t ssz) const { return Fajl(Nev1558(k.honap, ssz, 1)); }
  // The header's line count against the lines the file holds.
  static void SorszamStimmel(const std::string& t) {
    // The count covers the header as well: seven header lines and 80 sheet lines make 87, so it
    // must equal the number of lines in the whole text.
    EXPECT_EQ(Ertek(t, "$sorok_száma"), std::to_string(Sorok(t).size()));
  }
};

TEST_F(Bevallas1558, EachSoleTraderGetsAFileOfHisOwn) {
  Vallalkozo(1, "Nagy", "Éva");
  dolgozok.push_back(Dolgozo(2, "Alkalmazott", "Anna"));  // not a sole trader: not in the list
  Vallalkozo(3, "Kovács", "Péter");
  Tavollet(1, {9, 10});
  Tavollet(3, {2, 3, 4, 20});
  Export();
  const std::string a = F(1), b = F(3);
  EXPECT_EQ(Nev1558(3, 1, 1), "IMP1558_marcius_0001_01.IMP");
  // Seven header lines before the sheet lines.
  EXPECT_EQ(FejlecSorai(Fejlec1558("Nagy Éva", "3. hónap"), 80)[1], "$sorok_száma=87");
  // Both files go through the same checks; the address comparison only picks the name shown with a
  // failure.
  for (const auto* t : {&a, &b}) {
    SCOPED_TRACE(t == &a ? "first" : "second");
    EXPECT_EQ(Sorok(*t)[0], "$ny_azon=1558");
    SorszamStimmel(*t);
    // The number in brackets is the page, and 10050 opens the first absence row. Both traders have
    // a first row on page 1 and nothing on page 2.
    EXPECT_EQ(Darab(*t, "10050[1]="), 1);
    EXPECT_EQ(Darab(*t, "10050[2]="), 0);
    EXPECT_EQ(Darab(*t, "23299="), 1);
  }
  EXPECT_EQ(Ertek(a, "$info"), "1558 Nagy Éva 3. hónap");
  EXPECT_EQ(Ertek(b, "$info"), "1558 Kovács Péter 3. hónap");
  // Neighbouring days join into one row. Days 9 and 10 give a single row starting on the 9th, so
  // the second row's field 10054 is absent and Ertek answers "<nincs>".
  EXPECT_EQ(Ertek(a, "10051[1]"), "20150309");
  EXPECT_EQ(Ertek(a, "10054[1]"), "<nincs>");
  // Days 2, 3 and 4 form the first row, while day 20 stands apart and becomes the second, whose
  // last day is field 10056.
  EXPECT_EQ(Ertek(b, "10051[1]"), "20150302");
  EXPECT_EQ(Ertek(b, "10056[1]"), "20150320");
  // The configuration is logged once for the run, then each trader adds two lines: the file
  // written and the return done. The employee who is no sole trader leaves no trace.
  EXPECT_EQ(k.Lista1, (std::vector<std::string>{
                          "ÁNYK konfiguráció beolvasása", "Exportálva: IMP1558_marcius_0001_01.IMP",
                          "1558 export elkészült: Nagy Éva 3. hónap", "Exportálva: IMP1558_marcius_0003_01.IMP",
                          "1558 export elkészült: Kovács Péter 3. hónap"}));
  // A finished return loses its tick, so running the export again would not repeat it.
  for (const auto& s : v.jvlista) EXPECT_FALSE(s.jelolt);
  EXPECT_TRUE(ui::headless::WasShownContaining("Az exportálás sikeresen lezajlott.\rMiután betöltötte az ÁNYK-ba, "
                                               "beküldés előtt ellenőrizze az adatokat!"));
}

TEST_F(Bevallas1558, AnEmployeeCodeOfFiveDigitsIsNotTakenForItsFirstFour) {
  // 1234 is the beginning of 12345. If the code were read from the list as four characters, both
  // lines would point to Nagy and Kovács would keep his tick or get the wrong name in his file.
  Vallalkozo(1234, "Nagy", "Éva");
  Vallalkozo(12345, "Kovács", "Péter");
  Export();
  EXPECT_EQ(Ertek(F(1234), "$info"), "1558 Nagy Éva 3. hónap");
  EXPECT_EQ(Ertek(F(12345), "$info"), "1558 Kovács Péter 3. hónap");
  for (const auto& s : v.jvlista) EXPECT_FALSE(s.jelolt) << s.szoveg;
}

TEST_F(Bevallas1558, PeriodOfTheSheet) {
  // The expected period is the relationship cut to March: the later of belep and the 1st, and the
  // earlier of kilep and the 31st. An empty kilep means no end, and 2015.05.20 therefore gives
  // 20150331.
  struct Case {
    const char* nev;
    const char* belep;
    const char* kilep;
    const char* kezd;  // 26098
    const char* vege;  // 26099
  } cases[] = {
      {"whole month", "2015.01.01", kUresDatum, "20150301", "20150331"},
      {"started on the 10th", "2015.03.10", kUresDatum, "20150310", "20150331"},
      {"ended on the 20th", "2015.01.01", "2015.03.20", "20150301", "20150320"},
      {"ends after the month", "2015.01.01", "2015.05.20", "20150301", "20150331"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    // Without a fresh start the second case would add trader 1 again beside the one from the first
    // case.
    Ures();
    JVtype& jv = Vallalkozo(1, "Nagy", "Éva");
    jv.belep = c.belep;
    jv.kilep = c.kilep;
    Export();
    const std::string t = F(1);
    EXPECT_EQ(Ertek(t, "23335"), c.kezd);   // the return's period is its trader's month
    EXPECT_EQ(Ertek(t, "23336"), c.vege);
    EXPECT_EQ(Ertek(t, "26098"), c.kezd);
    EXPECT_EQ(Ertek(t, "26099"), c.vege);
  }
}

// The window's period, narrowed by both traders, is no trader's own: each return keeps its own
// month, and with it its absences.
TEST_F(Bevallas1558, EachSoleTradersPeriodIsItsOwn) {
  Ures();
  Vallalkozo(1, "Nagy", "Éva").belep = "2015.03.10";
  Vallalkozo(2, "Kovács", "Péter").kilep = "2015.03.20";
  Tavollet(1, {25, 26});
  // The window holds the overlap of the two relationships, the 10th to the 20th. Nagy's own period
  // runs from the 10th to the 31st and Kovács's from the 1st to the 20th, so taking the window's
  // dates would shorten both.
  k.Ekezd = "2015.03.10";
  k.Evege = "2015.03.20";
  Export();
  const std::string a = F(1), b = F(2);
  EXPECT_EQ(Ertek(a, "23335"), "20150310");
  EXPECT_EQ(Ertek(a, "23336"), "20150331");
  EXPECT_EQ(Ertek(a, "26099"), "20150331");
  // Nagy's absence of the 25th lies after the window's end but inside his own month; it would
  // vanish if the window's period were used for the rows.
  EXPECT_EQ(Ertek(a, "10051[1]"), "20150325");
  EXPECT_EQ(Ertek(b, "23335"), "20150301");
  EXPECT_EQ(Ertek(b, "23336"), "20150320");
  EXPECT_EQ(Ertek(b, "26098"), "20150301");
  EXPECT_EQ(k.Ekezd, "2015.03.10");   // the window's fields stay as they were
}

TEST_F(Bevallas1558, AbsenceRowsFourteenToAPage) {
  // Odd days never touch, so each one opens a row of its own: 1 to 27 gives fourteen rows, which
  // fill page 1, and adding the 29th puts one row on page 2. The closing fields from 14395 on
  // appear once, on the last page that has rows, and not at all when there is no row.
  struct Case {
    const char* nev;
    std::vector<int> napok;
    int32_t tipus;
    int sorok1, sorok2;  // rows on pages 1 and 2
    int zaroLap;         // page of 14395, 0: none
  } cases[] = {
      {"no absence", {}, naptipus::Tappenz, 0, 0, 0},
      {"paid leave is no absence here", {2, 3}, naptipus::FizSzabadsag, 0, 0, 0},
      {"outside the relationship is none either", {30, 31}, naptipus::NemJogviszony, 0, 0, 0},
      {"other absence counts", {2, 3}, naptipus::EgyebKieso, 1, 0, 1},
      {"one starting on the month's last day", {31}, naptipus::Tappenz, 1, 0, 1},
      {"fourteen", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27}, naptipus::Tappenz, 14, 0, 1},
      {"fifteen", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}, naptipus::Tappenz, 14, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    Vallalkozo(1, "Nagy", "Éva");
    Tavollet(1, c.napok, c.tipus);
    Export();
    const std::string t = F(1);
    SorszamStimmel(t);
    // Index 0 stays unused so that the index is the page number.
    int sorok[3] = {0, 0, 0};
    // These are the opening fields of the fourteen rows of a page. Their numbers do not run on
    // evenly, so they have to be listed; counting them counts the rows.
    for (int lap = 1; lap <= 2; ++lap)
      for (int mezo : {10050, 10054, 10058, 10062, 10066, 10070, 10074, 10078, 10082, 10086, 14405, 14408, 14397,
                       14400})
        sorok[lap] += Darab(t, std::to_string(mezo) + "[" + std::to_string(lap) + "]=");
    EXPECT_EQ(sorok[1], c.sorok1);
    EXPECT_EQ(sorok[2], c.sorok2);
    EXPECT_EQ(ui::headless::WasShownContaining("14-nél több kieső idő! Új dinamikus lapot kell nyitni!"),
              c.sorok2 > 0);
    EXPECT_EQ(Darab(t, "14395["), c.zaroLap == 0 ? 0 : 1);
    // Without rows there is no closing block whose fields could be read.
    if (c.zaroLap == 0) continue;
    const std::string lap = "[" + std::to_string(c.zaroLap) + "]";
    EXPECT_EQ(Ertek(t, "14395" + lap), "20150301");
    EXPECT_EQ(Ertek(t, "14396" + lap), "20150331");
    EXPECT_EQ(Ertek(t, "26076" + lap), "0 ");
    EXPECT_EQ(Ertek(t, "10115" + lap), "20");
    EXPECT_EQ(Ertek(t, "14420" + lap), "01");
  }
}

// Another month's absences belong to that month's return; several traders' rows stay their own
// when the list is ticked out of file order.
TEST_F(Bevallas1558, OnlyTheMonthsOwnAbsencesOfEachTrader) {
  Ures();
  Vallalkozo(1, "Nagy", "Éva");
  Vallalkozo(2, "Kovács", "Péter");
  // The first argument is the month, so this books the 9th of February for Nagy. It must not show
  // up in March, where his only row starts on the 17th.
  Munkaido(2, 1, 1, {{9, naptipus::Tappenz}});
  Tavollet(2, {4, 5});
  Tavollet(1, {17});
  // The steps of Export are spelled out because the list can be reversed only after Kiiras and
  // before the export reads it.
  Kiiras();
  std::reverse(v.jvlista.begin(), v.jvlista.end());
  k.szamlalo = 1;
  Export1558(k, v);
  const std::string a = F(1), b = F(2);
  EXPECT_EQ(Darab(a, "10051["), 1);
  EXPECT_EQ(Ertek(a, "10051[1]"), "20150317");
  EXPECT_EQ(Darab(b, "10051["), 1);
  EXPECT_EQ(Ertek(b, "10051[1]"), "20150304");
  EXPECT_EQ(Ertek(b, "10052[1]"), "20150305");
}

TEST_F(Bevallas1558, ContributionsAndFamilyAllowance) {
  // The first case has the same result with family allowance as the second but no item, and its
  // file ends at 8961: the fields from 26148 on are written only when the trader has such an item.
  // In the second, 26144 is 32000 - 5000 = 27000 and 26143 is 5000 + 3000 = 8000. The 9999 belongs
  // to employee 2 and must appear nowhere.
  struct Case {
    const char* nev;
    std::vector<JRtype> tetelek;
    std::vector<std::string> sorok;  // 26147 onwards
  } cases[] = {
      {"no item of the groups",
       {},
       {"26147=0", "26151=0", "8317=0", "8961=20000"}},
      {"family allowance on the contributions",
       {Tetel(1, 1, "3111", 14000), Tetel(1, 1, "3112", 6000), Tetel(1, 1, "3113", 2000),
        Tetel(1, 1, "6302", 4000), Tetel(2, 1, "6301", 9999)},
       {"26147=14000", "26151=6000", "8317=2000", "8961=20000", "26148=0", "26150=4000", "8962=0",
        "26138=200000", "26144=27000", "26143=8000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    Vallalkozo(1, "Nagy", "Éva");
    BJtype& r = eredmenyek.back();
    r.adoalap = 200000;
    r.szjam = 32000;
    r.szjakem = 5000;
    r.csalkedv = 5000;
    r.csalkedvjar_a = 3000;
    tetelek = c.tetelek;
    Export();
    const auto sorok = Sorok(F(1));
    std::vector<std::string> kapott;
    // Everything from 26147 to the end of the file is collected, so the comparison also fixes the
    // order of the fields and that nothing follows them.
    bool benne = false;
    for (const auto& s : sorok) {
      if (s.starts_with("26147=")) benne = true;
      if (benne) kapott.push_back(s);
    }
    EXPECT_EQ(kapott, c.sorok);
  }
}

// A month of two calculations declares the family allowance the month granted once: the first,
// 60,000 against its tax base and 10,200 from its contributions (standing for 63,750 of the
// allowance), the second the 1,250 that was left against its tax base: 125,000, where the first
// alone would say 123,750.
TEST_F(Bevallas1558, TheFamilyAllowanceOfAMonthOfTwoCalculations) {
  Ures();
  Vallalkozo(1, "Nagy", "Éva");
  BJtype& r = eredmenyek.back();
  r.adoalap = 60000;
  r.csalkedv = 60000;
  r.csalkedvjar_a = 63750;
  // The copy is taken before push_back, which may move the elements and leave r dangling. Fields
  // not overwritten below keep the first calculation's values.
  BJtype masodik = r;
  masodik.hanyadik = 2;
  masodik.csalkedv = 1250;
  masodik.csalkedvjar_a = 0;
  eredmenyek.push_back(masodik);
  // The item makes the export write the family allowance fields; without one, 26143 would be
  // missing.
  tetelek = {Tetel(1, 1, "6303", 10200)};
  Export();
  EXPECT_EQ(Ertek(F(1), "26143"), "125000");
}

// A sole trader's month of two calculations of 60,000 under the month's minimum bases: the first
// carries the floor (pension base 105,000, health 157,500, social contribution base 118,125, tax
// 31,894, pension 10,500), the second the rest of the month (15,000, 0, 1,875, 506, 1,500), each
// taxed 16 % of 60,000 = 9,600. The return declares the month: 120,000 / 157,500 / 120,000 /
// 32,400 / 12,000 and, with its family contribution allowance line, tax base 120,000 and tax 19,200;
// the first alone said 105,000 / 157,500 / 118,125 / 31,894 / 10,500 / 60,000 / 9,600.
TEST_F(Bevallas1558, AMonthOfTwoCalculationsIsDeclaredWhole) {
  Ures();
  Vallalkozo(1, "Nagy", "Éva");
  BJtype& r = eredmenyek.back();
  r.anyugdd = 105000;
  r.aegbiztd = 157500;
  r.TBalap = 118125;
  r.szocado = 31894;
  r.nyugdd = 10500;
  r.adoalap = 60000;
  r.szjam = 9600;
  r.szjakem = 0;
  BJtype masodik = r;
  // adoalap and szjam are left as copied, so the month's sums are 2 x 60000 = 120000 and 2 x 9600
  // = 19200. The fields set below hold only the second calculation's share.
  masodik.hanyadik = 2;
  masodik.anyugdd = 15000;
  masodik.aegbiztd = 0;
  masodik.TBalap = 1875;
  masodik.szocado = 506;
  masodik.nyugdd = 1500;
  eredmenyek.push_back(masodik);
  tetelek = {Tetel(1, 1, "6303", 1000)};
  Export();
  const std::string f = F(1);
  EXPECT_EQ(Ertek(f, "13866"), "120000");
  EXPECT_EQ(Ertek(f, "26146"), "157500");
  EXPECT_EQ(Ertek(f, "23718"), "120000");
  EXPECT_EQ(Ertek(f, "8314"), "32400");
  EXPECT_EQ(Ertek(f, "8961"), "12000");
  EXPECT_EQ(Ertek(f, "26138"), "120000");
  EXPECT_EQ(Ertek(f, "26144"), "19200");
}

TEST_F(Bevallas1558, KindVatCodeAndEducation) {
  // Field 12673 gets the X only when kind 7 meets VAT code 3, the digit between the dashes; the
  // other combinations here mark 14417. Education 1 gives N and 2 gives I, while 0 and 5 leave
  // 24150 out.
  struct Case {
    const char* nev;
    int32_t jelleg;
    const char* adosz;
    int32_t vegzIgeny;
    const char* x;         // the field that gets "X"
    const char* vegzettseg;  // 24150
  } cases[] = {
      {"kind 7, VAT code 3", 7, "12345678-3-13", 1, "12673", "N"},
      {"kind 7, VAT code 2", 7, "12345678-2-13", 2, "14417", "I"},
      {"another sole-trader kind, VAT code 3", 22, "12345678-3-13", 2, "14417", "I"},
      {"education not chosen", 7, "12345678-2-13", 0, "14417", "<nincs>"},
      {"education out of the list", 7, "12345678-2-13", 5, "14417", "<nincs>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nev);
    Ures();
    PELTArek.adosz = c.adosz;
    Vallalkozo(1, "Nagy", "Éva", c.jelleg);
    munkak.back().vegzIgeny = c.vegzIgeny;
    Export();
    const std::string t = F(1);
    EXPECT_EQ(Ertek(t, c.x), "X");
    EXPECT_EQ(Darab(t, "12673=") + Darab(t, "14417="), 1);
    EXPECT_EQ(Ertek(t, "24150"), c.vegzettseg);
    // Only the unset value 0 raises the question; 5 is left out silently. The case with 5 follows
    // the one with 0, so a message carried over from an earlier case would fail here.
    EXPECT_EQ(ui::headless::WasShownContaining("milyen végzettséget igényel! Kérem, állítsa be!"), c.vegzIgeny == 0);
  }
}

// An empty citizenship is no evidence of a foreign worker: it goes out as Hungarian, as in the
// employees' monthly return.
TEST_F(Bevallas1558, AnEmptyCitizenshipGoesOutAsHungarian) {
  Vallalkozo(1, "Nagy", "Éva");
  // Blanks count as empty too, and the stored "ro" further down goes out in capitals.
  dolgozok.back().allamp = "  ";
  Vallalkozo(2, "Kovács", "Péter");
  dolgozok.back().allamp = "";
  Vallalkozo(3, "Popescu", "Ion");
  dolgozok.back().allamp = "ro";
  Export();
  EXPECT_EQ(Ertek(F(1), "8131"), "HU");
  EXPECT_EQ(Ertek(F(2), "8131"), "HU");
  EXPECT_EQ(Ertek(F(3), "8131"), "RO");
}

TEST_F(Bevallas1558, WithoutAResultTheFileIsStillWritten) {
  Vallalkozo(1, "Nagy", "Éva");
  eredmenyek.clear();
  Export();
  const std::string t = F(1);
  EXPECT_TRUE(ui::headless::WasShownContaining("Nem találok összesítő fájlt\rNagy Éva"));
  // Fields taken from the result are left out altogether, but 8961 is still written, as 0, and the
  // line count has to match the shorter file.
  for (const char* m : {"23718", "8314", "26146", "13866"}) EXPECT_EQ(Ertek(t, m), "<nincs>") << m;
  EXPECT_EQ(Ertek(t, "8961"), "0");
  SorszamStimmel(t);
}

TEST_F(Bevallas1558, AFileThatCannotBeWrittenIsNoSuccess) {
  Vallalkozo(1, "Nagy", "Éva");
  Kiiras();
  // This folder does not exist, so creating the file fails. The trader keeps his tick and can be
  // exported again once the folder is right.
  k.Eutvonal = root + "/NINCS/";
  Export1558(k, v);
  EXPECT_TRUE(v.jvlista[0].jelolt);
  EXPECT_FALSE(ui::headless::WasShownContaining("sikeresen"));
  EXPECT_TRUE(ui::headless::WasShownContaining("Nem minden bevallást tudtam az export mappába írni"));
  EXPECT_EQ(k.Lista1.back(), "Nem tudtam létrehozni az " + root + "/NINCS/IMP1558_marcius_0001_01.IMP file-t.");
}

TEST_F(Bevallas1558, AFailedFolderFlushAfterTheFilesAreInSaysTheyAreIn) {
  Vallalkozo(1, "Nagy", "Éva");
  Vallalkozo(2, "Kovács", "Péter");
  Kiiras();
  // The export takes ticks away from v, so a copy with all ticks set is kept, and the callback
  // restores it together with the counter and the message log before each run.
  const auto valasztas = v;
  kit::ExpectFolderFlushFailureAfterFilesAreIn(
      root + "/EXPORT",
      [&] {
        v = valasztas;
        k.szamlalo = 1;
        ui::headless::ClearLog();
        ExportFutas(k, [&] { Export1558(k, v); });
      },
      ui::headless::Messages);
}

TEST_F(Bevallas1558, TheExportWindowsFormTableRunsItAndTakesTheTicksBack) {
  Vallalkozo(1, "Nagy", "Éva");
  Vallalkozo(2, "Kovács", "Péter");
  Kiiras();
  const AbevExportFuggveny exportor = AbevExportor(AbevForma::N1558);
  ASSERT_TRUE(exportor);
  AbevValasztas a;
  // The form table works on the window's own list type, so text and tick are copied over line by
  // line. The second line is unticked to show that the choice reaches the export: trader 2 gets no
  // file.
  for (const auto& s : v.jvlista) a.jvlista.push_back({s.szoveg, s.jelolt});
  a.jvlista[1].jelolt = false;
  exportor(k, a);
  EXPECT_FALSE(a.jvlista[0].jelolt) << "the done line loses its tick";
  EXPECT_FALSE(a.jvlista[1].jelolt);
  EXPECT_TRUE(platform::os::FileExists(root + "/EXPORT/" + Nev1558(3, 1, 1)));
  EXPECT_FALSE(platform::os::FileExists(root + "/EXPORT/" + Nev1558(3, 2, 1)));
}

// A sole trader's March, read against the form's fields line by line.
TEST_F(Bevallas1558, GoldenMarchOfASoleTrader) {
  abev.adoazon = "8412345678";
  abev.ostermsz = "12345678";
  abev.csalgazd = "12-34567-8";
  abev.all_epul = "B";
  abev.lev_irsz = "1111";
  abev.lev_varos = "Budapest";
  abev.lev_jell = 9;
  abev.lev_hazsz = "123";
  JVtype& jv = Vallalkozo(1, "Szabó", "Gábor");
  // Starting on the 10th makes this a part month, and the five neighbouring days of absence below
  // form a single row.
  jv.belep = "2015.03.10";
  jv.csalkedv = 1;
  dolgozok.back().neme = 1;
  dolgozok.back().vez_nev3 = "Szabó";
  BJtype& r = eredmenyek.back();
  r.adoalap = 200000;
  r.szjam = 32000;
  r.szjakem = 0;
  r.csalkedv = 10000;
  tetelek = {Tetel(1, 1, "3111", 14000), Tetel(1, 1, "3112", 6000), Tetel(1, 1, "6301", 10000)};
  Tavollet(1, {16, 17, 18, 19, 20});
  Export();
  const std::string kapott = F(1);
  EXPECT_TRUE(kit::MatchesGolden(kapott, "taxexport/data/1558/" + Nev1558(3, 1, 1)));
}

}  // namespace
