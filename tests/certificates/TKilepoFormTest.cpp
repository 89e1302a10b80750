#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/files/SajatPeldanyFajl.h"
#include "KilepoTest.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/jobseekerform/TMNL2010Form.h"
#include "certificates/leavers/TKilepoForm.h"
#include "core/print/NyomtUnit.h"
#include "kit/Windows.h"

namespace h = ui::headless;

namespace {

const char* kKerdes = "Mivel több megegyező azonosítójú jogviszonya van a dolgozónak, összevonhatom ezek értékeit?";
const char* kAllaskereso = "az álláskeresési járadék és az álláskeresési segély megállapításához";
const char* kEgbizt = "Jövedelemigazolás egészségbiztosítási ellátás megállapításához";

int Hanyszor(const std::string& s, const std::string& mit) {
  int n = 0;
  for (size_t p = s.find(mit); p != std::string::npos; p = s.find(mit, p + 1)) ++n;
  return n;
}

// The printed line holding `mit`.
std::string Sor(const std::string& szoveg, const std::string& mit) {
  const size_t p = szoveg.find(mit);
  if (p == std::string::npos) return "";
  const size_t eleje = szoveg.rfind('\n', p) + 1;
  return szoveg.substr(eleje, szoveg.find('\n', p) - eleje);
}

class KilepoAblak : public kit::Kilepo {
 protected:
  void SetUp() override {
    kit::Kilepo::SetUp();
    KIESOMUNfile.Assign(SajatPeldanyFajl("KIESOMUN.DTA"));  // as opening the company does
  }
  // Shows the window as the main menu does, lets `script` set it up and clicks OK. The job-seeker
  // data window, whenever it shows, takes `alapber` as the contract wage and is confirmed.
  std::string Rendben(std::function<void(TKilepoForm&)> script = {}) {
    Iras();
    h::OnEveryShow<TMNL2010Form>([this](TMNL2010Form& w) {
      ++adatablak;
      h::Fill(w.Ealapber, alapber);
      h::Click(w.RendbenGomb);
    });
    kit::Drive<TKilepoForm>([&](TKilepoForm& f) {
      if (script) script(f);
      h::Click(f.RendbenGomb);
      h::Click(f.MegseGomb);
    });
    if (!kit::Exists(NyomtatFajlNev())) return "";
    return kit::PrintFileText(NyomtatFajlNev());
  }
  std::vector<int32_t> Egybe() {
    std::vector<int32_t> v;
    for (const JVtype& j : kit::ReadRecords<JVtype>(EgybeJVutvonal())) v.push_back(j.jvssz);
    return v;
  }
  std::string alapber = "412345";
  int adatablak = 0;  // showings of the job-seeker data window
};

// Opening: a total of 2 copies for every paper; the EKHO certificate only for an EKHO
// relationship; a total of 0 lets the operator type each count.
TEST_F(KilepoAblak, TotalCopiesGoIntoEveryPaper) {
  for (int32_t jvfajt : {0, 9}) {
    SCOPED_TRACE(jvfajt);
    JOGVISZrek.jvfajt = jvfajt;
    kit::Drive<TKilepoForm>([jvfajt](TKilepoForm& f) {
      EXPECT_EQ(f.ENev.Text, "Kovács Péter");
      EXPECT_EQ(f.Ekelt.Text, "2015.07.03");
      EXPECT_TRUE(f.CBcsakGyerektartas.Checked);
      for (ui::Edit* e : {&f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit10}) {
        EXPECT_EQ(e->Text, "2") << e->Name();
        EXPECT_FALSE(e->Enabled) << e->Name();
      }
      EXPECT_EQ(f.Edit7.Text, jvfajt == 9 ? "2" : "0");
      h::Fill(f.Edit1, "0");
      for (ui::Edit* e : {&f.Edit2, &f.Edit3, &f.Edit7, &f.Edit10}) {
        EXPECT_EQ(e->Text, "0") << e->Name();
        EXPECT_TRUE(e->Enabled) << e->Name();
      }
      h::Fill(f.Edit1, "x");  // no number: counts as 0
      EXPECT_TRUE(f.Edit2.Enabled);
      h::Click(f.MegseGomb);
    });
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// The job-seeker data window closed with "Mégse": the other papers print and the clerk is told
// which one is missing.
TEST_F(KilepoAblak, ACancelledJobSeekerCertificateIsNamed) {
  Fizetes(1, 300000);
  Iras();
  h::OnEveryShow<TMNL2010Form>([](TMNL2010Form& w) { h::Click(w.MegseGomb); });
  kit::Drive<TKilepoForm>([](TKilepoForm& f) {
    h::Click(f.RendbenGomb);
    h::Click(f.MegseGomb);
  });
  const std::string szoveg = kit::PrintFileText(NyomtatFajlNev());
  EXPECT_EQ(Hanyszor(szoveg, kAllaskereso), 0);
  EXPECT_EQ(Hanyszor(szoveg, "Munkáltatói igazolás a munkaviszony megszűnésekor"), 2);
  EXPECT_TRUE(h::WasShownContaining("\"Igazolólap álláskeresési járadékhoz\" nem készült el"));
}

// The default total prints two copies of every paper in one portrait job, in a fixed order:
// the income data sheets (two pages each), the contributions certificates, the job-seeker
// certificates (their data window shown once), the employer's certificates, the maintenance data
// sheets and the health-insurance income certificates.
TEST_F(KilepoAblak, DefaultPrintsTwoCopiesOfEveryPaper) {
  Fizetes(1, 300000);
  const std::string szoveg = Rendben();
  const char* const papirok[] = {"Az adatlapot átvettem.", "képező juttatásokról", kAllaskereso,
                                 "Munkáltatói igazolás a munkaviszony megszűnésekor",
                                 "TARTÁSI KÖTELEZETTSÉGEKRŐL", kEgbizt};
  for (size_t i = 0; i < std::size(papirok); ++i) {
    EXPECT_EQ(Hanyszor(szoveg, papirok[i]), 2) << papirok[i];
    if (i > 0) {
      EXPECT_LT(szoveg.rfind(papirok[i - 1]), szoveg.find(papirok[i])) << papirok[i];
    }
  }
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 13);
  EXPECT_EQ(adatablak, 1);
  EXPECT_NE(szoveg.find("Kelt: Budapest, 2015.07.03"), std::string::npos);
  EXPECT_EQ(Egybe(), (std::vector<int32_t>{1}));
  EXPECT_FALSE(h::WasShown(kKerdes));
  EXPECT_TRUE(kit::AllAnswered());
}

// A total of 0 prints only the papers given a count; the certificate takes the issue date and
// the tick box of the window.
TEST_F(KilepoAblak, OnlyTheCountedPapersArePrinted) {
  Fizetes(1, 300000);
  const std::string szoveg = Rendben([](TKilepoForm& f) {
    h::Fill(f.Edit1, "0");
    h::Fill(f.Edit3, "1");
    h::Check(f.CBmunkaltatoi, true);
    h::Fill(f.Ekelt, "20150710");
  });
  EXPECT_EQ(szoveg.find("Adatlap"), std::string::npos);
  EXPECT_EQ(Hanyszor(szoveg, "képező juttatásokról"), 1);
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 0);  // one page
  EXPECT_NE(szoveg.find("Kelt: Budapest, 2015.07.10"), std::string::npos);
  EXPECT_NE(szoveg.find("15. Egészségügyi szolgáltatási járulék"), std::string::npos);
}

// Empty definitions of the data sheet: asked for, it stops the run before any paper starts (the
// last printout is left as it was) and the file is named; the other papers do not need them.
TEST_F(KilepoAblak, TheDataSheetWithoutItsDefinitionsStopsTheRunNamingTheFile) {
  Fizetes(1, 300000);
  definicio.clear();
  kit::WriteText(NyomtatFajlNev(), "elozo");
  Rendben();
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "elozo");
  EXPECT_TRUE(h::WasShownContaining("A(z) \"" + WFajl("ADATLAP2015.DEF") + "\" fájl hiányzik vagy üres"));
  const std::string szoveg = Rendben([](TKilepoForm& f) {
    h::Fill(f.Edit1, "0");
    h::Fill(f.Edit3, "1");
  });
  EXPECT_EQ(Hanyszor(szoveg, "képező juttatásokról"), 1);
}

