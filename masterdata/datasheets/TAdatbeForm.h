#pragma once
// The opening data of the relationship in `JOGVISZrek` ("Dolgozó jogviszonyhoz tartozó nyitó
// adatai" when the employee list opens it): its data-sheet rows, stored all at once or dropped.
#include <string>

#include "masterdata/datasheets/NyitoAdatok.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TAdatbeForm : public ui::Form {
 public:
  TAdatbeForm();

  std::string fnev;   // "ADATLAP" + year
  bool ok = false;    // the local copy of the data file is whole

  ui::Label Fejlec{*this, "Fejlec"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzít, kilép"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Kilép, nem rögzít"};

  void FormActivate();
  void FormClose();
  void ListaLetrehozas();
  void ListaBetoltes();
  void ListaClick();
  void ListaKeyPress(char& key);
  void ListaDblClick();
  void RogzitesGombClick();
  void BezarasGombClick();

  std::string MunkaFajl() const;  // P/MDATMUNK.DTA, this copy's own

 private:
  int listapoz_ = -1;
  // The rows as read when the work file was made: a store goes only over them.
  NyitoOlvasott olvasott_;
};
