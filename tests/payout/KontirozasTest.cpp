#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>

#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/FaultSweep.h"
#include "core/company/FelbehagyottMunkak.h"
#include "kit/KillSweep.h"
#include "kit/Golden.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/Rekordok.h"
#include "payout/AdatFajlok.h"
#include "payroll/Rekordok.h"
#include "payout/posting/JogcimHaviOsszesito.h"
#include "payout/posting/KontirFeladas.h"
#include "payout/posting/KontirMotor.h"
#include "payout/posting/KontirSzabalyok.h"
#include "payout/posting/TJHOform.h"
#include "payout/posting/TTKbeallForm.h"
#include "payout/posting/TZRMkonForm.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "platform/Os.h"

#include <cerrno>

namespace h = ui::headless;

namespace {

std::string K8(const std::string& kod) { return BalraIgazit(kod, 8); }

JRtype Tetel(int32_t ssz, const std::string& kod, double ertek, int32_t jvssz = 1) {
  JRtype t;
  t.ssz = ssz;
  t.jvssz = jvssz;
  t.hanyadik = 1;
  t.kod = K8(kod);
  t.nev = "Tétel " + kod;
  t.sz_ert = ertek;
  return t;
}

BJtype Eredmeny(int32_t ssz, int32_t jvssz = 1) {
  BJtype r;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.JVMssz = 1;
  r.hanyadik = 1;
  r.efkezd = r.efvege = "00";
  return r;
}

KONTtype Szabaly(const std::string& kod, const std::string& tartozik, const std::string& kovetel,
                 const std::string& msz = "") {
  KONTtype r;
  r.kod = K8(kod);
  r.nev = BalraIgazit("Szabály " + kod, 50);
  r.tartozik = tartozik;
  r.kovetel = kovetel;
  r.munkaszam = msz;
  return r;
}

JVtype Jogviszony(int32_t ssz, int32_t jvssz = 1) {
  JVtype j;
  j.ssz = ssz;
  j.jvssz = jvssz;
  j.aktiv = true;
  j.belep = "2014.01.01";
  j.kilep = "    .  .  ";
  return j;
}

JVMtype Munka(int32_t ssz, const std::string& irsz, const std::string& ktsg, int32_t jvssz = 1) {
  JVMtype m;
  m.ssz = ssz;
  m.jvssz = jvssz;
  m.JVMssz = 1;
  m.JVMkezd = "2014.01.01";
  m.JVMvege = "    .  .  ";
  m.mhirsz = irsz;
  m.ktsghely = ktsg;
  return m;
}

DBtype Bank(int32_t ssz, float szaz, float fixft) {
  DBtype b;
  b.ssz = ssz;
  b.szla = "11111111-22222222-33333333";
  b.szaz = szaz;
  b.fixft = fixft;
  b.kezd = b.vege = "";
  return b;
}

MSZHtype Felosztas(int32_t ssz, const std::string& kod, double arany) {
  MSZHtype m;
  m.ssz = ssz;
  m.jvssz = 1;
  m.kod = kod;
  m.arany = arany;
  return m;
}

DOLGOZOKtype Dolgozo(int32_t ssz, const std::string& vez) {
  DOLGOZOKtype d;
  d.ssz = ssz;
  d.vez_nev1 = vez;
  d.ker_nev1 = "Anna";
  return d;
}

class KontirTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany("CEG1");
    kit::PreviewClosesAtOnce();
    // A company's rules start as the central ones: the engine runs on none.
    Szabalyok({Szabaly("9999", "", "")});
  }
  void Szabalyok(std::vector<KONTtype> v) { kit::WriteRecords<KONTtype>(KontFajl(), std::move(v)); }
  std::vector<KONTtype> SzabalyFajl() { return kit::ReadRecords<KONTtype>(KontFajl()); }
  void Honap(std::vector<JRtype> tetelek, std::vector<BJtype> eredmenyek, int ho = 5) {
    kit::WriteRecords<JRtype>(EvFajl("BERD" + HoSzoveg(ho) + ".DTA"), std::move(tetelek));
    kit::WriteRecords<BJtype>(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"), std::move(eredmenyek));
  }
  // The engine's lines for month 5, the local copies refreshed first as its callers do.
  std::vector<KONTSORtype> Motor(const std::string& irsz = "", const std::string& msz = "", bool ktsg = false) {
    KontirMasolatokFrissitese(5);
    KontirTablaEpites(5, irsz, msz, true, ktsg);
    return MunkaSorok();
  }
  static const KONTSORtype* Sor(const std::vector<KONTSORtype>& v, const std::string& kod) {
    for (const auto& s : v)
      if (s.kod == K8(kod)) return &s;
    return nullptr;
  }
};

}  // namespace

