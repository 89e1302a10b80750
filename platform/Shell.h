#pragma once
// Opening a document or a web page with the desktop's default program.
#include <string>

namespace platform {

// Starts `xdg-open target` (an argument vector, no shell) and does not wait for it. `target` is
// a Windows-1250 path or an address. False when the opener could not be started.
bool ShellOpen(const std::string& target);

}  // namespace platform
