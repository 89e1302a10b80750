#pragma once
// "Dolgozók törzsadatai": the employees of the company year, ordered by code or by name,
// filtered and searched by typing; the door to the data sheet, the deletion and the windows kept
// per employee. With `ok` false on entry it chooses an employee (`ListaPoz`).
#include <string>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/SearchList.h"
#include "masterdata/employees/DolgozoLista.h"
#include "ui/Form.h"

class TDRform : public ui::Form {
 public:
  TDRform();

  bool ok = true;
  int ListaPoz = -1;
  std::string kereso;

  ui::Label Label1{*this, "Label1"};
  TExtListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::ComboBox CBrsz{*this, "CBrsz"};
  ui::Edit Enev{*this, "Enev"};
  ui::Edit Eadoazon{*this, "Eadoazon"};
  ui::Edit ETAJszam{*this, "ETAJszam"};
  ui::RadioButton RBmindenki{*this, "RBmindenki", "mindenki", 1};
  ui::RadioButton RBmagyar{*this, "RBmagyar", "csak magyar", 1};
  ui::RadioButton RBkulfoldi{*this, "RBkulfoldi", "csak nem magyar", 1};
  ui::ComboBox CBnyugdij{*this, "CBnyugdij"};
  ui::CheckBox CB25_55{*this, "CB25_55", "25 év alaitti/55 év feletti"};
  ui::CheckBox CBcsokkentMunkakepesseg{*this, "CBcsokkentMunkakepesseg", "Csökkent munkaképességű"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Töröl"};
  ui::Button KivalasztGomb{*this, "KivalasztGomb", "&Kiválaszt"};
  ui::Label StaticText5{*this, "StaticText5", "A listában kiválasz-"};
  ui::Label StaticText6{*this, "StaticText6", "tott dolgozó adatai"};
  ui::Button BankszamlakGomb{*this, "BankszamlakGomb", "&Bankszámlák"};
  ui::Button TartkotGomb{*this, "TartkotGomb", "&Letiltások/Tart.köt."};
  ui::Button NyugdijGomb{*this, "NyugdijGomb", "Nyugdíj &pénztárak"};
  ui::Button EgeszsegPgomb{*this, "EgeszsegPgomb", "&Egészség pénztárak"};
  ui::Button SzabGomb{*this, "SzabGomb", "&Szabadság és család"};
  ui::Button JVgomb{*this, "JVgomb", "&Jogviszonyok és bértábla kezelése"};
  ui::Button NyitoGomb{*this, "NyitoGomb", "Hozott &adatok"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtatás"};
  ui::Button SegitsegGomb{*this, "SegitsegGomb", "Segítség"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void RendszempontBeall();
  void CBrszChange();
  void ListaBetoltes();
  void Szures(char& key);
  void RBmindenkiClick();
  void ListaClick();
  void ListaDblClick();
  void ListaKeyPress(char& key);
  void ListaKeyDown(int& key, ui::Shift shift);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void KivalasztGombClick();
  void BezarasGombClick();
  void SegitsegGombClick();
  void JVgombClick();
  void BankszamlakGombClick();
  void NyugdijGombClick();
  void EgeszsegPgombClick();
  void SzabGombClick();
  void TartkotGombClick();
  void NyomtatGombClick();
  void NyitoGombClick();

 private:
  DolgozoSzuro Szuro();
  void TetelKiiras();
  bool Jog(int jog) const;
  // Reads the employee of the selected line into `DOLGOZOKrek`, found again by its code when
  // the file has moved; false, with the list reloaded, when the employee is gone.
  bool KijeloltDolgozo();
  // Shows window T for the employee of the selected line.
  template <class T>
  void DolgozoAblaka(const char* nincsKijelolve);
  void Elrendezes();
  int64_t kijeloltPoz_ = -1;
  SearchList search_{Lista, KeresoLabel, TajekLabel, kereso};
};
