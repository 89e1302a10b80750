// A typed text prints as the text it is on every paper that prints one, whatever it holds: the
// print file's own size escape and a page break in a name change no size and break no page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/company/PELTAUNI.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/print/TNyomt.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"
#include "payout/posting/KontirFeladas.h"
#include "payout/transfers/UtalasNyomtatas.h"
#include "statistics/leave/SzabadsagAllitas.h"

namespace {

int Darab(const std::string& t, const std::string& mit) {
  int n = 0;
  for (size_t i = t.find(mit); i != std::string::npos; i = t.find(mit, i + 1)) ++n;
  return n;
}

class AdatSzovegPapirok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany("CEG1");
    kit::PreviewClosesAtOnce();
  }
};

TEST_F(AdatSzovegPapirok, AnEscapeOrAPageBreakInATextChangesNoSizeAndBreaksNoPage) {
  // Each paper prints one text `nev` where a clerk's typed text stands on it.
  struct Papir {
    const char* nev;
    std::function<void(const std::string&)> nyomtat;
  } const papirok[] = {
      {"leave adjustment list",
       [](const std::string& nev) {
         SzabadsagAllitasEredmeny e;
         SzabadsagAllitasSor s;
         s.ssz = 1;
         s.nev = nev;
         e.sorok.push_back(s);
         e.jogviszonyDb = 1;
         NyomtatasKezdes();
         SzabadsagAllitasNyomtatas(e, 56);
         NyomtatasVege();
       }},
      {"tax-transfer list",
       [](const std::string& nev) {
         UTALtype u;
         u.kod = "1.";
         u.nev = nev;
         u.szamla = "10032000-06055912";
         NyomtatasKezdes();
         UtalasLista({u}, 5);
         NyomtatasVege();
       }},
      {"posting list",
       [](const std::string& nev) {
         KONTSORtype k;
         k.kod = "1101";
         k.nev = nev;
         k.osszeg = 1000;
         KontirFeladasOpciok o;
         o.honap = 5;
         KontirListaNyomtatas({k}, o);
       }},
      {"page header (the company's name)",
       [](const std::string& nev) {
         PELTArek.nev = nev;
         NyomtatasKezdes();
         FejlecIras();
         NyomtatasVege();
       }},
      {"a paginated body line (the monthly check's error list, the recorded calculations)",
       [](const std::string& nev) {
         NyomtatasKezdes();
         Paginator lap(50, 2, [](int) { NyomtatFile.WriteLn("Fej"); }, [] {});
         lap.Line(nev + "  Állampolgárság nincs megadva");
         lap.Finish();
         NyomtatasVege();
       }},
      {"a line written straight into the print file",
       [](const std::string& nev) {
         NyomtatasKezdes();
         NyomtatFile.Write("    ");
         NyomtatFile.WriteLn(nev);
         NyomtatasVege();
       }},
  };
  for (const Papir& p : papirok) {
    SCOPED_TRACE(p.nev);
    // Columns: the plain name, the name after the print file's size escape, the name holding a
    // page break. The escaped and the broken one print every character of theirs, and as many
    // size changes and page breaks as the plain one (the program's own).
    struct Oszlop {
      std::string nev, lathato;
    } const oszlopok[] = {
        {"Kovács Anna", "Kovács Anna"},
        {"\\\\FONTSIZE=40\\ Kovács", "\\\\FONTSIZE=40\\ Kovács"},
        {"Nagy\x0C" "Anna", "NagyAnna"},
    };
    int meretek = -1, lapok = -1;
    for (const Oszlop& o : oszlopok) {
      SCOPED_TRACE(o.lathato);
      p.nyomtat(o.nev);
      const std::string t = kit::PrintFileText(NyomtatFajlNev());
      EXPECT_NE(t.find(o.lathato), std::string::npos) << t;
      EXPECT_EQ(Darab(t, "<40pt>"), 0) << t;
      // The plain column sets the count the others must keep.
      const int m = Darab(t, "pt>"), l = Darab(t, "<FF>");
      if (meretek < 0) {
        meretek = m;
        lapok = l;
      }
      EXPECT_EQ(m, meretek) << t;
      EXPECT_EQ(l, lapok) << t;
    }
  }
}

// The program's own codes still act: a write of codes alone breaks the page, its own escape sets
// the size.
TEST_F(AdatSzovegPapirok, TheProgramsOwnPageBreakAndSizeStillAct) {
  NyomtatasKezdes();
  NyomtatFile.WriteLn("Első");
  NyomtatFile.Write(NyomtKod7 + LapDobas);
  NyomtatFile.Betumeret(8);
  NyomtatFile.WriteLn(" Második");
  NyomtatasVege();
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), "Első\n<FF>\n<8pt> Második\n");
}

}  // namespace
