#include "payroll/payslips/Berlap.h"

#include "core/print/NyomtathatoSzoveg.h"
#include "payroll/payslips/BerlapSorok.h"

#include <algorithm>
#include <cstdio>

#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/NyersRekordok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/MunkaFajlIras.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/payslips/Zaradek.h"
#include "payroll/worktime/Munkaido.h"
#include "platform/Os.h"

namespace berlap {

std::string Osszeg(double x) { return SzamFormaz(12, 2, x); }
std::string Osszeg10(double x) { return SzamFormaz(10, 0, x); }

std::string Szam(double x, int szel, int tizedes) {
  char b[64];
  std::snprintf(b, sizeof b, "%*.*f", szel, tizedes, Kerekit(tizedes, x));
  return b;
}

namespace {

// `Mezo` appended to `ki`: a payslip's item lines are made of these, a batch prints thousands.
void MezoHozzafuzes(std::string& ki, const std::string& adat, int szel) {
  constexpr size_t kLeghosszabb = 255;  // the texts' capacity, as the padding helpers keep it
  // A name holding a page break or a font escape prints as the name it is on every payslip.
  const bool rendben = NyomtathatoAllapotban(adat);
  const std::string tiszta = rendben ? std::string() : NyomtathatoSzoveg(adat);
  const std::string& s = rendben ? adat : tiszta;
  const size_t eddig = std::min(s.size(), kLeghosszabb);
  if (szel < 0) {
    ki.append(s, 0, eddig);
    return;
  }
  const size_t hossz = std::min(static_cast<size_t>(szel), kLeghosszabb);
  const size_t resz = std::min(eddig, hossz);
  ki.append(s, 0, resz);
  ki.append(hossz - resz, ' ');
}

}  // namespace

std::string Mezo(const std::string& s, int szel) {
  std::string r;
  MezoHozzafuzes(r, s, szel);
  return r;
}

std::string Rovid(double x) { return AltalanosSzam(x); }

std::string TagoltRovid(double x) {
  const std::string r = Rovid(x);
  const size_t vesszo = r.find(',');
  return SzamTagol(vesszo == std::string::npos ? 0 : static_cast<int>(r.size() - vesszo - 1), '\'', x);
}

void Sor(const std::string& s) { NyomtatFile.WriteLn(s); }

void Sor(std::string&& s) {
  // A line made for the payslip takes its line end in place: a batch writes hundreds of thousands
  // of lines, each otherwise copied once more with its line end.
  s += "\r\n";
  NyomtatFile.Write(s);
}

void Vonal() {
  // Made once: every payslip has several.
  static const std::string kVonal = kMargo + std::string(75, '-') + "\r\n";
  NyomtatFile.Write(kVonal);
}

void OsszegSor(const std::string& felirat, double x) {
  Sor(NyomtKod1 + kMargo + felirat + Osszeg(x) + " Ft" + NyomtKod2);
}

void Cim(const std::string& felirat) { Sor(NyomtKod1 + kMargo + felirat + NyomtKod2); }

std::string SzorzoMegjegyzes(const JRtype& t) {
  if (t.szorzo <= 1) return {};
  const double alap = t.egyseg == 0 ? t.sz_alap : Kerekit(2, t.sz_alap * t.erteke / 100);
  return " (" + Rovid(t.szorzo) + "X" + Rovid(alap) + " Ft)";
}

void TetelSor(const JRtype& t, const std::string& nev, char elojel, double x, const std::string& megj,
              const std::string& elotte) {
  std::string s;
  s.reserve(kMargo.size() + elotte.size() + 80 + megj.size());
  s += kMargo;
  s += elotte;
  MezoHozzafuzes(s, t.kod, 8);
  s += ' ';
  MezoHozzafuzes(s, nev, 50);
  s += elojel;
  s += Osszeg(x);
  s += " Ft";
  s += megj;
  Sor(std::move(s));
}

bool Kezdet(const JRtype& t, std::initializer_list<const char*> elotagok) {
  for (const char* e : elotagok)
    if (KodKezdete(t.kod, e)) return true;
  return false;
}


Napok NapSzamok(const HMIDtype& h) {
  namespace sz = szamlalo;
  Napok n;
  n.ledolg = h.napszamlalo[sz::LedolgNap];
  n.szab = h.napszamlalo[sz::FizSzabNap];
  n.tavollet = h.napszamlalo[sz::FizTavolletNap];
  n.beteg = h.napszamlalo[sz::BetegSzabNap];
  n.tappenz = h.napszamlalo[sz::TappenzNap];
  n.unnep = h.napszamlalo[sz::FizUnnepNap];
  return n;
}

std::string TeljesitmenyMegjegyzes(const JRtype& t, double ledolgozott) {
  if (t.szorzo == 0) return {};
  return " (" + std::to_string(static_cast<long long>(Kerekit(0, t.szorzo * 100))) + "% X " +
         Szam(ledolgozott / t.szorzo, 6, 0) + " Ft)";
}

void LetiltasNyomtatas(const LetiltasSor& s) {
  Sor(kMargo + Mezo(BalraIgazit(Levag(s.mozgas.hatsz), 7) + " " + s.kedvezmenyezett, 58) + " -" +
      Osszeg(s.mozgas.osszeg) + " Ft *");
}

// The buffers the payslip fills are moved aside and back, not copied twice: a batch lends them
// for every payslip. Those it may only change are kept as copies, as they hold what the payslip
// reads.
Pufferek::Pufferek(const BerlapAdatok& a)
    : jv_(std::move(JOGVISZrek)), jvm_(std::move(JOGVMUNKrek)), dolgozo_(std::move(DOLGOZOKrek)),
      szab_(DOLGSZABrek), config_(std::move(CONFIGrek)), bj_(std::move(BERJrek)), hmid_(std::move(HMIDrek)),
      bank_(DOLGBANKrek), tk_(TARTKOTrek) {
  JOGVISZrek = a.jogviszony;
  JOGVMUNKrek = a.munka;
  DOLGOZOKrek = a.dolgozo;
  CONFIGrek = a.config;
  BERJrek = a.eredmeny;
  HMIDrek = a.munkaido;
}

Pufferek::~Pufferek() {
  JOGVISZrek = std::move(jv_);
  JOGVMUNKrek = std::move(jvm_);
  DOLGOZOKrek = std::move(dolgozo_);
  DOLGSZABrek = std::move(szab_);
  CONFIGrek = std::move(config_);
  BERJrek = std::move(bj_);
  HMIDrek = std::move(hmid_);
  DOLGBANKrek = std::move(bank_);
  TARTKOTrek = std::move(tk_);
}

namespace {

SzabadsagAdatok SzabadsagPufferekbol(const BerlapAdatok& a) {
  SzabadsagAdatok s;
  double eves = 0;  // leaves the employee's leave record in DOLGSZABrek
  if (a.forrasok) {
    const std::optional<DOLGSZABtype> r = a.forrasok->SzabadsagRekord(DOLGOZOKrek.ssz);
    eves = EvesSzabadsag(r ? &*r : nullptr);
  } else {
    DOLGSZABfile.Assign(EvFajl("DOLGSZAB.DTA"));
    eves = EvesSzabadsag();
  }
  // What the rest reads of the leave record, as the entitlement's rule left it.
  const struct {
    int32_t nyito, kivettszab, kivettOra, alapOra, kiegOra;
  } szab{DOLGSZABrek.nyito, DOLGSZABrek.kivettszab, DOLGSZABrek.kivettOra, DOLGSZABrek.alapOra, DOLGSZABrek.kiegOra};
  // The entitlement already holds the children's extra days; adding `GYkieg` again would print
  // them twice.
  s.evesNap = static_cast<int>(KerekitParosra(eves)) + szab.nyito;
  double ora = 0;
  const int honap = a.honap < 1 ? 1 : (a.honap > 12 ? 12 : a.honap);
  s.korabbanKivett = szab.kivettszab;
  s.kivettNap = (a.forrasok ? a.forrasok->KivettSzabadsag(a.eredmeny.ssz, a.eredmeny.jvssz, honap, ora)
                             : KivettSzabadsag(a.eredmeny.ssz, a.eredmeny.jvssz, honap, ora)) +
                szab.kivettszab;
  if (szab.kivettOra != 0) ora += szab.kivettOra;
  s.kivettOra = ora;
  const int orak = szab.alapOra + szab.kiegOra;
  s.evesOra = orak > 0 ? orak : Kerekit(0, s.evesNap * a.munka.napiora);
  return s;
}

}  // namespace

SzabadsagAdatok Szabadsag(const BerlapAdatok& a) {
  // The payslip has lent its buffers already; of them the entitlement's rule changes only the
  // leave record, which is given back. Without a batch's sources the rules read the files and
  // get the whole set again.
  if (!a.forrasok) {
    Pufferek p(a);
    return SzabadsagPufferekbol(a);
  }
  struct Visszaadas {
    DOLGSZABtype mentes = DOLGSZABrek;
    ~Visszaadas() { DOLGSZABrek = std::move(mentes); }
  } szabadsag;
  return SzabadsagPufferekbol(a);
}

}  // namespace berlap

