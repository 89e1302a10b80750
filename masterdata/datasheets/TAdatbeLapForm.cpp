#include "masterdata/datasheets/TAdatbeLapForm.h"

#include "core/files/RecordFile.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"

namespace {
constexpr int32_t kEzust = 0xC0C0C0;
}

TAdatbeLapForm::TAdatbeLapForm() : ui::Form("TAdatbeLapForm") {
  Caption = "Adatbekérés";
  for (auto* e : {&Ekod, &Enev}) {
    e->ReadOnly = true;
    e->Color = kEzust;
    e->TabStop = false;
  }
  auto& l = Layout();
  auto& f = l.Fields();
  f.Field("Kód", Ekod).Field("Megnevezés", Enev);
  for (size_t k = 0; k < 6; ++k) {
    Edit[k] = std::make_unique<ui::Edit>(*this, "Edit" + std::to_string(k + 1));
    f.Field(std::string("\"") + static_cast<char>('A' + k) + "\" oszlop", *Edit[k]);
  }
  RogzitesGomb = std::make_unique<ui::Button>(*this, "RogzitesGomb", "&Rendben");
  MegseGomb = std::make_unique<ui::Button>(*this, "MegseGomb", "Mégse");
  RogzitesGomb->Default = true;
  MegseGomb->Cancel = true;
  l.Buttons().Add(*RogzitesGomb).Add(*MegseGomb);
  OnActivate = On(&TAdatbeLapForm::FormActivate);
  RogzitesGomb->OnClick = On(&TAdatbeLapForm::RogzitesGombClick);
  MegseGomb->OnClick = On(&TAdatbeLapForm::MegseGombClick);
}

void TAdatbeLapForm::FormActivate() {
  valtozott = false;
  Betoltes();
  for (auto& e : Edit)
    if (e->Enabled) {
      ui::SetFocusTo(*this, e.get());
      break;
    }
}

void TAdatbeLapForm::Betoltes() {
  Ekod.Text = Levag(ADATLAPrek.kod);
  Enev.Text = Levag(ADATLAPrek.nev);
  for (size_t k = 0; k < 6; ++k) {
    // The stored value in full: storing the row again must not lose its decimals.
    Edit[k]->Text = AltalanosSzam(ADATLAPrek.ertek[k]);
    Edit[k]->Enabled = ADATLAPrek.enged[k];
    Edit[k]->Color = ADATLAPrek.enged[k] ? -1 : kEzust;
  }
}

void TAdatbeLapForm::Mentes() {
  for (size_t k = 0; k < 6; ++k) ReadDecimal(Edit[k]->Text, -kMaxOsszeg, kMaxOsszeg, ADATLAPrek.ertek[k]);
}

void TAdatbeLapForm::RogzitesGombClick() {
  // A column may hold a correction, so a minus is allowed; text that is no number is not.
  MezoEllenorzes e;
  for (size_t k = 0; k < 6; ++k)
    e.Szam(Edit[k]->Text, std::string(1, static_cast<char>('A' + k)) + "\" oszlop", -kMaxOsszeg, kMaxOsszeg);
  if (!e.Rendben()) return;
  valtozott = true;
  Mentes();
  RecordFile f(ADATLAPtype::kSize);
  f.Assign(munka);
  f.Open();
  f.Seek(pozicio);
  f.Write(ADATLAPrek);
  f.Close();
  Close();
}

void TAdatbeLapForm::MegseGombClick() { Close(); }
