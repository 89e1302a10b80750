#include "payroll/engine/SzamfejtesAlapja.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>
#include <cstring>
#include <functional>
#include <type_traits>
#include <stdexcept>

#include "core/files/AdatFajlok.h"
#include "core/files/BajtKodolas.h"
#include "core/files/CompanyLock.h"
#include "core/files/Record.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/settings/AlapBeallitasok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payroll/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/engine/AtlagKereset.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "core/files/FajlLetezes.h"
#include "core/files/RecordFile.h"
#include "ui/Messages.h"

const AdatFajl kSZALAPfajl{"SZALAP{ho}.DTA", kSzamfejtesAlapjaMeret, Szint::Ev, Idoszak::Havi, kCsakHelyben, true};

namespace {

const bool kRegisztralva = AdatFajlokRegisztralasa({&kSZALAPfajl});
const bool kNaplonKivul = NaplonKivuliFajlokRegisztralasa({&kSZALAPfajl});

uint64_t Kever(uint64_t h, uint64_t x) { return (h ^ x) * 1099511628211ull + 0x9e3779b97f4a7c15ull; }

template <class R>
uint64_t RekordLenyomat(const R& r) {
  const auto b = r.ToBytes();
  return NaploEllenorzoOsszeg(b.data(), b.size());
}
// The working time counts by its days and hours, not by the number of the calculation it is tied
// to: the one it was made from was untied then.
uint64_t MunkaidoLenyomat(HMIDtype m) {
  m.hanyadik = 0;
  return RekordLenyomat(m);
}

std::string Relativ(const std::string& ut) {
  const std::string ceg = CegUtvonal() + "/";
  return ut.rfind(ceg, 0) == 0 ? ut.substr(ceg.size()) : ut;
}
std::string Teljes(const std::string& ut) { return !ut.empty() && ut[0] == '/' ? ut : CegUtvonal() + "/" + ut; }

std::string FajlNeve(const std::string& ut) {
  const size_t p = ut.find_last_of('/');
  std::string n = p == std::string::npos ? ut : ut.substr(p + 1);
  for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return n;
}

// An input in the clerk's words.
std::string BemenetNeve(const std::string& ut, int honap) {
  const std::string n = FajlNeve(ut);
  auto havi = [&](const char* elotag, const char* mi) -> std::optional<std::string> {
    const size_t h = std::strlen(elotag);
    if (n.rfind(elotag, 0) != 0 || n.size() < h + 2) return std::nullopt;
    const int ho = (n[h] - '0') * 10 + (n[h + 1] - '0');
    if (ho < 1 || ho > 12) return std::nullopt;
    if (ho == honap) return std::string("a hónap többi ") + mi;
    return HonapNev(ho) + " hónap " + mi;
  };
  if (auto s = havi("BERJ", "számfejtése")) return *s;
  if (auto s = havi("BERD", "számfejtése")) return *s;
  if (auto s = havi("HMID", "munkaideje")) return *s;
  if (n == "JOGVISZ.DTA") return "a jogviszony adatai";
  if (n == "JOGVMUNK.DTA") return "a munkakör adatai";
  if (n == "DOLGOZOK.DTA") return "a dolgozó adatai";
  if (n == "HETIBER.DTA") return "a heti bérelőlegek";
  if (n == "DOLGSZAB.DTA") return "a dolgozó eltartottjai és szabadsága";
  if (n == "BERTABLA.DTA") return "a dolgozó állandó tételei";
  if (n == "DOLGNYP.DTA" || n == "DOLGEGP.DTA") return "a dolgozó pénztártagságai";
  return "a(z) " + n + " adatai";
}

void Hozzaad(std::vector<std::string>& v, const std::string& s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}

// --- The answers: noted as given, and given back in the same order. ---

std::string Szam(double x) {
  char b[40];
  std::snprintf(b, sizeof b, "%.17g", x);
  return b;
}

// What the absence-fee window offers before the clerk touches it: the general rule over the
// month's hours. Worked out on a copy without a question, so nothing is asked twice.
double TavolletiJavaslat(const SzamfejtesKornyezet& k, const JRtype& sor) {
  SzamfejtesKornyezet m = k;
  SzkriptesKerdes csendes;
  m.kerdes = &csendes;
  return AlapTavolletiSzamol(m, sor);
}
// What the average-earnings window offers: the row the rules choose.
double AtlagJavaslat(const SzamfejtesKornyezet& k) { return AtlagKeresetSzamitas(k).napiAtlag; }

template <class F>
uint8_t JavaslatE(const std::optional<double>& v, const F& javaslat) {
  if (!v) return SzamfejtesValasz::Megse;
  return std::abs(*v - javaslat()) < 0.005 ? SzamfejtesValasz::Javaslat : SzamfejtesValasz::Adott;
}

class FeljegyzoKerdes : public KezeloKerdes {
 public:
  // `mutatott`: where the messages told are noted, when a later attempt must not tell them again.
  FeljegyzoKerdes(KezeloKerdes* belso, std::vector<SzamfejtesValasz>& v, std::vector<std::string>* mutatott = nullptr)
      : belso_(belso), v_(v), mutatott_(mutatott) {}
  void Uzenet(const std::string& s) override {
    if (mutatott_) mutatott_->push_back(s);
    belso_->Uzenet(s);
  }
  bool IgenNem(const std::string& k) override { return Igen(SzamfejtesValasz::IgenNem, k, belso_->IgenNem(k)); }
  bool IgenNemAlapNem(const std::string& k) override {
    return Igen(SzamfejtesValasz::IgenNemAlapNem, k, belso_->IgenNemAlapNem(k));
  }
  std::optional<std::string> Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                          const std::string& alap) override {
    const auto v = belso_->Ertekbekeres(cim, szoveg, alap);
    Tesz(SzamfejtesValasz::Ertek, cim + "|" + szoveg, v ? (*v == alap ? SzamfejtesValasz::Javaslat : SzamfejtesValasz::Adott)
                                                        : SzamfejtesValasz::Megse,
         v.value_or(""));
    return v;
  }
  std::optional<double> Szorzo(const std::string& szoveg, double alap) override {
    const auto v = belso_->Szorzo(szoveg, alap);
    Tesz(SzamfejtesValasz::Szorzo, szoveg,
         v ? (*v == alap ? SzamfejtesValasz::Javaslat : SzamfejtesValasz::Adott) : SzamfejtesValasz::Megse,
         v ? Szam(*v) : "");
    return v;
  }
  // The fee and the average are kept as the proposal when the clerk took the window's own figure:
  // worked again, they follow what the earlier months give then; a figure she typed stays hers.
  std::optional<double> TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) override {
    const auto v = belso_->TavolletiDij(k, sor);
    Tesz(SzamfejtesValasz::TavolletiDij, sor.kod, JavaslatE(v, [&] { return TavolletiJavaslat(k, sor); }),
         v ? Szam(*v) : "");
    return v;
  }
  std::optional<double> AtlagNapi(SzamfejtesKornyezet& k) override {
    const auto v = belso_->AtlagNapi(k);
    Tesz(SzamfejtesValasz::AtlagNapi, "", JavaslatE(v, [&] { return AtlagJavaslat(k); }), v ? Szam(*v) : "");
    return v;
  }
  std::optional<std::pair<int32_t, int32_t>> Munkanapok(SzamfejtesKornyezet& k) override {
    const auto v = belso_->Munkanapok(k);
    Tesz(SzamfejtesValasz::Munkanapok, "", v ? SzamfejtesValasz::Adott : SzamfejtesValasz::Megse,
         v ? std::to_string(v->first) + " " + std::to_string(v->second) : "");
    return v;
  }
  std::optional<std::pair<double, double>> SpecAlap(double elso, double masodik) override {
    const auto v = belso_->SpecAlap(elso, masodik);
    const bool javaslat = v && v->first == elso && v->second == masodik;
    Tesz(SzamfejtesValasz::SpecAlap, "",
         !v ? SzamfejtesValasz::Megse : javaslat ? SzamfejtesValasz::Javaslat : SzamfejtesValasz::Adott,
         v ? Szam(v->first) + " " + Szam(v->second) : "");
    return v;
  }
  KezeloKerdes* Belso() const { return belso_; }

 private:
  bool Igen(uint8_t fajta, const std::string& k, bool v) {
    Tesz(fajta, k, SzamfejtesValasz::Adott, v ? "1" : "0");
    return v;
  }
  void Tesz(uint8_t fajta, const std::string& kerdes, uint8_t mod, const std::string& ertek) {
    v_.push_back({fajta, mod, kerdes, ertek});
  }
  KezeloKerdes* belso_;
  std::vector<SzamfejtesValasz>& v_;
  std::vector<std::string>* mutatott_;
};

