#include "payroll/calculation/StartKartyaAlapForm.h"

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/KezeloKerdes.h"
#include "ui/Keys.h"

TSpecAlapForm::TSpecAlapForm() : ui::Form("TSpecAlapForm") {
  Caption = "Speciális foglalkoztatás alap bekérése";
  KeyPreview = true;
  OnActivate = On(&TSpecAlapForm::FormActivate);
  OnKeyDown = On(&TSpecAlapForm::FormKeyDown);
  Edit1.AutoSelect = true;
  Edit2.AutoSelect = true;
  // Closes only on bases that read: a mistyped one was taken as 0.
  RendbenGomb.OnClick = [this] {
    if (MezoEllenorzes()
            .Szam(Edit1.Text, Label1.Caption, 0, kMaxOsszeg)
            .Szam(Edit2.Text, Label2.Caption, 0, kMaxOsszeg)
            .Rendben())
      ModalResult = ui::mrOk;
  };
  MegseGomb.ModalResult = ui::mrCancel;

  auto& l = Layout();
  l.Fields().Field(Label1, Edit1).Field(Label2, Edit2);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TSpecAlapForm::FormActivate() { Edit1.SetFocus(); }

void TSpecAlapForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    ModalResult = ui::mrCancel;
  }
}

std::optional<std::pair<double, double>> SpecAlapAblak(double elso, double masodik) {
  auto& f = ui::Ablak<TSpecAlapForm>();
  f.Edit1.Text = AltalanosSzam(elso);
  f.Edit2.Text = AltalanosSzam(masodik);
  if (f.ShowModal() != ui::mrOk) return std::nullopt;
  double elsoAlap = 0, masodikAlap = 0;
  ReadDecimal(f.Edit1.Text, 0, kMaxOsszeg, elsoAlap);
  ReadDecimal(f.Edit2.Text, 0, kMaxOsszeg, masodikAlap);
  return std::make_pair(elsoAlap, masodikAlap);
}

void SpecAlapAblakBekotes(AblakosKerdes& kerdes) { kerdes.specAlapAblak = SpecAlapAblak; }
