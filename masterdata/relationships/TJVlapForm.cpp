/*
 * Drives the data sheet of one relationship held in the global `JOGVISZrek`. Activation keeps the
 * record as read and fills the controls; the change handlers then enable, clear or preset
 * dependent fields as the clerk chooses a kind, mode or base. Recording checks the controls,
 * stores them into `JOGVISZrek` and writes a copy to the file, appending when `pozicio` is
 * negative and writing back otherwise. `JOGVISZrek` is also working space before that: the
 * identifier generator and the leave message take the typed dates from it. `DOLGOZOKrek` must hold
 * the employee throughout.
 */
#include "masterdata/relationships/TJVlapForm.h"

#include <algorithm>
#include "core/company/Kezelok.h"

#include "core/files/Rekordok.h"
#include "core/runtime/RunState.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/EvesParameterek.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/domain/JogviszonyMunka.h"
#include "masterdata/domain/SzemelySzovegek.h"
#include "masterdata/leave/SzabadsagAdatok.h"
#include "masterdata/relationships/JogviszonyAdatok.h"
#include "ui/Messages.h"

namespace {

// The middle part of the mask keeps the dashes in the text and the last part shows a blank for a
// missing digit, so an untouched field reads exactly as `kUresAzon`. EazonEnter compares whole
// strings, so these three constants have to change together.
constexpr const char* kAzonMaszk = ">99-99-999999-999;1; ";
constexpr const char* kAlapAzon = "0 -00-000000-000";
constexpr const char* kUresAzon = "  -  -      -   ";

void Lista(ui::ComboBox& c, const Kodtabla& t) {
  c.Items.Assign(t);
  // This style takes no typed text: `ItemIndex` is either a position in the table or -1 for no
  // choice, which AdatokRendben refuses for the kind, the mode and the base.
  c.Style = ui::ComboBox::Styles::DropDownList;
}

bool Egyik(int ertek, std::initializer_list<int> ertekek) {
  for (int e : ertekek)
    if (e == ertek) return true;
  return false;
}

// The absence fee is a percentage of the pay, above 100 for some agreements.
constexpr double kMaxTavdijSzazalek = 1000;

// A number field already accepted by TJVlapForm::AdatokRendben.
double JVlapErtek(const ui::Edit& e) {
  double v = 0;
  ReadDecimal(e.Text, 0, kMaxOsszeg, v);
  return v;
}

// The simplified-employment and letting kinds keep no entry, leaving or validity dates.
bool DatumNelkuliJelleg(int k) { return k == 47 || k == 48 || k == 50 || k == 51; }

// A control and the labels that belong to it are enabled together.
void Eng(bool be, std::initializer_list<ui::Control*> vezerlok) {
  for (auto* c : vezerlok) c->Enabled = be;
}

// The first two characters of a shown identifier read as a number (the pension status).
int AzonStatusz(const std::string& kijelzett) {
  // Two characters are needed because the status may have two digits: "10-20-..." gives 10, while
  // "0 -20-..." has a blank in the second place.
  return static_cast<int>(SzamErtek(kijelzett.substr(0, 2)));
}

}  // namespace

