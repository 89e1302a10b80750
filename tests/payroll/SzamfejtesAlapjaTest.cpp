// A calculation keeps what it was decided from — the earlier months it caps by, the relationship's
// settings, the job entry, the company's settings, its lines and the clerk's answers — and is held
// against it: changed between "Számfejtés" and "Rögzítés" the recording refuses and names what
// moved; changed after the recording the monthly check works it again and names what moved.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <functional>

#include "core/files/CompanyLock.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/ValtozasNaplo.h"
#include "core/print/NyomtUnit.h"
#include "core/settings/AlapBeallitasok.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/RogzitettHonap.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/groupraise/Beremeles.h"
#include "masterdata/jobentries/MunkaBejegyzesek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/SzamfejtesKit.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/HaviSzochoDontes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace {

class SzamfejtesAlapjaTeszt : public kit::RogzitettHonap {
 protected:
  void SetUp() override {
    kit::RogzitettHonap::SetUp();
    Alaphelyzet();
  }

  // The company as every case starts: March empty, the settings and records as the calculation reads them.
  void Alaphelyzet() {
    for (const std::string& f : {BERJutvonal(3), BERDutvonal(3), TBRJutvonal(3), TBRDutvonal(3), SzamfejtesAlapjaUtvonal(3),
                                 Utvonal(kDOLGSZABfajl)})
      std::filesystem::remove(f);
    CONFIGrek.vanszak = true;
    alap.config = CONFIGrek;
    alap.dolgozo.vez_nev1 = "Kovács";
    alap.dolgozo.ker_nev1 = "Anna";
    alap.jogviszony.belep = "2015.01.01";
    alap.munka.JVMkezd = "2015.01.01";
    alap.munka.JVMvege = "    .  .  ";
    kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {alap.dolgozo});
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {alap.jogviszony});
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {alap.munka});
    kit::WriteRecords<HMIDtype>(HMIDutvonal(3), {alap.munkaido});
    // January and February each took 15,000 of a line whose yearly maximum is 40,000.
    for (int ho : {1, 2}) {
      JRtype t = EvesSor();
      t.ssz = t.jvssz = t.JVMssz = t.hanyadik = 1;
      t.sz_ert = 15000;
      kit::WriteRecords<JRtype>(BERDutvonal(ho), {t});
    }
  }

  // 7.5 % of the gross, at most 40,000 a year.
  static JRtype EvesSor() {
    JRtype t = Levonas("2501", 6, 7.5, 1);
    t.emax = 40000;
    return t;
  }
  // A social contribution tax allowance of group A (12.5 %) on the contribution base, whose
  // ceiling of 100,000 follows the job entry's daily hours.
  static JRtype Kedvezmeny() {
    JRtype t = Munkaltatoi("4401", 4, 100, 1);
    t.mibol = 8;
    return t;
  }
  // 200,000 of wage with contributions 17 %, tax 16 %, the social contribution tax of 27 %
  // (54,000), the capped line and the allowance.
  static std::vector<JRtype> Sorok() {
    return {Brutto("1101", 200000), Levonas("2111", 6, 10, 1),       Levonas("3111", 7, 4, 1), Levonas("3112", 7, 3, 1),
            Levonas("6101", 5, 16, 1),  Munkaltatoi("2121", 4, 27, 1), EvesSor(),               Kedvezmeny()};
  }

  // A March calculation made now, from the records as the window reads them: the yearly
  // maximum's question answered "Igen".
  SzamfejtesKornyezet Szamfejt() {
    SzamfejtesKornyezet c = alap;
    c.jogviszony = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).at(0);
    c.munka = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).at(0);
    c.config = CONFIGrek;
    EXPECT_TRUE(MunkaidoBetoltes(c));
    kerdes = SzkriptesKerdes{};
    kerdes.igenNem = {true};
    c.kerdes = &kerdes;
    c.tetelek = Sorok();
    c.jelolt.assign(c.tetelek.size(), true);
    SzamfejtesFuttatas(c);
    return c;
  }
  static double Sor(const std::vector<JRtype>& sorok, const std::string& kod) {
    for (const JRtype& t : sorok)
      if (JobbLevag(t.kod) == kod) return t.sz_ert;
    return -1;
  }

  static void Jogviszony(const std::function<void(JVtype&)>& f) {
    auto v = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
    f(v.at(0));
    kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), v);
  }
  static void Munka(const std::function<void(JVMtype&)>& f) {
    auto v = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"));
    f(v.at(0));
    kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), v);
  }

  // Each input the calculation read, moved, with the figure that moves with it.
  struct Eset {
    const char* nev;
    std::function<void()> valtozas;
    const char* mozdult;  // in the clerk's words
    const char* kod;      // the line or figure that moves
    double elotte, utana;
  };
  static std::vector<Eset> Esetek() {
    return {
        // January deleted: 40,000 - 15,000 = 25,000 of room, so the whole 7.5 % of 200,000 =
        // 15,000 where 40,000 - 2 x 15,000 = 10,000 was taken.
        {"an earlier month", [] { std::filesystem::remove(BERDutvonal(1)); }, "január hónap számfejtése", "2501", 10000,
         15000},
        // The relationship barred from the vocational contribution: 1.5 % of 200,000 = 3,000 -> 0.
        {"the relationship's vocational bar", [] { Jogviszony([](JVtype& j) { j.SzakkTilt = true; }); },
         "a jogviszony adatai (kártyák, beállítások)", "Szakk", 3000, 0},
        // The company's vocational setting switched off: 3,000 -> 0.
        {"the company's settings", [] { CONFIGrek.vanszak = false; }, "a cég beállításai", "Szakk", 3000, 0},
        // Dependants worth 125,000 entered on the employee's sheet: the tax of 16 % of 200,000 =
        // 32,000 less 16 % of 125,000 = 20,000 is 12,000.
        {"the employee's dependants", [] { Eltartott(); }, "a dolgozó eltartottjai és szabadsága", "SZJA", 32000,
         12000},
        // The job entry's daily hours 8 -> 4: the allowance's ceiling 100,000 -> 50,000, so
        // 12.5 % of it, 12,500 -> 6,250.
        {"the job entry's hours", [] { Munka([](JVMtype& m) { m.napiora = 4; }); }, "a munkakör adatai", "4401", 12500,
         6250},
    };
  }
  static double Figura(const char* kod, const BJtype& r, const std::vector<JRtype>& sorok) {
    if (std::string(kod) == "SZJA") return LevontSzja(r);
    return std::string(kod) == "Szakk" ? r.Szakk : Sor(sorok, kod);
  }
};

