#pragma once
// The database refresh, its part below the master data: the reference files a new program
// version brings into its program folder are copied into the shared working folder.
#include <functional>
#include <string>
#include <vector>

// What the refresh window shows while these run: the file being processed and the bar 0..100.
struct FrissitesKijelzo {
  std::function<void(const std::string&)> fajlNev;
  std::function<void(int)> csik;
};
FrissitesKijelzo& FrissitesKijelzes();
// Tell the refresh window, when one listens: the file being processed, the bar, and the bar at
// item `k` of `n`.
void FrissitesFajlNev(const std::string& s);
void FrissitesCsik(int szazalek);
void FrissitesPozicio(size_t k, size_t n);

// The check a shipped reference file passes before it is copied: it returns the message naming a
// damaged or short file, or the empty text. The master data's check is connected at start-up; a
// refused file is not copied, so W keeps the sound one it has.
std::function<std::string(const std::string&)>& SzallitottFajlEllenorzo();

// Copies one reference file when needed: always with `mindenkeppFelulir`, otherwise only when
// the target is missing or older. `ok` is false when the source does not exist or the copy
// failed (the failed copy is told to the user).
void FileFrissites(const std::string& forrasnev, bool& ok, bool mindenkeppFelulir, const std::string& celnev);

// Copies the reference files from P to W when W holds another version's files or `mindet`
// (every file) is asked for. (The refresh window then adds the new central posting rules.)
void ReferenciaFajlokFrissitese(bool mindet);

// The reference files of the data-file catalogue, in the order they are copied (names only;
// they live in P and W).
std::vector<std::string> ReferenciaFajlok();
