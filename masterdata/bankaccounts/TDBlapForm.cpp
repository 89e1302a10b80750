/*
 * Edits the bank account held in the global DOLGBANKrek. Activation copies the record into the
 * fields, leaving a field may correct it or the one it conflicts with, and saving checks the
 * texts, copies them back and then appends a record or rewrites the old one. The caller fills
 * DOLGBANKrek and pozicio before showing the window, and eredeti too for a change. A refused check
 * or write-back leaves the window open with the typed values.
 */
#include "masterdata/bankaccounts/TDBlapForm.h"

#include "core/dialogs/TAdatlapForm.h"
#include "core/text/KodlapokDatumok.h"
#include "core/text/MezoEllenorzes.h"
#include "core/text/QFuggvenyekUnit.h"
#include "masterdata/AdatFajlok.h"
#include "masterdata/bankaccounts/BankszamlaAdatok.h"
#include "ui/FieldBinding.h"
#include "ui/Messages.h"

namespace {

constexpr const char* kSzlaMaszk = "99999999-99999999-99999999;1; ";
// Four characters and six groups of five make 34, the width BankszamlaIgazitas cuts the IBAN to; a
// longer mask would lose its end.
constexpr const char* kIBANmaszk = ">LL99-9999-9999-9999-9999-9999-9999;1; ";

// The file keeps single-precision amounts, which hold every whole forint up to this one.
constexpr double kMaxFixFt = 16777216;

// A field already accepted by the check before storing.
double DBlapErtek(const ui::Edit& e) {
  double v = 0;
  ReadDecimal(e.Text, 0, kMaxOsszeg, v);
  return v;
}

// A masked account field that holds nothing but its hyphens.
bool UresMaszk(const std::string& t) { return t.find_first_not_of(" -") == std::string::npos; }

}  // namespace

TDBlapForm::TDBlapForm() : ui::Form("TDBlapForm") {
  Caption = "Bankszámla adatai";
  KeyPreview = true;
  Eszla.EditMask = kSzlaMaszk;
  EIBAN.EditMask = kIBANmaszk;
  EDEV.MaxLength = 3;
  Ebnev.MaxLength = 36;
  Ebcim.MaxLength = 36;
  for (auto* e : {&Ekezd, &Evege}) {
    e->EditMask = kDatumMaszk;
    e->Width = 100;
  }
  Eszla.Width = 240;
  EIBAN.Width = 320;
  Ebnev.Width = 320;
  Ebcim.Width = 320;
  EDEV.Width = 60;
  Efixft.Width = 110;
  Eszaz.Width = 110;
  MegseGomb.Cancel = false;

  OnActivate = On(&TDBlapForm::FormActivate);
  OnKeyDown = On(&TDBlapForm::FormKeyDown);
  RogzitesGomb.OnClick = On(&TDBlapForm::RogzitesGombClick);
  MegseGomb.OnClick = On(&TDBlapForm::MegseGombClick);
  Eszla.OnExit = On(&TDBlapForm::EszlaExit);
  // An account given by its IBAN alone is recordable as soon as the IBAN is typed.
  EIBAN.OnExit = On(&TDBlapForm::EszlaExit);
  Efixft.OnExit = On(&TDBlapForm::EfixftExit);
  Eszaz.OnExit = On(&TDBlapForm::EszazExit);
  EDEV.OnExit = On(&TDBlapForm::EDEVExit);

  auto& g = Layout().Grid();
  g.Cell(0, 0, LSzla).Cell(0, 1, Eszla, 1, 3);
  g.Cell(1, 0, LIBAN).Cell(1, 1, EIBAN, 1, 3);
  g.Cell(2, 0, LDEV).Cell(2, 1, EDEV);
  g.Cell(3, 0, LBnev).Cell(3, 1, Ebnev, 1, 3);
  g.Cell(4, 0, LBcim).Cell(4, 1, Ebcim, 1, 3);
  g.Cell(5, 0, LFixft).Cell(5, 1, Efixft).Cell(5, 2, LEgyseg);
  g.Cell(6, 0, LSzaz).Cell(6, 1, Eszaz).Cell(6, 2, LSzazJel);
  g.Cell(7, 0, LKezd).Cell(7, 1, Ekezd).Cell(7, 2, LVege).Cell(7, 3, Evege);
  Layout().Buttons().Add(RogzitesGomb).Add(MegseGomb);
}

// The fields must be loaded before EszlaExit, which decides from their texts whether the account
// can be recorded.
void TDBlapForm::FormActivate() {
  olvasott_.Olvasva(eredeti);
  DBbetoltes();
  EszlaExit();
  Eszla.SetFocus();
}

void TDBlapForm::DBbetoltes() {
  const auto& r = DOLGBANKrek;
  Eszla.Text = ui::binding::MaskShown(r.szla, Eszla.EditMask);
  EIBAN.Text = ui::binding::MaskShown(r.IBAN, EIBAN.EditMask);
  EDEV.Text = Levag(r.dev);
  Ebnev.Text = Levag(r.bnev);
  Ebcim.Text = Levag(r.bcim);
  Efixft.Text = AltalanosSzam(Kerekit(0, r.fixft));
  // Rounding removes the tail of the single-precision value: 64.41 is held as about 64.410004.
  Eszaz.Text = AltalanosSzam(Kerekit(2, r.szaz));
  Ekezd.Text = ui::binding::MaskShown(r.kezd, Ekezd.EditMask);
  Evege.Text = ui::binding::MaskShown(r.vege, Evege.EditMask);
  LEgyseg.Caption = r.dev == "HUF" ? "Ft" : r.dev;
}

