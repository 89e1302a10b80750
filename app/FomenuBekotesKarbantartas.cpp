#include "app/FoformUnit.h"
#include "app/FomenuBekotesek.h"
#include "maintenance/restore/TDolgVisszaForm.h"
#include "maintenance/restore/TJogvVisszaForm.h"
#include "maintenance/yearopen/EvNyitas.h"
#include "maintenance/yearopen/TAdatImportForm.h"
#include "statistics/leave/SzabadsagAllitas.h"

namespace {

// The year's automatic safety package belongs here, so that a take-over, which empties the year's
// master files, can be undone; it throws with its message to stop the take-over. Until the
// package routine is connected, the take-over runs without one.
void EvNyitasElottiMentes() {}

// The year opening gets the steps of other subsystems it runs before and after the take-over.
TAdatImportForm& EvNyitasAblak() {
  auto& f = ui::Ablak<TAdatImportForm>();
  f.biztonsagiMentes = EvNyitasElottiMentes;
  f.szabadsagAllitas = [](const std::function<void(int)>& allas) { SzabadsagAllitasLista(true, true, allas); };
  return f;
}

}  // namespace

// Year opening, restores of deleted records and the other maintenance routines.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::TAdatImportForm, [](Nincs&) {
    EvNyitasAblak().ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TAdatImportForm_ElozoEviBankok, [](Nincs&) {
    ElozoEviBankok();
    return true;
  });
  MenuCelBekotes(cel::ElozoEviPenztarak, [](Nincs&) {
    ElozoEviPenztarak();
    return true;
  });
  MenuCelBekotes(cel::TDolgVisszaForm, Modalis<TDolgVisszaForm>);
  MenuCelBekotes(cel::TJogvVisszaForm, Modalis<TJogvVisszaForm>);
  // The company opening offers the year opening when the year has no employee yet.
  Kapcsolatok().ujEvImport = [] { EvNyitasAblak().ShowModal(); };
}
