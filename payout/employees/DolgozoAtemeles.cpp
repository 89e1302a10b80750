#include "payout/employees/DolgozoAtemeles.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <stdexcept>

#include "core/files/FajlLetezes.h"
#include "core/company/CegRegiszter.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/ValtozasNaplo.h"
#include "core/files/IoError.h"
#include "core/files/OpenForBlock.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payout/employees/DolgozoFelvevo.h"
#include "payroll/NyersRekordok.h"
#include "platform/Os.h"

const char* const kAtemelesFejlec =
    "SSz. JV. Adóazonosító Név                            Szül.ideje FEOR kód Munkakör";

namespace {


std::string ForrasFajl(const std::string& mappa, const std::string& nev) { return mappa + "/" + nev; }

// Where field `nev` of R lies in its record: the source's records of employees not taken are
// passed over by their code, without decoding them.
template <class R>
size_t Hely(const std::string& nev) {
  for (const rec::FieldInfo& f : R::layout().fields())
    if (f.name == nev) return static_cast<size_t>(f.offset);
  throw std::logic_error("no field " + nev + " in " + R::layout().name());
}
template <class R>
int32_t Kod(const uint8_t* p) {
  static const size_t hely = Hely<R>("ssz");
  return rec::GetI32(p + hely);
}

// The codes of the employees taken, sorted, each once: only their records are kept of the source
// company, however large it is.
struct Kodok {
  explicit Kodok(const std::vector<AtemelesTetel>& tetelek) {
    for (const AtemelesTetel& t : tetelek) v.push_back(t.ssz);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  bool Van(int32_t kod) const { return std::binary_search(v.begin(), v.end(), kod); }
  std::vector<int32_t> v;
};

// The source file's records of the employees `kodok` as they lie in it, in file order, with
// their places by code; none when it is missing. A record is decoded when it is copied: a tree
// of decoded records took fresh memory for every record of a large take-over. The source company
// is only read, never written, not even to create a missing file.
template <class R>
class Kodonkent {
 public:
  Kodonkent() = default;
  Kodonkent(const std::string& utvonal, const Kodok& kodok) {
    // Room for the whole file is only an address range: the pages the taken records do not reach
    // are never touched, and the kept ones are not copied again as the block grows.
    ForEachRecord(
        utvonal, R::kSize, [&](int64_t n) { b_.reserve(static_cast<size_t>(n) * R::kSize); },
        [&](const uint8_t* p) {
          if (kodok.Van(Kod<R>(p))) b_.insert(b_.end(), p, p + R::kSize);
        });
    helyek_ = RendezettHelyek<int32_t>(b_.size() / R::kSize, [&](size_t i) { return Kod<R>(Bajtok(i)); });
  }
  size_t Meret() const { return b_.size(); }
  // Every record of employee `kod`, decoded, in file order; `rekord` returning false stops.
  template <class F>
  void Rekordjai(int32_t kod, F&& rekord) const {
    for (auto [it, vege] = helyek_.Mind(kod); it != vege; ++it) {
      R r;
      r.FromBytes(Bajtok(it->second));
      if (!rekord(r)) return;
    }
  }

 private:
  const uint8_t* Bajtok(size_t i) const { return b_.data() + i * R::kSize; }
  std::vector<uint8_t> b_;
  RendezettHelyek<int32_t> helyek_;
};

// The records the takeover appends, by file, kept until they are written as one change.
class Gyujto {
 public:
  // Room for `bajt` bytes of records of `meret` bytes for `cel`, taken once: grown by doubling, a
  // large take-over copied what it had gathered again at every step, into memory taken fresh.
  void Hely(const std::string& cel, int meret, size_t bajt) {
    Fajl& f = fajlok_[cel];
    f.meret = meret;
    f.bajtok.reserve(bajt);
  }
  template <class R>
  void Hely(const std::string& cel, const Kodonkent<R>& forras) {
    Hely(cel, R::kSize, forras.Meret());
  }
  template <class R>
  void Hozzaad(const std::string& cel, const R& r) {
    Fajl& f = fajlok_[cel];
    f.meret = R::kSize;
    const auto b = r.ToBytes();
    f.bajtok.insert(f.bajtok.end(), b.begin(), b.end());
    ++f.db;
  }
  // Every file gets its records after its last whole record (a part record a crash left at the
  // end is cut off, never taken for one). The records go over to the change, not copied.
  void Valtozasba(TobbFajlosValtozas& v) && {
    for (auto& [ut, f] : fajlok_) {
      if (f.db == 0) continue;  // room taken, nothing to add
      // Only a file that is not there starts empty: a size that could not be read (a share gone,
      // no right to the folder) would write the new records over the first ones.
      int64_t bajt = 0;
      if (const int err = platform::os::FileSize(ut, bajt); err == ENOENT)
        bajt = 0;
      else if (err)
        throw IoError(IoCodeFromErrno(err, ut), ut, platform::os::Op::Stat);
      const int64_t n = bajt / f.meret;
      v.Iras(ut, f.meret, n, std::move(f.bajtok));
      v.Hossz(ut, f.meret, n + f.db);
    }
  }

