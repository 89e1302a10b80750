/*
 * Prints the four declarations page by page through the shared NyomtatFile. Each entry function at
 * the end calls its page function once per copy; the page function writes the header, the title,
 * the texts with the declarant's data and underscores for handwriting, then throws the page. The
 * family and first-marriage pages consist of four 97-wide frames, while the cost and personal
 * pages are plain lines with one 76-wide frame from Igazolas at the bottom. A Blokk prints its
 * rules when it is created and destroyed, so the braces around it decide the order on paper. Print
 * controls hold across lines and functions until another one replaces them.
 */
#include "certificates/entrants/AdoeloNyilatkozatok.h"

#include <string>
#include <vector>

#include "core/print/NyomtUnit.h"
#include "core/print/Tablazat.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"

namespace {

// Called without an argument it prints an empty line, which is how the pages below make their
// vertical spacing.
void NyilatkozatSor(const std::string& s = std::string()) { NyomtatFile.WriteLn(s); }
// Switches on and off within the same string, so the emphasis cannot run over into the next line
// or into the side rule of a frame.
std::string Felkover(const std::string& s) { return NyomtKod1 + s + NyomtKod2; }
// `n` must not be negative: the cast to size_t would turn it into an enormous length.
std::string Vonalak(int n) { return std::string(static_cast<size_t>(n), '_'); }

// A framed block of the declarations: its lines go between two side rules, padded to the inner
// width; the print controls in a line take no room on paper.
class Blokk {
 public:
  // The margin is given to the frame itself, so lines sent to a Blokk must not carry it again. The
  // single column of `szel` characters is the inner width that the texts have to fit. The top rule
  // goes out at once, before any line can be added.
  Blokk(const BelepoKozos& k, int szel) : keret_(std::string(static_cast<size_t>(k.margo), ' ')), o_{szel} {
    keret_.Vonal(nullptr, &o_);
  }
  // The bottom rule is printed by the destructor, so the closing brace of the scope is a printing
  // step. Helpers take a Blokk by reference; a copy would print a bottom rule of its own when it
  // is destroyed.
  ~Blokk() { keret_.Vonal(&o_, nullptr); }
  Blokk& operator<<(const std::string& s) {
    keret_.Sor(o_, {s});
    return *this;
  }
  // Returns the block, so `b.Ures() << text` prints an empty framed line first and the text under
  // it.
  Blokk& Ures() { return *this << std::string(); }

