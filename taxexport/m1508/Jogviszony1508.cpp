/*
 * Turns one relationship's month into sheet fields. JogviszonyLapjai is the way in: it picks the
 * sheets by jelleg, mido and jvfajt, and M08, M09 and M10 sum the relationship's records from
 * HaviAdat1508 and write the totals to k.mlista under numeric field codes. The relationship and
 * its job entry come from the shared records JOGVISZrek and JOGVMUNKrek, which must be loaded
 * before the call, while BERJrek and HMIDrek are overwritten as work areas. M08 also feeds a
 * printed list, kept in Futas1508, of relationships whose base falls short of the proportional
 * minimum wage.
 */
#include "taxexport/m1508/Jogviszony1508.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/KiesoIdo.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/AdatFajlok.h"
#include "payroll/domain/BerEredmeny.h"
#include "payroll/engine/EvesAllandok.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/results/NFATamogatas.h"
#include "payroll/worktime/Munkaido.h"
#include "taxexport/m1508/Kedvezmeny1508.h"
#include "ui/Messages.h"

namespace {

// The absence rows of a page of M08: the fields of code, from date and to date.
constexpr int kKiesoSorok[13][3] = {
    {13668, 13669, 13670}, {13671, 13672, 13673}, {13674, 13675, 13676}, {13677, 13678, 13679},
    {13680, 13681, 13682}, {13683, 13684, 13685}, {13686, 13687, 13688}, {13689, 13690, 13691},
    {13692, 13693, 13694}, {13695, 13696, 13697}, {13698, 13699, 13700}, {15423, 15424, 15425},
    {15426, 15427, 15428},
};

bool Kozte(int32_t x, std::initializer_list<int32_t> l) { return std::find(l.begin(), l.end(), x) != l.end(); }

// Both ends count as inside. The dates are compared as text, which holds only while they are
// written year first with fixed widths.
bool IdoszakonBelul(const std::string& d, const ExportKornyezet& k) {
  return !DatumUres(d) && d >= k.Ekezd && d <= k.Evege;
}

// The four identification fields of a relationship's page.
void JvAzonositas(ExportKornyezet& k, int lap, std::initializer_list<int> mezok, const std::string& azon) {
  // The parts are dealt out in the order of mezok and the index is not checked, so a caller must
  // not name more fields than AzonositoReszek returns parts.
  const auto reszek = AzonositoReszek(azon);
  size_t i = 0;
  for (int m : mezok) k.mlista.Mezo(m, lap, reszek[i++]);
}

// The column widths must stay in step with the heading lines of SzolgIdoFejlec. The ratio arrives
// as a fraction and is printed as a percentage, 0.6 as 60, and a kieso of 0 leaves its column
// blank.
std::string ListaSor(double alap, int napok, int32_t kieso, double aranyosBer, double arany, double szolgIdo) {
  return "    " + JobbraIgazit(std::to_string(JOGVISZrek.ssz), 4) + " " +
         JobbraIgazit(std::to_string(JOGVISZrek.jvssz), 2) + " " + BalraIgazitVag(DolgozoNev(), 20) + " " +
         JOGVISZrek.belep + " " + JOGVISZrek.kilep + " " + SzamFormaz(9, 0, alap) + " " + SzamFormaz(7, 0, napok) +
         "  " + (kieso == 0 ? std::string(4, ' ') : JobbraIgazit(std::to_string(kieso), 4)) + "  " +
         SzamFormaz(10, 0, aranyosBer) + " " + SzamFormaz(6, 2, arany * 100) + " " + SzamFormaz(5, 0, szolgIdo);
}

std::string Szabalyvonal() { return "    " + std::string(99, '\x1B'); }

// The list is started by its first row, so a run without such a row prints no heading. voltSzIdo
// records that there was one.
void SzolgIdoSor(Futas1508& f, const std::string& sor) {
  if (!f.szolgIdo)
    f.szolgIdo = std::make_unique<Paginator>(LapKeret(NYCONFrek), 7, SzolgIdoFejlec,
                                             [] { NyomtatFile.WriteLn(Szabalyvonal()); });
  f.voltSzIdo = true;
  f.szolgIdo->Line(sor);
  f.szolgIdo->BreakIfFull();
}

}  // namespace

// 10 itself is outside: 10 gives false and 11 gives true, as does every higher number, so a new
// status above 10 counts as an interruption without a change here.
bool KiesoTipus(int32_t t) { return t == 3 || t == 5 || t == 7 || t > 10; }

