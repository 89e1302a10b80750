#include "core/company/CegRegiszter.h"

#include <algorithm>

#include "core/files/AdatUnit.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/SearchList.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/files/RekordRendezes.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Os.h"

RecordFile CEGEKfile(PELTAtype::kSize);

const char* const kCegListaFejlec = "SSz Cég neve                             Adószám";
const char* const kKonyvtarNevHiba =
    "A könyvtárnév nem tartalmazhat elérési utat (\"/\", \"\\\", \"..\", meghajtó betűjele)!\r"
    "Kérem változtassa meg!";

namespace {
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

}  // namespace

std::vector<PELTAtype> MindenCeg() {
  CEGEKnyitas();
  std::vector<PELTAtype> cegek(static_cast<size_t>(CEGEKfile.FileSize()));
  for (auto& c : cegek) CEGEKfile.Read(c);
  CEGEKfile.Close();
  return cegek;
}

PELTAtype UresCegRekord() {
  PELTAtype r;
  r.orszag = "HU";
  r.irsz = "0000";
  r.status = 1;
  return r;
}

void CEGEKnyitas() {
  CEGEKfile.Assign(WFajl("SVX5_CEGEK.DTA"));
  OpenOrCreate(CEGEKfile);
  if (CEGEKfile.FileSize() == 0 && platform::os::FileExists(WFajl("SVX4_CEGEK.DTA"))) CEGEKatvetel();
}

void CEGEKatvetel() {
  // The register is open and empty here; the take-over fills it and leaves it open again.
  SeedFromCentralFile(CEGEKfile, WFajl("SVX4_CEGEK.DTA"));
  CEGEKfile.Seek(0);
}

void CEGiras(int pozicio) {
  if (pozicio < 0) PELTArek.cegkod = KovetkezoCegkod();
  CEGEKnyitas();
  CEGEKfile.Seek(pozicio >= 0 ? pozicio : CEGEKfile.FileSize());
  CEGEKfile.Write(PELTArek);
  CEGEKfile.Close();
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

bool KonyvtarNevRendben(const std::string& konyvt) {
  const std::string k = Levag(konyvt);
  if (k.empty() || k == "." || k.find("..") != std::string::npos) return false;
  for (unsigned char c : k)
    if (c < 32 || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

std::string CegListaSor(const PELTAtype& ceg, int sorszam) {
  return JobbraIgazit(std::to_string(sorszam), 3) + " " + BalraIgazit(ceg.nev.substr(0, 36), 36) + " " + ceg.adosz;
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
  if (PELTArek.konyvt.empty() || PELTArek.nev.empty()) return "A cégnevet és a könyvtárnevet ki kell tölteni!";
  if (!KonyvtarNevRendben(PELTArek.konyvt)) return kKonyvtarNevHiba;
  if (KonyvtarKereses(PELTArek.konyvt) >= 0) return "Ez a könyvtárnév már létezik!\rKérem változtassa meg!";
  CEGiras(-1);
  HNiras("Új cég felvitele: " + Levag(PELTArek.nev));
  return {};
}

std::string CegModositas(const CegAdatok& be) {
  const std::string konyvt = Levag(be.konyvt);
  // The name is padded below; an emptied name field must still be refused.
  if (konyvt.empty() || Levag(be.nev).empty()) return "A cégnevet és a könyvtárnevet ki kell tölteni!";
  int pozicio = KonyvtarKereses(konyvt);
  if (pozicio < 0 || !PELTAinput(pozicio, PELTArek)) return "Az alkönyvtár nem módosítható!";
  PELTArek.nev = BalraIgazit(be.nev, 60);
  PELTArek.irsz = BalraIgazit(be.irsz, 6);
  PELTArek.varos = BalraIgazit(be.varos, 30);
  PELTArek.cim = BalraIgazit(be.cim, 30);
  PELTArek.adosz = BalraIgazit(be.adosz, 13);
  PELTArek.status = be.status;
  PELTArek.konyvt = konyvt;
  CEGiras(pozicio);
  HNiras("Cég adatainak módosítása: " + Levag(PELTArek.nev));
  return {};
}

int CegTorles(int pozicio) {
  auto cegek = MindenCeg();
  if (pozicio < 0 || pozicio >= static_cast<int>(cegek.size())) return static_cast<int>(cegek.size());
  PELTArek = cegek[static_cast<size_t>(pozicio)];

  RecordFile torolt(PELTAtype::kSize);
  torolt.Assign(WFajl("SVX5_TOROLT_CEGEK.DTA"));
  OpenOrCreate(torolt);
  torolt.Seek(torolt.FileSize());
  torolt.WriteCopy(PELTArek);
  torolt.Close();
  HNiras("Cég törlése a listából: " + Levag(PELTArek.nev));

  // The register is written anew beside the old one and renamed into place, so a failure halfway
  // leaves the whole old register rather than a cut one.
  int marad = 0;
  ReplaceFileByWriting(WFajl("SVX5_CEGEK.DTA"), PELTAtype::kSize, [&](RecordFile& uj) {
    for (const auto& c : cegek) {
      if (c.nev == PELTArek.nev && c.cim == PELTArek.cim && c.konyvt == PELTArek.konyvt) continue;
      uj.WriteRaw(c.raw.data());
      ++marad;
    }
  });
  return marad;
}

int CegMozgatas(int pozicio, int irany) {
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
  CEGEKnyitas();
  SortRecordFile<PELTAtype>(CEGEKfile, 2, [](const PELTAtype& c) { return c.nev + c.adosz; });
  HNiras("Cégek rendezése névsorba");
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

std::string CegBelepes(int pozicio) {
  PELTAtype ceg;
  if (!PELTAinput(pozicio, ceg)) return "Először ki kell jelölni, melyikbe szeretne belépni!";
  if (!KonyvtarNevRendben(ceg.konyvt)) return kKonyvtarNevHiba;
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

int CegKereses(const std::vector<std::string>& sorok, int tol, const std::string& szoveg) {
  return FindLine(sorok, tol, szoveg);
}
