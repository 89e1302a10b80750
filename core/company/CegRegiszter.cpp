#include "core/company/CegRegiszter.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/runtime/Clock.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"
#include "core/dialogs/SearchList.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/RekordRendezes.h"
#include "core/text/KodlapokDatumok.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"
#include "ui/Messages.h"

RecordFile CEGEKfile(PELTAtype::kSize);

const char* const kCegListaFejlec = "SSz Cég neve                             Adószám";
const char* const kKonyvtarNevHiba =
    "A könyvtárnév nem tartalmazhat elérési utat (\"/\", \"\\\", \"..\", meghajtó betűjele)!\r"
    "Kérem változtassa meg!";
const char* const kKonyvtarNevVezerlo =
    "A könyvtárnév nem tartalmazhat vezérlőkaraktert (tabulátort, ESC-et, DEL-t vagy más nem látható jelet)!\r"
    "Kérem változtassa meg!";

namespace {
// The office's company register, its deleted companies and its company-code counter.
const AdatFajl kCegekFajl{"SVX5_CEGEK.DTA", PELTAtype::kSize, Szint::Munka, Idoszak::Allando, kCsakHelyben, false};
const AdatFajl kToroltCegekFajl{"SVX5_TOROLT_CEGEK.DTA", PELTAtype::kSize, Szint::Munka, Idoszak::Allando, kCsakHelyben,
                                false};
const AdatFajl kCSSZfajl{"CSSZ.DTA", 4, Szint::Munka, Idoszak::Allando, kCsakHelyben, false};
const bool kRegiszterFajlok = AdatFajlokRegisztralasa({&kCegekFajl, &kToroltCegekFajl, &kCSSZfajl});
// The counter grows only with a company added, which the register logs.
const bool kNaplonKivuliCegFajl = NaplonKivuliFajlokRegisztralasa({&kCSSZfajl});

const bool kReset = [] {
  RegisterStateReset([] { CEGEKfile.Assign({}); });
  return true;
}();

std::string KonyvtarKulcs(const std::string& k) { return platform::UpperCase(Levag(k)); }

// "CSSZ.DTA": the last company code handed out. The counter only ever grows, so a code is never
// handed out twice, even after the company holding it was deleted.
int32_t KovetkezoCegkod() {
  RecordFile f(4);
  f.Assign(WFajl("CSSZ.DTA"));
  OpenOrCreate(f, IOEredmeny, [](RecordFile& uj) {
    uint8_t nulla[4] = {0, 0, 0, 0};
    uj.WriteRaw(nulla);
  });
  uint8_t b[4] = {0, 0, 0, 0};
  // A file another workstation has just created is empty for a moment: it counts as 0.
  if (f.FileSize() > 0) f.ReadRaw(b);
  int32_t kod = rec::GetI32(b) + 1;
  // A register taken over from the previous version (or a lost counter file) may already hold
  // higher codes; handing one of them out again would give the new company another's rights.
  for (const PELTAtype& c : MindenCeg()) kod = std::max(kod, c.cegkod + 1);
  rec::PutI32(b, kod);
  f.Seek(0);
  f.WriteRaw(b);
  f.Close();
  return kod;
}

std::string PozicioFajl() { return PFajl("PELTAPOZ" + AdatEv + ".DTA"); }

std::string RegiszterFajl() { return WFajl("SVX5_CEGEK.DTA"); }

std::string ToroltFajl() { return WFajl("SVX5_TOROLT_CEGEK.DTA"); }

// The last company deleted from the register that had this folder, when there is one: its code
// is what the operators' rights name.
bool ToroltCeg(const std::string& konyvt, PELTAtype& ceg) {
  const std::string ut = ToroltFajl();
  if (!FajlLetezik(ut)) return false;
  RecordFile f(PELTAtype::kSize);
  f.Assign(ut);
  f.OpenRead();
  const std::string kulcs = KonyvtarKulcs(konyvt);
  bool van = false;
  PELTAtype c;
  for (int64_t i = 0, n = f.FileSize(); i < n; ++i) {
    f.Read(c);
    if (c.cegkod > 0 && KonyvtarKulcs(c.konyvt) == kulcs) {
      ceg = c;
      van = true;
    }
  }
  f.Close();
  return van;
}

// The length of a damaged register the operator chose to leave as it is for now: the question
// is not repeated for it while only reading.
int64_t hagyottHossz = -1;

const bool kSerultReset = [] {
  RegisterStateReset([] { hagyottHossz = -1; });
  return true;
}();

std::string MaradekFajl() {
  const DatumIdo most = clock_::Most();
  char belyeg[32];
  std::snprintf(belyeg, sizeof belyeg, "%04d%02d%02d%02d%02d%02d", most.ev, most.ho, most.nap, most.ora, most.perc,
                most.mp);
  return RegiszterFajl() + "." + belyeg + ".maradek";
}

// Keeps the whole records of the open register: the bytes after them go into `mentes` first,
// flushed, and only then is the register cut.
void CsonkaMaradekLevagasa(int64_t bajtok, const std::string& mentes) {
  namespace os = platform::os;
  ExclusiveLock zar(MunkaKonyvtar);
  // The length as it is under the lock: a record a colleague finished appending since the
  // question was asked is whole and stays.
  if (int e = os::FileSize(RegiszterFajl(), bajtok)) throw IoError(IoCodeFromErrno(e, RegiszterFajl()), RegiszterFajl());
  if (bajtok % PELTAtype::kSize == 0) return;
  const int64_t egesz = bajtok / PELTAtype::kSize;
  std::string maradek(static_cast<size_t>(bajtok - egesz * PELTAtype::kSize), '\0');
  const std::string ut = RegiszterFajl();
  int fd = -1;
  if (int err = os::Open(ut, false, fd)) throw IoError(IoCodeFromErrno(err, ut), ut);
  size_t got = 0;
  int err = os::Seek(fd, egesz * PELTAtype::kSize);
  if (!err) err = os::Read(fd, maradek.data(), maradek.size(), got);
  os::Close(fd);
  if (err) throw IoError(IoCodeFromErrno(err, ut), ut);
  if (got != maradek.size()) throw IoError(iocode::ReadFault, ut);

  if (int e = os::Create(mentes, fd)) throw IoError(IoCodeFromErrno(e, mentes), mentes);
  size_t put = 0;
  err = os::Write(fd, maradek.data(), maradek.size(), put);
  os::Op hol = os::Op::Write;
  if (!err) {
    hol = os::Op::Sync;
    err = os::SyncFile(fd);
  }
  int zarasHiba = os::Close(fd);
  if (!err && zarasHiba) hol = os::Op::Close;
  if (err || zarasHiba) throw IoError(IoCodeFromErrno(err ? err : zarasHiba, mentes), mentes, hol);
  os::SyncDir(os::DirName(mentes));

  CEGEKfile.Seek(egesz);
  CEGEKfile.Truncate();
  if (int e = os::SyncPath(ut)) throw IoError(IoCodeFromErrno(e, ut), ut, os::Op::Sync);
  CEGEKfile.Seek(0);
}

// Whether the open register holds whole records only. A register cut in a record is told with
// its name; nothing is written into it until the operator chose: keep the whole records (the
// rest saved beside under a dated name), or leave it for now. `irashoz` asks even when the
// operator left it before, because a write is about to happen.
bool RegiszterEp(bool irashoz) {
  int64_t bajtok = 0;
  if (platform::os::FileSize(RegiszterFajl(), bajtok) != 0 || bajtok % PELTAtype::kSize == 0) return true;
  {
    // A colleague's append in progress shows the length of a part record for a moment (the
    // length grows page by page): looked at again once no one writes the register, it is whole.
    // Every writer of the register holds the working folder exclusively.
    ExclusiveLock zar(MunkaKonyvtar);
    if (platform::os::FileSize(RegiszterFajl(), bajtok) != 0 || bajtok % PELTAtype::kSize == 0) return true;
  }
  if (!irashoz && bajtok == hagyottHossz) return false;
  const std::string mentes = MaradekFajl();
  const int64_t egesz = bajtok / PELTAtype::kSize;
  if (!ui::YesNo("A cégek listája (\"" + RegiszterFajl() + "\") sérült: a hossza " + std::to_string(bajtok) +
                 " bájt, ami nem egész számú cég. Ép cég van benne: " + std::to_string(egesz) +
                 ".\nMegtartsam az ép cégeket, és a fájl végén lévő csonka maradékot elmentsem a \"" + mentes +
                 "\" fájlba? (Nem: addig semmit sem írok a listába.)")) {
    hagyottHossz = bajtok;
    return false;
  }
  CsonkaMaradekLevagasa(bajtok, mentes);
  hagyottHossz = -1;
  return true;
}

std::string SerultRegiszterUzenet() {
  return "A cégek listája (\"" + RegiszterFajl() +
         "\") sérült, és nem döntött a javításáról, ezért nem írok bele. A művelet elmaradt.";
}

// Before a change of the register: false when it stays damaged (the caller says so).
bool RegiszterIrhato() {
  CEGEKfile.Assign(RegiszterFajl());
  OpenOrCreate(CEGEKfile);
  const bool ep = RegiszterEp(true);
  CEGEKfile.Close();
  return ep;
}

}  // namespace