TEST_F(SzamfejtesAlapjaTeszt, AnInputChangedBeforeTheRecordingRefusesItNamingTheInput) {
  for (const Eset& e : Esetek()) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    SzamfejtesKornyezet c = Szamfejt();
    ASSERT_EQ(Figura(e.kod, c.eredmeny, c.tetelek), e.elotte);
    e.valtozas();
    EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
    EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
    EXPECT_EQ(c.akadalyOka, e.mozdult);
    EXPECT_FALSE(std::filesystem::exists(BERJutvonal(3)) && !kit::ReadRecords<BJtype>(BERJutvonal(3)).empty());
    // Calculated again, it gives the new figure and records.
    SzamfejtesKornyezet d = Szamfejt();
    EXPECT_EQ(Figura(e.kod, d.eredmeny, d.tetelek), e.utana);
    EXPECT_TRUE(SzamfejtesRogzitese(d, d.tetelek));
  }
}

// Nothing it read moved (another employee's month changed meanwhile): recorded, its kept inputs
// beside it, and worked again from them it agrees.
TEST_F(SzamfejtesAlapjaTeszt, AnUnmovedCalculationRecordsAndAgreesWhenWorkedAgain) {
  SzamfejtesKornyezet c = Szamfejt();
  JRtype masik = EvesSor();
  masik.ssz = 2;
  masik.jvssz = masik.hanyadik = 1;
  kit::WriteRecords<JRtype>(BERDutvonal(1), {kit::ReadRecords<JRtype>(BERDutvonal(1)).at(0), masik});
  ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  const BJtype r = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
  const auto u = SzamfejtesUjraMost(3, r);
  ASSERT_TRUE(u.has_value());
  EXPECT_TRUE(u->egyezik);
  EXPECT_FALSE(u->kerdesEltert);
  EXPECT_EQ(Sor(u->tetelek, "2501"), 10000);
}

TEST_F(SzamfejtesAlapjaTeszt, AnInputChangedAfterTheRecordingIsNamedWhenWorkedAgain) {
  for (const Eset& e : Esetek()) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    SzamfejtesKornyezet c = Szamfejt();
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
    const BJtype r = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
    e.valtozas();
    const auto u = SzamfejtesUjraMost(3, r, true);
    ASSERT_TRUE(u.has_value());
    EXPECT_FALSE(u->egyezik);
    EXPECT_EQ(u->mozdult, std::vector<std::string>{e.mozdult});
    EXPECT_EQ(Figura(e.kod, u->eredmeny, u->tetelek), e.utana);
  }
}

// The monthly check names the calculation re-valued by a moved input, and lists once, without
// counting it an error, a calculation recorded before its inputs were kept.
TEST_F(SzamfejtesAlapjaTeszt, TheMonthlyCheckNamesWhatMovedAndListsUnknownInputsOnce) {
  kit::PreviewClosesAtOnce();
  NYCONFalapertek();
  SzamfejtesKornyezet c = Szamfejt();
  ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  HibaEllOpciok o;
  o.honap = 3;
  o.tetelek = {{0, true, 1, 1}};
  const int tiszta = HaviAdatEllenorzes(o).hibak;
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()).find("újraszámolva"), std::string::npos);

  Jogviszony([](JVtype& j) { j.SzakkTilt = true; });
  EXPECT_EQ(HaviAdatEllenorzes(o).hibak, tiszta + 1);
  const std::string lista = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(lista.find("Kovács Anna"), std::string::npos) << lista;
  EXPECT_NE(lista.find("március 1. számfejtése újraszámolva más összegeket ad (megváltozott: a jogviszony adatai "
                       "(kártyák, beállítások))"),
            std::string::npos)
      << lista;

  // Its kept inputs gone, as an earlier version left it: listed, not an error.
  std::filesystem::remove(SzamfejtesAlapjaUtvonal(3));
  EXPECT_EQ(HaviAdatEllenorzes(o).hibak, tiszta);
  const std::string regi = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(regi.find("1 számfejtés bemenetei nem ismertek"), std::string::npos) << regi;
}

