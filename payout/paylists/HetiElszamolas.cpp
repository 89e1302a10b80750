#include "payout/paylists/HetiElszamolas.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "core/files/SajatPeldanyFajl.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "core/files/ValtozasNaplo.h"
#include "core/files/AdatFajlok.h"
#include "core/files/CompanyLock.h"
#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordIndex.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payout/Penzszabalyok.h"
#include "payroll/NyersRekordok.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"
#include "payout/AdatFajlok.h"

std::string HtfileUtvonal() { return SajatPeldanyFajl("htfile.dta"); }

bool JVaktivHonapban(const JVtype& j, int honap) {
  const std::string ho = AdatEv + "." + HoSzoveg(honap) + ".";
  const int ev = static_cast<int>(WholeNumber(AdatEv, 0, 9999));
  const std::string elso = ho + "01";
  const std::string utolso = ho + HoSzoveg(HoNapszam(ev, honap));
  return j.aktiv && j.belep <= utolso && (DatumUres(j.kilep) || j.kilep >= elso);
}

namespace {

using JvKulcs = std::tuple<int32_t, int32_t>;

// The days, hours and pay parts of one calculation, from its working-time record and base-wage
// line; a calculation without either adds none of them.
void MunkaidoReszek(HTFILEtype& s, const BJtype& r, const HMIDtype* hm, const JRtype* alapber, int32_t bermod) {
  if (!hm || !alapber) return;
  for (size_t k = 0; k < hm->tipus.size(); ++k) {
    switch (hm->tipus[k]) {
      case naptipus::Ledolgozott: s.ledolgOra += hm->ora[k]; break;
      case naptipus::FizSzabadsag: s.fizSzabOra += s.napiora; break;
      case naptipus::FizUnnep: s.fizUnnepOra += s.napiora; break;
      case naptipus::BetegSzabadsag: s.betegSzabOra += s.napiora; break;
      case naptipus::Tappenz: s.tappenzOra += s.napiora; break;
      default: break;
    }
  }
  const auto& c = hm->napszamlalo;
  namespace sz = szamlalo;
  s.naptari += c[sz::NaptariNap];
  s.ledolgozott += c[sz::LedolgNap];
  s.fizSzab += c[sz::FizSzabNap];
  s.fizUnnep += c[sz::FizUnnepNap];
  s.betegSzab += c[sz::BetegSzabNap];
  s.tappenz += c[sz::TappenzNap];
  s.piheno += c[sz::PihenoNap];
  s.fizTavollet += c[sz::FizTavolletNap];
  s.fizNelkTavollet += c[sz::FizNelkTavolletNap];

  const double x = r.tavoldij;
  const double szabadsag = Kerekit(2, c[sz::FizSzabNap] * x);
  const double tavollet = Kerekit(2, c[sz::FizTavolletNap] * x);
  const double beteg = r.betegsz;
  double ledolgozott = 0, unnep = 0;
  if (bermod == 0 || bermod == 3) {          // monthly pay, working-time frame
    ledolgozott = r.ledolgoz;
    unnep = alapber->sz_ert - ledolgozott - szabadsag - tavollet - beteg;
  } else if (bermod == 1 || bermod == 2) {   // hourly pay, piece rate
    unnep = Kerekit(2, c[sz::FizUnnepNap] * x);
    ledolgozott = alapber->sz_ert - szabadsag - tavollet - unnep - beteg;
  }
  s.ledolgBer += ledolgozott;
  s.fizUnnepBer += unnep;
  s.fizSzabBer += szabadsag;
  s.betegSzabBer += beteg;
}

void EredmenyOsszegek(HTFILEtype& s, const BJtype& r) {
  s.brutto += r.brutto;
  s.tappenzBer += r.tappenz;
  s.szja += LevontSzja(r);
  const double penzbeli = Kerekit(0, r.aegbiztd * 3 / 100);
  s.egbPenz += penzbeli - r.cskj_pegb;
  s.egbTerm += r.egbiztd - penzbeli - r.cskj_tegb;
  s.mepj += r.MEPJD;
  s.nyugdij += r.nyugdd - r.cskj_nyj;
  s.adoJarulek = s.szja + s.egbPenz + s.egbTerm + s.mepj + s.nyugdij;
  s.tavoldij = r.tavoldij;
  s.rendszeres += r.rendszeres;
}

// What the month end pays of one calculation, by the rule every pay list follows: the transfer
// into the accounts and the cash; the garnishments deducted from it go to their beneficiaries.
void Kifizetesek(HTFILEtype& s, const Kifizetes& f, double letiltas) {
  s.netto += f.bank;
  s.keszpenz += f.keszpenz;
  s.levonas += letiltas;
}

HTFILEtype HetiSor(const HTFILEtype& havi, const HBtype& h) {
  HTFILEtype s;
  s.ssz = havi.ssz;
  s.jvssz = havi.jvssz;
  s.nev = havi.nev;
  s.datum = h.datum;
  s.brutto = h.elszam;
  // An advance is paid out as well: without its cash and transfer the month end would pay it again.
  s.levonas = h.levonas;
  s.netto = h.utalva;
  s.keszpenz = HetiKeszpenz(h);
  if (!h.teljes) return s;
  const HetiLevonasok j = HetiSzamfejtesLevonasai(h.elszam);
  s.szja = j.szja;
  s.egbPenz = j.egb;
  s.nyugdij = j.nyugdij;
  s.mepj = j.mpj;
  s.adoJarulek = h.adojarulek;
  return s;
}

std::string RendezoKulcs(const HTFILEtype& s) {
  return NullaFeltolt(std::to_string(s.ssz), 5) + NullaFeltolt(std::to_string(s.jvssz), 2) + (s.havi ? "1" : "2") +
         s.datum;
}

}  // namespace

