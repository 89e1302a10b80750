#include "taxexport/exportwindow/TABEVeForm.h"

#include "core/files/SajatPeldanyFajl.h"
#include "core/company/HasznalatiNaplo.h"
#include "core/dialogs/TUtvalasztoForm.h"
#include "core/files/FajlLetezes.h"
#include "core/files/FajlSzolgaltatasok.h"
#include "core/files/IoError.h"
#include "core/files/TextFile.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/worknumbers/THaviMSZform.h"
#include "payroll/check/THibaEllForm.h"
#include "platform/Os.h"
#include "taxexport/AdatFajlok.h"
#include "taxexport/employer/AbevHianyok.h"
#include "taxexport/exportwindow/AbevJVlista.h"
#include "taxexport/exportwindow/TM29exportFigyelm.h"
#include "taxexport/exportwindow/TM29figyelm.h"
#include "taxexport/exportwindow/TMasolasForm.h"
#include "taxexport/importfiles/ImportFejlec.h"
#include "taxexport/importfiles/ImportKiiras.h"
#include "ui/Keys.h"
#include "ui/Messages.h"

namespace os = platform::os;

namespace {


int MunkaHonap() { return WholeNumber32(MunkaDatum.substr(5, 2)); }
bool KesobbiEv() { return MunkaDatum.substr(0, 4) > AdatEv; }

// The month before the working date's; December once the working date is past the data year.
int ElozoHonap() {
  if (KesobbiEv()) return 12;
  const int h = MunkaHonap() - 1;
  return h < 1 ? 1 : h;
}

std::string HonapEleje(int honap) { return AdatEv + "." + HoSzoveg(honap) + ".01"; }
std::string HonapVege(int honap) {
  return AdatEv + "." + HoSzoveg(honap) + "." + HoSzoveg(HoNapszam(WholeNumber32(AdatEv), honap));
}

}  // namespace

TABEVeForm::TABEVeForm() : ui::Form("TABEVeForm") {
  Width = 1180;
  Height = 720;
  Label1.Font.FixedPitch = true;
  Label1.Caption = kAbevJVfejsor;
  JVlista.Font.FixedPitch = true;
  JVlabel.Alignment = ui::Label::Align::Right;
  TajekLabel.Visible = false;
  CBhonap.Items.Assign(HonapLista("Válassza ki a hónapot!"));
  Ekezd.EditMask = Evege.EditMask = EKelt.EditMask = kDatumMaszk;
  CBbevTipus.Enabled = CBbevFajta.Enabled = LBevTipus.Enabled = LBevFajta.Enabled = false;
  Label2.Font.Bold = true;
  RBEFOminber.Checked = true;
  MegseGomb.Cancel = true;

  OnActivate = On(&TABEVeForm::FormActivate);
  OnClose = On(&TABEVeForm::FormClose);
  CBhonap.OnChange = On(&TABEVeForm::CBhonapChange);
  Ekezd.OnExit = Evege.OnExit = On(&TABEVeForm::EkezdExit);
  Ekezd.OnKeyDown = Evege.OnKeyDown = On(&TABEVeForm::SzuresBe);
  JVlista.OnClick = On(&TABEVeForm::JVlistaClick);
  JVlista.OnKeyPress = [this](char& k) { search_.KeyPress(k); };
  JVlista.OnKeyDown = [this](int& k, ui::Shift) { search_.KeyDown(k); };
  search_.OnSelect = [this] { JVlistaClick(); };
  search_.OnChoose = [this] { JVlistaClick(); };
  search_.OnClose = [this] { Close(); };
  MindetGomb.OnClick = On(&TABEVeForm::MindetGombClick);
  SenkitGomb.OnClick = On(&TABEVeForm::SenkitGombClick);
  Eutvonal.OnExit = On(&TABEVeForm::EutvonalExit);
  Eutvonal.ElhagyasIr = true;   // its leave stores it for next time
  Valasztgomb.OnClick = On(&TABEVeForm::ValasztgombClick);
  Button1.OnClick = On(&TABEVeForm::Button1Click);
  CBmasikGep.OnClick = On(&TABEVeForm::CBmasikGepClick);
  CBegyszLevonassal.OnClick = On(&TABEVeForm::CBegyszLevonassalClick);
  CBegyszTilt.OnClick = On(&TABEVeForm::CBegyszTiltClick);
  CBjvOsszevon.OnClick = On(&TABEVeForm::CBjvOsszevonClick);
  ExportGomb.OnClick = On(&TABEVeForm::ExportGombClick);
  MegseGomb.OnClick = On(&TABEVeForm::MegseGombClick);

  auto& l = Layout();
  l.Add(Label1);
  l.Add(JVlista, 1);
  l.Row().Add(KeresoLabel).Add(TajekLabel).Stretch().Add(JVlabel);
  auto& also = l.Row();
  auto& bal = also.Fields(1);
  bal.Field(LHonap, CBhonap);
  bal.Field(LIdoszak, Ekezd);
  bal.Field(Evege);
  bal.Field(LKelt, EKelt);
  bal.Field(LBevTipus, CBbevTipus);
  bal.Field(LBevFajta, CBbevFajta);
  bal.Field(LUtvonal, Eutvonal);
  bal.Field(Valasztgomb);
  bal.Field(Button1);
  bal.Field(CBmasikGep);
  bal.Field(LOlvUtv, EOlvUtv);
  auto& kozep = also.Column(1);
  kozep.Row().Add(Label2).Add(CBegyszTilt).Stretch();
  kozep.Add(CBegyszLevonassal);
  kozep.Row().Add(RBEFOminber).Add(RBEFOgarber).Stretch();
  kozep.Add(CBadonyilTilt).Add(CBjvOsszevon).Add(CBkellJKedv);
  auto& jobb = also.Column(1);
  jobb.Add(LAllapot).Add(Lista1, 1).Add(Csik);
  l.Row().Add(MindetGomb).Add(SenkitGomb).Stretch().Add(ExportGomb).Add(MegseGomb);
}

