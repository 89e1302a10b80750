// The yearly rows: a year of recorded results for every relationship, and the certificate export
// and its printed form, which read them for each employee.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/Sorok.h"
#include "certificates/jobseeker/AllaskeresoIgazolas.h"
#include "certificates/jobseeker/EgbiztIgazolas.h"
#include "certificates/leavers/Adatlap.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "masterdata/domain/KiesoIdo.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/common/TorzsKereso.h"
#include "certificates/income/JovedelemIgazolas.h"
#include "certificates/income/KeresetiIgazolas.h"
#include "certificates/picker/TobbJVnyomtatasok.h"
#include "certificates/simplified/EkhoIgazolas.h"
#include "certificates/leavers/MunkaltatoiIgazolas.h"
#include "certificates/leavers/TartasiAdatlap.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "payroll/worktime/Munkaido.h"
#include "core/print/NyomtUnit.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "taxexport/yearly/M30Export.h"
#include "taxexport/yearly/M30Nyomtatas.h"

#include <unordered_map>

namespace fs = std::filesystem;

namespace bench {

namespace {

// Twelve months of one calculation per relationship with the lines a plain monthly wage leaves.
long long EvesEredmenyekIrasa(const std::vector<JVtype>& jogviszonyok) {
  long long sorok = 0;
  for (int ho = 1; ho <= 12; ++ho) {
    RecordFile berj(BJtype::kSize), berd(JRtype::kSize);
    berj.Assign(BERJutvonal(ho));
    berd.Assign(BERDutvonal(ho));
    berj.Rewrite();
    berd.Rewrite();
    berj.WriteBehind(true);
    berd.WriteBehind(true);
    for (const JVtype& jv : jogviszonyok) {
      BJtype r;
      r.ssz = jv.ssz;
      r.jvssz = jv.jvssz;
      r.hanyadik = 1;
      r.aegbiztd = 250000;
      r.egbiztd = 17500;
      r.nyugdd = 25000;
      r.szjam = 40000;
      berj.Write(r);
      auto tetel = [&](const char* kod, double ertek) {
        JRtype l;
        l.ssz = jv.ssz;
        l.jvssz = jv.jvssz;
        l.hanyadik = 1;
        l.kod = BalraIgazit(kod, 8);
        l.sz_ert = ertek;
        l.SZJAalp = 100;
        berd.Write(l);
        ++sorok;
      };
      tetel("1111", 250000);
      tetel("2111", 25000);
      tetel("3111", 17500);
      tetel("6101", 40000);
      if (jv.ssz % 10 == 0) tetel("9301", 2500);
    }
    berj.Close();
    berd.Close();
  }
  return sorok;
}

// A year of results written for every relationship, with the ticked list of all of them and the
// files the yearly forms read; the month files are left as they were found when it goes.
struct GeneraltEv {
  GeneraltEv() {
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho)})
        if (!fs::exists(f)) honapFajlok.push_back(f);
    const std::vector<JVtype> jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
    tetelek = EvesEredmenyekIrasa(jogviszonyok);
    for (const JVtype& jv : jogviszonyok)
      lista.push_back(
          {JobbraIgazit(std::to_string(jv.ssz), 4) + " " + JobbraIgazit(std::to_string(jv.jvssz), 4), true});
    fajlok = {EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA"), EvFajl("DOLGSZAB.DTA")};
    for (int ho = 1; ho <= 12; ++ho) {
      fajlok.push_back(BERJutvonal(ho));
      fajlok.push_back(BERDutvonal(ho));
    }
  }
  ~GeneraltEv() {
    for (int ho = 1; ho <= 12; ++ho)
      for (const std::string& f : {BERJutvonal(ho), BERDutvonal(ho)}) fs::resize_file(f, 0);
    for (const std::string& f : honapFajlok) fs::remove(f);
  }
  GeneraltEv(const GeneraltEv&) = delete;
  GeneraltEv& operator=(const GeneraltEv&) = delete;

  std::vector<std::string> honapFajlok;  // missing before: removed again
  std::vector<JVlistaTetel> lista;
  std::vector<std::string> fajlok;
  long long tetelek = 0;
};

}  // namespace

