#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/files/SajatPeldanyFajl.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/runtime/RunState.h"
#include "kit/Naplo.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/datasheets/NyitoAdatok.h"
#include "masterdata/datasheets/TAdatbeForm.h"
#include "masterdata/datasheets/TAdatbeLapForm.h"
#include "ui/Headless.h"

namespace h = ui::headless;

namespace {

class NyitoAdatokTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    JOGVISZrek = JVtype{};
    JOGVISZrek.ssz = 7;
    JOGVISZrek.jvssz = 2;
  }
  std::string Dta() { return EvFajl("ADATLAP2015.DTA"); }
  void Definicio(int n, int tiltott = -1) {
    std::vector<TABLADEFtype> v;
    for (int k = 1; k <= n; ++k) {
      TABLADEFtype d;
      d.kod = BalraIgazitKod(k);
      d.nev = "Sor " + std::to_string(k);
      d.enged.fill(true);
      if (tiltott >= 0) d.enged[static_cast<size_t>(tiltott)] = false;
      v.push_back(d);
    }
    kit::WriteRecords(W + "/ADATLAP2015.DEF", v);
  }
  static std::string BalraIgazitKod(int k) {
    std::string s = std::to_string(k);
    return s + std::string(8 - s.size(), ' ');
  }
  void Ablak(std::function<void(TAdatbeForm&)> script) {
    auto& f = ui::Ablak<TAdatbeForm>();
    f.fnev = "ADATLAP2015";
    kit::Drive<TAdatbeForm>(std::move(script));
  }
};

ADATLAPtype Sor(int32_t ssz, int32_t jvssz, const std::string& kod, double a) {
  ADATLAPtype r;
  r.ssz = ssz;
  r.jvssz = jvssz;
  r.kod = kod;
  r.nev = "x";
  r.ertek[0] = a;
  return r;
}

TEST_F(NyitoAdatokTest, WithoutRowsTheDefinitionGivesEmptyRowsAndLeavingWritesNothing) {
  Definicio(30, 2);
  Ablak([](TAdatbeForm& f) {
    EXPECT_EQ(f.Lista.Items.Count(), 30);
    EXPECT_EQ(f.TetelLabel.Caption, "0/30 tétel");
    // Column "C" is disabled: blank in the list.
    EXPECT_EQ(f.Lista.Items[0], "1        Sor 1                                   0          0" + std::string(11, ' ') +
                                    "          0          0          0      [0]");
    h::QueueYes();
    f.Fire([&f] { f.BezarasGombClick(); });
  });
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("MDATMUNK.DTA")));
  EXPECT_LE(kit::FileLength(Dta()), 0);
}

// The rows come from the definitions shipped into the working folder. Missing or empty, they stop
// the sheet naming the file before it shows: stored, an empty sheet would remove the relationship's
// opening data. No empty definition file is made in their place.
TEST_F(NyitoAdatokTest, MissingOrEmptyDefinitionsStopTheSheetNamingTheFile) {
  const std::string def = W + "/ADATLAP2015.DEF";
  kit::WriteRecords<ADATLAPtype>(Dta(), {Sor(7, 2, "1       ", 5)});
  const auto elotte = kit::ReadBytes(Dta());
  for (const bool van : {false, true}) {
    SCOPED_TRACE(van ? "empty" : "missing");
    h::Reset();
    if (van) kit::WriteBytes(def, {});
    auto& f = ui::Ablak<TAdatbeForm>();
    f.fnev = "ADATLAP2015";
    const int kerdesek = h::UnansweredCount();
    ui::Dispatch([&f] { f.ShowModal(); });
    EXPECT_FALSE(f.Showing());
    EXPECT_EQ(h::UnansweredCount(), kerdesek);  // closed before it could be driven
    EXPECT_TRUE(h::WasShownContaining("A(z) \"" + def + "\" fájl hiányzik vagy üres"));
    EXPECT_EQ(kit::Exists(def), van);
    EXPECT_EQ(kit::ReadBytes(Dta()), elotte);
  }
}

