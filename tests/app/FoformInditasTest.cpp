#include <gtest/gtest.h>

#include "maintenance/sysinfo/RendInfo.h"
#include <unistd.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <utime.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <functional>

#include "app/FoformUnit.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/settings/AdatVerzio.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/settings/Telepites.h"
#include "core/files/AdatFajlok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "kit/Children.h"
#include "kit/TestEnv.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "payout/posting/KontirReferencia.h"
#include "platform/SajatJel.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

namespace os = platform::os;
using ui::headless::WasShown;

// The program starts in its program folder: the tests start it in P.
class FoformInditasTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    char buf[4096];
    ASSERT_NE(::getcwd(buf, sizeof buf), nullptr);
    eredeti = buf;
    ASSERT_EQ(os::ChangeDir(P), 0);
    Kapcsolatok().telepitesiMappa = [this] { return P; };
    Kapcsolatok().alkalmazasLeallitas = [this] { ++leallitas; };
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(eredeti.c_str()), 0);
    kit::TestEnv::TearDown();
  }
  bool Beolvas() {
    bool vegzett = false;
    MunkadirBeolvas(vegzett);
    return vegzett;
  }
  std::string eredeti;
  int leallitas = 0;
};

// A marker's workstation part: its host name and its own identity.
std::string Gep() {
  char gep[256] = {};
  ::gethostname(gep, sizeof gep - 1);
  return std::string(gep) + " " + platform::os::MunkaallomasJel();
}

// The process id of a process that has ended; `begyujtve` false leaves it a zombie (killed,
// its end not yet collected). Returns the id and collects the zombie with `Begyujt`.
pid_t VegzettFolyamat(bool begyujtve = true) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  if (begyujtve) {
    int st = 0;
    ::waitpid(pid, &st, 0);
  } else {
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);   // ended, still listed
  }
  return pid;
}
void Begyujt(pid_t pid) {
  int st = 0;
  ::waitpid(pid, &st, 0);
}

std::vector<std::string> NaploSzovegek(const std::string& w) {
  std::vector<std::string> out;
  for (const auto& f : platform::os::ListDir(w)) {
    if (f.rfind("HN", 0) != 0) continue;
    auto b = kit::ReadBytes(w + "/" + f);
    HNtype e;
    for (size_t i = 0; i + HNtype::kSize <= b.size(); i += HNtype::kSize) {
      e.FromBytes(b.data() + i);
      out.push_back(e.szoveg);
    }
  }
  return out;
}

TEST_F(FoformInditasTest, FreshProgramFolderGetsAPointerToItself) {
  ProgramKonyvtar.clear();
  MunkaKonyvtar.clear();
  EXPECT_TRUE(Beolvas());
  EXPECT_EQ(ProgramKonyvtar, P);
  EXPECT_EQ(MunkaKonyvtar, P);
  EXPECT_EQ(kit::ReadText(P + "/MUNKADIR.TXT"), P + "\r\n");
  EXPECT_FALSE(LokalisMod);
  EXPECT_EQ(CegKonyvtar, "00000000");
  EXPECT_EQ(AdatEv, "2015");
  EXPECT_TRUE(ui::headless::Log().empty());
  EXPECT_EQ(os::CurrentDir(), P);
}

// Two workstations started from one program folder that has no pointer yet: the one that makes it
// second finds the other's there (here pointed at the shared folder W by then) and reads it,
// never empties it nor writes its own over it.
TEST_F(FoformInditasTest, APointerFileAColleagueMadeMeanwhileIsReadNotWrittenOver) {
  ProgramKonyvtar.clear();
  MunkaKonyvtar.clear();
  const std::string munkadir = P + "/MUNKADIR.TXT";
  bool megirta = false;
  os::SetFaultHook([&](os::Op op, const std::string& path) {
    // The colleague's file appears after this one found it missing, before this one's is in place.
    if (!megirta && op == os::Op::Create && path != munkadir) {
      megirta = true;
      kit::WriteText(munkadir, W + "\r\n");
    }
    return 0;
  });
  const bool vegzett = Beolvas();
  os::ClearFaults();
  ASSERT_TRUE(megirta);
  EXPECT_TRUE(vegzett);
  EXPECT_EQ(MunkaKonyvtar, W);
  EXPECT_EQ(kit::ReadText(munkadir), W + "\r\n");
}

