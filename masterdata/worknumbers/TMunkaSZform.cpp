#include "masterdata/worknumbers/TMunkaSZform.h"
#include "core/company/Kezelok.h"

#include "core/dialogs/SearchList.h"
#include "core/files/AdatUnit.h"
#include "core/files/OpenForBlock.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "masterdata/worknumbers/TMUSZlapForm.h"
#include "ui/Messages.h"

namespace {
constexpr const char* kElveszett = "A kijelölt munkaszám időközben törlődött a listából.";
}  // namespace

TMunkaSZform::TMunkaSZform() : TListaForm("TMunkaSZform") {
  JogosAblak(*this, {kMunkaszamJog});
  ListaKotes(Lista, poz_, &TetelLabel, false);
  Caption = "Munkaszámok kezelése";
  Width = 820;
  Height = 440;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kMunkaszamFejlec;
  Lista.Font.FixedPitch = true;
  TetelLabel.Alignment = ui::Label::Align::Right;
  KivalasztGomb.Default = true;
  BezarasGomb.Cancel = true;

  OnActivate = On(&TMunkaSZform::FormActivate);
  Lista.OnClick = On(&TMunkaSZform::ListaClick);
  Lista.OnDblClick = On(&TMunkaSZform::ListaDblClick);
  Lista.OnKeyPress = On(&TMunkaSZform::ListaKeyPress);
  CBrendezett.OnClick = On(&TMunkaSZform::CBrendezettClick);
  HozzaadGomb.OnClick = On(&TMunkaSZform::HozzaadGombClick);
  ModositGomb.OnClick = On(&TMunkaSZform::ModositGombClick);
  TorlesGomb.OnClick = On(&TMunkaSZform::TorlesGombClick);
  KivalasztGomb.OnClick = On(&TMunkaSZform::KivalasztGombClick);
  BezarasGomb.OnClick = On(&TMunkaSZform::BezarasGombClick);

  auto& l = Layout();
  l.Add(Label1).Add(Lista, 1);
  l.Row().Add(CBrendezett).Stretch().Add(TetelLabel);
  l.Buttons().Add(HozzaadGomb).Add(ModositGomb).Add(TorlesGomb).Add(KivalasztGomb).Add(BezarasGomb);
}

void TMunkaSZform::FormActivate() {
  KivalasztGomb.Enabled = !ok;
  CBrendezett.Checked = true;
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMunkaSZform::ListaFeltoltes() { ListaKitoltes(MunkaszamLista(CBrendezett.Checked)); }

void TMunkaSZform::ListaClick() { ListaKattintas(); }

void TMunkaSZform::ListaDblClick() {
  if (Lista.ItemIndex < 0) return;
  if (ok) ModositGombClick();
  else KivalasztGombClick();
}

void TMunkaSZform::ListaKeyPress(char& key) {
  ListaBillentyu(key, [this] { ListaDblClick(); });
}

void TMunkaSZform::CBrendezettClick() {
  ListaFeltoltes();
  Lista.SetFocus();
}

int64_t TMunkaSZform::KijeloltOlvasas() {
  if (KijeloltRekordszam() < 0) return -1;
  // The work number is found again by its line: after a change on another workstation the
  // record at the line's number may be another work number, which must not be changed or
  // deleted in its place.
  const std::string sor = Lista.Items.Full(Lista.ItemIndex);
  // Without the record tail the program put at the end: a "[" typed into the name is text.
  auto szoveg = [](const std::string& s) { return s.substr(0, RecordTailStart(s)); };
  MSZAMOKfile.Assign(EvFajl("MSZAMOK.DTA"));
  MSZAMOKnyitas();
  OpenForBlock nyitva(MSZAMOKfile);
  const int64_t n = KijeloltUjrakeres<MSZAMOKtype>(
      MSZAMOKfile, [&](const MSZAMOKtype& r) { return szoveg(MunkaszamListaSor(r, 0)) == szoveg(sor); }, MSZAMOKrek);
  nyitva.Close();
  return n;
}

void TMunkaSZform::HozzaadGombClick() {
  MSZAMOKalapertek();
  auto& lap = ui::Ablak<TMUSZlapForm>();
  lap.pozicio = -1;
  lap.ShowModal();
  ListaFeltoltes();
  Lista.SetFocus();
}

int64_t TMunkaSZform::KijeloltBetoltes() {
  if (!VanKijelolt()) return -1;
  const int64_t n = KijeloltOlvasas();
  if (n < 0) {
    KijeloltEltunt(kElveszett);
    ListaFeltoltes();
  }
  return n;
}

void TMunkaSZform::ModositGombClick() {
  const int64_t n = KijeloltBetoltes();
  if (n < 0) return;
  auto& lap = ui::Ablak<TMUSZlapForm>();
  lap.pozicio = n;
  lap.ShowModal();
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMunkaSZform::TorlesGombClick() {
  try {
    if (!KijeloltTorlese("Először jelölje ki a listában, melyiket töröljük!",
                         "Biztosan törölhetem a munkaszámot alistából?",
                         [this](int) {
                           const int64_t n = KijeloltOlvasas();
                           return n >= 0 && MunkaszamTorles(n, MSZAMOKrek);
                         },
                         kElveszett))
      return;
  } catch (const MunkaszamHasznalatban& e) {
    ui::ShowMessage(e.what());
  }
  ListaFeltoltes();
  Lista.SetFocus();
}

void TMunkaSZform::KivalasztGombClick() {
  if (KijeloltBetoltes() < 0) return;
  ok = true;
  ModalResult = ui::mrOk;
}

void TMunkaSZform::BezarasGombClick() { Close(); }
