#include "app/FomenuBekotes.h"

#include "app/Fomenu.h"
#include "core/company/HNformUnit.h"
#include "core/company/TKezeloForm.h"
#include "core/company/TKezeloValForm.h"
#include "core/print/TNyomt.h"
#include "core/dialogs/TReklamForm.h"
#include "masterdata/sorts/Rendezesek.h"
#include "masterdata/sorts/TBJRendezesForm.h"
#include "masterdata/sorts/TRendezForm.h"
#include "masterdata/datasheets/TTablaValForm.h"
#include "masterdata/employees/TDRform.h"
#include "masterdata/jobentries/TFEORform.h"
#include "masterdata/otheremployers/TTFform.h"
#include "masterdata/groupraise/TBeremelesForm.h"
#include "masterdata/jobentries/TJVMform.h"
#include "masterdata/relationships/TJVvalForm.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "masterdata/worknumbers/TMunkaSZform.h"
#include "masterdata/wageitems/Jogcimek.h"
#include "masterdata/wageitems/TJRform.h"
#include "payout/employees/TDListaImportForm.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/paylists/TBJform.h"
#include "payout/paylists/THetiElszForm.h"
#include "payroll/payslips/TEgyebForm.h"
#include "payroll/check/THibaEllForm.h"
#include "payroll/results/THJRform.h"
#include "payroll/run/TBSZform.h"
#include "payroll/worktime/THMItarForm.h"
#include "payroll/payslips/TEgyebForm.h"
#include "payout/employees/TXLSimportForm.h"
#include "payout/posting/KontirMasolas.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/print/NyomtUnit.h"
#include "payout/posting/JogcimHaviOsszesito.h"
#include "payout/posting/TJHOform.h"
#include "payout/posting/TTKbeallForm.h"
#include "payout/posting/TZRMkonForm.h"
#include "payout/spreadsheet/TVIRexpForm.h"
#include "certificates/leavers/TKilepoForm.h"
#include "certificates/pension/NyugdijAdatlap.h"
#include "certificates/pension/NyugdijJarulekTabla.h"
#include "certificates/picker/TTobbJVvalForm.h"
#include "payout/spreadsheet/TXLSexportForm.h"
#include "payout/transfers/MitHovaUtaljak.h"
#include "payout/transfers/TBankExpForm.h"
#include "payout/transfers/THaviTenyUtalasForm.h"
#include "payout/transfers/TMHVUform.h"
#include "payout/weekly/THBSZform.h"
#include "payout/weekly/THBform.h"
#include "payout/weekly/THBlForm.h"
#include "payout/weekly/TTolIgDatumForm.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/print/NyomtUnit.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/employer/TABEVtForm.h"
#include "taxexport/exportwindow/TABEVeForm.h"
#include "taxexport/exportwindow/TMasolasForm.h"
#include "ui/Form.h"

namespace {

// A window shown modally with nothing handed over.
template <class T>
bool Modalis(Nincs&) {
  ui::Ablak<T>().ShowModal();
  return true;
}

// A pay-out list after TBJform: it reads the dialog's choices, moves the report window's bar,
// closes it and shows the preview of what it printed.
bool FizetesiListaFutas(bool (*lista)(const FizetesiListaOpciok&)) {
  auto& n = ui::Ablak<TNyomtatasok>();
  FizetesiListaOpciok o = ui::Ablak<TBJform>().Opciok();
  o.csik = [&n](int p) { n.Allas(p); };
  const bool kesz = lista(o);
  n.Close();
  if (kesz) NyomtatasMutatas();
  return kesz;
}

bool HetiListaFutas(bool (*lista)(const std::string&, const std::string&, const std::function<void(int)>&),
                    const HetiListaOpciok& o) {
  const bool kesz = lista(o.mikor, o.irszam, {});
  if (kesz) NyomtatasMutatas();
  return kesz;
}

}  // namespace

