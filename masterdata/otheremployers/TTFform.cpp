#include "masterdata/otheremployers/TTFform.h"

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/otheremployers/TTFlapForm.h"
#include "masterdata/otheremployers/TobbesFoglalkoztatok.h"
#include "ui/Messages.h"

TTFform::TTFform() : TListaForm("TTFform") {
  ListaKotes(Lista, pozi, &Label2);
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
  std::vector<std::string> sorok;
  sszek_.clear();
  for (TobbesListaTetel& t : TobbesListaTetelek(dolgozo, jogviszony)) {
    sorok.push_back(std::move(t.sor));
    sszek_.push_back(t.ssz);
  }
  ListaKitoltes(sorok);
}

void TTFform::ListaClick() { ListaKattintas(); }

void TTFform::ListaKeyPress(char& key) {
  if (Lista.ItemIndex >= 0) ListaBillentyu(key, [this] { ModositGombClick(); });
}

int32_t TTFform::KijeloltSsz() const {
  const int i = Lista.ItemIndex;
  return i >= 0 && i < static_cast<int>(sszek_.size()) ? sszek_[static_cast<size_t>(i)] : -1;
}

void TTFform::Adatlap(int64_t n) {
  auto& lap = ui::Ablak<TTFlapForm>();
  lap.pozicio = n;
  lap.dolgozo = dolgozo;
  lap.jogviszony = jogviszony;
  lap.ShowModal();
  ListaFeltoltes();
}

void TTFform::HozzaadGombClick() {
  TOBBESFOGLalapertek();
  Adatlap(-1);
}

void TTFform::ModositGombClick() {
  if (!VanKijelolt("Először válassza ki a módosítandó tételt!")) return;
  TFtype r;
  // A colleague's sort or deletion may have moved the line's employer: it is found by its serial.
  const int64_t n = TobbesUjrakeres(dolgozo, jogviszony, KijeloltSsz(), KijeloltRekordszam(), r);
  if (n < 0) {
    KijeloltEltunt("A kijelölt tétel időközben törlődött a listából.");
    ListaFeltoltes();
    return;
  }
  TOBBESFOGLrek = r;
  Adatlap(n);
}

void TTFform::TorlesGombClick() {
  if (KijeloltTorlese(
          "Először jelölje ki a listában, melyiket töröljük!", "Biztosan törölhetem a foglalkoztatót a listából?",
          [this](int) { return TobbesTorles(KijeloltRekordszam(), dolgozo, jogviszony, KijeloltSsz()); },
          "A kijelölt tétel időközben törlődött a listából."))
    ListaFeltoltes();
}

void TTFform::BezarasGombClick() { Close(); }
