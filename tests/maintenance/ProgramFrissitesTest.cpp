#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "FrissitesKit.h"
#include "core/files/IoError.h"
#include "core/runtime/Hozzaferes.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/Naplo.h"
#include "kit/Windows.h"
#include "platform/Process.h"
#include "maintenance/backup/Csomag.h"
#include "platform/KulsoFajl.h"
#include "maintenance/update/ProgramFrissites.h"
#include "maintenance/updateform/TSajatFTPform.h"
#include "ui/Headless.h"

namespace os = platform::os;
using frissites::Kiadott;

namespace {

class ProgramFrissitesTest : public frissites::FrissitesTeszt {
 protected:
  LetoltesEredmeny Letoltes() {
    ProgramFrissitesKijelzo k;
    ListaBetoltesHTTP(k);
    return LetoltesHTTP(k);
  }
};

TEST_F(ProgramFrissitesTest, ListedFilesComeDownByTheirDates) {
  struct Eset {
    const char* nev;
    const char* helyiDatum;   // nullptr: no local copy
    const char* listaDatum;
    bool letolt;
  };
  const Eset esetek[] = {
      {"same day is skipped", "2015.03.10", "2015.03.10", false},
      {"one day later comes down", "2015.03.10", "2015.03.11", true},
      {"older list date is skipped", "2015.03.10", "2015.02.01", false},
      {"0000.00.00 comes down every run", "2015.03.10", "0000.00.00", true},
      {"a missing local file always comes down", nullptr, "2015.01.01", true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string helyi = P + "/help.txt";
    os::RemoveFile(helyi);
    if (e.helyiDatum) {
      kit::WriteText(helyi, "regi");
      Datum(helyi, e.helyiDatum);
    }
    Kiadas({{"help.txt", "help.txt", e.listaDatum, "uj szoveg"}});
    const LetoltesEredmeny r = Letoltes();
    EXPECT_FALSE(r.hiba);
    EXPECT_FALSE(r.programFajl);
    EXPECT_EQ(kit::Exists(helyi) ? kit::ReadText(helyi) : "", e.letolt ? "uj szoveg" : (e.helyiDatum ? "regi" : ""));
  }
  // "0000.00.00" comes down again on the next run too.
  Kiadas({{"help.txt", "help.txt", "0000.00.00", "harmadik"}});
  Letoltes();
  EXPECT_EQ(kit::ReadText(P + "/help.txt"), "harmadik");
}

TEST_F(ProgramFrissitesTest, NothingUnsignedOrAlteredIsInstalled) {
  kit::WriteText(P + "/a.txt", "eredeti");
  Datum(P + "/a.txt", "2015.01.01");

  // A file whose bytes differ from the list's digest (changed on the way or on the server).
  Kiadas({{"a.txt", "a.txt", "2015.02.01", "jo"}, {"b.txt", "b.txt", "2015.02.01", "b"}});
  szerver.Fajl("/update/svx2015/a.txt", "hamisitott");
  LetoltesEredmeny r = Letoltes();
  EXPECT_TRUE(r.hiba);
  EXPECT_EQ(kit::ReadText(P + "/a.txt"), "eredeti");
  EXPECT_EQ(kit::ReadText(P + "/b.txt"), "b");
  EXPECT_TRUE(ui::headless::WasShown("A(z) \"a.txt\" letöltött fájl nem egyezik a fájl listával, nem telepítem."));
  EXPECT_EQ(FrissitesHibaszam(), 1);

  // A list signed with another key, or not signed at all: nothing comes down.
  kit::AlairoKulcs idegen;
  struct Eset {
    const char* nev;
    std::function<void()> kiadas;
  } esetek[] = {
      {"foreign key", [&] { Kiadas({{"a.txt", "a.txt", "2015.02.01", "rossz"}}, "5.16.0120", &idegen); }},
      {"no signature", [&] {
         Kiadas({{"a.txt", "a.txt", "2015.02.01", "rossz"}});
         szerver.Torles("/update/svx2015/filelist.sig");
       }},
      {"list changed after signing", [&] {
         const std::string l = Kiadas({{"a.txt", "a.txt", "2015.02.01", "rossz"}});
         szerver.Fajl("/update/svx2015/filelist.txt", l + "x.txt\tx.txt\t0000.00.00\t" + std::string(64, '0') + "\r\n");
       }},
  };
  for (auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    e.kiadas();
    r = Letoltes();
    EXPECT_TRUE(r.hiba);
    EXPECT_TRUE(r.letoltott.empty());
    EXPECT_EQ(kit::ReadText(P + "/a.txt"), "eredeti");
    EXPECT_TRUE(ui::headless::WasShownContaining("nem hiteles"));
  }
}

// A local name is a plain name in the program folder: a signed list cannot write into a company
// folder or anywhere else, and the refusal says which line and why.
TEST_F(ProgramFrissitesTest, ListNamesOutsideTheProgramFolderAreRefused) {
  for (const char* nev : {"../kint.txt", "/tmp/kint.txt", "a/../../kint.txt", "a\\b.txt", "", "./x", ".", "..",
                          "help/frishelp.txt", "UPD/2015/NOTE.TXT", "C:NOTE.TXT"}) {
    SCOPED_TRACE(nev);
    EXPECT_FALSE(HelyiNevRendben(nev));
  }
  EXPECT_TRUE(HelyiNevRendben("Salvix2015.ex"));
  EXPECT_TRUE(HelyiNevRendben("..nev.txt"));

  // Even a signed list that names such a file installs nothing of it.
  Kiadas({{"jo.txt", "jo.txt", "0000.00.00", "jo"}, {"kint.txt", "UPD/2015/NOTE.TXT", "0000.00.00", "rossz"}});
  const LetoltesEredmeny r = Letoltes();
  EXPECT_TRUE(r.hiba);
  EXPECT_FALSE(kit::Exists(P + "/UPD"));
  EXPECT_FALSE(kit::Exists(P + "/jo.txt"));
  EXPECT_TRUE(ui::headless::WasShownContaining(
      "A fájl lista 2. sora hibás, ezért nem töltök le belőle semmit: a helyi név (\"UPD/2015/NOTE.TXT\") nem "
      "egyszerű fájlnév a programkönyvtárban"));

  // Every reason is told; the server's names may go into its folders.
  const std::string sha(64, 'a');
  struct Eset {
    std::string sor, ok;
  } esetek[] = {
      {"a\ta\t0000.00.00", "nem négy vagy öt, tabulátorral elválasztott mezőből áll (3 mező)"},
      {"ékezet.txt\ta\t0000.00.00\t" + sha, "a kiszolgálón lévő név (\"ékezet.txt\") nem használható"},
      {"x/../../y\ta\t0000.00.00\t" + sha, "a kiszolgálón lévő név (\"x/../../y\") nem használható"},
      {"a\tsub/a\t0000.00.00\t" + sha, "a helyi név (\"sub/a\") nem egyszerű fájlnév"},
      {"a\ta\t2015-01-01\t" + sha, "a dátum (\"2015-01-01\") nem éééé.hh.nn alakú"},
      {"a\ta\t0000.00.00\t" + std::string(64, 'A'), "az SHA-256 kivonat nem 64 kisbetűs hexadecimális számjegy"},
      {"verzio\t5.16", "a verzió (\"5.16\") nem 5.16.hhnn alakú"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.sor);
    std::vector<FajlListaSor> sorok;
    std::string hiba;
    EXPECT_FALSE(FajlListaBontas("szerver/a\ta\t0000.00.00\t" + sha + "\r\n" + e.sor + "\r\n", sorok, hiba));
    EXPECT_EQ(hiba.rfind("A fájl lista 2. sora hibás, ezért nem töltök le belőle semmit: " + e.ok, 0), 0u) << hiba;
    EXPECT_NE(hiba.find("\nA sor: " + e.sor), std::string::npos);
  }
  // The version line is no file to fetch; it is the version the list names.
  std::vector<FajlListaSor> sorok;
  std::string hiba;
  const std::string lista = "a\ta\t0000.00.00\t" + sha + "\r\nverzio\t5.16.0301\r\n";
  EXPECT_TRUE(FajlListaBontas(lista, sorok, hiba)) << hiba;
  EXPECT_EQ(sorok.size(), 1u);
  EXPECT_EQ(ListaVerzio(lista), "5.16.0301");
  EXPECT_EQ(ListaVerzio("a\ta\t0000.00.00\t" + sha + "\n"), "");
}

TEST_F(ProgramFrissitesTest, OnlyFailedRunsCountTowardsTheStop) {
  // No list on the server: the run fails, says so and counts.
  ProgramFrissitesKijelzo k;
  ListaBetoltesHTTP(k);
  EXPECT_FALSE(kit::Exists(P + "/filelist.txt"));
  LetoltesHTTP(k);
  EXPECT_TRUE(ui::headless::WasShown(kNincsFajlLista));
  EXPECT_EQ(FrissitesHibaszam(), 1);

  // A list left by an earlier run is not used when this run's fetch fails.
  kit::WriteText(P + "/filelist.txt", "a.txt\ta.txt\t0000.00.00\t" + platform::Sha256Hex("a") + "\r\n");
  ListaBetoltesHTTP(k);
  EXPECT_FALSE(kit::Exists(P + "/filelist.txt"));
  LetoltesHTTP(k);
  EXPECT_EQ(FrissitesHibaszam(), 2);

  // Everything up to date is no failure: the count starts again.
  kit::WriteText(P + "/a.txt", "a");
  Kiadas({{"a.txt", "a.txt", "2000.01.01", "a"}});
  EXPECT_FALSE(Letoltes().hiba);
  EXPECT_EQ(FrissitesHibaszam(), 0);
  EXPECT_FALSE(kit::Exists(P + "/inthiba.dta"));

  // A file that cannot be fetched counts.
  Kiadas({{"a.txt", "a.txt", "0000.00.00", "a"}});
  szerver.Torles("/update/svx2015/a.txt");
  EXPECT_TRUE(Letoltes().hiba);
  EXPECT_EQ(kit::ReadBytes(P + "/inthiba.dta"), (std::vector<uint8_t>{1, 0, 0, 0}));
}

TEST_F(ProgramFrissitesTest, AnUnreachableLocalFileIsSkippedAfterWaiting) {
  kit::WriteText(P + "/a.txt", "regi");
  Kiadas({{"a.txt", "a.txt", "0000.00.00", "uj"}, {"b.txt", "b.txt", "0000.00.00", "b"}});
  ProgramFrissitesKijelzo k;
  ListaBetoltesHTTP(k);
  os::SetFaultHook([](os::Op op, const std::string& p) { return op == os::Op::Stat && p.ends_with("/a.txt") ? EACCES : 0; });
  const LetoltesEredmeny r = LetoltesHTTP(k);
  os::ClearFaults();
  EXPECT_TRUE(r.hiba);
  EXPECT_EQ(kit::ReadText(P + "/a.txt"), "regi");
  EXPECT_EQ(kit::ReadText(P + "/b.txt"), "b");
  EXPECT_TRUE(ui::headless::WasShown("A(z) \"a.txt\" fájl nem érhető el, most nem frissítem."));
}

TEST_F(ProgramFrissitesTest, ADeadServerEndsInAFailureNotAHang) {
  szerver.Nema(true);
  platform::AtvitelCsere(platform::CurlAtvitel({1, 1, 3}));
  const auto kezdet = std::chrono::steady_clock::now();
  std::string t;
  const platform::AtvitelEredmeny e = platform::AktualisAtvitel().Letoltes(szerver.Cim() + "/x", t);
  EXPECT_FALSE(e.ok);
  EXPECT_LT(std::chrono::steady_clock::now() - kezdet, std::chrono::seconds(6));
  // Told in the clerk's language, not the transfer library's.
  EXPECT_EQ(e.hiba, "A(z) " + szerver.Cim() + "/x letöltése nem sikerült: a kiszolgáló a megadott időn belül nem "
                    "válaszolt (időtúllépés), vagy az átvitel túl lassú volt.");
}

TEST_F(ProgramFrissitesTest, PlainTransfersOnlyToThisComputer) {
  EXPECT_TRUE(platform::AtvitelCimRendben("https://frissites.example.hu/update/svx2015/filelist.txt"));
  EXPECT_TRUE(platform::AtvitelCimRendben("http://127.0.0.1:8080/x"));
  EXPECT_TRUE(platform::AtvitelCimRendben("file:///srv/frissites/x"));
  EXPECT_TRUE(platform::AtvitelCimRendben("ftp://ugyfel.example.hu/data/feltolt/"));  // TLS required
  EXPECT_FALSE(platform::AtvitelCimRendben("http://frissites.example.hu/update/svx2015/filelist.txt"));
  EXPECT_FALSE(platform::AtvitelCimRendben("gopher://x/"));
  EXPECT_FALSE(platform::AtvitelCimRendben("nem cim"));
  EXPECT_FALSE(platform::AtvitelCimRendben("file://masgep/megosztas/x"));

  // An update folder on a mounted share serves as well as a web folder.
  kit::WriteText(root + "/helyi.txt", "helyi");
  std::string t;
  EXPECT_TRUE(platform::AktualisAtvitel().Letoltes("file://" + root + "/helyi.txt", t).ok);
  EXPECT_EQ(t, "helyi");
  EXPECT_FALSE(platform::AktualisAtvitel().Letoltes("file://" + root + "/nincs.txt", t).ok);
  // A file larger than the maximum is refused by its size: not a byte of it is read.
  kit::WriteText(root + "/nagy.txt", std::string(1001, 'n'));
  int olvasasok = 0;
  os::SetFaultHook([&](os::Op op, const std::string&) {
    olvasasok += op == os::Op::Read;
    return 0;
  });
  const platform::AtvitelEredmeny nagy = platform::AktualisAtvitel().Letoltes("file://" + root + "/nagy.txt", t, 1000);
  os::ClearFaults();
  EXPECT_FALSE(nagy.ok);
  EXPECT_TRUE(nagy.tulNagy);
  EXPECT_EQ(olvasasok, 0);
  EXPECT_TRUE(t.empty());
  EXPECT_TRUE(platform::AktualisAtvitel().Letoltes("file://" + root + "/nagy.txt", t, 1001).ok);
  EXPECT_EQ(t.size(), 1001u);
  // Plain HTTP to another host is refused before anything is sent.
  EXPECT_FALSE(platform::AktualisAtvitel().Letoltes("http://frissites.example.hu/x", t).ok);
}

TEST_F(ProgramFrissitesTest, AnHttpsServerMustShowATrustedCertificate) {
  kit::HttpsSzerver https(root, "5.16.0120\r\n");
  std::string t;
  // The system's certificates do not vouch for a certificate made up by the test.
  EXPECT_FALSE(platform::AktualisAtvitel().Letoltes(https.Cim() + "/update/svx2015/svx5ver.txt", t).ok);
  EXPECT_EQ(t, "");
  // Trusting it, the same server answers.
  auto megbizo = platform::CurlAtvitel({3, 3, 20}, https.CaFajl());
  EXPECT_TRUE(megbizo->Letoltes(https.Cim() + "/update/svx2015/svx5ver.txt", t).ok);
  EXPECT_EQ(t, "5.16.0120\r\n");
}

TEST_F(ProgramFrissitesTest, VersionsCompareByNumber) {
  EXPECT_TRUE(VerzioUjabb("5.16.0120", "5.16.0112"));
  EXPECT_TRUE(VerzioUjabb("5.16.0120 verzió", "5.16.0112 verzió telepítve"));
  EXPECT_FALSE(VerzioUjabb("5.16.0112", "5.16.0112"));
  EXPECT_FALSE(VerzioUjabb("5.2.0101", "5.16.0120"));
  EXPECT_TRUE(VerzioUjabb("5.16.0120", "5.2.0101"));
  EXPECT_FALSE(VerzioUjabb("Ismeretlen", "5.16.0112"));
}

TEST_F(ProgramFrissitesTest, TheWindowShowsANewerVersionInRed) {
  auto& f = ui::Ablak<TSajatFTPform>();
  f.LabelNet.Caption = "5.16.0120 verzió";
  kit::Drive<TSajatFTPform>([](TSajatFTPform& w) {
    EXPECT_EQ(w.LabelLocal.Caption, "5.16.0112 verzió telepítve");
    EXPECT_EQ(w.LabelNet.Caption, "5.16.0120 verzió letölthető!");
    EXPECT_EQ(w.LabelNet.Font.Color, 0xFF0000);
    EXPECT_EQ(w.LabelLocal.Font.Color, 0xFF0000);
    w.Close();
  });
  f.LabelNet.Caption = "5.16.0112 verzió";
  kit::Drive<TSajatFTPform>([](TSajatFTPform& w) {
    EXPECT_EQ(w.LabelNet.Caption, "5.16.0112 verzió");
    EXPECT_EQ(w.LabelNet.Font.Color, 0x000000);
    EXPECT_EQ(w.LabelLocal.Font.Color, 0x008000);
    w.Close();
  });
}

// An installation as ./run.sh makes it: the program folder holds a link named "salvix" to the
// program built elsewhere, and the installation is started through that link.
class ProgramCsereTest : public ProgramFrissitesTest {
 protected:
  void SetUp() override {
    ProgramFrissitesTest::SetUp();
    os::MakeDir(root + "/build");
    Program(root + "/build/salvix", "regi");
    std::filesystem::create_symlink(os::ToSystemPath(root + "/build/salvix"), os::ToSystemPath(P) + "/salvix");
    FrissitesiKapcsolatok().programFajl = P + "/salvix";
  }
  // A program that says which one it is, and leaves that mark beside itself.
  static std::string ProgramSzoveg(const std::string& ki) {
    return "#!/bin/sh\necho " + ki + " > \"$(dirname \"$0\")/inditva.txt\"\necho " + ki + "\n";
  }
  static void Program(const std::string& ut, const std::string& ki) {
    kit::WriteText(ut, ProgramSzoveg(ki));
    std::filesystem::permissions(os::ToSystemPath(ut), std::filesystem::perms::owner_all);
  }
  // What starting the installation runs now.
  std::string Indul() { return platform::RunProcess({os::ToSystemPath(P + "/salvix")}).output; }
};

TEST_F(ProgramCsereTest, TheNewProgramIsTheOneTheInstallationStarts) {
  Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", ProgramSzoveg("uj")},
          {"im1.bmp", "im1.bmp", "0000.00.00", "kep"}});
  kit::WriteBytes(P + "/inthiba.dta", {2, 0, 0, 0});
  EXPECT_EQ(Indul(), "regi\n");
  int vege = 0;
  FrissitesiKapcsolatok().programVege = [&] { ++vege; };
  ui::headless::QueueYes();   // start the new program now
  kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
    w.ListaBetoltesHTTP();
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_TRUE(w.sikeres_letoltes);
    EXPECT_TRUE(w.volt_letoltes);
    EXPECT_FALSE(w.LetoltesGomb.Enabled);
    EXPECT_EQ(w.MegseGomb.Caption, "&Telepítés");
    EXPECT_EQ(w.Eszoveg.Text, "Nyomja meg a \"Telepítés\" gombot!");
    EXPECT_EQ(vege, 0);
    ui::headless::Click(w.MegseGomb);
  });
  EXPECT_EQ(vege, 1);
  EXPECT_TRUE(ui::headless::WasShown("Az új program a helyére került. Elindítsam most az új programot?"));
  // The restart ran the new program in the program folder.
  const auto jel = [&] { return kit::Exists(P + "/inditva.txt") ? kit::ReadText(P + "/inditva.txt") : ""; };
  for (int i = 0; i < 250 && jel() != "uj\n"; ++i) ::usleep(20000);
  EXPECT_EQ(jel(), "uj\n");
  // So does every later start; the old program is kept beside it, the build it came from is
  // untouched.
  EXPECT_EQ(Indul(), "uj\n");
  EXPECT_FALSE(std::filesystem::is_symlink(os::ToSystemPath(P + "/salvix")));
  EXPECT_EQ(std::filesystem::read_symlink(os::ToSystemPath(P + "/salvix.regi")), os::ToSystemPath(root + "/build/salvix"));
  EXPECT_EQ(kit::ReadText(root + "/build/salvix"), ProgramSzoveg("regi"));
  EXPECT_FALSE(kit::Exists(P + "/Salvix2015.ex"));
  EXPECT_EQ(kit::ReadText(P + "/im1.bmp"), "kep");
  EXPECT_FALSE(kit::Exists(P + "/inthiba.dta"));
  EXPECT_TRUE(kit::AllAnswered());
}

