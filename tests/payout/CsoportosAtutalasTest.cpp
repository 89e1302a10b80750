// The group-transfer files byte for byte. The expected records are spelt out field by field from
// the banks' record tables (positions in the comments), with the code page 852 bytes of the
// names written as hex, so that a wrong byte in the writer cannot hide behind the writer's own
// helpers.
#include <gtest/gtest.h>

#include <optional>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "core/company/FelbehagyottMunkak.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/KillSweep.h"
#include "kit/TestEnv.h"
#include "payout/transfers/CsoportosAtutalas.h"
#include "platform/Os.h"
#include "kit/Windows.h"
#include "ui/Headless.h"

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
  b.kiegeszites = [&](TextFileSet& k, int szam, const auto&) { k.Add(sajat, [szam](TextFile& t) { t.WriteLn(std::to_string(szam)); }); };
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

// The company's record of what was sent, kept in the year folder: a pay is known by its
// calculation (its key) whatever its amount or account now, and money without a key by amount and
// account; whatever folder the earlier batch went to and whether its files are still there, a
// later batch of the month names it with both amounts and leaves it out on "Nem".
class FeladasiNaploTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    kit::FixToday(2015, 5, 8, 14, 32);
    naplo = EvUtvonal() + "/HAVIUTAL.TXT";
    for (const char* m : {"/A", "/B"}) platform::os::MakeDir(root + m);
  }
  // A batch of month `honap` into folder `m` of the lines "name<TAB>account<TAB>amount" with their keys;
  // `valasz` answers the repeated items' question, which is kept in `kerdes`.
  CsoportosEredmeny Kuld(const std::string& m, int honap, const std::vector<std::pair<std::string, std::string>>& tetelek,
                         IsmeteltValasz valasz = IsmeteltValasz::Nem) {
    CsoportosBeallitas b;
    b.honap = honap;
    b.haviNaplo = naplo;
    b.szamitasok = szamitasok;
    b.ismeteltek = [&, valasz](const std::vector<std::string>& t) {
      kerdes = t;
      return valasz;
    };
    std::vector<std::string> sorok{"[LAKOSSAGI]"};
    b.kulcsok.push_back("");
    for (const auto& [sor, kulcs] : tetelek) {
      sorok.push_back(sor);
      b.kulcsok.push_back(kulcs);
    }
    if (egeszHonap) b.tartozas = Tartozas(honap, tetelek);
    kerdes.clear();
    return CsoportosAtutalasIras(m, Fejlec(), "2015.05.10", sorok, b);
  }
  // What is due when the batch's lines are the whole month, as a normal export's are.
  HaviTartozas Tartozas(int honap, const std::vector<std::pair<std::string, std::string>>& tetelek) const {
    HaviTartozas h;
    for (const auto& [sor, kulcs] : tetelek) {
      AtutalasiTetel t;
      if (kulcs.empty() || !TetelBontas(sor, t).empty()) continue;
      const int32_t ssz = std::stoi(kulcs), jvssz = std::stoi(kulcs.substr(kulcs.find('/') + 1));
      if (const size_t l = kulcs.find("/L"); l != std::string::npos) {
        h.letiltas[{honap, LetiltasFizetesKulcs(ssz, kulcs.substr(l + 2), t.szamla)}] += t.ertek;
        continue;
      }
      const bool egyedi = szamitasok && szamitasok->fajta.count(kulcs) && szamitasok->fajta.at(kulcs) == 'E';
      h.ber[BerFizetesKulcs(ssz, jvssz, egyedi)] += t.ertek;
    }
    return h;
  }
  // The amount fields of a batch's items.
  std::vector<std::string> Osszegek(const std::string& tFajl) {
    std::vector<std::string> r;
    for (const std::string& s : SzovegSorai(kit::ReadText(tFajl)))
      if (s.size() > 26) r.push_back(s.substr(16, 10));
    return r;
  }
  std::string naplo;
  std::vector<std::string> kerdes;
  std::optional<HonapSzamitasai> szamitasok;
  bool egeszHonap = false;  // the batch is the whole month: its lines are what is due
};

const std::string kKiss = "Kiss Anna\t11773016-11111018-        \t";
const std::string kKissUjSzamla = "Kiss Anna\t10400078-50505050-        \t";
const std::string kToth = "Tóth Béla\t11773016-11111078-12345678\t";

// The output folder is every company's, and each numbers its batch under its own lock: another
// company's batch that takes c01/t01 after this one looked at the folder is never replaced; this
// batch goes in as c02/t02, and its record names that.
TEST_F(FeladasiNaploTest, ABatchNumberAnotherCompanyTookMeanwhileGoesToTheNext) {
  const std::string A = root + "/A";
  bool masik = false;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
    if (!masik && op == platform::os::Op::Create && ut.starts_with(A + "/c01.dat~")) {
      masik = true;
      kit::WriteText(A + "/c01.dat", "a masik ceg fejlece\r\n");
      kit::WriteText(A + "/t01.dat", "a masik ceg tetelei\r\n");
    }
    return 0;
  });
  const CsoportosEredmeny e = Kuld(A, 4, {{kKiss + "000000163750", "7/1/1"}});
  platform::os::SetFaultHook(nullptr);
  ASSERT_TRUE(masik);
  ASSERT_TRUE(e.ok) << e.uzenet;
  EXPECT_EQ(e.szam, 2);
  EXPECT_EQ(kit::ReadText(A + "/c01.dat"), "a masik ceg fejlece\r\n");
  EXPECT_EQ(kit::ReadText(A + "/t01.dat"), "a masik ceg tetelei\r\n");
  EXPECT_EQ(Osszegek(A + "/t02.dat"), std::vector<std::string>{"0000163750"});
  EXPECT_EQ(kit::ReadText(naplo), "04;" + A + "/c02.dat\r\n04;T\t2015.05.08 14:32\t7/1/1\t0000163750\t" +
                                      "1177301611111018\tKiss Anna\t" + A + "/c02.dat\r\n");
  for (const std::string& n : platform::os::ListDir(A)) EXPECT_FALSE(n.ends_with("~")) << n;
}

