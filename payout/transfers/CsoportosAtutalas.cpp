#include "payout/transfers/CsoportosAtutalas.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/Clock.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "payroll/engine/Rogzites.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

constexpr int kSzamlaHossz = 24;
constexpr int kOsszegHossz = 10;
constexpr int kNevHossz = static_cast<int>(kAtutalasNevHossz);

const char* const kNincsTetel = "Nincs mit elküldeni a bankba: a feladásban egy tétel sincs, ezért fájl sem készült.";
const char* const kSemmiSemMentEl =
    "A banki feladás nem készült el, fájl sem készült: minden tételét egy korábbi feladás már tartalmazza.\r";
const char* const kValtozottSzamitas =
    "A banki feladás nem készült el, a bankba semmi nem ment: a lista elkészítése óta az alábbiak számfejtését "
    "törölték vagy újraértékelték, így a lista már nem azt mutatja, ami jár:\r";
const char* const kMindenTetelElkuldve =
    "Nincs mit elküldeni a bankba: a feladás minden tételét egy korábbi feladás már tartalmazza, ezért fájl sem "
    "készült.";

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

// A name as the bank file holds it: a typographic sign (the en dash of "Kiss–Nagy") in its plain
// form, as the returns write it, then in the bank's code page. The stored name keeps its sign.
std::string BankiNev(const std::string& nev) { return WinbolDOS852(EgyszeruJelekkel(nev)); }

std::string NevHiba(const std::string& nev) {
  if (Levag(nev).empty()) return "hiányzik a kedvezményezett neve";
  for (char c : nev)
    if (ui::VezerloKarakter(c))
      return "a névben vezérlőkarakter (sortörés, tabulátor) van (" + ui::VezerlokLathatoan(nev) + ")";
  for (char c : EgyszeruJelekkel(nev))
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
  return "01ATUTAL0A" + AtutalasMezo(f.adoszam, 8) + AtutalasMezo(WinbolDOS852(f.telephely), 4) + Datum8(f.keszites) + "0001" +
         AtutalasMezo(CsakSzamjegy(f.kuldoSzamla), kSzamlaHossz) + Datum8(f.kuldes) + "MUN" + AtutalasMezo(BankiNev(f.cegnev), 32) +
         std::string(3, ' ') + AtutalasMezo("Munkaber atutalas", 70);
}

std::string TetelRekord(int sorszam, const std::string& jovairas, const AtutalasiTetel& t) {
  const std::string nev = AtutalasMezo(BankiNev(t.nev), kNevHossz);
  // The remark is in the names' code page: a bank reads the whole file in one.
  return "02" + Nullas(sorszam, 6) + Datum8(jovairas) + t.osszeg + AtutalasMezo(t.szamla, kSzamlaHossz) +
         AtutalasMezo(std::to_string(sorszam), 24) + nev + std::string(kNevHossz, ' ') + nev +
         AtutalasMezo(WinbolDOS852("munkabér "), 70);
}

std::string ZaroRekord(int darab, int64_t osszeg) { return "03" + Nullas(darab, 6) + Nullas(osszeg, 16); }

bool AtutalasiSor(const std::string& sor) {
  // A marker is a whole line of its own and holds no TAB; every item line holds two, whatever
  // its name begins with ("[Dr] Kovacs", "[VEGE] Kovacs" are payees).
  return sor.find('\t') != std::string::npos;
}

bool SzakaszJel(const std::string& sor, const char* jel) { return sor == jel; }

std::string TetelBontas(const std::string& sor, AtutalasiTetel& t) {
  // The account and the amount are the last two fields and never hold a TAB: whatever is before
  // them is the name, so that a TAB in a name is told as the name's fault, not read as its account.
  const size_t utolso = sor.rfind('\t');
  const size_t elozo = utolso == 0 || utolso == std::string::npos ? std::string::npos : sor.rfind('\t', utolso - 1);
  size_t tab1 = elozo, tab2 = utolso;
  if (elozo == std::string::npos) {
    tab1 = utolso;
    tab2 = std::string::npos;
  }
  t.nev = sor.substr(0, tab1);
  const std::string szamla = sor.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1);
  std::string osszeg = tab2 == std::string::npos ? std::string() : Levag(sor.substr(tab2 + 1));

  if (std::string h = NevHiba(t.nev); !h.empty()) return h;
  if (std::string h = SzamlaHiba(szamla); !h.empty()) return h;
  t.szamla = CsakSzamjegy(szamla);
  t.szamlaSzoveg = szamla;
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

std::vector<std::string> TetelRekordjai(const std::string& mappa, int nn) {
  std::vector<std::string> r;
  for (const std::string& s : SzovegSorai(ReadFilePatiently(Fajl(mappa, "t" + Szam2(nn) + ".dat"), false)))
    if (!s.empty()) r.push_back(s);
  return r;
}

// The lowest whole batch of the folder, of those `szoba` lets in, whose items are the same
// payments as `tetelek`; 0 when none.
int AzonosFeladas(const std::string& mappa, const Feladasok& f, const std::vector<bool>& szoba,
                  const std::vector<std::string>& tetelek) {
  if (tetelek.empty()) return 0;
  const std::vector<std::string> uj = Fizetesek(tetelek);
  for (int nn = 1; nn <= 99; ++nn) {
    if (!f.c[nn] || !f.t[nn] || !szoba[static_cast<size_t>(nn)]) continue;
    const std::vector<std::string> regi = TetelRekordjai(mappa, nn);
    if (regi.size() == uj.size() && Fizetesek(regi) == uj) return nn;
  }
  return 0;
}

