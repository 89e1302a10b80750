#include "app/FomenuBekotesek.h"
#include "core/dialogs/TNyomtatasok.h"
#include "core/files/AdatFajlKatalogus.h"
#include "core/print/NyomtUnit.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "payout/AdatFajlok.h"
#include "payroll/calculation/SzamfejtesTorlesMenete.h"
#include "payroll/domain/KuldottSzamfejtes.h"
#include "payout/employees/TDListaImportForm.h"
#include "payout/employees/TXLSimportForm.h"
#include "payout/paylists/FizetesiListak.h"
#include "payout/paylists/TBJform.h"
#include "payout/paylists/THetiElszForm.h"
#include "payout/posting/JogcimHaviOsszesito.h"
#include "payout/posting/KontirMasolas.h"
#include "payout/posting/TJHOform.h"
#include "payout/posting/TTKbeallForm.h"
#include "payout/posting/TZRMkonForm.h"
#include "payout/spreadsheet/TVIRexpForm.h"
#include "payout/spreadsheet/TXLSexportForm.h"
#include "payout/transfers/MitHovaUtaljak.h"
#include "payout/transfers/TBankExpForm.h"
#include "payout/transfers/THaviTenyUtalasForm.h"
#include "payout/transfers/TMHVUform.h"
#include "payout/weekly/THBSZform.h"
#include "payout/weekly/THBform.h"
#include "payout/weekly/THBlForm.h"
#include "payout/weekly/TTolIgDatumForm.h"
#include "taxexport/exportwindow/TMasolasForm.h"

namespace {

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

void KifizetesMenuCelok() {
  // The posting rules' copy to other companies runs in the return export's copy window, which
  // belongs to the tax-return subsystem: the two hooks meet here.
  KontirSzabalyMasolas = KontirMasolasCegbe;
  KontirMasolasAblak = [] {
    auto& m = ui::Ablak<TMasolasForm>();
    m.mit = 1;
    m.ShowModal();
  };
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
  SzamfejtesBankiFeladasai = [](int honap, const BJtype& r) {
    return SzamitasFeladasai(Utvonal(kHaviFeladasFajl), honap, r.ssz, r.jvssz, r.hanyadik, r.modszer != 0);
  };
  BankszamlaKuldetlenUtalasai = [](int32_t ssz, const std::vector<DBtype>& szamlak) {
    return KuldetlenBerUtalasok(Utvonal(kHaviFeladasFajl), ssz, szamlak);
  };
  SzamfejtesKuldottSzama = [](int honap, int32_t ssz, int32_t jvssz) {
    return KuldottLegnagyobbSzam(Utvonal(kHaviFeladasFajl), honap, ssz, jvssz);
  };
}