// A question the attempt made under the company's lock would put to the clerk: the attempt ends
// there, so that a colleague's recording never waits on her answer; she is asked once the lock is
// let go (`kerdez`), and her answer goes among the kept ones at `hely` (in the place of the one
// there when `csere`: a proposal that moved since she took it).
struct ZarAlattiKerdes {
  size_t hely = 0;
  bool csere = false;
  std::function<void(KezeloKerdes&)> kerdez;
};

// The windows of the absence fee, the average and the working days show the calculation as it
// stood when the question came: asked later, they are shown that, their questions hers.
template <class F>
auto Ablak(const SzamfejtesKornyezet& k, F f) {
  auto m = std::make_shared<SzamfejtesKornyezet>(k);
  return [m, f](KezeloKerdes& q) {
    m->kerdes = &q;
    return f(q, *m);
  };
}
std::optional<double> AtlagAblak(KezeloKerdes& q, SzamfejtesKornyezet& m) { return q.AtlagNapi(m); }

// Gives back the kept answers in the order they were given; a proposal taken is the proposal
// made now. A question asked otherwise, or not at all, is told (`eltert`): the clerk must see it.
// With the clerk beside it (`tartalek`: a calculation begun again because what it read moved
// meanwhile) each question gets the answer kept for the same question, and only one not answered
// before is put to her; a message she was told (`mutatott`) is not told again.
class VisszajatszoKerdes : public KezeloKerdes {
 public:
  explicit VisszajatszoKerdes(const std::vector<SzamfejtesValasz>& v, KezeloKerdes* tartalek = nullptr,
                              std::vector<std::string>* mutatott = nullptr)
      : v_(v), tartalek_(tartalek), mutatott_(mutatott) {}
  bool eltert = false;
  bool Vege() const { return i_ == v_.size(); }
  // Under the company's lock nothing waits on the clerk: a question not answered before ends the
  // attempt (`ZarAlattiKerdes`), a message new to her waits in `halasztott` for the lock to go.
  bool zarAlatt = false;
  std::vector<std::string> halasztott;