// What makes an item without a key the same money as an earlier one: its amount and account fields.
std::string PenzKulcs(const std::string& osszegMezo, const std::string& szamla) {
  return osszegMezo + AtutalasMezo(szamla, kSzamlaHossz);
}

// The company's record of what was sent: "mm;<header file>" for each batch (what earlier versions
// wrote, and all they wrote), and for each of its items
// "mm;T<TAB>yyyy.mm.dd hh:mm<TAB>key<TAB>amount field<TAB>account<TAB>name<TAB><header file>": the name
// holds no TAB (the transfer list is split by them) and the file is the rest of the line.
// A pay's key carries its calculation's kind after "#" ("7/1/2#E"), so that money sent for a
// calculation a restore took away is still known as a one-off's or a pay's; a line of an earlier
// version has none.
struct NaploTetel {
  int honap = 0;
  std::string ido, kulcs, penz, szamla, nev, fajl;
  int64_t ertek = 0;
  char fajta = 0;
};

struct FeladasiNaplo {
  std::string szoveg;                                  // the record as read, for its rewrite
  std::vector<std::pair<int, std::string>> feladasok;  // month and header file of each batch line
  std::vector<NaploTetel> tetelek;
};

FeladasiNaplo NaploOlvasas(const std::string& naplo) {
  FeladasiNaplo n;
  if (!FajlLetezik(naplo)) return n;
  n.szoveg = ReadFilePatiently(naplo, false);
  for (const std::string& sor : SzovegSorai(n.szoveg)) {
    const size_t p = sor.find(';');
    int64_t ho = 0;
    if (p == std::string::npos || !ReadWholeNumber(sor.substr(0, p), 1, 12, ho)) continue;
    if (sor.compare(p + 1, 2, "T\t") != 0) {
      n.feladasok.emplace_back(static_cast<int>(ho), sor.substr(p + 1));
      continue;
    }
    std::vector<std::string> m;
    size_t q = p + 3;
    for (int i = 0; i < 5; ++i) {
      const size_t t = sor.find('\t', q);
      if (t == std::string::npos) break;
      m.push_back(sor.substr(q, t - q));
      q = t + 1;
    }
    if (m.size() != 5 || m[2].size() != static_cast<size_t>(kOsszegHossz) || !Jegyek(m[2]) || q >= sor.size()) continue;
    NaploTetel t;
    t.honap = static_cast<int>(ho);
    t.ido = m[0];
    t.kulcs = m[1];
    if (const size_t h = t.kulcs.find('#'); h != std::string::npos) {
      if (h + 2 == t.kulcs.size() && (t.kulcs[h + 1] == 'E' || t.kulcs[h + 1] == 'N')) t.fajta = t.kulcs[h + 1];
      t.kulcs.erase(h);
    }
    t.penz = PenzKulcs(m[2], m[3]);
    t.szamla = m[3];
    t.ertek = std::stoll(m[2]);
    t.nev = m[4];
    t.fajl = sor.substr(q);
    n.tetelek.push_back(std::move(t));
  }
  return n;
}

std::string NaploSor(int honap, const std::string& ido, const AtutalasiTetel& t, const std::string& fajl) {
  const std::string fajta = t.fajta ? std::string("#") + t.fajta : std::string();
  return Szam2(honap) + ";T\t" + ido + "\t" + t.kulcs + fajta + "\t" + t.osszeg + "\t" + t.szamla + "\t" + t.nev + "\t" + fajl;
}

// An earlier item of the month as the check needs it.
struct KorabbiTetel {
  std::string fajl, kulcs, penz, szamla, nev;
  int64_t ertek = 0;
  int honap = 0;
  char fajta = 0;
};

// The items the batches of month `honap` sent: those the record holds, and those of the batches an
// earlier version recorded without their items, read from their files where these still lie. With
// `letiltasMind`, every month's garnishment items the record holds too: a debt is paid once,
// whatever month deducts it.
std::vector<KorabbiTetel> KorabbiTetelek(const FeladasiNaplo& n, int honap, bool letiltasMind) {
  std::vector<KorabbiTetel> v;
  std::set<std::string> tetelesek;
  for (const NaploTetel& t : n.tetelek) {
    tetelesek.insert(t.fajl);
    if (t.honap == honap || (letiltasMind && t.kulcs.find("/L") != std::string::npos))
      v.push_back({t.fajl, t.kulcs, t.penz, t.szamla, t.nev, t.ertek, t.honap, t.fajta});
  }
  // A header file's latest line decides its month: a number freed by moving old batches away is
  // taken again.
  std::map<std::string, int> regiek;
  for (const auto& [ho, fajl] : n.feladasok)
    if (!tetelesek.count(fajl)) regiek[fajl] = ho;
  for (const auto& [fajl, ho] : regiek) {
    if (ho != honap || fajl.size() < 7) continue;
    std::string tFajl = fajl;
    tFajl[tFajl.size() - 7] = 't';
    if (os::BaseName(fajl).size() != 7 || !FajlLetezik(fajl) || !FajlLetezik(tFajl)) continue;
    for (const std::string& r : SzovegSorai(ReadFilePatiently(tFajl, false)))
      if (r.size() >= 50 && Jegyek(r.substr(16, kOsszegHossz)))
        v.push_back({fajl, "", r.substr(16, kOsszegHossz + kSzamlaHossz), "", "", std::stoll(r.substr(16, kOsszegHossz)),
                     honap, 0});
  }
  return v;
}