std::vector<HTFILEtype> ElszFeltolt(int honap, const std::function<void(int)>& csik) {
  auto halad = [&](size_t k, size_t n) {
    if (csik && n) csik(static_cast<int>(k * 100 / n));
  };
  // The copies are taken as of one moment: a calculation recorded meanwhile is in all or none.
  EgeszValtozasokPillanata pillanat(CegUtvonal());
  // The master files and the month's results and advances are kept as their bytes and decoded
  // when a relationship needs them; the month's lines and working time are read employee by
  // employee: a large office's month decoded at once does not fit in memory.
  const NyersRekordok<JVtype> jogviszonyok(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  const NyersRekordok<DOLGOZOKtype> dolgozok(FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl)));
  const NyersRekordok<JVMtype> munkak(FrissHelyiMasolat(Utvonal(kJOGVMUNKfajl)));
  const NyersRekordok<BJtype> eredmenyek(FrissHelyiMasolat(BERJutvonal(honap)));
  DolgozoRekordHelyek tetelek(FrissHelyiMasolat(BERDutvonal(honap)), JRtype::kSize);
  DolgozoRekordHelyek munkaidok(FrissHelyiMasolat(HMIDutvonal(honap)), HMIDtype::kSize);
  const NyersRekordok<HBtype> hetiek(FrissHelyiMasolat(Utvonal(kHETIBERfajl)));
  static const size_t kDSsz = EgeszMezoHelye<DOLGOZOKtype>("ssz"), kMSsz = EgeszMezoHelye<JVMtype>("ssz"),
                      kBSsz = EgeszMezoHelye<BJtype>("ssz"), kBJv = EgeszMezoHelye<BJtype>("jvssz"),
                      kHSsz = EgeszMezoHelye<HBtype>("ssz"), kHJv = EgeszMezoHelye<HBtype>("jvssz"),
                      kIJv = EgeszMezoHelye<HMIDtype>("jvssz"), kIHany = EgeszMezoHelye<HMIDtype>("hanyadik"),
                      kTJv = EgeszMezoHelye<JRtype>("jvssz"), kTHany = EgeszMezoHelye<JRtype>("hanyadik");
  static const rec::FieldInfo& kTKod = rec::Field<JRtype>("kod", rec::Kind::Text);
  static const rec::FieldInfo& kTErt = rec::Field<JRtype>("sz_ert", rec::Kind::Real);
  const RendezettHelyek<int32_t> dolgozoIndex(dolgozok.size(), [&](size_t i) { return dolgozok.Egesz(i, kDSsz); });
  const RendezettHelyek<int32_t> munkaIndex(munkak.size(), [&](size_t i) { return munkak.Egesz(i, kMSsz); });
  const RendezettHelyek<JvKulcs> eredmenyIndex(
      eredmenyek.size(), [&](size_t i) { return JvKulcs{eredmenyek.Egesz(i, kBSsz), eredmenyek.Egesz(i, kBJv)}; });
  const RendezettHelyek<JvKulcs> hetiIndex(hetiek.size(),
                                           [&](size_t i) { return JvKulcs{hetiek.Egesz(i, kHSsz), hetiek.Egesz(i, kHJv)}; });
  const NyersRekordok<DBtype> szamlak(FrissHelyiMasolat(EvFajl("DOLGBANK.DTA")));
  static const size_t kSzSsz = EgeszMezoHelye<DBtype>("ssz");
  const RendezettHelyek<int32_t> szamlaIndex(szamlak.size(), [&](size_t i) { return szamlak.Egesz(i, kSzSsz); });
  DBtype szamla;
  const auto mozgasok = ReadAllRecords<TKMtype>(FrissHelyiMasolat(CegFajl("TARTKOTMOZG.DTA")));
  const RecordIndex<int32_t> mozgasIndex(mozgasok, [](const TKMtype& m) { return m.ssz; });
  const int ev = static_cast<int>(WholeNumber(AdatEv, 0, 9999));
  const std::string ho = AdatEv + "." + HoSzoveg(honap);
  const std::string hoVege = ho + ".31";

  // Month rows and weekly rows never have equal sort keys, so one list in the order they are
  // made sorts as the month rows followed by the weekly rows would.
  std::vector<HTFILEtype> sorok;
  sorok.reserve(jogviszonyok.size() + hetiek.size());
  // The rows sort by employee, relationship, month row first, then date. When every employee and
  // relationship number fits its zero-padded width and no relationship stands twice in the file,
  // the relationships taken in number order give the rows in that order already, with only each
  // relationship's own weekly rows to sort: a large office's rows moved about in memory for the
  // sort cost more than making them. Otherwise the rows are made in file order and sorted.
  static const size_t kJSsz = EgeszMezoHelye<JVtype>("ssz"), kJJv = EgeszMezoHelye<JVtype>("jvssz");
  std::vector<uint32_t> sorrend(jogviszonyok.size());
  for (size_t k = 0; k < sorrend.size(); ++k) sorrend[k] = static_cast<uint32_t>(k);
  auto jvKulcs = [&](uint32_t k) { return JvKulcs{jogviszonyok.Egesz(k, kJSsz), jogviszonyok.Egesz(k, kJJv)}; };
  bool sorrendben = std::all_of(sorrend.begin(), sorrend.end(), [&](uint32_t k) {
    const auto [ssz, jvssz] = jvKulcs(k);
    return ssz >= 0 && ssz <= 99999 && jvssz >= 0 && jvssz <= 99;
  });
  if (sorrendben) {
    std::stable_sort(sorrend.begin(), sorrend.end(), [&](uint32_t a, uint32_t b) { return jvKulcs(a) < jvKulcs(b); });
    for (size_t k = 1; k < sorrend.size() && sorrendben; ++k) sorrendben = jvKulcs(sorrend[k - 1]) != jvKulcs(sorrend[k]);
    if (!sorrendben)
      for (size_t k = 0; k < sorrend.size(); ++k) sorrend[k] = static_cast<uint32_t>(k);
  }

  std::vector<JVMtype> sajatMunkak;
  for (size_t kk = 0; kk < sorrend.size(); ++kk) {
    halad(kk, sorrend.size());
    const JVtype jv = jogviszonyok[sorrend[kk]];
    if (!JVaktivHonapban(jv, honap)) continue;
    const int64_t di = dolgozoIndex.Elso(jv.ssz);
    if (di < 0) continue;
    const DOLGOZOKtype d = dolgozok[static_cast<size_t>(di)];
    if (DolgozoNev(d).empty()) continue;
    sajatMunkak.clear();
    for (auto [it, vege] = munkaIndex.Mind(jv.ssz); it != vege; ++it) sajatMunkak.push_back(munkak[it->second]);
    const JVMtype munka = ErvenyesMunka(jv, hoVege, sajatMunkak);
    HTFILEtype s;
    s.ssz = jv.ssz;
    s.jvssz = jv.jvssz;
    s.irsz = munka.mhirsz.substr(0, 4);
    s.napiora = munka.napiora;
    s.nev = NyomtathatoIgazitva(DolgozoNev(d), 40, BalraIgazitVag);
    s.adoazon = d.adoazon;
    s.datum = ho + ".01";
    s.havi = true;

    for (auto [it, vege] = eredmenyIndex.Mind({s.ssz, s.jvssz}); it != vege; ++it) {
      const BJtype r = eredmenyek[it->second];
      // Only the calculation's own working time and first base-wage line are decoded.
      std::optional<HMIDtype> hm;
      munkaidok.Rekordjai(s.ssz, [&](const uint8_t* p) {
        if (!hm && rec::GetI32(p + kIJv) == r.jvssz && rec::GetI32(p + kIHany) == r.hanyadik) hm.emplace().FromBytes(p);
      });
      std::optional<JRtype> alapber;
      // Of the other lines only the code and the amount are read: all the pay-out rule looks at.
      std::vector<JRtype> sajatTetelek;
      tetelek.Rekordjai(s.ssz, [&](const uint8_t* p) {
        if (rec::GetI32(p + kTJv) != r.jvssz || rec::GetI32(p + kTHany) != r.hanyadik) return;
        JRtype& t = sajatTetelek.emplace_back();
        t.kod = rec::GetText(p + kTKod.offset, kTKod.capacity);
        t.sz_ert = rec::GetReal(p + kTErt.offset);
        if (!alapber && t.kod.starts_with("1101")) alapber.emplace().FromBytes(p);
      });
      MunkaidoReszek(s, r, hm ? &*hm : nullptr, alapber ? &*alapber : nullptr, munka.bermod);
      EredmenyOsszegek(s, r);
      std::vector<DBtype> ervenyes;
      for (auto [sz, szVege] = szamlaIndex.Mind(r.ssz); sz != szVege; ++sz) {
        szamla.FromBytes(szamlak.Bajtok(sz->second));
        if (BankszamlaErvenyes(szamla, jv, ho)) ervenyes.push_back(szamla);
      }
      double letiltas = 0;
      for (size_t i : mozgasIndex.All(r.ssz)) {
        const TKMtype& m = mozgasok[i];
        if (m.jvssz == r.jvssz && m.hanyadik == r.hanyadik && m.ev == ev && m.ho == honap && LevontMozgas(m))
          letiltas += m.osszeg;
      }
      Kifizetesek(s, EredmenyKifizetese(r, KulonTetelekOsszege(sajatTetelek), ervenyes), letiltas);
    }
    const size_t haviHely = sorok.size();
    sorok.push_back(s);
    for (auto [it, vege] = hetiIndex.Mind({s.ssz, s.jvssz}); it != vege; ++it) {
      const HBtype h = hetiek[it->second];
      if (!h.datum.starts_with(ho + ".")) continue;
      sorok[haviHely].hetiOsszes += h.elszam;
      sorok.push_back(HetiSor(sorok[haviHely], h));
    }
    if (sorrendben)
      std::stable_sort(sorok.begin() + static_cast<std::ptrdiff_t>(haviHely) + 1, sorok.end(),
                       [](const HTFILEtype& a, const HTFILEtype& b) { return a.datum < b.datum; });
  }
  // Each row's key is made once, not at every comparison of the sort.
  if (!sorrendben) {
    std::vector<std::string> kulcsok;
    kulcsok.reserve(sorok.size());
    for (const HTFILEtype& s : sorok) kulcsok.push_back(RendezoKulcs(s));
    std::vector<uint32_t> rend(sorok.size());
    for (size_t i = 0; i < rend.size(); ++i) rend[i] = static_cast<uint32_t>(i);
    std::stable_sort(rend.begin(), rend.end(), [&](uint32_t a, uint32_t b) { return kulcsok[a] < kulcsok[b]; });
    // The rows are put in that order in place, along each cycle of the permutation.
    for (size_t k = 0; k < rend.size(); ++k) {
      if (rend[k] == k) continue;
      HTFILEtype elso = std::move(sorok[k]);
      size_t j = k;
      for (;;) {
        const size_t honnan = rend[j];
        rend[j] = static_cast<uint32_t>(j);
        if (honnan == k) {
          sorok[j] = std::move(elso);
          break;
        }
        sorok[j] = std::move(sorok[honnan]);
        j = honnan;
      }
    }
  }
  ReplaceFileByWriting(HtfileUtvonal(), HTFILEtype::kSize, [&](RecordFile& f) {
    for (const HTFILEtype& s : sorok) f.WriteCopy(s);
  });
  if (csik) csik(0);
  return sorok;
}

