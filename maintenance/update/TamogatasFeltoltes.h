#pragma once
// Sending the company's package, the message and the system information to the support
// server. The server and its account are kept in "tamogatas.txt" of the program folder
// (key=value lines: cim, felhasznalo, jelszo), a file only its owner may read: the password
// never sits in a file the whole office can open. "cim" is the server ("ftps://...",
// "sftp://...", or "ftp://..." which is then used with TLS required).
#include <functional>
#include <string>

#include "maintenance/update/ProgramFrissites.h"

inline constexpr const char* kTamogatasFajl = "tamogatas.txt";
inline constexpr const char* kFeltoltesMappa = "/data/feltolt";
inline constexpr size_t kFeltoltesDarab = 4096;

struct TamogatasBeallitas {
  std::string cim, felhasznalo, jelszo;
};
// Reads P/tamogatas.txt. False with the message to show when it is missing, has no address, or
// others than its owner may read or change it.
bool TamogatasBeallitasOlvasas(TamogatasBeallitas& b, std::string& hiba);

// The remote name: "SVX" + the customer code (setting "partnerkod") as five digits + `tipus` +
// the first eight characters of the tax number + `kiterjesztes` ("SVX00123csomag12345678.dcf").
std::string TamogatasTavoliNev(const std::string& tipus, const std::string& adoszam, const std::string& kiterjesztes);

struct FeltoltesKijelzo {
  std::function<void(const std::string&)> fajlnev;   // EFajlnev
  std::function<void(const std::string&)> allapot;   // Eszoveg
  std::function<void(bool)> csikLathato;             // Csik shown / hidden
  std::function<void(int)> csik;                     // Csik's position, 0..100
};

// Logs in to the support server and enters the upload folder; false on any failure.
bool TamogatasKapcsolodas(const TamogatasBeallitas& b);
// Sends the local file `fajl` as `tavoliNev` into the folder `mappa` in pieces of 4,096 bytes,
// the first replacing the remote file and the others appended. False ("Csatlakozási hiba"
// shown) when a piece did not go up; false without a message when the file does not exist.
bool TamogatasFajlKuldes(const TamogatasBeallitas& b, const std::string& mappa, const std::string& tavoliNev,
                         const std::string& fajl, const std::string& kiirtNev, FeltoltesKijelzo& k);
void TamogatasBontas();
