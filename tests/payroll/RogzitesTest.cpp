#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/SajatPeldanyFajl.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/HaviAlapminimum.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

// A weekly advance as the pay-out files hold it (152 bytes): employee 0, relationship 4, date 12,
// settled 24, deducted from the pay-out 32, taken back by the payroll 40, its date 48, tax and
// contributions 120.
std::vector<uint8_t> Eloleg(int32_t ssz, const std::string& datum, double elszam, double visszavont = 0,
                            const std::string& vvdatum = "    .  .  ") {
  std::vector<uint8_t> b(152, 0);
  const int32_t jvssz = 2;
  std::memcpy(&b[0], &ssz, 4);
  std::memcpy(&b[4], &jvssz, 4);
  b[12] = 10;
  std::memcpy(&b[13], datum.data(), 10);
  std::memcpy(&b[24], &elszam, 8);
  std::memcpy(&b[40], &visszavont, 8);
  b[48] = 10;
  std::memcpy(&b[49], vvdatum.data(), 10);
  const double adojarulek = 0;
  std::memcpy(&b[120], &adojarulek, 8);
  return b;
}
double Visszavont(const std::vector<uint8_t>& f, size_t rekord) {
  double v;
  std::memcpy(&v, &f[rekord * 152 + 40], 8);
  return v;
}
std::string VvDatum(const std::vector<uint8_t>& f, size_t rekord) {
  return std::string(reinterpret_cast<const char*>(&f[rekord * 152 + 49]), f[rekord * 152 + 48]);
}

JRtype Tetel(const std::string& kod, double ertek) {
  JRtype t;
  t.kod = Kod8(kod);
  t.sz_ert = ertek;
  return t;
}

TKtype Letiltas(int32_t ssz, const std::string& hatsz, double ossz, double hatra) {
  TKtype t;
  t.ssz = ssz;
  t.hatsz = hatsz;
  t.ossz = ossz;
  t.hatra = hatra;
  t.aktiv = true;
  return t;
}

TKBtype Resz(const std::string& hatsz, double osszeg, bool nemcs = false) {
  TKBtype b;
  b.ssz = 1;
  b.hatsz = hatsz;
  b.osszeg = osszeg;
  b.nemcs = nemcs;
  return b;
}

TKMtype Mozgas(const std::string& hatsz, double osszeg) {
  TKMtype m;
  m.ssz = 1;
  m.ev = 2015;
  m.ho = 3;
  m.hatsz = hatsz;
  m.osszeg = osszeg;
  m.jvssz = 2;
  return m;
}

// The bytes this process has read from files so far, as the system counts them.
int64_t OlvasottBajtok() {
  std::ifstream io("/proc/self/io");
  std::string kulcs;
  int64_t n = 0;
  while (io >> kulcs >> n)
    if (kulcs == "rchar:") return n;
  return -1;
}

HMIDtype Munkaido(int32_t ssz, int32_t hanyadik) {
  HMIDtype h;
  h.ssz = ssz;
  h.jvssz = 2;
  h.hanyadik = hanyadik;
  NapokRacsba(h, 2015, 3, 1);
  return h;
}

// Employee 1's relationship 2 in March, among another employee's records in every file.
class Rogzites : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    kit::FixToday(2015, 4, 2, 9, 5, 7);
    MunkaDatum = "2015.04.01";
    BelepesAllapot = 3;
    KezeloNev = "Kovács Éva";

    BJtype masik;
    BJalapertek(masik);
    masik.ssz = 7;
    masik.jvssz = 2;
    masik.hanyadik = 1;
    kit::WriteRecords<BJtype>(BERJutvonal(3), {masik});
    kit::WriteRecords<JRtype>(BERDutvonal(3), {Tetel("1101", 1)});
    kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Munkaido(7, 1), Munkaido(1, 0)});
    Elolegek({Eloleg(1, "2015.03.06", 10000), Eloleg(7, "2015.03.06", 9000), Eloleg(1, "2015.02.27", 4000),
              Eloleg(1, "2015.03.13", 8000), Eloleg(1, "2015.03.20", 6000)});
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"),
                              {Letiltas(7, "X", 0, 0), Letiltas(1, "V-1", 100000, 30000), Letiltas(1, "F-2", 0, 0)});
    TKMtype regi = Mozgas("V-1", 20000);
    regi.ho = 2;
    regi.hanyadik = 1;
    kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {regi});
    TKBtype regiResz = Resz("V-1", 20000);
    regiResz.ho = 2;
    kit::WriteRecords<TKBtype>(CegFajl("TKBA2015.DTA"), {regiResz});

    k.honap = 3;
    k.kerdes = &kerdes;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = 1;
    k.eredmeny.jvssz = 2;
    k.eredmeny.JVMssz = 1;
    k.eredmeny.brutto = 300000;
    k.vanMunkaido = true;  // a normal calculation, made from the month's working time
    k.jogviszony.ssz = 1;
    k.jogviszony.jvssz = 2;
  }

  // Records `x` as a calculation made now would be: from the garnishments and advances as they stand.
  static bool Rogzit(SzamfejtesKornyezet& x, const std::vector<JRtype>& t) {
    x.olvasottLetiltasok = LetiltasKepe(x.eredmeny.ssz);
    x.nyitottEloleg = ElolegNyitott(x.honap, x.eredmeny.ssz, x.eredmeny.jvssz);
    return SzamfejtesRogzitese(x, t);
  }

  void Elolegek(const std::vector<std::vector<uint8_t>>& e) {
    std::vector<uint8_t> b;
    for (const auto& r : e) b.insert(b.end(), r.begin(), r.end());
    kit::WriteBytes(EvFajl("HETIBER.DTA"), b);
  }

  std::vector<std::string> Fajlok() const {
    return {BERJutvonal(3), BERDutvonal(3), HMIDutvonal(3), EvFajl("HETIBER.DTA"), CegFajl("TARTASIKOT.DTA"),
            CegFajl("TARTKOTMOZG.DTA"), CegFajl("TKBA2015.DTA")};
  }
  std::map<std::string, std::vector<uint8_t>> Pillanatkep() const {
    std::map<std::string, std::vector<uint8_t>> m;
    for (const auto& f : Fajlok()) m[f] = kit::Exists(f) ? kit::ReadBytes(f) : std::vector<uint8_t>{};
    return m;
  }
  // The files that differ between two snapshots, by name (empty: byte for byte the same).
  static std::string Elteres(const std::map<std::string, std::vector<uint8_t>>& a,
                             const std::map<std::string, std::vector<uint8_t>>& b) {
    std::string v;
    for (const auto& [f, bajtok] : a)
      if (b.at(f) != bajtok) v += platform::os::BaseName(f) + " ";
    return v;
  }

  // A garnishment of 20,000 split 12,000.4 + 7,999.4, and 15,000 of advances taken back.
  void TeljesSzamfejtes() {
    k.mozgasok = {Mozgas("V-1", 20000)};
    k.mozgasok[0].jvssz = 2;
    k.bontasok = {Resz("V-1", 12000.4), Resz("V-1", 7999.4)};
    tetelek = {Tetel("1101", 300000), Tetel("900129", 15000)};
  }

  SzamfejtesKornyezet k;
  SzkriptesKerdes kerdes;
  std::vector<JRtype> tetelek;
};

}  // namespace

