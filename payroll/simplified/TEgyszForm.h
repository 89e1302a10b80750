#pragma once
// "Egyszerűsített számfejtés": a payment of simplified employment (seasonal, casual work, film
// extras) recorded as a result of the month without the calculation engine: the kind, the first
// and last day worked and the amount paid give the daily public charge, and the employee's
// garnishments are taken from the payment.
#include <cstdint>
#include <vector>

#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "ui/Form.h"

class TEgyszForm : public ui::Form {
 public:
  TEgyszForm();

  // Set by the caller: -1 for a new payment, else the record number of the edited one.
  int64_t pozicio = -1;
  int honap = 0;
  bool valtozott = false;
  // The payment (defaults for a new one), its relationship and job entry; set by the caller.
  BJtype berj;
  JVtype jogviszony;
  JVMtype munka;

  ui::Label FajtaLabel{*this, "FajtaLabel", "Foglalkoztatás jellege"};
  ui::ComboBox CBefjell{*this, "CBefjell"};
  ui::Label KezdLabel{*this, "KezdLabel", "Első nap"};
  ui::Edit EefKezd{*this, "EefKezd"};
  ui::Label VegeLabel{*this, "VegeLabel", "Utolsó nap"};
  ui::Edit EefVege{*this, "EefVege"};
  ui::Label KifizjLabel{*this, "KifizjLabel", "Kifizetett összeg (Ft)"};
  ui::Edit Ekifizj{*this, "Ekifizj"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Betoltes();
  void Ellenorzes();
  void EefKezdExit();
  void EefVegeExit();
  // Works the payment out from the controls into `berj` and the movements, writing nothing.
  void Mentes();
  void RogzitesGombClick();
  void MegseGombClick();
  void FormKeyDown(int& key, ui::Shift shift);
  void FormKeyPress(char& key);

  // The garnishment movements `Mentes` worked out.
  std::vector<TKMtype> mozgasok;
  LetiltasKep olvasottLetiltasok;  // what the deduction of `mozgasok` was decided from
};

// Shows the window for a payment of relationship `jv` (job entry `m`) in month `honap`: a new one
// without `meglevo`, else the recorded payment `meglevo`, listed at `pozicio` of the month file
// (it is saved back over the record with its keys). Returns whether it was saved.
bool EgyszerusitettMegnyitas(int honap, const JVtype& jv, const JVMtype& m, int64_t pozicio = -1,
                             const BJtype* meglevo = nullptr);
