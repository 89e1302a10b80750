#include "payout/transfers/CsoportosAtutalas.h"

#include <algorithm>
#include <string_view>

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/employees/DolgozoAdatok.h"

namespace {

constexpr int kSzamlaHossz = 24;
constexpr int kOsszegHossz = 10;
constexpr int kNevHossz = 35;

// Exactly `n` characters: cut, or padded with blanks.
std::string AtutalasMezo(const std::string& s, int n) { return BalraIgazit(s.substr(0, static_cast<size_t>(n)), n); }

std::string Nullas(int64_t v, int n) { return NullaFeltolt(std::to_string(v), n); }

// yyyymmdd of a date text yyyy.mm.dd.
std::string Datum8(const std::string& d) { return d.substr(0, 4) + d.substr(5, 2) + d.substr(8, 2); }

bool Jegyek(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The account as the bank takes it: the hyphens and blanks of the typed form left out.
std::string CsakSzamjegy(const std::string& szamla) {
  std::string r;
  for (char c : szamla)
    if (c != '-' && c != ' ') r += c;
  return r;
}

std::string SzamlaHiba(const std::string& szamla) {
  const std::string s = CsakSzamjegy(szamla);
  if (s.empty()) return "hiányzik a bankszámlaszám";
  if (s.size() > kSzamlaHossz) return "a bankszámlaszám hosszabb 24 számjegynél (" + Levag(szamla) + ")";
  if (!Jegyek(s)) return "a bankszámlaszámban nem csak számjegyek vannak (" + Levag(szamla) + ")";
  // An account stored before the typed ones were checked: the bank would send the money back.
  if ((s.size() == 16 || s.size() == 24) && !SzamlaszamEllenorzoJo(s))
    return "a bankszámlaszám ellenőrző számjegye hibás (" + Levag(szamla) + ")";
  return {};
}

// Code page 852 holds every Latin-2 letter (ä, č, ř, Ľ as well as the Hungarian ones); only a
// character it lacks, or a control byte, would reach the bank wrong.
bool KodlaponVan(unsigned char c) { return c >= 0x20 && c != 0x7F && Kodlap852ben(c); }

std::string NevHiba(const std::string& nev) {
  if (Levag(nev).empty()) return "hiányzik a kedvezményezett neve";
  for (char c : nev)
    if (!KodlaponVan(static_cast<unsigned char>(c)))
      return "a névben olyan karakter van, amely a bank kódlapján nem írható (" + nev + ")";
  return {};
}

std::string DatumHibaSzoveg(const std::string& d, const std::string& mi) {
  if (DatumUres(d) || !DatumHelyes(d)) return "Hibás " + mi + ": \"" + d + "\" (éééé.hh.nn)";
  return {};
}

std::string Fajl(const std::string& mappa, const std::string& nev) { return mappa + "/" + nev; }

std::string Szam2(int nn) { return NullaFeltolt(std::to_string(nn), 2); }

}  // namespace

std::string TelephelyKod(const std::string& azonosito) {
  const std::string a = Levag(azonosito);
  return a.size() == 3 ? "T" + a : std::string(4, ' ');
}

std::string FejlecRekord(const CsoportosFejlec& f) {
  return "01ATUTAL0A" + AtutalasMezo(f.adoszam, 8) + AtutalasMezo(f.telephely, 4) + Datum8(f.keszites) + "0001" +
         AtutalasMezo(CsakSzamjegy(f.kuldoSzamla), kSzamlaHossz) + Datum8(f.kuldes) + "MUN" + AtutalasMezo(WinbolDOS852(f.cegnev), 32) +
         std::string(3, ' ') + AtutalasMezo("Munkaber atutalas", 70);
}

std::string TetelRekord(int sorszam, const std::string& jovairas, const AtutalasiTetel& t) {
  const std::string nev = AtutalasMezo(WinbolDOS852(t.nev), kNevHossz);
  // The remark is in the names' code page: a bank reads the whole file in one.
  return "02" + Nullas(sorszam, 6) + Datum8(jovairas) + t.osszeg + AtutalasMezo(t.szamla, kSzamlaHossz) +
         AtutalasMezo(std::to_string(sorszam), 24) + nev + std::string(kNevHossz, ' ') + nev +
         AtutalasMezo(WinbolDOS852("munkabér "), 70);
}

std::string ZaroRekord(int darab, int64_t osszeg) { return "03" + Nullas(darab, 6) + Nullas(osszeg, 16); }

bool AtutalasiSor(const std::string& sor) {
  // Only a line that starts with "[" is a section marker: a name such as "Nagy Bela [ifj]" is a payment.
  return !sor.starts_with('[') && sor.find('\t') != std::string::npos;
}

std::string TetelBontas(const std::string& sor, AtutalasiTetel& t) {
  const size_t tab1 = sor.find('\t');
  const size_t tab2 = sor.find('\t', tab1 + 1);
  t.nev = sor.substr(0, tab1);
  const std::string szamla = sor.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
  std::string osszeg = tab2 == std::string::npos ? std::string() : Levag(sor.substr(tab2 + 1));

  if (std::string h = NevHiba(t.nev); !h.empty()) return h;
  if (std::string h = SzamlaHiba(szamla); !h.empty()) return h;
  t.szamla = CsakSzamjegy(szamla);
  // The list writes whole forints as plain digits; anything else (a sign, decimals, letters)
  // is no amount a transfer can carry.
  if (!Jegyek(osszeg)) return "hibás összeg (" + osszeg + ")";
  while (osszeg.size() > kOsszegHossz) {
    if (osszeg[0] != '0') return "az összeg nem fér el 10 számjegyen (" + osszeg + ")";
    osszeg.erase(0, 1);
  }
  t.osszeg = NullaFeltolt(osszeg, kOsszegHossz);
  t.ertek = std::stoll(osszeg);
  return {};
}

int KovetkezoFeladasSzam(const std::string& mappa) {
  // A header without its items (or items without their header) is what an interrupted export
  // of an older version left: no number of a whole export, so it is taken again. A file that
  // cannot be looked at is no free number: the new export would be written over it.
  for (int nn = 1; nn <= 99; ++nn)
    if (!FajlLetezik(Fajl(mappa, "c" + Szam2(nn) + ".dat")) || !FajlLetezik(Fajl(mappa, "t" + Szam2(nn) + ".dat")))
      return nn;
  return 0;
}

namespace {

// Which of c01..c99 and t01..t99 are there, each looked at once.
struct Feladasok {
  bool c[100] = {};
  bool t[100] = {};
};

Feladasok FeladasokSzemleje(const std::string& mappa) {
  Feladasok f;
  for (int nn = 1; nn <= 99; ++nn) {
    f.c[nn] = FajlLetezik(Fajl(mappa, "c" + Szam2(nn) + ".dat"));
    f.t[nn] = FajlLetezik(Fajl(mappa, "t" + Szam2(nn) + ".dat"));
  }
  return f;
}

std::vector<std::string> Felbemaradtak(const Feladasok& f, int kiveve) {
  std::vector<std::string> v;
  for (int nn = 1; nn <= 99; ++nn) {
    if (nn == kiveve || f.c[nn] == f.t[nn]) continue;
    const std::string c = "c" + Szam2(nn) + ".dat", t = "t" + Szam2(nn) + ".dat";
    v.push_back(f.c[nn] ? c + " (a " + t + " hiányzik)" : t + " (a " + c + " hiányzik)");
  }
  return v;
}

// What makes two item records the same payment: the amount, the account, the names and the
// remark; the serial, the value date and the reference (the serial again) may differ between two
// runs of one month and the bank still pays both.
std::string Fizetes(const std::string& rekord) {
  return rekord.size() < 74 ? rekord : rekord.substr(16, 34) + rekord.substr(74);
}

std::vector<std::string> Fizetesek(const std::vector<std::string>& rekordok) {
  std::vector<std::string> v;
  for (const std::string& r : rekordok) v.push_back(Fizetes(r));
  std::sort(v.begin(), v.end());
  return v;
}

// The lowest whole batch of the folder whose items are the same payments as `tetelek`; 0 when none.
int AzonosFeladas(const std::string& mappa, const Feladasok& f, const std::vector<std::string>& tetelek) {
  if (tetelek.empty()) return 0;
  const std::vector<std::string> uj = Fizetesek(tetelek);
  for (int nn = 1; nn <= 99; ++nn) {
    if (!f.c[nn] || !f.t[nn]) continue;
    std::vector<std::string> regi;
    for (const std::string& s : SzovegSorai(ReadFilePatiently(Fajl(mappa, "t" + Szam2(nn) + ".dat"), false)))
      if (!s.empty()) regi.push_back(s);
    if (regi.size() == uj.size() && Fizetesek(regi) == uj) return nn;
  }
  return 0;
}

}  // namespace

std::vector<std::string> FelbemaradtFeladasok(const std::string& mappa) {
  return Felbemaradtak(FeladasokSzemleje(mappa), 0);
}

CsoportosEredmeny CsoportosAtutalasIras(const std::string& mappa, const CsoportosFejlec& f,
                                        const std::string& jovairas, const std::vector<std::string>& sorok,
                                        const CsoportosBeallitas& b) {
  CsoportosEredmeny e;
  std::vector<std::string> hibak;
  if (std::string h = SzamlaHiba(f.kuldoSzamla); !h.empty()) hibak.push_back("Küldő számla: " + h);
  if (std::string h = NevHiba(f.cegnev); !h.empty()) hibak.push_back("Cégnév: " + h);
  for (const auto& [d, mi] : {std::pair{f.kuldes, "küldési dátum"}, std::pair{jovairas, "jóváírási dátum"}})
    if (std::string h = DatumHibaSzoveg(d, mi); !h.empty()) hibak.push_back(h);

  std::vector<std::string> tetelek;
  int sorszam = 1;
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (!AtutalasiSor(sorok[i])) continue;
    AtutalasiTetel t;
    if (std::string h = TetelBontas(sorok[i], t); !h.empty()) {
      hibak.push_back(t.nev.empty() ? h : t.nev + ": " + h);
      continue;
    }
    tetelek.push_back(TetelRekord(sorszam++, jovairas, t));
    e.osszeg += t.ertek;
  }
  if (!hibak.empty()) {
    e.uzenet = "A banki feladás nem készült el, mert hibás adatot találtam:";
    for (const std::string& h : hibak) e.uzenet += "\r" + h;
    return e;
  }