// "Letöltés" may be pressed again after a failed run; once the new program is in place the same
// list brings nothing more, and the previous program kept beside stays the one it was.
TEST_F(ProgramCsereTest, AnInstalledProgramIsNotFetchedAgainAndTheKeptOneStays) {
  FrissitesiKapcsolatok().programVege = [] {};
  ui::headless::QueueNo();  // not started now
  kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
    w.ListaBetoltesHTTP();
    ui::headless::Click(w.LetoltesGomb);  // no list on the server yet
    EXPECT_FALSE(w.sikeres_letoltes);
    EXPECT_TRUE(w.LetoltesGomb.Enabled);
    EXPECT_TRUE(ui::headless::WasShown(kNincsFajlLista));
    Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", ProgramSzoveg("uj")}});
    w.ListaBetoltesHTTP();
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_TRUE(w.sikeres_letoltes);
    EXPECT_FALSE(w.LetoltesGomb.Enabled);
    ui::headless::Click(w.MegseGomb);
  });
  EXPECT_EQ(Indul(), "uj\n");
  const auto elozo = os::ToSystemPath(root + "/build/salvix");
  EXPECT_EQ(std::filesystem::read_symlink(os::ToSystemPath(P + "/salvix.regi")), elozo);

  ui::headless::Reset();
  kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
    w.ListaBetoltesHTTP();
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_FALSE(w.sikeres_letoltes);
    EXPECT_TRUE(w.LetoltesGomb.Enabled);
    EXPECT_EQ(w.MegseGomb.Caption, "&Mégse");
    ui::headless::Click(w.MegseGomb);
  });
  EXPECT_FALSE(kit::Exists(P + "/Salvix2015.ex"));
  EXPECT_TRUE(ui::headless::Messages().empty());

  // The same program arriving anyway (put there by hand, say) leaves the kept one alone.
  kit::WriteText(P + "/Salvix2015.ex", ProgramSzoveg("uj"));
  EXPECT_EQ(UjProgramTelepitese(), "");
  EXPECT_FALSE(kit::Exists(P + "/Salvix2015.ex"));
  EXPECT_EQ(Indul(), "uj\n");
  EXPECT_EQ(std::filesystem::read_symlink(os::ToSystemPath(P + "/salvix.regi")), elozo);
  EXPECT_TRUE(kit::AllAnswered());
}

