#pragma once
// Blank monthly attendance sheets ("Jelenléti ív"), to be filled in by hand: one page per
// relationship with the employer, the employee, the job and the workplace at the top and a ruled
// grid of the month's days. Nothing recorded is printed on them, only the month and the master
// data.
//
//   NyomtatasKezdes();
//   JelenletiIvNyomt(JelenletiIvAdatok{SzemelyErtek(d, jv, munka), 2, beallitas});
//   NyomtatasVege();
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "certificates/common/KijeloltJogviszony.h"
#include "masterdata/domain/Szemely.h"

// What the sheet prints besides the grid; kept for the company in "jeliv_alair.dta".
struct JelenletiBeallitas {
  bool alairas = false;   // the manager's signature line
  bool napOssz = false;   // the blank summary lines
  bool napNev = false;    // the weekday under each day number
};
// The company's stored options; all off when the file is missing.
JelenletiBeallitas AlairasNyomtBetoltes();
void AlairasNyomtMentes(const JelenletiBeallitas& b);

struct JelenletiIvAdatok {
  Szemely szemely;        // the employee, the relationship and its job entry of the month
  int honap = 0;          // 1..12; 0 prints the year without a month and days 1-16 only
  JelenletiBeallitas beallitas;
};
// One sheet into the open print job, ending with a page break.
void JelenletiIvNyomt(const JelenletiIvAdatok& a);

// "2015.03": the data year and the month as the list compares dates with it.
std::string JelenletiHonap(int honap);

// One line of the window's list: the text shown and the relationship it stands for, by its
// record number in JOGVISZ.DTA and its key.
struct JelenletiSor {
  std::string szoveg;
  KijeloltJogviszony sor;
};
// The relationships in force in the month whose workplace postcode begins with `irszEleje`,
// from the refreshed local copies. `hiba` hears of a relationship whose employee is missing
// (the line is listed all the same).
std::vector<JelenletiSor> JelenletiLista(int honap, const std::string& irszEleje,
                                         const std::function<void(const std::string&)>& hiba);

// The sheets of the ticked lines' relationships (in that order) into the open print job. `lepes`
// hears before each which of them is being printed and how far into JOGVISZ.DTA that is, in
// percent; `hiba` of a line whose place no longer holds its relationship
// (kKijeloltJogviszonyValtozott) and of a relationship whose employee is missing: no sheet for
// either.
void JelenletiIvekIrasa(const std::vector<KijeloltJogviszony>& sorok, int honap, const JelenletiBeallitas& b,
                        const std::function<void(size_t, int)>& lepes,
                        const std::function<void(const std::string&)>& hiba);
