#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/files/Rekordok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/HelyiSzerver.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/update/TamogatasFeltoltes.h"
#include "maintenance/updateform/TFTPkomm.h"
#include "maintenance/updateform/TSajatFTPform.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/updateform/UgyfelszolgalatiFeltoltes.h"
#include "platform/Atvitel.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace os = platform::os;

namespace {

class TamogatasFeltoltesTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    PELTArek.adosz = "12345678-2-41";
    kit::WriteText(P + "/telepites.txt", "partnerkod = 123\n");
    TelepitesiBeallitasokBetoltese();
    Beallitasok(0600);
    platform::AtvitelCsere(platform::CurlAtvitel({3, 3, 20}));
    kit::FixToday(2015, 3, 10);
  }
  void TearDown() override {
    platform::AtvitelCsere(nullptr);
    TestEnv::TearDown();
  }
  void Beallitasok(mode_t mod) {
    const std::string p = P + "/tamogatas.txt";
    kit::WriteText(p, "# support server\ncim = " + ftp.Cim() + "\nfelhasznalo = svxugyfel\njelszo = t1tok\n");
    ::chmod(os::ToSystemPath(p).c_str(), mod);
  }
  // The day's service access code, typed at the prompt.
  void Engedely() {
    TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
    TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
    ui::headless::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
  }
  std::vector<std::string> lista;
  std::function<void(const std::string&)> Sor() {
    return [this](const std::string& s) { lista.push_back(s); };
  }
  // The folders of package copies left in the company's local folder.
  static std::vector<std::string> SajatMasolatok() {
    std::vector<std::string> v;
    if (!os::DirExists(HelyiCegUtvonal())) return v;
    for (const std::string& n : os::ListDir(HelyiCegUtvonal()))
      if (n.rfind("levelcsomag", 0) == 0) v.push_back(n);
    return v;
  }
  kit::FtpSzerver ftp;
};

TEST_F(TamogatasFeltoltesTest, RemoteNamesCarryTheCustomerCodeAndTaxNumber) {
  EXPECT_EQ(TamogatasTavoliNev("csomag", "12345678-2-41", ".dcf"), "SVX00123csomag12345678.dcf");
  kit::WriteText(P + "/telepites.txt", "partnerkod = 7\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_EQ(TamogatasTavoliNev("uzenet", "12345678-2-41", ".txt"), "SVX00007uzenet12345678.txt");
  EXPECT_EQ(TamogatasTavoliNev("rendinfo", "1234", ".txt"), "SVX00007rendinfo1234.txt");
}

TEST_F(TamogatasFeltoltesTest, AFileGoesUpInPiecesOf4096Bytes) {
  std::string adat(10000, 'x');
  for (size_t i = 0; i < adat.size(); ++i) adat[i] = static_cast<char>(i * 7);
  kit::WriteText(P + "/nagy.dcf", adat);
  TamogatasBeallitas b;
  std::string hiba;
  ASSERT_TRUE(TamogatasBeallitasOlvasas(b, hiba)) << hiba;
  std::vector<int> csik;
  std::vector<std::string> allapot;
  FeltoltesKijelzo k;
  k.csik = [&](int p) { csik.push_back(p); };
  k.allapot = [&](const std::string& s) { allapot.push_back(s); };
  ASSERT_TRUE(TamogatasKapcsolodas(b));
  ASSERT_TRUE(TamogatasFajlKuldes(b, kFeltoltesMappa, "SVX00123csomag12345678.dcf", P + "/nagy.dcf", "MENTÉS", k));
  TamogatasBontas();

  const auto d = ftp.Darabok();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].parancs, "STOR");
  EXPECT_EQ(d[1].parancs, "APPE");
  EXPECT_EQ(d[2].parancs, "APPE");
  EXPECT_EQ(d[0].adat.size(), 4096u);
  EXPECT_EQ(d[1].adat.size(), 4096u);
  EXPECT_EQ(d[2].adat.size(), 1808u);
  EXPECT_EQ(ftp.Fajlok()["/data/feltolt/SVX00123csomag12345678.dcf"], adat);
  EXPECT_EQ(ftp.Felhasznalo(), "svxugyfel");
  EXPECT_EQ(ftp.Jelszo(), "t1tok");
  EXPECT_EQ(csik, (std::vector<int>{40, 40, 81, 81, 100, 100}));
  EXPECT_EQ(allapot.front(), "MENTÉS fájl feltöltésének megkezdése");
  EXPECT_EQ(allapot[allapot.size() - 2], "10000 / 10000 byte");
  EXPECT_EQ(allapot.back(), "Fájl feltöltése megtörtént");

  // An empty file goes up as one empty piece; a failed piece ends the file's upload.
  kit::WriteText(P + "/ures.txt", "");
  ASSERT_TRUE(TamogatasKapcsolodas(b));
  EXPECT_TRUE(TamogatasFajlKuldes(b, kFeltoltesMappa, "u.txt", P + "/ures.txt", "ÜZENET", k));
  ftp.HibasDarab(5);
  EXPECT_FALSE(TamogatasFajlKuldes(b, kFeltoltesMappa, "n.dcf", P + "/nagy.dcf", "MENTÉS", k));
  TamogatasBontas();
  EXPECT_EQ(ftp.Darabok().size(), 5u);
  EXPECT_TRUE(ui::headless::WasShown("Csatlakozási hiba"));
}

