#include "payroll/calculation/TNormSZform.h"

#include "core/dialogs/THelpForm.h"
#include "core/files/RecordFile.h"
#include "core/files/ValtozasNaplo.h"
#include "core/print/NyomtUnit.h"
#include "core/runtime/RunState.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "payroll/calculation/TTavolletiForm.h"
#include "payroll/averages/TAtlagKerForm.h"
#include "payroll/calculation/TBJreszlForm.h"
#include "payroll/calculation/THMIbekerForm.h"
#include "payroll/calculation/TJRMform.h"
#include "payroll/calculation/StartKartyaAlapForm.h"
#include "payroll/calculation/TSzorzoForm.h"
#include "payroll/engine/MunkaFajl.h"
#include "payroll/engine/Rogzites.h"
#include "payroll/engine/Szamfejtes.h"
#include "payroll/payslips/Berlap.h"
#include "payroll/results/Eredmenyek.h"
#include "payroll/results/NettoKifizetes.h"
#include "payroll/worktime/Munkaido.h"
#include "payroll/worktime/THMIform.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace {

const char* const kNA = "N.A.";
const char* const kSajatTabla = "Dolgozó bértáblája";
const char* const kFejlec =
    "Jogcím   Megnevezés                                                 Alapja  Szorzó        Érték      Költség  Öv.adóalap ";

std::string NormaSzam(int32_t v) { return std::to_string(v); }

bool AdoSor(const JRtype& t) { return KodKezdete(t.kod, "6101"); }

// A line is shown checked after a calculation when it came to an amount; the START lines also
// when they stayed at nothing, so the operator sees them taking part.
bool ErtekesSor(const JRtype& t) { return t.sz_ert != 0 || KodKezdete(t.kod, "4301") || KodKezdete(t.kod, "4302"); }

}  // namespace

std::string JRMlistaSor(const JRtype& t) {
  // The name is shown whole: its 50 places.
  std::string s = BalraIgazitVag(t.kod + " ", 9) + BalraIgazitVag(t.nev, 50);
  s += " " + SzamFormaz(12, 2, t.sz_alap);
  s += " " + (t.szorzo != 1 ? SzamFormaz(7, 2, t.szorzo) : std::string(7, ' '));
  if (t.sz_ert != 0)
    s += " " + SzamFormaz(12, 2, t.sz_ert) + " Ft";
  else
    s += " " + SzamFormaz(12, 2, t.erteke) + " " + BalraIgazit(t.egyseg == 1 ? "%" : "Ft", 2);
  s += " " + (t.noveli && t.ktsgtip != 0 ? SzamFormaz(9, 0, t.ktsg_ft) : std::string(9, ' '));
  s += " " + (t.noveli ? SzamFormaz(12, 0, (t.sz_ert - t.ktsg_ft) * t.SZJAalp / 100) : std::string(12, ' '));
  return s;
}

SzamfejtesOsszegek BJrekOsszegek(const BJtype& r) {
  return {SzamTagol(0, '\'', BJbrutto(r)), SzamTagol(0, '\'', NettoLevonasok(r)), SzamTagol(0, '\'', NettoKifizetendo(r))};
}