namespace {

std::string Szam(int szel, double v) { return SzamFormaz(szel, 0, v); }
std::string Egesz(int szel, double v) { return JobbraIgazit(std::to_string(static_cast<long long>(Kerekit(0, v))), szel); }

// The left-column entries of a block: a label and its amount, or an empty place.
struct Tetel {
  std::string cimke;
  double ertek = 0;
  bool ures = true;
};
const char* const kBrutto = "Bruttó bér:";

// The weekly payments are named by the relationship they pay: a public-works relationship's
// advance is "Közfogl. előleg", any other's the weekly wage advance its rows below are headed by.
constexpr int32_t kKozfoglalkoztatas = 54;
std::set<JvKulcs> KozfoglalkoztatasiJogviszonyok() {
  std::set<JvKulcs> k;
  const NyersRekordok<JVtype> jogviszonyok(FrissHelyiMasolat(Utvonal(kJOGVISZfajl)));
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    const JVtype j = jogviszonyok[i];
    if (j.jelleg == kKozfoglalkoztatas) k.insert({j.ssz, j.jvssz});
  }
  return k;
}

std::array<Tetel, 7> BalOszlop(const HTFILEtype& s, bool kozfoglalkoztatas) {
  std::array<Tetel, 7> t;
  const std::pair<const char*, double> jeloltek[] = {
      {kozfoglalkoztatas ? "Közfogl. előleg:" : "Heti bérelőleg:", s.hetiOsszes}, {"Fizetett szabadság:", s.fizSzabBer}, {"Fizetett ünnep:", s.fizUnnepBer},
      {"Ledolgozott jöv.:", s.ledolgBer}, {"Betegszab.táv.díj:", s.betegSzabBer}, {"Táppénz:", s.tappenzBer},
      {kBrutto, s.brutto}};
  size_t n = 0;
  for (const auto& [cimke, ertek] : jeloltek)
    if (ertek != 0 && n < 6) t[n++] = {cimke, ertek, false};
  return t;
}

