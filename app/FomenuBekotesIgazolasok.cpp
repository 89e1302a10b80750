#include "app/FomenuBekotesek.h"
#include "certificates/leavers/TKilepoForm.h"

// The certificates and declarations.
void IgazolasMenuCelok() { MenuCelBekotes(cel::TKilepoForm, Modalis<TKilepoForm>); }
