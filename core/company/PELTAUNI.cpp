#include "core/company/PELTAUNI.h"
#include "core/text/MezoEllenorzes.h"

#include "core/dialogs/TAdatlapForm.h"
#include "core/dialogs/THelpForm.h"
#include "core/company/Kezelok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

namespace {
// A tax number field holding nothing but blanks and hyphens has no tax number in it.
bool VanAdoszam(const std::string& t) { return t.find_first_not_of(" -") != std::string::npos; }

void LevagMezo(ui::Edit& e) { e.Text = Levag(e.Text); }

const char* const kAdoszamMaszk = "00000000-0-00;1; ";
}  // namespace

namespace {
// The question whether to leave the program stands: its answer writes nothing of the register.
bool& KilepesKerdese() {
  static bool k = false;
  return k;
}
}  // namespace

TPELTA::TPELTA() : ui::Form("TPELTA") {
  Caption = "Könyvelt cég adatai";
  Width = 760;
  Height = 560;
  KeyPreview = true;
  Fejsor.Caption = kCegListaFejlec;
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  Cegszam.Alignment = ui::Label::Align::Right;
  TajekLabel.Visible = false;
  ECegnev.MaxLength = 60;
  EIrsz.MaxLength = 4;
  EVaros.MaxLength = 30;
  Ecim.MaxLength = 30;
  EADOSZ.MaxLength = 13;
  // The form of a tax number; an empty field reads as its 13 blanks and hyphens.
  EADOSZ.EditMask = kAdoszamMaszk;
  Ealkonyvtar.MaxLength = 20;
  // The folder proposed from the tax number on entering is selected: typing replaces it.
  Ealkonyvtar.AutoSelect = true;
  CBstatus.Items.Assign({"Előtársaság", "Működő társaság", "Végelszámolás alatt", "Felszámolás alatt"});
  CBstatus.ItemIndex = 1;

  // Adding, changing, deleting and ordering companies are the company-register right's however
  // the window opens, at start-up before any menu too; entering a company, searching, the help and
  // leaving are open to everyone who logged in.
  IrasEngedely = [] { return KilepesKerdese() || KezeloJogaKeres(kCegMuveletJog); };
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Lista, &BelepoGomb, &SegitsegGomb})
    c->Irhat = ui::Control::Iras::Olvas;

  OnActivate = On(&TPELTA::FormActivate);
  OnCloseQuery = On(&TPELTA::FormCloseQuery);
  OnKeyDown = On(&TPELTA::FormKeyDown);
  Lista.OnClick = On(&TPELTA::ListaClick);
  Lista.OnDblClick = On(&TPELTA::BelepoGombClick);
  Lista.OnKeyDown = On(&TPELTA::ListaKeyDown);
  Lista.OnKeyPress = On(&TPELTA::ListaKeyPress);
  BelepoGomb.OnClick = On(&TPELTA::BelepoGombClick);
  HozzaadasGomb.OnClick = On(&TPELTA::HozzaadasGombClick);
  ModositGomb.OnClick = On(&TPELTA::ModositGombClick);
  TorlesGomb.OnClick = On(&TPELTA::TorlesGombClick);
  FelGomb.OnClick = On(&TPELTA::FelGombClick);
  Legomb.OnClick = On(&TPELTA::LegombClick);
  RendezesGomb.OnClick = On(&TPELTA::RendezesGombClick);
  SegitsegGomb.OnClick = On(&TPELTA::SegitsegGombClick);
  search_.OnSelect = [this] { ListaClick(); };
  search_.OnChoose = [this] { BelepoGombClick(); };
  search_.OnClose = [this] { Close(); };
  EADOSZ.OnEnter = On(&TPELTA::EADOSZEnter);
  EADOSZ.OnExit = On(&TPELTA::EADOSZExit);
  // A text of another length (an old record's) is refused, and the field emptied for the number.
  EADOSZ.ExitCheck = [this](const std::string& text) {
    if (text.empty() || text.size() == 13) return std::string();
    EADOSZ.Clear();
    return std::string("Az adószámot 12345678-9-10 formában kell megadni!");
  };
  Ealkonyvtar.OnEnter = On(&TPELTA::EalkonyvtarEnter);
  Ealkonyvtar.OnExit = On(&TPELTA::EalkonyvtarExit);
  CBstatus.OnChange = On(&TPELTA::CBstatusChange);
  EIrsz.OnKeyPress = On(&TPELTA::IrszKeyPress);
  for (ui::Edit* e : {&ECegnev, &EVaros, &Ecim}) {
    e->OnEnter = [e] { LevagMezo(*e); };
    e->OnExit = [e] { LevagMezo(*e); };
  }

  auto& l = Layout();
  auto& fo = l.Row(1);
  auto& bal = fo.Column(3);
  bal.Add(Fejsor);
  bal.Add(Lista, 1);
  bal.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(Cegszam);
  auto& mezok = bal.Fields();
  mezok.Field("Cég neve:", ECegnev)
      .Field("Irányítószám:", EIrsz)
      .Field("Város:", EVaros)
      .Field("Cím:", Ecim)
      .Field("Adószám:", EADOSZ)
      .Field("Státusz:", CBstatus)
      .Field("Alkönyvtár:", Ealkonyvtar);
  auto& gombok = fo.Column();
  for (ui::Button* b : {&BelepoGomb, &HozzaadasGomb, &ModositGomb, &TorlesGomb, &FelGomb, &Legomb, &RendezesGomb})
    gombok.Add(*b);
  gombok.Stretch();
  gombok.Add(SegitsegGomb);
}

