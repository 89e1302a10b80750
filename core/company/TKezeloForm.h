#pragma once
// "Kezelők beállítása": the operators, the companies each may enter and the rights each has,
// for every company or for one. Reads and writes operators through the operator buffer
// `ULSTrek`; the main window keeps its own copy of the buffer around the showing.
#include <cstdint>
#include <string>

#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TKezeloForm : public ui::Form {
 public:
  TKezeloForm();

  int klpoz = -1;   // selected lines of the three lists, kept across reloads
  int clpoz = -1;
  int flpoz = -1;

  ui::Label KFejlec{*this, "KFejlec", "SSz Kezelő neve                    "};
  ui::CheckListBox KLista{*this, "KLista"};
  ui::Label CFejlec{*this, "CFejlec", "Kód  Cég neve             Adószám"};
  ui::CheckListBox CLista{*this, "CLista"};
  ui::Label FFejlec{*this, "FFejlec", "Funkció leírása"};
  ui::CheckListBox FLista{*this, "FLista"};
  ui::Button UjKezeloGomb{*this, "UjKezeloGomb", "Új kezelő"};
  ui::Button ModositGomb{*this, "ModositGomb", "Kiválasztott kezelő adatainak módosítása"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void KListaClick();
  void CListaClick();
  void FListaClick();
  void KListaClickCheck();
  void CListaClickCheck();
  void FListaClickCheck();
  void UjKezeloGombClick();
  void ModositGombClick();
  void BezarasGombClick();

 private:
  bool KezelokJogaElveheto(int32_t kezelo, const std::string& kerdes);
  void KListaBetoltes();
  void CListaBetoltes();
  void FListaBetoltes(int32_t ceg);
  void FListaMutatas();
  int32_t Kezelo() const;
  int32_t kezelo_ = 0; // the operator whose companies and rights the lists show
  int32_t fceg_ = 0;   // the company whose rights FLista shows
};