// The job entry's daily hours, the relationship's vocational bar and the company's vocational
// setting, each saved through its own save path after March was recorded: the save works March
// again in the same step and tells the clerk, and the monthly check then names nothing, the
// calculation being what its inputs now give. A closed March keeps its figures.
TEST_F(SzamfejtesAlapjaTeszt, ASaveAfterTheRecordingWorksTheOpenCalculationsAgainAndTheCheckAgrees) {
  JogviszonySzamfejteseiUtana = JogviszonyokEvenekUjraszamolasa;
  CegSzamfejteseiUtana = CegEvenekUjraszamolasa;
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  // The settings window's save with the vocational contribution switched off.
  const auto szakkKi = [] {
    AlapBeallitasok b = AlapBeallitasokBetoltese();
    OlvasottRekord<CONFIGtype> o;
    o.Olvasva(CONFIGrek);
    b.config.vanszak = false;
    ASSERT_TRUE(AlapBeallitasokMentese(b, o));
  };
  static constexpr const char* kLezartMarcius =
      "A(z) 1/1 jogviszony márciusi 1. számfejtésének adatai maradnak (lezárt), pedig újraszámolva a szakképzési "
      "hozzájárulás 3'000 Ft helyett 0 Ft, a munkáltatói terhek 44'500 Ft helyett 41'500 Ft lenne.";
  struct Eset {
    const char* nev;
    std::function<void()> mentes;
    const char* uzenet;  // the save's words
    const char* kod;
    double elotte, utana;
    bool lezart = false;
  };
  const Eset esetek[] = {
      // 12.5 % of the allowance's ceiling, 100,000 at 8 daily hours, 50,000 at 4: 12,500 -> 6,250.
      {"the job entry's daily hours",
       [] {
         JVMtype m = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).at(0);
         OlvasottRekord<JVMtype> o;
         o.Olvasva(m);
         m.napiora = 4;
         int64_t poz = 0;
         ASSERT_EQ(MunkaBejegyzesVisszairas(m, poz, o), VisszairasEredmeny::Irva);
       },
       "A jogviszony kiegészítő adatainak változása a rögzített számfejtéseit is érinti", "4401", 12500, 6250},
      // 1.5 % of 200,000 = 3,000 -> 0.
      {"the relationship's vocational bar",
       [] {
         JVtype j = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).at(0);
         OlvasottRekord<JVtype> o;
         o.Olvasva(j);
         j.SzakkTilt = true;
         int64_t poz = 0;
         ASSERT_EQ(JogviszonyVisszairas(j, poz, o), VisszairasEredmeny::Irva);
       },
       "A jogviszony változása a rögzített számfejtéseit is érinti", "Szakk", 3000, 0},
      {"the company's vocational setting",
       szakkKi,
       "A cég beállításainak változása a rögzített számfejtéseket is érinti", "Szakk", 3000, 0},
      // The same switch set alone, as a window's one switch writes the settings file.
      {"the company's vocational setting by a one-switch change",
       [] { BeallitasValtoztatas([](CONFIGtype& c) { c.vanszak = false; }); },
       "A cég beállításainak változása a rögzített számfejtéseket is érinti", "Szakk", 3000, 0},
      // Closed, March keeps its 3,000 and is named with what it would take: the contribution 0 and
      // the employer charges 27 % of 200,000 = 54,000 less the 12,500 allowance plus 3,000 =
      // 44,500, without the 3,000: 41,500. Its payable stays.
      {"the company's vocational setting beside a closed March",
       szakkKi, kLezartMarcius, "Szakk", 3000, 3000, true},
      {"a one-switch change beside a closed March",
       [] { BeallitasValtoztatas([](CONFIGtype& c) { c.vanszak = false; }); },
       kLezartMarcius, "Szakk", 3000, 3000, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    // The settings as the calculation reads them are those of the company's file.
    const CONFIGtype beallitas = CONFIGrek;
    AlapBeallitasokBetoltese();
    BeallitasValtoztatas([&](CONFIGtype& c) { c = beallitas; });
    SzamfejtesKornyezet c = Szamfejt();
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
    if (e.lezart) {
      BJtype m = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
      m.zdatum = "2015.04.05";
      kit::WriteRecords<BJtype>(BERJutvonal(3), {m});
    }
    auto figura = [&] {
      return Figura(e.kod, kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0), kit::ReadRecords<JRtype>(BERDutvonal(3)));
    };
    ASSERT_EQ(figura(), e.elotte);
    const auto elotte = kit::ReadBytes(BERJutvonal(3));
    ui::headless::Reset();
    e.mentes();
    EXPECT_EQ(figura(), e.utana);
    if (e.uzenet) {
      EXPECT_TRUE(ui::headless::WasShownContaining(e.uzenet)) << testing::PrintToString(ui::headless::Messages());
    }
    if (e.lezart) {
      EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
      EXPECT_FALSE(ui::headless::WasShownContaining("a kifizetendő"));
      continue;
    }
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, 1, 1}};
    kit::PreviewClosesAtOnce();
    NYCONFalapertek();
    HaviAdatEllenorzes(o);
    const std::string lista = kit::PrintFileText(NyomtatFajlNev());
    EXPECT_EQ(lista.find("újraszámolva"), std::string::npos) << lista;
  }
  JogviszonySzamfejteseiUtana = nullptr;
  CegSzamfejteseiUtana = nullptr;
}

