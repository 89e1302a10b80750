#pragma once
// What is kept derived from a whole record file between calls (where each key's record lies, a
// sum per employee), so that an operation repeated for every employee of a large company does not
// read the file again each time. It is taken again whenever the file is no longer the one it was
// taken from: another file in its place, or another length or modification time. Every writer,
// of this program or of another workstation, changes one of them; a file that is missing is
// taken again at every call.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/MegtartottAdatok.h"
#include "platform/Os.h"

struct FajlPecset {
  uint64_t eszkoz = 0, inode = 0;
  int64_t meret = -1, ido = -1;
  bool operator==(const FajlPecset&) const = default;
};

// One piece of work (a calculation) that reads files it does not change itself: while it lasts,
// what is kept of a file the piece has already looked at is taken without looking again, so that
// a file asked for every line of a calculation is looked at once for it. What another workstation
// writes meanwhile is seen by the next piece. Pieces may nest; the outermost one counts.
class FajlNezesKor {
 public:
  FajlNezesKor() {
    if (melyseg_++ == 0) ++szamlalo_;
  }
  ~FajlNezesKor() { --melyseg_; }
  FajlNezesKor(const FajlNezesKor&) = delete;
  FajlNezesKor& operator=(const FajlNezesKor&) = delete;
  // The piece under way, 0 outside any: what was looked at in the piece numbered so may be trusted.
  static uint64_t Aktualis() { return melyseg_ > 0 ? szamlalo_ : 0; }

 private:
  static inline int melyseg_ = 0;
  static inline uint64_t szamlalo_ = 0;
};

// The stamp of the file at `ut` now; none when it cannot be had (the file is missing).
inline std::optional<FajlPecset> FajlPecsetje(const std::string& ut) {
  FajlPecset p;
  if (platform::os::PathStamp(ut, p.eszkoz, p.inode, p.meret, p.ido)) return std::nullopt;
  return p;
}

// Told when a change of this program has written whole records into a file at their places and
// cut nothing: records rewritten in place, or appended at its end. `elotte` and `utana` are the
// file's stamps around the change, `irasok` the runs written, each from its record number (in the
// order written; none begins past the end the runs before it left). What is kept of a file whose
// stamp was `elotte` may take the records in and the new stamp, instead of reading the whole file
// again.
using HozzafuzesFigyelo = void (*)(const std::string& ut, const FajlPecset& elotte, const FajlPecset& utana,
                                   int rekordMeret,
                                   const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& irasok);
void HozzafuzesFigyeloFelvetel(HozzafuzesFigyelo f);
void HozzafuzesTortent(const std::string& ut, const FajlPecset& elotte, const FajlPecset& utana, int rekordMeret,
                       const std::vector<std::pair<int64_t, std::vector<uint8_t>>>& irasok);

// T of each file, by path.
template <class T>
class FajlbolKepzett : public MegtartottAdat {
 public:
  // T as the file at `ut` holds it now: `kepzes(T&)` makes it anew, from an empty T, when the
  // file is not the one it was made from. The stamp is taken before `kepzes` reads the file, so
  // that a change made while it reads is noticed at the next call.
  template <class F>
  const T& Aktualis(const std::string& ut, F&& kepzes) {
    const auto p = FajlPecsetje(ut);
    Tetel& t = tetelek_[ut];
    if (!p || !t.pecset || *p != *t.pecset) {
      t.pecset.reset();
      t.ertek = T{};
      kepzes(t.ertek);
      t.pecset = p;
    }
    return t.ertek;
  }
  // Forgets every file: a change that may keep its stamp was made, or the memory is wanted back.
  void Elengedes() override { std::map<std::string, Tetel>().swap(tetelek_); }

 private:
  struct Tetel {
    std::optional<FajlPecset> pecset;
    T ertek;
  };
  std::map<std::string, Tetel> tetelek_;
};
