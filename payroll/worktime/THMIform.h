#pragma once
// "Havi munkaidő adatok": the month's working-time calendar of the relationship a calculation is
// prepared or shown for. The day buttons set the days one by one, the range buttons several at a
// time; "Rögzítés" stores the record after the yearly leave limits were checked, "Törlés" removes
// the untied record of a calculation not yet recorded.
#include <array>
#include <memory>

#include "core/files/RekordMuveletek.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "ui/Form.h"

struct SzamfejtesKornyezet;

class THMIform : public ui::Form {
 public:
  THMIform();

  // Set by the caller before showing.
  int honap = 0;
  BJtype berj;            // the calculation's keys: `ssz`, `jvssz`, `JVMssz`, `hanyadik` (0: new)
  JVtype jogviszony;      // entry and leaving dates
  JVMtype munka;          // validity, daily hours, pay method
  DOLGOZOKtype dolgozo;   // code 0: no employee loaded
  // Set once the operator saved or deleted; it stays set for the rest of the run.
  bool valtozott = false;
  // The record the window shows and edits.
  HMIDtype hmi;
  // What the window read (the blank record when it found none): a save goes only over that.
  OlvasottRekord<HMIDtype> olvasott;
  bool volt = false;

  std::array<std::unique_ptr<ui::Label>, 7> NapLabel;       // Label1..Label7, "Hétfő".."Vasárnap"
  std::array<std::unique_ptr<ui::Button>, 42> BitBtn;       // BitBtn1..BitBtn42, each with the pop-up
                                                             // item "Napi óraszám megadása"
  std::array<std::unique_ptr<ui::Image>, 10> TipusKep;      // the kinds' pictures beside the choices
  ui::RadioButton RBleptetett{*this, "RBleptetett", "léptetett"};
  ui::RadioButton RBledolg{*this, "RBledolg", "ledolgozott"};
  ui::RadioButton RBfizszab{*this, "RBfizszab", "fiz.szabadság"};
  ui::RadioButton RBfnszab{*this, "RBfnszab", "fiz.nélk.szab."};
  ui::RadioButton RBfiztavollet{*this, "RBfiztavollet", "fizetett távollét"};
  ui::RadioButton RBfntavollet{*this, "RBfntavollet", "fiz.nélk.távollét"};
  ui::RadioButton RBbetegszab{*this, "RBbetegszab", "betegszab."};
  ui::RadioButton RBtappenz{*this, "RBtappenz", "táppénz"};
  ui::RadioButton RBfizunnep{*this, "RBfizunnep", "fizetett ünnep"};
  ui::RadioButton RBmunkasz{*this, "RBmunkasz", "pihenőnap"};
  ui::RadioButton RBspeci{*this, "RBspeci", "egyéb kieső"};
  ui::ComboBox CBspeci{*this, "CBspeci"};

  ui::Edit ENaptariNap{*this, "ENaptariNap"};
  ui::Edit EMunkanap{*this, "EMunkanap"};
  ui::Edit EPihenoNap{*this, "EPihenoNap"};
  ui::Edit ELedolgNap{*this, "ELedolgNap"};
  ui::Edit EfizetettSzab{*this, "EfizetettSzab"};
  ui::Edit EFizetetlenSzab{*this, "EFizetetlenSzab"};
  ui::Edit EBetegSzab{*this, "EBetegSzab"};
  ui::Edit ETappenz{*this, "ETappenz"};
  ui::Edit EFizetettUnnep{*this, "EFizetettUnnep"};
  ui::Edit EFizTavollet{*this, "EFizTavollet"};
  ui::Edit EFizNelkTavollet{*this, "EFizNelkTavollet"};
  ui::Edit EEKieso{*this, "EEKieso"};
  ui::Edit ELedolgOra{*this, "ELedolgOra"};
  ui::Edit ESzabOra{*this, "ESzabOra"};
  ui::Label TarolvaLabel{*this, "TarolvaLabel"};

  ui::Button TappenzGomb{*this, "TappenzGomb", "Táppénz"};
  ui::Button BetegSzabGomb{*this, "BetegSzabGomb", "Betegszab."};
  ui::Button KiesoToligGomb{*this, "KiesoToligGomb", "Kieső tól-ig"};
  ui::Button NapiOrakGomb{*this, "NapiOrakGomb", "&Napi óraszámok"};
  ui::Button AlapraGomb{*this, "AlapraGomb", "A&lapra áll"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "Törlés"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void HMIbeolvasas();
  void HMIalapraAll();
  void HMIfeliratok();
  void GombEngBeallitas();
  void HMIallitas(int melyik);
  void RBspeciClick();
  void EMunkanapChange();
  void OsszesenEnter();
  void TappenzGombClick();
  void BetegSzabGombClick();
  void KiesoToligGombClick();
  void NapiOrakGombClick();
  void Napiraszmmegadsa1Click();  // the day buttons' pop-up item
  void AlapraGombClick();
  void TorlesGombClick();
  void RogzitesGombClick();
  void BezarasGombClick();

 private:
  enum class Tartomany { Tappenz, BetegSzab, Kieso };
  void TartomanyBeallitas(Tartomany mit);
  int32_t ValasztottTipus() const;  // outside stepping mode: the kind a click sets
  void Valtozas() { TarolvaLabel.Caption = "A változások nincsenek mentve!"; }
};

// Shows the calendar for calculation `k`. When the operator saved or deleted working time, the
// calculation's working time is loaded again. Returns whether the calendar reports a change.
bool MunkaidoNaptar(SzamfejtesKornyezet& k);
