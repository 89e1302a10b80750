#include "payroll/engine/MunkaFajl.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/files/CompanyLock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/MegtartottAdatok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RecordFile.h"
#include "core/files/SajatPeldanyFajl.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/HetiVisszavonas.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajlIras.h"
#include "payroll/engine/BemenetJegyzes.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Os.h"

namespace {

HetiEloleg ElolegBajtokbol(const std::vector<uint8_t>& b) {
  auto egesz = [&](size_t o) {
    int32_t v;
    std::memcpy(&v, b.data() + o, 4);
    return v;
  };
  auto valos = [&](size_t o) {
    double v;
    std::memcpy(&v, b.data() + o, 8);
    return v;
  };
  namespace h = hetieloleg;
  HetiEloleg e;
  e.ssz = egesz(h::Ssz);
  e.jvssz = egesz(h::Jvssz);
  e.sorszam = egesz(h::Sorszam);
  const size_t hossz = std::min<size_t>(b[h::Datum], 10);
  e.datum.assign(reinterpret_cast<const char*>(b.data() + h::Datum + 1), hossz);
  e.elszamolt = valos(h::Elszam);
  e.levonas = valos(h::Levonas);
  e.visszavont = valos(h::Visszavont);
  e.adojarulek = valos(h::Adojarulek);
  e.utalva = valos(h::Utalva);
  return e;
}

// Where each employee's records lie in a file, kept while the file stays the one they were taken
// from: the calculation of every relationship asks the year's earlier months for each of them, and
// a pass over each of those months per relationship made a large company's run quadratic. The
// file stays open between look-ups, so that a look-up costs one look at the file's stamp and the
// reads of the employee's records. A file that changes between look-ups is read through again.
struct DolgozoHelyek {
  std::optional<FajlPecset> pecset;
  bool kesz = false;
  std::unordered_map<int32_t, std::vector<int64_t>> hely;
  std::unique_ptr<RecordFile> f;
  // The calculation that last looked at the file, and the open file's change count then: within
  // one calculation a file it has looked at and not changed is taken as it was.
  uint64_t kor = 0, valtozat = 0;
  // A file found missing: its folder's stamp at that look, while the folder's stamp tells
  // whether a file can have come into it since.
  std::optional<FajlPecset> hianyMappa;
  std::string mappa;  // the file's folder, named once
  uint64_t pillanat = 0;  // the `OlvasasPillanat` it was last noted in
};

// Recording appends each calculation to the month it is in, and ties the month's working time to
// it by rewriting that record in place: the places of what was written are taken in, so that the
// month need not be read through for every relationship, nor after every recording.
void HelyekIrasa(const std::string& ut, const FajlPecset& elotte, const FajlPecset& utana, int rekordMeret,
                 const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& irasok);

std::unordered_map<std::string, DolgozoHelyek>& HelyekFajlonkent() {
  static std::unordered_map<std::string, DolgozoHelyek>* m = [] {
    HozzafuzesFigyeloFelvetel(HelyekIrasa);
    MegtartottAdatFelvetel([] { HelyekFajlonkent().clear(); });
    return new std::unordered_map<std::string, DolgozoHelyek>;
  }();
  return *m;
}

std::unordered_map<std::string, uint64_t>& Atolvasasok() {
  static auto* m = new std::unordered_map<std::string, uint64_t>;
  return *m;
}

void HelyekIrasa(const std::string& ut, const FajlPecset& elotte, const FajlPecset& utana, int rekordMeret,
                 const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& irasok) {
  const auto it = HelyekFajlonkent().find(ut);
  if (it == HelyekFajlonkent().end()) return;
  DolgozoHelyek& h = it->second;
  // Kept of another file than the one changed (a colleague's change came between): read again.
  if (!h.pecset || *h.pecset != elotte) return;
  const size_t meret = static_cast<size_t>(rekordMeret);
  auto dolgozo = [](const uint8_t* p) {
    int32_t ssz;
    std::memcpy(&ssz, p, 4);
    return ssz;
  };
  if (h.kesz) {
    // A record rewritten in place must be of the employee whose place it was; one that changes
    // hands leaves the places to be taken again from the whole file.
    const int64_t regiVeg = elotte.meret / rekordMeret;
    bool megmarad = h.f && h.f->RecordSize() == rekordMeret;
    for (const auto& [elso, bajtok] : irasok)
      for (size_t i = 0; megmarad && i + meret <= bajtok.size() && elso + static_cast<int64_t>(i / meret) < regiVeg;
           i += meret) {
        const auto hely = h.hely.find(dolgozo(bajtok.data() + i));
        const int64_t n = elso + static_cast<int64_t>(i / meret);
        megmarad = hely != h.hely.end() && std::binary_search(hely->second.begin(), hely->second.end(), n);
      }
    if (megmarad) {
      int64_t veg = regiVeg;
      for (const auto& [elso, bajtok] : irasok)
        for (size_t i = 0; i + meret <= bajtok.size(); i += meret) {
          const int64_t n = elso + static_cast<int64_t>(i / meret);
          if (n < veg) continue;
          h.hely[dolgozo(bajtok.data() + i)].push_back(n);
          veg = n + 1;
        }
      // The open file's block may hold the records as they were before the change.
      h.f->Seek(0);
    } else {
      h.kesz = false;
      h.hely.clear();
      h.f.reset();
    }
  }
  h.pecset = utana;
}

// The stamp of the file at `ut`; none when it is missing. A look that gives no answer throws: a
// file that cannot be seen is never taken for one without records.
std::optional<FajlPecset> LetezoPecset(const std::string& ut) {
  FajlPecset p;
  const int err = platform::os::PathStampLook(ut, p.eszkoz, p.inode, p.meret, p.ido);
  if (err == ENOENT || err == ENOTDIR) return std::nullopt;
  if (err) throw IoError(IoCodeFromErrno(err, ut), ut, platform::os::Op::Stat);
  return p;
}

// A folder as one calculation sees it, looked at once for it: whether it is there, and whether
// its stamp can tell that no name has come into it since. A name added to a folder changes the
// folder's modification time, but one added within the same tick of the file system's clock as
// the change before it need not: only a folder left unchanged for a while is trusted so. The while
// is ample on a shared folder, whose time the server's clock sets. A folder on this machine's own
// disk takes its time from the clock read here, whose ticks are at most ten milliseconds, and is
// trusted after a tenth of a second: a month's recording adds its files to the year's folder as it
// begins, and the calculations after it then learn from one look at the folder that the earlier
// months are still missing.
struct MappaNezes {
  uint64_t kor = 0;
  std::optional<FajlPecset> pecset;
  bool megbizhato = false;
  // Whether the folder seen at the last look lies on this machine (asked again when the name
  // leads to another folder).
  std::optional<std::pair<uint64_t, uint64_t>> helyiAzonosito;
  bool helyi = false;
  uint64_t pillanat = 0;  // the `OlvasasPillanat` it was last noted in
};

std::unordered_map<std::string, MappaNezes>& MappaNezesek() {
  static std::unordered_map<std::string, MappaNezes>* m = [] {
    MegtartottAdatFelvetel([] { MappaNezesek().clear(); });
    return new std::unordered_map<std::string, MappaNezes>;
  }();
  return *m;
}

const MappaNezes& MappaAllapot(const std::string& mappa, uint64_t kor) {
  MappaNezes& n = MappaNezesek()[mappa];
  if (n.kor != kor) {
    n.kor = 0;  // a look that throws leaves the next one to look again
    n.megbizhato = false;
    n.pecset = LetezoPecset(mappa);
    n.kor = kor;
    if (!n.pecset) return n;
    const std::pair azonosito{n.pecset->eszkoz, n.pecset->inode};
    if (n.helyiAzonosito != azonosito) {
      n.helyi = platform::os::LocalFileSystem(mappa);
      n.helyiAzonosito = azonosito;
    }
    constexpr int64_t kNyugalom = 5'000'000'000, kHelyiNyugalom = 100'000'000;  // ns
    const int64_t most = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    n.megbizhato = most - n.pecset->ido > (n.helyi ? kHelyiNyugalom : kNyugalom);
  }
  return n;
}

OlvasasPillanat* gPillanat = nullptr;
uint64_t gPillanatok = 0;
std::function<void(const std::string&, int32_t)> gOlvasasElott;

// What a read stood on, noted once in the calculation's moment.
void PillanatJegyzes(uint64_t& jegyzett, const std::string& ut, const std::optional<FajlPecset>& pecset) {
  if (!gPillanat || jegyzett == gPillanat->azon) return;
  jegyzett = gPillanat->azon;
  gPillanat->jegyzetek.push_back({ut, pecset});
}

// The records of a file, or with `csakDolgozo` only that employee's: every record the work file
// draws on starts with the employee code, so the others are passed over without decoding.
std::vector<std::vector<uint8_t>> DolgozoRekordjaiOlvasas(const std::string& ut, int meret, int32_t csakDolgozo) {
  if (csakDolgozo == 0) {
    if (gPillanat) gPillanat->jegyzetek.push_back({ut, LetezoPecset(ut)});
    return ReadAllRecordsRaw(ut, meret);
  }
  std::vector<std::vector<uint8_t>> v;
  const uint64_t kor = FajlNezesKor::Aktualis();
  DolgozoHelyek& h = HelyekFajlonkent()[ut];
  const bool hianyzott = kor != 0 && h.kor == kor && !h.pecset;
  const bool latott = kor != 0 && h.kor == kor && h.kesz && h.f && h.f->RecordSize() == meret &&
                      h.f->Valtozat() == h.valtozat;
  if (hianyzott) {
    PillanatJegyzes(h.pillanat, ut, std::nullopt);
    return v;
  }
  // An earlier month not made yet is asked for by every calculation of a run: its folder, looked
  // at once per calculation, tells that it is still missing (a folder that is not there, that
  // every file of it is) without a look at the file.
  if (h.mappa.empty())
    if (const size_t per = ut.find_last_of('/'); per != std::string::npos && per > 0) h.mappa = ut.substr(0, per);
  // A file seen at the last look is looked at itself: its folder could tell nothing of its records.
  const MappaNezes* mappa =
      kor != 0 && !latott && !h.pecset && !h.mappa.empty() ? &MappaAllapot(h.mappa, kor) : nullptr;
  if (mappa && (!mappa->pecset || (h.hianyMappa && *h.hianyMappa == *mappa->pecset && !h.pecset))) {
    // Missing while its folder keeps the stamp it had, which was quiet when looked at: a name
    // come into it since would have changed that.
    PillanatJegyzes(MappaNezesek()[h.mappa].pillanat, h.mappa, mappa->pecset);
    h.kor = kor;
    h.kesz = false;
    h.hely.clear();
    h.f.reset();
    h.pecset.reset();
    return v;
  }
  const auto pecset = latott ? h.pecset : LetezoPecset(ut);
  PillanatJegyzes(h.pillanat, ut, pecset);
  h.kor = kor;
  h.hianyMappa.reset();
  if (!pecset) {
    // Missing: nothing kept but that, for the rest of the calculation, and for the calculations
    // after it while its folder's stamp, taken before this look, shows no name come into it.
    h.kesz = false;
    h.hely.clear();
    h.f.reset();
    h.pecset.reset();
    if (mappa && mappa->megbizhato) h.hianyMappa = mappa->pecset;
    return v;
  }
  const bool valtozatlan = h.pecset && *pecset == *h.pecset && h.f && h.f->RecordSize() == meret;
  if (!valtozatlan) {
    h.kesz = false;
    h.hely.clear();
    h.f.reset();
    h.pecset = pecset;
  }
  if (h.f) h.valtozat = h.f->Valtozat();
  // An employee the kept places hold nothing of has nothing in the unchanged file: most
  // calculations look up garnishments and splits nobody has, and need not read the file for it.
  if (h.kesz && h.hely.find(csakDolgozo) == h.hely.end()) return v;
  // The file is read as of one moment: a colleague's deletion rewrites a month file (in place or
  // beside), and a count taken before it would read past the end of the shorter file. Kept places
  // past its end, or holding another employee, are not the file's any more: it is read whole.
  SharedLock zar(LockFolderFor(ut));
  try {
    if (!h.f) {
      auto f = std::make_unique<RecordFile>(meret);
      f->Assign(ut);
      f->OpenRead();
      h.f = std::move(f);
    }
    RecordFile& f = *h.f;
    std::vector<uint8_t> b(static_cast<size_t>(meret));
    bool atolvas = !h.kesz;
    if (!atolvas) {
      const int64_t n = f.FileSize();
      const std::vector<int64_t>& helyek = h.hely.find(csakDolgozo)->second;
      // The employee's records lie in runs (a calculation's lines together): each run is one read
      // of just those records.
      std::vector<uint8_t> futam;
      for (size_t j = 0; j < helyek.size() && !atolvas;) {
        size_t k = j + 1;
        while (k < helyek.size() && helyek[k] == helyek[k - 1] + 1) ++k;
        const int64_t elso = helyek[j], db = static_cast<int64_t>(k - j);
        if (elso < 0 || elso + db > n) {
          // Shorter than when the places were taken (a colleague removed records since).
          atolvas = true;
          break;
        }
        futam.resize(static_cast<size_t>(db) * static_cast<size_t>(meret));
        f.FutamOlvasas(elso, db, futam.data());
        for (int64_t r = 0; r < db; ++r) {
          const uint8_t* p = futam.data() + static_cast<size_t>(r) * static_cast<size_t>(meret);
          int32_t ssz;
          std::memcpy(&ssz, p, 4);
          if (ssz != csakDolgozo) {
            // Not what the places said: the whole file decides, and the places are taken again.
            atolvas = true;
            break;
          }
          v.emplace_back(p, p + meret);
        }
        j = k;
      }
      if (atolvas) {
        v.clear();
        h.hely.clear();
      }
    }
    if (atolvas) {
      // The places are taken on the way through: the next look-up of an unchanged file uses them.
      ++Atolvasasok()[ut];
      h.kesz = false;
      f.Seek(0);
      for (int64_t i = 0, n = f.FileSize(); i < n; ++i) {
        f.ReadRaw(b.data());
        int32_t ssz;
        std::memcpy(&ssz, b.data(), 4);
        h.hely[ssz].push_back(i);
        if (ssz == csakDolgozo) v.push_back(b);
      }
      h.kesz = true;
    }
    h.valtozat = f.Valtozat();
  } catch (...) {
    HelyekFajlonkent().erase(ut);
    throw;
  }
  return v;
}

// Every read of an employee's records is what a calculation made now is decided from.
std::vector<std::vector<uint8_t>> DolgozoRekordjai(const std::string& ut, int meret, int32_t csakDolgozo) {
  if (gOlvasasElott) gOlvasasElott(ut, csakDolgozo);
  auto v = DolgozoRekordjaiOlvasas(ut, meret, csakDolgozo);
  if (csakDolgozo != 0 && BemenetFigyelesKell()) {
    const auto it = HelyekFajlonkent().find(ut);
    if (it == HelyekFajlonkent().end()) BemenetOlvasva(ut, meret, csakDolgozo, v, nullptr);
    else BemenetOlvasva(ut, meret, csakDolgozo, v, &it->second.pecset, &it->second.hianyMappa);
  }
  return v;
}

template <class R>
std::vector<R> Rekordok(const std::string& ut, int32_t csakDolgozo) {
  std::vector<R> v;
  for (const auto& b : DolgozoRekordjai(ut, R::kSize, csakDolgozo)) {
    R r;
    r.FromBytes(b.data());
    v.push_back(r);
  }
  return v;
}

std::string HonapKod(int honap) { return AdatEv + "." + (honap < 10 ? "0" : "") + std::to_string(honap); }

// A membership counts in the month unless it starts after it or ended before it.
bool TagsagErvenyes(const PenztarTagsag& t, const std::string& ho) {
  if (!DatumUres(t.kezd) && t.kezd.substr(0, 7) > ho) return false;
  if (!DatumUres(t.vege) && t.vege.substr(0, 7) < ho) return false;
  return true;
}

// A fund line from the catalogue: a percentage makes it a percentage of `szamolSzazalekra`'s
// base, an amount keeps the catalogue's method.
void PenztarSor(SzamfejtesKornyezet& k, const std::vector<JRtype>& katalogus, const char* elotag, double szazalek,
                double osszeg, int32_t szamolSzazalekra) {
  if (szazalek == 0 && osszeg == 0) return;
  for (const JRtype& c : katalogus) {
    if (!KodKezdete(c.kod, elotag)) continue;
    JRtype t = c;
    t.ssz = k.jogviszony.ssz;
    t.jvssz = k.jogviszony.jvssz;
    t.JVMssz = k.munka.JVMssz;
    if (szazalek != 0) {
      t.szamol = szamolSzazalekra;
      t.erteke = szazalek;
      t.egyseg = 1;
    } else {
      t.erteke = osszeg;
      t.egyseg = 0;
    }
    k.tetelek.push_back(t);
  }
}

bool AlapberSor(const JRtype& t) {
  return KodKezdete(t.kod, "1101") || KodKezdete(t.kod, "1201") || KodKezdete(t.kod, "1202");
}

const JRtype* ElsoAlapber(const SzamfejtesKornyezet& k) {
  for (const JRtype& t : k.tetelek)
    if (AlapberSor(t)) return &t;
  return nullptr;
}

double OraberAlap(const SzamfejtesKornyezet& k) {
  const int32_t bermod = k.munka.bermod;
  if (bermod == 1 || bermod == 4) {
    const JRtype* a = ElsoAlapber(k);
    return a && a->sz_alap != 0 ? Kerekit(2, a->sz_alap) : 0;
  }
  double s = 0;
  for (const JRtype& t : k.tetelek)
    if (AlapberSor(t)) s += t.erteke;
  const double napi = k.munka.napiora;
  const double arany = napi != 0 && napi != evesallando::kTeljesNapiOra ? evesallando::kTeljesNapiOra / napi : 1.0;
  return Kerekit(2, arany * s / evesallando::kHaviOraszam);
}

double MunkaoraAlap(const SzamfejtesKornyezet& k) {
  const int32_t bermod = k.munka.bermod;
  if (bermod == 1 || bermod == 4) return OraberAlap(k);
  const JRtype* a = ElsoAlapber(k);
  if (!a) return 0;
  if (bermod == 3) {
    if (a->sz_alap == 0) return 0;
    if (k.munka.mkeret != 0 && k.munka.mkido != 0)
      return Kerekit(2, a->sz_alap / (static_cast<double>(k.munka.mkeret) / k.munka.mkido));
    if (k.munka.mkeret != 0) return Kerekit(2, a->sz_alap / k.munka.mkeret);
    return 0;
  }
  const double oszto = k.munkaido.munkanap * k.munka.napiora;
  return a->erteke != 0 && oszto != 0 ? Kerekit(2, a->erteke / oszto) : 0;
}

double Atlagkereset(SzamfejtesKornyezet& k) {
  BJtype& r = k.eredmeny;
  if (r.atlagker == 0) {
    const auto napi = k.kerdes->AtlagNapi(k);
    r.atlagker = Kerekit(2, k.munkaido.napszamlalo[szamlalo::NaptariNap] * napi.value_or(0));
  }
  return r.atlagker;
}

}  // namespace

