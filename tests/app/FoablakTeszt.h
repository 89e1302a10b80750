#pragma once
// A main window carrying only the menu, for the menu's tests.
#include <stdexcept>
#include <string>

#include "app/FomenuAblak.h"
#include "ui/Form.h"

class FoablakTeszt : public ui::Form {
 public:
  FoablakTeszt() : ui::Form("FoablakTeszt") {
    Caption = "Salvix";
    Menu = &MainMenu1;
    pontok.Felepites(MainMenu1);
  }
  ui::MainMenu MainMenu1{*this, "MainMenu1"};
  FomenuPontok pontok;
  ui::MenuItem& P(const std::string& nev) {
    ui::MenuItem* m = pontok.Pont(nev);
    if (!m) throw std::logic_error("nincs ilyen menüpont: " + nev);
    return *m;
  }
};
