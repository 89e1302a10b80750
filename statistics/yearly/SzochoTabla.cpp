// The yearly social contribution tax and allowance table.
#include "statistics/yearly/SzochoTabla.h"

#include <map>
#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/Rekordok.h"
#include "payroll/results/NettoKifizetes.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/EvesNevsor.h"
#include "statistics/common/MezoOlvaso.h"
#include "statistics/yearly/EvesOszlopok.h"
#include "ui/Messages.h"
#include "masterdata/AdatFajlok.h"

namespace {

constexpr int kNyugdijasTag = 6, kKiegEV = 52;
// Places in the result record and in the wage-item line.
constexpr size_t kTBalapHely = 104, kSzocadoHely = 112, kRehabAlapHely = 600, kEgyebKedvHely = 624;
constexpr size_t kKodHely = 17, kSzErtHely = 144;
constexpr int kKodHossz = 8;

bool StartKod(const std::string& kod) { return kod.rfind("4301", 0) == 0 || kod.rfind("4302", 0) == 0; }

}  // namespace

bool SzochoNyomtatando(const SzochoSor& s) {
  // The rehabilitation allowance counts too: a relationship with only that allowance would
  // otherwise vanish from the paper while its allowance is missing from the totals.
  for (int c : {kSzAlap, kSzAdo, kSzBerkomp, kSzStart, kSzRehab, kSzEgyeb})
    if (s.g[c][kSzEv] != 0) return true;
  return false;
}

SzochoEredmeny SzochoGyujtes(const std::string& irsz) {
  const std::string elotag = Levag(irsz);
  const EvesNevsor nevsor(elotag);
  const std::vector<JogviszonyFajta>& jogviszonyok = nevsor.jogviszonyok;

  SzochoEredmeny e;
  e.sorok.reserve(jogviszonyok.size());
  std::unordered_map<Kulcs2, size_t, RecordKeyHash> cel;   // the first non-sole-trader row of a relationship
  cel.reserve(jogviszonyok.size());
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    const JogviszonyFajta& j = jogviszonyok[i];
    if (j.jelleg == kNyugdijasTag || j.jelleg == kKiegEV) continue;
    if (!nevsor.Helyen(i)) continue;
    const std::string* nev = nevsor.nevek.Nev(j.ssz);
    if (!nev) {
      e.hianyzoDolgozo.emplace_back(j.ssz, j.jvssz);
      continue;
    }
    SzochoSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    s.jelleg = j.jelleg;
    s.nev = BalraIgazitVag(*nev, 20);
    if (!EgyeniVallalkozo(j.jelleg)) cel.try_emplace(Kulcs2{j.ssz, j.jvssz}, e.sorok.size());
    e.sorok.push_back(std::move(s));
  }

  const auto sora = [&](int32_t ssz, int32_t jvssz) -> SzochoSor* {
    const auto i = cel.find(Kulcs2{ssz, jvssz});
    return i == cel.end() ? nullptr : &e.sorok[i->second];
  };
  for (int ho = 1; ho <= 12; ++ho) {
    // Only the fields the table adds, read in place: decoding every result of twelve months would
    // cost many times the reading of the files.
    const std::string mm = HoSzoveg(ho);
    const int m = ho - 1;
    ForEachRecord(EvFajl("BERJ" + mm + ".DTA"), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (SzochoSor* s = sora(rec::GetI32(p), rec::GetI32(p + 4))) {
        s->g[kSzAlap][m] += rec::GetReal(p + kTBalapHely);
        s->g[kSzAdo][m] += rec::GetReal(p + kSzocadoHely);
        s->g[kSzRehab][m] += RehabKedvezmenyAlapbol(rec::GetReal(p + kRehabAlapHely));
        s->g[kSzEgyeb][m] += rec::GetReal(p + kEgyebKedvHely);
      }
    });
    ForEachRecord(FrissHelyiMasolat(EvFajl("BERD" + mm + ".DTA")), JRtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      if (!StartKod(rec::GetText(p + kKodHely, kKodHossz))) return;
      if (SzochoSor* s = sora(rec::GetI32(p), rec::GetI32(p + 4))) s->g[kSzStart][m] += rec::GetReal(p + kSzErtHely);
    });
  }
  for (SzochoSor& s : e.sorok)
    for (auto& g : s.g) g[kSzEv] = HonapokOsszege(g);
  return e;
}

SzochoBontasSorok SzochoKedvezmenyBontas(const SzochoEredmeny& e) {
  SzochoBontasSorok b{};
  for (const SzochoSor& s : e.sorok) {
    if (!SzochoNyomtatando(s)) continue;
    for (int m = 0; m < 12; ++m) {
      const bool van[] = {s.g[kSzBerkomp][m] != 0, s.g[kSzStart][m] != 0 || s.g[kSzRehab][m] != 0,
                          s.g[kSzJarTam][m] != 0, s.g[kSzEgyeb][m] != 0};
      const SzochoBontas sorok[] = {kBontasBerkomp, kBontasStartRehab, kBontasJarTam, kBontasEgyeb};
      int db = 0;
      SzochoBontas hova = kBontasNincs;
      for (int k = 0; k < 4; ++k)
        if (van[k]) {
          ++db;
          hova = sorok[k];
        }
      if (db > 1) hova = kBontasTobb;
      b[hova][m] += s.g[kSzAdo][m];
      b[hova][kSzEv] += s.g[kSzAdo][m];
    }
  }
  return b;
}

