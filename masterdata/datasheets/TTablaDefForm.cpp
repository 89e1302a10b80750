#include "masterdata/datasheets/TTablaDefForm.h"

#include "core/files/AdatUnit.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/datasheets/TTablaDefLapForm.h"
#include "masterdata/datasheets/TablaDefiniciok.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

TTablaDefForm::TTablaDefForm() : ui::Form("TTablaDefForm") {
  Caption = "Tábla definíciók megadása";
  Width = 1000;
  Height = 520;
  Fejlec.Caption = kAdatlapFejlec;
  Fejlec.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  Lista.ShowMarks = true;
  Lista.Hint = "Egy sorba adat beírásához kattintson duplán, vagy nyomjon ENTER-t!";
  BezarasGomb.Cancel = true;

  auto& l = Layout();
  auto& kozep = l.Row(1);
  kozep.Column(1).Add(Fejlec).Add(Lista, 1).Add(TetelLabel);
  auto& gombok = kozep.Column();
  for (auto* g : {&ModositGomb, &HozzaadGomb, &TorlesGomb, &RendezesGomb, &FelGomb, &LeGomb}) gombok.Add(*g);
  gombok.Stretch();
  l.Buttons().Add(BezarasGomb);

  OnActivate = On(&TTablaDefForm::FormActivate);
  OnClose = On(&TTablaDefForm::FormClose);
  Lista.OnClick = On(&TTablaDefForm::ListaClick);
  Lista.OnDblClick = On(&TTablaDefForm::ModositGombClick);
  Lista.OnKeyPress = On(&TTablaDefForm::ListaKeyPress);
  ModositGomb.OnClick = On(&TTablaDefForm::ModositGombClick);
  HozzaadGomb.OnClick = On(&TTablaDefForm::HozzaadGombClick);
  TorlesGomb.OnClick = On(&TTablaDefForm::TorlesGombClick);
  RendezesGomb.OnClick = On(&TTablaDefForm::RendezesGombClick);
  FelGomb.OnClick = On(&TTablaDefForm::FelGombClick);
  LeGomb.OnClick = On(&TTablaDefForm::LegombClick);
  BezarasGomb.OnClick = On(&TTablaDefForm::BezarasGombClick);
}

std::string TTablaDefForm::Path() const { return MunkaKonyvtar + "/" + fnev + ".DEF"; }

void TTablaDefForm::FormActivate() {
  TABLADEFfile.Assign(Path());
  ListaBetoltes();
  Lista.SetFocus();
}

void TTablaDefForm::FormClose() { Caption = "Tábla definíciók megadása"; }

void TTablaDefForm::ListaBetoltes() {
  // The definition file is created empty when it is missing.
  TABLADEFnyitas();
  TABLADEFfile.Close();
  Lista.Items.Clear();
  listazott_ = ReadAllRecords<TABLADEFtype>(Path());
  int64_t n = 0;
  for (const TABLADEFtype& r : listazott_) Lista.Items.Add(TablaDefSor(r, n++), TablaDefFejlec(r) ? 1 : 0);
  Lista.ItemIndex = listapoz_ >= 0 && listapoz_ < Lista.Items.Count() ? listapoz_ : -1;
  ListaClick();
}

void TTablaDefForm::ListaClick() {
  if (Lista.ItemIndex >= 0) listapoz_ = Lista.ItemIndex;
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TTablaDefForm::ListaKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ModositGombClick();
}

int64_t TTablaDefForm::Kijelolt() const {
  if (Lista.ItemIndex < 0 || Lista.ItemIndex >= Lista.Items.Count()) return -1;
  const int64_t n = LineRecordNumber(Lista.Items, Lista.ItemIndex);
  return n < static_cast<int64_t>(listazott_.size()) ? n : -1;
}

// The row the line showed is the one acted on, wherever a colleague's sort or deletion has moved
// it since; it is looked for by its bytes, and a row changed or gone meanwhile is told, not
// replaced by whatever now stands at its place.
bool TTablaDefForm::Mutatott(int64_t n, TABLADEFtype& r) {
  const auto sorok = ReadAllRecords<TABLADEFtype>(Path());
  const TABLADEFtype& mutatott = listazott_[static_cast<size_t>(n)];
  const auto bajtok = mutatott.ToBytes();
  for (const TABLADEFtype& s : sorok)
    if (s.ToBytes() == bajtok) {
      r = mutatott;
      return true;
    }
  SorValtozott(mutatott);
  ListaBetoltes();
  return false;
}

// A refused act names the row the clerk chose, as its line showed it.
void TTablaDefForm::SorValtozott(const TABLADEFtype& r) {
  ui::ShowMessage("A(z) \"" + Levag(r.kod) + " " + Levag(r.nev) + "\" sor időközben megváltozott vagy törlődött a listából.");
}

void TTablaDefForm::HozzaadGombClick() {
  TABLADEFalapertek();
  auto& lap = ui::Ablak<TTablaDefLapForm>();
  lap.path = Path();
  lap.pozicio = -1;
  lap.ShowModal();
  if (lap.valtozott) ListaBetoltes();
}

void TTablaDefForm::ModositGombClick() {
  const int64_t n = Kijelolt();
  if (n < 0) {
    ui::ShowMessage("Először válasszon tételsort!");
    return;
  }
  if (!Mutatott(n, TABLADEFrek)) return;
  auto& lap = ui::Ablak<TTablaDefLapForm>();
  lap.path = Path();
  lap.pozicio = n;
  lap.eredeti = TABLADEFrek;
  lap.ShowModal();
  if (lap.valtozott) ListaBetoltes();
}

void TTablaDefForm::TorlesGombClick() {
  const int64_t n = Kijelolt();
  if (n < 0) return;
  TABLADEFtype r;
  if (!Mutatott(n, r)) return;
  if (!ui::YesNoDefaultNo("Biztosan törölhetem a(z) \"" + Levag(r.kod) + " " + Levag(r.nev) + "\" sort?")) return;
  if (!TablaDefTorles(Path(), n, r)) SorValtozott(r);
  ListaBetoltes();
}

void TTablaDefForm::Mozgatas(bool fel) {
  const int64_t n = Kijelolt();
  if (n < 0) return;
  const int64_t masik = fel ? n - 1 : n + 1;
  if (masik < 0 || masik >= static_cast<int64_t>(listazott_.size())) return;
  TABLADEFtype r;
  if (!Mutatott(n, r)) return;
  if (!TablaDefMozgatas(Path(), n, r, masik, listazott_[static_cast<size_t>(masik)])) {
    SorValtozott(r);
  } else {
    listapoz_ = Lista.ItemIndex + (fel ? -1 : 1);
  }
  ListaBetoltes();
}

void TTablaDefForm::FelGombClick() { Mozgatas(true); }

void TTablaDefForm::LegombClick() { Mozgatas(false); }

void TTablaDefForm::RendezesGombClick() {
  if (!ui::YesNo("Rendezés?")) return;
  TablaDefRendezes(Path());
  ListaBetoltes();
}

void TTablaDefForm::BezarasGombClick() { Close(); }
