#include <cerrno>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "core/files/SajatPeldanyFajl.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/CompanyLock.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/ValtozasNaplo.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/SzamfejtesKit.h"
#include "payroll/results/NettoKifizetes.h"
#include "platform/Os.h"
#include "ui/Messages.h"

// --- The work file ---

TEST_F(Szamfejtes, BlockedItemsStandingItemsAndTableLines) {
  MunkaForras f;
  const std::string tabla = WFajl("BT012015.DTA");
  f.bertablak[tabla] = {Sor("1101", 0, 1), Sor("11011", 0, 2), Sor("2111", 6, 10, 1)};
  f.tiltott[{1, 1, 1}] = {Kod8("1101")};
  JRtype allando = Sor("2111", 6, 9.5, 1);
  allando.ssz = allando.jvssz = allando.JVMssz = 1;
  f.allando[{1, 1, 1}] = {allando};
  // Building leaves the work file to whoever shows or values the lines: it still holds the last
  // calculation's lines, whole.
  kit::WriteRecords(SajatPeldanyFajl("JRMUNKA.DTA"), std::vector<JRtype>(3, Sor("9999", 8, 1)));
  JRmunkaFeltolt(k, f);
  ASSERT_EQ(k.tetelek.size(), 2u);
  EXPECT_EQ(k.tetelek[0].kod, "2111    ");  // the standing item, not the table's line of its code
  EXPECT_EQ(k.tetelek[0].erteke, 9.5);
  EXPECT_EQ(k.tetelek[1].kod, "11011   ");  // "1101" blocks only itself
  EXPECT_EQ(k.jelolt, std::vector<bool>(2, true));
  EXPECT_EQ(kit::ReadRecords<JRtype>(SajatPeldanyFajl("JRMUNKA.DTA")).size(), 3u);
}

// The work file is written over in place: a shorter calculation after a longer one leaves only its
// own lines, a torn tail of whole records included, and a missing file is made.
TEST_F(Szamfejtes, WorkFileHoldsExactlyTheLastCalculationsLines) {
  const std::string ut = SajatPeldanyFajl("JRMUNKA.DTA");
  struct Case {
    const char* name;
    size_t elotte;   // lines of the file before, SIZE_MAX: no file
    size_t toldas;   // stray bytes after them
    size_t most;
  };
  for (const Case& c : {Case{"missing", SIZE_MAX, 0, 3}, Case{"longer before", 5, 0, 2},
                        Case{"shorter before", 1, 0, 4}, Case{"same length", 3, 0, 3},
                        Case{"torn tail", 2, 17, 2}, Case{"emptied", 4, 0, 0}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(ut);
    if (c.elotte != SIZE_MAX) {
      kit::WriteRecords(ut, std::vector<JRtype>(c.elotte, Sor("9999", 8, 1)));
      std::ofstream(ut, std::ios::app | std::ios::binary) << std::string(c.toldas, 'x');
    }
    k.tetelek.clear();
    for (size_t i = 0; i < c.most; ++i) k.tetelek.push_back(Sor(std::to_string(2000 + i), 8, 1));
    JRmunkaIras(k);
    EXPECT_EQ(std::filesystem::file_size(ut), c.most * JRtype::kSize);
    const auto v = kit::ReadRecords<JRtype>(ut);
    ASSERT_EQ(v.size(), c.most);
    for (size_t i = 0; i < c.most; ++i) EXPECT_EQ(v[i].kod, Kod8(std::to_string(2000 + i)));
  }
}

// The work file stays open from one calculation to the next: written over in place it holds
// exactly the last calculation's lines, a file removed or put in its place by anyone is written
// at its name, and a failed write leaves the next one to open the file again.
TEST_F(Szamfejtes, TheWorkFileKeptOpenIsWrittenWhereItsNameLeads) {
  const std::string ut = SajatPeldanyFajl("JRMUNKA.DTA");
  int kor = 0;
  auto ir = [&](size_t db) {
    ++kor;
    k.tetelek.clear();
    for (size_t i = 0; i < db; ++i) k.tetelek.push_back(Sor(std::to_string(1000 * kor + i), 8, 1));
    JRmunkaIras(k);
  };
  auto ellenoriz = [&](size_t db) {
    EXPECT_EQ(std::filesystem::file_size(ut), db * JRtype::kSize);
    const auto v = kit::ReadRecords<JRtype>(ut);
    ASSERT_EQ(v.size(), db);
    for (size_t i = 0; i < db; ++i) EXPECT_EQ(v[i].kod, Kod8(std::to_string(1000 * kor + i)));
  };
  for (size_t db : {5, 2, 0, 0, 3, 3}) {
    SCOPED_TRACE(db);
    ir(db);
    ellenoriz(db);
  }
  std::filesystem::remove(ut);
  ir(2);
  ellenoriz(2);
  kit::WriteRecords(ut + ".uj", std::vector<JRtype>(7, Sor("9999", 8, 1)));
  std::filesystem::rename(ut + ".uj", ut);
  ir(1);
  ellenoriz(1);
  platform::os::FailNthCall(platform::os::Op::Write, 1, EIO);
  EXPECT_THROW(ir(4), IoError);
  platform::os::ClearFaults();
  ir(4);
  ellenoriz(4);
}

// An earlier month's records are looked up by the file's stamp alone; a look that fails is a failure,
// never a month without records, and a file that is not there is one.
TEST_F(Szamfejtes, AMonthLookUpThatCannotSeeTheFileFails) {
  const std::string ut = EvFajl("BERJ02.DTA");
  BJtype r;
  r.ssz = 1;
  kit::WriteRecords<BJtype>(ut, {r});
  struct Case {
    const char* name;
    int hiba;
    bool dob;
    size_t rekordok;
  };
  for (const Case& c : {Case{"seen", 0, false, 1}, Case{"no answer", EIO, true, 0},
                        Case{"no right", EACCES, true, 0}, Case{"missing", ENOENT, false, 0}}) {
    SCOPED_TRACE(c.name);
    int statok = 0;
    platform::os::SetFaultHook([&](platform::os::Op op, const std::string& p) {
      if (op != platform::os::Op::Stat || p != ut) return 0;
      ++statok;
      return c.hiba;
    });
    if (c.dob)
      EXPECT_THROW(DolgozoEredmenyei(ut, 1), IoError);
    else
      EXPECT_EQ(DolgozoEredmenyei(ut, 1).size(), c.rekordok);
    platform::os::ClearFaults();
    EXPECT_EQ(statok, 1);
  }
  EXPECT_EQ(DolgozoEredmenyei(ut, 1).size(), 1u);  // seen again once the look answers
}

// A colleague's deletion rewrites a month file in place after this workstation looked at its stamp
// and before it reads the records it kept the places of (done here by the os seam at the first
// call after that look): a place now past the shorter file's end, or holding another employee's
// record, is not the file's any more, and the file is read whole again. Never "I/O error 100" for a
// race, never another employee's record. Before: 2/1, 1/1, 2/2, 1/2 (employee 1 at places 1 and 3).
TEST_F(Szamfejtes, AMonthFileRewrittenBetweenItsLookAndItsReadIsReadWholeAgain) {
  namespace os = platform::os;
  const std::string ut = EvFajl("BERJ02.DTA");
  auto rekord = [](int32_t ssz, int32_t hanyadik) {
    BJtype r;
    r.ssz = ssz;
    r.jvssz = 1;
    r.hanyadik = hanyadik;
    return r;
  };
  struct Eset {
    const char* nev;
    std::vector<BJtype> utana;
  } const esetek[] = {
      {"shorter: place 3 past the end", {rekord(2, 1), rekord(1, 2)}},
      {"as long: both places another employee's", {rekord(1, 2), rekord(2, 1), rekord(2, 2), rekord(2, 3)}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords<BJtype>(ut, {rekord(2, 1), rekord(1, 1), rekord(2, 2), rekord(1, 2)});
    ASSERT_EQ(DolgozoEredmenyei(ut, 1).size(), 2u);  // the places are taken
    bool nezte = false, irta = false;
    os::SetFaultHook([&](os::Op op, const std::string& p) {
      if (op == os::Op::Stat && p == ut && !nezte) {
        nezte = true;
      } else if (nezte && !irta) {
        irta = true;
        std::vector<uint8_t> bajtok;
        for (const BJtype& r : e.utana) {
          const auto b = r.ToBytes();
          bajtok.insert(bajtok.end(), b.begin(), b.end());
        }
        std::fstream f(ut, std::ios::in | std::ios::out | std::ios::binary);
        f.write(reinterpret_cast<const char*>(bajtok.data()), static_cast<std::streamsize>(bajtok.size()));
        f.close();
        std::filesystem::resize_file(ut, bajtok.size());
      }
      return 0;
    });
    std::vector<BJtype> v;
    EXPECT_NO_THROW(v = DolgozoEredmenyei(ut, 1));
    os::ClearFaults();
    EXPECT_TRUE(irta);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].ssz, 1);
    EXPECT_EQ(v[0].hanyadik, 2);
  }
}