std::vector<PELTAtype> MindenCeg() {
  CEGEKnyitas();
  std::vector<PELTAtype> cegek(static_cast<size_t>(CEGEKfile.FileSize()));
  for (auto& c : cegek) CEGEKfile.Read(c);
  CEGEKfile.Close();
  return cegek;
}

std::vector<PELTAtype> HozzaferhetoCegek() {
  const JogTabla jogok(JogokBeolvasasa(BelepesAllapot));
  std::vector<PELTAtype> v;
  for (const PELTAtype& c : MindenCeg())
    if (JogEllenorzes(jogok, BelepesAllapot, c.cegkod, 0)) v.push_back(c);
  return v;
}

bool CegbeBelephet(const std::string& konyvt) {
  PELTAtype ceg;
  const int pozicio = KonyvtarKereses(Levag(konyvt));
  return pozicio >= 0 && PELTAinput(pozicio, ceg) && JogEllenorzes(BelepesAllapot, ceg.cegkod, 0);
}

PELTAtype UresCegRekord() {
  PELTAtype r;
  r.orszag = "HU";
  r.irsz = "0000";
  r.status = 1;
  return r;
}

void CEGEKnyitas() {
  CEGEKfile.Assign(RegiszterFajl());
  OpenOrCreate(CEGEKfile);
  if (!RegiszterEp(false)) return;
  // An old register that cannot be looked at must not pass for none: once a company is added,
  // its companies would never be taken over.
  if (CEGEKfile.FileSize() == 0 && FajlLetezik(WFajl("SVX4_CEGEK.DTA"))) CEGEKatvetel();
}

