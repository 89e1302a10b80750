#pragma once
// What the monthly pay-out reports read of the company's master data: relationships, employees
// and job entries, each file read once and indexed, so that a report over a month's results
// looks every one of them up without scanning the files again.
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/files/RecordIndex.h"
#include "masterdata/Rekordok.h"

struct Torzsadatok {
  std::vector<JVtype> jogviszonyok;
  std::vector<DOLGOZOKtype> dolgozok;
  std::unordered_map<int32_t, std::vector<JVMtype>> munkak;   // each employee's entries, file order
  RecordIndex<std::tuple<int32_t, int32_t>> jvIndex;
  RecordIndex<int32_t> dolgozoIndex;

  // Reads the year folder's files through their refreshed local copies (`helyi`) or directly.
  // `csakNevek`: of each employee only the code and the name fields (what `Nev` prints) are
  // decoded, the rest left empty, for a report over the month that prints nothing else of them.
  static Torzsadatok Beolvasas(bool helyi = true, bool csakNevek = false);

  // The relationship; nullptr when it is missing.
  const JVtype* Jogviszony(int32_t ssz, int32_t jvssz) const;
  // The employee; nullptr when it is missing. No shared record buffer is touched: a report over
  // many people takes the name from the record it got here, never from whichever one a buffer
  // held last.
  const DOLGOZOKtype* Dolgozo(int32_t ssz) const;
  // The employee's name as lists print it; empty when the employee is missing.
  std::string Nev(int32_t ssz) const;
  // The job entry of a relationship in force on `datum`.
  JVMtype Munka(const JVtype& j, const std::string& datum) const;
  // The same at the end of month `honap` of the data year.
  JVMtype MunkaHoVegen(const JVtype& j, int honap) const;
};