// Personal data are shared through a group, never with every user of the machine; the
// installation may widen (or narrow) that, and a setting that is no mode is said and not used.
// A pointer file that is there but cannot be read is never written over with the program folder:
// the workstation would leave the shared data for good and offer an empty company register. The
// start ends naming the file, and what stands there is left as it is (a named pipe would keep the
// start waiting for a writer: the alarm ends a test that hangs; a link to nowhere would have its
// target made outside the program folder; a gigabyte without a line end would fill the memory).
TEST_F(FoformInditasTest, APointerFileThatCannotBeReadIsNamedAndNeverWritten) {
  const std::string munkadir = P + "/MUNKADIR.TXT";
  const std::string sys = os::ToSystemPath(munkadir);
  const std::string kivul = root + "/kivul/MUNKADIR.TXT";
  const std::string vege = " A fájlt nem írtam felül, a program nem indul el. Javítsa vagy törölje, és indítsa újra a "
                           "programot: ha nincs ilyen fájl, a program létrehozza a szokásos tartalommal.";
  struct Case {
    const char* nev;
    std::function<void()> keszit;
    std::string uzenet;
    bool olvasasHiba = false;
  };
  const Case cases[] = {
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(sys.c_str(), 0600), 0); },
       "A munka könyvtárt megadó \"" + munkadir +
           "\" nem közönséges fájl, hanem cső (FIFO), eszköz vagy más különleges bejegyzés, így nem olvasom be." + vege},
      {"a folder", [&] { ASSERT_EQ(::mkdir(sys.c_str(), 0700), 0); },
       "A munka könyvtárt megadó \"" + munkadir + "\" nem fájl, hanem mappa, így nem olvasom be." + vege},
      {"a link to nowhere", [&] { ASSERT_EQ(::symlink(os::ToSystemPath(kivul).c_str(), sys.c_str()), 0); },
       "A munka könyvtárt megadó \"" + munkadir +
           "\" nem létező helyre mutató hivatkozás, így nem olvasom be, és a célját sem hozom létre." + vege},
      {"a gigabyte without a line end",
       [&] {
         kit::WriteText(munkadir, "");
         ASSERT_EQ(::truncate(sys.c_str(), int64_t{1} << 30), 0);
       },
       "A munka könyvtárt megadó \"" + munkadir + "\" fájl sérült: első sora hosszabb 64 KB-nál, így nem olvasom be." +
           vege},
      // Taken as a path, the line would end at the NUL: another folder, which the start would use.
      {"a NUL byte in the first line", [&] { kit::WriteText(munkadir, W + std::string(1, '\0') + "/masik\r\n"); },
       "A munka könyvtárt megadó \"" + munkadir + "\" fájl sérült: első sorában nulla (NUL) bájt áll, így nem olvasom be." +
           vege},
      {"a read that fails", [&] { kit::WriteText(munkadir, W + "\r\n"); },
       "Hiba olvasáskor \"" + munkadir +
           "\" (I/O error 100: Olvasási hiba.)\nA munka könyvtárt megadó fájl nem olvasható." + vege +
           " Ha a hiba elmúlik (például a lemez vagy a hálózat újra elérhető), elég újraindítani.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    ui::headless::Reset();
    leallitas = 0;
    c.keszit();
    struct stat elotte {};
    ASSERT_EQ(::lstat(sys.c_str(), &elotte), 0);
    const std::string tartalom = S_ISREG(elotte.st_mode) && elotte.st_size < 4096 ? kit::ReadText(munkadir) : "";
    // Reads counted from the pointer file's opening: a damaged file is refused after its first
    // 64 KB, in a handful of reads, whatever its length.
    bool nyitva = false;
    int olvasasok = 0;
    os::SetFaultHook([&](os::Op op, const std::string& ut) {
      if (op == os::Op::Open && ut == munkadir) nyitva = true;
      if (op != os::Op::Read || !nyitva) return 0;
      ++olvasasok;
      return c.olvasasHiba ? EIO : 0;
    });
    rusage ru{};
    ::getrusage(RUSAGE_SELF, &ru);
    const long csucsElotte = ru.ru_maxrss;
    ::alarm(30);
    EXPECT_FALSE(Beolvas());
    ::alarm(0);
    os::ClearFaults();
    ::getrusage(RUSAGE_SELF, &ru);
    EXPECT_LT(ru.ru_maxrss - csucsElotte, 4 * 1024);  // kilobytes
    EXPECT_LE(olvasasok, 17);
    EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{c.uzenet});
    EXPECT_EQ(leallitas, 1);
    struct stat utana {};
    ASSERT_EQ(::lstat(sys.c_str(), &utana), 0);
    EXPECT_EQ(utana.st_mode, elotte.st_mode);
    EXPECT_EQ(utana.st_size, elotte.st_size);
    EXPECT_EQ(utana.st_ino, elotte.st_ino);
    if (!tartalom.empty()) { EXPECT_EQ(kit::ReadText(munkadir), tartalom); }
    EXPECT_FALSE(kit::Exists(kivul));
    EXPECT_FALSE(kit::Exists(root + "/kivul"));
    std::filesystem::remove_all(sys);
  }
  // Only a pointer file that is not there is made.
  ui::headless::Reset();
  EXPECT_TRUE(Beolvas());
  EXPECT_EQ(kit::ReadText(munkadir), P + "\r\n");
}