TEST_F(NyitoAdatokTest, ATypedValueKeepsItsDecimalsAndStoringKeepsTheOtherRelationships) {
  Definicio(2, 2);
  kit::WriteRecords<ADATLAPtype>(Dta(), {Sor(7, 2, "1       ", 5), Sor(3, 1, "1       ", 11), Sor(7, 2, "2       ", 6),
                            Sor(7, 1, "1       ", 12)});
  Ablak([](TAdatbeForm& f) {
    ASSERT_EQ(f.Lista.Items.Count(), 2);
    h::OnShow<TAdatbeLapForm>([](TAdatbeLapForm& l) {
      EXPECT_FALSE(l.Edit[2]->Enabled);
      l.Edit[0]->Text = "1234,4";
      l.Fire([&l] { l.RogzitesGombClick(); });
    });
    f.Lista.ItemIndex = 1;
    f.Fire([&f] { f.ListaDblClick(); });
    EXPECT_NE(f.Lista.Items[1].find("     1'234 "), std::string::npos) << f.Lista.Items[1];
    // Opened again, the row shows the stored value in full, and storing it keeps it.
    h::OnShow<TAdatbeLapForm>([](TAdatbeLapForm& l) {
      EXPECT_EQ(l.Edit[0]->Text, "1234,4");
      l.Fire([&l] { l.RogzitesGombClick(); });
    });
    f.Fire([&f] { f.ListaDblClick(); });
    f.Fire([&f] { f.RogzitesGombClick(); });
  });
  std::vector<std::tuple<int32_t, int32_t, std::string, double>> v;
  for (const auto& r : kit::ReadRecords<ADATLAPtype>(Dta())) v.emplace_back(r.ssz, r.jvssz, r.kod, r.ertek[0]);
  EXPECT_EQ(v, (std::vector<std::tuple<int32_t, int32_t, std::string, double>>{
                   {3, 1, "1       ", 11}, {7, 1, "1       ", 12}, {7, 2, "1       ", 5}, {7, 2, "2       ", 1234.4}}));
  EXPECT_FALSE(kit::Exists(SajatPeldanyFajlNev("MDATMUNK.DTA")));
  const auto sorok = kit::NaploSorok();
  EXPECT_TRUE(std::any_of(sorok.begin(), sorok.end(),
                          [](const std::string& s) { return s.find("Nyitó adatok rögzítése: (7/2)") != std::string::npos; }))
      << "the write is logged";
}

