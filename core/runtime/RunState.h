#pragma once
// Program-wide run-time state, under the names the whole program uses for it.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// The register record's layout is needed only where PELTArek is read or written.
struct PELTAtype;

extern std::string ProgramKonyvtar;   // P: the program folder of this workstation
extern std::string MunkaKonyvtar;     // W: the shared working folder
extern std::string CegKonyvtar;       // C: the chosen company's folder name, "00000000" before
extern std::string AdatEv;            // Y: the data year, "2015"
extern std::string MunkaDatum;        // working date yyyy.mm.dd
extern std::string ProgramDatum;      // build date yyyy.mm.dd
extern int32_t BelepesAllapot;        // 0 nobody, 1..99 operator, 100 security password, 101 system operator, 21 update
extern std::string KezeloNev;         // logged-in operator's name
extern PELTAtype PELTArek;            // the chosen company's register record
extern bool LokalisMod;               // view-only mode: running on the fallback working folder
extern std::string HetiKifizDatum;    // default pay-out date of weekly wage entries

// Every unit that keeps shared state registers how to bring it back to a fresh start, so that
// tests begin from the state the program starts in.
void RegisterStateReset(std::function<void()> reset);
void ResetRunState();

// Whether a name may be used as one folder (or file) under another: no path separators, no "..",
// no drive or absolute form, no control characters, not empty and not ".". Every place that
// takes a folder name from a record, a stored file or typing checks it before building paths.
bool KonyvtarNevRendben(const std::string& konyvt);
// Whether a name holds a control character: below 32, DEL, or a byte that stands for a C1 control.
bool VezerloKarakterVan(std::string_view nev);

// A company folder or year text that fails KonyvtarNevRendben, met while building a path of the
// company: nothing is read or created there.
class HibasMappanev : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Folders of the scheme P, W, W/C, W/C/Y, and the local copies under P. The company folder name
// and the year are checked with KonyvtarNevRendben first (HibasMappanev when they fail).
std::string CegUtvonal();                       // W/C
std::string EvUtvonal();                        // W/C/Y
std::string HelyiCegUtvonal();                  // P/C
std::string HelyiEvUtvonal();                   // P/C/Y
std::string WFajl(const std::string& name);     // W/name
std::string CegFajl(const std::string& name);   // W/C/name
std::string EvFajl(const std::string& name);    // W/C/Y/name
std::string PFajl(const std::string& name);     // P/name
// The local copy of a working-folder path: P + (path without W).
std::string HelyiMasolat(const std::string& wPath);
// "01".."12"
std::string HoSzoveg(int honap);
