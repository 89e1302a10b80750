/*
 * Shows, checks and saves the data sheet of one employee through the shared record DOLGOZOKrek.
 * The constructor sets field limits, ties controls to record members, hooks up the handlers and
 * lays out the sheet. On activation the record is prepared for a new employee or remembered as
 * read, then Betoltes shows it. Saving goes the other way: Mentes writes the screen into the
 * record, date check and warnings follow, and only then is the employee stored. Once the checks
 * have run, the record gets its loaded values back, because the handlers from CimKovetes decide by
 * them which fields follow which.
 */
#include "masterdata/employees/TDRlapForm.h"
#include "core/company/Kezelok.h"

#include "core/dialogs/TAdatlapForm.h"
#include "core/print/NyomtUnit.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/codes/Kodtablak.h"
#include "masterdata/employees/DolgozoAdatok.h"
#include "platform/Encoding.h"
#include "ui/Messages.h"

namespace {

// Masked fields keep their literals, and a position not typed is a blank in the stored text.

void Lista(ui::ComboBox& c, const Kodtabla& t, ui::ComboBox::Styles s = ui::ComboBox::Styles::DropDownList) {
  c.Items.Assign(t);
  c.Style = s;
}

// Copies a permanent-address field into the temporary and mailing ones while they were the same
// as the permanent one when the sheet was loaded.
template <class M>
void Kovet(const M& allando, const M& tartozkodasi, const M& levelezesi, const std::function<void()>& tartozkodasiba,
           const std::function<void()>& levelezesibe) {
  // The values compared come from the loaded record, not from the screen, so the answer stays the
  // same while the user types. With Győr as permanent and temporary town and Pécs as mailing town,
  // typing Sopron changes the temporary one and leaves Pécs alone. Two empty values are equal too,
  // so on a blank record both follow.
  if (allando == tartozkodasi) tartozkodasiba();
  if (allando == levelezesi) levelezesibe();
}

}  // namespace

