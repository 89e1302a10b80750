#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "core/files/AdatFajlok.h"
#include "core/files/IoError.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"
#include "ui/Headless.h"

namespace {

class NyomtUnitTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    PELTArek.nev = "Minta Kft";
    PELTArek.irsz = "1234";
    PELTArek.varos = "Budapest";
    PELTArek.cim = "Fő utca 1.";
    PELTArek.adosz = "12345678-2-42";
  }

  // The header line as written, without its CR LF, and what followed it.
  std::string Fejlec() {
    NyomtatasKezdes();
    FejlecIras();
    NyomtatasVege();
    std::string t = kit::ReadText(NyomtatFajlNev());
    EXPECT_EQ(t.substr(t.size() - 4), "\r\n\r\n") << "header line, then one empty line";
    return t.substr(0, t.size() - 4);
  }
};

TEST_F(NyomtUnitTest, StartCreatesThePrintLayoutAndEmptiesThePrintFile) {
  NyomtatasKezdes();
  NyomtatFile.WriteLn("régi nyomtatás, hosszabb az újnál");
  NyomtatasVege();
  NyomtatasKezdes();
  EXPECT_EQ(NyomtKod1, "\x01");
  EXPECT_EQ(NyomtKod9, "\x09");
  EXPECT_EQ(LapDobas, "\x0C");
  NyomtatFile.WriteLn(NyomtKod1 + "A" + NyomtKod2);
  NyomtatFile.Lapdobas(NyomtKod7);
  NyomtatasVege();
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "\x01" "A\x02\r\n\x07\x0C");

  auto nyconf = kit::ReadBytes(CegFajl("NYCONF.DTA"));
  ASSERT_EQ(nyconf.size(), 28u);
  EXPECT_EQ(rec::GetI32(&nyconf[8]), 130);
  EXPECT_EQ(nyconf[12], 11);
  EXPECT_EQ(nyconf[13], 9);
  EXPECT_EQ(nyconf[14], 7);
  EXPECT_EQ(nyconf[15], 22);
  EXPECT_EQ(rec::GetI32(&nyconf[20]), 56);
}

// Each copy of the program prints into a file of its own in the program folder, named with the
// copy's mark: two copies started from one folder never show each other's print. The file is made
// only where none is: one under the same name is a gone copy's (a process number given again),
// never emptied, and this copy takes a new mark. A file that cannot be made is an error, never a
// print gone elsewhere.
TEST_F(NyomtUnitTest, EachCopyPrintsIntoAFileOfItsOwnMadeOnlyWhereNoneIs) {
  const std::string nev = NyomtatFajlNev();
  EXPECT_EQ(nev.rfind(P + "/nyomtat.txt~", 0), 0u) << nev;
  EXPECT_TRUE(nev.ends_with(platform::os::kSajatFajlVeg)) << nev;
  EXPECT_EQ(NyomtatFajlNev(), nev) << "one name for the whole run";
  kit::WriteText(nev, "egy elment példány nyomtatása");

  NyomtatasKezdes();
  NyomtatFile.WriteLn("A");
  NyomtatasVege();
  EXPECT_EQ(kit::ReadText(nev), "egy elment példány nyomtatása");
  ASSERT_NE(NyomtatFajlNev(), nev);
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "A\r\n") << "the preview reads what this copy printed";
  EXPECT_EQ(NyomtatFile.Path(), NyomtatFajlNev());

  // Another copy: a process of its own prints into its own file, this copy's stays as it was.
  int cso[2];
  ASSERT_EQ(::pipe(cso), 0);
  const pid_t gyerek = ::fork();
  if (gyerek == 0) {
    ::close(cso[0]);
    NyomtatFile.Assign({});
    NyomtatasKezdes();
    NyomtatFile.WriteLn("B");
    NyomtatasVege();
    const std::string sajat = NyomtatFajlNev();
    const bool jo = ::write(cso[1], sajat.data(), sajat.size()) == static_cast<ssize_t>(sajat.size());
    ::_exit(jo ? 0 : 1);
  }
  ::close(cso[1]);
  char buf[4096];
  const ssize_t n = ::read(cso[0], buf, sizeof buf);
  ::close(cso[0]);
  int allapot = 0;
  ::waitpid(gyerek, &allapot, 0);
  ASSERT_GT(n, 0);
  const std::string masik(buf, static_cast<size_t>(n));
  EXPECT_NE(masik, NyomtatFajlNev());
  EXPECT_EQ(kit::ReadText(masik), "B\r\n");
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "A\r\n");

  // A copy whose print file cannot be made is told so.
  NyomtatFile.Assign({});
  platform::os::SetFaultHook([](platform::os::Op op, const std::string& ut) {
    return op == platform::os::Op::Create && ut.find("/nyomtat.txt~") != std::string::npos ? EACCES : 0;
  });
  EXPECT_THROW(NyomtatasKezdes(), IoError);
  platform::os::ClearFaults();
}

