#include "core/company/HasznalatiNaplo.h"

#include <algorithm>
#include <cmath>

#include "core/dialogs/SearchList.h"
#include "core/runtime/Clock.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlValtozasJelzes.h"
#include "core/files/IoError.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/AktusNaplo.h"
#include "ui/Messages.h"
#include "ui/NyitottJogNelkul.h"

const char* const kHNkezeloHiba = "A kezelő kódja csak egész szám lehet!";

namespace {

// An entry keeps this much of its text.
constexpr size_t kSzovegHossz = 50;

// The operator filter with its blanks removed; `szam` gets its value when it is a whole number.
bool KezeloSzam(const std::string& szoveg, bool& ures, int32_t& szam) {
  std::string t;
  for (char c : szoveg)
    if (c != ' ') t += c;
  ures = t.empty();
  if (ures) return true;
  int64_t v = 0;
  if (!ReadWholeNumber(t, -999999999, 999999999, v)) return false;
  szam = static_cast<int32_t>(v);
  return true;
}


const std::string kNyomtatasFejlec = "Kezelő kódja és neve    Kiválasztott cég neve Dátum   és  időpont Leírás";

std::string KezeloKod(int32_t kezelo) { return kezelo == 101 ? "   " : NullaFeltolt(std::to_string(kezelo), 3); }
}  // namespace

HNtype HNbejegyzes(const std::string& mit) {
  const DatumIdo most = clock_::Most();
  char rendszerDatum[16];
  std::snprintf(rendszerDatum, sizeof rendszerDatum, "%04d.%02d.%02d", most.ev, most.ho, most.nap);
  const std::string ido = MostIdo();

  HNtype e;
  e.kezelo = BelepesAllapot;
  e.kezeloNev = BalraIgazit(KezeloNev, 20);
  e.cegkod = PELTArek.cegkod;
  e.cegNev = BalraIgazit(PELTArek.nev.substr(0, 20), 20);
  e.cegKonyvt = BalraIgazit(PELTArek.konyvt, 20);
  e.munkaIdopont = MunkaDatum + " " + ido;
  e.rendszerIdopont = std::string(rendszerDatum) + " " + ido;
  e.szoveg = BalraIgazit(mit.substr(0, kSzovegHossz), kSzovegHossz);
  e.Sync();
  return e;
}

// A window opened with no permission is refused its writes in the usage log like a missing right.
const bool kJogNelkuliNaplo = (ui::JogNelkuliIrasNaplo() = [](const std::string& mit) { HNiras(mit); }, true);

namespace {

// An act of a person running in a window (acts inside it each have their own): the data files it
// changed and whether it wrote a line of its own.
struct FutoAktus {
  std::vector<std::string> fajlok;    // names of the data files changed, in the order first changed
  std::vector<std::string> vizsgalt;  // paths already looked up in the catalogue
  bool naplozott = false;
};
std::vector<FutoAktus>& FutoAktusok() {
  static std::vector<FutoAktus> v;
  return v;
}
bool alapSorIrasa = false;  // the line of an act without one of its own is being written

// Every start and end of an act is a new collection: a file changed again after an act inside
// this one ended is told to this one again.
void UjGyujtes() {
  static uint64_t szamlalo = 0;
  fajlValtozasFigyeles.kor = FutoAktusok().empty() ? 0 : ++szamlalo;
}

void AktusFajlja(const std::string& utvonal) {
  if (FutoAktusok().empty()) return;
  FutoAktus& a = FutoAktusok().back();
  // A file opened and closed again for each record is looked up once.
  if (std::find(a.vizsgalt.begin(), a.vizsgalt.end(), utvonal) != a.vizsgalt.end()) return;
  a.vizsgalt.push_back(utvonal);
  const AdatFajl* f = AdatFajlUtvonalon(utvonal);
  if (!f || !NaplobaTartozik(*f)) return;
  std::string nev = platform::os::BaseName(utvonal);
  if (std::find(a.fajlok.begin(), a.fajlok.end(), nev) == a.fajlok.end()) a.fajlok.push_back(std::move(nev));
}

}  // namespace