TDRlapForm::TDRlapForm() : ui::Form("TDRlapForm") {
  // Printing and viewing store nothing: they stay open to one whose rights were taken meanwhile.
  TorzslapGomb.Irhat = ui::Control::Iras::Olvas;
  JogosAblak(*this, {kDolgozoJog}, [this] { valtozott = false; });
  Caption = "Dolgozó adatai";
  KeyPreview = true;
  // Shown but not typed: FormActivate proposes the number for a new employee, and Mentes does not
  // read it back.
  Essz.ReadOnly = true;
  Essz.TabStop = false;
  EIDkartya.MaxLength = 64;
  for (auto* t : {&Etitulus1, &Etitulus2}) {
    Lista(*t, TitulusTabla(), ui::ComboBox::Styles::DropDown);
    t->MaxLength = 7;
  }
  // The length limits match the widths used on saving, here Padded to 40 and for the titles above
  // 7 in Mentes; change them together.
  for (auto* e : {&Evez_nev1, &Eker_nev1, &Evez_nev2, &Eker_nev2, &Evez_nev3, &Eker_nev3, &Eavez_nev, &Eaker_nev,
                  &Eszulhely})
    e->MaxLength = 40;
  Lista(CBneme, NemTabla());
  Eszulido.EditMask = kDatumMaszk;
  // Its row is captioned for the place and the date together: the message names the date.
  Eszulido.ExitCheck = DatumEllenorzo("Születési idő");
  Eadoazon.EditMask = "9999999999;1; ";
  Etajszam.EditMask = "999999999;1; ";
  // The dashes are part of the stored text: 8 + 1 + 2 digits and two dashes make 13 characters.
  Eadoszam.EditMask = "!99999999\\-9\\-99;1; ";
  Eostermsz.EditMask = "9999999;1; ";
  Lista(CBny_fajta, NyugdijasStatuszTabla());
  Etorzs_sz.EditMask = "999\\-99999\\-9;1; ";
  Ecsalgazd.EditMask = "9999999999;1; ";
  Ereg_szam.EditMask = "9999999999;1; ";
  Ekulf_all.MaxLength = 3;
  Lista(Eallamp, AllampolgarsagTabla(), ui::ComboBox::Styles::DropDown);
  Etul_adosz.EditMask = "99999999\\-9\\-99;1; ";
  Eszigszam.MaxLength = 20;
  Lista(CBszigfajta, SzigFajtaTabla());
  Eokt_azon.MaxLength = 64;
  Eall_irsz.EditMask = "0000;1; ";
  Eth_irsz.EditMask = "9999;1; ";
  Elev_irsz.EditMask = "0000;1; ";
  for (auto* c : {&CBall_jell, &CBth_jell, &CBlev_jell}) Lista(*c, KozteruletJellegTabla());
  for (auto* e : {&Eall_varos, &Eall_utca, &Eth_varos, &Eth_utca, &Elev_varos, &Elev_utca}) e->MaxLength = 25;
  for (auto* e : {&Eall_hazsz, &Eall_epul, &Eall_lh, &Eall_em, &Eall_ajto, &Eth_hazsz, &Eth_epul, &Eth_lh, &Eth_em,
                  &Eth_ajto, &Elev_hazsz, &Elev_epul, &Elev_lh, &Elev_em, &Elev_ajto})
    e->MaxLength = 8;
  Etelefon.MaxLength = 15;
  Emobil.MaxLength = 15;
  Lista(CBadozasmod, AdozasModTabla());
  EorvFelulv.EditMask = kDatumMaszk;
  Lista(CBisk_vegz, IskVegzTabla());
  MegseGomb.Cancel = true;

  using D = DOLGOZOKtype;
  // Show uses these pairs in Betoltes and Store in Mentes, so a new field needs an entry here to
  // be both shown and saved. The record number, the two titles and the citizenship are left out
  // because those methods handle them separately. Percentages run from 0 to kMaxSzazalek.
  kotes_.Padded(EIDkartya, &D::IDkartya, 64)
      .Decimal(Ebetegszaz, &D::betegszaz, AltalanosSzam, TizedesOlvaso("Betegszabadság %", 0, kMaxSzazalek))
      .Decimal(Etappenzszaz, &D::tappenzszaz, AltalanosSzam, TizedesOlvaso("Táppénz %", 0, kMaxSzazalek))
      .Decimal(Ecsokkszaz, &D::csokkszaz, AltalanosSzam, TizedesOlvaso("Csökkent munképesség %", 0, kMaxSzazalek))
      .Padded(Evez_nev1, &D::vez_nev1, 40)
      .Padded(Eker_nev1, &D::ker_nev1, 40)
      .Padded(Evez_nev2, &D::vez_nev2, 40)
      .Padded(Eker_nev2, &D::ker_nev2, 40)
      .Padded(Evez_nev3, &D::vez_nev3, 40)
      .Padded(Eker_nev3, &D::ker_nev3, 40)
      .Padded(Eavez_nev, &D::avez_nev, 40)
      .Padded(Eaker_nev, &D::aker_nev, 40)
      .Index(CBneme, &D::neme)
      .Padded(Eszulhely, &D::szulhely, 40)
      .MaskText(Eszulido, &D::szulido)
      .MaskText(Eadoazon, &D::adoazon)
      .MaskText(Etajszam, &D::tajszam)
      .MaskText(Eadoszam, &D::adoszam)
      .MaskText(Eostermsz, &D::ostermsz)
      .Index(CBny_fajta, &D::ny_fajta)
      .MaskText(Etorzs_sz, &D::torzs_sz)
      .MaskText(Ecsalgazd, &D::csalgazd)
      .MaskText(Ereg_szam, &D::reg_szam)
      .Check(CBkulfoldi, &D::kulfoldi, true)
      .Trimmed(Ekulf_all, &D::kulf_all, 3)
      .MaskText(Etul_adosz, &D::tul_adosz)
      .Padded(Eszigszam, &D::szigszam, 20)
      .Index(CBszigfajta, &D::szigfajta)
      .Padded(Eokt_azon, &D::okt_azon, 64)
      .MaskText(Eall_irsz, &D::all_irsz)
      .Trimmed(Eall_varos, &D::all_varos, 25)
      .Trimmed(Eall_utca, &D::all_utca, 25)
      .Index(CBall_jell, &D::all_jell)
      .Trimmed(Eall_hazsz, &D::all_hazsz, 8)
      .Trimmed(Eall_epul, &D::all_epul, 8)
      .Trimmed(Eall_lh, &D::all_lh, 8)
      .Trimmed(Eall_em, &D::all_em, 8)
      .Trimmed(Eall_ajto, &D::all_ajto, 8)
      .MaskText(Eth_irsz, &D::th_irsz)
      .Trimmed(Eth_varos, &D::th_varos, 25)
      .Trimmed(Eth_utca, &D::th_utca, 25)
      .Index(CBth_jell, &D::th_jell)
      .Trimmed(Eth_hazsz, &D::th_hazsz, 8)
      .Trimmed(Eth_epul, &D::th_epul, 8)
      .Trimmed(Eth_lh, &D::th_lh, 8)
      .Trimmed(Eth_em, &D::th_em, 8)
      .Trimmed(Eth_ajto, &D::th_ajto, 8)
      .MaskText(Elev_irsz, &D::lev_irsz)
      .Trimmed(Elev_varos, &D::lev_varos, 25)
      .Trimmed(Elev_utca, &D::lev_utca, 25)
      .Index(CBlev_jell, &D::lev_jell)
      .Trimmed(Elev_hazsz, &D::lev_hazsz, 8)
      .Trimmed(Elev_epul, &D::lev_epul, 8)
      .Trimmed(Elev_lh, &D::lev_lh, 8)
      .Trimmed(Elev_em, &D::lev_em, 8)
      .Trimmed(Elev_ajto, &D::lev_ajto, 8)
      .Trimmed(Etelefon, &D::telefon, 15)
      .Trimmed(Emobil, &D::mobil, 15)
      .Index(CBadozasmod, &D::adozasmod)
      .MaskText(EorvFelulv, &D::orvFelulv)
      .Index(CBisk_vegz, &D::isk_vegz);

  OnActivate = On(&TDRlapForm::FormActivate);
  OnKeyDown = On(&TDRlapForm::FormKeyDown);
  RogzitesGomb.OnClick = On(&TDRlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TDRlapForm::MegseGombClick);
  TorzslapGomb.OnClick = On(&TDRlapForm::TorzslapGombClick);
  Eadoazon.OnExit = On(&TDRlapForm::EadoazonExit);
  Etajszam.OnExit = On(&TDRlapForm::EtajszamExit);
  CBneme.ExitCheck = On(&TDRlapForm::CBnemeExit);
  CBny_fajta.OnChange = On(&TDRlapForm::CBny_fajtaChange);
  CBszigfajta.OnChange = On(&TDRlapForm::CBszigfajtaChange);
  // The same handler also runs on leaving the box, so an unticked box acts even when it was never
  // clicked.
  CBkulfoldi.OnClick = On(&TDRlapForm::CBkulfoldiClick);
  CBkulfoldi.OnExit = On(&TDRlapForm::CBkulfoldiClick);
  Eallamp.OnExit = On(&TDRlapForm::EallampExit);
  CimKovetes();
  Elrendezes();
}

