#pragma once
// "Szabadságok módosítása": lists, or after the confirmation also rewrites, every employee's
// yearly base and children's leave. Starts afresh at each activation.
#include "ui/Controls.h"
#include "ui/Form.h"

class TSZABmodForm : public ui::Form {
 public:
  TSZABmodForm();

  ui::RadioButton RBcsakNyomt{*this, "RBcsakNyomt", "Csak lista nyomtatás"};
  ui::RadioButton RBmodosit{*this, "RBmodosit", "Adatok módosítását is kérem"};
  ui::CheckBox CBathozat_torles{*this, "CBathozat_torles", "Áthozat törlése (nyitó)"};
  ui::Label LFolyamat{*this, "LFolyamat", "Folyamat"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RBcsakNyomtClick();
  void RBmodositClick();
  void RendbenGombClick();
};
