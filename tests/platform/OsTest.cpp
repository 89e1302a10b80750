#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "platform/KulsoFajl.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

class ResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char minta[] = "/tmp/salvix-os-XXXXXX";
    ASSERT_NE(::mkdtemp(minta), nullptr);
    dir = minta;
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // A file made by someone else (another workstation, a copy from Windows).
  void Kulso(const std::string& name) { ::close(::open((dir + "/" + name).c_str(), O_CREAT | O_WRONLY, 0644)); }
  std::string dir;
};

// A link in a file's place is never followed, whatever the opening: the file it leads to is
// neither read nor written, truncated or created, and the opening says it met a link. A link that
// only leads round in a circle stays the path that cannot be looked at. A socket is no file to read.
TEST_F(ResolverTest, ALinkInAFilesPlaceIsNeverFollowed) {
  const std::string kint = dir + "/kint.txt", link = dir + "/BERJ04.DTA", ures = dir + "/BERD04.DTA";
  const std::string tartalom = "a file of its own";
  {
    std::FILE* f = std::fopen(kint.c_str(), "wb");
    std::fwrite(tartalom.data(), 1, tartalom.size(), f);
    std::fclose(f);
  }
  std::filesystem::create_symlink(kint, link);
  std::filesystem::create_symlink(dir + "/sehol.txt", ures);
  const char bajt = 'x';
  struct Eset {
    const char* mi;
    std::function<int(const std::string&)> hivas;
  } esetek[] = {
      {"open for reading", [](const std::string& ut) { int fd = -1; return os::Open(ut, false, fd); }},
      {"open for writing", [](const std::string& ut) { int fd = -1; return os::Open(ut, true, fd); }},
      {"create", [](const std::string& ut) { int fd = -1; return os::Create(ut, fd); }},
      {"open always", [](const std::string& ut) { int fd = -1; return os::OpenAlways(ut, fd); }},
      {"append", [&](const std::string& ut) { return os::AppendToFile(ut, &bajt, 1); }},
      {"append at a boundary", [&](const std::string& ut) { return os::AppendAtBoundary(ut, &bajt, 1, 1); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    EXPECT_EQ(e.hivas(link), os::kHivatkozas);
    EXPECT_EQ(e.hivas(dir + "/berj04.dta"), os::kHivatkozas) << "in other letters";
    EXPECT_EQ(e.hivas(ures), os::kHivatkozas) << "a link to nothing";
    EXPECT_EQ(std::filesystem::file_size(kint), tartalom.size());
    EXPECT_FALSE(std::filesystem::exists(dir + "/sehol.txt"));
  }
  const std::string kor = dir + "/kor.dta";
  std::filesystem::create_symlink("kor.dta", kor);
  int fd = -1;
  EXPECT_EQ(os::Open(kor, false, fd), ELOOP);

  const std::string foglalat = dir + "/foglalat";
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un cim{};
  cim.sun_family = AF_UNIX;
  std::copy(foglalat.begin(), foglalat.end(), cim.sun_path);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&cim), sizeof cim), 0);
  EXPECT_EQ(os::Open(foglalat, false, fd), os::kNemKozonsegesFajl);
  ::close(s);
}

TEST_F(ResolverTest, CreatingManyFilesInOneFolderReadsItOnce) {
  Kulso("meglevo.dta");
  const uint64_t elotte = os::FolderListingsRead();
  for (int i = 0; i < 2000; ++i) {
    const std::string path = dir + "/F" + std::to_string(i) + ".DTA";
    int fd = -1;
    ASSERT_NE(os::Open(path, true, fd), 0);  // the open-or-create of the data layer
    ASSERT_EQ(os::Create(path, fd), 0);
    os::Close(fd);
  }
  EXPECT_EQ(os::ToSystemPath(dir + "/MEGLEVO.DTA"), dir + "/meglevo.dta");
  EXPECT_LE(os::FolderListingsRead() - elotte, 2u);
}

