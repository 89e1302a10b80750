#include "app/ProgramInditas.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "app/FoformUnit.h"
#include "app/TFoform.h"
#include "core/runtime/HibaKezelo.h"
#include "core/company/PELTAUNI.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "ui/Form.h"
#include "ui/qt/NyomtatasRajz.h"
#include "ui/qt/QtBackend.h"

namespace {

// The printer chosen on this workstation; the system's default until one is chosen.
QString& ValasztottNyomtato() {
  static QString nev = QPrinterInfo::defaultPrinterName();
  return nev;
}

std::vector<std::string> NyomtatoNevek() {
  std::vector<std::string> out;
  for (const QString& n : QPrinterInfo::availablePrinterNames()) out.push_back(uiqt::FromQt(n));
  return out;
}

int AktualisIndex() {
  const QStringList nevek = QPrinterInfo::availablePrinterNames();
  return static_cast<int>(nevek.indexOf(ValasztottNyomtato()));
}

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
  k.bejelentkezes = [] {
    auto& f = ui::Ablak<TKezeloValForm>();
    f.mit = 1;
    f.ShowModal();
  };
  k.kezelokAblak = [] { ui::Ablak<TKezeloForm>().ShowModal(); };
  k.cegValasztas = [] {
    auto& f = ui::Ablak<TPELTA>();
    f.ProgramKilepes = ProgramVege;
    f.ShowModal();
    return f.ok;
  };
  k.nyomtatok = NyomtatoNevek;
  k.aktualisNyomtato = AktualisIndex;
  k.nyomtatoValasztas = [](int i) {
    const QStringList nevek = QPrinterInfo::availablePrinterNames();
    if (i >= 0 && i < nevek.size()) ValasztottNyomtato() = nevek[i];
    uiqt::AlapNyomtatoBeallitas(ValasztottNyomtato());
  };
  k.nyomtatoBeallitoDialogus = [] {
    QPrinter p;
    if (!ValasztottNyomtato().isEmpty()) p.setPrinterName(ValasztottNyomtato());
    QPrintDialog d(&p);
    d.setWindowTitle(uiqt::ToQt("Nyomtató beállítása"));
    if (d.exec() != QDialog::Accepted) return false;
    ValasztottNyomtato() = p.printerName();
    uiqt::AlapNyomtatoBeallitas(ValasztottNyomtato());
    return true;
  };
}

bool FoablakLetrehozas(TFoform& foablak) {
  HibaKezeloTelepites();
  if (!ui::Dispatch([&] { foablak.FormCreate(); })) {
    ProgramVege();
    return false;
  }
  return !ProgramVegeKerve;
}