bool TABEVeForm::HonapHasznalt() const { return CBhonap.Enabled; }

void TABEVeForm::FormActivate() {
  const AbevForma f = Forma();
  Caption = "ÁNYK export átadás - " + nyomtatvany;
  Eutvonal.Text = ExportUtvonalBeolvasas();
  if (!KonyvtarEllenorzes(Eutvonal.Text, false)) ui::ShowMessage("Nem létező útvonal van megadva! Így nem lesz jó a feladás!");

  EKelt.Text = MunkaDatum;
  search_.Show();
  CBhonap.ItemIndex = -1;
  CBegyszLevonassal.Checked = false;
  Ekezd.Text = Evege.Text = "";
  ok = false;
  Csik.Min = 0;
  Csik.Max = 100;
  Csik.Position = 0;
  Lista1.Items.Clear();
  JVlista.ClearLines();
  CBmasikGep.Checked = false;
  CBmasikGepClick();
  Eutvonal.Text = ExportUtvonalBeolvasas();
  EOlvUtv.Text = Eutvonal.Text;

  kornyezet_.mlista.Assign(SajatPeldanyFajl(kMunkaFajl));

  ABEVCONFbeolvasas();
  if (!AbevHianyzoAdatok(ABEVCONFrek).empty())
    ui::ShowMessage(
        "Nincsenek megadva az ÁNYK-hoz szükséges beállítások!\rÁllítsa be a Beállítások -> Alapértelmezések "
        "beállítása pontban!");

  const bool idoszakos = f == AbevForma::N1508 || f == AbevForma::N1558 || f == AbevForma::T1042;
  Ekezd.Enabled = Evege.Enabled = LIdoszak.Enabled = idoszakos;
  CBhonap.Enabled = LHonap.Enabled = !(f == AbevForma::T1041 || EvesForma(f));
  if (CBhonap.Enabled) CBhonap.ItemIndex = f == AbevForma::T1042 ? MunkaHonap() : ElozoHonap();

  const bool m30 = nyomtatvany.find("M30") != std::string::npos;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CBegyszTilt, &CBegyszLevonassal, &CBkellJKedv,
                                                            &CBadonyilTilt, &CBjvOsszevon, &Label2,
                                                            &RBEFOminber, &RBEFOgarber}) {
    c->Enabled = m30;
    c->Visible = m30;
  }
  CBkellJKedv.Checked = m30;
  CBadonyilTilt.Checked = CBjvOsszevon.Checked = false;
  RBEFOminber.Checked = true;
  RBEFOgarber.Checked = false;
  RBEFOminber.Enabled = RBEFOgarber.Enabled = false;
  if (m30) {
    ui::ShowMessage(
        "Kérjük, hogy figyelmesen jelölje be a kapcsolókat az \"M30!\" jelzéssel ellátott jelölőnégyzetek esetében "
        "(a lista alatt)!");
    CBegyszLevonassal.Checked = true;
    CBegyszLevonassalClick();
  }
  ExportGomb.Caption = nyomtatvany.find("nyomtatás") != std::string::npos ? "&Nyomtatás" : "&Export";
  CBhonapChange();
}