// The return exports write each file beside its place, rename it into place and remove work
// files: the kept listing follows each changed name instead of reading the folder again.
TEST_F(ResolverTest, WritingBesideRenamingAndRemovingManyFilesReadsTheFolderOnce) {
  const uint64_t elotte = os::FolderListingsRead();
  for (int i = 0; i < 1000; ++i) {
    const std::string nev = dir + "/F" + std::to_string(i) + ".DTA";
    int fd = -1;
    ASSERT_EQ(os::Create(nev + ".uj~", fd), 0);
    os::Close(fd);
    ASSERT_EQ(os::RenameFile(nev + ".uj~", nev), 0);
    ASSERT_EQ(os::Create(dir + "/munka.tmp", fd), 0);
    os::Close(fd);
    ASSERT_EQ(os::RemoveFile(dir + "/MUNKA.TMP"), 0);
  }
  EXPECT_LE(os::FolderListingsRead() - elotte, 2u);
  EXPECT_EQ(os::ToSystemPath(dir + "/f999.dta"), dir + "/F999.DTA");
  EXPECT_EQ(os::ToSystemPath(dir + "/F999.DTA.UJ~"), dir + "/F999.DTA.UJ~");  // gone: kept as written
  EXPECT_EQ(os::ToSystemPath(dir + "/Munka.tmp"), dir + "/Munka.tmp");
  // A failed removal leaves the name found.
  EXPECT_NE(os::RemoveFile(dir + "/F1.DTA/x"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/f1.dta"), dir + "/F1.DTA");
}

// A name there in two letter cases: removing one leaves the other found.
TEST_F(ResolverTest, RemovingOneOfTwoLetterCasesLeavesTheOtherFound) {
  Kulso("k.dta");
  Kulso("K.DTA");
  const std::string elso = os::ToSystemPath(dir + "/K.dta");
  ASSERT_EQ(os::RemoveFile(elso), 0);
  const std::string masik = elso == dir + "/k.dta" ? dir + "/K.DTA" : dir + "/k.dta";
  EXPECT_EQ(os::ToSystemPath(dir + "/K.dta"), masik);
}

TEST_F(ResolverTest, AKeptListingFollowsChangesMadeHereAndElsewhere) {
  EXPECT_EQ(os::ToSystemPath(dir + "/A.DTA"), dir + "/A.DTA");  // missing: kept as written
  Kulso("a.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "/A.DTA"), dir + "/a.dta");
  ASSERT_EQ(os::RenameFile(dir + "/A.DTA", dir + "/b.dta"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/A.DTA"), dir + "/A.DTA");
  EXPECT_EQ(os::ToSystemPath(dir + "/B.DTA"), dir + "/b.dta");
  ASSERT_EQ(os::RemoveFile(dir + "/B.DTA"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/B.DTA"), dir + "/B.DTA");
  ASSERT_EQ(os::MakeDir(dir + "/Ceg1"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/CEG1/X.DTA"), dir + "/Ceg1/X.DTA");
  ASSERT_EQ(std::rename((dir + "/A.DTA").c_str(), (dir + "/c.dta").c_str()), -1);  // long gone
  Kulso("e.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "/E.DTA"), dir + "/e.dta");
  ASSERT_EQ(std::rename((dir + "/e.dta").c_str(), (dir + "/c.dta").c_str()), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/C.DTA"), dir + "/c.dta");
  // A folder replaced by another of the same name is read again.
  std::filesystem::remove_all(dir + "/Ceg1");
  ::mkdir((dir + "/Ceg1").c_str(), 0755);
  Kulso("Ceg1/x.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "/CEG1/X.DTA"), dir + "/Ceg1/x.dta");
}


// A file a colleague renamed into a name first stays: a rename that may only create gives EEXIST
// and leaves both files as they are, whether the colleague's name is the one asked for or the
// same in other letters, and whether or not this process had the folder's listing before.
TEST_F(ResolverTest, ARenameThatOnlyCreatesNeverReplacesAColleaguesFile) {
  struct Case {
    const char* name;
    const char* masik;  // the name the colleague renamed his file into
    bool listazva;      // this process read the folder's listing before the colleague's rename
  } cases[] = {{"the same name", "CEL.DTA", false},
               {"the same name, listing kept", "CEL.DTA", true},
               {"other letters", "cel.dta", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir);
    ::mkdir(dir.c_str(), 0755);
    os::MappaListazasokElengedese();
    int fd = -1;
    ASSERT_EQ(os::CreateNew(dir + "/SAJAT.uj~", fd), 0);
    ASSERT_EQ(::write(fd, "sajat", 5), 5);
    os::Close(fd);
    if (c.listazva) { ASSERT_EQ(os::ToSystemPath(dir + "/CEL.DTA"), dir + "/CEL.DTA"); }
    // The colleague: another process, writing beside and renaming in.
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string munka = dir + "/MASIK.uj~";
      const int f = ::open(munka.c_str(), O_CREAT | O_WRONLY, 0644);
      const bool ok = f >= 0 && ::write(f, "masik", 5) == 5 && ::close(f) == 0 &&
                      std::rename(munka.c_str(), (dir + "/" + c.masik).c_str()) == 0;
      ::_exit(ok ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(::waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    EXPECT_EQ(os::RenameNew(dir + "/SAJAT.uj~", dir + "/CEL.DTA"), EEXIST);
    std::vector<std::string> nevek;
    for (const auto& e : std::filesystem::directory_iterator(dir)) nevek.push_back(e.path().filename().string());
    std::vector<std::string> vart{c.masik, "SAJAT.uj~"};
    std::sort(nevek.begin(), nevek.end());
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(nevek, vart);
    std::ifstream be(dir + "/" + c.masik);
    std::string tartalom((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
    EXPECT_EQ(tartalom, "masik");
  }
  // Where nothing is there, it renames.
  EXPECT_EQ(os::RenameNew(dir + "/SAJAT.uj~", dir + "/UJ.DTA"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir + "/UJ.DTA"));
}

// A rename updates the kept listing by itself, for both its names: within one folder, between
// two names of one file (which leaves both there) and into another folder; a rename that fails
// changes nothing.
TEST_F(ResolverTest, ARenameKeepsBothNamesOfTheListingRight) {
  Kulso("x.dta");
  ASSERT_EQ(os::ToSystemPath(dir + "/X.DTA"), dir + "/x.dta");
  ASSERT_EQ(os::MakeDir(dir + "/Sub"), 0);
  const uint64_t elotte = os::FolderListingsRead();
  ASSERT_EQ(os::RenameFile(dir + "/X.DTA", dir + "/Y.DTA"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/x.DTA"), dir + "/x.DTA");
  EXPECT_EQ(os::ToSystemPath(dir + "/y.dta"), dir + "/Y.DTA");
  EXPECT_EQ(os::FolderListingsRead(), elotte);

  ASSERT_EQ(::link((dir + "/Y.DTA").c_str(), (dir + "/z.dta").c_str()), 0);
  ASSERT_EQ(os::ToSystemPath(dir + "/Z.DTA"), dir + "/z.dta");
  ASSERT_EQ(os::RenameFile(dir + "/y.dta", dir + "/Z.DTA"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/y.DTA"), dir + "/Y.DTA");
  EXPECT_EQ(os::ToSystemPath(dir + "/Z.dta"), dir + "/z.dta");

  EXPECT_NE(os::RenameFile(dir + "/nincs.dta", dir + "/Q.DTA"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/q.dta"), dir + "/q.dta");

  ASSERT_EQ(os::RenameFile(dir + "/Y.DTA", dir + "/SUB/w.dta"), 0);
  EXPECT_EQ(os::ToSystemPath(dir + "/sub/W.DTA"), dir + "/Sub/w.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "/y.dta"), dir + "/y.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "/z.DTA"), dir + "/z.dta");
}


// Each operation tries the path as written first; a name there only in other letters (a folder
// or a file copied from Windows) must still be found, and a create or an open-or-create must
// reach the file that is there rather than add a second name beside it.
TEST_F(ResolverTest, EveryOperationFindsANameWrittenInOtherLetters) {
  ::mkdir((dir + "/Ceg1").c_str(), 0755);
  auto tartalom = [&](const std::string& nev, const std::string& szoveg) {
    FILE* f = std::fopen((dir + "/Ceg1/" + nev).c_str(), "w");
    std::fputs(szoveg.c_str(), f);
    std::fclose(f);
  };
  tartalom("adat.dta", "12345");
  const std::string masKent = dir + "/CEG1/ADAT.DTA";
  int fd = -1;
  ASSERT_EQ(os::Open(masKent, false, fd), 0);
  os::Close(fd);
  int64_t meret = 0, ido = 0;
  ASSERT_EQ(os::FileSize(masKent, meret), 0);
  EXPECT_EQ(meret, 5);
  uint64_t eszkoz = 0, inode = 0;
  ASSERT_EQ(os::PathStamp(masKent, eszkoz, inode, meret, ido), 0);
  EXPECT_EQ(meret, 5);
  EXPECT_TRUE(os::FileExists(masKent));
  EXPECT_TRUE(os::DirExists(dir + "/CEG1"));
  EXPECT_FALSE(os::DirExists(masKent));
  ASSERT_EQ(os::AppendToFile(masKent, "6", 1), 0);
  ASSERT_EQ(os::FileSize(dir + "/Ceg1/adat.dta", meret), 0);
  EXPECT_EQ(meret, 6);
  EXPECT_EQ(os::ListDir(dir + "/CEG1"), std::vector<std::string>{"adat.dta"});

  // Created over, and opened or created, the one file there is.
  ASSERT_EQ(os::Create(dir + "/Ceg1/ADAT.DTA", fd), 0);
  os::Close(fd);
  ASSERT_EQ(os::OpenAlways(dir + "/Ceg1/Adat.Dta", fd), 0);
  os::Close(fd);
  EXPECT_EQ(os::ListDir(dir + "/Ceg1"), std::vector<std::string>{"adat.dta"});
  ASSERT_EQ(os::FileSize(dir + "/Ceg1/adat.dta", meret), 0);
  EXPECT_EQ(meret, 0);

  // A folder opened for reading is told apart, whichever way it is written.
  EXPECT_EQ(os::Open(dir + "/Ceg1", false, fd), EISDIR);
  EXPECT_EQ(os::Open(dir + "/CEG1", false, fd), EISDIR);
  EXPECT_EQ(fd, -1);

  ASSERT_EQ(os::RemoveFile(masKent), 0);
  EXPECT_TRUE(os::ListDir(dir + "/Ceg1").empty());
  EXPECT_EQ(os::Open(masKent, false, fd), ENOENT);
  EXPECT_EQ(os::FileSize(masKent, meret), ENOENT);
  EXPECT_FALSE(os::FileExists(masKent));
  EXPECT_EQ(os::RemoveFile(masKent), ENOENT);
}


// A folder missing as written is resolved from the nearest folder that is there; what is nowhere
// stays as written from there on.
TEST_F(ResolverTest, FoldersMissingAsWrittenAreResolvedFromTheNearestOneThere) {
  ::mkdir((dir + "/Ceg1").c_str(), 0755);
  ::mkdir((dir + "/Ceg1/ev").c_str(), 0755);
  Kulso("Ceg1/ev/adat.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "/CEG1/EV/ADAT.DTA"), dir + "/Ceg1/ev/adat.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "\\ceg1\\Ev\\Adat.dta"), dir + "/Ceg1/ev/adat.dta");
  EXPECT_EQ(os::ToSystemPath(dir + "/CEG1/2014/X.DTA"), dir + "/Ceg1/2014/X.DTA");
  EXPECT_EQ(os::ToSystemPath(dir + "/Nincs/2014/X.DTA"), dir + "/Nincs/2014/X.DTA");
  int64_t meret = -1;
  EXPECT_EQ(os::FileSize(dir + "/CEG1/2014/X.DTA", meret), ENOENT);
  EXPECT_TRUE(os::FileExists(dir + "/ceg1/EV/adat.DTA"));
}

// A run of changes in one folder takes the listing it looked at once: names there in other
// letters are still reached by a create, a rename over them and a removal, new names are made as
// written, and once the run ends a name another process made meanwhile is found again.
TEST_F(ResolverTest, ARunOfChangesInOneFolderKeepsEveryNameRight) {
  Kulso("regi.dta");
  Kulso("csere.dta");
  Kulso("torlendo.dta");
  auto nevek = [&] {
    auto v = os::ListDir(dir);
    std::sort(v.begin(), v.end());
    return v;
  };
  {
    const os::MappaSorozat sorozat(dir + "/");
    const os::MappaSorozat masikMappa(dir + "/nincs");  // inside another folder's run: no effect
    EXPECT_EQ(sorozat.NevVan(dir + "/REGI.DTA"), 1);
    EXPECT_EQ(sorozat.NevVan(dir + "/uj.dta"), 0);
    EXPECT_EQ(masikMappa.NevVan(dir + "/nincs/regi.dta"), -1);
    int fd = -1;
    ASSERT_EQ(os::Create(dir + "/REGI.DTA", fd), 0);
    os::Close(fd);
    ASSERT_EQ(os::Create(dir + "/Uj.dta.uj~", fd), 0);
    os::Close(fd);
    ASSERT_EQ(os::RenameFile(dir + "/Uj.dta.uj~", dir + "/Uj.dta"), 0);
    ASSERT_EQ(os::Create(dir + "/CSERE.DTA.uj~", fd), 0);
    ASSERT_EQ(::write(fd, "x", 1), 1);
    os::Close(fd);
    ASSERT_EQ(os::RenameFile(dir + "/CSERE.DTA", dir + "/CSERE.DTA.regi~"), 0);
    ASSERT_EQ(os::RenameFile(dir + "/CSERE.DTA.uj~", dir + "/CSERE.DTA"), 0);
    ASSERT_EQ(os::RemoveFile(dir + "/CSERE.DTA.REGI~"), 0);
    ASSERT_EQ(os::RemoveFile(dir + "/TORLENDO.DTA"), 0);
    EXPECT_EQ(os::RemoveFile(dir + "/TORLENDO.DTA"), ENOENT);
    EXPECT_TRUE(os::FileExists(dir + "/uj.DTA"));
    EXPECT_FALSE(os::FileExists(dir + "/torlendo.dta"));
    EXPECT_EQ(sorozat.NevVan(dir + "/UJ.DTA"), 1);
    EXPECT_EQ(sorozat.NevVan(dir + "/Torlendo.dta"), 0);
    Kulso("kozben.dta");
  }
  EXPECT_EQ(nevek(), (std::vector<std::string>{"CSERE.DTA", "Uj.dta", "kozben.dta", "regi.dta"}));
  int64_t meret = 0;
  ASSERT_EQ(os::FileSize(dir + "/csere.dta", meret), 0);
  EXPECT_EQ(meret, 1);
  EXPECT_EQ(os::ToSystemPath(dir + "/KOZBEN.DTA"), dir + "/kozben.dta");

  // A folder that is not there: the calls look as usual.
  const os::MappaSorozat nincs(dir + "/Nincs");
  ASSERT_EQ(os::MakeDir(dir + "/nincs"), 0);
  int fd = -1;
  ASSERT_EQ(os::Create(dir + "/NINCS/a.dta", fd), 0);
  os::Close(fd);
  EXPECT_EQ(os::ToSystemPath(dir + "/Nincs/A.DTA"), dir + "/nincs/a.dta");
}

}  // namespace

namespace {

TEST(SplitPathTest, EverySeparatorSplitsAndEmptyPartsAreKept) {
  using V = std::vector<std::string>;
  const std::pair<std::string, V> cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"/", {"", ""}},
      {"/tmp/EXPORT/I1508M0001.IMP", {"", "tmp", "EXPORT", "I1508M0001.IMP"}},
      {"C:\\ABEV\\import", {"C:", "ABEV", "import"}},
      {"a\\b/c", {"a", "b", "c"}},
      {"a//b/", {"a", "", "b", ""}},
  };
  for (const auto& [ut, reszek] : cases) EXPECT_EQ(os::SplitPath(ut), reszek) << ut;
}

}  // namespace

namespace {

// The working folder with a company "C" and its year "2015" in it, and a folder outside holding
// what a link may lead to.
class LinkMentesGyokerTest : public ResolverTest {
 protected:
  void SetUp() override {
    ResolverTest::SetUp();
    w = dir + "/W";
    kint = dir + "/kint";
    for (const std::string& m : {w, w + "/C", w + "/C/2015", kint, kint + "/2015"})
      ASSERT_EQ(::mkdir(m.c_str(), 0755), 0) << m;
    os::SetLinkFreeRoot([this] { return w; });
  }
  void TearDown() override {
    os::SetLinkFreeRoot(nullptr);
    ResolverTest::TearDown();
  }
  static void Ir(const std::string& ut, const std::string& szoveg) {
    std::FILE* f = std::fopen(ut.c_str(), "wb");
    ASSERT_NE(f, nullptr) << ut;
    std::fwrite(szoveg.data(), 1, szoveg.size(), f);
    std::fclose(f);
  }
  // Every file under `mappa` with its bytes.
  static std::map<std::string, std::string> Tartalom(const std::string& mappa) {
    std::map<std::string, std::string> m;
    for (const auto& e : std::filesystem::recursive_directory_iterator(mappa)) {
      std::string b = e.is_regular_file() ? "" : "<folder>";
      if (std::FILE* f = e.is_regular_file() ? std::fopen(e.path().c_str(), "rb") : nullptr) {
        for (int c; (c = std::fgetc(f)) != EOF;) b.push_back(static_cast<char>(c));
        std::fclose(f);
      }
      m[e.path().string()] = b;
    }
    return m;
  }
  std::string w, kint;
};

}  // namespace

// A company folder or a year folder that is a link to a folder elsewhere is never gone through:
// every call on a path through it says it met a link, and the folder outside keeps every name and
// byte. The working folder itself may be a link (a mounted share), and a path outside it is left
// alone.
TEST_F(LinkMentesGyokerTest, NoCallGoesThroughALinkStandingForAFolderBelowTheWorkingFolder) {
  Ir(kint + "/BERD04.DTA", "outside");
  Ir(kint + "/2015/BERD04.DTA", "outside year");
  const char bajt = 'x';
  struct Eset {
    const char* mi;
    std::function<int(const std::string& mappa)> hivas;
  } esetek[] = {
      {"open for reading", [](const std::string& m) { int fd = -1; return os::Open(m + "/BERD04.DTA", false, fd); }},
      {"open for writing", [](const std::string& m) { int fd = -1; return os::Open(m + "/BERD04.DTA", true, fd); }},
      {"create over", [](const std::string& m) { int fd = -1; return os::Create(m + "/BERD04.DTA", fd); }},
      {"create new", [](const std::string& m) { int fd = -1; return os::Create(m + "/UJ.DTA", fd); }},
      {"open always", [](const std::string& m) { int fd = -1; return os::OpenAlways(m + "/SALVIX.LCK", fd); }},
      {"append", [&](const std::string& m) { return os::AppendToFile(m + "/BERD04.DTA", &bajt, 1); }},
      {"append at a boundary", [&](const std::string& m) { return os::AppendAtBoundary(m + "/BERD04.DTA", &bajt, 1, 1); }},
      {"remove", [](const std::string& m) { return os::RemoveFile(m + "/BERD04.DTA"); }},
      {"rename from", [](const std::string& m) { return os::RenameFile(m + "/BERD04.DTA", m + "/../x.dta"); }},
      {"rename into", [this](const std::string& m) {
         Ir(w + "/be.dta", "in");
         return os::RenameFile(w + "/be.dta", m + "/BERD04.DTA");
       }},
      {"make a folder", [](const std::string& m) { return os::MakeDir(m + "/AUTOMENT"); }},
      {"list", [](const std::string& m) { std::vector<std::string> n; return os::ListDirChecked(m, n); }},
      {"enter", [](const std::string& m) { return os::ChangeDir(m); }},
  };
  const std::string vissza = os::CurrentDir();
  for (const bool evMappa : {false, true}) {
    // The company folder itself, or a real company folder whose year folder leads out.
    const std::string link = evMappa ? w + "/C/2015" : w + "/C";
    const std::string mappa = evMappa ? link : link + "/2015";
    std::filesystem::remove_all(link);
    std::filesystem::create_symlink(evMappa ? kint + "/2015" : kint, link);
    const auto elotte = Tartalom(kint);
    for (const Eset& e : esetek) {
      SCOPED_TRACE(std::string(e.mi) + (evMappa ? " in a linked year folder" : " in a linked company folder"));
      EXPECT_EQ(e.hivas(mappa), os::kHivatkozas);
      EXPECT_EQ(os::LinkFolderOf(mappa + "/BERD04.DTA"), link);
      EXPECT_EQ(Tartalom(kint), elotte);
    }
    EXPECT_EQ(os::CurrentDir(), vissza);
    std::filesystem::remove(link);
    ASSERT_EQ(::mkdir(link.c_str(), 0755), 0);
    if (!evMappa) { ASSERT_EQ(::mkdir((link + "/2015").c_str(), 0755), 0); }
  }

  // The working folder reached through a link of its own, and a folder outside it, are used.
  const std::string megosztas = dir + "/megosztas";
  std::filesystem::create_symlink(w, megosztas);
  w = megosztas;
  int fd = -1;
  ASSERT_EQ(os::Create(megosztas + "/C/2015/BERD04.DTA", fd), 0);
  os::Close(fd);
  std::filesystem::create_symlink(kint, dir + "/masutt");
  ASSERT_EQ(os::Open(dir + "/masutt/BERD04.DTA", false, fd), 0);
  os::Close(fd);
}

// A folder below the working folder replaced under its name after its files were opened and
// stamped there (a colleague's restore putting a new one in its place, a link put there) is never
// written through: a write goes into the folder the name holds now, the folder moved away keeps its
// bytes, a link now there is refused, and from the next lock taken the stamps look at the new folder
// too; a kept folder removed meanwhile is never read as the file missing from it. The working
// folder itself replaced likewise is not written through either.
TEST_F(LinkMentesGyokerTest, AFolderReplacedUnderItsNameIsNeverWrittenThrough) {
  const std::string ev = w + "/C/2015", f = ev + "/BERD04.DTA";
  auto iras = [](const std::string& ut, const std::string& szoveg) {
    int fd = -1;
    size_t put = 0;
    if (int e = os::Create(ut, fd)) return e;
    const int e = os::Write(fd, szoveg.data(), szoveg.size(), put);
    os::Close(fd);
    return e;
  };
  auto zarVetel = [&] {
    int fd = -1;
    ASSERT_EQ(os::OpenAlways(w + "/SALVIX.LCK", fd), 0);
    ASSERT_EQ(os::TryLock(fd, 0, 1, os::LockKind::Exclusive), 0);
    os::TryLock(fd, 0, 1, os::LockKind::Unlock);
    os::Close(fd);
  };
  auto csere = [](const std::string& mappa, const std::string& hova) {
    ASSERT_EQ(::rename(mappa.c_str(), hova.c_str()), 0);
    ASSERT_EQ(::mkdir(mappa.c_str(), 0755), 0);
  };
  ASSERT_EQ(iras(f, "first"), 0);
  ASSERT_TRUE(os::FileExists(f));  // its folder kept

  // Replaced by a new folder, no lock taken since: the write goes into the new one.
  csere(ev, w + "/C/regi");
  ASSERT_EQ(iras(f, "second"), 0);
  EXPECT_EQ(Tartalom(w)[f], "second");
  EXPECT_EQ(Tartalom(w)[w + "/C/regi/BERD04.DTA"], "first");
  int64_t meret = 0;
  zarVetel();
  ASSERT_EQ(os::FileSize(f, meret), 0);
  EXPECT_EQ(meret, 6);

  // Removed with what it held: missing is what the name now says, not what the kept folder says.
  ASSERT_TRUE(os::FileExists(f));
  std::filesystem::remove_all(ev);
  EXPECT_FALSE(os::FileExists(f));
  ASSERT_EQ(::mkdir(ev.c_str(), 0755), 0);
  ASSERT_EQ(iras(f, "third"), 0);
  ASSERT_TRUE(os::FileExists(f));

  // Replaced by a link to a folder outside: refused, the folder outside untouched.
  Ir(kint + "/2015/BERD04.DTA", "outside");
  ASSERT_EQ(::rename(ev.c_str(), (w + "/C/regi2").c_str()), 0);
  std::filesystem::create_symlink(kint + "/2015", ev);
  zarVetel();
  int fd = -1;
  EXPECT_EQ(os::Open(f, true, fd), os::kHivatkozas);
  EXPECT_EQ(iras(f, "fourth"), os::kHivatkozas);
  EXPECT_FALSE(os::FileExists(f));
  EXPECT_EQ(Tartalom(kint)[kint + "/2015/BERD04.DTA"], "outside");
  std::filesystem::remove(ev);
  ASSERT_EQ(::rename((w + "/C/regi2").c_str(), ev.c_str()), 0);

  // The working folder itself replaced, no lock taken: the write goes into the one at its name.
  ASSERT_TRUE(os::FileExists(f));
  csere(w, dir + "/W-regi");
  ASSERT_EQ(::mkdir((w + "/C").c_str(), 0755), 0);
  ASSERT_EQ(::mkdir(ev.c_str(), 0755), 0);
  ASSERT_EQ(iras(f, "fifth"), 0);
  EXPECT_EQ(Tartalom(w)[f], "fifth");
  EXPECT_EQ(Tartalom(dir + "/W-regi")[dir + "/W-regi/C/2015/BERD04.DTA"], "third");
}

// A file of the working folder with a second name (a hard link to a file elsewhere) is never
// written through it, by any opening that writes, and is not emptied; it is still read. Outside
// the working folder a file with two names is the user's own business.
TEST_F(LinkMentesGyokerTest, AFileWithASecondNameIsNeverWrittenUnderTheWorkingFolder) {
  const std::string kintFajl = kint + "/sajat.txt", ut = w + "/C/2015/BERJ04.DTA";
  Ir(kintFajl, "someone else's");
  ASSERT_EQ(::link(kintFajl.c_str(), ut.c_str()), 0);
  const char bajt = 'x';
  struct Eset {
    const char* mi;
    std::function<int()> hivas;
  } esetek[] = {
      {"open for writing", [&] { int fd = -1; return os::Open(ut, true, fd); }},
      {"create over", [&] { int fd = -1; return os::Create(ut, fd); }},
      {"open always", [&] { int fd = -1; return os::OpenAlways(ut, fd); }},
      {"append", [&] { return os::AppendToFile(ut, &bajt, 1); }},
      {"append at a boundary", [&] { return os::AppendAtBoundary(ut, &bajt, 1, 1); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    EXPECT_EQ(e.hivas(), os::kTobbNevu);
    EXPECT_EQ(Tartalom(kint)[kintFajl], "someone else's");
  }
  EXPECT_EQ(os::SecondName(ut), os::kTobbNevu);
  EXPECT_EQ(os::SecondName(w + "/C/2015/NINCS.DTA"), 0);
  int fd = -1;
  ASSERT_EQ(os::Open(ut, false, fd), 0);
  os::Close(fd);

  // One name again: written as ever.
  ASSERT_EQ(::unlink(kintFajl.c_str()), 0);
  EXPECT_EQ(os::SecondName(ut), 0);
  ASSERT_EQ(os::Create(ut, fd), 0);
  os::Close(fd);
  const std::string kintMasik = kint + "/masik.txt";
  ASSERT_EQ(::link(ut.c_str(), kintMasik.c_str()), 0);
  ASSERT_EQ(os::Open(kintMasik, true, fd), 0);
  os::Close(fd);
}
