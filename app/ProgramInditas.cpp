#include "app/ProgramInditas.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "app/FoformUnit.h"
#include "app/FomenuBekotes.h"
#include "app/TFoform.h"
#include "app/UzenoFal.h"
#include "core/runtime/HibaKezelo.h"
#include "core/company/PELTAUNI.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "core/settings/AdatbazisFrissites.h"
#include "core/text/MezoEllenorzes.h"
#include "maintenance/backupform/TAkciosForm.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/backupform/TMentFigyForm.h"
#include "maintenance/update/ProgramFrissites.h"
#include "masterdata/reference/ReferenciaAdatok.h"
#include "ui/Form.h"
#include "ui/qt/NyomtatasRajz.h"
#include "ui/qt/QtBackend.h"

namespace {

// The printer list of the main window: the system's printers and, last, the PDF file output, so
// that a workstation without a printer has a default printer too.
QStringList NyomtatoLista() {
  QStringList nevek = QPrinterInfo::availablePrinterNames();
  nevek << uiqt::PdfNyomtatoNev();
  return nevek;
}

// The printer chosen on this workstation; the system's default (or the PDF file output when the
// system has none) until one is chosen.
QString& ValasztottNyomtato() {
  static QString nev = [] {
    const QString alap = QPrinterInfo::defaultPrinterName();
    return alap.isEmpty() ? uiqt::PdfNyomtatoNev() : alap;
  }();
  return nev;
}

std::vector<std::string> NyomtatoNevek() {
  std::vector<std::string> out;
  for (const QString& n : NyomtatoLista()) out.push_back(uiqt::FromQt(n));
  return out;
}

int AktualisIndex() { return static_cast<int>(NyomtatoLista().indexOf(ValasztottNyomtato())); }

// Every window still showing goes (the newest first), without asking anything more, so that
// each waiting modal loop returns and the program block can end.
void MindenAblakBezarasa() {
  std::vector<ui::Form*> ablakok = ui::ShowingForms();
  std::reverse(ablakok.begin(), ablakok.end());
  for (ui::Form* f : ablakok) {
    if (f->Modal() && f->ModalResult == ui::mrNone) f->ModalResult = ui::mrCancel;
    f->Hide();
  }
  QCoreApplication::exit(0);
}

}  // namespace

void ProgramKapcsolatok() {
  FoformKapcsolatok& k = Kapcsolatok();
  k.alkalmazasLeallitas = MindenAblakBezarasa;
  SzallitottFajlEllenorzo() = SzallitottFajlHiba;
  k.bejelentkezes = [] {
    auto& f = ui::Ablak<TKezeloValForm>();
    f.mit = 1;
    f.ShowModal();
  };
  k.ujraBejelentkezes = [](const std::function<void()>& hibasProba) {
    auto& f = ui::Ablak<TKezeloValForm>();
    f.mit = 1;
    f.hibasProba = hibasProba;
    f.ShowModal();
  };
  k.kezelokAblak = [] { ui::Ablak<TKezeloForm>().ShowModal(); };
  k.cegValasztas = [] {
    auto& f = ui::Ablak<TPELTA>();
    f.ProgramKilepes = ProgramVege;
    f.ShowModal();
    return f.ok;
  };
  // A restore replaced the company's files: they are opened anew.
  VisszatoltesUtaniMegnyitas() = [](const std::string& hibaElott) { CegMegnyitas(hibaElott); };
  k.mentesEmlekeztetoKell = TMentFigyForm::NemOK;
  k.mentesEmlekezteto = [] { ui::Ablak<TMentFigyForm>().ShowModal(); };
  k.akcioAblak = AkcioMegjelenites;
  k.uzenoFal = [] {
    bool vegzett = false, voltLetoltes = false;
    UzenoFal(vegzett, voltLetoltes);
  };
  // A new program file in place: the program ends without the usual questions.
  FrissitesiKapcsolatok().programVege = [] {
    BelepesAllapot = 21;
    ProgramVege();
  };
  k.nyomtatok = NyomtatoNevek;
  k.aktualisNyomtato = AktualisIndex;
  k.nyomtatoValasztas = [](int i) {
    const QStringList nevek = NyomtatoLista();
    if (i >= 0 && i < nevek.size()) ValasztottNyomtato() = nevek[i];
    uiqt::AlapNyomtatoBeallitas(ValasztottNyomtato());
  };
  k.nyomtatoBeallitoDialogus = [](const std::function<bool()>& engedely) {
    QPrinter p;
    uiqt::NyomtatoKivalasztas(p, ValasztottNyomtato());
    if (!uiqt::NyomtatoBeallitoDialogus(p, uiqt::ToQt("Nyomtató beállítása"))) return false;
    if (!engedely()) return false;
    ValasztottNyomtato() = uiqt::NyomtatoNeve(p);
    uiqt::AlapNyomtatoBeallitas(ValasztottNyomtato());
    return true;
  };
}

int ProgramFuttatas() {
  HibaKezeloTelepites();
  // Building the menu reads the settings already: a file that cannot be read must stop the start
  // with its own message before, not as an error of the menu.
  if (!TelepitesOlvashato()) return 1;
  TFoform* foablak = nullptr;
  const bool megvan = ui::Dispatch([&] {
    FomenuCelokBekotese();
    ProgramKapcsolatok();
    foablak = &ui::Ablak<TFoform>();
  });
  if (megvan && FoablakLetrehozas(*foablak)) ui::Dispatch([&] { foablak->ShowModal(); });
  ui::AblakokTorlese();
  return megvan ? 0 : 1;
}

bool FoablakLetrehozas(TFoform& foablak) {
  HibaKezeloTelepites();
  DatumMezokTelepitese();
  if (!ui::Dispatch([&] { foablak.FormCreate(); })) {
    ProgramVege();
    return false;
  }
  return !ProgramVegeKerve;
}
