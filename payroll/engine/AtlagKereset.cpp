#include "payroll/engine/AtlagKereset.h"

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Oradij.h"
#include "payroll/worktime/Munkaido.h"

namespace {

std::string EvMappaFajl(const std::string& ev, const char* elotag, int honap) {
  return CegUtvonal() + "/" + ev + "/" + elotag + HoSzoveg(honap) + ".DTA";
}

double BiztositottNapok(const HMIDtype& m) {
  return m.napszamlalo[szamlalo::NaptariNap] - m.napszamlalo[szamlalo::KiesoNap];
}

double Atlag(double jovedelem, double napok) { return napok != 0 ? Kerekit(2, jovedelem / napok) : 0; }

void ElozoEvKeres(const SzamfejtesKornyezet& k, AtlagKeresetJeloltek& e) {
  const std::string ev = std::to_string(std::stoi(AdatEv) - 1);
  e.elozoEvKezdet = ev + ".01.01";
  if (k.jogviszony.belep > ev + ".12.31") return;
  const int32_t ssz = k.jogviszony.ssz;
  for (int ho = 1; ho <= 12; ++ho) {
    const auto eredmenyek = DolgozoEredmenyei(EvMappaFajl(ev, "BERJ", ho), ssz);
    if (eredmenyek.empty()) continue;
    const auto munkaidok = DolgozoMunkaidoi(EvMappaFajl(ev, "HMID", ho), ssz);
    for (const BJtype& r : eredmenyek) {
      e.elozoEvJovedelem += r.aegbiztd;
      for (const HMIDtype& m : munkaidok)
        if (m.jvssz == r.jvssz && m.hanyadik == r.hanyadik) e.elozoEvNapok += BiztositottNapok(m);
    }
  }
  e.elozoEvAtlag = Atlag(e.elozoEvJovedelem, e.elozoEvNapok);
}

void Elozo180napKeres(const SzamfejtesKornyezet& k, AtlagKeresetJeloltek& e) {
  e.kezdet180 = DatumCsokkent(e.jogNap, evesallando::kVisszatekintesNapjai);
  e.honapok = ReferenciaHonapok(e.jogNap, k.honap);
  const int32_t ssz = k.jogviszony.ssz, jvssz = k.jogviszony.jvssz;
  for (auto it = e.honapok.rbegin(); it != e.honapok.rend(); ++it) {
    AtlagHonap& h = *it;
    bool volt = false;
    for (const BJtype& r : DolgozoEredmenyei(EvMappaFajl(h.ev, "BERJ", h.honap), ssz)) {
      if (r.jvssz != jvssz) continue;
      volt = true;
      h.jovedelem += r.aegbiztd;
    }
    if (!volt) continue;
    e.kezdet180 = h.ev + "." + HoSzoveg(h.honap) + ".01";
    for (const HMIDtype& m : DolgozoMunkaidoi(EvMappaFajl(h.ev, "HMID", h.honap), ssz))
      if (m.jvssz == jvssz) h.napok += BiztositottNapok(m);
  }
  for (const AtlagHonap& h : e.honapok) {
    e.jovedelem180 += h.jovedelem;
    e.napok180 += h.napok;
  }
  e.atlag180 = e.napok180 >= 1 ? Kerekit(2, e.jovedelem180 / e.napok180) : 0;
}

void NincsElozmenyKeres(const SzamfejtesKornyezet& k, AtlagKeresetJeloltek& e) {
  const JVMtype& m = k.munka;
  double osszeg = 0;
  for (const JRtype& t : DolgozoTetelei(EvFajl("BERTABLA.DTA"), k.jogviszony.ssz)) {
    if (!(KodKezdete(t.kod, "1101") || KodKezdete(t.kod, "1181"))) continue;
    if (t.jvssz != k.jogviszony.jvssz || t.JVMssz != m.JVMssz) continue;
    switch (m.bermod) {
      // A working-time frame is paid a monthly wage, as the payroll and the job-seeker's
      // certificate take it: only an hourly rate needs a month's hours.
      case 0:
      case 2:
      case 3: osszeg = t.erteke; break;
      // An hourly rate is a month's hours at the job's daily hours, as a monthly wage is a month.
      case 1: osszeg = OradijHaviOsszege(t.erteke, m.napiora); break;
      default: osszeg = 0; break;
    }
    break;
  }
  if (osszeg > MinimalBer) osszeg = MinimalBer;
  e.nincsJovedelem = osszeg;
  e.nincsAtlag = osszeg / evesallando::kHaviNapok;
}

void VoltMarTappenzKeres(const SzamfejtesKornyezet& k, AtlagKeresetJeloltek& e) {
  const int32_t ssz = k.jogviszony.ssz;
  for (int ho = 1; ho < k.honap; ++ho) {
    const auto eredmenyek = DolgozoEredmenyei(EvFajl("BERJ" + HoSzoveg(ho) + ".DTA"), ssz);
    if (eredmenyek.empty()) continue;
    const auto munkaidok = DolgozoMunkaidoi(EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), ssz);
    bool talalt = false;
    for (const BJtype& r : eredmenyek) {
      for (const HMIDtype& m : munkaidok) {
        if (m.jvssz != r.jvssz || m.hanyadik != r.hanyadik) continue;
        if (m.napszamlalo[szamlalo::TappenzNap] > 0) {
          const double naptari = m.napszamlalo[szamlalo::NaptariNap];
          e.voltTappenz = naptari != 0 ? r.atlagker / naptari : 0;
          talalt = true;
        }
        break;
      }
      if (talalt) break;
    }
  }
}

