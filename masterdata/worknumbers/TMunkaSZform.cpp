#include "masterdata/worknumbers/TMunkaSZform.h"

#include "core/files/AdatUnit.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "masterdata/worknumbers/TMUSZlapForm.h"
#include "ui/Messages.h"

TMunkaSZform::TMunkaSZform() : TListaForm("TMunkaSZform") {
  ListaKotes(Lista, poz_, &TetelLabel, false);
  Caption = "Munkaszámok kezelése";
  Width = 820;
  Height = 440;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kMunkaszamFejlec;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  KivalasztGomb.Default = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TMunkaSZform::FormActivate);
  Lista.OnClick = On(&TMunkaSZform::ListaClick);
  Lista.OnDblClick = On(&TMunkaSZform::ListaDblClick);
  Lista.OnKeyPress = On(&TMunkaSZform::ListaKeyPress);
  CBrendezett.OnClick = On(&TMunkaSZform::CBrendezettClick);
  HozzaadGomb.OnClick = On(&TMunkaSZform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TMunkaSZform::ModositGombClick);
  TorlesGomb.OnClick = On(&TMunkaSZform::TorlesGombClick);
  KivalasztGomb.OnClick = On(&TMunkaSZform::KivalasztGombClick);
  BezarasGomb.OnClick = On(&TMunkaSZform::BezarasGombClick);

  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  l.Row().Add(CBrendezett).Stretch().Add(TetelLabel);
  l.Buttons().Add(HozzaadGomb).Add(ModositGomb).Add(TorlesGomb).Add(KivalasztGomb).Add(BezarasGomb);
}

void TMunkaSZform::FormActivate() {
  KivalasztGomb.Enabled = !ok;
  CBrendezett.Checked = true;
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMunkaSZform::ListaFeltoltes() { ListaKitoltes(MunkaszamLista(CBrendezett.Checked)); }

void TMunkaSZform::ListaClick() { ListaKattintas(); }

void TMunkaSZform::ListaDblClick() {
  if (Lista.ItemIndex < 0) return;
  if (ok) ModositGombClick();
  else KivalasztGombClick();
}

void TMunkaSZform::ListaKeyPress(char& key) {
  ListaBillentyu(key, [this] { ListaDblClick(); });
}

void TMunkaSZform::CBrendezettClick() {
  ListaFeltoltes();
  Lista.SetFocus();
}

int64_t TMunkaSZform::KijeloltOlvasas() {
  const int64_t n = KijeloltRekordszam();
  if (n < 0) return -1;
  MSZAMOKfile.Assign(EvFajl("MSZAMOK.DTA"));
  MSZAMOKnyitas();
  OpenForBlock nyitva(MSZAMOKfile);
  if (n >= MSZAMOKfile.FileSize()) return -1;
  MSZAMOKfile.Seek(n);
  MSZAMOKfile.Read(MSZAMOKrek);
  nyitva.Close();
  return n;
}

void TMunkaSZform::HozzaadGombClick() {
  MSZAMOKalapertek();
  auto& lap = ui::Ablak<TMUSZlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMunkaSZform::ModositGombClick() {
  const int64_t n = KijeloltOlvasas();
  if (n < 0) return;
  auto& lap = ui::Ablak<TMUSZlapForm>();
  lap.pozicio = n;
  lap.ShowModal();
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMunkaSZform::TorlesGombClick() {
  if (!KijeloltTorlese("Először jelölje ki a listában, melyiket töröljük!",
                       "Biztosan törölhetem a munkaszámot alistából?",
                       [this](int) {
                         const int64_t n = KijeloltOlvasas();
                         return n >= 0 && MunkaszamTorles(n, MSZAMOKrek);
                       },
                       "A kijelölt munkaszám időközben törlődött a listából."))
    return;
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMunkaSZform::KivalasztGombClick() {
  if (KijeloltOlvasas() < 0) return;
  ok = true;
  ModalResult = ui::mrOk;
}

void TMunkaSZform::BezarasGombClick() { Close(); }