TEST_F(FeladasiNaploTest, AnItemSentBeforeIsNamedWhateverItsAmountAccountOrFolder) {
  const std::string A = root + "/A", Bm = root + "/B";
  const std::string kiss = "7/1/1";
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", kiss}}).ok);
  // What the record holds: the batch line earlier versions read, and each item with its key.
  EXPECT_EQ(kit::ReadText(naplo), "04;" + A + "/c01.dat\r\n04;T\t2015.05.08 14:32\t7/1/1\t0000163750\t" +
                                      "1177301611111018\tKiss Anna\t" + A + "/c01.dat\r\n");
  const auto elso = kit::TakeSnapshot({A, Bm, EvUtvonal()}, {"SALVIX.LCK"});

  struct Eset {
    const char* nev;
    std::function<void()> elotte;  // what happened since the first batch
    std::string mappa;
    int honap;
    std::string sor, kulcs;
    std::string kerdes;  // the repeated item named, or empty: new money, sent unasked
  } esetek[] = {
      {"the calculation deleted and done again with a raise", {}, A, 4, kKiss + "000000176850", kiss,
       "Kiss Anna 11773016-11111018 már elküldve 163'750 Ft (c01.dat), most 176'850 Ft, különbözet 13'100 Ft"},
      {"the account changed", {}, A, 4, kKissUjSzamla + "000000163750", kiss,
       "Kiss Anna 10400078-50505050 már elküldve 163'750 Ft (c01.dat), most 163'750 Ft"},
      {"another folder, as another workstation's", {}, Bm, 4, kKiss + "000000176850", kiss,
       "Kiss Anna 11773016-11111018 már elküldve 163'750 Ft (" + A + "/c01.dat), most 176'850 Ft, különbözet 13'100 Ft"},
      {"the earlier files moved away by the bank program",
       [&] {
         for (const char* f : {"/c01.dat", "/t01.dat", "/b_export.txt"}) platform::os::RemoveFile(A + f);
       },
       A, 4, kKiss + "000000163750", kiss,
       "Kiss Anna 11773016-11111018 már elküldve 163'750 Ft (c01.dat), most 163'750 Ft"},
      {"money without a key, by amount and account", {}, Bm, 4, kKiss + "000000163750", "",
       "Kiss Anna 11773016-11111018 már elküldve 163'750 Ft (" + A + "/c01.dat), most 163'750 Ft"},
      {"a second one-off calculation of the month is another item", {}, A, 4, kKiss + "000000163750", "7/1/2", ""},
      {"another month", {}, A, 5, kKiss + "000000163750", kiss, ""},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::RestoreSnapshot({A, Bm, EvUtvonal()}, elso, {"SALVIX.LCK"});
    if (e.elotte) e.elotte();
    const std::string elotteNaplo = kit::ReadText(naplo);
    // With Tóth's new pay beside it, "Nem" leaves the named one out and sends the rest.
    const CsoportosEredmeny r = Kuld(e.mappa, e.honap, {{e.sor, e.kulcs}, {kToth + "000000050000", "8/1/1"}});
    ASSERT_TRUE(r.ok) << r.uzenet;
    const std::string t = e.mappa + "/t" + NullaFeltolt(std::to_string(r.szam), 2) + ".dat";
    if (e.kerdes.empty()) {
      EXPECT_TRUE(kerdes.empty());
      EXPECT_EQ(Osszegek(t).size(), 2u);
      continue;
    }
    EXPECT_EQ(kerdes, std::vector<std::string>{e.kerdes});
    EXPECT_EQ(r.kihagyva, 1);
    EXPECT_EQ(Osszegek(t), std::vector<std::string>{"0000050000"});
    // Only what went is recorded: the batch's line and Tóth's.
    const std::string uj = kit::ReadText(naplo).substr(elotteNaplo.size());
    EXPECT_EQ(std::count(uj.begin(), uj.end(), '\n'), 2) << uj;
    EXPECT_NE(uj.find("\t8/1/1\t0000050000\t"), std::string::npos) << uj;
    // Named again by the next batch, and sent again only on purpose.
    EXPECT_FALSE(Kuld(e.mappa, e.honap, {{e.sor, e.kulcs}}).ok);
    EXPECT_EQ(kerdes, std::vector<std::string>{e.kerdes});
    const CsoportosEredmeny ujra = Kuld(e.mappa, e.honap, {{e.sor, e.kulcs}}, IsmeteltValasz::Egesz);
    ASSERT_TRUE(ujra.ok);
    EXPECT_EQ(ujra.darab, 1);
  }
}

