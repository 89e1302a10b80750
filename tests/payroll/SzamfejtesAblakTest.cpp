// The calculation, payroll run and simplified-employment windows driven as the operator drives
// them: the month's relationships, a calculation made and recorded, reopened, printed, deleted.
#include "core/files/SajatPeldanyFajl.h"
#include "core/files/Record.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/SzamfejtesKit.h"

#include "core/dialogs/SearchList.h"
#include "core/print/NyomtUnit.h"
#include "payroll/AlapNaptar.h"
#include "core/print/TNyomt.h"
#include "kit/FaultSweep.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/calculation/THMIDtorlesForm.h"
#include "payroll/calculation/TBJreszlForm.h"
#include "payroll/calculation/TJRMform.h"
#include "payroll/calculation/TNormSZform.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/run/TBSZform.h"
#include "payroll/run/TIRSZbekForm.h"
#include "payroll/simplified/TEgyszForm.h"
#include "payroll/worktime/THMIform.h"
#include "platform/Os.h"
#include "ui/Headless.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <sstream>

namespace h = ui::headless;

namespace {

class SzamfejtesAblak : public Szamfejtes {
 protected:
  void SetUp() override {
    Szamfejtes::SetUp();
    MunkaDatum = "2015.04.10";
    DOLGOZOKalapertek();
    dolgozo = DOLGOZOKrek;
    dolgozo.ssz = 1;
    dolgozo.vez_nev1 = "Minta";
    dolgozo.ker_nev1 = "Dolgozó";
    JOGVISZalapertek();
    jv = JOGVISZrek;
    jv.ssz = 1;
    jv.jvssz = 1;
    jv.aktiv = true;
    jv.tavdij = 100;
    jv.JVkezd = jv.belep = "2015.01.01";
    JOGVMUNKalapertek();
    jvm = JOGVMUNKrek;
    jvm.ssz = 1;
    jvm.jvssz = 1;
    jvm.JVMssz = 1;
    jvm.JVMkezd = "2015.01.01";
    jvm.munkakor = "Raktáros";
    jvm.napiora = 8;
    jvm.hetiora = 40;
    Iras();
    JRtype alapber = Brutto("1101", 105000);
    alapber.ssz = alapber.jvssz = alapber.JVMssz = 1;
    kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{alapber});
    // The company's catalogue and the wage tables, as the company opening and the refresh leave
    // them; each table's one line is the standing base wage's code, so the work file of a normal
    // calculation holds just that item.
    kit::WriteRecords(EvFajl("JOGC2015.DTA"), std::vector<JRtype>{Sor("1101")});
    for (const std::string& nev : FajlNevek(kBTfajl, AdatEv))
      kit::WriteRecords(WFajl(nev), std::vector<JRtype>{Sor("1101")});
    HMIDtype marc = Munkahetek();
    MunkaidoMentes(3, marc);
    h::OnEveryShow<TNyomt>([](TNyomt& p) { p.Close(); });
    // The company's settings on the disk as the calculation holds them: the payroll window reads
    // them there, and a calculation made from others is one of moved inputs.
    kit::WriteRecords(EvFajl("CONFIG.DTA"), std::vector<CONFIGtype>{CONFIGrek});
  }

  // March of the standard calendar: 22 working days, 8 hours each.
  static HMIDtype Munkahetek() {
    AlapNaptarToltes(3);
    HMIDtype h = HMIDrek;
    h.ssz = 1;
    h.jvssz = 1;
    return h;
  }

  void Iras() {
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo});
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{jvm});
  }

  // The relationship and job entry of the fixture with a second of each after them.
  void MasodikkalIras(const JVtype& jv2, const JVMtype& jvm2) {
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv, jv2});
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{jvm, jvm2});
  }

  ValasztottJogviszony Valasztott() const { return {dolgozo, jv, jvm}; }

  // A new calculation of March driven by `script`.
  void UjSzamfejtes(std::function<void(TNormSZform&)> script) {
    UjSzamfejtesMegnyitas(Valasztott(), 3);
    kit::Drive<TNormSZform>(std::move(script));
  }

  static void Szamfejt(TNormSZform& f) {
    ASSERT_TRUE(f.SzamfejtesGomb.IsEnabled());
    h::Click(f.SzamfejtesGomb);
  }
  static void Rogzit(TNormSZform& f) {
    h::QueueYes();
    h::Click(f.RogzitesGomb);
  }

  std::vector<BJtype> Marciusi() { return kit::ReadRecords<BJtype>(BERJutvonal(3)); }

  DOLGOZOKtype dolgozo;
  JVtype jv;
  JVMtype jvm;
};

