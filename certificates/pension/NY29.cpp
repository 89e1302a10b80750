/*
 * Prints the personal income tax declaration for one employee or for a list of relationships, as
 * fixed lines of text in the current print file. The page holds identification, warning, request,
 * refusal and the employer's receipt, with its years worked out from AdatEv. Employer data comes
 * from the global PELTArek, employee data from the Szemely value. For a list, the employees are
 * read once, looked up by code and printed into one job that is opened, closed and previewed here;
 * NY29 alone needs that job to be open already.
 */
#include "certificates/pension/NY29.h"

#include <algorithm>

#include "core/files/AdatFajlok.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/print/NyomtUnit.h"
#include "core/print/Urlap.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/print/NyomtathatoSzoveg.h"
#include "masterdata/domain/JogviszonyMunka.h"

namespace {

const std::string kNy29Margo = "  ";

void Ir(const std::string& s) { NyomtatFile.WriteLn(kNy29Margo + s); }
void Ures() { NyomtatFile.WriteLn(""); }

// Years are counted from the data year: with AdatEv "2015", Ev(1) gives "2016" for the signing
// date and Ev(6) gives "2021" for the end of the retention period.
std::string Ev(int eltolas) { return std::to_string(WholeNumber(AdatEv, 0, 9999) + eltolas); }

void DatumSor() {
  // The left part is padded to 47 and followed by 21 spaces, so the 20 dots start after 68
  // characters. The captions below start after 70 or 69 spaces to sit under them, so a width
  // changed here has to be changed there too.
  Ir(BalraIgazit("______________, " + Ev(1) + ". __________ hó ____ nap", 47) + std::string(21, ' ') +
     std::string(20, '.'));
}

// Postcode, town and address, each part cut where the form's field ends.
std::string MunkaltatoCime() {
  // The limits are cumulative and nothing is padded: "1051 Budapest " takes 14 characters and
  // leaves 76 of the 90 for the address. However long the town is, the first 50 characters end
  // there, so the address keeps at least 40.
  std::string s = (PELTArek.irsz + " ").substr(0, 9);
  s = (s + PELTArek.varos).substr(0, 49);
  s = (s + " ").substr(0, 50);
  return NyomtathatoSzoveg((s + PELTArek.cim).substr(0, 90));
}

void Nyilatkozat(const Szemely& sz) {
  const DOLGOZOKtype& d = sz.dolgozo;
  // AdatEv must hold the four-digit year: substr throws on a text shorter than two characters.
  // "2015" gives "15", which makes the form codes "1553", "15NY29" and "15NY30".
  const std::string y = AdatEv, yy = AdatEv.substr(2, 2);
  Ures();
  Ures();
  NyomtatFile.WriteLn(kNy29Margo + NyomtKod1 + "                                   Nyilatkozat" + NyomtKod2);
  // The codes opened here stay on over the next two lines; NyomtKod2 comes only at the end of the
  // third.
  NyomtatFile.WriteLn(kNy29Margo + NyomtKod1 + NyomtKod6 + "                 a " + y +
                      ". évi személyi jövedelemadó munkáltató (társas vállalkozás)");
  Ir("                által történő megállapítás kérésére, vagy arról, hogy a magánszemély");
  Ir("                                        nem kér megállapítást" + NyomtKod2);
  Ir("");
  Ir("A magánszemély neve :  " + sz.nev);
  Ir("  adóazonosító jele :  " + d.adoazon);
  Ir("     születési neve :  " + Levag(d.vez_nev3) + " " + Levag(d.ker_nev3));
  Ir("            lakcíme :  " + sz.allandoLakcim);
  Ir("    születési ideje :  " + d.szulido);
  Ir("    születési helye :  " + d.szulhely);
  Ir("anyja születési neve:  " + Levag(d.avez_nev) + " " + Levag(d.aker_nev));
  Ures();
  Ir("A munkáltató   neve :  " + NyomtathatoSzoveg(PELTArek.nev));
  Ir("               címe :  " + MunkaltatoCime());
  Ir(" adóazonosító száma :  " + PELTArek.adosz);
  Ures();
  Ir(NyomtKod1 + "FIGYELEM!" + NyomtKod2);
  Ir("Ha a " + y + ". év végén  a  magánszemélynek  felróható  okból  10000  forintot  meghaladó  befizetendő");
  Ir("adókülönbözete keletkezik (pl. az adóévben a munkáltatónak a fennálló körülmények ellenére családi");
  Ir("kedvezmény, adókedvezmmény érvényesítését jogalap nélkül kérte), akkor nem kérheti  a  munkáltatói");
  Ir("adómegállapítást,mert a fizetendő emelt összegű adó miatt a " + yy + "53-as  bevallást  kell  benyújtania.");
  Ir(yy + "53-as bevallást kell benyújtania továbbá az egyéni vállalkozónak is, kivéve  a  tevékenységét az");
  Ir("adóév egészében szüneteltető egyéni vállalkozót!");
  Ir("Nem kérheti a munkáltatói adómegállapítást továbbá az a magánszemély sem, aki a családi járulékked-");
  Ir("vezmény havi vagy negyedéves összegét úgy érvényesítette, hogy arra nem volt jogosult és így  befi-");
  Ir("zetési kötelezettsége keletkezett.");
  Ures();

  NyomtatFile.WriteLn(NyomtKod7 + NyomtKod1 + std::string(40, ' ') + yy + "NY29*");
  NyomtatFile.WriteLn(NyomtKod6 + kNy29Margo +
                      "           Nyilatkozat a személyi jövedelemadó munkáltató által történő megállapításához" +
                      NyomtKod2);
  Ures();
  Ir("Kijelentem, hogy " + y + ". évben csak  olyan  jövedelmem  volt, amelyre nézve kérhetem a munkáltatómat");
  Ir("(társaságomat) a személyi jövedelemadóm megállapítására és ezzel összefüggő elszámolásra.");
  Ir("Kijelentem továbbá,hogy a mukáltatói adómegállapításhoz és az azzal összefüggő elszámoláshoz szük-");
  Ir("séges igazolásokat, nyilatkozatokat - amennyiben munkáltatóm (társaságom) vállalja az  adómegálla-");
  Ir("pítást - " + Ev(1) + ". március 20-áig részére átadom.  Tudomásul  veszem,  hogy  a  " + y +
     ".  évre  vonatkozó");
  Ir("adóbevallási kötelezettségemet más módon nem teljesítem.");
  Ures();
  Ir(NyomtKod1 + "                              A nyilatkozat a bevallással egyenértékű." + NyomtKod2);
  Ures();
  Ures();
  DatumSor();
  Ir(std::string(70, ' ') + "dolgozó aláírása");
  Ures();
  Ures();

  NyomtatFile.WriteLn(NyomtKod7 + NyomtKod1 + std::string(40, ' ') + yy + "NY30*" + NyomtKod2);
  NyomtatFile.WriteLn(NyomtKod6);
  Ir("Kijelentem,hogy nem kérem a " + y + ".évi jövedelmeim utáni munkáltatói(az adóbevallással egyenértékű)");
  Ir("adómegállapítást.");
  Ures();
  DatumSor();
  Ir(std::string(70, ' ') + "dolgozó aláírása");
  Ures();
  Ures();

  Ir(NyomtKod1 + "* A nyilatkozatok közül csak az egyik írható alá!" + NyomtKod2);
  Ures();
  Ir("A nyilatkozatot átvettem");
  Ures();
  DatumSor();
  Ir(std::string(69, ' ') + "munkáltató aláírása");
  Ures();
  Ures();
  Ir(NyomtKod6 + "A mukáltató által aláírt, az átvételt igazoló másolati példányt a magánszemélynek " + Ev(6) +
     ".XII.31-éig");
  Ir("kell megőriznie.");
}

}  // namespace

void NY29(const Szemely& sz) { Urlap<Szemely>({Nyilatkozat}).Peldany(sz); }

void TobbNY29Nyomtatas(const std::vector<JVtype>& jogviszonyok) {
  FileHelyire(EvFajl("JOGVISZ.DTA"));
  std::vector<DOLGOZOKtype> dolgozok;
  // Without the employee file the list stays empty, no relationship finds its employee, and the
  // job closes without a declaration.
  if (const std::string ut = FrissHelyiMasolat(EvFajl("DOLGOZOK.DTA")); FajlLetezik(ut))
    dolgozok = ReadAllRecords<DOLGOZOKtype>(ut);
  const auto dolgozoja = DolgozokKodSzerint(dolgozok);
  // The flag is global and the contribution table leaves it true, so it is set before each job
  // starts.
  elforgatas = false;
  NyomtatasKezdes();
  for (const JVtype& jv : jogviszonyok) {
    const auto d = dolgozoja.find(jv.ssz);
    // The declaration prints no job data, so the person is built without a job entry.
    if (d != dolgozoja.end()) NY29(SzemelyErtek(*d->second, jv));
  }
  NyomtatasVege();
  NyomtatasMutatas();
}
