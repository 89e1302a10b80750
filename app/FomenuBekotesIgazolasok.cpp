#include "app/FomenuBekotesek.h"
#include "certificates/entrants/TBelepNyilForm.h"
#include "certificates/leavers/TKilepoForm.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "certificates/pension/NyugdijJarulekTabla.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "core/dialogs/TNyomtatasok.h"
#include "taxexport/AdatFajlok.h"

// The certificates and declarations.
void IgazolasMenuCelok() {
  MenuCelBekotes(cel::TKilepoForm, Modalis<TKilepoForm>);
  MenuCelBekotes(cel::TBelepNyilForm, Modalis<TBelepNyilForm>);
  MenuCelBekotes(cel::TTobbJVvalForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TTobbJVvalForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TNyomtatasok_LevontNYJtable, [](Nincs&) {
    auto& n = ui::Ablak<TNyomtatasok>();
    const bool kesz = LevontNYJtable([&n](int p) { n.Allas(p); });
    n.Close();
    return kesz;
  });
  // The papers name the employer as the returns' master data does, which lives above the
  // certificates: its town on the entrants' papers, its registration and tax numbers on the
  // pension data sheet.
  BevallasiSzekhelyVaros = [] {
    ABEVCONFbeolvasas();
    return ABEVCONFrek.all_varos;
  };
  BevallasiMunkaltatoAdatai = [] {
    ABEVCONFbeolvasas();
    return BevallasiMunkaltato{ABEVCONFrek.torzs_sz, ABEVCONFrek.adoszam};
  };
}
