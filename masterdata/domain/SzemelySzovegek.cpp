/*
 * Builds the texts printed about an employee from record fields and code tables, checks the TAJ
 * number and works out the yearly leave. The name and address functions come in pairs, the form
 * without an argument passing DOLGOZOKrek to the other. EvesSzabadsag looks up the leave record
 * through SzabadsagHelye, falls back on EletkorSzabadsag when there is none, and scales a part
 * year with Idoaranyos. It needs DOLGOZOKrek and JOGVISZrek loaded for the same person, and leaves
 * the leave record it used in DOLGSZABrek.
 */
#include "masterdata/domain/SzemelySzovegek.h"

#include <cmath>

#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzabadsagHely.h"
#include "ui/Messages.h"

namespace {
// A typed or stored number read as a whole number; 0 when it is none.
int EgeszSzam(const std::string& s) {
  try {
    double v = SzovegbolSzam(SzamTisztit(s));
    // A fraction counts as no whole number: 3.5 gives 0, not 3.
    return std::trunc(v) == v ? static_cast<int>(v) : 0;
  } catch (const ConversionError&) {
    return 0;
  }
}

int Ev(const std::string& datum) { return EgeszSzam(datum.substr(0, 4)); }

std::string SzemelyCim(const std::string& irsz, const std::string& varos, const std::string& utca, int jell,
                const std::string& hazsz, const std::string& epul, const std::string& lh, const std::string& em,
                const std::string& ajto) {
  const std::string jelleg = jell > 0 ? Levag(KodtablaTetel(KozteruletJellegTabla(), jell)) : std::string();
  // The separating blanks are written even around empty parts, so an address without building or
  // staircase holds runs of blanks.
  return irsz + " " + Levag(varos) + " " + Levag(utca) + " " + jelleg + " " + Levag(hazsz) + " " + Levag(epul) +
         " " + Levag(lh) + " " + Levag(em) + " " + Levag(ajto);
}

// The position of a row is the day status itself, so rows must not be moved or removed. An empty
// `kod` marks a status without a code.
struct Tavollet {
  const char* nev;
  const char* kod;
};
// Day statuses 0..25; 0 and 11 have neither name nor code.
constexpr Tavollet kTavolletek[] = {
    {"", ""},
    {"Ledolgozott", ""},
    {"Fizetett szabadság", ""},
    {"Fizetés nélküli szabadság", "71"},
    {"Fizetett távollét", ""},
    {"Fizetés nélküli távollét", "71"},
    {"Betegszabadság", ""},
    {"Táppénz", "11"},
    {"Fizetett ünnep", ""},
    {"Munkaszüneti nap", ""},
    {"Nem állt jogviszonyban", ""},
    {"", ""},
    {"Baleseti táppénz", "12"},
    {"Csecsemő gondozási díj", "21"},
    {"Igazolatlan távollét", "73"},
    {"Előzetes letartóztatás", "41"},
    {"Szabadságvesztés", "42"},
    {"Munkavégz. alól felmentve", "46"},
    {"Sorkatonai (polgári) szolgálat", ""},
    {"Katonai szolgálatot teljesítő tartalékos katona", ""},
    {"Fiz.nélküli szab. gyermekápolás, gondozás", "69"},
    {"GYED", "22"},
    {"GYES", "23"},
    {"GYET", "24"},
    {"Ápolási díj", "25"},
    {"Pénzbeli ellátás nélküli keresőképtelenség", "84"},
};
// Null for a status outside the table, which TavolletKod and TavolletNev turn into empty texts.
const Tavollet* TavolletSor(int allapot) {
  if (allapot < 0 || allapot >= static_cast<int>(std::size(kTavolletek))) return nullptr;
  return &kTavolletek[allapot];
}
}  // namespace

std::string DolgozoNev() { return DolgozoNev(DOLGOZOKrek); }

std::string DolgozoNev(const DOLGOZOKtype& d) {
  // An empty part still brings its separating blank, so the joined text goes through Levag once
  // more.
  return Levag(Levag(d.titulus1) + " " + Levag(d.vez_nev1) + " " + Levag(d.ker_nev1));
}

