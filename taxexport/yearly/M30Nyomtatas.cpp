#include "taxexport/yearly/M30Nyomtatas.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/engine/KezeloKerdes.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/yearly/M30Export.h"

namespace {


// The description column of parts III and V: as wide as their longest text, so that with the
// indent and the two amount columns a line stays within the 122 characters an A4 page holds in
// the 8-point print.
constexpr int kLeiras = 90;

void Ir(const std::string& s) { NyomtatFile.WriteLn(s); }

// A letter over the middle of an amount column.
std::string Betu(char b) { return BetuCella(b, 9); }

// The display text of a cell, right-aligned in an amount column.
std::string Cella(const EvesTabla& t, int sor, int oszlop) { return OsszegCella(t.EvesSzoveg[sor][oszlop], 9); }

std::string Ev() { return AdatEv; }

// Pages 2 and 3 open with the form page's name and the two tax numbers.
void LapFej(const std::string& lapnev, const Szemely& sz) {
  Ir(NyomtKod8 + Kozepre(lapnev, 42) + NyomtKod9);
  Ir("");
  Ir("");
  Ir(NyomtKod6 + "   A munkáltató adószáma: " + BalraIgazitVag(PELTArek.adosz, 38) + "A dolgozó adóazonosító jele: " +
     sz.dolgozo.adoazon);
  Ir("");
  NyomtatFile.Betumeret(8);
  Ir("");
}

}  // namespace

