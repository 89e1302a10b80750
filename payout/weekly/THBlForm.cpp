#include "payout/weekly/THBlForm.h"

#include "core/dialogs/SearchList.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payout/Rekordok.h"

THBlForm::THBlForm() : ui::Form("THBlForm") {
  Caption = "Heti bér adatok";
  Width = 900;
  Height = 520;
  Label1.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  Enev.ReadOnly = true;
  BezarasGomb.Cancel = true;
  OnActivate = On(&THBlForm::FormActivate);
  Lista.OnClick = On(&THBlForm::ListaClick);
  BezarasGomb.OnClick = On(&THBlForm::BezarasGombClick);
  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  auto& also = l.Row();
  also.Fields(1).Field("Dolgozó", Enev);
  also.Add(TetelLabel);
  l.Buttons().Add(BezarasGomb);
}

void THBlForm::FormActivate() {
  Enev.Clear();
  ListaBetoltes();
  Lista.SetFocus();
}

void THBlForm::ListaBetoltes() {
  Lista.Items.Clear();
  const auto tetelek = ReadAllRecords<HBtype>(EvFajl("HETIBER.DTA"));
  for (size_t i = 0; i < tetelek.size(); ++i) {
    const HBtype& t = tetelek[i];
    Lista.Items.Add(JobbraIgazit(std::to_string(t.ssz), 4) + " " + JobbraIgazit(std::to_string(t.jvssz), 2) + " " +
                    t.datum + " " + SzamFormaz(9, 0, t.elszam) + " " + SzamFormaz(7, 0, t.adojarulek + t.levonas) +
                    " " + SzamFormaz(7, 0, t.utalva) + " " + SzamFormaz(7, 0, t.visszavont) + " " +
                    BalraIgazit(t.vvdatum, 10) + " " + BalraIgazit(t.megjegyz, 30) + " " +
                    ListLine("", static_cast<int64_t>(i)));
  }
  Lista.ItemIndex = -1;
  ListaClick();
}

void THBlForm::ListaClick() {
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count());
  if (Lista.ItemIndex < 0) return;
  Enev.Clear();
  const int32_t n = LineRecordNumber(Lista.Items, Lista.ItemIndex);
  const auto tetelek = ReadAllRecords<HBtype>(EvFajl("HETIBER.DTA"));
  if (n < 0 || static_cast<size_t>(n) >= tetelek.size()) return;
  for (const auto& d : ReadAllRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")))
    if (d.ssz == tetelek[static_cast<size_t>(n)].ssz) {
      DOLGOZOKrek = d;
      Enev.Text = DolgozoNev();
      return;
    }
}

void THBlForm::BezarasGombClick() { Close(); }
