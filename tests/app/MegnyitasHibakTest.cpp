#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/AppEnv.h"
#include "app/FoformUnit.h"
#include "app/FomenuBekotes.h"
#include "app/ProgramInditas.h"
#include "app/TFoform.h"
#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "kit/KillSweep.h"
#include "kit/Windows.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backupform/TMForm.h"
#include "core/settings/AdatbazisFrissites.h"
#include "payout/Rekordok.h"
#include "taxexport/AdatFajlok.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

namespace os = platform::os;
using apptest::Jogcim;
using apptest::RekordokIrasa;

// Openings of a company that meet a full disk, damaged settings or a year that is no year.
class MegnyitasHibakTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    ProgramDatum = "2015.03.01";
    RekordokIrasa<JRtype>(W + "/JOGC2015.DTA", {Jogcim("2000", 1), Jogcim("1101", 2)});
    KONTtype kont;
    kont.kod = "1101    ";
    RekordokIrasa<KONTtype>(W + "/KONT2015.DTA", {kont});
    Ceg("CEG1");
  }
  void Ceg(const std::string& c) {
    CegKonyvtar = c;
    PELTArek.konyvt = c;
    PELTArek.nev = "Próba Kft";
    AdatEv = "2015";
  }
  // The files of a company that opened: each whole, the settings read into their buffers.
  void Ep(const std::string& c) {
    const std::string cf = W + "/" + c, y = cf + "/2015";
    struct Fajl {
      std::string path;
      long long meret;
    } fajlok[] = {
        {cf + "/NYCONF.DTA", 28},    {y + "/SSZCONF.DTA", 76},  {y + "/CONFIG.DTA", 284},
        {y + "/ABEVCONF.DTA", 1088}, {y + "/KONT2015.DTA", 157}, {y + "/JOGC2015.DTA", 800},
        {P + "/" + c + "/SVXfile15.dta", 5},
    };
    for (const auto& f : fajlok) EXPECT_EQ(kit::FileLength(f.path), f.meret) << f.path;
    EXPECT_EQ(NYCONFrek.Maxsor, 56);
    EXPECT_TRUE(CONFIGrek.vanszak);
    EXPECT_EQ(AdatEv, "2015");
    EXPECT_EQ(kit::ReadText(y + "/DVER2015.DTA"), "5.16.0301\r\n");
  }
};

// A full disk at any one write of a new company's first opening (and a failing create, rename
// or flush): the opening ends in an error, and the next opening finds no short or empty
// settings file and opens the company whole.
TEST_F(MegnyitasHibakTest, AFullDiskAtAnyWriteOfTheFirstOpeningLeavesACompanyThatOpens) {
  struct Case {
    const char* name;
    os::Op op;
    int err;
  } cases[] = {
      {"write", os::Op::Write, ENOSPC},
      {"create", os::Op::Create, ENOSPC},
      {"rename", os::Op::Rename, EIO},
      {"flush", os::Op::Sync, EIO},
  };
  for (const auto& c : cases) {
    int n = 1;
    for (;; ++n) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(n));
      const std::string ceg = std::string("C") + c.name + std::to_string(n);
      Ceg(ceg);
      auto hivasok = std::make_shared<int>(0);
      os::SetFaultHook([=](os::Op op, const std::string&) {
        if (op != c.op) return 0;
        return ++*hivasok == n ? c.err : 0;
      });
      const bool elsore = ui::Dispatch(Megnyitas);
      os::ClearFaults();
      const bool elerte = *hivasok >= n;
      // A write that is retried (the data-version file) may get through on its second attempt.
      if (!elerte) {
        EXPECT_TRUE(elsore);
      }
      ASSERT_EQ(os::ChangeDir(P), 0);
      ui::headless::Reset();
      ASSERT_TRUE(ui::Dispatch(Megnyitas)) << (ui::headless::Messages().empty() ? "" : ui::headless::Messages()[0]);
      Ep(ceg);
      ASSERT_EQ(os::ChangeDir(P), 0);
      if (!elerte) break;
    }
    RecordProperty(std::string("calls_") + c.name, n - 1);
    EXPECT_GT(n, 2) << c.name;  // the sweep met calls of that kind
  }
}