// Installs the OnChange handlers that carry the permanent address into the other two and the
// current name into the birth name. They read DOLGOZOKrek at the moment of typing, so leaving
// edited values in it while the sheet is open would change which fields follow.
void TDRlapForm::CimKovetes() {
  const auto& r = DOLGOZOKrek;
  auto szoveg = [&r](ui::Edit& all, std::string DOLGOZOKtype::*a, ui::Edit& th, std::string DOLGOZOKtype::*t,
                          ui::Edit& lev, std::string DOLGOZOKtype::*l) {
    // The member pointers are captured by value because they are parameters of this helper, gone
    // by the time the handler runs. The controls and the record outlive it and are held by
    // reference.
    all.OnChange = [&all, &th, &lev, &r, a, t, l] {
      Kovet(r.*a, r.*t, r.*l, [&] { th.Text = all.Text; }, [&] { lev.Text = all.Text; });
    };
  };
  using D = DOLGOZOKtype;
  szoveg(Eall_irsz, &D::all_irsz, Eth_irsz, &D::th_irsz, Elev_irsz, &D::lev_irsz);
  szoveg(Eall_varos, &D::all_varos, Eth_varos, &D::th_varos, Elev_varos, &D::lev_varos);
  szoveg(Eall_utca, &D::all_utca, Eth_utca, &D::th_utca, Elev_utca, &D::lev_utca);
  szoveg(Eall_hazsz, &D::all_hazsz, Eth_hazsz, &D::th_hazsz, Elev_hazsz, &D::lev_hazsz);
  szoveg(Eall_epul, &D::all_epul, Eth_epul, &D::th_epul, Elev_epul, &D::lev_epul);
  szoveg(Eall_lh, &D::all_lh, Eth_lh, &D::th_lh, Elev_lh, &D::lev_lh);
  szoveg(Eall_em, &D::all_em, Eth_em, &D::th_em, Elev_em, &D::lev_em);
  szoveg(Eall_ajto, &D::all_ajto, Eth_ajto, &D::th_ajto, Elev_ajto, &D::lev_ajto);
  // A name has one follower, not two, so it is passed in both places and merely assigned twice. A
  // birth name that differed from the current name on loading is left alone.
  szoveg(Evez_nev1, &D::vez_nev1, Evez_nev3, &D::vez_nev3, Evez_nev3, &D::vez_nev3);
  szoveg(Eker_nev1, &D::ker_nev1, Eker_nev3, &D::ker_nev3, Eker_nev3, &D::ker_nev3);
  // The three lists are filled from the same table, so copying the index selects the same row.
  CBall_jell.OnChange = [this, &r] {
    Kovet(r.all_jell, r.th_jell, r.lev_jell, [this] { CBth_jell.ItemIndex = CBall_jell.ItemIndex; },
          [this] { CBlev_jell.ItemIndex = CBall_jell.ItemIndex; });
  };
}

