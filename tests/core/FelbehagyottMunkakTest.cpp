#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "core/company/FelbehagyottMunkak.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/print/NyomtUnit.h"
#include "kit/Children.h"
#include "kit/FaultSweep.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"

namespace {

class FelbehagyottMunkakTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    AdatEv = "2015";
    MunkaDatum = "2015.03.10";
  }
};

// Work files a killed run left in the working folder, the company's folders and its local folder
// go at the next opening, each noted in the usage log; the data files beside them, and files
// that only resemble work files, stay byte for byte.
TEST_F(FelbehagyottMunkakTest, WorkFilesLeftByAKillAreRemovedAndLogged) {
  // The local folders are every copy's of the program folder: only a gone copy's work goes there,
  // one with no mark stays. A process of this workstation that has ended left it.
  const pid_t halott = [] {
    const pid_t p = ::fork();
    if (p == 0) ::_exit(0);
    ::waitpid(p, nullptr, 0);
    return p;
  }();
  const std::string jel = platform::os::SajatJel();
  const std::string halottJele = jel.substr(0, 10) + std::to_string(halott) + "-1";
  const std::vector<std::string> maradnak = {EvUtvonal() + "/BERD03.DTA", CegUtvonal() + "/TARTASIKOT.DTA",
                                             EvUtvonal() + "/jegyzet.uj", EvUtvonal() + "/uj~",
                                             EvUtvonal() + "/VISSZA.DCF", HelyiCegUtvonal() + "/SVXFILE.DTA.uj~"};
  const std::vector<std::string> mennek = {
      EvUtvonal() + "/BERD03.DTA.uj~",       // a full copy a code replacement was writing
      EvUtvonal() + "/JOGCCSERE.NPL.uj~",    // the replacement's list, never renamed in
      EvUtvonal() + "/DOLGOZOK.DTA.valt~",   // a new version no journal names any more
      CegUtvonal() + "/TARTASIKOT.DTA.regi~",  // an old version kept aside by a set of files
      W + "/CSSZ.DTA.UJ~",                   // in the working folder, in capitals
      HelyiCegUtvonal() + "/SVXFILE.DTA" + halottJele + ".uj~",  // in the local company folder
      W + "/BT012015.DTA.masol~",            // a reference file being copied
      EvUtvonal() + "/CSOMAG.DCF.be~",       // volumes being joined
      CegUtvonal() + "/VISSZA.DCF",          // volumes an earlier version joined for a restore
  };
  for (const std::string& f : maradnak) kit::WriteText(f, "adat");
  for (const std::string& f : mennek) kit::WriteText(f, "félig");
  const kit::FolderSnapshot elotte = kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK", "*.uj~", "*.valt~", "*.regi~", "*.masol~", "*.be~", "VISSZA.DCF"});

  const std::vector<std::string> jegyzetek = FelbehagyottMunkakRendezese();

  for (const std::string& f : mennek) EXPECT_FALSE(kit::Exists(f)) << f;
  for (const std::string& f : maradnak) EXPECT_TRUE(kit::Exists(f)) << f;
  EXPECT_EQ(kit::SnapshotDifference(kit::TakeSnapshot({CegUtvonal()}, {"SALVIX.LCK", "VISSZA.DCF"}), elotte), "");
  EXPECT_EQ(jegyzetek.size(), mennek.size());
  std::vector<std::string> naplo;
  for (const std::string& s : HNlistaBetoltes(HNalapSzuro()))
    if (s.find("Munkafájl törölve: ") != std::string::npos) naplo.push_back(s);
  EXPECT_EQ(naplo.size(), mennek.size());
  bool berd = false;
  for (const std::string& s : naplo) berd = berd || s.find("Munkafájl törölve: BERD03.DTA.uj~") != std::string::npos;
  EXPECT_TRUE(berd);

  // Nothing left: the next opening notes nothing.
  EXPECT_TRUE(FelbehagyottMunkakRendezese().empty());
}

