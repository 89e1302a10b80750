#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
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
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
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

  static BJtype Rogzites() {
    SzamfejtesKornyezet k;
    SzkriptesKerdes kerdes;
    k.kerdes = &kerdes;
    k.honap = 3;
    BJalapertek(k.eredmeny);
    k.eredmeny.ssz = 2;
    k.eredmeny.jvssz = k.eredmeny.JVMssz = 1;
    SzamfejtesRogzitese(k, {Sor(2, "1101", 150000)});
    return k.eredmeny;
  }

  // Employee 2's calculation of 150,000 for the whole of March, made from the month as it stands.
  static void Szamfejtes() {
    ValasztottJogviszony v;
    v.dolgozo.ssz = v.jogviszony.ssz = v.munka.ssz = 2;
    v.jogviszony.jvssz = v.munka.jvssz = v.munka.JVMssz = 1;
    v.munka.napiora = 8;
    SzamfejtesKornyezet k = UjSzamfejtes(v, 3);
    SzkriptesKerdes kerdes;
    k.kerdes = &kerdes;
    k.munkaido.munkanap = 22;
    NapokRacsba(k.munkaido, 2015, 3, naptipus::Ledolgozott);
    NapTipusSzamlalas(k.munkaido);
    k.vanMunkaido = true;
    JRtype t = Sor(2, "1101", 0);
    t.erteke = 150000;
    t.noveli = true;
    t.TBalap = t.NYJalap = t.EGBalap = t.SZJAalp = 100;
    k.tetelek = {t};
    k.jelolt = {true};
    SzamfejtesFuttatas(k);
  }
};

// The other workstation: a child process that does `kor` round after round until it is told to
// stop (or, whatever the test does, after a minute on its own), marking each round on a pipe. It
// is told to stop and waited for however the test ends.
class MasikMunkaallomas {
 public:
  MasikMunkaallomas(const std::string& szamlalo, const std::function<bool()>& kor) {
    if (::pipe(jelek_) != 0 || ::pipe(leall_) != 0 || ::fcntl(leall_[0], F_SETFL, O_NONBLOCK) != 0 ||
        ::fcntl(jelek_[0], F_SETFL, O_NONBLOCK) != 0)
      return;
    pid_ = ::fork();
    if (pid_ != 0) return;
    int n = 0;
    bool ok = true;
    try {
      // Another workstation has a program folder of its own, with its own work files and local
      // copies: its deletions never remove this one's calculation work files.
      const std::string sajat = ProgramKonyvtar + "-masik";
      std::filesystem::copy(ProgramKonyvtar, sajat, std::filesystem::copy_options::recursive);
      ProgramKonyvtar = sajat;
      const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      char c = 0;
      for (; ::read(leall_[0], &c, 1) != 1 && std::chrono::steady_clock::now() < hatar; ++n)
        ok = kor() && ::write(jelek_[1], "x", 1) == 1 && ok;
    } catch (...) {
      ok = false;
    }
    kit::WriteText(szamlalo, std::to_string(n));
    std::_Exit(ok ? 0 : 1);
  }
  ~MasikMunkaallomas() {
    Leallitas();
    for (int fd : {jelek_[0], jelek_[1], leall_[0], leall_[1]})
      if (fd >= 0) ::close(fd);
  }
  bool Indult() const { return pid_ > 0; }
  // The rounds done so far, without waiting.
  int Korok() {
    char b[64];
    for (ssize_t n; (n = ::read(jelek_[0], b, sizeof b)) > 0;) korok_ += static_cast<int>(n);
    return korok_;
  }
  // Stops the child and waits for it: true when every round of it went well.
  bool Leallitas() {
    if (pid_ > 0) {
      if (::write(leall_[1], "x", 1) != 1) ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &allapot_, 0);
      pid_ = -1;
    }
    return WIFEXITED(allapot_) && WEXITSTATUS(allapot_) == 0;
  }

 private:
  int jelek_[2] = {-1, -1}, leall_[2] = {-1, -1};
  pid_t pid_ = -1;
  int allapot_ = -1;
  int korok_ = 0;
};

}  // namespace

// Every local copy a report reads, and the monthly check, taken again and again while the other
// workstation records without a pause: each copy holds whole calculations and is never left
// empty, no false error is shown, and the check finds what it finds with nobody recording.
TEST_F(EgyidejuMunka, CopiesAndTheMonthlyCheckHoldWholeCalculationsWhileAnotherRecords) {
  const int egyedul = Ellenorzes().hibak;
  ASSERT_EQ(egyedul, 2) << kit::PrintFileText(NyomtatFajlNev());

  const std::string szamlalo = root + "/rogzitesek.txt";
  MasikMunkaallomas rogzito(szamlalo, [] {
    Rogzites();
    return true;
  });
  ASSERT_TRUE(rogzito.Indult());
  const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (rogzito.Korok() == 0 && std::chrono::steady_clock::now() < hatar) ::usleep(1000);
  ASSERT_GT(rogzito.Korok(), 0);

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
  EXPECT_TRUE(rogzito.Leallitas());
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

// One workstation records and deletes employee 2's calculations without a pause while another
// calculates him again and again: each calculation reads the month as of one moment, never past
// the end of a file a deletion has just made shorter, and no race is told as a disk fault.
TEST_F(EgyidejuMunka, ACalculationWhileAnotherRecordsAndDeletesIsNeverAReadError) {
  // A month of some size, so that reading it takes more than one read of the disk.
  std::vector<BJtype> eredmenyek = kit::ReadRecords<BJtype>(BERJutvonal(3));
  for (int32_t i = 1; i <= 2000; ++i) {
    BJtype r = eredmenyek.front();
    r.ssz = 1000 + i;
    eredmenyek.push_back(r);
  }
  kit::WriteRecords(BERJutvonal(3), eredmenyek);
  const std::string szamlalo = root + "/korok.txt";
  MasikMunkaallomas masik(szamlalo, [] {
    return SzamfejtesTorlese(3, -1, Rogzites(), false).eredmeny == TorlesEredmeny::Torolve;
  });
  ASSERT_TRUE(masik.Indult());
  // Calculated until the other workstation has recorded and deleted 40 times (bounded in time
  // however busy the machine is).
  std::vector<std::string> hibak;
  int szamfejtesek = 0;
  const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (masik.Korok() < 40 && std::chrono::steady_clock::now() < hatar) {
    ++szamfejtesek;
    try {
      Szamfejtes();
    } catch (const std::exception& e) {
      hibak.push_back(e.what());
    }
  }
  EXPECT_GE(masik.Korok(), 40);
  EXPECT_TRUE(masik.Leallitas());
  EXPECT_TRUE(hibak.empty()) << hibak.size() << " calculations failed, the first: " << hibak.front();
  for (const std::string& u : ui::headless::Messages()) EXPECT_EQ(u.find("I/O"), std::string::npos) << u;
  RecordProperty("recorded_and_deleted_meanwhile", kit::ReadText(szamlalo));
  RecordProperty("calculations", szamfejtesek);
}
