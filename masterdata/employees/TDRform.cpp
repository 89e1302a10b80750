#include "masterdata/employees/TDRform.h"

#include "core/company/Kezelok.h"
#include "core/dialogs/THelpForm.h"
#include "core/files/AdatFajlok.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RekordMuveletek.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/TDolgBankForm.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/datasheets/TAdatbeForm.h"
#include "masterdata/employees/TDLnyomtForm.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "masterdata/employees/TDRlapForm.h"
#include "masterdata/funds/PenztarAblakok.h"
#include "masterdata/garnishments/TTKform.h"
#include "masterdata/leave/TSZABform.h"
#include "masterdata/relationships/TJVform.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

namespace {
constexpr const char* kElveszettDolgozo = "A kijelölt dolgozó időközben törlődött a listából.";
constexpr const char* kListaSugo = "Kereséshez kezdje gépelni a nevet a lista felett állva";

int DataYear() {
  int64_t ev = 0;
  ReadWholeNumber(AdatEv, 1, 9999, ev);
  return static_cast<int>(ev);
}

// Filter edits turn typed letters to capitals.
void Nagybetus(ui::Edit& e) {
  e.OnChange = [&e] {
    const std::string u = platform::UpperCase(e.Text);
    if (u != e.Text) e.Text = u;
  };
}
}  // namespace

TDRform::TDRform() : ui::Form("TDRform") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  NyomtatGomb.Irhat = ui::Control::Iras::Olvas;
  Caption = "Dolgozók törzsadatai";
  Width = 1000;
  Height = 640;
  Label1.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  TajekLabel.Visible = false;
  CBrsz.Items.Assign({"Sorszám szerint", "Név szerint"});
  Kodtabla ny = {"Mindenkit listáz",
                 "0 - Nem nyugdíjas",
                 "1 - Korhatár előtti ellátásban részesül",
                 "2 - Szolgálati járandóságban részesül",
                 "3 - Rehab. járadékos 2011.12.31",
                 "4 - Rehab. járadékos",
                 "5 - Rokkantsági ellátásban részesül",
                 "6 - Bányászok egészségkárosodási járadékában részesül",
                 "7 - Nők kedvezményes öregségi nyugdíja",
                 "8 - Öregségi nyugdíjkorhatár feletti nyugdíjas",
                 "9 - Átmeneti bányászjáradékban részesül",
                 "10 - Balettművészeti életjáradékban részesül"};
  CBnyugdij.Items.Assign(ny);
  for (auto* e : {&Enev, &Eadoazon, &ETAJszam}) {
    Nagybetus(*e);
    e->OnKeyPress = On(&TDRform::Szures);
  }
  // Esc on the list ends a search first (the list's keys come before the button); anywhere else it
  // closes the list as every list window does.
  BezarasGomb.Cancel = true;

  OnActivate = On(&TDRform::FormActivate);
  OnClose = On(&TDRform::FormClose);
  CBrsz.OnChange = On(&TDRform::CBrszChange);
  for (auto* rb : {&RBmindenki, &RBmagyar, &RBkulfoldi}) rb->OnClick = On(&TDRform::RBmindenkiClick);
  CBnyugdij.OnChange = On(&TDRform::RBmindenkiClick);
  CB25_55.OnClick = On(&TDRform::RBmindenkiClick);
  CBcsokkentMunkakepesseg.OnClick = On(&TDRform::RBmindenkiClick);
  Lista.OnClick = On(&TDRform::ListaClick);
  Lista.OnDblClick = On(&TDRform::ListaDblClick);
  Lista.OnKeyPress = On(&TDRform::ListaKeyPress);
  Lista.OnKeyDown = On(&TDRform::ListaKeyDown);
  HozzaadGomb.OnClick = On(&TDRform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TDRform::ModositGombClick);
  TorlesGomb.OnClick = On(&TDRform::TorlesGombClick);
  KivalasztGomb.OnClick = On(&TDRform::KivalasztGombClick);
  BezarasGomb.OnClick = On(&TDRform::BezarasGombClick);
  NyomtatGomb.OnClick = On(&TDRform::NyomtatGombClick);
  NyitoGomb.OnClick = On(&TDRform::NyitoGombClick);
  SegitsegGomb.OnClick = On(&TDRform::SegitsegGombClick);
  JVgomb.OnClick = On(&TDRform::JVgombClick);
  BankszamlakGomb.OnClick = On(&TDRform::BankszamlakGombClick);
  NyugdijGomb.OnClick = On(&TDRform::NyugdijGombClick);
  EgeszsegPgomb.OnClick = On(&TDRform::EgeszsegPgombClick);
  SzabGomb.OnClick = On(&TDRform::SzabGombClick);
  TartkotGomb.OnClick = On(&TDRform::TartkotGombClick);
  search_.OnSelect = [this] {
    ListaPoz = Lista.ItemIndex;
    ListaClick();
  };
  search_.OnChoose = [this] { ListaDblClick(); };
  search_.OnClose = [this] { Close(); };
  Elrendezes();
}

