#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/CompanyLock.h"
#include "core/files/IoError.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "kit/Children.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/backup/MentesKotetek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "platform/Encoding.h"
#include "platform/Alairas.h"
#include "platform/Os.h"
#include "ui/Headless.h"

namespace os = platform::os;

namespace {

using Bajtok = std::vector<uint8_t>;

// A package entry written by hand, as a crafted or damaged package would hold it.
Bajtok Bejegyzes(const std::string& nev, uint32_t teljes, const Bajtok& adat, uint8_t x) {
  Bajtok b{static_cast<uint8_t>(nev.size())};
  b.insert(b.end(), nev.begin(), nev.end());
  for (uint32_t v : {teljes, static_cast<uint32_t>(adat.size())}) {
    b.push_back(static_cast<uint8_t>(v >> 16));
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
  }
  b.push_back(x);
  b.insert(b.end(), adat.begin(), adat.end());
  return b;
}

class CegMentesTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    AdatEv = "2015";
    // The machine facts of a fixed computer: a backup made twice packs the same bytes.
    RendInfoForras().gep = [] { 
      platform::sysinfo::Gep g;
      g.opRendszer = "Linux";
      return g;
    };
    RendInfoForras().nyomtatok = [] { return std::vector<std::string>{}; };
    kijelzo.sor = [this](const std::string& s) { lista.push_back(s); };
    kijelzo.uzenet = [this](const std::string& s) { uzenetek.push_back(s); };
  }
  // The stored names of a package's entries, in order.
  std::vector<std::string> Nevek(const std::string& csomag) {
    const Bajtok b = kit::ReadBytes(csomag);
    std::vector<std::string> ki;
    for (size_t p = 0; p < b.size();) {
      const size_t n = b[p];
      ki.emplace_back(b.begin() + static_cast<long>(p) + 1, b.begin() + static_cast<long>(p + 1 + n));
      const size_t tom = (size_t{b[p + 4 + n]} << 16) | (size_t{b[p + 5 + n]} << 8) | b[p + 6 + n];
      p += 8 + n + tom;
    }
    return ki;
  }
  static std::string Tarolt(std::string ut) {
    ut = ut.substr(0, ut.size() - 3) + "DCF";
    std::replace(ut.begin(), ut.end(), '/', '\\');
    return ut;
  }
  CsomagKijelzo kijelzo;
  std::vector<std::string> lista, uzenetek;
};

TEST_F(CegMentesTest, UnpackedNamesNeverLeaveTheTargetFolder) {
  const std::string csomag = W + "/rossz.dcf", cel = EvUtvonal();
  kit::WriteBytes(csomag, [&] {
    Bajtok b;
    for (const std::string nev : {"..\\..\\x", "/etc/x", "C:/svx/../../KULSO.DCF", "..", "a\\.", "ROSSZ\x01.DCF", "JO.DCF"}) {
      const Bajtok e = Bejegyzes(nev, 2, {7, 7}, 0);
      b.insert(b.end(), e.begin(), e.end());
    }
    return b;
  }());
  EXPECT_FALSE(SzetPakol(csomag, cel, kijelzo));
  auto benne = os::ListDir(cel);
  std::sort(benne.begin(), benne.end());
  // "x" keeps its last character only: the last three are always replaced by "DTA".
  EXPECT_EQ(benne, (std::vector<std::string>{"DTA", "JO.DTA", "KULSO.DTA"}));
  for (const std::string& kivul : {CegFajl("DTA"), CegFajl("x"), WFajl("DTA"), WFajl("x"), WFajl("KULSO.DTA")})
    EXPECT_FALSE(kit::Exists(kivul)) << kivul;
  EXPECT_EQ(std::count_if(lista.begin(), lista.end(),
                          [](const std::string& s) { return s.find(" nem bontható ki.") != std::string::npos; }),
            3);
  EXPECT_EQ(lista[lista.size() - 2], "*** A visszatöltés közben hiba történt. ***");
}

