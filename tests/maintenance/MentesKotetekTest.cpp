#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/TMailKuldoForm.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/Rekordok.h"
#include "core/files/TextFile.h"
#include "core/files/TorlesiLista.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/FaultSweep.h"
#include "kit/KillSweep.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/AdatFajlok.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backup/MentesKotetek.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/codereplace/JogcimCsere.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "kit/RecordFiles.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "maintenance/wagetables/BertablaCsomag.h"
#include "platform/Encoding.h"
#include "platform/KulsoFajl.h"
#include "platform/Mail.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace os = platform::os;

namespace {

using Bajtok = std::vector<uint8_t>;

// An employee file of one record marked by `jel`, its texts letters: a restore names every text
// the rule of typing refuses, and these are no such texts.
Bajtok DolgozoBajtok(int jel) { return Bajtok(1144, static_cast<uint8_t>(0x40 + jel)); }

Bajtok Minta(size_t n) {
  Bajtok b(n);
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>((i * 7 + i / 251) & 0xFF);
  return b;
}

Bajtok Le4(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
          static_cast<uint8_t>(u >> 24)};
}

int Naplobejegyzesek(const std::string& szoveg) {
  int n = 0;
  for (const std::string& s : HNlistaBetoltes(HNalapSzuro()))
    if (s.find(szoveg) != std::string::npos) ++n;
  return n;
}
bool Naplozva(const std::string& szoveg) { return Naplobejegyzesek(szoveg) > 0; }
// An entry naming a folder: the usage log keeps the first 50 characters of a text, and how much
// of the folder fits depends on where the temporary folder lies.
bool NaplozvaVagva(const std::string& szoveg) { return Naplozva(szoveg.substr(0, 50)); }

class MentesKotetekTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    AdatEv = "2015";
    MunkaDatum = "2015.03.10";
    KezeloNev = "Kezelő 1.";
    PELTArek.nev = "Próba Kft.";
    RendInfoForras().gep = [] { return platform::sysinfo::Gep{}; };
    RendInfoForras().nyomtatok = [] { return std::vector<std::string>{}; };
    RendInfoProgramAdatok().fofelirat = "Salvix 5.16.0120 verzió";
    RendInfoProgramAdatok().forraskodDatum = "2015.01";
    TelepitesiBeallitasMentes("partnerkod", "4711");
    kijelzo.sor = [this](const std::string& s) { lista.push_back(s); };
    kijelzo.uzenet = [this](const std::string& s) { uzenetek.push_back(s); };
    cel = root + "/MENTES";
    os::MakeDir(cel);
    VisszatoltesUtaniMegnyitas() = [this](const std::string&) { ++ujranyitas; };
  }
  void TearDown() override {
    VisszatoltesUtaniMegnyitas() = nullptr;
    TestEnv::TearDown();
  }
  // The safety packages the runs of a sweep made after the first: each run makes its own.
  void KesobbiBiztonsagiCsomagokTorlese() {
    for (const std::string& n : os::ListDir(CegUtvonal()))
      if (n.rfind("2015_20150310_", 0) == 0) os::RemoveFile(CegFajl(n));
  }
  bool VanSor(const std::string& s) const { return std::find(lista.begin(), lista.end(), s) != lista.end(); }
  void Adatok(uint8_t jel) {
    kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), DolgozoBajtok(jel));
    kit::WriteBytes(EvFajl("JOGVISZ.DTA"), Bajtok(408, static_cast<uint8_t>(jel + 6)));
    kit::WriteBytes(EvFajl("BERJ01.DTA"), Bajtok(672, static_cast<uint8_t>(jel + 1)));
    kit::WriteBytes(CegFajl("TARTASIKOT.DTA"), Bajtok(472, static_cast<uint8_t>(jel + 2)));
    // The bank export's settings and list beside the company's other files.
    kit::WriteBytes(CegFajl("bankexpf.txt"), Bajtok(25, static_cast<uint8_t>(jel + 3)));
    kit::WriteBytes(CegFajl("utalasdt.dta"), Bajtok(72, static_cast<uint8_t>(jel + 4)));
    kit::WriteBytes(CegFajl("utal_bsz.dta"), Bajtok(28, static_cast<uint8_t>(jel + 5)));
  }
  // Data 1 backed up to the folder `cel`, as the window's save writes it.
  void MappabaMentve() {
    Adatok(1);
    Becsomagolja(kijelzo);
    bool ok = false;
    FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
    ASSERT_TRUE(ok);
  }

  // The folders of the copies a package made for a reader of its own (a mail, a save to a folder)
  // left in the company's local folder.
  static std::vector<std::string> SajatMasolatMappak() {
    std::vector<std::string> v;
    if (!os::DirExists(HelyiCegUtvonal())) return v;
    for (const std::string& n : os::ListDir(HelyiCegUtvonal()))
      if (n.rfind("levelcsomag", 0) == 0) v.push_back(n);
    return v;
  }
  // A colleague's backup (another year's) renamed in as the company's package, as its save does.
  // Callable from a fault hook: it goes around the file layer.
  static void KollegaCsomagja(const std::string& rendszerUt, const Bajtok& b) {
    const std::string munka = rendszerUt + ".kollega";
    {
      std::ofstream ki(munka, std::ios::binary | std::ios::trunc);
      ki.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    std::filesystem::rename(munka, rendszerUt);
  }
  static Bajtok RendszerBajtok(const std::string& rendszerUt) {
    std::ifstream be(rendszerUt, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
  }

  CsomagKijelzo kijelzo;
  std::vector<std::string> lista, uzenetek;
  std::string cel;
  int ujranyitas = 0;
};

// A folder takes the whole package as one volume beside its three label files, and joining
// that folder gives the same package back.
// A company's package holds the company's files, not the office's rights and counter beside them;
// an older package that holds them is still read, and they come back nowhere.
TEST_F(MentesKotetekTest, ThePackageHoldsNoRightsOfTheOffice) {
  Adatok(1);
  kit::WriteBytes(WFajl("CSSZ.DTA"), {0, 0, 0, 9});
  kit::WriteBytes(WFajl("JLST.DTA"), Bajtok(16, 1));
  Becsomagolja(kijelzo);
  std::vector<std::string> nevek;
  for (const std::string& n : CsomagNevei(CegCsomagUtvonal())) nevek.push_back(platform::UpperCase(n));
  for (const char* nev : {"JLST.DTA", "CSSZ.DTA"})
    EXPECT_EQ(std::count(nevek.begin(), nevek.end(), nev), 0) << nev;
  for (const char* nev : {"DOLGOZOK.DTA", "JOGVISZ.DTA", "BERJ01.DTA", "TARTASIKOT.DTA"})
    EXPECT_EQ(std::count(nevek.begin(), nevek.end(), nev), 1) << nev;
  const auto ismert = CegCsomagFajlNevei();
  const auto helyek = VisszatoltesiHelyek([](Szint) { return std::string("/sehol"); });
  for (const char* nev : {"JLST.DTA", "CSSZ.DTA"}) {
    EXPECT_EQ(ismert.count(nev), 1u) << nev;
    ASSERT_EQ(helyek.count(nev), 1u) << nev;
    EXPECT_TRUE(helyek.at(nev).empty()) << nev;
  }
}

TEST_F(MentesKotetekTest, SavingToAFolderAndJoiningItGivesThePackageBack) {
  Adatok(1);
  Becsomagolja(kijelzo);
  const Bajtok csomag = kit::ReadBytes(CegCsomagUtvonal());
  bool ok = false;
  FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
  ASSERT_TRUE(ok);
  EXPECT_EQ(kit::ReadBytes(cel + "/csomag.000"), csomag);
  EXPECT_EQ(kit::ReadBytes(cel + "/file_len.dta"), Le4(static_cast<int32_t>(csomag.size())));
  EXPECT_EQ(kit::ReadText(cel + "/ceg_neve.txt"), "Próba Kft.");
  const std::string cimke = kit::ReadText(cel + "/program.txt");
  EXPECT_EQ(cimke.substr(0, 32), "Salvix 5.16.0120 verzió mentés\r\n");
  // What the installation knows of itself: its customer code and the program's build month.
  EXPECT_NE(cimke.find("\r\nPartnerkód: 4711\r\nProgramforrás: 2015.01\r\nTelepítés: 4711\r\n"), std::string::npos);
  EXPECT_NE(cimke.find("A mentés készült: 2015.03.10 "), std::string::npos);
  EXPECT_NE(cimke.find(" Készítette: Kezelő 1.\r\n"), std::string::npos);
  EXPECT_FALSE(kit::Exists(cel + "/csomag.001"));
  EXPECT_TRUE(VanSor("Fájl hossza: " + std::to_string(csomag.size()) + " byte"));
  EXPECT_TRUE(VanSor(cel + "/csomag.000 kiírva: " + std::to_string(csomag.size()) + " byte (0 pozíciótól)"));

  ASSERT_TRUE(FloppyrolMasol({cel, false}, W + "/vissza.dcf", kijelzo));
  EXPECT_EQ(kit::ReadBytes(W + "/vissza.dcf"), csomag);
  EXPECT_TRUE(VanSor("Cég neve: " + std::string(13, ' ') + "Próba Kft." + std::string(13, ' ')));
  EXPECT_TRUE(kit::AllAnswered());
}

// A medium is closed after the block that takes it over 1,400,000 bytes.
TEST_F(MentesKotetekTest, APackageOnRemovableMediaIsCutIntoVolumesAndJoinedBack) {
  const std::string sn = W + "/nagy.dcf";
  const Bajtok adat = Minta(3000000);
  kit::WriteBytes(sn, adat);
  ui::headless::QueueYes();
  ui::headless::QueueYes();
  bool ok = false;
  FloppyraMasol({cel, true}, sn, false, ok, kijelzo);
  ASSERT_TRUE(ok);
  EXPECT_EQ(kit::FileLength(cel + "/csomag.000"), 1408000);
  EXPECT_EQ(kit::FileLength(cel + "/csomag.001"), 1408000);
  EXPECT_EQ(kit::FileLength(cel + "/csomag.002"), 184000);
  int kerdesek = 0;
  for (const auto& s : ui::headless::Log())
    if (s.text == "Kérem a következő lemezt! Folytathatom a kiírást?") ++kerdesek;
  EXPECT_EQ(kerdesek, 2);
  EXPECT_TRUE(VanSor(cel + "/csomag.001 kiírva: 1408000 byte (1408000 pozíciótól)"));

  ui::headless::QueueYes();
  ui::headless::QueueYes();
  ASSERT_TRUE(FloppyrolMasol({cel, true}, W + "/vissza.dcf", kijelzo));
  EXPECT_EQ(kit::ReadBytes(W + "/vissza.dcf"), adat);
  EXPECT_TRUE(kit::AllAnswered());
}

// Giving up the next medium while writing leaves the backup marked failed.
TEST_F(MentesKotetekTest, GivingUpTheNextMediumFailsTheSave) {
  const std::string sn = W + "/nagy.dcf";
  kit::WriteBytes(sn, Minta(1500000));
  ui::headless::QueueNo();
  bool ok = true;
  FloppyraMasol({cel, true}, sn, false, ok, kijelzo);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(MentesKotetekTest, AnotherCompanysBackupIsNamedAndNoKeepsIt) {
  kit::WriteText(cel + "/ceg_neve.txt", "Másik Bt.");
  const std::string cimke = "Másik Bt. mentése\r\nA mentés készült: 2015.01.31 10:22:05 Készítette: Kovács Éva\r\n";
  kit::WriteText(cel + "/program.txt", cimke);
  kit::WriteBytes(cel + "/file_len.dta", Le4(5));
  kit::WriteBytes(cel + "/csomag.000", {1, 2, 3, 4, 5});
  kit::WriteBytes(W + "/p.dcf", {9, 9});
  ui::headless::QueueNo();
  bool ok = true;
  FloppyraMasol({cel, false}, W + "/p.dcf", false, ok, kijelzo);
  EXPECT_FALSE(ok);
  // The question names the backup by its own label: whose it is and when it was made; Enter
  // keeps it.
  EXPECT_TRUE(kit::AskedWithNemUnderEnter(
      "Van korábbi mentés a lemezen. A cég: \nMásik Bt.\nA mentés készült: 2015.01.31 10:22:05\nFelülírhatom?"));
  EXPECT_EQ(kit::ReadBytes(cel + "/file_len.dta"), Le4(5));
  EXPECT_EQ(kit::ReadBytes(cel + "/csomag.000"), (Bajtok{1, 2, 3, 4, 5}));
  EXPECT_EQ(kit::ReadText(cel + "/ceg_neve.txt"), "Másik Bt.");
  EXPECT_EQ(kit::ReadText(cel + "/program.txt"), cimke);

  // Joining it hands its label on: the restore names the other company once the package is
  // known usable.
  std::string nev;
  EXPECT_TRUE(FloppyrolMasol({cel, false}, W + "/vissza.dcf", kijelzo, &nev));
  EXPECT_EQ(nev, "Másik Bt.");
  EXPECT_TRUE(kit::AllAnswered());
}

// A company label that cannot be looked at is no label missing: the save would go over another
// company's backup unasked, and a restore would take another company's backup in unasked. Each
// stops with the I/O error, the backup folder and the company's files as they were.
TEST_F(MentesKotetekTest, ALabelThatCannotBeLookedAtIsNotTakenForNone) {
  Adatok(1);
  Becsomagolja(kijelzo);
  kit::WriteBytes(cel + "/mas.dcf", kit::ReadBytes(CegCsomagUtvonal()));
  kit::WriteText(cel + "/ceg_neve.txt", "Másik Bt.");
  kit::WriteText(cel + "/program.txt", "Másik Bt. mentése\r\n");
  kit::WriteBytes(cel + "/file_len.dta", Le4(5));
  kit::WriteBytes(cel + "/csomag.000", {1, 2, 3, 4, 5});
  kit::WriteBytes(W + "/p.dcf", {9, 9});
  Adatok(2);
  const auto mentes = kit::TakeSnapshot({cel});
  const auto ceg = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  {
    kit::LookFails nincsValasz(cel + "/ceg_neve.txt");
    bool ok = true;
    EXPECT_THROW(FloppyraMasol({cel, false}, W + "/p.dcf", false, ok, kijelzo), IoError);
    EXPECT_THROW(FloppyrolMasol({cel, false}, W + "/vissza.dcf", kijelzo), IoError);
    ui::headless::QueueFile(cel + "/mas.dcf");
    kit::Drive<TMForm>([&](TMForm& f) {
      ui::headless::Click(f.EmailbolGomb);
      ui::headless::Click(f.BezarasGomb);
    });
    EXPECT_TRUE(ui::headless::WasShownContaining("I/O error")) << testing::PrintToString(ui::headless::Messages());
    EXPECT_FALSE(ui::headless::WasShownContaining("Másik Bt."));
  }
  EXPECT_EQ(kit::SnapshotDifference(mentes, kit::TakeSnapshot({cel})), "");
  EXPECT_EQ(kit::SnapshotDifference(ceg, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
  EXPECT_EQ(ujranyitas, 0);
  EXPECT_TRUE(kit::AllAnswered());
}

// A label that is there but cannot be read, or a damaged one of a gigabyte with no line in it,
// stops the save and the restore naming the file, before the question it would have answered is
// skipped; the damaged one is refused after its first 64 KB, without reading it whole.
TEST_F(MentesKotetekTest, ALabelThatCannotBeReadOrIsDamagedStopsNamingIt) {
  kit::WriteText(cel + "/program.txt", "Másik Bt. mentése\r\n");
  kit::WriteBytes(cel + "/file_len.dta", Le4(5));
  kit::WriteBytes(cel + "/csomag.000", {1, 2, 3, 4, 5});
  kit::WriteBytes(W + "/p.dcf", {9, 9});
  struct Case {
    const char* nev;
    const char* fajl;
    bool serult;  // a sparse gigabyte; otherwise every read of it fails
    std::string hiba;
  };
  const Case cases[] = {
      {"company name unreadable", "ceg_neve.txt", false, "I/O error 100: Olvasási hiba."},
      {"company name damaged", "ceg_neve.txt", true, "I/O error 152: A fájl sérült"},
      {"label damaged", "program.txt", true, "I/O error 152: A fájl sérült"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    const std::string ut = cel + "/" + c.fajl;
    const std::string regi = kit::ReadText(ut);
    kit::WriteText(cel + "/ceg_neve.txt", "Másik Bt.");
    if (c.serult) {
      ASSERT_EQ(::truncate(os::ToSystemPath(ut).c_str(), int64_t{1} << 30), 0);
    }
    const auto mentes = kit::TakeSnapshot({cel}, {c.fajl});
    bool nyitva = false;
    int olvasasok = 0;
    os::SetFaultHook([&](os::Op op, const std::string& p) {
      if (op == os::Op::Open) nyitva = p == ut;
      if (op != os::Op::Read || !nyitva) return 0;
      ++olvasasok;
      return c.serult ? 0 : EIO;
    });
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    const long csucsElotte = ru.ru_maxrss;
    for (const bool mentesbe : {true, false}) {
      // The restore reads the company's name only; the label is the save's question's.
      if (!mentesbe && c.fajl != std::string("ceg_neve.txt")) continue;
      try {
        bool ok = true;
        if (mentesbe) FloppyraMasol({cel, false}, W + "/p.dcf", false, ok, kijelzo);
        else FloppyrolMasol({cel, false}, W + "/vissza.dcf", kijelzo);
        ADD_FAILURE() << "not stopped";
      } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find(c.hiba), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"" + ut + "\""), std::string::npos) << e.what();
      }
    }
    os::ClearFaults();
    ::getrusage(RUSAGE_SELF, &ru);
    EXPECT_LT(ru.ru_maxrss - csucsElotte, 4 * 1024);  // kilobytes
    EXPECT_LE(olvasasok, 2 * 17);
    EXPECT_EQ(kit::SnapshotDifference(mentes, kit::TakeSnapshot({cel}, {c.fajl})), "");
    EXPECT_FALSE(kit::Exists(W + "/vissza.dcf"));
    EXPECT_FALSE(ui::headless::WasShownContaining("Van korábbi mentés"));
    kit::WriteText(ut, regi);
    ui::headless::Reset();
  }
}

TEST_F(MentesKotetekTest, AMissingLengthFileIsAskedPrefilledWithTheFirstVolumesSize) {
  kit::WriteBytes(cel + "/csomag.000", Minta(1234));
  ui::headless::QueueCancel();
  ASSERT_TRUE(FloppyrolMasol({cel, false}, W + "/vissza.dcf", kijelzo));
  EXPECT_TRUE(ui::headless::WasShown("Kérem a file hosszát:"));
  EXPECT_TRUE(VanSor("Beolvasott hossz: 1234"));
  EXPECT_TRUE(VanSor("Fájl hossza: 1234 byte"));
  EXPECT_EQ(kit::ReadBytes(W + "/vissza.dcf"), Minta(1234));
  EXPECT_TRUE(kit::AllAnswered());
}

// A package that did not arrive whole is never joined: a missing volume, a short one, or the
// operator giving up the next medium each leave the target as it was.
TEST_F(MentesKotetekTest, AMissingOrShortVolumeJoinsNothing) {
  struct Eset {
    const char* nev;
    int32_t hossz;
    std::vector<size_t> kotetek;
    int igen;
  };
  const Eset esetek[] = {
      {"first volume missing", 100, {}, 0},
      {"second volume missing, operator gives up", 200, {100}, 1},
      {"first volume short", 200, {150}, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    for (int n = 0; n < 3; ++n) os::RemoveFile(cel + "/csomag.00" + std::to_string(n));
    kit::WriteBytes(cel + "/file_len.dta", Le4(e.hossz));
    for (size_t i = 0; i < e.kotetek.size(); ++i)
      kit::WriteBytes(cel + "/csomag.00" + std::to_string(i), Minta(e.kotetek[i]));
    for (int i = 0; i < e.igen; ++i) ui::headless::QueueYes();
    ui::headless::QueueNo();
    kit::WriteBytes(W + "/regi.dcf", {7});
    lista.clear();
    EXPECT_FALSE(FloppyrolMasol({cel, false}, W + "/regi.dcf", kijelzo));
    EXPECT_EQ(kit::ReadBytes(W + "/regi.dcf"), (Bajtok{7}));
    EXPECT_FALSE(kit::Exists(W + "/regi.dcf.be~"));
    EXPECT_TRUE(VanSor("*** A művelet megszakítva! ***"));
    while (ui::headless::PendingAnswers()) ui::YesNo("maradék");
  }
}

// Through the window: a volume cut short restores nothing, is not logged and does not reopen.
TEST_F(MentesKotetekTest, TheWindowRestoresNothingFromAShortVolume) {
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  Bajtok kotet = kit::ReadBytes(cel + "/csomag.000");
  kotet.resize(kotet.size() / 2);
  kit::WriteBytes(cel + "/csomag.000", kotet);
  Adatok(2);
  const auto elotte = kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK", "*.MEN", "CSOMAG.DCF"});

  // A folder has no further medium to ask for: the volume and the length file disagree, and that
  // is a damaged backup, told before anything is asked.
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.RBegyeb);
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    ui::headless::Click(f.BetoltesGomb);
    const auto sorok = f.Flista.Items.Lines();
    EXPECT_NE(std::find(sorok.begin(), sorok.end(), "*** A művelet megszakítva! ***"), sorok.end());
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(ui::headless::WasShownContaining("A mentés sérült, nem töltöm vissza: a kötetek együtt " +
                                               std::to_string(kotet.size()) + " byte, a file_len.dta szerint"));
  EXPECT_FALSE(ui::headless::WasShownContaining("Kérem a következő lemezt"));
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK", "*.MEN", "CSOMAG.DCF"})), "");
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(2));
  EXPECT_EQ(ujranyitas, 0);
  EXPECT_FALSE(Naplozva("Visszatöltés: "));
  EXPECT_TRUE(kit::AllAnswered());
}

// The window as the clerk uses it: save to a folder, change the data, restore twice on one day.
TEST_F(MentesKotetekTest, TheWindowSavesToAFolderAndRestoresWithASafetyPackage) {
  Adatok(1);
  kit::Drive<TMForm>([&](TMForm& f) {
    EXPECT_EQ(f.Caption, "Mentés / visszatöltés");
    // No diskette drive on a desktop: a folder of the user's is proposed, made at first use.
    EXPECT_TRUE(f.RBegyeb.Checked);
    EXPECT_FALSE(f.RBAlemez.Checked);
    EXPECT_TRUE(f.EUtvonal.Enabled);
    EXPECT_EQ(f.EUtvonal.Text, home + "/mentes");
    EXPECT_TRUE(os::DirExists(home + "/mentes"));
    ui::headless::Click(f.RBAlemez);
    EXPECT_FALSE(f.EUtvonal.Enabled);
    ui::headless::Click(f.RBegyeb);
    EXPECT_EQ(f.EUtvonal.Text, home + "/mentes");
    ui::headless::Fill(f.EUtvonal, "  " + cel + "/ ");
    f.EUtvonalExit();
    EXPECT_EQ(f.EUtvonal.Text, cel);
    ui::headless::Click(f.MentesGomb);
    EXPECT_EQ(f.Flista.Items[f.Flista.Items.Count() - 2], "A mentés megtörtént.");
    // The remembered folder left as it is: nothing to store, nothing to log.
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_EQ(kit::ReadText(HelyiCegUtvonal() + "/MENT_UTV.txt"), cel + "\r\n");
  EXPECT_TRUE(NaplozvaVagva("Sikeres mentés: " + cel));
  EXPECT_TRUE(NaplozvaVagva("Mentés mappa: " + cel));
  EXPECT_EQ(Naplobejegyzesek("Mentés mappa: "), 1);
  const Bajtok mentett = kit::ReadBytes(cel + "/csomag.000");

  for (uint8_t jel : {5, 9}) {
    Adatok(jel);
    ui::headless::QueueYes();  // Biztosan ezt szeretné?
    kit::Drive<TMForm>([&](TMForm& f) {
      EXPECT_EQ(f.EUtvonal.Text, cel);  // remembered
      ui::headless::Click(f.BetoltesGomb);
      const auto sorok = f.Flista.Items.Lines();
      EXPECT_NE(std::find(sorok.begin(), sorok.end(),
                          "A mostani adatok biztonsági mentése: " +
                              CegFajl(jel == 5 ? "2015_20150310.MEN" : "2015_20150310_2.MEN")),
                sorok.end());
      // A file of the company folder is listed there, not in the year folder.
      EXPECT_NE(std::find(sorok.begin(), sorok.end(), CegFajl("utal_bsz.dta") + " 28 byte"), sorok.end())
          << testing::PrintToString(sorok);
      ui::headless::Click(f.BezarasGomb);
    });
    // The question says whose data go and what comes in their place.
    EXPECT_TRUE(ui::headless::WasShownContaining(
        "A(z) \"Próba Kft.\" cég (könyvtára: CEG1) 2015. évi adatai, dolgozói, jogviszonyai, számfejtései és "
        "beállításai helyére a mentésben lévő adatok kerülnek. Az év mentésben nem szereplő adatfájljai (például a "
        "mentés után számfejtett hónapoké) törlődnek; régebbi programmal készült mentésnél megmaradnak. A mostani "
        "adatokról, ezekkel együtt, előbb biztonsági mentés készül a cég könyvtárába.\nA visszatöltendő mentés készült: " + MunkaDatum + " "));
    EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
    EXPECT_EQ(kit::ReadBytes(CegFajl("TARTASIKOT.DTA")), Bajtok(472, 3));
    EXPECT_EQ(kit::ReadBytes(CegFajl("utal_bsz.dta")), Bajtok(28, 6));
    EXPECT_FALSE(kit::Exists(EvFajl("utal_bsz.DTA")));
    EXPECT_EQ(kit::ReadBytes(CegCsomagUtvonal()), mentett);
  }
  EXPECT_EQ(ujranyitas, 2);
  EXPECT_TRUE(NaplozvaVagva("Visszatöltés: " + cel));
  // Two safety packages of the day, each holding the data as they were before its restore; the
  // list told which one each restore wrote.
  std::vector<std::string> men;
  for (const std::string& n : os::ListDir(CegUtvonal()))
    if (n.size() > 4 && n.substr(n.size() - 4) == ".MEN") men.push_back(n);
  std::sort(men.begin(), men.end());
  EXPECT_EQ(men, (std::vector<std::string>{"2015_20150310.MEN", "2015_20150310_2.MEN"}));
  const std::pair<const char*, uint8_t> biztonsagiak[] = {{"2015_20150310.MEN", 5}, {"2015_20150310_2.MEN", 9}};
  for (const auto& [nev, jel] : biztonsagiak) {
    SCOPED_TRACE(nev);
    const std::string ki = W + "/ki_" + std::to_string(jel);
    os::MakeDir(ki);
    ASSERT_TRUE(SzetPakol(CegFajl(nev), ki, kijelzo));
    EXPECT_EQ(kit::ReadBytes(ki + "/DOLGOZOK.DTA"), DolgozoBajtok(jel));
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// A restore onto a machine that has lost the company's files: every file the backup took (the
// year's, and the company's own beside them: garnishments, bank export settings and lists, the
// posting export) comes back byte for byte to its folder under its own name. The year folder
// then holds nothing but the year's files and what older installations leave there too.
TEST_F(MentesKotetekTest, ARestoreBringsEveryFileBackToItsOwnFolderAndName) {
  std::map<std::string, Bajtok> mentett;
  std::set<std::string> kicsomagolva;
  int n = 0;
  for (const AdatFajl* f : AdatFajlok({.szint = std::nullopt, .csakMentendo = true})) {
    if (f == &kValtozasNaploFajl) continue;  // a change left half done is finished, not packed
    for (const std::string& nev : FajlNevek(*f, AdatEv)) {
      // Two files unpacked under one name could not both find their way back.
      EXPECT_TRUE(kicsomagolva.insert(platform::UpperCase(UtolsoHaromCsere(nev, "DTA"))).second) << nev;
      const std::string ut = os::Join(SzintMappa(f->szint), nev);
      // A record file holds whole records, as every file this program writes does.
      const size_t meret = f->rekordMeret > 0 ? static_cast<size_t>(f->rekordMeret) * (1 + n % 3) : 5 + n % 11;
      mentett[ut] = Bajtok(meret, static_cast<uint8_t>(n + 1));
      kit::WriteBytes(ut, mentett[ut]);
      ++n;
    }
  }
  for (const char* nev : {"bankexpf.txt", "excelexp.txt", "bank_exp_tazon.txt", "utalasdt.dta", "utal_bsz.dta",
                          "KONTIROZ.DTA", "NYCONF.DTA", "TARTKOTBONTAS.DTA", "TKBA2015.DTA"})
    ASSERT_EQ(mentett.count(CegFajl(nev)), 1u) << nev;
  // Files of the package's own order outside the catalogue: the installation's (the operators'
  // rights, the company counter, the workstation's file) and the year's marker of its own name.
  const std::map<std::string, Bajtok> telepitesi = {
      {WFajl("CSSZ.DTA"), {0, 0, 0, 9}}, {WFajl("JLST.DTA"), Bajtok(16, 1)}, {HelyiCegUtvonal() + "/SVXFILE.DTA", {5}}};
  for (const auto& [ut, b] : telepitesi) kit::WriteBytes(ut, b);
  mentett[EvFajl("M29figyelm.dta")] = {};
  kit::WriteBytes(EvFajl("M29figyelm.dta"), {});
  Becsomagolja(kijelzo);
  bool ok = false;
  FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
  ASSERT_TRUE(ok);
  for (const auto& [ut, b] : mentett) os::RemoveFile(ut);
  os::RemoveFile(CegCsomagUtvonal());
  // A garnishment changed since comes back as the backup had it; rights granted after the backup
  // stay: they do not travel with a company.
  kit::WriteBytes(CegFajl("TARTASIKOT.DTA"), Bajtok(472, 0x55));
  kit::WriteBytes(WFajl("JLST.DTA"), Bajtok(32, 2));
  const auto cegbenVolt = os::ListDir(CegUtvonal());

  ui::headless::QueueYes();  // Biztosan ezt szeretné?
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.RBegyeb);
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    ui::headless::Click(f.BetoltesGomb);
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_EQ(ujranyitas, 1);
  for (const auto& [ut, b] : mentett) {
    EXPECT_EQ(kit::ReadBytes(ut), b) << ut;
    const auto nevek = os::ListDir(os::DirName(ut));
    EXPECT_NE(std::find(nevek.begin(), nevek.end(), os::BaseName(ut)), nevek.end()) << ut;
  }
  // Nothing lands where the program does not read it: the year holds only its own files, the
  // company folder what it held before, and the installation's files are as they are now.
  std::vector<std::string> evbenMas;
  for (const std::string& nev : os::ListDir(EvUtvonal()))
    if (!os::DirExists(EvFajl(nev)) && !Azonositas(Szint::Ev, nev) && nev != "M29figyelm.dta") evbenMas.push_back(nev);
  EXPECT_EQ(evbenMas, std::vector<std::string>{});
  std::vector<std::string> cegbenUj;
  for (const std::string& nev : os::ListDir(CegUtvonal()))
    if (std::find(cegbenVolt.begin(), cegbenVolt.end(), nev) == cegbenVolt.end() && !mentett.count(CegFajl(nev)) &&
        nev != "CSOMAG.DCF" && nev.find(".MEN") == std::string::npos)
      cegbenUj.push_back(nev);
  EXPECT_EQ(cegbenUj, std::vector<std::string>{});
  EXPECT_EQ(kit::ReadBytes(WFajl("JLST.DTA")), Bajtok(32, 2));
  EXPECT_EQ(kit::ReadBytes(WFajl("CSSZ.DTA")), telepitesi.at(WFajl("CSSZ.DTA")));
  const auto ev = os::ListDir(EvUtvonal());
  EXPECT_EQ(std::count_if(ev.begin(), ev.end(), [](const std::string& n) { return platform::UpperCase(n) == "M29FIGYELM.DTA"; }), 1);
  EXPECT_TRUE(uzenetek.empty());
  EXPECT_TRUE(kit::AllAnswered());
}

// Restoring the day's safety package (undoing a restore) brings back what it holds: the safety
// package of the data it replaces is the day's next one, beside it. The chosen file is logged.
TEST_F(MentesKotetekTest, TheMailedRestoreOfTodaysSafetyPackageUndoesARestore) {
  Adatok(4);
  EXPECT_EQ(BiztonsagiCsomagKeszitese(kijelzo), CegFajl("2015_20150310.MEN"));
  Adatok(6);
  ui::headless::QueueFile(CegFajl("2015_20150310.MEN"));
  ui::headless::QueueYes();
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.EmailbolGomb);
    ui::headless::Click(f.BezarasGomb);
  });
  const std::string ki = W + "/ki";
  os::MakeDir(ki);
  ASSERT_TRUE(SzetPakol(CegFajl("2015_20150310_2.MEN"), ki, kijelzo));
  EXPECT_EQ(kit::ReadBytes(ki + "/DOLGOZOK.DTA"), DolgozoBajtok(6));
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(4));
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTASIKOT.DTA")), Bajtok(472, 6));
  EXPECT_FALSE(kit::Exists(Utvonal(kVisszaCsomagFajl)));
  EXPECT_TRUE(Naplozva("Visszatöltés mail-ből: 2015_20150310.MEN"));
  EXPECT_TRUE(kit::AllAnswered());
}