// A work file whose own file is missing may be all that is left of that file: deleted, the
// opening would make the file anew, empty. An old version kept aside goes back in its place, and
// so does a new version of a record file the program keeps there when it holds whole records; a
// new version cut short inside a record is a file made anew and killed halfway, with nothing
// before it, and goes as any work file. Each is noted in the usage log.
TEST_F(FelbehagyottMunkakTest, ALoneWorkFileGoesBackInPlaceOfAMissingFile) {
  std::vector<uint8_t> dolgozok(34320);  // 30 employees of 1,144 bytes
  for (size_t i = 0; i < dolgozok.size(); ++i) dolgozok[i] = static_cast<uint8_t>(i * 7);
  const std::vector<uint8_t> config(284, 3);  // one whole settings record
  kit::WriteBytes(EvUtvonal() + "/DOLGOZOK.DTA.regi~", dolgozok);
  kit::WriteBytes(EvUtvonal() + "/CONFIG.DTA.uj~", config);
  kit::WriteBytes(EvUtvonal() + "/SSZCONF.DTA.uj~", std::vector<uint8_t>(10, 5));  // cut inside its record
  kit::WriteText(CegUtvonal() + "/SAJAT.LST.uj~", "nem rekordfájl");  // no file the program keeps

  const std::vector<std::string> jegyzetek = FelbehagyottMunkakRendezese();

  EXPECT_EQ(kit::ReadBytes(EvUtvonal() + "/DOLGOZOK.DTA"), dolgozok);
  EXPECT_EQ(kit::ReadBytes(EvUtvonal() + "/CONFIG.DTA"), config);
  for (const std::string& f : {EvUtvonal() + "/DOLGOZOK.DTA.regi~", EvUtvonal() + "/CONFIG.DTA.uj~",
                               EvUtvonal() + "/SSZCONF.DTA.uj~", EvUtvonal() + "/SSZCONF.DTA",
                               CegUtvonal() + "/SAJAT.LST.uj~", CegUtvonal() + "/SAJAT.LST"})
    EXPECT_FALSE(kit::Exists(f)) << f;
  const std::vector<std::string> vart = {
      "Hiányzó fájl visszaállítva: DOLGOZOK.DTA.regi~",
      "Hiányzó fájl visszaállítva: CONFIG.DTA.uj~",
      "Munkafájl törölve: SSZCONF.DTA.uj~",
      "Munkafájl törölve: SAJAT.LST.uj~",
  };
  for (const std::string& v : vart) {
    EXPECT_NE(std::find(jegyzetek.begin(), jegyzetek.end(), v), jegyzetek.end()) << v;
    bool naploban = false;
    for (const std::string& s : HNlistaBetoltes(HNalapSzuro())) naploban = naploban || s.find(v) != std::string::npos;
    EXPECT_TRUE(naploban) << v;
  }
  EXPECT_EQ(jegyzetek.size(), vart.size());
}

