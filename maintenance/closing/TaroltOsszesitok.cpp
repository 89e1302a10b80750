#include "maintenance/closing/TaroltOsszesitok.h"

#include <algorithm>
#include <unordered_map>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "platform/Os.h"

namespace {

std::string TaroltSzam(int64_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); }
std::string TaroltOsszeg(double x) { return SzamFormaz(14, 0, x); }

std::string Kulcsok(const BJtype& r) { return TaroltSzam(r.ssz, 4) + " " + TaroltSzam(r.jvssz, 2) + " " + TaroltSzam(r.JVMssz, 3) + " "; }

std::string Vege(const BJtype& r, int64_t n) {
  return BalraIgazitVag(r.rogzido.substr(0, std::min<size_t>(10, r.rogzido.size())), 10) + " " + TaroltSzam(r.rogzito, 4) +
         " " + BalraIgazit(r.zdatum, 10) + "    [" + std::to_string(n) + "]";
}

std::string NormalSor(const BJtype& r, const std::string& nev, int64_t n) {
  return Kulcsok(r) + BalraIgazitVag(nev, 30) + " " + TaroltSzam(r.hanyadik, 2) + " " + TaroltOsszeg(r.brutto) + " " +
         TaroltOsszeg(r.ledolgoz) + " " + TaroltOsszeg(LevontSzja(r)) + " " + Vege(r, n);
}

std::string EgyszerusitettSor(const BJtype& r, const std::string& nev, int64_t n) {
  const std::string idoszak = r.efkezd + " - " + r.efvege;
  return Kulcsok(r) + BalraIgazitVag(nev, 26) + " EFO " + TaroltSzam(r.hanyadik, 2) + " " + TaroltOsszeg(r.kifizj) + " " +
         BalraIgazit(idoszak.substr(0, 7), 14) + " " + TaroltOsszeg(r.kozteher) + " " + Vege(r, n);
}

bool Fajtaju(const BJtype& r, BJfajta f) {
  switch (f) {
    case BJfajta::Normal: return r.efjell == 0;
    case BJfajta::Egyszerusitett: return r.efjell >= 1;
    default: return true;
  }
}

// The months' local copies one after the other, months with no file left out.
std::string EvesOsszefuzes() {
  const std::string cel = Utvonal(kBERJ13fajl);
  ReplaceFileByWriting(cel, BJtype::kSize, [](RecordFile& f) {
    f.WriteBehind(true);
    for (int ho = 1; ho <= 12; ++ho) {
      const std::string ut = BERJutvonal(ho);
      if (!FajlLetezik(ut)) continue;
      ForEachRecord(FrissHelyiMasolat(ut), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) { f.WriteRaw(p); });
    }
  });
  return cel;
}

bool SertetlenRekord(const uint8_t* p) { return rec::GetI32(p) != 0 && rec::GetI32(p + 4) != 0 && rec::GetI32(p + 8) != 0; }
bool Sertetlen(const std::vector<uint8_t>& b) { return SertetlenRekord(b.data()); }

}  // namespace

BJlista TaroltOsszesitok(const BJlistaSzuro& sz) {
  BJlista l;
  l.fajl = sz.honap == kEgeszEv ? EvesOsszefuzes() : FrissHelyiMasolat(BERJutvonal(sz.honap));
  std::unordered_map<int32_t, std::string> nevek;
  for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA"))))
    nevek.emplace(d.ssz, DolgozoNev(d));  // the first record of a code counts
  int64_t n = 0;
  ForEachRecord(l.fajl, BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    const int64_t sorszam = n++;
    BJtype r;
    r.FromBytes(p);
    if (!Fajtaju(r, sz.fajta)) return;
    if (sz.ssz && *sz.ssz != r.ssz) return;
    if (sz.jvssz && *sz.jvssz != r.jvssz) return;
    const auto d = nevek.find(r.ssz);
    if (d == nevek.end()) {
      if (std::find(l.hianyzok.begin(), l.hianyzok.end(), r.ssz) == l.hianyzok.end()) l.hianyzok.push_back(r.ssz);
      return;
    }
    l.sorok.push_back(r.efjell >= 1 ? EgyszerusitettSor(r, d->second, sorszam) : NormalSor(r, d->second, sorszam));
  });
  return l;
}

std::string HianyzoDolgozokUzenete(const std::vector<int32_t>& hianyzok) {
  if (hianyzok.size() == 1) return "Hiba! Nem találom a(z) " + std::to_string(hianyzok[0]) + " kódú dolgozót!";
  std::string kodok;
  for (int32_t k : hianyzok) kodok += (kodok.empty() ? "" : ", ") + std::to_string(k);
  return "Hiba! Nem találom a következő kódú dolgozókat: " + kodok + "!";
}

std::optional<BJtype> BJlistaRekord(const std::string& fajl, int64_t n) {
  RecordFile f(BJtype::kSize);
  f.Assign(fajl);
  f.OpenRead();
  std::optional<BJtype> r;
  if (n >= 0 && n < f.FileSize()) {
    f.Seek(n);
    f.Read(r.emplace());
  }
  f.Close();
  return r;
}

BJellenorzes BJadatEllenorzes(int honap, bool javitas, const Kerdes& lezartKerdes) {
  BJellenorzes e;
  const std::string berj = BERJutvonal(honap), berd = BERDutvonal(honap);
  if (!javitas) {
    e.hibas = KimaradokHelyben(berj, BJtype::kSize, SertetlenRekord);
    return e;
  }
  KarbantartoZar zar;
  // Sound files, the usual case, are only read through; both are taken whole only to be mended.
  if (KimaradokHelyben(berj, BJtype::kSize, SertetlenRekord) == 0 &&
      KimaradokHelyben(berd, JRtype::kSize, SertetlenRekord) == 0)
    return e;
  const NyersRekordok eredmenyek = ReadAllRecordsRaw(berj, BJtype::kSize);
  const Szetvalogatas bj = Szetvalogat(eredmenyek, Sertetlen);
  const NyersRekordok sorok = ReadAllRecordsRaw(berd, JRtype::kSize);
  const Szetvalogatas jr = Szetvalogat(sorok, Sertetlen);
  e.hibas = static_cast<int64_t>(bj.megy.size());
  if (bj.megy.empty() && jr.megy.empty()) return e;
  if (!LezartHonapokJovahagyasa(LezartHonapok({honap}), lezartKerdes)) {
    e.elvetve = true;
    return e;
  }
  TobbFajlosValtozas v(CegUtvonal(), "javítás " + HoSzoveg(honap));
  if (!bj.megy.empty()) {
    v.Csere(berj, BJtype::kSize, eredmenyek, bj.marad);
    Hozzafuzes(v, TBRJutvonal(honap), BJtype::kSize, bj.megy);
  }
  if (!jr.megy.empty()) {
    v.Csere(berd, JRtype::kSize, sorok, jr.marad);
    Hozzafuzes(v, TBRDutvonal(honap), JRtype::kSize, jr.megy);
  }
  v.Vegrehajtas();
  return e;
}

std::string BJellenorzesUzenete(bool javitas, int64_t hibas) {
  const std::string n = std::to_string(hibas);
  if (!javitas) return "Találtam " + n + " hibás tételt.";
  if (hibas == 0) return "Nem találtam hibát.";
  return "Töröltem " + n +
         " hibás tételt, a hozzá tartozó részletezőkkel együtt. Ellenőrizze a rendszerben lévő adatokat. "
         "A program forgalmazója nem vállal felelősséget az adatbázis hibájából adódó közvetlen vagy közvetett "
         "kárért. Szükség esetén kérjen segítséget az Ügyfélszolgálattól.";
}
