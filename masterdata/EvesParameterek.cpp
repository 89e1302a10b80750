#include "masterdata/EvesParameterek.h"

#include <algorithm>
#include <string>

#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "core/files/FajlLetezes.h"
#include "core/files/Record.h"
#include "core/runtime/RunState.h"

double BetegszabSzazalek = 0;
double TappenzSzazalek = 0;
double MinimalBer = 0;
double MinimalBerOra = 0;
double MinimalBerNap = 0;
double GarantaltBer = 0;
double GarantaltBerOra = 0;
double GarantaltBerNap = 0;
double MinimalNyugdij = 0;
double SzakkepzesiSzazalek = 0;
double EuSzolgJarulekNap = 0;

namespace {
const bool kReset = [] {
  RegisterStateReset([] {
    for (double* d : {&BetegszabSzazalek, &TappenzSzazalek, &MinimalBer, &MinimalBerOra, &GarantaltBer,
                      &GarantaltBerOra, &MinimalNyugdij, &SzakkepzesiSzazalek, &EuSzolgJarulekNap, &MinimalBerNap,
                      &GarantaltBerNap})
      *d = 0;
  });
  return true;
}();

// Every amount the law fixes for a year, one row per year the program serves.
struct EvesOsszegek {
  const char* ev;
  double betegszab, tappenz, minimalBer, minimalBerOra, garantaltBer, garantaltBerOra, minimalNyugdij,
      szakkepzesi, euSzolgNap, minimalBerNap, garantaltBerNap;
};
constexpr EvesOsszegek kEvek[] = {
    {"2015", 70.0, 60.0, 105000.0, 604.0, 122000.0, 702.0, 28500.0, 1.5, 231.0, 4830.0, 5620.0},
};

const EvesOsszegek* EvSora(const std::string& ev) {
  for (const auto& e : kEvek)
    if (ev == e.ev) return &e;
  return nullptr;
}

// The 2015 month grid: the cell of the 1st, the days and the working days of each month.
struct HonapAdat {
  int elsoCella, napok, munkanapok;
  std::vector<int> unnepCellak;  // public holidays, weekend ones included
};
const HonapAdat kHonapok2015[12] = {
    {4, 31, 21, {4}},     {7, 28, 20, {}},  {7, 31, 22, {21}}, {3, 30, 21, {7, 8}},
    {5, 31, 19, {5, 28, 29}}, {1, 30, 22, {}}, {3, 31, 23, {}}, {6, 31, 20, {25}},
    {2, 30, 22, {}},      {4, 31, 21, {26}}, {7, 30, 21, {7}}, {2, 31, 22, {26, 27}},
};

// The days that differ from a plain week: paid holidays on weekdays, bridging rest days and the
// Saturdays worked in exchange, as (cell, status), applied in this order.
struct KulonNap {
  int cella;
  int32_t allapot;
};
const std::vector<KulonNap>& KulonNapok2015(int honap) {
  static const std::vector<KulonNap> honapok[12] = {
      {{4, kFizetettUnnep}, {5, kMunkaszunet}, {13, kLedolgozott}},
      {},
      {},
      {{8, kFizetettUnnep}},
      {{5, kFizetettUnnep}, {29, kFizetettUnnep}},
      {},
      {},
      {{13, kLedolgozott}, {25, kFizetettUnnep}, {26, kMunkaszunet}},
      {},
      {{26, kFizetettUnnep}},
      {},
      {{13, kLedolgozott}, {25, kMunkaszunet}, {26, kFizetettUnnep}, {27, kMunkaszunet}},
  };
  return honapok[honap - 1];
}

bool ErvenyesHonap(int honap) { return honap >= 1 && honap <= 12; }

// Reads the override month from the payroll record's bytes.
HaviNaptar RekordbolNaptar(std::vector<uint8_t> rekord) {
  HaviNaptar n;
  n.munkanap = rec::GetI32(&rekord[16]);
  for (int k = 1; k <= 42; ++k) {
    auto& c = n.cellak[static_cast<size_t>(k - 1)];
    c.nap = rec::GetI32(&rekord[static_cast<size_t>(16 + 8 * k)]);
    c.allapot = rec::GetI32(&rekord[static_cast<size_t>(20 + 8 * k)]);
    c.ora = rec::GetReal(&rekord[static_cast<size_t>(328 + 32 * k)]);
  }
  n.felulirtRekord = std::move(rekord);
  return n;
}

// The first record of the company's override file of the month, when there is one.
// A year folder that is not there (no company opened yet) holds no override either; one that
// cannot be looked at stops the month, whose working days the time-based wages are paid by.
bool HelyiHonap(int honap, HaviNaptar& naptar) {
  std::string utvonal = EvFajl("ALAPHM" + HoSzoveg(honap) + ".DTA");
  if (!FajlLetezik(utvonal)) return false;
  RecordFile f(kMunkaidoRekordMeret);
  f.Assign(utvonal);
  if (!OpenExisting(f)) return false;
  std::vector<uint8_t> rekord(static_cast<size_t>(kMunkaidoRekordMeret));
  bool van = f.FileSize() > 0;
  if (van) f.ReadRaw(rekord.data());
  f.Close();
  if (van) naptar = RekordbolNaptar(std::move(rekord));
  return van;
}
}  // namespace