std::string SzuletesiNev() { return SzuletesiNev(DOLGOZOKrek); }
std::string SzuletesiNev(const DOLGOZOKtype& d) { return Levag(Levag(d.vez_nev3) + " " + Levag(d.ker_nev3)); }

std::string AnyjaNeve() { return AnyjaNeve(DOLGOZOKrek); }
std::string AnyjaNeve(const DOLGOZOKtype& d) { return Levag(Levag(d.avez_nev) + " " + Levag(d.aker_nev)); }

std::string AllandoLakcim() { return AllandoLakcim(DOLGOZOKrek); }
std::string AllandoLakcim(const DOLGOZOKtype& d) {
  return SzemelyCim(d.all_irsz, d.all_varos, d.all_utca, d.all_jell, d.all_hazsz, d.all_epul, d.all_lh, d.all_em,
             d.all_ajto);
}

std::string TartozkodasiCim() { return TartozkodasiCim(DOLGOZOKrek); }
std::string TartozkodasiCim(const DOLGOZOKtype& d) {
  return SzemelyCim(d.th_irsz, d.th_varos, d.th_utca, d.th_jell, d.th_hazsz, d.th_epul, d.th_lh, d.th_em, d.th_ajto);
}

// The first eight digits are weighted 3, 7, 3, 7 and so on, and the last digit of the sum must
// equal the ninth. For 12345678 the sum is 188, so the ninth has to be 8. Separators among the
// first nine characters fail the check, and characters after the ninth are ignored.
bool TAJellenorzes(const std::string& taj) {
  if (taj.size() < 9) return false;
  int osszeg = 0;
  for (int i = 0; i < 9; ++i) {
    const char c = taj[static_cast<size_t>(i)];
    if (c < '0' || c > '9') return false;
    if (i < 8) osszeg += (c - '0') * (i % 2 == 0 ? 3 : 7);
  }
  const int helyes = osszeg % 10;
  if (taj[8] - '0' == helyes) return true;
  // The message only adds information on a developer's machine; the number is refused either way.
  if (FejlesztoGep()) ui::ShowMessage("Saját üzenet: a helyes TAJ ellenőrző szám=" + std::to_string(helyes));
  return false;
}

std::string FEORnev(const std::string& kod) {
  // The search text is padded to 8 to match the width at which `regikod` is compared.
  const std::string keresett = BalraIgazit(kod, 8);
  // What comes back is a code, the `ujkod` of the first match; a code not found is returned just
  // as it was given.
  std::string eredmeny = kod;
  FEORTABLnyitas();
  const int64_t n = FEORTABLfile.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    FEORTABLfile.Read(FEORrek);
    if (FEORrek.regikod == keresett) {
      eredmeny = FEORrek.ujkod;
      break;
    }
  }
  FEORTABLfile.Close();
  return eredmeny;
}

// A text that is no whole number is looked up as code 0.
std::string BiztKodSzoveg(const std::string& kod) { return KodSzoveg(BiztKodTabla(), EgeszSzam(kod)); }

std::string NyugdijpenztarNev(int kod) { return KodSzoveg(NyugdijpenztarTabla(), kod); }

std::string EgeszsegpenztarNev(int kod) { return KodSzoveg(EgeszsegpenztarTabla(), kod); }

std::string HonapNev(int honap) {
  // The empty first item lets the month number serve as the index, and the check below keeps 0 and
  // negative numbers away from it.
  static const Kodtabla nevek = {"",       "január", "február",   "március", "április",  "május",   "június",
                                 "július", "augusztus", "szeptember", "október", "november", "december"};
  return honap >= 1 ? KodtablaTetel(nevek, honap) : std::string();
}

std::string NapNev(int nap) {
  // Sunday stands at both ends, so day numbers with Sunday as 0 and with Sunday as 7 both work.
  static const Kodtabla nevek = {"Vasárnap", "Hétfő",   "Kedd",    "Szerda",
                                 "Csütörtök", "Péntek", "Szombat", "Vasárnap"};
  return KodtablaTetel(nevek, nap);
}

std::string TavolletKod(int allapot) {
  const Tavollet* t = TavolletSor(allapot);
  return t ? t->kod : "";
}

