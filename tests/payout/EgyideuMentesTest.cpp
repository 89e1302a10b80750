// Two workstations saving one record at the same moment, over and over for a short while, each
// changing a field of its own as a clerk does on a sheet: the record is read, the field changed,
// the record written back; a version changed meanwhile is accepted ("Igen") and the typed field
// goes onto it. A save reported written must never be wiped by the other workstation's write:
// before each save a workstation finds its last written value still on the disk, and at the end
// both last values are there. The writes are slowed a little, as on a busy share, so that a
// compare and a write that are not one step would be overtaken.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "kit/Children.h"
#include "kit/RecordFiles.h"
#include "kit/TestEnv.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/datasheets/TablaDefiniciok.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "masterdata/employees/Onadozo.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "payout/AdatFajlok.h"
#include "payout/posting/KontirSzabalyok.h"
#include "platform/Os.h"
#include "ui/Messages.h"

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

// The record `kulcs` names wherever it lies now (a bulk change may have moved it), and its
// number; -1 when the file holds none.
template <class R>
int64_t Hely(const std::string& fajl, const std::function<bool(const R&)>& kulcs, R& r) {
  const std::vector<R> v = kit::ReadRecords<R>(fajl);
  for (size_t i = 0; i < v.size(); ++i)
    if (kulcs(v[i])) {
      r = v[i];
      return static_cast<int64_t>(i);
    }
  return -1;
}

// How many records of the file `kulcs` names: a record written over another by a stale place
// shows as one doubled and one gone.
template <class R>
int Hanyszor(const std::string& fajl, const std::function<bool(const R&)>& kulcs) {
  int n = 0;
  for (const R& r : kit::ReadRecords<R>(fajl)) n += kulcs(r) ? 1 : 0;
  return n;
}

// A sheet whose record is found by its key, as a list finds it again.
template <class R>
Fajta Kulcsos(std::string nev, std::function<std::string()> fajl, std::function<std::vector<R>()> rekordok,
              std::function<bool(const R&)> kulcs, std::function<int(R&, int ki, int ertek)> mezo,
              std::function<VisszairasEredmeny(R&, int64_t&, OlvasottRekord<R>&)> iras) {
  Fajta f;
  f.nev = std::move(nev);
  f.elokeszit = [fajl, rekordok] { kit::WriteRecords<R>(fajl(), rekordok()); };
  f.sajatErtek = [fajl, kulcs, mezo](int ki) {
    R r;
    return Hely<R>(fajl(), kulcs, r) < 0 ? -1 : mezo(r, ki, -1);
  };
  f.ment = [fajl, kulcs, mezo, iras](int ki, int ertek) {
    R r;
    int64_t poz = Hely<R>(fajl(), kulcs, r);
    if (poz < 0) return false;
    OlvasottRekord<R> o;
    o.Olvasva(r);
    mezo(r, ki, ertek);
    return Elfogadva<R>([&](R& x, OlvasottRekord<R>& ol) { return iras(x, poz, ol); }, r, o);
  };
  return f;
}

// A bulk change beside the sheets of one kind: `valtoztat` makes it once and tells whether what
// it wrote (and every record it moved) is still there.
struct Tomeges {
  Fajta lap;
  std::function<bool()> valtoztat;
};

