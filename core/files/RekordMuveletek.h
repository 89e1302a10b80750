#pragma once
// The record-file operations every list window needs: remove a record and close the gap, keep
// removed records in a deleted-records store, rewrite a file keeping some of its records, swap two
// records, and find a record again by its key.
//
// A window remembers record numbers from the list it read a moment ago; another workstation may
// have moved or removed records since. So every change a window makes through a remembered
// number goes through the key: the remembered number is used only while its record still holds
// the key, otherwise the record is searched for, and when it is gone nothing is written.
//
// Structural changes (removal, rewrite) write the new file beside the old one and rename it into
// place, so an interruption never leaves a record doubled or lost. The file variable is left open
// or closed as the caller had it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/Record.h"
#include "core/files/RecordFile.h"
#include "core/files/TarolhatoSzoveg.h"

// Tells whether a record (its raw bytes) is the one a key names.
using KulcsEgyezes = std::function<bool(const uint8_t*)>;

// The same for a record type, on the decoded record.
template <class R>
KulcsEgyezes Kulcs(std::function<bool(const R&)> egyezik) {
  return [egyezik = std::move(egyezik)](const uint8_t* p) {
    R r;
    r.FromBytes(p);
    return egyezik(r);
  };
}

// The record whose bytes are those `r` holds: the key of a record that has no key field of its
// own, so a record another workstation has changed since it was read is not taken for it.
template <class R>
KulcsEgyezes AzonosBajtok(const R& r) {
  const auto b = r.ToBytes();
  return [b](const uint8_t* p) { return std::equal(b.begin(), b.end(), p); };
}

// The number of the record that `egyezik` accepts: `pozicio` while that record still is the one,
// otherwise the first such record from the start of the file; -1 when the file holds none.
// `f` must be open.
int64_t RekordUjrakeres(RecordFile& f, int64_t pozicio, const KulcsEgyezes& egyezik);

// One write of records a sheet may hold, made as one step beside the sheets' write-backs: holds
// the company's write-back lock (`RekordIrasZar`) for the life of the object, and what the file's
// read block kept from before the lock is read again from the disk. (A colleague's save within one
// tick of the file clock leaves the file's length and time as they were, so the block alone would
// not tell that it changed.) Every writer of such records over what the file holds, bulk changes
// included, writes under one of these or under the company's exclusive lock. `f` must be open.
class RekordIrasLepes {
 public:
  explicit RekordIrasLepes(RecordFile& f) : zar_(LockFolderFor(f.Path())) { f.Seek(0); }

 private:
  RekordIrasZar zar_;
};

// Appends `r` at the end of the file under the write-back lock, the end found once the lock is
// held: two workstations adding at once each get a place of their own, where a length read before
// the lock would put both records at one place and lose one. A caller that gives the new record a
// number from the file's records, or refuses a duplicate, holds a `RekordIrasLepes` of its own
// around that reading and this append, so both are one step. Returns the record's number. `f`
// must be open. A text the rule of stored texts refuses is not appended (SzovegTarolasHiba).
template <class R>
int64_t RekordHozzafuzes(RecordFile& f, R& r) {
  TarolhatoRekord(r, f.Path());
  RekordIrasLepes lepes(f);
  const int64_t n = f.FileSize();
  f.Seek(n);
  f.Write(r);
  return n;
}

// Writes `r` over the record that `egyezik` accepts, found again from `pozicio`; `pozicio`
// receives the number written (-1 when the record is gone: then nothing is written and the
// result is false). The search and the write are one step under the write-back lock. A text the
// write changes that the rule of stored texts refuses is not written (SzovegTarolasHiba). `f` must
// be open.
template <class R>
bool RekordVisszairas(RecordFile& f, int64_t& pozicio, R& r, const KulcsEgyezes& egyezik) {
  RekordIrasLepes lepes(f);
  pozicio = RekordUjrakeres(f, pozicio, egyezik);
  if (pozicio < 0) return false;
  std::array<uint8_t, R::kSize> regi;
  f.Seek(pozicio);
  f.ReadRaw(regi.data());
  const auto uj = r.ToBytes();
  TarolhatoSzovegek(R::layout().fields(), uj.data(), regi.data(), f.Path());
  f.Seek(pozicio);
  f.Write(r);
  return true;
}

// A record a window read and will write back whole. Another workstation may change or remove it
// meanwhile; writing the window's whole record then would wipe that change unseen. So the window
// keeps the bytes it read, and a write-back goes through only while the file still holds the bytes
// it expects there.
template <class R>
struct OlvasottRekord {
  using Bajtok = std::array<uint8_t, R::kSize>;
  Bajtok olvasott{};  // as read: what the typing in the window changes
  Bajtok varhato{};   // what the file should hold: as read, or a fresh version accepted to write over
  Bajtok friss{};     // what the file held when a write-back was refused
  void Olvasva(const R& r) { olvasott = varhato = r.ToBytes(); }
};

// Elutasitva: a check of the caller's own refused the write and the caller has told why.
enum class VisszairasEredmeny { Irva, Valtozott, Eltunt, Elutasitva };

