/*
 * Collects a year of working-time records per relationship and draws each relationship as a
 * landscape page of twelve month blocks, totals and job entries. FoglNaptarRajzol checks the
 * ticked lines against the relationship file and passes their keys to FoglNaptarEv, which goes
 * through the monthly files once and merges the records of a month in HonapMunka. Adatok then puts
 * together the data of one page, and EgyNapt draws it, calling EgyHonap for each month.
 * FoglNaptarLista supplies the lines to tick, with the record numbers that are checked at
 * printing.
 */
#include "certificates/calendar/FoglalkoztatasiNaptar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include "certificates/common/TorzsKereso.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/worktime/Munkaido.h"

namespace {

using NaptarKulcs = FoglNaptarEv::Kulcs;

// Rounded to whole pixels, halves to the even number.
int R(double x) { return static_cast<int>(std::nearbyint(x)); }

// An hours figure as written: up to two decimals, a decimal comma, no trailing zeros.
std::string Ora(double x) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", Kerekit(2, x));
  // The two decimals guarantee a point, which stops the stripping before it reaches the whole
  // part: "7.50" becomes "7.5" and later "7,5", while "10.00" becomes "10." and then "10".
  std::string s = t;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  for (char& c : s)
    if (c == '.') c = ',';
  // A tiny negative sum can round to "-0.00", which the stripping turns into "-0".
  return s == "-0" ? "0" : s;
}

ui::Font Betu(int pont, bool felkover = false) {
  ui::Font f;
  f.Size = pont;
  f.Bold = felkover;
  f.Color = 0x000000;
  return f;
}

// The width is measured with the font set on the canvas at that moment, so the caller has to set
// the font first.
void Jobbra(ui::Canvas& c, int jobbSzel, int y, const std::string& s) { c.TextOut(jobbSzel - c.TextWidth(s), y, s); }

// The kind's name up to and including its insurance code in brackets.
std::string JellegNeve(int32_t jelleg) {
  const std::string s = JellegSzoveg(jelleg);
  const size_t z = s.find(')');
  return z == std::string::npos ? s : s.substr(0, z + 1);
}

template <class R>
std::vector<R> Beolvas(const std::string& ut) {
  return FajlLetezik(ut) ? ReadAllRecords<R>(ut) : std::vector<R>{};
}

}  // namespace

std::string NapTipusJel(int32_t tipus) {
  static const char* const jelek[] = {"  ", "D ", "FS", "FN", "FT", "NT", "BS", "TP", "FÜ", "P ", "--", "  ", "BT",
                                      "CS", "IT", "EL", "SV", "MF", "SS", "TK", "GÁ", "GD", "GS", "GT", "ÁD", "KK"};
  // Kinds outside the table give blanks too. That covers kNincsRogzitve (99), so a month without
  // data shows its day numbers with no labels.
  return tipus >= 0 && tipus <= 25 ? jelek[tipus] : "  ";
}

namespace {

// A month being merged: the kinds and hours of the records read so far.
struct HonapMunka {
  std::array<int32_t, HMIDtype::kNapok> tipus{};
  std::array<double, HMIDtype::kNapok> ora{};
  bool rogzitett = false;

  // Every day of a recorded month starts "not employed"; later records win, day by day.
  void Beolvaszt(const HaviNaptar& alap, const HMIDtype& m) {
    // Runs for the first record only; a second one would otherwise wipe out what the first has
    // set. Slots without a day keep kind 0.
    if (!rogzitett)
      for (size_t k = 0; k < tipus.size(); ++k)
        if (alap.cellak[k].nap != 0) tipus[k] = naptipus::NemJogviszony;
    rogzitett = true;
    // A "not employed" day in a record leaves the earlier result alone, so one record for days
    // 1-15 and another for 16-31 join into a full month. Where two records both cover a day, the
    // later one's hours replace the earlier ones and are not added to them.
    for (size_t k = 0; k < tipus.size(); ++k)
      if (m.tipus[k] != naptipus::NemJogviszony) {
        tipus[k] = m.tipus[k];
        ora[k] = m.ora[k];
      }
  }