void SzochoNyomtatas(const SzochoEredmeny& e, double lapsor) {
  SzochoSorok S{};
  // The breakdown follows the foot of the last page; the page closed last is known only as the
  // last relationship on paper goes in.
  const bool bontas = FejlesztoGep();
  bool utolsoLap = false, bontasKesz = false;
  const SzochoSor* utolsoNyomtatott = nullptr;
  for (const SzochoSor& s : e.sorok)
    if (SzochoNyomtatando(s)) utolsoNyomtatott = &s;
  TablaLeiras l(EvesOszlopok(), lapsor, 15);
  l.fekvo = true;
  l.fejlec = [](TablaJelentes&, int) {
    FejlecIras();
    NyomtatFile.WriteLn(NyomtKod7 + Kozepre("Éves szociális hozzájárulás tábla (alap, járulék és kedvezmény)", 130));
    NyomtatFile.WriteLn(NyomtKod6);
    NyomtatFile.WriteLn(EvesFejSor());
    NyomtatFile.WriteLn(EvesVonal());
  };
  l.lablec = [&](TablaJelentes& t) {
    const auto sor = [&t](const std::string& cimke, const std::array<double, 13>& s) {
      for (const std::string& l : OsszegSorSzovegek(t.Oszlopai(), EvesCimkesSor(cimke, s))) NyomtatFile.WriteLn(l);
    };
    std::array<double, 13> startRehab{}, fizetendo{};
    for (int m = 0; m < 13; ++m) {
      startRehab[m] = S[kSzStart][m] + S[kSzRehab][m];
      fizetendo[m] = S[kSzAdo][m] - S[kSzBerkomp][m] - S[kSzStart][m] - S[kSzJarTam][m] - S[kSzRehab][m] -
                     S[kSzEgyeb][m];
    }
    NyomtatFile.WriteLn(EvesVonal());
    sor("Szocho alap összesen", S[kSzAlap]);
    sor("Szoc. hozzájár. adó összesen", S[kSzAdo]);
    sor("Bérkompenzáció kedv.összesen", S[kSzBerkomp]);
    sor("START/REHAB kedvezmény össz.", startRehab);
    sor("Járulék tám. kedv. össz.", S[kSzJarTam]);
    sor("Egyéb kedvezmény összesen", S[kSzEgyeb]);
    sor("Ténylegesen fizetendő", fizetendo);
    if (!bontas || !utolsoLap || bontasKesz) return;
    bontasKesz = true;
    const SzochoBontasSorok b = SzochoKedvezmenyBontas(e);
    NyomtatFile.WriteLn("");
    NyomtatFile.WriteLn("Szoc. hozzájár. adó bontása a csökkentő kedvezmények szerint (fejlesztői kimutatás)");
    sor("Adó kedvezmény nélkül", b[kBontasNincs]);
    sor("Adó bérkompenzációval", b[kBontasBerkomp]);
    sor("Adó START/REHAB kedvezménnyel", b[kBontasStartRehab]);
    sor("Adó járuléktám. kedvezménnyel", b[kBontasJarTam]);
    sor("Adó egyéb kedvezménnyel", b[kBontasEgyeb]);
    sor("Adó több kedvezménnyel", b[kBontasTobb]);
  };
  TablaJelentes t(l);
  const auto add = [&S](int c, const std::array<double, 13>& g) {
    for (int m = 0; m < 13; ++m) S[c][m] += g[m];
  };
  for (const SzochoSor& s : e.sorok) {
    t.Nyit();
    if (!SzochoNyomtatando(s)) continue;
    t.Szoveg(SorSzoveg(t.Oszlopai(), EvesElsoSor(s.ssz, s.jvssz, s.nev, s.g[kSzAlap])));
    add(kSzAlap, s.g[kSzAlap]);
    t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("          - Szoc.h.adó", s.g[kSzAdo])));
    add(kSzAdo, s.g[kSzAdo]);
    if (HonapokOsszege(s.g[kSzBerkomp]) != 0) {
      t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("          - Bérkompenzáció", s.g[kSzBerkomp])));
      add(kSzBerkomp, s.g[kSzBerkomp]);
    }
    if (HonapokOsszege(s.g[kSzStart]) != 0 || HonapokOsszege(s.g[kSzRehab]) != 0) {
      std::array<double, 13> sr{};
      for (int m = 0; m < 13; ++m) sr[m] = s.g[kSzStart][m] + s.g[kSzRehab][m];
      t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("          - START/REHAB", sr)));
      add(kSzStart, s.g[kSzStart]);
      add(kSzRehab, s.g[kSzRehab]);
    }
    if (HonapokOsszege(s.g[kSzJarTam]) != 0) {
      t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("          - Járuléktám. kedv.", s.g[kSzJarTam])));
      add(kSzJarTam, s.g[kSzJarTam]);
    }
    if (HonapokOsszege(s.g[kSzEgyeb]) != 0) {
      t.Szoveg(SorSzoveg(t.Oszlopai(), EvesCimkesSor("          - Egyéb kedv.", s.g[kSzEgyeb])));
      add(kSzEgyeb, s.g[kSzEgyeb]);
    }
    utolsoLap = &s == utolsoNyomtatott;
    t.ToresHaTele();
  }
  utolsoLap = true;
  if (!e.sorok.empty()) t.Vege();
}

void SzochoTabla(const std::string& irsz) {
  const SzochoEredmeny e = SzochoGyujtes(irsz);
  for (const auto& [ssz, jvssz] : e.hianyzoDolgozo)
    ui::ShowMessage("Nem találom a jogviszonyhoz tartozó dolgozót (" + std::to_string(ssz) + "/" +
                    std::to_string(jvssz) + "! Kérjen segítséget a forgalmazótól!");
  elforgatas = true;
  NyomtatasKezdes();
  SzochoNyomtatas(e, NYCONFrek.Maxsor ? NYCONFrek.Maxsor : 56);
  NyomtatasVege();
  NyomtatasMutatas();
}
