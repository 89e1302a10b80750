// Two workstations on one working folder doing the same act at the same moment: a first save into
// a file that is not there yet, and a new record under a key that must stay unique. Each round
// releases both together; what the shared files hold afterwards is what both were told, neither
// more (a key stored twice) nor less (a record told saved and lost). A slow side only makes the
// round less of a race, never a failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/company/CegRegiszter.h"
#include "core/company/Kezelok.h"
#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "kit/Children.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/worktime/Munkaido.h"

namespace {

class KetMunkaallomas : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.03.10";
    BelepesAllapot = 1;
    KezeloNev = "Kovács Éva";
  }
};

// Runs `egyik` here and `masik` in a second process, both released at the same moment. The number
// of the two that told the clerk the record was saved.
int Egyszerre(const std::function<bool()>& egyik, const std::function<bool()>& masik) {
  int indit[2];
  if (::pipe(indit) != 0) return -1;
  kit::Children gyerekek;
  const pid_t pid = gyerekek.Start([&] {
    char c = 0;
    return ::read(indit[0], &c, 1) == 1 && masik();
  });
  const bool rendben = ::write(indit[1], "x", 1) == 1;
  const bool elso = rendben && egyik();
  const int kod = gyerekek.Wait(pid);
  ::close(indit[0]);
  ::close(indit[1]);
  EXPECT_TRUE(kod == 0 || kod == 1) << "the second workstation failed (" << kod << ")";
  return (elso ? 1 : 0) + (kod == 0 ? 1 : 0);
}

struct Sor {
  const char* nev;
  std::function<void()> alap;          // the shared files as each round starts
  std::function<bool(int32_t)> irja;   // workstation 1 or 2 saves; true when told saved
  std::function<int()> tarolt;         // the records of the round's key the shared files hold
  bool egyKulcs;                       // both save under one key: one of them must be refused
};

void Torles(const std::string& ut) { std::remove(ut.c_str()); }

TEST_F(KetMunkaallomas, FirstSavesIntoAMissingFileAndOneKeyAddedTwiceLoseNothingAndStoreNothingTwice) {
  const std::vector<Sor> sorok = {
      {"working time, month file missing", [] { Torles(HMIDutvonal(3)); },
       [](int32_t ws) {
         HMIDtype h;
         h.ssz = ws;
         h.jvssz = 1;
         MunkaidoMentes(3, h);
         return true;
       },
       [] { return static_cast<int>(kit::ReadRecords<HMIDtype>(HMIDutvonal(3)).size()); }, false},
      {"company register missing",
       [this] {
         Torles(W + "/SVX5_CEGEK.DTA");
         Torles(W + "/CSSZ.DTA");
       },
       [](int32_t ws) {
         const std::string n = "CEG" + std::to_string(ws);
         return CegHozzaadas({n, "", "", "", "12345678-2-07", n, 1}).empty();
       },
       [] { return static_cast<int>(MindenCeg().size()); }, false},
      // Two administrators each take an access away from operator 5 (companies 1 and 2).
      {"rights file missing", [this] { Torles(W + "/JLST.DTA"); },
       [](int32_t ws) {
         JogTarolas(5, ws, 0, false);
         return true;
       },
       [] {
         int n = 0;
         for (const JLSTtype& j : JogokBeolvasasa(5)) n += !j.engedelyezve;
         return n;
       },
       false},
      {"company folder added twice",
       [this] {
         Torles(W + "/SVX5_CEGEK.DTA");
         Torles(W + "/CSSZ.DTA");
       },
       [](int32_t ws) { return CegHozzaadas({"Ceg " + std::to_string(ws), "", "", "", "12345678-2-07", "KOZOS", 1}).empty(); },
       [] { return static_cast<int>(MindenCeg().size()); }, true},
      {"employee's tax id added twice", [] { Torles(EvFajl("DOLGOZOK.DTA")); },
       [](int32_t ws) {
         DOLGOZOKalapertek();
         DOLGOZOKtype d = DOLGOZOKrek;
         d.vez_nev1 = "Kiss";
         d.ker_nev1 = "Bea " + std::to_string(ws);
         d.adoazon = "8412345670";
         int64_t hely = -1;
         return DolgozoRogzites(d, hely) == DolgozoRogzitesEredmeny::Felveve;
       },
       [] {
         int n = 0;
         for (const DOLGOZOKtype& d : kit::ReadRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"))) n += d.adoazon == "8412345670";
         return n;
       },
       true},
      {"garnishment's decision number added twice", [] { Torles(CegFajl("TARTASIKOT.DTA")); },
       [](int32_t ws) {
         TKtype t;
         t.ssz = ws;
         t.hatsz = "VH.123/2015";
         int64_t hely = -1;
         return LetiltasRogzites(t, hely, nullptr) == LetiltasRogzitesEredmeny::Felveve;
       },
       [] { return static_cast<int>(kit::ReadRecords<TKtype>(CegFajl("TARTASIKOT.DTA")).size()); }, true},
  };
  constexpr int kKorok = 5;
  for (const Sor& s : sorok) {
    SCOPED_TRACE(s.nev);
    for (int kor = 0; kor < kKorok; ++kor) {
      s.alap();
      const int mentve = Egyszerre([&] { return s.irja(1); }, [&] { return s.irja(2); });
      EXPECT_EQ(s.tarolt(), mentve) << "round " << kor;
      EXPECT_EQ(mentve, s.egyKulcs ? 1 : 2) << "round " << kor;
    }
  }
}

}  // namespace
