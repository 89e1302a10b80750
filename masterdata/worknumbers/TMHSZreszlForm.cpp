#include "masterdata/worknumbers/TMHSZreszlForm.h"

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/worknumbers/TMHSZrekLapForm.h"
#include "ui/Messages.h"

namespace {
constexpr const char* kValassza = "Válassza ki a listában, melyiket.";
}

TMHSZreszlForm::TMHSZreszlForm() : TListaForm("TMHSZreszlForm") {
  ListaKotes(Lista, poz_);
  Width = 620;
  Height = 400;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kMegosztasFejlec;
  Lista.Font.FixedPitch = true;
  OsszesenLabel.Alignment = ui::Label::Align::Right;
  BezarasGomb.Cancel = true;
  OnActivate = On(&TMHSZreszlForm::FormActivate);
  OnCloseQuery = On(&TMHSZreszlForm::FormCloseQuery);
  Lista.OnDblClick = On(&TMHSZreszlForm::ModositasGombClick);
  HozzaadGomb.OnClick = On(&TMHSZreszlForm::HozzaadGombClick);
  ModositasGomb.OnClick = On(&TMHSZreszlForm::ModositasGombClick);
  TorlesGomb.OnClick = On(&TMHSZreszlForm::TorlesGombClick);
  BezarasGomb.OnClick = [this] { Close(); };
  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1).Add(OsszesenLabel);
  l.Buttons().Add(HozzaadGomb).Add(ModositasGomb).Add(TorlesGomb).Add(BezarasGomb);
}

void TMHSZreszlForm::FormActivate() {
  Caption = "Részletes havi adatok: " + HonapLista("")[static_cast<size_t>(ui::Ablak<THaviMSZform>().Honap())] +
            ", " + DolgozoNev();
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMHSZreszlForm::ListaFeltoltes() {
  const auto e = MegosztasLista(MSZHfile.Path(), JOGVISZrek.ssz, JOGVISZrek.jvssz);
  Lista.Items.Assign(e.sorok);
  rekordok_ = e.rekordok;
  ossz_ = e.ossz;
  OsszesenLabel.Caption = MegosztasOsszegSzoveg(ossz_);
}

void TMHSZreszlForm::HozzaadGombClick() {
  auto& lap = ui::Ablak<TMHSZrekLapForm>();
  lap.pozicio = -1;
  MSZHalapertek();
  if (!MegosztasRendben(ossz_)) MSZHrek.arany = Kerekit(2, 100 - ossz_);
  lap.ShowModal();
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMHSZreszlForm::ModositasGombClick() {
  if (!VanKijelolt(kValassza)) return;
  const int i = Lista.ItemIndex;
  auto& lap = ui::Ablak<TMHSZrekLapForm>();
  lap.pozicio = Rekordszam(i);
  MSZHrek = rekordok_[static_cast<size_t>(i)];
  lap.ShowModal();
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMHSZreszlForm::TorlesGombClick() {
  if (!VanKijelolt(kValassza)) return;
  const int i = Lista.ItemIndex;
  if (!MegosztasTorles(MSZHfile.Path(), Rekordszam(i), rekordok_[static_cast<size_t>(i)]))
    KijeloltEltunt("A kijelölt tétel időközben törlődött a listából.");
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMHSZreszlForm::FormCloseQuery(bool& canClose) {
  canClose = MegosztasRendben(ossz_);
  if (!canClose) ui::ShowMessage("Csak akkor léphet ki, ha 100% a megosztás, vagy nincs egy tétel sem!");
}