void SzolgIdoFejlec(int lap) {
  FejlecIras();
  NyomtatFile.WriteLn("   Dátum: " + MunkaDatum + std::string(55, ' ') + "Oldal: " + JobbraIgazit(std::to_string(lap), 2));
  NyomtatFile.WriteLn(Kozepre(AdatEv.substr(2, 2) + "08 M08-nak Átadott arányos szolgálati idő tábla", 86));
  NyomtatFile.WriteLn();
  NyomtatFile.WriteLn(NyomtKod6 +
                      "    SSz. JV Dolgozó neve          Belépés    Kilépés Nyugd.bizt.  Biztos. Kieső Minimálbér "
                      "Arány% Szolg");
  NyomtatFile.WriteLn(NyomtKod6 +
                      "                                   dátum      dátum     alap       napok   nap                  "
                      "   idő ");
  NyomtatFile.WriteLn(Szabalyvonal());
}

void MunkaidoMasolatok(const std::function<void(const std::string&)>& frissites,
                       const std::function<bool(int)>& honapKell) {
  for (int ho = 1; ho <= 12; ++ho) {
    // An empty honapKell takes all twelve months; it is tested first because calling an empty
    // std::function throws.
    if (honapKell && !honapKell(ho)) continue;
    HMIDfile.Assign(HMIDutvonal(ho));
    HMIDnyitas();
    // Closed before frissites runs, so that the copy is not refreshed from a file still held open
    // here.
    HMIDfile.Close();
    frissites(HMIDutvonal(ho));
  }
}

