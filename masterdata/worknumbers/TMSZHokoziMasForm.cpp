#include "masterdata/worknumbers/TMSZHokoziMasForm.h"

#include "masterdata/AdatFajlok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "ui/Messages.h"

TMSZHokoziMasForm::TMSZHokoziMasForm() : ui::Form("TMSZHokoziMasForm") {
  Caption = "Hónapok közötti másolás";
  ForrasCombo.Items.Assign(HonapLista("Válasszon!"));
  CelCombo.Items.Assign(HonapLista("Válasszon!"));
  ForrasCombo.DropDownCount = 13;
  CelCombo.DropDownCount = 13;
  MegseGomb.Cancel = true;
  OnActivate = On(&TMSZHokoziMasForm::FormActivate);
  CBelozoEv.OnClick = On(&TMSZHokoziMasForm::CBelozoEvClick);
  RogzitesGomb.OnClick = On(&TMSZHokoziMasForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TMSZHokoziMasForm::MegseGombClick);
  auto& l = Layout();
  l.Fields().Field("Forrás hónap", ForrasCombo).Field("Cél hónap", CelCombo);
  l.Add(CBelozoEv);
  l.Fields().Field("Feldolgozás", Folyamat);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TMSZHokoziMasForm::FormActivate() {
  Folyamat.Max = 100;
  Folyamat.Position = 0;
  CBelozoEv.Checked = false;
  ForrasCombo.Enabled = true;
  MegseGomb.Caption = "Mégse";
  RogzitesGomb.SetFocus();
}

void TMSZHokoziMasForm::CBelozoEvClick() {
  if (CBelozoEv.Checked) ForrasCombo.ItemIndex = 12;
  ForrasCombo.Enabled = !CBelozoEv.Checked;
}

void TMSZHokoziMasForm::RogzitesGombClick() {
  const int forras = ForrasCombo.ItemIndex, cel = CelCombo.ItemIndex;
  // Month 00 has no file of split lines: nothing is copied from or into it.
  if (forras < 1 || cel < 1) {
    ui::ShowMessage("Válassza ki a forrás és a cél hónapot!");
    return;
  }
  if (!ui::YesNoDefaultNo("Biztosan másolhatom?")) return;
  if (CBelozoEv.Checked) MasolasIndulElozo(forras, cel);
  else MasolasIndulEzevi(forras, cel);
}

namespace {
void Masolas(TMSZHokoziMasForm& f, int forras, int cel, bool elozo) {
  const int64_t db = HonapMasolas(forras, cel, elozo, [&f](int szazalek) {
    f.Folyamat.Position = szazalek;
    f.Repaint();
  });
  MSZHfile.Assign(MSZHFajl(cel));
  ui::ShowMessage("A másolás megtörtént (" + std::to_string(db) + " tétel).");
}
}  // namespace

void TMSZHokoziMasForm::MasolasIndulEzevi(int forras, int cel) { Masolas(*this, forras, cel, false); }

void TMSZHokoziMasForm::MasolasIndulElozo(int forras, int cel) {
  Masolas(*this, forras, cel, true);
  MegseGomb.Caption = "Bezárás";
}

void TMSZHokoziMasForm::MegseGombClick() { Close(); }