TEST_F(Rogzites, RecordingSettlesAdvancesTiesWorkingTimeAndBooksTheGarnishment) {
  TeljesSzamfejtes();
  // The last byte of the record marked: the tie carries the rest of the record over unchanged.
  auto hmidElotte = kit::ReadBytes(HMIDutvonal(3));
  hmidElotte[2 * HMIDtype::kSize - 1] = 0x5A;
  kit::WriteBytes(HMIDutvonal(3), hmidElotte);
  Rogzit(k, tetelek);
  // The tie sets only the calculation number of employee 1's working time.
  auto hmidVart = hmidElotte;
  rec::PutI32(hmidVart.data() + HMIDtype::kSize + 12, 1);
  EXPECT_EQ(kit::ReadBytes(HMIDutvonal(3)), hmidVart);

  EXPECT_EQ(k.eredmeny.hanyadik, 1);
  const auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(berj.size(), 2u);
  EXPECT_EQ(berj[1].rogzido, "2015.04.01 09:05:07");
  EXPECT_EQ(kit::ReadRecords<JRtype>(BERDutvonal(3)).size(), 3u);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3))[1].hanyadik, 1);

  // 15,000 against 10,000 and 8,000 of March: the first in full, 5,000 of the second; the other
  // employee's, February's and what remains untouched.
  const auto h = kit::ReadBytes(EvFajl("HETIBER.DTA"));
  EXPECT_EQ(Visszavont(h, 0), 10000);
  EXPECT_EQ(VvDatum(h, 0), "2015.04.01");
  EXPECT_EQ(Visszavont(h, 1), 0);
  EXPECT_EQ(Visszavont(h, 2), 0);
  EXPECT_EQ(Visszavont(h, 3), 5000);
  EXPECT_EQ(VvDatum(h, 3), "2015.04.01");
  EXPECT_EQ(Visszavont(h, 4), 0);
  EXPECT_EQ(VvDatum(h, 4), "    .  .  ");

  // The shares round to 12,000 and 7,999; the last one takes the forint that is missing.
  const auto tkba = kit::ReadRecords<TKBtype>(CegFajl("TKBA2015.DTA"));
  ASSERT_EQ(tkba.size(), 3u);
  EXPECT_EQ(tkba[1].osszeg, 12000);
  EXPECT_EQ(tkba[2].osszeg, 8000);
  EXPECT_EQ(tkba[2].hanyadik, 1);
  EXPECT_EQ(tkba[2].jvssz, 2);
  EXPECT_EQ(tkba[2].ev, 2015);
  EXPECT_EQ(tkba[2].ho, 3);
  const auto mozg = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  ASSERT_EQ(mozg.size(), 2u);
  EXPECT_EQ(mozg[1].osszeg, 20000);
  EXPECT_EQ(mozg[1].hanyadik, 1);
  EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[1].hatra, 10000);
  EXPECT_FALSE(FuggoValtozasVan(CegUtvonal()));
}

// Recording remembers the month it left; what another workstation changes in between (here
// written straight into the files) decides the next number and the working time tied.
TEST_F(Rogzites, RecordingOneByOneFollowsWhatOthersChangedInBetween) {
  SzamfejtesKornyezet elso = k;
  Rogzit(elso, tetelek);
  ASSERT_EQ(elso.eredmeny.hanyadik, 1);

  // Another workstation recorded the relationship's fourth calculation, its working time tied,
  // and added untied working time.
  auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  BJtype negyedik = berj.back();
  negyedik.hanyadik = 4;
  berj.push_back(negyedik);
  kit::WriteRecords<BJtype>(BERJutvonal(3), berj);
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Munkaido(7, 1), Munkaido(1, 1), Munkaido(1, 4), Munkaido(1, 0)});
  SzamfejtesKornyezet masodik = k;
  Rogzit(masodik, tetelek);
  EXPECT_EQ(masodik.eredmeny.hanyadik, 5);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3))[3].hanyadik, 5);

  // The fourth deleted there: its working time untied in place, the file's length unchanged.
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Munkaido(7, 1), Munkaido(1, 1), Munkaido(1, 0), Munkaido(1, 5)});
  SzamfejtesKornyezet harmadik = k;
  Rogzit(harmadik, tetelek);
  EXPECT_EQ(harmadik.eredmeny.hanyadik, 6);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3))[2].hanyadik, 6);

  // Deleting here and recording again: the number freed at the end is not given again (the
  // deleted store counts), and the untied working time goes to the new one.
  SzamfejtesTorlese(3, -1, harmadik.eredmeny, false);
  SzamfejtesKornyezet negyedik2 = k;
  Rogzit(negyedik2, tetelek);
  EXPECT_EQ(negyedik2.eredmeny.hanyadik, 7);
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3))[2].hanyadik, 7);
}

