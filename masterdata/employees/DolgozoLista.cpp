#include "masterdata/employees/DolgozoLista.h"

#include <algorithm>

#include "core/company/HasznalatiNaplo.h"
#include "core/files/AdatUnit.h"
#include "core/files/CompanyLock.h"
#include "core/files/FajlLetezes.h"
#include "core/files/RecordFile.h"
#include "core/files/OpenForBlock.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/MezoOlvaso.h"
#include "core/dialogs/SearchList.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/text/UresMezo.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "platform/Encoding.h"

namespace {

// Record sizes of the payroll's month files; the employee code is the first integer of both.
constexpr int kBERJmeret = 672;
constexpr int kHMIDmeret = 1824;

std::string Cut(const std::string& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }

bool ElsoEgeszEgyezik(const uint8_t* p, int32_t ssz) { return rec::GetI32(p) == ssz; }

}  // namespace

std::string DolgozoListaFejlec(int rend) {
  if (rend == 1) return "Dolgozó neve                              Ssz. Adóazonosító   Adószám   TAJ szám   ";
  return " SSz. Dolgozó neve                             Adóazonosító   Adószám   TAJ szám   ";
}

std::string DolgozoListaSor(const DOLGOZOKtype& r, int rend, int64_t n) {
  const std::string kod = JobbraIgazit(std::to_string(r.ssz), 5);
  const std::string nev = BalraIgazitVag(DolgozoNev(r), 40);
  // Built in one string: a large company's list makes a line per employee.
  std::string sor;
  sor.reserve(96);
  sor += rend == 1 ? nev : kod;
  sor += ' ';
  sor += rend == 1 ? kod : nev;
  sor += ' ';
  sor += BalraIgazit(r.adoazon, 10);
  sor += ' ';
  sor += BalraIgazit(UresMezoNelkul(r.adoszam), 13);
  sor += ' ';
  sor += BalraIgazit(r.tajszam, 11);
  sor += "    ";
  return ListLine(sor, n);
}

bool DolgozoMegfelelo(const DOLGOZOKtype& r, const DolgozoSzuro& sz, int ev) {
  if (!sz.nev.empty()) {
    const std::string nev = Cut(Cut(Cut(Cut(r.titulus1 + " ", 8) + r.vez_nev1, 48) + " ", 49) + r.ker_nev1, 89);
    if (platform::UpperCase(nev).find(sz.nev) == std::string::npos) return false;
  }
  if (!sz.adoazon.empty() && r.adoazon.find(sz.adoazon) == std::string::npos) return false;
  if (!sz.taj.empty() && r.tajszam.find(sz.taj) == std::string::npos) return false;
  const bool magyar = !KulfoldiAllampolgar(r.allamp);
  if (sz.allampolgarsag == 1 && !magyar) return false;
  if (sz.allampolgarsag == 2 && magyar) return false;
  if (sz.nyugdij > 0 && r.ny_fajta != sz.nyugdij - 1) return false;
  if (sz.korhatar) {
    // Compared as texts, so a blank birth year (blanks sort before digits) passes.
    const std::string b = Cut(r.szulido, 4);
    if (!(b >= std::to_string(ev - 25) || b <= std::to_string(ev - 55))) return false;
  }
  if (sz.csokkent && r.csokkszaz == 0) return false;
  return true;
}

std::vector<DolgozoListaTetel> DolgozoListaKeszites(const std::string& utvonal, const DolgozoSzuro& sz, int rend,
                                                    int ev) {
  std::vector<DolgozoListaTetel> tetelek;
  RecordFile f(DOLGOZOKtype::kSize);
  f.Assign(utvonal);
  if (!OpenExisting(f)) return tetelek;
  OpenForBlock z(f);
  // The filters set look at a few fields, read where they lie in the record: only an employee
  // the list shows is decoded whole.
  using D = DOLGOZOKtype;
  MezoOlvaso<D> szurtMezok;
  if (!sz.nev.empty()) szurtMezok("titulus1", &D::titulus1)("vez_nev1", &D::vez_nev1)("ker_nev1", &D::ker_nev1);
  if (!sz.adoazon.empty()) szurtMezok("adoazon", &D::adoazon);
  if (!sz.taj.empty()) szurtMezok("tajszam", &D::tajszam);
  if (sz.allampolgarsag != 0) szurtMezok("allamp", &D::allamp);
  if (sz.nyugdij != 0) szurtMezok("ny_fajta", &D::ny_fajta);
  if (sz.korhatar) szurtMezok("szulido", &D::szulido);
  if (sz.csokkent) szurtMezok("csokkszaz", &D::csokkszaz);
  const bool szur = !sz.nev.empty() || !sz.adoazon.empty() || !sz.taj.empty() || sz.allampolgarsag != 0 ||
                    sz.nyugdij != 0 || sz.korhatar || sz.csokkent;
  // Record by record into one buffer: the lines are all that is kept.
  std::vector<std::string> sorok;
  std::vector<int32_t> kodok;
  const int64_t db = f.FileSize();
  f.Seek(0);
  DOLGOZOKtype d, szurt;
  for (int64_t n = 0; n < db; ++n) {
    const uint8_t* p = f.ReadInPlace();
    if (szur) {
      szurtMezok.Olvas(p, szurt);
      if (!DolgozoMegfelelo(szurt, sz, ev)) continue;
    }
    d.FromBytes(p);
    sorok.push_back(DolgozoListaSor(d, rend, n));
    kodok.push_back(d.ssz);
  }
  tetelek.reserve(sorok.size());
  for (size_t i : NevsorSorrend(sorok)) tetelek.push_back({std::move(sorok[i]), kodok[i]});
  return tetelek;
}

