/*
 * Drives the payroll workbook exports as a user would and checks the .xlsx files that come out.
 * Most tests write binary record files for a company, run a form headlessly through kit::Drive,
 * then read the first sheet back and compare its cells as text. The rest call the wage formulas,
 * the street address helper or the sheet writer directly. Tests of the TXLSexportForm wage summary
 * have to call Fejleszto() before the form is driven, or no workbook is made. Files that are
 * opened are recorded in megnyitott instead of being shown.
 */
#include <gtest/gtest.h>

#include <zip.h>

#include <map>

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/codes/Kodtablak.h"
#include "payout/spreadsheet/BerKepletek.h"
#include "payout/spreadsheet/Munkafuzetek.h"
#include "payout/spreadsheet/TVIRexpForm.h"
#include "payout/spreadsheet/TXLSexportForm.h"
#include "payout/spreadsheet/VIRexport.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "platform/XlsxIro.h"
#include "platform/XlsxOlvaso.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

// A wage result with fixed job serial 1 and sequence 1. A test that needs a correction or another
// job entry overwrites hanyadik or JVMssz afterwards. The ssz, jvssz and JVMssz here must equal
// those of a Munka record for the row to get a job title.
BJtype Eredmeny(int32_t ssz, int32_t jvssz, double brutto) {
  BJtype r;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.JVMssz = 1;
  r.hanyadik = 1;
  r.brutto = brutto;
  r.efkezd = r.efvege = "00";
  return r;
}

DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez, const std::string& ker) {
  DOLGOZOKtype d;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = ker;
  return d;
}

// The weekly hours of 40 set here are what the master data test later expects in column 17.
JVMtype Munka(int32_t ssz, int32_t jvssz, int32_t jvmssz, const std::string& munkakor) {
  JVMtype m;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = jvmssz;
  m.munkakor = munkakor;
  m.FEOR = "4111";
  m.hetiora = 40;
  return m;
}

// The default jelleg 0 stands for an ordinary relationship in these tests; 47 and 48 are the kinds
// that the master data export lays out differently.
JVtype Jogviszony(int32_t ssz, int32_t jvssz, int32_t jelleg = 0) {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.jelleg = jelleg;
  return j;
}

DBtype Bank(int32_t ssz, const std::string& szla) {
  DBtype b;
  b.ssz = ssz;
  b.szla = szla;
  return b;
}

// Uses EXPECT and not ASSERT because gtest's ASSERT macros return without a value, which a
// function returning a sheet cannot do. After a failed read the caller still gets a sheet, so its
// own cell checks go on and fail as well.
platform::XlsxSheet Olvas(const std::string& path) {
  platform::XlsxSheet s;
  std::string hiba;
  EXPECT_TRUE(platform::ReadFirstSheet(path, s, hiba)) << hiba;
  return s;
}

// The cells are keyed by row in ascending order, so the last key is the highest row that holds a
// cell. This equals the number of rows only when no row in between is empty.
int Sorok(const platform::XlsxSheet& s) { return s.cells.empty() ? 0 : s.cells.rbegin()->first; }

// One part of the workbook's zip, as text.
std::string Resz(const std::string& path, const char* nev) {
  int hiba = 0;
  // Paths in the tests are in code page 1250 while the zip library is given UTF-8, so an accented
  // file name would not be found without the conversion.
  zip_t* z = zip_open(platform::Cp1250ToUtf8(path).c_str(), ZIP_RDONLY, &hiba);
  // An archive that cannot be opened and a part that is not in it both give an empty string, with
  // no failure raised here.
  if (!z) return {};
  std::string s;
  if (zip_file_t* f = zip_fopen(z, nev, 0)) {
    char buf[4096];
    // zip_fread gives 0 at the end of the part and a negative number on an error; either one ends
    // the loop. The count must therefore stay in a signed type.
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(n));
    zip_fclose(f);
  }
  zip_close(z);
  return s;
}

class MunkafuzetTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    // The base set-up comes first because MakeCompany and the paths used later build on the
    // environment it prepares.
    kit::TestEnv::SetUp();
    MakeCompany("CEG1");
    PELTArek.nev = "Próba Kft.";
    // Replaces the global opener, so a ticked "show" box only records the path. Returning true
    // reports the opening as successful. The lambda holds this fixture's pointer and is meant for
    // calls made while the test is running.
    MunkafuzetMegnyito() = [this](const std::string& p) {
      megnyitott.push_back(p);
      return true;
    };
  }
  // Turns the installation into a development one: the setting is written to the file and then
  // loaded again, since writing the file alone would not change settings already in memory. It
  // must run before the form's button is clicked.
  void Fejleszto() {
    kit::WriteText(P + "/telepites.txt", "fejleszto_programkonyvtar=salvix-\n");
    TelepitesiBeallitasokBetoltese();
  }
  std::vector<std::string> megnyitott;
};

}  // namespace

