/*
 * Collects an old and a new wage-item code with a set of ticked relationships, runs the
 * replacement and reports its counts. Activation rebuilds the list, and each line carries its
 * index into sorok_, by which Csere finds the relationship's key again. Leaving either code field
 * runs KodEllenorzes, the one place that enables the start button. That button's handler asks for
 * confirmation, fetches the full item when the wage tables are to take it over, and passes it to
 * Csere, which calls JogcimCsere.
 */
#include "maintenance/codereplaceform/TJCSform.h"

#include "core/dialogs/TValasztoForm.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "platform/Encoding.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {

// Codes are compared and handed on at a fixed width of 8: "AB" gains six blanks, and a longer text
// loses everything past its eighth character.
std::string Kitoltve8(std::string s) {
  s = s.substr(0, 8);
  s.resize(8, ' ');
  return s;
}

// Picks the changed files of one kind, since recorded lines and wage tables are reported
// separately. Each entry begins with a line break, so the result joins straight onto a sentence;
// with no matching file it is empty.
std::string FajlSorok(const JogcimCsereEredmeny& e, bool bertabla) {
  std::string s;
  for (const JogcimCsereFajl& f : e.fajlok)
    if (f.bertabla == bertabla) s += "\n" + f.nev + ": " + std::to_string(f.csere) + " csere";
  return s;
}

}  // namespace

TJCSform::TJCSform() : ui::Form("TJCSform") {
  Caption = "Jogcímkód csere";
  Width = 720;
  Height = 600;
  // Codes are upper case; at most 7 characters are typed, the eighth stays a blank.
  Edit1.EditMask = Edit2.EditMask = ">ccccccc;0; ";
  Edit1.MaxLength = Edit2.MaxLength = 7;
  Edit2.Hint = "F1 - kiválasztás listából";
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  RBcsakkod.Checked = true;
  // The two choices concern the wage tables alone, so they stay disabled until CBbertClick finds
  // the box ticked.
  RBcsakkod.Enabled = RBminden.Enabled = false;
  Csik.Max = 100;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TJCSform::FormActivate);
  Edit1.OnExit = On(&TJCSform::KodEllenorzes);
  Edit2.OnExit = On(&TJCSform::KodEllenorzes);
  Edit2.OnKeyDown = On(&TJCSform::Edit2KeyUp);
  CBbert.OnClick = On(&TJCSform::CBbertClick);
  Button1.OnClick = On(&TJCSform::Button1Click);
  Button2.OnClick = On(&TJCSform::Button2Click);
  RendbenGomb.OnClick = On(&TJCSform::RendbengombClick);
  BezarasGomb.OnClick = On(&TJCSform::BezarasGombClick);

  auto& l = Layout();
  l.Fields().Field(Label1, Edit1).Field(Label2, Edit2);
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Row().Add(Button1).Add(Button2).Stretch();
  l.Add(CBbert);
  l.Row().Add(RBcsakkod).Add(RBminden).Stretch();
  l.Row().Add(Label3).Add(Csik, 1);
  l.Buttons().Add(RendbenGomb).Add(BezarasGomb);
}

// Each activation starts afresh: codes, ticks and progress are dropped and the relationships are
// read again. The start button is switched off because the emptied codes have yet to pass
// KodEllenorzes.
void TJCSform::FormActivate() {
  Edit1.Text.clear();
  Edit2.Text.clear();
  RendbenGomb.Enabled = false;
  Csik.Position = 0;
  Csik.Max = 100;
  Lista.ClearLines();
  std::optional<int32_t> hianyzo;
  sorok_ = JogcimCsereLista(hianyzo);
  if (hianyzo) {
    ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó adatait! Hívja a forglamazót!");
    Close();
    return;
  }
  // The index n is stored as the item's data and ties the line to sorok_[n], so sorok_ must keep
  // its order while the list is shown.
  for (size_t n = 0; n < sorok_.size(); ++n)
    Lista.SetChecked(Lista.Items.Add(sorok_[n].sor, static_cast<intptr_t>(n)), false);
  Edit1.SetFocus();
}

