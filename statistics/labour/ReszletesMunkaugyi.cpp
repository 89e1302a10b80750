/*
 * Gathers one line per relationship over a range of months and prints the lines in seven groups.
 * ReszletesGyujtes walks the master data once to classify, filter and place the lines, then reads
 * the months one by one and adds hours and amounts to the lines already placed. ReszletezoNyomt
 * hands the finished groups to Lista, which carries the page number, the line count and the grand
 * total from one Csoport call to the next. The groups therefore go through one Lista object, and
 * the last one has to be flagged to bring out the grand total.
 */
#include "statistics/common/MezoOlvaso.h"
#include "statistics/labour/ReszletesMunkaugyi.h"

#include <algorithm>
#include <cstdio>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "statistics/labour/MunkaugyiStat.h"

// The tests run in order and the first match wins, so the kind decides before the job entry does.
// With FEOR "8417", mido other than 1 and hetiora 20, the leading digit 8 means physical work and
// the result is 3. With hetiora exactly 15 the result is 5, or 6 for the kinds 47, 48 and 28.
int ReszletesKategoria(const JVMtype& m, int32_t jelleg) {
  if (jelleg == 16 || jelleg == 19) return 0;
  if (jelleg == 6 || jelleg == 1 || EgyeniVallalkozo(jelleg)) return 7;
  const std::string feor = Levag(m.FEOR);
  // An empty or non-numeric code counts as intellectual work.
  const int f = !feor.empty() && feor[0] >= '0' && feor[0] <= '9' ? feor[0] - '0' : 0;
  const bool fizikai = f >= 5;
  if (m.mido == 1) return fizikai ? 1 : 2;
  if (m.hetiora > 15) return fizikai ? 3 : 4;
  // Counted once: listing these also under short hours would count their money twice in the
  // period's total.
  if (jelleg == 47 || jelleg == 48 || jelleg == 28) return 6;
  return 5;
}