 private:
  struct Fajl {
    int meret = 0;
    int64_t db = 0;
    std::vector<uint8_t> bajtok;
  };
  std::map<std::string, Fajl> fajlok_;
};

// The records of old code `regi` (and, when `jvssz` is given, of that relationship), with the
// new code and relationship number, appended to `cel`.
template <class R>
void Atmasolas(Gyujto& gy, const Kodonkent<R>& forras, const std::string& cel, int32_t regi, int32_t uj,
               const int32_t* regiJv = nullptr, int32_t ujJv = 0) {
  forras.Rekordjai(regi, [&](R& r) {
    if constexpr (requires { r.jvssz; }) {
      if (regiJv) {
        if (r.jvssz != *regiJv) return true;
        r.jvssz = ujJv;
      }
    }
    r.ssz = uj;
    gy.Hozzaad(cel, r);
    return true;
  });
}

// What the takeover reads of the source company, read once for every employee taken.
struct Forras {
  Kodonkent<DOLGOZOKtype> dolgozok;  // the first record of a code counts
  Kodonkent<JVtype> jogviszonyok;    // the first record of a relationship counts
  Kodonkent<JRtype> bertabla, bertilto;
  Kodonkent<DBtype> bank;
  Kodonkent<DOLGSZABtype> szab;
  Kodonkent<TKtype> tartas;
  Kodonkent<NYPtype> nyp;
  Kodonkent<EGPtype> egp;
};

// Copies relationship `jv` (employee `regi`, now `uj`) and the employee's dependants. The new
// relationship takes the number above the employee's highest in `jvMax`; its log line goes to
// `naplo`, written once the change is in.
void EgyetAtvesz(Gyujto& gy, const Forras& f, const JVtype& jv, int32_t regi, int32_t uj, const AtemelesOpciok& o,
                 std::map<int32_t, int32_t>& jvMax, std::vector<std::string>& naplo) {
  const int32_t jssz = jv.jvssz;
  int32_t ujJv = jssz;
  if (o.jogviszony) {
    JVtype r = jv;
    r.ssz = uj;
    r.aktiv = true;
    r.azon = "0-00-000000-000";
    r.belep = o.belepes;
    r.kilep = kUresDatum;
    r.jvssz = ++jvMax[uj];
    ujJv = r.jvssz;
    gy.Hozzaad(EvFajl("JOGVISZ.DTA"), r);
    naplo.push_back("Jogviszony felvitele: (" + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + ") " +
                    FoglKodKijelzes(r.azon));
  }
  if (o.bertabla) {
    Atmasolas(gy, f.bertabla, EvFajl("BERTABLA.DTA"), regi, uj, &jssz, ujJv);
    Atmasolas(gy, f.bertilto, EvFajl("BERTILTO.DTA"), regi, uj, &jssz, ujJv);
  }
  Atmasolas(gy, f.bank, EvFajl("DOLGBANK.DTA"), regi, uj);
  // The leave and family record belongs to the employee (its second integer is reserved and
  // always 0), so it is copied whole, whichever relationship was taken.
  Atmasolas(gy, f.szab, EvFajl("DOLGSZAB.DTA"), regi, uj);
  Atmasolas(gy, f.tartas, CegFajl("TARTASIKOT.DTA"), regi, uj);
  Atmasolas(gy, f.nyp, EvFajl("DOLGNYP.DTA"), regi, uj);
  Atmasolas(gy, f.egp, EvFajl("DOLGEGP.DTA"), regi, uj);
}

// The job entry of `jv` in force at the end of the year, from `bejegyzesek` of its employee.
JVMtype Munkakor(const JVtype& jv, const std::vector<JVMtype>& bejegyzesek) {
  return ErvenyesMunka(jv, AdatEv + ".12.31", bejegyzesek);
}

std::string ListaSor(const DOLGOZOKtype& d, const JVtype& jv, const JVMtype& m) {
  const std::string nev = DolgozoNev(d);
  return JobbraIgazit(std::to_string(d.ssz), 4) + " " + JobbraIgazit(std::to_string(jv.jvssz), 3) + " " +
         BalraIgazitVag(d.adoazon, 12) + " " + BalraIgazit(nev.substr(0, 30), 30) + " " +
         BalraIgazit(d.szulido.substr(0, 10), 10) + " " + BalraIgazit(m.FEOR.substr(0, 8), 8) + " " + Levag(m.munkakor);
}

}  // namespace

std::vector<PELTAtype> AtemelesForrasCegek() {
  std::vector<PELTAtype> v;
  for (const PELTAtype& c : HozzaferhetoCegek()) {
    if (!KonyvtarNevRendben(c.konyvt)) continue;
    if (Levag(c.konyvt) != Levag(CegKonyvtar) && c.cegkod != PELTArek.cegkod) v.push_back(c);
  }
  return v;
}

std::string ForrasEvUtvonal(const std::string& konyvt) { return WFajl(Levag(konyvt) + "/" + AdatEv); }

std::optional<std::vector<AtemelesTetel>> AtemelesLista(const std::string& forrasEv,
                                                        const std::function<void(int)>& haladas) {
  // Only a year that is not there is "no source year": one that cannot be looked at is an error.
  if (!FajlLetezik(ForrasFajl(forrasEv, "DOLGOZOK.DTA"))) return std::nullopt;
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(ForrasFajl(forrasEv, "DOLGOZOK.DTA"));
  std::map<int32_t, JVtype> elso;
  for (const JVtype& jv : ReadAllRecords<JVtype>(ForrasFajl(forrasEv, "JOGVISZ.DTA"))) elso.emplace(jv.ssz, jv);
  std::map<int32_t, std::vector<JVMtype>> munkak;
  for (const JVMtype& m : ReadAllRecords<JVMtype>(ForrasFajl(forrasEv, "JOGVMUNK.DTA"))) munkak[m.ssz].push_back(m);

  std::vector<AtemelesTetel> v;
  for (size_t i = 0; i < dolgozok.size(); ++i) {
    if (haladas) haladas(static_cast<int>(i * 100 / dolgozok.size()));
    const DOLGOZOKtype& d = dolgozok[i];
    auto jv = elso.find(d.ssz);
    if (jv == elso.end()) continue;
    const JVMtype m = Munkakor(jv->second, munkak[d.ssz]);
    v.push_back({ListaSor(d, jv->second, m), d.ssz, jv->second.jvssz});
  }
  if (haladas) haladas(0);
  return v;
}

void Atemeles(const std::string& forrasKonyvt, const std::vector<AtemelesTetel>& tetelek, const AtemelesOpciok& o,
              const std::function<void(const std::string&)>& uzenet, const std::function<void(int)>& haladas) {
  const std::string cegMappa = WFajl(Levag(forrasKonyvt));
  const std::string evMappa = ForrasEvUtvonal(forrasKonyvt);
  // The new codes, the tax identifiers checked and the appended records belong together.
  ExclusiveLock zar(CegUtvonal());
  const Kodok kodok(tetelek);
  Forras f;
  f.dolgozok = Kodonkent<DOLGOZOKtype>(ForrasFajl(evMappa, "DOLGOZOK.DTA"), kodok);
  f.jogviszonyok = Kodonkent<JVtype>(ForrasFajl(evMappa, "JOGVISZ.DTA"), kodok);
  f.bertabla = Kodonkent<JRtype>(ForrasFajl(evMappa, "BERTABLA.DTA"), kodok);
  f.bertilto = Kodonkent<JRtype>(ForrasFajl(evMappa, "BERTILTO.DTA"), kodok);
  f.bank = Kodonkent<DBtype>(ForrasFajl(evMappa, "DOLGBANK.DTA"), kodok);
  f.szab = Kodonkent<DOLGSZABtype>(ForrasFajl(evMappa, "DOLGSZAB.DTA"), kodok);
  // Garnishments live in the company folder, not in its year folder.
  f.tartas = Kodonkent<TKtype>(ForrasFajl(cegMappa, "TARTASIKOT.DTA"), kodok);
  f.nyp = Kodonkent<NYPtype>(ForrasFajl(evMappa, "DOLGNYP.DTA"), kodok);
  f.egp = Kodonkent<EGPtype>(ForrasFajl(evMappa, "DOLGEGP.DTA"), kodok);

  // The employees, their relationships and everything copied with them are one change of the
  // company: a failure halfway leaves no employee without relationship, account or leave data
  // (whose tax identifier would then refuse the retry).
  FuggoValtozasBefejezese(CegUtvonal());
  DolgozoFelvevo felvevo;
  SSZCONFfile.Assign(EvFajl("SSZCONF.DTA"));
  SSZCONFnyitas();
  {
    OpenForBlock nyitva(SSZCONFfile);
    SSZCONFfile.Seek(0);
    SSZCONFfile.Read(SSZCONFrek);
    nyitva.Close();
  }
  int32_t szamlalo = SSZCONFrek.kovetkezo;
  // Every code handed out is at least the counter, so only relationships from there up can
  // hold a number a new relationship must go above.
  std::map<int32_t, int32_t> jvMax;
  static const size_t jvHely = Hely<JVtype>("jvssz");
  ForEachRecord(Utvonal(kJOGVISZfajl), JVtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    const int32_t kod = Kod<JVtype>(p);
    if (kod < szamlalo) return;
    int32_t& max = jvMax.try_emplace(kod, 0).first->second;
    max = std::max(max, rec::GetI32(p + jvHely));
  });