  // The month as drawn, added to the totals. `r` is a work record, reused.
  NaptarHonap Lezaras(int honap, const HaviNaptar& alap, NaptarOsszesito& ossz, HMIDtype& r) const {
    NaptarHonap h;
    for (size_t k = 0; k < h.nap.size(); ++k) {
      h.nap[k] = alap.cellak[k].nap;
      // Without records, real days get 99 and the empty slots keep the standard month's state.
      h.tipus[k] = rogzitett ? tipus[k] : h.nap[k] != 0 ? kNincsRogzitve : alap.cellak[k].allapot;
    }
    if (!rogzitett) {
      ossz.nincsAdat += HonapNapjai(honap);
      return h;
    }
    // The counters are worked out from the merged kinds, not summed from the records, so a day
    // covered by two records counts once. The previous nap and tipus of `r` are overwritten.
    r.nap = h.nap;
    r.tipus = h.tipus;
    NapTipusSzamlalas(r);
    for (size_t i = 0; i < ossz.szamlalok.size(); ++i) ossz.szamlalok[i] += r.napszamlalo[i];
    ossz.munkanap += alap.munkanap;
    for (size_t k = 0; k < h.nap.size(); ++k) {
      if (h.nap[k] == 0) continue;
      ossz.naptariOra += ora[k];
      // Whether a day is a working day is decided by the standard month, not by the recorded kind.
      // Eight hours recorded as FS on a standard working day therefore go into naptariOra,
      // munkanapOra and the FS entry of tipusOra.
      if (alap.cellak[k].allapot == kLedolgozott) ossz.munkanapOra += ora[k];
      // The range check keeps the index inside the 26 entries; hours of other kinds still count in
      // the sums above.
      if (h.tipus[k] >= 1 && h.tipus[k] <= 25) ossz.tipusOra[static_cast<size_t>(h.tipus[k])] += ora[k];
    }
    return h;
  }
};

}  // namespace

// The same merge and closing that FoglNaptarEv uses, for a single month whose records are already
// in memory. Records are not filtered here: the caller passes those of one relationship, in file
// order.
NaptarHonap NaptarHonapja(int honap, const HaviNaptar& alap, const std::vector<HMIDtype>& rekordok,
                          NaptarOsszesito& ossz) {
  HonapMunka m;
  for (const HMIDtype& r : rekordok) m.Beolvaszt(alap, r);
  HMIDtype munka;
  return m.Lezaras(honap, alap, ossz, munka);
}