// A total of 0 with only the job-seeker count prints that certificate alone, after its data
// window; a cancelled data window prints nothing.
TEST_F(KilepoAblak, JobSeekerCertificateAlone) {
  Fizetes(1, 300000);
  const std::string szoveg = Rendben([](TKilepoForm& f) {
    h::Fill(f.Edit1, "0");
    h::Fill(f.Edit4, "1");
  });
  EXPECT_EQ(adatablak, 1);
  EXPECT_EQ(Hanyszor(szoveg, kAllaskereso), 1);
  EXPECT_NE(szoveg.find("     412'345 Ft"), std::string::npos);
  for (const char* mas : {"Adatlap", "juttatásokról", "Munkáltatói igazolás", "TARTÁSI", kEgbizt})
    EXPECT_EQ(szoveg.find(mas), std::string::npos) << mas;
  EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 0);  // one page
  EXPECT_TRUE(kit::AllAnswered());

  h::OnShow<TMNL2010Form>([](TMNL2010Form& w) { h::Click(w.MegseGomb); });
  kit::Drive<TKilepoForm>([](TKilepoForm& f) {
    h::Fill(f.Edit1, "0");
    h::Fill(f.Edit4, "1");
    h::Click(f.RendbenGomb);
    h::Click(f.MegseGomb);
  });
  EXPECT_EQ(kit::PrintFileText(NyomtatFajlNev()).find(kAllaskereso), std::string::npos);
  EXPECT_TRUE(kit::AllAnswered());
}

