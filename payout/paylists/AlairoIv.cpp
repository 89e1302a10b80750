#include <optional>
#include <tuple>

#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/AdatFajlok.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payout/Torzsadatok.h"
#include "payout/paylists/FizetesiListak.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

namespace {

constexpr int kAlairoSzel = 94;
constexpr int kCimletSzel = 105;

// Each padded with a blank on both sides to at least 80 characters.
std::string Kozepen(const std::string& s) { return Kozepre(s, 80); }

void CimSorok(const std::string& cim, const std::string& masodik, const std::string& datum) {
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod1 + Kozepen(cim) + NyomtKod2);
  NyomtatFile.WriteLn(Kozepen("Dátum : " + datum));
  if (!masodik.empty()) NyomtatFile.WriteLn(NyomtKod1 + Kozepen(masodik) + NyomtKod2);
}

// The monthly lists' second title line: the staff and workplace they are narrowed to.
std::string HaviMasodikCim(const FizetesiListaOpciok& o) {
  std::string s = o.beosztas == 1 ? "Fizikai dolgozók " : o.beosztas == 2 ? "Szellemi dolgozók " : "";
  if (o.irszam.empty()) return s;
  if (!s.empty()) s += " ***  ";
  return s + "Legyűjtés \"" + o.irszam + "\" irányítószámra";
}
std::string HetiMasodikCim(const std::string& irszam) {
  return irszam.empty() ? std::string() : "Legyűjtés \"" + irszam + "\" irányítószámra";
}
std::string HaviCim(const std::string& mi, const FizetesiListaOpciok& o) {
  return mi + AdatEv + ". év " + o.honapNev + " hónapra";
}

// The signature sheet: its lines are in the small size, behind the print layout's left margin.
class AlairoLap {
 public:
  AlairoLap(const std::string& cim, const std::string& masodik, const std::string& datum)
      : margo_(static_cast<size_t>(std::max(0, NYCONFrek.BalMargo)), ' '),
        lap_(NYCONFrek.Maxsor, masodik.empty() ? 10 : 11,
             [=, this](int) { Fejlec(cim, masodik, datum); },
             [this] { NyomtatFile.WriteLn(Torzs(std::string(kAlairoSzel, '-'))); }) {}

  // One employee with the job entry `m`; an empty line before it when asked.
  void Sor(const DOLGOZOKtype& d, const JVMtype& m, bool uresSorral) {
    if (uresSorral) lap_.Line("");
    std::string nev = CONFIGrek.helyNyomt ? NyomtathatoIgazitva(DolgozoNev(d), 25, BalraIgazitVag) + " " + NyomtathatoIgazitva(m.mhnev, 14, BalraIgazitVag)
                                          : NyomtathatoIgazitva(DolgozoNev(d), 40, BalraIgazitVag);
    // The title is padded so that the tax number stays under its heading.
    lap_.Line(Torzs(JobbraIgazit(std::to_string(d.ssz), 4) + " " + nev + " " + NyomtathatoIgazitva(m.munkakor, 20, BalraIgazitVag) + " " +
                    d.adoazon + " ................"));
  }
  void Ellenorzes() { lap_.BreakIfFull(); }
  void Vege() {
    lap_.Open();
    lap_.Finish();
  }
  void Nyit() { lap_.Open(); }

 private:
  std::string Torzs(const std::string& s) const { return NyomtKod6 + margo_ + s + NyomtKod7; }
  void Fejlec(const std::string& cim, const std::string& masodik, const std::string& datum) {
    CimSorok(cim, masodik, datum);
    NyomtatFile.WriteLn();
    NyomtatFile.WriteLn(Torzs("Alulírott munkavállaló kijelentem, hogy a  bérszámfejtés egy példányát  és  az  azon  szereplő"));
    NyomtatFile.WriteLn(Torzs("összeget átvettem."));
    NyomtatFile.WriteLn(Torzs(""));
    NyomtatFile.WriteLn(Torzs(CONFIGrek.helyNyomt
                                  ? "SSz. Dolgozó neve              Munkahely      Munkakör             Adóazon.   Aláírás"
                                  : "SSz. Dolgozó neve                             Munkakör             Adóazon.   Aláírás"));
    NyomtatFile.WriteLn(Torzs(std::string(kAlairoSzel, '-')));
  }
  std::string margo_;
  Paginator lap_;
};

std::string IvEgesz(double v) { return std::to_string(static_cast<long long>(Kerekit(0, v))); }

// The denomination list: cash amounts rounded for the cash desk and split into notes and coins,
// with totals over the whole list at the foot of every page.
class CimletLap {
 public:
  CimletLap(const std::string& cim, const std::string& masodik, const std::string& datum, double legnagyobb)
      : legnagyobb_(legnagyobb),
        // A page is closed once its lines reach the print layout's line count.
        lap_(NYCONFrek.Maxsor - 1, masodik.empty() ? 6 : 7,
             [=](int) {
               CimSorok(cim, masodik, datum);
               NyomtatFile.WriteLn(NyomtKod6);
               NyomtatFile.WriteLn("SSz. Dolgozó neve           20e 10e  5e  2e  1e 500 200 100  50  20  10   5   2   1 "
                                   "Járandóság  Kifizetés");
               NyomtatFile.WriteLn(std::string(kCimletSzel, '-'));
             },
             [this] { Lablec(); }) {}