namespace {

int Ev() {
  int64_t ev = 0;
  ReadWholeNumber(AdatEv, 0, 9999, ev);
  return static_cast<int>(ev);
}

// The employee's records of a file whose records start with the employee code, in file order, for
// a payslip printed outside a batch: one pass over the file with only the employee's records
// decoded, since a large office's accounts or job entries decoded whole cost a single payslip many
// times the reading. A missing file has none.
template <class R>
std::vector<R> DolgozoRekordjai(const std::string& ut, int32_t ssz) {
  std::vector<R> v;
  ForEachRecord(ut, R::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    if (rec::GetI32(p) == ssz) v.emplace_back().FromBytes(p);
  });
  return v;
}

// Whether the job entry handed over belongs to the relationship.
bool SajatMunka(const BerlapAdatok& a) { return a.munka.ssz == a.jogviszony.ssz && a.munka.jvssz == a.jogviszony.jvssz; }

// The job entry in force at the end of the month, when the one handed over belongs to another
// relationship.
JVMtype MunkaHonapVegen(const BerlapAdatok& a) {
  if (SajatMunka(a)) return a.munka;
  berlap::Pufferek p(a);
  // The entry is chosen among the employee's own: a batch hands over only those.
  JVMBetoltes(AdatEv + "." + NullaFeltolt(std::to_string(a.honap), 2) + ".31",
              a.forrasok ? a.forrasok->Munkak().Olvas(a.jogviszony.ssz)
                         : DolgozoRekordjai<JVMtype>(EvFajl("JOGVMUNK.DTA"), a.jogviszony.ssz));
  return JOGVMUNKrek;
}

}  // namespace