  void Uzenet(const std::string& s) override {
    if (!tartalek_ || (mutatott_ && std::find(mutatott_->begin(), mutatott_->end(), s) != mutatott_->end())) return;
    if (mutatott_) mutatott_->push_back(s);
    if (zarAlatt)
      halasztott.push_back(s);
    else
      tartalek_->Uzenet(s);
  }
  bool IgenNem(const std::string& k) override {
    if (Uj(SzamfejtesValasz::IgenNem, k)) return Kerdez([=](KezeloKerdes& q) { return q.IgenNem(k); });
    return Igen(SzamfejtesValasz::IgenNem, k);
  }
  bool IgenNemAlapNem(const std::string& k) override {
    if (Uj(SzamfejtesValasz::IgenNemAlapNem, k)) return Kerdez([=](KezeloKerdes& q) { return q.IgenNemAlapNem(k); });
    return Igen(SzamfejtesValasz::IgenNemAlapNem, k);
  }
  std::optional<std::string> Ertekbekeres(const std::string& cim, const std::string& szoveg,
                                          const std::string& alap) override {
    if (Uj(SzamfejtesValasz::Ertek, cim + "|" + szoveg))
      return Kerdez([=](KezeloKerdes& q) { return q.Ertekbekeres(cim, szoveg, alap); });
    const SzamfejtesValasz* v = Kovetkezo(SzamfejtesValasz::Ertek, cim + "|" + szoveg);
    if (!v || v->mod == SzamfejtesValasz::Megse) return std::nullopt;
    return v->mod == SzamfejtesValasz::Javaslat ? alap : v->ertek;
  }
  std::optional<double> Szorzo(const std::string& szoveg, double alap) override {
    if (Uj(SzamfejtesValasz::Szorzo, szoveg)) return Kerdez([=](KezeloKerdes& q) { return q.Szorzo(szoveg, alap); });
    const SzamfejtesValasz* v = Kovetkezo(SzamfejtesValasz::Szorzo, szoveg);
    if (!v || v->mod == SzamfejtesValasz::Megse) return std::nullopt;
    return v->mod == SzamfejtesValasz::Javaslat ? alap : std::strtod(v->ertek.c_str(), nullptr);
  }
  std::optional<double> TavolletiDij(SzamfejtesKornyezet& k, const JRtype& sor) override {
    const auto ablak = [sor](KezeloKerdes& q, SzamfejtesKornyezet& m) { return q.TavolletiDij(m, sor); };
    if (Uj(SzamfejtesValasz::TavolletiDij, sor.kod)) return Kerdez(Ablak(k, ablak));
    const SzamfejtesValasz* v = Kovetkezo(SzamfejtesValasz::TavolletiDij, sor.kod);
    if (v && v->mod == SzamfejtesValasz::Javaslat) {
      const double most = TavolletiJavaslat(k, sor);
      // With the clerk beside, a proposal that moved since she took it is hers to see again.
      if (tartalek_ && std::abs(most - std::strtod(v->ertek.c_str(), nullptr)) >= 0.005)
        return Kerdez(Ablak(k, ablak), true);
      return most;
    }
    return Ertekkel(v);
  }
  std::optional<double> AtlagNapi(SzamfejtesKornyezet& k) override {
    if (Uj(SzamfejtesValasz::AtlagNapi, "")) return Kerdez(Ablak(k, AtlagAblak));
    const SzamfejtesValasz* v = Kovetkezo(SzamfejtesValasz::AtlagNapi, "");
    if (v && v->mod == SzamfejtesValasz::Javaslat) {
      const double most = AtlagJavaslat(k);
      if (tartalek_ && std::abs(most - std::strtod(v->ertek.c_str(), nullptr)) >= 0.005)
        return Kerdez(Ablak(k, AtlagAblak), true);
      return most;
    }
    return Ertekkel(v);
  }
  std::optional<std::pair<int32_t, int32_t>> Munkanapok(SzamfejtesKornyezet& k) override {
    if (Uj(SzamfejtesValasz::Munkanapok, ""))
      return Kerdez(Ablak(k, [](KezeloKerdes& q, SzamfejtesKornyezet& m) { return q.Munkanapok(m); }));
    const SzamfejtesValasz* v = Kovetkezo(SzamfejtesValasz::Munkanapok, "");
    if (!v || v->mod == SzamfejtesValasz::Megse) return std::nullopt;
    int a = 0, b = 0;
    if (std::sscanf(v->ertek.c_str(), "%d %d", &a, &b) != 2) return std::nullopt;
    return std::pair{a, b};
  }
  std::optional<std::pair<double, double>> SpecAlap(double elso, double masodik) override {
    if (Uj(SzamfejtesValasz::SpecAlap, "")) return Kerdez([=](KezeloKerdes& q) { return q.SpecAlap(elso, masodik); });
    const SzamfejtesValasz* v = Kovetkezo(SzamfejtesValasz::SpecAlap, "");
    if (!v || v->mod == SzamfejtesValasz::Megse) return std::nullopt;
    if (v->mod == SzamfejtesValasz::Javaslat) return std::pair{elso, masodik};
    double a = 0, b = 0;
    if (std::sscanf(v->ertek.c_str(), "%lf %lf", &a, &b) != 2) return std::nullopt;
    return std::pair{a, b};
  }

 private:
  // The question `f` puts to the clerk: now, or, under the lock, once the lock is let go.
  // `csere`: it replaces the kept answer just taken.
  template <class F>
  std::invoke_result_t<F&, KezeloKerdes&> Kerdez(F f, bool csere = false) {
    if (!zarAlatt) return f(*tartalek_);
    throw ZarAlattiKerdes{csere ? i_ - 1 : i_, csere, [f](KezeloKerdes& q) { f(q); }};
  }
  // With the clerk beside it: whether the question has no kept answer left; else the kept answer
  // to the same question, further on, is taken next.
  bool Uj(uint8_t fajta, const std::string& kerdes) {
    if (!tartalek_) return false;
    for (size_t j = i_; j < v_.size(); ++j)
      if (v_[j].fajta == fajta && v_[j].kerdes == kerdes) {
        i_ = j;
        return false;
      }
    return true;
  }
  const SzamfejtesValasz* Kovetkezo(uint8_t fajta, const std::string& kerdes) {
    if (i_ >= v_.size() || v_[i_].fajta != fajta) {
      eltert = true;
      return nullptr;
    }
    const SzamfejtesValasz* v = &v_[i_++];
    if (v->kerdes != kerdes) eltert = true;
    return v;
  }
  bool Igen(uint8_t fajta, const std::string& k) {
    const SzamfejtesValasz* v = Kovetkezo(fajta, k);
    return v && v->ertek == "1";
  }
  static std::optional<double> Ertekkel(const SzamfejtesValasz* v) {
    if (!v || v->mod == SzamfejtesValasz::Megse) return std::nullopt;
    return std::strtod(v->ertek.c_str(), nullptr);
  }
  const std::vector<SzamfejtesValasz>& v_;
  KezeloKerdes* tartalek_;
  std::vector<std::string>* mutatott_;
  size_t i_ = 0;
};

void (*gLepesek)(SzamfejtesKornyezet&) = nullptr;

