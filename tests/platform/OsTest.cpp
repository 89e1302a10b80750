#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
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
