#include "payout/employees/DolgozoXLSimport.h"

#include <algorithm>
#include "platform/Encoding.h"
#include "platform/KodlapJeloles.h"

#include "core/files/CompanyLock.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/Munkafuzet.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "payout/employees/DolgozoFelvevo.h"
#include "ui/Messages.h"
#include "ui/SzovegSzabaly.h"

namespace {

constexpr int kAdoazonOszlop = 25;
constexpr int kTajOszlop = 26;
constexpr size_t kMaxKihagyottSor = 20;  // a longer list would not fit the message box

std::string Cella(const std::string& sor, int n) { return Levag(TabMezo(1, n, 0, sor)); }
std::string ImportMezo(const std::string& sor, int n, int hossz) { return TabMezo(1, 1, hossz, Cella(sor, n)); }

int CellakSzama(const std::string& sor) { return static_cast<int>(std::count(sor.begin(), sor.end(), '\t')) + 1; }

bool CsakSzamjegy(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// 1234567 as "1 234 567".
std::string EzresTagolt(size_t n) {
  std::string s = std::to_string(n);
  for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), " ");
  return s;
}

std::string ImportOk(XLSsorAllapot a) {
  switch (a) {
    case XLSsorAllapot::HianyzoOszlopok: return "hiányoznak oszlopok";
    case XLSsorAllapot::NincsAdoazon: return "nincs kitöltve az adóazonosító jel (25. oszlop)";
    case XLSsorAllapot::HibasAdoazon: return "az adóazonosító jel nem csak számjegyekből áll";
    case XLSsorAllapot::HosszuAdoazon: return "az adóazonosító jel 10 jegynél hosszabb";
    case XLSsorAllapot::HosszuTaj: return "a TAJ szám 11 karakternél hosszabb";
    case XLSsorAllapot::MarLetezik: return "az adóazonosító jel már szerepel a dolgozók között";
    case XLSsorAllapot::HibasSzoveg: break;
    case XLSsorAllapot::HosszuSzoveg: break;
    case XLSsorAllapot::HibasDatum: break;
    case XLSsorAllapot::Felveheto: break;
  }
  return {};
}

// The first cell holding what no field may store; 0 when there is none.
int HibasCella(const std::string& sor) {
  const int n = CellakSzama(sor);
  for (int i = 1; i <= n; ++i) {
    const std::string c = Cella(sor, i);
    if (!ui::SzovegHiba({}, c, false).empty()) return i;
  }
  return 0;
}

// The text cells and the width of the field each is stored in.
struct SzovegOszlop {
  int oszlop;
  size_t hossz;
};
constexpr SzovegOszlop kSzovegOszlopok[] = {{1, 40},  {2, 40},  {3, 40},  {4, 40}, {5, 40}, {6, 40}, {12, 40},
                                            {14, 4},  {15, 25}, {16, 25}, {18, 8}, {19, 8}, {20, 8}, {21, 8},
                                            {22, 8},  {13, 10}};
constexpr int kSzulidoOszlop = 13;

// What the employee window says of the cell's birth date; empty when it takes it.
std::string SzulidoHiba(const std::string& sor) {
  DOLGOZOKtype d;
  d.szulido = Cella(sor, kSzulidoOszlop);
  return DatumHiba(d);
}

// The first text cell longer than its field; nullptr when none is.
const SzovegOszlop* HosszuCella(const std::string& sor) {
  for (const SzovegOszlop& o : kSzovegOszlopok)
    if (Cella(sor, o.oszlop).size() > o.hossz) return &o;
  return nullptr;
}

}  // namespace

std::string XLSkihagyasOka(const std::string& sor, XLSsorAllapot a) {
  if (a == XLSsorAllapot::HosszuSzoveg) {
    const SzovegOszlop* o = HosszuCella(sor);
    if (!o) return {};
    // The work file holds 255 characters of a cell: a cell of that many may have held more.
    const size_t n = Cella(sor, o->oszlop).size();
    return "a(z) " + std::to_string(o->oszlop) + ". oszlop szövege " + (n >= kMunkafuzetCellaHossz ? "legalább " : "") +
           std::to_string(n) + " karakter, legfeljebb " + std::to_string(o->hossz) + " lehet";
  }
  if (a == XLSsorAllapot::HibasDatum) {
    std::string hiba = SzulidoHiba(sor);
    if (!hiba.empty() && hiba.back() == '.') hiba.pop_back();   // the line ends with its own
    return "a(z) " + std::to_string(kSzulidoOszlop) + ". oszlop (\"" + Cella(sor, kSzulidoOszlop) + "\"): " + hiba;
  }
  if (a != XLSsorAllapot::HibasSzoveg) return ImportOk(a);
  const int i = HibasCella(sor);
  std::string cella = MunkafuzetCellaEredeti(Cella(sor, i));
  const bool kodlapon = cella.find(platform::kKodlaponKivul) != std::string::npos;
  std::replace(cella.begin(), cella.end(), platform::kKodlaponKivul, '?');
  const std::string mi = "a(z) " + std::to_string(i) + ". oszlop szövege (\"" + ui::VezerlokLathatoan(cella) + "\") ";
  return mi + (kodlapon ? "olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt)"
                        : "vezérlőkaraktert tartalmaz");
}

int KozteruletJelleg(const std::string& cella) {
  const std::string keresett = platform::UpperCase(cella);
  if (keresett.empty()) return 0;
  const Kodtabla& t = KozteruletJellegTabla();
  int talalat = 0;
  for (size_t i = 1; i < t.size(); ++i)
    if (platform::UpperCase(t[i]).rfind(keresett, 0) == 0) talalat = static_cast<int>(i);
  return talalat;
}