TEST_F(CegMentesTest, AFolderThatIsNotThereIsToldAndNothingIsWritten) {
  const std::string csomag = W + "/jo.dcf";
  kit::WriteBytes(csomag, Bejegyzes("JO.DCF", 2, {7, 7}, 0));
  EXPECT_THROW(SzetPakol(csomag, W + "/nincs", kijelzo), IoError);
  EXPECT_EQ(uzenetek, std::vector<std::string>{W + "/nincs/JO.DCF nem bontható ki."});
  EXPECT_FALSE(kit::Exists(W + "/nincs"));
}

TEST_F(CegMentesTest, ExpansionStopsAtTheSizeTheHeadGives) {
  const std::string csomag = W + "/nagy.dcf";
  // ten bytes announced, 65,535 coded, then a run cut off by the end of the entry
  kit::WriteBytes(csomag, Bejegyzes("TOLT.DCF", 10, {0xFB, 0x41, 0xFF, 0xFF, 0xFB, 0x41}, 0));
  EXPECT_FALSE(SzetPakol(csomag, EvUtvonal(), kijelzo));
  EXPECT_EQ(kit::FileLength(EvFajl("TOLT.DTA")), 10);
  EXPECT_EQ(uzenetek, std::vector<std::string>{"Ellenőrző összeg hiba"});

  // A head that promises more data than the package holds: a damaged package, nothing unpacked.
  kit::WriteBytes(csomag, Bejegyzes("ROVID.DCF", 3, {1, 2, 3}, 0));
  Bajtok b = kit::ReadBytes(csomag);
  b.pop_back();
  kit::WriteBytes(csomag, b);
  EXPECT_THROW(SzetPakol(csomag, EvUtvonal(), kijelzo), IoError);
  EXPECT_FALSE(kit::Exists(EvFajl("ROVID.DTA")));
}

TEST_F(CegMentesTest, DamagedEntriesAreToldAndTheOthersComeBack) {
  const std::string csomag = W + "/rossz.dcf";
  struct Case {
    const char* name;
    Bajtok bejegyzes;
    std::string uzenet;     // the message box, empty: none
    std::string listaban;   // a list line naming the entry, empty: none
  } cases[] = {
      // twelve "A" where ten are announced: the ten that fit give check byte 0, as the head says
      {"a run past the size the head gives", Bejegyzes("TUL.DCF", 10, {0xFB, 0x41, 0x0C, 0x00}, 0),
       "Ellenőrző összeg hiba", ""},
      // one literal byte, then an escape whose count the entry's end cuts off
      {"an escape cut off by the end of the entry", Bejegyzes("CSONKA.DCF", 3, {0x41, 0xFB, 0x41}, 0x41),
       "Ellenőrző összeg hiba", ""},
      {"a name too long for the file system", Bejegyzes(std::string(248, 'H') + ".DCF", 1, {7}, 7), "",
       EvUtvonal() + "/" + std::string(248, 'H') + ".DCF nem bontható ki."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lista.clear();
    uzenetek.clear();
    Bajtok b = c.bejegyzes;
    const Bajtok jo = Bejegyzes("JO.DCF", 2, {7, 7}, 0);
    b.insert(b.end(), jo.begin(), jo.end());
    kit::WriteBytes(csomag, b);
    EXPECT_FALSE(SzetPakol(csomag, EvUtvonal(), kijelzo));
    EXPECT_EQ(kit::ReadBytes(EvFajl("JO.DTA")), (Bajtok{7, 7}));
    EXPECT_EQ(uzenetek, c.uzenet.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.uzenet});
    if (!c.listaban.empty()) {
      EXPECT_NE(std::find(lista.begin(), lista.end(), c.listaban), lista.end());
    }
    EXPECT_EQ(lista[lista.size() - 2], "*** A visszatöltés közben hiba történt. ***");
  }
}

