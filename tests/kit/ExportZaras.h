#pragma once
// The close of a return export whose files went into the export folder before something failed:
// the clerk is told the files are in place and what failed after them, never that the export went
// well, nor a bare I/O error.
#include <functional>
#include <string>
#include <vector>

namespace kit {

// The messages of such a run: no success message and no bare I/O error, but exactly one saying
// the files are in place, naming what failed (`mi`) and the error itself.
void ExpectFailureAfterFilesAreIn(const std::vector<std::string>& uzenetek, const std::string& mi);

// Runs the export (`futas`: one run as the export window makes it, starting over from its list
// ticks, file counter and messages) on the folder `mappa` as it is now, once cleanly, then again
// from the same folder with its last flush failed. The clean run is told a success; the failed
// one throws nothing, is told as above (`uzenetek`: the messages of the last run), and leaves the
// folder as the clean run did.
void ExpectFolderFlushFailureAfterFilesAreIn(const std::string& mappa, const std::function<void()>& futas,
                                            const std::function<std::vector<std::string>()>& uzenetek);

}  // namespace kit