int Darab(const std::string& szoveg, const std::string& mit) {
  int n = 0;
  for (size_t i = szoveg.find(mit); i != std::string::npos; i = szoveg.find(mit, i + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(SzamfejtesAblak, NormalCalculationIsMadeRecordedAndTheNextOneIsCustom) {
  UjSzamfejtes([](TNormSZform& f) {
    EXPECT_EQ(f.Caption, "Számfejtés - (1) Minta Dolgozó 3. hónap / ÚJ");
    EXPECT_TRUE(f.RBnormal.Checked);
    EXPECT_EQ(f.ENaptariNap.Text, "31");
    EXPECT_EQ(f.EMunkanap.Text, "22");
    EXPECT_FALSE(f.CBbertabla.Enabled);
    EXPECT_EQ(f.CBbertabla.Items.Lines(), std::vector<std::string>{"Dolgozó bértáblája"});
    ASSERT_EQ(f.JRMlista.Items.Count(), 1);
    EXPECT_TRUE(f.JRMlista.Checked(0));
    EXPECT_FALSE(f.RogzitesGomb.Enabled);
    // The work file holds the lines the window shows, then the same lines valued.
    auto munka = kit::ReadRecords<JRtype>(SajatPeldanyFajl("JRMUNKA.DTA"));
    ASSERT_EQ(munka.size(), 1u);
    EXPECT_EQ(munka[0].kod, "1101    ");
    EXPECT_EQ(munka[0].sz_ert, 0);
    Szamfejt(f);
    munka = kit::ReadRecords<JRtype>(SajatPeldanyFajl("JRMUNKA.DTA"));
    ASSERT_EQ(munka.size(), 1u);
    EXPECT_EQ(munka[0].sz_ert, 105000);
    EXPECT_EQ(f.Ebrutto.Text, "105'000");
    EXPECT_FALSE(f.SzamfejtesGomb.Enabled);
    EXPECT_TRUE(f.RogzitesGomb.Enabled && f.UjraGomb.Enabled && f.NyomtatGomb.Enabled);
    EXPECT_NE(f.JRMlista.Items[0].find("105'000,00 Ft"), std::string::npos) << f.JRMlista.Items[0];
    Rogzit(f);
    EXPECT_TRUE(f.valtozott);
    EXPECT_FALSE(f.RogzitesGomb.Enabled || f.UjraGomb.Enabled || f.SzamfejtesGomb.Enabled);
    EXPECT_TRUE(f.NyomtatGomb.Focused());
    // Recorded: closing asks nothing.
    h::Press(f.JRMlista, ui::VK_ESCAPE);
  });
  ASSERT_EQ(Marciusi().size(), 1u);
  EXPECT_EQ(Marciusi()[0].hanyadik, 1);
  EXPECT_EQ(Marciusi()[0].brutto, 105000);
  ASSERT_TRUE(MunkaidoKereses(3, 1, 1, 0, 1));
  EXPECT_TRUE(kit::AllAnswered());

  // The month holds its normal calculation: the next one can only be custom, on any table.
  UjSzamfejtes([](TNormSZform& f) {
    EXPECT_FALSE(f.RBnormal.Enabled);
    EXPECT_TRUE(f.RBegyedi.Checked);
    EXPECT_TRUE(f.CBbertabla.Enabled);
    EXPECT_EQ(f.CBbertabla.Items.Count(), 7);
    EXPECT_EQ(f.ENaptariNap.Text, "N.A.");
    EXPECT_FALSE(f.HMIadatokGomb.Enabled);
    // A payment kind needs no working time.
    h::Select(f.CBbertabla, 2);
    EXPECT_EQ(f.k.eredmeny.modszer, 3);
    EXPECT_TRUE(f.SzamfejtesGomb.Enabled);
    f.Close();
  });
  EXPECT_TRUE(kit::AllAnswered());
}

// The disk fills at each write of a recording in turn (that write and every later one fail, or
// that write alone). Once the company is opened again the calculation is either recorded or not
// there, and the clerk was told which: a recording committed before the failure is never
// reported as failed (with one write failed, it is completed at once and nothing is to be said),
// one that did not happen is never reported as made.
TEST_F(SzamfejtesAblak, ADiskFullAtAnyWriteOfARecordingTellsWhatBecameOfIt) {
  namespace os = platform::os;
  const std::vector<std::string> mappak = {W, P}, kihagy = {"SALVIX.LCK"};
  const auto elotte = kit::TakeSnapshot(mappak, kihagy);
  for (const bool tele : {true, false}) {
    int rogzitve = 0, elmaradt = 0;
    for (int n = 1; n < 200; ++n) {
      kit::RestoreSnapshot(mappak, elotte, kihagy);
      h::Reset();
      auto irasok = std::make_shared<int>(0);
      UjSzamfejtes([&](TNormSZform& f) {
        Szamfejt(f);
        os::SetFaultHook([=](os::Op op, const std::string&) {
          if (op != os::Op::Write) return 0;
          ++*irasok;
          return *irasok == n || (tele && *irasok > n) ? ENOSPC : 0;
        });
        Rogzit(f);
        os::ClearFaults();
        f.Close();
      });
      if (*irasok < n) break;  // every write of the recording has been the first to fail
      SCOPED_TRACE(std::string(tele ? "disk full from write " : "only write ") + std::to_string(n));
      FuggoRogzitesBefejezese();
      const size_t db = Marciusi().size();
      ASSERT_LE(db, 1u);
      std::string hibak;
      for (const std::string& m : h::Messages())
        if (m.find("I/O error") != std::string::npos) hibak += m + "\n";
      if (db == 1) {
        ++rogzitve;
        if (tele) EXPECT_TRUE(h::WasShownContaining("A számfejtést rögzítettem, de")) << hibak;
        else EXPECT_EQ(hibak, "");
        EXPECT_FALSE(h::WasShownContaining("Hiba történt")) << hibak;
      } else {
        ++elmaradt;
        EXPECT_NE(hibak.find("megtelt a lemez"), std::string::npos) << hibak;
        EXPECT_FALSE(h::WasShownContaining("rögzítettem")) << hibak;
      }
    }
    // The journal's write comes before the commit; the files' and the journal's emptying after.
    EXPECT_GE(rogzitve, 3) << tele;
    EXPECT_GT(elmaradt, 0) << tele;
  }
}

TEST_F(SzamfejtesAblak, NormalCalculationWaitsForTheMonthsWorkingTime) {
  kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{});
  UjSzamfejtes([](TNormSZform& f) {
    EXPECT_EQ(f.EMunkanap.Text, "N.A.");
    EXPECT_FALSE(f.IdoLabel.Visible);
    EXPECT_FALSE(f.SzamfejtesGomb.Enabled);
    // A custom one on the employee's own table starts without it.
    h::Click(f.RBegyedi);
    EXPECT_TRUE(f.SzamfejtesGomb.Enabled);
    EXPECT_EQ(f.k.eredmeny.modszer, 1);
    f.Close();
  });
}

// A relationship whose wage table is missing: the window names the file and leaves nothing to
// calculate, normal or custom, so no result can be recorded.
TEST_F(SzamfejtesAblak, AMissingWageTableLeavesNothingToCalculateOrRecord) {
  std::filesystem::remove(WFajl("BT012015.DTA"));
  UjSzamfejtes([](TNormSZform& f) {
    EXPECT_EQ(f.JRMlista.Items.Count(), 0);
    EXPECT_FALSE(f.SzamfejtesGomb.IsEnabled());
    EXPECT_FALSE(f.RogzitesGomb.IsEnabled());
    h::Click(f.RBegyedi);
    EXPECT_FALSE(f.SzamfejtesGomb.IsEnabled());
    f.Close();
  });
  EXPECT_TRUE(h::WasShownContaining("A(z) \"" + WFajl("BT012015.DTA") + "\" fájl hiányzik vagy üres"));
  EXPECT_TRUE(Marciusi().empty());
}

TEST_F(SzamfejtesAblak, ImplausibleAbsenceFeePercentageOnlyWarns) {
  struct Eset {
    double tavdij;
    bool figyelmeztet;
  } esetek[] = {{50, false}, {150, false}, {49.99, true}, {150.01, true}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.tavdij);
    h::Reset();
    h::OnEveryShow<TNyomt>([](TNyomt& p) { p.Close(); });
    jv.tavdij = e.tavdij;
    UjSzamfejtes([](TNormSZform& f) {
      Szamfejt(f);
      EXPECT_TRUE(f.RogzitesGomb.Enabled);
      h::QueueYes();
      f.Close();
    });
    EXPECT_EQ(h::WasShown("Valószínűleg hibás a távolléti díj százaléka! Kérem, ellenőrizze a jogviszony lapon!"),
              e.figyelmeztet);
  }
}

TEST_F(SzamfejtesAblak, EscapeWithAnUnrecordedCalculationAsksFirst) {
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    h::QueueNo();
    h::Press(f.JRMlista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.Showing());
    h::QueueYes();
    h::Press(f.JRMlista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
  // The question throws the calculation away: Enter alone answers "Nem".
  bool kerdezte = false;
  for (const auto& s : h::Log())
    if (s.text == "Nem rögzítette a számfejtést. Ennek ellenére kilépjünk?") {
      kerdezte = true;
      EXPECT_TRUE(s.defaultNo);
    }
  EXPECT_TRUE(kerdezte);
  EXPECT_TRUE(Marciusi().empty());
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamfejtesAblak, RecordedCustomPaymentKeepsItsKindWhenOpened) {
  kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{});
  UjSzamfejtes([](TNormSZform& f) {
    h::Click(f.RBegyedi);
    h::Select(f.CBbertabla, 3);  // "Jutalom kifizetés"
    Szamfejt(f);
    Rogzit(f);
  });
  ASSERT_EQ(Marciusi().size(), 1u);
  EXPECT_EQ(Marciusi()[0].modszer, 4);
  RogzitettMegnyitas(3, Marciusi()[0]);
  kit::Drive<TNormSZform>([](TNormSZform& f) {
    EXPECT_EQ(f.Caption, "Számfejtés - (1) Minta Dolgozó 3. hónap / 1");
    EXPECT_TRUE(f.RBegyedi.Checked);
    EXPECT_FALSE(f.RBnormal.Enabled || f.RBegyedi.Enabled);
    EXPECT_EQ(f.CBbertabla.Items.Lines(), std::vector<std::string>{"Tárolt adatok"});
    EXPECT_EQ(f.k.eredmeny.modszer, 4);
    EXPECT_TRUE(f.NyomtatGomb.Enabled);
    EXPECT_FALSE(f.SzamfejtesGomb.Enabled || f.RogzitesGomb.Enabled);
    f.Close();
  });
  EXPECT_EQ(Marciusi()[0].modszer, 4);
  EXPECT_TRUE(kit::AllAnswered());
}

// --- The payroll run window ---

TEST_F(SzamfejtesAblak, RunWindowProposesTheMonthBeforeTheWorkingDate) {
  struct Eset {
    const char* datum;
    int honap;
  } esetek[] = {{"2015.01.20", 1}, {"2015.03.02", 2}, {"2015.12.31", 11}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.datum);
    MunkaDatum = e.datum;
    kit::Drive<TBSZform>([&](TBSZform& f) {
      EXPECT_EQ(f.CBHonap.ItemIndex, e.honap);
      EXPECT_FALSE(f.UjszamfGomb.Enabled);
      EXPECT_TRUE(f.JVbetoltGomb.Enabled);
      f.Close();
    });
  }
}

