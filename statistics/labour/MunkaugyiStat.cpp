#include "statistics/labour/MunkaugyiStat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/files/FajlLetezes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "statistics/common/Kerekitesek.h"
#include "ui/Messages.h"

// --- Classification ---

bool StatKiesoNap(int32_t allapot) { return allapot == 5 || allapot == 7 || allapot == 10 || allapot >= 12; }

int KiesoNapok(const HMIDtype& m) {
  int n = 0;
  for (int k = 0; k < HMIDtype::kNapok; ++k)
    if (m.nap[k] != 0 && StatKiesoNap(m.tipus[k])) ++n;
  return n;
}

int NyitoKiesoSorozat(const HMIDtype& m) {
  int n = 0;
  for (int k = 0; k < HMIDtype::kNapok; ++k) {
    if (m.nap[k] == 0) continue;
    if (!StatKiesoNap(m.tipus[k])) break;
    ++n;
  }
  return n;
}

int ZaroKiesoSorozat(const HMIDtype& m) {
  int n = 0;
  for (int k = HMIDtype::kNapok - 1; k >= 0; --k) {
    if (m.nap[k] == 0) continue;
    if (!StatKiesoNap(m.tipus[k])) break;
    ++n;
  }
  return n;
}

Besorolas StatBesorolas(const JVMtype& munka, int32_t jelleg) {
  const bool kozfoglalkoztatas = jelleg == 54;
  auto cimkes = [&](int kat, const char* kozf, const char* egyeb) {
    return Besorolas{kat, kozfoglalkoztatas ? kozf : egyeb};
  };
  if (munka.mido == 1) {
    if (munka.fmod == 0) return cimkes(kTeljesFizikai, "TELJ.MUNK.FIZ.KÖZF", "TELJ.MUNK.FIZ.    ");
    if (munka.fmod == 1) return cimkes(kTeljesSzellemi, "TELJ.MUNK.SZL.KÖZF", "TELJ.MUNK.SZL.    ");
    return {};
  }
  // Over 15 hours a week is at least the 60 hours a month the report draws its line at.
  if (munka.hetiora > 15) {
    if (munka.fmod == 0) return cimkes(kReszFizikai, "60 ÓRA>FIZIKAI.KÖZ", "60 ÓRA>FIZIKAI    ");
    if (munka.fmod == 1) return cimkes(kReszSzellemi, "60 ÓRA>SZELL.KÖZF.", "60 ÓRA>SZELLEMI   ");
    return {};
  }
  if (jelleg == 28) return {kEgyebFoglalkoztatott, "60 ÓRA<EGYÉB FOGL."};
  if (jelleg == 47 || jelleg == 48) return {kAllomanyonKivul, "60 ÓRA<ÁLL.NEM T. "};
  if (kozfoglalkoztatas) return {kRovidMunkaido, "60 ÓRA<KÖZFOGLALK."};
  return {kRovidMunkaido, "HAVI 60 ÓRÁNÁL<FOG"};
}

bool KimaradoJelleg(int32_t jelleg, const JVMtype& munka, bool egyenerteku) {
  switch (jelleg) {
    case 16: case 49: case 50: case 51: return true;
    case 19: return !egyenerteku;
    case 4: return munka.mido == 3;
    default: return false;
  }
}

bool FiatalVagyIdos(const std::string& szulido, const std::string& ev) {
  const std::string szulev = szulido.substr(0, 4);
  const int y = std::atoi(ev.c_str());
  return szulev >= std::to_string(y - 25) || szulev <= std::to_string(y - 55);
}

