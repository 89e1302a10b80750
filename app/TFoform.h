#pragma once
// The main window: title, the company and year being worked on, the working date, the printer,
// the logged-in operator, and the main menu. Its first activation runs the start-up (login,
// company choice, opening the company's year).
#include "app/FomenuAblak.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TFoform : public ui::Form {
 public:
  TFoform();

  ui::Label UserNeve{*this, "UserNeve"};
  ui::Label LabelBej{*this, "LabelBej", "bejelentkezve"};
  ui::Label ProgramCimke{*this, "ProgramCimke"};
  ui::Label LokalisCimke{*this, "LokalisCimke", "Figyelem! Ne rögzíts adatot, csak betekintő (lokális) mód!"};
  ui::GroupBox GroupBox2{*this, "GroupBox2"};
  ui::Edit KonyveltCegNev{*this, "KonyveltCegNev"};
  ui::ComboBox Evvalaszto{*this, "Evvalaszto"};
  ui::Label Label11{*this, "Label11"};
  ui::Button NyomtGomb{*this, "NyomtGomb", "Nyomtató"};
  ui::Image SajatLogo{*this, "SajatLogo"};

  // The main menu, built from the menu tree; its items reach this window's handlers through
  // the menu's targets "TFoform.<handler>".
  ui::MainMenu MainMenu1{*this, "MainMenu1"};
  FomenuPontok Menupontok;

  // Start-up steps of window creation; run once by the program block.
  void FormCreate();
  void FormActivate();
  void FormCloseQuery(bool& canClose);
  void Vge1Click();
  void Msikkezelbejelentlezse1Click();
  void Knyveltcgmveletek1Click();
  void Nyomtatbelltsa1Click();
  void NyomtatoKiiras();

 private:
  void Elrendezes();
  void KezeloKiiras();
  bool Naplozva(const std::string& szoveg);
  void RogzitettMunkaDatum();
  void MentesEmlekeztetes();
};