// A new version is written under a name of this process's own, so two workstations replacing one
// file never meet in one work file; what a killed run left under such a name is still known by the
// file it belongs to: it goes back in place of a missing record file and goes beside a present one.
TEST_F(FelbehagyottMunkakTest, AWorkFileUnderAWorkstationsOwnNameIsKnownByItsFile) {
  const std::string config = EvUtvonal() + "/CONFIG.DTA";
  const std::string a = SajatMunkaNev(config), b = SajatMunkaNev(config);
  EXPECT_NE(a, b);
  for (const std::string& m : {a, b}) {
    ASSERT_EQ(m.substr(m.size() - 4), ".uj~");
    EXPECT_EQ(MunkaNevGazdaja(m.substr(0, m.size() - 4)), config);
  }
  // A name that only resembles one is its own file's.
  for (const std::string& n : {std::string("A~B.DTA"), std::string("X.DTA~1234567-1-1"), std::string("X.DTA~1234567g-1-1"),
                               std::string("X.DTA~12345678-1-"), std::string("~12345678-1-1")})
    EXPECT_EQ(MunkaNevGazdaja(n), n);

  const std::vector<uint8_t> beallitas(284, 9);  // one whole settings record
  kit::WriteBytes(a, beallitas);
  kit::WriteText(CegUtvonal() + "/TARTASIKOT.DTA", "adat");
  const std::string letiltas = SajatMunkaNev(CegUtvonal() + "/TARTASIKOT.DTA");
  kit::WriteText(letiltas, "félig");

  FelbehagyottMunkakRendezese();

  EXPECT_EQ(kit::ReadBytes(config), beallitas);
  EXPECT_FALSE(kit::Exists(a));
  EXPECT_FALSE(kit::Exists(letiltas));
  EXPECT_EQ(kit::ReadText(CegUtvonal() + "/TARTASIKOT.DTA"), "adat");
}

// A list of files to take out left by an older program names no state: its files go as before.
// A list that is not whole was never written to the end and removes nothing. Either list goes.
TEST_F(FelbehagyottMunkakTest, AListOfFilesToTakeOutOfAnOlderProgramIsCarriedOutAndOneCutShortIsNot) {
  struct Eset {
    const char* nev;
    const char* lista;
    bool torolve;
  };
  const Eset esetek[] = {
      {"an older program's list", "SALVIX TORLENDO 1\r\nBERJ04.DTA\r\nVEGE\r\n", true},
      {"a list cut short", "SALVIX TORLENDO 2\r\nBERJ04.DTA\t70\t1\r\n", false},
      {"a line without its state", "SALVIX TORLENDO 2\r\nBERJ04.DTA\r\nVEGE\r\n", false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteText(EvUtvonal() + "/BERJ04.DTA", "április");
    kit::WriteText(EvUtvonal() + "/TORLENDO.NPL", e.lista);
    FelbehagyottMunkakRendezese();
    EXPECT_NE(kit::Exists(EvUtvonal() + "/BERJ04.DTA"), e.torolve);
    EXPECT_FALSE(kit::Exists(EvUtvonal() + "/TORLENDO.NPL"));
  }
}

// A list of this program names each file with the size and time the restore found it at: only a
// file still so goes. A month calculated since keeps its place, though payroll files are records
// of a fixed size and one recalculated comes back at the same size, and so does a month empty at
// the restore and written since. A list cut short before its end line removes none of its names.
TEST_F(FelbehagyottMunkakTest, AListRemovesOnlyTheFilesAsItNamesThem) {
  namespace os = platform::os;
  struct Allapot {
    int64_t meret = 0, ido = 0;
  };
  const auto allapot = [](const std::string& ut) {
    uint64_t eszkoz = 0, inode = 0;
    Allapot a;
    EXPECT_EQ(os::PathStamp(ut, eszkoz, inode, a.meret, a.ido), 0);
    return a;
  };
  const auto sor = [](const char* nev, int64_t meret, int64_t ido) {
    return std::string(nev) + "\t" + std::to_string(meret) + "\t" + std::to_string(ido) + "\r\n";
  };
  struct Eset {
    const char* nev;
    // The list's lines after its head, from the state of BERJ04.DTA and BERJ05.DTA now.
    std::function<std::string(Allapot, Allapot)> lista;
    bool aprilisMegy, majusMegy;
  };
  const Eset esetek[] = {
      {"both as named",
       [&](Allapot a, Allapot m) { return sor("BERJ04.DTA", a.meret, a.ido) + sor("BERJ05.DTA", m.meret, m.ido) + "VEGE\r\n"; },
       true, true},
      {"April recalculated since, at the same size",
       [&](Allapot a, Allapot m) { return sor("BERJ04.DTA", a.meret, a.ido - 1) + sor("BERJ05.DTA", m.meret, m.ido) + "VEGE\r\n"; },
       false, true},
      {"April empty at the restore and written since",
       [&](Allapot a, Allapot m) { return sor("BERJ04.DTA", 0, a.ido) + sor("BERJ05.DTA", m.meret, m.ido) + "VEGE\r\n"; },
       false, true},
      {"no end line",
       [&](Allapot a, Allapot m) { return sor("BERJ04.DTA", a.meret, a.ido) + sor("BERJ05.DTA", m.meret, m.ido); },
       false, false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::string aprilis = EvUtvonal() + "/BERJ04.DTA", majus = EvUtvonal() + "/BERJ05.DTA";
    kit::WriteText(aprilis, "április");
    kit::WriteText(majus, "május");
    kit::WriteText(EvUtvonal() + "/TORLENDO.NPL", "SALVIX TORLENDO 2\r\n" + e.lista(allapot(aprilis), allapot(majus)));
    FelbehagyottMunkakRendezese();
    EXPECT_NE(kit::Exists(aprilis), e.aprilisMegy);
    EXPECT_NE(kit::Exists(majus), e.majusMegy);
    EXPECT_FALSE(kit::Exists(EvUtvonal() + "/TORLENDO.NPL"));
  }
}

// A folder of the company that cannot be looked at is no folder missing: a set of files left half
// in there would stay half in while the company is used. The opening stops with the I/O error.
TEST_F(FelbehagyottMunkakTest, AFolderThatCannotBeLookedAtStopsTheOpening) {
  {
    kit::LookFails nincsValasz(HelyiCegUtvonal());
    EXPECT_THROW(FelbehagyottMunkakRendezese(), IoError);
  }
  EXPECT_TRUE(FelbehagyottMunkakRendezese().empty());
}

// A folder whose listing fails while the work files are sought is no empty folder: the opening
// stops with the I/O error, and the work file waits for an opening that can see it.
TEST_F(FelbehagyottMunkakTest, AListingThatFailsIsNoEmptyFolder) {
  const std::string munka = EvUtvonal() + "/BERD03.DTA.uj~";
  kit::WriteText(munka, "félig");
  int listazas = 0;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    // The year folder's listing, where the work files are sought.
    return op == platform::os::Op::Open && ut == EvUtvonal() && ++listazas ? EIO : 0;
  });
  EXPECT_THROW(FelbehagyottMunkakRendezese(), IoError);
  platform::os::ClearFaults();
  EXPECT_GE(listazas, 1);
  EXPECT_TRUE(kit::Exists(munka));
  EXPECT_EQ(FelbehagyottMunkakRendezese().size(), 1u);
  EXPECT_FALSE(kit::Exists(munka));
}

}  // namespace