// Tying a working time to its calculation rewrites the month's record in place. The places kept of
// the file follow a change of this program that keeps every record's employee, or appends: the
// next look-up reads only the employee's records, as they are now (never the bytes the open file
// held before the change). A record that changes hands, a cut, or a colleague's change (the stamp
// moved by another process, nothing told here) has the file read whole again.
// Before: 2/1, 1/1, 1/2 (employee 1 at places 1 and 2), every calculation number 0.
TEST_F(Szamfejtes, AChangeKeepingEachRecordsEmployeeKeepsTheFilesPlaces) {
  const std::string ut = HMIDutvonal(2);
  auto rekord = [](int32_t ssz, int32_t jvssz, int32_t hanyadik) {
    HMIDtype h;
    h.ssz = ssz;
    h.jvssz = jvssz;
    h.hanyadik = hanyadik;
    const auto b = h.ToBytes();
    return std::vector<uint8_t>(b.begin(), b.end());
  };
  auto valtozas = [&](const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& irasok, int64_t hossz) {
    TobbFajlosValtozas v(CegUtvonal(), "proba");
    for (const auto& [n, b] : irasok) v.Iras(ut, HMIDtype::kSize, n, b);
    if (hossz >= 0) v.Hossz(ut, HMIDtype::kSize, hossz);
    v.Vegrehajtas();
  };
  auto szamfejtesek = [&](int32_t ssz) {
    std::vector<std::pair<int32_t, int32_t>> v;  // jvssz, hanyadik
    for (const HMIDtype& h : DolgozoMunkaidoi(ut, ssz)) v.emplace_back(h.jvssz, h.hanyadik);
    return v;
  };
  using Lista = std::vector<std::pair<int32_t, int32_t>>;
  struct Eset {
    const char* nev;
    std::function<void()> valtoztat;
    uint64_t atolvasas;
    Lista egyes, kettes;
  } const esetek[] = {
      {"tied in place", [&] { valtozas({{1, rekord(1, 1, 7)}}, -1); }, 0, {{1, 7}, {2, 0}}, {{1, 0}}},
      {"tied in place and appended", [&] { valtozas({{0, rekord(2, 1, 5)}, {3, rekord(1, 3, 0)}}, 4); }, 0,
       {{1, 0}, {2, 0}, {3, 0}}, {{1, 5}}},
      {"a record changing hands", [&] { valtozas({{0, rekord(1, 9, 0)}}, -1); }, 1, {{9, 0}, {1, 0}, {2, 0}}, {}},
      {"cut", [&] { valtozas({{0, rekord(2, 1, 4)}}, 2); }, 1, {{1, 0}}, {{1, 4}}},
      {"a colleague's change",
       [&] {
         auto b = kit::ReadBytes(ut);
         const auto uj = rekord(1, 1, 8);
         std::copy(uj.begin(), uj.end(), b.begin() + HMIDtype::kSize);
         kit::WriteBytes(ut, b);
       },
       1, {{1, 8}, {2, 0}}, {{1, 0}}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    std::vector<uint8_t> b;
    for (const auto& r : {rekord(2, 1, 0), rekord(1, 1, 0), rekord(1, 2, 0)}) b.insert(b.end(), r.begin(), r.end());
    kit::WriteBytes(ut, b);
    ASSERT_EQ(szamfejtesek(1), (Lista{{1, 0}, {2, 0}}));  // the places are taken
    // Read last, it leaves the open file at place 1, all three records in its block.
    ASSERT_EQ(szamfejtesek(2), (Lista{{1, 0}}));
    const uint64_t elotte = DolgozoHelyekAtolvasasai(ut);
    e.valtoztat();
    EXPECT_EQ(szamfejtesek(1), e.egyes);
    EXPECT_EQ(szamfejtesek(2), e.kettes);
    EXPECT_EQ(DolgozoHelyekAtolvasasai(ut) - elotte, e.atolvasas);
  }
}

// A month not made yet is looked for through its folder, once per calculation: while the folder
// has been left alone a while, the next calculations take the month as missing without looking for
// it; a month another workstation makes there counts from the next calculation on. A folder changed
// a moment ago is not trusted so, and a folder that is not there has none of its months.
TEST_F(Szamfejtes, AMonthNotMadeYetIsAskedOfItsFolder) {
  namespace fs = std::filesystem;
  const std::string ut = EvFajl("BERJ05.DTA"), mappa = ut.substr(0, ut.rfind('/'));
  const std::string elozo = CegUtvonal() + "/2014/BERJ12.DTA", elozoMappa = CegUtvonal() + "/2014";
  std::map<std::string, int> nezesek;
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& p) {
    if (op == platform::os::Op::Stat) ++nezesek[p];
    return 0;
  });
  auto szamfejtes = [&](const std::string& honap) {
    FajlNezesKor kor;
    return DolgozoEredmenyei(honap, 1).size();
  };
  auto csendes = [&](const std::string& m) { fs::last_write_time(m, fs::file_time_type::clock::now() - std::chrono::hours(1)); };

  fs::last_write_time(mappa, fs::file_time_type::clock::now());
  EXPECT_EQ(szamfejtes(ut), 0u);
  EXPECT_EQ(szamfejtes(ut), 0u);
  EXPECT_EQ(nezesek[ut], 2);  // changed a moment ago: looked for every time
  csendes(mappa);
  nezesek.clear();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(szamfejtes(ut), 0u);
  EXPECT_EQ(nezesek[ut], 1);
  EXPECT_EQ(nezesek[mappa], 3);
  BJtype r;
  r.ssz = 1;
  kit::WriteRecords<BJtype>(ut, {r});
  EXPECT_EQ(szamfejtes(ut), 1u);

  ASSERT_FALSE(fs::exists(elozoMappa));
  nezesek.clear();
  EXPECT_EQ(szamfejtes(elozo), 0u);
  EXPECT_EQ(nezesek[elozo], 0);
  fs::create_directories(elozoMappa);
  kit::WriteRecords<BJtype>(elozo, {r, r});
  EXPECT_EQ(szamfejtes(elozo), 2u);

  // A month seen is looked at itself, not through its folder; once gone, through its folder again,
  // and a folder that cannot be seen is a failure, never a folder without months.
  nezesek.clear();
  fs::remove(elozo);
  EXPECT_EQ(szamfejtes(elozo), 0u);
  EXPECT_EQ(nezesek[elozoMappa], 0);
  platform::os::SetFaultHook([&](platform::os::Op op, const std::string& p) {
    return op == platform::os::Op::Stat && p == elozoMappa ? EIO : 0;
  });
  EXPECT_THROW(szamfejtes(elozo), IoError);
  platform::os::ClearFaults();
}

// A folder on this machine's own disk takes its time from this machine's clock: left alone for a
// second it is trusted to tell that a month is still missing. A folder whose kind cannot be told
// waits as a shared folder does.
TEST_F(Szamfejtes, AMonthNotMadeYetIsTrustedSoonerOnALocalDisk) {
  namespace fs = std::filesystem;
  const std::string ut = EvFajl("BERJ04.DTA"), mappa = ut.substr(0, ut.rfind('/'));
  if (!platform::os::LocalFileSystem(mappa)) GTEST_SKIP() << "the test folder is not on a local disk";
  for (const bool helyiLathato : {true, false}) {
    SCOPED_TRACE(helyiLathato ? "local" : "kind unknown");
    MegtartottAdatokElengedese();
    fs::last_write_time(mappa, fs::file_time_type::clock::now() - std::chrono::seconds(1));
    int mappaNezes = 0, fajlNezes = 0;
    platform::os::SetFaultHook([&](platform::os::Op op, const std::string& p) {
      if (op != platform::os::Op::Stat) return 0;
      if (p == ut) ++fajlNezes;
      // The folder's second look is the one asking what kind of file system it lies on.
      return p == mappa && ++mappaNezes == 2 && !helyiLathato ? EIO : 0;
    });
    for (int i = 0; i < 3; ++i) {
      FajlNezesKor kor;
      EXPECT_EQ(DolgozoEredmenyei(ut, 1).size(), 0u);
    }
    platform::os::ClearFaults();
    EXPECT_EQ(fajlNezes, helyiLathato ? 1 : 3);
  }
}

// A whole company's run reads each employee's standing items when it gets to the employee: every
// relationship gets its own, in file order, wherever they lie in the file and in whatever order
// the relationships come.
TEST_F(Szamfejtes, AWholeCompanysRunGivesEachRelationshipItsOwnStandingItems) {
  std::vector<JRtype> allandok;
  for (auto [ssz, jvssz, kod] : {std::tuple{1, 1, "2111"}, {2, 1, "2112"}, {1, 2, "2113"}, {1, 1, "2114"}}) {
    JRtype t = Sor(kod, 6, 9.5, 1);
    t.ssz = ssz;
    t.jvssz = jvssz;
    t.JVMssz = 1;
    allandok.push_back(t);
  }
  kit::WriteRecords(EvFajl("BERTABLA.DTA"), allandok);
  kit::WriteRecords(EvFajl("JOGC2015.DTA"), std::vector<JRtype>{Sor("1101")});
  MunkaForras f = MunkaForrasBetoltes();
  f.bertablak[WFajl("BT012015.DTA")] = {};
  struct Case {
    int32_t ssz, jvssz;
    std::vector<std::string> kodok;
  } cases[] = {{1, 1, {"2111", "2114"}}, {2, 1, {"2112"}}, {1, 2, {"2113"}}, {1, 1, {"2111", "2114"}}, {3, 1, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.ssz) + "/" + std::to_string(c.jvssz));
    k.jogviszony.ssz = k.dolgozo.ssz = c.ssz;
    k.jogviszony.jvssz = c.jvssz;
    k.munka.JVMssz = 1;
    JRmunkaFeltolt(k, f);
    std::vector<std::string> kodok;
    for (const JRtype& t : k.tetelek) kodok.push_back(JobbLevag(t.kod));
    EXPECT_EQ(kodok, c.kodok);
  }
}