uint64_t BeallitasLenyomat(const SzamfejtesKornyezet& k) {
  const std::vector<uint8_t> beallitas = SzamfejtesBeallitasai(k.config);
  return Kever(NaploEllenorzoOsszeg(beallitas.data(), beallitas.size()),
               NaploEllenorzoOsszeg(reinterpret_cast<const uint8_t*>(k.adoszam.data()), k.adoszam.size()));
}
// The records a calculation starts from, as digests.
void Kezdet(SzamfejtesAlapja& a, const SzamfejtesKornyezet& k) {
  a.jogviszony = RekordLenyomat(k.jogviszony);
  a.munka = RekordLenyomat(k.munka);
  a.dolgozo = RekordLenyomat(k.dolgozo);
  a.beallitas = BeallitasLenyomat(k);
  a.munkaido = MunkaidoLenyomat(k.munkaido);
}

// Whether as many of the calculation's sick-leave days fall past the year's limit now as did
// when it was made: the earlier months' days read again.
// A recorded calculation's limit is held as the relationship stands now: a moved entry or leaving
// date is an input of its own, named as such.
bool BetegszabadsagHatarMozdult(const SzamfejtesAlapja& a, const SzamfejtesKornyezet& most) {
  if (a.korabbiBetegszabadsag < 0) return false;
  const double napok = a.kezdet ? a.kezdet->munkaido.napszamlalo[szamlalo::BetegSzabNap] : a.betegszabadsagNapok;
  auto tul = [&](const JVtype& jv, double korabbi) {
    return std::clamp(korabbi + napok - BetegszabadsagKeret(jv.belep, jv.kilep), 0.0, napok);
  };
  const int32_t korabbi = KorabbiTavolletNapok(most.honap, most.jogviszony.ssz, most.jogviszony.jvssz).betegSzab;
  return tul(a.kezdet ? a.kezdet->jogviszony : most.jogviszony, a.korabbiBetegszabadsag) !=
         tul(most.jogviszony, korabbi);
}

// The calculation worked again from its kept lines and answers over `k`'s records (as now).
// `valaszokMost`: the answers kept with the result are those this run gave, as asked now.
SzamfejtesUjra Ujrafuttatas(SzamfejtesKornyezet k, const SzamfejtesAlapja& a, bool valaszokMost = false) {
  k.tetelek = a.sorok;
  k.jelolt = a.jelolt;
  k.bertablaTetel = a.bertablaTetel;
  k.eredmeny.modszer = a.modszer;
  k.ujraMunka = true;
  k.ujraLetiltas = a.letiltas;
  k.ujraLetiltasKezi = a.letiltasKezi;
  VisszajatszoKerdes kerdes(a.valaszok);
  k.kerdes = &kerdes;
  auto most = std::make_shared<SzamfejtesAlapja>(a);
  most->kezdet.reset();
  most->bemenetek.clear();
  most->jegyzett.clear();
  Kezdet(*most, k);
  std::optional<FeljegyzoKerdes> feljegyzo;
  if (valaszokMost) {
    most->valaszok.clear();
    k.kerdes = &feljegyzo.emplace(&kerdes, most->valaszok, nullptr);
  }
  {
    BemenetFigyelo figyelo(*most);  // the reads of the run go nowhere else
    gLepesek(k);
  }
  most->szamitott = SzamfejtesLenyomata(k.eredmeny, k.tetelek);
  SzamfejtesUjra u;
  u.alapja = std::move(most);
  u.eredmeny = k.eredmeny;
  u.tetelek = k.tetelek;
  u.kerdesEltert = kerdes.eltert || !kerdes.Vege();
  u.egyezik = !u.kerdesEltert && SzamfejtesLenyomata(k.eredmeny, k.tetelek) == a.szamitott;
  return u;
}

// --- Keeping it: a payload of bytes cut into the month file's records. ---

class Iro {
 public:
  std::vector<uint8_t> b;
  template <class T>
  void Tesz(T v) {
    BajtTesz(b, v);
  }
  void Szoveg(const std::string& s) { BajtTeszSzoveg(b, s); }
};

// The lines are mostly blanks and zeros: runs of a byte are kept as the byte and their length.
constexpr uint8_t kFutam = 0xFE;
std::vector<uint8_t> Tomorites(const std::vector<uint8_t>& b) {
  std::vector<uint8_t> ki;
  ki.reserve(b.size() / 3);
  for (size_t i = 0; i < b.size();) {
    size_t n = 1;
    while (i + n < b.size() && b[i + n] == b[i] && n < 255) ++n;
    if (n >= 4 || b[i] == kFutam) {
      ki.insert(ki.end(), {kFutam, b[i], static_cast<uint8_t>(n)});
      i += n;
    } else {
      ki.push_back(b[i++]);
    }
  }
  return ki;
}
std::vector<uint8_t> Kibontas(const std::vector<uint8_t>& b) {
  std::vector<uint8_t> ki;
  for (size_t i = 0; i < b.size();) {
    if (b[i] != kFutam) {
      ki.push_back(b[i++]);
      continue;
    }
    if (b.size() - i < 3) throw std::runtime_error("short");
    ki.insert(ki.end(), b[i + 2], b[i + 1]);
    i += 3;
  }
  return ki;
}

constexpr uint32_t kValtozat = 1;
constexpr size_t kFej = 32, kAdat = kSzamfejtesAlapjaMeret - kFej;

std::vector<uint8_t> Kodolas(const SzamfejtesAlapja& a) {
  Iro w;
  w.Tesz(kValtozat);
  w.Tesz(a.szamitott);
  w.Tesz(a.bertablaTetel);
  w.Tesz(a.modszer);
  w.Tesz(a.letiltas);
  w.Tesz(a.letiltasKezi);
  for (uint64_t x : {a.jogviszony, a.munka, a.dolgozo, a.beallitas, a.munkaido}) w.Tesz(x);
  w.Tesz<uint32_t>(static_cast<uint32_t>(a.bemenetek.size()));
  for (const SzamfejtesBemenet& b : a.bemenetek) {
    w.Szoveg(b.ut);
    w.Tesz(b.meret);
    w.Tesz(b.ssz);
    w.Tesz(b.lenyomat);
  }
  w.Tesz<uint32_t>(static_cast<uint32_t>(a.valaszok.size()));
  for (const SzamfejtesValasz& v : a.valaszok) {
    w.Tesz(v.fajta);
    w.Tesz(v.mod);
    w.Szoveg(v.kerdes);
    w.Szoveg(v.ertek);
  }
  w.Tesz<uint32_t>(static_cast<uint32_t>(a.sorok.size()));
  for (size_t i = 0; i < a.sorok.size(); ++i) {
    const auto b = a.sorok[i].ToBytes();
    w.b.insert(w.b.end(), b.begin(), b.end());
    w.Tesz<uint8_t>(i < a.jelolt.size() && a.jelolt[i]);
  }
  // Last, so that an entry kept before them reads as of unknown sick-leave days.
  w.Tesz(a.korabbiBetegszabadsag);
  w.Tesz(a.betegszabadsagNapok);
  return std::move(w.b);
}