// The month's files and the journal stay open between recordings. One removed, or replaced by a
// new file renamed in, by another workstation in between is written at its name, never into the
// file that was let go.
TEST_F(Rogzites, AFileRemovedOrReplacedBetweenRecordingsIsWrittenAtItsName) {
  tetelek = {Tetel("1101", 300000), Tetel("2111", 30000)};
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Munkaido(7, 1), Munkaido(1, 0), Munkaido(1, 0)});
  auto csere = [](const std::string& ut, const std::vector<uint8_t>& b) {
    kit::WriteBytes(ut + ".uj", b);
    ASSERT_EQ(platform::os::RenameFile(ut + ".uj", ut), 0);
  };
  const std::string naplo = ValtozasNaploUtvonal(CegUtvonal());
  struct Eset {
    const char* mi;
    std::function<void()> kozben;
    int32_t hanyadik;     // the second recording's number
    size_t berjRekord;    // records of the month file after it
    size_t berdSor;       // lines of the month after it
    size_t kotottHely;    // where its working time was tied
  };
  const std::vector<Eset> esetek = {
      {"month file replaced, a fourth calculation in it",
       [&] {
         auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
         BJtype negyedik = berj.back();
         negyedik.hanyadik = 4;
         berj.push_back(negyedik);
         std::vector<uint8_t> b;
         for (auto& r : berj) {
           const auto x = r.ToBytes();
           b.insert(b.end(), x.begin(), x.end());
         }
         csere(BERJutvonal(3), b);
       },
       5, 4, 5, 2},
      {"lines removed", [&] { platform::os::RemoveFile(BERDutvonal(3)); }, 2, 3, 2, 2},
      {"working time replaced, untied in another place",
       [&] {
         std::vector<uint8_t> b;
         for (HMIDtype h : {Munkaido(7, 1), Munkaido(1, 1), Munkaido(9, 0), Munkaido(1, 0)}) {
           const auto x = h.ToBytes();
           b.insert(b.end(), x.begin(), x.end());
         }
         csere(HMIDutvonal(3), b);
       },
       2, 3, 5, 3},
      {"journal removed", [&] { platform::os::RemoveFile(naplo); }, 2, 3, 5, 2},
      {"journal replaced by an emptied one", [&] { csere(naplo, kit::ReadBytes(naplo)); }, 2, 3, 5, 2},
  };
  const auto elotte = Pillanatkep();
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mi);
    for (const auto& [ut, b] : elotte) kit::WriteBytes(ut, b);
    MegtartottAdatokElengedese();
    SzamfejtesKornyezet elso = k;
    Rogzit(elso, tetelek);
    ASSERT_EQ(elso.eredmeny.hanyadik, 1);
    e.kozben();
    SzamfejtesKornyezet masodik = k;
    Rogzit(masodik, tetelek);
    EXPECT_EQ(masodik.eredmeny.hanyadik, e.hanyadik);
    const auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
    ASSERT_EQ(berj.size(), e.berjRekord);
    EXPECT_EQ(berj.back().hanyadik, e.hanyadik);
    const auto berd = kit::ReadRecords<JRtype>(BERDutvonal(3));
    ASSERT_EQ(berd.size(), e.berdSor);
    EXPECT_EQ(berd.back().hanyadik, e.hanyadik);
    EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).at(e.kotottHely).hanyadik, e.hanyadik);
    EXPECT_FALSE(FuggoValtozasVan(CegUtvonal()));
    EXPECT_TRUE(kit::Exists(naplo));
  }
}

// A month file that is a link to a file elsewhere (anyone who may write into the shared folder can
// make one) is refused naming it: the recording writes nothing through it, and neither the file
// outside nor any file of the company changes.
TEST_F(Rogzites, AMonthFileThatIsALinkElsewhereIsRefusedAndNothingIsWrittenThroughIt) {
  tetelek = {Tetel("1101", 300000), Tetel("2111", 30000)};
  const std::string kint = root + "/kint";
  ASSERT_TRUE(std::filesystem::create_directory(kint));
  const auto elotte = Pillanatkep();
  const std::vector<std::vector<std::string>> esetek = {
      {BERJutvonal(3)}, {BERDutvonal(3)}, {HMIDutvonal(3)}, {BERJutvonal(3), BERDutvonal(3), HMIDutvonal(3)}};
  for (const auto& linkek : esetek) {
    SCOPED_TRACE(testing::PrintToString(linkek));
    for (const auto& [ut, b] : elotte) {
      std::filesystem::remove(platform::Cp1250ToUtf8(ut));
      kit::WriteBytes(ut, b);
    }
    MegtartottAdatokElengedese();
    std::map<std::string, std::vector<uint8_t>> kintiek;
    for (const std::string& ut : linkek) {
      const std::string masik = kint + "/" + platform::os::BaseName(ut);
      kit::WriteBytes(masik, kit::ReadBytes(ut));
      kintiek[masik] = kit::ReadBytes(masik);
      std::filesystem::remove(platform::Cp1250ToUtf8(ut));
      std::filesystem::create_symlink(platform::Cp1250ToUtf8(masik), platform::Cp1250ToUtf8(ut));
    }
    SzamfejtesKornyezet sz = k;
    try {
      Rogzit(sz, tetelek);
      ADD_FAILURE() << "recorded through a link";
    } catch (const IoError& e) {
      EXPECT_NE(std::string(e.what()).find("hivatkozás (link)"), std::string::npos) << e.what();
      EXPECT_TRUE(std::count(linkek.begin(), linkek.end(), e.Path())) << e.what();
    }
    for (const auto& [masik, b] : kintiek) EXPECT_EQ(kit::ReadBytes(masik), b) << masik;
    for (const auto& [ut, b] : elotte) {
      if (std::count(linkek.begin(), linkek.end(), ut)) {
        EXPECT_TRUE(std::filesystem::is_symlink(platform::Cp1250ToUtf8(ut))) << ut;
        continue;
      }
      EXPECT_EQ(kit::ReadBytes(ut), b) << ut;
    }
  }
}