RekordOsszegek StatOsszegek(const HaviAdatok& ho, const HMIDtype& m, bool jvmSzerint) {
  RekordOsszegek o;
  // Each addition is stored back in single precision, as the report's working amounts are.
  auto hozza = [](float& f, double x) { f = static_cast<float>(static_cast<double>(f) + x); };
  for (size_t i : ho.Eredmenyei(m.ssz, m.jvssz, m.hanyadik)) {
    const BJtype& e = ho.eredmenyek[i];
    // A result belongs to the job entry it was calculated for: a second working-time record of
    // the relationship under the same calculation must not take its amounts again.
    if (e.JVMssz != m.JVMssz) continue;
    const double kereset = e.brutto - e.betegsz - e.tappenz;
    hozza(o.kereset, kereset);
    const bool egyedi = e.modszer != 0;
    if (egyedi) hozza(o.jutalom, kereset);
    for (size_t t : ho.Tetelei(m.ssz, m.jvssz, m.hanyadik)) {
      const JRtype& j = ho.tetelek[t];
      if (jvmSzerint && j.JVMssz != m.JVMssz) continue;
      const std::string& kod = j.kod;
      if (kod.starts_with("85")) hozza(o.egyeb, j.sz_ert);
      // Bonuses and 13th-month pay paid in a normal calculation move from earnings to bonuses;
      // a one-off calculation is a bonus as a whole already.
      if (kod.starts_with("1153") || kod.starts_with("1154")) {
        hozza(o.kereset, -j.sz_ert);
        if (!egyedi) hozza(o.jutalom, j.sz_ert);
      }
      // Sick pay is already out through the result's own sum; only the other benefits of the
      // group are taken off here, or sick pay would be left out twice.
      if (kod.starts_with("1156") || (kod.starts_with("160") && !Kod16014Vizsgalat(kod))) hozza(o.kereset, -j.sz_ert);
    }
  }
  return o;
}

bool StatKulfoldi(const std::string& allamp) { return !platform::UpperCase(Levag(allamp)).starts_with("HU"); }

bool EgyediNaptarNelkul(int32_t modszer, const Kulcs3& kulcs, const std::vector<Kulcs3>& naptarral) {
  return modszer != 0 && !std::binary_search(naptarral.begin(), naptarral.end(), kulcs);
}

std::vector<Kulcs3> EgyediekNaptarNelkul(std::vector<Kulcs3> naptarral, const std::vector<EredmenyKivonat>& kivonatok) {
  std::sort(naptarral.begin(), naptarral.end());
  std::vector<Kulcs3> egyediek;
  for (const EredmenyKivonat& e : kivonatok)
    if (EgyediNaptarNelkul(e.modszer, {e.ssz, e.jvssz, e.hanyadik}, naptarral))
      egyediek.push_back({e.ssz, e.jvssz, e.hanyadik});
  std::sort(egyediek.begin(), egyediek.end());
  egyediek.erase(std::unique(egyediek.begin(), egyediek.end()), egyediek.end());
  return egyediek;
}

bool LetszamJelentesTetele(const std::string& kod) {
  for (const char* k : {"85", "1153", "1154", "1156", "160"})
    if (kod.starts_with(k)) return true;
  return false;
}

bool HosszuTavollet(const HMIDtype& m, int elozoZaro) {
  if (KiesoNapok(m) > 29) return false;
  const int nyito = NyitoKiesoSorozat(m);
  if (nyito == 0) return true;
  return nyito + elozoZaro <= 29;
}

ElozoHonapZaroNapok::ElozoHonapZaroNapok(const HaviAdatok& elozo) {
  // Only the closing run of each calendar is kept.
  using Kulcs4 = std::tuple<int32_t, int32_t, int32_t, int32_t>;
  struct Zaras {
    Kulcs4 kulcs;
    int napok;
  };
  std::vector<Zaras> zarasok;
  elozo.MunkaidoBejaras(
      [&](const HMIDtype& h) { zarasok.push_back({{h.ssz, h.jvssz, h.JVMssz, h.hanyadik}, ZaroKiesoSorozat(h)}); });
  const KulcsIndex<Kulcs4> munkaido(zarasok, [](const Zaras& z) { return z.kulcs; });
  for (const BJtype& e : elozo.eredmenyek) {
    if (e.hanyadik == 0 || e.modszer != 0) continue;
    for (size_t i : munkaido.All({e.ssz, e.jvssz, e.JVMssz, e.hanyadik})) zaro_[{e.ssz, e.jvssz}] = zarasok[i].napok;
  }
}

int ElozoHonapZaroNapok::Zaro(int32_t ssz, int32_t jvssz) const {
  const auto it = zaro_.find({ssz, jvssz});
  return it == zaro_.end() ? 0 : it->second;
}

