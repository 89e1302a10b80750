#include "app/FomenuBekotesek.h"
#include "maintenance/closing/TBJlistaForm.h"
#include "maintenance/closing/THaviZarasForm.h"
#include "maintenance/codereplaceform/TJCSform.h"
#include "maintenance/garnishmentlistform/TTKDBform.h"
#include "maintenance/repair/TVegyesForm.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"
#include "maintenance/wagetableform/TBertablaForm.h"
#include "maintenance/workframeform/TJVMoraBeallForm.h"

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
  MenuCelBekotes(cel::TJCSform, Modalis<TJCSform>);
  MenuCelBekotes(cel::TBertablaForm, Modalis<TBertablaForm>);
  MenuCelBekotes(cel::TJVMoraBeallForm, Modalis<TJVMoraBeallForm>);
  MenuCelBekotes(cel::TTKDBform, Modalis<TTKDBform>);
  // The frame-hours window offers the backup window once the program has one.
  TJVMoraBeallForm::MentesAblak = [] {
    if (MenuCelKesz(cel::TMForm)) MenuCelHivas(cel::TMForm);
  };
}