// A company folder or a year folder that is a link to a folder elsewhere is never recorded
// through: the recording is refused naming the link, and not a byte of the folder it leads to
// changes. A company file with a second name (a hard link to a file elsewhere) is refused for
// writing naming it, and the other name keeps its bytes.
TEST_F(Rogzites, AFolderLinkOrASecondNameLeadsNoRecordingOutOfTheCompany) {
  tetelek = {Tetel("1101", 300000), Tetel("2111", 30000)};
  const auto u = [](const std::string& ut) { return std::filesystem::path(platform::Cp1250ToUtf8(ut)); };
  const std::string kint = root + "/kint";
  ASSERT_TRUE(std::filesystem::create_directory(u(kint)));
  const auto hiba = [&](const std::function<void()>& f) {
    std::string szoveg;
    try {
      f();
      ADD_FAILURE() << "recorded";
    } catch (const std::exception& e) {
      szoveg = e.what();
    }
    for (const std::string& m : ui::headless::Messages()) szoveg += "\n" + m;
    return szoveg;
  };
  for (const bool ev : {false, true}) {
    SCOPED_TRACE(ev ? "a linked year folder" : "a linked company folder");
    const std::string mappa = ev ? EvUtvonal() : CegUtvonal();
    const std::string hova = kint + (ev ? "/ev" : "/ceg");
    std::filesystem::rename(u(mappa), u(hova));
    std::filesystem::create_symlink(u(hova), u(mappa));
    const kit::FolderSnapshot elotte = kit::TakeSnapshot({hova});
    MegtartottAdatokElengedese();
    ui::headless::Reset();
    SzamfejtesKornyezet sz = k;
    const std::string szoveg = hiba([&] { Rogzit(sz, tetelek); });
    EXPECT_NE(szoveg.find("\"" + mappa + "\" mappa helyén egy hivatkozás (link) áll"), std::string::npos) << szoveg;
    EXPECT_EQ(kit::SnapshotDifference(elotte, kit::TakeSnapshot({hova})), "");
    std::filesystem::remove(u(mappa));
    std::filesystem::rename(u(hova), u(mappa));
  }

  const std::string masik = kint + "/sajat.dta";
  kit::WriteBytes(masik, kit::ReadBytes(BERJutvonal(3)));
  const auto bajtok = kit::ReadBytes(masik);
  std::filesystem::remove(u(BERJutvonal(3)));
  std::filesystem::create_hard_link(u(masik), u(BERJutvonal(3)));
  MegtartottAdatokElengedese();
  ui::headless::Reset();
  SzamfejtesKornyezet sz = k;
  const std::string szoveg = hiba([&] { Rogzit(sz, tetelek); });
  EXPECT_NE(szoveg.find("I/O error 153"), std::string::npos) << szoveg;
  EXPECT_NE(szoveg.find(BERJutvonal(3)), std::string::npos) << szoveg;
  EXPECT_EQ(kit::ReadBytes(masik), bajtok);
}

// The calculation asks a month's results for every relationship; what is recorded or written by
// another workstation in between counts at the next question.
TEST_F(Rogzites, AnEmployeesResultsFollowTheMonthBetweenQuestions) {
  tetelek = {Tetel("1101", 300000), Tetel("2111", 30000)};
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 0u);
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 7).size(), 1u);  // unchanged: its places are kept
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 0u);
  const SzamfejtesKornyezet eredeti = k;
  Rogzit(k, tetelek);
  ASSERT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 1u);
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1)[0].hanyadik, 1);
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 7).size(), 1u);  // unchanged again: its places are kept
  // Recorded here once more: the appended calculation is taken in with the kept places.
  SzamfejtesKornyezet masodik = eredeti;
  Rogzit(masodik, tetelek);
  ASSERT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 2u);
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1)[1].hanyadik, 2);
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 7).size(), 1u);
  EXPECT_EQ(DolgozoTetelei(BERDutvonal(3), 1).size(), 4u);
  SzamfejtesKornyezet harmadik = eredeti;
  Rogzit(harmadik, tetelek);
  EXPECT_EQ(DolgozoTetelei(BERDutvonal(3), 1).size(), 6u);
  ASSERT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 3u);
  SzamfejtesTorlese(3, -1, harmadik.eredmeny, false);
  ASSERT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 2u);
  EXPECT_EQ(DolgozoTetelei(BERDutvonal(3), 1).size(), 4u);
  // Written over elsewhere at the same length: employee 7's result became employee 1's second.
  auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  berj[0] = berj[1];
  berj[0].hanyadik = 2;
  kit::WriteRecords<BJtype>(BERJutvonal(3), berj);
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 7).size(), 0u);
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 3u);
}

// One calculation looks at each month once; what another workstation writes meanwhile, a month
// it creates included, counts from the next calculation on. A look that fails is an error, never a
// month without results.
TEST_F(Rogzites, ACalculationLooksAtEachMonthOnceAndTheNextSeesOthersChanges) {
  tetelek = {Tetel("1101", 300000), Tetel("2111", 30000)};
  Rogzit(k, tetelek);
  auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  auto masik = berj;
  for (const BJtype& r : berj)
    if (r.ssz == 1) masik.push_back(r);
  {
    FajlNezesKor kor;
    ASSERT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 1u);
    EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(4), 1).size(), 0u);
    kit::WriteRecords<BJtype>(BERJutvonal(3), masik);
    kit::WriteRecords<BJtype>(BERJutvonal(4), masik);
    EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 1u);
    EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(4), 1).size(), 0u);
  }
  {
    FajlNezesKor kor;
    EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 2u);
    EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(4), 1).size(), 2u);
  }
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(3), 1).size(), 2u);
  FajlNezesKor kor;
  platform::os::FailNthCall(platform::os::Op::Stat, 1, EIO);
  EXPECT_THROW(DolgozoEredmenyei(BERJutvonal(5), 1), IoError);
  platform::os::ClearFaults();
  EXPECT_EQ(DolgozoEredmenyei(BERJutvonal(5), 1).size(), 0u);
}