// Needs no fixture, as the formulas work on one record in memory. The amounts differ enough that
// leaving out a term or giving it the wrong sign changes the result.
TEST(BerKepletek, DeductionsNetAndEmployerCharges) {
  BJtype r;
  r.brutto = 300000;
  r.kifizj = 1000;
  r.nettohoz = 500;
  r.nyugdd = 30000;
  r.egbiztd = 21000;
  r.MNYP = 100;
  r.szjam = 48000;
  r.szjakem = 8000;
  r.szjak = 2000;
  r.szjakek = 500;
  r.MEPJD = 4500;
  r.LevontEHO = 700;
  r.csalkedvjar_t = 5000;
  r.egyeble = 2500;
  // The family contribution allowance lowers the contributions, so the workbooks' net is the
  // payslip's: the other deductions have a column of their own.
  EXPECT_DOUBLE_EQ(JarulekokEsAdok(r), 30000 + 21000 + 100 + 48000 - 8000 + 2000 - 500 + 4500 + 700 - 5000);
  // Income is 300,000 + 1,000 + 500 = 301,500 and the deductions above come to 92,800, so the net
  // is 208,700. Taking off egyeble, 2,500, leaves the 206,200 that is paid out.
  EXPECT_DOUBLE_EQ(NettoJovedelem(r), 301500 - JarulekokEsAdok(r));
  EXPECT_DOUBLE_EQ(NettoJovedelem(r) - r.egyeble, NettoKifizetendo(r));
  r.szocado = 81000;
  r.euszolg = 100;
  r.Szakk = 4500;
  struct Eset {
    double ekhoAlap, vart;
  } esetek[] = {{12.5, 2}, {17.5, 4}, {0, 0}, {1001, 200}};  // 2.5 -> 2, 3.5 -> 4: halves to the even
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.ekhoAlap);
    r.EKHOalap = e.ekhoAlap;
    // The constant 85,600 is 81,000 + 100 + 4,500. To it comes a fifth of EKHOalap rounded to a
    // whole number: 1001 gives 200.2, so 200.
    EXPECT_DOUBLE_EQ(MunkaltatoiTeher(r), e.vart + 85600);
  }
}

