// The group-transfer files byte for byte. The expected records are spelt out field by field from
// the banks' record tables (positions in the comments), with the code page 852 bytes of the
// names written as hex, so that a wrong byte in the writer cannot hide behind the writer's own
// helpers.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/company/FelbehagyottMunkak.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "core/files/TextFile.h"
#include "kit/KillSweep.h"
#include "kit/TestEnv.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "platform/Os.h"

namespace {

std::string B(int n) { return std::string(static_cast<size_t>(n), ' '); }

// "Árvíztűrő Tükörfúrógép" and its capitals hold all eighteen accented letters between them.
const std::string kNev1Win = "Árvíztűrő Tükörfúrógép";
const std::string kNev1Dos = "\xB5rv\xA1zt\xFBr\x8B T\x81k\x94rf\xA3r\xA2g\x82p";
const std::string kNev2Win = "ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP";
const std::string kNev2Dos = "\xB5RV\xD6ZT\xEBR\x8A T\x9AK\x99RF\xE9R\xE0G\x90P";
// "munkabér " in code page 852 like the names (é = 82, not the Windows-1250 E9), padded to 70.
const std::string kMegjegyzes = "munkab\x82r " + B(61);

CsoportosFejlec Fejlec() {
  CsoportosFejlec f;
  f.adoszam = "12345678-2-41";
  f.telephely = TelephelyKod("0AB");
  f.keszites = "2015.03.10";
  f.kuldoSzamla = "11773016-11111018-00000000";
  f.kuldes = "2015.03.11";
  f.cegnev = "Dörgő Építő Kft.";
  return f;
}

const std::string kFejlec = std::string("01ATUTAL0A")        // 1-10
                            + "12345678"                      // 11-18 tax number, first 8
                            + "T0AB"                          // 19-22 site code
                            + "20150310"                      // 23-30 creation date
                            + "0001"                          // 31-34
                            + "117730161111101800000000"      // 35-58 sender account
                            + "20150311"                      // 59-66 sending date
                            + "MUN"                           // 67-69
                            + "D\x94rg\x8B \x90p\xA1t\x8B Kft." + B(16)  // 70-101 company, 852
                            + B(3)                            // 102-104
                            + "Munkaber atutalas" + B(53);    // 105-174

const std::string kTetel1 = std::string("02")                // 1-2
                            + "000001"                        // 3-8 serial
                            + "20150312"                      // 9-16 value date
                            + "0000123456"                    // 17-26 amount
                            + "1177301611111018" + B(8)       // 27-50 account
                            + "1" + B(23)                     // 51-74 reference
                            + kNev1Dos + B(13)                // 75-109 name
                            + B(35)                           // 110-144
                            + kNev1Dos + B(13)                // 145-179 name again
                            + kMegjegyzes;                    // 180-249

const std::string kTetel2 = std::string("02") + "000002" + "20150312" + "0000050000" + "117730161111107812345678" +
                            "2" + B(23) + kNev2Dos + B(13) + B(35) + kNev2Dos + B(13) + kMegjegyzes;

const std::string kZaro = std::string("03")        // 1-2
                          + "000002"                // 3-8 count
                          + "0000000000173456";     // 9-24 total

const std::vector<std::string> kLista = {
    "[JARULEKOK]",
    "[TARTKOT]",
    "[LAKOSSAGI]",
    kNev1Win + "\t11773016-11111018-        \t000000123456",
    kNev2Win + "\t11773016-11111078-12345678\t000000050000",
    "[VEGE]",
};

// The lines of a file between its CR LF ends, and what follows the last one.
std::vector<std::string> Rekordok(const std::string& s, std::string& maradek) {
  std::vector<std::string> r;
  size_t p = 0;
  for (size_t q = s.find("\r\n"); q != std::string::npos; p = q + 2, q = s.find("\r\n", p)) r.push_back(s.substr(p, q - p));
  maradek = s.substr(p);
  return r;
}

class CsoportosAtutalasTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    mappa = root + "/IMPORT";
    platform::os::MakeDir(mappa);
  }
  CsoportosEredmeny Ir(const std::vector<std::string>& sorok) {
    return CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.12", sorok);
  }
  std::string mappa;
};

