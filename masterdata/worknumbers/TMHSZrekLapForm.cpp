#include "masterdata/worknumbers/TMHSZrekLapForm.h"

#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/worknumbers/Munkaszamok.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/worknumbers/TMunkaSZform.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

TMHSZrekLapForm::TMHSZrekLapForm() : TAdatlapForm("TMHSZrekLapForm") {
  for (auto* e : {&Essz, &Ejvssz, &Ehonap}) {
    e->ReadOnly = true;
    e->TabStop = false;
  }
  Ekod.MaxLength = 8;
  Ekod.AutoSelect = true;
  RogzitesGomb.Default = true;
  MegseGomb.Cancel = true;
  OnActivate = On(&TMHSZrekLapForm::FormActivate);
  Ekod.OnExit = On(&TMHSZrekLapForm::EkodExit);
  Ekod.ExitCheck = [](const std::string& text) {
    const std::string kod = Levag(text);
    return !kod.empty() && !MunkaszamLetezik(kod) ? "Adjon meg létező munkaszámot, vagy hagyja üresen!" : std::string();
  };
  Ekod.OnKeyDown = On(&TMHSZrekLapForm::EkodKeyDown);
  RogzitesGomb.OnClick = On(&TMHSZrekLapForm::RogzitesGombClick);
  MegseGomb.OnClick = [this] { Close(); };
  auto& l = Layout();
  l.Fields()
      .Field("Dolg.kód", Essz)
      .Field("Jogviszony", Ejvssz)
      .Field("Hónap", Ehonap)
      .Field("Munkaszám", Ekod)
      .Field(NevLabel)
      .Field("Arány %", Earany);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TMHSZrekLapForm::FormActivate() {
  Caption = "Megosztás " + DolgozoNev();
  eredeti_ = MSZHrek;
  Essz.Text = std::to_string(JOGVISZrek.ssz);
  Ejvssz.Text = std::to_string(JOGVISZrek.jvssz);
  Ehonap.Text = std::to_string(ui::Ablak<THaviMSZform>().Honap());
  Ekod.Text = Levag(MSZHrek.kod);
  NevLabel.Caption = Levag(MunkaszamNevKeres(Ekod.Text));
  Earany.Text = AltalanosSzam(MSZHrek.arany);
  Ekod.SetFocus();
}

void TMHSZrekLapForm::EkodExit() {
  Ekod.Text = Levag(Ekod.Text);
  NevLabel.Caption = Levag(MunkaszamNevKeres(Ekod.Text));
}

void TMHSZrekLapForm::EkodKeyDown(int& key, ui::Shift) {
  if (key != ui::VK_F1) return;
  key = 0;
  auto& v = ui::Ablak<TMunkaSZform>();
  v.ok = false;
  v.ShowModal();
  if (v.ok) {
    Ekod.Text = Levag(MSZAMOKrek.kod);
    NevLabel.Caption = Levag(MSZAMOKrek.nev);
  }
}

void TMHSZrekLapForm::RogzitesGombClick() {
  const std::string kod = Levag(Ekod.Text);
  double arany = 0;
  // Doing nothing at all on a typed mistake left the clerk guessing: each case says why.
  if (!MezoEllenorzes()
           .Feltetel(!kod.empty(), "Adja meg a munkaszámot!")
           .Szam(Earany.Text, "Arány %", 0, kMaxSzazalek, arany, false)
           .Feltetel(arany != 0, "A megosztás aránya nem lehet 0%!")
           .Rendben())
    return;
  // A code typed and stored without leaving the field is checked as well.
  if (!MunkaszamLetezik(kod)) {
    ui::ShowMessage("Adjon meg létező munkaszámot, vagy hagyja üresen!");
    Ekod.SetFocus();
    return;
  }
  MSZHrek.ssz = JOGVISZrek.ssz;
  MSZHrek.jvssz = JOGVISZrek.jvssz;
  MSZHrek.kod = kod;
  MSZHrek.arany = arany;
  if (!MegosztasRogzites(MSZHfile.Path(), MSZHrek, pozicio, eredeti_))
    ui::ShowMessage("A tétel időközben törlődött a listából, a változás nem került rögzítésre.");
  Close();
}
