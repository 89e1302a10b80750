#include "core/files/AdatFajlKatalogus.h"

#include <algorithm>
#include <cctype>

#include "core/files/FajlLetezes.h"
#include "core/files/RecordFile.h"
#include "core/files/Rekordok.h"
#include "core/files/SajatPeldanyFajl.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "platform/SajatJel.h"

namespace os = platform::os;

namespace {

std::vector<const AdatFajl*>& Tar() {
  static std::vector<const AdatFajl*> tar;
  return tar;
}

std::string Nagybetus(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Behelyettesites(std::string minta, const std::string& mit, const std::string& mire) {
  for (size_t p = minta.find(mit); p != std::string::npos; p = minta.find(mit, p + mire.size()))
    minta.replace(p, mit.size(), mire);
  return minta;
}

}  // namespace

bool AdatFajlokRegisztralasa(std::initializer_list<const AdatFajl*> fajlok) {
  for (const AdatFajl* f : fajlok) Tar().push_back(f);
  return true;
}

const std::vector<const AdatFajl*>& AdatFajlKatalogus() { return Tar(); }

std::vector<const AdatFajl*> AdatFajlok(const AdatFajlSzuro& szuro) {
  std::vector<const AdatFajl*> ki;
  for (const AdatFajl* f : Tar()) {
    if (szuro.szint && f->szint != *szuro.szint) continue;
    if (szuro.csakMentendo && !f->mentendo) continue;
    if (szuro.csakReferencia && !f->referencia) continue;
    ki.push_back(f);
  }
  return ki;
}

namespace {
int ElsoSzam(const AdatFajl& f) { return f.sorszamok > 0 ? f.elsoSorszam : 1; }
}  // namespace

int Darabszam(const AdatFajl& f) {
  return f.idoszak == Idoszak::Havi ? 12 : f.sorszamok > 0 ? f.sorszamok - f.elsoSorszam + 1 : 1;
}

std::string FajlNev(const AdatFajl& f, const std::string& ev, int honap) {
  std::string nev = Behelyettesites(f.minta, "{ev}", ev);
  if (f.idoszak == Idoszak::Havi) nev = Behelyettesites(nev, "{ho}", HoSzoveg(honap));
  if (f.sorszamok > 0) nev = Behelyettesites(nev, "{nn}", HoSzoveg(honap));
  return nev;
}

std::vector<std::string> FajlNevek(const AdatFajl& f, const std::string& ev) {
  std::vector<std::string> ki;
  for (int n = ElsoSzam(f), db = 0; db < Darabszam(f); ++n, ++db) ki.push_back(FajlNev(f, ev, n));
  return ki;
}

std::string SzintMappa(Szint szint) {
  switch (szint) {
    case Szint::Program: return ProgramKonyvtar;
    case Szint::Munka: return MunkaKonyvtar;
    case Szint::Ceg: return CegUtvonal();
    case Szint::Ev: return EvUtvonal();
    case Szint::HelyiCeg: return HelyiCegUtvonal();
    case Szint::HelyiEv: return HelyiEvUtvonal();
  }
  return {};
}

std::string Utvonal(const AdatFajl& f, int honap) {
  // A run's work file of the program folder, at every level of it (P, P/C, P/C/Y), is the copy's
  // own: two copies started from one program folder never write, read or remove each other's.
  if (f.szint == Szint::Program && f.munka) return SajatPeldanyFajl(FajlNev(f, AdatEv, honap));
  const std::string ut = os::Join(SzintMappa(f.szint), FajlNev(f, AdatEv, honap));
  if ((f.szint == Szint::HelyiCeg || f.szint == Szint::HelyiEv) && f.munka) return SajatPeldanyUtvonal(ut);
  return ut;
}

std::vector<std::string> MeglevoUtvonalak(const AdatFajl& f) {
  std::vector<std::string> ki;
  for (const std::string& nev : FajlNevek(f, AdatEv)) {
    const std::string ut = os::Join(SzintMappa(f.szint), nev);
    // A file that cannot be looked at is no missing file: a backup would leave it out.
    if (FajlLetezik(ut)) ki.push_back(ut);
  }
  return ki;
}

bool MintaraIllik(const AdatFajl& f, const std::string& nev, const std::string& ev) {
  const std::string keresett = Nagybetus(nev);
  for (const std::string& n : FajlNevek(f, ev))
    if (Nagybetus(n) == keresett) return true;
  return false;
}

const AdatFajl* Azonositas(Szint szint, const std::string& nev) {
  const Szint eredeti = szint == Szint::HelyiEv ? Szint::Ev : szint == Szint::HelyiCeg ? Szint::Ceg : szint;
  for (const AdatFajl* f : Tar()) {
    const bool itt = f->szint == szint || (eredeti != szint && f->szint == eredeti && (f->masolat & kHelyiMasolat));
    if (itt && MintaraIllik(*f, nev, AdatEv)) return f;
  }
  return nullptr;
}

namespace {
std::vector<const AdatFajl*>& NaplonKivul() {
  static std::vector<const AdatFajl*> v;
  return v;
}
}  // namespace

bool NaplonKivuliFajlokRegisztralasa(std::initializer_list<const AdatFajl*> fajlok) {
  for (const AdatFajl* f : fajlok) NaplonKivul().push_back(f);
  return true;
}

bool NaplobaTartozik(const AdatFajl& f) {
  return std::find(NaplonKivul().begin(), NaplonKivul().end(), &f) == NaplonKivul().end();
}

const AdatFajl* AdatFajlUtvonalon(const std::string& utvonal) {
  const std::string mappa = os::DirName(utvonal), nev = os::BaseName(utvonal);
  // The working folder first: with no company chosen the company's folder is the working folder.
  for (Szint szint : {Szint::Munka, Szint::Ceg, Szint::Ev}) {
    if (!platform::SameTextNoCase(mappa, SzintMappa(szint))) continue;
    const AdatFajl* f = Azonositas(szint, nev);
    if (f && !f->munka && f != &kZarFajl && f != &kValtozasNaploFajl) return f;
  }
  return nullptr;
}

// The core's own files.
const AdatFajl kZarFajl{"SALVIX.LCK", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kValtozasNaploFajl{"VALTNAPL.DTA", 0, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kNYCONFfajl{"NYCONF.DTA", NYCONFtype::kSize, Szint::Ceg, Idoszak::Allando, kCsakHelyben, true};
const AdatFajl kCONFIGfajl{"CONFIG.DTA", CONFIGtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kSSZCONFfajl{"SSZCONF.DTA", SSZCONFtype::kSize, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kDVERfajl{"DVER{ev}.DTA", 0, Szint::Ev, Idoszak::Eves, kCsakHelyben, true};
const AdatFajl kProgramVerzioFajl{"prverzio.dta", 8, Szint::Program, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kKonyveltEvFajl{"SVXfile15.dta", 0, Szint::HelyiCeg, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kKIESOMUNfajl{"KIESOMUN.DTA", KIESOMUNtype::kSize, Szint::Program, Idoszak::Allando, kCsakHelyben, false, true};

namespace {
const bool kRegisztralva = AdatFajlokRegisztralasa({&kZarFajl, &kValtozasNaploFajl, &kNYCONFfajl, &kCONFIGfajl,
                                                    &kSSZCONFfajl, &kDVERfajl, &kProgramVerzioFajl,
                                                    &kKonyveltEvFajl, &kKIESOMUNfajl, &kADATLAPDEFfajl,
                                                    &kFEORTABLfajl, &kKozpontiKONTfajl, &kBTfajl});
// The data version and the employee-number counter change with the refresh and with an employee
// added, which say so themselves; the central posting rules are the payout's.
const bool kNaplonKivuliKatalogus = NaplonKivuliFajlokRegisztralasa({&kDVERfajl, &kSSZCONFfajl, &kKozpontiKONTfajl});
}  // namespace

std::vector<std::string> KatalogonKivuliFajlok() {
  std::vector<std::string> ki;
  for (Szint szint : {Szint::Ceg, Szint::Ev, Szint::HelyiCeg, Szint::HelyiEv}) {
    const std::string mappa = SzintMappa(szint);
    for (const std::string& nev : MappaTartalma(mappa)) {
      const std::string ut = os::Join(mappa, nev);
      if (MappaLetezik(ut) || Azonositas(szint, nev)) continue;
      // A copy's own work file of the local folders is its entry's, under the copy's mark.
      const std::string_view veg = os::kSajatFajlVeg;
      if ((szint == Szint::HelyiCeg || szint == Szint::HelyiEv) && nev.size() > veg.size() && nev.ends_with(veg)) {
        const AdatFajl* f = Azonositas(szint, MunkaNevGazdaja(nev.substr(0, nev.size() - veg.size())));
        if (f && f->munka) continue;
      }
      ki.push_back(ut);
    }
  }
  return ki;
}