Sor EvesIgazolasExport(const Ceg& c) {
  Sor s;
  s.muvelet = "yearly certificate export (15M30) of every relationship";
  s.n = c.jogviszonyok;
  s.referencia =
      "reading the files it reads and writing as many bytes as its files hold, one call a file, each written "
      "beside and renamed in, with one flush of the folder";
  const GeneraltEv ev;
  const std::string cel = ProgramKonyvtar + "/EXPORT/";
  fs::create_directories(cel);
  int irt = 0;
  Meres(
      s,
      [&] {
        ExportKornyezet k;
        k.Eutvonal = cel;
        k.EOlvUtv = cel;
        k.EKelt = "2016.02.15";
        k.mlista.Assign(PFajl(kMunkaFajl));
        EvesExportBemenet be;
        be.JVlista = ev.lista;
        SzkriptesKerdes kerdes;
        ExportFutas(k, [&] { ExportM30(k, be, kerdes); });
        irt = k.szamlalo;
      },
      Padlo(ev.fajlok, {cel}));
  MappaKimenet("15M30", cel);
  char t[160];
  std::snprintf(t, sizeof t, "%d files written; a year of %lld item lines; %.2f ms per employee", irt, ev.tetelek,
                irt ? 1000 * Median(s.ido) / irt : 0.0);
  s.megjegyzes = t;
  return s;
}

Sor EvesIgazolasNyomtatas(const Ceg& c) {
  Sor s;
  s.muvelet = "printed yearly certificate (15M30, 3 pages each) of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "reading the files it reads";
  const GeneraltEv ev;
  Meres(
      s,
      [&] {
        ExportKornyezet k;
        k.EKelt = "2016.02.15";
        EvesExportBemenet be;
        be.JVlista = ev.lista;
        SzkriptesKerdes kerdes;
        M30nyomt(k, be, kerdes);
      },
      [&] { Cat(ev.fajlok); });
  NyomtatKimenet(s.muvelet + ".txt");
  char t[160];
  std::snprintf(t, sizeof t, "%lld pages; %.2f ms per certificate", 3LL * c.jogviszonyok,
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0);
  s.megjegyzes = t;
  return s;
}

namespace {

// Every relationship of the year, each decoded in turn as the file is read.
void Jogviszonyonkent(const std::function<void(const JVtype&)>& f) {
  JVtype jv;
  ForEachRecord(EvFajl("JOGVISZ.DTA"), JVtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    jv.FromBytes(p);
    f(jv);
  });
}

// The files of the year a run of leavers' papers reads: the employees and relationships, and
// what its papers need.
std::vector<std::string> KilepoFajlok(KilepoReszek r) {
  std::vector<std::string> f{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("DOLGNYP.DTA")};
  for (int ho = 1; ho <= 12; ++ho) {
    if (r.eredmenyek) {
      f.push_back(BERJutvonal(ho));
      f.push_back(BERDutvonal(ho));
    }
    if (r.munkaido) f.push_back(HMIDutvonal(ho));
  }
  if (r.eredmenyek) f.push_back(EvFajl("ADATLAP" + AdatEv + ".DTA"));
  if (r.letiltasok) f.push_back(CegFajl("TARTASIKOT.DTA"));
  std::erase_if(f, [](const std::string& n) { return !fs::exists(n); });
  return f;
}