// A restore whose files are in but whose reopening meets a disk failing under a shipped file: the
// clerk hears first that the restore is in and the data are the backup's, then the read that
// failed, in Hungarian and naming the file.
TEST_F(MegnyitasHibakTest, ARestoreWhoseReopeningFailsSaysFirstThatTheRestoreIsIn) {
  ProgramKapcsolatok();  // the restore's reopening and the shipped files' check, as the program binds them
  Kapcsolatok().telepitesiMappa = [this] { return P; };
  Kapcsolatok().alkalmazasLeallitas = [this] { ++leallitas; };
  ASSERT_TRUE(CegMegnyitas());
  CsomagKijelzo k;
  Becsomagolja(k);
  const std::string mentes = root + "/mentes.dcf";
  kit::WriteBytes(mentes, kit::ReadBytes(CegCsomagUtvonal()));
  kit::WriteBytes(W + "/CEG1/2015/BERJ05.DTA", std::vector<uint8_t>(70, 5));  // calculated after the backup
  const std::string katalogus = W + "/JOGC2015.DTA";
  // The next read after the catalogue is opened fails (a read names no path to the seam).
  bool nyitva = false;
  os::SetFaultHook([&](os::Op op, const std::string& ut) {
    if (op == os::Op::Open && ut == katalogus) nyitva = true;
    if (op != os::Op::Read || !nyitva) return 0;
    nyitva = false;
    return EIO;
  });
  ui::headless::Reset();
  ui::headless::QueueFile(mentes);
  ui::headless::QueueYes();  // Biztosan ezt szeretné?
  kit::Drive<TMForm>([](TMForm& f) {
    ui::headless::Click(f.EmailbolGomb);
    ui::headless::Click(f.BezarasGomb);
  });
  os::ClearFaults();
  VisszatoltesUtaniMegnyitas() = nullptr;
  SzallitottFajlEllenorzo() = nullptr;
  EXPECT_FALSE(kit::Exists(W + "/CEG1/2015/BERJ05.DTA"));  // the data are the backup's
  const std::vector<std::string> uz = ui::headless::Messages();
  ASSERT_EQ(uz.size(), 2u) << testing::PrintToString(uz);
  EXPECT_EQ(uz[0].rfind("A visszatöltés megtörtént: a cég adatai most a mentésben lévők.", 0), 0u) << uz[0];
  EXPECT_NE(uz[1].find("Az olvasás nem sikerült."), std::string::npos) << uz[1];
  EXPECT_NE(uz[1].find("\"" + katalogus + "\""), std::string::npos) << uz[1];
  EXPECT_EQ(uz[1].find("basic_filebuf"), std::string::npos) << uz[1];
  EXPECT_FALSE(CegMegnyitva);
}

// A settings file shorter than its record (left by a full disk before this program mended it)
// is made anew from the defaults, and the operator is told which file it was.
TEST_F(MegnyitasHibakTest, ShortSettingsFilesAreMadeAnewAndNamed) {
  ASSERT_TRUE(CegMegnyitas());
  kit::WriteBytes(W + "/CEG1/NYCONF.DTA", std::vector<uint8_t>(10, 7));
  kit::WriteBytes(W + "/CEG1/2015/CONFIG.DTA", {});
  kit::WriteBytes(P + "/CEG1/SVXfile15.dta", {4, '2'});
  NYCONFrek = {};
  CONFIGrek = {};
  ui::headless::Reset();
  ASSERT_TRUE(CegMegnyitas());
  for (const std::string& f : {W + "/CEG1/NYCONF.DTA", W + "/CEG1/2015/CONFIG.DTA", P + "/CEG1/SVXfile15.dta"})
    EXPECT_TRUE(ui::headless::WasShownContaining("\"" + f + "\" beállításfájl hiányos volt")) << f;
  Ep("CEG1");
}