void TDRlapForm::Elrendezes() {
  Width = 1000;
  Essz.Width = 90;
  for (auto* t : {&Etitulus1, &Etitulus2}) t->Width = 90;
  for (auto* e : {&Eszulido, &EorvFelulv}) e->Width = 100;
  // The three address rows stand side by side in nine columns: sized to what they hold, so the
  // sheet fits an office screen instead of each field claiming room for its longest text.
  for (auto* e : {&Eall_irsz, &Eth_irsz, &Elev_irsz}) e->Width = 50;
  for (auto* e : {&Eall_varos, &Eth_varos, &Elev_varos, &Eall_utca, &Eth_utca, &Elev_utca}) e->Width = 140;
  for (auto* e : {&Eall_hazsz, &Eth_hazsz, &Elev_hazsz}) e->Width = 60;
  for (auto* e : {&Eall_epul, &Eth_epul, &Elev_epul, &Eall_lh, &Eth_lh, &Elev_lh}) e->Width = 50;
  for (auto* e : {&Eall_em, &Eth_em, &Elev_em, &Eall_ajto, &Eth_ajto, &Elev_ajto}) e->Width = 45;
  for (auto* e : {&Etelefon, &Emobil}) e->Width = 150;
  CBisk_vegz.Width = 220;
  for (auto* c : {&CBall_jell, &CBth_jell, &CBlev_jell}) c->Width = 110;
  auto& l = Layout();
  auto& g = l.Grid();
  int s = 0;
  g.Cell(s, 0, "Nyilvántartási szám").Cell(s, 1, Essz).Cell(s, 2, "Belépőkártya száma").Cell(s, 3, EIDkartya);
  ++s;
  g.Cell(s, 1, "Titulus").Cell(s, 2, "Vezetéknév").Cell(s, 3, "Keresztnév");
  ++s;
  g.Cell(s, 0, "Dolgozó neve").Cell(s, 1, Etitulus1).Cell(s, 2, Evez_nev1).Cell(s, 3, Eker_nev1);
  ++s;
  g.Cell(s, 0, "Előző név").Cell(s, 1, Etitulus2).Cell(s, 2, Evez_nev2).Cell(s, 3, Eker_nev2);
  ++s;
  g.Cell(s, 0, "Születési név").Cell(s, 2, Evez_nev3).Cell(s, 3, Eker_nev3);
  ++s;
  g.Cell(s, 0, "Anyja leánykori neve").Cell(s, 2, Eavez_nev).Cell(s, 3, Eaker_nev);
  ++s;
  g.Cell(s, 0, "Neme").Cell(s, 1, CBneme);
  ++s;
  g.Cell(s, 0, "Születési hely, idő").Cell(s, 2, Eszulhely).Cell(s, 3, Eszulido);
  auto& f = l.Row();
  auto& bal = f.Fields(1);
  bal.Field("Adóazonosító", Eadoazon)
      .Field("TAJ szám", Etajszam)
      .Field("Adószám", Eadoszam)
      .Field("Őstermelői ig. szám", Eostermsz)
      .Field("Nyugdíjas", CBny_fajta)
      .Field("Nyugdíjas törzsszám", Etorzs_sz)
      .Field("Családi gazdaság", Ecsalgazd)
      .Field("Reg. szám", Ereg_szam);
  auto& jobb = f.Fields(1);
  jobb.Field(CBkulfoldi)
      .Field("Állam", Ekulf_all)
      .Field("Államp.", Eallamp)
      .Field("Tulajdonközösség adószáma", Etul_adosz)
      .Field("Igazolvány szám", Eszigszam)
      .Field("Okmány", CBszigfajta)
      .Field("Oktatási azonosító", Eokt_azon)
      .Field("Adózás módja", CBadozasmod);
  auto& c = l.Grid();
  const char* fej[] = {"Irsz.", "Város", "Közterület", "Jellege", "Hsz.", "Épület", "Lépcsőház", "Emelet", "Ajtó"};
  for (int k = 0; k < 9; ++k) c.Cell(0, k + 1, fej[k]);
  // Controls land in columns 1, 2, 3 and on, in the order listed, so each list must follow the
  // headings above: the fifth control, the house number, falls under "Hsz.".
  auto cimSor = [&c](int sor, const char* cim, std::initializer_list<ui::Control*> mezok) {
    c.Cell(sor, 0, cim);
    int k = 1;
    for (auto* m : mezok) c.Cell(sor, k++, *m);
  };
  cimSor(1, "Állandó lakás", {&Eall_irsz, &Eall_varos, &Eall_utca, &CBall_jell, &Eall_hazsz, &Eall_epul, &Eall_lh,
                               &Eall_em, &Eall_ajto});
  cimSor(2, "Tartózk. hely", {&Eth_irsz, &Eth_varos, &Eth_utca, &CBth_jell, &Eth_hazsz, &Eth_epul, &Eth_lh, &Eth_em,
                               &Eth_ajto});
  cimSor(3, "Levelezési cím", {&Elev_irsz, &Elev_varos, &Elev_utca, &CBlev_jell, &Elev_hazsz, &Elev_epul, &Elev_lh,
                                &Elev_em, &Elev_ajto});
  auto& a = l.Grid();
  a.Cell(0, 0, "Telefon").Cell(0, 1, Etelefon).Cell(0, 2, "Mobil").Cell(0, 3, Emobil);
  a.Cell(0, 4, "Iskolai végzettség").Cell(0, 5, CBisk_vegz);
  a.Cell(1, 0, "Betegszabadság").Cell(1, 1, Ebetegszaz).Cell(1, 2, "%");
  a.Cell(1, 3, "Táppénz").Cell(1, 4, Etappenzszaz).Cell(1, 5, "%");
  a.Cell(2, 0, "Csökkent munképesség").Cell(2, 1, Ecsokkszaz).Cell(2, 2, "%");
  a.Cell(2, 3, "Köv.felülvizsgálat").Cell(2, 4, EorvFelulv);
  l.Buttons().Add(TorzslapGomb).Add(RogzitesGomb).Add(MegseGomb);
}

