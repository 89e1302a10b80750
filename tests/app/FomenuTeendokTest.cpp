/*
 * Runs the chores behind the main menu on real record files and checks what they leave on disk and
 * tell the operator. A test writes its records with Iras into the company made in SetUp, queues
 * the operator's answers, calls the chore, and then compares raw bytes, records read back with
 * Olvasas, or shown messages. Answers have to be queued before the call and in the order the chore
 * asks. The chores also work on global buffers and file variables such as JOGVISZrek and JOGCfile,
 * so tests set these first, and several check that they come back unchanged.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FomenuKezelok.h"
#include "app/FomenuTeendok.h"
#include "certificates/common/KilepoAdatok.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "kit/TestEnv.h"
#include "kit/Windows.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/sorts/TRendezForm.h"
#include "payroll/AdatFajlok.h"
#include "payroll/HaviRendezes.h"
#include "platform/Os.h"
#include "ui/Headless.h"
#include "ui/Messages.h"

namespace {

namespace os = platform::os;
using ui::headless::WasShown;

// Writes records of type R into `path`, each prepared by `kitolt`.
template <class R>
void Iras(const std::string& path, int db, const std::function<void(R&, int)>& kitolt) {
  RecordFile f(R::kSize);
  f.Assign(path);
  f.Rewrite();
  // With a count of 0 the loop body never runs, so an empty std::function may be passed for
  // `kitolt`; with one record or more, calling it would throw std::bad_function_call.
  for (int i = 0; i < db; ++i) {
    R r;
    kitolt(r, i);
    f.Write(r);
  }
  f.Close();
}

template <class R>
std::vector<R> Olvasas(const std::string& path) {
  RecordFile f(R::kSize);
  f.Assign(path);
  f.Open();
  // FileSize counts records, not bytes, so the vector gets one element per record and the loop
  // reads each exactly once, in file order.
  std::vector<R> v(static_cast<size_t>(f.FileSize()));
  for (auto& r : v) f.Read(r);
  f.Close();
  return v;
}

class FomenuTeendokTest : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
  // Stores both settings before the code is computed and queued. The date must agree with the
  // working date of the calling test, 2015.03.10.
  void HelyesKod() {
    TelepitesiBeallitasMentes("szervizkod_szorzo", "31");
    TelepitesiBeallitasMentes("szervizkod_eltolas", "7");
    ui::headless::QueueInput(std::to_string(NapiEngedelyKod(2015, 3, 10)));
  }
};

TEST_F(FomenuTeendokTest, SelfAssessmentChangesOnlyEmployerAssessedEmployees) {
  const std::string fajl = EvFajl("DOLGOZOK.DTA");
  const int modok[] = {0, 1, 2, 3, 0};
  // Modes 0, 1, 2, 3, 0: only the first and the last employee are to change, which is where the
  // count of 2 further down comes from.
  Iras<DOLGOZOKtype>(fajl, 5, [&](DOLGOZOKtype& d, int i) {
    d.ssz = i + 1;
    d.adozasmod = modok[i];
    d.raw[1143] = 0x5A;   // the last reserved byte must come back
  });
  // Taken before the first call, as it serves twice: the refused runs must leave these bytes, and
  // the accepted run may differ from them only in the tax mode.
  const auto elotte = kit::ReadBytes(fajl);

  // A "No" to the question, or anything but IGEN in the box, changes nothing.
  ui::headless::QueueNo();
  EXPECT_EQ(OnadozoraAllitas(), 0);
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Az összes munkáltatóira állított dolgozót módosíthatom önadózóra?"));
  ui::headless::QueueYes();
  // The word begins with "igen", so a check of the beginning alone would wrongly let it through.
  ui::headless::QueueInput("igenis");
  EXPECT_EQ(OnadozoraAllitas(), 0);
  ui::headless::QueueYes();
  ui::headless::QueueCancel();
  EXPECT_EQ(OnadozoraAllitas(), 0);
  EXPECT_EQ(kit::ReadBytes(fajl), elotte);

  ui::headless::QueueYes();
  // Lower case is accepted here and upper case in the last run, so the comparison ignores case.
  ui::headless::QueueInput("igen");
  EXPECT_EQ(OnadozoraAllitas(), 2);
  EXPECT_TRUE(WasShown("A munkáltatói megállapításra állított dolgozók önadózóra módosítva."));
  auto utana = Olvasas<DOLGOZOKtype>(fajl);
  std::vector<int> kapott;
  for (const auto& d : utana) {
    kapott.push_back(d.adozasmod);
    EXPECT_EQ(d.raw[1143], 0x5A);
  }
  EXPECT_EQ(kapott, (std::vector<int>{1, 1, 2, 3, 1}));
  // Only the tax mode moved.
  auto most = kit::ReadBytes(fajl);
  // The remainder is the offset inside a 1144-byte record, and 1092 to 1095 hold the tax mode. In
  // the second record, for instance, bytes 2236 to 2239 of the file are skipped.
  for (size_t i = 0; i < most.size(); ++i)
    if (i % 1144 < 1092 || i % 1144 >= 1096) {
      ASSERT_EQ(most[i], elotte[i]) << "bájt " << i;
    }

  // Consent alone changes nothing: after the first run no employee has mode 0 any more, so the
  // count is 0.
  ui::headless::QueueYes();
  ui::headless::QueueInput("IGEN");
  EXPECT_EQ(OnadozoraAllitas(), 0);
  EXPECT_TRUE(kit::AllAnswered());
}

// A close that fails (EIO from the share) at the end of the chore, and one that fails while an
// error is already on its way: the operator gets an I/O error naming the file, the program is
// not aborted. Run in a child process so that an abort shows as the failure it is.
TEST_F(FomenuTeendokTest, AFailingCloseInAChoreIsAnErrorNotAnAbort) {
  Iras<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), 2, [](DOLGOZOKtype& d, int i) { d.ssz = i + 1; });
  // The child ends with 0 only when both halves gave the expected error; an abort ends it in
  // another way and fails the test. The empty pattern accepts whatever is written to stderr.
  EXPECT_EXIT(
      {
        platform::os::FailNthCall(platform::os::Op::Close, 1, EIO);
        std::string fajl;
        try {
          // Only the first close fails here. Without an exception `fajl` stays empty and the
          // comparison at the end fails.
          MunkaltatoiAdozokOnadozora();
        } catch (const IoError& e) {
          fajl = e.Path();
        }
        platform::os::SetFaultHook([](platform::os::Op op, const std::string&) {
          // Every read and every close fails, so the close comes while the read error is already
          // being thrown. The code that arrives must be the read's, not the close's.
          return op == platform::os::Op::Read || op == platform::os::Op::Close ? EIO : 0;
        });
        int kod = 0;
        try {
          MunkaltatoiAdozokOnadozora();
        } catch (const IoError& e) {
          kod = e.Code();
        }
        std::_Exit(fajl == EvFajl("DOLGOZOK.DTA") && kod == iocode::ReadFault ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Adds writers for the two garnishment files. The starting number makes the records of one source
// differ from those of another, so a byte comparison shows which file was copied.
class TartasiUjratoltesTest : public FomenuTeendokTest {
 protected:
  void Kotelezettsegek(const std::string& path, int db, int kezd) {
    Iras<TKtype>(path, db, [&](TKtype& t, int i) { t.ssz = kezd + i; });
  }
  void Mozgasok(const std::string& path, int db) {
    Iras<TKMtype>(path, db, [&](TKMtype& t, int i) { t.ssz = 500 + i; });
  }
  std::string Elozo(const std::string& nev) { return CegUtvonal() + "/2014/" + nev; }
};

TEST_F(TartasiUjratoltesTest, RefillsFromTheFirstOlderFileThatHoldsRecords) {
  // The tests' older files are written straight into this folder, so it must exist before Elozo's
  // paths are used.
  os::MakeDir(CegUtvonal() + "/2014");
  Kotelezettsegek(CegFajl("TARTASIKOT.DTA"), 5, 1);
  Mozgasok(CegFajl("TARTKOTMOZG.DTA"), 2);
  Iras<TKtype>(EvFajl("TARTKOT.DTA"), 0, {});   // empty: the next source counts
  Kotelezettsegek(Elozo("TARTKOT.DTA"), 3, 100);
  Mozgasok(Elozo("TARTKM.DTA"), 4);
  TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));   // as the company opening leaves it

  TartasiKotelezettsegekUjratoltese();
  // The five records of the company's file give way to the three of 2014, numbered from 100, and
  // the two movements to the four of 2014.
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTASIKOT.DTA")), kit::ReadBytes(Elozo("TARTKOT.DTA")));
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTKOTMOZG.DTA")), kit::ReadBytes(Elozo("TARTKM.DTA")));
  EXPECT_TRUE(WasShown("Az újratöltés megtörtént."));
  // The file variables name the company's files again.
  EXPECT_EQ(TARTKOTfile.Path(), CegFajl("TARTASIKOT.DTA"));
}

TEST_F(TartasiUjratoltesTest, AFailedCopyLeavesTheFileAndIsNotReportedAsDone) {
  Kotelezettsegek(CegFajl("TARTASIKOT.DTA"), 5, 1);
  Kotelezettsegek(EvFajl("TARTKOT.DTA"), 3, 100);
  const auto kot = kit::ReadBytes(CegFajl("TARTASIKOT.DTA"));
  // Set only after the fixture files are written, since Iras writes too and would use up the
  // single failure.
  os::FailNthCall(os::Op::Write, 1, EIO);
  TartasiKotelezettsegekUjratoltese();
  // Removes the fault hook before the files are read back for the comparison.
  os::SetFaultHook({});
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTASIKOT.DTA")), kot);
  EXPECT_FALSE(ui::headless::WasShownContaining("Az újratöltés megtörtént."));
  EXPECT_TRUE(ui::headless::WasShownContaining("Nem sikerült újratölteni: TARTKOT.DTA"));
}

TEST_F(TartasiUjratoltesTest, WithoutOlderFilesNothingIsEmptied) {
  Kotelezettsegek(CegFajl("TARTASIKOT.DTA"), 5, 1);
  Mozgasok(CegFajl("TARTKOTMOZG.DTA"), 2);
  const auto kot = kit::ReadBytes(CegFajl("TARTASIKOT.DTA"));
  const auto mozg = kit::ReadBytes(CegFajl("TARTKOTMOZG.DTA"));

  TartasiKotelezettsegekUjratoltese();
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTASIKOT.DTA")), kot);
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTKOTMOZG.DTA")), mozg);
  EXPECT_FALSE(WasShown("Az újratöltés megtörtént."));
  EXPECT_TRUE(ui::headless::WasShownContaining("nincs mit újratölteni"));

  // Only the garnishments have a source: the movements stay, and the message says so.
  Kotelezettsegek(EvFajl("TARTKOT.DTA"), 2, 50);
  // Forgets the messages of the first run, so that the checks below speak only of the second.
  ui::headless::Reset();
  TartasiKotelezettsegekUjratoltese();
  EXPECT_EQ(Olvasas<TKtype>(CegFajl("TARTASIKOT.DTA")).size(), 2u);
  EXPECT_EQ(kit::ReadBytes(CegFajl("TARTKOTMOZG.DTA")), mozg);
  EXPECT_TRUE(ui::headless::WasShownContaining("TARTKM.DTA"));
}

TEST_F(FomenuTeendokTest, MonthlyDataSortOrdersEveryMonthFile) {
  // Puts the four sort keys into the first 16 bytes of the record. Both file types begin with
  // them, so one generic lambda fills either.
  auto kulcsok = [](auto& r, int i) {
    const int32_t sorrend[][4] = {{12, 2, 1, 1}, {3, 1, 1, 2}, {12, 1, 1, 1}, {3, 1, 1, 1}};
    for (int k = 0; k < 4; ++k) rec::PutI32(r.raw.data() + 4 * k, sorrend[i][k]);
    // Loads the named fields from the raw bytes, so that ssz and the others agree with the keys
    // just written.
    r.FromBytes(r.raw.data());
  };
  Iras<BJtype>(EvFajl("BERJ03.DTA"), 4, kulcsok);
  Iras<HMIDtype>(EvFajl("HMID11.DTA"), 4, kulcsok);

  // A "No" leaves the file unsorted: employee 12 is still first, although 3 would come first after
  // a sort.
  ui::headless::QueueNo();
  AdatokRendezese();
  EXPECT_EQ(Olvasas<BJtype>(EvFajl("BERJ03.DTA"))[0].ssz, 12);

  JOGCfile.Assign(EvFajl("JOGC2015.DTA"));   // the company's wage-item list, as opening leaves it
  ui::headless::QueueYes();
  AdatokRendezese();
  EXPECT_EQ(ui::headless::ShownWindows(), std::vector<std::string>{"Rendezés"});
  EXPECT_TRUE(WasShown("A rendezés megtörtént!"));
  for (const char* fajl : {"BERJ03.DTA", "HMID11.DTA"}) {
    SCOPED_TRACE(fajl);
    auto b = kit::ReadBytes(EvFajl(fajl));
    // Four records were written, so a quarter of the length is the record size, whichever of the
    // two types the file holds.
    const size_t meret = b.size() / 4;
    std::vector<std::vector<int32_t>> kapott;
    for (size_t i = 0; i < 4; ++i) {
      std::vector<int32_t> k;
      for (int j = 0; j < 4; ++j) k.push_back(rec::GetI32(b.data() + i * meret + 4 * j));
      kapott.push_back(k);
    }
    // Earlier keys decide first: both records of employee 3 come before those of 12, and {3, 1, 1,
    // 1} precedes {3, 1, 1, 2} by the fourth key alone.
    EXPECT_EQ(kapott, (std::vector<std::vector<int32_t>>{{3, 1, 1, 1}, {3, 1, 1, 2}, {12, 1, 1, 1}, {12, 2, 1, 1}}));
  }
  // Only BERJ03 and HMID11 were written above, yet all 36 monthly files have to exist after the
  // sort.
  for (const char* elotag : {"BERD", "BERJ", "HMID"})
    for (int ho = 1; ho <= 12; ++ho) EXPECT_TRUE(kit::Exists(EvFajl(elotag + HoSzoveg(ho) + ".DTA")));
  EXPECT_FALSE(ui::Ablak<TRendezForm>().Showing());
  EXPECT_EQ(JOGCfile.Path(), EvFajl("JOGC2015.DTA"));
}

TEST_F(FomenuTeendokTest, MonthlyFilesAreCreatedAndCopiedLocallyBeforeTheirWindows) {
  JOGCfile.Assign(EvFajl("JOGC2015.DTA"));
  Iras<JRtype>(EvFajl("BERD05.DTA"), 2, [](JRtype&, int) {});   // an existing month keeps its records
  for (const char* elotag : {"HMID", "BERD"}) {
    SCOPED_TRACE(elotag);
    HaviFajlokElokeszitese(elotag);
    for (int ho = 1; ho <= 12; ++ho) {
      const std::string fajl = EvFajl(elotag + HoSzoveg(ho) + ".DTA");
      EXPECT_TRUE(kit::Exists(fajl)) << fajl;
      // The local copy must match the shared file for each month, both for the files just created
      // and for BERD05 with its old records.
      EXPECT_EQ(kit::ReadBytes(HelyiMasolat(fajl)), kit::ReadBytes(fajl)) << fajl;
    }
  }
  // Two records of 400 bytes: preparing the months must not empty a file that is already there.
  EXPECT_EQ(kit::FileLength(EvFajl("BERD05.DTA")), 2 * 400);
  EXPECT_EQ(JOGCfile.Path(), EvFajl("JOGC2015.DTA"));
}

TEST_F(FomenuTeendokTest, OperatorsWindowKeepsTheOperatorBufferAndLogsTheEntry) {
  ULSTrek.kezeloSzam = 3;
  // The callback acts as the window and overwrites the global buffer with 9; the frame has to
  // bring back the 3.
  KezelokAblakKeret([] { ULSTrek.kezeloSzam = 9; });
  EXPECT_EQ(ULSTrek.kezeloSzam, 3);
  HNnyitas();
  // Records count from 0, so the last entry, the one just logged, is at FileSize minus 1.
  HNfile.Seek(HNfile.FileSize() - 1);
  HNfile.Read(HNrek);
  HNfile.Close();
  EXPECT_EQ(HNrek.szoveg.rfind("Belépés a kezelők táblájába ", 0), 0u);
}

TEST_F(FomenuTeendokTest, IncomeCertificateTreatsSameIdentifierRelationshipsAsOne) {
  const std::string jv = EvFajl("JOGVISZ.DTA");
  // Employee 1 has identifier A with suffixes 1, 2 and 4, and B once; employee 2 also has A. This
  // separates a match on the identifier before the dash from a match on the employee.
  struct Sor {
    int ssz, jvssz;
    const char* azon;
    int jelleg;
  } sorok[] = {{1, 1, "AAAAAAAAAAAA-1", 1}, {1, 2, "AAAAAAAAAAAA-2", 1}, {1, 3, "BBBBBBBBBBBB-1", 1},
               {2, 4, "AAAAAAAAAAAA-3", 1}, {1, 5, "AAAAAAAAAAAA-4", 47}};
  Iras<JVtype>(jv, 5, [&](JVtype& r, int i) {
    r.ssz = sorok[i].ssz;
    r.jvssz = sorok[i].jvssz;
    r.azon = sorok[i].azon;
    r.jelleg = sorok[i].jelleg;
  });
  auto jvsszek = [&] {
    std::vector<int> v;
    for (const auto& r : Olvasas<JVtype>(EgybeJVutvonal())) v.push_back(r.jvssz);
    return v;
  };
  JOGVISZrek = Olvasas<JVtype>(jv)[1];
  EgybeJVosszeallitas();
  // The chosen relationship 2 comes first, then 1 and 5 with the same employee and identifier. 3
  // has another identifier and 4 another employee. 5 is taken in here although choosing it gives a
  // list of its own.
  EXPECT_EQ(jvsszek(), (std::vector<int>{2, 1, 5}));
  EXPECT_EQ(JOGVISZrek.jvssz, 2);
  JOGVISZrek = Olvasas<JVtype>(jv)[4];   // kind 47: alone
  EgybeJVosszeallitas();
  EXPECT_EQ(jvsszek(), (std::vector<int>{5}));
}

// Rebuilding the company's wage-item list from the central one replaces what the company set:
// Enter on the question keeps it.
TEST_F(FomenuTeendokTest, RebuildingTheCompanysWageItemListWaitsForIgen) {
  ui::headless::QueueNo();
  // Runs the handler straight from the table, so no main window or login is needed.
  FomenuKezelotabla().at("Cgeslistajratlts1Click").fut();
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("Biztosan törölhetem a céges listát és átvehetem az alapbeállítást?"));
  EXPECT_TRUE(kit::AllAnswered());
}

TEST_F(FomenuTeendokTest, YearImportOverExistingEmployeesNeedsConsent) {
  EXPECT_TRUE(EvImportEngedely());   // no employees yet: nothing to lose
  Iras<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"), 1, [](DOLGOZOKtype& d, int) { d.ssz = 1; });
  // In January a Yes/No question guards the import. With the working date in March a code is asked
  // for instead: "123" is refused, the one from HelyesKod accepted.
  MunkaDatum = "2015.01.20";
  ui::headless::QueueNo();
  EXPECT_FALSE(EvImportEngedely());
  EXPECT_TRUE(kit::AskedWithNemUnderEnter("törli a teljes 2015-es évet"));
  MunkaDatum = "2015.03.10";
  ui::headless::QueueInput("123");
  EXPECT_FALSE(EvImportEngedely());
  HelyesKod();
  EXPECT_TRUE(EvImportEngedely());
}

}  // namespace
