#pragma once
// "Munkaidő keretesek óráinak beállítása": the frame hours of many job entries set at once.
#include <functional>

#include "ui/Controls.h"
#include "ui/Form.h"

class TJVMoraBeallForm : public ui::Form {
 public:
  TJVMoraBeallForm();

  // Shows the backup and restore window; set by the program when it has one.
  static inline std::function<void()> MentesAblak;

  ui::Label LEMKido{*this, "LEMKido", "Állítás azoknál a dolgozóknál, akiknek a \"hány havi\" mező tartalma:"};
  ui::Edit EMKido{*this, "EMKido"};
  ui::Label LEnapiOra{*this, "LEnapiOra", "Állítás azoknál a dolgozóknál, akinek a napi óraszáma"};
  ui::Edit EnapiOra{*this, "EnapiOra"};
  ui::Label LOra1{*this, "LOra1", "óra"};
  ui::Label LKezdoHo{*this, "LKezdoHo", "Időkeret kezdő hónapja"};
  ui::ComboBox CBkezdoHo{*this, "CBkezdoHo"};
  ui::Label LZaroHo{*this, "LZaroHo", "záró hónap"};
  ui::ComboBox CBzaroHo{*this, "CBzaroHo"};
  ui::Label LEoraszam{*this, "LEoraszam", "Az időintervallum összes munkanapi óraszáma"};
  ui::Edit Eoraszam{*this, "Eoraszam"};
  ui::Label LOra2{*this, "LOra2", "óra"};
  ui::CheckBox CBujkent{*this, "CBujkent",
                        "A munkaidő adat rögzítése új jogviszony kiegészítő adatként (tól-ig érvényes)"};
  ui::CheckBox CBbiztos{*this, "CBbiztos", "Egészen biztosan beírhatja a program a fenti adatot a dolgozókhoz"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MentesGomb{*this, "MentesGomb", "Biztonsági &mentés készítése"};
  ui::Label LCsik{*this, "LCsik", "Folyamat"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button BeazarasGomb{*this, "BeazarasGomb", "&Bezárás"};

  void FormActivate();
  void CBkezdoHoChange();
  void OratSzamol();
  void EMKidoChange();
  void EnapiOraChange();
  void CBbiztosClick();
  void CBujkentClick();
  void RendbenGombClick();
  void MentesGombClick();
  void BeazarasGombClick();

 private:
  bool tolt_ = false;  // the window sets its own fields: no change unticks "biztos"
};