TEST_F(SzamfejtesAblak, RelationshipListShowsTheJobEntriesActiveInTheMonth) {
  JVtype masodik = jv;
  masodik.jvssz = 2;
  masodik.kilep = "2015.03.15";
  JVMtype kozos = jvm;  // without a relationship serial: under every relationship
  kozos.jvssz = 0;
  kozos.JVMssz = 2;
  kozos.munkakor = "Portás";
  JVMtype aprilisi = jvm;
  aprilisi.JVMssz = 3;
  aprilisi.JVMkezd = "2015.04.01";
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv, masodik});
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{jvm, kozos, aprilisi});
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    const auto sorok = f.JVlista.Items.Lines();
    ASSERT_EQ(sorok.size(), 3u);
    EXPECT_EQ(sorok[0].substr(0, 12), "    1  1   1");
    EXPECT_EQ(sorok[1].substr(0, 12), "    1  1   2");
    EXPECT_EQ(sorok[2].substr(0, 12), "    1  2   2");
    // The relationship that left in the month shows its leaving day as the entry's end.
    EXPECT_NE(sorok[2].find("2015.01.01 2015.03.15"), std::string::npos) << sorok[2];
    // The record numbers the window reads back stay with the line without being shown.
    EXPECT_EQ(sorok[2].find_first_of("{["), std::string::npos) << sorok[2];
    EXPECT_EQ(f.JVlista.Items.Tail(2), "{1} [1]");
    EXPECT_EQ(f.JVlabel.Caption, "0/3 tétel");
    h::Select(f.JVlista, 1);
    EXPECT_EQ(f.JVlabel.Caption, "2/3 tétel");
    EXPECT_EQ(f.Ekivalasztva.Text, "(1) Minta Dolgozó, Portás");
    EXPECT_TRUE(f.UjszamfGomb.Enabled);
    EXPECT_FALSE(f.EgyszGomb.Enabled);
    f.Close();
  });
}

// Esc closes the window from wherever the keyboard is, except where a list takes it first: the
// calculations' list goes back to the relationships.
TEST_F(SzamfejtesAblak, EscClosesTheWindow) {
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Select(f.JVlista, 0);
    h::Press(f.BJlista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.Showing());
    EXPECT_TRUE(f.JVlista.Focused());
    h::Press(f.CBHonap, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
}

// The employee file in any order: the first record of a code names the employee, and a
// relationship whose employee is missing is reported and left off the list.
TEST_F(SzamfejtesAblak, RelationshipListNamesByTheFirstRecordOfACode) {
  DOLGOZOKtype masik = dolgozo, kesobbi = dolgozo;
  masik.ssz = 2;
  masik.vez_nev1 = "Második";
  kesobbi.vez_nev1 = "Későbbi";
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{masik, dolgozo, kesobbi});
  JVtype hianyzo = jv;
  hianyzo.ssz = 3;
  JVtype masodik = jv;
  masodik.ssz = 2;
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{hianyzo, masodik, jv});
  JVMtype masikMunka = jvm;
  masikMunka.ssz = 2;
  // An employee's job entries apart in the file come in file order with their own record numbers.
  JVMtype ujabbMunka = jvm;
  ujabbMunka.JVMssz = 2;
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{jvm, masikMunka, ujabbMunka});
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    const auto sorok = f.JVlista.Items.Lines();
    ASSERT_EQ(sorok.size(), 3u);
    EXPECT_EQ(sorok[0].substr(0, 25), "    2  1   1 Második Dolg");
    EXPECT_EQ(sorok[1].substr(0, 25), "    1  1   1 Minta Dolgoz");
    EXPECT_EQ(sorok[2].substr(0, 25), "    1  1   2 Minta Dolgoz");
    EXPECT_EQ(f.JVlista.Items.Tail(0), "{1} [1]");
    EXPECT_EQ(f.JVlista.Items.Tail(1), "{0} [2]");
    EXPECT_EQ(f.JVlista.Items.Tail(2), "{2} [2]");
    f.Close();
  });
  EXPECT_EQ(h::Messages(), std::vector<std::string>{"Súlyos hiba! Nem találom a dolgozó alap adatait(Kód: 3 jogv: 1)! "
                                                    "Hívja az ügyfélszolgálatot!"});
}

TEST_F(SzamfejtesAblak, TypedLettersFindALineAndEscapeEndsTheSearchFirst) {
  DOLGOZOKtype masik = dolgozo;
  masik.ssz = 2;
  masik.vez_nev1 = "Kovács";
  masik.ker_nev1 = "Péter";
  JVtype jv2 = jv;
  jv2.ssz = 2;
  JVMtype jvm2 = jvm;
  jvm2.ssz = 2;
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo, masik});
  MasodikkalIras(jv2, jvm2);
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Type(f.JVlista, "kOv");
    EXPECT_EQ(f.JVlista.ItemIndex, 1);
    EXPECT_EQ(f.kereso, "kOv");
    EXPECT_EQ(f.KeresoLabel.Caption, "Keressük: kOv");
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.kereso.empty());
    EXPECT_TRUE(f.Showing());
    h::Press(f.JVlista, ui::VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
  });
}

TEST_F(SzamfejtesAblak, CopiesOfTheCheckedRelationshipsPrintEveryCalculation) {
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
  });
  UjSzamfejtes([](TNormSZform& f) {
    h::Select(f.CBbertabla, 2);
    Szamfejt(f);
    Rogzit(f);
  });
  ASSERT_EQ(Marciusi().size(), 2u);
  h::OnShow<TIRSZbekForm>([](TIRSZbekForm& d) {
    EXPECT_FALSE(d.RBnev.IsEnabled());
    EXPECT_TRUE(d.CBlapfajta.IsEnabled());
    h::Fill(d.Eosszpeld, "2");
    h::Click(d.RendbenGomb);
  });
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    EXPECT_FALSE(f.KijeloltNyomtGomb.Enabled);
    h::Click(f.MindetGomb);
    EXPECT_TRUE(f.KijeloltNyomtGomb.Enabled && f.NemetNyomtGomb.Enabled);
    h::Click(f.KijeloltNyomtGomb);
    f.Close();
  });
  EXPECT_EQ(Darab(kit::ReadText(NyomtatFajlNev()), "\f"), 4);
  EXPECT_TRUE(kit::AllAnswered());
}