// The month each batch of the folder paid, by its number, as the record tells it (the latest
// line of a batch file counts); 0 for a batch the record does not know.
std::vector<int> FeladasokHonapja(const std::string& mappa, const FeladasiNaplo& n) {
  std::vector<int> h(100, 0);
  for (const auto& [ho, fajl] : n.feladasok) {
    const std::string nev = os::BaseName(fajl);
    int64_t nn = 0;
    if (nev.size() == 7 && nev[0] == 'c' && nev.ends_with(".dat") && ReadWholeNumber(nev.substr(1, 2), 1, 99, nn) &&
        fajl == Fajl(mappa, nev))
      h[static_cast<size_t>(nn)] = ho;
  }
  return h;
}

std::string Forint(int64_t v) { return SzamTagol(0, '\'', static_cast<double>(v)); }

// A key taken apart: "employee/relationship/number" and, for a garnishment, "/L<decision>".
struct KulcsReszei {
  std::string jogviszony, szamitas, penz;  // penz: empty for the pay
  int64_t szam = 0;
};

KulcsReszei Reszek(const std::string& kulcs) {
  KulcsReszei r;
  const size_t p1 = kulcs.find('/');
  const size_t p2 = p1 == std::string::npos ? p1 : kulcs.find('/', p1 + 1);
  if (p2 == std::string::npos) {
    r.jogviszony = r.szamitas = kulcs;
    return r;
  }
  const size_t p3 = kulcs.find('/', p2 + 1);
  r.jogviszony = kulcs.substr(0, p2);
  r.szamitas = kulcs.substr(0, p3);
  if (p3 != std::string::npos) r.penz = kulcs.substr(p3 + 1);
  ReadWholeNumber(kulcs.substr(p2 + 1, p3 == std::string::npos ? std::string::npos : p3 - p2 - 1), 0, 999999, r.szam);
  return r;
}

// Flushes the folders of the batch's files, so that the renames reach the disk before anyone is
// told the batch is done; what failed, for the operator, or the empty text.
std::string MappakLemezre(const std::vector<std::string>& mappak, const std::string& fejlecFajl) {
  size_t hol = 0;
  const int err = platform::os::SyncTogether(mappak, {}, hol);
  if (err == 0) return {};
  const std::string mappa = hol < mappak.size() ? mappak[hol] : mappak.front();
  return "\rA mappa lemezre írását a rendszer nem erősítette meg, így egy áramszünet még visszahozhatja a korábbi "
         "állapotát. Ellenőrizze a meghajtót, és mielőtt a feladást újra elkészítené, nézze meg, megvan-e a(z) " +
         fejlecFajl + "!\r" + IoError(IoCodeFromErrno(err, mappa), mappa, platform::os::Op::Sync).what();
}

}  // namespace

std::string KorabbiFeladasMaradek(const std::vector<std::pair<std::string, int64_t>>& hiany,
                                  const std::vector<std::pair<std::string, int64_t>>& tobblet) {
  const auto lista = [](const std::vector<std::pair<std::string, int64_t>>& v) {
    std::vector<std::string> s;
    for (const auto& [nev, osszeg] : v) s.push_back(nev + ": " + Forint(osszeg) + " Ft");
    return ui::Felsorolas(s, kFelsoroltTetelek, "\r", "név");
  };
  std::string m;
  if (!hiany.empty()) m += "Egy korábbi feladás miatt nem ment el a bankba, pedig még jár:\r" + lista(hiany);
  if (!tobblet.empty())
    m += std::string(m.empty() ? "" : "\r") +
         "A korábbi feladásokkal együtt többet utalt, mint ami jár (a túlfizetést vissza kell kérni):\r" + lista(tobblet);
  return m;
}

std::string MindenKorabbanElkuldveUzenet(bool jarMeg, const std::string& maradek) {
  return jarMeg ? kSemmiSemMentEl + maradek
                : std::string(kMindenTetelElkuldve) + (maradek.empty() ? "" : "\r" + maradek);
}

std::vector<std::string> FelbemaradtFeladasok(const std::string& mappa) {
  return Felbemaradtak(FeladasokSzemleje(mappa), 0);
}

std::string HibasAdatUzenet(const std::vector<std::string>& hibak) {
  return "A banki feladás nem készült el, mert hibás adatot találtam:\r" +
         ui::Felsorolas(hibak, kFelsoroltTetelek, "\r", "hibás adat");
}

std::string FelbemaradtFigyelmeztetes(const std::vector<std::string>& felbe) {
  return "A kimeneti könyvtárban egy korábbi, félbeszakadt feladás hiányos fájljai vannak, ezeket ne küldje el a "
         "bankba:\r" + ui::Felsorolas(felbe, kFelsoroltTetelek, "\r", "fájl");
}

