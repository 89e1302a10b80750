/*
 * Runs the window that gathers the ticked relationships and the copy counts and passes them to the
 * print driver as one BelepoOpciok. Activation fills the fields and then the list, where each line
 * shares its index with an entry of sorok_; Rendben collects the ticked entries by that index.
 * Edit1 drives the six copy fields below it through Edit1Change. Every field is checked before
 * BelepoNyomtatas is called, and NyomtatasMutatas follows only when it returns true.
 */
#include "certificates/entrants/TBelepNyilForm.h"

#include <tuple>

#include "core/files/AdatFajlok.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "ui/Keys.h"

namespace {

constexpr const char* kJelolje = "Jelölje ki a kívánt dolgozókat!";

// A copies field: text, nothing or a value below 1 prints no copy of its paper.
int Peldany(const ui::Edit& e) {
  // Serves only to decide whether the single fields are unlocked; the counts that are printed are
  // read again, with error checking, in RendbenGombClick.
  int64_t n = 0;
  const std::string s = SzamTisztit(e.Text);
  return ReadWholeNumber(s, 0, 999, n) ? static_cast<int>(n) : 0;
}

}  // namespace

TBelepNyilForm::TBelepNyilForm() : ui::Form("TBelepNyilForm") {
  // Choosing whom the printout is for stores nothing.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&JVlista, &MindenGomb, &SenkitGomb}) c->Irhat = ui::Control::Iras::Olvas;
  Caption = "Belépő nyilatkozatok, igazolás";
  Width = 900;
  Height = 640;
  KeyPreview = true;
  Label1.Font.FixedPitch = true;
  Label1.Font.Size = 8;
  JVlista.Font.FixedPitch = true;
  JVlista.Font.Size = 8;
  JVlabel.Alignment = ui::Label::Align::Right;
  ENev.ReadOnly = true;
  ENev.Color = 0x808080;
  ENev.Font.Color = 0x00FF00;
  ENev.TabStop = false;
  Ekelt.EditMask = kDatumMaszk;
  Ekelt.MaxLength = 10;
  Edit1.AutoSelect = true;
  MegseGomb.Cancel = true;

  OnActivate = On(&TBelepNyilForm::FormActivate);
  OnClose = On(&TBelepNyilForm::FormClose);
  OnKeyDown = On(&TBelepNyilForm::FormKeyDown);
  JVlista.OnClick = On(&TBelepNyilForm::JVlistaClick);
  Edit1.OnChange = On(&TBelepNyilForm::Edit1Change);
  // TabStop only keeps the Tab key out, so a click into this display field is sent on to the first
  // copies field.
  ENev.OnEnter = [this] { ui::SetFocusTo(*this, &Edit1); };
  MindenGomb.OnClick = On(&TBelepNyilForm::MindenGombClick);
  SenkitGomb.OnClick = On(&TBelepNyilForm::SenkitGombClick);
  RendbenGomb.OnClick = On(&TBelepNyilForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TBelepNyilForm::MegseGombClick);

  auto& l = Layout();
  l.Add(Label1);
  l.Add(JVlista, 1);
  l.Row().Add(MindenGomb).Add(SenkitGomb).Stretch().Add(JVlabel);
  l.Add(ENev);
  auto& also = l.Row();
  auto& db = also.Grid(1);
  int r = 0;
  // Only the first element names std::pair; the type of the whole list is deduced from it, so it
  // must stay spelled out.
  for (auto [c, e] : {std::pair{&LEdit1, &Edit1}, {&LEdit2, &Edit2}, {&LEdit3, &Edit3}, {&LEdit4, &Edit4},
                      {&LEdit5, &Edit5}, {&LEdit6, &Edit6}, {&LEdit7, &Edit7}}) {
    c->FocusControl = e;
    e->Width = 50;
    db.Cell(r, 0, *c).Cell(r, 1, *e).Cell(r, 2, "pld.");
    ++r;
  }
  auto& jobb = also.Fields(1);
  jobb.Field(LKelt, Ekelt);
  jobb.Field(LBalmargo, EBalmargo);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TBelepNyilForm::FormActivate() {
  EBalmargo.Text = std::to_string(NYCONFrek.BalMargo);
  ENev.Text = kJelolje;
  Ekelt.Text = MunkaDatum;
  // Each activation puts the counts back to 2; the direct call below carries that to the other six
  // fields without relying on the assignment to raise OnChange.
  Edit1.Text = "2";
  Edit1Change();
  JVlistaBetoltes();
}

// Forgets the clicked line, so the next opening does not select it again.
void TBelepNyilForm::FormClose() { jvpozi = -1; }

// The lines and sorok_ are refilled in the same loop and must stay in step: a line skipped or
// sorted in one alone would print another relationship's papers. All ticks are lost on reloading.
void TBelepNyilForm::JVlistaBetoltes() {
  JVlista.ClearLines();
  sorok_.clear();
  for (const BelepoListaSor& s : BelepoLista()) {
    const int i = JVlista.Items.Add(s.szoveg);
    JVlista.SetChecked(i, false);
    JVlista.SetItemEnabled(i, true);
    sorok_.push_back(s.sor);
  }
  // The new list may be shorter than the one clicked in, so the remembered position is used only
  // while it still exists.
  if (jvpozi >= 0 && jvpozi < JVlista.Items.Count()) JVlista.ItemIndex = jvpozi;
  Pozicio();
  ui::SetFocusTo(*this, &JVlista);
}

void TBelepNyilForm::Pozicio() {
  // ItemIndex counts from 0: index 2 of 40 lines shows "3/40 tétel", and index -1 shows 0.
  JVlabel.Caption = std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
}

void TBelepNyilForm::JVlistaClick() {
  jvpozi = JVlista.ItemIndex;
  Pozicio();
}

// A count of at least 1 goes into all six fields and locks them. Blank or 0 is copied too but
// unlocks them, so each paper can get its own number: "2" gives six locked fields with "2", ""
// gives six blank ones open for typing.
void TBelepNyilForm::Edit1Change() {
  Edit2.Text = Edit1.Text;
  const bool egyenkent = Peldany(Edit1) == 0;
  Edit2.Enabled = egyenkent;
  for (ui::Edit* e : {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7}) {
    e->Text = Edit2.Text;
    e->Enabled = Edit2.Enabled;
  }
}

void TBelepNyilForm::MindenGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
}