BerlapForrasok::BerlapForrasok(int honap, BerlapDolgozok csak)
    : honap_(honap), csak_(std::move(csak)), munkak_(EvFajl("JOGVMUNK.DTA"), csak_) {}

std::optional<DOLGSZABtype> BerlapForrasok::SzabadsagRekord(int32_t ssz) const {
  if (!szabadsagok_) szabadsagok_.emplace(EvFajl("DOLGSZAB.DTA"), csak_);
  std::optional<DOLGSZABtype> r;
  szabadsagok_->Rekordjai(ssz, [&](const uint8_t* p) {
    if (!r) r.emplace().FromBytes(p);
  });
  return r;
}

int BerlapForrasok::KivettSzabadsag(int32_t ssz, int32_t jvssz, int honap, double& kivettora) const {
  auto it = kivett_.find(honap);
  if (it == kivett_.end()) it = kivett_.emplace(honap, KivettSzabadsagok(honap, csak_.get())).first;
  return it->second.Kivett(ssz, jvssz, kivettora);
}

const std::optional<std::vector<std::string>>& BerlapForrasok::Zaradek() const {
  if (!zaradek_) zaradek_ = ZaradekNyomtatashoz();
  return *zaradek_;
}

const std::vector<TKtype>& BerlapForrasok::Letiltasok() const {
  if (!letiltasok_) letiltasok_ = ReadAllRecords<TKtype>(CegFajl("TARTASIKOT.DTA"));
  return *letiltasok_;
}

const std::vector<JRtype>& BerlapForrasok::Jogcimek() const {
  if (!jogcimek_) jogcimek_ = ReadAllRecords<JRtype>(Utvonal(kJOGCfajl));
  return *jogcimek_;
}

const std::vector<DBtype>& BerlapForrasok::DolgozoSzamlai(int32_t ssz) const {
  if (!szamlak_) szamlak_.emplace(EvFajl("DOLGBANK.DTA"), csak_);
  szamlaPuffer_ = szamlak_->Olvas(ssz);
  return szamlaPuffer_;
}

std::vector<HMIDtype> BerlapForrasok::Munkaidok(int ho, int32_t ssz) const {
  auto it = munkaidok_.find(ho);
  if (it == munkaidok_.end()) it = munkaidok_.emplace(ho, DolgozoRekordHelyek(HMIDutvonal(ho), HMIDtype::kSize)).first;
  return it->second.Olvas<HMIDtype>(ssz);
}