CsoportosEredmeny CsoportosAtutalasIras(const std::string& mappa, const CsoportosFejlec& f,
                                        const std::string& jovairas, const std::vector<std::string>& sorok,
                                        const CsoportosBeallitas& b) {
  CsoportosEredmeny e;
  std::vector<std::string> hibak;
  if (std::string h = SzamlaHiba(f.kuldoSzamla); !h.empty()) hibak.push_back("Küldő számla: " + h);
  if (std::string h = NevHiba(f.cegnev); !h.empty()) hibak.push_back("Cégnév: " + h);
  for (char c : f.telephely)
    if (!KodlaponVan(static_cast<unsigned char>(c))) {
      hibak.push_back("Telephelykód: olyan karakter van benne, amely a bank kódlapján nem írható (" +
                      ui::VezerlokLathatoan(f.telephely) + ")");
      break;
    }
  for (const auto& [d, mi] : {std::pair{f.kuldes, "küldési dátum"}, std::pair{jovairas, "jóváírási dátum"}})
    if (std::string h = DatumHibaSzoveg(d, mi); !h.empty()) hibak.push_back(h);

  std::vector<AtutalasiTetel> tetelek;
  for (size_t i = 0; i < sorok.size(); ++i) {
    if (!AtutalasiSor(sorok[i])) continue;
    AtutalasiTetel t;
    if (i < b.kulcsok.size()) t.kulcs = b.kulcsok[i];
    if (std::string h = TetelBontas(sorok[i], t); !h.empty()) {
      hibak.push_back(t.nev.empty() ? h : ui::VezerlokLathatoan(t.nev) + ": " + h);
      continue;
    }
    tetelek.push_back(std::move(t));
  }
  if (!hibak.empty()) {
    e.uzenet = HibasAdatUzenet(hibak);
    return e;
  }
  // A header and a zero trailer would be uploaded as a batch that pays nobody.
  if (tetelek.empty()) {
    e.uzenet = kNincsTetel;
    e.tetelNelkul = true;
    return e;
  }

  // What was sent is read, checked and written as one step with the batch, while no other
  // workstation makes one: two batches made at the same moment would each find the other's items
  // unsent, and the later rewrite of the record would drop the earlier batch's lines.
  const bool naplozott = b.honap >= 1 && b.honap <= 12 && !b.haviNaplo.empty();
  const std::string naploMappa = naplozott ? os::DirName(b.haviNaplo) : b.kiegeszitesMappa;
  std::optional<ExclusiveLock> zar;
  if (naplozott) {
    zar.emplace(LockFolderFor(b.haviNaplo));
    FeladasiNaploElott(naploMappa);
  }
  // A colleague may have deleted or re-valued a calculation since the list was made: the bank
  // would get what the list showed, not what is due.
  if (b.valtozottak) {
    std::vector<std::string> kulcsok;
    for (const AtutalasiTetel& t : tetelek)
      if (!t.kulcs.empty()) kulcsok.push_back(t.kulcs);
    if (const std::set<std::string> valtozott = b.valtozottak(kulcsok); !valtozott.empty()) {
      std::vector<std::string> nevek;
      std::set<std::string> volt;
      for (const AtutalasiTetel& t : tetelek)
        if (valtozott.count(t.kulcs) && volt.insert(Levag(t.nev)).second) nevek.push_back(Levag(t.nev));
      e.uzenet = kValtozottSzamitas + ui::Felsorolas(nevek, kFelsoroltTetelek, "\r", "név") +
                 "\rKészítse el újra a listát!";
      return e;
    }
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

  // Money an earlier batch of the month already sends is named before it goes again, whatever
  // folder that batch went to: a clerk who uploads both batches pays it twice.
  const FeladasiNaplo naplo = naplozott ? NaploOlvasas(b.haviNaplo) : FeladasiNaplo{};
  const std::vector<int> honapja = FeladasokHonapja(mappa, naplo);
  bool ismetelt = false;
  if (naplozott) {
    const std::vector<KorabbiTetel> korabbiak = KorabbiTetelek(naplo, b.honap, b.tartozas.has_value());
    const auto kiirt = [&](const std::string& fajl) { return os::DirName(fajl) == mappa ? os::BaseName(fajl) : fajl; };
    const auto fajtaja = [&](const std::string& szamitas, char sajat) -> char {
      if (sajat) return sajat;
      if (b.szamitasok)
        if (const auto f = b.szamitasok->fajta.find(szamitas); f != b.szamitasok->fajta.end()) return f->second;
      return 'N';
    };
    // What a line's money pays: with the month's due, what it is held against whatever number
    // carried it; without, its own calculation.
    const auto fizetes = [&](const std::string& kulcs, char fajta, const std::string& szamla) -> std::string {
      if (kulcs.empty() || !b.tartozas) return kulcs;
      const KulcsReszei r = Reszek(kulcs);
      if (r.penz.empty()) return r.jogviszony + "|" + fajtaja(r.szamitas, fajta);
      return r.jogviszony.substr(0, r.jogviszony.find('/')) + "|" + r.penz + "|" + szamla;
    };
    for (AtutalasiTetel& t : tetelek)
      if (!t.kulcs.empty() && Reszek(t.kulcs).penz.empty() && b.szamitasok)
        if (const auto f = b.szamitasok->fajta.find(t.kulcs); f != b.szamitasok->fajta.end()) t.fajta = f->second;
    const auto neve = [](const std::string& nev, const std::string& kulcs) {
      // Two garnishments of one beneficiary are told apart by their decisions.
      const std::string penz = Reszek(kulcs).penz;
      return Levag(nev) + (penz.starts_with("L") ? " (" + penz.substr(1) + ")" : "");
    };
    // Everything the record holds for each key: every batch with what it sent for it, in the order
    // they went, the months it went in (a garnishment's), and the name it went to.
    std::map<std::string, std::vector<std::pair<std::string, int64_t>>> kulcsra;
    std::map<std::string, int64_t> kuldott;
    std::map<std::string, std::set<int>> honapjai;
    std::map<std::string, std::string> kulcsNeve;
    std::vector<std::string> naploKulcsok;  // the keys of the batch's month, in the order first sent
    std::map<std::string, size_t> sorrend;  // each batch file by the order it went
    std::vector<std::string> korabbiFizetes(korabbiak.size());
    for (size_t i = 0; i < korabbiak.size(); ++i) {
      const KorabbiTetel& k = korabbiak[i];
      sorrend.try_emplace(k.fajl, sorrend.size());
      if (k.kulcs.empty()) continue;
      const std::string f = korabbiFizetes[i] = fizetes(k.kulcs, k.fajta, k.szamla);
      auto& v = kulcsra[f];
      auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == k.fajl; });
      if (it == v.end()) it = v.insert(v.end(), {k.fajl, 0});
      it->second += k.ertek;
      kuldott[f] += k.ertek;
      honapjai[f].insert(k.honap);
      if (k.honap == b.honap && kulcsNeve.try_emplace(f, neve(k.nev, k.kulcs)).second) naploKulcsok.push_back(f);
    }
    const auto elkuldve = [&](const std::string& f) {
      std::map<size_t, std::pair<std::string, int64_t>> fajlonkent;
      if (const auto v = kulcsra.find(f); v != kulcsra.end())
        for (const auto& [fajl, ertek] : v->second) fajlonkent[sorrend[fajl]] = {fajl, ertek};
      std::string s;
      for (const auto& [_, p] : fajlonkent) s += (s.empty() ? "" : ", ") + Forint(p.second) + " Ft (" + kiirt(p.first) + ")";
      return s;
    };
    // The batch's lines by what they pay, in the order first met.
    std::vector<std::string> fizetesek(tetelek.size());
    std::map<std::string, int64_t> sorokban;
    for (size_t i = 0; i < tetelek.size(); ++i) {
      fizetesek[i] = fizetes(tetelek[i].kulcs, tetelek[i].fajta, tetelek[i].szamla);
      if (!fizetesek[i].empty()) sorokban[fizetesek[i]] += tetelek[i].ertek;
    }
    // The pay keys the month's living calculations have.
    std::set<std::string> elo;
    if (b.tartozas && b.szamitasok)
      for (const std::string& k : b.szamitasok->el) elo.insert(fizetes(k, 0, {}));
    // What is due now for a key: the month's whole due (a garnishment's over every month the record
    // holds it in, and this one); without it, what the batch's lines send; nullopt where it cannot
    // be told (a pay of a living calculation the list did not reach).
    const auto jar = [&](const std::string& f) -> std::optional<int64_t> {
      const auto sajat = sorokban.find(f);
      if (!b.tartozas) return sajat != sorokban.end() ? std::optional<int64_t>(sajat->second) : std::nullopt;
      if (f.find("|L") == std::string::npos) {
        if (const auto j = b.tartozas->ber.find(f); j != b.tartozas->ber.end()) return j->second;
        if (sajat != sorokban.end()) return sajat->second;
        // A relationship's kind with no calculation left in the month owes nothing.
        if (!b.szamitasok || elo.count(f)) return std::nullopt;
        return 0;
      }
      std::set<int> ho = honapjai[f];
      ho.insert(b.honap);
      int64_t o = 0;
      for (int h : ho) {
        if (const auto j = b.tartozas->letiltas.find({h, f}); j != b.tartozas->letiltas.end()) o += j->second;
        else if (h == b.honap && sajat != sorokban.end()) o += sajat->second;
      }
      return o;
    };
    // Money without a key is known by amount and account, each earlier item matched once; an
    // earlier calculation's item only stands for money that names no calculation, and not while a
    // line of this batch pays what it paid.
    std::multimap<std::string, size_t> kulcsTelen, kulcsos;
    for (size_t i = 0; i < korabbiak.size(); ++i) {
      if (korabbiak[i].kulcs.empty()) kulcsTelen.emplace(korabbiak[i].penz, i);
      else if (korabbiak[i].honap == b.honap && !sorokban.count(korabbiFizetes[i])) kulcsos.emplace(korabbiak[i].penz, i);
    }
    const auto parosit = [](std::multimap<std::string, size_t>& m, const std::string& penz) -> std::optional<size_t> {
      // The earliest batch holding it is named: equal keys keep the order they went in.
      const auto it = m.lower_bound(penz);
      if (it == m.end() || it->first != penz) return std::nullopt;
      const size_t i = it->second;
      m.erase(it);
      return i;
    };
    // Each item named: its lines of this batch, what they send, what is due and what was sent before.
    struct Nevezett {
      std::string nev, szamlak, elotte;
      int64_t sorok = 0, jar = 0, kuldott = 0;
      std::vector<size_t> sorai;
      std::map<int64_t, int64_t> szamitasonkent;  // what each calculation of this batch it covers sends
      bool kerdes = true;  // asked; false: only named as sent beyond what is due
    };
    std::vector<Nevezett> nevezettek;
    std::map<std::string, size_t> csoport;  // a key -> its item among `nevezettek`
    std::vector<bool> nevezettSor(tetelek.size(), false);
    for (size_t i = 0; i < tetelek.size(); ++i) {
      const AtutalasiTetel& t = tetelek[i];
      const std::string szamla = JobbLevag(SzamlaszamKiirva(t.szamlaSzoveg));
      const std::string& f = fizetesek[i];
      if (!f.empty() && kuldott.count(f)) {
        auto [c, uj] = csoport.try_emplace(f, nevezettek.size());
        if (uj) {
          const int64_t sorok = sorokban[f];
          nevezettek.push_back({neve(t.nev, t.kulcs), szamla, elkuldve(f), sorok, jar(f).value_or(sorok), kuldott[f], {}, {}});
        } else if ((", " + nevezettek[c->second].szamlak + ",").find(", " + szamla + ",") == std::string::npos) {
          nevezettek[c->second].szamlak += ", " + szamla;
        }
        nevezettek[c->second].szamitasonkent[Reszek(t.kulcs).szam] += t.ertek;
        nevezettek[c->second].sorai.push_back(i);
        nevezettSor[i] = true;
        continue;
      }
      const std::string penz = PenzKulcs(t.osszeg, t.szamla);
      std::optional<size_t> j = parosit(kulcsTelen, penz);
      if (!j && t.kulcs.empty()) j = parosit(kulcsos, penz);
      if (!j) continue;
      nevezettSor[i] = true;
      nevezettek.push_back({Levag(t.nev), szamla, Forint(korabbiak[*j].ertek) + " Ft (" + kiirt(korabbiak[*j].fajl) + ")",
                            t.ertek, t.ertek, korabbiak[*j].ertek, {i}, {}});
    }
    // A key whose due now leaves room for every line of the batch goes unasked: nothing of it goes twice.
    for (Nevezett& n : nevezettek) n.kerdes = n.jar - n.kuldott < n.sorok;
    // Every key of the month the record holds that the batch does not send, sent beyond what is due.
    if (b.tartozas)
      for (const std::string& f : naploKulcsok) {
        if (sorokban.count(f)) continue;
        const std::optional<int64_t> j = jar(f);
        if (!j || kuldott[f] <= *j) continue;
        Nevezett n{kulcsNeve[f], "", elkuldve(f), 0, *j, kuldott[f], {}, {}};
        n.kerdes = false;
        nevezettek.push_back(std::move(n));
      }
    std::vector<std::string> nevek;
    for (const Nevezett& n : nevezettek) {
      if (!n.kerdes) continue;
      std::string s = n.nev + " " + n.szamlak + " már elküldve " + n.elotte + ", most " + Forint(n.jar) + " Ft";
      // Several calculations sending one key's money are each named with what their lines send.
      if (n.szamitasonkent.size() > 1) {
        std::string reszek;
        for (const auto& [szam, ertek] : n.szamitasonkent)
          reszek += (reszek.empty() ? "" : ", ") + std::to_string(szam) + ". számfejtés " + Forint(ertek) + " Ft";
        s += " (" + reszek + ")";
      }
      if (const int64_t d = std::min(n.sorok, n.jar - n.kuldott); d > 0) s += ", különbözet " + Forint(d) + " Ft";
      if (n.jar < n.kuldott) s += ", túlfizetés " + Forint(n.kuldott - n.jar) + " Ft";
      nevek.push_back(std::move(s));
    }
    ismetelt = !nevek.empty();
    const IsmeteltValasz valasz = ismetelt && b.ismeteltek ? b.ismeteltek(nevek) : IsmeteltValasz::Nem;
    // What each named item's lines send now; the lines of the others go as they are.
    std::vector<int64_t> megy(tetelek.size());
    for (size_t i = 0; i < tetelek.size(); ++i) megy[i] = tetelek[i].ertek;
    // Per name, in the order first named: what stays due and what went beyond what is due.
    std::vector<std::pair<std::string, int64_t>> hiany, tobblet;
    std::map<std::string, size_t> hianyHelye, tobbletHelye;
    const auto gyujt = [](std::vector<std::pair<std::string, int64_t>>& v, std::map<std::string, size_t>& hely,
                          const std::string& nev, int64_t osszeg) {
      const auto [it, uj] = hely.try_emplace(nev, v.size());
      if (uj) v.emplace_back(nev, 0);
      v[it->second].second += osszeg;
    };
    for (const Nevezett& n : nevezettek) {
      // What the batch could send of what is due beyond what went, and what it sends.
      const int64_t jarMeg = std::clamp<int64_t>(n.jar - n.kuldott, 0, n.sorok);
      int64_t most = n.sorok;
      if (n.kerdes && valasz != IsmeteltValasz::Egesz) {
        most = valasz == IsmeteltValasz::Kulonbozet ? jarMeg : 0;
        // The lines keep what goes; what was sent is taken off them in turn.
        int64_t levonando = n.sorok - most;
        for (size_t i : n.sorai) {
          const int64_t le = std::min(levonando, megy[i]);
          megy[i] -= le;
          levonando -= le;
        }
      }
      if (most < jarMeg) gyujt(hiany, hianyHelye, n.nev, jarMeg - most);
      if (n.kuldott + most > n.jar) gyujt(tobblet, tobbletHelye, n.nev, n.kuldott + most - n.jar);
    }
    e.maradt = KorabbiFeladasMaradek(hiany, tobblet);
    std::vector<AtutalasiTetel> maradt;
    for (size_t i = 0; i < tetelek.size(); ++i) {
      if (nevezettSor[i] && megy[i] == 0) continue;
      if (megy[i] != tetelek[i].ertek) {
        tetelek[i].ertek = megy[i];
        tetelek[i].osszeg = Nullas(megy[i], kOsszegHossz);
      }
      maradt.push_back(std::move(tetelek[i]));
    }
    e.kihagyva = static_cast<int>(tetelek.size() - maradt.size());
    tetelek = std::move(maradt);
    if (tetelek.empty()) {
      e.uzenet = MindenKorabbanElkuldveUzenet(!hiany.empty(), e.maradt);
      e.tetelNelkul = true;
      return e;
    }
  }

  std::vector<std::string> rekordok;
  for (const AtutalasiTetel& t : tetelek) {
    rekordok.push_back(TetelRekord(static_cast<int>(rekordok.size()) + 1, jovairas, t));
    e.osszeg += t.ertek;
  }
  e.darab = static_cast<int>(rekordok.size());
  // A batch the record places in no month (made before it was kept) is still caught when it
  // holds exactly these payments; items already named are not asked about twice.
  if (b.ismetles && !ismetelt) {
    std::vector<bool> szoba(100, false);
    for (size_t nn = 1; nn <= 99; ++nn) szoba[nn] = honapja[nn] == 0;
    if (const int nn = AzonosFeladas(mappa, megvan, szoba, rekordok);
        nn != 0 && !b.ismetles("c" + Szam2(nn) + ".dat", e.osszeg)) {
      e.lemondva = true;
      return e;
    }
  }
  // Told once the batch is in, but looked for now: the number this batch takes is no half one.
  if (const auto felbe = Felbemaradtak(megvan, e.szam); !felbe.empty()) e.figyelmeztetes = FelbemaradtFigyelmeztetes(felbe);
  const std::string fejlec = FejlecRekord(f);
  const std::string zaro = ZaroRekord(e.darab, e.osszeg);
  auto teljes = [&](TextFile& t) {
    t.WriteLn(fejlec);
    for (const std::string& s : rekordok) t.WriteLn(s);
    t.WriteLn(zaro);
    t.Write("\x1A");
  };
  // The three appear together or not at all: an office sends every pair of the folder, and a
  // header without its items, or a retry under the next number, would send a batch wrong or twice.
  // The set's own record lies beside the company's record it changes, so that the next batch,
  // wherever it goes, finds a set left halfway there before it reads what was sent.
  // The batch's two files are only ever created: another company's batch into the same folder
  // (numbered under that company's own lock) that took the number meanwhile is never replaced;
  // this batch takes the next free number instead. A half batch an older version left under the
  // number found here is replaced as before.
  Feladasok most = megvan;
  for (;;) {
    TextFileSet keszlet;
    keszlet.RecordIn(naploMappa.empty() ? mappa : naploMappa);
    const std::string cFajl = "c" + Szam2(e.szam) + ".dat";
    const auto letrehoz = [&](bool volt, const std::string& ut, std::function<void(TextFile&)> fill) {
      if (volt) keszlet.Add(ut, std::move(fill));
      else keszlet.AddNew(ut, std::move(fill));
    };
    letrehoz(most.c[e.szam], Fajl(mappa, cFajl), [&](TextFile& t) { t.WriteLn(fejlec); });
    letrehoz(most.t[e.szam], Fajl(mappa, "t" + Szam2(e.szam) + ".dat"), [&](TextFile& t) {
      for (const std::string& s : rekordok) t.WriteLn(s);
    });
    keszlet.Add(Fajl(mappa, "b_export.txt"), teljes);
    if (b.raiffeisen) keszlet.Add(Fajl(mappa, "Raiffeisen_feladas.121"), teljes);
    if (naplozott) {
      // The record's lines go in with the batch: a batch it does not know would not be asked about.
      // The batch line alone is what earlier versions read.
      const DatumIdo m = clock_::Most();
      char ido[32];
      std::snprintf(ido, sizeof ido, "%04d.%02d.%02d %02d:%02d", m.ev, m.ho, m.nap, m.ora, m.perc);
      const std::string fajl = Fajl(mappa, cFajl);
      std::string sorok = Szam2(b.honap) + ";" + fajl + "\r\n";
      for (const AtutalasiTetel& t : tetelek) sorok += NaploSor(b.honap, ido, t, fajl) + "\r\n";
      keszlet.Add(b.haviNaplo, [&naplo, sorok](TextFile& t) {
        t.Write(naplo.szoveg);
        // A record cut off by hand before its line end still gets each batch on a line of its own.
        if (!naplo.szoveg.empty() && naplo.szoveg.back() != '\n') t.WriteLn();
        t.Write(sorok);
      });
    }
    if (b.kiegeszites) b.kiegeszites(keszlet, e.szam, tetelek);
    // The output folder may have been made just before (the window makes a missing one): its name
    // reaches the disk in its parent before the record says the batch went, or a power cut could
    // leave a record of files in a folder that never was.
    if (const std::string szulo = os::DirName(mappa); !szulo.empty())
      if (int h = os::SyncDir(szulo)) throw IoError(IoCodeFromErrno(h, szulo), szulo, os::Op::Sync);
    try {
      keszlet.Commit();
    } catch (const KeszletNevFoglalt&) {
      most = FeladasokSzemleje(mappa);
      int kovetkezo = 0;
      for (int nn = e.szam + 1; nn <= 99 && kovetkezo == 0; ++nn)
        if (!most.c[nn] && !most.t[nn]) kovetkezo = nn;
      if (kovetkezo == 0) {
        e.uzenet = "A kimeneti könyvtárban már megvan a c01.dat ... c99.dat mind a 99 feladás! Helyezze át a "
                   "régieket, vagy válasszon másik könyvtárt!";
        return e;
      }
      e.szam = kovetkezo;
      continue;
    }
    e.ok = true;
    e.utana = MappakLemezre(keszlet.Folders(), cFajl);
    return e;
  }
}

