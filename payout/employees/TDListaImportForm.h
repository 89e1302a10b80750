#pragma once
// "Dolgozók átemelése másik cégből": ticked employees of another company of the installation are
// copied into the current company. The source company is chosen from the company register,
// among the companies the operator may enter.
#include <string>
#include <vector>

#include "payout/employees/DolgozoAtemeles.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TDListaImportForm : public ui::Form {
 public:
  TDListaImportForm();

  ui::Edit Eutv{*this, "Eutv"};
  ui::Button TallozasGomb{*this, "TallozasGomb", "&Tallózás"};
  ui::Button ListaOlvGomb{*this, "ListaOlvGomb", "&Lista olvasás"};
  ui::Label Label1{*this, "Label1", kAtemelesFejlec};
  ui::CheckListBox DLista{*this, "DLista"};
  ui::Button MindenkitGomb{*this, "MindenkitGomb", "&Mindenkit"};
  ui::Button SenkitGomb{*this, "SenkitGomb", "&Senkit"};
  ui::Label Label2{*this, "Label2"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::CheckBox CBjogvisz{*this, "CBjogvisz", "Jogviszony adatokat is másolja"};
  ui::CheckBox CBbertabla{*this, "CBbertabla", "Bértábla adatokat is másolja"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void TallozasGombClick();
  void ListaOlvGombClick();
  void MindenkitGombClick();
  void SenkitGombClick();
  void CBjogviszClick();
  void RogzitesGombClick();
  void Atemel();
  void MegseGombClick();

 private:
  void Forras(const std::string& konyvt);
  void Haladas(int szazalek);
  std::string forrasKonyvt_;            // folder name of the source company in W
  std::vector<AtemelesTetel> tetelek_;  // the list's lines, in order
};
