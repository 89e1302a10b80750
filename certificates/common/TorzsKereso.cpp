/*
 * Finds employees and job entries by key while keeping just sorted record places in memory. Elso
 * and Mind look a key up in index_, and Olvas reads the record and checks its key. A mismatch goes
 * to Valtozott, which rebuilds the index once before giving up.
 */
#include "certificates/common/TorzsKereso.h"

#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "masterdata/domain/JogviszonyMunka.h"

KulcsosFajl::KulcsosFajl(const std::string& ut, int rekordMeret, size_t kulcsHely)
    : ut_(ut), kulcsHely_(kulcsHely), f_(rekordMeret) {
  Indexeles();
}

// The remembered record is dropped because it points into the file's read buffer. An empty key
// list leaves the file unopened, and lookups then end at the index.
void KulcsosFajl::Indexeles() {
  if (f_.IsOpen()) f_.Close();
  utolsoHely_ = -1;
  utolso_ = nullptr;
  std::vector<int32_t> kulcsok;
  ForEachRecord(
      ut_, f_.RecordSize(), [&](int64_t n) { kulcsok.reserve(static_cast<size_t>(n)); },
      [&](const uint8_t* p) { kulcsok.push_back(rec::GetI32(p + kulcsHely_)); });
  index_ = RendezettHelyek<int32_t>(kulcsok.size(), [&](size_t i) { return kulcsok[i]; });
  if (kulcsok.empty()) return;
  f_.Assign(ut_);
  f_.OpenRead();
}

const uint8_t* KulcsosFajl::Olvas(size_t hely, int32_t kulcs) {
  const int64_t h = static_cast<int64_t>(hely);
  if (h != utolsoHely_) {
    // A few records on in the block are read over rather than sought: a seek within the block
    // looks at the file first.
    const int64_t pos = f_.FilePos();
    // From position 10, place 14 is reached by reading over records 10 to 13; place 40 is sought.
    if (h > pos && h - pos <= 16) {
      while (f_.FilePos() < h) f_.ReadInPlace();
    } else if (h != pos) {
      f_.Seek(h);
    }
    utolso_ = f_.ReadInPlace();
    utolsoHely_ = h;
  }
  return rec::GetI32(utolso_ + kulcsHely_) == kulcs ? utolso_ : nullptr;
}

// The first mismatch (probak 0) reindexes, the next one throws.
void KulcsosFajl::Valtozott(int probak) {
  if (probak > 0) throw IoError(iocode::ReadFault, ut_);
  Indexeles();
}

const uint8_t* KulcsosFajl::Elso(int32_t kulcs) {
  for (int probak = 0;; ++probak) {
    const int64_t i = index_.Elso(kulcs);
    if (i < 0) return nullptr;
    if (const uint8_t* p = Olvas(static_cast<size_t>(i), kulcs)) return p;
    Valtozott(probak);
  }
}

TorzsKereso::TorzsKereso(const std::string& dolgozokUt, const std::string& munkakUt)
    : dolgozok_(dolgozokUt, DOLGOZOKtype::kSize, EgeszMezoHelye<DOLGOZOKtype>("ssz")),
      munkak_(munkakUt, JVMtype::kSize, EgeszMezoHelye<JVMtype>("ssz")) {}

const DOLGOZOKtype* TorzsKereso::Dolgozo(int32_t ssz) {
  const uint8_t* p = dolgozok_.Elso(ssz);
  if (!p) return nullptr;
  dolgozo_.FromBytes(p);
  return &dolgozo_;
}

// The returned reference is to sajat_, so a second call replaces the entries the first caller
// still holds.
const std::vector<JVMtype>& TorzsKereso::Munkai(int32_t ssz) {
  sajat_.clear();
  munkak_.Mind(ssz, [&](const uint8_t* p) { sajat_.emplace_back().FromBytes(p); });
  return sajat_;
}

JVMtype TorzsKereso::Munka(const JVtype& jv, const std::string& datum) { return ErvenyesMunka(jv, datum, Munkai(jv.ssz)); }