TEST_F(Rogzites, ASplitThatDoesNotReduceTheDebtIsBookedTwice) {
  k.mozgasok = {Mozgas("V-1", 20000)};
  k.bontasok = {Resz("V-1", 17000), Resz("V-1", 3000, true)};
  Rogzit(k, {Tetel("1101", 300000)});
  EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[1].hatra, 13000);  // 30,000 - 17,000
  const auto mozg = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  ASSERT_EQ(mozg.size(), 3u);
  EXPECT_EQ(mozg[1].osszeg, 20000);
  EXPECT_EQ(mozg[2].osszeg, -3000);

  SzamfejtesTorlese(3, 1, k.eredmeny, false);
  EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[1].hatra, 30000);
  EXPECT_EQ(kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")).size(), 1u);
}

// More than the debt was deducted (typed over the proposal): the debt stops at 0, and the delete
// gives back the 30,000 it had, not the 45,000 deducted.
TEST_F(Rogzites, TheDebtNeverGoesBelowZeroAndComesBackAsItWas) {
  const auto elotte = Pillanatkep();
  k.mozgasok = {Mozgas("V-1", 45000)};
  Rogzit(k, {Tetel("1101", 300000)});
  EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[1].hatra, 0);
  const auto mozg = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  ASSERT_EQ(mozg.size(), 3u);
  EXPECT_EQ(mozg[2].osszeg, -15000);
  SzamfejtesTorlese(3, 1, k.eredmeny, false);
  EXPECT_EQ(Elteres(Pillanatkep(), elotte), "");
}

// A running obligation (no total) with a remaining sum: the recording takes the deduction off the
// remaining sum and a delete gives it back, so a calculation deleted and done again leaves it as
// one deduction would (100,000 - 49,714 = 50,286), never 572. One without a remaining sum keeps
// its 0.
TEST_F(Rogzites, ARunningObligationsRemainingSumComesBackWithTheDelete) {
  struct Eset {
    const char* nev;
    double hatra, levonas, utana;
    size_t mozgasok;  // the calculation's movement rows
  } esetek[] = {
      {"remaining sum", 100000, 49714, 50286, 1},
      {"no remaining sum", 0, 49714, 0, 1},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords<TKtype>(CegFajl("TARTASIKOT.DTA"), {Letiltas(7, "X", 0, 0), Letiltas(1, "V-1", 100000, 30000),
                                                         Letiltas(1, "F-2", 0, e.hatra)});
    const auto elotte = Pillanatkep();
    for (int kor = 0; kor < 2; ++kor) {
      SzamfejtesKornyezet egy = k;
      egy.mozgasok = {Mozgas("F-2", e.levonas)};
      Rogzit(egy, {Tetel("1101", 300000)});
      EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[2].hatra, e.utana);
      EXPECT_EQ(kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")).size(), 1 + e.mozgasok);
      ASSERT_EQ(SzamfejtesTorlese(3, 1, egy.eredmeny, false).eredmeny, TorlesEredmeny::Torolve);
      EXPECT_EQ(Elteres(Pillanatkep(), elotte), "");
    }
  }
}

TEST_F(Rogzites, ACustomCalculationWithoutUntiedWorkingTimeLeavesItAlone) {
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {Munkaido(7, 1), Munkaido(1, 1)});
  const auto hmid = kit::ReadBytes(HMIDutvonal(3));
  k.eredmeny.modszer = 4;
  k.vanMunkaido = false;
  Rogzit(k, {Tetel("1109", 50000)});
  EXPECT_EQ(kit::ReadBytes(HMIDutvonal(3)), hmid);
}

// A one-off made without working time ("Jutalom kifizetés") leaves the month's untied working
// time to the normal calculation that follows it.
TEST_F(Rogzites, ACalculationMadeWithoutWorkingTimeNeverTakesTheMonths) {
  const auto hmid = kit::ReadBytes(HMIDutvonal(3));
  SzamfejtesKornyezet egyedi = k;
  egyedi.eredmeny.modszer = 4;
  egyedi.vanMunkaido = false;
  ASSERT_TRUE(Rogzit(egyedi, {Tetel("1154", 600000)}));
  EXPECT_EQ(kit::ReadBytes(HMIDutvonal(3)), hmid);
  ASSERT_TRUE(Rogzit(k, {Tetel("1101", 300000)}));
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).at(1).hanyadik, 2);
}

TEST_F(Rogzites, RecordThenDeleteLeavesEveryFileByteForByteAsBefore) {
  TeljesSzamfejtes();
  const auto elotte = Pillanatkep();
  Rogzit(k, tetelek);
  ASSERT_NE(Pillanatkep(), elotte);

  const Torles t = SzamfejtesTorlese(3, 1, k.eredmeny, false);
  EXPECT_EQ(t.eredmeny, TorlesEredmeny::Torolve);
  EXPECT_EQ(t.tetelek, 2);
  EXPECT_EQ(t.visszavontEloleg, 15000);
  const auto utana = Pillanatkep();
  for (const auto& f : Fajlok()) EXPECT_EQ(utana.at(f), elotte.at(f)) << f;
  EXPECT_EQ(kit::ReadRecords<BJtype>(TBRJutvonal(3)).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<JRtype>(TBRDutvonal(3)).size(), 2u);
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("TKMID.DTA")));
}

