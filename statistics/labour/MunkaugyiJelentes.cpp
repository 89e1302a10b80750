// The printout of the monthly labour report and of its full-time-equivalent form: the boxed
// headcount and earnings table, the hours table, and the detail list of the classified records.
#include <cstdio>

#include "core/files/AdatFajlok.h"
#include "core/files/TextFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Paginator.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "statistics/AdatFajlok.h"
#include "statistics/common/MezoOlvaso.h"
#include "statistics/labour/MunkaugyiStat.h"
#include "ui/Messages.h"

namespace {

using namespace doboz;

// The boxes take this indent through Keret while ReszVonal adds it by hand, so both must use the
// same five spaces or the hand-built rules shift against the frame.
const std::string kBehuzas(5, ' ');
const Oszlopok kOszlopok{36, 9, 17, 14, 17};
// The value columns of kOszlopok without the 36-wide label. A width changed in one place has to
// change in the other, and in ErtekCellak, or the partial rules miss the column lines.
const int kErtekOszlopok[] = {9, 17, 14, 17};

std::string Vizszintes(int n) { return std::string(static_cast<size_t>(n), kVizszintes); }

// The rule under a row whose label column goes on: the label column is either left open
// (the value separator) or carries the next words of a two-row group label.
std::string ReszVonal(const std::string& cimkeResz) {
  std::string s = kBehuzas + kFuggoleges + cimkeResz;
  // A blank label part has no stroke coming from the left, so the junction is a left T. A group
  // label ends in a drawn line and needs a full cross.
  s += cimkeResz.find_first_not_of(' ') == std::string::npos ? kBalT : kKereszt;
  for (size_t i = 0; i < std::size(kErtekOszlopok); ++i) {
    s += Vizszintes(kErtekOszlopok[i]);
    s += i + 1 < std::size(kErtekOszlopok) ? kKereszt : kJobbT;
  }
  return s;
}
std::string ErtekVonal() { return ReszVonal(std::string(36, ' ')); }
// The continuation text must be 20 characters long: 20 + 16 rule characters fill the 36 of the
// label column.
std::string CsoportVonal(const std::string& folytatas) { return ReszVonal(folytatas + Vizszintes(16)); }

// Which cells of a row are printed: `a` is the headcount, `bcd` the three amounts together. The
// default prints all four.
struct Cellak {
  bool a = true, bcd = true;
};

// Each cell is padded to its column: 8 + 1 = 9, 16 + 1 = 17, 1 + 12 + 1 = 14, 1 + 16 = 17. A cell
// switched off is passed on as an empty string.
std::vector<std::string> ErtekCellak(const std::string& cimke, const StatSor& s, Cellak c) {
  return {cimke,
          c.a ? SzamFormaz(8, 1, s.a) + " " : std::string(),
          c.bcd ? SzamFormaz(16, 0, s.b) + " " : std::string(),
          c.bcd ? " " + SzamFormaz(12, 0, s.c) + " " : std::string(),
          c.bcd ? " " + SzamFormaz(16, 0, s.d) : std::string()};
}

std::string IdoszakSor(int honap, int utolsoNap, const std::string& datum) {
  const std::string eleje = AdatEv + "." + HoSzoveg(honap) + ".";
  return "      Időszak: " + eleje + "01 - " + eleje + HoSzoveg(utolsoNap) +
         "                           Dátum: " + datum;
}

void CimSorok(const std::string& cim, const std::string& idoszak, const std::string& alcim) {
  FejlecIras();
  NyomtatFile.WriteLn(cim);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(idoszak);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(NyomtKod6 + "      " + NyomtKod7 + alcim);
}

std::string HaviCim() { return NyomtKod8 + "         Havi munkaügyi jelentés" + NyomtKod9; }

// Full-width rules come from Keret, told which columns lie above and below (null at the top or
// bottom edge). Rules that leave the label column open come from ErtekVonal and CsoportVonal.
void LetszamTabla(const HaviStatEredmeny& r, bool egyenerteku) {
  const Keret k(kBehuzas);
  auto sor = [&](const std::vector<std::string>& c) { NyomtatFile.WriteLn(k.SorSzoveg(kOszlopok, c)); };
  auto teljesVonal = [&] { k.Vonal(&kOszlopok, &kOszlopok); };
  NyomtatFile.WriteLn(NyomtKod6);
  k.Vonal(nullptr, &kOszlopok);
  const std::string ures36(36, ' ');
  sor({ures36, " Átlagos ", " Munkaviszonyból ", " Egyéb munka- ", " Jutalom,prémium "});
  // The headcount heading takes one row more in the full-time-equivalent form, because "stat."
  // pushes the next two words down a row. The monthly form therefore leaves its cell in the last
  // heading row blank.
  sor({"    Megnevezés                      ", egyenerteku ? "  stat.  " : "állományi", " származó összes ",
       "  jövedelem   ", " 13. és  további "});
  sor({ures36, egyenerteku ? "állományi" : " létszám ", "    kereset      ", std::string(14, ' '), " havi fizetés    "});
  sor({ures36, egyenerteku ? " létszám " : std::string(9, ' '), std::string(17, ' '), std::string(14, ' '),
       " a (b) oszlopból "});
  NyomtatFile.WriteLn(ErtekVonal());
  sor({ures36, "   (a)   ", "       (b)       ", "      (c)     ", "       (d)       "});
  teljesVonal();
  // Switching a cell off affects the print only: r.osszes has already summed all four figures of
  // categories 1 to 7.
  const Cellak minden, csakA{true, false}, aNelkul{false, true};
  // For labels too long for one row: the first row carries text alone, and the figures stand
  // beside the second.
  auto ketSoros = [&](const char* elso, const char* masodik, const StatSor& s, Cellak c = {}) {
    sor({elso});
    sor(ErtekCellak(masodik, s, c));
  };
  sor(ErtekCellak("Teljes munkaidőben  Fizikai fogl.   ", r.sorok[kTeljesFizikai], minden));
  NyomtatFile.WriteLn(CsoportVonal("alkalmazásban álló  "));
  sor(ErtekCellak("                    Szellemi fogl.  ", r.sorok[kTeljesSzellemi], minden));
  teljesVonal();
  ketSoros("Nem teljes munka-   Fizikai         ", "időben alkalmazás-  foglalkozásúak  ", r.sorok[kReszFizikai]);
  NyomtatFile.WriteLn(CsoportVonal("ban álló (havi      "));
  ketSoros("átlagban minimum    Szellemi        ", "60 munkaóra telj.   foglalkozásúak  ", r.sorok[kReszSzellemi]);
  teljesVonal();
  ketSoros("Havi átlagban 60 munkaóránál rövi-  ", "debb munkaidőben foglalkoztatottak  ", r.sorok[kRovidMunkaido]);
  teljesVonal();
  sor(ErtekCellak("Állományba nem tartozó munkavállaló ", r.sorok[kAllomanyonKivul], aNelkul));
  teljesVonal();
  sor(ErtekCellak("Egyéb foglalkoztatottak             ", r.sorok[kEgyebFoglalkoztatott], csakA));
  teljesVonal();
  ketSoros("Szervezet tevékenységében résztvevők", "száma összesen                      ", r.osszes);
  NyomtatFile.WriteLn(ErtekVonal());
  sor(ErtekCellak("      - ebből külföldi munkavállalók", r.kulfoldi, minden));
  NyomtatFile.WriteLn(ErtekVonal());
  // The single number becomes the `a` of a temporary StatSor. It is a count of records in the
  // monthly report but a daily average in the full-time-equivalent one.
  sor(ErtekCellak("      - ebből 25 év alatt/55 év fel.", StatSor{r.fiatalIdos}, csakA));
  k.Vonal(&kOszlopok, nullptr);
}

// 14 spaces, 8 for the number and 5 for the unit make the 27 of the second column. 1234.5 is
// printed with two leading spaces; from 1000000.0 up the number outgrows its field and widens the
// cell.
std::string OraCella(double ora) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%8.1f", ora);
  return std::string(14, ' ') + buf + " óra ";
}

