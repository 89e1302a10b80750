#include "app/FomenuBekotesek.h"
#include "certificates/entrants/TBelepNyilForm.h"
#include "certificates/leavers/TKilepoForm.h"
#include "taxexport/AdatFajlok.h"

// The certificates and declarations.
void IgazolasMenuCelok() {
  MenuCelBekotes(cel::TKilepoForm, Modalis<TKilepoForm>);
  MenuCelBekotes(cel::TBelepNyilForm, Modalis<TBelepNyilForm>);
  // The entrants' papers name the employer's town from the returns' master data, which lives
  // above the certificates.
  BevallasiSzekhelyVaros = [] {
    ABEVCONFbeolvasas();
    return ABEVCONFrek.all_varos;
  };
}
