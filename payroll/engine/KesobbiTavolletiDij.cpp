#include "payroll/engine/KesobbiTavolletiDij.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/files/AdatFajlok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/engine/HaviUjraszamolas.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/SzamfejtesAlapja.h"
#include "payroll/engine/TavolletiDij.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"

namespace {

template <class R>
std::vector<uint8_t> Bajtok(const R& r) {
  const auto b = r.ToBytes();
  return {b.begin(), b.end()};
}

// Every record of a calculation (its result, lines and working time) leads with its keys.
int32_t Jvssz(const std::vector<uint8_t>& b) { return rec::GetI32(b.data() + 4); }
int32_t Hanyadik(const std::vector<uint8_t>& b) { return rec::GetI32(b.data() + 12); }
bool Kulcsa(const std::vector<uint8_t>& b, const BJtype& r) { return Jvssz(b) == r.jvssz && Hanyadik(b) == r.hanyadik; }

bool AlapberKod(const std::string& kod) {
  for (const char* e : {"1101", "1201", "1202", "1181"})
    if (KodKezdete(kod, e)) return true;
  return false;
}

// The fee the general rule gives the recorded calculation `r` of month `honap` from the files as
// the reads see them: its own lines, the working days of its working time, the relationship and the
// job entry it ran on. Nothing when it has no base-wage line. Nothing is asked: a question the rule
// would put is answered as cancelled, which keeps what the records hold.
std::optional<double> SzabalySzerint(int honap, const BJtype& r, const JVtype& jv, const std::vector<JVMtype>& munkak) {
  SzamfejtesKornyezet k;
  k.honap = honap;
  k.jogviszony = jv;
  k.munka = SzamfejtesMunkaja(jv, r.JVMssz, AdatEv + "." + HoSzoveg(honap) + ".31", munkak);
  k.config = CONFIGrek;
  k.eredmeny = r;
  for (const JRtype& t : DolgozoTetelei(BERDutvonal(honap), r.ssz))
    if (t.jvssz == r.jvssz && t.hanyadik == r.hanyadik) k.tetelek.push_back(t);
  const JRtype* sor = nullptr;
  for (const JRtype& t : k.tetelek)
    if (!sor && AlapberKod(t.kod)) sor = &t;
  if (!sor) return std::nullopt;
  for (const HMIDtype& h : DolgozoMunkaidoi(HMIDutvonal(honap), r.ssz))
    if (h.jvssz == r.jvssz && h.hanyadik == r.hanyadik) k.munkaido = h;
  SzkriptesKerdes csendes;
  k.kerdes = &csendes;
  const JRtype alap = *sor;
  return AlapTavolletiSzamol(k, alap);
}

std::string Ft0(double x) { return SzamTagol(0, '\'', x) + " Ft"; }
std::string Ft2(double x) { return SzamTagol(2, '\'', x) + " Ft"; }

std::string Nev(int honap, const BJtype& r) {
  return "A(z) " + std::to_string(r.ssz) + "/" + std::to_string(r.jvssz) + " jogviszony " + HonapNev(honap) + "i " +
         std::to_string(r.hanyadik) + ". számfejtés";
}

// The figures of a calculation that differ between `a` (with lines `as`) and `b` (`bs`), each
// before and after, in the clerk's words.
std::string Figurak(const BJtype& a, const std::vector<JRtype>& as, const BJtype& b, const std::vector<JRtype>& bs) {
  std::string s;
  auto f = [&](const char* nev, double x, double y, bool fillerrel) {
    if (Kerekit(2, x) == Kerekit(2, y)) return;
    s += (s.empty() ? "" : ", ") + std::string(nev) + " " + (fillerrel ? Ft2(x) : Ft0(x)) + " helyett " +
         (fillerrel ? Ft2(y) : Ft0(y));
  };
  f("napi távolléti díja", a.tavoldij, b.tavoldij, true);
  f("átlagkeresete", a.atlagker, b.atlagker, true);
  f("betegszabadság-díja", a.betegsz, b.betegsz, false);
  f("táppénze", a.tappenz, b.tappenz, false);
  f("bruttója", a.brutto, b.brutto, false);
  f("levont adóelőlege", a.szjam - a.szjakem, b.szjam - b.szjakem, false);
  f("kifizetendője", NettoKifizetendo(a), NettoKifizetendo(b), false);
  f("munkáltatói terhei", Kerekit(0, MunkaltatoiFizetendo(a, as)), Kerekit(0, MunkaltatoiFizetendo(b, bs)), false);
  return s;
}

bool KeziValasz(const SzamfejtesAlapja& a) {
  return std::any_of(a.valaszok.begin(), a.valaszok.end(), [](const SzamfejtesValasz& v) {
    return (v.fajta == SzamfejtesValasz::TavolletiDij || v.fajta == SzamfejtesValasz::AtlagNapi) &&
           v.mod == SzamfejtesValasz::Adott;
  });
}

// A later calculation the rule's fee of which is named rather than worked again (its fee typed by
// the clerk, or its inputs unknown): the fee it holds and the one the rule gives once change `v`
// of the month's files `hoFajlok` is made. Nothing when the rule's fee does not move.
std::optional<std::string> SzabalyUzenet(int honap, const BJtype& r, const JVtype& jv, const std::vector<JVMtype>& munkak,
                                         const TobbFajlosValtozas& v, const std::vector<std::string>& hoFajlok,
                                         bool kezi) {
  if (r.tavoldij == 0) return std::nullopt;
  const std::optional<double> elotte = SzabalySzerint(honap, r, jv, munkak);
  std::optional<double> utana;
  {
    ValtozasUtaniOlvasas n(v, hoFajlok);
    utana = SzabalySzerint(honap, r, jv, munkak);
  }
  if (!elotte || !utana || std::abs(*elotte - *utana) < 0.005) return std::nullopt;
  const std::string dij = Nev(honap, r) + "ének napi távolléti díja " + Ft2(r.tavoldij) +
                          ", a korábbi hónap változása után " + Ft2(*utana) +
                          " lenne (a távollétek díja és a betegszabadság ebből készül); ";
  if (Lezart(r)) return dij + "lezárt, adatai maradnak.";
  if (kezi) return dij + "a díjat kézzel adták meg, így maradt: ha a szabály szerinti díj jár, törölje és számfejtse újra.";
  return dij + "nem számoltam újra: törölje és számfejtse újra.";
}

// A later calculation worked again, with the result and lines the month's files hold of it.
struct Ujra {
  BJtype r;
  SzamfejtesUjra u;
  bool letiltas = false;  // it deducted for a garnishment
};

// The result worked again keeps the stored one's keys and stamps: it is the same calculation.
BJtype Azonossag(BJtype uj, const BJtype& r) {
  uj.ssz = r.ssz;
  uj.jvssz = r.jvssz;
  uj.JVMssz = r.JVMssz;
  uj.hanyadik = r.hanyadik;
  uj.rogzido = r.rogzido;
  uj.torlido = r.torlido;
  uj.rogzito = r.rogzito;
  uj.rogznev = r.rogznev;
  uj.zdatum = r.zdatum;
  uj.kifizdat = r.kifizdat;
  uj.torlesSzam = r.torlesSzam;
  return uj;
}

void Hozzafuz(TobbFajlosValtozas& v, const std::string& ut, int meret, const std::vector<uint8_t>& b) {
  if (b.empty()) return;
  const int64_t n = RecordCount(ut, meret);
  v.Iras(ut, meret, n, b);
  v.Hossz(ut, meret, n + static_cast<int64_t>(b.size()) / meret);
}

// Writes the calculations of month `m` worked again into `v`, with the month's pass run over them
// as they now stand; a calculation whose lines the engine now makes otherwise, or that deducted
// for a garnishment (its deduction is decided from its net, with the debts), is named for the
// clerk instead.
bool HonapIrasa(TobbFajlosValtozas& v, int m, const std::optional<JVtype>& jv, int32_t iskVegz,
                std::vector<Ujra>& irando, std::vector<std::string>& ki) {
  const int32_t ssz = irando.front().r.ssz, jvssz = irando.front().r.jvssz;
  JogviszonyHaviRekordjai rek = JogviszonyHaviRekordjaiOlvasas(m, ssz, jvssz);
  std::map<int64_t, std::vector<uint8_t>> eredmenyek, tetelek;
  struct Irt {
    int64_t hely;
    BJtype elotte;
    std::vector<JRtype> elotteSorok;
    std::shared_ptr<const SzamfejtesAlapja> alapja;
  };
  std::vector<Irt> irtak;
  for (Ujra& uj : irando) {
    const BJtype& r = uj.r;
    auto e = std::find_if(rek.eredmenyek.begin(), rek.eredmenyek.end(), [&](const auto& p) {
      if (!Kulcsa(p.second, r)) return false;
      BJtype b;
      b.FromBytes(p.second.data());
      return b.rogzido == r.rogzido;
    });
    std::vector<size_t> sorok;
    std::vector<JRtype> elotteSorok;
    for (size_t i = 0; i < rek.tetelek.size(); ++i)
      if (Kulcsa(rek.tetelek[i].second, r)) {
        sorok.push_back(i);
        elotteSorok.emplace_back().FromBytes(rek.tetelek[i].second.data());
      }
    // The lines the month's pass added stand after the engine's own; the engine's must be the same
    // lines in the same order to be written at their places.
    bool alakja = e != rek.eredmenyek.end() && uj.u.tetelek.size() <= sorok.size();
    for (size_t i = 0; alakja && i < uj.u.tetelek.size(); ++i)
      alakja = JobbLevag(uj.u.tetelek[i].kod) == JobbLevag(elotteSorok[i].kod);
    const std::string figurak = Figurak(r, elotteSorok, uj.u.eredmeny, uj.u.tetelek);
    if (!alakja || uj.letiltas) {
      ki.push_back(Nev(m, r) + "e a korábbi hónap változása után más összegeket adna (" + figurak +
                   "); nem számoltam újra: törölje és számfejtse újra.");
      continue;
    }
    e->second = Bajtok(Azonossag(uj.u.eredmeny, r));
    eredmenyek[e->first] = e->second;
    for (size_t i = 0; i < uj.u.tetelek.size(); ++i) {
      JRtype t = uj.u.tetelek[i];
      t.ssz = r.ssz;
      t.jvssz = r.jvssz;
      t.JVMssz = r.JVMssz;
      t.hanyadik = r.hanyadik;
      auto& [hely, b] = rek.tetelek[sorok[i]];
      b = Bajtok(t);
      tetelek[hely] = b;
    }
    irtak.push_back({e->first, r, std::move(elotteSorok), uj.u.alapja});
  }
  if (irtak.empty()) return false;
  // The month's rules over the month as it now stands: its shares, allowances and derived lines.
  HonapUjraszamolas h;
  if (jv) {
    h = HonapUjraszamolasa(rek, {*jv, iskVegz, CONFIGrek, PELTArek.adosz, m}, HonapValtozas{},
                           [](std::vector<HaviUjraSzamfejtes>&) {});
    for (const auto& [hely, r] : h.eredmenyek) eredmenyek[hely] = Bajtok(r);
    for (const auto& [hely, t] : h.tetelek) tetelek[hely] = Bajtok(t);
  }
  for (const auto& [hely, b] : eredmenyek) v.Iras(BERJutvonal(m), BJtype::kSize, hely, b);
  for (const auto& [hely, b] : tetelek) v.Iras(BERDutvonal(m), JRtype::kSize, hely, b);
  std::vector<uint8_t> uj;
  for (const JRtype& t : h.ujSorok) {
    const auto b = Bajtok(t);
    uj.insert(uj.end(), b.begin(), b.end());
  }
  Hozzafuz(v, BERDutvonal(m), JRtype::kSize, uj);
  for (const std::string& u : h.uzenetek) ki.push_back(HonapNev(m) + ": " + u);

  std::vector<uint8_t> alapok;
  for (const Irt& i : irtak) {
    BJtype vegul;
    vegul.FromBytes(eredmenyek.at(i.hely).data());
    std::vector<JRtype> sorok;
    for (const HaviUjraSzamfejtes& sz : h.szamfejtesek)
      if (sz.hely == i.hely) sorok = HaviSorai(sz);
    if (sorok.empty())
      for (const auto& [hely, b] : rek.tetelek)
        if (Kulcsa(b, i.elotte)) sorok.emplace_back().FromBytes(b.data());
    ki.push_back(Nev(m, i.elotte) + "ét a korábbi hónap változása miatt újraszámoltam: " +
                 Figurak(i.elotte, i.elotteSorok, vegul, sorok) + ".");
    if (i.alapja) {
      const auto a = SzamfejtesAlapjaRekordjai(vegul, *i.alapja);
      alapok.insert(alapok.end(), a.begin(), a.end());
    }
  }
  // The month's other calculations the pass moved, from their stored figures.
  for (size_t i = 0; i < h.szamfejtesek.size(); ++i) {
    const HaviUjraSzamfejtes& sz = h.szamfejtesek[i];
    if (std::any_of(irtak.begin(), irtak.end(), [&](const Irt& t) { return t.hely == sz.hely; })) continue;
    if (std::string u = UjraszamoltUzenet(sz, 0, 0, h.alapokIs[i]); !u.empty()) ki.push_back(std::move(u));
  }
  // What each was decided from now goes with it; the month file's last entry of a calculation counts.
  const std::string alapUt = SzamfejtesAlapjaUtvonal(m);
  Hozzafuz(v, alapUt, kSzamfejtesAlapjaMeret, alapok);
  return true;
}

}  // namespace