ElozoHonapZaroNapok ElozoHonapOlvasas(int honap) {
  if (honap != 1) return ElozoHonapZaroNapok(HaviOlvasasMappabol(honap - 1, EvUtvonal(), true));
  const std::string elozoEv = CegUtvonal() + "/" + std::to_string(std::atoi(AdatEv.c_str()) - 1);
  // The continuing absence is looked up there next January.
  if (!MappaLetezik(elozoEv)) platform::os::MakeDir(elozoEv);
  const HaviAdatok dec = HaviOlvasasMappabol(12, elozoEv, true);
  // Both files or neither: a December without its results has no closing run.
  if (dec.MunkaidoSzama() == 0 || dec.eredmenyek.empty()) return {};
  return ElozoHonapZaroNapok(dec);
}

// --- The gathering ---

int StatHonapNapjai(int honap) {
  if (honap < 1 || honap > 12) return 0;
  HaviNaptar n;
  AlapNaptarToltes(honap, n);
  int d = 0;
  for (const NaptarCella& c : n.cellak)
    if (c.nap != 0) ++d;
  return d;
}

namespace {

std::string MunkaSorEleje(const DolgozoKivonat& d, const HMIDtype& m, bool szamit) {
  return BalraIgazitVag(d.nev, 30) + " " + JobbraIgazit(std::to_string(m.ssz), 6) + " " +
         JobbraIgazit(std::to_string(m.jvssz), 4) + " " + JobbraIgazit(std::to_string(m.JVMssz), 4) + " " +
         (szamit ? "IGEN" : "NEM ") + " ";
}

}  // namespace

