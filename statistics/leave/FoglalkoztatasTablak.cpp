// The absence-time and employment tables.
#include "statistics/leave/FoglalkoztatasTablak.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "statistics/common/HaviAdatok.h"

namespace {

// The pay form that BermodNev prints as "óradíjas"; its worked hours come from the wage items
// instead of the day count.
constexpr int32_t kOradijas = 1;
// One row per surcharge column with up to two code prefixes, nullptr where there is no second. A
// line coded "1192" goes into the same column as one starting with "11041". The order is that of
// the columns in PotlekSzoveg.
const char* const kPotlekKodok[kFoglPotlekDb][2] = {{"1102", nullptr}, {"1103", nullptr}, {"1191", nullptr},
                                                    {"11041", "1192"}, {"11043", nullptr}, {"11042", nullptr},
                                                    {"11049", nullptr}};

// A null prefix matches nothing, which lets the table leave its second place empty. Searching
// backwards from position 0 tests only the start of the code.
bool Kezdodik(const std::string& kod, const char* eleje) { return eleje && kod.rfind(eleje, 0) == 0; }

std::string J(int64_t n, int szel) { return JobbraIgazit(std::to_string(n), szel); }

// Each text is ten characters wide, the unknown pay form included, so the columns after it stay in
// line.
std::string BermodNev(int32_t bermod) {
  switch (bermod) {
    case 0: return "havidíjas ";
    case 1: return "óradíjas  ";
    case 2: return "telj.bér  ";
    default: return std::string(10, ' ');
  }
}

// Places in the working-time record and in the wage-item line: only these fields are read, as
// decoding every calendar and every line of twelve months would cost more than the report.
constexpr size_t kMunkanapHely = 16, kTipusHely = 28, kCellaLepes = 8, kSzamlaloHely = 1704;
// These two places belong to the wage-item line, the ones above to the working-time record; they
// have to follow any change of the record layouts.
constexpr size_t kKodHely = 17, kSzorzoHely = 136;
constexpr int kKodHossz = 8;

// The counters are four bytes each: counter 6 is read at 1704 + 24 = 1728.
int64_t Szamlalo(const uint8_t* p, int k) { return rec::GetI32(p + kSzamlaloHely + 4 * static_cast<size_t>(k)); }

// Day counts of one working-time record into the eight day columns.
void FoglNapok(const uint8_t* p, bool kieso, std::array<int64_t, kFoglNapOszlop>& n) {
  // Counts the day cells holding the given state. The cells are eight bytes apart, so the state of
  // cell 2 is at 28 + 16 = 44.
  const auto cellak = [p](int allapot) {
    int64_t db = 0;
    for (int k = 0; k < HMIDtype::kNapok; ++k) db += rec::GetI32(p + kTipusHely + kCellaLepes * static_cast<size_t>(k)) == allapot;
    return db;
  };
  n[0] += rec::GetI32(p + kMunkanapHely);
  n[1] += Szamlalo(p, 1);
  // The columns 2 to 5 change their meaning with `kieso`; Fejlec switches its headings on the same
  // flag, and the two must be kept in step.
  n[2] += kieso ? Szamlalo(p, 6) : Szamlalo(p, 2);
  n[3] += kieso ? Szamlalo(p, 4) : Szamlalo(p, 9);
  n[4] += kieso ? cellak(12) : Szamlalo(p, 10);
  n[5] += kieso ? cellak(14) : Szamlalo(p, 7);
  n[6] += Szamlalo(p, 8);
  n[7] += Szamlalo(p, 11);
}

// Puts a comma only between parts that are present, so without filters the text is empty.
std::string SzuroSzoveg(const FoglTablaOpciok& o) {
  std::string s = o.jelleg == 1 ? "Egyéni vállalkozó nélkül" : o.jelleg == 2 ? "Csak egyéni vállalkozó" : "";
  if (!s.empty() && o.fmod != 0) s += ", ";
  s += o.fmod == 1 ? "Fizikai dolgozók" : o.fmod == 2 ? "Szellemi dolgozók" : "";
  if (!s.empty() && !o.irsz.empty()) s += ", ";
  if (!o.irsz.empty()) s += " Szűkítve " + o.irsz + " irányítószámra";
  return s;
}

const std::string kVonal(104, '-');

// Returns the number of lines the page starts with, which the caller goes on counting from; the
// absence table prints one dashed line more, hence 10 instead of 9.
int Fejlec(int oldal, const FoglTablaOpciok& o) {
  FejlecIras();
  NyomtatFile.WriteLn("Dátum: " + MunkaDatum + " " + NyomtKod8 +
                      (o.kieso ? "      Kieső idő tábla      " : "   Foglalkoztatási tábla   ") + NyomtKod9 +
                      " Oldal: " + J(oldal, 2));
  NyomtatFile.WriteLn("");
  NyomtatFile.WriteLn(NyomtKod6 + Kozepre(SzuroSzoveg(o), 96));
  NyomtatFile.WriteLn(Kozepre("Időszak: " + AdatEv + "." + HoSzoveg(o.tol) + " - " + AdatEv + "." + HoSzoveg(o.ig) + " hónap", 96));
  if (o.kieso)
    NyomtatFile.WriteLn("Dolgozó adatai            Foglalk.  Munkanap  Ledolg. FN.távol FN.szab. Bal.tápp Igazolatl.Táppénz Kieső");
  else
    NyomtatFile.WriteLn("Dolgozó adatai            Foglalk.  Munkanap  Ledolg. Fiz.szab Fiz.ünn. Munkasz. Betegsz.  Táppénz Kieső");
  NyomtatFile.WriteLn("SSz./JV Név               módja     nap  óra nap  óra nap  óra nap  óra nap  óra nap  óra nap  óra napok");
  if (o.kieso) NyomtatFile.WriteLn(std::string(54, ' ') + std::string(50, '-'));
  NyomtatFile.WriteLn("                          Délutános Éjszakás Túlmunka (ebből:)   normál hétvége  ünnepnap    egyéb");
  NyomtatFile.WriteLn(kVonal);
  return o.kieso ? 10 : 9;
}

std::string PotlekSzoveg(const std::array<int64_t, kFoglPotlekDb>& p) {
  return J(p[0], 9) + " " + J(p[1], 8) + " " + J(p[2], 8) + std::string(10, ' ') + J(p[3], 8) + " " + J(p[4], 8) +
         " " + J(p[5], 8) + " " + J(p[6], 8);
}

std::string FoglSorSzoveg(const FoglTablaSor& s) {
  std::string nev = s.nev;
  // For a name of blanks only, find_first_not_of returns npos; the minimum limits that to the
  // length, and the whole name is erased.
  nev.erase(0, std::min(nev.size(), nev.find_first_not_of(' ')));
  std::string t = J(s.ssz, 4) + "/" + J(s.jvssz, 2) + " " + BalraIgazitVag(nev, 17) + " " + BermodNev(s.bermod);
  for (int k = 0; k < 7; ++k) {
    t += J(s.napok[k], 3);
    // More than 24 hours a day cannot be right, so the figure is masked: 2 days with 50 hours
    // exceed 48. Hourly-paid staff can get here, as their worked hours and days come from
    // different files.
    t += s.orak[k] > 24 * s.napok[k] ? " ???? " : " " + J(s.orak[k], 4) + " ";
  }
  return t + J(s.napok[7], 5);
}

}  // namespace

