#include "masterdata/otheremployers/TTFform.h"

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/otheremployers/TTFlapForm.h"
#include "masterdata/otheremployers/TobbesFoglalkoztatok.h"
#include "ui/Messages.h"

TTFform::TTFform() : ui::Form("TTFform") {
  Caption = "Többes foglalkoztatók listája";
  Width = 820;
  Height = 420;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kTobbesListaFejlec;
  Lista.Font.FixedPitch = true;
  Label2.Alignment = ui::Label::Align::Right;

  OnActivate = On(&TTFform::FormActivate);
  Lista.OnClick = On(&TTFform::ListaClick);
  Lista.OnDblClick = On(&TTFform::ModositGombClick);
  Lista.OnKeyPress = On(&TTFform::ListaKeyPress);
  HozzaadGomb.OnClick = On(&TTFform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TTFform::ModositGombClick);
  TorlesGomb.OnClick = On(&TTFform::TorlesGombClick);
  BezarasGomb.OnClick = On(&TTFform::BezarasGombClick);

  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  l.Row().Stretch().Add(Label2);
  l.Buttons().Add(HozzaadGomb).Add(ModositGomb).Add(TorlesGomb).Add(BezarasGomb);
}

void TTFform::FormActivate() {
  Caption = dolgozo != 0 ? "Többes foglalkoztatók (" + std::to_string(dolgozo) + ") " + Levag(DolgozoNev()) + " " +
                               std::to_string(jogviszony) + ". jv."
                         : "Többes foglalkoztatók listája";
  TOBBESFOGLfile.Assign(TobbesFajl(dolgozo));
  ListaFeltoltes();
}

void TTFform::ListaFeltoltes() {
  Lista.Items.Assign(TobbesLista(dolgozo, jogviszony));
  Lista.ItemIndex = pozi >= 0 && pozi < Lista.Items.Count() ? pozi : -1;
  ListaClick();
}

void TTFform::ListaClick() {
  pozi = Lista.ItemIndex;
  Label2.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TTFform::ListaKeyPress(char& key) {
  if (key != '\r' || Lista.ItemIndex < 0) return;
  key = 0;
  ModositGombClick();
}

int32_t TTFform::KijeloltSsz() const { return WholeNumber32(Levag(Lista.Items[Lista.ItemIndex].substr(0, 4))); }

void TTFform::HozzaadGombClick() {
  TOBBESFOGLalapertek();
  auto& lap = ui::Ablak<TTFlapForm>();
  lap.pozicio = -1;
  lap.dolgozo = dolgozo;
  lap.jogviszony = jogviszony;
  lap.ShowModal();
  ListaFeltoltes();
}

void TTFform::ModositGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először válassza ki a módosítandó tételt!");
    return;
  }
  const int64_t n = SzogletesSzam(Lista.Items[Lista.ItemIndex]);
  TFtype r;
  if (!TobbesOlvasas(dolgozo, n, r) || r.dolgozo != dolgozo || r.jogviszony != jogviszony || r.ssz != KijeloltSsz()) {
    ui::ShowMessage("A kijelölt tétel időközben törlődött a listából.");
    ListaFeltoltes();
    return;
  }
  TOBBESFOGLrek = r;
  auto& lap = ui::Ablak<TTFlapForm>();
  lap.pozicio = n;
  lap.dolgozo = dolgozo;
  lap.jogviszony = jogviszony;
  lap.ShowModal();
  ListaFeltoltes();
}

void TTFform::TorlesGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először jelölje ki a listában, melyiket töröljük!");
    return;
  }
  if (!ui::YesNo("Biztosan törölhetem a foglalkoztatót a listából?")) return;
  if (!TobbesTorles(SzogletesSzam(Lista.Items[Lista.ItemIndex]), dolgozo, jogviszony, KijeloltSsz()))
    ui::ShowMessage("A kijelölt tétel időközben törlődött a listából.");
  ListaFeltoltes();
}

void TTFform::BezarasGombClick() { Close(); }
