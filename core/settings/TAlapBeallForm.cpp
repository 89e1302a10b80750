#include "core/settings/TAlapBeallForm.h"

#include "core/settings/AlapBeallitasok.h"
#include "ui/Messages.h"

namespace {
void Elemek(ui::ComboBox& c, std::initializer_list<const char*> elemek) {
  c.Items.Clear();
  for (const char* e : elemek) c.Items.Add(e);
}
// A stored choice outside the list shows as the first item.
void Valaszt(ui::ComboBox& c, int32_t i) { c.ItemIndex = (i >= 0 && i < c.Items.Count()) ? i : 0; }
int32_t Valasztas(const ui::ComboBox& c) { return c.ItemIndex < 0 ? 0 : c.ItemIndex; }
}  // namespace

TAlapBeallForm::TAlapBeallForm() : ui::Form("TAlapBeallForm") {
  Caption = "Alapbeállítások";
  OnActivate = On(&TAlapBeallForm::FormActivate);
  CBkifizetohely.OnClick = On(&TAlapBeallForm::CBkifizetohelyClick);
  CBvanszak.OnClick = On(&TAlapBeallForm::CBvanszakClick);
  CBkif_nev.OnChange = On(&TAlapBeallForm::CBkif_nevChange);
  CBtavdij.OnExit = On(&TAlapBeallForm::CBtavdijExit);
  CBfizunmod.OnExit = On(&TAlapBeallForm::CBfizunmodExit);
  RogzitesGomb.OnClick = On(&TAlapBeallForm::RogzitesGombClick);
  MegseGomb.OnClick = [this] { Close(); };
  MegseGomb.Cancel = true;
  ETEAOR.MaxLength = 10;
  ECegnev.MaxLength = 41;

  Elemek(CBkifmod, {"Kérem válasszon!", "1 - TB kifizetőhely", "2 - Családtámogatási kif.hely"});
  Elemek(CBadomod, {"Normál", "KIVA - Kisvállalkozói adó"});
  Elemek(CBspecbeall, {"Normál működés", "Kombinált óra és telj. bér"});
  Elemek(CBtavdij, {"Általános szabályok szerint", "Havi díjasnál munkanap osztóval"});
  Elemek(CBbsz44, {"Kérem válasszon", "A kedvezmény alapjába beletartozik a betegszabadság (teljes bruttó)",
                   "Kedvezmény számítási alapba ne számolja bele a betegszabadságot"});
  Elemek(CBMKoszto, {"A munkaidő keret osztószám a teljes időszak alapján",
                     "A munkaidő keret osztószámának havi megállapítása"});
  Elemek(CBszakkmod, {"Pénzben fizeti meg (nem teljesítette) Szht. 6.§ szerint",
                      "Teljesítette kizárólag gyakorlati képzéssel Szht 5.§ szerint",
                      "Kizárólag tanulószerződéssel teljesítette Szht. 5.§ szerint"});
  Elemek(CBfizunmod, {"Havi díjasnál nem bont (normál)", "Havi díjasnál is bontsa meg!"});
  Elemek(CBmidomod, {"Napok+órák", "Napokban", "Órákban", "Grafikus tábla"});
  Elemek(CBkif_nev, {"Kifizető/munkáltató nyomtatása", "Megadott cégnév nyomtatás"});

  auto& l = Layout();
  l.Add(CBintFriss);
  auto& ket = l.Row(1);
  auto& bal = ket.Column(1);
  auto& ceg = bal.Fields();
  ceg.Field(CBkifizetohely).Field("", CBkifmod).Field(CBlap0901).Field("TEÁOR", ETEAOR);
  ceg.Field("Adózás módja", CBadomod).Field("Speciális beállítás", CBspecbeall);
  ceg.Field("Távolléti díj számítás", CBtavdij).Field("Új szoc.ho. kedvezmények (44xx)", CBbsz44);
  ceg.Field("", CBMKoszto).Field(CBkulszolgegyben);
  ceg.Field(CBvanszak).Field(CBtagNemFizetSz).Field(CBtanulonal_szak).Field(LSzakkmod, CBszakkmod);
  auto& jobb = ket.Column(1);
  jobb.Add(CBbesor).Add(CBnetto).Add(CBeves).Add(CBszakkny).Add(CBcafszja).Add(CBtanmido).Add(CBhelyNyomt);
  jobb.Add(CBtenylegesSzocho).Add(CBmkTaj).Add(CBunnepKiiras);
  auto& nyomt = jobb.Fields();
  nyomt.Field("Fizetett ünnep", CBfizunmod).Field("Munkaidő nyomtatás a bérlapra", CBmidomod);
  nyomt.Field("Kilépő papírokon", CBkif_nev).Field(LCegnev, ECegnev);
  nyomt.Field("Bal margó", EBalMargo).Field("Fent sor", EFentMargo).Field("Nyomtatható sorok", EMaxsor);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

void TAlapBeallForm::FormActivate() { Betoltes(); }

void TAlapBeallForm::Betoltes() {
  const AlapBeallitasok b = AlapBeallitasokBetoltese();
  const CONFIGtype& c = b.config;
  CBintFriss.Checked = b.intFriss;
  CBkifizetohely.Checked = c.kifizetohely;
  ETEAOR.Text = c.teaor;
  CBbesor.Checked = c.besor;
  CBnetto.Checked = c.netto;
  CBeves.Checked = c.eves;
  Valaszt(CBtavdij, c.tavdij);
  CBszakkny.Checked = c.szakkny;
  CBcafszja.Checked = c.cafszja;
  CBvanszak.Checked = c.vanszak;
  CBtanmido.Checked = c.tanmido;
  CBhelyNyomt.Checked = c.helyNyomt;
  CBtagNemFizetSz.Checked = c.tagNemFizetSz;
  CBfizunmod.ItemIndex = c.fizunmod == 251 ? 1 : 0;
  CBtanulonal_szak.Checked = c.tanulonal_szak == 100;
  Valaszt(CBadomod, c.adomod);
  Valaszt(CBkif_nev, c.kif_nev);
  Valaszt(CBszakkmod, c.szakkmod);
  Valaszt(CBspecbeall, c.specbeall);
  Valaszt(CBkifmod, c.kifmod);
  Valaszt(CBbsz44, c.bsz44);
  Valaszt(CBmidomod, c.midomod);
  CBtenylegesSzocho.Checked = c.tenylegesSzocho;
  CBmkTaj.Checked = c.mkTaj;
  CBkulszolgegyben.Checked = c.kulszolgegyben;
  CBlap0901.Checked = c.lap0901;
  CBunnepKiiras.Checked = c.unnepKiiras;
  Valaszt(CBMKoszto, c.MKoszto);
  EBalMargo.Text = b.balMargo;
  EFentMargo.Text = b.fentMargo;
  EMaxsor.Text = b.maxsor;
  taroltCegnev_ = c.cegnev;
  CBkif_nevChange();
  // The vocational switches' dependants follow the stored tick without changing it.
  const bool vanszak = CBvanszak.Checked;
  CBszakkny.Enabled = CBtagNemFizetSz.Enabled = CBszakkmod.Enabled = LSzakkmod.Enabled = vanszak;
  CBkifizetohelyClick();
}

void TAlapBeallForm::CBkifizetohelyClick() {
  const bool be = CBkifizetohely.Checked;
  CBkifmod.Enabled = be;
  CBlap0901.Enabled = be;
  if (!be) {
    CBlap0901.Checked = false;
    CBkifmod.ItemIndex = 0;
  }
}

void TAlapBeallForm::CBvanszakClick() {
  const bool be = CBvanszak.Checked;
  CBszakkny.Enabled = CBtagNemFizetSz.Enabled = CBszakkmod.Enabled = LSzakkmod.Enabled = be;
  CBszakkny.Checked = be;
  if (!be) CBtagNemFizetSz.Checked = false;
}

void TAlapBeallForm::CBkif_nevChange() {
  const bool megadott = CBkif_nev.ItemIndex == 1;
  ECegnev.Enabled = LCegnev.Enabled = megadott;
  ECegnev.Text = megadott ? taroltCegnev_ : std::string();
}

void TAlapBeallForm::CBtavdijExit() {
  if (CBtavdij.ItemIndex == 1)
    ui::ShowMessage(
        "Nem ajánljuk ennek a beállításnak a használatát. Csak akkor változtassa meg a beállítást, ha egészen "
        "biztosan ezt szeretné.");
}

void TAlapBeallForm::CBfizunmodExit() {
  if (CBfizunmod.ItemIndex == 1)
    ui::ShowMessage("Egészen biztos, hogy 2013. augusztus után szeretne fizetett ünnepre járó bért feltüntetni?");
}

void TAlapBeallForm::Mentes() {
  AlapBeallitasok b;
  b.intFriss = CBintFriss.Checked;
  CONFIGtype& c = b.config;
  c.kifizetohely = CBkifizetohely.Checked;
  c.teaor = ETEAOR.Text;
  c.besor = CBbesor.Checked;
  c.netto = CBnetto.Checked;
  c.eves = CBeves.Checked;
  c.tavdij = Valasztas(CBtavdij);
  c.szakkny = CBszakkny.Checked;
  c.cafszja = CBcafszja.Checked;
  c.vanszak = CBvanszak.Checked;
  c.tanmido = CBtanmido.Checked;
  c.helyNyomt = CBhelyNyomt.Checked;
  c.tagNemFizetSz = CBtagNemFizetSz.Checked;
  c.fizunmod = CBfizunmod.ItemIndex == 1 ? 251 : 0;
  c.tanulonal_szak = CBtanulonal_szak.Checked ? 100 : 0;
  c.adomod = Valasztas(CBadomod);
  c.kif_nev = Valasztas(CBkif_nev);
  c.szakkmod = Valasztas(CBszakkmod);
  c.specbeall = Valasztas(CBspecbeall);
  c.kifmod = Valasztas(CBkifmod);
  c.bsz44 = Valasztas(CBbsz44);
  c.midomod = Valasztas(CBmidomod);
  // The display name is kept as stored unless the operator can see and edit it.
  c.cegnev = ECegnev.Enabled ? ECegnev.Text : taroltCegnev_;
  c.tenylegesSzocho = CBtenylegesSzocho.Checked;
  c.mkTaj = CBmkTaj.Checked;
  c.kulszolgegyben = CBkulszolgegyben.Checked;
  c.lap0901 = CBlap0901.Checked;
  c.unnepKiiras = CBunnepKiiras.Checked;
  c.MKoszto = static_cast<uint8_t>(Valasztas(CBMKoszto));
  b.balMargo = EBalMargo.Text;
  b.fentMargo = EFentMargo.Text;
  b.maxsor = EMaxsor.Text;
  if (AlapBeallitasokMentese(b)) ModalResult = ui::mrOk;
}

void TAlapBeallForm::RogzitesGombClick() {
  if (CBfizunmod.ItemIndex == 1 &&
      !ui::YesNo("Biztosan meg akarja bontani a nyomtatásban a bruttó bért és szeretne feltüntetni kifizetést "
                 "\"fizetett ünnepre\"?"))
    return;
  Mentes();
}