  // One employee: `jarandosag` due, `keszpenz` of it paid at the desk; no line without cash.
  void Tetel(const DOLGOZOKtype& d, double jarandosag, double keszpenz) {
    if (keszpenz <= 0) return;
    const double kifizetes = KeszpenzKerekites(keszpenz);
    const CimletDarabok db = CimletBontas(kifizetes, legnagyobb_);
    jarandosag_ += jarandosag;
    kifizetes_ += kifizetes;
    for (size_t i = 0; i < db.size(); ++i) osszesDb_[i] += db[i];
    lap_.Line(JobbraIgazit(std::to_string(++sorszam_), 4) + " " + NyomtathatoIgazitva(DolgozoNev(d), 22, BalraIgazitVag) + " " +
              Szamok(db, jarandosag, kifizetes));
  }
  void Nyit() { lap_.Open(); }
  void Ellenorzes() { lap_.BreakIfFull(); }
  void Vege() {
    lap_.Open();
    lap_.Finish();
  }

 private:
  static std::string Szamok(const CimletDarabok& db, double jarandosag, double kifizetes) {
    std::string s;
    for (int n : db) s += JobbraIgazit(std::to_string(n), 3) + " ";
    return s + JobbraIgazit(IvEgesz(jarandosag), 10) + " " + JobbraIgazit(IvEgesz(kifizetes), 10);
  }
  void Lablec() {
    NyomtatFile.WriteLn(std::string(kCimletSzel, '-'));
    NyomtatFile.WriteLn("Összesen                    " + Szamok(osszesDb_, jarandosag_, kifizetes_));
    NyomtatFile.WriteLn("  Figyelem! A \"járandóság\" a nettó bért mutatja, míg a \"kifizetés\" a pénztárból "
                        "fizetendő összeget!");
  }
  double legnagyobb_;
  int sorszam_ = 0;
  CimletDarabok osszesDb_{};
  double jarandosag_ = 0, kifizetes_ = 0;
  Paginator lap_;
};

// Who a line of a list is about: the employee (an empty record when missing, as the lists always
// printed it), the relationship and the job entry the line shows.
struct Sorhoz {
  DOLGOZOKtype dolgozo;
  JVtype jogviszony;
  JVMtype munka;
};

Sorhoz SorErtek(const Torzsadatok& t, int32_t ssz, const JVtype& jv, const JVMtype& munka) {
  const std::optional<DOLGOZOKtype> d = t.Dolgozo(ssz);
  return {d ? *d : DOLGOZOKtype{}, jv, munka};
}

// The monthly lists' choice of a result: the dialog's filters, and on the signature sheet the
// leavers unless asked for; the job entry is the one in force at the month's end.
std::optional<Sorhoz> HaviValasztas(const FizetesiListaOpciok& o, const Torzsadatok& t, const BJtype& r, bool alairo) {
  const std::optional<JVtype> jv = t.Jogviszony(r.ssz, r.jvssz);
  if (!jv) return std::nullopt;
  const JVMtype munka = t.MunkaHoVegen(*jv, o.honap);
  if (!BerjegyzekSzures(o, r, *jv, munka)) return std::nullopt;
  if (alairo && !o.kilepettek && !DatumUres(jv->kilep) && jv->kilep.substr(0, 7) <= AdatEv + "." + HoSzoveg(o.honap))
    return std::nullopt;
  return SorErtek(t, r.ssz, *jv, munka);
}

// The weekly lists' choice of a payment of pay date `mikor`: its relationship must exist and, when
// a postcode is given, work there on the pay date.
std::optional<Sorhoz> HetiValasztas(const std::string& mikor, const std::string& irszam, const Torzsadatok& t,
                                     const HBtype& h) {
  if (h.datum != mikor) return std::nullopt;
  const std::optional<JVtype> jv = t.Jogviszony(h.ssz, h.jvssz);
  if (!jv) return std::nullopt;
  const JVMtype munka = t.Munka(*jv, h.datum);
  if (!irszam.empty() && !munka.mhirsz.starts_with(irszam)) return std::nullopt;
  return SorErtek(t, h.ssz, *jv, munka);
}

std::vector<HBtype> HetiTetelek() {
  return ReadAllRecords<HBtype>(HETIBERfile.Path().empty() ? EvFajl("HETIBER.DTA") : HETIBERfile.Path());
}

// Runs `egy` over the records with the progress bar.
template <class R, class F>
void Vegig(const std::vector<R>& v, const std::function<void(int)>& csik, F egy) {
  for (size_t k = 0; k < v.size(); ++k) {
    if (csik) csik(static_cast<int>(k * 100 / v.size()));
    egy(v[k]);
  }
  if (csik) csik(100);
}