void FeladasiNaploElott(const std::string& evMappa) {
  if (FuggoKeszletBefejezese(evMappa) == KeszletBefejezes::Folyamatban)
    throw IoError(iocode::SharingViolation, KeszletNaploUtvonal(evMappa), os::Op::Create);
}

std::vector<std::pair<std::string, std::string>> SzamitasFeladasai(const std::string& haviNaplo, int honap,
                                                                   int32_t ssz, int32_t jvssz, int32_t hanyadik,
                                                                   bool egyedi) {
  const std::string kulcs = SzamitasKulcs(ssz, jvssz, hanyadik);
  const std::string jogviszony = std::to_string(ssz) + "/" + std::to_string(jvssz);
  const char fajta = egyedi ? 'E' : 'N';
  struct Feladas {
    std::string nev;
    bool ber = false;
    std::vector<std::string> letiltasok;
  };
  std::vector<Feladas> v;
  std::map<std::string, size_t> hol;
  // A garnishment the calculation deducted is its money too: sent, it is named though the pay went in cash.
  for (const NaploTetel& t : NaploOlvasas(haviNaplo).tetelek) {
    // A pay that names its kind is this calculation's money when it paid the same relationship and kind.
    const bool sajatBer = t.fajta == fajta && Reszek(t.kulcs).penz.empty() && Reszek(t.kulcs).jogviszony == jogviszony;
    if (t.honap != honap || (t.kulcs != kulcs && !t.kulcs.starts_with(kulcs + "/") && !sajatBer)) continue;
    const auto [it, uj] = hol.try_emplace(t.fajl, v.size());
    if (uj) v.push_back({t.fajl + " (" + t.ido + ")", false, {}});
    Feladas& f = v[it->second];
    const std::string penz = Reszek(t.kulcs).penz;
    if (penz.empty()) f.ber = true;
    else if (std::find(f.letiltasok.begin(), f.letiltasok.end(), penz.substr(1)) == f.letiltasok.end())
      f.letiltasok.push_back(penz.substr(1));
  }
  std::vector<std::pair<std::string, std::string>> r;
  for (const Feladas& f : v) {
    std::string mi;
    if (!f.letiltasok.empty()) {
      mi = f.ber ? "a bér" : "";
      for (const std::string& d : f.letiltasok) mi += (mi.empty() ? "" : ", ") + ("a(z) " + d + " letiltás");
    }
    r.emplace_back(f.nev, mi);
  }
  return r;
}