void CEGEKatvetel() {
  // The register is open and empty here; the take-over fills it and leaves it open again.
  ExclusiveLock zar(MunkaKonyvtar);
  SeedFromCentralFile(CEGEKfile, WFajl("SVX4_CEGEK.DTA"));
  CEGEKfile.Seek(0);
}

bool CEGiras(int pozicio, int32_t visszakapottKod) {
  // The folder's check, the new code and the appended record belong together: two workstations
  // adding at once must neither list one folder twice, get the same code nor write over each
  // other's company.
  ExclusiveLock zar(MunkaKonyvtar);
  CEGEKnyitas();
  if (!RegiszterEp(false)) {
    CEGEKfile.Close();
    throw std::runtime_error(SerultRegiszterUzenet());
  }
  CEGEKfile.Close();
  if (pozicio >= 0) throw std::logic_error("A listában lévő cég csak a könyvtárneve alapján módosítható.");
  const std::vector<PELTAtype> cegek = MindenCeg();
  if (KonyvtarIndex(cegek).Kereses(PELTArek.konyvt) >= 0) return false;
  // A code comes back only while no listed company holds it: two companies must never share
  // one operator's rights.
  bool foglalt = visszakapottKod <= 0;
  if (!foglalt)
    for (const PELTAtype& c : cegek) foglalt = foglalt || c.cegkod == visszakapottKod;
  PELTArek.cegkod = foglalt ? KovetkezoCegkod() : visszakapottKod;
  CEGEKnyitas();
  RekordHozzafuzes(CEGEKfile, PELTArek);
  CEGEKfile.Close();
  return true;
}