// A power cut right after the clerk was told the calculation is recorded leaves it with what it
// was decided from: the disk holds each file of the company as its own last flush left it (one
// never flushed as it was before), and the next opening carries out what the journal still holds.
// A file's flush names no file: it is the file whose bytes changed last before it (a folder's
// flush, which names its folder, keeps the names in it, not the bytes).
TEST_F(SzamfejtesAlapjaTeszt, APowerCutAfterTheRecordingKeepsWhatItWasDecidedFrom) {
  namespace os = platform::os;
  using Kep = std::map<std::string, std::string>;
  const auto kep = [] {
    Kep k;
    for (const auto& e : std::filesystem::recursive_directory_iterator(CegUtvonal()))
      if (e.is_regular_file()) {
        std::ifstream f(e.path(), std::ios::binary);
        k[e.path().string()] = std::string(std::istreambuf_iterator<char>(f), {});
      }
    return k;
  };
  SzamfejtesKornyezet c = Szamfejt();
  const Kep elotte = kep();
  Kep most = elotte, lemezen;
  std::string irt;  // the file whose bytes changed last
  std::mutex zar;
  os::SetFaultHook([&](os::Op op, const std::string& ut) {
    std::lock_guard<std::mutex> z(zar);
    const Kep uj = kep();
    for (const auto& [ut, b] : uj)
      if (!most.count(ut) || most.at(ut) != b) irt = ut;
    most = uj;
    if (op == os::Op::Sync && ut.empty() && !irt.empty() && most.count(irt)) lemezen[irt] = most.at(irt);
    return 0;
  });
  const bool rogzitve = SzamfejtesRogzitese(c, c.tetelek);
  os::ClearFaults();
  ASSERT_TRUE(rogzitve);
  const Kep utana = kep();
  ASSERT_TRUE(utana.count(SzamfejtesAlapjaUtvonal(3))) << "the kept inputs were not written";
  for (const auto& [ut, b] : utana) {
    const auto l = lemezen.find(ut);
    const auto e = elotte.find(ut);
    if (l != lemezen.end()) std::ofstream(ut, std::ios::binary | std::ios::trunc) << l->second;
    else if (e != elotte.end()) std::ofstream(ut, std::ios::binary | std::ios::trunc) << e->second;
    else std::filesystem::remove(ut);
  }
  FuggoValtozasBefejezese(CegUtvonal());
  const std::vector<BJtype> marcius = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(marcius.size(), 1u);
  EXPECT_TRUE(TaroltSzamfejtesAlapja(3, marcius[0].ssz, marcius[0].jvssz, marcius[0].hanyadik).has_value());
  const std::vector<ElavultSzamfejtes> elavult = ElavultSzamfejtesek(3);
  EXPECT_TRUE(elavult.empty()) << (elavult.empty() || !elavult[0].ismeretlen ? "stale" : "of unknown inputs");
}

// A switch no calculation reads (the payroll window's pop-up hints) follows nothing: nothing is
// said or written, and the gate does not even work the calculation again for it.
TEST_F(SzamfejtesAlapjaTeszt, ASwitchNoCalculationReadsFollowsNothing) {
  CegSzamfejteseiUtana = CegEvenekUjraszamolasa;
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  const CONFIGtype beallitas = CONFIGrek;
  AlapBeallitasokBetoltese();
  BeallitasValtoztatas([&](CONFIGtype& c) { c = beallitas; });
  SzamfejtesKornyezet c = Szamfejt();
  ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  const auto eredmenyek = kit::ReadBytes(BERJutvonal(3)), alapok = kit::ReadBytes(SzamfejtesAlapjaUtvonal(3));
  for (const bool sugas : {!beallitas.sugas, beallitas.sugas}) {
    SCOPED_TRACE(sugas);
    ui::headless::Reset();
    BeallitasValtoztatas([&](CONFIGtype& r) { r.sugas = sugas; });
    EXPECT_EQ(CONFIGrek.sugas, sugas);
    EXPECT_TRUE(ui::headless::Messages().empty()) << testing::PrintToString(ui::headless::Messages());
    EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), eredmenyek);
    EXPECT_EQ(kit::ReadBytes(SzamfejtesAlapjaUtvonal(3)), alapok);
    const auto u = SzamfejtesUjraMost(3, kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0), true);
    ASSERT_TRUE(u.has_value());
    EXPECT_TRUE(u->egyezik);
    EXPECT_FALSE(u->alapja) << "worked again for a switch it does not read";
    EXPECT_TRUE(ElavultSzamfejtesek(3).empty());
  }
  CegSzamfejteseiUtana = nullptr;
}

