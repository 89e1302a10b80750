#pragma once
// "Munkaidő adat bekérés egyedi számfejtéshez": the working days of a calculation whose month has
// none (a custom calculation): the month's working days from the standard calendar, and the
// worked days the operator types.
#include <cstdint>
#include <optional>
#include <utility>

#include "payroll/Rekordok.h"
#include "ui/Form.h"

class AblakosKerdes;
struct SzamfejtesKornyezet;

class THMIbekerForm : public ui::Form {
 public:
  THMIbekerForm();

  int honap = 0;
  // The calculation's working time, which the window fills; set by the opener.
  HMIDtype* munkaido = nullptr;

  ui::Label Label1{*this, "Label1", "Munkanapok száma"};
  ui::Edit Edit1{*this, "Edit1"};
  ui::Label Label2{*this, "Label2", "Ledolgozott napok száma"};
  ui::Edit Edit2{*this, "Edit2"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "Mégse"};

  void FormActivate();
  void Edit2Change();
  void RendbenGombClick();
  void MegseGombClick();
  void FormKeyDown(int& key, ui::Shift shift);
};

// Shows the window for the calculation: the month's working days and the worked days, or
// nothing when cancelled.
std::optional<std::pair<int32_t, int32_t>> MunkanapAblak(SzamfejtesKornyezet& k);
// Lets the desktop's operator prompts open this window for the working days.
void MunkanapAblakBekotes(AblakosKerdes& kerdes);
