#pragma once
// What the monthly pay-out reports read of the company's master data: relationships, employees
// and job entries, each file read once and indexed, so that a report over a month's results
// looks every one of them up without scanning the files again.
#include <cstdint>
#include <functional>
#include <string>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/files/DolgozoRekordHelyek.h"
#include "masterdata/Rekordok.h"
#include "masterdata/domain/DolgozoNevek.h"
#include "payroll/NyersRekordok.h"

struct Torzsadatok {
  // The files are kept as their bytes, each record decoded when it is looked up: decoded whole, a
  // large office's relationships and job entries take more than twice the memory of the files.
  NyersRekordok<JVtype> jogviszonyok;
  NyersRekordok<DOLGOZOKtype> dolgozok;                    // empty when read `csakNevek`
  bool csakNevek = false;
  DolgozoNevek nevek;                                      // `csakNevek`
  RendezettHelyek<std::tuple<int32_t, int32_t>> jvIndex;   // the relationships by code and number
  RendezettHelyek<int32_t> dolgozoIndex;

  // Reads the year folder's files through their refreshed local copies (`helyi`) or directly.
  // `csakNevek`: of the employees only the codes and names are kept (`Nev`, `VanDolgozo`; `Dolgozo`
  // finds none), for a report over the month that prints nothing else of them; `dolgozokkal`
  // false leaves the employees unread.
  static Torzsadatok Beolvasas(bool helyi = true, bool csakNevek = false, bool dolgozokkal = true);

  // The place of the relationship in `jogviszonyok`, its first record; none when it is missing.
  std::optional<size_t> JogviszonyHelye(int32_t ssz, int32_t jvssz) const;
  // The relationship; none when it is missing.
  std::optional<JVtype> Jogviszony(int32_t ssz, int32_t jvssz) const;
  // The employee, the first record of the code; none when it is missing or read `csakNevek`.
  std::optional<DOLGOZOKtype> Dolgozo(int32_t ssz) const;
  // The employee's name as lists print it; empty when the employee is missing.
  std::string Nev(int32_t ssz) const;
  // Whether the employee's record exists, however the employees were read.
  bool VanDolgozo(int32_t ssz) const;
  // The employee's job entries in file order.
  std::vector<JVMtype> Munkai(int32_t ssz) const;
  // The job entry of a relationship in force on `datum`.
  JVMtype Munka(const JVtype& j, const std::string& datum) const;
  // The same at the end of month `honap` of the data year.
  JVMtype MunkaHoVegen(const JVtype& j, int honap) const;

 private:
  // The job entries are read where each employee's lie, a piece of the file at a time as the
  // reports come to them in about the file's order: they are asked for far less than the
  // relationships, and the whole file held is as large again.
  mutable std::optional<DolgozoRekordHelyek> munkak_;
};

// The fields of a month's item line (BERD<mm>.DTA) the pay-out reports add up.
struct TetelAdat {
  int32_t ssz = 0, jvssz = 0, JVMssz = 0, hanyadik = 0;
  std::string kod;
  double sz_ert = 0;
};
// Calls `tetel` with every item line of the file at `ut` in file order, only these fields read
// (nothing when the file is missing): a month's lines are many, and decoding each whole, or
// holding them all, costs many times the reading.
void TetelekBejarasa(const std::string& ut, const std::function<void(const TetelAdat&)>& tetel);