std::vector<Tomeges> TomegesValtozasok() {
  std::vector<Tomeges> v;
  {
    const auto fajl = [] { return EvFajl("DOLGOZOK.DTA"); };
    const std::function<bool(const DOLGOZOKtype&)> kulcs = [](const DOLGOZOKtype& d) { return d.ssz == 2; };
    Fajta lap = Kulcsos<DOLGOZOKtype>(
        "self-assessment change", fajl,
        [] {
          DOLGOZOKtype a, b;
          a.ssz = 1;
          b.ssz = 2;
          a.vez_nev1 = b.vez_nev1 = a.ker_nev1 = b.ker_nev1 = "0";
          return std::vector<DOLGOZOKtype>{a, b};
        },
        kulcs, [](DOLGOZOKtype& r, int ki, int e) { return Szoveges(ki == 0 ? r.vez_nev1 : r.ker_nev1, e); },
        [](DOLGOZOKtype& r, int64_t& poz, OlvasottRekord<DOLGOZOKtype>& o) { return DolgozoVisszairas(r, poz, o); });
    // The employer-assessed mark is set back by a save of the sheet, then the bulk change sets
    // it again, writing every marked employee's record whole.
    v.push_back({lap, [fajl, kulcs, ment = lap.ment] {
                   DOLGOZOKtype r;
                   int64_t poz = Hely<DOLGOZOKtype>(fajl(), kulcs, r);
                   OlvasottRekord<DOLGOZOKtype> o;
                   o.Olvasva(r);
                   r.adozasmod = 0;
                   if (poz < 0 || !Elfogadva<DOLGOZOKtype>([&](DOLGOZOKtype& x, OlvasottRekord<DOLGOZOKtype>& ol) {
                         return DolgozoVisszairas(x, poz, ol);
                       }, r, o))
                     return false;
                   MunkaltatoiAdozokOnadozora();
                   return Hely<DOLGOZOKtype>(fajl(), kulcs, r) >= 0 && r.adozasmod == 1;
                 }});
  }
  {
    const auto fajl = [] { return EvFajl("DOLGBANK.DTA"); };
    const auto szamla = [](const char* szla) {
      return std::function<bool(const DBtype&)>([szla](const DBtype& d) { return d.ssz == 1 && Levag(d.szla) == szla; });
    };
    const auto a = szamla("117730161111111100000000"), b = szamla("117730162222222200000000");
    Fajta lap = Kulcsos<DBtype>(
        "bank account moved", fajl,
        [] {
          DBtype x, y;
          x.ssz = y.ssz = 1;
          x.szla = "117730161111111100000000";
          y.szla = "117730162222222200000000";
          return std::vector<DBtype>{x, y};
        },
        a,
        [](DBtype& r, int ki, int e) {
          float& f = ki == 0 ? r.fixft : r.szaz;
          if (e >= 0) f = static_cast<float>(e);
          return static_cast<int>(f);
        },
        [](DBtype& r, int64_t& poz, OlvasottRekord<DBtype>& o) { return BankszamlaVisszairas(r, poz, o); });
    v.push_back({lap, [fajl, a, b] {
                   // The move finds the account by the bytes just read: a save in between makes
                   // it find nothing, and it is tried again.
                   for (int k = 0; k < 100; ++k) {
                     DBtype r;
                     const int64_t poz = Hely<DBtype>(fajl(), a, r);
                     if (poz < 0 || BankszamlaMozgatas(r, poz, poz == 1)) break;
                   }
                   return Hanyszor<DBtype>(fajl(), a) == 1 && Hanyszor<DBtype>(fajl(), b) == 1;
                 }});
  }
  {
    const auto fajl = [] { return MunkaKonyvtar + "/ADATLAP" + AdatEv + ".DEF"; };
    const auto kod = [](const char* k) {
      return std::function<bool(const TABLADEFtype&)>([k](const TABLADEFtype& d) { return Levag(d.kod) == k; });
    };
    const auto a = kod("A1"), b = kod("A2");
    Fajta lap = Kulcsos<TABLADEFtype>(
        "data-sheet definition moved", fajl,
        [] {
          TABLADEFtype x, y;
          x.kod = BalraIgazit("A1", 8);
          y.kod = BalraIgazit("A2", 8);
          x.nev = y.nev = x.keplet[0] = y.keplet[0] = "0";
          return std::vector<TABLADEFtype>{x, y};
        },
        a, [](TABLADEFtype& r, int ki, int e) { return Szoveges(ki == 0 ? r.nev : r.keplet[0], e); },
        [fajl](TABLADEFtype& r, int64_t& poz, OlvasottRekord<TABLADEFtype>& o) {
          return TablaDefModositas(fajl(), poz, r, o);
        });
    v.push_back({lap, [fajl, a, b] {
                   TABLADEFtype r;
                   const int64_t poz = Hely<TABLADEFtype>(fajl(), a, r);
                   if (poz >= 0) TablaDefMozgatas(fajl(), poz, poz == 1);
                   return Hanyszor<TABLADEFtype>(fajl(), a) == 1 && Hanyszor<TABLADEFtype>(fajl(), b) == 1;
                 }});
  }
  {
    const auto fajl = [] { return CegFajl("TARTASIKOT.DTA"); };
    const auto hatsz = [](const char* h) {
      return std::function<bool(const TKtype&)>([h](const TKtype& d) { return d.ssz == 1 && Levag(d.hatsz) == h; });
    };
    const auto a = hatsz("H1"), b = hatsz("H2");
    Fajta lap = Kulcsos<TKtype>(
        "garnishments swapped", fajl,
        [] {
          TKtype x, y;
          x.ssz = y.ssz = 1;
          x.hatsz = HatszIgazitas("H1");
          y.hatsz = HatszIgazitas("H2");
          return std::vector<TKtype>{x, y};
        },
        a,
        [](TKtype& r, int ki, int e) {
          double& d = ki == 0 ? r.ossz : r.hmin;
          if (e >= 0) d = e;
          return static_cast<int>(d);
        },
        [](TKtype& r, int64_t& poz, OlvasottRekord<TKtype>& o) {
          switch (LetiltasRogzites(r, poz, &o)) {
            case LetiltasRogzitesEredmeny::Modositva:
              return VisszairasEredmeny::Irva;
            case LetiltasRogzitesEredmeny::Valtozott:
              return VisszairasEredmeny::Valtozott;
            default:
              return VisszairasEredmeny::Eltunt;
          }
        });
    v.push_back({lap, [fajl, a, b] {
                   TKtype r;
                   const int64_t pa = Hely<TKtype>(fajl(), a, r), pb = Hely<TKtype>(fajl(), b, r);
                   if (pa >= 0 && pb >= 0) LetiltasCsere(1, pa, HatszIgazitas("H1"), pb, HatszIgazitas("H2"));
                   return Hanyszor<TKtype>(fajl(), a) == 1 && Hanyszor<TKtype>(fajl(), b) == 1;
                 }});
  }
  {
    const auto kod = [](const char* k) {
      return std::function<bool(const KONTtype&)>([k](const KONTtype& d) { return d.kod == KontKod(k); });
    };
    const auto a = kod("2111"), b = kod("1101"), c = kod("3000");
    Fajta lap = Kulcsos<KONTtype>(
        "posting rules loaded from the wage items", [] { return KontFajl(); },
        [] {
          // The wage items the rules are loaded from: two with a rule already, one without.
          std::vector<JRtype> tetelek(3);
          const char* kodok[] = {"1101", "2111", "3000"};
          for (size_t i = 0; i < 3; ++i) {
            tetelek[i].kod = kodok[i];
            tetelek[i].nev = "tétel";
          }
          kit::WriteRecords<JRtype>(EvFajl("JOGC" + AdatEv + ".DTA"), tetelek);
          KONTtype x, y;
          x.kod = KontKod("2111");
          y.kod = KontKod("1101");
          x.tartozik = y.tartozik = x.kovetel = y.kovetel = "0";
          return std::vector<KONTtype>{x, y};
        },
        a, [](KONTtype& r, int ki, int e) { return Szoveges(ki == 0 ? r.tartozik : r.kovetel, e); },
        [](KONTtype& r, int64_t& poz, OlvasottRekord<KONTtype>& o) {
          switch (KontRogzites(r, poz, o)) {
            case KontRogzitesEredmeny::Rogzitve:
              return VisszairasEredmeny::Irva;
            case KontRogzitesEredmeny::Valtozott:
              return VisszairasEredmeny::Valtozott;
            default:
              return VisszairasEredmeny::Eltunt;
          }
        });
    v.push_back({lap, [a, b, c] {
                   KontBetoltes();
                   return Hanyszor<KONTtype>(KontFajl(), a) == 1 && Hanyszor<KONTtype>(KontFajl(), b) == 1 &&
                          Hanyszor<KONTtype>(KontFajl(), c) == 1;
                 }});
  }
  return v;
}