void EvesParameterek2015() {
  const EvesOsszegek* e = EvSora(AdatEv);
  if (!e) return;
  BetegszabSzazalek = e->betegszab;
  TappenzSzazalek = e->tappenz;
  MinimalBer = e->minimalBer;
  MinimalBerOra = e->minimalBerOra;
  GarantaltBer = e->garantaltBer;
  GarantaltBerOra = e->garantaltBerOra;
  MinimalNyugdij = e->minimalNyugdij;
  SzakkepzesiSzazalek = e->szakkepzesi;
  EuSzolgJarulekNap = e->euSzolgNap;
  MinimalBerNap = e->minimalBerNap;
  GarantaltBerNap = e->garantaltBerNap;
}

int FizetettUnnepek(int honap) {
  switch (honap) {
    case 1: case 4: case 8: case 10: case 12: return 1;
    case 5: return 2;
    default: return 0;
  }
}

int FizetettNapok(int honap, int32_t munkanap) { return FizetettUnnepek(honap) + munkanap; }

bool UnnepnapiMunka(int honap, const HaviNaptar& naptar) {
  if (CONFIGrek.unnepKiiras || !ErvenyesHonap(honap)) return false;
  for (int cella : kHonapok2015[honap - 1].unnepCellak)
    if (naptar.cellak[static_cast<size_t>(cella - 1)].allapot == kLedolgozott) return true;
  return false;
}

double UnnepnapiOrak(int honap, const HaviNaptar& naptar) {
  if (!ErvenyesHonap(honap)) return 0;
  double orak = 0;
  for (int cella : kHonapok2015[honap - 1].unnepCellak) {
    const auto& c = naptar.cellak[static_cast<size_t>(cella - 1)];
    if (c.allapot == kLedolgozott) orak += c.ora;
  }
  return orak;
}

HaviNaptar AlapNaptar(int honap) {
  HaviNaptar n;
  if (!ErvenyesHonap(honap)) return n;
  const HonapAdat& h = kHonapok2015[honap - 1];
  n.munkanap = h.munkanapok;
  auto cella = [&](int k) -> NaptarCella& { return n.cellak[static_cast<size_t>(k - 1)]; };
  for (int d = 1; d <= h.napok; ++d) {
    cella(h.elsoCella + d - 1).nap = d;
    cella(h.elsoCella + d - 1).allapot = kLedolgozott;
  }
  for (int k : {7, 13, 14, 20, 21, 27, 28}) cella(k).allapot = kMunkaszunet;
  for (int k : {6, 34, 35, 41, 42})
    if (cella(k).nap != 0) cella(k).allapot = kMunkaszunet;
  for (const KulonNap& k : KulonNapok2015(honap)) cella(k.cella).allapot = k.allapot;
  HelyiHonap(honap, n);
  return n;
}

bool AlapNaptarToltes(int honap, HaviNaptar& naptar) {
  if (AdatEv != "2015") return false;
  naptar = AlapNaptar(honap);
  return true;
}
