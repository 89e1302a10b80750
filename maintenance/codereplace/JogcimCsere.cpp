#include "maintenance/codereplace/JogcimCsere.h"

#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/RecordFile.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "maintenance/AdatFajlok.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/common/KarbantartoValtozas.h"
#include "payroll/AdatFajlok.h"
#include "platform/Os.h"

namespace os = platform::os;

const char* const kJogcimCsereFejsor = "SSz. JV Dolgozó neve         Adóazonosító Munkakör";

namespace {

std::string Kod8(const std::string& kod) {
  std::string k = kod.substr(0, 8);
  k.resize(8, ' ');
  return k;
}

// A file of the year that the run changes and its safety copy. Neither is held in memory: a
// year's lines of a large office are hundreds of megabytes, and memory taken fresh for them cost
// more than reading them twice.
struct Terv {
  std::string ut;
  std::string masolat;
  int csere = 0;
  bool bertabla = false;
};

std::string Tartalom(const std::string& ut) { return ReadFilePatiently(ut, false); }

void Felulir(const std::string& ut, const std::string& tartalom) {
  ReplaceTextFile(ut, [&](TextFile& t) { t.Write(tartalom); });
}

void NaploTorles() {
  const std::string ut = Utvonal(kJogcimCsereNaploFajl);
  // A list left behind would take a finished replacement back at the next opening.
  if (!FajlLetezik(ut)) return;
  if (int err = os::RemoveFile(ut)) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Remove);
  if (int err = os::SyncDir(os::DirName(ut))) throw IoError(IoCodeFromErrno(err, ut), ut, os::Op::Sync);
}

// The copy's name as the list keeps it: a bare file name, never a path.
bool NevRendben(const std::string& nev) {
  return !nev.empty() && nev != "." && nev != ".." && nev.find('/') == std::string::npos &&
         nev.find('\\') == std::string::npos;
}

// Puts back every file of the list whose content is no longer its copy's.
void Visszaallitas(const std::vector<std::pair<std::string, std::string>>& lista) {
  for (const auto& [ut, masolat] : lista) {
    if (!FajlLetezik(masolat)) continue;
    const std::string regi = Tartalom(masolat);
    if (FajlLetezik(ut) && Tartalom(ut) == regi) continue;
    Felulir(ut, regi);
  }
}

// Whether a line's code is the old one and its relationship is ticked; read where they lie.
bool Cserelendo(const uint8_t* rekord, const JogcimCsereOpciok& o) {
  static const rec::FieldInfo& kod = rec::Field<JRtype>("kod");
  static const int ssz = rec::Field<JRtype>("ssz").offset, jvssz = rec::Field<JRtype>("jvssz").offset;
  return Kod8(rec::GetText(rekord + kod.offset, kod.capacity)) == o.regi &&
         o.jelolt.contains({rec::GetI32(rekord + ssz), rec::GetI32(rekord + jvssz)});
}

// The lines of whole records in `bajtok` that change, changed; only those are decoded.
int Cserel(std::string& bajtok, const JogcimCsereOpciok& o, bool bertabla) {
  int db = 0;
  for (size_t p = 0; p + JRtype::kSize <= bajtok.size(); p += JRtype::kSize) {
    uint8_t* rekord = reinterpret_cast<uint8_t*>(bajtok.data() + p);
    if (!Cserelendo(rekord, o)) continue;
    JRtype r;
    r.FromBytes(rekord);
    if (bertabla && o.ujTetel) {
      JRtype u = *o.ujTetel;
      u.ssz = r.ssz;
      u.jvssz = r.jvssz;
      // The line stays with its own job entry and place: taken from the catalogue's item it
      // would belong to no entry of the relationship and drop out of its wage table.
      u.JVMssz = r.JVMssz;
      u.hanyadik = r.hanyadik;
      u.szkeres = r.szkeres;
      u.ajogc = r.ajogc.substr(0, 8);
      u.ajszaz = r.ajszaz;
      u.erteke = r.erteke;
      u.ktsg_sz = r.ktsg_sz;
      u.ktsg_ft = r.ktsg_ft;
      u.ktsgtip = r.ktsgtip;
      r = u;
    } else {
      r.kod = o.uj;
    }
    const auto x = r.ToBytes();
    std::memcpy(rekord, x.data(), JRtype::kSize);
    ++db;
  }
  return db;
}

