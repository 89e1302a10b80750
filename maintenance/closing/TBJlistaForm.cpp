/*
 * Lists the stored results of a month or the whole year and opens one of them for viewing. A
 * change of month or kind, or Enter in the employee field, leads to ListaBetoltes, which reads the
 * filters, calls TaroltOsszesitok and fills the list together with lenyomatok_, one digest per
 * line in the same order. A double click finds the record again by that digest before showing it.
 * The month combo's index serves as the month number, so the order of its items matters.
 */
#include "maintenance/closing/TBJlistaForm.h"

#include "core/text/QFuggvenyekUnit.h"
#include "maintenance/closing/TaroltOsszesitok.h"
#include "maintenance/common/MentesHivas.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/calculation/TBJreszlForm.h"
#include "ui/Keys.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

namespace {

// A typed filter: empty means none; anything but a whole number is refused with a message.
bool SzuroSzam(const ui::Edit& e, const std::string& mezo, std::optional<int32_t>& ertek) {
  // Cleared first, so a refused text leaves no earlier filter behind. The text must equal its
  // number written back: "12" passes, while "012" is refused.
  ertek.reset();
  const std::string s = Levag(e.Text);
  if (s.empty()) return true;
  int64_t n = 0;
  if (!ReadWholeNumber(Levag(SzamTisztit(s)), INT32_MIN, INT32_MAX, n) || s != std::to_string(n)) {
    ui::ShowMessage(SzamMezoHiba(mezo, 0, INT32_MAX));
    return false;
  }
  ertek = static_cast<int32_t>(n);
  return true;
}

}  // namespace

TBJlistaForm::TBJlistaForm() : ui::Form("TBJlistaForm") {
  Caption = "Tárolt összesítők";
  Width = 1060;
  Height = 600;
  auto honapok = HonapLista("Válasszon!");
  // Becomes item 13 after the prompt and the twelve months, the value of kEgeszEv, so
  // ListaBetoltes can pass the index on as it is.
  honapok.push_back("Egész év");
  CBhonap.Items.Assign(honapok);
  CBhonap.DropDownCount = 14;
  ESSZ.Width = EJV.Width = 80;
  RBmind.Group = RBnormal.Group = RBegyszerusitett.Group = 1;
  Fejsor.Caption = kBJlistaFejsor;
  Fejsor.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  AdatEllGomb.Hint = "Sérült rekordok keresése és törlése";
  BezarasGomb.Cancel = true;

  OnActivate = On(&TBJlistaForm::FormActivate);
  CBhonap.OnChange = On(&TBJlistaForm::CBhonapChange);
  RBmind.OnClick = RBnormal.OnClick = RBegyszerusitett.OnClick = On(&TBJlistaForm::CBhonapChange);
  ESSZ.OnKeyPress = On(&TBJlistaForm::ESSZKeyPress);
  ESSZ.OnKeyDown = On(&TBJlistaForm::ESSZKeyDown);
  EJV.OnKeyDown = On(&TBJlistaForm::EJVKeyDown);
  Lista.OnClick = On(&TBJlistaForm::ListaClick);
  Lista.OnDblClick = On(&TBJlistaForm::ListaDblClick);
  AdatEllGomb.OnClick = On(&TBJlistaForm::AdatEllGombClick);
  BezarasGomb.OnClick = On(&TBJlistaForm::BezarasGombClick);

  auto& l = Layout();
  l.Row().Add(Label1).Add(CBhonap).Add(Label2).Add(ESSZ).Add(Label3).Add(EJV).Stretch();
  l.Row().Add(RBmind).Add(RBnormal).Add(RBegyszerusitett).Stretch();
  l.Add(Fejsor);
  l.Add(Lista, 1);
  l.Add(TetelLabel);
  l.Buttons().Add(AdatEllGomb).Add(BezarasGomb);
}

void TBJlistaForm::FormActivate() {
  RBmind.Checked = true;
  RBnormal.Checked = RBegyszerusitett.Checked = false;
  ESSZ.Clear();
  EJV.Clear();
  CBhonap.ItemIndex = 0;
  CBhonap.Text = CBhonap.Items[0];
  TetelLabel.Caption.clear();
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  listazott_.clear();
  lenyomatok_.clear();
  AdatEllGomb.Enabled = false;
  CBhonap.SetFocus();
}

void TBJlistaForm::CBhonapChange() {
  const int ho = CBhonap.ItemIndex;
  // The data check works on one month, so its button is off for the prompt (0) and for the whole
  // year (13), which can still be listed.
  AdatEllGomb.Enabled = ho >= 1 && ho <= 12;
  if (ho < 1) {
    Lista.Items.Clear();
    Lista.ItemIndex = -1;
    TetelLabel.Caption.clear();
    listazott_.clear();
    lenyomatok_.clear();
    return;
  }
  ListaBetoltes();
}