TNormSZform::TNormSZform() : ui::Form("TNormSZform") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  for (ui::Button* b : {&NyomtatGomb, &OsszGomb}) b->Irhat = ui::Control::Iras::Olvas;
  Caption = "Számfejtés adatai";
  Width = 1000;
  Height = 680;
  KeyPreview = true;
  OnActivate = On(&TNormSZform::FormActivate);
  OnCloseQuery = On(&TNormSZform::FormCloseQuery);
  OnKeyDown = On(&TNormSZform::FormKeyDown);
  OnKeyPress = On(&TNormSZform::FormKeyPress);
  RBnormal.OnClick = RBegyedi.OnClick = On(&TNormSZform::RBnormalClick);
  CBbertabla.OnChange = On(&TNormSZform::CBbertablaChange);
  CBbertabla.OnEnter = On(&TNormSZform::CBbertablaEnter);
  HMIadatokGomb.OnClick = On(&TNormSZform::HMIadatokGombClick);
  for (ui::Edit* e : NapEditek()) {
    e->ReadOnly = true;
    e->TabStop = false;
    e->Width = 70;
  }
  ListaFejlec.Caption = kFejlec;
  ListaFejlec.Font.FixedPitch = true;
  JRMlista.Font.FixedPitch = true;
  JRMlista.OnDblClick = On(&TNormSZform::JRMlistaDblClick);
  for (ui::Edit* e : {&Ebrutto, &Elevonas, &Ekifizetendo}) {
    e->ReadOnly = true;
    e->OnEnter = [this] { OsszGomb.SetFocus(); };
  }
  SzamfejtesGomb.OnClick = On(&TNormSZform::SzamfejtesGombClick);
  UjraGomb.OnClick = On(&TNormSZform::UjraGombClick);
  RogzitesGomb.OnClick = On(&TNormSZform::RogzitesGombClick);
  NyomtatGomb.OnClick = On(&TNormSZform::NyomtatGombClick);
  OsszGomb.OnClick = On(&TNormSZform::OsszGombClick);
  SegitsegGomb.OnClick = On(&TNormSZform::SegitsegGombClick);
  BezarasGomb.OnClick = On(&TNormSZform::BezarasGombClick);

  auto& l = Layout();
  auto& felso = l.Row();
  felso.Column().Add(RBnormal).Add(RBegyedi);
  felso.Fields().Field(BertablaLabel, CBbertabla);
  felso.Stretch().Add(HMIadatokGomb);
  auto& napok = l.Grid();
  const std::vector<ui::Label*> feliratok{&LNaptariNap, &LMunkanap, &LPihenoNap, &LLedolgNap, &LfizetettSzab,
                                          &LFizetetlenSzab, &LBetegSzab, &LTappenz, &LFizetettUnnep, &LEKieso};
  const auto editek = NapEditek();
  for (int i = 0; i < 10; ++i) {
    napok.Cell(0, i, *feliratok[static_cast<size_t>(i)]);
    napok.Cell(1, i, *editek[static_cast<size_t>(i)]);
  }
  IdoLabel.KeepsPlace = true;   // comes and goes with the wage table chosen
  l.Add(IdoLabel);
  l.Add(ListaFejlec);
  l.Add(JRMlista, 1);
  l.Fields().Field(BruttoLabel, Ebrutto).Field(LevonasLabel, Elevonas).Field(KifizetendoLabel, Ekifizetendo);
  l.Buttons()
      .Add(SzamfejtesGomb)
      .Add(UjraGomb)
      .Add(RogzitesGomb)
      .Add(NyomtatGomb)
      .Add(OsszGomb)
      .Add(SegitsegGomb)
      .Add(BezarasGomb);

  TavolletiAblakBekotes(kerdes);
  AtlagAblakBekotes(kerdes);
  MunkanapAblakBekotes(kerdes);
  SpecAlapAblakBekotes(kerdes);
  SzorzoAblakBekotes(kerdes);
}

std::vector<ui::Edit*> TNormSZform::NapEditek() {
  return {&ENaptariNap, &EMunkanap, &EPihenoNap, &ELedolgNap, &EfizetettSzab,
          &EFizetetlenSzab, &EBetegSzab, &ETappenz, &EFizetettUnnep, &EEKieso};
}

std::vector<ui::Control*> TNormSZform::MunkaidoKontrollok() {
  std::vector<ui::Control*> v{&HMIadatokGomb, &LNaptariNap, &LMunkanap, &LPihenoNap, &LLedolgNap, &LfizetettSzab,
                              &LFizetetlenSzab, &LBetegSzab, &LTappenz, &LFizetettUnnep, &LEKieso};
  for (ui::Edit* e : NapEditek()) v.push_back(e);
  return v;
}

