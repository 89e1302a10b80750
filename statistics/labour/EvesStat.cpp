#include "statistics/common/MezoOlvaso.h"
#include "statistics/labour/EvesStat.h"

#include <algorithm>
#include <cstdio>

#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "platform/Encoding.h"
#include "statistics/common/Kerekitesek.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "ui/Messages.h"

int EvesSorKategoriabol(int kategoria) {
  switch (kategoria) {
    case kTeljesFizikai: return kR0;
    case kTeljesSzellemi: return kR1;
    case kReszFizikai: return kR2;
    case kReszSzellemi: return kR3;
    case kRovidMunkaido: return kR4;
    case kAllomanyonKivul: return kR5;
    case kEgyebFoglalkoztatott: return kR6;
    default: return -1;
  }
}

std::string HianyzoJogviszonyUzenet(int32_t ssz, int32_t jvssz) {
  return "Súlyos hiba! Nem találom " + std::to_string(ssz) + " ssz. dolgozó / " + std::to_string(jvssz) +
         " jogviszonyát!";
}

namespace {

// Kind 19 is left out here as well, unlike in the full-time-equivalent monthly report.
bool EvesKimarad(int32_t jelleg, const JVMtype& m) { return jelleg == 19 || KimaradoJelleg(jelleg, m, false); }

// With a postcode: of each relationship, the months whose job entry at the month's end is of the
// postcode and of a kind the report takes (bit `mh`), looked up by the first relationship of a key
// in file order.
struct PostaSzuro {
  int32_t ssz, jvssz;
  uint16_t honapok;
};

// The item lines of the month that the postcode filter lets through.
std::vector<bool> TetelSzuro(const EvesStatOpciok& o, const std::vector<PostaSzuro>& szurok,
                             const KulcsIndex<Kulcs2>& szuroIndex, const HaviAdatok& ho, int mh,
                             const std::function<void(int32_t, int32_t)>& hianyzo) {
  std::vector<bool> at(ho.tetelek.size(), true);
  if (o.irsz.empty()) return at;
  for (size_t i = 0; i < ho.tetelek.size(); ++i) {
    const JRtype& t = ho.tetelek[i];
    const auto j = szuroIndex.First({t.ssz, t.jvssz});
    if (!j) {
      if (hianyzo) hianyzo(t.ssz, t.jvssz);
      at[i] = false;
      continue;
    }
    at[i] = (szurok[*j].honapok >> mh & 1) != 0;
  }
  return at;
}

void Hozza(StatSor& s, const RekordOsszegek& r) {
  s.b += r.kereset;
  s.c += r.egyeb;
  s.d += r.jutalom;
}

}  // namespace