// The delete reopens only the advances the recording could have settled: those of the
// relationship dated in the calculation's month, the newest first.
TEST_F(Rogzites, DeletingReopensOnlyTheMonthsAdvancesNewestFirst) {
  Elolegek({Eloleg(1, "2015.02.27", 4000, 4000, "2015.03.02"), Eloleg(1, "2015.03.06", 10000, 10000, "2015.04.01"),
            Eloleg(1, "2015.03.13", 8000, 8000, "2015.04.01")});
  BJtype r = k.eredmeny;
  r.hanyadik = 1;
  kit::WriteRecords<BJtype>(BERJutvonal(3), {r});
  JRtype sor = Tetel("900129", 9000);
  sor.ssz = 1;
  sor.jvssz = 2;
  sor.hanyadik = 1;
  kit::WriteRecords<JRtype>(BERDutvonal(3), {sor});

  SzamfejtesTorlese(3, 0, r, false);
  const auto h = kit::ReadBytes(EvFajl("HETIBER.DTA"));
  EXPECT_EQ(Visszavont(h, 0), 4000);  // February's is not this calculation's
  EXPECT_EQ(VvDatum(h, 0), "2015.03.02");
  EXPECT_EQ(Visszavont(h, 1), 9000);
  EXPECT_EQ(VvDatum(h, 1), "2015.04.01");
  EXPECT_EQ(Visszavont(h, 2), 0);
  EXPECT_EQ(VvDatum(h, 2), "    .  .  ");
}

// Recording takes back only what is open: an item whose deduction exceeds its amount gives nothing
// (and does not raise what the next ones give), one withdrawn to the forint keeps its date; deleting
// clears an item whose withdrawn amount the given-back sum covers in whole forints.
TEST_F(Rogzites, WithdrawalSkipsItemsWithNothingOpenAndTheReturnClearsInWholeForints) {
  auto levonassal = [](std::vector<uint8_t> b, double levonas) {
    std::memcpy(&b[32], &levonas, 8);
    return b;
  };
  Elolegek({levonassal(Eloleg(1, "2015.03.06", 1000), 3000), Eloleg(1, "2015.03.13", 10000.3, 10000, "2015.03.20"),
            Eloleg(1, "2015.03.20", 8000)});
  k.mozgasok.clear();
  Rogzit(k, {Tetel("1101", 300000), Tetel("900129", 5000)});
  auto h = kit::ReadBytes(EvFajl("HETIBER.DTA"));
  EXPECT_EQ(Visszavont(h, 0), 0);
  EXPECT_EQ(VvDatum(h, 0), "    .  .  ");
  EXPECT_EQ(Visszavont(h, 1), 10000);
  EXPECT_EQ(VvDatum(h, 1), "2015.03.20");
  EXPECT_EQ(Visszavont(h, 2), 5000);

  Elolegek({Eloleg(1, "2015.03.06", 10000, 5000.4, "2015.04.01")});
  BJtype r = k.eredmeny;
  JRtype sor = Tetel("900129", 5000);
  sor.ssz = 1;
  sor.jvssz = 2;
  sor.hanyadik = r.hanyadik;
  kit::WriteRecords<BJtype>(BERJutvonal(3), {r});
  kit::WriteRecords<JRtype>(BERDutvonal(3), {sor});
  SzamfejtesTorlese(3, 0, r, false);
  h = kit::ReadBytes(EvFajl("HETIBER.DTA"));
  EXPECT_EQ(Visszavont(h, 0), 0);
  EXPECT_EQ(VvDatum(h, 0), "    .  .  ");
}

// Whichever write, flush, rename, removal or close fails (or a write is torn), the files are
// left, once the company is opened again, as before or as a clean recording (or delete) leaves
// them; a retry after a failure finishes.
TEST_F(Rogzites, AFailureAtAnyStepLeavesTheFilesWholeAndARetryFinishes) {
  TeljesSzamfejtes();
  const std::vector<std::string> mappak = {CegUtvonal()};
  const std::vector<std::string> kihagy = {"SALVIX.LCK"};
  SzamfejtesKornyezet x = k;
  kit::FaultSweep rogzites{"recording", mappak, kihagy, [&] { Rogzit(x, tetelek); },
                           [] { FuggoRogzitesBefejezese(); }, [&] { x = k; }};
  const kit::SweepResult r = kit::RunFaultSweep(rogzites);
  kit::RunKillSweep(rogzites, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 10);

  SzamfejtesKornyezet tiszta = k;
  Rogzit(tiszta, tetelek);
  kit::FaultSweep torles{"deleting", mappak, kihagy, [&] { SzamfejtesTorlese(3, 1, tiszta.eredmeny, false); },
                         [] { FuggoRogzitesBefejezese(); }, {}};
  const kit::SweepResult t = kit::RunFaultSweep(torles);
  kit::RunKillSweep(torles, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(t.consistent, t.cases);
  EXPECT_GT(t.cases, 10);
}

// The month's first calculation deleted with its working time: the result, line and working-time
// files are each written anew beside the old ones and renamed in, the stores appended in place;
// whatever call fails, the next opening leaves all of it or none, and no new version behind.
TEST_F(Rogzites, DeletingTheFirstCalculationReplacesTheMonthFilesWholeWhicheverCallFails) {
  TeljesSzamfejtes();
  Rogzit(k, tetelek);
  JRtype sor7 = Tetel("1101", 250000);
  sor7.ssz = 7;
  sor7.jvssz = 2;
  sor7.hanyadik = 1;
  auto berd = kit::ReadRecords<JRtype>(BERDutvonal(3));
  berd.insert(berd.begin(), sor7);
  kit::WriteRecords<JRtype>(BERDutvonal(3), berd);
  const BJtype hetes = kit::ReadRecords<BJtype>(BERJutvonal(3)).front();
  ASSERT_EQ(hetes.ssz, 7);

  kit::FaultSweep torles{"deleting the month's first", {CegUtvonal()}, {"SALVIX.LCK"},
                         [&] { SzamfejtesTorlese(3, 0, hetes, true); }, [] { FuggoRogzitesBefejezese(); }, {}};
  const kit::SweepResult t = kit::RunFaultSweep(torles);
  kit::RunKillSweep(torles, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(t.consistent, t.cases);
  EXPECT_GT(t.cases, 10);

  const auto elotte = Pillanatkep();
  EXPECT_EQ(SzamfejtesTorlese(3, 0, hetes, true).eredmeny, TorlesEredmeny::Torolve);
  // Employee 7's record was the first of each: the files now hold the rest, byte for byte.
  const std::pair<std::string, size_t> elsoNelkul[] = {
      {BERJutvonal(3), BJtype::kSize}, {BERDutvonal(3), JRtype::kSize}, {HMIDutvonal(3), HMIDtype::kSize}};
  for (const auto& [ut, meret] : elsoNelkul) {
    SCOPED_TRACE(ut);
    const auto& regi = elotte.at(ut);
    ASSERT_GT(regi.size(), meret);
    EXPECT_EQ(kit::ReadBytes(ut), std::vector<uint8_t>(regi.begin() + static_cast<long>(meret), regi.end()));
  }
  EXPECT_EQ(kit::ReadRecords<HMIDtype>(HMTRutvonal(3)).size(), 1u);
  EXPECT_EQ(kit::ReadRecords<JRtype>(TBRDutvonal(3)).size(), 1u);
  EXPECT_EQ(kit::ReadBytes(EvFajl("HETIBER.DTA")), elotte.at(EvFajl("HETIBER.DTA")));
  for (const auto& f : {BERJutvonal(3), BERDutvonal(3), HMIDutvonal(3)}) EXPECT_FALSE(kit::Exists(UjValtozatUtvonal(f)));
  EXPECT_FALSE(FuggoValtozasVan(CegUtvonal()));
}

// A simplified-employment payment with a garnishment movement: the month file, the movement and
// the debt together, whatever call fails.
TEST_F(Rogzites, ASimplifiedPaymentHoldsWhicheverCallFails) {
  BJtype r;
  BJalapertek(r);
  r.ssz = 1;
  r.jvssz = 2;
  r.efjell = 1;
  r.brutto = 12000;
  BJtype x;
  kit::FaultSweep s{"simplified payment", {CegUtvonal()}, {"SALVIX.LCK"},
                    [&] { EgyszerusitettRogzites(3, x, true, {Mozgas("V-1", 3000)}, LetiltasKepe(x.ssz)); },
                    [] { FuggoRogzitesBefejezese(); }, [&] { x = r; }};
  const kit::SweepResult e = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] { FelbehagyottMunkakRendezese(); }});
  EXPECT_EQ(e.consistent, e.cases);
  EXPECT_GT(e.cases, 10);
}