// The health-insurance income certificate alone opens the portrait job too. Its contract wage is
// the data window's when the window was shown in the same run; otherwise it is searched in the
// standing items, never taken from the window's last showing.
TEST_F(KilepoAblak, IncomeCertificateTakesTheDataWindowsWageOnlyWhenShown) {
  Fizetes(1, 300000);
  JRtype b = Tetel(1, "1101", 333000);
  b.erteke = 333000;
  kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{b});
  struct Eset {
    const char* allaskereso;
    int adatablak;
    const char* ber;
  } const esetek[] = {{"1", 1, "412'345"}, {"0", 0, "333'000"}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.allaskereso);
    adatablak = 0;
    const std::string szoveg = Rendben([&e](TKilepoForm& f) {
      h::Fill(f.Edit1, "0");
      h::Fill(f.Edit4, e.allaskereso);
      h::Fill(f.Edit10, "1");
    });
    EXPECT_EQ(adatablak, e.adatablak);
    EXPECT_EQ(Hanyszor(szoveg, kEgbizt), 1);
    EXPECT_EQ(Hanyszor(szoveg, kAllaskereso), e.adatablak);
    EXPECT_NE(Sor(szoveg, "szerződés szerinti havi jövedelem:").find(e.ber), std::string::npos);
    kit::PreviewClosesAtOnce();
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// The employer's certificate and the maintenance data sheet read the employee's garnishments and
// the working time of the relationships summed; the window's box keeps the data sheet to child
// maintenance, as it is ticked on every showing.
TEST_F(KilepoAblak, EmployersCertificateAndMaintenanceSheet) {
  jogviszonyok.push_back(Jogviszony(2, "1-20-150101-002"));
  Betegszabadsag(3, 1, 4);
  Betegszabadsag(4, 2, 6);
  Betegszabadsag(4, 3, 100);  // a relationship not summed
  TKtype gyerek = Letiltas("GY-1", 0, 50000);
  TKtype ado = Letiltas("ADO-1", 4, 80000);
  letiltasok = {Letiltas("MASIK-1", 0, 1000, 2), gyerek, ado};
  struct Eset {
    bool csakGyerek;
    const char* darab;
  } const esetek[] = {{true, "(db): 1 azaz Egy darab"}, {false, "(db): 2 azaz Kettő darab"}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.csakGyerek);
    JOGVISZrek = jv;
    ui::headless::QueueYes();
    const std::string szoveg = Rendben([&e](TKilepoForm& f) {
      h::Fill(f.Edit1, "0");
      h::Fill(f.Edit5, "1");
      h::Fill(f.Edit6, "1");
      if (!e.csakGyerek) h::Check(f.CBcsakGyerektartas, false);
    });
    EXPECT_EQ(szoveg.find("Adatlap"), std::string::npos);
    EXPECT_EQ(szoveg.find("juttatásokról"), std::string::npos);
    EXPECT_EQ(Hanyszor(szoveg, "<FF>"), 1);
    EXPECT_LT(szoveg.find("Munkáltatói igazolás"), szoveg.find("TARTÁSI KÖTELEZETTSÉGEKRŐL"));
    EXPECT_NE(szoveg.find("orvosi igazolással: 10 nap"), std::string::npos);
    // The certificate lists every kind; the data sheet as the box says.
    const std::string igazolas = szoveg.substr(0, szoveg.find("<FF>"));
    EXPECT_NE(igazolas.find("| GY-1 "), std::string::npos);
    EXPECT_NE(igazolas.find("| ADO-1 "), std::string::npos);
    EXPECT_NE(szoveg.find(e.darab), std::string::npos);
    EXPECT_EQ(szoveg.find("MASIK-1"), std::string::npos);
    EXPECT_TRUE(kit::AllAnswered());
    ui::headless::Reset();
    kit::PreviewClosesAtOnce();
  }
}