TEST_F(Szamfejtes, FundMembershipsGiveFundLines) {
  struct Case {
    const char* nev;
    int32_t jelleg;
    const char* kezd;
    const char* vege;
    double djarsz, djarft;
    bool van;
    int32_t szamol, egyseg;
    double erteke;
  } cases[] = {
      {"voluntary 3 %", 1, "    .  .  ", "    .  .  ", 3, 0, true, 6, 1, 3},
      {"voluntary 3,000 Ft", 1, "    .  .  ", "    .  .  ", 0, 3000, true, 8, 0, 3000},
      {"compulsory", 0, "    .  .  ", "    .  .  ", 3, 0, false, 0, 0, 0},
      {"ended the month before", 1, "2014.01.01", "2015.02.28", 3, 0, false, 0, 0, 0},
      {"ends in the month", 1, "2014.01.01", "2015.03.15", 3, 0, true, 6, 1, 3},
      {"starts in the month", 1, "2015.03.15", "    .  .  ", 3, 0, true, 6, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    MunkaForras f;
    JRtype kat = Sor("2202", 8);
    kat.mibol = 1;
    f.katalogus = {Sor("1101"), kat};
    NYPtype t;
    t.ssz = 1;
    t.jelleg = c.jelleg;
    t.kezd = c.kezd;
    t.vege = c.vege;
    t.djarsz = c.djarsz;
    t.djarft = c.djarft;
    f.nyugdijPenztar[1] = {t};
    f.bertablak[WFajl("BT012015.DTA")] = {};
    JRmunkaFeltolt(k, f);
    ASSERT_EQ(k.tetelek.size(), c.van ? 1u : 0u);
    if (!c.van) continue;
    EXPECT_EQ(k.tetelek[0].kod, "2202    ");
    EXPECT_EQ(k.tetelek[0].szamol, c.szamol);
    EXPECT_EQ(k.tetelek[0].egyseg, c.egyseg);
    EXPECT_EQ(k.tetelek[0].erteke, c.erteke);
    EXPECT_EQ(k.tetelek[0].JVMssz, 1);
  }
}

// The work file offers back only what reached the employee: an advance waiting for the bank its
// cash part alone (8,000 with 3,000 by bank: 5,000; 14,000 all by bank: 0), one paid in cash the
// whole of it, one sent its cash part and what the record says went — never its bank part as it
// stands, which a correction may have moved since; the calculation keeps the sum for its recording
// to hold against.
TEST_F(Szamfejtes, AWeeklyAdvanceIsTakenBackOnlyOncePaid) {
  struct Case {
    const char* nev;
    HetiKuldottek elkuldott;
    double osszeg;
  } cases[] = {{"nothing sent", {}, 0 + 5000 + 5000},
               {"the 14,000 sent", {{{1, 1, 1}, 14000}, {{1, 2, 3}, 3000}, {{2, 1, 3}, 3000}}, 14000 + 5000 + 5000},
               {"both sent", {{{1, 1, 1}, 14000}, {{1, 1, 3}, 3000}}, 14000 + 5000 + 8000},
               // Sent 13,500 and corrected to 14,000 since: 13,500 reached the employee.
               {"sent before a correction up", {{{1, 1, 1}, 13500}}, 13500 + 5000 + 5000},
               // Sent 14,500 and corrected to 14,000 since: 14,500 went, and is taken back whole.
               {"sent before a correction down", {{{1, 1, 1}, 14500}}, 14500 + 5000 + 5000},
               // 3,000 by bank now, 4,000 went: 5,000 cash + 4,000.
               {"a part sent before its correction", {{{1, 1, 3}, 4000}}, 0 + 5000 + 9000},
               // A sending whose amount does not read: sent whole as it stands.
               {"an amount unread", {{{1, 1, 1}, std::nullopt}}, 14000 + 5000 + 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    MunkaForras f;
    f.bertablak[WFajl("BT012015.DTA")] = {};
    f.elolegek = {HetiEloleg{1, 1, "2015.03.06", 14000, 0, 0, 0, 14000, 1},
                  HetiEloleg{1, 1, "2015.03.13", 5000, 0, 0, 0, 0, 2},
                  HetiEloleg{1, 1, "2015.03.20", 8000, 0, 0, 0, 3000, 3}};
    f.elkuldottElolegek = c.elkuldott;
    JRmunkaFeltolt(k, f);
    ASSERT_EQ(k.tetelek.size(), 1u);
    EXPECT_EQ(k.tetelek[0].erteke, c.osszeg);
    EXPECT_EQ(k.nyitottEloleg, c.osszeg);
  }
}

TEST_F(Szamfejtes, WeeklyAdvancesOfTheMonthAreTakenBackOnce) {
  struct Case {
    const char* nev;
    double visszavont;
    bool van;
    double osszeg;
  } cases[] = {{"open", 0, true, 30000 - 5000 - 1000}, {"partly taken back", 4000, true, 20000}, {"fully taken back", 24000, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    MunkaForras f;
    f.bertablak[WFajl("BT012015.DTA")] = {};
    HetiEloleg e{1, 1, "2015.03.06", 30000, 1000, c.visszavont, 5000};
    HetiEloleg masikHo{1, 1, "2015.02.27", 30000, 0, 0, 0};
    f.elolegek = {e, masikHo};
    JRmunkaFeltolt(k, f);
    ASSERT_EQ(k.tetelek.size(), c.van ? 1u : 0u);
    if (!c.van) continue;
    const JRtype& t = k.tetelek[0];
    EXPECT_EQ(t.kod, "900129  ");
    EXPECT_EQ(t.nev.size(), 50u);
    EXPECT_EQ(t.mibol, 1);
    EXPECT_EQ(t.szamol, 8);
    EXPECT_EQ(t.erteke, c.osszeg);
    EXPECT_EQ(t.sz_alap, c.osszeg);
  }
}

TEST_F(Szamfejtes, WageTableByKindAndPaymentKind) {
  struct Case {
    int32_t jvfajt, jelleg, tetel;
    const char* tabla;
  } cases[] = {{0, 0, 0, "BT01"}, {1, 2, 0, "BT11"}, {3, 1, 0, "BT28"}, {9, 4, 0, "BT34"},
               {9, 5, 0, "BT00"}, {0, 0, 1, "BT16"}, {0, 0, 6, "BT33"}, {4, 5, 0, ""}};
  for (const Case& c : cases) {
    k.jogviszony.jvfajt = c.jvfajt;
    k.jogviszony.jelleg = c.jelleg;
    k.bertablaTetel = c.tetel;
    const std::string ut = JRfileNevBeall(k);
    EXPECT_EQ(ut.empty() ? "" : ut.substr(W.size() + 1, 4), c.tabla) << c.jvfajt << "/" << c.jelleg << "/" << c.tetel;
  }
  EXPECT_EQ(kerdes.elhangzott.size(), 1u);  // the START kind without a table is told
}

// --- Line bases ---

TEST_F(Szamfejtes, LineBasesByMethod) {
  k.munka.napiora = 6;
  Tetelek({Sor("1101", 0, 100000), Sor("1201", 0, 74000), Sor("9999", 12)});
  EXPECT_DOUBLE_EQ(JogcimAlapSzamitas(k, 2), 1333.33);  // 8 / 6 x 174,000 / 174

  JRtype szazalek = Sor("9998", 3);
  szazalek.ajogc = "1102";
  szazalek.ajszaz = 50;
  Tetelek({Sor("1101", 0, 100000), szazalek});
  k.tetelek[0].sz_ert = 100000;
  EXPECT_EQ(JogcimAlapSzamitas(k, 1), 0);  // the referenced code is not in the work file
  k.tetelek[1].ajogc = "1101";
  EXPECT_EQ(JogcimAlapSzamitas(k, 1), 50000);

  Tetelek({Sor("9997", 10)});
  k.eredmeny.ledolgoz = 100000;
  EXPECT_EQ(JogcimAlapSzamitas(k, 0), 0);  // no hours in the month

  k.munka.bermod = 1;  // hourly pay: the base wage line's own base
  Tetelek({Sor("1101", 0, 1500), Sor("9999", 13)});
  k.tetelek[0].sz_alap = 1234.567;
  EXPECT_EQ(JogcimAlapSzamitas(k, 1), 1234.57);

  k.munka.napiora = 8;
  Tetelek({Sor("9996", 16), Sor("9995", 17), Sor("9994", 15)});
  kerdes.atlagok = {5000.0};
  EXPECT_EQ(JogcimAlapSzamitas(k, 0), 5000);  // asked once: 31 days of 5,000
  EXPECT_EQ(k.eredmeny.atlagker, 155000);
  EXPECT_EQ(JogcimAlapSzamitas(k, 1), 625);
  EXPECT_EQ(JogcimAlapSzamitas(k, 2), 155000);

  JRtype tappenzbol = Sor("9993", 4);
  tappenzbol.tappbol = true;
  Tetelek({tappenzbol});
  k.eredmeny.TBalap = 1000;
  k.eredmeny.tappenz = 300;
  EXPECT_EQ(JogcimAlapSzamitas(k, 0), 1300);
  Tetelek({tappenzbol, Sor("16011")});  // sick pay on a line of its own is not added again
  EXPECT_EQ(JogcimAlapSzamitas(k, 0), 1000);
}

TEST_F(Szamfejtes, LineBaseQuestionsAndTheirCancel) {
  Tetelek({Sor("8001", 8), Sor("8002", 14)});
  kerdes.ertekek = {std::string("2 500"), std::nullopt};
  EXPECT_EQ(JogcimAlapSzamitas(k, 0), 2500);
  EXPECT_EQ(k.tetelek[0].erteke, 2500);
  EXPECT_EQ(kerdes.elhangzott[0], "Érték bekérés 8001     jogcím|Tétel 8001 számítás alapja|");

  k.eredmeny.brutto = 100000;  // 100,000 / 22 working days
  EXPECT_EQ(JogcimAlapSzamitas(k, 1), 4545.45);
  EXPECT_EQ(kerdes.elhangzott[1], "Érték bekérés|Napi távolléti díj|4545,45");
  EXPECT_DOUBLE_EQ(k.eredmeny.tavoldij, 100000.0 / 22);  // a cancel keeps the unrounded proposal
}

// --- Employer charges ---

TEST_F(Szamfejtes, HealthServiceContributionByDaysInInsurance) {
  struct Case {
    int kieso;
    double osszeg;
  } cases[] = {{5, 6006}, {0, 6930}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kieso);
    k.munkaido = Marcius(c.kieso);
    k.eredmeny.euszolg = 0;
    Tetelek({Munkaltatoi("3121", 8, 6930, 0, 6930)});
    UtanaFizetendok(k, false);
    EXPECT_EQ(k.tetelek[0].sz_ert, c.osszeg);
    EXPECT_EQ(k.eredmeny.euszolg, c.osszeg);
  }
}

// 27 % of the TB base up to the code's ceiling, the line's maximum set to the ceiling's 27 %:
// "4405" 100,000 on any day, so 27,000, of which 80,000 x 27 % = 21,600 is taken; "4407" 100,000 x
// 4 / 8 = 50,000 on 4 hours, 13,500; "4404" two minimum wages, 210,000, 56,700, although the
// wage table's maximum says 27,000.
TEST_F(Szamfejtes, SocialContributionTaxAllowances) {
  struct Case {
    const char* nev;
    const char* kod;
    double hetiora, napiora, tbalap, hmax;
    double osszeg, hmaxUtana;
  } cases[] = {
      {"full-time 4405", "4405", 40, 8, 150000, 27000, 27000, 27000},
      {"part-time 4405 not scaled", "4405", 20, 4, 80000, 27000, 21600, 27000},
      {"part-time 4407 scaled", "4407", 20, 4, 150000, 27000, 13500, 13500},
      {"full-time 4404 above the wage table's maximum", "4404", 40, 8, 300000, 27000, 56700, 56700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    k.munka.hetiora = c.hetiora;
    k.munka.napiora = c.napiora;
    k.eredmeny.TBalap = c.tbalap;
    JRtype t = Munkaltatoi(c.kod, 4, 27, 1, c.hmax);
    t.mibol = 8;
    Tetelek({t});
    UtanaFizetendok(k, false);
    EXPECT_EQ(k.tetelek[0].sz_ert, c.osszeg);
    EXPECT_EQ(k.tetelek[0].hmax, c.hmaxUtana);
  }
}

// "4405" (27 %, 100,000 on any day): an earlier calculation of the month took 16,200 on 60,000,
// so of this one's 150,000 the month's ceiling leaves 40,000, 10,800: the box offers that, keeping
// it takes it, and a larger answer is held to it.
TEST_F(Szamfejtes, AnAllowanceAlreadyTakenInTheMonthOffersWhatTheMonthLeaves) {
  JRtype korabbi = Munkaltatoi("4405", 4, 27, 1, 27000);
  korabbi.ssz = korabbi.jvssz = 1;
  korabbi.hanyadik = 1;
  korabbi.sz_alap = 60000;
  korabbi.sz_ert = 16200;
  kit::WriteRecords<JRtype>(BERDutvonal(3), {korabbi});
  for (const char* valasz : {"", "10800", "20000", "5000"}) {
    SCOPED_TRACE(valasz);
    k.eredmeny.TBalap = 150000;
    Tetelek({Munkaltatoi("4405", 4, 27, 1, 27000)});
    kerdes.ertekek = {std::string(valasz)};
    if (std::string(valasz).empty()) kerdes.ertekek = {std::nullopt};
    UtanaFizetendok(k, false);
    EXPECT_EQ(kerdes.elhangzott.back(), "4405 kedvezményt már vettek igénybe ebben a hónapban|Most érvényesítendő|10800");
    EXPECT_EQ(k.tetelek[0].sz_ert, std::string(valasz) == "5000" ? 5000 : 10800);
  }
}

TEST_F(Szamfejtes, VocationalTrainingContribution) {
  struct Case {
    const char* nev;
    const char* kedvezmeny;
    bool eva;
    double tbalap;
    double alap, szakk;
  } cases[] = {
      {"no allowance", nullptr, false, 200000, 200000, 3000},
      {"researcher allowance", "4410", false, 600000, 100000, 1500},
      {"EVA company answering Yes", nullptr, true, 600000, 210000, 3150},
      {"rounded to 3 decimals, half away from zero", nullptr, false, 100.3, 100.3, 1.505},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    k.config.vanszak = true;
    k.eredmeny.TBalap = c.tbalap;
    Tetelek({});
    if (c.kedvezmeny) Tetelek({Munkaltatoi(c.kedvezmeny, 4, 27, 1, 135000)});
    UtanaFizetendok(k, c.eva);
    EXPECT_EQ(k.eredmeny.SzakkAlapja, c.alap);
    EXPECT_DOUBLE_EQ(k.eredmeny.Szakk, c.szakk);
  }
}

TEST_F(Szamfejtes, SmallBusinessTaxLeavesOnlyHealthCharges) {
  k.config.adomod = 1;
  k.config.vanszak = true;
  k.eredmeny.TBalap = 200000;
  k.munkaido = Marcius(5);
  Tetelek({Munkaltatoi("2121", 4, 27, 1), Munkaltatoi("3121", 8, 6930, 0, 6930), Munkaltatoi("5119", 4, 27, 1)});
  UtanaFizetendok(k, false);
  EXPECT_EQ(k.eredmeny.szocado, 0);
  EXPECT_EQ(k.eredmeny.Szakk, 0);
  EXPECT_EQ(k.eredmeny.euszolg, 6006);
  EXPECT_EQ(k.eredmeny.UtanaEHO, 54000);
}

TEST_F(Szamfejtes, OtherAllowancesAreCheckedAgainstTheTax) {
  JRtype a = Sor("4401"), b = Sor("4402");
  a.mibol = b.mibol = 8;
  a.sz_ert = 30000;
  Tetelek({a, b});
  k.eredmeny.szocado = 20000;
  SzochobolVonandokOsszegyujtese(k);
  EXPECT_EQ(k.eredmeny.EgyebSzochoKedv, 20000);
  ASSERT_EQ(kerdes.elhangzott.size(), 2u);
  EXPECT_EQ(kerdes.elhangzott[0], "A szociális hozzájárulási adó kedvezmények együttesen nem vehetők igénybe! Javítsa a beállítást!");
  // The cut comes off the lines too, the last first, so the payslip shows the figure charged.
  EXPECT_EQ(k.tetelek[0].sz_ert, 20000);
}

// The cards lower the same tax: a START line of 17,000 and a rehabilitation base of 20,000 (5,400)
// leave 27,000 - 22,400 = 4,600 of a 12,500 allowance; a correction's negative tax holds a
// negative allowance the same way.
TEST_F(Szamfejtes, TheMonthsReductionsTogetherNeverExceedItsTax) {
  struct Eset {
    const char* nev;
    double szocado, start, rehabAlap, kedvezmeny, marad;
  } const esetek[] = {
      {"START card", 27000, 17000, 0, 12500, 10000},
      {"START and rehabilitation", 27000, 17000, 20000, 12500, 4600},
      {"the cards take it all", 27000, 30000, 0, 12500, 0},
      {"within the tax", 40500, 17000, 0, 12500, 12500},
      {"a correction", -13500, 0, 0, -15000, -13500},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    JRtype kedv = Sor("4407"), start = Sor("4301");
    kedv.mibol = 8;
    kedv.sz_ert = e.kedvezmeny;
    start.sz_ert = e.start;
    Tetelek({start, kedv});
    k.eredmeny.szocado = e.szocado;
    k.eredmeny.RehabKedvAlap = e.rehabAlap;
    SzochobolVonandokOsszegyujtese(k);
    EXPECT_EQ(k.eredmeny.EgyebSzochoKedv, e.marad);
    EXPECT_EQ(k.tetelek[1].sz_ert, e.marad);
  }
}

// --- Employee contributions ---

TEST_F(Szamfejtes, ContributionsFromGross) {
  struct Case {
    const char* nev;
    JRtype sor;
    double alap;
    bool kiva;
    double osszeg;
    double BJtype::*mezo;
  } cases[] = {
      {"pension 10 %", Levonas("2111", 6, 10, 1), 200000, false, 20000, &BJtype::nyugdd},
      {"health in kind 4 %", Levonas("3111", 6, 4, 1), 200000, false, 8000, &BJtype::egbiztd},
      {"labour market 1.5 % of 300", Levonas("3113", 6, 1.5, 1), 300, false, 5, &BJtype::MEPJD},  // 4.5
      {"half away from zero", Levonas("2111", 6, 10, 1), 25, false, 3, &BJtype::nyugdd},  // 2.5
      {"small-business tax: no 2121", Levonas("2121", 6, 27, 1), 200000, true, 0, &BJtype::szocado},
      {"other deduction", Levonas("8888", 6, 1, 1), 200000, false, 2000, &BJtype::egyeble},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nev);
    BJalapertek(k.eredmeny);
    k.eredmeny.anyugdd = c.alap;
    k.config.adomod = c.kiva ? 1 : 0;
    Tetelek({c.sor});
    BruttobolVonandok(k);
    EXPECT_EQ(k.tetelek[0].sz_ert, c.osszeg);
    EXPECT_EQ(k.eredmeny.*c.mezo, c.osszeg);
  }
  // The rounding with halves to the even neighbour would have given 2 and 4 above.
  EXPECT_EQ(KerekitParosra(2.5), 2);
  EXPECT_EQ(KerekitParosra(4.5), 4);
}

TEST_F(Szamfejtes, MonthlyMinimum) {
  JRtype t = Levonas("8888", 8, 600, 0);
  t.hmin = 1000;
  Tetelek({t});
  BruttobolVonandok(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 1000);
}

TEST_F(Szamfejtes, AnnualMaximumAsksAndNoLetsTheAmountBeTyped) {
  JRtype korabbi = Levonas("8888", 8, 90000, 0);
  korabbi.ssz = korabbi.jvssz = 1;
  korabbi.sz_ert = 90000;
  kit::WriteRecords<JRtype>(BERDutvonal(1), {korabbi});
  JRtype t = Levonas("8888", 8, 20000, 0);
  t.emax = 100000;
  struct Case {
    bool igen;
    double osszeg;
  } cases[] = {{true, 10000}, {false, 15000}};
  for (const Case& c : cases) {
    Tetelek({t});
    kerdes.igenNem = {c.igen};
    kerdes.ertekek = {std::string("15000")};
    kerdes.elhangzott.clear();
    BruttobolVonandok(k);
    EXPECT_EQ(kerdes.elhangzott[0],
              "\"8888    \" Tétel 8888\rÉves maximum (100'000 Ft) elérése miatt módosíthatom az összeget 10'000 Ft-ra?");
    EXPECT_EQ(k.tetelek[0].sz_ert, c.osszeg);
  }
}

TEST_F(Szamfejtes, WithheldHealthContributionStopsAtTheYearlyRoom) {
  BJtype jan;
  BJalapertek(jan);
  jan.ssz = jan.jvssz = 1;
  jan.egbiztd = 300000;
  jan.LevontEHO = 150000;
  kit::WriteRecords<BJtype>(BERJutvonal(1), {jan});
  Tetelek({Levonas("5111", 6, 14, 1)});
  k.eredmeny.anyugdd = 100000;
  BruttobolVonandok(k);
  // Held to 0 by the year's room, the line keeps its rate and base (a later change of the room
  // raises it again) and declares no base.
  EXPECT_EQ(k.tetelek[0].sz_ert, 0);
  EXPECT_EQ(k.tetelek[0].erteke, 14);
  EXPECT_EQ(k.tetelek[0].sz_alap, 100000);
  EXPECT_EQ(k.tetelek[0].ehoJel, JRtype::kEhoSzazalek);
  EXPECT_EQ(k.eredmeny.LevEHOalap, 0);
  EXPECT_FALSE(k.jelolt[0]);

  k.jogviszony.EvesEHO = 160000;  // the relationship's own ceiling counts only the withheld EHO
  Tetelek({Levonas("5111", 6, 14, 1)});
  BruttobolVonandok(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 10000);
  EXPECT_EQ(k.eredmeny.LevontEHO, 10000);
  EXPECT_EQ(k.eredmeny.LevEHOalap, 100000);
}

// --- The whole calculation ---

// The fixture the later steps extend: the company's files on disk, the shipped wage table of the
// relationship's kind, a standing base wage and the month's working time.
// The shipped reference files in the working folder `w`, a standing base wage of `ber` for the one
// relationship, and March's working time `h` on disk and loaded, weekends as rest days, so that
// the worked days are the month's 22 working days.
void AlapberesMarciusLemezen(const std::string& w, SzamfejtesKornyezet& k, double ber, HMIDtype h,
                             const std::string& berKod = "1101") {
  ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", w);
  std::filesystem::copy_file(WFajl("JOGC2015.DTA"), EvFajl("JOGC2015.DTA"));
  JRtype alapber = Brutto(berKod, ber);
  alapber.ssz = alapber.jvssz = alapber.JVMssz = 1;
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), {alapber});
  for (size_t c = 0; c < h.tipus.size(); ++c)
    if (h.nap[c] != 0 && c % 7 >= 5) h.tipus[c] = naptipus::Pihenonap;
  NapTipusSzamlalas(h);
  MunkaidoMentes(3, h);
  ASSERT_TRUE(MunkaidoBetoltes(k));
}