// The set iterates in ascending order, so kulcsok_ is sorted as the binary searches need. It is
// declared before evek_ and thus initialised first, which makes its size usable for evek_.
FoglNaptarEv::FoglNaptarEv(const std::set<NaptarKulcs>& kulcsok)
    : kulcsok_(kulcsok.begin(), kulcsok.end()), evek_(kulcsok_.size()) {
  HMIDtype m;   // each record is decoded into this one and folded into its month at once
  // The month's merges of the relationships met in it, by their place in `kulcsok_`.
  std::vector<HonapMunka> munkak;
  // munkaja holds, for each relationship, the place of its merge in munkak, or -1 when no record
  // of it has been met this month; erintett lists the entries to set back to -1 afterwards.
  std::vector<int32_t> munkaja(kulcsok_.size(), -1);
  std::vector<size_t> erintett;
  const HonapMunka nincs;
  for (int ho = 1; ho <= 12; ++ho) {
    const size_t h = static_cast<size_t>(ho - 1);
    HaviNaptar alap;
    AlapNaptarToltes(ho, alap);
    munkak.clear();
    erintett.clear();
    ForEachRecord(
        FrissHelyiMasolat(HMIDutvonal(ho)), HMIDtype::kSize, [](int64_t) {},
        [&](const uint8_t* p) {
          m.FromBytes(p);
          if (m.hanyadik == 0) return;
          const auto it = std::lower_bound(kulcsok_.begin(), kulcsok_.end(), NaptarKulcs{m.ssz, m.jvssz});
          // lower_bound gives the first key not below the one sought, so a relationship that was
          // not asked for has to be ruled out by comparing.
          if (it == kulcsok_.end() || *it != NaptarKulcs{m.ssz, m.jvssz}) return;
          const size_t i = static_cast<size_t>(it - kulcsok_.begin());
          if (munkaja[i] < 0) {
            // A place is stored instead of a pointer, because munkak may move its elements as it
            // grows.
            munkaja[i] = static_cast<int32_t>(munkak.size());
            munkak.emplace_back();
            erintett.push_back(i);
          }
          munkak[static_cast<size_t>(munkaja[i])].Beolvaszt(alap, m);
        });
    // The days of the month are the standard month's for everyone; a recorded month only has
    // kinds of its own.
    NaptarOsszesito eldobott;
    // The totals of this call are thrown away; each relationship's own missing days are added in
    // the loop below. `m` can serve as scratch space here, since the month's records have all been
    // read.
    ures_[h] = nincs.Lezaras(ho, alap, eldobott, m);
    for (size_t i = 0; i < kulcsok_.size(); ++i) {
      Ev& ev = evek_[i];
      const HonapMunka& hm = munkaja[i] < 0 ? nincs : munkak[static_cast<size_t>(munkaja[i])];
      // Called for relationships without records as well, since this is what adds the month to
      // their nincsAdat; the month itself is then not stored, as ures_ already has it.
      const NaptarHonap honap = hm.Lezaras(ho, alap, ev.ossz, m);
      if (!hm.rogzitett) continue;
      ev.rogzitett = static_cast<uint16_t>(ev.rogzitett | (1u << h));
      for (size_t k = 0; k < honap.tipus.size(); ++k) {
        const int32_t t = honap.tipus[k];
        // kKulon (127) is the marker, so -128..126 fit in the byte. A kind of 127 itself goes into
        // the map too, or it could not be told from the marker.
        if (t >= INT8_MIN && t < kKulon) {
          ev.tipus[h][k] = static_cast<int8_t>(t);
        } else {
          ev.tipus[h][k] = kKulon;
          kulonTipusok_[{i, h, k}] = t;
        }
      }
    }
    for (size_t i : erintett) munkaja[i] = -1;
  }
}

FoglNaptarAdatok FoglNaptarEv::Adatok(const Szemely& sz, std::vector<JVMtype> munkak) const {
  FoglNaptarAdatok a;
  a.szemely = sz;
  a.munkak = std::move(munkak);
  const NaptarKulcs kulcs{sz.jogviszony.ssz, sz.jogviszony.jvssz};
  const auto it = std::lower_bound(kulcsok_.begin(), kulcsok_.end(), kulcs);
  // A relationship the object was not built for gets empty months and zero totals, not an error.
  if (it == kulcsok_.end() || *it != kulcs) return a;
  const size_t i = static_cast<size_t>(it - kulcsok_.begin());
  const Ev& ev = evek_[i];
  // Starts from the months without data, which already carry the day numbers, and replaces the
  // kinds of those months whose bit is set; March is h = 2, bit value 4.
  a.honapok = ures_;
  for (size_t h = 0; h < 12; ++h) {
    if (!(ev.rogzitett & (1u << h))) continue;
    for (size_t k = 0; k < HMIDtype::kNapok; ++k)
      a.honapok[h].tipus[k] = ev.tipus[h][k] != kKulon ? ev.tipus[h][k] : kulonTipusok_.at({i, h, k});
  }
  a.ossz = ev.ossz;
  return a;
}

