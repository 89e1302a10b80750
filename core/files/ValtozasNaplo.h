#pragma once
// A change of several record files that belong together (a recorded calculation: its result, its
// lines, its working time, the advances and garnishments it settled), made so that it takes
// effect whole or not at all.
//
// The change is gathered in memory as the records each file gets and its new length. Then the
// whole of it is written into the journal "VALTNAPL.DTA" of the folder that holds the files
// and made durable: that is the commit point. Only then are the files written and made durable,
// and the journal is emptied at the end (written in place, it stays in the folder). A failure before the commit leaves every file as it was; a failure after
// it leaves a journal that `FuggoValtozasBefejezese` carries out to the end, by this workstation
// or any other, before the next change of the folder. Carrying it out twice does no harm: each
// record is written at its place and each length set outright.
//
// A file most of whose records would move (a record taken out near its start) is instead
// replaced whole: its new version is written beside it and made durable before the commit, and
// carrying the change out renames it into place; a rename already done has no new version left
// to rename, so that too may be carried out twice. The journal then names the file without its
// records. As with every structural rewrite, the change runs under the company's exclusive lock
// and no file variable holds the file open meanwhile.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/files/CompanyLock.h"
#include "core/files/FajlbolKepzett.h"
#include "core/files/IoError.h"

// A failure after a change was committed, which an attempt to carry it out at once did not get
// past either: the change stands in the journal and the next change or opening of the folder
// completes it. Whoever tells the user says the change is made: a clerk told it failed would make
// it a second time. Its text says so after the failure's own.
class ElkotelezettValtozasHiba : public IoError {
 public:
  explicit ElkotelezettValtozasHiba(const IoError& eredeti);
  const char* what() const noexcept override { return szoveg_.c_str(); }
  // The failure's own message, without the explanation.
  const std::string& Eredeti() const { return eredeti_; }

 private:
  std::string eredeti_, szoveg_;
};

// Stamps by full path. A change touches a few files: they are looked up one by one.
class PecsetLista {
 public:
  void Tesz(const std::string& utvonal, const FajlPecset& pecset) {
    for (auto& [ut, p] : v_)
      if (ut == utvonal) {
        p = pecset;
        return;
      }
    v_.emplace_back(utvonal, pecset);
  }
  std::optional<FajlPecset> Keres(const std::string& utvonal) const {
    for (const auto& [ut, p] : v_)
      if (ut == utvonal) return p;
    return std::nullopt;
  }

 private:
  std::vector<std::pair<std::string, FajlPecset>> v_;
};

class TobbFajlosValtozas {
 public:
  // `mappa`: the folder the journal lives in; every file of the change lies under it.
  // `jel`: what the journal is known by, returned when another attempt completes it.
  TobbFajlosValtozas(std::string mappa, std::string jel);

  // Records `n` onwards of the file get `bajtok` (whole records of `rekordMeret` bytes).
  void Iras(const std::string& utvonal, int rekordMeret, int64_t n, const std::vector<uint8_t>& bajtok);
  void Iras(const std::string& utvonal, int rekordMeret, int64_t n, std::vector<uint8_t>&& bajtok);
  // The file holds `rekordok` records after the change (created when missing).
  void Hossz(const std::string& utvonal, int rekordMeret, int64_t rekordok);
  // The file goes from `regi` to `uj` (raw records): only the records that differ are written,
  // and the length is set.
  void Csere(const std::string& utvonal, int rekordMeret, const std::vector<std::vector<uint8_t>>& regi,
             const std::vector<std::vector<uint8_t>>& uj);
  // The same with each side's records laid end to end in one buffer.
  void CsereLapos(const std::string& utvonal, int rekordMeret, const std::vector<uint8_t>& regi,
                  const std::vector<uint8_t>& uj);
  // The same, but when more than half of the new records differ from the record now at their
  // place the file is replaced whole by `uj` written beside it, as CsereUjValtozattal does: a
  // rebuilt file is then held once, not also in the journal. Not for a file the change also
  // writes in place.
  void CsereLaposUjValtozattal(const std::string& utvonal, int rekordMeret, const std::vector<uint8_t>& regi,
                               std::vector<uint8_t> uj);
  // The file, whose bytes are `regi`, keeps the records `marad` marks, in order. When more than
  // half of those would differ from the record now at their place, the file is replaced whole by
  // its new version written beside it (made in `regi`'s own memory): the journal then holds no
  // copy of the records that only shift, and the file is written once. Otherwise as Csere. Not for
  // a file the change also writes in place.
  void CsereUjValtozattal(const std::string& utvonal, int rekordMeret, std::vector<uint8_t> regi,
                          const std::vector<bool>& marad);
  // The same for a file read again from the disk rather than held in memory: when the records
  // after the first one taken out are more than half of those that stay, the new version is
  // written as the file is read (`UjValtozatIrasa`); otherwise the file is read whole and changed
  // as CsereUjValtozattal does. Records beyond `marad` stay.
  void Szures(const std::string& utvonal, int rekordMeret, const std::vector<bool>& marad);
  // The file keeps its length and gets `uj`, its whole content after the change; `valtozott` marks
  // the records that differ from what the file holds now. When more than half of them differ, the
  // file is replaced whole by `uj` written beside it (the journal then holds no copy of the
  // records); otherwise only the marked records are written in place. Not for a file the change
  // also writes otherwise.
  void Modositas(const std::string& utvonal, int rekordMeret, std::vector<uint8_t> uj,
                 const std::vector<bool>& valtozott);