HaviStatEredmeny HaviStatSzamitas(const HaviStatOpciok& o, bool egyenerteku, const HaviAdatok& ho,
                                  const TorzsAdatok& torzs, const ElozoHonapZaroNapok& elozo,
                                  const std::string& ev, int napok,
                                  const std::function<void(int32_t)>& szamfejtesNelkul,
                                  const std::function<void(int)>& csik) {
  HaviStatEredmeny r;
  std::array<std::array<double, 32>, 8> napiLetszam{};   // by category, by day
  std::array<double, 32> napiKulfoldi{}, napiFiatalIdos{};
  const size_t db = ho.MunkaidoSzama();
  size_t i = 0;
  std::vector<Kulcs3> naptarral;     // the calculations a working-time record is tied to
  std::vector<Kulcs2> tavollevok;    // relationships left out as long absent
  // One working-time record, or with `egyedi` the keys of a one-off calculation that has none:
  // that one brings its amounts and no day.
  auto rekord = [&](const HMIDtype& m, bool egyedi) {
    const DolgozoKivonat* d = torzs.DolgozoAdatai(m.ssz);
    const JVMtype* munka = torzs.Munka(m.ssz, m.jvssz, m.JVMssz);
    const JVtype* jv = torzs.Jogviszony(m.ssz, m.jvssz);
    const bool szamit = egyenerteku || egyedi || HosszuTavollet(m, elozo.Zaro(m.ssz, m.jvssz));
    if (!szamit) tavollevok.push_back({m.ssz, m.jvssz});
    const bool kivalasztott = munka && munka->mhirsz.starts_with(o.irsz) && jv && szamit &&
                              !KimaradoJelleg(jv->jelleg, *munka, egyenerteku);
    // Only the report proper lists its records: the full-time-equivalent form builds no lines.
    const bool lista = !egyenerteku;
    std::string sor;
    if (d && lista) sor = MunkaSorEleje(*d, m, szamit);
    if (kivalasztott && d) {
      const RekordOsszegek a = StatOsszegek(ho, m, egyenerteku);
      const Besorolas b = StatBesorolas(*munka, jv->jelleg);
      if (lista) sor += SzamFormaz(12, 0, a.kereset) + " " + SzamFormaz(12, 0, a.egyeb) + " " + SzamFormaz(12, 0, a.jutalom);
      const bool kulfoldi = StatKulfoldi(d->allamp);
      if (kulfoldi) {
        r.kulfoldi.b += a.kereset;
        r.kulfoldi.c += a.egyeb;
        r.kulfoldi.d += a.jutalom;
        sor += "    ";
      } else {
        sor += " HU ";
      }
      const bool fiatalIdos = FiatalVagyIdos(d->szulido, ev);
      if (fiatalIdos && !egyenerteku && !egyedi) r.fiatalIdos += 1;
      if (b.kategoria != kNincsKategoria) {
        StatSor& s = r.sorok[b.kategoria];
        s.b += a.kereset;
        s.c += a.egyeb;
        s.d += a.jutalom;
      }
      sor += b.cimke;
      const double suly = egyenerteku ? munka->napiora / 8 : 1;
      for (int k = 0; k < HMIDtype::kNapok && !egyedi; ++k) {
        const int nap = m.nap[k];
        if (nap < 1 || nap > 31 || m.tipus[k] >= 10) continue;
        if (b.kategoria != kNincsKategoria) napiLetszam[b.kategoria][nap] += suly;
        if (m.tipus[k] == 1) {
          if (b.kategoria == kTeljesFizikai) r.oraFizikai += munka->napiora;
          else if (b.kategoria == kTeljesSzellemi) r.oraSzellemi += munka->napiora;
          else if (munka->mido != 1 && munka->hetiora > 15) r.oraResz += munka->napiora;
          else if (munka->mido != 1) r.oraRovid += munka->napiora;
        }
        if (kulfoldi) napiKulfoldi[nap] += suly;
        if (egyenerteku && fiatalIdos) napiFiatalIdos[nap] += suly;
      }
    }
    if (lista) r.munkaSorok.push_back(std::move(sor));
  };
  ho.MunkaidoBejaras([&](const HMIDtype& m) {
    ++i;
    if (csik) csik(static_cast<int>(std::lround(100.0 * static_cast<double>(i) / static_cast<double>(db))));
    if (m.hanyadik == 0) {
      if (szamfejtesNelkul) szamfejtesNelkul(m.ssz);
      return;
    }
    naptarral.push_back({m.ssz, m.jvssz, m.hanyadik});
    rekord(m, false);
  });
  // A bonus paid in a calculation of its own is earnings and a bonus of the month, though no
  // working time is tied to it; an employee left out as long absent stays out with it.
  std::sort(naptarral.begin(), naptarral.end());
  std::sort(tavollevok.begin(), tavollevok.end());
  ho.EredmenyBejaras([&](const BJtype& e) {
    if (!EgyediNaptarNelkul(e.modszer, {e.ssz, e.jvssz, e.hanyadik}, naptarral) ||
        std::binary_search(tavollevok.begin(), tavollevok.end(), Kulcs2{e.ssz, e.jvssz}))
      return;
    HMIDtype m;
    m.ssz = e.ssz;
    m.jvssz = e.jvssz;
    m.JVMssz = e.JVMssz;
    m.hanyadik = e.hanyadik;
    rekord(m, true);
  });

  auto atlag = [&](const std::array<double, 32>& napi) {
    double s = 0;
    for (int nap = 1; nap <= 31; ++nap) s += napi[nap];
    if (napok == 0) return s;
    return egyenerteku ? Kerekit(2, s / napok) : KetTizedesParosra(s / napok);
  };
  for (int k = 1; k <= 7; ++k) r.sorok[k].a = atlag(napiLetszam[k]);
  r.kulfoldi.a = atlag(napiKulfoldi);
  if (egyenerteku) r.fiatalIdos = atlag(napiFiatalIdos);
  for (int k = 1; k <= 7; ++k) {
    r.osszes.a += r.sorok[k].a;
    r.osszes.b += r.sorok[k].b;
    r.osszes.c += r.sorok[k].c;
    r.osszes.d += r.sorok[k].d;
  }
  r.oraOsszes = r.oraFizikai + r.oraSzellemi + r.oraResz + r.oraRovid + r.oraTulora;
  if (o.ezerFt) {
    auto ezer = [](StatSor& s) {
      s.b = EzerForintParosra(s.b);
      s.c = EzerForintParosra(s.c);
      s.d = EzerForintParosra(s.d);
    };
    for (int k = 1; k <= 7; ++k) ezer(r.sorok[k]);
    ezer(r.osszes);
    ezer(r.kulfoldi);
  }
  return r;
}

std::string SzamfejtesNelkulUzenet(int32_t ssz, bool egyenerteku) {
  return "HIBA! Havi munkaidő adat van rögzítve \"" + std::to_string(ssz) + "\" kódú dolgozóhoz, " +
         (egyenerteku ? "amihez nem tudtam mindent betölteni! " : "amihez nincs számfejtés! ") +
         "A kimutatások lekérése előtt ezt törölje vagy tároljon hozzá számfejtést!";
}
