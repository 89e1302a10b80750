#pragma once
// "Adatok importálása korábbi évből": opens the year from the previous year's data. The caller
// has the year's employee file open. Two steps belong to other subsystems and are handed in by
// the program at start-up: the automatic safety package written before the take-over, and the
// leave adjustment run after it when asked for.
#include <functional>

#include "ui/Controls.h"
#include "ui/Form.h"

class TAdatImportForm : public ui::Form {
 public:
  TAdatImportForm();

  // Taken over always: the take-over has no employee list to leave out, so the box is not shown.
  ui::CheckBox CBdrlista{*this, "CBdrlista", "Dolgozó lista átvétele"};
  ui::CheckBox CBkilepettetis{*this, "CBkilepettetis", "Kilépett dolgozókat is vegye át"};
  ui::CheckBox CBamkonyves{*this, "CBamkonyves", "Egyszerűsített foglalkoztatott dolgozók adatainak átvétele"};
  ui::CheckBox CBbertabla{*this, "CBbertabla", "Bértáblák átvétele"};
  ui::CheckBox CBszabAllitas{*this, "CBszabAllitas", "Szabadság adatok önműködő állítása (kor alapján járó)"};
  ui::Label Label1{*this, "Label1", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  ui::Button RendbenGomb{*this, "RendbenGomb", "&Rendben"};
  ui::Button BezarasGomb{*this, "BezarasGomb", "Bezárás"};

  // Runs before the first write; throws with its message to stop the take-over.
  std::function<void()> biztonsagiMentes;
  // The leave adjustment of the year (store the due days, clear the carry-over), with its list.
  std::function<void(const std::function<void(int)>& allas)> szabadsagAllitas;

  void FormActivate();
  void CBszabAllitasClick();
  void RendbenGombClick();
  void BezarasGombClick();
};