// Checks a full row amount by amount, then that a correction and a result without master data
// still get rows of their own. The rows follow the order of the records in BERJ02.DTA.
TEST_F(MunkafuzetTest, WageSummaryHasARowPerResultWithItsAmounts) {
  Fejleszto();
  BJtype a = Eredmeny(1, 1, 250000.5);
  a.nyugdd = 25000;
  a.szocado = 67500;
  a.CafKedvA = 10000;
  a.CafAlap = 2500.25;
  a.egyeble = 3000.5;
  a.csalkedvjar_t = 5000;   // the family contribution allowance raises the net, as on the payslip
  BJtype korrekcio = Eredmeny(1, 1, -1000);
  korrekcio.hanyadik = 2;
  BJtype torolt = Eredmeny(9, 1, 1000);  // employee and job entry gone
  // The file must be that of February: the working date is in March and this window offers the
  // month before it.
  kit::WriteRecords<BJtype>(EvFajl("BERJ02.DTA"), {a, korrekcio, torolt});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Kovács", "Éva")});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(1, 1, 1, "Könyvelő")});
  std::vector<int> csik;
  kit::Drive<TXLSexportForm>([&](TXLSexportForm& f) {
    // Choosing the kind is what fills in the file name, so it has to come before the checks and
    // the click.
    h::Select(f.CBfajta, 1);
    EXPECT_EQ(f.CBidoszak.Current(), "Február havi legyűjtés");  // working date in March
    EXPECT_EQ(f.Efilenev.Text, "berosszesito");
    EXPECT_EQ(f.EUtvonal.Text, CegUtvonal());
    f.CBexcelLatszik.Checked = true;
    h::Click(f.RendbenGomb);
    // The progress bar is back at its start once the export has finished.
    EXPECT_EQ(f.csik.Position, 0);
    h::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(h::Messages().empty());
  const std::string fajl = CegFajl("berosszesito.xlsx");
  ASSERT_EQ(megnyitott, std::vector<std::string>{fajl});
  const auto s = Olvas(fajl);
  ASSERT_EQ(Sorok(s), 4);
  const std::vector<std::string> fejlec{"Cégnév", "Név", "Munkakör", "Munkaszám", "Év", "Hó", "Besorolási bér",
                                        "Bruttó bér", "Nettó bér", "Cafeteria", "Letiltás/Egyéb levonás",
                                        "Fizetendő járulékok", "Össz. bérköltség", "Jutalék/túlmunka/egyéb pótlék",
                                        "Ledolgozott óra", "Fizetett szab. óra", "Betegszab./Táppénz óra",
                                        "Túlmunka óra", "Fizetett ünnep óra", "Egyéb óra"};
  for (int o = 1; o <= 20; ++o) EXPECT_EQ(s.Cell(1, o), fejlec[static_cast<size_t>(o - 1)]);
  // Gross 250,000.5 is shown as 250001, so a half goes up here, unlike in the employer charge. Net
  // is 250,000.5 - (25,000 - 5,000) = 230,000.5, shown as 230001; the 3,000.5 of other deductions
  // is not taken off it. Cafeteria is 10,000 + 2,500.25. Charges are 20,000 + 67,500 = 87,500.
  // Total cost is 250,000.5 + 67,500 + 12,500.25 = 330,000.75. Fractions appear with a decimal
  // comma.
  const std::vector<std::string> sor2{"Próba Kft.", "Kovács Éva", "Könyvelő", "", "2015", "02", "0",
                                      "250001",     "230001",     "12500,25", "3000,5", "87500", "330000,75",
                                      "0",          "0",          "0",        "0",      "0",     "0",
                                      "0"};
  for (int o = 1; o <= 20; ++o) EXPECT_EQ(s.Cell(2, o), sor2[static_cast<size_t>(o - 1)]) << "column " << o;
  EXPECT_EQ(s.Cell(3, 8), "-1000");  // the correction of the same relationship is a row of its own
  EXPECT_EQ(s.Cell(4, 2), "");       // a result whose employee is gone is still written
  EXPECT_EQ(s.Cell(4, 3), "");
  EXPECT_EQ(s.Cell(4, 8), "1000");
  // Headers bold and 20 wide.
  EXPECT_NE(Resz(fajl, "xl/styles.xml").find("<b/>"), std::string::npos);
  EXPECT_NE(Resz(fajl, "xl/worksheets/sheet1.xml").find("max=\"20\""), std::string::npos);
}

// Employees and job entries in any order: the first record of a code or of a job entry's keys
// names the row, and a job entry of another serial does not stand in.
TEST_F(MunkafuzetTest, WageSummaryNamesByTheFirstRecordOfItsKeys) {
  Fejleszto();
  BJtype masik = Eredmeny(2, 1, 1000);
  // Employee 2 has only a job entry with serial 1, so a result with serial 3 finds none and its
  // job title stays empty.
  masik.JVMssz = 3;
  kit::WriteRecords<BJtype>(EvFajl("BERJ02.DTA"), {Eredmeny(1, 1, 2000), masik});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(2, "Második", "Béla"), Dolgozo(1, "Első", "Anna"),
                                                          Dolgozo(1, "Későbbi", "Anna")});
  // For result 1/1/1 the first entry fails on the employee and the second on the serial. The third
  // matches and gives "Könyvelő"; the fourth has the same keys but comes too late.
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(2, 1, 1, "Portás"), Munka(1, 1, 2, "Sofőr"),
                                                      Munka(1, 1, 1, "Könyvelő"), Munka(1, 1, 1, "Raktáros")});
  kit::Drive<TXLSexportForm>([&](TXLSexportForm& f) {
    h::Select(f.CBfajta, 1);
    h::Click(f.RendbenGomb);
    h::Click(f.BezarasGomb);
  });
  const auto s = Olvas(CegFajl("berosszesito.xlsx"));
  ASSERT_EQ(Sorok(s), 3);
  EXPECT_EQ(s.Cell(2, 2), "Első Anna");
  EXPECT_EQ(s.Cell(2, 3), "Könyvelő");
  EXPECT_EQ(s.Cell(3, 2), "Második Béla");
  EXPECT_EQ(s.Cell(3, 3), "");
}

