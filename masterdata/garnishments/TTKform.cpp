#include "masterdata/garnishments/TTKform.h"

#include "core/files/AdatUnit.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/garnishments/TTKBform.h"
#include "masterdata/garnishments/TTKMlistaForm.h"
#include "masterdata/garnishments/TTKlapForm.h"
#include "ui/Messages.h"

namespace {
constexpr const char* kJelolje = "Jelölje ki, melyiket!";
constexpr const char* kElveszett = "A kijelölt letiltás időközben törlődött a listából.";
}  // namespace

TTKform::TTKform() : ui::Form("TTKform") {
  Width = 1000;
  Height = 460;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kLetiltasFejlec;
  Lista.Font.FixedPitch = true;
  Lista.Font.Color = 0xCC0000;
  Lista.SetFontItem(ui::Font{.FixedPitch = true, .Color = 0x008000});
  Lista.Hint = "A piros az aktív, a zöld a már nem aktív letiltásokat jelöli";
  BezarasGomb.Cancel = true;

  OnActivate = On(&TTKform::FormActivate);
  OnClose = On(&TTKform::FormClose);
  Lista.OnClick = On(&TTKform::ListaClick);
  Lista.OnDblClick = On(&TTKform::ModositGombClick);
  Lista.OnKeyPress = On(&TTKform::ListaKeyPress);
  HozzaadGomb.OnClick = On(&TTKform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TTKform::ModositGombClick);
  TorlesGomb.OnClick = On(&TTKform::TorlesGombClick);
  SorrendFel.OnClick = On(&TTKform::SorrendFelClick);
  SorrendLe.OnClick = On(&TTKform::SorrendLeClick);
  BontasGomb.OnClick = On(&TTKform::BontasGombClick);
  ReszletekGomb.OnClick = On(&TTKform::ReszletekGombClick);
  BezarasGomb.OnClick = [this] { Close(); };

  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  l.Row().Add(HozzaadGomb).Add(ModositGomb).Add(TorlesGomb).Add(SorrendFel).Add(SorrendLe).Stretch();
  l.Buttons().Add(BontasGomb).Add(ReszletekGomb).Add(BezarasGomb);
}

void TTKform::FormActivate() {
  Caption = "Letiltások / tartási kötelezettségek (" + std::to_string(DOLGOZOKrek.ssz) + ") " + DolgozoNev();
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::FormClose() { listapoz = 0; }

void TTKform::TKlistaFeltoltes() {
  const std::string w = CegFajl("TARTASIKOT.DTA");
  bool ok = false;
  FileHelyire(w, ok, false);
  const auto tetelek = LetiltasLista(ok ? HelyiMasolat(w) : w, DOLGOZOKrek.ssz);
  std::vector<std::string> sorok;
  hatszok_.clear();
  for (const auto& t : tetelek) {
    sorok.push_back(t.sor);
    hatszok_.push_back(t.hatsz);
  }
  Lista.Items.Assign(sorok);
  for (size_t i = 0; i < tetelek.size(); ++i) Lista.SetMarked(static_cast<int>(i), tetelek[i].jeloles);
  Lista.ItemIndex = listapoz >= 0 && listapoz < static_cast<int>(sorok.size()) ? listapoz : -1;
}

void TTKform::ListaClick() { listapoz = Lista.ItemIndex; }

void TTKform::ListaKeyPress(char& key) {
  if (key == '\r') {
    key = 0;
    ModositGombClick();
  } else if (key == 27) {
    key = 0;
    Close();
  }
}

int64_t TTKform::KijeloltBetoltes() {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(hatszok_.size())) return -1;
  const int32_t ssz = DOLGOZOKrek.ssz;
  const std::string hatsz = hatszok_[static_cast<size_t>(i)];
  TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
  TARTKOTnyitas();
  OpenForBlock nyitva(TARTKOTfile);
  const int64_t n = RekordUjrakeres(TARTKOTfile, SzogletesSzam(Lista.Items[i]),
                                    Kulcs<TKtype>([&](const TKtype& t) { return t.ssz == ssz && t.hatsz == hatsz; }));
  if (n >= 0) {
    TARTKOTfile.Seek(n);
    TARTKOTfile.Read(TARTKOTrek);
  }
  nyitva.Close();
  if (n < 0) {
    ui::ShowMessage(kElveszett);
    TKlistaFeltoltes();
  }
  return n;
}

void TTKform::HozzaadGombClick() {
  TARTKOTalapertek();
  auto& lap = ui::Ablak<TTKlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::ModositGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage(kJelolje);
    return;
  }
  const int64_t n = KijeloltBetoltes();
  if (n < 0) return;
  auto& lap = ui::Ablak<TTKlapForm>();
  lap.pozicio = n;
  lap.ShowModal();
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::TorlesGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Jelölje ki, melyiket töröljük!");
    return;
  }
  if (!ui::YesNo("Biztosan törölni szeretné a bejegyzést?")) return;
  const int i = Lista.ItemIndex;
  if (!LetiltasTorles(SzogletesSzam(Lista.Items[i]), DOLGOZOKrek.ssz, hatszok_[static_cast<size_t>(i)]))
    ui::ShowMessage(kElveszett);
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::Csere(int masik) {
  const int i = Lista.ItemIndex;
  const auto a = static_cast<size_t>(i), b = static_cast<size_t>(masik);
  if (!LetiltasCsere(DOLGOZOKrek.ssz, SzogletesSzam(Lista.Items[i]), hatszok_[a], SzogletesSzam(Lista.Items[masik]),
                     hatszok_[b])) {
    ui::ShowMessage(kElveszett);
  } else {
    listapoz = masik;
  }
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::SorrendFelClick() {
  if (Lista.ItemIndex > 0) Csere(Lista.ItemIndex - 1);
}

void TTKform::SorrendLeClick() {
  if (Lista.ItemIndex >= 0 && Lista.ItemIndex < Lista.Items.Count() - 1) Csere(Lista.ItemIndex + 1);
}

void TTKform::BontasGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage(kJelolje);
    return;
  }
  if (KijeloltBetoltes() < 0) return;
  ui::Ablak<TTKBform>().ShowModal();
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::ReszletekGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage(kJelolje);
    return;
  }
  if (KijeloltBetoltes() < 0) return;
  ui::Ablak<TTKMlistaForm>().ShowModal();
  Lista.SetFocus();
}