// A file read a block at a time and handed on in pieces of whole lines; a line cut at a
// block's end goes with the next piece, and bytes after the last whole line come last, alone.
void Darabonkent(const std::string& ut, const std::function<void(std::string_view)>& blokk,
                 const std::function<void(std::string&, bool)>& darab) {
  std::string d, maradek;
  ReadFilePatiently(
      ut,
      [&](std::string_view b) {
        blokk(b);
        d.append(b);
        const size_t egesz = d.size() - d.size() % JRtype::kSize;
        if (egesz == 0) return true;
        maradek.assign(d, egesz);
        d.resize(egesz);
        darab(d, false);
        d.swap(maradek);
        return true;
      },
      0, false);
  if (!d.empty()) darab(d, true);
}

// The lines of `ut` that change, counted as the file is compared with its safety copy `masolat`
// byte for byte; false when the copy differs.
bool Felmeres(const std::string& ut, const std::string& masolat, const JogcimCsereOpciok& o, int& csere) {
  int fd = -1;
  if (int err = os::Open(masolat, false, fd)) throw IoError(IoCodeFromErrno(err, masolat), masolat, os::Op::Open);
  struct Lezaro {
    int fd;
    ~Lezaro() { os::Close(fd); }
  } lezaro{fd};
  bool egyezik = true;
  std::string m;
  auto olvas = [&](size_t n) {
    m.resize(n);
    size_t kesz = 0;
    while (kesz < n) {
      size_t got = 0;
      if (int err = os::Read(fd, m.data() + kesz, n - kesz, got))
        throw IoError(IoCodeFromErrno(err), masolat, os::Op::Read);
      if (got == 0) break;
      kesz += got;
    }
    m.resize(kesz);
  };
  csere = 0;
  Darabonkent(
      ut,
      [&](std::string_view b) {
        if (!egyezik) return;
        olvas(b.size());
        egyezik = m == b;
      },
      [&](std::string& d, bool) {
        for (size_t p = 0; p + JRtype::kSize <= d.size(); p += JRtype::kSize)
          csere += Cserelendo(reinterpret_cast<const uint8_t*>(d.data() + p), o);
      });
  if (egyezik) {
    olvas(1);
    egyezik = m.empty();
  }
  return egyezik;
}

}  // namespace

std::vector<JogviszonyListaTetel> JogcimCsereLista(std::optional<int32_t>& hianyzo) {
  hianyzo.reset();
  const auto jogviszonyok = ReadAllRecords<JVtype>(Utvonal(kJOGVISZfajl));
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(Utvonal(kDOLGOZOKfajl));
  // The employee (the first record of a code) and the job entries (in file order) of each code
  // are looked up, not searched from the start for every relationship: a large office's list
  // took minutes that way.
  std::unordered_map<int32_t, size_t> dolgozoHelye;
  for (size_t i = 0; i < dolgozok.size(); ++i) dolgozoHelye.try_emplace(dolgozok[i].ssz, i);
  std::unordered_map<int32_t, std::vector<JVMtype>> munkak;
  for (JVMtype& m : ReadAllRecords<JVMtype>(Utvonal(kJOGVMUNKfajl))) munkak[m.ssz].push_back(std::move(m));
  const std::vector<JVMtype> nincsMunka;
  std::vector<JogviszonyListaTetel> v;
  v.reserve(jogviszonyok.size());
  for (const JVtype& j : jogviszonyok) {
    const auto di = dolgozoHelye.find(j.ssz);
    if (di == dolgozoHelye.end()) {
      hianyzo = j.ssz;
      return {};
    }
    const DOLGOZOKtype* d = &dolgozok[di->second];
    // The job title in force at the end of the year (or the relationship's last one).
    const auto mi = munkak.find(j.ssz);
    const JVMtype m = ErvenyesMunka(j, "", mi == munkak.end() ? nincsMunka : mi->second);
    v.push_back({JobbraIgazit(std::to_string(j.ssz), 4) + " " + JobbraIgazit(std::to_string(j.jvssz), 2) + " " +
                     BalraIgazitVag(Levag(DolgozoNev(*d)), 20) + " " + BalraIgazitVag(d->adoazon, 12) + " " +
                     BalraIgazitVag(m.munkakor, 20),
                 false, j.ssz, j.jvssz});
  }
  return v;
}

JogviszonyKulcs JogcimCsereSorKulcs(const std::string& sor) {
  // Read by its words, as every list's key: a five-digit employee code fills the code's four
  // columns and one more, and its first four digits are another employee's code.
  return {ListaSorSzama(sor, 0), ListaSorSzama(sor, 1)};
}

bool JogcimCelKodLetezik(const std::string& kod) {
  const std::string k = Kod8(kod);
  for (const JRtype& r : JogcimRekordok(JogcimFajl(1)))
    if (r.nev.find('\\') == std::string::npos && Kod8(r.kod) == k) return true;
  return false;
}

