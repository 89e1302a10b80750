#pragma once
// "Bérszámfejtés": the monthly payroll run. The operator picks a month and a relationship active
// in it, sees the calculations recorded for it, and from here makes a new calculation or a
// simplified-employment payment, opens, prints or deletes a recorded one, and prints the
// payslips of the checked relationships in one run.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/dialogs/SearchList.h"
#include "masterdata/Rekordok.h"
#include "payroll/Rekordok.h"
#include "ui/CheckListBox.h"
#include "ui/Form.h"

// The simplified-employment printouts of the payment in `BERJrek` of month `honap`, the employee,
// the relationship (with the engagement's days as its dates) and the job entry loaded. A higher
// layer's window: the program block connects it, and without it the button stays off.
extern std::function<void(int honap)> EgyszerusitettNyomtatasok;

class TBSZform : public ui::Form {
 public:
  TBSZform();

  int jvpozi = -1;
  std::string kereso;

  ui::Label HonapLabel{*this, "HonapLabel", "Hónap"};
  ui::ComboBox CBHonap{*this, "CBHonap"};
  ui::Button JVbetoltGomb{*this, "JVbetoltGomb", "Jogviszony lista betöltése"};
  ui::CheckBox CBsugas{*this, "CBsugas", "Felbukkanó segítség bekapcsolva"};
  ui::Label JVcim{*this, "JVcim", "Ebben a hónapban aktív jogviszonyok listája (kattintson rá a számfejtéshez)"};
  ui::Label JVfejlec{*this, "JVfejlec"};
  ui::CheckListBox JVlista{*this, "JVlista"};
  ui::Label KeresoLabel{*this, "KeresoLabel"};
  ui::Label TajekLabel{*this, "TajekLabel", kSearchHint};
  ui::Label JVlabel{*this, "JVlabel"};
  ui::Button MindetGomb{*this, "MindetGomb", "Mindet jelöl"};
  ui::Button EgysemGomb{*this, "EgysemGomb", "Egyet sem jelöl"};
  ui::Button ForditGomb{*this, "ForditGomb", "Jelölés fordítása"};
  ui::Button SzamfEllGomb{*this, "SzamfEllGomb", "Számfejtettek jelölése"};
  ui::Button KijeloltNyomtGomb{*this, "KijeloltNyomtGomb", "Kijelöltek bérlap nyomt."};
  ui::Button NemetNyomtGomb{*this, "NemetNyomtGomb", "Kijelölteknek német bérlap"};
  ui::Button NevsorbaRendezes{*this, "NevsorbaRendezes", "Névsorba rendez"};
  ui::Button SSzRendezes{*this, "SSzRendezes", "Sorszámra rendez"};
  ui::Edit Ekivalasztva{*this, "Ekivalasztva"};
  ui::Label BJcim{*this, "BJcim", "A kiválasztott hónapban ehhez a jogviszonyhoz rögzített számfejtések"};
  ui::Label BJfejlec{*this, "BJfejlec"};
  ui::ListBox BJlista{*this, "BJlista"};
  ui::Button UjszamfGomb{*this, "UjszamfGomb", "Új számfejtés (+)"};
  ui::Button EgyszGomb{*this, "EgyszGomb", "Egyszerűsített fogl. számfejtés"};
  ui::Button MegnyitasGomb{*this, "MegnyitasGomb", "&Megnyitás"};
  ui::Button NyomtatGomb{*this, "NyomtatGomb", "&Nyomtatás"};
  ui::Button TorlesGomb{*this, "TorlesGomb", "&Törlés"};
  ui::Button EgyszKilepoGomb{*this, "EgyszKilepoGomb", "Egyszerűsített fogl. igazolások"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button SegitsegGomb{*this, "SegitsegGomb", "Segítség"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  void FormActivate();
  void FormClose();
  void FormKeyDown(int& key, ui::Shift shift);
  void CBHonapChange();
  void CBsugasClick();
  void JVbetoltGombClick();
  void JVlistaClick();
  void JVlistaKeyPress(char& key);
  void JVlistaKeyDown(int& key, ui::Shift shift);
  void BJlistaBetoltes();
  void BJlistaClick();
  void BJlistaKeyDown(int& key, ui::Shift shift);
  void UjszamfGombClick();
  void MegnyitasGombClick();
  void NyomtatGombClick();
  void KijeloltNyomtGombClick();
  void NemetNyomtGombClick();
  void EgyszGombClick();
  void EgyszKilepoGombClick();
  void SzamfEllGombClick();
  void TorlesGombClick();
  void MindetGombClick();
  void EgysemGombClick();
  void ForditGombClick();
  void KijeloltNyomtGombBeallit();
  void NevsorbaRendezesClick();
  void SSzRendezesClick();
  void SegitsegGombClick();
  void BezarasGombClick();

  // Prints the payslips of the checked relationships: postal-code prefix of the workplace, copies,
  // kind (0 all, 1 normal only, 2 custom only) and language (1 Hungarian, 2 German).
  void KijeloltekNyomtatasa(const std::string& irsz, int peldany, int fajta, int nyelv);

 private:
  int Honap() const { return CBHonap.ItemIndex; }
  void JogviszonyLista(bool belepesSzerint);
  void Ujralistazas(bool belepesSzerint);
  void Sugok();
  void KijeloltNyomtatas(int nyelv);
  void Rendezes(bool nevsor);
  // The selected calculation: its record number in the month file and the record; -1 when none.
  int64_t ValasztottSzamfejtes(BJtype& r) const;
  // What the lists showed, by record number: a line acts on the record it showed, compared with
  // the shared file at the act, never on whatever a refreshed copy or a colleague's sort has put
  // at its place since.
  std::map<int64_t, BJtype> listazottSzamfejtesek_;
  struct JvSorKulcs {
    int32_t ssz = 0, jvssz = 0, munkaSsz = 0, JVMssz = 0;
  };
  std::map<std::pair<int64_t, int64_t>, JvSorKulcs> listazottJogviszonyok_;  // (relationship, job entry)
  JVtype jogviszony_;
  JVMtype munka_;
  std::unique_ptr<SearchList> search_;
};

// The list line of a job entry of the run window, without the record numbers.
std::string JVlistaSor(const DOLGOZOKtype& d, const JVtype& jv, const JVMtype& m, const std::string& vege);
std::string JVlistaSor(int32_t ssz, const std::string& nev, const JVtype& jv, const JVMtype& m,
                       const std::string& vege);
// The list line of a recorded calculation, without the record number.
std::string BJlistaSor(const BJtype& r, int honap);
