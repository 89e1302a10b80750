#pragma once
// Rules of the payroll domain that every subsystem shares: which dated job entry of a relationship
// is in force, which kinds of relationship are sole traders or partnership members, which wage-item
// codes get which treatment, whether an account or a fund membership is valid in a month, which
// wage table belongs to a kind, and the two forms of the relationship identifier. They work on the
// program-wide buffers (`JOGVISZrek`, `JOGVMUNKrek`, `DOLGBANKrek`, `DOLGNYPrek`, `DOLGEGPrek`,
// `CONFIGrek`). Months are given as "yyyy.mm".
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "masterdata/Rekordok.h"

// A date field that holds no date: empty, or the blank date "    .  .  ".
bool DatumUres(const std::string& d);

// --- Job entry in force (the result is left in `JOGVMUNKrek`) ---

// The entry of `JOGVISZrek` in force in the month of `d` (an empty or blank date stands for
// 31 December of the data year); the last fitting entry in file order wins, then the last entry
// of the relationship; no entry at all leaves an all-zero record. `JOGVMUNKfile` must be open;
// it stays open.
void JVMBetoltes(const std::string& d);
// The same over entries already read (a list that loads many relationships reads the file once
// and hands over the entries of each employee, in file order).
void JVMBetoltes(const std::string& d, const std::vector<JVMtype>& bejegyzesek);
// The entry of `jv` in force on `d` by the same rule, from the entries given, touching no buffer:
// what a printout or export over many people uses.
JVMtype ErvenyesMunka(const JVtype& jv, const std::string& d, const std::vector<JVMtype>& bejegyzesek);
// The entry a calculation of `jv` ran on (the result's `JVMssz`), from the entries given; an entry
// no longer on file gives the one in force on `d`. Every paper that takes a figure of the job
// entry for a calculation takes it here: with two entries in a month, the one in force on a day
// would lend one calculation's hours to the other.
JVMtype SzamfejtesMunkaja(const JVtype& jv, int32_t JVMssz, const std::string& d,
                          const std::vector<JVMtype>& bejegyzesek);
// Employees and job entries looked up by employee code, so that a run over many relationships
// reads each file once and stays linear: the first record of each employee (what a search from
// the start of the file finds), and each employee's entries in file order. The pointers point
// into `dolgozok`.
std::unordered_map<int32_t, const DOLGOZOKtype*> DolgozokKodSzerint(const std::vector<DOLGOZOKtype>& dolgozok);
std::unordered_map<int32_t, std::vector<JVMtype>> MunkakDolgozonkent(const std::vector<JVMtype>& bejegyzesek);
// The entry in force over the whole relationship. Opens and closes `JOGVMUNKfile`.
void JVMUtolsoBetoltes();
// The job title in force on `d` ("yyyy.mm.00": over the whole month), padded with blanks to 30;
// 30 blanks for simplified employment (kinds 47 and 48). Opens and closes `JOGVMUNKfile`.
std::string MunkakorNev(const std::string& d);
inline void MunkakorNev(const std::string& d, std::string& nev) { nev = MunkakorNev(d); }

// --- Kinds of relationship (of `JOGVISZrek.jelleg`) ---
bool EgyeniVallalkozo();
bool TarsasVallalkozo();
// The same for a kind given (a calculation works on its own copy of the relationship).
bool EgyeniVallalkozo(int32_t jelleg);
bool TarsasVallalkozo(int32_t jelleg);
// Simplified employment (kinds 47 and 48): no job entry sheets of its own, one line per payment.
bool EgyszerusitettFoglalkoztatas(int32_t jelleg);

// --- Wage-item codes ---
// Travel and posting items paid apart from the normal wage (the company setting decides).
bool Kod1803Vizsgalat(const std::string& kod);
// Paid public holidays are shown as items of their own.
bool FizUnnepBontas();
bool JogcimKodListaban(const JRtype& jogcim);
bool Kod16011Vizsgalat(const std::string& kod);
bool Kod16014Vizsgalat(const std::string& kod);

// --- Part of a year ---
// The share of the year `napok` of its 365 days make.
double EvNapjaiArany(int napok);
// How each paper rounds a part-year entitlement: the leave days of the personal sheet and the
// sick-leave days of the working time to two decimals; the leave card's days to whole days,
// halves away from zero, and its child supplement to whole days, halves to the even day.
enum class IdoaranyosKerekites { KetTizedes, Egesz, EgeszParosra };
// `evesNap` days a year for `napok` days of it, rounded as `k` says.
double Idoaranyos(double evesNap, int napok, IdoaranyosKerekites k);

// --- Validity in a month ---
bool BankszamlaErvenyes(const std::string& honap);
// The same of the account `b` of the relationship `jv` (a transfer ban of the relationship voids it).
bool BankszamlaErvenyes(const DBtype& b, const JVtype& jv, const std::string& honap);
bool EGPtagsagErvenyes(const std::string& honap, const std::string& kod);
bool NYPtagsagErvenyes(const std::string& honap, const std::string& kod);

// --- Wage table and identifier ---
// Assigns the wage table of the kind to `JOGCfile` (W/BT<nn><year>.DTA, not opened). A kind
// without a table is reported and gets table 00.
void BertablaValasztas(int jelleg);
// The 15-character stored identifier ("A-20-150101-001") in its 16-character display form
// ("10-20-150101-001", "3 -20-150101-001"), and back.
std::string FoglKodKijelzes(const std::string& tarolt);
inline void FoglKodKijelzes(const std::string& tarolt, std::string& kijelzett) { kijelzett = FoglKodKijelzes(tarolt); }
std::string FoglKodTarolas(const std::string& kijelzett);
inline void FoglKodTarolas(const std::string& kijelzett, std::string& tarolt) { tarolt = FoglKodTarolas(kijelzett); }