// The group raise over two relationships whose March was recorded with sick pay averaged from the
// standing wage, neither having earlier earnings: 90,000 / 30 = 3,000 a day, five days at 60 %:
// 3,000 x 5 x 60 % = 9,000 of gross. Raised to 120,000, the average is held to the minimum wage:
// 105,000 / 30 = 3,500 a day, 3,500 x 5 x 60 % = 10,500. The average was the clerk's answer, so the
// open March is named with its new figure and left to her; the closed one keeps its figures and
// is named. Both follow in one change, each named once, in one message.
TEST_F(SzamfejtesAlapjaTeszt, AGroupRaiseFollowsEveryRelationshipItChangedInOneGo) {
  JogviszonySzamfejteseiUtana = JogviszonyokEvenekUjraszamolasa;
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  NYCONFfile.Assign(CegFajl("NYCONF.DTA"));
  CONFIGrek.kifizetohely = true;
  const CONFIGtype beallitas = CONFIGrek;
  AlapBeallitasokBetoltese();
  BeallitasValtoztatas([&](CONFIGtype& c) { c = beallitas; });
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  std::vector<HMIDtype> munkaidok;
  std::vector<JRtype> allando;
  for (int32_t ssz : {1, 2}) {
    SzamfejtesKornyezet a = alap;
    a.dolgozo.ssz = a.jogviszony.ssz = a.munka.ssz = a.munkaido.ssz = ssz;
    a.dolgozo.tappenzszaz = 60;
    a.dolgozo.ker_nev1 = ssz == 1 ? "Anna" : "Béla";
    for (int nap = 2; nap <= 6; ++nap) a.munkaido.tipus[static_cast<size_t>(NapCellaIndex(a.munkaido, nap))] = naptipus::Tappenz;
    NapTipusSzamlalas(a.munkaido);
    a.munkaido.munkanap = 31;
    dolgozok.push_back(a.dolgozo);
    jogviszonyok.push_back(a.jogviszony);
    munkak.push_back(a.munka);
    munkaidok.push_back(a.munkaido);
    JRtype ber = Brutto("1101", 90000);
    ber.ssz = ssz;
    ber.jvssz = ber.JVMssz = 1;
    allando.push_back(ber);
  }
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), dolgozok);
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), munkak);
  kit::WriteRecords<HMIDtype>(HMIDutvonal(3), munkaidok);
  kit::WriteRecords<JRtype>(EvFajl("BERTABLA.DTA"), allando);
  for (std::filesystem::path ho : {BERDutvonal(1), BERDutvonal(2)}) std::filesystem::remove(ho);
  for (size_t i = 0; i < 2; ++i) {
    SzamfejtesKornyezet c = alap;
    c.dolgozo = dolgozok[i];
    c.jogviszony = jogviszonyok[i];
    c.munka = munkak[i];
    c.eredmeny.ssz = dolgozok[i].ssz;
    c.config = CONFIGrek;
    ASSERT_TRUE(MunkaidoBetoltes(c));
    kerdes = SzkriptesKerdes{};
    kerdes.atlagok = {3000.0};
    c.kerdes = &kerdes;
    c.tetelek = {};
    c.jelolt = {};
    SzamfejtesFuttatas(c);
    ASSERT_EQ(c.eredmeny.tappenz, 9000);
    ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  }
  std::vector<BJtype> marcius = kit::ReadRecords<BJtype>(BERJutvonal(3));
  ASSERT_EQ(marcius.size(), 2u);
  marcius[1].zdatum = "2015.04.05";
  kit::WriteRecords<BJtype>(BERJutvonal(3), marcius);
  const auto elotte = kit::ReadBytes(BERJutvonal(3));

  ui::headless::Reset();
  BeremelesOpciok o;
  o.ujber = 120000;
  EXPECT_EQ(BruttoAllitas({{1, 1}, {2, 1}}, o), 0);
  for (const JRtype& t : kit::ReadRecords<JRtype>(EvFajl("BERTABLA.DTA"))) EXPECT_EQ(t.erteke, 120000);
  const std::vector<std::string> uz = ui::headless::Messages();
  ASSERT_EQ(uz.size(), 1u) << testing::PrintToString(uz);
  EXPECT_EQ(uz[0].rfind("A csoportos béremelés a rögzített számfejtéseket is érinti:", 0), 0u) << uz[0];
  EXPECT_NE(uz[0].find("A(z) 1/1 jogviszony márciusi 1. számfejtését nem számoltam újra, pedig újraszámolva a bruttó "
                       "9'000 Ft helyett 10'500 Ft"),
            std::string::npos)
      << uz[0];
  EXPECT_NE(uz[0].find("A(z) 2/1 jogviszony márciusi 1. számfejtésének adatai maradnak (lezárt), pedig újraszámolva "
                       "a bruttó 9'000 Ft helyett 10'500 Ft"),
            std::string::npos)
      << uz[0];
  for (const char* jv : {"1/1 jogviszony", "2/1 jogviszony"}) {
    const size_t elso = uz[0].find(jv);
    EXPECT_EQ(uz[0].find(jv, elso + 1), std::string::npos) << jv << " named twice:\n" << uz[0];
  }
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), elotte);
  JogviszonySzamfejteseiUtana = nullptr;
}

