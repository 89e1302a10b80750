#include "app/FomenuBekotesek.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/print/NyomtUnit.h"
#include "statistics/labour/TEvesStatForm.h"
#include "statistics/labour/TMunkaugyiForm.h"
#include "masterdata/AdatFajlok.h"
#include "statistics/labour/THStatForm.h"
#include "statistics/labour/TNevesStatForm.h"
#include "statistics/labour/ZaroLetszam.h"
#include "statistics/leave/THonapBeForm.h"
#include "statistics/leave/TFTform.h"
#include "statistics/leave/TSZABmodForm.h"
#include "statistics/taxes/TAJTform.h"
#include "statistics/taxes/TAesJform.h"
#include "statistics/lists/TBeKilepForm.h"
#include "statistics/lists/TartKotLista.h"
#include "statistics/lists/AranyosSzolgIdo.h"
#include "statistics/worknumbers/MunkaszamJelentesek.h"
#include "statistics/worknumbers/THonapValForm.h"
#include "statistics/simplified/TEFtablaForm.h"
#include "core/dialogs/TListaKeszForm.h"
#include "statistics/yearly/TJovJarForm.h"
#include "statistics/yearly/TSzakkForm.h"
#include "statistics/yearly/TSzochoForm.h"
#include "statistics/wageitems/JogcimTablak.h"
#include "statistics/wageitems/TEgyJogcDolgForm.h"
#include "statistics/wageitems/TIJTform.h"
#include "statistics/taxtables/TCafAdoForm.h"
#include "statistics/taxtables/AdokesKedvezmenyek.h"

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
  // The yearly headcount and earnings report: its dialog, then the report behind the report
  // window's bar and the preview.
  MenuCelBekotes(cel::TEvesStatForm, [](Nincs&) { return ui::Ablak<TEvesStatForm>().ShowModal() == ui::mrOk; });
  MenuCelBekotes(cel::TNyomtatasok_EvesStat, [](Nincs&) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    EvesStat(ui::Ablak<TEvesStatForm>().Opciok(), [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    NyomtatasMutatas();
    return true;
  });
  // The detailed labour report prints from its own window.
  MenuCelBekotes(cel::TMunkaugyiForm, Modalis<TMunkaugyiForm>);
  // The quarterly closing headcount: the quarter and the postcode go from the dialog to the report.
  MenuCelBekotes(cel::TNevesStatForm, [](NevesStatOpciok& o) {
    auto& f = ui::Ablak<TNevesStatForm>();
    if (f.ShowModal() != ui::mrOk) return false;
    o.negyedev = f.CBnev.ItemIndex;
    o.irszam = f.EIRSZ.Text;
    return true;
  });
  MenuCelBekotes(cel::TNyomtatasok_NevesZaroLetszam, [](NevesStatOpciok& o) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    NevesZaroLetszam(o.negyedev, o.irszam, [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    NyomtatasMutatas();
    return true;
  });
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
  // The bases and amounts table prints from its own window, which stays open between periods.
  MenuCelBekotes(cel::TAesJform, Modalis<TAesJform>);
  MenuCelBekotes(cel::TAJTform, Modalis<TAJTform>);
  // The entrants and leavers of an interval: the window prints and stays open.
  MenuCelBekotes(cel::TBeKilepForm, Modalis<TBeKilepForm>);
  // The garnishment register behind the progress window; the menu shows it and the preview.
  MenuCelBekotes(cel::TListaKeszForm_TartKotLista, [](TartKotListaOpciok& o) {
    auto& f = ui::Ablak<TListaKeszForm>();
    TartKotLista(o.reszletes, {[&f](const std::string& s) { f.Kijelzes(s); }, [&f](int p) { f.Allas(p); }});
    return true;
  });
  // The proportional service-time list behind the progress window; the menu shows it and the preview.
  MenuCelBekotes(cel::TListaKeszForm_AranyosSzolgalatiIdo, [](Nincs&) {
    auto& f = ui::Ablak<TListaKeszForm>();
    AranyosSzolgalatiIdo([&f](int p) { f.Allas(p); });
    return true;
  });
  // The work-number reports: the month dialog, then either report behind the report window's bar.
  MenuCelBekotes(cel::THonapValForm, [](Nincs&) { return ui::Ablak<THonapValForm>().ShowModal() == ui::mrOk; });
  const auto mszFutas = [](void (*jelentes)(int, const std::function<void(int)>&)) {
    return [jelentes](Nincs&) {
      auto& jelzo = ui::Ablak<TNyomtatasok>();
      jelentes(ui::Ablak<THonapValForm>().Honap(), [&jelzo](int p) { jelzo.Allas(p); });
      jelzo.Close();
      NyomtatasMutatas();
      return true;
    };
  };
  MenuCelBekotes(cel::TNyomtatasok_MSZberek, mszFutas(MSZberek));
  MenuCelBekotes(cel::TNyomtatasok_MSZmegosztas, mszFutas(MSZmegosztas));
  // The simplified-employment tables print from their own window, which stays open.
  MenuCelBekotes(cel::TEFtablaForm, Modalis<TEFtablaForm>);
  // The yearly social contribution tax table: its dialog runs the report.
  MenuCelBekotes(cel::TSzochoForm, Modalis<TSzochoForm>);
  // The income and contribution table: the period dialog, then the report behind the report
  // window's bar.
  MenuCelBekotes(cel::TJovJarForm, [](Nincs&) { return ui::Ablak<TJovJarForm>().ShowModal() == ui::mrOk; });
  MenuCelBekotes(cel::TNyomtatasok_JovedelemEsJarulekTabla, [](Nincs&) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    JovedelemEsJarulekTabla(ui::Ablak<TJovJarForm>().Opciok(), [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    return true;
  });
  // The yearly vocational training contribution table after its dialog, and the worked-hours table.
  MenuCelBekotes(cel::TSzakkForm, [](Nincs&) { return ui::Ablak<TSzakkForm>().ShowModal() == ui::mrOk; });
  MenuCelBekotes(cel::TNyomtatasok_EvesSzakkTabla, [](Nincs&) {
    EvesSzakkTabla(ui::Ablak<TSzakkForm>().Opciok());
    ui::Ablak<TNyomtatasok>().Close();
    return true;
  });
  MenuCelBekotes(cel::TNyomtatasok_Oratabla, [](Nincs&) {
    Oratabla();
    ui::Ablak<TNyomtatasok>().Close();
    return true;
  });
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
  // The personal income tax and allowances table: the menu has asked about the months and shown
  // the report window, whose bar the table moves.
  MenuCelBekotes(cel::TNyomtatasok_AdokesKedvezmenyek, [](AdoKedvezmenyOpciok& o) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    AdokesKedvezmenyek(o.haviBontas, [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    return true;
  });
}
