#pragma once
// What a calculation reads, noted while it runs: every read of an employee's records the engine
// makes passes here (`DolgozoRekordjai`), and the calculation being made keeps each file and
// employee it read with a digest of what the read returned. A recorded calculation worked again
// sees its month without the calculations recorded after it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/files/FajlbolKepzett.h"
#include "masterdata/Rekordok.h"

struct SzamfejtesKornyezet;
class TobbFajlosValtozas;

// One input a read returned: the file (a company-folder path kept relative), its record size, the
// employee read, and a digest of the records returned in order (missing file: none).
struct SzamfejtesBemenet {
  std::string ut;
  int32_t meret = 0;
  int32_t ssz = 0;
  uint64_t lenyomat = 0;
  // In a window only: the file's stamp when it was read. A file whose stamp is still that holds
  // what was read, and need not be read again to tell.
  bool pecsetVan = false;
  std::optional<FajlPecset> pecset;
  // In a window only, for a file found missing: its folder's stamp, taken before the file was
  // looked for, when that stamp tells whether a name has come into the folder since. While the
  // folder keeps it, the file is still missing: one look at the folder serves all its files.
  std::optional<FajlPecset> mappaPecset;
};

// One answer a question of the calculation got, in the order asked.
struct SzamfejtesValasz {
  enum Fajta : uint8_t { IgenNem = 1, IgenNemAlapNem, Ertek, Szorzo, TavolletiDij, AtlagNapi, Munkanapok, SpecAlap };
  enum Mod : uint8_t { Megse = 0, Adott = 1, Javaslat = 2 };  // cancelled, given, the proposal taken
  uint8_t fajta = 0;
  uint8_t mod = Megse;
  std::string kerdes;  // the question's words, to tell that the same was asked
  std::string ertek;   // the answer given, as text ("1"/"0", a number, two numbers)
};

struct SzamfejtesAlapja {
  std::vector<SzamfejtesBemenet> bemenetek;
  // The records the calculation started from, as digests (the working time without its number).
  uint64_t jogviszony = 0, munka = 0, dolgozo = 0, beallitas = 0, munkaido = 0;
  std::vector<SzamfejtesValasz> valaszok;
  std::vector<JRtype> sorok;  // the lines it started from, and which took part
  std::vector<bool> jelolt;
  int32_t bertablaTetel = 0;
  int32_t modszer = 0;
  // The figures the calculation gave (its result and its valued lines), as one digest: what the
  // clerk saw.
  uint64_t szamitott = 0;
  // What the garnishment step deducted: worked again, the calculation keeps it (the one pass
  // decides a garnishment again from the debts as they stand; its own recording lowered them).
  double letiltas = 0;
  uint8_t letiltasKezi = 0;
  // In a window only, never kept: the calculation as it began, to be worked again at its recording.
  std::shared_ptr<const SzamfejtesKornyezet> kezdet;
  // The sick-leave days the year's earlier months held when a calculation with sick-leave days
  // was made (-1: it has none, or it was kept before this was), and its own. Which of its days
  // fall past the year's limit is the clerk's to decide in the calendar: the recording refuses
  // when that moved meanwhile, and the gate and the check name it when it moved since.
  int32_t korabbiBetegszabadsag = -1;
  int32_t betegszabadsagNapok = 0;
  std::unordered_map<std::string, std::vector<size_t>> jegyzett;  // `bemenetek` by file, while noting
};


// Notes, while it lives, every read of an employee's records (`DolgozoRekordjai`) into `alapja`.
// One calculation at a time: a nested one notes into the innermost.
class BemenetFigyelo {
 public:
  explicit BemenetFigyelo(SzamfejtesAlapja& alapja);
  ~BemenetFigyelo();
  BemenetFigyelo(const BemenetFigyelo&) = delete;
  BemenetFigyelo& operator=(const BemenetFigyelo&) = delete;

 private:
  SzamfejtesAlapja* elozo_;
};
// While it lives, reads are not noted: a step whose files the calculation's own recording changes.
class BemenetSzunet {
 public:
  BemenetSzunet();
  ~BemenetSzunet();
  BemenetSzunet(const BemenetSzunet&) = delete;
  BemenetSzunet& operator=(const BemenetSzunet&) = delete;
};
// Told by the record reads of the engine: the records of employee `ssz` in file `ut` a read
// returned. A calculation worked again for its recorded number drops the month's own later
// calculations of the relationship, which were not there when it was made.
void BemenetOlvasva(const std::string& ut, int meret, int32_t ssz, std::vector<std::vector<uint8_t>>& rekordok,
                    const std::optional<FajlPecset>* pecset, const std::optional<FajlPecset>* mappaPecset = nullptr);
// Whether a read must be told (`BemenetOlvasva`): a calculation is noting, or one is worked again.
bool BemenetFigyelesKell();

// The digest of records in order, as a read returned them.
uint64_t RekordokLenyomata(const std::vector<std::vector<uint8_t>>& v);
// While it lives, reads of the month of `berj` and `berd` leave out the relationship's (`jvssz`)
// calculations from number `hanyadik` on: a recorded calculation worked again sees its month as
// it was when it was made, those before it as they stand.
class UjraSzuro {
 public:
  UjraSzuro(std::string berj, std::string berd, int32_t jvssz, int32_t hanyadik);
  ~UjraSzuro();
  UjraSzuro(const UjraSzuro&) = delete;
  UjraSzuro& operator=(const UjraSzuro&) = delete;
};

// Whether two paths name the same file ("a/./b" and "a/b" alike).
bool AzonosUtvonal(const std::string& a, const std::string& b);

// While it lives, reads of the files change `v` writes return an employee's records as the change
// will leave them (of those files only `fajlok`, when named): a calculation worked again to be kept
// beside the figures the change gives it, or a later calculation worked again in the same change,
// reads the state it is kept for, not the one the change replaces.
class ValtozasUtaniOlvasas {
 public:
  explicit ValtozasUtaniOlvasas(const TobbFajlosValtozas& v, const std::vector<std::string>& fajlok = {});
  ~ValtozasUtaniOlvasas();
  ValtozasUtaniOlvasas(const ValtozasUtaniOlvasas&) = delete;
  ValtozasUtaniOlvasas& operator=(const ValtozasUtaniOlvasas&) = delete;

 private:
  const TobbFajlosValtozas& v_;
  ValtozasUtaniOlvasas* elozo_;
  std::map<std::string, std::string> fajlok_;  // by normal path, the path as the change names it
  std::unordered_map<std::string, std::optional<std::vector<uint8_t>>> utana_;
  friend void BemenetOlvasva(const std::string&, int, int32_t, std::vector<std::vector<uint8_t>>&,
                             const std::optional<FajlPecset>*, const std::optional<FajlPecset>*);
};
