#pragma once
// What a calculation was decided from, kept with it so that it can be worked again without the
// clerk: the records its reads returned (each file and employee, as a digest), the relationship,
// job entry, employee, company settings and working time it started from (as digests), the lines
// it started from and the answers its questions got. The recording holds the calculation against
// it under the lock, the monthly check works every recorded calculation again by it, and a change
// of an earlier month, a card or a setting works the open calculations it feeds again by it.
//
// It lives in a month file of its own ("SZALAP<mm>.DTA"), written in the recording's own change:
// no record of the payroll changes its layout. A calculation recorded before it was kept has
// unknown inputs: it is named once by the check and never refused for it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlbolKepzett.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "payroll/engine/BemenetJegyzes.h"

struct SzamfejtesKornyezet;
class KezeloKerdes;
class TobbFajlosValtozas;

// The digest of a calculation's figures: the whole result and every line, as they stand.
uint64_t SzamfejtesLenyomata(const BJtype& eredmeny, const std::vector<JRtype>& sorok);

// Runs the steps of a calculation (`lepesek`) noting what they read and the answers its questions
// get through `k.kerdes`; leaves the result in `k.alapja`.
void SzamfejtesAlapjaval(SzamfejtesKornyezet& k, void (*lepesek)(SzamfejtesKornyezet&));

// A calculation worked again from what it was decided from, as things stand now.
struct SzamfejtesUjra {
  BJtype eredmeny;
  std::vector<JRtype> tetelek;
  bool egyezik = true;               // gives the figures the calculation gave
  bool kerdesEltert = false;         // asked otherwise than it was answered: the clerk must see it
  std::vector<std::string> mozdult;  // what of its inputs moved, in the clerk's words
  // The earlier months now put another number of its sick-leave days past the year's limit: its
  // figures may agree, yet the rule needs the clerk (those days are the insurer's sick pay).
  bool betegszabadsagHatar = false;
  // Named to the clerk: its figures differ, or the rule needs her.
  bool Nevezendo() const { return !egyezik || betegszabadsagHatar; }
  // What it was decided from this time: a change that writes its new figures writes this beside
  // them (`SzamfejtesAlapjaRekordjai`, the month file's last entry of a calculation counts).
  std::shared_ptr<const SzamfejtesAlapja> alapja;
};

// The inputs of `alapja` that read otherwise now, in the clerk's words ("a jogviszony adatai",
// "február hónap számfejtései"), each once; the master records compared with `k`'s.
std::vector<std::string> MozdultBemenetek(const SzamfejtesAlapja& alapja, const SzamfejtesKornyezet& most);

// The gate of the recording: calculation `k` (made in a window a moment ago) worked again from its
// lines and answers over its inputs as they stand now. Nothing when no input moved, or when the
// figures are still those the clerk saw; else the words that name what moved. Called under the
// company's exclusive lock.
std::optional<std::string> RogzitesKapuja(const SzamfejtesKornyezet& k);
// What of calculation `k`'s inputs reads otherwise now, in the clerk's words, whatever its figures
// would be: for a refusal of the month's own checks that must name what moved. Nothing when none
// moved or none were kept.
std::optional<std::string> RogzitesMozdultBemenetei(const SzamfejtesKornyezet& k);

// Works recorded calculation `r` of month `honap` again from what it was decided from, as things
// stand now (the relationship, job entry, employee, settings, working time and earlier months read
// now; its kept lines and answers), through the same engine. Nothing when its inputs are unknown
// (recorded before they were kept). Reads only: the caller holds the lock it needs. With
// `csakHaMozdult` a calculation none of whose inputs moved is not worked again (it is a function of
// them and of its answers): it comes back as it is, in agreement. The month's own calculations
// moving alone do not count there: the month's one pass follows them.
// With `valaszokMost` the inputs it comes back with keep the answers as this run asked and gave them.
std::optional<SzamfejtesUjra> SzamfejtesUjraMost(int honap, const BJtype& r, bool csakHaMozdult = false,
                                                 bool valaszokMost = false);