TEST_F(Szamfejtes, OneRelationshipsMonthEndToEnd) {
  ASSERT_NO_FATAL_FAILURE(AlapberesMarciusLemezen(W, k, 200000, Marcius()));

  MunkaForras f = MunkaForrasBetoltes();
  JRmunkaFeltolt(k, f);
  std::vector<std::string> kodok;
  for (const JRtype& t : k.tetelek) kodok.push_back(JobbLevag(t.kod));
  EXPECT_EQ(kodok, (std::vector<std::string>{"1101", "2111", "3111", "3112", "3113", "6101", "2121"}));

  k.eredmeny.modszer = 0;
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.eredmeny.ssz, 1);
  EXPECT_EQ(k.eredmeny.JVMssz, 1);
  EXPECT_TRUE(kerdes.elhangzott.empty());
  const auto munka = kit::ReadRecords<JRtype>(SajatPeldanyFajl("JRMUNKA.DTA"));
  ASSERT_EQ(munka.size(), k.tetelek.size());
  EXPECT_EQ(munka[1].sz_alap, k.tetelek[1].sz_alap);
  // The whole month worked: the base wage is the gross, and the contributions are taken from it.
  EXPECT_EQ(k.tetelek[0].sz_ert, 200000);
  EXPECT_EQ(k.eredmeny.brutto, 200000);
  EXPECT_EQ(k.eredmeny.rendszeres, 200000);
  // The 2015 rates of the shipped table: 10 % pension, 4 + 3 % health, 1.5 % labour market,
  // 16 % income tax, 27 % social contribution tax.
  EXPECT_EQ(k.eredmeny.nyugdd, 20000);
  EXPECT_EQ(k.eredmeny.egbiztd, 14000);
  EXPECT_EQ(k.eredmeny.MEPJD, 3000);
  EXPECT_EQ(k.eredmeny.szjam, 32000);
  EXPECT_EQ(k.eredmeny.szocado, 54000);
  EXPECT_EQ(NettoKifizetendo(k.eredmeny), 131000);
}

