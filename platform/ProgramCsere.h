#pragma once
// Putting a new program file in place of the running one, the way Linux allows it: the running
// program keeps its (now unnamed) file, the new file takes the name in one rename, so a start
// at any moment finds either the old program or the new one, whole.
#include <string>

namespace platform {

// Makes `uj` executable wherever it is readable, keeps the current `cel` as `regi` (a hard
// link, replacing an older `regi`), then renames `uj` over `cel` and flushes the folder.
// Returns 0 or the errno of the step that failed; `cel` is untouched by a failure.
int ProgramCsere(const std::string& uj, const std::string& cel, const std::string& regi);

// Starts `program` in `mappa` detached from this process (its own session, no shell), so it
// outlives the program that started it. False when it could not be started.
bool LevalasztottInditas(const std::string& program, const std::string& mappa);

}  // namespace platform