// Tóth's April pay (8/1/1, 214,185) went in c01 and a second calculation of his (8/1/2) in c02;
// then calculation 1 was deleted and done again, and got number 3. The redone calculation is the
// pay c01 sent: the next batch names it with both amounts beside calculation 2, and "Nem" sends
// neither. Once a calculation has taken the deleted one's place, a later one-off is new money.
TEST_F(FeladasiNaploTest, ACalculationDoneAgainUnderAnotherNumberIsThePayAlreadySent) {
  const std::string A = root + "/A";
  ASSERT_TRUE(Kuld(A, 4, {{kToth + "000000214185", "8/1/1"}, {kKiss + "000000163750", "7/1/1"}}).ok);
  ASSERT_TRUE(Kuld(A, 4, {{kToth + "000000050000", "8/1/2"}}).ok);
  const auto elso = kit::TakeSnapshot({A, EvUtvonal()}, {"SALVIX.LCK"});
  const std::string kettes = "Tóth Béla 11773016-11111078-12345678 már elküldve 50'000 Ft (c02.dat), most 50'000 Ft";
  // Calculation 2 is a one-off; `jelzett` is the highest number Tóth's month had when 1 went.
  const auto torlessel = [](int32_t jelzett) {
    HonapSzamitasai h;
    h.fajta = {{"8/1/1", 'N'}, {"8/1/2", 'E'}, {"8/1/3", 'N'}, {"7/1/1", 'N'}};
    h.el = {"8/1/2", "8/1/3", "7/1/1"};
    if (jelzett >= 0) h.torolve["8/1/1"] = jelzett;
    return h;
  };
  struct Eset {
    const char* nev;
    HonapSzamitasai szamitasok;
    std::string osszeg;                // calculation 3's pay now
    std::vector<std::string> kerdes;   // what the question names
  } esetek[] = {
      // 214,185 - 194,714 = 19,471 went beyond what is due.
      {"corrected", torlessel(2), "000000194714",
       {kettes, "Tóth Béla 11773016-11111078-12345678 már elküldve 214'185 Ft (c01.dat), most 194'714 Ft, "
                "túlfizetés 19'471 Ft"}},
      {"unchanged", torlessel(2), "000000214185",
       {kettes, "Tóth Béla 11773016-11111078-12345678 már elküldve 214'185 Ft (c01.dat), most 214'185 Ft"}},
      // A store that did not note the number: the clerk still decides.
      {"deleted with no number noted", torlessel(0), "000000194714",
       {kettes, "Tóth Béla 11773016-11111078-12345678 már elküldve 214'185 Ft (c01.dat), most 194'714 Ft, "
                "túlfizetés 19'471 Ft"}},
      // Numbered 3 when 1 went: made before the deletion, it is still the month's pay, held against
      // all that went for it.
      {"recorded before the deletion", torlessel(3), "000000194714",
       {kettes, "Tóth Béla 11773016-11111078-12345678 már elküldve 214'185 Ft (c01.dat), most 194'714 Ft, "
                "túlfizetés 19'471 Ft"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::RestoreSnapshot({A, EvUtvonal()}, elso, {"SALVIX.LCK"});
    szamitasok = e.szamitasok;
  egeszHonap = true;
    const std::string elotteNaplo = kit::ReadText(naplo);
    const CsoportosEredmeny r = Kuld(A, 4, {{kToth + "000000050000", "8/1/2"}, {kToth + e.osszeg, "8/1/3"}});
    EXPECT_EQ(kerdes, e.kerdes);
    if (e.kerdes.size() == 2) {
      EXPECT_FALSE(r.ok);
      EXPECT_TRUE(r.uzenet.starts_with("Nincs mit elküldeni a bankba: a feladás minden tételét egy korábbi feladás "
                                        "már tartalmazza, ezért fájl sem készült.")) << r.uzenet;
      EXPECT_EQ(kit::ReadText(naplo), elotteNaplo);
      EXPECT_FALSE(kit::Exists(A + "/c03.dat"));
    } else {
      ASSERT_TRUE(r.ok);
      EXPECT_EQ(Osszegek(A + "/t03.dat"), std::vector<std::string>{e.osszeg.substr(2)});
    }
  }

  // Sent again on purpose, calculation 3 still carries what 1 sent: 214,185 + 194,714 = 408,899
  // went for 194,714, 214,185 too much. A one-off recorded after it is the one-offs' money grown:
  // 50,000 + 30,000 = 80,000 due, 50,000 went, its difference 30,000 goes.
  kit::RestoreSnapshot({A, EvUtvonal()}, elso, {"SALVIX.LCK"});
  szamitasok = esetek[0].szamitasok;
  egeszHonap = true;
  ASSERT_TRUE(Kuld(A, 4, {{kToth + "000000194714", "8/1/3"}}, IsmeteltValasz::Egesz).ok);
  szamitasok->fajta["8/1/4"] = 'E';
  szamitasok->el.insert("8/1/4");
  const CsoportosEredmeny r = Kuld(A, 4, {{kToth + "000000050000", "8/1/2"}, {kToth + "000000194714", "8/1/3"},
                                         {kToth + "000000030000", "8/1/4"}},
                                   IsmeteltValasz::Kulonbozet);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(kerdes, (std::vector<std::string>{
                        "Tóth Béla 11773016-11111078-12345678 már elküldve 50'000 Ft (c02.dat), most 80'000 Ft "
                        "(2. számfejtés 50'000 Ft, 4. számfejtés 30'000 Ft), különbözet 30'000 Ft",
                        "Tóth Béla 11773016-11111078-12345678 már elküldve 214'185 Ft (c01.dat), "
                        "194'714 Ft (c03.dat), most 194'714 Ft, túlfizetés 214'185 Ft"}));
  EXPECT_EQ(Osszegek(A + "/t04.dat"), std::vector<std::string>{"0000030000"});
}

// Two one-off calculations of Tóth's (8/1/1: 100,000 and 8/1/2: 50,000) sent together, both
// deleted while 2 was the highest number, redone as 3 (100,000) and 4 (60,000) in one batch: one
// item against the 150,000 that went, each redo named; the difference is 160,000 − 150,000 = 10,000.
TEST_F(FeladasiNaploTest, SeveralCalculationsRedoneInOneBatchAreEachNamed) {
  const std::string A = root + "/A";
  ASSERT_TRUE(Kuld(A, 4, {{kToth + "000000100000", "8/1/1"}, {kToth + "000000050000", "8/1/2"}}).ok);
  HonapSzamitasai h;
  h.fajta = {{"8/1/1", 'E'}, {"8/1/2", 'E'}, {"8/1/3", 'E'}, {"8/1/4", 'E'}};
  h.el = {"8/1/3", "8/1/4"};
  h.torolve = {{"8/1/1", 2}, {"8/1/2", 2}};
  szamitasok = h;
  egeszHonap = true;
  const CsoportosEredmeny r =
      Kuld(A, 4, {{kToth + "000000100000", "8/1/3"}, {kToth + "000000060000", "8/1/4"}}, IsmeteltValasz::Kulonbozet);
  EXPECT_EQ(kerdes, std::vector<std::string>{"Tóth Béla 11773016-11111078-12345678 már elküldve 150'000 Ft (c01.dat), "
                                             "most 160'000 Ft (3. számfejtés 100'000 Ft, 4. számfejtés 60'000 Ft), "
                                             "különbözet 10'000 Ft"});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Osszegek(A + "/t02.dat"), std::vector<std::string>{"0000010000"});
}

// Tóth's pay (8/1/n) and a garnishment it deducts for the bailiff (8/1/n/LVh.1), corrected again and
// again: calculation n is the redo of n-1, each deleted when n-1 was its relationship's highest
// number. Whatever number carries it, the redo is held against everything sent for the month's
// pay and for the garnishment, in both orders of the clerk's answers.
TEST_F(FeladasiNaploTest, ACorrectionChainIsHeldAgainstEverythingItsMonthSent) {
  const std::string A = root + "/A";
  const std::string kVh = "Végrehajtó Iroda\t10400078-50505050-        \t";
  const auto javitas = [](int n) {
    HonapSzamitasai h;
    for (int i = 1; i <= n; ++i) h.fajta["8/1/" + std::to_string(i)] = 'N';
    for (int i = 1; i < n; ++i) h.torolve["8/1/" + std::to_string(i)] = i;
    h.el = {"8/1/" + std::to_string(n)};
    return h;
  };
  const std::string toth = "Tóth Béla 11773016-11111078-12345678 már elküldve ";
  // A garnishment is named with its decision: two of one beneficiary are told apart.
  const std::string vh = "Végrehajtó Iroda (Vh.1) 10400078-50505050 már elküldve ";
  struct Lepes {
    IsmeteltValasz valasz;
    std::string ber, letiltas;          // calculation n's pay and garnishment
    std::vector<std::string> kerdes;    // what the question names
    std::vector<std::string> ment;      // the batch's amounts; empty: no batch
    std::string tulfizetes;             // a line of the closing words on money sent beyond what is due
  };
  // 100,936 and 49,714 go first; the 30 % redo pays 105,455 (4,519 more).
  const Lepes elso{IsmeteltValasz::Nem, "100936", "49714", {}, {"0000100936", "0000049714"}, ""};
  const Lepes masodikK{IsmeteltValasz::Kulonbozet, "105455", "49714",
                       {toth + "100'936 Ft (c01.dat), most 105'455 Ft, különbözet 4'519 Ft",
                        vh + "49'714 Ft (c01.dat), most 49'714 Ft"},
                       {"0000004519"}, ""};
  const Lepes masodikE{IsmeteltValasz::Egesz, "105455", "49714", masodikK.kerdes, {"0000105455", "0000049714"},
                       "Tóth Béla: 100'936 Ft"};
  struct Lanc {
    const char* nev;
    std::vector<Lepes> lepesek;
  } lancok[] = {
      // The 25 % redo pays 112,988: 100,936 + 4,519 = 105,455 went, 7,533 is due; the garnishment
      // grows to 60,260 of which 49,714 went, 10,546 due. The fourth, equal to the third, finds
      // 112,988 and 60,260 sent: nothing goes.
      {"difference each time",
       {elso, masodikK,
        {IsmeteltValasz::Kulonbozet, "112988", "60260",
         {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), most 112'988 Ft, különbözet 7'533 Ft",
          vh + "49'714 Ft (c01.dat), most 60'260 Ft, különbözet 10'546 Ft"},
         {"0000007533", "0000010546"}, ""},
        {IsmeteltValasz::Kulonbozet, "112988", "60260",
         {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), 7'533 Ft (c03.dat), most 112'988 Ft",
          vh + "49'714 Ft (c01.dat), 10'546 Ft (c03.dat), most 60'260 Ft"},
         {}, ""}}},
      // Whole at the third: 105,455 + 112,988 = 218,443 went for 112,988, 105,455 too much; the
      // garnishment 49,714 + 60,260 for 60,260, 49,714 too much. The fourth names both and sends nothing.
      {"difference, then whole, then difference",
       {elso, masodikK,
        {IsmeteltValasz::Egesz, "112988", "60260",
         {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), most 112'988 Ft, különbözet 7'533 Ft",
          vh + "49'714 Ft (c01.dat), most 60'260 Ft, különbözet 10'546 Ft"},
         {"0000112988", "0000060260"}, "Tóth Béla: 105'455 Ft"},
        {IsmeteltValasz::Kulonbozet, "112988", "60260",
         {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), 112'988 Ft (c03.dat), most 112'988 Ft, túlfizetés 105'455 Ft",
          vh + "49'714 Ft (c01.dat), 60'260 Ft (c03.dat), most 60'260 Ft, túlfizetés 49'714 Ft"},
         {}, "Tóth Béla: 105'455 Ft"}}},
      // Whole at the second: 100,936 + 105,455 = 206,391 went; at 112,988 that is 93,403 too much,
      // and the garnishment's 99,428 for 60,260 is 39,168 too much. Nothing goes after it.
      {"whole, then difference",
       {elso, masodikE,
        {IsmeteltValasz::Kulonbozet, "112988", "60260",
         {toth + "100'936 Ft (c01.dat), 105'455 Ft (c02.dat), most 112'988 Ft, túlfizetés 93'403 Ft",
          vh + "49'714 Ft (c01.dat), 49'714 Ft (c02.dat), most 60'260 Ft, túlfizetés 39'168 Ft"},
         {}, "Tóth Béla: 93'403 Ft"},
        {IsmeteltValasz::Egesz, "112988", "60260",
         {toth + "100'936 Ft (c01.dat), 105'455 Ft (c02.dat), most 112'988 Ft, túlfizetés 93'403 Ft",
          vh + "49'714 Ft (c01.dat), 49'714 Ft (c02.dat), most 60'260 Ft, túlfizetés 39'168 Ft"},
         {"0000112988", "0000060260"}, "Tóth Béla: 206'391 Ft"}}},
  };
  const auto ures = kit::TakeSnapshot({A, EvUtvonal()}, {"SALVIX.LCK"});
  for (const Lanc& l : lancok) {
    SCOPED_TRACE(l.nev);
    kit::RestoreSnapshot({A, EvUtvonal()}, ures, {"SALVIX.LCK"});
    int fajlok = 0;
    for (size_t i = 0; i < l.lepesek.size(); ++i) {
      const Lepes& p = l.lepesek[i];
      SCOPED_TRACE(i + 1);
      const std::string n = std::to_string(i + 1);
      szamitasok = javitas(static_cast<int>(i + 1));
  egeszHonap = true;
      const CsoportosEredmeny r = Kuld(A, 2, {{kToth + NullaFeltolt(p.ber, 12), "8/1/" + n},
                                             {kVh + NullaFeltolt(p.letiltas, 12), "8/1/" + n + "/LVh.1"}},
                                       p.valasz);
      EXPECT_EQ(kerdes, p.kerdes);
      EXPECT_EQ(r.ok, !p.ment.empty()) << r.uzenet;
      const std::string zaras = r.ok ? r.maradt : r.uzenet;
      if (p.tulfizetes.empty()) EXPECT_EQ(zaras.find("többet utalt"), std::string::npos) << zaras;
      else EXPECT_NE(zaras.find("többet utalt, mint ami jár (a túlfizetést vissza kell kérni):\r" + p.tulfizetes),
                     std::string::npos) << zaras;
      if (p.ment.empty()) continue;
      EXPECT_EQ(r.szam, ++fajlok);
      EXPECT_EQ(Osszegek(A + "/t" + NullaFeltolt(std::to_string(r.szam), 2) + ".dat"), p.ment);
    }
  }
}