// A chosen file with another company's name beside it: asked before anything is made or
// unpacked; "Nem" leaves the company as it was, "Igen" restores it and logs the file's name.
TEST_F(MentesKotetekTest, AChosenFileOfAnotherCompanyIsAskedAboutBeforeItIsRestored) {
  Adatok(1);
  Becsomagolja(kijelzo);
  kit::WriteBytes(cel + "/mas.dcf", kit::ReadBytes(CegCsomagUtvonal()));
  kit::WriteText(cel + "/ceg_neve.txt", "Másik Bt.");
  Adatok(2);
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  const std::string kerdes = "A mentés egy másik cég adatait tartalmazza: \nMásik Bt.\nEzt tölti vissza a(z) Próba Kft. cégbe?";

  ui::headless::QueueFile(cel + "/mas.dcf");
  ui::headless::QueueNo();
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.EmailbolGomb);
    ui::headless::Click(f.BezarasGomb);
  });
  // Restoring another company's data waits for "Igen": Enter answers "Nem", and the restore's own
  // question is not reached.
  EXPECT_TRUE(kit::AskedWithNemUnderEnter(kerdes));
  EXPECT_FALSE(ui::headless::WasShownContaining("Biztosan ezt szeretné?"));
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK"})), "");
  EXPECT_EQ(ujranyitas, 0);

  ui::headless::QueueFile(cel + "/mas.dcf");
  ui::headless::QueueYes();
  ui::headless::QueueYes();  // Biztosan ezt szeretné?
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.EmailbolGomb);
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTASIKOT.DTA")), Bajtok(472, 3));
  EXPECT_TRUE(Naplozva("Visszatöltés mail-ből: mas.dcf"));
  EXPECT_EQ(ujranyitas, 1);
  EXPECT_TRUE(kit::AllAnswered());
}

