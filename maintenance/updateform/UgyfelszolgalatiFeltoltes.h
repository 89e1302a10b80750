#pragma once
// The support upload of the backup window's button "Feltöltés ügyfélszolgálatnak": the
// company's package made anew, the operator's message, then the package, the message and the
// system information sent to the support server, the update window showing the progress.
#include <functional>
#include <string>

// `sor` adds a line to the backup window's list. True when every file attempted went up.
bool FeltoltesUgyfelszolgalatnak(const std::function<void(const std::string&)>& sor);
