/*
 * Runs the two yearly exports, ExportM29 for the return and ExportM30 for the certificate, on a
 * three-person company and checks the import files they leave in the export folder. KisCeg fills
 * the record vectors, a test changes them as it needs, Iras writes them to the year's and months'
 * files, and Bemenet packs the list and the options for the export. A change made to the records
 * after Iras has no effect. The outcome is read from the files, from the log k.Lista1, from the
 * ticks in be.JVlista and from the messages gathered in kerdes.elhangzott. Some tests go below the
 * full exports and call EgyM30, EgyM30EKHO or the text helpers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/ExportZaras.h"
#include "kit/FaultSweep.h"
#include "core/files/TextFile.h"
#include "kit/KillSweep.h"
#include "kit/Golden.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/results/Eredmenyek.h"
#include "platform/Os.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/yearly/M29Export.h"
#include "taxexport/yearly/M30Export.h"

namespace os = platform::os;

namespace {

// The yearly files of the small company below, read against the forms.
std::string Golden(const std::string& nev) { return kit::ReadGolden("taxexport/data/eves/" + nev); }

// The lines of an import file.
std::vector<std::string> Sorok(const std::string& s) { return SzovegSorai(s); }

// The search goes on one character after each hit. Callers put "\r\n" before a field number when
// it must stand at the start of a line, since "1778=" alone would also be found inside a longer
// number.
int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// The line breaks on both sides make this a match of a whole line: "19137=1" is not found in
// "19137=12". The very first line of a text has no break before it and is therefore never found.
bool VanSor(const std::string& s, const std::string& sor) { return s.find("\r\n" + sor + "\r\n") != std::string::npos; }

JRtype Tetel(int32_t ssz, int32_t jvssz, const std::string& kod, double ertek) {
  JRtype l;
  l.ssz = ssz;
  l.jvssz = jvssz;
  // The code is padded to eight characters, the width the wage item stores it in.
  l.kod = BalraIgazit(kod, 8);
  l.sz_ert = ertek;
  l.SZJAalp = 100;
  return l;
}

BJtype Eredmeny(int32_t ssz, int32_t jvssz) {
  BJtype r;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.hanyadik = 1;
  return r;
}

DOLGSZABtype Szabadsag(int32_t ssz, int megoszt) {
  DOLGSZABtype s;
  s.ssz = ssz;
  s.megoszt = megoszt;
  // Slots without a child hold the empty date, not an empty string. Gyermek later overwrites only
  // the slots it is given.
  s.gyns.fill(kUresDatum);
  s.igkezd.fill(kUresDatum);
  s.igvege.fill(kUresDatum);
  return s;
}

void Gyermek(DOLGSZABtype& s, size_t i, const std::string& nev, const std::string& szul, const std::string& adoazon,
             bool jogosult, const std::string& kezd = "2015.01.01", const std::string& vege = "2015.12.31") {
  s.gynv[i] = nev;
  s.gyns[i] = szul;
  s.gyadoazon[i] = adoazon;
  s.jogosult[i] = jogosult;
  // A child without entitlement keeps the empty dates set by Szabadsag, so the record says both
  // that the flag is off and that there is no period.
  if (jogosult) {
    s.igkezd[i] = kezd;
    s.igvege[i] = vege;
  }
}

// The two digits after the first dash of azon tell the kind of employment, which
// EKHOTableByTheRateCaseAndTheKindOfEmployment varies. The empty kilep and JVvege leave the
// relationship open.
JVtype Jogviszony(int32_t ssz, int32_t jvssz, int32_t jvfajt = 0, const std::string& azon = "A-20-150101-001") {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.jvfajt = jvfajt;
  j.azon = azon;
  j.belep = "2015.01.01";
  j.kilep = kUresDatum;
  j.JVkezd = "2015.01.01";
  j.JVvege = kUresDatum;
  return j;
}

// A list line of the export window: employee code and relationship number in four characters.
JVlistaTetel Sor(int ssz, int jvssz, const std::string& nev, bool jelolt = true) {
  // Sor(2, 1, "dr. Szabó Éva") gives "   2    1 dr. Szabó Éva". Only the text and the tick are
  // given, so the export has to learn the numbers from the text unless a test sets ssz and jvssz
  // afterwards.
  return {JobbraIgazit(std::to_string(ssz), 4) + " " + JobbraIgazit(std::to_string(jvssz), 4) + " " + nev, jelolt};
}

// Holds the company as plain vectors, one for each record file, with berj and berd split by month.
// Nothing in them reaches the export until Iras is called; the employer's data is the exception,
// as Munkaltato writes it at once.
class EvesExportTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    // The base set-up comes first because the paths below are built on root. Munkaltato comes
    // last, since its file goes into the company's year folder that MakeCompany prepares.
    kit::TestEnv::SetUp();
    MakeCompany();
    cel = root + "/EXPORT/";
    os::MakeDir(root + "/EXPORT");
    k.Eutvonal = cel;
    // This path goes before each file name in hozzaadas_lista.txt, while the files themselves are
    // written to cel.
    k.EOlvUtv = "D:\\ANYK\\";
    k.EKelt = "2016.02.15";
    // The tests that call EgyM30 and EgyM30EKHO directly open this list with Rewrite and rely on
    // the name assigned here.
    k.mlista.Assign(SajatPeldanyFajl(kMunkaFajl));
    PELTArek.nev = "Kőműves és Fűtő Kft.";
    Munkaltato();
  }

  void Munkaltato() {
    ABEVCONFtype a;
    a.adoszam = "12345678-2-13";
    a.cegnev = "Kőműves és Fűtő Kft.";
    a.all_irsz = "1011";
    a.all_varos = "Budapest";
    a.all_utca = "Fő";
    a.all_jell = 4;  // utca
    a.all_hazsz = "12";
    a.lev_irsz = "1245";
    a.lev_varos = "Budapest";
    a.lev_jell = 9;  // postafiók
    a.lev_hazsz = "1020";
    a.uinev = "Tóth Béla";
    a.telefon = "06-1-234-5678";
    kit::WriteRecords(EvFajl("ABEVCONF.DTA"), std::vector<ABEVCONFtype>{a});
  }

  // Kovács Péter with two children and a wage all year; dr. Szabó Éva in an EKHO relationship
  // with data from an earlier employer and a letting income; Fekete Gábor, not ticked.
  void KisCeg() {
    DOLGOZOKtype kp;
    kp.ssz = 1;
    kp.adoazon = "8123456789";
    kp.neme = 1;
    kp.allamp = "HU";
    kp.vez_nev1 = "Kovács";
    kp.ker_nev1 = "Péter";
    kp.vez_nev3 = "Kovács";
    kp.ker_nev3 = "Péter";
    kp.avez_nev = "Nagy";
    kp.aker_nev = "Mária";
    kp.szulido = "1980.05.17";
    kp.szulhely = "Szeged";
    kp.all_irsz = "6720";
    kp.all_varos = "Szeged";
    kp.all_utca = "Kárász";
    kp.all_jell = 4;
    kp.all_hazsz = "5";
    kp.all_em = "2";
    kp.all_ajto = "3";
    kp.adozasmod = 1;
    // Copying Kovács keeps what is not set again, such as the citizenship and the kind of public
    // space. That is why floor and door have to be emptied below, or they would turn up in Éva's
    // address.
    DOLGOZOKtype sze = kp;
    sze.ssz = 2;
    sze.adoazon = "8234567890";
    sze.neme = 2;
    sze.titulus1 = "dr.";
    sze.vez_nev1 = "Szabó";
    sze.ker_nev1 = "Éva";
    sze.vez_nev3 = "Horváth";
    sze.ker_nev3 = "Éva";
    sze.avez_nev = "Kiss";
    sze.aker_nev = "Ilona";
    sze.szulido = "1975.11.02";
    sze.szulhely = "Pécs";
    sze.all_irsz = "7621";
    sze.all_varos = "Pécs";
    sze.all_utca = "Király";
    sze.all_hazsz = "20";
    sze.all_em = "";
    sze.all_ajto = "";
    sze.adozasmod = 0;
    DOLGOZOKtype fg = kp;
    fg.ssz = 3;
    fg.vez_nev1 = "Fekete";
    fg.ker_nev1 = "Gábor";
    dolgozok = {kp, sze, fg};

    DOLGSZABtype sz1 = Szabadsag(1, 1);
    Gyermek(sz1, 0, "Kovács Anna", "2008.03.02", "8456789012", true);
    Gyermek(sz1, 1, "Kovács Bence", "2011.09.20", "8567890123", true);
    // Employee 2 has no record here and therefore no sharing mode. The return must not complain
    // about it, because she has no family allowance.
    szabadsagok = {sz1, Szabadsag(3, 1)};

    // The EKHO relationship carries ceiling choice 1, which comes out as 19137=1 in the
    // certificate.
    JVtype ekho = Jogviszony(2, 1, 9, "A-20-150101-002");
    ekho.EKHOhatar = 1;
    jogviszonyok = {Jogviszony(1, 1), ekho, Jogviszony(3, 1)};
    JVMtype m;
    m.ssz = 2;
    m.jvssz = 1;
    m.JVMkezd = "2015.01.01";
    m.JVMvege = kUresDatum;
    m.FEOR = "2511";
    m.munkakor = "Könyvvizsgáló";
    munkak = {m};

    ADATLAPtype hozott;
    hozott.ssz = 2;
    hozott.kod = "1";
    hozott.ertek[3] = 500000;
    adatlap = {hozott};

    // Kovács has the same figures every month, which keeps the yearly sums easy to check: 12 x
    // (21000 + 30000) = 612000 of contributions and 12 x 125000 = 1500000 of family allowance.
    for (int ho = 1; ho <= 12; ++ho) {
      BJtype r = Eredmeny(1, 1);
      r.aegbiztd = 300000;
      r.egbiztd = 21000;
      r.nyugdd = 30000;
      r.csalkedv = 125000;
      r.szjam = 28000;
      BJtype e = Eredmeny(2, 1);
      // June's tax belongs to the letting income added below: 120000 less 10 % costs is 108000,
      // and 16 % of that is 17280.
      if (ho == 6) e.szjam = 17280;
      berj[ho - 1] = {r, e};
      // The month vectors count from 0, so index 5 is June and index 11 is December.
      berd[ho - 1] = {Tetel(1, 1, "1111", 300000), Tetel(2, 1, "1141", 400000), Tetel(2, 1, "2016", 60000)};
    }
    berd[11].push_back(Tetel(1, 1, "9301", 2000));
    JRtype berbeadas = Tetel(2, 1, "1259", 120000);
    berbeadas.ktsg_sz = 10;
    berd[5].push_back(berbeadas);

    // The list holds all three employees with Fekete unticked, so a file numbered 0003 would mean
    // that the tick was ignored.
    lista = {Sor(1, 1, "Kovács Péter"), Sor(2, 1, "dr. Szabó Éva"), Sor(3, 1, "Fekete Gábor", false)};
  }

  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("DOLGSZAB.DTA"), szabadsagok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    kit::WriteRecords(EvFajl("ADATLAP" + AdatEv + ".DTA"), adatlap);
    for (int ho = 1; ho <= 12; ++ho) {
      // A month without records writes no file and leaves an existing one alone. Emptying a month
      // after an earlier Iras in the same test does not remove what that call wrote.
      if (!berj[ho - 1].empty()) kit::WriteRecords(BERJutvonal(ho), berj[ho - 1]);
      if (!berd[ho - 1].empty()) kit::WriteRecords(BERDutvonal(ho), berd[ho - 1]);
    }
  }

  // The options the export window starts the certificate with.
  EvesExportBemenet Bemenet() {
    EvesExportBemenet be;
    // The export takes the ticks off this copy, so lista stays as the test set it and another call
    // of Bemenet starts with the full choice again.
    be.JVlista = lista;
    be.opciok.CBegyszLevonassal = true;
    be.opciok.CBkellJKedv = true;
    // The progress values are only collected. The callback refers to the fixture, so the input
    // must not outlive it.
    be.csik = [this](int n) { csik.push_back(n); };
    return be;
  }

  std::string cel;
  ExportKornyezet k;
  SzkriptesKerdes kerdes;
  std::vector<int> csik;
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<DOLGSZABtype> szabadsagok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  std::vector<ADATLAPtype> adatlap;
  std::array<std::vector<BJtype>, 12> berj;
  std::array<std::vector<JRtype>, 12> berd;
  std::vector<JVlistaTetel> lista;
};

// --- The yearly return ---

TEST_F(EvesExportTest, YearlyReturnOfASmallCompanyMatchesItsGoldenFiles) {
  KisCeg();
  Iras();
  EvesExportBemenet be = Bemenet();
  // Bemenet sets options of the certificate; the return is run here with the default ones.
  be.opciok = {};
  ExportM29(k, be, kerdes);

  for (const char* nev : {"IMP_15M29A.IMP", "I15M29M0001.IMP", "I15M29M0002.IMP"}) {
    SCOPED_TRACE(nev);
    EXPECT_EQ(kit::ReadText(cel + nev), Golden(nev));
  }
  EXPECT_FALSE(kit::Exists(cel + "I15M29M0003.IMP"));  // Fekete Gábor is not ticked
  // The counter covers the employees' files only. The employer's file is not counted, nor is it
  // named in IMPLIST.TXT.
  EXPECT_EQ(k.szamlalo, 2);
  EXPECT_EQ(kit::ReadText(cel + "IMPLIST.TXT"), "I15M29M0001.IMP\r\nI15M29M0002.IMP\r\n");
  EXPECT_EQ(kit::ReadText(cel + "hozzaadas_lista.txt"), "D:\\ANYK\\I15M29M0001.IMP\r\nD:\\ANYK\\I15M29M0002.IMP\r\n");
  EXPECT_EQ(k.Lista1, (std::vector<std::string>{"ÁNYK konfiguráció beolvasása", "Exportálva: IMP_15M29A.IMP",
                                                "Exportálva: I15M29M0001.IMP", "15M29M export elkészült: Kovács Péter",
                                                "Exportálva: I15M29M0002.IMP",
                                                "15M29M export elkészült: dr. Szabó Éva"}));
  // Szabó Éva has no sharing mode but no family allowance either: no message for her.
  EXPECT_EQ(kerdes.elhangzott, std::vector<std::string>{"Az exportálás sikeresen lezajlott.\rMiután betöltötte az "
                                                        "ÁNYK-ba, kinyomtatás előtt ellenőrizze az adatokat!"});
  EXPECT_FALSE(be.JVlista[0].jelolt);
  EXPECT_FALSE(be.JVlista[1].jelolt);
  // The progress bar has to be back at zero when the export is over.
  EXPECT_EQ(csik.back(), 0);
  // The month files exist in the year folder afterwards, and no cost-allowance line was faulty.
  EXPECT_TRUE(kit::Exists(BERJutvonal(12)));
  EXPECT_EQ(kit::FileLength(PFajl("hiba.dta")), 0);
}

// The export acts on the relationship each line was made from, whatever its text holds: with
// Kovács's and Fekete's texts swapped (and Fekete's line still unticked) the same two files are
// written as above, Kovács's and Szabó's, and Fekete gets none.
TEST_F(EvesExportTest, EachLineIsExportedByItsKeyWhateverItsTextHolds) {
  KisCeg();
  Iras();
  lista = {Sor(3, 1, "Kovács Péter"), Sor(2, 1, "dr. Szabó Éva"), Sor(1, 1, "Fekete Gábor", false)};
  const int32_t kulcsok[] = {1, 2, 3};
  for (size_t i = 0; i < lista.size(); ++i) {
    lista[i].ssz = kulcsok[i];
    lista[i].jvssz = 1;
  }
  EvesExportBemenet be = Bemenet();
  be.opciok = {};
  ExportM29(k, be, kerdes);
  for (const char* nev : {"I15M29M0001.IMP", "I15M29M0002.IMP"}) {
    SCOPED_TRACE(nev);
    EXPECT_EQ(kit::ReadText(cel + nev), Golden(nev));
  }
  EXPECT_FALSE(kit::Exists(cel + "I15M29M0003.IMP"));
  EXPECT_FALSE(be.JVlista[0].jelolt);
  EXPECT_FALSE(be.JVlista[2].jelolt);
}

// A run of the yearly return stopped by any failing or torn call leaves the export folder as
// it was: no employer's file without its employees' files, no list naming a file not there.
TEST_F(EvesExportTest, YearlyReturnFaultSweep) {
  KisCeg();
  Iras();
  // With an earlier list in the folder, a stopped run has something to spoil: the sweep can see
  // whether the old list survives as it was.
  kit::WriteText(cel + "IMPLIST.TXT", "I15M29M0001.IMP\r\n");  // last run's list
  // The input is declared outside the sweep because the lambdas share it by reference. It is empty
  // until the last lambda fills it.
  EvesExportBemenet be;
  kit::FaultSweep s{"yearly export (M29)", {cel}, {},
                    [&] { ExportFutas(k, [&] { ExportM29(k, be, kerdes); }); }, {},
                    [&] {
                      // The folder is not the only thing a run changes. Ticks, counter, log and
                      // messages are set back too, or a later run would find nothing ticked and
                      // number its files from where the last one stopped.
                      be = Bemenet();
                      k.szamlalo = 0;
                      k.Lista1.clear();
                      kerdes = SzkriptesKerdes();
                    }};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  // The folder is passed without its closing slash: substr keeps the text up to the last character
  // that is not a slash.
  kit::RunKillSweep(s, {.opening = [&] { FuggoKeszletBefejezese(cel.substr(0, cel.find_last_not_of('/') + 1)); }});
  EXPECT_EQ(r.consistent, r.cases);
  // Equal counts would also hold for a sweep that ran no case, so a minimum number is required.
  EXPECT_GT(r.cases, 10);
}

TEST_F(EvesExportTest, YearlyReturnWritesTheEmployerFileEvenWithNothingTicked) {
  KisCeg();
  for (auto& s : lista) s.jelolt = false;
  Iras();
  EvesExportBemenet be = Bemenet();
  ExportM29(k, be, kerdes);
  EXPECT_TRUE(kit::Exists(cel + "IMP_15M29A.IMP"));
  EXPECT_EQ(kit::ReadText(cel + "IMPLIST.TXT"), "");
  EXPECT_EQ(k.szamlalo, 0);
}

TEST_F(EvesExportTest, AFourthChildGoesToTheSecondPageOfChildren) {
  KisCeg();
  // KisCeg fills slots 0 and 1. With slot 2 blank and slot 4 untouched, the listed children are
  // Anna, Bence and Csilla on page 1 and Dániel as the first on page 2.
  DOLGSZABtype& sz = szabadsagok[0];
  Gyermek(sz, 2, "  ", kUresDatum, "", false);  // a blank name lists nothing
  Gyermek(sz, 3, "Kovács Csilla", "2013.01.05", "8678901234", true);
  Gyermek(sz, 5, "Kovács Dániel", "2014.07.30", "8789012345", false);  // listed, not entitled
  lista[1].jelolt = false;
  Iras();
  EvesExportBemenet be = Bemenet();
  ExportM29(k, be, kerdes);
  const std::string f = kit::ReadText(cel + "I15M29M0001.IMP");
  EXPECT_TRUE(VanSor(f, "$d_lap1=15M29M-04,1"));
  EXPECT_TRUE(VanSor(f, "49658[1]=Kovács Csilla"));
  EXPECT_TRUE(VanSor(f, "49461[2]=Kovács Dániel"));
  EXPECT_TRUE(VanSor(f, "49460[2]=8789012345"));
  EXPECT_TRUE(VanSor(f, "49462[2]=20140730"));
  EXPECT_TRUE(VanSor(f, "49467[2]=6720"));
  // The child's address is the employee's own, joined from town, street, kind, number, floor and
  // door, with the postal code in a field of its own.
  EXPECT_TRUE(VanSor(f, "49468[2]=Szeged Kárász utca 5 2 3"));
  // Exactly the five fields checked above: without entitlement, page 2 gets no further field for
  // Dániel.
  EXPECT_EQ(Hanyszor(f, "[2]="), 5);
  // Three entitled children all year.
  EXPECT_TRUE(VanSor(f, "29516=" + std::to_string(36 * 206250)));
}

// An empty citizenship is no evidence of a foreign worker: it goes out as Hungarian, as in the
// monthly return; a stored code goes out in capitals.
TEST_F(EvesExportTest, AnEmptyCitizenshipGoesOutAsHungarian) {
  KisCeg();
  dolgozok[0].allamp = "";
  dolgozok[1].allamp = "ro";
  Iras();
  EvesExportBemenet be = Bemenet();
  ExportM29(k, be, kerdes);
  EXPECT_TRUE(VanSor(kit::ReadText(cel + "I15M29M0001.IMP"), "14661=HU"));
  EXPECT_TRUE(VanSor(kit::ReadText(cel + "I15M29M0002.IMP"), "14661=RO"));
}

TEST_F(EvesExportTest, FamilyAllowanceBaseCountsEntitledChildrenMonthByMonth) {
  // The amount for each child depends on how many are entitled in that month: 62500 each for one
  // or two, 206250 each for three. A child entitled from the 10th of March counts for the whole of
  // March, which gives 2 x 2 x 62500 + 10 x 3 x 206250 = 6437500.
  struct Case {
    const char* name;
    std::function<void(DOLGSZABtype&)> gyermekek;
    double vart;
  };
  const Case cases[] = {
      {"none", [](DOLGSZABtype&) {}, 0},
      {"two all year",
       [](DOLGSZABtype& s) {
         Gyermek(s, 0, "A", "2010.01.01", "", true);
         Gyermek(s, 1, "B", "2011.01.01", "", true);
       },
       24 * 62500},
      {"three all year",
       [](DOLGSZABtype& s) {
         for (size_t i = 0; i < 3; ++i) Gyermek(s, i, "Gyermek", "2010.01.01", "", true);
       },
       36 * 206250},
      {"the third not entitled",
       [](DOLGSZABtype& s) {
         Gyermek(s, 0, "A", "2010.01.01", "", true);
         Gyermek(s, 1, "B", "2011.01.01", "", true);
         Gyermek(s, 2, "C", "2012.01.01", "", false);
       },
       24 * 62500},
      {"the third from March",
       [](DOLGSZABtype& s) {
         Gyermek(s, 0, "A", "2010.01.01", "", true);
         Gyermek(s, 1, "B", "2011.01.01", "", true);
         Gyermek(s, 2, "C", "2015.03.10", "", true, "2015.03.10");
       },
       2 * 2 * 62500 + 10 * 3 * 206250},
      {"entitlement ended in June", [](DOLGSZABtype& s) { Gyermek(s, 0, "A", "2010.01.01", "", true, "2015.01.01", "2015.06.30"); },
       6 * 62500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The function needs only the record, so no file is written for these cases.
    DOLGSZABtype s = Szabadsag(1, 1);
    c.gyermekek(s);
    EXPECT_EQ(EvesCsaladiAlap(s), c.vart);
  }
}

TEST_F(EvesExportTest, FamilyAllowanceBlockFollowsTheSharingMode) {
  // The base 29516 is 24 x 62500 = 1500000 in all three modes. Mode 1 also writes 29572, modes 1
  // and 2 write 29530, and mode 0 leaves both out and raises the message instead.
  struct Case {
    const char* name;
    int megoszt;
    std::vector<std::string> vart;
    bool uzenet;
  };
  const Case cases[] = {
      {"not shared", 1, {"29516=1500000", "29716=", "29572=0", "29530=1500000", "29726=612000"}, false},
      {"shared", 2, {"29516=1500000", "29716=", "29530=1500000", "29726=612000"}, false},
      {"not set", 0, {"29516=1500000", "29716=", "29726=612000"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // KisCeg assigns every record vector afresh, so the changes of the previous case are gone.
    KisCeg();
    szabadsagok[0].megoszt = c.megoszt;
    lista[1].jelolt = false;
    Iras();
    kerdes.elhangzott.clear();
    // File numbers follow this counter. Without the reset the second case would write another file
    // and the check would read the first case's again.
    k.szamlalo = 0;
    EvesExportBemenet be = Bemenet();
    ExportM29(k, be, kerdes);
    const auto sorok = Sorok(kit::ReadText(cel + "I15M29M0001.IMP"));
    std::vector<std::string> blokk;
    // Filtering by the first digits keeps the order in the file, so a missing, extra or misplaced
    // field of the block shows up.
    for (const auto& s : sorok)
      if (s.starts_with("295") || s.starts_with("297")) blokk.push_back(s);
    EXPECT_EQ(blokk, c.vart);
    const std::string uzenet =
        "(1) Kovács Péter dolgozó esetében nincs beállítva a családi kedvezmény megosztás módja! Hibás a bevallás!";
    EXPECT_EQ(std::count(kerdes.elhangzott.begin(), kerdes.elhangzott.end(), uzenet), c.uzenet ? 1 : 0);
  }
}

// The family contribution allowance taken lowers the family allowance base left to the employee.
TEST_F(EvesExportTest, TheUnsharedFamilyAllowanceBaseIsReducedByTheContributionAllowance) {
  KisCeg();
  szabadsagok[0].megoszt = 1;
  // Only January has an allowance taken from contributions. At 16 % tax, 1 of contribution stands
  // for 1 / 0.16 = 6.25 of base.
  berj[0][0].csalkedvjar_t = 1000;
  lista[1].jelolt = false;
  Iras();
  EvesExportBemenet be = Bemenet();
  ExportM29(k, be, kerdes);
  const auto sorok = Sorok(kit::ReadText(cel + "I15M29M0001.IMP"));
  // 1,500,000 - 1,000 x 6.25
  EXPECT_NE(std::find(sorok.begin(), sorok.end(), "29530=1493750"), sorok.end());
}

TEST_F(EvesExportTest, FaultyCostAllowanceLinesAreListedAndReportedOnce) {
  KisCeg();
  JRtype hibas = Tetel(1, 1, "1254", 50000);
  // Cost type 4 with neither a percentage nor an amount is what makes the item faulty. The copy
  // with 5000 of costs, 10 % of 50000, is accepted.
  hibas.ktsgtip = 4;
  JRtype jo = hibas;
  jo.ktsg_ft = 5000;
  berd[2].push_back(hibas);
  berd[3].push_back(jo);
  berd[4].push_back(hibas);
  Iras();
  EvesExportBemenet be = Bemenet();
  ExportM30(k, be, kerdes);
  // Both faulty items, March's and May's, are listed, but the user gets one message for them, and
  // it comes before any other.
  EXPECT_EQ(kit::ReadRecords<JRtype>(PFajl("hiba.dta")).size(), 2u);
  EXPECT_EQ(kerdes.elhangzott.front(),
            "1254 jogcím, költség átalány (10% ktsg hányad van kiválasztva, de nem lett figyelembevéve mivel nem volt % "
            "megadva) hibát találtam a részletezőkben.");
  EXPECT_TRUE(kit::Exists(cel + "I15M300002.IMP"));  // the export went on
}

// --- The certificate ---

TEST_F(EvesExportTest, CertificatesOfASmallCompanyMatchTheirGoldenFiles) {
  KisCeg();
  Iras();
  EvesExportBemenet be = Bemenet();
  // The options from Bemenet are kept here, unlike in the yearly return's test, since the golden
  // certificates depend on them.
  ExportM30(k, be, kerdes);

  for (const char* nev : {"I15M300001.IMP", "I15M300002.IMP"}) {
    SCOPED_TRACE(nev);
    EXPECT_EQ(kit::ReadText(cel + nev), Golden(nev));
  }
  EXPECT_FALSE(kit::Exists(cel + "I15M300003.IMP"));
  EXPECT_EQ(kit::ReadText(cel + "IMPLIST.TXT"), "I15M300001.IMP\r\nI15M300002.IMP\r\n");
  EXPECT_EQ(k.Lista1.back(), "15M30 export elkészült: dr. Szabó Éva");
  ASSERT_EQ(kerdes.elhangzott.size(), 1u);
  EXPECT_EQ(kerdes.elhangzott[0].substr(0, 35), "Az exportálás sikeresen lezajlott.\r");
}

// A file that cannot be copied into the export folder is no success: its employee keeps his
// ticks and no "done" line, and the closing message says the list names what is missing.
TEST_F(EvesExportTest, AFileThatCannotBeCopiedKeepsItsTicksAndIsNoSuccess) {
  KisCeg();
  Iras();
  // A folder in a file's place: that copy cannot be made.
  for (const char* nev : {"I15M29M0002.IMP", "I15M300002.IMP"}) platform::os::MakeDir(cel + nev);
  // Both exports run one after the other into the same folder, so the messages, the log and the
  // counter are cleared for each, and a new input brings the ticks back.
  for (bool m30 : {false, true}) {
    SCOPED_TRACE(m30 ? "M30" : "M29");
    kerdes = SzkriptesKerdes{};
    k.Lista1.clear();
    k.szamlalo = 0;
    EvesExportBemenet be = Bemenet();
    if (m30) ExportM30(k, be, kerdes);
    else ExportM29(k, be, kerdes);
    EXPECT_FALSE(be.JVlista[0].jelolt);
    EXPECT_TRUE(be.JVlista[1].jelolt);
    // The failure is the last line of the log, so no line reporting the second employee as done
    // can have followed it.
    EXPECT_EQ(k.Lista1.back(),
              "Nem tudtam létrehozni az " + cel + (m30 ? "I15M300002.IMP" : "I15M29M0002.IMP") + " file-t.");
    ASSERT_FALSE(kerdes.elhangzott.empty());
    EXPECT_EQ(kerdes.elhangzott.back(), kNemMindenExportKesz);
    for (const auto& s : kerdes.elhangzott) EXPECT_EQ(s.find("sikeresen"), std::string::npos);
  }
}

TEST_F(EvesExportTest, AFailedFolderFlushAfterTheFilesAreInSaysTheyAreIn) {
  KisCeg();
  Iras();
  const struct {
    const char* nev;
    // The two exports share one signature, which lets a single loop run both through the same
    // check.
    void (*fv)(ExportKornyezet&, EvesExportBemenet&, KezeloKerdes&);
  } esetek[] = {{"M29", ExportM29}, {"M30", ExportM30}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::ExpectFolderFlushFailureAfterFilesAreIn(
        root + "/EXPORT",
        [&] {
          // Each run needs its own input and a cleared counter, because the run before it has used
          // up the ticks and the numbers.
          EvesExportBemenet be = Bemenet();
          k.szamlalo = 0;
          kerdes = SzkriptesKerdes();
          ExportFutas(k, [&] { e.fv(k, be, kerdes); });
        },
        [&] { return kerdes.elhangzott; });
  }
}

TEST_F(EvesExportTest, OnASingleWorkstationTheYearFolderIsReadDirectly) {
  UseProgramFolderAsWork();
  // The set-up made the company and the employer's file before the work folder was switched, so
  // both have to be made again in the new place. The certificate must equal the golden file of the
  // ordinary set-up.
  MakeCompany();
  Munkaltato();
  KisCeg();
  Iras();
  EvesExportBemenet be = Bemenet();
  ExportM30(k, be, kerdes);
  EXPECT_EQ(kit::ReadText(cel + "I15M300002.IMP"), Golden("I15M300002.IMP"));
}

TEST_F(EvesExportTest, TwoTickedRelationshipsGiveOneFileWithBothSetsAndOneEKHOTable) {
  KisCeg();
  JVtype masik = Jogviszony(2, 2, 9, "A-20-150301-003");
  masik.EKHOhatar = 2;
  jogviszonyok.push_back(masik);
  // Two lines of the same employee are gathered into one file. The fields of a relationship appear
  // twice in it, but the EKHO table, which belongs to the person, appears once.
  lista = {Sor(2, 1, "dr. Szabó Éva"), Sor(2, 2, "dr. Szabó Éva")};
  Iras();
  EvesExportBemenet be = Bemenet();
  ExportM30(k, be, kerdes);
  const std::string f = kit::ReadText(cel + "I15M300001.IMP");
  EXPECT_FALSE(kit::Exists(cel + "I15M300002.IMP"));
  EXPECT_EQ(Hanyszor(f, "\r\n1778="), 2);
  EXPECT_EQ(Hanyszor(f, "\r\n19224=X"), 2);
  EXPECT_EQ(Hanyszor(f, "\r\n2737="), 1);
  EXPECT_TRUE(VanSor(f, "19137=1"));  // from the first EKHO relationship found
  // The header counts exactly what the file holds.
  const auto sorok = Sorok(f);
  // The count stands in the second line and includes the header lines themselves.
  EXPECT_EQ(sorok[1], "$sorok_száma=" + std::to_string(sorok.size()));
  EXPECT_FALSE(be.JVlista[0].jelolt || be.JVlista[1].jelolt);
}

TEST_F(EvesExportTest, EKHOTableByTheRateCaseAndTheKindOfEmployment) {
  // The codes 2016, 2017 and 2018 stand for 15, 11.1 and 9.5 %. Which of them occur picks the
  // case, and the kind in azon picks the line within the table. With all three present, three
  // items of 100 make 6878=300. The last three cases cannot be placed fully: what can be filled in
  // is still written, and one message names the gap.
  struct Case {
    const char* name;
    std::vector<const char*> kodok;
    const char* azon;
    int32_t hatar;
    std::vector<std::string> vart;
    std::string uzenet;
  };
  const std::string nev = "dr. Szabó Éva";
  const Case cases[] = {
      {"only 15 %: case 3", {"1141", "2016"}, "A-20-150101-002", 1,
       {"19137=1", "19131=1000", "19132=100", "6859=100"}, ""},
      {"15 and 9.5 %: case 2", {"1149", "2016", "2018"}, "A-21-150101-002", 2,
       {"19137=2", "7013=1000", "6881=200", "6859=100"}, ""},
      {"all three: case 1", {"1141", "2016", "2017", "2018"}, "A-41-150101-002", 1,
       {"19137=1", "6874=1000", "6878=300", "6859=100"}, ""},
      {"15 and 11.1 % without 9.5 %", {"1141", "2016", "2017"}, "A-20-150101-002", 1, {"19137=1"},
       "Nem tudom besorolni az EKHO táblázatba dr. Szabó Éva jövedelmeit (15; 11,1; 9,5%). Kérem ellenőrizze!"},
      {"a kind without an EKHO line", {"1141", "2016"}, "A-99-150101-002", 1, {"19137=1", "6859=100"},
       "Nem tudom besorolni az EKHO táblázatba dr. Szabó Éva foglalkoztatás módját. Kérem ellenőrizze!"},
      {"no ceiling chosen", {"1141", "2016"}, "A-20-150101-002", 0, {"19131=1000", "19132=100", "6859=100"},
       "Nem állította be az EKHO határt dr. Szabó Éva dolgozónál! Kérem, pótolja a jogviszony lapon! Az átadást "
       "elvégeztem, de az igazoláson majd be kell állítania kézzel az értékhatárt!"},
  };
  KisCeg();
  const DOLGOZOKtype d = dolgozok[1];
  JVMtype m = munkak[0];
  // The configuration is read by hand because the test goes straight to EgyM30EKHO without the
  // export around it.
  ABEVCONFbeolvasas();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // KisCeg's own items and those of the previous case would add to the sums, so the only items
    // left are the ones listed in the case.
    for (auto& ho : berd) ho.clear();
    // Codes starting with 1 are income of 1000, the others deductions of 100. They are booked on
    // relationship 7 while the table is asked for relationship 1, so the sums must be gathered by
    // employee.
    for (const char* kod : c.kodok) berd[3].push_back(Tetel(2, 7, kod, kod[0] == '1' ? 1000 : 100));
    Iras();
    // The source is built anew in each round, after Iras, so that it reads the files of this case.
    EvesForras forras(EvesFajlokMappaban(EvUtvonal()));
    JVtype jv = Jogviszony(2, 1, 9, c.azon);
    jv.EKHOhatar = c.hatar;
    kerdes.elhangzott.clear();
    k.mlista.Rewrite();
    EgyM30EKHO(k, forras, d, jv, m, kerdes);
    k.mlista.Close();
    std::vector<std::string> sorok;
    // Lines of the other tables are dropped, which leaves only the EKHO fields these cases differ
    // in.
    for (const auto& s : k.mlista.Sorok())
      if (!s.starts_with("273") && !s.starts_with("274") && !s.starts_with("6860=")) sorok.push_back(s);
    EXPECT_EQ(sorok, c.vart);
    EXPECT_EQ(kerdes.elhangzott, c.uzenet.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.uzenet});
  }
}

TEST_F(EvesExportTest, AMonthOfTheFamilyTableWithoutAContributionBaseIsLeftOut) {
  KisCeg();
  // A zero base drops the whole month from the table, although January's contributions of 51000
  // are still there.
  berj[0][0].aegbiztd = 0;
  Iras();
  ABEVCONFbeolvasas();
  EvesForras forras(EvesFajlokMappaban(EvUtvonal()));
  EvesBeallitasok b;
  b.CBkellJKedv = true;
  k.mlista.Rewrite();
  EgyM30(k, forras, dolgozok[0], 1, b, kerdes);
  k.mlista.Close();
  // The leading line break lets VanSor and the searches below find the first line as well.
  std::string f = "\r\n";
  for (const auto& s : k.mlista.Sorok()) f += s + "\r\n";
  // January has contributions but no base.
  EXPECT_EQ(Hanyszor(f, "\r\n23616="), 0);
  EXPECT_EQ(Hanyszor(f, "\r\n23617="), 0);
  EXPECT_EQ(Hanyszor(f, "\r\n23708="), 0);
  EXPECT_TRUE(VanSor(f, "23619=300000"));  // February: all four
  // 21000 + 30000, the health and pension contributions of the month.
  EXPECT_TRUE(VanSor(f, "23620=51000"));
  EXPECT_TRUE(VanSor(f, "23621="));
  EXPECT_TRUE(VanSor(f, "23709=51000"));
  // Exactly one of the two boxes may be marked.
  EXPECT_EQ(Hanyszor(f, "\r\n19249=X") + Hanyszor(f, "\r\n19224=X"), 1);
  EXPECT_EQ(k.info1, "15M30");
}

// The list helpers work on the text alone, so no fixture is needed. A relationship number of 0 is
// returned as it stands, while a line without a code gives -1.
TEST(EvesExportSzovegek, ListLinesKindsOfPublicSpaceAndJoinedTexts) {
  EXPECT_EQ(JVlistaSsz("  12    3 Nagy Éva"), 12);
  EXPECT_EQ(JVlistaJvssz("  12    3 Nagy Éva"), 3);
  EXPECT_EQ(JVlistaJvssz("  12    0 Nagy Éva"), 0);
  EXPECT_EQ(JVlistaSsz("Nagy"), -1);
  // A code wider than its column shifts the rest of the line; it is not cut to four digits.
  struct {
    const char* sor;
    int32_t ssz, jvssz;
  } const szeles[] = {{"12345    1 Nagy Éva", 12345, 1},
                      {"12345 1234 Nagy Éva", 12345, 1234},
                      {"   7 12345 Nagy Éva", 7, 12345},
                      {"123456 12345 Nagy Éva", 123456, 12345},
                      {"1234    2 Nagy Éva", 1234, 2}};
  for (const auto& c : szeles) {
    EXPECT_EQ(JVlistaSsz(c.sor), c.ssz) << c.sor;
    EXPECT_EQ(JVlistaJvssz(c.sor), c.jvssz) << c.sor;
  }
  EXPECT_EQ(KozteruletNev(4), "utca");
  EXPECT_EQ(KozteruletNev(0), "");  // "Válasszon!" is no kind of public space
  // Each part is trimmed and empty ones are skipped, so a missing floor or door leaves no double
  // space in an address.
  EXPECT_EQ(Osszefuz({" Pécs ", "", "Király", " "}), "Pécs Király");
}

}  // namespace