 private:
  Keret keret_;
  Oszlopok o_;
};

// For lines printed outside a frame; they have to put the margin in front themselves. The chosen
// margin must not be negative, because it is cast to size_t.
std::string Margo(const BelepoKozos& k) { return std::string(static_cast<size_t>(k.margo), ' '); }

// "Kelt:" of the cost and personal-allowance declarations: the place of issue, at most 25
// characters, and the date as typed.
std::string HelyKelt(const BelepoKozos& k) { return BalraIgazit(k.kiallitasHelye.substr(0, 25) + ", " + k.kelt, 69); }

// A line of text, cut to `szel` when it would not fit (a plain text; the company's name may be long).
std::string Vag(const std::string& s, size_t szel) { return s.size() > szel ? s.substr(0, szel) : s; }

// The label takes 24 columns, the gap 3 and the value exactly 68, which makes 95 of the 97 inside
// the frame. BalraIgazitVag keeps a long name from pushing the side rule out.
void Nyilatkozo(Blokk& b, const Szemely& sz) {
  b << "   neve:                " + Felkover("   " + BalraIgazitVag(sz.nev, 68));
  b << "   adóazonosító jele:   " + Felkover("   " + BalraIgazitVag(sz.dolgozo.adoazon, 68));
}

// Leaves the printer in the state the frames need: the three title lines stand between NyomtKod7
// and NyomtKod6, and the 97-wide blocks that follow are printed under NyomtKod6. `elsoKozepre` is
// false for the family title, which with a four-digit year is 80 characters and has no room to be
// centred in 74.
void NyilatkozatCim(const BelepoKozos& k, const std::string& elso, bool elsoKozepre) {
  const std::string m = Margo(k);
  NyomtatFile.Write(NyomtKod7);
  // NyomtKod1 is switched on here and off only at the end of the third title line, so the three
  // lines must stay together.
  NyilatkozatSor(m + NyomtKod1 + (elsoKozepre ? Kozepre(elso, 74) : elso));
  NyilatkozatSor(m + Kozepre("érvényesítéséről", 74));
  NyilatkozatSor(m + Kozepre("(Kérjük, olvassa el a nyilatkozat kitöltési útmutatóját!)", 74) + NyomtKod2 + NyomtKod6);
}

std::string Cegnev(const BelepoKozos& k) { return Levag(k.ceg.nev); }

// A tax number line with the signature line at its end, and "Cégszerű aláírás" under that.
void AdoszamAlairas(Blokk& b, const std::string& adoszamSor) {
  // The signature line is appended to the text, so its place depends on the length of
  // `adoszamSor`. Both callers pass a 13-wide number or 13 underscores after labels of equal
  // length, which puts the signature at the same column in blocks III and IV.
  const std::string sor = adoszamSor + "                  _______________________";
  b << sor;
  // The caption starts 20 characters before the end of the line above, which brings it under the
  // signature underscores however long the tax number line is. The subtraction cannot wrap, since
  // the tail appended above is itself longer than 20.
  b << std::string(sor.size() - 20, ' ') + "Cégszerű aláírás";
}

void MunkaltatoBlokkIII(Blokk& b, const BelepoKozos& k) {
  // The label and the name are cut together to 92 characters; with the 5 leading spaces that fills
  // the 97-wide frame exactly.
  b << "     " + BalraIgazitVag("A munkáltató, kifizető megnevezése: " + Cegnev(k), 92);
  AdoszamAlairas(b, "     A munkáltató, kifizető adószáma:    " + BalraIgazit(k.ceg.adosz, 13));
}

// Block IV: the spouse's employer, to be filled in by hand.
void MasikMunkaltato(Blokk& b, const std::string& megnevezes, const std::string& adoszam) {
  b << "     " + megnevezes + " " + Vonalak(31);
  b.Ures();
  AdoszamAlairas(b, "     " + adoszam + "    " + Vonalak(13));
}

// NyomtKod6 from NyilatkozatCim is still in force when the last frame closes, so NyomtKod7 goes
// along with the page throw. On the next copy FejlecIras runs before NyilatkozatCim writes
// NyomtKod7 again.
void LapVege() { NyomtatFile.Lapdobas(NyomtKod7); }

void CsaladiPeldany(const BelepoKozos& k, const Szemely& sz) {
  FejlecIras();
  NyilatkozatCim(k, " Adóelőleg-nyilatkozat a " + AdatEv + ". évben a családi kedvezmény (és járulékkedvezmény)", false);
  {
    // Each frame lives in its own braces: its bottom rule is printed at the closing brace, before
    // the next frame's top rule. The last one must be closed before LapVege, or its bottom rule
    // would land on the next page.
    Blokk b(k, 97);
    b << Felkover("I.") + " A nyilatkozatot adó magánszemély";
    Nyilatkozo(b, sz);
    b << "   1. Az eltartottak száma (a magzatot is beleértve) ____  A kedvezményezett eltartottak száma";
    b << "      ____ , ebből a váltott gondozásban nevelt gyermekek száma ____ . Az eltartottak között a";
    b << "      várandósság időtartamának 91. napjától a születéséig tartó időszakra";
    b << "      ____ magzatot vettem figyelembe, tekintettel az erről szóló orvosi igazolásra.";
    b << "   2. Az eltartottak (kivéve a magzat) neve, adóazonosító jele (adóazonosító jel hiányában szü-";
    b << "      letési helye, ideje, anyja neve, lakcíme). Jelölje X-szel, ha az eltartott kedvezménye-";
    b << "      zett eltartott (akire tekintettel a családi pótlékra jogosult vagy azzal közös háztar-";
    b << "      tásban él):";
    // Four rows for dependants, each with an empty line above to leave room for handwriting. The
    // tick box takes 10 columns and the underscores 82, so 92 of the 97 are used.
    for (int i = 0; i < 4; ++i) b.Ures() << "      [ ] " + Vonalak(82);
    b.Ures() << "      [ ] Jelölje itt x-szel, ha az eltartottak felsorolását külön lapon folytatja!";
    b << "   3. Nyilatkozom, hogy jogosult vagyok a családi kedvezményt Magyarországon érvényesíteni,";
    b << "      tekintettel arra, hogy a családi kedvezménynek megfelelő kedvezményt más államban nem";
    b << "      veszek (vettem) igénybe. [ ]";
    b << "   4. Nyilatkozom,hogy nem kérem a családi járulékkedvezmény havi összegének érvényesítését [ ]";
    // Every line of the emphasised point is wrapped in Felkover separately; one pair of controls
    // around the whole point would also cover the side rules between its lines.
    b << Felkover("   5. A fentiek alapján nyilatkozom, hogy a ___ hónaptól kezdődően (e hónapra is) a családi");
    b << Felkover("      kedvezményt");
    b << Felkover("      a) ____________ forint összegben kívánom igénybe venni. ");
    b << Felkover("      b) ____ kedvezményezett eltartott után (a 2. pontban felsoroltak közül), ebből");
    b << Felkover("         ____ váltott gondozásban nevelt gyermek után kívánom igénybe venni.");
    b << Felkover("      Az a) és b) sorok egyikét töltse ki!");
    b.Ures() << "   6. A nyilatkozatot tevő magánszemély aláírása:   " + Vonalak(30);
  }
  {
    Blokk b(k, 97);
    b << Felkover("II.") + " A családi kedvezményt kérő magánszemély házastársa/közös gyermek(ek) esetén élettársa";
    b.Ures() << "       neve és adóazonosító jele  " + Vonalak(60);
    b.Ures() << "    Adóazonosító jel hiányában - szül. helye és ideje " + Vonalak(40);
    b.Ures() << "                               - anyja leánykori neve " + Vonalak(39);
    b.Ures() << "                               - lakóhelye " + Vonalak(50);
    b << Felkover("    7. Tudomásul veszem és elfogadom, hogy házastársam/élettársam (utóbbi a közös gyermekekre");
    b << "       tekintettel) az I. blokkban meghatározott összegben, illetve kedvezményezett eltartotti";
    b << "       létszám szerint veszi igénybe a családi kedvezményt.";
    b << "    8. Munkáltatóm, rendszeres bevételt juttató kifizetőm  VAN [ ]  NINCS [ ]";
    b.Ures() << "    9. A nyilatkozatot tevő magánszemély aláírása:   " + Vonalak(30);
  }
  {
    Blokk b(k, 97);
    b << Felkover("III.") +
             " Az I.blokkban szereplő magánszem. munkáltatójaként a nyilatkozat tartalmát tudomásul vettem.";
    b << "A magánszemély adóelőlegét az I. blokkban szereplő nyilatkozat figyelembevételével állapítom meg.";
    b.Ures();
    MunkaltatoBlokkIII(b, k);
  }
  {
    Blokk b(k, 97);
    b << Felkover("IV.") +
             " A II. blokkban szereplő magánszem. munkáltatójaként a nyilatk. tartalmát tudomásul vettem.";
    b << "Az I. blokkban meghatározott összegű családi kedvezmény összegét a II. blokkban szereplő";
    b << "magánszemély adóelőlegének megállapítása során nem veszem figyelembe.";
    b.Ures();
    // The labels are parameters because this page and the first-marriage page name the payer and
    // the employer in a different order. The two wordings are equally long, so the underscores
    // start at the same place.
    MasikMunkaltato(b, "A kifizető, munkáltató megnevezése:", "A kifizető, munkáltató adószáma:");
  }
  LapVege();
}

// Built like CsaladiPeldany, with the same four-frame order and the same need to close each frame
// before LapVege. Its title is short enough to be centred, and the point numbers run on from 5 in
// the first frame to 6 in the second.
void ElsoHazasPeldany(const BelepoKozos& k, const Szemely& sz) {
  FejlecIras();
  NyilatkozatCim(k, " Adóelőleg-nyilatkozat " + AdatEv + ". évben az első házasok kedvezményének", true);
  const auto kitoltendo = [](Blokk& b, const std::string& cimke) {
    b << "   " + BalraIgazit(cimke, 24) + Felkover("   " + BalraIgazit(Vonalak(50), 65));
  };
  {
    Blokk b(k, 97);
    b << Felkover("I.") + " A nyilatkozatot adó magánszemély";
    Nyilatkozo(b, sz);
    b.Ures() << " " + Felkover("1.") + " Nyilatkozom, hogy házastársam";
    kitoltendo(b, "neve:");
    b.Ures();
    kitoltendo(b, "adóazonosító jele:");
    b.Ures();
    kitoltendo(b, "Házasságkötésünk ideje:");
    b.Ures();
    b << " 2. Tudomásul veszem, hogy az első házasok kedvezménye címén igénybe vehető kedvezmény maximum a";
    b << "    házasságkötést követő hónaptól számított 24 hónapra érvényesíthető, és legfeljebb annak a";
    b << "    hónapnak az utolsó napjáig, amely hónapot követően a házaspár családi kedvezményre lesz";
    b << "    jogosult. [ ]";
    b.Ures() << Felkover(" 3. A fentiek alapján nyilatkozom, hogy a ___ hónaptól kezdődően (e hónapra is) az első házasok");
    b << Felkover("    kedvezményét");
    b << Felkover("    ____________ forint összegben kívánom igénybe venni. ");
    b.Ures() << " 4. Jelölje itt x-szel, ha a házasságkötéskor már jogosult volt családi kedvezményre [ ]";
    b.Ures() << " 5. A nyilatkozatot tevő magánszemély aláírása:   " + Vonalak(30);
  }
  {
    Blokk b(k, 97);
    b << Felkover("II.") + " Az első házasok kedvezményét kérő magánszemély házastársának";
    b.Ures();
    kitoltendo(b, "neve:");
    b.Ures();
    kitoltendo(b, "adóazonosító jele:");
    b.Ures();
    b << Felkover(" 6. Tudomásul veszem és elfogadom, hogy házastársam az I. blokkban meghatározott összegben kéri");
    b << "    az első házasok kedvezményének az adóelőeg alapjából történő levonását.";
    b.Ures() << " 7. Munkáltatóm  VAN [ ]  NINCS [ ]";
    b.Ures() << " 8. Összevont adóalapba tartozó rendszeres bevételt juttató kifizető felé tettem nyilatkozatot[ ]";
    // The same sentence with "nem" would run over the frame.
    b << "    Összevont adóalapba tartozó rendszeres bevételt juttató kifizetőnek nem nyilatkoztam[ ]";
    b.Ures() << " 9. A nyilatkozatot tevő magánszemély aláírása:   " + Vonalak(30);
  }
  {
    Blokk b(k, 97);
    b << Felkover("III.") +
             " Az I.blokkban szereplő magánszem. munkáltatójaként (kifizetőjeként) a nyilatkozat tartalmát";
    b << " tudomásul vettem. A magánszemély adóelőlegét az I. blokkban szereplő nyilatkozat figyelembevéte-";
    b << " lével állapítom meg.";
    b.Ures();
    MunkaltatoBlokkIII(b, k);
  }
  {
    Blokk b(k, 97);
    b << Felkover("IV.") +
             " A II. blokkban szereplő magánszem. munkáltatójaként (kifizetőjeként) a nyilatkozat tartalmát";
    b << "tudomásul vettem. Az I. blokkban meghatározott összegű első házasok kedvezményének összegét a II.";
    b << "blokkban szereplő magánszemély adóelőlegének megállapítása során nem veszem figyelembe.";
    b.Ures();
    MasikMunkaltato(b, "A munkáltató, kifizető megnevezése:", "A munkáltató, kifizető adószáma:");
  }
  LapVege();
}

// The employee's place, date and signature, printed outside a frame and therefore with the margin
// added by hand. The 23 underscores are as long as the caption under them, so both start after 52
// spaces.
void KeltAlairas(const BelepoKozos& k) {
  const std::string m = Margo(k);
  NyilatkozatSor(m + "  Kelt: " + HelyKelt(k));
  NyilatkozatSor(m + std::string(52, ' ') + Vonalak(23));
  NyilatkozatSor(m + std::string(52, ' ') + "A magánszemély aláírása");
}

// The employer's confirmation under both declarations; the personal-allowance one words four of
// its lines its own way.
void Igazolas(const BelepoKozos& k, const std::vector<std::string>& sajat) {
  // The 76-wide frame is printed under NyomtKod7. The cost page arrives here with NyomtKod6 in
  // force, so this line has to come before the frame's top rule. `sajat` must hold four entries,
  // read by index without a check: two lines of acknowledgement, the label above the employer's
  // name, and the label in front of the tax number.
  NyilatkozatSor(NyomtKod7);
  // The frame lasts until the function returns, so its bottom rule is already printed when the
  // caller throws the page.
  Blokk b(k, 76);
  // One space, 74 centred columns and one space give the full inner width of 76.
  b << " " + Felkover(Kozepre("Igazolás", 74)) + " ";
  b.Ures();
  b << sajat[0];
  b << sajat[1];
  b.Ures();
  b << sajat[2];
  b << " " + Vag(Cegnev(k), 60);
  // Label and tax number share one line here, so the cut is made on the joined text at the frame's
  // full width.
  b << Vag(sajat[3] + k.ceg.adosz, 76);
  b.Ures();
  // The 7 characters of the label and the 69 of HelyKelt come to exactly 76; a longer label would
  // no longer fit the frame.
  b << " Kelt: " + HelyKelt(k);
  b.Ures();
  // 44 spaces, 23 underscores and 9 spaces fill the 76 columns.
  b << std::string(44, ' ') + Vonalak(23) + std::string(9, ' ');
  b << "                                               Cégszerű aláírás    " + std::string(9, ' ');
}

void NyilatkozoSorok(const BelepoKozos& k, const Szemely& sz, bool adoszammal) {
  const std::string m = Margo(k);
  NyilatkozatSor(m + "  A nyilatkozatot adó magánszemély");
  NyilatkozatSor();
  // A long name goes on under itself rather than off the paper.
  std::string cimke = m + "  neve:               ";
  // The name gets what the margin and the 22-character label leave of 82 columns: a margin of 5
  // leaves 55. With a margin of 60 or more nothing would be left, and the unsigned subtraction
  // would give 0 or wrap round, so the width falls back to 1. The pieces are worked out once,
  // before the loop body changes `cimke`.
  for (const std::string& darab : Tordeles(sz.nev, cimke.size() < 82 ? 82 - cimke.size() : 1)) {
    NyilatkozatSor(cimke + Felkover(darab));
    // From the second piece on, the label is replaced by as many spaces, which keeps the name in
    // its column.
    cimke = std::string(cimke.size(), ' ');
  }
  NyilatkozatSor(m + "  adóazonosító jele:  " + Felkover(sz.dolgozo.adoazon));
  // Only the cost declaration asks for the tax number; the personal-allowance one passes false.
  if (adoszammal) NyilatkozatSor(m + "  adószáma:           " + Felkover(sz.dolgozo.adoszam));
}

void KoltsegPeldany(const BelepoKozos& k, const Szemely& sz) {
  const std::string m = Margo(k);
  FejlecIras();
  NyilatkozatSor();
  // NyomtKod1 and NyomtKod2 are sent on lines of their own and enclose the whole title, so each of
  // them also takes up a line of the page.
  NyilatkozatSor(NyomtKod1);
  NyilatkozatSor(Kozepre("Adóelőleg-nyilatkozat a " + AdatEv + ". évben", 88));
  NyilatkozatSor();
  NyilatkozatSor(Kozepre("az adóelőleg meghatározása során figyelembe vehető költségekről ", 88));
  NyilatkozatSor(NyomtKod2);
  NyilatkozoSorok(k, sz, true);
  // The long lines of the declaration follow under NyomtKod6, which stays in force until Igazolas
  // writes NyomtKod7.
  NyilatkozatSor(NyomtKod6);
  for (const char* s : {
           "  A számomra kifizetésre kerülő összegből az adóelőleg alapjának megállapításához a következő nyi-",
           "  latkozatot teszem:",
           "  1. Az önálló tevékenységből származó bevétel adóelőlegének megállapítása során",
           "     - a 10 százalékos költséghányad alkalmazását kérem.  [ ]",
           "     vagy",
           "     - a bevételből _______________ Ft felmerülő, elismert költség levonását kérem.",
           "  2. Az önálló tevékenységemre tekintettel kapott költségtérítés adóelőlegének megállapítása során",
           "     - a 10 százalékos költséghányad alkalmazását kérem.  [ ]",
           "     vagy",
           "     - a bevételből _______________ Ft felmerülő, elismert költség levonását kérem.",
           "  3. A nem önálló tevékenységemre tekintettel kapott költségtérítés adóelőlegének megállapítása",
           "     során a bevételből _________________ Ft felmerülő, elismert költség levonását kérem.  [ ]",
           "  4. Az adóelőleg megállapítása során az igazolás nélkül elszámolható költség levonását kérem",
           "     – az önálló tevékenységre tekintettel kapott költségtérítés összegéből  [ ]",
           "     – a nem önálló tevékenységre tekintettel kapott költségtérítés összegéből  [ ]",
           "  5. Nemzetközi közúti árufuvarozásban és személyszállításban gépkocsivezetőként vagy árukísérőként",
           "     foglalkoztatottként kérem a napidíjból a napi 40 eurónak megfelelő forintösszeg igazolás",
           "     nélkül elszámolható költségként történő (és ha a munkáltató a költségtérítést ennél magasabb",
           "     összegben fizeti, akkor feljebb a napidíj erejéig történő) levonását kérem.   [ ]",
           "  6. A fenti nyilatkozatomat annak visszavonásáig kérem figyelembe venni az adóévben. [ ]",
       })
    NyilatkozatSor(m + s);
  NyilatkozatSor();
  KeltAlairas(k);
  Igazolas(k, {" A magánszemély nyilatkozatának tartalmát tudomásul vettem. A magánszemély",
               " adóelőlegét a nyilatkozat figyelembevételével állapítom meg.", " A kifizető, munkáltató megnevezése:",
               " A kifizető, munkáltató adószáma: "});
  // No control is passed here, unlike in LapVege, because Igazolas has already written NyomtKod7.
  // The same holds for the personal-allowance page.
  NyomtatFile.Lapdobas();
}

void SzemelyiPeldany(const BelepoKozos& k, const Szemely& sz) {
  const std::string m = Margo(k);
  FejlecIras();
  NyilatkozatSor();
  NyilatkozatSor();
  // The title is centred in 44 columns between NyomtKod8 and NyomtKod9, half of the 88 used for
  // the title line below it.
  NyilatkozatSor(NyomtKod8 + Kozepre("Adóelőleg-nyilatkozat", 44) + NyomtKod9);
  NyilatkozatSor();
  NyilatkozatSor(Kozepre("a személyi kedvezmény érvényesítéséről a " + AdatEv + ". évben", 88));
  NyilatkozatSor();
  NyilatkozoSorok(k, sz, false);
  NyilatkozatSor();
  NyilatkozatSor(m + "  A bevétel adóelőlegének megállapításához kérem a súlyos fogyatékos");
  NyilatkozatSor(m + "  magánszemélyek személyi kedvezményének figyelembevételét.");
  NyilatkozatSor();
  // A section is an emphasised heading with its own number of lines: three for the first, one for
  // each of the other two.
  struct Resz {
    const char* cim;
    std::vector<const char*> sorok;
  };
  for (const Resz& r : {Resz{"  I. Orvosi igazolás alapján nyilatkozom:",
                             {"  1. A fogyatékos állapot kezdő napja: ______ év ____________ hónap __ napja",
                              "  2. A fogyatékos állapot végső napja: ______ év ____________ hónap __ napja",
                              "  3. A fogyatékos állapot végleges.   [ ]"}},
                        Resz{"  II. Rokkantsági járadékban részesülőként teszek nyilatkozatot:  [ ]",
                             {"  4. A rokkantsági járadékot megállapító határozat száma: ___________________"}},
                        Resz{"  III. Fogyatékossági támogatásban részesülőként teszek nyilatkozatot:  [ ]",
                             {"  5. A fogyatékossági támogatást megállapító határozat száma: _______________"}}}) {
    NyilatkozatSor(m + Felkover(r.cim));
    NyilatkozatSor();
    for (const char* s : r.sorok) {
      NyilatkozatSor(m + s);
      NyilatkozatSor();
    }
  }
  NyilatkozatSor(m + Felkover("  Nyilatkozat a külföldön érvényesíthető kedvezményről"));
  NyilatkozatSor();
  NyilatkozatSor(m + "  6.  Nyilatkozom, hogy jogosult vagyok a személyi kedvezményt Magyarországon");
  NyilatkozatSor(m + "      érvényesíteni, más államban a személyi kedvezménynek megfelelő");
  NyilatkozatSor(m + "      kedvezményt nem veszek (vettem) igénybe.");
  NyilatkozatSor();
  KeltAlairas(k);
  NyilatkozatSor();
  // The first line carries number 7 because the confirmation continues the points above, which end
  // at 6. A point added to this page changes this text too.
  Igazolas(k, {"7. A magánszemély nyilatkozatának tartalmát tudomásul vettem. A magánszemély",
               "   adóelőlegét a nyilatkozat figyelembevételével állapítom meg.",
               " Az adóelőleget megállapító munkáltató megnevezése:", " Az adóelőleget megállapító munkáltató adószáma: "});
  NyomtatFile.Lapdobas();
}

}  // namespace

// Copies are full pages printed one after the other. A count of 0 prints nothing, which lets
// BelepoNyomtatas call all the papers for each person without asking which were chosen; the three
// functions below work the same way.
void CsalKedvNyil(const BelepoKozos& k, const Szemely& sz, int peldany) {
  for (int p = 0; p < peldany; ++p) CsaladiPeldany(k, sz);
}
void ElsoHazas(const BelepoKozos& k, const Szemely& sz, int peldany) {
  for (int p = 0; p < peldany; ++p) ElsoHazasPeldany(k, sz);
}
void KoltsegNyil(const BelepoKozos& k, const Szemely& sz, int peldany) {
  for (int p = 0; p < peldany; ++p) KoltsegPeldany(k, sz);
}
void SzemelyiKedvNyil(const BelepoKozos& k, const Szemely& sz, int peldany) {
  for (int p = 0; p < peldany; ++p) SzemelyiPeldany(k, sz);
}
