#pragma once
// What every fuzz target shares: a private temporary folder standing for the program and working
// folders, and the input written into a file there, since the readers under test read files.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace fuzz {

// The folder of this fuzzing process (made on first use, emptied of nothing: each target writes
// the same few names over again).
const std::string& Mappa();

// Writes the input into `nev` of the folder and returns its path.
std::string Fajlba(const std::string& nev, const uint8_t* data, size_t size);

// A fresh run-time state with P = W = the folder, the company "CEG" and its year folder made, and
// the headless message log emptied, so that no input leaks into the next.
void AllapotAlaphelyzet();

// The files of the fuzzing folder outside the folder `mappa` (a path under it), with their bytes;
// the lock files the company locks create are left out.
std::map<std::string, std::string> KivulFajlok(const std::string& mappa);
// Stops the run (a fault the fuzzer reports) when a file outside `mappa` differs from `elotte`:
// outside bytes must never reach past the folder they were meant for.
void KivulValtozatlan(const std::map<std::string, std::string>& elotte, const std::string& mappa);

}  // namespace fuzz