int64_t SzamitasElkuldottBere(const std::string& haviNaplo, int honap, const std::string& kulcs) {
  int64_t osszeg = 0;
  for (const NaploTetel& t : NaploOlvasas(haviNaplo).tetelek)
    if (t.honap == honap && t.kulcs == kulcs) osszeg += t.ertek;
  return osszeg;
}

std::map<std::string, int64_t> ElkuldottBerek(const std::string& haviNaplo, int honap, const HonapSzamitasai& sz) {
  std::map<std::string, int64_t> v;
  for (const NaploTetel& t : NaploOlvasas(haviNaplo).tetelek) {
    if (t.honap != honap || t.kulcs.empty()) continue;
    const KulcsReszei r = Reszek(t.kulcs);
    if (!r.penz.empty()) continue;
    char fajta = t.fajta;
    if (!fajta)
      if (const auto f = sz.fajta.find(r.szamitas); f != sz.fajta.end()) fajta = f->second;
    v[r.jogviszony + "|" + (fajta ? fajta : 'N')] += t.ertek;
  }
  return v;
}

int32_t KuldottLegnagyobbSzam(const std::string& haviNaplo, int honap, int32_t ssz, int32_t jvssz) {
  // Asked at every recording: the record is read again only when it changed.
  using Szamok = std::map<std::string, int32_t>;  // "mm|employee/relationship" -> the highest number
  static FajlbolKepzett<Szamok> naplok;
  const Szamok& sz = naplok.Aktualis(haviNaplo, [&](Szamok& m) {
    for (const NaploTetel& t : NaploOlvasas(haviNaplo).tetelek) {
      if (t.kulcs.empty()) continue;
      const KulcsReszei r = Reszek(t.kulcs);
      int32_t& h = m[Szam2(t.honap) + "|" + r.jogviszony];
      h = std::max(h, static_cast<int32_t>(r.szam));
    }
  });
  const auto it = sz.find(Szam2(honap) + "|" + std::to_string(ssz) + "/" + std::to_string(jvssz));
  return it == sz.end() ? 0 : it->second;
}

