#pragma once
// "Bérjegyzék": the choices of the pay register, shared with the signature sheet and the cash
// denomination list. The main menu re-captions and re-arranges it for the list it opens
// (MenuSzerint) and puts it back afterwards (Visszaallitas); the lists take its choices.
#include "payout/paylists/FizetesiListak.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TBJform : public ui::Form {
 public:
  TBJform();

  ui::ComboBox CBHonap{*this, "CBHonap"};
  ui::Edit EMHirsz{*this, "EMHirsz"};
  ui::CheckBox CBosszMSZ{*this, "CBosszMSZ", "Összes munkaszámra, bontva"};
  ui::Label LMunkaszam{*this, "LMunkaszam", "Legyűjtendő munkaszám"};
  ui::Edit Emunkaszam{*this, "Emunkaszam"};
  ui::CheckBox CBegyszFogl{*this, "CBegyszFogl", "Egyszerűsített foglalkoztatást is"};
  ui::CheckBox CBkilepettis{*this, "CBkilepettis", "Kilépett dolgozókat is kérem"};
  ui::CheckBox CBreszletes{*this, "CBreszletes", "Munkáltatói fizetendők részletesen"};
  ui::ComboBox CBfmod{*this, "CBfmod"};
  ui::ComboBox CBjelleg{*this, "CBjelleg"};
  ui::ComboBox CBber{*this, "CBber"};
  ui::Edit ENyomtDatum{*this, "ENyomtDatum"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();

  // The caption and controls for the list the menu item `cim` prints ("Bérjegyzék", "Aláíró
  // ív", "Címletjegyzék"), and back to the pay register's after the showing.
  void MenuSzerint(const std::string& cim);
  void Visszaallitas();

  FizetesiListaOpciok Opciok() const;
};
