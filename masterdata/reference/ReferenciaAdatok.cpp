#include "masterdata/reference/ReferenciaAdatok.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "core/files/FajlLetezes.h"
#include "core/files/RecordFile.h"
#include "core/files/Rekordok.h"
#include "core/files/TextFile.h"
#include "masterdata/Rekordok.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

namespace os = platform::os;

namespace {

std::string Nyes(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string Kitolt(const std::string& s, size_t szel) { return s.size() < szel ? s + std::string(szel - s.size(), ' ') : s; }

// One significant line of a source text, split at "|" into trimmed fields.
struct ForrasSor {
  int sorszam = 0;
  std::vector<std::string> mezok;
};

struct Forras {
  std::string nev;  // for messages: the source file as the reviewer knows it
  std::vector<ForrasSor> sorok;

  [[noreturn]] void Hiba(int sorszam, const std::string& mi) const {
    throw ReferenciaForrasHiba(nev + ":" + std::to_string(sorszam) + ": " + mi);
  }
};

std::string FajlTartalom(const std::string& utvonal) { return ReferenciaFajlTartalma(utvonal); }

// Source texts are UTF-8; empty lines and lines starting with "#" are the reviewers' notes.
Forras ForrasOlvasas(const std::string& utvonal, size_t minMezo) {
  Forras f;
  f.nev = utvonal;
  std::istringstream be(FajlTartalom(utvonal));
  std::string sor;
  int n = 0;
  while (std::getline(be, sor)) {
    ++n;
    const std::string t = Nyes(sor);
    if (t.empty() || t[0] == '#') continue;
    ForrasSor fs;
    fs.sorszam = n;
    std::string mezo;
    std::istringstream ms(t);
    while (std::getline(ms, mezo, '|')) fs.mezok.push_back(Nyes(mezo));
    if (!t.empty() && t.back() == '|') fs.mezok.push_back("");
    if (fs.mezok.size() < minMezo) f.Hiba(n, "kevés mező (" + std::to_string(minMezo) + " kell)");
    for (auto& m : fs.mezok) m = platform::Utf8ToCp1250(m);
    f.sorok.push_back(std::move(fs));
  }
  return f;
}

double RefSzam(const Forras& f, int sorszam, const std::string& s) {
  std::string t = s;
  std::replace(t.begin(), t.end(), ',', '.');
  char* veg = nullptr;
  const double v = std::strtod(t.c_str(), &veg);
  if (t.empty() || veg == nullptr || *veg != '\0') f.Hiba(sorszam, "nem szám: \"" + s + "\"");
  return v;
}

int EgeszSzamErtek(const Forras& f, int sorszam, const std::string& s, int tol, int ig) {
  const double v = RefSzam(f, sorszam, s);
  if (v != static_cast<int>(v) || v < tol || v > ig)
    f.Hiba(sorszam, "\"" + s + "\" nem egész " + std::to_string(tol) + ".." + std::to_string(ig) + " között");
  return static_cast<int>(v);
}

bool Jelzo(const Forras& f, int sorszam, const std::string& s) { return EgeszSzamErtek(f, sorszam, s, 0, 1) == 1; }

std::string Kod(const Forras& f, int sorszam, const std::string& s) {
  std::string k = s;
  for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (k.empty() || k.size() > 8 || k.find(' ') != std::string::npos) f.Hiba(sorszam, "hibás kód: \"" + s + "\"");
  return Kitolt(k, 8);
}

// The settings of a wage item as words: N/C the effect (növel/csökkent), D/F whom it concerns
// (dolgozó/foglalkoztató), "alap" a wage that enters every contribution base and the tax base
// in full, and name=value for any other field.
void Beallitasok(const Forras& f, int sorszam, const std::string& szoveg, JRtype& r) {
  std::istringstream be(szoveg);
  std::string szo;
  while (be >> szo) {
    if (szo == "N") { r.noveli = true; continue; }
    if (szo == "C") { r.noveli = false; continue; }
    if (szo == "D") { r.foglalk = false; continue; }
    if (szo == "F") { r.foglalk = true; continue; }
    if (szo == "alap") {
      r.TBalap = r.NYJalap = r.EGBalap = r.SZJAalp = 100;
      continue;
    }
    const auto eq = szo.find('=');
    if (eq == std::string::npos) f.Hiba(sorszam, "ismeretlen beállítás: \"" + szo + "\"");
    const std::string nev = szo.substr(0, eq), ert = szo.substr(eq + 1);
    if (nev == "mibol") r.mibol = EgeszSzamErtek(f, sorszam, ert, 0, 11);
    else if (nev == "szamol") r.szamol = EgeszSzamErtek(f, sorszam, ert, 0, 18);
    else if (nev == "ajogc") r.ajogc = Kod(f, sorszam, ert);
    else if (nev == "ajszaz") r.ajszaz = RefSzam(f, sorszam, ert);
    else if (nev == "erteke") r.erteke = RefSzam(f, sorszam, ert);
    else if (nev == "egyseg") {
      if (ert != "Ft" && ert != "%") f.Hiba(sorszam, "az egység Ft vagy %");
      r.egyseg = ert == "%" ? 1 : 0;
    } else if (nev == "jovtip") r.jovtip = EgeszSzamErtek(f, sorszam, ert, 0, 1);
    else if (nev == "szkeres") r.szkeres = Jelzo(f, sorszam, ert);
    else if (nev == "hmin") r.hmin = RefSzam(f, sorszam, ert);
    else if (nev == "hmax") r.hmax = RefSzam(f, sorszam, ert);
    else if (nev == "emax") r.emax = RefSzam(f, sorszam, ert);
    else if (nev == "betsbol") r.betsbol = Jelzo(f, sorszam, ert);
    else if (nev == "tappbol") r.tappbol = Jelzo(f, sorszam, ert);
    else if (nev == "TBalap") r.TBalap = RefSzam(f, sorszam, ert);
    else if (nev == "Koralap") r.Koralap = RefSzam(f, sorszam, ert);
    else if (nev == "NYJalap") r.NYJalap = RefSzam(f, sorszam, ert);
    else if (nev == "EGBalap") r.EGBalap = RefSzam(f, sorszam, ert);
    else if (nev == "SZJAalp") r.SZJAalp = RefSzam(f, sorszam, ert);
    else if (nev == "ktsgtip") r.ktsgtip = EgeszSzamErtek(f, sorszam, ert, 0, 3);
    else if (nev == "ktsg_sz") r.ktsg_sz = RefSzam(f, sorszam, ert);
    else if (nev == "ktsgb") r.ktsg_alapokbol_is = static_cast<uint8_t>(EgeszSzamErtek(f, sorszam, ert, 0, 1));
    else f.Hiba(sorszam, "ismeretlen mező: \"" + nev + "\"");
  }
}

// A catalogue item as shipped: the defaults of a new wage item, a base item ("alapjc") so that the
// database refresh carries its statutory value into the relationships' items.
JRtype UresTetel() {
  JRtype r;
  r.szorzo = 1.0;
  r.idkezd = UresDatum;
  r.idvege = UresDatum;
  r.devtip = "HUF";
  r.alapjc = true;
  return r;
}

void JRfajlIras(const std::string& utvonal, const std::vector<JRtype>& tetelek) {
  RecordFile f(JRtype::kSize);
  f.Assign(utvonal);
  f.Rewrite();
  for (JRtype r : tetelek) f.Write(r);
  f.Close();
}

std::vector<JRtype> KatalogusOlvasas(const std::string& utvonal) {
  const Forras f = ForrasOlvasas(utvonal, 3);
  std::vector<JRtype> v;
  for (const auto& s : f.sorok) {
    JRtype r = UresTetel();
    r.kod = Kod(f, s.sorszam, s.mezok[0]);
    if (s.mezok[1].empty() || s.mezok[1].size() > 50) f.Hiba(s.sorszam, "a név 1..50 karakter");
    r.nev = Kitolt(s.mezok[1], 50);
    Beallitasok(f, s.sorszam, s.mezok[2], r);
    for (const auto& m : v)
      if (m.kod == r.kod) f.Hiba(s.sorszam, "kétszer szereplő kód: " + Nyes(r.kod));
    v.push_back(r);
  }
  if (v.empty()) throw ReferenciaForrasHiba(utvonal + ": üres katalógus");
  return v;
}

// A wage table lists catalogue codes; a row may change settings for its kind of relationship.
std::vector<JRtype> BertablaOlvasas(const std::string& utvonal, const std::vector<JRtype>& katalogus) {
  const Forras f = ForrasOlvasas(utvonal, 1);
  std::vector<JRtype> v;
  for (const auto& s : f.sorok) {
    const std::string kod = Kod(f, s.sorszam, s.mezok[0]);
    auto it = std::find_if(katalogus.begin(), katalogus.end(), [&](const JRtype& r) { return r.kod == kod; });
    if (it == katalogus.end()) f.Hiba(s.sorszam, "a katalógusban nem szereplő kód: " + Nyes(kod));
    JRtype r = *it;
    if (s.mezok.size() > 1) Beallitasok(f, s.sorszam, s.mezok[1], r);
    v.push_back(r);
  }
  return v;
}

void FeorIras(const std::string& forras, const std::string& cel) {
  const Forras f = ForrasOlvasas(forras, 4);
  RecordFile ki(FEORtype::kSize);
  ki.Assign(cel);
  ki.Rewrite();
  for (const auto& s : f.sorok) {
    FEORtype r;
    r.regikod = Kod(f, s.sorszam, s.mezok[0]);
    r.reginev = Kitolt(s.mezok[1].substr(0, 60), 60);
    r.ujkod = Kod(f, s.sorszam, s.mezok[2]);
    r.ujnev = Kitolt(s.mezok[3].substr(0, 60), 60);
    ki.Write(r);
  }
  ki.Close();
}

void AdatlapIras(const std::string& forras, const std::string& cel) {
  const Forras f = ForrasOlvasas(forras, 3);
  RecordFile ki(TABLADEFtype::kSize);
  ki.Assign(cel);
  ki.Rewrite();
  for (const auto& s : f.sorok) {
    TABLADEFtype r;
    r.XLSlap.fill(1);
    r.kod = Kod(f, s.sorszam, s.mezok[0]);
    if (s.mezok[1].empty() || s.mezok[1].size() > 60) f.Hiba(s.sorszam, "a megnevezés 1..60 karakter");
    r.nev = s.mezok[1];
    for (char c : s.mezok[2]) {
      if (c < 'A' || c > 'F') f.Hiba(s.sorszam, "oszlopok A..F betűvel");
      r.enged[static_cast<size_t>(c - 'A')] = true;
    }
    ki.Write(r);
  }
  ki.Close();
}

// Help texts are shown line by line from the program folder; they ship in Windows-1250 with
// CR LF line ends like every text file the program reads.
void SugoIras(const std::string& forras, const std::string& cel) {
  std::istringstream be(FajlTartalom(forras));
  std::string sor, ki;
  while (std::getline(be, sor)) {
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    ki += platform::Utf8ToCp1250(sor) + "\r\n";
  }
  std::ofstream o(os::ToSystemPath(cel), std::ios::binary | std::ios::trunc);
  o << ki;
  if (!o) throw ReferenciaForrasHiba(cel + ": nem írható");
}

std::string KisBetus(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool Kezdete(const std::string& s, const char* eleje) { return s.rfind(eleje, 0) == 0; }

template <class R>
bool SzovegekRendben(const uint8_t* p) {
  for (const auto& m : R::layout().fields())
    if (m.kind == rec::Kind::Text && p[m.offset] > m.capacity) return false;
  return true;
}

std::string RefTetelHiba(const std::string& nev, const uint8_t* p, int meret) {
  if (std::all_of(p, p + meret, [](uint8_t b) { return b == 0; })) return "üres rekord";
  if (Kezdete(nev, "JOGC") || Kezdete(nev, "BT")) {
    if (!SzovegekRendben<JRtype>(p)) return "hibás szöveghossz";
    JRtype r;
    r.FromBytes(p);
    if (Nyes(r.kod).empty()) return "üres kód";
    if (r.egyseg < 0 || r.egyseg > 1 || r.mibol < 0 || r.mibol > 11 || r.szamol < 0 || r.szamol > 18)
      return "érvénytelen beállítás";
  } else if (Kezdete(nev, "KONT")) {
    // Posting rules: nine texts (code, text, accounts and the reserved ones) within their fields.
    static const std::pair<int, int> szovegek[] = {{0, 8},  {9, 50}, {60, 8},  {69, 8}, {78, 8},
                                                   {87, 8}, {96, 8}, {105, 8}, {114, 42}};
    for (const auto& [hely, kapacitas] : szovegek)
      if (p[hely] > kapacitas) return "hibás szöveghossz";
    if (p[0] == 0) return "üres kód";
  } else if (Kezdete(nev, "FEOR")) {
    if (!SzovegekRendben<FEORtype>(p)) return "hibás szöveghossz";
    FEORtype r;
    r.FromBytes(p);
    if (Nyes(r.ujkod).empty()) return "üres kód";
  } else {
    if (!SzovegekRendben<TABLADEFtype>(p)) return "hibás szöveghossz";
  }
  return {};
}

}  // namespace

int SzallitottRekordMeret(const std::string& fajlNev) {
  const std::string n = KisBetus(fajlNev);
  auto vege = [&](const char* v) { return n.size() >= std::string(v).size() && n.compare(n.size() - std::string(v).size(), std::string::npos, v) == 0; };
  if (n == "FEORTABL.DTA") return FEORtype::kSize;
  if (Kezdete(n, "ADATLAP") && vege(".DEF")) return TABLADEFtype::kSize;
  if (Kezdete(n, "KONT") && vege(".DTA") && n.size() == 12) return 157;  // posting rules
  if (vege(".DTA") && (Kezdete(n, "JOGC") || (Kezdete(n, "BT") && n.size() == 12 && std::isdigit(static_cast<unsigned char>(n[2])) &&
                                             std::isdigit(static_cast<unsigned char>(n[3])))))
    return JRtype::kSize;
  return 0;
}

std::string ReferenciaFajlTartalma(const std::string& utvonal) {
  // Read through the file seam: a disk that fails halfway is told as an I/O error naming the
  // file, never as the stream library's own text, and never as a file missing or damaged.
  if (!FajlLetezik(utvonal)) throw ReferenciaForrasHiba(utvonal + ": nem olvasható");
  return ReadFilePatiently(utvonal, false);
}

std::string SzallitottFajlHiba(const std::string& utvonal) {
  const std::string nev = KisBetus(os::BaseName(utvonal));
  const int meret = SzallitottRekordMeret(nev);
  if (meret == 0 || !os::FileExists(utvonal)) return {};
  std::string ok;
  std::string tartalom;
  try {
    tartalom = FajlTartalom(utvonal);
  } catch (const ReferenciaForrasHiba&) {
    ok = "nem olvasható";
  }
  const size_t n = tartalom.size();
  if (ok.empty() && n % static_cast<size_t>(meret) != 0) ok = "a hossza nem egész számú rekord";
  if (ok.empty() && n == 0 && Kezdete(nev, "JOGC")) ok = "üres";
  for (size_t i = 0; ok.empty() && i < n / static_cast<size_t>(meret); ++i) {
    const std::string h = RefTetelHiba(nev, reinterpret_cast<const uint8_t*>(tartalom.data()) + i * static_cast<size_t>(meret), meret);
    if (!h.empty()) ok = h + " (" + std::to_string(i + 1) + ". rekord)";
  }
  if (ok.empty()) return {};
  return "Sérült vagy csonka referenciafájl: \"" + utvonal + "\" (" + ok + ")!\nNem használom; telepítse újra a programot!";
}

std::vector<std::string> ReferenciaFajlokIrasa(const std::string& forrasMappa, const std::string& celMappa,
                                               const std::string& ev) {
  const std::string ref = os::Join(forrasMappa, "reference");
  std::vector<std::string> irt;
  auto cel = [&](const std::string& nev) {
    irt.push_back(nev);
    return os::Join(celMappa, nev);
  };

  const std::vector<JRtype> katalogus = KatalogusOlvasas(os::Join(ref, "JOGC" + ev + ".txt"));
  JRfajlIras(cel("JOGC" + ev + ".DTA"), katalogus);
  for (int i = 0; i <= 34; ++i) {
    const std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
    JRfajlIras(cel("BT" + nn + ev + ".DTA"), BertablaOlvasas(os::Join(ref, "BT" + nn + ".txt"), katalogus));
  }
  FeorIras(os::Join(ref, "FEORTABL.txt"), cel("FEORTABL.DTA"));
  AdatlapIras(os::Join(ref, "ADATLAP" + ev + ".txt"), cel("ADATLAP" + ev + ".DEF"));

  const std::string sugo = os::Join(forrasMappa, "help");
  std::vector<std::string> sugok = os::ListDir(sugo);
  std::sort(sugok.begin(), sugok.end());
  for (const std::string& nev : sugok)
    if (nev.size() > 4 && nev.compare(nev.size() - 4, 4, ".txt") == 0) SugoIras(os::Join(sugo, nev), cel(nev));
  return irt;
}