void TNormSZform::MunkaidoVezerlok(bool be) {
  for (ui::Control* c : MunkaidoKontrollok()) c->Enabled = be;
}

void TNormSZform::NapMezok() {
  const auto editek = NapEditek();
  if (k.munkaido.napszamlalo[szamlalo::NaptariNap] == 0) {
    for (ui::Edit* e : editek) e->Text = kNA;
    return;
  }
  const auto& n = k.munkaido.napszamlalo;
  const int32_t ertekek[] = {n[szamlalo::NaptariNap], k.munkaido.munkanap, n[szamlalo::PihenoNap],
                             n[szamlalo::LedolgNap], n[szamlalo::FizSzabNap], n[szamlalo::FizNelkSzabNap],
                             n[szamlalo::BetegSzabNap], n[szamlalo::TappenzNap], n[szamlalo::FizUnnepNap],
                             n[szamlalo::KiesoNap] - n[szamlalo::TappenzNap] - n[szamlalo::FizNelkSzabNap]};
  for (size_t i = 0; i < editek.size(); ++i) editek[i]->Text = NormaSzam(ertekek[i]);
}

void TNormSZform::FormActivate() {
  IdoLabel.Visible = false;
  bool megvan = false;
  for (const DOLGOZOKtype& d : ReadAllRecords<DOLGOZOKtype>(EvFajl("DOLGOZOK.DTA")))
    if (d.ssz == k.jogviszony.ssz) {
      k.dolgozo = d;
      megvan = true;
      break;
    }
  if (megvan) {
    DOLGOZOKrek = k.dolgozo;
    Caption = "Számfejtés - (" + NormaSzam(k.eredmeny.ssz) + ") " + DolgozoNev() + " " + NormaSzam(honap) + ". hónap / " +
              (Uj() ? std::string("ÚJ") : NormaSzam(k.eredmeny.hanyadik));
  } else {
    ui::ShowMessage("Súlyos hiba! Nem találom a dolgozó adatait! Hívja a forgalmazót!");
  }
  RBnormal.Checked = true;
  RBegyedi.Checked = false;
  BJrekKiiras();
  SzamfejtesGomb.Enabled = UjraGomb.Enabled = NyomtatGomb.Enabled = RogzitesGomb.Enabled = false;
  RBnormal.Enabled = RBegyedi.Enabled = Uj();
  RBnormalClick();
  if (!Uj()) {
    NyomtatGomb.Enabled = !SzamfejtesGomb.Enabled;
    BezarasGomb.SetFocus();
  } else if (RBnormal.Enabled) {
    RBnormal.SetFocus();
  }
}

void TNormSZform::RBnormalClick() {
  const BJtype& e = k.eredmeny;
  bool vanNormal = false;
  for (const BJtype& r : ReadAllRecords<BJtype>(BERJutvonal(honap)))
    if (r.ssz == k.jogviszony.ssz && r.jvssz == k.jogviszony.jvssz && r.JVMssz == k.munka.JVMssz && r.modszer == 0 &&
        r.efjell == 0) {
      vanNormal = true;
      break;
    }
  // A month holds one normal calculation per relationship and job entry; further ones are custom.
  // A recorded custom calculation keeps its kind: it is shown and printed as what was paid.
  if ((vanNormal && (Uj() || e.modszer != 0)) || (!Uj() && e.modszer != 0)) {
    RBegyedi.Checked = true;
    RBnormal.Checked = false;
  }
  if (vanNormal) RBnormal.Enabled = false;
  MunkaidoVezerlok(RBnormal.Checked || (!Uj() && e.modszer == 0));

  JRMlista.ClearLines();
  CBbertabla.Items.Clear();
  if (!Uj()) {
    CBbertabla.Items.Add("Tárolt adatok");
    HMIbetoltes();
  } else if (RBnormal.Checked) {
    HMIbetoltes();
    IdoLabel.Visible = false;
    CBbertabla.Items.Add(kSajatTabla);
  } else {
    k.munkaido = HMIDtype{};
    k.vanMunkaido = false;
    IdoLabel.Visible = false;
    NapMezok();
    for (const char* t : {kSajatTabla, "Osztalék kifizetés", "Prémium kifizetés", "Jutalom kifizetés",
                          "Ingatlan bérbeadás 10%-os", "Ingatlan bérbeadás tételes", "Osztalék előleg kifizetés"})
      CBbertabla.Items.Add(t);
  }
  CBbertabla.ItemIndex = 0;
  CBbertabla.Text = CBbertabla.Items[0];
  CBbertabla.Enabled = RBegyedi.Checked;
  CBbertablaChange();
}

