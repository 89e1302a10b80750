#pragma once
// Names of a process's own: the work files a process writes beside shared files carry its mark,
// so that two writers, on one workstation or two, never write into one work file.
#include <functional>
#include <string>
#include <sys/types.h>

namespace platform::os {
// A mark no other process on any workstation puts into a name ("~<workstation>-<process>-<n>",
// the workstation as MunkaallomasJel gives it),
// new at each call.
std::string SajatJel();

// The ending of a file a copy of the program keeps for itself while it runs (its print file,
// "<name><mark>.sajat~"): the program folder's clean-up at a start removes it once the copy is gone.
constexpr const char* kSajatFajlVeg = ".sajat~";

// The workstation's own identity as 8 hex digits, the part of every mark that tells which
// workstation made it: a digest of the identity the system stores once on the workstation, never
// of its host name (cloned installations keep one name).
std::string MunkaallomasJel();
// Test seam: reads the identity from `ut` from now on (empty: the system's own again), as another
// workstation would.
void MunkaallomasAzonositoFajl(const std::string& ut);

// Removes an empty folder (one a process made for itself, as a mail's own package folder).
int RemoveDir(const std::string& path);

// What can be known of a process of this workstation.
enum class FolyamatAllapot {
  Fut,         // it runs this program
  Vegzett,     // it is gone: no such process, one whose end nobody collected, or another program
  Ismeretlen,  // beyond telling (another user's process)
};
FolyamatAllapot FolyamatVizsgalat(pid_t pid);
// Whether a signal could reach process `pid`: 0, or the error the try gave (EPERM: a process of
// another system user, which runs though this user may not signal it). Replaceable, so that a
// test can stand in another user's copy, which a test run by one user cannot start.
extern std::function<int(pid_t)> FolyamatJelzes;

// Whether the process that put the mark into a name (a work name ending in such a mark, `veg`
// after it) is gone for certain: one of this workstation that no longer runs this program. A mark
// of another workstation, a name with no mark, and a process beyond telling are never known gone.
// With `sajatIs`, this process's own marks count as left behind too: a clean-up run while this
// process has nothing under way (its start) finds only what it failed to remove itself.
bool JelGazdajaVegzett(const std::string& nev, const std::string& veg = {}, bool sajatIs = false);
}  // namespace platform::os
