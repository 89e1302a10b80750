#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "kit/PrintText.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/check/HaviEllenorzes.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Messages.h"

namespace {

JRtype Sor(int32_t ssz, const std::string& kod, double ertek) {
  JRtype t;
  t.ssz = ssz;
  t.jvssz = t.JVMssz = t.hanyadik = 1;
  t.kod = Kod8(kod);
  t.sz_ert = ertek;
  return t;
}

// March of a company where one workstation keeps recording calculations for employee 2 while
// another reads the month: employee 1's calculation names a job entry that does not exist and has
// no working time, the two findings of the monthly check; employee 2's calculations are not
// checked but for their job entry, which is there, and add none.
class EgyidejuMunka : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
    AdatEv = "2015";
    MunkaDatum = "2015.04.10";
    EvesParameterek2015();
    NYCONFalapertek();
    CONFIGrek = CONFIGtype{};
    PELTArek.adosz = "12345678-2-13";
    kit::PreviewClosesAtOnce();

    std::vector<DOLGOZOKtype> dolgozok(2);
    std::vector<JVtype> jogviszonyok(2);
    std::vector<JVMtype> munkak(2);
    for (int32_t i = 0; i < 2; ++i) {
      dolgozok[i].ssz = jogviszonyok[i].ssz = munkak[i].ssz = i + 1;
      dolgozok[i].vez_nev1 = i == 0 ? "Kovács" : "Szabó";
      dolgozok[i].ker_nev1 = "Anna";
      dolgozok[i].allamp = "HU";
      jogviszonyok[i].jvssz = munkak[i].jvssz = munkak[i].JVMssz = 1;
      jogviszonyok[i].azon = "1-00-150301-000";
      jogviszonyok[i].belep = munkak[i].JVMkezd = "2015.03.01";
      munkak[i].JVMvege = "    .  .  ";
      munkak[i].napiora = 8;
    }
    kit::WriteRecords(EvFajl("DOLGOZOK.DTA"), dolgozok);
    kit::WriteRecords(EvFajl("JOGVISZ.DTA"), jogviszonyok);
    kit::WriteRecords(EvFajl("JOGVMUNK.DTA"), munkak);
    BJtype bj;
    BJalapertek(bj);
    bj.ssz = bj.jvssz = bj.hanyadik = 1;
    bj.JVMssz = 2;
    kit::WriteRecords(BERJutvonal(3), std::vector<BJtype>{bj});
    kit::WriteRecords(BERDutvonal(3), std::vector<JRtype>{Sor(1, "1101", 0)});
    kit::WriteRecords(HMIDutvonal(3), std::vector<HMIDtype>{});
    kit::WriteRecords(WFajl("JOGC2015.DTA"), std::vector<JRtype>{Sor(0, "1101", 0)});
  }

  static HibaEllEredmeny Ellenorzes() {
    HibaEllOpciok o;
    o.honap = 3;
    o.tetelek = {{0, true, 1, 1}};
    return HaviAdatEllenorzes(o);
  }

  static void Rogzites() {
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    k.kerdes = &kerdes;
    k.honap = 3;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = 2;
    k.eredmeny.jvssz = k.eredmeny.JVMssz = 1;
    SzamfejtesRogzitese(k, {Sor(2, "1101", 150000)});
  }
};

}  // namespace

// Every local copy a report reads, and the monthly check, taken again and again while the other
// workstation records without a pause: each copy holds whole calculations and is never left
// empty, no false error is shown, and the check finds what it finds with nobody recording.
TEST_F(EgyidejuMunka, CopiesAndTheMonthlyCheckHoldWholeCalculationsWhileAnotherRecords) {
  const int egyedul = Ellenorzes().hibak;
  ASSERT_EQ(egyedul, 2) << kit::PrintFileText(NyomtatFajlNev());

  int indult[2], leall[2];
  ASSERT_EQ(::pipe(indult), 0);
  ASSERT_EQ(::pipe(leall), 0);
  ASSERT_EQ(::fcntl(leall[0], F_SETFL, O_NONBLOCK), 0);
  const std::string szamlalo = root + "/rogzitesek.txt";
  const pid_t rogzito = ::fork();
  if (rogzito == 0) {
    int n = 0;
    bool ok = true;
    try {
      // Bounded however the test goes: it stops when told, or after a while on its own.
      const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      char c = 0;
      for (; ::read(leall[0], &c, 1) != 1 && std::chrono::steady_clock::now() < hatar; ++n) {
        Rogzites();
        if (n == 0) ok = ::write(indult[1], "x", 1) == 1;
      }
    } catch (...) {
      ok = false;
    }
    kit::WriteText(szamlalo, std::to_string(n));
    std::_Exit(ok ? 0 : 1);
  }
  // The recorder is told to stop and waited for however the test ends.
  int allapot = -1;
  struct Leallitas {
    int jel;
    pid_t pid;
    int& allapot;
    ~Leallitas() {
      if (::write(jel, "x", 1) != 1) ::kill(pid, SIGKILL);
      ::waitpid(pid, &allapot, 0);
    }
  };
  std::optional<Leallitas> leallitas(std::in_place, leall[1], rogzito, allapot);
  char c = 0;
  ASSERT_EQ(::read(indult[0], &c, 1), 1);

  struct Fajl {
    std::string ut;
    int meret;
  } const fajlok[] = {{BERJutvonal(3), BJtype::kSize}, {BERDutvonal(3), JRtype::kSize}, {HMIDutvonal(3), HMIDtype::kSize}};
  int hibasMasolat = 0, uresMasolat = 0, masTalalat = 0;
  for (int i = 0; i < 100; ++i) {
    for (const Fajl& f : fajlok) {
      const bool masolt = FrissHelyiMasolat(f.ut) == HelyiMasolat(f.ut);
      const long long hossz = kit::FileLength(HelyiMasolat(f.ut));
      hibasMasolat += !masolt || hossz % f.meret != 0;
      uresMasolat += f.ut != HMIDutvonal(3) && hossz == 0;
    }
    masTalalat += Ellenorzes().hibak != egyedul;
  }
  leallitas.reset();
  for (int fd : {indult[0], indult[1], leall[0], leall[1]}) ::close(fd);

  EXPECT_TRUE(WIFEXITED(allapot) && WEXITSTATUS(allapot) == 0);
  EXPECT_EQ(hibasMasolat, 0);
  EXPECT_EQ(uresMasolat, 0);
  EXPECT_EQ(masTalalat, 0);
  EXPECT_TRUE(ui::headless::Messages().empty()) << ui::headless::Messages()[0];
  // Every calculation the other workstation recorded is in the month once, beside employee 1's.
  const int rogzitve = std::stoi(kit::ReadText(szamlalo));
  EXPECT_GT(rogzitve, 1);
  EXPECT_EQ(kit::ReadRecords<BJtype>(BERJutvonal(3)).size(), static_cast<size_t>(rogzitve) + 1);
  RecordProperty("recorded_meanwhile", rogzitve);
}
