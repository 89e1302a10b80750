/*
 * Collects the choices for opening a year and runs the take-over. Each activation resets the
 * boxes; the accept handler asks its questions, passes options, safety step and progress callback
 * to SVXAtvetel, and starts the leave adjustment only once that call has returned. A missing
 * previous folder leaves the window without mrOk.
 */
#include "maintenance/yearopen/TAdatImportForm.h"
#include "core/company/Kezelok.h"

#include "core/runtime/RunState.h"
#include "maintenance/yearopen/EvNyitas.h"
#include "ui/Messages.h"

TAdatImportForm::TAdatImportForm() : ui::Form("TAdatImportForm") {
  JogosAblak(*this, {kKarbantartasJog, kAdatimportJog});
  Caption = "Adatok importálása korábbi évből";
  Width = 560;
  CBdrlista.Visible = false;
  RendbenGomb.Default = true;
  BezarasGomb.Cancel = true;
  auto& f = Layout().Fields();
  f.Field(CBkilepettetis).Field(CBamkonyves).Field(CBbertabla).Field(CBszabAllitas).Field(Label1, Csik);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(BezarasGomb);
  OnActivate = On(&TAdatImportForm::FormActivate);
  CBszabAllitas.OnClick = On(&TAdatImportForm::CBszabAllitasClick);
  RendbenGomb.OnClick = On(&TAdatImportForm::RendbenGombClick);
  BezarasGomb.OnClick = On(&TAdatImportForm::BezarasGombClick);
}

void TAdatImportForm::FormActivate() {
  // The year is known only at run time, so the constructor's general caption is replaced here:
  // with data year 2015 it reads "Salvix2014-ből".
  Caption = "Adatok importálása Salvix" + ElozoEvSzam() + "-ből";
  CBdrlista.Checked = true;
  CBkilepettetis.Checked = false;
  CBamkonyves.Checked = true;
  CBbertabla.Checked = true;
  CBszabAllitas.Checked = false;
  CBkilepettetis.SetFocus();
}

void TAdatImportForm::CBszabAllitasClick() {
  if (!CBszabAllitas.Checked) return;
  ui::ShowMessage(
      "FIGYELEM!\n"
      "A rendszer a szabadságok állítását elvégzi, de a kinyomtatott lista alapján ellenőrizni kell, hogy "
      "megfelelően módosította-e azokat!\n"
      "Amennyiben változás állt be a gyermekek számában vagy más adatban, kézzel kell korrigálnia az értékeket. \n"
      "A NYITÁS VÉGREHAJTÁSA UTÁN MEGJELENŐ LISTÁBAN CSILLAGGAL JELÖLT DOLGOZÓK ADATAIT MÓDOSÍTOTTA A PROGRAM!");
}

void TAdatImportForm::RendbenGombClick() {
  // Asked only when the simplified kinds are to be left out; a no to either question returns
  // before anything is started.
  if (!CBamkonyves.Checked && !ui::YesNoDefaultNo("Biztosan ne vegyem át az egyszerűsített foglalkoztatottakat?")) return;
  if (!ui::YesNoDefaultNo(" Egészen biztosan felülírhatom a " + AdatEv + ". évi adatokat az importálttal?")) return;
  EvNyitasOpciok o;
  o.kilepettekIs = CBkilepettetis.Checked;
  o.egyszerusitettek = CBamkonyves.Checked;
  o.bertablak = CBbertabla.Checked;
  // The work runs inside this click handler, so the bar is repainted from the callback itself. The
  // leave adjustment gets the same callback and moves the same bar again.
  auto allas = [this](int p) {
    Csik.Position = p;
    Repaint();
  };
  EvNyitasEredmeny e;
  try {
    e = SVXAtvetel(o, biztonsagiMentes, allas);
  } catch (const EvNyitasHiba& h) {
    // Only EvNyitasHiba ends here; an IoError leaves the handler.
    Csik.Position = 0;
    ui::ShowMessage(h.what());
    return;
  }
  // The take-over is already committed at this point, so these texts are for later correction and
  // stop nothing.
  if (!e.javitandok.empty()) ui::ShowMessage(e.javitandok);
  if (CBszabAllitas.Checked && szabadsagAllitas) szabadsagAllitas(allas);
  Csik.Position = 0;
  ModalResult = ui::mrOk;
}

void TAdatImportForm::BezarasGombClick() {
  Csik.Position = 0;
  Close();
}
