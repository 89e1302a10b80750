/*
 * Lists the bank accounts of the employee in DOLGOZOKrek and lets the user add, change, delete and
 * reorder them. ListaBetoltes reads the file into tetelek_ and builds one list line per entry, so
 * a row index serves both. Adding and changing pass the record to TDBlapForm through DOLGBANKrek;
 * deleting and moving go straight to the file routines. After each such step the list is read
 * again. Percentages above 100 in total bring a warning on loading and keep the window from
 * closing.
 */
#include "masterdata/bankaccounts/TDolgBankForm.h"

#include "core/company/Kezelok.h"
#include "core/files/CompanyLock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/TDBlapForm.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

namespace {
constexpr const char* kElveszett = "A kijelölt bankszámla időközben megváltozott vagy törlődött a listából.";
}

TDolgBankForm::TDolgBankForm() : ui::Form("TDolgBankForm") {
  JogosAblak(*this, {kDolgozoJog});
  Caption = "Dolgozóhoz rendelt bankszámlaszámok";
  Width = 860;
  Height = 420;
  ESsz.ReadOnly = true;
  ENev.ReadOnly = true;
  ESsz.Width = 80;
  ENev.Width = 320;
  Label1.Font.FixedPitch = true;
  // The heading and the lines form columns by padding with blanks, which line up only in a
  // fixed-pitch font.
  Lista.Font.FixedPitch = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TDolgBankForm::FormActivate);
  OnCloseQuery = On(&TDolgBankForm::FormCloseQuery);
  Lista.OnClick = On(&TDolgBankForm::ListaClick);
  Lista.OnDblClick = On(&TDolgBankForm::ModositGombClick);
  Lista.OnKeyPress = On(&TDolgBankForm::ListaKeyPress);
  HozzaadGomb.OnClick = On(&TDolgBankForm::HozzaadGombClick);
  ModositGomb.OnClick = On(&TDolgBankForm::ModositGombClick);
  TorlesGomb.OnClick = On(&TDolgBankForm::TorlesGombClick);
  FelGomb.OnClick = On(&TDolgBankForm::FelGombClick);
  LeGomb.OnClick = On(&TDolgBankForm::LegombClick);
  BezarasGomb.OnClick = On(&TDolgBankForm::BezarasGombClick);

  auto& l = Layout();
  l.Row().Add(LSsz).Add(ESsz).Add(LNev).Add(ENev).Stretch();
  auto& kozep = l.Row(1);
  kozep.Column(1).Add(Label1).Add(Lista, 1);
  auto& gombok = kozep.Column();
  for (auto* g : {&HozzaadGomb, &ModositGomb, &TorlesGomb, &FelGomb, &LeGomb}) gombok.Add(*g);
  gombok.Stretch();
  l.Buttons().Add(BezarasGomb);
}

void TDolgBankForm::FormActivate() {
  const bool kodos = DOLGOZOKrek.ssz != 0;
  FelGomb.Visible = kodos;
  LeGomb.Visible = kodos;
  ListaBetoltes();
  Lista.SetFocus();
}

void TDolgBankForm::ListaBetoltes() {
  ESsz.Text = std::to_string(DOLGOZOKrek.ssz);
  ENev.Text = DolgozoNev();
  tetelek_ = Bankszamlak(DOLGOZOKrek.ssz);
  std::vector<std::string> sorok;
  for (const auto& t : tetelek_) sorok.push_back(BankListaSor(t.rekord, t.n));
  Lista.Items.Assign(sorok);
  // The remembered row is selected again only if it still exists: after deleting row 2 of three,
  // two rows remain and nothing is selected.
  Lista.ItemIndex = listapoz >= 0 && listapoz < Lista.Items.Count() ? listapoz : -1;
  if (SzazalekTullepes(tetelek_))
    ui::ShowMessage("Rosszul van megadva a %-os terhelés, mert az érték nagyobb, mint 100! Kérem, javítsa!");
}

void TDolgBankForm::ListaClick() { listapoz = Lista.ItemIndex; }

void TDolgBankForm::ListaKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ModositGombClick();
}

// The pointer leads into tetelek_ and is void once ListaBetoltes refills it, so callers must
// finish with it before reloading. It is null when no row is selected.
const BankszamlaTetel* TDolgBankForm::Kijelolt() const {
  const int i = Lista.ItemIndex;
  if (i < 0 || i >= static_cast<int>(tetelek_.size())) return nullptr;
  return &tetelek_[static_cast<size_t>(i)];
}

void TDolgBankForm::HozzaadGombClick() {
  // Must be filled before ShowModal, since the editor loads its fields from DOLGBANKrek on
  // activation.
  DOLGBANKrek = UjBankszamla(DOLGOZOKrek.ssz);
  auto& lap = ui::Ablak<TDBlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  ListaBetoltes();
  Lista.SetFocus();
}