OlvasasPillanat::OlvasasPillanat() : azon(++gPillanatok), elozo_(gPillanat) { gPillanat = this; }
OlvasasPillanat::~OlvasasPillanat() { gPillanat = elozo_; }

// No lock is needed for the looks: a file still of its stamp now held it since it was read, so at
// the last read (made under the shared lock, no change half made) every file held what was read.
bool OlvasasPillanat::Egyben() const {
  for (const Jegyzet& j : jegyzetek)
    if (LetezoPecset(j.ut) != j.pecset) return false;
  return true;
}

void OlvasasElottiHorog(std::function<void(const std::string& ut, int32_t ssz)> horog) {
  gOlvasasElott = std::move(horog);
}

uint64_t DolgozoHelyekAtolvasasai(const std::string& ut) {
  const auto it = Atolvasasok().find(ut);
  return it == Atolvasasok().end() ? 0 : it->second;
}

std::vector<JRtype> DolgozoTetelei(const std::string& ut, int32_t ssz) { return Rekordok<JRtype>(ut, ssz); }
std::vector<BJtype> DolgozoEredmenyei(const std::string& ut, int32_t ssz) { return Rekordok<BJtype>(ut, ssz); }
std::vector<HMIDtype> DolgozoMunkaidoi(const std::string& ut, int32_t ssz) { return Rekordok<HMIDtype>(ut, ssz); }
std::vector<JVMtype> DolgozoMunkai(const std::string& ut, int32_t ssz) { return Rekordok<JVMtype>(ut, ssz); }
std::vector<JVtype> DolgozoJogviszonyai(const std::string& ut, int32_t ssz) { return Rekordok<JVtype>(ut, ssz); }
std::optional<JVtype> JogviszonyMost(int32_t ssz, int32_t jvssz) {
  // Employee 0 would ask for every record of the file.
  if (ssz == 0) return std::nullopt;
  for (const JVtype& j : DolgozoJogviszonyai(EvFajl("JOGVISZ.DTA"), ssz))
    if (j.jvssz == jvssz) return j;
  return std::nullopt;
}
std::optional<DOLGOZOKtype> DolgozoMost(int32_t ssz) {
  if (ssz == 0) return std::nullopt;
  for (const DOLGOZOKtype& d : Rekordok<DOLGOZOKtype>(Utvonal(kDOLGOZOKfajl), ssz))
    if (d.ssz == ssz) return d;
  return std::nullopt;
}
std::vector<TKtype> DolgozoLetiltasai(const std::string& ut, int32_t ssz) { return Rekordok<TKtype>(ut, ssz); }
std::vector<TKBtype> DolgozoBontasai(const std::string& ut, int32_t ssz) { return Rekordok<TKBtype>(ut, ssz); }
std::vector<std::vector<uint8_t>> DolgozoRekordjaiMost(const std::string& ut, int meret, int32_t ssz) {
  return DolgozoRekordjai(ut, meret, ssz);
}
std::vector<std::vector<uint8_t>> DolgozoElolegei(int32_t ssz) {
  return DolgozoRekordjai(EvFajl("HETIBER.DTA"), hetieloleg::kMeret, ssz);
}
std::optional<DOLGSZABtype> DolgozoElsoSzabadsaga(const std::string& ut, int32_t ssz) {
  const auto v = DolgozoRekordjai(ut, DOLGSZABtype::kSize, ssz);
  if (v.empty()) return std::nullopt;
  DOLGSZABtype d;
  d.FromBytes(v.front().data());
  return d;
}

