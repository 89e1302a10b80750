#include "payroll/calculation/THMIDtorlesForm.h"

#include "ui/Keys.h"

THMIDtorlesForm::THMIDtorlesForm() : ui::Form("THMIDtorlesForm") {
  Caption = "Megerősítés";
  KeyPreview = true;
  OnActivate = On(&THMIDtorlesForm::FormActivate);
  OnKeyDown = On(&THMIDtorlesForm::FormKeyDown);
  // A question of one box: Enter answers it, as the clerk's other questions are answered.
  RendbenGomb.Default = true;
  RendbenGomb.OnClick = On(&THMIDtorlesForm::RendbenGombClick);
  MegseGomb.OnClick = On(&THMIDtorlesForm::MegseGombClick);

  auto& l = Layout();
  l.Add(CBmunkaidotIs);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void THMIDtorlesForm::FormActivate() {
  ok = false;
  CBmunkaidotIs.Checked = true;
  CBmunkaidotIs.SetFocus();
}

void THMIDtorlesForm::RendbenGombClick() {
  ok = CBmunkaidotIs.Checked;
  Close();
}

void THMIDtorlesForm::MegseGombClick() { Close(); }

void THMIDtorlesForm::FormKeyDown(int& key, ui::Shift) {
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}