EvesStatEredmeny EvesStatSzamitas(const EvesStatOpciok& o, const TorzsAdatok& torzs,
                                  const std::function<HaviAdatok(int)>& honap,
                                  const std::function<int(int)>& napok,
                                  const std::function<void(int32_t, int32_t)>& hianyzo,
                                  const std::function<void(int)>& csik) {
  EvesStatEredmeny r;

  // The year-end job entry decides the category of every month. Of each relationship only what
  // the months need is kept: a large office's relationships and job entries are not held.
  struct Resztvevo {
    int32_t ssz, jvssz;
    int sor;
    bool no, kulfoldi;
  };
  std::vector<Resztvevo> resztvevok;
  std::vector<PostaSzuro> szurok;
  torzs.JogviszonyBejaras([&](const JVtype& jv, const std::vector<JVMtype>& munkak) {
    if (!o.irsz.empty()) {
      PostaSzuro& sz = szurok.emplace_back(PostaSzuro{jv.ssz, jv.jvssz, 0});
      for (int mh = 1; mh <= 12; ++mh) {
        char hh[3];
        std::snprintf(hh, sizeof hh, "%02d", mh);
        const JVMtype m = ErvenyesMunka(jv, AdatEv + "." + hh + ".31", munkak);
        if (!EvesKimarad(jv.jelleg, m) && m.mhirsz == o.irsz) sz.honapok |= static_cast<uint16_t>(1u << mh);
      }
    }
    const JVMtype m = ErvenyesMunka(jv, AdatEv + ".12.31", munkak);
    if (!o.irsz.empty() && m.mhirsz != o.irsz) return;
    if (EvesKimarad(jv.jelleg, m)) return;
    const int sor = EvesSorKategoriabol(StatBesorolas(m, jv.jelleg).kategoria);
    const DolgozoKivonat* d = torzs.DolgozoAdatai(jv.ssz);
    const bool kulfoldi = d && StatKulfoldi(d->allamp);
    const bool no = d && d->neme == 2 && (sor == kR0 || sor == kR1);
    resztvevok.push_back({jv.ssz, jv.jvssz, sor, no, kulfoldi});
  });
  const KulcsIndex<Kulcs2> szuroIndex(szurok, [](const PostaSzuro& sz) { return Kulcs2{sz.ssz, sz.jvssz}; });

  // Of each calendar only what the report adds is kept: the days counted and, in one array for
  // the month, the hours of the days worked in day order (`orak[tol, ig)`). A zero adds nothing
  // to a sum, so it is left out.
  struct Naptar {
    int32_t ssz, jvssz, hanyadik, napok;
    uint32_t tol, ig;
  };
  std::vector<Naptar> naptarak;
  std::vector<double> orak;
  std::array<double, kEvesSorok> napSzam{};
  for (int mh = 1; mh <= 12; ++mh) {
    HaviAdatok ho = honap(mh);
    if (ho.kivonatok.empty()) ho.KivonatIndexeles();
    const std::vector<bool> szurt = TetelSzuro(o, szurok, szuroIndex, ho, mh, hianyzo);
    naptarak.clear();
    orak.clear();
    // Room for every cell of every calendar is only address space until it is written: grown
    // step by step, the array would be copied into fresh memory at each step.
    naptarak.reserve(ho.MunkaidoSzama());
    orak.reserve(naptarak.capacity() * HMIDtype::kNapok);
    SzamoltNapok szamolt;
    ho.MunkaidoBejaras([&](const HMIDtype& m) {
      Naptar n{m.ssz, m.jvssz, m.hanyadik, 0, static_cast<uint32_t>(orak.size()), 0};
      for (int k = 0; k < HMIDtype::kNapok; ++k) {
        const int nap = m.nap[k];
        if (nap < 1 || nap > 31 || m.tipus[k] >= 10 || !szamolt.Elso(m.ssz, m.jvssz, nap)) continue;
        ++n.napok;
        if (m.tipus[k] == 1 && m.ora[k] != 0) orak.push_back(m.ora[k]);
      }
      n.ig = static_cast<uint32_t>(orak.size());
      naptarak.push_back(n);
    });
    const KulcsIndex<Kulcs2> munkaido(naptarak, [](const Naptar& h) { return Kulcs2{h.ssz, h.jvssz}; });
    // The one-off calculations no working time is tied to: a bonus paid on its own is counted
    // with its relationship all the same, with no day.
    const NaptarNelkuliEgyediek naptarNelkul = EgyediekNaptarakNelkul(naptarak, ho.kivonatok);
    const std::vector<Kulcs3>& egyediek = naptarNelkul.egyediek;
    const KulcsIndex<Kulcs2>& egyediIndex = naptarNelkul.index;

    for (size_t ri = 0; ri < resztvevok.size(); ++ri) {
      if (csik && resztvevok.size()) csik(static_cast<int>(KerekitParosra(100.0 * ri / resztvevok.size())));
      const Resztvevo& p = resztvevok[ri];
      const auto talalat = munkaido.All({p.ssz, p.jvssz});
      const auto egyedi = egyediIndex.All({p.ssz, p.jvssz});
      if (talalat.empty() && egyedi.empty()) continue;

      // Single precision, as the report's working sums are.
      RekordOsszegek s;
      auto hozza = [](float& f, double x) { f = static_cast<float>(static_cast<double>(f) + x); };
      auto szamfejtes = [&](int32_t hanyadik) {
        bool normal = false;
        for (size_t i : ho.Kivonatai(p.ssz, p.jvssz, hanyadik)) {
          const EredmenyKivonat& e = ho.kivonatok[i];
          // Sick pay is the health fund's benefit, not earnings from the employment.
          const double kereset = e.brutto - e.tappenz;
          hozza(s.kereset, kereset);
          if (e.modszer != 0) hozza(s.jutalom, kereset);
          else normal = true;
        }
        for (size_t t : ho.Tetelei(p.ssz, p.jvssz, hanyadik)) {
          if (!szurt[t]) continue;
          const JRtype& j = ho.tetelek[t];
          if (j.kod.starts_with("85")) hozza(s.egyeb, j.sz_ert);
          if (j.kod.starts_with("1153") || j.kod.starts_with("1154")) {
            hozza(s.kereset, -j.sz_ert);
            if (normal) hozza(s.jutalom, j.sz_ert);
          }
          if (j.kod.starts_with("1156")) hozza(s.kereset, -j.sz_ert);
        }
      };
      // Every calculation of the month once, whichever calendar it is tied to: a second calendar
      // of the relationship (one tied to a one-off) must not hide the other calculation's pay.
      std::vector<int32_t> szamfejtesek;
      for (size_t hi : talalat) szamfejtesek.push_back(naptarak[hi].hanyadik);
      for (size_t e : egyedi) szamfejtesek.push_back(std::get<2>(egyediek[e]));
      std::sort(szamfejtesek.begin(), szamfejtesek.end());
      szamfejtesek.erase(std::unique(szamfejtesek.begin(), szamfejtesek.end()), szamfejtesek.end());
      for (int32_t hanyadik : szamfejtesek) szamfejtes(hanyadik);
      if (p.kulfoldi) Hozza(r.sorok[kR8], s);
      if (p.sor < 0) continue;
      Hozza(r.sorok[p.sor], s);
      if (p.no) Hozza(r.sorok[p.sor == kR0 ? kW0 : kW1], s);
      // The days of all the relationship's calendars, each day brought once when they were read.
      for (size_t hi : talalat) {
        const Naptar& h = naptarak[hi];
        // Whole days: the counts are exact whatever order they are added in.
        napSzam[p.sor] += h.napok;
        if (p.no) napSzam[p.sor == kR0 ? kW0 : kW1] += h.napok;
        if (p.kulfoldi) napSzam[kR8] += h.napok;
        double& ora = p.sor == kR0 ? r.oraFizikai : p.sor == kR1 ? r.oraSzellemi
                    : p.sor == kR2 || p.sor == kR3 ? r.oraResz : r.oraRovid;
        for (uint32_t k = h.tol; k < h.ig; ++k) ora += orak[k];
      }
    }
    r.napok += napok(mh);
  }

  for (int i = 0; i < kEvesSorok; ++i) {
    if (i == kR7) continue;
    r.sorok[i].a = r.napok != 0 ? KetTizedesParosra(napSzam[i] / r.napok) : napSzam[i];
  }
  StatSor& osszes = r.sorok[kR7];
  osszes = {};
  for (int i = kR0; i <= kR6; ++i) {
    osszes.a += r.sorok[i].a;
    osszes.b += r.sorok[i].b;
    osszes.c += r.sorok[i].c;
    osszes.d += r.sorok[i].d;
  }
  r.oraOsszes = r.oraFizikai + r.oraSzellemi + r.oraResz + r.oraRovid + r.oraTulora;
  if (o.ezerFt)
    for (StatSor& s : r.sorok) {
      s.b = EzerForintParosra(s.b);
      s.c = EzerForintParosra(s.c);
      s.d = EzerForintParosra(s.d);
    }
  // The form's control figure: every printed row, the total row included.
  for (const StatSor& s : r.sorok) {
    r.technikai.a += s.a;
    r.technikai.b += s.b;
    r.technikai.c += s.c;
    r.technikai.d += s.d;
  }
  return r;
}

