#include "app/FomenuBekotesek.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"

// Maintenance, backup and program update.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::TRendInfoForm, Modalis<TRendInfoForm>);
}