// What a write-back over a fresh version writes: the fields in which `beirt` (the window's record)
// differs from `olvasott` (texts compared without their padding spaces) are taken from `beirt`,
// everything else stays as `friss` holds it.
void MezokFrissre(const std::vector<rec::FieldInfo>& mezok, const uint8_t* olvasott, const uint8_t* beirt,
                  uint8_t* friss, int meret);

// Writes `r` back over the record that holds the bytes `o.varhato`, looked for from `pozicio`
// (which receives where it lies now). When those are a fresh version (not the bytes read), what is
// written is that version with the fields the window changed (`MezokFrissre`), and `r` receives
// it. When no record holds them, nothing is written: Valtozott when `kulcs` (the record's own key;
// empty for a record that has none) still finds it, its bytes now in `o.friss`; Eltunt otherwise.
// The compare and the write are one step under the company's write-back lock (`RekordIrasZar`):
// two workstations saving one record at the same moment could otherwise both find the bytes they
// expect and the second write would wipe the first unseen. A text the write changes that the rule
// of stored texts refuses is not written (SzovegTarolasHiba), `r` and `o` left as they were. `f`
// must be open.
template <class R>
VisszairasEredmeny RekordVisszairas(RecordFile& f, int64_t& pozicio, R& r, const KulcsEgyezes& kulcs, OlvasottRekord<R>& o) {
  // What the file held before the lock was taken may be in the read block still; the compare
  // must see what is on the disk now.
  RekordIrasLepes lepes(f);
  const auto& varhato = o.varhato;
  int64_t n = RekordUjrakeres(f, pozicio, [&varhato](const uint8_t* p) {
    return std::equal(varhato.begin(), varhato.end(), p);
  });
  if (n < 0) {
    n = kulcs ? RekordUjrakeres(f, pozicio, kulcs) : -1;
    if (n < 0) return VisszairasEredmeny::Eltunt;
    pozicio = n;
    f.Seek(n);
    f.ReadRaw(o.friss.data());
    return VisszairasEredmeny::Valtozott;
  }
  pozicio = n;
  const auto beirt = r.ToBytes();
  auto most = varhato;
  if (o.varhato != o.olvasott) MezokFrissre(R::layout().fields(), o.olvasott.data(), beirt.data(), most.data(), R::kSize);
  TarolhatoSzovegek(R::layout().fields(), o.varhato != o.olvasott ? most.data() : beirt.data(), varhato.data(), f.Path());
  if (o.varhato != o.olvasott) r.FromBytes(most.data());
  f.Seek(n);
  f.Write(r);
  o.Olvasva(r);
  return VisszairasEredmeny::Irva;
}

// Removes record `n`: every later record moves one place forward and the file is one record
// shorter. False, and the file unchanged, when `n` is not a record of the file.
bool RekordTorles(RecordFile& f, int64_t n);
// Removes the record that `egyezik` accepts, found again from `pozicio`; false when it is gone.
bool RekordTorlesKulccsal(RecordFile& f, int64_t pozicio, const KulcsEgyezes& egyezik);

// Removes from the file at `utvonal` (records of `recordSize` bytes) the record that `egyezik`
// accepts, found again from `pozicio`, holding the file's folder exclusively while the gap is
// closed; false, and nothing removed, when it is gone.
bool RekordTorlesFajlbol(const std::string& utvonal, int recordSize, int64_t pozicio, const KulcsEgyezes& egyezik);
// The same for the record whose bytes are those of `r`.
template <class R>
bool RekordTorlesFajlbol(const std::string& utvonal, int64_t pozicio, const R& r) {
  return RekordTorlesFajlbol(utvonal, R::kSize, pozicio, AzonosBajtok(r));
}

// Appends one record (raw bytes of the store's record size) at the end of the deleted-records
// store `tarUtvonal`; the store is created empty when missing, never in a folder that does not
// exist.
void TarbaIras(const std::string& tarUtvonal, int recordSize, const uint8_t* rekord);
template <class R>
void TarbaIras(const std::string& tarUtvonal, const R& r) {
  auto bytes = r.ToBytes();
  TarbaIras(tarUtvonal, R::kSize, bytes.data());
}

// The same, unless the store's last record already is this one byte for byte: a cascade that
// stopped after storing the record and before removing it is run again without doubling it.
void TarbaIrasEgyszer(const std::string& tarUtvonal, int recordSize, const uint8_t* rekord);
template <class R>
void TarbaIrasEgyszer(const std::string& tarUtvonal, const R& r) {
  auto bytes = r.ToBytes();
  TarbaIrasEgyszer(tarUtvonal, R::kSize, bytes.data());
}

// Rewrites the file of `f` with only the records that `kivesz` does not pick, in their order.
// The picked records are first appended, in their order, to the store `tarUtvonal` (when it is
// not empty), so that a failure between the two steps can double a record in the store but never
// lose one. Returns the number of records taken out; a file with none picked is not rewritten.
int64_t RekordokKivetele(RecordFile& f, const KulcsEgyezes& kivesz, const std::string& tarUtvonal = {});

// Swaps the records that `egyezikA` and `egyezikB` accept, found again from `a` and `b`, as one
// step under the write-back lock; false, and nothing swapped, when either is gone. (`RekordCsere`
// swaps plain positions.)
bool RekordCsereKulccsal(RecordFile& f, int64_t a, const KulcsEgyezes& egyezikA, int64_t b,
                         const KulcsEgyezes& egyezikB);
