// Two workstations saving one record at the same moment, over and over for a short while, each
// changing a field of its own as a clerk does on a sheet: the record is read, the field changed,
// the record written back; a version changed meanwhile is accepted ("Igen") and the typed field
// goes onto it. A save reported written must never be wiped by the other workstation's write:
// before each save a workstation finds its last written value still on the disk, and at the end
// both last values are there. The writes are slowed a little, as on a busy share, so that a
// compare and a write that are not one step would be overtaken.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/files/AdatUnit.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/datasheets/TablaDefiniciok.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/AdatFajlok.h"
#include "payout/posting/KontirSzabalyok.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

// One kind of record: the file, the record both workstations save (record 1, so that a read
// block kept from before the lock would be seen), each workstation's own field, and the save as
// its sheet makes it.
struct Fajta {
  std::string nev;
  std::function<void()> elokeszit;
  std::function<int(int ki)> sajatErtek;  // the workstation's field as the file holds it now
  // One save of the sheet: reads the record, sets the workstation's field to `ertek`, writes it
  // back, accepting a fresh version as often as asked. False when the save was not written.
  std::function<bool(int ki, int ertek)> ment;
};

// The accepting clerk of the sheets: "Igen" to every fresh version, as `AdatlapVisszairas` does.
template <class R>
bool Elfogadva(const std::function<VisszairasEredmeny(R&, OlvasottRekord<R>&)>& iras, R r, OlvasottRekord<R>& o) {
  for (int kor = 0; kor < 1000; ++kor) {
    switch (iras(r, o)) {
      case VisszairasEredmeny::Irva:
        return true;
      case VisszairasEredmeny::Valtozott:
        o.varhato = o.friss;
        break;
      default:
        return false;
    }
  }
  return false;
}

// A kind whose records are R in `fajl`; `mezo` sets (ertek >= 0) or reads a workstation's field.
template <class R>
Fajta Rekordos(std::string nev, std::function<std::string()> fajl, std::function<std::vector<R>()> rekordok,
               std::function<int(R&, int ki, int ertek)> mezo,
               std::function<VisszairasEredmeny(R&, int64_t&, OlvasottRekord<R>&)> iras) {
  Fajta f;
  f.nev = std::move(nev);
  f.elokeszit = [fajl, rekordok] { kit::WriteRecords<R>(fajl(), rekordok()); };
  f.sajatErtek = [fajl, mezo](int ki) {
    R r = kit::ReadRecords<R>(fajl()).at(1);
    return mezo(r, ki, -1);
  };
  f.ment = [fajl, mezo, iras](int ki, int ertek) {
    R r = kit::ReadRecords<R>(fajl()).at(1);  // what the list reads for the sheet
    OlvasottRekord<R> o;
    o.Olvasva(r);
    mezo(r, ki, ertek);
    int64_t poz = 1;
    return Elfogadva<R>([&](R& x, OlvasottRekord<R>& ol) { return iras(x, poz, ol); }, r, o);
  };
  return f;
}

// A number kept in a text field.
int Szoveges(std::string& mezo, int ertek) {
  if (ertek >= 0) mezo = std::to_string(ertek);
  return static_cast<int>(WholeNumber(Levag(mezo), 0, 1 << 30));
}