void TABEVeForm::FormClose() { search_.End(); }

void TABEVeForm::CBhonapChange() {
  const AbevForma f = Forma();
  if (HonapHasznalt() && CBhonap.ItemIndex <= 0) {
    Ekezd.Text = Evege.Text = "";
    return;
  }
  if ((f == AbevForma::N1508 || f == AbevForma::N1558) && CBhonap.ItemIndex == 1) {
    bool megerositve = FajlVan(M29figyelmUtvonal());
    if (!megerositve) {
      auto& m = ui::Ablak<TM29figyelm>();
      m.ShowModal();
      megerositve = m.ok;
    }
    ExportGomb.Enabled = megerositve;
  }
  // A form without a month has no period; its edits stay blank.
  if (HonapHasznalt()) {
    Ekezd.Text = HonapEleje(Honap());
    Evege.Text = HonapVege(Honap());
  }
  ListaUjra();
}

void TABEVeForm::EkezdExit() {
  if (Forma() == AbevForma::T1042) ListaUjra();
}

void TABEVeForm::SzuresBe(int& key, ui::Shift) {
  if (key != ui::VK_RETURN) return;
  key = 0;
  EkezdExit();
}

void TABEVeForm::ListaUjra() {
  JVlistaOsszerak();
  JVlistaBetoltes();
}

void TABEVeForm::JVlistaOsszerak() { ::JVlistaOsszerak(Forma(), Honap(), CBjvOsszevon.Checked); }

void TABEVeForm::JVlistaBetoltes() {
  const AbevLista l = ::JVlistaBetoltes(Forma(), Honap(), Ekezd.Text, Evege.Text);
  JVlista.ClearLines();
  jvSorok_ = l.sorok;
  for (size_t n = 0; n < jvSorok_.size(); ++n)
    JVlista.SetChecked(AddListLine(JVlista.Items, jvSorok_[n].szoveg, static_cast<intptr_t>(n)), jvSorok_[n].jelolt);
  Ekezd.Text = l.Ekezd;
  Evege.Text = l.Evege;
  JVlista.ItemIndex = jvpozi_ >= 0 && jvpozi_ < JVlista.Items.Count() ? jvpozi_ : -1;
  JVlabelBeallitas();
  if (JVlista.IsEnabled() && JVlista.IsVisible())
    JVlista.SetFocus();
  else
    ExportGomb.SetFocus();
  if (HonapHasznalt() && Honap() > 0 && (Ekezd.Text != HonapEleje(Honap()) || Evege.Text != HonapVege(Honap())))
    ui::ShowMessage("Az időszak kezdete/vége változott. Kérem ellenőrizze!");
}

void TABEVeForm::JVlabelBeallitas() {
  JVlabel.Caption = std::to_string(JVlista.ItemIndex + 1) + "/" + std::to_string(JVlista.Items.Count()) + " tétel";
}

void TABEVeForm::JVlistaClick() {
  jvpozi_ = JVlista.ItemIndex;
  JVlabelBeallitas();
}