// Another company's backup in a folder is asked about before anything is made: "Nem" leaves no
// safety package and no joined package behind.
TEST_F(MentesKotetekTest, AFolderBackupOfAnotherCompanyIsAskedAboutBeforeTheSafetyPackage) {
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  kit::WriteText(cel + "/ceg_neve.txt", "Másik Bt.");
  Adatok(2);
  const auto elotte = kit::TakeSnapshot({W}, {"SALVIX.LCK"});
  ui::headless::QueueNo();  // not the other company's data
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.RBegyeb);
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    ui::headless::Click(f.BetoltesGomb);
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AskedWithNemUnderEnter(
      "A mentés egy másik cég adatait tartalmazza: \nMásik Bt.\nEzt tölti vissza a(z) Próba Kft. cégbe?"));
  EXPECT_FALSE(ui::headless::WasShownContaining("Biztosan ezt szeretné?"));
  // The folder typed is remembered for next time: a write of the field's leave with its own log
  // line, before the restore is asked about; the refused restore adds nothing to the log.
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({W}, {"SALVIX.LCK", "HN*"})), "");
  EXPECT_EQ(Naplobejegyzesek("Mentés mappa: "), 1);
  EXPECT_TRUE(NaplozvaVagva("Mentés mappa: " + cel));
  EXPECT_FALSE(Naplozva("Visszatöltés"));
  EXPECT_EQ(ujranyitas, 0);
  EXPECT_TRUE(kit::AllAnswered());
}

// The restore (safety package, join, unpack into the year and the company folder) fails at every
// write, flush and rename in turn: the company's files are then as before or as after.
TEST_F(MentesKotetekTest, RestoreFromAFolderFaultSweep) {
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  Adatok(2);
  kit::WriteBytes(EvFajl("BERJ02.DTA"), Bajtok(672, 3));
  os::RemoveFile(CegFajl("utal_bsz.dta"));  // the restore makes it anew in the company folder
  // The packages are no data of the company: the safety package stays whatever happens after it.
  kit::FaultSweep s{"restore from a folder",
                    {CegUtvonal()},
                    {"SALVIX.LCK", "*.MEN", "CSOMAG.DCF", "rendinfo.txt"},
                    [this] {
                      ExclusiveLock zar(CegUtvonal());
                      BiztonsagiCsomagKeszitese(kijelzo);
                      if (FloppyrolMasol({cel, false}, CegCsomagUtvonal(), kijelzo))
                        CsomagVisszatoltese(CegCsomagUtvonal(), kijelzo);
                    },
                    // February's file, made after the backup, goes with the restore's set; a
                    // removal that failed after it is finished by the next opening.
                    [] { FelbehagyottMunkakRendezese(); },
                    [this] { KesobbiBiztonsagiCsomagokTorlese(); }};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_GT(r.cases, 10);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

// The same restore killed at moments spread over the whole run (the safety package, the join, the
// unpacking): once the company is opened again, its files are as before or as after, and nothing
// of the run (no work file, no old version kept aside, no record of the set) is left anywhere
// under the working or the program folder.
TEST_F(MentesKotetekTest, RestoreFromAFolderKilledAtAnyMomentIsWholeOrUndoneAtTheNextOpening) {
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  Adatok(2);
  kit::WriteBytes(EvFajl("BERJ02.DTA"), Bajtok(672, 3));
  os::RemoveFile(CegFajl("utal_bsz.dta"));
  kit::FaultSweep s{"restore from a folder",
                    {W, P},
                    {"SALVIX.LCK", "*.MEN", "CSOMAG.DCF", "rendinfo.txt"},
                    [this] {
                      ExclusiveLock zar(CegUtvonal());
                      BiztonsagiCsomagKeszitese(kijelzo);
                      if (FloppyrolMasol({cel, false}, CegCsomagUtvonal(), kijelzo))
                        CsomagVisszatoltese(CegCsomagUtvonal(), kijelzo);
                    },
                    [] {
                      ProgramMappaRendezese();
                      FelbehagyottMunkakRendezese();
                    },
                    [this] { KesobbiBiztonsagiCsomagokTorlese(); }};
  const kit::SweepResult r = kit::RunKillSweep(s, {.moments = 30});
  EXPECT_GE(r.cases, 20);
  EXPECT_EQ(r.consistent, r.cases);
}

// The window's restore from a folder killed at moments spread over it (the join, the safety
// package, the unpacking, the removals, the joined package kept as the last backup): once the
// company is opened again nothing of the run is left in the working or the program folder, the
// joined package included, and the company is as before or as after.
TEST_F(MentesKotetekTest, TheWindowsRestoreKilledLeavesNothingAfterTheNextOpening) {
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  Adatok(2);
  kit::WriteBytes(EvFajl("BERJ02.DTA"), Bajtok(672, 3));
  kit::FaultSweep s{"restore from a folder through the window",
                    {W, P},
                    // The last backup, the safety packages, the log and the folder remembered are
                    // no data of the company.
                    {"SALVIX.LCK", "*.MEN", "CSOMAG.DCF", "rendinfo.txt", "HN*", "MENT_UTV.txt"},
                    [this] {
                      ui::headless::QueueYes();  // Biztosan ezt szeretné?
                      kit::Drive<TMForm>([this](TMForm& f) {
                        ui::headless::Click(f.RBegyeb);
                        ui::headless::Fill(f.EUtvonal, cel);
                        f.EUtvonalExit();
                        ui::headless::Click(f.BetoltesGomb);
                        ui::headless::Click(f.BezarasGomb);
                      });
                    },
                    [] {
                      ProgramMappaRendezese();
                      FelbehagyottMunkakRendezese();
                    },
                    [this] {
                      ui::headless::Reset();
                      KesobbiBiztonsagiCsomagokTorlese();
                    }};
  const kit::SweepResult r = kit::RunKillSweep(s, {.moments = 30});
  EXPECT_GE(r.cases, 20);
  EXPECT_EQ(r.consistent, r.cases);
}

// The package is built anew and mailed; the log says to whom only when the mail program took it.
// The mail carries a copy of the package this run made, "csomag.dcf" in a folder of its own: the
// mail program reads it when it sends, by which time a colleague's backup may hold CSOMAG.DCF.
TEST_F(MentesKotetekTest, MailingThePackageLogsOnlyAMailHandedOver) {
  Adatok(1);
  for (int kilep : {0, 3}) {
    SCOPED_TRACE(kilep);
    std::string melleklet;
    platform::LevelFuttato() = [kilep, &melleklet](const std::vector<std::string>& argv) {
      for (size_t i = 0; i + 1 < argv.size(); ++i)
        if (argv[i] == "--attach") melleklet = argv[i + 1];
      platform::ProcessResult r;
      r.started = true;
      r.exitCode = kilep;
      return r;
    };
    os::RemoveFile(CegCsomagUtvonal());
    ui::headless::OnShow<TMailKuldoForm>([](TMailKuldoForm& m) {
      EXPECT_EQ(m.mit, 2);
      ui::headless::Fill(m.Eemailcim, "konyvelo@iroda.hu");
      ui::headless::Click(m.KuldesGomb);
      ui::headless::Click(m.MegseGomb);
    });
    std::vector<std::string> sorok;
    kit::Drive<TMForm>([&](TMForm& f) {
      ui::headless::Click(f.MailbeGomb);
      for (int i = 0; i < f.Flista.Items.Count(); ++i) sorok.push_back(f.Flista.Items[i]);
      ui::headless::Click(f.BezarasGomb);
    });
    EXPECT_TRUE(kit::Exists(CegCsomagUtvonal()));
    ASSERT_FALSE(melleklet.empty());
    EXPECT_EQ(std::filesystem::path(melleklet).filename(), "csomag.dcf");
    EXPECT_NE(melleklet, os::ToSystemPath(CegCsomagUtvonal()));
    const std::vector<uint8_t> csomag = kit::ReadBytes(CegCsomagUtvonal());
    EXPECT_EQ(kit::ReadBytes(platform::Utf8ToCp1250(melleklet)), csomag);
    kit::WriteText(CegCsomagUtvonal(), "egy kolléga későbbi mentése");
    EXPECT_EQ(kit::ReadBytes(platform::Utf8ToCp1250(melleklet)), csomag) << "the mail's package stays this run's";
    const bool atadva = kilep == 0;
    EXPECT_EQ(std::count(sorok.begin(), sorok.end(), "Az adatok mentve a kimenő levelek közé"), atadva ? 1 : 0);
    EXPECT_EQ(std::count(sorok.begin(), sorok.end(), "*** A küldés nem volt sikeres! ***"), atadva ? 0 : 1);
    EXPECT_EQ(Naplobejegyzesek("Mentés mail-ben küldése: konyvelo@iroda.hu"), 1);  // the first run's only
  }
  platform::LevelFuttato() = nullptr;
}

// Every system call of a package made for a mail failed in turn: a run told done leaves the
// company's package and the mail's copy, byte for byte one package; a run that failed leaves the
// last backup as it was and no copy, nor a folder of one.
TEST_F(MentesKotetekTest, APackageForAMailFaultSweep) {
  Adatok(1);
  const auto masolatMappak = SajatMasolatMappak;
  int esetek = 0;
  for (os::Op op : {os::Op::Open, os::Op::Create, os::Op::Read, os::Op::Write, os::Op::Close, os::Op::Stat,
                    os::Op::MakeDir, os::Op::Rename, os::Op::Sync, os::Op::Remove}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(op) << " #" << n);
      const std::vector<std::string> elotteMappak = masolatMappak();
      const std::vector<uint8_t> elotte = kit::Exists(CegCsomagUtvonal()) ? kit::ReadBytes(CegCsomagUtvonal()) : std::vector<uint8_t>{};
      int hivasok = 0;
      os::SetFaultHook([&](os::Op o, const std::string&) { return o == op && ++hivasok == n ? EIO : 0; });
      std::string masolat;
      bool hiba = false;
      try {
        Becsomagolja(kijelzo, true, &masolat);
      } catch (...) {
        hiba = true;
      }
      os::ClearFaults();
      if (hivasok < n) break;
      ++esetek;
      if (hiba) {
        EXPECT_EQ(kit::Exists(CegCsomagUtvonal()) ? kit::ReadBytes(CegCsomagUtvonal()) : std::vector<uint8_t>{}, elotte);
        EXPECT_EQ(masolatMappak(), elotteMappak);
      } else {
        ASSERT_FALSE(masolat.empty());
        EXPECT_EQ(kit::ReadBytes(masolat), kit::ReadBytes(CegCsomagUtvonal()));
      }
      ui::headless::Reset();
    }
  }
  EXPECT_GT(esetek, 20);
}

// The window's save to a folder takes the package this run made: a colleague's backup (another
// year's) renamed in as CSOMAG.DCF between the packing and the copy goes nowhere, and the copy the
// save read is gone once it is made.
TEST_F(MentesKotetekTest, TheWindowsSaveToAFolderTakesThePackageThisRunMade) {
  Adatok(1);
  const Bajtok kollegae = Minta(4321);
  const std::string csomagUt = os::ToSystemPath(CegCsomagUtvonal());
  Bajtok sajat;
  std::vector<std::string> sorok;
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    // The save's first look at its folder comes once the package is made: the colleague's
    // package takes the name then.
    os::SetFaultHook([&](os::Op, const std::string& ut) {
      if (sajat.empty() && ut.rfind(cel, 0) == 0) {
        sajat = RendszerBajtok(csomagUt);
        KollegaCsomagja(csomagUt, kollegae);
      }
      return 0;
    });
    ui::headless::Click(f.MentesGomb);
    os::ClearFaults();
    sorok = f.Flista.Items.Lines();
    ui::headless::Click(f.BezarasGomb);
  });
  ASSERT_GT(sajat.size(), 1000u);
  EXPECT_NE(std::find(sorok.begin(), sorok.end(), "A mentés megtörtént."), sorok.end());
  EXPECT_EQ(kit::ReadBytes(cel + "/csomag.000"), sajat);
  EXPECT_EQ(kit::ReadBytes(cel + "/file_len.dta"), Le4(static_cast<int32_t>(sajat.size())));
  EXPECT_EQ(kit::ReadText(cel + "/ceg_neve.txt"), "Próba Kft.");
  EXPECT_EQ(kit::ReadBytes(CegCsomagUtvonal()), kollegae) << "the colleague's package is left as it is";
  EXPECT_TRUE(SajatMasolatMappak().empty());
}

// Every system call of the window's save to a folder failed in turn, over a folder holding an
// earlier backup: a save told made leaves in the folder the package the company's name holds, byte
// for byte; one that failed leaves the folder's earlier backup as it was. Neither leaves the copy
// the save read, nor its folder, unless that removal itself was the call that failed (the next run
// clears it then).
TEST_F(MentesKotetekTest, TheWindowsSaveToAFolderFaultSweep) {
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  Adatok(2);
  int esetek = 0, keszek = 0;
  for (os::Op op : {os::Op::Open, os::Op::Create, os::Op::Read, os::Op::Write, os::Op::Close, os::Op::Stat,
                    os::Op::MakeDir, os::Op::Rename, os::Op::Sync, os::Op::Remove}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(op) << " #" << n);
      const auto elotte = kit::TakeSnapshot({cel});
      int hivasok = 0;
      std::string hibasUt;
      std::vector<std::string> sorok;
      kit::Drive<TMForm>([&](TMForm& f) {
        ui::headless::Fill(f.EUtvonal, cel);
        f.EUtvonalExit();
        ui::headless::QueueYes();  // Van korábbi mentés a lemezen ... Felülírhatom?
        os::SetFaultHook([&](os::Op o, const std::string& ut) {
          if (o != op || ++hivasok != n) return 0;
          hibasUt = ut;
          return EIO;
        });
        try {
          ui::headless::Click(f.MentesGomb);
        } catch (...) {
        }
        os::ClearFaults();
        sorok = f.Flista.Items.Lines();
        ui::headless::Click(f.BezarasGomb);
      });
      if (hivasok < n) break;
      ++esetek;
      if (std::find(sorok.begin(), sorok.end(), "A mentés megtörtént.") != sorok.end()) {
        ++keszek;
        EXPECT_EQ(kit::ReadBytes(cel + "/csomag.000"), kit::ReadBytes(CegCsomagUtvonal()));
        EXPECT_EQ(kit::ReadBytes(cel + "/file_len.dta"), Le4(static_cast<int32_t>(kit::ReadBytes(CegCsomagUtvonal()).size())));
      } else {
        EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({cel})), "");
      }
      if (!(op == os::Op::Remove && hibasUt.find("levelcsomag") != std::string::npos)) {
        EXPECT_EQ(SajatMasolatMappak(), std::vector<std::string>{});
      }
      for (const std::string& m : SajatMasolatMappak())
        std::filesystem::remove_all(os::ToSystemPath(os::Join(HelyiCegUtvonal(), m)));
      ui::headless::Reset();
    }
  }
  EXPECT_GT(esetek, 20);
  EXPECT_GT(keszek, 0);
}

// A medium's failures are told as the drive's were: write-protected, no such drive, or the code.
TEST_F(MentesKotetekTest, AMediumThatCannotBeWrittenIsToldByItsErrorNumber) {
  struct Eset {
    const char* nev;
    const char* fajl;
    int err;
    std::string uzenet;
  };
  const Eset esetek[] = {
      {"label on a read-only medium", "program.txt", EROFS, "A lemez írásvédett"},
      {"label on a medium not mounted", "program.txt", ENODEV, "Ismeretlen meghajtó"},
      {"label with another failure", "program.txt", EIO,
       "Nem tudom írni a program azonosítót! Hibakód: " + std::to_string(IoCodeFromErrno(EIO))},
      {"length file, medium write-protected", "file_len.dta", EROFS, "A lemez írásvédett"},
      {"length file, no medium in the drive", "file_len.dta", EIO, "Tegyen be egy lemezt"},
  };
  kit::WriteBytes(W + "/p.dcf", {1, 2, 3});
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    uzenetek.clear();
    const std::string fajl = e.fajl;
    const int err = e.err;
    os::SetFaultHook([fajl, err](os::Op op, const std::string& ut) {
      return op == os::Op::Create && os::BaseName(ut) == fajl ? err : 0;
    });
    if (fajl == "file_len.dta") ui::headless::QueueNo();  // Megpróbáljam újra?
    bool ok = true;
    FloppyraMasol({cel, true}, W + "/p.dcf", false, ok, kijelzo);
    os::ClearFaults();
    EXPECT_FALSE(ok);
    EXPECT_EQ(uzenetek, std::vector<std::string>{e.uzenet});
    EXPECT_FALSE(kit::Exists(cel + "/csomag.000"));
    os::RemoveFile(cel + "/program.txt");
  }
  // A medium not mounted: its folder is not made.
  uzenetek.clear();
  bool ok = true;
  FloppyraMasol({root + "/nincs_lemez", true}, W + "/p.dcf", false, ok, kijelzo);
  EXPECT_FALSE(ok);
  EXPECT_EQ(uzenetek, std::vector<std::string>{"Ismeretlen meghajtó"});
  EXPECT_FALSE(kit::Exists(root + "/nincs_lemez"));
  EXPECT_TRUE(kit::AllAnswered());
}

// A medium that fills up in the middle of a block closes its volume there; the next medium goes
// on from the first byte not written, and the volumes join back into the same package.
TEST_F(MentesKotetekTest, AFullMediumContinuesOnTheNextFromTheFirstByteNotWritten) {
  const std::string sn = W + "/p.dcf";
  kit::WriteBytes(sn, Minta(200000));
  // writes: program.txt, file_len.dta, ceg_neve.txt, then the blocks; the second block is cut
  os::CutNthCall(os::Op::Write, 5, 1000, ENOSPC);
  ui::headless::QueueYes();
  bool ok = false;
  FloppyraMasol({cel, true}, sn, false, ok, kijelzo);
  os::ClearFaults();
  ASSERT_TRUE(ok);
  EXPECT_EQ(kit::FileLength(cel + "/csomag.000"), 65000);
  EXPECT_EQ(kit::FileLength(cel + "/csomag.001"), 135000);
  EXPECT_TRUE(VanSor(cel + "/csomag.001 kiírva: 135000 byte (65000 pozíciótól)"));
  ui::headless::QueueYes();
  ASSERT_TRUE(FloppyrolMasol({cel, true}, W + "/vissza.dcf", kijelzo));
  EXPECT_EQ(kit::ReadBytes(W + "/vissza.dcf"), Minta(200000));
  EXPECT_TRUE(kit::AllAnswered());
}