// The one rule by which a calculation keeps what it is decided from anew once a change gave it new
// figures because something outside it moved: open calculation `r` of month `honap`, its figures
// as the change leaves them (`sorok`: its lines), worked again from its kept lines and answers over
// the files as the reads now show them, keeps what that run was decided from when the run gives
// those very figures. The records to add to the month file then; none otherwise (nothing of it
// moved, it is closed, its inputs are unknown, or the engine works it otherwise), and the check and
// the gate name it as they should.
std::vector<uint8_t> MegujitottAlapjaRekordjai(int honap, const BJtype& r, const std::vector<JRtype>& sorok);

// A change `v` that gives recorded calculation `r` of month `honap` new figures (`sorok`: its lines
// as `v` leaves them) because something outside the calculation moved writes, beside them, what
// it is decided from now (`MegujitottAlapjaRekordjai`), read over the files as `v` leaves them.
// Called under the exclusive lock, after `v`'s writes of the month's results and lines.
void SzamfejtesAlapjaMegujitasa(TobbFajlosValtozas& v, int honap, const BJtype& r, const std::vector<JRtype>& sorok);

// The engine's steps a calculation runs through, set by the engine itself when the program starts:
// a process that has made no calculation yet (the monthly check, an export) works one again.
void SzamfejtesLepesei(void (*lepesek)(SzamfejtesKornyezet&));

// A recorded open calculation of a month whose kept inputs no longer give its figures, or whose
// inputs are unknown (recorded before they were kept).
struct ElavultSzamfejtes {
  BJtype eredmeny;                   // as the month file holds it
  bool ismeretlen = false;           // its inputs are unknown: named, never refused for it
  std::vector<std::string> mozdult;  // what of its inputs moved, in the clerk's words
  bool kerdesEltert = false;         // worked again, it would ask otherwise than it was answered
  bool betegszabadsagHatar = false;  // another number of its sick-leave days is past the year's limit
  double kifizetendoMost = 0;        // its payable worked again
};
// Why worked-again calculation `u` is named, in the clerk's words: what moved, and what the
// clerk must decide.
std::string NevezesOka(const std::vector<std::string>& mozdult, bool kerdesEltert, bool betegszabadsagHatar);
// The one gate every way a month's figures leave by (payslips, transfers, bank batches, the
// return, the closing) and the check ask: month `honap`'s open calculations that are stale as
// things stand now. Cheap where nothing moved: the files' stamps and digests are looked at first,
// and only a calculation an input of which moved is worked again. Reads only; the caller holds the
// lock it needs.
// `berj`: the month's results file to read (a local copy refreshed for the act); the month's
// file itself when empty.
std::vector<ElavultSzamfejtes> ElavultSzamfejtesek(int honap, const std::string& berj = {});
// The stale ones of `v` (unknown inputs left out) in the clerk's words, one line each with the
// employee's name from `nev`; empty when none is stale.
std::vector<std::string> ElavultSzamfejtesSorok(int honap, const std::vector<ElavultSzamfejtes>& v);
// The refusal of an act over a stale month, ending in `mi`, what did not happen ("Az exportálás nem
// történt meg"); empty when none is stale.
std::string ElavultHonapUzenet(int honap, const std::vector<ElavultSzamfejtes>& v, const std::string& mi);

// Whether calculation `alapja` read employee `ssz`'s records of file `ut` (a full path).
bool BemenetOlvasott(const SzamfejtesAlapja& alapja, const std::string& ut, int32_t ssz);

// The kept inputs of calculation (`ssz`, `jvssz`, `hanyadik`) of month `honap`; nothing when none.
std::optional<SzamfejtesAlapja> TaroltSzamfejtesAlapja(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik);
// The records that keep `alapja` for result `e` (its keys), laid end to end as the month file
// takes them.
std::vector<uint8_t> SzamfejtesAlapjaRekordjai(const BJtype& e, const SzamfejtesAlapja& alapja);
inline constexpr int kSzamfejtesAlapjaMeret = 512;
std::string SzamfejtesAlapjaUtvonal(int honap);
extern const AdatFajl kSZALAPfajl;