void TDRform::Elrendezes() {
  auto& l = Layout();
  auto& fent = l.Row();
  fent.Fields().Field("Sorrend", CBrsz).Field("Név", Enev).Field("Adóazonosító", Eadoazon).Field("TAJ szám", ETAJszam);
  auto& szurok = fent.Column();
  szurok.Row().Add(RBmindenki).Add(RBmagyar).Add(RBkulfoldi).Stretch();
  szurok.Fields().Field("Nyugdíjas", CBnyugdij);
  szurok.Row().Add(CB25_55).Add(CBcsokkentMunkakepesseg).Stretch();
  fent.Stretch();
  auto& kozep = l.Row(1);
  auto& bal = kozep.Column(1);
  bal.Add(Label1);
  bal.Add(Lista, 1);
  bal.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(TetelLabel);
  auto& gombok = kozep.Column();
  for (auto* g : {&HozzaadGomb, &ModositGomb, &TorlesGomb, &KivalasztGomb}) gombok.Add(*g);
  gombok.Add(StaticText5).Add(StaticText6);
  for (auto* g : {&BankszamlakGomb, &TartkotGomb, &NyugdijGomb, &EgeszsegPgomb, &SzabGomb, &JVgomb, &NyitoGomb})
    gombok.Add(*g);
  gombok.Stretch();
  l.Buttons().Add(NyomtatGomb).Add(SegitsegGomb).Add(BezarasGomb);
}

// The buttons follow what the operator may do here now: access to the company first, then the right.
bool TDRform::Jog(int jog) const {
  return (PELTArek.cegkod == 0 || JogEllenorzes(BelepesAllapot, PELTArek.cegkod, 0)) &&
         JogEllenorzes(BelepesAllapot, PELTArek.cegkod, jog);
}

void TDRform::FormActivate() {
  CONFIGfile.Assign(EvFajl("CONFIG.DTA"));
  CONFIGnyitas();
  CONFIGfile.Seek(0);
  CONFIGfile.Read(CONFIGrek);
  CONFIGfile.Close();
  Lista.Hint = CONFIGrek.sugas ? kListaSugo : "";
  KivalasztGomb.Enabled = !ok;
  const bool modosit = Jog(kDolgozoJog);
  HozzaadGomb.Enabled = modosit;
  ModositGomb.Enabled = modosit;
  TorlesGomb.Enabled = modosit;
  StaticText5.Enabled = false;
  StaticText6.Enabled = false;
  for (auto* g : {&JVgomb, &BankszamlakGomb, &TartkotGomb, &NyugdijGomb, &EgeszsegPgomb, &SzabGomb, &NyitoGomb})
    g->Enabled = false;
  search_.Show();
  RendszempontBeall();
  Enev.Text.clear();
  Eadoazon.Text.clear();
  ETAJszam.Text.clear();
  CBnyugdij.ItemIndex = 0;
  RBmindenki.Checked = true;
  RBmagyar.Checked = false;
  RBkulfoldi.Checked = false;
  CB25_55.Checked = false;
  CBcsokkentMunkakepesseg.Checked = false;
  ListaBetoltes();
  Lista.SetFocus();
}

void TDRform::FormClose() { search_.End(); }

void TDRform::RendszempontBeall() { CBrsz.ItemIndex = DolgozoRendOlvasas(); }

void TDRform::CBrszChange() {
  if (CBrsz.ItemIndex < 0) return;
  DolgozoRendIras(CBrsz.ItemIndex);
  ListaBetoltes();
}

DolgozoSzuro TDRform::Szuro() {
  for (auto* e : {&Enev, &Eadoazon, &ETAJszam}) e->Text = Levag(e->Text);
  DolgozoSzuro sz;
  sz.nev = platform::UpperCase(Enev.Text);
  sz.adoazon = Eadoazon.Text;
  sz.taj = ETAJszam.Text;
  sz.allampolgarsag = RBmagyar.Checked ? 1 : RBkulfoldi.Checked ? 2 : 0;
  sz.nyugdij = CBnyugdij.ItemIndex < 0 ? 0 : CBnyugdij.ItemIndex;
  sz.korhatar = CB25_55.Checked;
  sz.csokkent = CBcsokkentMunkakepesseg.Checked;
  return sz;
}

