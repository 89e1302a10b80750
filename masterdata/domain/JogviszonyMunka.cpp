/*
 * Answers dated and coded questions about a relationship by comparing text: dates as "yyyy.mm.dd"
 * strings, whose string order is the calendar order, and wage-item codes by prefix. ErvenyesMunka
 * chooses a job entry from the records passed to it, and JVMBetoltes wraps it, taking JOGVISZrek
 * as input and leaving the result in JOGVMUNKrek. JVMUtolsoBetoltes and MunkakorNev scan
 * JOGVMUNKfile themselves and overwrite JOGVMUNKrek as well. The forms without a record argument
 * read the program-wide buffers, so the right relationship has to be loaded before they are
 * called.
 */
#include "masterdata/domain/JogviszonyMunka.h"

#include <cstdlib>
#include <initializer_list>

#include "core/files/AdatFajlok.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "ui/Messages.h"

namespace {
// The month of a date; a blank date's month is lower than every real month.
std::string Ho(const std::string& d) { return DatumUres(d) ? std::string() : d.substr(0, 7); }

bool KezdodikEgyikkel(const std::string& kod, std::initializer_list<const char*> elejek) {
  for (const char* e : elejek)
    if (kod.starts_with(e)) return true;
  return false;
}

bool Egyik(int ertek, std::initializer_list<int> ertekek) {
  for (int e : ertekek)
    if (e == ertek) return true;
  return false;
}

// A blank start or end leaves that side open. Whole months are compared, so a membership starting
// on 2015.03.20 already counts for "2015.03".
bool TagsagErvenyes(const PenztarTagsag& t, const std::string& honap) {
  return (DatumUres(t.kezd) || Ho(t.kezd) <= honap) && (DatumUres(t.vege) || Ho(t.vege) >= honap);
}

// The day part of `d` lowered to the last day of its month in the data year ("00" and "99"
// stand for the whole month and stay).
std::string NapIgazitas(std::string d) {
  if (d.size() < 10) return d;
  const std::string nap = d.substr(8, 2);
  if (nap == "00" || nap == "99") return d;
  int64_t ho = 0, napja = 0;
  // A date whose month or day is no number is left as it is, like a blank one.
  if (!ReadWholeNumber(d.substr(5, 2), 1, 12, ho) || !ReadWholeNumber(nap, 0, 99, napja)) return d;
  // In data year 2015 "2015.02.31" becomes "2015.02.28"; a day within the month stays as it is.
  const int napszam = HoNapszam(WholeNumber32(AdatEv), static_cast<int>(ho));
  if (napja > napszam) d.replace(8, 2, NullaFeltolt(std::to_string(napszam), 2));
  return d;
}
}  // namespace

bool DatumUres(const std::string& d) { return d.find_first_not_of(" .") == std::string::npos; }

void JVMBetoltes(const std::string& datum) {
  JVMBetoltes(datum, ReadAllRecords<JVMtype>(JOGVMUNKfile));
}

void JVMBetoltes(const std::string& datum, const std::vector<JVMtype>& bejegyzesek) {
  JOGVMUNKrek = ErvenyesMunka(JOGVISZrek, datum, bejegyzesek);
}

