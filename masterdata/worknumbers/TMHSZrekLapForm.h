#pragma once
// "Megosztás <employee>": the editor of the split line in `MSZHrek` of the relationship in
// `JOGVISZrek`, in the month file `MSZHfile` names.
#include <cstdint>

#include "core/dialogs/TAdatlapForm.h"
#include "masterdata/Rekordok.h"

class TMHSZrekLapForm : public TAdatlapForm {
 public:
  TMHSZrekLapForm();

  int64_t pozicio = -1;

  ui::Edit Essz{*this, "Essz"};
  ui::Edit Ejvssz{*this, "Ejvssz"};
  ui::Edit Ehonap{*this, "Ehonap"};
  ui::Edit Ekod{*this, "Ekod"};
  ui::Label NevLabel{*this, "NevLabel"};
  ui::Edit Earany{*this, "Earany"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void EkodExit();
  void EkodKeyDown(int& key, ui::Shift shift);
  void RogzitesGombClick();

 protected:
  void Megse() override { Close(); }

 private:
  MSZHtype eredeti_;
};
