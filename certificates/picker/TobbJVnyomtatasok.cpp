#include "certificates/picker/TobbJVnyomtatasok.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "certificates/AdatFajlok.h"
#include "certificates/common/KilepoAdatok.h"
#include "certificates/leavers/JarulekIgazolas.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/Szemely.h"
#include "payroll/NyersRekordok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/results/Eredmenyek.h"

namespace {

// A master file of the year (its local copy, refreshed), its records found by the employee code
// they start with and read as the run gets to them: a large office's employees and job entries
// held at once would take tens of megabytes of fresh memory a run.
DolgozoRekordHelyek KodSzerint(const char* fajl, int meret) {
  return DolgozoRekordHelyek(FrissHelyiMasolat(EvFajl(fajl)), meret, DolgozoRekordHelyek::Mod::Futas);
}

// The job entry in force at the end of the year (any relationship of the employee for 0).
JVMtype EvVegiMunka(const JVtype& jv, DolgozoRekordHelyek& munkai) {
  return ErvenyesMunka(jv, AdatEv + ".12.31", munkai.Olvas<JVMtype>(jv.ssz));
}

// What the contributions certificate reads, for everyone or for the one employee printed.
struct JarulekEv {
  DolgozoRekordHelyek dolgozok;
  DolgozoRekordHelyek bejegyzesek;
  KilepoEv ev;
};
KilepoEv JarulekEvBetoltese(const std::set<int32_t>& kik) {
  for (const char* f : {"DOLGNYP.DTA", "JOGVISZ.DTA", "JOGVMUNK.DTA", "DOLGEGP.DTA"}) FileHelyire(EvFajl(f));
  FileHelyire(EvFajl("ADATLAP" + AdatEv + ".DTA"));
  // The months are read from fresh local copies; a month nobody calculated has no file and no
  // results, and none is made for it.
  const KilepoReszek reszek{.eredmenyek = true, .munkaido = false, .letiltasok = false, .tetelek = true};
  return kik.size() == 1 ? KilepoEv(*kik.begin(), reszek) : KilepoEv(std::nullopt, reszek);
}

template <class Lapok>
void JarulekLapok(const std::set<int32_t>& kik, Lapok lapok) {
  JarulekEv e{KodSzerint("DOLGOZOK.DTA", DOLGOZOKtype::kSize), KodSzerint("JOGVMUNK.DTA", JVMtype::kSize),
               JarulekEvBetoltese(kik)};
  lapok(e);
}

template <class Irasa>
void KulonNyomtatas(Irasa irasa) {
  elforgatas = false;
  NyomtatasKezdes();
  irasa();
  NyomtatasVege();
  NyomtatasMutatas();
}

}  // namespace

void EgybeJVlistaIras(const std::vector<JVtype>& jogviszonyok) {
  ReplaceFileByWriting(Utvonal(kEgybeJVfajl), JVtype::kSize, [&](RecordFile& f) {
    for (JVtype r : jogviszonyok)
      if (!KulonIgazolt(r.jelleg)) f.Write(r);
  });
}

void JarulekIgazolasokIrasa(const std::vector<JVtype>& jogviszonyok, const std::string& kelte, bool munkaltatoit) {
  std::set<int32_t> kik;
  for (const JVtype& jv : jogviszonyok) kik.insert(jv.ssz);
  JarulekLapok(kik, [&](JarulekEv& e) {
    for (const JVtype& jv : jogviszonyok) {
      const std::optional<DOLGOZOKtype> d = e.dolgozok.Elso<DOLGOZOKtype>(jv.ssz);
      if (!d) continue;
      KilepoAdatok a = e.ev.Adatok(SzemelyErtek(*d, jv, EvVegiMunka(jv, e.bejegyzesek)), KilepoTagsag{jv.ssz, jv.jvssz, {}});
      a.kelte = kelte;
      JarulekIgNyomt(a, 1, munkaltatoit);
    }
  });
}

void TobbJarulekIgazolas(const std::vector<JVtype>& jogviszonyok, const std::string& kelte, bool munkaltatoit) {
  KulonNyomtatas([&] { JarulekIgazolasokIrasa(jogviszonyok, kelte, munkaltatoit); });
}

