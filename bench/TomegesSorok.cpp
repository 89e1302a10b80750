// Bulk maintenance over the office: the working-time frame hours overwritten in every job entry
// that matches, the list of every garnishment movement, and the frame entries continued.
#include <filesystem>

#include "bench/Sorok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "maintenance/garnishmentlist/TartasMozgasLista.h"
#include "maintenance/workframe/MunkaidoKeret.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"

namespace bench {

namespace {

// The frame entries of October to December: with `mindet` every job entry is first made one paid
// under a three-month frame of 8 hours a day, so that the last entry of every relationship still
// employed is closed and continued with copies of its wage-table lines; otherwise the office as it
// is, where no entry matches and the files are only read.
Sor KeretFolytatas(bool mindet) {
  KeretOpciok o;
  o.honapok = 3;
  o.napiOra = 8;
  o.kezdoHo = 10;
  o.zaroHo = 12;
  o.oraszam = KeretOraszam(10, 12, 8);
  const std::string jvm = Utvonal(kJOGVMUNKfajl), bt = Utvonal(kBERTABLAfajl), jv = Utvonal(kJOGVISZfajl);
  const std::string mentes = PFajl("keret-mentes");
  std::filesystem::create_directories(mentes);
  Masol(jvm, mentes + "/JOGVMUNK.DTA");
  Masol(bt, mentes + "/BERTABLA.DTA");
  if (mindet) {
    auto munkak = ReadAllRecords<JVMtype>(jvm);
    for (JVMtype& m : munkak) {
      m.bermod = 3;
      m.mkido = 3;
      m.napiora = 8;
    }
    ReplaceFileByWriting(jvm, JVMtype::kSize, [&](RecordFile& f) {
      for (JVMtype& m : munkak) f.Write(m);
    });
  }
  const std::string kiindulas = mentes + "/JOGVMUNK-kiindulas.DTA";
  Masol(jvm, kiindulas);
  auto visszaallitas = [&] {
    Masol(kiindulas, jvm);
    Masol(mentes + "/BERTABLA.DTA", bt);
  };
  Sor s;
  s.muvelet = std::string("working-time frame: continue the matching job entries, ") +
              (mindet ? "every relationship's last entry" : "none matching");
  s.n = static_cast<long long>(RecordCount(jvm, JVMtype::kSize));
  // What a run adds to the two files, written once by the reference.
  int db = KeretUjBejegyzes(o);
  const std::vector<std::pair<std::string, uintmax_t>> uj = {
      {jvm, std::filesystem::file_size(jvm) - std::filesystem::file_size(kiindulas)},
      {bt, std::filesystem::file_size(bt) - std::filesystem::file_size(mentes + "/BERTABLA.DTA")}};
  visszaallitas();
  s.referencia = mindet ? "cat of JOGVMUNK, JOGVISZ and BERTABLA, the records it adds written once"
                        : "cat of JOGVMUNK and JOGVISZ";
  Meres(
      s, [&] { db = KeretUjBejegyzes(o); },
      [&] {
        Cat(mindet ? std::vector<std::string>{jvm, jv, bt} : std::vector<std::string>{jvm, jv});
        if (mindet) Irasok(mentes + "/ref", uj);
      },
      visszaallitas);
  s.megjegyzes = std::to_string(db) + " entries continued";
  const std::string nev = mindet ? "keret-mindet-" : "keret-semmi-";
  Kimenet(nev + "JOGVMUNK.DTA", jvm);
  Kimenet(nev + "BERTABLA.DTA", bt);
  Masol(mentes + "/JOGVMUNK.DTA", jvm);
  Masol(mentes + "/BERTABLA.DTA", bt);
  std::filesystem::remove_all(mentes);
  return s;
}

}  // namespace

std::vector<Sor> TomegesKarbantartasSorok(const Ceg&) {
  // The frame hours of every entry with no frame length and 8 daily hours. Every run finds the
  // entries as the first one did and writes as much: the file is put back before each, untimed.
  KeretOpciok o;
  o.honapok = 0;
  o.napiOra = 8;
  o.oraszam = KeretOraszam(1, 12, 8);
  const std::string jvm = Utvonal(kJOGVMUNKfajl), eredeti = PFajl("keret-oraszam-JOGVMUNK.DTA");
  Masol(jvm, eredeti);
  Sor s;
  s.muvelet = "working-time frame hours: overwrite every matching job entry";
  s.n = static_cast<long long>(RecordCount(jvm, JVMtype::kSize));
  s.referencia = "cat of JOGVMUNK.DTA";
  int db = 0;
  Meres(s, [&] { db = KeretFelulirasa(o); }, [&] { Cat({jvm}); }, [&] { Masol(eredeti, jvm); });
  s.megjegyzes = std::to_string(db) + " entries matched";
  std::filesystem::remove(eredeti);
  Kimenet("keret-oraszam-JOGVMUNK.DTA", jvm);

  const std::string dolgozok = FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl));
  Sor t;
  t.muvelet = "garnishment movement list: every employee, every month";
  t.referencia = "cat of TARTKOTMOZG.DTA and DOLGOZOK.DTA";
  Meres(t, [&] { t.n = static_cast<long long>(TartasMozgasSorok({}, dolgozok).size()); },
        [&] { Cat({Utvonal(kTARTKOTMOZGfajl), dolgozok}); });
  return {s, t, KeretFolytatas(true), KeretFolytatas(false)};
}

}  // namespace bench