TJVlapForm::TJVlapForm() : TAdatlapForm("TJVlapForm") {
  JogosAblak(*this, {kJogviszonyJog}, [this] { valtozott = false; });
  Caption = "Jogviszony adatlapja";
  // The bindings below work with the list position itself, and the handlers compare it with fixed
  // numbers such as 47 or 9. Inserting an entry in the middle of a code table would therefore
  // change the meaning of records already stored.
  Lista(CBjelleg, JellegTabla());
  Lista(CBtanszerzFajta, TanszerzFajtaTabla());
  Lista(CBjvfajt, JvFajtaTabla());
  Lista(CBEKHOhatar, EKHOhatarTabla());
  Lista(CBspecAlapBekeres, SpecAlapBekeresTabla());
  Lista(CBj_teny, JTenyTabla());
  Lista(CBcsalkedv, CsalkedvTabla());
  Lista(CBelsohazasfajta, ElsohazasFajtaTabla());
  for (auto* e : {&EBelep, &EKilep, &EJVkezd, &EJVvege, &Espkezd, &Espvege}) e->EditMask = kDatumMaszk;
  EMszMod.MaxLength = 40;
  Eazon.EditMask = kAzonMaszk;
  Eazon.Hint = "A kód 1. pozícióján jelölje nyugdíjas esetén a nyugdíj fajtáját";
  // The status takes one digit ("0 -20-..."); only status 10 fills the group's second place, so
  // the clerk types the twelve digits of the code and they land where they belong.
  Eazon.Kihagyott = [](const std::string& latszo, int hely, char c) {
    // `hely` 1 is the second character. After "0" a typed 2 skips it and lands behind the dash,
    // giving "0 -2"; after "1" a typed 0 stays and gives "10", but a typed 2 moves on as before.
    return hely == 1 && !latszo.empty() && latszo[0] != ' ' && !(latszo[0] == '1' && c == '0');
  };
  EJarFizASZ.MaxLength = 20;
  EJarFizNev.MaxLength = 60;
  MegseGomb.Cancel = true;

  using J = JVtype;
  // This group is shown first because CBjellegChange and CBjvfajtChange read the kind, the mode
  // and the base from these controls. The entry-date check looks at `CBjelleg` when it runs, so
  // the kind chosen last decides whether a blank date passes.
  kotes_.Check(CBaktiv, &J::aktiv, true)
      // Only the simplified-employment and letting kinds, which keep no dates, have no entry date.
      .CheckedText(EBelep, &J::belep,
                   [this](const std::string& t) {
                     return DatumMezoHiba(t, "Belépés", {DatumNelkuliJelleg(CBjelleg.ItemIndex), false});
                   })
      .Index(CBjelleg, &J::jelleg)
      .Index(CBjvfajt, &J::jvfajt)
      .CheckedText(Espkezd, &J::spkezd, DatumEllenorzo("Spec.jv.kezdet"))
      .CheckedText(Espvege, &J::spvege, DatumEllenorzo("Spec.jv. vége"))
      .Index(CBspecAlapBekeres, &J::SpecAlapBekeres)
      .CheckedText(EKilep, &J::kilep, DatumEllenorzo("Kilépés"))
      .Padded(EMszMod, &J::mszmod, 60)
      .Index(CBj_teny, &J::j_teny)
      .CheckedText(EJVkezd, &J::JVkezd, DatumEllenorzo("Érv.kezd"))
      .CheckedText(EJVvege, &J::JVvege, DatumEllenorzo("Érv.vége"))
      .Check(CBkulf_biz, &J::kulf_biz, 1)
      .Check(CBbanktilt, &J::banktilt, true)
      .Index(CBcsalkedv, &J::csalkedv);
  // The kind rules reset some of these controls: CBjvfajtChange puts `CBEKHOhatar` to 0 outside
  // mode 9, and CBjellegChange unticks `CBszakkTilt` and `CBtobbesJV` for the dateless kinds.
  // Showing the group afterwards puts the stored values back.
  utana_.Index(CBtanszerzFajta, &J::TanSzerzFajta)
      .Index(CBEKHOhatar, &J::EKHOhatar)
      .Check(CBszakkTilt, &J::SzakkTilt, true)
      .Check(CBtobbesJV, &J::tobbesJV, uint8_t{1})
      .Trimmed(EJarFizASZ, &J::JarFizASZ, 20)
      .Trimmed(EJarFizNev, &J::JarFizNev, 60)
      .Index(CBelsohazasfajta, &J::ehfajta);

  OnActivate = On(&TJVlapForm::FormActivate);
  RogzitesGomb.OnClick = On(&TJVlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TJVlapForm::MegseGombClick);
  CBjelleg.OnChange = On(&TJVlapForm::CBjellegChange);
  CBjvfajt.OnChange = On(&TJVlapForm::CBjvfajtChange);
  CBjvfajt.OnExit = On(&TJVlapForm::CBjvfajtExit);
  CBj_teny.OnChange = On(&TJVlapForm::CBj_tenyChange);
  CBtobbesJV.OnClick = On(&TJVlapForm::CBtobbesJVClick);
  CBelsohazasfajta.OnChange = On(&TJVlapForm::CBelsohazasfajtaChange);
  Eazon.OnEnter = On(&TJVlapForm::EazonEnter);
  Eazon.OnChange = On(&TJVlapForm::RogzGombEng);
  Eazon.OnExit = On(&TJVlapForm::RogzGombEng);
  EBelep.OnEnter = On(&TJVlapForm::EBelepEnter);
  EBelep.OnExit = On(&TJVlapForm::EBelepExit);
  EKilep.OnEnter = On(&TJVlapForm::EKilepEnter);
  EKilep.OnExit = On(&TJVlapForm::EKilepExit);
  Elrendezes();
}