// An office signs its own update with the script it is given: a fresh key pair, the printed
// "frissites_kulcs" line in the installation's settings, the list signed. A list signed with
// another key is refused.
TEST_F(ProgramCsereTest, AnUpdateSignedWithTheOfficesScriptInstalls) {
  const std::string szkript = std::string(SALVIX_SOURCE_DIR) + "/scripts/frissites-alairas.sh";
  const std::string mappa = root + "/kiadas";
  ASSERT_EQ(os::MakeDir(mappa), 0);
  auto futtat = [&](const std::vector<std::string>& arg) {
    std::vector<std::string> v{"bash", szkript};
    for (const std::string& a : arg) v.push_back(os::ToSystemPath(a));
    return platform::RunProcess(v);
  };
  const platform::ProcessResult kulcs = futtat({"kulcs", mappa + "/kulcs.pem"});
  ASSERT_TRUE(kulcs.Ok()) << kulcs.output;
  ASSERT_EQ(kulcs.output.rfind("frissites_kulcs = ", 0), 0u) << kulcs.output;
  ASSERT_EQ(kulcs.output.size(), 18u + 64u + 1u);
  struct stat st {};
  ASSERT_EQ(::stat(os::ToSystemPath(mappa + "/kulcs.pem").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A second run never overwrites the key.
  EXPECT_FALSE(futtat({"kulcs", mappa + "/kulcs.pem"}).Ok());
  ASSERT_TRUE(futtat({"kulcs", mappa + "/masik.pem"}).Ok());
  kit::WriteText(P + "/telepites.txt", "frissites_cim = " + szerver.Cim() + "\n" + kulcs.output);
  TelepitesiBeallitasokBetoltese();

  const std::string program = ProgramSzoveg("uj");
  const std::string lista = "Salvix2015.ex\tSalvix2015.ex\t0000.00.00\t" + platform::Sha256Hex(program) + "\n";
  // The script signs no list that does not name the version it brings.
  kit::WriteText(mappa + "/filelist.txt", lista);
  const platform::ProcessResult verzioNelkul = futtat({"alair", mappa + "/kulcs.pem", mappa});
  EXPECT_FALSE(verzioNelkul.Ok());
  EXPECT_NE(verzioNelkul.output.find("verzio"), std::string::npos) << verzioNelkul.output;
  EXPECT_FALSE(kit::Exists(mappa + "/filelist.sig"));
  // Nor one naming two: which number a reader takes would decide what is installed.
  for (const char* masodik : {"verzio\t5.99.0101\n", "verzio\tx\n"}) {
    kit::WriteText(mappa + "/filelist.txt", lista + "verzio\t5.16.0120\n" + masodik);
    const platform::ProcessResult ketVerzio = futtat({"alair", mappa + "/kulcs.pem", mappa});
    EXPECT_FALSE(ketVerzio.Ok()) << masodik;
    EXPECT_NE(ketVerzio.output.find("pontosan egy"), std::string::npos) << ketVerzio.output;
    EXPECT_FALSE(kit::Exists(mappa + "/filelist.sig"));
  }
  kit::WriteText(mappa + "/filelist.txt", lista + "verzio\t5.16.0120\n");
  szerver.Fajl("/update/svx2015/Salvix2015.ex", program);
  auto kiad = [&](const std::string& kulcsFajl) {
    const platform::ProcessResult r = futtat({"alair", kulcsFajl, mappa});
    ASSERT_TRUE(r.Ok()) << r.output;
    ListaKiadas(kit::ReadText(mappa + "/filelist.txt"), kit::ReadText(mappa + "/filelist.sig"));
  };

  kiad(mappa + "/masik.pem");
  FrissitesiKapcsolatok().programVege = [] {};
  kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
    w.ListaBetoltesHTTP();
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_FALSE(w.sikeres_letoltes);
    ui::headless::Click(w.MegseGomb);
  });
  EXPECT_TRUE(ui::headless::WasShownContaining("nem hiteles"));
  EXPECT_EQ(Indul(), "regi\n");

  kiad(mappa + "/kulcs.pem");
  EXPECT_EQ(kit::ReadText(mappa + "/filelist.sig").size(), 129u);
  ui::headless::QueueNo();  // not started now
  kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
    w.ListaBetoltesHTTP();
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_TRUE(w.sikeres_letoltes);
    ui::headless::Click(w.MegseGomb);
  });
  EXPECT_EQ(Indul(), "uj\n");
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(ProgramCsereTest, AFailedInstallKeepsTheOldProgram) {
  Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", ProgramSzoveg("uj")}});
  struct Eset {
    const char* nev;
    std::string programFajl;
    bool hibasAtnevezes;
    const char* uzenet;
  } esetek[] = {
      {"the rename fails", P + "/salvix", true, "Az új program nem került a helyére ("},
      {"started from outside the program folder", root + "/build/salvix", false, "nem a programkönyvtárból"},
      {"the program file is not known", "", false, "nem a programkönyvtárból"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    FrissitesiKapcsolatok().programFajl = e.programFajl;
    int vege = 0;
    FrissitesiKapcsolatok().programVege = [&] { ++vege; };
    kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
      w.ListaBetoltesHTTP();
      ui::headless::Click(w.LetoltesGomb);
      ASSERT_TRUE(w.sikeres_letoltes);
      if (e.hibasAtnevezes) os::FailNthCall(os::Op::Rename, 1, EIO);
      ui::headless::Click(w.MegseGomb);
      os::ClearFaults();
    });
    EXPECT_EQ(vege, 0);
    EXPECT_EQ(Indul(), "regi\n");
    EXPECT_EQ(kit::ReadText(root + "/build/salvix"), ProgramSzoveg("regi"));
    EXPECT_EQ(kit::ReadText(P + "/Salvix2015.ex"), ProgramSzoveg("uj"));
    EXPECT_TRUE(ui::headless::WasShownContaining(e.uzenet));
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// Each reason for having no list is told as it is; only a run that tried and failed counts
// towards the stop of the unattended update.
TEST_F(ProgramFrissitesTest, TheWindowSaysWhyNoListCame) {
  struct Eset {
    const char* nev;
    std::string cim;
    const char* uzenet;
    bool kert;      // a request reached the test server
    int szamlalo;
  } esetek[] = {
      {"no server set", "", "Nincs beállítva frissítési kiszolgáló (a telepites.txt \"frissites_cim\" beállítása), így "
                            "nincs honnan letölteni.", false, 0},
      {"plain http to another computer", "http://frissites.example.hu",
       "A frissítési kiszolgáló címe (http://frissites.example.hu) nem biztonságos", false, 1},
      {"server down", "http://127.0.0.1:1",
       "A frissítési kiszolgáló nem érhető el (http://127.0.0.1:1): A(z) "
       "http://127.0.0.1:1/update/svx2015/filelist.txt letöltése nem sikerült: nem sikerült kapcsolódni a "
       "kiszolgálóhoz.", false, 2},
      {"no list on the server", szerver.Cim(), kNincsFajlLista, true, 3},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    kit::WriteText(P + "/telepites.txt", "frissites_cim = " + e.cim + "\nfrissites_kulcs = " + kulcs.PublikusHex() + "\n");
    TelepitesiBeallitasokBetoltese();
    const size_t elotte = szerver.Keresek().size();
    kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
      w.ListaBetoltesHTTP();
      ui::headless::Click(w.LetoltesGomb);
      EXPECT_FALSE(w.sikeres_letoltes);
      w.Close();
    });
    EXPECT_TRUE(ui::headless::WasShownContaining(e.uzenet)) << kit::ShownLog();
    EXPECT_EQ(szerver.Keresek().size() > elotte, e.kert);
    EXPECT_EQ(FrissitesHibaszam(), e.szamlalo);
  }
}