// One line per window or report; a subsystem adds its own when its window is built.
void FomenuCelokBekotese() {
  MenuCelBekotes(cel::TReklamForm, Modalis<TReklamForm>);
  MenuCelBekotes(cel::THNform, Modalis<THNform>);
  MenuCelBekotes(cel::TKezeloForm, Modalis<TKezeloForm>);
  MenuCelBekotes(cel::TKezeloValForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TKezeloValForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TNyomt, [](NyomtOpciok& o) {
    auto& f = ui::Ablak<TNyomt>();
    f.Label1.Caption = o.fejlec;
    f.ShowModal();
    return true;
  });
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
    const int32_t szures = o.szures == -1 ? ui::Ablak<TJVvalForm>().szures : o.szures;
    return JogviszonyValasztasa(szures).has_value();
  });
  MenuCelBekotes(cel::TFEORform, Modalis<TFEORform>);
  MenuCelBekotes(cel::TBSZform, Modalis<TBSZform>);
  MenuCelBekotes(cel::TKilepoForm, Modalis<TKilepoForm>);
  MenuCelBekotes(cel::TTobbJVvalForm, [](MitOpciok& o) {
    auto& f = ui::Ablak<TTobbJVvalForm>();
    f.mit = o.mit;
    f.ShowModal();
    return true;
  });
  // The pension data sheet names the employer as the returns' master data does.
  BevallasiMunkaltatoAdatai = [] {
    ABEVCONFbeolvasas();
    return BevallasiMunkaltato{ABEVCONFrek.torzs_sz, ABEVCONFrek.adoszam};
  };
  MenuCelBekotes(cel::TNyomtatasok_LevontNYJtable, [](Nincs&) {
    auto& n = ui::Ablak<TNyomtatasok>();
    const bool kesz = LevontNYJtable([&n](int p) { n.Allas(p); });
    n.Close();
    return kesz;
  });
  MenuCelBekotes(cel::TABEVtForm, Modalis<TABEVtForm>);
  MenuCelBekotes(cel::TEgyebForm, [](EgyebOpciok& o) {
    auto& f = ui::Ablak<TEgyebForm>();
    f.Caption = o.felirat;
    f.filenev = o.filenev;
    f.ShowModal();
    f.Caption = "Szöveg beállítás";
    return true;
  });
  MenuCelBekotes(cel::TABEVeForm, [](AbevOpciok& o) {
    auto& f = ui::Ablak<TABEVeForm>();
    f.nyomtatvany = o.nyomtatvany;
    f.ShowModal();
    return true;
  });
  KontirSzabalyMasolas = KontirMasolasCegbe;
  KontirMasolasAblak = [] {
    auto& m = ui::Ablak<TMasolasForm>();
    m.mit = 1;
    m.ShowModal();
  };
  MenuCelBekotes(cel::THibaEllForm, [](Nincs&) {
    auto& f = ui::Ablak<THibaEllForm>();
    f.ShowModal();
    return f.ok;
  });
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
  JogviszonyBertablaMegnyitas = JogviszonyBertablaAblak;
  // The sorts' progress window is shown without waiting; each job closes it.
  MenuCelBekotes(cel::TRendezForm, [](Nincs&) {
    ui::Ablak<TRendezForm>().Show();
    return true;
  });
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
  MenuCelBekotes(cel::THMItarForm, Modalis<THMItarForm>);
  MenuCelBekotes(cel::THJRform, Modalis<THJRform>);
  MenuCelBekotes(cel::TDListaImportForm, Modalis<TDListaImportForm>);
  MenuCelBekotes(cel::TXLSimportForm, Modalis<TXLSimportForm>);
  MenuCelBekotes(cel::THBform, Modalis<THBform>);
  MenuCelBekotes(cel::TTolIgDatumForm, [](Nincs&) { return ui::Ablak<TTolIgDatumForm>().ShowModal() == ui::mrOk; });
  MenuCelBekotes(cel::THBform_ElszamoloTabla, [](Nincs&) {
    ui::Ablak<THBform>().ElszamoloTabla();
    return true;
  });
  MenuCelBekotes(cel::THBlForm, Modalis<THBlForm>);
  MenuCelBekotes(cel::THBSZform, [](HetiListaOpciok& o) { return HetiBerLekerdezes(o.mikor, o.irszam); });
  MenuCelBekotes(cel::TXLSexportForm, Modalis<TXLSexportForm>);
  MenuCelBekotes(cel::TVIRexpForm, Modalis<TVIRexpForm>);
  MenuCelBekotes(cel::TTKbeallForm, Modalis<TTKbeallForm>);
  MenuCelBekotes(cel::TZRMkonForm, [](FeladasElobeallitas& e) {
    auto& f = ui::Ablak<TZRMkonForm>();
    f.CBHonap.ItemIndex = e.honap;
    f.CBosszesito_konyv.Checked = e.osszesitoKonyv;
    f.Munkaszamra_bontva.Checked = e.munkaszamraBontva;
    f.Munkaszamra_bontvaClick();
    f.CBbankszamlais.Checked = e.bankszamlais;
    f.EUtvonal.Text = e.utvonal;
    f.EIrszam.Text = e.irszam;
    f.EMSZ.Text = e.msz;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TJHOform, [](JHOOpciok& o) {
    auto& f = ui::Ablak<TJHOform>();
    if (!o.felirat.empty()) f.Caption = o.felirat;
    const bool ok = f.ShowModal() == ui::mrOk;
    f.Caption = "Jogcím havi összesítő";
    return ok;
  });
  // The reports read the option window's values, close the report window and show the preview.
  MenuCelBekotes(cel::TNyomtatasok_JogcimHaviOsszesito, [](JHOOpciok&) {
    auto& jelzo = ui::Ablak<TNyomtatasok>();
    JogcimHaviOsszesito(ui::Ablak<TJHOform>().Opciok(), [&jelzo](int p) { jelzo.Allas(p); });
    jelzo.Close();
    NyomtatasMutatas();
    return true;
  });
  MenuCelBekotes(cel::TNyomtatasok_BerszamfejtesekOsszListaja, [](JHOOpciok&) {
    const auto& f = ui::Ablak<TJHOform>();
    BerszamfejtesekOsszListaja(f.CBHonap.ItemIndex < 0 ? 0 : f.CBHonap.ItemIndex, f.CBHonap.Current());
    ui::Ablak<TNyomtatasok>().Close();
    NyomtatasMutatas();
    return true;
  });
  MenuCelBekotes(cel::THaviTenyUtalasForm, Modalis<THaviTenyUtalasForm>);
  MenuCelBekotes(cel::TBankExpForm, [](BankExpOpciok& o) {
    auto& f = ui::Ablak<TBankExpForm>();
    f.melyik = o.melyik;
    f.RBnormal.Checked = true;
    f.RBszelektiv.Checked = false;
    f.ShowModal();
    return true;
  });
  MenuCelBekotes(cel::TMHVUform, [](MHVUOpciok& o) {
    auto& f = ui::Ablak<TMHVUform>();
    if (f.ShowModal() != ui::mrOk) return false;
    o.honap = f.CBHonap.ItemIndex;
    return true;
  });
  // The summary reads the dialog's choices; the report window shows its progress and closes
  // after the preview.
  MenuCelBekotes(cel::TNyomtatasok_MHVU, [](MHVUOpciok&) {
    auto& d = ui::Ablak<TMHVUform>();
    auto& n = ui::Ablak<TNyomtatasok>();
    MHVUFutas o;
    o.osszesito = d.Opciok();
    o.osszesito.csik = [&n](int p) { n.Allas(p); };
    o.osszesMunkaszam = d.CBosszMSZ.Checked;
    o.allapot = [&n](const std::string& s) {
      n.LFeldolgozas.Caption = s;
      n.Repaint();
    };
    const bool kesz = MHVU(o);
    n.Allas(0);
    if (kesz) NyomtatasMutatas();
    n.Close();
    return kesz;
  });
  // The dialog takes the caption and controls of the list the item prints for this showing only.
  MenuCelBekotes(cel::TBJform, [](BerjegyzekOpciok& o) {
    auto& f = ui::Ablak<TBJform>();
    f.MenuSzerint(o.cim);
    const bool ok = f.ShowModal() == ui::mrOk;
    f.Visszaallitas();
    o.honap = f.CBHonap.ItemIndex < 0 ? 0 : f.CBHonap.ItemIndex;
    return ok;
  });
  MenuCelBekotes(cel::TNyomtatasok_Berjegyzek, [](BerjegyzekOpciok&) { return FizetesiListaFutas(Berjegyzek); });
  MenuCelBekotes(cel::TNyomtatasok_AlairoIv, [](BerjegyzekOpciok&) { return FizetesiListaFutas(AlairoIv); });
  MenuCelBekotes(cel::TNyomtatasok_Cimletjegyzek, [](BerjegyzekOpciok&) { return FizetesiListaFutas(Cimletjegyzek); });
  MenuCelBekotes(cel::TNyomtatasok_HetiAlairoIv, [](HetiListaOpciok& o) { return HetiListaFutas(HetiAlairoIv, o); });
  MenuCelBekotes(cel::TNyomtatasok_HetiCimletjegyzek,
                 [](HetiListaOpciok& o) { return HetiListaFutas(HetiCimletjegyzek, o); });
  MenuCelBekotes(cel::THetiElszForm, Modalis<THetiElszForm>);
  MenuCelBekotes(cel::TBJRendezesForm, [](BJRendezesOpciok& o) {
    auto& f = ui::Ablak<TBJRendezesForm>();
    f.honap = o.honap;
    if (!o.nevsorbaAzonnal) return f.ShowModal(), true;
    f.RBnemRendez.Checked = f.RBsorszam.Checked = false;
    f.RBnevsorba.Checked = true;
    f.Fire([&f] { f.RendbenGombClick(); });
    return true;
  });
}