// A leaver's unused leave paid out by the shipped item: the days asked as its multiplier, each at
// the daily absence fee. March, all 22 working days worked on 176,000 at a 100 % absence fee: the
// month's hours are 22 x 8 = 176, so the fee is 176,000 / 176 x 8 = 8,000 a day, and 5 days pay
// 40,000. The pay-out is wage like the leave it stands for: the gross is 216,000 and every charge
// is taken from it, 10 % pension 21,600, 4 + 3 % health 15,120, 1.5 % labour market 3,240, 16 %
// income tax 34,560, so 216,000 - 74,520 = 141,480 is payable; 27 % social contribution tax 58,320.
TEST_F(Szamfejtes, UnusedLeaveIsPaidOutAtTheDailyAbsenceFeeAndChargedAsWage) {
  ASSERT_NO_FATAL_FAILURE(AlapberesMarciusLemezen(W, k, 176000, Marcius()));
  std::optional<JRtype> megvaltas;
  for (const JRtype& t : kit::ReadRecords<JRtype>(EvFajl("JOGC2015.DTA")))
    if (JobbLevag(t.kod) == "1152") megvaltas = t;
  ASSERT_TRUE(megvaltas);
  EXPECT_TRUE(megvaltas->szkeres);  // the days are asked at each calculation
  megvaltas->ssz = megvaltas->jvssz = megvaltas->JVMssz = 1;
  auto allando = kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"));
  allando.push_back(*megvaltas);
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), allando);
  kerdes.szorzok = {5.0};

  MunkaForras f = MunkaForrasBetoltes();
  JRmunkaFeltolt(k, f);
  k.eredmeny.modszer = 0;
  SzamfejtesFuttatas(k);
  EXPECT_TRUE(kerdes.szorzok.empty());
  double kifizetett = -1;
  for (const JRtype& t : k.tetelek)
    if (JobbLevag(t.kod) == "1152") kifizetett = t.sz_ert;
  EXPECT_EQ(k.eredmeny.tavoldij, 8000);
  EXPECT_EQ(kifizetett, 40000);
  EXPECT_EQ(k.eredmeny.brutto, 216000);
  EXPECT_EQ(k.eredmeny.nyugdd, 21600);
  EXPECT_EQ(k.eredmeny.egbiztd, 15120);
  EXPECT_EQ(k.eredmeny.MEPJD, 3240);
  EXPECT_EQ(k.eredmeny.szjam, 34560);
  EXPECT_EQ(k.eredmeny.szocado, 58320);
  EXPECT_EQ(NettoKifizetendo(k.eredmeny), 141480);
}

// Paid 220,000 on 1181, with the shipped table's standing 1101 line beside it and sick leave on
// Tuesday and Wednesday the 10th and 11th of March: nothing is asked but the absence fee, and the
// sick-leave pay is paid once, 220,000 / 22 x 20 + 2 x 10,000 x 70 % = 214,000. The charges are
// those of 214,000: 10 % pension 21,400, 4 + 3 % health 14,980, 1.5 % labour market 3,210, 16 %
// income tax 34,240, so the payable amount is 214,000 - 73,830 = 140,170.
TEST_F(Szamfejtes, APaidOn1181MonthWithSickLeavePaysItOnce) {
  HMIDtype h = Marcius();
  for (int nap : {10, 11}) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::BetegSzabadsag;
  ASSERT_NO_FATAL_FAILURE(AlapberesMarciusLemezen(W, k, 220000, h, "1181"));
  k.dolgozo.betegszaz = 70;
  kerdes.tavolletiDijak = {std::optional<double>(10000)};
  kerdes.ertekek = {std::string("105000")};  // what a minimum-wage offer would be answered
  MunkaForras f = MunkaForrasBetoltes();
  JRmunkaFeltolt(k, f);
  k.eredmeny.modszer = 0;
  SzamfejtesFuttatas(k);
  EXPECT_TRUE(kerdes.elhangzott.empty()) << kerdes.elhangzott.front();
  double sor1101 = -1, sor1181 = -1;
  for (const JRtype& t : k.tetelek) {
    if (JobbLevag(t.kod) == "1101") sor1101 = t.sz_ert;
    if (JobbLevag(t.kod) == "1181") sor1181 = t.sz_ert;
  }
  EXPECT_EQ(sor1101, 0);
  EXPECT_EQ(sor1181, 214000);
  EXPECT_EQ(k.eredmeny.betegsz, 14000);
  EXPECT_EQ(k.eredmeny.ledolgoz, 200000);
  EXPECT_EQ(k.eredmeny.brutto, 214000);
  EXPECT_EQ(k.eredmeny.nyugdd, 21400);
  EXPECT_EQ(k.eredmeny.egbiztd, 14980);
  EXPECT_EQ(k.eredmeny.MEPJD, 3210);
  EXPECT_EQ(k.eredmeny.szjam, 34240);
  EXPECT_EQ(NettoKifizetendo(k.eredmeny), 140170);
}

// Every kind without a table of its own is calculated on the fallback table BT00 of the working
// folder. Without it, or with it empty, the calculation stops naming the file and builds no line:
// on its standing items alone the relationship would be paid its gross untaxed.
TEST_F(Szamfejtes, AMissingOrEmptyWageTableStopsTheCalculationNamingIt) {
  ASSERT_NO_FATAL_FAILURE(AlapberesMarciusLemezen(W, k, 300000, Marcius()));
  const std::string bt00 = W + "/BT002015.DTA";
  const auto szallitott = kit::ReadBytes(bt00);
  enum Allapot { Van, Hianyzik, Ures };
  struct Case {
    const char* name;
    int32_t jvfajt, jelleg;
    Allapot bt00;
  } cases[] = {{"0/8 with the table", 0, 8, Van},   {"0/8 without it", 0, 8, Hianyzik},
               {"0/49 without it", 0, 49, Hianyzik}, {"9/1 without it", 9, 1, Hianyzik},
               {"9/1 with it empty", 9, 1, Ures}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::headless::Reset();
    std::filesystem::remove(bt00);
    if (c.bt00 == Van) kit::WriteBytes(bt00, szallitott);
    if (c.bt00 == Ures) kit::WriteBytes(bt00, {});
    k.jogviszony.jvfajt = c.jvfajt;
    k.jogviszony.jelleg = c.jelleg;
    MunkaForras f = MunkaForrasBetoltes();
    if (c.bt00 != Van) {
      EXPECT_THROW(JRmunkaFeltolt(k, f), OperationCancelled);
      EXPECT_TRUE(k.tetelek.empty());
      EXPECT_TRUE(ui::headless::WasShownContaining("A(z) \"" + bt00 + "\" fájl hiányzik vagy üres"));
      // A table shipped with the program: the message says where it comes back from.
      EXPECT_TRUE(ui::headless::WasShownContaining("\"Adattáblák frissítése\" menüpont"));
      continue;
    }
    JRmunkaFeltolt(k, f);
    SzamfejtesFuttatas(k);
    EXPECT_EQ(k.eredmeny.brutto, 300000);
    EXPECT_EQ(k.eredmeny.nyugdd, 30000);
    EXPECT_EQ(k.eredmeny.szjam, 48000);
    EXPECT_EQ(NettoKifizetendo(k.eredmeny), 196500);
  }
}

// The company's wage-item catalogue gives a fund member his fund lines: without it, or with it
// empty, loading the month's sources stops naming it rather than leave the fund out of the pay.
TEST_F(Szamfejtes, AMissingOrEmptyCatalogueStopsLoadingNamingIt) {
  ASSERT_NO_FATAL_FAILURE(AlapberesMarciusLemezen(W, k, 300000, Marcius()));
  const std::string katalogus = Utvonal(kJOGCfajl);
  EXPECT_NO_THROW(MunkaForrasBetoltes());
  for (const bool ures : {false, true}) {
    SCOPED_TRACE(ures ? "empty" : "missing");
    ui::headless::Reset();
    std::filesystem::remove(katalogus);
    if (ures) kit::WriteBytes(katalogus, {});
    EXPECT_THROW(MunkaForrasBetoltes(), OperationCancelled);
    EXPECT_TRUE(ui::headless::WasShownContaining("A(z) \"" + katalogus + "\" fájl hiányzik vagy üres"));
  }
}

TEST_F(Szamfejtes, DriverWarnsAboutTheAbsenceFeePercentageAndGoesOn) {
  struct Case {
    double tavdij;
    bool figyelmeztet;
  } cases[] = {{50, false}, {150, false}, {49.99, true}, {150.01, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tavdij);
    k.jogviszony.tavdij = c.tavdij;
    kerdes.elhangzott.clear();
    Tetelek({Munkaltatoi("3121", 8, 6930, 0, 6930)});
    SzamfejtesFuttatas(k);
    EXPECT_EQ(kerdes.elhangzott.size(), c.figyelmeztet ? 1u : 0u);
    EXPECT_EQ(k.eredmeny.euszolg, 6930);
  }
}

