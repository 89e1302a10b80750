#include "payroll/calculation/THMIbekerForm.h"

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/EvesParameterek.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "payroll/worktime/Munkaido.h"
#include "ui/Keys.h"

THMIbekerForm::THMIbekerForm() : ui::Form("THMIbekerForm") {
  Caption = "Munkaidő adat bekérés egyedi számfejtéshez";
  KeyPreview = true;
  OnActivate = On(&THMIbekerForm::FormActivate);
  OnKeyDown = On(&THMIbekerForm::FormKeyDown);
  Edit1.ReadOnly = true;
  Edit2.AutoSelect = true;
  Edit2.OnChange = On(&THMIbekerForm::Edit2Change);
  RendbenGomb.OnClick = On(&THMIbekerForm::RendbenGombClick);
  MegseGomb.OnClick = On(&THMIbekerForm::MegseGombClick);

  auto& l = Layout();
  l.Fields().Field(Label1, Edit1).Field(Label2, Edit2);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void THMIbekerForm::FormActivate() {
  if (munkaido && munkaido->munkanap == 0) {
    // A month without working days gets them from the standard calendar; nothing else of it.
    HaviNaptar naptar;
    AlapNaptarToltes(honap, naptar);
    *munkaido = HMIDtype{};
    munkaido->munkanap = naptar.munkanap;
  }
  Edit1.Text = std::to_string(munkaido ? munkaido->munkanap : 0);
  Edit2.Text = "0";
  Edit2Change();
  Edit2.SetFocus();
}

// Only a typed 0 disables the button: anything else that is no day count is told on clicking.
void THMIbekerForm::Edit2Change() {
  int64_t v = 0;
  RendbenGomb.Enabled = !ReadWholeNumber(Levag(Edit2.Text), 0, 0, v);
}

void THMIbekerForm::RendbenGombClick() {
  // Negative or more days than the month has gave a gross pay below zero or many times the wage.
  const int napok = honap >= 1 && honap <= 12 ? HonapNapjai(honap) : 31;
  int64_t v = 0;
  if (!MezoEllenorzes().Egesz(Edit2.Text, Label2.Caption, 0, napok, v).Rendben()) {
    Edit2.SetFocus();
    return;
  }
  if (munkaido) munkaido->napszamlalo[szamlalo::LedolgNap] = static_cast<int32_t>(v);
  ModalResult = ui::mrOk;
}

void THMIbekerForm::MegseGombClick() { ModalResult = ui::mrCancel; }

void THMIbekerForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

std::optional<std::pair<int32_t, int32_t>> MunkanapAblak(SzamfejtesKornyezet& k) {
  auto& f = ui::Ablak<THMIbekerForm>();
  f.honap = k.honap;
  f.munkaido = &k.munkaido;
  const int eredmeny = f.ShowModal();
  f.munkaido = nullptr;
  if (eredmeny != ui::mrOk) return std::nullopt;
  return std::make_pair(k.munkaido.munkanap, k.munkaido.napszamlalo[szamlalo::LedolgNap]);
}

void MunkanapAblakBekotes(AblakosKerdes& kerdes) { kerdes.munkanapAblak = MunkanapAblak; }