TEST_F(KontirTest, EngineLinesOfWageItemsAndDerivedAmounts) {
  Szabalyok({Szabaly("1101", "5411", "471", "X1"), Szabaly("1101", "5411", "4711"), Szabaly("BANK", "471", "384")});
  BJtype a = Eredmeny(1);
  a.brutto = 100000;
  a.betegsz = 20000;
  a.RehabKedvAlap = 100000;
  a.Szakk = 1500;
  a.CafjEHO10 = 100.25;
  a.CafjEHO27 = 200;
  BJtype egysz = Eredmeny(2);
  egysz.efjell = 3;
  egysz.kifizj = 5000;
  egysz.kozteher = 500;
  Honap({Tetel(1, "1101", 120000), Tetel(1, "6200", 10000), Tetel(1, "1109", 30000), Tetel(2, "1109", 5000),
         Tetel(1, "2111", 0.004)},
        {a, egysz});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1), Jogviszony(2)});
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Bank(1, 50, 0), Bank(1, 50, 0), Bank(1, 0, 30000), Bank(2, 100, 0)});
  TKMtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.ev = 2015;
  m.ho = 5;
  m.osszeg = 7000.4;
  TKMtype masikHo = m, masikEv = m, nulla = m;
  masikHo.ho = 4;
  masikEv.ev = 2014;
  nulla.osszeg = 0;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m, masikHo, masikEv, nulla});

  const auto v = Motor();
  std::vector<std::string> kodok;
  for (const auto& s : v) kodok.push_back(s.kod);
  // Sorted by code; 6200 and amounts that round to 0 are never posted; the two 1109 lines merge.
  EXPECT_EQ(kodok, (std::vector<std::string>{K8("1101"), K8("1109"), K8("4103"), K8("BANK"), K8("BETS"), K8("CAFEHO"),
                                             K8("EFKI"), K8("EFKT"), K8("REHABKED"), K8("TKOT")}));
  EXPECT_DOUBLE_EQ(Sor(v, "1101")->osszeg, 100000);  // 20000 of sick-leave pay on a line of its own
  EXPECT_DOUBLE_EQ(Sor(v, "BETS")->osszeg, 20000);
  EXPECT_DOUBLE_EQ(Sor(v, "1109")->osszeg, 35000);
  // Net 100000: two halves of it, and nothing left for the fixed 30000; the simplified employment
  // has none.
  EXPECT_DOUBLE_EQ(Sor(v, "BANK")->osszeg, 100000);
  EXPECT_EQ(Sor(v, "BANK")->nev, "Utalás bankszámlára");
  EXPECT_DOUBLE_EQ(Sor(v, "REHABKED")->osszeg, 27000);
  EXPECT_DOUBLE_EQ(Sor(v, "CAFEHO")->osszeg, 300.25);
  EXPECT_DOUBLE_EQ(Sor(v, "EFKI")->osszeg, 5000);
  EXPECT_DOUBLE_EQ(Sor(v, "EFKT")->osszeg, 500);
  EXPECT_DOUBLE_EQ(Sor(v, "TKOT")->osszeg, 7000);
  // The rule of another work number is passed over; a line without rule keeps empty accounts.
  EXPECT_EQ(Sor(v, "1101")->kovetel, "4711");
  EXPECT_EQ(Sor(v, "BANK")->tartozik, "471");
  EXPECT_EQ(Sor(v, "1109")->tartozik, "");
  for (const auto& s : v) {
    EXPECT_EQ(s.munkaszam, "");
    EXPECT_EQ(s.ktsghely, "");
  }
}

TEST_F(KontirTest, WorkNumberSharesPostcodesAndCostCentres) {
  Honap({Tetel(1, "1101", 100000), Tetel(2, "1101", 50000), Tetel(3, "1101", 10000)}, {});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "A"), Dolgozo(2, "B"), Dolgozo(3, "C")});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1), Jogviszony(2), Jogviszony(3)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"),
                             {Munka(1, "6720", "K1"), Munka(2, "1011", "K2"), Munka(3, "6721", "    .  .  ")});
  kit::WriteRecords<MSZHtype>(EvFajl("MSZH05.DTA"), {Felosztas(1, "A12", 60), Felosztas(2, "A12", 100)});

  auto v = Motor("", "A12");
  ASSERT_EQ(v.size(), 2u);  // employee 3 has no split: nothing of it goes to A12
  EXPECT_DOUBLE_EQ(v[0].osszeg + v[1].osszeg, 60000 + 50000);
  EXPECT_EQ(v[0].munkaszam, "A12");
  EXPECT_TRUE(Motor("", "B").empty());

  // The 40 % remainder of employee 1 is the part without a work number; "A1" is not "A12".
  EXPECT_TRUE(Motor("", "A1").empty());

  v = Motor("672");  // postcode: employees 1 and 3, each on its own cost centre line
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].ktsghely, "K1");
  EXPECT_DOUBLE_EQ(v[0].osszeg, 100000);
  EXPECT_EQ(v[1].ktsghely, "");  // a blank date in the cost-centre field counts as none
  EXPECT_DOUBLE_EQ(v[1].osszeg, 10000);

  v = Motor("", "", true);
  EXPECT_EQ(v.size(), 3u);  // the same code on three cost centres stays three lines
}

