#include "app/FomenuBekotesek.h"
#include "maintenance/backupform/TMForm.h"
#include "maintenance/backupform/TRMIform.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"

// Maintenance, backup and program update.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::TRendInfoForm, Modalis<TRendInfoForm>);
  MenuCelBekotes(cel::TMForm, Modalis<TMForm>);
  MenuCelBekotes(cel::TRMIform, Modalis<TRMIform>);
}