TEST_F(CegMentesTest, AShortWriteFailsThePackAndLeavesNoShortEntry) {
  const std::string a = W + "/A.DTA", b = W + "/B.DTA", csomag = W + "/CSOMAG.DCF";
  kit::WriteBytes(a, {1, 2, 3});
  kit::WriteBytes(b, Bajtok(1000, 5));
  ASSERT_TRUE(OsszePakol(csomag, a, kijelzo));
  const Bajtok elotte = kit::ReadBytes(csomag);
  os::CutNthCall(os::Op::Write, 1, 4, ENOSPC);  // the disk fills after four bytes
  EXPECT_THROW(OsszePakol(csomag, b, kijelzo), IoError);
  os::ClearFaults();
  EXPECT_EQ(kit::ReadBytes(csomag), elotte);
}

TEST_F(CegMentesTest, SafetyCopiesAreNumberedAndTheOldestGoesWhenAllAreTaken) {
  kit::WriteBytes(EvFajl("BERD05.DTA"), {1, 2, 3});
  AutomentMappa();
  for (int n = 1; n <= 4; ++n) kit::WriteBytes(EvUtvonal() + "/AUTOMENT/BERD05.00" + std::to_string(n), {9});
  EXPECT_EQ(AutomentMasolat("BERD05", "DTA"), EvUtvonal() + "/AUTOMENT/BERD05.005");
  EXPECT_EQ(kit::ReadBytes(EvUtvonal() + "/AUTOMENT/BERD05.005"), (Bajtok{1, 2, 3}));

  char nev[16];
  const auto regen = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  for (int n = 6; n <= 998; ++n) {
    std::snprintf(nev, sizeof nev, "BERD05.%03d", n);
    kit::WriteBytes(EvUtvonal() + "/AUTOMENT/" + nev, {9});
  }
  for (int n = 1; n <= 998; ++n) {
    std::snprintf(nev, sizeof nev, "BERD05.%03d", n);
    std::filesystem::last_write_time(os::ToSystemPath(EvUtvonal() + "/AUTOMENT/" + nev),
                                     regen + std::chrono::seconds(n == 500 ? 0 : n + 1000));
  }
  // 500 is the oldest: it is overwritten, and then the next oldest, 001.
  EXPECT_EQ(AutomentMasolat("BERD05", "DTA"), EvUtvonal() + "/AUTOMENT/BERD05.500");
  EXPECT_EQ(kit::ReadBytes(EvUtvonal() + "/AUTOMENT/BERD05.500"), (Bajtok{1, 2, 3}));
  EXPECT_EQ(AutomentMasolat("BERD05", "DTA"), EvUtvonal() + "/AUTOMENT/BERD05.001");

  // No month file: nothing to keep a copy of.
  EXPECT_EQ(AutomentMasolat("BERD06", "DTA"), "");
  // A copy that cannot be written is told, never taken for made.
  kit::WriteBytes(EvFajl("BERTABLA.DTA"), {4});
  os::FailNthCall(os::Op::Write, 1, ENOSPC);
  EXPECT_THROW(AutomentMasolat("BERTABLA", "DTA"), std::runtime_error);
  os::ClearFaults();
  EXPECT_FALSE(kit::Exists(EvUtvonal() + "/AUTOMENT/BERTABLA.001"));
}

