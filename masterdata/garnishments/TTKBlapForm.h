#pragma once
// "Tartási kötelezettség / letiltás megbontása": the editor of the split in `TKBrek`.
#include <cstdint>

#include "core/dialogs/TAdatlapForm.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"

class TTKBlapForm : public TAdatlapForm {
 public:
  TTKBlapForm();

  int64_t pozicio = -1;

  ui::Edit Ehatsz{*this, "Ehatsz"};
  ui::Edit Emegn{*this, "Emegn"};
  ui::CheckBox CBnemcs{*this, "CBnemcs", "A levonás ezen része nem csökkenti az eredeti tartozást"};
  ui::Edit Eszaz{*this, "Eszaz"};
  ui::Edit Efixft{*this, "Efixft"};
  ui::Edit Ekedvn{*this, "Ekedvn"};
  ui::Edit Ekirsz{*this, "Ekirsz"};
  ui::Edit Ekcim{*this, "Ekcim"};
  ui::Edit Ebanksz{*this, "Ebanksz"};
  ui::Edit EIBAN{*this, "EIBAN"};
  ui::Edit Ebankn{*this, "Ebankn"};
  ui::Edit Ebirsz{*this, "Ebirsz"};
  ui::Edit Ebcim{*this, "Ebcim"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Betoltes();
  // False, after the message naming the field, when a typed field is refused.
  bool Mentes();
  void RogzitesGombClick();
  void MegseGombClick();

 protected:
  void Megse() override { MegseGombClick(); }

 private:
  ui::FieldBinding<TKBtype> kotes_;
  OlvasottRekord<TKBtype> olvasott_;
};