TEST_F(NyomtUnitTest, StartReadsTheStoredPrintLayoutAgain) {
  NyomtatasKezdes();
  NyomtatasVege();
  auto nyconf = kit::ReadBytes(CegFajl("NYCONF.DTA"));
  nyconf[0] = 15;   // left margin
  nyconf[20] = 60;  // lines per page
  kit::WriteBytes(CegFajl("NYCONF.DTA"), nyconf);
  NYCONFalapertek();
  NyomtatasKezdes();
  NyomtatasVege();
  EXPECT_EQ(NYCONFrek.BalMargo, 15);
  EXPECT_EQ(NYCONFrek.Maxsor, 60);
}

TEST_F(NyomtUnitTest, PortraitHeaderBytes) {
  EXPECT_EQ(Fejlec(), std::string(9, ' ') + "\x01\x03" + "Minta Kft" + std::string(28, ' ') +
                          "1234 Budapest Fő utca 1." + std::string(12, ' ') + std::string(12, ' ') +
                          "Adószám: 12345678-2-42\x04\x02");
}

TEST_F(NyomtUnitTest, HeaderNameAndAddressAreThirtySixCharacters) {
  struct Case {
    const char* name;
    std::string nev, irsz, varos, cim;
    std::string nevResz, cimResz;  // the 36 characters each, as written
  };
  const std::string hosszu = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmn";  // 50 characters
  const Case cases[] = {
      {"long name cut", hosszu, "1234", "Pécs", "Ady u. 2.", hosszu.substr(0, 36),
       "1234 Pécs Ady u. 2." + std::string(17, ' ')},
      {"ten characters padded", "Tiz betű!!", "1234", "Pécs", "Ady u. 2.", "Tiz betű!!" + std::string(26, ' '),
       "1234 Pécs Ady u. 2." + std::string(17, ' ')},
      {"address parts trimmed", "X", " 1234 ", "  Pécs ", " Ady u. 2.  ", "X" + std::string(35, ' '),
       "1234 Pécs Ady u. 2." + std::string(17, ' ')},
      {"empty postcode keeps its blank", "X", "", "Pécs", "Ady", "X" + std::string(35, ' '),
       " Pécs Ady" + std::string(27, ' ')},
      {"long address cut", "X", "1234", std::string(30, 'V'), std::string(30, 'C'), "X" + std::string(35, ' '),
       "1234 " + std::string(30, 'V') + " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PELTArek.nev = c.nev;
    PELTArek.irsz = c.irsz;
    PELTArek.varos = c.varos;
    PELTArek.cim = c.cim;
    std::string sor = Fejlec();
    ASSERT_EQ(sor.substr(0, 11), std::string(9, ' ') + "\x01\x03");
    EXPECT_EQ(sor.substr(11, 36), c.nevResz);
    EXPECT_EQ(sor.substr(47, 1), " ");
    EXPECT_EQ(sor.substr(48, 36), c.cimResz);
    EXPECT_EQ(sor.substr(84, 12), std::string(12, ' '));
  }
}

TEST_F(NyomtUnitTest, LandscapeHeaderIsCentredOnAHundredAndEightyColumns) {
  elforgatas = true;
  std::string sor = Fejlec();
  const std::string szoveg = "Minta Kft" + std::string(28, ' ') + "1234 Budapest Fő utca 1." + std::string(12, ' ') +
                             std::string(12, ' ') + "Adószám: 12345678-2-42";
  ASSERT_EQ(szoveg.size(), 107u);
  // 107 grows by two blanks a step: 37 steps give 181 characters, one more than asked.
  EXPECT_EQ(sor, "\x01\x03" + std::string(37, ' ') + szoveg + std::string(37, ' ') + "\x04\x02");
}

TEST_F(NyomtUnitTest, HeaderReadsAsBoldSmallPrint) {
  NyomtatasKezdes();
  FejlecIras();
  NyomtatFile.WriteLn("Törzs");
  NyomtatasVege();
  std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(t.substr(0, 17), std::string(9, ' ') + "<b><7pt>");
  EXPECT_NE(t.find("12345678-2-42</b>\n\n<11pt>Törzs\n"), std::string::npos) << t;
}

TEST_F(NyomtUnitTest, AReportShowsItsPrintoutInThePreview) {
  kit::PreviewClosesAtOnce();
  NyomtatasKezdes();
  NyomtatFile.WriteLn("Lista");
  NyomtatasVege();
  NyomtatasMutatas();
  EXPECT_EQ(ui::headless::ShownWindows(), std::vector<std::string>{"Nyomtatási eredmény"});
  EXPECT_EQ(ui::headless::UnansweredCount(), 0);
}

TEST_F(NyomtUnitTest, FailedWriteOfThePrintFileIsAnIoError) {
  NyomtatasKezdes();
  NyomtatFile.WriteLn("sor");
  platform::os::FailNthCall(platform::os::Op::Write, 1, ENOSPC);
  EXPECT_THROW(NyomtatasVege(), IoError);
  EXPECT_FALSE(NyomtatFile.IsOpen());
}

}  // namespace