// The rows are compared as the window shows them: averages at two decimals.
void Szamol(AtlagKeresetJeloltek& e) {
  if (Kerekit(2, e.voltTappenz) != 0) {
    e.valasztott = 4;
    e.napiAtlag = Kerekit(2, e.voltTappenz);
  } else if (e.elozoEvNapok > evesallando::kElozoEvNapok) {
    e.valasztott = 1;
    e.napiAtlag = e.elozoEvAtlag;
  } else if (e.napok180 <= 0) {
    e.valasztott = 3;
    e.napiAtlag = Kerekit(2, e.nincsAtlag);
  } else {
    e.valasztott = 2;
    e.napiAtlag = e.atlag180;
  }
}

}  // namespace

std::string JogosultsagKezdete(const HMIDtype& munkaido, int honap) {
  for (size_t i = 0; i < munkaido.tipus.size(); ++i)
    if (munkaido.tipus[i] == naptipus::Tappenz)
      return AdatEv + "." + HoSzoveg(honap) + "." + NullaFeltolt(std::to_string(munkaido.nap[i]), 2);
  return {};
}

std::array<AtlagHonap, 6> ReferenciaHonapok(const std::string& jogNap, int honap) {
  int ev = std::stoi(AdatEv), ho = honap - 1;
  if (!jogNap.empty()) {
    // The day before the entitlement may lie in the previous year (an entitlement on 1
    // January); the months are counted back from its own year then.
    const std::string d = DatumCsokkent(jogNap, 1);
    ev = std::stoi(d.substr(0, 4));
    ho = std::stoi(d.substr(5, 2)) - 1;
  }
  std::array<AtlagHonap, 6> v;
  for (int i = 5; i >= 0; --i) {
    if (ho < 1) {
      ho = 12;
      --ev;
    }
    v[static_cast<size_t>(i)].ev = std::to_string(ev);
    v[static_cast<size_t>(i)].honap = ho--;
  }
  return v;
}

AtlagKeresetJeloltek AtlagKeresetSzamitas(const SzamfejtesKornyezet& k) {
  AtlagKeresetJeloltek e;
  e.jogNap = JogosultsagKezdete(k.munkaido, k.honap);
  ElozoEvKeres(k, e);
  Elozo180napKeres(k, e);
  NincsElozmenyKeres(k, e);
  VoltMarTappenzKeres(k, e);
  Szamol(e);
  return e;
}