// The window's restore of a chosen package, here the day's own safety package, failing at every
// call in turn: the company, and the package chosen, are as before or as after.
TEST_F(MentesKotetekTest, MailedRestoreFaultSweep) {
  Adatok(4);
  BiztonsagiCsomagKeszitese(kijelzo);
  Adatok(6);
  kit::FaultSweep s{"restore of a chosen package",
                    {CegUtvonal()},
                    // The day's next safety package is made first and kept however the restore
                    // ends; the package chosen is compared.
                    {"SALVIX.LCK", "rendinfo.txt", "2015_20150310_*"},
                    [this] {
                      ui::headless::QueueFile(CegFajl("2015_20150310.MEN"));
                      ui::headless::QueueYes();
                      kit::Drive<TMForm>([](TMForm& f) {
                        ui::headless::Click(f.EmailbolGomb);
                        ui::headless::Click(f.BezarasGomb);
                      });
                    },
                    {},
                    [this] {
                      ui::headless::Reset();
                      KesobbiBiztonsagiCsomagokTorlese();
                    }};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  // Killed, the safety package of the company as it stood is made before anything is restored
  // and stays, as after a clean run. The package chosen here is that very safety package, so a
  // run killed after it was made again restores the company as it stood: no retry is compared.
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }, .notCompared = {"*.MEN"}, .retry = false});
  EXPECT_GT(r.cases, 10);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

// The save to a folder over an earlier backup fails at every call in turn (writes, reads, looks,
// flushes, renames), and is killed at moments spread over it: once the folder is looked at again
// (as the next save or restore does first), it holds the earlier backup or the new one whole, and
// joining it gives that package back byte for byte.
TEST_F(MentesKotetekTest, AFailedOrKilledSaveToAFolderLeavesTheEarlierBackupWhole) {
  Adatok(1);
  Becsomagolja(kijelzo);
  const Bajtok regi = kit::ReadBytes(CegCsomagUtvonal());
  kijelzo.kerdes = [](const std::string&) { return true; };
  bool ok = false;
  FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
  ASSERT_TRUE(ok);
  Adatok(2);
  kit::WriteBytes(EvFajl("BERD03.DTA"), Minta(150000));  // the package takes more than one block
  Becsomagolja(kijelzo);
  const Bajtok uj = kit::ReadBytes(CegCsomagUtvonal());
  ASSERT_GT(uj.size(), kCsomagBlokk);
  // What the next save or restore does first; then the folder must join into one whole package.
  const auto rendezes = [this, regi, uj] {
    KotetHely hely{cel, false};
    FuggoKeszletBefejezese(cel);
    CsomagKijelzo csendes;
    csendes.kerdes = [](const std::string&) { return false; };
    const std::string ki = W + "/probe.dcf";
    EXPECT_TRUE(FloppyrolMasol(hely, ki, csendes));
    const Bajtok b = kit::ReadBytes(ki);
    EXPECT_TRUE(b == regi || b == uj) << b.size();
    os::RemoveFile(ki);
  };
  kit::FaultSweep s{"save to a folder over an earlier backup",
                    {cel},
                    {},
                    [this] {
                      bool ok = false;
                      FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
                    },
                    rendezes,
                    [this] { uzenetek.clear(); }};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_GT(r.cases, 20);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
  // A failure is told as what it was, never as a full medium asking for the next one.
  EXPECT_FALSE(ui::headless::WasShownContaining("Kérem a következő lemezt"));
  const kit::SweepResult k = kit::RunKillSweep(s, {.moments = 60, .opening = [this] { FuggoKeszletBefejezese(cel); }});
  EXPECT_GE(k.cases, 20);
  EXPECT_EQ(k.consistent, k.cases);
  for (const auto& f : k.faults) ADD_FAILURE() << f;
}

// A write that fails on the first volume: in a folder, the save stops with the error's own text
// and the earlier backup stays; on a medium, the failure is an error too, and only a full medium
// asks for the next one.
TEST_F(MentesKotetekTest, AWriteErrorIsAnErrorNeverAFullMedium) {
  Adatok(1);
  Becsomagolja(kijelzo);
  bool ok = false;
  kijelzo.kerdes = [](const std::string&) { return true; };
  FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
  ASSERT_TRUE(ok);
  const auto elotte = kit::TakeSnapshot({cel});
  Adatok(2);
  Becsomagolja(kijelzo);
  std::vector<std::string> kerdesek;
  kijelzo.kerdes = [&](const std::string& q) {
    kerdesek.push_back(q);
    return true;
  };
  for (int err : {EIO, ENOSPC}) {
    SCOPED_TRACE(err);
    uzenetek.clear();
    kerdesek.clear();
    // the label files' writes come first; the volume's first block is the fourth write
    os::FailNthCall(os::Op::Write, 4, err);
    FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
    os::ClearFaults();
    EXPECT_FALSE(ok);
    ASSERT_EQ(uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek[0].rfind("A mentés nem sikerült, a mappában a korábbi mentés maradt.\nI/O error ", 0), 0u)
        << uzenetek[0];
    EXPECT_NE(uzenetek[0].find("Az írás nem sikerült."), std::string::npos) << uzenetek[0];
    EXPECT_EQ(kerdesek.size(), 1u);  // only whether the earlier backup may go
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({cel})), "");
  }
  const std::string lemez = root + "/LEMEZ";
  os::MakeDir(lemez);
  kerdesek.clear();
  // program.txt, file_len.dta, ceg_neve.txt, then the volume's first block
  os::FailNthCall(os::Op::Write, 4, EIO);
  EXPECT_THROW(FloppyraMasol({lemez, true}, CegCsomagUtvonal(), false, ok, kijelzo), IoError);
  os::ClearFaults();
  EXPECT_TRUE(kerdesek.empty());
}

// The flush of the backup folder fails once the new backup is in: the clerk is told that the
// folder holds the new backup (not that the earlier one stayed) and that the disk did not confirm
// it; the folder joins into the new package.
TEST_F(MentesKotetekTest, AFlushFailingAfterTheNewBackupIsInTellsTheNewBackup) {
  kijelzo.kerdes = [](const std::string&) { return true; };
  const std::string masik = root + "/MENTES2";
  os::MakeDir(masik);
  Adatok(1);
  Becsomagolja(kijelzo);
  bool ok = false;
  for (const std::string& m : {cel, masik}) {
    FloppyraMasol({m, false}, CegCsomagUtvonal(), false, ok, kijelzo);
    ASSERT_TRUE(ok);
  }
  Adatok(2);
  Becsomagolja(kijelzo);
  const Bajtok uj = kit::ReadBytes(CegCsomagUtvonal());
  // The same save into a twin folder shows which flush is the save's last.
  int flushok = 0;
  os::SetFaultHook([&](os::Op op, const std::string&) {
    flushok += op == os::Op::Sync;
    return 0;
  });
  FloppyraMasol({masik, false}, CegCsomagUtvonal(), false, ok, kijelzo);
  os::ClearFaults();
  ASSERT_GT(flushok, 1);
  uzenetek.clear();
  lista.clear();
  os::FailNthCall(os::Op::Sync, flushok, EIO);
  FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
  os::ClearFaults();
  EXPECT_TRUE(ok);
  ASSERT_EQ(uzenetek.size(), 1u);
  EXPECT_EQ(uzenetek[0].rfind("Az új mentés a mappában van, de a mappa lemezre írását a rendszer nem erősítette meg", 0), 0u)
      << uzenetek[0];
  EXPECT_EQ(uzenetek[0].find("korábbi mentés maradt"), std::string::npos);
  EXPECT_TRUE(VanSor(cel + "/csomag.000 kiírva: " + std::to_string(uj.size()) + " byte (0 pozíciótól)"));
  ASSERT_TRUE(FloppyrolMasol({cel, false}, W + "/vissza.dcf", kijelzo));
  EXPECT_EQ(kit::ReadBytes(W + "/vissza.dcf"), uj);
}

// Where each entry of a package ends (all small here: three-byte sizes).
std::vector<size_t> BejegyzesVegek(const Bajtok& cs) {
  std::vector<size_t> vegek;
  for (size_t p = 0; p < cs.size();) {
    const size_t n = cs[p];
    p += 8 + n + ((size_t{cs[p + 4 + n]} << 16) | (size_t{cs[p + 5 + n]} << 8) | cs[p + 6 + n]);
    vegek.push_back(p);
  }
  return vegek;
}

// The package without its entry `i`.
Bajtok BejegyzesNelkul(const Bajtok& cs, size_t i) {
  const std::vector<size_t> v = BejegyzesVegek(cs);
  Bajtok ki(cs.begin(), cs.begin() + static_cast<long>(i ? v[i - 1] : 0));
  ki.insert(ki.end(), cs.begin() + static_cast<long>(v[i]), cs.end());
  return ki;
}

// The index of the entry whose stored name ends in `veg`.
size_t BejegyzesSzama(const Bajtok& cs, const std::string& veg) {
  const std::vector<size_t> v = BejegyzesVegek(cs);
  for (size_t i = 0; i < v.size(); ++i) {
    const size_t p = i ? v[i - 1] : 0;
    const std::string nev(cs.begin() + static_cast<long>(p) + 1, cs.begin() + static_cast<long>(p + 1 + cs[p]));
    if (nev.size() >= veg.size() && nev.compare(nev.size() - veg.size(), veg.size(), veg) == 0) return i;
  }
  ADD_FAILURE() << veg << " is not in the package";
  return 0;
}

// The package with the character of entry `i`'s stored name `vegetol` places before its last (0: the
// last) made `mire`.
Bajtok NevBajt(Bajtok cs, size_t i, size_t vegetol, char mire) {
  const size_t p = i ? BejegyzesVegek(cs)[i - 1] : 0;
  cs[p + cs[p] - vegetol] = static_cast<uint8_t>(mire);
  return cs;
}

// A path as a package stores it: with the backslashes older installations cut it at.
std::string TaroltForma(std::string ut) {
  std::replace(ut.begin(), ut.end(), '/', '\\');
  return ut;
}

class VisszatoltesUtjaTest : public MentesKotetekTest {
 protected:
  // The package as the clerk brings it: a backup folder holding it whole as its only volume,
  // restored through "Visszatöltés" (`ablak`) or that volume chosen through "Visszatöltés
  // E-mail-ből". The package is checked before anything is asked: the answers to the questions
  // before "Biztosan ezt szeretné?" are the caller's to queue, and `biztosan` answers it "Igen" (a
  // package refused never asks it).
  std::vector<std::string> Visszatoltes(bool ablak, const Bajtok& csomag, const std::function<void()>& valaszok = {},
                                        bool biztosan = true) {
    const std::string mappa = root + "/HOZOTT";
    os::MakeDir(mappa);
    kit::WriteBytes(mappa + "/csomag.000", csomag);
    kit::WriteBytes(mappa + "/file_len.dta", Le4(static_cast<int32_t>(csomag.size())));
    kit::WriteText(mappa + "/ceg_neve.txt", PELTArek.nev);
    if (!ablak) ui::headless::QueueFile(mappa + "/csomag.000");
    if (valaszok) valaszok();
    if (biztosan) ui::headless::QueueYes();  // Biztosan ezt szeretné?
    std::vector<std::string> sorok;
    kit::Drive<TMForm>([&](TMForm& f) {
      if (ablak) {
        ui::headless::Click(f.RBegyeb);
        ui::headless::Fill(f.EUtvonal, mappa);
        f.EUtvonalExit();
        ui::headless::Click(f.BetoltesGomb);
      } else {
        ui::headless::Click(f.EmailbolGomb);
      }
      sorok = f.Flista.Items.Lines();
      ui::headless::Click(f.BezarasGomb);
    });
    return sorok;
  }
  // The safety packages in the company folder.
  std::vector<std::string> BiztonsagiCsomagok() const {
    std::vector<std::string> v;
    for (const std::string& n : os::ListDir(CegUtvonal()))
      if (n.size() > 4 && n.compare(n.size() - 4, 4, ".MEN") == 0) v.push_back(n);
    return v;
  }
  // The company's data as a restore must leave them when it changes nothing: the safety packages,
  // the usage log and the folder remembered by the window are no data of the company.
  kit::FolderSnapshot Ceg() const {
    return kit::TakeSnapshot({W, P}, {"SALVIX.LCK", "*.MEN", "rendinfo.txt", "HN*", "MENT_UTV.txt"});
  }
  // The backup (a whole package of this program) and the company moved on since: every entry
  // of the package is a file of the company now, with other bytes, and the company holds files
  // the backup did not (a month with data, months still empty).
  Bajtok MentesEsUtana() {
    Adatok(1);
    kit::WriteBytes(EvFajl("JOGVMUNK.DTA"), Bajtok(280, 7));
    kit::WriteBytes(EvFajl("BERJ02.DTA"), Bajtok(672, 2));
    kit::WriteBytes(EvFajl("BERD02.DTA"), Minta(3200));
    Becsomagolja(kijelzo);
    const Bajtok jo = kit::ReadBytes(CegCsomagUtvonal());
    Adatok(3);
    kit::WriteBytes(EvFajl("JOGVMUNK.DTA"), Bajtok(280, 8));
    kit::WriteBytes(EvFajl("BERJ03.DTA"), Bajtok(672, 9));
    for (int ho = 4; ho <= 12; ++ho) kit::WriteBytes(EvFajl("BERD" + std::string(ho < 10 ? "0" : "") + std::to_string(ho) + ".DTA"), {});
    return jo;
  }
};

// A package that is not whole is refused before anything is replaced, through the window and
// the mail path alike: read whole and checked against its first entry (how many entries follow,
// and a check of their names), it must hold every entry whole, under names the company's files
// have. The company stays byte for byte as it was, no safety package is made, nothing is logged
// and it is not opened again; the message says the backup is damaged and why.
TEST_F(VisszatoltesUtjaTest, APackageThatIsNotWholeIsRefusedAndTheCompanyStaysAsItWas) {
  const Bajtok jo = MentesEsUtana();
  const size_t db = BejegyzesVegek(jo).size();
  ASSERT_EQ(db, 12u);
  const size_t jogvmunk = BejegyzesSzama(jo, "JOGVMUNK.DCF"), berj02 = BejegyzesSzama(jo, "BERJ02.DCF");
  // The package with its first entry's digests made `mas` of what they are, the entry whole
  // otherwise (its size and check byte agree with the new text).
  const auto kivonatokkal = [&](const std::function<std::string(std::string)>& mas) {
    const std::string ut = root + "/tartalom.dcf";
    kit::WriteBytes(ut, jo);
    const std::string nev(jo.begin() + 1, jo.begin() + 1 + jo[0]);
    const std::string uj = CsomagBejegyzes(nev, mas(CsomagBejegyzesAdata(ut, 0)));
    Bajtok b(uj.begin(), uj.end());
    b.insert(b.end(), jo.begin() + static_cast<long>(BejegyzesVegek(jo)[0]), jo.end());
    return b;
  };
  constexpr size_t kKivonatSor = 81;  // 16 groups of 4 digits, blanks between, CR LF
  // The last entry is a run of 28 equal bytes: its count's high byte now says 284.
  Bajtok egyBajt = jo;
  egyBajt.back() ^= 0x01;
  const auto vagva = [&](size_t bejegyzes) { return Bajtok(jo.begin(), jo.begin() + static_cast<long>(BejegyzesVegek(jo)[bejegyzes - 1])); };
  struct Eset {
    const char* nev;
    Bajtok csomag;
    std::string miert;
  };
  const Eset esetek[] = {
      {"an empty package", {}, "a csomag üres (0 byte)"},
      {"cut at an entry boundary (after entry 7 of 12)", vagva(7),
       "a tartalomjegyzéke szerint 11 fájl van benne, valójában 6 (csonka)"},
      {"its first entry only", vagva(1), "a tartalomjegyzéke szerint 11 fájl van benne, valójában 0 (csonka)"},
      {"one catalogue file taken out (JOGVMUNK)", BejegyzesNelkul(jo, jogvmunk),
       "a tartalomjegyzéke szerint 11 fájl van benne, valójában 10 (csonka)"},
      {"one byte changed in a stored name (JOGVMUNK.DCF -> JOGVMUNX.DCF)", NevBajt(jo, jogvmunk, 4, 'X'),
       "ismeretlen nevű fájl van benne: \"" + TaroltForma(EvFajl("JOGVMUNX.DCF")) + "\""},
      {"one byte changed into another file's name (BERJ02 -> BERJ05)", NevBajt(jo, berj02, 4, '5'),
       "a fájlnevei nem egyeznek a tartalomjegyzékével"},
      {"one byte changed in the first entry's count", NevBajt(jo, 0, 16, '9'),
       "a tartalomjegyzéke szerint 9011 fájl van benne"},
      {"one byte changed in the first entry's check", NevBajt(jo, 0, 4, 'G'),
       "ismeretlen nevű fájl van benne: \"" + TaroltForma(P + "/TARTALOM_0011_")},
      {"the first entry moved behind another", [&] {
         Bajtok b = BejegyzesNelkul(jo, 0);
         b.insert(b.end(), jo.begin(), jo.begin() + static_cast<long>(BejegyzesVegek(jo)[0]));
         return b;
       }(), "a tartalomjegyzéke nem az első bejegyzése"},
      {"cut inside an entry", Bajtok(jo.begin(), jo.end() - 3), "egy bejegyzés közepén véget ér"},
      {"one byte more than its entries", [&] {
         Bajtok b = jo;
         b.push_back(0);
         return b;
       }(), "a csomag utolsó teljes bejegyzése után még 1 byte van, ami nem egész bejegyzés (" + std::to_string(jo.size() + 1) + " byte)"},
      {"a byte changed in an entry's data", egyBajt, "bejegyzés adatai nem egyeznek"},
      // Entries past a table cut short would come back unchecked.
      {"the digest table one line short",
       kivonatokkal([&](std::string t) { return t.substr(0, t.size() - kKivonatSor); }),
       "a tartalomjegyzékében az ellenőrző kivonatok sérültek"},
      // Damage the first entry cannot tell from an entry's own: both are named.
      {"a digit of the first entry's digests changed",
       kivonatokkal([&](std::string t) {
         char& c = t[std::string("SHA-256\r\n").size() + kKivonatSor];  // the second entry's first digit
         c = c == '0' ? '1' : '0';
         return t;
       }),
       "nem egyeznek a tartalomjegyzékben tárolt kivonatukkal: a bejegyzés vagy a tartalomjegyzék sérült"},
      // Refused before the clerk is asked about what it lacks (JOGVMUNK): no question is answered.
      {"an older installation's package lacking a file, a byte changed in an entry's data",
       BejegyzesNelkul(BejegyzesNelkul(egyBajt, jogvmunk), 0), "bejegyzés adatai nem egyeznek"},
      {"an older installation's package of no company (system information only)",
       Bajtok(jo.begin() + static_cast<long>(BejegyzesVegek(jo)[0]), jo.begin() + static_cast<long>(BejegyzesVegek(jo)[1])),
       "nincs benne a cég DOLGOZOK.DTA, JOGVISZ.DTA fájlja"},
  };
  const auto elotte = Ceg();
  for (const Eset& e : esetek)
    for (bool ablak : {true, false}) {
      SCOPED_TRACE(std::string(e.nev) + (ablak ? ", from a folder" : ", as a mailed package"));
      ui::headless::Reset();
      Visszatoltes(ablak, e.csomag, {}, false);
      const auto uz = ui::headless::Messages();
      ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
      EXPECT_EQ(uz[0].rfind("A mentés sérült, nem töltöm vissza: ", 0), 0u) << uz[0];
      EXPECT_NE(uz[0].find(e.miert), std::string::npos) << uz[0];
      EXPECT_NE(uz[0].find("A cég adatai nem változtak."), std::string::npos) << uz[0];
      // Found unusable before the clerk is asked anything.
      EXPECT_FALSE(ui::headless::WasShownContaining("Biztosan ezt szeretné?"));
      EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
      EXPECT_TRUE(BiztonsagiCsomagok().empty());
      EXPECT_EQ(ujranyitas, 0);
      EXPECT_FALSE(Naplozva("Visszatöltés"));
      EXPECT_TRUE(kit::AllAnswered());
    }
}