void M30nyomtI(const M30Adat& a) {
  const EvesTabla& t = a.tabla;
  const std::string yy = EvKetJegy();
  const std::string be = "  ";
  const std::string nagy = NyomtKod6 + be + NyomtKod7 + NyomtKod8;
  Ir(nagy + yy + "M30   " + NyomtKod9 + "    A munkáltató, kifizető összesített igazolása a " + Ev() + ". évi");
  Ir(nagy + "        " + NyomtKod9 + "személyi jövedelemadó bevallásához, adónyilatkozat benyújtásához,");
  Ir(nagy + "        " + NyomtKod9 + "             adóhatósági adómegállapítás kéréséhez");
  Ir(NyomtKod6);

  const PELTAtype& p = PELTArek;
  const DOLGOZOKtype& d = a.szemely.dolgozo;
  Keret k(be);
  const Oszlopok egy{100};
  k.Vonal(nullptr, &egy);
  k.Sor(egy, {" A munkáltató, kifizető neve:  " + BalraIgazitVag(p.nev, 69)});
  k.Sor(egy, {"                        címe:  " + BalraIgazitVag(Osszefuz({p.irsz, p.varos, p.cim}), 69)});
  k.Sor(egy, {"                    adószáma:* " + BalraIgazitVag(p.adosz, 69)});
  k.Vonal(&egy, &egy);
  k.Sor(egy, {" Adózó adóazonosító jele  : " + BalraIgazitVag(d.adoazon, 72)});
  k.Sor(egy, {" A magánszem.családi neve : " + BalraIgazitVag(d.vez_nev1, 32) + " utóneve: " +
                  BalraIgazitVag(d.ker_nev1, 30)});
  k.Sor(egy, {"   születési családi neve : " + BalraIgazitVag(d.vez_nev3, 32) + " utóneve: " +
                  BalraIgazitVag(d.ker_nev3, 30)});
  k.Sor(egy, {"   születésének időpontja : " + BalraIgazit(d.szulido, 10) + " helye: " + BalraIgazitVag(d.szulhely, 54)});
  k.Sor(egy, {"   anyja születési családi"});
  k.Sor(egy, {"   és utóneve             : " + BalraIgazitVag(a.szemely.anyjaNeve, 72)});
  k.Sor(egy, {"   címe                   : " + BalraIgazitVag(a.szemely.allandoLakcim, 72)});
  k.Vonal(&egy, &egy);
  k.Sor(egy, {" Az igazolás tartalmazza a korábbi munkáltató (társas vállalkozás)"});
  k.Sor(egy, {" által " + Ev() + ". évre közölt (Adatlap " + Ev() + ".) adatokat is: " + (t.voltAdatlap ? "IGEN" : "NEM")});
  k.Vonal(&egy, nullptr);
  NyomtatFile.Betumeret(8);
  Ir("");

  // Part I: four amount columns a-d under the line number and the description.
  const Oszlopok fej{63, 9, 9, 9, 9};
  const Oszlopok sor{5, 57, 9, 9, 9, 9};
  auto abcd = [&t](int r) {
    return std::vector<std::string>{Cella(t, r, OszA), Cella(t, r, OszB), Cella(t, r, OszC), Cella(t, r, OszD)};
  };
  k.Vonal(nullptr, &fej);
  k.Sor(fej, {FelkoverCim("   I.  ", "AZ ÖSSZEVONT ADÓALAPBA TARTOZÓ JÖVEDELMEK (BEVÉTELEK)"), "", " Bevétel", " Költség ",
              "Jövedelem"});
  k.Sor(fej, {"", "", Betu('b'), Betu('c'), Betu('d')});
  k.Vonal(&fej, &sor);
  SzamozottSorok(k, sor,
        {
            {"  1. ", {"A munkaviszonyból származó bérjövedelem érdekképviseleti", "tagdíj nélkül"}, abcd(0)},
            {"  2. ", {"Munkaviszonnyal kapcsolatos költségtérítés"}, abcd(1)},
            {"  3. ", {"Külszolgálatért kapott jövedelem"}, abcd(2)},
            {"  4. ", {"Más bérjövedelem"}, abcd(3)},
            {"  5. ", {"Más nem önálló tevékenységből származó jövedelmek"}, abcd(4)},
            {"  6. ", {"Nem önálló tevékenységgel kapcsolatos költségtérítés"}, abcd(5)},
            {"  7. ", {"Önálló tevékenységből származó jövedelem"}, abcd(6)},
            {"  8. ",
             {"   A 7. sorból az ingatlan bérbeadásból származó jöv.", "   (a 18.sor összegének számításakor nem figyelembe",
              "    veendő sor)"},
             abcd(24)},
            {" 14. ", {"Egyéb jogcímen kapott jövedelem"}, abcd(7)},
            {" 16. ",
             {"A kettős adózást kizáró egyezmény alapján külföldön", "adózott, de a külföldön megfizetett adó beszámításával",
              "belföldön is adóköteles jövedelem"},
             abcd(8)},
            {" 17. ", {"A kettős adózátatást kizáró egyezmény hiányában külföldön", "is adózott jövedelem"}, abcd(9)},
            {" 18. ", {"Az összevont adóalapba tartozó jövedelmek összege"}, abcd(10)},
            {" 65. ", {"Levont adóelőleg összege"}, abcd(11)},
        },
        &fej);

  // Part II: the amount columns are b-e; the description column is the form's column a.
  auto bcde = [&t](int r) {
    return std::vector<std::string>{Cella(t, r, OszB), Cella(t, r, OszC), Cella(t, r, OszD), Cella(t, r, OszE)};
  };
  k.Sor(fej, {FelkoverCim("  II.  ", "ELKÜLÖNÜLTEN ADÓZÓ JÖVEDELMEK"), "Kifizetés", " Az adó", "   Az", "A levont"});
  k.Sor(fej, {"", " alapjául", " alapja", "adóalapot", "  adó"});
  k.Sor(fej, {"", " szolgáló", "", " terhelő", ""});
  k.Sor(fej, {"", "  bruttó ", "", "   adó", ""});
  k.Sor(fej, {"", "  összeg ", "", "", ""});
  k.Vonal(&fej, &sor);
  k.Sor(sor, {"", Kozepre("a", 57), Betu('b'), Betu('c'), Betu('d'), Betu('e')});
  k.Vonal(&sor, &sor);
  SzamozottSorok(k, sor,
        {
            {" 165.", {"Árfolyamnyereségből származó jövedelem és adója"}, bcde(12)},
            {" 167.", {"Osztalék címén megszerzett jövedelem és adója"}, bcde(13)},
            {" 168.", {"A privatizációs lízing jövedelme és adója"}, bcde(14)},
            {" 173.", {"Vállalkozásból kivont jövedelem és adója"}, bcde(15)},
            {" 175.", {"Egyéb forrásadós jövedelmek és ezek adója", "A jövedelem megnevezése:"}, bcde(16)},
            {" 176.", {"A külön adózó jövedelmek összege"}, bcde(17)},
            {" 67. ", {"Levont (forrás)adó összesen"}, bcde(18)},
        });

  Ir("");
  Ir(be + "* A " + yy + "53-as bevalláson a munkáltató adószámát nem szabad feltüntetni!");
}

