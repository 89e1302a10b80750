/*
 * Collects a source and a target path for the caller to read from the public fields; `ok` turns
 * true only through Rendben, and neither path is checked here.
 */
#include "maintenance/backupform/TJRkonvForm.h"

#include "core/runtime/RunState.h"
#include "platform/Os.h"
#include "ui/Messages.h"

TJRkonvForm::TJRkonvForm() : ui::Form("TJRkonvForm") {
  Caption = "JRkonvForm";
  Edit1.Width = Edit2.Width = 360;
  RendbenGomb.Default = true;
  MegseGomb.Cancel = true;
  MegseGomb.ModalResult = ui::mrCancel;
  OnActivate = On(&TJRkonvForm::FormActivate);
  Edit1.OnChange = On(&TJRkonvForm::Edit1Change);
  TallozasGomb.OnClick = On(&TJRkonvForm::TallozasGombClick);
  RendbenGomb.OnClick = On(&TJRkonvForm::RendbenGombClick);
  auto& l = Layout();
  auto& sor = l.Row();
  sor.Fields().Field("Forrás", Edit1).Field("Cél", Edit2);
  sor.Add(TallozasGomb);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TJRkonvForm::FormActivate() {
  ok = false;
  Edit1.Clear();
  Edit2.Clear();
}

// Each change of the source overwrites a target typed by hand, so a different target has to be
// entered last.
void TJRkonvForm::Edit1Change() { Edit2.Text = Edit1.Text; }

void TJRkonvForm::TallozasGombClick() {
  std::string nev = platform::os::Join(CegUtvonal(), "2013") + "/";
  if (!ui::OpenFileDialog("", "", nev)) return;
  Edit1.Text = nev;
  // Copies to the target directly, without relying on the assignment above to raise OnChange.
  Edit1Change();
}

void TJRkonvForm::RendbenGombClick() {
  ok = true;
  Close();
}
