#include "maintenance/closing/TaroltOsszesitok.h"

#include <algorithm>
#include <functional>

#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/AdatFajlok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "platform/Os.h"

namespace {

std::string Szam(int64_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); }
std::string Osszeg(double x) { return SzamFormaz(14, 0, x); }

// The pieces of a line, appended to the line being built.
void Kulcsok(std::string& s, const BJtype& r) {
  s += Szam(r.ssz, 4);
  s += ' ';
  s += Szam(r.jvssz, 2);
  s += ' ';
  s += Szam(r.JVMssz, 3);
  s += ' ';
}

void Vege(std::string& s, const BJtype& r, int64_t n) {
  s += BalraIgazitVag(r.rogzido.substr(0, std::min<size_t>(10, r.rogzido.size())), 10);
  s += ' ';
  s += Szam(r.rogzito, 4);
  s += ' ';
  s += BalraIgazit(r.zdatum, 10);
  s += "    [";
  s += std::to_string(n);
  s += ']';
}

// About the length of a line, for the room of a whole list.
constexpr size_t kSorHossz = 136;

void NormalSor(std::string& s, const BJtype& r, const std::string& nev, int64_t n) {
  Kulcsok(s, r);
  s += BalraIgazitVag(nev, 30);
  s += ' ';
  s += Szam(r.hanyadik, 2);
  s += ' ';
  s += Osszeg(r.brutto);
  s += ' ';
  s += Osszeg(r.ledolgoz);
  s += ' ';
  s += Osszeg(LevontSzja(r));
  s += ' ';
  Vege(s, r, n);
}

void EgyszerusitettSor(std::string& s, const BJtype& r, const std::string& nev, int64_t n) {
  const std::string idoszak = r.efkezd + " - " + r.efvege;
  Kulcsok(s, r);
  s += BalraIgazitVag(nev, 26);
  s += " EFO ";
  s += Szam(r.hanyadik, 2);
  s += ' ';
  s += Osszeg(r.kifizj);
  s += ' ';
  s += BalraIgazit(idoszak.substr(0, 7), 14);
  s += ' ';
  s += Osszeg(r.kozteher);
  s += ' ';
  Vege(s, r, n);
}

// The whole records of the files that exist, for the room of a list; a file that cannot be
// looked at counts none here and fails where it is read.
size_t Rekordok(const std::vector<std::string>& utak) {
  size_t n = 0;
  for (const std::string& ut : utak) {
    int64_t b = 0;
    if (platform::os::FileSize(ut, b) == 0 && b > 0) n += static_cast<size_t>(b) / BJtype::kSize;
  }
  return n;
}

bool Fajtaju(const BJtype& r, BJfajta f) {
  switch (f) {
    case BJfajta::Normal: return r.efjell == 0;
    case BJfajta::Egyszerusitett: return r.efjell >= 1;
    default: return true;
  }
}

// The months' local copies one after the other, months with no file left out; each record is
// handed to `rekord` as it is written, so the joined file need not be read back for the list.
std::string EvesOsszefuzes(const std::function<void(const uint8_t*)>& rekord) {
  const std::string cel = Utvonal(kBERJ13fajl);
  ReplaceFileByWriting(cel, BJtype::kSize, [&](RecordFile& f) {
    f.WriteBehind(true);
    for (int ho = 1; ho <= 12; ++ho) {
      const std::string ut = BERJutvonal(ho);
      if (!FajlLetezik(ut)) continue;
      ForEachRecord(FrissHelyiMasolat(ut), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
        f.WriteRaw(p);
        rekord(p);
      });
    }
  });
  return cel;
}

bool SertetlenRekord(const uint8_t* p) { return rec::GetI32(p) != 0 && rec::GetI32(p + 4) != 0 && rec::GetI32(p + 8) != 0; }
bool Sertetlen(const std::vector<uint8_t>& b) { return SertetlenRekord(b.data()); }

}  // namespace

