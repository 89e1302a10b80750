#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
//
// A run that prints papers for many employees in one go reads the file as a whole, as the run
// once did at its start (`Futas`): records lying one after the other are read in one piece, and
// the file's stamp is looked at once for each piece rather than for each employee, so a change
// made in place is seen from the next piece on. The piece grows only while the run goes on where
// the last one ended; look-ups here and there read no more than the employee's own records.
class DolgozoRekordHelyek {
 public:
  enum class Mod { Friss, Futas };
  DolgozoRekordHelyek(std::string ut, int meret, Mod mod = Mod::Friss);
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
  // The same with each record's number in the file.
  void SzamozottRekordjai(int32_t ssz, const std::function<void(int64_t, const uint8_t*)>& rekord);
  template <class R>
  std::vector<R> Olvas(int32_t ssz) {
    std::vector<R> v;
    Rekordjai(ssz, [&](const uint8_t* p) { v.emplace_back().FromBytes(p); });
    return v;
  }
  // The employee's first record in file order (what a search from the start of the file finds).
  template <class R>
  std::optional<R> Elso(int32_t ssz) {
    std::optional<R> r;
    Rekordjai(ssz, [&](const uint8_t* p) {
      if (!r) r.emplace().FromBytes(p);
    });
    return r;
  }

 private:
  // A run of consecutive records of one employee.
  struct Szakasz {
    int32_t ssz = 0;
    int32_t db = 0;
    int64_t elso = 0;
  };
  void Indexeles();
  bool Olvasas(int32_t ssz, const std::function<void(int64_t, const uint8_t*)>& rekord);
  // The records of the run starting with `sz` into the piece kept; false when the file is no
  // longer what was indexed.
  bool Darab(const Szakasz& sz);

  std::string ut_;
  int meret_ = 0;
  std::pair<int64_t, int64_t> pecset_;  // length and modification time of the open file
  std::unique_ptr<RecordFile> f_;
  std::vector<Szakasz> szakaszok_;  // by employee, each employee's in file order
  std::vector<uint8_t> b_;  // the records of one look-up, its room kept between look-ups
  Mod mod_ = Mod::Friss;
  // With `Futas`: the piece of the file read last (records from `darabEleje_`), and the record
  // after the last one handed over.
  std::vector<uint8_t> darab_;
  int64_t darabEleje_ = 0, darabDb_ = 0, folytatas_ = 0;
  bool belyegMegtartva_ = false;
};