void TNormSZform::CBbertablaChange() {
  const int tetel = CBbertabla.ItemIndex;
  if (Uj()) {
    k.eredmeny.modszer = RBnormal.Checked ? 0 : tetel + 1;
    k.bertablaTetel = RBnormal.Checked ? 0 : std::max(tetel, 0);
  }
  JRMlista.ClearLines();
  UjraGomb.Enabled = NyomtatGomb.Enabled = RogzitesGomb.Enabled = false;
  // Enabled again only by a work file built whole: a table found missing ends the building, and
  // the lines built before it must not be calculated.
  if (Uj()) {
    SzamfejtesGomb.Enabled = false;
    munkaFajlKesz_ = false;
    // The totals of figures thrown away must not stay on screen as if they were the calculation's.
    for (ui::Edit* e : {&Ebrutto, &Elevonas, &Ekifizetendo}) e->Text = "0";
  }
  if (tetel > 0) {
    k.munkaido = HMIDtype{};
    k.vanMunkaido = false;
  }
  if (tetel >= 0 && Uj()) {
    MunkaForras forras = MunkaForrasBetoltes(k.jogviszony.ssz);
    k.kerdes = &kerdes;
    JRmunkaFeltolt(k, forras);
    JRmunkaIras(k);
    munkaFajlKesz_ = true;
    k.jelolt.assign(k.tetelek.size(), true);
    SzamfejtesGomb.Enabled = tetel > 0 || k.munkaido.munkanap > 0 || RBegyedi.Checked;
    JRMlistaBetoltes(true);
  } else if (!Uj()) {
    JRMlistaBetoltes(false);
  }
}

void TNormSZform::CBbertablaEnter() {
  if (CBbertabla.Items.Count() > 1) CBbertabla.DroppedDown = true;
}

void TNormSZform::HMIbetoltes() {
  k.munkaido = HMIDtype{};
  k.vanMunkaido = false;
  if (RBnormal.Checked) MunkaidoBetoltes(k);
  if (k.munkaido.napszamlalo[szamlalo::NaptariNap] != 0) {
    IdoLabel.Visible = true;
    SzamfejtesGomb.Enabled = Uj() && munkaFajlKesz_;
  } else {
    IdoLabel.Visible = false;
    SzamfejtesGomb.Enabled = false;
  }
  NapMezok();
}

void TNormSZform::HMIadatokGombClick() {
  if (!MunkaidoNaptar(k)) return;
  HMIbetoltes();
  // Figures on screen made from the working time as it was are stale: they cannot be recorded
  // until "Számfejtés" makes them again from the one stored now.
  if (RogzitesGomb.Enabled && k.szamitottMunkaido && *k.szamitottMunkaido != MunkaidoLenyomat(k)) CBbertablaChange();
  if (k.munkaido.napszamlalo[szamlalo::NaptariNap] != 0 && SzamfejtesGomb.Enabled) SzamfejtesGomb.SetFocus();
}

void TNormSZform::SzamfejtesGombClick() {
  if (Uj() && !munkaFajlKesz_) return;
  for (int i = 0; i < JRMlista.Items.Count() && static_cast<size_t>(i) < k.jelolt.size(); ++i)
    k.jelolt[static_cast<size_t>(i)] = JRMlista.Checked(i);
  k.kerdes = &kerdes;
  SzamfejtesFuttatas(k);
  UjraGomb.Enabled = NyomtatGomb.Enabled = RogzitesGomb.Enabled = true;
  SzamfejtesGomb.Enabled = false;
  JRMlistaBetoltes(false);
  BJrekKiiras();
  RogzitesGomb.SetFocus();
}