void BJsorok::Foglal(size_t sorok) {
  szoveg_.reserve(sorok * kSorHossz);
  vegek_.reserve(sorok);
}

BJlista TaroltOsszesitok(const BJlistaSzuro& sz) {
  BJlista l;
  DolgozoNevek nevek;  // the first record of a code counts
  int64_t n = 0;
  BJtype r;        // decoded into again and again: its texts keep their room
  std::string egy;  // the line being built, its room kept too
  auto sor = [&](const uint8_t* p) {
    const int64_t sorszam = n++;
    r.FromBytes(p);
    if (!Fajtaju(r, sz.fajta)) return;
    if (sz.ssz && *sz.ssz != r.ssz) return;
    if (sz.jvssz && *sz.jvssz != r.jvssz) return;
    const std::string* nev = nevek.Nev(r.ssz);
    if (!nev) {
      if (std::find(l.hianyzok.begin(), l.hianyzok.end(), r.ssz) == l.hianyzok.end()) l.hianyzok.push_back(r.ssz);
      return;
    }
    // Built where it stays in the processor's cache, then copied to the list's buffer in one go.
    egy.clear();
    if (r.efjell >= 1) EgyszerusitettSor(egy, r, *nev, sorszam);
    else NormalSor(egy, r, *nev, sorszam);
    l.sorok.Hozzaad(egy);
    l.lenyomatok.push_back(BJlenyomat(p));
  };
  // Without an employee filter nearly every result is listed.
  auto helyKell = [&](const std::vector<std::string>& utak) {
    if (!sz.ssz) l.sorok.Foglal(Rekordok(utak));
  };
  if (sz.honap == kEgeszEv) {
    // The employees' names are needed while the year is joined.
    nevek = DolgozoNevek::Beolvasas(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
    std::vector<std::string> honapok;
    for (int ho = 1; ho <= 12; ++ho) honapok.push_back(BERJutvonal(ho));
    helyKell(honapok);
    l.fajl = EvesOsszefuzes(sor);
  } else {
    l.fajl = FrissHelyiMasolat(BERJutvonal(sz.honap));
    nevek = DolgozoNevek::Beolvasas(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
    helyKell({l.fajl});
    ForEachRecord(l.fajl, BJtype::kSize, [](int64_t) {}, sor);
  }
  return l;
}

std::string HianyzoDolgozokUzenete(const std::vector<int32_t>& hianyzok) {
  if (hianyzok.size() == 1) return "Hiba! Nem találom a(z) " + std::to_string(hianyzok[0]) + " kódú dolgozót!";
  std::string kodok;
  for (int32_t k : hianyzok) kodok += (kodok.empty() ? "" : ", ") + std::to_string(k);
  return "Hiba! Nem találom a következő kódú dolgozókat: " + kodok + "!";
}

uint64_t BJlenyomat(const uint8_t* rekord) {
  return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(rekord), BJtype::kSize));
}

std::optional<BJtype> BJlistaRekord(int honap, int64_t n, uint64_t lenyomat) {
  std::vector<std::string> fajlok;
  if (honap == kEgeszEv) {
    for (int ho = 1; ho <= 12; ++ho)
      if (FajlLetezik(BERJutvonal(ho))) fajlok.push_back(FrissHelyiMasolat(BERJutvonal(ho)));
  } else {
    fajlok.push_back(FrissHelyiMasolat(BERJutvonal(honap)));
  }
  // The months one after the other number the year's records, as the year's list does.
  std::optional<BJtype> helyen, mashol;
  int64_t i = 0;
  for (const std::string& ut : fajlok)
    ForEachRecord(ut, BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      const int64_t hely = i++;
      if (helyen || (mashol && hely > n) || BJlenyomat(p) != lenyomat) return;
      BJtype r;
      r.FromBytes(p);
      (hely == n ? helyen : mashol) = std::move(r);
    });
  return helyen ? helyen : mashol;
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
