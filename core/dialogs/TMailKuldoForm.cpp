#include "core/dialogs/TMailKuldoForm.h"

#include "core/files/AdatFajlKatalogus.h"
#include "core/files/FajlLetezes.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/settings/Telepites.h"
#include "core/text/QFuggvenyekUnit.h"
#include "platform/Mail.h"
#include "ui/Messages.h"

// The operator's own address and name on this workstation.
const AdatFajl kSajatTxtFajl{"sajattxt.txt", 0, Szint::Program, Idoszak::Allando, kCsakHelyben, false};

namespace {
const bool kFajlRegisztralva = AdatFajlokRegisztralasa({&kSajatTxtFajl});
std::string SajatFajl() { return Utvonal(kSajatTxtFajl); }
}  // namespace

TMailKuldoForm::TMailKuldoForm() : ui::Form("TMailKuldoForm") {
  Caption = "E-mail küldése";
  Sizeable = false;
  StaticText6.Font.Bold = true;
  Eemailcim.Width = ESajatMailCim.Width = 320;
  KuldesGomb.Default = true;
  MegseGomb.Cancel = true;
  OnActivate = On(&TMailKuldoForm::FormActivate);
  OnClose = On(&TMailKuldoForm::FormClose);
  KuldesGomb.OnClick = On(&TMailKuldoForm::KuldesGombClick);
  MegseGomb.OnClick = On(&TMailKuldoForm::MegseGombClick);
  auto& l = Layout();
  l.Fields().Field("E-mail cím", Eemailcim).Field("Címzett neve", Ecimzett).Field("Üzenet tárgya", Etargy);
  l.Add(StaticText6);
  l.Fields().Field("Saját mail-cím", ESajatMailCim).Field("Saját név", ESajatNev);
  l.Buttons().Add(KuldesGomb).Add(MegseGomb);
}

void TMailKuldoForm::FormActivate() {
  ok = false;
  MegseGomb.Caption = "Mégse";
  Ecimzett.Clear();
  if (mit == 3) {
    Eemailcim.Text = TelepitesiBeallitas("ugyfelszolgalat_email", "ugyfelszolgalat@salvix.hu");
    Ecimzett.Text = "Ügyfélszolgálat";
    Etargy.Text = "Segítség kérés " + ProgramCim;
  } else {
    Eemailcim.Clear();
    Etargy.Text = "Információ küldése (" + ProgramCim + ")";
  }
  ESajatMailCim.Clear();
  ESajatNev.Clear();
  sajatBetoltve_ = false;
  SajatAdatBeolvasas();
  if (mit == 3)
    ESajatMailCim.SetFocus();
  else
    Eemailcim.SetFocus();
}

void TMailKuldoForm::SajatAdatBeolvasas() {
  // Missing: made anew from the empty fields, as on a first use. One that cannot be looked at or
  // read stops here instead: made anew, the sender's own address would be lost for good.
  if (!FajlLetezik(SajatFajl())) {
    SajatAdatTarolas();
    sajatBetoltve_ = true;
    return;
  }
  const std::string s = ReadFilePatiently(SajatFajl(), false);
  std::vector<std::string> sorok{""};
  for (char c : s) {
    if (c == '\n') {
      sorok.emplace_back();
    } else if (c != '\r') {
      sorok.back() += c;
    }
  }
  ESajatMailCim.Text = sorok[0];
  ESajatNev.Text = sorok.size() > 1 ? sorok[1] : std::string();
  sajatBetoltve_ = true;
}

void TMailKuldoForm::SajatAdatTarolas() {
  ReplaceTextFile(SajatFajl(), [this](TextFile& f) {
    f.WriteLn(ESajatMailCim.Text);
    f.WriteLn(ESajatNev.Text);
  });
}

std::string UgyfelszolgalatiSzoveg(const std::string& sajatNev) {
  return "Partnerkód: " + std::to_string(PartnerKod()) + "\rNév: " + sajatNev +
         "\rTelefonszám: (KÉRJÜK, ADJON MEG ELÉRHETŐSÉGET)\r\rAz alábbiakban írja le néhány mondatban a problémát:";
}

int LevelKuldes(const std::string& targy, const std::string& szoveg, const std::string& melleklet,
                const std::string& cimzett) {
  const int r = platform::LevelAtadas({targy, szoveg, melleklet, cimzett}, TelepitesiBeallitas("levelezo_program"));
  if (r != 0) ui::ShowMessage("Hiba a levél küldésekor (" + std::to_string(r) + ").");
  return r;
}

void TMailKuldoForm::KuldesGombClick() {
  const std::string csatolt = melleklet.empty() ? CegFajl("csomag.dcf") : melleklet;
  const std::string szoveg = mit == 3 ? UgyfelszolgalatiSzoveg(ESajatNev.Text) : std::string();
  if (LevelKuldes(Etargy.Text, szoveg, csatolt, Levag(Eemailcim.Text)) == 0) ok = true;
  MegseGomb.Caption = "&Bezárás";
}

void TMailKuldoForm::MegseGombClick() { Close(); }

// Data that could not be read is not written over with the empty fields it never filled.
void TMailKuldoForm::FormClose() {
  if (sajatBetoltve_) SajatAdatTarolas();
}
