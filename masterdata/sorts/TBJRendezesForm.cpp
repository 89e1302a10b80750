#include "masterdata/sorts/TBJRendezesForm.h"

#include "core/files/FajlSzolgaltatasok.h"
#include "core/runtime/RunState.h"
#include "masterdata/sorts/Rendezesek.h"

TBJRendezesForm::TBJRendezesForm() : ui::Form("TBJRendezesForm") {
  Caption = "Rendezés";
  Sizeable = false;
  Label1.Font.Color = 0xFF0000;
  Label1.Alignment = ui::Label::Align::Center;
  RendbenGomb.Default = true;
  auto& l = Layout();
  l.Add(Label1);
  l.Add(RBnemRendez).Add(RBnevsorba).Add(RBsorszam);
  l.Buttons().Add(RendbenGomb);
  OnActivate = On(&TBJRendezesForm::FormActivate);
  RendbenGomb.OnClick = On(&TBJRendezesForm::RendbenGombClick);
}

void TBJRendezesForm::FormActivate() {
  Label1.Caption = "Válasszon!";
  RBnevsorba.Checked = true;
  RBnemRendez.Checked = RBsorszam.Checked = false;
  ui::SetFocusTo(*this, &RendbenGomb);
}

void TBJRendezesForm::RendbenGombClick() {
  Label1.Caption = "Rendezés...";
  Repaint();
  const std::string berj = EvFajl("BERJ" + HoSzoveg(honap) + ".DTA");
  if (RBnevsorba.Checked) {
    // The names come from the local copy, refreshed just before.
    const std::string dolgozok = EvFajl("DOLGOZOK.DTA");
    FileHelyire(dolgozok);
    BerjRendezesNevre(berj, HelyiEvUtvonal() + "/DOLGOZOK.DTA");
  } else if (RBsorszam.Checked) {
    BerjRendezesKodra(berj);
  }
  Close();
}