// A change of several files (a recorded calculation) that a failure stopped after its commit is
// carried out by the next opening of the company, before anything reads the files.
TEST_F(MegnyitasHibakTest, TheOpeningFinishesAChangeLeftHalfDone) {
  ASSERT_TRUE(CegMegnyitas());
  const std::string mozgas = W + "/CEG1/TARTKOTMOZG.DTA";
  TobbFajlosValtozas v(W + "/CEG1", "próba");
  v.Iras(mozgas, 56, 0, std::vector<uint8_t>(56, 9));
  v.Hossz(mozgas, 56, 1);
  // The journal is written, the file is not, nor at the attempt to complete it at once.
  auto irasok = std::make_shared<int>(0);
  os::SetFaultHook([=](os::Op op, const std::string&) { return op == os::Op::Write && ++*irasok >= 2 ? EIO : 0; });
  EXPECT_THROW(v.Vegrehajtas(), IoError);
  os::ClearFaults();
  ASSERT_TRUE(FuggoValtozasVan(W + "/CEG1"));
  EXPECT_EQ(kit::FileLength(mozgas), 0);

  ASSERT_TRUE(CegMegnyitas());
  EXPECT_EQ(kit::ReadBytes(mozgas), std::vector<uint8_t>(56, 9));
  EXPECT_FALSE(FuggoValtozasVan(W + "/CEG1"));
}

// A wage-item code replacement that stopped between two files: the opening puts the changed
// file back from its safety copy and says so.
TEST_F(MegnyitasHibakTest, TheOpeningTakesBackACodeReplacementLeftHalfDone) {
  ASSERT_TRUE(CegMegnyitas());
  const std::string y = W + "/CEG1/2015";
  os::MakeDir(y + "/AUTOMENT");
  kit::WriteBytes(y + "/AUTOMENT/BERD02.001", std::vector<uint8_t>(400, 1));
  kit::WriteBytes(y + "/BERD02.DTA", std::vector<uint8_t>(400, 2));
  kit::WriteText(y + "/JOGCCSERE.NPL", "BERD02.DTA;BERD02.001\r\n");
  ui::headless::Reset();
  ASSERT_TRUE(CegMegnyitas());
  EXPECT_EQ(kit::ReadBytes(y + "/BERD02.DTA"), std::vector<uint8_t>(400, 1));
  EXPECT_FALSE(kit::Exists(y + "/JOGCCSERE.NPL"));
  EXPECT_TRUE(ui::headless::WasShownContaining("jogcímkód cserét visszavontam"));
}

// The year of the marker file becomes a folder name: anything but four digits refuses the
// opening with a message naming the file, writes nothing outside the company, and leaves no
// company open.
TEST_F(MegnyitasHibakTest, AYearThatIsNoYearRefusesTheOpening) {
  for (const std::string ev : {"..", "../.", "20a5", "201", "/tmp"}) {
    SCOPED_TRACE(ev);
    const std::string c = "EV" + std::to_string(ev.size()) + std::to_string(static_cast<unsigned char>(ev[1]));
    Ceg(c);
    ASSERT_EQ(os::MakeDir(P + "/" + c), 0);
    std::vector<uint8_t> jelzo(5, 0);
    jelzo[0] = static_cast<uint8_t>(ev.size());
    std::copy(ev.begin(), ev.end(), jelzo.begin() + 1);
    kit::WriteBytes(P + "/" + c + "/SVXfile15.dta", jelzo);
    ui::headless::Reset();
    EXPECT_FALSE(CegMegnyitas());
    ASSERT_EQ(ui::headless::Messages().size(), 1u);
    const std::string uzenet = ui::headless::Messages()[0];
    EXPECT_NE(uzenet.find("(\"" + ev + "\")"), std::string::npos) << uzenet;
    EXPECT_NE(uzenet.find("SVXfile15.dta"), std::string::npos) << uzenet;
    EXPECT_EQ(uzenet.find("sto"), std::string::npos) << uzenet;
    for (const char* f : {"/CONFIG.DTA", "/DOLGOZOK.DTA", "/SSZCONF.DTA", "/ABEVCONF.DTA"}) {
      EXPECT_FALSE(kit::Exists(W + f)) << f;
      EXPECT_FALSE(kit::Exists(W + "/" + c + f)) << f;
    }
    EXPECT_FALSE(CegMegnyitva);
    EXPECT_EQ(CegKonyvtar, "00000000");
    EXPECT_TRUE(PELTArek.nev.empty());
    ASSERT_EQ(os::ChangeDir(P), 0);
  }
}