// The package with entry `i`'s data damaged so that its size and check byte still agree: the byte
// of a run of even length changed at one bit, or else the same bit of two literal bytes; false
// when the entry has neither.
bool EllenorzoBajtotMegtartoSerules(Bajtok& cs, size_t i) {
  const size_t eleje = i ? BejegyzesVegek(cs)[i - 1] : 0, vege = BejegyzesVegek(cs)[i];
  std::vector<size_t> literalok;
  for (size_t k = eleje + 8 + cs[eleje]; k < vege;) {
    if (cs[k] != 0xFB) {
      if ((cs[k] ^ 0x10) != 0xFB) literalok.push_back(k);
      ++k;
    } else if ((cs[k + 2] + 256u * cs[k + 3]) % 2 == 0) {
      cs[k + 1] ^= 0x10;
      return true;
    } else {
      k += 4;
    }
  }
  if (literalok.size() < 2) return false;
  cs[literalok[0]] ^= 0x10;
  cs[literalok.back()] ^= 0x10;
  return true;
}

// Damage that keeps an entry's size and check byte is still damage: the first entry carries the
// digest of every entry after it, and a package whose data differ from them is refused through
// both ways in, whichever entry it hits, the company byte for byte as it was.
TEST_F(VisszatoltesUtjaTest, DamageThatKeepsTheCheckByteIsRefusedInEveryEntry) {
  const Bajtok jo = MentesEsUtana();
  const auto elotte = Ceg();
  size_t serult = 0;
  for (size_t i = 1; i < BejegyzesVegek(jo).size(); ++i) {
    Bajtok cs = jo;
    if (!EllenorzoBajtotMegtartoSerules(cs, i)) continue;
    ++serult;
    for (bool ablak : {true, false}) {
      SCOPED_TRACE("entry " + std::to_string(i) + (ablak ? ", from a folder" : ", as a mailed package"));
      ui::headless::Reset();
      Visszatoltes(ablak, cs, {}, false);
      const auto uz = ui::headless::Messages();
      ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
      EXPECT_NE(uz[0].find("bejegyzés adatai nem egyeznek a tartalomjegyzékben tárolt kivonatukkal"), std::string::npos)
          << uz[0];
      EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
      EXPECT_EQ(ujranyitas, 0);
    }
  }
  // Every entry but the bank export settings, one run of odd length.
  EXPECT_EQ(serult, BejegyzesVegek(jo).size() - 2);
}

// An older installation's package says nothing of what it holds: cut at an entry boundary it is
// told from a whole one only by what it lacks. Before anything is replaced the clerk is asked,
// "Nem" the default, naming the files the company holds with data that the package lacks (the
// empty ones by their number). "Nem" leaves the company byte for byte as it was, with no safety
// package made; "Igen" brings back
// what the package holds and removes nothing it does not replace.
TEST_F(VisszatoltesUtjaTest, AnOlderPackageLackingFilesRemovesNothingAndIsAskedAboutFirst) {
  const Bajtok jo = MentesEsUtana();
  // Without its first entry, cut after JOGVISZ: DOLGOZOK and JOGVISZ are in, JOGVMUNK, the
  // months and the company's own files after them are not.
  const Bajtok regi = [&] {
    const Bajtok b = BejegyzesNelkul(jo, 0);
    return Bajtok(b.begin(), b.begin() + static_cast<long>(BejegyzesVegek(b)[BejegyzesSzama(b, "JOGVISZ.DCF")]));
  }();
  const std::string kerdes =
      "A mentésben nincs tartalomjegyzék (régebbi programmal készült, vagy megsérült), ezért nem tudom ellenőrizni, "
      "hogy teljes-e. A cég most meglévő fájljai közül nincs benne:\n"
      "BERD02.DTA, BERJ01.DTA, BERJ02.DTA, BERJ03.DTA, JOGVMUNK.DTA\nés 9 üres fájl\n"
      "Ezeket a visszatöltés nem törli, a mentésben lévő fájlok a mostaniak helyére kerülnek.\nVisszatölti a mentést?";
  const auto elotte = Ceg();
  const std::map<std::string, Bajtok> mostaniak = {
      {EvFajl("JOGVMUNK.DTA"), kit::ReadBytes(EvFajl("JOGVMUNK.DTA"))}, {EvFajl("BERJ03.DTA"), kit::ReadBytes(EvFajl("BERJ03.DTA"))},
      {EvFajl("BERD12.DTA"), {}}, {CegFajl("utal_bsz.dta"), kit::ReadBytes(CegFajl("utal_bsz.dta"))}};
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder" : "as a mailed package");
    // Enter on the question: "Nem".
    ui::headless::Reset();
    Visszatoltes(ablak, regi, {}, false);
    const auto& log = ui::headless::Log();
    const auto q = std::find_if(log.begin(), log.end(), [&](const ui::headless::Shown& s) { return s.text == kerdes; });
    ASSERT_NE(q, log.end()) << testing::PrintToString(ui::headless::Messages());
    EXPECT_TRUE(q->defaultNo);
    EXPECT_TRUE(ui::headless::Messages().empty());
    EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
    EXPECT_TRUE(BiztonsagiCsomagok().empty());
    EXPECT_EQ(ujranyitas, 0);
    EXPECT_FALSE(Naplozva("Visszatöltés"));
  }
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder, Igen" : "as a mailed package, Igen");
    Adatok(3);
    ui::headless::Reset();
    const std::vector<std::string> sorok = Visszatoltes(ablak, regi, [] { ui::headless::QueueYes(); });
    EXPECT_TRUE(ui::headless::WasShown(kerdes));
    EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
    EXPECT_EQ(kit::ReadBytes(EvFajl("JOGVISZ.DTA")), Bajtok(408, 7));
    for (const auto& [ut, b] : mostaniak) EXPECT_EQ(kit::ReadBytes(ut), b) << ut;
    for (const std::string& s : sorok) EXPECT_EQ(s.find("törölve"), std::string::npos) << s;
    EXPECT_TRUE(kit::AllAnswered());
  }
  EXPECT_EQ(ujranyitas, 2);
}

// The safety package is made once the package's data are unpacked beside the company's files
// and found whole, so a whole package is opened as often through either way in as by a restore
// that makes none (its heads, then its data): its data are read once, and the safety package
// still holds the company as it was.
TEST_F(VisszatoltesUtjaTest, AWholePackageIsReadOnceThoughASafetyPackageIsMade) {
  const Bajtok jo = MentesEsUtana();
  const auto elotte = kit::TakeSnapshot({W, P});
  const auto nyitasok = [](const std::string& veg, const std::function<void()>& mit) {
    int n = 0;
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      if (op == os::Op::Open && ut.size() >= veg.size() && ut.compare(ut.size() - veg.size(), veg.size(), veg) == 0) ++n;
      return 0;
    });
    mit();
    os::ClearFaults();
    return n;
  };
  const std::string kozvetlen = CegFajl("kozvetlen.dcf");
  kit::WriteBytes(kozvetlen, jo);
  const int egyszer = nyitasok("kozvetlen.dcf", [&] { ASSERT_TRUE(CsomagVisszatoltese(kozvetlen, kijelzo)); });
  ASSERT_GT(egyszer, 0);
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder" : "as a mailed package");
    kit::RestoreSnapshot({W, P}, elotte);
    ui::headless::Reset();
    const int n = nyitasok(ablak ? ".be~" : "csomag.000", [&] { Visszatoltes(ablak, jo); });
    EXPECT_EQ(n, egyszer);
    EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
    ASSERT_EQ(BiztonsagiCsomagok().size(), 1u);
    const std::string ki = W + "/ki";
    os::MakeDir(ki);
    ASSERT_TRUE(SzetPakol(CegFajl(BiztonsagiCsomagok().front()), ki, kijelzo));
    EXPECT_EQ(kit::ReadBytes(ki + "/BERJ03.DTA"), Bajtok(672, 9));
  }
}

// A restore of many files removes their old versions after them, in the background: a backup
// made right then packs the restored data whole, and a listing of the year folder holds no name
// about to vanish.
TEST_F(MentesKotetekTest, ABackupAndAListingRightAfterALargeRestoreDoNotFail) {
  Adatok(1);
  for (int ho = 1; ho <= 12; ++ho)
    for (const char* nev : {"BERD", "HMID"})
      kit::WriteBytes(EvFajl(nev + std::string(ho < 10 ? "0" : "") + std::to_string(ho) + ".DTA"),
                      Minta((std::string(nev) == "BERD" ? 400u : 1824u) * static_cast<size_t>(ho)));
  Becsomagolja(kijelzo);
  const std::string mentes = CegFajl("mentes.dcf");
  ASSERT_EQ(os::RenameFile(CegCsomagUtvonal(), mentes), 0);
  Adatok(2);
  ASSERT_TRUE(CsomagVisszatoltese(mentes, kijelzo));
  EXPECT_NO_THROW(Becsomagolja(kijelzo));
  for (const std::string& nev : MappaTartalma(EvUtvonal())) EXPECT_EQ(nev.find(".regi~"), std::string::npos) << nev;
  const std::string ki = W + "/ki";
  os::MakeDir(ki);
  ASSERT_TRUE(SzetPakol(CegCsomagUtvonal(), ki, kijelzo));
  EXPECT_EQ(kit::ReadBytes(ki + "/DOLGOZOK.DTA"), DolgozoBajtok(1));
  EXPECT_EQ(kit::ReadBytes(ki + "/BERD12.DTA"), Minta(4800));
  EXPECT_TRUE(uzenetek.empty());
}

// Once the package's files are in, the restore is in, whatever fails after them. A fault at each
// call after the set's last rename (the flushes of the restored files and their folders, the
// removal of the months the backup lacks and the flush of the year folder after it, the removal
// of their list, the joined package kept as the last backup, the log line), through both ways in:
// the company holds the backup's data and is opened again, every message says the restore is in
// (or, for the log, that the change is), a file the restore could not take out is named, and a
// later opening takes out only what nobody wrote since (March calculated again is kept).
TEST_F(VisszatoltesUtjaTest, AFaultAfterTheFilesAreInLeavesTheRestoreIn) {
  const Bajtok jo = MentesEsUtana();
  const auto elotte = kit::TakeSnapshot({W, P});
  const Bajtok marciusUjra(140, 0x33);
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder" : "as a mailed package");
    // A clean run tells where the set's last rename falls among the calls, and how many follow.
    int hivasok = 0, csere = 0;
    kit::RestoreSnapshot({W, P}, elotte);
    os::MappaListazasokElengedese();
    ui::headless::Reset();
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      ++hivasok;
      if (op == os::Op::Rename && ut.size() > 4 && ut.compare(ut.size() - 4, 4, ".uj~") == 0) csere = hivasok;
      return 0;
    });
    Visszatoltes(ablak, jo);
    os::ClearFaults();
    KeszletTorlesekBevarasa();
    ASSERT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
    ASSERT_GT(csere, 0);
    ASSERT_GT(hivasok, csere + 20);
    std::printf("[ sweep    ] restore, faults after its files are in (%s): %d calls\n", ablak ? "folder" : "mail",
                hivasok - csere);
    for (int n = csere + 1; n <= hivasok; ++n) {
      kit::RestoreSnapshot({W, P}, elotte);
      os::MappaListazasokElengedese();
      ui::headless::Reset();
      ujranyitas = 0;
      int k = 0;
      std::string eset;
      os::SetFaultHook([&](os::Op op, const std::string& ut) {
        if (++k != n) return 0;
        eset = IoOpText(op) + " " + ut;
        return op == os::Op::Write ? ENOSPC : op == os::Op::Lock ? ENOLCK : EIO;
      });
      Visszatoltes(ablak, jo);
      os::ClearFaults();
      KeszletTorlesekBevarasa();
      SCOPED_TRACE("call " + std::to_string(n) + ": " + eset);
      EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
      EXPECT_EQ(kit::ReadBytes(EvFajl("BERJ02.DTA")), Bajtok(672, 2));
      EXPECT_EQ(ujranyitas, 1);
      std::string uzenetek;
      for (const std::string& m : ui::headless::Messages()) {
        EXPECT_TRUE(m.rfind("A visszatöltés megtörtént", 0) == 0 ||
                    m.rfind("A változás megtörtént, csak a használati naplóba", 0) == 0)
            << m;
        uzenetek += m;
      }
      if (uzenetek.find("használati naplóba") == std::string::npos) {
        EXPECT_TRUE(Naplozva("Visszatöltés"));
      }
      if (kit::Exists(EvFajl("BERJ03.DTA"))) {
        EXPECT_NE(uzenetek.find("BERJ03.DTA"), std::string::npos) << uzenetek;
      }
      EXPECT_TRUE(kit::AllAnswered());

      kit::WriteBytes(EvFajl("BERJ03.DTA"), marciusUjra);
      FelbehagyottMunkakRendezese();
      EXPECT_EQ(kit::ReadBytes(EvFajl("BERJ03.DTA")), marciusUjra);
      for (int ho = 4; ho <= 12; ++ho) EXPECT_FALSE(kit::Exists(EvFajl("BERD" + HoSzoveg(ho) + ".DTA"))) << ho;
      for (const std::string& m : {CegUtvonal(), EvUtvonal()})
        for (const std::string& nev : os::ListDir(m)) EXPECT_NE(nev.back(), '~') << nev;
      EXPECT_FALSE(kit::Exists(TorlendokUtvonal(EvUtvonal())));
      if (HasFailure()) return;
    }
  }
}

// A rename inside the restore's set that fails is taken back with the rest: the clerk hears the
// restore failed, what failed, and that the company's data did not change.
TEST_F(VisszatoltesUtjaTest, AFailedRenameInsideTheSetSaysTheCompanyIsUnchanged) {
  const Bajtok jo = MentesEsUtana();
  const kit::FolderSnapshot elotte = Ceg();
  int atnevezes = 0;
  os::SetFaultHook([&](os::Op op, const std::string& ut) {
    const bool keszletbe = op == os::Op::Rename && ut.size() > 4 && ut.compare(ut.size() - 4, 4, ".uj~") == 0 &&
                           ut.find(".MEN") == std::string::npos;
    return keszletbe && ++atnevezes == 3 ? EIO : 0;
  });
  Visszatoltes(false, jo);
  os::ClearFaults();
  const auto uz = ui::headless::Messages();
  ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
  EXPECT_EQ(uz[0].rfind("A visszatöltés nem sikerült: I/O error ", 0), 0u) << uz[0];
  EXPECT_NE(uz[0].find("Az átnevezés nem sikerült."), std::string::npos) << uz[0];
  EXPECT_NE(uz[0].find("\nA cég adatai nem változtak."), std::string::npos) << uz[0];
  EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
  EXPECT_EQ(ujranyitas, 0);
}