std::string Kod8(const std::string& kod) { return kod.size() >= 8 ? kod.substr(0, 8) : kod + std::string(8 - kod.size(), ' '); }

MunkaForras MunkaForrasBetoltes(int32_t csakDolgozo) {
  MunkaForras f;
  // The fund lines come from the company's catalogue: without it a member's fund would be left
  // out of the pay without a word.
  f.katalogus = KotelezoTabla<JRtype>(Utvonal(kJOGCfajl));
  const std::string allando = Utvonal(kBERTABLAfajl);
  if (csakDolgozo == 0)
    f.allandoHelyek.emplace(allando, JRtype::kSize, DolgozoRekordHelyek::Mod::Futas);
  else
    for (const JRtype& t : Rekordok<JRtype>(allando, csakDolgozo))
      f.allando[{t.ssz, t.jvssz, t.JVMssz}].push_back(t);
  for (const JRtype& t : Rekordok<JRtype>(Utvonal(kBERTILTOfajl), csakDolgozo))
    f.tiltott[{t.ssz, t.jvssz, t.JVMssz}].push_back(Kod8(t.kod));
  for (const NYPtype& t : Rekordok<NYPtype>(Utvonal(kDOLGNYPfajl), csakDolgozo)) f.nyugdijPenztar[t.ssz].push_back(t);
  for (const EGPtype& t : Rekordok<EGPtype>(Utvonal(kDOLGEGPfajl), csakDolgozo)) f.egeszsegPenztar[t.ssz].push_back(t);
  for (const auto& b : DolgozoRekordjai(EvFajl("HETIBER.DTA"), hetieloleg::kMeret, csakDolgozo))
    f.elolegek.push_back(ElolegBajtokbol(b));
  // What went is read whenever there are advances: one whose bank part was corrected to nothing
  // after it went was still paid what went.
  if (!f.elolegek.empty()) f.elkuldottElolegek = HetiElkuldottTetelek();
  return f;
}