std::array<std::vector<ReszletesSor>, 8> ReszletesGyujtes(const ReszletesOpciok& o, const TorzsAdatok& torzs,
                                                          const std::function<HaviAdatok(int)>& honap,
                                                          const std::function<void(int)>& csik) {
  // The category is the index itself; slot 0 stays empty because category 0 is dropped before a
  // line is made.
  std::array<std::vector<ReszletesSor>, 8> r;
  char hh[3];
  std::snprintf(hh, sizeof hh, "%02d", o.vegeHo);
  // Day 31 is used for short months too: as text, ".02.31" sorts after every real day of February.
  const std::string datum = AdatEv + "." + hh + ".31";

  struct Hely {
    int kat;
    size_t index;
  };
  // Lines are remembered by category and position, so the monthly pass can reach them without
  // searching.
  std::vector<Hely> helyek;
  // Any category may take every relationship: the room is only address space until a line is
  // written there, where a growing list would be copied into fresh memory at each step.
  const size_t n = torzs.JogviszonySzama();
  helyek.reserve(n);
  for (int kat = 1; kat <= 7; ++kat) r[kat].reserve(n);
  size_t i = 0;
  torzs.JogviszonyBejaras([&](const JVtype& jv, const std::vector<JVMtype>& munkak) {
    // Taken before `i` is stepped: of 200 relationships the 51st reports 100 * 50 / 200 = 25.
    if (csik) csik(static_cast<int>(KerekitParosra(100.0 * static_cast<double>(i) / static_cast<double>(n))));
    ++i;
    const JVMtype m = ErvenyesMunka(jv, datum, munkak);
    const int kat = ReszletesKategoria(m, jv.jelleg);
    if (kat == 0) return;
    // Both filters match from the start of the field, so "11" lets "1117" and "1138" through; an
    // empty filter lets everything pass.
    if (!o.irsz.empty() && !m.mhirsz.starts_with(o.irsz)) return;
    if (!o.ktsgHely.empty() && !m.ktsghely.starts_with(o.ktsgHely)) return;
    const DolgozoKivonat* d = torzs.DolgozoAdatai(jv.ssz);
    // A relationship whose employee is not found gets no line, and as `helyek` does not hold it
    // either, its amounts stay out of the totals.
    if (!d) return;
    ReszletesSor s;
    s.ssz = jv.ssz;
    s.jvssz = jv.jvssz;
    s.nev = d->nev;
    s.ktsgHely = m.ktsghely;
    s.feor = m.FEOR;
    s.allamp = d->allamp.substr(0, 2);
    s.belep = jv.belep;
    // The size before the push is the position the new line will take; after the push it would
    // point one past it.
    helyek.push_back({kat, r[kat].size()});
    r[kat].push_back(std::move(s));
  });

  // Each month is read once; the relationships look their records up in it. Of each calendar
  // only the hours of the days counted are kept, in one array for the month in day order
  // (`orak[tol, ig)`); a zero adds nothing to a sum, so it is left out.
  struct Naptar {
    int32_t ssz, jvssz, hanyadik;
    uint32_t tol, ig;
  };
  std::vector<Naptar> naptarak;
  std::vector<double> orak;
  for (int mh = o.kezdHo; mh <= o.vegeHo; ++mh) {
    HaviAdatok ho = honap(mh);
    // Has to come before the szamfejtes calls below, which look the month's excerpts up.
    if (ho.kivonatok.empty()) ho.KivonatIndexeles();
    naptarak.clear();
    orak.clear();
    // Room for every cell of every calendar is only address space until it is written: grown
    // step by step, the array would be copied into fresh memory at each step.
    naptarak.reserve(ho.MunkaidoSzama());
    orak.reserve(naptarak.capacity() * HMIDtype::kNapok);
    // A day of a relationship brings its hours once, whatever number of calendars it has.
    SzamoltNapok szamolt;
    ho.MunkaidoBejaras([&](const HMIDtype& m) {
      // The range opens at the present end of `orak` and is closed after the loop: with 40 hours
      // stored and 21 added it is [40, 61). A calendar with no counted day keeps tol equal to ig
      // and adds nothing.
      Naptar n{m.ssz, m.jvssz, m.hanyadik, static_cast<uint32_t>(orak.size()), 0};
      // `szamolt` is asked last, so a cell without day or hours, or with a type of 10 or more,
      // never reaches it and cannot use up the day for another calendar.
      for (int k = 0; k < HMIDtype::kNapok; ++k)
        if (m.nap[k] != 0 && m.tipus[k] < 10 && m.ora[k] != 0 && szamolt.Elso(m.ssz, m.jvssz, m.nap[k]))
          orak.push_back(m.ora[k]);
      n.ig = static_cast<uint32_t>(orak.size());
      naptarak.push_back(n);
    });
    // Built once `naptarak` is complete, since what it returns are positions in that array.
    const KulcsIndex<Kulcs2> munkaido(naptarak, [](const Naptar& h) { return Kulcs2{h.ssz, h.jvssz}; });
    // A one-off calculation no working time is tied to is listed with its relationship all the
    // same: its amounts count, it brings no hour.
    const NaptarNelkuliEgyediek naptarNelkul = EgyediekNaptarakNelkul(naptarak, ho.kivonatok);
    const std::vector<Kulcs3>& egyediek = naptarNelkul.egyediek;
    const KulcsIndex<Kulcs2>& egyediIndex = naptarNelkul.index;
    for (const Hely& hl : helyek) {
      ReszletesSor& s = r[hl.kat][hl.index];
      // Adds one calculation to the line. With brutto 500000, betegsz 20000 and tappenz 30000 the
      // earnings are 450000; an item 1153 of 40000 then leaves 410000 in kereset and puts 40000 in
      // jutalom.
      auto szamfejtes = [&](int32_t hanyadik) {
        for (size_t ei : ho.Kivonatai(s.ssz, s.jvssz, hanyadik)) {
          const EredmenyKivonat& e = ho.kivonatok[ei];
          const bool egyedi = e.modszer != 0;
          const double kereset = e.brutto - e.betegsz - e.tappenz;
          s.kereset += kereset;
          if (egyedi) s.jutalom += kereset;
          for (size_t ti : ho.Tetelei(s.ssz, s.jvssz, hanyadik)) {
            const JRtype& t = ho.tetelek[ti];
            if (t.kod.starts_with("85")) s.egyeb += t.sz_ert;
            if (t.kod.starts_with("1153") || t.kod.starts_with("1154")) {
              s.kereset -= t.sz_ert;
              // A one-off calculation has put its whole earnings into jutalom already, so the item
              // is not added there again.
              if (!egyedi) s.jutalom += t.sz_ert;
            }
            // These amounts leave the earnings without going to another column.
            if (t.kod.starts_with("1156")) s.kereset -= t.sz_ert;
          }
        }
      };
      // Every calculation of the month once, whichever calendar it is tied to.
      std::vector<int32_t> szamfejtesek;
      for (size_t hi : munkaido.All({s.ssz, s.jvssz})) {
        const Naptar& h = naptarak[hi];
        szamfejtesek.push_back(h.hanyadik);
        for (uint32_t k = h.tol; k < h.ig; ++k) s.ora += orak[k];
      }
      for (size_t e : egyediIndex.All({s.ssz, s.jvssz})) szamfejtesek.push_back(std::get<2>(egyediek[e]));
      // std::unique drops only neighbouring duplicates, hence the sort: 2, 1, 1, 3 becomes 1, 1,
      // 2, 3 and then 1, 2, 3.
      std::sort(szamfejtesek.begin(), szamfejtesek.end());
      szamfejtesek.erase(std::unique(szamfejtesek.begin(), szamfejtesek.end()), szamfejtesek.end());
      for (int32_t hanyadik : szamfejtesek) szamfejtes(hanyadik);
    }
  }
  return r;
}