// --- The printout ---

namespace {

// The form is drawn with '+', '-' and '|'; on paper they become the printer's box characters, a
// corner or tee chosen by which of its four sides a rule meets. A '-' inside a word stays.
std::vector<std::string> Keretezes(const std::vector<std::string>& sorok) {
  auto at = [&](int s, int k) -> char {
    if (s < 0 || s >= static_cast<int>(sorok.size()) || k < 0 || k >= static_cast<int>(sorok[s].size())) return ' ';
    return sorok[s][k];
  };
  auto vonal = [&](int s, int k) {
    if (at(s, k) != '-') return false;
    const char b = at(s, k - 1), j = at(s, k + 1);
    return b == '-' || b == '+' || j == '-' || j == '+';
  };
  auto fugg = [&](int s, int k) { return at(s, k) == '|' || at(s, k) == '+'; };
  std::vector<std::string> ki = sorok;
  using namespace doboz;
  for (int s = 0; s < static_cast<int>(sorok.size()); ++s)
    for (int k = 0; k < static_cast<int>(sorok[s].size()); ++k) {
      const char c = sorok[s][k];
      if (c == '|') ki[s][k] = kFuggoleges;
      else if (vonal(s, k)) {
        // A flat rule meets the column rules of the rows above and below it.
        const bool fel = fugg(s - 1, k), le = fugg(s + 1, k);
        ki[s][k] = fel && le ? kKereszt : le ? kFelsoT : fel ? kAlsoT : kVizszintes;
      }
      else if (c == '+') {
        const bool bal = vonal(s, k - 1) || at(s, k - 1) == '+', jobb = vonal(s, k + 1) || at(s, k + 1) == '+';
        const bool fel = fugg(s - 1, k), le = fugg(s + 1, k);
        if (bal && jobb && fel && le) ki[s][k] = kKereszt;
        else if (bal && jobb && le) ki[s][k] = kFelsoT;
        else if (bal && jobb && fel) ki[s][k] = kAlsoT;
        else if (fel && le && jobb) ki[s][k] = kBalT;
        else if (fel && le && bal) ki[s][k] = kJobbT;
        else if (jobb && le) ki[s][k] = kBalFelso;
        else if (bal && le) ki[s][k] = kJobbFelso;
        else if (jobb && fel) ki[s][k] = kBalAlso;
        else if (bal && fel) ki[s][k] = kJobbAlso;
        else ki[s][k] = kVizszintes;
      }
    }
  return ki;
}

void Blokk(const std::vector<std::string>& sorok) {
  for (const std::string& s : Keretezes(sorok)) NyomtatFile.WriteLn(s);
}

std::string Fix(int szel, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.1f", szel, x);
  return buf;
}

std::string Teljes(const std::string& cimke, const StatSor& s) {
  return cimke + SzamFormaz(8, 1, s.a) + " |" + SzamFormaz(16, 0, s.b) + " | " + SzamFormaz(12, 0, s.c) + " | " +
         SzamFormaz(16, 0, s.d) + "|";
}

const std::string kS =
    "     |------------------------------------+---------+-----------------+--------------+-----------------|";
const std::string kZaro =
    "     +------------------------------------+---------+-----------------+--------------+-----------------+";
const std::string kUresErtekek = "         |                 |              |                 |";
const std::string kFelso =
    "     +-------------------------------------------------------------------------------------------------+";

void LetszamTabla(const EvesStatEredmeny& r) {
  const auto& R = r.sorok;
  Blokk({
      kFelso,
      "     |                                    | Átlagos | Munkaviszonyból | Egyéb munka- | Jutalom,prémium |",
      "     |    Megnevezés                      |állományi| származó összes |  jövedelem   | 13. és  további |",
      "     |                                    | létszám |    kereset      |              | havi fizetés    |",
      "     |                                    |         |                 |              | a (b) oszlopból |",
      "     |                                    |---------+-----------------+--------------+-----------------|",
      "     |                                    |   (a)   |       (b)       |      (c)     |       (d)       |",
      kS,
      Teljes("     |Teljes munkaidőben  Fizikai fogl.   |", R[kR0]),
      Teljes("     |                    - ebből nők     |", R[kW0]),
      "     |alkalmazásban álló  ----------------+---------+-----------------+--------------+-----------------|",
      Teljes("     |                    Szellemi fogl.  |", R[kR1]),
      Teljes("     |                    - ebből nők     |", R[kW1]),
      kS,
      "     |Nem teljes munka-   Fizikai         |" + kUresErtekek,
      Teljes("     |időben alkalmazás-  foglalkozásúak  |", R[kR2]),
      "     |ban álló (havi      ----------------+---------+-----------------+--------------+-----------------|",
      "     |átlagban minimum    Szellemi        |" + kUresErtekek,
      Teljes("     |60 munkaóra telj.   foglalkozásúak  |", R[kR3]),
      kS,
      "     |Havi átlagban 60 munkaóránál rövi-  |" + kUresErtekek,
      Teljes("     |debb munkaidőben foglalkoztatottak  |", R[kR4]),
      kS,
      "     |Egyéb foglalkoztatottak             |" + SzamFormaz(8, 1, R[kR6].a) +
          " |                 |              |                 |",
      kS,
      "     |Állományba nem tartozó munkavállaló |         |" + SzamFormaz(16, 0, R[kR5].b) + " | " +
          SzamFormaz(12, 0, R[kR5].c) + " | " + SzamFormaz(16, 0, R[kR5].d) + "|",
      kS,
      "     |Szervezet tevékenységében résztvevők|" + kUresErtekek,
      Teljes("     |száma összesen                      |", R[kR7]),
      "     |                                    +---------+-----------------+--------------+-----------------|",
      Teljes("     |      - ebből nem magyar állampolg. |", R[kR8]),
      kZaro,
      Teljes("     |Technikai összesen                  |", r.technikai),
      kZaro,
  });
  NyomtatFile.WriteLn();
}

void OraTabla(const EvesStatEredmeny& r) {
  NyomtatFile.WriteLn(NyomtKod6 + "      " + NyomtKod7 + "Teljesített munkaórák száma");
  NyomtatFile.WriteLn(NyomtKod6);
  Blokk({
      kFelso,
      "     |                                                                |   |     Összes    |            |",
      "     |                        Megnevezés                              |Sor|  teljesített  |Ebből túlóra|",
      "     |                                                                |   |    munkaóra   |            |",
      kFelso,
      "     | Főállásban alkalmazásban állók és 60 munkaóránál rövidebb mun- |   |               |            |",
      "     | kaidőben foglalkoztatottak összesen                            | 01| " + Fix(13, r.oraOsszes) + " |" +
          Fix(11, r.oraTulora) + " |",
      kFelso,
  });
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn();
}

void RaforditasTabla() {
  NyomtatFile.WriteLn(NyomtKod6 + "      " + NyomtKod7 + "Ráfordítások" + NyomtKod6);
  NyomtatFile.WriteLn();
  const std::string vonal =
      "     +---------------------------------------------------------------------+-----+---------------------+";
  std::vector<std::string> sorok{
      vonal, "     |           Megnevezés                                                | sor |       Összegek      |",
      vonal};
  for (const char* s : {"     | Bérköltség                                                          |  08 |        ",
                        "     | Szemlélyi jellegű egyéb kifizetések                                 |  09 |        ",
                        "     | Bérjárulékok                                                        |  10 |        "}) {
    sorok.push_back(s + Fix(12, 0) + " |");
    sorok.push_back(vonal);
  }
  Blokk(sorok);
}

}  // namespace

