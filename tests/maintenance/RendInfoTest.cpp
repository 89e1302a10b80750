/*
 * Checks how machine facts become the lines of the system information list. One test writes a
 * small imitation system tree under the test root and has GepAdatok read it. Others fill a Gep by
 * hand and pass it to RendInfoSorok, so the wording, order and rounding can be compared without
 * files. The last test replaces the functions in RendInfoForras and follows the same lines into
 * the window and into the written text file.
 */
#include <gtest/gtest.h>

#include "core/settings/Telepites.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/runtime/RunState.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "maintenance/sysinfo/RendInfo.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"
#include "platform/Os.h"

namespace {

class RendInfoTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    TestEnv::SetUp();
    MakeCompany("CEG1");
    gyoker = root + "/gep";
  }
  // Writes one file of the imitation tree, making its folders from the top down. An absolute path
  // splits with an empty first part, which becomes "/" so that the following parts are joined to
  // the root. The result of MakeDir is not looked at, so folders made by an earlier call do no
  // harm.
  void Fajl(const std::string& ut, const std::string& szoveg) {
    const std::string teljes = gyoker + "/" + ut;
    std::string mappa;
    for (const std::string& r : platform::os::SplitPath(platform::os::DirName(teljes))) {
      mappa = mappa.empty() && r.empty() ? "/" : platform::os::Join(mappa, r);
      if (!mappa.empty()) platform::os::MakeDir(mappa);
    }
    kit::WriteText(teljes, szoveg);
  }
  std::vector<std::string> Szovegek(const std::vector<RendInfoSor>& sorok) {
    std::vector<std::string> ki;
    for (const auto& s : sorok) ki.push_back(s.szoveg);
    return ki;
  }
  std::string gyoker;
};

TEST_F(RendInfoTest, MachineFactsComeFromTheSystemFiles) {
  Fajl("etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
  // Two processor blocks must give two entries even though the models are equal. The spaces around
  // the first name must be trimmed, or the two would differ.
  Fajl("proc/cpuinfo",
       "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t:   Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz  \n\n"
       "processor\t: 1\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n\n");
  // 8,191 MB and a few kilobytes
  Fajl("proc/meminfo", "MemTotal:        8387588 kB\nMemFree:  100 kB\n");
  Fajl("sys/class/drm/card0/device/uevent", "DRIVER=i915\nPCI_ID=8086:5917\n");
  // A connector folder beside the card has no device/uevent, so it must not add a second video
  // card.
  Fajl("sys/class/drm/card0-eDP-1/status", "connected\n");
  // The lo and br0 interfaces have only an operstate file. Without device/uevent they are not
  // listed, which leaves eth0 as the one network card.
  Fajl("sys/class/net/lo/operstate", "unknown\n");
  Fajl("sys/class/net/eth0/device/uevent", "DRIVER=e1000e\nPCI_ID=8086:15D8\n");
  Fajl("sys/class/net/br0/operstate", "up\n");

  const platform::sysinfo::Gep g = platform::sysinfo::GepAdatok(gyoker);
  EXPECT_EQ(g.opRendszer, "Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(g.processzorok, (std::vector<std::string>(2, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz")));
  EXPECT_EQ(g.memoriaBajt, 8387588LL * 1024);
  EXPECT_EQ(g.videokartyak, std::vector<std::string>{"i915 (8086:5917)"});
  EXPECT_EQ(g.halokartyak, std::vector<std::string>{"eth0 - e1000e (8086:15D8)"});

  // Nothing to read: nothing shown, nothing fails.
  const platform::sysinfo::Gep ures = platform::sysinfo::GepAdatok(root + "/nincs");
  EXPECT_TRUE(ures.opRendszer.empty());
  EXPECT_TRUE(ures.processzorok.empty());
  // Unknown memory is -1, so it cannot be mistaken for a size of 0 bytes.
  EXPECT_EQ(ures.memoriaBajt, -1);
}

