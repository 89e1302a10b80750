/*
 * Prints the yearly M30 certificate from record files and checks the resulting print text. The
 * fixture keeps employees, data sheet rows and monthly results in vectors; Nyomtatas writes them
 * to the year's files, runs M30nyomt and returns the print file as text. Changes to the vectors
 * therefore count only if made before Nyomtatas is called. The list of relationships goes in
 * through EvesExportBemenet, and printing takes the ticks off in that same object. The last test
 * reaches the print through the window's button and writes the files it needs itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/results/Eredmenyek.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/exportwindow/AbevExportok.h"
#include "taxexport/exportwindow/TABEVeForm.h"
#include "taxexport/yearly/M30Nyomtatas.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// Builds a line as the list holds it: both numbers right-aligned to four columns, each with a
// blank after it, so Sor(1, 2) gives "   1    2 ". The first number is the employee's code, the
// second that of the employment relationship.
JVlistaTetel Sor(int ssz, int jvssz, bool jelolt = true) {
  return {JobbraIgazit(std::to_string(ssz), 4) + " " + JobbraIgazit(std::to_string(jvssz), 4) + " ", jelolt};
}

class M30Nyomtatas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2016.02.15";
    k.EKelt = "2016.02.15";
    PELTArek.nev = "Kőműves és Fűtő Kft.";
    PELTArek.irsz = "1011";
    PELTArek.varos = "Budapest";
    PELTArek.cim = "Fő utca 12.";
    PELTArek.adosz = "12345678-2-13";
    kit::PreviewClosesAtOnce();

    DOLGOZOKtype d;
    d.ssz = 1;
    d.adoazon = "8123456789";
    d.allamp = "HU";
    // Names are padded to 40 characters for the record; the print must drop the padding, as the
    // "Nagy Mária" expected in EachCopyPrintsItsOwnPerson shows.
    d.vez_nev1 = d.vez_nev3 = BalraIgazit("Kovács", 40);
    d.ker_nev1 = d.ker_nev3 = BalraIgazit("Péter", 40);
    d.avez_nev = BalraIgazit("Nagy", 40);
    d.aker_nev = BalraIgazit("Mária", 40);
    d.szulido = "1980.05.17";
    d.szulhely = "Szeged";
    d.all_irsz = "6720";
    d.all_varos = "Szeged";
    d.all_utca = "Kárász";
    d.all_jell = 4;
    d.all_hazsz = "5";
    d.adozasmod = 1;
    dolgozok.push_back(d);
    // A wage all year with the family allowance, the tax withheld exactly as due.
    for (int ho = 1; ho <= 12; ++ho) {
      BJtype r;
      r.ssz = 1;
      r.jvssz = 1;
      r.hanyadik = 1;
      // The amounts fit together: 300000 less the allowance of 125000 leaves 175000, and the 28000
      // in szjam is 16 percent of that. Change one alone and the tax is no longer withheld exactly
      // as due.
      r.aegbiztd = 300000;
      r.egbiztd = 21000;
      r.nyugdd = 30000;
      r.csalkedv = 125000;
      r.szjam = 28000;
      berj[ho - 1].push_back(r);
      JRtype ber;
      ber.ssz = 1;
      ber.jvssz = 1;
      ber.kod = "1111    ";
      ber.sz_ert = 300000;
      ber.SZJAalp = 100;
      berd[ho - 1].push_back(ber);
    }
  }

  // Adds a copy of the first employee, so tax identifier, mother and address stay the same until
  // the caller sets them, and no wage rows are added. The reference points into dolgozok and may
  // be void after the next push_back, so use it before adding another person.
  DOLGOZOKtype& Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker) {
    DOLGOZOKtype d = dolgozok.front();
    d.ssz = ssz;
    d.vez_nev1 = d.vez_nev3 = BalraIgazit(vez, 40);
    d.ker_nev1 = d.ker_nev3 = BalraIgazit(ker, 40);
    dolgozok.push_back(d);
    return dolgozok.back();
  }

  // Prints the list and returns the print file as text.
  std::string Nyomtatas(EvesExportBemenet& be) {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("ADATLAP" + AdatEv + ".DTA"), adatlap);
    for (int ho = 1; ho <= 12; ++ho) {
      kit::WriteRecords(BERJutvonal(ho), berj[ho - 1]);
      kit::WriteRecords(BERDutvonal(ho), berd[ho - 1]);
    }
    M30nyomt(k, be, kerdes);
    return kit::PrintFileText(NyomtatFajlNev());
  }
  EvesExportBemenet Bemenet(std::vector<JVlistaTetel> lista) {
    EvesExportBemenet be;
    be.JVlista = std::move(lista);
    be.opciok.CBegyszLevonassal = true;
    return be;
  }

  ExportKornyezet k;
  SzkriptesKerdes kerdes;
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<ADATLAPtype> adatlap;
  std::array<std::vector<BJtype>, 12> berj;
  std::array<std::vector<JRtype>, 12> berd;
};

TEST_F(M30Nyomtatas, CertificateOfAYearsWagesMatchesItsGoldenPrint) {
  EvesExportBemenet be = Bemenet({Sor(1, 1)});
  be.opciok.CBkellJKedv = true;  // the monthly contribution table is printed
  const std::string szoveg = Nyomtatas(be);
  EXPECT_TRUE(kit::MatchesGolden(szoveg, "taxexport/data/eves/M30nyomtatas.txt", kit::GoldenText::Utf8));
  EXPECT_FALSE(be.JVlista[0].jelolt);
  EXPECT_EQ(k.Lista1, (std::vector<std::string>{"ÁNYK konfiguráció beolvasása"}));
}

// Three pages for every ticked line, whatever its amounts; the employee is printed in the order
// of the employee file, the unticked line not at all.
TEST_F(M30Nyomtatas, EveryTickedRelationshipGetsThreePages) {
  Dolgozo(2, "Ábel", "Ede");  // nothing paid all year
  Dolgozo(3, "Zárt", "Zoé");
  EvesExportBemenet be = Bemenet({Sor(2, 1), Sor(1, 1), Sor(1, 2), Sor(3, 1, false)});
  const std::string szoveg = Nyomtatas(be);
  // Three ticked lines make 3 * 3 = 9 pages, and the form feed stands between pages, not after the
  // last, hence 8.
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 8);  // nine pages
  EXPECT_EQ(Hanyszor(szoveg, "15M30-01"), 3);
  EXPECT_LT(szoveg.find("Kovács"), szoveg.find("Ábel"));
  EXPECT_EQ(szoveg.find("Zárt"), std::string::npos);
  for (const JVlistaTetel& s : be.JVlista) EXPECT_FALSE(s.jelolt) << s.szoveg;
}

// A five-digit employee code gets its own certificate, not the one of the employee whose code
// is its first four digits.
TEST_F(M30Nyomtatas, AFiveDigitEmployeeCodePrintsItsOwnPerson) {
  // 1234 is the first four digits of 12345 and is left unticked with a year's wages, so a code cut
  // to four digits would bring up Kovács with those amounts.
  dolgozok.front().ssz = 1234;
  for (int ho = 0; ho < 12; ++ho) {
    for (BJtype& r : berj[ho]) r.ssz = 1234;
    for (JRtype& l : berd[ho]) l.ssz = 1234;
  }
  Dolgozo(12345, "Ábel", "Ede").adoazon = "8999999999";
  EvesExportBemenet be = Bemenet({Sor(1234, 1, false), Sor(12345, 1)});
  const std::string szoveg = Nyomtatas(be);
  EXPECT_EQ(Hanyszor(szoveg, "15M30-01"), 1);
  EXPECT_NE(szoveg.find("családi neve : Ábel"), std::string::npos);
  EXPECT_EQ(Hanyszor(szoveg, "8999999999"), 3);
  EXPECT_EQ(szoveg.find("Kovács"), std::string::npos);
  EXPECT_EQ(szoveg.find("8123456789"), std::string::npos);
  EXPECT_FALSE(be.JVlista[1].jelolt);
}

// Two people in one job: every page of each copy names its own person, its mother and address,
// whatever employee the shared record buffer holds.
TEST_F(M30Nyomtatas, EachCopyPrintsItsOwnPerson) {
  DOLGOZOKtype& masik = Dolgozo(2, "Ábel", "Ede");
  masik.adoazon = "8999999999";
  masik.avez_nev = BalraIgazit("Szűcs", 40);
  masik.aker_nev = BalraIgazit("Irén", 40);
  masik.all_irsz = "9021";
  masik.all_varos = "Győr";
  // The shared record gets a stranger's name and identifier, so a page that took its data from
  // there instead of the employee file would show 8000000000.
  DOLGOZOKrek = dolgozok.front();
  DOLGOZOKrek.vez_nev1 = "Idegen";
  DOLGOZOKrek.adoazon = "8000000000";
  EvesExportBemenet be = Bemenet({Sor(1, 1), Sor(2, 1)});
  const std::string szoveg = Nyomtatas(be);
  std::vector<std::string> lapok;
  // Cuts the text at the form feeds; 5 is the length of "<FF>" with its line end. When no more is
  // found, q becomes the text's size, so the last page is kept and p then passes the end and stops
  // the loop.
  for (size_t p = 0, q; p < szoveg.size(); p = q + 5) {
    q = szoveg.find("<FF>\n", p);
    if (q == std::string::npos) q = szoveg.size();
    lapok.push_back(szoveg.substr(p, q - p));
  }
  // ASSERT rather than EXPECT, because the loops below index lapok up to 3 * 1 + 2 = 5.
  ASSERT_EQ(lapok.size(), 6u);
  struct Elvart {
    const char* adoazon;
    const char* nev;
    const char* anyja;
    const char* lakcim;
  } const elvart[] = {{"8123456789", "Kovács", "Nagy Mária", "6720 Szeged"}, {"8999999999", "Ábel", "Szűcs Irén", "9021 Győr"}};
  for (size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE(elvart[p].nev);
    const Elvart& e = elvart[p];
    const Elvart& mas = elvart[1 - p];
    // Pages come three to a person, so person p starts at page 3 * p. Name, mother and address are
    // looked for on that first page, the tax identifier on each of the three.
    const std::string& elso = lapok[3 * p];
    EXPECT_NE(elso.find(std::string("családi neve : ") + e.nev), std::string::npos);
    EXPECT_NE(elso.find(std::string("és utóneve             : ") + e.anyja), std::string::npos);
    EXPECT_NE(elso.find(std::string("címe                   : ") + e.lakcim), std::string::npos);
    EXPECT_EQ(elso.find(mas.anyja), std::string::npos);
    for (size_t l = 0; l < 3; ++l) {
      EXPECT_NE(lapok[3 * p + l].find(e.adoazon), std::string::npos) << l;
      EXPECT_EQ(lapok[3 * p + l].find(mas.adoazon), std::string::npos) << l;
      EXPECT_EQ(lapok[3 * p + l].find("8000000000"), std::string::npos) << l;
    }
  }
}

// The monthly table stays empty unless it is needed; the note names the next year's form.
TEST_F(M30Nyomtatas, MonthlyTableOnlyWhenNeeded) {
  EvesExportBemenet be = Bemenet({Sor(1, 1)});
  const std::string szoveg = Nyomtatas(be);
  // Without CBkellJKedv the table keeps its rows but the cells checked here stay blank, even
  // though the fixture has a family allowance in each month.
  EXPECT_NE(szoveg.find("|  1. Január         |                      |                      |"), std::string::npos);
  EXPECT_NE(szoveg.find("| 13. Összesen       |                      |                      |"), std::string::npos);
  EXPECT_NE(szoveg.find("15EGYSZA NYOMTATVÁNYON RENDELKEZHET 2016 MÁJUS 20-IG!"), std::string::npos);
}

// Whether the employee may make a tax statement follows the statement flag of the table alone,
// as in the certificate's import file: an allowance row of the data sheet does not bar it.
TEST_F(M30Nyomtatas, TaxStatementBoxFollowsTheStatementFlag) {
  struct Eset {
    const char* nev;
    std::function<void(EvesExportBemenet&)> beallit;
    bool nemJogosult;
  };
  const std::vector<Eset> esetek = {
      {"wages taxed as due", [](EvesExportBemenet&) {}, false},
      {"family allowance row 610 with its column d on the data sheet",
       [this](EvesExportBemenet&) {
         ADATLAPtype a;
         a.ssz = 1;
         a.kod = "610";
         // Column d is the fourth, so its index is 3.
         a.ertek[3] = 1;
         adatlap.push_back(a);
       },
       false},
      {"statements barred for the ticked", [](EvesExportBemenet& be) { be.opciok.CBadonyilTilt = true; },
       true},
      {"tax mode 0", [this](EvesExportBemenet&) { dolgozok[0].adozasmod = 0; }, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The cases change the fixture's own members, so the data sheet rows and the tax mode are put
    // back before each; the options and ticks start afresh with a new Bemenet.
    adatlap.clear();
    dolgozok[0].adozasmod = 1;
    EvesExportBemenet be = Bemenet({Sor(1, 1)});
    e.beallit(be);
    const std::string szoveg = Nyomtatas(be);
    // Both boxes are checked, so a print with both crossed or neither fails.
    EXPECT_NE(szoveg.find(e.nemJogosult ? "- nem jogosult   [X]" : "- nem jogosult   [ ]"), std::string::npos);
    EXPECT_NE(szoveg.find(e.nemJogosult ? "- jogosult       [ ]" : "- jogosult       [X]"), std::string::npos);
  }
}

// The window's print button prints the ticked lines and takes their ticks off.
TEST_F(M30Nyomtatas, PrintButtonOfTheWindow) {
  JVtype j;
  j.ssz = 1;
  j.jvssz = 1;
  j.belep = "2015.01.01";
  j.kilep = j.JVkezd = j.JVvege = "    .  .  ";
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{j});
  // Nyomtatas is not used here and the test writes no wage rows; the certificate still has its
  // three pages, since they do not depend on amounts.
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
  kit::WriteText(HelyiCegUtvonal() + "/ABEVUTV.TXT", root + "/\r\n");
  ABEVCONFtype a;
  a.adoszam = "12345678-2-13";
  a.cegnev = "Próba Kft.";
  kit::WriteRecords(EvFajl("ABEVCONF.DTA"), std::vector<ABEVCONFtype>{a});
  ui::Ablak<TABEVeForm>().nyomtatvany = "15M30 (nyomtatás)";
  kit::Drive<TABEVeForm>([](TABEVeForm& f) {
    ASSERT_EQ(f.JVlista.Items.Count(), 1);
    EXPECT_EQ(f.ExportGomb.Caption, "&Nyomtatás");
    f.JVlista.SetChecked(0, true);
    // The answer has to be queued before the click, since the click runs the whole print,
    // questions included, before it returns.
    h::QueueNo();
    h::Click(f.ExportGomb);
    EXPECT_FALSE(f.JVlista.Checked(0));
    f.Close();
  });
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 2);
  EXPECT_NE(szoveg.find("Kovács"), std::string::npos);
  EXPECT_TRUE(h::WasShownContaining("FIGYELEM! A kiállított lapokat"));
}

}  // namespace
