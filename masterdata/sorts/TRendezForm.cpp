#include "masterdata/sorts/TRendezForm.h"

#include "masterdata/employees/DolgozoExport.h"
#include "masterdata/sorts/Rendezesek.h"
#include "ui/Messages.h"

TRendezForm::TRendezForm() : ui::Form("TRendezForm") {
  Caption = "Rendezés";
  CloseBox = false;   // shown while a job runs; the job closes it
  Sizeable = false;
  Label1.Font.Bold = true;
  Label1.Alignment = ui::Label::Align::Center;
  Layout().Add(Label1);
}

void TRendezForm::Jogviszonyrendezes() {
  const std::string uzenet = JogviszonyRendezesUzenet(JogviszonyRendezes());
  if (!uzenet.empty()) ui::ShowMessage(uzenet);
}

void TRendezForm::DolgExport() {
  const std::string path = DolgozoExportIras();
  ui::ShowMessage("A dolgozó export elkészült. A fájl útvonala és neve:\n" + path);
  Close();
}