int M08(ExportKornyezet& k, const HaviAdat1508& h, Futas1508& f, int lap) {
  const JVtype& jv = JOGVISZrek;
  const JVMtype& m = JOGVMUNKrek;
  auto& ml = k.mlista;
  // The position of the field list at entry. Comparing it with the position at the end tells
  // whether the sheet got any content.
  const int kezdet = ml.sor();
  const std::string kezd = BiztositasKezdete(jv, k.Ekezd);
  const std::string vege = BiztositasVege(jv, k.Evege);

  // A FEOR whose number is 0 counts as missing, just as a blank one does.
  if (!Levag(m.FEOR).empty() && SzamErtek(m.FEOR) != 0 && !Kozte(jv.jelleg, {19, 50, 51})) {
    ml.Mezo(13653, lap, m.FEOR);
    ml.Mezo(13654, lap, DatumErtek(kezd));
    ml.Mezo(13655, lap, DatumErtek(vege));
  }
  if (!Kozte(jv.jelleg, {1, 3, 4, 6, 19, 50, 51}) && m.napiora > 0 && (m.mido == 1 || m.mido == 2)) {
    const std::string orak = NullaFeltolt(std::to_string(KerekitParosra(m.hetiora)), 2);
    // The two kinds of working time have neighbouring triplets of hours, from and to: mido 1 fills
    // 13662 to 13664, mido 2 fills 13659 to 13661.
    const int elso = m.mido == 1 ? 13662 : 13659;
    ml.Mezo(elso, lap, orak);
    ml.Mezo(elso + 1, lap, DatumErtek(kezd));
    ml.Mezo(elso + 2, lap, DatumErtek(vege));
  }

  int sor = 0;
  const auto kiesok = h.kiesok.find({jv.ssz, jv.jvssz});
  for (const auto& p : kiesok == h.kiesok.end() ? std::vector<KIESOMUNtype>{} : kiesok->second) {
    // The first day decides: a run that begins in the period is listed with its own end date even
    // when that falls later, and one that began before the period is left out.
    if (p.kezd < k.Ekezd || p.kezd > k.Evege || !KiesoTipus(p.allapot)) continue;
    // The table has rows 0 to 12, so the fourteenth run moves to row 0 of the next page. lap stays
    // raised afterwards, and the service time, the leaving date and the identification fields
    // follow on that last page.
    if (sor == 13) {
      ++lap;
      sor = 0;
      ui::ShowMessage("14-nél több kieső idő! Új dinamikus lapot kell nyitni!");
    }
    const std::string kod = TavolletKod(p.allapot);
    // An absence without a code still takes its row, as 00.
    ml.Mezo(kKiesoSorok[sor][0], lap, kod.empty() ? "00" : NullaFeltolt(kod, 2));
    ml.Mezo(kKiesoSorok[sor][1], lap, DatumErtek(p.kezd));
    ml.Mezo(kKiesoSorok[sor][2], lap, DatumErtek(p.vege));
    ++sor;
  }

  // The service time is the relationship's, whatever job entries its month ran on: every result
  // of the relationship and its working time laid together. Taken by the entry in force, a month
  // split between two entries would count one calculation's base against the whole month, and the
  // figure would follow the order the entries were written in.
  BJalapertek(BERJrek);
  for (const BJtype* r : h.Eredmenyei(jv.ssz))
    if (r->jvssz == jv.jvssz) BJosszead(BERJrek, *r);
  std::vector<const HMIDtype*> munkaidok;
  for (const HMIDtype* r : h.Munkaidei(jv.ssz))
    if (r->jvssz == jv.jvssz) munkaidok.push_back(r);
  HMIDrek = MunkaidokEgyben(munkaidok);
  const double alap = BERJrek.anyugdd;
  const auto& c = HMIDrek.napszamlalo;
  const int32_t tappenz = c[szamlalo::TappenzNap], nemJv = c[szamlalo::NemJogvNap];
  const int32_t kieso = tappenz + nemJv + c[szamlalo::EgyebKiesoNap];

  // A lambda, so that its early returns leave just the service-time step: the leaving date and the
  // identification below still have to be written.
  [&] {
    const int napok = ElteltNapok(kezd, vege);
    // A day is worth a thirtieth whatever the month's length. With 10 absent days in a 31-day
    // month 21 remain, and 21/30, or 70 percent, of MinimalBer is due. Without absence the whole
    // amount is taken directly, since 31/30 would exceed it.
    double aranyosBer = kieso == 0 ? MinimalBer : (HonapNapjai(h.honap) - kieso) * MinimalBer / 30;
    if (aranyosBer < 0) {
      ui::ShowMessage(
          "Hiba történt az arányos szolgálati idő számításakor. Kérem, jelezze a program forgalmazójánál!");
      // More absent days than the month has: no minimum wage is due, and no negative service
      // time reaches the return.
      aranyosBer = 0;
    }
    if (TarsasVallalkozo(jv.jelleg) || (m.mido == 1 && alap >= aranyosBer) || Kozte(jv.jelleg, {50, 51})) return;
    // A proportional wage of 0 cannot be divided by, so the ratio and the time are both 0 then.
    double arany = aranyosBer == 0 ? 0 : alap / aranyosBer;
    // The 0.49 lifts small fractions to the next day. A base of 60000 against 100000 gives 0.6;
    // over 31 days that is 18.6, with 0.49 it is 19.09, so 19 days. In the same way 12.3 becomes
    // 12.79 and then 13.
    double szolgIdo = aranyosBer == 0 ? 0 : Kerekit(0, napok * arany + 0.49);
    // The days need their own cap because they were computed from the uncapped ratio: 1.5 over 30
    // days would give 45.
    if (szolgIdo > napok) szolgIdo = napok;
    if (arany > 1) arany = 1;
    if (arany == 1) return;
    // A time of 0 writes no field, but the relationship still gets its printed row.
    if (szolgIdo != 0) ml.Mezo(13715, lap, Egesz(szolgIdo));
    SzolgIdoSor(f, ListaSor(alap, napok, tappenz + nemJv, aranyosBer, arany, szolgIdo));
  }();

  // Written before the positions are compared, so a leaving date alone is enough to bring out the
  // period and the identification.
  if (IdoszakonBelul(jv.kilep, k) && !Kozte(jv.jelleg, {50, 51})) ml.Mezo(20127, lap, DatumErtek(jv.kilep));
  if (ml.sor() != kezdet) {
    ml.Mezo(16494, lap, DatumErtek(kezd));
    ml.Mezo(16495, lap, DatumErtek(vege));
    JvAzonositas(k, lap, {16496, 16497, 16498, 16499}, f.jogviszony_azon);
  }
  return lap;
}

double AllamiResz(double euszolg, const std::string& tamKezd, int honap) {
  return NFATamogatasReszei(euszolg, honap, tamKezd, JOGVISZrek.belep, JOGVISZrek.kilep).Osszesen();
}

