/*
 * Runs one of seven bulk maintenance routines, picked by `mit`, from a single small window.
 * Activation sets the caption from `mit`, the start button asks for confirmation, and Futtatas
 * calls a member wrapper that hands the work to the free function of the same name and feeds its
 * progress to the bar through Allas. `mit` must therefore be set before the window is activated. A
 * GazdaFajlHiba thrown by a routine ends in RendbenGombClick, which shows its text and resets the
 * bar.
 */
#include "maintenance/repair/TVegyesForm.h"

#include "core/print/NyomtUnit.h"
#include "maintenance/common/KarbantartoValtozas.h"
#include "maintenance/repair/ArvaRekordok.h"
#include "maintenance/repair/EllenorzoRutinok.h"
#include "ui/Messages.h"

TVegyesForm::TVegyesForm() : ui::Form("TVegyesForm") {
  Caption = "Ellenőrző rutinok";
  Width = 420;
  RendbenGomb.Default = true;
  MegseGomb.Cancel = true;
  Csik.Max = 100;

  OnActivate = On(&TVegyesForm::FormActivate);
  RendbenGomb.OnClick = On(&TVegyesForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TVegyesForm::MegseGombClick);

  auto& l = Layout();
  l.Row().Add(Label1).Add(Csik, 1);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TVegyesForm::FormActivate() {
  Csik.Max = 100;
  switch (mit) {
    case 1: Caption = "Távolléti díj alapra állítás"; break;
    case 2: Caption = "Törölt dolgozók ellenőrzése"; break;
    case 3: Caption = "Tartási kötelezettségek"; break;
    case 4: Caption = "Hozott szabadság adatok alapra állítása"; break;
    // Routines 5, 6 and 8 have no caption here, so the window keeps the one it already has.
    default: break;
  }
}

void TVegyesForm::Allas(int p) {
  Csik.Position = p;
  Repaint();
}

void TVegyesForm::RendbenGombClick() {
  if (!ui::YesNoDefaultNo("Biztosan indíthatom?")) return;
  try {
    Futtatas();
  } catch (const GazdaFajlHiba& e) {
    ui::ShowMessage(e.what());
    // The throw skipped Close(), so the window stays open and the routine can be started again.
    Allas(0);
  }
}

void TVegyesForm::Futtatas() {
  switch (mit) {
    case 1:
      // A second question on top of the one in RendbenGombClick, since this overwrites everybody's
      // percentage. "No" skips the routine, but the window still closes.
      if (ui::YesNoDefaultNo("Ez a parancs mindenkinél 100-ra állítja a távolléti díj százalékát. Mehet?")) TavolletiAlapra();
      Close();
      break;
    case 2: HatteradatokTorlese(); Close(); break;
    case 3: TartKotEll(); Close(); break;
    case 4: SZABalapra(); Close(); break;
    case 5: CsalTamEll(); Close(); break;
    // Unlike cases 1 to 5, routines 6 and 8 leave the window open when they finish.
    case 6: ToroltJVMrekHelyreall(); break;
    case 8: ErdekkepviseletKerekites(); break;
    default: break;
  }
}

void TVegyesForm::MegseGombClick() { Close(); }

// The `::` in these wrappers is needed: without it the name would find the member itself, which
// takes no arguments.
void TVegyesForm::TavolletiAlapra() {
  Allas(0);
  ::TavolletiAlapra([this](int p) { Allas(p); });
  Allas(0);
  ui::ShowMessage("A távolléti díj százalékértékét alpra állítottam.");
}

void TVegyesForm::SZABalapra() {
  Allas(0);
  ::SZABalapra([this](int p) { Allas(p); });
  ui::ShowMessage("Végeztem.");
  Allas(0);
}

void TVegyesForm::CsalTamEll() {
  ::CsalTamEll(ui::YesNo, [this](int p) { Allas(p); });
  Allas(0);
}

void TVegyesForm::ErdekkepviseletKerekites() {
  const int64_t db = ::ErdekkepviseletKerekites(ui::YesNo, [this](int p) { Allas(p); });
  Allas(0);
  // A result of -1 stays silent, while 0 is still reported as "0 rekord javítva".
  if (db >= 0) ui::ShowMessage(std::to_string(db) + " rekord javítva");
}

// Four steps, each a quarter of the bar.
void TVegyesForm::HatteradatokTorlese() {
  Csik.Max = 400;
  const bool kesz = ::HatteradatokTorlese(ui::YesNo, [this](int p) { Allas(p); });
  // The other routines report on a 0 to 100 scale, so the maximum goes back before the next run.
  Csik.Max = 100;
  Allas(0);
  if (kesz) ui::ShowMessage("Az adatok archiválása megtörtént.");
}

// The change is made first; the list of what it removed is printed after it.
void TVegyesForm::TartKotEll() {
  const auto torolt = ::TartKotEll([this](int p) { Allas(p); });
  Allas(0);
  // An empty `torolt` is printed as well; nothing here tests for it.
  NyomtatasKezdes();
  TartKotEllLista(torolt);
  NyomtatasVege();
  NyomtatasMutatas();
}

void TVegyesForm::ToroltJVMrekHelyreall() {
  const int64_t db = ::ToroltJVMrekHelyreall([this](int p) { Allas(p); });
  Allas(0);
  ui::ShowMessage(db == 0 ? "Nem volt szükség visszaállításra." : "Felvittem " + std::to_string(db) + " db tételt.");
}
