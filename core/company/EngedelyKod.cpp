#include "core/company/EngedelyKod.h"

#include <string>

#include "core/company/HasznalatiNaplo.h"
#include "core/runtime/Hozzaferes.h"
#include "ui/Messages.h"

bool EngedelyKodKeres() {
  if (FejlesztoGep()) return true;
  std::string beirt;
  if (!ui::InputPassword("Jelszóval védett hozzáférés.", "Kérem adja meg az engedélykódot:", beirt)) {
    ui::ShowMessage("Hozzáférés megtagadva");
    return false;
  }
  switch (EngedelyKodVizsgalat(beirt)) {
    case EngedelyKodFajta::NapiKod:
      HNiras("Engedélykód elfogadva");
      return true;
    case EngedelyKodFajta::MesterJelszo:
      HNiras("Mesterjelszó az engedélykód helyett");
      return true;
    case EngedelyKodFajta::Hibas:
      break;
  }
  HNiras("Hibás engedélykód");
  ui::ShowMessage("Hibás kód");
  return false;
}
