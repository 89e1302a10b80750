/*
 * Splits the relationships in force in a month by work number and prints them, with or without
 * gross pay. MszGyujtes joins master data, the month's split lines and, if asked, its results into
 * a list of rows; MszNyomtatas turns that list into pages without touching the data files again.
 * Jelentes runs the two in order, and the two public reports differ just in its bruttoval flag,
 * which must be the same for gathering and printing.
 */
#include "statistics/worknumbers/MunkaszamJelentesek.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "statistics/common/HaviAdatok.h"
#include "statistics/common/MezoOlvaso.h"
#include "ui/Messages.h"

namespace {

// The cells MszNyomtatas puts in a row follow this order, the gross last.
std::vector<Oszlop> MszOszlopok(bool bruttoval) {
  std::vector<Oszlop> o{
      {3, Igazitas::Jobb, -1, "      "},   // employee
      {4, Igazitas::Jobb, -1, " "},        // relationship
      {40, Igazitas::Bal, -1, " "},        // name, cut beforehand
      {4, Igazitas::Jobb, -1, " "},        // postcode
      {8, Igazitas::Jobb, -1, " "},        // work number
      {6, Igazitas::Jobb, -1, " "},        // share, per cent with a decimal point
  };
  if (bruttoval) o.emplace_back(12, Igazitas::Jobb, 0, " ");
  return o;
}

// 33.5 becomes " 33.50" and 100 becomes "100.00", both six characters, the width of the share
// column.
std::string Szazalek(double x) {
  char s[32];
  std::snprintf(s, sizeof s, "%6.2f", x);
  return s;
}

}  // namespace

std::vector<MszSor> MszGyujtes(int honap, bool bruttoval, const std::function<void(int)>& allas) {
  const TorzsAdatok t = TorzsAlapadatok();
  const std::string mm = HoSzoveg(honap);
  const auto megosztas = ReadAllRecords<MSZHtype>(FrissHelyiMasolat(EvFajl("MSZH" + mm + ".DTA")));
  const RecordIndex<Kulcs2> sorai(megosztas, [](const MSZHtype& r) { return Kulcs2{r.ssz, r.jvssz}; });
  // The pointers lead into t.jogviszonyok, which stays unchanged while they are in use.
  std::unordered_map<int32_t, std::vector<const JVtype*>> jogviszonyai;
  for (const JVtype& j : t.jogviszonyok) jogviszonyai[j.ssz].push_back(&j);
  const std::string ho = AdatEv + "." + mm;

  std::vector<MszSor> v;
  bool tobb = false;   // a line beyond the limit was left out
  // Once a row is refused the flag ends the outer loop, so the message below appears once however
  // many rows are left over.
  const auto tesz = [&](const MszSor& s) {
    if (v.size() < kMszMaxSor)
      v.push_back(s);
    else
      tobb = true;
  };
  const size_t n = t.kivonatok.size();
  for (size_t i = 0; i < n && !tobb; ++i) {
    if (allas) allas(static_cast<int>(std::lround(static_cast<double>(i + 1) / static_cast<double>(n) * 100)));
    const auto js = jogviszonyai.find(t.kivonatok[i].ssz);
    if (js == jogviszonyai.end()) continue;
    for (const JVtype* j : js->second) {
      if (!j->aktiv) continue;
      // Year and month are compared as text. For 2011.03 a start on 2011.03.31 still counts, an
      // end on 2011.03.01 too, while an end on 2011.02.28 drops the relationship; an empty end
      // date means it is still running.
      if (j->belep.substr(0, 7) > ho) continue;
      if (j->kilep.substr(0, 7) < ho && !DatumUres(j->kilep)) continue;
      MszSor alap;
      alap.ssz = j->ssz;
      alap.jvssz = j->jvssz;
      alap.nev = BalraIgazitVag(t.kivonatok[i].nev, 40);
      alap.irsz = t.MunkaDatumra(*j, ho + ".00", true).mhirsz;
      // Every split line prints; what they leave of 100 per cent, compared on the two decimals
      // printed, follows as a line without a work number.
      double osszes = 0;
      // Kept apart from osszes, because split lines may add up to zero. Lines of 60 and 25.5 leave
      // a row of 14.5; a relationship without lines gets one row of 100.
      bool van = false;
      for (const size_t k : sorai.All({j->ssz, j->jvssz})) {
        MszSor s = alap;
        s.munkaszam = megosztas[k].kod;
        s.arany = megosztas[k].arany;
        osszes += s.arany;
        tesz(s);
        van = true;
      }
      if (!van || !MegosztasRendben(osszes)) {
        MszSor s = alap;
        s.arany = van ? 100 - Kerekit(2, osszes) : 100;
        tesz(s);
      }
    }
  }
  if (tobb)
    ui::ShowMessage("Ez a rendszer nem képes " + std::to_string(kMszMaxSor) + " jogviszonynál többet kezelni.\r" +
                    "Kérem, vegye fel a kapcsolatot a forgalmazóval!");
  if (bruttoval) {
    static const size_t kSsz = rec::Field<BJtype>("ssz").offset, kJvssz = rec::Field<BJtype>("jvssz").offset,
                        kBrutto = rec::Field<BJtype>("brutto").offset;
    // Several results of one relationship in the month are added up: 100000 and 50000 give 150000.
    // Each of its rows then carries that whole sum, and the share is applied when printing.
    std::unordered_map<Kulcs2, double, RecordKeyHash> brutto;
    ForEachRecord(EvFajl("BERJ" + mm + ".DTA"), BJtype::kSize, [](int64_t) {}, [&](const uint8_t* p) {
      brutto[{rec::GetI32(p + kSsz), rec::GetI32(p + kJvssz)}] += rec::GetReal(p + kBrutto);
    });
    for (MszSor& s : v)
      if (const auto b = brutto.find({s.ssz, s.jvssz}); b != brutto.end()) s.brutto = b->second;
  }
  return v;
}