std::string HNalapSor(const std::string& ablak, const std::string& aktus, const std::vector<std::string>& fajlok) {
  // What was done must show however long the window's caption: the act keeps its room. Named
  // alone (a menu item's act), it has the whole line.
  const std::string a = aktus.substr(0, ablak.empty() ? kSzovegHossz : kSzovegHossz / 2);
  std::string sor = a.empty() ? ablak : Levag(ablak.substr(0, kSzovegHossz - a.size() - 2)) + ": " + a;
  if (ablak.empty()) sor = a;
  // The files as far as they fit whole, the first changed first.
  std::string zarojel;
  for (const std::string& f : fajlok) {
    const std::string b = (zarojel.empty() ? " (" : zarojel + ", ") + f;
    if (sor.size() + b.size() + 1 > kSzovegHossz) break;
    zarojel = b;
  }
  return zarojel.empty() ? sor : sor + zarojel + ")";
}

namespace {

void AktusKezdete() {
  FutoAktusok().emplace_back();
  UjGyujtes();
}

void AktusVege(const std::function<ui::AktusNevek()>& nevek) {
  if (FutoAktusok().empty()) return;
  FutoAktus a = std::move(FutoAktusok().back());
  FutoAktusok().pop_back();
  UjGyujtes();
  if (a.fajlok.empty() || a.naplozott) return;
  const ui::AktusNevek n = nevek();
  struct AlapSor {
    AlapSor() { alapSorIrasa = true; }
    ~AlapSor() { alapSorIrasa = false; }
  } jelzes;
  HNirasValtozasUtan(HNalapSor(n.ablak, n.aktus, a.fajlok));
}

const bool kAktusNaplo = [] {
  fajlValtozasFigyeles.figyelo = AktusFajlja;
  ui::AktusNaplo().kezdet = AktusKezdete;
  ui::AktusNaplo().veg = AktusVege;
  return true;
}();
}  // namespace

void HNiras(const std::string& mit) {
  // A line of the act's own, written or attempted: the act needs none from the log.
  if (!alapSorIrasa && !FutoAktusok().empty()) FutoAktusok().back().naplozott = true;
  HNrek = HNbejegyzes(mit);
  // The opener creates the month's file when this is its first entry; the entry itself is
  // appended in one locked write. A part entry that an earlier torn write left is cut off first,
  // so it never shifts this entry and every later one, nor reads as an entry of its own.
  // Opened to append an entry: a failure here is told as the opening it was, never as a read.
  try {
    HNnyitas();
  } catch (const IoError& e) {
    if (e.HasOp()) throw;
    throw IoError(e.Code(), e.Path(), platform::os::Op::Open);
  }
  HNfile.Close();
  const std::string utvonal = HNfile.Path();
  // Named as the write it was: an EIO here is no read error.
  if (int err = platform::os::AppendAtBoundary(utvonal, HNrek.raw.data(), HNrek.raw.size(), HNtype::kSize))
    throw IoError(IoCodeFromErrno(err, utvonal), utvonal, platform::os::Op::Write);
}

bool HNirasValtozasUtan(const std::vector<std::string>& bejegyzesek) {
  for (size_t i = 0; i < bejegyzesek.size(); ++i) {
    try {
      HNiras(bejegyzesek[i]);
    } catch (const IoError& e) {
      std::string mi = "\"" + Levag(bejegyzesek[i].substr(0, kSzovegHossz)) + "\"";
      if (const size_t tobbi = bejegyzesek.size() - i - 1; tobbi > 0) mi += " és további " + std::to_string(tobbi);
      ui::ShowMessage("A változás megtörtént, csak a használati naplóba nem sikerült beírni a bejegyzését (" + mi +
                      ").\r" + e.what());
      return false;
    }
  }
  return true;
}

void SorTarolasNaplozva(const std::string& fajl, const std::string& sor, const std::string& mit, bool lemezre) {
  std::string volt;
  if (ElsoSorOlvasas(fajl, volt) == 0 && volt == sor) return;
  ReplaceTextFile(fajl, [&](TextFile& f) { f.WriteLn(sor); }, lemezre);
  HNirasValtozasUtan(mit + ": " + sor);
}