// A register record whose folder is no single folder under W: the opening is refused naming the
// company, and nothing is made outside the working folder, nor anywhere else.
TEST_F(MegnyitasHibakTest, AFolderNameThatIsNoFolderRefusesTheOpening) {
  const auto wElotte = os::ListDir(W), pElotte = os::ListDir(P), gyokerElotte = os::ListDir(root);
  for (const std::string c : {"../ESCAPE", "..", "A/B", "/tmp/salvix-kivul", "C:\\ADAT", ""}) {
    SCOPED_TRACE(c);
    Ceg(c);
    ui::headless::Reset();
    EXPECT_FALSE(CegMegnyitas());
    EXPECT_EQ(ui::headless::Messages(),
              std::vector<std::string>{"A(z) \"Próba Kft\" cég nyilvántartási adata sérült: a könyvtárneve (\"" + c +
                                       "\") nem egyetlen könyvtár neve, ezért a céget nem nyitom meg. Hívja a forgalmazót!"});
    EXPECT_FALSE(CegMegnyitva);
    EXPECT_EQ(CegKonyvtar, "00000000");
    ASSERT_EQ(os::ChangeDir(P), 0);
  }
  EXPECT_EQ(os::ListDir(W), wElotte);
  EXPECT_EQ(os::ListDir(P), pElotte);
  EXPECT_EQ(os::ListDir(root), gyokerElotte);
  EXPECT_FALSE(kit::Exists("/tmp/salvix-kivul"));
}

// A company folder or a year folder that is a link to a folder elsewhere is no folder missing: the
// opening is refused naming the link, and nothing is made in the folder it leads to.
TEST_F(MegnyitasHibakTest, ACompanyOrYearFolderThatIsALinkRefusesTheOpening) {
  const std::string kint = root + "/kint";
  for (const bool ev : {false, true}) {
    SCOPED_TRACE(ev ? "a linked year folder" : "a linked company folder");
    const std::string c = ev ? "EVLINK" : "CEGLINK";
    Ceg(c);
    const std::string link = W + "/" + c + (ev ? "/2015" : "");
    std::filesystem::create_directories(kint + "/" + c);
    if (ev) { ASSERT_EQ(os::MakeDir(W + "/" + c), 0); }
    std::filesystem::create_symlink(kint + "/" + c, os::ToSystemPath(link));
    ui::headless::Reset();
    EXPECT_FALSE(CegMegnyitas());
    ASSERT_EQ(ui::headless::Messages().size(), 1u);
    const std::string uzenet = ui::headless::Messages()[0];
    EXPECT_NE(uzenet.find("A(z) \"" + link + "\" mappa helyén egy hivatkozás (link) áll"), std::string::npos) << uzenet;
    EXPECT_TRUE(std::filesystem::is_empty(kint + "/" + c));
    EXPECT_FALSE(CegMegnyitva);
    ASSERT_EQ(os::ChangeDir(P), 0);
  }
}

// Whatever reached the run-time state, no path of the company is built from a folder name or a
// year that is no single folder.
TEST_F(MegnyitasHibakTest, CompanyPathsAreNeverBuiltFromANameThatIsNoFolder) {
  Ceg("../ESCAPE");
  EXPECT_THROW(CegFajl("NYCONF.DTA"), HibasMappanev);
  EXPECT_THROW(HelyiCegUtvonal(), HibasMappanev);
  Ceg("CEG1");
  AdatEv = "..";
  EXPECT_THROW(EvFajl("CONFIG.DTA"), HibasMappanev);
  EXPECT_THROW(HelyiEvUtvonal(), HibasMappanev);
  EXPECT_EQ(CegFajl("NYCONF.DTA"), W + "/CEG1/NYCONF.DTA");
}