// Works in two passes: the months are summed for all relationships first, then the filters choose
// which of them get a line. The job entry in force at the end of the range decides for the whole
// range.
FoglTablaEredmeny FoglalkoztatasGyujtes(const FoglTablaOpciok& o, const std::function<void(int)>& allas) {
  const TorzsAdatok torzs = TorzsOlvasas();

  // Each month read once, summed in the place of each relationship (its first record when the
  // file holds it twice); what belongs to no relationship on file is never printed. Every figure
  // is a whole number, so the sums do not depend on the order they are added in.
  struct Osszegek {
    std::array<int64_t, kFoglNapOszlop> napok{};
    std::array<double, kFoglPotlekDb> potlek{};
    double ora1101 = 0;
  };
  std::vector<Osszegek> osszegek(torzs.jogviszonyok.size());
  std::vector<char> vanRekordja;
  // Both record kinds start with the same two numbers, ssz and jvssz, so one lookup serves both;
  // the result is empty when no such relationship is on file.
  const auto hely = [&torzs](const uint8_t* p) { return torzs.jogviszonyIndex.First({rec::GetI32(p), rec::GetI32(p + 4)}); };
  for (int ho = o.tol; ho <= o.ig; ++ho) {
    // Cleared for each month and filled by the working-time pass, which therefore has to run
    // before the wage items are read.
    vanRekordja.assign(osszegek.size(), 0);
    ForEachRecord(
        EvFajl("HMID" + HoSzoveg(ho) + ".DTA"), HMIDtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          const auto i = hely(p);
          if (!i) return;
          FoglNapok(p, o.kieso, osszegek[*i].napok);
          vanRekordja[*i] = 1;
        });
    // The month's surcharge lines belong to the relationship's month, not to each of its
    // working-time records: a second record must not count them again; a month without a
    // working-time record takes none.
    ForEachRecord(
        FrissHelyiMasolat(EvFajl("BERD" + HoSzoveg(ho) + ".DTA")), JRtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          const auto i = hely(p);
          if (!i || !vanRekordja[*i]) return;
          const std::string kod = rec::GetText(p + kKodHely, kKodHossz);
          Osszegek& t = osszegek[*i];
          // Rounded line by line, before adding: two lines of 2.4 hours give 2 + 2 = 4, not 5.
          const double ora = static_cast<double>(KerekitParosra(rec::GetReal(p + kSzorzoHely)));
          for (int k = 0; k < kFoglPotlekDb; ++k)
            if (Kezdodik(kod, kPotlekKodok[k][0]) || Kezdodik(kod, kPotlekKodok[k][1])) t.potlek[k] += ora;
          if (Kezdodik(kod, "1101")) t.ora1101 += ora;
        });
  }

  FoglTablaEredmeny e;
  e.jogviszonyDb = torzs.jogviszonyok.size();
  e.sorok.reserve(e.jogviszonyDb);
  const std::string datum = AdatEv + "." + HoSzoveg(o.ig) + ".31";
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    // Reported only in this second pass, so the progress does not move while the months are read;
    // the last relationship brings it to 100.
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(e.jogviszonyDb) * 100)));
    const JVtype& j = torzs.jogviszonyok[i];
    const JVMtype munka = torzs.MunkaDatumra(j, datum);
    // The whole postcode has to match here, not just its beginning; a filter of blanks counts as
    // none.
    if (!Levag(o.irsz).empty() && Levag(o.irsz) != munka.mhirsz) continue;
    if (o.jelleg == 1 && EgyeniVallalkozo(j.jelleg)) continue;
    if (o.jelleg == 2 && !EgyeniVallalkozo(j.jelleg)) continue;
    // Option 1 keeps the job entries with fmod 0, option 2 those with any other value.
    if (o.fmod == 1 && munka.fmod != 0) continue;
    if (o.fmod == 2 && munka.fmod == 0) continue;
    if (o.bermod == 1 && munka.bermod != kOradijas) continue;
    if (o.bermod == 2 && munka.bermod == kOradijas) continue;

    FoglTablaSor s;
    s.ssz = j.ssz;
    s.jvssz = j.jvssz;
    // The position in the relationship table is kept because the printing walks that table and
    // matches the lines by it.
    s.jogviszony = i;
    s.bermod = munka.bermod;
    if (const auto d = torzs.Dolgozo(j.ssz)) s.nev = DolgozoNev(*d);
    const bool oradijas = munka.bermod == kOradijas;
    // Looked up by key rather than by `i`: the sums of a relationship held twice are stored at its
    // first record, and its second record would find zeros.
    const Osszegek& t = osszegek[*torzs.jogviszonyIndex.First({j.ssz, j.jvssz})];
    for (int k = 0; k < kFoglNapOszlop; ++k) s.napok[k] += t.napok[k];
    // Hours are derived from days with the daily hours of the job entry: 20 days at 7.5 give 150.
    for (int k = 0; k < kFoglNapOszlop; ++k)
      s.orak[k] = KerekitParosra(static_cast<double>(s.napok[k]) * munka.napiora);
    // Comes after the loop to replace the value derived there with the hours of the 1101 items.
    if (oradijas) s.orak[1] = static_cast<int64_t>(t.ora1101);
    for (int k = 0; k < kFoglPotlekDb; ++k) s.potlek[k] = static_cast<int64_t>(t.potlek[k]);
    e.sorok.push_back(std::move(s));
  }
  return e;
}

