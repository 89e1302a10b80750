#pragma once
// The month's working-time record of a relationship: its day grid, its hours, its counters and
// its place in "HMID<mm>.DTA". Every routine here works on the record it is given; none touches
// the shared buffer `HMIDrek`.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/files/RekordMuveletek.h"
#include "payroll/Rekordok.h"

// Day kinds of the cells (`tipus`). Kinds 12..25 are the other absence kinds of the calendar's
// list, in list order.
namespace naptipus {
constexpr int32_t Kivul = 0;              // cell outside the month
constexpr int32_t Ledolgozott = 1;
constexpr int32_t FizSzabadsag = 2;
constexpr int32_t FizNelkSzabadsag = 3;
constexpr int32_t FizTavollet = 4;
constexpr int32_t FizNelkTavollet = 5;
constexpr int32_t BetegSzabadsag = 6;
constexpr int32_t Tappenz = 7;
constexpr int32_t FizUnnep = 8;
constexpr int32_t Pihenonap = 9;
constexpr int32_t NemJogviszony = 10;
constexpr int32_t EgyebKieso = 11;        // "egyéb kieső" while no kind of the list is chosen
constexpr int32_t UtolsoEgyeb = 25;
}  // namespace naptipus

// Indexes of the day counters `napszamlalo`; 3 and 14..29 are reserved and always 0.
namespace szamlalo {
constexpr size_t NaptariNap = 0;
constexpr size_t LedolgNap = 1;
constexpr size_t FizSzabNap = 2;
constexpr size_t FizNelkSzabNap = 4;
constexpr size_t FizTavolletNap = 5;
constexpr size_t FizNelkTavolletNap = 6;
constexpr size_t BetegSzabNap = 7;
constexpr size_t TappenzNap = 8;
constexpr size_t FizUnnepNap = 9;
constexpr size_t PihenoNap = 10;
constexpr size_t KiesoNap = 11;
constexpr size_t EgyebKiesoNap = 12;
constexpr size_t NemJogvNap = 13;
}  // namespace szamlalo

// --- The grid ---

// The cell (1..42) of day 1 of the month: the Monday-first weekday of the 1st in the first week.
int ElsoNapCellaja(int ev, int honap);
// Puts the days of the month into the cells from the 1st's weekday on, each with kind `tipus`;
// every other cell gets day 0 and kind 0. Hours and counters are left as they are.
void NapokRacsba(HMIDtype& r, int ev, int honap, int32_t tipus);
// The cell index (0-based, as in the record's arrays) that holds day `nap`; -1 when none does.
int NapCellaIndex(const HMIDtype& r, int32_t nap);
// A relationship's month from the records of its calculations: each day takes the kind of the
// first record that has the relationship employed that day (any kind but 10), else stays not
// employed, and the counters are recounted. With two job entries in a month, each calculation's
// record marks the other entry's days as not employed: taken alone, either makes half the month
// look absent. One record is taken as it is; none gives all-zero counters.
HMIDtype MunkaidokEgyben(const std::vector<const HMIDtype*>& rekordok);

// --- Hours ---

// The sum of the hours of the worked (kind 1) days.
double LedolgozottOrak(const HMIDtype& r);
// The hours of the paid-leave (kind 2) days; a day without hours of its own counts the job
// entry's daily hours `napiOra`.
double FizSzabOrak(const HMIDtype& r, double napiOra);

// --- The month file "HMID<mm>.DTA" of the company year folder ---

std::string HMIDutvonal(int honap);
std::string HMTRutvonal(int honap);  // the archive of removed records
std::string THMIutvonal(int honap);  // the archive of records moved out

// How a record (its raw bytes, the keys leading) answers the look-up of calculation `hanyadik` of
// relationship (`ssz`, `jvssz`) made on job entry `jvm`: 2 it is that entry's, 1 it stands in for it
// (a record stored without its job entry, or a look-up that names none), 0 it is not the one. Two
// job entries of one month each have a working time of their own: one found by the relationship
// alone would pay the other entry's days.
int MunkaidoEgyezes(const uint8_t* b, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik);
// Of records `rekordok` in file order, the index of the one the look-up takes (its entry's own
// first, else the first that stands in for it); -1 when none answers.
int64_t MunkaidoValasztas(const std::vector<HMIDtype>& rekordok, int32_t ssz, int32_t jvssz, int32_t jvm,
                          int32_t hanyadik);