namespace {
std::string RendFajl() { return HelyiCegUtvonal() + "/DOLGREND.DTA"; }
}  // namespace

int DolgozoRendOlvasas() {
  RecordFile f(4);
  f.Assign(RendFajl());
  OpenOrCreate(f, IOEredmeny, [](RecordFile& uj) {
    const uint8_t nulla[4] = {0, 0, 0, 0};
    uj.WriteRaw(nulla);
  });
  OpenForBlock z(f);
  if (f.FileSize() < 1) return 0;
  uint8_t b[4];
  f.Seek(0);
  f.ReadRaw(b);
  const int32_t rend = rec::GetI32(b);
  return rend == 1 ? 1 : 0;
}

void DolgozoRendIras(int rend) {
  RecordFile f(4);
  f.Assign(RendFajl());
  f.Rewrite();
  OpenForBlock z(f);
  uint8_t b[4];
  rec::PutI32(b, rend);
  f.WriteRaw(b);
}

int SzamfejtettHonap(int32_t ssz) {
  for (int ho = 1; ho <= 12; ++ho) {
    const std::string mm = HoSzoveg(ho);
    for (auto [nev, meret] : {std::pair{"HMID", kHMIDmeret}, std::pair{"BERJ", kBERJmeret}}) {
      RecordFile f(meret);
      f.Assign(EvFajl(std::string(nev) + mm + ".DTA"));
      OpenOrCreate(f);
      f.Close();
      FileHelyire(f.Path());
    }
    RecordFile berj(kBERJmeret);
    berj.Assign(HelyiMasolat(EvFajl("BERJ" + mm + ".DTA")));
    if (!OpenExisting(berj)) continue;
    OpenForBlock z(berj);
    for (const auto& r : ReadAllRecordsRaw(berj))
      if (ElsoEgeszEgyezik(r.data(), ssz)) return ho;
  }
  return 0;
}

double NyitottHetiTetelek(int32_t ssz) {
  // The weekly items belong to the pay-out files and are read here by their byte positions:
  // employee code, settled amount, deduction, withdrawn amount, statutory deductions.
  constexpr int kMeret = 152;
  constexpr size_t kElszam = 24, kLevonas = 32, kVisszavont = 40, kAdojarulek = 120;
  const std::string ut = EvFajl("HETIBER.DTA");
  if (!FajlLetezik(ut)) return 0;
  double nyitott = 0;
  ForEachRecord(ut, kMeret, [](int64_t) {}, [&](const uint8_t* p) {
    if (!ElsoEgeszEgyezik(p, ssz)) return;
    const double maradt = rec::GetReal(p + kElszam) - rec::GetReal(p + kAdojarulek) - rec::GetReal(p + kLevonas) -
                          rec::GetReal(p + kVisszavont);
    if (maradt > 0) nyitott += maradt;
  });
  return nyitott;
}

namespace {

// Moves the records of employee `ssz` from a year file into its store; a file already without
// them is left alone, so a repeated run moves only what an earlier one left behind.
void Athelyezes(const std::string& fajl, int meret, const std::string& tar, int32_t ssz) {
  RecordFile f(meret);
  f.Assign(EvFajl(fajl));
  OpenOrCreate(f);
  OpenForBlock z(f);
  RekordokKivetele(f, [ssz](const uint8_t* p) { return ElsoEgeszEgyezik(p, ssz); }, EvFajl(tar));
}

}  // namespace

DolgozoTorlesEredmeny DolgozoTorles(int64_t n, int32_t ssz) {
  // The cascade moves records between several files: no other workstation may write meanwhile.
  ExclusiveLock zar(CegUtvonal());
  const KulcsEgyezes kulcs = [ssz](const uint8_t* p) { return ElsoEgeszEgyezik(p, ssz); };
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  {
    OpenForBlock z(DOLGOZOKfile);
    n = RekordUjrakeres(DOLGOZOKfile, n, kulcs);
    if (n < 0) return DolgozoTorlesEredmeny::NemTalalhato;
    DOLGOZOKfile.Seek(n);
    DOLGOZOKfile.Read(DOLGOZOKrek);
  }
  if (SzamfejtettHonap(ssz) > 0) return DolgozoTorlesEredmeny::Szamfejtett;
  if (NyitottHetiTetelek(ssz) > 0) return DolgozoTorlesEredmeny::HetiTetel;

  Athelyezes("JOGVISZ.DTA", JVtype::kSize, "TORLJOGV.DTA", ssz);
  Athelyezes("JOGVMUNK.DTA", JVMtype::kSize, "TORLJOGVMUNK.DTA", ssz);
  for (int ho = 1; ho <= 12; ++ho)
    Athelyezes("HMID" + HoSzoveg(ho) + ".DTA", kHMIDmeret, "THMI" + HoSzoveg(ho) + ".DTA", ssz);

  const DOLGOZOKtype torolt = DOLGOZOKrek;
  TarbaIrasEgyszer(EvFajl("TORLDOLG.DTA"), torolt);
  HNirasValtozasUtan("Dolgozó törlése: (" + std::to_string(ssz) + ")");
  DOLGOZOKnyitas();
  OpenForBlock z(DOLGOZOKfile);
  RekordTorlesKulccsal(DOLGOZOKfile, n, kulcs);
  return DolgozoTorlesEredmeny::Torolve;
}