void EvesStat(const EvesStatOpciok& o, const std::function<void(int)>& csik) {
  const TorzsAdatok torzs = TorzsStatAdatokFajlban();
  const EvesStatEredmeny r = EvesStatSzamitas(
      o, torzs,
      [&o](int m) {
        // With a postcode every line is looked at: a line of a missing relationship is reported.
        return o.irsz.empty() ? HaviKivonatOlvasas(m, LetszamJelentesTetele)
                              : HaviKivonatOlvasas(m, [](const std::string&) { return true; });
      },
      StatHonapNapjai,
      [](int32_t ssz, int32_t jvssz) { ui::ShowMessage(HianyzoJogviszonyUzenet(ssz, jvssz)); }, csik);
  NyomtatasKezdes();
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod8 + "         Éves létszám, kereset jelentés" + NyomtKod9);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn("      Jelentés " + AdatEv + " évről                           Dátum: " + MunkaDatum);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(NyomtKod6 + "      " + NyomtKod7 + "Létszám, kereset és egyéb munkajövedelem");
  NyomtatFile.WriteLn(NyomtKod6);
  LetszamTabla(r);
  OraTabla(r);
  RaforditasTabla();
  NyomtatFile.WriteLn();
  NyomtatFile.Lapdobas(NyomtKod7);
  NyomtatasVege();
}