// A press of "Letöltés" after a failed one asks the server again, so the download can be tried
// again once the list is there; the first press uses the list fetched as the window opened.
TEST_F(ProgramFrissitesTest, ASecondPressFetchesTheListAgain) {
  auto listaKeresek = [&] {
    const auto k = szerver.Keresek();
    return std::count(k.begin(), k.end(), std::string("/update/svx2015/filelist.txt"));
  };
  kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
    w.ListaBetoltesHTTP();  // nothing published yet
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_EQ(listaKeresek(), 1);
    EXPECT_TRUE(ui::headless::WasShown(kNincsFajlLista));
    EXPECT_TRUE(w.LetoltesGomb.Enabled);

    Kiadas({{"help.txt", "help.txt", "2015.01.01", "uj szoveg"}});
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_EQ(listaKeresek(), 2);
    EXPECT_EQ(kit::ReadText(P + "/help.txt"), "uj szoveg");
    // The list asked for again names the version the label shows, not the one of the opening.
    EXPECT_EQ(w.LabelNet.Caption, "5.16.0120 verzió letölthető!");
    EXPECT_EQ(w.LabelNet.Font.Color, 0xFF0000);
    Kiadas({{"help.txt", "help.txt", "2015.01.01", "uj szoveg"}}, "5.16.0112");
    ui::headless::Click(w.LetoltesGomb);
    EXPECT_EQ(w.LabelNet.Caption, "5.16.0112 verzió");
    EXPECT_EQ(w.LabelNet.Font.Color, 0x000000);
    EXPECT_EQ(w.LabelLocal.Font.Color, 0x008000);
    w.Close();
  });
}