// Money sent for calculations no longer in the month, however they left it.
TEST_F(FeladasiNaploTest, ARedoAfterARestoreOrAnOldDeletionIsHeldAgainstWhatWent) {
  const std::string A = root + "/A";
  const std::string toth = "Tóth Béla 11773016-11111078-12345678 már elküldve ";
  const auto honap = [](std::map<std::string, int32_t> torolve, std::set<std::string> el) {
    HonapSzamitasai h;
    for (const auto& [k, _] : torolve) h.fajta[k] = 'N';
    for (const std::string& k : el) h.fajta[k] = 'N';
    h.torolve = std::move(torolve);
    h.el = std::move(el);
    return h;
  };
  // 100,936 went (c01); redone at 105,455 as number 2, its 4,519 went (c02).
  szamitasok = honap({{"8/1/1", 1}}, {"8/1/2"});
  egeszHonap = true;
  ASSERT_TRUE(Kuld(A, 2, {{kToth + "000000100936", "8/1/1"}}).ok);
  ASSERT_TRUE(Kuld(A, 2, {{kToth + "000000105455", "8/1/2"}}, IsmeteltValasz::Kulonbozet).ok);
  const auto kuldve = kit::TakeSnapshot({A, EvUtvonal()}, {"SALVIX.LCK"});
  struct Eset {
    const char* nev;
    HonapSzamitasai szamitasok;
    std::vector<std::pair<std::string, std::string>> tetelek;
    std::vector<std::string> kerdes;
    std::vector<std::string> ment;  // empty: nothing goes
  } esetek[] = {
      // A restore brought calculation 1 back with no deleted store; the record kept c02. Deleted
      // again when the highest number given was 2 (the record's), done again as number 3: 100,936 +
      // 4,519 = 105,455 went, nothing is due.
      {"restored, deleted and done again", honap({{"8/1/1", 2}}, {"8/1/3"}), {{kToth + "000000105455", "8/1/3"}},
       {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), most 105'455 Ft"}, {}},
      // The same where the redo was given number 2 again: it still carries c01's money.
      {"restored, and the number given again", honap({{"8/1/1", 1}}, {"8/1/2"}), {{kToth + "000000105455", "8/1/2"}},
       {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), most 105'455 Ft"}, {}},
      // Both sit in the store with no number noted (an earlier version deleted them): 3, numbered
      // after both, carries them (110,040 for 105,455 sent: 4,585 due).
      {"deleted by an earlier version", honap({{"8/1/1", 0}, {"8/1/2", 0}}, {"8/1/3"}),
       {{kToth + "000000110040", "8/1/3"}},
       {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), most 110'040 Ft, különbözet 4'585 Ft"}, {"0000004585"}},
      // Calculation 2 took 1's place; a second calculation of the month beside it: 105,455 +
      // 20,000 = 125,455 due, 105,455 went, the difference is 3's 20,000.
      {"another calculation beside the one that took the place", honap({{"8/1/1", 1}}, {"8/1/2", "8/1/3"}),
       {{kToth + "000000105455", "8/1/2"}, {kToth + "000000020000", "8/1/3"}},
       {toth + "100'936 Ft (c01.dat), 4'519 Ft (c02.dat), most 125'455 Ft (2. számfejtés 105'455 Ft, "
               "3. számfejtés 20'000 Ft), különbözet 20'000 Ft"},
       {"0000020000"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::RestoreSnapshot({A, EvUtvonal()}, kuldve, {"SALVIX.LCK"});
    szamitasok = e.szamitasok;
  egeszHonap = true;
    const CsoportosEredmeny r = Kuld(A, 2, e.tetelek, IsmeteltValasz::Kulonbozet);
    EXPECT_EQ(kerdes, e.kerdes);
    ASSERT_EQ(r.ok, !e.ment.empty()) << r.uzenet;
    if (r.ok) { EXPECT_EQ(Osszegek(A + "/t03.dat"), e.ment); }
  }

  // A deletion of an earlier version: the month's pay is one, 50,000 + 150,650 = 200,650 sent and
  // due, each calculation that sends it named.
  for (const char* f : {"/c01.dat", "/t01.dat", "/c02.dat", "/t02.dat", "/b_export.txt"}) platform::os::RemoveFile(A + f);
  platform::os::RemoveFile(naplo);
  szamitasok = honap({{"8/1/2", 0}}, {"8/1/1", "8/1/3"});
  egeszHonap = true;
  ASSERT_TRUE(Kuld(A, 3, {{kToth + "000000050000", "8/1/1"}, {kToth + "000000150650", "8/1/2"}}).ok);
  EXPECT_FALSE(Kuld(A, 3, {{kToth + "000000050000", "8/1/1"}, {kToth + "000000150650", "8/1/3"}},
                    IsmeteltValasz::Kulonbozet).ok);
  EXPECT_EQ(kerdes, std::vector<std::string>{toth + "200'650 Ft (c01.dat), most 200'650 Ft (1. számfejtés 50'000 "
                                                    "Ft, 3. számfejtés 150'650 Ft)"});
}

// Two equal pays to one account: Kiss's calculation 7/1/1 (50,000, sent in c01) and money of no
// calculation of the same amount. The calculation's earlier item is its own: the other line is new
// money and goes.
// What a deletion's question names: Tóth's pay 1 (100,936) and its garnishment (49,714) went in
// c01, the redo 2's difference (4,519) in c02, and a one-off 3 (30,000) in c03. The redo's pay is
// the relationship's pay whatever number sent it: deleting 2 names c01 and c02; the one-off is
// other money, named with its own batch alone. A line of an earlier version, without its kind, is
// its own number's only.
TEST_F(FeladasiNaploTest, ADeletionNamesEveryBatchThatSentItsPay) {
  const std::string A = root + "/A";
  const std::string kVh = "Végrehajtó Iroda\t10400078-50505050-        \t";
  HonapSzamitasai h;
  h.fajta = {{"8/1/1", 'N'}, {"8/1/2", 'N'}, {"8/1/3", 'E'}};
  h.el = {"8/1/1"};
  szamitasok = h;
  ASSERT_TRUE(Kuld(A, 2, {{kToth + "000000100936", "8/1/1"}, {kVh + "000000049714", "8/1/1/LVh.1"}}).ok);
  ASSERT_TRUE(Kuld(A, 2, {{kToth + "000000004519", "8/1/2"}}).ok);
  ASSERT_TRUE(Kuld(A, 2, {{kToth + "000000030000", "8/1/3"}}).ok);
  const auto fajlok = [&](int32_t hanyadik, bool egyedi) {
    std::vector<std::string> v;
    for (const auto& [fajl, mi] : SzamitasFeladasai(naplo, 2, 8, 1, hanyadik, egyedi))
      v.push_back(platform::os::BaseName(fajl.substr(0, fajl.find(' '))) + (mi.empty() ? "" : ": " + mi));
    return v;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(fajlok(2, false), (V{"c01.dat", "c02.dat"}));
  EXPECT_EQ(fajlok(1, false), (V{"c01.dat: a bér, a(z) Vh.1 letiltás", "c02.dat"}));
  EXPECT_EQ(fajlok(3, true), V{"c03.dat"});
  // Another month holds none of it.
  EXPECT_TRUE(SzamitasFeladasai(naplo, 3, 8, 1, 2, false).empty());
  // Written by an earlier version: no kind, so number 2 finds only its own line.
  std::string regi = kit::ReadText(naplo);
  for (size_t p; (p = regi.find("#N")) != std::string::npos;) regi.erase(p, 2);
  kit::WriteText(naplo, regi);
  EXPECT_EQ(fajlok(2, false), V{"c02.dat"});
}

TEST_F(FeladasiNaploTest, AKeyedItemIsNeverMatchedByAmountAndAccountAlone) {
  const std::string A = root + "/A";
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000050000", "7/1/1"}}).ok);
  const CsoportosEredmeny r = Kuld(A, 4, {{kKiss + "000000050000", "7/1/1"}, {kKiss + "000000050000", ""}});
  ASSERT_TRUE(r.ok) << r.uzenet;
  EXPECT_EQ(kerdes, std::vector<std::string>{"Kiss Anna 11773016-11111018 már elküldve 50'000 Ft (c01.dat), most 50'000 Ft"});
  EXPECT_EQ(Osszegek(A + "/t02.dat"), std::vector<std::string>{"0000050000"});
}

// One calculation paid to two accounts is one item: named once with its total, left out whole.
// Sent twice on purpose, each batch is named with what it sent.
TEST_F(FeladasiNaploTest, ACalculationSplitOverAccountsIsOneItem) {
  const std::string A = root + "/A";
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000100000", "7/1/1"}, {kKissUjSzamla + "000000063750", "7/1/1"}}).ok);
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", "7/1/1"}}, IsmeteltValasz::Egesz).ok);
  const CsoportosEredmeny e =
      Kuld(A, 4, {{kKiss + "000000110000", "7/1/1"}, {kKissUjSzamla + "000000066850", "7/1/1"}, {kToth + "000000050000", "8/1/1"}});
  ASSERT_TRUE(e.ok);
  EXPECT_EQ(kerdes, std::vector<std::string>{"Kiss Anna 11773016-11111018, 10400078-50505050 már elküldve 163'750 Ft "
                                             "(c01.dat), 163'750 Ft (c02.dat), most 176'850 Ft, túlfizetés 150'650 Ft"});
  EXPECT_EQ(e.kihagyva, 2);
  EXPECT_EQ(Osszegek(A + "/t03.dat"), std::vector<std::string>{"0000050000"});
}

// A record an earlier version wrote holds only "mm;<header file>": its batches' items are read
// from their files while these lie where the record says, by amount and account.
TEST_F(FeladasiNaploTest, AnEarlierVersionsRecordIsHonouredWhileItsFilesAreThere) {
  const std::string A = root + "/A";
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", ""}}).ok);
  kit::WriteText(naplo, "04;" + A + "/c01.dat\r\n");
  EXPECT_FALSE(Kuld(root + "/B", 4, {{kKiss + "000000163750", "7/1/1"}}).ok);
  EXPECT_EQ(kerdes, std::vector<std::string>{"Kiss Anna 11773016-11111018 már elküldve 163'750 Ft (" + A +
                                             "/c01.dat), most 163'750 Ft"});
  for (const char* f : {"/c01.dat", "/t01.dat"}) platform::os::RemoveFile(A + f);
  EXPECT_TRUE(Kuld(root + "/B", 4, {{kKiss + "000000163750", "7/1/1"}}).ok);
  EXPECT_TRUE(kerdes.empty());
}

// January and December are months like the others, and an amount of exactly ten digits is
// recorded and named as it went.
TEST_F(FeladasiNaploTest, TheYearsEndsAndATenDigitAmount) {
  for (int honap : {1, 12}) {
    SCOPED_TRACE(honap);
    const std::string m = root + "/M" + std::to_string(honap);
    platform::os::MakeDir(m);
    const CsoportosEredmeny e = Kuld(m, honap, {{kKiss + "009999999999", "7/1/1"}});
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.osszeg, 9999999999);
    std::string maradek;
    const auto r = Rekordok(kit::ReadText(m + "/b_export.txt"), maradek);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].substr(16, 10), "9999999999");
    EXPECT_EQ(r[2], "03000001" "0000009999999999");
    EXPECT_FALSE(Kuld(m, honap, {{kKiss + "009999999999", "7/1/1"}}).ok);
    EXPECT_EQ(kerdes, std::vector<std::string>{"Kiss Anna 11773016-11111018 már elküldve 9'999'999'999 Ft (c01.dat), "
                                               "most 9'999'999'999 Ft"});
  }
}

// A record that cannot be read is no record without earlier items: nothing is written.
TEST_F(FeladasiNaploTest, ARecordThatCannotBeReadStopsTheBatch) {
  const std::string A = root + "/A";
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", "7/1/1"}}).ok);
  const auto elotte = kit::TakeSnapshot({A, EvUtvonal()}, {"SALVIX.LCK"});
  {
    kit::LookFails nem(naplo);
    EXPECT_THROW(Kuld(A, 4, {{kKiss + "000000176850", "7/1/1"}}), IoError);
  }
  EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({A, EvUtvonal()}, {"SALVIX.LCK"})), "");
}

// One workstation's rounds of a batch of April: in round k, employees 1 to 5 each with a pay of
// their own; an item already sent stays out ("Nem"). Tells the parent "round, items" of every batch
// it wrote, and ends with 0 (1: a batch neither written nor empty for a sent item, 2: a failure).
[[noreturn]] void Munkaallomas(const std::string& naplo, const std::vector<std::string>& mappak, int korok, int cso) {
  int kod = 0;
  try {
    // A busy share: every write waits a little before it is made.
    platform::os::SetFaultHook([](platform::os::Op op, const std::string&) {
      if (op == platform::os::Op::Write) std::this_thread::sleep_for(std::chrono::milliseconds(3));
      return 0;
    });
    for (int k = 1; k <= korok; ++k) {
      CsoportosBeallitas b;
      b.honap = 4;
      b.haviNaplo = naplo;
      b.ismeteltek = [](const std::vector<std::string>&) { return IsmeteltValasz::Nem; };
      std::vector<std::string> sorok;
      for (int s = 1; s <= 5; ++s) {
        sorok.push_back("Dolgozo " + std::to_string(s) + "\t11773016-11111018\t" + NullaFeltolt(std::to_string(1000 * s + k), 12));
        b.kulcsok.push_back(SzamitasKulcs(s, 1, k));
      }
      const CsoportosEredmeny e = CsoportosAtutalasIras(mappak[static_cast<size_t>(k) % mappak.size()], Fejlec(), "2015.05.10", sorok, b);
      if (e.ok) {
        const int jelentes[2] = {k, e.darab};
        if (::write(cso, jelentes, sizeof jelentes) != sizeof jelentes) kod = 2;
      } else if (e.uzenet.find("egy korábbi feladás már tartalmazza") == std::string::npos) {
        kod = 1;
      }
    }
  } catch (...) {
    kod = 2;
  }
  ::close(cso);
  std::_Exit(kod);
}

// Two workstations making batches of one month at the same moment, their writes slowed as on a
// busy share: the record stays whole, each item is in exactly one batch, every batch reported
// written is in the record with exactly its items, and no batch is in a folder unrecorded.
TEST_F(FeladasiNaploTest, TwoWorkstationsSendingAtOnceSendEachItemOnce) {
  namespace fs = std::filesystem;
  const std::string A = root + "/A", Bm = root + "/B";
  constexpr int kKorok = 20;
  const std::vector<std::string> mappak[2] = {{A}, {A, Bm}};
  pid_t pid[2] = {-1, -1};
  int cso[2] = {-1, -1};
  // The children end whatever the test's outcome.
  struct Vege {
    pid_t* pid;
    ~Vege() {
      for (int i = 0; i < 2; ++i)
        if (pid[i] > 0) {
          ::kill(pid[i], SIGKILL);
          ::waitpid(pid[i], nullptr, 0);
        }
    }
  } vege{pid};
  for (int ki = 0; ki < 2; ++ki) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    pid[ki] = ::fork();
    ASSERT_GE(pid[ki], 0);
    if (pid[ki] == 0) {
      ::close(p[0]);
      Munkaallomas(naplo, mappak[ki], kKorok, p[1]);
    }
    ::close(p[1]);
    cso[ki] = p[0];
  }
  std::map<int, int> kuldott;  // round -> items the reported batches hold
  int jelentett = 0;
  for (int ki = 0; ki < 2; ++ki) {
    int jelentes[2];
    // Bounded: a child that hangs is killed by the guard once the wait runs out.
    for (;;) {
      pollfd pf{cso[ki], POLLIN, 0};
      ASSERT_EQ(::poll(&pf, 1, 120000), 1) << "workstation " << ki << " hangs";
      const ssize_t n = ::read(cso[ki], jelentes, sizeof jelentes);
      if (n == 0) break;
      ASSERT_EQ(n, static_cast<ssize_t>(sizeof jelentes));
      kuldott[jelentes[0]] += jelentes[1];
      ++jelentett;
    }
    ::close(cso[ki]);
    int allapot = 0;
    ASSERT_EQ(::waitpid(pid[ki], &allapot, 0), pid[ki]);
    pid[ki] = -1;
    ASSERT_TRUE(WIFEXITED(allapot));
    EXPECT_EQ(WEXITSTATUS(allapot), 0) << "workstation " << ki;
  }

  // The record, line by line: a batch line or an item line, nothing else.
  std::map<std::string, std::multiset<std::string>> tetelei;  // batch -> its items' amounts
  std::set<std::string> feladasok;
  std::map<std::string, int> kulcsok;
  for (const std::string& sor : SzovegSorai(kit::ReadText(naplo))) {
    ASSERT_TRUE(sor.starts_with("04;")) << sor;
    if (!sor.starts_with("04;T\t")) {
      EXPECT_TRUE(feladasok.insert(sor.substr(3)).second) << sor;
      continue;
    }
    std::vector<std::string> m;
    for (size_t p = 5, q; (q = sor.find('\t', p)) != std::string::npos || p < sor.size(); p = q + 1) {
      m.push_back(sor.substr(p, q == std::string::npos ? q : q - p));
      if (q == std::string::npos) break;
    }
    ASSERT_EQ(m.size(), 6u) << sor;
    ++kulcsok[m[1]];
    tetelei[m[5]].insert(m[2]);
  }
  for (int k = 1; k <= kKorok; ++k)
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(kulcsok[SzamitasKulcs(s, 1, k)], 1) << SzamitasKulcs(s, 1, k);
  EXPECT_EQ(static_cast<int>(feladasok.size()), jelentett);
  for (int k = 1; k <= kKorok; ++k) EXPECT_EQ(kuldott[k], 5) << "round " << k;
  // Each batch of the folders is one the record names, holding exactly its items.
  size_t lemezen = 0;
  for (const std::string& m : {A, Bm})
    for (const auto& f : fs::directory_iterator(m)) {
      const std::string nev = f.path().filename().string();
      if (!nev.starts_with("c") || !nev.ends_with(".dat")) continue;
      ++lemezen;
      const std::string c = m + "/" + nev;
      EXPECT_TRUE(feladasok.count(c)) << c;
      std::multiset<std::string> osszegek;
      for (const std::string& t : SzovegSorai(kit::ReadText(m + "/t" + nev.substr(1))))
        if (t.size() > 26) osszegek.insert(t.substr(16, 10));
      EXPECT_EQ(osszegek, tetelei[c]) << c;
    }
  EXPECT_EQ(lemezen, feladasok.size());
}

