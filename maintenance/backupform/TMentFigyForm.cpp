#include "maintenance/backupform/TMentFigyForm.h"

#include "core/company/Kezelok.h"
#include "maintenance/backup/MentesEmlekezteto.h"
#include "maintenance/backupform/TMForm.h"

TMentFigyForm::TMentFigyForm() : ui::Form("TMentFigyForm") {
  Caption = "Figyelmeztetés";
  Sizeable = false;
  for (ui::Label* l : {&Label1, &Label3, &MikoriLabel, &Label2, &Label4}) l->Alignment = ui::Label::Align::Center;
  Label1.Font.Bold = MikoriLabel.Font.Bold = true;
  MentesGomb.Default = true;
  KilepesGomb.Cancel = true;
  // Shown at start-up, before any menu: its backup is still the backup right's.
  IrasEngedely = [] { return KezeloJogaKeres(kAdatmentesJog); };
  OnActivate = On(&TMentFigyForm::FormActivate);
  MentesGomb.OnClick = On(&TMentFigyForm::MentesGombClick);
  KilepesGomb.OnClick = On(&TMentFigyForm::KilepesGombClick);
  auto& l = Layout();
  l.Add(Label1).Add(Label3).Add(MikoriLabel).Add(Label2).Add(Label4);
  l.Buttons().Add(MentesGomb).Add(KilepesGomb);
}

bool TMentFigyForm::NemOK() { return ::NemOK(); }
std::string TMentFigyForm::FileDatum() { return ::FileDatum(); }

void TMentFigyForm::FormActivate() {
  const std::string d = FileDatum();
  // Without any backup the sentence must still read as Hungarian.
  Label3.Caption = d.empty() ? "Ön" : "Ön legutóbb";
  MikoriLabel.Caption = d.empty() ? "soha" : d;
  Label2.Caption = d.empty() ? "nem készített biztonsági mentést!" : "időpontban készített biztonsági mentést!";
  // Once the backup is fresh the window no longer asks for one, and its button goes on to the work.
  const bool friss = !NemOK();
  Label4.Caption = friss ? "Köszönjük, a mentés friss. A munkát a \"Tovább\" gombbal folytathatja."
                         : "Kérjük, készítsen frisset az alábbi gomb megnyomásával";
  KilepesGomb.Caption = friss ? "Tovább" : "Kilépés";
  // Greyed as the menu item is for an operator without the backup right.
  MentesGomb.Enabled = KezeloJoga(kAdatmentesJog);
}

// The reminder stays open: the operator sees it again after the backup, with the backup just
// made, and closes it himself.
void TMentFigyForm::MentesGombClick() {
  MentesAblakMegnyitasa();
  FormActivate();
}

void TMentFigyForm::KilepesGombClick() { Close(); }