TEST_F(Szamfejtes, DriverAsksTheEvaCompanyAndKeepsTheKindOfCalculation) {
  k.adoszam = "12345678-3-13";
  k.config.vanszak = true;
  k.eredmeny.modszer = 1;
  k.eredmeny.brutto = 500000;  // the driver starts the result afresh
  kerdes.igenNem = {true};
  Tetelek({});
  SzamfejtesFuttatas(k);
  ASSERT_EQ(kerdes.elhangzott.size(), 1u);
  EXPECT_EQ(kerdes.elhangzott[0], "EVÁ-s szakképzésivel számolhatok?");
  EXPECT_EQ(k.eredmeny.modszer, 1);
  EXPECT_EQ(k.eredmeny.brutto, 0);
  EXPECT_EQ(k.eredmeny.SzakkAlapja, 210000);
  EXPECT_EQ(k.eredmeny.Szakk, 3150);

  k.jogviszony.SzakkTilt = true;  // no question where no contribution is due
  kerdes.elhangzott.clear();
  SzamfejtesFuttatas(k);
  EXPECT_TRUE(kerdes.elhangzott.empty());
  EXPECT_EQ(k.eredmeny.Szakk, 0);
}

// A START kind without a table of its own gets its standing items only, never the lines of
// whatever table an earlier choice left behind.
TEST_F(Szamfejtes, AKindWithoutATableTakesNoStaleTable) {
  MunkaForras f;
  f.bertablak[WFajl("BT012015.DTA")] = {Sor("2111", 6, 10, 1)};
  JRmunkaFeltolt(k, f);  // the relationship's own table first
  ASSERT_EQ(k.tetelek.size(), 1u);
  k.jogviszony.jvfajt = 4;
  k.jogviszony.jelleg = 5;
  JRtype allando = Sor("1101", 0, 150000);
  allando.ssz = allando.jvssz = allando.JVMssz = 1;
  f.allando[{1, 1, 1}] = {allando};
  // Building leaves the work file to whoever shows or values the lines: it still holds the last
  // calculation's lines, whole.
  kit::WriteRecords(SajatPeldanyFajl("JRMUNKA.DTA"), std::vector<JRtype>(3, Sor("9999", 8, 1)));
  JRmunkaFeltolt(k, f);
  ASSERT_EQ(k.tetelek.size(), 1u);
  EXPECT_EQ(k.tetelek[0].kod, "1101    ");
  EXPECT_EQ(kerdes.elhangzott.size(), 1u);
}

// --- Gross income ---

// Every day of the fixture's March is worked; with as many working days the prorated amount of a
// line is its value.
class BruttoJovedelem : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    k.munkaido.munkanap = 31;
  }
};

TEST_F(BruttoJovedelem, SickLinesAreRoundedToFivesWithTheMessageEveryTime) {
  const struct {
    double be, ki;
  } esetek[] = {{12341, 12345}, {12346, 12350}, {12345, 12345}, {12340, 12340}};
  for (const auto& e : esetek) {
    kerdes.elhangzott.clear();
    k.eredmeny.csaltam = 0;  // the driver's reset, not this step's
    Tetelek({Brutto("16011", e.be)});
    BruttoJovedelemSzamitas(k);
    EXPECT_EQ(k.tetelek[0].sz_ert, e.ki) << e.be;
    EXPECT_EQ(k.eredmeny.csaltam, e.ki) << e.be;
    EXPECT_TRUE(Elhangzott(kerdes, "A kerekítés előírásai miatt (" + SzamTagol(0, '\'', e.be) +
                                       " Ft) kerekítettem az összeget (" + SzamTagol(0, '\'', e.ki) + " Ft-ra)!"))
        << e.be;
  }
}

TEST_F(BruttoJovedelem, RegularAndNonRegularIncomeAndAmountsAlreadyThere) {
  JRtype kesz = Brutto("1301", 0, 1);
  kesz.sz_ert = 7777;  // typed earlier: kept, and not summed again
  Tetelek({Brutto("1101", 200000), Brutto("1301", 50000, 1), Brutto("1302", 30000, 1), kesz});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.eredmeny.rendszeres, 200000);
  EXPECT_EQ(k.eredmeny.nem_rendsz, 80000);
  EXPECT_EQ(k.eredmeny.brutto, 280000);
  EXPECT_EQ(k.eredmeny.adoalap, 280000);
  EXPECT_EQ(k.eredmeny.TBalap, 280000);
  EXPECT_EQ(k.tetelek[3].sz_ert, 7777);
}

TEST_F(BruttoJovedelem, CostsAreHeldToHalfTheAmount) {
  JRtype sok = Brutto("1253", 100000);
  sok.ktsg_sz = 60;
  JRtype nulla = Brutto("1251", 100000);
  Tetelek({sok, nulla});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.tetelek[0].ktsg_ft, 50000);
  EXPECT_EQ(k.tetelek[1].ktsg_ft, 0);
  EXPECT_EQ(kerdes.elhangzott, (std::vector<std::string>{
                                   "50%-nál több költség nem számolható el a jogcímre! Kérem állítsa be a bértáblában is!"}));
  EXPECT_EQ(k.eredmeny.ktsg_ft, 50000);
  EXPECT_EQ(k.eredmeny.adoalap, 150000);
  EXPECT_EQ(k.eredmeny.rendszeres, 150000);
}