// A formatted range's cells without a value are written blank with the range's format; a cell
// with a value is written once, with its value.
TEST_F(MunkafuzetTest, FormattedRangeWritesItsEmptyCellsOnceAndItsValuesAsGiven) {
  platform::XlsxIro x;
  x.Szoveg(1, 1, "Név");
  x.Szam(2, 3, 12.5);
  x.Szoveg(3, 2, "kívül");
  // The arguments are first row, first column, last row, last column, so this covers A1 to C2. The
  // next call covers B2 to C2 and adds to the bold instead of replacing it, which is why those two
  // cells carry style 2 and the others style 1. B3 lies outside both ranges.
  x.Felkover(1, 1, 2, 3);
  x.BalraIgazitas(2, 2, 2, 3);
  const std::string fajl = P + "/tartomany.xlsx";
  std::string hiba;
  ASSERT_TRUE(x.Mentes(fajl, hiba)) << hiba;
  const std::string lap = Resz(fajl, "xl/worksheets/sheet1.xml");
  int cellak = 0;
  // The blank after "<c" keeps the column elements, "<cols>" and "<col ", out of the count.
  for (size_t i = lap.find("<c "); i != std::string::npos; i = lap.find("<c ", i + 1)) ++cellak;
  EXPECT_EQ(cellak, 7);  // A1-C1, A2-C2 and B3
  for (const char* ures : {"<c r=\"B1\" s=\"1\"/>", "<c r=\"C1\" s=\"1\"/>", "<c r=\"A2\" s=\"1\"/>",
                           "<c r=\"B2\" s=\"2\"/>"})
    EXPECT_NE(lap.find(ures), std::string::npos) << ures << "\n" << lap;
  EXPECT_NE(lap.find("<c r=\"C2\" s=\"2\"><v>12.5</v></c>"), std::string::npos) << lap;
  const auto s = Olvas(fajl);
  EXPECT_EQ(s.Cell(1, 1), "Név");
  EXPECT_EQ(s.Cell(3, 2), "kívül");
}