void TBelepNyilForm::SenkitGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
}

void TBelepNyilForm::RendbenGombClick() {
  BelepoOpciok o;
  for (int i = 0; i < JVlista.Items.Count(); ++i)
    if (JVlista.Checked(i) && static_cast<size_t>(i) < sorok_.size()) o.sorok.push_back(sorok_[i]);
  MezoEllenorzes e;
  int osszes = 0;
  // The common count is checked as well, though the numbers printed come from the six fields
  // below.
  e.Peldanyszam(Edit1.Text, LEdit1.Caption, osszes);
  BelepoPeldanyok& db = o.db;
  // The pointers lead into o.db, so each check writes its count straight into the options; the
  // order pairs a field with its label and its member.
  for (auto [mezo, felirat, ertek] : {std::tuple{&Edit2, &LEdit2, &db.koltseg}, {&Edit3, &LEdit3, &db.csaladi},
                                      {&Edit4, &LEdit4, &db.elsoHazas}, {&Edit5, &LEdit5, &db.szemelyi},
                                      {&Edit6, &LEdit6, &db.nyilvantartas}, {&Edit7, &LEdit7, &db.szabadsag}})
    e.Peldanyszam(mezo->Text, felirat->Caption, *ertek);
  e.Datum(Ekelt.Text, LKelt.Caption, {.uresLehet = false});
  int64_t margo = 0;
  e.Egesz(SzamTisztit(EBalmargo.Text), LBalmargo.Caption, 0, 999, margo);
  // No check above leaves the method by itself; this is the one exit before printing.
  if (!e.Rendben()) return;
  o.kelt = Ekelt.Text;
  o.balMargo = static_cast<int>(margo);
  // Called while this click handler is still running, so the window is repainted by hand to show
  // the name at once.
  o.nev = [this](const std::string& nev) {
    ENev.Text = nev;
    Repaint();
  };
  const bool nyomtatott = BelepoNyomtatas(o);
  ENev.Text = kJelolje;
  if (nyomtatott) NyomtatasMutatas();
}

void TBelepNyilForm::MegseGombClick() { Close(); }

// Enter handling comes first; a key it has taken is not looked at further. Escape is zeroed so
// that it is not handled a second time after closing.
void TBelepNyilForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    Close();
  }
}