// Last time's list or signature that cannot be looked at cannot be made sure of gone: it could
// pass for this time's, so the fetch stops before it begins.
TEST_F(ProgramFrissitesTest, ALastListThatCannotBeLookedAtStopsTheFetch) {
  Kiadas({{"help.txt", "help.txt", "2015.01.01", "uj szoveg"}});
  for (const char* nev : {"filelist.txt", "filelist.sig"}) {
    SCOPED_TRACE(nev);
    kit::WriteText(P + "/" + nev, "tavalyi");
    kit::LookFails nincsValasz(P + "/" + nev);
    ProgramFrissitesKijelzo k;
    EXPECT_THROW(ListaBetoltesHTTP(k), IoError);
  }
  EXPECT_FALSE(kit::Exists(P + "/help.txt"));
}

// The failure counter that cannot be looked at is no counter at zero: a start-up that read it so
// would try the update again however often it failed.
TEST_F(ProgramFrissitesTest, AFailureCounterThatCannotBeLookedAtIsNoZero) {
  kit::WriteBytes(P + "/inthiba.dta", {3, 0, 0, 0});
  kit::LookFails nincsValasz(P + "/inthiba.dta");
  EXPECT_THROW(FrissitesHibaszam(), IoError);
  EXPECT_THROW(FrissitesHibaszamOk(), IoError);
}

TEST_F(ProgramFrissitesTest, TheDataPackageIsUnpackedOnlyWithANewProgram) {
  AdatEv = "2015";
  os::MakeDir(root + "/kiadas");
  kit::WriteText(root + "/kiadas/ADATLAP2015.DTA", "adatlap 2015");
  CsomagKijelzo ck;
  ASSERT_TRUE(OsszePakol(root + "/kiadas/datacsom.dta", root + "/kiadas/ADATLAP2015.DTA", ck));
  const std::string csomag = kit::ReadText(root + "/kiadas/datacsom.dta");

  // Data files alone: the package stays packed.
  Kiadas({{"datacsom.dta", "datacsom.dta", "0000.00.00", csomag}});
  EXPECT_FALSE(Letoltes().programFajl);
  EXPECT_TRUE(kit::Exists(P + "/datacsom.dta"));
  EXPECT_FALSE(kit::Exists(P + "/ADATLAP2015.DTA"));

  // With the program: unpacked into P and the data sheet copied to its .DEF name.
  Kiadas({{"datacsom.dta", "datacsom.dta", "0000.00.00", csomag},
          {"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj program"}});
  EXPECT_TRUE(Letoltes().programFajl);
  EXPECT_EQ(kit::ReadText(P + "/ADATLAP2015.DTA"), "adatlap 2015");
  EXPECT_EQ(kit::ReadText(P + "/ADATLAP2015.DEF"), "adatlap 2015");
}

TEST_F(ProgramFrissitesTest, SeveralProgramFilesGoInAllOrNone) {
  kit::WriteText(P + "/Salvix2015.ex", "elozo letoltes");
  kit::WriteText(P + "/svxnyomt.dll", "regi dll");
  Kiadas({{"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj program"},
          {"svxnyomt.dll", "svxnyomt.dll", "0000.00.00", "uj dll"},
          {"svxlap.ex", "svxlap.ex", "0000.00.00", "uj lap"}});
  ProgramFrissitesKijelzo k;
  ListaBetoltesHTTP(k);
  // The failure counter records the failed run itself; the listed files must be all old or all new.
  kit::FaultSweep s{"program update", {P}, {"inthiba.dta", "telepites.txt"}, [&] { LetoltesHTTP(k); }, {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { ProgramMappaRendezese(); }});
  EXPECT_GT(r.cases, 5);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

}  // namespace