void OsszevontJarulekIgazolasok(const std::vector<int32_t>& dolgozok, const std::string& kelte, bool munkaltatoit) {
  const std::set<int32_t> kik(dolgozok.begin(), dolgozok.end());
  // The certificate of an employee stands on an empty relationship numbered 0, which takes
  // every relationship of his that "egybeJV.dta" lists.
  const JVtype mentett = JOGVISZrek;
  JOGVISZalapertek();
  const JVtype ures = JOGVISZrek;
  JOGVISZrek = mentett;
  KulonNyomtatas([&] {
    JarulekLapok(kik, [&](JarulekEv& e) {
    for (int32_t ssz : dolgozok) {
      const std::optional<DOLGOZOKtype> d = e.dolgozok.Elso<DOLGOZOKtype>(ssz);
      if (!d) continue;
      JVtype jv = ures;
      jv.ssz = ssz;
      jv.jvssz = 0;
      KilepoAdatok a = e.ev.Adatok(SzemelyErtek(*d, jv, EvVegiMunka(jv, e.bejegyzesek)), EgybeJVtagsag(jv));
      a.kelte = kelte;
      JarulekIgNyomt(a, 1, munkaltatoit);
    }
    });
  });
}

std::vector<RSZsor> RSZosszesites(const std::vector<JVtype>& jogviszonyok) {
  std::vector<RSZsor> sorok;
  auto kulcs = [](int32_t ssz, int32_t jvssz) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(ssz)) << 32 | static_cast<uint32_t>(jvssz));
  };
  std::unordered_map<int64_t, size_t> hely;
  hely.reserve(jogviszonyok.size());
  const std::string nevNelkul = BalraIgazitVag(std::string(), 28);
  for (const JVtype& jv : jogviszonyok) {
    RSZsor s;
    s.ssz = jv.ssz;
    s.jvssz = jv.jvssz;
    s.nev = nevNelkul;
    hely.emplace(kulcs(jv.ssz, jv.jvssz), sorok.size());
    sorok.push_back(std::move(s));
  }
  // The names: the employees' file is walked once, and the first record of an employee listed
  // names his rows; only those records are decoded.
  const RendezettHelyek<int32_t> sorai(sorok.size(), [&](size_t i) { return sorok[i].ssz; });
  std::vector<bool> nevezett(sorok.size());
  ForEachRecord(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")), DOLGOZOKtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    auto [it, vege] = sorai.Mind(rec::GetI32(p));
    if (it == vege || nevezett[it->second]) return;
    nevezett[it->second] = true;
    DOLGOZOKtype d;
    d.FromBytes(p);
    const std::string nev = BalraIgazitVag(SzemelyErtek(d).nev, 28);
    for (; it != vege; ++it) sorok[it->second].nev = nev;
  });
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string ut = FrissHelyiMasolat(BERDutvonal(ho));
    if (hely.empty() || !FajlLetezik(ut)) continue;
    // A month of a large office's item lines is read line by line, and only the fields that are
    // added up are taken out of a line. A relationship's lines lie together: the row of the line
    // before is tried first.
    static const int noveliHely = rec::Field<JRtype>("noveli", rec::Kind::Flag).offset,
                     kodHely = rec::Field<JRtype>("kod", rec::Kind::Text).offset,
                     sszHely = rec::Field<JRtype>("ssz", rec::Kind::Int32).offset,
                     jvsszHely = rec::Field<JRtype>("jvssz", rec::Kind::Int32).offset,
                     jovtipHely = rec::Field<JRtype>("jovtip", rec::Kind::Int32).offset,
                     szErtHely = rec::Field<JRtype>("sz_ert", rec::Kind::Real).offset,
                     kodHossz = rec::Field<JRtype>("kod", rec::Kind::Text).capacity;
    std::optional<int64_t> elozoKulcs;
    RSZsor* elozo = nullptr;
    ForEachRecord(ut, JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (p[noveliHely] == 0 || KodKezdete(rec::GetText(p + kodHely, kodHossz), "85")) return;
      const int64_t k = kulcs(rec::GetI32(p + sszHely), rec::GetI32(p + jvsszHely));
      if (k != elozoKulcs) {
        const auto h = hely.find(k);
        // A relationship listed twice is one row: the first.
        elozo = h == hely.end() ? nullptr : &sorok[h->second];
        elozoKulcs = k;
      }
      if (!elozo) return;
      const double ertek = rec::GetReal(p + szErtHely);
      auto& ide = rec::GetI32(p + jovtipHely) == 0 ? elozo->rendszeres : elozo->nemRendszeres;
      ide[static_cast<size_t>(ho - 1)] += ertek;
      ide[12] += ertek;
    });
  }
  return sorok;
}