void TPELTA::PELTAinput(int sorszam, PELTAtype& rek) { ::PELTAinput(sorszam, rek); }

void TPELTA::FormActivate() {
  // Adding, changing and deleting pass companies through the buffer: whether a company was
  // chosen is what it held when the window opened.
  nyitottCeg_ = Levag(PELTArek.nev);
  CegValasztas();
}

void TPELTA::CegValasztas() {
  ok = false;
  search_.Show();
  CegListaBeolvasas();
  if (Lista.Items.Empty()) {
    ui::ShowMessage("Vigyen be céget!");
    ECegnev.SetFocus();
    return;
  }
  Lista.ItemIndex = 0;
  int mentett = MentettCegPozicio();
  if (mentett >= 0 && mentett < Lista.Items.Count()) Lista.ItemIndex = mentett;
  ListaClick();
  Lista.SetFocus();
}

void TPELTA::CegListaBeolvasas() {
  const std::vector<PELTAtype> cegek = MindenCeg();
  std::vector<std::string> sorok;
  konyvtarak_.clear();
  for (size_t i = 0; i < cegek.size(); ++i) {
    sorok.push_back(CegListaSor(cegek[i], static_cast<int>(i) + 1));
    konyvtarak_.push_back(cegek[i].konyvt);
  }
  Lista.Items.Assign(sorok);
  Lista.ItemIndex = -1;
  if (Lista.Items.Empty()) CBstatus.ItemIndex = 1;
  Cegszam.Caption = std::to_string(Lista.Items.Count()) + " cég a listában.";
}

// The selected line's position in the list is its record number (the serial in the line is the
// same number plus one, but it no longer fits its three places beyond 999 companies).
std::string TPELTA::Konyvtara(int sor) const {
  return sor >= 0 && sor < static_cast<int>(konyvtarak_.size()) ? konyvtarak_[static_cast<size_t>(sor)] : std::string();
}

void TPELTA::ListaClick() {
  PELTAtype ceg = UresCegRekord();
  if (Lista.ItemIndex >= 0) {
    // The line's company, wherever it lies now.
    const std::string konyvt = Konyvtara(Lista.ItemIndex);
    const int hely = konyvt.empty() ? -1 : KonyvtarKereses(konyvt);
    if (hely >= 0) PELTAinput(hely, ceg);
  }
  olvasott_.Olvasva(ceg);
  ECegnev.Text = ceg.nev;
  EIrsz.Text = ceg.irsz;
  EVaros.Text = ceg.varos;
  Ecim.Text = ceg.cim;
  EADOSZ.Text = ceg.adosz;
  Ealkonyvtar.Text = ceg.konyvt;
  CBstatus.ItemIndex = ceg.status >= 0 && ceg.status < CBstatus.Items.Count() ? ceg.status : -1;
  listapoz = Lista.ItemIndex;
}

void TPELTA::Kijeloles(int sor) {
  Lista.ItemIndex = sor < Lista.Items.Count() ? sor : Lista.Items.Count() - 1;
  ListaClick();
}

