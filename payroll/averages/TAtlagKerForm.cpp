#include "payroll/averages/TAtlagKerForm.h"

#include "core/runtime/RunState.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/KezeloKerdes.h"
#include "ui/Keys.h"

namespace {
std::string AtlagOsszeg(double v) { return SzamTagol(0, '\'', v); }
std::string Napi(double v) { return SzamTagol(2, '\'', v); }
}  // namespace

TAtlagKerForm::TAtlagKerForm() : ui::Form("TAtlagKerForm") {
  Caption = "Átlagkereset meghatározása";
  KeyPreview = true;
  OnActivate = On(&TAtlagKerForm::FormActivate);
  OnKeyDown = On(&TAtlagKerForm::FormKeyDown);
  RadioButton1.OnClick = On(&TAtlagKerForm::RadioButton1Click);
  RadioButton2.OnClick = On(&TAtlagKerForm::RadioButton2Click);
  RadioButton3.OnClick = On(&TAtlagKerForm::RadioButton3Click);
  RadioButton4.OnClick = On(&TAtlagKerForm::RadioButton4Click);
  RendbenGomb.OnClick = On(&TAtlagKerForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TAtlagKerForm::MegseGombClick);
  for (ui::Edit* e : {&EJogNap, &EElozoEv, &EBNelozoEv, &EgbAlapElozoEv, &ENapiElozoEv, &E180nap, &EBN180nap,
                      &EgbAlap180nap, &Enapi180nap, &EgbAlapNincs, &EnapiNincs, &EvoltmarTappenz}) {
    e->ReadOnly = true;
    e->OnEnter = On(&TAtlagKerForm::CsakOlvasoEnter);
  }
  for (ui::Edit& e : Honapok) {
    e.ReadOnly = true;
    e.OnEnter = On(&TAtlagKerForm::CsakOlvasoEnter);
  }

  auto& l = Layout();
  l.Fields().Field(LJogNap, EJogNap);
  auto& g = l.Grid();
  g.Cell(0, 2, LNapok).Cell(0, 3, LJovedelem).Cell(0, 4, LNapi);
  g.Cell(1, 0, RadioButton1).Cell(1, 1, EElozoEv).Cell(1, 2, EBNelozoEv).Cell(1, 3, EgbAlapElozoEv).Cell(1, 4, ENapiElozoEv);
  g.Cell(2, 0, RadioButton2).Cell(2, 1, E180nap).Cell(2, 2, EBN180nap).Cell(2, 3, EgbAlap180nap).Cell(2, 4, Enapi180nap);
  auto& h = l.Grid();
  h.Cell(0, 0, LIdoszak).Cell(1, 0, LHoJovedelem).Cell(2, 0, LHoNapok);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j) h.Cell(j, i + 1, Honapok[static_cast<size_t>(i * 3 + j)]);
  auto& n = l.Grid();
  n.Cell(0, 0, RadioButton3).Cell(0, 3, EgbAlapNincs).Cell(0, 4, EnapiNincs);
  n.Cell(1, 0, RadioButton4, 1, 4).Cell(1, 4, EvoltmarTappenz);
  l.Row().Add(LNapiAtlag).Add(ENapiAtlag).Add(LFt);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TAtlagKerForm::FormActivate() {
  AtlagNapi = 0;
  ENapiAtlag.Text = "0";
  if (!kornyezet) return;
  const AtlagKeresetJeloltek e = AtlagKeresetSzamitas(*kornyezet);
  EJogNap.Text = e.jogNap;
  EElozoEv.Text = e.elozoEvKezdet;
  EBNelozoEv.Text = AltalanosSzam(e.elozoEvNapok);
  EgbAlapElozoEv.Text = AtlagOsszeg(e.elozoEvJovedelem);
  ENapiElozoEv.Text = Napi(e.elozoEvAtlag);
  E180nap.Text = e.kezdet180;
  for (size_t i = 0; i < e.honapok.size(); ++i) {
    const AtlagHonap& m = e.honapok[i];
    Honapok[i * 3].Text = m.ev + "." + HoSzoveg(m.honap);
    Honapok[i * 3 + 1].Text = AtlagOsszeg(m.jovedelem);
    Honapok[i * 3 + 2].Text = AltalanosSzam(m.napok);
  }
  EBN180nap.Text = AltalanosSzam(e.napok180);
  EgbAlap180nap.Text = AtlagOsszeg(e.jovedelem180);
  Enapi180nap.Text = Napi(e.atlag180);
  EgbAlapNincs.Text = AtlagOsszeg(e.nincsJovedelem);
  EnapiNincs.Text = Napi(e.nincsAtlag);
  EvoltmarTappenz.Text = Napi(e.voltTappenz);
  ui::RadioButton* gombok[] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4};
  for (int i = 0; i < 4; ++i) gombok[i]->Checked = i + 1 == e.valasztott;
  ENapiAtlag.Text = Napi(e.napiAtlag);
  ENapiAtlag.SetFocus();
}

void TAtlagKerForm::RadioButton1Click() { ENapiAtlag.Text = ENapiElozoEv.Text; }
void TAtlagKerForm::RadioButton2Click() { ENapiAtlag.Text = Enapi180nap.Text; }
void TAtlagKerForm::RadioButton3Click() { ENapiAtlag.Text = EnapiNincs.Text; }
void TAtlagKerForm::RadioButton4Click() { ENapiAtlag.Text = EvoltmarTappenz.Text; }

void TAtlagKerForm::CsakOlvasoEnter() { ENapiAtlag.SetFocus(); }

void TAtlagKerForm::RendbenGombClick() {
  // A mistyped average ("5 OOO", "4.100,5") was taken as 0: the window stays open instead.
  double v = 0;
  if (!MezoEllenorzes().Szam(ENapiAtlag.Text, LNapiAtlag.Caption, 0, kMaxOsszeg, v, false).Rendben()) {
    ENapiAtlag.SetFocus();
    return;
  }
  AtlagNapi = v;
  ModalResult = ui::mrOk;
}

void TAtlagKerForm::MegseGombClick() {
  AtlagNapi = 0;
  ModalResult = ui::mrCancel;
}

void TAtlagKerForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}

std::optional<double> AtlagKeresetAblak(SzamfejtesKornyezet& k) {
  auto& f = ui::Ablak<TAtlagKerForm>();
  f.ho = k.honap;
  f.dolgssz = k.jogviszony.ssz;
  f.dolgjv = k.jogviszony.jvssz;
  f.dolgjvmssz = k.munka.JVMssz;
  f.kornyezet = &k;
  const int eredmeny = f.ShowModal();
  f.kornyezet = nullptr;
  if (eredmeny != ui::mrOk) return std::nullopt;
  return f.AtlagNapi;
}

void AtlagAblakBekotes(AblakosKerdes& kerdes) { kerdes.atlagAblak = AtlagKeresetAblak; }
