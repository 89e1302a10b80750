#include "masterdata/garnishments/TTKform.h"

#include "core/company/Kezelok.h"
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

TTKform::TTKform() : TListaForm("TTKform") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  ReszletekGomb.Irhat = ui::Control::Iras::Olvas;
  JogosAblak(*this, {kDolgozoJog});
  ListaKotes(Lista, listapoz);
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
  const auto tetelek = LetiltasLista(FrissHelyiMasolat(w), DOLGOZOKrek.ssz);
  std::vector<std::string> sorok;
  hatszok_.clear();
  for (const auto& t : tetelek) {
    sorok.push_back(t.sor);
    hatszok_.push_back(t.hatsz);
  }
  ListaKitoltes(sorok);
  for (size_t i = 0; i < tetelek.size(); ++i) Lista.SetMarked(static_cast<int>(i), tetelek[i].jeloles);
}

void TTKform::ListaClick() { ListaKattintas(); }

void TTKform::ListaKeyPress(char& key) {
  ListaBillentyu(key, [this] { ModositGombClick(); }, true);
}

int64_t TTKform::KijeloltBetoltes() {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(hatszok_.size())) return -1;
  const int32_t ssz = DOLGOZOKrek.ssz;
  const std::string hatsz = hatszok_[static_cast<size_t>(i)];
  TARTKOTfile.Assign(CegFajl("TARTASIKOT.DTA"));
  TARTKOTnyitas();
  OpenForBlock nyitva(TARTKOTfile);
  const int64_t n = KijeloltUjrakeres<TKtype>(
      TARTKOTfile, [&](const TKtype& t) { return t.ssz == ssz && t.hatsz == hatsz; }, TARTKOTrek);
  nyitva.Close();
  if (n < 0) {
    KijeloltEltunt(kElveszett);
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
  if (!VanKijelolt(kJelolje)) return;
  const int64_t n = KijeloltBetoltes();
  if (n < 0) return;
  auto& lap = ui::Ablak<TTKlapForm>();
  lap.pozicio = n;
  lap.ShowModal();
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::TorlesGombClick() {
  try {
    if (!KijeloltTorlese("Jelölje ki, melyiket töröljük!", "Biztosan törölni szeretné a bejegyzést?",
                         [this](int i) {
                           return LetiltasTorles(KijeloltRekordszam(), DOLGOZOKrek.ssz, hatszok_[static_cast<size_t>(i)]);
                         },
                         kElveszett))
      return;
  } catch (const LetiltasLevonasokMiattMarad& e) {
    ui::ShowMessage(e.what());
  }
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::Csere(int irany) {
  KijeloltMozgatasa(
      irany,
      [this](int i, int j) {
        return LetiltasCsere(DOLGOZOKrek.ssz, Rekordszam(i), hatszok_[static_cast<size_t>(i)],
                             Rekordszam(j), hatszok_[static_cast<size_t>(j)]);
      },
      kElveszett);
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::SorrendFelClick() {
  if (Lista.ItemIndex > 0) Csere(-1);
}

void TTKform::SorrendLeClick() {
  if (Lista.ItemIndex >= 0 && Lista.ItemIndex < Lista.Items.Count() - 1) Csere(+1);
}

void TTKform::BontasGombClick() {
  if (!VanKijelolt(kJelolje)) return;
  if (KijeloltBetoltes() < 0) return;
  ui::Ablak<TTKBform>().ShowModal();
  TKlistaFeltoltes();
  Lista.SetFocus();
}

void TTKform::ReszletekGombClick() {
  if (!VanKijelolt(kJelolje)) return;
  if (KijeloltBetoltes() < 0) return;
  ui::Ablak<TTKMlistaForm>().ShowModal();
  Lista.SetFocus();
}
