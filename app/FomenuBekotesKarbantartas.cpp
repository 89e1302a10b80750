#include "app/FomenuBekotesek.h"
#include "maintenance/closing/TBJlistaForm.h"
#include "maintenance/closing/THaviZarasForm.h"
#include "maintenance/repair/TVegyesForm.h"

// The maintenance windows.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::THaviZarasForm, Modalis<THaviZarasForm>);
  MenuCelBekotes(cel::TBJlistaForm, Modalis<TBJlistaForm>);
  MenuCelBekotes(cel::TVegyesForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TVegyesForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
}