TEST_F(CsoportosAtutalasTest, RecordsFollowTheBanksTablesByteForByte) {
  ASSERT_EQ(kFejlec.size(), 174u);
  ASSERT_EQ(kTetel1.size(), 249u);
  ASSERT_EQ(kZaro.size(), 24u);
  const CsoportosEredmeny e = Ir(kLista);
  ASSERT_TRUE(e.ok) << e.uzenet;
  EXPECT_EQ(e.szam, 1);
  EXPECT_EQ(e.darab, 2);
  EXPECT_EQ(e.osszeg, 173456);

  EXPECT_EQ(kit::ReadText(mappa + "/c01.dat"), kFejlec + "\r\n");
  EXPECT_EQ(kit::ReadText(mappa + "/t01.dat"), kTetel1 + "\r\n" + kTetel2 + "\r\n");
  const std::string b = kit::ReadText(mappa + "/b_export.txt");
  EXPECT_EQ(b, kFejlec + "\r\n" + kTetel1 + "\r\n" + kTetel2 + "\r\n" + kZaro + "\r\n\x1A");

  // Every record has the length of its table; only the Ctrl-Z follows the last line end.
  std::string vege;
  const auto r = Rekordok(b, vege);
  ASSERT_EQ(r.size(), 4u);
  const size_t hossz[] = {174, 249, 249, 24};
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), hossz[i]) << "record " << i + 1;
  EXPECT_EQ(vege, "\x1A");
  for (const std::string f : {"c01.dat", "t01.dat"}) {
    const auto t = Rekordok(kit::ReadText(mappa + "/" + f), vege);
    EXPECT_TRUE(vege.empty());
    for (const std::string& s : t) EXPECT_EQ(s.size(), f[0] == 'c' ? 174u : 249u);
  }
  // The name and the remark are both code page 852: a bank reads the file in one code page.
  EXPECT_EQ(r[1].substr(74, 9), "\xB5rv\xA1zt\xFBr\x8B");
  EXPECT_EQ(static_cast<unsigned char>(r[1][185]), 0x82);
}

TEST_F(CsoportosAtutalasTest, EachExportTakesTheLowestFreeNumber) {
  ASSERT_TRUE(Ir(kLista).ok);
  const CsoportosEredmeny m = Ir({"[LAKOSSAGI]", "Kiss Anna\t11773016-11111018\t000000001000", "[VEGE]"});
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(m.szam, 2);
  EXPECT_TRUE(kit::Exists(mappa + "/c02.dat") && kit::Exists(mappa + "/t02.dat"));
  // b_export.txt holds the latest export alone; the first one's files stay.
  EXPECT_NE(kit::ReadText(mappa + "/b_export.txt").find("Kiss Anna"), std::string::npos);
  EXPECT_EQ(kit::ReadText(mappa + "/t01.dat"), kTetel1 + "\r\n" + kTetel2 + "\r\n");
  ASSERT_TRUE(Ir(kLista).ok);
  platform::os::RemoveFile(mappa + "/c01.dat");
  EXPECT_EQ(Ir(kLista).szam, 1);
  // A header written in capitals by another program counts as taken too.
  platform::os::RemoveFile(mappa + "/c01.dat");
  kit::WriteText(mappa + "/C01.DAT", "");
  EXPECT_EQ(KovetkezoFeladasSzam(mappa), 4);
}

TEST_F(CsoportosAtutalasTest, AFullFolderIsRefused) {
  for (int i = 1; i <= 99; ++i)
    for (const char* elotag : {"/c", "/t"}) kit::WriteText(mappa + elotag + (i < 10 ? "0" : "") + std::to_string(i) + ".dat", "");
  const CsoportosEredmeny e = Ir(kLista);
  EXPECT_FALSE(e.ok);
  EXPECT_NE(e.uzenet.find("99"), std::string::npos);
  EXPECT_FALSE(kit::Exists(mappa + "/b_export.txt"));
}

