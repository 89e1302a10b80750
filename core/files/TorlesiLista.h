#pragma once
// Files a set of files takes out of its folder (a restore removes the year's files its backup did
// not hold). A text file cannot be renamed away, so the set brings in, beside its other files, a
// list naming them ("TORLENDO.NPL"): the list is in exactly when the set is in, and is carried
// out right after the commit, or by the next opening of the company when that did not finish.
// The list names each file with its size and modification time as the set found it: a file
// written since (a month calculated after the restore) is no longer the file the set meant, and
// stays.
//
//   const auto torlendok = TorlendokFelvetele(EvUtvonal(), {"BERJ04.DTA", "BERD04.DTA"});
//   TextFileSet keszlet;
//   ...
//   TorlendokKeszletbe(keszlet, EvUtvonal(), torlendok);
//   keszlet.Commit();
//   TorlendokEredmenye e;
//   TorlendokTorlese(EvUtvonal(), torlendok, e);
#include <cstdint>
#include <string>
#include <vector>

class TextFileSet;

// A file to take out, as it was when the set was made.
struct TorlendoFajl {
  std::string nev;          // in its folder
  int64_t meret = -1;       // size; -1 in a list of an older program, which names no state
  int64_t ido = -1;         // modification time, nanoseconds
};

// What carrying out a list did, filled as it goes: what was done before a failure is known too.
struct TorlendokEredmenye {
  std::vector<std::string> torolt;     // removed
  std::vector<std::string> valtozott;  // left in place: written since the list was made
};

// The list of the files to remove from `mappa`.
std::string TorlendokUtvonal(const std::string& mappa);
// The files of `mappa` named `nevek` as they are now; a file not there is left out. Throws
// IoError when a file cannot be looked at.
std::vector<TorlendoFajl> TorlendokFelvetele(const std::string& mappa, const std::vector<std::string>& nevek);
// Adds to `keszlet` the list naming `torlendok`, files of `mappa`; nothing when empty.
void TorlendokKeszletbe(TextFileSet& keszlet, const std::string& mappa, const std::vector<TorlendoFajl>& torlendok);
// Removes each file of `mappa` that `torlendok` names and that is still as named there (one
// already gone is no error, one written since stays), then the list. A removal that fails is
// tried once more. Throws IoError when a file cannot be looked at or removed, or the folder not
// flushed: the list then stays for the next opening.
void TorlendokTorlese(const std::string& mappa, const std::vector<TorlendoFajl>& torlendok, TorlendokEredmenye& eredmeny);
// Carries out the list left in `mappa` the same way (nothing when there is none). Throws IoError
// when it cannot be read or carried out: the list then stays for the next attempt. A list that is
// not whole was never this program's to carry out, and goes without removing anything.
TorlendokEredmenye FuggoTorlesekBefejezese(const std::string& mappa);