std::string JRfileNevBeall(SzamfejtesKornyezet& k) {
  static constexpr int kKifizetesek[] = {16, 14, 15, 17, 18, 33};
  auto ut = [](int nn) { return Utvonal(kBTfajl, nn); };
  if (k.bertablaTetel >= 1 && k.bertablaTetel <= 6) return ut(kKifizetesek[k.bertablaTetel - 1]);
  const int32_t j = k.jogviszony.jelleg;
  switch (k.jogviszony.jvfajt) {
    case 0:
    case 6:
    case 7:
    case 8:
      BertablaValasztas(j);
      return JOGCfile.Path();
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      if (j == 0 || j == 2 || j == 28) return ut(11);
      if (j == 1) return ut(28);
      k.kerdes->Uzenet("Nem tudom betölteni a bértáblát(" + std::to_string(j) + ")!\r" +
                       KodtablaTetel(JellegTabla(), j) + "\r Hívja a forgalmazót!");
      return {};
    case 9:
      if (j == 0 || j == 2) return ut(12);
      return ut(j == 4 ? 34 : 0);
    default:
      return {};
  }
}

namespace {

void AllandoBetoltes(MunkaForras& f, int32_t ssz) {
  if (!f.allandoHelyek || f.allandoDolgozo == ssz) return;
  f.allando.clear();
  f.allandoHelyek->Rekordjai(ssz, [&](const uint8_t* p) {
    JRtype t;
    t.FromBytes(p);
    f.allando[{t.ssz, t.jvssz, t.JVMssz}].push_back(std::move(t));
  });
  f.allandoDolgozo = ssz;
}

}  // namespace

