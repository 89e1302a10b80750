#include "maintenance/codereplace/JogcimCsere.h"

#include <cstring>
#include <stdexcept>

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

std::string CsereKod8(const std::string& kod) {
  std::string k = kod.substr(0, 8);
  k.resize(8, ' ');
  return k;
}

// A file of the year that the run changes, with what it held and what it gets.
struct Terv {
  std::string ut;
  std::string masolat;
  std::string eredeti;  // only until compared with its copy
  std::string uj;
  int csere = 0;
  bool bertabla = false;
};

std::string Tartalom(const std::string& ut) { return ReadFilePatiently(ut, false); }

// The file at `ut` holds `tartalom`, compared as it is read: a copy of a year's lines is not
// taken into memory a second time only to be compared.
bool UgyanAz(const std::string& ut, const std::string& tartalom) {
  size_t hol = 0;
  bool egyezik = true;
  ReadFilePatiently(
      ut,
      [&](std::string_view b) {
        egyezik = b.size() <= tartalom.size() - hol && tartalom.compare(hol, b.size(), b) == 0;
        hol += b.size();
        return egyezik;
      },
      0, false);
  return egyezik && hol == tartalom.size();
}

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

// The lines of one file whose code is the old one and whose relationship is ticked.
int Cserel(std::string& bajtok, const JogcimCsereOpciok& o, bool bertabla) {
  // The code and the relationship are read where they lie: only the lines that change are decoded.
  static const rec::FieldInfo& kod = rec::Field<JRtype>("kod");
  static const int ssz = rec::Field<JRtype>("ssz").offset, jvssz = rec::Field<JRtype>("jvssz").offset;
  int db = 0;
  for (size_t p = 0; p + JRtype::kSize <= bajtok.size(); p += JRtype::kSize) {
    uint8_t* rekord = reinterpret_cast<uint8_t*>(bajtok.data() + p);
    if (CsereKod8(rec::GetText(rekord + kod.offset, kod.capacity)) != o.regi ||
        !o.jelolt.contains({rec::GetI32(rekord + ssz), rec::GetI32(rekord + jvssz)}))
      continue;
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

}  // namespace

std::vector<std::string> JogcimCsereLista(std::optional<int32_t>& hianyzo) {
  hianyzo.reset();
  const auto jogviszonyok = ReadAllRecords<JVtype>(Utvonal(kJOGVISZfajl));
  const auto dolgozok = ReadAllRecords<DOLGOZOKtype>(Utvonal(kDOLGOZOKfajl));
  const auto munkak = ReadAllRecords<JVMtype>(Utvonal(kJOGVMUNKfajl));
  std::vector<std::string> v;
  v.reserve(jogviszonyok.size());
  for (const JVtype& j : jogviszonyok) {
    const DOLGOZOKtype* d = nullptr;
    for (const DOLGOZOKtype& x : dolgozok)
      if (x.ssz == j.ssz) {
        d = &x;
        break;
      }
    if (!d) {
      hianyzo = j.ssz;
      return {};
    }
    // The job title in force at the end of the year (or the relationship's last one).
    const JVMtype m = ErvenyesMunka(j, "", munkak);
    v.push_back(JobbraIgazit(std::to_string(j.ssz), 4) + " " + JobbraIgazit(std::to_string(j.jvssz), 2) + " " +
                BalraIgazitVag(Levag(DolgozoNev(*d)), 20) + " " + BalraIgazitVag(d->adoazon, 12) + " " +
                BalraIgazitVag(m.munkakor, 20));
  }
  return v;
}

JogviszonyKulcs JogcimCsereSorKulcs(const std::string& sor) {
  auto szam = [&](size_t tol, size_t db) {
    const std::string s = SzamTisztit(sor.size() > tol ? sor.substr(tol, db) : "");
    int32_t n = 0;
    for (char c : s)
      if (c >= '0' && c <= '9' && n < 100000000) n = n * 10 + (c - '0');
    return n;
  };
  return {szam(0, 4), szam(5, 2)};
}

bool JogcimCelKodLetezik(const std::string& kod) {
  const std::string k = CsereKod8(kod);
  for (const JRtype& r : JogcimRekordok(JogcimFajl(1)))
    if (r.nev.find('\\') == std::string::npos && CsereKod8(r.kod) == k) return true;
  return false;
}

std::optional<JRtype> KozpontiJogcim(const std::string& kod) {
  const std::string k = CsereKod8(kod);
  for (const JRtype& r : JogcimRekordok(JogcimFajl(0)))
    if (CsereKod8(r.kod) == k) return r;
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
    t.eredeti = Tartalom(t.ut);
    if (t.masolat.empty() || !UgyanAz(t.masolat, t.eredeti))
      throw std::runtime_error("A biztonsági másolat nem egyezik az eredeti fájllal, a cserét nem kezdem el: " + t.ut);
    t.uj = std::move(t.eredeti);
    t.csere = Cserel(t.uj, o, t.bertabla);
    // Only what is to be written stays in memory: the way back is the copy on the disk.
    t.eredeti.clear();
    if (t.csere == 0) std::string().swap(t.uj);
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
      Felulir(t.ut, t.uj);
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