namespace {

constexpr int kLapSorai = 30;

// The row of a relationship: code, then its number and name, then twelve months and a blank
// before their total; the second row is blank up to the months. A relationship number of two
// digits takes its place from the name, so the months stay under their headings.
std::vector<Oszlop> RSZoszlopok() {
  std::vector<Oszlop> o{{4, Igazitas::Jobb, -1, ""}, {30, Igazitas::BalVag, -1, " "}};
  for (int ho = 1; ho <= 12; ++ho) o.emplace_back(12, Igazitas::Jobb, 0, ho == 1 ? " " : "");
  o.emplace_back(12, Igazitas::Jobb, 0, " ");
  return o;
}

std::vector<Ertek> JvHaviOsszegek(std::vector<Ertek> v, const std::array<double, 13>& o) {
  for (double x : o) v.emplace_back(x);
  return v;
}

}  // namespace

void RSZlapokIrasa(const std::vector<JVtype>& jogviszonyok) {
  for (const char* f : {"DOLGNYP.DTA", "JOGVISZ.DTA"}) FileHelyire(EvFajl(f));
  const std::vector<RSZsor> sorok = RSZosszesites(jogviszonyok);

  const std::vector<Oszlop> oszlopok = RSZoszlopok();
  const std::string vonal(static_cast<size_t>(SorSzelesseg(oszlopok)), doboz::kVizszintes);
  // The page ends after its thirtieth relationship, two lines each, whatever the paper length.
  TablaLeiras l(oszlopok, 6 + 2 * kLapSorai, 6);
  l.fekvo = true;
  l.fejlec = [&vonal](TablaJelentes&, int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod7 + "Dátum: " + BalraIgazitVag(MunkaDatum, 10) + NyomtKod1 +
                        Kozepre(" Kimutatás a rendszeres és nem rendszeres bruttó jövedelmekről", 94) + NyomtKod2 +
                        "Oldal: " + JobbraIgazit(std::to_string(oldal), 2));
    NyomtatFile.WriteLn(NyomtKod3 +
                        "Dolgozó kódja és neve                     Január     Február     Március     Április       "
                        "Május      Június      Július   Augusztus  Szeptember     Október    November    December"
                        "    Összesen");
    NyomtatFile.WriteLn(vonal);
  };
  l.lablec = [&vonal](TablaJelentes&) {
    NyomtatFile.WriteLn(vonal);
    NyomtatFile.WriteLn("Az első sor adata tartalmazza a rendszeres, a második a nem rendszeres jövedelmeket.");
    NyomtatFile.Write(NyomtKod4);
  };
  TablaJelentes t(l);
  t.Nyit();  // a run without relationships still prints its headings
  for (const RSZsor& s : sorok) {
    t.Sor(JvHaviOsszegek({s.ssz, std::to_string(s.jvssz) + " " + s.nev}, s.rendszeres));
    t.Sor(JvHaviOsszegek({Atfog("", 2)}, s.nemRendszeres));
    t.ToresHaTele(1);
  }
  t.Vege();
}

void RSZjovedelmek(const std::vector<JVtype>& jogviszonyok) {
  elforgatas = true;
  NyomtatasKezdes();
  RSZlapokIrasa(jogviszonyok);
  NyomtatasVege();
  NyomtatasMutatas();
  elforgatas = false;
}
