#pragma once
// The routines of the employment relationships without their windows: the kind's texts, the
// identifier of the monthly returns and its generation, recording a relationship into
// "JOGVISZ.DTA", the list lines, the deletion into the stores and the choice of a relationship.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"

// --- Kinds ---

// The caption of a kind ("Főfoglalkozású munkaviszony (20) 0"); empty outside 0..55.
std::string JellegSzoveg(int jelleg);
std::string JellegSzoveg();  // of `JOGVISZrek`
// The two-digit insurance relationship code of a kind; empty outside 0..55.
std::string BiztKodJellegbol(int jelleg);
std::string BiztKodJellegbol();  // of `JOGVISZrek`
// Kinds 47 to 51: the only ones whose relationship can be set inactive.
bool AktivKapcsolhato(int jelleg);
// Simplified employment (47, 48) and property rental (50, 51): no identifier of their own.
bool AzonositoNelkuli(int jelleg);

// --- Identifier ---

// The pension-status character of the stored identifier: "0", the digit 1..9, "A" for 10.
std::string NyugdijStatuszKar(int nyFajta);
// The pension status as the first two characters of the shown identifier ("0 ", "3 ", "10").
std::string NyugdijStatuszKijelzes(int nyFajta);

struct AzonositoJavaslat {
  std::string tarolt;            // the stored identifier; unchanged with a blank entry date
  bool sorszamValtozott = false; // the employee already has relationships: the serial was raised
};
// Generates the stored identifier of a relationship of employee `ssz` with pension status
// `nyFajta`, kind `jelleg` and entry date `belep`; `regi` is kept when the date is blank. For a
// new record (`uj`) the serial is one above the highest serial of the employee's relationships
// in `jogviszFajl` (at least 2 when there are any), so deleting or reordering records never
// hands out a serial in use.
AzonositoJavaslat FoglKodGen(int32_t ssz, int nyFajta, int jelleg, const std::string& belep, bool uj,
                             const std::string& regi, const std::string& jogviszFajl);

// Whether a shown identifier may be recorded: the status, the insurance code and the date read
// together as a number other than 0.
bool AzonositoRogzitheto(const std::string& kijelzett);

// --- Recording ---

enum class JogviszonyRogzitesEredmeny {
  Felveve,       // appended with the next relationship number
  MarLetezik,    // an active relationship of the employee holds the same identifier
};

// Appends the new relationship `r` to W/C/Y/JOGVISZ.DTA with the number one above the employee's
// highest (`pozicio` receives its record number), unless an active relationship of the employee
// holds the same identifier (kinds 47, 48, 50 and 51 excepted). The usage log gets its entry only
// for what was stored.
JogviszonyRogzitesEredmeny JogviszonyRogzites(JVtype& r, int64_t& pozicio);
// Writes the edited relationship back over the record of the same employee and relationship
// number, found from `pozicio`, while it is the one `olvasott` expects; logged when written. A
// record written otherwise than the file held it is followed by its recorded calculations
// (`JogviszonySzamfejteseiUtana`), the clerk told what moved.
VisszairasEredmeny JogviszonyVisszairas(JVtype& r, int64_t& pozicio, OlvasottRekord<JVtype>& olvasott);

// Works the relationships' recorded open calculations of the year again after a save changed what
// they were decided from (their cards and settings, a job entry, a standing wage), in one change
// for all of `kulcsok` (employee and relationship numbers); the clerk's words for each one moved,
// once. Connected by the payroll at start-up; unset, nothing follows.
extern std::function<std::vector<std::string>(const std::vector<std::pair<int32_t, int32_t>>& kulcsok)>
    JogviszonySzamfejteseiUtana;
// After a save path wrote `elotte` (what the file held) over with `utana` for relationship
// (`ssz`, `jvssz`): when they differ, the calculations follow and the clerk is shown what moved,
// `mi` naming what changed ("A jogviszony").
void JogviszonySzamfejteseiKovetese(int32_t ssz, int32_t jvssz, const std::vector<uint8_t>& elotte,
                                    const std::vector<uint8_t>& utana, const std::string& mi);
