#include "maintenance/repair/EllenorzoRutinok.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>
#include <unordered_map>

#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/results/Eredmenyek.h"

namespace {

int Arany(size_t kesz, size_t osszes) { return osszes == 0 ? 100 : static_cast<int>((kesz * 100 + osszes / 2) / osszes); }

// Every record of one file changed by `modosit`, written back in place as one change.
template <class R>
void MindenRekordModositasa(const std::string& utvonal, const std::string& jel, const std::function<void(R&)>& modosit,
                            const Csik& csik) {
  KarbantartoZar zar;
  const NyersRekordok regi = ReadAllRecordsRaw(utvonal, R::kSize);
  NyersRekordok uj(regi.size());
  for (size_t i = 0; i < regi.size(); ++i) {
    R r;
    r.FromBytes(regi[i].data());
    modosit(r);
    uj[i] = Nyers(r);
    if (csik) csik(Arany(i + 1, regi.size()));
  }
  TobbFajlosValtozas v(CegUtvonal(), jel);
  v.Csere(utvonal, R::kSize, regi, uj);
  if (!v.Ures()) v.Vegrehajtas();
}

using Kulcs = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// The key of a result or a line, from its own bytes.
template <class R>
Kulcs NyersKulcs(const uint8_t* p) {
  static const int o[4] = {rec::Field<R>("ssz").offset, rec::Field<R>("jvssz").offset, rec::Field<R>("JVMssz").offset,
                           rec::Field<R>("hanyadik").offset};
  return {rec::GetI32(p + o[0]), rec::GetI32(p + o[1]), rec::GetI32(p + o[2]), rec::GetI32(p + o[3])};
}

bool KodKezdet(const std::string& kod, const char* eleje) { return kod.rfind(eleje, 0) == 0; }

// A change of the year's results and lines that is made only when no closed month is touched or
// the operator agrees.
struct EvesValtozas {
  explicit EvesValtozas(const std::string& jel) : v(CegUtvonal(), jel) {}
  TobbFajlosValtozas v;
  std::set<int> lezart;  // changed months that hold a closed result
  bool Vegrehajtas(const Kerdes& kerdes) {
    if (v.Ures()) return true;
    if (!LezartHonapokJovahagyasa(lezart, kerdes)) return false;
    v.Vegrehajtas();
    return true;
  }
};

// A record rewritten within the change as only the bytes that differ from what it held, from the
// first to the last: the rest is the same either way. A year of results each changed in one
// field would otherwise put every whole record into the change, hundreds of megabytes held in
// memory and copied again into the journal. True when anything differs.
bool ElteroBajtokIrasa(TobbFajlosValtozas& v, const std::string& utvonal, int64_t bajt, const uint8_t* regi,
                       const std::vector<uint8_t>& uj) {
  size_t elso = 0, veg = uj.size();
  while (elso < veg && regi[elso] == uj[elso]) ++elso;
  while (veg > elso && regi[veg - 1] == uj[veg - 1]) --veg;
  if (elso == veg) return false;
  // Byte-sized "records": the change writes them at their byte and leaves the length alone.
  v.Iras(utvonal, 1, bajt + static_cast<int64_t>(elso), {uj.begin() + static_cast<long>(elso), uj.begin() + static_cast<long>(veg)});
  return true;
}

}  // namespace

void TavolletiAlapra(const Csik& csik) {
  MindenRekordModositasa<JVtype>(Utvonal(kJOGVISZfajl), "távolléti díj", [](JVtype& j) { j.tavdij = 100; }, csik);
}

void SZABalapra(const Csik& csik) {
  MindenRekordModositasa<DOLGSZABtype>(Utvonal(kDOLGSZABfajl), "hozott szabadság", [](DOLGSZABtype& d) {
    d.nyito = 0;
    d.hozBetsz = 0;
    d.kivettszab = 0;
    d.kivettOra = 0;
  }, csik);
}