CegAdatok TPELTA::Szerkesztett() const {
  CegAdatok a;
  a.nev = ECegnev.Text;
  a.irsz = EIrsz.Text;
  a.varos = EVaros.Text;
  a.cim = Ecim.Text;
  a.adosz = EADOSZ.Text;
  a.konyvt = Ealkonyvtar.Text;
  a.status = CBstatus.ItemIndex < 0 ? 1 : CBstatus.ItemIndex;
  return a;
}

void TPELTA::BelepoGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először ki kell jelölni, melyikbe szeretne belépni!");
    return;
  }
  const int sor = Lista.ItemIndex;
  const std::string konyvt = Konyvtara(sor);
  std::string uzenet = CegBelepes(sor, konyvt);
  if (!uzenet.empty()) {
    ui::ShowMessage(uzenet);
    // The list shows the register as it is now, the gone company no more.
    if (uzenet == NincsMarCegUzenet(konyvt)) {
      CegListaBeolvasas();
      Kijeloles(sor);
    }
    return;
  }
  ok = true;
  ModalResult = ui::mrOk;
}

void TPELTA::HozzaadasGombClick() {
  // The editors still show a listed company, untouched: make room for the new one first. A
  // name or a folder typed in (even one differing from a listed folder only in letter case)
  // is the operator's input: it stays, and the checks below tell what is wrong with it.
  if (!Lista.Items.Empty() && MeglevoCegetMutat()) {
    for (ui::Edit* e : {&ECegnev, &EVaros, &Ecim, &EADOSZ, &Ealkonyvtar}) e->Clear();
    EIrsz.Text = "0000";
    CBstatus.ItemIndex = 1;
    ECegnev.SetFocus();
    return;
  }
  if (CBstatus.ItemIndex < 0) CBstatus.ItemIndex = 1;
  // Only a folder name the register takes is worth a question; the checks below tell the rest.
  if (AdoszamHosszRendben(EADOSZ.Text) && !Levag(ECegnev.Text).empty() && KonyvtarKereses(Ealkonyvtar.Text) < 0)
    if (const std::string kerdes = MeglevoCegAdatok(Ealkonyvtar.Text); !kerdes.empty() && !ui::YesNo(kerdes)) return;
  std::string uzenet = CegHozzaadas(Szerkesztett());
  if (!uzenet.empty()) {
    ui::ShowMessage(uzenet);
    return;
  }
  CegListaBeolvasas();
}

bool TPELTA::MeglevoCegetMutat() {
  const int pozicio = KonyvtarKereses(Ealkonyvtar.Text);
  PELTAtype ceg = UresCegRekord();
  if (pozicio < 0 || !::PELTAinput(pozicio, ceg)) return false;
  return Levag(ceg.konyvt) == Levag(Ealkonyvtar.Text) && Levag(ceg.nev) == Levag(ECegnev.Text);
}

void TPELTA::ModositGombClick() {
  // An operator kept out of the company has nothing to confirm: the change tells him so.
  if (CegModositasTiltva(Ealkonyvtar.Text).empty() && !ui::YesNo("Biztosan módosítunk?")) return;
  std::string uzenet;
  if (!AdatlapVisszairas("A cég adatai", olvasott_, [&] { return CegModositas(Szerkesztett(), olvasott_, uzenet); })) {
    if (!uzenet.empty()) ui::ShowMessage(uzenet);
    return;
  }
  const int sor = Lista.ItemIndex;
  const std::string konyvt = Konyvtara(sor);
  CegListaBeolvasas();
  // A colleague may have moved companies since the list was read: the changed company stays
  // selected, not whichever company now stands at its old line.
  const int uj = konyvt.empty() ? -1 : KonyvtarKereses(konyvt);
  if (uj >= 0 || sor >= 0) Kijeloles(uj >= 0 ? uj : sor);
}

void TPELTA::TorlesGombClick() {
  if (Lista.ItemIndex < 0) {
    ui::ShowMessage("Először jelölje ki a listában, melyiket töröljük!");
    return;
  }
  // Refused without a question: the deletion itself tells him so and logs the attempt.
  if (!CegTorlesTiltva(Lista.ItemIndex).empty()) {
    CegTorles(Lista.ItemIndex, Konyvtara(Lista.ItemIndex));
    return;
  }
  // Named, and "Nem" under Enter, as every deletion asks.
  if (!ui::ConfirmDelete("Biztosan törölni szeretné a céget? Ezzel a cég mappája nem törlődik, csak ebben a listában "
                         "nem fog megjelenni. A cég adatai is mentésre kerülnek.",
                         Lista.Items[Lista.ItemIndex]))
    return;
  int sor = Lista.ItemIndex;
  CegTorles(sor, Konyvtara(sor));
  CegListaBeolvasas();
  Kijeloles(sor);
}