// What the month decides of a recorded calculation follows the relationship and the company as
// they stand: a March calculation of 150,000 recorded with a START card's first-period base of
// 150,000 and its 17 % allowance (25,500) and the vocational contribution of 1.5 % (2,250).
TEST_F(SzamfejtesAlapjaTeszt, TheMonthTakesBackWhatACardOrTheVocationalContributionNoLongerGives) {
  struct Eset {
    const char* nev;
    std::function<void(JVtype&, CONFIGtype&, BJtype&)> valtozas;
    double startAlap, start, szakk;
  } const esetek[] = {
      // Within the card's ceiling of 1.5 x 105,000 = 157,500, in its first year: all stays.
      {"the card in force", [](JVtype&, CONFIGtype&, BJtype&) {}, 150000, 25500, 2250},
      {"the card taken off", [](JVtype& j, CONFIGtype&, BJtype&) { j.jvfajt = 0; }, 0, 0, 2250},
      {"the card's end moved to 28 February", [](JVtype& j, CONFIGtype&, BJtype&) { j.spvege = "2015.02.28"; }, 0, 0,
       2250},
      {"the relationship barred from the vocational contribution",
       [](JVtype& j, CONFIGtype&, BJtype&) {
         j.jvfajt = 0;
         j.SzakkTilt = true;
       },
       0, 0, 0},
      {"the company's vocational setting switched off",
       [](JVtype& j, CONFIGtype& c, BJtype&) {
         j.jvfajt = 0;
         c.vanszak = false;
       },
       0, 0, 0},
      {"a closed calculation keeps its figures",
       [](JVtype& j, CONFIGtype& c, BJtype& r) {
         j.jvfajt = 0;
         c.vanszak = false;
         r.zdatum = "2015.04.05";
       },
       150000, 25500, 2250},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    JVtype jv = alap.jogviszony;
    jv.jvfajt = 1;
    jv.spkezd = "2014.09.01";
    jv.spvege = "2016.08.31";
    CONFIGtype c = CONFIGrek;
    BJtype r;
    BJalapertek(r);
    r.ssz = r.jvssz = r.JVMssz = r.hanyadik = 1;
    r.brutto = r.TBalap = 150000;
    r.ST1alap = 150000;
    r.SzakkAlapja = 150000;
    r.Szakk = 2250;
    JRtype start = ::Sor("4301");
    start.ssz = start.jvssz = start.JVMssz = start.hanyadik = 1;
    start.sz_alap = 150000;
    start.sz_ert = 25500;
    e.valtozas(jv, c, r);
    std::vector<HaviSzamfejtes> h = {{r, {start}, 8}};
    HaviDontesAlapja a;
    a.jogviszony = jv;
    a.config = c;
    a.adoszam = PELTArek.adosz;
    a.honap = 3;
    SzochoHonapDontese(h, a);
    EXPECT_EQ(h[0].eredmeny.ST1alap, e.startAlap);
    EXPECT_EQ(h[0].tetelek[0].sz_ert, e.start);
    EXPECT_EQ(h[0].eredmeny.Szakk, e.szakk);
  }
}

