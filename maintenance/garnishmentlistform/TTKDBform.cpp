#include "maintenance/garnishmentlistform/TTKDBform.h"

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/garnishmentlist/TartasMozgasLista.h"
#include "masterdata/AdatFajlok.h"

TTKDBform::TTKDBform() : ui::Form("TTKDBform") {
  Caption = "Tartási kötelezettségek részletes adatai";
  Width = 760;
  Height = 560;
  for (const char* h : {"Minden hónap", "Január", "Február", "Március", "Április", "Május", "Június", "Jűlius",
                        "Augusztus", "Szeptember", "Október", "November", "December"})
    CBhonap.Items.Add(h);
  CBhonap.DropDownCount = 13;
  Fejsor.Caption = kTartasMozgasFejsor;
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TTKDBform::FormActivate);
  ESsz.OnKeyPress = On(&TTKDBform::ESszKeyPress);
  CBhonap.OnKeyPress = On(&TTKDBform::CBhonapKeyPress);
  Lista.OnClick = On(&TTKDBform::ListaClick);
  BezarasGomb.OnClick = On(&TTKDBform::BezarasGombClick);

  auto& l = Layout();
  l.Row().Add(LSsz).Add(ESsz).Add(LHonap).Add(CBhonap).Stretch();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Add(TetelLabel).Stretch().Add(BezarasGomb);
}

void TTKDBform::FormActivate() {
  ESsz.Text = "0";
  CBhonap.ItemIndex = 0;
  CBhonap.Text = CBhonap.Current();
  TetelLabel.Caption.clear();
  Lista.Items.Clear();
  dolgozok_ = FrissHelyiMasolat(Utvonal(kDOLGOZOKfajl));
  ListaBetoltes();
  Lista.SetFocus();
}

void TTKDBform::ESszKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ListaBetoltes();
  CBhonap.SetFocus();
}

void TTKDBform::CBhonapKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ListaBetoltes();
  Lista.SetFocus();
}

void TTKDBform::ListaClick() {
  pozicio = Lista.ItemIndex;
  TetelKiiras();
}

void TTKDBform::TetelKiiras() {
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TTKDBform::ListaBetoltes() {
  TartasMozgasSzuro sz;
  // Only the digits count; an empty filter is everybody.
  int64_t ssz = 0;
  ReadWholeNumber(SzamTisztit(ESsz.Text), 0, INT32_MAX, ssz);
  sz.ssz = static_cast<int32_t>(ssz);
  sz.honap = CBhonap.ItemIndex < 0 ? 0 : CBhonap.ItemIndex;
  Lista.Items.Clear();
  for (const std::string& s : TartasMozgasSorok(sz, dolgozok_)) Lista.Items.Add(s);
  Lista.ItemIndex = pozicio >= 0 && pozicio < Lista.Items.Count() ? pozicio : -1;
  TetelKiiras();
}

void TTKDBform::BezarasGombClick() { Close(); }