// The sheet is filled from the local copy of the stored rows. Every read failing in turn, once or
// from then on, with or without an earlier copy to compare: the sheet shows the stored values and
// "Rögzít, kilép" stores them again, or it stops naming the file before it is shown, and the
// stored rows stay as they were. A copy that failed is never shown as a sheet of zeros.
TEST_F(NyitoAdatokTest, AFailedReadOfTheStoredRowsNeverStoresZeros) {
  Definicio(2);
  kit::WriteRecords<ADATLAPtype>(Dta(), {Sor(7, 2, "1       ", 12246000), Sor(3, 1, "1       ", 11),
                                         Sor(7, 2, "2       ", 6)});
  const auto elotte = kit::ReadBytes(Dta());
  auto ertekek = [this] {
    double osszeg = 0;
    for (const auto& r : kit::ReadRecords<ADATLAPtype>(Dta()))
      if (r.ssz == 7 && r.jvssz == 2) osszeg += r.ertek[0];
    return osszeg;
  };
  int megallt = 0, tarolt = 0;
  for (const bool korabbiMasolat : {false, true}) {
    for (const bool tartos : {false, true}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(std::string(korabbiMasolat ? "with" : "without") + " an earlier copy, " +
                     (tartos ? "every read failing from read " : "failed read ") + std::to_string(n));
        h::Reset();
        kit::WriteBytes(Dta(), elotte);
        std::filesystem::remove(platform::Cp1250ToUtf8(HelyiEvUtvonal() + "/ADATLAP2015.DTA"));
        if (korabbiMasolat) kit::WriteBytes(HelyiEvUtvonal() + "/ADATLAP2015.DTA", elotte);
        int olvasas = 0;
        bool mutatta = false;
        h::OnShow<TAdatbeForm>([&](TAdatbeForm& f) {
          mutatta = true;
          platform::os::ClearFaults();
          EXPECT_NE(f.Lista.Items[0].find("12'246'000"), std::string::npos) << f.Lista.Items[0];
          f.Fire([&f] { f.RogzitesGombClick(); });
        });
        platform::os::SetFaultHook([&](platform::os::Op op, const std::string&) {
          if (op != platform::os::Op::Read) return 0;
          ++olvasas;
          return olvasas == n || (tartos && olvasas > n) ? EIO : 0;
        });
        auto& f = ui::Ablak<TAdatbeForm>();
        f.fnev = "ADATLAP2015";
        ui::Dispatch([&f] { f.ShowModal(); });
        platform::os::ClearFaults();
        EXPECT_EQ(ertekek(), 12246006);
        if (mutatta) {
          ++tarolt;
        } else {
          ++megallt;
          EXPECT_EQ(kit::ReadBytes(Dta()), elotte);
          EXPECT_FALSE(h::Messages().empty());
          // The file whose read failed is named.
          if (!h::Messages().empty()) {
            EXPECT_NE(h::Messages()[0].find("\"" + root), std::string::npos) << h::Messages()[0];
          }
        }
        if (olvasas < n) break;
      }
    }
  }
  EXPECT_GT(megallt, 0);
  EXPECT_GT(tarolt, 0);
}

}  // namespace

namespace {

// A colleague stores A1 = 111 while the sheet is open here and A2 is typed here: storing asks,
// "Nem" writes nothing and keeps the sheet open, "Igen" keeps both values; the 111 never comes
// back as the 0 the sheet read.
TEST_F(NyitoAdatokTest, AColleaguesStoredRowStaysBesideTheOneTypedHere) {
  Definicio(2);
  kit::WriteRecords<ADATLAPtype>(Dta(), {Sor(3, 1, "1       ", 9), Sor(7, 2, "1       ", 0), Sor(7, 2, "2       ", 0)});
  Ablak([&](TAdatbeForm& f) {
    kit::WriteRecords<ADATLAPtype>(Dta(), {Sor(3, 1, "1       ", 9), Sor(7, 2, "1       ", 111), Sor(7, 2, "2       ", 0)});
    h::OnShow<TAdatbeLapForm>([](TAdatbeLapForm& l) {
      l.Edit[0]->Text = "222";
      l.Fire([&l] { l.RogzitesGombClick(); });
    });
    f.Lista.ItemIndex = 1;
    f.Fire([&f] { f.ListaDblClick(); });
    const auto elotte = kit::ReadBytes(Dta());
    h::QueueNo();
    f.Fire([&f] { f.RogzitesGombClick(); });
    EXPECT_TRUE(h::WasShown(ValtozottKerdes("A jogviszony nyitó adatai")));
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(kit::ReadBytes(Dta()), elotte);
    h::QueueYes();
    f.Fire([&f] { f.RogzitesGombClick(); });
  });
  std::vector<std::tuple<int32_t, int32_t, std::string, double>> v;
  for (const auto& r : kit::ReadRecords<ADATLAPtype>(Dta())) v.emplace_back(r.ssz, r.jvssz, r.kod, r.ertek[0]);
  EXPECT_EQ(v, (std::vector<std::tuple<int32_t, int32_t, std::string, double>>{
                   {3, 1, "1       ", 9}, {7, 2, "1       ", 111}, {7, 2, "2       ", 222}}));
  EXPECT_TRUE(kit::AllAnswered());
}

}  // namespace