bool CsalTamEll(const Kerdes& lezartKerdes, const Csik& csik) {
  KarbantartoZar zar;
  EvesValtozas e("családtámogatás");
  static const rec::FieldInfo& kod = rec::Field<JRtype>("kod");
  static const size_t szErt = static_cast<size_t>(rec::Field<JRtype>("sz_ert", rec::Kind::Real).offset);
  static const rec::FieldInfo& zdatum = rec::Field<BJtype>("zdatum");
  static const size_t csaltamHely = static_cast<size_t>(rec::Field<BJtype>("csaltam", rec::Kind::Real).offset);
  // The month's family support lines by key, kept in key order: a hash table of a large office's
  // month lies spread over the memory, and its look-ups, one a result, missed the processor's
  // caches once the month outgrew them.
  struct KulcsOsszeg {
    Kulcs kulcs;
    double osszeg;
  };
  std::vector<KulcsOsszeg> tamogatas;
  for (int ho = 1; ho <= 12; ++ho) {
    // The lines and the results are looked at where they lie in the read block, and a result is
    // decoded only when its family support changes: a year of a large office decoded record by
    // record cost many times its reading.
    tamogatas.clear();
    ForEachRecord(BERDutvonal(ho), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (Kod16011Vizsgalat(rec::GetText(p + kod.offset, kod.capacity)))
        tamogatas.push_back({NyersKulcs<JRtype>(p), 0.0 + rec::GetReal(p + szErt)});  // a -0 line sums to 0
    });
    // Summed key by key in file order, as the lines come.
    std::stable_sort(tamogatas.begin(), tamogatas.end(),
                     [](const KulcsOsszeg& a, const KulcsOsszeg& b) { return a.kulcs < b.kulcs; });
    size_t egyedi = 0;
    for (size_t i = 0; i < tamogatas.size(); ++i) {
      if (egyedi > 0 && tamogatas[egyedi - 1].kulcs == tamogatas[i].kulcs) tamogatas[egyedi - 1].osszeg += tamogatas[i].osszeg;
      else tamogatas[egyedi++] = tamogatas[i];
    }
    tamogatas.resize(egyedi);
    // The results lie in the order of their lines in the usual file: the next result's sum is
    // then the one after the last found, and the search over the month is the exception.
    size_t utolso = 0;
    auto osszeg = [&](const Kulcs& k) {
      for (size_t i = utolso; i < std::min(utolso + 2, tamogatas.size()); ++i)
        if (tamogatas[i].kulcs == k) return tamogatas[utolso = i].osszeg;
      const auto t = std::lower_bound(tamogatas.begin(), tamogatas.end(), k,
                                      [](const KulcsOsszeg& a, const Kulcs& b) { return a.kulcs < b; });
      if (t == tamogatas.end() || t->kulcs != k) return 0.0;
      utolso = static_cast<size_t>(t - tamogatas.begin());
      return t->osszeg;
    };
    // The result with its family support as the lines give it; false when its bytes stay (a -0
    // is not a 0 on the disk, but the stored -0 is kept for a 0).
    const std::string berj = BERJutvonal(ho);
    BJtype r;
    auto ujRekord = [&](const uint8_t* p, std::vector<uint8_t>& uj) {
      const double csaltam = osszeg(NyersKulcs<BJtype>(p));
      if (std::memcmp(&csaltam, p + csaltamHely, sizeof csaltam) == 0) return false;
      r.FromBytes(p);
      r.csaltam = csaltam;
      uj = Nyers(r);
      return std::memcmp(uj.data(), p, BJtype::kSize) != 0;
    };
    // Whether the month is closed is known at its end, and so is how many results change.
    size_t db = 0, i = 0, valtozik = 0;
    bool lezart = false;
    std::vector<uint8_t> uj;
    ForEachRecord(berj, BJtype::kSize, [&](int64_t n) { db = static_cast<size_t>(n); }, [&](const uint8_t* p) {
      const size_t hol = i++;
      if (csik) csik(Arany(hol + 1, db));
      lezart = lezart || !DatumUres(rec::GetText(p + zdatum.offset, zdatum.capacity));
      if (ujRekord(p, uj)) ++valtozik;
    });
    if (valtozik == 0) continue;
    if (2 * valtozik > db) {
      // Mostly every result changes (the first check of a year): the month is written anew
      // beside the old file as it is read, one write a block instead of one a result.
      e.v.UjValtozatIrasa(berj, BJtype::kSize, [&](const TobbFajlosValtozas::RekordAtado& tesz) {
        ForEachRecord(berj, BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
          tesz(ujRekord(p, uj) ? uj.data() : p);
        });
      });
    } else {
      int64_t hol = 0;
      ForEachRecord(berj, BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
        const int64_t bajt = hol++ * BJtype::kSize;
        if (ujRekord(p, uj)) ElteroBajtokIrasa(e.v, berj, bajt, p, uj);
      });
    }
    if (lezart) e.lezart.insert(ho);
  }
  return e.Vegrehajtas(lezartKerdes);
}

