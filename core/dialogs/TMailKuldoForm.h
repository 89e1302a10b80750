#pragma once
// "E-mail küldése": one mail with the company's data package attached, handed to the desktop's
// mail program, which shows it to the operator to check and send. The operator's own address
// and name are remembered in P/sajattxt.txt.
//
//   auto& m = ui::Ablak<TMailKuldoForm>();
//   m.mit = 2;                 // 2: the package to a typed address, 3: to the support desk
//   m.ShowModal();
//   if (m.ok) HNiras("Mentés mail-ben küldése: " + m.Eemailcim.Text);
#include <string>

#include "ui/Form.h"

class TMailKuldoForm : public ui::Form {
 public:
  TMailKuldoForm();

  int mit = 2;
  // The package attached; empty: the company's package W/C/csomag.dcf as it stands.
  std::string melleklet;
  // Set once a mail was handed over to the mail program (not merely attempted).
  bool ok = false;
  // The main window's program title, set by the caller (it reads the title label).
  std::string ProgramCim;

  ui::Label StaticText6{*this, "StaticText6", "Küldő adatai"};
  ui::Edit Eemailcim{*this, "Eemailcim"};
  ui::Edit Ecimzett{*this, "Ecimzett"};
  ui::Edit Etargy{*this, "Etargy"};
  ui::Edit ESajatMailCim{*this, "ESajatMailCim"};
  ui::Edit ESajatNev{*this, "ESajatNev"};
  ui::Button KuldesGomb{*this, "KuldesGomb", "Küldés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void FormClose();
  void KuldesGombClick();
  void MegseGombClick();
  void SajatAdatBeolvasas();
  void SajatAdatTarolas();

 private:
  // The sender's own data was read (or made on a first use) this time the window opened: only
  // then is it stored back on closing.
  bool sajatBetoltve_ = false;
};

// The problem report the support desk gets in the body of a `mit` 3 mail (lines end in CR).
std::string UgyfelszolgalatiSzoveg(const std::string& sajatNev);

// Hands one mail to the mail program: 0 when it took it; otherwise the error is shown
// ("Hiba a levél küldésekor (n).") and its number returned. The sender is the mail program's own.
int LevelKuldes(const std::string& targy, const std::string& szoveg, const std::string& melleklet,
                const std::string& cimzett);