XLSsorAllapot XLSsorDolgozo(const std::string& sor, DOLGOZOKtype& r) {
  DOLGOZOKalapertek();
  r = DOLGOZOKrek;
  if (CellakSzama(sor) < kTajOszlop) return XLSsorAllapot::HianyzoOszlopok;
  const std::string adoazon = Cella(sor, kAdoazonOszlop);
  // An identifier cut to its field would name somebody else: such a row is left out instead.
  if (adoazon.empty()) return XLSsorAllapot::NincsAdoazon;
  if (!CsakSzamjegy(adoazon)) return XLSsorAllapot::HibasAdoazon;
  if (adoazon.size() > 10) return XLSsorAllapot::HosszuAdoazon;
  if (Cella(sor, kTajOszlop).size() > 11) return XLSsorAllapot::HosszuTaj;
  // Stored as it came, such a text would be a name no field lets the clerk type or correct.
  if (HibasCella(sor) > 0) return XLSsorAllapot::HibasSzoveg;
  // Cut to its field, a name would be stored as nobody typed it.
  if (HosszuCella(sor)) return XLSsorAllapot::HosszuSzoveg;
  // The date as the employee window takes it typed: a blank one, or a day of the calendar.
  if (!SzulidoHiba(sor).empty()) return XLSsorAllapot::HibasDatum;

  r.vez_nev1 = ImportMezo(sor, 1, 40);
  r.ker_nev1 = ImportMezo(sor, 2, 40);
  r.vez_nev2 = r.vez_nev3 = ImportMezo(sor, 3, 40);
  r.ker_nev2 = r.ker_nev3 = ImportMezo(sor, 4, 40);
  r.avez_nev = ImportMezo(sor, 5, 40);
  r.aker_nev = ImportMezo(sor, 6, 40);
  r.neme = platform::UpperCase(ImportMezo(sor, 7, 10)).rfind('N', 0) == 0 ? 2 : 1;
  r.szulhely = ImportMezo(sor, 12, 40);
  r.szulido = ImportMezo(sor, 13, 10);
  r.all_irsz = ImportMezo(sor, 14, 4);
  r.all_varos = ImportMezo(sor, 15, 25);
  r.all_utca = ImportMezo(sor, 16, 25);
  r.all_jell = KozteruletJelleg(Cella(sor, 17));
  r.all_hazsz = ImportMezo(sor, 18, 8);
  r.all_epul = ImportMezo(sor, 19, 8);
  r.all_lh = ImportMezo(sor, 20, 8);
  r.all_em = ImportMezo(sor, 21, 8);
  r.all_ajto = ImportMezo(sor, 22, 8);
  r.adoazon = ImportMezo(sor, kAdoazonOszlop, 10);
  r.tajszam = ImportMezo(sor, kTajOszlop, 11);
  r.allamp = "HU";
  r.lev_irsz = r.th_irsz = r.all_irsz;
  r.lev_varos = r.th_varos = r.all_varos;
  r.lev_utca = r.th_utca = r.all_utca;
  r.lev_jell = r.th_jell = r.all_jell;
  r.lev_hazsz = r.th_hazsz = r.all_hazsz;
  r.lev_epul = r.th_epul = r.all_epul;
  r.lev_lh = r.th_lh = r.all_lh;
  r.lev_em = r.th_em = r.all_em;
  r.lev_ajto = r.th_ajto = r.all_ajto;
  return XLSsorAllapot::Felveheto;
}

XLSimportEredmeny XLSimport(const std::string& munkaTxt) {
  const auto sorok = SzovegSorai(ReadFilePatiently(munkaTxt, false));
  if (sorok.size() > kXLSmaxSor) {
    XLSimportEredmeny e;
    e.elutasitva = "A munkafüzet " + EzresTagolt(sorok.size()) + " sort tartalmaz, egyszerre legfeljebb " +
                   EzresTagolt(kXLSmaxSor) + " dolgozót lehet beolvasni. Nem vittem fel senkit.";
    return e;
  }
  // The new codes, the tax identifiers checked and the appended records belong together.
  ExclusiveLock zar(CegUtvonal());
  DolgozoFelvevo felvevo;
  XLSimportEredmeny e;
  for (size_t i = 0; i < sorok.size(); ++i) {
    DOLGOZOKtype r;
    XLSsorAllapot a = XLSsorDolgozo(sorok[i], r);
    if (a == XLSsorAllapot::Felveheto && felvevo.VanAdoazon(r.adoazon)) a = XLSsorAllapot::MarLetezik;
    if (a != XLSsorAllapot::Felveheto) {
      e.kihagyott.push_back("A(z) " + std::to_string(i + 2) + ". sor kimaradt: " + XLSkihagyasOka(sorok[i], a) + ".");
      continue;
    }
    felvevo.Felvesz(r);
    ++e.felvett;
  }
  return e;
}

std::string XLSimportUzenet(const XLSimportEredmeny& e) {
  if (!e.elutasitva.empty()) return e.elutasitva;
  std::string s = "Felvittem " + std::to_string(e.felvett) + " dolgozót.";
  for (size_t i = 0; i < e.kihagyott.size() && i < kMaxKihagyottSor; ++i) s += "\r" + e.kihagyott[i];
  if (e.kihagyott.size() > kMaxKihagyottSor)
    s += "\rÉs további " + std::to_string(e.kihagyott.size() - kMaxKihagyottSor) + " sor kimaradt.";
  return s;
}