void TDBlapForm::DBmentes() {
  auto& r = DOLGBANKrek;
  r.ssz = DOLGOZOKrek.ssz;
  r.szla = Eszla.Text;
  r.IBAN = EIBAN.Text;
  r.bnev = Ebnev.Text;
  r.bcim = Ebcim.Text;
  r.dev = EDEV.Text;
  // The file keeps single-precision amounts: an amount is stored as the nearest such value.
  r.fixft = static_cast<float>(DBlapErtek(Efixft));
  r.szaz = static_cast<float>(DBlapErtek(Eszaz));
  r.kezd = Ekezd.Text;
  r.vege = Evege.Text;
  // Comes last because it works on the raw texts just assigned, for instance turning a currency
  // typed as "EU" into "HUF".
  BankszamlaIgazitas(r);
}

void TDBlapForm::RogzitesGombClick() {
  // A validity typed wrong would leave the account out of the month's transfers.
  // An account given by its IBAN alone needs no domestic number; one without an IBAN does.
  if (!MezoEllenorzes()
           .Szamlaszam(Eszla.Text, "Bankszámla szám", !UresMaszk(EIBAN.Text))
           .Szam(Efixft.Text, "Fix összegű", 0, kMaxFixFt)
           .Szam(Eszaz.Text, "Százalékos", 0, kMaxSzazalek)
           .Datum(Ekezd.Text, "Haszn.kezd.")
           .Datum(Evege.Text, "Vége")
           .Rendben())
    return;
  // A repeated number is only questioned, with No as the default; declining returns to the field
  // with nothing written.
  if (MasikUgyanez(Eszla.Text) &&
      !ui::YesNoDefaultNo("Ez a bankszámlaszám már szerepel a dolgozó számlái között. Így is rögzíthetem?")) {
    Eszla.SetFocus();
    return;
  }
  // The exclusion is enforced once more before DBmentes reads the amounts: 5000 and 50 % are
  // stored as 5000 and 0 %.
  EfixftExit();
  DBmentes();
  // DOLGBANKrek already holds the new values here, so the old account is looked for through
  // olvasott_.
  if (pozicio < 0) {
    BankszamlaFelvetel(DOLGBANKrek);
  } else if (!AdatlapVisszairas("A bankszámla", olvasott_,
                                [&] { return BankszamlaVisszairas(DOLGBANKrek, pozicio, olvasott_); })) {
    return;
  }
  ModalResult = ui::mrOk;
}

// Compares digits alone, so an account given only by its IBAN matches nothing. The file is read
// afresh, and pozicio -1 equals no record number, so a new account is compared with all of the
// employee's accounts.
bool TDBlapForm::MasikUgyanez(const std::string& szla) const {
  const std::string jegyek = SzamlaJegyek(szla);
  if (jegyek.empty()) return false;
  for (const BankszamlaTetel& t : Bankszamlak(DOLGOZOKrek.ssz))
    if (t.n != pozicio && SzamlaJegyek(t.rekord.szla) == jegyek) return true;
  return false;
}

void TDBlapForm::MegseGombClick() { ModalResult = ui::mrCancel; }

void TDBlapForm::EszlaExit() { RogzitesGomb.Enabled = !(UresMaszk(Eszla.Text) && UresMaszk(EIBAN.Text)); }

// Here the fixed amount wins: a new account starts at 100 %, so typing 5000 sets the percentage to
// 0. EszazExit decides the other way.
void TDBlapForm::EfixftExit() {
  if (SzamErtek(Efixft.Text) == 0 || SzamErtek(Eszaz.Text) == 0) return;
  ui::ShowMessage("Egyszerre nem lehet fix összeg és % ! A százalékos utalást nullázom!");
  Eszaz.Text = "0";
}

// The limit is applied first: 120 beside a fixed amount of 5000 becomes 100, then the fixed amount
// becomes 0.
void TDBlapForm::EszazExit() {
  if (SzamErtek(Eszaz.Text) > 100) {
    ui::ShowMessage("A százalék nem lehet nagyobb, mint 100! Módosítom!");
    Eszaz.Text = "100";
  }
  if (SzamErtek(Efixft.Text) == 0 || SzamErtek(Eszaz.Text) == 0) return;
  ui::ShowMessage("Egyszerre nem lehet fix összeg és % ! A fix összegű utalást nullázom!");
  Efixft.Text = "0";
}

void TDBlapForm::EDEVExit() { EDEV.Text = Devizanem(EDEV.Text); }

// Escape is zeroed so that it is not handled again after the cancel.
void TDBlapForm::FormKeyDown(int& key, ui::Shift shift) {
  if (EnterToNext(key, shift)) return;
  if (key == ui::VK_ESCAPE) {
    key = 0;
    MegseGombClick();
  }
}