TEST_F(Rogzites, AHalfWrittenJournalIsThrownAwayAndTheFilesStay) {
  TeljesSzamfejtes();
  const auto elotte = Pillanatkep();
  kit::WriteBytes(ValtozasNaploUtvonal(CegUtvonal()), {'S', 'A', 'L', 'V', 'I', 'X', ' ', 'V'});
  FuggoRogzitesBefejezese();
  EXPECT_FALSE(kit::Exists(ValtozasNaploUtvonal(CegUtvonal())));
  EXPECT_EQ(Pillanatkep(), elotte);
}

// A relationship paid both ways in one month: its simplified payments and its calculations take
// their numbers from one another, and an edited payment keeps its number and its place.
TEST_F(Rogzites, SimplifiedPaymentsAndCalculationsNumberOnFromEachOther) {
  auto szamfejtes = [&] {
    SzamfejtesKornyezet x = k;
    Rogzit(x, tetelek);
    return x.eredmeny.hanyadik;
  };
  BJtype p;
  BJalapertek(p);
  p.ssz = k.eredmeny.ssz;
  p.jvssz = k.eredmeny.jvssz;
  p.efjell = 1;
  p.brutto = 12000;
  EXPECT_EQ(szamfejtes(), 1);
  ASSERT_TRUE(EgyszerusitettRogzites(3, p, true, {}, LetiltasKepe(p.ssz)));
  EXPECT_EQ(p.hanyadik, 2);
  EXPECT_EQ(szamfejtes(), 3);
  const size_t db = kit::ReadRecords<BJtype>(BERJutvonal(3)).size();
  p.brutto = 15000;
  ASSERT_TRUE(EgyszerusitettRogzites(3, p, false, {}, LetiltasKepe(p.ssz)));
  const auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(berj.size(), db);
  const auto fizetes = std::find_if(berj.begin(), berj.end(), [](const BJtype& r) { return r.hanyadik == 2; });
  ASSERT_NE(fizetes, berj.end());
  EXPECT_EQ(fizetes->brutto, 15000);
  EXPECT_EQ(szamfejtes(), 4);
  ASSERT_TRUE(EgyszerusitettRogzites(3, p, true, {}, LetiltasKepe(p.ssz)));
  EXPECT_EQ(p.hanyadik, 5);
}

// A number given once in a month is never given again, and a deletion or edit reaches only the
// recording the list showed: another workstation's list, out of date, never hits a calculation
// recorded or changed since.
TEST_F(Rogzites, AStaleListNeverReachesACalculationRecordedSince) {
  TeljesSzamfejtes();
  SzamfejtesKornyezet elso = k;
  Rogzit(elso, tetelek);
  const BJtype lista = elso.eredmeny;  // what workstation 1 lists
  ASSERT_EQ(lista.hanyadik, 1);
  // Workstation 2 deletes it and records a new calculation a minute later: a new number.
  ASSERT_EQ(SzamfejtesTorlese(3, 1, lista, false).eredmeny, TorlesEredmeny::Torolve);
  kit::FixToday(2015, 4, 2, 9, 6, 0);
  SzamfejtesKornyezet masodik = k;
  Rogzit(masodik, tetelek);
  EXPECT_EQ(masodik.eredmeny.hanyadik, 2);
  EXPECT_EQ(KovetkezoHanyadik(3, 1, 2), 3);

  // Workstation 1 deletes its listed line: the new calculation, its lines, its movement and the
  // lowered debt stay.
  const auto elotte = Pillanatkep();
  EXPECT_EQ(SzamfejtesTorlese(3, 1, lista, false).eredmeny, TorlesEredmeny::Nincs);
  EXPECT_EQ(Elteres(elotte, Pillanatkep()), "");

  // The same number with another recording time is another recording (an edit made since, an old
  // duplicate): neither deleted nor edited from the list.
  BJtype regebbi = masodik.eredmeny;
  regebbi.rogzido = lista.rogzido;
  EXPECT_EQ(SzamfejtesTorlese(3, 1, regebbi, false).eredmeny, TorlesEredmeny::Nincs);
  EXPECT_FALSE(EgyszerusitettRogzites(3, regebbi, false, {}, LetiltasKepe(regebbi.ssz)));
  EXPECT_EQ(Elteres(elotte, Pillanatkep()), "");
  EXPECT_EQ(SzamfejtesTorlese(3, 1, masodik.eredmeny, false).eredmeny, TorlesEredmeny::Torolve);
}

