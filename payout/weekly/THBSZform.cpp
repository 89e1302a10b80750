#include "payout/weekly/THBSZform.h"

#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"

THBSZform::THBSZform() : ui::Form("THBSZform") {
  Caption = "Heti bér lekérdezés";
  Sizeable = false;
  EDatum.EditMask = kDatumMaszk;
  EDatum.MaxLength = 10;
  EMHirsz.EditMask = ">aaaa;0; ";
  EMHirsz.MaxLength = 4;
  RendbenGomb.Default = true;
  RendbenGomb.ModalResult = ui::mrOk;
  MegseGomb.Cancel = true;
  MegseGomb.ModalResult = ui::mrCancel;
  OnActivate = [this] { EDatum.SetFocus(); };
  Layout().Fields().Field("Heti bér dátuma", EDatum).Field("Munkahely irányító szám", EMHirsz);
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
}

bool HetiBerLekerdezes(std::string& datum, std::string& irszam) {
  auto& f = ui::Ablak<THBSZform>();
  f.EDatum.Text = datum;
  f.EMHirsz.Text = irszam;
  if (f.ShowModal() != ui::mrOk) return false;
  datum = f.EDatum.Text;
  irszam = Levag(f.EMHirsz.Text);
  return true;
}