JVMtype ErvenyesMunka(const JVtype& jv, const std::string& datum, const std::vector<JVMtype>& bejegyzesek) {
  std::string d = DatumUres(datum) ? AdatEv + ".12.31" : datum;
  d = NapIgazitas(d);
  std::string tol = d, ig = d;
  // Day "00" widens the date to its month: "2015.03.00" gives the span 2015.03.00 to 2015.03.99,
  // which encloses every real day of March in string order.
  if (d.size() >= 10 && d.substr(8, 2) == "00") {
    tol = d.substr(0, 8) + "00";
    ig = d.substr(0, 8) + "99";
  }
  // With `tol` empty no end month is too early, so for a year-end date, and for a blank one, an
  // entry that ended during the year still fits.
  if (d.ends_with("12.31")) tol.clear();
  // A date after the leaving date looks at the leaving month.
  if (!DatumUres(jv.kilep) && ig > jv.kilep) ig = jv.kilep;

  const JVMtype* ervenyes = nullptr;
  const JVMtype* utolso = nullptr;
  for (const JVMtype& r : bejegyzesek) {
    // A `jvssz` of 0 takes the employee's entries of whatever relationship.
    if (r.ssz != jv.ssz || (jv.jvssz != 0 && r.jvssz != jv.jvssz)) continue;
    utolso = &r;
    // Months are compared, not days: when one entry ends on 15 March and the next starts on the
    // 16th, both fit March and the later one in the list wins. The order of `bejegyzesek`
    // therefore decides the result.
    if (Ho(r.JVMkezd) <= Ho(ig) && (DatumUres(r.JVMvege) || Ho(r.JVMvege) >= Ho(tol))) ervenyes = &r;
  }
  if (ervenyes) return *ervenyes;
  return utolso ? *utolso : JVMtype{};
}

JVMtype SzamfejtesMunkaja(const JVtype& jv, int32_t JVMssz, const std::string& d,
                          const std::vector<JVMtype>& bejegyzesek) {
  // All three numbers must agree, and a `jvssz` of 0 is matched literally here, unlike in
  // ErvenyesMunka.
  for (const JVMtype& r : bejegyzesek)
    if (r.ssz == jv.ssz && r.jvssz == jv.jvssz && r.JVMssz == JVMssz) return r;
  return ErvenyesMunka(jv, d, bejegyzesek);
}

void JVMUtolsoBetoltes() {
  JOGVMUNKnyitas();
  JOGVMUNKalapertek();
  bool vanErvenyes = false;
  bool vanResztvevo = false;
  JVMtype utolso;
  JVMtype r;
  const auto& jv = JOGVISZrek;
  const int64_t n = JOGVMUNKfile.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    JOGVMUNKfile.Read(r);
    if (r.ssz != jv.ssz || r.jvssz != jv.jvssz) continue;
    // Remembered whether it fits or not, as the fallback when no entry spans the relationship.
    utolso = r;
    vanResztvevo = true;
    // Full dates are compared here, not months. The entry has to start by the joining date and
    // last until the leaving date; without a leaving date its end does not matter.
    const bool kezdOk = DatumUres(r.JVMkezd) || r.JVMkezd <= jv.belep;
    const bool vegeOk = DatumUres(r.JVMvege) || DatumUres(jv.kilep) || r.JVMvege >= jv.kilep;
    if (kezdOk && vegeOk) {
      JOGVMUNKrek = r;
      vanErvenyes = true;
    }
  }
  JOGVMUNKfile.Close();
  if (!vanErvenyes) JOGVMUNKrek = vanResztvevo ? utolso : JVMtype{};
}

std::string MunkakorNev(const std::string& d) {
  // Returns before the file is opened, so JOGVMUNKrek keeps its earlier content for these kinds.
  if (JOGVISZrek.jelleg == 47 || JOGVISZrek.jelleg == 48) return std::string(30, ' ');
  std::string tol = d, ig = d;
  if (d.size() >= 10 && d.substr(8, 2) == "00") {
    tol = d.substr(0, 8) + "00";
    ig = d.substr(0, 8) + "99";
  }
  std::string nev;
  JOGVMUNKnyitas();
  const int64_t n = JOGVMUNKfile.FileSize();
  for (int64_t i = 0; i < n; ++i) {
    JVMtype r;
    JOGVMUNKfile.Read(r);
    if (r.ssz != JOGVISZrek.ssz || r.jvssz != JOGVISZrek.jvssz) continue;
    // The buffer follows the scan: afterwards it holds the fitting entry, or the relationship's
    // last one when none fits.
    JOGVMUNKrek = r;
    if ((DatumUres(r.JVMkezd) || r.JVMkezd <= tol) && (DatumUres(r.JVMvege) || r.JVMvege >= ig)) {
      nev = r.munkakor;
      // The first fitting entry ends the search, whereas ErvenyesMunka takes the last.
      break;
    }
  }
  JOGVMUNKfile.Close();
  return BalraIgazit(nev, 30);
}