// A few lines checked of many print each checked line's payslip as printing every line prints it;
// the lines left unchecked print nothing. The month's results lie in another order than the list's,
// and one line has two calculations apart in the file: each line prints them in file order.
TEST_F(SzamfejtesAblak, AFewCheckedLinesPrintTheirPayslipsAsEveryLineCheckedDoes) {
  std::vector<DOLGOZOKtype> dolgozok;
  std::vector<JVtype> jogviszonyok;
  std::vector<JVMtype> munkak;
  std::vector<BJtype> eredmenyek;
  std::vector<HMIDtype> munkaidok;
  for (int32_t ssz : {5, 3, 1, 4, 2}) {
    dolgozok.push_back(dolgozo);
    dolgozok.back().ssz = ssz;
    dolgozok.back().vez_nev1 = "Dolgozó" + std::to_string(ssz);
    jogviszonyok.push_back(jv);
    jogviszonyok.back().ssz = ssz;
    munkak.push_back(jvm);
    munkak.back().ssz = ssz;
    BJtype r;
    BJalapertek(r);
    r.ssz = ssz;
    r.jvssz = r.JVMssz = r.hanyadik = 1;
    r.brutto = 100000 * ssz;
    eredmenyek.push_back(r);
    munkaidok.push_back(Munkahetek());
    munkaidok.back().ssz = ssz;
  }
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
  kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
  BJtype ujra = eredmenyek[3];
  ujra.hanyadik = 2;
  ujra.brutto = 444444;
  std::reverse(eredmenyek.begin(), eredmenyek.end());
  eredmenyek.insert(eredmenyek.begin() + 1, ujra);
  kit::WriteRecords(BERJutvonal(3), eredmenyek);
  kit::WriteRecords(HMIDutvonal(3), munkaidok);
  auto lapok = [](const std::function<bool(const std::string&)>& jelolt) {
    h::OnShow<TIRSZbekForm>([](TIRSZbekForm& d) { h::Click(d.RendbenGomb); });
    kit::Drive<TBSZform>([&](TBSZform& f) {
      h::Select(f.CBHonap, 3);
      h::Click(f.JVbetoltGomb);
      ASSERT_EQ(f.JVlista.Items.Count(), 5);
      for (int i = 0; i < 5; ++i) f.JVlista.SetChecked(i, jelolt(f.JVlista.Items[i]));
      f.KijeloltNyomtGombBeallit();
      h::Click(f.KijeloltNyomtGomb);
      f.Close();
    });
    std::vector<std::string> v;
    std::stringstream ss(kit::ReadText(NyomtatFajlNev()));
    for (std::string lap; std::getline(ss, lap, '\f');) v.push_back(lap);
    return v;
  };
  const std::vector<std::string> mind = lapok([](const std::string&) { return true; });
  ASSERT_EQ(mind.size(), 6u);
  // The list's order, employee 4's second calculation (first in the file) before his first.
  auto nev = [](int32_t ssz) { return "Dolgozó" + std::to_string(ssz); };
  const std::vector<int32_t> sorrend{5, 3, 1, 4, 4, 2};
  for (size_t i = 0; i < mind.size(); ++i) EXPECT_NE(mind[i].find(nev(sorrend[i])), std::string::npos) << i;
  EXPECT_NE(mind[3].find("444'444,00 Ft"), std::string::npos) << mind[3];
  // The first and the last line (employees out of order), two in the middle, one alone.
  for (const std::vector<int32_t>& kodok : {std::vector<int32_t>{5, 2}, {1, 4, 4}, {3}}) {
    const std::vector<std::string> nehany = lapok([&](const std::string& sor) {
      return std::any_of(kodok.begin(), kodok.end(), [&](int32_t k) { return sor.find(nev(k)) != std::string::npos; });
    });
    ASSERT_EQ(nehany.size(), kodok.size());
    std::vector<std::string> vart;
    for (size_t i = 0; i < mind.size(); ++i)
      if (std::count(kodok.begin(), kodok.end(), sorrend[i])) vart.push_back(mind[i]);
    EXPECT_EQ(nehany, vart);
  }
  EXPECT_TRUE(kit::AllAnswered());
}

// The post code asked before printing picks the checked lines by their job entry's post code; a
// line of the list is tied to its job entry by its place in the job entry file.
TEST_F(SzamfejtesAblak, PostCodeOfThePrintPicksTheCheckedLinesByTheirJobEntry) {
  JVMtype masik = jvm;
  masik.ssz = 2;
  masik.mhirsz = "2000";
  jvm.mhirsz = "1051";
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{masik, jvm});
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
  });
  ASSERT_EQ(Marciusi().size(), 1u);
  const struct {
    const char* irsz;
    int lapok;
  } esetek[] = {{"", 1}, {"1051", 1}, {"10", 1}, {"2000", 0}, {"1052", 0}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.irsz);
    h::OnShow<TIRSZbekForm>([&](TIRSZbekForm& d) {
      h::Fill(d.EIRSZ, e.irsz);
      h::Click(d.RendbenGomb);
    });
    kit::Drive<TBSZform>([](TBSZform& f) {
      h::Select(f.CBHonap, 3);
      h::Click(f.JVbetoltGomb);
      h::Click(f.MindetGomb);
      h::Click(f.KijeloltNyomtGomb);
      f.Close();
    });
    EXPECT_EQ(Darab(kit::ReadText(NyomtatFajlNev()), "\f"), e.lapok);
  }
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamfejtesAblak, ClosedCalculationIsMarkedAndCannotBeDeleted) {
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
  });
  std::vector<BJtype> v = Marciusi();
  v[0].zdatum = "2015.04.05";
  // Results of another employee and of another job entry come first: the list leaves them out
  // and names the listed one by its place in the file.
  BJtype masik = v[0], masikMunka = v[0];
  masik.ssz = 2;
  masikMunka.JVMssz = v[0].JVMssz + 1;
  v.insert(v.begin(), {masik, masikMunka});
  kit::WriteRecords(BERJutvonal(3), v);
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Select(f.JVlista, 0);
    ASSERT_EQ(f.BJlista.Items.Count(), 1);
    EXPECT_NE(f.BJlista.Items.Data(0), 0);
    EXPECT_EQ(f.BJlista.Items[0].substr(0, 16), "  1      105'000");
    EXPECT_EQ(LineRecordNumber(f.BJlista.Items, 0), 2);
    h::Select(f.BJlista, 0);
    EXPECT_FALSE(f.TorlesGomb.Enabled);
    EXPECT_TRUE(f.MegnyitasGomb.Enabled && f.NyomtatGomb.Enabled);
    h::OnShow<TNormSZform>([](TNormSZform& n) {
      EXPECT_EQ(n.Ebrutto.Text, "105'000");
      n.Close();
    });
    h::Click(f.MegnyitasGomb);
    f.Close();
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamfejtesAblak, DeletingKeepsTheWorkingTimeUnlessAsked) {
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
  });
  h::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& d) {
    EXPECT_TRUE(d.CBmunkaidotIs.Checked);
    h::Click(d.MegseGomb);
  });
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Select(f.JVlista, 0);
    h::Select(f.BJlista, 0);
    h::QueueYes();
    h::Click(f.TorlesGomb);
    EXPECT_TRUE(f.BJlista.Items.Empty());
    f.Close();
  });
  EXPECT_TRUE(Marciusi().empty());
  EXPECT_TRUE(h::WasShown("A számfejtést töröltem."));
  ASSERT_TRUE(MunkaidoKereses(3, 1, 1, 0, 0));
  EXPECT_TRUE(kit::AllAnswered());

  // Done again in a new window on the kept working time: the deleted number stays given, for
  // what the window expects and for the recording alike; the redo is number 2.
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
  });
  ASSERT_EQ(Marciusi().size(), 1u);
  EXPECT_EQ(Marciusi()[0].hanyadik, 2);
  EXPECT_TRUE(kit::AllAnswered());
}

// A window that read the month before a colleague recorded the person's calculation or changed
// his working time would record a calculation of what is no longer on file (and pay him twice):
// its recording writes nothing and says so; a calculation made in a new window then records.
// A garnishment or a paid weekly advance changed by a colleague after the window calculated: the
// recording is refused with what changed named, and nothing is written.
TEST_F(SzamfejtesAblak, AGarnishmentOrAnAdvanceChangedAfterTheCalculationRecordsNothing) {
  struct Eset {
    const char* nev;
    bool letiltas;  // else a weekly advance paid in cash
    const char* uzenet;
  } esetek[] = {
      {"garnishment", true,
       "A(z) Minta Dolgozó letiltásai (hátralévő tartozás, kedvezményezettek) időközben megváltoztak (egy másik "
       "számfejtés rögzítése vagy törlése, vagy a letiltás módosítása vagy törlése). Nem rögzítettem semmit; zárja be "
       "az ablakot, és számfejtse újra!"},
      {"advance", false,
       "A(z) Minta Dolgozó 3. havi heti bérelőlegei időközben megváltoztak (törölték, elküldték vagy visszavonták "
       "őket). Nem rögzítettem semmit; zárja be az ablakot, és számfejtse újra!"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    TKtype t;
    t.ssz = 1;
    t.hatsz = "V-1";
    t.hszaz = 33;
    t.ossz = 100000;
    t.hatra = 10000;
    t.aktiv = true;
    kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), e.letiltas ? std::vector<TKtype>{t} : std::vector<TKtype>{});
    // Serial 1 of the relationship, 5,000 paid in cash on 2015.03.06, as the weekly store holds it.
    std::vector<uint8_t> eloleg(hetieloleg::kMeret, 0);
    rec::PutI32(eloleg.data() + hetieloleg::Ssz, 1);
    rec::PutI32(eloleg.data() + hetieloleg::Jvssz, 1);
    rec::PutI32(eloleg.data() + hetieloleg::Sorszam, 1);
    rec::PutText(eloleg.data() + hetieloleg::Datum, 10, "2015.03.06");
    rec::PutText(eloleg.data() + hetieloleg::VvDatum, 10, "    .  .  ");
    rec::PutReal(eloleg.data() + hetieloleg::Elszam, 5000);
    kit::WriteBytes(EvFajl("HETIBER.DTA"), e.letiltas ? std::vector<uint8_t>{} : eloleg);
    HMIDtype marc = Munkahetek();
    MunkaidoMentes(3, marc);
    h::Reset();
    UjSzamfejtes([&](TNormSZform& f) {
      if (e.letiltas) h::QueueInput("10000");
      Szamfejt(f);
      // The colleague's change: the garnishment lowered by another relationship's recording, or the
      // advance deleted.
      t.hatra = 0;
      kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), e.letiltas ? std::vector<TKtype>{t} : std::vector<TKtype>{});
      kit::WriteBytes(EvFajl("HETIBER.DTA"), {});
      Rogzit(f);
      EXPECT_TRUE(h::WasShown(e.uzenet));
      EXPECT_FALSE(f.RogzitesGomb.Enabled || f.SzamfejtesGomb.Enabled || f.UjraGomb.Enabled);
      h::Press(f.JRMlista, ui::VK_ESCAPE);
    });
    EXPECT_TRUE(Marciusi().empty());
    EXPECT_TRUE(kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA")).empty());
    EXPECT_EQ(h::UnansweredCount(), 0);
  }
}