// Works from two sources: BERJrek, summed over the relationship's calculations, and the item
// lines, summed by code group. BERJrek is reset and summed again here because M08 does not run for
// every relationship that gets this sheet.
void M09(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon, int& hany9) {
  const JVtype& jv = JOGVISZrek;
  auto& ml = k.mlista;
  const int kezdet = ml.sor();
  const std::string kezd = BiztositasKezdete(jv, k.Ekezd);
  const std::string vege = BiztositasVege(jv, k.Evege);

  // Tells a month without a calculation, which is reported, from one whose totals are zero.
  bool talalt = false;
  BJalapertek(BERJrek);
  for (const BJtype* r : h.Eredmenyei(jv.ssz))
    if (r->jvssz == jv.jvssz) {
      BJosszead(BERJrek, *r);
      talalt = true;
    }
  const BJtype& b = BERJrek;
  double S1153 = 0, S157 = 0, S214 = 0, S3111 = 0, S3112 = 0, S3113 = 0, S6301 = 0, S6302 = 0, S6303 = 0;
  double Q = 0, R = 0, B4104 = 0, V4104 = 0;
  for (const JRtype* tp : h.Tetelei(jv.ssz)) {
    const JRtype& t = *tp;
    if (t.jvssz != jv.jvssz) continue;
    const std::string& kod = t.kod;
    if (KodCsoport(kod, "1153")) S1153 += t.sz_ert;
    if (KodCsoport(kod, "157")) S157 += t.sz_ert;
    if (KodCsoport(kod, "214")) S214 += t.sz_ert;
    if (KodCsoport(kod, "3111")) S3111 += t.sz_ert;
    if (KodCsoport(kod, "3112")) S3112 += t.sz_ert;
    if (KodCsoport(kod, "3113")) S3113 += t.sz_ert;
    if (KodCsoport(kod, "6301")) S6301 += t.sz_ert;
    if (KodCsoport(kod, "6302")) S6302 += t.sz_ert;
    if (KodCsoport(kod, "6303")) S6303 += t.sz_ert;
    if (KodCsoport(kod, "16012")) Q += t.sz_ert;
    if (KodCsoport(kod, "16013")) R += t.sz_ert;
    if (KodCsoport(kod, "4104")) {
      B4104 += t.sz_alap;
      V4104 += t.sz_ert;
    }
  }
  const std::string elsoResz = jv.azon.empty() ? std::string() : jv.azon[0] == 'A' ? "10" : jv.azon.substr(0, 1);
  // substr throws when its start lies beyond the end, hence the length test. In a code such as
  // 1053 the third and fourth characters are 53, which lets the pension fields below through even
  // with a base of 0.
  const std::string masodikResz = jv.azon.size() >= 4 ? jv.azon.substr(2, 2) : std::string();
  const bool kod53 = masodikResz == "53";

  if (!talalt) {
    ui::ShowMessage("Nem találok összesítő fájlt\r" + DolgozoNev());
  } else {
    if (b.anyugdd != 0 || kod53) {
      const bool sajat = Kozte(elsoResz.empty() ? 0 : elsoResz[0], {'1', '2', '3', '7', '9'}) && elsoResz.size() == 1;
      if (sajat || jv.azon.starts_with("10")) {
        ml.Mezo(20598, lap, Egesz(b.anyugdd - S1153));
      } else if (Kerekit(0, b.anyugdd - S1153 - (Q + R)) != 0) {
        // Q and R come off this base as well: 200000 with S1153 at 0 and 30000 in Q and R leaves
        // 170000. A remainder that rounds to 0 writes nothing.
        ml.Mezo(20596, lap, Egesz(b.anyugdd - S1153 - (Q + R)));
      }
    }
    if (B4104 > 0 || V4104 > 0) {
      ml.Mezo(20615, lap, Egesz(B4104));
      ml.Mezo(20617, lap, Egesz(V4104));
      if (JOGVMUNKrek.korkedv > 0) {
        const auto tetel = KodtablaTetel(KorkedvTabla(), static_cast<int>(KerekitParosra(JOGVMUNKrek.korkedv)));
        ml.Mezo(13701, lap, tetel.substr(0, 5));
        ml.Mezo(13702, lap, DatumErtek(kezd));
        ml.Mezo(13703, lap, DatumErtek(vege));
      }
    }
    if (S157 > 0) ml.Mezo(21170, lap, Egesz(S157));
    if (S214 > 0) ml.Mezo(21172, lap, Egesz(S214));
    if (b.euszolg > 0) {
      const bool tamogatott = jv.jelleg == 55 && JOGVMUNKrek.TamNFA;
      const bool kezdNincs = DatumUres(JOGVMUNKrek.TamKezd) || Levag(JOGVMUNKrek.TamKezd).empty();
      // The split needs the start date. Without it the user is warned and the whole contribution
      // goes to 20595.
      if (tamogatott && kezdNincs)
        ui::ShowMessage("Súlyos hiba! Nincs kitöltve az NFA támogatás kezdő időpontja \"" + Levag(DolgozoNev()) +
                        "\" dolgozónál!");
      if (tamogatott && !kezdNincs) {
        // The state part and the rest share out one contribution: of 10000 with a state part of
        // 4000, 24104 gets 4000 and 20595 gets 6000.
        const double resz = AllamiResz(b.euszolg, JOGVMUNKrek.TamKezd, h.honap);
        ml.Mezo(24104, lap, Egesz(resz));
        ml.Mezo(20595, lap, Egesz(b.euszolg - resz));
      } else {
        ml.Mezo(20595, lap, Egesz(b.euszolg));
      }
    }
  }

  // From here on the item sums are written even when no calculation was found; the BERJrek figures
  // are then those of the reset record.
  if (S1153 > 0) ml.Mezo(20597, lap, Egesz(S1153));
  const double nyugdijjarulek = b.nyugdd - Kerekit(0, (Q + R) * evesallando::kNyugdijjarulekKulcs);
  // The test is on the rounded amount, so a remainder of a few tenths left by the subtraction
  // writes no field.
  if ((b.nyugdd != 0 || kod53) && Kerekit(0, nyugdijjarulek) != 0) ml.Mezo(24185, lap, Egesz(nyugdijjarulek));
  if (S3111 > 0) {
    ml.Mezo(24181, lap, Egesz(S3111));
    ml.Mezo(20826, lap, Egesz(b.aegbiztd));
  }
  if (S3112 > 0) {
    ml.Mezo(24183, lap, Egesz(S3112));
    ml.Mezo(20829, lap, Egesz(b.aegbiztd));
  }
  if (S3113 > 0) {
    ml.Mezo(20834, lap, Egesz(S3113));
    ml.Mezo(20832, lap, Egesz(b.aegbiztd));
  }
  // Tested against zero and not for being positive, so a negative correction is declared too.
  const bool csaladi = S6301 != 0 || S6302 != 0 || S6303 != 0;
  if (csaladi) {
    ml.Mezo(24182, Egesz(S6301));
    ml.Mezo(24184, Egesz(S6302));
    ml.Mezo(24186, Egesz(S6303));
    ml.Mezo(24177, Egesz(b.csalkedvjar_a));
    ml.Mezo(24178, Egesz(AdoalapKedvezmenyAdoja(b.csalkedvjar_a)));
    if (TarsasVallalkozo(jv.jelleg)) ml.Mezo(24179, Egesz(b.brutto));
    ml.Mezo(24180, Egesz(Kerekit(0, b.csalkedvjar_o)));
  }
  // Needs both the setting on the relationship and an allowance amount in the month; the setting
  // alone gives N.
  const std::string igenyli = jv.csalkedv == 1 && csaladi ? "I" : "N";

  // Set whether or not a field was written.
  hany9 = 1;
  if (ml.sor() != kezdet) {
    ml.Mezo(22436, lap, DatumErtek(kezd));
    ml.Mezo(22437, lap, DatumErtek(vege));
    JvAzonositas(k, lap, {22438, 22439, 22440, 22441}, jogviszony_azon);
    ml.Mezo(22456, igenyli);
  }

  // The benefits paid by the employer and the pension contribution on them, once per page: the
  // contribution is that of both benefits, as the pension contribution above leaves it out for
  // both.
  const std::string jarulek = Egesz(Kerekit(0, (Q + R) * evesallando::kNyugdijjarulekKulcs));
  // With kifizetohely set, the block carries its own period and identification, and lap0901 brings
  // it out even when both benefits are 0. Otherwise just the positive benefits are written, with
  // their contribution.
  if (CONFIGrek.kifizetohely && (Q != 0 || R != 0 || CONFIGrek.lap0901)) {
    ml.Mezo(24157, lap, DatumErtek(kezd));
    ml.Mezo(24158, lap, DatumErtek(vege));
    JvAzonositas(k, lap, {24159, 24160, 24161, 24162}, jogviszony_azon);
    ml.Mezo(24163, lap, CONFIGrek.kifmod == 1 ? "1" : CONFIGrek.kifmod == 2 ? "2" : "X");
    ml.Mezo(24188, igenyli);
    if (igenyli == "I" && Q == 0 && R == 0)
      for (int m : {24205, 24204, 24194}) ml.Mezo(m, lap, "0");
    ml.Mezo(24169, lap, Egesz(Q));
    ml.Mezo(24170, lap, Egesz(R));
    ml.Mezo(24193, lap, jarulek);
  } else if (Q > 0 || R > 0) {
    if (Q > 0) ml.Mezo(24169, lap, Egesz(Q));
    if (R > 0) ml.Mezo(24170, lap, Egesz(R));
    ml.Mezo(24193, lap, jarulek);
  }
}

