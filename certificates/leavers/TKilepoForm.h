#pragma once
// "Kilépő igazolások": how many copies of each leaver's paper to print and their issue date. Its
// OK gathers the relationships of the employee that count as one, loads the year's data once and
// prints the papers in a portrait job (and the EKHO certificate in a landscape one).
#include <string>

#include "certificates/common/KilepoAdatok.h"
#include "ui/Form.h"

// The copies asked for, read from the window (a count that is no number is 0).
struct KilepoOpciok {
  int adatlap = 0;       // income data sheet
  int jarulek = 0;       // certificate of contributions deducted
  bool munkaltatoit = false;
  int allaskeresesi = 0;
  int munkaltatoi = 0;
  int tartasi = 0;
  bool csakGyerektartas = false;  // the maintenance data sheet lists child maintenance only
  int egbizt = 0;
  int ekho = 0;
  std::string kelte;
};

// Rewrites "egybeJV.dta" with `jv` first and the relationships of the same employee that count
// with it (the same first 12 identifier characters, in this year's and last year's files), and
// returns whether there were any. Kinds 47 and 48 are certified alone.
bool EgybeJViras(const JVtype& jv);

// The OK of the window on the relationship, employee and company loaded: prepares the files,
// asks whether relationships sharing the identifier are summed, and prints the papers asked for.
void KilepoIgazolasok(const KilepoOpciok& o);

class TKilepoForm : public ui::Form {
 public:
  TKilepoForm();

  ui::Edit ENev{*this, "ENev"};
  ui::Edit Edit1{*this, "Edit1"};
  ui::Edit Edit2{*this, "Edit2"};
  ui::Edit Edit3{*this, "Edit3"};
  ui::CheckBox CBmunkaltatoi{*this, "CBmunkaltatoi", "A munkáltató által fizetettet is listázza"};
  ui::Edit Edit4{*this, "Edit4"};
  ui::Edit Edit5{*this, "Edit5"};
  ui::Edit Edit6{*this, "Edit6"};
  ui::CheckBox CBcsakGyerektartas{*this, "CBcsakGyerektartas", "A letiltásokból csak a gyermektartás jelenik meg"};
  ui::Edit Edit10{*this, "Edit10"};
  ui::Edit Edit7{*this, "Edit7"};
  ui::Edit Ekelt{*this, "Ekelt"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Edit1Change();
  void RendbenGombClick();

 private:
  ui::Label pld_[8] = {{*this, "pld1", "pld."}, {*this, "pld2", "pld."}, {*this, "pld3", "pld."},
                       {*this, "pld4", "pld."}, {*this, "pld5", "pld."}, {*this, "pld6", "pld."},
                       {*this, "pld7", "pld."}, {*this, "pld8", "pld."}};
};
