#include "core/company/TKezeloValForm.h"

#include <utility>

#include "core/company/HasznalatiNaplo.h"
#include "core/company/Kezelok.h"
#include "core/text/QFuggvenyekUnit.h"
#include "core/runtime/RunState.h"
#include "platform/Encoding.h"
#include "platform/Jelszo.h"
#include "ui/Messages.h"
#include "ui/NyitottJogNelkul.h"

namespace {
const char* const kUresNev = "Nem megengedett az üres kezelő név!";
const char* const kUresJelszo = "Nem megengedett az üres jelszó!";
const char* const kVisszairasHiba = "Nem sikerült a visszaírás!";
const char* const kNevKodlapon =
    "A kezelő neve olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt). Kérem, "
    "csak magyar és latin betűket, számokat és írásjeleket használjon!";
const char* const kUjJelszoKell =
    "Az Ön jelszava olyan karakterekből állt, amelyeket a program nem tud tárolni, ezért kérdőjelekként "
    "tárolta. Kérem, adjon meg most új jelszót!";
const char* const kUjJelszoNelkul = "Új jelszó nélkül a belépés nem sikerült, a program kilép.";
const char* const kJelszoKodlapon =
    "A jelszó olyan karaktert tartalmaz, amelyet a program nem tud tárolni (például cirill betűt). Kérem, csak "
    "magyar és latin betűket, számokat és írásjeleket használjon!";

// An operators file brought from another installation holds digests this one cannot check:
// nobody could log in, and the operator must learn the way out. True when the operator of
// that name has such a digest, or, for an unknown name, when every active operator has one.
bool KezeloJelszavaNemEllenorizheto(const std::string& nev) {
  bool vanAktiv = false, mindIdegen = true;
  for (const auto& k : KezelokBeolvasasa()) {
    if (!k.aktiv) continue;
    bool idegen = !platform::JelszoKivonatE(k.jelszo);
    if (platform::SameTextNoCase(KezeloNeve(k), Levag(nev))) return idegen;
    vanAktiv = true;
    mindIdegen = mindIdegen && idegen;
  }
  return vanAktiv && mindIdegen;
}
}  // namespace

TKezeloValForm::TKezeloValForm() : ui::Form("TKezeloValForm") {
  Caption = "Bejelentkezés a rendszerbe";
  // Logging in needs no right: who logs in has none yet, and the window writes only the login.
  IrasEngedely = ui::SajatJoguAblak;
  Sizeable = false;
  Edit1.MaxLength = kKezeloNevHossz;
  Edit2.MaxLength = kJelszoHossz;
  Edit2.PasswordChar = '*';
  // A name or password outside the code page ends a login attempt and is refused where it is set,
  // with this window's own words.
  Edit1.KodlapotAblakDonti = Edit2.KodlapotAblakDonti = true;
  // Entering an editor selects what it holds, so a name or password typed there replaces it.
  Edit1.AutoSelect = Edit2.AutoSelect = true;
  RendbenGomb.Default = true;
  MegseGomb.Cancel = true;

  OnActivate = On(&TKezeloValForm::FormActivate);
  OnClose = On(&TKezeloValForm::FormClose);
  Edit1.OnExit = On(&TKezeloValForm::Edit1Exit);
  Edit2.OnExit = On(&TKezeloValForm::Edit2Exit);
  Edit1.OnKeyDown = On(&TKezeloValForm::Edit1KeyDown);
  // The message of the left name editor counts only for a click that left it straight away.
  Edit2.OnEnter = [this] { nevUzenetKint_ = false; };
  CBkiir.OnClick = On(&TKezeloValForm::CBkiirClick);
  RendbenGomb.OnClick = On(&TKezeloValForm::RendbenGombClick);
  MegseGomb.OnClick = On(&TKezeloValForm::MegseGombClick);

  auto& l = Layout();
  l.Fields().Field(LNev, Edit1).Field(LJelszo, Edit2).Field(CBkiir);
  l.Buttons().Add(RendbenGomb).Add(MegseGomb);
}

void TKezeloValForm::FormActivate() {
  Edit1.Clear();
  Edit2.Clear();
  hanyadik = 1;
  mod_pwd.clear();
  CBkiirClick();
  switch (mit) {
    case 2: Caption = "Felvétel a kezelő listába"; break;
    case 3: Caption = "Kérem az aktuális jelszót!"; break;
    case 4: Caption = "Kezelő módosítása"; break;
    default: Caption = "Bejelentkezés a rendszerbe"; break;
  }
  if (mit == 3) Edit1.Text = KezeloNev;
  if (mit == 4) Edit1.Text = KezeloNeve(ULSTrek);
  Edit1.Enabled = mit != 3;
  if (Edit1.Enabled) Edit1.SetFocus();
  else Edit2.SetFocus();
}

