/*
 * Lets the clerk choose a month and tick relationships, then runs the monthly data check on them
 * and shows the outcome. Activation settles the month, fills the list and stores each line's key
 * in kulcsok_, which the run later reads by line index. The run packs the choices into
 * HibaEllOpciok and hands them to HaviAdatEllenorzes. The counts that come back decide whether the
 * window closes with ok set or stays open for another run.
 */
#include "payroll/check/THibaEllForm.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/files/Rekordok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/dialogs/SearchList.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/check/HaviEllenorzes.h"
#include "ui/Messages.h"

THibaEllForm::THibaEllForm() : ui::Form("THibaEllForm") {
  Caption = "Hiba ellenőrzés";
  Width = 820;
  Height = 560;
  // The prompt takes index 0, so ItemIndex equals the month number: 3 is March.
  CBhonap.Items.Assign(HonapLista("Válasszon hónapot!"));
  Fejsor.Font.FixedPitch = true;
  Fejsor.Caption = kHibaEllFejsor;
  Lista.Font.FixedPitch = true;
  EllenorzesGomb.Default = true;
  BezarasGomb.Cancel = true;
  // Choosing whom to check stores nothing; the check's repair does.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Lista, &Button1, &Button2}) c->Irhat = ui::Control::Iras::Olvas;

  OnActivate = On(&THibaEllForm::FormActivate);
  OnClose = On(&THibaEllForm::FormClose);
  Button1.OnClick = On(&THibaEllForm::Button1Click);
  Button2.OnClick = On(&THibaEllForm::Button2Click);
  EllenorzesGomb.OnClick = On(&THibaEllForm::EllenorzesGombClick);
  BezarasGomb.OnClick = On(&THibaEllForm::BezarasGombClick);

  auto& l = Layout();
  l.Row().Add(LIdoszak).Add(CBhonap).Stretch();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Add(CBauto).Stretch().Add(Button1).Add(Button2);
  l.Row().Add(LFolyamat).Add(Csik, 1);
  l.Buttons().Add(EllenorzesGomb).Add(BezarasGomb);
}

void THibaEllForm::FormActivate() {
  // Both -1, left by closing, and 0, the prompt, count as no choice; a month set beforehand is
  // kept. The default is the month before the working date: "03" gives 2, while "01" gives 0 and
  // is raised to 1.
  if (CBhonap.ItemIndex <= 0) {
    const int ho = WholeNumber32(MunkaDatum.substr(5, 2)) - 1;
    CBhonap.ItemIndex = ho < 1 ? 1 : ho;
  }
  CBauto.Checked = false;
  ok = false;
  Csik.Position = 0;
  // Must follow the month choice, because the loading reads ItemIndex.
  ListaBetoltes();
  Lista.SetFocus();
}

// The month goes back to "none" so that the next caller's choice, or the working date, counts.
void THibaEllForm::FormClose() { CBhonap.ItemIndex = -1; }

void THibaEllForm::ListaBetoltes() {
  Lista.ClearLines();
  // The relationship's place in its file rides along unseen: the clerk reads names, not places.
  kulcsok_.clear();
  // Lista and kulcsok_ must grow in step: line i belongs to key i, so sorting or removing lines in
  // only one of them would check the wrong relationship.
  for (const HibaEllSor& s : HibaEllListaSorok(CBhonap.ItemIndex)) {
    Lista.SetChecked(AddListLine(Lista.Items, s.szoveg), true);
    kulcsok_.emplace_back(s.ssz, s.jvssz);
  }
}

void THibaEllForm::Button1Click() {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, true);
}

void THibaEllForm::Button2Click() {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, false);
}

void THibaEllForm::EllenorzesGombClick() {
  if (CBhonap.ItemIndex < 1) {
    ui::ShowMessage("Válasszon hónapot!");
    return;
  }
  HibaEllOpciok o;
  o.honap = CBhonap.ItemIndex;
  o.autoJavitas = CBauto.Checked;
  const std::string& adosz = PELTArek.adosz;
  // The question appears only if the tenth character of adosz is '3'; otherwise evasSzakk stays
  // false.
  o.evasSzakk = adosz.size() >= 10 && adosz[9] == '3' && ui::YesNo("EVÁ-s szakképzésivel számoljak?");
  for (int i = 0; i < Lista.Items.Count(); ++i) {
    const auto [ssz, jvssz] = kulcsok_.at(static_cast<size_t>(i));
    // Unticked lines are passed on too, with jelolt false.
    o.tetelek.push_back({LineRecordNumber(Lista.Items, i), Lista.Checked(i), ssz, jvssz});
  }
  o.csik = [this](int p) {
    Csik.Position = p;
    Repaint();
  };
  const HibaEllEredmeny e = HaviAdatEllenorzes(o);
  if (e.javitva > 0)
    HNirasValtozasUtan("Havi adatok javítása: " + CBhonap.Items[static_cast<size_t>(o.honap)] + ", " +
                       std::to_string(e.javitva) + " hiba javítva");
  // The bar reports the start of each relationship, so it never reaches its end by itself: beside
  // the message that the check is over it stands full.
  Csik.Position = Csik.Max;
  Repaint();
  // Three errors with three repaired pass here; three with two repaired do not, and the window
  // stays open with ok still false.
  if (e.Rendben()) {
    if (e.hibak == 0) {
      ui::ShowMessage("Adatok rendben.");
    } else {
      ui::ShowMessage("A hibák javítása megtörtént!");
      NyomtatasMutatas();
    }
    Csik.Position = 0;
    ok = true;
    Close();
    return;
  }
  ui::ShowMessage(
      "A következőkben megjelenített hibákat találtam, de ezek nem lettek javítva! Javaslom, hogy futtassa újra "
      "az ellenőrzést, de az \"automatikus javítás\" bejelölésével!");
  Csik.Position = 0;
  NyomtatasMutatas();
}

void THibaEllForm::BezarasGombClick() { Close(); }
