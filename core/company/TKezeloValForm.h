#pragma once
// The login window, which also adds an operator, changes the own password and modifies an
// operator. The caller sets `mit` and shows the window modally:
//   1 login: afterwards `BelepesAllapot` and `KezeloNev` tell the outcome (0: failed or
//     cancelled, 1..99 the operator, 100 security password, 101 system operator) and the menu
//     items follow the new operator's rights;
//   2 add an operator (from the operators window);
//   3 change the own password of the logged-in operator (three steps in one showing);
//   4 modify the operator held in `ULSTrek` (from the operators window).
#include <functional>
#include <string>

#include "ui/Form.h"

class TKezeloValForm : public ui::Form {
 public:
  TKezeloValForm();

  int mit = 1;
  // Set for a login with a company open (another operator logging in): a wrong name or password
  // is told and asked again in the window, each attempt handed to `hibasProba` (the caller logs
  // it); only "Mégse" gives up. Cleared as the window closes.
  std::function<void()> hibasProba;
  int hanyadik = 1;       // step of the password change
  std::string mod_pwd;    // the new password typed in step 2

  ui::Label LNev{*this, "LNev", "Kezelő neve:"};
  ui::Edit Edit1{*this, "Edit1"};
  ui::Label LJelszo{*this, "LJelszo", "Jelszó:"};
  ui::Edit Edit2{*this, "Edit2"};
  ui::CheckBox CBkiir{*this, "CBkiir", "Jelszó karaktereinek megjelenítése"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void FormClose();
  void Edit1Exit();
  void Edit1KeyDown(int& key, ui::Shift shift);
  void Edit2Exit();
  void CBkiirClick();
  void RendbenGombClick();
  void MegseGombClick();
  // Enables the main menu items by the rights of the logged-in operator for the current company.
  void MenupontokBeallitasa();

 private:
  bool nevUzenetKint_ = false;   // leaving the name editor has just said the name is empty
  // Logged in with a password stored as question marks: the login stands only once a new one is set.
  bool ujJelszoKell_ = false;
  int hivoMit_ = 0;              // the caller's `mit`, put back as the window closes
  void Bejelentkezes();
  void Felvetel();
  void JelszoModositas();
  void Modositas();
  bool KodlaponBelul();
};