// Lets the binding fill its fields first, then sets the ones it leaves out.
void TDRlapForm::Betoltes() {
  const auto& r = DOLGOZOKrek;
  kotes_.Show(r);
  Essz.Text = std::to_string(r.ssz);
  // The index is cleared before the text is set, since the stored title may be one that is not in
  // the table.
  Etitulus1.ItemIndex = -1;
  Etitulus1.Text = Levag(r.titulus1);
  Etitulus2.ItemIndex = -1;
  Etitulus2.Text = Levag(r.titulus2);
  Eallamp.ItemIndex = -1;
  Eallamp.Text.clear();
  // Only the first two characters identify the citizenship. A stored HU selects the first row
  // starting with HU and shows that row's full text; a code without a row is shown as stored, and
  // an empty one leaves the box empty.
  const std::string kod = r.allamp.substr(0, 2);
  if (!kod.empty()) {
    for (int i = 0; i < Eallamp.Items.Count(); ++i)
      if (Eallamp.Items[i].compare(0, 2, kod) == 0) {
        Eallamp.ItemIndex = i;
        break;
      }
    Eallamp.Text = Eallamp.ItemIndex >= 0 ? Eallamp.Items[Eallamp.ItemIndex] : r.allamp;
  }
  CBny_fajta.Hint = CBny_fajta.Current();
}

