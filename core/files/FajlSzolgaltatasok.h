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

// Refreshes the local copy under P of the working-folder file `s1`, for a run that reads the
// copy. Nothing is copied when P and W are the same folder; a file that is not there leaves an
// empty copy (no records yet). A file that is there but could not be copied whole is never left
// for a reader to take for an empty one: the user is told which file failed and whether reading
// it or writing its copy did, and the work ends (OperationCancelled) before it reads or writes
// anything. The copy is taken under the shared lock of the file's company, so no change of another
// workstation lands in it halfway; a run that reads several files holds a `SharedLock` over all
// of its copies to read them as of one moment.
void FileHelyire(const std::string& s1);
// The same refresh, named where a run reads only copies.
void HelyiMasolatKell(const std::string& s1);
// The path a report reads the working-folder file `s1` from: its local copy, refreshed, or the
// file itself when there is no copy (P and W are one folder, or the file is not there). A copy
// that could not be made ends the work as `FileHelyire` says.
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

// Copies `s1` to `s2` in blocks; true only when every byte arrived. A failed read or write leaves
// no partial target behind (an existing target stays as it was) and is shown naming the file that
// failed; a source that cannot be opened is shown with `vankijelzes`. The answer must be looked
// at: a copy taken for made leaves its target missing or old.
[[nodiscard]] bool FileMasolas(const std::string& s1, const std::string& s2, bool vankijelzes);
