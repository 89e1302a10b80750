#include "app/FomenuBekotes.h"

#include "app/FomenuBekotesek.h"
#include "core/company/HNformUnit.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "core/dialogs/TReklamForm.h"
#include "core/print/TNyomt.h"

// Each subsystem connects its windows and reports in its own file (app/FomenuBekotes<subsystem>.cpp).
void FomenuCelokBekotese() {
  AlapMenuCelok();
  TorzsadatMenuCelok();
  BerszamfejtesMenuCelok();
  AdobevallasMenuCelok();
  KifizetesMenuCelok();
  IgazolasMenuCelok();
  StatisztikaMenuCelok();
  KarbantartasMenuCelok();
}

// The program's own windows: registration, company register, operators, printer settings.
void AlapMenuCelok() {
  MenuCelBekotes(cel::TReklamForm, Modalis<TReklamForm>);
  MenuCelBekotes(cel::THNform, Modalis<THNform>);
  MenuCelBekotes(cel::TKezeloForm, Modalis<TKezeloForm>);
  MenuCelBekotes(cel::TKezeloValForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TKezeloValForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TNyomt, [](NyomtOpciok& o) {
    auto& f = ui::Ablak<TNyomt>();
    f.Label1.Caption = o.fejlec;
    f.ShowModal();
    return true;
  });
}
