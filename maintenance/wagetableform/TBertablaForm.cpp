/*
 * Lets the user pick a kind of employment and opens its wage table in the catalogue window
 * TJRform. The list position chosen in CBfajta drives everything: it gives the file name shown as
 * the caption and the mode handed to TJRform. On a developer's machine a further button packs the
 * tables.
 */
#include "maintenance/wagetableform/TBertablaForm.h"

#include "core/runtime/Hozzaferes.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/wagetables/BertablaCsomag.h"
#include "masterdata/wageitems/TJRform.h"
#include "ui/Messages.h"

namespace {

// The order is part of the data: a kind's position gives both its file number and its catalogue
// mode. "EKHO" at index 11 means BT12 and mode 14. A kind inserted in the middle would shift every
// later one onto another table, so new kinds belong at the end.
const char* const kFajtak[] = {
    "Normál munkaviszony",
    "Mellékfoglalkozású munkaviszony",
    "Nyugdíjas munkaviszonyban",
    "Társas vállalkozó",
    "Mellékfogl. társas vállalkozó",
    "Kieg. tev. társas váll. (nyugdíjas)",
    "Egyéni vállakozó",
    "Mellékfgogl. EV",
    "Megbízás önálló tevékenységre",
    "Megbízásos nem önálló tev.",
    "Start kártyás",
    "EKHO",
    "Tanulószerződés",
    "Prémium kifizetés",
    "Jutalom kifizetés",
    "Osztalék számfejtés",
    "Ingatlan bérbeadás 10%-os ktsghányad",
    "Ingatlan bérbeadás tételes ktsg.elsz.",
    "Tiszteletdíj",
    "Segítő családtag",
    "Bedolgozó",
    "GYES melletti munkavégzés",
    "Egyházi személy",
    "Felhasználói szerződés",
    "Ösztöndíjas foglalkoztatás",
    "Kiegészítő tev. EV. (nyugdíjas)",
    "Társas vállalkozó EV mellett",
    "Társas vállalkozó START kártyás",
    "36 órát el nem érő foglalkoztatás mellett EV",
    "Közfoglalkoztatott",
    "Szövetkezeti tag vállalkozás jellegű jogv.",
    "Szociális szövetkezeti tag munkavégzésre irányuló jogv.",
    "Osztalék előleg kifizetés",
    "Megbízásos EKHO",
};
constexpr int kFajtaDb = static_cast<int>(sizeof(kFajtak) / sizeof(kFajtak[0]));

}  // namespace

// Files count from 1 and the list from 0: index 8 with the data year 2024 gives "BT092024.DTA".
std::string BertablaFajlNev(int index) { return "BT" + NullaFeltolt(std::to_string(index + 1), 2) + AdatEv + ".DTA"; }

int BertablaMod(int index) { return index + 3; }

TBertablaForm::TBertablaForm() : ui::Form("TBertablaForm") {
  Caption = "Bértáblák beállítáa";
  Width = 460;
  for (const char* f : kFajtak) CBfajta.Items.Add(f);
  CBfajta.DropDownCount = 16;
  MegnyitGomb.Default = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TBertablaForm::FormActivate);
  CBfajta.OnChange = On(&TBertablaForm::CBfajtaChange);
  MegnyitGomb.OnClick = On(&TBertablaForm::MegnyitGombClick);
  CsomagolasGomb.OnClick = On(&TBertablaForm::CsomagolasGombClick);
  BezarasGomb.OnClick = On(&TBertablaForm::BezarasGombClick);

  auto& l = Layout();
  l.Fields().Field(LFajta, CBfajta);
  l.Stretch();
  l.Buttons().Add(CsomagolasGomb).Add(MegnyitGomb).Add(BezarasGomb);
}

void TBertablaForm::FormActivate() {
  CsomagolasGomb.Visible = FejlesztoGep();
  CBfajta.ItemIndex = 0;
  CBfajta.Text = CBfajta.Current();
  // Called directly so that the caption names the first table from the start.
  CBfajtaChange();
  CBfajta.SetFocus();
}

void TBertablaForm::CBfajtaChange() {
  if (CBfajta.ItemIndex < 0 || CBfajta.ItemIndex >= kFajtaDb) return;
  Caption = BertablaFajlNev(CBfajta.ItemIndex);
}

void TBertablaForm::MegnyitGombClick() {
  // With no kind selected the index is negative, and nothing is opened.
  if (CBfajta.ItemIndex < 0 || CBfajta.ItemIndex >= kFajtaDb) return;
  auto& f = ui::Ablak<TJRform>();
  f.ok = true;
  // The mode must be set before ShowModal, which returns only when the catalogue is closed.
  f.melyiket = BertablaMod(CBfajta.ItemIndex);
  f.ShowModal();
}

void TBertablaForm::BezarasGombClick() { Close(); }

void TBertablaForm::CsomagolasGombClick() {
  // Asked again here, so the packing does not depend on the button being hidden.
  if (!FejlesztoGep()) return;
  BertablaCsomagolas();
  ui::ShowMessage("OK. Összepakolva.");
}