// A simplified payment deleted and another recorded since: the old list's edit writes nothing and
// brings the deleted day back nowhere; the colleague's payment stays as recorded.
TEST_F(Rogzites, AStaleSimplifiedPaymentEditChangesNothing) {
  BJtype p;
  BJalapertek(p);
  p.ssz = 1;
  p.jvssz = 2;
  p.efjell = 1;
  p.efkezd = "03";
  p.efvege = "03";
  p.kifizj = 10000;
  ASSERT_TRUE(EgyszerusitettRogzites(3, p, true, {}, LetiltasKepe(p.ssz)));
  const BJtype lista = p;
  ASSERT_EQ(SzamfejtesTorlese(3, 1, lista, false).eredmeny, TorlesEredmeny::Torolve);
  BJtype uj = lista;
  uj.efkezd = "05";
  uj.efvege = "05";
  uj.kifizj = 15000;
  ASSERT_TRUE(EgyszerusitettRogzites(3, uj, true, {Mozgas("V-1", 3000)}, LetiltasKepe(uj.ssz)));
  EXPECT_NE(uj.hanyadik, lista.hanyadik);

  const auto elotte = Pillanatkep();
  BJtype szerkesztett = lista;
  szerkesztett.kifizj = 12000;
  EXPECT_FALSE(EgyszerusitettRogzites(3, szerkesztett, false, {}, LetiltasKepe(szerkesztett.ssz)));
  EXPECT_EQ(Elteres(elotte, Pillanatkep()), "");
  const auto berj = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(berj.size(), 2u);
  EXPECT_EQ(berj[1].efkezd, "05");
  EXPECT_EQ(berj[1].kifizj, 15000);
}

// A recording and a deletion act on one relationship: they find it through the employee's kept
// places and never read the year's relationship file whole for it, which made each act of a large
// company cost as much as the company is large. The file is read whole once, for the places; a
// setting changed since is still seen at the recording, under the lock.
TEST_F(Rogzites, AnActOnOneRelationshipNeverReadsTheYearsRelationshipsWhole) {
  std::vector<JVtype> jogviszonyok;
  for (int32_t ssz = 100; ssz < 5100; ++ssz) {
    JVtype j;
    j.ssz = ssz;
    j.jvssz = 1;
    jogviszonyok.push_back(j);
  }
  JVtype sajat;
  sajat.ssz = 1;
  sajat.jvssz = 2;
  jogviszonyok.push_back(sajat);
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  const auto fajl = static_cast<int64_t>(std::filesystem::file_size(EvFajl("JOGVISZ.DTA")));
  ASSERT_TRUE(JogviszonyMost(1, 2).has_value());
  EXPECT_FALSE(JogviszonyMost(1, 3).has_value());
  ASSERT_GE(OlvasottBajtok(), 0);
  int64_t elotte = 0;
  auto olvasott = [&] { return OlvasottBajtok() - elotte; };

  // A calculation that read no relationship (employee 0 would ask for every record), then one
  // that did, then the deletion's look at the relationship's kind.
  SzamfejtesKornyezet semmit = k;
  semmit.jogviszony = JVtype{};
  elotte = OlvasottBajtok();
  EXPECT_TRUE(Rogzit(semmit, {Tetel("1101", 100000)}));
  EXPECT_LT(olvasott(), fajl / 10) << "recording a calculation that read no relationship";
  elotte = OlvasottBajtok();
  EXPECT_TRUE(Rogzit(k, {Tetel("1101", 200000)}));
  EXPECT_LT(olvasott(), fajl / 10) << "recording beside another calculation";

  jogviszonyok.back().csalkedv = 2;
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  SzamfejtesKornyezet harmadik = k;
  harmadik.rogzitesJel.clear();
  EXPECT_FALSE(Rogzit(harmadik, {Tetel("1101", 300000)}));

  // The deletion of the first works the second again from the relationship and the employee as
  // they stand, neither year's file read whole.
  std::vector<DOLGOZOKtype> dolgozok = kit::ReadRecords<DOLGOZOKtype>(Utvonal(kDOLGOZOKfajl));
  for (int32_t ssz = 100; ssz < 5100; ++ssz) {
    DOLGOZOKtype d;
    d.ssz = ssz;
    dolgozok.push_back(d);
  }
  kit::WriteRecords<DOLGOZOKtype>(Utvonal(kDOLGOZOKfajl), dolgozok);
  const auto dolgozoFajl = static_cast<int64_t>(std::filesystem::file_size(Utvonal(kDOLGOZOKfajl)));
  ASSERT_TRUE(DolgozoMost(100).has_value());
  BJtype elso;
  for (const BJtype& r : kit::ReadRecords<BJtype>(BERJutvonal(3)))
    if (r.ssz == 1 && r.jvssz == 2 && r.hanyadik == 1) elso = r;
  ASSERT_EQ(elso.hanyadik, 1);
  elotte = OlvasottBajtok();
  EXPECT_EQ(SzamfejtesTorlese(3, -1, elso, false).eredmeny, TorlesEredmeny::Torolve);
  EXPECT_LT(olvasott(), std::min(fajl, dolgozoFajl) / 10) << "the deletion beside another calculation";
}
