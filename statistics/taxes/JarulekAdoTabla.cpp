#include "statistics/common/MezoOlvaso.h"
#include "statistics/taxes/JarulekAdoTabla.h"


#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/NFATamogatas.h"
#include "payroll/results/NettoKifizetes.h"
#include "ui/Messages.h"

namespace {

// Wage-item codes that feed a line directly, by the beginning of the code.
struct Tetelsor {
  const char* elotag;
  int sor;
  bool alap;   // the base feeds the line's base
  bool ertek;  // the amount feeds the line's amount
};
constexpr Tetelsor kTetelsorok[] = {
    {"214", 5, true, true},   {"4104", 6, true, true},  {"3121", 7, false, true}, {"2111", 8, true, true},
    {"2112", 11, true, true}, {"3111", 12, true, true}, {"3112", 13, true, true}, {"6102", 17, true, true},
    {"6103", 17, true, true}, {"6104", 17, true, true}, {"6105", 17, true, true}, {"5111", 23, true, true},
    {"5112", 23, true, true}, {"5114", 23, true, true}, {"5115", 23, true, true}, {"5118", 23, true, true},
    {"5119", 24, true, true}, {"2011", 29, false, true}, {"2019", 29, false, true}, {"2016", 30, true, true},
    {"2017", 31, true, true}, {"2018", 34, true, true}, {"3113", 36, true, true}, {"44", 46, true, true},
    {"6301", 50, true, true}, {"6302", 51, true, true}, {"6303", 52, true, true},
};

bool Kezdete(const std::string& kod, const char* elotag) { return kod.starts_with(elotag); }

bool Munkaviszony(int32_t jelleg) {
  return jelleg == 0 || jelleg == 2 || jelleg == 5 || jelleg == 9 || jelleg == 17;
}

double Kerek(double x) { return static_cast<double>(KerekitParosra(x)); }

std::string Ho(int m) { return AdatEv + "." + HoSzoveg(m); }

// The wage-item lines of one result.
void Tetelek(AJTSorok& s, double& nfa, const BJtype& e, const JVtype& jv, const JVMtype& munka, int m,
             const std::vector<JRtype>& tetelek, std::span<const uint32_t> sorszamok, const TorzsAdatok& torzs,
             const std::function<void(const std::string&)>& uzenet) {
  for (size_t i : sorszamok) {
    const JRtype& t = tetelek[i];
    const std::string& kod = t.kod;
    for (const Tetelsor& r : kTetelsorok)
      if (Kezdete(kod, r.elotag)) {
        if (r.alap) s.alap[r.sor] += t.sz_alap;
        if (r.ertek) s.ertek[r.sor] += t.sz_ert;
      }
    if (Kezdete(kod, "4301")) {
      s.alap[t.sz_ert != 0 ? 3 : 48] += t.sz_alap;
      s.ertek[t.sz_ert == Kerek(evesallando::kStartKulcsAlap1 * t.sz_alap) ? 3 : 48] += t.sz_ert;
    }
    if (Kezdete(kod, "4302")) {
      // One line only: a base so small that both rates round to the same amount is the 17% kind.
      namespace ea = evesallando;
      const int sor = t.sz_ert == Kerek(ea::kStartKulcsAlap1 * t.sz_alap)   ? 3
                      : t.sz_ert == Kerek(ea::kStartKulcsAlap2 * t.sz_alap) ? 4
                                                                            : 48;
      s.alap[sor] += t.sz_alap;
      s.ertek[sor] += t.sz_ert;
    }
    if (Kezdete(kod, "114")) s.alap[29] += t.sz_ert;
    if (Kezdete(kod, "9202")) s.ertek[22] += t.sz_ert;
    if (Kezdete(kod, "6299")) s.ertek[22] -= t.sz_ert;
    if (Kezdete(kod, "3121") && jv.jelleg == 55 && munka.TamNFA == 1 && t.JVMssz == e.JVMssz &&
        t.hanyadik == e.hanyadik) {
      if (Levag(munka.TamKezd.substr(0, 4)).empty()) {
        const DolgozoKivonat* d = torzs.DolgozoAdatai(e.ssz);
        uzenet("Hibás a támogatás kezdetének beállítása " + Levag(d ? d->nev : std::string()) +
               " dolgozó esetében");
      } else {
        nfa += NFATamogatas(t.sz_ert, m, munka.TamKezd, jv.belep, jv.kilep);
      }
    }
  }
  // The reduction is the one the calculation took, so that the contribution before it, printed
  // as the payable plus the reduction, is what the payable was reduced from.
  std::vector<JRtype> sajat;
  for (size_t i : sorszamok) sajat.push_back(tetelek[i]);
  const SzakkCsokkentes c = SzakkGyakorlatiCsokkentes(sajat, e, CONFIGrek, jv, PELTArek.adosz, munka.napiora, false);
  s.alap[38] += c.alap;
  s.ertek[38] += c.osszeg;
}

}  // namespace