  // The file is replaced whole by a new version written beside it now: `fill` hands each record
  // of the version, in order, to the function it is given. For a change that makes most records
  // of a large file anew, so that the version is never held in memory. Until the commit the
  // version is removed again on any failure, and when the change is given up.
  using RekordAtado = std::function<void(const uint8_t*)>;
  void UjValtozatIrasa(const std::string& utvonal, int rekordMeret, const std::function<void(const RekordAtado&)>& fill);

  TobbFajlosValtozas(const TobbFajlosValtozas&) = delete;
  TobbFajlosValtozas& operator=(const TobbFajlosValtozas&) = delete;
  ~TobbFajlosValtozas();

  // The stamp of a file of the change (or of the journal), taken by the caller under the exclusive
  // lock it holds now; nothing may replace the file before Vegrehajtas. The change then writes
  // into the file kept open from an earlier change without looking at its path again.
  void IsmertPecset(const std::string& utvonal, const FajlPecset& pecset) { ismertek_.Tesz(utvonal, pecset); }

  bool Ures() const { return fajlok_.empty(); }
  // Commits and carries out the change; throws IoError. After a throw the change never happened;
  // a failure after the commit is followed by one more attempt to carry the change out, and when
  // that fails too ElkotelezettValtozasHiba is thrown: the change waits in the journal.
  void Vegrehajtas();
  // What follows every change of several files, wherever it is made: a follower is told the change
  // and the files it writes (full paths) before anything of it is written, under the caller's
  // lock, and gives back what it does once the change is carried out (nothing when the change is
  // none of its business). The change may be looked at (Irasai before, Pecset after) but not
  // altered, and it outlives what the follower gives back. A follower's failure afterwards never
  // turns the change into a failure.
  using Koveto = std::function<std::function<void()>(const TobbFajlosValtozas& v, const std::vector<std::string>& fajlok)>;
  static void KovetoFelvetel(Koveto k);
  // The stamp of a file the change wrote in place, as it was left: none for a file not written so
  // or whose stamp could not be had.
  std::optional<FajlPecset> Pecset(const std::string& utvonal) const { return pecsetek_.Keres(utvonal); }
  // Before Vegrehajtas: the whole records of the file at `utvonal` as the change leaves it; none
  // when the change does not write it. Throws IoError as RekordBajtok does.
  std::optional<std::vector<uint8_t>> Utana(const std::string& utvonal) const;

  struct Fajl {
    int rekordMeret = 0;
    int64_t hossz = -1;  // records after the change; -1: as the writes leave it
    std::vector<std::pair<int64_t, std::vector<uint8_t>>> irasok;
    bool egeszben = false;              // replaced whole by its new version written beside it
    std::vector<uint8_t> ujValtozat;    // that version, until it is written (not journalled)
    // When not empty, the version is these runs of `ujValtozat` (start, length), one after the
    // other: the records that stay are written from where they lie, not moved together first.
    std::vector<std::pair<size_t, size_t>> ujFutamok;
    bool ujValtozatKesz = false;        // that version is on the disk already, written by the caller
  };
  // What the change writes to the file at `utvonal` (full path), as gathered: its records in place
  // and its new length, or its replacing whole; none when the change does not write it.
  const Fajl* Irasai(const std::string& utvonal) const;

