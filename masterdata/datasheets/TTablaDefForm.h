#pragma once
// "Tábla definíciók megadása": the rows of the data-sheet definition `fnev` of W.
#include <string>
#include <vector>

#include "masterdata/Rekordok.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TTablaDefForm : public ui::Form {
 public:
  TTablaDefForm();

  std::string fnev;  // "ADATLAP" + year, set by the table choice

  ui::Label Fejlec{*this, "Fejlec"};
  ui::ListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button RendezesGomb{*this, "RendezesGomb", "&Rendezés"};
  ui::Button FelGomb{*this, "FelGomb", "&Fel"};
  ui::Button LeGomb{*this, "LeGomb", "&Le"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Kilép"};

  void FormActivate();
  void FormClose();
  void ListaBetoltes();
  void ListaClick();
  void ListaKeyPress(char& key);
  void ModositGombClick();
  void HozzaadGombClick();
  void TorlesGombClick();
  void RendezesGombClick();
  void FelGombClick();
  void LegombClick();
  void BezarasGombClick();

  std::string Path() const;

 private:
  int listapoz_ = -1;
  std::vector<TABLADEFtype> listazott_;  // the rows as the list showed them
  bool Mutatott(int64_t n, TABLADEFtype& r);
  static void SorValtozott(const TABLADEFtype& r);
  int64_t Kijelolt() const;  // record number of the selected line, -1 without one
  void Mozgatas(bool fel);
};
