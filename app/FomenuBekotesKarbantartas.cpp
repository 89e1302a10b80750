#include "app/FomenuBekotesek.h"
#include "maintenance/codereplaceform/TJCSform.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"

// Maintenance, backup and program update.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::TRendInfoForm, Modalis<TRendInfoForm>);
  MenuCelBekotes(cel::TJCSform, Modalis<TJCSform>);
}