// Relationships sharing everything of the identifier before the serial count as one when the
// operator says so, this year's and last year's; another identifier never does.
TEST_F(KilepoAblak, RelationshipsSharingTheIdentifierAreSummedOnYes) {
  jogviszonyok.push_back(Jogviszony(2, "1-20-150101-002"));
  jogviszonyok.push_back(Jogviszony(3, "1-20-150102-001"));
  JVtype tavalyi = Jogviszony(4, "1-20-150101-009");
  tavalyi.mszmod = "tavalyi munkaszám mód";
  tavalyi.EvesEHO = 123;
  std::filesystem::create_directories(CegUtvonal() + "/2014");
  kit::WriteRecords(CegUtvonal() + "/2014/JOGVISZ.DTA", std::vector<JVtype>{Jogviszony(1, jv.azon), tavalyi});
  Fizetes(1, 100000);
  Fizetes(2, 10000);
  Fizetes(3, 1000);
  Fizetes(4, 1);
  struct Eset {
    bool igen;
    const char* sor1;
  } const esetek[] = {{true, "660006"}, {false, "600000"}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.igen);
    JOGVISZrek = jv;
    e.igen ? ui::headless::QueueYes() : ui::headless::QueueNo();
    const std::string szoveg = Rendben();
    EXPECT_TRUE(h::WasShown(kKerdes));
    EXPECT_EQ(Egybe(), (std::vector<int32_t>{1, 2, 4}));
    EXPECT_NE(Sor(szoveg, "Munkaviszonyból származó").find(e.sor1), std::string::npos);
    EXPECT_EQ(JOGVISZrek.jvssz, e.igen ? 0 : 1);
    ui::headless::Reset();
    kit::PreviewClosesAtOnce();
  }
  // Last year's relationship is carried with its identifying fields only.
  const auto egybe = kit::ReadRecords<JVtype>(EgybeJVutvonal());
  EXPECT_EQ(egybe[2].mszmod, "tavalyi munkaszám mód");
  EXPECT_EQ(egybe[2].EvesEHO, 0);
}