namespace {

// Indexed by category, with an empty text holding the place of category 0.
const char* const kFejlecek[] = {"",
                                 "Teljes munkaidős, fizikai foglalkozású",
                                 "Teljes munkaidős, szellemi foglalkozású",
                                 "Részmunkaidős, 60 óránál több, fizikai foglalkozású",
                                 "Részmunkaidős, 60 óránál több, szellemi foglalkozású",
                                 "Részmunkaidős, 60 óránál kevesebb",
                                 "Állományba nem tartozó",
                                 "Egyéb foglalkoztatott"};

struct Osszeg {
  double kereset = 0, egyeb = 0, jutalom = 0, ora = 0, tulora = 0;
  void Hozza(const ReszletesSor& s) {
    kereset += s.kereset;
    egyeb += s.egyeb;
    jutalom += s.jutalom;
    ora += s.ora;
    tulora += s.tulora;
  }
  void Hozza(const Osszeg& s) {
    kereset += s.kereset;
    egyeb += s.egyeb;
    jutalom += s.jutalom;
    ora += s.ora;
    tulora += s.tulora;
  }
};

// Pads to at least `szel` characters with one decimal; a longer number is not cut to the width but
// pushes the rest of the line to the right.
std::string Pont(int szel, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%*.1f", szel, x);
  return buf;
}

const std::string kVonal = "    " + std::string(141, doboz::kVizszintes);

// `sor_` counts the lines of the current page, and 0 means that the page still needs its heading.
// The options are held by reference, so they must outlive the object.
class Lista {
 public:
  explicit Lista(const ReszletesOpciok& o) : o_(o) {}

  // An empty group still prints its title and a zero total. A group running over the page prints
  // its total so far at the foot, and only its final total goes into the grand total.
  void Csoport(int mit, const std::vector<ReszletesSor>& sorok, bool utolso) {
    Osszeg csoport;
    Fejlec(mit);
    for (size_t i = 0; i < sorok.size(); ++i) {
      if (sor_ == 0) Fejlec(mit);
      const ReszletesSor& s = sorok[i];
      NyomtatFile.WriteLn("    " + JobbraIgazit(std::to_string(s.ssz), 4) + " " + JobbraIgazit(std::to_string(s.jvssz), 2) +
                          " " + BalraIgazitVag(s.nev, 36) + " " + JobbraIgazit(s.ktsgHely, 10) + " " +
                          JobbraIgazit(s.feor, 8) + " " + SzamFormaz(12, 0, s.kereset) + " " +
                          SzamFormaz(12, 0, s.egyeb) + " " + SzamFormaz(12, 0, s.jutalom) + " " +
                          SzamFormaz(10, 2, s.ora) + " " + JobbraIgazit(s.allamp, 7) + " " + Pont(7, s.tulora) +
                          " " + s.belep);
      ++sor_;
      csoport.Hozza(s);
      const bool vege = i + 1 == sorok.size();
      // No page break after the group's last line: its closing total follows and would otherwise
      // land on a new page.
      if (sor_ > NYCONFrek.Maxsor && !vege) {
        Lab("Összesen: ", csoport);
        Lapvalto();
      }
    }
    Lab("Összesen: ", csoport);
    mindosszesen_.Hozza(csoport);
    // Not counted in `sor_`, which does no harm because the page is thrown right after it.
    if (utolso) Lab("Időszaki adatok mindösszesen: ", mindosszesen_, false);
    if (sor_ > NYCONFrek.Maxsor || utolso) Lapvalto();
  }