std::vector<Fajta> Fajtak() {
  std::vector<Fajta> v;
  v.push_back(Rekordos<DOLGOZOKtype>(
      "employee", [] { return EvFajl("DOLGOZOK.DTA"); },
      [] {
        DOLGOZOKtype a, b;
        a.ssz = 1;
        b.ssz = 2;
        a.vez_nev1 = b.vez_nev1 = a.ker_nev1 = b.ker_nev1 = "0";
        return std::vector<DOLGOZOKtype>{a, b};
      },
      [](DOLGOZOKtype& r, int ki, int e) { return Szoveges(ki == 0 ? r.vez_nev1 : r.ker_nev1, e); },
      [](DOLGOZOKtype& r, int64_t& poz, OlvasottRekord<DOLGOZOKtype>& o) { return DolgozoVisszairas(r, poz, o); }));
  v.push_back(Rekordos<UTALtype>(
      "tax-transfer line", [] { return EvFajl("UTAL" + AdatEv + ".DTA"); },
      [] {
        UTALtype a, b;
        a.kod = "1.";
        b.kod = "2.";
        return std::vector<UTALtype>{a, b};
      },
      // February's and March's amount transferred
      [](UTALtype& r, int ki, int e) {
        double& d = r.ertek[ki == 0 ? 1 : 2][7];
        if (e >= 0) d = e;
        return static_cast<int>(d);
      },
      [](UTALtype& r, int64_t& poz, OlvasottRekord<UTALtype>& o) {
        UTALfile.Assign(EvFajl("UTAL" + AdatEv + ".DTA"));
        UTALnyitas();
        const std::string kod = r.kod;
        const auto e = RekordVisszairas(UTALfile, poz, r, Kulcs<UTALtype>([&](const UTALtype& x) { return x.kod == kod; }), o);
        UTALfile.Close();
        return e;
      }));
  v.push_back(Rekordos<MSZAMOKtype>(
      "work number", [] { return EvFajl("MSZAMOK.DTA"); },
      [] {
        MSZAMOKtype a, b;
        a.kod = "M1";
        b.kod = "M2";
        a.nev = b.nev = "0";
        a.banksz = b.banksz = "0";
        return std::vector<MSZAMOKtype>{a, b};
      },
      [](MSZAMOKtype& r, int ki, int e) { return Szoveges(ki == 0 ? r.nev : r.banksz, e); },
      [](MSZAMOKtype& r, int64_t& poz, OlvasottRekord<MSZAMOKtype>& o) { return MunkaszamRogzites(r, poz, o); }));
  v.push_back(Rekordos<KONTtype>(
      "posting rule", [] { return KontFajl(); },
      [] {
        KONTtype a, b;
        a.kod = KontKod("1101");
        b.kod = KontKod("2111");
        a.tartozik = b.tartozik = a.kovetel = b.kovetel = "0";
        return std::vector<KONTtype>{a, b};
      },
      [](KONTtype& r, int ki, int e) { return Szoveges(ki == 0 ? r.tartozik : r.kovetel, e); },
      [](KONTtype& r, int64_t& poz, OlvasottRekord<KONTtype>& o) {
        switch (KontRogzites(r, poz, o)) {
          case KontRogzitesEredmeny::Rogzitve:
            return VisszairasEredmeny::Irva;
          case KontRogzitesEredmeny::Valtozott:
            return VisszairasEredmeny::Valtozott;
          default:
            return VisszairasEredmeny::Eltunt;
        }
      }));
  v.push_back(Rekordos<TABLADEFtype>(
      "data-sheet definition", [] { return MunkaKonyvtar + "/ADATLAP" + AdatEv + ".DEF"; },
      [] {
        TABLADEFtype a, b;
        a.kod = BalraIgazit("A1", 8);
        b.kod = BalraIgazit("A2", 8);
        a.nev = b.nev = a.keplet[0] = b.keplet[0] = "0";
        return std::vector<TABLADEFtype>{a, b};
      },
      [](TABLADEFtype& r, int ki, int e) { return Szoveges(ki == 0 ? r.nev : r.keplet[0], e); },
      [](TABLADEFtype& r, int64_t& poz, OlvasottRekord<TABLADEFtype>& o) {
        return TablaDefModositas(MunkaKonyvtar + "/ADATLAP" + AdatEv + ".DEF", poz, r, o);
      }));
  return v;
}

// The second workstation's loop, in a child process: saves until `vege`, then tells through
// `cso` the last value written. Exit code 0; 1 when its own change was gone before a save.
[[noreturn]] void Munkaallomas(const Fajta& f, int ki, std::chrono::steady_clock::time_point vege, int cso) {
  int kod = 3;
  int utolso = 0;
  try {
    // A busy share: every write waits a little before it is made.
    os::SetFaultHook([](os::Op op, const std::string&) {
      if (op == os::Op::Write) std::this_thread::sleep_for(std::chrono::microseconds(300));
      return 0;
    });
    kod = 0;
    for (int i = 1; std::chrono::steady_clock::now() < vege; ++i) {
      if (f.sajatErtek(ki) != utolso) {
        kod = 1;
        break;
      }
      if (f.ment(ki, i)) utolso = i;
    }
  } catch (...) {
    kod = 2;
  }
  if (::write(cso, &utolso, sizeof utolso) != sizeof utolso) kod = 4;
  std::_Exit(kod);
}

class EgyideuMentes : public kit::TestEnv {
 protected:
  void SetUp() override {
    kit::TestEnv::SetUp();
    MakeCompany();
  }
};

}  // namespace

TEST_F(EgyideuMentes, TwoWorkstationsSavingOneRecordNeverWipeAChangeReportedWritten) {
  for (const Fajta& f : Fajtak()) {
    SCOPED_TRACE(f.nev);
    f.elokeszit();
    const auto vege = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    pid_t pid[2];
    int cso[2][2];
    for (int ki = 0; ki < 2; ++ki) {
      ASSERT_EQ(::pipe(cso[ki]), 0);
      pid[ki] = ::fork();
      ASSERT_GE(pid[ki], 0);
      if (pid[ki] == 0) Munkaallomas(f, ki, vege, cso[ki][1]);
      ::close(cso[ki][1]);
    }
    for (int ki = 0; ki < 2; ++ki) {
      int utolso = -1, allapot = 0;
      EXPECT_EQ(::read(cso[ki][0], &utolso, sizeof utolso), static_cast<ssize_t>(sizeof utolso));
      ::close(cso[ki][0]);
      ASSERT_EQ(::waitpid(pid[ki], &allapot, 0), pid[ki]);
      ASSERT_TRUE(WIFEXITED(allapot));
      EXPECT_EQ(WEXITSTATUS(allapot), 0) << "workstation " << ki << " (1: its written change was wiped)";
      EXPECT_GT(utolso, 0) << "workstation " << ki << " wrote nothing";
      EXPECT_EQ(f.sajatErtek(ki), utolso) << "workstation " << ki;
    }
  }
}