void OraTabla(const HaviStatEredmeny& r) {
  const Keret k(kBehuzas);
  const Oszlopok o{69, 27};
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(NyomtKod6 + "      " + NyomtKod7 + "Teljesített munkaórák száma");
  NyomtatFile.WriteLn(NyomtKod6);
  k.Vonal(nullptr, &o);
  // One row of the hours table; `masodik` is null when the label fits on one line.
  struct Sor {
    const char* elso;
    const char* masodik;
    double ora;
  };
  const Sor sorok[] = {
      {" Teljes munkaidőben foglalkoztatott fizikaiak  teljesített munkaórái ", nullptr, r.oraFizikai},
      {" Teljes munkaidőben foglalkoztatott szellemiek teljesített munkaórái ", nullptr, r.oraSzellemi},
      {" Nem teljes munkaidőben foglalkoztatottak (de min. 60 m.óra/hó       ",
       " teljesített munkaórái                                               ", r.oraResz},
      {" Havi átlag 60 munkaóránál rövidebb munkaidőben foglalkoztatottak    ",
       " teljesített munkaórái                                               ", r.oraRovid},
      {" Teljesített túlórák száma                                           ", nullptr, r.oraTulora},
      {" Technikai összesen                                                  ", nullptr, r.oraOsszes},
  };
  for (size_t i = 0; i < std::size(sorok); ++i) {
    // The top edge is already drawn, so a separator comes before each row except the first.
    if (i > 0) k.Vonal(&o, &o);
    const Sor& s = sorok[i];
    if (s.masodik) {
      k.Sor(o, {s.elso, std::string(27, ' ')});
      k.Sor(o, {s.masodik, OraCella(s.ora)});
    } else {
      k.Sor(o, {s.elso, OraCella(s.ora)});
    }
  }
  k.Vonal(&o, nullptr);
  NyomtatFile.WriteLn();
  NyomtatFile.Lapdobas(NyomtKod7);
}

