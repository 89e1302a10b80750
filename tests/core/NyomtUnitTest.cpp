#include <gtest/gtest.h>

#include <cerrno>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/TestEnv.h"
#include "platform/Os.h"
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
    std::string t = kit::ReadText(P + "/nyomtat.txt");
    EXPECT_EQ(t.substr(t.size() - 4), "\r\n\r\n") << "header line, then one empty line";
    return t.substr(0, t.size() - 4);
  }
};

TEST_F(NyomtUnitTest, StartCreatesThePrintLayoutAndEmptiesThePrintFile) {
  kit::WriteText(P + "/nyomtat.txt", "régi nyomtatás");
  NyomtatasKezdes();
  EXPECT_EQ(NyomtKod1, "\x01");
  EXPECT_EQ(NyomtKod9, "\x09");
  EXPECT_EQ(LapDobas, "\x0C");
  NyomtatFile.WriteLn(NyomtKod1 + "A" + NyomtKod2);
  NyomtatFile.Write(NyomtKod7 + LapDobas);
  NyomtatasVege();
  EXPECT_EQ(kit::ReadText(P + "/nyomtat.txt"), "\x01" "A\x02\r\n\x07\x0C");

  auto nyconf = kit::ReadBytes(CegFajl("NYCONF.DTA"));
  ASSERT_EQ(nyconf.size(), 28u);
  EXPECT_EQ(rec::GetI32(&nyconf[8]), 130);
  EXPECT_EQ(nyconf[12], 11);
  EXPECT_EQ(nyconf[13], 9);
  EXPECT_EQ(nyconf[14], 7);
  EXPECT_EQ(nyconf[15], 22);
  EXPECT_EQ(rec::GetI32(&nyconf[20]), 56);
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
  std::string t = kit::PrintFileText(P + "/nyomtat.txt");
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
