#include "app/UzenoFal.h"

#include "core/company/Kezelok.h"
#include "core/dialogs/THelpForm.h"
#include "core/files/FajlLetezes.h"
#include "core/files/IoError.h"
#include "core/files/SzovegFajl.h"
#include "core/files/TextFile.h"
#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/settings/AdatVerzio.h"
#include "maintenance/update/ProgramFrissites.h"
#include "maintenance/updateform/TSajatFTPform.h"
#include "platform/Atvitel.h"
#include "platform/Os.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {

constexpr const char* kUzenoFal = "svx_ufal5.txt";

// The automatic check's switch: this workstation's "intbeall.dta" while the 2015 program is
// current, or the working folder's automatic-update marker.
bool AutomatikusKereses() {
  bool be = false;
  const std::string intbeall = PFajl("intbeall.dta");
  if (FajlVan(intbeall) && !FejlesztoGep() && MunkaDatum < "2016.06.30") {
    const std::string b = ReadFilePatiently(intbeall, false);
    be = !b.empty() && b[0] != 0;
  }
  return be || AutomataFrissitesVan();
}

bool FalUritesEngedelye() { return KezeloJogaCegNelkulKeres(kFrissitesJog); }

// The newest version the last list fetch left ("svx5ver.txt"), read once: the file goes.
std::string LegujabbVerzio() {
  const std::string p = PFajl("svx5ver.txt");
  if (!FajlVan(p)) return {};
  std::string sor;
  ElsoSorOlvasas(p, sor);
  if (int e = os::RemoveFile(p)) throw IoError(IoCodeFromErrno(e, p), p);
  return sor;
}

}  // namespace

void UzenoFal(bool& vegzett, bool& volt_letoltes) {
  vegzett = false;
  const std::string fal = PFajl(kUzenoFal);
  int64_t hossz = 0;
  if (FajlVan(fal) && os::FileSize(fal, hossz) == 0 && hossz > 0) {
    // The wall is the update's, in the program folder: emptying it is the update right's, asked
    // at the tick and again as it is emptied, the right may go while the wall stands.
    bool torolni = false;
    {
      ui::NyitoEngedely falEngedely(FalUritesEngedelye);
      torolni = ui::Ablak<THelpForm>().Megjelenites(kUzenoFal, "Üzenőfal", true);
    }
    if (torolni && FalUritesEngedelye()) ReplaceTextFile(fal, [](TextFile&) {});
  }
  VanElerhetoFrissites(vegzett, volt_letoltes);
}

void VanElerhetoFrissites(bool& vegzett, bool& volt_letoltes) {
  vegzett = false;
  const std::string sajat = VerzioSzoveg();
  bool betoltve = false;
  auto& w = ui::Ablak<TSajatFTPform>();
  if (AutomatikusKereses() && !platform::NincsInternet()) {
    w.ListaBetoltesHTTP();
    betoltve = true;
  }
  const std::string legujabb = LegujabbVerzio();
  // By number, as the window compares them: 5.16 is newer than 5.2.
  if (VerzioUjabb(legujabb, sajat)) {
    if (betoltve) {
      w.LabelNet.Caption = legujabb + " verzió";
      if (!AutomataFrissitesVan()) {
        // The window installs: it opens only for whom the menu item would, in every company
        // she may work in, no company being entered yet; its every writing act (the download,
        // the install at its closing) asks the same again, as the window's class declares.
        if (KezeloJogaCegNelkul(kFrissitesJog)) {
          w.ShowModal();
        } else {
          ui::Ablak<THelpForm>().Megjelenites("frishelp.txt", "Frissítés érhető el!");
        }
      } else if (!KezeloJogaCegNelkul(kFrissitesJog)) {
        // Unattended the install is still the update right's: one without it is only told.
        ui::Ablak<THelpForm>().Megjelenites("frishelp.txt", "Frissítés érhető el!");
      } else if (FrissitesHibaszamOk()) {
        w.Show();
        w.Repaint();
        w.MegseGomb.Enabled = false;
        w.LetoltesGomb.Enabled = false;
        w.Fire([&] { w.LetoltesGombClick(); });
        w.MegseGomb.Enabled = true;
        w.LetoltesGomb.Enabled = true;
        const bool sikeres = w.sikeres_letoltes;
        w.Close();
        if (!sikeres) ui::ShowMessage(kFrissitesiHiba);
      } else {
        ui::ShowMessage(kFrissitesiHiba);
      }
      volt_letoltes = w.volt_letoltes;
    } else {
      ui::Ablak<THelpForm>().Megjelenites("frishelp.txt", "Frissítés érhető el!");
    }
  }
  vegzett = true;
}

void Programfrisstsletltse1Click() {
  auto& w = ui::Ablak<TSajatFTPform>();
  bool betoltve = false;
  if (platform::NincsInternet()) {
    ui::ShowMessage("Nincs internet");
  } else {
    w.ListaBetoltesHTTP();
    betoltve = true;
  }
  const std::string legujabb = LegujabbVerzio();
  if (betoltve) {
    // Nothing came (no server set, out of reach): the newest version stays unknown, and the
    // download button tells why.
    w.LabelNet.Caption = legujabb.empty() ? "Ismeretlen" : legujabb + " verzió";
    w.ShowModal();
  }
}
