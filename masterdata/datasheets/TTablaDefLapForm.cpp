#include "masterdata/datasheets/TTablaDefLapForm.h"

#include "core/dialogs/TAdatlapForm.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/datasheets/TablaDefiniciok.h"
#include "ui/Messages.h"

TTablaDefLapForm::TTablaDefLapForm() : ui::Form("TTablaDefLapForm") {
  Caption = "Tábla definíciós adatlap";
  Ekod.MaxLength = 8;
  Enev.MaxLength = 60;
  for (size_t k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k + 1);
    CheckBox[k] = std::make_unique<ui::CheckBox>(*this, "CheckBox" + n, "Engedélyezve");
    Ekeplet[k] = std::make_unique<ui::Edit>(*this, "Ekeplet" + n);
    Eatsor[k] = std::make_unique<ui::Edit>(*this, "Eatsor" + n);
    ESzures[k] = std::make_unique<ui::Edit>(*this, (k == 0 ? "ESzures" : "Eszures") + n);
    EXLSlap[k] = std::make_unique<ui::Edit>(*this, "EXLSlap" + n);
    EXLSsor[k] = std::make_unique<ui::Edit>(*this, "EXLSsor" + n);
    EXLSosz[k] = std::make_unique<ui::Edit>(*this, "EXLSosz" + n);
    Ekeplet[k]->MaxLength = 200;
    Eatsor[k]->MaxLength = 8;
    ESzures[k]->MaxLength = 40;
    EXLSsor[k]->MaxLength = 2;
    EXLSosz[k]->MaxLength = 2;
  }
  RogzitesGomb = std::make_unique<ui::Button>(*this, "RogzitesGomb", "&Rögzítés");
  MegseGomb = std::make_unique<ui::Button>(*this, "MegseGomb", "Mégse");
  RogzitesGomb->Default = true;
  MegseGomb->Cancel = true;

  auto& l = Layout();
  l.Fields().Field("Sor kód", Ekod).Field("Megnevezés", Enev);
  auto& g = l.Grid();
  const char* fejek[] = {"", "", "Képlet", "Átsorolás", "Szűrő feltétel", "XLS lap sorszáma", "sor", "oszlop"};
  for (int c = 0; c < 8; ++c) g.Cell(0, c, fejek[c]);
  for (size_t k = 0; k < 6; ++k) {
    const int r = static_cast<int>(k) + 1;
    g.Cell(r, 0, std::string(1, static_cast<char>('a' + k)) + ")");
    g.Cell(r, 1, *CheckBox[k]).Cell(r, 2, *Ekeplet[k]).Cell(r, 3, *Eatsor[k]).Cell(r, 4, *ESzures[k]);
    g.Cell(r, 5, *EXLSlap[k]).Cell(r, 6, *EXLSsor[k]).Cell(r, 7, *EXLSosz[k]);
  }
  l.Buttons().Add(*RogzitesGomb).Add(*MegseGomb);

  OnActivate = On(&TTablaDefLapForm::FormActivate);
  RogzitesGomb->OnClick = On(&TTablaDefLapForm::RogzitesGombClick);
  MegseGomb->OnClick = On(&TTablaDefLapForm::MegseGombClick);
}

void TTablaDefLapForm::FormActivate() {
  valtozott = false;
  if (pozicio >= 0) olvasott_.Olvasva(eredeti);
  Betoltes();
  ui::SetFocusTo(*this, &Ekod);
}

void TTablaDefLapForm::Betoltes() {
  const TABLADEFtype& r = TABLADEFrek;
  Ekod.Text = Levag(r.kod);
  Enev.Text = Levag(r.nev);
  for (size_t k = 0; k < 6; ++k) {
    CheckBox[k]->Checked = r.enged[k];
    Ekeplet[k]->Text = Levag(r.keplet[k]);
    Eatsor[k]->Text = Levag(r.atsor[k]);
    ESzures[k]->Text = Levag(r.szures[k]);
    EXLSlap[k]->Text = std::to_string(r.XLSlap[k]);
    EXLSsor[k]->Text = Levag(r.XLSsor[k]);
    EXLSosz[k]->Text = Levag(r.XLSosz[k]);
  }
}

void TTablaDefLapForm::Mentes() {
  // Every number is checked before the row changes at all.
  std::array<int32_t, 6> lap{};
  for (size_t k = 0; k < 6; ++k) lap[k] = WholeNumber32(SzamTisztit(EXLSlap[k]->Text));
  TABLADEFtype& r = TABLADEFrek;
  r.kod = BalraIgazit(Ekod.Text, 8);
  r.nev = Levag(Enev.Text);
  for (size_t k = 0; k < 6; ++k) {
    r.enged[k] = CheckBox[k]->Checked;
    r.keplet[k] = Levag(Ekeplet[k]->Text);
    r.atsor[k] = Levag(Eatsor[k]->Text);
    r.szures[k] = Levag(ESzures[k]->Text);
    r.XLSlap[k] = lap[k];
    r.XLSsor[k] = Levag(EXLSsor[k]->Text);
    r.XLSosz[k] = Levag(EXLSosz[k]->Text);
  }
}

void TTablaDefLapForm::RogzitesGombClick() {
  Mentes();
  if (pozicio < 0) {
    if (!TablaDefFelvetel(path, TABLADEFrek)) {
      ui::ShowMessage("Van már ilyen kód!");
      return;
    }
  } else if (!AdatlapVisszairas("A definíció sora", olvasott_,
                                [this] { return TablaDefModositas(path, pozicio, TABLADEFrek, olvasott_); })) {
    return;
  }
  valtozott = true;
  Close();
}

void TTablaDefLapForm::MegseGombClick() { Close(); }