std::optional<SzamfejtesAlapja> Dekodolas(const std::vector<uint8_t>& b) {
  try {
    BajtOlvaso r(b, "short");
    if (r.Vesz<uint32_t>() != kValtozat) return std::nullopt;
    SzamfejtesAlapja a;
    a.szamitott = r.Vesz<uint64_t>();
    a.bertablaTetel = r.Vesz<int32_t>();
    a.modszer = r.Vesz<int32_t>();
    a.letiltas = r.Vesz<double>();
    a.letiltasKezi = r.Vesz<uint8_t>();
    for (uint64_t* x : {&a.jogviszony, &a.munka, &a.dolgozo, &a.beallitas, &a.munkaido}) *x = r.Vesz<uint64_t>();
    for (uint32_t n = r.Vesz<uint32_t>(); n > 0; --n) {
      SzamfejtesBemenet e;
      e.ut = r.Szoveg();
      e.meret = r.Vesz<int32_t>();
      e.ssz = r.Vesz<int32_t>();
      e.lenyomat = r.Vesz<uint64_t>();
      a.bemenetek.push_back(std::move(e));
    }
    for (uint32_t n = r.Vesz<uint32_t>(); n > 0; --n) {
      SzamfejtesValasz v;
      v.fajta = r.Vesz<uint8_t>();
      v.mod = r.Vesz<uint8_t>();
      v.kerdes = r.Szoveg();
      v.ertek = r.Szoveg();
      a.valaszok.push_back(std::move(v));
    }
    for (uint32_t n = r.Vesz<uint32_t>(); n > 0; --n) {
      JRtype t;
      t.FromBytes(r.Bajtok(JRtype::kSize).data());
      a.sorok.push_back(t);
      a.jelolt.push_back(r.Vesz<uint8_t>() != 0);
    }
    if (r.Hely() < b.size()) {
      a.korabbiBetegszabadsag = r.Vesz<int32_t>();
      a.betegszabadsagNapok = r.Vesz<int32_t>();
    }
    return a;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

// The relationship's records as the files hold them now, each kept as the calculation held it
// when the file has it no more.
void MostaniRekordok(SzamfejtesKornyezet& k) {
  if (auto j = JogviszonyMost(k.jogviszony.ssz, k.jogviszony.jvssz)) k.jogviszony = *j;
  if (auto d = DolgozoMost(k.jogviszony.ssz)) k.dolgozo = *d;
  for (const JVMtype& m : DolgozoMunkai(Utvonal(kJOGVMUNKfajl), k.jogviszony.ssz))
    if (m.jvssz == k.jogviszony.jvssz && m.JVMssz == k.munka.JVMssz) {
      k.munka = m;
      break;
    }
  k.config = CONFIGrek;
  k.adoszam = PELTArek.adosz;
}

}  // namespace

uint64_t SzamfejtesLenyomata(const BJtype& eredmeny, const std::vector<JRtype>& sorok) {
  uint64_t h = Kever(sorok.size(), RekordLenyomat(eredmeny));
  for (const JRtype& t : sorok) h = Kever(h, RekordLenyomat(t));
  return h;
}

void SzamfejtesAlapjaval(SzamfejtesKornyezet& k, void (*lepesek)(SzamfejtesKornyezet&)) {
  gLepesek = lepesek;
  auto kezdet = std::make_shared<SzamfejtesKornyezet>(k);
  kezdet->alapja.reset();
  KezeloKerdes* belso = k.kerdes;
  // A calculation shows its month as of one moment: when a file it read was changed by a colleague
  // before it ended (a deletion or recording between two of its steps), its figures could be half
  // of each state, so it begins again from where it began, the clerk's answers given back. The
  // last attempt holds the company shared, so that nobody changes it meanwhile; it asks the clerk
  // nothing new while it holds it (a colleague's recording would wait on her): a new question ends
  // it, she is asked with the lock let go, and it is made again with her answer.
  constexpr int kKiserletek = 4;
  std::vector<SzamfejtesValasz> korabbi;
  std::vector<std::string> mutatott;
  for (int kiserlet = 1;; ++kiserlet) {
    if (kiserlet > 1) k = *kezdet;
    auto a = std::make_shared<SzamfejtesAlapja>();
    a->sorok = k.tetelek;
    a->jelolt = k.jelolt;
    a->bertablaTetel = k.bertablaTetel;
    a->modszer = k.eredmeny.modszer;
    Kezdet(*a, k);
    a->kezdet = kezdet;
    VisszajatszoKerdes ismetles(korabbi, belso, &mutatott);
    FeljegyzoKerdes kerdes(kiserlet == 1 ? belso : &ismetles, a->valaszok, kiserlet == 1 ? &mutatott : nullptr);
    if (belso) k.kerdes = &kerdes;
    k.letiltasLevont = 0;
    std::optional<SharedLock> zar;
    if (kiserlet == kKiserletek) {
      zar.emplace(CegUtvonal());
      ismetles.zarAlatt = true;
    }
    // Told once the lock is let go, whether the attempt ends or not.
    auto halasztottak = [&] {
      zar.reset();
      for (const std::string& u : ismetles.halasztott) belso->Uzenet(u);
      ismetles.halasztott.clear();
    };
    std::optional<OlvasasPillanat> pillanat(std::in_place);
    try {
      BemenetFigyelo figyelo(*a);
      lepesek(k);
    } catch (ZarAlattiKerdes& uj) {
      k.kerdes = belso;
      pillanat.reset();
      halasztottak();
      std::vector<SzamfejtesValasz> valasz;
      FeljegyzoKerdes feljegyzo(belso, valasz);
      uj.kerdez(feljegyzo);
      if (uj.csere) korabbi.erase(korabbi.begin() + static_cast<std::ptrdiff_t>(uj.hely));
      korabbi.insert(korabbi.begin() + static_cast<std::ptrdiff_t>(uj.hely), valasz.begin(), valasz.end());
      --kiserlet;
      continue;
    } catch (...) {
      k.kerdes = belso;
      pillanat.reset();
      halasztottak();
      throw;
    }
    k.kerdes = belso;
    if (k.vanMunkaido && k.munkaido.napszamlalo[szamlalo::BetegSzabNap] > 0) {
      BemenetFigyelo figyelo(*a);
      a->korabbiBetegszabadsag = KorabbiTavolletNapok(k.honap, k.jogviszony.ssz, k.jogviszony.jvssz).betegSzab;
      a->betegszabadsagNapok = k.munkaido.napszamlalo[szamlalo::BetegSzabNap];
    }
    if (!zar && !pillanat->Egyben()) {
      korabbi = std::move(a->valaszok);
      continue;
    }
    pillanat.reset();
    halasztottak();
    a->letiltas = k.letiltasLevont;
    a->letiltasKezi = k.eredmeny.letiltasKezi;
    a->szamitott = SzamfejtesLenyomata(k.eredmeny, k.tetelek);
    k.alapja = std::move(a);
    return;
  }
}

namespace {
// While the gate works a month over (ElavultSzamfejtesek), reading and changing nothing: the
// stamps of the files its calculations read, each looked at once for all of them.
std::unordered_map<std::string, std::optional<FajlPecset>>* gKapuPecsetei = nullptr;
}  // namespace

std::vector<std::string> MozdultBemenetek(const SzamfejtesAlapja& a, const SzamfejtesKornyezet& most) {
  std::vector<std::string> v;
  if (RekordLenyomat(most.jogviszony) != a.jogviszony) Hozzaad(v, "a jogviszony adatai (kártyák, beállítások)");
  if (RekordLenyomat(most.munka) != a.munka) Hozzaad(v, "a munkakör adatai");
  if (RekordLenyomat(most.dolgozo) != a.dolgozo) Hozzaad(v, "a dolgozó adatai");
  if (BeallitasLenyomat(most) != a.beallitas) Hozzaad(v, "a cég beállításai");
  if (MunkaidoLenyomat(most.munkaido) != a.munkaido) Hozzaad(v, "a hónap munkaideje");
  // A file still of the stamp it had when read holds what was read: one look at it, not a read.
  // A file missing then, in a folder whose stamp has stayed, is missing still: one look at the
  // folder serves every month not made yet. The gate over a whole month looks at each file once
  // for all its calculations.
  std::unordered_map<std::string, std::optional<FajlPecset>> sajatPecsetek;
  auto& pecsetek = gKapuPecsetei ? *gKapuPecsetei : sajatPecsetek;
  auto pecsetMost = [&](const std::string& ut) -> const std::optional<FajlPecset>& {
    auto it = pecsetek.find(ut);
    if (it == pecsetek.end()) it = pecsetek.emplace(ut, FajlPecsetje(ut)).first;
    return it->second;
  };
  for (const SzamfejtesBemenet& b : a.bemenetek) {
    const std::string ut = Teljes(b.ut);
    if (b.pecsetVan && !b.pecset && b.mappaPecset)
      if (const size_t per = ut.find_last_of('/'); per != std::string::npos && per > 0)
        if (pecsetMost(ut.substr(0, per)) == b.mappaPecset) continue;
    if (b.pecsetVan && pecsetMost(ut) == b.pecset) continue;
    if (RekordokLenyomata(DolgozoRekordjaiMost(ut, b.meret, b.ssz)) != b.lenyomat) Hozzaad(v, BemenetNeve(ut, most.honap));
  }
  return v;
}

namespace {

// The calculation as it began over the records as they stand now, and what of its inputs moved.
std::vector<std::string> KezdetMost(const SzamfejtesKornyezet& k, SzamfejtesKornyezet& most) {
  most = *k.alapja->kezdet;
  MostaniRekordok(most);
  return MozdultBemenetek(*k.alapja, most);
}

}  // namespace

std::optional<std::string> RogzitesKapuja(const SzamfejtesKornyezet& k) {
  if (!k.alapja || !k.alapja->kezdet || !gLepesek) return std::nullopt;
  SzamfejtesKornyezet most;
  const std::vector<std::string> mozdult = KezdetMost(k, most);
  if (mozdult.empty()) return std::nullopt;
  const SzamfejtesUjra u = Ujrafuttatas(most, *k.alapja);
  if (u.egyezik && !BetegszabadsagHatarMozdult(*k.alapja, most)) return std::nullopt;
  return ui::Felsorolas(mozdult, 20, ", ");
}

std::optional<std::string> RogzitesMozdultBemenetei(const SzamfejtesKornyezet& k) {
  if (!k.alapja || !k.alapja->kezdet) return std::nullopt;
  SzamfejtesKornyezet most;
  const std::vector<std::string> mozdult = KezdetMost(k, most);
  if (mozdult.empty()) return std::nullopt;
  return ui::Felsorolas(mozdult, 20, ", ");
}

std::optional<SzamfejtesUjra> SzamfejtesUjraMost(int honap, const BJtype& r, bool csakHaMozdult, bool valaszokMost) {
  const std::optional<SzamfejtesAlapja> a = TaroltSzamfejtesAlapja(honap, r.ssz, r.jvssz, r.hanyadik);
  if (!a || !gLepesek) return std::nullopt;
  SzamfejtesKornyezet k;
  k.honap = honap;
  k.jogviszony.ssz = r.ssz;
  k.jogviszony.jvssz = r.jvssz;
  k.munka.ssz = r.ssz;
  k.munka.jvssz = r.jvssz;
  k.munka.JVMssz = r.JVMssz;
  MostaniRekordok(k);
  BJalapertek(k.eredmeny);
  k.eredmeny.ssz = r.ssz;
  k.eredmeny.jvssz = r.jvssz;
  k.eredmeny.JVMssz = r.JVMssz;
  k.eredmeny.hanyadik = r.hanyadik;
  // Reading only: a month without a working-time file is not given an empty one (the look-up
  // creates what it opens), so a change this is worked for leaves nothing behind if it fails.
  if (FajlLetezik(HMIDutvonal(honap))) MunkaidoBetoltes(k);
  UjraSzuro szuro(BERJutvonal(honap), BERDutvonal(honap), r.jvssz, r.hanyadik);
  std::vector<std::string> mozdult = MozdultBemenetek(*a, k);
  // The month's own calculations are the one pass's to follow, and the check holds them to the
  // month's rules: alone they are no reason to work a calculation again.
  const std::string sajat = BemenetNeve(BERJutvonal(honap), honap);
  const bool masMozdult = std::any_of(mozdult.begin(), mozdult.end(), [&](const std::string& m) { return m != sajat; });
  if (csakHaMozdult && !masMozdult) {
    SzamfejtesUjra u;
    u.eredmeny = r;
    return u;
  }
  SzamfejtesUjra u = Ujrafuttatas(k, *a, valaszokMost);
  u.betegszabadsagHatar = masMozdult && BetegszabadsagHatarMozdult(*a, k);
  if (u.Nevezendo()) u.mozdult = std::move(mozdult);
  return u;
}

std::vector<uint8_t> MegujitottAlapjaRekordjai(int honap, const BJtype& r, const std::vector<JRtype>& sorok) {
  if (Lezart(r)) return {};
  // A question asked otherwise now (a yearly maximum no longer reached) is kept as this run
  // answered it only where the run gives the very figures stored: nothing the clerk decides moves.
  const std::optional<SzamfejtesUjra> u = SzamfejtesUjraMost(honap, r, true, true);
  if (!u || u->egyezik || !u->alapja) return {};
  // The gross, the tax, the bases and the social contribution tax its allowances leave, each to the
  // forint; the payable and the employer's charges to the filler.
  for (const auto& [x, y] : {std::pair{r.brutto, u->eredmeny.brutto},
                             {r.szjam - r.szjakem, u->eredmeny.szjam - u->eredmeny.szjakem},
                             {r.TBalap, u->eredmeny.TBalap}, {r.Szakk, u->eredmeny.Szakk},
                             {r.tavoldij, u->eredmeny.tavoldij}, {r.betegsz, u->eredmeny.betegsz},
                             {SzochoRehabUtan(r) - r.EgyebSzochoKedv,
                              SzochoRehabUtan(u->eredmeny) - u->eredmeny.EgyebSzochoKedv}})
    if (Kerekit(0, x) != Kerekit(0, y)) return {};
  auto egyezik = [](double a, double b) { return std::abs(a - b) < 0.005; };
  if (!egyezik(NettoKifizetendo(u->eredmeny), NettoKifizetendo(r)) ||
      !egyezik(MunkaltatoiTeher(u->eredmeny), MunkaltatoiTeher(r)))
    return {};
  // Line by line, by code: the figures the change stores are those the engine gives now.
  std::map<std::string, double> kulonbseg;
  for (const JRtype& t : sorok) kulonbseg[t.kod] += t.sz_ert;
  for (const JRtype& t : u->tetelek) kulonbseg[t.kod] -= t.sz_ert;
  for (const auto& [kod, d] : kulonbseg)
    if (!egyezik(d, 0)) return {};
  return SzamfejtesAlapjaRekordjai(r, *u->alapja);
}

void SzamfejtesAlapjaMegujitasa(TobbFajlosValtozas& v, int honap, const BJtype& r, const std::vector<JRtype>& sorok) {
  std::vector<uint8_t> b;
  {
    ValtozasUtaniOlvasas utana(v);
    b = MegujitottAlapjaRekordjai(honap, r, sorok);
  }
  if (b.empty()) return;
  const std::string ut = SzamfejtesAlapjaUtvonal(honap);
  const std::optional<std::vector<uint8_t>> most = v.Utana(ut);
  const size_t db = (most ? *most : RekordBajtok(ut, kSzamfejtesAlapjaMeret)).size() / kSzamfejtesAlapjaMeret;
  const size_t uj = b.size() / kSzamfejtesAlapjaMeret;
  // Journalled with the figures: lost, the calculation would read as stale where it is not.
  v.Iras(ut, kSzamfejtesAlapjaMeret, static_cast<int64_t>(db), std::move(b));
  v.Hossz(ut, kSzamfejtesAlapjaMeret, static_cast<int64_t>(db + uj));
}

void SzamfejtesLepesei(void (*lepesek)(SzamfejtesKornyezet&)) {
  if (!gLepesek) gLepesek = lepesek;
}

std::vector<ElavultSzamfejtes> ElavultSzamfejtesek(int honap, const std::string& fajl) {
  // Under the company's shared lock for the whole month: one moment, and one taking of the lock.
  SharedLock zar(CegUtvonal());
  std::vector<BJtype> nyitott;
  const std::string berj = fajl.empty() ? BERJutvonal(honap) : fajl;
  if (!FajlLetezik(berj)) return {};
  ForEachRecord(berj, BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    BJtype r;
    r.FromBytes(p);
    if (!Lezart(r)) nyitott.push_back(std::move(r));
  });
  std::vector<ElavultSzamfejtes> v;
  // The gate reads and changes nothing: a file it has looked at for one calculation is taken as it
  // was for the rest, so the month costs one look per file, not one per file and calculation.
  FajlNezesKor kor;
  std::unordered_map<std::string, std::optional<FajlPecset>> pecsetek;
  struct Kapu {
    explicit Kapu(std::unordered_map<std::string, std::optional<FajlPecset>>* p) : elozo(gKapuPecsetei) {
      gKapuPecsetei = p;
    }
    ~Kapu() { gKapuPecsetei = elozo; }
    std::unordered_map<std::string, std::optional<FajlPecset>>* elozo;
  } kapu(&pecsetek);
  for (const BJtype& r : nyitott) {
    const std::optional<SzamfejtesUjra> u = SzamfejtesUjraMost(honap, r, true);
    if (u && !u->Nevezendo()) continue;
    ElavultSzamfejtes e;
    e.eredmeny = r;
    e.ismeretlen = !u;
    if (u) {
      e.mozdult = u->mozdult;
      e.kerdesEltert = u->kerdesEltert;
      e.betegszabadsagHatar = u->betegszabadsagHatar;
      e.kifizetendoMost = NettoKifizetendo(u->eredmeny);
    }
    v.push_back(std::move(e));
  }
  return v;
}

