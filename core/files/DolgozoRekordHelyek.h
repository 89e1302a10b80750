#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RecordFile;

// Where each employee's records lie in a file whose records start with the employee code, for a
// run over a whole office: an employee's records are read and decoded when the run gets to them,
// since a large office's year decoded at once does not fit in memory. The file opened at the start
// stays open, so a file put in its place later (a local copy renamed over it) leaves the run with
// what it started from, as reading it all at the start did; the open file changed in place is
// indexed again before records are read from it. A file missing at the start, or an employee it
// held nothing of then, gives nothing.
class DolgozoRekordHelyek {
 public:
  DolgozoRekordHelyek(std::string ut, int meret);
  // For a file nobody changes in place while the run reads it (a local copy the run refreshed,
  // which this program only ever replaces by a rename): the stamp taken when the file was
  // indexed is believed, so a look-up costs no look at the file. A file cut short meanwhile still
  // fails the look-up, and records found where the index no longer has them are indexed again.
  void BelyegMegtartasa() { belyegMegtartva_ = true; }
  ~DolgozoRekordHelyek();
  DolgozoRekordHelyek(DolgozoRekordHelyek&&) noexcept;
  DolgozoRekordHelyek& operator=(DolgozoRekordHelyek&&) noexcept;

  // The employee's records in file order.
  void Rekordjai(int32_t ssz, const std::function<void(const uint8_t*)>& rekord);
  template <class R>
  std::vector<R> Olvas(int32_t ssz) {
    std::vector<R> v;
    Rekordjai(ssz, [&](const uint8_t* p) { v.emplace_back().FromBytes(p); });
    return v;
  }

 private:
  // A run of consecutive records of one employee.
  struct Szakasz {
    int32_t ssz = 0;
    int32_t db = 0;
    int64_t elso = 0;
  };
  void Indexeles();
  bool Olvasas(int32_t ssz, const std::function<void(const uint8_t*)>& rekord);

  std::string ut_;
  int meret_ = 0;
  std::pair<int64_t, int64_t> pecset_;  // length and modification time of the open file
  std::unique_ptr<RecordFile> f_;
  std::vector<Szakasz> szakaszok_;  // by employee, each employee's in file order
  std::vector<uint8_t> b_;  // the records of one look-up, its room kept between look-ups
  bool belyegMegtartva_ = false;
};