// Label padded to 20 and the value in 7 (the gross in bold); blanks for an empty place.
std::string TetelSzoveg(const Tetel& t, int szel = 7) {
  if (t.ures) return std::string(20, ' ') + " " + std::string(static_cast<size_t>(szel), ' ');
  if (t.cimke == kBrutto) return NyomtKod1 + BalraIgazitVag(t.cimke, 20) + " " + Szam(szel, t.ertek) + NyomtKod2;
  return BalraIgazitVag(t.cimke, 20) + " " + Szam(szel, t.ertek);
}

// The seven lines of days, hours, left-column entries and tax and contributions; `nap` and `ora`
// are the widths of the days and hours, `ertek` of the right-hand amounts.
struct BlokkSzelessegek {
  int nap = 2, ora = 3, ures = 5;
  int bal = 7;   // the left-column amounts; the summary's totals take more room
};

void Blokk(const HTFILEtype& s, const std::array<Tetel, 7>& bal, const std::array<std::string, 7>& jobb,
           const BlokkSzelessegek& w, const std::function<void(const std::string&)>& ki) {
  const std::pair<const char*, std::pair<int32_t, double>> napok[] = {
      {"Fizetett szab.:  ", {s.fizSzab, s.fizSzabOra}},   {"Fizetett ünnep:  ", {s.fizUnnep, s.fizUnnepOra}},
      {"Ledolgozott nap: ", {s.ledolgozott, s.ledolgOra}}, {"Betegszab. nap:  ", {s.betegSzab, s.betegSzabOra}},
      {"Táppénz nap:     ", {s.tappenz, s.tappenzOra}},   {"Naptári nap:     ", {s.naptari, 0}},
      {"Pihenő nap:      ", {s.piheno, 0}}};
  for (size_t i = 0; i < 7; ++i) {
    std::string sor = napok[i].first + Egesz(w.nap, napok[i].second.first);
    sor += i < 5 ? " " + Egesz(w.ora, napok[i].second.second) : std::string(static_cast<size_t>(w.ures), ' ');
    // One blank before the entries, so that they stand in one column under every day line.
    ki(sor + (i < 5 ? " " : "") + TetelSzoveg(bal[i], w.bal) + jobb[i]);
  }
}

