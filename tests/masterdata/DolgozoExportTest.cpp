/*
 * Exports the employees to dolgozo_export.csv and compares the text with rows written out by hand.
 * The tests write DOLGOZOK.DTA, or leave it out, then start the export from TRendezForm or call
 * DolgozoExportIras directly, and read the result through Csv(). Cells end in a semicolon and
 * lines in CR LF, the last line included. Text that a spreadsheet could take for a number or a
 * formula is expected with an apostrophe in front.
 */
#include <gtest/gtest.h>

#include "core/runtime/RunState.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/DolgozoExport.h"
#include "masterdata/sorts/TRendezForm.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace h = ui::headless;

namespace {

class DolgozoExportTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
  // Reads the file anew at each call, so after a second export it gives the second result.
  std::string Csv() { return kit::ReadText(CegUtvonal() + "/dolgozo_export.csv"); }
};

// The pieces join into a single line. Its columns fix the order of the cells in the data rows, so
// a column added here has to appear in sor1 and sor2 below as well.
const std::string kFejlec =
    "SSz;Adóazonosító;Neme;Állampolgárság;Adószám;Személyi szám;Nyugdíj státusz;Külföldi;Külf.állam;Ingatlan "
    "tul.köz.;Nyugdíjas törzsszám;Őstermelő ig.;Családi gazdaság;Vidékfejl.reg;TB fiz.adószáma;TB fiz.neve;Titulus;"
    "Vezetéknév;Keresztnév;Előző titulus;Előző vez.név;Előző ker.név;Szül.vez.név;Szül.ker.név;Anyja vez.név;Anyja "
    "ker.név;Szül.hely;Szül.idő;TAJ szám;ID kártya;Okt.azonosító;Áll.irszám;Áll.város;Áll.közter;Áll.köz.jell;"
    "Áll.házszám;Áll.épület;Áll.lh;Áll.szint;Áll.ajtó;Lev.irszám;Lev.város;Lev.közter;Lev.köz.jell;Lev.házszám;"
    "Lev.épület;Lev.lh;Lev.szint;Lev.ajtó;Tart.irszám;Tart.város;Tart.közter;Tart.köz.jell;Tart.házszám;Tart.épület;"
    "Tart.lh;Tart.szint;Tart.ajtó;Telefon;Mobil;Szig.szám;Okm.fajta;Adózás mód;Betegszab;Táppémz;Köv.felülvizsg.;"
    "Csökk.munkakép.;Végzettség";

// No employee file is written here, and the export still succeeds: header, message with the full
// path, and the window closes by itself.
TEST_F(DolgozoExportTest, WithoutEmployeesTheFileHoldsTheHeaderAloneAndTheWindowTellsWhere) {
  auto& f = ui::Ablak<TRendezForm>();
  f.Show();
  f.DolgExport();
  EXPECT_EQ(Csv(), kFejlec + "\r\n");
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"A dolgozó export elkészült. A fájl útvonala és neve:\n" +
                                                     CegUtvonal() + "/dolgozo_export.csv"});
  EXPECT_FALSE(f.Showing());
}

// A cell beginning with a TAB or a CR is read past them by a spreadsheet, formula and all: it gets
// the apostrophe too (and the CR's cell its quotes).
TEST_F(DolgozoExportTest, ACellBeginningWithATabOrACarriageReturnIsText) {
  // Only the cells under test are filled. The searched texts include the semicolons on both sides,
  // so the whole cell is compared.
  DOLGOZOKtype d;
  d.ssz = 1;
  d.ker_nev1 = "\t=1+1";
  d.szulhely = "\r=2+2";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {d});
  DolgozoExportIras();
  EXPECT_NE(Csv().find(";'\t=1+1;"), std::string::npos) << Csv();
  EXPECT_NE(Csv().find(";\"'\r=2+2\";"), std::string::npos) << Csv();
}

// Two rows: one with nothing but its number, which shows what empty fields give, and one in which
// each value set stands for a rule of its own.
TEST_F(DolgozoExportTest, LinesAreWrittenByteForByte) {
  DOLGOZOKtype ures;
  ures.ssz = 1;
  DOLGOZOKtype d;
  d.ssz = 100000;
  d.adoazon = "8123456789";
  d.neme = 2;
  d.allamp = "HU";
  d.kulfoldi = true;
  // The outer blanks go and the inner semicolon forces quotes: "Kiss;Nagy".
  d.vez_nev1 = " Kiss;Nagy ";   // the separator inside a value
  d.ker_nev1 = "=HYPERLINK(1)";  // a formula
  // Blanks alone give an empty cell.
  d.titulus1 = "   ";
  d.szulhely = "-Pécs";
  // An empty date keeps its dots: trimmed, it comes out as ".  .".
  d.szulido = "    .  .  ";
  d.lev_jell = 4;
  d.betegszaz = 70.0;
  // Written without decimals: 60.4 gives 60, and 40.5 below gives 40, not 41.
  d.tappenzszaz = 60.4;
  d.csokkszaz = 40.5;
  d.isk_vegz = 3;
  d.ny_fajta = 1;
  d.szigfajta = 1;
  d.adozasmod = 9;  // outside its list: nothing
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {ures, d});
  DolgozoExportIras();
  // Nine cells, one for each address column from postcode to door, each with its closing
  // semicolon.
  const std::string cim0 = ";;;;;;;;;";  // no kind of public space chosen: an empty cell
  // The 20 semicolons are the empty cells from Külf.állam to Szül.idő. Identifiers get their
  // apostrophe even when empty.
  const std::string sor1 = "1;';0;;';';0 - Nem nyugdíjas;False;" + std::string(20, ';') + "';';;" + cim0 + cim0 +
                           cim0 + ";;';Személyi igazolvány;Munkáltatói adómegállapítás;0;0;;0;";
  // The nine empty cells end with Titulus, and the seven after the first name run from Előző
  // titulus to the mother's first name.
  const std::string sor2 = "100000;'8123456789;2;HU;';';1 - Korhatár előtti ellátásban részesül;True;" +
                           std::string(9, ';') + "\"Kiss;Nagy\";'=HYPERLINK(1);" + std::string(7, ';') +
                           "'-Pécs;.  .;';';;" + cim0 + ";;;utca;;;;;;" + cim0 +
                           ";;';Útlevél;;70;60;;40;Szakiskola;";
  EXPECT_EQ(Csv(), kFejlec + "\r\n" + sor1 + "\r\n" + sor2 + "\r\n");

  // A second run leaves the second run's file alone.
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {ures});
  // The shorter result proves that the file is replaced: nothing of employee 100000 remains.
  DolgozoExportIras();
  EXPECT_EQ(Csv(), kFejlec + "\r\n" + sor1 + "\r\n");
}

}  // namespace
