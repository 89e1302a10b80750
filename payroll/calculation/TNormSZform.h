#pragma once
// "Számfejtés adatai": one payroll calculation of one relationship for one month. A new one is
// chosen (normal, or custom on one of the payment tables), calculated, checked line by line,
// recorded and printed; a recorded one is shown read-only and printed. Every amount comes from
// the calculation engine; the window only wires its questions to the dialogs and shows the lines.
#include <string>
#include <vector>

#include "masterdata/relationships/JogviszonyAdatok.h"
#include "payroll/engine/KezeloKerdes.h"
#include "payroll/engine/SzamfejtesKornyezet.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

class TNormSZform : public ui::Form {
 public:
  TNormSZform();

  // Set by the opener (`UjSzamfejtesMegnyitas`, `RogzitettMegnyitas`).
  int honap = 0;
  SzamfejtesKornyezet k;
  // Set once a calculation was recorded in this showing; the opener relists its month then.
  bool valtozott = false;

  ui::RadioButton RBnormal{*this, "RBnormal", "Normál számfejtés"};
  ui::RadioButton RBegyedi{*this, "RBegyedi", "Egyedi számfejtés"};
  ui::Label BertablaLabel{*this, "BertablaLabel", "Bértábla adatok"};
  ui::ComboBox CBbertabla{*this, "CBbertabla"};
  ui::Button HMIadatokGomb{*this, "HMIadatokGomb", "&Havi munkaidő adatok megadása"};
  ui::Label LNaptariNap{*this, "LNaptariNap", "Naptári nap"};
  ui::Label LMunkanap{*this, "LMunkanap", "Munkanap"};
  ui::Label LPihenoNap{*this, "LPihenoNap", "Pihenőnap"};
  ui::Label LLedolgNap{*this, "LLedolgNap", "Ledolg."};
  ui::Label LfizetettSzab{*this, "LfizetettSzab", "Fiz. szab."};
  ui::Label LFizetetlenSzab{*this, "LFizetetlenSzab", "Fiz.nélk.szab"};
  ui::Label LBetegSzab{*this, "LBetegSzab", "Betegszab."};
  ui::Label LTappenz{*this, "LTappenz", "Táppénz"};
  ui::Label LFizetettUnnep{*this, "LFizetettUnnep", "Fiz. ünnep"};
  ui::Label LEKieso{*this, "LEKieso", "E.kieső"};
  ui::Edit ENaptariNap{*this, "ENaptariNap"};
  ui::Edit EMunkanap{*this, "EMunkanap"};
  ui::Edit EPihenoNap{*this, "EPihenoNap"};
  ui::Edit ELedolgNap{*this, "ELedolgNap"};
  ui::Edit EfizetettSzab{*this, "EfizetettSzab"};
  ui::Edit EFizetetlenSzab{*this, "EFizetetlenSzab"};
  ui::Edit EBetegSzab{*this, "EBetegSzab"};
  ui::Edit ETappenz{*this, "ETappenz"};
  ui::Edit EFizetettUnnep{*this, "EFizetettUnnep"};
  ui::Edit EEKieso{*this, "EEKieso"};
  ui::Label IdoLabel{*this, "IdoLabel", "Havi munkaidő adatok tárolva."};
  ui::Label ListaFejlec{*this, "ListaFejlec"};
  ui::CheckListBox JRMlista{*this, "JRMlista"};
  ui::Label BruttoLabel{*this, "BruttoLabel", "Bruttó"};
  ui::Edit Ebrutto{*this, "Ebrutto"};
  ui::Label LevonasLabel{*this, "LevonasLabel", "Levonás"};
  ui::Edit Elevonas{*this, "Elevonas"};
  ui::Label KifizetendoLabel{*this, "KifizetendoLabel", "Kifizetendő"};
  ui::Edit Ekifizetendo{*this, "Ekifizetendo"};
  ui::Button SzamfejtesGomb{*this, "SzamfejtesGomb", "&Számfejtés"};
  ui::Button UjraGomb{*this, "UjraGomb", "&Újra számfejt"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtatás"};
  ui::Button OsszGomb{*this, "OsszGomb", "Összesítők &megtekintése"};
  ui::Button SegitsegGomb{*this, "SegitsegGomb", "Segítség"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void RBnormalClick();
  void CBbertablaChange();
  void CBbertablaEnter();
  void HMIbetoltes();
  void HMIadatokGombClick();
  void SzamfejtesGombClick();
  void UjraGombClick();
  void RogzitesGombClick();
  void NyomtatGombClick();
  void OsszGombClick();
  void SegitsegGombClick();
  void BezarasGombClick();
  void BJrekKiiras();
  void JRMlistaBetoltes(bool jelolhet);
  void JRMlistaDblClick();
  void FormCloseQuery(bool& canClose);
  void FormKeyDown(int& key, ui::Shift shift);
  void FormKeyPress(char& key);

  // Where the calculation's questions go; the desktop's dialogs are wired in the constructor.
  AblakosKerdes kerdes;

 private:
  bool Uj() const { return k.eredmeny.hanyadik == 0; }
  // The work file of the new calculation was built whole: only then may it be calculated.
  bool munkaFajlKesz_ = false;
  void NapMezok();
  void MunkaidoVezerlok(bool be);
  std::vector<ui::Edit*> NapEditek();
  std::vector<ui::Control*> MunkaidoKontrollok();
};

// Prepares the window for a new calculation of `valasztott` in month `honap`.
void UjSzamfejtesMegnyitas(const ValasztottJogviszony& valasztott, int honap);
// Prepares the window for recorded calculation `r` of month `honap`: its lines go into the work
// file "JRMUNKA.DTA", its relationship and job entry are read from the year's files.
void RogzitettMegnyitas(int honap, const BJtype& r);

// The list line of a work-file line, as the window shows it.
std::string JRMlistaSor(const JRtype& t);
// The three totals the window shows: gross, deductions, payable.
struct SzamfejtesOsszegek {
  std::string brutto, levonas, kifizetendo;
};
SzamfejtesOsszegek BJrekOsszegek(const BJtype& r);