void M10(ExportKornyezet& k, const HaviAdat1508& h, int lap, const std::string& jogviszony_azon) {
  const JVtype& jv = JOGVISZrek;
  double E114 = 0, E2011 = 0, E2016 = 0, E2017 = 0, E2018 = 0;
  for (const JRtype* tp : h.Tetelei(jv.ssz)) {
    const JRtype& t = *tp;
    if (t.jvssz != jv.jvssz) continue;
    if (KodCsoport(t.kod, "114")) E114 += t.sz_ert;
    if (KodCsoport(t.kod, "2011")) E2011 += t.sz_ert;
    if (KodCsoport(t.kod, "2016")) E2016 += t.sz_ert;
    if (KodCsoport(t.kod, "2017")) E2017 += t.sz_ert;
    if (KodCsoport(t.kod, "2018")) E2018 += t.sz_ert;
  }
  auto& ml = k.mlista;
  if (E2011 != 0) {
    ml.Mezo(15936, Egesz(E2011));
    ml.Mezo(16601, Egesz(E114));
  }
  // Group 2017 decides the layout. Without it 2016 and 2018 share a field: 1000 and 500 go to
  // 15923 as 1500. With 200 on 2017 they stay apart: 1000 on 15924, 500 on 15925 and 200 on 15926.
  if (E2017 == 0) {
    if (E2016 + E2018 != 0) {
      ml.Mezo(15923, Egesz(E2016 + E2018));
      ml.Mezo(16602, Egesz(E114));
    }
  } else {
    if (E2016 != 0) ml.Mezo(15924, Egesz(E2016));
    ml.Mezo(15926, Egesz(E2017));
    if (E2018 != 0) ml.Mezo(15925, Egesz(E2018));
    ml.Mezo(16603, Egesz(E114));
  }
  // A group 114 amount alone does not bring the sheet out, and the EKHOhatar warning is not shown
  // for such a relationship.
  if (E2011 == 0 && E2016 == 0 && E2017 == 0 && E2018 == 0) return;
  ml.Mezo(22465, lap, DatumErtek(BiztositasKezdete(jv, k.Ekezd)));
  ml.Mezo(22466, lap, DatumErtek(BiztositasVege(jv, k.Evege)));
  JvAzonositas(k, lap, {22467, 22468, 22469, 22470}, jogviszony_azon);
  if (jv.EKHOhatar >= 1)
    ml.Mezo(23590, lap, std::to_string(jv.EKHOhatar));
  else
    ui::ShowMessage("Nem állította be az EKHO határt " + DolgozoNev() +
                    " dolgozónál! Kérem, pótolja a jogviszony lapon! Az átadást elvégeztem, az M10 lap fejlécében "
                    "majd be kell állítania kézzel az értékhatárt!");
}

void JogviszonyLapjai(ExportKornyezet& k, const HaviAdat1508& h, Futas1508& f) {
  const int32_t jelleg = JOGVISZrek.jelleg;
  const bool eseti = JOGVMUNKrek.mido == 3 && jelleg != 3;
  // mido 3 keeps a relationship off M08 unless its jelleg is 3. M08 can run over to further pages,
  // so its last page is kept in m08Utolso, while the other sheets use dlap.
  if (!eseti && jelleg != 19 && jelleg != 55) f.m08Utolso = M08(k, h, f, OldalM08(f));
  if (jelleg != 36) M09(k, h, f.dlap, f.jogviszony_azon, f.hany10);
  if (JOGVISZrek.jvfajt == 9) M10(k, h, f.dlap, f.jogviszony_azon);
  // The small business tax replaces the social contribution tax and its allowances.
  if (CONFIGrek.adomod == 1) return;
  switch (SzochoLapja(h, JOGVISZrek.ssz, JOGVISZrek.jvssz)) {
    case SzochoLap::M12: M12(k, h, f.Munkak(), f.dlap, f.jogviszony_azon); break;
    case SzochoLap::M11: M11(k, h, f.dlap, f.jogviszony_azon); break;
    case SzochoLap::M05: break;
  }
}
