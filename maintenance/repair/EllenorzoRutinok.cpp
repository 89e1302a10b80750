#include "maintenance/repair/EllenorzoRutinok.h"

#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/results/Eredmenyek.h"

namespace {

int RutinArany(size_t kesz, size_t osszes) { return osszes == 0 ? 100 : static_cast<int>((kesz * 100 + osszes / 2) / osszes); }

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
    if (csik) csik(RutinArany(i + 1, regi.size()));
  }
  TobbFajlosValtozas v(CegUtvonal(), jel);
  v.Csere(utvonal, R::kSize, regi, uj);
  if (!v.Ures()) v.Vegrehajtas();
}

using RutinKulcs = std::tuple<int32_t, int32_t, int32_t, int32_t>;
template <class R>
RutinKulcs KulcsOf(const R& r) {
  return {r.ssz, r.jvssz, r.JVMssz, r.hanyadik};
}

// The same from a result's or a line's own bytes.
template <class R>
RutinKulcs NyersKulcs(const uint8_t* p) {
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
  for (int ho = 1; ho <= 12; ++ho) {
    std::map<RutinKulcs, double> tamogatas;
    // A month's lines are decoded one at a time: only the few family support lines are kept.
    ForEachRecord(BERDutvonal(ho), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      JRtype t;
      t.FromBytes(p);
      if (Kod16011Vizsgalat(t.kod)) tamogatas[KulcsOf(t)] += t.sz_ert;
    });
    // The results too are taken one at a time; whether the month is closed is known at its end.
    const std::string berj = BERJutvonal(ho);
    size_t db = 0, i = 0;
    bool lezart = false, irt = false;
    ForEachRecord(berj, BJtype::kSize, [&](int64_t n) { db = static_cast<size_t>(n); }, [&](const uint8_t* p) {
      BJtype r;
      r.FromBytes(p);
      const size_t hol = i++;
      if (csik) csik(RutinArany(hol + 1, db));
      lezart = lezart || Lezart(r);
      const auto t = tamogatas.find(KulcsOf(r));
      const double csaltam = t == tamogatas.end() ? 0 : t->second;
      // Written only where the stored bytes would change (a -0 is not a 0 on the disk).
      if (std::memcmp(&csaltam, &r.csaltam, sizeof csaltam) == 0) return;
      r.csaltam = csaltam;
      irt = ElteroBajtokIrasa(e.v, berj, static_cast<int64_t>(hol) * BJtype::kSize, p, Nyers(r)) || irt;
    });
    if (irt && lezart) e.lezart.insert(ho);
  }
  return e.Vegrehajtas(lezartKerdes);
}

int64_t ErdekkepviseletKerekites(const Kerdes& lezartKerdes, const Csik& csik) {
  KarbantartoZar zar;
  EvesValtozas e("érdekképviseleti díj");
  static const rec::FieldInfo& kod = rec::Field<JRtype>("kod");
  static const rec::FieldInfo& zdatum = rec::Field<BJtype>("zdatum");
  int64_t db = 0;
  for (int ho = 1; ho <= 12; ++ho) {
    // Only the union fee lines are decoded and kept, with their places: a month's other lines and
    // the results without a fee are looked at where they lie in the read block.
    std::vector<std::pair<int64_t, JRtype>> sorok;
    std::map<RutinKulcs, std::vector<size_t>> dijak;  // the union fee lines of each result, in file order
    int64_t hol = 0;
    ForEachRecord(BERDutvonal(ho), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      const int64_t i = hol++;
      if (!KodKezdet(rec::GetText(p + kod.offset, kod.capacity), "93013")) return;
      dijak[NyersKulcs<JRtype>(p)].push_back(sorok.size());
      sorok.emplace_back(i, JRtype{}).second.FromBytes(p);
    });
    // Whether the month is closed is known once every result has been read.
    bool lezart = false, irt = false;
    size_t n = 0, i = 0;
    ForEachRecord(BERJutvonal(ho), BJtype::kSize, [&](int64_t x) { n = static_cast<size_t>(x); }, [&](const uint8_t* p) {
      const size_t hely = i++;
      if (csik) csik(RutinArany(static_cast<size_t>(ho - 1) * n + hely + 1, 12 * n));
      lezart = lezart || !DatumUres(rec::GetText(p + zdatum.offset, zdatum.capacity));
      const auto d = dijak.find(NyersKulcs<BJtype>(p));
      if (d == dijak.end()) return;
      BJtype r;
      r.FromBytes(p);
      bool valtozott = false;
      for (size_t s : d->second) {
        JRtype& t = sorok[s].second;
        const double kerek = Kerekit(0, t.sz_ert);
        if (kerek == t.sz_ert) continue;
        r.brutto = r.brutto - t.sz_ert + kerek;
        t.sz_ert = kerek;
        e.v.Iras(BERDutvonal(ho), JRtype::kSize, sorok[s].first, Nyers(t));
        valtozott = true;
      }
      if (!valtozott) return;
      r.brutto = Kerekit(0, r.brutto);
      e.v.Iras(BERJutvonal(ho), BJtype::kSize, static_cast<int64_t>(hely), Nyers(r));
      irt = true;
      ++db;
    });
    if (irt && lezart) e.lezart.insert(ho);
  }
  return e.Vegrehajtas(lezartKerdes) ? db : -1;
}
