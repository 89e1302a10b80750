#pragma once
// "Jogcímek listája": one wage-item file as a list, chosen by `melyiket` (central or company
// catalogue, standing items of the current job entry, a wage table), with adding, changing,
// deleting, sorting and printing; as a chooser (`ok` false) it hands the picked item back in
// `JRrek`. For the standing items it also shows the wage table's items the relationship receives
// and the ones it has blocked, and moves items between the two.
#include <cstdint>
#include <string>

#include "core/dialogs/ExtListBox.h"
#include "core/dialogs/SearchList.h"
#include "ui/Form.h"

class TJRform : public ui::Form {
 public:
  TJRform();

  int melyiket = 0;
  bool ok = true;  // in: an editing window; out: an item was picked

  ui::Label Fejsor{*this, "Fejsor"};
  TExtListBox Lista{*this, "Lista"};
  ui::Label TetelLabel{*this, "TetelLabel"};
  ui::Button HozzaadGomb{*this, "HozzaadGomb", "&Hozzáad"};
  ui::Button ModositGomb{*this, "ModositGomb", "&Módosít"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Törlés"};
  ui::Button KivalasztGomb{*this, "KivalasztGomb", "&Kiválaszt"};
  ui::Button RendezesGomb{*this, "RendezesGomb", "Rendezés"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtatás"};
  ui::Button SegitsegGomb{*this, "SegitsegGomb", "&Segítség"};
  ui::Label Lista2Label{*this, "Lista2Label",
                        "A rendszer alapbeállításaiban megadott, a jogviszonyhoz tartozó jogcímek (betekintő lista)"};
  TExtListBox Lista2{*this, "Lista2"};
  ui::Label Lista3Label{*this, "Lista3Label", "A rendszer alapbeállításaiban megadott, felhasználó által tiltott jogcímek"};
  ui::Button TiltoListara{*this, "TiltoListara", "Tiltó listára"};
  ui::Button TiltoListarol{*this, "TiltoListarol", "Tiltó listáról"};
  TExtListBox Lista3{*this, "Lista3"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", "A keresést az ESC-pel hagyhatja abba, ENTER a következőre lép"};
  ui::Button MegseGomb{*this, "MegseGomb", "Bezárás"};

  void FormCreate();
  void FormClose();
  void FormActivate();
  void FileNevBeallBertablaMokolo();
  void ListaBetoltes();
  void Lista2Betoltes();
  void Lista3Betoltes();
  void ListaClick();
  void Lista2Click();
  void Lista3Click();
  void ListaGombBeallit();
  void ListaDblClick();
  void ListaKeyPress(char& key);
  void ListaKeyDown(int& key, ui::Shift shift);
  void HozzaadGombClick();
  void ModositGombClick();
  void TorlesGombClick();
  void KivalasztGombClick();
  void RendezesGombClick();
  void NyomtatGombClick();
  void TiltoListaraClick();
  void TiltoListarolClick();
  void SegitsegGombClick();
  void MegseGombClick();

 private:
  bool Tetelsor() const { return melyiket == 2; }
  void TetelSzam();
  // The record of the selected main-list line into `JRrek`; its number, -1 (after the message)
  // when nothing is selected or the record is gone.
  int64_t KijeloltOlvasas();
  void EditorMegnyitas(int64_t pozicio);
  int Listapoz = -1, Lista2poz = -1, Lista3poz = -1;
  std::string kereso;
  std::string fajl_;
  SearchList search_{Lista, KeresoLabel, TajekLabel, kereso, {SearchMode::FromColumn, 4}};
};

// Opens the standing items of the job entry in `JOGVMUNKrek` of the relationship in `JOGVISZrek`.
void JogviszonyBertablaAblak();