bool AJTTetele(const std::string& kod) {
  for (const Tetelsor& r : kTetelsorok)
    if (Kezdete(kod, r.elotag)) return true;
  // The codes the lines of one result look at beside the table of direct lines.
  for (const char* k : {"4301", "4302", "114", "9202", "6299", "3121"})
    if (Kezdete(kod, k)) return true;
  return SzakkCsokkenteshezKell(kod);
}

double NFATamogatas(double a, int m, const std::string& tamKezd, const std::string& belep, const std::string& kilep) {
  return NFATamogatasReszei(a, m, tamKezd, belep, kilep).Osszesen();
}

namespace {

// `honap(i)` gives the i-th of `db` months, valid until it is asked for the next one.
AJTSorok Gyujtes(const AJTOpciok& o, const TorzsAdatok& torzs, size_t db,
                 const std::function<const HaviAdatok&(size_t)>& honap,
                 const std::function<void(const std::string&)>& uzenet, const std::function<void(int)>& csik) {

  AJTSorok s;
  double nfa = 0, rehab = 0;
  BJtype osszes;
  for (size_t hi = 0; hi < db; ++hi) {
    const HaviAdatok& h = honap(hi);
    const int m = h.honap;
    const size_t n = h.EredmenySzama();
    size_t i = 0;
    h.EredmenyBejaras([&](const BJtype& e) {
      ++i;
      if (csik) csik(static_cast<int>(Kerekit(0, static_cast<double>(i) / static_cast<double>(n) * m / 12 * 100)));
      const JVtype* jv = torzs.Jogviszony(e.ssz, e.jvssz);
      if (!jv) {
        uzenet("Súlyos hiba! Nem találom \"" + std::to_string(e.ssz) + "\" kódú dolgozó, \"" +
               std::to_string(e.jvssz) + "\" jogviszonyát!");
        return;
      }
      // Every figure of the job entry is the calculation's own: with two entries in a month, the
      // one in force at its end would lend its hours and its support to the other calculation.
      const JVMtype munka = torzs.MunkaSzamfejtesre(*jv, e.JVMssz, Ho(m) + ".31");
      if (o.foglmod == 1 && munka.fmod != 1) return;
      if (o.foglmod == 2 && munka.fmod != 0) return;
      if (!o.irsz.empty() && !munka.mhirsz.starts_with(o.irsz)) return;
      if (m < o.kezd || m > o.vege) return;
      if (!o.egyediis && e.modszer != 0) return;
      if (e.kozteher != 0 && e.efjell >= 1 && e.efjell <= 4) s.ertek[38 + e.efjell] += e.kozteher;
      const int sor = Munkaviszony(jv->jelleg) ? 14 : 15;
      s.alap[sor] += e.adoalap;
      s.ertek[sor] += e.szjam - e.szjakem;
      Tetelek(s, nfa, e, *jv, munka, m, h.tetelek, h.Tetelei(e.ssz, e.jvssz, e.hanyadik), torzs, uzenet);
      BJosszead(osszes, e);
      // A relationship that owes no contribution is charged none, so its base is no base of it.
      if (!SzakkMentesJogviszony(CONFIGrek, *jv, PELTArek.adosz)) s.alap[37] += e.TBalap;
      rehab += RehabKedvezmeny(e);
    });
  }
  s.ertek[45] += nfa;
  s.alap[0] = osszes.TBalap;
  s.ertek[0] = osszes.szocado;
  s.alap[18] = osszes.CafAlap + osszes.CafKedvA;
  s.ertek[18] = osszes.CafjSZJA;
  s.alap[25] = osszes.CafKedvA;
  s.ertek[25] = osszes.CafjEHO10;
  s.alap[26] = osszes.CafAlap;
  s.ertek[26] = osszes.CafjEHO27;
  s.ertek[37] = osszes.Szakk;
  s.alap[47] = osszes.RehabKedvAlap;
  // Each result's allowance rounded on its own, as the register and the returns have it: rounded
  // once on the total it could differ from them by a forint or two.
  s.ertek[47] = rehab;
  return s;
}

}  // namespace

AJTSorok AJTGyujtes(const AJTOpciok& o, const TorzsAdatok& torzs, const std::vector<HaviAdatok>& honapok,
                    const std::function<void(const std::string&)>& uzenet, const std::function<void(int)>& csik) {
  return Gyujtes(
      o, torzs, honapok.size(), [&](size_t i) -> const HaviAdatok& { return honapok[i]; }, uzenet, csik);
}