// Writes into the shared DOLGOZOKrek itself, not into a copy. The titles and the citizenship
// follow only when Store has accepted the bound fields.
bool TDRlapForm::Mentes() {
  auto& r = DOLGOZOKrek;
  if (!kotes_.Store(r)) return false;
  r.titulus1 = ui::binding::Padded(Etitulus1.Current(), 7);
  r.titulus2 = ui::binding::Padded(Etitulus2.Current(), 7);
  // A row starting with HU is stored as just HU; shorter text is kept whole.
  r.allamp = Eallamp.Current().substr(0, 2);
  return true;
}

// A negative pozicio means a new employee, who gets a proposed number and a default citizenship.
// Otherwise DOLGOZOKrek must already hold the employee at pozicio, because it is remembered in
// olvasott_ for the write-back. Betoltes comes last so that the defaults appear too.
void TDRlapForm::FormActivate() {
  valtozott = false;
  if (pozicio < 0) {
    pozicio = -1;
    DOLGOZOKrek.ssz = DolgozoKodJavaslat();
    // Most people employed here are Hungarian; a citizenship left empty would be no answer.
    if (Levag(DOLGOZOKrek.allamp).empty()) DOLGOZOKrek.allamp = "HU";
  } else {
    olvasott_.Olvasva(DOLGOZOKrek);
  }
  Betoltes();
  Etitulus1.SetFocus();
}

// Saves in steps: rights, fields, dates, warnings, then the write. A step that fails returns with
// the sheet still open, because ModalResult is set only at the end.
void TDRlapForm::RogzitesGombClick() {
  if (!KezeloJogaKeres(kDolgozoJog)) return;
  // Set before the checks, so a sheet that is refused and then cancelled still makes the caller
  // reload.
  valtozott = true;
  // Checked on a copy first, so a refused sheet leaves the loaded record for the address sync.
  const DOLGOZOKtype betoltott = DOLGOZOKrek;
  if (!Mentes()) return;
  if (std::string hiba = DatumHiba(DOLGOZOKrek); !hiba.empty()) {
    DOLGOZOKrek = betoltott;
    ui::ShowMessage(hiba);
    return;
  }
  // From here the edited values live in uj and the shared record is back to what was loaded, so a
  // no to the warnings or a failed write leaves the following of fields as it was.
  DOLGOZOKtype uj = DOLGOZOKrek;
  DOLGOZOKrek = betoltott;
  // Unlike a date error, warnings do not block: they are joined into one question, and a yes saves
  // the sheet as typed.
  if (const auto f = RogzitesElottiFigyelmeztetesek(uj); !f.empty()) {
    std::string kerdes;
    for (const std::string& u : f) kerdes += u + "\r";
    if (!ui::YesNo(kerdes + "Ennek ellenére így rögzítsem?")) return;
  }
  if (pozicio >= 0) {
    if (!AdatlapVisszairas("A dolgozó adatlapja", olvasott_,
                           [&] { return DolgozoVisszairas(uj, pozicio, olvasott_); }))
      return;
  } else {
    switch (DolgozoRogzites(uj, pozicio)) {
      case DolgozoRogzitesEredmeny::MarLetezik:
        // The sheet stays open with everything typed, so the number can be corrected.
        ui::ShowMessage("Már létezik ez az adóazonosító a listában!");
        return;
      case DolgozoRogzitesEredmeny::Felveve:
        // An empty tax number is accepted; the reminder appears after the employee has been added
        // and does not stop the save.
        if (Levag(uj.adoazon).empty())
          ui::ShowMessage(
              "Nem adott meg adóazonosítót. Amennyiben kifelejtette, kérem pótolja, ha ez így jó, továbbmehet.");
        break;
    }
  }
  // Reached only after a completed write, so the caller finds the saved values in the shared
  // record.
  DOLGOZOKrek = uj;
  ModalResult = ui::mrOk;
}

