#pragma once
// Names of a process's own: the work files a process writes beside shared files carry its mark,
// so that two writers, on one workstation or two, never write into one work file.
#include <string>

namespace platform::os {
// A mark no other process on any workstation puts into a name ("~<workstation>-<process>-<n>"),
// new at each call.
std::string SajatJel();
}  // namespace platform::os
