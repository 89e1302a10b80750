#pragma once
// "Feldolgozás folyamatban, kis türelmet...": the small window shown (not modally) while a sort
// or the employee export runs. The caller shows it, runs the job and closes it.
#include "ui/Form.h"

class TRendezForm : public ui::Form {
 public:
  TRendezForm();

  ui::Label Label1{*this, "Label1", "Feldolgozás folyamatban, kis türelmet..."};

  // Regroups the relationship file into the order of the employee file; a refusal is told.
  void Jogviszonyrendezes();
  // Writes "dolgozo_export.csv", tells where, and closes the window.
  void DolgExport();
};
