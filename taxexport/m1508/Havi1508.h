#pragma once
// What the sheets of the monthly return read besides the record buffers: the month's recorded
// results and item lines from the local copies, opened once per export and handed to every sheet,
// and the value forms the sheets share.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/DolgozoRekordHelyek.h"
#include "core/files/Rekordok.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"

// Where an employee's records lie in one of the month's files, and the last employee's records
// decoded: a large office's month decoded whole does not fit in memory, and the sheets ask for one
// employee's records several times in a row.
template <class R>
class DolgozonkentiRekordok {
 public:
  DolgozonkentiRekordok(const std::string& ut, bool sajatMasolat) : helyek_(ut, R::kSize) {
    if (sajatMasolat) helyek_.BelyegMegtartasa();
  }
  // Good until another employee's records are asked for.
  std::vector<const R*> Kikeres(int32_t ssz) {
    if (!megvan_ || ssz_ != ssz) {
      // Decoded into the room the last employee's records left, not a vector grown anew each time.
      megvan_ = false;
      rekordok_.clear();
      helyek_.Rekordjai(ssz, [this](const uint8_t* p) { rekordok_.emplace_back().FromBytes(p); });
      ssz_ = ssz;
      megvan_ = true;
    }
    std::vector<const R*> ki;
    ki.reserve(rekordok_.size());
    for (const R& r : rekordok_) ki.push_back(&r);
    return ki;
  }

 private:
  DolgozoRekordHelyek helyek_;
  std::vector<R> rekordok_;
  int32_t ssz_ = 0;
  bool megvan_ = false;
};

struct HaviAdat1508 {
  int honap = 0;
  // Read for the relationship sheets once the year's working-time copies are refreshed
  // (MunkaidoBeolvasas): the absence runs of the year of every employee and relationship, of
  // the day statuses the reader asked for.
  std::map<std::pair<int32_t, int32_t>, std::vector<KIESOMUNtype>> kiesok;

  // An employee's results and lines of "BERJ<mm>.DTA" and "BERD<mm>.DTA", in file order; the
  // pointers are good until another employee's are asked for from the same file.
  std::vector<const BJtype*> Eredmenyei(int32_t ssz) const;
  std::vector<const JRtype*> Tetelei(int32_t ssz) const;
  // An employee's working-time records of the month, in file order, once MunkaidoBeolvasas
  // has opened the month's file; nothing before.
  std::vector<const HMIDtype*> Munkaidei(int32_t ssz) const;

  // The files read from: where each employee's records lie, taken when they are opened.
  void Fajlok(const std::string& berj, const std::string& berd);
  void MunkaidoFajl(const std::string& hmid);

 private:
  std::unique_ptr<DolgozonkentiRekordok<BJtype>> eredmenyek_;
  std::unique_ptr<DolgozonkentiRekordok<JRtype>> tetelek_;
  std::unique_ptr<DolgozonkentiRekordok<HMIDtype>> munkaidok_;
};

// The month's files from their local copies under P, as the caller refreshed them. A month that
// has no file yet has no records.
HaviAdat1508 HaviAdatBeolvasas(int honap);
// Refreshes the local copies of the month's two files first.
HaviAdat1508 HaviAdatFrissitve(int honap);
// The month's working time and the absence runs from the refreshed local copies: of the months
// `honapKell` takes, of the whole year when it is not given; only the runs of the day statuses
// `allapotKell` takes, when given (a relationship without such a run then has no entry).
void MunkaidoBeolvasas(HaviAdat1508& h, const std::function<bool(int)>& honapKell = {},
                       const std::function<bool(int32_t)>& allapotKell = {});
// Whether an absence run of month `ho` of the data year can start within the period from `kezd`
// to `vege`, dates compared as texts as the sheets compare them: a run starts in its own month.
bool IdoszakHonapja(int ho, const std::string& kezd, const std::string& vege);

// The job entries of the local copy of "JOGVMUNK.DTA" (refreshed first), by employee, in file
// order; read once for all the relationships of an export.
// The export's job entries, read where each employee's lie, a piece of the file at a time as the
// sheets come to them in about the file's order: a large office's entries held whole, let alone
// decoded, are more than the export needs.
class MunkaBejegyzesek1508 {
 public:
  MunkaBejegyzesek1508();
  // `ut`: a local copy the run refreshed, which nothing changes in place while the export reads it.
  explicit MunkaBejegyzesek1508(const std::string& ut);
  // The employee's entries in file order.
  std::vector<JVMtype> Dolgozoe(int32_t ssz) const;

 private:
  mutable std::shared_ptr<DolgozoRekordHelyek> f_;  // none: no entries
};
MunkaBejegyzesek1508 MunkaBejegyzesBeolvasas();
// The entry of `JOGVISZrek` in force on `datum` into `JOGVMUNKrek` (JVMBetoltes over them).
void JVMBetoltes(const MunkaBejegyzesek1508& b, const std::string& datum);

// The code begins with one of the prefixes (codes are stored padded with blanks). Inline, with
// the prefixes' lengths known where they are written: the sheets ask it dozens of times a line.
// The characters are compared here rather than by a library call: nearly every prefix asked
// differs in its first or second character.
inline bool KodCsoport(std::string_view kod, std::string_view elotag) {
  if (kod.size() < elotag.size()) return false;
  for (size_t i = 0; i < elotag.size(); ++i)
    if (kod[i] != elotag[i]) return false;
  return true;
}
inline bool KodCsoport(std::string_view kod, std::initializer_list<std::string_view> elotagok) {
  for (std::string_view e : elotagok)
    if (KodCsoport(kod, e)) return true;
  return false;
}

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