void TNormSZform::UjraGombClick() {
  if (!ui::YesNo("Bitztosan újraszámfejtjük?")) return;
  SzamfejtesGomb.Enabled = true;
  SzamfejtesGomb.SetFocus();
  CBbertablaChange();
}

void TNormSZform::RogzitesGombClick() {
  if (!ui::YesNo("Rögzíthetem?")) return;
  k.kerdes = &kerdes;
  try {
    if (!SzamfejtesRogzitese(k, k.tetelek)) {
      // Calculated again in this window, it would still be what the window read: a new one reads the month anew.
      const std::string mi =
          k.akadaly == RogzitesAkadaly::Letiltas
              ? " letiltásai (hátralévő tartozás, kedvezményezettek) időközben megváltoztak (egy másik számfejtés "
                "rögzítése vagy törlése, vagy a letiltás módosítása vagy törlése)."
          : k.akadaly == RogzitesAkadaly::Bemenet
              ? " számfejtése most más összegeket adna, mint amit látott: időközben megváltozott: " + k.akadalyOka +
                    "."
          : k.akadaly == RogzitesAkadaly::Eloleg
              ? " " + NormaSzam(honap) +
                    ". havi heti bérelőlegei időközben megváltoztak (törölték, elküldték vagy visszavonták őket)."
          : k.akadaly == RogzitesAkadaly::EhoKeret
              ? " éves EHO kerete (a 14 %-os egészségügyi hozzájárulás évi felső határa) időközben megváltozott: "
                "egy másik hónap számfejtését rögzítették vagy törölték, ezért a levont EHO már más lenne."
              : " " + NormaSzam(honap) +
                    ". havi adatai (munkaidő, számfejtés) időközben egy másik munkaállomáson megváltoztak "
                    "(rögzítették vagy módosították).";
      ui::ShowMessage("A(z) " + DolgozoNev(k.dolgozo) + mi +
                      " Nem rögzítettem semmit; zárja be az ablakot, és számfejtse újra!");
      SzamfejtesGomb.Enabled = RogzitesGomb.Enabled = UjraGomb.Enabled = false;
      valtozott = true;
      BezarasGomb.SetFocus();
      return;
    }
  } catch (const ElkotelezettValtozasHiba& e) {
    // Recorded, only not yet written everywhere: a clerk told it failed would calculate again.
    ui::ShowMessage("A számfejtést rögzítettem, de a fájlokba írását nem tudtam befejezni:\n" + e.Eredeti() +
                    "\nA program a rögzítést a cég következő megnyitásakor vagy a következő rögzítés előtt "
                    "befejezi. Ne számfejtse újra!");
  }
  SzamfejtesGomb.Enabled = RogzitesGomb.Enabled = UjraGomb.Enabled = false;
  valtozott = true;
  NyomtatGomb.Enabled = true;
  NyomtatGomb.SetFocus();
}

void TNormSZform::NyomtatGombClick() {
  NyomtatasKezdes();
  if (Uj())
    BerszamfejtoLap(SzamfejtesBerlap(k), 1);
  else
    BerszamfejtoLap(RogzitettBerlap(honap, k.eredmeny), 1);
  NyomtatasVege();
  NyomtatasMutatas();
  BezarasGomb.SetFocus();
}

void TNormSZform::OsszGombClick() {
  auto& f = ui::Ablak<TBJreszlForm>();
  f.honap = honap;
  f.berj = k.eredmeny;
  f.naptariNap = k.munkaido.napszamlalo[szamlalo::NaptariNap];
  f.ShowModal();
}

void TNormSZform::SegitsegGombClick() {
  ui::Ablak<THelpForm>().Megjelenites("svx_normszf.txt");
  if (RBnormal.IsEnabled()) RBnormal.SetFocus();
}

