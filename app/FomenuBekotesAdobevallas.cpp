#include "app/FomenuBekotesek.h"
#include "taxexport/employer/TABEVtForm.h"
#include "taxexport/exportwindow/TABEVeForm.h"

void AdobevallasMenuCelok() {
  MenuCelBekotes(cel::TABEVtForm, Modalis<TABEVtForm>);
  MenuCelBekotes(cel::TABEVeForm, [](AbevOpciok& o) {
    auto& f = ui::Ablak<TABEVeForm>();
    f.nyomtatvany = o.nyomtatvany;
    f.ShowModal();
    return true;
  });
}
