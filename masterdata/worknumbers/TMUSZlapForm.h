#pragma once
// "Munkaszám adatai": the editor of the work number in `MSZAMOKrek`.
#include <cstdint>

#include "core/dialogs/TAdatlapForm.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"

class TMUSZlapForm : public TAdatlapForm {
 public:
  TMUSZlapForm();

  int64_t pozicio = -1;

  ui::Edit Ekod{*this, "Ekod"};
  ui::Edit Enev{*this, "Enev"};
  ui::Edit Ebanksz{*this, "Ebanksz"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void MUSZrekFeltoltes();
  void RogzitesGombClick();
  void MegseGombClick();

 protected:
  void Megse() override { MegseGombClick(); }

 private:
  OlvasottRekord<MSZAMOKtype> olvasott_;
};
