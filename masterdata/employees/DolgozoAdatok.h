#pragma once
// The routines of the employee data sheet without its window: the next employee code, the
// identifier checks run while typing, recording the sheet into "DOLGOZOK.DTA" and the printed
// master sheet.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// --- Employee code ---

// `c` raised above every code of `kodok` that reaches it: the largest of c and each code + 1.
int32_t KodFelett(int32_t c, const std::vector<int32_t>& kodok);
// The codes of an employee file in file order; a file that does not exist has none.
std::vector<int32_t> DolgozoKodok(const std::string& utvonal);
// The code a new employee gets now: above the counter of "SSZCONF.DTA", last year's and this
// year's employee files (W/C/(Y-1) and W/C/Y).
int32_t DolgozoKodJavaslat();

// --- Checks while typing (each returns the messages to show, in order) ---

std::vector<std::string> AdoazonEllenorzes(const std::string& adoazon, const std::string& szulido);
std::vector<std::string> TAJszamEllenorzes(const std::string& taj);
// A date a person typed into a masked date field: blank, or a real calendar day.
bool DatumHelyes(const std::string& d);
// What the sheet only warns about, asked once more before storing: a blank family name, a tax
// identification or TAJ number that fails its check, a postcode that is not four digits.
std::vector<std::string> RogzitesElottiFigyelmeztetesek(const DOLGOZOKtype& r);
// The message for the first date field of `r` that holds an impossible date; empty when none.
std::string DatumHiba(const DOLGOZOKtype& r);

// --- Recording ---

enum class DolgozoRogzitesEredmeny {
  Felveve,      // a new employee was appended with the next code
  MarLetezik,   // a new employee whose tax identification number is already in the file
};

// Appends the new employee `r` to W/C/Y/DOLGOZOK.DTA: it gets its code by the numbering rule, the
// counter is moved past it, and `pozicio` receives its record number. The usage log gets its entry
// only for what was stored.
DolgozoRogzitesEredmeny DolgozoRogzites(DOLGOZOKtype& r, int64_t& pozicio);
// Writes the edited employee `r` back over its record, found by its code from `pozicio`, while the
// record still is the one `olvasott` expects (`RekordVisszairas`); logged when written.
VisszairasEredmeny DolgozoVisszairas(DOLGOZOKtype& r, int64_t& pozicio, OlvasottRekord<DOLGOZOKtype>& olvasott);

// --- Master sheet ---

// The texts the sheet takes from the window's boxes rather than from the record.
struct TorzslapSzovegek {
  std::string nyugdijas;    // the pension status shown
  std::string okmany;       // the identity document kind shown
  std::string allampolgar;  // the citizenship shown
};
// Writes the master sheet of `r` into the print file (the preview is the caller's).
void TorzslapIras(const DOLGOZOKtype& r, const TorzslapSzovegek& szovegek);

// --- Texts of before the rule ---

// The employees' texts that came in before the rule of stored texts (a line break, a TAB, a page
// break in a name carried from an earlier year or brought back by a restore). They are taken as
// they are: refusing them would make the year opening and the restore impossible, and changing
// them would store what nobody typed. Each is named, person and field, once the act is done, so
// that the clerk mends it on the employee's sheet, where the rule then holds as for any typing.
struct JavitandoSzoveg {
  int32_t ssz = 0;
  std::string dolgozo;  // the employee's name as stored
  std::string mezo;     // the field as the employee's sheet names it
  std::string szoveg;   // the text as stored
  std::string hiba;     // what the rule says of it
};

// The field of an employee record as the employee's sheet names it ("Dolgozó neve
// (vezetéknév)"); the record's own name of the field where the sheet shows none.
std::string DolgozoMezoFelirata(const std::string& mezo);

// Every text field of every record of the employee file at `ut` that the rule of stored texts
// (`ui::SzovegHiba`, the rule of typing) refuses, in the file's order; none when the file is
// missing. A file that cannot be read throws IoError.
std::vector<JavitandoSzoveg> JavitandoDolgozoSzovegek(const std::string& ut);

// The message naming them, each with the employee's code, name and field; empty when there are
// none. A long list names its first ones and their number.
std::string JavitandoSzovegekUzenete(const std::vector<JavitandoSzoveg>& v);
// The same message for the employee file at `ut`, as the year opening and the restore give it
// once the file is in; a file that cannot be read is told as not looked at, never as none: `mi`
// (the act, "A visszatöltés") is done, but its texts were not looked at.
std::string JavitandoSzovegekUzenete(const std::string& ut, const std::string& mi);
