#pragma once
// "Munkabérek munkaszámok szerinti havi megosztása": for a chosen month, the relationships in
// force with the number of their split lines; the door to a relationship's lines and to copying
// a month.
#include <cstdint>
#include <vector>

#include "core/dialogs/TListaForm.h"
#include "masterdata/worknumbers/Munkaszamok.h"

class THaviMSZform : public TListaForm {
 public:
  THaviMSZform();

  ui::ComboBox HonapCombo{*this, "HonapCombo"};
  ui::Label Label1{*this, "Label1"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Button MegnyitasGomb{*this, "MegnyitasGomb", "Megnyitás"};
  ui::Button MasolasGomb{*this, "MasolasGomb", "&Hónapok között másolás"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  // The chosen month, 1..12; 0 when none is chosen.
  int Honap() const { return HonapCombo.ItemIndex < 0 ? 0 : HonapCombo.ItemIndex; }

  void FormActivate();
  void ListaFeltoltes();
  void HonapComboChange();
  void MegnyitasGombClick();
  void MasolasGombClick();
  void BezarasGombClick();

 private:
  int poz_ = 0;
  std::vector<HaviTetel> tetelek_;  // each line's relationship, by the line's place
};

// "Január" .. "December" after the no-choice item `elso`.
std::vector<std::string> HonapLista(const std::string& elso);