// After a change of several relationships at once (`kulcsok`): their calculations follow in one
// change and the clerk is shown what moved, after `bevezeto` ("A csoportos béremelés a
// rögzített számfejtéseket").
void JogviszonyokSzamfejteseiKovetese(const std::vector<std::pair<int32_t, int32_t>>& kulcsok,
                                      const std::string& bevezeto);

// The first job entry of a new relationship: serial 1, the relationship's validity.
JVMtype ElsoMunkaBejegyzes(const JVtype& jv);
// Appends `m` to W/C/Y/JOGVMUNK.DTA as it is (simplified employment needs no editor).
void MunkaBejegyzesHozzafuzes(const JVMtype& m);

// --- Lists ---

extern const char* const kJogviszonyListaFejlec;
// The line of relationship `r`, record `n` of the file, in an employee's list.
std::string JogviszonyListaSor(const JVtype& r, int64_t n);

struct JogviszonyListaTetel {
  std::string sor;
  bool jeloles = false;  // drawn marked
  // The relationship the line was made from: what an act finds it again by, whatever the line shows.
  int32_t ssz = 0;
  int32_t jvssz = 0;
};
// The lines of employee `ssz`'s relationships in `utvonal`, in file order; inactive ones marked.
std::vector<JogviszonyListaTetel> JogviszonyLista(const std::string& utvonal, int32_t ssz);

extern const char* const kJogviszonyValasztoFejlec;
// The chooser's line of relationship `r` of employee `d`, record `n` of the file.
std::string JogviszonyValasztoSor(const JVtype& r, const DOLGOZOKtype& d, int64_t n);

struct JogviszonyValasztoLista {
  std::vector<JogviszonyListaTetel> tetelek;  // the relationships that ended are marked
  std::vector<JVtype> arvak;                  // relationships whose employee is missing
};
// The chooser's lines from the relationship and employee files given: every relationship with
// `szures` 0, else only those of employee `szures`. A relationship whose employee is missing is
// left out and named in `arvak`.
JogviszonyValasztoLista JogviszonyValasztoKeszites(const std::string& jogviszFajl, const std::string& dolgozoFajl,
                                                   int32_t szures);

// The message that names a relationship whose employee is missing.
std::string ArvaUzenet(const JVtype& r);

// --- Deletion ---

// The month (1..12) whose payroll results ("BERJ<mm>.DTA") or working time ("HMID<mm>.DTA")
// name relationship `jvssz` of employee `ssz`, checked month by month, results first; missing
// month files are created empty. 0 when none.
int RogzitettHonap(int32_t ssz, int32_t jvssz);
// The same for job entry `JVMssz` of the relationship (the month records' third integer).
int RogzitettHonap(int32_t ssz, int32_t jvssz, int32_t JVMssz);

struct JogviszonyTorlesEredmeny {
  enum Allapot { Torolve, Rogzitett, NemTalalhato } allapot = Torolve;
  int honap = 0;  // with Rogzitett: the first month that names the relationship
};
// Deletes relationship `jvssz` of employee `ssz`, expected at record `n` of W/C/Y/JOGVISZ.DTA.
// Refused while a month names it. Its job entries move into "TORLJOGVMUNK.DTA" first and the
// relationship into "TORLJOGV.DTA" last, so a deletion stopped by a failure leaves the
// relationship in the list, and running it again moves what is left and finishes it. One call
// is one structural change of the company's files.
JogviszonyTorlesEredmeny JogviszonyTorles(int64_t n, int32_t ssz, int32_t jvssz);

// --- Choice ---

// What the chooser hands on: the relationship, its employee and its job entry in force at the
// end of the data year.
struct ValasztottJogviszony {
  DOLGOZOKtype dolgozo;
  JVtype jogviszony;
  JVMtype munka;
};
// Reads relationship `ssz`/`jvssz`, listed as record `n`, from a fresh copy of JOGVISZ.DTA (found
// again by its key when a colleague has moved it), its employee and job entry; they are also left
// in `JOGVISZrek`, `DOLGOZOKrek` and `JOGVMUNKrek` for the windows that read the buffers. Nothing
// when the relationship is gone (`eltunt` set, the caller names its line) or its employee is
// missing (told in a message).
std::optional<ValasztottJogviszony> JogviszonyBetoltes(int64_t n, int32_t ssz, int32_t jvssz, bool& eltunt);