// Where folders reach the disk one by one (a share), a power cut at the first flush of a folder
// after the restore's renames may find either folder as it is then and the other as at its flush
// before the first rename. The next opening brings the whole restore in or takes all of it back,
// and leaves no work file, record or list behind.
TEST_F(VisszatoltesUtjaTest, APowerCutBetweenTheFoldersFlushesIsSettledWhole) {
  const Bajtok jo = MentesEsUtana();
  const kit::FolderSnapshot mindElotte = kit::TakeSnapshot({W, P});
  const kit::FolderSnapshot elotte = Ceg();
  Visszatoltes(false, jo);
  KeszletTorlesekBevarasa();
  const kit::FolderSnapshot utana = Ceg();
  ASSERT_NE(kit::SnapshotDifference(elotte, utana), "");
  const std::string c = CegUtvonal(), y = EvUtvonal();
  const std::vector<std::string> cKihagy = {"SALVIX.LCK", y}, yKihagy = {"SALVIX.LCK"};
  const auto kep = [&](const std::string& m) { return kit::TakeSnapshot({m}, m == c ? cKihagy : yKihagy); };
  for (const std::string& lemezre : {c, y}) {  // the folder whose renames reached the disk
    SCOPED_TRACE(lemezre == c ? "the company folder on the disk" : "the year folder on the disk");
    kit::RestoreSnapshot({W, P}, mindElotte);
    os::MappaListazasokElengedese();
    ui::headless::Reset();
    std::map<std::string, kit::FolderSnapshot> lemezen;  // each folder as the cut leaves it
    bool csere = false, elvagva = false;
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      if (elvagva) return EIO;
      if (!csere && op == os::Op::Rename && ut.size() > 4 && ut.compare(ut.size() - 4, 4, ".uj~") == 0 &&
          (os::DirName(ut) == c || os::DirName(ut) == y) && ut.find(".MEN") == std::string::npos) {
        // The set's work files, record and list are on the disk: its renames begin.
        csere = true;
        lemezen[c] = kep(c);
        lemezen[y] = kep(y);
      } else if (csere && op == os::Op::Sync && (ut == c || ut == y)) {
        lemezen[lemezre] = kep(lemezre);
        elvagva = true;
        return EIO;
      }
      return 0;
    });
    Visszatoltes(false, jo);
    os::ClearFaults();
    KeszletTorlesekBevarasa();
    ASSERT_TRUE(elvagva) << "no folder flushed after the renames";
    kit::RestoreSnapshot({c}, lemezen[c], cKihagy);
    kit::RestoreSnapshot({y}, lemezen[y], yKihagy);
    os::MappaListazasokElengedese();
    ui::headless::Reset();
    FelbehagyottMunkakRendezese();
    const kit::FolderSnapshot most = Ceg();
    EXPECT_TRUE(kit::SnapshotDifference(most, utana).empty() || kit::SnapshotDifference(most, elotte).empty())
        << "as after:\n" << kit::SnapshotDifference(most, utana) << "as before:\n" << kit::SnapshotDifference(most, elotte);
    for (const std::string& m : {c, y})
      for (const std::string& nev : os::ListDir(m)) {
        EXPECT_NE(nev.back(), '~') << nev;
        EXPECT_NE(nev, "FAJLKESZLET.NPL");
        EXPECT_NE(nev, "TORLENDO.NPL");
      }
  }
}

// A restore of March's backup after April was calculated: the year holds March's files and no
// April file (its master data never saw April), and April's files are in the safety package the
// restore made first. The list names what went.
TEST_F(MentesKotetekTest, ARestoreLeavesNoMonthTheBackupDidNotHold) {
  Adatok(1);
  for (const char* nev : {"BERJ03.DTA", "BERD03.DTA", "HMID03.DTA"}) kit::WriteBytes(EvFajl(nev), Bajtok(319200, 3));
  Becsomagolja(kijelzo);
  bool ok = false;
  FloppyraMasol({cel, false}, CegCsomagUtvonal(), false, ok, kijelzo);
  ASSERT_TRUE(ok);
  Adatok(4);
  const Bajtok aprilisJ = Bajtok(672, 0x44), aprilisD = Minta(5200);
  kit::WriteBytes(EvFajl("BERJ04.DTA"), aprilisJ);
  kit::WriteBytes(EvFajl("BERD04.DTA"), aprilisD);
  // The months opened since and still empty: gone too, said once by their number.
  std::vector<std::string> uresek;
  for (const char* f : {"BERD", "HMID"})
    for (int ho = 5; ho <= 12; ++ho) uresek.push_back(f + std::string(ho < 10 ? "0" : "") + std::to_string(ho) + ".DTA");
  for (const std::string& nev : uresek) kit::WriteBytes(EvFajl(nev), {});

  ui::headless::QueueYes();  // Biztosan ezt szeretné?
  std::vector<std::string> sorok;
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Click(f.RBegyeb);
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    ui::headless::Click(f.BetoltesGomb);
    sorok = f.Flista.Items.Lines();
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_EQ(ujranyitas, 1);
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
  EXPECT_EQ(kit::ReadBytes(EvFajl("BERJ03.DTA")), Bajtok(319200, 3));
  for (const std::string& nev : os::ListDir(EvUtvonal())) EXPECT_EQ(nev.find("04"), std::string::npos) << nev;
  for (const char* nev : {"BERJ04.DTA", "BERD04.DTA"})
    EXPECT_NE(std::find(sorok.begin(), sorok.end(), EvFajl(nev) + " törölve (nincs a mentésben)"), sorok.end()) << nev;
  for (const std::string& nev : uresek) {
    EXPECT_FALSE(kit::Exists(EvFajl(nev))) << nev;
    for (const std::string& s : sorok) EXPECT_EQ(s.find(nev), std::string::npos) << s;
  }
  EXPECT_EQ(std::count_if(sorok.begin(), sorok.end(), [](const std::string& s) { return s.find("törölve") != std::string::npos; }), 3);
  EXPECT_TRUE(std::find(sorok.begin(), sorok.end(), "16 üres fájl törölve (nincs a mentésben)") != sorok.end());
  EXPECT_FALSE(kit::Exists(TorlendokUtvonal(EvUtvonal())));
  // The restored package is the company's last backup now.
  EXPECT_EQ(kit::ReadBytes(CegCsomagUtvonal()), kit::ReadBytes(cel + "/csomag.000"));
  EXPECT_FALSE(kit::Exists(Utvonal(kVisszaCsomagFajl)));

  const std::string ki = W + "/ki";
  os::MakeDir(ki);
  ASSERT_TRUE(SzetPakol(CegFajl("2015_20150310.MEN"), ki, kijelzo));
  EXPECT_EQ(kit::ReadBytes(ki + "/BERJ04.DTA"), aprilisJ);
  EXPECT_EQ(kit::ReadBytes(ki + "/BERD04.DTA"), aprilisD);
  EXPECT_EQ(kit::ReadBytes(ki + "/DOLGOZOK.DTA"), DolgozoBajtok(4));
  EXPECT_TRUE(kit::AllAnswered());
}

// A restore whose removal of the files its backup lacks keeps failing is in all the same and says
// so, naming them. The next opening takes out what is still as the restore left it, and keeps
// what was written since (April calculated again after the restore), noting both in the log.
TEST_F(MentesKotetekTest, FilesARestoreCouldNotTakeOutGoAtTheNextOpeningUnlessWrittenSince) {
  Adatok(1);
  Becsomagolja(kijelzo);
  Adatok(2);
  kit::WriteBytes(EvFajl("BERJ04.DTA"), Bajtok(672, 4));
  kit::WriteBytes(EvFajl("BERD04.DTA"), Bajtok(50, 4));
  os::SetFaultHook([](os::Op op, const std::string& ut) {
    const std::string nev = os::BaseName(ut);
    return op == os::Op::Remove && (nev == "BERJ04.DTA" || nev == "BERD04.DTA") ? EIO : 0;
  });
  EXPECT_TRUE(CsomagVisszatoltese(CegCsomagUtvonal(), kijelzo));
  os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
  ASSERT_EQ(uzenetek.size(), 1u);
  EXPECT_EQ(uzenetek[0].rfind("A visszatöltés megtörtént: a cég adatai most a mentésben lévők.\n", 0), 0u) << uzenetek[0];
  EXPECT_NE(uzenetek[0].find("nem tudtam törölni: BERD04.DTA, BERJ04.DTA. "), std::string::npos) << uzenetek[0];
  EXPECT_TRUE(VanSor(EvFajl("BERJ04.DTA") + " nincs a mentésben, de nem tudtam törölni"));
  EXPECT_TRUE(kit::Exists(TorlendokUtvonal(EvUtvonal())));

  const Bajtok aprilisUjra(94, 0x55);
  kit::WriteBytes(EvFajl("BERJ04.DTA"), aprilisUjra);
  const auto jegyzetek = FelbehagyottMunkakRendezese();
  EXPECT_EQ(kit::ReadBytes(EvFajl("BERJ04.DTA")), aprilisUjra);
  EXPECT_FALSE(kit::Exists(EvFajl("BERD04.DTA")));
  EXPECT_FALSE(kit::Exists(TorlendokUtvonal(EvUtvonal())));
  for (const char* j : {"Félbemaradt törlés befejezve: BERD04.DTA", "Nem töröltem, azóta változott: BERJ04.DTA"}) {
    EXPECT_NE(std::find(jegyzetek.begin(), jegyzetek.end(), j), jegyzetek.end()) << j;
    EXPECT_TRUE(Naplozva(j)) << j;
  }
}

}  // namespace

namespace {

// An entry's head as a package stores it: the name, the full and the packed size in three bytes
// each, the check byte.
Bajtok Fej(const std::string& nev, uint32_t teljes, uint32_t tom) {
  Bajtok b{static_cast<uint8_t>(nev.size())};
  b.insert(b.end(), nev.begin(), nev.end());
  for (uint32_t v : {teljes, tom})
    b.insert(b.end(), {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
  b.push_back(0);
  return b;
}
// An entry of `n` zero bytes, packed as runs of at most 64,000.
Bajtok Nullak(const std::string& nev, uint32_t n) {
  Bajtok adat;
  for (uint32_t m = n; m > 0;) {
    const uint32_t k = std::min<uint32_t>(m, 64000);
    adat.insert(adat.end(), {0xFB, 0, static_cast<uint8_t>(k & 0xFF), static_cast<uint8_t>(k >> 8)});
    m -= k;
  }
  Bajtok b = Fej(nev, n, static_cast<uint32_t>(adat.size()));
  b.insert(b.end(), adat.begin(), adat.end());
  return b;
}
// A large file's chain declaring `teljes` zero bytes: a head and pieces of 16,000,000.
Bajtok Lanc(const std::string& nev, uint64_t teljes) {
  const std::string ln = nev + "\\";
  Bajtok b = Fej(ln, 0, 8);
  for (int i = 7; i >= 0; --i) b.push_back(static_cast<uint8_t>(teljes >> (8 * i)));
  for (uint64_t megvan = 0; megvan < teljes;) {
    const auto k = static_cast<uint32_t>(std::min<uint64_t>(teljes - megvan, 16000000));
    const Bajtok d = Nullak(ln, k);
    b.insert(b.end(), d.begin(), d.end());
    megvan += k;
  }
  return b;
}
Bajtok Osszefuz(std::initializer_list<Bajtok> reszek) {
  Bajtok b;
  for (const Bajtok& r : reszek) b.insert(b.end(), r.begin(), r.end());
  return b;
}

}  // namespace

// A package whose heads declare what no company file can be is refused, naming the entry, before
// anything is unpacked or asked, through both ways in: a size of no whole records, a gigabyte from
// a package of a few kilobytes, more records than a file holds, two entries of one file (names
// resolve without regard to letter case), a name shown as the package stores it. The company stays
// byte for byte as it was and no safety package is made.
TEST_F(VisszatoltesUtjaTest, APackageDeclaringFilesNoCompanyHasIsRefusedNamingTheEntry) {
  MentesEsUtana();
  const Bajtok dolg = Nullak("DOLGOZOK.DCF", 2 * 1144), jogv = Nullak("JOGVISZ.DCF", 408);
  // Sixty month safety copies, each whole records within an entry's 3-byte size (16.8 MB of
  // zeros, about a kilobyte packed), each a file a company may hold: together a gigabyte.
  const uint32_t masolatMeret = 0xFFFFFF / JRtype::kSize * JRtype::kSize;
  Bajtok masolatok = Osszefuz({dolg, jogv});
  for (int i = 0; i < 60; ++i) {
    const Bajtok m = Nullak("C:\\BER\\CEG1\\2015\\AUTOMENT\\BERD" + std::string(i / 5 < 9 ? "0" : "") +
                                std::to_string(i / 5 + 1) + ".DCF", masolatMeret);
    masolatok.insert(masolatok.end(), m.begin(), m.end());
  }
  ASSERT_LT(masolatok.size(), 150000u);
  struct Eset {
    const char* nev;
    Bajtok csomag;
    std::string miert;
  };
  const Eset esetek[] = {
      {"a size of no whole records", Osszefuz({Nullak("DOLGOZOK.DCF", 3 * 1144 + 1), jogv}),
       "a(z) \"DOLGOZOK.DCF\" bejegyzés 3 433 byte-os fájlt ír le, ami nem egész számú 1 144 byte-os rekord"},
      {"a gigabyte of employees", Osszefuz({Lanc("DOLGOZOK.DCF", 1144ull * 938585), jogv}),
       "a(z) \"DOLGOZOK.DCF\" bejegyzés 1 073 741 240 byte-os fájlt ír le, egy cégfájl legfeljebb 536 870 912 byte lehet"},
      {"a million and one relationships", Osszefuz({dolg, Lanc("JOGVISZ.DCF", 408ull * 1000001)}),
       "a(z) \"JOGVISZ.DCF\" bejegyzés 408 000 408 byte-os fájlt ír le: ez 1 000 001 rekord, egy cégfájlban legfeljebb 1 000 000 lehet"},
      {"an empty second entry of the employees", Osszefuz({dolg, jogv, Nullak("dolgozok.dcf", 0)}),
       "két bejegyzése is ugyanannak a fájlnak szól (a kis- és nagybetű nem számít): \"DOLGOZOK.DCF\" és \"dolgozok.dcf\""},
      {"an absolute system path", Osszefuz({dolg, jogv, Nullak("/etc/passwd", 10)}),
       "ismeretlen nevű fájl van benne: \"/etc/passwd\""},
      {"a NUL in a name", Osszefuz({dolg, jogv, Nullak(std::string("DOLG\0OZOK.DCF", 13), 10)}),
       "a(z) \"DOLG\\x00OZOK.DCF\" bejegyzés neve nem lehet fájlnév"},
      // 2,696 bytes and 32 copies of 16,777,200 (the 32nd is July's second) make 536,873,096.
      {"sixty safety copies of zeros", masolatok,
       "a(z) \"C:\\BER\\CEG1\\2015\\AUTOMENT\\BERD07.DCF\" bejegyzéssel a csomag fájljai kibontva már 536 873 096 "
       "byte-ot tennének ki, egy mentés kibontva legfeljebb 536 870 912 byte lehet"},
  };
  ASSERT_LT(esetek[1].csomag.size(), 100000u);
  // A safety copy the company holds stays as it is: nothing of a refused package reaches AUTOMENT.
  kit::WriteBytes(AutomentMappa() + "/BERD01.001", Bajtok(JRtype::kSize, 5));
  const auto elotte = Ceg();
  for (const Eset& e : esetek)
    for (bool ablak : {true, false}) {
      SCOPED_TRACE(std::string(e.nev) + (ablak ? ", from a folder" : ", as a mailed package"));
      ui::headless::Reset();
      Visszatoltes(ablak, e.csomag, {}, false);
      const auto uz = ui::headless::Messages();
      ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
      EXPECT_EQ(uz[0].rfind("A mentés sérült, nem töltöm vissza: ", 0), 0u) << uz[0];
      EXPECT_NE(uz[0].find(e.miert), std::string::npos) << uz[0];
      EXPECT_NE(uz[0].find("A cég adatai nem változtak."), std::string::npos) << uz[0];
      EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
      EXPECT_TRUE(BiztonsagiCsomagok().empty());
      EXPECT_EQ(ujranyitas, 0);
      EXPECT_TRUE(kit::AllAnswered());
    }
}

// A package needing more room than the disk has, with the safety package, is told before anything
// is unpacked; a look at the room that fails is no room; enough room restores it.
TEST_F(VisszatoltesUtjaTest, APackageLargerThanTheDisksRoomIsToldBeforeAnythingIsUnpacked) {
  const Bajtok jo = MentesEsUtana();
  const auto elotte = Ceg();
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder" : "as a mailed package");
    ui::headless::Reset();
    std::vector<std::string> kerdezett;
    os::SetFreeSpaceFake([&](const std::string& ut, int64_t& b) {
      kerdezett.push_back(ut);
      b = 4321;
      return 0;
    });
    Visszatoltes(ablak, jo, {}, false);
    os::ClearFaults();
    EXPECT_EQ(kerdezett, std::vector<std::string>{EvUtvonal()});
    const auto uz = ui::headless::Messages();
    ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
    EXPECT_EQ(uz[0].rfind("Nincs elég szabad hely a lemezen a visszatöltéshez: a mentés fájljai kibontva ", 0), 0u) << uz[0];
    EXPECT_NE(uz[0].find("a mostani adatok biztonsági mentése legfeljebb további "), std::string::npos) << uz[0];
    EXPECT_NE(uz[0].find(" lemezén csak 4 321 byte szabad."), std::string::npos) << uz[0];
    EXPECT_NE(uz[0].find("A cég adatai nem változtak."), std::string::npos) << uz[0];
    EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
    EXPECT_TRUE(BiztonsagiCsomagok().empty());
    EXPECT_TRUE(kit::AllAnswered());
  }
  const std::string csomag = CegFajl("kozvetlen.dcf");
  kit::WriteBytes(csomag, jo);
  os::SetFreeSpaceFake([](const std::string&, int64_t&) { return EIO; });
  EXPECT_THROW(CsomagVisszatoltese(csomag, kijelzo), IoError);
  os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(3));
  os::SetFreeSpaceFake([](const std::string&, int64_t& b) {
    b = int64_t{1} << 40;
    return 0;
  });
  EXPECT_TRUE(CsomagVisszatoltese(csomag, kijelzo));
  os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
}

