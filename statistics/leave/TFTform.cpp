/*
 * Asks for the months and filters of the employment tables and hands them over as a
 * FoglTablaOpciok. The constructor fills the lists, each activation puts the defaults back, and
 * Opciok reads the choices as they stand.
 */
#include "statistics/leave/TFTform.h"

#include <cstdlib>

#include "core/runtime/RunState.h"
#include "masterdata/worknumbers/THaviMSZform.h"

TFTform::TFTform() : ui::Form("TFTform") {
  Caption = "Foglalkoztató tábla";
  Width = 420;
  CBhonaptol.Items.Assign(HonapLista("Válasszon!"));
  CBhonapig.Items.Assign(HonapLista("Válasszon!"));
  // The order of the items here and in the next two lists is the code itself: Opciok passes the
  // index on, so 2 here means sole traders only.
  CBjelleg.Items.Assign({"Mindenki", "Csak nem egyéni vállalkozó", "Csak egyéni vállalkozó"});
  CBfMod.Items.Assign({"Mindenki", "Csak fizikai", "Csak szellemi"});
  CBbermod.Items.Assign({"Mindenki", "Óradíjas", "Nem óradíjas"});
  RendbenGomb.ModalResult = ui::mrOk;
  RendbenGomb.Default = true;
  MegseGomb.ModalResult = ui::mrCancel;
  MegseGomb.Cancel = true;
  auto& f = Layout().Fields();
  f.Field(Lhonaptol, CBhonaptol).Field(Lhonapig, CBhonapig).Field(Ljelleg, CBjelleg).Field(LfMod, CBfMod)
      .Field(Lbermod, CBbermod).Field(LIRSZ, EIRSZ);
  Layout().Stretch();
  Layout().Buttons().Add(RendbenGomb).Add(MegseGomb);
  OnActivate = On(&TFTform::FormActivate);
}

void TFTform::FormActivate() {
  CBhonaptol.ItemIndex = 1;
  // The list index serves as the month number: a work date of 2024.05.17 gives "05", so 5. A date
  // shorter than seven characters selects 1.
  CBhonapig.ItemIndex = MunkaDatum.size() >= 7 ? std::atoi(MunkaDatum.substr(5, 2).c_str()) : 1;
  CBjelleg.ItemIndex = 0;
  CBfMod.ItemIndex = 0;
  CBbermod.ItemIndex = 0;
  EIRSZ.Clear();
  CBhonapig.SetFocus();
}

FoglTablaOpciok TFTform::Opciok(bool kieso) const {
  FoglTablaOpciok o;
  o.kieso = kieso;
  // A negative index, nothing selected, becomes 0, which in the three filters below keeps
  // everybody.
  o.tol = CBhonaptol.ItemIndex < 0 ? 0 : CBhonaptol.ItemIndex;
  o.ig = CBhonapig.ItemIndex < 0 ? 0 : CBhonapig.ItemIndex;
  o.jelleg = CBjelleg.ItemIndex < 0 ? 0 : CBjelleg.ItemIndex;
  o.fmod = CBfMod.ItemIndex < 0 ? 0 : CBfMod.ItemIndex;
  o.bermod = CBbermod.ItemIndex < 0 ? 0 : CBbermod.ItemIndex;
  o.irsz = EIRSZ.Text;
  return o;
}