void EgyHonap(ui::Canvas& c, int honap, const NaptarHonap& h, int xpoz, int ypoz, int xmeret, int ymeret) {
  // Eight rows: the title, the weekday heads and six weeks. Rounding leaves a remainder at the
  // edge: a width of 500 gives columns of 71 pixels, 497 together, and the last 3 pixels widen the
  // Sunday column up to the frame.
  const int cw = R(xmeret / 7.0), rh = R(ymeret / 8.0);
  // About a fifth of a millimetre on any printer: a one-pixel line all but vanishes at 1200 dpi.
  c.SetPen(0x000000, std::max(1, R(xmeret / 250.0)));
  c.SetBrush(-1);
  c.Rectangle(xpoz, ypoz, xpoz + xmeret, ypoz + ymeret);
  for (int i = 1; i <= 6; ++i) c.Line(xpoz + i * cw, ypoz + rh, xpoz + i * cw, ypoz + ymeret);
  for (int j = 1; j <= 7; ++j) {
    // The solid line closes the weekday heads; the lines between the weeks are dotted.
    c.SetPenStyle(j == 2 ? ui::Canvas::PenStyle::Solid : ui::Canvas::PenStyle::Dot);
    c.Line(xpoz, ypoz + j * rh, xpoz + xmeret, ypoz + j * rh);
  }
  c.SetPenStyle(ui::Canvas::PenStyle::Solid);
  c.SetFont(Betu(9));
  auto kozepre = [&](const std::string& s, int x, int y, int szel) {
    c.TextOut(x + (szel - c.TextWidth(s)) / 2, y + (rh - c.TextHeight(s)) / 2, s);
  };
  kozepre(AdatEv + ". " + HonapNev(honap), xpoz, ypoz, xmeret);
  static const char* const napok[] = {"H", "K", "Sz", "Cs", "P", "Sz", "V"};
  for (int i = 0; i < 7; ++i) kozepre(napok[i], xpoz + i * cw, ypoz + rh, cw);
  c.SetFont(Betu(8));
  for (int r = 0; r < 6; ++r)
    for (int o = 1; o <= 7; ++o) {
      // Slots run Monday first, week by week: the third day of the second row (o = 3, r = 1) is
      // slot 9.
      const size_t s = static_cast<size_t>(o + 7 * r - 1);
      const std::string nap = h.nap[s] == 0 ? "  " : JobbraIgazit(std::to_string(h.nap[s]), 2);
      // The number stands at the top left of its cell and the label at the bottom right. The first
      // week starts at row 2, below the title and the heads, hence r + 2 for the top edge and r +
      // 3 for the bottom one.
      c.TextOut(xpoz + (o - 1) * cw + 8, ypoz + (r + 2) * rh + 8, nap);
      const std::string jel = h.nap[s] == 0 ? "  " : NapTipusJel(h.tipus[s]);
      c.TextOut(xpoz + o * cw - 8 - c.TextWidth(jel), ypoz + (r + 3) * rh - 8 - c.TextHeight(jel), jel);
    }
}

