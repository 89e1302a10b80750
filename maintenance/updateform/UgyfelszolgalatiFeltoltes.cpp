#include "maintenance/updateform/UgyfelszolgalatiFeltoltes.h"

#include "core/files/FajlLetezes.h"
#include "core/files/Rekordok.h"
#include "core/company/EngedelyKod.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "maintenance/backup/CegMentes.h"
#include "maintenance/updateform/TFTPkomm.h"
#include "maintenance/updateform/TSajatFTPform.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {
// The message asked for and `csomag` sent with it and the system information.
bool CsomagFeltoltese(const std::string& csomag, const std::function<void(const std::string&)>& lista) {
  auto& komm = ui::Ablak<TFTPkomm>();
  komm.ShowModal();
  if (!komm.ok) {
    lista("Művelet megszakítva!");
    return false;
  }
  lista("");
  lista("Adatok küldésének megkezdése...");
  lista("");
  if (!FajlVan(csomag)) {
    lista("*** A küldés nem volt sikeres! ***");
    lista("");
    return false;
  }

  // The user's message not sent would pass for a whole upload: a look at it that gets no answer
  // stops the sending before anything goes.
  const std::string uzenet = CegFajl("UZENET.TXT");
  const bool vanUzenet = FajlLetezik(uzenet);

  auto& w = ui::Ablak<TSajatFTPform>();
  w.LetoltesGomb.Visible = false;
  w.Show();
  bool ok = false;
  TamogatasBeallitas b;
  std::string hiba;
  if (!TamogatasBeallitasOlvasas(b, hiba)) {
    ui::ShowMessage(hiba);
  } else if (w.UzenetIndul(b)) {
    const std::string adoszam = PELTArek.adosz;
    w.Feltoltes(kFeltoltesMappa, TamogatasTavoliNev("csomag", adoszam, ".dcf"), csomag, "MENTÉS", ok);
    if (ok && vanUzenet)
      w.Feltoltes(kFeltoltesMappa, TamogatasTavoliNev("uzenet", adoszam, ".txt"), uzenet, "ÜZENET", ok);
    const std::string rendinfo = PFajl("rendinfo.txt");
    if (ok && FajlVan(rendinfo))
      w.Feltoltes(kFeltoltesMappa, TamogatasTavoliNev("rendinfo", adoszam, ".txt"), rendinfo, "Rendszer információ", ok);
    w.Bontas();
  } else if (FejlesztoGep()) {
    ui::ShowMessage("Saját üzenet: Nincs kapcsolat!");
  }
  lista(ok ? "A fájlok feltöltése megtörtént!" : "Nem volt sikeres a feltöltés!");
  w.Close();
  w.LetoltesGomb.Visible = true;
  lista("");
  return ok;
}
}  // namespace

bool FeltoltesUgyfelszolgalatnak(const std::function<void(const std::string&)>& sor) {
  auto lista = [&](const std::string& s) {
    if (sor) sor(s);
  };
  if (!EngedelyKodKeres()) return false;
  CsomagKijelzo ck;
  ck.sor = lista;
  // The package is made beside and renamed in, so the old one needs no removal first. The support
  // gets a damaged company as it is: the package is read back as a package, not judged as a backup.
  // What goes up is a copy of the package made now: while the message is typed, a colleague's
  // backup (another year's) may take the company's package name.
  std::string csomag;
  Becsomagolja(ck, false, &csomag);
  try {
    const bool ok = CsomagFeltoltese(csomag, lista);
    SajatCsomagMasolatTorlese(csomag);
    return ok;
  } catch (...) {
    SajatCsomagMasolatTorlese(csomag);
    throw;
  }
}