bool HNszuroRendben(const HNszuro& szuro) {
  bool ures = true;
  int32_t szam = 0;
  return KezeloSzam(szuro.kezelo, ures, szam);
}

bool HNszures(const HNtype& e, const HNszuro& szuro) {
  if (e.cegkod != 0 && e.cegkod != PELTArek.cegkod) return false;
  if (e.munkaIdopont < szuro.kezd || e.munkaIdopont > szuro.vege) return false;
  bool ures = true;
  int32_t szam = 0;
  if (!KezeloSzam(szuro.kezelo, ures, szam)) return false;
  if (!ures && e.kezelo != szam) return false;
  if (!szuro.szoveg.empty() &&
      platform::UpperCase(e.szoveg).find(platform::UpperCase(szuro.szoveg)) == std::string::npos)
    return false;
  return true;
}

HNszuro HNalapSzuro() {
  const std::string ev = MunkaDatum.substr(0, 4);
  return {ev + ".01.01 00:00", ev + ".12.31 23:59", {}, {}};
}

std::string HNlistaSor(const HNtype& e, int64_t sorszam) {
  return ListLine(KezeloKod(e.kezelo) + " " + e.kezeloNev.substr(0, 20) + " " + e.cegNev + " " + e.munkaIdopont + " " +
                      e.szoveg + " ",
                  sorszam);
}

std::vector<std::string> HNlistaBetoltes(const HNszuro& szuro, const std::function<void(int)>& csik) {
  std::vector<std::string> sorok;
  HNnyitas();
  const int64_t n = HNfile.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    HNfile.Read(HNrek);
    if (csik) csik(static_cast<int>(std::lround(100.0 * static_cast<double>(i + 1) / static_cast<double>(n))));
    if (HNszures(HNrek, szuro)) sorok.push_back(HNlistaSor(HNrek, i));
  }
  HNfile.Close();
  if (csik) csik(0);
  return sorok;
}

namespace {
void NyomtatasOldalFejlec(const std::string& lekerdezes, int oldal) {
  FejlecIras();
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(NyomtKod1 + Kozepre("Használati napló", 86) + NyomtKod2);
  NyomtatFile.Write(NyomtKod6);
  NyomtatFile.WriteLn("Lekérdezés: " + Kozepre(lekerdezes, 104));
  NyomtatFile.WriteLn("Dátum: " + MunkaDatum + Kozepre(Levag(PELTArek.nev), 78) + " Oldal: " +
                      JobbraIgazit(std::to_string(oldal), 3));
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(kNyomtatasFejlec);
  NyomtatFile.WriteLn(std::string(106, '-'));
}
}  // namespace

void HNnyomtatas(const HNszuro& szuro, const std::function<void(int)>& csik) {
  NyomtatasKezdes();
  HNnyitas();
  std::string lekerdezes = szuro.kezd + "-" + szuro.vege;
  if (!szuro.kezelo.empty()) lekerdezes += " Kezelő: " + szuro.kezelo;
  if (!szuro.szoveg.empty()) lekerdezes += " Szöveg: " + szuro.szoveg;
  Paginator lap(LapKeret(NYCONFrek), 6, [&](int oldal) { NyomtatasOldalFejlec(lekerdezes, oldal); },
                [] { NyomtatFile.WriteLn(std::string(106, '-')); });
  const int64_t n = HNfile.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    HNfile.Read(HNrek);
    // Every entry read opens a page, even one the filters leave out.
    lap.Open();
    if (csik) csik(static_cast<int>(std::lround(100.0 * static_cast<double>(i + 1) / static_cast<double>(n))));
    if (HNszures(HNrek, szuro))
      lap.Line(KezeloKod(HNrek.kezelo) + " " + HNrek.kezeloNev.substr(0, 20) + " " + HNrek.cegNev + " " +
               HNrek.munkaIdopont + " " + HNrek.szoveg.substr(0, 40));
    lap.BreakIfFull();
  }
  lap.Finish();
  HNfile.Close();
  if (csik) csik(0);
  NyomtatasVege();
}
