/*
 * Collects the values that pick job entries (frame length and daily hours) and the total frame
 * hours to store in them, then starts one of two writes: overwriting in place or continuing with
 * new entries. The total is recalculated from the months and daily hours, but can be typed over.
 * Editing the typed fields withdraws the confirming tick, which alone enables the Rendben button.
 * Pressing it checks the fields, makes the safety copy, writes, logs and reports the count, in
 * that order.
 */
#include "maintenance/workframeform/TJVMoraBeallForm.h"

#include "core/company/HasznalatiNaplo.h"
#include "core/runtime/RunState.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/workframe/MunkaidoKeret.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "ui/Messages.h"

TJVMoraBeallForm::TJVMoraBeallForm() : ui::Form("TJVMoraBeallForm") {
  Caption = "Munkaidő keretesek óráinak beállítása";
  Width = 720;
  // The prompt takes index 0, so ItemIndex serves directly as the month number: 3 is March, 0 is
  // no choice yet.
  CBkezdoHo.Items.Assign(HonapLista("Válasszon!"));
  CBzaroHo.Items.Assign(HonapLista("Válasszon!"));
  CBkezdoHo.DropDownCount = CBzaroHo.DropDownCount = 13;
  BeazarasGomb.Cancel = true;

  OnActivate = On(&TJVMoraBeallForm::FormActivate);
  CBkezdoHo.OnChange = On(&TJVMoraBeallForm::CBkezdoHoChange);
  CBzaroHo.OnChange = On(&TJVMoraBeallForm::OratSzamol);
  EMKido.OnChange = On(&TJVMoraBeallForm::EMKidoChange);
  // A total typed by hand only withdraws the tick; it stands until a month or the daily hours
  // change the calculated value.
  Eoraszam.OnChange = On(&TJVMoraBeallForm::EMKidoChange);
  EnapiOra.OnChange = On(&TJVMoraBeallForm::EnapiOraChange);
  CBbiztos.OnClick = On(&TJVMoraBeallForm::CBbiztosClick);
  CBujkent.OnClick = On(&TJVMoraBeallForm::CBujkentClick);
  RendbenGomb.OnClick = On(&TJVMoraBeallForm::RendbenGombClick);
  MentesGomb.OnClick = On(&TJVMoraBeallForm::MentesGombClick);
  BeazarasGomb.OnClick = On(&TJVMoraBeallForm::BeazarasGombClick);

  auto& l = Layout();
  l.Row().Add(LEMKido).Add(EMKido).Stretch();
  l.Row().Add(LEnapiOra).Add(EnapiOra).Add(LOra1).Stretch();
  l.Row().Add(LKezdoHo).Add(CBkezdoHo).Add(LZaroHo).Add(CBzaroHo).Stretch();
  l.Row().Add(LEoraszam).Add(Eoraszam).Add(LOra2).Stretch();
  l.Add(CBujkent);
  l.Add(CBbiztos);
  l.Row().Add(LCsik).Add(Csik, 1);
  l.Stretch();
  l.Buttons().Add(MentesGomb).Add(RendbenGomb).Add(BeazarasGomb);
}

void TJVMoraBeallForm::FormActivate() {
  // Keeps these assignments from running the change handlers while the months still hold their
  // earlier choice.
  tolt_ = true;
  EMKido.Text = "0";
  EnapiOra.Text = "8";
  Eoraszam.Text = "0";
  tolt_ = false;
  Csik.Position = 0;
  CBbiztos.Checked = false;
  RendbenGomb.Enabled = false;
  CBujkent.Checked = true;
  MentesGomb.Enabled = static_cast<bool>(MentesAblak);
  int64_t ho = 1;
  // The month is cut from the working date: "2024.03.15" gives "03", so 3. A date under 7
  // characters leaves January.
  if (MunkaDatum.size() >= 7) ReadWholeNumber(MunkaDatum.substr(5, 2), 1, 12, ho);
  CBkezdoHo.ItemIndex = static_cast<int>(ho);
  CBkezdoHo.Text = CBkezdoHo.Current();
  // Must follow the daily hours set above, since the first total is calculated from them.
  CBkezdoHoChange();
  EMKido.SetFocus();
}

namespace {

// The daily hours typed so far, for the hours shown; what is no number yet counts as 0.
double Tizedes(const std::string& s) {
  double d = 0;
  ReadDecimal(SzamTisztit(s), 0, 24, d);
  return d;
}

}  // namespace