void TDRlapForm::MegseGombClick() {
  // On Escape the focus is still in the field being edited, so it is moved away before the sheet
  // closes.
  MegseGomb.SetFocus();
  ModalResult = ui::mrCancel;
}

void TDRlapForm::TorzslapGombClick() {
  TorzslapIras(DOLGOZOKrek, {CBny_fajta.Current(), CBszigfajta.Current(), Eallamp.Current()});
  NyomtatasMutatas();
}

// The birth date is handed over along with the number. The messages only inform: nothing here
// changes the text or puts the focus back.
void TDRlapForm::EadoazonExit() {
  for (const auto& u : AdoazonEllenorzes(Eadoazon.Text, Eszulido.Text)) ui::ShowMessage(u);
}

void TDRlapForm::EtajszamExit() {
  for (const auto& u : TAJszamEllenorzes(Etajszam.Text)) ui::ShowMessage(u);
}

// An empty result lets the value pass. Index 0 is refused like -1, so the first row of the table
// does not count as a choice.
std::string TDRlapForm::CBnemeExit(const std::string&) {
  return CBneme.ItemIndex > 0 ? std::string() : "Válassza ki a dolgozó nemét!";
}

// Keeps the hint equal to the chosen text, as Betoltes does on loading; without a selected row it
// is cleared and the focus returns to the list.
void TDRlapForm::CBny_fajtaChange() {
  if (CBny_fajta.ItemIndex >= 0) {
    CBny_fajta.Hint = CBny_fajta.Current();
    return;
  }
  ui::ShowMessage("Válassza ki a nyugdíjas státuszt!");
  CBny_fajta.Hint.clear();
  CBny_fajta.SetFocus();
}

void TDRlapForm::CBszigfajtaChange() {
  if (CBszigfajta.ItemIndex >= 0) return;
  ui::ShowMessage("Válasszon okmánytípust!");
  CBszigfajta.SetFocus();
}

// While the box is unticked, the first row starting with HU replaces whatever citizenship was
// there. A ticked box changes nothing.
void TDRlapForm::CBkulfoldiClick() {
  if (CBkulfoldi.Checked) return;
  for (int i = 0; i < Eallamp.Items.Count(); ++i)
    if (Eallamp.Items[i].compare(0, 2, "HU") == 0) {
      Eallamp.ItemIndex = i;
      Eallamp.Text = Eallamp.Items[i];
      return;
    }
}

// Raises only the two-character code to upper case: a typed hu becomes HU, and any text after it
// stays as typed. The result is looked up in the list again, and remains as free text when no row
// is found.
void TDRlapForm::EallampExit() {
  const std::string t = Eallamp.Current();
  const std::string uj = platform::UpperCase(t.substr(0, 2)) + (t.size() > 2 ? t.substr(2) : std::string());
  if (uj == t) return;
  Eallamp.ItemIndex = Eallamp.Items.IndexOf(uj);
  Eallamp.Text = uj;
}

// EnterToNext gets the key first. Escape cancels only while a control has the focus, and key is
// zeroed to mark it as used.
void TDRlapForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE && ActiveControl()) {
    key = 0;
    MegseGombClick();
  }
}