void M30nyomtIII(const M30Adat& a) {
  const EvesTabla& t = a.tabla;
  LapFej(EvKetJegy() + "M30-01", a.szemely);
  Keret k("   ");

  // Part III: two amount columns after a wide description.
  const Oszlopok fej{96, 9, 9};
  const Oszlopok sor{5, kLeiras, 9, 9};
  k.Vonal(nullptr, &fej);
  k.Sor(fej, {FelkoverCim("  III. ", "EGYÉB ADATOK"), Betu('a'), Betu('b')});
  k.Vonal(&fej, &sor);
  const std::string ures(9, ' ');
  SzamozottSorok(k, sor,
        {
            {" 20. ", {"Az adóelőleg megállapításánál figyelembe vett első házasok kedvezményének összege"}, {ures, Cella(t, 25, OszB)}},
            {" 49. ",
             {"Az adóelőleg megállapításánál figyelembe vett súlyos fogyatékosság miatti adókedv. összege"},
             {ures, Cella(t, 20, OszB)}},
            {" 55. ", {"A bevételből levont érdekképviseleti tagdíj"}, {ures, Cella(t, 21, OszB)}},
        });
  // Line 56 carries the tax of the dividend advance on its second line, in column a.
  k.Sor(sor, {" 56. ", "A " + Ev() + "-ben kifizett osztalékelőleg", ures, Cella(t, 22, OszB)});
  k.Sor(sor, {"", "                Az osztalékelőlegből levont adó:", Cella(t, 22, OszA), ures});
  k.Vonal(&sor, &sor);
  SzamozottSorok(k, sor,
        {{" 57. ",
          {"A kettős adóztatást kizáró egyezmény szerint belföldön az adó alól mentesített jövedelem"},
          {ures, Cella(t, 23, OszB)}}});
  Ir("");

  // Part IV: the months of the family contribution allowance.
  const Oszlopok teljes{112};
  const Oszlopok ho{20, 22, 22, 22, 22};
  k.Vonal(nullptr, &teljes);
  k.Sor(teljes, {FelkoverCim("   IV. ", "CSALÁDI JÁRULÉKKEDVEZMÉNNYEL KAPCSOLATOS TÁJÉKOZTATÁS")});
  k.Vonal(&teljes, &ho);
  k.Sor(ho, {"", " Járulékalapot képező ", " Megállapított egész- ", "Évközben érvényesített", "Levont egészségbizto- "});
  k.Sor(ho, {"       Hónapok      ", "       jövedelem      ", "   ségbiztosítási és  ", "családi járulékkedvez-",
             "  sítási és nyugdíj-  "});
  k.Sor(ho, {"", "", "nyugdíjjárulék összege", "     mény összege     ", "   járulék összege    "});
  const std::vector<std::string> honapok = HonapLista("");
  for (int i = 1; i <= 13; ++i) {
    k.Vonal(&ho, &ho);
    const std::string nev = i <= 12 ? honapok[static_cast<size_t>(i)] : std::string("Összesen");
    std::vector<std::string> c{JobbraIgazit(std::to_string(i), 3) + ". " + BalraIgazit(nev, 15)};
    for (int o = OszA; o <= OszD; ++o) c.push_back(BalraIgazit(t.EvesSzoveg[25 + i][o], 22));
    k.Sor(ho, c);
  }
  k.Vonal(&ho, nullptr);
  Ir("");
}