void TDRform::ListaBetoltes() {
  const int rend = CBrsz.ItemIndex == 1 ? 1 : 0;
  Label1.Caption = DolgozoListaFejlec(rend);
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  TetelLabel.Caption.clear();
  const std::string w = EvFajl("DOLGOZOK.DTA");
  for (auto& t : DolgozoListaKeszites(FrissHelyiMasolat(w), Szuro(), rend, DataYear())) AddListLine(Lista.Items, t.sor, t.ssz);
  if (ListaPoz >= 0 && ListaPoz < Lista.Items.Count()) Lista.ItemIndex = ListaPoz;
  TetelKiiras();
  if (Lista.ItemIndex >= 0) ListaClick();
}

void TDRform::TetelKiiras() {
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TDRform::Szures(char& key) {
  if (key != '\r') return;
  key = 0;
  ListaBetoltes();
}

void TDRform::RBmindenkiClick() {
  ListaBetoltes();
  Lista.SetFocus();
}

void TDRform::ListaClick() {
  ListaPoz = Lista.ItemIndex;
  TetelKiiras();
  const bool sor = Lista.ItemIndex >= 0;
  const bool dolgozo = sor && Jog(kDolgozoJog);
  JVgomb.Enabled = sor && Jog(kJogviszonyJog);
  for (auto* g : {&BankszamlakGomb, &TartkotGomb, &NyugdijGomb, &EgeszsegPgomb, &SzabGomb, &NyitoGomb})
    g->Enabled = dolgozo;
  // The captions above the per-employee buttons go with them.
  StaticText5.Enabled = BankszamlakGomb.Enabled;
  StaticText6.Enabled = BankszamlakGomb.Enabled;
}

void TDRform::ListaDblClick() {
  if (KivalasztGomb.Enabled) KivalasztGombClick();
  else ModositGombClick();
}

void TDRform::ListaKeyPress(char& key) { search_.KeyPress(key); }

void TDRform::ListaKeyDown(int& key, ui::Shift) { search_.KeyDown(key); }

void TDRform::HozzaadGombClick() {
  DOLGOZOKalapertek();
  auto& lap = ui::Ablak<TDRlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  if (lap.valtozott) ListaBetoltes();
  Lista.SetFocus();
}

bool TDRform::KijeloltDolgozo() {
  // The line may be older than the file: the employee the line names is read.
  int64_t n = search_.RecordNumber();
  const auto ssz = static_cast<int32_t>(Lista.Items.Data(Lista.ItemIndex));
  DOLGOZOKfile.Assign(EvFajl("DOLGOZOK.DTA"));
  DOLGOZOKnyitas();
  n = RekordUjrakeres(DOLGOZOKfile, n, Kulcs<DOLGOZOKtype>([ssz](const DOLGOZOKtype& d) { return d.ssz == ssz; }));
  if (n >= 0) {
    DOLGOZOKfile.Seek(n);
    DOLGOZOKfile.Read(DOLGOZOKrek);
  }
  DOLGOZOKfile.Close();
  if (n < 0) {
    ui::ShowMessageAbout(kElveszettDolgozo, Lista.Items[Lista.ItemIndex]);
    ListaBetoltes();
    return false;
  }
  kijeloltPoz_ = n;
  return true;
}

void TDRform::ModositGombClick() {
  if (search_.RecordNumber() < 0) {
    ui::ShowMessage("Először jelölje ki a listában, melyiket!");
    return;
  }
  if (!KijeloltDolgozo()) return;
  auto& lap = ui::Ablak<TDRlapForm>();
  lap.pozicio = kijeloltPoz_;
  lap.ShowModal();
  if (lap.valtozott) ListaBetoltes();
  Lista.SetFocus();
}

void TDRform::TorlesGombClick() {
  if (!AblakJogaKeres({kDolgozoJog})) return;
  const int32_t n = search_.RecordNumber();
  if (n < 0) {
    ui::ShowMessage("Először jelölje ki, melyiket!");
    return;
  }
  const auto ssz = static_cast<int32_t>(Lista.Items.Data(Lista.ItemIndex));
  static const char* const kSzamfejtett =
      "Nem törölhető a dolgozó, mert van rögzített számfejtése. Először vonja vissza azt, ezután törölheti a "
      "dolgozót!";
  const auto hetiTetel = [ssz] {
    return "Nem törölhető a dolgozó, mert heti tételéből " + Levag(SzamFormaz(14, 0, NyitottHetiTetelek(ssz))) +
           " Ft-ot még egyetlen havi számfejtés sem vont vissza. Előbb számfejtse a hónapot, ezután törölheti a "
           "dolgozót!";
  };
  // Asking first and refusing after the "yes" would only make the clerk answer for nothing.
  if (SzamfejtettHonap(ssz) > 0) {
    ui::ShowMessage(kSzamfejtett);
    return;
  }
  if (NyitottHetiTetelek(ssz) > 0) {
    ui::ShowMessage(hetiTetel());
    return;
  }
  if (!ui::ConfirmDelete("Biztosan töröljem a dolgozót és összes jogviszonyát?", Lista.Items[Lista.ItemIndex])) return;
  switch (DolgozoTorles(n, ssz)) {
    case DolgozoTorlesEredmeny::Szamfejtett:
      ui::ShowMessage(kSzamfejtett);
      break;
    case DolgozoTorlesEredmeny::HetiTetel:
      ui::ShowMessage(hetiTetel());
      break;
    case DolgozoTorlesEredmeny::NemTalalhato:
      ui::ShowMessageAbout(kElveszettDolgozo, Lista.Items[Lista.ItemIndex]);
      ListaBetoltes();
      break;
    case DolgozoTorlesEredmeny::Torolve:
      ListaBetoltes();
      break;
  }
  Lista.SetFocus();
}

void TDRform::KivalasztGombClick() {
  ok = true;
  ModalResult = ui::mrOk;
}

void TDRform::BezarasGombClick() { Close(); }

void TDRform::JVgombClick() {
  if (search_.RecordNumber() < 0) {
    ui::ShowMessage("Először jelölje ki a listában, melyiket!");
    return;
  }
  if (!KijeloltDolgozo()) return;
  JOGVMUNKfile.Assign(EvFajl("JOGVMUNK.DTA"));
  ui::Ablak<TJVform>().ShowModal();
  Lista.SetFocus();
}

template <class T>
void TDRform::DolgozoAblaka(const char* nincsKijelolve) {
  if (search_.RecordNumber() < 0) {
    ui::ShowMessage(nincsKijelolve);
    return;
  }
  if (!KijeloltDolgozo()) return;
  ui::Ablak<T>().ShowModal();
  Lista.SetFocus();
}

void TDRform::BankszamlakGombClick() {
  DolgozoAblaka<TDolgBankForm>("Először jelölje ki a listában, melyik dolgozó!");
}

void TDRform::NyugdijGombClick() { DolgozoAblaka<TNYPform>("Először jelölje ki a listában, melyiket!"); }

void TDRform::EgeszsegPgombClick() { DolgozoAblaka<TEGPform>("Először jelölje ki a listában, melyiket!"); }

void TDRform::SzabGombClick() { DolgozoAblaka<TSZABform>("Először jelölje ki a listában, melyiket!"); }

void TDRform::TartkotGombClick() { DolgozoAblaka<TTKform>("Először jelölje ki a listában, melyiket!"); }

void TDRform::SegitsegGombClick() {
  ui::Ablak<THelpForm>().Megjelenites("svx_drfhlp.txt");
  Lista.SetFocus();
}

void TDRform::NyomtatGombClick() {
  auto& f = ui::Ablak<TDLnyomtForm>();
  f.RBegyszeru.Checked = false;
  f.RBreszletes.Checked = true;
  f.RBreszletesClick();
  f.CBkilepett.Checked = true;
  f.CBegysz.Checked = true;
  f.EIrsz.Text.clear();
  f.ShowModal();
}

void TDRform::NyitoGombClick() {
  // The opening data are employee data: a key press or a stale enabling must not let an operator
  // without the right write them; the refusal is told and logged.
  if (!AblakJogaKeres({kDolgozoJog})) return;
  if (search_.RecordNumber() < 0) {
    ui::ShowMessage("Először jelölje ki a listában, melyiket!");
    return;
  }
  if (!KijeloltDolgozo()) return;
  // The chooser leaves the chosen relationship in JOGVISZrek.
  if (!JogviszonyValasztasa(DOLGOZOKrek.ssz)) return;
  auto& f = ui::Ablak<TAdatbeForm>();
  f.fnev = "ADATLAP" + AdatEv;
  f.Caption = "Dolgozó jogviszonyhoz tartozó nyitó adatai";
  f.ShowModal();
  Lista.SetFocus();
}
