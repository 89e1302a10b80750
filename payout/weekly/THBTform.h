#pragma once
// "Heti számfejtés": a full weekly payroll. The tax advance and the three employee contributions
// are computed from the weekly gross; for a new item the whole net is proposed for transfer until
// the operator types one, unless the relationship bars transfers. The item is in `HETIBERrek`.
#include "payout/weekly/HetiTetelSzerkeszto.h"

class THBTform : public HetiTetelSzerkeszto {
 public:
  THBTform();

  ui::Edit ESZJAeloleg{*this, "ESZJAeloleg"};
  ui::Edit Enyugd{*this, "Enyugd"};
  ui::Edit EEgb{*this, "EEgb"};
  ui::Edit EMPJ{*this, "EMPJ"};

  void KifizetendoSzamol() override;
  void Mentes() override;

 protected:
  std::string AlapDatum() const override;

 private:
  bool utalasBeirva_ = false;
};