// Every file the catalogue keeps for backup is in the package, after the files in the order that
// older installations and the support know; unpacked, each comes back byte for byte.
TEST_F(CegMentesTest, ThePackageHoldsEveryFileMarkedForBackupAndTheyComeBackWhole) {
  std::vector<std::string> mentendo;
  int n = 0;
  for (const AdatFajl* f : AdatFajlok({.szint = std::nullopt, .csakMentendo = true}))
    for (const std::string& nev : FajlNevek(*f, AdatEv)) {
      if (f == &kValtozasNaploFajl) continue;  // a change left half done is finished, not packed
      const std::string ut = os::Join(SzintMappa(f->szint), nev);
      // Whole records, as a restore takes them.
      kit::WriteBytes(ut, Bajtok(f->rekordMeret > 0 ? static_cast<size_t>(f->rekordMeret) : static_cast<size_t>(10 + n % 7),
                                 static_cast<uint8_t>(n)));
      ++n;
      mentendo.push_back(ut);
    }
  kit::WriteBytes(WFajl("CSSZ.DTA"), {0, 0, 0, 3});
  AutomentMappa();
  kit::WriteBytes(EvUtvonal() + "/AUTOMENT/BERD03.001", Bajtok(400, 3));
  kit::WriteBytes(EvUtvonal() + "/AUTOMENT/BERD03.002", Bajtok(400, 4));
  kit::WriteBytes(EvUtvonal() + "/AUTOMENT/BERD01.001", Bajtok(400, 1));
  kit::WriteBytes(EvFajl("JCIDEGEN.DTA"), {8});

  Becsomagolja(kijelzo);
  const std::vector<std::string> nevek = Nevek(CegCsomagUtvonal());
  ASSERT_GE(nevek.size(), mentendo.size());
  // The order older installations know, as far as these files exist; the office's counter and
  // rights file are not the company's and stay out.
  const std::vector<std::string> eleje = {
      Tarolt(P + "/rendinfo.txt"),           Tarolt(EvUtvonal() + "/AUTOMENT/BERD01.001"),
      Tarolt(EvUtvonal() + "/AUTOMENT/BERD03.001"), Tarolt(EvUtvonal() + "/AUTOMENT/BERD03.002"),
      Tarolt(EvFajl("CONFIG.DTA")),          Tarolt(CegFajl("NYCONF.DTA")),
  };
  // First the entry saying how many follow (and a check of their names).
  char db[8];
  std::snprintf(db, sizeof db, "%04zu", nevek.size() - 1);
  const std::string fej = Tarolt(P + "/TARTALOM_" + db + "_00000000.DTA");  // the check's 8 digits and ".DCF" left apart
  EXPECT_EQ(nevek[0].substr(0, fej.size() - 12), fej.substr(0, fej.size() - 12));
  EXPECT_EQ(nevek[0].size(), fej.size());
  EXPECT_EQ(std::vector<std::string>(nevek.begin() + 1, nevek.begin() + 7), eleje);
  const auto hol = [&](const std::string& ut) { return std::find(nevek.begin(), nevek.end(), Tarolt(ut)) - nevek.begin(); };
  EXPECT_LT(hol(EvFajl("JCIDEGEN.DTA")), hol(EvFajl("DOLGSZAB.DTA")));
  EXPECT_LT(hol(EvFajl("HMID01.DTA")), hol(EvFajl("BERD01.DTA")));
  EXPECT_LT(hol(EvFajl("BERJ01.DTA")), hol(EvFajl("HMID02.DTA")));
  for (const std::string& ut : mentendo) EXPECT_LT(hol(ut), static_cast<long>(nevek.size())) << ut << " is missing";
  EXPECT_EQ(lista.front(), "Csomagolás megkezdése...");
  EXPECT_EQ(lista.back(), "Csomagolás vége...");

  // Unpacked into an empty folder, every file of the year comes back as it was.
  const std::string vissza = W + "/vissza";
  os::MakeDir(vissza);
  ASSERT_TRUE(SzetPakol(CegCsomagUtvonal(), vissza, kijelzo));
  for (const AdatFajl* f : AdatFajlok({.szint = Szint::Ev, .csakMentendo = true}))
    for (const std::string& nev : FajlNevek(*f, AdatEv)) {
      const std::string dta = nev.substr(0, nev.size() - 3) + "DTA";
      EXPECT_EQ(kit::ReadBytes(vissza + "/" + dta), kit::ReadBytes(EvFajl(nev))) << nev;
    }
  // The month's own file comes after its safety copies and wins.
  EXPECT_EQ(kit::ReadBytes(vissza + "/BERD03.DTA"), kit::ReadBytes(EvFajl("BERD03.DTA")));
  EXPECT_TRUE(uzenetek.empty());
}