 private:
  Fajl& HelybenIrt(const std::string& utvonal);  // the file's entry, refused for a file replaced whole
  void HelybenCsere(const std::string& utvonal, int rekordMeret, const std::vector<uint8_t>& regi,
                    const std::vector<uint8_t>& uj);
  // Runs of the records of `uj` that `elter(i)` marks become one write each; the length is set.
  template <class Elter>
  void FutamokIrasa(const std::string& utvonal, int rekordMeret, const std::vector<uint8_t>& uj, Elter elter);
  Fajl& EgeszbenIrt(const std::string& utvonal);  // the file's entry, refused for a file written in place
  static void EgeszbenCsere(Fajl& f, int rekordMeret, std::vector<uint8_t> uj);
  // After a failure past the commit: one more attempt, else ElkotelezettValtozasHiba.
  void ElkotelezettBefejezese(const IoError& hiba);
  void Elvegzes();

  std::string mappa_, jel_;
  bool elkotelezett_ = false;  // the journal is durable: the new versions belong to it
  std::map<std::string, Fajl> fajlok_;  // by path relative to `mappa_`, in a fixed order
  PecsetLista pecsetek_;  // after Vegrehajtas
  PecsetLista ismertek_;  // IsmertPecset's
};

// Reads `n` bytes at byte `hol` of the record file at `utvonal`, which a change is about to write
// (opened for writing, and kept open for it). `pecset`: its stamp taken under the exclusive lock
// held now, when the caller has one. Throws IoError, a missing file included.
size_t ValtozoFajlOlvasasa(const std::string& utvonal, const std::optional<FajlPecset>& pecset, uint8_t* b, size_t n,
                           int64_t hol);

// The sum a journal (or any record of a change) ends with, telling a whole one from one cut short.
uint64_t NaploEllenorzoOsszeg(const uint8_t* p, size_t n);

// The journal of `mappa`.
std::string ValtozasNaploUtvonal(const std::string& mappa);
// Where the new version of a file replaced whole waits until it is renamed into place.
std::string UjValtozatUtvonal(const std::string& utvonal);
// The whole records of the file at `utvonal` as one run of bytes, for a change that rewrites it;
// none when the file is missing. Any other failure to open it throws: a file taken for empty
// would have its records overwritten.
std::vector<uint8_t> RekordBajtok(const std::string& utvonal, int rekordMeret);

// Carries out a change left committed in `mappa` and empties its journal (one left by an earlier
// version, which created a journal for each change, is removed); a journal that never reached its
// commit is thrown away. Returns the finished change's `jel`, nothing when there was
// none. Throws IoError when the files cannot be written (the journal then stays for next time).
// `naploPecset`: the emptied journal's stamp, when it was looked at through the journal kept open,
// for the next change made under the same lock (TobbFajlosValtozas::IsmertPecset).
std::optional<std::string> FuggoValtozasBefejezese(const std::string& mappa,
                                                   std::optional<FajlPecset>* naploPecset = nullptr);

// Whether the journal of `mappa` holds anything for FuggoValtozasBefejezese to carry out or throw
// away (anything but an emptied journal); only reads.
bool FuggoValtozasVan(const std::string& mappa);

// Holds the company (or W) of the lock folder `mappa` shared, as of a moment that holds whole
// changes only. A workstation that stopped after committing a change and before writing every
// file of it leaves the files with part of the change (a calculation's lines without its result)
// until the next change or opening; a copy or a report taken meanwhile would hold that part as
// data. So a change found pending is carried out first, under the exclusive lock, or waited for
// while another workstation carries it out. Under the shared lock nobody commits a change, so the
// moment stays whole while the object lives. Throws IoError when the change cannot be carried
// out, OperationCancelled when the operator gives up waiting.
class EgeszValtozasokPillanata {
 public:
  explicit EgeszValtozasokPillanata(const std::string& mappa);
  EgeszValtozasokPillanata(const EgeszValtozasokPillanata&) = delete;
  EgeszValtozasokPillanata& operator=(const EgeszValtozasokPillanata&) = delete;

 private:
  std::optional<SharedLock> zar_;
};