bool EgyeniVallalkozo(int32_t jelleg) { return Egyik(jelleg, {7, 22, 23, 24, 52, 53}); }
bool EgyszerusitettFoglalkoztatas(int32_t jelleg) { return jelleg == 47 || jelleg == 48; }
bool TarsasVallalkozo(int32_t jelleg) { return Egyik(jelleg, {1, 3, 6}); }
bool EgyeniVallalkozo() { return EgyeniVallalkozo(JOGVISZrek.jelleg); }
bool TarsasVallalkozo() { return TarsasVallalkozo(JOGVISZrek.jelleg); }

// These codes pass only while the company setting `kulszolgegyben` is off.
bool Kod1803Vizsgalat(const std::string& kod) {
  return KezdodikEgyikkel(kod, {"1803", "1804"}) && !CONFIGrek.kulszolgegyben;
}

// One of the three conditions is enough. Both the job entry and the relationship must be in their
// buffers, so JVMBetoltes or a similar load comes first.
bool FizUnnepBontas() {
  // The settings store the choice "Havi díjasnál is bontsa meg!" as 251.
  return JOGVMUNKrek.bermod != 0 || CONFIGrek.fizunmod == 251 || JOGVISZrek.jelleg == 54;
}

// The listed codes are prefixes, but "11562" is compared at the padded width of 8, so a longer
// code such as "115621" does not match it.
bool JogcimKodListaban(const JRtype& jogcim) {
  return KezdodikEgyikkel(jogcim.kod, {"125", "160", "1154", "1261", "1262", "114", "190", "157"}) ||
         BalraIgazit(jogcim.kod, 8) == BalraIgazit("11562", 8);
}

double EvNapjaiArany(int napok) { return napok / 365.0; }

// The roundings part at halves: 2.5 days for all 365 days give 3 with Egesz and 2 with
// EgeszParosra. For 100 days of 25 the raw value 6.849 becomes 6.85 with KetTizedes.
double Idoaranyos(double evesNap, int napok, IdoaranyosKerekites k) {
  const double v = EvNapjaiArany(napok) * evesNap;
  switch (k) {
    case IdoaranyosKerekites::KetTizedes: return Kerekit(2, v);
    case IdoaranyosKerekites::Egesz: return Kerekit(0, v);
    case IdoaranyosKerekites::EgeszParosra: return static_cast<double>(KerekitParosra(v));
  }
  return v;
}

// Shares the 1601x codes with Kod16014Vizsgalat: no code passes both tests, and one starting with
// "16010" passes neither.
bool Kod16011Vizsgalat(const std::string& kod) { return KezdodikEgyikkel(kod, {"16011", "16012", "16013"}); }

bool Kod16014Vizsgalat(const std::string& kod) {
  return KezdodikEgyikkel(kod, {"16014", "16015", "16016", "16017", "16018", "16019"});
}

bool BankszamlaErvenyes(const std::string& honap) { return BankszamlaErvenyes(DOLGBANKrek, JOGVISZrek, honap); }

bool BankszamlaErvenyes(const DBtype& b, const JVtype& jv, const std::string& honap) {
  return (DatumUres(b.kezd) || Ho(b.kezd) <= honap) && (DatumUres(b.vege) || Ho(b.vege) >= honap) && !jv.banktilt;
}

