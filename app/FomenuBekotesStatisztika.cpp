#include "app/FomenuBekotesek.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/print/NyomtUnit.h"
#include "masterdata/AdatFajlok.h"
#include "statistics/labour/THStatForm.h"
#include "statistics/leave/THonapBeForm.h"
#include "statistics/leave/TFTform.h"
#include "statistics/leave/TSZABmodForm.h"
#include "statistics/wageitems/JogcimTablak.h"
#include "statistics/wageitems/TEgyJogcDolgForm.h"
#include "statistics/wageitems/TIJTform.h"
#include "statistics/taxtables/TCafAdoForm.h"

// The statistics and summary tables.
void StatisztikaMenuCelok() {
  // The monthly labour statistics: the dialog (the monthly report's item enables the detail
  // list), then the report behind the report window's bar and the preview.
  MenuCelBekotes(cel::THStatForm, [](HStatOpciok& o) {
    auto& f = ui::Ablak<THStatForm>();
    if (o.reszletesEngedve) f.CBreszletes.Enabled = true;
    return f.ShowModal() == ui::mrOk;
  });
  const auto statFutas = [](void (*jelentes)(const HaviStatOpciok&, const std::function<void(int)>&)) {
    return [jelentes](HStatOpciok&) {
      auto& jelzo = ui::Ablak<TNyomtatasok>();
      jelentes(ui::Ablak<THStatForm>().Opciok(), [&jelzo](int p) { jelzo.Allas(p); });
      jelzo.Close();
      NyomtatasMutatas();
      return true;
    };
  };
  MenuCelBekotes(cel::TNyomtatasok_HaviStat, statFutas(HaviStat));
  MenuCelBekotes(cel::TNyomtatasok_UjHaviStat, statFutas(UjHaviStat));
  // The yearly leave adjustment: the dialog runs the list, and the writing after its question.
  MenuCelBekotes(cel::TSZABmodForm, Modalis<TSZABmodForm>);
  // The leave usage summary: the period dialog (its detail box hidden for this report only), then
  // the report behind the report window's bar.
  MenuCelBekotes(cel::THonapBeForm, [](HonapBeOpciok& o) {
    auto& f = ui::Ablak<THonapBeForm>();
    if (o.reszletesRejtve) {
      f.CBreszletes.Visible = false;
      f.CBreszletes.Checked = false;
    }
    const bool ok = f.ShowModal() == ui::mrOk;
    f.CBreszletes.Visible = true;
    return ok;
  });
  MenuCelBekotes(cel::TNyomtatasok_DolgSzabLista, [](HonapBeOpciok&) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    DolgSzabLista(ui::Ablak<THonapBeForm>().Opciok(), [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    return true;
  });
  // The absence-time and employment tables: the period dialog, then either table.
  MenuCelBekotes(cel::TFTform, [](TolIgOpciok&) { return ui::Ablak<TFTform>().ShowModal() == ui::mrOk; });
  const auto foglTabla = [](bool kieso) {
    return [kieso](TolIgOpciok&) {
      auto& jelzo = ui::Ablak<TNyomtatasok>();
      FoglalkoztatasTabla(ui::Ablak<TFTform>().Opciok(kieso), [&jelzo](int p) { jelzo.Allas(p); });
      jelzo.Close();
      return true;
    };
  };
  MenuCelBekotes(cel::TNyomtatasok_KiesoIdoTabla, foglTabla(true));
  MenuCelBekotes(cel::TNyomtatasok_FoglalkoztatoTabla, foglTabla(false));
  // The wage-item tables by month: one relationship's items (the relationship picker has left the
  // chosen relationship, its employee and job entry current), or one item across the relationships.
  MenuCelBekotes(cel::TNyomtatasok_DolgozoEvesJogcimei, [](Nincs&) {
    DolgozoEvesJogcimei(DOLGOZOKrek, JOGVISZrek, JOGVMUNKrek);
    ui::Ablak<TNyomtatasok>().Close();
    return true;
  });
  MenuCelBekotes(cel::TEgyJogcDolgForm, [](EgyJogcimOpciok& o) {
    auto& f = ui::Ablak<TEgyJogcDolgForm>();
    if (f.ShowModal() != ui::mrOk) return false;
    o.kod = f.Jogcim();
    o.irszam = f.Irszam();
    return true;
  });
  MenuCelBekotes(cel::TNyomtatasok_JogcimDolgozokra, [](EgyJogcimOpciok& o) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    JogcimDolgozokra(o.kod, o.irszam, [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    return true;
  });
  // The period wage-item table: its window prints and stays open for another run.
  MenuCelBekotes(cel::TIJTform, Modalis<TIJTform>);
  // The cafeteria tax table: the dialog, then the table behind the report window's bar.
  MenuCelBekotes(cel::TCafAdoForm, [](Nincs&) { return ui::Ablak<TCafAdoForm>().ShowModal() == ui::mrOk; });
  MenuCelBekotes(cel::TNyomtatasok_CafAdotabla, [](Nincs&) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    CafAdotabla(ui::Ablak<TCafAdoForm>().Opciok(), [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    return true;
  });
}