std::optional<JRtype> KozpontiJogcim(const std::string& kod) {
  const std::string k = Kod8(kod);
  for (const JRtype& r : JogcimRekordok(JogcimFajl(0)))
    if (Kod8(r.kod) == k) return r;
  return std::nullopt;
}

JogcimCsereEredmeny JogcimCsere(const JogcimCsereOpciok& o, const std::function<void(int64_t, int64_t)>& csik) {
  // Many files change in one go: nobody else writes the company meanwhile.
  ExclusiveLock zar(CegUtvonal());
  // A run that stopped halfway is put back first, so its copies are not taken for new data.
  FelbehagyottJogcimCsereVisszaallitasa();

  std::vector<Terv> tervek;
  auto terv = [&](const std::string& ut, bool bertabla) {
    Terv& t = tervek.emplace_back();
    t.ut = ut;
    t.bertabla = bertabla;
  };
  for (const std::string& ut : MeglevoUtvonalak(kBERDfajl)) terv(ut, false);
  if (o.bertablak)
    for (const std::string& ut : MeglevoUtvonalak(kBERTABLAfajl)) terv(ut, true);

  // The safety copies come first, each read back and compared: they are the only way back.
  for (size_t i = 0; i < tervek.size(); ++i) {
    Terv& t = tervek[i];
    const std::string nev = os::BaseName(t.ut);
    const size_t pont = nev.rfind('.');
    t.masolat = AutomentMasolat(nev.substr(0, pont), pont == std::string::npos ? "" : nev.substr(pont + 1));
    if (t.masolat.empty() || !Felmeres(t.ut, t.masolat, o, t.csere))
      throw std::runtime_error("A biztonsági másolat nem egyezik az eredeti fájllal, a cserét nem kezdem el: " + t.ut);
    if (csik) csik(static_cast<int64_t>(i + 1), static_cast<int64_t>(tervek.size()));
  }

  JogcimCsereEredmeny e;
  std::vector<std::pair<std::string, std::string>> lista;
  std::string naplo;
  for (const Terv& t : tervek) {
    (t.bertabla ? e.bertabla : e.tarolt) += t.csere;
    if (t.csere == 0) continue;
    lista.emplace_back(t.ut, t.masolat);
    naplo += os::BaseName(t.ut) + ";" + os::BaseName(t.masolat) + "\r\n";
  }
  if (lista.empty()) return e;

  // The list reaches the disk before the first file changes.
  ReplaceTextFile(Utvonal(kJogcimCsereNaploFajl), [&](TextFile& f) { f.Write(naplo); });
  try {
    for (const Terv& t : tervek) {
      if (t.csere == 0) continue;
      // The new version is made from the copy, which held the same bytes when it was compared
      // and which nothing writes since: the company is held exclusively.
      ReplaceTextFile(t.ut, [&](TextFile& f) {
        Darabonkent(t.masolat, [](std::string_view) {}, [&](std::string& d, bool vege) {
          if (!vege) Cserel(d, o, t.bertabla);
          f.Write(d);
        });
      });
      e.fajlok.push_back({os::BaseName(t.ut), t.csere, t.bertabla});
    }
    NaploTorles();
  } catch (...) {
    // Halfway: every file goes back to its copy. When even that fails, the list stays and the
    // next opening of the company tries again.
    try {
      Visszaallitas(lista);
      NaploTorles();
    } catch (...) {
    }
    throw;
  }
  return e;
}

bool FelbehagyottJogcimCsereVisszaallitasa() {
  const std::string naplo = Utvonal(kJogcimCsereNaploFajl);
  if (!FajlLetezik(naplo)) return false;
  ExclusiveLock zar(CegUtvonal());
  std::vector<std::pair<std::string, std::string>> lista;
  const std::string szoveg = Tartalom(naplo);
  size_t p = 0;
  while (p < szoveg.size()) {
    size_t veg = szoveg.find('\n', p);
    if (veg == std::string::npos) veg = szoveg.size();
    std::string sor = szoveg.substr(p, veg - p);
    p = veg + 1;
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    const size_t pv = sor.find(';');
    if (pv == std::string::npos) continue;
    const std::string nev = sor.substr(0, pv), masolat = sor.substr(pv + 1);
    if (!NevRendben(nev) || !NevRendben(masolat)) continue;
    lista.emplace_back(EvFajl(nev), os::Join(AutomentMappa(), masolat));
  }
  Visszaallitas(lista);
  NaploTorles();
  return true;
}