// A change journal naming a file outside the company (not one this program wrote) is not
// carried out: the opening removes it and writes nothing outside.
TEST_F(MegnyitasHibakTest, AJournalNamingAFileOutsideTheCompanyIsNotCarriedOut) {
  ASSERT_TRUE(CegMegnyitas());
  const std::string kivul = W + "/CEG1/../KIVUL.DTA";
  TobbFajlosValtozas v(W + "/CEG1", "próba");
  v.Iras(kivul, 56, 0, std::vector<uint8_t>(56, 9));
  v.Hossz(kivul, 56, 1);
  // The journal is written, the file is not, nor at the attempt to complete it at once.
  auto irasok = std::make_shared<int>(0);
  os::SetFaultHook([=](os::Op op, const std::string&) { return op == os::Op::Write && ++*irasok >= 2 ? EIO : 0; });
  EXPECT_THROW(v.Vegrehajtas(), IoError);
  os::ClearFaults();
  ASSERT_TRUE(FuggoValtozasVan(W + "/CEG1"));
  os::RemoveFile(W + "/KIVUL.DTA");  // made empty by the interrupted write

  ASSERT_EQ(os::ChangeDir(P), 0);
  ASSERT_TRUE(CegMegnyitas());
  EXPECT_FALSE(kit::Exists(W + "/KIVUL.DTA"));
  EXPECT_FALSE(FuggoValtozasVan(W + "/CEG1"));
}

// A journal of the earlier layout as a crashed workstation (or anyone who may write the share)
// leaves it: one file, its record size, a length (-1: none) and one write of `bajtok` at record
// `hol`, sealed with the right sum.
std::vector<uint8_t> Naplo(const std::string& fajl, int32_t rekordMeret, int64_t hossz, int64_t hol,
                           const std::vector<uint8_t>& bajtok) {
  std::vector<uint8_t> b;
  auto tesz = [&](const void* p, size_t n) { b.insert(b.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); };
  auto szoveg = [&](const std::string& t) {
    const uint32_t n = static_cast<uint32_t>(t.size());
    tesz(&n, 4);
    tesz(t.data(), t.size());
  };
  tesz("SALVIX VALTOZAS 1\n", 18);
  szoveg("próba");
  const uint32_t egy = 1;
  tesz(&egy, 4);  // files
  szoveg(fajl);
  tesz(&rekordMeret, 4);
  tesz(&hossz, 8);
  tesz(&egy, 4);  // writes
  tesz(&hol, 8);
  const uint64_t db = bajtok.size();
  tesz(&db, 8);
  tesz(bajtok.data(), bajtok.size());
  const uint64_t osszeg = NaploEllenorzoOsszeg(b.data(), b.size());
  tesz(&osszeg, 8);
  tesz("VEGE", 4);
  return b;
}