// A file of the company that is a link to a file elsewhere is never packed: the backup is refused
// naming it and the last backup stays as it was; a restore, whose safety package would pack it,
// is refused before any file is replaced, through both ways in. The file outside is neither read
// into a package nor written. A restore without a safety package replaces the link by the file.
TEST_F(VisszatoltesUtjaTest, ACompanyFileThatIsALinkElsewhereIsNeverPackedNorWrittenThrough) {
  const Bajtok jo = MentesEsUtana();
  const std::string kinti = root + "/kint.txt";
  const std::string titok = "Kovács Éva saját levelei\r\n";
  kit::WriteText(kinti, titok);
  const std::string berj = EvFajl("BERJ03.DTA");
  const auto link = [&](const std::string& ut) {
    std::filesystem::remove(platform::Cp1250ToUtf8(ut));
    std::filesystem::create_symlink(platform::Cp1250ToUtf8(kinti), platform::Cp1250ToUtf8(ut));
  };
  link(berj);
  const auto linkHiba = [&](const std::string& szoveg) {
    return szoveg.find("hivatkozás (link)") != std::string::npos && szoveg.find(berj) != std::string::npos;
  };
  const Bajtok utolso = kit::ReadBytes(CegCsomagUtvonal());
  try {
    Becsomagolja(kijelzo);
    ADD_FAILURE() << "packed through a link";
  } catch (const IoError& e) {
    EXPECT_TRUE(linkHiba(e.what())) << e.what();
  }
  EXPECT_EQ(kit::ReadBytes(CegCsomagUtvonal()), utolso);

  const auto elotte = Ceg();
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder" : "as a mailed package");
    ui::headless::Reset();
    Visszatoltes(ablak, jo);
    const auto uz = ui::headless::Messages();
    ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
    EXPECT_TRUE(linkHiba(uz[0])) << uz[0];
    EXPECT_NE(uz[0].find("A cég adatai nem változtak."), std::string::npos) << uz[0];
    EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
    EXPECT_TRUE(BiztonsagiCsomagok().empty());
    EXPECT_TRUE(std::filesystem::is_symlink(platform::Cp1250ToUtf8(berj)));
    EXPECT_EQ(kit::ReadText(kinti), titok);
    EXPECT_TRUE(kit::AllAnswered());
  }

  const std::string dolgozok = EvFajl("DOLGOZOK.DTA");
  link(dolgozok);
  const std::string csomag = CegFajl("kozvetlen.dcf");
  kit::WriteBytes(csomag, jo);
  EXPECT_TRUE(CsomagVisszatoltese(csomag, kijelzo));
  EXPECT_FALSE(std::filesystem::is_symlink(platform::Cp1250ToUtf8(dolgozok)));
  EXPECT_EQ(kit::ReadBytes(dolgozok), DolgozoBajtok(1));
  EXPECT_EQ(kit::ReadText(kinti), titok);
}

// A company folder or a year folder that is a link to a folder elsewhere takes no act of the
// company there: the backup and the restore through both ways in (with the safety package it makes
// first) are refused naming the link, and the folder it leads to keeps every name and byte: nothing
// is packed from it, replaced, removed or left in it. A company file with a second name (a hard
// link to a file elsewhere) is not packed: the backup is refused naming it.
TEST_F(VisszatoltesUtjaTest, AFolderLinkOrASecondNameTakesNoBackupOrRestoreOutOfTheCompany) {
  const Bajtok jo = MentesEsUtana();
  const auto u = [](const std::string& ut) { return std::filesystem::path(platform::Cp1250ToUtf8(ut)); };
  const std::string kint = root + "/kint";
  ASSERT_TRUE(std::filesystem::create_directory(u(kint)));
  const auto szovegek = [&](const std::function<void()>& f) {
    std::string szoveg;
    try {
      f();
    } catch (const std::exception& e) {
      szoveg = e.what();
    }
    for (const std::string& m : ui::headless::Messages()) szoveg += "\n" + m;
    return szoveg;
  };
  for (const bool ev : {false, true}) {
    SCOPED_TRACE(ev ? "a linked year folder" : "a linked company folder");
    const std::string mappa = ev ? EvUtvonal() : CegUtvonal();
    const std::string hova = kint + (ev ? "/ev" : "/ceg");
    std::filesystem::rename(u(mappa), u(hova));
    std::filesystem::create_symlink(u(hova), u(mappa));
    const kit::FolderSnapshot elotte = kit::TakeSnapshot({hova});
    const std::string linkSzoveg = "\"" + mappa + "\" mappa helyén egy hivatkozás (link) áll";

    ui::headless::Reset();
    std::string szoveg = szovegek([&] { Becsomagolja(kijelzo); });
    EXPECT_NE(szoveg.find(linkSzoveg), std::string::npos) << szoveg;
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({hova})), "");
    for (const bool ablak : {true, false}) {
      SCOPED_TRACE(ablak ? "restored from a folder" : "restored as a mailed package");
      ui::headless::Reset();
      szoveg = szovegek([&] { Visszatoltes(ablak, jo); });
      EXPECT_NE(szoveg.find(linkSzoveg), std::string::npos) << szoveg;
      EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({hova})), "");
    }
    std::filesystem::remove(u(mappa));
    std::filesystem::rename(u(hova), u(mappa));
  }

  const std::string masik = kint + "/sajat.dta";
  kit::WriteText(masik, "Kovács Éva saját levelei\r\n");
  const std::string berj = EvFajl("BERJ03.DTA");
  std::filesystem::remove(u(berj));
  std::filesystem::create_hard_link(u(masik), u(berj));
  const Bajtok utolso = kit::ReadBytes(CegCsomagUtvonal());
  ui::headless::Reset();
  const std::string szoveg = szovegek([&] { Becsomagolja(kijelzo); });
  EXPECT_NE(szoveg.find("I/O error 153"), std::string::npos) << szoveg;
  EXPECT_NE(szoveg.find(berj), std::string::npos) << szoveg;
  EXPECT_EQ(kit::ReadBytes(CegCsomagUtvonal()), utolso);
}

// A named pipe or a folder in the place of a backup folder's volume is named as no file, never
// waited on, and the company stays as it was.
TEST_F(VisszatoltesUtjaTest, ANamedPipeOrAFolderAsAVolumeIsNamedAndTheCompanyStays) {
  const Bajtok jo = MentesEsUtana();
  const auto elotte = Ceg();
  const std::string kotet = root + "/HOZOTT/csomag.000";
  for (bool cso : {true, false}) {
    SCOPED_TRACE(cso ? "a named pipe" : "a folder");
    ui::headless::Reset();
    ::alarm(30);
    Visszatoltes(true, jo, [&] {
      std::filesystem::remove_all(platform::Cp1250ToUtf8(kotet));
      if (cso)
        ASSERT_EQ(::mkfifo(os::ToSystemPath(kotet).c_str(), 0600), 0);
      else
        ASSERT_EQ(os::MakeDir(kotet), 0);
    }, false);
    ::alarm(0);
    const auto uz = ui::headless::Messages();
    ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
    EXPECT_EQ(uz[0], "A(z) \"" + kotet + "\" nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés: "
                     "nem olvasom be.\nA cég adatai nem változtak.");
    EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
    EXPECT_TRUE(BiztonsagiCsomagok().empty());
    EXPECT_TRUE(kit::AllAnswered());
    std::filesystem::remove_all(platform::Cp1250ToUtf8(kotet));
  }
}

// The room a restore needs is the unpacked files and the safety package together: a disk with
// room for the unpacked files alone, or a byte short of both, is refused; room for both is enough.
TEST_F(VisszatoltesUtjaTest, TheRoomNeededCountsTheSafetyPackageBesideTheUnpackedFiles) {
  const Bajtok jo = MentesEsUtana();
  const auto elotte = Ceg();
  int64_t szabad = 0;
  os::SetFreeSpaceFake([&](const std::string&, int64_t& b) {
    b = szabad;
    return 0;
  });
  // The two sizes as the refusal names them ("12 345").
  const auto szam = [](const std::string& u, const std::string& elotte) {
    const size_t p = u.find(elotte);
    EXPECT_NE(p, std::string::npos) << u;
    std::string jegyek;
    for (size_t i = p + elotte.size(); i < u.size() && (std::isdigit(static_cast<unsigned char>(u[i])) || u[i] == ' '); ++i)
      if (u[i] != ' ') jegyek += u[i];
    return jegyek.empty() ? int64_t{-1} : std::stoll(jegyek);
  };
  Visszatoltes(true, jo);
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  const int64_t kibontva = szam(ui::headless::Messages()[0], "a mentés fájljai kibontva ");
  const int64_t biztonsagi = szam(ui::headless::Messages()[0], "biztonsági mentése legfeljebb további ");
  ASSERT_GT(kibontva, 0);
  ASSERT_GT(biztonsagi, 0);
  for (int64_t hely : {kibontva, kibontva + biztonsagi - 1}) {
    SCOPED_TRACE(hely);
    szabad = hely;
    ui::headless::Reset();
    Visszatoltes(true, jo);
    const auto uz = ui::headless::Messages();
    ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
    EXPECT_EQ(uz[0].rfind("Nincs elég szabad hely a lemezen a visszatöltéshez", 0), 0u) << uz[0];
    EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
    EXPECT_TRUE(BiztonsagiCsomagok().empty());
  }
  szabad = kibontva + biztonsagi;
  ui::headless::Reset();
  Visszatoltes(true, jo);
  os::ClearFaults();
  EXPECT_FALSE(ui::headless::WasShownContaining("Nincs elég szabad hely"));
  EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(1));
  EXPECT_EQ(BiztonsagiCsomagok().size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

// A named pipe, a socket or a folder chosen as the package is named as no file at once, never
// waited on (the alarm ends a test that hangs), and the company stays as it was.
TEST_F(VisszatoltesUtjaTest, ANamedPipeChosenAsThePackageIsNamedNotWaitedOn) {
  MentesEsUtana();
  const auto elotte = Ceg();
  const std::string cso = cel + "/csomag.dcf", foglalat = cel + "/foglalat.dcf", mappa = cel + "/mappa.dcf";
  ASSERT_EQ(::mkfifo(os::ToSystemPath(cso).c_str(), 0600), 0);
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(s, 0);
  sockaddr_un cim{};
  cim.sun_family = AF_UNIX;
  const std::string foglalatUt = os::ToSystemPath(foglalat);
  ASSERT_LT(foglalatUt.size(), sizeof cim.sun_path);
  std::copy(foglalatUt.begin(), foglalatUt.end(), cim.sun_path);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&cim), sizeof cim), 0);
  ASSERT_EQ(os::MakeDir(mappa), 0);
  for (const std::string& ut : {cso, foglalat, mappa}) {
    SCOPED_TRACE(ut);
    ui::headless::Reset();
    ui::headless::QueueFile(ut);
    ::alarm(30);
    kit::Drive<TMForm>([&](TMForm& f) {
      ui::headless::Click(f.EmailbolGomb);
      ui::headless::Click(f.BezarasGomb);
    });
    ::alarm(0);
    const auto uz = ui::headless::Messages();
    ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
    EXPECT_EQ(uz[0], "A(z) \"" + ut + "\" nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés: "
                     "nem olvasom be.\nA cég adatai nem változtak.");
    EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
    EXPECT_TRUE(BiztonsagiCsomagok().empty());
    EXPECT_TRUE(kit::AllAnswered());
  }
  ::close(s);
}

namespace {

// A month's wage-item line of relationship 1/1 under `kod`.
JRtype HaviTetel(const std::string& kod, double erteke) {
  JRalapertek();
  JRtype r = JRrek;
  r.ssz = 1;
  r.jvssz = 1;
  r.JVMssz = 1;
  r.hanyadik = 1;
  r.kod = kod + std::string(8 - kod.size(), ' ');
  r.nev = "Alapbér";
  r.erteke = erteke;
  return r;
}

std::string Ho2(int ho) { return (ho < 10 ? "0" : "") + std::to_string(ho); }

// How many entries the packages of the catalogue's files alone could hold: what a backup was
// once bounded by.
size_t KatalogusFajljai() {
  size_t n = 1;
  for (const AdatFajl* f : AdatFajlKatalogus()) n += static_cast<size_t>(std::max(Darabszam(*f), 1));
  return n;
}

}  // namespace