std::vector<std::string> KesobbiSzamfejtesekUjra(TobbFajlosValtozas& v, int32_t ssz, int32_t jvssz, int ho,
                                                 bool evesIs) {
  std::vector<std::string> ki;
  std::optional<JVtype> jv;
  std::vector<JVMtype> munkak;
  int32_t iskVegz = 0;
  bool olvasva = false;
  // The files of the months this change moves: the changed one, then each later month worked
  // again here, whose own later months read it in turn. The follow-up goes on month by month to
  // the year's end; each calculation is looked at once, and it ends where nothing moves.
  std::vector<std::string> hoFajlok = {BERJutvonal(ho), BERDutvonal(ho), HMIDutvonal(ho)};
  for (int m = ho + 1; m <= 12; ++m) {
    std::vector<BJtype> jeloltek;
    for (const BJtype& r : DolgozoEredmenyei(BERJutvonal(m), ssz))
      if (r.jvssz == jvssz && (r.tavoldij != 0 || r.atlagker != 0)) jeloltek.push_back(r);
    if (jeloltek.empty()) continue;
    if (!olvasva) {
      olvasva = true;
      jv = JogviszonyMost(ssz, jvssz);
      munkak = DolgozoMunkai(Utvonal(kJOGVMUNKfajl), ssz);
      if (const auto d = DolgozoMost(ssz)) iskVegz = d->isk_vegz;
    }
    std::vector<Ujra> irando;
    for (const BJtype& r : jeloltek) {
      const std::optional<SzamfejtesAlapja> a = TaroltSzamfejtesAlapja(m, ssz, jvssz, r.hanyadik);
      if (a && std::none_of(hoFajlok.begin(), hoFajlok.end(),
                            [&](const std::string& f) { return BemenetOlvasott(*a, f, ssz); }))
        continue;
      // Its inputs unknown, its fee typed, or its month moved by the year's follow-up in this
      // change: the rule's fee is named, the figures stay.
      if (!a || KeziValasz(*a) || evesIs) {
        if (!jv) continue;
        if (auto u = SzabalyUzenet(m, r, *jv, munkak, v, hoFajlok, a && KeziValasz(*a))) ki.push_back(std::move(*u));
        continue;
      }
      std::optional<SzamfejtesUjra> u;
      {
        ValtozasUtaniOlvasas n(v, hoFajlok);
        u = SzamfejtesUjraMost(m, r);
      }
      if (!u || u->egyezik) continue;
      // Only what this change moves is its to follow: a calculation that the files as they stand
      // already work otherwise is the check's to name.
      if (const auto most = SzamfejtesUjraMost(m, r);
          most && SzamfejtesLenyomata(most->eredmeny, most->tetelek) == SzamfejtesLenyomata(u->eredmeny, u->tetelek))
        continue;
      std::vector<JRtype> sorok;
      for (const JRtype& t : DolgozoTetelei(BERDutvonal(m), ssz))
        if (t.jvssz == jvssz && t.hanyadik == r.hanyadik) sorok.push_back(t);
      const std::string eltero = Nev(m, r) + "e a korábbi hónap változása után más összegeket adna (" +
                                 Figurak(r, sorok, u->eredmeny, u->tetelek) + "); ";
      if (Lezart(r)) ki.push_back(eltero + "lezárt, adatai maradnak.");
      else if (u->kerdesEltert) ki.push_back(eltero + "nem számoltam újra: törölje és számfejtse újra.");
      else irando.push_back({r, std::move(*u), a->letiltas != 0});
    }
    if (!irando.empty() && HonapIrasa(v, m, jv, iskVegz, irando, ki))
      for (const std::string& f : {BERJutvonal(m), BERDutvonal(m), HMIDutvonal(m)}) hoFajlok.push_back(f);
  }
  return ki;
}
