#include "app/FomenuBekotesek.h"
#include "maintenance/codereplaceform/TJCSform.h"
#include "maintenance/sysinfoform/TRendInfoForm.h"
#include "maintenance/wagetableform/TBertablaForm.h"

// Maintenance, backup and program update.
void KarbantartasMenuCelok() {
  MenuCelBekotes(cel::TRendInfoForm, Modalis<TRendInfoForm>);
  MenuCelBekotes(cel::TJCSform, Modalis<TJCSform>);
  MenuCelBekotes(cel::TBertablaForm, Modalis<TBertablaForm>);
}