// A header without its items (or the other way round) left by an interrupted export is no
// taken number: the next export takes it whole, and what stays half is named.
TEST_F(CsoportosAtutalasTest, AHalfExportIsNamedAndItsNumberTakenAgain) {
  ASSERT_TRUE(Ir(kLista).ok);
  kit::WriteText(mappa + "/c02.dat", "fej\r\n");
  kit::WriteText(mappa + "/t04.dat", "tetel\r\n");
  const CsoportosEredmeny e = Ir(kLista);
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.szam, 2);
  EXPECT_EQ(kit::ReadText(mappa + "/c02.dat"), kit::ReadText(mappa + "/c01.dat"));
  EXPECT_EQ(kit::ReadText(mappa + "/t02.dat"), kit::ReadText(mappa + "/t01.dat"));
  EXPECT_NE(e.figyelmeztetes.find("t04.dat (a c04.dat hiányzik)"), std::string::npos) << e.figyelmeztetes;
  EXPECT_EQ(e.figyelmeztetes.find("c02"), std::string::npos);
  EXPECT_EQ(Ir(kLista).szam, 3);
}

// Once the batch is renamed in, the export is done: a look at the folder failing then cannot
// turn it into an error (the half export of an earlier failure is still named), and a retry asks
// before it writes the same payments as a second batch, whatever their value date.
TEST_F(CsoportosAtutalasTest, ALookFailingAfterTheBatchIsInLeavesItDoneAndARetryAsksFirst) {
  kit::WriteText(mappa + "/t04.dat", "tetel\r\n");
  bool bent = false;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    if (op == platform::os::Op::Rename && ut.find("b_export.txt") != std::string::npos) bent = true;
    return bent && op == platform::os::Op::Stat ? EIO : 0;
  });
  CsoportosEredmeny e;
  EXPECT_NO_THROW(e = Ir(kLista));
  platform::os::ClearFaults();
  ASSERT_TRUE(bent);
  ASSERT_TRUE(e.ok) << e.uzenet;
  EXPECT_NE(e.figyelmeztetes.find("t04.dat (a c04.dat hiányzik)"), std::string::npos) << e.figyelmeztetes;
  const std::string kesz = kit::ReadText(mappa + "/b_export.txt");

  std::vector<std::pair<std::string, int64_t>> kerdesek;
  bool valasz = false;
  CsoportosBeallitas b;
  b.ismetles = [&](const std::string& fajl, int64_t osszeg) {
    kerdesek.emplace_back(fajl, osszeg);
    return valasz;
  };
  const CsoportosEredmeny nem = CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.13", kLista, b);
  EXPECT_FALSE(nem.ok);
  EXPECT_TRUE(nem.lemondva);
  EXPECT_EQ(kerdesek, (std::vector<std::pair<std::string, int64_t>>{{"c01.dat", 173456}}));
  EXPECT_FALSE(kit::Exists(mappa + "/c02.dat"));
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt"), kesz);

  valasz = true;
  EXPECT_EQ(CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.13", kLista, b).szam, 2);
  // Other payments (one amount changed by a forint) are no batch sent before: nothing is asked.
  kerdesek.clear();
  std::vector<std::string> masik = kLista;
  masik[4] = kNev2Win + "\t11773016-11111078-12345678\t000000050001";
  EXPECT_EQ(CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.12", masik, b).szam, 3);
  EXPECT_TRUE(kerdesek.empty());
}

// The Raiffeisen copy goes in with the batch, byte for byte, and files of the caller's own too.
TEST_F(CsoportosAtutalasTest, FilesOfTheCallerGoInWithTheBatch) {
  CsoportosBeallitas b;
  b.raiffeisen = true;
  const std::string sajat = root + "/sajat.txt";
  b.kiegeszites = [&](TextFileSet& k, int szam) { k.Add(sajat, [szam](TextFile& t) { t.WriteLn(std::to_string(szam)); }); };
  ASSERT_TRUE(CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.12", kLista, b).ok);
  EXPECT_EQ(kit::ReadText(mappa + "/Raiffeisen_feladas.121"), kit::ReadText(mappa + "/b_export.txt"));
  EXPECT_EQ(kit::ReadText(sajat), "1\r\n");
}

// Whichever call fails (or write tears), the folder holds the three files of the export whole or
// none of them, and a retry takes the same number.
TEST_F(CsoportosAtutalasTest, BankExportFaultSweep) {
  ASSERT_TRUE(Ir(kLista).ok);
  kit::FaultSweep s{"bank export", {mappa}, {}, [&] { Ir(kLista); }, {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [&] { FuggoKeszletBefejezese(mappa); }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GE(r.cases, 10);
}

// An export killed at any moment is put right at the next opening of the company, although its
// folder lies outside every folder of the program: the export folder holds the new batch whole
// or what it held before (never a header without its items), and the working folder keeps no
// note of it.
TEST_F(CsoportosAtutalasTest, AKilledBankExportIsSettledAtTheNextOpening) {
  MakeCompany("CEG1");
  AdatEv = "2015";
  MunkaDatum = "2015.03.10";
  ASSERT_TRUE(Ir(kLista).ok);  // an earlier batch: b_export.txt is replaced, c02/t02 are new
  kit::FaultSweep s{"bank export", {mappa, W}, {"SALVIX.LCK", "HN*"}, [&] { Ir(kLista); }, {}, {}};
  const kit::SweepResult k = kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(k.consistent, k.cases);
  for (const std::string& f : k.faults) ADD_FAILURE() << f;
  EXPECT_GT(k.cases, 5);
}

// A header and a zero trailer would be uploaded as a batch that pays nobody: nothing is written,
// and the operator is told why.
TEST_F(CsoportosAtutalasTest, AListWithoutItemsWritesNothing) {
  const CsoportosEredmeny e = Ir({"[JARULEKOK]", "[TARTKOT]", "[LAKOSSAGI]", "[VEGE]"});
  EXPECT_FALSE(e.ok);
  EXPECT_EQ(e.uzenet, "Nincs mit elküldeni a bankba: a feladásban egy tétel sincs, ezért fájl sem készült.");
  for (const char* f : {"/c01.dat", "/t01.dat", "/b_export.txt"}) EXPECT_FALSE(kit::Exists(mappa + f)) << f;
}

// A later batch of the month names the money an earlier batch of the same folder and month already
// sends (same amount to the same account, each earlier item matched once) and leaves it out unless
// the operator sends it again; batches of other months, and of other folders, are not asked about.
TEST_F(CsoportosAtutalasTest, ItemsAnEarlierBatchOfTheMonthSendsAreNamedAndLeftOut) {
  const std::string naplo = root + "/HAVIUTAL.TXT";
  std::vector<std::vector<std::string>> kerdesek;
  bool valasz = false;
  bool azonosKerdes = false;
  const auto beallitas = [&](int honap) {
    CsoportosBeallitas b;
    b.honap = honap;
    b.haviNaplo = naplo;
    b.ismeteltek = [&](const std::vector<std::string>& t) {
      kerdesek.push_back(t);
      return valasz;
    };
    b.ismetles = [&](const std::string&, int64_t) { return azonosKerdes = true; };
    return b;
  };
  const auto ir = [&](int honap, const std::vector<std::string>& sorok) {
    return CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.12", sorok, beallitas(honap));
  };
  const std::string nagy = kNev2Win + "\t11773016-11111078-12345678\t000000050000";
  const std::string uj = "Kiss Anna\t11773016-11111018-        \t000000070000";

  ASSERT_TRUE(ir(2, kLista).ok);
  EXPECT_TRUE(kerdesek.empty());
  EXPECT_EQ(kit::ReadText(naplo), "02;" + mappa + "/c01.dat\r\n");

  // Nagy's 50,000 twice: one of them is the earlier batch's, the other is new money.
  const CsoportosEredmeny e = ir(2, {"[LAKOSSAGI]", nagy, uj, nagy, "[VEGE]"});
  ASSERT_TRUE(e.ok) << e.uzenet;
  ASSERT_EQ(kerdesek.size(), 1u);
  EXPECT_EQ(kerdesek[0], std::vector<std::string>{kNev2Win + " 11773016-11111078-12345678 50'000 Ft (c01.dat)"});
  EXPECT_EQ(e.kihagyva, 1);
  EXPECT_EQ(e.darab, 2);
  EXPECT_EQ(e.osszeg, 120000);
  std::string maradek;
  const auto t2 = Rekordok(kit::ReadText(mappa + "/t02.dat"), maradek);
  ASSERT_EQ(t2.size(), 2u);
  // Numbered afresh from 1: the bank reads the serials of a batch as one run.
  EXPECT_EQ(t2[0].substr(0, 26), "02000001201503120000070000");
  EXPECT_EQ(t2[1].substr(0, 50), "020000022015031200000500001177301611111078" "12345678");
  EXPECT_NE(kit::ReadText(mappa + "/b_export.txt").find("03000002" "0000000000120000"), std::string::npos);

  // Everything already sent, by c01 and c02 between them: no batch at all.
  kerdesek.clear();
  const std::string elotte = kit::ReadText(mappa + "/b_export.txt");
  const CsoportosEredmeny semmi = ir(2, {"[LAKOSSAGI]", nagy, uj, "[VEGE]"});
  EXPECT_FALSE(semmi.ok);
  EXPECT_EQ(semmi.uzenet, "Nincs mit elküldeni a bankba: a feladás minden tételét egy korábbi feladás már "
                          "tartalmazza, ezért fájl sem készült.");
  ASSERT_EQ(kerdesek.size(), 1u);
  EXPECT_EQ(kerdesek[0], (std::vector<std::string>{kNev2Win + " 11773016-11111078-12345678 50'000 Ft (c01.dat)",
                                                   "Kiss Anna 11773016-11111018 70'000 Ft (c02.dat)"}));
  EXPECT_FALSE(kit::Exists(mappa + "/c03.dat"));
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt"), elotte);

  // Sent again on purpose: the whole list goes.
  valasz = true;
  const CsoportosEredmeny ujra = ir(2, kLista);
  ASSERT_TRUE(ujra.ok);
  EXPECT_EQ(ujra.szam, 3);
  EXPECT_EQ(ujra.darab, 2);
  EXPECT_EQ(kerdesek.size(), 2u);

  // Another month's batch holding the same payments is another month's pay.
  kerdesek.clear();
  valasz = false;
  ASSERT_TRUE(ir(3, kLista).ok);
  EXPECT_TRUE(kerdesek.empty());
  EXPECT_FALSE(azonosKerdes);
  EXPECT_EQ(kit::ReadText(naplo), "02;" + mappa + "/c01.dat\r\n02;" + mappa + "/c02.dat\r\n02;" + mappa +
                                      "/c03.dat\r\n03;" + mappa + "/c04.dat\r\n");
  // A number freed by moving old batches away and taken again belongs to its latest month.
  for (const char* f : {"/c01.dat", "/t01.dat"}) platform::os::RemoveFile(mappa + f);
  ASSERT_EQ(ir(4, {"[LAKOSSAGI]", uj, "[VEGE]"}).szam, 1);
  EXPECT_FALSE(ir(2, {"[LAKOSSAGI]", uj, "[VEGE]"}).ok);
  ASSERT_EQ(kerdesek.size(), 1u);
  EXPECT_EQ(kerdesek[0], std::vector<std::string>{"Kiss Anna 11773016-11111018 70'000 Ft (c02.dat)"});
}

// The batch is told done only once its renames are on the disk: every folder it wrote into is
// flushed after its last rename there, and a flush that fails leaves the files in and says so.
TEST_F(CsoportosAtutalasTest, TheFoldersAreFlushedAfterTheBatchGoesIn) {
  namespace os = platform::os;
  const std::string ev = root + "/ev";
  ASSERT_EQ(os::MakeDir(ev), 0);
  CsoportosBeallitas b;
  b.kiegeszites = [&](TextFileSet& k, int) { k.Add(ev + "/sajat.txt", [](TextFile& t) { t.WriteLn("x"); }); };
  std::vector<std::pair<os::Op, std::string>> hivasok;
  os::SetFaultHook([&](os::Op op, const std::string& ut) {
    hivasok.emplace_back(op, ut);
    return 0;
  });
  CsoportosEredmeny e = CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.12", kLista, b);
  os::ClearFaults();
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(e.utana, "");
  int mappaFlush = 0;
  for (const std::string& m : {mappa, ev}) {
    SCOPED_TRACE(m);
    size_t utolsoAtnevezes = 0, utolsoFlush = 0;
    for (size_t i = 0; i < hivasok.size(); ++i) {
      if (hivasok[i].first == os::Op::Rename && os::DirName(hivasok[i].second) == m) utolsoAtnevezes = i + 1;
      if (hivasok[i].first == os::Op::Sync && hivasok[i].second == m) {
        utolsoFlush = i + 1;
        mappaFlush += m == mappa;
      }
    }
    ASSERT_GT(utolsoAtnevezes, 0u);
    EXPECT_GT(utolsoFlush, utolsoAtnevezes);
  }

  // The export folder's last flush fails: the batch is in, and the failure is told, not thrown.
  const std::string kesz = kit::ReadText(mappa + "/b_export.txt");
  int n = 0;
  os::SetFaultHook([&](os::Op op, const std::string& ut) { return op == os::Op::Sync && ut == mappa && ++n == mappaFlush ? EIO : 0; });
  EXPECT_NO_THROW(e = CsoportosAtutalasIras(mappa, Fejlec(), "2015.03.12", kLista, b));
  os::ClearFaults();
  ASSERT_EQ(n, mappaFlush);
  EXPECT_TRUE(e.ok);
  EXPECT_EQ(e.szam, 2);
  EXPECT_EQ(e.utana.rfind("\rA mappa lemezre írását a rendszer nem erősítette meg, így egy áramszünet még "
                          "visszahozhatja a korábbi állapotát. Ellenőrizze a meghajtót, és mielőtt a feladást újra "
                          "elkészítené, nézze meg, megvan-e a(z) c02.dat!\rI/O error",
                          0),
            0u)
      << e.utana;
  EXPECT_EQ(kit::ReadText(mappa + "/t02.dat"), kit::ReadText(mappa + "/t01.dat"));
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt"), kesz);
}

// A bracket inside a name is part of the name: only a line that starts with "[" marks a section.
TEST_F(CsoportosAtutalasTest, ABracketInsideANameKeepsThePayment) {
  const CsoportosEredmeny e =
      Ir({"[LAKOSSAGI]", "Nagy Bela [ifj]\t11773016-11111078-12345678\t000000050000", "[VEGE]"});
  ASSERT_TRUE(e.ok);
  std::string maradek;
  const auto r = Rekordok(kit::ReadText(mappa + "/b_export.txt"), maradek);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NE(r[1].find("Nagy Bela [ifj]"), std::string::npos);
  EXPECT_EQ(r[2], "03000001" + std::string("0000000000050000"));
}

TEST_F(CsoportosAtutalasTest, FieldConversions) {
  struct Eset {
    const char* nev;
    std::string sor;
    std::string osszeg;   // positions 17-26
    std::string szamla;   // positions 27-50
    std::string nev852;   // positions 75-109
  } esetek[] = {
      {"twelve-character amount keeps its last ten", "Kiss Anna\t11773016-11111048-00000001\t000000123456",
       "0000123456", "117730161111104800000001", "Kiss Anna" + B(26)},
      {"blank third group", "Kiss Anna\t11773016-11111018-        \t000000001000", "0000001000",
       "1177301611111018" + B(8), "Kiss Anna" + B(26)},
      {"two groups only", "Kiss Anna\t11773016-11111018\t000000001000", "0000001000", "1177301611111018" + B(8),
       "Kiss Anna" + B(26)},
      {"25-character name padded to 35", "Nagy-Szabó Erzsébet Klára\t11773016-11111018\t1000", "0000001000",
       "1177301611111018" + B(8), "Nagy-Szab\xA2 Erzs\x82" "bet Kl\xA0ra" + B(10)},
      {"ő and ű", "Győri Műves Ödön\t11773016-11111018\t000000000005", "0000000005", "1177301611111018" + B(8),
       "Gy\x8Bri M\xFBves \x99" "d\x94n" + B(19)},
      {"Latin-2 letters beyond the Hungarian ones", "Ľuboš Dvořák-Mäder Čeněk\t11773016-11111018\t000000000005",
       "0000000005", "1177301611111018" + B(8), "\x95ubo\xE7 Dvo\xFD\xA0k-M\x84" "der \xAC" "en\xD8k" + B(11)},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    AtutalasiTetel t;
    ASSERT_EQ(TetelBontas(e.sor, t), "");
    const std::string r = TetelRekord(7, "2015.03.12", t);
    ASSERT_EQ(r.size(), 249u);
    EXPECT_EQ(r.substr(0, 16), "0200000720150312");
    EXPECT_EQ(r.substr(16, 10), e.osszeg);
    EXPECT_EQ(r.substr(26, 24), e.szamla);
    EXPECT_EQ(r.substr(50, 24), "7" + B(23));
    EXPECT_EQ(r.substr(74, 35), e.nev852);
    EXPECT_EQ(r.substr(109, 35), B(35));
    EXPECT_EQ(r.substr(144, 35), e.nev852);
    EXPECT_EQ(r.substr(179), kMegjegyzes);
  }
  EXPECT_EQ(TelephelyKod(""), B(4));
  EXPECT_EQ(TelephelyKod("AB"), B(4));
}

TEST_F(CsoportosAtutalasTest, WrongLinesAreListedAndNothingIsWritten) {
  kit::WriteText(mappa + "/b_export.txt", "previous export");
  struct Eset {
    const char* nev;
    std::string sor;
    const char* hiba;
  } esetek[] = {
      {"empty account", "Kiss Anna\t        -        -        \t000000001000", "hiányzik a bankszámlaszám"},
      {"account too long", "Kiss Anna\t11773016-11111018-000000001\t000000001000", "hosszabb 24 számjegynél"},
      {"letter in the account", "Kiss Anna\t11773016-1111101O\t000000001000", "nem csak számjegyek"},
      {"amount not a number", "Kiss Anna\t11773016-11111018\t00000000abc1", "hibás összeg (00000000abc1)"},
      {"amount with decimals", "Kiss Anna\t11773016-11111018\t0000001000,5", "hibás összeg"},
      {"negative amount", "Kiss Anna\t11773016-11111018\t-00000001000", "hibás összeg"},
      {"no amount", "Kiss Anna\t11773016-11111018", "hibás összeg"},
      {"amount beyond ten digits", "Kiss Anna\t11773016-11111018\t120000000000", "nem fér el 10 számjegyen"},
      {"dash code page 852 lacks", "Nagy\x96Kiss Anna\t11773016-11111018\t000000001000", "kódlapján nem írható"},
      {"no name", "  \t11773016-11111018\t000000001000", "hiányzik a kedvezményezett neve"},
  };
  std::vector<std::string> lista = {"[LAKOSSAGI]", kNev1Win + "\t11773016-11111018\t000000001000"};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    AtutalasiTetel t;
    EXPECT_NE(TetelBontas(e.sor, t).find(e.hiba), std::string::npos) << TetelBontas(e.sor, t);
    lista.push_back(e.sor);
  }
  const CsoportosEredmeny e = Ir(lista);
  EXPECT_FALSE(e.ok);
  // One line of the message per wrong line, after the heading.
  size_t sorok = 0;
  for (char c : e.uzenet) sorok += c == '\r';
  EXPECT_EQ(sorok, std::size(esetek));
  EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
  EXPECT_FALSE(kit::Exists(mappa + "/t01.dat"));
  EXPECT_EQ(kit::ReadText(mappa + "/b_export.txt"), "previous export");

  // The header's own inputs are checked the same way.
  CsoportosFejlec f = Fejlec();
  f.kuldoSzamla = "1177301A-11111018";
  f.kuldes = "    .  .  ";
  const CsoportosEredmeny h = CsoportosAtutalasIras(mappa, f, "2015.02.30", kLista);
  EXPECT_FALSE(h.ok);
  EXPECT_NE(h.uzenet.find("Küldő számla"), std::string::npos);
  EXPECT_NE(h.uzenet.find("küldési dátum"), std::string::npos);
  EXPECT_NE(h.uzenet.find("jóváírási dátum"), std::string::npos);
  EXPECT_FALSE(kit::Exists(mappa + "/c01.dat"));
}

TEST(SzakaszSzuresTest, OnlyTheTickedSectionsPass) {
  const std::vector<std::string> lista = {"[JARULEKOK]", "[TARTKOT]", "Tartas\t1\t1", "[LAKOSSAGI]", "Dolgozo\t2\t2",
                                          "[VEGE]"};
  struct Eset {
    bool j, t, l;
    std::vector<std::string> marad;
  } esetek[] = {
      {false, false, true, {"[LAKOSSAGI]", "Dolgozo\t2\t2"}},
      {false, true, false, {"[TARTKOT]", "Tartas\t1\t1"}},
      {true, true, true, {"[JARULEKOK]", "[TARTKOT]", "Tartas\t1\t1", "[LAKOSSAGI]", "Dolgozo\t2\t2"}},
      {false, false, false, {}},
  };
  for (const Eset& e : esetek) EXPECT_EQ(SzakaszSzures(lista, e.j, e.t, e.l), e.marad);
  // A list of the employees' transfers alone (no earlier markers) still gives them.
  EXPECT_EQ(SzakaszSzures({"[LAKOSSAGI]", "Dolgozo\t2\t2", "[VEGE]"}, false, false, true),
            (std::vector<std::string>{"[LAKOSSAGI]", "Dolgozo\t2\t2"}));
}

}  // namespace
