#pragma once
// "Jogcímkód csere": one wage-item code replaced by another in the year's recorded calculation
// lines and, on request, in the wage tables, for the relationships ticked in the list.
#include "maintenance/codereplace/JogcimCsere.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TJCSform : public ui::Form {
 public:
  TJCSform();

  ui::Label Label1{*this, "Label1", "Régi kód"};
  ui::Edit Edit1{*this, "Edit1"};
  ui::Label Label2{*this, "Label2", "Új jogcímkód"};
  ui::Edit Edit2{*this, "Edit2"};
  ui::Label Fejsor{*this, "Fejsor", kJogcimCsereFejsor};
  ui::CheckListBox Lista{*this, "Lista"};
  ui::Button Button1{*this, "Button1", "&Mindenkit jelöl"};
  ui::Button Button2{*this, "Button2", "&Senkit sem jelöl"};
  ui::CheckBox CBbert{*this, "CBbert", "Kódcsere a bértáblákban is"};
  ui::RadioButton RBcsakkod{*this, "RBcsakkod", "Csak jogcímkódot cserél"};
  ui::RadioButton RBminden{*this, "RBminden", "Mindent változtat"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Csere"};
  ui::Label Label3{*this, "Label3", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void KodEllenorzes();
  void Edit2KeyUp(int& key, ui::Shift shift);
  void CBbertClick();
  void Button1Click();
  void Button2Click();
  void RendbengombClick();
  void Csere(const std::optional<JRtype>& ujTetel);
  void BezarasGombClick();

 private:
  std::vector<JogviszonyListaTetel> sorok_;  // the lines as made, by the place stored with each
  void Jeloles(bool on);
};