void JRmunkaFeltolt(SzamfejtesKornyezet& k, MunkaForras& forras) {
  k.tetelek.clear();
  k.jelolt.clear();
  // The table is read before any line is taken: a missing one stops the calculation with an
  // empty work file, never with the standing items alone, which would be paid without tax.
  const std::string tabla = JRfileNevBeall(k);
  const std::vector<JRtype>* tablaSorai = nullptr;
  if (!tabla.empty()) {
    auto it = forras.bertablak.find(tabla);
    if (it == forras.bertablak.end()) it = forras.bertablak.emplace(tabla, KotelezoTabla<JRtype>(tabla)).first;
    tablaSorai = &it->second;
  }

  const MunkaForras::Kulcs kulcs{k.jogviszony.ssz, k.jogviszony.jvssz, k.munka.JVMssz};
  if (k.bertablaTetel == 0) {
    AllandoBetoltes(forras, k.jogviszony.ssz);
    if (auto it = forras.allando.find(kulcs); it != forras.allando.end()) k.tetelek = it->second;
  }

  if (tablaSorai) {
    // Room for every line once, and for the few the steps add: a line moved is a long copy.
    k.tetelek.reserve(k.tetelek.size() + tablaSorai->size() + 8);
    const auto tilt = forras.tiltott.find(kulcs);
    for (const JRtype& t : *tablaSorai) {
      const std::string kod = Kod8(t.kod);
      if (tilt != forras.tiltott.end() &&
          std::find(tilt->second.begin(), tilt->second.end(), kod) != tilt->second.end())
        continue;
      bool van = false;
      for (const JRtype& m : k.tetelek) van = van || m.kod == t.kod;
      if (!van) k.tetelek.push_back(t);
    }
  }

  const std::string ho = HonapKod(k.honap);
  if (auto it = forras.nyugdijPenztar.find(k.jogviszony.ssz); it != forras.nyugdijPenztar.end())
    for (const NYPtype& t : it->second) {
      if (t.jelleg != 1 || !TagsagErvenyes(t, ho)) continue;
      PenztarSor(k, forras.katalogus, "2202", t.djarsz, t.djarft, 6);
      PenztarSor(k, forras.katalogus, "2203", t.mjarsz, t.mjarft, 6);
    }
  if (auto it = forras.egeszsegPenztar.find(k.jogviszony.ssz); it != forras.egeszsegPenztar.end())
    for (const EGPtype& t : it->second) {
      if (!TagsagErvenyes(t, ho)) continue;
      PenztarSor(k, forras.katalogus, "3201", t.mjarsz, t.mjarft, 7);
      PenztarSor(k, forras.katalogus, "3202", t.djarsz, t.djarft, 7);
    }

  double vissza = 0;
  const std::string hoKet = (k.honap < 10 ? "0" : "") + std::to_string(k.honap);
  if (forras.elolegHelyekDb != forras.elolegek.size() || forras.elolegHelyek.empty() != forras.elolegek.empty()) {
    forras.elolegHelyek.clear();
    for (size_t i = 0; i < forras.elolegek.size(); ++i)
      forras.elolegHelyek[{forras.elolegek[i].ssz, forras.elolegek[i].jvssz}].push_back(i);
    forras.elolegHelyekDb = forras.elolegek.size();
  }
  if (const auto sajat = forras.elolegHelyek.find({k.jogviszony.ssz, k.jogviszony.jvssz});
      sajat != forras.elolegHelyek.end()) {
    std::vector<HetiVisszavonasAllapot> honapban;
    for (const size_t i : sajat->second) {
      const HetiEloleg& e = forras.elolegek[i];
      if (e.ssz == k.jogviszony.ssz && e.jvssz == k.jogviszony.jvssz && e.datum.size() >= 7 &&
          e.datum.substr(5, 2) == hoKet)
        honapban.push_back({HetiKifizetett(HetiElolegNetto(e.elszamolt, e.adojarulek, e.levonas), e.utalva,
                                           forras.elkuldottElolegek, {e.ssz, e.jvssz, e.sorszam}),
                            e.visszavont});
    }
    vissza = HetiNyitottOsszeg(honapban);
  }
  k.nyitottEloleg = vissza;
  if (vissza != 0) {
    JRtype t;
    t.kod = "900129  ";
    t.nev = "Heti bérelőleg visszavonás";
    t.nev.resize(50, ' ');
    t.idkezd = t.idvege = "    .  .  ";
    t.devtip = "HUF";
    t.mibol = 1;
    t.szamol = 8;
    t.foglalk = false;
    t.szorzo = 1.0;  // a constant line is its value times the multiplier
    t.erteke = t.sz_alap = Kerekit(2, vissza);
    k.tetelek.push_back(t);
  }
  k.jelolt.assign(k.tetelek.size(), true);
}

