#pragma once
// The year's employees and job entries for a printout of many relationships, found by employee
// code without holding the files in memory. A large office's master records held at once (let
// alone decoded, with maps of copies of them) are hundreds of megabytes the system must first
// hand over, and a run over them slows down far more than in proportion; a run here holds a
// place per record and reads a record when its relationship comes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"
#include "masterdata/Rekordok.h"
#include "payroll/NyersRekordok.h"

// The records of a file found by a 32-bit key through places sorted by key, each read from the
// file when asked for: look-ups in file order read it block by block, one elsewhere reads the one
// record. A record found under another key than its place says (the file was changed meanwhile)
// makes the places be taken again; a second time is an I/O error.
class KulcsosFajl {
 public:
  // The file at `ut` of records of `rekordMeret` bytes keyed by the 32-bit field at `kulcsHely`;
  // a missing file has no records.
  KulcsosFajl(const std::string& ut, int rekordMeret, size_t kulcsHely);
  // The bytes of the first record of the key in file order, valid until the next call; null when
  // there is none.
  const uint8_t* Elso(int32_t kulcs);
  // The records of the key in file order, each handed to `ki` (the bytes valid during the call).
  template <class F>
  void Mind(int32_t kulcs, F ki) {
    const size_t meret = static_cast<size_t>(f_.RecordSize());
    for (int probak = 0;; ++probak) {
      sajat_.clear();
      bool jo = true;
      for (auto [it, vege] = index_.Mind(kulcs); it != vege && jo; ++it) {
        const uint8_t* p = Olvas(it->second, kulcs);
        if (p) sajat_.insert(sajat_.end(), p, p + meret);
        else jo = false;
      }
      if (jo) break;
      Valtozott(probak);
    }
    for (size_t i = 0; i < sajat_.size(); i += meret) ki(sajat_.data() + i);
  }

 private:
  void Indexeles();
  // The record at place `hely` if it still has the key, else null.
  const uint8_t* Olvas(size_t hely, int32_t kulcs);
  void Valtozott(int probak);

  std::string ut_;
  size_t kulcsHely_;
  RecordFile f_;
  RendezettHelyek<int32_t> index_;
  std::vector<uint8_t> sajat_;  // the records of the last key asked for
  int64_t utolsoHely_ = -1;
  const uint8_t* utolso_ = nullptr;
};

class TorzsKereso {
 public:
  // From the files at the paths given (the caller refreshes the local copies); a missing file
  // has no records.
  TorzsKereso(const std::string& dolgozokUt, const std::string& munkakUt);
  // The employee's first record in file order (what a search from the start of the file finds),
  // decoded into a buffer that the next call overwrites; null when the employee has none.
  const DOLGOZOKtype* Dolgozo(int32_t ssz);
  // The employee's job entries in file order, until the next call.
  const std::vector<JVMtype>& Munkai(int32_t ssz);
  // The job entry of `jv` in force on `datum`, by ErvenyesMunka over the employee's entries in
  // file order.
  JVMtype Munka(const JVtype& jv, const std::string& datum);

 private:
  KulcsosFajl dolgozok_, munkak_;
  DOLGOZOKtype dolgozo_;
  std::vector<JVMtype> sajat_;
};
