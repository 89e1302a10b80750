#pragma once
// "Átlagkereset meghatározása": shows the four average-earnings candidates of the calculation,
// selects the one the rules choose and returns the daily average the operator confirms in
// `AtlagNapi` (0 when cancelled).
#include <array>
#include <optional>

#include "payroll/engine/AtlagKereset.h"
#include "ui/Form.h"

class AblakosKerdes;

class TAtlagKerForm : public ui::Form {
 public:
  TAtlagKerForm();

  int ho = 0;
  int32_t dolgssz = 0, dolgjv = 0, dolgjvmssz = 0;
  double AtlagNapi = 0;
  // The calculation whose relationship, job entry and working time the candidates come from.
  const SzamfejtesKornyezet* kornyezet = nullptr;

  ui::Label LJogNap{*this, "LJogNap", "Ellátásra jogosultság kezdőnapja"};
  ui::Edit EJogNap{*this, "EJogNap"};
  ui::Label LNapok{*this, "LNapok", "Biztosított napok száma"};
  ui::Label LJovedelem{*this, "LJovedelem", "Pénzbeli egbizt.alap"};
  ui::Label LNapi{*this, "LNapi", "Napi átlagkereset"};
  ui::RadioButton RadioButton1{*this, "RadioButton1", "Megelőző naptári év kezdőnapja"};
  ui::Edit EElozoEv{*this, "EElozoEv"}, EBNelozoEv{*this, "EBNelozoEv"}, EgbAlapElozoEv{*this, "EgbAlapElozoEv"},
      ENapiElozoEv{*this, "ENapiElozoEv"};
  ui::RadioButton RadioButton2{*this, "RadioButton2", "Megelőző 180 nap alapján"};
  ui::Edit E180nap{*this, "E180nap"}, EBN180nap{*this, "EBN180nap"}, EgbAlap180nap{*this, "EgbAlap180nap"},
      Enapi180nap{*this, "Enapi180nap"};
  ui::Label LIdoszak{*this, "LIdoszak", "Időszak"};
  ui::Label LHoJovedelem{*this, "LHoJovedelem", "Pénzb.egbizt.alap"};
  ui::Label LHoNapok{*this, "LHoNapok", "Napok száma"};
  // Per month, oldest first: period, income, insured days (Edit1..Edit18).
  std::array<ui::Edit, 18> Honapok{{{*this, "Edit1"},  {*this, "Edit2"},  {*this, "Edit3"},  {*this, "Edit4"},
                                     {*this, "Edit5"},  {*this, "Edit6"},  {*this, "Edit7"},  {*this, "Edit8"},
                                     {*this, "Edit9"},  {*this, "Edit10"}, {*this, "Edit11"}, {*this, "Edit12"},
                                     {*this, "Edit13"}, {*this, "Edit14"}, {*this, "Edit15"}, {*this, "Edit16"},
                                     {*this, "Edit17"}, {*this, "Edit18"}}};
  ui::RadioButton RadioButton3{*this, "RadioButton3", "Nincs előzmény"};
  ui::Edit EgbAlapNincs{*this, "EgbAlapNincs"}, EnapiNincs{*this, "EnapiNincs"};
  ui::RadioButton RadioButton4{*this, "RadioButton4",
                               "Ebben az évben már volt táppénzen, ezért azt az átlagot alkalmazzuk"};
  ui::Edit EvoltmarTappenz{*this, "EvoltmarTappenz"};
  ui::Label LNapiAtlag{*this, "LNapiAtlag", "Napi átlagkereset"};
  ui::Edit ENapiAtlag{*this, "ENapiAtlag"};
  ui::Label LFt{*this, "LFt", "Ft"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void CsakOlvasoEnter();
  void RendbenGombClick();
  void MegseGombClick();
  void FormKeyDown(int& key, ui::Shift shift);
};

// Shows the window for the calculation: the daily average, or nothing when cancelled.
std::optional<double> AtlagKeresetAblak(SzamfejtesKornyezet& k);
// Lets the desktop's operator prompts open this window for the average.
void AtlagAblakBekotes(AblakosKerdes& kerdes);