void M30nyomtV(const M30Adat& a) {
  const EvesTabla& t = a.tabla;
  const std::string& EKelt = a.EKelt;
  LapFej(EvKetJegy() + "M30-02", a.szemely);
  Keret k("   ");

  // Part V. Line 655 has no amounts: its text runs across the amount columns.
  const Oszlopok fej{96, 9, 9};
  const Oszlopok sor{5, kLeiras, 9, 9};
  const Oszlopok tajekoztatas{5, kLeiras + 20};
  const std::string ures(9, ' ');
  auto ab = [&t](int r) { return std::vector<std::string>{Cella(t, r, OszA), Cella(t, r, OszB)}; };
  k.Vonal(nullptr, &fej);
  k.Sor(fej, {FelkoverCim("   V.  ", "ADÓNYILATKOZATTAL KAPCSOLATOS TÁJÉKOZTATÁS"), Betu('a'), Betu('b')});
  k.Vonal(&fej, &sor);
  SzamozottSorok(k, sor,
        {
            {" 610.", {"Az adóelőleg megállapításánál figyelembe vett családi kedvezmény összege"}, ab(19)},
            {" 650.",
             {"A családi kedvezménnyel nem csökkentett összevont adóalap és valamennyi, bevallási",
              "kötelezettséggel járó külön adózó jövedelmek együttes összege (18.sor \"D\" + 176.sor \"C\")"},
             {ures, Cella(t, 39, OszB)}},
            {" 651.",
             {"A jövedelmet terhelő személyi jövedelemadó kötelezettség összege",
              "((650. sor - 610. sor - 20. sor) x 0,16 ) -49. sor)"},
             ab(40)},
            {" 652.",
             {"A munkáltató/kifizető által levont személyi jövedelemadó és adóelőleg",
              "együttes összege ( 65. + 67. sorok összege )"},
             ab(41)},
            {" 653.",
             {"A munkáltatóként levont (megfizetett) adó, adóelőleg és a jövedelmet ténylegesen",
              "terhelő adó különbözete *  "},
             {ures, Cella(t, 42, OszB)}},
        });
  // The certificate and its import file tell the employee the same: whether a tax statement may
  // be made follows the table's statement flag alone.
  const bool nemJogosult = t.EvesErtek[46][OszE] != 0;
  k.Sor(sor, {" 654.", "A kifizetőként levont és a jövedelmet ténylegesen terhelő adó különbözete *", ures,
              Cella(t, 43, OszB)});
  k.Vonal(&sor, &tajekoztatas);
  k.Sor(tajekoztatas,
        {" 655.", "Tájékoztatjuk, hogy az igazoláson feltüntetett jövedelmei alapján az adónyilatkozat benyújtására"});
  // The two boxes one under the other.
  k.Sor(tajekoztatas, {"", "- nem jogosult   [" + std::string(nemJogosult ? "X" : " ") + "]"});
  k.Sor(tajekoztatas, {"", BalraIgazit("- jogosult", 14) + "   [" + std::string(nemJogosult ? " " : "X") + "]"});
  k.Vonal(&tajekoztatas, nullptr);
  Ir("");

  // Part VI, the space for the employee's statement, and the signatures.
  const Oszlopok doboz{112};
  k.Vonal(nullptr, &doboz);
  k.Sor(doboz, {FelkoverCim("   VI. ", "ADÓHATÓSÁGI ADÓMEGÁLLAPÍTÁSRA VONATKOZÓ NYILATKOZAT")});
  for (const char* s : {"",
                        "Nyilatkozom, hogy az adóévben kizárólag munkáltatótól származó jövedelmet szereztem, valamint, "
                        "hogy az adómról",
                        "nem kívánok rendelkezni (ide nem értve az 1+1 százalékának felajánlását)**, nem érvényesítek és  "
                        "évközben  sem",
                        "érvényesítettem adó-, illetve adóalap kedvezményt, továbbá megfelelek a személyi jövedelemadóról "
                        "szóló törvény-",
                        "ben meghatározott egyéb feltételeknek.                                                           "
                        "         [  ]",
                        "KIJELENTEM, HOGY A 2015. ÉVI JÖVEDELMEIM UTÁN ADÓHATÓSÁGI MEGÁLLAPÍTÁST KÉREK.",
                        "Tudomásul veszem, hogy bevallási nyilatkozatom a jogkövetkezmények szempontjból "
                        "adóbevallásnak minősül.",
                        ""})
    k.Sor(doboz, {s});
  k.Vonal(&doboz, &doboz);
  for (int i = 0; i < 7; ++i) k.Sor(doboz, {""});
  k.Vonal(&doboz, &doboz);

  const std::string alairas = "_______________________________";
  auto resz = [&EKelt](size_t tol, size_t db) { return tol < EKelt.size() ? EKelt.substr(tol, db) : std::string(); };
  k.Sor(doboz, {"Az adónyilatkozat benyújtására vonatkozó feltételekről tájékoztatást kaptam, az igazolást átvettem,"});
  k.Sor(doboz, {"az adóhatósági adómegállapításra vonatkozó nyilatkozatomat megtettem."});
  k.Sor(doboz, {""});
  k.Sor(doboz, {""});
  k.Sor(doboz, {JobbraIgazit(alairas, 112)});
  k.Sor(doboz, {JobbraIgazit("A munkáltató, kifizető aláírása", 112)});
  k.Sor(doboz, {"Kelt: " + resz(0, 4) + ". év " + HonapNev(static_cast<int>(SzamErtek(resz(5, 2)))) + " hó " +
                resz(8, 2) + ". nap       P.H."});
  k.Sor(doboz, {JobbraIgazit(alairas, 112)});
  k.Sor(doboz, {JobbraIgazit("    A munkavállaló aláírása    ", 112)});
  k.Vonal(&doboz, nullptr);

  const std::string yy = EvKetJegy();
  Ir("   * A (-) előjel esetén a levont adó, adóelőleg kevesebb, mint a jövedelmet ténylegesen terhelő adó.");
  Ir("   ** FELHÍVJUK FIGYELMÉT, HOGY ADÓJA 1+1 SZÁZALÉKÁRÓL A " + yy + "EGYSZA NYOMTATVÁNYON RENDELKEZHET 20" +
     NullaFeltolt(std::to_string(static_cast<int>(SzamErtek(yy)) + 1), 2) + " MÁJUS 20-IG!");
}