// The relationship barred from the vocational contribution between "Számfejtés" and "Rögzítés": the
// window's figures (1.5 % of 105,000 = 1,575) are no longer what the calculation gives (none), so
// nothing is recorded and the moved input is named.
TEST_F(SzamfejtesAblak, AnInputMovedAfterTheCalculationIsNamedAndNothingRecorded) {
  CONFIGrek.vanszak = true;
  UjSzamfejtes([&](TNormSZform& f) {
    Szamfejt(f);
    EXPECT_EQ(f.k.eredmeny.Szakk, 1575);
    jv.SzakkTilt = true;
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv});
    Rogzit(f);
    EXPECT_TRUE(h::WasShown("A(z) Minta Dolgozó számfejtése most más összegeket adna, mint amit látott: időközben "
                            "megváltozott: a jogviszony adatai (kártyák, beállítások). Nem rögzítettem semmit; zárja be "
                            "az ablakot, és számfejtse újra!"));
    EXPECT_FALSE(f.RogzitesGomb.Enabled);
    h::Press(f.JRMlista, ui::VK_ESCAPE);
  });
  EXPECT_TRUE(Marciusi().empty());
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamfejtesAblak, AWindowThatReadTheMonthBeforeAColleaguesChangeRecordsNothing) {
  struct Eset {
    const char* nev;
    bool elotte;   // the month holds a calculation already: the window makes a custom one
    bool rogzit;   // the colleague records one (else changes the working time)
  };
  // As a colleague's workstation records: the month's calculations and working time change.
  auto kollegaRogzit = [this] {
    SzamfejtesKornyezet a = ::UjSzamfejtes(Valasztott(), 3);
    MunkaidoBetoltes(a);
    a.eredmeny.brutto = 105000;
    ASSERT_TRUE(SzamfejtesRogzitese(a, {}));
  };
  for (const Eset& c : {Eset{"recorded", false, true}, Eset{"working time changed", false, false},
                        Eset{"second calculation recorded", true, true}}) {
    SCOPED_TRACE(c.nev);
    kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{});
    kit::WriteRecords(BERDutvonal(3), std::vector<JRtype>{});
    kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{});
    HMIDtype marc = Munkahetek();
    MunkaidoMentes(3, marc);
    if (c.elotte) kollegaRogzit();
    h::Reset();
    std::vector<HMIDtype> munkaido;
    UjSzamfejtes([&](TNormSZform& f) {
      EXPECT_EQ(f.RBegyedi.Checked, c.elotte);
      if (c.elotte) h::Select(f.CBbertabla, 2);
      // The colleague acts after this window read the month.
      if (c.rogzit) {
        kollegaRogzit();
      } else {
        HMIDtype m = MunkaidoKereses(3, 1, 1, 0, 0)->rekord;
        const auto nap = std::find(m.tipus.begin(), m.tipus.end(), naptipus::Ledolgozott) - m.tipus.begin();
        m.ora[static_cast<size_t>(nap)] = 4;
        MunkaidoMentes(3, m);
      }
      munkaido = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
      Szamfejt(f);
      Rogzit(f);
      EXPECT_TRUE(h::WasShownContaining(
          "A(z) Minta Dolgozó 3. havi adatai (munkaidő, számfejtés) időközben egy másik munkaállomáson "
          "megváltoztak (rögzítették vagy módosították). Nem rögzítettem semmit; zárja be az ablakot, és "
          "számfejtse újra!"));
      EXPECT_FALSE(f.RogzitesGomb.Enabled || f.SzamfejtesGomb.Enabled || f.UjraGomb.Enabled);
      EXPECT_TRUE(f.valtozott);
      // Nothing to lose: closing asks nothing.
      h::Press(f.JRMlista, ui::VK_ESCAPE);
    });
    const size_t kollegaUtan = size_t{c.elotte} + size_t{c.rogzit};
    ASSERT_EQ(Marciusi().size(), kollegaUtan);
    const auto most = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
    ASSERT_EQ(most.size(), munkaido.size());
    for (size_t i = 0; i < most.size(); ++i) EXPECT_EQ(most[i].ToBytes(), munkaido[i].ToBytes()) << i;
    EXPECT_TRUE(kit::ReadRecords<JRtype>(BERDutvonal(3)).empty());

    // A calculation made in a window opened now reads the month as it is: a deliberate further
    // calculation, or the first from the changed working time.
    UjSzamfejtes([](TNormSZform& f) {
      if (f.RBegyedi.Checked) h::Select(f.CBbertabla, 2);
      Szamfejt(f);
      Rogzit(f);
      EXPECT_FALSE(f.RogzitesGomb.Enabled);
      f.Close();
    });
    ASSERT_EQ(Marciusi().size(), kollegaUtan + 1);
    EXPECT_EQ(Marciusi().back().hanyadik, static_cast<int32_t>(kollegaUtan + 1));
    EXPECT_EQ(h::Messages().size(), 1u);
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// The working time changed in the calculation's own window after "Számfejtés": the figures on
// the screen were made from the days as they were, so "Rögzítés" goes off until they are made
// again, and a recording of them is refused even when its handler still runs.
TEST_F(SzamfejtesAblak, AWorkingTimeChangedInTheWindowMakesItsFiguresStale) {
  DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
  const HMIDtype teljes = kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).at(0);
  // 2 to 6 March (Monday to Friday) marked unexcused in the window's calendar.
  auto igazolatlan = [](THMIform& m) {
    h::Click(m.RBspeci);
    h::Select(m.CBspeci, 2);  // "Igazolatlan távollét"
    for (int nap = 2; nap <= 6; ++nap) h::Click(*m.BitBtn[static_cast<size_t>(nap + 5)]);
    h::Click(m.RogzitesGomb);
    if (m.Showing()) h::Click(m.BezarasGomb);
  };
  for (bool ujra : {false, true}) {
    SCOPED_TRACE(ujra ? "calculated again" : "recorded as it was");
    kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{teljes});
    UjSzamfejtes([&](TNormSZform& f) {
      Szamfejt(f);
      EXPECT_EQ(f.Ebrutto.Text, "105'000");
      ASSERT_TRUE(f.RogzitesGomb.Enabled);
      h::OnShow<THMIform>(igazolatlan);
      h::Click(f.HMIadatokGomb);
      EXPECT_FALSE(f.RogzitesGomb.Enabled);
      EXPECT_TRUE(f.SzamfejtesGomb.IsEnabled());
      // The totals of the figures thrown away go with them.
      EXPECT_EQ(f.Ebrutto.Text, "0");
      EXPECT_EQ(f.Ekifizetendo.Text, "0");
      if (!ujra) {
        h::QueueYes();
        f.RogzitesGombClick();
        EXPECT_TRUE(kit::ReadRecords<BJtype>(BERJutvonal(3)).empty());
        EXPECT_FALSE(f.RogzitesGomb.Enabled);
        h::Press(f.JRMlista, ui::VK_ESCAPE);
        return;
      }
      // Made again from the days stored: 17 of the 22 working days paid,
      // 105,000 x 17 / 22 = 81,136.36.
      Szamfejt(f);
      EXPECT_EQ(f.Ebrutto.Text, "81'136");
      Rogzit(f);
      f.Close();
    });
  }
  const auto v = Marciusi();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].brutto, 81136);
}