std::array<std::string, 7> JobbOszlop(const HTFILEtype& s) {
  const std::string tavol = s.tavoldij != 0 ? " Távolléti díj:" + Szam(8, s.tavoldij) : "";
  return {" Adóelőleg:       " + Szam(7, s.szja) + " Rendsz. jöv.: " + Szam(8, s.rendszeres),
          " Eg.bizt pénzbeli:" + Szam(7, s.egbPenz) + tavol,
          " Eg.bizt termbeni:" + Szam(7, s.egbTerm),
          " Munkaerőp. jár.: " + Szam(7, s.mepj),
          " Nyugdíj járulék: " + Szam(7, s.nyugdij),
          " ------------------------",
          NyomtKod1 + " Összes jár+SZJA: " + Szam(7, s.adoJarulek) + " Nettó jöv.:   " + Szam(7, s.brutto - s.adoJarulek) +
              NyomtKod2};
}

std::array<std::string, 7> OsszesitoJobbOszlop(const HTFILEtype& s) {
  return {" Adóelőleg:   " + Szam(8, s.szja) + " Rendsz. jöv.: " + Szam(8, s.rendszeres),
          " Egb.pénzbeli:" + Szam(8, s.egbPenz),
          " Egb.termbeni:" + Szam(8, s.egbTerm),
          " MEPJ:        " + Szam(8, s.mepj),
          " Nyugdíj jár.:" + Szam(8, s.nyugdij),
          " ---------------------",
          NyomtKod1 + " Össz.jár+SZJA:" + Szam(8, s.adoJarulek) + " Nettó jöv.:  " + Szam(8, s.brutto - s.adoJarulek) +
              NyomtKod2};
}