void M30nyomt(ExportKornyezet& k, EvesExportBemenet& be, KezeloKerdes& kerdes) {
  k.Allapot("ÁNYK konfiguráció beolvasása");
  ABEVCONFbeolvasas();
  EvesForras forras(EvesFajlokElokeszitese(kM30KoltsegAtalanyHiba, kerdes, be.csik));
  EvesBeallitasok opciok = be.opciok;
  opciok.kifizetohely = CONFIGrek.kifizetohely;

  std::unordered_map<int32_t, std::vector<size_t>> jeloltek;
  for (size_t i = 0; i < be.JVlista.size(); ++i)
    if (be.JVlista[i].jelolt) jeloltek[JVlistaSsz(be.JVlista[i])].push_back(i);
  const std::string dolgozokUt = FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA"));

  NyomtatasKezdes();
  // The employees in the order of their file, each decoded as it comes: a large office held
  // decoded at once is hundreds of megabytes.
  int64_t db = 0, i = 0;
  DOLGOZOKtype dolgozo;
  ForEachRecord(
      dolgozokUt, DOLGOZOKtype::kSize, [&](int64_t n) { db = n; },
      [&](const uint8_t* p) {
        if (be.csik) be.csik(static_cast<int>(i * 100 / db));
        ++i;
        auto it = jeloltek.find(rec::GetI32(p));  // the employee code opens the record
        if (it == jeloltek.end()) return;
        dolgozo.FromBytes(p);
        for (size_t t : it->second) {
          const int32_t jvssz = JVlistaJvssz(be.JVlista[t]);
          JVtype jv;
          jv.ssz = dolgozo.ssz;
          jv.jvssz = jvssz;
          M30Urlap().Peldany(
              {SzemelyErtek(dolgozo, jv), EvesOsszesites(forras, dolgozo, jvssz, opciok, kerdes), k.EKelt});
          be.JVlista[t].jelolt = false;
        }
      });
  if (be.csik) be.csik(0);
  NyomtatasVege();
  NyomtatasMutatas();
}

const Urlap<M30Adat>& M30Urlap() {
  static const Urlap<M30Adat> urlap({M30nyomtI, M30nyomtIII, M30nyomtV});
  return urlap;
}
