#pragma once
// What the yearly return and the certificate exports share: what the export window hands them,
// the check of the cost-allowance lines with the refresh of the year's files, the employees with
// their ticked relationships, and the texts of names and addresses on the forms.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "taxexport/importfiles/ExportKornyezet.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/yearly/EvesOsszesites.h"

class KezeloKerdes;

// One line of the export window's relationship list: the employee code in characters 1-4, the
// relationship number (0: every relationship of the employee) in characters 6-9. A code wider than
// its four characters runs on and shifts what follows it right.
struct JVlistaTetel {
  std::string szoveg;
  bool jelolt = false;
  // The employee and relationship the line was made from: what the export acts on, whatever the
  // line shows (-1: not given, read from the text).
  int32_t ssz = -1;
  int32_t jvssz = -1;
};

// What the export window hands to a yearly export besides its context. The export takes the
// tick off every line it has done; the window shows the list back from here.
struct EvesExportBemenet {
  std::vector<JVlistaTetel> JVlista;
  EvesBeallitasok opciok;              // `kifizetohely` is taken from the company settings
  std::function<void(int)> csik;       // progress bar, 0..100
};

// The employee code and the relationship number of a list line; -1 when the part is no number.
int32_t JVlistaSsz(const std::string& sor);
int32_t JVlistaJvssz(const std::string& sor);
// The same of a list entry: its key when it has one, else read from its text.
int32_t JVlistaSsz(const JVlistaTetel& t);
int32_t JVlistaJvssz(const JVlistaTetel& t);

// The check of the cost-allowance lines before a yearly export: the twelve month files are
// created in the year folder when missing and their local copies refreshed; every "1254" line
// with a cost-allowance kind but no cost goes to "hiba.dta" of the program folder, and when
// there is one, `uzenet` is shown. The leave and family file and the data sheet are refreshed
// too. Returns the files the yearly totals read.
EvesFajlok EvesFajlokElokeszitese(const std::string& uzenet, KezeloKerdes& kerdes,
                                  const std::function<void(int)>& csik);

// The per-employee files of a yearly export, for the employees in the order of their file: the
// sheet-line file is started, `sorok` writes the lines of the employee's ticked relationships
// (their numbers in list order), the ticks come off, and a file that got lines is numbered
// (`k.szamlalo`), entered in "IMPLIST.TXT" and "hozzaadas_lista.txt" and copied into the export
// folder. `DOLGOZOKrek` holds the employee meanwhile. An employee whose file could not be copied
// keeps his ticks and gets no "done" line; returns false when that happened to anyone.
struct SzemelyiFajl {
  std::string eNev;                                                            // work copy in P
  std::function<std::string(int)> celNev;                                      // by file number
  std::function<ImportFejlec(const std::string&, const std::string&)> fejlec;  // by name and period
  std::string kesz;                                                            // status line before the name
};
bool SzemelyiFajlok(ExportKornyezet& k, EvesExportBemenet& be, const SzemelyiFajl& f,
                    const std::function<void(const DOLGOZOKtype&, const std::vector<int32_t>&)>& sorok);

// The name of a public-space kind of the street-kind list; empty for "Válasszon!" (none chosen).
std::string KozteruletNev(int32_t jell);
// The trimmed parts that are not empty, one blank between them.
std::string Osszefuz(std::initializer_list<std::string> reszek);
// The address after the postcode: town, street, public-space kind, house number, building,
// staircase, floor and door.
std::string CimSor(const std::string& varos, const std::string& utca, int32_t jell, const std::string& hazsz,
                   const std::string& epul, const std::string& lh, const std::string& em, const std::string& ajto);
