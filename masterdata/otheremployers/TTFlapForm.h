#pragma once
// "Többes foglalkoztató adatlapja": the editor of one other employer in `TOBBESFOGLrek`. For a
// relationship's employer F1 in the name takes one over from the company's database.
#include <cstdint>

#include "core/dialogs/TAdatlapForm.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"

class TTFlapForm : public TAdatlapForm {
 public:
  TTFlapForm();

  int64_t pozicio = -1;    // record number edited, -1 for a new record
  int32_t dolgozo = 0;
  int32_t jogviszony = 0;

  ui::Label LNev{*this, "LNev", "Adózó / Cég neve"};
  ui::Edit Enev{*this, "Enev"};
  ui::Label LAdoazon{*this, "LAdoazon", "Adóazonosító jel"};
  ui::Edit Eadoazon{*this, "Eadoazon"};
  ui::Label LAdoszam{*this, "LAdoszam", "Adószám"};
  ui::Edit Eadoszam{*this, "Eadoszam"};
  ui::RadioButton RBszekhely{*this, "RBszekhely", "Székhely"};
  ui::RadioButton RBlakohely{*this, "RBlakohely", "Lakóhely"};
  ui::Label LIRSZ{*this, "LIRSZ", "Ir.szám"};
  ui::Edit EIRSZ{*this, "EIRSZ"};
  ui::Label LVaros{*this, "LVaros", "Város"};
  ui::Edit Evaros{*this, "Evaros"};
  ui::Label LUtca{*this, "LUtca", "Cím"};
  ui::Edit Eutca{*this, "Eutca"};
  ui::Label LJell{*this, "LJell", "Jellege"};
  ui::ComboBox CBjell{*this, "CBjell"};
  ui::Label LHazsz{*this, "LHazsz", "Házszám"};
  ui::Edit Ehazsz{*this, "Ehazsz"};
  ui::Label LEpul{*this, "LEpul", "Épület"};
  ui::Edit Eepul{*this, "Eepul"};
  ui::Label LLH{*this, "LLH", "Lépcsőház"};
  ui::Edit ELH{*this, "ELH"};
  ui::Label LEm{*this, "LEm", "Emelet"};
  ui::Edit Eem{*this, "Eem"};
  ui::Label LAjto{*this, "LAjto", "Ajtó"};
  ui::Edit Eajto{*this, "Eajto"};
  ui::Label LKezd{*this, "LKezd", "Érvényesség kezdete"};
  ui::Edit EKezd{*this, "EKezd"};
  ui::Label LVege{*this, "LVege", "Érvényesség vége"};
  ui::Edit EVege{*this, "EVege"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void Betoltes();
  // False, after the message naming the field, when a typed date is refused.
  bool Mentes();
  void RogzitesGombClick();
  void EnevKeyDown(int& key, ui::Shift shift);
  void MegseGombClick();

 protected:
  void Megse() override { MegseGombClick(); }

 private:
  ui::FieldBinding<TFtype> kotes_;
  OlvasottRekord<TFtype> olvasott_;
};