// The package that goes up is the one made for it: a colleague's backup (another year's) renamed
// in as CSOMAG.DCF while the message is typed stays where it is, and the copy read is gone after.
TEST_F(TamogatasFeltoltesTest, ThePackageTheMessageAndTheSystemInformationGoUp) {
  kit::WriteText(CegFajl("FFKINEK.TXT"), "Ügyfélszolgálat\r\n");
  Engedely();
  std::string sajat;
  const std::string kollegae = "egy kolléga későbbi mentése";
  ui::headless::OnShow<TFTPkomm>([&](TFTPkomm& f) {
    sajat = kit::ReadText(CegCsomagUtvonal());
    kit::WriteText(W + "/kollega.dcf", kollegae);
    ASSERT_EQ(os::RenameFile(W + "/kollega.dcf", CegCsomagUtvonal()), 0);
    EXPECT_EQ(f.EKinek.Text, "Ügyfélszolgálat");
    EXPECT_EQ(f.EKitol.Text, "");
    ui::headless::Fill(f.EKitol, " Kiss Anna ");
    ui::headless::Fill(f.Uzenet, "A márciusi bérjegyzék hibás.");
    ui::headless::Click(f.KuldesGomb);
  });
  EXPECT_TRUE(FeltoltesUgyfelszolgalatnak(Sor()));
  EXPECT_EQ(kit::ReadText(CegFajl("FFKITOL.TXT")), "Kiss Anna\r\n");
  EXPECT_EQ(kit::ReadText(CegFajl("UZENET.TXT")), "KINEK: Ügyfélszolgálat\r\nKITOL: Kiss Anna\r\nA márciusi bérjegyzék hibás.\r\n");
  auto fajlok = ftp.Fajlok();
  ASSERT_GT(sajat.size(), 100u);
  EXPECT_EQ(fajlok["/data/feltolt/SVX00123csomag12345678.dcf"], sajat);
  EXPECT_EQ(kit::ReadText(CegCsomagUtvonal()), kollegae);
  EXPECT_EQ(SajatMasolatok(), std::vector<std::string>{});
  EXPECT_EQ(fajlok["/data/feltolt/SVX00123uzenet12345678.txt"], kit::ReadText(CegFajl("UZENET.TXT")));
  EXPECT_EQ(fajlok["/data/feltolt/SVX00123rendinfo12345678.txt"], kit::ReadText(P + "/rendinfo.txt"));
  EXPECT_EQ(lista.back(), "");
  EXPECT_EQ(lista[lista.size() - 2], "A fájlok feltöltése megtörtént!");
  EXPECT_TRUE(ui::Ablak<TSajatFTPform>().LetoltesGomb.Visible);
  EXPECT_FALSE(ui::Ablak<TSajatFTPform>().Showing());
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(TamogatasFeltoltesTest, TheBackupWindowsButtonUploadsAndListsWhatHappened) {
  Engedely();
  ui::headless::OnShow<TFTPkomm>([](TFTPkomm& f) {
    ui::headless::Fill(f.EKitol, "Kiss Anna");
    ui::headless::Fill(f.Uzenet, "Segítség kell.");
    ui::headless::Click(f.KuldesGomb);
  });
  std::vector<std::string> sorok;
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.FeltoltesGomb);
    sorok = f.Flista.Items.Lines();
    f.Close();
  });
  EXPECT_EQ(ftp.Fajlok()["/data/feltolt/SVX00123csomag12345678.dcf"], kit::ReadText(CegCsomagUtvonal()));
  ASSERT_GE(sorok.size(), 2u);
  EXPECT_EQ(sorok[sorok.size() - 2], "A fájlok feltöltése megtörtént!");
}