void TNormSZform::BezarasGombClick() { Close(); }

void TNormSZform::BJrekKiiras() {
  const SzamfejtesOsszegek o = BJrekOsszegek(k.eredmeny);
  Ebrutto.Text = o.brutto;
  Elevonas.Text = o.levonas;
  Ekifizetendo.Text = o.kifizetendo;
}

void TNormSZform::JRMlistaBetoltes(bool jelolhet) {
  JRMlista.ClearLines();
  bool irni = false;
  for (JRtype& t : k.tetelek) {
    if (t.szorzo == 0 && t.sz_ert != 0 && t.szkeres) {
      ui::ShowMessage(Uj() ? "Mivel nulla a szorzó, az értéket is nullázom."
                           : "HIBA! Szorzó kérés mellett van érték, de nincs szorzó!");
      t.sz_ert = 0;
      irni = true;
    }
    const int i = JRMlista.Items.Add(JRMlistaSor(t));
    JRMlista.SetChecked(i, jelolhet || ErtekesSor(t));
  }
  if (irni) JRmunkaIras(k);
}

void TNormSZform::JRMlistaDblClick() {
  const int i = JRMlista.ItemIndex;
  if (i < 0 || static_cast<size_t>(i) >= k.tetelek.size()) return;
  // Only a calculation not yet recorded may have its tax set by hand.
  if (!Uj() || !AdoSor(k.tetelek[static_cast<size_t>(i)])) return;
  const auto uj = TetelOsszegModositas(k.tetelek[static_cast<size_t>(i)]);
  if (!uj) return;
  JRtype& t = k.tetelek[static_cast<size_t>(i)];
  k.eredmeny.szjam += *uj - t.sz_ert;
  t.sz_ert = *uj;
  JRmunkaIras(k);
  BJrekKiiras();
  JRMlistaBetoltes(false);
  JRMlista.ItemIndex = i;
}

void TNormSZform::FormCloseQuery(bool& canClose) {
  canClose = !RogzitesGomb.Enabled || ui::YesNoDefaultNo("Nem rögzítette a számfejtést. Ennek ellenére kilépjünk?");
}

void TNormSZform::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    BezarasGombClick();
  }
}

void TNormSZform::FormKeyPress(char& key) {
  if (key == '\r' || key == 27) key = 0;
}

void UjSzamfejtesMegnyitas(const ValasztottJogviszony& valasztott, int honap) {
  auto& f = ui::Ablak<TNormSZform>();
  f.honap = honap;
  f.valtozott = false;
  f.k = UjSzamfejtes(valasztott, honap);
  f.k.kerdes = &f.kerdes;
  f.k.latottSzam = KovetkezoSzamfejtesSzama(honap, f.k.eredmeny.ssz, f.k.eredmeny.jvssz);
}

void RogzitettMegnyitas(int honap, const BJtype& r) {
  auto& f = ui::Ablak<TNormSZform>();
  f.honap = honap;
  f.valtozott = false;
  ValasztottJogviszony v;
  for (const JVtype& j : ReadAllRecords<JVtype>(EvFajl("JOGVISZ.DTA")))
    if (j.ssz == r.ssz && j.jvssz == r.jvssz) {
      v.jogviszony = j;
      break;
    }
  for (const JVMtype& m : ReadAllRecords<JVMtype>(EvFajl("JOGVMUNK.DTA")))
    if (m.ssz == r.ssz && m.jvssz == r.jvssz && m.JVMssz == r.JVMssz) {
      v.munka = m;
      break;
    }
  f.k = UjSzamfejtes(v, honap);
  f.k.kerdes = &f.kerdes;
  f.k.eredmeny = r;
  f.k.tetelek = EredmenyTetelei(honap, r.ssz, r.jvssz, r.hanyadik);
  f.k.jelolt.assign(f.k.tetelek.size(), true);
  JRmunkaIras(f.k);
}