// Text files the program writes beside the company's records: restored on another installation,
// the company has them back where they were.
TEST_F(CegMentesTest, TheCompanysTextFilesComeBackWhereTheyWere) {
  const std::string fajlok[] = {"tevdatum.txt", "UZENET.TXT", "FFKINEK.TXT", "FFKITOL.TXT"};
  for (const std::string& nev : fajlok) kit::WriteText(CegFajl(nev), nev + "\r\n");
  for (const char* fo : {"DOLGOZOK.DTA", "JOGVISZ.DTA"}) kit::WriteBytes(EvFajl(fo), {});
  Becsomagolja(kijelzo);
  for (const std::string& nev : fajlok) os::RemoveFile(CegFajl(nev));
  ASSERT_TRUE(CsomagVisszatoltese(CegCsomagUtvonal(), kijelzo));
  for (const std::string& nev : fajlok) EXPECT_EQ(kit::ReadText(CegFajl(nev)), nev + "\r\n") << nev;
}

TEST_F(CegMentesTest, ACompanyWithoutMonthFilesPacksWhatExists) {
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), Bajtok(20, 1));
  kit::WriteBytes(CegFajl("NYCONF.DTA"), Bajtok(5, 2));
  CegCsomagKeszitese(CegFajl("2015_20150310.MEN"), kijelzo);
  // The first entry: three entries follow, and the check of RENDINFO.DTA, NYCONF.DTA, DOLGOZOK.DTA
  // (FNV-1a of the upper-case names, each ended by a line feed).
  EXPECT_EQ(Nevek(CegFajl("2015_20150310.MEN")),
            (std::vector<std::string>{Tarolt(P + "/TARTALOM_0003_558218F3.uj~"), Tarolt(P + "/rendinfo.txt"),
                                      Tarolt(CegFajl("NYCONF.DTA")), Tarolt(EvFajl("DOLGOZOK.DTA"))}));
  // No file of its name is left.
  EXPECT_FALSE(kit::Exists(P + "/TARTALOM_0003_558218F3.uj~"));
  EXPECT_TRUE(kit::Exists(EvUtvonal() + "/AUTOMENT"));
  // Its data: the SHA-256 of each entry after it, in order, 64 digits in groups of four, each
  // line ended by CR LF; no byte repeats five times, so the packed data are the data themselves.
  std::string rendinfo = platform::Sha256Hex(kit::ReadText(P + "/rendinfo.txt"));
  for (size_t i = 60; i > 0; i -= 4) rendinfo.insert(i, " ");
  const std::string adat = "SHA-256\r\n" + rendinfo + "\r\n" +
                           "7dfd 2b6c 5b42 2920 7579 84cf 2cbc e642 dca9 a052 07c5 7af2 4ad9 95b2 d90f b4e9\r\n"   // 5 x 02
                           "9b8f 6560 7d89 1ebc 9ee1 8add 4f86 6748 456e bce2 d8f0 bd9c 9a8e 5088 7161 7f27\r\n";  // 20 x 01
  ASSERT_EQ(adat.size(), 9u + 3 * 81);
  uint8_t x = 0;
  for (char c : adat) x ^= static_cast<uint8_t>(c);
  const Bajtok vart = Bejegyzes(Tarolt(P + "/TARTALOM_0003_558218F3.uj~"), 252, Bajtok(adat.begin(), adat.end()), x);
  const Bajtok csomag = kit::ReadBytes(CegFajl("2015_20150310.MEN"));
  EXPECT_EQ(Bajtok(csomag.begin(), csomag.begin() + static_cast<long>(std::min(vart.size(), csomag.size()))), vart);
}

TEST_F(CegMentesTest, AChangeLeftHalfDoneIsFinishedBeforeItIsPacked) {
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), {0, 0, 0, 0});
  TobbFajlosValtozas v(CegUtvonal(), "proba");
  v.Iras(EvFajl("DOLGOZOK.DTA"), 4, 0, {1, 2, 3, 4});
  // committed to the journal, then the file could not be written
  os::SetFaultHook([](os::Op op, const std::string& ut) {
    return op == os::Op::Open && ut.find("DOLGOZOK") != std::string::npos ? EIO : 0;
  });
  EXPECT_THROW(v.Vegrehajtas(), IoError);
  os::ClearFaults();
  ASSERT_TRUE(FuggoValtozasVan(CegUtvonal()));

  CegCsomagKeszitese(CegCsomagUtvonal(), kijelzo);
  EXPECT_FALSE(FuggoValtozasVan(CegUtvonal()));
  EXPECT_EQ(Nevek(CegCsomagUtvonal()), (std::vector<std::string>{Tarolt(P + "/TARTALOM_0002_6DA7AA91.uj~"),
                                                                  Tarolt(P + "/rendinfo.txt"), Tarolt(EvFajl("DOLGOZOK.DTA"))}));
  ASSERT_TRUE(SzetPakol(CegCsomagUtvonal(), W, kijelzo));
  EXPECT_EQ(kit::ReadBytes(WFajl("DOLGOZOK.DTA")), (Bajtok{1, 2, 3, 4}));
}

