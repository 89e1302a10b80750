/*
 * Shows a window with nothing in it but a close button; no records are read or displayed here.
 */
#include "maintenance/backupform/TRMIform.h"

TRMIform::TRMIform() : ui::Form("TRMIform") {
  Caption = "Részletes munkaidő adatok";
  Width = 420;
  Height = 240;
  BezarasGomb.Cancel = true;
  BezarasGomb.OnClick = On(&TRMIform::BezarasGombClick);
  auto& l = Layout();
  l.Stretch();
  l.Buttons().Add(BezarasGomb);
}

void TRMIform::BezarasGombClick() { Close(); }