// After "Jogcímkód csere" every backup packs the month files' safety copies, each stored as
// AUTOMENT\BERDmm.DCF, before the month's own BERDmm.DCF. After one replacement, and after twelve
// in a twelve-month year of an office keeping every file (more entries than the catalogue has
// files), the backup is made, and it comes back through "Visszatöltés" from its folder and
// through "Visszatöltés E-mail-ből"; the safety package made before the first restore undoes it.
// The months are as they were at the backup, never a safety copy.
TEST_F(VisszatoltesUtjaTest, ABackupAfterCodeReplacementsComesBackThroughEveryWayIn) {
  for (int cserek : {1, 12}) {
    SCOPED_TRACE(std::to_string(cserek) + " replacement(s)");
    ui::headless::Reset();
    std::filesystem::remove_all(platform::Cp1250ToUtf8(EvUtvonal() + "/AUTOMENT"));
    std::filesystem::remove_all(platform::Cp1250ToUtf8(cel));
    os::MakeDir(cel);
    for (const std::string& n : BiztonsagiCsomagok()) os::RemoveFile(CegFajl(n));
    for (const AdatFajl* f : AdatFajlok({.szint = std::nullopt, .csakMentendo = true})) {
      if (f == &kValtozasNaploFajl) continue;
      for (const std::string& nev : FajlNevek(*f, AdatEv))
        kit::WriteBytes(os::Join(SzintMappa(f->szint), nev), Bajtok(f->rekordMeret > 0 ? static_cast<size_t>(f->rekordMeret) : 5, 7));
    }
    Adatok(1);
    for (int ho = 1; ho <= 12; ++ho)
      kit::WriteRecords<JRtype>(EvFajl("BERD" + Ho2(ho) + ".DTA"), {HaviTetel("1101", 1000.0 * ho)});
    for (int i = 0; i < cserek; ++i) {
      JogcimCsereOpciok o;
      o.regi = i % 2 ? "2000    " : "1101    ";
      o.uj = i % 2 ? "1101    " : "2000    ";
      o.jelolt = {{1, 1}};
      ASSERT_EQ(JogcimCsere(o).tarolt, 12);
    }
    std::map<std::string, Bajtok> honapok;
    for (int ho = 1; ho <= 12; ++ho) honapok[EvFajl("BERD" + Ho2(ho) + ".DTA")] = kit::ReadBytes(EvFajl("BERD" + Ho2(ho) + ".DTA"));
    kit::Drive<TMForm>([&](TMForm& f) {
      ui::headless::Fill(f.EUtvonal, cel);
      f.EUtvonalExit();
      ui::headless::Click(f.MentesGomb);
      EXPECT_EQ(f.Flista.Items[f.Flista.Items.Count() - 2], "A mentés megtörtént.");
      ui::headless::Click(f.BezarasGomb);
    });
    const std::vector<CsomagFej> fejek = CsomagFejei(cel + "/csomag.000");
    EXPECT_EQ(std::count_if(fejek.begin(), fejek.end(),
                            [](const CsomagFej& f) { return f.tarolt.find("\\AUTOMENT\\BERD") != std::string::npos; }),
              12 * cserek);
    if (cserek == 12) { EXPECT_GT(fejek.size(), KatalogusFajljai()); }

    const auto visszajott = [&](uint8_t jel) {
      for (const auto& [ut, b] : honapok) EXPECT_EQ(kit::ReadBytes(ut), b) << ut;
      EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(jel));
    };
    // From its folder.
    Adatok(2);
    kit::WriteRecords<JRtype>(EvFajl("BERD05.DTA"), {HaviTetel("9999", 1)});
    ui::headless::QueueYes();  // Biztosan ezt szeretné?
    kit::Drive<TMForm>([&](TMForm& f) {
      ui::headless::Click(f.BetoltesGomb);
      ui::headless::Click(f.BezarasGomb);
    });
    visszajott(1);
    // Its volume chosen as a mailed package.
    Adatok(3);
    ui::headless::QueueFile(cel + "/csomag.000");
    ui::headless::QueueYes();
    kit::Drive<TMForm>([&](TMForm& f) {
      ui::headless::Click(f.EmailbolGomb);
      ui::headless::Click(f.BezarasGomb);
    });
    visszajott(1);
    // The safety package the first restore made holds the company as it was before it.
    ui::headless::QueueFile(CegFajl("2015_20150310.MEN"));
    ui::headless::QueueYes();
    kit::Drive<TMForm>([&](TMForm& f) {
      ui::headless::Click(f.EmailbolGomb);
      ui::headless::Click(f.BezarasGomb);
    });
    EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), DolgozoBajtok(2));
    EXPECT_EQ(kit::ReadRecords<JRtype>(EvFajl("BERD05.DTA")).front().kod, "9999    ");
    EXPECT_EQ(ujranyitas, 3 * (cserek == 1 ? 1 : 2));
    EXPECT_FALSE(ui::headless::WasShownContaining("sérült")) << testing::PrintToString(ui::headless::Messages());
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// Entries that unpack as one file are refused naming both; a month's safety copies come back as
// themselves under AUTOMENT, numbered in package order, so they are nobody's twins, before or
// after the month. A name in AUTOMENT that is no month's copy is a file of its own name.
TEST(CsomagIkrek, OnlyEntriesOfOnePathAreTwinsNeverASafetyCopy) {
  const std::string ev = "C:\\BER\\CEG1\\2015\\", masolat = ev + "AUTOMENT\\BERD04.DCF", honap = ev + "BERD04.DCF";
  const auto fejek = [](std::initializer_list<std::string> tarolt) {
    std::vector<CsomagFej> v;
    int n = 0;
    for (const std::string& t : tarolt) {
      std::string h;
      v.push_back({t, "BERD04.DTA", 0, AutomentMasolatNeve(t, h) ? "AUTOMENT/BERD04.00" + std::to_string(++n) : ""});
    }
    return v;
  };
  struct Eset {
    const char* nev;
    std::vector<CsomagFej> fejek;
    std::string miert;  // empty: accepted
  };
  const Eset esetek[] = {
      {"a copy, then the month", fejek({masolat, honap}), ""},
      {"three copies, then the month", fejek({masolat, masolat, masolat, honap}), ""},
      {"copies alone", fejek({masolat, masolat}), ""},
      {"letter case and separators", fejek({"c:/ber/ceg1/2015/automent/berd04.dcf", honap}), ""},
      {"the month, then a copy", fejek({honap, masolat}), ""},
      {"the month twice", fejek({masolat, honap, honap}), "\"" + honap + "\" és \"" + honap + "\""},
      {"a copy of another month's name", fejek({ev + "AUTOMENT\\BERD4.DCF", honap}), "\"" + ev + "AUTOMENT\\BERD4.DCF\""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    if (e.miert.empty()) {
      EXPECT_NO_THROW(FejekEllenorzese(e.fejek));
      continue;
    }
    try {
      FejekEllenorzese(e.fejek);
      ADD_FAILURE() << "accepted";
    } catch (const CsomagSerult& h) {
      EXPECT_NE(std::string(h.what()).find("két bejegyzése is ugyanannak a fájlnak szól"), std::string::npos) << h.what();
      EXPECT_NE(std::string(h.what()).find(e.miert), std::string::npos) << h.what();
    }
  }
}

// Backup A of a company with no June; June calculated (its calculation and its 132,000 line);
// "Jogcímkód csere" copies BERD06 into AUTOMENT as BERD06.001; A restored: June's files go, and so
// does the copy A did not hold; the copy made again, backup B (the copy, no June); B restored. June must not come back from the copy: a
// calculation recorded then would find its lines there and hold each twice. It is absent as at
// A, and the copy is back as itself, byte for byte, under AUTOMENT (made again when gone), the
// only file there: copies made after B do not stay.
TEST_F(VisszatoltesUtjaTest, ASafetyCopyComesBackAsItselfNeverAsItsMonth) {
  for (bool automentTorolve : {false, true}) {
    SCOPED_TRACE(automentTorolve ? "the AUTOMENT folder gone before the restore" : "the AUTOMENT folder kept");
    ui::headless::Reset();
    std::filesystem::remove_all(platform::Cp1250ToUtf8(EvUtvonal() + "/AUTOMENT"));
    for (const std::string& n : BiztonsagiCsomagok()) os::RemoveFile(CegFajl(n));
    Adatok(1);
    os::RemoveFile(EvFajl("BERD06.DTA"));
    os::RemoveFile(EvFajl("BERJ06.DTA"));
    Becsomagolja(kijelzo);
    const Bajtok a = kit::ReadBytes(CegCsomagUtvonal());

    kit::WriteBytes(EvFajl("BERJ06.DTA"), Bajtok(672, 9));
    kit::WriteRecords<JRtype>(EvFajl("BERD06.DTA"), {HaviTetel("1101", 132000)});
    const Bajtok juniusCsereElott = kit::ReadBytes(EvFajl("BERD06.DTA"));
    JogcimCsereOpciok o;
    o.regi = "1101    ";
    o.uj = "2000    ";
    o.jelolt = {{1, 1}};
    ASSERT_EQ(JogcimCsere(o).tarolt, 1);
    const std::string masolat = EvUtvonal() + "/AUTOMENT/BERD06.001";
    ASSERT_EQ(kit::ReadBytes(masolat), juniusCsereElott);

    Visszatoltes(true, a);
    ASSERT_FALSE(kit::Exists(EvFajl("BERD06.DTA")));
    ASSERT_FALSE(kit::Exists(EvFajl("BERJ06.DTA")));
    // A held no copy: the one made since goes with the restore (the safety package holds it).
    EXPECT_FALSE(kit::Exists(masolat));
    kit::WriteBytes(masolat, juniusCsereElott);  // a copy as a replacement after it makes one
    Becsomagolja(kijelzo);
    const Bajtok b = kit::ReadBytes(CegCsomagUtvonal());
    const std::vector<CsomagFej> fejek = CsomagFejei(CegCsomagUtvonal());
    ASSERT_EQ(std::count_if(fejek.begin(), fejek.end(), [](const CsomagFej& f) { return f.masolat == "AUTOMENT/BERD06.001"; }), 1);

    if (automentTorolve) std::filesystem::remove_all(platform::Cp1250ToUtf8(EvUtvonal() + "/AUTOMENT"));
    // Meanwhile June was calculated again: the restore takes it back out, as B has no June.
    kit::WriteRecords<JRtype>(EvFajl("BERD06.DTA"), {HaviTetel("1101", 132000)});
    // Copies made since (June's second, a March one) are none of B's: they do not stay.
    if (!automentTorolve) {
      kit::WriteBytes(EvUtvonal() + "/AUTOMENT/BERD06.002", Bajtok(400, 6));
      kit::WriteBytes(EvUtvonal() + "/AUTOMENT/BERD03.001", Bajtok(400, 3));
    }
    Visszatoltes(true, b);
    EXPECT_FALSE(kit::Exists(EvFajl("BERD06.DTA")));
    EXPECT_FALSE(kit::Exists(EvFajl("BERJ06.DTA")));
    EXPECT_EQ(kit::ReadBytes(masolat), juniusCsereElott);
    EXPECT_EQ(os::ListDir(EvUtvonal() + "/AUTOMENT"), std::vector<std::string>{"BERD06.001"});
    EXPECT_FALSE(ui::headless::WasShownContaining("sérült")) << testing::PrintToString(ui::headless::Messages());
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// A backup of before the rule, holding texts typing refuses now, comes back byte for byte through
// both ways in, and the restore names each person and field to mend in one message.
TEST_F(VisszatoltesUtjaTest, TextsOfBeforeTheRuleComeBackAsTheyWereAndAreNamed) {
  Adatok(1);
  const auto dolgozo = [](int32_t ssz, const std::string& vez, const std::string& ker) {
    DOLGOZOKtype d;
    d.ssz = ssz;
    d.vez_nev1 = vez;
    d.ker_nev1 = ker;
    return d;
  };
  DOLGOZOKtype szabo = dolgozo(3, "Szabó", "Béla");
  szabo.avez_nev = "Szabó\tIfj.";
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"),
                                  {dolgozo(1, "Kovács\r\n", "Anna"), dolgozo(2, "Nagy\x0C", "Éva"), szabo, dolgozo(4, "Tóth", "Ede")});
  const Bajtok mentett = kit::ReadBytes(EvFajl("DOLGOZOK.DTA"));
  Becsomagolja(kijelzo);
  const Bajtok csomag = kit::ReadBytes(CegCsomagUtvonal());
  const std::string nevek =
      "Ezek a dolgozói adatok korábban kerültek be, és olyan karaktert tartalmaznak, amelyet a program ma már nem "
      "fogad el beírva. Átvettem őket változatlanul; kérem, javítsa ki őket a dolgozó adatlapján:\n"
      "1 Kovács<CR><LF> Anna: \"Dolgozó neve (vezetéknév)\" (\"Kovács<CR><LF>\") vezérlőkaraktert tartalmaz\n"
      "2 Nagy<0x0C> Éva: \"Dolgozó neve (vezetéknév)\" (\"Nagy<0x0C>\") vezérlőkaraktert tartalmaz\n"
      "3 Szabó Béla: \"Anyja leánykori neve (vezetéknév)\" (\"Szabó<TAB>Ifj.\") vezérlőkaraktert tartalmaz";
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder" : "as a mailed package");
    ui::headless::Reset();
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {dolgozo(1, "Kovács", "Anna")});
    Visszatoltes(ablak, csomag);
    EXPECT_EQ(kit::ReadBytes(EvFajl("DOLGOZOK.DTA")), mentett);
    const auto uz = ui::headless::Messages();
    EXPECT_EQ(std::count(uz.begin(), uz.end(), nevek), 1) << testing::PrintToString(uz);
    EXPECT_FALSE(ui::headless::WasShownContaining("sérült")) << testing::PrintToString(uz);
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// A backup is told made only once its package reads back as a restore reads it: a company
// without its relationships file would give a package every restore refuses. The save says why,
// and the backup in the folder and the last package stay as they were.
TEST_F(MentesKotetekTest, ABackupNoRestoreWouldTakeIsNotToldMade) {
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  os::RemoveFile(EvFajl("JOGVISZ.DTA"));
  const auto mentes = kit::TakeSnapshot({cel});
  const Bajtok utolso = kit::ReadBytes(CegCsomagUtvonal());
  ui::headless::QueueYes();  // Van korábbi mentés a lemezen ... Felülírhatom?
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    ui::headless::Click(f.MentesGomb);
    const auto sorok = f.Flista.Items.Lines();
    EXPECT_EQ(std::find(sorok.begin(), sorok.end(), "A mentés megtörtént."), sorok.end());
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(ui::headless::WasShownContaining(
      "A mentés nem készült el: az elkészült csomag visszaolvasva nem tölthető vissza (nincs benne a cég JOGVISZ.DTA fájlja)"))
      << testing::PrintToString(ui::headless::Messages());
  EXPECT_EQ(kit::SnapshotDifference(mentes, kit::TakeSnapshot({cel})), "");
  EXPECT_EQ(kit::ReadBytes(CegCsomagUtvonal()), utolso);
  EXPECT_FALSE(NaplozvaVagva("Sikeres mentés: " + cel));
}

// The package's own entries name the company and year folders they were packed from. Another
// company's package is named before the question, "Nem" under Enter, whether or not a label lies
// beside it (a mailed package alone, or a folder whose label names this company); another year's
// package is refused as another year's, with or without files named by its year. Nothing is
// asked after it and the company stays as it was.
TEST_F(VisszatoltesUtjaTest, AnotherCompanysOrYearsPackageIsNamedByItsOwnEntries) {
  const auto csomagja = [&](const std::string& ceg, const std::string& ev, bool evNevu) {
    const std::string regiCeg = CegKonyvtar, regiEv = AdatEv;
    AdatEv = ev;
    MakeCompany(ceg);
    Adatok(5);
    if (evNevu) kit::WriteBytes(EvFajl("ADATLAP" + ev + ".DTA"), {});
    Becsomagolja(kijelzo);
    const Bajtok b = kit::ReadBytes(CegCsomagUtvonal());
    AdatEv = regiEv;
    MakeCompany(regiCeg);
    return b;
  };
  const Bajtok masCeg = csomagja("CEG2", "2015", false), masEv = csomagja("CEG1", "2014", false),
               masEvNevvel = csomagja("CEG1", "2014", true);
  MentesEsUtana();
  const auto elotte = Ceg();
  const std::string kerdes = "A mentés egy másik cég adatait tartalmazza: \n(a mentett cég könyvtára: CEG2, a megnyitott "
                             "cégé: CEG1)\nEzt tölti vissza a(z) Próba Kft. cégbe?";
  for (bool ablak : {true, false}) {
    SCOPED_TRACE(ablak ? "from a folder, its label naming this company" : "as a mailed package alone");
    ui::headless::Reset();
    const std::string mappa = root + "/MASIK";
    std::filesystem::remove_all(platform::Cp1250ToUtf8(mappa));
    os::MakeDir(mappa);
    kit::WriteBytes(mappa + "/csomag.000", masCeg);
    if (ablak) {
      kit::WriteBytes(mappa + "/file_len.dta", Le4(static_cast<int32_t>(masCeg.size())));
      kit::WriteText(mappa + "/ceg_neve.txt", PELTArek.nev);
    } else {
      ui::headless::QueueFile(mappa + "/csomag.000");
    }
    kit::Drive<TMForm>([&](TMForm& f) {
      if (ablak) {
        ui::headless::Fill(f.EUtvonal, mappa);
        f.EUtvonalExit();
        ui::headless::Click(f.BetoltesGomb);
      } else {
        ui::headless::Click(f.EmailbolGomb);
      }
      ui::headless::Click(f.BezarasGomb);
    });
    EXPECT_TRUE(kit::AskedWithNemUnderEnter(kerdes));
    EXPECT_FALSE(ui::headless::WasShownContaining("Biztosan ezt szeretné?"));
    EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
    EXPECT_TRUE(BiztonsagiCsomagok().empty());
  }
  for (const Bajtok* cs : {&masEv, &masEvNevvel})
    for (bool ablak : {true, false}) {
      SCOPED_TRACE(std::string(cs == &masEv ? "another year's package" : "another year's, with files named by its year") +
                   (ablak ? ", from a folder" : ", as a mailed package"));
      ui::headless::Reset();
      Visszatoltes(ablak, *cs, {}, false);
      const auto uz = ui::headless::Messages();
      ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
      EXPECT_EQ(uz[0].rfind("A mentés a(z) 2014. év adatait tartalmazza, a megnyitott év pedig a(z) 2015.", 0), 0u) << uz[0];
      EXPECT_EQ(uz[0].find("sérült"), std::string::npos) << uz[0];
      EXPECT_NE(uz[0].find("A cég adatai nem változtak."), std::string::npos) << uz[0];
      EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
      EXPECT_TRUE(BiztonsagiCsomagok().empty());
      EXPECT_TRUE(kit::AllAnswered());
    }
  EXPECT_EQ(ujranyitas, 0);
}

// Restoring one year's backup takes back the company-level files every year shares: the question
// names those it changes (the garnishments and their movements written since), and not those the
// backup holds as they are now.
TEST_F(MentesKotetekTest, TheQuestionNamesTheCompanyFilesEveryYearSharesThatItRewrites) {
  kit::WriteBytes(CegFajl("TARTKOTMOZG.DTA"), {});
  ASSERT_NO_FATAL_FAILURE(MappabaMentve());
  kit::WriteBytes(CegFajl("TARTASIKOT.DTA"), Bajtok(472, 0x44));
  kit::WriteBytes(CegFajl("TARTKOTMOZG.DTA"), Bajtok(static_cast<size_t>(kTARTKOTMOZGfajl.rekordMeret), 0x45));
  ui::headless::QueueYes();
  kit::Drive<TMForm>([&](TMForm& f) {
    ui::headless::Fill(f.EUtvonal, cel);
    f.EUtvonalExit();
    ui::headless::Click(f.BetoltesGomb);
    ui::headless::Click(f.BezarasGomb);
  });
  const auto& log = ui::headless::Log();
  const auto q = std::find_if(log.begin(), log.end(), [](const ui::headless::Shown& s) {
    return s.text.find("Biztosan ezt szeretné?") != std::string::npos;
  });
  ASSERT_NE(q, log.end());
  EXPECT_NE(q->text.find("A cég minden évének közös fájljai közül ezek is a mentésben lévőkre cserélődnek, így a cég "
                         "többi évét is érintik: TARTASIKOT.DTA, TARTKOTMOZG.DTA.\nBiztosan ezt szeretné?"),
            std::string::npos)
      << q->text;
  EXPECT_TRUE(q->defaultNo);
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTKOTMOZG.DTA")), Bajtok{});
  EXPECT_EQ(ujranyitas, 1);
}


// Two workstations back the company up at the same moment (both hold it only shared), and pack
// the working folder's wage tables: each builds its package under a work name of its own, so
// neither takes the other's half-built package for its own, removes it, or renames it in; every
// backup is made, and the package left is one a restore takes.
TEST_F(VisszatoltesUtjaTest, TwoWorkstationsBackingUpAtOnceEachMakeAWholePackage) {
  MentesEsUtana();
  kit::WriteBytes(WFajl("FEORTABL.DTA"), Minta(140 * 40));
  const auto vege = std::chrono::steady_clock::now() + std::chrono::milliseconds(1200);
  pid_t pid[2];
  for (int ki = 0; ki < 2; ++ki) {
    pid[ki] = ::fork();
    if (pid[ki] == 0) {
      int hiba = 0, db = 0;
      while (std::chrono::steady_clock::now() < vege) {
        try {
          CsomagKijelzo k;
          Becsomagolja(k);
          if (BertablaCsomagolas() != 1) throw std::runtime_error("a bértáblák csomagja nem a FEORTABL-t tartalmazza");
          ++db;
        } catch (const std::exception& e) {
          if (hiba++ == 0) std::fprintf(stderr, "workstation %d: %s\n", ki, e.what());
        }
      }
      std::_Exit(hiba == 0 && db > 0 ? 0 : 1);
    }
  }
  for (int ki = 0; ki < 2; ++ki) {
    int allapot = 0;
    ASSERT_EQ(::waitpid(pid[ki], &allapot, 0), pid[ki]);
    EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0) << "workstation " << ki;
  }
  EXPECT_NO_THROW(VisszatoltesiEllenorzes(CegCsomagUtvonal()));
  for (const std::string& n : os::ListDir(CegUtvonal())) EXPECT_EQ(n.find(".uj~"), std::string::npos) << n;
  for (const std::string& n : os::ListDir(W)) EXPECT_EQ(n.find(".uj~"), std::string::npos) << n;
}

// The right to restore taken while "Biztosan ezt szeretné?" stands open: "Igen" meets the one
// refusal, the company stays as it was and no safety package is made; a clerk who keeps the right
// restores unrefused.
TEST_F(VisszatoltesUtjaTest, ARightTakenWhileTheRestoresQuestionStandsRefusesOnceAndChangesNothing) {
  const Bajtok jo = MentesEsUtana();
  for (const bool elveszik : {true, false}) {
    SCOPED_TRACE(elveszik ? "right taken" : "right kept");
    const auto elotte = Ceg();
    ui::headless::Reset();
    ui::headless::QueueFile(root + "/HOZOTT/csomag.000");
    ui::headless::QueueYes();  // Biztosan ezt szeretné?
    os::MakeDir(root + "/HOZOTT");
    kit::WriteBytes(root + "/HOZOTT/csomag.000", jo);
    int kerdezve = 0;
    ujranyitas = 0;
    kit::Drive<TMForm>([&](TMForm& f) {
      // Asked by the button and at the package chosen; taken away before the question's answer.
      f.IrasEngedely = [&] {
        const bool szabad = ++kerdezve <= 2 || !elveszik;
        if (!szabad) ui::ShowMessage("Ehhez nincs jogosultsága.");
        return szabad;
      };
      ui::headless::Click(f.EmailbolGomb);
      ui::headless::Click(f.BezarasGomb);
    });
    EXPECT_EQ(kerdezve, 3);
    EXPECT_TRUE(ui::headless::WasShownContaining("Biztosan ezt szeretné?"));
    EXPECT_TRUE(kit::AllAnswered());
    if (elveszik) {
      EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Ehhez nincs jogosultsága."});
      EXPECT_EQ(kit::SnapshotDifference(elotte, Ceg()), "");
      EXPECT_TRUE(BiztonsagiCsomagok().empty());
      EXPECT_EQ(ujranyitas, 0);
    } else {
      const std::vector<std::string> uz = ui::headless::Messages();
      EXPECT_EQ(std::count(uz.begin(), uz.end(), "Ehhez nincs jogosultsága."), 0);
      EXPECT_EQ(ujranyitas, 1);
      EXPECT_EQ(BiztonsagiCsomagok().size(), 1u);
    }
  }
}