std::string NevezesOka(const std::vector<std::string>& mozdult, bool kerdesEltert, bool betegszabadsagHatar) {
  // "megváltozott:" before the list: its items are of either number ("a hónap munkaideje", "a
  // jogviszony adatai").
  std::string mi = mozdult.empty() ? std::string() : "megváltozott: " + ui::Felsorolas(mozdult, 20, ", ");
  auto hozza = [&](const char* s) { mi += std::string(mi.empty() ? "" : "; ") + s; };
  if (kerdesEltert) hozza("a számfejtés más kérdéseket tenne fel");
  if (betegszabadsagHatar) hozza("betegszabadság-napjai közül most más számú esik az éves kereten túl");
  return mi;
}

std::vector<std::string> ElavultSzamfejtesSorok(int honap, const std::vector<ElavultSzamfejtes>& v) {
  std::vector<std::string> sorok;
  for (const ElavultSzamfejtes& e : v) {
    if (e.ismeretlen) continue;
    const BJtype& r = e.eredmeny;
    const std::string mi = NevezesOka(e.mozdult, e.kerdesEltert, e.betegszabadsagHatar);
    std::string nev;
    if (auto d = DolgozoMost(r.ssz)) nev = " (" + Levag(DolgozoNev(*d)) + ")";
    sorok.push_back("a(z) " + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + " jogviszony" + nev + " " +
                    HonapNev(honap) + "i " + std::to_string(r.hanyadik) + ". számfejtése" + (mi.empty() ? "" : " (" + mi + ")") +
                    ": a kifizetendő " + SzamTagol(0, '\'', NettoKifizetendo(r)) + " Ft helyett most " +
                    SzamTagol(0, '\'', e.kifizetendoMost) + " Ft");
  }
  return sorok;
}