void TJVlapForm::Elrendezes() {
  Width = 860;
  for (auto* e : {&EBelep, &EKilep, &EJVkezd, &EJVvege, &Espkezd, &Espvege}) e->Width = 100;
  Eazon.Width = 160;
  for (auto* e : {&EjarAlap, &EEvesEHO, &Eelsohazasosszeg, &Etavdij}) e->Width = 110;
  auto& l = Layout();
  auto& fent = l.Fields();
  fent.Field(LJelleg, CBjelleg).Field(LTanszerz, CBtanszerzFajta);
  auto& egysz = l.Row();
  egysz.Add(LEgyszerusitett).Add(CBaktiv).Add(CBkulf_biz).Stretch();
  l.Add(LErvenyesseg);
  auto& g = l.Grid();
  g.Cell(0, 0, LBelep).Cell(0, 1, EBelep).Cell(0, 2, LKilep).Cell(0, 3, EKilep);
  g.Cell(0, 4, LMszMod).Cell(0, 5, EMszMod);
  g.Cell(1, 0, LJVkezd).Cell(1, 1, EJVkezd).Cell(1, 2, LJVvege).Cell(1, 3, EJVvege);
  g.Cell(1, 4, LAzon).Cell(1, 5, Eazon);
  auto& s = l.Grid();
  s.Cell(0, 0, LJvfajt).Cell(0, 1, CBjvfajt, 1, 3).Cell(0, 4, LEKHOhatar).Cell(0, 5, CBEKHOhatar);
  s.Cell(1, 0, LSpkezd).Cell(1, 1, Espkezd).Cell(1, 2, LSpvege).Cell(1, 3, Espvege);
  s.Cell(1, 4, LSpecAlap).Cell(1, 5, CBspecAlapBekeres);
  auto& p = l.Grid();
  p.Cell(0, 0, LJTeny).Cell(0, 1, CBj_teny).Cell(0, 2, LJarAlap).Cell(0, 3, EjarAlap).Cell(0, 4, LJarAlapFt);
  p.Cell(1, 0, LEvesEHO).Cell(1, 1, EEvesEHO).Cell(1, 2, LEvesEHOFt, 1, 3);
  p.Cell(2, 0, LMashol).Cell(2, 1, LJarFizASZ).Cell(2, 2, EJarFizASZ).Cell(2, 3, LJarFizNev).Cell(2, 4, EJarFizNev);
  p.Cell(3, 0, LCsalkedv).Cell(3, 1, CBcsalkedv);
  p.Cell(4, 0, LElsohazas).Cell(4, 1, CBelsohazasfajta).Cell(4, 2, LElsohazasOsszeg).Cell(4, 3, Eelsohazasosszeg);
  p.Cell(5, 0, LTavdij).Cell(5, 1, Etavdij).Cell(5, 2, LTavdijSzazalek);
  l.Add(CBbanktilt).Add(CBszakkTilt).Add(CBtobbesJV);
  LHianyzik.Font.Bold = true;
  LHianyzik.Font.Color = 0xC00000;
  LHianyzik.WordWrap = true;
  LHianyzik.Caption = "A rögzítéshez ki kell tölteni az \"Alk. minősége kód\" mezőt (pl. 0 -20-150301-001)!";
  LHianyzik.KeepsPlace = true;
  l.Add(LHianyzik);
  LSzabadsag.Font.Bold = true;
  LSzabadsag.Font.Color = 0xC00000;
  LSzabadsag.WordWrap = true;
  LSzabadsag.Visible = false;
  l.Add(LSzabadsag);
  l.Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

int TJVlapForm::NyugdijStatusz() const { return DOLGOZOKrek.ny_fajta; }

void TJVlapForm::FormActivate() {
  // A record whose `ssz` is 0 belongs to no employee yet, so it gets neither a name in the caption
  // nor the status warning below.
  const bool vanDolgozo = JOGVISZrek.ssz != 0;
  Caption = vanDolgozo ? "Jogviszony adatlapja (" + DolgozoNev() + ")" : "Jogviszony adatlapja";
  valtozott = false;
  // Taken before Betoltes, which may already set `tavdij` to 100 in the record; the write-back
  // must be given the record as it was read, without that change.
  olvasott_.Olvasva(JOGVISZrek);
  LSzabadsag.Caption.clear();
  LSzabadsag.Visible = false;
  Betoltes();
  if (vanDolgozo && AzonStatusz(Eazon.Text) != NyugdijStatusz())
    ui::ShowMessage(
        "A dolgozó alapadatainak nem felel meg a jogviszonykód nyugdíjas státusza (első két karakter)! Kérem "
        "ellenőrizze!");
  RogzGombEng();
  CBjelleg.SetFocus();
}

void TJVlapForm::Betoltes() {
  auto& r = JOGVISZrek;
  // 50 and 150 pass without a question, 49.9 and 0 do not. A "no" leaves the value alone, and
  // AdatokRendben later accepts it if it is above zero and within `kMaxTavdijSzazalek`. The
  // correction reaches the file only when the sheet is recorded.
  if (r.tavdij < 50 || r.tavdij > 150) {
    if (ui::YesNo("Valószínűleg hibás a távolléti díj százaléka (" + SzamFormaz(7, 3, r.tavdij) +
                  "%)! Alapra állítsam?"))
      r.tavdij = 100;
  }
  kotes_.Show(r);
  Eazon.Text = ui::binding::MaskShown(FoglKodKijelzes(r.azon), Eazon.EditMask);
  Etavdij.Text = AltalanosSzam(r.tavdij);
  EjarAlap.Text = AltalanosSzam(r.j_alap);
  EEvesEHO.Text = AltalanosSzam(r.EvesEHO);
  // Called by hand so that the enabled fields match the loaded record. It also overwrites what was
  // just shown: the dateless kinds get blank dates and a fixed identifier, and through
  // CBj_tenyChange the stored `j_alap` stays visible only for base 2.
  CBjellegChange();
  CBjvfajtChange();
  utana_.Show(r);
  // Set last, because CBelsohazasfajtaChange puts 31250 or 0 here and an amount stored in the
  // record must win over that preset.
  Eelsohazasosszeg.Text = AltalanosSzam(r.ehosszeg);
}

// Call it only after AdatokRendben has returned true: JVlapErtek does not report a number it could
// not read.
void TJVlapForm::Mentes() {
  auto& r = JOGVISZrek;
  kotes_.Store(r);
  utana_.Store(r);
  r.azon = FoglKodTarolas(Eazon.Text);
  r.tavdij = JVlapErtek(Etavdij);
  // A disabled base is stored as 0 without reading its text, in line with AdatokRendben, which
  // checks an empty string in its place.
  r.j_alap = EjarAlap.Enabled ? JVlapErtek(EjarAlap) : 0;
  r.EvesEHO = JVlapErtek(EEvesEHO);
  r.ehosszeg = JVlapErtek(Eelsohazasosszeg);
}

// Refusals return false and keep the sheet open, most of them moving the focus to the field;
// messages without a return are warnings, and recording goes on after them. The three choices are
// tested first because the later checks build on the kind and the base.
bool TJVlapForm::AdatokRendben() {
  auto hiba = [](ui::Control& c, const char* uzenet) {
    ui::ShowMessage(uzenet);
    c.SetFocus();
    return false;
  };
  if (CBjelleg.ItemIndex < 0) return hiba(CBjelleg, "A foglalkoztatás jellegét mindenképpen ki kell választania!");
  if (CBjvfajt.ItemIndex < 0) return hiba(CBjvfajt, "A foglalkoztatás módját mindenképpen ki kell választania!");
  if (CBj_teny.ItemIndex < 0) return hiba(CBj_teny, "A járulék alapot mindenképpen ki kell választania!");
  if (!kotes_.Check() || !utana_.Check()) return false;
  if (!MezoEllenorzes()
           .Szam(Etavdij.Text, "Távolléti díj mértéke", 0, kMaxTavdijSzazalek)
           .Szam(EjarAlap.Enabled ? EjarAlap.Text : std::string(), "Járulék alap", 0, kMaxOsszeg)
           .Szam(EEvesEHO.Text, "EHO éves max.", 0, kMaxOsszeg)
           .Szam(Eelsohazasosszeg.Text, "Havi adóalap csk.", 0, kMaxOsszeg)
           .Rendben())
    return false;
  if (CBj_teny.ItemIndex == 2 && JVlapErtek(EjarAlap) == 0)
    ui::ShowMessage("Egyedi járulék alapot választott, de nincs megadva érték!\rÍgy a program nem fog TB-t számolni!");
  // The range given to Szam starts at 0, so a zero percentage needs its own refusal.
  if (JVlapErtek(Etavdij) == 0) return hiba(Etavdij, "A távolléti díj százalékát meg kell adni");
  const int ny = NyugdijStatusz();
  const int jelleg = CBjelleg.ItemIndex;
  // Pension kind 1 with relationship kind 4 passes both this test and the last one; pension kind 1
  // with kind 0 is warned here, and pension kind 0 with kind 5 is warned by the last test.
  if (ny == 1 && !Egyik(jelleg, {4, 5, 6, 52}))
    ui::ShowMessage("Nyugdíjas a magánszemély, de nem ilyen jogviszony van beállítva! Biztosan jó lesz így?");
  if (AzonStatusz(Eazon.Text) != ny)
    ui::ShowMessage(
        "A dolgozó alapadatainak nem felel meg a jogviszonykód nyugdíjas státusza (első két karakter)! Biztosan jó "
        "lesz így?");
  if (!Egyik(ny, {1, 2, 7, 8}) && Egyik(jelleg, {5, 6, 52}))
    ui::ShowMessage("Nem nyugdíjas a magánszemély, de nyugdíjas jogviszony van beállítva! Biztosan jó lesz így?");
  return true;
}

void TJVlapForm::RogzitesGombClick() {
  if (!KezeloJogaKeres(kJogviszonyJog)) return;
  if (!AdatokRendben()) return;
  Mentes();
  if (JOGVISZrek.EvesEHO != 0)
    ui::ShowMessage(
        "Az EHO beállításához kérjük, olvassa el a kézikönyv vonatkozó leírását (Jogviszonyok kezelése pontban)!");
  // Only a new relationship takes the employee's number here; an existing one keeps the `ssz` it
  // was read with.
  if (pozicio < 0) JOGVISZrek.ssz = DOLGOZOKrek.ssz;
  // The write works on a copy, and `JOGVISZrek` takes it over only after success. The early
  // returns leave `valtozott` and `ModalResult` untouched, so the sheet stays open and the caller
  // has nothing to reload.
  JVtype uj = JOGVISZrek;
  if (pozicio >= 0) {
    if (!AdatlapVisszairas("A jogviszony", olvasott_, [&] { return JogviszonyVisszairas(uj, pozicio, olvasott_); }))
      return;
  } else if (JogviszonyRogzites(uj, pozicio) == JogviszonyRogzitesEredmeny::MarLetezik) {
    // The sheet stays open with everything typed, so the identifier can be corrected.
    ui::ShowMessage("Már létezik ez a jogviszonykód a listában és aktív!");
    return;
  }
  valtozott = true;
  JOGVISZrek = uj;
  ModalResult = ui::mrOk;
}

void TJVlapForm::MegseGombClick() { ModalResult = ui::mrCancel; }

// Kinds 47 and 48 get code 60, a zero yearly EHO limit and no family allowance; 50 and 51 get code
// 41 and keep those two fields open. The four share the rest of the clearing.
void TJVlapForm::CBjellegChange() {
  const int k = CBjelleg.ItemIndex;
  const bool egyszerusitett = k == 47 || k == 48;
  const bool kulon = DatumNelkuliJelleg(k);
  if (kulon) {
    // What is cleared here is not remembered: choosing another kind afterwards enables the fields
    // again, but the dates stay blank and the identifier keeps the fixed code.
    for (auto* e : {&EBelep, &EKilep, &EJVkezd, &EJVvege}) e->Text = UresDatum;
    Eazon.Text = egyszerusitett ? "0 -60-000000-000" : "0 -41-000000-000";
    CBjvfajt.ItemIndex = 0;
    CBj_teny.ItemIndex = 0;
    EMszMod.Text.clear();
    if (egyszerusitett) EEvesEHO.Text = "0";
    CBszakkTilt.Checked = false;
    CBcsalkedv.ItemIndex = 0;
    CBtobbesJV.Checked = false;
  }
  Eng(!kulon, {&EBelep, &LBelep, &EKilep, &LKilep, &CBjvfajt, &LJvfajt, &Etavdij, &LTavdij, &LTavdijSzazalek,
               &CBj_teny, &LJTeny, &EMszMod, &LMszMod, &EJVkezd, &LJVkezd, &EJVvege, &LJVvege, &CBszakkTilt,
               &CBtobbesJV, &LErvenyesseg});
  Eng(!egyszerusitett, {&EEvesEHO, &LEvesEHO, &LEvesEHOFt, &CBcsalkedv, &LCsalkedv});
  Eng(kulon, {&CBkulf_biz});
  const bool aktivKapcsolhato = AktivKapcsolhato(k);
  Eng(aktivKapcsolhato, {&CBaktiv, &LEgyszerusitett});
  // Where the clerk cannot reach the switch the relationship is made active, otherwise a tick
  // removed under an earlier kind would stay off with no way to put it back.
  if (!aktivKapcsolhato) CBaktiv.Checked = true;
  Eng(Egyik(k, {3, 6, 22, 23, 24, 25}), {&EJarFizASZ, &LJarFizASZ, &EJarFizNev, &LJarFizNev, &LMashol});
  Eng(k == 19, {&CBtanszerzFajta, &LTanszerz});
  // Must follow the clearing above, which may have set the base to 0; `EjarAlap` is then emptied
  // to "0" and disabled with it.
  CBj_tenyChange();
  RogzGombEng();
}

// Mode 9 opens both groups, mode 3 opens only the dates and the base confirmation, and mode 0 or
// no choice closes both.
void TJVlapForm::CBjvfajtChange() {
  const int f = CBjvfajt.ItemIndex;
  Eng(f > 0, {&Espkezd, &LSpkezd, &Espvege, &LSpvege, &CBspecAlapBekeres, &LSpecAlap});
  Eng(f == 9, {&CBEKHOhatar, &LEKHOhatar});
  if (f != 9) CBEKHOhatar.ItemIndex = 0;
}

// Modes 7 and 8 are turned back to 0 when the box is left, not while it changes, so stepping
// through them with the arrow keys to reach 9 raises no message.
void TJVlapForm::CBjvfajtExit() {
  if (CBjvfajt.ItemIndex != 7 && CBjvfajt.ItemIndex != 8) return;
  CBjvfajt.ItemIndex = 0;
  CBjvfajtChange();
  ui::ShowMessage(
      "Ne használja ettől az évtől ezt a beállítást! Válasszon kedvezményt a megfelelő 44xx kódú jogcímekből!");
}

// Base 1 opens the amount and presets it to `GarantaltBer`, base 2 opens it with the text it had,
// and the others close it at "0". CBjellegChange calls this too, so a change of kind renews the
// preset of base 1.
void TJVlapForm::CBj_tenyChange() {
  const int t = CBj_teny.ItemIndex;
  const bool be = t == 1 || t == 2;
  Eng(be, {&EjarAlap, &LJarAlap, &LJarAlapFt});
  if (!be) EjarAlap.Text = "0";
  if (t == 1) EjarAlap.Text = AltalanosSzam(GarantaltBer);
}

void TJVlapForm::CBtobbesJVClick() {
  if (CBtobbesJV.Checked)
    ui::ShowMessage("Ennek a jelölőnek a használatához kérjük olvassa el a T1041 kitöltési útmutatóját!");
}

void TJVlapForm::CBelsohazasfajtaChange() {
  const int e = CBelsohazasfajta.ItemIndex;
  // Only a preset: the field stays open, and Mentes stores whatever amount it shows at recording.
  Eelsohazasosszeg.Text = e == 1 || e == 2 ? "31250" : "0";
}

void TJVlapForm::EazonEnter() {
  // A code is generated only into an untouched field; one already typed or loaded is kept, apart
  // from the status offered below.
  if (Eazon.Text == kAlapAzon || Eazon.Text == kUresAzon) {
    // The generator is given the kind and entry date as they stand on the sheet, not as last
    // stored. With no kind chosen it works with 0.
    JOGVISZrek.jelleg = CBjelleg.ItemIndex < 0 ? 0 : CBjelleg.ItemIndex;
    JOGVISZrek.belep = EBelep.Text;
    const auto j = FoglKodGen(DOLGOZOKrek.ssz, NyugdijStatusz(), JOGVISZrek.jelleg, JOGVISZrek.belep, pozicio < 0,
                              JOGVISZrek.azon, EvFajl("JOGVISZ.DTA"));
    if (j.sorszamValtozott) ui::ShowMessage("Van már a dolgozónak jogviszonya, ezért a sorszámot megváltoztattam!");
    JOGVISZrek.azon = j.tarolt;
    Eazon.Text = ui::binding::MaskShown(FoglKodKijelzes(JOGVISZrek.azon), Eazon.EditMask);
  }
  const std::string statusz = NyugdijStatuszKijelzes(NyugdijStatusz());
  // Only the first two characters are exchanged: status "10" turns "0 -20-150301-001" into
  // "10-20-150301-001". The `min` keeps `substr` from throwing when the text is shorter than two
  // characters.
  if (Eazon.Text.substr(0, 2) != statusz &&
      ui::YesNo("Módosíthatom a nyugdíjas státuszt a foglalkoztatás minősége kódban?"))
    Eazon.Text = statusz + Eazon.Text.substr(std::min<size_t>(2, Eazon.Text.size()));
  RogzGombEng();
}

void TJVlapForm::RogzGombEng() {
  RogzitesGomb.Enabled = AzonositoRogzitheto(Eazon.Text);
  // A grey button alone does not tell the clerk what is missing, and a hint on it is found by
  // chance only: the sheet says it in plain sight.
  RogzitesGomb.Hint = RogzitesGomb.Enabled ? std::string() : LHianyzik.Caption;
  LHianyzik.Visible = !RogzitesGomb.Enabled;
}

bool TJVlapForm::DatumElhagyas() const {
  // A date field refuses an impossible date when it is left, but lets go of it for "Mégse",
  // which stores nothing: nothing computes with it on the way out.
  return ActiveControl() != &MegseGomb;
}

void TJVlapForm::EBelepEnter() { belepElotte_ = EBelep.Text; }

void TJVlapForm::EBelepExit() {
  if (!DatumElhagyas()) return;
  // Compared with the text remembered on entry, so merely tabbing through does not overwrite a
  // validity start that was set apart from the entry date.
  if (EBelep.Text != belepElotte_) EJVkezd.Text = EBelep.Text;
}

void TJVlapForm::EKilepEnter() { kilepElotte_ = EKilep.Text; }

void TJVlapForm::EKilepExit() {
  if (!DatumElhagyas()) return;
  // The same rule for the end of validity; deleting the leaving date therefore blanks `EJVvege` as
  // well.
  if (EKilep.Text != kilepElotte_) EJVvege.Text = EKilep.Text;
  // A leaver's leave is settled in the last month: the clerk is prompted here, where the
  // leaving date is typed, because leave paid out wrongly goes unnoticed otherwise.
  std::string uzenet;
  // KilepesiSzabadsagAdatok takes no arguments, so the typed dates are put into `JOGVISZrek`
  // first. If either date is blank the message stays empty, which also hides one shown earlier.
  if (!DatumUres(EBelep.Text) && !DatumUres(EKilep.Text)) {
    JOGVISZrek.belep = EBelep.Text;
    JOGVISZrek.kilep = EKilep.Text;
    uzenet = KilepesiSzabadsagUzenet(KilepesiSzabadsagAdatok());
  }
  // The sheet's own lines: its label breaks at a line end, not at the message's carriage return.
  std::replace(uzenet.begin(), uzenet.end(), '\r', '\n');
  LSzabadsag.Caption = uzenet;
  LSzabadsag.Visible = !uzenet.empty();
}