void TABEVeForm::MindetGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, true);
}

void TABEVeForm::SenkitGombClick() {
  for (int i = 0; i < JVlista.Items.Count(); ++i) JVlista.SetChecked(i, false);
}

void TABEVeForm::EutvonalExit() {
  const std::string szoveg = Levag(Eutvonal.Text);
  if (szoveg.empty()) return;
  try {
    SorTarolasNaplozva(HelyiCegUtvonal() + "/ABEVUTV.TXT", PerjelVeggel(szoveg), "ÁNYK export mappa");
  } catch (const IoError&) {
    ui::ShowMessage("Hiba az útvonal visszatároláskor!");
  }
  Eutvonal.Text = ExportUtvonalBeolvasas();
  if (!CBmasikGep.Checked) EOlvUtv.Text = Eutvonal.Text;
  if (!KonyvtarEllenorzes(Eutvonal.Text, true)) ui::ShowMessage("Nem létező útvonal! Így nem lesz jó a feladás!");
}

void TABEVeForm::ValasztgombClick() {
  auto& v = ui::Ablak<TUtvalasztoForm>();
  const std::string mappa = Eutvonal.Text;
  v.DirectoryListBox1.SetDirectory(MappaLetezik(mappa) ? mappa : std::string("/"));
  v.ShowModal();
  if (v.ok) {
    const std::string valasztott = v.DirectoryListBox1.Directory();
    if (MappaLetezik(valasztott))
      Eutvonal.Text = valasztott;
    else
      ui::ShowMessage("Nem létező útvonal!");
  }
  EutvonalExit();
}

void TABEVeForm::Button1Click() {
  auto& m = ui::Ablak<TMasolasForm>();
  m.mit = 2;
  m.exportUtvonal = Eutvonal.Text;
  m.ShowModal();
}

void TABEVeForm::CBmasikGepClick() {
  EOlvUtv.Enabled = LOlvUtv.Enabled = CBmasikGep.Checked;
  if (!CBmasikGep.Checked) EOlvUtv.Text = Eutvonal.Text;
}

void TABEVeForm::CBegyszLevonassalClick() {
  RBEFOminber.Enabled = RBEFOgarber.Enabled = CBegyszLevonassal.Checked;
  if (!CBegyszLevonassal.Checked) return;
  CBegyszTilt.Checked = false;
  RBEFOminber.Checked = true;
  RBEFOgarber.Checked = false;
  if (CBegyszLevonassal.Enabled)
    ui::ShowMessage(
        "M30-AS FIGYELMEZTETÉS!\rA \"mentesített összeg levonása\" opciónak a bejelölésével a jobbra található "
        "választógombokkal megadhatja, hogy mekkora napi mentesített keretösszeg legyen figyelembevéve naponta. A "
        "dolgozók kiválasztásakor arra ügyeljen, hogy a korábban beadott 08-as bevallások a jogviszony kiegészítő "
        "adatlapon megadott beállítás szerint lettek beküldve és ennek szinkronban kell lennie az itt megadottakkal "
        "(igényel-e szakképzettséget a munkakör)!");
}

void TABEVeForm::CBegyszTiltClick() {
  if (!CBegyszTilt.Checked) return;
  CBegyszLevonassal.Checked = false;
  RBEFOminber.Enabled = RBEFOgarber.Enabled = false;
}

void TABEVeForm::CBjvOsszevonClick() { CBhonapChange(); }