TEST_F(FoformInditasTest, CreatedFilesAndFoldersFollowTheInstallationsRights) {
  struct Case {
    const char* name;
    const char* setting;  // nullptr: no telepites.txt
    unsigned file, folder;
    bool message;
  };
  const Case cases[] = {
      {"default", nullptr, 0660, 0770, false},
      {"widened", "adatjogok=664\r\n", 0664, 0775, false},
      {"owner only", "adatjogok = 600\r\n", 0600, 0700, false},
      {"owner keeps read and write", "adatjogok=060\r\n", 0660, 0770, false},
      {"not a mode", "adatjogok=rw-rw----\r\n", 0660, 0770, true},
      {"eight is no octal digit", "adatjogok=680\r\n", 0660, 0770, true},
  };
  auto mod = [](const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(platform::Cp1250ToUtf8(path).c_str(), &st), 0) << path;
    return static_cast<unsigned>(st.st_mode & 0777);
  };
  const mode_t eredetiMaszk = ::umask(022);  // a usual login's mask lets everyone read
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ::umask(022);
    ui::headless::Reset();
    os::RemoveFile(P + "/MUNKADIR.TXT");
    os::RemoveFile(P + "/telepites.txt");
    if (c.setting) kit::WriteText(P + "/telepites.txt", c.setting);
    TelepitesiBeallitasokBetoltese();
    ASSERT_TRUE(Beolvas());
    EXPECT_EQ(mod(P + "/MUNKADIR.TXT"), c.file);
    const std::string mappa = W + "/UJ" + std::to_string(&c - cases);
    ASSERT_EQ(os::MakeDir(mappa), 0);
    EXPECT_EQ(mod(mappa), c.folder);
    EXPECT_EQ(ui::headless::WasShownContaining("A telepites.txt \"adatjogok\" beállítása"), c.message);
  }
  ::umask(eredetiMaszk);
}

TEST_F(FoformInditasTest, WorkFolderFromThePointerAndTheWrongPlaceWarning) {
  kit::WriteText(P + "/MUNKADIR.TXT", W + "\r\nmasodik sor\r\n");
  Kapcsolatok().telepitesiMappa = [] { return std::string("/opt/salvix"); };
  EXPECT_TRUE(Beolvas());
  EXPECT_EQ(MunkaKonyvtar, W);
  EXPECT_TRUE(WasShown("Figyelem! A program nem a helyéről (/opt/salvix) fut! Hívja a forgalmazót!\nSaját útvonal : \"" +
                       P + "\""));
  EXPECT_EQ(leallitas, 0);
}

