#include "payout/weekly/THBTform.h"

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "payout/AdatFajlok.h"
#include "payout/Penzszabalyok.h"
#include "payroll/engine/HetiVisszavonas.h"

THBTform::THBTform() : HetiTetelSzerkeszto("THBTform") {
  Caption = "Heti számfejtés";
  Kozos();
  for (ui::Edit* e : {&ESZJAeloleg, &Enyugd, &EEgb, &EMPJ}) {
    e->ReadOnly = true;
    e->OnEnter = [this] { ELevonas.SetFocus(); };
  }
  // The date typed here is the one the next full payroll proposes.
  EDatum.OnChange = [this] { HetiKifizDatum = EDatum.Text; };
  // A transfer the operator typed is his: later changes of the other fields leave it alone.
  Eutalva.OnChange = [this] {
    if (Eutalva.Focused()) utalasBeirva_ = true;
    KifizetendoSzamol();
  };
  auto betoltes = OnActivate;
  OnActivate = [this, betoltes] {
    utalasBeirva_ = false;
    if (betoltes) betoltes();
  };
  auto& f = Layout().Fields();
  f.Field("Dátum", EDatum)
      .Field("Elszámolt összeg", EElszam)
      .Field("SZJA előleg", ESZJAeloleg)
      .Field("Nyugdíjjárulék", Enyugd)
      .Field("Egészségbiztosítási járulék", EEgb)
      .Field("Munkaerőpiaci járulék", EMPJ)
      .Field("Egyéb levonás a kifizetésből", ELevonas)
      .Field("Bankszámlára utalva", Eutalva)
      .Field("Pénztárból kifizetendő", Ekifizetendo)
      .Field("Megjegyzés", EMegjegyz);
  Layout().Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

std::string THBTform::AlapDatum() const { return HetiKifizDatum; }

void THBTform::KifizetendoSzamol() {
  const double brutto = SzamErtek(EElszam.Text);
  const HetiLevonasok l = HetiSzamfejtesLevonasai(brutto);
  const double netto = HetiElolegNetto(brutto, l.Osszesen(), SzamErtek(ELevonas.Text));
  // The whole net is proposed for a new item only: an item opened again keeps its stored transfer.
  if (HETIBERrek.sorszam == 0 && !utalasBeirva_ && !JOGVISZrek.banktilt && !Eutalva.Focused())
    Eutalva.Text = AltalanosSzam(netto);
  const double kp = netto - SzamErtek(Eutalva.Text);
  ESZJAeloleg.Text = Tagolt(l.szja);
  Enyugd.Text = Tagolt(l.nyugdij);
  EEgb.Text = Tagolt(l.egb);
  EMPJ.Text = Tagolt(l.mpj);
  Ekifizetendo.Text = Tagolt(kp);
  RogzitesGomb.Enabled = (kp >= 0 && JoHonap()) || VanMegjegyzes();
}

void THBTform::Mentes() {
  HetiTetelSzerkeszto::Mentes();
  HETIBERrek.adojarulek = HetiSzamfejtesLevonasai(HETIBERrek.elszam).Osszesen();
}