int64_t ErdekkepviseletKerekites(const Kerdes& lezartKerdes, const Csik& csik) {
  KarbantartoZar zar;
  EvesValtozas e("érdekképviseleti díj");
  static const rec::FieldInfo& kod = rec::Field<JRtype>("kod");
  static const rec::FieldInfo& zdatum = rec::Field<BJtype>("zdatum");
  static const size_t szErt = static_cast<size_t>(rec::Field<JRtype>("sz_ert", rec::Kind::Real).offset);
  int64_t db = 0;
  // Only the union fee lines are kept, as their bytes with their places, and a line is decoded
  // only when its amount is to be rounded: a month's other lines and the results without a fee
  // are looked at where they lie in the read block. The buffers serve every month.
  std::vector<int64_t> helyek;
  std::vector<uint8_t> sorok;  // the fee lines' bytes, as rounded so far
  std::unordered_map<Kulcs, std::vector<size_t>, RecordKeyHash> dijak;  // the union fee lines of each result, in file order
  for (int ho = 1; ho <= 12; ++ho) {
    helyek.clear();
    sorok.clear();
    dijak.clear();
    int64_t hol = 0;
    ForEachRecord(BERDutvonal(ho), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      const int64_t i = hol++;
      if (!KodKezdet(rec::GetText(p + kod.offset, kod.capacity), "93013")) return;
      dijak[NyersKulcs<JRtype>(p)].push_back(helyek.size());
      helyek.push_back(i);
      sorok.insert(sorok.end(), p, p + JRtype::kSize);
    });
    // Whether the month is closed is known once every result has been read.
    bool lezart = false, irt = false;
    size_t n = 0, i = 0;
    ForEachRecord(BERJutvonal(ho), BJtype::kSize, [&](int64_t x) { n = static_cast<size_t>(x); }, [&](const uint8_t* p) {
      const size_t hely = i++;
      if (csik) csik(Arany(static_cast<size_t>(ho - 1) * n + hely + 1, 12 * n));
      lezart = lezart || !DatumUres(rec::GetText(p + zdatum.offset, zdatum.capacity));
      const auto d = dijak.find(NyersKulcs<BJtype>(p));
      if (d == dijak.end()) return;
      BJtype r;
      r.FromBytes(p);
      bool valtozott = false;
      for (size_t s : d->second) {
        uint8_t* sor = sorok.data() + s * JRtype::kSize;
        const double ertek = rec::GetReal(sor + szErt);
        const double kerek = Kerekit(0, ertek);
        if (kerek == ertek) continue;
        JRtype t;
        t.FromBytes(sor);
        r.brutto = r.brutto - t.sz_ert + kerek;
        t.sz_ert = kerek;
        // Only the bytes that differ go into the change: the amount, not the whole line.
        const std::vector<uint8_t> uj = Nyers(t);
        ElteroBajtokIrasa(e.v, BERDutvonal(ho), helyek[s] * JRtype::kSize, sor, uj);
        std::memcpy(sor, uj.data(), JRtype::kSize);  // a result met again sees the line rounded
        valtozott = true;
      }
      if (!valtozott) return;
      r.brutto = Kerekit(0, r.brutto);
      ElteroBajtokIrasa(e.v, BERJutvonal(ho), static_cast<int64_t>(hely) * BJtype::kSize, p, Nyers(r));
      irt = true;
      ++db;
    });
    if (irt && lezart) e.lezart.insert(ho);
  }
  return e.Vegrehajtas(lezartKerdes) ? db : -1;
}