  // A batch a killed run left halfway in the folder goes in whole or not at all before it is numbered.
  FuggoKeszletBefejezese(mappa);
  const Feladasok megvan = FeladasokSzemleje(mappa);
  e.szam = 0;
  for (int nn = 1; nn <= 99 && e.szam == 0; ++nn)
    if (!megvan.c[nn] || !megvan.t[nn]) e.szam = nn;
  if (e.szam == 0) {
    e.uzenet = "A kimeneti könyvtárban már megvan a c01.dat ... c99.dat mind a 99 feladás! Helyezze át a régieket, "
               "vagy válasszon másik könyvtárt!";
    return e;
  }
  e.darab = static_cast<int>(tetelek.size());
  if (b.ismetles) {
    if (const int nn = AzonosFeladas(mappa, megvan, tetelek); nn != 0 && !b.ismetles("c" + Szam2(nn) + ".dat", e.osszeg)) {
      e.lemondva = true;
      return e;
    }
  }
  // Told once the batch is in, but looked for now: the number this batch takes is no half one.
  if (const auto felbe = Felbemaradtak(megvan, e.szam); !felbe.empty()) {
    e.figyelmeztetes = "A kimeneti könyvtárban egy korábbi, félbeszakadt feladás hiányos fájljai vannak, ezeket ne "
                       "küldje el a bankba:";
    for (const std::string& h : felbe) e.figyelmeztetes += "\r" + h;
  }
  const std::string fejlec = FejlecRekord(f);
  const std::string zaro = ZaroRekord(e.darab, e.osszeg);
  auto teljes = [&](TextFile& t) {
    t.WriteLn(fejlec);
    for (const std::string& s : tetelek) t.WriteLn(s);
    t.WriteLn(zaro);
    t.Write("\x1A");
  };
  // The three appear together or not at all: an office sends every pair of the folder, and a
  // header without its items, or a retry under the next number, would send a batch wrong or twice.
  TextFileSet keszlet;
  keszlet.RecordIn(mappa);
  keszlet.Add(Fajl(mappa, "c" + Szam2(e.szam) + ".dat"), [&](TextFile& t) { t.WriteLn(fejlec); });
  keszlet.Add(Fajl(mappa, "t" + Szam2(e.szam) + ".dat"), [&](TextFile& t) {
    for (const std::string& s : tetelek) t.WriteLn(s);
  });
  keszlet.Add(Fajl(mappa, "b_export.txt"), teljes);
  if (b.raiffeisen) keszlet.Add(Fajl(mappa, "Raiffeisen_feladas.121"), teljes);
  if (b.kiegeszites) b.kiegeszites(keszlet, e.szam);
  keszlet.Commit();
  e.ok = true;
  return e;
}

std::vector<std::string> SzakaszSzures(const std::vector<std::string>& sorok, bool jarulek, bool tartkot,
                                       bool lakossagi) {
  // A line belongs to the section whose marker came last: a list without the first sections
  // (the summary run for the employees' transfers alone) still gives its transfers.
  std::vector<std::string> r;
  bool kell = jarulek;
  for (const std::string& s : sorok) {
    if (s.starts_with("[JARULEKOK]")) kell = jarulek;
    else if (s.starts_with("[TARTKOT]")) kell = tartkot;
    else if (s.starts_with("[LAKOSSAGI]")) kell = lakossagi;
    else if (s.starts_with("[VEGE]")) kell = false;
    if (kell) r.push_back(s);
  }
  return r;
}