// A batch killed as its record was renamed in, its files in the output folder already: the set's
// own record lies in the year folder beside the company's record, so a colleague's batch into
// another folder settles it (takes it back) before reading what was sent. The item is then in the
// colleague's batch alone, never in both folders.
TEST_F(FeladasiNaploTest, ABatchKilledAfterItsFilesWentInIsSettledBeforeAColleagueReadsTheRecord) {
  const std::string A = root + "/A", Bm = root + "/B";
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", "7/1/1"}}).ok);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    platform::os::SetFaultHook([](platform::os::Op op, const std::string& ut) {
      if (op == platform::os::Op::Rename && ut.find("HAVIUTAL") != std::string::npos) std::_Exit(3);
      return 0;
    });
    Kuld(A, 4, {{kToth + "000000050000", "8/1/1"}});
    std::_Exit(0);
  }
  int allapot = 0;
  ASSERT_EQ(::waitpid(pid, &allapot, 0), pid);
  ASSERT_TRUE(WIFEXITED(allapot));
  ASSERT_EQ(WEXITSTATUS(allapot), 3);
  ASSERT_TRUE(kit::Exists(A + "/c02.dat"));
  ASSERT_TRUE(Kuld(Bm, 4, {{kToth + "000000050000", "8/1/1"}}).ok);
  EXPECT_FALSE(kit::Exists(A + "/c02.dat"));
  EXPECT_FALSE(kit::Exists(A + "/t02.dat"));
  EXPECT_EQ(Osszegek(Bm + "/t01.dat"), std::vector<std::string>{"0000050000"});
  const std::string r = kit::ReadText(naplo);
  EXPECT_EQ(r.find("\t8/1/1\t"), r.rfind("\t8/1/1\t"));
}