namespace {

// Every download has a maximum: a list that never ends or a redirect stops the fetch with a message
// that says so, and nothing unsigned reaches the program folder; a listed file is fetched up to the
// size the signed list gives it.
TEST_F(ProgramFrissitesTest, DownloadsStopAtTheirMaximumAndNothingUnsignedIsWritten) {
  const std::string lista = szerver.Cim() + "/update/svx2015/filelist.txt";
  struct Eset {
    const char* nev;
    std::function<void()> kiadas;
    std::string uzenet;
  } esetek[] = {
      {"an unsigned list with a long line", [&] {
         ListaKiadas("a.txt\ta.txt\t0000.00.00\t" + std::string(600000, 'a') + "\r\n", "00");
       }, "A letöltött fájl lista nem hiteles (az aláírása nem egyezik), nem töltök le belőle semmit."},
      {"a list that never ends", [&] { szerver.Vegtelen("/update/svx2015/filelist.txt"); },
       "A frissítési kiszolgálóról (" + szerver.Cim() + ") nem töltöttem le a fájl listát. A letöltés túllépte a "
       "megengedett 1048576 byte-ot, ezért megszakítottam: " + lista},
      {"a list sent elsewhere", [&] { szerver.Atiranyitas("/update/svx2015/filelist.txt", "file:///etc/passwd"); },
       "A frissítési kiszolgálóról (" + szerver.Cim() + ") nem töltöttem le a fájl listát. A kiszolgáló máshová "
       "irányította át a kérést (HTTP 302); átirányítást nem követek: " + lista},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteText(P + "/filelist.txt", "tegnapi");
    ui::headless::Reset();
    // Each case's answer takes the place of the one before.
    e.kiadas();
    const auto kezdet = std::chrono::steady_clock::now();
    const LetoltesEredmeny r = Letoltes();
    EXPECT_LT(std::chrono::steady_clock::now() - kezdet, std::chrono::seconds(20));
    EXPECT_TRUE(r.hiba);
    EXPECT_TRUE(ui::headless::WasShown(e.uzenet)) << kit::ShownLog();
    for (const char* n : {"/filelist.txt", "/filelist.sig", "/svx5ver.txt"}) EXPECT_FALSE(kit::Exists(P + n)) << n;
  }

  // A signed list giving each file its size: a file sending more is stopped at it and not installed.
  szerver.Torles("/update/svx2015/filelist.txt");
  szerver.Vegtelen("/update/svx2015/vegtelen.txt");
  szerver.Fajl("/update/svx2015/nagyobb.txt", "tizenhárom b");
  szerver.Fajl("/update/svx2015/jo.txt", "jó");
  const std::string l = "vegtelen.txt\tvegtelen.txt\t0000.00.00\t" + std::string(64, '0') + "\t1000\r\n"
                        "nagyobb.txt\tnagyobb.txt\t0000.00.00\t" + platform::Sha256Hex("tizenhárom b") + "\t5\r\n"
                        "jo.txt\tjo.txt\t0000.00.00\t" + platform::Sha256Hex("jó") + "\t2\r\n"
                        "verzio\t5.16.0120\r\n";
  ListaKiadas(l, kulcs.Alairas(l));
  ui::headless::Reset();
  const LetoltesEredmeny r = Letoltes();
  EXPECT_TRUE(r.hiba);
  EXPECT_EQ(r.letoltott, std::vector<std::string>{"jo.txt"});
  EXPECT_EQ(kit::ReadText(P + "/jo.txt"), "jó");
  EXPECT_FALSE(kit::Exists(P + "/vegtelen.txt"));
  EXPECT_FALSE(kit::Exists(P + "/nagyobb.txt"));
  const std::string mappa = szerver.Cim() + "/update/svx2015/";
  EXPECT_TRUE(ui::headless::WasShown("A(z) \"vegtelen.txt\" fájlt nem töltöttem le: A letöltés túllépte a megengedett "
                                     "1000 byte-ot, ezért megszakítottam: " + mappa + "vegtelen.txt")) << kit::ShownLog();
  EXPECT_TRUE(ui::headless::WasShown("A(z) \"nagyobb.txt\" fájlt nem töltöttem le: A letöltés túllépte a megengedett "
                                     "5 byte-ot, ezért megszakítottam: " + mappa + "nagyobb.txt")) << kit::ShownLog();
}

// An update told as done is on the disk: the program folder is flushed after the files went in and
// before the run says it has finished; a flush that fails says the files are in place but not sure.
TEST_F(ProgramFrissitesTest, TheProgramFolderIsFlushedBeforeTheUpdateIsToldDone) {
  Kiadas({{"a.txt", "a.txt", "0000.00.00", "uj"}});
  for (bool hibas : {false, true}) {
    SCOPED_TRACE(hibas ? "the flush fails" : "the flush succeeds");
    ui::headless::Reset();
    std::vector<std::string> sorrend;
    bool hibazott = false;
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      if (op == os::Op::Rename && ut.find("a.txt") != std::string::npos) sorrend.push_back("rename");
      if (op == os::Op::Sync && ut == ProgramKonyvtar) {
        sorrend.push_back("flush");
        // The flushes before the renames belong to writing the set beside: only the first one
        // after them fails.
        if (!hibas || hibazott || std::count(sorrend.begin(), sorrend.end(), "rename") == 0) return 0;
        hibazott = true;
        return EIO;
      }
      return 0;
    });
    ProgramFrissitesKijelzo k;
    // A run whose flush failed never says it is done; it says the files are in but not sure.
    k.allapot = [&](const std::string& s) {
      if (s == (hibas ? "A letöltött fájlok a helyükön vannak, de lemezre írásuk nem biztos." : "A letöltés befejeződött."))
        sorrend.push_back("kész");
      if (s == "A letöltés befejeződött.") {
        EXPECT_FALSE(hibas);
      }
    };
    ListaBetoltesHTTP(k);
    const LetoltesEredmeny r = LetoltesHTTP(k);
    os::ClearFaults();
    // The last rename, then the folder's flush, then the word that the run is done.
    const auto kesz = std::find(sorrend.begin(), sorrend.end(), "kész");
    ASSERT_NE(kesz, sorrend.end()) << testing::PrintToString(sorrend);
    const auto utolsoAtnevezes = std::find(std::make_reverse_iterator(kesz), sorrend.rend(), "rename");
    ASSERT_NE(utolsoAtnevezes, sorrend.rend()) << testing::PrintToString(sorrend);
    EXPECT_EQ(std::count(utolsoAtnevezes.base(), kesz, "flush"), 1) << testing::PrintToString(sorrend);
    EXPECT_EQ(kit::ReadText(P + "/a.txt"), "uj");
    EXPECT_EQ(r.hiba, hibas);
    EXPECT_EQ(ui::headless::WasShownContaining("A letöltött fájlok a helyükön vannak, de lemezre írásukat a rendszer nem "
                                               "erősítette meg"), hibas);
  }
}

}  // namespace

