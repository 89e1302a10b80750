/*
 * Closes a month in two steps: the data check runs first in its own window, then the closing
 * stamps the working date on the results that check saw. latott_ carries those results from one
 * step to the other, and ZarasGomb is enabled only while they belong to the selected month.
 * Choosing another month or starting a new check disables the closing again.
 */
#include "maintenance/closing/THaviZarasForm.h"
#include "core/company/Kezelok.h"

#include "core/runtime/RunState.h"
#include "maintenance/closing/HaviZaras.h"
#include "maintenance/common/MentesHivas.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/check/THibaEllForm.h"
#include "ui/Messages.h"

THaviZarasForm::THaviZarasForm() : ui::Form("THaviZarasForm") {
  JogosAblak(*this, {kHaviZarasJog});
  Caption = "Havi zárás";
  HonapCombo.Items.Assign(HonapLista("Válasszon hónapot!"));
  HonapCombo.DropDownCount = 13;
  Csik.Max = 100;
  EllenorzesGomb.Default = true;
  MegseGomb.Cancel = true;

  OnActivate = On(&THaviZarasForm::FormActivate);
  HonapCombo.OnChange = On(&THaviZarasForm::HonapComboChange);
  EllenorzesGomb.OnClick = On(&THaviZarasForm::EllenorzesGombClick);
  ZarasGomb.OnClick = On(&THaviZarasForm::ZarasGombClick);
  MegseGomb.OnClick = On(&THaviZarasForm::MegseGombClick);

  auto& l = Layout();
  l.Add(Label1);
  l.Add(Label2);
  l.Add(Label3);
  l.Row().Add(Label4).Add(HonapCombo).Stretch();
  l.Row().Add(Label5).Add(Csik, 1);
  l.Buttons().Add(EllenorzesGomb).Add(ZarasGomb).Add(MegseGomb);
}

void THaviZarasForm::FormActivate() {
  Csik.Position = 0;
  ZarasGomb.Enabled = false;
  EllenorzesGomb.Enabled = false;
  HonapCombo.ItemIndex = 0;
  HonapCombo.Text = HonapCombo.Items[0];
  HonapCombo.SetFocus();
}

// A month is closed only after its own data check.
void THaviZarasForm::HonapComboChange() {
  EllenorzesGomb.Enabled = HonapCombo.ItemIndex >= 1 && HonapCombo.ItemIndex <= 12;
  ZarasGomb.Enabled = false;
}

void THaviZarasForm::EllenorzesGombClick() {
  // Off before the check starts, so a check that finds errors cannot leave the closing enabled
  // from an earlier good one.
  ZarasGomb.Enabled = false;
  latott_.clear();
  auto& h = ui::Ablak<THibaEllForm>();
  h.CBhonap.ItemIndex = HonapCombo.ItemIndex;
  // The results the check saw are those there both before and after it: one recorded while it
  // ran, or after it, was not checked.
  const std::set<ZarasKulcs> elotte = HaviEredmenyKulcsok(HonapCombo.ItemIndex);
  h.ShowModal();
  if (!h.ok) {
    ui::ShowMessage("Hibát találtam. Így a művelet nem folytatható.");
    return;
  }
  // The recording time is part of the key: a result of 08:00 redone at 08:05 during the check
  // stands in the two sets under different keys, so it is left out and stays open.
  for (const ZarasKulcs& k : HaviEredmenyKulcsok(HonapCombo.ItemIndex))
    if (elotte.count(k)) latott_.insert(k);
  ZarasGomb.Enabled = true;
}

void THaviZarasForm::ZarasGombClick() {
  if (!ui::YesNoDefaultNo("Egészen biztosan zárhatom az adott hónapot?")) return;
  HaviZaras();
}

void THaviZarasForm::HaviZaras() {
  Csik.Position = 0;
  // The `::` reaches the free function, which the member of the same name hides. latott_ is passed
  // even when empty, and then nothing is closed; a null pointer would lift that limit.
  const HaviZarasEredmeny e = ::HaviZaras(HonapCombo.ItemIndex, MunkaDatum, [this](int p) {
    Csik.Position = p;
    Repaint();
  }, &latott_);
  if (!e.elavult.empty()) {
    ui::ShowMessage("A hónapot nem zártam le: az alábbi számfejtések alapadatai a rögzítésük óta megváltoztak, "
                    "újraszámolva más összegeket adnak:\r" + ui::Felsorolas(e.elavult, 20, "\r", "számfejtés") +
                    "\rTörölje és számfejtse újra őket, ellenőrizze újra a hónapot, és zárja le ismét!");
    // Results calculated again get a new recording time and no longer match latott_, so a new
    // check is needed before closing.
    ZarasGomb.Enabled = false;
    Csik.Position = 0;
    return;
  }
  if (e.kimaradt > 0)
    ui::ShowMessage("A zárás megtörtént, de " + std::to_string(e.kimaradt) +
                    " számfejtést az adatellenőrzés után rögzítettek vagy számoltak újra, ezeket nem zártam le. Ellenőrizze újra a hónapot, "
                    "és zárja le ismét!");
  else
    ui::ShowMessage("A zárás megtörtént.");
  Csik.Position = 0;
  Repaint();
  // The closed month is the moment for a backup.
  if (ui::YesNo("Készítsünk most egy biztonsági mentést?")) BiztonsagiMentesAblak()();
}

void THaviZarasForm::MegseGombClick() { Close(); }
