#include "app/FomenuBekotesek.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/print/NyomtUnit.h"
#include "statistics/labour/THStatForm.h"
#include "statistics/taxes/TAJTform.h"
#include "statistics/taxes/TAesJform.h"

// The statistics and summary tables.
void StatisztikaMenuCelok() {
  // The monthly labour statistics: the dialog (the monthly report's item enables the detail
  // list), then the report behind the report window's bar and the preview.
  MenuCelBekotes(cel::THStatForm, [](HStatOpciok& o) {
    auto& f = ui::Ablak<THStatForm>();
    if (o.reszletesEngedve) f.CBreszletes.Enabled = true;
    return f.ShowModal() == ui::mrOk;
  });
  const auto statFutas = [](void (*jelentes)(const HaviStatOpciok&, const std::function<void(int)>&)) {
    return [jelentes](HStatOpciok&) {
      auto& jelzo = ui::Ablak<TNyomtatasok>();
      jelentes(ui::Ablak<THStatForm>().Opciok(), [&jelzo](int p) { jelzo.Allas(p); });
      jelzo.Close();
      NyomtatasMutatas();
      return true;
    };
  };
  MenuCelBekotes(cel::TNyomtatasok_HaviStat, statFutas(HaviStat));
  MenuCelBekotes(cel::TNyomtatasok_UjHaviStat, statFutas(UjHaviStat));
  // The bases and amounts table prints from its own window, which stays open between periods.
  MenuCelBekotes(cel::TAesJform, Modalis<TAesJform>);
  MenuCelBekotes(cel::TAJTform, Modalis<TAJTform>);
}