namespace {

// A file:// update folder is read as any file from outside: a named pipe put in place of the list
// or of a listed file is told at once, never waited on (the alarm ends the test should an open
// wait again), and a folder of regular files serves as a web folder does.
TEST_F(ProgramFrissitesTest, AFileFolderIsReadWithoutWaitingOnAPipe) {
  const std::string mappa = root + "/megosztas";
  const std::string frissites = mappa + "/update/svx2015";
  std::filesystem::create_directories(os::ToSystemPath(frissites));
  kit::WriteText(P + "/telepites.txt", "frissites_cim = file://" + mappa + "\nfrissites_kulcs = " + kulcs.PublikusHex() + "\n");
  TelepitesiBeallitasokBetoltese();
  const std::string lista = "a.txt\ta.txt\t0000.00.00\t" + platform::Sha256Hex("helyi") + "\r\nverzio\t5.16.0120\r\n";
  kit::WriteText(frissites + "/filelist.txt", lista);
  kit::WriteText(frissites + "/filelist.sig", kulcs.Alairas(lista));
  kit::WriteText(frissites + "/a.txt", "helyi");
  auto cso = [&](const std::string& nev) {
    os::RemoveFile(frissites + "/" + nev);
    ASSERT_EQ(::mkfifo(os::ToSystemPath(frissites + "/" + nev).c_str(), 0600), 0);
  };
  const std::string csoUzenet = "nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés: nem olvasom be.";

  ::alarm(60);
  LetoltesEredmeny r = Letoltes();
  EXPECT_EQ(r.letoltott, std::vector<std::string>{"a.txt"});
  EXPECT_EQ(kit::ReadText(P + "/a.txt"), "helyi");

  // A pipe in place of the listed file: nothing comes, and the run says why.
  cso("a.txt");
  ProgramFrissitesKijelzo k;
  std::string allapot;
  k.allapot = [&](const std::string& s) { allapot = s; };
  ListaBetoltesHTTP(k);
  r = LetoltesHTTP(k);
  EXPECT_TRUE(r.hiba);
  EXPECT_EQ(allapot, "A frissítésből nem került a helyére semmi. A(z) file://" + frissites + "/a.txt letöltése nem "
                     "sikerült: A(z) \"" + frissites + "/a.txt\" " + csoUzenet);

  // A pipe in place of the list.
  cso("filelist.txt");
  ui::headless::Reset();
  r = Letoltes();
  ::alarm(0);
  EXPECT_TRUE(r.hiba);
  EXPECT_TRUE(ui::headless::WasShown("A frissítési kiszolgáló nem érhető el (file://" + mappa + "): A(z) file://" +
                                     frissites + "/filelist.txt letöltése nem sikerült: A(z) \"" + frissites +
                                     "/filelist.txt\" " + csoUzenet)) << kit::ShownLog();
  EXPECT_EQ(kit::ReadText(P + "/a.txt"), "helyi");

  // A list of gigabytes is refused by its size, never read into memory first.
  os::RemoveFile(frissites + "/filelist.txt");
  kit::WriteText(frissites + "/filelist.txt", "");
  ASSERT_EQ(::truncate(os::ToSystemPath(frissites + "/filelist.txt").c_str(), int64_t{4} << 30), 0);
  ui::headless::Reset();
  EXPECT_TRUE(Letoltes().hiba);
  EXPECT_TRUE(ui::headless::WasShownContaining("túllépte a megengedett 1048576 byte-ot")) << kit::ShownLog();

  // A folder without the list is a folder with no list, as a web folder without it is.
  os::RemoveFile(frissites + "/filelist.txt");
  ui::headless::Reset();
  EXPECT_TRUE(Letoltes().hiba);
  EXPECT_TRUE(ui::headless::WasShown(kNincsFajlLista)) << kit::ShownLog();
}

// A list that does not name itself newer than the running program (5.16.0112) may be an old one
// replayed from the server: it takes nothing back, program or data, unless the administrator says
// "Igen" to a question whose default is "Nem".
TEST_F(ProgramFrissitesTest, AListNotNewerThanTheProgramInstallsNothingWithoutYes) {
  const std::string jogc = P + "/JOGC2015.DTA";
  kit::WriteText(jogc, "a mostani katalogus");
  Datum(jogc, "2015.03.01");
  struct Eset {
    const char* verzio;
    bool igen;
  } esetek[] = {{"5.16.0101", false}, {"5.16.0112", false}, {"", false}, {"5.16.0101", true}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.verzio) + (e.igen ? " Igen" : " Nem"));
    ui::headless::Reset();
    Kiadas({{"JOGC2015.DTA", "JOGC2015.DTA", "2015.06.01", "a regebbi katalogus"}}, e.verzio);
    e.igen ? ui::headless::QueueYes() : ui::headless::QueueNo();
    kit::FolderSnapshot elotte;
    std::string allapot;
    kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
      w.ListaBetoltesHTTP();
      elotte = kit::TakeSnapshot({P}, {"inthiba.dta"});
      ui::headless::Click(w.LetoltesGomb);
      allapot = w.Eszoveg.Text;
      w.Close();
    });
    ASSERT_FALSE(ui::headless::Log().empty());
    EXPECT_EQ(ui::headless::Log()[0].text, "A letölthető frissítés (" +
                                               std::string(*e.verzio ? e.verzio : "ismeretlen verzió") +
                                               ") nem újabb a most futó programnál (5.16.0112). Fájljai (JOGC2015.DTA) "
                                               "régebbi adatokra állíthatják vissza a mostaniakat. Biztosan letölti és "
                                               "telepíti?");
    EXPECT_TRUE(ui::headless::Log()[0].defaultNo);
    if (e.igen) {
      EXPECT_EQ(kit::ReadText(jogc), "a regebbi katalogus");
      EXPECT_EQ(allapot, "A letöltés befejeződött.");
    } else {
      EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({P}, {"inthiba.dta"})), "");
      EXPECT_EQ(allapot, "A letöltés elmaradt.");
    }
    EXPECT_TRUE(kit::AllAnswered());
  }
  const auto naplo = kit::NaploSorok();
  EXPECT_EQ(std::count_if(naplo.begin(), naplo.end(),
                          [](const std::string& s) { return s.ends_with(": Régebbi adatfájlok telepítése elutasítva"); }),
            3) << testing::PrintToString(naplo);
}

