/*
 * Connects the master-data targets of the main menu to their windows. Each MenuCelBekotes call
 * pairs a cel:: constant with a function that receives the item's options, copies them into fields
 * of the window from ui::Ablak and then shows it. The fields are set before ShowModal, because
 * that call returns only when the window closes. The functions return true whatever happened in
 * the window, except the relationship picker, which reports whether something was chosen.
 */
#include "app/FomenuBekotesek.h"
#include "masterdata/datasheets/TTablaValForm.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/groupraise/TBeremelesForm.h"
#include "masterdata/jobentries/TFEORform.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/otheremployers/TTFform.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "masterdata/sorts/Rendezesek.h"
#include "masterdata/sorts/TBJRendezesForm.h"
#include "masterdata/sorts/TRendezForm.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "masterdata/wageitems/TJRform.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/worknumbers/TMunkaSZform.h"
#include "payroll/engine/Szamfejtes.h"

void TorzsadatMenuCelok() {
  MenuCelBekotes(cel::TDRform, [](Nincs&) {
    auto& f = ui::Ablak<TDRform>();
    f.ok = true;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TMunkaSZform, [](Nincs&) {
    auto& f = ui::Ablak<TMunkaSZform>();
    f.ok = true;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::THaviMSZform, Modalis<THaviMSZform>);
  // The chosen relationship, employee and job entry are left in their buffers for the item.
  MenuCelBekotes(cel::TJVvalForm, [](JogviszonyValasztoOpciok& o) {
    // With the window's szures at 2, an option of -1 passes 2 on, while an option of 0 passes 0.
    const int32_t szures = o.szures == -1 ? ui::Ablak<TJVvalForm>().szures : o.szures;
    return JogviszonyValasztasa(szures).has_value();
  });
  MenuCelBekotes(cel::TFEORform, Modalis<TFEORform>);
  MenuCelBekotes(cel::TTablaValForm, Modalis<TTablaValForm>);
  MenuCelBekotes(cel::TTFform, [](Nincs&) {
    auto& f = ui::Ablak<TTFform>();
    f.dolgozo = 0;
    f.jogviszony = 0;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TJRform, [](JogcimListaOpciok& o) {
    auto& f = ui::Ablak<TJRform>();
    f.melyiket = o.melyiket;
    f.ok = true;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TJRform_CegesNyitas, [](Nincs&) {
    CegesNyitas();
    return true;
  });
  MenuCelBekotes(cel::TBeremelesForm, Modalis<TBeremelesForm>);
  // This assignment and the next connect no cel:: target; they fill hooks directly.
  JogviszonyBertablaMegnyitas = JogviszonyBertablaAblak;
  SzochoKedvezmenyKodjai = SzochoKedvezmenyKodok;
  // The sorts' progress window is shown without waiting; each job closes it.
  MenuCelBekotes(cel::TRendezForm, [](Nincs&) {
    ui::Ablak<TRendezForm>().Show();
    return true;
  });
  // Calls the sort alone; the item shows TRendezForm first through its own target.
  MenuCelBekotes(cel::DolgozoSorszamRendezes, [](Nincs&) {
    DolgozoSorszamRendezes();
    return true;
  });
  MenuCelBekotes(cel::DolgozoNevsorRendezes, [](Nincs&) {
    DolgozoNevsorRendezes();
    return true;
  });
  MenuCelBekotes(cel::TRendezForm_Jogviszonyrendezes, [](Nincs&) {
    ui::Ablak<TRendezForm>().Jogviszonyrendezes();
    return true;
  });
  MenuCelBekotes(cel::TRendezForm_DolgExport, [](Nincs&) {
    ui::Ablak<TRendezForm>().DolgExport();
    return true;
  });
  MenuCelBekotes(cel::TBJRendezesForm, [](BJRendezesOpciok& o) {
    auto& f = ui::Ablak<TBJRendezesForm>();
    f.honap = o.honap;
    // The comma expression drops ShowModal's result and returns true.
    if (!o.nevsorbaAzonnal) return f.ShowModal(), true;
    // All three buttons are set, so an order picked at an earlier showing cannot carry over into
    // this unseen run.
    f.RBnemRendez.Checked = f.RBsorszam.Checked = false;
    f.RBnevsorba.Checked = true;
    f.Fire([&f] { f.RendbenGombClick(); });
    return true;
  });
}