TEST_F(BruttoJovedelem, AWholeMonthOnLeaveAnsweredYesPaysTheBaseWageAsLeave) {
  for (size_t c = 0; c < k.munkaido.tipus.size(); ++c)
    if (k.munkaido.nap[c] != 0) k.munkaido.tipus[c] = naptipus::FizSzabadsag;
  NapTipusSzamlalas(k.munkaido);
  k.munkaido.munkanap = 22;
  kerdes.igenNem = {true};
  kerdes.tavolletiDijak = {std::optional<double>(1)};
  Tetelek({Brutto("1101", 220000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.eredmeny.tavoldij, 10000);
  EXPECT_EQ(kerdes.tavolletiDijak.size(), 1u);  // the absence-fee window was not shown
  EXPECT_EQ(k.eredmeny.ledolgoz, 0);
  EXPECT_EQ(k.tetelek[0].sz_ert, 31 * 8 * 10000 / 8);
}

TEST_F(BruttoJovedelem, MonthlyWageWithSickLeaveTakesTheFeeFromTheWindow) {
  for (int nap = 1; nap <= 11; ++nap)
    k.munkaido.tipus[static_cast<size_t>(NapCellaIndex(k.munkaido, nap))] =
        nap <= 9 ? naptipus::Pihenonap : naptipus::BetegSzabadsag;
  NapTipusSzamlalas(k.munkaido);
  k.munkaido.munkanap = 22;
  k.dolgozo.betegszaz = 70;
  kerdes.tavolletiDijak = {std::optional<double>(10000)};
  Tetelek({Brutto("1101", 220000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.eredmeny.tavoldij, 10000);
  EXPECT_EQ(k.eredmeny.betegsz, 14000);
  EXPECT_EQ(k.eredmeny.ledolgoz, 200000);
  EXPECT_EQ(k.tetelek[0].sz_ert, 214000);
  EXPECT_EQ(k.eredmeny.brutto, 214000);
}

// Paid on 1181, the kind's table still brings its standing 1101 line with no amount. That line is
// no wage: no value box, no minimum wage offered on it (the floor is held against the 220,000
// paid), and two days of sick leave paid once: 220,000 / 22 x 20 + 2 x 10,000 x 70 % = 214,000.
TEST_F(BruttoJovedelem, AnEmptyWageLineBesideThePaidOneIsNoWage) {
  const struct Case {
    const char* name;
    bool beteg, alapberElol;
    double ber, ledolgoz, betegsz, brutto;
  } esetek[] = {
      {"sick leave, base line first", true, true, 220000, 200000, 14000, 214000},
      {"sick leave, base line last", true, false, 220000, 200000, 14000, 214000},
      {"whole month worked", false, true, 220000, 220000, 0, 220000},
  };
  for (const Case& c : esetek) {
    SCOPED_TRACE(c.name);
    k.munkaido = Marcius();
    if (c.beteg) {
      for (int nap = 1; nap <= 11; ++nap)
        k.munkaido.tipus[static_cast<size_t>(NapCellaIndex(k.munkaido, nap))] =
            nap <= 9 ? naptipus::Pihenonap : naptipus::BetegSzabadsag;
      NapTipusSzamlalas(k.munkaido);
      k.munkaido.munkanap = 22;
    } else {
      k.munkaido.munkanap = 31;
    }
    k.dolgozo.betegszaz = 70;
    k.eredmeny = BJtype{};
    kerdes = SzkriptesKerdes{};
    kerdes.tavolletiDijak = {std::optional<double>(10000)};
    kerdes.igenNem = {true};  // an answer the minimum-wage offer would take
    const JRtype ures = Brutto("1101", 0), fizetett = Brutto("1181", c.ber);
    Tetelek(c.alapberElol ? std::vector<JRtype>{ures, fizetett} : std::vector<JRtype>{fizetett, ures});
    BruttoJovedelemSzamitas(k);
    EXPECT_FALSE(Elhangzott(kerdes, "Bruttó alap bekérés"));
    EXPECT_FALSE(Elhangzott(kerdes, "minimálbért"));
    EXPECT_FALSE(Elhangzott(kerdes, "Érték bekérés"));
    EXPECT_EQ(kerdes.igenNem.size(), 1u);
    const JRtype& u = k.tetelek[c.alapberElol ? 0 : 1];
    const JRtype& f = k.tetelek[c.alapberElol ? 1 : 0];
    EXPECT_EQ(u.sz_ert, 0);
    EXPECT_EQ(u.jovkieg, 0);
    EXPECT_EQ(f.sz_ert, c.brutto);
    EXPECT_EQ(k.eredmeny.betegsz, c.betegsz);
    EXPECT_EQ(k.eredmeny.ledolgoz, c.ledolgoz);
    EXPECT_EQ(k.eredmeny.brutto, c.brutto);
    EXPECT_EQ(k.eredmeny.TBalap, c.brutto);
  }
}

// Below the floor on 1181, the minimum wage is offered on the wage that is paid: March worked
// whole, 105,000 / 31 x 8 / 8 x 31 = 105,000 over 90,000. A relationship whose only wage line is
// empty is asked for its wage, and the floor offered on that line, as before.
TEST_F(BruttoJovedelem, TheMinimumWageIsHeldAgainstTheWagePaid) {
  kerdes.igenNem = {true};
  Tetelek({Brutto("1101", 0), Brutto("1181", 90000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_FALSE(Elhangzott(kerdes, "Bruttó alap bekérés"));
  EXPECT_EQ(kerdes.elhangzott, (std::vector<std::string>{
                                   "Mivel a bér nem éri el a minimálbért/gar.bérminimumot, megemeljem "
                                   "erre az összegre?\n105'000 Ft"}));
  EXPECT_EQ(k.tetelek[0].sz_ert, 0);
  EXPECT_EQ(k.tetelek[1].sz_ert, 105000);
  EXPECT_EQ(k.tetelek[1].jovkieg, 15000);
  EXPECT_EQ(k.eredmeny.brutto, 105000);

  // Paid on 1181 alone, with no base-wage line, nothing is offered.
  kerdes = SzkriptesKerdes{};
  k.eredmeny = BJtype{};
  Tetelek({Brutto("1181", 90000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_TRUE(kerdes.elhangzott.empty());
  EXPECT_EQ(k.eredmeny.brutto, 90000);

  // A wage typed on 1181 is a wage as well: the empty 1101 beside it asks nothing.
  kerdes = SzkriptesKerdes{};
  k.eredmeny = BJtype{};
  JRtype gepelt1181 = Brutto("1181", 0);
  gepelt1181.sz_ert = 220000;
  Tetelek({Brutto("1101", 0), gepelt1181});
  BruttoJovedelemSzamitas(k);
  EXPECT_TRUE(kerdes.elhangzott.empty());
  EXPECT_EQ(k.tetelek[0].sz_ert, 0);

  // A base wage typed on 1101 is a wage: the line is not empty and 1181 is not held to the floor.
  kerdes = SzkriptesKerdes{};
  k.eredmeny = BJtype{};
  JRtype gepelt = Brutto("1101", 0);
  gepelt.sz_ert = 150000;
  Tetelek({gepelt, Brutto("1181", 90000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_TRUE(kerdes.elhangzott.empty());
  EXPECT_EQ(k.eredmeny.brutto, 90000);

  // Asked as before when the base-wage line is the only wage line of the calculation, or the
  // one beside it is left out of this one.
  for (const bool melletteKihagyva : {false, true}) {
    SCOPED_TRACE(melletteKihagyva ? "1181 not ticked" : "1101 alone");
    kerdes = SzkriptesKerdes{};
    k.eredmeny = BJtype{};
    kerdes.ertekek = {std::string("80000")};
    kerdes.igenNem = {true};
    if (melletteKihagyva) {
      Tetelek({Brutto("1101", 0), Brutto("1181", 220000)});
      k.jelolt[1] = false;
    } else {
      Tetelek({Brutto("1101", 0)});
    }
    BruttoJovedelemSzamitas(k);
    ASSERT_EQ(kerdes.elhangzott.size(), 2u);
    EXPECT_EQ(kerdes.elhangzott[0], "Bruttó alap bekérés|1101 jogcím, Tétel 1101|");
    EXPECT_TRUE(Elhangzott(kerdes, "megemeljem erre az összegre?\n105'000 Ft"));
    EXPECT_EQ(k.tetelek[0].sz_ert, 105000);
    EXPECT_EQ(k.tetelek[0].jovkieg, 25000);
    EXPECT_EQ(k.eredmeny.brutto, 105000);
  }
}

// A wage paid on several lines is one wage: the floor (March worked whole: 105,000 / 31 x 8 / 8 x 31
// = 105,000) is held against their sum and offered once, on the last line, raised by what the sum
// lacks. A paid base wage is held to the floor by itself, whatever else is paid beside it. A pay
// below nothing corrects one already paid and is offered nothing.
TEST_F(BruttoJovedelem, TheMinimumWageIsOfferedOnceForTheWholeWage) {
  const struct Case {
    const char* name;
    std::vector<JRtype> sorok;
    const char* ajanlat;  // the amount offered, or nullptr for no offer
    size_t emelt;         // the line raised
    double emeltErt, jovkieg, brutto;
    bool korrekcio = false;  // only the floor's question is looked for
  } esetek[] = {
      {"above the floor together", {Brutto("1101", 0), Brutto("1181", 60000), Brutto("1201", 60000)}, nullptr, 0, 0,
       0, 120000},
      {"at the floor together", {Brutto("1101", 0), Brutto("1181", 45000), Brutto("1201", 60000)}, nullptr, 0, 0, 0,
       105000},
      {"below, raised on the last line", {Brutto("1101", 0), Brutto("1181", 40000), Brutto("1201", 50000)}, "65'000", 2,
       65000, 15000, 105000},
      {"below, other order", {Brutto("1201", 50000), Brutto("1181", 40000), Brutto("1101", 0)}, "55'000", 1, 55000,
       15000, 105000},
      {"paid base wage alone below", {Brutto("1101", 90000), Brutto("1201", 60000)}, "105'000", 0, 105000, 15000,
       165000},
      // A correction of -50,000 is never offered the floor: raised to it, the month's wage would be
      // paid again (105,000 where -50,000 was meant). A monthly wage below nothing is prorated to
      // no pay (0), and the clerk is asked its amount as for any line left at 0.
      {"a correction of the monthly wage", {Brutto("1101", -50000)}, nullptr, 0, 0, 0, 0, true},
      {"a correction over two lines", {Brutto("1201", -20000), Brutto("1101", -30000)}, nullptr, 0, 0, 0, 0, true},
  };
  for (const Case& c : esetek) {
    SCOPED_TRACE(c.name);
    kerdes = SzkriptesKerdes{};
    k.eredmeny = BJtype{};
    if (c.ajanlat) kerdes.igenNem = {true};
    Tetelek(c.sorok);
    BruttoJovedelemSzamitas(k);
    if (c.ajanlat) {
      EXPECT_EQ(kerdes.elhangzott, (std::vector<std::string>{
                                       std::string("Mivel a bér nem éri el a minimálbért/gar."
                                                   "bérminimumot, megemeljem erre az összegre?\n") +
                                       c.ajanlat + " Ft"}));
      EXPECT_EQ(k.tetelek[c.emelt].sz_ert, c.emeltErt);
    } else if (c.korrekcio) {
      EXPECT_FALSE(Elhangzott(kerdes, "megemeljem erre az összegre?"));
    } else {
      EXPECT_TRUE(kerdes.elhangzott.empty());
    }
    for (size_t i = 0; i < k.tetelek.size(); ++i) EXPECT_EQ(k.tetelek[i].jovkieg, c.ajanlat && i == c.emelt ? c.jovkieg : 0);
    EXPECT_EQ(k.eredmeny.brutto, c.brutto);
  }
}

TEST_F(BruttoJovedelem, TheDailyAbsenceFeeIsAskedOncePerRun) {
  JRtype szazalek = Sor("1401", 14, 50, 1);
  szazalek.noveli = true;
  JRtype forint = Sor("1402", 14, 3000);
  forint.noveli = true;
  Tetelek({szazalek, forint});
  kerdes.tavolletiDijak = {std::optional<double>(12345.5), std::optional<double>(1)};
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(kerdes.tavolletiDijak.size(), 1u);
  EXPECT_EQ(k.tetelek[0].sz_alap, 12345.5);
  EXPECT_EQ(k.tetelek[0].sz_ert, 6172.75);
  EXPECT_EQ(k.tetelek[1].sz_ert, 3000);
  EXPECT_EQ(k.eredmeny.brutto, 6173 + 3000);
}

TEST_F(BruttoJovedelem, MinimumWageFloorAndPublicWorks) {
  Tetelek({Brutto("1101", 90000)});
  kerdes.igenNem = {true};
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 105000);
  EXPECT_EQ(k.tetelek[0].jovkieg, 15000);

  // Public works: the floor is 1, so a low base wage is not raised.
  kerdes.elhangzott.clear();
  k.jogviszony.jelleg = 54;
  Tetelek({Brutto("1101", 90000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_FALSE(Elhangzott(kerdes, "minimálbért"));
  EXPECT_EQ(k.tetelek[0].jovkieg, 0);
}

// The raise to the minimum wage is the clerk's choice: the question's default is "Nem", so a key
// pressed in passing keeps the wage typed. 90,000 below the floor of 105,000 (March worked whole):
// unanswered (Enter) or "Nem" the line stays 90,000 with no supplement; "Igen" raises it by 15,000.
// On the desktop the box is asked with "Nem" as its default button.
TEST_F(BruttoJovedelem, TheMinimumWageIsRaisedOnlyWhenTheClerkSaysYes) {
  const struct Case {
    const char* name;
    std::deque<bool> valasz;
    double ert, jovkieg;
  } esetek[] = {
      {"Enter", {}, 90000, 0},
      {"Nem", {false}, 90000, 0},
      {"Igen", {true}, 105000, 15000},
  };
  const std::string kerdesSzoveg =
      "Mivel a bér nem éri el a minimálbért/gar.bérminimumot, megemeljem erre az összegre?\n105'000 Ft";
  for (const Case& c : esetek) {
    SCOPED_TRACE(c.name);
    kerdes = SzkriptesKerdes{};
    kerdes.igenNem = c.valasz;
    k.eredmeny = BJtype{};
    Tetelek({Brutto("1101", 90000)});
    BruttoJovedelemSzamitas(k);
    EXPECT_EQ(kerdes.alapNem, std::vector<std::string>{kerdesSzoveg});
    EXPECT_EQ(k.tetelek[0].sz_ert, c.ert);
    EXPECT_EQ(k.tetelek[0].jovkieg, c.jovkieg);
    EXPECT_EQ(k.eredmeny.brutto, c.ert);
  }

  ui::headless::Reset();
  AblakosKerdes ablak;
  k.kerdes = &ablak;
  k.eredmeny = BJtype{};
  Tetelek({Brutto("1101", 90000)});
  BruttoJovedelemSzamitas(k);
  k.kerdes = &kerdes;
  ASSERT_EQ(ui::headless::Log().size(), 1u);
  const ui::headless::Shown& s = ui::headless::Log()[0];
  EXPECT_EQ(s.kind, ui::headless::Shown::Kind::Question);
  EXPECT_EQ(s.text, kerdesSzoveg);
  EXPECT_TRUE(s.defaultNo);
  EXPECT_EQ(k.tetelek[0].sz_ert, 90000);
  EXPECT_EQ(k.tetelek[0].jovkieg, 0);
}

TEST_F(BruttoJovedelem, APartnerWithoutIncomeAnsweringNoGetsTheFloorsWithoutQuestions) {
  k.jogviszony.jelleg = 1;
  Tetelek({});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(kerdes.elhangzott.size(), 1u);
  EXPECT_EQ(k.eredmeny.anyugdd, 105000);
  EXPECT_EQ(k.eredmeny.aegbiztd, 157500);
  EXPECT_EQ(k.eredmeny.TBalap, 118125);
}

TEST_F(BruttoJovedelem, AMonthWithoutWorkingDaysTellsAndMakesNoInfiniteAmount) {
  k.munkaido.munkanap = 0;
  Tetelek({Brutto("1101", 200000), Brutto("1301", 50000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_TRUE(Elhangzott(kerdes, "1101 jogcím: a hónap munkanapjainak száma nulla"));
  for (const JRtype& t : k.tetelek) EXPECT_TRUE(std::isfinite(t.sz_ert));
  EXPECT_EQ(k.tetelek[0].sz_ert, 200000);
  EXPECT_TRUE(std::isfinite(k.eredmeny.brutto));

  // Days given in the working-days dialog prorate the line and say nothing.
  kerdes.elhangzott.clear();
  kerdes.munkanapok = {std::make_pair(22, 11)};
  Tetelek({Brutto("1301", 200000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 100000);
  EXPECT_EQ(k.munkaido.munkanap, 22);
  EXPECT_FALSE(Elhangzott(kerdes, "munkanapjainak"));
}

TEST_F(BruttoJovedelem, ZeroDivisorsOfTheFrameStopTheLineWithTheirName) {
  const struct {
    uint8_t mkoszto;
    int32_t mkeret, mkido;
    double napiora;
    int32_t munkanap;
    const char* uzenet;
  } esetek[] = {
      {0, 0, 1, 8, 31, "1101 jogcím: a munkaidőkeret havi óraszáma nulla"},
      {0, 0, 0, 0, 31, "1101 jogcím: a munkaidőkeret óraszáma nulla"},
      {1, 160, 1, 0, 0, "1101 jogcím: a havi óraszám nulla"},
  };
  for (const auto& e : esetek) {
    kerdes.elhangzott.clear();
    k.eredmeny = BJtype{};
    k.munka.bermod = 3;
    k.config.MKoszto = e.mkoszto;
    k.munka.mkeret = e.mkeret;
    k.munka.mkido = e.mkido;
    k.munka.napiora = e.napiora;
    k.munkaido.munkanap = e.munkanap;
    Tetelek({Brutto("1101", 200000)});
    BruttoJovedelemSzamitas(k);
    EXPECT_TRUE(Elhangzott(kerdes, e.uzenet)) << e.uzenet;
    EXPECT_EQ(k.tetelek[0].sz_ert, 0) << e.uzenet;
    EXPECT_EQ(k.eredmeny.brutto, 0) << e.uzenet;
  }
}

TEST_F(BruttoJovedelem, PerformancePayTakesThePercentageIntoTheWorkedDays) {
  k.munka.bermod = 2;
  k.munkaido.munkanap = 0;
  kerdes.szorzok = {120.0};
  Tetelek({Brutto("1301", 100000)});
  BruttoJovedelemSzamitas(k);
  EXPECT_EQ(k.tetelek[0].sz_ert, 120000);
  EXPECT_EQ(k.munkaido.munkanap, 1);
  EXPECT_EQ(k.munkaido.telj[static_cast<size_t>(NapCellaIndex(k.munkaido, 2))], 120);
}

// Overtime and stand-by lines of the shipped catalogue are paid on the statutory hourly wage, the
// monthly wage over 174 hours, whatever the month's own hours: 10 hours at 150 % of 200,000 is
// 200,000 / 174 x 1.5 x 10 = 17,241.38 -> 17,241 in a 22-day March as in a 20-day February
// (the month's own hours would give 17,045 and 18,750).
TEST_F(Szamfejtes, ShippedOvertimeLinesUseThe174HourDivisor) {
  ReferenciaFajlokIrasa(std::string(SALVIX_SOURCE_DIR) + "/data", W);
  std::map<std::string, JRtype> katalogus;
  for (const JRtype& t : kit::ReadRecords<JRtype>(WFajl("JOGC2015.DTA"))) katalogus[JobbLevag(t.kod)] = t;
  for (const char* kod : {"11041", "11042", "11043", "11045", "11046", "11049"}) {
    ASSERT_TRUE(katalogus.count(kod)) << kod;
    EXPECT_EQ(katalogus[kod].szamol, 12) << kod;
  }
  for (int32_t munkanap : {22, 20}) {
    SCOPED_TRACE(munkanap);
    k.eredmeny = BJtype{};
    k.munkaido.munkanap = munkanap;
    Tetelek({Brutto("1101", 200000), katalogus["11041"]});
    kerdes.szorzok = {10.0};
    BruttoJovedelemSzamitas(k);
    EXPECT_EQ(Kerekit(0, k.tetelek[1].sz_ert), 17241);
  }
}

// --- Employer-paid sick pay ---

// April: 30 days, the last ten on sick pay; 60 %.
class TappenzTest : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    k.honap = 4;
    HMIDtype h;
    h.munkanap = 21;
    NapokRacsba(h, 2015, 4, naptipus::Ledolgozott);
    for (int nap = 21; nap <= 30; ++nap) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::Tappenz;
    NapTipusSzamlalas(h);
    k.munkaido = h;
    k.dolgozo.tappenzszaz = 60;
    Tetelek({Brutto("1101", 200000)});
  }
};

TEST_F(TappenzTest, AverageSickPayAndTheAppendedLine) {
  kerdes.atlagok = {9000.0};
  k.eredmeny.brutto = 100000;
  TappenzSzamitas(k);
  EXPECT_EQ(k.eredmeny.atlagker, 270000);
  EXPECT_EQ(k.eredmeny.tappenz, 54000);
  EXPECT_EQ(kerdes.elhangzott, (std::vector<std::string>{
                                   "A kerekítés előírásai miatt (54'000 Ft) kerekítettem az összeget (54'000 Ft-ra)!"}));
  ASSERT_EQ(k.tetelek.size(), 2u);
  const JRtype& t = k.tetelek[1];
  EXPECT_EQ(t.kod, "16019   ");
  EXPECT_EQ(t.szamol, 15);
  EXPECT_EQ(t.szorzo, 10);
  EXPECT_EQ(t.sz_ert, 54000);
  EXPECT_EQ(t.sz_alap, 5400);
  EXPECT_EQ(t.SZJAalp, 100);
  EXPECT_EQ(t.TBalap, 0);
  EXPECT_TRUE(t.idegennev.empty());
  EXPECT_FALSE(k.jelolt[1]);
  EXPECT_EQ(k.eredmeny.brutto, 154000);
  EXPECT_EQ(k.eredmeny.adoalap, 54000);
}

TEST_F(TappenzTest, TheDailyCapIsAskedAndYesTakesIt) {
  k.eredmeny.atlagker = 600000;  // no window: the average is there
  kerdes.igenNem = {true};
  TappenzSzamitas(k);
  EXPECT_TRUE(Elhangzott(kerdes, "kétszeresének 1/30-a lehet (70'000,00)! Korrigáljam?"));
  EXPECT_EQ(k.eredmeny.tappenz, 70000);
}

TEST_F(TappenzTest, ATypedLineStopsTheStepAndAnExistingLineMovesTheTotalsByItsDifference) {
  JRtype tipelt = Sor("16019", 8, 1000);
  tipelt.noveli = true;
  Tetelek({tipelt});
  kerdes.atlagok = {9000.0};
  TappenzSzamitas(k);
  EXPECT_EQ(kerdes.atlagok.size(), 1u);
  EXPECT_EQ(k.eredmeny.tappenz, 0);
  EXPECT_EQ(k.tetelek.size(), 1u);

  JRtype regi = Sor("16019", 15);
  regi.sz_ert = 50000;
  Tetelek({regi});
  k.eredmeny.brutto = k.eredmeny.adoalap = 50000;
  TappenzSzamitas(k);
  ASSERT_EQ(k.tetelek.size(), 1u);
  EXPECT_EQ(k.tetelek[0].sz_ert, 54000);
  EXPECT_EQ(k.eredmeny.brutto, 54000);
  EXPECT_EQ(k.eredmeny.adoalap, 54000);
}

TEST_F(TappenzTest, AMonthWithoutDaysTellsAndComputesNothing) {
  k.munkaido.napszamlalo.fill(0);
  TappenzSzamitas(k);
  EXPECT_EQ(kerdes.elhangzott.size(), 1u);
  EXPECT_EQ(k.eredmeny.tappenz, 0);
  EXPECT_TRUE(std::isfinite(k.eredmeny.brutto));
}

TEST_F(TappenzTest, TheDriverPaysSickPayOnlyAsAPayOutOfficeOnTheOwnTable) {
  const struct {
    bool kifizetohely;
    int bertabla;
    bool fizet;
  } esetek[] = {{true, 0, true}, {false, 0, false}, {true, 1, false}};
  for (const auto& e : esetek) {
    k.config.kifizetohely = e.kifizetohely;
    k.bertablaTetel = e.bertabla;
    kerdes.atlagok = {9000.0};
    Tetelek({Brutto("1101", 200000)});
    SzamfejtesFuttatas(k);
    bool van = false;
    for (const JRtype& t : k.tetelek) van = van || t.kod == "16019   ";
    EXPECT_EQ(van, e.fizet) << e.kifizetohely << e.bertabla;
    EXPECT_EQ(k.eredmeny.tappenz, e.fizet ? 54000 : 0) << e.kifizetohely << e.bertabla;
  }
}

// The employer's sick pay bears the 10 % pension contribution as the insurer's does.
// March, weekends off, sick pay on the ten working days 2-13: the base wage pays 12 of 22 days,
// 300,000 / 22 x 12 = 163,636. Sick pay 12,345.67 x 10 x 60 % = 74,074 is capped at
// 2 x 105,000 / 30 x 10 = 70,000. Pension 10 % of 163,636 + 70,000 = 23,363.6 -> 23,364.
TEST_F(Szamfejtes, EmployerPaidSickPayBearsThePensionContribution) {
  HMIDtype h = Marcius();
  for (size_t c = 0; c < h.tipus.size(); ++c)
    if (h.nap[c] != 0 && c % 7 >= 5) h.tipus[c] = naptipus::Pihenonap;
  for (int nap : {2, 3, 4, 5, 6, 9, 10, 11, 12, 13}) h.tipus[static_cast<size_t>(NapCellaIndex(h, nap))] = naptipus::Tappenz;
  NapTipusSzamlalas(h);
  k.munkaido = h;
  k.config.kifizetohely = true;
  k.dolgozo.tappenzszaz = 60;
  kerdes.atlagok = {12345.67};
  kerdes.igenNem = {true};  // the daily cap
  Tetelek({Brutto("1101", 300000), Levonas("2111", 6, 10, 1)});
  SzamfejtesFuttatas(k);
  EXPECT_EQ(k.eredmeny.tappenz, 70000);
  EXPECT_EQ(k.eredmeny.brutto, 233636);
  EXPECT_EQ(k.eredmeny.anyugdd, 233636);
  EXPECT_EQ(k.eredmeny.nyugdd, 23364);
  bool sor = false;
  for (const JRtype& t : k.tetelek)
    if (t.kod == "16019   ") sor = t.NYJalap == 100;
  EXPECT_TRUE(sor);

  // A line already on the calculation moves the pension base by its difference only.
  JRtype regi = Sor("16019", 15);
  regi.NYJalap = 100;
  regi.sz_ert = 50000;
  Tetelek({regi});
  k.eredmeny = BJtype{};
  k.eredmeny.brutto = k.eredmeny.adoalap = k.eredmeny.anyugdd = 50000;
  k.eredmeny.atlagker = 600000;
  kerdes.igenNem = {true};
  TappenzSzamitas(k);
  EXPECT_EQ(k.eredmeny.anyugdd, 70000);
}