// The data package that comes with a new program gets the restore's checks before a byte of it
// goes in: a twin entry, a damaged or a cut one, an entry for a file the list brings itself, or too
// little room refuses the whole update with its reason. The program folder stays as it was byte for
// byte, and no word of success is said.
TEST_F(ProgramFrissitesTest, ADataPackageThatIsNotWholeInstallsNothing) {
  AdatEv = "2015";
  kit::WriteText(P + "/ADATLAP2015.DTA", "a mostani adatlap");
  const std::string kiadas = root + "/kiadas";
  os::MakeDir(kiadas);
  auto csomag = [&](const std::vector<std::pair<std::string, std::string>>& bejegyzesek) {
    const std::string cs = kiadas + "/datacsom.dta";
    os::RemoveFile(cs);
    CsomagKijelzo ck;
    for (const auto& [nev, adat] : bejegyzesek) {
      kit::WriteText(kiadas + "/" + nev, adat);
      EXPECT_TRUE(OsszePakol(cs, kiadas + "/" + nev, ck));
    }
    return kit::ReadText(cs);
  };
  // A wage table is whole 400-byte records; letters that never repeat pack as they are.
  std::string bertabla;
  for (int i = 0; i < 400; ++i) bertabla.push_back(static_cast<char>('a' + i % 26));
  const std::string jo = csomag({{"ADATLAP2015.DTA", "az uj adatlap"}, {"BT002015.DTA", bertabla}});
  const std::string serult = "Az adatcsomag (datacsom.dta) sérült, ezért a frissítésből semmit sem telepítek: ";
  struct Eset {
    const char* nev;
    std::string csomag;
    std::string uzenet;
    int64_t szabad = -1;   // the room the disk reports; -1: the disk's own
    std::vector<Kiadott> tobb = {};
  } esetek[] = {
      {"twin entry", csomag({{"ADATLAP2015.DTA", "elso"}, {"BT002015.DTA", bertabla}, {"ADATLAP2015.DTA", "masodik"}}),
       serult + "két bejegyzése is ugyanannak a fájlnak szól (a kis- és nagybetű nem számít)"},
      {"damaged entry", jo.substr(0, jo.size() - 1) + "X",
       serult + "a(z) BT002015.DCF bejegyzés adatai nem egyeznek a méretével vagy az ellenőrző összegével"},
      {"cut entry", jo.substr(0, jo.size() - 3), serult + "a csomag egy bejegyzés közepén véget ér"},
      {"an entry for a listed file", jo, "BT002015.DCF\" bejegyzése a fájl listán is szereplő BT002015.DTA fájlnak szól",
       -1, {{"BT002015.DTA", "BT002015.DTA", "0000.00.00", std::string(400, 'l')}}},
      {"too little room", jo, "Nincs elég szabad hely a lemezen a frissítéshez: a letöltött fájlok és az adatcsomag "
                              "kibontva ", 100},
      // Room for what was fetched but not for the package's files unpacked beside their places:
      // the package, the program (10 bytes) and the two entries (13 and 400 bytes).
      {"room for the fetched files only", jo,
       "kibontva " + std::to_string(jo.size() + 10 + 13 + 400) + " byte helyet kérnek",
       static_cast<int64_t>(jo.size() + 10 + 13 + 400 - 1)},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    std::vector<Kiadott> kiadott{{"datacsom.dta", "datacsom.dta", "0000.00.00", e.csomag},
                                 {"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj program"}};
    kiadott.insert(kiadott.end(), e.tobb.begin(), e.tobb.end());
    Kiadas(kiadott);
    ProgramFrissitesKijelzo k;
    std::vector<std::string> allapotok;
    k.allapot = [&](const std::string& s) { allapotok.push_back(s); };
    ListaBetoltesHTTP(k);
    const kit::FolderSnapshot elotte = kit::TakeSnapshot({P}, {"inthiba.dta"});
    if (e.szabad >= 0)
      os::SetFreeSpaceFake([&](const std::string&, int64_t& b) {
        b = e.szabad;
        return 0;
      });
    const LetoltesEredmeny r = LetoltesHTTP(k);
    os::ClearFaults();
    EXPECT_FALSE(r.programFajl);
    EXPECT_TRUE(r.hiba);
    EXPECT_TRUE(r.letoltott.empty());
    EXPECT_TRUE(ui::headless::WasShownContaining(e.uzenet)) << kit::ShownLog();
    EXPECT_TRUE(ui::headless::WasShownContaining("A program mappája nem változott.")) << kit::ShownLog();
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({P}, {"inthiba.dta"})), "");
    for (const std::string& s : allapotok) {
      EXPECT_NE(s, "A letöltés befejeződött.");
      EXPECT_NE(s, "Nyomja meg a \"Telepítés\" gombot!");
    }
    EXPECT_GT(FrissitesHibaszam(), 0);
  }

  // The whole package goes in with the program; the word that the download is done comes after its
  // last step, the data sheet's definition copied.
  ui::headless::Reset();
  Kiadas({{"datacsom.dta", "datacsom.dta", "0000.00.00", jo}, {"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj program"}});
  ProgramFrissitesKijelzo k;
  std::vector<std::string> allapotok;
  k.allapot = [&](const std::string& s) {
    allapotok.push_back(s);
    if (s == "A letöltés befejeződött.") {
      EXPECT_EQ(kit::ReadText(P + "/ADATLAP2015.DEF"), "az uj adatlap");
    }
  };
  ListaBetoltesHTTP(k);
  const LetoltesEredmeny r = LetoltesHTTP(k);
  EXPECT_TRUE(r.programFajl);
  EXPECT_FALSE(r.hiba);
  EXPECT_TRUE(ui::headless::Messages().empty()) << kit::ShownLog();
  EXPECT_EQ(kit::ReadText(P + "/ADATLAP2015.DTA"), "az uj adatlap");
  EXPECT_EQ(kit::ReadText(P + "/BT002015.DTA"), bertabla);
  EXPECT_EQ(kit::ReadText(P + "/Salvix2015.ex"), "uj program");
  EXPECT_EQ(kit::ReadText(P + "/datacsom.dta"), jo);
  for (const std::string& n : os::ListDir(P)) EXPECT_FALSE(n.ends_with(".be~")) << n;
  ASSERT_GE(allapotok.size(), 2u);
  EXPECT_EQ(allapotok[allapotok.size() - 2], "A letöltés befejeződött.");
  EXPECT_EQ(allapotok.back(), "Nyomja meg a \"Telepítés\" gombot!");
}

// A new program and the entries of its data package go in as one set: every OS call failing in
// turn, and a kill at any point, leave the program folder all old or all new once the next start
// has put it right.
TEST_F(ProgramFrissitesTest, AProgramWithItsDataPackageGoesInAllOrNone) {
  AdatEv = "2015";
  kit::WriteText(P + "/ADATLAP2015.DTA", "a mostani adatlap");
  kit::WriteText(P + "/Salvix2015.ex", "elozo letoltes");
  const std::string kiadas = root + "/kiadas";
  os::MakeDir(kiadas);
  kit::WriteText(kiadas + "/ADATLAP2015.DTA", "az uj adatlap");
  CsomagKijelzo ck;
  ASSERT_TRUE(OsszePakol(kiadas + "/datacsom.dta", kiadas + "/ADATLAP2015.DTA", ck));
  Kiadas({{"datacsom.dta", "datacsom.dta", "0000.00.00", kit::ReadText(kiadas + "/datacsom.dta")},
          {"Salvix2015.ex", "Salvix2015.ex", "0000.00.00", "uj program"}});
  ProgramFrissitesKijelzo k;
  ListaBetoltesHTTP(k);
  // The data sheet's definition is copied after the set, as a step of its own.
  kit::FaultSweep s{"program update with its data package", {P}, {"inthiba.dta", "telepites.txt", "ADATLAP2015.DEF"},
                    [&] { LetoltesHTTP(k); }, [] { ProgramMappaRendezese(); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { ProgramMappaRendezese(); }});
  EXPECT_GT(r.cases, 5);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

// "A letöltés befejeződött." only when something came; a run that brought nothing says whether
// everything was up to date or what failed, in the clerk's words.
TEST_F(ProgramFrissitesTest, TheWindowSaysDoneOnlyWhenSomethingCame) {
  kit::WriteText(P + "/a.txt", "a");
  Datum(P + "/a.txt", "2015.03.01");
  struct Eset {
    const char* nev;
    std::function<void()> kiadas;
    std::string allapot;
  } esetek[] = {
      {"everything up to date", [&] { Kiadas({{"a.txt", "a.txt", "2015.01.01", "a"}}); },
       "Minden fájl naprakész, nem volt mit letölteni."},
      {"the file is not on the server", [&] {
         Kiadas({{"a.txt", "a.txt", "0000.00.00", "uj"}});
         szerver.Torles("/update/svx2015/a.txt");
       }, "A frissítésből nem került a helyére semmi. A(z) " + szerver.Cim() + "/update/svx2015/a.txt letöltése nem "
          "sikerült: a kiszolgáló hibával válaszolt (HTTP 404)."},
      {"no list on the server", [&] { szerver.Torles("/update/svx2015/filelist.txt"); },
       "A frissítésből nem került a helyére semmi."},
      {"a file came", [&] { Kiadas({{"a.txt", "a.txt", "0000.00.00", "uj"}}); }, "A letöltés befejeződött."},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    e.kiadas();
    kit::Drive<TSajatFTPform>([&](TSajatFTPform& w) {
      w.ListaBetoltesHTTP();
      ui::headless::Click(w.LetoltesGomb);
      EXPECT_EQ(w.Eszoveg.Text, e.allapot);
      w.Close();
    });
  }
}

}  // namespace