TEST_F(CegMentesTest, BackupFaultSweep) {
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), Bajtok(300, 1));
  kit::WriteBytes(EvFajl("BERJ01.DTA"), Bajtok(70, 2));
  kit::WriteBytes(CegFajl("NYCONF.DTA"), Bajtok(5, 2));
  kit::WriteBytes(CegCsomagUtvonal(), {1, 2, 3});  // the last backup
  // rendinfo.txt is written anew by every backup: what it says is no data of the company.
  kit::FaultSweep s{"company backup", {CegUtvonal(), P}, {"SALVIX.LCK", "rendinfo.txt"},
                    [this] { CegCsomagKeszitese(CegCsomagUtvonal(), kijelzo); }, {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] {
    ProgramMappaRendezese();
    FelbehagyottMunkakRendezese();
  }});
  EXPECT_GT(r.cases, 5);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

// Two workstations: one records 40 calculations of March (a result and two item lines each, the
// month files reached slowly as over a busy share) while the other makes backups until it is
// done. Every package holds the month at one moment: two item lines to every result, never a
// result whose lines it lacks. Halfway the recorder waits for one backup, so at least one is
// taken between its recordings however the machine schedules the two.
TEST_F(CegMentesTest, BackupsBesideRecordingsOfAnotherWorkstationHoldOneMoment) {
  MunkaDatum = "2015.04.01";
  LockWait().kerdesUtanMs = 120000;
  LockWait().szunetMs = 1;
  const int felvetelek = 40;
  int felen[2], mentve[2];
  ASSERT_EQ(::pipe(felen), 0);
  ASSERT_EQ(::pipe(mentve), 0);
  ASSERT_EQ(::fcntl(felen[0], F_SETFL, O_NONBLOCK), 0);
  kit::Children gy;
  // The recorder never waits for a backup that will not come, whatever ends this test.
  struct Zaras {
    int fd;
    ~Zaras() { ::close(fd); }
  } zaras{mentve[1]};
  const pid_t iro = gy.Start([&] {
    // The other workstation. The months' files answer slowly, so a recording spends its time
    // between them.
    os::SetFaultHook([](os::Op op, const std::string& ut) {
      if (op == os::Op::Open && ut.find("03.DTA") != std::string::npos)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return 0;
    });
    SzkriptesKerdes kerdes;
    int hiba = 0;
    for (int i = 0; i < felvetelek; ++i) {
      if (i == felvetelek / 2) {
        char c = 'x';
        if (::write(felen[1], &c, 1) != 1 || ::read(mentve[0], &c, 1) != 1) return false;
      }
      SzamfejtesKornyezet k;
      k.honap = 3;
      k.kerdes = &kerdes;
      BJalapertek(k.eredmeny);
      k.eredmeny.ssz = 1 + i;
      k.eredmeny.jvssz = 1;
      k.jogviszony.ssz = 1 + i;
      k.jogviszony.jvssz = 1;
      JRtype alap, potlek;
      alap.kod = Kod8("1101");
      alap.sz_ert = 300000;
      potlek.kod = Kod8("1201");
      potlek.sz_ert = 1000;
      try {
        SzamfejtesRogzitese(k, {alap, potlek});
      } catch (...) {
        ++hiba;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return hiba == 0;
  });
  ASSERT_GT(iro, 0);

  const std::string ki = root + "/KIBONTOTT";
  int rossz = 0, mentesek = 0;
  long long felenEredmenyek = -1;
  bool felenJelzett = false;
  std::string elso;
  int iroAllapot = -1;
  // Bounded: the recorder ends by itself, and a backup takes a moment.
  for (int i = 0; i < 20000 && iroAllapot < 0; ++i) {
    char c = 0;
    const bool felenVolt = felenJelzett || ::read(felen[0], &c, 1) == 1;
    // This backup begins while the recorder waits halfway.
    const bool kozepen = felenVolt && !felenJelzett;
    felenJelzett = felenVolt;
    CegCsomagKeszitese(CegCsomagUtvonal(), kijelzo);
    ++mentesek;
    std::filesystem::remove_all(platform::Cp1250ToUtf8(ki));
    ASSERT_EQ(os::MakeDir(ki), 0);
    ASSERT_TRUE(SzetPakol(CegCsomagUtvonal(), ki, kijelzo));
    const long long eredmenyek = kit::Exists(ki + "/BERJ03.DTA") ? kit::FileLength(ki + "/BERJ03.DTA") / BJtype::kSize : 0;
    const long long sorok = kit::Exists(ki + "/BERD03.DTA") ? kit::FileLength(ki + "/BERD03.DTA") / JRtype::kSize : 0;
    if (sorok != 2 * eredmenyek) {
      ++rossz;
      if (elso.empty()) elso = std::to_string(eredmenyek) + " results with " + std::to_string(sorok) + " lines";
    }
    if (kozepen) {
      felenEredmenyek = eredmenyek;
      ASSERT_EQ(::write(mentve[1], &c, 1), 1);
    }
    // Room between two backups for the recording waiting on the company.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    int kod = 0;
    if (gy.Ended(iro, kod)) iroAllapot = kod < 0 ? 100 : kod;
  }
  if (iroAllapot < 0) iroAllapot = gy.Wait(iro);
  EXPECT_EQ(iroAllapot, 0) << "recordings that failed";
  EXPECT_EQ(rossz, 0) << "first of " << mentesek << " backups: " << elso;
  // The backup taken while the recorder waited halfway holds the first half whole.
  EXPECT_EQ(felenEredmenyek, felvetelek / 2);
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(3)).size(), static_cast<size_t>(felvetelek));
  ::close(felen[0]);
  ::close(felen[1]);
  ::close(mentve[0]);
}