namespace {

// The work files stay open between calculations, so that each write costs a look at the file's
// name and the write itself: opening, closing and measuring the file every time was most of what
// a calculation asked of the system. The open file is used only while the name still leads to it
// (a file removed or put in its place by anyone is opened again).
struct NyitottMunkaFajl {
  std::unique_ptr<RecordFile> f;
  uint64_t eszkoz = 0, inode = 0;
};

std::unordered_map<std::string, NyitottMunkaFajl>& NyitottMunkaFajlok() {
  static std::unordered_map<std::string, NyitottMunkaFajl>* m = [] {
    MegtartottAdatFelvetel([] { NyitottMunkaFajlok().clear(); });
    return new std::unordered_map<std::string, NyitottMunkaFajl>;
  }();
  return *m;
}

}  // namespace

void MunkaFajlFelulIras(const std::string& ut, int meret, const std::function<void(RecordFile&)>& ir) {
  NyitottMunkaFajl& m = NyitottMunkaFajlok()[ut];
  try {
    auto pecset = LetezoPecset(ut);
    const bool ugyanaz = m.f && m.f->RecordSize() == meret && pecset && pecset->eszkoz == m.eszkoz &&
                         pecset->inode == m.inode;
    if (!ugyanaz) {
      m.f = std::make_unique<RecordFile>(meret);
      m.f->Assign(ut);
      if (m.f->TryOpen() != 0) m.f->Rewrite();
      pecset = LetezoPecset(ut);
      if (!pecset) throw IoError(iocode::FileNotFound, ut);
      m.eszkoz = pecset->eszkoz;
      m.inode = pecset->inode;
    }
    RecordFile& f = *m.f;
    f.Seek(0);
    // The work file belongs to this workstation alone: its records go out in one block.
    f.WriteBehind(true);
    ir(f);
    // Cut only where the file was longer; an empty file written empty is not touched at all.
    if (f.FilePos() * meret < pecset->meret)
      f.Truncate();
    else
      f.Flush();
    f.WriteBehind(false);
  } catch (...) {
    NyitottMunkaFajlok().erase(ut);
    throw;
  }
}

