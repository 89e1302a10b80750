#include "app/FomenuBekotesek.h"
#include "core/settings/AlapBeallitasok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/check/THibaEllForm.h"
#include "payroll/payslips/TEgyebForm.h"
#include "payroll/results/THJRform.h"
#include "payroll/run/TBSZform.h"
#include "payroll/worktime/THMItarForm.h"

void BerszamfejtesMenuCelok() {
  JogviszonySzamfejteseiUtana = JogviszonyokEvenekUjraszamolasa;
  CegSzamfejteseiUtana = CegEvenekUjraszamolasa;
  MenuCelBekotes(cel::TBSZform, Modalis<TBSZform>);
  MenuCelBekotes(cel::TEgyebForm, [](EgyebOpciok& o) {
    auto& f = ui::Ablak<TEgyebForm>();
    f.Caption = o.felirat;
    f.filenev = o.filenev;
    f.ShowModal();
    f.Caption = "Szöveg beállítás";
    return true;
  });
  MenuCelBekotes(cel::THibaEllForm, [](HibaEllOpciok& o) {
    auto& f = ui::Ablak<THibaEllForm>();
    if (o.honap > 0) f.CBhonap.ItemIndex = o.honap;
    f.ShowModal();
    return f.ok;
  });
  MenuCelBekotes(cel::THMItarForm, Modalis<THMItarForm>);
  MenuCelBekotes(cel::THJRform, Modalis<THJRform>);
}
