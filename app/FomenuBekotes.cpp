#include "app/FomenuBekotes.h"

#include "app/Fomenu.h"
#include "core/company/HNformUnit.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "core/print/TNyomt.h"
#include "core/dialogs/TReklamForm.h"
#include "masterdata/TRendezForm.h"
#include "ui/Form.h"

namespace {

// A window shown modally with nothing handed over.
template <class T>
MenuCel Modalis() {
  return [](MenuHivas&) {
    ui::Ablak<T>().ShowModal();
    return true;
  };
}

}  // namespace

// One line per window or report; a subsystem adds its own when its window is built.
void FomenuCelokBekotese() {
  MenuCelBekotes("TReklamForm", Modalis<TReklamForm>());
  MenuCelBekotes("THNform", Modalis<THNform>());
  MenuCelBekotes("TKezeloForm", Modalis<TKezeloForm>());
  MenuCelBekotes("TKezeloValForm", [](MenuHivas& h) {
    auto& f = ui::Ablak<TKezeloValForm>();
    f.mit = h.mod;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes("TNyomt", [](MenuHivas& h) {
    auto& f = ui::Ablak<TNyomt>();
    f.Label1.Caption = h.szoveg;
    f.ShowModal();
    return true;
  });
  // The sorts' progress window is shown without waiting; each job closes it.
  MenuCelBekotes("TRendezForm", [](MenuHivas&) {
    ui::Ablak<TRendezForm>().Show();
    return true;
  });
}