struct MunkaidoTalalat {
  int64_t pozicio = -1;  // record number in the month file
  HMIDtype rekord;
};

// The record of the month of the relationship, job entry `jvm` and calculation number, as
// `MunkaidoEgyezes` takes it; nothing when none. A missing month file is created empty.
std::optional<MunkaidoTalalat> MunkaidoKereses(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik);

// Stores the record: its counters are recounted from its cells first, then it overwrites the
// record a look-up by its `ssz`, `jvssz`, `JVMssz` and `hanyadik` takes, or is appended when there
// is none.
// Returns the record number written; `hozzafuzve`, when given, tells whether it was appended.
int64_t MunkaidoMentes(int honap, HMIDtype& r, bool* hozzafuzve = nullptr);

// The calendar's save of the record it read (`volt`: it found one; `olvasott` as read, or the
// calendar's blank record when none): written back only over what the window read, found by its
// keys, under the write-back lock (`RekordVisszairas`); a record a colleague stored meanwhile is
// Valtozott, one tied to a calculation or removed meanwhile is Eltunt, and nothing is written.
// Counters are recounted first. `hozzafuzve` tells whether the record was appended.
VisszairasEredmeny MunkaidoVisszairas(int honap, HMIDtype& r, OlvasottRekord<HMIDtype>& olvasott, bool volt,
                                      bool* hozzafuzve = nullptr);

// Sets the performance `telj` on the worked days of the untied record of the relationship's job
// entry `jvm` as the file holds it now; false when it has none.
bool MunkaidoTeljesitmenyIras(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, double telj);

// Ties the untied record (`hanyadik` 0) of the relationship's job entry `jvm` to calculation
// `hanyadik`; false, and the file unchanged, when there is none.
bool MunkaidoKotes(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik);
// Unties every record of calculation `hanyadik`: they get `hanyadik` 0 in place, so the next
// calculation of the relationship takes them up. Returns how many.
int64_t MunkaidoElengedes(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik);
// Removes every record of calculation `hanyadik` from the month file into "HMTR<mm>.DTA" (the
// archive is written first, the month file then rewritten without them). Returns how many.
int64_t MunkaidoEltavolitas(int honap, int32_t ssz, int32_t jvssz, int32_t hanyadik);

// --- The calendar's save and delete ---

// Paid-leave and sick-leave days of the relationship in months 1 .. `honap` - 1, counted over
// the records tied to a recorded calculation only: untied records are drafts that may never be
// paid.
struct KorabbiTavolletek {
  int32_t fizSzab = 0;
  int32_t betegSzab = 0;
};
KorabbiTavolletek KorabbiTavolletNapok(int honap, int32_t ssz, int32_t jvssz);

// The yearly sick-leave days of a relationship entered on `belep` and leaving on `kilep` (blank
// or empty when open): 15 days for the whole data year, prorated by the days within it otherwise.
double BetegszabadsagKeret(const std::string& belep, const std::string& kilep);

// Removes the relationship's records of calculation `hanyadik` and the untied records of its job
// entry `jvm` (and those stored without a job entry) of the month into "HMTR<mm>.DTA"; the month
// file keeps every other record in order. Returns how many.
int64_t HMIDdolgozoTorles(int honap, int32_t ssz, int32_t jvssz, int32_t jvm, int32_t hanyadik);

// --- Clean-ups of a month file ---

// Moves every record tied to no calculation into "THMI<mm>.DTA". Returns how many.
int64_t NemVeglegesitettekArchivalasa(int honap);
// The records of a month file, in file order, that repeat the `ssz`, `jvssz`, `JVMssz` and
// `hanyadik` of an earlier record: positions of the records to remove (the first of equal records stays).
std::vector<int64_t> DuplikaltMunkaidok(const std::vector<HMIDtype>& rekordok);
// Removes the repeated records from the month file as it is now into "HMTR<mm>.DTA". Returns how
// many.
int64_t DuplikaltMunkaidokTorlese(int honap);
