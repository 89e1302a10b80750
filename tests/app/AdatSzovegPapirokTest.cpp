// A typed text prints as the text it is on every paper that prints one, whatever it holds: the
// print file's own size escape and a page break in a name change no size and break no page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "certificates/entrants/BelepoPapirok.h"
#include "core/company/PELTAUNI.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/print/TNyomt.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "core/files/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/worktime/Munkaido.h"
#include "payout/posting/JogcimHaviOsszesito.h"
#include "payout/posting/KontirFeladas.h"
#include "payout/transfers/UtalasNyomtatas.h"
#include "payout/weekly/HetiNyilvantarto.h"
#include "payroll/check/HaviEllenorzes.h"
#include "statistics/leave/SzabadsagAllitas.h"
#include "statistics/lists/AranyosSzolgIdo.h"
#include "statistics/worknumbers/MunkaszamJelentesek.h"
#include "tests/payout/HetiAdatok.h"
#include "tests/payout/UtalasAdatok.h"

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
    size_t oszlop = std::string::npos;  // the paper's column for the text, which cuts it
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
      {"the monthly check's error list (an employee without citizenship)",
       [](const std::string& nev) {
         EvesParameterek2015();
         NYCONFalapertek();
         CONFIGrek = CONFIGtype{};
         MunkaDatum = "2015.04.10";
         utalas_teszt::Ceg c;
         c.Dolgozo(1, nev).belep = "2015.03.01";
         c.dolgozok[0].allamp = "  ";
         c.Ir();
         BJtype r = utalas_teszt::Eredmeny(1);
         r.hanyadik = 1;
         kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{r});
         kit::WriteRecords(BERDutvonal(3), std::vector<JRtype>{});
         kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{});
         HibaEllOpciok o;
         o.honap = 3;
         o.tetelek = {{0, true, 1, 1}};
         HaviAdatEllenorzes(o);
       }},
      {"the recorded calculations' list",
       [](const std::string& nev) {
         utalas_teszt::Ceg c;
         c.Dolgozo(1, nev);
         c.Ir();
         kit::WriteRecords(BERJutvonal(5), std::vector<BJtype>{utalas_teszt::Eredmeny(1)});
         BerszamfejtesekOsszListaja(5, "Május");
       }},
      {"the entrant's register paper and leave notice (the company's name, the place of issue)",
       [](const std::string& nev) {
         BelepoKozos k;
         k.ceg.nev = nev;
         k.ceg.adosz = "12345676-2-41";
         k.kiallitasHelye = nev;
         k.kelt = "2015.03.01";
         BelepoAdat a;
         NyomtatasKezdes();
         NyilvantartasbaVetel(k, a, 1);
         EvesSzabadsagMegallapitas(k, a, 1);
         NyomtatasVege();
       }},
      {"the work-number split",
       [](const std::string& nev) {
         MszSor s;
         s.ssz = s.jvssz = 1;
         s.nev = nev;
         s.irsz = "1011";
         s.munkaszam = "M1";
         NyomtatasKezdes();
         MszNyomtatas({s}, 3, true, 56);
         NyomtatasVege();
       }},
      {"the weekly ledger (the bank's name)",
       [](const std::string& nev) {
         MunkaDatum = "2015.03.10";
         utalas_teszt::Ceg c;
         c.Dolgozo(1, "Kovács");
         c.Ir();
         DBtype b;
         b.ssz = 1;
         b.szla = "11111111-22222222-33333333";
         b.bnev = nev;
         b.kezd = "2015.01";
         b.vege = "       ";
         kit::WriteRecords(EvFajl("DOLGBANK.DTA"), std::vector<DBtype>{b});
         kit::WriteRecords(EvFajl("HETIBER.DTA"), std::vector<HBtype>{HetiTetel(1, 1, "2015.03.06", 30000, 30000)});
         HetiElszamoloTabla("2015.03.01", "2015.03.31");
       }},
      {"the proportional service time list",
       [](const std::string& nev) {
         AranyosEredmeny e;
         JVtype jv;
         jv.ssz = jv.jvssz = 1;
         jv.belep = "2015.01.01";
         DolgozoKivonat d;
         d.ssz = 1;
         d.nev = nev;
         AranyosSor s;
         s.jogviszony = &jv;
         s.dolgozo = &d;
         s.napok = 365;
         s.alap = 1000000;
         s.minber = 1260000;
         s.arany = 1000000.0 / 1260000;
         s.szolgNap = 289.68;
         s.listazando = true;
         e.sorok.push_back(s);
         NyomtatasKezdes();
         AranyosNyomtatas(e, 56);
         NyomtatasVege();
       },
       20},
      {"a paginated body line",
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
        {"\x0C", ""},
    };
    int meretek = -1, lapok = -1;
    for (const Oszlop& o : oszlopok) {
      SCOPED_TRACE(o.lathato);
      p.nyomtat(o.nev);
      const std::string t = kit::PrintFileText(NyomtatFajlNev());
      EXPECT_NE(t.find(o.lathato.substr(0, p.oszlop)), std::string::npos) << t;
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
  NyomtatFile.Lapdobas(NyomtKod7);
  NyomtatFile.Betumeret(8);
  NyomtatFile.WriteLn(" Második");
  NyomtatasVege();
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()), "Első\n<FF>\n<8pt> Második\n");
}

}  // namespace
