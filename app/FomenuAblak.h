#pragma once
// The main menu as controls of the main window, built from the menu tree (app/Fomenu.h).
#include <memory>
#include <string>
#include <vector>

#include "ui/Form.h"

class FomenuPontok {
 public:
  FomenuPontok() = default;
  FomenuPontok(const FomenuPontok&) = delete;
  FomenuPontok& operator=(const FomenuPontok&) = delete;
  // The items leave the rights registration with the window.
  ~FomenuPontok();

  // Adds every item of the tree under `menu`, each clicking its handler, and registers the
  // items with the rights (core/company/Kezelok.h). Guarded items stay disabled until the first
  // enabling by rights; the others are enabled when their handler is built.
  void Felepites(ui::MainMenu& menu);
  // The item of that name; nullptr when there is none.
  ui::MenuItem* Pont(const std::string& nev) const;

 private:
  std::vector<std::unique_ptr<ui::MenuItem>> pontok_;
};