void MszNyomtatas(const std::vector<MszSor>& sorok, int honap, bool bruttoval, double lapsor) {
  const std::string vonal =
      "      " + std::string(bruttoval ? 83 : 71, '-');
  TablaLeiras l(MszOszlopok(bruttoval), lapsor, bruttoval ? 7 : 4);
  l.fejlec = [=](TablaJelentes&, int oldal) {
    FejlecIras();
    const std::string lap = JobbraIgazit(std::to_string(oldal), 2);
    if (bruttoval) {
      NyomtatFile.WriteLn(Kozepre(AdatEv + ". év " + HonapNev(honap), 84));
      NyomtatFile.WriteLn(NyomtKod6 + "      Dolgozók bruttó jövedelme munkaszám szerint                               Oldal: " + lap);
      NyomtatFile.WriteLn("      SSz Bssz Dolgozó neve                             IRSZ Munkasz. MSZ%    Bruttó [Ft]");
    } else {
      NyomtatFile.WriteLn(NyomtKod6 + "      Dolgozók munkaszám szerinti megosztása                     Oldal: " + lap);
      NyomtatFile.WriteLn("      SSz Bssz Dolgozó neve                             IRSZ Munkasz. MSZ%");
    }
    NyomtatFile.WriteLn(vonal);
  };
  l.lablec = [vonal](TablaJelentes&) { NyomtatFile.WriteLn(vonal); };
  TablaJelentes t(l);
  t.Nyit();   // a month nobody was in force in still gets its heading
  for (const MszSor& s : sorok) {
    std::vector<Ertek> e{s.ssz, s.jvssz, s.nev, s.irsz, s.munkaszam, Szazalek(s.arany)};
    // A gross of 150000 at 40 per cent prints 60000.
    if (bruttoval) e.emplace_back(s.brutto * s.arany / 100);
    t.Sor(e);
    t.ToresHaTele();
  }
  t.Vege();
}

namespace {

void Jelentes(int honap, bool bruttoval, const std::function<void(int)>& allas) {
  // Gathering comes before the print is started, so the message about too many rows is shown
  // first.
  const std::vector<MszSor> sorok = MszGyujtes(honap, bruttoval, allas);
  NyomtatasKezdes();
  MszNyomtatas(sorok, honap, bruttoval, LapKeret(NYCONFrek));
  NyomtatasVege();
}

}  // namespace

void MSZberek(int honap, const std::function<void(int)>& allas) { Jelentes(honap, true, allas); }
void MSZmegosztas(int honap, const std::function<void(int)>& allas) { Jelentes(honap, false, allas); }
