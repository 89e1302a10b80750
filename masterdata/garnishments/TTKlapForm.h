#pragma once
// "Tartási kötelezettség nyilvántartó lapja": the editor of the garnishment in `TARTKOTrek`.
#include <cstdint>
#include <string>

#include "core/dialogs/TAdatlapForm.h"
#include "masterdata/Rekordok.h"
#include "ui/FieldBinding.h"

class TTKlapForm : public TAdatlapForm {
 public:
  TTKlapForm();

  int64_t pozicio = -1;

  ui::CheckBox CBaktiv{*this, "CBaktiv", "Aktív (kell vonni a jövedelmekből) felfüggesztéshez vegye ki a pipát"};
  ui::Edit Ehatsz{*this, "Ehatsz"};
  ui::Edit EKelte{*this, "EKelte"};
  ui::ComboBox CBfajta{*this, "CBfajta"};
  ui::Edit Eossz{*this, "Eossz"};
  ui::Edit Ehmin{*this, "Ehmin"};
  ui::Edit Ehszaz{*this, "Ehszaz"};
  ui::Edit Ehatra{*this, "Ehatra"};
  ui::Edit Ekedvn{*this, "Ekedvn"};
  ui::Edit Ekirsz{*this, "Ekirsz"};
  ui::Edit Ekcim{*this, "Ekcim"};
  ui::Edit Ebanksz{*this, "Ebanksz"};
  ui::Edit EIBAN{*this, "EIBAN"};
  ui::Edit Ebankn{*this, "Ebankn"};
  ui::Edit Ebirsz{*this, "Ebirsz"};
  ui::Edit Ebcim{*this, "Ebcim"};
  ui::Edit Emegj{*this, "Emegj"};
  ui::Label Megjegyzes{*this, "Megjegyzes", "Kérjük, hogy kitöltés előtt olvassa el a kézikönyv vonatkozó fejezetét!"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void TKrekFeltoltes();
  // False, after the message naming the field, when a typed field is refused.
  bool TKrekMentes();
  void EhatszExit();
  void EKelteEnter();
  void RogzitesGombClick();
  void MegseGombClick();

 protected:
  void Megse() override { MegseGombClick(); }

 private:
  ui::FieldBinding<TKtype> kotes_;
  OlvasottRekord<TKtype> olvasott_;
};
