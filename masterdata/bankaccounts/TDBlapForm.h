#pragma once
// "Bankszámla adatai": the editor of one bank account, `DOLGBANKrek`. The list window sets
// `pozicio` (-1 for a new account) and, for a change, `eredeti`: the account as it was read,
// by which the editor finds it again when it writes it back.
#include <cstdint>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"
#include "ui/Form.h"

class TDBlapForm : public ui::Form {
 public:
  TDBlapForm();

  int64_t pozicio = -1;
  DBtype eredeti;

  ui::Label LSzla{*this, "LSzla", "Bankszámla szám"};
  ui::Edit Eszla{*this, "Eszla"};
  ui::Label LIBAN{*this, "LIBAN", "IBAN"};
  ui::Edit EIBAN{*this, "EIBAN"};
  ui::Label LDEV{*this, "LDEV", "Devizanem"};
  ui::Edit EDEV{*this, "EDEV"};
  ui::Label LBnev{*this, "LBnev", "Bank neve"};
  ui::Edit Ebnev{*this, "Ebnev"};
  ui::Label LBcim{*this, "LBcim", "Bank címe"};
  ui::Edit Ebcim{*this, "Ebcim"};
  ui::Label LFixft{*this, "LFixft", "Fix összegű"};
  ui::Edit Efixft{*this, "Efixft"};
  ui::Label LEgyseg{*this, "LEgyseg", "Ft"};
  ui::Label LSzaz{*this, "LSzaz", "Százalékos"};
  ui::Edit Eszaz{*this, "Eszaz"};
  ui::Label LSzazJel{*this, "LSzazJel", "%"};
  ui::Label LKezd{*this, "LKezd", "Haszn.kezd."};
  ui::Edit Ekezd{*this, "Ekezd"};
  ui::Label LVege{*this, "LVege", "Vége"};
  ui::Edit Evege{*this, "Evege"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void DBbetoltes();
  void DBmentes();
  void RogzitesGombClick();
  void MegseGombClick();
  void EszlaExit();
  void EfixftExit();
  void EszazExit();
  void EDEVExit();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  // Whether another account of the employee has the number `szla`.
  bool MasikUgyanez(const std::string& szla) const;
  OlvasottRekord<DBtype> olvasott_;
};