// A calculation made while a colleague deletes or records in its month shows one state of the month,
// never half of each. The relationship's dependants give 40,000 a month. The other calculation: a
// wage of 60,000, its tax base taking the whole 40,000 of family allowance and 7,500 (12.5 % of
// 60,000) of the month's 12.5 % allowance ceiling of 100,000. This one, 200,000 of wage:
// - beside the other: the allowance all taken, tax 16 % x 200,000 = 32,000; the ceiling leaves
//   12.5 % x 100,000 - 7,500 = 5,000 (the clerk asked, cancelled: the proposal stands);
// - alone: tax 32,000 - 16 % x 40,000 = 25,600; the allowance 12.5 % x 100,000 = 12,500.
// The colleague acts between the step that reads the month's results (the family allowance) and the
// one that reads the month's lines (the allowance ceiling); the calculation ends in the state as it
// stands then, the clerk not asked again, and records.
TEST_F(SzamfejtesAlapjaTeszt, ACalculationReadsItsMonthAsOneMomentWhileAColleagueChangesIt) {
  struct Eset {
    const char* nev;
    bool torles;  // the other deleted meanwhile, else recorded meanwhile
    double ado, kedvezmeny;
  } const esetek[] = {
      {"the other deleted meanwhile", true, 25600, 12500},
      {"the other recorded meanwhile", false, 32000, 5000},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    Eltartott(40000);

    SzkriptesKerdes masikKerdes;
    SzamfejtesKornyezet masik = alap;
    masik.jogviszony = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).at(0);
    masik.munka = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).at(0);
    masik.config = CONFIGrek;
    // Made on the month's calendar without taking the job entry's working time, which this one takes.
    masik.vanMunkaido = false;
    masik.kerdes = &masikKerdes;
    masik.tetelek = {Brutto("1101", 60000),      Levonas("2111", 6, 10, 1), Levonas("3111", 7, 4, 1),
                     Levonas("3112", 7, 3, 1),    Levonas("6101", 5, 16, 1), Munkaltatoi("2121", 4, 27, 1),
                     Kedvezmeny()};
    masik.jelolt.assign(masik.tetelek.size(), true);
    SzamfejtesFuttatas(masik);
    ASSERT_EQ(masik.eredmeny.csalkedv, 40000);
    ASSERT_EQ(Sor(masik.tetelek, "4401"), 7500);
    BJtype masikRogzitve;
    if (e.torles) {
      ASSERT_TRUE(SzamfejtesRogzitese(masik, masik.tetelek));
      masikRogzitve = kit::ReadRecords<BJtype>(BERJutvonal(3)).at(0);
    }

    // Another workstation: nothing it does leans on what this one keeps of the files.
    struct HorogVege {
      ~HorogVege() { OlvasasElottiHorog(nullptr); }
    } horogVege;
    bool olvasottEredmeny = false, megtortent = false;
    OlvasasElottiHorog([&](const std::string& ut, int32_t) {
      if (ut == BERJutvonal(3)) olvasottEredmeny = true;
      if (ut != BERDutvonal(3) || !olvasottEredmeny || megtortent) return;
      megtortent = true;
      MegtartottAdatokElengedese();
      if (e.torles)
        EXPECT_EQ(SzamfejtesTorlese(3, -1, masikRogzitve, false).eredmeny, TorlesEredmeny::Torolve);
      else
        EXPECT_TRUE(SzamfejtesRogzitese(masik, masik.tetelek));
      MegtartottAdatokElengedese();
    });
    SzamfejtesKornyezet c = Szamfejt();
    OlvasasElottiHorog(nullptr);
    ASSERT_TRUE(megtortent);
    EXPECT_EQ(LevontSzja(c.eredmeny), e.ado);
    EXPECT_EQ(Sor(c.tetelek, "4401"), e.kedvezmeny);
    EXPECT_EQ(Sor(c.tetelek, "2501"), 10000);
    // The yearly maximum's question was put to the clerk once.
    EXPECT_EQ(std::count_if(kerdes.elhangzott.begin(), kerdes.elhangzott.end(),
                            [](const std::string& s) { return s.find("2501") != std::string::npos; }),
              1);
    EXPECT_TRUE(SzamfejtesRogzitese(c, c.tetelek)) << c.akadalyOka;
  }
}

// A colleague keeps changing the files while the calculation reads them, so its last attempt is
// made under the company's lock; January, recorded during the third attempt, makes the yearly
// maximum's question (not asked before: February's 15,000 and March's 15,000 stayed under the
// 40,000) come up only in the locked attempt. The clerk is asked with the lock let go, once, and
// her "Igen" counts: 40,000 - 2 x 15,000 = 10,000 of the line.
TEST_F(SzamfejtesAlapjaTeszt, TheLockedAttemptPutsANewQuestionToTheClerkOnlyWithTheLockLetGo) {
  std::filesystem::remove(BERDutvonal(1));
  struct LakatFigyelo : SzkriptesKerdes {
    std::vector<bool> zarAlatt;  // whether the company was held at each question
    bool IgenNem(const std::string& k) override {
      zarAlatt.push_back(HoldsShared(CegUtvonal()));
      return SzkriptesKerdes::IgenNem(k);
    }
  } figyelo;
  figyelo.igenNem = {true};
  struct HorogVege {
    ~HorogVege() { OlvasasElottiHorog(nullptr); }
  } horogVege;
  // Each unlocked attempt sees February's file touched after it read it; the third also finds
  // January recorded.
  int kiserlet = 0;
  const auto kezdo = std::filesystem::last_write_time(BERDutvonal(2));
  OlvasasElottiHorog([&](const std::string& ut, int32_t) {
    if (ut != BERDutvonal(4) || ++kiserlet > 3) return;
    std::filesystem::last_write_time(BERDutvonal(2), kezdo + std::chrono::seconds(kiserlet));
    if (kiserlet == 3) {
      JRtype t = EvesSor();
      t.ssz = t.jvssz = t.JVMssz = t.hanyadik = 1;
      t.sz_ert = 15000;
      kit::WriteRecords<JRtype>(BERDutvonal(1), {t});
    }
  });
  SzamfejtesKornyezet c = alap;
  c.jogviszony = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).at(0);
  c.munka = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).at(0);
  c.config = CONFIGrek;
  ASSERT_TRUE(MunkaidoBetoltes(c));
  c.kerdes = &figyelo;
  c.tetelek = Sorok();
  c.jelolt.assign(c.tetelek.size(), true);
  SzamfejtesFuttatas(c);
  OlvasasElottiHorog(nullptr);
  ASSERT_GE(kiserlet, 4);
  EXPECT_EQ(figyelo.zarAlatt, std::vector<bool>{false});
  EXPECT_EQ(Sor(c.tetelek, "2501"), 10000);
  EXPECT_FALSE(HoldsShared(CegUtvonal()));
  EXPECT_TRUE(SzamfejtesRogzitese(c, c.tetelek)) << c.akadalyOka;
}

