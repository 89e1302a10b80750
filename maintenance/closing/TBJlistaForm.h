#pragma once
// "Tárolt összesítők": the stored results of a month or of the whole year, filtered by kind,
// employee and relationship; a double click shows one result's totals. The check button moves
// the month's results and lines that lost their keys to the archives.
#include <string>

#include "ui/Form.h"

class TBJlistaForm : public ui::Form {
 public:
  TBJlistaForm();

  ui::Label Label1{*this, "Label1", "Hónap"};
  ui::ComboBox CBhonap{*this, "CBhonap"};
  ui::Label Label2{*this, "Label2", "Dolgozó"};
  ui::Edit ESSZ{*this, "ESSZ"};
  ui::Label Label3{*this, "Label3", "Jogviszony"};
  ui::Edit EJV{*this, "EJV"};
  ui::RadioButton RBmind{*this, "RBmind", "Összes számfejtés"};
  ui::RadioButton RBnormal{*this, "RBnormal", "Normál számfejtés"};
  ui::RadioButton RBegyszerusitett{*this, "RBegyszerusitett", "Egyszerűsített fogl."};
  ui::Label Fejsor{*this, "Fejsor"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button AdatEllGomb{*this, "AdatEllGomb", "Adatok ellenőrzése"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void CBhonapChange();
  void ESSZKeyPress(char& key);
  void ESSZKeyDown(int& key, ui::Shift shift);
  void EJVKeyDown(int& key, ui::Shift shift);
  void ListaClick();
  void ListaDblClick();
  void ListaBetoltes();
  void AdatEllGombClick();
  void BezarasGombClick();

 private:
  std::string listazott_;              // the file the lines' record numbers belong to
  std::vector<uint64_t> lenyomatok_;   // each line's record as it was listed
};