KonyvtarIndex::KonyvtarIndex(const std::vector<PELTAtype>& cegek)
    : index_(cegek, [](const PELTAtype& c) { return KonyvtarKulcs(c.konyvt); }) {}

int KonyvtarIndex::Kereses(const std::string& konyvt) const {
  auto hely = index_.First(KonyvtarKulcs(konyvt));
  return hely ? static_cast<int>(*hely) : -1;
}

int KonyvtarKereses(const std::string& konyvt) { return KonyvtarIndex(MindenCeg()).Kereses(konyvt); }

bool PELTAinput(int sorszam, PELTAtype& rek) {
  CEGEKnyitas();
  bool van = sorszam >= 0 && sorszam < CEGEKfile.FileSize();
  if (van) {
    CEGEKfile.Seek(sorszam);
    CEGEKfile.Read(rek);
  }
  CEGEKfile.Close();
  return van;
}

std::string SerultCegUzenet(const PELTAtype& ceg, const std::string& konyvt) {
  return "A(z) \"" + Levag(ceg.nev) + "\" cég nyilvántartási adata sérült: a könyvtárneve (\"" + konyvt +
         "\") nem egyetlen könyvtár neve, ezért a céget nem nyitom meg. Hívja a forgalmazót!";
}

std::string CegListaSor(const PELTAtype& ceg, int sorszam) {
  std::string sor =
      JobbraIgazit(std::to_string(sorszam), 3) + " " + BalraIgazit(ceg.nev.substr(0, 36), 36) + " " + ceg.adosz;
  if (!KonyvtarNevRendben(ceg.konyvt)) sor += "  SÉRÜLT: \"" + ceg.konyvt + "\"";
  return sor;
}

std::vector<std::string> CegListaBeolvasas() {
  std::vector<std::string> sorok;
  auto cegek = MindenCeg();
  for (size_t i = 0; i < cegek.size(); ++i) sorok.push_back(CegListaSor(cegek[i], static_cast<int>(i) + 1));
  return sorok;
}

std::string KonyvtarJavaslat(const std::string& adosz, int status) {
  const std::string elso8 = adosz.substr(0, 8);
  const std::string masodiktol = adosz.size() > 1 ? adosz.substr(1, 7) : std::string();
  switch (status) {
    case 0: return "E" + masodiktol;
    case 1: return elso8;
    case 2: return "V" + masodiktol;
    case 3: return "F" + masodiktol;
    default: return {};
  }
}

bool AdoszamHosszRendben(const std::string& adosz) {
  size_t n = 0;
  for (char c : adosz)
    if (c != ' ' && c != '-') ++n;
  return n == 11;
}

std::string CegHozzaadas(const CegAdatok& be) {
  if (!AdoszamHosszRendben(be.adosz)) return "Kérem, hogy adjon meg egy adószámot \"12345678-2-07\" formában.";
  PELTArek = UresCegRekord();
  PELTArek.nev = be.nev;
  PELTArek.irsz = be.irsz;
  PELTArek.varos = be.varos;
  PELTArek.cim = be.cim;
  PELTArek.adosz = be.adosz;
  PELTArek.status = be.status;
  PELTArek.konyvt = Levag(be.konyvt);
  const auto tarolt = PELTArek.ToBytes();  // the stored texts are cut to their capacities
  PELTArek.FromBytes(tarolt.data());
  if (!RegiszterIrhato()) return SerultRegiszterUzenet();
  if (PELTArek.konyvt.empty() || PELTArek.nev.empty()) return "A cégnevet és a könyvtárnevet ki kell tölteni!";
  if (!KonyvtarNevRendben(PELTArek.konyvt))
    return VezerloKarakterVan(PELTArek.konyvt) ? kKonyvtarNevVezerlo : kKonyvtarNevHiba;
  PELTAtype torolt;
  const int32_t regiKod = ToroltCeg(PELTArek.konyvt, torolt) ? torolt.cegkod : 0;
  if (!CEGiras(-1, regiKod)) return "Ez a könyvtárnév már létezik!\rKérem változtassa meg!";
  HNirasValtozasUtan("Új cég felvitele: " + Levag(PELTArek.nev) +
         (regiKod > 0 && PELTArek.cegkod == regiKod ? " (korábbi cégkódja: " + std::to_string(regiKod) + ")" : ""));
  return {};
}