HaviBerlapok::HaviBerlapok(int honap, BerlapDolgozok csak)
    : honap_(honap),
      forrasok_(std::make_shared<BerlapForrasok>(honap, csak)),
      dolgozok_(EvFajl("DOLGOZOK.DTA"), csak),
      jogviszonyok_(EvFajl("JOGVISZ.DTA"), csak) {
  if (honap >= 1 && honap <= 12) {
    munkaidok_.emplace(HMIDutvonal(honap), HMIDtype::kSize);
    tetelek_.emplace(BERDutvonal(honap), JRtype::kSize);
  }
  for (TKMtype& m : ReadAllRecords<TKMtype>(CegFajl("TARTKOTMOZG.DTA"))) mozgasok_[m.ssz].push_back(std::move(m));
}

namespace {

// The employee's first record that `egyezik`, as a search from the start of the file finds it.
template <class R, class H, class F>
bool ElsoRekord(H& helyek, int32_t ssz, F egyezik, R& ki) {
  bool van = false;
  helyek.Rekordjai(ssz, [&](const uint8_t* p) {
    if (van) return;
    R r;
    r.FromBytes(p);
    if (egyezik(r)) {
      ki = std::move(r);
      van = true;
    }
  });
  return van;
}

}  // namespace

BerlapAdatok HaviBerlapok::Adatok(const BJtype& eredmeny) const {
  BerlapAdatok a;
  a.honap = honap_;
  a.eredmeny = eredmeny;
  a.config = CONFIGrek;
  a.forrasok = forrasok_;
  const int32_t ssz = eredmeny.ssz, jvssz = eredmeny.jvssz;
  ElsoRekord(dolgozok_, ssz, [](const DOLGOZOKtype&) { return true; }, a.dolgozo);
  ElsoRekord(jogviszonyok_, ssz, [&](const JVtype& j) { return j.jvssz == jvssz; }, a.jogviszony);
  if (!ElsoRekord(forrasok_->Munkak(), ssz, [&](const JVMtype& m) { return m.jvssz == jvssz && m.JVMssz == eredmeny.JVMssz; },
                  a.munka))
    a.munka = MunkaHonapVegen(a);
  // The working time of the calculation's own job entry; one stored without a job entry stands in.
  auto munkaido = [&](int egyezes) {
    return [&, egyezes](const HMIDtype& h) {
      const auto b = h.ToBytes();
      return MunkaidoEgyezes(b.data(), ssz, jvssz, eredmeny.JVMssz, eredmeny.hanyadik) == egyezes;
    };
  };
  if (munkaidok_ && !ElsoRekord(*munkaidok_, ssz, munkaido(2), a.munkaido))
    ElsoRekord(*munkaidok_, ssz, munkaido(1), a.munkaido);
  if (tetelek_) {
    // An item is decoded only when it is the payslip's own, straight into its place.
    static const size_t jvHely = EgeszMezoHelye<JRtype>("jvssz"), hanyadikHely = EgeszMezoHelye<JRtype>("hanyadik");
    a.tetelek.reserve(16);
    tetelek_->Rekordjai(ssz, [&](const uint8_t* p) {
      if (rec::GetI32(p + jvHely) == jvssz && rec::GetI32(p + hanyadikHely) == eredmeny.hanyadik)
        a.tetelek.emplace_back().FromBytes(p);
    });
  }
  // The payslip prints only the movements of its own employee.
  if (const auto it = mozgasok_.find(a.dolgozo.ssz); it != mozgasok_.end()) a.mozgasok = it->second;
  return a;
}

BerlapAdatok RogzitettBerlap(int honap, const BJtype& eredmeny) {
  return HaviBerlapok(honap, std::make_shared<const std::vector<int32_t>>(1, eredmeny.ssz)).Adatok(eredmeny);
}

BerlapAdatok SzamfejtesBerlap(const SzamfejtesKornyezet& k) {
  BerlapAdatok a;
  a.honap = k.honap;
  a.betekinto = k.eredmeny.hanyadik == 0;
  a.eredmeny = k.eredmeny;
  a.dolgozo = k.dolgozo;
  a.jogviszony = k.jogviszony;
  a.munka = k.munka;
  a.munkaido = k.munkaido;
  a.config = k.config;
  for (size_t i = 0; i < k.tetelek.size(); ++i)
    if (i >= k.jelolt.size() || k.jelolt[i]) a.tetelek.push_back(k.tetelek[i]);
  a.mozgasok = ReadAllRecords<TKMtype>(LetiltasMozgasMunkaFajl());
  return a;
}