// A relationship that began within the month is posted on its job's postcode and cost centre.
TEST_F(KontirTest, AJoinerOfTheMonthIsPostedOnHisCostCentre) {
  Honap({Tetel(1, "1101", 100000)}, {Eredmeny(1)});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "A")});
  JVtype j = Jogviszony(1);
  j.belep = AdatEv + ".05.10";
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {j});
  JVMtype m = Munka(1, "6720", "K1");
  m.JVMkezd = j.belep;
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {m});
  for (const auto& v : {Motor("672"), Motor("", "", true)}) {
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].ktsghely, "K1");
    EXPECT_DOUBLE_EQ(v[0].osszeg, 100000);
  }
}

// An office beyond the 5,000 relationships the table once held is posted whole: asked for the
// postcode they share, every relationship's amount is posted, and nothing is said of a limit.
TEST_F(KontirTest, EveryRelationshipOfALargeOfficeIsPosted) {
  constexpr int32_t kDb = 5589;
  std::vector<JRtype> tetelek;
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  for (int32_t ssz = 1; ssz <= kDb; ++ssz) {
    tetelek.push_back(Tetel(ssz, "1101", 100));
    dolgozok.push_back(Dolgozo(ssz, "A"));
    jogviszonyok.push_back(Jogviszony(ssz));
    munkak.push_back(Munka(ssz, "1011", "K1"));
  }
  Honap(tetelek, {});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), dolgozok);
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), munkak);
  const auto v = Motor("1011");
  ASSERT_EQ(v.size(), 1u);
  EXPECT_DOUBLE_EQ(v[0].osszeg, 100.0 * kDb);
  EXPECT_EQ(v[0].ktsghely, "K1");
  EXPECT_TRUE(h::Messages().empty());
}

// Without posting rules every line would go out without its accounts: rules missing or empty
// stop the run naming the file, and the work file keeps what it held.
TEST_F(KontirTest, MissingOrEmptyRulesStopTheRunNamingTheFile) {
  Honap({Tetel(1, "1101", 100000)}, {Eredmeny(1)});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1)});
  KONTSORtype regi;
  regi.kod = K8("REGI");
  regi.osszeg = 1;
  for (const bool van : {false, true}) {
    SCOPED_TRACE(van ? "empty" : "missing");
    h::Reset();
    platform::os::RemoveFile(KontFajl());
    if (van) Szabalyok({});
    kit::WriteRecords<KONTSORtype>(MunkaFajl(), {regi});
    EXPECT_THROW(Motor(), OperationCancelled);
    EXPECT_TRUE(h::WasShownContaining("A(z) \"" + KontFajl() + "\" fájl hiányzik vagy üres"));
    EXPECT_FALSE(h::WasShownContaining("Adattáblák frissítése"));  // the company's own file
    const auto munka = kit::ReadRecords<KONTSORtype>(MunkaFajl());
    ASSERT_EQ(munka.size(), 1u);
    EXPECT_EQ(munka[0].kod, K8("REGI"));
  }
}

// Posted work number by work number, a split relationship reaches the ledger once: "A1" takes its
// own 30 %, not "A12"'s 70 % as well.
TEST_F(KontirTest, WorkNumbersMatchWholeSoASplitIsPostedOnce) {
  Honap({Tetel(1, "1101", 100000)}, {Eredmeny(1)});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "A")});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(1, "6720", "K1")});
  kit::WriteRecords<MSZHtype>(EvFajl("MSZH05.DTA"), {Felosztas(1, "A12", 70), Felosztas(1, "A1 ", 30)});
  TKMtype m;
  m.ssz = 1;
  m.jvssz = 1;
  m.ev = 2015;
  m.ho = 5;
  m.osszeg = 10000;
  kit::WriteRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"), {m});
  double ber = 0, letiltas = 0;
  for (const char* msz : {"A12", "A1"})
    for (const auto& s : Motor("", msz)) {
      if (s.kod == K8("1101")) ber += s.osszeg;
      if (s.kod == K8("TKOT")) letiltas += s.osszeg;
    }
  EXPECT_DOUBLE_EQ(ber, 100000);
  EXPECT_DOUBLE_EQ(letiltas, 10000);
}

// The sick-leave pay inside the base wage is posted once, on its own line, however many base-wage
// lines the calculation has.
TEST_F(KontirTest, SickLeavePayComesOffTheBaseWageOncePerCalculation) {
  BJtype a = Eredmeny(1);
  a.betegsz = 20000;
  Honap({Tetel(1, "1101", 90000), Tetel(1, "1101", 110000)}, {a});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1)});
  const auto v = Motor();
  EXPECT_DOUBLE_EQ(Sor(v, "1101")->osszeg + Sor(v, "BETS")->osszeg, 200000);
  EXPECT_DOUBLE_EQ(Sor(v, "BETS")->osszeg, 20000);
}