TEST_F(CegMentesTest, AppendFaultSweep) {
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), Bajtok(300, 1));
  kit::WriteBytes(EvFajl("BERJ01.DTA"), Bajtok(70, 2));
  ASSERT_TRUE(OsszePakol(CegCsomagUtvonal(), EvFajl("DOLGOZOK.DTA"), kijelzo));
  kit::FaultSweep s{"package append", {CegUtvonal()}, {"SALVIX.LCK"},
                    [this] { OsszePakol(CegCsomagUtvonal(), EvFajl("BERJ01.DTA"), kijelzo); }, {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_GT(r.cases, 2);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

TEST_F(CegMentesTest, RestoreFaultSweep) {
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), Bajtok(300, 1));
  kit::WriteBytes(EvFajl("BERJ01.DTA"), Bajtok(70, 2));
  kit::WriteBytes(EvFajl("HMID01.DTA"), Bajtok(700, 0));
  CegCsomagKeszitese(CegFajl("CSOMAG.DCF"), kijelzo);
  // The year has moved on since the backup: one file changed, one new.
  kit::WriteBytes(EvFajl("DOLGOZOK.DTA"), Bajtok(400, 9));
  kit::WriteBytes(EvFajl("BERJ02.DTA"), Bajtok(70, 3));
  os::RemoveFile(EvFajl("HMID01.DTA"));
  kit::FaultSweep s{"restore", {EvUtvonal()}, {"SALVIX.LCK"},
                    [this] { SzetPakol(CegFajl("CSOMAG.DCF"), EvUtvonal(), kijelzo); }, {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_GT(r.cases, 5);
  EXPECT_EQ(r.consistent, r.cases);
  for (const auto& f : r.faults) ADD_FAILURE() << f;
}

}  // namespace
