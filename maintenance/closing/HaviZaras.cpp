#include "maintenance/closing/HaviZaras.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "maintenance/common/KarbantartoValtozas.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/LeadottHonapok.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/results/Eredmenyek.h"

namespace {

// Only the closing date is read and written, in the file's own bytes: what `Lezart` asks and what
// stamping a decoded result would write, without decoding every result of the month.
const rec::FieldInfo& ZarasDatum() {
  static const rec::FieldInfo& f = rec::Field<BJtype>("zdatum");
  return f;
}
bool Nyitott(const uint8_t* r) { return DatumUres(rec::GetText(r + ZarasDatum().offset, ZarasDatum().capacity)); }
ZarasKulcs Kulcsa(const uint8_t* r) {
  static const size_t kSsz = rec::Field<BJtype>("ssz", rec::Kind::Int32).offset,
                      kJv = rec::Field<BJtype>("jvssz", rec::Kind::Int32).offset,
                      kHany = rec::Field<BJtype>("hanyadik", rec::Kind::Int32).offset;
  static const rec::FieldInfo& rogzido = rec::Field<BJtype>("rogzido");
  // The calculation as it stands, every figure: one re-valued after the check was not seen by it,
  // though its recording time is the same.
  char lenyomat[17];
  std::snprintf(lenyomat, sizeof lenyomat, "%016llx",
                static_cast<unsigned long long>(NaploEllenorzoOsszeg(r, static_cast<size_t>(BJtype::kSize))));
  return {rec::GetI32(r + kSsz), rec::GetI32(r + kJv), rec::GetI32(r + kHany),
          rec::GetText(r + rogzido.offset, rogzido.capacity) + " " + lenyomat};
}
// Whether the closing may stamp the result: open, and seen by the check when it is given.
bool Zarhato(const uint8_t* r, const std::set<ZarasKulcs>* latott) {
  return Nyitott(r) && (!latott || latott->count(Kulcsa(r)));
}
// Stamps the result when it is open and seen; true when it was.
bool Lezaras(uint8_t* r, const std::string& datum, const std::set<ZarasKulcs>* latott) {
  if (!Zarhato(r, latott)) return false;
  rec::PutText(r + ZarasDatum().offset, ZarasDatum().capacity, datum.substr(0, 10));
  return true;
}

}  // namespace

std::set<ZarasKulcs> HaviEredmenyKulcsok(int honap) {
  std::set<ZarasKulcs> k;
  ForEachRecord(BERJutvonal(honap), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* r) { k.insert(Kulcsa(r)); });
  return k;
}

HaviZarasEredmeny HaviZaras(int honap, const std::string& datum, const std::function<void(int)>& csik,
                            const std::set<ZarasKulcs>* latott) {
  KarbantartoZar zar;
  const std::string berj = BERJutvonal(honap);
  int64_t n = 0, nyitott = 0;
  HaviZarasEredmeny e;
  e.elavult = ElavultSzamfejtesSorok(honap, ElavultSzamfejtesek(honap));
  if (!e.elavult.empty()) return e;
  ForEachRecord(berj, BJtype::kSize, [&](int64_t x) { n = x; }, [&](const uint8_t* r) {
    nyitott += Zarhato(r, latott);
    e.kimaradt += Nyitott(r) && !Zarhato(r, latott);
  });
  if (nyitott == 0) return e;
  int arany = -1;
  auto halad = [&](int64_t i) {
    const int most = static_cast<int>((i + 1) * 100 / n);
    if (csik && most != arany) csik(arany = most);
  };
  TobbFajlosValtozas v(CegUtvonal(), "zárás " + HoSzoveg(honap));
  int64_t db = 0;
  // What the month's closed calculations hold once it is closed is kept: a later change of the
  // month names the closing at the act.
  HonapFigurai lezart;
  const auto figurak = [&](const uint8_t* r) {
    if (Nyitott(r)) return;
    BJtype b;
    b.FromBytes(r);
    lezart[{b.ssz, b.jvssz}].Hozzaad(b);
    lezart[{0, 0}].Hozzaad(b);
  };
  if (2 * nyitott > n) {
    // An open month, the usual case: its new version is written as the results are read.
    v.UjValtozatIrasa(berj, BJtype::kSize, [&](const TobbFajlosValtozas::RekordAtado& tesz) {
      std::array<uint8_t, BJtype::kSize> r;
      int64_t i = 0;
      ForEachRecord(berj, BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
        std::memcpy(r.data(), p, r.size());
        db += Lezaras(r.data(), datum, latott);
        figurak(r.data());
        tesz(r.data());
        halad(i++);
      });
    });
  } else {
    // A few results left open: only those are written, in place.
    std::vector<uint8_t> b = RekordBajtok(berj, BJtype::kSize);
    std::vector<bool> lezarva(b.size() / BJtype::kSize, false);
    for (size_t i = 0; i < lezarva.size(); ++i) {
      lezarva[i] = Lezaras(b.data() + i * BJtype::kSize, datum, latott);
      db += lezarva[i];
      figurak(b.data() + i * BJtype::kSize);
      halad(static_cast<int64_t>(i));
    }
    v.Modositas(berj, BJtype::kSize, std::move(b), lezarva);
  }
  LeadasRogzitese(Leadas::Zaras, honap, datum, lezart, &v);
  v.Vegrehajtas();
  e.lezarva = db;
  return e;
}