// The batch and its record change together whichever call fails and wherever the export is
// killed: the next opening finds the batch and its record lines, or neither.
TEST_F(FeladasiNaploTest, TheBatchAndItsRecordGoInTogether) {
  const std::string A = RovidMappa() + "/A";
  platform::os::MakeDir(A);
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", "7/1/1"}}).ok);
  const auto fut = [&] { Kuld(A, 4, {{kKiss + "000000176850", "7/1/2"}, {kToth + "000000050000", "8/1/1"}}); };
  kit::FaultSweep s{"bank export with its record", {A, W}, {"SALVIX.LCK", "HN*"}, fut, [] { FelbehagyottMunkakRendezese(); }, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  EXPECT_EQ(r.consistent, r.cases);
  for (const std::string& f : r.faults) ADD_FAILURE() << f;
  EXPECT_GE(r.cases, 10);
  const kit::SweepResult k = kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(k.consistent, k.cases);
  for (const std::string& f : k.faults) ADD_FAILURE() << f;
  EXPECT_GT(k.cases, 5);
}

// An export killed at any call after its set's record is written, its folder then taken away (a
// removable drive unplugged): the next opening of the company is not refused; it finds the
// company's record of what was sent as it was before the batch (the batch counts as not sent) or,
// where the old versions were already being removed after every folder's flush, with the batch.
TEST_F(FeladasiNaploTest, AKilledBatchWhoseFolderIsGoneLeavesTheCompanyOpen) {
  const std::string A = RovidMappa() + "/A";
  platform::os::MakeDir(A);
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", "7/1/1"}}).ok);  // b_export.txt is replaced next
  const auto fut = [&] { Kuld(A, 4, {{kToth + "000000050000", "8/1/1"}}); };
  const auto nyitas = [&] {
    std::filesystem::remove_all(platform::os::ToSystemPath(A));
    FelbehagyottMunkakRendezese();
  };
  kit::FaultSweep s{"bank export, its folder then gone", {A, W}, {"SALVIX.LCK", "HN*"}, fut, {}, {}};
  const kit::SweepResult k = kit::RunKillSweep(s, {.opening = nyitas, .notCompared = {A}, .retry = false});
  EXPECT_EQ(k.consistent, k.cases);
  for (const std::string& f : k.faults) ADD_FAILURE() << f;
  EXPECT_GT(k.cases, 5);
}

// Killed just after its last rename, before its old versions went: with the folder gone the
// opening takes the batch back in the company (its record as before), names the batch's files
// in the message, and the next batch of the month sends the item unasked.
TEST_F(FeladasiNaploTest, ABatchSettledAsNotSentIsNamedAndSentAgainUnasked) {
  const std::string A = RovidMappa() + "/A", Bm = RovidMappa() + "/B";
  platform::os::MakeDir(A);
  ASSERT_TRUE(Kuld(A, 4, {{kKiss + "000000163750", "7/1/1"}}).ok);
  const std::string elotte = kit::ReadText(naplo);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    int atnevezes = 0;
    platform::os::SetFaultHook([&](platform::os::Op op, const std::string& ut) {
      if (atnevezes == 2) std::_Exit(3);
      if (op == platform::os::Op::Rename && ut.find("HAVIUTAL") != std::string::npos) ++atnevezes;
      return 0;
    });
    Kuld(A, 4, {{kToth + "000000050000", "8/1/1"}});
    std::_Exit(0);
  }
  int allapot = 0;
  ASSERT_EQ(::waitpid(pid, &allapot, 0), pid);
  ASSERT_TRUE(WIFEXITED(allapot));
  ASSERT_EQ(WEXITSTATUS(allapot), 3);
  ASSERT_NE(kit::ReadText(naplo), elotte);  // the record went in: the batch had gone whole
  std::filesystem::remove_all(platform::os::ToSystemPath(A));
  ui::headless::Reset();
  EXPECT_NO_THROW(FelbehagyottMunkakRendezese());
  EXPECT_EQ(kit::ReadText(naplo), elotte);
  EXPECT_TRUE(ui::headless::WasShownContaining(A + "/c02.dat")) << kit::ShownLog();
  EXPECT_TRUE(ui::headless::WasShownContaining("nem elküldöttnek tekinti")) << kit::ShownLog();
  platform::os::MakeDir(Bm);
  const CsoportosEredmeny e = Kuld(Bm, 4, {{kToth + "000000050000", "8/1/1"}});
  ASSERT_TRUE(e.ok) << e.uzenet;
  EXPECT_EQ(e.kihagyva, 0);
  EXPECT_TRUE(kerdes.empty());
}