// The working folder the pointer names lies apart from the program folder: the refresh brings
// every table the program ships into it, the fallback wage table BT00 too, on which every kind
// without a table of its own is calculated.
TEST_F(FoformInditasTest, TheRefreshBringsEveryShippedTableIntoThePointedWorkFolder) {
  ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", P);
  kit::WriteText(P + "/MUNKADIR.TXT", W + "\r\n");
  ASSERT_TRUE(Beolvas());
  ASSERT_EQ(MunkaKonyvtar, W);
  ReferenciaFajlokFrissitese(false);
  for (int nn : {0, 1, 34}) {
    const std::string nev = FajlNev(kBTfajl, AdatEv, nn);
    SCOPED_TRACE(nev);
    ASSERT_TRUE(kit::Exists(W + "/" + nev));
    EXPECT_GT(kit::FileLength(W + "/" + nev), 0);
    EXPECT_EQ(kit::ReadBytes(W + "/" + nev), kit::ReadBytes(P + "/" + nev));
  }
}

// A workstation's program folder holds the program and the reference files shipped with it; the
// working folder the office shares gets them from the first workstation that starts on it. A
// program folder made by copying the program alone works on a working folder that has them, and
// stops the start naming every file neither folder has (an empty catalogue an earlier opening left
// counts as none); the occupation cross table ships empty.
TEST_F(FoformInditasTest, AWorkstationStartsOnlyWithTheShippedReferenceFiles) {
  const std::string szallitott = root + "/szallitott";
  ASSERT_EQ(os::MakeDir(szallitott), 0);
  ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", szallitott);
  KontirReferenciaIras(std::string(SALVIX_SOURCE_DIR) + "/data", szallitott);
  const std::vector<std::string> nevek = os::ListDir(szallitott);
  ASSERT_EQ(kit::FileLength(szallitott + "/FEORTABL.DTA"), 0);
  const auto masol = [&](const std::string& hova) {
    for (const std::string& n : nevek) kit::WriteBytes(hova + "/" + n, kit::ReadBytes(szallitott + "/" + n));
  };
  const auto torol = [&](const std::string& honnan) {
    for (const std::string& n : nevek) os::RemoveFile(honnan + "/" + n);
  };
  struct Eset {
    const char* nev;
    bool kulonW;      // MUNKADIR.TXT names W; otherwise P is the working folder too
    bool pben, wben;  // the shipped files are in P, in W
    bool uresKatalogusW;
    std::string hianyzik;  // start of the message; empty: the start goes on
  } esetek[] = {
      {"copied program, fresh share", true, false, false, false,
       "A program nem indul el, mert sem a munka könyvtárban (" + W + "), sem a program könyvtárában (" + P +
           ") hiányzik (vagy üres) a programmal szállított referencia fájl: JOGC2015.DTA, ADATLAP2015.DEF, "
           "FEORTABL.DTA, KONT2015.DTA, BT002015.DTA, BT012015.DTA"},
      {"copied program, share set up by another workstation", true, false, true, false, ""},
      {"copied program, share with the empty catalogue of an earlier start", true, false, true, true,
       "A program nem indul el, mert sem a munka könyvtárban (" + W + "), sem a program könyvtárában (" + P +
           ") hiányzik (vagy üres) a programmal szállított referencia fájl: JOGC2015.DTA. "},
      {"program with its files, fresh share", true, true, false, false, ""},
      {"program with its files, empty catalogue on the share", true, true, false, true, ""},
      {"copied program working in its own folder", false, false, false, false,
       "A program nem indul el, mert a program könyvtárában (" + P + ") hiányzik (vagy üres) a programmal "
       "szállított referencia fájl: JOGC2015.DTA, "},
      {"installation in one folder", false, true, false, false, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ui::headless::Reset();
    ProgramVegeKerve = false;
    leallitas = 0;
    torol(P);
    torol(W);
    if (e.pben) masol(P);
    if (e.wben) masol(W);
    if (e.uresKatalogusW) kit::WriteText((e.kulonW ? W : P) + "/JOGC2015.DTA", "");
    kit::WriteText(P + "/MUNKADIR.TXT", (e.kulonW ? W : P) + "\r\n");
    ASSERT_TRUE(Beolvas());
    const bool indul = SzallitottFajlokBiztositasa();
    EXPECT_EQ(indul, e.hianyzik.empty());
    EXPECT_EQ(ProgramVegeKerve, !indul);
    EXPECT_EQ(leallitas, indul ? 0 : 1);
    if (!indul) {
      ASSERT_EQ(ui::headless::Messages().size(), 1u);
      EXPECT_EQ(ui::headless::Messages()[0].rfind(e.hianyzik, 0), 0u) << ui::headless::Messages()[0];
      continue;
    }
    EXPECT_TRUE(ui::headless::Messages().empty());
    // What the working folder has now is the program's own shipped data, byte for byte (the help
    // texts stay in the program folder).
    for (const std::string& n : nevek) {
      if (!n.ends_with(".txt")) {
        EXPECT_EQ(kit::ReadBytes(MunkaKonyvtar + "/" + n), kit::ReadBytes(szallitott + "/" + n)) << n;
      }
    }
  }
}

TEST_F(FoformInditasTest, UnreachableWorkFolderFallsBackToViewOnlyMode) {
  kit::WriteText(P + "/MUNKADIR.TXT", root + "/nincs\r\n");
  kit::WriteText(P + "/MUNKAD_2.TXT", W + "\r\n");
  EXPECT_TRUE(Beolvas());
  EXPECT_EQ(MunkaKonyvtar, W);
  EXPECT_TRUE(LokalisMod);
  EXPECT_FALSE(ProgramVegeKerve);
}

// The message names the folder that cannot be entered, the file that named it, and why.
TEST_F(FoformInditasTest, NoReachableWorkFolderEndsTheProgram) {
  struct Case {
    const char* name;
    bool tartalek;
    std::string mappa, fajl, ok;
  } cases[] = {
      {"no fallback pointer", false, root + "/nincs", P + "/MUNKADIR.TXT", "Nincs ilyen könyvtár."},
      {"fallback unreachable too", true, root + "/nincs2", P + "/MUNKAD_2.TXT", "Nincs ilyen könyvtár."},
      {"a file in the folder's place", false, P + "/MUNKADIR.TXT", P + "/MUNKADIR.TXT",
       "Ez nem könyvtár (vagy az útvonal egy része nem az)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::headless::Reset();
    ProgramVegeKerve = false;
    leallitas = 0;
    kit::WriteText(P + "/MUNKADIR.TXT", c.mappa + "\r\n");
    os::RemoveFile(P + "/MUNKAD_2.TXT");
    if (c.tartalek) kit::WriteText(P + "/MUNKAD_2.TXT", c.mappa + "\r\n");
    // Another instance's marker is not this instance's to remove.
    kit::WriteText(P + "/prfutsvx2.dta", "");
    EXPECT_FALSE(Beolvas());
    EXPECT_TRUE(ProgramVegeKerve);
    EXPECT_EQ(leallitas, 1);
    EXPECT_TRUE(kit::Exists(P + "/prfutsvx2.dta"));
    EXPECT_EQ(ui::headless::Messages(),
              std::vector<std::string>{"Nem találom a munka könyvtárt: \"" + c.mappa + "\", amelyet a(z) \"" + c.fajl +
                                       "\" fájl első sora megad. " + c.ok});
  }
}

// Each key the program does not know is named once, by its first line; a settings file that
// cannot be read stops the start with its name instead of passing for a missing one.
TEST_F(FoformInditasTest, UnknownSettingsAreNamedAndAnUnreadableSettingsFileStopsTheStart) {
  kit::WriteText(P + "/telepites.txt",
                 "# beállítások\nlpt1 = /dev/null\n\nmunkadatun=2015.04.05\nMunkadatum=2015.04.05\n"
                 "nyomtato = x\nmunkadatun=2015.04.06\nnincs egyenlőségjel\n");
  TelepitesiBeallitasokBetoltese();
  EXPECT_TRUE(Beolvas());
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Ismeretlen beállítás a telepites.txt 4. sorában: "
                                                               "munkadatun\nIsmeretlen beállítás a telepites.txt 6. "
                                                               "sorában: nyomtato"});

  // Each says what the administrator will find: a folder where the file should be is no matter of
  // rights.
  struct Case {
    const char* name;
    std::function<void()> elront;
    const char* ok;
  } cases[] = {
      {"a folder in its place", [&] {
         os::RemoveFile(P + "/telepites.txt");
         os::MakeDir(P + "/telepites.txt");
       }, "I/O error 5: A fájl helyén egy mappa áll. \""},
      {"no right to read it", [&] {
         kit::WriteText(P + "/telepites.txt", "lpt1=x\n");
         os::FailNthCall(os::Op::Open, 1, EACCES);
       }, "I/O error 5: Nincs hozzáférési jog."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::headless::Reset();
    ProgramVegeKerve = false;
    leallitas = 0;
    if (os::DirExists(P + "/telepites.txt")) ::rmdir(os::ToSystemPath(P + "/telepites.txt").c_str());
    c.elront();
    EXPECT_FALSE(Beolvas());
    os::ClearFaults();
    EXPECT_TRUE(ProgramVegeKerve);
    const auto uzenetek = ui::headless::Messages();
    ASSERT_EQ(uzenetek.size(), 1u);
    EXPECT_EQ(uzenetek[0].rfind("A program telepítési beállításait tartalmazó fájl (\"" + P +
                                    "/telepites.txt\") nem olvasható, ezért a program nem indul el: I/O error 5",
                                0),
              0u)
        << uzenetek[0];
    EXPECT_EQ(uzenetek[0].find("jelezze e-mailben"), std::string::npos);
    EXPECT_NE(uzenetek[0].find(c.ok), std::string::npos) << uzenetek[0];
  }
}

// The version is the day the program was built: a program file copied, or put in place by an
// update on another day, still tells the build it is.
TEST_F(FoformInditasTest, VersionCaptionFromTheBuildDateCompiledIn) {
  const std::string datum = ForditasDatum();
  ASSERT_TRUE(DatumFormatumJo(datum)) << datum;
  EXPECT_NE(datum, "0000.00.00");
  {
    // Not after today by the real clock (the tests' clock is fixed in 2015).
    const std::time_t most = std::time(nullptr) + 86400;
    std::tm ma{};
    gmtime_r(&most, &ma);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y.%m.%d", &ma);
    EXPECT_LE(datum, std::string(buf));
  }
  const std::string exe = P + "/salvix";
  kit::WriteText(exe, "x");
  std::tm tm{};
  tm.tm_year = 117;
  tm.tm_mon = 0;
  tm.tm_mday = 20;
  tm.tm_hour = 12;
  utimbuf t{std::mktime(&tm), std::mktime(&tm)};
  ASSERT_EQ(::utime(os::ToSystemPath(exe).c_str(), &t), 0);
  for (const std::string& mappa : {P, W}) {
    Kapcsolatok().telepitesiMappa = [mappa] { return mappa; };
    RendszerdatumBeolvasas();
    EXPECT_EQ(ProgramDatum, datum);
    EXPECT_EQ(VerzioFelirat, "Salvix 5.16." + datum.substr(5, 2) + datum.substr(8, 2) + " verzió");
    // The system information and the backup label tell the build by year and month.
    EXPECT_EQ(RendInfoProgramAdatok().forraskodDatum, datum.substr(0, 7));
  }
  ProgramDatum = "2017.01.20";
  EXPECT_EQ("Salvix " + VerzioSzoveg() + " verzió", "Salvix 5.16.0120 verzió");
  EXPECT_TRUE(ui::headless::Log().empty());
}

TEST_F(FoformInditasTest, DateFormatCheck) {
  struct Case {
    const char* datum;
    bool jo;
  } cases[] = {{"2017.01.20", true}, {"0000.00.00", true}, {"2017. 01. 20.", false},
               {"2017.1.20", false}, {"20.01.2017", false}, {"2017-01-20", false}};
  for (const auto& c : cases) EXPECT_EQ(DatumFormatumJo(c.datum), c.jo) << c.datum;
}

TEST_F(FoformInditasTest, SecondInstanceIsWarnedTwiceThenMustConfirmWithIgen) {
  const std::string jelzo = P + "/prfutsvx2.dta";
  kit::WriteText(jelzo, "");
  ui::headless::QueueInput("Nem");
  ui::headless::QueueCancel();
  ui::headless::QueueInput("igen");
  FutasJelzoEllenorzes();
  const auto& log = ui::headless::Log();
  ASSERT_EQ(log.size(), 5u);
  const std::string fut =
      "A program már fut ezen a számítógépen! Ahhoz, hogy továbbmenjünk,kérem, hogy először zárja be a másik "
      "példányt. Ezután kattintson az \"OK\" gombra.";
  EXPECT_EQ(log[0].text, fut);
  EXPECT_EQ(log[1].text, fut);
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(log[i].kind, ui::headless::Shown::Kind::Input);
    EXPECT_EQ(log[i].caption, "Megerősítés");
    EXPECT_EQ(log[i].text, "Egészen biztosan nem fut a program és tovább mehetünk? Ha igen, írja be: \"Igen\"");
  }
  EXPECT_EQ(kit::ReadText(jelzo), Gep() + " " + std::to_string(::getpid()));  // made anew by this instance
  ProgramVege();
  EXPECT_FALSE(kit::Exists(jelzo));
  EXPECT_EQ(leallitas, 1);
}