// Adds every day, hour and amount of a month row but its daily absence fee.
void Osszead(HTFILEtype& o, const HTFILEtype& s) {
  for (auto m : {&HTFILEtype::naptari, &HTFILEtype::ledolgozott, &HTFILEtype::fizSzab, &HTFILEtype::fizUnnep,
                 &HTFILEtype::betegSzab, &HTFILEtype::tappenz, &HTFILEtype::piheno, &HTFILEtype::fizTavollet,
                 &HTFILEtype::fizNelkTavollet})
    o.*m += s.*m;
  for (auto m : {&HTFILEtype::ledolgOra, &HTFILEtype::fizSzabOra, &HTFILEtype::fizUnnepOra,
                 &HTFILEtype::betegSzabOra, &HTFILEtype::tappenzOra, &HTFILEtype::brutto, &HTFILEtype::ledolgBer,
                 &HTFILEtype::fizUnnepBer, &HTFILEtype::fizSzabBer, &HTFILEtype::betegSzabBer,
                 &HTFILEtype::tappenzBer, &HTFILEtype::adoJarulek, &HTFILEtype::szja, &HTFILEtype::egbPenz,
                 &HTFILEtype::egbTerm, &HTFILEtype::mepj, &HTFILEtype::nyugdij, &HTFILEtype::rendszeres,
                 &HTFILEtype::hetiOsszes, &HTFILEtype::levonas, &HTFILEtype::netto, &HTFILEtype::keszpenz})
    o.*m += s.*m;
}

// What the month as recorded took back of each relationship's weekly payments: the sum of its
// calculations' "900129" lines, for the relationships with a recorded calculation of the month.
std::map<JvKulcs, double> HonapVisszavonasai(int honap) {
  std::map<JvKulcs, double> v;
  static const size_t kBSsz = EgeszMezoHelye<BJtype>("ssz"), kBJv = EgeszMezoHelye<BJtype>("jvssz");
  ForEachRecord(FrissHelyiMasolat(BERJutvonal(honap)), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    v.try_emplace({rec::GetI32(p + kBSsz), rec::GetI32(p + kBJv)}, 0.0);
  });
  static const size_t kTSsz = EgeszMezoHelye<JRtype>("ssz"), kTJv = EgeszMezoHelye<JRtype>("jvssz");
  static const rec::FieldInfo& kTKod = rec::Field<JRtype>("kod", rec::Kind::Text);
  static const rec::FieldInfo& kTErt = rec::Field<JRtype>("sz_ert", rec::Kind::Real);
  ForEachRecord(FrissHelyiMasolat(BERDutvonal(honap)), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
    if (!rec::GetText(p + kTKod.offset, kTKod.capacity).starts_with("900129")) return;
    const auto f = v.find({rec::GetI32(p + kTSsz), rec::GetI32(p + kTJv)});
    if (f != v.end()) f->second += rec::GetReal(p + kTErt.offset);
  });
  return v;
}

}  // namespace

