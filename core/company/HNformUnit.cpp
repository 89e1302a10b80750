#include "core/company/HNformUnit.h"
#include "core/company/Kezelok.h"

#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

namespace {
const char* const kFejsor = "Kezelő kódja és neve    Kiválasztott cég neve Dátum   és  időpont Leírás";
const char* const kIdopontMaszk = "9999.99.99 99:99;1; ";
}  // namespace

THNform::THNform() : ui::Form("THNform") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  JogosAblak(*this, {kNaploJog});
  Caption = "Használati napló";
  Width = 900;
  Height = 560;
  Fejsor.Caption = kFejsor;
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  EKezd.EditMask = kIdopontMaszk;
  EVege.EditMask = kIdopontMaszk;
  EuserSsz.MaxLength = 3;
  BezarasGomb.Cancel = true;

  OnActivate = On(&THNform::FormActivate);
  for (ui::Edit* e : {&EuserSsz, &EKezd, &EVege, &Eszoveg}) e->OnKeyDown = On(&THNform::SzuroKeyDown);
  Eszoveg.OnKeyPress = On(&THNform::SzovegKeyPress);
  NyomtatGomb.OnClick = On(&THNform::NyomtatGombClick);
  BezarasGomb.OnClick = On(&THNform::BezarasGombClick);

  auto& l = Layout();
  auto& szurok = l.Row();
  szurok.Fields().Field("Kezelő kódja:", EuserSsz).Field("Szöveg:", Eszoveg);
  szurok.Fields().Field("Kezdete:", EKezd).Field("Vége:", EVege);
  szurok.Stretch();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Add(Csik, 1).Add(TetelLabel);
  l.Buttons().Add(NyomtatGomb).Add(BezarasGomb);
}

void THNform::HNiras(const std::string& mit) { ::HNiras(mit); }

HNszuro THNform::Szuro() const { return {EKezd.Text, EVege.Text, EuserSsz.Text, Eszoveg.Text}; }

void THNform::FormActivate() {
  NyomtatGomb.Glyph = PFajl("nyomtato.bmp");
  NyomtatGomb.StockGlyph = ui::Button::Stock::Print;
  EuserSsz.Clear();
  Eszoveg.Clear();
  const HNszuro alap = HNalapSzuro();
  EKezd.Text = alap.kezd;
  EVege.Text = alap.vege;
  ListaBetoltes();
  Lista.SetFocus();
}

void THNform::CsikAllitas(int szazalek) {
  Csik.Position = szazalek;
  Repaint();
}

// An operator number that is not a whole number is told to the operator, instead of ending the
// listing in the general error message.
bool THNform::SzuroEllenorzes() {
  if (HNszuroRendben(Szuro())) return true;
  ui::ShowMessage(kHNkezeloHiba);
  EuserSsz.SetFocus();
  return false;
}

void THNform::ListaBetoltes() {
  if (!SzuroEllenorzes()) return;
  Lista.Items.Assign(HNlistaBetoltes(Szuro(), [this](int v) { CsikAllitas(v); }));
  TetelLabel.Caption = std::to_string(Lista.Items.Count()) + " bejegyzés";
}

void THNform::SzuroKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  ListaBetoltes();
  if (HNszuroRendben(Szuro())) Lista.SetFocus();
}

void THNform::SzovegKeyPress(char& key) { key = static_cast<char>(platform::Cp1250Upper(static_cast<unsigned char>(key))); }

void THNform::NyomtatGombClick() {
  if (!SzuroEllenorzes()) return;
  HNnyomtatas(Szuro(), [this](int v) { CsikAllitas(v); });
  NyomtatasMutatas();
}

void THNform::BezarasGombClick() { Close(); }