// The calculation list acts on the calculation it showed: a colleague deletes it and records
// another under the relationship, a button of this window refreshes its copy of the month
// meanwhile, and "Törlés" on the line deletes nothing and says so.
TEST_F(SzamfejtesAblak, TheCalculationListDeletesOnlyWhatItShowedAfterItsCopyWasRefreshed) {
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
    f.Close();
  });
  EgyszerusitettNyomtatasok = [](int) {};
  kit::Drive<TBSZform>([&](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Select(f.JVlista, 0);
    h::Select(f.BJlista, 0);
    ASSERT_TRUE(f.TorlesGomb.Enabled);
    // The colleague's workstation: the shown calculation deleted, another one recorded.
    ASSERT_EQ(SzamfejtesTorlese(3, 0, Marciusi().at(0), false).eredmeny, TorlesEredmeny::Torolve);
    SzamfejtesKornyezet a = ::UjSzamfejtes(Valasztott(), 3);
    MunkaidoBetoltes(a);
    a.eredmeny.brutto = 99999;
    ASSERT_TRUE(SzamfejtesRogzitese(a, {}));
    h::Click(f.EgyszKilepoGomb);
    h::QueueYes();
    h::OnShow<THMIDtorlesForm>([](THMIDtorlesForm& d) { h::Click(d.RendbenGomb); });
    h::Click(f.TorlesGomb);
    f.Close();
  });
  EgyszerusitettNyomtatasok = nullptr;
  EXPECT_TRUE(h::WasShown(
      "A kiválasztott számfejtés már nincs meg a havi adatok között (közben törölhették), nem töröltem semmit."));
  const auto v = Marciusi();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].brutto, 99999);
  EXPECT_TRUE(kit::AllAnswered());
}

// A colleague sorts the relationships while the list shows them: a line names another person's
// relationship at its place by then, which is told and never loaded with this line's job entry.
TEST_F(SzamfejtesAblak, TheRelationshipListTellsAColleaguesSortAndLoadsNoMixedPerson) {
  DOLGOZOKtype d2 = dolgozo;
  d2.ssz = 2;
  d2.vez_nev1 = "Masik";
  d2.ker_nev1 = "Ember";
  JVtype jv2 = jv;
  jv2.ssz = 2;
  JVMtype jvm2 = jvm;
  jvm2.ssz = 2;
  jvm2.munkakor = "Kőműves";
  kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), std::vector<DOLGOZOKtype>{dolgozo, d2});
  MasodikkalIras(jv2, jvm2);
  kit::Drive<TBSZform>([&](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    ASSERT_EQ(f.JVlista.Items.Count(), 2);
    // The colleague's sort puts the second person's relationship first.
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), std::vector<JVtype>{jv2, jv});
    h::Select(f.JVlista, 0);
    EXPECT_TRUE(h::WasShown("A jogviszony adatai közben megváltoztak, töltse be újra a listát!"));
    EXPECT_EQ(f.Ekivalasztva.Text, "");
    EXPECT_FALSE(f.UjszamfGomb.IsEnabled());
    // Listed again, each line is one person's.
    h::Click(f.JVbetoltGomb);
    h::Select(f.JVlista, 0);
    EXPECT_EQ(f.Ekivalasztva.Text, "(2) Masik Ember, Kőműves");
    h::Select(f.JVlista, 1);
    EXPECT_EQ(f.Ekivalasztva.Text, "(1) Minta Dolgozó, Raktáros");
    f.Close();
  });
  EXPECT_TRUE(kit::AllAnswered());
}

// --- Simplified employment ---

TEST_F(SzamfejtesAblak, SimplifiedPaymentChargesTheDailyPublicBurden) {
  jv.jelleg = 48;
  struct Eset {
    const char* nev;
    int honap;
    int fajta;
    const char* kezd;
    const char* vege;  // empty: copied from the first day
    bool rogzitheto;
    double kozteher;
  } esetek[] = {
      {"casual work on days 3 to 7", 3, 3, "3", "7", true, 5000},
      {"one day of agricultural work", 3, 1, "9", "", true, 500},
      {"film extra on days 10 to 11: 2 x 3,000", 3, 4, "10", "11", true, 6000},
      {"day 31 in April", 4, 3, "1", "31", false, 0},
      {"last day before the first", 3, 3, "7", "3", false, 0},
      {"no kind chosen", 3, 0, "1", "2", false, 0},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    kit::WriteRecords(BERJutvonal(e.honap), std::vector<BJtype>{});
    h::OnShow<TEgyszForm>([&](TEgyszForm& f) {
      EXPECT_EQ(f.Caption, "Egyszerűsített számfejtés");
      EXPECT_FALSE(f.RogzitesGomb.Enabled);
      h::Select(f.CBefjell, e.fajta);
      h::Fill(f.EefKezd, e.kezd);
      h::Click(f.Ekifizj);  // leaving the first day
      if (*e.vege) h::Fill(f.EefVege, e.vege);
      h::Fill(f.Ekifizj, "8000");
      EXPECT_EQ(f.RogzitesGomb.Enabled, e.rogzitheto);
      if (e.rogzitheto)
        h::Click(f.RogzitesGomb);
      else
        f.Close();
    });
    EXPECT_EQ(EgyszerusitettMegnyitas(e.honap, jv, jvm), e.rogzitheto);
    const auto v = kit::ReadRecords<BJtype>(BERJutvonal(e.honap));
    ASSERT_EQ(v.size(), e.rogzitheto ? 1u : 0u);
    if (!e.rogzitheto) continue;
    EXPECT_EQ(v[0].kozteher, e.kozteher);
    EXPECT_EQ(v[0].kifizj, 8000);
    EXPECT_EQ(v[0].efkezd, e.kezd[1] ? std::string(e.kezd) : "0" + std::string(e.kezd));
    EXPECT_EQ(v[0].efvege, *e.vege ? (e.vege[1] ? std::string(e.vege) : "0" + std::string(e.vege)) : v[0].efkezd);
  }
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamfejtesAblak, SimplifiedPaymentTakesTheGarnishmentAndAnEditRebooksIt) {
  jv.jelleg = 48;
  TKtype t;
  t.ssz = 1;
  t.hatsz = "H-1";
  t.kedvn = "Végrehajtó";
  t.ossz = 100000;
  t.hatra = 100000;
  t.hszaz = 50;
  t.aktiv = true;
  kit::WriteRecords(CegFajl("TARTASIKOT.DTA"), std::vector<TKtype>{t});
  kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{});
  auto fizetes = [](const char* osszeg) {
    return [osszeg](TEgyszForm& f) {
      h::Select(f.CBefjell, 3);
      h::Fill(f.EefKezd, "03");
      h::Fill(f.EefVege, "07");
      h::Fill(f.Ekifizj, osszeg);
      h::QueueInput(std::string(osszeg) == "20000" ? "10000" : "6000");  // the proposal confirmed
      h::Click(f.RogzitesGomb);
    };
  };
  h::OnShow<TEgyszForm>(fizetes("20000"));
  ASSERT_TRUE(EgyszerusitettMegnyitas(3, jv, jvm));
  auto v = Marciusi();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].hanyadik, 1);
  EXPECT_EQ(v[0].egyeble, 10000);
  auto mozgasok = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  ASSERT_EQ(mozgasok.size(), 1u);
  EXPECT_EQ(mozgasok[0].osszeg, 10000);
  EXPECT_EQ(mozgasok[0].hanyadik, 1);
  EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[0].hatra, 90000);

  // The edited payment deducts 6000: the books follow the record, not both deductions.
  h::OnShow<TEgyszForm>(fizetes("12000"));
  ASSERT_TRUE(EgyszerusitettMegnyitas(3, jv, jvm, 0, &v[0]));
  v = Marciusi();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].egyeble, 6000);
  mozgasok = kit::ReadRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"));
  ASSERT_EQ(mozgasok.size(), 1u);
  EXPECT_EQ(mozgasok[0].osszeg, 6000);
  EXPECT_EQ(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA"))[0].hatra, 94000);
  EXPECT_TRUE(kit::AllAnswered());
}