TEST_F(KontirTest, PostingRunSummariesListAndExport) {
  Szabalyok({Szabaly("1101", "5411", "4711"), Szabaly("1109", "5411", "4711"), Szabaly("6204", "462", "471"),
             Szabaly("BANK", "471", "384")});
  BJtype a = Eredmeny(1);
  a.brutto = 150000;
  Honap({Tetel(1, "1101", 100000), Tetel(1, "1109", 50000), Tetel(1, "6204", 1500), Tetel(1, "9002", 800)}, {a});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1)});
  kit::WriteRecords<DBtype>(EvFajl("DOLGBANK.DTA"), {Bank(1, 100, 0)});
  KontirFeladasOpciok o;
  o.honap = 5;
  auto v = KontirFileEpites(o);
  // Without bank transfers, in the order of work number, accounts and code, each summary (empty
  // code) above its group.
  std::vector<std::pair<std::string, double>> vart{{"", 800},           {K8("9002"), 800}, {"", 1500},
                                                   {K8("6204"), 1500}, {"", 150000},      {K8("1101"), 100000},
                                                   {K8("1109"), 50000}};
  ASSERT_EQ(v.size(), vart.size());
  for (size_t i = 0; i < v.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(v[i].kod, vart[i].first);
    EXPECT_DOUBLE_EQ(v[i].osszeg, vart[i].second);
  }
  EXPECT_EQ(v[2].nev, "Adókedvezmények");
  EXPECT_EQ(v[4].nev, "Tétel 1101");
  EXPECT_EQ(kit::ReadRecords<KONTSORtype>(MunkaFajl()).size(), v.size());

  KontirListaNyomtatas(v, o);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Havi könyvelés feladás 2015. év 5. hó</b>   Dátum: 2015.03.10 Oldal: 1"), std::string::npos) << t;
  EXPECT_NE(t.find("Tartozik Követel Ktsg.hely  Jogcím  Munkaszám Megnevezés"), std::string::npos);
  EXPECT_NE(t.find("<b>5411     4711                                 Tétel 1101                                   "
                   "150'000 </b>"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("5411     4711               1101              Tétel 1101                                   "
                   "100'000 \n"),
            std::string::npos);
  EXPECT_NE(t.find("Nincs beállítva!            9002              Tétel 9002"), std::string::npos);

  o.bankis = true;
  v = KontirFileEpites(o);
  EXPECT_EQ(v.size(), 9u);

  // Summary-only exports the summaries, otherwise the details.
  KontirExport(v, 5, true, P + "/");
  EXPECT_EQ(kit::FileLength(P + "/KONTIROZ.DTA"), 4 * 248);
  KontirExport(v, 5, false, P + "/");
  EXPECT_EQ(kit::FileLength(P + "/KONTIROZ.DTA"), 5 * 248);
}

TEST_F(KontirTest, ExportRecordByteForByte) {
  KONTSORtype s;
  s.kod = "REHABKED";
  s.nev = "Rehab. kedvezmény, a leghosszabb szöveg amit a mező elbír";
  s.osszeg = 27000.5;
  s.munkaszam = "A12";
  s.tartozik = "4631";
  s.kovetel = "561";
  KONTSORtype osszesito = s;
  osszesito.kod.clear();
  KontirExport({s, osszesito}, 11, false, P + "/");
  // The record as the bookkeeping program reads it, field by field from its table.
  std::vector<uint8_t> vart(248, 0);
  auto i32 = [&](size_t off, int32_t v) { std::memcpy(&vart[off], &v, 4); };
  auto real = [&](size_t off, double v) { std::memcpy(&vart[off], &v, 8); };
  auto text = [&](size_t off, const std::string& v) {
    vart[off] = static_cast<uint8_t>(v.size());
    std::memcpy(&vart[off + 1], v.data(), v.size());
  };
  i32(4, 11);                                             // month
  text(8, "REHABKE");                                     // code cut to 7
  text(16, s.nev.substr(0, 42));                          // text cut to 42
  vart[68] = 1;                                           // constant 1
  real(88, 1.0);                                          // constant 1.0
  real(96, 27000.5);                                      // amount
  text(136, "A12");                                       // work number
  text(152, "4631");                                      // debit
  text(161, "561");                                       // credit
  for (size_t off = 200; off <= 232; off += 8) real(off, 100.0);  // five constants 100.0
  EXPECT_EQ(kit::ReadBytes(P + "/KONTIROZ.DTA"), vart);
}

