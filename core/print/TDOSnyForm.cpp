#include "core/print/TDOSnyForm.h"

#include "core/print/DOSnyomtatas.h"
#include "core/print/NyomtUnit.h"
#include "core/print/NyomtatasFestes.h"
#include "core/print/TNyomt.h"

TDOSnyForm::TDOSnyForm() : ui::Form("TDOSnyForm") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  Caption = "DOS nyomtatás";
  Sizeable = false;
  RBhp.Checked = true;
  CBport.Items.Assign({"Nyomtatás közvetlenül LPT1-re", "Nyomtatás közvetlenül LPT2-re",
                       "Nyomtatás Windows driver-rel"});
  CBport.ItemIndex = 0;
  NyomtatGomb.Default = true;
  MegseGomb.Cancel = true;

  OnActivate = On(&TDOSnyForm::FormActivate);
  NyomtatGomb.OnClick = On(&TDOSnyForm::NyomtatGombClick);
  MegseGomb.OnClick = On(&TDOSnyForm::MegseGombClick);

  auto& l = Layout();
  l.Add(RBhp);
  l.Add(RBepson);
  l.Add(CBport);
  l.Add(CBdosKar);
  l.Add(StaticText1);
  l.Add(ProgressBar1);
  l.Buttons().Add(NyomtatGomb).Add(MegseGomb);
}

void TDOSnyForm::FormActivate() { CBport.ItemIndex = 0; }

void TDOSnyForm::NyomtatGombClick() {
  TNyomt& nyomt = ui::Ablak<TNyomt>();
  NyersBeallitas b;
  b.nyelv = RBhp.Checked ? NyersNyelv::HP : NyersNyelv::Epson;
  b.kodlap437 = CBdosKar.Checked;
  b.egyOldal = nyomt.EgyOldal.Checked;
  b.oldal = nyomt.oldal;
  const bool fajlba = NyersNyomtatas(b, CBport.ItemIndex < 0 ? 0 : CBport.ItemIndex, [this](size_t kesz, size_t osszes) {
    ProgressBar1.Max = static_cast<int>(osszes);
    ProgressBar1.Position = static_cast<int>(kesz);
    Repaint();
  });
  ProgressBar1.Max = 100;
  ProgressBar1.Position = 100;
  // Output that went to the file is offered to a printer with a driver.
  if (fajlba) {
    nyomt::Nyomtato* n = nyomt::AktualisNyomtato();
    if (n && n->Valasztas(elforgatas)) nyomt.Kikuldes();
  }
  Close();
}

void TDOSnyForm::MegseGombClick() { Close(); }