AJTSorok AJTGyujtes(const AJTOpciok& o, const TorzsAdatok& torzs, const std::function<HaviAdatok(int)>& honap,
                    const std::function<void(const std::string&)>& uzenet, const std::function<void(int)>& csik) {
  HaviAdatok h;
  return Gyujtes(
      o, torzs, 12,
      [&](size_t i) -> const HaviAdatok& {
        // The month before is let go first: a large office's year of lines does not fit in memory.
        h = HaviAdatok{};
        h = honap(static_cast<int>(i) + 1);
        return h;
      },
      uzenet, csik);
}

namespace {

const std::string kBal(8, ' ');

std::string Cimke(const std::string& c) { return BalraIgazit(c, 64); }
std::string Szam(double x) { return SzamFormaz(12, 0, x); }

void Teljes(const std::string& c, double alap, double ertek, bool levonas = false, const std::string& utana = {}) {
  NyomtatFile.WriteLn(kBal + Cimke(c) + " " + Szam(alap) + " " + Szam(ertek) + (levonas ? " -" : "") + utana);
}
void Teljes(const AJTSorok& s, const std::string& c, int k, bool levonas = false, const std::string& utana = {}) {
  Teljes(c, s.alap[k], s.ertek[k], levonas, utana);
}
void Osszeg(const std::string& c, double ertek, bool levonas = false) {
  NyomtatFile.WriteLn(kBal + Cimke(c) + std::string(14, ' ') + Szam(ertek) + (levonas ? " -" : ""));
}
void Felkover(const std::string& c, double ertek) {
  NyomtatFile.WriteLn(kBal + NyomtKod1 + Cimke(c) + std::string(14, ' ') + Szam(ertek) + NyomtKod2);
}
// The heads stand over the figures: the section's name takes the labels' width.
void Fej(const std::string& c, bool jarulek = false) {
  NyomtatFile.WriteLn(NyomtKod1 + kBal + Cimke(c) + " " + JobbraIgazit("Alap [Ft]", 12) + " " +
                      JobbraIgazit(jarulek ? "Járulék [Ft]" : "Adó [Ft]", 12) + NyomtKod2);
}
void Vonal() { NyomtatFile.WriteLn(kBal + std::string(90, '\x1b')); }

// The calculation base the EHO deducted stands for, when it is not 14% of the base recorded.
std::string SzamitasiAlap(double alap, double ertek) {
  if (Kerekit(0, ertek) == Kerekit(0, evesallando::kEHOKulcs * alap)) return {};
  return "(szám.alap:" + SzamTagol(0, '\'', ertek / evesallando::kEHOKulcs) + ")";
}
// Beside its line the note ran off a portrait page: it stands under the line's label instead.
void Megjegyzes(const std::string& m) {
  if (!m.empty()) NyomtatFile.WriteLn(kBal + "  " + m);
}

// The EKHO bases of the employer's part, the tax advance and the health contribution are one base:
// whole forints that differ mean a line recorded wrongly.
std::string EkhoEllenorzes(const AJTSorok& s) {
  const double a = Kerekit(0, s.alap[29]);
  return a != Kerekit(0, s.alap[30]) || a != Kerekit(0, s.alap[34]) ? " HIBA!" : " ";
}

}  // namespace

