/*
 * Exercises the writing of tax import files and compares the bytes that land in the export folder
 * with golden files. A test fills the work list k.mlista with numbered fields, hands it with a
 * header to an output call and reads the result back from cel. The header declares the file's line
 * count, so several tests compare that figure with header lines plus fields. Further tests cover
 * names and headers on their own, failing writes, and how the export folder setting is found.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "core/runtime/RunState.h"
#include "kit/Golden.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "taxexport/importfiles/ImportKiiras.h"

namespace fs = std::filesystem;
namespace os = platform::os;

namespace {

std::string Golden(const std::string& nev) { return kit::ReadGolden("taxexport/data/" + nev); }

// Counts CR LF pairs, so a lone CR or LF adds nothing and an unterminated last line is not
// counted. Writing the bound as i + 1 < s.size() keeps it right for an empty text, where size() -
// 1 would wrap round.
int Sorszam(const std::string& s) {
  int n = 0;
  for (size_t i = 0; i + 1 < s.size(); ++i)
    if (s[i] == '\r' && s[i + 1] == '\n') ++n;
  return n;
}

// "$sorok_száma=" of a file's text.
int BejelentettSorok(const std::string& s) {
  const std::string kulcs = "$sorok_száma=";
  const auto p = s.find(kulcs);
  // -1 can match no real line count, so a missing key fails the comparison. stoi stops at the
  // first character after the digits, here the line end, and throws if no number follows the key.
  return p == std::string::npos ? -1 : std::stoi(s.substr(p + kulcs.size()));
}

class ImportFajlok : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    cel = root + "/EXPORT/";
    os::MakeDir(root + "/EXPORT");
    k.Eutvonal = cel;
    k.EOlvUtv = "D:\\ANYK\\";
    k.honap = 3;
    k.mlista.Assign(SajatPeldanyFajl(kMunkaFajl));
  }
  ExportKornyezet k;
  std::string cel;
};

TEST_F(ImportFajlok, EmployerFileOfMarchMatchesItsGoldenFile) {
  k.mlista.Rewrite();
  k.mlista.Mezo(1001, "Kőműves Fűtő Kft.");
  k.mlista.Mezo(1002, "Fő utca  ");  // stored trailing blanks stay
  k.mlista.Mezo(1003, "");          // an empty text still gives its line
  k.mlista.Mezo(1004, AdoszamErtek("12345678-2-12"));
  k.mlista.Mezo(1005, OsszegErtek(-1234));
  EXPECT_EQ(k.mlista.sor(), 5);

  EXPECT_EQ(Nev1508A(3), "IMP1508A_marcius.IMP");
  ImportFajlKiadas(k, Fejlec1508A("Kőműves Fűtő Kft.", HaviInfo(3)), "E1508A.TXT", Nev1508A(3));

  const std::string kesz = kit::ReadText(cel + "IMP1508A_marcius.IMP");
  EXPECT_EQ(kesz, Golden("IMP1508A_marcius.IMP"));
  // The output is built in the program's own copy and then copied to the target, so both must hold
  // the same bytes.
  EXPECT_EQ(kit::ReadText(SajatPeldanyFajl("E1508A.TXT")), kesz);
  EXPECT_NE(kesz.find("K\xF5m\xFBves"), std::string::npos);  // one byte per accented letter
  EXPECT_EQ(k.Lista1, std::vector<std::string>{"Exportálva: IMP1508A_marcius.IMP"});
}

TEST_F(ImportFajlok, PerEmployeeFilesWithAndWithoutSheet09AndTheirListFiles) {
  ImportListak listak;
  listak.Kezdes(k, ImplistNev(3));
  EXPECT_EQ(ImplistNev(3), "IMPLIST_marcius.TXT");

  k.mlista.Rewrite();
  k.mlista.Mezo(2001, DatumErtek("2015.03.01"));
  ++k.szamlalo;
  SzemelyiImportFajlKiadas(k, Fejlec1508M("Nagy Éva", HaviInfo(3), false), "E1508M.TXT", Nev1508M(k.szamlalo), listak);
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev(kMunkaFajl)));  // erased after each per-employee file

  // The call before erased the work file, so the list is started anew. This employee gets no
  // fields, which leaves a file of header lines alone.
  k.mlista.Rewrite();
  ++k.szamlalo;
  SzemelyiImportFajlKiadas(k, Fejlec1508M("Kovács Béla", HaviInfo(3), false), "E1508M.TXT", Nev1508M(k.szamlalo), listak);

  k.mlista.Rewrite();
  k.mlista.Mezo(2001, DatumErtek("2015.03.01"));
  k.mlista.Mezo(13653, 2, "150000");
  k.mlista.Mezo(13654, 2, "A\r\nb");  // a stored line break would make a line of its own
  ++k.szamlalo;
  EXPECT_EQ(Nev1508M(k.szamlalo), "I1508M0003.IMP");
  // The third file is not listed: the list files below hold the first two only.
  ImportFajlKiadas(k, Fejlec1508M("dr. Kiss Ödön", HaviInfo(3), true), "E1508M.TXT", Nev1508M(k.szamlalo));

  const std::string egy = kit::ReadText(cel + "I1508M0001.IMP");
  const std::string harom = kit::ReadText(cel + "I1508M0003.IMP");
  EXPECT_EQ(egy, Golden("I1508M0001.IMP"));
  EXPECT_EQ(harom, Golden("I1508M0003.IMP"));
  // Without sheet 09 the header has 9 lines, and this file adds its one field, 2001.
  EXPECT_EQ(BejelentettSorok(egy), 9 + 1);
  // Sheet 09 brings a tenth header line; fields 2001, 13653 and 13654 make 13. Had the line break
  // stored in 13654 been kept, the file would hold more lines than it declares.
  EXPECT_EQ(BejelentettSorok(harom), 10 + 3);
  EXPECT_EQ(BejelentettSorok(kit::ReadText(cel + "I1508M0002.IMP")), 9);
  EXPECT_EQ(kit::ReadText(cel + "IMPLIST_marcius.TXT"), Golden("IMPLIST_marcius.TXT"));
  EXPECT_EQ(kit::ReadText(cel + "hozzaadas_lista.txt"), Golden("hozzaadas_lista.txt"));
}

TEST_F(ImportFajlok, CertificateCountsItsThreeHeaderLines) {
  k.mlista.Rewrite();
  k.mlista.Mezo(3001, "X");
  ImportFajlKiadas(k, FejlecM30("Nagy Éva", "2015.01.01-2015.12.31"), "E15M30.TXT", NevM30(1));
  EXPECT_EQ(NevM30(1), "I15M300001.IMP");
  EXPECT_EQ(kit::ReadText(cel + "I15M300001.IMP"), Golden("I15M300001.IMP"));
}

// Every golden file declares exactly the lines it holds.
TEST(ImportGoldenFiles, DeclaredLineCountIsTheFileLength) {
  for (const char* nev : {"IMP1508A_marcius.IMP", "I1508M0001.IMP", "I1508M0003.IMP", "I15M300001.IMP",
                          "bejelentes/15T1041.IMP", "bejelentes/15T1042E.IMP"}) {
    SCOPED_TRACE(nev);
    const std::string s = Golden(nev);
    EXPECT_EQ(BejelentettSorok(s), Sorszam(s));
    // Sorszam counts line ends, so the last line must have one too, or the count would fall short
    // of the lines held.
    EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
  }
}

TEST(ImportHeaders, EveryFileKindDeclaresItsSheetsAndCountsItself) {
  struct Case {
    const char* name;
    ImportFejlec f;
    std::vector<std::string> want;
  };
  const std::vector<Case> cases = {
      {"1558", Fejlec1558("Kiss Ödön", "3. hónap"),
       {"$ny_azon=1558", "$sorok_száma=9", "$d_lapok_száma=3", "$d_lap1=1558-01-01,1", "$d_lap2=1558-01-02,1",
        "$d_lap3=1558-02,1", "$info=1558 Kiss Ödön 3. hónap"}},
      {"M29 employer", Fejlec15M29A("Cég Kft."),
       {"$ny_azon=15M29A", "$sorok_száma=6", "$d_lapok_száma=0", "$info=15M29A Cég Kft. 2015M29"}},
      {"M29 employee", Fejlec15M29M("Kiss Ödön", "2015"),
       {"$ny_azon=15M29M", "$sorok_száma=8", "$d_lapok_száma=2", "$d_lap1=15M29M-04,1", "$d_lap2=15M29M-03,1",
        "$info=15M29M Kiss Ödön 2015"}},
      {"15T1041", Fejlec15T1041("Cég Kft.", 0),
       {"$ny_azon=15T1041", "$sorok_száma=7", "$d_lapok_száma=1", "$d_lap1=13Pótlap,0",
        "$info=15T1041 bejelentőlap Cég Kft."}},
      {"15T1042E", Fejlec15T1042E("Cég\nKft.", 4),
       {"$ny_azon=15T1042E", "$sorok_száma=7", "$d_lapok_száma=1", "$d_lap1=23Pótlap,4",
        "$info=15T1042E bejelentőlap CégKft."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The 2 is the number of field lines and is added to the declared count: 1558 has 7 header
    // lines, so it declares 9, and the employer's M29 has 4 and declares 6. The line break inside
    // the 15T1042E company name must vanish, or $info would split into two lines.
    EXPECT_EQ(FejlecSorai(c.f, 2), c.want);
  }
}

TEST(ImportNames, MonthNamesLoseTheirAccents) {
  EXPECT_EQ(Nev1508A(1), "IMP1508A_januar.IMP");
  EXPECT_EQ(ImplistNev(7), "IMPLIST_julius.TXT");
  EXPECT_EQ(Nev1558(2), "IMP1558_februar.IMP");
  EXPECT_EQ(Nev15M29M(12), "I15M29M0012.IMP");
  EXPECT_EQ(HaviInfo(3), "3. hónap");
}

TEST_F(ImportFajlok, TargetThatCannotBeWrittenIsReportedAndLeavesNothingHalfWritten) {
  const std::string forras = SajatPeldanyFajl("E1508A.TXT");
  kit::WriteText(forras, "a\r\nb\r\n");
  kit::WriteText(cel + "X.IMP", "régi\r\n");
  // The write fails with ENOSPC while an older X.IMP stands in place. Its text must survive, and
  // the folder must end up with that one entry, so no partial or temporary file may remain.
  os::CutNthCall(os::Op::Write, 1, 2, ENOSPC);
  KiirasCelhelyre(k, forras, cel + "X.IMP", "X.IMP");
  os::ClearFaults();
  EXPECT_EQ(k.Lista1, std::vector<std::string>{"Nem tudtam létrehozni az " + cel + "X.IMP file-t."});
  EXPECT_EQ(kit::ReadText(cel + "X.IMP"), "régi\r\n");
  EXPECT_EQ(os::ListDir(root + "/EXPORT").size(), 1u);

  k.Lista1.clear();
  KiirasCelhelyre(k, forras, root + "/NINCS/X.IMP", "X.IMP");  // folder missing
  EXPECT_EQ(k.Lista1, std::vector<std::string>{"Nem tudtam létrehozni az " + root + "/NINCS/X.IMP file-t."});

  k.Lista1.clear();
  KiirasCelhelyre(k, PFajl("NINCS.TXT"), cel + "Y.IMP", "Y.IMP");  // no source: nothing at all
  EXPECT_TRUE(k.Lista1.empty());
  EXPECT_FALSE(kit::Exists(cel + "Y.IMP"));
}

TEST_F(ImportFajlok, ExportFolderSettingIsTakenOverFromTheWorkFolder) {
  // No setting: the proposal in the user's home, made at once so that nothing warns about it.
  const std::string javasolt = home + "/export/";
  EXPECT_EQ(ExportUtvonalBeolvasas(), javasolt);
  EXPECT_TRUE(fs::is_directory(platform::Cp1250ToUtf8(home + "/export")));
  kit::WriteText(CegFajl("ABEVUTV.TXT"), "/mnt/ado/\r\n");
  os::FailNthCall(os::Op::Create, 1, EACCES);  // the local copy cannot be made: quietly the default
  EXPECT_EQ(ExportUtvonalBeolvasas(), javasolt);
  os::ClearFaults();
  EXPECT_EQ(kit::ShownLog(), "");
  // The failure above is not remembered: with the fault cleared, the next call makes the local
  // copy and returns the setting.
  EXPECT_EQ(ExportUtvonalBeolvasas(), "/mnt/ado/");
  EXPECT_TRUE(kit::Exists(HelyiCegUtvonal() + "/ABEVUTV.TXT"));
  // A setting brought over from Windows names no folder here.
  for (const char* windowsos : {"C:\\EXPORT\\", "D:\\BEV", "\\\\szerver\\ado\\"}) {
    // The company's file still says /mnt/ado/, so falling back to the proposal shows that the
    // local copy is the one read once it exists.
    kit::WriteText(HelyiCegUtvonal() + "/ABEVUTV.TXT", std::string(windowsos) + "\r\n");
    EXPECT_EQ(ExportUtvonalBeolvasas(), javasolt) << windowsos;
  }
}

}  // namespace