// Simplified employment and sick pay of the health fund are certified alone: no question.
TEST_F(KilepoAblak, KindsCertifiedAloneAreNeverMerged) {
  jogviszonyok.push_back(Jogviszony(2, "1-20-150101-002"));
  for (int32_t jelleg : {47, 48}) {
    SCOPED_TRACE(jelleg);
    jv.jelleg = jelleg;
    JOGVISZrek = jv;
    Rendben();
    EXPECT_FALSE(h::WasShown(kKerdes));
    EXPECT_EQ(Egybe(), (std::vector<int32_t>{1}));
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// What cannot be printed is refused with a message before anything prints: a day the calendar
// lacks, an issue date before the exit, a copies field holding letters.
TEST_F(KilepoAblak, ImpossibleDatesAndCopiesAreRefusedAndNothingPrints) {
  Fizetes(1, 300000);
  struct Case {
    const char* name;
    const char* kelte;
    const char* jarulek;
    const char* uzenet;
  } const cases[] = {
      {"no such day", "20150230", "2", "A(z) \"Igazolások kelte\" mezőben hibás a dátum: \"2015.02.30\" (éééé.hh.nn)"},
      {"before the exit", "20150629", "2",
       "Az igazolások kelte (2015.06.29) nem lehet korábbi a kilépés napjánál (2015.06.30)!"},
      {"letters for copies", "20150703", "x",
       "A(z) \"Igazolás a levont járulékokról\" mezőbe 0 és 999 közötti egész számot írjon!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string szoveg = Rendben([&c](TKilepoForm& f) {
      h::Fill(f.Edit1, "0");
      h::Fill(f.Edit3, c.jarulek);
      h::Fill(f.Ekelt, c.kelte);
    });
    EXPECT_EQ(szoveg, "");
    EXPECT_TRUE(h::WasShown(c.uzenet)) << kit::ShownLog();
    ui::headless::Reset();
    kit::PreviewClosesAtOnce();
  }
}

// Summed relationships state the period they cover together; one relationship its own.
TEST_F(KilepoAblak, TheMergedContributionsCertificateStatesTheMergedPeriod) {
  JVtype masik = Jogviszony(2, "1-20-150101-002");
  masik.belep = "2015.03.01";
  masik.kilep = "2015.09.30";
  jogviszonyok.push_back(masik);
  Fizetes(1, 100000);
  for (bool igen : {true, false}) {
    SCOPED_TRACE(igen);
    JOGVISZrek = jv;
    igen ? ui::headless::QueueYes() : ui::headless::QueueNo();
    const std::string szoveg = Rendben([](TKilepoForm& f) {
      h::Fill(f.Edit1, "0");
      h::Fill(f.Edit3, "1");
    });
    EXPECT_EQ(Sor(szoveg, "2.8 Munkaviszony"),
              std::string("    2.8 Munkaviszony időtartama: 2015.01.01 - ") + (igen ? "2015.09.30" : "2015.06.30"));
    ui::headless::Reset();
    kit::PreviewClosesAtOnce();
  }
}

// One employee, two relationships merged for the papers, leaving on 15 June: both worked every
// day of January to March, the months the job-seeker certificate counts (its four quarters start
// on 2014.04.01). A calendar month is one insured month whatever the relationships in it: 3,00,
// not 6,00. The employer's certificate gives the chosen relationship's 40 hours, not the 20 of
// the other relationship's job entry that comes last in the file.
TEST_F(KilepoAblak, AMergedEmployeesMonthsAndWeeklyHoursAreTheChosenEmployments) {
  jv.kilep = jogviszonyok[0].kilep = "2015.06.15";
  JVtype masik = Jogviszony(2, "1-20-150101-002");
  masik.kilep = "2015.06.15";
  jogviszonyok.push_back(masik);
  Fizetes(1, 200000, 3);
  Fizetes(2, 100000, 3);
  for (int ho = 1; ho <= 3; ++ho)
    for (int32_t jvssz : {1, 2}) {
      HMIDtype h;
      h.ssz = 1;
      h.jvssz = jvssz;
      h.hanyadik = 1;
      h.napszamlalo[0] = HoNapszam(2015, ho);
      hmid[static_cast<size_t>(ho - 1)].push_back(h);
    }
  std::vector<JVMtype> munkak;
  for (const auto& [jvssz, ora] : {std::pair{1, 40.0}, {2, 20.0}}) {
    JVMtype m;
    m.ssz = 1;
    m.jvssz = jvssz;
    m.JVMssz = 1;
    m.JVMkezd = "2015.01.01";
    m.hetiora = ora;
    munkak.push_back(m);
  }
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
  JOGVISZrek = jv;
  ui::headless::QueueYes();
  const std::string szoveg = Rendben([](TKilepoForm& f) {
    h::Fill(f.Edit1, "0");
    h::Fill(f.Edit4, "1");
    h::Fill(f.Edit5, "1");
  });
  EXPECT_TRUE(h::WasShown(kKerdes));
  EXPECT_EQ(Egybe(), (std::vector<int32_t>{1, 2}));
  const std::string honapok = Sor(szoveg, "(az érintett hónapok száma):");
  EXPECT_NE(honapok.find("            3,00"), std::string::npos) << honapok;
  EXPECT_NE(Sor(szoveg, "Munkaviszony időtartama:").find("Heti munkaidő: 40 óra"), std::string::npos) << szoveg;
  EXPECT_TRUE(kit::AllAnswered());
}

// Months nobody calculated get their empty files, so every paper reads all twelve.
TEST_F(KilepoAblak, MissingMonthsAreCreatedEmpty) {
  Rendben();
  for (const char* f : {"BERJ", "BERD", "HMID"})
    for (const char* ho : {"01", "12"}) EXPECT_TRUE(kit::Exists(EvFajl(std::string(f) + ho + ".DTA"))) << f << ho;
}

}  // namespace

namespace {

// The EKHO certificate is printed in a job of its own after the portrait papers.
TEST_F(KilepoAblak, EkhoCopiesPrintTheEkhoCertificate) {
  jv.jvfajt = 9;
  jv.EKHOhatar = 2;
  jogviszonyok[0] = jv;
  JOGVISZrek = jv;
  berd[0].push_back(Tetel(1, "1141", 100000));
  berd[0].push_back(Tetel(1, "2016", 9500));
  const std::string szoveg = Rendben([](TKilepoForm& f) {
    EXPECT_EQ(f.Edit7.Text, "2");
    h::Fill(f.Edit1, "0");
    for (ui::Edit* e : {&f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit10}) h::Fill(*e, "0");
    h::Fill(f.Edit7, "1");
  });
  EXPECT_EQ(Hanyszor(szoveg, "közteherviselési hozzájárulás szerint adózott"), 1);
  EXPECT_NE(szoveg.find("(1,2,3): 2"), std::string::npos);
  EXPECT_NE(szoveg.find("összege: 9'500 Ft"), std::string::npos);
}

}  // namespace