TEST_F(KontirTest, PostingWindowRunsPrintsAndExports) {
  Szabalyok({Szabaly("1101", "5411", "4711")});
  Honap({Tetel(1, "1101", 100000), Tetel(1, "1101", 50000, 2)}, {}, 4);
  kit::Drive<TZRMkonForm>([&](TZRMkonForm& f) {
    f.CBHonap.ItemIndex = 4;
    f.CBosszesito_konyv.Checked = true;
    h::Fill(f.EUtvonal, "");
    f.EUtvonal.OnExit();
    EXPECT_EQ(f.EUtvonal.Text, CegUtvonal() + "/");
    h::Check(f.Munkaszamra_bontva, true);
    EXPECT_FALSE(f.EMSZ.Enabled);
    h::Check(f.Munkaszamra_bontva, false);
    h::Click(f.RendbenGomb);
  });
  EXPECT_EQ(kit::ReadText(CegFajl("ZRMUTV.TXT")), CegUtvonal() + "/\r\n");
  const auto rek = kit::ReadRecords<KONTIROZtype>(CegFajl("KONTIROZ.DTA"));
  ASSERT_EQ(rek.size(), 1u);  // the one summary of the two lines
  EXPECT_EQ(rek[0].kod, "");
  EXPECT_DOUBLE_EQ(rek[0].osszeg, 150000);
  EXPECT_EQ(rek[0].honap, 4);
  EXPECT_NE(kit::PrintFileText(NyomtatFajlNev()).find("150'000"), std::string::npos);
}

// The posting window run on April's two lines into the company folder.
void FeladasFuttatas() {
  kit::Drive<TZRMkonForm>([&](TZRMkonForm& f) {
    f.CBHonap.ItemIndex = 4;
    f.CBosszesito_konyv.Checked = true;
    f.EUtvonal.Text = CegUtvonal() + "/";
    h::Click(f.RendbenGomb);
  });
}

// A local copy that cannot be refreshed stops the run before anything is written: no empty
// posting file, no last run's figures, and the user is told which file it was.
TEST_F(KontirTest, AFailedCopyOfTheMonthsFilesStopsTheRunNamingTheFile) {
  namespace os = platform::os;
  Szabalyok({Szabaly("1101", "5411", "4711")});
  Honap({Tetel(1, "1101", 100000)}, {}, 4);
  kit::WriteBytes(CegFajl("KONTIROZ.DTA"), std::vector<uint8_t>(248, 7));  // last month's export
  kit::WriteBytes(MunkaFajl(), {});
  os::SetFaultHook([](os::Op op, const std::string& ut) {
    return op == os::Op::Create && ut.find("BERD04.DTA") != std::string::npos ? EIO : 0;
  });
  FeladasFuttatas();
  os::ClearFaults();
  EXPECT_TRUE(h::WasShownContaining("\"" + EvFajl("BERD04.DTA") + "\" fájl helyi másolata nem készült el"))
      << h::Messages().size();
  EXPECT_EQ(kit::ReadBytes(CegFajl("KONTIROZ.DTA")), std::vector<uint8_t>(248, 7));
  EXPECT_EQ(kit::FileLength(MunkaFajl()), 0);

  // A file that does not exist (no bank accounts here) has nothing to copy: the run goes on.
  h::Reset();
  FeladasFuttatas();
  EXPECT_FALSE(h::WasShownContaining("helyi másolatát"));
  EXPECT_EQ(kit::ReadRecords<KONTIROZtype>(CegFajl("KONTIROZ.DTA")).size(), 1u);
}

// Every failing or torn call of the run (the refresh of the copies, the work file, the export)
// leaves the export as before or whole.
TEST_F(KontirTest, PostingRunFaultSweep) {
  Szabalyok({Szabaly("1101", "5411", "4711")});
  Honap({Tetel(1, "1101", 100000), Tetel(1, "1101", 50000, 2)}, {}, 4);
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1)});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Kiss")});
  kit::WriteBytes(CegFajl("KONTIROZ.DTA"), std::vector<uint8_t>(248, 7));
  // The month's split file is made by the first run: the sweep starts from a folder that has it.
  FeladasFuttatas();
  kit::WriteBytes(CegFajl("KONTIROZ.DTA"), std::vector<uint8_t>(248, 7));
  // The work file, the print file and the local copies are the run's own scratch.
  kit::FaultSweep s{"posting", {CegUtvonal(), P}, {"SALVIX.LCK", "nyomtat.txt*", "MUNKA.DTA*", HelyiCegUtvonal()},
                    [] { FeladasFuttatas(); }, {}, {}};
  const kit::SweepResult r = kit::RunFaultSweep(s);
  kit::RunKillSweep(s, {.opening = [] {
    ProgramMappaRendezese();
    FelbehagyottMunkakRendezese();
  }});
  EXPECT_EQ(r.consistent, r.cases);
  EXPECT_GT(r.cases, 20);
}

TEST_F(KontirTest, AMissingExportFolderStopsTheRun) {
  Honap({Tetel(1, "1101", 100000)}, {}, 4);
  kit::Drive<TZRMkonForm>([&](TZRMkonForm& f) {
    f.CBHonap.ItemIndex = 4;
    f.EUtvonal.Text = root + "/nincs/ilyen/";
    h::Click(f.RendbenGomb);
    h::Click(f.MegseGomb);
  });
  EXPECT_TRUE(h::WasShown("Nem létező útvonal! Így nem lesz jó a feladás!"));
  EXPECT_FALSE(kit::Exists(root + "/nincs/ilyen/KONTIROZ.DTA"));
}