// Cells set in any order, some more than once, are saved as the same cells set once in row and
// column order: the sheet and its shared strings come out byte for byte alike, and of a cell set
// twice the later value (text, number or empty) stands. Rows a few apart, a sheet of a few cells
// on rows far apart, and thousands of rows written from the last up.
TEST_F(MunkafuzetTest, CellsInAnyOrderSaveAsTheSameCellsInOrder) {
  struct Cella {
    int sor, oszlop;
    bool szam;
    std::string szoveg;
    double ertek;
  };
  auto Sz = [](int s, int o, std::string t) { return Cella{s, o, false, std::move(t), 0}; };
  auto N = [](int s, int o, double v) { return Cella{s, o, true, "", v}; };
  // Written from row 6000 up to row 2, and the number in column 3 before the text in column 1, so
  // both rows and columns arrive in reverse. The remainder by 700 makes the texts repeat, which
  // puts the shared strings to the test as well.
  std::vector<Cella> sok;
  for (int s = 6000; s >= 2; --s) {
    sok.push_back(N(s, 3, s));
    sok.push_back(Sz(s, 1, "Dolgozó " + std::to_string(s % 700)));
  }
  const std::vector<std::vector<Cella>> esetek = {
      {Sz(1, 1, "Név"), Sz(2, 2, "második sor"), Sz(1, 2, "Munkakör"), N(2, 1, 7), Sz(3, 1, "harmadik"),
       N(1, 2, 1.5), Sz(2, 1, "Árvíztűrő"), Sz(3, 1, ""), N(2, 2, 0)},
      {Sz(900000, 2, "messze"), Sz(1, 1, "fent"), N(900000, 1, 3), Sz(1, 1, "fent, másodszor")},
      sok,
  };
  for (size_t e = 0; e < esetek.size(); ++e) {
    // ossze receives every write in the order given, rendben only the last value of each cell in
    // sorted order. As the shared strings must match too, a text that was overwritten, such as
    // "harmadik", may not be left behind in them.
    platform::XlsxIro ossze, rendben;
    // The map sorts by row and then column, and a later write to the same cell replaces the
    // pointer. The pointers stay valid because esetek is const and outlives the loop.
    std::map<std::pair<int, int>, const Cella*> vegso;
    for (const Cella& c : esetek[e]) {
      c.szam ? ossze.Szam(c.sor, c.oszlop, c.ertek) : ossze.Szoveg(c.sor, c.oszlop, c.szoveg);
      vegso[{c.sor, c.oszlop}] = &c;
    }
    for (const auto& [hely, c] : vegso)
      c->szam ? rendben.Szam(hely.first, hely.second, c->ertek) : rendben.Szoveg(hely.first, hely.second, c->szoveg);
    // Both books get the same format, so the blank cells it adds in the first three rows and
    // columns are alike in the two files.
    for (auto* x : {&ossze, &rendben}) x->BalraIgazitas(1, 1, 3, 3);
    std::string hiba;
    ASSERT_TRUE(ossze.Mentes(P + "/ossze.xlsx", hiba, true)) << hiba;  // each case over the last
    ASSERT_TRUE(rendben.Mentes(P + "/rendben.xlsx", hiba, true)) << hiba;
    for (const char* resz : {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml"})
      EXPECT_EQ(Resz(P + "/ossze.xlsx", resz), Resz(P + "/rendben.xlsx", resz)) << "case " << e << ", " << resz;
    // Blank formatted cells are not counted on reading back: the first case sets five different
    // cells and reads four, the second sets and reads three, the third reads 5,999 rows of two
    // cells, 11,998.
    const auto lap = Olvas(P + "/ossze.xlsx");
    size_t cellak = 0;
    for (const auto& [s, sor] : lap.cells) cellak += sor.size();
    EXPECT_EQ(cellak, vegso.size() - (e == 0 ? 1 : 0)) << "case " << e;  // the cell emptied again stays blank
  }
  // The file now holds the last case, because each round saved over the one before. Row 4321 has
  // the text number 4321 - 6 x 700 = 121.
  const auto lap = Olvas(P + "/ossze.xlsx");
  EXPECT_EQ(lap.Cell(4321, 1), "Dolgozó 121");
  EXPECT_EQ(lap.Cell(4321, 3), "4321");
}

// With no wage file for the month the export still succeeds, creates the month's files that it
// looks for, and writes only the headers.
TEST_F(MunkafuzetTest, WageSummaryOfAnEmptyOrUnchosenMonthIsTheHeaderRowOnly) {
  Fejleszto();
  kit::Drive<TXLSexportForm>([&](TXLSexportForm& f) {
    h::Select(f.CBfajta, 1);
    h::Select(f.CBidoszak, 0);  // "Válasszon!" reads month 00
    h::Click(f.RendbenGomb);
  });
  EXPECT_TRUE(kit::Exists(EvFajl("BERJ00.DTA")));
  EXPECT_TRUE(kit::Exists(EvFajl("HMID00.DTA")));
  const auto s = Olvas(CegFajl("berosszesito.xlsx"));
  EXPECT_EQ(Sorok(s), 1);
  EXPECT_TRUE(megnyitott.empty());
}

// Fejleszto() is left out on purpose. Neither kind writes a workbook, and the click passes without
// a message even though there is a result to export.
TEST_F(MunkafuzetTest, WageSummaryIsMadeOnlyOnADevelopmentInstallation) {
  kit::WriteRecords<BJtype>(EvFajl("BERJ02.DTA"), {Eredmeny(1, 1, 1000)});
  kit::Drive<TXLSexportForm>([&](TXLSexportForm& f) {
    for (int fajta : {0, 1}) {
      h::Select(f.CBfajta, fajta);
      h::Click(f.RendbenGomb);
    }
  });
  EXPECT_FALSE(kit::Exists(CegFajl("berosszesito.xlsx")));
  EXPECT_FALSE(kit::Exists(CegFajl("mit_hova.xlsx")));
  EXPECT_TRUE(h::Messages().empty());
}

// The list has "Válasszon!" at index 0, so an index equals the month's number. The month before
// the working date is offered, and January wraps round to 12.
TEST_F(MunkafuzetTest, ExportWindowDefaultsAndFolderMemory) {
  struct Eset {
    int ho, vart;
  } esetek[] = {{1, 12}, {3, 2}, {12, 11}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.ho);
    kit::FixToday(2015, e.ho, 5);
    kit::Drive<TXLSexportForm>([&](TXLSexportForm& f) {
      h::Select(f.CBfajta, 0);
      EXPECT_EQ(f.CBidoszak.ItemIndex, e.vart);
      EXPECT_EQ(f.Efilenev.Text, "mit_hova");
    });
  }
  EXPECT_EQ(kit::ReadText(CegFajl("xlsutv.txt")), CegUtvonal() + "\r\n");  // created on first use
  kit::Drive<TXLSexportForm>([&](TXLSexportForm& f) {
    h::Fill(f.Efilenev, "sajat");
    h::Select(f.CBfajta, 1);
    EXPECT_EQ(f.Efilenev.Text, "berosszesito");  // the kind restores its name
    // Leaving the field trims the blanks and drops the closing slash, then stores the folder. An
    // emptied field gets the last stored folder back, so the file never ends up holding an empty
    // path.
    h::Fill(f.EUtvonal, " " + P + "/ki/ ");
    f.EUtvonal.OnExit();
    EXPECT_EQ(f.EUtvonal.Text, P + "/ki");
    h::Fill(f.EUtvonal, "");
    f.EUtvonal.OnExit();
    EXPECT_EQ(f.EUtvonal.Text, P + "/ki");
  });
  EXPECT_EQ(kit::ReadText(CegFajl("xlsutv.txt")), P + "/ki\r\n");
}

TEST_F(MunkafuzetTest, ASaveThatFailsIsTold) {
  Fejleszto();
  kit::Drive<TXLSexportForm>([&](TXLSexportForm& f) {
    h::Select(f.CBfajta, 1);
    // The text is set directly, without OnExit, so the folder that does not exist reaches the save
    // itself. The failed save is reported, and the ticked box opens nothing.
    f.EUtvonal.Text = P + "/nincs";
    f.CBexcelLatszik.Checked = true;
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Az Excel fájl mentése nem történt meg!"});
  EXPECT_TRUE(megnyitott.empty());
}

// A save creates its workbook: one another workstation put under the name after the clerk's
// question cleared it stays as it is, the save is told failed and leaves no work file; where the
// caller replaces on purpose, the new workbook stands.
TEST_F(MunkafuzetTest, ASaveNeverReplacesAWorkbookPutThereMeanwhile) {
  const std::string fajl = P + "/kimutatas.xlsx";
  kit::WriteText(fajl, "a kolléga munkafüzete");
  platform::XlsxIro x;
  x.Szoveg(1, 1, "sajat");
  // Without the third argument Mentes will not replace an existing file. The same call with true
  // further down does, which shows that the refusal depends on this argument alone.
  std::string hiba;
  EXPECT_FALSE(x.Mentes(fajl, hiba));
  EXPECT_EQ(hiba, "közben egy másik munkafüzet került erre a névre, azt nem írom felül");
  EXPECT_EQ(kit::ReadText(fajl), "a kolléga munkafüzete");
  for (const std::string& n : platform::os::ListDir(P)) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
  ASSERT_TRUE(x.Mentes(fajl, hiba, true)) << hiba;
  EXPECT_EQ(Olvas(fajl).Cell(1, 1), "sajat");
}

// Each empty part still leaves its separating blank. The two blanks after "Kossuth" are those on
// either side of the missing all_jell text; with all_jell = 1 the table's text stands between
// them. The street itself is trimmed.
TEST(VIRcim, StreetAddressKeepsTheBlanksOfEmptyParts) {
  DOLGOZOKtype d;
  d.all_utca = " Kossuth ";
  d.all_hazsz = "12";
  d.all_ajto = "3";
  EXPECT_EQ(VIRPontosCim(d), "Kossuth  12    3");
  d.all_jell = 1;
  EXPECT_EQ(VIRPontosCim(d), "Kossuth " + KozteruletJellegTabla()[1] + " 12    3");
}

// Each employee takes as many rows as the longer of two lists needs, accounts or job entries, and
// at least one. Here that is 3 + 1 + 1 + 2 + 1 = 8 rows under the header, so the last row is 9.
TEST_F(MunkafuzetTest, MasterDataRowsFollowAccountsAndJobEntries) {
  DOLGOZOKtype a = Dolgozo(1, "Kiss", "Anna");
  a.adoazon = "8123456789";
  a.tajszam = "123456788";
  a.szulido = "1980.01.02";
  a.all_irsz = "6720";
  a.all_varos = "Szeged";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                  {a, Dolgozo(2, "Nagy", "Béla"), Dolgozo(3, "Tóth", "Ede"), Dolgozo(4, "Szabó", "Éva"),
                                   Dolgozo(5, "Utolsó", "Sor")});
  // The accounts of employee 1 are split by one of employee 3, so they have to be gathered by
  // employee code; they keep their file order.
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Bank(1, "11111111-11111111-11111111"), Bank(3, "33"),
                                                      Bank(1, "12"), Bank(1, "13")});
  // The kind is held by the relationship and the job title by the job entry, so the export must
  // pair them by ssz and jvssz. Kinds 47 and 48 do not move on to a new row: for employee 3 the
  // second entry overwrites the first. Employee 4's kind 47 comes after an ordinary entry, which
  // did move on, and so lands in row 8.
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1, 1), Jogviszony(3, 1, 47), Jogviszony(3, 2, 48),
                                                     Jogviszony(4, 1, 0), Jogviszony(4, 2, 47)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(1, 1, 1, "Könyvelő"), Munka(3, 1, 1, "Első"),
                                                       Munka(3, 2, 1, "Második"), Munka(4, 1, 1, "Rendes"),
                                                       Munka(4, 2, 1, "Közös")});
  kit::Drive<TVIRexpForm>([&](TVIRexpForm& f) {
    EXPECT_FALSE(f.CBexcelLatszik.Checked);
    // The button stays disabled until a kind is chosen. Master data does not belong to a month, so
    // this kind leaves the month list disabled and still enables the button.
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    h::Select(f.CBfajta, 1);
    EXPECT_EQ(f.EFileNev.Text, "torzsadatok.xlsx");
    EXPECT_FALSE(f.CBhonap.Enabled);
    EXPECT_TRUE(f.RendbenGomb.Enabled);
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Az Excel fájl mentése megtörtént!"});
  const auto s = Olvas(CegFajl("torzsadatok.xlsx"));
  EXPECT_EQ(s.Cell(1, 1), "Azonosító");
  EXPECT_EQ(s.Cell(1, 17), "Heti munkaidő");
  // Employee 1: three accounts and one job entry take three rows; A..M and O..Q only in the first.
  EXPECT_EQ(s.Cell(2, 1), "1");
  EXPECT_EQ(s.Cell(2, 3), "Kiss");
  EXPECT_EQ(s.Cell(2, 9), "1980.01.02");
  EXPECT_EQ(s.Cell(2, 10), "8123456789");
  EXPECT_EQ(s.Cell(2, 11), "123456788");
  EXPECT_EQ(s.Cell(2, 14), "11111111-11111111-11111111");
  EXPECT_EQ(s.Cell(3, 14), "12");
  EXPECT_EQ(s.Cell(4, 14), "13");
  EXPECT_EQ(s.Cell(2, 16), "Könyvelő");
  EXPECT_EQ(s.Cell(2, 17), "40");
  EXPECT_EQ(s.Cell(3, 1), "");
  EXPECT_EQ(s.Cell(3, 16), "");
  // Employee 2: nothing else, one row.
  EXPECT_EQ(s.Cell(5, 1), "2");
  EXPECT_EQ(s.Cell(5, 14), "");
  // Employee 3: only kinds 47 and 48: one row holding the last entry.
  EXPECT_EQ(s.Cell(6, 1), "3");
  EXPECT_EQ(s.Cell(6, 14), "33");
  EXPECT_EQ(s.Cell(6, 16), "Második");
  // Employee 4: a normal entry, then one of kind 47 in the next row, which stays its own.
  EXPECT_EQ(s.Cell(7, 1), "4");
  EXPECT_EQ(s.Cell(7, 16), "Rendes");
  EXPECT_EQ(s.Cell(8, 16), "Közös");
  EXPECT_EQ(s.Cell(8, 1), "");
  // Employee 5 is here to show that the next employee starts below the kind 47 entry in row 8 and
  // does not write over it.
  EXPECT_EQ(s.Cell(9, 1), "5");
  EXPECT_EQ(s.Cell(9, 16), "");
  EXPECT_EQ(Sorok(s), 9);
}

TEST_F(MunkafuzetTest, MonthlyWageRowsLeaveOutAllZeroResults) {
  // Gross 120,000, pension contribution 25,000 of which the family contribution allowance pays
  // 5,000: the payslip and the pay register pay 100,000, and so the workbook says.
  BJtype a = Eredmeny(7, 1, 120000);
  a.nyugdd = 25000;
  a.csalkedvjar_t = 5000;
  a.szocado = 27000;
  // 0.4 rounds to 0 and the other amounts are 0 too, so this result would be a row of zeros and is
  // left out. The test for zero thus applies to rounded amounts.
  BJtype nulla = Eredmeny(8, 1, 0.4);
  // A second result of the same employee is not added to the first; it becomes row 3.
  BJtype masodik = Eredmeny(7, 1, 5000);
  kit::WriteRecords<BJtype>(EvFajl("BERJ03.DTA"), {a, nulla, masodik});
  kit::Drive<TVIRexpForm>([&](TVIRexpForm& f) {
    h::Select(f.CBfajta, 2);
    EXPECT_TRUE(f.CBhonap.Enabled);
    EXPECT_EQ(f.CBhonap.ItemIndex, 3);  // the working date's month
    EXPECT_EQ(f.EFileNev.Text, "Bérfaladás_Március.xlsx");
    // This kind needs a month, so going back to the list's first item disables the button until a
    // month is chosen again.
    h::Select(f.CBhonap, 0);
    EXPECT_FALSE(f.RendbenGomb.Enabled);
    h::Select(f.CBhonap, 3);
    EXPECT_TRUE(f.RendbenGomb.Enabled);
    h::Click(f.RendbenGomb);
  });
  const auto s = Olvas(CegFajl("Bérfaladás_Március.xlsx"));
  ASSERT_EQ(Sorok(s), 3);
  EXPECT_EQ(s.Cell(1, 4), "Munk.járulékok");
  EXPECT_EQ(s.Cell(2, 1), "7");
  EXPECT_EQ(s.Cell(2, 2), "120000");
  EXPECT_EQ(s.Cell(2, 3), "100000");
  EXPECT_EQ(s.Cell(2, 4), "27000");
  EXPECT_EQ(s.Cell(3, 1), "7");
  EXPECT_EQ(s.Cell(3, 2), "5000");
}

TEST_F(MunkafuzetTest, AnExistingTargetIsReplacedOnlyWhenAllowed) {
  kit::WriteRecords<BJtype>(EvFajl("BERJ03.DTA"), {Eredmeny(7, 1, 1000)});
  const std::string cel = CegFajl("regi.xlsx");
  kit::WriteText(cel, "régi");
  auto futtat = [&](bool igen) {
    // The answer has to be queued before the window is driven, because the question comes up
    // during the click.
    igen ? h::QueueYes() : h::QueueNo();
    kit::Drive<TVIRexpForm>([&](TVIRexpForm& f) {
      h::Select(f.CBfajta, 2);
      // The name is filled in after the kind, since choosing a kind puts its own file name in the
      // field.
      h::Fill(f.EFileNev, "regi.xlsx");
      h::Click(f.RendbenGomb);
    });
  };
  // A refusal ends the export quietly: the old file keeps its contents and no success message
  // appears. Only the second run, answered yes, writes the workbook.
  futtat(false);
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Létezik a kimeneti fájl! Törölhetem?"));
  EXPECT_EQ(kit::ReadText(cel), "régi");
  EXPECT_TRUE(h::Messages().empty());
  futtat(true);
  EXPECT_EQ(Olvas(cel).Cell(2, 2), "1000");
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Az Excel fájl mentése megtörtént!"});
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(MunkafuzetTest, FileNameAndFolderFields) {
  kit::Drive<TVIRexpForm>([&](TVIRexpForm& f) {
    EXPECT_EQ(f.EUtvonal.Text, CegUtvonal());
    h::Select(f.CBfajta, 1);
    struct Eset {
      const char* beirt;
      // A name without a dot gets ".XLSX" after trimming, while one with any dot is kept as it is.
      // An empty name stays empty and does not become a bare extension. The empty case must come
      // last, as the disabled button is checked straight after the loop.
      const char* vart;
    } esetek[] = {{" x ", "x.XLSX"}, {"x.csv", "x.csv"}, {"a.b.c", "a.b.c"}, {"", ""}};
    for (const auto& e : esetek) {
      SCOPED_TRACE(e.beirt);
      h::Fill(f.EFileNev, e.beirt);
      f.EFileNev.OnExit();
      EXPECT_EQ(f.EFileNev.Text, e.vart);
    }
    EXPECT_FALSE(f.RendbenGomb.Enabled);  // no file name
    h::Fill(f.EUtvonal, P + "/");
    f.EUtvonal.OnExit();
    EXPECT_EQ(f.EUtvonal.Text, P);
  });
  EXPECT_EQ(kit::ReadText(P + "/CEG1/virutv.txt"), P + "\r\n");
  // A second window starts from the folder that the first one stored, not from the company's
  // default folder.
  kit::Drive<TVIRexpForm>([&](TVIRexpForm& f) { EXPECT_EQ(f.EUtvonal.Text, P); });
}