void TBJlistaForm::ESSZKeyPress(char& key) {
  if (key == '\r') ListaBetoltes();
}

// F1 offers the relationship chooser; what it gives only fills the field.
void TBJlistaForm::ESSZKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  if (const auto v = JogviszonyValasztasa(0)) ESSZ.Text = std::to_string(v->jogviszony.ssz);
}

// Takes only the relationship number of the choice. Choosing relationship 2 of employee 12 while
// the employee field is empty makes the next listing show relationship 2 of every employee.
void TBJlistaForm::EJVKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  if (const auto v = JogviszonyValasztasa(0)) EJV.Text = std::to_string(v->jogviszony.jvssz);
}

// The previous listing goes before the filters are read, so a refused filter leaves an empty list,
// not old lines under new conditions. Lines and lenyomatok_ must come from the same result, since
// ListaDblClick uses one index for both.
void TBJlistaForm::ListaBetoltes() {
  Lista.Items.Clear();
  Lista.ItemIndex = -1;
  listazott_.clear();
  lenyomatok_.clear();
  TetelLabel.Caption.clear();
  if (CBhonap.ItemIndex < 1) return;
  BJlistaSzuro sz;
  sz.honap = CBhonap.ItemIndex;
  sz.fajta = RBnormal.Checked ? BJfajta::Normal : RBegyszerusitett.Checked ? BJfajta::Egyszerusitett : BJfajta::Mind;
  if (!SzuroSzam(ESSZ, "Dolgozó", sz.ssz) || !SzuroSzam(EJV, "Jogviszony", sz.jvssz)) return;
  const BJlista l = TaroltOsszesitok(sz);
  listazott_ = l.fajl;
  lenyomatok_ = l.lenyomatok;
  for (size_t i = 0; i < l.sorok.size(); ++i) Lista.Items.Add(std::string(l.sorok[i]));
  if (!l.hianyzok.empty()) ui::ShowMessage(HianyzoDolgozokUzenete(l.hianyzok));
  ListaClick();
}

// ItemIndex counts from 0 and is -1 with nothing selected: a fresh list of 240 lines shows
// "0/240", its fifth line "5/240".
void TBJlistaForm::ListaClick() {
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count());
}

void TBJlistaForm::ListaDblClick() {
  if (Lista.ItemIndex < 0 || listazott_.empty()) return;
  const auto sor = static_cast<size_t>(Lista.ItemIndex);
  if (sor >= lenyomatok_.size()) return;
  // The line shows the result as it was listed; another copy's listing of the month, or a
  // colleague's recording or deletion, may have rewritten the file it points into since: the
  // result is found again whole, never by its place.
  const auto r = BJlistaRekord(CBhonap.ItemIndex, LineRecordNumber(Lista.Items, Lista.ItemIndex), lenyomatok_[sor]);
  if (!r) {
    // A reference to the list's own text, so the message has to come before ListaBetoltes empties
    // the list.
    const std::string& latszo = Lista.Items[Lista.ItemIndex];
    ui::ShowMessageAbout("A kijelölt tétel időközben megváltozott vagy törlődött a listából.",
                         latszo.substr(0, RecordTailStart(latszo)));
    ListaBetoltes();
    return;
  }
  auto& f = ui::Ablak<TBJreszlForm>();
  // The whole year's index, 13, is no month, so the totals window gets 0 instead.
  f.honap = CBhonap.ItemIndex <= 12 ? CBhonap.ItemIndex : 0;
  f.berj = *r;
  f.naptariNap = 0;
  f.ShowModal();
}

void TBJlistaForm::AdatEllGombClick() {
  const int ho = CBhonap.ItemIndex;
  if (ho < 1 || ho > 12) return;
  const bool javitas = ui::YesNoDefaultNo("Javíthatom automatikusan az adatbázist?");
  // Has to come before the check, which moves the damaged records at once when repair is allowed.
  if (javitas && ui::YesNo("Készítsünk előtte egy biztonsági mentést?")) BiztonsagiMentesAblak()();
  const BJellenorzes e = BJadatEllenorzes(ho, javitas, ui::YesNo);
  // A repair declined for a closed month is reported as a mere count: with 3 damaged results the
  // message says 3 were found, not removed.
  ui::ShowMessage(BJellenorzesUzenete(javitas && !e.elvetve, e.hibas));
  CBhonapChange();
}

void TBJlistaForm::BezarasGombClick() { Close(); }
