#pragma once
// Handing a mail with one attachment to the desktop's mail program, which shows it to the user
// to check and send. Started with an argument vector and never through a shell.
#include <functional>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace platform {

// Texts are Windows-1250; the attachment a path as the program keeps it.
struct Level {
  std::string targy;
  std::string szoveg;     // lines separated by CR
  std::string melleklet;
  std::string cimzett;    // the recipient's address
};

// The command line of the hand-off: `program` (empty: xdg-email) with the arguments xdg-email
// takes: --utf8, --subject, --body, --attach and the address, each one argument.
std::vector<std::string> LevelParancs(const Level& l, const std::string& program);

// Hands the mail over: 0 when the mail program took it (it ended well, or it is still showing the
// message after a few seconds), -1 when no mail program could be started, else the hand-off's
// exit status (xdg-email: 1 bad arguments, 2 attachment missing, 3 no mail program, 4 failed).
int LevelAtadas(const Level& l, const std::string& program);

// Tests: what runs the command line instead of the mail program (empty: the real one).
std::function<ProcessResult(const std::vector<std::string>&)>& LevelFuttato();

}  // namespace platform