std::string TavolletNev(int allapot) {
  const Tavollet* t = TavolletSor(allapot);
  // The brackets appear even without a code: status 7 gives "Táppénz (11)", status 1 gives
  // "Ledolgozott ()".
  return std::string(t ? t->nev : "") + " (" + TavolletKod(allapot) + ")";
}

int EletkorSzabadsag() {
  struct Sor {
    int kor;
    int nap;
  };
  static constexpr Sor tabla[] = {{0, 25},  {18, 20}, {25, 21}, {28, 22}, {31, 23}, {33, 24},
                                  {35, 25}, {37, 26}, {39, 27}, {41, 28}, {43, 29}, {45, 30}};
  // Only the years are subtracted, so the age reached in the data year counts from its first day.
  const int kor = EgeszSzam(AdatEv) - Ev(DOLGOZOKrek.szulido);
  // A birth year after the data year fits no row: it gets the youngest row's days.
  int nap = tabla[0].nap;
  // The last row not above the age wins, which requires the rows to ascend by `kor`. Age 26 passes
  // the rows 0, 18 and 25 and gets 21 days.
  for (const Sor& s : tabla)
    if (s.kor <= kor) nap = s.nap;
  return nap;
}

int GyermekPotszabadsag() {
  const int ev = EgeszSzam(AdatEv);
  int gyerekek = 0;
  for (size_t i = 0; i < DOLGSZABrek.gyns.size(); ++i) {
    const std::string& szuletes = DOLGSZABrek.gyns[i];
    // `gyns` and `gynv` are parallel lists; a child counts only when both the birth date and the
    // `gynv` text are filled in.
    if (DatumUres(szuletes) || Levag(DOLGSZABrek.gynv[i]).empty()) continue;
    // The year in which the child turns 16 still counts: for data year 2015 that is a birth in
    // 1999.
    if (ev - Ev(szuletes) <= 16) ++gyerekek;
  }
  static constexpr int napok[] = {0, 2, 4, 7};
  // One child gives 2 days, two give 4, and three or more give 7.
  return napok[gyerekek < 3 ? gyerekek : 3];
}

double EvesSzabadsag() {
  DOLGSZABnyitas();
  const int64_t hely = SzabadsagHelye(DOLGSZABfile, DOLGOZOKrek.ssz);
  const bool van = hely >= 0;
  if (van) {
    DOLGSZABfile.Seek(hely);
    DOLGSZABfile.Read(DOLGSZABrek);
  }
  DOLGSZABfile.Close();
  // The record handed over is the buffer itself, so the copy made in the other form changes
  // nothing.
  return EvesSzabadsag(van ? &DOLGSZABrek : nullptr);
}

// Overwrites DOLGSZABrek in both cases, with the record given or with defaults whose basic leave
// comes from the age in DOLGOZOKrek.
double EvesSzabadsag(const DOLGSZABtype* rek) {
  if (rek) {
    DOLGSZABrek = *rek;
  } else {
    DOLGSZABalapertek();
    DOLGSZABrek.alapszab = EletkorSzabadsag();
  }
  // The child supplement is taken as stored in `GYkieg`; GyermekPotszabadsag is not consulted.
  const double napok = DOLGSZABrek.alapszab + DOLGSZABrek.GYkieg;
  const std::string evEleje = AdatEv + ".01.01";
  const std::string evVege = AdatEv + ".12.31";
  const auto& jv = JOGVISZrek;
  const bool egeszEvKezd = DatumUres(jv.belep) || jv.belep <= evEleje;
  const bool egeszEvVeg = DatumUres(jv.kilep) || jv.kilep >= evVege;
  // A relationship covering the whole data year gets the full days and skips the division by 365.
  if (egeszEvKezd && egeszEvVeg) return napok;
  // The span is cut to the data year at both ends. If it comes to 184 days, 25 days of leave
  // become 12.6.
  const std::string tol = !DatumUres(jv.belep) && jv.belep > evEleje ? jv.belep : evEleje;
  const std::string ig = !DatumUres(jv.kilep) && jv.kilep < evVege ? jv.kilep : evVege;
  return Idoaranyos(napok, ElteltNapok(tol, ig), IdoaranyosKerekites::KetTizedes);
}
