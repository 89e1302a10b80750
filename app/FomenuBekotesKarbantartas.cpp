#include "app/FomenuBekotesek.h"
#include "maintenance/closing/TBJlistaForm.h"
#include "maintenance/closing/THaviZarasForm.h"

// The maintenance windows.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::THaviZarasForm, Modalis<THaviZarasForm>);
  MenuCelBekotes(cel::TBJlistaForm, Modalis<TBJlistaForm>);
}
