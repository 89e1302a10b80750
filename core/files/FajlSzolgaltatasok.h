#pragma once
// Program-wide file services: folder check, the local copy of a shared file, block copy.
#include <functional>
#include <string>
#include <vector>

#include "core/files/RecordFile.h"

// Progress of the copies, shown by the progress windows when they are connected.
struct CopyProgress {
  std::function<void(const std::string&)> feladat;  // the path being copied
  std::function<void(int)> csik;                     // 0..100
};
CopyProgress& CopyProgressDisplay();

// Checks that the folder of `s1` (a file path, or a folder path ending in "/") exists; with
// `letrehoz` it offers to create it, component by component.
bool KonyvtarEllenorzes(const std::string& s1, bool letrehoz);

// The folder proposed for files handed to other programs (import files of the form filler,
// bank files) until the operator chooses one: `nev` in the user's home folder, or in the program
// folder when there is no usable home. Made when missing; ends in "/".
std::string JavasoltMappa(const std::string& nev);
// A folder written the Windows way ("C:\EXPORT", "\\gep\megosztas"): a setting brought over
// from a Windows installation, naming no folder of this computer.
bool WindowsMappa(const std::string& mappa);

// Refreshes the local copy under P of the working-folder file `s1`. `ok` is true when the
// local copy holds the whole file. Nothing is copied when P and W are the same folder. The copy
// is taken under the shared lock of the file's company, so no change of another workstation lands
// in it halfway; a run that reads several files holds a `SharedLock` over all of its copies to
// read them as of one moment.
void FileHelyire(const std::string& s1, bool& ok, bool vankijelzes);
// Refreshes the local copy of `s1` for a run that reads only the copy: when a file that exists
// could not be copied, the user is told which and the run ends (OperationCancelled) before it
// writes anything, rather than reading an empty copy, or the last run's, as the file.
void HelyiMasolatKell(const std::string& s1);
// The path a report reads the working-folder file `s1` from: its local copy, refreshed, or the
// file itself when there is no copy (P and W are one folder, or the copy could not be made).
std::string FrissHelyiMasolat(const std::string& s1);

// A table a piece of work cannot be done without (a wage table, the wage-item catalogue, the
// posting rules, the data-sheet definitions): a file that is missing or holds no record would let
// the work run on nothing and its result pass for a true one (pay without tax, postings without
// accounts). The user is told which file, and the work ends (OperationCancelled) before it
// writes anything. A file that cannot be read throws its IoError as ever.
[[noreturn]] void HianyzoTabla(const std::string& ut);
template <class R>
std::vector<R> KotelezoTabla(const std::string& ut) {
  std::vector<R> v = ReadAllRecords<R>(ut);
  if (v.empty()) HianyzoTabla(ut);
  return v;
}

// Copies `s1` to `s2` in blocks; `ok` is true only when every byte arrived. A failed write
// leaves no partial target behind (an existing target stays as it was).
void FileMasolas(const std::string& s1, const std::string& s2, bool& ok, bool vankijelzes);