void EgyNapt(ui::Canvas& c, const FoglNaptarAdatok& a) {
  // The page is laid out on a grid of 285 by 200 units, so positions scale with the printer: a
  // canvas 2850 pixels wide gives sx = 10 and a left margin of 100 pixels.
  const double sx = c.Width() / 285.0, sy = c.Height() / 200.0;
  const int x0 = R(10 * sx), y0 = R(10 * sy);
  const Szemely& sz = a.szemely;
  const JVtype& jv = sz.jogviszony;
  c.SetFont(Betu(14));
  const std::string cim = sz.nev + " munkaidő kartonja";
  c.TextOut(x0, y0, cim);
  const int y1 = y0 + R(5 * sy) + c.TextHeight(cim);
  c.SetFont(Betu(9));
  const int th = c.TextHeight("Ág");
  c.TextOut(x0 + R(110 * sx), y0, JellegNeve(jv.jelleg));
  c.TextOut(x0 + R(110 * sx), y0 + th + 6,
            "Adóazonosító: " + sz.dolgozo.adoazon + " Jogviszonykód: " + jv.azon + " Belépés: " + jv.belep +
                (DatumUres(jv.kilep) ? std::string() : " Kilépés: " + jv.kilep));

  for (int j = 0; j < 3; ++j)
    for (int i = 1; i <= 4; ++i) {
      // Four months to a row: j = 1, i = 2 is June. Blocks of 50 units with gaps of 5 end 215
      // units right of x0, just before the totals column at 220.
      const int m = 4 * j + i;
      EgyHonap(c, m, a.honapok[static_cast<size_t>(m - 1)], x0 + R(5 * (i - 1) * sx) + R(50 * (i - 1) * sx),
               y1 + R(5 * j * sy) + R(50 * j * sy), R(50 * sx), R(50 * sy));
    }

  const NaptarOsszesito& o = a.ossz;
  const int D = x0 + R(220 * sx);
  // The columns stand where the layout puts them unless a printer's font is too wide for that:
  // then they move right so that no label runs into its figure.
  c.SetFont(Betu(9));
  int cimke = 0;
  for (const char* s : {"Naptári nap", "Nincs rögz. adat", "Fizetett ünnep (FÜ)", "Fizetett távollét (FT)",
                        "Fiz.nélk. távollét (NT)"})
    cimke = std::max(cimke, c.TextWidth(s));
  const int hezag = R(2 * sx);
  // With sx = 10 the layout puts this right edge 350 pixels from D. If the widest label takes 300
  // and "999" takes 50, the gap of 20 makes it 370, and the larger value wins. The hours column is
  // then placed from this result.
  const int napVege = std::max(D + R(25 * sx) + R(10 * sx), D + cimke + hezag + c.TextWidth("999"));
  const int oraVege = std::max(napVege + R(10 * sx), napVege + hezag + c.TextWidth("9999,9"));
  int y = y1;
  c.SetFont(Betu(9, true));
  c.TextOut(D, y, "Összesítő adatok");
  Jobbra(c, napVege, y, "Nap");
  Jobbra(c, oraVege, y, "Óra");
  c.SetFont(Betu(9));
  // Moves down before drawing, so `lejjebb` is the distance from the previous row and y stays on
  // the row drawn last. A null `orak` leaves the hours column blank.
  auto sor = [&](int lejjebb, const std::string& nev, int32_t napok, const double* orak) {
    y += lejjebb;
    c.TextOut(D, y, nev);
    Jobbra(c, napVege, y, std::to_string(napok));
    if (orak) Jobbra(c, oraVege, y, Ora(*orak));
  };
  const int egy = th + 4, ketto = 2 * th + 8;
  // Day counts and hours are indexed differently: the counter by its own number, the hours by the
  // day kind. Both have to be given, and they must belong together.
  auto tipus = [&](int lejjebb, const std::string& nev, int32_t t, size_t szamlalo) {
    sor(lejjebb, nev, o.szamlalok[szamlalo], &o.tipusOra[static_cast<size_t>(t)]);
  };
  sor(ketto, "Naptári nap", o.szamlalok[szamlalo::NaptariNap], &o.naptariOra);
  sor(egy, "Nincs rögz. adat", o.nincsAdat, nullptr);
  tipus(egy, "Pihenőnap (P)", naptipus::Pihenonap, szamlalo::PihenoNap);
  sor(ketto, "Munkanap", o.munkanap, &o.munkanapOra);
  // Paid holidays are part of the monthly wage; only the other pay methods count them apart.
  if (sz.munka.bermod != 0) tipus(egy, "Fizetett ünnep (FÜ)", naptipus::FizUnnep, szamlalo::FizUnnepNap);
  tipus(egy, "Ledolgozott (D)", naptipus::Ledolgozott, szamlalo::LedolgNap);
  tipus(egy, "Fizetett szab. (FS)", naptipus::FizSzabadsag, szamlalo::FizSzabNap);
  tipus(egy, "Fizetett távollét (FT)", naptipus::FizTavollet, szamlalo::FizTavolletNap);
  tipus(egy, "Betegszab. (BS)", naptipus::BetegSzabadsag, szamlalo::BetegSzabNap);
  tipus(egy, "Táppénz (TP)", naptipus::Tappenz, szamlalo::TappenzNap);
  tipus(egy, "Fiz.nélk. távollét (NT)", naptipus::FizNelkTavollet, szamlalo::FizNelkTavolletNap);

  y += ketto;
  c.SetFont(Betu(9, true));
  c.TextOut(D, y, "Munkavégzés adatai");
  c.SetFont(Betu(9));
  y += ketto;
  for (const JVMtype& m : a.munkak) {
    c.TextOut(D, y, BalraIgazitVag(Levag(m.FEOR) + " " + m.munkakor, 30));
    // The entry's own end comes first, then the relationship's; with neither, the period is
    // printed open after the dash.
    const std::string vege = !DatumUres(m.JVMvege) ? m.JVMvege : !DatumUres(jv.JVvege) ? jv.JVvege : std::string();
    c.TextOut(D, y + egy, "Érvényes: " + m.JVMkezd + "-" + vege);
    c.TextOut(D, y + 2 * egy, KodtablaTetel(BermodTabla(), m.bermod) + " / Heti óra: " + Ora(m.hetiora));
    // Equals four rows of `egy`: the three just printed and an empty one.
    y += 4 * th + 16;
  }
}

