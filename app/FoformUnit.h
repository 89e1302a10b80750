#pragma once
// The main window's work between start and exit that is not drawing: finding the folders, the
// version caption, the one-instance marker, the company's selected year, the stored printer,
// and the opening of a company's year. The window (TFoform) calls these and shows the results.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"

// The version caption, "Salvix 5.16.0120 verzió"; shown as title label and window caption.
extern std::string VerzioFelirat;

// Set once the program has been asked to end; start-up steps stop when they see it.
extern bool ProgramVegeKerve;

// What the program's window connects at start-up. Until then the defaults do nothing, so that
// the routines run headless in tests.
struct FoformKapcsolatok {
  std::function<void()> alkalmazasLeallitas;                 // ask the application to terminate
  std::function<void(const std::string&)> evKivalasztas;    // select the year in the year list
  std::function<void()> autoFrisAutomatikus;                 // refresh window: copy every file now
  std::function<void()> autoFrisFelajanlas;                  // refresh window shown modally
  std::function<std::string()> telepitesiMappa;              // tests: the install folder
  // Windows of other subsystems that the start-up and the company opening show.
  std::function<void()> bejelentkezes;        // login window with `mit` 1: sets BelepesAllapot, KezeloNev
  // The same login with a company open: a failed attempt is handed to the argument and asked again.
  std::function<void(const std::function<void()>&)> ujraBejelentkezes;
  std::function<void()> kezelokAblak;         // operators window (security-password login)
  std::function<bool()> cegValasztas;         // company register window; its `ok`
  std::function<void()> uzenoFal;             // message wall and update check
  std::function<void()> akcioAblak;           // the dated notice, when it is due
  std::function<void()> ujEvImport;           // year-opening import window
  std::function<bool()> mentesEmlekeztetoKell;  // backup reminder due
  std::function<void()> mentesEmlekezteto;    // backup reminder window
  std::function<void()> automatikusMentes;    // the backup hook run at exit
  // The platform's printers: names, the current one's index, choosing one, the setup dialog.
  std::function<std::vector<std::string>()> nyomtatok;
  std::function<int()> aktualisNyomtato;
  std::function<void(int)> nyomtatoValasztas;
  // The setup dialog applies its choice only when `engedely`, asked as its "Rendben" closes it,
  // grants it (the right may have been taken while the dialog stood); true when it applied one.
  std::function<bool(const std::function<bool()>& engedely)> nyomtatoBeallitoDialogus;
};

// The folder the program was started from (set by the program block); the default of the
// install folder setting.
extern std::string InditasiMappa;
// The install folder: the installation setting "telepitesi_konyvtar", by default the folder of
// the program file.
std::string TelepitesiMappa();
FoformKapcsolatok& Kapcsolatok();

// Ending the program: the run marker is removed and the application asked to terminate.
void ProgramVege();

// The installation's settings of the program folder (the current folder) can be read; otherwise
// the message naming the file is shown and the program ends. Run before anything reads a setting.
bool TelepitesOlvashato();

// Finds P and W (the program folder is the folder the program starts in); `vegzett` is set when
// done. Ends the program when no working folder can be entered.
void MunkadirBeolvas(bool& vegzett);

// Run once P and W are known: every reference file the program ships (the wage-item catalogue,
// the posting rules, the wage tables, the occupation and data-sheet tables) is in the working
// folder, copied there from the program folder where only that one has it. A file neither has
// (a program folder made by copying the program alone) stops the start, naming it, and the
// program ends; false then.
bool SzallitottFajlokBiztositasa();

// The date the program was built, "yyyy.mm.dd", compiled in: the version text is made of it,
// whatever date the program file carries after a copy or an update.
const char* ForditasDatum();
// True when the date text looks like yyyy.mm.dd.
bool DatumFormatumJo(const std::string& datum);
// Sets ProgramDatum (the build date), the version caption, and warns
// about a date format the program cannot work with.
void RendszerdatumBeolvasas();

// The one-instance check with the marker "prfutsvx2.dta" in P, which names the machine and the
// process; a marker whose process no longer runs on this machine is removed with a note in the
// usage log. Creates the marker and returns true when no other instance is believed to run;
// false when a copy runs on this machine and this one is ending.
bool FutasJelzoEllenorzes();
// Removes the run marker when this instance made it.
void FutasJelzoTorles();

// An opening of a company refused for a reason the operator can act on; its text is shown as
// it stands.
class MegnyitasMegtagadva : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The company's selected year ("SVXfile15.dta" in P/C). The year read must be four digits
// (it names the year folder); anything else refuses the opening with MegnyitasMegtagadva.
extern RecordFile KonyveltEvFile;
void KonyveltEvNyitas();
void KonyveltEvBeolvasas();
bool EvSzovegRendben(const std::string& ev);

// The stored printer choice ("alapnyom.dta" in P): the index of the printer in the platform's
// list. `aktualis` is the index of the platform's current printer, used for a new file.
int NyomtatoIndexOlvasas(int nyomtatoSzam, int aktualis);
void NyomtatoIndexIras(int index, int aktualis);
// The caption of the printer button for a stored index.
std::string NyomtatoFelirat(int index, const std::vector<std::string>& nyomtatok);

// Opens the company's year: folders, every data file, take-overs, the wage-item list. Holds the
// company's exclusive lock throughout.
void Megnyitas();
// Opens the chosen company for the main window: true when it is open. An opening that fails
// shows its message (the error handler's for an error) and leaves no company open: the register
// record is cleared and the company folder is the "no company" one.
// `hibaElott`, when given, is told before the error should the opening fail: what the clerk must
// know first of what happened before it (a restore whose files are in).
bool CegMegnyitas(const std::string& hibaElott = {});
// Whether a company is open (the last CegMegnyitas succeeded).
extern bool CegMegnyitva;
// The main window's company caption while no company is open.
extern const char* const kNincsMegnyitottCeg;