// A busy share: every write waits a little before it is made.
void LassuIrasok() {
  os::SetFaultHook([](os::Op op, const std::string&) {
    if (op == os::Op::Write) std::this_thread::sleep_for(std::chrono::microseconds(300));
    return 0;
  });
}

// Acts each workstation makes however late it started.
constexpr int kLegalabbLepes = 3;

// The second workstation's loop, in a child process: saves until `vege` (and at least
// `kLegalabbLepes` times), then tells through `cso` the last value written.
// Exit code 0; 1 when its own change was gone before a save.
[[noreturn]] void Munkaallomas(const Fajta& f, int ki, std::chrono::steady_clock::time_point vege, int cso) {
  int kod = 3;
  int utolso = 0;
  try {
    LassuIrasok();
    kod = 0;
    // A few saves whatever the clock says: on a busy machine a workstation may start only after
    // the round is over, and a round it never got into proves nothing either way.
    for (int i = 1; i <= kLegalabbLepes || std::chrono::steady_clock::now() < vege; ++i) {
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

// The bulk change's loop, in a child process: changes until `vege` (and at least
// `kLegalabbLepes` times), then tells through `cso` how many times. Exit code 0; 1 when what it wrote or moved was gone after it.
[[noreturn]] void TomegesAllomas(const Tomeges& t, std::chrono::steady_clock::time_point vege, int cso) {
  int kod = 3;
  int db = 0;
  try {
    LassuIrasok();
    // A question of the lock would mean a wait past its limit; answered "Nem", it ends the loop.
    for (int i = 0; i < 100; ++i) ui::headless::QueueNo();
    kod = 0;
    while (db < kLegalabbLepes || std::chrono::steady_clock::now() < vege) {
      if (!t.valtoztat()) {
        kod = 1;
        break;
      }
      ++db;
    }
  } catch (...) {
    kod = 2;
  }
  if (::write(cso, &db, sizeof db) != sizeof db) kod = 4;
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

// Two sheets saving one record while a third workstation runs a bulk change over the same file
// in a loop (the self-assessment change writing employees whole, an account, a definition or a
// garnishment moved by a swap, the posting rules loaded and sorted), every write slowed: no save
// reported written is wiped, and the bulk change neither loses what it wrote nor doubles or drops
// a record it moved.
TEST_F(EgyideuMentes, BulkChangesBesideTwoSavingSheetsLoseNothingReportedWritten) {
  for (const Tomeges& t : TomegesValtozasok()) {
    SCOPED_TRACE(t.lap.nev);
    t.lap.elokeszit();
    const auto vege = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    // Every child of a round is ended and reaped, whatever the round's outcome.
    kit::Children gy;
    int cso[3][2];
    pid_t pid[3];
    for (int ki = 0; ki < 3; ++ki) {
      ASSERT_EQ(::pipe(cso[ki]), 0);
      pid[ki] = gy.Start([&]() -> bool {
        if (ki < 2) Munkaallomas(t.lap, ki, vege, cso[ki][1]);
        TomegesAllomas(t, vege, cso[ki][1]);
      });
      ASSERT_GT(pid[ki], 0);
      ::close(cso[ki][1]);
    }
    for (int ki = 0; ki < 3; ++ki) {
      int utolso = -1;
      EXPECT_EQ(::read(cso[ki][0], &utolso, sizeof utolso), static_cast<ssize_t>(sizeof utolso));
      ::close(cso[ki][0]);
      const int kod = gy.Wait(pid[ki]);
      if (ki == 2) {
        EXPECT_EQ(kod, 0) << "bulk change (1: what it wrote or moved was lost)";
        EXPECT_GT(utolso, 0) << "the bulk change never ran";
        continue;
      }
      EXPECT_EQ(kod, 0) << "workstation " << ki << " (1: its written change was wiped)";
      EXPECT_GT(utolso, 0) << "workstation " << ki << " wrote nothing";
      EXPECT_EQ(t.lap.sajatErtek(ki), utolso) << "workstation " << ki;
    }
  }
}