std::string ElavultHonapUzenet(int honap, const std::vector<ElavultSzamfejtes>& v, const std::string& mi) {
  const std::vector<std::string> sorok = ElavultSzamfejtesSorok(honap, v);
  if (sorok.empty()) return "";
  return "A hónap alábbi számfejtéseinek alapadatai a rögzítésük óta megváltoztak, újraszámolva más összegeket "
         "adnak:\r" + ui::Felsorolas(sorok, 20, "\r", "számfejtés") +
         "\rTörölje és számfejtse újra őket (a havi adatellenőrzés is megnevezi őket)! " + mi + ".";
}

bool BemenetOlvasott(const SzamfejtesAlapja& alapja, const std::string& ut, int32_t ssz) {
  for (const SzamfejtesBemenet& b : alapja.bemenetek)
    if (b.ssz == ssz && AzonosUtvonal(Teljes(b.ut), ut)) return true;
  return false;
}

std::string SzamfejtesAlapjaUtvonal(int honap) { return Utvonal(kSZALAPfajl, honap); }

std::vector<uint8_t> SzamfejtesAlapjaRekordjai(const BJtype& e, const SzamfejtesAlapja& alapja) {
  SzamfejtesAlapja kept = alapja;
  for (SzamfejtesBemenet& b : kept.bemenetek) b.ut = Relativ(b.ut);
  kept.jegyzett.clear();
  const std::vector<uint8_t> adat = Tomorites(Kodolas(kept));
  const size_t db = std::max<size_t>(1, (adat.size() + kAdat - 1) / kAdat);
  std::vector<uint8_t> ki(db * kSzamfejtesAlapjaMeret, 0);
  for (size_t i = 0; i < db; ++i) {
    uint8_t* p = ki.data() + i * kSzamfejtesAlapjaMeret;
    const size_t tol = i * kAdat, n = std::min(kAdat, adat.size() - std::min(adat.size(), tol));
    rec::PutI32(p, e.ssz);
    rec::PutI32(p + 4, e.jvssz);
    rec::PutI32(p + 8, e.JVMssz);
    rec::PutI32(p + 12, e.hanyadik);
    rec::PutI32(p + 16, static_cast<int32_t>(i));
    rec::PutI32(p + 20, static_cast<int32_t>(db));
    rec::PutI32(p + 24, static_cast<int32_t>(n));
    if (n) std::memcpy(p + kFej, adat.data() + tol, n);
  }
  return ki;
}

std::optional<SzamfejtesAlapja> TaroltSzamfejtesAlapja(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  std::optional<SzamfejtesAlapja> talalt;
  std::vector<uint8_t> adat;
  int32_t vart = 0;
  for (const auto& b : DolgozoRekordjaiMost(SzamfejtesAlapjaUtvonal(honap), kSzamfejtesAlapjaMeret, ssz)) {
    const uint8_t* p = b.data();
    if (rec::GetI32(p + 4) != jvssz || rec::GetI32(p + 12) != hanyadik) continue;
    const int32_t resz = rec::GetI32(p + 16), db = rec::GetI32(p + 20), n = rec::GetI32(p + 24);
    if (resz == 0) {
      adat.clear();
      vart = 0;
    }
    if (resz != vart || n < 0 || static_cast<size_t>(n) > kAdat) continue;
    adat.insert(adat.end(), p + kFej, p + kFej + n);
    if (++vart == db) try {
        if (auto a = Dekodolas(Kibontas(adat))) talalt = std::move(a);
      } catch (const std::runtime_error&) {
        // A damaged entry is as none: its calculation is named as of unknown inputs.
      }
  }
  return talalt;
}