namespace {
std::string ModositasTiltasa(const PELTAtype& ceg) {
  return "Ön nem fér hozzá a(z) \"" + Levag(ceg.nev) + "\" céghez, ezért az adatait sem módosíthatja.";
}
}  // namespace

std::string CegModositasTiltva(const std::string& konyvt) {
  PELTAtype ceg;
  const int pozicio = KonyvtarKereses(Levag(konyvt));
  if (pozicio < 0 || !PELTAinput(pozicio, ceg) || JogEllenorzes(BelepesAllapot, ceg.cegkod, 0)) return {};
  return ModositasTiltasa(ceg);
}

VisszairasEredmeny CegModositas(const CegAdatok& be, OlvasottRekord<PELTAtype>& olvasott, std::string& uzenet) {
  uzenet.clear();
  const std::string konyvt = Levag(be.konyvt);
  // The name is padded below; an emptied name field must still be refused.
  if (konyvt.empty() || Levag(be.nev).empty()) {
    uzenet = "A cégnevet és a könyvtárnevet ki kell tölteni!";
    return VisszairasEredmeny::Elutasitva;
  }
  if (!RegiszterIrhato()) {
    uzenet = SerultRegiszterUzenet();
    return VisszairasEredmeny::Elutasitva;
  }
  PELTAtype uj;
  {
    // The company is looked for, checked, compared and written as one step: another
    // workstation's move or deletion in between would put this change on another company.
    ExclusiveLock zar(MunkaKonyvtar);
    const std::vector<PELTAtype> cegek = MindenCeg();
    const int pozicio = KonyvtarIndex(cegek).Kereses(konyvt);
    if (pozicio < 0) {
      uzenet = "Az alkönyvtár nem módosítható!";
      return VisszairasEredmeny::Elutasitva;
    }
    const PELTAtype& ceg = cegek[static_cast<size_t>(pozicio)];
    if (!JogEllenorzes(BelepesAllapot, ceg.cegkod, 0)) {
      HNiras("Sikertelen módosítási kísérlet: " + Levag(ceg.nev));
      uzenet = ModositasTiltasa(ceg);
      return VisszairasEredmeny::Elutasitva;
    }
    PELTAtype olvasottCeg;
    olvasottCeg.FromBytes(olvasott.olvasott.data());
    if (KonyvtarKulcs(olvasottCeg.konyvt) != KonyvtarKulcs(konyvt)) {
      olvasott.Olvasva(ceg);
      olvasottCeg = ceg;
    }
    const auto most = ceg.ToBytes();
    if (most != olvasott.varhato) {
      olvasott.friss = most;
      return VisszairasEredmeny::Valtozott;
    }
    PELTAtype beirt = olvasottCeg;
    beirt.nev = BalraIgazit(be.nev, 60);
    beirt.irsz = BalraIgazit(be.irsz, 6);
    beirt.varos = BalraIgazit(be.varos, 30);
    beirt.cim = BalraIgazit(be.cim, 30);
    beirt.adosz = BalraIgazit(be.adosz, 13);
    beirt.status = be.status;
    beirt.konyvt = konyvt;
    const auto beirtBajtok = beirt.ToBytes();
    auto ki = most;
    MezokFrissre(PELTAtype::layout().fields(), olvasott.olvasott.data(), beirtBajtok.data(), ki.data(),
                 PELTAtype::kSize);
    uj.FromBytes(ki.data());
    CEGEKnyitas();
    CEGEKfile.Seek(pozicio);
    CEGEKfile.Write(uj);
    CEGEKfile.Close();
  }
  PELTArek = uj;
  olvasott.Olvasva(uj);
  HNirasValtozasUtan("Cég adatainak módosítása: " + Levag(PELTArek.nev));
  return VisszairasEredmeny::Irva;
}