bool EGPtagsagErvenyes(const std::string& honap, const std::string& kod) {
  const auto& t = DOLGEGPrek;
  if (!TagsagErvenyes(t, honap)) return false;
  // Being in force is not enough: the pair of fields belonging to the code must hold a nonzero
  // value. Here the higher code goes with the `dj` fields, while in NYPtagsagErvenyes the lower
  // one does.
  return (kod.starts_with("3202") && (t.djarsz != 0 || t.djarft != 0)) ||
         (kod.starts_with("3201") && (t.mjarsz != 0 || t.mjarft != 0));
}

bool NYPtagsagErvenyes(const std::string& honap, const std::string& kod) {
  const auto& t = DOLGNYPrek;
  if (!TagsagErvenyes(t, honap)) return false;
  return (kod.starts_with("2202") && (t.djarsz != 0 || t.djarft != 0)) ||
         (kod.starts_with("2203") && (t.mjarsz != 0 || t.mjarft != 0));
}

void BertablaValasztas(int jelleg) {
  struct Sor {
    std::initializer_list<int> jellegek;
    int nn;
  };
  static const Sor tabla[] = {
      {{0, 9, 17}, 1}, {{2}, 2},  {{5, 44}, 3},   {{1}, 4},  {{3, 25, 26}, 5},
      {{6}, 6},        {{7}, 7},  {{22, 23, 24}, 8}, {{4}, 9}, {{19}, 13},
      {{16}, 25},      {{18}, 31}, {{27}, 27},     {{28}, 21}, {{29}, 24},
      {{31}, 20},      {{32}, 19}, {{36}, 23},     {{38}, 22}, {{50}, 17},
      {{51}, 18},      {{52}, 26}, {{53}, 29},     {{54}, 30}, {{55}, 32},
  };
  int nn = -1;
  // The loop runs through all rows, so a kind entered in two rows would take the number of the
  // later one. At present each kind stands in one row.
  for (const Sor& s : tabla)
    if (Egyik(jelleg, s.jellegek)) nn = s.nn;
  if (nn < 0) {
    ui::ShowMessage("Nem tudom betölteni a bértáblát(" + std::to_string(jelleg) + ")!\n" +
                    KodtablaTetel(JellegTabla(), jelleg) + "\n" +
                    "Hívja a forgalmazót és adja meg, melyik jogviszony típussal volt probléma!");
    nn = 0;
  }
  JOGCfile.Assign(Utvonal(kBTfajl, nn));
}

std::string FoglKodKijelzes(const std::string& s) {
  if (s.empty()) return {};
  const std::string tobbi = s.substr(1, 14);
  // The stored form keeps the first part in one character, with 'A' for 10; the display form
  // always gives it two, filling up with a blank.
  return s[0] == 'A' ? "10" + tobbi : std::string(1, s[0]) + " " + tobbi;
}

std::string FoglKodTarolas(const std::string& t) {
  if (t.empty()) return {};
  // The length check is needed because substr throws when the start lies beyond the end, as with a
  // one-character text.
  const std::string tobbi = t.size() > 2 ? t.substr(2, 14) : std::string();
  return t.starts_with("10") ? "A" + tobbi : t.substr(0, 1) + tobbi;
}

std::unordered_map<int32_t, const DOLGOZOKtype*> DolgozokKodSzerint(const std::vector<DOLGOZOKtype>& dolgozok) {
  std::unordered_map<int32_t, const DOLGOZOKtype*> m;
  m.reserve(dolgozok.size());
  // emplace leaves an existing key alone, so the first record of a repeated code stays. The vector
  // must outlive the map and not be resized while the map is in use.
  for (const DOLGOZOKtype& d : dolgozok) m.emplace(d.ssz, &d);
  return m;
}

std::unordered_map<int32_t, std::vector<JVMtype>> MunkakDolgozonkent(const std::vector<JVMtype>& bejegyzesek) {
  std::unordered_map<int32_t, std::vector<JVMtype>> m;
  // Appending keeps file order within each employee, which ErvenyesMunka relies on.
  for (const JVMtype& b : bejegyzesek) m[b.ssz].push_back(b);
  return m;
}