void TABEVeForm::ExportGombClick() {
  Eutvonal.Text = PerjelVeggel(Levag(Eutvonal.Text));
  if (!KonyvtarEllenorzes(Eutvonal.Text, false)) return;
  if (!MunkaltatoiAdatokMegvannak()) return;

  bool hibatlan = true;
  if (ui::YesNo("Előtte lefuttassunk egy hibaellenőrzést?")) {
    auto& h = ui::Ablak<THibaEllForm>();
    h.CBhonap.ItemIndex = CBhonap.ItemIndex;
    h.ShowModal();
    hibatlan = h.ok;
  }
  if (!hibatlan && !ui::YesNo("Hibát találtam. Ennek ellenére folytassuk?")) return;

  const AbevForma f = Forma();
  const AbevExportFuggveny exportor = AbevExportor(f);
  if (!exportor) {
    ui::ShowMessage("Ennek a nyomtatványnak az exportja még nem érhető el.");
    return;
  }
  if (f == AbevForma::M29) {
    auto& w = ui::Ablak<TM29exportFigyelm>();
    w.ShowModal();
    if (!w.ok) return;
  }

  ExportKornyezet& k = kornyezet_;
  k.honap = Honap();
  k.Ekezd = Ekezd.Text;
  k.Evege = Evege.Text;
  k.EKelt = EKelt.Text;
  k.Eutvonal = Eutvonal.Text;
  // The list files put the reading folder before each name, so it ends in a separator too.
  k.EOlvUtv = CBmasikGep.Checked && !Levag(EOlvUtv.Text).empty() ? PerjelVeggel(Levag(EOlvUtv.Text)) : k.Eutvonal;
  szamlalo_ = AbevKezdoSzamlalo(f);
  k.szamlalo = szamlalo_;
  k.Lista1.clear();
  k.kijelzo = [this](const std::string& sor) {
    Lista1.Items.Add(sor);
    Repaint();
  };
  AbevValasztas v;
  v.nyomtatvany = nyomtatvany;
  for (int i = 0; i < JVlista.Items.Count(); ++i) {
    const size_t n = static_cast<size_t>(JVlista.Items.Data(i));
    AbevJVsor s = n < jvSorok_.size() ? jvSorok_[n] : AbevJVsor{};
    s.szoveg = JVlista.Items.Full(i);
    s.jelolt = JVlista.Checked(i);
    v.jvlista.push_back(std::move(s));
  }
  v.jvlistaFajl = JogviszmUtvonal();
  v.egyszTilt = CBegyszTilt.Checked;
  v.egyszLevonassal = CBegyszLevonassal.Checked;
  v.EFOminber = RBEFOminber.Checked;
  v.adonyilTilt = CBadonyilTilt.Checked;
  v.jvOsszevon = CBjvOsszevon.Checked;
  v.kellJKedv = CBkellJKedv.Checked;
  v.csik = [this](int p) {
    Csik.Position = p;
    Repaint();
  };
  ExportFutas(k, [&] { exportor(k, v); });
  szamlalo_ = k.szamlalo;
  // A run kept out of the export folder has done none of its relationships.
  if (!k.elvetve)
    for (int i = 0; i < JVlista.Items.Count() && static_cast<size_t>(i) < v.jvlista.size(); ++i)
      JVlista.SetChecked(i, v.jvlista[i].jelolt);
  if (f == AbevForma::M30nyomtatas)
    ui::ShowMessage(
        "FIGYELEM! A kiállított lapokat - még a kiadásuk előtt - ellenőrizze a dolgozók kartonjai alapján! Fordítson "
        "különös figyelmet a hozott adatokra és az adónyilatkozatra jogosultságra!");
}

// A return without the employer's tax number or name is refused by the form filler, so it is not
// written at all: the clerk is told what to fill in instead of being told the export is done.
bool TABEVeForm::MunkaltatoiAdatokMegvannak() {
  ABEVCONFbeolvasas();
  const std::vector<std::string> hianyok = AbevHianyzoAdatok(ABEVCONFrek);
  if (hianyok.empty()) return true;
  std::string felsorolas;
  for (const std::string& h : hianyok) felsorolas += (felsorolas.empty() ? "" : ", ") + h;
  Lista1.Items.Add("Az export nem készült el.");
  ui::ShowMessage("Az export nem készült el: hiányoznak az ÁNYK-hoz szükséges munkáltatói adatok (" + felsorolas +
                  ").\rÁllítsa be a Beállítások -> Alapértelmezések beállítása -> ÁNYK (ABEVjava) beállítások "
                  "pontban!");
  return false;
}

void TABEVeForm::MegseGombClick() { Close(); }
