#pragma once
// What the sheets of the monthly return read besides the record buffers: the month's recorded
// results and item lines from the local copies, read once per export and handed to every sheet,
// and the value forms the sheets share.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

struct HaviAdat1508 {
  int honap = 0;
  std::vector<BJtype> eredmenyek;  // "BERJ<mm>.DTA", in file order
  std::vector<JRtype> tetelek;     // "BERD<mm>.DTA", in file order
  // Read for the relationship sheets once the year's working-time copies are refreshed
  // (MunkaidoBeolvasas): the month's working time, and the absence runs of the year of every
  // employee and relationship.
  std::vector<HMIDtype> munkaidok;
  std::map<std::pair<int32_t, int32_t>, std::vector<KIESOMUNtype>> kiesok;

  // An employee's results and lines, in file order (the sheets of a large company look them up
  // once per employee or relationship).
  std::vector<const BJtype*> Eredmenyei(int32_t ssz) const;
  std::vector<const JRtype*> Tetelei(int32_t ssz) const;
  // An employee's working-time records of the month, in file order: the sheets of every
  // relationship looked for them through the whole month.
  std::vector<const HMIDtype*> Munkaidei(int32_t ssz) const;
  void Indexeles();

 private:
  std::map<int32_t, std::vector<size_t>> eredmenyIndex_, tetelIndex_;
  mutable std::map<int32_t, std::vector<size_t>> munkaidoIndex_;
  mutable size_t munkaidoIndexelt_ = 0;  // the records the working-time index was made of
};

// The month's files from their local copies under P, as the caller refreshed them. A month that
// has no file yet has no records.
HaviAdat1508 HaviAdatBeolvasas(int honap);
// Refreshes the local copies of the month's two files first.
HaviAdat1508 HaviAdatFrissitve(int honap);
// The month's working time and the year's absence runs from the refreshed local copies.
void MunkaidoBeolvasas(HaviAdat1508& h);

// The job entries of the local copy of "JOGVMUNK.DTA" (refreshed first), by employee, in file
// order; read once for all the relationships of an export.
using MunkaBejegyzesek1508 = std::map<int32_t, std::vector<JVMtype>>;
MunkaBejegyzesek1508 MunkaBejegyzesBeolvasas();
// The entry of `JOGVISZrek` in force on `datum` into `JOGVMUNKrek` (JVMBetoltes over them).
void JVMBetoltes(const MunkaBejegyzesek1508& b, const std::string& datum);

// The code begins with one of the prefixes (codes are stored padded with blanks).
bool KodCsoport(const std::string& kod, std::initializer_list<const char*> elotagok);
inline bool KodCsoport(const std::string& kod, const char* elotag) { return KodCsoport(kod, {elotag}); }

// An amount of the employee sheets: the whole forints, halves away from zero.
std::string Egesz(double osszeg);
// An amount of the employer sheets: whole thousands of forints (a ten-thousandth added first).
int64_t Ezresek(double osszeg);

// The relationship's insured period within the return's period: its start raised to the period
// start, its end lowered to the period end, an open end taken as the period end.
std::string BiztositasKezdete(const JVtype& jv, const std::string& Ekezd);
std::string BiztositasVege(const JVtype& jv, const std::string& Evege);

// `db` characters of `s` from the 0-based `tol`; as many as there are, empty past the end.
std::string Karakterek(const std::string& s, size_t tol, size_t db);

// Characters 1-2, 4-5, 7-12 and 14-16 of the relationship code in display form: the four
// identification fields that close a relationship's page.
std::vector<std::string> AzonositoReszek(const std::string& jogviszonyAzon);