namespace {
// A copy of the program in a process of its own: makes `nev` of the program folder under its own
// work name and stays until `tovabb` is written (or ends at once without it).
struct Masolat {
  kit::Children gyerekek;
  pid_t pid = 0;
  int tovabb[2] = {-1, -1};
  std::string munka;
  Masolat(const std::string& nev, bool marad, const char* veg = ".uj~") {
    int jelent[2];
    if (::pipe(jelent) || ::pipe(tovabb)) return;
    pid = gyerekek.Start([&] {
      ::close(jelent[0]);
      ::close(tovabb[1]);
      const std::string m = SajatMunkaNev(PFajl(nev), veg);
      kit::WriteText(m, "félig");
      if (::write(jelent[1], m.data(), m.size()) != static_cast<ssize_t>(m.size())) return false;
      ::close(jelent[1]);
      char c;
      return !marad || ::read(tovabb[0], &c, 1) >= 0;
    });
    ::close(jelent[1]);
    ::close(tovabb[0]);
    char buf[4096];
    const ssize_t n = ::read(jelent[0], buf, sizeof buf);
    ::close(jelent[0]);
    if (n > 0) munka.assign(buf, static_cast<size_t>(n));
    if (!marad) gyerekek.Wait(pid);
  }
  ~Masolat() {
    if (tovabb[1] >= 0) ::close(tovabb[1]);
  }
};
}  // namespace