std::string LetiltasMozgasMunkaFajl() { return SajatPeldanyFajl("TKMID.DTA"); }
std::string LetiltasBontasMunkaFajl() { return SajatPeldanyFajl("TKBONTMUN.DTA"); }

void JRmunkaIras(const SzamfejtesKornyezet& k) {
  MunkaFajlFelulIras(Utvonal(kJRMUNKAfajl), JRtype::kSize, [&](RecordFile& f) {
    for (const JRtype& t : k.tetelek) f.WriteCopy(t);
  });
}

JRtype SzamitottJogcim(const SzamfejtesKornyezet& k, const std::string& kod, const std::string& nev) {
  JRtype t;
  t.szorzo = 1;
  t.idkezd = t.idvege = UresDatum;
  t.devtip = "HUF";
  t.ssz = k.eredmeny.ssz;
  t.jvssz = k.eredmeny.jvssz;
  t.JVMssz = k.eredmeny.JVMssz;
  t.hanyadik = k.eredmeny.hanyadik;
  t.alapjc = true;
  t.kod = Kod8(kod);
  t.nev = BalraIgazit(nev, 50);
  t.szamol = 8;
  return t;
}

void SzamitottJogcimHozzaadas(SzamfejtesKornyezet& k, const JRtype& t) {
  k.tetelek.push_back(t);
  k.jelolt.push_back(false);
}