// Runs when either field is left and normalises both. The button needs both codes filled in and
// the target found in the company's catalogue; the old code is not looked up.
void TJCSform::KodEllenorzes() {
  Edit1.Text = platform::UpperCase(Levag(Edit1.Text));
  Edit2.Text = platform::UpperCase(Levag(Edit2.Text));
  bool talalt = false;
  if (!Edit1.Text.empty() && !Edit2.Text.empty()) {
    talalt = JogcimCelKodLetezik(Edit2.Text);
    if (!talalt) {
      ui::ShowMessage("Nem létező kód van megadva célként!");
      Edit2.Text.clear();
      Edit2.SetFocus();
    }
  }
  RendbenGomb.Enabled = talalt;
}

void TJCSform::Edit2KeyUp(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  key = 0;
  auto& v = ui::Ablak<TValasztoForm>();
  v.Lista.Items.Clear();
  // The choice comes from catalogue 0, while KodEllenorzes asks JogcimCelKodLetezik, so a picked
  // code is still checked when the field is left.
  const auto tetelek = JogcimRekordok(JogcimFajl(0));
  for (const JogcimSor& s : JogcimValasztoSorok(tetelek)) v.Lista.Items.Add(s.szoveg, s.jelolt ? 1 : 0);
  if (v.Lista.Items.Count() == 0 || !v.Valasztas()) {
    ui::ShowMessage("Nem tudom betölteni a központi alap jogcímlistát!");
    return;
  }
  // Both sides are brought to 8 characters, so trailing blanks in a stored code cannot prevent the
  // match.
  const std::string kod = Kitoltve8(v.valasz);
  for (const JRtype& r : tetelek)
    if (Kitoltve8(r.kod) == kod) {
      Edit2.Text = Levag(r.kod);
      break;
    }
}

void TJCSform::CBbertClick() { RBcsakkod.Enabled = RBminden.Enabled = CBbert.Checked; }

void TJCSform::Jeloles(bool on) {
  for (int i = 0; i < Lista.Items.Count(); ++i) Lista.SetChecked(i, on);
}

void TJCSform::Button1Click() { Jeloles(true); }

void TJCSform::Button2Click() { Jeloles(false); }

void TJCSform::RendbengombClick() {
  if (!ui::YesNoDefaultNo("Biztosan indíthatom?")) return;
  Edit1.Text = Kitoltve8(Edit1.Text);
  Edit2.Text = Kitoltve8(Edit2.Text);
  std::optional<JRtype> ujTetel;
  // An empty ujTetel means that wage-table lines get only the new code. The whole item is needed
  // just when the wage tables are included and RBminden is chosen.
  if (CBbert.Checked && RBminden.Checked) {
    ujTetel = KozpontiJogcim(Edit2.Text);
    // Without the item the wage-table lines would have nothing to take over: nothing is changed.
    if (!ujTetel) {
      ui::ShowMessage("A központi jogcímlistában nincs " + Levag(Edit2.Text) + " kódú jogcím, a bértáblák nem cserélhetők!");
      return;
    }
  }
  Csere(ujTetel);
  Csik.Position = 0;
}

void TJCSform::Csere(const std::optional<JRtype>& ujTetel) {
  JogcimCsereOpciok o;
  o.regi = Kitoltve8(Edit1.Text);
  o.uj = Kitoltve8(Edit2.Text);
  o.bertablak = CBbert.Checked;
  o.ujTetel = ujTetel;
  for (int i = 0; i < Lista.Items.Count(); ++i)
    if (Lista.Checked(i)) {
      // The relationship the line was made from; its text is the clerk's to read.
      const auto n = static_cast<size_t>(Lista.Items.Data(i));
      // An index outside sorok_ falls back to the key read from the line's text; a negative one
      // becomes a huge size_t and goes the same way.
      o.jelolt.insert(n < sorok_.size() ? JogviszonyKulcs{sorok_[n].ssz, sorok_[n].jvssz}
                                        : JogcimCsereSorKulcs(Lista.Items[i]));
    }
  const JogcimCsereEredmeny e = JogcimCsere(o, [this](int64_t kesz, int64_t osszes) {
    Csik.Max = static_cast<int>(osszes);
    Csik.Position = static_cast<int>(kesz);
  });
  ui::ShowMessage("Parancs végrehajtva a tárolt adatokon. " + std::to_string(e.tarolt) + " csere történt." +
                  FajlSorok(e, false));
  if (CBbert.Checked)
    ui::ShowMessage("A bértáblákban " + std::to_string(e.bertabla) + " csere történt." + FajlSorok(e, true));
}

void TJCSform::BezarasGombClick() { Close(); }
