#include "app/FomenuBekotesek.h"
#include "app/UzenoFal.h"
#include "maintenance/closing/TBJlistaForm.h"
#include "maintenance/closing/THaviZarasForm.h"
#include "maintenance/repair/TVegyesForm.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"

// Maintenance, backup and program update.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::TRendInfoForm, Modalis<TRendInfoForm>);
  MenuCelBekotes(cel::THaviZarasForm, Modalis<THaviZarasForm>);
  MenuCelBekotes(cel::TBJlistaForm, Modalis<TBJlistaForm>);
  MenuCelBekotes(cel::TVegyesForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TVegyesForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::Programfrissites, [](Nincs&) {
    Programfrisstsletltse1Click();
    return true;
  });
}