// The window lives for the whole run: a typed password is not kept in it after use.
void TKezeloValForm::FormClose() {
  Edit2.Clear();
  mod_pwd.clear();
  if (ujJelszoKell_) {
    ujJelszoKell_ = false;
    BelepesAllapot = 0;
    ui::ShowMessage(kUjJelszoNelkul);
  }
  if (hivoMit_) mit = std::exchange(hivoMit_, 0);
  hibasProba = nullptr;
}

void TKezeloValForm::Edit1Exit() {
  Edit1.Text = Levag(Edit1.Text);
  nevUzenetKint_ = (mit == 2 || mit == 4) && Edit1.Text.empty();
  if (nevUzenetKint_) ui::ShowMessage(kUresNev);
}

// Enter after the name goes on to the password: it must not send an empty one for checking.
void TKezeloValForm::Edit1KeyDown(int& key, ui::Shift) {
  if (key != ui::VK_RETURN || !Edit2.IsEnabled()) return;
  key = 0;
  Edit2.SetFocus();
}

void TKezeloValForm::Edit2Exit() {
  Edit2.Text = Levag(Edit2.Text);
  if (mit == 3 && hanyadik >= 2 && Edit2.Text.empty()) ui::ShowMessage(kUresJelszo);
}

void TKezeloValForm::CBkiirClick() { Edit2.PasswordChar = CBkiir.Checked ? 0 : '*'; }

void TKezeloValForm::MegseGombClick() { Close(); }

void TKezeloValForm::RendbenGombClick() {
  switch (mit) {
    case 1: Bejelentkezes(); break;
    case 2: Felvetel(); break;
    case 3: JelszoModositas(); break;
    case 4: Modositas(); break;
    default: Close(); break;
  }
}

void TKezeloValForm::Bejelentkezes() {
  // A name or password the code page cannot hold is no one's: its '?' marks must not match the
  // operator whose password was set to question marks, nor the master password.
  if (Edit1.KodlaponKivul || Edit2.KodlaponKivul) {
    BelepesAllapot = 0;
    KezeloNev = Levag(Edit1.Text);
  } else {
    Belepes(Edit1.Text, Edit2.Text);
    if (BelepesAllapot > 0 && BelepesAllapot != kBiztonsagiBelepes && BelepesAllapot != kRendszerOperator &&
        KerdojelesJelszo(Edit2.Text)) {
      // Question marks match every such password: the window asks for a new one before the
      // login stands.
      ui::ShowMessage(kUjJelszoKell);
      HNiras("Kérdőjeles jelszó, új jelszó kérve");
      ujJelszoKell_ = true;
      hivoMit_ = mit;
      mit = 3;
      hanyadik = 2;
      mod_pwd.clear();
      Caption = "Kérem az új jelszót!";
      Edit1.Text = KezeloNev;
      Edit1.Enabled = false;
      Edit2.Clear();
      Edit2.SetFocus();
      return;
    }
  }
  // At a login beside an open company a mistyped name or password is asked again: ending the
  // program there would end the colleague's work in the company as well.
  if (BelepesAllapot == 0 && hibasProba && !KezeloJelszavaNemEllenorizheto(Edit1.Text)) {
    hibasProba();
    ui::ShowMessage(Edit1.KodlaponKivul || Edit2.KodlaponKivul
                        ? std::string(Edit2.KodlaponKivul ? kJelszoKodlapon : kNevKodlapon) + " Kérem, adja meg újra!"
                        : "Hibás kezelő név vagy jelszó! Kérem, adja meg újra!");
    Edit2.Clear();
    if (Edit1.KodlaponKivul) Edit1.SetFocus();
    else Edit2.SetFocus();
    return;
  }
  // A failed login ends the program: the operator is told why before it goes.
  if (BelepesAllapot == 0) {
    if (Edit1.KodlaponKivul || Edit2.KodlaponKivul)
      ui::ShowMessage(std::string(Edit2.KodlaponKivul ? kJelszoKodlapon : kNevKodlapon) +
                      " A belépés nem sikerült, a program kilép.");
    else if (KezeloJelszavaNemEllenorizheto(Edit1.Text))
      ui::ShowMessage(
          "A kezelők jelszavai egy másik telepítésből származnak, ez a telepítés nem tudja ellenőrizni "
          "őket. Lépjen be a mesterjelszóval, és a \"Kezelők beállítása\" ablakban adjon meg új jelszavakat! "
          "A program most kilép.");
    else
      ui::ShowMessage("Hibás kezelő név vagy jelszó! A belépés nem sikerült, a program kilép.");
  }
  MenupontokBeallitasa();
  ModalResult = ui::mrOk;
}