TEST_F(KontirTest, RuleListRepairsSortsFillsAndRefusesDuplicates) {
  KONTtype rovid = Szabaly("110100", "5411", "471");
  rovid.kod = "110100";  // written by an older program: six characters
  Szabalyok({Szabaly("1101", "5411", "471", "A1"), rovid, Szabaly("1101", "5412", "471")});
  auto sorok = KontListaBeolvasas();
  EXPECT_EQ(SzabalyFajl()[1].kod, "110100  ");
  ASSERT_EQ(sorok.size(), 3u);
  EXPECT_EQ(sorok[0], "1101     Szabály 1101                               5411     471      A1          [0]");

  KontRendezes();
  auto f = SzabalyFajl();
  EXPECT_EQ(f[0].munkaszam, "");  // the general rule before the one of a single work number
  EXPECT_EQ(f[1].munkaszam, "A1");

  const auto rogzites = [&f](KONTtype r, int64_t poz) {
    OlvasottRekord<KONTtype> o;
    o.Olvasva(f[0]);
    return KontRogzites(r, poz, o);
  };
  EXPECT_EQ(rogzites(Szabaly("1101", "1", "2"), -1), KontRogzitesEredmeny::Letezik);
  EXPECT_EQ(rogzites(Szabaly("1101", "1", "2", "B"), -1), KontRogzitesEredmeny::Rogzitve);
  EXPECT_EQ(rogzites(Szabaly("1101", "9", "9", "A1"), 0), KontRogzitesEredmeny::Letezik);
  EXPECT_EQ(rogzites(Szabaly("1101", "9", "9"), 0), KontRogzitesEredmeny::Rogzitve);
  EXPECT_EQ(SzabalyFajl()[0].tartozik, "9");

  JRtype fejlec = Tetel(0, "1000", 0);
  fejlec.nev = "\\Bérek";
  kit::WriteRecords<JRtype>(EvFajl("JOGC2015.DTA"), {fejlec, Tetel(0, "1101", 0), Tetel(0, "2111", 0), Tetel(0, "2111", 0)});
  EXPECT_EQ(KontBetoltes(), 1);
  f = SzabalyFajl();
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[4].kod, K8("2111"));
  EXPECT_EQ(f[4].tartozik, "");
  EXPECT_EQ(f[0].tartozik, "9");  // existing rules unchanged
}

TEST_F(KontirTest, RuleWindowEditsDeletesAndSearches) {
  Szabalyok({Szabaly("1101", "5411", "471"), Szabaly("2111", "471", "4731")});
  kit::WriteRecords<JRtype>(EvFajl("JOGC2015.DTA"), {Tetel(0, "3111", 0)});
  kit::Drive<TTKbeallForm>([&](TTKbeallForm& f) {
    EXPECT_FALSE(f.MasolasGomb.Enabled);  // copying to other companies is not connected here
    h::Click(f.ModositGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"Először jelöld ki, melyiket!"});
    // A new rule of an existing pair is refused and the editor stays open.
    h::OnShow<TKontRekForm>([](TKontRekForm& e) {
      // A rule without a code is refused; one without an account is stored only when confirmed.
      h::Click(e.RogzitesGomb);
      EXPECT_TRUE(h::WasShown("Adja meg a jogcímkódot!"));
      h::Fill(e.EJogcim, "2111");
      h::QueueNo();
      h::Click(e.RogzitesGomb);
      EXPECT_TRUE(h::WasShownContaining("Nincs megadva a tartozik vagy a követel számla"));
      EXPECT_TRUE(e.Showing());
      h::QueueYes();
      h::Click(e.RogzitesGomb);
      EXPECT_TRUE(e.Showing());
      h::Fill(e.Etar, "x");
      h::Fill(e.EJogcim, "3111");
      h::Click(e.Etar);  // leaving the code field fills the text and empties the accounts
      EXPECT_EQ(e.ENev.Text, "Tétel 3111");
      EXPECT_EQ(e.Etar.Text, "");
      h::Fill(e.Etar, "5611");
      h::Fill(e.EKov, "471");
      h::Click(e.RogzitesGomb);
    });
    h::Click(f.HozzaadGomb);
    ASSERT_EQ(f.Lista.Items.Count(), 3);
    // The text is stored as it stands, without blanks padded after it.
    const auto uj = SzabalyFajl();
    const auto it = std::find_if(uj.begin(), uj.end(), [](const KONTtype& k) { return k.kod == K8("3111"); });
    ASSERT_NE(it, uj.end());
    EXPECT_EQ(it->nev, "Tétel 3111");
    // Typing a and b selects the first line holding "AB" (any case); Escape clears the search.
    h::Select(f.Lista, 0);
    f.Lista.SetFocus();
    h::Type(f.Lista, "4");
    EXPECT_EQ(f.Lista.ItemIndex, 0);
    h::Type(f.Lista, "73");
    EXPECT_EQ(f.Lista.ItemIndex, 1);
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: 473");
    h::Press(f.Lista, ui::VK_ESCAPE);
    EXPECT_EQ(f.kereso, "");
    // Deleting the last line leaves no selection.
    h::Select(f.Lista, 2);
    h::QueueYes();
    h::Click(f.TorlesGomb);
    EXPECT_EQ(f.Lista.Items.Count(), 2);
    EXPECT_EQ(f.Lista.ItemIndex, -1);
    h::Click(f.BezarasGomb);
  });
  const auto r = SzabalyFajl();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(kit::AllAnswered());
  EXPECT_EQ(h::Messages().back(), "Már van ilyen beállítás, ezért nem rögzíthető!");
}

