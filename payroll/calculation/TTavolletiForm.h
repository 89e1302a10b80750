#pragma once
// "Távolléti díj megerősítése": the six months of the reference period, the shift and on-call
// supplements the operator lets count, and the daily absence fee the operator confirms in
// `TavolletiDij` (0 when cancelled).
#include <array>
#include <memory>
#include <optional>

#include "payroll/engine/TavolletiDij.h"
#include "ui/Form.h"

class AblakosKerdes;

class TTavolletiForm : public ui::Form {
 public:
  TTavolletiForm();

  int melyikho = 0;
  double TavolletiDij = 0;
  // The calculation and the line being computed the fee is for.
  SzamfejtesKornyezet* kornyezet = nullptr;
  JRtype sor;

  template <class C>
  using Sor6 = std::array<std::unique_ptr<C>, 6>;
  Sor6<ui::Label> Label;                     // Label1..Label6
  std::array<std::unique_ptr<ui::Edit>, 12> Edit;  // Edit1..Edit12: performance, all supplements
  std::unique_ptr<ui::Label> LOsszesen;
  std::unique_ptr<ui::Edit> Edit13, Edit14;
  Sor6<ui::Edit> MPO, MPFT, MO, MPSZ;
  Sor6<ui::CheckBox> MuszakBox;              // CheckBox7..CheckBox12
  std::unique_ptr<ui::Button> Jelol1Gomb, Semmi1Gomb;
  Sor6<ui::Edit> KO, KFT;
  Sor6<ui::CheckBox> UgyeletBox;             // CheckBox1..CheckBox6
  std::unique_ptr<ui::Button> Jelol2gomb, Semmi2Gomb;
  std::unique_ptr<ui::Edit> Edit21, Edit22, Edit15, Edit18, Edit19, Edit20, Edit23, Edit16, Edit17;
  std::unique_ptr<ui::RadioButton> RB201308, RBtavalyi;
  std::unique_ptr<ui::Button> UjraszamolGomb, RendbenGomb, MegseGomb;

  void FormActivate();
  void TablaKiiras();
  void TablaUjraSzamol();
  void UjraszamolGombClick();
  void MPFT1Change();
  void KFT1Change(size_t i);
  void Jelol1GombClick();
  void Jelol2gombClick();
  void Semmi1GombClick();
  void Semmi2GombClick();
  void CheckBoxClick();
  void CsakOlvasoEnter();
  void RendbenGombClick();
  void MegseGombClick();
  void FormKeyDown(int& key, ui::Shift shift);

 private:
  void Eredmenyek(const TavolletiSzamitas& e);
  void Munkanapos(const MunkanapSzamitas& e);
  TavolletiTabla tabla_;
  bool kombinalt_ = false;
  std::array<std::string, 6> muszakSzoveg_, ugyeletSzoveg_;
};

// Shows the window for the calculation's line `sor`: the daily fee, or nothing when cancelled.
std::optional<double> TavolletiDijAblak(SzamfejtesKornyezet& k, const JRtype& sor);
// Lets the desktop's operator prompts open this window for the absence fee.
void TavolletiAblakBekotes(AblakosKerdes& kerdes);