std::string NincsMarCegUzenet(const std::string& konyvt) {
  return "A(z) \"" + Levag(konyvt) +
         "\" könyvtárú cég időközben már nincs a listában (egy másik munkaállomáson törölték). A művelet elmaradt.";
}

std::string MeglevoCegAdatok(const std::string& konyvt) {
  const std::string nev = Levag(konyvt);
  if (nev.empty() || !KonyvtarNevRendben(nev)) return {};
  PELTAtype torolt;
  if (ToroltCeg(nev, torolt))
    return "A(z) \"" + nev + "\" könyvtár a korábban törölt \"" + Levag(torolt.nev) +
           "\" cégé volt. A cég visszakapja a korábbi cégkódját, így a kezelők jogai rá ugyanúgy érvényesek, "
           "mint a törlése előtt, és a könyvtárban lévő adatai is az övéi lesznek. Felveszi a céget?";
  const std::string mappa = WFajl(nev);
  if (!MappaLetezik(mappa)) return {};
  bool adat = false;
  for (const std::string& f : MappaTartalma(mappa)) adat = adat || platform::UpperCase(f) != "SALVIX.LCK";
  if (!adat) return {};
  return "A(z) \"" + mappa + "\" könyvtárban már vannak egy cég adatai. Az új cég ezeket az adatokat kapja meg. "
         "Biztosan ezzel a könyvtárral veszi fel a céget?";
}

std::string CegTorlesTiltva(int pozicio) {
  PELTAtype ceg;
  if (!PELTAinput(pozicio, ceg) || JogEllenorzes(BelepesAllapot, ceg.cegkod, 0)) return {};
  return "Ön nem fér hozzá a(z) \"" + Levag(ceg.nev) + "\" céghez, ezért a listából sem törölheti.";
}

namespace {
// The place of the company of folder `konyvt` in `cegek`: `pozicio` while it still holds that
// company, otherwise the first that does; -1 when none.
int CegHelye(const std::vector<PELTAtype>& cegek, int pozicio, const std::string& konyvt) {
  const std::string kulcs = KonyvtarKulcs(konyvt);
  if (pozicio >= 0 && pozicio < static_cast<int>(cegek.size()) &&
      KonyvtarKulcs(cegek[static_cast<size_t>(pozicio)].konyvt) == kulcs)
    return pozicio;
  return kulcs.empty() ? -1 : KonyvtarIndex(cegek).Kereses(kulcs);
}
}  // namespace

int CegTorles(int pozicio, const std::string& konyvt) {
  ExclusiveLock zar(MunkaKonyvtar);
  if (!RegiszterIrhato()) {
    ui::ShowMessage(SerultRegiszterUzenet());
    return static_cast<int>(MindenCeg().size());
  }
  auto cegek = MindenCeg();
  // The company the list line showed, wherever it is now: a colleague's move or deletion since
  // the list was read puts another company at that line.
  pozicio = CegHelye(cegek, pozicio, konyvt);
  if (pozicio < 0) {
    ui::ShowMessage(NincsMarCegUzenet(konyvt));
    return static_cast<int>(cegek.size());
  }
  if (const std::string tiltas = CegTorlesTiltva(pozicio); !tiltas.empty()) {
    HNiras("Sikertelen törlési kísérlet: " + Levag(cegek[static_cast<size_t>(pozicio)].nev));
    ui::ShowMessage(tiltas);
    return static_cast<int>(cegek.size());
  }
  PELTArek = cegek[static_cast<size_t>(pozicio)];

  RecordFile torolt(PELTAtype::kSize);
  torolt.Assign(ToroltFajl());
  OpenOrCreate(torolt);
  torolt.Seek(torolt.FileSize());
  torolt.WriteCopy(PELTArek);
  torolt.Close();
  HNirasValtozasUtan("Cég törlése a listából: " + Levag(PELTArek.nev));

  // The register is written anew beside the old one and renamed into place, so a failure halfway
  // leaves the whole old register rather than a cut one.
  int marad = 0;
  ReplaceFileByWriting(WFajl("SVX5_CEGEK.DTA"), PELTAtype::kSize, [&](RecordFile& uj) {
    for (size_t i = 0; i < cegek.size(); ++i) {
      const PELTAtype& c = cegek[i];
      if (static_cast<int>(i) == pozicio ||
          (c.nev == PELTArek.nev && c.cim == PELTArek.cim && c.konyvt == PELTArek.konyvt))
        continue;
      uj.WriteRaw(c.raw.data());
      ++marad;
    }
  });
  return marad;
}