TEST_F(TamogatasFeltoltesTest, WhatEndsAnUploadEarly) {
  struct Eset {
    const char* nev;
    std::function<void()> elo;
    bool kuld;              // "Küldés" pressed
    const char* utolso;     // the list's last text line
    const char* uzenet;     // a message shown, or nullptr
  } esetek[] = {
      {"cancelled message", [] {}, false, "Művelet megszakítva!", nullptr},
      {"login refused", [&] { ftp.Elutasit(true); }, true, "Nem volt sikeres a feltöltés!", nullptr},
      {"settings readable by others", [&] { Beallitasok(0644); }, true, "Nem volt sikeres a feltöltés!",
       "mások is olvashatják"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    lista.clear();
    ui::headless::Reset();
    e.elo();
    Engedely();
    ui::headless::OnShow<TFTPkomm>([&](TFTPkomm& f) { ui::headless::Click(e.kuld ? f.KuldesGomb : f.BitBtn1); });
    EXPECT_FALSE(FeltoltesUgyfelszolgalatnak(Sor()));
    std::string utolso;
    for (const std::string& s : lista)
      if (!s.empty()) utolso = s;
    EXPECT_EQ(utolso, e.utolso);
    if (e.uzenet) {
      EXPECT_TRUE(ui::headless::WasShownContaining(e.uzenet));
    }
    // The package was made all the same and stays for the next attempt; the copy made for the
    // upload goes.
    EXPECT_TRUE(kit::Exists(CegCsomagUtvonal()));
    EXPECT_EQ(SajatMasolatok(), std::vector<std::string>{});
    EXPECT_TRUE(ftp.Darabok().empty());
  }
}

// Nothing answers at the support server's address: the upload ends with its failure line, and the
// package stays for the next attempt.
TEST_F(TamogatasFeltoltesTest, AConnectionThatCannotBeMadeIsAFailedUpload) {
  // A port of this computer that was free a moment ago: nothing listens there.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t n = sizeof a;
  ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n), 0);
  ::close(s);
  const std::string p = P + "/tamogatas.txt";
  kit::WriteText(p, "cim = ftp://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) +
                        "\nfelhasznalo = svxugyfel\njelszo = t1tok\n");
  ::chmod(os::ToSystemPath(p).c_str(), 0600);

  Engedely();
  ui::headless::OnShow<TFTPkomm>([](TFTPkomm& f) { ui::headless::Click(f.KuldesGomb); });
  EXPECT_FALSE(FeltoltesUgyfelszolgalatnak(Sor()));
  std::string utolso;
  for (const std::string& sor : lista)
    if (!sor.empty()) utolso = sor;
  EXPECT_EQ(utolso, "Nem volt sikeres a feltöltés!");
  EXPECT_TRUE(kit::Exists(CegCsomagUtvonal()));
  EXPECT_TRUE(ftp.Darabok().empty());
}

// A file:// support address is a folder of this computer, written as a file from outside is read:
// the upload goes in pieces into a regular file there, but a link at the upload name is never
// followed (the file it leads to keeps its bytes) and a named pipe there is told at once, never
// waited on (the alarm ends the test should a write wait). Neither reports success.
TEST_F(TamogatasFeltoltesTest, AFileAddressGetsRegularFilesOnlyAndNeverWaits) {
  const std::string mappa = root + "/tamogatas";
  const std::string feltolt = mappa + kFeltoltesMappa;
  std::filesystem::create_directories(os::ToSystemPath(feltolt));
  std::string adat(10000, 'x');
  for (size_t i = 0; i < adat.size(); ++i) adat[i] = static_cast<char>(i * 7);
  kit::WriteText(P + "/nagy.dcf", adat);
  TamogatasBeallitas b{"file://" + mappa, "svxugyfel", "t1tok"};
  FeltoltesKijelzo k;
  const std::string nev = "SVX00123csomag12345678.dcf";
  ::alarm(60);
  ASSERT_TRUE(TamogatasKapcsolodas(b));
  EXPECT_TRUE(TamogatasFajlKuldes(b, kFeltoltesMappa, nev, P + "/nagy.dcf", "MENTÉS", k));
  TamogatasBontas();
  EXPECT_EQ(kit::ReadText(feltolt + "/" + nev), adat);

  const std::string kint = root + "/kint.txt";
  kit::WriteText(kint, "a file of its own");
  struct Eset {
    const char* mi;
    std::function<void(const std::string& ut)> hely;
  } esetek[] = {
      {"a link to a file", [&](const std::string& ut) {
         std::filesystem::create_symlink(os::ToSystemPath(kint), os::ToSystemPath(ut));
       }},
      {"a link to nowhere", [&](const std::string& ut) {
         std::filesystem::create_symlink(os::ToSystemPath(root + "/sehol.txt"), os::ToSystemPath(ut));
       }},
      {"a named pipe", [&](const std::string& ut) { ASSERT_EQ(::mkfifo(os::ToSystemPath(ut).c_str(), 0600), 0); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    const std::string ut = feltolt + "/" + nev;
    std::filesystem::remove(os::ToSystemPath(ut));
    e.hely(ut);
    ui::headless::Reset();
    ASSERT_TRUE(TamogatasKapcsolodas(b));
    EXPECT_FALSE(TamogatasFajlKuldes(b, kFeltoltesMappa, nev, P + "/nagy.dcf", "MENTÉS", k));
    TamogatasBontas();
    EXPECT_TRUE(ui::headless::WasShown("Csatlakozási hiba"));
    EXPECT_EQ(kit::ReadText(kint), "a file of its own");
    EXPECT_FALSE(kit::Exists(root + "/sehol.txt"));
  }
  // A folder that is not there is no connection.
  EXPECT_FALSE(TamogatasKapcsolodas(TamogatasBeallitas{"file://" + root + "/nincs", "", ""}));
  ::alarm(0);
}

}  // namespace
