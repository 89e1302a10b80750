/*
 * Lets the user choose a quarter and a postcode, and keeps the OK button disabled until a quarter
 * is chosen.
 */
#include "statistics/labour/TNevesStatForm.h"

TNevesStatForm::TNevesStatForm() : ui::Form("TNevesStatForm") {
  Caption = "Negyedéves záró létszám";
  Width = 400;
  CBnev.Items.Assign({"Válasszon negyedévet!", "I. negyedév", "II. negyedév", "III. negyedév", "IV. negyedév"});
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  Layout().Fields().Field(LNev, CBnev).Field(LIRSZ, EIRSZ);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TNevesStatForm::FormActivate);
  CBnev.OnChange = On(&TNevesStatForm::CBnevChange);
}

void TNevesStatForm::FormActivate() {
  EIRSZ.Clear();
  CBnev.ItemIndex = 0;
  RendbenGomb.Enabled = false;
  CBnev.SetFocus();
}

// Item 0 is the prompt, so the indices 1 to 4 are the quarter numbers and only they enable the
// button.
void TNevesStatForm::CBnevChange() { RendbenGomb.Enabled = CBnev.ItemIndex > 0; }
