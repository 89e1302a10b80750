/*
 * Builds a fixed-size window with a caption and one bold, centred label.
 */
#include "masterdata/TRendezForm.h"

TRendezForm::TRendezForm() : ui::Form("TRendezForm") {
  Caption = "Rendezés";
  Sizeable = false;
  Label1.Font.Bold = true;
  Label1.Alignment = ui::Label::Align::Center;
  Layout().Add(Label1);
}
