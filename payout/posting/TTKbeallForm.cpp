#include "payout/posting/TTKbeallForm.h"
#include "core/company/Kezelok.h"

#include "core/dialogs/TAdatlapForm.h"
#include "core/dialogs/TValasztoForm.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "payout/AdatFajlok.h"
#include "payout/posting/KontirMasolas.h"
#include "payout/posting/KontirSzabalyok.h"
#include "platform/Encoding.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {
const char* const kKontValtozott = "A kijelölt tételt időközben módosították vagy törölték, a listát újra beolvastam.";
}  // namespace

TTKbeallForm::TTKbeallForm() : TListaForm("TTKbeallForm") {
  JogosAblak(*this, {kAlapertelmezesJog});
  ListaKotes(Lista, ListaPoz, &TetelLabel);
  Caption = "Kontírozás felübírálata";
  Width = 860;
  Height = 480;
  Fejlec.Font.FixedPitch = true;
  Fejlec.Caption = kKontFejlec;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  BezarasGomb.Cancel = true;
  TajekLabel.Visible = false;
  search_.OnSelect = [this] { ListaClick(); };
  search_.OnChoose = [this] { ModositGombClick(); };
  search_.OnClose = [this] { BezarasGombClick(); };

  OnActivate = On(&TTKbeallForm::FormActivate);
  OnClose = On(&TTKbeallForm::FormClose);
  Lista.OnClick = On(&TTKbeallForm::ListaClick);
  Lista.OnDblClick = On(&TTKbeallForm::ListaDblClick);
  Lista.OnKeyPress = On(&TTKbeallForm::ListaKeyPress);
  Lista.OnKeyDown = On(&TTKbeallForm::ListaKeyDown);
  HozzaadGomb.OnClick = On(&TTKbeallForm::HozzaadGombClick);
  ModositGomb.OnClick = On(&TTKbeallForm::ModositGombClick);
  TorlesGomb.OnClick = On(&TTKbeallForm::TorlesGombClick);
  MasolasGomb.OnClick = On(&TTKbeallForm::MasolasGombClick);
  RendezesGomb.OnClick = On(&TTKbeallForm::RendezesGombClick);
  BetoltesGomb.OnClick = On(&TTKbeallForm::BetoltesGombClick);
  BezarasGomb.OnClick = On(&TTKbeallForm::BezarasGombClick);

  auto& l = Layout();
  l.Add(Fejlec).Add(Lista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(TetelLabel);
  l.Buttons()
      .Add(HozzaadGomb)
      .Add(ModositGomb)
      .Add(TorlesGomb)
      .Add(MasolasGomb)
      .Add(RendezesGomb)
      .Add(BetoltesGomb)
      .Add(BezarasGomb);
}

void TTKbeallForm::FormClose() { search_.End(); }

void TTKbeallForm::FormActivate() {
  MasolasGomb.Enabled = static_cast<bool>(KontirMasolasAblak);
  search_.Show();
  ListaBeolvasas();
}

void TTKbeallForm::ListaBeolvasas() {
  ListaKitoltes(KontListaBeolvasas(&listazott_));
  Lista.SetFocus();
}

void TTKbeallForm::ListaClick() { ListaKattintas(); }

void TTKbeallForm::ListaDblClick() { ModositGombClick(); }

void TTKbeallForm::ListaKeyPress(char& key) { search_.KeyPress(key); }

void TTKbeallForm::ListaKeyDown(int& key, ui::Shift) { search_.KeyDown(key); }

void TTKbeallForm::Kijeloles(int i) {
  ListaPoz = i;
  ListaBeolvasas();
}

void TTKbeallForm::HozzaadGombClick() {
  KONTalapertek();
  auto& lap = ui::Ablak<TKontRekForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  ListaBeolvasas();
}

bool TTKbeallForm::Mutatott(int64_t& n, KONTtype& r) const {
  n = KijeloltRekordszam();
  if (n < 0 || n >= static_cast<int64_t>(listazott_.size())) return false;
  r = listazott_[static_cast<size_t>(n)];
  return true;
}

// The rule the line showed is the one changed or deleted, wherever a colleague's sort or deletion
// has moved it since; a place that holds another rule by now is never acted on.
void TTKbeallForm::ModositGombClick() {
  int64_t n = -1;
  KONTtype mutatott;
  if (!Mutatott(n, mutatott)) {
    ui::ShowMessage("Először jelöld ki, melyiket!");
    return;
  }
  const int index = Lista.ItemIndex;
  if (!KontKereses(n, mutatott)) {
    KijeloltEltunt(kKontValtozott);
    return ListaBeolvasas();
  }
  KONTrek = mutatott;
  auto& lap = ui::Ablak<TKontRekForm>();
  lap.pozicio = n;
  lap.ShowModal();
  Kijeloles(index);
}

void TTKbeallForm::TorlesGombClick() {
  const int index = Lista.ItemIndex;
  // A rule deleted meanwhile from another workstation is told, not passed over in silence.
  if (!KijeloltTorlese("Először jelöld ki, melyiket!", "Biztosan törölni szeretné a tételt?",
                       [this](int) {
                         int64_t n = -1;
                         KONTtype mutatott;
                         return Mutatott(n, mutatott) && KontTorles(n, mutatott);
                       },
                       kKontValtozott))
    return;
  Kijeloles(index);
}

void TTKbeallForm::MasolasGombClick() {
  if (KontirMasolasAblak) KontirMasolasAblak();
}

void TTKbeallForm::RendezesGombClick() {
  if (!ui::YesNo("Rendezhetem a listát?")) return;
  KontRendezes();
  Kijeloles(0);
}

void TTKbeallForm::BetoltesGombClick() {
  if (!ui::YesNo("Biztosan beolvassam a céges jogcím listából a kontírozás beállításaiban nem szereplő jogcímeket?"))
    return;
  // The company list is filled from the central one first when it is still empty.
  CegesKatalogusValasztashoz();
  KontBetoltes();
  Kijeloles(0);
}

void TTKbeallForm::BezarasGombClick() { Close(); }

// --- The editor ---

TKontRekForm::TKontRekForm() : ui::Form("TKontRekForm") {
  Caption = "Kiegészítő beállítás kontírozáshoz";
  Width = 520;
  EJogcim.MaxLength = 8;
  ENev.MaxLength = 50;
  for (auto* e : {&Etar, &EKov, &EFigyMSZ, &Etovabb}) e->MaxLength = 8;
  Etar.AutoSelect = true;
  RogzitesGomb.Default = true;
  MegseGomb.Cancel = true;
  auto& f = Layout().Fields();
  f.Field("Jogcím", EJogcim).Field("Szöveg", ENev).Field("Tartozik", Etar).Field("Követel", EKov);
  f.Field("Csak a következő munkaszámra:", EFigyMSZ).Field("6-7 továbbkönyvelés ellenszámla", Etovabb);
  Layout().Stretch();
  Layout().Buttons().Add(RogzitesGomb).Add(MegseGomb);
  OnActivate = On(&TKontRekForm::FormActivate);
  EJogcim.OnExit = On(&TKontRekForm::EJogcimExit);
  EJogcim.OnKeyDown = On(&TKontRekForm::EJogcimKeyUp);
  RogzitesGomb.OnClick = On(&TKontRekForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TKontRekForm::MegseGombClick);
}

void TKontRekForm::FormActivate() {
  olvasott_.Olvasva(KONTrek);
  EJogcim.Text = Levag(KONTrek.kod);
  ENev.Text = Levag(KONTrek.nev);
  Etar.Text = Levag(KONTrek.tartozik);
  EKov.Text = Levag(KONTrek.kovetel);
  EFigyMSZ.Text = Levag(KONTrek.munkaszam);
  Etovabb.Text = Levag(KONTrek.tovabb);
  if (EJogcim.Text.empty()) EJogcim.SetFocus();
  else Etar.SetFocus();
}

void TKontRekForm::EJogcimExit() {
  EJogcim.Text = platform::UpperCase(EJogcim.Text);
  if (EJogcim.Text.empty()) return;
  const std::string kod = KontKod(EJogcim.Text);
  for (const JRtype& j : ReadAllRecords<JRtype>(EvFajl("JOGC" + AdatEv + ".DTA"))) {
    if (KontKod(j.kod) != kod) continue;
    EJogcim.Text = Levag(j.kod);
    ENev.Text = Levag(j.nev);
    Etar.Clear();
    EKov.Clear();
    return;
  }
}

void TKontRekForm::EJogcimKeyUp(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  key = 0;
  const auto tetelek = CegesKatalogusValasztashoz();
  auto& v = ui::Ablak<TValasztoForm>();
  v.Lista.Items.Clear();
  for (const JogcimSor& s : JogcimValasztoSorok(tetelek)) v.Lista.Items.Add(s.szoveg, s.jelolt ? 1 : 0);
  if (!v.Valasztas()) return;
  const std::string kod = KontKod(v.valasz.substr(0, 8));
  for (const JRtype& j : tetelek)
    if (KontKod(j.kod) == kod) {
      EJogcim.Text = Levag(j.kod);
      ENev.Text = Levag(j.nev);
      return;
    }
}

void TKontRekForm::RogzitesGombClick() {
  // A rule without a code fits no wage item and cannot be found again by the engine.
  if (Levag(EJogcim.Text).empty()) {
    ui::ShowMessage("Adja meg a jogcímkódot!");
    EJogcim.SetFocus();
    return;
  }
  // Rules filled from the wage-item list start without accounts, so a missing one is only asked.
  if ((Levag(Etar.Text).empty() || Levag(EKov.Text).empty()) &&
      !ui::YesNo("Nincs megadva a tartozik vagy a követel számla, így a jogcím nem lesz lekönyvelve! Ennek ellenére "
                 "így rögzítsem?"))
    return;
  KONTtype r = KONTrek;
  r.kod = KontKod(platform::UpperCase(EJogcim.Text));
  // The text as typed, up to 50 characters: blanks padded after it would go with it into every
  // posting line and export that shows the rule's text.
  r.nev = JobbLevag(ENev.Text).substr(0, 50);
  r.tartozik = Levag(Etar.Text).substr(0, 8);
  r.kovetel = Levag(EKov.Text).substr(0, 8);
  r.munkaszam = Levag(EFigyMSZ.Text).substr(0, 8);
  r.tovabb = Levag(Etovabb.Text).substr(0, 8);
  const bool rogzitve = AdatlapVisszairas("A kontírozási beállítás", olvasott_, [&] {
    switch (KontRogzites(r, pozicio, olvasott_)) {
      case KontRogzitesEredmeny::Letezik:
        ui::ShowMessage("Már van ilyen beállítás, ezért nem rögzíthető!");
        return VisszairasEredmeny::Elutasitva;
      case KontRogzitesEredmeny::Eltunt:
        return VisszairasEredmeny::Eltunt;
      case KontRogzitesEredmeny::Valtozott:
        return VisszairasEredmeny::Valtozott;
      case KontRogzitesEredmeny::Rogzitve:
        break;
    }
    return VisszairasEredmeny::Irva;
  });
  if (!rogzitve) return;
  KONTrek = r;
  Close();
}

void TKontRekForm::MegseGombClick() { Close(); }