// The largest note the cash desk may pay out; 20000 when the question is cancelled. A mistyped
// answer is refused: a list without any notes would look like one with nothing to pay.
std::optional<double> LegnagyobbCimlet() {
  std::string valasz = "20000";
  if (!ui::InputQuery("Legnagyobb címlet beolvasás", "Kiadható legnagyobb címlet", valasz)) return 20000;
  int64_t cimlet = 0;
  const std::string tiszta = SzamTisztit(valasz);
  if (Levag(valasz).empty() || (tiszta == "0" && Levag(valasz) != "0") ||
      !ReadWholeNumber(tiszta, 0, INT32_MAX, cimlet)) {
    ui::ShowMessage("Hibás címlet: \"" + Levag(valasz) + "\"! A legnagyobb címletet egész számmal adja meg (pl. 20000).");
    return std::nullopt;
  }
  return static_cast<double>(cimlet);
}

}  // namespace

bool AlairoIv(const FizetesiListaOpciok& o) {
  Torzsadatok t = Torzsadatok::Beolvasas();
  const auto eredmenyek = ReadAllRecords<BJtype>(BERJutvonal(o.honap));
  NyomtatasKezdes();
  AlairoLap lap(HaviCim("Aláíró ív ", o), HaviMasodikCim(o), o.datum);
  Vegig(eredmenyek, o.csik, [&](const BJtype& r) {
    lap.Nyit();
    if (auto s = HaviValasztas(o, t, r, true)) lap.Sor(s->dolgozo, s->munka, o.reszletes);
    lap.Ellenorzes();
  });
  lap.Vege();
  NyomtatasVege();
  return true;
}

bool Cimletjegyzek(const FizetesiListaOpciok& o) {
  const auto legnagyobb = LegnagyobbCimlet();
  if (!legnagyobb) return false;
  Torzsadatok t = Torzsadatok::Beolvasas();
  const auto eredmenyek = ReadAllRecords<BJtype>(BERJutvonal(o.honap));
  const auto szamlak = ReadAllRecords<DBtype>(DOLGBANKfile.Path().empty() ? EvFajl("DOLGBANK.DTA") : DOLGBANKfile.Path());
  const auto tetelek = ReadAllRecords<JRtype>(BERDutvonal(o.honap));
  const RecordIndex<int32_t> szamlaIndex(szamlak, [](const DBtype& d) { return d.ssz; });
  using Szamitas = std::tuple<int32_t, int32_t, int32_t>;
  const RecordIndex<Szamitas> tetelIndex(tetelek, [](const JRtype& x) { return Szamitas{x.ssz, x.jvssz, x.hanyadik}; });
  const std::string ho = AdatEv + "." + HoSzoveg(o.honap);
  NyomtatasKezdes();
  CimletLap lap(HaviCim("Címletjegyzék ", o), HaviMasodikCim(o), o.datum, *legnagyobb);
  Vegig(eredmenyek, o.csik, [&](const BJtype& r) {
    lap.Nyit();
    if (auto s = HaviValasztas(o, t, r, false)) {
      std::vector<DBtype> ervenyes;
      for (size_t i : szamlaIndex.All(r.ssz))
        if (BankszamlaErvenyes(szamlak[i], s->jogviszony, ho)) ervenyes.push_back(szamlak[i]);
      std::vector<JRtype> sajat;
      for (size_t i : tetelIndex.All(Szamitas{r.ssz, r.jvssz, r.hanyadik})) sajat.push_back(tetelek[i]);
      const Kifizetes f = EredmenyKifizetese(r, KulonTetelekOsszege(sajat), ervenyes);
      lap.Tetel(s->dolgozo, f.netto, f.keszpenz);
    }
    lap.Ellenorzes();
  });
  lap.Vege();
  NyomtatasVege();
  return true;
}

bool HetiAlairoIv(const std::string& mikor, const std::string& irszam, const std::function<void(int)>& csik) {
  Torzsadatok t = Torzsadatok::Beolvasas(false);
  const auto tetelek = HetiTetelek();
  NyomtatasKezdes();
  AlairoLap lap("Aláíró ív", HetiMasodikCim(irszam), mikor);
  Vegig(tetelek, csik, [&](const HBtype& h) {
    lap.Nyit();
    if (auto s = HetiValasztas(mikor, irszam, t, h)) lap.Sor(s->dolgozo, s->munka, true);
    lap.Ellenorzes();
  });
  lap.Vege();
  NyomtatasVege();
  return true;
}

bool HetiCimletjegyzek(const std::string& mikor, const std::string& irszam, const std::function<void(int)>& csik) {
  const auto legnagyobb = LegnagyobbCimlet();
  if (!legnagyobb) return false;
  Torzsadatok t = Torzsadatok::Beolvasas(false);
  const auto tetelek = HetiTetelek();
  NyomtatasKezdes();
  CimletLap lap("Címletjegyzék", HetiMasodikCim(irszam), mikor, *legnagyobb);
  Vegig(tetelek, csik, [&](const HBtype& h) {
    lap.Nyit();
    if (auto s = HetiValasztas(mikor, irszam, t, h)) lap.Tetel(s->dolgozo, HetiNetto(h), HetiKeszpenz(h));
    lap.Ellenorzes();
  });
  lap.Vege();
  NyomtatasVege();
  return true;
}
