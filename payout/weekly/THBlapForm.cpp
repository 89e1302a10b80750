#include "payout/weekly/THBlapForm.h"

#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "payroll/engine/HetiVisszavonas.h"

THBlapForm::THBlapForm() : HetiTetelSzerkeszto("THBlapForm") {
  Caption = "Heti bér(előleg)fizetés adatai";
  Kozos();
  auto& f = Layout().Fields();
  f.Field("Dátum", EDatum)
      .Field("Elszámolt összeg", EElszam)
      .Field("Levonás az aktuális kifizetésből", ELevonas)
      .Field("Bankszámlára utalva", Eutalva)
      .Field("Pénztárból kifizetendő", Ekifizetendo)
      .Field("Megjegyzés", EMegjegyz);
  Layout().Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

std::string THBlapForm::AlapDatum() const { return MunkaDatum; }

void THBlapForm::KifizetendoSzamol() {
  const double elszam = SzamErtek(EElszam.Text);
  // An advance carries no statutory deductions.
  Ekifizetendo.Text = Tagolt(HetiElolegNetto(elszam, 0, SzamErtek(ELevonas.Text)) - SzamErtek(Eutalva.Text));
  RogzitesGomb.Enabled = (elszam > 0 && JoHonap()) || VanMegjegyzes();
}