void BerszamfejtoLap(const BerlapAdatok& a, int nyelv) {
  if (nyelv != 1 && nyelv != 2) return;
  auto nyomtatas = [nyelv](const BerlapAdatok& x) {
    if (nyelv == 1)
      BerszamfejtoLapNormal(x);
    else
      BerszamfejtoLapNormalNemet(x);
  };
  // The data are copied only when the job entry is another: a batch prints thousands.
  if (SajatMunka(a)) return nyomtatas(a);
  BerlapAdatok b = a;
  b.munka = MunkaHonapVegen(a);
  nyomtatas(b);
}

std::vector<std::reference_wrapper<const JRtype>> BerlapTetelSorrend(const std::vector<JRtype>& tetelek) {
  std::vector<std::reference_wrapper<const JRtype>> v;
  v.reserve(tetelek.size());
  for (const JRtype& t : tetelek)
    if (!KodKezdete(t.kod, "43") && !KodKezdete(t.kod, "44")) v.push_back(t);
  for (const char* elotag : {"43", "44"})
    for (const JRtype& t : tetelek)
      if (KodKezdete(t.kod, elotag)) v.push_back(t);
  return v;
}

std::vector<JRtype> BerlapTetelRendezes(const std::vector<JRtype>& tetelek) {
  const auto sorrend = BerlapTetelSorrend(tetelek);
  return {sorrend.begin(), sorrend.end()};
}

BerlapKifizetes BerlapKifizetese(const BerlapAdatok& a) {
  // Of the program-wide buffers the payment reads only the settings' choice whether assignments
  // abroad are paid with the wage (the accounts' rule is handed its relationship): that choice is
  // lent for the call, not the payslip's every buffer, which a batch would copy for each payslip.
  struct Kulszolgalat {
    explicit Kulszolgalat(bool ertek) : mentes(CONFIGrek.kulszolgegyben) { CONFIGrek.kulszolgegyben = ertek; }
    ~Kulszolgalat() { CONFIGrek.kulszolgegyben = mentes; }
    const bool mentes;
  } kulszolgalat(a.config.kulszolgegyben);
  const BJtype& r = a.eredmeny;
  const std::string ho = AdatEv + "." + NullaFeltolt(std::to_string(a.honap), 2);
  std::vector<DBtype> sajat;
  const std::vector<DBtype>& dolgozoSzamlai =
      a.forrasok ? a.forrasok->DolgozoSzamlai(r.ssz) : (sajat = DolgozoRekordjai<DBtype>(EvFajl("DOLGBANK.DTA"), r.ssz));
  const std::vector<DBtype> szamlak = ErvenyesSzamlak(dolgozoSzamlai, r.ssz, a.jogviszony, ho);
  BerlapKifizetes k;
  k.osszegek = EredmenyKifizetese(r, KulonTetelekOsszege(a.tetelek), szamlak);
  for (const SzamlaResz& u : k.osszegek.utalasok) k.utalasok.push_back({SzamlaszamKiirva(szamlak[u.szamla].szla), u.osszeg});
  return k;
}

std::vector<LetiltasSor> BerlapLetiltasok(const BerlapAdatok& a) {
  const BJtype& r = a.eredmeny;
  const int ev = Ev();
  std::vector<LetiltasSor> v;
  std::vector<TKtype> sajat;
  const std::vector<TKtype>* letiltasok = nullptr;
  for (const TKMtype& m : a.mozgasok) {
    if (m.ssz != a.dolgozo.ssz || m.ho != a.honap || m.ev != ev || !LevontMozgas(m)) continue;
    if (m.jvssz != r.jvssz && m.jvssz != 0) continue;
    if (m.hanyadik != r.hanyadik && m.hanyadik != 0) continue;
    if (!letiltasok) {
      if (a.forrasok) {
        letiltasok = &a.forrasok->Letiltasok();
      } else {
        sajat = ReadAllRecords<TKtype>(CegFajl("TARTASIKOT.DTA"));
        letiltasok = &sajat;
      }
    }
    LetiltasSor s{m, {}};
    // Decision numbers repeat between employees: the beneficiary is the employee's own.
    for (const TKtype& t : *letiltasok)
      if (t.ssz == m.ssz && Levag(t.hatsz) == Levag(m.hatsz)) {
        s.kedvezmenyezett = t.kedvn;
        break;
      }
    v.push_back(s);
  }
  return v;
}
