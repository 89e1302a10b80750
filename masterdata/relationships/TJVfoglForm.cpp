#include "masterdata/relationships/TJVfoglForm.h"

#include "core/files/AdatFajlok.h"
#include "core/files/AdatUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/KiesoIdo.h"
#include "masterdata/domain/SzemelySzovegek.h"

TJVfoglForm::TJVfoglForm() : ui::Form("TJVfoglForm") {
  Width = 560;
  Height = 420;
  Label1.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TJVfoglForm::FormActivate);
  BezarasGomb.OnClick = On(&TJVfoglForm::BezarasGombClick);
  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  l.Buttons().Add(BezarasGomb);
}

void TJVfoglForm::FormActivate() {
  Caption = DolgozoNev() + " foglalkoztatási adatai";
  Lista.Items.Clear();
  KiesoIdoGyujtes(JOGVISZrek.ssz, JOGVISZrek.jvssz, true);
  ListaBetoltes();
  if (Lista.Items.Count() > 0) Lista.ItemIndex = 0;
  Lista.SetFocus();
}

void TJVfoglForm::ListaBetoltes() {
  KIESOMUNnyitas();
  std::vector<std::string> sorok;
  std::vector<bool> jelolt;
  for (const auto& raw : ReadAllRecordsRaw(KIESOMUNfile)) {
    KIESOMUNtype k;
    k.FromBytes(raw.data());
    sorok.push_back(k.kezd + "  " + k.vege + " " + TavolletNev(k.allapot));
    jelolt.push_back(k.allapot >= 10 || k.allapot == 3 || k.allapot == 5 || k.allapot == 7);
  }
  KIESOMUNfile.Close();
  Lista.Items.Assign(sorok);
  for (size_t i = 0; i < jelolt.size(); ++i) Lista.SetMarked(static_cast<int>(i), jelolt[i]);
}

void TJVfoglForm::BezarasGombClick() { Close(); }