// A leavers' paper of every relationship in one print job, the year read once; `lapok` pages
// are expected of each.
Sor KilepoPapirok(const Ceg& c, const char* muvelet, const char* egyseg, long long lapok, KilepoReszek reszek,
                  const std::vector<std::string>& fajlok, const std::function<void(const KilepoAdatok&)>& papir) {
  Sor s;
  s.muvelet = muvelet;
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  double olvasas = 0;
  Meres(
      s,
      [&] {
        const double kezd = Most();
        // Each relationship's employee is read when it comes up, as the window reads the one it
        // prints.
        TorzsKereso torzs(EvFajl("DOLGOZOK.DTA"), {});  // the papers need no job entries
        const KilepoEv evAdatai(std::nullopt, reszek);
        olvasas = Most() - kezd;
        NyomtatasKezdes();
        Jogviszonyonkent([&](const JVtype& jv) {
          const DOLGOZOKtype* d = torzs.Dolgozo(jv.ssz);
          KilepoAdatok a = evAdatai.Adatok(SzemelyErtek(d ? *d : DOLGOZOKtype{}, jv), KilepoTagsag{jv.ssz, jv.jvssz, {jv.jvssz}});
          a.kelte = "2015.12.31";
          papir(a);
        });
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  NyomtatKimenet(std::string(muvelet) + ".txt");
  char t[160];
  std::snprintf(t, sizeof t, "%lld pages; %.2f ms per %s; reading the year %.0f ms", lapok * c.jogviszonyok,
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0, egyseg,
                1000 * olvasas);
  s.megjegyzes = t;
  return s;
}

}  // namespace

Sor AllaskeresoLapok(const Ceg& c) {
  Sor s;
  s.muvelet = "health-insurance income certificate and job-seeker certificate of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  const GeneraltEv ev;
  std::vector<std::string> fajlok = ev.fajlok;
  for (int ho = 1; ho <= 12; ++ho) fajlok.push_back(HMIDutvonal(ho));
  AllaskeresoMezok m;
  m.kezdonap = "2014.10.01";
  m.jarAlap = "3000000";
  m.honapszam = "12";
  m.szabadsag.fill(kUresDatum);
  m.alapber = "250000";
  Meres(
      s,
      [&] {
        // Each relationship's employee is read when it comes up, as the window reads the one it
        // prints: a whole office decoded into memory first costs far more than in proportion.
        TorzsKereso torzs(EvFajl("DOLGOZOK.DTA"), {});  // the papers need no job entries
        // The two papers read the results and their item lines; the absences come from the
        // working time below.
        const KilepoEv evAdatai(std::nullopt, KilepoReszek{.eredmenyek = true, .munkaido = false, .letiltasok = false, .tetelek = true});
        for (int ho = 1; ho <= 12; ++ho) FrissHelyiMasolat(HMIDutvonal(ho));
        const auto kiesok = KiesoIdokJogviszonyonkent();
        NyomtatasKezdes();
        Jogviszonyonkent([&](const JVtype& jv) {
          const DOLGOZOKtype* d = torzs.Dolgozo(jv.ssz);
          KilepoAdatok a = evAdatai.Adatok(SzemelyErtek(d ? *d : DOLGOZOKtype{}, jv), KilepoTagsag{jv.ssz, jv.jvssz, {jv.jvssz}});
          a.kelte = "2015.12.31";
          const auto k = kiesok.find({jv.ssz, jv.jvssz});
          EgbiztIgazolasNyomt(a, EgbiztOsszesites(a, ElozoEviAdatok{}, k == kiesok.end() ? std::vector<KIESOMUNtype>{} : k->second, 250000), 1);
          AllaskeresesiIgNyomt(a, m, 1);
        });
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  NyomtatKimenet(s.muvelet + ".txt");
  char t[160];
  std::snprintf(t, sizeof t, "%lld pages; %.2f ms per relationship", 2LL * c.jogviszonyok,
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0);
  s.megjegyzes = t;
  return s;
}

Sor NYENYIlapok(const Ceg& c) {
  Sor s;
  s.muvelet = "yearly pension-insurance data sheet of every relationship";
  s.n = c.jogviszonyok;
  s.referencia = "cat of the files it reads";
  const GeneraltEv ev;
  // What the sheets read: the employees, relationships and job entries, and the year's results
  // and working-time records.
  std::vector<std::string> fajlok{EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVISZ.DTA"), EvFajl("JOGVMUNK.DTA")}, ujHMID;
  for (int ho = 1; ho <= 12; ++ho) {
    if (!fs::exists(HMIDutvonal(ho))) ujHMID.push_back(HMIDutvonal(ho));
    fajlok.push_back(BERJutvonal(ho));
    fajlok.push_back(HMIDutvonal(ho));
  }
  HaviFajlokLetrehozasa();
  double olvasas = 0;
  Meres(
      s,
      [&] {
        const double kezd = Most();
        TorzsKereso torzs(EvFajl("DOLGOZOK.DTA"), {});
        const NYENYIev evAdatai;
        olvasas = Most() - kezd;
        NyomtatasKezdes();
        Jogviszonyonkent([&](const JVtype& jv) {
          const DOLGOZOKtype* d = torzs.Dolgozo(jv.ssz);
          NYENYIlap(evAdatai.Adatok(SzemelyErtek(d ? *d : DOLGOZOKtype{}, jv), "2016.01.15"));
        });
        NyomtatasVege();
      },
      [&] { Cat(fajlok); });
  NyomtatKimenet(s.muvelet + ".txt");
  for (const std::string& f : ujHMID) fs::remove(f);
  char t[160];
  std::snprintf(t, sizeof t, "%lld sheets; %.2f ms per sheet; reading the year %.0f ms",
                static_cast<long long>(c.jogviszonyok),
                c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0, 1000 * olvasas);
  s.megjegyzes = t;
  return s;
}

Sor KilepoAdatlapok(const Ceg& c) {
  const GeneraltEv ev;
  const KilepoReszek reszek{true, false, false};
  return KilepoPapirok(c, "leavers' income data sheet (2 pages each) of every relationship", "sheet", 2, reszek,
                       KilepoFajlok(reszek), [](const KilepoAdatok& a) { AdatlapNyomt(a, 1); });
}

Sor KilepoMunkaltatoiEsTartasi(const Ceg& c) {
  const KilepoReszek reszek{false, true, true};
  return KilepoPapirok(c, "leavers' employer's certificate and maintenance data sheet of every relationship",
                       "relationship", 2, reszek, KilepoFajlok(reszek), [](const KilepoAdatok& a) {
                         MunkaltatoiNyomt(a, 1);
                         TartasiKotNyomt(a, 1, false);
                       });
}

Sor KilepoEkho(const Ceg& c) {
  const KilepoReszek reszek{true, false, false};
  return KilepoPapirok(c, "EKHO income certificate of every relationship", "certificate", 1, reszek,
                       KilepoFajlok(reszek), [](const KilepoAdatok& a) { EKHOigazolas(a, 1); });
}

// The picker's papers and the income certificates of every relationship, each in one print job.
namespace {

// Every record of the file decoded once, one after the other: holding a month's wage-item lines
// of a large office at once would cost hundreds of megabytes of fresh memory, which the floor of
// reading them does not need.
template <class R>
void Dekodolas(const std::string& ut) {
  R r;
  ForEachRecord(ut, R::kSize, [](int64_t) {}, [&](const uint8_t* p) { r.FromBytes(p); });
}

// The records a paper reads, each decoded: the employees, the relationships, the year's results
// and, with `tetelek`, their wage-item lines.
void RekordokOlvasasa(bool eredmenyek, bool tetelek) {
  Dekodolas<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA"));
  Dekodolas<JVtype>(EvFajl("JOGVISZ.DTA"));
  for (int ho = 1; ho <= 12; ++ho) {
    if (eredmenyek) Dekodolas<BJtype>(BERJutvonal(ho));
    if (tetelek) Dekodolas<JRtype>(BERDutvonal(ho));
  }
}

Sor IgazolasSor(const Ceg& c, const char* muvelet, const char* egyseg, const std::function<void()>& olvasas,
                const std::function<void(const std::vector<JVtype>&)>& papirok) {
  Sor s;
  s.muvelet = muvelet;
  s.n = c.jogviszonyok;
  s.referencia = "reading the records it reads";
  Meres(
      s,
      [&] {
        const std::vector<JVtype> jogviszonyok = ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA"));
        NyomtatasKezdes();
        papirok(jogviszonyok);
        NyomtatasVege();
      },
      olvasas);
  NyomtatKimenet(std::string(muvelet) + ".txt");
  char t[160];
  std::snprintf(t, sizeof t, "%.2f ms per %s", c.jogviszonyok ? 1000 * Median(s.ido) / static_cast<double>(c.jogviszonyok) : 0.0,
                egyseg);
  s.megjegyzes = t;
  return s;
}

// The earnings or income certificate of every relationship, the year's results read once.
void JovedelemIgazolasok(const std::vector<JVtype>& jogviszonyok, bool kereseti) {
  // Each employee is read and decoded when his paper is printed, as the window reads the one it
  // prints; the first record of a code counts.
  DolgozoRekordHelyek dolgozok(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  HaviEredmenyek e;
  for (const JVtype& jv : jogviszonyok) {
    const Szemely sz = SzemelyErtek(dolgozok.Elso<DOLGOZOKtype>(jv.ssz).value_or(DOLGOZOKtype{}), jv);
    if (kereseti) {
      KerIgOpciok o;
      o.fajta = kKerIgEves;
      o.datum = "2016.01.15";
      o.netto = std::to_string(static_cast<int64_t>(KerIgAtlag(e, jv, o)));
      KerIgNyomt(sz, e, o);
    } else {
      JovIgNyomt(sz, e, "banki hitelhez", "2016.01.15", 12);
    }
  }
}

}  // namespace

std::vector<Sor> IgazolasSorok(const Ceg& c) {
  const GeneraltEv ev;
  // The local copies of the year's files are refreshed once, untimed, as the rows run before
  // these in a full pass leave them: a clerk's run finds them from the last time and only
  // compares them. Made in a timed run, a large office's copies would be counted where its row
  // runs once and left out of the median where a small office's runs five times.
  for (const std::string& f : ev.fajlok) FrissHelyiMasolat(f);
  std::vector<Sor> v;
  v.push_back(IgazolasSor(c, "contributions certificate of every relationship (picker)", "certificate",
                          [] { RekordokOlvasasa(true, true); },
                          [](const std::vector<JVtype>& j) { JarulekIgazolasokIrasa(j, "2016.01.15", true); }));
  v.push_back(IgazolasSor(c, "regular and irregular income table of every relationship (picker)", "relationship",
                          [] { RekordokOlvasasa(false, true); }, [](const std::vector<JVtype>& j) { RSZlapokIrasa(j); }));
  elforgatas = false;
  v.push_back(IgazolasSor(c, "earnings certificate (year's average) of every relationship", "certificate",
                          [] { RekordokOlvasasa(true, false); },
                          [](const std::vector<JVtype>& j) { JovedelemIgazolasok(j, true); }));
  v.push_back(IgazolasSor(c, "income certificate for a loan (12 months) of every relationship", "certificate",
                          [] { RekordokOlvasasa(true, false); },
                          [](const std::vector<JVtype>& j) { JovedelemIgazolasok(j, false); }));
  return v;
}

}  // namespace bench
