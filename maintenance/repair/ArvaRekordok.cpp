#include "maintenance/repair/ArvaRekordok.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_set>

#include "core/files/AdatFajlok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/AdatFajlok.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/worktime/Munkaido.h"

namespace {

int ArvaArany(size_t kesz, size_t osszes) { return osszes == 0 ? 100 : static_cast<int>((kesz * 100 + osszes / 2) / osszes); }

using JvKulcs = std::pair<int32_t, int32_t>;

int32_t ArvaEgesz(const uint8_t* p, size_t o) { return rec::GetI32(p + o); }
int32_t ArvaEgesz(const std::vector<uint8_t>& b, size_t o) { return ArvaEgesz(b.data(), o); }

// Keys read in file order, sorted for searching; a file already in key order is left as it is.
template <class K>
void RendezveKulcsok(std::vector<K>& v) {
  if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
}

}  // namespace

bool HatteradatokTorlese(const Kerdes& lezartKerdes, const Csik& csik) {
  KarbantartoZar zar;
  // An employee file gone or emptied would send every relationship, and with them the whole
  // year's results, lines and working time, to the archives.
  GazdaFajlKell(Utvonal(kDOLGOZOKfajl), DOLGOZOKtype::kSize, {{Utvonal(kJOGVISZfajl), JVtype::kSize}});
  {
    std::vector<HivatkozoFajl> havi;
    for (int ho = 1; ho <= 12; ++ho)
      for (const HivatkozoFajl& h : {HivatkozoFajl{BERJutvonal(ho), BJtype::kSize}, HivatkozoFajl{BERDutvonal(ho), JRtype::kSize},
                                     HivatkozoFajl{HMIDutvonal(ho), HMIDtype::kSize}})
        havi.push_back(h);
    GazdaFajlKell(Utvonal(kJOGVISZfajl), JVtype::kSize, havi);
  }
  TobbFajlosValtozas v(CegUtvonal(), "archiválás");
  auto lepes = [&](int eltolas, int resz) {
    if (csik) csik(eltolas + resz);
  };

  // 1. Relationships of no employee. Only the keys are read: in most years nothing goes, and a
  // copy of every record of the year costs many times the reading.
  std::vector<int32_t> dolgozok;
  ForEachRecord(Utvonal(kDOLGOZOKfajl), DOLGOZOKtype::kSize, [&](int64_t n) { dolgozok.reserve(static_cast<size_t>(n)); },
                [&](const uint8_t* p) { dolgozok.push_back(ArvaEgesz(p, 0)); });
  std::sort(dolgozok.begin(), dolgozok.end());
  auto dolgozoVan = [&](int32_t kod) { return std::binary_search(dolgozok.begin(), dolgozok.end(), kod); };
  const std::string jvUt = Utvonal(kJOGVISZfajl);
  std::vector<JvKulcs> jogviszonyok;  // those that stay, sorted
  int64_t jvMegy = 0;
  ForEachRecord(jvUt, JVtype::kSize, [&](int64_t n) { jogviszonyok.reserve(static_cast<size_t>(n)); },
                [&](const uint8_t* p) {
                  if (dolgozoVan(ArvaEgesz(p, 0)))
                    jogviszonyok.push_back({ArvaEgesz(p, 0), ArvaEgesz(p, 4)});
                  else
                    ++jvMegy;
                });
  std::sort(jogviszonyok.begin(), jogviszonyok.end());
  if (jvMegy > 0) {
    const NyersRekordok jvRegi = ReadAllRecordsRaw(jvUt, JVtype::kSize);
    const Szetvalogatas jv = Szetvalogat(jvRegi, [&](const auto& b) { return dolgozoVan(ArvaEgesz(b, 0)); });
    v.Csere(jvUt, JVtype::kSize, jvRegi, jv.marad);
    Hozzafuzes(v, Utvonal(kTJOGVISZfajl), JVtype::kSize, jv.megy);
  }
  lepes(0, 100);

  // 2-4. Results, lines and working time of no remaining relationship, month by month.
  auto jvVan = [&](const uint8_t* p) {
    return std::binary_search(jogviszonyok.begin(), jogviszonyok.end(), JvKulcs{ArvaEgesz(p, 0), ArvaEgesz(p, 4)});
  };
  auto van = [&](const std::vector<uint8_t>& b) { return jvVan(b.data()); };
  std::set<int> valtozott, lezart;
  struct Lepes {
    std::string (*fajl)(int);
    std::string (*archiv)(int);
    int meret;
  };
  const Lepes lepesek[] = {{BERJutvonal, TBRJutvonal, BJtype::kSize},
                           {BERDutvonal, TBRDutvonal, JRtype::kSize},
                           {HMIDutvonal, THMIutvonal, HMIDtype::kSize}};
  for (int l = 0; l < 3; ++l)
    for (int ho = 1; ho <= 12; ++ho) {
      // A month all of whose records stay is told so record by record, in the file's block.
      bool mindMarad = true;
      ForEachRecord(lepesek[l].fajl(ho), lepesek[l].meret, [](int64_t) {},
                    [&](const uint8_t* p) { mindMarad = mindMarad && jvVan(p); });
      if (!mindMarad && SzuresArchivba(v, lepesek[l].fajl(ho), lepesek[l].archiv(ho), lepesek[l].meret, van) > 0)
        valtozott.insert(ho);
      lepes(100 * (l + 1), ArvaArany(static_cast<size_t>(ho), 12));
    }
  for (int ho : LezartHonapok(valtozott)) lezart.insert(ho);
  if (v.Ures()) return true;
  if (!LezartHonapokJovahagyasa(lezart, lezartKerdes)) return false;
  v.Vegrehajtas();
  return true;
}

