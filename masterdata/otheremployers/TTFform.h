#pragma once
// "Többes foglalkoztatók": the company's database of other employers (`dolgozo` 0) or the other
// employers of one relationship, with adding, changing and deleting them.
#include <cstdint>
#include <vector>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/TListaForm.h"

class TTFform : public TListaForm {
 public:
  TTFform();

  int32_t dolgozo = 0;     // 0: the database; else the relationship's employee
  int32_t jogviszony = 0;  // the relationship's number

  ui::Label Label1{*this, "Label1"};
  TExtListBox Lista{*this, "Lista"};
  ui::Label Label2{*this, "Label2"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "&Bezárás"};

  void FormActivate();
  void ListaFeltoltes();
  void ListaClick();
  void ListaKeyPress(char& key);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void BezarasGombClick();

 private:
  int32_t KijeloltSsz() const;
  // Shows the sheet of record `n` (-1: a new one), then refills.
  void Adatlap(int64_t n);
  int pozi = -1;
  std::vector<int32_t> sszek_;  // the serial of each line's employer
};
