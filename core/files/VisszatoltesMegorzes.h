#pragma once
// What left the company (a batch sent to the bank, a tax paid to the authority) happened outside
// its data, and no restore takes it back: the files that record it keep, across a restore, what
// they recorded since the backup. Each layer registers its own files beside them; the restore
// walks the list, names what it keeps in its question, and writes the files joined in the same
// set as the files it brings back.
//
//   MegorzendoFajlokRegisztralasa({{&kHaviFeladasFajl, SorokMegtartasa}});
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/files/AdatFajlKatalogus.h"

// A registered file's two versions at a restore; those of the other registered files too (a sent
// weekly item is known by the weekly batches' record).
struct MegorzesForras {
  // The backup's bytes; nothing when the package does not hold the file.
  std::function<std::optional<std::string>(const AdatFajl&)> mentett;
  // The bytes now; nothing when the file does not exist.
  std::function<std::optional<std::string>(const AdatFajl&)> mostani;
};

struct MegorzesEredmeny {
  // The file as the restore leaves it; nothing when there is nothing to keep (the package's file
  // comes back, or the file goes when the package has none).
  std::optional<std::string> bajtok;
  // What is kept, one text each, as the clerk is told.
  std::vector<std::string> megtartva;
};

struct MegorzendoFajl {
  const AdatFajl* fajl;
  std::function<MegorzesEredmeny(const MegorzesForras&)> egyesites;
};

// Called once per layer from a static initialiser; the entries' files must outlive the program.
bool MegorzendoFajlokRegisztralasa(const std::vector<MegorzendoFajl>& fajlok);
const std::vector<MegorzendoFajl>& MegorzendoFajlok();

// The lines of `mostani` that `mentett` does not hold (each line of it matched once), in order,
// and the file they make appended to `mentett`: a record that only grows, kept whole.
struct SorUnio {
  std::vector<std::string> ujSorok;
  std::string bajtok;
};
SorUnio SorokUnioja(const std::string& mentett, const std::string& mostani);