namespace {
// The year's folder left alone for an hour, as in a month's run after its first recording: its
// stamp then tells that no file has come into it since it was looked at.
void NyugodtEvMappa() {
  const std::filesystem::path mappa = std::filesystem::path(BERJutvonal(3)).parent_path();
  std::filesystem::last_write_time(mappa, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
}
}  // namespace

// January not made when March was calculated, and made by a colleague before March is recorded:
// the year's folder, quiet when the calculation looked, tells that a file came into it, and the
// recording refuses as it did when each missing month was looked at by name.
TEST_F(SzamfejtesAlapjaTeszt, AMonthMadeAfterTheCalculationInAQuietFolderStillRefusesTheRecording) {
  std::filesystem::remove(BERDutvonal(1));
  NyugodtEvMappa();
  // February alone took 15,000: 40,000 - 15,000 = 25,000 of room, so the whole 7.5 % of 200,000.
  SzamfejtesKornyezet c = Szamfejt();
  ASSERT_EQ(Sor(c.tetelek, "2501"), 15000);
  JRtype t = EvesSor();
  t.ssz = t.jvssz = t.JVMssz = t.hanyadik = 1;
  t.sz_ert = 15000;
  kit::WriteRecords<JRtype>(BERDutvonal(1), {t});
  EXPECT_FALSE(SzamfejtesRogzitese(c, c.tetelek));
  EXPECT_EQ(c.akadaly, RogzitesAkadaly::Bemenet);
  EXPECT_EQ(c.akadalyOka, "január hónap számfejtése");
  // 40,000 - 2 x 15,000 = 10,000 calculated again.
  SzamfejtesKornyezet d = Szamfejt();
  EXPECT_EQ(Sor(d.tetelek, "2501"), 10000);
  EXPECT_TRUE(SzamfejtesRogzitese(d, d.tetelek));
}

// In a quiet year folder a recording tells the later months not made yet from one look at the
// folder: none of them is looked for by name once the first recording found them missing.
TEST_F(SzamfejtesAlapjaTeszt, ARecordingInAQuietFolderLooksForNoMissingLaterMonthByName) {
  std::vector<std::string> nezett;
  auto figyeles = [&] {
    platform::os::SetFaultHook([&](platform::os::Op op, const std::string& p) {
      if (op == platform::os::Op::Stat) nezett.push_back(std::filesystem::path(p).filename().string());
      return 0;
    });
  };
  auto kesobbiHonapNevvel = [&] {
    for (const std::string& n : nezett)
      for (int ho = 4; ho <= 12; ++ho)
        if (n == std::filesystem::path(BERJutvonal(ho)).filename() || n == std::filesystem::path(BERDutvonal(ho)).filename())
          return n;
    return std::string();
  };
  NyugodtEvMappa();
  SzamfejtesKornyezet c = Szamfejt();
  ASSERT_TRUE(SzamfejtesRogzitese(c, c.tetelek));
  // More calculations of the relationship, without a working time (it is the first's), the year's
  // 40,000 reached: their capped line 0.
  auto tovabbi = [&] {
    SzamfejtesKornyezet d = alap;
    d.jogviszony = kit::ReadRecords<JVtype>(EvFajl("JOGVISZ.DTA")).at(0);
    d.munka = kit::ReadRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")).at(0);
    d.config = CONFIGrek;
    kerdes = SzkriptesKerdes{};
    kerdes.igenNem = {true};
    d.kerdes = &kerdes;
    d.tetelek = Sorok();
    d.jelolt.assign(d.tetelek.size(), true);
    SzamfejtesFuttatas(d);
    EXPECT_EQ(Sor(d.tetelek, "2501"), 0);
    return d;
  };
  // The first recording made March's files; the folder is quiet again, and the second finds the
  // later months missing at its look. The third changes nothing of the folder's names after it.
  NyugodtEvMappa();
  SzamfejtesKornyezet d = tovabbi();
  ASSERT_TRUE(SzamfejtesRogzitese(d, d.tetelek));
  SzamfejtesKornyezet e = tovabbi();
  figyeles();
  EXPECT_TRUE(SzamfejtesRogzitese(e, e.tetelek));
  platform::os::ClearFaults();
  EXPECT_EQ(kesobbiHonapNevvel(), "");
}

}  // namespace