// The program folder is shared by every copy started from it, on this workstation or another, and
// no lock guards it: a start removes only the work files whose writer is gone for certain — a
// process of this workstation that has ended, or whose number now runs another program — and its
// own. A live copy's work file, another workstation's, one with no mark, and another system user's
// (a process this user may not signal nor read) stay byte for byte.
TEST_F(FelbehagyottMunkakTest, TheProgramFolderLosesOnlyTheWorkFilesOfCopiesThatAreGone) {
  Masolat elmult("alapnyom.dta", false);
  Masolat nyomtatott("nyomtat.txt", false, platform::os::kSajatFajlVeg);
  Masolat elo("alapnyom.dta", true);
  // Ended here, its number stands in for a copy another user runs: a signal is refused, its
  // program file cannot be read.
  Masolat masikFelhasznalo("datacsom.dta", false);
  ASSERT_FALSE(elmult.munka.empty());
  ASSERT_FALSE(nyomtatott.munka.empty());
  ASSERT_FALSE(elo.munka.empty());
  ASSERT_FALSE(masikFelhasznalo.munka.empty());
  const auto eredetiJelzes = platform::os::FolyamatJelzes;
  struct Visszaallit {
    decltype(platform::os::FolyamatJelzes) jelzes;
    ~Visszaallit() { platform::os::FolyamatJelzes = jelzes; }
  } visszaallit{eredetiJelzes};
  platform::os::FolyamatJelzes = [&](pid_t pid) { return pid == masikFelhasznalo.pid ? EPERM : eredetiJelzes(pid); };
  // The process number now runs another program: the copy that had it is gone.
  kit::Children mas;
  const pid_t alvo = mas.Start([] {
    ::execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
    return false;
  });
  const std::string sajat = platform::os::SajatJel();
  const std::string gep = sajat.substr(1, 8);
  char masikGep[9];
  std::snprintf(masikGep, sizeof masikGep, "%08x", static_cast<unsigned>(std::stoul(gep, nullptr, 16) ^ 1u));
  const std::string masProgram = PFajl("datacsom.dta~" + gep + "-" + std::to_string(alvo) + "-1.be~");
  // Another workstation's copy of a process number that has ended here.
  const std::string masikGepen = PFajl("alapnyom.dta~" + std::string(masikGep) + "-" + std::to_string(elmult.pid) + "-1.uj~");
  const std::string jelNelkul = PFajl("alapnyom.dta.uj~");
  // This copy's own, which it failed to remove itself: the start that puts the folder right has
  // nothing under way.
  const std::string sajatMaradt = SajatMunkaNev(PFajl("alapnyom.dta"));
  kit::WriteText(sajatMaradt, "félig");
  // Let the other program take its place first: until then the number still runs the test.
  for (int i = 0; i < 200 && platform::os::FolyamatVizsgalat(alvo) != platform::os::FolyamatAllapot::Vegzett; ++i)
    ::usleep(10000);
  for (const std::string& f : {masProgram, masikGepen, jelNelkul}) kit::WriteText(f, "félig");

  const std::vector<std::string> jegyzetek = ProgramMappaRendezese();

  EXPECT_FALSE(kit::Exists(elmult.munka));
  EXPECT_FALSE(kit::Exists(nyomtatott.munka)) << "a gone copy's print file";
  EXPECT_FALSE(kit::Exists(masProgram));
  EXPECT_FALSE(kit::Exists(sajatMaradt));
  for (const std::string& f : {elo.munka, masikGepen, jelNelkul, masikFelhasznalo.munka})
    EXPECT_EQ(kit::ReadText(f), "félig") << f;
  EXPECT_EQ(jegyzetek.size(), 4u);
}
