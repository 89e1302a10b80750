#pragma once
// What the two editors of a weekly wage item share: the fields of the item, loading it from
// `HETIBERrek`, the month check of the pay date, storing, and the keys. Each editor adds how it
// computes the amounts it derives.
#include <string>

#include "core/files/RekordMuveletek.h"
#include "payout/Rekordok.h"
#include "ui/Form.h"

class HetiTetelSzerkeszto : public ui::Form {
 public:
  int honap = 0;  // the month chosen in the weekly window, 1..12

  ui::Edit EDatum{*this, "EDatum"};
  ui::Edit EElszam{*this, "EElszam"};
  ui::Edit ELevonas{*this, "ELevonas"};
  ui::Edit Eutalva{*this, "Eutalva"};
  ui::Edit Ekifizetendo{*this, "Ekifizetendo"};
  ui::Edit EMegjegyz{*this, "EMegjegyz"};
  ui::Button RogzitesGomb{*this, "RogzitesGomb", "&Rögzítés"};
  ui::Button MegseGomb{*this, "MegseGomb", "&Mégse"};

  void Betoltes();
  // The item as the editor read it: a save goes only over that.
  OlvasottRekord<HBtype> olvasott;
  virtual void KifizetendoSzamol() = 0;
  virtual void Mentes();
  void RogzitesGombClick();
  void EDatumExit();

 protected:
  explicit HetiTetelSzerkeszto(const std::string& nev);
  // Sets up the events shared by both editors; the derived editor calls it once its own
  // controls exist.
  void Kozos();
  // The pay date a new item proposes.
  virtual std::string AlapDatum() const = 0;
  // Whether the month of the pay date is the window's month.
  bool JoHonap() const;
  bool JoHonap(const std::string& datum) const;
  // What a new item proposes: AlapDatum when it falls in the window's month, else the same day of
  // that month of the data year (its last day when the month is shorter), a date the editor takes.
  std::string JavasoltDatum() const;
  bool VanMegjegyzes() const;
  static std::string Tagolt(double x);
  void FormKeyDown(int& key, ui::Shift shift);
};