// The batch is told done only once its renames are on the disk: every folder it wrote into is
// flushed after its last rename there, and a flush that fails leaves the files in and says so.
TEST_F(CsoportosAtutalasTest, TheFoldersAreFlushedAfterTheBatchGoesIn) {
  namespace os = platform::os;
  const std::string ev = root + "/ev";
  ASSERT_EQ(os::MakeDir(ev), 0);
  CsoportosBeallitas b;
  b.kiegeszites = [&](TextFileSet& k, int, const auto&) { k.Add(ev + "/sajat.txt", [](TextFile& t) { t.WriteLn("x"); }); };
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
      {"exactly ten digits", "Kiss Anna\t11773016-11111018\t009876543210", "9876543210", "1177301611111018" + B(8),
       "Kiss Anna" + B(26)},
      {"25-character name padded to 35", "Nagy-Szabó Erzsébet Klára\t11773016-11111018\t1000", "0000001000",
       "1177301611111018" + B(8), "Nagy-Szab\xA2 Erzs\x82" "bet Kl\xA0ra" + B(10)},
      {"ő and ű", "Győri Műves Ödön\t11773016-11111018\t000000000005", "0000000005", "1177301611111018" + B(8),
       "Gy\x8Bri M\xFBves \x99" "d\x94n" + B(19)},
      {"Latin-2 letters beyond the Hungarian ones", "Ľuboš Dvořák-Mäder Čeněk\t11773016-11111018\t000000000005",
       "0000000005", "1177301611111018" + B(8), "\x95ubo\xE7 Dvo\xFD\xA0k-M\x84" "der \xAC" "en\xD8k" + B(11)},
      // The bank's code page has no en dash: the name takes its plain form, as the returns write it.
      {"an en dash in a name", "Nagy\x96Kiss Anna\t11773016-11111018\t000000000005", "0000000005",
       "1177301611111018" + B(8), "Nagy-Kiss Anna" + B(21)},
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
  // The site code is in the header's code page, as the company name is.
  CsoportosFejlec f = Fejlec();
  f.telephely = TelephelyKod("ÉAB");
  EXPECT_EQ(FejlecRekord(f).substr(18, 4), "T\x90" "AB");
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
      {"a sign code page 852 lacks", "Nagy\xA9Kiss Anna\t11773016-11111018\t000000001000", "kódlapján nem írható"},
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