// The payment the clerk opened was deleted meanwhile and another recorded: the save says the
// chosen one is gone and writes nothing.
TEST_F(SzamfejtesAblak, AnEditOfAPaymentDeletedMeanwhileIsRefused) {
  jv.jelleg = 48;
  kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{});
  auto fizetes = [](const char* nap, const char* osszeg) {
    return [nap, osszeg](TEgyszForm& f) {
      h::Select(f.CBefjell, 3);
      h::Fill(f.EefKezd, nap);
      h::Fill(f.EefVege, nap);
      h::Fill(f.Ekifizj, osszeg);
      h::Click(f.RogzitesGomb);
    };
  };
  h::OnShow<TEgyszForm>(fizetes("03", "10000"));
  ASSERT_TRUE(EgyszerusitettMegnyitas(3, jv, jvm));
  const auto lista = Marciusi();
  ASSERT_EQ(lista.size(), 1u);
  // A colleague deletes it and records a payment of day 05.
  ASSERT_EQ(SzamfejtesTorlese(3, 0, lista[0], false).eredmeny, TorlesEredmeny::Torolve);
  h::OnShow<TEgyszForm>(fizetes("05", "15000"));
  ASSERT_TRUE(EgyszerusitettMegnyitas(3, jv, jvm));
  const auto berj = kit::ReadBytes(BERJutvonal(3));

  h::OnShow<TEgyszForm>(fizetes("03", "12000"));
  EgyszerusitettMegnyitas(3, jv, jvm, 0, &lista[0]);
  EXPECT_TRUE(h::WasShown(
      "A kiválasztott kifizetés már nincs meg a havi adatok között (közben törölhették vagy módosíthatták), "
      "nem tároltam semmit."));
  EXPECT_EQ(kit::ReadBytes(BERJutvonal(3)), berj);
  const auto v = Marciusi();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].efkezd, "05");
  EXPECT_EQ(v[0].kifizj, 15000);
}

TEST_F(SzamfejtesAblak, SimplifiedPaymentsAreNumberedAndAForeignInsuredOneHasNoCharge) {
  jv.jelleg = 48;
  jv.kulf_biz = 1;
  kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{});
  auto fizetes = [](TEgyszForm& f) {
    h::Select(f.CBefjell, 3);
    h::Fill(f.EefKezd, "03");
    h::Fill(f.EefVege, "04");
    h::Fill(f.Ekifizj, "9000");
    h::Click(f.RogzitesGomb);
  };
  for (int i = 0; i < 2; ++i) {
    h::OnShow<TEgyszForm>(fizetes);
    ASSERT_TRUE(EgyszerusitettMegnyitas(3, jv, jvm));
  }
  const auto v = Marciusi();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].hanyadik, 1);
  EXPECT_EQ(v[1].hanyadik, 2);
  EXPECT_EQ(v[1].kozteher, 0);
  EXPECT_TRUE(h::WasShown(
      "Mivel azt jelölte a jogviszonynál, hogy más tagállamban biztosított a dolgozó, nem számolok közterhet!"));

  // A payment that is no number is refused and nothing is written.
  h::OnShow<TEgyszForm>([](TEgyszForm& f) {
    h::Select(f.CBefjell, 3);
    h::Fill(f.EefKezd, "05");
    h::Fill(f.EefVege, "05");
    h::Fill(f.Ekifizj, "9OOO");
    h::Click(f.RogzitesGomb);
    EXPECT_TRUE(f.Showing());
    f.Close();
  });
  EXPECT_FALSE(EgyszerusitettMegnyitas(3, jv, jvm));
  EXPECT_TRUE(h::WasShown("A kifizetett összeg nem szám! Kérem, forintban adja meg, például: 20000"));
  EXPECT_EQ(Marciusi().size(), 2u);

  // A payment of a closed month opens, but cannot be saved again.
  std::vector<BJtype> lezart = v;
  lezart[0].zdatum = "2015.04.05";
  kit::WriteRecords(BERJutvonal(3), lezart);
  h::OnShow<TEgyszForm>([](TEgyszForm& f) {
    EXPECT_EQ(f.Ekifizj.Text, "9000");
    EXPECT_FALSE(f.RogzitesGomb.Enabled);
    f.Close();
  });
  EXPECT_FALSE(EgyszerusitettMegnyitas(3, jv, jvm, 0, &lezart[0]));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamfejtesAblak, TheTaxLineAloneTakesAnAmountByHandAndTheTotalsFollow) {
  JRtype ado = Sor("6101", 5, 16, 1);
  ado.ssz = ado.jvssz = ado.JVMssz = 1;
  JRtype alapber = Brutto("1101", 105000);
  alapber.ssz = alapber.jvssz = alapber.JVMssz = 1;
  kit::WriteRecords(EvFajl("BERTABLA.DTA"), std::vector<JRtype>{alapber, ado});
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    ASSERT_EQ(f.k.tetelek.size(), 2u);
    const double szja = f.k.eredmeny.szjam;
    EXPECT_EQ(f.k.tetelek[1].sz_ert, 16800);
    // The base wage line opens nothing.
    h::Select(f.JRMlista, 0);
    h::DblClick(f.JRMlista);
    h::OnShow<TJRMform>([](TJRMform& d) {
      EXPECT_EQ(d.Edit3.Text, "16800");
      h::Fill(d.Edit3, "16 000");
      h::Click(d.BitBtn1);
    });
    h::Select(f.JRMlista, 1);
    h::DblClick(f.JRMlista);
    EXPECT_EQ(f.k.tetelek[1].sz_ert, 16000);
    EXPECT_EQ(f.k.eredmeny.szjam, szja - 800);
    EXPECT_EQ(f.Ekifizetendo.Text, SzamTagol(0, '\'', 105000 - 16000));
    h::OnShow<TBJreszlForm>([](TBJreszlForm& d) {
      const auto sorok = OsszesitoSorok(d.berj, d.naptariNap);
      EXPECT_EQ(d.Caption, "Számfejtés összesítő adatai");
      for (size_t i = 0; i < sorok.size(); ++i)
        if (sorok[i].first == "Munk. SZJA") {
          EXPECT_EQ(d.Ertekek[i]->Text, "16000");
        }
      d.Close();
    });
    h::Click(f.OsszGomb);
    h::QueueYes();
    f.Close();
  });
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(SzamfejtesAblak, PlusStartsANewCalculationAndEnterGoesToTheRecordedOnes) {
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Select(f.JVlista, 0);
    h::OnShow<TNormSZform>([](TNormSZform& n) {
      Szamfejt(n);
      Rogzit(n);
      n.Close();
    });
    h::Type(f.JVlista, "+");
    ASSERT_EQ(f.BJlista.Items.Count(), 1);
    EXPECT_EQ(f.BJlista.ItemIndex, -1);
    EXPECT_TRUE(f.kereso.empty());
    h::Press(f.JVlista, ui::VK_RETURN);
    EXPECT_TRUE(f.BJlista.Focused());
    EXPECT_EQ(f.BJlista.ItemIndex, 0);
    EXPECT_TRUE(f.TorlesGomb.Enabled);
    h::Press(f.BJlista, ui::VK_ESCAPE);
    EXPECT_TRUE(f.JVlista.Focused());
    // The calculated relationships are checked for printing.
    EXPECT_FALSE(f.JVlista.Checked(0));
    h::Click(f.SzamfEllGomb);
    EXPECT_TRUE(f.JVlista.Checked(0));
    EXPECT_TRUE(f.KijeloltNyomtGomb.Enabled);
    f.Close();
  });
  EXPECT_EQ(Marciusi().size(), 1u);
  EXPECT_TRUE(kit::AllAnswered());
}

