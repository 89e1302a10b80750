/*
 * Shows the lines of RendInfoBeolvasas in a list box, reading them anew at each activation rather
 * than once at construction.
 */
#include "maintenance/sysinfoform/TRendInfoForm.h"
#include "core/company/Kezelok.h"

#include "maintenance/sysinfo/RendInfo.h"

TRendInfoForm::TRendInfoForm() : ui::Form("TRendInfoForm") {
  JogosAblak(*this, {kRendszerInfoJog});
  Caption = "Rendszer információk";
  Width = 640;
  Height = 520;
  ListBox1.Font.FixedPitch = true;
  ListBox1.ShowMarks = true;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TRendInfoForm::FormActivate);
  BezarasGomb.OnClick = On(&TRendInfoForm::BezarasGombClick);
  auto& l = Layout();
  l.Add(ListBox1, 1);
  l.Buttons().Add(BezarasGomb);
}

void TRendInfoForm::Beolvasas() {
  ListBox1.Items.Clear();
  // The second argument marks headings with 1 and other lines with 0; ShowMarks is switched on in
  // the constructor for it.
  for (const RendInfoSor& s : RendInfoBeolvasas()) ListBox1.Items.Add(s.szoveg, s.fejlec ? 1 : 0);
}

void TRendInfoForm::FormActivate() { Beolvasas(); }

void TRendInfoForm::BezarasGombClick() { Close(); }