TEST_F(RendInfoTest, TheListHasItsLinesInOrder) {
  RendInfoProgramAdatok().fofelirat = "Salvix 5.16 verzió";
  RendInfoProgramAdatok().forraskodDatum = "2015.12";
  TelepitesiBeallitasMentes("partnerkod", "4711");
  BelepesAllapot = 3;
  KezeloNev = "Kiss Anna";
  platform::sysinfo::Gep g;
  g.opRendszer = "Debian GNU/Linux 12 (bookworm)";
  g.felhasznalo = "berszamfejto";
  g.processzorok = {"CPU A", "CPU A"};
  // 8191 MB is odd and is listed as 8192 MB.
  g.memoriaBajt = 8191LL * 1024 * 1024;
  g.videokartyak = {"i915"};
  const auto sorok = RendInfoSorok(g, {"HP_LaserJet", "Iroda"});
  const std::vector<std::string> vart = {
      "Salvix 5.16 verzió",
      "",
      "Jogosult felhasználó: ",
      "Felhasználó címe    : ",
      "Forráskód dátuma    : 2015.12",
      "Ügyfélkód           : 4711",
      "Kezelő kódja/neve   : 3 / Kiss Anna",
      "",
      "Könyvtárak",
      "Saját   könyvtár : " + P,
      "Munka   könyvtár : " + W,
      "Cég adatkönyvtár : " + W + "/CEG1",
      "",
      "Rendszer adatok",
      "Op. rendszer: Debian GNU/Linux 12 (bookworm)",
      "Felhasználó : berszamfejto",
      "",
      "CPU típusa  : CPU A",
      "CPU típusa  : CPU A",
      "Fiz.memória : 8192 MB",
      "Videokártya : i915",
      "",
      // no network card: no line, the empty line still
      "",
      "Nyomtató    : HP_LaserJet",
      "Nyomtató    : Iroda",
  };
  EXPECT_EQ(Szovegek(sorok), vart);
  // Headings carry the fejlec flag: the program's title at 0, "Könyvtárak" at 8 and "Rendszer
  // adatok" at 13. Ordinary lines, such as 9, do not.
  EXPECT_TRUE(sorok[0].fejlec);
  EXPECT_TRUE(sorok[8].fejlec);
  EXPECT_TRUE(sorok[13].fejlec);
  EXPECT_FALSE(sorok[9].fejlec);
}

// The size is first rounded to whole megabytes, then an odd result goes up by one. So 8191 becomes
// 8192, 8192 stays, and 2046 MB with 100 bytes over rounds back to 2046, which is already even.
TEST_F(RendInfoTest, MemoryIsShownInEvenMegabytes) {
  struct Case {
    int64_t bajt;
    const char* sor;
  } cases[] = {
      {8191LL << 20, "Fiz.memória : 8192 MB"},
      {8192LL << 20, "Fiz.memória : 8192 MB"},
      {(8190LL << 20) + (1 << 19) + 1, "Fiz.memória : 8192 MB"},  // 8190.5 and a byte rounds to 8191, then even
      {(2046LL << 20) + 100, "Fiz.memória : 2046 MB"},
  };
  for (const auto& c : cases) {
    platform::sysinfo::Gep g;
    g.memoriaBajt = c.bajt;
    const auto l = Szovegek(RendInfoSorok(g, {}));
    EXPECT_NE(std::find(l.begin(), l.end(), c.sor), l.end()) << c.sor;
  }
}

TEST_F(RendInfoTest, TheWindowListsTheLinesAndTheFileHoldsThem) {
  // Fixed sources make the list independent of the computer that runs the test. Both the form and
  // RendInfoFajlIras take their facts from here, so they must be set before either is used.
  RendInfoForras().gep = [] {
    platform::sysinfo::Gep g;
    g.processzorok = {"CPU A"};
    return g;
  };
  RendInfoForras().nyomtatok = [] { return std::vector<std::string>{"Iroda"}; };
  RendInfoProgramAdatok().fofelirat = "Salvix";
  kit::Drive<TRendInfoForm>([](TRendInfoForm& f) {
    EXPECT_EQ(f.Caption, "Rendszer információk");
    ASSERT_EQ(f.ListBox1.Items.Count(), 20);
    EXPECT_EQ(f.ListBox1.Items[0], "Salvix");
    // The heading flag travels to the window as the item's Data: nonzero for the title, 0 for an
    // ordinary line.
    EXPECT_NE(f.ListBox1.Items.Data(0), 0);
    EXPECT_EQ(f.ListBox1.Items.Data(2), 0);
    EXPECT_EQ(f.ListBox1.Items[f.ListBox1.Items.Count() - 1], "Nyomtató    : Iroda");
    ui::headless::Click(f.BezarasGomb);
  });
  EXPECT_TRUE(kit::AllAnswered());

  RendInfoFajlIras(P + "/rendinfo.txt");
  const std::string szoveg = kit::ReadText(P + "/rendinfo.txt");
  // Lines end in CR LF, and the empty second line is written too: six letters and two line ends
  // make the 10 bytes compared.
  EXPECT_EQ(szoveg.substr(0, 10), "Salvix\r\n\r\n");
  EXPECT_NE(szoveg.find("CPU típusa  : CPU A\r\n"), std::string::npos);
  EXPECT_EQ(szoveg.substr(szoveg.size() - 21), "Nyomtató    : Iroda\r\n");
}

}  // namespace