void ElszNyomt(int honap, const std::string& irszam, const std::vector<HTFILEtype>& sorok,
               const std::function<void(int)>& csik) {
  const std::string cim = "Bérösszesítő elszámolás " + AdatEv + ". év " + HonapLista("").at(static_cast<size_t>(honap)) +
                          " hónap";
  NyomtatasKezdes();
  auto fejlec = [&](int oldal) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod6 + "Dátum: " + MunkaDatum + NyomtKod1 + Kozepre(cim, 64) + NyomtKod2 + " Oldal: " +
                        JobbraIgazit(std::to_string(oldal), 3));
    if (!irszam.empty())
      NyomtatFile.WriteLn(Kozepre("A kimutatás szűkítve \"" + irszam + "\" irányítószámra", 100));
    NyomtatFile.WriteLn();
    NyomtatFile.WriteLn(NyomtKod1 + "SSz. JV Dolgozó neve                             Adóazonosító" + NyomtKod2);
    NyomtatFile.WriteLn(KarakterIsmetles(27, 100));
  };
  // A page ends once its lines reach the page's capacity.
  Paginator lap(LapKeret(NYCONFrek) - 1e-9, irszam.empty() ? 6 : 7, fejlec, {});
  auto sor = [&](const std::string& s) { lap.Line(s); };
  // Lines outside a page (the summary of an empty settlement) get no header.
  auto szabadSor = [&](const std::string& s) {
    if (lap.PageOpen()) lap.Line(s);
    else NyomtatFile.WriteLn(s);
  };
  auto ellenorzes = [&](const std::string& nev) {
    lap.BreakIfFull();
    if (lap.PageOpen() || nev.empty()) return;
    lap.Line(NyomtKod1 + NyomtathatoSzoveg(Levag(nev)) + " adatainak folytatása" + NyomtKod2);
  };

  HTFILEtype osszes;
  std::array<Tetel, 7> osszesBal;
  osszesBal[6] = {kBrutto, 0, false};
  double w1Ossz = 0, w2Ossz = 0, hovegiOssz = 0, nettoOssz = 0, letiltasOssz = 0;
  const std::map<JvKulcs, double> visszavont = HonapVisszavonasai(honap);
  const std::set<JvKulcs> kozfoglalkoztatottak = KozfoglalkoztatasiJogviszonyok();

  for (size_t k = 0; k < sorok.size(); ++k) {
    if (csik) csik(static_cast<int>(k * 100 / sorok.size()));
    const HTFILEtype& s = sorok[k];
    if (!s.havi || !s.irsz.starts_with(irszam)) continue;
    sor(NyomtKod1 + JobbraIgazit(std::to_string(s.ssz), 4) + " " + JobbraIgazit(std::to_string(s.jvssz), 2) + " " +
        BalraIgazit(s.nev, 40) + " " + BalraIgazit(s.adoazon, 10) + NyomtKod2);
    sor(KarakterIsmetles(27, 100));
    const auto bal = BalOszlop(s, kozfoglalkoztatottak.contains({s.ssz, s.jvssz}));
    Blokk(s, bal, JobbOszlop(s), {}, sor);
    ellenorzes(s.nev);

    double w1 = 0, w2 = 0, fizetve = 0;
    // Once the month is recorded, the weekly payments are part of its pay as far as its lines took
    // them back, in their order as the recording takes them: a payment it did not take back is
    // named apart, never added to a pay that did not count it.
    const auto vf = visszavont.find({s.ssz, s.jvssz});
    const bool rogzitett = vf != visszavont.end();
    double marad = rogzitett ? vf->second : 0;
    bool elso = true;
    for (; k + 1 < sorok.size() && !sorok[k + 1].havi && sorok[k + 1].ssz == s.ssz && sorok[k + 1].jvssz == s.jvssz;
         ++k) {
      const HTFILEtype& h = sorok[k + 1];
      if (elso) {
        sor("");
        sor(NyomtKod1 + "     Dátum   Heti bérelőleg    SZJA Egbizt. Nyugdíj   MEPJ.   Nettó Egyéb levonás  Utalva "
                        "Kifizetve" +
            NyomtKod2);
        elso = false;
      }
      sor("  " + h.datum + " " + Szam(14, h.brutto) + " " + Szam(7, h.szja) + " " + Szam(7, h.egbPenz) + " " +
          Szam(7, h.nyugdij) + " " + Szam(7, h.mepj) + " " + Szam(7, h.brutto - h.adoJarulek) + " " +
          Szam(13, h.levonas) + " " + Szam(7, h.netto) + " " + Szam(9, h.keszpenz));
      ellenorzes(s.nev);
      fizetve += h.keszpenz + h.netto;
      if (!rogzitett) {
        w1 += h.keszpenz;
        w2 += h.netto;
        continue;
      }
      const double resz = std::max(0.0, std::min(h.keszpenz + h.netto, marad));
      marad -= resz;
      const double keszpenzbol = std::min(std::max(h.keszpenz, 0.0), resz);
      w1 += keszpenzbol;
      w2 += resz - keszpenzbol;
    }
    // The month end pays what the pay lists pay; a garnishment is no pay of the employee's.
    const double hovegi = s.keszpenz;
    std::string elteres;
    if (rogzitett && Kerekit(0, fizetve) > Kerekit(0, vf->second))
      elteres = "  Vissza nem vont heti kifizetés: " + Szam(7, fizetve - vf->second) +
                " (a rögzített számfejtés nem vonta vissza)";
    else if (rogzitett && Kerekit(0, vf->second) > Kerekit(0, fizetve))
      elteres = "  A számfejtés többet vont vissza: " + Szam(7, vf->second - fizetve) + " (mint a kifizetett heti tételek)";
    sor("");
    // Seven places take a grouped six-figure amount; the line still keeps within the rule below.
    sor("  Hóközi kifizetés: " + Szam(7, w1) + " Hóközi utalás: " + Szam(7, w2) + " Hóvégi kifizetés: " +
        Szam(7, hovegi) + " Hóvégi utalás: " + Szam(7, s.netto));
    if (!elteres.empty()) sor(elteres);
    if (s.levonas != 0) sor("  Letiltás:         " + Szam(7, s.levonas));
    sor(std::string(100, '='));
    lap.BreakIfFull();

    Osszead(osszes, s);
    for (const Tetel& t : bal) {
      if (t.ures || t.cimke == kBrutto) continue;
      auto hely = std::find_if(osszesBal.begin(), osszesBal.begin() + 6,
                               [&](const Tetel& o) { return o.ures || o.cimke == t.cimke; });
      if (hely == osszesBal.begin() + 6) continue;
      hely->cimke = t.cimke;
      hely->ures = false;
      hely->ertek += t.ertek;
    }
    osszesBal[6].ertek += s.brutto;
    w1Ossz += w1;
    w2Ossz += w2;
    hovegiOssz += hovegi;
    nettoOssz += s.netto;
    letiltasOssz += s.levonas;
  }

  // The summary is kept on one page with the header of that page, when a page is in progress.
  const bool nyitva = lap.PageOpen();
  lap.BreakIfFull(letiltasOssz != 0 ? 12 : 11);
  if (nyitva && !lap.PageOpen()) lap.Open();
  szabadSor("");
  szabadSor(NyomtKod1 + "Összesítő adatok" + NyomtKod2);
  szabadSor(KarakterIsmetles(27, 100));
  Blokk(osszes, osszesBal, OsszesitoJobbOszlop(osszes), {4, 5, 7, 9}, szabadSor);
  szabadSor("Hóközi kifizetés: " + Szam(7, w1Ossz) + "  Hóközi utalás: " + Szam(7, w2Ossz) + "   Hóvégi kifizetés: " +
            Szam(7, hovegiOssz) + "  Hóvégi utalás: " + Szam(7, nettoOssz));
  if (letiltasOssz != 0) szabadSor("Letiltás:         " + Szam(7, letiltasOssz));
  lap.Finish();
  NyomtatasVege();
  if (csik) csik(0);
}