void TDolgBankForm::ModositGombClick() {
  const BankszamlaTetel* t = Kijelolt();
  if (!t) {
    ui::ShowMessage("Először válassza ki, melyik tételt!");
    return;
  }
  DOLGBANKrek = t->rekord;
  auto& lap = ui::Ablak<TDBlapForm>();
  // The line carries the position in the file, not the row: among other employees' records, row 0
  // may be record 17.
  lap.pozicio = LineRecordNumber(Lista.Items, Lista.ItemIndex);
  // A second copy of the record stays as it was read, because the editor overwrites DOLGBANKrek
  // before it looks for the old account.
  lap.eredeti = t->rekord;
  lap.ShowModal();
  ListaBetoltes();
  Lista.SetFocus();
}

void TDolgBankForm::TorlesGombClick() {
  const BankszamlaTetel* t = Kijelolt();
  if (!t) {
    ui::ShowMessage("Elször válassza ki, melyik tételt!");
    return;
  }
  // One copy serves the question, the repeated check and the deletion, so all three mean the same
  // account.
  const DBtype r = t->rekord;
  // With no account left the bank export pays him in cash without a word: the clerk hears first
  // which of his transfers the bank has not had, as the files stand when he answers.
  const auto kuldetlenek = [&r]() -> std::vector<std::string> {
    if (!BankszamlaKuldetlenUtalasai || r.ssz == 0) return {};
    const std::vector<BankszamlaTetel> szamlak = Bankszamlak(r.ssz);
    // Only the last account matters: with two in the file, or a single one of another number,
    // there is nothing to warn about.
    if (szamlak.size() != 1 || SzamlaJegyek(szamlak[0].rekord.szla) != SzamlaJegyek(r.szla)) return {};
    return BankszamlaKuldetlenUtalasai(r.ssz, {szamlak[0].rekord});
  };
  std::vector<std::string> kuldetlen = kuldetlenek();
  BankMuveletEredmeny e;
  // The question is asked without the lock, so a clerk who hesitates does not hold up other
  // workstations. If the list of unsent transfers differs once the lock is held, the pass ends,
  // the lock goes with its scope, and the question returns with the new list.
  for (;;) {
    std::string kerdes;
    if (!kuldetlen.empty())
      kerdes = "Ez a dolgozó utolsó bankszámlája, és az alábbi számfejtéseinek utalása még nincs elküldve; "
               "a számla törlése után készpénzes lesz:\r" + ui::Felsorolas(kuldetlen, 20, "\r", "számfejtés") + "\r";
    if (!ui::YesNoDefaultNo(kerdes + "\"" + Levag(SzamlaszamKiirva(r.szla)) + "\" bankszámla törlése. Mehet?")) return;
    // Read again under the lock the deletion holds: a batch sent or an account added meanwhile
    // changes what the answer was given to.
    ExclusiveLock zar(CegUtvonal());
    if (std::vector<std::string> most = kuldetlenek(); most != kuldetlen) {
      kuldetlen = std::move(most);
      continue;
    }
    e = BankszamlaTorles(r, LineRecordNumber(Lista.Items, Lista.ItemIndex));
    break;
  }
  // The message takes its text from the old line, so it must come before the reload; the record
  // number at the line's end is cut off.
  if (e == BankMuveletEredmeny::NemTalalhato)
    ui::ShowMessageAbout(kElveszett, Lista.Items[Lista.ItemIndex].substr(0, RecordTailStart(Lista.Items[Lista.ItemIndex])));
  ListaBetoltes();
  Lista.SetFocus();
}

void TDolgBankForm::Mozgatas(bool fel) {
  const BankszamlaTetel* t = Kijelolt();
  if (!t) return;
  const int i = Lista.ItemIndex;
  if (fel ? i == 0 : i + 1 >= Lista.Items.Count()) return;
  // The selection follows the account: moved up from row 2, it is selected in row 1 after the
  // reload. On failure listapoz stays as it was.
  if (BankszamlaMozgatas(t->rekord, LineRecordNumber(Lista.Items, i), fel)) listapoz = fel ? i - 1 : i + 1;
  else ui::ShowMessageAbout(kElveszett, Lista.Items[i].substr(0, RecordTailStart(Lista.Items[i])));
  ListaBetoltes();
  Lista.SetFocus();
}

void TDolgBankForm::FelGombClick() { Mozgatas(true); }

void TDolgBankForm::LegombClick() { Mozgatas(false); }

// Close also runs FormCloseQuery, so the button cannot bypass the percentage check.
void TDolgBankForm::BezarasGombClick() { Close(); }

void TDolgBankForm::FormCloseQuery(bool& canClose) {
  // Reads the file again instead of using tetelek_, so changes from other workstations count.
  // Accounts of 60 and 40 % let the window close, 60 and 50 % do not, unless one of them is not
  // valid in the working month.
  if (!SzazalekTullepes(Bankszamlak(DOLGOZOKrek.ssz))) return;
  ui::ShowMessage("A listában a százalékos utalások összege legfeljebb 100 lehet! Kérem, javítsa!");
  canClose = false;
}