int CegMozgatas(int pozicio, int irany, const std::string& konyvt) {
  ExclusiveLock zar(MunkaKonyvtar);
  if (!RegiszterIrhato()) {
    ui::ShowMessage(SerultRegiszterUzenet());
    return pozicio;
  }
  pozicio = CegHelye(MindenCeg(), pozicio, konyvt);
  if (pozicio < 0) {
    ui::ShowMessage(NincsMarCegUzenet(konyvt));
    return -1;
  }
  CEGEKnyitas();
  const int64_t n = CEGEKfile.FileSize();
  const int64_t cel = pozicio + irany;
  if (pozicio < 0 || pozicio >= n || cel < 0 || cel >= n) {
    CEGEKfile.Close();
    return pozicio;
  }
  RekordCsere(CEGEKfile, pozicio, cel);
  CEGEKfile.Seek(cel);
  CEGEKfile.Read(PELTArek);
  CEGEKfile.Close();
  return static_cast<int>(cel);
}

void CegRendezes() {
  ExclusiveLock zar(MunkaKonyvtar);
  if (!RegiszterIrhato()) {
    ui::ShowMessage(SerultRegiszterUzenet());
    return;
  }
  CEGEKnyitas();
  // Hungarian order, accented letters beside their plain ones; the bytes only break a tie.
  SortRecordFile<PELTAtype>(CEGEKfile, 2, [](const PELTAtype& c) {
    return NevsorKulcs(c.nev) + '\x01' + c.nev + '\x01' + c.adosz;
  });
  HNirasValtozasUtan("Cégek rendezése névsorba");
}

int MentettCegPozicio() {
  RecordFile f(4);
  f.Assign(PozicioFajl());
  if (f.TryOpen() != 0) return -1;
  uint8_t b[4];
  int poz = -1;
  if (f.FileSize() > 0) {
    f.ReadRaw(b);
    poz = rec::GetI32(b);
  }
  f.Close();
  return poz;
}

namespace {
std::string CegreBelepes(const PELTAtype& ceg, int pozicio) {
  if (!KonyvtarNevRendben(ceg.konyvt)) return SerultCegUzenet(ceg, ceg.konyvt);
  RecordFile f(4);
  f.Assign(PozicioFajl());
  f.Rewrite();
  uint8_t b[4];
  rec::PutI32(b, pozicio);
  f.WriteRaw(b);
  f.Close();
  PELTArek = ceg;
  CegKonyvtar = ceg.konyvt;
  return {};
}
}  // namespace

std::string CegBelepes(int pozicio) {
  PELTAtype ceg;
  if (!PELTAinput(pozicio, ceg)) return "Először ki kell jelölni, melyikbe szeretne belépni!";
  return CegreBelepes(ceg, pozicio);
}

std::string CegBelepes(int pozicio, const std::string& konyvt) {
  // The company the list line showed, wherever it is now: a colleague's move or deletion since
  // the list was read puts another company at that line.
  const auto cegek = MindenCeg();
  const int hely = CegHelye(cegek, pozicio, konyvt);
  if (hely < 0) return NincsMarCegUzenet(konyvt);
  return CegreBelepes(cegek[static_cast<size_t>(hely)], hely);
}

int CegKereses(const std::vector<std::string>& sorok, int tol, const std::string& szoveg) {
  return FindLine(sorok, tol, szoveg);
}
