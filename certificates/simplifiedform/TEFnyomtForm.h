#pragma once
// "Egyszerűsített foglalkoztatás nyomtatások": the papers of the simplified-employment payment
// chosen in the payroll run. Each button prints one complete job and the window stays open.
#include <string>

#include "certificates/simplified/EgyszerusitettPapirok.h"
#include "ui/Form.h"

class TEFnyomtForm : public ui::Form {
 public:
  TEFnyomtForm();

  int honap = 0;  // the month of the payment

  ui::Button EsetiGomb{*this, "EsetiGomb", "Eseti igazolások nyomtatása"};
  ui::Button SzerzGomb{*this, "SzerzGomb", "Munkaszerződés nyomtatása"};
  ui::Button OsszevontGomb{*this, "OsszevontGomb", "Egyszerűsített foglalkoztatás igazolás"};
  ui::Button BitBtn1{*this, "BitBtn1", "Egyszerűsített kifizetési jegyzék"};
  ui::Button BitBtn2{*this, "BitBtn2", "Havi összesített igazolás"};
  ui::Button EvesOsszGomb{*this, "EvesOsszGomb", "Éves összesített igazolás"};
  ui::Edit EDatum{*this, "EDatum"};

  void FormActivate();
  void EsetiGombClick();
  void SzerzGombClick();
  void OsszevontGombClick();
  void BitBtn1Click();
  void BitBtn2Click();
  void EvesOsszGombClick();

 private:
  // The payment as the opener loaded it.
  EgyszerusitettKifizetes Kifizetes() const;
  // Whether the typed issue date is a day of the calendar; the message when it is not.
  bool DatumRendben() const;
  void Osszesito(int melyikho, int maxho);
};

// What the payroll run's button opens: the leavers' papers are prepared for the engagement alone,
// then the window is shown for the payment of month `honap`.
void EgyszerusitettNyomtatasokMegnyitasa(int honap);