// A marker left by a killed program names a process that no longer runs here: it is removed
// with a note in the usage log, and the start goes on without a question.
TEST_F(FoformInditasTest, MarkerOfAProcessThatNoLongerRunsIsRemovedWithANote) {
  const std::string jelzo = P + "/prfutsvx2.dta";
  const pid_t zombi = VegzettFolyamat(false);
  struct Case {
    const char* name;
    pid_t pid;
  } cases[] = {{"ended and collected", VegzettFolyamat()}, {"killed, not yet collected", zombi}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ui::headless::Reset();
    const std::string regi = Gep() + " " + std::to_string(c.pid);
    kit::WriteText(jelzo, regi + "\r\n");
    EXPECT_TRUE(FutasJelzoEllenorzes());
    EXPECT_TRUE(ui::headless::Log().empty());
    EXPECT_EQ(kit::ReadText(jelzo), Gep() + " " + std::to_string(::getpid()));
    auto naplo = NaploSzovegek(W);
    ASSERT_FALSE(naplo.empty());
    EXPECT_EQ(Levag(naplo.back()), "Elavult futás jelző törölve (" + regi + ")");
  }
  Begyujt(zombi);
}

// A copy that runs on this machine is respected: after the two warnings this start ends, and
// the other copy's marker stays. The number of a copy that crashed, given since to a process of
// another program, keeps no one out: that marker goes with a note, and the start goes on.
TEST_F(FoformInditasTest, MarkerOfARunningCopyIsRespected) {
  const std::string jelzo = P + "/prfutsvx2.dta";
  kit::Children gyerekek;
  const pid_t masolat = gyerekek.Start([] {
    ::pause();
    return true;
  });
  const std::string masik = Gep() + " " + std::to_string(masolat);
  kit::WriteText(jelzo, masik);
  EXPECT_FALSE(FutasJelzoEllenorzes());
  EXPECT_EQ(ui::headless::Messages().size(), 3u);
  EXPECT_TRUE(WasShown("A program másik példánya még fut ezen a számítógépen, ezért ez a példány kilép."));
  EXPECT_EQ(leallitas, 1);
  EXPECT_EQ(kit::ReadText(jelzo), masik);

  ui::headless::Reset();
  const pid_t masProgram = gyerekek.Start([] {
    ::execl("/bin/sleep", "sleep", "60", static_cast<char*>(nullptr));
    return false;
  });
  // Until the child runs the other program it is still this one.
  for (int i = 0; i < 500; ++i) {
    char ut[4096] = {}, sajat[4096] = {};
    const ssize_t n = ::readlink(("/proc/" + std::to_string(masProgram) + "/exe").c_str(), ut, sizeof ut - 1);
    if (::readlink("/proc/self/exe", sajat, sizeof sajat - 1) > 0 && n > 0 && std::string(ut) != sajat) break;
    ::usleep(10000);
  }
  const std::string elavult = Gep() + " " + std::to_string(masProgram);
  kit::WriteText(jelzo, elavult);
  EXPECT_TRUE(FutasJelzoEllenorzes());
  EXPECT_TRUE(ui::headless::Log().empty());
  EXPECT_EQ(kit::ReadText(jelzo), Gep() + " " + std::to_string(::getpid()));
  EXPECT_EQ(Levag(NaploSzovegek(W).back()), "Elavult futás jelző törölve (" + elavult + ")");
}