void TJVMoraBeallForm::CBkezdoHoChange() {
  // The closing month follows the starting one, so April to June is chosen by picking 4 first,
  // then 6.
  CBzaroHo.ItemIndex = CBkezdoHo.ItemIndex;
  CBzaroHo.Text = CBzaroHo.Current();
  OratSzamol();
}

void TJVMoraBeallForm::OratSzamol() {
  const std::string orak = std::to_string(KeretOraszam(CBkezdoHo.ItemIndex, CBzaroHo.ItemIndex, Tizedes(EnapiOra.Text)));
  if (orak == Eoraszam.Text) return;
  tolt_ = true;
  Eoraszam.Text = orak;
  tolt_ = false;
  // Other hours than the ones confirmed: the tick is asked for again.
  CBbiztos.Checked = false;
  CBbiztosClick();
}

void TJVMoraBeallForm::EMKidoChange() {
  if (tolt_) return;
  CBbiztos.Checked = false;
  CBbiztosClick();
}

void TJVMoraBeallForm::EnapiOraChange() {
  if (tolt_) return;
  // The daily hours also decide which entries match, so the tick goes even when the rounded total
  // stays the same.
  EMKidoChange();
  OratSzamol();
}

void TJVMoraBeallForm::CBbiztosClick() { RendbenGomb.Enabled = CBbiztos.Checked; }

void TJVMoraBeallForm::CBujkentClick() {
  if (CBujkent.Checked) return;
  // Only a yes leaves the box unticked; any other answer ticks it again.
  CBujkent.Checked = !ui::YesNoDefaultNo(
      "Ebben az esetben a korábbi adatok nem lesznek elérhetőek. Amennyiben újként adja meg, a rendszer az "
      "érvényesség végéhez az aktuális kezdő hónap megelőző napját rögzíti és következő időszakra tárolja ezt az "
      "adatot. Egészen biztosan a régit szeretné átírni és nem új munkaidő adatként tárolni? ");
}

namespace {
// Written through a window, logged as a sheet's recording is.
void Naplozas(int db) {
  if (db > 0) HNirasValtozasUtan("Munkaidő keretesek óraszám feltöltése: " + std::to_string(db) + " bejegyzés");
}
}  // namespace

void TJVMoraBeallForm::RendbenGombClick() {
  // A mistyped number would be stored as 0 hours in every matching entry: refused first.
  int64_t honapok = 0, oraszam = 0;
  double napiOra = 0;
  if (!MezoEllenorzes()
           .Egesz(Levag(EMKido.Text), "\"hány havi\"", 0, 99, honapok)
           .Szam(EnapiOra.Text, "napi óraszám", 0, 24, napiOra)
           .Egesz(Levag(Eoraszam.Text), "összes munkanapi óraszám", 0, 9999, oraszam)
           .Rendben())
    return;
  KeretOpciok o;
  o.honapok = static_cast<int32_t>(honapok);
  o.napiOra = napiOra;
  o.oraszam = static_cast<int32_t>(oraszam);
  o.kezdoHo = CBkezdoHo.ItemIndex;
  o.zaroHo = CBzaroHo.ItemIndex;
  // Without both months the new entries would get no dates: nothing is written.
  if (CBujkent.Checked && (o.kezdoHo < 1 || o.zaroHo < o.kezdoHo)) {
    ui::ShowMessage("Válassza ki az időkeret kezdő és záró hónapját (a záró hónap nem lehet a kezdő előtt)!");
    return;
  }
  // Comes after the checks, so refused input makes no copy; if the copy fails, the exception stops
  // both kinds of writing.
  KeretMentes();
  Csik.Position = 0;
  // Overwriting dates no new entries, so it gets here even with no month chosen.
  if (!CBujkent.Checked) {
    const int db = KeretFelulirasa(o);
    Naplozas(db);
    ui::ShowMessage("Módosítottam " + std::to_string(db) + " munkaidő kiegészítő adat beállítását.");
    return;
  }
  const int db = KeretUjBejegyzes(o);
  Naplozas(db);
  if (db > 0)
    ui::ShowMessage("Módosítottam " + std::to_string(db) + " munkaidő kiegészítő adat beállítását.");
  else
    ui::ShowMessage("Nem volt módosítható jogviszony kiegészítő adat.");
}

void TJVMoraBeallForm::MentesGombClick() {
  // Calling an empty std::function would throw.
  if (MentesAblak) MentesAblak();
}

void TJVMoraBeallForm::BeazarasGombClick() { Close(); }