 private:
  // The page heading is printed only on a fresh page, the group title each time: a fresh page
  // starts counting at 6 + 4 = 10, a further group on the same page adds 4.
  void Fejlec(int mit) {
    if (sor_ == 0) {
      FejlecIras();
      const std::string cim =
          " Részletes munkaügyi jelentés " + AdatEv + ". " + o_.kezdNev + " - " + o_.vegeNev;
      NyomtatFile.WriteLn(NyomtKod6 + "    " + NyomtKod7 + "Dátum: " + o_.datum + NyomtKod1 + Kozepre(cim, 86) +
                          NyomtKod2 + " Oldal: " + JobbraIgazit(std::to_string(lap_), 2));
      if (!o_.irsz.empty())
        NyomtatFile.WriteLn(NyomtKod6 + "    " + NyomtKod7 +
                            Kozepre("Szűkítve " + o_.irsz + " irányítószámra", 120));
      NyomtatFile.WriteLn(NyomtKod6);
      NyomtatFile.WriteLn(
          "    SSz. JV Dolgozó neve                         Ktsg.hely  FEOR     Össz.kereset Egyéb jöved. "
          "Jut.,prémium Ledolg.óra Államp.  Túlóra Belépés");
      NyomtatFile.WriteLn(kVonal);
      sor_ += 6;
    }
    NyomtatFile.Write(NyomtKod1);
    NyomtatFile.WriteLn(std::string("    ") + kFejlecek[mit]);
    NyomtatFile.Write(NyomtKod2);
    sor_ += 4;
  }
  void Lab(const std::string& cimke, const Osszeg& s, bool szamol = true) {
    if (szamol) NyomtatFile.WriteLn(kVonal);
    std::string c = cimke;
    // 65 is the width of the columns before the earnings, 4+1+2+1+36+1+10+1+8+1, so the totals
    // stand under their columns.
    c.resize(65, ' ');
    NyomtatFile.WriteLn("    " + c + SzamFormaz(12, 0, s.kereset) + " " + SzamFormaz(12, 0, s.egyeb) + " " +
                        SzamFormaz(12, 0, s.jutalom) + " " + SzamFormaz(10, 2, s.ora) + "         " +
                        SzamFormaz(7, 1, s.tulora));
    if (szamol) sor_ += 2;
  }
  void Lapvalto() {
    NyomtatFile.Lapdobas(NyomtKod7);
    // Zero is what makes the next Fejlec print a page heading.
    sor_ = 0;
    ++lap_;
  }

  const ReszletesOpciok& o_;
  int lap_ = 1, sor_ = 0;
  Osszeg mindosszesen_;
};

}  // namespace

void ReszletezoNyomt(const ReszletesOpciok& o, const std::function<void(int)>& csik) {
  const auto csoportok = ReszletesGyujtes(o, TorzsStatAdatokFajlban(), [](int m) { return HaviKivonatOlvasas(m, LetszamJelentesTetele); }, csik);
  elforgatas = true;
  NyomtatasKezdes();
  Lista lista(o);
  for (int mit = 1; mit <= 7; ++mit) lista.Csoport(mit, csoportok[mit], mit == 7);
  NyomtatasVege();
  if (csik) csik(0);
}