std::vector<TorlendoMozgas> TartKotEll(const Csik& csik) {
  KarbantartoZar zar;
  // A relationship file gone or emptied would take every movement of the year for an orphan and
  // give its deduction back to the garnishment.
  GazdaFajlKell(Utvonal(kJOGVISZfajl), JVtype::kSize, {{Utvonal(kTARTKOTMOZGfajl), TKMtype::kSize}});
  const int32_t ev = static_cast<int32_t>(WholeNumber(AdatEv, 0, 9999));
  // Of the relationships only their codes count. Sorted lists searched by halving: a tree of a
  // whole office's relationships or a month's results costs many times the reading of their files.
  const std::vector<JogviszonyFajta> jvk = JogviszonyFajtak(Utvonal(kJOGVISZfajl));
  std::vector<JvKulcs> jogviszonyok;
  jogviszonyok.reserve(jvk.size());
  for (const JogviszonyFajta& j : jvk) jogviszonyok.push_back({j.ssz, j.jvssz});
  RendezveKulcsok(jogviszonyok);
  // The recorded calculations of each month, read once; a month with no file has none.
  using Szamfejtes = std::tuple<int32_t, int32_t, int32_t>;
  std::map<int, std::vector<Szamfejtes>> szamfejtesek;
  auto szamfejtve = [&](const TKMtype& m) {
    if (m.ho < 1 || m.ho > 12) return false;
    auto it = szamfejtesek.find(m.ho);
    if (it == szamfejtesek.end()) {
      static const size_t kSsz = rec::Field<BJtype>("ssz", rec::Kind::Int32).offset,
                          kJv = rec::Field<BJtype>("jvssz", rec::Kind::Int32).offset,
                          kHany = rec::Field<BJtype>("hanyadik", rec::Kind::Int32).offset;
      it = szamfejtesek.emplace(m.ho, std::vector<Szamfejtes>{}).first;
      std::vector<Szamfejtes>& v = it->second;
      ForEachRecord(
          BERJutvonal(m.ho), BJtype::kSize, [&](int64_t n) { v.reserve(static_cast<size_t>(n)); },
          [&](const uint8_t* p) { v.emplace_back(ArvaEgesz(p, kSsz), ArvaEgesz(p, kJv), ArvaEgesz(p, kHany)); });
      RendezveKulcsok(v);
    }
    return std::binary_search(it->second.begin(), it->second.end(), Szamfejtes{m.ssz, m.jvssz, m.hanyadik});
  };
  auto marad = [&](const TKMtype& m) {
    if (m.ev == ev || m.ev == 0) {
      if (!std::binary_search(jogviszonyok.begin(), jogviszonyok.end(), JvKulcs{m.ssz, m.jvssz})) return false;
    } else {
      return !jvk.empty();
    }
    return m.ev != ev || szamfejtve(m);
  };

  const std::string mozgUt = Utvonal(kTARTKOTMOZGfajl);
  const NyersRekordok mozgRegi = ReadAllRecordsRaw(mozgUt, TKMtype::kSize);
  NyersRekordok maradt;
  std::vector<TorlendoMozgas> torolt;
  for (size_t i = 0; i < mozgRegi.size(); ++i) {
    TKMtype m;
    m.FromBytes(mozgRegi[i].data());
    if (marad(m))
      maradt.push_back(mozgRegi[i]);
    else
      torolt.push_back({m, {}});
    if (csik) csik(ArvaArany(i + 1, mozgRegi.size()));
  }
  if (torolt.empty()) return torolt;

  const DolgozoNevek nevek = DolgozoNevek::Beolvasas(Utvonal(kDOLGOZOKfajl));
  // A movement of no relationship is most often a deleted employee's: his name is in the store.
  const DolgozoNevek toroltek = DolgozoNevek::Beolvasas(Utvonal(kTORLDOLGfajl));
  const std::string tkUt = Utvonal(kTARTKOTfajl);
  const NyersRekordok tkRegi = ReadAllRecordsRaw(tkUt, TKtype::kSize);
  std::vector<TKtype> letiltasok = Dekodolas<TKtype>(tkRegi);
  for (TorlendoMozgas& t : torolt) {
    if (const std::string* n = nevek.Nev(t.mozgas.ssz))
      t.nev = *n;
    else if (const std::string* n = toroltek.Nev(t.mozgas.ssz))
      t.nev = *n;
    for (TKtype& k : letiltasok) {
      if (k.ssz != t.mozgas.ssz || JobbLevag(k.hatsz) != JobbLevag(t.mozgas.hatsz)) continue;
      if (k.ossz != 0) k.hatra += t.mozgas.osszeg;
      break;
    }
  }
  NyersRekordok tkUj;
  for (const TKtype& k : letiltasok) tkUj.push_back(Nyers(k));
  TobbFajlosValtozas v(CegUtvonal(), "tartási kötelezettségek");
  v.Csere(mozgUt, TKMtype::kSize, mozgRegi, maradt);
  v.Csere(tkUt, TKtype::kSize, tkRegi, tkUj);
  v.Vegrehajtas();
  return torolt;
}