void Tablak(const HaviStatEredmeny& r, bool egyenerteku, const std::string& cim, const std::string& idoszak) {
  CimSorok(cim, idoszak, "Létszám, kereset és egyéb munkajövedelem");
  LetszamTabla(r, egyenerteku);
  // With somebody in the young-or-old row the hours table goes to a second page under a repeated
  // heading; at zero it follows on the same page. OraTabla ends the page in both cases.
  if (r.fiatalIdos > 0) {
    NyomtatFile.Lapdobas(NyomtKod7);
    CimSorok(HaviCim(), idoszak, "Létszám, kereset és egyéb munkajövedelem adatok folytatása (2. oldal)");
  }
  OraTabla(r);
}

// As wide as a full detail line: 53 for name, numbers and the IGEN/NEM mark, 38 for three amounts,
// 4 for the HU mark and 18 for the label make 113.
const std::string kReszletesVonal(113, kVizszintes);

void ReszletesLista(const std::vector<std::string>& sorok) {
  // The page capacity is scaled from normal to small type: 60 lines at sizes 12 and 8 would give
  // 90. The fallback to 1 keeps a zero size from dividing.
  const double kis = NYCONFrek.kisMeret ? NYCONFrek.kisMeret : 1;
  Paginator lap(
      static_cast<double>(NYCONFrek.Maxsor) * NYCONFrek.normalMeret / kis, 4,
      [](int oldal) {
        FejlecIras();
        NyomtatFile.WriteLn("Összesítő tábla részletes adatai           Dátum: " + BalraIgazitVag(MunkaDatum, 10) +
                            "  Oldal: " + JobbraIgazit(std::to_string(oldal), 3));
        NyomtatFile.WriteLn(NyomtKod3 +
                            "Dolgozó név                      Ssz. Jogv JVM. FIGY   Jövedelem1   Jövedelem2   "
                            "Jövedelem3 ÁL Foglalkoztatás    ");
        NyomtatFile.WriteLn(kReszletesVonal);
      },
      [] {
        NyomtatFile.WriteLn(kReszletesVonal);
        // Ends what NyomtKod3 began in the page head. Write, not WriteLn, so the code adds no line
        // to the page.
        NyomtatFile.Write(NyomtKod4);
      });
  for (const std::string& s : sorok) {
    lap.Line(s);
    lap.BreakIfFull();
  }
  lap.Finish();
}