// Only the copy that made the marker removes it: a copy let in by the operator made it anew.
TEST_F(FoformInditasTest, OnlyTheInstanceThatMadeTheMarkerRemovesIt) {
  const std::string jelzo = P + "/prfutsvx2.dta";
  EXPECT_TRUE(FutasJelzoEllenorzes());
  const std::string masik = "masik-gep 4242";
  kit::WriteText(jelzo, masik);
  FutasJelzoTorles();
  EXPECT_EQ(kit::ReadText(jelzo), masik);
}

TEST_F(FoformInditasTest, MarkerThatCannotBeRemovedIsToldAboutOnce) {
  FutasJelzoEllenorzes();
  os::SetFaultHook([](os::Op op, const std::string&) { return op == os::Op::Remove ? EACCES : 0; });
  FutasJelzoTorles();
  os::ClearFaults();
  EXPECT_EQ(ui::headless::Messages(), std::vector<std::string>{"Nem tudom törölni a program futás jelző állapotfájlt!"});
  EXPECT_TRUE(kit::Exists(P + "/prfutsvx2.dta"));
}

TEST_F(FoformInditasTest, CompanyYearFileIsCreatedHolding2015AndReadBack) {
  MakeCompany("CEG1");
  std::string kivalasztott;
  Kapcsolatok().evKivalasztas = [&](const std::string& ev) { kivalasztott = ev; };
  AdatEv = "1999";
  KonyveltEvBeolvasas();
  EXPECT_EQ(kit::ReadBytes(P + "/CEG1/SVXfile15.dta"), (std::vector<uint8_t>{4, '2', '0', '1', '5'}));
  EXPECT_EQ(AdatEv, "2015");
  EXPECT_EQ(kivalasztott, "2015");
  kit::WriteBytes(P + "/CEG1/SVXfile15.dta", {4, '2', '0', '1', '4'});
  KonyveltEvBeolvasas();
  EXPECT_EQ(AdatEv, "2014");
  EXPECT_FALSE(KonyveltEvFile.IsOpen());
}

TEST_F(FoformInditasTest, StoredPrinterIndex) {
  const std::vector<std::string> nyomtatok = {"Irodai", "PDF"};
  EXPECT_EQ(NyomtatoIndexOlvasas(0, 0), -1);
  EXPECT_FALSE(kit::Exists(P + "/alapnyom.dta"));
  EXPECT_EQ(NyomtatoIndexOlvasas(2, 1), 1);  // a new file holds the current printer
  EXPECT_EQ(kit::ReadBytes(P + "/alapnyom.dta"), (std::vector<uint8_t>{1, 0, 0, 0}));
  EXPECT_EQ(NyomtatoFelirat(1, nyomtatok), "Beállított nyomtató: PDF");
  NyomtatoIndexIras(2, 0);  // a printer was removed since
  EXPECT_EQ(NyomtatoFelirat(NyomtatoIndexOlvasas(2, 0), nyomtatok), "Állítson be alapnyomtatót!");
  EXPECT_EQ(NyomtatoFelirat(-1, {}), "Állítson be alapnyomtatót!");
}

}  // namespace
