#pragma once
// The company register: the list of companies whose payroll this installation keeps, shared by
// every workstation in W. These are the register's operations without any window; the register
// window calls them and shows their messages. `PELTArek` is the working record of every
// operation, as the rest of the program expects.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "core/files/RecordIndex.h"
#include "core/files/RekordMuveletek.h"
#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"

// The register's file variable ("SVX5_CEGEK.DTA" in W once `CEGEKnyitas` has run).
extern RecordFile CEGEKfile;

// List heading of the register window.
extern const char* const kCegListaFejlec;
// Message of a refused company folder name (see KonyvtarNevRendben).
extern const char* const kKonyvtarNevHiba;
// ... and of one holding a control character, which is no path.
extern const char* const kKonyvtarNevVezerlo;

// The blank company: everything zero or empty except `orszag` "HU", `irsz` "0000", `status` 1.
PELTAtype UresCegRekord();

// Opens the register (creating it empty); when it is empty and the previous version's register
// "SVX4_CEGEK.DTA" exists, takes that over first. Leaves the register open at record 0.
void CEGEKnyitas();
// Every company of the register in file order (the register is closed afterwards).
std::vector<PELTAtype> MindenCeg();
// The companies of the register the logged-in operator may enter, in file order: what a window
// offers to copy into or take from.
std::vector<PELTAtype> HozzaferhetoCegek();
// Whether the logged-in operator may enter the company of folder `konyvt` now (the rights file
// as it is at this moment): asked again right before a write into another company.
bool CegbeBelephet(const std::string& konyvt);
// Copies every record of "SVX4_CEGEK.DTA" in order into the empty register and reopens it.
void CEGEKatvetel();
// Appends `PELTArek` as a new company with the next company code from "CSSZ.DTA", or with
// `visszakapottKod` when that is given and no listed company holds it. `pozicio` must be negative:
// a listed company is changed by `CegModositas` only, which finds it by its folder name under the
// lock (a place read earlier may hold another company by then). False, and nothing written, when a
// listed company has the folder name already: that is decided in the same locked step as the write.
bool CEGiras(int pozicio, int32_t visszakapottKod = 0);
// Position of the first company whose folder name equals `konyvt` (blanks at both ends ignored,
// letter case ignored); -1 when none.
int KonyvtarKereses(const std::string& konyvt);
// The register read once and indexed by folder name, for a pass that looks up many folders.
class KonyvtarIndex {
 public:
  explicit KonyvtarIndex(const std::vector<PELTAtype>& cegek);
  int Kereses(const std::string& konyvt) const;  // as KonyvtarKereses

 private:
  RecordIndex<std::string> index_;
};
// Reads record `sorszam` of the register into `rek` when the register has it; otherwise leaves
// `rek` as it was and returns false.
bool PELTAinput(int sorszam, PELTAtype& rek);

// KonyvtarNevRendben, the one folder-name rule, is in core/runtime/RunState.h.

// The message that refuses a company whose register record names no single folder: the
// company's name and the folder name as stored.
std::string SerultCegUzenet(const PELTAtype& ceg, const std::string& konyvt);

// One list line: serial right-aligned in three places, the name cut or padded to 36, the tax
// number; a company whose folder name is no single folder is marked as damaged after it.
std::string CegListaSor(const PELTAtype& ceg, int sorszam);
// Every company of the register as list lines, in file order.
std::vector<std::string> CegListaBeolvasas();

// The folder name proposed from the typed tax number (12345678-9-10 form) and the status.
std::string KonyvtarJavaslat(const std::string& adosz, int status);
// A tax number is accepted on adding when it has 11 characters besides blanks and hyphens.
bool AdoszamHosszRendben(const std::string& adosz);

// The editors of the register window.
struct CegAdatok {
  std::string nev, irsz, varos, cim, adosz, konyvt;
  int32_t status = 1;
};

// Adds a company from the editors; returns the message to show, empty when it was added. A folder
// that a company deleted from the register had ("SVX5_TOROLT_CEGEK.DTA") gives the new company
// that company's code back, so the operators' rights that named it hold again.
std::string CegHozzaadas(const CegAdatok& be);
// The question to ask before adding a company with folder `konyvt`: the folder was a deleted
// company's (its code comes back), or it already holds data. Empty when there is nothing to ask.
std::string MeglevoCegAdatok(const std::string& konyvt);
// Why the logged-in operator may not delete the company at `pozicio` (he has no access to it);
// empty when he may.
std::string CegTorlesTiltva(int pozicio);
// Why the logged-in operator may not change the register line of the company with folder name
// `konyvt` (he has no access to it); empty when he may, or when no company has that folder.
std::string CegModositasTiltva(const std::string& konyvt);
// Writes the edited fields over the company with that folder name, keeping its code, serial,
// country and reserved bytes. The company is found by its folder name, its rights checked and its
// record compared with `olvasott` (the window's read of it) in one step under the working
// folder's lock: a company changed meanwhile is Valtozott (its bytes in `olvasott.friss`, nothing
// written); once that version is accepted (`olvasott.varhato`) the typed fields go onto it and
// the rest stays. A refusal (empty fields, a damaged register, no such folder, a company the
// operator may not enter: the attempt is logged) is Elutasitva with the message in `uzenet`.
// When `olvasott` holds another company than the folder name names, the window never showed
// this one and there is nothing to compare with.
VisszairasEredmeny CegModositas(const CegAdatok& be, OlvasottRekord<PELTAtype>& olvasott, std::string& uzenet);
// Removes the company of folder `konyvt` (the one the list line showed, looked for from
// `pozicio`) from the register, keeping the removed record in "SVX5_TOROLT_CEGEK.DTA". The
// company's folder is not touched. A company no longer listed is told and nothing is removed;
// an operator without access to the company is refused (told, and noted in the usage log).
// Returns the number of companies left.
int CegTorles(int pozicio, const std::string& konyvt);
// Swaps the company of folder `konyvt` (looked for from `pozicio`) with its neighbour above
// (irany -1) or below (+1); returns the company's new position (unchanged at the ends of the
// list, -1 when it is no longer listed).
int CegMozgatas(int pozicio, int irany, const std::string& konyvt);
// The message telling that the company of the list line is no longer in the register.
std::string NincsMarCegUzenet(const std::string& konyvt);
// Sorts the register by name and tax number.
void CegRendezes();

// The list position of the company last entered on this workstation ("PELTAPOZ<year>.DTA");
// -1 when it cannot be read.
int MentettCegPozicio();
// Enters the company at `pozicio`: remembers the position, makes it `PELTArek` and its folder
// `CegKonyvtar`. Returns the message to show when it cannot be entered, empty otherwise.
std::string CegBelepes(int pozicio);
// The same for the company of folder `konyvt` (the one the list line showed, looked for from
// `pozicio`): a company no longer listed is told (NincsMarCegUzenet) and nothing is entered.
std::string CegBelepes(int pozicio, const std::string& konyvt);

// Incremental search of the list: the first line from `tol` on that contains `szoveg`, compared
// in upper case; -1 when none.
int CegKereses(const std::vector<std::string>& sorok, int tol, const std::string& szoveg);