// A record whose employee is not in the master data arrives as an empty string and still takes a
// line here.
void MunkaFajlIras(const std::vector<std::string>& sorok) {
  TextFile f;
  f.Assign(Utvonal(kTfmunkaFajl));
  f.Rewrite();
  for (const std::string& s : sorok) f.WriteLn(s);
  f.Close();
}

HaviStatEredmeny Gyujtes(const HaviStatOpciok& o, bool egyenerteku, const std::function<void(int)>& csik) {
  const TorzsAdatok torzs = TorzsStatAdatok();
  // The month before first: only its closing days stay, so its calendars are gone before this
  // month's are read.
  const ElozoHonapZaroNapok elozo = egyenerteku ? ElozoHonapZaroNapok{} : ElozoHonapOlvasas(o.honap);
  // Wage items refused by the filter never reach StatOsszegek, so a new code summed there has to
  // be let through in LetszamJelentesTetele too.
  const HaviAdatok ho = HaviOlvasasSzurveNaptarFajlban(o.honap, LetszamJelentesTetele);
  return HaviStatSzamitas(
      o, egyenerteku, ho, torzs, elozo, AdatEv, StatHonapNapjai(o.honap),
      [egyenerteku](int32_t ssz) { ui::ShowMessage(SzamfejtesNelkulUzenet(ssz, egyenerteku)); }, csik);
}

// The last day the full-time-equivalent report prints: its own month lengths, with the leap
// year it knew of.
int EgyenertekesUtolsoNap(int honap) {
  // Used for the printed period only; the averages are divided by StatHonapNapjai.
  if (honap == 4 || honap == 6 || honap == 9 || honap == 11) return 30;
  if (honap == 2) return AdatEv == "2012" ? 29 : 28;
  return 31;
}

}  // namespace

void HaviStat(const HaviStatOpciok& o, const std::function<void(int)>& csik) {
  const HaviStatEredmeny r = Gyujtes(o, false, csik);
  // Written whether or not the detail list is asked for; `reszletes` only decides if the same
  // lines are printed as well.
  MunkaFajlIras(r.munkaSorok);
  NyomtatasKezdes();
  const std::string idoszak = IdoszakSor(o.honap, HoNapszam(std::atoi(AdatEv.c_str()), o.honap), o.datum);
  Tablak(r, false, HaviCim(), idoszak);
  if (o.reszletes) ReszletesLista(r.munkaSorok);
  NyomtatasVege();
}

// Gathering in this form builds no detail lines, so there is no work file to write and `reszletes`
// has no effect.
void UjHaviStat(const HaviStatOpciok& o, const std::function<void(int)>& csik) {
  const HaviStatEredmeny r = Gyujtes(o, true, csik);
  NyomtatasKezdes();
  // The printer codes stay outside Kozepre so that they do not count in the 90 characters the
  // title is centred in.
  const std::string cim = NyomtKod1 + Kozepre("Egyenértékes (redukált) havi munkaügyi jelentés", 90) + NyomtKod2;
  Tablak(r, true, cim, IdoszakSor(o.honap, EgyenertekesUtolsoNap(o.honap), o.datum));
  NyomtatasVege();
}
