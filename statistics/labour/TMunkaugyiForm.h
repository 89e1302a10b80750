/*
 * Declares a dialog that keeps its state in its controls: FormActivate fills them, the handlers
 * react to them, and Opciok reads them into the options that BitBtn1Click passes to the report.
 */
#pragma once
// "Részletes munkaügyi lista": the range of months, the postcode and cost-centre prefixes of the
// detailed labour report, which it prints on "Rendben".
#include "statistics/labour/ReszletesMunkaugyi.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TMunkaugyiForm : public ui::Form {
 public:
  TMunkaugyiForm();

  ui::Label LKezdHo{*this, "LKezdHo", "Időszak kezdete"};
  ui::ComboBox CBkezdHo{*this, "CBkezdHo"};
  ui::Label LVegeHo{*this, "LVegeHo", "Időszak vége"};
  ui::ComboBox CBvegeHo{*this, "CBvegeHo"};
  ui::Label LIRSZ{*this, "LIRSZ", "Irányítószám"};
  ui::Edit EIRSZ{*this, "EIRSZ"};
  ui::Label LKtsgHely{*this, "LKtsgHely", "Költséghely"};
  ui::Edit EKtsgHely{*this, "EKtsgHely"};
  ui::Label LDatum{*this, "LDatum", "Dátum"};
  ui::Edit EDatum{*this, "EDatum"};
  ui::Label LCsik{*this, "LCsik", "Feldolgozás"};
  ui::ProgressBar Csik{*this, "Csik"};
  // Matches ReszletesGyujtes, which classifies by the job entry at the last month and uses that
  // category for the whole range.
  ui::Label Label1{*this, "Label1", "Figyelem! A munkaidő besorolás a záró hó"};
  ui::Label Label2{*this, "Label2", "alapján történik!"};
  ui::Button BitBtn1{*this, "BitBtn1", "&Rendben"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void FormActivate();
  void CBkezdHoChange();
  void FormKeyDown(int& key, ui::Shift shift);
  void BitBtn1Click();
  void MegseGombClick();
  // Call it only with a month chosen in both lists, as the indices also pick the month names.
  ReszletesOpciok Opciok() const;
};
