#pragma once
// "Lista készítése folyamatban": the progress window of long runs. A run shows it (not
// modally), sets Feladat, moves Csik and closes it; "Mégse" only closes the window, the run
// goes on. MasolasBekotes connects the file services' copy progress to this window.
#include <string>

#include "ui/Form.h"

class TListaKeszForm : public ui::Form {
 public:
  TListaKeszForm();

  ui::Label LFeldolgozas{*this, "LFeldolgozas", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Edit Feladat{*this, "Feladat"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  // Shows what is processed and how far it got, on screen at once.
  void Kijelzes(const std::string& feladat);
  void Allas(int szazalek);

  void FormActivate();
  void MegseGombClick();
};

// Routes the copy progress of the file services (CopyProgressDisplay) to the progress window.
void ListaKeszMasolasBekotes();