void FoglNaptarHonapokElokeszitese() {
  for (int ho = 1; ho <= 12; ++ho) {
    HMIDfile.Assign(HMIDutvonal(ho));
    HMIDnyitas();
    // The file is opened just so that it exists, and is closed again before its local copy is
    // refreshed.
    HMIDfile.Close();
    FileHelyire(HMIDutvonal(ho));
  }
}

void FoglNaptarRajzol(ui::Printer& p, const std::vector<KijeloltJogviszony>& sorok,
                      const std::function<void(const std::string&)>& hiba) {
  // The master files stay as their bytes and a record is read or decoded when its page comes:
  // a large office's records decoded at once, in maps of copies, are hundreds of megabytes.
  TorzsKereso torzs(EvFajl("DOLGOZOK.DTA"), EvFajl("JOGVMUNK.DTA"));
  const NyersRekordok<JVtype> jogviszonyok(EvFajl("JOGVISZ.DTA"));
  static const size_t kSsz = EgeszMezoHelye<JVtype>("ssz"), kJvssz = EgeszMezoHelye<JVtype>("jvssz");
  // Reads the two numbers straight from the raw bytes, so building the index below decodes no
  // whole record.
  auto kulcsa = [&](size_t i) { return NaptarKulcs{jogviszonyok.Egesz(i, kSsz), jogviszonyok.Egesz(i, kJvssz)}; };
  const RendezettHelyek<NaptarKulcs> jogviszonyai(jogviszonyok.size(), kulcsa);
  // The ticked lines as employee and relationship numbers, each relationship once per line.
  std::vector<NaptarKulcs> kulcsok;
  for (const KijeloltJogviszony& s : sorok) {
    // The range is checked before kulcsa touches the bytes. The key found at that place is then
    // compared with the one remembered in the line.
    const bool van = s.rekord >= 0 && static_cast<size_t>(s.rekord) < jogviszonyok.size();
    const NaptarKulcs k = van ? kulcsa(static_cast<size_t>(s.rekord)) : NaptarKulcs{};
    if (van && KijeloltJogviszonyHelyen(s, jogviszonyok.size(), k.first, k.second))
      kulcsok.push_back(k);
    else
      hiba(kKijeloltJogviszonyValtozott);
  }
  // The set drops repeated keys for reading; `kulcsok` keeps the order of the lines and any
  // repeats for the pages.
  const FoglNaptarEv ev(std::set<NaptarKulcs>(kulcsok.begin(), kulcsok.end()));

  ui::Canvas* c = p.BeginJob("Salvix - nyomtatási eredmény", true);
  // A null canvas means the job did not start: the loop ends at once, EndJob is skipped and the
  // error is thrown at the end.
  bool jo = c != nullptr, elso = true;
  JVtype jv;
  std::vector<JVMtype> sajat;
  for (const NaptarKulcs& k : kulcsok) {
    if (!jo) break;
    const DOLGOZOKtype* d = torzs.Dolgozo(k.first);
    if (!d) continue;
    const std::vector<JVMtype>& munkai = torzs.Munkai(k.first);
    sajat.clear();
    // The page lists the entries of this relationship, while ErvenyesMunka below is given all of
    // the employee's entries.
    for (const JVMtype& m : munkai)
      if (m.jvssz == k.second) sajat.push_back(m);
    for (auto [it, vege] = jogviszonyai.Mind(k); it != vege; ++it) {
      // The job starts on its first page, so NewPage is called before each later one, across
      // relationships too. The assignment inside the condition keeps a failure in `jo`, which also
      // stops the outer loop.
      if (!elso && !(jo = p.NewPage())) break;
      elso = false;
      jv.FromBytes(jogviszonyok.Bajtok(it->second));
      EgyNapt(*c, ev.Adatok(SzemelyErtek(*d, jv, ErvenyesMunka(jv, AdatEv + ".12.31", munkai)), sajat));
    }
  }
  // EndJob stands first in the expression so that a started job is closed even after a failed
  // page; an earlier failure still leaves `jo` false.
  if (c) jo = p.EndJob() && jo;
  if (!jo) throw std::runtime_error("Nyomtatási hiba: a nyomtató nem fogadta a nyomtatást.");
}