void TPELTA::Mozgatas(int irany) {
  if (Lista.ItemIndex < 0) return;
  const int sor = Lista.ItemIndex;
  const int uj = CegMozgatas(sor, irany, Konyvtara(sor));
  CegListaBeolvasas();
  Kijeloles(uj < 0 ? sor : uj);
}

void TPELTA::FelGombClick() { Mozgatas(-1); }
void TPELTA::LegombClick() { Mozgatas(+1); }

void TPELTA::RendezesGombClick() {
  if (!ui::YesNoDefaultNo("A művelet nem visszavonható. Biztosan szeretné?")) return;
  CegRendezes();
  CegListaBeolvasas();
}

void TPELTA::SegitsegGombClick() { ui::Ablak<THelpForm>().Megjelenites("svx_chlp.txt"); }

void TPELTA::KonyvtarJavaslatBeiras() {
  Ealkonyvtar.Text = KonyvtarJavaslat(EADOSZ.Text, CBstatus.ItemIndex < 0 ? 1 : CBstatus.ItemIndex);
}

void TPELTA::EADOSZEnter() { adoszBelepeskor_ = EADOSZ.Text; }

// The mask keeps every typed text 13 characters long; a field the program emptied reads as
// the mask's empty form.
void TPELTA::EADOSZExit() {
  if (EADOSZ.Text.empty()) EADOSZ.Text = ui::mask::Empty(ui::mask::Parse(kAdoszamMaszk));
  if (EADOSZ.Text.size() != 13) return;
  // A wrong check digit of a number typed whole is told as the employee's tax id's is: the number
  // would go into every return.
  if (EADOSZ.Text.find(' ') == std::string::npos && EADOSZ.Text != adoszBelepeskor_ && !AdoszamEllenorzoJo(EADOSZ.Text))
    ui::ShowMessage("Hibás adószám!");
  if (VanAdoszam(EADOSZ.Text) && EADOSZ.Text != adoszBelepeskor_ && Levag(Ealkonyvtar.Text).empty())
    KonyvtarJavaslatBeiras();
}

void TPELTA::EalkonyvtarEnter() {
  if (Ealkonyvtar.Text.empty() && VanAdoszam(EADOSZ.Text)) KonyvtarJavaslatBeiras();
}

void TPELTA::EalkonyvtarExit() { LevagMezo(Ealkonyvtar); }

void TPELTA::CBstatusChange() {
  if (VanAdoszam(EADOSZ.Text) && KonyvtarKereses(Ealkonyvtar.Text) < 0) KonyvtarJavaslatBeiras();
}

void TPELTA::IrszKeyPress(char& key) {
  if (static_cast<unsigned char>(key) >= 32 && (key < '0' || key > '9')) key = 0;
}

void TPELTA::ListaKeyPress(char& key) { search_.KeyPress(key); }

void TPELTA::ListaKeyDown(int& key, ui::Shift) { search_.KeyDown(key); }

// Enter walks the editors like a data sheet; Esc leaves them and shows the selected company again.
void TPELTA::FormKeyDown(int& key, ui::Shift shift) {
  ui::Control* aktiv = ActiveControl();
  if (!aktiv || aktiv == &Lista) return;
  const bool mezo = aktiv->GetKind() == ui::Kind::Edit || (aktiv == &CBstatus && !CBstatus.DroppedDown);
  if (key == ui::VK_RETURN && mezo) {
    key = 0;
    SelectNext(aktiv, !shift.shift);
  } else if (key == ui::VK_ESCAPE) {
    key = 0;
    ListaClick();
    Lista.SetFocus();
  }
}

void TPELTA::FormCloseQuery(bool& canClose) {
  search_.End();
  if (ok || !nyitottCeg_.empty()) return;
  // Leaving the program writes nothing of the register: its "Igen" needs no right.
  struct Kerdes {
    Kerdes() { KilepesKerdese() = true; }
    ~Kerdes() { KilepesKerdese() = false; }
  } kerdes;
  if (!ui::YesNo("Nem választott ki céget. Kilépünk a programból?")) {
    canClose = false;
    return;
  }
  if (ProgramKilepes) ProgramKilepes();
}
