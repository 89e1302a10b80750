#pragma once
// Files a set of files takes out of its folder (a restore removes the year's files its backup did
// not hold). A text file cannot be renamed away, so the set brings in, beside its other files, a
// list naming them ("TORLENDO.NPL"): the list is in exactly when the set is in, and is carried
// out right after the commit, or by the next opening of the company when the run was killed
// before it was done.
//
//   TextFileSet keszlet;
//   ...
//   TorlendokKeszletbe(keszlet, EvUtvonal(), {"BERJ04.DTA", "BERD04.DTA"});
//   keszlet.Commit();
//   FuggoTorlesekBefejezese(EvUtvonal());
#include <string>
#include <vector>

class TextFileSet;

// The list of the files to remove from `mappa`.
std::string TorlendokUtvonal(const std::string& mappa);
// Adds to `keszlet` the list naming `nevek`, files of `mappa` by their names; nothing when empty.
void TorlendokKeszletbe(TextFileSet& keszlet, const std::string& mappa, const std::vector<std::string>& nevek);
// Removes the files the list of `mappa` names (one already gone is no error), then the list;
// returns the names of the files removed. Throws IoError when a file cannot be removed or the
// list cannot be read: the list then stays for the next attempt. A list that is not whole was
// never this program's to carry out, and goes without removing anything.
std::vector<std::string> FuggoTorlesekBefejezese(const std::string& mappa);