void AJTNyomtatas(const AJTOpciok& o, const AJTSorok& s) {
  NyomtatasKezdes();
  FejlecIras();
  NyomtatFile.WriteLn(NyomtKod7 + NyomtKod8 + "            Járulék és adótábla" + NyomtKod9);
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(NyomtKod6 + Kozepre("Időszak: " + AdatEv + ". " + o.kezdSzoveg + " - " + o.vegeSzoveg +
                                              "       Dátum: " + MunkaDatum,
                                          104));
  Vonal();
  Fej("Társadalombiztosítás", true);
  Teljes(s, "Szociális hozzájárulási adó (27%)", 0);
  Teljes(s, "130%-os járuléktámogatottak kedvezménye", 1, true);
  Osszeg("Bérkompenzáció kedvezménye", s.ertek[2], true);
  Teljes(s, "START-kártyás kedv.(17%)", 3, true);
  Teljes(s, "START-kártyás kedv.( 7%)", 4, true);
  Teljes(s, "START-kártyás kedv.EGYÉB", 48, true);
  Teljes(s, "REHAB kártyás kedvezmény", 47, true);
  Teljes(s, "Egyéb szoc.ho. adó kedvezmények", 46, true);
  double tenyleges = s.ertek[0];
  for (int k : {1, 2, 3, 4, 48, 46, 47}) tenyleges -= s.ertek[k];
  Felkover("Tényleges szociális hozzájárulási adó", tenyleges);
  NyomtatFile.WriteLn();
  Teljes(s, "Szoc.ho.adó felszolgálói díj után (15%)", 5);
  Teljes(s, "Korkedvezményes járulék (13%)", 6);
  Osszeg("Egészségügyi szolgáltatási járulék", s.ertek[7]);
  Osszeg("- igénybe vett NFA támogatás", s.ertek[45]);
  Teljes(s, "Egyéni nyugdíjbiztosítási járulék (10%)", 8);
  Teljes(s, "Egyéni nyugdíjbiztosítási járulék MNYP tagoktól (10%)", 9);
  Osszeg("- nyugdíjjárulék kedvezmény ", s.ertek[52], true);
  Teljes(s, "Nyugdíjjárulék visszafizetés", 10);
  Teljes(s, "MNYP tagdíj", 11);
  Teljes(s, "Egyéni természetbeni eg.bizt. járulék (4%)", 12);
  Osszeg("- természetbeni eg.bizt. járulékkedvezmény ", s.ertek[50], true);
  Teljes(s, "Egyéni pénzbeli eg.bizt. járulék (3%)", 13);
  Osszeg("- pénzbeli eg.bizt. járulékkedvezmény ", s.ertek[51], true);

  NyomtatFile.WriteLn();
  Fej("Személyi jövedelemadó");
  Teljes(s, "Munkaviszonyból származó SZJA", 14);
  Teljes(s, "Egyéb jogviszonyból származó", 15);
  Teljes(s, "Kisösszegű kifizetés", 16);
  Teljes(s, "Különadózó (osztalék, árfolyamnyereség stb.)", 17);
  Teljes(s, "Cafeteria SZJA", 18);
  Teljes(s, "Cégautó adó", 21);
  Osszeg("Előző évi adókülönbözet", s.ertek[22]);
  double alapOssz = 0, adoOssz = 0;
  for (int k = 14; k <= 21; ++k) {
    alapOssz += s.alap[k];
    adoOssz += s.ertek[k];
  }
  NyomtatFile.WriteLn(NyomtKod1 + kBal + Cimke("Összesen") + " " + Szam(alapOssz) + " " + Szam(adoOssz) + NyomtKod2);

  NyomtatFile.WriteLn();
  Fej("Egészségügyi hozzájárulás");
  Teljes(s, "EHO 14%-os, levont", 23);
  Megjegyzes(SzamitasiAlap(s.alap[23], s.ertek[23]));
  Teljes(s, "EHO 27%-os, utána fizetendő", 24);
  Teljes(s, "Cafeteria EHO 14%", 25);
  Teljes(s, "Cafeteria EHO 27%", 26);

  NyomtatFile.WriteLn();
  Fej("EKHO");
  Teljes(s, "EKHO munkáltató által fizetett", 29, false, EkhoEllenorzes(s));
  Teljes(s, "EKHO levont adóelőleg (9,5%)", 30);
  Teljes(s, "EKHO TB nyugdíjjár (3,9%)", 31);
  Teljes(s, "EKHO MNYP tagdíj (3,8%)", 32);
  Teljes(s, "EKHO nyugdíjjárulék MNYP tagoknak (0,1%)", 33);
  Teljes(s, "EKHO egészségbiztosítási járulék (1,6%)", 34);

  NyomtatFile.WriteLn();
  Fej("Foglalkoztatási tv. járulékai");
  Teljes(s, "Munkaerőpiaci járulék (munkavállalói 1,5%)", 36);

  NyomtatFile.WriteLn();
  Teljes("Szakképzési hozzájárulás", s.alap[37], s.ertek[37] + s.ertek[38]);
  Teljes(s, "Szakképzési hozzájárulás kedv.", 38, true);
  Felkover("Fizetendő szakképzési hozzájárulás", s.ertek[37]);
  const std::pair<const char*, int> efo[] = {{"EFO mezőgazdasági idénymunka", 39},
                                             {"EFO turisztikai idénymunka", 40},
                                             {"EFO alkalmi munka", 41},
                                             {"EFO filmipari statiszta", 42}};
  for (const auto& [c, k] : efo) NyomtatFile.WriteLn(kBal + Cimke(c) + " " + std::string(12, ' ') + " " + Szam(s.ertek[k]));
  Vonal();
  NyomtatFile.Lapdobas(NyomtKod7);
  NyomtatasVege();
}

void AdoesJarulekTabla(const AJTOpciok& o, const std::function<void(int)>& csik) {
  const TorzsAdatok torzs = TorzsStatAdatok();
  // All twelve months are read whatever the period: a missing relationship is reported for any.
  const AJTSorok s = AJTGyujtes(
      o, torzs, [](int m) { return HaviOlvasasSzurveEredmenyFajlban(m, AJTTetele); }, [](const std::string& u) { ui::ShowMessage(u); }, csik);
  AJTNyomtatas(o, s);
  if (csik) csik(0);
}
