/*
 * Sends support files to a server in pieces, using an address and login read from a settings file
 * that must be private to its owner. The settings are read first and passed to the connect and
 * send calls. Connecting, sending and disconnecting all go through the one current transfer
 * object; only the connect call hands over the user name and password, so it comes before any
 * send.
 */
#include "maintenance/update/TamogatasFeltoltes.h"

#include <sys/stat.h>

#include "core/files/FajlLetezes.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Atvitel.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

std::string Szerver(const TamogatasBeallitas& b) {
  std::string c = b.cim;
  while (!c.empty() && c.back() == '/') c.pop_back();
  return c;
}

std::string KisBetus(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// Clears b first, so nothing from an earlier read survives. On false, hiba holds the message to
// show. Only the address is required; user name and password may stay empty.
bool TamogatasBeallitasOlvasas(TamogatasBeallitas& b, std::string& hiba) {
  b = {};
  const std::string p = PFajl(kTamogatasFajl);
  struct stat st {};
  if (!FajlVan(p) || ::stat(os::ToSystemPath(p).c_str(), &st) < 0) {
    hiba = "Hiányzik az ügyfélszolgálati feltöltés beállítása (" + p + ").";
    return false;
  }
  // Any permission bit for group or others refuses the file before it is read: 0600 passes, 0640
  // does not.
  if (st.st_mode & 077) {
    hiba = "A(z) " + p +
           " fájlt (az ügyfélszolgálati kiszolgáló jelszavával) mások is olvashatják vagy módosíthatják. "
           "Állítsa a jogait úgy, hogy csak a tulajdonosa érhesse el (chmod 600)!";
    return false;
  }
  const std::string szoveg = ReadFilePatiently(p, false);
  size_t eleje = 0;
  while (eleje < szoveg.size()) {
    size_t v = szoveg.find('\n', eleje);
    if (v == std::string::npos) v = szoveg.size();
    const std::string sor = szoveg.substr(eleje, v - eleje);
    eleje = v + 1;
    // Only the first "=" splits the line, so a password may itself contain "=".
    const size_t e = sor.find('=');
    if (e == std::string::npos || sor.empty() || sor[0] == '#' || sor[0] == ';') continue;
    const std::string kulcs = KisBetus(Levag(sor.substr(0, e)));
    std::string ertek = Levag(sor.substr(e + 1));
    if (!ertek.empty() && ertek.back() == '\r') ertek = Levag(ertek.substr(0, ertek.size() - 1));
    // The first non-empty value of a key wins; an empty "cim=" leaves room for a later one.
    if (kulcs == "cim" && b.cim.empty()) b.cim = ertek;
    else if (kulcs == "felhasznalo" && b.felhasznalo.empty()) b.felhasznalo = ertek;
    else if (kulcs == "jelszo" && b.jelszo.empty()) b.jelszo = ertek;
  }
  if (b.cim.empty()) {
    hiba = "Az ügyfélszolgálati feltöltés beállításában (" + p + ") nincs megadva a kiszolgáló címe (cim=).";
    return false;
  }
  return true;
}

std::string TamogatasTavoliNev(const std::string& tipus, const std::string& adoszam, const std::string& kiterjesztes) {
  std::string k = std::to_string(PartnerKod());
  // Pads the code to five digits: 42 becomes "00042", so the name starts "SVX00042".
  k.insert(0, 5 - k.size(), '0');
  return "SVX" + k + tipus + adoszam.substr(0, 8) + kiterjesztes;
}

bool TamogatasKapcsolodas(const TamogatasBeallitas& b) {
  return platform::AktualisAtvitel().Kapcsolodas(Szerver(b) + kFeltoltesMappa + "/", b.felhasznalo, b.jelszo).ok;
}

bool TamogatasFajlKuldes(const TamogatasBeallitas& b, const std::string& mappa, const std::string& tavoliNev,
                         const std::string& fajl, const std::string& kiirtNev, FeltoltesKijelzo& k) {
  // A missing file returns false without a message, unlike a failed piece below.
  if (!FajlVan(fajl)) return false;
  const std::string adat = ReadFilePatiently(fajl, false);
  const std::string url = Szerver(b) + mappa + "/" + tavoliNev;
  const int64_t meret = static_cast<int64_t>(adat.size());
  if (k.fajlnev) k.fajlnev(kiirtNev);
  if (k.allapot) k.allapot(kiirtNev + " fájl feltöltésének megkezdése");
  auto mutat = [&](int64_t kesz) {
    // An empty file shows 100 percent, which also avoids dividing by zero; 250 of 1000 bytes shows
    // 25.
    if (k.csik) k.csik(meret > 0 ? static_cast<int>(kesz * 100 / meret) : 100);
    if (k.allapot) k.allapot(std::to_string(kesz) + " / " + std::to_string(meret) + " byte");
  };
  int64_t atkuldve = 0;
  // The pieces are cut from what was read, so the loop ends at the end of the file even when the
  // file changes meanwhile; an empty file goes up as one empty piece.
  do {
    const size_t n = static_cast<size_t>(std::min<int64_t>(kFeltoltesDarab, meret - atkuldve));
    if (k.csikLathato) k.csikLathato(true);
    // The last argument is false for the first piece and true for later ones, which continue the
    // same remote file.
    const auto e = platform::AktualisAtvitel().Feltoltes(url, std::string_view(adat).substr(atkuldve, n), atkuldve > 0);
    if (!e.ok) {
      if (k.csikLathato) k.csikLathato(false);
      ui::ShowMessage("Csatlakozási hiba");
      return false;
    }
    mutat(atkuldve + static_cast<int64_t>(n));
    atkuldve += static_cast<int64_t>(n);
    mutat(atkuldve);
    if (k.csikLathato) k.csikLathato(false);
  } while (atkuldve < meret);
  if (k.allapot) k.allapot("Fájl feltöltése megtörtént");
  return true;
}

void TamogatasBontas() { platform::AktualisAtvitel().Bontas(); }
