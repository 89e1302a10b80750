#include "masterdata/datasheets/TAdatbeForm.h"

#include "core/files/SajatPeldanyFajl.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/TAdatlapForm.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/RecordFile.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/datasheets/NyitoAdatok.h"
#include "masterdata/datasheets/TAdatbeLapForm.h"
#include "masterdata/datasheets/TablaDefiniciok.h"
#include "platform/Os.h"
#include "ui/Messages.h"
#include "core/dialogs/SearchList.h"

TAdatbeForm::TAdatbeForm() : ui::Form("TAdatbeForm") {
  Caption = "Adattábla beolvasás";
  Width = 1000;
  Height = 520;
  Fejlec.Caption = kAdatlapFejlec;
  Fejlec.Font.FixedPitch = true;
  Lista.Font.FixedPitch = true;
  Lista.Hint = "Egy sorba adat beírásához kattintson duplán, vagy nyomjon ENTER-t!";
  auto& l = Layout();
  l.Add(Fejlec).Add(Lista, 1).Add(TetelLabel);
  l.Buttons().Add(RogzitesGomb).Add(BezarasGomb);
  OnActivate = On(&TAdatbeForm::FormActivate);
  OnClose = On(&TAdatbeForm::FormClose);
  Lista.OnClick = On(&TAdatbeForm::ListaClick);
  Lista.OnDblClick = On(&TAdatbeForm::ListaDblClick);
  Lista.OnKeyPress = On(&TAdatbeForm::ListaKeyPress);
  RogzitesGomb.OnClick = On(&TAdatbeForm::RogzitesGombClick);
  BezarasGomb.OnClick = On(&TAdatbeForm::BezarasGombClick);
}

std::string TAdatbeForm::MunkaFajl() const { return SajatPeldanyFajl("MDATMUNK.DTA"); }

void TAdatbeForm::FormActivate() {
  ok = false;
  TABLADEFfile.Assign(MunkaKonyvtar + "/" + fnev + ".DEF");
  ADATLAPfile.Assign(HelyiEvUtvonal() + "/" + fnev + ".DTA");
  try {
    FileHelyire(EvFajl(fnev + ".DTA"));
    ListaLetrehozas();
  } catch (...) {
    // Without its rows, or without the file they come from, the sheet is not shown: storing an
    // empty one would remove the relationship's opening data.
    Close();
    throw;
  }
  ListaBetoltes();
  Lista.SetFocus();
}

void TAdatbeForm::FormClose() { Caption = "Adattábla beolvasás"; }

void TAdatbeForm::ListaLetrehozas() {
  NyitoMunkaLetrehozas(ADATLAPfile.Path(), TABLADEFfile.Path(), MunkaFajl(), JOGVISZrek.ssz, JOGVISZrek.jvssz);
  olvasott_ = NyitoOlvasas(ADATLAPfile.Path(), MunkaFajl(), JOGVISZrek.ssz, JOGVISZrek.jvssz);
}

void TAdatbeForm::ListaBetoltes() {
  Lista.Items.Clear();
  int64_t n = 0;
  for (const ADATLAPtype& r : ReadAllRecords<ADATLAPtype>(MunkaFajl())) Lista.Items.Add(NyitoAdatSor(r, n++));
  Lista.ItemIndex = listapoz_ >= 0 && listapoz_ < Lista.Items.Count() ? listapoz_ : -1;
  ListaClick();
}

void TAdatbeForm::ListaClick() {
  if (Lista.ItemIndex >= 0) listapoz_ = Lista.ItemIndex;
  TetelLabel.Caption = std::to_string(Lista.ItemIndex + 1) + "/" + std::to_string(Lista.Items.Count()) + " tétel";
}

void TAdatbeForm::ListaKeyPress(char& key) {
  if (key != '\r') return;
  key = 0;
  ListaDblClick();
}

void TAdatbeForm::ListaDblClick() {
  if (Lista.ItemIndex < 0 || Lista.ItemIndex >= Lista.Items.Count()) {
    ui::ShowMessage("Válasszon ki egy adatsort!");
    return;
  }
  const int64_t n = LineRecordNumber(Lista.Items, Lista.ItemIndex);
  const auto sorok = ReadAllRecords<ADATLAPtype>(MunkaFajl());
  if (n < 0 || n >= static_cast<int64_t>(sorok.size())) return;
  ADATLAPrek = sorok[static_cast<size_t>(n)];
  auto& lap = ui::Ablak<TAdatbeLapForm>();
  lap.munka = MunkaFajl();
  lap.pozicio = n;
  lap.ShowModal();
  if (lap.valtozott) ListaBetoltes();
}

void TAdatbeForm::RogzitesGombClick() {
  ADATLAPfile.Assign(EvFajl(fnev + ".DTA"));
  if (!AdatlapVisszairas(
          "A jogviszony nyitó adatai",
          [&] { return NyitoAdatTarolas(ADATLAPfile.Path(), MunkaFajl(), JOGVISZrek.ssz, JOGVISZrek.jvssz, olvasott_); },
          [&] { olvasott_.lemez = olvasott_.friss; }))
    return;
  // Written through a window, logged as a sheet's recording is.
  HNirasValtozasUtan("Nyitó adatok rögzítése: (" + std::to_string(JOGVISZrek.ssz) + "/" +
                     std::to_string(JOGVISZrek.jvssz) + ")");
  platform::os::RemoveFile(MunkaFajl());
  Close();
}

void TAdatbeForm::BezarasGombClick() {
  if (!ui::YesNo("Egészen biztosan kilépünk rögzítés nélkül?")) return;
  platform::os::RemoveFile(MunkaFajl());
  Close();
}
