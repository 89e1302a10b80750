#include "core/settings/TAlapBeallForm.h"
#include "core/company/Kezelok.h"

#include "core/files/AdatFajlok.h"
#include "core/settings/AlapBeallitasok.h"
#include "ui/Messages.h"

namespace {
void Elemek(ui::ComboBox& c, std::initializer_list<const char*> elemek) {
  c.Items.Clear();
  for (const char* e : elemek) c.Items.Add(e);
}
}  // namespace

TAlapBeallForm::TAlapBeallForm() : ui::Form("TAlapBeallForm") {
  JogosAblak(*this, {kAlapertelmezesJog});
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

  // The print-layout edits stay typed text here: the settings routine reads them with the
  // checked number reader and names the edit that does not read.
  kotes_.Check(CBintFriss, &AlapBeallitasok::intFriss)
      .Trimmed(EBalMargo, &AlapBeallitasok::balMargo, 255)
      .Trimmed(EFentMargo, &AlapBeallitasok::fentMargo, 255)
      .Trimmed(EMaxsor, &AlapBeallitasok::maxsor, 255);
  using C = CONFIGtype;
  config_.Check(CBkifizetohely, &C::kifizetohely)
      .Trimmed(ETEAOR, &C::teaor, 10)
      .Check(CBbesor, &C::besor)
      .Check(CBnetto, &C::netto)
      .Check(CBeves, &C::eves)
      .Index(CBtavdij, &C::tavdij)
      .Check(CBszakkny, &C::szakkny)
      .Check(CBcafszja, &C::cafszja)
      .Check(CBvanszak, &C::vanszak)
      .Check(CBtanmido, &C::tanmido)
      .Check(CBhelyNyomt, &C::helyNyomt)
      .Check(CBtagNemFizetSz, &C::tagNemFizetSz)
      .Index(CBfizunmod, &C::fizunmod, {0, 251})
      .Check(CBtanulonal_szak, &C::tanulonal_szak, 100)
      .Index(CBadomod, &C::adomod)
      .Index(CBkif_nev, &C::kif_nev)
      .Index(CBszakkmod, &C::szakkmod)
      .Index(CBspecbeall, &C::specbeall)
      .Index(CBkifmod, &C::kifmod)
      .Index(CBbsz44, &C::bsz44)
      .Index(CBmidomod, &C::midomod)
      .Check(CBtenylegesSzocho, &C::tenylegesSzocho)
      .Check(CBmkTaj, &C::mkTaj)
      .Check(CBkulszolgegyben, &C::kulszolgegyben)
      .Check(CBlap0901, &C::lap0901)
      .Check(CBunnepKiiras, &C::unnepKiiras)
      .Index(CBMKoszto, &C::MKoszto);
}

void TAlapBeallForm::FormActivate() { Betoltes(); }

void TAlapBeallForm::Betoltes() {
  const AlapBeallitasok b = AlapBeallitasokBetoltese();
  olvasott_.Olvasva(CONFIGrek);
  kotes_.Show(b);
  config_.Show(b.config);
  taroltCegnev_ = b.config.cegnev;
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
  kotes_.Store(b);
  config_.Store(b.config);
  // The display name is kept as stored unless the operator can see and edit it.
  b.config.cegnev = ECegnev.Enabled ? ECegnev.Text : taroltCegnev_;
  if (AlapBeallitasokMentese(b, olvasott_)) ModalResult = ui::mrOk;
}

void TAlapBeallForm::RogzitesGombClick() {
  if (CBfizunmod.ItemIndex == 1 &&
      !ui::YesNo("Biztosan meg akarja bontani a nyomtatásban a bruttó bért és szeretne feltüntetni kifizetést "
                 "\"fizetett ünnepre\"?"))
    return;
  Mentes();
}