void TKezeloValForm::Felvetel() {
  // An operator without a name is not stored, and the window waits for one. Leaving the name
  // editor for the button has told the operator already.
  if (Levag(Edit1.Text).empty()) {
    if (!nevUzenetKint_) ui::ShowMessage(kUresNev);
    nevUzenetKint_ = false;
    Edit1.SetFocus();
    return;
  }
  if (!KodlaponBelul()) return;
  if (KezeloFelvitel(Edit1.Text, Edit2.Text) == FelvitelEredmeny::Betelt)
    ui::ShowMessage("Nem lehet több kezelőt felvinni. Lépjen kapcsolatba a forgalmazóval!");
  ModalResult = ui::mrOk;
}

void TKezeloValForm::JelszoModositas() {
  const std::string jelszo = Levag(Edit2.Text);
  if (hanyadik == 1) {
    bool megvan = false;
    for (const auto& k : Edit2.KodlaponKivul ? std::vector<ULSTtype>{} : KezelokBeolvasasa())
      if (KezeloEgyezik(k, Edit1.Text, jelszo)) {
        megvan = true;
        break;
      }
    if (!megvan) {
      // Typed with a character the code page cannot hold, it is no one's password, as at login.
      ui::ShowMessage(Edit2.KodlaponKivul ? kJelszoKodlapon : "Hibás saját jelszó!");
      Close();
      return;
    }
    ui::ShowMessage("Aktuális jelszó helyes!");
    Caption = "Kérem az új jelszót!";
    mod_pwd.clear();
    Edit2.Clear();
    hanyadik = 2;
    Edit2.SetFocus();
    return;
  }
  // An empty new password is never stored: the step waits for one. Leaving the editor has
  // told the operator already unless Enter was pressed in it.
  if (jelszo.empty()) {
    if (Edit2.Focused()) ui::ShowMessage(kUresJelszo);
    Edit2.SetFocus();
    return;
  }
  if (!KodlaponBelul()) return;
  if (hanyadik == 2) {
    // A replacement that login would take for the old one, or ask to replace again, is no
    // replacement: the step waits for another.
    if (const std::string hiba = UjJelszoHiba(BelepesAllapot, jelszo); !hiba.empty()) {
      ui::ShowMessage(hiba);
      Edit2.Clear();
      Edit2.SetFocus();
      return;
    }
    mod_pwd = jelszo;
    Caption = "Kérem, ismételje meg az új jelszót!";
    Edit2.Clear();
    hanyadik = 3;
    Edit2.SetFocus();
    return;
  }
  if (jelszo != mod_pwd) {
    ui::ShowMessage("Hibás a jelszó megismétlése. Nem mentettem a változást!");
  } else if (JelszoMentes(BelepesAllapot, mod_pwd)) {
    ui::ShowMessage("Az új jelszót mentettem!");
    HNirasValtozasUtan("Saját jelszó módosítása");
    if (std::exchange(ujJelszoKell_, false)) MenupontokBeallitasa();
  } else {
    // No operator record of the logged-in number: nothing was saved, and the operator is told.
    ui::ShowMessage(kVisszairasHiba);
  }
  mod_pwd.clear();
  ModalResult = ui::mrOk;
}

void TKezeloValForm::Modositas() {
  // An operator without a name could not log in by name: as when adding one, nothing is
  // stored. Leaving the editor has told the operator already unless Enter was pressed in it.
  if (Levag(Edit1.Text).empty()) {
    if (Edit1.Focused()) ui::ShowMessage(kUresNev);
    ModalResult = ui::mrCancel;
    return;
  }
  if (!KodlaponBelul()) return;
  if (KezeloModositas(ULSTrek.kezeloSzam, Edit1.Text, Edit2.Text)) ui::ShowMessage("Módosítás tárolva.");
  else ui::ShowMessage(kVisszairasHiba);
  ModalResult = ui::mrOk;
}

// A name or password set with a character the code page cannot hold would be stored with '?' in
// its place, and any other such text would then match it: it is refused, and the window waits.
bool TKezeloValForm::KodlaponBelul() {
  ui::Edit* hibas = Edit1.Enabled && Edit1.KodlaponKivul ? &Edit1 : Edit2.KodlaponKivul ? &Edit2 : nullptr;
  if (!hibas) return true;
  ui::ShowMessage(hibas == &Edit1 ? kNevKodlapon : kJelszoKodlapon);
  hibas->SetFocus();
  return false;
}

void TKezeloValForm::MenupontokBeallitasa() { ::MenupontokBeallitasa(); }
