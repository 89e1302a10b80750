#pragma once
// The one way the program talks to the maker's servers: fetching a file over HTTP(S) (or from a
// file:// folder on this computer, read as any file from outside: a regular file only, never
// waiting) and sending a file to the support server in pieces (FTP with TLS). Every transfer
// has time limits, so a dead line ends in a failure and never hangs the program.
// Plain http:// and ftp:// without TLS are allowed only to this computer (loopback), where
// nobody can listen in; every other host must be reached over a checked TLS connection.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct AtvitelEredmeny {
  bool ok = false;
  std::string hiba;   // what failed and why, a sentence for the clerk (Windows-1250), empty when ok
  bool nincsFajl = false;   // the server answered: it has no such file
  bool tulNagy = false;     // the download passed its maximum and was stopped
  bool atiranyitas = false; // the server answered with a redirect, which is not followed
  int hibaKod = 0;          // the transfer library's code of the failure
};

// A download's maximum when the caller names none.
inline constexpr size_t kLetoltesAlapMaximum = size_t{512} * 1024 * 1024;

struct AtvitelIdok {
  long kapcsolodasMp = 20;   // connecting, TLS and login included
  long lassuMp = 30;         // a transfer that moves nothing for this long is given up
  long teljesMp = 1800;      // no transfer runs longer than this
};

class Atvitel {
 public:
  virtual ~Atvitel() = default;
  // GET `url` whole into `tartalom` (cleared first; left empty on failure). More than `legfeljebb`
  // bytes stop the transfer and fail it (`tulNagy`); a redirect fails it (`atiranyitas`).
  virtual AtvitelEredmeny Letoltes(const std::string& url, std::string& tartalom,
                                   size_t legfeljebb = kLetoltesAlapMaximum) = 0;
  // Logs in to the server of `mappaUrl` (a folder URL ending in "/") and checks that the folder
  // can be entered; the following uploads reuse that connection.
  virtual AtvitelEredmeny Kapcsolodas(const std::string& mappaUrl, const std::string& felhasznalo,
                                      const std::string& jelszo) = 0;
  // Stores `adat` as `url` (after Kapcsolodas), replacing it, or with `hozzafuz` appended to it.
  virtual AtvitelEredmeny Feltoltes(const std::string& url, std::string_view adat, bool hozzafuz) = 0;
  // Ends the connection of Kapcsolodas (quit); harmless when there is none.
  virtual void Bontas() = 0;
};

// The transport in use: libcurl's unless a test has put another in its place.
Atvitel& AktualisAtvitel();
// Tests: puts `a` in place (nullptr: back to libcurl's).
void AtvitelCsere(std::unique_ptr<Atvitel> a);
// libcurl's transport with the given limits; `caFajl` names the certificates to trust instead
// of the system's (empty: the system's).
std::unique_ptr<Atvitel> CurlAtvitel(AtvitelIdok idok = {}, std::string caFajl = {});

// True when `url` may be used: https, ftps, sftp or file, or plain http/ftp to this computer.
// ftp:// to another host is used with TLS required (explicit FTPS).
bool AtvitelCimRendben(const std::string& url);

// True when the computer has no route to the outside world (no default route); tests may
// put their own answer in place.
bool NincsInternet();
std::function<bool()>& NincsInternetTeszt();

}  // namespace platform