  Gyujto gy;
  gy.Hely(EvFajl("DOLGOZOK.DTA"), DOLGOZOKtype::kSize, tetelek.size() * DOLGOZOKtype::kSize);
  if (o.jogviszony) gy.Hely(EvFajl("JOGVISZ.DTA"), JVtype::kSize, tetelek.size() * JVtype::kSize);
  if (o.bertabla) {
    gy.Hely(EvFajl("BERTABLA.DTA"), f.bertabla);
    gy.Hely(EvFajl("BERTILTO.DTA"), f.bertilto);
  }
  gy.Hely(EvFajl("DOLGBANK.DTA"), f.bank);
  gy.Hely(EvFajl("DOLGSZAB.DTA"), f.szab);
  gy.Hely(CegFajl("TARTASIKOT.DTA"), f.tartas);
  gy.Hely(EvFajl("DOLGNYP.DTA"), f.nyp);
  gy.Hely(EvFajl("DOLGEGP.DTA"), f.egp);
  std::vector<std::string> naplo;
  for (size_t i = 0; i < tetelek.size(); ++i) {
    if (haladas) haladas(static_cast<int>(i * 100 / tetelek.size()));
    const AtemelesTetel& t = tetelek[i];
    std::optional<DOLGOZOKtype> d;
    f.dolgozok.Rekordjai(t.ssz, [&](DOLGOZOKtype& r) {
      d = std::move(r);
      return false;
    });
    if (!d) continue;
    DOLGOZOKtype& uj = *d;
    if (felvevo.VanAdoazon(uj.adoazon)) {
      uzenet("Már létezik ez az adóazonosító a listában (" + uj.adoazon + ")!");
      continue;
    }
    const int32_t kod = felvevo.Foglal(uj, szamlalo);
    gy.Hozzaad(EvFajl("DOLGOZOK.DTA"), uj);
    naplo.push_back("Új dolgozó felvitele: (" + std::to_string(kod) + ")");
    std::optional<JVtype> jv;
    f.jogviszonyok.Rekordjai(t.ssz, [&](JVtype& r) {
      if (r.jvssz != t.jvssz) return true;
      jv = std::move(r);
      return false;
    });
    if (jv) EgyetAtvesz(gy, f, *jv, t.ssz, kod, o, jvMax, naplo);
  }
  if (!naplo.empty()) {
    TobbFajlosValtozas v(CegUtvonal(), "átemelés");
    std::move(gy).Valtozasba(v);
    SSZCONFtype sz = SSZCONFrek;
    sz.kovetkezo = szamlalo;
    const auto bajtok = sz.ToBytes();
    v.Iras(EvFajl("SSZCONF.DTA"), SSZCONFtype::kSize, 0, std::vector<uint8_t>(bajtok.begin(), bajtok.end()));
    v.Vegrehajtas();
    SSZCONFrek = sz;
    HNirasValtozasUtan(naplo);
  }
  if (haladas) haladas(0);
}