void TartKotEllLista(const std::vector<TorlendoMozgas>& torolt) {
  const std::string vonal(95, '\x1b');
  Paginator lap(
      LapKeret(NYCONFrek), 5,
      [&](int) {
        FejlecIras();
        NyomtatFile.WriteLn("");
        NyomtatFile.WriteLn("Hibás tartási kötelezettség adatbázis rendezése");
        NyomtatFile.WriteLn(NyomtKod6 + "SSz. JV. HH  Év  Hó Határozatszám          Érték [Ft] Dolgozó neve");
        NyomtatFile.WriteLn(vonal);
      },
      [&] { NyomtatFile.WriteLn(vonal); });
  auto j = [](int64_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); };
  for (const TorlendoMozgas& t : torolt) {
    const TKMtype& m = t.mozgas;
    lap.Open();
    lap.Line(j(m.ssz, 4) + " " + j(m.jvssz, 3) + " " + j(m.hanyadik, 2) + " " + j(m.ev, 4) + " " + j(m.ho, 2) + " " +
             JobbraIgazit(m.hatsz, 20) + " " + SzamFormaz(12, 0, m.osszeg) + " " + BalraIgazitVag(t.nev, 30));
    lap.BreakIfFull();
  }
  lap.Finish();
}

int64_t ToroltJVMrekHelyreall(const Csik& csik) {
  KarbantartoZar zar;
  using Kulcs = std::tuple<int32_t, int32_t, int32_t>;
  // A result and a job entry both start with the employee code, the relationship and the job
  // entry numbers: only those are read of the year's results, decoding them whole would cost
  // many times the reading.
  auto kulcs = [](const uint8_t* p) { return Kulcs{ArvaEgesz(p, 0), ArvaEgesz(p, 4), ArvaEgesz(p, 8)}; };
  std::vector<Kulcs> meglevok;  // the job entries of the file, sorted
  ForEachRecord(Utvonal(kJOGVMUNKfajl), JVMtype::kSize, [&](int64_t n) { meglevok.reserve(static_cast<size_t>(n)); },
                [&](const uint8_t* p) { meglevok.push_back(kulcs(p)); });
  std::sort(meglevok.begin(), meglevok.end());
  std::set<Kulcs> ujak;  // the entries put back so far
  auto megvan = [&](const Kulcs& k) {
    return std::binary_search(meglevok.begin(), meglevok.end(), k) || !ujak.insert(k).second;
  };
  // The first deleted copy of each entry, read when the first missing entry turns up: most
  // years miss none.
  std::optional<std::map<Kulcs, JVMtype>> toroltek;
  auto torolt = [&](const Kulcs& k) -> const JVMtype* {
    if (!toroltek) {
      toroltek.emplace();
      for (const JVMtype& m : ReadAllRecords<JVMtype>(Utvonal(kTORLJOGVMUNKfajl)))
        toroltek->emplace(Kulcs{m.ssz, m.jvssz, m.JVMssz}, m);
    }
    const auto t = toroltek->find(k);
    return t == toroltek->end() ? nullptr : &t->second;
  };
  NyersRekordok uj;
  for (int ho = 1; ho <= 12; ++ho) {
    size_t db = 0, i = 0;
    ForEachRecord(BERJutvonal(ho), BJtype::kSize, [&](int64_t n) { db = static_cast<size_t>(n); }, [&](const uint8_t* p) {
      if (csik) csik(ArvaArany(++i, db));
      const Kulcs k = kulcs(p);
      if (megvan(k)) return;
      if (const JVMtype* t = torolt(k)) {
        uj.push_back(Nyers(*t));
        return;
      }
      const JVMtype felre = JOGVMUNKrek;
      JOGVMUNKalapertek();
      JVMtype m = JOGVMUNKrek;
      JOGVMUNKrek = felre;
      std::tie(m.ssz, m.jvssz, m.JVMssz) = k;
      m.JVMkezd = "0000.00.00";
      m.JVMvege = "9999.99.99";
      uj.push_back(Nyers(m));
    });
  }
  if (uj.empty()) return 0;
  TobbFajlosValtozas v(CegUtvonal(), "munkabejegyzések");
  Hozzafuzes(v, Utvonal(kJOGVMUNKfajl), JVMtype::kSize, uj);
  v.Vegrehajtas();
  return static_cast<int64_t>(uj.size());
}