TEST_F(KontirTest, DeletingARuleGoneMeanwhileSaysSo) {
  Szabalyok({Szabaly("1101", "5411", "471"), Szabaly("2111", "471", "4731")});
  kit::Drive<TTKbeallForm>([&](TTKbeallForm& f) {
    h::Select(f.Lista, 1);
    // Another workstation deletes the rule while the list shows it.
    Szabalyok({Szabaly("1101", "5411", "471")});
    h::QueueYes();
    h::Click(f.TorlesGomb);
    EXPECT_EQ(h::Messages(), std::vector<std::string>{"A kijelölt tételt időközben módosították vagy törölték, a listát újra beolvastam.\n\n2111 Szabály 2111 471 4731"});
    EXPECT_EQ(f.Lista.Items.Count(), 1);
    h::Click(f.BezarasGomb);
  });
  ASSERT_EQ(SzabalyFajl().size(), 1u);
  EXPECT_EQ(SzabalyFajl()[0].kod, K8("1101"));
  EXPECT_TRUE(kit::AllAnswered());
}

// The rule list acts on the rule a line showed, wherever a colleague's deletion or sort has moved
// it since: never on the rule that lies at the line's place by then.
TEST_F(KontirTest, TheRuleListActsOnTheRuleItShowedAfterAColleaguesDeletionOrSort) {
  const KONTtype r1101 = Szabaly("1101", "5411", "471"), r2111 = Szabaly("2111", "471", "4731"),
                 r3111 = Szabaly("3111", "5611", "471");
  // A rule text holding a bracketed number, as a clerk may type it: it names no record.
  KONTtype premium = r2111;
  premium.nev = BalraIgazit("Prémium [2]", 50);
  struct Eset {
    const char* nev;
    std::vector<KONTtype> elotte;   // the file as the list read it
    int sor;                        // the clerk's line
    std::vector<KONTtype> kollega;  // the file after the colleague's act
    bool torles;                    // "Töröl", else "Módosít" (the editor must show the line's rule)
    const char* mutatott;
    std::vector<std::string> marad;
  };
  const Eset esetek[] = {
      {"delete after the line above was deleted", {r1101, r2111, r3111}, 1, {r2111, r3111}, true, "2111", {"3111"}},
      {"delete after a sort", {r3111, r1101, r2111}, 0, {r1101, r2111, r3111}, true, "3111", {"1101", "2111"}},
      {"change after the line above was deleted", {r1101, r2111, r3111}, 1, {r2111, r3111}, false, "2111",
       {"2111", "3111"}},
      {"change after a sort", {r3111, r1101, r2111}, 0, {r1101, r2111, r3111}, false, "3111", {"1101", "2111", "3111"}},
      {"delete \"Prémium [2]\"", {r1101, premium, r3111}, 1, {r1101, premium, r3111}, true, "2111", {"1101", "3111"}},
      {"delete \"Prémium [2]\" after the line above was deleted", {r1101, premium, r3111}, 1, {premium, r3111}, true,
       "2111", {"3111"}},
      {"change \"Prémium [2]\" after a sort", {r3111, premium, r1101}, 1, {r1101, premium, r3111}, false, "2111",
       {"1101", "2111", "3111"}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Szabalyok(e.elotte);
    h::Reset();
    std::string szerkesztett;
    kit::Drive<TTKbeallForm>([&](TTKbeallForm& f) {
      h::Select(f.Lista, e.sor);
      Szabalyok(e.kollega);
      if (e.torles) {
        h::QueueYes();
        h::Click(f.TorlesGomb);
      } else {
        h::OnShow<TKontRekForm>([&](TKontRekForm& r) {
          szerkesztett = r.EJogcim.Text;
          h::Click(r.MegseGomb);
        });
        h::Click(f.ModositGomb);
      }
      h::Click(f.BezarasGomb);
    });
    if (!e.torles) {
      EXPECT_EQ(szerkesztett, e.mutatott);
    }
    std::vector<std::string> maradt;
    for (const KONTtype& r : SzabalyFajl()) maradt.push_back(Levag(r.kod));
    EXPECT_EQ(maradt, e.marad);
    EXPECT_TRUE(h::Messages().empty()) << testing::PrintToString(h::Messages());
    EXPECT_TRUE(kit::AllAnswered());
  }
}

TEST_F(KontirTest, WageItemSummaryShowsPercentItems) {
  Szabalyok({Szabaly("1102", "5412", "471")});
  JRtype szazalekos = Tetel(0, "1102", 0);
  szazalekos.egyseg = 1;
  szazalekos.erteke = 25;
  kit::WriteRecords<JRtype>(EvFajl("JOGC2015.DTA"), {szazalekos, Tetel(0, "1101", 0)});
  Honap({Tetel(1, "1101", 100000), Tetel(1, "1102", 12345)}, {});
  JogcimOsszesitoOpciok o;
  o.honap = 5;
  o.datum = "2015.06.01";
  JogcimHaviOsszesito(o);
  std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("      Jogcímek havi összesítése 2015. év 5. hó</b>   Dátum: 2015.06.01 Oldal: 1"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("        1102     Tétel 1102                                    25%      12'345 5412     471"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("        1101     Tétel 1101                                            100'000"), std::string::npos);
  EXPECT_EQ(t.find("Legyűjtés szűkítve"), std::string::npos);

  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(1, "1011", "")});
  kit::WriteRecords<MSZHtype>(EvFajl("MSZH05.DTA"), {Felosztas(1, "A12", 100)});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Kiss")});
  o.irsz = "1";
  o.msz = "A12";
  JogcimHaviOsszesito(o);
  t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Legyűjtés szűkítve \"1\" irányító és \"A12\" munkaszámra."), std::string::npos) << t;
}

