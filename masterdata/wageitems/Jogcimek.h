#pragma once
// The wage-item files without their windows: which file a list mode shows, the list lines, the
// wage table a relationship draws its items from, storing, deleting, blocking and unblocking an
// item, the reset of the company catalogue and the printed list. Every routine names the file it
// works on, so a write never lands in the file another window pointed `JOGCfile` at.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// The owner of standing and blocked items: employee, relationship, job entry.
struct JogcimTulajdonos {
  int32_t ssz = 0;
  int32_t jvssz = 0;
  int32_t JVMssz = 0;
  bool operator==(const JogcimTulajdonos&) const = default;
};
JogcimTulajdonos Tulajdonosa(const JRtype& r);
// The current relationship's and job entry's keys (`JOGVISZrek`, `JOGVMUNKrek`).
JogcimTulajdonos AktualisTulajdonos();

// The file of list mode `melyiket`: 0 the central catalogue, 1 the company's, 2 the standing
// items, 3..36 the wage tables BT01..BT34, anything else BT00.
std::string JogcimFajl(int melyiket);
// The title of wage table mode 3..36 ("Munkaviszony alapbeállítások BT"); empty otherwise.
std::string BertablaCim(int melyiket);
// The window caption of a mode; mode 2 names the current employee, relationship and job entry.
std::string JogcimAblakCim(int melyiket);

// A name beginning with "\" makes the record a heading.
bool JogcimFejlec(const JRtype& r);
// "Növeli", "Szocho kedvezmény   ", "Foglalkoztató fizeti" or "Dolgozótól vonom".
std::string JogcimHatas(const JRtype& r);
// The unit of the value: "Ft" or "%".
std::string JogcimEgyseg(const JRtype& r);
// The list line of record `n`.
std::string JogcimListaSor(const JRtype& r, int64_t n);

struct JogcimSor {
  std::string szoveg;
  bool jelolt = false;  // a heading
};
// The lines of the file's records, with `tulajdonos` only those of that owner. A damaged shipped
// catalogue or wage table is named in a message and lists nothing.
std::vector<JogcimSor> JogcimSorok(const std::string& utvonal, const std::optional<JogcimTulajdonos>& tulajdonos = {});
// Every record of the file (created empty when missing).
std::vector<JRtype> JogcimRekordok(const std::string& utvonal);
// Record `n` of the file; false when there is none.
bool JogcimOlvasas(const std::string& utvonal, int64_t n, JRtype& r);
// The item whose list line shows what `sor` (a line of JogcimListaSor) shows, looked for at record
// `n` first, then from the start of the file: a colleague's sort or deletion moves an item, never
// changes it. Read into `r`; its number, -1 when no such item is left.
int64_t JogcimUjrakeres(const std::string& utvonal, int64_t n, const std::string& sor, JRtype& r);

// The wage table the relationship `jv` receives items from; the empty text, after the message,
// when its kind has none.
std::string ReferenciaBertabla(const JVtype& jv);
// The reference lines left once the codes of the standing and the blocked items are taken out.
std::vector<JogcimSor> ReferenciaSzures(const std::vector<JogcimSor>& referencia, const std::vector<JogcimSor>& fo,
                                        const std::vector<JogcimSor>& tiltott);

// Whether the file holds `kod` (padded to 8); with `tulajdonos` only among that owner's records.
bool JogcimLetezik(const std::string& utvonal, const std::string& kod,
                   const std::optional<JogcimTulajdonos>& tulajdonos = {});
// The template of a new item of mode `melyiket`: the parent catalogue's first record of `kod`
// (mode 1: the central catalogue, modes 2 and above: the company's); false when it has none.
bool JogcimMinta(int melyiket, const std::string& kod, JRtype& r);

enum class JogcimRogzitesEredmeny { Felveve, Letezik };
// Appends the new item `r` to the file unless it already holds its code for its owner; `pozicio`
// receives its record number. The usage log names the code.
JogcimRogzitesEredmeny JogcimRogzites(const std::string& utvonal, JRtype& r, int64_t& pozicio);
// Writes the edited item back over the one read as `olvasott`, found from `pozicio` by its code
// and owner, while it is unchanged (`RekordVisszairas`). The usage log names the code.
VisszairasEredmeny JogcimVisszairas(const std::string& utvonal, JRtype& r, int64_t& pozicio, OlvasottRekord<JRtype>& olvasott);

// Removes record `n` of the file when it still is `r` (found again when the file has moved);
// false when it is gone.
bool JogcimTorles(const std::string& utvonal, int64_t n, const JRtype& r);

// Blocks `kod` for the owner: the company catalogue's record of the code, carrying the owner's
// keys, is appended to "BERTILTO.DTA". False when the catalogue lacks the code.
bool JogcimTiltas(const std::string& kod, const JogcimTulajdonos& t);
// Removes the owner's first blocked record of `kod`; false when there is none.
bool JogcimTiltasFeloldas(const std::string& kod, const JogcimTulajdonos& t);

// The company catalogue for picking an item; an empty one is first filled with the central
// catalogue.
std::vector<JRtype> CegesKatalogusValasztashoz();

// The lines of the F1 pick list of wage items: code, text and value with its unit; a heading
// line shows its text without the backslash and is marked.
std::vector<JogcimSor> JogcimValasztoSorok(const std::vector<JRtype>& tetelek);

// The four-digit codes of the social contribution tax allowances the monthly return has a row
// for. The table is the payroll's; the program connects it here at start.
extern std::function<std::vector<int>()> SzochoKedvezmenyKodjai;
// The refusal of an allowance code ("44...") whose first four digits are no row of that table,
// naming the code and the valid ones: the payroll would grant nothing on it, and a return could
// carry nothing. Empty for any other code, and for a heading.
std::string SzochoKedvezmenyKodHibaja(const std::string& kod, const std::string& nev);

// Overwrites the company catalogue with the central one and reports it.
void CegesNyitas();

// Prints the records the list shows (the owner's only, with `tulajdonos`) under the caption.
void JogcimListaNyomtatas(const std::string& cim, const std::string& utvonal,
                          const std::optional<JogcimTulajdonos>& tulajdonos);