// Ticking the calculated relationships lists them again: the line chosen before stays chosen, with
// its recorded calculation below it and its place in the counter, not an empty list and "0/2".
TEST_F(SzamfejtesAblak, CheckingTheCalculatedOnesKeepsTheChosenLineAndWhatItHasRecorded) {
  JVtype masodik = jv;
  masodik.jvssz = 2;
  JVMtype masodikMunka = jvm;
  masodikMunka.jvssz = 2;
  MasodikkalIras(masodik, masodikMunka);
  kit::Drive<TBSZform>([](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    ASSERT_EQ(f.JVlista.Items.Count(), 2);
    h::Select(f.JVlista, 0);
    h::OnShow<TNormSZform>([](TNormSZform& n) {
      Szamfejt(n);
      Rogzit(n);
      n.Close();
    });
    h::Click(f.UjszamfGomb);
    ASSERT_EQ(f.BJlista.Items.Count(), 1);
    EXPECT_EQ(f.BJlista.Items[0].substr(0, 16), "  1      105'000");
    EXPECT_EQ(f.JVlabel.Caption, "1/2 tétel");
    h::Click(f.SzamfEllGomb);
    EXPECT_TRUE(f.JVlista.Checked(0));
    EXPECT_FALSE(f.JVlista.Checked(1));
    EXPECT_EQ(f.JVlista.ItemIndex, 0);
    EXPECT_EQ(f.JVlabel.Caption, "1/2 tétel");
    ASSERT_EQ(f.BJlista.Items.Count(), 1);
    EXPECT_EQ(f.BJlista.Items[0].substr(0, 16), "  1      105'000");
    EXPECT_EQ(f.Ekivalasztva.Text, "(1) Minta Dolgozó, Raktáros");
    // The other relationship has nothing recorded.
    h::Select(f.JVlista, 1);
    EXPECT_EQ(f.JVlabel.Caption, "2/2 tétel");
    EXPECT_TRUE(f.BJlista.Items.Empty());
    f.Close();
  });
  EXPECT_TRUE(kit::AllAnswered());
}

namespace {

// The simplified-employment printouts open on the chosen payment, with the engagement's days as
// the relationship's dates; without the printouts connected the button stays off.
TEST_F(SzamfejtesAblak, SimplifiedPrintoutsOpenOnTheChosenPayment) {
  BJtype r;
  r.ssz = jv.ssz;
  r.jvssz = jv.jvssz;
  r.JVMssz = jvm.JVMssz;
  r.hanyadik = 1;
  r.efjell = 3;
  r.efkezd = "05";
  r.efvege = "07";
  r.kifizj = 30000;
  kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{r});
  int honap = 0;
  for (bool bekotve : {false, true}) {
    EgyszerusitettNyomtatasok = bekotve ? std::function<void(int)>([&](int ho) { honap = ho; }) : nullptr;
    kit::Drive<TBSZform>([&](TBSZform& f) {
      h::Select(f.CBHonap, 3);
      h::Click(f.JVbetoltGomb);
      h::Select(f.JVlista, 0);
      ASSERT_EQ(f.BJlista.Items.Count(), 1);
      EXPECT_FALSE(f.EgyszKilepoGomb.Enabled);
      h::Select(f.BJlista, 0);
      EXPECT_EQ(f.EgyszKilepoGomb.Enabled, bekotve);
      if (bekotve) h::Click(f.EgyszKilepoGomb);
      f.Close();
    });
  }
  EgyszerusitettNyomtatasok = nullptr;
  EXPECT_EQ(honap, 3);
  EXPECT_EQ(JOGVISZrek.belep, "2015.03.05");
  EXPECT_EQ(JOGVISZrek.kilep, "2015.03.07");
  EXPECT_EQ(BERJrek.kifizj, 30000);
  EXPECT_EQ(DOLGOZOKrek.ssz, jv.ssz);
}

}  // namespace

// A calculation whose working time changed after its recording (2 to 6 March unpaid leave in its
// calendar) is named before its payslip prints, and the clerk decides: "Nem" prints nothing,
// "Igen" prints the recorded figures.
TEST_F(SzamfejtesAblak, APayslipOfACalculationWhoseInputsMovedIsNamedAndAsked) {
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
  });
  ASSERT_EQ(Marciusi().size(), 1u);
  std::vector<HMIDtype> munkaido = kit::ReadRecords<HMIDtype>(HMIDutvonal(3));
  for (int nap = 2; nap <= 6; ++nap)
    munkaido.at(0).tipus[static_cast<size_t>(NapCellaIndex(munkaido[0], nap))] = naptipus::FizNelkSzabadsag;
  NapTipusSzamlalas(munkaido[0]);
  kit::WriteRecords(HMIDutvonal(3), munkaido);
  ASSERT_EQ(ElavultSzamfejtesek(3).size(), 1u);
  for (bool igen : {false, true}) {
    SCOPED_TRACE(igen ? "printed anyway" : "not printed");
    kit::WriteText(NyomtatFajlNev(), "");
    ui::headless::Reset();
    h::OnEveryShow<TNyomt>([](TNyomt& p) { p.Close(); });
    igen ? h::QueueYes() : h::QueueNo();
    kit::Drive<TBSZform>([](TBSZform& f) {
      h::Select(f.CBHonap, 3);
      h::Click(f.JVbetoltGomb);
      h::Select(f.JVlista, 0);
      h::Select(f.BJlista, 0);
      h::Click(f.NyomtatGomb);
      f.Close();
    });
    EXPECT_TRUE(h::WasShownContaining("a(z) 1/1 jogviszony (Minta Dolgozó) márciusi 1. számfejtése (megváltozott: "
                                      "a hónap munkaideje): a kifizetendő "));
    EXPECT_TRUE(h::WasShownContaining("Mégis kinyomtassam?"));
    EXPECT_EQ(Darab(kit::ReadText(NyomtatFajlNev()), "\f"), igen ? 1 : 0);
    EXPECT_TRUE(kit::AllAnswered());
  }
}

// What the run window prints is what the lists showed, compared with the shared files at the
// act: a post code picks the ticked lines by their own job entries after a colleague deleted an
// earlier entry, and the payslip of a calculation a colleague deleted is refused, named, rather
// than printed from the list's copy.
TEST_F(SzamfejtesAblak, PrintingActsOnWhatTheListsShowedAfterAColleaguesDeletion) {
  JVMtype masik = jvm;
  masik.ssz = 2;
  masik.mhirsz = "2000";
  jvm.mhirsz = "1051";
  kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{masik, jvm});
  UjSzamfejtes([](TNormSZform& f) {
    Szamfejt(f);
    Rogzit(f);
  });
  ASSERT_EQ(Marciusi().size(), 1u);
  h::OnShow<TIRSZbekForm>([&](TIRSZbekForm& d) {
    h::Fill(d.EIRSZ, "1051");
    h::Click(d.RendbenGomb);
  });
  kit::Drive<TBSZform>([&](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Click(f.MindetGomb);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), std::vector<JVMtype>{jvm});  // the colleague's deletion
    h::Click(f.KijeloltNyomtGomb);
    f.Close();
  });
  EXPECT_EQ(Darab(kit::ReadText(NyomtatFajlNev()), "\f"), 1);

  kit::WriteText(NyomtatFajlNev(), "");
  std::string sor;
  kit::Drive<TBSZform>([&](TBSZform& f) {
    h::Select(f.CBHonap, 3);
    h::Click(f.JVbetoltGomb);
    h::Select(f.JVlista, 0);
    h::Select(f.BJlista, 0);
    sor = Levag(f.BJlista.Items[0]);
    ASSERT_EQ(SzamfejtesTorlese(3, 0, Marciusi().at(0), false).eredmeny, TorlesEredmeny::Torolve);
    h::Click(f.NyomtatGomb);
    f.Close();
  });
  EXPECT_TRUE(h::WasShown("A(z) \"" + sor + "\" számfejtés időközben törlődött vagy megváltozott, ezért nem nyomtattam ki."));
  EXPECT_EQ(kit::ReadText(NyomtatFajlNev()), "");
  EXPECT_TRUE(kit::AllAnswered());
}