// A month's summary over two pages, narrowed to a postcode, kept as a reference print.
TEST_F(KontirTest, WageItemSummaryMatchesItsReferencePrint) {
  Szabalyok({Szabaly("1102", "5412", "471")});
  JRtype szazalekos = Tetel(0, "1102", 0);
  szazalekos.egyseg = 1;
  szazalekos.erteke = 25;
  std::vector<JRtype> katalogus{szazalekos};
  std::vector<JRtype> honap{Tetel(1, "1102", 12345)};
  for (int i = 0; i < 70; ++i) {
    const std::string kod = std::to_string(2000 + i);
    katalogus.push_back(Tetel(0, kod, 0));
    honap.push_back(Tetel(1, kod, 1000.0 * (i + 1)));
  }
  kit::WriteRecords<JRtype>(EvFajl("JOGC2015.DTA"), katalogus);
  Honap(honap, {});
  kit::WriteRecords<JVtype>(EvFajl("JOGVISZ.DTA"), {Jogviszony(1)});
  kit::WriteRecords<JVMtype>(EvFajl("JOGVMUNK.DTA"), {Munka(1, "1011", "")});
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Kiss")});
  JogcimOsszesitoOpciok o;
  o.honap = 5;
  o.datum = "2015.06.01";
  o.irsz = "1011";
  JogcimHaviOsszesito(o);
  EXPECT_TRUE(kit::MatchesGolden(kit::PrintFileText(NyomtatFajlNev()), "payout/data/jogcim_havi_osszesito.txt",
                                 kit::GoldenText::Utf8));
}

TEST_F(KontirTest, RecordedCalculationsListLeavesTheMonthFileAlone) {
  BJtype b = Eredmeny(2);
  b.brutto = 200000;
  b.modszer = 1;
  BJtype a = Eredmeny(1);
  a.brutto = 100000;
  a.hanyadik = 0;
  BJtype torolt = Eredmeny(9);
  kit::WriteRecords<BJtype>(EvFajl("BERJ05.DTA"), {b, a, torolt});
  const auto elotte = kit::ReadBytes(EvFajl("BERJ05.DTA"));
  kit::WriteRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), {Dolgozo(1, "Kiss"), Dolgozo(2, "Nagy")});
  BerszamfejtesekOsszListaja(5, "Május");
  EXPECT_EQ(kit::ReadBytes(EvFajl("BERJ05.DTA")), elotte);
  const std::string t = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_NE(t.find("Rögzített számfejtések 2015. Május"), std::string::npos) << t;
  const auto a1 = t.find("  5         1 Kiss Anna                      100'000        0        0        0 NORMÁL");
  const auto b2 = t.find("  5    1    2 Nagy Anna                      200'000        0        0        0 EGYEDI");
  EXPECT_NE(a1, std::string::npos) << t;
  EXPECT_NE(b2, std::string::npos);
  EXPECT_LT(a1, b2);
  EXPECT_NE(t.find("    9 Törölték a dolgozót!!! HIBA!!"), std::string::npos);
}

TEST_F(KontirTest, SummaryWindowPresetsAndSplit) {
  struct Eset {
    int ho, vart;
  } esetek[] = {{1, 1}, {6, 5}, {5, 4}};
  for (const auto& e : esetek) {
    kit::FixToday(2015, e.ho, 2);
    kit::Drive<TJHOform>([&](TJHOform& f) {
      EXPECT_EQ(f.CBHonap.ItemIndex, e.vart);
      EXPECT_EQ(f.ENyomtDatum.Text, MunkaDatum);
      h::Fill(f.EMSZ, "A1");
      h::Check(f.CBmszbontva, true);
      EXPECT_FALSE(f.EMSZ.Enabled);
      EXPECT_EQ(f.EMSZ.Text, "");
    });
  }
}
