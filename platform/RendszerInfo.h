#pragma once
// Facts about this computer for the system information list, read from the standard system
// files (/etc/os-release, /proc, /sys) and from CUPS. Nothing here fails: a fact that cannot be
// read is left empty. Texts come back in Windows-1250.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sysinfo {

struct Gep {
  std::string opRendszer;                 // "Debian GNU/Linux 12 (bookworm)"
  std::string felhasznalo;                // the login name
  std::vector<std::string> processzorok;  // one per logical processor, as the system names it
  int64_t memoriaBajt = -1;               // physical memory; -1 when unknown
  std::vector<std::string> videokartyak;  // display adapters
  std::vector<std::string> halokartyak;   // network adapters (not the loopback)
};

// `gyoker`: the folder /etc, /proc and /sys are read under ("/" on a real machine).
Gep GepAdatok(const std::string& gyoker = "/");
// The printer queues CUPS knows; empty when CUPS is not there.
std::vector<std::string> Nyomtatok();

}  // namespace platform::sysinfo