double JogcimAlapSzamitas(SzamfejtesKornyezet& k, size_t i) {
  JRtype& t = k.tetelek[i];
  BJtype& r = k.eredmeny;
  const double betegszabadsag = t.betsbol ? 0 : r.betegsz;
  const double napok = k.munkaido.napszamlalo[szamlalo::NaptariNap];
  double alap = 0;
  switch (t.szamol) {
    case 0: alap = r.brutto - betegszabadsag; break;
    case 1: alap = r.brutto - JarulekokEsAdokEHONelkul(r) - betegszabadsag; break;
    case 2: alap = LevontSzja(r); break;
    case 3:
      for (const JRtype& m : k.tetelek) {
        if (JobbLevag(m.kod) != JobbLevag(t.ajogc)) continue;
        if (m.sz_ert != 0) alap = Kerekit(2, m.sz_ert * t.ajszaz / 100) - (m.ktsgtip == 3 ? m.ktsg_ft : 0);
        break;
      }
      break;
    case 4: alap = r.TBalap; break;
    case 5:
    case 18: alap = r.adoalap; break;
    case 6: alap = r.anyugdd; break;
    case 7: alap = r.aegbiztd; break;
    case 8:
      if (t.erteke == 0) {
        const auto v = k.kerdes->Ertekbekeres(("Érték bekérés " + t.kod + " jogcím").substr(0, 29),
                                              Levag(t.nev + " számítás alapja"), "");
        if (v) t.erteke = SzamErtek(*v);
      }
      alap = t.erteke;
      break;
    case 9: alap = r.ledolgoz; break;
    case 10: {
      double orak = 0;
      for (double o : k.munkaido.ora) orak += o;
      alap = orak != 0 ? r.ledolgoz / orak : 0;
      break;
    }
    case 11: alap = NettoKifizetendo(r); break;
    case 12: alap = OraberAlap(k); break;
    case 13: alap = MunkaoraAlap(k); break;
    case 14:
      if (r.tavoldij == 0) {
        const double javaslat = k.munkaido.munkanap != 0 ? r.brutto / k.munkaido.munkanap : 0;
        const auto v = k.kerdes->Ertekbekeres("Érték bekérés", "Napi távolléti díj", AltalanosSzam(Kerekit(2, javaslat)));
        r.tavoldij = v ? SzamErtek(*v) : javaslat;
      }
      alap = r.tavoldij;
      break;
    case 15: alap = Atlagkereset(k); break;
    case 16: {
      const double a = Atlagkereset(k);
      alap = napok != 0 ? Kerekit(2, a / napok) : 0;
      break;
    }
    case 17: {
      const double a = Atlagkereset(k);
      const double oszto = napok * k.munka.napiora;
      alap = oszto != 0 ? Kerekit(2, a / oszto) : 0;
      break;
    }
    default: break;
  }
  if (t.tappbol) {
    bool vanTappenzSor = false;
    for (const JRtype& m : k.tetelek) vanTappenzSor = vanTappenzSor || KodKezdete(m.kod, "160");
    if (!vanTappenzSor) alap += r.tappenz;
  }
  if (KodKezdete(t.kod, "20")) alap = r.EKHOalap;
  return Kerekit(2, alap);
}