// A journal naming places no record file of the program reaches (a crafted or garbled one that
// still carries a right sum) is refused at the opening: the operator is told which journal and
// which file, the file stays as it was (no hole of a terabyte), and the company opens.
TEST_F(MegnyitasHibakTest, AJournalWithPlacesNoFileReachesIsRefused) {
  ASSERT_TRUE(CegMegnyitas());
  const std::string ut = W + "/CEG1/2015/BERJ04.DTA", naplo = ValtozasNaploUtvonal(W + "/CEG1");
  struct Case {
    const char* name;
    int32_t rekordMeret;
    int64_t hol, hossz;
  } cases[] = {
      {"a record a terabyte in", 4, int64_t{1} << 38, -1},
      {"a record far past any file", 4, int64_t{1} << 45, -1},
      {"a length of a terabyte", 4, 0, int64_t{1} << 38},
      {"a write ending just past 2 GiB", 1, (int64_t{1} << 31) - 4, -1},
      {"a length just past 2 GiB", 2, 0, int64_t{1} << 30},
      {"no record size", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::WriteBytes(ut, {1, 2, 3, 4});
    kit::WriteBytes(naplo, Naplo("2015/BERJ04.DTA", c.rekordMeret, c.hossz, c.hol, {9, 9, 9, 9}));
    ASSERT_TRUE(FuggoValtozasVan(W + "/CEG1"));
    ui::headless::ClearLog();
    ASSERT_EQ(os::ChangeDir(P), 0);
    ASSERT_TRUE(CegMegnyitas());
    EXPECT_FALSE(FuggoValtozasVan(W + "/CEG1"));
    EXPECT_EQ(kit::ReadBytes(ut), (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(ui::headless::WasShownContaining("\"" + naplo + "\" változásnapló a(z) 2015/BERJ04.DTA fájlba"));
  }
  // A journal whose places a file can hold is carried out as ever, without a word.
  kit::WriteBytes(naplo, Naplo("2015/BERJ04.DTA", 4, -1, 1, {9, 9, 9, 9}));
  ui::headless::ClearLog();
  ASSERT_TRUE(CegMegnyitas());
  EXPECT_EQ(kit::ReadBytes(ut), (std::vector<uint8_t>{1, 2, 3, 4, 9, 9, 9, 9}));
  EXPECT_FALSE(ui::headless::WasShownContaining("változásnapló"));
}

}  // namespace

namespace {

class FoablakMegnyitasTest : public apptest::AppEnv {
 protected:
  void SetUp() override {
    AppEnv::SetUp();
    ui::headless::ResetWindows();
    FomenuCelokBekotese();
    SzallitottFajlok();
    kit::WriteText(P + "/MUNKADIR.TXT", W + "\r\n");
  }
  void TearDown() override {
    ui::headless::ResetWindows();
    AppEnv::TearDown();
  }
};

// A company whose settings cannot be read: the opening names the file, the main window shows
// that no company is open, and the settings window is not offered files of no company.
TEST_F(FoablakMegnyitasTest, AFailedOpeningLeavesNoCompanyOpen) {
  ASSERT_EQ(os::MakeDir(W + "/ROSSZ"), 0);
  ASSERT_EQ(os::MakeDir(W + "/ROSSZ/2015"), 0);
  ASSERT_EQ(os::MakeDir(W + "/ROSSZ/2015/CONFIG.DTA"), 0);  // cannot be opened as a file
  Kapcsolatok().cegValasztas = [] {
    PELTArek.nev = "Rossz Kft";
    PELTArek.konyvt = "ROSSZ";
    PELTArek.cegkod = 3;
    CegKonyvtar = "ROSSZ";
    return true;
  };
  auto& f = ui::Ablak<TFoform>();
  ASSERT_TRUE(FoablakLetrehozas(f));
  bool lattam = false;
  ui::headless::OnShow<TFoform>([&](TFoform& w) {
    lattam = true;
    EXPECT_TRUE(ui::headless::WasShownContaining("\"" + W + "/ROSSZ/2015/CONFIG.DTA\""));
    EXPECT_EQ(w.KonyveltCegNev.Text, "(nincs megnyitott cég)");
    EXPECT_FALSE(CegMegnyitva);
    EXPECT_EQ(CegKonyvtar, "00000000");
    const size_t elotte = ui::headless::Messages().size();
    ui::headless::Choose(*w.Menupontok.Pont("Alaprtelmezsekbelltsa1"));
    const auto uzenetek = ui::headless::Messages();
    ASSERT_EQ(uzenetek.size(), elotte + 1);
    EXPECT_EQ(uzenetek.back(), "Nincs megnyitott cég. Lépjen be egy cégbe a \"Könyvelt cég műveletek\" menüponttal!");
    ProgramVegeKerve = true;
    w.Close();
  });
  f.ShowModal();
  EXPECT_TRUE(lattam);
}

// A folder standing in the pointer file's name ends the start with a message naming the file and
// the end of the program, not with an uncaught error; the folder is left as it is.
TEST_F(FoablakMegnyitasTest, AStartUpIoErrorReachesTheErrorHandler) {
  os::RemoveFile(P + "/MUNKADIR.TXT");
  ASSERT_EQ(os::MakeDir(P + "/MUNKADIR.TXT"), 0);
  ui::SetErrorHandler(nullptr);  // the program block installs it itself
  auto& f = ui::Ablak<TFoform>();
  EXPECT_FALSE(FoablakLetrehozas(f));
  EXPECT_TRUE(ProgramVegeKerve);
  EXPECT_EQ(leallitas, 1);
  ASSERT_EQ(ui::headless::Messages().size(), 1u);
  EXPECT_NE(ui::headless::Messages()[0].find("\"" + P + "/MUNKADIR.TXT\" nem fájl, hanem mappa"), std::string::npos)
      << ui::headless::Messages()[0];
  EXPECT_TRUE(os::DirExists(P + "/MUNKADIR.TXT"));
}

// Settings that cannot be read stop the program as it is started, before the menu (which reads
// them) is built: the message names the file, and the error handler's general box never comes.
// Root, whom the tests run as, reads a file of mode 000: a refused open stands for it.
TEST_F(FoablakMegnyitasTest, AnUnreadableSettingsFileStopsTheRealStartWithItsName) {
  struct Eset {
    const char* nev;
    std::function<void()> elront;
  } esetek[] = {
      {"a folder in its place", [&] { ASSERT_EQ(os::MakeDir(P + "/telepites.txt"), 0); }},
      {"no right to read it", [&] {
         kit::WriteText(P + "/telepites.txt", "lpt1=x\n");
         os::FailNthCall(os::Op::Open, 1, EACCES);
       }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    ui::SetErrorHandler(nullptr);  // the program block installs it itself
    ProgramVegeKerve = false;
    ProgramKonyvtar.clear();
    e.elront();
    EXPECT_EQ(ProgramFuttatas(), 1);
    os::ClearFaults();
    EXPECT_TRUE(ProgramVegeKerve);
    const auto uzenetek = ui::headless::Messages();
    ASSERT_EQ(uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek[0].rfind("A program telepítési beállításait tartalmazó fájl (\"" + P +
                                    "/telepites.txt\") nem olvasható, ezért a program nem indul el: ",
                                0),
              0u)
        << uzenetek[0];
    EXPECT_TRUE(ui::headless::ShownWindows().empty());
    if (os::DirExists(P + "/telepites.txt")) ::rmdir(os::ToSystemPath(P + "/telepites.txt").c_str());
    os::RemoveFile(P + "/telepites.txt");
  }
}

}  // namespace

namespace {
// A file ending in part of a record (a crash in the middle of a write) is reported at the
// opening, by name; its whole records stay as they were.
TEST_F(MegnyitasHibakTest, AFileEndingInAPartRecordIsNamedAtTheOpening) {
  ASSERT_TRUE(CegMegnyitas());
  const std::string heti = W + "/CEG1/2015/HETIBER.DTA";
  std::vector<uint8_t> b(152 * 2 + 3, 5);
  kit::WriteBytes(heti, b);
  ui::headless::Reset();
  ASSERT_TRUE(CegMegnyitas());
  EXPECT_TRUE(ui::headless::WasShownContaining("\"" + heti + "\" fájl végén egy csonka rekord van (3 bájt)"));
  EXPECT_EQ(kit::ReadBytes(heti), b);
  ui::headless::Reset();
  kit::WriteBytes(heti, std::vector<uint8_t>(152 * 2, 5));
  ASSERT_TRUE(CegMegnyitas());
  EXPECT_FALSE(ui::headless::WasShownContaining("csonka rekord"));
}
}  // namespace

namespace {
// The first opening of a company's year, swept over every failing or torn call: the next opening
// leaves the company's folders exactly as a clean first opening does.
TEST_F(MegnyitasHibakTest, FirstOpeningOfAYearFaultSweep) {
  Ceg("CSWEEP");
  auto nyitas = [this] {
    const bool ok = ui::Dispatch(Megnyitas);
    EXPECT_EQ(os::ChangeDir(P), 0);
    if (!ok) throw IoError(iocode::WriteFault);
  };
  kit::FaultSweep s{"company year opening", {W + "/CSWEEP", P + "/CSWEEP"}, {"SALVIX.LCK"}, nyitas, nyitas, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s);
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 20);
}
}  // namespace
