#include "core/settings/KeszitoAdatok.h"

#include "core/runtime/RunState.h"

namespace {
KeszitoAdatokType Alapertek() {
  KeszitoAdatokType k;
  k.nev = "Salvix Szoftverház Kft.";
  k.cim = "1117 Budapest, Szerémi út 4.";
  k.telefonFax = "Telefon: (1) 555-0100   Fax: (1) 555-0101";
  k.altalanosEmail = "info@salvix.hu";
  k.technikaiEmail = "support@salvix.hu";
  k.nyitvatartas = "Ügyfélszolgálat: hétfőtől csütörtökig 8-16, pénteken 8-14 óráig";
  k.tevekenyseg1 = "Bérszámfejtő és munkaügyi programok fejlesztése, forgalmazása";
  k.tevekenyseg2 = "Könyvelőirodák és munkáltatók bérügyviteli támogatása";
  k.weboldal = "https://www.salvix.hu";
  k.segitsegTelefon = "Ügyfélszolgálat telefon: (1) 555-0100";
  k.segitsegEmail = "E-mail: support@salvix.hu";
  k.keszitoSor = "Salvix bérszámfejtő program - Salvix Szoftverház Kft.";
  return k;
}

KeszitoAdatokType& Peldany() {
  static KeszitoAdatokType k = Alapertek();
  return k;
}

const bool bejegyezve = [] {
  RegisterStateReset([] { Peldany() = Alapertek(); });
  return true;
}();
}  // namespace

KeszitoAdatokType& KeszitoAdatok() {
  (void)bejegyezve;
  return Peldany();
}
