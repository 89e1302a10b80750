/*
 * Holds the controls as members built in place with the form as their owner, so the constructor
 * can lay them out and wire their events. Between events the window remembers two things of its
 * own: the clicked line in jvpozi and the relationships behind the lines in sorok_. Loading the
 * list fills sorok_, and Rendben reads it back by the index of each ticked line.
 */
#pragma once
// "Belépő nyilatkozatok, igazolás": the papers of entering employees for the ticked
// relationships, each paper in its own number of copies, into one print job.
#include <vector>

#include "certificates/entrants/BelepoPapirok.h"
#include "ui/CheckListBox.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TBelepNyilForm : public ui::Form {
 public:
  TBelepNyilForm();

  // Last clicked line from 0, -1 for none; it survives a reload of the list and is reset on
  // closing.
  int jvpozi = -1;

  ui::Label Label1{*this, "Label1", "SSz. Dolgozó neve               Belépés    Kilépés   Munkakör"};
  ui::CheckListBox JVlista{*this, "JVlista"};
  ui::Label JVlabel{*this, "JVlabel"};
  // Display only: the prompt to tick employees, or the person being written during printing.
  ui::Edit ENev{*this, "ENev"};
  ui::Label LEdit1{*this, "LEdit1", "Összes nyomtatvány"};
  ui::Edit Edit1{*this, "Edit1"};
  ui::Label LEdit2{*this, "LEdit2", "Adóelőleg nyilatkozat költségekről"};
  ui::Edit Edit2{*this, "Edit2"};
  ui::Label LEdit3{*this, "LEdit3", "Családi kedvezmény nyilatkozat"};
  ui::Edit Edit3{*this, "Edit3"};
  ui::Label LEdit4{*this, "LEdit4", "Első házasok nyilatkozat"};
  ui::Edit Edit4{*this, "Edit4"};
  ui::Label LEdit5{*this, "LEdit5", "Személyi kedvezmény nyilatkozat"};
  ui::Edit Edit5{*this, "Edit5"};
  ui::Label LEdit6{*this, "LEdit6", "Igazolás a nyilvántartásba vételről"};
  ui::Edit Edit6{*this, "Edit6"};
  ui::Label LEdit7{*this, "LEdit7", "Éves szabadság tájékoztató"};
  ui::Edit Edit7{*this, "Edit7"};
  ui::Label LKelt{*this, "LKelt", "Igazolások kelte"};
  ui::Edit Ekelt{*this, "Ekelt"};
  ui::Label LBalmargo{*this, "LBalmargo", "Nyomtatáskor bal margó"};
  ui::Edit EBalmargo{*this, "EBalmargo"};
  ui::Button MindenGomb{*this, "MindenGomb", "&Mindenkit jelöl"};
  ui::Button SenkitGomb{*this, "SenkitGomb", "&Senkit sem jelöl"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void FormClose();
  void JVlistaBetoltes();
  void JVlistaClick();
  void Edit1Change();
  void MindenGombClick();
  void SenkitGombClick();
  void RendbenGombClick();
  void MegseGombClick();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  // Entry i belongs to line i of JVlista; change both together.
  std::vector<BelepoSor> sorok_;
  void Pozicio();
};