// Walks all relationships, including those without a line, because reaching the last one triggers
// the closing totals. The lines are in the same order, so `k` only moves forward; with no
// relationships on file nothing is printed.
void FoglalkoztatasNyomtatas(const FoglTablaEredmeny& e, const FoglTablaOpciok& o, double lapsor) {
  int oldal = 1, sor = 0;
  size_t k = 0;
  std::array<int64_t, kFoglNapOszlop> orak{};
  std::array<int64_t, kFoglPotlekDb> potlek{};
  for (size_t i = 0; i < e.jogviszonyDb; ++i) {
    if (sor == 0) sor = Fejlec(oldal, o);
    for (; k < e.sorok.size() && e.sorok[k].jogviszony == i; ++k) {
      const FoglTablaSor& s = e.sorok[k];
      NyomtatFile.WriteLn(FoglSorSzoveg(s));
      ++sor;
      int64_t potlekOssz = 0;
      for (int64_t p : s.potlek) potlekOssz += p;
      // The second line appears only if the relationship has surcharge hours, and then counts
      // towards the page length.
      if (potlekOssz != 0) {
        NyomtatFile.WriteLn("     -pótlékolt órák      " + PotlekSzoveg(s.potlek));
        ++sor;
      }
      // A row shown with "????" still adds the hours it has: the totals stay the sum of the data.
      for (int c = 0; c < kFoglNapOszlop; ++c) orak[c] += s.orak[c];
      for (int c = 0; c < kFoglPotlekDb; ++c) potlek[c] += s.potlek[c];
    }
    // The totals are never reset between pages, so each page foot shows the sum from the start of
    // the list, and the last one is the grand total.
    if (sor > lapsor || i + 1 == e.jogviszonyDb) {
      NyomtatFile.WriteLn(kVonal);
      std::string t = "     Órák összesítése               ";
      for (int c = 0; c < 7; ++c) t += J(orak[c], 8) + " ";
      NyomtatFile.WriteLn(t + J(orak[7], 5));
      NyomtatFile.WriteLn("     - pótlékolt órák     " + PotlekSzoveg(potlek));
      NyomtatFile.Lapdobas();
      ++oldal;
      // Makes the next round print a heading; after the last relationship there is no next round,
      // so no empty page follows.
      sor = 0;
    }
  }
}

void FoglalkoztatasTabla(const FoglTablaOpciok& o, const std::function<void(int)>& allas) {
  const auto e = FoglalkoztatasGyujtes(o, allas);
  NyomtatasKezdes();
  // A setting of zero falls back to a default. The page length is scaled from the normal to the
  // medium type size: 56 * 11 / 9 is about 68.4, so a page is closed once 69 lines are counted.
  const double kozep = NYCONFrek.kozepMeret ? NYCONFrek.kozepMeret : 9;
  const double normal = NYCONFrek.normalMeret ? NYCONFrek.normalMeret : 11;
  const double maxsor = NYCONFrek.Maxsor ? NYCONFrek.Maxsor : 56;
  FoglalkoztatasNyomtatas(e, o, maxsor * normal / kozep);
  NyomtatasVege();
  if (allas) allas(0);
  NyomtatasMutatas();
}