std::string SzamitasKulcs(int32_t ssz, int32_t jvssz, int32_t hanyadik) {
  return std::to_string(ssz) + "/" + std::to_string(jvssz) + "/" + std::to_string(hanyadik);
}

std::string BerFizetesKulcs(int32_t ssz, int32_t jvssz, bool egyedi) {
  return std::to_string(ssz) + "/" + std::to_string(jvssz) + "|" + (egyedi ? 'E' : 'N');
}

std::string LetiltasFizetesKulcs(int32_t ssz, const std::string& hatsz, const std::string& szamla) {
  return std::to_string(ssz) + "|L" + LetiltasDontesNeve(hatsz) + "|" + CsakSzamjegy(szamla);
}

std::string LetiltasAtutalasKulcs(int32_t ssz, int32_t jvssz, int32_t hanyadik, const std::string& hatsz) {
  if (hanyadik == 0) return {};
  return SzamitasKulcs(ssz, jvssz, hanyadik) + "/L" + LetiltasDontesNeve(hatsz);
}

AtutalasiLista SzakaszSzures(const AtutalasiLista& lista, bool jarulek, bool tartkot, bool lakossagi) {
  AtutalasiLista r;
  r.tartozas = lista.tartozas;
  bool kell = jarulek;
  for (size_t i = 0; i < lista.sorok.size(); ++i) {
    const std::string& s = lista.sorok[i];
    if (SzakaszJel(s, "[JARULEKOK]")) kell = jarulek;
    else if (SzakaszJel(s, "[TARTKOT]")) kell = tartkot;
    else if (SzakaszJel(s, "[LAKOSSAGI]")) kell = lakossagi;
    else if (SzakaszJel(s, "[VEGE]")) kell = false;
    if (!kell) continue;
    r.sorok.push_back(s);
    r.kulcsok.push_back(i < lista.kulcsok.size() ? lista.kulcsok[i] : std::string());
  }
  return r;
}

std::vector<std::string> SzakaszSzures(const std::vector<std::string>& sorok, bool jarulek, bool tartkot,
                                       bool lakossagi) {
  // A line belongs to the section whose marker came last: a list without the first sections
  // (the summary run for the employees' transfers alone) still gives its transfers.
  return SzakaszSzures(AtutalasiLista{sorok, {}, {}}, jarulek, tartkot, lakossagi).sorok;
}
