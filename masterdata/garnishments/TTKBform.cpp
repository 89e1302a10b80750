#include "masterdata/garnishments/TTKBform.h"

#include "core/files/AdatUnit.h"
#include "core/files/OpenForBlock.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/garnishments/Letiltasok.h"
#include "masterdata/garnishments/TTKBlapForm.h"
#include "ui/Messages.h"

namespace {
constexpr const char* kElveszett = "A kijelölt megbontás időközben törlődött a listából.";
}

TTKBform::TTKBform() : TListaForm("TTKBform") {
  ListaKotes(Lista, listapoz);
  Caption = "Tartási kötelezettségek megbontása";
  Width = 960;
  Height = 420;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kBontasFejlec;
  Lista.Font.FixedPitch = true;
  Lista.SetFontItem(ui::Font{.FixedPitch = true, .Color = 0xCC0000});
  BezarasGomb.Cancel = true;

  OnActivate = On(&TTKBform::FormActivate);
  OnClose = On(&TTKBform::FormClose);
  Lista.OnClick = [this] { listapoz = Lista.ItemIndex; };
  Lista.OnDblClick = On(&TTKBform::ModositGombClick);
  Lista.OnKeyPress = On(&TTKBform::ListaKeyPress);
  HozzaadGomb.OnClick = On(&TTKBform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TTKBform::ModositGombClick);
  TorlesGomb.OnClick = On(&TTKBform::TorlesGombClick);
  BezarasGomb.OnClick = [this] { Close(); };

  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1).Add(OsszegLabel);
  l.Buttons().Add(HozzaadGomb).Add(ModositGomb).Add(TorlesGomb).Add(BezarasGomb);
}

void TTKBform::FormActivate() {
  Lista.ItemIndex = -1;
  ListaBetoltes();
  Lista.SetFocus();
}

void TTKBform::FormClose() { Lista.ItemIndex = -1; }

void TTKBform::ListaBetoltes() {
  OsszegLabel.Caption.clear();
  const auto e = BontasLista(CegFajl("TARTKOTBONTAS.DTA"), TARTKOTrek.ssz, TARTKOTrek.hatsz);
  std::vector<std::string> sorok;
  bsszek_.clear();
  for (const auto& t : e.tetelek) {
    sorok.push_back(t.sor);
    bsszek_.push_back(t.bssz);
  }
  Lista.Items.Assign(sorok);
  for (size_t i = 0; i < e.tetelek.size(); ++i) Lista.SetMarked(static_cast<int>(i), e.tetelek[i].jeloles);
  Lista.ItemIndex = listapoz >= 0 && listapoz < static_cast<int>(sorok.size()) ? listapoz : -1;
  OsszegLabel.Caption = BontasOsszegSzoveg(e);
  if (e.sorrendHiba) ui::ShowMessage(kBontasSorrendHiba);
}

void TTKBform::ListaKeyPress(char& key) {
  ListaBillentyu(key, [this] { ModositGombClick(); });
}

void TTKBform::HozzaadGombClick() {
  TKBalapertek();
  const TKtype& t = TARTKOTrek;
  TKBtype& b = TKBrek;
  b.ssz = t.ssz;
  b.hatsz = t.hatsz;
  b.megn = t.megj;
  b.kedvn = t.kedvn;
  b.kirsz = t.kirsz;
  b.kcim = t.kcim;
  b.banksz = t.banksz;
  b.IBAN = t.IBAN;
  b.bankn = t.bankn;
  b.birsz = t.birsz;
  b.bcim = t.bcim;
  auto& lap = ui::Ablak<TTKBlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  ListaBetoltes();
  Lista.SetFocus();
}

void TTKBform::ModositGombClick() {
  if (!VanKijelolt("Jelölje ki, melyiket!")) return;
  const int32_t ssz = TARTKOTrek.ssz, bssz = bsszek_[static_cast<size_t>(Lista.ItemIndex)];
  const std::string hatsz = TARTKOTrek.hatsz;
  TARTKOTBONTASfile.Assign(CegFajl("TARTKOTBONTAS.DTA"));
  TARTKOTBONTASnyitas();
  OpenForBlock nyitva(TARTKOTBONTASfile);
  const int64_t n = KijeloltUjrakeres<TKBtype>(
      TARTKOTBONTASfile, [&](const TKBtype& b) { return b.ssz == ssz && b.bssz == bssz && b.hatsz == hatsz; },
      TKBrek);
  nyitva.Close();
  if (n < 0) {
    KijeloltEltunt(kElveszett);
  } else {
    auto& lap = ui::Ablak<TTKBlapForm>();
    lap.pozicio = n;
    lap.ShowModal();
  }
  ListaBetoltes();
  Lista.SetFocus();
}

void TTKBform::TorlesGombClick() {
  if (!KijeloltTorlese("Jelölje ki, melyiket töröljük!", "Biztosan törölni szeretné a bejegyzést?",
                       [this](int i) {
                         return BontasTorles(Rekordszam(i), TARTKOTrek.ssz, bsszek_[static_cast<size_t>(i)],
                                             TARTKOTrek.hatsz);
                       },
                       kElveszett))
    return;
  ListaBetoltes();
  Lista.SetFocus();
}