std::vector<NaptarSor> FoglNaptarLista(const std::function<void(const std::string&)>& hiba) {
  const std::vector<DOLGOZOKtype> dolgozok = Beolvas<DOLGOZOKtype>(FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")));
  const std::vector<JVtype> jogviszonyok = Beolvas<JVtype>(FrissHelyiMasolat(EvFajl("JOGVISZ.DTA")));
  const std::vector<JVMtype> bejegyzesek = Beolvas<JVMtype>(FrissHelyiMasolat(EvFajl("JOGVMUNK.DTA")));
  const auto dolgozoja = DolgozokKodSzerint(dolgozok);
  auto munkai = MunkakDolgozonkent(bejegyzesek);
  std::vector<NaptarSor> sorok;
  for (size_t i = 0; i < jogviszonyok.size(); ++i) {
    const JVtype& jv = jogviszonyok[i];
    // Skipped records still advance `i`, which must remain the place in the file: if record 0 is
    // of kind 48, the first line listed carries number 1.
    if (jv.jelleg == 48) continue;
    const auto d = dolgozoja.find(jv.ssz);
    if (d == dolgozoja.end()) hiba("Súlyos hiba! Nem találom a dolgozó alap adatait! Hívja az ügyfélszolgálatot!");
    // An employee without job entries gets an empty list here through the map's operator[], which
    // is why `munkai` is not const.
    const JVMtype munka = ErvenyesMunka(jv, AdatEv + ".12.31", munkai[jv.ssz]);
    // The record number goes into the text in brackets and, with the key, into `sor`, from which
    // FoglNaptarRajzol can tell whether the file has changed since.
    sorok.push_back({JobbraIgazit(std::to_string(jv.ssz), 4) + " " + JobbraIgazit(std::to_string(jv.jvssz), 2) + " " +
                         BalraIgazitVag(d == dolgozoja.end() ? std::string() : DolgozoNev(*d->second), 25) + " " +
                         jv.belep + " " + jv.kilep + " " + BalraIgazitVag(munka.munkakor, 30) + " [" +
                         std::to_string(i) + "]",
                     {static_cast<int32_t>(i), jv.ssz, jv.jvssz}});
  }
  return sorok;
}
